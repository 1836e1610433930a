/*
 * Writes and reads the settings file in a scratch directory and compares bytes and values. Reading
 * accepts files edited by hand and falls back to defaults for what is missing or is no number;
 * writing puts in its own entries and leaves other lines alone. The locale decides the decimal
 * mark written, so it is set before the settings are used.
 */
#include "platform/errors.h"
#include "support/scratch.h"
#include "ui/settings/settings.h"

#include <gmock/gmock.h>

namespace zembrolin {
namespace {

struct Settings : testing::Test {
    TScopedVariable Locale{"LC_ALL", "de_DE.UTF-8"};
    TScratchDir Dir;
    std::string Path = Dir / "zembrolin.ini";
};

TEST_F(Settings, ANewFileHasTheFormThatWindowsReads)
{
    TSettings settings = ReadSettings(Dir.Path());
    settings.MinWoodedArea = 1200;
    // A line break would end the entry early, so the text from there on is dropped and only "one"
    // is written.
    settings.NhmPrefix = "one\nline";
    WriteSettings(Dir.Path(), settings);
    EXPECT_EQ(ReadFile(Path), "[Parameters]\r\n"
                              "Minimum tree height=2\r\n"
                              "Tree radius parameter 0=2,6894\r\n"
                              "Tree radius parameter 1=0,1117\r\n"
                              "Number of points in circle=36\r\n"
                              "Minimum clearing area=100\r\n"
                              "Minimum wooded area=1200\r\n"
                              "[Files]\r\n"
                              "file type=0\r\n"
                              "NHM directory=MNA_Laser\\MNH\r\n"
                              "NHM prefix=one\r\n"
                              "NHM separator=0\r\n"
                              "NHM suffix=_dhm_grid1\r\n");
}

TEST_F(Settings, AFileOfAnotherHandIsReadAsItIsAndKeepsWhatIsNotOurs)
{
    // Byte order mark, blanks around names and other upper or lower case must not hide an entry.
    // The lone byte EA is read as ê, while the é below stays as it is; the quotes keep its
    // trailing blank.
    const std::string files = "\xEF\xBB\xBF[ FILES ]\n"
                              "; NHM suffix=comment\n"
                              "nhm DIRECTORY = For\xEAt\\new\n"
                              "NHM prefix=\"é \"\n"
                              "Minimum wooded area=7\n";
    const std::string rest = "\n[Other]\nNHM suffix=foreign\n[parameters]\n";
    WriteFile(Path, files + rest +
                        "Minimum tree height=3,5\nMinimum clearing area=1.000,5\n"
                        "Number of points in circle=0x10");

    TSettings settings = ReadSettings(Dir.Path());
    EXPECT_EQ(settings.NhmDirectory, "Forêt\\new");
    EXPECT_EQ(settings.NhmPrefix, "é ");
    EXPECT_EQ(settings.NhmSuffix, "_dhm_grid1");
    EXPECT_EQ(settings.MinTreeHeight, 3.5);
    // "1.000,5" has two marks and is no number, so the default stays.
    EXPECT_EQ(settings.MinClearingArea, 100);
    // The 7 stands under [Files], where this key does not count.
    EXPECT_EQ(settings.MinWoodedArea, 200);
    EXPECT_EQ(settings.NumCirclePoints, 16);

    settings.MinTreeHeight = 4;
    WriteSettings(Dir.Path(), settings);
    // Missing keys go to the end of their section, before the blank line, with the line ends the
    // file already has. The tree height is replaced where it stood.
    EXPECT_THAT(ReadFile(Path),
                testing::StartsWith(files +
                                    "file type=0\nNHM separator=0\nNHM suffix=_dhm_grid1\n" + rest +
                                    "Minimum tree height=4\n"));
}

TEST_F(Settings, EitherDecimalMarkIsReadAndTheLocalesIsWritten)
{
    for (const auto& [locale, written] :
         {std::pair{"C", "12.5"}, {"de_DE", "12,5"}, {"fr_FR", "12,5"}, {"en_US", "12.5"}}) {
        SCOPED_TRACE(locale);
        const TScopedVariable all("LC_ALL", locale);
        WriteFile(Path, "[Parameters]\nMinimum tree height=12,5\nTree radius parameter 0=1.125\n");
        const TSettings settings = ReadSettings(Dir.Path());
        EXPECT_EQ(settings.MinTreeHeight, 12.5);
        EXPECT_EQ(settings.TreeRadiusParam0, 1.125);
        WriteSettings(Dir.Path(), settings);
        // With "C" the text 12,5 becomes 12.5 although the number has not changed.
        EXPECT_THAT(ReadFile(Path), testing::HasSubstr(std::string("height=") + written + "\n"));
    }
}

TEST_F(Settings, AFailedSaveLeavesTheOldFileWhole)
{
    WriteFile(Path, "[Files]\nfile type=1");
    MakeReadOnly(Dir.Path());
    // The exception must come before the old bytes are touched.
    EXPECT_THROW(WriteSettings(Dir.Path(), {}), EInOutError);
    EXPECT_EQ(ReadFile(Path), "[Files]\nfile type=1");
}

} // namespace
} // namespace zembrolin
