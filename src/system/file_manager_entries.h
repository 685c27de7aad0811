#pragma once
// Context-menu entries that start the program with a clicked file or folder, for the current
// user's file managers: Nautilus and Caja scripts, a Nemo action, Dolphin service menus (KF5 and
// KF6 places) and a desktop entry that offers the program under "Open with" for folders.
// Every file written carries a marker line, and removal deletes only marked files, plus the
// folders that adding had to create when they are empty again. Paths are on-disk bytes.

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
    openWithEntry = 32,
    allFileManagers = 63,
};

struct EntryFile {
    FileManagerKind kind;
    std::string path;
    std::string content;
    unsigned mode; // permission bits
};
// The files for `kinds` that start `program` (an absolute path).
std::vector<EntryFile> fileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds);

// The kinds worth writing on this system: those whose file manager is on PATH, and always the
// "Open with" entry.
unsigned installedFileManagers();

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
// The path a file manager means by one command-line argument: a "file://" URI (as Nemo passes
// it) decoded to its local path; any other text unchanged.
QString launchArgumentPath(const QString& argument);
} // namespace qv
