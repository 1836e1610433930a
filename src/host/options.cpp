/*
 * Turns the command line into options in one pass from left to right, then checks the rules that
 * span several arguments. Anything it cannot accept ends in EUsageError, so a caller never gets
 * options that are half read.
 */
#include "host/options.h"

#include <charconv>

namespace zembrolin::host {

const char* const HelpText =
    R"(Usage: zembrolin-host PARCELS.shp [--select all|FID,FID,...] [--unattended [--accept-missing-tiles]]

Opens the parcels in a map whose Zembrolin button computes how much of each selected parcel is
wooded, and writes area, wooded area and percentage into the parcel table. The parameters are
those of zembrolin.ini beside the parcels.

  --select all|FID,...    the parcels to select; the first one has the FID 0
  --unattended            click the button and calculate, without a display; messages go to
                          standard error, the figures that were stored to standard output
  --accept-missing-tiles  take missing tiles for land without trees, instead of giving up
  --help                  show this text

Exit status: 0 when all is well, 1 when an unattended run left a selected parcel without its
figures or told of a failure, 2 when the arguments or the parcels cannot be used.
)";

namespace {

int ParseFid(std::string_view text)
{
    int fid = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), fid);
    // Parsing stops at the first character that is no digit, so "12x" is caught by the end, "" and
    // numbers too large for an int by the error, and "-3" by its sign.
    if (error != std::errc() || end != text.end() || fid < 0)
        throw EUsageError("'" + std::string(text) + "' is not a FID");
    return fid;
}

void ParseSelection(std::string_view text, TOptions& options)
{
    if (text == "all") {
        options.SelectAll = true;
        return;
    }
    // The loop takes what precedes each comma, and the line after it takes the rest: "0,4,7"
    // stores 0 and 4 here and 7 there. Empty parts, as in "3,,5" or "3,", reach ParseFid and are
    // refused.
    for (auto comma = text.find(','); comma != text.npos; comma = text.find(',')) {
        options.SelectedFids.push_back(ParseFid(text.substr(0, comma)));
        text.remove_prefix(comma + 1);
    }
    options.SelectedFids.push_back(ParseFid(text));
}

} // namespace

TOptions ParseOptions(std::span<char* const> arguments)
{
    TOptions options;
    // There is no step in the loop header, because the body advances by itself, and twice for
    // --select, which takes the next argument whatever it looks like.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        if (argument == "--help")
            options.Help = true;
        else if (argument == "--unattended")
            options.Unattended = true;
        else if (argument == "--accept-missing-tiles")
            options.AcceptMissingTiles = true;
        else if (argument == "--select" && next == arguments.end())
            throw EUsageError("--select needs 'all' or a list of FIDs");
        else if (argument == "--select")
            ParseSelection(*next++, options);
        else if (argument.starts_with('-'))
            throw EUsageError("unknown option '" + argument + "'");
        else if (options.Shapefile.empty())
            options.Shapefile = argument;
        else
            throw EUsageError("'" + argument + "' is one shapefile too many");
    }
    // Checked only after the loop, so the order of the arguments does not matter:
    // --accept-missing-tiles may come before --unattended. A call for help needs no shapefile.
    if (options.Shapefile.empty() && !options.Help)
        throw EUsageError("no parcel shapefile is given");
    if (options.AcceptMissingTiles && !options.Unattended)
        throw EUsageError("--accept-missing-tiles needs --unattended");
    return options;
}

} // namespace zembrolin::host
