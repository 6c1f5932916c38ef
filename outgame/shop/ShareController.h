#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/task/Task.h"

// Shares a text with a picture of the screen as it is now through the system share sheet.
class ShareController : public gh::Component {
  public:
    static constexpr const char* IMAGE_FILE = "image.png";

    // Deletes the last picture, captures a new one and opens the share sheet once it is written,
    // then calls `shared` (when given). The wait ends with this object's scene when the picture
    // never comes.
    void Share(const std::string& tweetText, std::function<void()> shared = {});

    static void Fields(gh::FieldSet<ShareController>&) {}

  private:
    static gh::Task<void> ShareRoutine(std::string tweetText, std::filesystem::path image,
                                       std::function<void()> shared);
};
