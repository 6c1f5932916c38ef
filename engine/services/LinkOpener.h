#pragma once
#include <filesystem>
#include <optional>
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

    // Opens a page shipped with the game: `page` is a path inside `folder`, a folder of the
    // content ("hints/en"). On the desktop it opens as the file:// address of the file; in a
    // browser as the address `folder/page` beside the game's page, where the page's build serves
    // the folder. A page that is not a plain relative path (no "..", no absolute path, no
    // scheme, no encoded characters), that is missing, or that resolves outside the folder
    // through a link is refused with a log line and not opened.
    static bool OpenContentPage(const std::string& folder, const std::string& page);
    // The file of `page` inside the folder `root`, as OpenContentPage finds it; nothing, with
    // the reason in `why`, where it would refuse it.
    static std::optional<std::filesystem::path> ContentPageFile(const std::filesystem::path& root,
                                                                const std::string& page, std::string* why);
    // Why `page` is no plain relative path of a page (empty when it is one).
    static std::string ContentPageFault(const std::string& page);

    static void SetLaunchEnabled(bool enabled);
    // The program started with the address (default "xdg-open"), looked up on PATH.
    static void SetLauncher(const std::string& program);
};

}  // namespace gh
