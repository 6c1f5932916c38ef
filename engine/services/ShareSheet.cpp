/*
 * Composes one log line from the text, the subject if there is one, and the image path if it names
 * a regular file; nothing leaves the program.
 */
#include "engine/services/ShareSheet.h"

#include "engine/core/Log.h"

namespace gh {

void ShareSheet::Share(const std::string& text, const std::filesystem::path& image,
                       const std::string& subject) {
    std::string line = "share: text \"" + text + "\"";
    if (!subject.empty()) line += " subject \"" + subject + "\"";
    if (!image.empty()) {
        std::error_code ec;
        // With the error code overload a failed lookup gives false instead of throwing, so an
        // unreadable path or a directory is treated like a missing image.
        if (std::filesystem::is_regular_file(image, ec)) {
            line += " image " + image.string();
        } else {
            Log::Warning("share: image " + image.string() + " does not exist; sharing the text alone");
        }
    }
    Log::Info(line);
}

}  // namespace gh
