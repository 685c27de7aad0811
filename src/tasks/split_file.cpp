/*
 * Cuts the file of each row into numbered pieces. prepareSplitFile reads the panel settings once,
 * refuses ones that cannot split, and returns a step that calls splitFile for every row. splitFile
 * expands the output template and then either previews it or writes the pieces. splitBytes reads
 * the raw file range by range, while splitText decodes the whole file and cuts it by characters or
 * at a marker. Both feed a PieceWriter that numbers the pieces from 1, and both end at the piece
 * limit, on a failure, or when the checkpoint refuses between pieces.
 */
#include "tasks/split_file.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "core/text.h"
#include "engine/meta_variables.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/path_panel.h"

#include <vector>

namespace qv {

namespace {

// Writes the numbered pieces of one file, making each piece's folder first.
class PieceWriter {
public:
    explicit PieceWriter(std::string expandedTemplate) : m_template(std::move(expandedTemplate)) {}

    bool write(const std::string& bytes) {
        const std::string path = piecePath(m_template, ++m_count);
        const std::string folder = folderOf(path);
        if (folder != m_lastFolder) {
            if (!ensureFolderChain(folder.empty() ? std::string("/") : folder, &m_error))
                return false;
            m_lastFolder = folder;
        }
        if (fileSystem().writeNewFile(path, bytes, &m_error))
            return true;
        m_error = path + " " + m_error;
        return false;
    }
    long long count() const { return m_count; }
    const std::string& error() const { return m_error; }

private:
    std::string m_template;
    std::string m_lastFolder;
    std::string m_error;
    long long m_count = 0;
};

// True when the piece limit is reached after the piece just written.
bool limitReached(const SplitSettings& s, long long written) { return s.pieceLimit > 0 && written >= s.pieceLimit; }

// The encoded piece: in the file's encoding, the byte-order mark on the first piece only, so the
// pieces put together give the file back.
bool encodePiece(std::string_view text, TextEncoding encoding, bool first, std::string& out) {
    // Only the BOM form of UTF-8 is changed for later pieces. Every other encoding is passed on as
    // it is.
    if (encoding == TextEncoding::utf8Bom && !first)
        encoding = TextEncoding::utf8;
    return encodeFileText(text, encoding, out);
}

enum class Outcome { completed, stopped, failed };

// Each read asks for pieceSize bytes at the running offset, and an empty read marks the end. A
// 10000-byte file with a size of 5000 gives two pieces and then an empty read, and an empty file
// gives no piece at all. The limit is tested before the checkpoint, so reaching it ends the split
// without asking the checkpoint here.
Outcome splitBytes(const StepContext& ctx, const std::string& fullPath, const SplitSettings& s, PieceWriter& writer,
                   std::string& error) {
    FileSystem& fs = fileSystem();
    int64_t offset = 0;
    std::string bytes;
    while (true) {
        if (!fs.readRange(fullPath, offset, s.pieceSize, bytes)) {
            static const std::string unreadable = trGb("无法读取文件");
            error = unreadable;
            return Outcome::failed;
        }
        if (bytes.empty())
            return Outcome::completed;
        if (!writer.write(bytes)) {
            error = writer.error();
            return Outcome::failed;
        }
        offset += static_cast<int64_t>(bytes.size());
        if (limitReached(s, writer.count()))
            return Outcome::completed;
        if (!ctx.checkpoint("分割"))
            return Outcome::stopped;
    }
}

Outcome splitText(const StepContext& ctx, const std::string& fullPath, const SplitSettings& s, PieceWriter& writer,
                  std::string& error) {
    // The whole file is read and decoded at once. The first piece is recognised by writer.count()
    // == 0, which is what lets encodePiece put the BOM only there.
    std::string bytes;
    if (!fileSystem().readFile(fullPath, bytes, &error))
        return Outcome::failed;
    const DecodedText decoded = decodeFileText(bytes);
    const std::string& text = decoded.text;
    auto writePiece = [&](std::string_view piece) {
        static const std::string notEncodable = trGb("分割出的文本无法按文件原来的编码写出");
        std::string out;
        if (!encodePiece(piece, decoded.encoding, writer.count() == 0, out)) {
            error = notEncodable;
            return false;
        }
        if (!writer.write(out)) {
            error = writer.error();
            return false;
        }
        return true;
    };

    if (s.splitKind == SplitKind::everyChars) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = start;
            // Each step moves by charBytesAt, so a piece holds pieceSize characters and never cuts
            // a multibyte character. An empty text writes no piece.
            for (long long c = 0; c < s.pieceSize && end < text.size(); ++c)
                end += charBytesAt(text, end);
            if (!writePiece(std::string_view(text).substr(start, end - start)))
                return Outcome::failed;
            start = end;
            if (limitReached(s, writer.count()))
                return Outcome::completed;
            if (!ctx.checkpoint("分割"))
                return Outcome::stopped;
        }
        return Outcome::completed;
    }

    // At the marker, which is dropped; a match never starts inside a character.
    size_t start = 0;
    // Text with no marker gives one piece holding all of it, even when the text is empty. "a,b,"
    // split at "," gives three pieces: "a", "b" and an empty one, because the text after the last
    // marker is written too.
    while (true) {
        const size_t at = findChars(text, s.marker, start);
        const size_t end = at == std::string::npos ? text.size() : at;
        if (!writePiece(std::string_view(text).substr(start, end - start)))
            return Outcome::failed;
        if (at == std::string::npos || limitReached(s, writer.count()))
            return Outcome::completed;
        if (!ctx.checkpoint("分割"))
            return Outcome::stopped;
        start = at + s.marker.size();
    }
}

} // namespace

SplitSettings readSplitSettings(const PanelState& state) {
    SplitSettings s;
    // A kind outside 0 to 2 leaves the default, splitting by bytes.
    const int kind = state.index("组合框分割类型");
    if (kind >= 0 && kind <= 2)
        s.splitKind = static_cast<SplitKind>(kind);
    s.pieceSize = state.number("编辑框分割参数");
    s.pieceLimit = state.number("编辑框分割上限");
    s.outputTemplate = state.text("编辑框分割路径");
    s.marker = state.text("分割标志字符串");
    return s;
}

std::string splitTemplate(const SplitSettings& settings, const std::string& fullPath) {
    std::string expanded = expandMetaVariables(settings.outputTemplate, fullPath);
    if (!isAbsolutePath(expanded) || expanded.back() == '/' || expanded.find('\0') != std::string::npos)
        return {};
    return expanded;
}

std::string piecePath(const std::string& expandedTemplate, long long k) {
    return replaceAll(expandedTemplate, "*", std::to_string(k));
}

void splitFile(StepContext& ctx, const SplitSettings& settings) {
    static const std::string invalid = trGb("无效的目录格式，无法预览或更名"), number = trGb("【递增的数字】"),
                             working = trGb("正在分割中..."), done = trGb("分割完毕"),
                             stopped = trGb("分割停止"), failed = trGb("分割失败");
    const std::string fullPath = ctx.fullPath();
    const std::string expanded = splitTemplate(settings, fullPath);
    if (expanded.empty()) {
        ctx.rows.setCellText(ctx.row, previewColumn, invalid);
        return;
    }
    // Preview returns before anything is counted, so only rename runs add to processed.
    if (ctx.mode == RunMode::previewMode) {
        ctx.rows.setCellText(ctx.row, previewColumn, replaceAll(expanded, "*", number));
        return;
    }

    // The row is counted before any piece is written, so a row that fails is counted as processed
    // and as failed.
    ctx.counters.addProcessed();
    ctx.rows.setCellText(ctx.row, previewColumn, working);
    PieceWriter writer(expanded);
    std::string error;
    const Outcome outcome = settings.splitKind == SplitKind::everyBytes ? splitBytes(ctx, fullPath, settings, writer, error)
                                                                        : splitText(ctx, fullPath, settings, writer, error);
    if (outcome == Outcome::failed) {
        ctx.counters.addFailure(failureLine(ctx.name(), failed, error));
        ctx.rows.setCellText(ctx.row, previewColumn, failed);
        return;
    }
    // After a completed split the checkpoint is asked once more, so a stop asked for during the
    // last piece shows "分割停止". A stopped outcome does not ask it again.
    const bool goOn = outcome == Outcome::completed && ctx.checkpoint("分割");
    ctx.rows.setCellText(ctx.row, previewColumn, goOn ? done : stopped);
}

EntryStep prepareSplitFile(const PanelState& state, std::string& error) {
    SplitSettings settings = readSplitSettings(state);
    // The marker kind skips the size check, and the two other kinds ignore the marker.
    if (settings.splitKind != SplitKind::atMarker && settings.pieceSize < 1) {
        error = trGb("按字节数和按字符数的分割参数不能为 0 或小于 0，若以此执行将会产生错误！");
        return {};
    }
    if (settings.splitKind == SplitKind::atMarker && settings.marker.empty()) {
        error = trGb("尚未指定标志字符串：请先在“分割类型”中选择“标志字符串”并输入用作分割依据的字符串。");
        return {};
    }
    // The settings are moved into the step, so every row uses the one copy read at prepare time.
    return [settings = std::move(settings)](StepContext& ctx) { splitFile(ctx, settings); };
}

} // namespace qv
