#pragma once
// An INI file held in memory as its lines, so comments, unknown sections and the order of keys
// survive a rewrite. Everything is engine text (GB18030). Section and key names match without
// regard to the case of Latin letters; the first matching key of the first section that has it wins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class IniDocument {
public:
    // Lines may end with CR LF or LF.
    void parse(std::string_view text);
    // Lines joined by CR LF, with a final CR LF.
    std::string serialize() const;
    bool empty() const { return m_lines.empty(); }

    // The value with white space around it removed and one pair of enclosing quotes taken off.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Creates or replaces the key; false when the stored value already was this one. A value with
    // white space at an end, or enclosed in quotes, is written quoted so that it reads back unchanged.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    // The section names in file order (each once) and the key names of one section, as stored.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;
    // Drops every section of that name with its keys.
    void removeSection(std::string_view section);

private:
    std::vector<std::string> m_lines;
};

} // namespace qv
