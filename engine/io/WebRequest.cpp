#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/AppName.h"
#include "engine/core/LateLibrary.h"
#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/MainThread.h"

namespace gh {

namespace {
using Result = WebRequestOperation::Result;
// A transfer, returning what to run on the frame loop when it is done.
using Job = std::function<std::function<void()>(const std::atomic<bool>& stopping)>;

// A body is held whole in memory: each kind gets room for the largest of its sort the game
// ships or serves, well below what would strain a phone.
struct BodyCaps {
    size_t bytes[5] = {
        size_t{16} << 20,   // Text
        size_t{32} << 20,   // SheetText: the game's sheets are a few hundred kilobytes
        size_t{256} << 20,  // Package: pictures and sounds of a part of the game
        size_t{32} << 20,   // Picture
        size_t{64} << 10,   // TimeReply: one small JSON object
    };
};
BodyCaps caps;
GH_STATIC_RESET([] { caps = {}; });

const char* KindName(WebBody kind) {
    switch (kind) {
        case WebBody::SheetText:
            return "a sheet text";
        case WebBody::Package:
            return "a package";
        case WebBody::Picture:
            return "a picture";
        case WebBody::TimeReply:
            return "a time reply";
        default:
            return "a text";
    }
}

// The cap a request was started with, and how its failure reads.
struct BodyLimit {
    size_t bytes = 0;
    std::string what;  // "a sheet text", or "the request" for a cap of the caller's own

    std::string Message(const std::string& url) const {
        return "the answer from " + url + " passes " + std::to_string(bytes) + " bytes, the most " + what +
               " may have; it was not kept";
    }
};

// libcurl, opened at the first web transfer: a run that fetches nothing does not map it and the
// dozens of libraries (TLS, Kerberos, LDAP...) it brings.
struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    LateLibrary library{"libcurl.so.4", "libcurl-gnutls.so.4"};
    bool ready = false;
    std::string error;

    CurlLibrary() {
        library.Bind(&global_init, "curl_global_init");
        library.Bind(&global_cleanup, "curl_global_cleanup");
        library.Bind(&easy_init, "curl_easy_init");
        library.Bind(&easy_setopt, "curl_easy_setopt");
        library.Bind(&easy_perform, "curl_easy_perform");
        library.Bind(&easy_getinfo, "curl_easy_getinfo");
        library.Bind(&easy_cleanup, "curl_easy_cleanup");
        library.Bind(&easy_strerror, "curl_easy_strerror");
    }
};
// Kept for the whole process: a worker left inside a transfer at exit still uses it.
CurlLibrary& CurlState() {
    static CurlLibrary* curl = new CurlLibrary;
    return *curl;
}
// The library ready for transfers (opened and set up once, from any thread), or nullptr with
// `error` saying why not.
const CurlLibrary* Curl(std::string* error) {
    static std::once_flag once;
    CurlLibrary& curl = CurlState();
    std::call_once(once, [&] {
        if (!curl.library.Open()) {
            curl.error = "the HTTP library cannot be loaded: " + curl.library.error();
            return;
        }
        CURLcode code = curl.global_init(CURL_GLOBAL_DEFAULT);
        curl.ready = code == CURLE_OK;
        if (!curl.ready)
            curl.error = std::string("the HTTP library cannot start: ") + curl.easy_strerror(code);
    });
    if (!curl.ready) *error = curl.error;
    return curl.ready ? &curl : nullptr;
}

// A few threads for blocking transfers. At exit, transfers in flight are told to stop and idle
// threads are joined; a thread still inside a transfer is not waited for (a name lookup cannot be
// interrupted, a stalled transfer notices within a second): it ends by itself, with the queue it
// shares, posting nothing, and curl is then left as it is for the process's end.
class Workers {
  public:
    Workers() {
        // Makes the posting queue exist before this object, so it is destroyed after it.
        MainThread::Post([] {});
    }
    ~Workers() {
        bool transferring = false;
        {
            std::lock_guard lock(shared_->mutex);
            shared_->stopping = true;
            transferring = shared_->busy > 0;
        }
        shared_->wake.notify_all();
        for (auto& thread : threads_) transferring ? thread.detach() : thread.join();
        if (!transferring && CurlState().ready) CurlState().global_cleanup();
    }

    void Run(Job job) {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back(std::move(job));
        if (shared_->idle == 0 && threads_.size() < kMaxThreads) threads_.emplace_back(Loop, shared_);
        shared_->wake.notify_one();
    }

  private:
    static constexpr size_t kMaxThreads = 4;

    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Job> jobs;
        size_t idle = 0;
        size_t busy = 0;  // threads inside a job
        std::atomic<bool> stopping{false};
    };

    static void Loop(std::shared_ptr<Shared> shared) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(shared->mutex);
                ++shared->idle;
                shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
                --shared->idle;
                if (shared->stopping) return;
                job = std::move(shared->jobs.front());
                shared->jobs.pop_front();
                ++shared->busy;
            }
            std::function<void()> done = job(shared->stopping);
            job = nullptr;
            std::lock_guard lock(shared->mutex);
            --shared->busy;
            // Under the lock: once stopping is set nothing reaches the posting queue, which goes
            // soon after.
            if (done && !shared->stopping) MainThread::Post(std::move(done));
        }
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::vector<std::thread> threads_;
};

Workers& Pool() {
    static Workers workers;
    return workers;
}

// Schemes are case-insensitive, as curl reads them.
bool HasScheme(const std::string& url, std::string_view scheme) {
    if (url.size() <= scheme.size() + 3 || url.compare(scheme.size(), 3, "://") != 0) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

bool IsWeb(const std::string& url) { return HasScheme(url, "http") || HasScheme(url, "https"); }

// A file:// address, or a path with no scheme at all.
bool IsLocal(const std::string& url) {
    if (HasScheme(url, "file")) return true;
    return url.find("://") == std::string::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        int hi = 0, lo = 0;
        if (text[i] == '%' && i + 2 < text.size() && (hi = HexValue(text[i + 1])) >= 0 &&
            (lo = HexValue(text[i + 2])) >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string LocalPath(const std::string& url) {
    if (!HasScheme(url, "file")) return url;
    std::string_view rest = std::string_view(url).substr(7);
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    return PercentDecoded(rest);
}

Result ReadLocal(const std::string& url, const BodyLimit& limit) {
    Result result;
    try {
        const std::string path = LocalPath(url);
        // A missing file is left to the read, which says why; a device or pipe has no end to wait for.
        std::error_code unknown;
        const auto status = std::filesystem::status(path, unknown);
        if (!unknown && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
            !std::filesystem::is_directory(status)) {
            result.networkError = true;
            result.error = "cannot read " + path + ": not a regular file";
            return result;
        }
        const auto size = std::filesystem::file_size(path, unknown);
        if (!unknown && size > limit.bytes) {
            result.networkError = true;
            result.error = limit.Message(url);
            return result;
        }
        result.body = Folders::ReadFile(path);
        if (result.body.size() > limit.bytes) {  // it grew while being read
            result = {};
            result.networkError = true;
            result.error = limit.Message(url);
            return result;
        }
        result.responseCode = 200;
    } catch (const std::system_error& e) {
        result.networkError = true;
        result.error = e.what();
    }
    return result;
}

struct BodySink {
    std::string* body;
    size_t maxBytes;
    bool tooLarge = false;
};

// Called with the body as decoded, so an answer that inflates past the cap stops here too.
size_t AppendBody(char* data, size_t size, size_t count, void* context) {
    auto* sink = static_cast<BodySink*>(context);
    const size_t n = size * count;
    if (n > sink->maxBytes - sink->body->size()) {
        sink->tooLarge = true;
        return 0;  // anything but n ends the transfer
    }
    sink->body->append(data, n);
    return n;
}

// Keeps the status line of the last response (after redirects, the final one).
size_t KeepStatusLine(char* data, size_t size, size_t count, void* statusLine) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        *static_cast<std::string*>(statusLine) = line;
    }
    return size * count;
}

int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

Result Fetch(const std::string& url, const BodyLimit& limit, const std::atomic<bool>& stopping) {
    Result result;
    const CurlLibrary* lib = Curl(&result.error);
    if (!lib) {
        result.networkError = true;
        return result;
    }
    CURL* curl = lib->easy_init();
    if (!curl) {
        result.networkError = true;
        result.error = "cannot start a transfer";
        return result;
    }
    char message[CURL_ERROR_SIZE] = "";
    std::string statusLine;
    BodySink sink{&result.body, limit.bytes};
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // No overall limit, so large downloads finish; a stalled one ends after 30 s.
    lib->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    lib->easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    lib->easy_setopt(curl, CURLOPT_USERAGENT, AppName::Get().c_str());
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    lib->easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepStatusLine);
    lib->easy_setopt(curl, CURLOPT_HEADERDATA, &statusLine);
    lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    CURLcode code = lib->easy_perform(curl);
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.responseCode);
    lib->easy_cleanup(curl);
    if (code != CURLE_OK) {
        result.networkError = true;
        result.error = sink.tooLarge ? limit.Message(url) : message[0] ? message : lib->easy_strerror(code);
        result.body.clear();  // a partial body must not pass for the resource
        result.body.shrink_to_fit();
    } else if (result.responseCode >= 400) {
        result.error = statusLine.empty() ? "HTTP " + std::to_string(result.responseCode) : statusLine;
    }
    return result;
}
}  // namespace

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
std::shared_ptr<WebRequestOperation> Start(const std::string& url, bool readLocal, BodyLimit limit) {
    auto op = std::make_shared<WebRequestOperation>(url);
    // libcurl's global set-up is not thread-safe and leaves per-thread state in the TLS library:
    // it is done here, on the frame loop's thread, before the first transfer; a failure to open
    // the library is reported by the transfer itself.
    if (IsWeb(url)) {
        std::string unused;
        Curl(&unused);
    }
    // The worker hands the operation back rather than dropping it, so the callbacks it holds
    // are always destroyed on the frame loop.
    Pool().Run([op, url, readLocal, limit = std::move(limit)](
                   const std::atomic<bool>& stopping) mutable -> std::function<void()> {
        Result result;
        if (readLocal && IsLocal(url)) {
            result = ReadLocal(url, limit);
        } else if (IsWeb(url)) {
            result = Fetch(url, limit, stopping);
        } else {
            result.networkError = true;
            result.error = "refused \"" + url + "\": not an http or https address";
        }
        return
            [op = std::move(op), result = std::move(result)]() mutable { op->Complete(std::move(result)); };
    });
    return op;
}
}  // namespace

namespace {
size_t KindIndex(WebBody kind) {
    const auto at = static_cast<size_t>(kind);
    return at < std::size(caps.bytes) ? at : 0;
}
BodyLimit LimitOf(WebBody kind) { return {caps.bytes[KindIndex(kind)], KindName(kind)}; }
}  // namespace

size_t WebRequest::MaxBodyBytes(WebBody kind) { return caps.bytes[KindIndex(kind)]; }

void WebRequest::SetMaxBodyBytes(WebBody kind, size_t bytes) { caps.bytes[KindIndex(kind)] = bytes; }

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url, WebBody kind) {
    return Start(url, false, LimitOf(kind));
}

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url, size_t maxBodyBytes) {
    return Start(url, false, {maxBodyBytes, "the request"});
}

std::shared_ptr<WebRequestOperation> WebRequest::GetShippedFile(const std::string& url, WebBody kind) {
    return Start(url, true, LimitOf(kind));
}

}  // namespace gh
