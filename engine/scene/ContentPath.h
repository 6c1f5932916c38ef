#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace gh {

// The shipped content folder and the paths that content files use inside it.
class ContentPath {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();
    // A content path ("images/items/key.png") as a file path. Refuses absolute paths and any
    // ".." part with a ContentError naming the path, so no file can reach outside the folder.
    static std::filesystem::path Resolve(const std::string& relative);
    static bool Exists(const std::string& relative);
    static std::string ReadText(const std::string& relative);

    // Content files still on their way (a browser page fetching the rest of its content while
    // the title shows). Until Arrived() each counts as there, a picture with its size known
    // ahead, and it draws and sounds as nothing; a load of one of `scenes` waits in the queue,
    // and `wanted` is called each frame one waits (to hurry the files and show the wait).
    struct ArrivingFile {
        uint32_t width = 0, height = 0;  // a picture's; 0 for other files
    };
    struct Arriving {
        std::unordered_map<std::string, ArrivingFile> files;  // by content path
        std::unordered_set<std::string> scenes;
        std::function<void()> wanted;
    };
    static void Expect(Arriving arriving);
    static void Arrived();
    // The file as announced while it is on its way; nullptr once it is there (or never was).
    static const ArrivingFile* FindArriving(const std::string& relative);
    // True while the scene must wait for files on their way (`wanted` is called).
    static bool SceneWaits(const std::string& scene);
};

}  // namespace gh
