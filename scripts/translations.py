#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogues in translations/: gathers every text of the programs with lupdate, keeps them
in the one context "qv", and checks them.

  translations.py update BUILD_DIR   bring quorvane_*.ts up to date with the sources: new texts
                                     come in unfinished, texts no longer used are marked vanished
  translations.py check BUILD_DIR    fail (exit 1) when a catalogue is not up to date, has an
                                     unfinished, empty or vanished entry, or a translation whose
                                     %1-style arguments or & accelerators differ from the source
  translations.py fill LANG FILE     take translations from a JSON object {source: translation}
  translations.py prune              delete the entries marked vanished
  translations.py seed-zh_TW         give the unfinished zh_TW entries a first text: OpenCC s2twp
                                     with this program's interface terms; read each one through

BUILD_DIR holds bin/qv_table_texts (the control table's texts) and Qt's lupdate must be on the
machine (qt6-l10n-tools).
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
LANGUAGES = {"zh_TW": "zh_TW", "en": "en"}
CONTEXT = "qv"


def lupdate_program():
    for candidate in ("lupdate", "/usr/lib/qt6/bin/lupdate", "/usr/lib/qt6/libexec/lupdate"):
        found = shutil.which(candidate)
        if found:
            return found
    sys.exit("translations: lupdate is not installed (qt6-l10n-tools, scripts/install-deps.sh)")


def text_of(element):
    """The text of a <source> or <translation>: lupdate writes control characters such as CR
    as <byte value="xd"/> elements."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def escaped(text):
    """XML text as lupdate writes it: control characters other than LF and tab as <byte/>."""
    out = []
    for c in text:
        if c == "&":
            out.append("&amp;")
        elif c == "<":
            out.append("&lt;")
        elif c == ">":
            out.append("&gt;")
        elif c == '"':
            out.append("&quot;")
        elif ord(c) < 0x20 and c not in "\n\t":
            out.append('<byte value="x%x"/>' % ord(c))
        else:
            out.append(c)
    return "".join(out)


def gather(build_dir):
    """Every source text, in the order lupdate first meets them, without duplicates."""
    with tempfile.TemporaryDirectory() as tmp:
        table = os.path.join(tmp, "table_texts.cpp")
        with open(table, "wb") as out:
            subprocess.run([os.path.join(build_dir, "bin", "qv_table_texts")], stdout=out, check=True)
        raw = os.path.join(tmp, "raw.ts")
        sources = [os.path.join(ROOT, "src", d) for d in sorted(os.listdir(os.path.join(ROOT, "src")))
                   if os.path.isdir(os.path.join(ROOT, "src", d))]
        subprocess.run([lupdate_program(), "-silent", "-locations", "none", "-no-ui-lines",
                        "-extensions", "cpp,h", "-tr-function-alias", "QT_TR_NOOP+=trKey,QT_TR_NOOP+=trText,QT_TR_NOOP+=trUtf8,QT_TR_NOOP+=trGb",
                        *sources, table, "-ts", raw], check=True, stderr=subprocess.DEVNULL)
        texts = []
        seen = set()
        for message in ET.parse(raw).getroot().iter("message"):
            source = text_of(message.find("source"))
            if source and source not in seen:
                seen.add(source)
                texts.append(source)
        return texts


def read_ts(path):
    entries = {}
    if not os.path.exists(path):
        return entries
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        entries[text_of(message.find("source"))] = (
            text_of(translation),
            translation.get("type", "") if translation is not None else "unfinished")
    return entries


def write_ts(path, language, entries):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{language}" sourcelanguage="zh_CN">', "<context>",
             f"    <name>{CONTEXT}</name>"]
    for source, (text, kind) in entries.items():
        attribute = f' type="{kind}"' if kind else ""
        lines += ["    <message>", f"        <source>{escaped(source)}</source>",
                  f"        <translation{attribute}>{escaped(text)}</translation>", "    </message>"]
    lines += ["</context>", "</TS>", ""]
    with open(path + ".new", "w", encoding="utf-8") as out:
        out.write("\n".join(lines))
    os.replace(path + ".new", path)


# What s2twp leaves wrong for this program's interface, in order (a later pair sees the result of
# the earlier ones).
TAIWAN_TERMS = [
    ("設定檔案", "設定檔"), ("配置檔案", "設定檔"), ("配置", "設定"),
    ("撤銷", "復原"), ("讀入", "載入"), ("目錄樹", "資料夾樹"), ("目錄", "資料夾"),
    ("主名", "主檔名"), ("上級", "上層"), ("回車鍵", "Enter 鍵"), ("回車", "Enter"),
    ("雙擊", "按兩下"), ("單擊", "按一下"), ("右擊", "按右鍵"), ("查詢", "尋找"), ("訪問", "存取"),
    ("工具欄", "工具列"), ("計算機", "電腦"), ("重啟", "重新啟動"), ("更名", "重新命名"),
    ("列表", "清單"), ("影象", "影像"), ("高階", "進階"), ("回收站", "垃圾桶"), ("幫助", "說明"),
    ("快捷方式", "捷徑"), ("日誌", "記錄"), ("模板", "範本"), ("正則表示式", "正規表示式"), ("正則", "正規"),
    ("複選框", "核取方塊"), ("單選框", "選項按鈕"), ("組合框", "下拉式選單"), ("編輯框", "文字方塊"),
    ("文字檔案", "文字檔"), ("超級清單框", "檔案清單"), ("清單框", "清單"),
    ("重新命名名", "重新命名"), ("檔名稱", "檔案名稱"), ("專案", "項目"), ("當前", "目前"), ("表項", "項目"),
    ("左擊", "按左鍵"), ("板塊", "面板"), ("控件", "控制項"), ("小貼士", "小提示"),
    ("程式資料資料夾", "程式資料夾"), ("按Enter", "按 Enter"), ("退出", "結束"), ("構建", "建置"),
    ("釋出頁", "發行頁面"), ("自定義", "自訂"), ("示例", "範例"), ("型別", "類型"), ("噹噹前", "當目前"),
    ("字串連線", "字串連接"), ("剪輯板", "剪貼簿"), ("控制元件", "控制項"),
]
# 列 is a row in Taiwan: a column of the list or the report is 欄, a row 列.
TAIWAN_ROWS = [("奇數行", "奇數列"), ("偶數行", "偶數列"), ("每頁行數", "每頁列數"), ("合計/統計行", "合計/統計列"),
               ("自訂行", "自訂列"), ("行欄設定", "列與欄設定"), ("標題行", "標題列")]


def taiwan_texts(sources):
    """s2twp of each source with the terms above; names in square brackets (meta-variables, INI
    sections) stay as they are."""
    protected = []

    def keep(match):
        protected.append(match.group(0))
        return "\ue000%d\ue001" % (len(protected) - 1)

    lines = [json.dumps(re.sub(r"\[[^\[\]\n]*\]", keep, s), ensure_ascii=False) for s in sources]
    out = subprocess.run(["opencc", "-c", "s2twp"], input="\n".join(lines) + "\n", capture_output=True, text=True,
                         check=True).stdout.split("\n")
    texts = []
    for line in out[:len(sources)]:
        text = json.loads(line)
        for a, b in TAIWAN_TERMS:
            text = text.replace(a, b)
        text = re.sub("(?<![排序陳系])列(?![印出表])", "欄", text)
        for a, b in TAIWAN_ROWS:
            text = text.replace(a, b)
        texts.append(re.sub("\ue000(\\d+)\ue001", lambda m: protected[int(m.group(1))], text))
    return texts


def merged(texts, old):
    entries = {}
    for source in texts:
        text, kind = old.get(source, ("", "unfinished"))
        entries[source] = (text, "unfinished" if not text else ("" if kind == "vanished" else kind))
    for source, (text, kind) in old.items():
        if source not in entries and text:
            entries[source] = (text, "vanished")
    return entries


ARGUMENT = re.compile(r"%(\d+|n)")


def accelerators(text):
    return len(re.findall(r"&(?!&)[^\s&]", text.replace("&&", "")))


def problems(language, entries, texts):
    found = []
    for source, (text, kind) in entries.items():
        where = f"{language}: {source!r}"
        if kind == "vanished" or kind == "obsolete":
            found.append(f"{where}: no longer used (run update, then delete the entry)")
        elif kind == "unfinished" or not text:
            found.append(f"{where}: not translated")
        else:
            if sorted(ARGUMENT.findall(source)) != sorted(ARGUMENT.findall(text)):
                found.append(f"{where}: arguments differ in {text!r}")
            if accelerators(source) != accelerators(text):
                found.append(f"{where}: & accelerators differ in {text!r}")
    for source in texts:
        if source not in entries:
            found.append(f"{language}: {source!r}: missing (run scripts/translations.py update)")
    return found


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("update", "check", "fill", "prune", "seed-zh_TW"):
        sys.exit(__doc__)
    command = sys.argv[1]
    if command == "seed-zh_TW":
        path = os.path.join(TS_DIR, "quorvane_zh_TW.ts")
        entries = read_ts(path)
        todo = [s for s, (text, kind) in entries.items() if kind == "unfinished" and not text]
        for source, text in zip(todo, taiwan_texts(todo)):
            entries[source] = (text, "")
        write_ts(path, "zh_TW", entries)
        print(f"zh_TW: {len(todo)} texts seeded from OpenCC; read them through")
        return 0
    if command == "prune":
        for language in LANGUAGES:
            path = os.path.join(TS_DIR, f"quorvane_{language}.ts")
            write_ts(path, language, {s: e for s, e in read_ts(path).items() if e[1] != "vanished"})
        return 0
    if command == "fill":
        language, table = sys.argv[2], sys.argv[3]
        path = os.path.join(TS_DIR, f"quorvane_{language}.ts")
        entries = read_ts(path)
        with open(table, encoding="utf-8") as f:
            given = json.load(f)
        for source, text in given.items():
            if source in entries and text:
                entries[source] = (text, "")
        write_ts(path, language, entries)
        return 0
    texts = gather(sys.argv[2])
    failures = []
    for language in LANGUAGES:
        path = os.path.join(TS_DIR, f"quorvane_{language}.ts")
        old = read_ts(path)
        if command == "update":
            write_ts(path, language, merged(texts, old))
            done = sum(1 for text, kind in read_ts(path).values() if text and not kind)
            print(f"{language}: {len(texts)} texts, {done} translated")
        else:
            failures += problems(language, old, texts)
    for line in failures:
        print(line, file=sys.stderr)
    if failures:
        print(f"translations: {len(failures)} problems", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
