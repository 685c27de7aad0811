#pragma once
// 列表框: the report view of the file list. Check boxes, label editing, header clicks for sorting,
// Enter / Delete / double click / right click, Ctrl+A/S/D selection, dropped files, and column
// widths kept in step with the store (hidden columns, automatic fitting, the user's dragging).

#include "app/lists/file_list_model.h"

#include <QScrollBar>
#include <QStringList>
#include <QTableView>

namespace qv {

// The list's vertical scroll bar: it repaints only when its handle moves. In a long list an
// arrow key held down changes the value on every row while the handle stays on the same pixels
// for hundreds of them, and each repaint of the groove's gradient costs the GUI thread a
// hand-off to Qt's painting threads.
class ListScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ListScrollBar(QWidget* parent);
    // Where the handle is for the present value, and where it was last drawn.
    QRect handleRect() const;
    QRect paintedHandle() const { return m_paintedHandle; }

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool atEnd() const;

    QRect m_paintedHandle;
    bool m_paintedAtEnd = true;
};

class ListView : public QTableView {
    Q_OBJECT
public:
    explicit ListView(FileListModel* model, QWidget* parent = nullptr);

    FileListModel* listModel() const { return m_model; }
    FileList& list() const { return m_model->list(); }

    void selectAllRows();
    void deselectAllRows();
    void invertRowSelection();
    // Puts the store's widths, shown columns and (when given) fitted widths on the header.
    void applyColumns(const std::optional<FitPlan>& fit);
    // The pixel width that fits a text in a column (cell padding, and icon and check box in
    // column 0).
    int fitWidth(int column, const QString& text, bool header) const;

signals:
    void openRequested();
    void deleteRequested();
    void headerClicked(int column);
    void pathsDropped(const QStringList& paths);
    void currentRowChanged(int row);
    void contextMenuWanted(const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void mirrorSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void restoreSelectionFromStore();

    FileListModel* m_model;
    bool m_applyingWidths = false;
    bool m_restoringSelection = false;
};

} // namespace qv
