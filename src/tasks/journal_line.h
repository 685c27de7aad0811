#pragma once
// One line of a journal file: a JSON object read without building a document. Undo reads a
// million of these, so the lines this program writes (no spaces, plain numbers, escapes only
// where JSON needs them) are taken in one pass that keeps views into the text; any other valid
// JSON object (a journal reformatted by a tool) is first rewritten in that compact form.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class JsonLine {
public:
    // False when the text is not one JSON object.
    bool parse(std::string_view text);

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool isString(std::string_view key) const;
    // A JSON integer; 0 when the field is missing or holds anything else.
    int64_t integer(std::string_view key) const;
    // A string's value (UTF-8); empty when the field is missing or no string.
    std::string text(std::string_view key) const;
    // A string holding a decimal number (how 64-bit values are kept); 0 when it holds anything else.
    uint64_t unsignedText(std::string_view key) const;
    int64_t signedText(std::string_view key) const;
    // A nested object; an empty one when the field is missing or no object.
    JsonLine object(std::string_view key) const;

    struct Field {
        std::string_view key;   // as written, without quotes
        std::string_view value; // the raw JSON value
    };

private:
    const Field* find(std::string_view key) const;
    bool scan(std::string_view text);

    std::vector<Field> m_fields;
    std::shared_ptr<const std::string> m_owned; // the rewritten text of a line not in compact form
};

} // namespace qv
