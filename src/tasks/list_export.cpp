/*
 * Turns the list's rows into export text and writes that text to a file the user chooses.
 * exportText picks rows by the exportRows code and joins the exportRowText of each picked row with
 * the chosen line end. exportFileBytes encodes that text. exportList checks that there are rows,
 * asks for the file, writes it and reports the result in a balloon.
 */
#include "tasks/list_export.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/run_control.h"
#include "core/text.h"
#include "platform/filesystem.h"

namespace qv {

std::string exportRowText(const FileEntry& row, const std::string& exportColumns) {
    // The keyword is converted once, on first use, so it can be compared with the setting as it is
    // stored.
    static const std::string fullPath = utf8ToGb("完整路径");
    if (exportColumns.empty() || exportColumns == fullPath)
        return row.cells[folderColumn] + row.cells[nameColumn];
    std::string text = exportColumns;
    // Column i-1 replaces "#i" for i from 1 to kColumnCount, each pass working on the text already
    // replaced. A cell text that itself holds "#3" is therefore replaced again by the third pass.
    for (int i = 1; i <= kColumnCount; ++i)
        text = replaceAll(text, "#" + std::to_string(i), row.cells[i - 1]);
    return text;
}

std::string exportText(const FileList& list, const ExportSettings& settings) {
    std::string out;
    for (const FileEntry& row : list.entries()) {
        // Any code other than "1" or "2", the default "0" included, takes every row.
        const bool taken = settings.exportRows == "1"   ? row.selected
                           : settings.exportRows == "2" ? row.checked
                                                        : true;
        if (!taken)
            continue;
        // The separator goes only between texts: an empty first text adds none.
        if (!out.empty())
            out += settings.crLf ? "\r\n" : "\n";
        out += exportRowText(row, settings.exportColumns);
    }
    return out;
}

std::string exportFileBytes(const FileList& list, const ExportSettings& settings) {
    const std::string text = exportText(list, settings);
    // The encoder is chosen only by settings.utf8; the line end was already set in exportText.
    return settings.utf8 ? gbToDisk(text) : gbWithRawNameBytes(text);
}

ExportResult exportList(const FileList& list, const ExportSettings& settings,
                        const std::function<std::string()>& chooseFile) {
    if (list.rowCount() == 0) {
        list.tasks().presenter().showBalloon(trGb("无数据"), trGb("当前不存在可导出的表项信息。"), 2);
        return ExportResult::noRows;
    }
    // An unset chooser counts as a cancel, so nothing is written and no balloon is shown.
    const std::string file = chooseFile ? chooseFile() : std::string();
    if (file.empty())
        return ExportResult::cancelled;
    std::string why;
    const bool written = fileSystem().writeOutputFile(file, exportFileBytes(list, settings), &why);
    list.tasks().presenter().showBalloon(trGb("导出"), written ? trGb("导出成功") : trGb("导出失败：") + why, 1);
    return written ? ExportResult::written : ExportResult::failed;
}

} // namespace qv
