/*
 * Runs one HTTP(S) request with libcurl on the calling thread and collects the body into memory.
 * httpFetch normalises the method, fills in default headers, configures a fresh easy handle and
 * runs it to the end. Two libcurl callbacks share a Transfer record: onBody collects the body and
 * stops at the size limit, and onProgress stops on abort or deadline. After the transfer, the
 * flags those callbacks set turn curl's error code into a readable reason.
 */
#include "update/http_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#ifndef QUORVANE_VERSION_TEXT
#define QUORVANE_VERSION_TEXT "2.2.2.0125"
#endif

namespace qv {
namespace {

// The state the two callbacks share with httpFetch; the flags let httpFetch tell a deliberate stop
// from other curl errors.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
    std::chrono::steady_clock::time_point deadline;
    bool timedOut = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The check comes before appending, so the body never goes past the limit: with 1 MiB − 10
    // bytes already kept, a 20-byte chunk is refused as a whole.
    if (t->body.size() + n > kHttpBodyLimit) {
        t->tooLarge = true;
        return 0; // curl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// Called by curl about once a second and on every chunk; a non-zero return ends the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // Abort is checked first, so a request that is both aborted and past its deadline leaves
    // timedOut false.
    if (t->abort && t->abort->load())
        return 1;
    if (std::chrono::steady_clock::now() >= t->deadline) {
        t->timedOut = true;
        return 1;
    }
    return 0;
}

bool hasHeader(const std::string& headers, const std::string& name) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    // Both sides are lower-cased, and a CR LF is put in front so the first line matches too. The
    // colon must follow the name directly, so looking for "Accept" does not match an existing
    // "Accept-Language:" line.
    const std::string all = "\r\n" + lower(headers);
    return all.find("\r\n" + lower(name) + ":") != std::string::npos;
}

// Header lines ("Name: value\r\n...") as a curl list; the caller frees it.
curl_slist* headerList(const std::string& headers) {
    curl_slist* list = nullptr;
    size_t start = 0;
    while (start < headers.size()) {
        // A last line without CR LF runs to the end of the text. The step of 2 then puts start
        // past the end and ends the loop. Empty lines, as in "\r\n\r\n", are skipped.
        size_t end = headers.find("\r\n", start);
        if (end == std::string::npos)
            end = headers.size();
        const std::string line = headers.substr(start, end - start);
        if (!line.empty())
            list = curl_slist_append(list, line.c_str());
        start = end + 2;
    }
    return list;
}

void initCurlOnce() {
    static std::once_flag once;
    // curl_global_init is not thread-safe, so call_once keeps concurrent first calls from running
    // it twice.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::string httpAgent() { return std::string("Quorvane/") + QUORVANE_VERSION_TEXT + " (Linux; libcurl)"; }

HttpResult httpFetch(const HttpRequest& request, const std::atomic<bool>* abort) {
    HttpResult result;
    std::string method = request.method;
    std::transform(method.begin(), method.end(), method.begin(), [](unsigned char c) { return std::toupper(c); });
    // "post" becomes "POST". Any other non-empty method is refused before a curl handle exists; an
    // empty one stays curl's default GET.
    if (!method.empty() && method != "GET" && method != "POST") {
        result.error = "unsupported method " + method;
        return result;
    }
    initCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl_easy_init failed";
        return result;
    }

    // The millisecond field wins: 250 ms gives 250; timeoutSeconds 5 gives 5000; both zero give
    // 90000.
    const long limitMs = request.timeoutMilliseconds > 0 ? request.timeoutMilliseconds
                         : request.timeoutSeconds > 0   ? request.timeoutSeconds * 1000L
                                                        : 90 * 1000L;
    Transfer transfer;
    transfer.abort = abort;
    // This deadline is checked in onProgress, alongside curl's own CURLOPT_TIMEOUT_MS limit set
    // below; either one ending the transfer is reported as a timeout.
    transfer.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);

    std::string headers = request.extraHeaders;
    if (!hasHeader(headers, "Accept"))
        headers += "Accept: */*\r\n";
    if (!hasHeader(headers, "Referer"))
        headers += "Referer: " + request.url + "\r\n";
    if (!hasHeader(headers, "Accept-Language"))
        headers += "Accept-Language: en-us\r\n";
    if (method == "POST" && !request.postData.empty()) {
        if (!hasHeader(headers, "Content-Type"))
            headers += "Content-Type: application/x-www-form-urlencoded\r\n";
    }
    // curl does not copy this list, so it is freed only after curl_easy_perform has returned.
    curl_slist* list = headerList(headers);

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // safe on worker threads
    // curl copies string options, so the temporary agent text may end with this statement.
    curl_easy_setopt(curl, CURLOPT_USERAGENT, httpAgent().c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    // With this option, an HTTP status of 400 or above fails the transfer instead of returning the
    // error page as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limitMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kHttpBodyLimit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // A fresh connection each time: the page is read once per check, never from a cache.
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    std::string proxy = request.proxy;
    // Spaces are removed, so "host : 8080" becomes "host:8080"; a proxy made only of spaces falls
    // back to curl's default.
    proxy.erase(std::remove(proxy.begin(), proxy.end(), ' '), proxy.end());
    if (!proxy.empty())
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
    if (method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl does not copy POSTFIELDS. request.postData must stay unchanged until
        // curl_easy_perform returns.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.postData.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postData.size()));
    }

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    // This is read before cleanup. It stays 0 when no response arrived, and it is filled on
    // failures too.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        result.ok = true;
        result.body = std::move(transfer.body);
        return result;
    }
    // The flags are tested before the codes: a refused chunk ends as a write error, and a callback
    // stop ends as an abort, so the codes alone would hide the reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        result.error = "response body larger than 1 MiB";
    else if (transfer.timedOut || code == CURLE_OPERATION_TIMEDOUT)
        result.error = "timed out after " + std::to_string(limitMs) + " ms";
    else if (abort && abort->load())
        result.error = "aborted";
    else
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    return result;
}

} // namespace qv
