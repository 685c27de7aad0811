/*
 * Presents the shared file list store to Qt views as a flat table. The model keeps its own row
 * count, m_rows, which changes only in poll(). A 100 ms timer calls poll(), which takes the
 * store's accumulated changes and turns them into a reset, an insert at the end, or a dataChanged
 * range, plus a header notice when columns or fitting changed. data() reads cells straight from
 * the store and converts their GB text to QString. setData() writes check states and in-place
 * renames back to the store.
 */
#include "app/lists/file_list_model.h"
#include "core/translate.h"

#include "core/codec.h"
#include "engine/name_repair.h"

#include <QColor>
#include <QFont>

namespace qv {

FileListModel::FileListModel(FileList& list, QObject* parent) : QAbstractTableModel(parent), m_list(list) {
    // Registers the optional fit plan with Qt's meta-type system, which signal connections that
    // carry columnsChanged's argument as a queued value need.
    qRegisterMetaType<std::optional<qv::FitPlan>>();
    m_rows = m_list.rowCount();
    // Changes already recorded are discarded because m_rows was just read from the store; the
    // first poll then reports only what happened after construction.
    m_list.takeChanges();
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &FileListModel::poll);
    m_timer.start();
}

int FileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int FileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Looks up each icon index's theme name once and caches the result in m_icons, which a reset
// clears. A name the theme lacks falls back to the "folder" or "text-x-generic" theme icon. A
// negative index has no icon.
QIcon FileListModel::iconFor(int iconIndex) const {
    if (iconIndex < 0)
        return {};
    auto it = m_icons.find(iconIndex);
    if (it != m_icons.end())
        return *it;
    const QString name = QString::fromStdString(m_list.iconName(iconIndex));
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        icon = QIcon::fromTheme(name == QLatin1String("folder") ? QStringLiteral("folder")
                                                                 : QStringLiteral("text-x-generic"));
    m_icons.insert(iconIndex, icon);
    return icon;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    // Rows at or past m_rows are ignored, because the store may already hold rows the view has not
    // yet been told about.
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::ToolTipRole:
        // A rename refused before the run says why on every cell of its row.
        if (const std::string reason = m_list.conflict(row); !reason.empty())
            return gbToQString(reason);
        // When there is no conflict, only the name, preview and folder columns have a tooltip; the
        // other columns return none.
        if (column != nameColumn && column != previewColumn && column != folderColumn)
            return {};
        // A 组合 preview: the name after each step.
        if (column == previewColumn)
            if (const std::string trail = m_list.stepTrail(row); !trail.empty())
                return gbToQString(trail).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (column == nameColumn && isGarbledOnDisk(m_list.cellText(row, column)))
            return gbToQString(m_list.cellText(row, column)) +
                   Tr::tr("\n文件名不是 UTF-8：磁盘上的字节原样保留，“转换”面板的“修复乱码”可修复");
        return gbToQString(m_list.cellText(row, column));
    case Qt::BackgroundRole:
        // Conflict rows get a light red background in every column, matching their tooltip.
        if (!m_list.conflict(row).empty())
            return QColor(255, 205, 205);
        return {};
    case Qt::ForegroundRole:
        if (!m_list.conflict(row).empty())
            return QColor(Qt::black); // readable on the warning colour in dark schemes too
        return {};
    case Qt::FontRole:
        // A name whose bytes are not UTF-8 is shown slanted, its escapes kept as they are.
        if (column == nameColumn && isGarbledOnDisk(m_list.cellText(row, column))) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::DisplayRole:
    case Qt::EditRole:
        return gbToQString(m_list.cellText(row, column));
    case Qt::CheckStateRole:
        if (column == nameColumn)
            return m_list.isChecked(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (column == nameColumn)
            return iconFor(m_list.entry(row).iconIndex);
        return {};
    default:
        return {};
    }
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the name column is checkable or editable, in line with flags().
    if (!index.isValid() || index.column() != nameColumn || index.row() >= m_rows)
        return false;
    if (role == Qt::CheckStateRole) {
        // A check change alters only this cell's check state, so just that role is reported.
        m_list.setChecked(index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    if (role == Qt::EditRole) {
        const std::string label = qstringToGb(value.toString());
        // An unchanged label counts as success without calling the store's rename.
        if (label == m_list.cellText(index.row(), nameColumn))
            return true;
        // A task may be renaming this very entry; a failed rename keeps the old label.
        if (m_list.tasks().refuseWhenBusy() || !m_list.renameInPlace(index.row(), label))
            return false;
        // Cells from the name column to the last one are reported as changed. renamedInPlace lets
        // the owner compute the row's preview again.
        emit dataChanged(index, this->index(index.row(), columnCount() - 1));
        emit renamedInPlace(index.row());
        return true;
    }
    return false;
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
    // Every index accepts drops, including the invalid one that stands for the space outside the
    // rows.
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (index.isValid() && index.column() == nameColumn)
        f |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return f;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return trText(gbToQString(m_list.headerTitle(section)));
    return {};
}

// A reset takes precedence. Otherwise, growth is reported as one insert at the end: m_rows 100 and
// rowCount 350 gives rows 100 to 349. Shrinking without a reset is handled as a reset. The dirty
// range is then clipped to the rows the view knows: first 10, last 500 and m_rows 350 report rows
// 10 to 349.
void FileListModel::poll() {
    ListChanges changes = m_list.takeChanges();
    if (changes.rowsReset) {
        beginResetModel();
        m_rows = changes.rowCount;
        m_icons.clear();
        endResetModel();
        emit rowsWereReset();
    } else {
        if (changes.rowCount > m_rows) {
            beginInsertRows({}, m_rows, changes.rowCount - 1);
            m_rows = changes.rowCount;
            endInsertRows();
        } else if (changes.rowCount < m_rows) {
            // Rows only leave through a reset; stay safe if one was missed.
            beginResetModel();
            m_rows = changes.rowCount;
            endResetModel();
            emit rowsWereReset();
        }
        if (changes.firstDirtyRow >= 0 && changes.firstDirtyRow < m_rows) {
            const int last = std::min(changes.lastDirtyRow, m_rows - 1);
            emit dataChanged(index(changes.firstDirtyRow, 0), index(last, kColumnCount - 1));
        }
    }
    // Header and column changes are sent in addition to any row notices, whether or not rows
    // changed.
    if (changes.columnsChanged || changes.fit) {
        emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
        emit columnsChanged(changes.fit);
    }
}

} // namespace qv
