#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/task/Awaitables.h"

namespace gh {

// One GET in flight or finished. Results are filled in on the frame loop, so reading them
// never races the worker. An HTTP error status is not a network error: its body is kept and
// `error` holds the status line.
class WebRequestOperation {
  public:
    explicit WebRequestOperation(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // The transfer itself failed: no connection, unresolved name, time-out, unreadable file.
    bool isNetworkError() const { return networkError_; }
    bool isHttpError() const { return responseCode_ >= 400; }
    // Empty on success; curl's message, or the status line such as "HTTP/1.1 404 Not Found".
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }

    // Runs `fn` on the frame loop when the request ends (at once if it already has).
    void OnComplete(std::function<void(WebRequestOperation&)> fn);

    struct Result {
        bool networkError = false;
        std::string error;
        long responseCode = 0;
        std::string body;
    };
    // Called on the frame loop by the request machinery.
    void Complete(Result result);

  private:
    std::string url_;
    bool done_ = false;
    bool networkError_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::string body_;
    std::vector<std::function<void(WebRequestOperation&)>> onComplete_;
};

// What a request fetches, which sets the most its body may hold.
enum class WebBody { Text, SheetText, Package, Picture, TimeReply };

class WebRequest {
  public:
    // The cap on a body of each kind, counted as it is decoded (a gzip answer by its inflated
    // size) or, for a local file, by its size. A body that passes it ends the transfer at once:
    // the request fails as a network error whose message names the cap, and no body is kept.
    static size_t MaxBodyBytes(WebBody kind);
    // Sets one kind's cap for the rest of the run (tests make it small; reset between tests).
    static void SetMaxBodyBytes(WebBody kind, size_t bytes);

    // http:// and https:// go through libcurl on a worker thread (redirects followed). Any other
    // address, a file:// one or a plain path included, fails as a network error without being
    // read: an address that comes from outside must not reach local files.
    static std::shared_ptr<WebRequestOperation> Get(const std::string& url, WebBody kind = WebBody::Text);
    // The same with a cap of its own instead of the kind's.
    static std::shared_ptr<WebRequestOperation> Get(const std::string& url, size_t maxBodyBytes);
    // For the files shipped with the game: file:// addresses and plain paths (such as files in
    // the content folder) read the file; http:// and https:// as Get.
    static std::shared_ptr<WebRequestOperation> GetShippedFile(const std::string& url,
                                                               WebBody kind = WebBody::Package);
};

// Lets a task wait for a request: `auto op = co_await WebRequest::Get(url);` resumes in the
// frame the request ends, with the finished operation.
class WebRequestAwaiter {
  public:
    explicit WebRequestAwaiter(std::shared_ptr<WebRequestOperation> op)
        : op_(op), wait_(WaitUntil([op] { return op->isDone(); })) {}
    bool await_ready() const { return wait_.await_ready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        wait_.await_suspend(handle);
    }
    std::shared_ptr<WebRequestOperation> await_resume() {
        wait_.await_resume();
        return op_;
    }

  private:
    std::shared_ptr<WebRequestOperation> op_;
    detail::WaitAwaiter wait_;
};

inline WebRequestAwaiter operator co_await(std::shared_ptr<WebRequestOperation> op) {
    return WebRequestAwaiter(std::move(op));
}

}  // namespace gh
