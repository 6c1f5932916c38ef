/*
 * Sends and receives UDP datagrams through one socket descriptor, preferring an IPv6 socket that
 * also carries IPv4 and falling back to plain IPv4. Open records which kind it got, and SendTo
 * uses that to choose which addresses to look up and whether IPv4 targets need rewriting. Sending
 * or receiving on a closed socket opens it first on a port the system picks. Sender addresses are
 * turned back into plain IPv4 text where they were mapped, so callers need not know the socket's
 * kind.
 */
#include "engine/io/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace gh::net {

namespace {
[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Returns a bound descriptor, or -1 with errno telling why, which Open reads to decide between
// falling back and throwing.
int BoundSocket(int family, std::uint16_t port) {
    int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        // Must come before bind; with the option on, the socket would carry no IPv4 traffic.
        int off = 0;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
        in6->sin6_family = AF_INET6;
        in6->sin6_addr = in6addr_any;
        in6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&address);
        in4->sin_family = AF_INET;
        in4->sin_addr.s_addr = htonl(INADDR_ANY);
        in4->sin_port = htons(port);
        length = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        // close may overwrite errno, so the reason bind failed is kept across it.
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// An IPv4 address as the dual-stack socket needs it: ::ffff:a.b.c.d.
sockaddr_in6 Mapped(const sockaddr_in& in4) {
    sockaddr_in6 in6{};
    in6.sin6_family = AF_INET6;
    // Copied without htons because it is already in network byte order.
    in6.sin6_port = in4.sin_port;
    in6.sin6_addr.s6_addr[10] = 0xff;
    in6.sin6_addr.s6_addr[11] = 0xff;
    std::memcpy(&in6.sin6_addr.s6_addr[12], &in4.sin_addr, 4);
    return in6;
}

std::string NumericHost(const sockaddr_storage& address, socklen_t length) {
    char host[NI_MAXHOST] = "";
    ::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, nullptr, 0,
                  NI_NUMERICHOST);
    std::string text = host;
    // The prefix is 7 characters, so "::ffff:a.b.c.d" becomes "a.b.c.d"; other IPv6 texts stay
    // whole.
    if (text.starts_with("::ffff:") && text.find('.') != std::string::npos) text.erase(0, 7);
    return text;
}

std::uint16_t PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}
}  // namespace

namespace {
#ifdef __EMSCRIPTEN__
bool available = false;  // a page reaches the network through the browser's requests only
#else
bool available = true;
#endif
}  // namespace

bool UdpSocket::Available() { return available; }
// Only changes what Available reports; Open, SendTo and Receive do not consult it.
void UdpSocket::SetAvailable(bool on) { available = on; }

UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(other.fd_), dualStack_(other.dualStack_) {
    // Leaves one owner, so the moved-from object's destructor does not close the descriptor again.
    other.fd_ = -1;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        dualStack_ = other.dualStack_;
        other.fd_ = -1;
    }
    return *this;
}

void UdpSocket::Open(std::uint16_t localPort) {
    Close();
    fd_ = BoundSocket(AF_INET6, localPort);
    dualStack_ = fd_ >= 0;
    // A taken port does not fall back: IPv4 alone might still bind when only the IPv6 side is
    // held, hiding the conflict.
    if (fd_ < 0 && errno == EADDRINUSE) Fail(errno, "cannot bind UDP port " + std::to_string(localPort));
    if (fd_ < 0) fd_ = BoundSocket(AF_INET, localPort);
    if (fd_ < 0) Fail(errno, "cannot open a UDP socket on port " + std::to_string(localPort));
}

// After Open(0) this gives the port the system chose; 0 means closed or the query failed.
std::uint16_t UdpSocket::localPort() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return PortOf(address);
}

void UdpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void UdpSocket::SendTo(const std::string& host, std::uint16_t port, std::span<const std::uint8_t> bytes) {
    if (!isOpen()) Open();
    addrinfo hints{};
    // An IPv4-only socket cannot send to IPv6 addresses, so they are not asked for.
    hints.ai_family = dualStack_ ? AF_UNSPEC : AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string where = host + ":" + std::to_string(port);
    if (int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); status != 0)
        throw std::runtime_error("cannot resolve " + host + ": " + ::gai_strerror(status));
    // Reported only if no address was tried; otherwise the last failed send replaces it.
    int error = EHOSTUNREACH;
    bool sent = false;
    for (addrinfo* it = found; it && !sent; it = it->ai_next) {
        sockaddr_in6 mapped{};
        const sockaddr* target = it->ai_addr;
        socklen_t length = it->ai_addrlen;
        if (dualStack_ && it->ai_family == AF_INET) {
            mapped = Mapped(*reinterpret_cast<const sockaddr_in*>(it->ai_addr));
            target = reinterpret_cast<const sockaddr*>(&mapped);
            length = sizeof mapped;
        }
        // Compared with >= 0 because an empty datagram sends 0 bytes successfully.
        sent = ::sendto(fd_, bytes.data(), bytes.size(), 0, target, length) >= 0;
        if (!sent) error = errno;
    }
    ::freeaddrinfo(found);
    if (!sent) Fail(error, "cannot send to " + where);
}

std::optional<Datagram> UdpSocket::Receive(std::chrono::milliseconds timeout, size_t maxSize) {
    if (!isOpen()) Open();
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Rounded up: 0.4 ms left waits 1 ms, where rounding down would give 0 and spin until the
        // deadline.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // poll takes a negative timeout as waiting without end.
        if (left.count() < 0) left = std::chrono::milliseconds(0);
        pollfd ready{fd_, POLLIN, 0};
        int count = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (count > 0) break;
        if (count < 0 && errno != EINTR) Fail(errno, "cannot wait for a UDP datagram");
        if (count == 0 && std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    }
    Datagram datagram;
    // A datagram longer than maxSize is cut to it and the rest is lost.
    datagram.bytes.resize(maxSize);
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    ssize_t n;
    do {
        n = ::recvfrom(fd_, datagram.bytes.data(), maxSize, 0, reinterpret_cast<sockaddr*>(&from), &length);
    } while (n < 0 && errno == EINTR);
    if (n < 0) Fail(errno, "cannot receive a UDP datagram");
    // An empty datagram gives n = 0 and is returned with no bytes, distinct from the time-out's
    // nullopt.
    datagram.bytes.resize(static_cast<size_t>(n));
    datagram.fromHost = NumericHost(from, length);
    datagram.fromPort = PortOf(from);
    return datagram;
}

}  // namespace gh::net
