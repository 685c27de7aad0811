#pragma once
// The attribute panel (7) and the file-time panel (8): settings records, the computation of the
// new times, the time writer, their per-row steps for the rename pipeline, and the undo of their
// journal records.

#include "core/formats.h"
#include "core/panel_state.h"
#include "engine/journal.h"
#include "engine/pipeline.h"

#include <string>
#include <utility>

namespace qv {

// 32·archive + 16·directory + 4·system + 2·hidden + 1·readOnly.
uint32_t attributeValue(bool archive, bool directory, bool system, bool hidden, bool readOnly);

struct AttributeSettings {
    bool archive = false, directory = false, system = false, hidden = false, readOnly = false;
    uint32_t word() const { return attributeValue(archive, directory, system, hidden, readOnly); }
};
// 选择框属性存档, 选择框属性目录, 选择框属性系统, 选择框属性隐藏, 选择框属性只读.
AttributeSettings readAttributeSettings(const PanelState& state);

struct TimeKindSettings {
    bool enabled = false;
    bool keepDate = false;
    CalendarTime date; // year, month and day used; the zero date (or keepDate) keeps the file's date
    std::string hourText, minuteText, secondText, millisecondText; // empty keeps that part
};

struct TimeSettings {
    TimeKindSettings creation, access, write;
};
// 选择框修改创建时间, 选择框创建时间_不改日期, 日期框创建时间_日期, 编辑框创建时间_小时 / _分钟 / _秒 /
// _毫秒, and the same with 访问时间 and 修改时间.
TimeSettings readTimeSettings(const PanelState& state);

// The file's times with the settings applied. Values are not range-checked: hour 25 or
// 31 February stay in the result as typed.
FileTimes applyTimeSettings(const FileTimes& current, const TimeSettings& settings);
// (new times, previous times); unreadable times start from all-zero values.
std::pair<FileTimes, FileTimes> computeNewTimes(const std::string& path, const TimeSettings& settings);

// Writes the three times. A time that is no real calendar time (hour 24, millisecond 1000,
// 31 February) leaves that time as it is on disk; a change of the creation time that the file
// system cannot make fails with nothing changed.
bool applyFileTimes(const std::string& path, const FileTimes& times, std::string* error = nullptr);

// Pipeline steps (panel_registry.cpp).
EntryStep prepareAttributeStep(const PanelState& state, std::string& error);
EntryStep prepareTimeStep(const PanelState& state, std::string& error);

// Undo of one journal record: the path is given its old attribute word or its old times.
bool undoAttributeRecord(const AttributeRecord& record, std::string* error = nullptr);
bool undoTimeRecord(const TimeRecord& record, std::string* error = nullptr);

} // namespace qv
