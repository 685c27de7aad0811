#pragma once
// How quorvane-cli writes a row for scripts: TSV fields that keep one row per line, and JSON.

#include <string>
#include <string_view>

namespace qv::cli {

// Appends a TSV field: backslash, TAB, LF and CR become \\, \t, \n and \r, so a name can never
// split a line or a column. Everything else (UTF-8 included) is kept as it is.
void appendTsvField(std::string& out, std::string_view utf8);

// A JSON string literal (quotes included) of UTF-8 text; control characters as \uXXXX.
std::string jsonString(std::string_view utf8);

} // namespace qv::cli
