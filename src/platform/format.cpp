#include "platform/format.h"

#include "platform/errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace zembrolin {

namespace {

constexpr int DefaultDecimals = 2;

/// One pass over a pattern and its arguments.
class TFormatter {
public:
    TFormatter(std::string_view pattern, std::initializer_list<TFormatArgument> arguments)
        : FPattern(pattern), FRest(pattern), FNext(arguments.begin()), FEnd(arguments.end())
    {
    }

    std::string Run()
    {
        while (!FRest.empty()) {
            const char c = FRest.front();
            FRest.remove_prefix(1);
            if (c != '%' || Accept('%'))
                FResult += c;
            else
                AppendPlaceholder();
        }
        return std::move(FResult);
    }

private:
    void AppendPlaceholder()
    {
        const int width = TakeCount().value_or(0);
        const int decimals = Accept('.') ? TakeCount().value_or(0) : DefaultDecimals;
        if (Accept('s'))
            AppendPadded(TakeArgument<std::string_view>(), width);
        else if (Accept('d'))
            AppendPadded(std::to_string(TakeArgument<long long>()), width);
        else if (Accept('f'))
            AppendFixed(TakeArgument<double>(), width, decimals);
        else
            Fail();
    }

    void AppendFixed(double value, int width, int decimals)
    {
        // to_chars sends an exact half to the even digit. Those halves are the odd multiples of
        // 2^-(decimals + 1), and the least step outwards settles them.
        const double half = std::ldexp(value, decimals + 1) / 2;
        if (half - std::floor(half) == 0.5)
            value = std::nextafter(value, 2 * value);

        std::array<char, 400> text; // the greatest double has 309 digits
        const auto [end, error] =
            std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
        if (error != std::errc())
            Fail();
        AppendPadded({text.begin(), end}, width);
    }

    void AppendPadded(std::string_view text, int width)
    {
        if (width > std::ssize(text))
            FResult.append(width - text.size(), ' ');
        FResult += text;
    }

    bool Accept(char c)
    {
        const bool found = FRest.starts_with(c);
        if (found)
            FRest.remove_prefix(1);
        return found;
    }

    std::optional<int> TakeCount()
    {
        if (Accept('*'))
            return static_cast<int>(TakeArgument<long long>());
        int count = 0;
        const auto [end, error] = std::from_chars(FRest.begin(), FRest.end(), count);
        FRest = {end, FRest.end()};
        return error == std::errc() ? std::optional(count) : std::nullopt;
    }

    template <class T>
    T TakeArgument()
    {
        if (FNext == FEnd || !std::holds_alternative<T>(*FNext))
            Fail();
        return std::get<T>(*FNext++);
    }

    [[noreturn]] void Fail() const
    {
        throw EConvertError("Format '" + std::string(FPattern) + "' does not fit its arguments");
    }

    std::string_view FPattern;
    std::string_view FRest;
    const TFormatArgument* FNext;
    const TFormatArgument* FEnd;
    std::string FResult;
};

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<TFormatArgument> arguments)
{
    return TFormatter(pattern, arguments).Run();
}

} // namespace zembrolin
