#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/AppName.h"
#include "engine/core/LateLibrary.h"
#include "engine/io/WebRequestCommon.h"
#include "engine/time/MainThread.h"

namespace gh {

namespace {
using namespace webrequest;
// A transfer, returning what to run on the frame loop when it is done.
using Job = std::function<std::function<void()>(const std::atomic<bool>& stopping)>;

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

std::shared_ptr<WebRequestOperation> webrequest::Start(const std::string& url, bool readLocal,
                                                       BodyLimit limit) {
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
            result = Refused(url);
        }
        return
            [op = std::move(op), result = std::move(result)]() mutable { op->Complete(std::move(result)); };
    });
    return op;
}

}  // namespace gh
