#pragma once

#include <string>
#include <vector>

// Small tools for any part of the game: the touch-over-interface test, the tablet test and
// folder utilities.
class ManagementTool {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    enum class FilePath {
        customPath = 0,
        dataPath = 1,
        persistentDataPath = 2,
        streamingAssetsPath = 3,
    };

    // A screen diagonal of at least this many inches is a tablet.
    static constexpr double kPadInches = 7.0;

    // The program that shows a folder to the user; it gets the folder as its only argument.
    static constexpr const char* kFolderOpener = "xdg-open";
    static inline std::string folderOpener = kFolderOpener;

    ManagementTool() = delete;

    // Whether the first touch is over an interface element; false with no touch.
    static bool IsPointerOverGameObject();
    // False when the screen reports no density.
    static bool IsPad();
    // Shows the folder in the system's file viewer when it exists. The folder is passed as a
    // plain argument, never through a shell.
    static void OpenDirectory(FilePath filePath, const std::string& path);
    // Copies the files and subfolders of the source into SaveDirPath, keeping files already
    // there and leaving out ".meta" files.
    static void CopyDirectory(const std::string& sourceDirPath, const std::string& SaveDirPath);
    static void DeleteDirectory(const std::string& path);
    // The files directly in `path` whose extension is exactly `extension` (with its dot).
    static std::vector<std::string> GetFolderAllFilePath(const std::string& path,
                                                         const std::string& extension);
};
