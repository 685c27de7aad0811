#pragma once
// One line of a failure log: "【name】" + what was attempted + "（reason）" when there is one.
// Every task of this folder logs its failures in this form (engine text).

#include <string>

namespace qv {

std::string failureLine(const std::string& name, const std::string& what, const std::string& reason = {});
// The line of a rename that was not made: "【old】更改到【new】", a NUL of the new name shown as "\0".
std::string renameFailureLine(const std::string& oldName, const std::string& newName, const std::string& reason = {});

} // namespace qv
