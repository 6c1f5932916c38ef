// Web requests in the browser build: the page's own fetch, which follows redirects and decodes
// compressed bodies itself. The answer is handed to the frame loop like a desktop worker's.
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "engine/backend/web/BrowserRequests.h"
#include "engine/io/Folders.h"
#include "engine/io/WebRequest.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"

namespace gh {

namespace {
using Result = WebRequestOperation::Result;

// A body larger than this is refused rather than held in the page's memory.
constexpr int kMaxBodyBytes = 64 << 20;

std::unordered_map<int, std::shared_ptr<WebRequestOperation>>& InFlight() {
    static std::unordered_map<int, std::shared_ptr<WebRequestOperation>> ops;
    return ops;
}

// Schemes are case-insensitive.
bool HasScheme(const std::string& url, std::string_view scheme) {
    if (url.size() <= scheme.size() + 3 || url.compare(scheme.size(), 3, "://") != 0) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}
bool IsWeb(const std::string& url) { return HasScheme(url, "http") || HasScheme(url, "https"); }
bool IsLocal(const std::string& url) {
    return HasScheme(url, "file") || url.find("://") == std::string::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string LocalPath(const std::string& url) {
    if (!HasScheme(url, "file")) return url;
    std::string_view rest = std::string_view(url).substr(7);
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    std::string out;
    for (size_t i = 0; i < rest.size(); ++i) {
        int hi = 0, lo = 0;
        if (rest[i] == '%' && i + 2 < rest.size() && (hi = HexValue(rest[i + 1])) >= 0 &&
            (lo = HexValue(rest[i + 2])) >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += rest[i];
        }
    }
    return out;
}

void Finish(std::shared_ptr<WebRequestOperation> op, Result result) {
    MainThread::Post(
        [op = std::move(op), result = std::move(result)]() mutable { op->Complete(std::move(result)); });
}
}  // namespace

// Starts fetch(url); calls gh_web_fetch_done(id, status, body, size, error, statusText) once.
// No answer headers within 15 s, or no new bytes for 30 s, aborts it as the desktop's transfers
// would; a body over `limit` bytes is refused.
// clang-format off
EM_JS(void, gh_web_fetch_start, (int id, const char* url, int limit), {
    const address = UTF8ToString(url);
    const controller = new AbortController();
    let timer = setTimeout(() => controller.abort(), 15000);
    const stalled = () => {
        clearTimeout(timer);
        timer = setTimeout(() => controller.abort(), 30000);
    };
    const put = (bytes) => {
        if (!bytes || bytes.length == 0) return 0;
        const at = _malloc(bytes.length);
        HEAPU8.set(bytes, at);
        return at;
    };
    (async () => {
        let status = 0, statusText = "", body = null, error = "";
        try {
            const response = await fetch(address, {signal: controller.signal, credentials: "omit"});
            status = response.status;
            statusText = response.statusText;
            stalled();
            const chunks = [];
            let size = 0;
            const reader = response.body ? response.body.getReader() : null;
            while (reader) {
                const part = await reader.read();
                if (part.done) break;
                size += part.value.length;
                if (size > limit) {
                    error = "the answer is larger than " + limit + " bytes";
                    controller.abort();
                    break;
                }
                chunks.push(part.value);
                stalled();
            }
            if (!error) {
                body = new Uint8Array(size);
                let at = 0;
                for (const c of chunks) {
                    body.set(c, at);
                    at += c.length;
                }
            }
        } catch (e) {
            error = controller.signal.aborted ? "the transfer timed out" : String((e && e.message) || e);
            body = null;
        }
        clearTimeout(timer);
        _gh_web_fetch_done(id, status, put(body), body ? body.length : 0, error ? Module.ghAllocText(error) : 0,
                           Module.ghAllocText(statusText));
    })();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_fetch_done(int id, int status, std::uint8_t* body, int size,
                                                       char* error, char* statusText) {
    Result result;
    result.responseCode = error ? 0 : status;
    if (error) {
        result.networkError = true;
        result.error = error;
    } else {
        result.body.assign(reinterpret_cast<const char*>(body), static_cast<size_t>(size));
        if (status >= 400)
            result.error = "HTTP " + std::to_string(status) + (statusText && *statusText ? " " : "") +
                           (statusText ? statusText : "");
    }
    std::free(body);
    std::free(error);
    std::free(statusText);
    auto& ops = InFlight();
    auto it = ops.find(id);
    if (it == ops.end()) return;
    auto op = std::move(it->second);
    ops.erase(it);
    Finish(std::move(op), std::move(result));
}

int BrowserRequestsInFlight() { return static_cast<int>(InFlight().size()); }

void WebRequestOperation::OnComplete(std::function<void(WebRequestOperation&)> fn) {
    if (done_)
        fn(*this);
    else
        onComplete_.push_back(std::move(fn));
}

void WebRequestOperation::Complete(Result result) {
    networkError_ = result.networkError;
    error_ = std::move(result.error);
    responseCode_ = result.responseCode;
    body_ = std::move(result.body);
    done_ = true;
    auto callbacks = std::move(onComplete_);
    onComplete_.clear();
    for (auto& fn : callbacks) FrameLoop::Guard("web request callback", [&] { fn(*this); });
}

namespace {
// The same caps by kind as the desktop's transfers (a page holds a body whole, too).
size_t caps[5] = {size_t{16} << 20, size_t{32} << 20, size_t{256} << 20, size_t{32} << 20, size_t{64} << 10};
size_t KindIndex(WebBody kind) {
    const auto at = static_cast<size_t>(kind);
    return at < std::size(caps) ? at : 0;
}

std::shared_ptr<WebRequestOperation> Start(const std::string& url, bool readLocal, size_t maxBodyBytes) {
    auto op = std::make_shared<WebRequestOperation>(url);
    Result result;
    if (readLocal && IsLocal(url)) {
        // The shipped files are in the page's file system already.
        try {
            result.body = Folders::ReadFile(LocalPath(url));
            result.responseCode = 200;
            if (result.body.size() > maxBodyBytes) {
                result = {};
                result.networkError = true;
                result.error =
                    "the file " + url + " passes " + std::to_string(maxBodyBytes) + " bytes; it was not kept";
            }
        } catch (const std::system_error& e) {
            result.networkError = true;
            result.error = e.what();
        }
    } else if (IsWeb(url)) {
        static int nextId = 1;
        int id = nextId++;
        InFlight()[id] = op;
        gh_web_fetch_start(
            id, url.c_str(),
            static_cast<int>(std::min<size_t>(maxBodyBytes, static_cast<size_t>(kMaxBodyBytes))));
        return op;
    } else {
        result.networkError = true;
        result.error = "refused \"" + url + "\": not an http or https address";
    }
    Finish(op, std::move(result));
    return op;
}
}  // namespace

size_t WebRequest::MaxBodyBytes(WebBody kind) { return caps[KindIndex(kind)]; }

void WebRequest::SetMaxBodyBytes(WebBody kind, size_t bytes) { caps[KindIndex(kind)] = bytes; }

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url, WebBody kind) {
    return Start(url, false, MaxBodyBytes(kind));
}

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url, size_t maxBodyBytes) {
    return Start(url, false, maxBodyBytes);
}

std::shared_ptr<WebRequestOperation> WebRequest::GetShippedFile(const std::string& url, WebBody kind) {
    return Start(url, true, MaxBodyBytes(kind));
}

}  // namespace gh
