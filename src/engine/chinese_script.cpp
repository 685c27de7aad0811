#include "engine/chinese_script.h"

#include "core/codec.h"
#include "core/text.h"

#include <opencc.h>

namespace qv {
namespace {

// An OpenCC converter is not shared between threads: each thread opens its own on first use.
class ScriptConverter {
public:
    explicit ScriptConverter(const char* config) : m_config(config), m_handle(opencc_open(config)) {
        if (!isOpen())
            m_error = opencc_error();
    }
    ~ScriptConverter() {
        if (isOpen())
            opencc_close(m_handle);
    }
    ScriptConverter(const ScriptConverter&) = delete;
    ScriptConverter& operator=(const ScriptConverter&) = delete;

    bool isOpen() const { return m_handle != reinterpret_cast<opencc_t>(-1); }
    const std::string& error() const { return m_error; }
    const char* config() const { return m_config; }

    // UTF-8 in, UTF-8 out; the input itself when the conversion fails.
    std::string convert(const std::string& utf8) const {
        if (!isOpen())
            return utf8;
        char* out = opencc_convert_utf8(m_handle, utf8.data(), utf8.size());
        if (!out)
            return utf8;
        std::string result(out);
        opencc_convert_utf8_free(out);
        return result;
    }

private:
    const char* m_config;
    opencc_t m_handle;
    std::string m_error;
};

ScriptConverter& toTraditional() {
    thread_local ScriptConverter c("s2t.json");
    return c;
}
ScriptConverter& toSimplified() {
    thread_local ScriptConverter c("t2s.json");
    return c;
}

// Character by character, the converted form where it has as many bytes as the original.
// Returns false when the two texts do not have the same number of characters.
bool keepByteLengths(std::string_view original, std::string_view converted, std::string& out) {
    out.clear();
    size_t i = 0, j = 0;
    while (i < original.size() && j < converted.size()) {
        const size_t n = charBytesAt(original, i);
        const size_t m = charBytesAt(converted, j);
        out.append(n == m ? converted.substr(j, m) : original.substr(i, n));
        i += n;
        j += m;
    }
    return i == original.size() && j == converted.size();
}

std::string convertScript(std::string_view text, const ScriptConverter& converter) {
    if (isAscii(text) || !converter.isOpen() || !isWellFormedGb(text))
        return std::string(text);
    std::string out;
    if (keepByteLengths(text, utf8ToGb(converter.convert(gbToUtf8(text))), out))
        return out;
    // A phrase changed the number of characters: convert one character at a time instead.
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const size_t n = charBytesAt(text, i);
        const std::string_view ch = text.substr(i, n);
        std::string one;
        if (n == 1 || !keepByteLengths(ch, utf8ToGb(converter.convert(gbToUtf8(ch))), one))
            one = ch;
        out += one;
        i += n;
    }
    return out;
}

} // namespace

std::string toTraditionalScript(std::string_view text) {
    return convertScript(text, toTraditional());
}
std::string toSimplifiedScript(std::string_view text) {
    return convertScript(text, toSimplified());
}

std::string chineseScriptError() {
    for (const ScriptConverter* c : {&toTraditional(), &toSimplified()})
        if (!c->isOpen())
            return utf8ToGb(std::string("繁简转换不可用：无法打开 OpenCC 配置 ") + c->config() + "（" +
                            c->error() + "）");
    return {};
}

} // namespace qv
