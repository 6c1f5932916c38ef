/*
 * Checks UdpSocket by exchanging datagrams with an echo server on the loopback interface, by
 * waiting past a time limit and by naming an unknown host. The server binds its socket before its
 * thread starts, so a test can read the port and send at once; the system holds the datagram until
 * the thread reads it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/io/UdpSocket.h"

using namespace std::chrono_literals;

namespace {

// Sends every datagram back to where it came from, reversed (so an echo is told from a loop-back).
class UdpEcho {
  public:
    UdpEcho() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // The zeroed port lets the system pick a free one, which getsockname then writes back into
        // address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~UdpEcho() {
        // The thread has to end before the descriptor it uses is closed. Serve looks at stop_ at
        // least about every 20 ms while idle, so the join is short.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::uint16_t port() const { return port_; }

  private:
    void Serve() {
        while (!stop_) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            char data[2048];
            sockaddr_storage from{};
            socklen_t length = sizeof from;
            ssize_t n = ::recvfrom(fd_, data, sizeof data, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n <= 0) continue;
            std::reverse(data, data + n);
            ::sendto(fd_, data, static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(UdpSocket, ExchangesDatagramsWithAHostByNameOrAddress) {
    UdpEcho echo;
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        gh::net::UdpSocket socket;
        std::vector<std::uint8_t> request(48, 0);
        // Different end bytes make the reversed reply differ from the request: 0x0B first and 0x7F
        // last come back the other way round.
        request[0] = 0x0B;
        request[47] = 0x7F;
        socket.SendTo(host, echo.port(), request);
        auto reply = socket.Receive(5s);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->bytes, std::vector<std::uint8_t>(request.rbegin(), request.rend()));
        // The server is bound to IPv4 only, so "localhost" has to end up here even where the name
        // also stands for ::1.
        EXPECT_EQ(reply->fromHost, "127.0.0.1");
        EXPECT_EQ(reply->fromPort, echo.port());
    }
}

TEST(UdpSocket, ReceiveGivesNothingAfterItsTimeOut) {
    gh::net::UdpSocket socket;
    socket.Open();
    EXPECT_NE(socket.localPort(), 0);
    // A steady clock, so a change of the system time cannot upset the measured wait.
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(socket.Receive(60ms).has_value());
    EXPECT_GE(std::chrono::steady_clock::now() - started, 60ms);
}

TEST(UdpSocket, UnknownHostIsAnErrorNamingTheHost) {
    gh::net::UdpSocket socket;
    std::vector<std::uint8_t> request(1, 0);
    try {
        socket.SendTo("no such host", 123, request);
        ADD_FAILURE() << "sent to a host that does not exist";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no such host"), std::string::npos) << e.what();
    }
}

}  // namespace
