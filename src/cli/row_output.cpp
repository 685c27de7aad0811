#include "cli/row_output.h"

#include "core/codec.h"

#include <cstdio>

namespace qv::cli {

void appendTsvField(std::string& out, std::string_view utf8) {
    for (const char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

namespace {

// The length of the valid UTF-8 character at `i`, 0 when the byte there starts none.
size_t utf8CharLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4, so 0xE4 >> 4 is 14, giving 3. The whole sequence must then fit in s and pass
    // the strict check, so overlong and surrogate forms give 0.
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    return n != 0 && i + n <= s.size() && isValidUtf8(s.substr(i, n)) ? n : 0;
}

} // namespace

std::string jsonString(std::string_view bytes) {
    std::string out = "\"";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const size_t n = utf8CharLength(bytes, i);
            if (n == 0) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\udc%02x", u);
                out += buf;
            } else {
                out.append(bytes.substr(i, n));
                // Skips the rest of the character; the loop's ++i then moves past its last byte.
                i += n - 1;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

} // namespace qv::cli
