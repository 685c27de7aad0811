#pragma once
// Exporting the list to a text file: one line per row, the full path or a template of column
// texts, for all, selected or checked rows. Written in GB18030 with CR LF between lines unless
// UTF-8 or LF is chosen; a name that is not UTF-8 on disk is written as its own bytes.

#include "filelist/file_list.h"

#include <functional>
#include <string>

namespace qv {

// Section 导出 of the INI file: 导出项目 and 导出列 (engine text, as stored).
struct ExportSettings {
    std::string exportRows = "0"; // "1" selected rows, "2" checked rows, anything else all rows
    std::string exportColumns;    // "完整路径", or a template with #1 to #9; empty reads as "完整路径"
    bool utf8 = false;            // the file's encoding: UTF-8, else GB18030
    bool crLf = true;             // CR LF between lines, else LF
};

// "完整路径": the folder cell followed by the name cell. Otherwise the template with "#1" to "#9"
// replaced, one after the other, by the texts of columns 0 to 8.
std::string exportRowText(const FileEntry& row, const std::string& exportColumns);

// The text of every taken row, the line end between them and none after the last.
std::string exportText(const FileList& list, const ExportSettings& settings);
// The bytes of the file: exportText in the chosen encoding and line end.
std::string exportFileBytes(const FileList& list, const ExportSettings& settings);

enum class ExportResult { noRows, cancelled, written, failed };

// The export: an empty list shows the balloon "无数据"; `chooseFile` gives the file to write
// (engine text, empty when cancelled), which is replaced as a whole (atomically); the balloon
// "导出" ends in "成功" or "失败".
ExportResult exportList(const FileList& list, const ExportSettings& settings,
                        const std::function<std::string()>& chooseFile);

} // namespace qv
