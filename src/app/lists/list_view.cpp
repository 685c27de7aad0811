/*
 * Wraps a table view and its vertical scroll bar around the file list store. ListScrollBar records
 * its handle rectangle on every paint and skips value changes that would not move the handle or
 * touch an end. ListView keeps two things in step with the store: selection and column widths.
 * Selection goes to the store through mirrorSelection and comes back through
 * restoreSelectionFromStore after rowsWereReset; a flag stops each direction from echoing the
 * other. Widths go to the header in applyColumns, and user drags come back through sectionResized
 * unless m_applyingWidths is set. Keys, double clicks, drops and right clicks become signals.
 */
#include "app/lists/list_view.h"

#include "core/codec.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QUrl>

namespace qv {

ListScrollBar::ListScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

QRect ListScrollBar::handleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// Covers both ends. When minimum equals maximum (nothing to scroll) this is always true, so every
// change is passed on.
bool ListScrollBar::atEnd() const { return value() <= minimum() || value() >= maximum(); }

// Skipping the base call leaves the bar unpainted. That happens only when the handle still sits on
// the painted pixels and neither the last paint nor the new value is at an end. Example: a move
// from value 0 to 1 is passed on because the last paint was at an end, and the arrow must lose its
// grey. Transient scroll bars are never skipped.
void ListScrollBar::sliderChange(SliderChange change) {
    // The arrows are drawn greyed at either end, so only values in between are skipped.
    if (change == SliderValueChange && m_paintedHandle == handleRect() && !m_paintedAtEnd && !atEnd() &&
        !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
        return;
    QScrollBar::sliderChange(change);
}

// Records what is about to be drawn, so the next sliderChange can compare against it.
void ListScrollBar::paintEvent(QPaintEvent* event) {
    m_paintedHandle = handleRect();
    m_paintedAtEnd = atEnd();
    QScrollBar::paintEvent(event);
}

ListView::ListView(FileListModel* model, QWidget* parent) : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("列表框"));
    // The scroll bar is installed before setModel, so it is already in place when the model's rows
    // first set its range.
    setVerticalScrollBar(new ListScrollBar(this));
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DropOnly);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(24);

    connect(header, &QHeaderView::sectionClicked, this, &ListView::headerClicked);
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Resizes made by applyColumns itself are not written back, nor are zero sizes, so a
        // collapsed section never overwrites the stored width.
        if (!m_applyingWidths && size > 0)
            list().setColumnWidth(column, size);
    });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit contextMenuWanted(viewport()->mapToGlobal(pos)); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListView::mirrorSelection);
    // A model reset drops the view's selection, so it is rebuilt from the store.
    connect(model, &FileListModel::rowsWereReset, this, &ListView::restoreSelectionFromStore);
    connect(model, &FileListModel::columnsChanged, this, &ListView::applyColumns);
    // No fit plan: only the stored widths are put on the header.
    applyColumns(std::nullopt);
}

// Example: text 50 px wide in a body cell of the name column, with a 13 px indicator and a 16 px
// icon, gives 50+16+13+16+14 = 109. A header cell instead adds the width of the arrow plus 8.
int ListView::fitWidth(int column, const QString& text, bool header) const {
    const QFontMetrics fm = header ? horizontalHeader()->fontMetrics() : fontMetrics();
    int w = fm.horizontalAdvance(text) + 16;
    if (header)
        w += fm.horizontalAdvance(QStringLiteral("↓")) + 8; // room for the sort marker
    if (!header && column == nameColumn) {
        const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        w += indicator + iconSize().width() + 14;
        if (iconSize().width() <= 0)
            w += 16;
    }
    return w;
}

// Runs in two passes: the optional fit writes widths into the store, then the header is made to
// match the store. The name column never ends up hidden. A fitted 0 becomes 100, and a stored 0 or
// less is shown at 24 while the store keeps its value.
void ListView::applyColumns(const std::optional<FitPlan>& fit) {
    FileList& store = list();
    if (fit) {
        for (int c = 0; c < kColumnCount; ++c) {
            int width = 0;
            switch (fit->fit[c]) {
            case ColumnFit::hidden: width = 0; break;
            case ColumnFit::toContent:
                width = std::max(fitWidth(c, gbToQString(fit->longestCell[c]), false),
                                 fitWidth(c, gbToQString(store.headerTitle(c)), true));
                break;
            case ColumnFit::toHeader: width = fitWidth(c, gbToQString(store.headerTitle(c)), true); break;
            }
            if (c == nameColumn && width == 0)
                width = 100;
            store.setColumnWidth(c, width);
        }
    }
    // Held during the header changes so the sectionResized handler ignores them.
    m_applyingWidths = true;
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < kColumnCount; ++c) {
        const int width = store.columnWidth(c);
        if (width <= 0 && c != nameColumn) {
            header->hideSection(c);
        } else {
            header->showSection(c);
            if (header->sectionSize(c) != width)
                header->resizeSection(c, std::max(width, 24));
        }
    }
    m_applyingWidths = false;
}

void ListView::selectAllRows() {
    // An empty model has no valid last index to select up to.
    if (model()->rowCount() == 0)
        return;
    selectionModel()->select(QItemSelection(model()->index(0, 0), model()->index(model()->rowCount() - 1, 0)),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::deselectAllRows() { selectionModel()->clearSelection(); }

// Builds contiguous ranges instead of one entry per row. The loop runs to rows inclusive, so the
// last open run is closed. Example: 5 rows with 1 and 2 selected yields [0,0] and [3,4].
void ListView::invertRowSelection() {
    const int rows = model()->rowCount();
    QItemSelection inverted;
    int start = -1;
    for (int r = 0; r <= rows; ++r) {
        const bool take = r < rows && !selectionModel()->isRowSelected(r, {});
        if (take && start < 0)
            start = r;
        if (!take && start >= 0) {
            inverted.select(model()->index(start, 0), model()->index(r - 1, 0));
            start = -1;
        }
    }
    selectionModel()->select(inverted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::mirrorSelection(const QItemSelection& selected, const QItemSelection& deselected) {
    // While the view is being rebuilt from the store, writing back would be redundant.
    if (m_restoringSelection)
        return;
    FileList& store = list();
    // A row listed as deselected may still be held through another range, so it is cleared in the
    // store only when the selection model no longer has it.
    for (const QItemSelectionRange& range : deselected)
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (!selectionModel()->isRowSelected(r, {}))
                store.setSelected(r, false);
    for (const QItemSelectionRange& range : selected)
        for (int r = range.top(); r <= range.bottom(); ++r)
            store.setSelected(r, true);
}

// Rows that follow each other in the list are merged into one range. Example: 2,3,4,7 gives [2..4]
// and [7..7]. An empty list clears the view's selection.
void ListView::restoreSelectionFromStore() {
    m_restoringSelection = true;
    QItemSelection selection;
    const std::vector<int> rows = list().selectedRows();
    size_t i = 0;
    while (i < rows.size()) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model()->index(rows[i], 0), model()->index(rows[j], 0));
        i = j + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_restoringSelection = false;
}

void ListView::keyPressEvent(QKeyEvent* event) {
    // While a label is being edited, every key goes to the editor through the base class.
    if (state() != QAbstractItemView::EditingState) {
        if (event->modifiers() == Qt::ControlModifier) {
            switch (event->key()) {
            case Qt::Key_A: selectAllRows(); return;
            case Qt::Key_S: deselectAllRows(); return;
            case Qt::Key_D: invertRowSelection(); return;
            default: break;
            }
        } else if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                emit openRequested();
                return;
            }
            if (event->key() == Qt::Key_Delete && currentIndex().isValid()) {
                emit deleteRequested();
                return;
            }
        }
        // Ctrl with other modifiers and A is swallowed rather than reaching the base class's
        // select-all.
        if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A)
            return; // Ctrl+Shift+A selects nothing
    }
    QTableView::keyPressEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double clicks on empty space keep the base behaviour.
    if (indexAt(event->position().toPoint()).isValid())
        emit openRequested();
    else
        QTableView::mouseDoubleClickEvent(event);
}

void ListView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListView::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Non-local URLs are dropped silently. The drop is accepted even when no path is left, but the
// signal is sent only with at least one path.
void ListView::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    if (!paths.isEmpty())
        emit pathsDropped(paths);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // -1 stands for no current row.
    emit currentRowChanged(current.isValid() ? current.row() : -1);
}

} // namespace qv
