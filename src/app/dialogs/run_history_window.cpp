/*
 * Shows the run history as a flat six-column tree with one row per run, and passes the chosen
 * run's id to the undo callback supplied by the owner. Each row keeps its run id in column 0's
 * user data and its state in column 1's. Selection, re-selection and the undo button's state are
 * read back from those rows rather than from the history. refresh() rebuilds every row on each
 * show and on the refresh button, keeping the previous selection when it can and otherwise
 * selecting the first row.
 */
#include "app/dialogs/run_history_window.h"
#include "core/translate.h"

#include "core/codec.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

// A closed run's summary already holds its count. For any other run, the journal file is opened
// and its records are counted. A journal that cannot be opened counts as 0, and the error text is
// dropped.
int64_t runChangeCount(const RunInfo& run) {
    if (run.summary.closed)
        return run.summary.made;
    JournalReader reader;
    std::string error;
    return reader.open(run.path, error) ? static_cast<int64_t>(reader.changeCount()) : 0;
}

RunHistoryWindow::RunHistoryWindow(RunHistory& history, std::function<void(const std::string&)> undo, QWidget* parent)
    : QDialog(parent), m_history(history), m_undoRun(std::move(undo)) {
    setObjectName(QStringLiteral("更名历史"));
    setWindowTitle(Tr::tr("更名历史"));
    setModal(false);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("列表更名历史"));
    m_list->setAccessibleName(Tr::tr("更名历史"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({Tr::tr("时间"), Tr::tr("面板"), Tr::tr("目录"),
                             Tr::tr("更改数"), Tr::tr("状态"), Tr::tr("程序")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_where = new QLabel(this);
    m_where->setObjectName(QStringLiteral("标签历史位置"));
    m_where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_undo = new QPushButton(Tr::tr("撤销所选更名(&U)"), this);
    m_undo->setObjectName(QStringLiteral("按钮撤销所选更名"));
    auto* refresh = new QPushButton(Tr::tr("刷新(&R)"), this);
    refresh->setObjectName(QStringLiteral("按钮刷新历史"));
    auto* close = new QPushButton(Tr::tr("关闭(&C)"), this);
    close->setObjectName(QStringLiteral("按钮关闭历史"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_where, 1);
    buttons->addWidget(m_undo);
    buttons->addWidget(refresh);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(760, 360);
    connect(m_undo, &QPushButton::clicked, this, &RunHistoryWindow::undoSelected);
    connect(refresh, &QPushButton::clicked, this, &RunHistoryWindow::refresh);
    // Close only hides the dialog instead of rejecting it, so this object and its list remain as
    // they were.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RunHistoryWindow::updateButtons);
    // Activating a row asks to undo that run, and passes through the same checks as the undo
    // button.
    connect(m_list, &QTreeWidget::itemActivated, this, &RunHistoryWindow::undoSelected);
}

void RunHistoryWindow::showEvent(QShowEvent* event) {
    refresh();
    QDialog::showEvent(event);
}

// The selected id is kept before clear() and looked up again among the new rows. If that id is
// gone, or nothing was selected, the first row becomes current, so updateButtons() has a row to
// reflect.
void RunHistoryWindow::refresh() {
    const std::string keep = selectedId();
    m_list->clear();
    for (const RunInfo& r : m_history.runs()) {
        const JournalHeader& h = r.summary.header;
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::fromStdString(runTimeText(h.startedMs)));
        item->setText(1, gbToQString(h.panel));
        item->setText(2, gbToQString(h.folder));
        item->setText(3, QString::number(runChangeCount(r)));
        item->setText(4, gbToQString(runStateText(r.state)));
        item->setText(5, QString::fromStdString(h.program));
        // The id and the state go into columns 0 and 1 as user data; selectedId() and
        // updateButtons() read them back from there.
        item->setData(0, Qt::UserRole, QString::fromStdString(r.id));
        item->setData(1, Qt::UserRole, static_cast<int>(r.state));
        item->setToolTip(2, gbToQString(h.folder));
    }
    m_where->setText(Tr::tr("保存在 %1").arg(gbToQString(m_history.folder())));
    if (!keep.empty())
        selectRun(keep);
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    updateButtons();
}

void RunHistoryWindow::selectRun(const std::string& id) {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString() == id) {
            m_list->setCurrentItem(m_list->topLevelItem(i));
            return;
        }
}

std::string RunHistoryWindow::selectedId() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

void RunHistoryWindow::updateButtons() {
    const QTreeWidgetItem* item = m_list->currentItem();
    // Having no current row is treated like an undone run, so the button is off. The button is on
    // only for a run that is neither undone nor still running.
    const auto state = item ? static_cast<RunInfo::State>(item->data(1, Qt::UserRole).toInt()) : RunInfo::State::undone;
    m_undo->setEnabled(item && state != RunInfo::State::undone && state != RunInfo::State::running);
}

void RunHistoryWindow::undoSelected() {
    const std::string id = selectedId();
    // Checking isEnabled keeps row activation from undoing a run that the button itself would not
    // allow.
    if (id.empty() || !m_undo->isEnabled())
        return;
    // Said before anything changes: entries a later run changed again stay as they are.
    const int later = m_history.countChangedLater(id);
    QString text = Tr::tr("确定要撤销所选的这次更名吗？");
    // The note about skipped entries is added only when a later run changed at least one of them;
    // with 0, the question stands alone.
    if (later > 0)
        text += Tr::tr("\n\n其中 %1 个项目在之后的更名中又被更改，撤销时将跳过它们（失败列表中会逐一说明原因）。").arg(later);
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("撤销历史询问"));
    // Cancel is both the default and the escape button, so neither Enter nor Esc starts an undo.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return;
    // The callback only starts the undo. This dialog does not refresh itself here.
    m_undoRun(id);
}

} // namespace qv
