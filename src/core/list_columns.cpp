/*
 * Holds the header titles as Chinese source literals, marked with QT_TRANSLATE_NOOP in context
 * "qv" so translation tools collect them while the array keeps the untranslated text.
 */
#include "core/list_columns.h"
#include "core/translate.h"

namespace qv {

const char* const kColumnTitles[kColumnCount] = {QT_TRANSLATE_NOOP("qv", "文件名称"), QT_TRANSLATE_NOOP("qv", "文件预览"), QT_TRANSLATE_NOOP("qv", "文件大小"), QT_TRANSLATE_NOOP("qv", "文件类型"), QT_TRANSLATE_NOOP("qv", "文件属性"),
                                                 QT_TRANSLATE_NOOP("qv", "创建时间"), QT_TRANSLATE_NOOP("qv", "访问时间"), QT_TRANSLATE_NOOP("qv", "修改时间"), QT_TRANSLATE_NOOP("qv", "所属目录")};

} // namespace qv
