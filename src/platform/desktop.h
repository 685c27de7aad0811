#pragma once
// The desktop around the program: opening a document with the user's application and showing an
// entry in the file manager. Paths are engine text. Nothing here runs a shell command line.
// Tests put a fake in place with setDesktop().

#include <functional>
#include <memory>
#include <string>

class QUrl;

namespace qv {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a file or folder with its default application; false when nothing could start it.
    virtual bool openPath(const std::string& path) = 0;
    // Shows the entry selected in the file manager; where no file manager offers that, opens the
    // folder holding it.
    virtual bool showItem(const std::string& path) = 0;
};

// The process-wide desktop: the Linux one unless another was put in place.
Desktop& desktop();
// Installs `d` (not owned); nullptr restores the Linux one.
void setDesktop(Desktop* d);

// Opens a URL with the user's application. The desktop program passes QDesktopServices::openUrl;
// without one, xdg-open (else gio open) is started directly with the URL as its one argument.
using UrlOpener = std::function<bool(const QUrl& url)>;

// The Linux desktop: org.freedesktop.FileManager1.ShowItems over the session bus, falling back to
// opening the folder; documents through `opener`.
std::unique_ptr<Desktop> makeLinuxDesktop(UrlOpener opener = {});

} // namespace qv
