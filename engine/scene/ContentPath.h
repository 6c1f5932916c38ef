#pragma once
#include <filesystem>
#include <string>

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
};

}  // namespace gh
