#pragma once
// The list and options the report benchmarks print: checked rows with Chinese names, a sequence
// column, a formula column and a statistics row, as in the CLI's 300-row report test.

#include "core/codec.h"
#include "filelist/file_list.h"
#include "print/print_settings.h"

#include <map>
#include <memory>
#include <string>

namespace qv::bench {

// Checked rows with Chinese names and the cells a loaded folder gives.
// Made once per size and kept for the run.
inline FileList& sampleList(int rows) {
    static std::map<int, std::unique_ptr<FileList>> lists;
    std::unique_ptr<FileList>& list = lists[rows];
    if (!list) {
        list = std::make_unique<FileList>();
        for (int i = 1; i <= rows; ++i) {
            FileEntry row;
            row.checked = true;
            row.cells[nameColumn] = utf8ToGb("报告_第" + std::to_string(i) + "号_西湖.txt");
            row.cells[sizeColumn] = std::to_string(1000 + i * 37 % 90000);
            row.cells[typeColumn] = utf8ToGb("文本文档");
            row.cells[modifiedColumn] = "2024-05-" + std::to_string(10 + i % 20) + " 12:34:56";
            row.cells[folderColumn] = "/home/user/reports/";
            list->addRow(std::move(row));
        }
    }
    return *list;
}

// The options of the CLI's 300-row report test, over three list columns.
inline PrintSettings sampleSettings() {
    PrintSettings s;
    s.title = utf8ToGb("文件清单");
    s.header = utf8ToGb("左边|中间|右边");
    s.sequenceColumn = true;
    s.pageNumbers = PageNumberPosition::bottomCentre;
    s.colours = ColourScheme::builtIn;
    s.printColumns = {nameColumn, sizeColumn, modifiedColumn};
    s.formulas.push_back({utf8ToGb("两倍"), utf8ToGb("[序号]*2")});
    s.totalRow = TotalRowKind::statistics;
    s.statisticColumns = {utf8ToGb("两倍"), utf8ToGb("文件大小")};
    return s;
}

} // namespace qv::bench
