/*
 * Checks the path and file helpers on a real scratch directory: splitting names, finding files
 * whatever the case, respecting write protection, and replacing a file as a whole. The tests look
 * at the directory itself afterwards, to see that refused or abandoned writes leave no trace.
 */
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zembrolin {
namespace {

namespace fs = std::filesystem;

TEST(Paths, OnlyTheFileNameHasAnExtension)
{
    EXPECT_EQ(ChangeFileExt("/a.b/c.d.shp", "_w1.shp"), "/a.b/c.d_w1.shp");
    // The dot in the directory's name must not be taken for the start of an extension.
    EXPECT_EQ(ChangeFileExt("/a.b/c", ".dbf"), "/a.b/c.dbf");
    EXPECT_EQ(ExtractFileDir("/c.shp"), "/");
    // A bare name lies in the current directory; a lone slash here would mean the root.
    EXPECT_EQ(IncludeTrailingPathDelimiter(ExtractFileDir("c.shp")), "./");
}

TEST(Files, TheExactNameWinsOverOneThatDiffersInCase)
{
    const TScratchDir dir;
    WriteFile(dir / "Forêt É/a.txt", "");
    WriteFile(dir / "Forêt É/A.txt", "");
    // Both a.txt and A.txt would fit without regard to case, so the exact spelling decides,
    // although the directory above it was matched loosely.
    EXPECT_EQ(ResolvePath(dir / "FORÊT é/a.txt"), dir / "Forêt É/a.txt");
    // The part that does not exist yet keeps its spelling and its final slash.
    EXPECT_EQ(ResolvePath(dir / "forêt é/New/"), dir / "Forêt É/New/");
    EXPECT_TRUE(FileExists(dir / "forêt é/a.TXT"));
    EXPECT_FALSE(FileExists(dir / "forêt é"));
}

TEST(Files, WriteProtectionHoldsForEveryUser)
{
    const TScratchDir dir;
    WriteFile(dir / "locked", "old");
    MakeReadOnly(dir / "locked");
    EXPECT_THROW(TFileWriter(dir / "locked"), EInOutError);
    // A rename over the file would need write permission on the directory alone, so the file's own
    // mode has to be looked at.
    EXPECT_THROW(TFileReplacement(dir / "locked"), EInOutError);
    EXPECT_FALSE(DeleteFile(dir / "locked"));
    EXPECT_EQ(ReadFile(dir / "locked"), "old");

    // Comes last, since nothing more can be created in the directory after it.
    MakeReadOnly(dir.Path());
    EXPECT_FALSE(CreateDir(dir / "Output/"));
    EXPECT_THROW(TFileWriter(dir / "new"), EInOutError);
}

TEST(Files, AReplacementIsAllOrNothingAndKeepsModeAndLinks)
{
    const TScratchDir dir;
    // Group write without group read is unlikely for a new file, so finding it at the end shows
    // that the mode was carried over.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    WriteFile(dir / "table", "old");
    fs::permissions(dir / "table", mode);
    fs::create_symlink(dir / "table", dir / "link");

    // The temporary ends with the statement and without Commit, so its text is dropped. The two
    // entries counted below are the table and the link.
    TFileReplacement(dir / "link").Write("abandoned");
    EXPECT_EQ(ReadFile(dir / "table"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 2);

    TFileReplacement replacement(dir / "link");
    replacement.Write("new");
    replacement.Commit();
    // The write through the link reached the file it points to.
    EXPECT_EQ(ReadFile(dir / "table"), "new");
    EXPECT_EQ(fs::status(dir / "table").permissions(), mode);
}

} // namespace
} // namespace zembrolin
