#pragma once
// Context-menu entries that start the program with the selected files and folders (all of them,
// in one start), for the current user's file managers: Nautilus and Caja scripts, a Nemo action,
// Dolphin service menus (KF5 and KF6 places), a Thunar custom action (in uca.xml, beside the
// user's own), a Deepin/UOS file manager menu extension and a DES-EMA action that PCManFM-Qt and
// other libfm readers of ~/.local/share/file-manager/actions show. None makes the program the
// opener of folders. Every file written carries a marker, and removal deletes only marked files
// (in uca.xml only the marked action), plus the folders that adding had to create when they are
// empty again. Paths are on-disk bytes.

#include <QString>

#include <string>
#include <vector>

namespace qv {

// Where the user's files go: $XDG_DATA_HOME (else ~/.local/share) and $XDG_CONFIG_HOME (else
// ~/.config), without a trailing "/".
struct UserPlaces {
    std::string dataHome;
    std::string configHome;
};
UserPlaces currentUserPlaces();

enum FileManagerKind : unsigned {
    nautilusScript = 1,
    cajaScript = 2,
    nemoAction = 4,
    dolphinKf5 = 8,
    dolphinKf6 = 16,
    thunarAction = 32,
    deepinMenu = 64,
    fileManagerActions = 128, // DES-EMA: PCManFM-Qt, LXQt and other libfm readers
    allFileManagers = 255,
};

struct EntryFile {
    FileManagerKind kind;
    std::string path;
    std::string content; // for thunarAction: the action alone, merged into the file when added
    unsigned mode;       // permission bits
};
// The files for `kinds` that start `program` (an absolute path).
std::vector<EntryFile> fileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds);

// The kinds worth writing on this system: those whose file manager is on PATH.
unsigned installedFileManagers();

// Thunar's uca.xml with our action for `program` put in place of an earlier one of ours (or
// appended; `program` empty: only removed), every other action kept; `existing` empty makes a
// new file. False, with `error` (engine text), when
// `existing` is not a well-formed uca.xml: the user's file is never rewritten from a guess.
bool mergedUcaXml(const std::string& existing, const std::string& program, std::string& merged, std::string& error);

struct IntegrationResult {
    bool ok = true;
    std::vector<std::string> files;          // written, or removed
    std::vector<std::string> createdFolders; // folders adding created, outermost first
    std::string error;                       // engine text: the first failure
};

// Writes the entries (each atomically; a file of the same name that is not ours is left alone
// and counts as a failure). Entries written before a failure stay in place.
IntegrationResult addFileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds);
// Deletes every marked entry of every kind, then those of `createdFolders` that are empty.
IntegrationResult removeFileManagerEntries(const UserPlaces& places, const std::vector<std::string>& createdFolders);

} // namespace qv

namespace qv {
// The path a file manager means by one command-line argument, as on-disk bytes: a "file://" URI
// (as Nemo passes it) decoded to its local path, escapes of bytes that are not UTF-8 included;
// any other argument unchanged.
std::string launchArgumentPath(const std::string& argument);
} // namespace qv
