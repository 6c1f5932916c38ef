#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Where the trusted date comes from, read from settings/time.json in the content folder:
//   {"ntpHost": "ntp.nict.jp", "ntpPort": 123, "replyWaitSeconds": 3,
//    "timeServiceScheme": "https", "timeServiceHost": "ntp-a1.nict.go.jp"}
// Missing keys keep the defaults below; the player's --ntp HOST:PORT overrides host and port.
class TrustedTimeSettings {
  public:
    static constexpr const char* SETTINGS_PATH = "settings/time.json";

    std::string ntpHost = "ntp.nict.jp";
    std::uint16_t ntpPort = 123;
    double replyWaitSeconds = 3;
    std::string timeServiceScheme = "https";
    std::string timeServiceHost = "ntp-a1.nict.go.jp";

    // Read from the content folder on first use; a malformed file throws a ContentError.
    static const TrustedTimeSettings& Get();
    static void Set(TrustedTimeSettings settings);
    // HOST:PORT (or [IPv6]:PORT); false when the text is not of that form.
    static bool ParseServer(const std::string& text, std::string& host, std::uint16_t& port);
    // Kept apart from the file so that it holds whenever the settings are read.
    static void SetServerOverride(std::optional<std::pair<std::string, std::uint16_t>> server);
    // The JSON time service's scheme and host, kept apart from the file the same way.
    static void SetTimeServiceOverride(std::optional<std::pair<std::string, std::string>> service);
};
