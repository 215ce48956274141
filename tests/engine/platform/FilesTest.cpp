/*
 * Writes, reads, lists and deletes real files in a temporary folder and checks both what the file
 * helpers return and what they log. Failures are expected as false or an empty optional along with
 * an error entry, so the tests inspect the captured log after acting, and clear it where an
 * earlier error would blur the next check. The last test touches no disk, since it judges names
 * purely as strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

namespace {

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using Names = std::vector<std::string>;

class FilesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder object and the log capture are
    // not shared between tests.
    testing_support::TempFolder folder;
    LogCapture log;
};

TEST_F(FilesTest, WrittenBytesAndTextReadBackExactly) {
    // The zeros would cut the data short if it were treated as a C string, and the line ending
    // characters would change under text mode translation.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, 0, '\n', '\r', 7};
    ASSERT_TRUE(Files::WriteAllBytes(folder / "data.bin", bytes));
    ASSERT_TRUE(Files::WriteAllText(folder / "data.json", "{\"datas\":[]}\n"));

    EXPECT_EQ(Files::ReadAllBytes(folder / "data.bin"), bytes);
    EXPECT_EQ(Files::ReadAllText(folder / "data.json"), "{\"datas\":[]}\n");
    // Reading the same seven bytes as text must still give a size of 7, so an embedded zero does
    // not end the string.
    EXPECT_EQ(Files::ReadAllText(folder / "data.bin")->size(), bytes.size());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, WriteReplacesTheContentAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(Files::WriteAllText(folder / "catalogue.json", "old and longer content"));
    // The second text is shorter, 3 characters against 22, so any tail left from the first would
    // show in the read.
    ASSERT_TRUE(Files::WriteAllText(folder / "catalogue.json", "new"));
    EXPECT_EQ(Files::ReadAllText(folder / "catalogue.json"), "new");
    EXPECT_EQ(Files::List(folder.Path()), Names{"catalogue.json"});
}

TEST_F(FilesTest, FailedWriteCleansUpAndKeepsWhatIsThere) {
    // A folder in the way of the rename: the new data was written, then could not be placed.
    ASSERT_TRUE(Files::CreateFolder(folder / "taken" / "inner"));
    EXPECT_FALSE(Files::WriteAllText(folder / "taken", "data"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "taken"));
    EXPECT_EQ(Files::List(folder.Path()), Names{"taken"});
    // The child folder proves that the failed write did not clear the target to make room.
    EXPECT_EQ(Files::List(folder / "taken"), Names{"inner"});

    log.Clear();
    EXPECT_FALSE(Files::WriteAllText(folder / "missing" / "file.txt", "data"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "file.txt"));
    // Writing does not create missing parent folders; callers must call CreateFolder first.
    EXPECT_FALSE(Files::Exists(folder / "missing"));
}

TEST_F(FilesTest, ReadingWhatIsNotAFileGivesNothingAndLogs) {
    EXPECT_EQ(Files::ReadAllBytes(folder / "absent.png"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "absent.png"));
    log.Clear();
    EXPECT_EQ(Files::ReadAllText(folder.Path()), std::nullopt);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(FilesTest, DeleteRemovesFilesAndTakesMissingOnesAsDone) {
    ASSERT_TRUE(Files::WriteAllText(folder / "a.png", "x"));
    EXPECT_TRUE(Files::Delete(folder / "a.png"));
    EXPECT_FALSE(Files::Exists(folder / "a.png"));
    // Deleting a file that is already gone returns true and logs nothing, so a caller may repeat
    // it.
    EXPECT_TRUE(Files::Delete(folder / "a.png"));
    EXPECT_TRUE(log.Entries().empty());

    ASSERT_TRUE(Files::WriteAllText(folder / "b.png", "x"));
    // A folder that still holds a file is refused, not emptied.
    EXPECT_FALSE(Files::Delete(folder.Path()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "delete"));
    EXPECT_TRUE(Files::Exists(folder / "b.png"));
}

TEST_F(FilesTest, FoldersAreMadeAndListedInOrder) {
    EXPECT_FALSE(Files::Exists(folder / "URLAssets"));
    ASSERT_TRUE(Files::CreateFolder(folder / "URLAssets" / "deep"));
    // Creating a folder that exists counts as success.
    ASSERT_TRUE(Files::CreateFolder(folder / "URLAssets"));
    for (const char* name : {"b.png", "a.jpg", "c.json"}) {
        ASSERT_TRUE(Files::WriteAllText(folder / "URLAssets" / name, name));
    }
    // The names were created in another order, so this needs sorting by name, with the folder
    // "deep" sorted among the files.
    EXPECT_EQ(Files::List(folder / "URLAssets"), (Names{"a.jpg", "b.png", "c.json", "deep"}));
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(Files::List(folder / "nowhere"), std::nullopt);
    EXPECT_FALSE(Files::CreateFolder(folder / "URLAssets" / "a.jpg"));
    // One entry for each of the two failures above.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(FilesNameTest, PlainFileNamesStayInTheirFolder) {
    for (const char* name : {"a.png", "Olvarene.json", "tile_01-bg.JPG", "x"}) {
        EXPECT_TRUE(Files::IsPlainFileName(name)) << name;
    }
    const std::string tooLong(256, 'a');
    // The last entry passes its length of 8 because the string would otherwise stop at the zero
    // and test plain "nul".
    const std::vector<std::string> unsafe = {"",
                                             ".",
                                             "..",
                                             "../x",
                                             "a/../../b",
                                             "/etc/passwd",
                                             "a/b",
                                             "a\\b",
                                             ".hidden",
                                             "a..b",
                                             "with space.png",
                                             "caf\xc3\xa9.png",
                                             "x:y",
                                             tooLong,
                                             std::string("nul\0.png", 8)};
    for (const std::string& name : unsafe) {
        EXPECT_FALSE(Files::IsPlainFileName(name)) << name;
    }
    EXPECT_TRUE(Files::IsPlainFileName(std::string(255, 'a')));
}

}  // namespace
