/*
 * Runs the tool's ntp-serve command as a real child process and queries it over UDP on the
 * loopback address. A Responder starts the server, learns its port from the redirected output,
 * sends one request per Ask and stops the process when its scope ends. Wrong command lines go
 * through ToolFolder instead, because those runs should end by themselves with an exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "data/time/NtpServerDateGatter.h"
#include "engine/io/UdpSocket.h"
#include "tests/data/tool/ToolProcess.h"

namespace {

// glassharbor-tool ntp-serve running in the background until the test ends; its first line
// names the port it listens on.
class Responder {
  public:
    Responder(const tooltest::ToolFolder& folder, const std::string& args) {
        const std::string out = (folder.dir() / "serve.out").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            std::freopen(out.c_str(), "w", stdout);
            std::string tool = std::string(GH_BUILD_DIR) + "/glassharbor-tool";
            // The shell's exec replaces the shell with the tool, so pid_ is the server itself and
            // the destructor's SIGTERM reaches it directly.
            std::string command = tool + " ntp-serve --port 0 " + args;
            ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Polls for up to 200 rounds of 10 ms, about two seconds, and stops once a port is read.
        // Without a port line port_ stays 0, which the tests treat as a failed start.
        for (int i = 0; i < 200 && port_ == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            unsigned port = 0;
            if (std::sscanf(tooltest::Slurp(out).c_str(), "ntp-serve: listening on 127.0.0.1:%u", &port) == 1)
                port_ = static_cast<std::uint16_t>(port);
        }
    }
    ~Responder() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::uint16_t port() const { return port_; }

    // Each call uses a fresh socket and waits at most 500 ms; an empty result means that no
    // datagram came.
    std::optional<gh::net::Datagram> Ask() const {
        gh::net::UdpSocket socket;
        socket.Open(0);
        socket.SendTo("127.0.0.1", port_, NtpServerDateGatter::RequestPacket());
        return socket.Receive(std::chrono::milliseconds(500));
    }

  private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace

TEST(NtpServeTool, AnswersWithTheChosenTimeRunningOn) {
    tooltest::ToolFolder folder;
    Responder server(folder, "--time 2020-01-01T09:00:00+09:00");
    ASSERT_NE(server.port(), 0) << "no port line";
    auto reply = server.Ask();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->bytes.size(), 48u);
    // 09:00 at +09:00 is midnight UTC on 2020-01-01, which is 1577836800 in Unix seconds. The
    // tolerance of 2 covers the time the served clock has run on since the start.
    EXPECT_NEAR(NtpServerDateGatter::TransmitTimeStamp(reply->bytes), 1577836800, 2);
}

TEST(NtpServeTool, ShortAndSilentAnswersAndTheOffset) {
    tooltest::ToolFolder folder;
    {
        Responder server(folder, "--short");
        auto reply = server.Ask();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->bytes.size(), 20u);
    }
    {
        Responder server(folder, "--silent");
        // Silence proves something only if the server is up, so the port is checked first.
        ASSERT_NE(server.port(), 0);
        EXPECT_FALSE(server.Ask());
    }
    {
        Responder server(folder, "--offset-days -2");
        auto reply = server.Ask();
        ASSERT_TRUE(reply);
        const double now = gh::DeviceClock::NowUtcSeconds();
        // Two days are 172800 seconds, so the reply must lie that far behind the device clock,
        // give or take 5.
        EXPECT_NEAR(NtpServerDateGatter::TransmitTimeStamp(reply->bytes), now - 2 * 86400, 5);
    }
}

TEST(NtpServeTool, AWrongCommandLineIsAUsageError) {
    tooltest::ToolFolder folder;
    // Covers a port above 65535, unreadable values, a month 13, pairs of options that exclude each
    // other and an unknown option.
    for (const char* args : {"--port 70000", "--time yesterday", "--time 2020-13-01T00:00", "--offset-days x",
                             "--silent --short", "--time 2020-01-01T00:00Z --offset-days 1", "--loud"}) {
        tooltest::ToolRun run = folder.Tool(std::string("ntp-serve ") + args);
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.err;
        EXPECT_NE(run.err.find("ntp-serve"), std::string::npos) << args;
    }
}
