/*
 * Builds a tree of the filesystem's folders from "/" down, lazily. Each Node owns its children and
 * knows its parent, and every model index points straight at its Node. Expanding a branch calls
 * fetchMore(), which reads the folder on a short-lived thread and hands the sorted names back to
 * the GUI thread, where setChildren() merges them into the node. indexOf() instead reads every
 * unread folder on the way to a path at once, so a deep folder can be selected before anything has
 * been expanded. A shared alive flag and a QPointer drop results that arrive after the model is
 * gone.
 */
#include "app/lists/folder_tree_model.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QCoreApplication>
#include <QThread>

#include <dirent.h>
#include <sys/stat.h>

namespace qv {
namespace {

// Names in the order people expect: runs of digits by their value ("a2" before "a10"), the rest
// by the collator, without regard to case.
bool naturalLess(const QString& a, const QString& b, const QCollator& collator) {
    // Walks both names in alternating runs of digits and non-digits. For "a2" against "a10", the
    // runs "a" tie under the collator. Then "2" and "10" differ in length, so "a2" sorts first.
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ie = i, je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            // The last digit of a run is always kept, so "000" compares as "0".
            int is = i, js = j; // leading zeros do not count
            while (is + 1 < ie && a[is] == QLatin1Char('0'))
                ++is;
            while (js + 1 < je && b[js] == QLatin1Char('0'))
                ++js;
            const QString xs = a.mid(is, ie - is), ys = b.mid(js, je - js);
            if (xs.size() != ys.size())
                return xs.size() < ys.size();
            // Digit strings of equal length compare character by character, which is the same as
            // comparing them numerically.
            if (const int c = xs.compare(ys))
                return c < 0;
            i = ie;
            j = je;
            continue;
        }
        int ie = i, je = j;
        while (ie < a.size() && !a[ie].isDigit())
            ++ie;
        while (je < b.size() && !b[je].isDigit())
            ++je;
        if (const int c = collator.compare(a.mid(i, ie - i), b.mid(j, je - j)))
            return c < 0;
        i = ie;
        j = je;
    }
    // If one name ran out first, the one with less left over sorts first. Full ties fall back to
    // plain QString order, so "a01" and "a1", or "A" and "a", still get a fixed order.
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;
}

} // namespace

// Each model index's internal pointer holds a Node. The root has no parent and no name, and stands
// for "/". fetched means the folder has been read; fetching means a read is under way.
struct FolderTreeModel::Node {
    QString name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    bool fetched = false;
    bool fetching = false;

    // Builds the path by walking up to the root. The root's "/" already ends in a slash, so its
    // child becomes "/usr" and a grandchild "/usr/lib".
    QString path() const {
        if (!parent)
            return QStringLiteral("/");
        const QString up = parent->path();
        return up.endsWith(QLatin1Char('/')) ? up + name : up + QLatin1Char('/') + name;
    }
    // Found by a linear search among the parent's children, so making an index costs one pass over
    // its siblings.
    int row() const {
        if (!parent)
            return 0;
        for (size_t i = 0; i < parent->children.size(); ++i)
            if (parent->children[i].get() == this)
                return static_cast<int>(i);
        return 0;
    }
};

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<Node>()), m_alive(std::make_shared<bool>(true)) {
    m_folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
}

FolderTreeModel::~FolderTreeModel() { *m_alive = false; }

QStringList FolderTreeModel::subFolders(const QString& path) {
    QStringList out;
    const QByteArray dirPath = QFile::encodeName(path);
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir)
        return out;
    // readdir's d_type gives most entries' type directly, so stat is needed only for a few.
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.')
            continue; // ".", ".." and hidden folders (a hidden one is reached by its path)
        bool folder = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            // Only entries whose type the listing does not tell are looked at one by one.
            struct stat st {};
            const QByteArray full = dirPath + '/' + n;
            // stat follows symbolic links, so a link to a folder is listed as a folder. A broken
            // link, or any failed stat, is left out.
            folder = ::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (folder)
            out << QFile::decodeName(n);
    }
    ::closedir(dir);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The names are sorted with naturalLess, the order that setChildren()'s merge walk relies on.
    std::sort(out.begin(), out.end(), [&](const QString& a, const QString& b) { return naturalLess(a, b, collator); });
    return out;
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const {
    // The invalid index stands for the root, so the top-level rows are the entries of "/".
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_root.get();
}

QModelIndex FolderTreeModel::indexOfNode(Node* node) const {
    if (!node || node == m_root.get())
        return {};
    return createIndex(node->row(), 0, node);
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    Node* p = nodeOf(parent);
    // There is only one column; any other column, or a row out of range, gives an invalid index.
    if (column != 0 || row < 0 || row >= static_cast<int>(p->children.size()))
        return {};
    return createIndex(row, 0, p->children[row].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    // A top-level node's parent is the root, for which indexOfNode gives the invalid index.
    return indexOfNode(nodeOf(child)->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
    return static_cast<int>(nodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Node* n = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole: return n->name;
    case Qt::DecorationRole: return m_folderIcon;
    case Qt::ToolTipRole: return n->path();
    default: return {};
    }
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
    const Node* n = nodeOf(parent);
    // An unread folder claims to have children, so the view draws an expander and later calls
    // fetchMore. Once read, only folders that actually have children keep the expander.
    return !n->fetched || !n->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
    const Node* n = nodeOf(parent);
    // While a read is under way, the view cannot start a second one.
    return !n->fetched && !n->fetching;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) {
    Node* n = nodeOf(parent);
    if (!n->fetched && !n->fetching)
        listAsync(n);
}

void FolderTreeModel::listAsync(Node* node) {
    node->fetching = true;
    const QString path = node->path();
    auto alive = m_alive;
    QPointer<FolderTreeModel> self(this);
    // The worker captures only the path, not the Node, because the Node may be removed before the
    // thread finishes.
    QThread* worker = QThread::create([self, alive, path] {
        const QStringList names = subFolders(path);
        // The result is queued on the application object, so the merge runs on the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, alive, path, names] {
                // The node is found again by its path: it may have gone while the folder was read.
                if (*alive && self)
                    if (Node* n = self->findNode(path))
                        self->setChildren(n, names);
            },
            Qt::QueuedConnection);
    });
    // The thread object deletes itself once its function has returned.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// Follows the path's parts from the root through children that are already known. Any part that is
// missing gives nullptr, and "/" gives the root.
FolderTreeModel::Node* FolderTreeModel::findNode(const QString& path) const {
    Node* node = m_root.get();
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        Node* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        node = next;
    }
    return node;
}

void FolderTreeModel::setChildren(Node* node, const QStringList& names) {
    // Merged, not replaced: folders that stay keep their own sub-trees, so the current item and
    // the opened branches survive a second reading.
    node->fetching = false;
    node->fetched = true;
    const QModelIndex at = indexOfNode(node);
    const QSet<QString> wanted(names.begin(), names.end());
    // Children are removed from the end so that lower row numbers stay valid. A child missing from
    // the names is kept only when its name starts with a dot and it is still a folder on disk.
    for (int i = static_cast<int>(node->children.size()) - 1; i >= 0; --i)
        if (!wanted.contains(node->children[i]->name) &&
            !(node->children[i]->name.startsWith(QLatin1Char('.')) && QFileInfo(node->children[i]->path()).isDir())) {
            beginRemoveRows(at, i, i);
            node->children.erase(node->children.begin() + i);
            endRemoveRows();
        }
    // `names` is sorted and the remaining children follow its order: walk both.
    size_t pos = 0;
    // Example: children [b, d] and names [a, b, c, d]. a is inserted at 0, b is matched at 1, c is
    // inserted at 2, and d is matched at 3.
    for (const QString& name : names) {
        while (pos < node->children.size() && node->children[pos]->name != name &&
               !wanted.contains(node->children[pos]->name))
            ++pos; // a hidden folder reached by its path stays where it is
        if (pos < node->children.size() && node->children[pos]->name == name) {
            ++pos;
            continue;
        }
        beginInsertRows(at, static_cast<int>(pos), static_cast<int>(pos));
        auto child = std::make_unique<Node>();
        child->name = name;
        child->parent = node;
        node->children.insert(node->children.begin() + static_cast<long>(pos), std::move(child));
        endInsertRows();
        ++pos;
    }
    if (names.isEmpty())
        emit dataChanged(at, at); // no expander any more
    // folderLoaded is emitted after every merge, even when nothing changed.
    emit folderLoaded(at);
}

// Accepts only an absolute path to an existing folder. The cleaned path is walked part by part,
// and unread folders are read synchronously on this thread. For example, "/a/b/../c" becomes
// "/a/c", and "/" and "/a" are read first if they are still unread.
QModelIndex FolderTreeModel::indexOf(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(QLatin1Char('/')) || !QFileInfo(clean).isDir())
        return {};
    Node* node = m_root.get();
    for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!node->fetched)
            setChildren(node, subFolders(node->path())); // the way down is read at once
        Node* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        if (!next) {
            // A hidden folder named on the command line or stored as the last folder.
            const QString full = node->path() + (node->parent ? QStringLiteral("/") : QString()) + part;
            if (!QFileInfo(full).isDir())
                return {};
            // The new node is appended at the end rather than in sorted place; a later merge
            // leaves it there because its name is not among the listed ones.
            const int row = static_cast<int>(node->children.size());
            beginInsertRows(indexOfNode(node), row, row);
            auto child = std::make_unique<Node>();
            child->name = part;
            child->parent = node;
            next = child.get();
            node->children.push_back(std::move(child));
            endInsertRows();
        }
        node = next;
    }
    return indexOfNode(node);
}

QString FolderTreeModel::filePath(const QModelIndex& index) const { return nodeOf(index)->path(); }

// Reads the folder again even if it was read before, merging the result through setChildren(). A
// read already under way is not started twice.
void FolderTreeModel::refresh(const QModelIndex& index) {
    Node* n = nodeOf(index);
    if (!n->fetching)
        listAsync(n);
}

} // namespace qv
