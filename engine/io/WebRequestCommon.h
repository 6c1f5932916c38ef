#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/WebRequest.h"

// What the desktop's transfers (WebRequest.cpp) and the browser's fetch (WebRequestFetch.cpp)
// have in common; each build defines Start its own way.
namespace gh::webrequest {

using Result = WebRequestOperation::Result;

// Schemes are case-insensitive, as curl and the browser read them.
bool HasScheme(const std::string& url, std::string_view scheme);
bool IsWeb(const std::string& url);
// A file:// address, or a path with no scheme at all.
bool IsLocal(const std::string& url);
// The file a local address names (a file:// one percent-decoded).
std::string LocalPath(const std::string& url);

// The cap a request was started with, and how its failure reads.
struct BodyLimit {
    size_t bytes = 0;
    std::string what;  // "a sheet text", or "the request" for a cap of the caller's own

    std::string Message(const std::string& url) const;
};

// Reads a shipped file for a request, refused past the cap before it is read.
Result ReadLocal(const std::string& url, const BodyLimit& limit);
// The failure of an address neither read nor fetched.
Result Refused(const std::string& url);

// Starts the request (defined by each build): a local address is read only with `readLocal`,
// and any address that is neither read nor http(s) fails as a network error.
std::shared_ptr<WebRequestOperation> Start(const std::string& url, bool readLocal, BodyLimit limit);

}  // namespace gh::webrequest
