#include "tasks/append_text.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/meta_variables.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qv {

namespace {

constexpr int64_t kPiece = 1 << 20;

// The length of the UTF-8 sequence a lead byte starts (the file was checked to be valid UTF-8).
size_t utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// How many bytes at the end of `bytes` begin a UTF-8 sequence that goes on past it.
size_t unfinishedUtf8Tail(std::string_view bytes) {
    for (size_t back = 1; back <= std::min<size_t>(3, bytes.size()); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) != 0x80) // a lead byte (or ASCII)
            return c >= 0xC0 && utf8Length(c) > back ? back : 0;
    }
    return 0;
}

// How many bytes at the end of GB18030 `bytes` belong to a character that goes on past them.
size_t unfinishedGbTail(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        // A lead byte at the very end cannot tell its length yet.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead > 0x80 && i + 1 == bytes.size())
            return 1;
        const size_t len = charBytesAt(bytes, i);
        if (i + len > bytes.size())
            return bytes.size() - i;
        i += len;
    }
    return 0;
}

// Reads a file in pieces that end on a character boundary: `visit(piece, fileOffset)` returns
// false to stop early. False when the file cannot be read.
template <typename Visit>
bool forEachPiece(const std::string& path, int64_t from, int64_t size, bool utf8, Visit visit, std::string& error) {
    std::string carry;
    for (int64_t at = from; at < size || !carry.empty();) {
        std::string piece;
        if (at < size && !fileSystem().readRange(path, at, kPiece, piece)) {
            error = trGb("读取文件失败");
            return false;
        }
        const bool last = at + int64_t(piece.size()) >= size || piece.empty();
        const int64_t pieceStart = at - int64_t(carry.size());
        at += int64_t(piece.size());
        piece.insert(0, carry);
        carry.clear();
        if (!last) {
            const size_t tail = utf8 ? unfinishedUtf8Tail(piece) : unfinishedGbTail(piece);
            carry = piece.substr(piece.size() - tail);
            piece.resize(piece.size() - tail);
        }
        if (!visit(std::string_view(piece), pieceStart))
            return true;
        if (last)
            break;
    }
    return true;
}

// How the file stores its text, read in pieces: valid UTF-8 (an ASCII or empty file too) with or
// without its byte order mark, else GB18030 (as decodeFileText decides for a whole file).
std::optional<TextEncoding> probeEncoding(const std::string& path, int64_t size, std::string& error) {
    std::string head;
    if (!fileSystem().readRange(path, 0, 3, head)) {
        error = trGb("读取文件失败");
        return std::nullopt;
    }
    const bool bom = head == "\xEF\xBB\xBF";
    bool valid = true;
    if (!forEachPiece(path, bom ? 3 : 0, size, true,
                      [&](std::string_view piece, int64_t) { return valid = isValidUtf8(piece); }, error))
        return std::nullopt;
    if (!valid)
        return TextEncoding::gb18030;
    return bom ? TextEncoding::utf8Bom : TextEncoding::utf8;
}

// The file offset of line n's start or end (lines end at "\r\n" or a lone "\n"; n brought into
// 1..line count), as insertOffset gives it for the whole text. Line breaks are the same bytes
// in either encoding, so the file is searched as it is.
std::optional<int64_t> lineOffset(const std::string& path, int64_t from, int64_t size, long long n, bool atStart,
                                  std::string& error) {
    n = std::max(n, 1LL);
    long long breaks = 0;
    int64_t lastLineStart = from, found = -1;
    char previous = 0;
    const bool ok = forEachPiece(
        path, from, size, false,
        [&](std::string_view piece, int64_t at) {
            for (size_t i = 0; i < piece.size(); ++i) {
                if (piece[i] != '\n') {
                    previous = piece[i];
                    continue;
                }
                ++breaks;
                const int64_t breakAt = at + int64_t(i) - (previous == '\r' ? 1 : 0);
                lastLineStart = at + int64_t(i) + 1;
                previous = '\n';
                if (!atStart && breaks == n) {
                    found = breakAt;
                    return false;
                }
                if (atStart && breaks == n - 1) {
                    found = lastLineStart;
                    return false;
                }
            }
            return true;
        },
        error);
    if (!ok)
        return std::nullopt;
    if (found >= 0)
        return n == 1 && atStart ? from : found;
    // Beyond the last line: its start, or the end of the file.
    return atStart ? (n == 1 ? from : lastLineStart) : size;
}

// The file offset where engine-text byte `n` (`byCharacters`: character `n`) lies. None with
// `insideChar` set when a byte position falls inside a character.
std::optional<int64_t> textOffset(const std::string& path, int64_t from, int64_t size, bool utf8, long long n,
                                  bool byCharacters, bool& insideChar, std::string& error) {
    insideChar = false;
    if (n <= 0)
        return from;
    long long engineAt = 0; // engine bytes or characters before the piece
    int64_t found = size;
    bool stop = false;
    const bool ok = forEachPiece(
        path, from, size, utf8,
        [&](std::string_view piece, int64_t at) {
            const std::string converted = utf8 ? utf8ToGb(piece) : std::string();
            const std::string_view engine = utf8 ? std::string_view(converted) : piece;
            for (size_t i = 0, j = 0; i < engine.size();) {
                const size_t len = std::min(charBytesAt(engine, i), engine.size() - i);
                if (engineAt == n) {
                    found = at + int64_t(j);
                    stop = true;
                    return false;
                }
                const long long step = byCharacters ? 1 : static_cast<long long>(len);
                if (engineAt + step > n) {
                    insideChar = true;
                    stop = true;
                    return false;
                }
                engineAt += step;
                i += len;
                j += utf8 ? utf8Length(static_cast<unsigned char>(piece[j])) : len;
            }
            return true;
        },
        error);
    if (!ok || insideChar)
        return std::nullopt;
    return stop ? found : size;
}

} // namespace

AppendSettings readAppendSettings(const PanelState& state) {
    AppendSettings s;
    const int position = state.index("组合框文本追加位置");
    if (position >= 0 && position <= 5)
        s.appendPosition = static_cast<AppendPosition>(position);
    s.positionNumber = state.number("编辑框追加文本位置");
    s.appendText = state.text("编辑框追加的文本");
    s.clearOnly = state.flag("选择框清空内容");
    if (state.has(kAppendTextTypesKey))
        s.textTypes = state.text(kAppendTextTypesKey);
    return s;
}

bool isAcceptedTextType(const std::string& extension, const std::string& textTypes) {
    return asciiLower(textTypes).find(asciiLower(extension)) != std::string::npos;
}

long long insertOffset(std::string_view content, long long n, bool atStart) {
    // Line breaks as (offset of the break, its length).
    std::vector<std::pair<size_t, size_t>> breaks;
    for (size_t i = content.find('\n'); i != std::string_view::npos; i = content.find('\n', i + 1)) {
        if (i > 0 && content[i - 1] == '\r')
            breaks.emplace_back(i - 1, 2);
        else
            breaks.emplace_back(i, 1);
    }
    const long long lines = static_cast<long long>(breaks.size()) + 1;
    n = std::clamp(n, 1LL, lines);
    if (atStart)
        return n == 1 ? 0 : static_cast<long long>(breaks[n - 2].first + breaks[n - 2].second);
    return n < lines ? static_cast<long long>(breaks[n - 1].first) : static_cast<long long>(content.size());
}

void appendToFile(StepContext& ctx, const AppendSettings& settings) {
    static const std::string notText = trGb("非文本文件，不能追加"), done = trGb("追加完毕"),
                             failed = trGb("追加失败"), appendFailed = trGb("追加文本失败"),
                             clearFailed = trGb("清空内容失败"),
                             insideCharText = trGb("插入位置在一个字符的中间，文件未改动"),
                             notEncodable = trGb("结果无法按文件原来的编码写回，文件未改动");
    if (ctx.mode != RunMode::renameMode)
        return;
    const std::string fullPath = ctx.fullPath();
    if (!isAcceptedTextType(extensionOf(fullPath), settings.textTypes)) {
        ctx.rows.setCellText(ctx.row, previewColumn, notText);
        return;
    }
    FileSystem& fs = fileSystem();
    std::string error;
    if (settings.clearOnly) {
        if (!fs.spliceFile(fullPath, 0, -1, {}, &error))
            ctx.counters.addFailure(failureLine(ctx.name(), clearFailed, error));
        return;
    }

    ctx.counters.addProcessed();
    auto fail = [&](const std::string& reason) {
        ctx.counters.addFailure(failureLine(ctx.name(), appendFailed, reason));
        ctx.rows.setCellText(ctx.row, previewColumn, failed);
    };
    // The file is read in pieces and the text spliced in, so a file of any size is appended to
    // with little memory.
    const int64_t size = fs.fileSize(fullPath);
    if (size < 0)
        return fail(trGb("无法读取文件"));
    const std::optional<TextEncoding> encoding = probeEncoding(fullPath, size, error);
    if (!encoding)
        return fail(error);
    const bool utf8 = *encoding != TextEncoding::gb18030;
    const int64_t from = *encoding == TextEncoding::utf8Bom ? 3 : 0;
    const long long n = settings.positionNumber;
    std::optional<int64_t> at;
    bool insideChar = false;
    switch (settings.appendPosition) {
    case AppendPosition::head:
        at = from;
        break;
    case AppendPosition::tail:
        at = size;
        break;
    case AppendPosition::lineStart:
    case AppendPosition::lineEnd:
        at = lineOffset(fullPath, from, size, n, settings.appendPosition == AppendPosition::lineStart, error);
        break;
    case AppendPosition::bytePosition:
    case AppendPosition::charPosition:
        at = textOffset(fullPath, from, size, utf8, n, settings.appendPosition == AppendPosition::charPosition,
                        insideChar, error);
        break;
    }
    // A byte position may fall inside a character; inserting there would corrupt it.
    if (insideChar)
        return fail(insideCharText);
    if (!at)
        return fail(error);

    const std::string text = expandMetaVariables(settings.appendText, fullPath);
    std::string out;
    if (!encodeFileText(text, utf8 ? TextEncoding::utf8 : TextEncoding::gb18030, out))
        return fail(notEncodable);
    // At the end nothing needs rewriting: appended where it lies, what another program appends
    // meanwhile stays.
    if (!(*at == size ? fs.appendFile(fullPath, out, &error) : fs.spliceFile(fullPath, *at, 0, out, &error)))
        return fail(error);
    ctx.rows.setCellText(ctx.row, previewColumn, done);
}

EntryStep prepareAppendText(const PanelState& state, std::string&) {
    return [settings = readAppendSettings(state)](StepContext& ctx) { appendToFile(ctx, settings); };
}

} // namespace qv
