#pragma once
#include <filesystem>
#include <string>

namespace gh {

// The system share sheet. A desktop has none, so sharing writes what would be shared to the log,
// where players and tests can see it.
class ShareSheet {
  public:
    // `image` may be empty; an image that does not exist is shared without it (and logged).
    static void Share(const std::string& text, const std::filesystem::path& image = {},
                      const std::string& subject = {});
};

}  // namespace gh
