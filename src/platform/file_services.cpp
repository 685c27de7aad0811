// Digests, type descriptions and icon names: the small services around files.

#include "platform/filesystem.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <mutex>
#include <unordered_map>

namespace qv {

namespace {

// The Chinese comment of a MIME type from its shared-mime-info file; QMimeType::comment() only
// gives the one of the process locale. Simplified first, then any other Chinese.
QString chineseComment(const QString& mimeName) {
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime/" + mimeName + ".xml");
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    const QStringList preferred = {"zh_CN", "zh", "zh_SG", "zh_TW", "zh_HK"};
    QString best;
    int bestRank = preferred.size();
    QXmlStreamReader xml(&f);
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // Only the type's own comments (depth 2), not those of nested elements.
        if (depth != 2 || xml.name() != QLatin1String("comment"))
            continue;
        const int rank = preferred.indexOf(xml.attributes().value("xml:lang").toString());
        if (rank < 0 || rank >= bestRank)
            continue;
        best = xml.readElementText();
        bestRank = rank;
        --depth; // readElementText consumed the end element
    }
    return best;
}

// Whether some name pattern of the MIME database could match `name`. Most extensions of a folder
// of numbered backups ("backup.17") match none, and saying so without a database lookup for each
// keeps loading such a folder as fast as one with a single extension. A "yes" may be wrong (the
// lookup then decides), a "no" never is.
bool someGlobCouldMatch(const QString& name, const QString& extension) {
    struct Globs {
        QSet<QString> suffixes;       // of the plain "*.suffix" patterns, lower case
        QRegularExpression others;    // every other pattern
        bool hasOthers = false;
    };
    static const Globs globs = [] {
        Globs g;
        QStringList others;
        static const QRegularExpression wildcard(QStringLiteral("[*?\\[]"));
        const QMimeDatabase db;
        for (const QMimeType& type : db.allMimeTypes())
            for (const QString& pattern : type.globPatterns()) {
                const QString rest = pattern.mid(2);
                if (pattern.startsWith(QLatin1String("*.")) && !rest.contains(wildcard))
                    g.suffixes.insert(rest.toLower());
                else
                    others << QRegularExpression::wildcardToRegularExpression(pattern);
            }
        g.hasOthers = !others.isEmpty();
        g.others = QRegularExpression(others.join(QLatin1Char('|')), QRegularExpression::CaseInsensitiveOption);
        return g;
    }();
    return globs.suffixes.contains(extension.toLower()) ||
           (globs.hasOthers && (!globs.others.isValid() || globs.others.match(name).hasMatch()));
}

std::string describe(const std::string& extension) {
    const QString name = "x." + gbToQString(extension);
    if (!someGlobCouldMatch(name, gbToQString(extension)))
        return asciiUpper(extension) + trGb(" 文件");
    const QMimeDatabase db; // a handle on the shared, locked database
    const QMimeType type = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return asciiUpper(extension) + trGb(" 文件");
    QString text = chineseComment(type.name());
    if (text.isEmpty())
        text = type.comment();
    if (text.isEmpty())
        return asciiUpper(extension) + trGb(" 文件");
    return qstringToGb(text);
}

// Names of the MIME icons that some installed icon theme holds.
const QSet<QString>& installedMimeIcons() {
    static const QSet<QString> names = [] {
        QSet<QString> found;
        QStringList roots = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                      QStandardPaths::LocateDirectory);
        roots << QDir::homePath() + "/.icons";
        for (const QString& root : roots) {
            QDirIterator it(root, {"*.png", "*.svg", "*.xpm"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                if (info.dir().dirName() == QLatin1String("mimetypes"))
                    found.insert(info.completeBaseName());
            }
        }
        return found;
    }();
    return names;
}

} // namespace

std::string md5Hex(const std::string& bytes) {
    if (bytes.empty())
        return "0";
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

std::string typeDescription(const std::string& extension) {
    static const std::string noFormat = trGb("无格式文件");
    if (extension.empty())
        return noFormat;
    static std::mutex mutex;
    static std::unordered_map<std::string, std::string> cache;
    {
        std::lock_guard lock(mutex);
        if (const auto it = cache.find(extension); it != cache.end())
            return it->second;
    }
    std::string text = describe(extension); // outside the lock: it may read a file
    std::lock_guard lock(mutex);
    return cache.emplace(extension, std::move(text)).first->second;
}

std::string iconNameFor(const std::string& path, bool isFolder) {
    if (isFolder)
        return "folder";
    const QMimeDatabase db; // a handle on the shared, locked database
    // By name first; the content is read only when the name says nothing.
    const QMimeType type = db.mimeTypeForFile(gbToQString(path), QMimeDatabase::MatchDefault);
    const QString specific = type.iconName();
    if (installedMimeIcons().contains(specific))
        return specific.toStdString();
    return type.genericIconName().toStdString();
}

} // namespace qv
