/*
 * Expands bracketed meta-variables in engine text for one file, and supplies the catalogue and
 * descriptions that the meta-variable tab shows. The bracketed names are built once in engine
 * text. expandMetaVariables then walks the path, current-time, file-time, photo and media groups
 * in a fixed order, and computes a value only when its name is found. File times, EXIF data and
 * playing time are read at most once per call. The current time comes from the real clock unless
 * setFixedLocalTime has fixed it; an atomic flag lets the unfixed case skip the mutex. Random
 * values come from a per-thread generator.
 */
#include "engine/meta_variables.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "platform/filesystem.h"
#include "platform/media_metadata.h"
#include "engine/media_duration.h"

#include <QCryptographicHash>

#include <array>
#include <atomic>
#include <cmath>
#include <ctime>
#include <mutex>
#include <random>

namespace qv {
namespace {

// Path and file variables, in expansion order.
enum class PathVariable {
    fullPath,
    folder,
    parentFolder,
    grandParentFolder,
    folderName,
    fileName,
    baseName,
    extension,
    nameDigest,
    contentDigest,
    attributeWord,
    attributeWords,
    typeText,
    size,
    sizeText,
    fontName,
    randomHanziChar,
    randomDigit,
    randomLetter,
    randomDigitOrLetter,
    randomUpper,
    randomLower,
};
// Indexed by PathVariable: pathValue receives static_cast<PathVariable>(i) for entry i, so this
// list and the enum must keep the same order and length.
constexpr const char* pathVariableNames[] = {
    "完整路径", "目录",     "父目录",   "父父目录", "目录名",   "文件名",       "主名",
    "扩展名",   "文件名摘要", "内容摘要", "属性",     "属性(文)", "描述",         "大小",
    "大小(转)", "字体名称", "随机汉字", "随机数字", "随机字母", "随机数字字母", "随机大写字母",
    "随机小写字母",
};
// 22 names. The size of VariableNames::path and the bound of the path expansion loop both follow
// from it.
constexpr size_t pathVariableCount = std::size(pathVariableNames);

// Time sources and parts, in expansion order. The current time has no millisecond variable.
constexpr const char* timeSources[] = {"系统", "创建", "访问", "修改"};
// The enum values index timePartNames and the second dimension of VariableNames::time, so both
// must keep this order.
enum class TimePart { year, quarter, month, week, day, hour, minute, second, millisecond, weekday };
constexpr const char* timePartNames[] = {"年", "季", "月", "周", "日", "时", "分", "秒", "毫秒", "星期"};
constexpr size_t timePartCount = std::size(timePartNames);

// Photo variables follow the time variables: the date taken has the parts of a time source
// (without milliseconds), then the camera and the upright picture size.
constexpr const char* takenSource = "拍摄";
// Values index photoVariableNames and VariableNames::photo, in the same order.
enum class PhotoVariable { make, model, width, height };
constexpr const char* photoVariableNames[] = {"相机品牌", "相机型号", "图像宽度", "图像高度"};
constexpr size_t photoVariableCount = std::size(photoVariableNames);

// Media variables come last: the playing time in seconds and as "3分25秒".
constexpr const char* mediaVariableNames[] = {"时长", "时长(转)"};

// Bracketed names already converted to engine text, so expansion can byte-search for them
// directly. time[0] is the 系统 source; time[1] to time[3] are 创建, 访问 and 修改, following timeSources.
struct VariableNames {
    std::array<std::string, pathVariableCount> path;          // "[完整路径]", ...
    std::array<std::array<std::string, timePartCount>, 4> time; // [source][part], "[系统年]", ...
    std::array<std::string, timePartCount> taken;               // "[拍摄年]", ...
    std::array<std::string, photoVariableCount> photo;          // "[相机品牌]", ...
    std::array<std::string, 2> media;                           // "[时长]", "[时长(转)]"
};

// Converted once: expansion runs for every row of every preview.
const VariableNames& variableNames() {
    // A function-local static is initialised once even with concurrent callers, so every thread
    // shares one table without further locking.
    static const VariableNames names = [] {
        VariableNames n;
        for (size_t i = 0; i < pathVariableCount; ++i)
            n.path[i] = utf8ToGb(std::string("[") + pathVariableNames[i] + "]");
        for (size_t s = 0; s < 4; ++s)
            for (size_t p = 0; p < timePartCount; ++p)
                n.time[s][p] = utf8ToGb(std::string("[") + timeSources[s] + timePartNames[p] + "]");
        for (size_t p = 0; p < timePartCount; ++p)
            n.taken[p] = utf8ToGb(std::string("[") + takenSource + timePartNames[p] + "]");
        for (size_t i = 0; i < photoVariableCount; ++i)
            n.photo[i] = utf8ToGb(std::string("[") + photoVariableNames[i] + "]");
        for (size_t i = 0; i < 2; ++i)
            n.media[i] = utf8ToGb(std::string("[") + mediaVariableNames[i] + "]");
        return n;
    }();
    return names;
}

// One engine per thread, so random draws from several threads never share state or need a lock.
// Each engine is seeded with four random_device values through seed_seq.
std::mt19937_64& generator() {
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

// Both bounds are inclusive. For example, randomBetween('0', '9') draws one of the ten codes 48 to
// 57.
int randomBetween(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator()); }

// The alphabet must not be empty: size 0 would give the range 0 to -1. The callers pass literals
// of 52 and 62 letters.
std::string randomCharOf(std::string_view alphabet) {
    return std::string(1, alphabet[static_cast<size_t>(randomBetween(0, static_cast<int>(alphabet.size()) - 1))]);
}

// MD5 of the whole content, read in pieces so a large file never has to fit in memory.
// The same text as md5Hex: lower-case hex, "0" for an empty or unreadable file.
std::string contentDigest(const std::string& path) {
    // Reads 1 MiB per piece. A 2.5 MiB file takes three reads (1 MiB, 1 MiB, 0.5 MiB), and the
    // short third read ends the loop.
    constexpr int64_t piece = 1 << 20;
    QCryptographicHash hash(QCryptographicHash::Md5);
    std::string bytes;
    int64_t total = 0;
    for (;;) {
        // A failed read at any point gives "0", even when earlier pieces were already hashed.
        if (!fileSystem().readRange(path, total, piece, bytes))
            return "0";
        hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        total += static_cast<int64_t>(bytes.size());
        // Only a read shorter than a piece stops the loop. A size that is an exact multiple of 1
        // MiB therefore needs one more read, which comes back short.
        if (static_cast<int64_t>(bytes.size()) < piece)
            break;
    }
    // total is 0 only when the very first read returned no bytes, so an empty file gives "0"
    // instead of the digest of nothing.
    return total == 0 ? "0" : hash.result().toHex().toStdString();
}

// Computes the value of one path variable. The random cases draw afresh on each call, and
// expandOne calls this at most once per variable per text.
std::string pathValue(PathVariable v, const std::string& path) {
    switch (v) {
    case PathVariable::fullPath:
        return path;
    case PathVariable::folder:
        return folderOf(path);
    case PathVariable::parentFolder:
        return parentFolderOf(path);
    case PathVariable::grandParentFolder:
        // Applies parentFolderOf twice: one level above the parent folder.
        return parentFolderOf(parentFolderOf(path));
    case PathVariable::folderName:
        return folderNameOf(path);
    case PathVariable::fileName:
        return fileNameOf(path);
    case PathVariable::baseName:
        return baseNameOf(path);
    case PathVariable::extension:
        return extensionOf(path);
    case PathVariable::nameDigest:
        return md5Hex(fileNameOf(path));
    case PathVariable::contentDigest:
        return contentDigest(path);
    case PathVariable::attributeWord:
        return std::to_string(fileSystem().attributes(path));
    case PathVariable::attributeWords:
        return attributeText(fileSystem().attributes(path));
    case PathVariable::typeText:
        return typeDescription(extensionOf(path));
    // The interface answers -1 for a size it cannot read; a name shows that as 0, not as "-1".
    case PathVariable::size:
        return std::to_string(std::max<int64_t>(0, fileSystem().fileSize(path)));
    case PathVariable::sizeText:
        return formatSize(std::max<int64_t>(0, fileSystem().fileSize(path)));
    case PathVariable::fontName:
        return fontFaceName(path);
    case PathVariable::randomHanziChar:
        return randomHanzi();
    case PathVariable::randomDigit:
        // randomBetween works on ints, so the character codes serve directly as bounds and the
        // result is cast back to one char.
        return std::string(1, static_cast<char>(randomBetween('0', '9')));
    case PathVariable::randomLetter:
        return randomCharOf("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case PathVariable::randomDigitOrLetter:
        return randomCharOf("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case PathVariable::randomUpper:
        return std::string(1, static_cast<char>(randomBetween('A', 'Z')));
    case PathVariable::randomLower:
        return std::string(1, static_cast<char>(randomBetween('a', 'z')));
    }
    return {};
}

// Returns one numeric part of a date. Quarter and week-of-month round up through ceilingOf: month
// 5 gives 5/3.0 = 1.67, so quarter 2; day 8 gives 8/7.0 = 1.14, so week 2; day 7 gives exactly 1.
long long timeValue(const CalendarTime& t, TimePart part) {
    switch (part) {
    case TimePart::year:
        return t.year;
    case TimePart::quarter:
        return ceilingOf(t.month / 3.0);
    case TimePart::month:
        return t.month;
    case TimePart::week:
        return ceilingOf(t.day / 7.0);
    case TimePart::day:
        return t.day;
    case TimePart::hour:
        return t.hour;
    case TimePart::minute:
        return t.minute;
    case TimePart::second:
        return t.second;
    case TimePart::millisecond:
        return t.millisecond;
    case TimePart::weekday:
        // An all-zero (unreadable) file time has no weekday: 0, like its other parts.
        return isValidDate(t.year, t.month, t.day) ? weekdayNumber(t.year, t.month, t.day) : 0;
    }
    return 0;
}

// Missing camera data stays empty, and a width or height of 0 or less also gives the empty text.
std::string photoValue(PhotoVariable v, const PhotoMetadata& m) {
    switch (v) {
    case PhotoVariable::make:
        return m.make;
    case PhotoVariable::model:
        return m.model;
    case PhotoVariable::width:
        return m.width > 0 ? std::to_string(m.width) : std::string();
    case PhotoVariable::height:
        return m.height > 0 ? std::to_string(m.height) : std::string();
    }
    return {};
}

// One expansion step: when `name` occurs, compute its value once and put it in every place.
template <typename ValueFn>
void expandOne(std::string& text, const std::string& name, ValueFn&& value) {
    // The plain byte search rules out most names quickly; findChars then makes sure a hit starts
    // at a character (the "[" byte can also be the second byte of a two-byte character).
    if (text.find(name) == std::string::npos || findChars(text, name) == std::string::npos)
        return;
    // value() runs only after the name is found, and its single result replaces every occurrence.
    // Because replacement works on the growing text, later steps also see what this value brought
    // in.
    text = replaceAll(text, name, value());
}

// The three objects below share the fixed time. The atomic flag mirrors whether fixedTime holds a
// value, so currentLocalTime can test it without taking the mutex.
std::mutex fixedTimeMutex;
std::optional<CalendarTime> fixedTime;
std::atomic<bool> hasFixedTime{false};

} // namespace

// Single precision drops tiny excess before rounding up, so a quotient such as 2.0000000001 gives
// 2, not 3. Non-finite values, or values beyond 1e18 in magnitude, give 0.
long long ceilingOf(double x) {
    const float reduced = static_cast<float>(x);
    if (!std::isfinite(reduced) || std::fabs(reduced) > 1e18f)
        return 0;
    return static_cast<long long>(std::ceil(reduced));
}

std::string randomHanzi() {
    for (;;) {
        // 72 lead values by 94 trail values. A draw that lands on one of the five unassigned codes
        // simply loops again.
        const int lead = randomBetween(0xB0, 0xF7);
        const int trail = randomBetween(0xA1, 0xFE);
        if (lead == 0xD7 && trail >= 0xFA)
            continue;
        return {static_cast<char>(lead), static_cast<char>(trail)};
    }
}

std::string expandMetaVariables(std::string_view text, const std::string& fullPath) {
    // Every variable starts with "[": a text without one (most names) has nothing to expand.
    if (text.find('[') == std::string_view::npos)
        return std::string(text);
    // Name groups run in this order: path, 系统, file times, photo, media. An earlier name that a
    // later value brings in is never looked for again.
    const VariableNames& names = variableNames();
    std::string out(text);
    for (size_t i = 0; i < pathVariableCount; ++i)
        expandOne(out, names.path[i], [&] { return pathValue(static_cast<PathVariable>(i), fullPath); });

    // The clock is read at most once, so all 系统 variables of one text agree.
    std::optional<CalendarTime> now;
    for (size_t p = 0; p < timePartCount; ++p) {
        // [系统毫秒] is skipped here, so it stays literal in the output.
        if (static_cast<TimePart>(p) == TimePart::millisecond)
            continue;
        expandOne(out, names.time[0][p], [&] {
            if (!now)
                now = currentLocalTime();
            return std::to_string(timeValue(*now, static_cast<TimePart>(p)));
        });
    }

    // The file times are read once, and only when a file-time variable occurs: a rename run
    // over many files must not pay a query per file for nothing.
    std::optional<FileTimes> times;
    // times.emplace() gives readFileTimes a target to fill. On failure the target is reset to a
    // default FileTimes, so every part reads as zero and the weekday falls to 0 in timeValue.
    auto fileTime = [&](size_t source) -> const CalendarTime& {
        if (!times && !fileSystem().readFileTimes(fullPath, times.emplace()))
            times = FileTimes{};
        // s = 0, 1, 2 picks created, accessed, modified, which matches names.time[s + 1], the 创建,
        // 访问, 修改 sources.
        return source == 0 ? times->created : source == 1 ? times->accessed : times->modified;
    };
    for (size_t s = 0; s < 3; ++s)
        for (size_t p = 0; p < timePartCount; ++p)
            expandOne(out, names.time[s + 1][p],
                      [&] { return std::to_string(timeValue(fileTime(s), static_cast<TimePart>(p))); });

    // EXIF is read only when a photo variable occurs, and then once. A file without the data
    // gives the empty text rather than a made-up 0.
    std::optional<PhotoMetadata> photo;
    // Caches the first read, so the date taken, make, model and picture size of one text all come
    // from a single EXIF read.
    auto photoData = [&]() -> const PhotoMetadata& {
        if (!photo)
            photo = readPhotoMetadata(fullPath);
        return *photo;
    };
    for (size_t p = 0; p < timePartCount; ++p) {
        if (static_cast<TimePart>(p) == TimePart::millisecond)
            continue;
        expandOne(out, names.taken[p], [&] {
            const auto& taken = photoData().taken;
            return taken ? std::to_string(timeValue(*taken, static_cast<TimePart>(p))) : std::string();
        });
    }
    for (size_t i = 0; i < photoVariableCount; ++i)
        expandOne(out, names.photo[i], [&] { return photoValue(static_cast<PhotoVariable>(i), photoData()); });

    // The outer optional means "asked yet". The inner one means "has a duration". A file with no
    // playing time is therefore asked about only once.
    std::optional<std::optional<int64_t>> seconds;
    auto durationOf = [&]() -> std::optional<int64_t> {
        if (!seconds) {
            const auto exact = mediaDurationSeconds(fullPath);
            // Rounds to the nearest whole second: 204.6 gives 205, so [时长] gives 205 and [时长(转)]
            // shows the same 205 seconds.
            seconds = exact ? std::optional<int64_t>(std::llround(*exact)) : std::nullopt;
        }
        return *seconds;
    };
    expandOne(out, names.media[0], [&] { return durationOf() ? std::to_string(*durationOf()) : std::string(); });
    expandOne(out, names.media[1], [&] { return durationOf() ? durationText(*durationOf()) : std::string(); });
    return out;
}

// Lists names in tab order, which differs from expansion order (大小 comes before 属性 here). The 22
// listed names plus 35 time names (4 sources times 10 parts, less 4 weekdays and 系统毫秒) make the 57
// classic ones. After them come 9 date-taken parts, 4 photo names and 2 media names, 72 in all.
const std::vector<std::string>& metaVariableCatalog() {
    static const std::vector<std::string> catalog = [] {
        static const char* const listed[] = {
            "完整路径", "目录",     "父目录",   "父父目录", "目录名",   "文件名",       "主名",
            "扩展名",   "文件名摘要", "内容摘要", "大小",     "大小(转)", "属性",         "属性(文)",
            "描述",     "字体名称", "随机数字", "随机字母", "随机数字字母", "随机小写字母", "随机大写字母",
            "随机汉字",
        };
        std::vector<std::string> names;
        for (const char* name : listed)
            names.push_back(utf8ToGb(name));
        for (size_t s = 0; s < std::size(timeSources); ++s)
            for (size_t p = 0; p < timePartCount; ++p) {
                const auto part = static_cast<TimePart>(p);
                // Weekdays are left out for every source, while milliseconds are left out only for
                // 系统, which cannot expand them.
                if (part == TimePart::weekday || (part == TimePart::millisecond && s == 0))
                    continue;
                names.push_back(utf8ToGb(std::string(timeSources[s]) + timePartNames[p]));
            }
        // Added after the 57 classic names, so their positions stay as they were.
        for (size_t p = 0; p < timePartCount; ++p)
            if (static_cast<TimePart>(p) != TimePart::millisecond)
                names.push_back(utf8ToGb(std::string(takenSource) + timePartNames[p]));
        for (const char* name : photoVariableNames)
            names.push_back(utf8ToGb(name));
        for (const char* name : mediaVariableNames)
            names.push_back(utf8ToGb(name));
        return names;
    }();
    return catalog;
}

std::string metaVariableDescription(size_t index) {
    // One sentence per name, in catalogue order; the examples are for /home/user/照片/旅行.jpg.
    static const char* const described[] = {
        QT_TRANSLATE_NOOP("qv", "返回文件的完整路径，如 /home/user/照片/旅行.jpg。"),
        QT_TRANSLATE_NOOP("qv", "返回文件所在的目录，尾部不含“/”，如 /home/user/照片。"),
        QT_TRANSLATE_NOOP("qv", "返回文件的父目录，尾部不含“/”，如 /home/user/照片。"),
        QT_TRANSLATE_NOOP("qv", "返回父目录的上一级目录，尾部不含“/”，如 /home/user。"),
        QT_TRANSLATE_NOOP("qv", "返回文件所在目录的名称（不含路径），如 照片。"),
        QT_TRANSLATE_NOOP("qv", "返回含扩展名的文件名，如 旅行.jpg。"),
        QT_TRANSLATE_NOOP("qv", "返回不含扩展名的主名，如 旅行。"),
        QT_TRANSLATE_NOOP("qv", "返回不含“.”的扩展名，如 jpg。"),
        QT_TRANSLATE_NOOP("qv", "返回文件名（不含目录）的 MD5 摘要，如文件名 abc 返回 900150983cd24fb0d6963f7d28e17f72。"),
        QT_TRANSLATE_NOOP("qv", "返回文件全部内容的 MD5 摘要，空文件或无法读取时为 0，如内容为 abc 返回 "
        "900150983cd24fb0d6963f7d28e17f72。"),
        QT_TRANSLATE_NOOP("qv", "返回文件大小的字节数，是不带单位的纯数字，如 2048。"),
        QT_TRANSLATE_NOOP("qv", "返回换算单位后的文件大小，如 2 KB。"),
        QT_TRANSLATE_NOOP("qv", "返回文件属性值的十进制数，如只读且存档的文件为 33。"),
        QT_TRANSLATE_NOOP("qv", "返回文件属性的文字，如 只读,存档。"),
        QT_TRANSLATE_NOOP("qv", "返回文件类型的描述，如 JPEG 图像。"),
        QT_TRANSLATE_NOOP("qv", "返回字体文件里的字体名称，不是字体文件时为空，如 DejaVu Sans。"),
    
    };
    // The photo and media names after the classic 57, each with its own sentence as well.
    static const char* const describedLater[] = {
        QT_TRANSLATE_NOOP("qv", "返回照片的拍摄年份（取自 EXIF，无拍摄数据时为空），如 2024。"),
        QT_TRANSLATE_NOOP("qv", "返回照片拍摄时间所在的季度，1 至 4，如 5 月拍摄的返回 2。"),
        QT_TRANSLATE_NOOP("qv", "返回照片的拍摄月份，不补零，如 5。"),
        QT_TRANSLATE_NOOP("qv", "返回拍摄日期是当月的第几周，1 至 5，如 8 日返回 2。"),
        QT_TRANSLATE_NOOP("qv", "返回照片的拍摄日，不补零，如 1。"),
        QT_TRANSLATE_NOOP("qv", "返回照片拍摄时间的小时，0 至 23，如 14。"),
        QT_TRANSLATE_NOOP("qv", "返回照片拍摄时间的分钟，如 30。"),
        QT_TRANSLATE_NOOP("qv", "返回照片拍摄时间的秒，如 5。"),
        QT_TRANSLATE_NOOP("qv", "返回拍摄日期的星期，星期一为 1，星期日为 7，如 3。"),
        QT_TRANSLATE_NOOP("qv", "返回拍摄照片的相机品牌，如 Canon。"),
        QT_TRANSLATE_NOOP("qv", "返回拍摄照片的相机型号，如 Canon EOS R6。"),
        QT_TRANSLATE_NOOP("qv", "返回按方向标记摆正后的图像宽度（像素），竖拍照片的宽度小于高度，如 4000。"),
        QT_TRANSLATE_NOOP("qv", "返回按方向标记摆正后的图像高度（像素），如 3000。"),
        QT_TRANSLATE_NOOP("qv", "返回音频（MP3、FLAC、Ogg、M4A、WAV 等）的播放时长（秒，四舍五入），如 205。"),
        QT_TRANSLATE_NOOP("qv", "返回换算后的播放时长，如 3分25秒。"),
    
    };
    // Must equal the number of classic catalogue names built above. The describedLater sentences
    // start at this index.
    constexpr size_t classicCount = 57;
    const auto& catalog = metaVariableCatalog();
    if (index >= catalog.size())
        return {};
    // Indices 0 to 15 match the first 16 catalogue names one for one. Index 16 (随机数字) through 56
    // fall through to "返回" plus the name.
    if (index < std::size(described))
        return trGb(described[index]);
    // Index 57 ([拍摄年]) takes describedLater[0]; index 71 ([时长(转)]) takes describedLater[14].
    if (index >= classicCount && index - classicCount < std::size(describedLater))
        return trGb(describedLater[index - classicCount]);
    static const std::string returns = trGb("返回");
    return returns + catalog[index];
}

MetaVariableSettings readMetaVariableSettings(const PanelState& state) {
    MetaVariableSettings s;
    // Without this check a state lacking the check box would overwrite the default true.
    if (state.has("选择框启用元变量"))
        s.expandEnabled = state.flag("选择框启用元变量");
    s.trialText = state.text("编辑框元变量测试");
    return s;
}

CalendarTime currentLocalTime() {
    // The acquire load pairs with the release store in setFixedLocalTime. fixedTime is checked
    // again under the lock because it may have been cleared since the flag was read.
    if (hasFixedTime.load(std::memory_order_acquire)) {
        std::lock_guard lock(fixedTimeMutex);
        if (fixedTime) {
            CalendarTime t = *fixedTime;
            // The fixed value's own weekday is replaced by the one dayOfWeek computes, but only
            // for a valid date.
            if (isValidDate(t.year, t.month, t.day))
                t.weekday = static_cast<uint16_t>(dayOfWeek(t.year, t.month, t.day));
            return t;
        }
    }
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    CalendarTime t;
    t.year = static_cast<uint16_t>(local.tm_year + 1900);
    t.month = static_cast<uint16_t>(local.tm_mon + 1);
    t.day = static_cast<uint16_t>(local.tm_mday);
    // tm_wday counts 0 for Sunday to 6 for Saturday.
    t.weekday = static_cast<uint16_t>(local.tm_wday);
    t.hour = static_cast<uint16_t>(local.tm_hour);
    t.minute = static_cast<uint16_t>(local.tm_min);
    t.second = static_cast<uint16_t>(std::min(local.tm_sec, 59)); // a leap second reads as :59
    // Nanoseconds divided by 1,000,000 give whole milliseconds, 0 to 999.
    t.millisecond = static_cast<uint16_t>(ts.tv_nsec / 1000000);
    return t;
}

// Taking the mutex keeps the flag and fixedTime consistent for a reader that is holding the lock.
void setFixedLocalTime(std::optional<CalendarTime> now) {
    std::lock_guard lock(fixedTimeMutex);
    fixedTime = now;
    hasFixedTime.store(now.has_value(), std::memory_order_release);
}

} // namespace qv
