#pragma once
// Garbled names made readable: the bytes of a name read in the encoding they were written in.
//
// A name comes to Linux garbled in a few known ways: its GBK, Big5 or Shift-JIS bytes kept as they
// were (not valid UTF-8), or those bytes (or UTF-8 ones) decoded by a tool as code page 437, 850,
// 1252 or Latin-1 and stored again as UTF-8, once or twice. Every reading that undoes one of these
// is scored by how plausible its characters are (common Chinese characters by their frequency,
// kana, Latin letters; box drawing, symbols and rare characters count against it), and the best
// one is proposed when it is clearly better than the name as it is.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One way the bytes may have been written: `encoding` is what they are ("GB18030", "Big5",
// "Shift_JIS", "UTF-8"), `misreadAs` the code pages a tool decoded them with on their way here,
// outermost last ("CP437", "CP850", "CP1252", "Latin-1"; empty for raw bytes).
struct NameReading {
    std::string encoding;
    std::vector<std::string> misreadAs;
    std::string name; // engine text
    double score = 0;
};

struct NameRepair {
    bool changed = false;  // a reading better than the name as it is was found
    NameReading best;      // the proposal; the name as it is when not changed
    // Other readings that scored about as well as the proposal, with a different text: the
    // proposal is then a guess the user should check.
    std::vector<NameReading> ties;
    bool tied() const { return !ties.empty(); }
};

// The repair of a name given by its bytes on disk.
NameRepair repairNameBytes(std::string_view diskBytes);
// The same for a name in engine text (its on-disk escapes turned back into bytes first).
NameRepair repairName(std::string_view name);

// "GB18030", or "GB18030 (CP437)" for bytes a tool read as code page 437.
std::string readingLabel(const NameReading& reading);
// The preview's note for a tied proposal, engine text: which readings were possible.
std::string tieNote(const NameRepair& repair);

// True when the name's bytes on disk are not valid UTF-8.
bool isGarbledOnDisk(std::string_view name);
// True for a name the filter of garbled names shows: not UTF-8 on disk, or one the repair changes.
bool needsRepair(std::string_view name);

// The code conversions of the convert panel on a file name: "ANSI" is the name's GBK (GB18030)
// bytes as the file system stores them. ANSI to UTF-8 reads bytes that are not valid UTF-8 as
// GB18030 (a name already valid UTF-8 is left as it is); UTF-8 to ANSI gives the name the GB18030
// bytes of its characters (a name whose bytes are not UTF-8 is left as it is); the repair item
// proposes the repaired name. Every other item converts the text as convertCode does.
std::string convertNameCode(std::string_view part, int item, std::string_view refHead, std::string_view refTail);

} // namespace qv
