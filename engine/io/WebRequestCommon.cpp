// The parts of web requests both builds compile: the desktop's (WebRequest.cpp) and the
// browser's (WebRequestFetch.cpp) differ only in how a transfer is started and finished.
#include "engine/io/WebRequestCommon.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace webrequest {

bool HasScheme(const std::string& url, std::string_view scheme) {
    if (url.size() <= scheme.size() + 3 || url.compare(scheme.size(), 3, "://") != 0) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

bool IsWeb(const std::string& url) { return HasScheme(url, "http") || HasScheme(url, "https"); }

bool IsLocal(const std::string& url) {
    if (HasScheme(url, "file")) return true;
    return url.find("://") == std::string::npos;
}

namespace {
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
}  // namespace

std::string LocalPath(const std::string& url) {
    if (!HasScheme(url, "file")) return url;
    std::string_view rest = std::string_view(url).substr(7);
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    return PercentDecoded(rest);
}

std::string BodyLimit::Message(const std::string& url) const {
    return "the answer from " + url + " passes " + std::to_string(bytes) + " bytes, the most " + what +
           " may have; it was not kept";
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

Result Refused(const std::string& url) {
    Result result;
    result.networkError = true;
    result.error = "refused \"" + url + "\": not an http or https address";
    return result;
}

}  // namespace webrequest

namespace {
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

size_t KindIndex(WebBody kind) {
    const auto at = static_cast<size_t>(kind);
    return at < std::size(caps.bytes) ? at : 0;
}
webrequest::BodyLimit LimitOf(WebBody kind) { return {caps.bytes[KindIndex(kind)], KindName(kind)}; }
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

size_t WebRequest::MaxBodyBytes(WebBody kind) { return caps.bytes[KindIndex(kind)]; }

void WebRequest::SetMaxBodyBytes(WebBody kind, size_t bytes) { caps.bytes[KindIndex(kind)] = bytes; }

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url, WebBody kind) {
    return webrequest::Start(url, false, LimitOf(kind));
}

std::shared_ptr<WebRequestOperation> WebRequest::Get(const std::string& url, size_t maxBodyBytes) {
    return webrequest::Start(url, false, {maxBodyBytes, "the request"});
}

std::shared_ptr<WebRequestOperation> WebRequest::GetShippedFile(const std::string& url, WebBody kind) {
    return webrequest::Start(url, true, LimitOf(kind));
}

}  // namespace gh
