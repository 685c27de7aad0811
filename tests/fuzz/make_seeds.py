#!/usr/bin/env python3
# Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/): small valid inputs of
# each format and a few damaged ones. ctest feeds every file to its target (the *_corpus tests);
# libFuzzer starts from them: `./id3_fuzz tests/fuzz/corpus/id3_fuzz`.
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def synchsafe(v):
    return bytes([(v >> 21) & 0x7F, (v >> 14) & 0x7F, (v >> 7) & 0x7F, v & 0x7F])


def frame23(fid, content):
    return fid + struct.pack(">I", len(content)) + b"\0\0" + content


def frame24(fid, content):
    return fid + synchsafe(len(content)) + b"\0\0" + content


def tag(major, body, padding=20):
    return b"ID3" + bytes([major, 0, 0]) + synchsafe(len(body) + padding) + body + b"\0" * padding


# An MPEG-1 Layer III frame header (128 kbit/s, 44.1 kHz) and its 417-byte frame.
MP3_FRAME = b"\xFF\xFB\x90\x64" + b"\0" * 413
AUDIO = MP3_FRAME * 4


def id3v1(title, artist, album=b"", year=b"2024", comment=b"", track=3, genre=12):
    def field(v, n):
        return v[:n] + b"\0" * (n - len(v[:n]))
    return b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) + \
        field(comment, 28) + b"\0" + bytes([track, genre])


gb_title = "西湖春色".encode("gb18030")
gb_artist = "歌手".encode("gb18030")
put("id3_fuzz", "v23_gbk_with_v1.mp3",
    tag(3, frame23(b"TIT2", b"\0" + gb_title) + frame23(b"TPE1", b"\0" + gb_artist) +
        frame23(b"TRCK", b"\x003/12") + frame23(b"COMM", b"\0chi\0" + gb_title)) + AUDIO + id3v1(gb_title, gb_artist))
put("id3_fuzz", "v24_utf8_and_utf16.mp3",
    tag(4, frame24(b"TIT2", b"\x03" + "春晓 😀".encode("utf-8")) +
        frame24(b"TPE1", b"\x01\xFF\xFE" + "孟浩然".encode("utf-16-le")) +
        frame24(b"TDRC", b"\x002024-05-01")) + AUDIO)
put("id3_fuzz", "v22_frames.mp3",
    b"ID3\x02\0\0" + synchsafe(30) + b"TT2" + b"\0\0\x06" + b"\0title" + b"TP1\0\0\x03\0ab" + b"\0" * 12 + AUDIO)
put("id3_fuzz", "v1_only.mp3", AUDIO + id3v1(b"Title", b"Artist"))
put("id3_fuzz", "truncated_tag.mp3", tag(3, frame23(b"TIT2", b"\0" + gb_title))[:15])

put("journal_line_fuzz", "record.json",
    '{"seq":7,"kind":"name","oldName":"a\\"b\\\\c\\u0001.txt","entry":12,"path":"/d/报告 2024.txt",'
    '"id":{"dev":"1090921693184","ino":"18446744073709551615","size":"0","mtime":"-5","born":"0"}}'.encode())
put("journal_line_fuzz", "header.json",
    b'{"quorvane":"journal","version":2,"panel":"\\u66ff\\u6362","program":"quorvane-cli","started":"2024-01-02 03:04:05"}')
put("journal_line_fuzz", "tag_record.json", b'{"seq":3,"kind":"tag","path":"/m/a.mp3","tag":"4944330300","done":true}')
put("journal_line_fuzz", "surrogates.json", b'{"path":"/d/\\ud83d\\ude00\\u00e9\\/x","seq":1,"void":null}')
put("journal_line_fuzz", "nested.json", b'{"a":[1,{"b":null},[]],"t":true,"f":false,"seq":2e0,"entry":-0}')
put("journal_line_fuzz", "truncated.json", b'{"seq":99,"kind":"na')
put("journal_line_fuzz", "closing.json", b'{"closed":"2024-01-02 03:04:06","stopped":false}')


def u16(v):
    return struct.pack("<H", v)


def u32(v):
    return struct.pack("<I", v)


def lnk_header(flags):
    h = u32(0x4C) + b"\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46" + u32(flags)
    return h + b"\0" * (0x4C - len(h))


def link_info(base, suffix):
    header_size = 0x1C
    strings = base + b"\0"
    suffix_off = header_size + len(strings)
    strings += suffix + b"\0"
    info = u32(0) + u32(header_size) + u32(1) + u32(0) + u32(header_size) + u32(0) + u32(suffix_off) + strings
    return u32(len(info)) + info[4:]


def item(data):
    return u16(len(data) + 2) + data


def id_list():
    items = item(b"\x1F\x50" + b"\x11" * 16) + item(b"\x2F" + b"C:\\" + b"\0" * 19)
    entry = b"\x32\x00" + u32(0) + u32(0) + u16(0x20) + b"DOCUME~1\0"
    if len(entry) % 2:
        entry += b"\0"
    items += item(entry) + u16(0)
    return u16(len(items)) + items


def wide_string(text):
    data = text.encode("utf-16-le")
    return u16(len(text)) + data


put("shell_link_fuzz", "link_info.lnk", lnk_header(0x2) + link_info(b"C:\\Windows", b"notepad.exe"))
put("shell_link_fuzz", "gbk_path.lnk", lnk_header(0x2) + link_info("C:\\音乐".encode("gbk"), "歌.mp3".encode("gbk")))
put("shell_link_fuzz", "id_list.lnk", lnk_header(0x1) + id_list())
put("shell_link_fuzz", "relative_path.lnk", lnk_header(0x4 | 0x8 | 0x80) + wide_string("a comment") + wide_string("..\\a.txt"))
put("shell_link_fuzz", "header_only.lnk", lnk_header(0))


def jpeg_with_exif(width, height, taken):
    # TIFF little endian: IFD0 with the Exif IFD pointer; the Exif IFD with DateTimeOriginal and
    # the pixel dimensions.
    date = taken + b"\0"
    ifd0_off = 8
    exif_off = ifd0_off + 2 + 12 + 4
    date_off = exif_off + 2 + 3 * 12 + 4
    tiff = b"II*\0" + u32(ifd0_off)
    tiff += u16(1) + u16(0x8769) + u16(4) + u32(1) + u32(exif_off) + u32(0)
    tiff += u16(3) + u16(0x9003) + u16(2) + u32(len(date)) + u32(date_off)
    tiff += u16(0xA002) + u16(4) + u32(1) + u32(width)
    tiff += u16(0xA003) + u16(4) + u32(1) + u32(height) + u32(0)
    tiff += date
    app1 = b"Exif\0\0" + tiff
    sof = b"\x08" + struct.pack(">HH", height, width) + b"\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
    return (b"\xFF\xD8" + b"\xFF\xE1" + struct.pack(">H", len(app1) + 2) + app1 +
            b"\xFF\xC0" + struct.pack(">H", len(sof) + 2) + sof + b"\xFF\xD9")


put("photo_metadata_fuzz", "exif.jpg", jpeg_with_exif(640, 480, b"2009:05:03 23:59:01"))
put("photo_metadata_fuzz", "exif_bad_date.jpg", jpeg_with_exif(1, 1, b"2009:13:40 25:61:61"))
put("photo_metadata_fuzz", "frames.mp3", AUDIO * 3)
put("photo_metadata_fuzz", "xing.mp3", b"\xFF\xFB\x90\x64" + b"\0" * 32 + b"Xing" + u32(0x01000000) + struct.pack(">I", 1000) +
    b"\0" * 365 + AUDIO)
put("photo_metadata_fuzz", "tagged.mp3", tag(3, frame23(b"TIT2", b"\0x")) + AUDIO)
put("photo_metadata_fuzz", "empty", b"")
