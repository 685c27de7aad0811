#!/usr/bin/env python3
"""Writes the pinyin table of the pinyin panel.

usage: pinyin_table.py --unihan Unihan_Readings.txt[.bz2] --luna luna_pinyin.dict.yaml --opencc OPENCC
                       [--libpinyin DATA_DIR] [--pinyin-database main.db]
                       [--libime-dict sc.dict [--libime-tool libime_pinyindict]] [--greedy] OUTPUT.inc

Character readings come from the weighted dictionary luna_pinyin.dict.yaml: each character takes
its most frequent reading (a reading listed without a weight counts as 100%, ties go to Unihan's).
The dictionary is traditional first, and some simplified shapes double as rare traditional
characters (开 is listed as jian, 价 as jie), so a simplified character is weighed by its
traditional form's weights over the readings the two share, and takes the traditional form's
reading when they share none. Characters the dictionary lacks keep Unihan's first kMandarin
reading. Readings have no tone marks; u-umlaut is written "v".

Words come from up to four sources: luna_pinyin.dict.yaml (keyed in its own, mostly traditional
form and, through OpenCC's t2s conversion, in simplified form; with the first two or more
characters of a longer word when every word they begin reads them alike, 长大 from 长大成人),
libpinyin's phrase tables (words with their corpus counts), the pinyin database (words with a
frequency score: those scored as common, and rarer ones listed with a single reading that is not
their characters' own, since the database lists a chance run under every reading its characters
have) and libime's pinyin dictionary (words with the odds of their readings, dumped to text by
libime's own tool). Both binary phrase sources spell syllables as numbered initials and finals:
what each number means is learnt here from the single characters they share with
luna_pinyin.dict.yaml, so no numbering is assumed. A word's reading is fitted to the readings its
characters have (Unihan's and luna_pinyin.dict.yaml's): a "u" typed for u-umlaut is mended (妖女
yao nv), and a reading with a syllable its character never has (进谏 zhi jian) is left out.

Merging: each source that knows a word gives it one vote, split among the readings it lists in
proportion to its own frequencies for them (equally when it has none). A reading that only repeats
the characters' own readings counts half, since a dictionary that knows no better fills a word in
from its characters. The reading with the most votes wins. Among readings with equal votes the one
furthest from the characters' own readings wins, since input-method dictionaries list a word's
common misreading beside its reading, alike (角色 jiao se beside jue se); where even that ties, the
syllables the readings disagree on keep the character's own reading. Only words that can change a
reading are kept: those that read some character otherwise than on its own, common words that hold
such a character, and words that more than one source reads so around a shorter word of the first
kind that they read otherwise (一行人 yi xing ren around 一行 yi hang).

A name is split into the words of highest likelihood: the output carries each word's and
character's cost, -ln(count / total) in hundredths, with libpinyin's counts (a word it lacks
counts as a rare word). A word costs less than any split of it into the table's shorter words and
characters, so that a word the sources list reads whole unless a likelier word overlaps it.

With --greedy (the table as it was before the extra sources) only luna_pinyin.dict.yaml's words
are taken, every word is kept, and names are split longest word first.

The output defines:
  kPinyinSyllables (sorted, NUL-separated), kPinyinSyllableCount, kPinyinByLikelihood;
  kPinyinCodePoints (sorted), kPinyinSyllableOf and kPinyinCharCost (parallel), kPinyinEntryCount;
  kPinyinWordCount, kPinyinWordsFrom (kPinyinEntryCount + 1: the first word that each character
  begins or follows), kPinyinWordStart (kPinyinWordCount + 1 offsets), kPinyinWordChars (the words
  sorted by code points, one after the other, each character as its index in kPinyinCodePoints),
  kPinyinWordSyllables (parallel to the characters, kPinyinOwnReading where the character keeps
  its own reading), kPinyinWordCost, and kPinyinTable (a PinyinTable, see pinyin_table.h) over them.
"""
import argparse
import bisect
import bz2
import collections
import math
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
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


# Unihan's fields that give readings: the common one first, then the dictionaries' lists.
UNIHAN_READING_FIELDS = ("kMandarin", "kHanyuPinyin", "kTGHZ2013", "kXHC1983")


def read_unihan(path):
    """({character: its first kMandarin reading}, {character: every reading the fields give})."""
    opener = bz2.open if path.endswith(".bz2") else open
    first, every = {}, collections.defaultdict(set)
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or fields[1] not in UNIHAN_READING_FIELDS:
                continue
            ch = chr(int(fields[0][2:], 16))
            # "wěi" or "20966.160:wěi,yǐ", items separated by spaces
            found = [plain_syllable(r) for item in fields[2].split() for r in item.split(":")[-1].split(",")]
            if fields[1] == "kMandarin":
                first[ch] = found[0]
            every[ch].update(found)
    return first, every


def read_dictionary(path):
    """(readings per character, readings per word), each as [(syllables, weight or None)]: a rime
    dictionary such as luna_pinyin.dict.yaml."""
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
            weight = weight_of(fields[2] if len(fields) > 2 else "")
            if len(key) == 1:
                chars[key].append((syllables[0], weight))
            elif all(syllables != r for r, _ in words[key]):
                words[key].append((syllables, weight))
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


def simplified_forms(keys, opencc):
    """(key, its simplified form) for the keys that OpenCC changes, keeping their length."""
    keys = list(keys)
    return [(k, simp) for k, simp in zip(keys, opencc_lines(opencc, "t2s.json", keys))
            if simp != k and len(simp) == len(k)]


def word_readings(words, opencc):
    """The words of luna_pinyin.dict.yaml alone, as the table had them before the other sources."""
    table = {key: agreed([r for r, _ in readings]) for key, readings in words.items()}
    simplified = {}
    for key, simp in simplified_forms(words, opencc):
        if simp in words:
            continue  # the dictionary's own entry wins
        simplified[simp] = merge(simplified[simp], table[key]) if simp in simplified else table[key]
    table.update(simplified)
    table.update(leading_parts(table))
    return table


def leading_parts(table):
    """The first two or more characters of longer words that are not words of their own, when
    every word they begin reads them alike."""
    leading = {}
    for key, syllables in table.items():
        for n in range(2, len(key)):
            part = key[:n]
            if part in table:
                continue
            seen = leading.setdefault(part, syllables[:n])
            if seen is not None and seen != syllables[:n]:
                leading[part] = None
    return {k: v for k, v in leading.items() if v is not None}


UMLAUT_TYPED_AS_U = {"lu": "lv", "nu": "nv", "lue": "lve", "nue": "nve"}


class Votes:
    """Readings of words from several sources: each source that knows a word gives it one vote,
    split among its readings by that source's frequencies."""

    def __init__(self, known):
        self.votes = collections.defaultdict(collections.Counter)
        self.known = known  # {character: the syllables it can read as}

    def fitted(self, key, syllables):
        """The syllables, u-umlaut mended where a source typed u (妖女 yao nu), or None when one
        is no reading of its character at all (a slip such as 进谏 zhi jian)."""
        if len(syllables) != len(key):
            return None
        out = []
        for c, s in zip(key, syllables):
            have = self.known.get(c)
            if have and s not in have and s in UMLAUT_TYPED_AS_U and UMLAUT_TYPED_AS_U[s] in have:
                s = UMLAUT_TYPED_AS_U[s]
            if have and s not in have:
                return None
            out.append(s)
        return tuple(out)

    def add(self, key, readings):
        """readings: [(syllables, frequency or None)] of one source for one word."""
        readings = [(self.fitted(key, r), f) for r, f in readings]
        readings = [(r, f) for r, f in readings if r]
        if not readings:
            return
        weights = [1.0 if f is None else float(f) for _, f in readings]
        total = sum(weights)
        if total <= 0:
            weights, total = [1.0] * len(readings), float(len(readings))
        for (r, _), w in zip(readings, weights):
            self.votes[key][r] += w / total

    def table(self, own):
        """({word: syllables}, {word: the votes its reading won}); `own` gives each character's own
        reading."""
        out, support = {}, {}
        for key, counter in self.votes.items():
            def apart(r):
                return sum(s != own.get(c) for c, s in zip(key, r))
            # A dictionary that knows no better fills in a word's readings from its characters, so
            # a reading that only repeats them says less than one that changes a character.
            weighed = {r: v * (PLAIN_READING_VOTE if apart(r) == 0 else 1.0) for r, v in counter.items()}
            top = max(weighed.values())
            # Shares of one word add up to whole votes, so equal shares are compared with a margin.
            best = [r for r, v in weighed.items() if v > top - 1e-9]
            if len(best) > 1:
                # Input-method dictionaries list the common misreading of a word beside its reading,
                # alike, so that it can be typed either way: among equals, the reading furthest from
                # the characters' own is the one the word is listed for.
                furthest = max(map(apart, best))
                best = [r for r in best if apart(r) == furthest]
            out[key] = agreed([list(r) for r in best])
            support[key] = top
        return out, support


def luna_votes(votes, words, opencc):
    per_key = dict(words)
    simplified = collections.defaultdict(list)
    for key, simp in simplified_forms(words, opencc):
        if simp not in words:  # the dictionary's own entry wins
            simplified[simp] += [r for r in words[key] if r not in simplified[simp]]
    per_key.update(simplified)
    for key, readings in per_key.items():
        votes.add(key, readings)
    # Names cut short (长大 of 长大成人), in traditional characters too, which the other sources lack.
    agreed_readings = {key: agreed([r for r, _ in readings]) for key, readings in per_key.items()}
    for part, syllables in leading_parts(agreed_readings).items():
        if all(syllables):
            votes.add(part, [(syllables, None)])


def read_libpinyin(directory):
    """The phrase tables that libpinyin's table.conf lists: ({phrase: count}, total count,
    {phrase: [(keys, frequency)]}), each key an (initial, middle, final) triple of numbers."""
    counts, readings, total = {}, {}, 0
    with open(os.path.join(directory, "table.conf"), encoding="utf-8") as conf:
        files = [f.split()[3] for f in conf if f.split()[:1] in (["default"], ["addon"]) and len(f.split()) > 3]
    for name in files:
        path = os.path.join(directory, name)
        if name == "NULL" or not os.path.exists(path):
            continue
        table_total, items = read_phrase_index(path)
        total += table_total
        for phrase, count, prons in items:
            counts[phrase] = counts.get(phrase, 0) + count
            readings.setdefault(phrase, prons)
    if not counts:
        raise ValueError("%s holds no phrase tables" % directory)
    return counts, total, readings


def read_phrase_index(path):
    """One libpinyin phrase table: (total count, [(phrase, count, [(keys, frequency)])])."""
    with open(path, "rb") as f:
        data = f.read()[8:]  # past the file's length and checksum
    total, index_start, content_start, content_end = struct.unpack_from("<IIII", data, 0)
    offsets = struct.unpack_from("<%dI" % ((content_start - 1 - index_start) // 4), data, index_start)
    content = data[content_start:content_end - 1]
    items = []
    for offset in sorted(set(offsets)):
        if offset >= len(content):
            continue
        length, count_of_readings = content[offset], content[offset + 1]
        if length == 0:
            continue
        (count,) = struct.unpack_from("<I", content, offset + 2)
        phrase = "".join(map(chr, struct.unpack_from("<%dI" % length, content, offset + 6)))
        at = offset + 6 + 4 * length
        prons = []
        for _ in range(count_of_readings):
            keys = struct.unpack_from("<%dH" % length, content, at)
            (freq,) = struct.unpack_from("<I", content, at + 2 * length)
            at += 2 * length + 4
            # initial (5 bits), middle (2 bits), final (5 bits); the tone is not needed
            prons.append(([(k & 31, (k >> 5) & 3, (k >> 7) & 31) for k in keys], freq))
        items.append((phrase, count, prons))
    return total, items


def read_pinyin_database(path):
    """Characters and phrases of two to four characters: {phrase: [(keys, score)]}, each key an
    (initial, final) pair of numbers."""
    out = collections.defaultdict(list)
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as db:
        for n in range(0, 4):
            columns = ", ".join("s%d, y%d" % (i, i) for i in range(n + 1))
            for row in db.execute("SELECT phrase, freq, %s FROM py_phrase_%d" % (columns, n)):
                phrase, score, keys = row[0], row[1], row[2:]
                if len(phrase) == n + 1:
                    out[phrase].append(([tuple(keys[i:i + 2]) for i in range(0, len(keys), 2)], score))
    if not out:
        raise ValueError("%s holds no phrases" % path)
    return out


def read_libime(tool, path):
    """The words of a libime pinyin dictionary, dumped to text by libime's own tool:
    {word: [(syllables, probability)]}. Each line is a word, its syllables joined by "'" and the
    log10 probability of that reading among the word's readings."""
    out = collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as folder:
        text = os.path.join(folder, "dict.txt")
        subprocess.run([tool, "-d", path, text], check=True, stdout=subprocess.DEVNULL)
        with open(text, encoding="utf-8") as f:
            for line in f:
                fields = line.split()
                if len(fields) != 3 or len(fields[0]) < 2:
                    continue
                syllables = fields[1].split("'")
                if len(syllables) == len(fields[0]) and all(s.isascii() and s.isalpha() for s in syllables):
                    out[fields[0]].append((syllables, 10.0 ** float(fields[2])))
    if not out:
        raise ValueError("%s holds no words" % path)
    return out


def learn_syllables(single_readings, chars):
    """What each key of a binary source spells. Every character the source lists votes, for
    each of its keys, for the readings luna_pinyin.dict.yaml gives it; then keys and syllables
    are paired one to one, the pair with the most votes first."""
    votes = collections.Counter()
    for ch, prons in single_readings:
        if ch not in chars:
            continue
        listed = {s for s, _ in chars[ch]}
        keys = {keys[0] for keys, _ in prons}
        for k in keys:
            for s in listed:
                votes[(k, s)] += 1.0 / (len(listed) * len(keys))
    syllable_of, taken = {}, set()
    for (key, syllable), _ in sorted(votes.items(), key=lambda kv: (-kv[1], kv[0][1], kv[0][0])):
        if key not in syllable_of and syllable not in taken:
            syllable_of[key] = syllable
            taken.add(syllable)
    return syllable_of


def spelled(prons, syllable_of):
    """[(keys, frequency)] as [(syllables, frequency)], leaving out readings with an unknown key."""
    out = []
    for keys, freq in prons:
        syllables = [syllable_of.get(k) for k in keys]
        if all(syllables):
            out.append((syllables, freq))
    return out


def cost(count, total):
    return min(0xFFFF, int(round(-100.0 * math.log(max(count, 0.5) / total))))


# What a source's vote for a reading that only repeats the characters' own readings is worth.
PLAIN_READING_VOTE = 0.5
# A word that only luna_pinyin.dict.yaml or the pinyin database knows counts as this rare.
RARE_WORD_COUNT = 3
# A word read as its characters' own readings is kept when libpinyin counts it this often.
LEAST_PLAIN_WORD_COUNT = 30
# The pinyin database scores phrases up to about 9,000; below this they are mostly chance runs.
LEAST_DATABASE_SCORE = 3000


def changes_a_reading(key, syllables, readings):
    """Whether the syllables read a character otherwise than on its own (None: as on its own)."""
    return any(s is not None and s != readings.get(c) for c, s in zip(key, syllables))


def informative_words(table, support, readings, counts):
    """The words that can change a reading: those that read a character otherwise than on its
    own, the words libpinyin counts often enough that hold such a character (they can take it from
    a rarer word of the first kind), and the words that hold a shorter word of the first kind but
    read its characters otherwise, when more than one source reads them so (一行人 yi xing ren
    around 一行 yi hang; one source alone may only have filled in its characters' readings). Other
    words read as their characters' own readings and would only make the table larger."""
    changing = {k for k in table if changes_a_reading(k, table[k], readings)}
    polyphonic = {c for k in changing for c, s in zip(k, table[k]) if s is not None and s != readings[c]}

    def undoes_a_word(key):
        if support.get(key, 0) < 2 * PLAIN_READING_VOTE - 1e-9:
            return False
        whole = table[key]
        for i in range(len(key)):
            for j in range(i + 2, len(key) + 1 - (i == 0)):
                part = table.get(key[i:j]) if key[i:j] in changing else None
                if part and any(p and w and p != w for p, w in zip(part, whole[i:j])):
                    return True
        return False

    return {k: v for k, v in table.items()
            if k in changing or (counts.get(k, 0) >= LEAST_PLAIN_WORD_COUNT and any(c in polyphonic for c in k))
            or undoes_a_word(k)}


def word_costs(keys, char_cost, counts, total):
    """Each word's cost, -ln of its frequency, kept below that of any split of the word into
    shorter words and characters of the table: a word the sources list reads whole unless a likelier
    word overlaps it from outside (一行人 yi xing ren, not 一行 yi hang and 人)."""
    costs = {}
    for key in sorted(keys, key=len):
        n = len(key)
        best = [0] + [None] * n
        for i in range(n):
            for j in range(i + 1, n + 1):
                piece = char_cost(key[i]) if j == i + 1 else costs.get(key[i:j]) if j - i < n else None
                if piece is not None and (best[j] is None or best[i] + piece < best[j]):
                    best[j] = best[i] + piece
        costs[key] = max(0, min(cost(counts.get(key, RARE_WORD_COUNT), total), best[n] - 1))
    return costs


def write_array(out, declaration, items, per_line):
    out.write(declaration + " = {\n")
    for i in range(0, len(items), per_line):
        out.write("    " + ", ".join(items[i:i + per_line]) + ",\n")
    out.write("};\n")


def database_votes(votes, path, chars, readings):
    """The pinyin database's words: those scored as common, and rarer ones listed with a single
    reading that is not their characters' own. The database lists a chance run of characters under
    every reading its characters have, so a lone reading that changes one was entered on purpose
    (查良镛 zha liang yong, 锁钥 suo yue)."""
    phrases = read_pinyin_database(path)
    syllable_of = learn_syllables(((p, r) for p, r in phrases.items() if len(p) == 1), chars)
    for phrase, r in phrases.items():
        if len(phrase) < 2:
            continue
        listed = spelled(r, syllable_of)
        common = max(score for _, score in r) >= LEAST_DATABASE_SCORE
        if common or (len(listed) == 1 and changes_a_reading(phrase, listed[0][0], readings)):
            votes.add(phrase, listed)


def merged_words(args, chars, words, readings, known):
    """({word: syllables}, {word: the votes its reading won}, {phrase: count}, total count) from
    every source given."""
    if args.greedy:
        return word_readings(words, args.opencc), {}, {}, 1
    votes = Votes(known)
    luna_votes(votes, words, args.opencc)
    counts, total = {}, 1
    if args.libpinyin:
        counts, total, prons = read_libpinyin(args.libpinyin)
        syllable_of = learn_syllables(((p, r) for p, r in prons.items() if len(p) == 1), chars)
        for phrase, r in prons.items():
            if len(phrase) > 1:
                votes.add(phrase, spelled(r, syllable_of))
    if args.pinyin_database:
        database_votes(votes, args.pinyin_database, chars, readings)
    if args.libime_dict:
        for phrase, r in read_libime(args.libime_tool, args.libime_dict).items():
            votes.add(phrase, r)
    return (*votes.table(readings), counts, total)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--unihan", required=True)
    parser.add_argument("--luna", required=True)
    parser.add_argument("--opencc", required=True)
    parser.add_argument("--libpinyin")
    parser.add_argument("--pinyin-database")
    parser.add_argument("--libime-dict")
    parser.add_argument("--libime-tool", default="libime_pinyindict")
    parser.add_argument("--greedy", action="store_true")
    parser.add_argument("output")
    args = parser.parse_args()

    unihan, unihan_every = read_unihan(args.unihan)
    chars, words = read_dictionary(args.luna)
    readings = character_readings(unihan, chars, args.opencc)
    known = {c: set(unihan_every.get(c, ())) | {s for s, _ in chars.get(c, ())}
             for c in set(unihan_every) | set(chars)}
    table, support, counts, total = merged_words(args, chars, words, readings, known)
    # Words whose characters all have a reading; the others could never be matched.
    table = {k: v for k, v in table.items() if all(c in readings for c in k)}
    if counts:
        table = informative_words(table, support, readings, counts)

    syllables = sorted(set(readings.values()) | {s for v in table.values() for s in v if s})
    index = {s: i for i, s in enumerate(syllables)}
    if len(syllables) >= OWN_READING:
        sys.exit("too many syllables")
    points = sorted(readings)
    if len(points) >= 0xFFFF:
        sys.exit("too many characters for 16-bit indices")
    entry = {p: i for i, p in enumerate(points)}
    word_keys = sorted(table)
    starts = [0]
    for k in word_keys:
        starts.append(starts[-1] + len(k))

    def char_cost(p):
        return cost(counts.get(p, 0), total) if counts else 0

    costs = word_costs(word_keys, char_cost, counts, total) if counts else {}

    with open(args.output, "w", encoding="ascii") as out:
        out.write("// Generated by pinyin_table.py; do not edit.\n")
        out.write("constexpr char kPinyinSyllables[] =\n")
        for i in range(0, len(syllables), 12):
            out.write('    "' + "".join(s + "\\0" for s in syllables[i:i + 12]) + '"\n')
        out.write(";\n")
        out.write("constexpr unsigned kPinyinSyllableCount = %d;\n" % len(syllables))
        out.write("constexpr bool kPinyinByLikelihood = %s;\n" % ("false" if args.greedy else "true"))
        out.write("constexpr unsigned kPinyinEntryCount = %d;\n" % len(points))
        write_array(out, "constexpr char32_t kPinyinCodePoints[]", ["0x%X" % ord(p) for p in points], 12)
        write_array(out, "constexpr unsigned short kPinyinSyllableOf[]",
                    [str(index[readings[p]]) for p in points], 20)
        write_array(out, "constexpr unsigned short kPinyinCharCost[]", [str(char_cost(p)) for p in points], 20)
        out.write("constexpr unsigned short kPinyinOwnReading = 0x%X;\n" % OWN_READING)
        out.write("constexpr unsigned kPinyinWordCount = %d;\n" % len(word_keys))
        firsts = [entry[k[0]] for k in word_keys]
        write_array(out, "constexpr unsigned kPinyinWordsFrom[]",
                    [str(bisect.bisect_left(firsts, e)) for e in range(len(points) + 1)], 16)
        write_array(out, "constexpr unsigned kPinyinWordStart[]", [str(s) for s in starts], 16)
        write_array(out, "constexpr unsigned short kPinyinWordChars[]",
                    [str(entry[c]) for k in word_keys for c in k], 20)
        write_array(out, "constexpr unsigned short kPinyinWordSyllables[]",
                    [str(index[s]) if s else str(OWN_READING) for k in word_keys for s in table[k]], 20)
        write_array(out, "constexpr unsigned short kPinyinWordCost[]", [str(costs.get(k, 0)) for k in word_keys], 20)
        out.write("const PinyinTable kPinyinTable{kPinyinSyllables, kPinyinSyllableCount, kPinyinByLikelihood,\n"
                  "    kPinyinEntryCount, kPinyinCodePoints, kPinyinSyllableOf, kPinyinCharCost, kPinyinOwnReading,\n"
                  "    kPinyinWordCount, kPinyinWordsFrom, kPinyinWordStart, kPinyinWordChars, kPinyinWordSyllables,\n"
                  "    kPinyinWordCost};\n")


if __name__ == "__main__":
    main()
