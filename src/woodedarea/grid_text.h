#pragma once

#include "platform/files.h"

#include <optional>
#include <string>
#include <string_view>

namespace zembrolin {

/// The value of a word of a grid file, with "." as the decimal point in every locale. "nan", "inf"
/// and numbers beyond a double's range are numbers too, though not finite ones.
std::optional<double> ParseGridNumber(std::string_view word);

/// An ASCII grid or a header file, read once by lines and then by words, through a large buffer.
/// A text that is returned lasts until the next call. A failed read throws EInOutError.
class TGridText {
public:
    explicit TGridText(const std::string& path) : FFile(path) {}

    /// The next line without its LF or CRLF; empty at the end of the file.
    std::string_view ReadLine();

    /// The next run of characters between blanks, tabs and line ends; empty at the end of the file.
    std::string_view ReadWord()
    {
        const std::string_view word = PeekWord();
        FNext = word.end();
        return word;
    }

    /// What ReadWord would return.
    std::string_view PeekWord()
    {
        for (;;) {
            const char* start = FNext;
            while (start != FEnd && IsSeparator(*start))
                ++start;
            const char* stop = start;
            while (stop != FEnd && !IsSeparator(*stop))
                ++stop;
            if (stop != FEnd || FAtEndOfFile)
                return {start, stop};
            Refill();
        }
    }

private:
    static bool IsSeparator(char c)
    {
        return c <= ' ' && (c == ' ' || c == '\n' || c == '\r' || c == '\t');
    }

    /// Keeps what has not been taken yet and reads more behind it.
    void Refill();

    TFileReader FFile;
    std::string FBuffer;
    const char* FNext = FBuffer.data();
    const char* FEnd = FNext;
    bool FAtEndOfFile = false;
};

} // namespace zembrolin
