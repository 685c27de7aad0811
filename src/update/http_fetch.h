#pragma once
// A small HTTP client for the update check: one request, run to the end on the calling thread
// (callers put it on a worker). HTTP and HTTPS only; the user's proxy variables (http_proxy,
// https_proxy, no_proxy) apply; redirects are followed within HTTP(S). No cookies are kept: the
// client has no cookie store, so whatever a server sets is dropped with the response.

#include <atomic>
#include <string>

namespace qv {

struct HttpRequest {
    std::string url;
    std::string method;       // upper-cased; empty means GET; only GET and POST are sent
    std::string proxy;        // empty: the environment decides; else "host:port" for HTTP requests
    std::string extraHeaders; // header lines, each ending in CR LF
    std::string postData;
    int timeoutSeconds = 0;   // 0: 90 seconds
    // Tests shorten the limit below a second.
    int timeoutMilliseconds = 0;
};

struct HttpResult {
    bool ok = false;
    long status = 0;      // the HTTP status of the last response, 0 when none arrived
    std::string body;     // empty unless ok
    std::string error;    // why it failed (UTF-8), for logs and tests
};

// The largest body accepted; a longer one fails the request.
constexpr size_t kHttpBodyLimit = 1024 * 1024;

// The agent text sent with every request: this program and its version.
std::string httpAgent();

// Runs the request. Fails (ok false, empty body) on a connection error, an HTTP error status, a
// body over kHttpBodyLimit, the time limit, or when `abort` becomes true (checked several times a
// second while the transfer runs).
HttpResult httpFetch(const HttpRequest& request, const std::atomic<bool>* abort = nullptr);

} // namespace qv
