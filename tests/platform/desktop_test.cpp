#include "platform/desktop.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace qv;

namespace {

TEST(LinuxDesktop, WithoutAFileManagerOnTheBusLocatingOpensTheFolder) {
    // A bus that cannot be reached: the file manager's ShowItems is not available.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvane-test-bus", 1);
    std::vector<QString> opened;
    auto desktop = makeLinuxDesktop([&](const QUrl& url) {
        opened.push_back(url.toLocalFile());
        return true;
    });
    EXPECT_TRUE(desktop->showItem("/tmp/some folder/a.txt"));
    EXPECT_TRUE(desktop->showItem("/top"));
    EXPECT_TRUE(desktop->openPath("/tmp/b.txt"));
    EXPECT_FALSE(desktop->openPath("relative.txt"));
    EXPECT_EQ(opened, (std::vector<QString>{"/tmp/some folder", "/", "/tmp/b.txt"}));
}

} // namespace
