/*
 * Checks the static helpers of ManagementTool against a real temporary folder, a test engine and a
 * recording program. The screen tests set device values or touches and read the answer back. The
 * folder tests build small trees with WriteFile, call a helper and then look at the disk through
 * ReadFile or fs::exists. The opener tests swap the static folderOpener for another program; as
 * that program runs on its own, they either wait for the file it writes or look for the log line
 * of a failed start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ShellUi.h"
#include "engine/core/Debug.h"
#include "shell/base/tools/ManagementTool.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using FilePath = ManagementTool::FilePath;

// Creates the parent folders first, because an ofstream does not create them and would fail
// silently. The stream is a temporary, so the text is flushed and the file closed before the
// function returns.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A missing file and an empty one both give an empty string; a test that must tell them apart asks
// fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManagementToolTest, IsPadByTheScreenDiagonalInInches) {
    struct Case {
        int width, height;
        float dpi;
        bool pad;
    };
    // The diagonal in pixels is divided by the density: 1080 by 2400 is about 2632 pixels, so 400
    // dpi gives 6.6 inches and 300 dpi gives 8.8. 1400 by 1400 is about 1979.9 pixels, which at
    // 282.8 is a hair over 7.0 and must already count as a pad. A zero density must answer false,
    // although a plain floating-point division would give infinity.
    const std::vector<Case> cases = {
        {1080, 2400, 400, false},    // about 6.6 inches
        {1080, 2400, 300, true},     // about 8.8 inches
        {1536, 2048, 264, true},     // 9.7 inches
        {1400, 1400, 282.8f, true},  // just 7.0 inches
        {1080, 1920, 0, false},      // no density reported
        {1080, 1920, -160, false},
    };
    testing_support::TestEngine engine;
    for (const Case& c : cases) {
        engine->DeviceInfo().screenWidth = c.width;
        engine->DeviceInfo().screenHeight = c.height;
        engine->DeviceInfo().dpi = c.dpi;
        engine::LogCapture log;
        EXPECT_EQ(ManagementTool::IsPad(), c.pad) << c.width << "x" << c.height << " at " << c.dpi;
        // The answer is also logged, at error level, with one text for a tablet and another for a
        // phone.
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, c.pad ? "这是一台安卓平板" : "这是一台安卓手机"));
    }
}

TEST(ManagementToolTest, PointerOverInterfaceOnlyWhileATouchIsOverAnElement) {
    testing_support::TestEngine engine;
    engine::GameObject* canvas = shell_testing::MakeCanvas("Canvas");
    engine::Button* button = shell_testing::MakeButton("Button", canvas, {0, 0}, "Tap");
    engine.Step();
    EXPECT_FALSE(ManagementTool::IsPointerOverGameObject()) << "no touch";
    // Each query comes after a Step, so the change in touch has gone through a frame by the time
    // it is read.
    engine->Input().PointerDown(shell_testing::CentreOf(*button));
    engine.Step();
    EXPECT_TRUE(ManagementTool::IsPointerOverGameObject());
    engine->Input().PointerUp(shell_testing::CentreOf(*button));
    engine.Step();
    // This point has to lie outside the button; keep that true if the button's place or size
    // changes.
    engine->Input().PointerDown({5, 5});
    engine.Step();
    EXPECT_FALSE(ManagementTool::IsPointerOverGameObject()) << "a touch over nothing";
}

class FolderToolsTest : public ::testing::Test {
protected:
    testing_support::TempFolder temp;
};

TEST_F(FolderToolsTest, CopyKeepsExistingFilesLeavesOutMetaFilesAndRecursesIntoSubfolders) {
    WriteFile(temp / "from/a.txt", "new a");
    WriteFile(temp / "from/a.txt.meta", "meta");
    WriteFile(temp / "from/sub/deeper/c.txt", "c");
    // The same name with different text on both sides, so the check below shows which of the two
    // survived.
    WriteFile(temp / "to/a.txt", "old a");
    ManagementTool::CopyDirectory((temp / "from").string(), (temp / "to").string());
    EXPECT_EQ(ReadFile(temp / "to/a.txt"), "old a");
    EXPECT_FALSE(fs::exists(temp / "to/a.txt.meta"));
    EXPECT_EQ(ReadFile(temp / "to/sub/deeper/c.txt"), "c");

    engine::LogCapture log;
    // A missing source is logged under the function's name and the call returns; no exception
    // reaches the test.
    ManagementTool::CopyDirectory((temp / "missing").string(), (temp / "to2").string());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CopyDirectory"));
}

TEST_F(FolderToolsTest, DeleteRemovesTheFolderWithEverythingInIt) {
    WriteFile(temp / "gone/x/y.txt", "y");
    WriteFile(temp / "gone/z.txt", "z");
    ManagementTool::DeleteDirectory((temp / "gone").string());
    EXPECT_FALSE(fs::exists(temp / "gone"));
    // Deleting a folder that was never there must pass without an exception and leave its parent
    // in place.
    ManagementTool::DeleteDirectory((temp / "never").string());
    EXPECT_TRUE(fs::exists(temp.Path()));
}

TEST_F(FolderToolsTest, FilesOfAnExtensionAreThoseDirectlyInTheFolderWithItsExactCase) {
    // Only x.png and v.png qualify: y.PNG differs in case, z.png.meta ends in another extension
    // and w.png lies one folder down.
    for (const char* name : {"x.png", "y.PNG", "z.png.meta", "sub/w.png", "v.png"}) {
        WriteFile(temp / "art" / name, "");
    }
    std::vector<std::string> found =
        ManagementTool::GetFolderAllFilePath((temp / "art").string(), ".png");
    // The order of a directory listing is unspecified, so the result is sorted before it is
    // compared.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{(temp / "art/v.png").string(),
                                               (temp / "art/x.png").string()}));
    EXPECT_TRUE(ManagementTool::GetFolderAllFilePath((temp / "missing").string(), ".png").empty());
}

// The opener is replaced by a recorder of its arguments.
class OpenDirectoryTest : public FolderToolsTest {
protected:
    // Both the static opener and the environment variable outlive the fixture, so the destructor
    // puts them back; otherwise later tests in the same process would start the recorder.
    OpenDirectoryTest() {
        ManagementTool::folderOpener = RECORD_ARGS;
        ::setenv("RECORD_ARGS_OUT", (temp / "opened.txt").c_str(), 1);
    }
    ~OpenDirectoryTest() override {
        ManagementTool::folderOpener = "xdg-open";
        ::unsetenv("RECORD_ARGS_OUT");
    }
    // The arguments the opener got, once it has written them (the file appears whole). The
    // opener runs on its own, slowly under the sanitizers: the wait is long, the usual case short.
    std::string Opened() {
        // The steady clock is unaffected by changes to the system time. On a time-out the loop
        // just ends and ReadFile gives an empty string, so the caller's comparison fails instead
        // of the test hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(temp / "opened.txt") && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ReadFile(temp / "opened.txt");
    }
    testing_support::TestEngine engine;
};

TEST_F(OpenDirectoryTest, TheFolderReachesTheOpenerAsOneArgumentWhateverItsName) {
    // A shell would split this name at the spaces and act on the semicolon, backquotes and dollar
    // sign; the recorder must get the full path unchanged.
    const fs::path folder = temp / "it's a; b `c` $d && e";
    fs::create_directories(folder);
    ManagementTool::OpenDirectory(FilePath::customPath, folder.string());
    EXPECT_EQ(Opened(), folder.string() + "\n");
}

TEST_F(OpenDirectoryTest, NamedFoldersComeFromTheDeviceAndARelativeFolderIsMadeAbsolute) {
    engine->DeviceInfo().persistentDataPath = temp / "save";
    fs::create_directories(temp / "save");
    ManagementTool::OpenDirectory(FilePath::persistentDataPath, "ignored");
    EXPECT_EQ(Opened(), (temp / "save").string() + "\n");

    // The file from the first call must go, or Opened would find it at once and return the old
    // argument.
    fs::remove(temp / "opened.txt");
    // The working directory belongs to the whole process, so it is remembered here and put back
    // before the wait.
    const fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    fs::create_directories("-rf");
    ManagementTool::OpenDirectory(FilePath::customPath, "-rf");
    fs::current_path(before);
    EXPECT_EQ(Opened(), (temp / "-rf").string() + "\n") << "never read as an option";
}

// An opener that cannot start says so at once, so whether one was started is seen without
// waiting for it: only a folder that exists starts it.
TEST_F(OpenDirectoryTest, OnlyAFolderThatExistsStartsTheOpenerAndOneThatCannotStartIsLogged) {
    // This path lies in the fresh temporary folder and names nothing, so an attempt to start it
    // has to fail.
    ManagementTool::folderOpener = (temp / "no-opener").string();
    struct Case {
        FilePath kind;
        std::string path;
        bool starts;
    };
    const Case cases[] = {
        {FilePath::customPath, (temp / "no such folder").string(), false},
        {FilePath::customPath, "", false},
        {FilePath::dataPath, "ignored", false},  // the build has none
        {FilePath::customPath, temp.Path().string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        ManagementTool::OpenDirectory(c.kind, c.path);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "could not start"), c.starts);
    }
}

}  // namespace
