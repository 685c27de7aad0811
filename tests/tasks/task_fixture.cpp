/*
 * Shared helpers for the task tests. CapturingNotifier stores each notice as UTF-8 instead of
 * showing it. RefusingFileSystem forwards to the Linux file system and installs itself as the
 * process file system while it lives. MappedNames puts a static-map transform under one panel and
 * restores that panel's earlier factory when destroyed. TaskTest connects the notifier to its
 * list's tasks in its constructor and disconnects it in its destructor.
 */
#include "task_fixture.h"

#include "core/codec.h"

#include <filesystem>

namespace qv::test {

// Converts from GB text to UTF-8 so tests can compare with UTF-8 literals. The int argument is
// ignored.
void CapturingNotifier::showBalloon(const std::string& title, const std::string& text, int) {
    balloons.push_back({gbToUtf8(title), gbToUtf8(text)});
}
void CapturingNotifier::showTip(const std::string& title, const std::string& text) {
    tips.push_back({gbToUtf8(title), gbToUtf8(text)});
}
// Records the question and returns the preset answer, true unless the test changes it.
bool CapturingNotifier::ask(const std::string& title, const std::string& text) {
    questions.push_back({gbToUtf8(title), gbToUtf8(text)});
    return answer;
}
// Compares titles only, against every balloon recorded so far.
bool CapturingNotifier::sawBalloon(const std::string& titleUtf8) const {
    for (const Notice& n : balloons)
        if (n.title == titleUtf8)
            return true;
    return false;
}

// Installs itself on construction and sets the file system to nullptr on destruction, so two
// instances must not live at the same time.
RefusingFileSystem::RefusingFileSystem() : m_real(makeLinuxFileSystem()) { setFileSystem(this); }
RefusingFileSystem::~RefusingFileSystem() { setFileSystem(nullptr); }

// The refusal is checked before the real rename. afterRename runs only after a rename that
// succeeded, so a test can stop the run between two files.
bool RefusingFileSystem::rename(const std::string& from, const std::string& to, std::string* e) {
    if (refuseRename.count(from) != 0) {
        if (e)
            *e = "refused";
        return false;
    }
    if (!m_real->rename(from, to, e))
        return false;
    if (afterRename)
        afterRename(from);
    return true;
}

bool RefusingFileSystem::remove(const std::string& p, std::string* e) {
    if (refuseRemove.count(p) != 0) {
        if (e)
            *e = "refused";
        return false;
    }
    return m_real->remove(p, e);
}

bool RefusingFileSystem::writeFileAtomic(const std::string& p, const std::string& b, std::string* e) {
    if (refuseWrite.count(p) != 0) {
        if (e)
            *e = "refused";
        return false;
    }
    return m_real->writeFileAtomic(p, b, e);
}

bool RefusingFileSystem::writeNewFile(const std::string& p, const std::string& b, std::string* e) {
    if (refuseWrite.count(p) != 0) {
        if (e)
            *e = "refused";
        return false;
    }
    return m_real->writeNewFile(p, b, e);
}

TaskTest::TaskTest() { list.tasks().setPresenter(&notices); }

TaskTest::~TaskTest() { list.tasks().setPresenter(nullptr); }

namespace {

// A function-local static, so the plain function mappedTransform can reach the map without
// capturing anything, and MappedNames can bind a reference to it.
std::map<std::string, std::string>& mappedNames() {
    static std::map<std::string, std::string> names;
    return names;
}

// Ignores the panel state and leaves the error text alone. An unmapped name gives an empty string.
NameTransform mappedTransform(const PanelState&, std::string&) {
    return [](const std::string& name, const std::string&) {
        const auto it = mappedNames().find(name);
        return it == mappedNames().end() ? std::string() : it->second;
    };
}

} // namespace

// Keeps the panel's current factory and empties the shared map before installing the mapped
// transform.
MappedNames::MappedNames() : names(mappedNames()), m_saved(nameTransformFactory(kPanel)) {
    names.clear();
    registerNameTransform(kPanel, &mappedTransform);
}

// Puts back the saved factory and empties the map, so the next test starts with no mappings.
MappedNames::~MappedNames() {
    registerNameTransform(kPanel, m_saved);
    names.clear();
}

PanelState replaceState(const std::string& from, const std::string& to) {
    PanelState s;
    s.setFlag("单选框替换文件名", true);
    s.set("编辑框替换源", gb(from));
    s.set("编辑框替换标", gb(to));
    return s;
}

// Each added row is checked, so every run includes it unless a test unchecks it.
int TaskTest::addFile(const std::string& relativeUtf8, const std::string& bytes) {
    dir.write(relativeUtf8, bytes);
    const int row = list.addEntry(path(relativeUtf8));
    list.setChecked(row, true);
    return row;
}

// Uses symlink_status, so a dangling symbolic link still counts as existing.
bool TaskTest::existsOnDisk(const std::string& relativeUtf8) const {
    return std::filesystem::exists(std::filesystem::symlink_status(dir.path() / relativeUtf8));
}

std::string TaskTest::gbToUtf8Text(const std::string& gbText) { return gbToUtf8(gbText); }

} // namespace qv::test
