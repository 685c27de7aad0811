/*
 * Answers file system queries from an in-memory map keyed by full path, and counts each size,
 * attribute, time, rename and listing call so a test can assert which queries the list code made.
 * The constructor installs the object through setFileSystem and the destructor clears it with
 * nullptr, so an instance must outlive every call that reaches it. Nodes added with addFile and
 * addFolder are what listFolder, isFolder, fileSize, attributes, readFileTimes and rename see; the
 * onList and onAttributes hooks run before those queries answer.
 */
#include "filelist/fake_file_system.h"

#include "core/paths.h"

#include <algorithm>

namespace qv::test {

FakeFileSystem::FakeFileSystem() {
    setFileSystem(this);
}
FakeFileSystem::~FakeFileSystem() {
    setFileSystem(nullptr);
}

FakeNode& FakeFileSystem::addFile(const std::string& path, int64_t size, uint32_t attributes) {
    // Re-adding a path replaces its node wholesale, so times set earlier are lost and made
    // readable again.
    FakeNode& n = nodes[path];
    n = FakeNode{false, size, attributes, {}, true};
    return n;
}

FakeNode& FakeFileSystem::addFolder(const std::string& path, uint32_t attributes) {
    FakeNode& n = nodes[path];
    // Folders report size 4096 and always carry attrDirectory, whatever attributes the caller
    // passed.
    n = FakeNode{true, 4096, attributes | attrDirectory, {}, true};
    return n;
}

bool FakeFileSystem::listFolder(const std::string& folder, std::vector<DirEntry>& out) {
    ++listings;
    if (onList)
        onList(folder);
    // A direct child starts with the slash-ended prefix and has no further slash: listing /t
    // matches /t/a but not /t/a/sub.
    const std::string prefix = withTrailingSlash(folder);
    for (const auto& [path, node] : nodes)
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            path.find('/', prefix.size()) == std::string::npos)
            out.push_back(DirEntry{path.substr(prefix.size()), node.folder, symlinks.count(path) != 0});
    // Sorted by ASCII-lowercased name; the sort is stable, so names equal but for case keep the
    // map's byte order.
    std::stable_sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
        return asciiLower(a.name) < asciiLower(b.name);
    });
    // Succeeds if the folder is itself a node or has any child, so a folder implied only by file
    // paths still lists.
    return nodes.count(folder) != 0 || !out.empty();
}

bool FakeFileSystem::isFolder(const std::string& path) {
    const auto it = nodes.find(path);
    return it != nodes.end() && it->second.folder;
}

int64_t FakeFileSystem::fileSize(const std::string& path) {
    ++sizeQueries;
    const auto it = nodes.find(path);
    return it == nodes.end() ? -1 : it->second.size;
}

uint32_t FakeFileSystem::attributes(const std::string& path) {
    ++attributeQueries;
    if (onAttributes)
        onAttributes(path);
    const auto it = nodes.find(path);
    return it == nodes.end() ? 0 : it->second.attributes;
}

bool FakeFileSystem::readFileTimes(const std::string& path, FileTimes& out) {
    ++timeQueries;
    const auto it = nodes.find(path);
    if (it == nodes.end() || !it->second.timesReadable) {
        out = FileTimes{};
        return false;
    }
    out = it->second.times;
    return true;
}

bool FakeFileSystem::rename(const std::string& from, const std::string& to, std::string* error) {
    ++renames;
    // Renaming a path onto itself changes nothing and succeeds only if the path exists.
    if (from == to)
        return nodes.count(from) != 0;
    // Never overwrites: an existing target or a missing source fails and counts as a rename all
    // the same.
    if (nodes.count(to) || !nodes.count(from)) {
        if (error)
            *error = "exists or missing";
        return false;
    }
    // The node is copied out before the erase, since a reference into the map would dangle
    // afterwards.
    FakeNode node = nodes[from];
    nodes.erase(from);
    nodes[to] = node;
    return true;
}

CalendarTime calendar(int year, int month, int day, int hour, int minute, int second) {
    CalendarTime t;
    t.year = static_cast<uint16_t>(year);
    t.month = static_cast<uint16_t>(month);
    t.day = static_cast<uint16_t>(day);
    // The weekday is computed from the date so a fake time carries the same fields as one read
    // from disk.
    t.weekday = static_cast<uint16_t>(dayOfWeek(year, month, day));
    t.hour = static_cast<uint16_t>(hour);
    t.minute = static_cast<uint16_t>(minute);
    t.second = static_cast<uint16_t>(second);
    return t;
}

} // namespace qv::test
