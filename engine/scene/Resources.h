#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Template.h"

namespace gh {

// Raised when a built-in resource exists but is not of the kind asked for.
class ResourceTypeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The built-in resource folder (content/resources/).
class Resources {
  public:
    // An object template at resources/PATH.json. Returns nullptr when nothing is at PATH; throws
    // ResourceTypeError when something other than an object template is there.
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);
    static bool Exists(const std::string& path);
};

}  // namespace gh
