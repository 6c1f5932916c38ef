#pragma once
#include <filesystem>

namespace gh::test {

// Runs the built player headless over a play script with the given data folder; returns its
// exit status (0 when the script passed).
int RunPlayerScript(const std::filesystem::path& script, const std::filesystem::path& dataDir);

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    explicit TempFolder(const char* prefix);
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace gh::test
