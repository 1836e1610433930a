/*
 * Checks that changes to a dBASE table are written completely or not at all. The fixture makes a
 * table of three rows and two columns and keeps its bytes. The tests then store, fill and add
 * columns under good and bad conditions, and compare the file byte by byte as well as the state of
 * the open table object.
 */
#include "host/data/table.h"

#include "platform/errors.h"
#include "support/dataset_fixture.h"
#include "support/scratch.h"
#include "support/shape_witness.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

namespace zembrolin::host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TableTest : public testing::Test {
protected:
    // A fixed part of 32 bytes, two descriptors of 32 each and the terminator make 97. A row of 20
    // begins with one byte for the deletion mark.
    static constexpr std::size_t HeaderSize = 97;
    static constexpr std::size_t RowSize = 20;
    static constexpr int SizeColumn = 1;
    inline static const TColumn Wood{"WOOD", 'F', 5, 0};

    TableTest()
    {
        WriteFeatures(FPath, {"", "", ""});
        FFirstBytes = Bytes();
    }

    std::string Bytes() const { return ReadFile(FTablePath); }
    auto FileCount() const { return std::distance(fs::directory_iterator(FDir.Path()), {}); }

    /// Every kind of change must throw, and leave both the file and the object as they were.
    void ExpectEveryChangeToFail(TTable& table, const std::string& reason) const
    {
        const std::string before = Bytes();
        const auto fails = ThrowsMessage<EInOutError>(HasSubstr(reason));
        EXPECT_THAT([&] { table.Store(2, {{SizeColumn, 9999}}); }, fails);
        EXPECT_THAT([&] { table.Fill(SizeColumn, [](int) { return 7; }); }, fails);
        EXPECT_THAT([&] { table.AddColumn(Wood, 0); }, fails);
        EXPECT_EQ(Bytes(), before);
        // The .shp, the .shx and the .dbf. A temporary file left behind would make it four.
        EXPECT_EQ(FileCount(), 3);
        EXPECT_EQ(table.Columns().size(), 2);
        EXPECT_EQ(table.Number(2, SizeColumn), 2.25);
    }

    // The paths below are built from this folder, so it has to be declared first.
    TScratchDir FDir;
    std::string FPath = FDir / "forêt de l'est.shp";
    std::string FTablePath = FDir / "forêt de l'est.dbf";
    std::string FFirstBytes;
};

TEST_F(TableTest, ChangesKeepEveryOtherByteAndTheMode)
{
    // A deleted row, and the spare bytes that some programs leave behind the descriptors.
    std::string odd = FFirstBytes;
    // The first byte of the second row is its deletion mark. It is set before the spare bytes go
    // in, since they shift the rows.
    odd[HeaderSize + RowSize] = '*';
    odd.insert(HeaderSize, "spare");
    // Byte 8 is the low byte of the header length, which grows from 97 to 102 with the five spare
    // bytes.
    odd[8] += 5;
    WriteFile(FTablePath, odd);
    fs::permissions(FTablePath, fs::perms(0640));

    TTable table(FPath);
    table.AddColumn(Wood, 0);
    // Without a value the new cells stay blank and read as no number.
    table.AddColumn({"JOIN", 'N', 3, 0}, std::nullopt);
    EXPECT_EQ(table.Number(0, 3), std::nullopt);
    table.Fill(table.FindColumn("join"), [](int row) { return 10 * row; });
    table.Store(2, {{table.FindColumn("Wood"), 99998.5}, {SizeColumn, -1.006}});

    const std::string bytes = Bytes();
    // Bytes 8 to 11 are left out, because they hold the lengths of header and row, which must
    // change. The next 84 bytes end with the two old descriptors.
    EXPECT_EQ(bytes.substr(0, 8), odd.substr(0, 8));
    EXPECT_EQ(bytes.substr(12, 84), odd.substr(12, 84));
    // The two new descriptors fill bytes 96 to 159. Each row has grown from 20 to 28 bytes, and in
    // the last one -1.01, 99999 and 20 stand without a gap where they fill their columns.
    EXPECT_EQ(bytes.substr(160), "\rspare"
                                 " For\xEAt 0        0.25    0  0"
                                 "*For\xEAt 1        1.25    0 10"
                                 " For\xEAt 2       -1.0199999 20\x1A");
    EXPECT_EQ(fs::status(FTablePath).permissions(), fs::perms(0640));
    EXPECT_EQ(FileCount(), 3);
    EXPECT_TRUE(table.IsDeleted(1));

    const auto features = ReadFeatures(FPath);
    // GDAL leaves out the deleted row, so its second feature is row 2.
    ASSERT_EQ(features.size(), 2);
    EXPECT_STREQ(features[1]->GetFieldAsString("NAME"), "Forêt 2");
    EXPECT_EQ(features[1]->GetFieldAsDouble("WOOD"), 99999);
}

TEST_F(TableTest, RefusesWhatDoesNotFit)
{
    TTable table(FPath);
    // The column has seven places with two decimals: 9999.996 would round to 10000.00, and
    // -1000.00 also needs eight.
    for (const double value : {9999.996, -1000.0, 1e300, std::nan("")}) {
        // The first value would fit, but it must not be stored when the second is refused.
        EXPECT_THROW(table.Store(0, {{0, 1}, {SizeColumn, value}}), EInOutError) << value;
        EXPECT_THROW(table.Fill(SizeColumn, [&](int row) { return row == 2 ? value : 1; }),
                     EInOutError);
    }
    // In turn, a name that exists in another case, a name over ten characters, and widths below
    // and above what a descriptor can hold.
    for (const TColumn& column : std::vector<TColumn>{
             {"size", 'N', 5, 0}, {"ELEVENCHARS", 'N', 5, 0}, {"A", 'N', 0, 0}, {"A", 'N', 256, 0}})
        EXPECT_THROW(table.AddColumn(column, 0), EInOutError) << column.Name;
    EXPECT_THROW(table.Store(3, {{SizeColumn, 1}}), ERangeError);
    EXPECT_THROW(table.Store(0, {{2, 1}}), ERangeError);
    EXPECT_EQ(Bytes(), FFirstBytes);
}

TEST_F(TableTest, AFullDiskChangesNothing)
{
    TTable table(FPath);
    // This is byte 153. The last number takes bytes 150 to 156, so the limit cuts right through
    // it.
    const std::size_t inTheLastNumber = HeaderSize + 3 * RowSize - 4;
    const TFullDisk disk(inTheLastNumber);
    ExpectEveryChangeToFail(table, "File too large");
}

TEST_F(TableTest, AReadOnlyFileIsNotChanged)
{
    TTable table(FPath);
    MakeReadOnly(FTablePath);
    ExpectEveryChangeToFail(table, "Permission denied");
}

TEST_F(TableTest, AnotherProgramsChangeIsNotOverwritten)
{
    TTable table(FPath);
    TTable(FPath).Store(2, {{0, 42}});
    ExpectEveryChangeToFail(table, "another program");

    // Puts the old bytes back, so that now the added column alone makes the difference.
    WriteFile(FTablePath, FFirstBytes);
    TTable(FPath).AddColumn({"OTHER", 'N', 4, 0}, 1);
    ExpectEveryChangeToFail(table, "another program");
}

TEST_F(TableTest, AKillWhileAColumnIsAddedLeavesTheOldTable)
{
    const auto addUntilKilled = [&] {
        // With the default action the signal kills the process at byte 137, long before the larger
        // table is complete. EXPECT_EXIT runs this in a child process, and the parent then looks
        // at the file.
        const TFullDisk disk(HeaderSize + 2 * RowSize, SIG_DFL);
        TTable(FPath).AddColumn(Wood, 0);
    };
    EXPECT_EXIT(addUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Bytes(), FFirstBytes);
}

} // namespace
} // namespace zembrolin::host
