#pragma once
// PanelWindow: the nineteen panels on the tab control 选择夹, one shown at a time under the
// panel-button strip. Every control is built from the control table (objectName = its name) and
// bound to one PanelState; each change the panels say starts the automatic preview emits
// autoPreviewWanted(). The panels' help links, dialogs and enabling rules live here too.

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <map>
#include <string>

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace qv {

class NoticeCenter;
struct ControlInfo;

class PanelWindow : public QWidget {
    Q_OBJECT
public:
    PanelWindow(NoticeCenter* notices, QWidget* parent);

    QTabWidget* tabs() const { return m_tabs; }
    int currentPanel() const;
    void setCurrentPanel(int panel);
    // The panel's own control (group box or inner tab control) that the window is fitted to.
    QWidget* panelControl(int panel) const { return m_panelControls[panel]; }

    const PanelState& state() const { return m_state; }
    // Sets a control's value (engine text) in the state and its widget, as a load does: no
    // automatic preview.
    void setValue(const std::string& name, const std::string& gbValue);
    QWidget* control(const QString& name) const { return m_widgets.value(name, nullptr); }

    // Puts every value of `state` into the panels, as a load does (a preset): no automatic preview.
    void applyState(const PanelState& state);

    // The 组合 panel: its steps live in the state (engine/steps.h). A step opened shows its
    // settings in its own panel and takes the changes back when another panel is shown.
    void addStep(int panel); // a copy of the panel's settings as they stand
    void openStep(int index);
    void moveStep(int index, int by);
    void setStepOn(int index, bool on);
    void removeStep(int index);
    void finishStepEdit();
    int editedStep() const { return m_editedStep; }

    // The settings file: every panel at start-up; one panel or all on request.
    void loadAll();
    void savePanel(int panel);
    void saveAll();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void autoPreviewWanted();
    // A step was opened: the main window shows its panel.
    void panelWanted(int panel);
    // The MP3 panel's box for the program option MP3标签/UTF16文本 was clicked.
    void tagUtf16Toggled(bool on);

private:
    QWidget* widget(const char* name);
    static QString accessibleCaption(const ControlInfo& info);
    static void centreText(QWidget* box); // number boxes whose digits sit in the middle
    QWidget* labelled(const char* name, const QString& captionOverride = QString());
    // The frame 外形框连接符 + suffix holding the 头/尾 boxes of that code conversion combo box.
    QWidget* joiners(const char* suffix);
    QLabel* link(const char* name, const QString& caption);
    QGroupBox* group(const char* name, const QString& title);
    QWidget* row(std::initializer_list<QWidget*> items, bool stretch = true);
    // Two edit boxes under each other, their captions in front.
    QWidget* editPair(const char* first, const char* second);
    QWidget* scopeRow(const char* whole, const char* base, const char* ext);
    void addPage(int panel, QWidget* page, QWidget* panelControl);

    void buildFilter();
    void buildNumbering();
    void buildReplace();
    void buildDelete();
    void buildConvert();
    void buildClear();
    void buildInsert();
    void buildAttributes();
    void buildTimes();
    void buildTags();
    void buildPinyin();
    void buildExtract();
    void buildRegex();
    void buildPath();
    void buildAppend();
    void buildSplit();
    void buildCreate();
    void buildMetaVariables();
    void buildSteps();
    void refreshStepList();
    void stepsEdited(); // the list changed: shown again, previewed

    QWidget* makeWidget(const ControlInfo& info);
    void pushToWidget(const std::string& name);
    void changed(const std::string& name, std::string gbValue, bool userChange = true);
    // Sets a value as if the user had edited its control (automatic preview included).
    void changedByUser(const std::string& name, const std::string& gbValue);
    void afterChange(const std::string& name);
    void applyRules(const ControlInfo& info);
    // The enabled, shown and chosen states that follow other controls, all at once.
    void refreshDerived();
    void fillMetaVariables();
    void editWithDialog(const char* stateName, const QString& prompt, const QString& title, bool preview);
    void editTextTypes(const char* section);

    NoticeCenter* m_notices;
    QTabWidget* m_tabs;
    QWidget* m_panelControls[kPanelCount] = {};
    PanelState m_state;
    QHash<QString, QWidget*> m_widgets;
    // What goes with a control: the box holding it and its caption (shown and hidden with it),
    // widgets that are enabled with it.
    QHash<QString, QWidget*> m_outer;
    QMultiHash<QString, QWidget*> m_companions;
    std::map<std::string, QButtonGroup*> m_groups;
    int m_loading = 0;
    int m_editedStep = -1;
    int m_editedPanel = -1;
    PanelState m_stashed; // the edited step's panel's own settings while the step is open
};

} // namespace qv
