#pragma once
// The nine columns of the file list, in their fixed order.

namespace qv {

enum ListColumn : int {
    nameColumn = 0,
    previewColumn = 1,
    sizeColumn = 2,
    typeColumn = 3,
    attributeColumn = 4,
    createdColumn = 5,
    accessedColumn = 6,
    modifiedColumn = 7,
    folderColumn = 8,
};
constexpr int kColumnCount = 9;

// Header titles, UTF-8: "文件名称", "文件预览", "文件大小", "文件类型", "文件属性", "创建时间",
// "访问时间", "修改时间", "所属目录".
extern const char* const kColumnTitles[kColumnCount];

} // namespace qv
