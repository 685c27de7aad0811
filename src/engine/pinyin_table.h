#pragma once
// A generated pinyin table: pinyin_table.py writes its arrays and the PinyinTable that points at
// them, so that the same reading code serves the built-in table and any other one.

#include <atomic>
#include <mutex>

namespace qv {

class PinyinCharIndex;

struct PinyinTable {
    const char* syllables; // NUL-separated, sorted
    unsigned syllableCount;
    bool byLikelihood; // split names into the likeliest words, else longest word first
    unsigned entryCount;
    const char32_t* codePoints; // sorted
    const unsigned short* syllableOf;
    const unsigned short* charCost; // -ln(frequency) in hundredths
    unsigned short ownReading;      // in wordSyllables: the character keeps its own reading
    unsigned wordCount;
    const unsigned* wordsFrom;           // entryCount + 1: words [wordsFrom[e], wordsFrom[e + 1]) begin with e
    const unsigned* wordStart;           // wordCount + 1 offsets into wordChars
    const unsigned short* wordChars;     // indices into codePoints, words sorted by them
    const unsigned short* wordSyllables; // parallel to wordChars
    const unsigned short* wordCost;
    // What every two-byte GB code reads as, worked out on first use and kept for the program's life.
    mutable std::once_flag indexOnce{};
    mutable std::atomic<const PinyinCharIndex*> index{nullptr};
};

} // namespace qv
