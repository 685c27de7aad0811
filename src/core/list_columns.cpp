#include "core/list_columns.h"

namespace qv {

const char* const kColumnTitles[kColumnCount] = {"文件名称", "文件预览", "文件大小", "文件类型", "文件属性",
                                                 "创建时间", "访问时间", "修改时间", "所属目录"};

} // namespace qv
