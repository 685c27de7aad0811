// The 组合 panel of PanelWindow: the list of steps, its buttons and the editing of one step in
// its own panel.

#include "app/panels/panel_window.h"

#include "core/codec.h"
#include "core/translate.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"
#include "engine/steps.h"
#include "settings/control_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

QString u(const std::string& utf8) { return QString::fromStdString(utf8); }

// The settings of a step that differ from the design defaults, for its line in the list.
QString stepSummary(const StepEntry& step) {
    QStringList parts;
    for (const ControlInfo* c : panelControls(step.panel)) {
        if (!c->hasWidget || !step.settings.has(c->name))
            continue;
        const std::string& value = step.settings.value(c->name);
        if (value == controlDefault(*c) || (c->kind == ControlKind::radio && value != "1"))
            continue;
        const QString caption = c->caption.empty() ? u(c->name) : trText(c->caption);
        if (c->kind == ControlKind::radio || (c->kind == ControlKind::check && value == "1"))
            parts << caption;
        else
            parts << caption + QStringLiteral("=") + u(displayValue(*c, value));
        if (parts.size() == 4)
            break;
    }
    return parts.join(Tr::tr("，"));
}

} // namespace

// Builds the 组合 group: the step list, its buttons, a fixed note and a red problem label, each
// registered in m_widgets under its object name so that control() and the step methods can find
// them.
void PanelWindow::buildSteps() {
    QGroupBox* g = group("分组框组合", Tr::tr("组合"));
    auto* v = new QVBoxLayout(g);
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("列表框组合步骤"));
    list->setFixedHeight(110);
    list->setAccessibleName(QStringLiteral("组合步骤"));
    m_widgets.insert(list->objectName(), list);
    // Each button gets a translated caption and tooltip and is registered under its object name,
    // like the controls built from the table.
    auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(trText(caption));
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(trText(tip));
        m_widgets.insert(b->objectName(), b);
        return b;
    };
    QPushButton* add = button("按钮组合添加步骤", QT_TRANSLATE_NOOP("qv", "添加步骤"),
                              QT_TRANSLATE_NOOP("qv", "把所选面板现在的设置作为一步加到最后"));
    QPushButton* open = button("按钮组合打开步骤", QT_TRANSLATE_NOOP("qv", "打开"),
                               QT_TRANSLATE_NOOP("qv", "在该步骤的面板里显示并修改它的设置；回到“组合”面板即存回"));
    QPushButton* up = button("按钮组合上移", QT_TRANSLATE_NOOP("qv", "上移"), QT_TRANSLATE_NOOP("qv", "把所选步骤提前一步"));
    QPushButton* down = button("按钮组合下移", QT_TRANSLATE_NOOP("qv", "下移"), QT_TRANSLATE_NOOP("qv", "把所选步骤推后一步"));
    QPushButton* remove = button("按钮组合移除", QT_TRANSLATE_NOOP("qv", "移除"), QT_TRANSLATE_NOOP("qv", "从列表中移除所选步骤"));
    auto* note = new QLabel(Tr::tr("各步骤按顺序作用于文件名，预览和更名都只需一次，撤销也只需一次；勾掉的步骤被跳过。"
                                   "作用于文件本身的面板（属性、时间、标签、路径、文本、分割、创建）只能作为最后一步。"));
    note->setObjectName(QStringLiteral("标签组合说明"));
    note->setWordWrap(true);
    note->setMinimumWidth(200);
    m_widgets.insert(note->objectName(), note);
    // Stays empty until refreshStepList puts stepsProblem's text into it; it is cleared again
    // whenever the list has no steps.
    auto* problem = new QLabel;
    problem->setObjectName(QStringLiteral("标签组合提示"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_widgets.insert(problem->objectName(), problem);

    // The add button is not in this column: it goes in the top row, next to the panel combo box
    // whose panel it copies.
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {open, up, down, remove})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(list, 2);
    body->addLayout(buttons);
    auto* side = new QVBoxLayout;
    side->addWidget(note);
    side->addWidget(problem);
    side->addStretch(1);
    body->addLayout(side, 1);
    v->addWidget(row({labelled("组合框组合步骤面板"), add}));
    v->addLayout(body);

    // Reads the selected row at click time. With nothing selected it is -1, which openStep,
    // moveStep and removeStep reject as out of range.
    const auto chosen = [list] { return list->currentRow(); };
    // The combo box index plus one is taken as the panel number, so entry 0 stands for panel 1.
    connect(add, &QPushButton::clicked, this, [this] { addStep(m_state.index("组合框组合步骤面板") + 1); });
    connect(open, &QPushButton::clicked, this, [this, chosen] { openStep(chosen()); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem* item) { openStep(list->row(item)); });
    connect(up, &QPushButton::clicked, this, [this, chosen] { moveStep(chosen(), -1); });
    connect(down, &QPushButton::clicked, this, [this, chosen] { moveStep(chosen(), 1); });
    connect(remove, &QPushButton::clicked, this, [this, chosen] { removeStep(chosen()); });
    // refreshStepList raises m_loading while it sets check states, so those changes never come
    // back here as user toggles.
    connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* item) {
        if (m_loading == 0)
            setStepOn(list->row(item), item->checkState() == Qt::Checked);
    });
    // The group box is both the page and the panel control. The list is filled from whatever steps
    // the state already holds.
    addPage(panelSteps, g, g);
    refreshStepList();
}

// Reads the step list from m_state and brings the list widget to match it: extra items are
// deleted, missing ones are added as checkable, and each item's text, check state and tooltip are
// set anew.
void PanelWindow::refreshStepList() {
    auto* list = qobject_cast<QListWidget*>(control(QStringLiteral("列表框组合步骤")));
    if (!list)
        return;
    const std::vector<StepEntry> steps = readSteps(m_state);
    // The selection is kept across the refresh and clamped at the end. For example, row 3 with two
    // steps left becomes row 1, and an empty list gets -1, which clears the selection.
    const int current = list->currentRow();
    ++m_loading;
    // Items are updated in place: a check box's own signal may be what changed the list.
    while (list->count() > static_cast<int>(steps.size()))
        delete list->takeItem(list->count() - 1);
    // New items only need the checkable flag here; their text and check state are set in the loop
    // below.
    while (list->count() < static_cast<int>(steps.size())) {
        auto* item = new QListWidgetItem(list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepEntry& step = steps[i];
        // A step whose panel number is outside 0..kPanelCount-1 is shown as "?", with no summary
        // and no tooltip.
        const bool known = step.panel >= 0 && step.panel < kPanelCount;
        // The number is one-based, so the first step reads "1. " followed by its panel's caption.
        QString text = QStringLiteral("%1. %2").arg(i + 1).arg(known ? trText(panelTraits(step.panel).caption) : QStringLiteral("?"));
        if (const QString summary = known ? stepSummary(step) : QString(); !summary.isEmpty())
            text += QStringLiteral("  ") + summary;
        // Marks the step that openStep is showing in its own panel.
        if (static_cast<int>(i) == m_editedStep)
            text += QStringLiteral("  ") + Tr::tr("（正在编辑）");
        QListWidgetItem* item = list->item(static_cast<int>(i));
        item->setText(text);
        item->setCheckState(step.on ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(known && stepRole(step.panel) == StepRole::lastOnly ? Tr::tr("作用于文件本身：只能作为最后一步")
                                                                             : QString());
    }
    list->setCurrentRow(std::min(current, list->count() - 1));
    --m_loading;
    // The problem text comes from stepsProblem in engine text and is converted for display.
    if (auto* problem = qobject_cast<QLabel*>(control(QStringLiteral("标签组合提示"))))
        problem->setText(steps.empty() ? QString() : gbToQString(stepsProblem(steps)));
}

void PanelWindow::stepsEdited() {
    refreshStepList();
    emit autoPreviewWanted();
}

// Appends a step holding a copy of the panel's current value for every control in the table,
// including controls with no widget. Panels whose role is StepRole::none cannot be steps.
void PanelWindow::addStep(int panel) {
    if (stepRole(panel) == StepRole::none)
        return;
    // Closes any open step first, so the panel's own settings are back in m_state before they are
    // copied, rather than the open step's.
    finishStepEdit();
    std::vector<StepEntry> steps = readSteps(m_state);
    StepEntry step;
    step.panel = panel;
    for (const ControlInfo* c : panelControls(panel))
        step.settings.set(c->name, m_state.value(c->name));
    steps.push_back(std::move(step));
    writeSteps(m_state, steps);
    stepsEdited();
    // Runs after stepsEdited has rebuilt the list, so the new last row exists and can be selected.
    if (auto* list = qobject_cast<QListWidget*>(control(QStringLiteral("列表框组合步骤"))))
        list->setCurrentRow(list->count() - 1);
}

// Shows step `index` in its own panel. The panel's own values go to m_stashed. The step's settings
// are then overlaid on a copy of the state, and controls the step lacks keep their current values.
// The copy is applied as a load, so no automatic preview follows.
void PanelWindow::openStep(int index) {
    finishStepEdit();
    const std::vector<StepEntry> steps = readSteps(m_state);
    // An out-of-range index, including -1 for no selection, does nothing once any previous edit
    // has been closed.
    if (index < 0 || index >= static_cast<int>(steps.size()) || stepRole(steps[index].panel) == StepRole::none)
        return;
    const int panel = steps[index].panel;
    m_stashed = PanelState();
    for (const ControlInfo* c : panelControls(panel))
        m_stashed.set(c->name, m_state.value(c->name));
    PanelState shown = m_state;
    for (const auto& [name, value] : steps[index].settings.values())
        shown.set(name, value);
    const int keep = index;
    applyState(shown);
    m_editedStep = keep;
    m_editedPanel = panel;
    // Adds the "正在编辑" mark to the opened step's line.
    refreshStepList();
    emit panelWanted(panel);
}

// Ends the open step, if any. The panel's current values are written back into the step, the
// stashed panel settings are put back, and the result is applied as a load.
void PanelWindow::finishStepEdit() {
    if (m_editedStep < 0)
        return;
    const int index = m_editedStep;
    // Cleared first, so a nested call returns at the guard above.
    m_editedStep = -1;
    std::vector<StepEntry> steps = readSteps(m_state);
    // Values are taken back only if the step at that index still belongs to the edited panel.
    if (index < static_cast<int>(steps.size()) && m_editedPanel == steps[index].panel)
        for (const ControlInfo* c : panelControls(m_editedPanel))
            steps[index].settings.set(c->name, m_state.value(c->name));
    PanelState restored = m_state;
    for (const auto& [name, value] : m_stashed.values())
        restored.set(name, value);
    // The steps are written into the restored copy, so the one applyState call carries both the
    // updated list and the panel's own settings.
    writeSteps(restored, steps);
    applyState(restored);
}

// Swaps step `index` with its neighbour: `by` is -1 for up and 1 for down. The first step moved up
// (to = -1) or the last moved down (to = size) changes nothing.
void PanelWindow::moveStep(int index, int by) {
    finishStepEdit();
    std::vector<StepEntry> steps = readSteps(m_state);
    const int to = index + by;
    if (index < 0 || to < 0 || index >= static_cast<int>(steps.size()) || to >= static_cast<int>(steps.size()))
        return;
    std::swap(steps[index], steps[to]);
    writeSteps(m_state, steps);
    stepsEdited();
    // The selection follows the moved step to its new row.
    if (auto* list = qobject_cast<QListWidget*>(control(QStringLiteral("列表框组合步骤"))))
        list->setCurrentRow(to);
}

// Does not close an open step. Setting the same state a step already has returns early, so no
// preview is triggered.
void PanelWindow::setStepOn(int index, bool on) {
    std::vector<StepEntry> steps = readSteps(m_state);
    if (index < 0 || index >= static_cast<int>(steps.size()) || steps[index].on == on)
        return;
    steps[index].on = on;
    writeSteps(m_state, steps);
    stepsEdited();
}

// The selection is clamped to the shorter list by refreshStepList.
void PanelWindow::removeStep(int index) {
    finishStepEdit();
    std::vector<StepEntry> steps = readSteps(m_state);
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return;
    steps.erase(steps.begin() + index);
    writeSteps(m_state, steps);
    stepsEdited();
}

} // namespace qv
