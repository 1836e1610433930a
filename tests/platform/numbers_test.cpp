/*
 * Holds the number functions to exact texts and values: rounding and Format first, then writing
 * and reading with German settings, last the settings drawn from the environment. Two rules for
 * halves stand side by side, since Round goes to the even neighbour while the text functions go
 * away from zero. The Try readers answer bad input with no value, where Format and the rounding
 * functions throw.
 */
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

namespace zembrolin {
namespace {

using enum TFloatFormat;

TEST(Rounding, HalvesGoToTheEvenNeighbourAndOverflowIsAnError)
{
    EXPECT_EQ(Round(12.5), 12);
    EXPECT_EQ(Round(13.5), 14);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Floor(-0.1), -1);
    EXPECT_THROW(Round(3e9), ERangeError);
    EXPECT_THROW(Floor(NAN), ERangeError);
}

TEST(Format, FillsPlaceholdersAndRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(Format("%s-%4d, %d%%", std::string("%d"), 21, -7, "spare"), "%d-  21, -7%");
    // 12.125 is exact in binary and so a true half: it becomes 12.13, where printf in glibc gives
    // 12.12.
    EXPECT_EQ(Format("%*.0f|%*.*f|%.0f", 3, 2.5, 7, 2, 12.125, -0.5), "  3|  12.13|-1");
    // One step below 12.375 is no half, so it goes down to 12.37: the exact binary value decides,
    // not its short decimal form.
    EXPECT_EQ(Format("%.2f %.2f", std::nextafter(12.375, 0.0), 23.456), "12.37 23.46");
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s %s", "one"), EConvertError);
}

TEST(NumberText, WritesEachFormat)
{
    const TFormatSettings german{",", "."};
    // The value 3e9 has ten digits before the separator, more than the precision of 8 passed
    // below, and falls back to an exponent. -0.0004 loses its sign along with its digits.
    const struct {
        long double Value;
        TFloatFormat Kind;
        int Digits;
        const char* Text;
    } cases[] = {
        {2.68944L, ffNumber, 4, "2,6894"},   {-1234567.5L, ffNumber, 0, "-1.234.568"},
        {999.995L, ffNumber, 2, "1.000,00"}, {0.005L, ffNumber, 2, "0,01"},
        {-0.0004L, ffNumber, 2, "0,00"},     {0, ffNumber, 0, "0"},
        {1234.5L, ffFixed, 2, "1234,50"},    {3e9L, ffNumber, 2, "3E9"},
        {0.0125L, ffGeneral, 0, "0,0125"},   {1234.5L, ffExponent, 2, "1,2345000E+03"},
    };
    for (const auto& [value, kind, digits, text] : cases)
        EXPECT_EQ(FloatToStrF(value, kind, 8, digits, german), text);
    EXPECT_EQ(FloatToStr(0.1117, german), "0,1117");
    EXPECT_EQ(FloatToStr(200, german), "200");
}

TEST(NumberText, ReadsOnlyWholeTexts)
{
    const TFormatSettings german{",", "."};
    EXPECT_EQ(TryStrToFloat(" +2,5e1 ", german), 25);
    for (const char* text : {"", "2.5", "2,5 m", "--2", "nan", "inf", "1e99999"})
        EXPECT_FALSE(TryStrToFloat(text, german)) << text;

    EXPECT_EQ(TryStrToInt("  -2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(TryStrToInt("0x24"), 36);
    // 2147483648 is one past the largest int; blanks may lead but not follow.
    for (const char* text : {"", "36 ", "1.000", "2147483648", "+-1", "0x"})
        EXPECT_FALSE(TryStrToInt(text)) << text;
}

TEST(Locale, ComesFromTheEnvironmentWhetherInstalledOrNot)
{
    const TScopedVariable noAll("LC_ALL", ""), noMessages("LC_MESSAGES", nullptr);
    const TScopedVariable lang("LANG", "fr_FR.UTF-8"), numeric("LC_NUMERIC", "de_CH");
    EXPECT_EQ(LocaleLanguage(), "fr");
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 8, 1), "1\u2019234.5");

    for (const auto& [name, text] : {std::pair{"fr_FR.UTF-8", "1\u202F234,5"},
                                     {"de_DE@euro", "1.234,5"},
                                     {"en_GB", "1,234.5"},
                                     {"C.UTF-8", "1234.5"}}) {
        // LC_ALL outranks the LC_NUMERIC of de_CH that is still set from above.
        const TScopedVariable all("LC_ALL", name);
        EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 8, 1), text);
    }
}

} // namespace
} // namespace zembrolin
