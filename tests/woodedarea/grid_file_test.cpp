/*
 * Opens grid files as one tile and checks headers, heights and messages, from accepted spellings
 * to early ends and random damage. A test goes through Open, which writes the files and reads the
 * header, and then reads or skips rows in order. Heights come from a ring of rows, where column 4
 * is the tile's westernmost cell. The last test sends damaged files through whole runs.
 */
#include "platform/paths.h"
#include "platform/text.h"
#include "terrain/terrain.h"
#include "woodedarea/run_fixture.h"

#include <random>

namespace zembrolin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three by three cells in the north-west corner of the tile.
const std::string Frame = "ncols 3\nnrows 3\nxllcorner 497499.5\nyllcorner 289997.5\ncellsize 1\n";

// The bytes keep the machine's own order, which must be low byte first to match the LSBFIRST
// headers below.
std::string Floats(const std::vector<float>& values)
{
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)};
}

struct GridFile : TRunFixture {
    /// Opens the text, with the data if there are any, as the tile at the corner.
    bool Open(const std::string& text, const std::string& data = "")
    {
        // The data alone decide the type: without them the text is read as an ASCII grid.
        UseFiles(data.empty() ? TFileType::Ascii : TFileType::Binary);
        Calc.SetExtent(CornerX, CornerY, CornerX, CornerY);
        Tile().Reset();
        Tile().FFileType = Calc.FNhmFiletype;
        // Needs the extent and file type set above, and must come before the files are written
        // under these names.
        Calc.SetTileFileNames(Tile());
        WriteFile(Tile().FFileName, text);
        if (!data.empty())
            WriteFile(Tile().FFltFileName, data);
        // Leaves only what is reported from opening on.
        User.Events.clear();
        return Tile().OpenAndReadHeader();
    }

    /// The first three cells of the next rows; "-" has no data.
    std::string Read(int rows)
    {
        std::string text;
        for (int row = 0; row < rows; ++row) {
            // The argument places the row in the ring, not in the file: after a skipped row, row 0
            // holds the file's second one.
            const int ringRow = Tile().ReadRow(row);
            for (int column = 4; column < 7; ++column) {
                const double height = Tile().GetHeight(ringRow, column);
                text += std::isnan(height) ? "-" : Format("%.0f", height);
            }
            text += "|";
        }
        return text;
    }

    TTile& Tile() { return Calc.FTiles.GetTile(0, 0); }
};

TEST_F(GridFile, ReadsEveryFormThatAnAsciiGridMayTake)
{
    // In each form the middle cell has no data: by the default -9999 where no nodata line is
    // given, by "nan", or by a number that is too large or infinite. The fourth row lies beyond
    // the grid and is empty.
    const std::string values = "1 2 3\n4 -9999 6\n7 8 9";
    for (const std::string& text : {
             Frame + "NODATA_value -9999\n" + values + "\n5 5 5\n",
             Frame + values,
             ReplaceAll(Frame + "nodata_value\t-9999 \n" + values, "\n", "\r\n"),
             Frame + "nodata_value nan\n+1\n\n2.0\t3e0 .4e1 nan 6. 7 8\n9\n",
             Frame + "nodata_value 0\n1 2 3 4 1e999 6 7 8 9",
             Frame + "nodata_value 0\n1 2 3 4 inf" + std::string(300000, ' ') + "6 7 8 9",
             "NCOLS 3\nNRows 3\nXLLCENTER 497500\nyllcenter 289998\nCellSize 1.0\n" + values,
         }) {
        ASSERT_TRUE(Open(text)) << text;
        // The corner is half a cell below the centre: 289998 - 0.5.
        EXPECT_EQ(Tile().FYllCorner, 289997.5);
        EXPECT_EQ(Read(4), "123|4-6|789|---|") << text;
        EXPECT_THAT(User.Events, IsEmpty());
    }
}

TEST_F(GridFile, FloatsThatAreNotFiniteOrRoundToTheNodataValueHaveNoData)
{
    // The header's 9999.9 is no exact float, so it must be rounded to one before it can equal the
    // stored value.
    ASSERT_TRUE(Open(Frame + "nodata_value 9999.9\n", Floats({1, 9999.9F, 3, NAN, INFINITY, 6})));
    EXPECT_EQ(Read(2), "1-3|--6|");
}

TEST_F(GridFile, TheNodataLineIsFoundInItsOtherFormsAndPlaces)
{
    const std::string floats = Floats({1, 9999, 3});
    // The rest of the header, and the binary data; where these are empty, the rest also holds the
    // ASCII values. A binary header with "none" falls back to -9999.
    const std::pair<std::string, std::string> cases[] = {
        {" NODATA_value 9999\n1 9999 3", ""},
        {"NODATA 9999\n1 9999 3", ""},
        {"\tnodata\t9999\r\n", floats},
        {"byteorder LSBFIRST\nNODATA_value 9999", floats},
        {"byteorder LSBFIRST\n\nnbits 32\n NODATA 9999\n", floats},
        // What else a header says of nodata does no harm.
        {"nodata_value 9999\nnodata 3\n", floats},
        {"byteorder LSBFIRST\nnodata_value none\n", Floats({1, -9999, 3})},
        {"NODATA none\n1 -9999 3", ""}};
    for (const auto& [rest, data] : cases) {
        ASSERT_TRUE(Open(Frame + rest, data)) << rest;
        EXPECT_EQ(Read(1), "1-3|") << rest;
        EXPECT_THAT(User.Events, IsEmpty());
    }
}

TEST_F(GridFile, RefusesHeadersThatPlaceNoGrid)
{
    for (const auto& [from, to] : {std::pair{"ncols 3", "ncols 0"},
                                   {"nrows", " nrows"},
                                   {"xllcorner", "xllmiddle"},
                                   {"yllcorner", "xllcorner"},
                                   {"cellsize 1", "cellsize -1"}}) {
        // These are turned down without a message, unlike the numbers below that cannot be
        // converted, which throw.
        EXPECT_FALSE(Open(ReplaceAll(Frame, from, to))) << to;
        EXPECT_THAT(User.Events, IsEmpty());
    }
    EXPECT_THROW(Open(ReplaceAll(Frame, "ncols 3", "ncols 3 ")), EConvertError);
    // The same line is accepted in a binary header.
    EXPECT_THROW(Open(Frame + "nodata_value none\n"), EConvertError);

    for (const char* end : {"nodata_value 0\nBYTEORDER MSBFIRST", "byteorder msbfirst\n",
                            " nodata 0\n\n byteorder msbfirst"}) {
        // Any text will do as data, since it only makes Open choose the binary type.
        EXPECT_FALSE(Open(Frame + end, "data"));
        EXPECT_THAT(User.Events, ElementsAre("beep", "message: " + MsgFltByteOrder));
    }
}

TEST_F(GridFile, AGridMustShareACellWithItsTile)
{
    const auto opensAt = [&](double westX, double southY) {
        return Open(Format("ncols 3\nnrows 2\nxllcenter %.0f\nyllcenter %.0f\ncellsize 1\n", westX,
                           southY));
    };
    // With 0 the grid just shares its edge row or column with the tile, with 1 it just misses. To
    // the west, columns CornerX - 2 to CornerX still touch; to the south, the upper of the two
    // rows is the tile's last.
    for (const int beyond : {0, 1, 2000000}) {
        SCOPED_TRACE(beyond);
        EXPECT_EQ(opensAt(CornerX - 2 - beyond, CornerY), beyond == 0);
        EXPECT_EQ(opensAt(CornerX + TileWidth - 1 + beyond, CornerY), beyond == 0);
        EXPECT_EQ(opensAt(CornerX, CornerY + beyond), beyond == 0);
        EXPECT_EQ(opensAt(CornerX, CornerY - TileHeight - beyond), beyond == 0);
    }
}

TEST_F(GridFile, AWordThatIsNoNumberCostsOneCellAndOneMessageARow)
{
    ASSERT_TRUE(Open(Frame + "nodata_value 0\n1 x 3\n4 5,5 ?\n7 8 9\n"));
    // The skipped row holds an "x", yet gives no message, as its words are not converted.
    Tile().SkipRow();
    EXPECT_EQ(Read(2), "4--|789|");
    // Column 5 is the ring column of "5,5", the first bad word; the "?" after it adds no second
    // message.
    EXPECT_THAT(User.Events, ElementsAre("message: exception in row 0, col 5 of 0 - 2"));
}

TEST_F(GridFile, AFileThatEndsEarlyIsReportedOnceWhetherReadOrSkipped)
{
    for (const bool binary : {false, true})
        for (const int skipped : {0, 3}) {
            // The two dots are half a float, which must not become a height.
            ASSERT_TRUE(binary ? Open(Frame, Floats({1, 2, 3, 4}) + "..")
                               : Open(Frame + "1 2 3 4"));
            Tile().SkipRows(skipped);
            // Skipping three rows already runs past the end, so nothing is left to read, and
            // reading on must not report it again.
            EXPECT_EQ(Read(3), skipped ? "---|---|---|" : "123|4--|---|");
            const std::string name = binary ? Tile().FFltFileName : Tile().FFileName;
            EXPECT_THAT(User.Events, ElementsAre("message: " + Format(MsgFileReadErrorFmt, name)));
        }
}

TEST_F(GridFile, AFileWiderThanItsTileGivesTheSameHeightsInBothFormats)
{
    // The file starts 5000 columns west of the tile and ends 10 east of it, so the reader must
    // pass over both parts of a row.
    const THeightGrid grid =
        GenerateTerrain(TTerrain::Forest, {CornerX - 5000, CornerY, 5000 + TileWidth + 10, 12});
    for (const TFileType type : {TFileType::Ascii, TFileType::Binary}) {
        UseFiles(type);
        WriteTile(CornerX, CornerY, grid);
        const std::string path = TileFile(CornerX, CornerY);
        // Both files are read before Open writes them anew. In the ASCII round the second text
        // must be empty, or Open would choose binary.
        ASSERT_TRUE(Open(ReadFile(path), ReadFile(ChangeFileExt(path, ".flt"))));
        for (int row = 0; row < grid.Rows; ++row) {
            const int ringRow = Tile().ReadRow(row);
            for (int col = 0; col < TileWidth; ++col)
                ASSERT_EQ(static_cast<float>(Tile().GetHeight(ringRow, 4 + col)),
                          grid.At(CornerX + col, CornerY - row));
        }
    }
}

TEST_F(GridFile, RandomDamageEndsInAMessageOrASoundResult)
{
    const char* const junk[] = {"-",   "9",          "e30",         "\n",    " ",  "nan", ".",
                                "1e9", "2147483647", "-2147483648", "1e308", "\r", "\xFF"};
    const TCellBlock block{CornerX - 3, CornerY + 3, 20, 20};
    const THeightGrid grid = GenerateTerrain(TTerrain::Noise, block);
    Calc.FMinWoodedArea = 1;
    Select({CornerX + 2, CornerY - 2, 12, 12});

    // A fixed seed gives the same damage in each run.
    std::mt19937 random(1);
    int finished = 0, failed = 0;
    for (int i = 0; i < 1500; ++i) {
        SCOPED_TRACE(i);
        UseFiles(i % 2 ? TFileType::Ascii : TFileType::Binary);
        WriteTile(CornerX, CornerY, grid);
        // Odd rounds damage an ASCII grid; of the even ones, every other damages the binary data
        // and the rest its header.
        const std::string path =
            ChangeFileExt(TileFile(CornerX, CornerY), i % 4 == 0 ? ".flt" : Calc.FNhmFileExt);
        std::string bytes = ReadFile(path);
        for (int hits = 1 + random() % 3; hits > 0; --hits) {
            // Two rounds in three hit the first 100 bytes, where the header is. The added 1 allows
            // a hit at the very end and avoids a division by zero when nothing is left.
            const auto at = random() % std::min<std::size_t>(bytes.size() + 1, i % 3 ? 100 : 9999);
            // Up to three bytes make way for the junk, or in one case of twenty all that follow.
            bytes.replace(at, random() % 20 ? random() % 4 : bytes.npos,
                          junk[random() % std::size(junk)]);
        }
        WriteFile(path, bytes);

        User.Events.clear();
        try {
            if (Calc.ProcessTiles()) {
                ++finished;
                if (HasWoodedPolygons(Calc.FResult)) {
                    // No wood can be larger than the selection of 12 by 12 cells.
                    ASSERT_THAT(WoodedAreas(), testing::Each(testing::Le(12 * 12)));
                }
                continue;
            }
            // A run that gives up without an exception must have told the user something.
            ASSERT_THAT(User.Events, testing::Not(IsEmpty()));
        } catch (const EConvertError&) { // the dialog shows these two
        } catch (const ERangeError&) {
        }
        ++failed;
    }
    // Both outcomes must be frequent, or the damage would be too slight or too heavy to test much.
    EXPECT_GT(finished, 200);
    EXPECT_GT(failed, 200);
}

} // namespace
} // namespace zembrolin
