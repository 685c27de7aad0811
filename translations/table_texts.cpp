// Prints every text of the control table that the windows show (captions, notes, combo items,
// the meanings of the program options) as lupdate input, one QT_TRANSLATE_NOOP line each.

#include "settings/control_table.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string quoted(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n' || c == '\r') {
            out += c == '\n' ? "\\n" : "\\r";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

int main() {
    std::set<std::string> texts;
    for (const qv::ControlInfo& c : qv::controlTable()) {
        texts.insert(c.caption);
        texts.insert(c.hint);
        texts.insert(c.noteTitle);
        texts.insert(c.note);
        texts.insert(c.items.begin(), c.items.end());
    }
    for (const qv::ProgramOption& o : qv::programOptions())
        texts.insert(o.meaning);
    texts.erase(std::string());
    std::puts("// Written by scripts/translations.py from the control table: lupdate input only.");
    for (const std::string& text : texts)
        std::printf("QT_TRANSLATE_NOOP(\"qv\", %s);\n", quoted(text).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
