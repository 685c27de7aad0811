#!/usr/bin/env python3
"""Writes the pinyin table of the pinyin panel.

usage: pinyin_table.py Unihan_Readings.txt[.bz2] luna_pinyin.dict.yaml OPENCC OUTPUT.inc

Readings come from the weighted dictionary luna_pinyin.dict.yaml: each character takes its most
frequent reading (a reading listed without a weight counts as 100%, ties go to Unihan's). The
dictionary is traditional first, and some simplified shapes double as rare traditional characters
(开 is listed as jian, 价 as jie), so a simplified character is weighed by its traditional form's
weights over the readings the two share, and takes the traditional form's reading when they share
none. Characters the dictionary lacks keep Unihan's first kMandarin reading. Readings have no tone marks; u-umlaut is written "v".

The dictionary's words (mostly traditional) are keyed in their own form and, through OpenCC's
t2s conversion done here once, in simplified form. A word listed with several readings keeps only
the syllables they agree on; elsewhere its characters take their own reading. The first two or
more characters of a longer word are added as a word too when every word they begin reads them
alike (长大 from 长大成人), unless they are a word of their own.

The output defines:
  kPinyinSyllables (sorted, NUL-separated), kPinyinSyllableCount;
  kPinyinCodePoints (sorted), kPinyinSyllableOf (parallel), kPinyinEntryCount;
  kPinyinWordCount, kPinyinWordStart (kPinyinWordCount + 1 offsets), kPinyinWordChars (the words
  sorted by code points, one after the other) and kPinyinWordSyllables (parallel to the characters,
  kPinyinOwnReading where the character keeps its own reading).
"""
import bz2
import collections
import subprocess
import sys
import unicodedata

OWN_READING = 0xFFFF


def plain_syllable(reading):
    out = []
    for ch in unicodedata.normalize("NFD", reading.lower()):
        if ch == "\u0308":  # the diaeresis of u-umlaut
            if out and out[-1] == "u":
                out[-1] = "v"
            continue
        if unicodedata.combining(ch):
            continue
        if not ("a" <= ch <= "z"):
            raise ValueError("unexpected letter %r in reading %r" % (ch, reading))
        out.append(ch)
    return "".join(out)


def read_unihan(path):
    opener = bz2.open if path.endswith(".bz2") else open
    table = {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\tkMandarin\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t", 2)
            table[chr(int(code[2:], 16))] = plain_syllable(value.split()[0])
    return table


def read_dictionary(path):
    """(readings per character as [(syllable, weight or None)], readings per word as [[syllable]])"""
    chars = collections.defaultdict(list)
    words = collections.defaultdict(list)
    in_body = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line == "...":
                in_body = True
                continue
            if not in_body or not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 2:
                continue
            key, syllables = fields[0], fields[1].split()
            if len(syllables) != len(key) or not all(s.isascii() and s.isalpha() and s.islower() for s in syllables):
                continue
            if len(key) == 1:
                chars[key].append((syllables[0], weight_of(fields[2] if len(fields) > 2 else "")))
            elif syllables not in words[key]:
                words[key].append(syllables)
    if not chars or not words:
        raise ValueError("%s holds no readings" % path)
    return chars, words


def weight_of(text):
    text = text.strip()
    if not text:
        return None
    return float(text[:-1]) if text.endswith("%") else float(text)


def most_frequent(readings, preferred=()):
    """The reading of highest weight, a reading without a weight counting as 100%; among equals
    the first of `preferred` that is one of them, else the first listed."""
    weights = [100.0 if w is None else w for _, w in readings]
    top = max(weights)
    candidates = [s for (s, _), w in zip(readings, weights) if w == top]
    return next((p for p in preferred if p in candidates), candidates[0])


def opencc_lines(opencc, config, lines):
    """Converts one item per line in one run of the opencc command; None where the count differs."""
    result = subprocess.run([opencc, "-c", config], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, check=True)
    out = result.stdout.split("\n")
    if out and out[-1] == "":
        out.pop()
    if len(out) != len(lines):
        raise ValueError("opencc returned %d lines for %d" % (len(out), len(lines)))
    return out


def character_readings(unihan, chars, opencc):
    readings = dict(unihan)
    listed = sorted(chars)
    own = {c: most_frequent(chars[c], [unihan.get(c)]) for c in listed}
    for c, trad in zip(listed, opencc_lines(opencc, "s2t.json", listed)):
        reading = own[c]
        if trad != c and len(trad) == 1 and trad in chars:
            # The weights of a simplified character that doubles as a rare traditional one are
            # those of its rare use (价 jie 99.98%): weigh its readings as its traditional form.
            mine = {s for s, _ in chars[c]}
            shared = [(s, w) for s, w in chars[trad] if s in mine]
            reading = most_frequent(shared, [unihan.get(c), own[c]]) if shared else own[trad]
        readings[c] = reading
    return readings


def agreed(readings):
    """One syllable per character where every reading agrees, else None."""
    return [r[0] if all(x == r[0] for x in r) else None for r in zip(*readings)]


def merge(a, b):
    return [x if x == y else None for x, y in zip(a, b)]


def word_readings(words, opencc):
    table = {key: agreed(r) for key, r in words.items()}
    keys = list(words)
    simplified = {}
    for key, simp in zip(keys, opencc_lines(opencc, "t2s.json", keys)):
        if simp == key or len(simp) != len(key) or simp in words:
            continue  # the dictionary's own entry wins
        simplified[simp] = merge(simplified[simp], table[key]) if simp in simplified else table[key]
    table.update(simplified)

    # Leading parts of longer words, when they read the same in every word they begin.
    leading = {}
    for key, syllables in table.items():
        for n in range(2, len(key)):
            part = key[:n]
            if part in table:
                continue
            seen = leading.setdefault(part, syllables[:n])
            if seen is not None and seen != syllables[:n]:
                leading[part] = None
    table.update((k, v) for k, v in leading.items() if v is not None)
    return table


def write_array(out, declaration, items, per_line):
    out.write(declaration + " = {\n")
    for i in range(0, len(items), per_line):
        out.write("    " + ", ".join(items[i:i + per_line]) + ",\n")
    out.write("};\n")


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    unihan_path, dictionary_path, opencc, output = sys.argv[1:]
    unihan = read_unihan(unihan_path)
    chars, words = read_dictionary(dictionary_path)
    readings = character_readings(unihan, chars, opencc)
    # Words whose characters all have a reading; the others could never be matched.
    table = {k: v for k, v in word_readings(words, opencc).items() if all(c in readings for c in k)}

    syllables = sorted(set(readings.values()) | {s for v in table.values() for s in v if s})
    index = {s: i for i, s in enumerate(syllables)}
    if len(syllables) >= OWN_READING:
        sys.exit("too many syllables")
    points = sorted(readings)
    word_keys = sorted(table)
    starts = [0]
    for k in word_keys:
        starts.append(starts[-1] + len(k))

    with open(output, "w", encoding="ascii") as out:
        out.write("// Generated by pinyin_table.py from luna_pinyin.dict.yaml and Unihan; do not edit.\n")
        out.write("constexpr char kPinyinSyllables[] =\n")
        for i in range(0, len(syllables), 12):
            out.write('    "' + "".join(s + "\\0" for s in syllables[i:i + 12]) + '"\n')
        out.write(";\n")
        out.write("constexpr unsigned kPinyinSyllableCount = %d;\n" % len(syllables))
        out.write("constexpr unsigned kPinyinEntryCount = %d;\n" % len(points))
        write_array(out, "constexpr char32_t kPinyinCodePoints[]", ["0x%X" % ord(p) for p in points], 12)
        write_array(out, "constexpr unsigned short kPinyinSyllableOf[]",
                    [str(index[readings[p]]) for p in points], 20)
        out.write("constexpr unsigned short kPinyinOwnReading = 0x%X;\n" % OWN_READING)
        out.write("constexpr unsigned kPinyinWordCount = %d;\n" % len(word_keys))
        write_array(out, "constexpr unsigned kPinyinWordStart[]", [str(s) for s in starts], 16)
        write_array(out, "constexpr char32_t kPinyinWordChars[]",
                    ["0x%X" % ord(c) for k in word_keys for c in k], 12)
        write_array(out, "constexpr unsigned short kPinyinWordSyllables[]",
                    [str(index[s]) if s else str(OWN_READING) for k in word_keys for s in table[k]], 20)


if __name__ == "__main__":
    main()
