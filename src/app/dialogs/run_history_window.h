#pragma once
// 更名历史: the runs of both front ends that are kept in the run history, newest first, with
// their time, panel, folder, count and state; the chosen one is undone through the main window
// (in its busy slot, like every task). Not modal; refreshed whenever it is shown or a task ends.

#include "tasks/run_history.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qv {

class RunHistoryWindow : public QDialog {
    Q_OBJECT
public:
    // `undo` starts the undo of a run id (the main window's task).
    RunHistoryWindow(RunHistory& history, std::function<void(const std::string& id)> undo, QWidget* parent);
    void refresh();
    // Selects the run with `id` (the recovery notice's "先查看").
    void selectRun(const std::string& id);
    QTreeWidget* list() const { return m_list; }
    QPushButton* undoButton() const { return m_undo; }
    // The id of the selected run; empty when none.
    std::string selectedId() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void undoSelected();
    void updateButtons();

    RunHistory& m_history;
    std::function<void(const std::string&)> m_undoRun;
    QTreeWidget* m_list;
    QLabel* m_where;
    QPushButton* m_undo;
};

// The changes a run holds: the count of a finished run, else what its records say.
int64_t runChangeCount(const RunInfo& run);

} // namespace qv
