// ntp-serve [--port N] [--time ISO-8601 | --offset-days D] [--silent | --short]: a small NTP
// responder on the loopback address, so that daily rewards and ticket recovery can be tried
// against a chosen date without the internet.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

// Seconds from the start of 1900, where NTP counts from, to the start of 1970: 70 years with 17
// leap days are 25567 days, times 86400.
constexpr double kNtpToUnixSeconds = 2208988800.0;
// Above 1023, so an ordinary user can bind it, unlike NTP's own port 123.
constexpr std::uint16_t kDefaultPort = 12300;

// Full sends the whole 48-byte packet, Short its first 20 bytes, and Silent reads the request but
// sends nothing.
enum class Answer { Full, Short, Silent };

// ParseArgs refuses a time together with an offset, so at most one of the two has been set by the
// caller.
struct ServeArgs {
    std::uint16_t port = kDefaultPort;
    std::optional<double> time;  // seconds since 1970 (UTC) at start; else the clock
    double offsetDays = 0;
    Answer answer = Answer::Full;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars skips no blanks and takes no leading plus sign. Comparing end with the end of the
    // text refuses trailing characters such as "80x"; empty text and a value too large for T come
    // back as errors.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// YYYY-MM-DDTHH:MM[:SS[.fff]] with Z, ±HH:MM or no zone (the local zone).
double ParseIsoTime(const std::string& text) {
    gh::LocalDateTime t;
    int used = 0;
    // %n is not counted in sscanf's result, so 5 means that each field was read. The 16 is the
    // length of "2026-12-25T09:00"; "2026-1-5T9:00" also gives five fields but stops at 13 and is
    // refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &used) < 5 ||
        used != 16)
        throw UsageError("--time is an ISO-8601 date and time such as 2026-12-25T09:00:00+09:00, not \"" +
                         text + "\"");
    std::string rest = text.substr(used);
    double fraction = 0;
    // Seconds may be left out. What is cut from the front of rest here leaves just the zone for
    // the code below, so a stray ":5" ends up refused as an unreadable zone.
    if (rest.size() >= 3 && rest[0] == ':') {
        if (!ParseNumber(std::string_view(rest).substr(1, 2), t.second))
            throw UsageError("--time has unreadable seconds: \"" + text + "\"");
        rest.erase(0, 3);
        if (!rest.empty() && rest[0] == '.') {
            // Counting starts at 1 to include the dot. For ".25Z" digits ends at 3, stod reads
            // "0.25", and "Z" stays in rest.
            size_t digits = 1;
            while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
            fraction = std::stod("0" + rest.substr(0, digits));
            rest.erase(0, digits);
        }
    }
    // Second 60 is let through for leap seconds; in the zoned arithmetic below, 23:59:60Z comes
    // out as 00:00:00Z of the next day.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 60)
        throw UsageError("--time is out of range: \"" + text + "\"");
    // Without a zone the device's own zone rules decide. The fraction is added separately because
    // t holds whole seconds.
    if (rest.empty()) return gh::DeviceClock::FromLocal(t) + fraction;
    // The zone: the fields are that zone's wall clock.
    int offset = 0;
    if (rest != "Z") {
        int hours = 0, minutes = 0;
        if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':' ||
            !ParseNumber(std::string_view(rest).substr(1, 2), hours) ||
            !ParseNumber(std::string_view(rest).substr(4, 2), minutes))
            throw UsageError("--time has an unreadable zone \"" + rest + "\" (Z or ±HH:MM)");
        // Seconds east of UTC, with the sign applied to hours and minutes alike: -03:30 gives
        // -12600. It is subtracted at the end, since a zone ahead of UTC reaches the same wall
        // time earlier.
        offset = (hours * 60 + minutes) * 60 * (rest[0] == '-' ? -1 : 1);
    }
    // Days from the civil date (proleptic Gregorian), so no local zone takes part.
    int y = t.year - (t.month <= 2);
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before. An era is 400 such years; y - 399 makes the division
    // round down for negative years.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    // Day of the year from 1 March, with March as month 0. For 25 December: (153 * 9 + 2) / 5 =
    // 275, plus 24 gives 299.
    int doy = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970.
    // For 2026-12-25: era 5, doe 9795, so 730485 + 9795 - 719468 = 20812.
    long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    return static_cast<double>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second - offset) + fraction;
}

ServeArgs ParseArgs(const std::vector<std::string>& args) {
    ServeArgs out;
    bool offsetGiven = false, answerGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i past the value, so the loop does not read it as an option; this is also why
        // "--offset-days -3" works. arg still refers to the option itself, which the message
        // names.
        auto value = [&]() -> const std::string& {
            if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--port") {
            const std::string& v = value();
            // Wider than the port field, so that 70000 is seen and refused before the cast could
            // wrap it.
            unsigned port = 0;
            if (!ParseNumber(std::string_view(v), port) || port > 65535)
                throw UsageError("--port is a number from 0 to 65535 (0: any free port), not \"" + v + "\"");
            out.port = static_cast<std::uint16_t>(port);
        } else if (arg == "--time") {
            out.time = ParseIsoTime(value());
        } else if (arg == "--offset-days") {
            const std::string& v = value();
            try {
                size_t used = 0;
                out.offsetDays = std::stod(v, &used);
                // stod stops quietly at "3" in "3days" and accepts "inf" and "nan"; both cases are
                // thrown into the catch below to share its message.
                if (used != v.size() || !std::isfinite(out.offsetDays)) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                throw UsageError("--offset-days is a number of days, not \"" + v + "\"");
            }
            offsetGiven = true;
        } else if (arg == "--silent" || arg == "--short") {
            if (answerGiven) throw UsageError("--silent and --short exclude each other");
            out.answer = arg == "--silent" ? Answer::Silent : Answer::Short;
            answerGiven = true;
        } else {
            throw UsageError("unknown argument \"" + arg + "\"");
        }
    }
    // Checked after the loop, so the order of the options does not matter. The flag, not the
    // value, is tested: "--offset-days 0" beside --time is refused too.
    if (out.time && offsetGiven) throw UsageError("--time and --offset-days exclude each other");
    return out;
}

// Writes eight bytes from at: 32 bits of seconds since 1900, then 32 bits of fraction in units of
// 1/2^32, both high byte first. The packet must already reach at + 8.
void PutTimeStamp(std::vector<std::uint8_t>& packet, size_t at, double unixSeconds) {
    double ntp = unixSeconds + kNtpToUnixSeconds;
    auto seconds = static_cast<std::uint32_t>(std::floor(ntp));
    // Half a second becomes 2147483648. The cap is the largest value 32 bits hold, which keeps the
    // cast in range.
    auto fraction =
        static_cast<std::uint32_t>(std::min((ntp - std::floor(ntp)) * 4294967296.0, 4294967295.0));
    for (int i = 0; i < 4; ++i) {
        packet[at + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        packet[at + 4 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
}

std::vector<std::uint8_t> Reply(const std::uint8_t* request, size_t length, double now) {
    std::vector<std::uint8_t> packet(48, 0);
    packet[0] = 0x1C;  // no leap warning, version 3, server
    packet[1] = 1;     // stratum 1: a reference clock
    // The reference identifier is four plain characters, so no terminating zero is copied.
    std::memcpy(&packet[12], "LOCL", 4);
    // The client's transmit time comes back as the origin, as servers answer.
    if (length >= 48) std::memcpy(&packet[24], request + 40, 8);
    // Reference, receive and transmit times are the same instant, so a client reckons no
    // processing time on the server.
    PutTimeStamp(packet, 16, now);
    PutTimeStamp(packet, 32, now);
    PutTimeStamp(packet, 40, now);
    return packet;
}

std::string Iso(double unixSeconds) {
    gh::LocalDateTime t = gh::DeviceClock::ToLocal(unixSeconds);
    // Minutes, taken for the shown instant so that daylight saving matches the date. The sign is
    // printed apart from the digits, since -30 / 60 is 0 and would lose its minus.
    int offset = gh::DeviceClock::UtcOffsetSeconds(unixSeconds) / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    return text;
}

// Binds, prints the address, then answers one datagram at a time. The loop has no normal end: it
// is left by a ToolError or when the process is stopped.
int RunNtpServe(const std::vector<std::string>& argList) {
    const ServeArgs args = ParseArgs(argList);
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw ToolError(std::string("cannot open a UDP socket: ") + std::strerror(errno));
    // Loopback only: the responder is for trying dates on this machine, not for a network.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(args.port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Kept before close, which may overwrite errno.
        int error = errno;
        ::close(fd);
        throw ToolError("cannot listen on 127.0.0.1:" + std::to_string(args.port) + ": " +
                        std::strerror(error));
    }
    // Reads back the bound address, since with port 0 the system picks the port and the line
    // printed below must show it.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

    const double started = gh::DeviceClock::NowUtcSeconds();
    const double base = args.time ? *args.time : started + args.offsetDays * 86400.0;
    const char* mode = args.answer == Answer::Silent  ? " (silent)"
                       : args.answer == Answer::Short ? " (short)"
                                                      : "";
    std::printf("ntp-serve: listening on 127.0.0.1:%u, serving %s%s\n", ntohs(address.sin_port),
                Iso(base).c_str(), mode);
    // Output to a pipe is buffered in blocks; without the flush a script waiting for the port
    // would not see this line.
    std::fflush(stdout);

    std::uint8_t request[512];
    for (;;) {
        sockaddr_in from{};
        // Set afresh each round because recvfrom overwrites it with the sender's address length.
        socklen_t fromLength = sizeof from;
        ssize_t n =
            ::recvfrom(fd, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            throw ToolError(std::string("cannot receive: ") + std::strerror(error));
        }
        // The served time runs on from the chosen start, as a real server's clock would.
        const double now = base + (gh::DeviceClock::NowUtcSeconds() - started);
        if (args.answer == Answer::Silent) continue;
        std::vector<std::uint8_t> reply = Reply(request, static_cast<size_t>(n), now);
        // The cut falls inside the reference time at bytes 16 to 23, so the origin, receive and
        // transmit times are missing altogether.
        if (args.answer == Answer::Short) reply.resize(20);
        ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        std::printf("ntp-serve: answered port %u with %s%s\n", ntohs(from.sin_port), Iso(now).c_str(),
                    args.answer == Answer::Short ? " (20 bytes)" : "");
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace tool

// The text repeats kDefaultPort and the 20 bytes of the short reply by hand; change them together.
GH_TOOL_COMMAND({"ntp-serve", "answers NTP requests on the loopback address with a chosen date",
                 "usage: ntp-serve [--port N] [--time ISO-8601 | --offset-days D] [--silent | --short]\n"
                 "\n"
                 "Answers every NTP request sent to 127.0.0.1:N (default 12300; 0 picks a free port,\n"
                 "printed on the first line) with the chosen time, running on from when it started:\n"
                 "  --time T          start at T, e.g. 2026-12-25T09:00:00+09:00 (no zone: local time)\n"
                 "  --offset-days D   start at the device clock plus D days (may be negative)\n"
                 "  --silent          receive requests and never answer (a lost reply)\n"
                 "  --short           answer with 20 bytes (a damaged reply)\n"
                 "Runs until stopped. Point the player at it with --ntp 127.0.0.1:N.\n",
                 tool::RunNtpServe});
