#include "tasks/append_text.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/meta_variables.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// True when byte offset `at` of the engine text is where a character starts (or the end).
bool isCharBoundary(std::string_view text, size_t at) {
    size_t i = 0;
    while (i < at)
        i += charBytesAt(text, i);
    return i == at;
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
    static const std::string notText = utf8ToGb("非文本文件，不能追加"), done = utf8ToGb("追加完毕"),
                             failed = utf8ToGb("追加失败"), appendFailed = utf8ToGb("追加文本失败"),
                             clearFailed = utf8ToGb("清空内容失败"),
                             insideChar = utf8ToGb("插入位置在一个字符的中间，文件未改动"),
                             notEncodable = utf8ToGb("结果无法按文件原来的编码写回，文件未改动");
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
        if (!fs.writeFileAtomic(fullPath, std::string(), &error))
            ctx.counters.addFailure(failureLine(ctx.name(), clearFailed, error));
        return;
    }

    ctx.counters.addProcessed();
    auto fail = [&](const std::string& reason) {
        ctx.counters.addFailure(failureLine(ctx.name(), appendFailed, reason));
        ctx.rows.setCellText(ctx.row, previewColumn, failed);
    };
    std::string bytes;
    if (!fs.readFile(fullPath, bytes, &error))
        return fail(error);
    const DecodedText decoded = decodeFileText(bytes);
    const std::string& content = decoded.text;
    const long long size = static_cast<long long>(content.size());
    const long long n = settings.positionNumber;
    long long at = 0;
    switch (settings.appendPosition) {
    case AppendPosition::head:
        at = 0;
        break;
    case AppendPosition::tail:
        at = size;
        break;
    case AppendPosition::lineStart:
    case AppendPosition::lineEnd:
        at = insertOffset(content, n, settings.appendPosition == AppendPosition::lineStart);
        break;
    case AppendPosition::bytePosition:
        at = n;
        break;
    case AppendPosition::charPosition:
        at = static_cast<long long>(leftChars(content, n).size());
        break;
    }
    at = std::clamp(at, 0LL, size);
    // A byte position may fall inside a character; inserting there would corrupt it.
    if (!isCharBoundary(content, static_cast<size_t>(at)))
        return fail(insideChar);

    const std::string text = expandMetaVariables(settings.appendText, fullPath);
    std::string result;
    result.reserve(content.size() + text.size());
    result.append(content, 0, static_cast<size_t>(at)).append(text).append(content, static_cast<size_t>(at));
    std::string out;
    if (!encodeFileText(result, decoded.encoding, out))
        return fail(notEncodable);
    if (!fs.writeFileAtomic(fullPath, out, &error))
        return fail(error);
    ctx.rows.setCellText(ctx.row, previewColumn, done);
}

EntryStep prepareAppendText(const PanelState& state, std::string&) {
    return [settings = readAppendSettings(state)](StepContext& ctx) { appendToFile(ctx, settings); };
}

} // namespace qv
