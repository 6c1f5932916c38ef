#pragma once
#include <string>

namespace gh {

// The name the running program goes by: its data folder is named after it and its web requests
// carry it as their user agent. The product sets it once at start-up; the engine names nothing.
class AppName {
  public:
    // An empty name is refused (the previous one stays).
    static void Set(std::string name);
    // "app" until a name is set.
    static const std::string& Get();
};

}  // namespace gh
