/*
 * Keeps one shared set of time source settings: built-in defaults, overlaid by an optional JSON
 * file, overlaid by overrides. Get loads on first use and applies the overrides at each call, so
 * one set after loading still takes effect at the next Get. ParseServer stands apart and touches
 * no shared state.
 */
#include "data/time/TrustedTimeSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/ContentPath.h"

namespace {

std::optional<TrustedTimeSettings> loaded;
std::optional<std::pair<std::string, std::uint16_t>> serverOverride;
std::optional<std::pair<std::string, std::string>> serviceOverride;
GH_STATIC_RESET([] {
    loaded.reset();
    serverOverride.reset();
    serviceOverride.reset();
});

// The key's absence is tested before `ok`, so a missing key keeps the default although its check
// came out false. A key that is present with an unfit value throws.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& out, bool ok, const char* expected) {
    if (!j.contains(key)) return;
    if (!ok)
        throw gh::ContentError(std::string(TrustedTimeSettings::SETTINGS_PATH) + ": " + key + ": expected " +
                               expected);
    out = j[key].get<T>();
}

TrustedTimeSettings Load() {
    TrustedTimeSettings s;
    // No file means plain defaults, whereas a file that cannot be parsed throws.
    if (!gh::ContentPath::Exists(TrustedTimeSettings::SETTINGS_PATH)) return s;
    const std::string where = TrustedTimeSettings::SETTINGS_PATH;
    nlohmann::json j;
    try {
        j = gh::ParseJson<nlohmann::json>(gh::ContentPath::ReadText(where), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        throw gh::ContentError(where + ": not valid JSON: " + e.what());
    }
    if (!j.is_object()) throw gh::ContentError(where + ": expected an object");
    auto text = [&](const char* key) { return j.contains(key) && j[key].is_string(); };
    Take(j, "ntpHost", s.ntpHost, text("ntpHost"), "a text");
    // The port is read as an int and narrowed to 16 bits only after the range check has passed.
    int port = s.ntpPort;
    bool portOk = j.contains("ntpPort") && j["ntpPort"].is_number_integer() && j["ntpPort"].get<int>() > 0 &&
                  j["ntpPort"].get<int>() < 65536;
    Take(j, "ntpPort", port, portOk, "a port number from 1 to 65535");
    s.ntpPort = static_cast<std::uint16_t>(port);
    bool waitOk = j.contains("replyWaitSeconds") && j["replyWaitSeconds"].is_number() &&
                  j["replyWaitSeconds"].get<double>() > 0;
    Take(j, "replyWaitSeconds", s.replyWaitSeconds, waitOk, "a number of seconds above 0");
    Take(j, "timeServiceScheme", s.timeServiceScheme, text("timeServiceScheme"), "a text");
    Take(j, "timeServiceHost", s.timeServiceHost, text("timeServiceHost"), "a text");
    return s;
}

}  // namespace

const TrustedTimeSettings& TrustedTimeSettings::Get() {
    // If Load throws, `loaded` stays empty and the next call tries again.
    if (!loaded) loaded = Load();
    if (serverOverride) {
        loaded->ntpHost = serverOverride->first;
        loaded->ntpPort = serverOverride->second;
    }
    if (serviceOverride) {
        loaded->timeServiceScheme = serviceOverride->first;
        loaded->timeServiceHost = serviceOverride->second;
    }
    // The reference is to the shared object, which the static reset destroys, so it must not be
    // kept beyond that.
    return *loaded;
}

// Called before the first Get, this keeps the settings file from being read at all.
void TrustedTimeSettings::Set(TrustedTimeSettings settings) { loaded = std::move(settings); }

void TrustedTimeSettings::SetServerOverride(std::optional<std::pair<std::string, std::uint16_t>> server) {
    serverOverride = std::move(server);
}

void TrustedTimeSettings::SetTimeServiceOverride(std::optional<std::pair<std::string, std::string>> service) {
    serviceOverride = std::move(service);
}

// Splits "host:port" and writes `host` and `port` only on success. "[::1]:123" is cut at its last
// colon, loses its brackets and gives "::1" and 123.
bool TrustedTimeSettings::ParseServer(const std::string& text, std::string& host, std::uint16_t& port) {
    size_t colon = text.rfind(':');
    // Refusing a colon at 0 also ensures that `name` has a first character to look at.
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    std::string name = text.substr(0, colon);
    if (name.front() == '[') {
        // Fewer than three characters would be "[]" or less, with no address inside.
        if (name.size() < 3 || name.back() != ']') return false;
        name = name.substr(1, name.size() - 2);
    } else if (name.find(':') != std::string::npos) {
        return false;  // a bare IPv6 address is ambiguous: it must be written in brackets
    }
    unsigned value = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The number must use up the rest of the text, so "123x" fails, as do 0 and 65536.
    if (error != std::errc() || end != last || value == 0 || value > 65535) return false;
    host = std::move(name);
    port = static_cast<std::uint16_t>(value);
    return true;
}
