#pragma once
// The update check: read the release page, find the line "最新版本：" and compare the published
// version with the program's own, part by part as texts. The network part runs on the caller's
// thread (a worker); announcing the outcome is left to the front end through updateNotice().

#include <array>
#include <atomic>
#include <string>
#include <string_view>

namespace qv {

class SettingsStore;

// The program's own version, four parts.
std::string programVersion();

// Addresses of the release page (read by the check) and the download page (opened from the
// announcement), from Quorvane.ini [检查更新] 发布页 / 下载页, else the build's defaults. Both are
// engine text; an empty release address means the check is not configured.
struct UpdateAddresses {
    std::string releaseUrl;
    std::string downloadUrl; // the release page when no download page is set
};
UpdateAddresses updateAddresses(SettingsStore& store);
// Whether the check runs by itself after start-up ([检查更新] 自动检查).
bool automaticUpdateCheck(SettingsStore& store);

// The published version in a page (engine text): the text after "最新版本：" up to the next CR LF,
// less its last four bytes; empty when the line is missing, too short, or longer than
// kMaxVersionLine bytes after the marker.
constexpr size_t kMaxVersionLine = 256;
std::string remoteVersionOf(std::string_view page);
// A version cut at "." into exactly four parts (missing parts empty, later parts dropped).
std::array<std::string, 4> versionParts(std::string_view version);
// True when the first part that differs is greater in `remote`, comparing bytes, not numbers.
bool isNewerVersion(std::string_view own, std::string_view remote);
// The four parts joined again, with a "." only in front of a non-empty part.
std::string shownVersion(std::string_view remote);

enum class UpdateStatus { notConfigured, failed, newer, notNewer };
struct UpdateOutcome {
    UpdateStatus status = UpdateStatus::failed;
    std::string remoteVersion; // as found in the page
    std::string error;         // why the page could not be read (UTF-8)
};

// Reads the page at `releaseUrl` (engine text) and compares. `abort` ends the request early;
// `timeoutMs` 0 keeps the 90-second limit.
UpdateOutcome checkForUpdate(std::string_view releaseUrl, std::string_view ownVersion,
                             const std::atomic<bool>* abort = nullptr, int timeoutMs = 0);

// What the front end shows for an outcome (texts in engine text).
struct UpdateNotice {
    enum class Kind { none, balloon, tip };
    Kind kind = Kind::none;
    std::string title;
    std::string text;
    int iconKind = 1;
    bool downloadLink = false; // the tip's link opens the download page
};
// The balloon shown when a verbose check starts.
UpdateNotice updateStartNotice();
// A quiet check announces only a newer version; a verbose one every outcome.
UpdateNotice updateNotice(const UpdateOutcome& outcome, std::string_view ownVersion, bool verbose);

} // namespace qv
