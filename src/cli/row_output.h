#pragma once
// How quorvane-cli writes a row for scripts: TSV fields that keep one row per line, and JSON.

#include <string>
#include <string_view>

namespace qv::cli {

// Appends a TSV field: backslash, TAB, LF and CR become \\, \t, \n and \r, so a name can never
// split a line or a column. Everything else (UTF-8 included) is kept as it is.
void appendTsvField(std::string& out, std::string_view utf8);

// A JSON string literal (quotes included) of text that is UTF-8 but for names that are not;
// control characters as \uXXXX. A byte that is not part of valid UTF-8 is written as the lone
// surrogate \udcXX (XX its value), the form Python's "surrogateescape" reads back to the same
// byte (os.fsencode(json.loads(...))), so every name stays reversible.
std::string jsonString(std::string_view bytes);

} // namespace qv::cli
