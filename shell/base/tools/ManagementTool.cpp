/*
 * Offers static helpers for touch, screen size and folders, built on the current device, the input
 * state and the standard filesystem library. The folder helpers use the error-code forms of the
 * filesystem calls, so a missing or unreadable folder ends in a log line or a quiet return, not a
 * filesystem exception. The only shared state is the opener program's name, which ResetStatics
 * puts back to its default.
 */
#include "shell/base/tools/ManagementTool.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/input/InputState.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"

// POSIX leaves this declaration to the program; it hands the game's environment to the opener.
extern char** environ;

namespace fs = std::filesystem;

namespace {
bool IsFolder(const fs::path& path) {
    // A failed query, such as on a missing path, counts as no folder.
    std::error_code error;
    return fs::is_directory(path, error);
}
}  // namespace

void ManagementTool::ResetStatics() {
    folderOpener = kFolderOpener;
}

bool ManagementTool::IsPointerOverGameObject() {
    if (engine::Input::touchCount() == 0) return false;
    return engine::EventSystem::Current().IsPointerOverGameObject(
        engine::Input::GetTouch(0).fingerId);
}

bool ManagementTool::IsPad() {
    const engine::Device& device = engine::Device::Current();
    const double width = device.screenWidth;
    const double height = device.screenHeight;
    // The density test comes first to guard the division. For example, 2560 x 1600 at 320 dpi has
    // a diagonal of about 3019 pixels, or 9.4 inches, so it is a tablet; 2400 x 1080 at 400 dpi
    // gives 6.6 and is not.
    const bool pad =
        device.dpi > 0 && std::sqrt(width * width + height * height) / device.dpi >= kPadInches;
    engine::Debug::LogError(pad ? "这是一台安卓平板" : "这是一台安卓手机");
    return pad;
}

void ManagementTool::OpenDirectory(FilePath filePath, const std::string& path) {
    const engine::Device& device = engine::Device::Current();
    fs::path folder;
    // Only customPath uses the path argument; the other choices ignore it.
    switch (filePath) {
        case FilePath::customPath:
            folder = path;
            break;
        case FilePath::dataPath:
            folder = device.dataPath;
            break;
        case FilePath::persistentDataPath:
            folder = device.persistentDataPath;
            break;
        case FilePath::streamingAssetsPath:
            folder = device.streamingAssetsPath;
            break;
    }
    if (folder.empty() || !IsFolder(folder)) return;
    std::error_code error;
    // Absolute, so that a folder named like an option ("-x") reaches the opener as a folder.
    const std::string target = fs::absolute(folder, error).string();
    if (error) return;
    std::string program = folderOpener;
    char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t child = 0;
    // The call returns the error number itself, so the message is built from that result and not
    // from errno.
    if (const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ)) {
        engine::Debug::LogError("OpenDirectory: " + program +
                                " could not start: " + std::strerror(failed));
        return;
    }
    // The opener may take its time; collect it off the main thread so it leaves no zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void ManagementTool::CopyDirectory(const std::string& sourceDirPath,
                                   const std::string& SaveDirPath) {
    std::error_code error;
    fs::create_directories(SaveDirPath, error);
    // Subfolders wait here until the loop ends, so a failure at this level returns before any of
    // them is copied.
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(sourceDirPath, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& source = it->path();
        // Looks at the link itself, not its target, so the recursion does not descend through
        // links to folders.
        const fs::file_status status = it->symlink_status(error);
        if (error) break;
        if (fs::is_directory(status)) {
            folders.push_back(source);
            continue;
        }
        if (source.extension() == ".meta") continue;
        const fs::path destination = fs::path(SaveDirPath) / source.filename();
        if (fs::exists(destination, error) || error) continue;
        fs::copy_file(source, destination, error);
        if (error) break;
    }
    if (error) {
        engine::Debug::LogError("CopyDirectory " + sourceDirPath + ": " + error.message());
        return;
    }
    for (const fs::path& folder : folders) {
        CopyDirectory(folder.string(), (fs::path(SaveDirPath) / folder.filename()).string());
    }
}

void ManagementTool::DeleteDirectory(const std::string& path) {
    // Keeps a path that names a plain file from being deleted, which remove_all would do.
    if (!IsFolder(path)) return;
    std::error_code error;
    fs::remove_all(path, error);
    if (error) engine::Debug::LogError("DeleteDirectory " + path + ": " + error.message());
}

std::vector<std::string> ManagementTool::GetFolderAllFilePath(const std::string& path,
                                                              const std::string& extension) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        // Only the last suffix counts, and case matters: ".gz" matches "a.tar.gz" but not "a.GZ".
        if (it->is_regular_file(error) && it->path().extension() == extension) {
            files.push_back(it->path().string());
        }
    }
    // When the listing stops midway, the files found so far are still returned.
    if (error) engine::Debug::LogError("GetFolderAllFilePath " + path + ": " + error.message());
    return files;
}
