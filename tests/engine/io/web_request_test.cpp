/*
 * Drives web requests against small servers on the loopback address and checks status, body, caps,
 * errors and the way completion arrives. TinyHttpServer answers from a thread of its own, while
 * the test thread starts requests and runs frames until they are done, because a request finishes
 * inside a frame. Tests without that server use a bare socket to get a refused or a stalled
 * connection. Body caps are set per kind for the process, apart from those given with a single
 * request.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/io/Folders.h"
#include "engine/io/WebRequest.h"
#include "engine/task/Run.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;
using gh::WebRequest;
using gh::WebRequestOperation;

namespace {

// Answers one request per connection on 127.0.0.1, from a fixed table of pages.
class TinyHttpServer {
  public:
    // The port in the zeroed address is 0, so the system picks a free one, which getsockname then
    // reports. Listening starts before the constructor returns, so a request made at once waits in
    // the queue even if the thread is not running yet.
    TinyHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 8);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The serving thread sees the flag after its current poll or answer. It must be joined before
    // the listener is closed, or it could poll a descriptor that is gone.
    ~TinyHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    static std::string Page(const std::string& status, const std::string& body,
                            const std::string& extra = "") {
        // The length counts the body as sent, so for a gzip page it is the compressed size. A
        // header passed in `extra` must bring its own line end, because the blank line that closes
        // the headers follows directly.
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }
    static std::string Answer(const std::string& request) {
        // Skips the four characters of "GET " and takes what comes before the next space: in "GET
        // /ok HTTP/1.1" that space is at 7, so three characters from 4 give "/ok".
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        if (path == "/ok") return Page("200 OK", "hello");
        if (path == "/big") return Page("200 OK", std::string(256 << 10, 'x'));
        if (path == "/gzip") return Page("200 OK", Gzip("hello"), "Content-Encoding: gzip\r\n");
        if (path == "/bomb") return Page("200 OK", Bomb(), "Content-Encoding: gzip\r\n");
        if (path == "/moved") return Page("302 Found", "", "Location: /ok\r\n");
        return Page("404 Not Found", "no such page");
    }

  public:
    // `text` in the gzip format, as a server sends a body with Content-Encoding: gzip.
    static std::string Gzip(const std::string& text) {
        z_stream z{};
        // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer
        // instead of its own.
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        // The bound is asked for after the settings are made, as it depends on them. With that
        // much room a single deflate call can finish the stream, and the text is then cut to the
        // bytes produced.
        std::string out(deflateBound(&z, text.size()), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        z.avail_in = static_cast<uInt>(text.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }
    // 32 MiB of zeros that travel as about 32 KB.
    static const std::string& Bomb() {
        // Compressed once, on first use. Both the test thread and the serving thread may come
        // here, and the language makes the first one build it while the other waits.
        static const std::string bomb = Gzip(std::string(32 << 20, '\0'));
        return bomb;
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            // The short timeout brings the loop back to the stop flag about every 20 ms when
            // nobody connects.
            if (::poll(&ready, 1, 20) <= 0) continue;
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            std::string request;
            char chunk[1024];
            ssize_t n;
            // TCP may deliver the headers in pieces, so reading goes on until the blank line that
            // ends them, or until the client closes or an error occurs.
            while (request.find("\r\n\r\n") == std::string::npos &&
                   (n = ::recv(connection, chunk, sizeof chunk, 0)) > 0)
                request.append(chunk, static_cast<size_t>(n));
            std::string answer = Answer(request);
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }
    int listener_ = -1;
    int port_ = 0;
    // Written by the destructor's thread and read by the serving thread, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Runs frames because completion is handed over there; sleeping alone would never finish the
// request. The deadline turns a hang into a failure. ASSERT_TRUE leaves this helper but not the
// calling test, which goes on to its own checks.
void RunFramesUntilDone(const WebRequestOperation& op) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!op.isDone() && std::chrono::steady_clock::now() < deadline) {
        gh::FrameLoop::RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(op.isDone()) << op.url();
}

struct Expected {
    const char* path;
    long responseCode;
    const char* text;
    const char* error;
};

TEST(WebRequest, HttpStatusIsReportedWithTheBodyAndIsNotANetworkError) {
    gh::test::Harness harness;
    TinyHttpServer server;
    // The redirect is followed, so "/moved" reports the status and body of "/ok". A 404 gives its
    // status line as the error, yet it is no network error, because the server did answer.
    const Expected cases[] = {
        {"/ok", 200, "hello", ""},
        {"/moved", 200, "hello", ""},
        {"/missing", 404, "no such page", "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto op = WebRequest::Get(server.Url(c.path));
        RunFramesUntilDone(*op);
        EXPECT_FALSE(op->isNetworkError());
        EXPECT_EQ(op->responseCode(), c.responseCode);
        EXPECT_EQ(op->text(), c.text);
        EXPECT_EQ(op->bytes().size(), op->text().size());
        EXPECT_EQ(op->error(), c.error);
    }
}

// A body is capped as it is decoded: a gzip answer far smaller on the wire than the cap is still
// refused once it inflates past it, an error page too, and nothing of a refused body is kept.
TEST(WebRequest, ABodyPastItsCapFailsTheRequestWithoutKeepingIt) {
    gh::test::Harness harness;
    TinyHttpServer server;
    // The compressed body must be smaller than the 1 MiB cap used below; otherwise that row could
    // fail on the size on the wire and prove nothing about decoding.
    ASSERT_LT(TinyHttpServer::Bomb().size(), size_t{1} << 20);
    struct Capped {
        const char* path;
        size_t cap;
        const char* text;  // nullptr: refused
    };
    // The cap is inclusive: the five bytes of "hello" pass at 5 and fail at 4. The gzip row passes
    // at 5 although a gzip header and trailer alone take 18 bytes, so it is the decoded size that
    // counts. The bomb, 32 MiB once decoded, fails at 1 MiB and passes at 64 MiB.
    const Capped cases[] = {
        {"/ok", 5, "hello"},     {"/ok", 4, nullptr},         {"/big", 64 << 10, nullptr},
        {"/gzip", 5, "hello"},   {"/bomb", 1 << 20, nullptr}, {"/missing", 4, nullptr},
        {"/bomb", 64 << 20, ""},  // within the cap it is read whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " capped at " + std::to_string(c.cap));
        auto op = WebRequest::Get(server.Url(c.path), c.cap);
        RunFramesUntilDone(*op);
        if (!c.text) {
            EXPECT_TRUE(op->isNetworkError());
            EXPECT_EQ(op->text(), "");
            EXPECT_EQ(op->error(), "the answer from " + server.Url(c.path) + " passes " +
                                       std::to_string(c.cap) +
                                       " bytes, the most the request may have; it was not kept");
        } else if (*c.text) {
            EXPECT_FALSE(op->isNetworkError()) << op->error();
            EXPECT_EQ(op->text(), c.text);
        } else {
            EXPECT_FALSE(op->isNetworkError()) << op->error();
            // The row that reads the bomb whole ends up here; its text is built on the spot
            // instead of standing in the table.
            EXPECT_EQ(op->text(), std::string(32 << 20, '\0'));
        }
    }

    // A kind's cap is the caller's setting; the failure names the kind.
    WebRequest::SetMaxBodyBytes(gh::WebBody::SheetText, 4);
    auto sheet = WebRequest::Get(server.Url("/ok"), gh::WebBody::SheetText);
    // Started under the same settings but with no kind named, to show that the sheet cap does not
    // spread: the same five bytes arrive whole.
    auto text = WebRequest::Get(server.Url("/ok"));
    RunFramesUntilDone(*sheet);
    RunFramesUntilDone(*text);
    EXPECT_TRUE(sheet->isNetworkError());
    EXPECT_NE(sheet->error().find("passes 4 bytes, the most a sheet text may have"), std::string::npos)
        << sheet->error();
    EXPECT_EQ(text->text(), "hello");
}

TEST(WebRequest, RefusedConnectionIsANetworkErrorWithCurlsMessage) {
    gh::test::Harness harness;
    // A bound port that nobody listens on refuses connections, and stays ours for the test.
    int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(holder, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    std::string port = std::to_string(ntohs(address.sin_port));

    auto op = WebRequest::Get("http://127.0.0.1:" + port + "/ok");
    RunFramesUntilDone(*op);
    ::close(holder);
    EXPECT_TRUE(op->isNetworkError());
    // No HTTP answer came, so there is no status to report.
    EXPECT_EQ(op->responseCode(), 0);
    EXPECT_TRUE(op->text().empty());
    EXPECT_NE(op->error().find("port " + port), std::string::npos) << op->error();
}

TEST(WebRequest, CompletionIsDeliveredOnTheFrameLoop) {
    gh::test::Harness harness;
    TinyHttpServer server;
    auto op = WebRequest::Get(server.Url("/ok"));
    // A default thread id matches no running thread, so the later comparison also fails if the
    // callback never ran.
    std::thread::id calledOn;
    std::string seen;
    op->OnComplete([&](WebRequestOperation& done) {
        calledOn = std::this_thread::get_id();
        seen = done.text();
    });
    // Long enough for a loopback transfer to end in the background. No frame has run yet, so the
    // request must still count as unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(op->isDone()) << "finished outside a frame";
    RunFramesUntilDone(*op);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(seen, "hello");

    int late = 0;
    op->OnComplete([&](WebRequestOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after the end runs at once";
}

// The address is taken by value so that the coroutine owns it while suspended. `text` is only
// pointed to and must outlive the task.
gh::Task<void> FetchInto(std::string url, std::string* text) {
    auto op = co_await WebRequest::Get(url);
    *text = op->text();
}

TEST(WebRequest, ATaskAwaitsTheFinishedRequest) {
    gh::test::Harness harness;
    TinyHttpServer server;
    std::string text;
    gh::Run(FetchInto(server.Url("/ok"), &text));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The operation is hidden inside the task, so the loop watches the text that the task writes
    // last.
    while (text.empty() && std::chrono::steady_clock::now() < deadline) {
        gh::FrameLoop::RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(text, "hello");
}

TEST(WebRequest, ShippedFileRequestsReadFileAddressesAndContentPaths) {
    gh::test::Harness harness;
    gh::Folders::SetContentDir(harness.contentDir());
    // The space in the name tests percent-decoding, and the zero byte tests that contents are not
    // cut off as a C string would be.
    harness.Write("packs/shipped pack.bin", std::string("PK\0\x01", 4));
    fs::path file = fs::absolute(harness.contentDir() / "packs/shipped pack.bin");
    std::string encoded = file.string();
    encoded.replace(encoded.find(' '), 1, "%20");
    // The same file in three spellings: a file address without a host, one with localhost, and a
    // plain path whose space is not encoded.
    const std::string addresses[] = {
        "file://" + encoded,
        "file://localhost" + encoded,
        (gh::Folders::ContentDir() / "packs/shipped pack.bin").string(),
    };
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        auto op = WebRequest::GetShippedFile(address);
        RunFramesUntilDone(*op);
        EXPECT_FALSE(op->isNetworkError()) << op->error();
        EXPECT_EQ(op->text(), std::string("PK\0\x01", 4));
        EXPECT_EQ(op->error(), "");

        // A plain request takes web addresses only, so an address from outside reads no file.
        auto plain = WebRequest::Get(address);
        RunFramesUntilDone(*plain);
        EXPECT_TRUE(plain->isNetworkError());
        EXPECT_EQ(plain->text(), "");
        EXPECT_NE(plain->error().find("not an http or https address"), std::string::npos) << plain->error();
    }

    std::string missing = (harness.contentDir() / "packs/none.bin").string();
    auto op = WebRequest::GetShippedFile("file://" + missing);
    RunFramesUntilDone(*op);
    EXPECT_TRUE(op->isNetworkError());
    // The error must give the path that was looked for.
    EXPECT_NE(op->error().find(missing), std::string::npos) << op->error();

    // A shipped file past its kind's cap is not read.
    gh::WebRequest::SetMaxBodyBytes(gh::WebBody::Package, 3);
    auto large = WebRequest::GetShippedFile(file.string());
    RunFramesUntilDone(*large);
    EXPECT_TRUE(large->isNetworkError());
    EXPECT_EQ(large->text(), "");
    EXPECT_NE(large->error().find("passes 3 bytes, the most a package may have"), std::string::npos)
        << large->error();
    // The file has four bytes, so it is refused at 3 and read at 4, the same inclusive limit as
    // for web bodies. The cap is raised after the first request has ended, so it cannot change
    // that result.
    gh::WebRequest::SetMaxBodyBytes(gh::WebBody::Package, 4);
    auto fits = WebRequest::GetShippedFile(file.string());
    RunFramesUntilDone(*fits);
    EXPECT_EQ(fits->text(), std::string("PK\0\x01", 4)) << fits->error();
}

// Quitting while a transfer waits on a server that never answers: the process ends without
// waiting for the transfer to notice. The quitting process is this program run again, so that
// it starts with no worker of an earlier test.
TEST(WebRequest, QuittingDuringATransferDoesNotWaitForIt) {
    // Taken in the process started further down; the variable both marks that process and brings
    // the address.
    if (const char* url = std::getenv("GH_TEST_STALLED_URL")) {
        auto op = WebRequest::Get(url);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // std::exit runs the exit handlers and static destructors, where waiting for a worker
        // would show up. Status 3 tells the parent that the request had ended, so nothing was
        // stalled.
        std::exit(op->isDone() ? 3 : 0);
    }
    // Connections wait in the queue of a socket that listens and never accepts.
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections up to the queue's length by itself, so the client connects,
    // sends its request and then waits for an answer.
    ASSERT_EQ(::listen(listener, 8), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/never";

    // The link is resolved to the real path of this program before the fork, so that the child can
    // run it again.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=WebRequest.QuittingDuringATransferDoesNotWaitForIt";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("GH_TEST_STALLED_URL", url.c_str(), 1);
        // execv wants writable character pointers, hence the cast and the non-const filter. The
        // filter limits the new process to this one test.
        char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    // A listening socket becomes readable when a connection is waiting. Timing starts there, not
    // at the fork, so the new process's start-up does not count.
    pollfd connected{listener, POLLIN, 0};
    const bool reached = ::poll(&connected, 1, 10000) == 1;
    const auto asked = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto took = std::chrono::steady_clock::now() - asked;
    ::close(listener);
    // Checked after the child is reaped and the socket closed, so that a failure leaves neither
    // behind.
    ASSERT_TRUE(reached) << "the transfer never connected";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The process quits 400 ms after the connection; a stalled transfer notices a stop only at
    // its next progress report, once a second (at 1.2 s here).
    EXPECT_LT(took, std::chrono::milliseconds(800));
}

}  // namespace
