#pragma once
#include <string>

namespace gh {

// Opens web addresses in the user's browser. Only http and https are opened; anything else
// (file:, javascript:, custom schemes) is refused, since a link may come from downloaded data.
// The browser is started through `xdg-open` with the address as a single argument, never
// through a shell. Until launching is enabled (the player enables it in a window) links are only
// logged, so tests and headless runs never start programs.
class LinkOpener {
  public:
    // True when the address was accepted (opened, or logged while launching is off).
    static bool Open(const std::string& url);
    static bool IsAllowed(const std::string& url);

    static void SetLaunchEnabled(bool enabled);
    // The program started with the address (default "xdg-open"), looked up on PATH.
    static void SetLauncher(const std::string& program);
};

}  // namespace gh
