#pragma once
// The Qt model of the file list store: nine columns, check boxes in the name column, freedesktop
// icons, label editing through renameInPlace. The store is written by workers; the model polls
// its changes every 100 ms and tells the view in batches, so a load of many rows never floods
// the GUI thread.

#include "filelist/file_list.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QTimer>

namespace qv {

class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FileListModel(FileList& list, QObject* parent = nullptr);

    FileList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }

    // Reads the store's changes now (the timer does this every 100 ms).
    void poll();
    // The polling period; the default 100 ms.
    void setPollInterval(int ms) { m_timer.setInterval(ms); }

signals:
    // Rows were reset (cleared, sorted, removed): the view re-reads selection from the store.
    void rowsWereReset();
    // Widths, shown columns or titles changed; `fit` holds a fit plan when fitting ran.
    void columnsChanged(const std::optional<qv::FitPlan>& fit);
    // A label edit renamed the row's entry: its preview is to be computed again.
    void renamedInPlace(int row);

private:
    QIcon iconFor(int iconIndex) const;

    FileList& m_list;
    QTimer m_timer;
    int m_rows = 0;
    mutable QHash<int, QIcon> m_icons;
};

} // namespace qv
