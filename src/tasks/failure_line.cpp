/*
 * Builds the failure log lines shared by the tasks. The bracket and parenthesis marks are
 * converted from UTF-8 once, into static strings, and a rename line is an ordinary failure line
 * whose "what" part names the target.
 */
#include "tasks/failure_line.h"

#include "core/codec.h"
#include "core/translate.h"
#include "engine/pipeline.h"

namespace qv {

std::string failureLine(const std::string& name, const std::string& what, const std::string& reason) {
    static const std::string open = utf8ToGb("【"), close = utf8ToGb("】"), reasonOpen = utf8ToGb("（"),
                             reasonClose = utf8ToGb("）");
    std::string line = open + name + close + what;
    if (!reason.empty())
        line += reasonOpen + reason + reasonClose;
    return line;
}

std::string renameFailureLine(const std::string& oldName, const std::string& newName, const std::string& reason) {
    static const std::string close = utf8ToGb("】");
    return failureLine(oldName, trGb("更改到【") + visibleName(newName) + close, reason);
}

} // namespace qv
