/*
 * Finds the published version on a release page and compares it with the program's own version.
 * checkForUpdate fetches the page through httpFetch and decodes it to engine text. It then cuts
 * out the version line with remoteVersionOf and compares the result using versionParts and
 * isNewerVersion. updateNotice turns the outcome into the title, text and link the front end
 * shows. The addresses and the automatic-check switch come from the settings store and are kept
 * apart from the network step.
 */
#include "update/update_check.h"

#include "core/translate.h"

#include "core/codec.h"
#include "settings/settings_store.h"
#include "update/http_fetch.h"

#ifndef QUORVANE_RELEASE_URL
#define QUORVANE_RELEASE_URL ""
#endif
#ifndef QUORVANE_DOWNLOAD_URL
#define QUORVANE_DOWNLOAD_URL ""
#endif
#ifndef QUORVANE_VERSION_TEXT
#define QUORVANE_VERSION_TEXT "2.2.2.0125"
#endif

namespace qv {
namespace {

// Only spaces and tabs are removed; text made only of them becomes empty.
std::string trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string programVersion() { return QUORVANE_VERSION_TEXT; }

UpdateAddresses updateAddresses(SettingsStore& store) {
    UpdateAddresses a;
    a.releaseUrl = trimmed(store.readValue("检查更新", "发布页", QUORVANE_RELEASE_URL));
    a.downloadUrl = trimmed(store.readValue("检查更新", "下载页", QUORVANE_DOWNLOAD_URL));
    // The fallback uses the release address after trimming, so a download entry made only of
    // spaces also falls back.
    if (a.downloadUrl.empty())
        a.downloadUrl = a.releaseUrl;
    return a;
}

bool automaticUpdateCheck(SettingsStore& store) { return store.readOptionBool("检查更新", "自动检查"); }

std::string remoteVersionOf(std::string_view page) {
    // The marker is converted to GB text because the page has already been decoded to engine text.
    const std::string marker = utf8ToGb("最新版本：");
    const size_t p1 = page.find(marker);
    if (p1 == std::string_view::npos)
        return {};
    // The CR LF is looked for from one byte past the marker; four bytes before it are not part
    // of the version. A line longer than any version is not a version line (and would make a
    // tip of megabytes).
    const std::string_view rest = page.substr(p1, marker.size() + kMaxVersionLine + 2);
    // Example: if the 7 bytes "1.2ABCD" follow the marker before the CR LF, then p2 = marker size
    // + 7, and the result is the first 3 bytes, "1.2". With fewer than 5 bytes before the CR LF,
    // nothing is left and the result is empty.
    const size_t p2 = rest.find("\r\n", marker.size() + 1);
    if (p2 == std::string_view::npos || p2 < marker.size() + 4 + 1)
        return {};
    return std::string(rest.substr(marker.size(), p2 - marker.size() - 4));
}

std::array<std::string, 4> versionParts(std::string_view version) {
    std::array<std::string, 4> parts;
    size_t start = 0;
    for (std::string& part : parts) {
        // After the last dot, start is set one past the end, so the next pass stops. "1.5" gives
        // {"1","5","",""}, while "1." still yields an empty second part.
        if (start > version.size())
            break;
        const size_t dot = version.find('.', start);
        part = std::string(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        start = dot == std::string_view::npos ? version.size() + 1 : dot + 1;
    }
    return parts;
}

bool isNewerVersion(std::string_view own, std::string_view remote) {
    const auto mine = versionParts(own), theirs = versionParts(remote);
    for (size_t i = 0; i < mine.size(); ++i) {
        // An empty part sorts first: own "1.5" and remote "1.5.1" differ at the third part, ""
        // against "1", so the remote version counts as newer. Equal versions return false.
        const int c = theirs[i].compare(mine[i]); // byte-wise, so "10" sorts before "2"
        if (c != 0)
            return c > 0;
    }
    return false;
}

std::string shownVersion(std::string_view remote) {
    const auto parts = versionParts(remote);
    // The first part is always kept, even when empty. Later empty parts drop together with their
    // dot: "1..3" is shown as "1.3".
    std::string shown = parts[0];
    for (size_t i = 1; i < parts.size(); ++i)
        if (!parts[i].empty())
            shown += "." + parts[i];
    return shown;
}

UpdateOutcome checkForUpdate(std::string_view releaseUrl, std::string_view ownVersion, const std::atomic<bool>* abort,
                             int timeoutMs) {
    UpdateOutcome outcome;
    if (trimmed(std::string(releaseUrl)).empty()) {
        outcome.status = UpdateStatus::notConfigured;
        return outcome;
    }
    HttpRequest request;
    // The trimmed engine-text address is converted to UTF-8 before it goes to curl.
    request.url = gbToUtf8(trimmed(std::string(releaseUrl)));
    request.timeoutMilliseconds = timeoutMs;
    const HttpResult page = httpFetch(request, abort);
    // The page may be UTF-8 or GB18030; the version line is looked for in engine text.
    outcome.remoteVersion = page.ok ? remoteVersionOf(decodeFileText(page.body).text) : std::string();
    if (outcome.remoteVersion.empty()) {
        outcome.status = UpdateStatus::failed;
        // A page that loads but holds no usable version line is still a failure, with its own
        // message instead of an HTTP error.
        outcome.error = page.ok ? "no version line in the page" : page.error;
        return outcome;
    }
    outcome.status = isNewerVersion(ownVersion, outcome.remoteVersion) ? UpdateStatus::newer : UpdateStatus::notNewer;
    return outcome;
}

UpdateNotice updateStartNotice() {
    return {UpdateNotice::Kind::balloon, trGb("检查更新"), trGb("正在检测 Quorvane 是否有最新发布版..."), 1,
            false};
}

UpdateNotice updateNotice(const UpdateOutcome& outcome, std::string_view ownVersion, bool verbose) {
    const std::string own(ownVersion);
    switch (outcome.status) {
    case UpdateStatus::newer:
        return {UpdateNotice::Kind::tip, trGb("已有新版本"),
                trGb("您的当前运行版本为：") + own + trGb("  检测到已发布新版本，最新版本为：") +
                    shownVersion(outcome.remoteVersion) + trGb("\r\n点击下载更新 >>>"),
                1, true};
    case UpdateStatus::notNewer:
        // A quiet check yields a default notice whose kind is none, meaning nothing is shown.
        if (!verbose)
            return {};
        return {UpdateNotice::Kind::balloon, trGb("未发现新版本"),
                trGb("您的当前运行版本为：") + own + trGb("  未检测到新版本！"), 1, false};
    case UpdateStatus::failed:
        if (!verbose)
            return {};
        return {UpdateNotice::Kind::balloon, trGb("检查更新"),
                trGb("检测最新版失败！请检查网络是否通畅以及有否被防火墙所阻止。"), 3, false};
    case UpdateStatus::notConfigured:
        if (!verbose)
            return {};
        return {UpdateNotice::Kind::balloon, trGb("检查更新"),
                trGb("检测最新版失败！尚未设置发布页地址：请在 Quorvane.ini 的 [检查更新] 节写入 发布页=网址。"), 3,
                false};
    }
    // Reached only for a status value outside the four listed.
    return {};
}

} // namespace qv
