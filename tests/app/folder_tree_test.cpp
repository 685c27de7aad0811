// The directory tree's model: folders only, in name order, hidden ones only when asked for.

#include "app_fixture.h"

#include "app/lists/folder_tree_model.h"

#include <QSignalSpy>
#include <QTreeView>

#include <filesystem>

namespace qv::test {
namespace {

// The expected order puts "a2" before "a10" and "B" between "a10" and "c". Digit runs therefore
// compare as numbers and letters ignore case. ".hidden" and the plain file are absent.
TEST(FolderTreeModel, ListsFoldersOnlyInNameOrder) {
    TempDir dir;
    for (const char* f : {"B/x", "a10/x", "a2/x", ".hidden/x", "file.txt", "c/x"})
        dir.write(f, "x");
    const QString root = QString::fromStdString(dir.path().string());
    EXPECT_EQ(FolderTreeModel::subFolders(root),
              (QStringList{QStringLiteral("a2"), QStringLiteral("a10"), QStringLiteral("B"), QStringLiteral("c")}));
}

TEST(FolderTreeModel, AHiddenFolderReachedByItsPathStays) {
    TempDir dir;
    dir.write(".config/app/x", "x");
    dir.write("shown/x", "x");
    const QString hidden = QString::fromStdString((dir.path() / ".config" / "app").string());
    FolderTreeModel model;
    // The hidden folder is asked for by its full path, not found by listing its parent.
    const QModelIndex index = model.indexOf(hidden);
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(model.filePath(index), hidden);
    // A second reading of the parent (as F5 does) keeps it.
    const QModelIndex parent = model.indexOf(QString::fromStdString(dir.path().string()));
    QSignalSpy loaded(&model, &FolderTreeModel::folderLoaded);
    // Refreshing reads the folder again on a worker; folderLoaded tells when the new contents have
    // arrived.
    model.refresh(parent);
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    const QModelIndex again = model.indexOf(hidden);
    ASSERT_TRUE(again.isValid());
    // Both children are counted, so the hidden folder the model had already reached stays after
    // the reread.
    EXPECT_EQ(model.rowCount(parent), 2); // .config and shown
    // A path that does not exist yields an invalid index rather than a new node.
    EXPECT_FALSE(model.indexOf(QString::fromStdString((dir.path() / "missing").string())).isValid());
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

class TreeWatchTest : public AppTest {};

TEST_F(TreeWatchTest, FoldersMadeElsewhereAppearInAnExpandedFolder) {
    const QString root = makeFolder("watched", {"old/x"});
    MainWindow& w = start();
    w.selectTreeFolder(root, false);
    auto* model = static_cast<FolderTreeModel*>(w.tree()->model());
    const QModelIndex index = model->indexOf(root);
    w.tree()->expand(index);
    // Expanding loads the children asynchronously; the wait confirms only "old" is there before
    // the disk changes.
    ASSERT_TRUE(waitFor([&] { return model->rowCount(index) == 1; }));
    std::filesystem::create_directories(m_dir->path() / "watched" / "new");
    // The index is looked up again on each poll, because a plain model index can go stale once the
    // model changes.
    EXPECT_TRUE(waitFor([&] { return model->rowCount(model->indexOf(root)) == 2; })); // no F5 needed
    // The tree's tooltip still mentions F5, for changes the watch does not pick up.
    EXPECT_TRUE(w.tree()->toolTip().contains(QStringLiteral("F5")));
}

} // namespace
} // namespace qv::test
