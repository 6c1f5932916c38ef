#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gh::net {

struct Datagram {
    std::vector<std::uint8_t> bytes;
    std::string fromHost;  // numeric address of the sender
    std::uint16_t fromPort = 0;
};

// A POSIX datagram socket. Failures of the system calls and of name resolution throw
// std::system_error / std::runtime_error with the reason; a receive time-out is not a failure.
class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket() { Close(); }
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Whether the platform sends datagrams at all: a browser page does not, and its callers take
    // another way. Tests may say it has none.
    static bool Available();
    static void SetAvailable(bool available);

    // Binds to any local address; port 0 lets the system choose. IPv6 with IPv4 mapped where
    // the system has it, IPv4 otherwise.
    void Open(std::uint16_t localPort = 0);
    bool isOpen() const { return fd_ >= 0; }
    std::uint16_t localPort() const;
    void Close();

    // Resolves `host` and sends to the first of its addresses that the system can route to.
    // Opens the socket first if needed.
    void SendTo(const std::string& host, std::uint16_t port, std::span<const std::uint8_t> bytes);
    // The next datagram, or nothing when none arrives within `timeout`.
    std::optional<Datagram> Receive(std::chrono::milliseconds timeout, size_t maxSize = 65536);

  private:
    int fd_ = -1;
    bool dualStack_ = false;
};

}  // namespace gh::net
