#pragma once
// The record of the last rename run, for undo. Records keep the row index (what the list shows)
// and the entry's full path after the change, so undo never touches an entry the run did not
// change even when the rows were reordered.

#include "core/formats.h"

#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace qv {

struct NameRecord {
    int row = -1;
    std::string path;    // full path after the rename
    std::string oldName; // name before it
};
struct AttributeRecord {
    int row = -1;
    std::string path;
    uint32_t oldWord = 0;
};
struct TimeRecord {
    int row = -1;
    std::string path;
    FileTimes oldTimes;
};
struct TagV1Record {
    int row = -1;
    std::string path;
    std::array<std::string, 9> oldTexts;
    bool hadTag = true; // false: the run created the tag, undo removes it again
};
struct TagV2Record {
    int row = -1;
    std::string path;
    std::array<std::string, 14> oldTexts;
    bool hadTag = true;
};

class RenameJournal {
public:
    void addName(NameRecord r);
    void addAttribute(AttributeRecord r);
    void addTime(TimeRecord r);
    void addTagV1(TagV1Record r);
    void addTagV2(TagV2Record r);

    bool holdsRun() const;
    void clear();

    // Copies taken under the lock.
    std::vector<NameRecord> names() const;
    std::vector<AttributeRecord> attributes() const;
    std::vector<TimeRecord> times() const;
    std::vector<TagV1Record> tagsV1() const;
    std::vector<TagV2Record> tagsV2() const;

private:
    mutable std::mutex m_mutex;
    std::vector<NameRecord> m_names;
    std::vector<AttributeRecord> m_attributes;
    std::vector<TimeRecord> m_times;
    std::vector<TagV1Record> m_tagsV1;
    std::vector<TagV2Record> m_tagsV2;
};

// The program-wide journal.
RenameJournal& renameJournal();
// Empties the program-wide journal and resets the run counters (every load and every run).
void discardJournal();
bool journalHoldsRun();

} // namespace qv
