#include "engine/journal.h"

#include "core/run_control.h"

namespace qv {

void RenameJournal::addName(NameRecord r) {
    std::lock_guard lock(m_mutex);
    m_names.push_back(std::move(r));
}
void RenameJournal::addAttribute(AttributeRecord r) {
    std::lock_guard lock(m_mutex);
    m_attributes.push_back(std::move(r));
}
void RenameJournal::addTime(TimeRecord r) {
    std::lock_guard lock(m_mutex);
    m_times.push_back(std::move(r));
}
void RenameJournal::addTagV1(TagV1Record r) {
    std::lock_guard lock(m_mutex);
    m_tagsV1.push_back(std::move(r));
}
void RenameJournal::addTagV2(TagV2Record r) {
    std::lock_guard lock(m_mutex);
    m_tagsV2.push_back(std::move(r));
}

bool RenameJournal::holdsRun() const {
    std::lock_guard lock(m_mutex);
    return !m_names.empty() || !m_attributes.empty() || !m_times.empty() || !m_tagsV1.empty() ||
           !m_tagsV2.empty();
}

void RenameJournal::clear() {
    std::lock_guard lock(m_mutex);
    m_names.clear();
    m_attributes.clear();
    m_times.clear();
    m_tagsV1.clear();
    m_tagsV2.clear();
}

std::vector<NameRecord> RenameJournal::names() const {
    std::lock_guard lock(m_mutex);
    return m_names;
}
std::vector<AttributeRecord> RenameJournal::attributes() const {
    std::lock_guard lock(m_mutex);
    return m_attributes;
}
std::vector<TimeRecord> RenameJournal::times() const {
    std::lock_guard lock(m_mutex);
    return m_times;
}
std::vector<TagV1Record> RenameJournal::tagsV1() const {
    std::lock_guard lock(m_mutex);
    return m_tagsV1;
}
std::vector<TagV2Record> RenameJournal::tagsV2() const {
    std::lock_guard lock(m_mutex);
    return m_tagsV2;
}

RenameJournal& renameJournal() {
    static RenameJournal journal;
    return journal;
}

void discardJournal() {
    renameJournal().clear();
    resetCounters();
}

bool journalHoldsRun() { return renameJournal().holdsRun(); }

} // namespace qv
