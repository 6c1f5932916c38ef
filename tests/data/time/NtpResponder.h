#pragma once
// A UDP responder on 127.0.0.1 standing in for the NTP server: it answers each datagram with a
// fixed reply (or stays silent) from its own thread, and stops when destroyed.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "engine/io/UdpSocket.h"

namespace timetest {

class NtpResponder {
  public:
    // nullopt: receive and never answer.
    explicit NtpResponder(std::optional<std::vector<std::uint8_t>> reply) : reply_(std::move(reply)) {
        socket_.Open(0);
        port_ = socket_.localPort();
        thread_ = std::thread([this] {
            while (!stop_) {
                auto request = socket_.Receive(std::chrono::milliseconds(20));
                if (!request) continue;
                ++requests_;
                if (reply_) socket_.SendTo(request->fromHost, request->fromPort, *reply_);
            }
        });
    }
    ~NtpResponder() {
        stop_ = true;
        thread_.join();
    }

    std::uint16_t port() const { return port_; }
    int requests() const { return requests_; }

    // A 48-byte reply whose transmit time (bytes 40..47) is the given seconds and fraction.
    static std::vector<std::uint8_t> Reply(std::uint32_t seconds, std::uint32_t fraction) {
        std::vector<std::uint8_t> bytes(48, 0);
        bytes[0] = 0x1C;
        for (int i = 0; i < 4; ++i) {
            bytes[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
            bytes[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
        }
        return bytes;
    }

  private:
    gh::net::UdpSocket socket_;
    std::uint16_t port_ = 0;
    std::optional<std::vector<std::uint8_t>> reply_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace timetest
