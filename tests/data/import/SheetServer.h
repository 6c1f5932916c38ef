/*
 * Serves from a thread of its own, so a test can make blocking requests to baseAddress() from its
 * own thread. The constructor opens the port and starts Serve, which passes each accepted
 * connection to Answer. The two threads share the list of requests, guarded by mutex_, and the
 * atomic stop flag. The reply table is given at construction and has no way to be changed later,
 * so it must be complete by then.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 standing in for the spreadsheet service: it answers each
// GET from a table of paths (target with query) and records what was asked. One connection at a
// time, closed after each answer; it stops when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sheettest {

// A default Reply is a success with an empty body.
struct Reply {
    int status = 200;
    std::string body;
};

class SheetServer {
  public:
    explicit SheetServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers can run side by side; getsockname
        // below reads back which one it was.
        addr.sin_port = 0;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is already listening. A client that connects before Serve
        // reaches accept waits in the socket's queue.
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread is joined before the socket is closed, so Serve never polls a closed descriptor.
    // An idle server stops within about 20 ms; one waiting for a silent client can take 2 seconds.
    ~SheetServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }

    std::string baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy, so the caller can read it while the server goes on recording.
    std::vector<std::string> requested() {
        std::lock_guard lock(mutex_);
        return requested_;
    }

    // An address on which nothing listens, so a connection to it is refused.
    static std::string RefusingBaseAddress() {
        // Bound only to learn a port number and closed without ever listening.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // The short timeout brings the loop back to stop_ when no client comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buf[4096];
        // The header may arrive in several pieces, so reading goes on until the blank line that
        // ends it, or until 64 KiB are in. A request body is not awaited.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{client, POLLIN, 0};
            // A client silent for 2 seconds is dropped without an answer and is not recorded.
            if (::poll(&p, 1, 2000) <= 0) return;
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
        // The target lies between the first two spaces: for "GET /a?x=1 HTTP/1.1" start is 4, the
        // next space is at 10, and the six characters "/a?x=1" are taken.
        size_t start = request.find(' ') + 1;
        std::string target = request.substr(start, request.find(' ', start) - start);
        Reply reply{404, "no such sheet"};
        {
            // Recorded before the answer is sent, so a client that has its reply will find the
            // request in requested().
            std::lock_guard lock(mutex_);
            requested_.push_back(target);
            if (auto it = replies_.find(target); it != replies_.end()) reply = it->second;
        }
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                           (reply.status == 200   ? " OK"
                            : reply.status == 404 ? " Not Found"
                                                  : " Error") +
                           "\r\nContent-Type: text/csv; charset=utf-8\r\nContent-Length: " +
                           std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        std::string out = head + reply.body;
        // send may take only part of the data, so the rest is sent in further rounds. MSG_NOSIGNAL
        // makes a closed connection an error return instead of a signal that would end the test
        // process.
        for (size_t sent = 0; sent < out.size();) {
            ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    std::map<std::string, Reply> replies_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> requested_;
    // Declared last, so the members the thread uses are constructed before it.
    std::thread thread_;
};

}  // namespace sheettest
