/*
 * Exercises the update check against a local HTTP server: text-wise version comparison, reading
 * the version from the release page, the notices built from each outcome, and the HTTP fetch
 * underneath. checkForUpdate fetches a page and returns an UpdateOutcome whose status (newer,
 * notNewer, failed, notConfigured in these tests) updateNotice turns, together with the own
 * version and a verbose flag, into what the user sees. Tests that inspect traffic read the raw
 * requests the server recorded. The fixture clears proxy variables before each test, and the proxy
 * test sets and removes its own.
 */
#include "core/codec.h"
#include "settings/settings_store.h"
#include "support/test_support.h"
#include "update/http_fetch.h"
#include "support/local_http_server.h"
#include "update/update_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace qv {
namespace {

using test::gb;
using test::LocalHttpServer;

// The running version passed as the own version to every check; the remote versions below are
// measured against it.
const char* const kOwn = "2.2.2.0125";

// Every request in these tests stays on 127.0.0.1: proxies from the caller's environment are
// switched off, and the test that needs one sets its own local proxy.
class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each name is removed before every test, so neither a proxy nor a no_proxy exclusion from
        // the runner's environment applies.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy",
                                 "NO_PROXY"})
            ::unsetenv(name);
    }
};

TEST_F(UpdateTest, VersionsCompareAsTextPartByPart) {
    struct Case {
        const char* remote;
        bool newer;
        const char* shown;
    };
    const Case cases[] = {
        {"2.2.3.0101", true, "2.2.3.0101"},
        {"2.2.2.0125", false, "2.2.2.0125"},
        {"2.2.10.0101", false, "2.2.10.0101"}, // "10" sorts before "2"
        {"2.3", true, "2.3"},                  // no dots for the missing parts
        {"2.2.2.0124", false, "2.2.2.0124"},
        {"2.2.2.0125.9", false, "2.2.2.0125"}, // a fifth part is dropped
        {"3..1", true, "3.1"},
        {"10.0.0.0", false, "10.0.0.0"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the remote string, since one loop covers all cases.
        SCOPED_TRACE(c.remote);
        EXPECT_EQ(isNewerVersion(kOwn, c.remote), c.newer);
        EXPECT_EQ(shownVersion(c.remote), c.shown);
    }
}

TEST_F(UpdateTest, PageLineGivesTheVersionWithoutItsLastFourBytes) {
    struct Case {
        const char* pageUtf8;
        const char* version;
    };
    // The version is the rest of the marker line up to CR LF, minus its last four bytes; "2.3abcd"
    // gives "2.3", and four or fewer bytes leave nothing.
    const Case cases[] = {
        {"<p>最新版本：2.2.3.0101</p>\r\nmore", "2.2.3.0101"},
        {"最新版本：2.3abcd\r\n", "2.3"},
        {"最新版本：abcd\r\n", ""},  // CR LF right after the four bytes
        {"最新版本：ab\r\n", ""},    // within four bytes
        {"最新版本：2.3abcd\n", ""}, // no CR LF
        {"最新版：2.3abcd\r\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageUtf8);
        EXPECT_EQ(remoteVersionOf(gb(c.pageUtf8)), c.version);
    }
    // The longest line that is still read, one byte longer, and a line of 900 KB.
    const std::string longest(kMaxVersionLine, '9');
    // A line of exactly kMaxVersionLine bytes is still read and loses its last four bytes; one
    // byte more gives an empty version.
    EXPECT_EQ(remoteVersionOf(gb("最新版本：") + longest + "\r\nx"), longest.substr(0, longest.size() - 4));
    EXPECT_EQ(remoteVersionOf(gb("最新版本：") + longest + "9\r\nx"), "");
    // A 900 KB line is far past the limit and yields nothing rather than a huge version.
    EXPECT_EQ(remoteVersionOf(gb("最新版本：") + std::string(900 * 1024, '2') + "\r\n"), "");
}

// A page as the release server sends it.
std::string page(const std::string& version) { return "<html>\r\n最新版本：" + version + "</p>\r\n</html>\r\n"; }

// The page puts "</p>" after the version, so dropping four bytes leaves "2.3".
TEST_F(UpdateTest, NewerVersionIsAnnouncedWithItsDownloadLink) {
    LocalHttpServer server({200, page("2.3"), {}, 0});
    const UpdateOutcome outcome = checkForUpdate(server.url("/release.html"), kOwn);
    EXPECT_EQ(outcome.status, UpdateStatus::newer);
    // A newer version gives the same tip in both modes, with the download link set.
    for (bool verbose : {false, true}) {
        const UpdateNotice n = updateNotice(outcome, kOwn, verbose);
        EXPECT_EQ(n.kind, UpdateNotice::Kind::tip);
        EXPECT_EQ(n.title, gb("已有新版本"));
        EXPECT_EQ(n.text, gb("您的当前运行版本为：2.2.2.0125  检测到已发布新版本，最新版本为：2.3\r\n点击下载更新 >>>"));
        EXPECT_TRUE(n.downloadLink);
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 is a prefix test: the request line must open the request.
    EXPECT_EQ(requests[0].rfind("GET /release.html HTTP/1.1\r\n", 0), 0u);
    // The User-Agent carries the own version.
    EXPECT_NE(requests[0].find("User-Agent: Quorvane/2.2.2.0125"), std::string::npos);
}

TEST_F(UpdateTest, PageInGb18030ReadsLikeUtf8) {
    // The same page sent in GB18030 must still be read as a newer version.
    LocalHttpServer server({200, utf8ToGb(page("2.2.3.0101")), {}, 0});
    EXPECT_EQ(checkForUpdate(server.url(), kOwn).status, UpdateStatus::newer);
}

TEST_F(UpdateTest, SameVersionIsToldOnlyWhenAsked) {
    LocalHttpServer server({200, page(kOwn), {}, 0});
    const UpdateOutcome outcome = checkForUpdate(server.url(), kOwn);
    // An equal version is not newer; the quiet check shows nothing, the verbose one a balloon with
    // icon kind 1.
    EXPECT_EQ(outcome.status, UpdateStatus::notNewer);
    EXPECT_EQ(updateNotice(outcome, kOwn, false).kind, UpdateNotice::Kind::none);
    const UpdateNotice n = updateNotice(outcome, kOwn, true);
    EXPECT_EQ(n.kind, UpdateNotice::Kind::balloon);
    EXPECT_EQ(n.title, gb("未发现新版本"));
    EXPECT_EQ(n.text, gb("您的当前运行版本为：2.2.2.0125  未检测到新版本！"));
    EXPECT_EQ(n.iconKind, 1);
}

TEST_F(UpdateTest, UnreadablePagesFailAndOnlyAVerboseCheckSaysSo) {
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
    };
    // A 404 or 500 fails even though the body names a newer version, and a body past
    // kHttpBodyLimit fails whatever it holds.
    const Case cases[] = {
        {"no version line", {200, "<html>nothing here</html>\r\n", {}, 0}},
        {"line too short", {200, "最新版本：abc\r\n", {}, 0}},
        {"not found", {404, page("9.9"), {}, 0}},
        {"server error", {500, page("9.9"), {}, 0}},
        {"body over 1 MiB", {200, page("9.9") + std::string(kHttpBodyLimit, 'x'), {}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server(c.response);
        const UpdateOutcome outcome = checkForUpdate(server.url(), kOwn);
        EXPECT_EQ(outcome.status, UpdateStatus::failed);
        // Failures stay silent unless the check is verbose, which then shows the network hint with
        // icon kind 3.
        EXPECT_EQ(updateNotice(outcome, kOwn, false).kind, UpdateNotice::Kind::none);
        const UpdateNotice n = updateNotice(outcome, kOwn, true);
        EXPECT_EQ(n.text, gb("检测最新版失败！请检查网络是否通畅以及有否被防火墙所阻止。"));
        EXPECT_EQ(n.iconKind, 3);
    }
}

TEST_F(UpdateTest, RefusedConnectionFails) {
    // closedPort gives a port with no listener, so the connection is refused and the outcome
    // carries a non-empty error.
    const std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/";
    const UpdateOutcome outcome = checkForUpdate(url, kOwn);
    EXPECT_EQ(outcome.status, UpdateStatus::failed);
    EXPECT_FALSE(outcome.error.empty());
}

TEST_F(UpdateTest, SlowServerIsAbandonedAtTheTimeLimit) {
    // The fourth Response field delays the reply; the limit passed below is far shorter, so the
    // check must give up and report "timed out" well within 3 seconds.
    LocalHttpServer server({200, page("9.9"), {}, 5000});
    const auto start = std::chrono::steady_clock::now();
    const UpdateOutcome outcome = checkForUpdate(server.url(), kOwn, nullptr, 300);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome.status, UpdateStatus::failed);
    EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << outcome.error;
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

TEST_F(UpdateTest, AbortEndsARunningRequest) {
    LocalHttpServer server({200, page("9.9"), {}, 5000});
    std::atomic<bool> abort{false};
    // Raises the abort flag 200 ms into the request; the fetch must stop early with no body.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        abort = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const HttpResult r = httpFetch({server.url(), "", "", "", "", 0, 0}, &abort);
    stopper.join();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(UpdateTest, ProxyFromTheEnvironmentIsUsed) {
    // The "proxy" is the local server: the request reaches it in absolute form.
    LocalHttpServer proxy({200, page("2.3"), {}, 0});
    ::setenv("http_proxy", proxy.url().c_str(), 1);
    // The .invalid host can never resolve, so success shows the request went through the proxy,
    // which receives the full URL in the request line.
    const UpdateOutcome outcome = checkForUpdate("http://updates.invalid/page.html", kOwn);
    ::unsetenv("http_proxy");
    EXPECT_EQ(outcome.status, UpdateStatus::newer);
    const auto requests = proxy.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET http://updates.invalid/page.html HTTP/1.1\r\n", 0), 0u);
}

TEST_F(UpdateTest, CookiesAreNotKeptAndOtherSchemesAreRefused) {
    // The third Response field adds a Set-Cookie header; the second request must not send it back.
    LocalHttpServer server({200, page("2.3"), "Set-Cookie: id=42; Path=/\r\n", 0});
    ASSERT_TRUE(httpFetch({server.url(), "", "", "", "", 0, 0}).ok);
    ASSERT_TRUE(httpFetch({server.url(), "", "", "", "", 0, 0}).ok);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].find("Cookie:"), std::string::npos);

    test::TempDir dir;
    // A file URL is refused even though the file exists, and so is the DELETE method.
    const std::string local = "file://" + dir.write("page.html", page("9.9")).string();
    EXPECT_FALSE(httpFetch({local, "", "", "", "", 0, 0}).ok);
    EXPECT_FALSE(httpFetch({server.url(), "DELETE", "", "", "", 0, 0}).ok);
}

TEST_F(UpdateTest, AddressesComeFromTheSettingsFile) {
    test::TempDir dir;
    SettingsStore store(dir.path() / "Quorvane.ini");
    // A fresh settings file has the automatic check switched on.
    EXPECT_TRUE(automaticUpdateCheck(store));
    // An empty address in the file leaves the check off even when the build names a page.
    ASSERT_TRUE(store.writeValue("检查更新", "发布页", ""));
    // An empty release address yields notConfigured, silent when quiet and icon kind 3 when
    // verbose.
    const UpdateOutcome none = checkForUpdate(updateAddresses(store).releaseUrl, kOwn);
    EXPECT_EQ(none.status, UpdateStatus::notConfigured);
    EXPECT_EQ(updateNotice(none, kOwn, false).kind, UpdateNotice::Kind::none);
    EXPECT_EQ(updateNotice(none, kOwn, true).iconKind, 3);

    // Spaces around the address are trimmed.
    ASSERT_TRUE(store.writeValue("检查更新", "发布页", " http://127.0.0.1/r.html "));
    UpdateAddresses a = updateAddresses(store);
    EXPECT_EQ(a.releaseUrl, "http://127.0.0.1/r.html");
    EXPECT_EQ(a.downloadUrl, a.releaseUrl); // no download page: the release page
    ASSERT_TRUE(store.writeValue("检查更新", "下载页", "http://127.0.0.1/d.html"));
    EXPECT_EQ(updateAddresses(store).downloadUrl, "http://127.0.0.1/d.html");
    // Switching the toggle off turns the automatic check off.
    ASSERT_TRUE(store.storeToggle("检查更新", "自动检查", false));
    EXPECT_FALSE(automaticUpdateCheck(store));
}

} // namespace
} // namespace qv
