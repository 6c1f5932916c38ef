// Web requests in the browser build: the page's own fetch, which follows redirects and decodes
// compressed bodies itself. The answer is handed to the frame loop like a desktop worker's.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "engine/backend/web/BrowserRequests.h"
#include "engine/io/WebRequestCommon.h"
#include "engine/time/MainThread.h"

namespace gh {

namespace {
using namespace webrequest;

// A body larger than this is refused rather than held in the page's memory.
constexpr int kMaxBodyBytes = 64 << 20;

std::unordered_map<int, std::shared_ptr<WebRequestOperation>>& InFlight() {
    static std::unordered_map<int, std::shared_ptr<WebRequestOperation>> ops;
    return ops;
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

std::shared_ptr<WebRequestOperation> webrequest::Start(const std::string& url, bool readLocal,
                                                       BodyLimit limit) {
    auto op = std::make_shared<WebRequestOperation>(url);
    Result result;
    if (readLocal && IsLocal(url)) {
        // The shipped files are in the page's file system already.
        result = ReadLocal(url, limit);
    } else if (IsWeb(url)) {
        static int nextId = 1;
        int id = nextId++;
        InFlight()[id] = op;
        gh_web_fetch_start(
            id, url.c_str(),
            static_cast<int>(std::min<size_t>(limit.bytes, static_cast<size_t>(kMaxBodyBytes))));
        return op;
    } else {
        result = Refused(url);
    }
    Finish(op, std::move(result));
    return op;
}

}  // namespace gh
