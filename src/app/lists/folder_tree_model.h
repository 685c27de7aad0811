#pragma once
// The model of 目录树: folders only, read lazily on a worker thread. A folder holding many files
// costs the GUI thread nothing (the general file-system model reads and sorts every file of an
// opened folder on the GUI thread, which a folder of 100,000 files turns into seconds).

#include <QAbstractItemModel>
#include <QIcon>
#include <QString>

#include <memory>
#include <vector>

namespace qv {

class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit FolderTreeModel(QObject* parent = nullptr);
    ~FolderTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The absolute path of an item ("/" for the root).
    QString filePath(const QModelIndex& index) const;
    // The item of an absolute folder path, reading the folders on the way (invalid when the
    // path is not an existing folder).
    QModelIndex indexOf(const QString& path);
    // Reads the folder's sub-folders again (F5).
    void refresh(const QModelIndex& index);
    // Lists the sub-folders of a folder (hidden ones left out), sorted by name without regard to
    // case and with numbers in order.
    static QStringList subFolders(const QString& path);

signals:
    // A folder's sub-folders have arrived.
    void folderLoaded(const QModelIndex& index);

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    Node* findNode(const QString& path) const;
    QModelIndex indexOfNode(Node* node) const;
    void setChildren(Node* node, const QStringList& names);
    void listAsync(Node* node);

    std::unique_ptr<Node> m_root;
    QIcon m_folderIcon;
    std::shared_ptr<bool> m_alive;
};

} // namespace qv
