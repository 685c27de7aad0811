/*
 * Builds every panel of the rename window from the control table and keeps their values in one
 * PanelState, as GB-encoded strings keyed by control name. Widgets report edits through changed(),
 * which stores the value and, outside bulk loads, reapplies the table's rules to the controls that
 * depend on it, may ask for a preview, may focus another control and may show a note. pushToWidget
 * copies state back into a widget. m_loading counts nested bulk updates, so constructing,
 * applyState and setValue do not trigger per-widget reactions and instead refresh rules once at
 * the end. The window is fixed to the height of the current panel, and switching panels closes an
 * opened step.
 */
#include "engine/panel_traits.h"
#include "app/panels/panel_window.h"
#include "core/translate.h"

#include "app/widgets/date_box.h"
#include "app/notices/notices.h"
#include "app/widgets/text_lines.h"
#include "app/widgets/text_input_dialog.h"
#include "core/codec.h"
#include "core/text.h"
#include "engine/pipeline.h"
#include "settings/control_table.h"
#include "settings/settings_store.h"

#include "engine/meta_variables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Control names are written as UTF-8 literals, whereas panel values are GB strings converted with
// gbToQString or qstringToGb. These two helpers are only for names and captions.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString u(const std::string& utf8) { return QString::fromStdString(utf8); }

// Watches a widget for one event kind and runs a handler.
class EventHook : public QObject {
public:
    // The hook has the target as its QObject parent, so it is removed with the target. The
    // handler's result decides whether the event is consumed, and it is consulted only for the one
    // event type.
    EventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(target), m_type(type), m_handler(std::move(handler)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == m_type && m_handler(event); }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent*)> m_handler;
};

// The thirteen tag slots: button caption and placeholder.
struct TagSlot {
    const char* button;
    const char* placeholder;
};
// Slot s (1 to 13) is entry s-1. The caption becomes the read page's button text through trText,
// and the placeholder is appended to the read expression when the button is clicked.
const TagSlot kTagSlots[13] = {{QT_TRANSLATE_NOOP("qv", "歌名 = #1+"), "#1"},   {QT_TRANSLATE_NOOP("qv", "演唱 = #2+"), "#2"},   {QT_TRANSLATE_NOOP("qv", "原创 = #3+"), "#3"},
                               {QT_TRANSLATE_NOOP("qv", "作曲 = #4+"), "#4"},   {QT_TRANSLATE_NOOP("qv", "专辑 = #5+"), "#5"},   {QT_TRANSLATE_NOOP("qv", "年代 = #6+"), "#6"},
                               {QT_TRANSLATE_NOOP("qv", "注释 = #7+"), "#7"},   {QT_TRANSLATE_NOOP("qv", "歌词 = #8+"), "#8"},   {QT_TRANSLATE_NOOP("qv", "音轨 = #9+"), "#9"},
                               {QT_TRANSLATE_NOOP("qv", "流派 = #00+"), "#00"}, {QT_TRANSLATE_NOOP("qv", "链接 = #01+"), "#01"}, {QT_TRANSLATE_NOOP("qv", "版权 = #02+"), "#02"},
                               {QT_TRANSLATE_NOOP("qv", "编码 = #03+"), "#03"}};
// Slots that only ID3v2 holds (1-based).

const char* const kTimeKinds[3] = {"创建时间", "访问时间", "修改时间"};

} // namespace

// m_state gets its defaults before the panels are built, so the widgets created during the build
// can be filled from it afterwards.
PanelWindow::PanelWindow(NoticeCenter* notices, QWidget* parent) : QWidget(parent), m_notices(notices) {
    setObjectName(QStringLiteral("PanelWindow"));
    m_state = defaultPanelState();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("选择夹"));
    m_tabs->tabBar()->hide(); // the panel buttons choose the tab
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Building a panel creates widgets whose signals already fire, for instance when radio buttons
    // join a group. The counter keeps changed() from running rules, previews or notes until
    // everything exists.
    ++m_loading;
    buildFilter();
    buildNumbering();
    buildReplace();
    buildDelete();
    buildConvert();
    buildClear();
    buildInsert();
    buildAttributes();
    buildTimes();
    buildTags();
    buildPinyin();
    buildExtract();
    buildRegex();
    buildPath();
    buildAppend();
    buildSplit();
    buildCreate();
    buildMetaVariables();
    buildSteps();
    // Every state value is pushed into its widget. Names without a widget are skipped by
    // pushToWidget.
    for (const auto& [name, value] : m_state.values())
        pushToWidget(name);
    --m_loading;
    // Rules run once, after the counter is back to zero, so that enabled, shown and integer-only
    // states match the loaded values.
    refreshDerived();
    // Connected after the build. setCurrentPanel(0) is still called explicitly because the tab
    // index may already be 0 and then no change signal would come.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int) {
        setCurrentPanel(m_tabs->currentIndex());
    });
    setCurrentPanel(0);
}

// ---- sizing: the window takes the height of the current panel only ----

QSize PanelWindow::sizeHint() const {
    // The hint comes from the inner widget of the current page's scroll area, or 400 by 100 when
    // there is none. A few pixels are added for the window layout's margins.
    auto* holder = qobject_cast<QScrollArea*>(m_tabs->currentWidget());
    const QSize s = holder && holder->widget() ? holder->widget()->sizeHint() : QSize(400, 100);
    return {s.width() + 4, s.height() + 6};
}

// The minimum height equals the hinted height, so the window never shrinks below the current
// panel. The width may go down to 200.
QSize PanelWindow::minimumSizeHint() const { return {200, sizeHint().height()}; }

int PanelWindow::currentPanel() const { return m_tabs->currentIndex(); }

// Indices outside 0 to kPanelCount-1 are ignored.
void PanelWindow::setCurrentPanel(int panel) {
    if (panel < 0 || panel >= kPanelCount)
        return;
    // Leaving an opened step takes its changes back into the list, which then previews anew.
    const bool leavesStep = m_editedStep >= 0 && panel != m_editedPanel;
    if (leavesStep)
        finishStepEdit();
    // Setting the index re-enters this method through currentChanged, with the same panel.
    if (m_tabs->currentIndex() != panel)
        m_tabs->setCurrentIndex(panel);
    // Pages other than the current one get Ignored size policies, so the tab widget sizes itself
    // from the current page alone instead of the tallest page.
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setSizePolicy(i == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                         i == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    int height = sizeHint().height();
    auto* holder = qobject_cast<QScrollArea*>(m_tabs->currentWidget());
    // When the panel is wider than the window minus 4, the horizontal scroll bar appears and its
    // height is added so the bar does not cover the bottom row.
    if (holder && holder->widget() && holder->widget()->sizeHint().width() > width() - 4)
        height += holder->horizontalScrollBar()->sizeHint().height();
    setFixedHeight(height);
    updateGeometry();
    // The preview is requested only after the switch, so it sees the step already taken back into
    // the list.
    if (leavesStep)
        emit autoPreviewWanted();
}

// ---- building blocks ----

QWidget* PanelWindow::makeWidget(const ControlInfo& info) {
    // Each kind reports its value through changed() as text. Check and radio boxes report "1" or
    // "0", a combo its index as a decimal string with -1 raised to 0, a line edit its text in GB,
    // a date box dateText, and a line list its lines joined with CRLF and encoded in GB. Every
    // widget is registered in m_widgets under its control name.
    const std::string name = info.name;
    const QString caption = trText(info.caption);
    QWidget* w = nullptr;
    switch (info.kind) {
    case ControlKind::check: {
        auto* box = new QCheckBox(caption);
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) { changed(name, on ? "1" : "0"); });
        w = box;
        break;
    }
    case ControlKind::radio: {
        auto* box = new QRadioButton(caption);
        // One exclusive QButtonGroup per group id, created on first use. The reference into
        // m_groups stores the new group for later radios of the same id.
        QButtonGroup*& group = m_groups[info.group];
        if (!group) {
            group = new QButtonGroup(this);
            group->setExclusive(true);
        }
        group->addButton(box);
        connect(box, &QRadioButton::toggled, this, [this, name](bool on) { changed(name, on ? "1" : "0"); });
        w = box;
        break;
    }
    case ControlKind::combo: {
        auto* box = new QComboBox;
        for (const std::string& item : info.items)
            box->addItem(trText(item));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, name](int index) { changed(name, std::to_string(std::max(0, index))); });
        w = box;
        break;
    }
    case ControlKind::edit: {
        auto* box = new QLineEdit;
        // The pattern accepts an optional sign followed by any number of digits, so "-12", "+" and
        // "" are all accepted while typing.
        if (info.integerInput) {
            box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d*")), box));
            box->setMaximumWidth(80);
        }
        connect(box, &QLineEdit::textChanged, this, [this, name](const QString& t) { changed(name, qstringToGb(t)); });
        w = box;
        break;
    }
    case ControlKind::date: {
        auto* box = new DateBox;
        connect(box, &DateBox::valueEdited, this, [this, name](const CalendarTime& t) { changed(name, dateText(t)); });
        w = box;
        break;
    }
    case ControlKind::lineList: {
        auto* box = new QPlainTextEdit;
        box->setTabChangesFocus(true);
        // Tall enough for three text lines plus 12 pixels of frame.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
        connect(box, &QPlainTextEdit::textChanged, this,
                [this, name, box] { changed(name, qstringToGb(withCrLf(box->toPlainText()))); });
        w = box;
        break;
    }
    }
    w->setObjectName(u(name));
    if (!info.hint.empty())
        w->setToolTip(trText(info.hint));
    w->setAccessibleName(accessibleCaption(info));
    m_widgets.insert(u(name), w);
    return w;
}

QString PanelWindow::accessibleCaption(const ControlInfo& info) {
    // What a screen reader says: the caption without its key mark and colon, else the control's
    // own name without the kind in front ("编辑框替换源" reads "替换源").
    QString caption = trText(info.caption);
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    if (!caption.trimmed().isEmpty())
        return caption.trimmed();
    QString name = u(info.name);
    // The first prefix found is cut off. A name with none of these prefixes is returned whole.
    for (const QString& kind : {u("编辑框"), u("选择框"), u("单选框"), u("组合框"), u("日期框"), u("列表框")})
        if (name.startsWith(kind))
            return name.mid(kind.size());
    return name;
}

void PanelWindow::centreText(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setAlignment(Qt::AlignCenter);
}

// Widgets are created on first request, so later calls return the same widget. Unknown names and
// controls the table marks as having no widget give null.
QWidget* PanelWindow::widget(const char* name) {
    if (QWidget* w = m_widgets.value(u(name)))
        return w;
    const ControlInfo* info = findControl(name);
    if (!info || !info->hasWidget)
        return nullptr;
    return makeWidget(*info);
}

// A null captionOverride, the default, uses the table caption, whereas an empty non-null one
// suppresses it. Check and radio boxes carry their own caption and are returned bare. So is a
// widget with neither caption nor hint.
QWidget* PanelWindow::labelled(const char* name, const QString& captionOverride) {
    QWidget* w = widget(name);
    if (!w)
        return nullptr;
    const ControlInfo* info = findControl(name);
    const QString caption = captionOverride.isNull() ? trText(info->caption) : captionOverride;
    if ((caption.isEmpty() && info->hint.empty()) || info->kind == ControlKind::check ||
        info->kind == ControlKind::radio)
        return w;
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The buddy makes the label's shortcut key focus the control.
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption);
        label->setBuddy(w);
        row->addWidget(label);
    }
    row->addWidget(w, 1);
    if (!info->hint.empty()) {
        auto* hint = new QLabel(trText(info->hint));
        hint->setForegroundRole(QPalette::PlaceholderText); // muted, but from the theme
        row->addWidget(hint);
    }
    // The wrapper is recorded in m_outer, so applyRules shows and hides the whole row, label and
    // hint included, rather than the bare control.
    m_outer.insert(u(name), box);
    return box;
}

QLabel* PanelWindow::link(const char* name, const QString& caption) {
    // The caption is HTML-escaped inside an anchor with href "#". Handlers react to linkActivated
    // and ignore the href.
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()));
    label->setObjectName(u(name));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    m_widgets.insert(u(name), label);
    return label;
}

QGroupBox* PanelWindow::group(const char* name, const QString& title) {
    auto* box = new QGroupBox(title);
    box->setObjectName(u(name));
    m_widgets.insert(u(name), box);
    return box;
}

// Null items are skipped, so a labelled() or widget() call that found nothing leaves no gap. With
// `stretch`, the items are packed to the left.
QWidget* PanelWindow::row(std::initializer_list<QWidget*> items, bool stretch) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QWidget* w : items)
        if (w)
            layout->addWidget(w);
    if (stretch)
        layout->addStretch(1);
    return box;
}

// Both names must be in the control table, since findControl's result is dereferenced for the
// caption. The first control goes on row 0, the second on row 1, and the field column takes the
// spare width.
QWidget* PanelWindow::editPair(const char* first, const char* second) {
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    for (const char* name : {first, second}) {
        grid->addWidget(new QLabel(trText(findControl(name)->caption)), r, 0);
        grid->addWidget(widget(name), r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    return fields;
}

QWidget* PanelWindow::scopeRow(const char* whole, const char* base, const char* ext) {
    auto* label = new QLabel(Tr::tr("作用范围："));
    return row({label, widget(whole), widget(base), widget(ext)});
}

// The tab is inserted at index `panel`. Tab indices match panel numbers because the constructor
// builds the panels in ascending order. The tab text is "N." followed by the translated panel
// caption. m_panelControls keeps the control that stands for the panel.
void PanelWindow::addPage(int panel, QWidget* page, QWidget* panelControl) {
    // A panel wider than the window scrolls sideways rather than pushing the window wider.
    auto* holder = new QScrollArea;
    holder->setFrameShape(QFrame::NoFrame);
    holder->setWidgetResizable(true);
    holder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    holder->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(page);
    holder->setWidget(inner);
    m_tabs->insertTab(panel, holder, QString::number(panel) + QLatin1Char('.') + trText(panelTraits(panel).caption));
    m_panelControls[panel] = panelControl;
}

// ---- the panels ----

void PanelWindow::buildFilter() {
    auto* page = new QWidget;
    auto* h = new QVBoxLayout(page);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);

    // Row 0 holds the master switch, spanning all three columns. Each following row holds a rule's
    // switch, its settings and its invert box in columns 0, 1 and 2.
    QGroupBox* filter = group("分组框输入过滤", Tr::tr("输入过滤"));
    auto* grid = new QGridLayout(filter);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->addWidget(widget("选择框允许过滤"), 0, 0, 1, 3);
    // The help links are made before the rule rows because those rows place some of them.
    QLabel* wildcardHelp = link("超级链接框1", Tr::tr("通配符元文本："));
    QLabel* dateHelp = link("超级链接框2", Tr::tr("切换日期框操作？"));
    QLabel* invertHelp = link("超级链接框3", Tr::tr("什么叫做取反？"));
    struct Rule {
        const char* box;
        QWidget* content;
        const char* invert;
    };
    const Rule rules[] = {
        {"选择框按属性",
         row({widget("选择框按属性只读"), widget("选择框按属性隐藏"), widget("选择框按属性系统"),
              widget("选择框按属性目录"), widget("选择框按属性存档"), widget("选择框包含属性")}),
         "选择框按属性取反"},
        {"选择框按日期",
         row({widget("组合框按日期时间类型"), widget("日期框按日期数据"), widget("组合框按日期方向"), dateHelp}),
         "选择框按日期取反"},
        {"选择框按大小", row({widget("组合框按大小方向"), widget("编辑框按大小数值"), widget("组合框按大小单位")}),
         "选择框按大小取反"},
        {"选择框按通配",
         row({wildcardHelp, widget("编辑框按通配元文本"), widget("选择框按通配区分大小写"),
              widget("选择框按通配模糊匹配")},
             false),
         "选择框按通配取反"},
        {"选择框按正则",
         row({widget("编辑框按正则元文本"), widget("选择框按正则忽略大小写"), widget("选择框按正则精确匹配")}, false),
         "选择框按正则取反"},
        {"选择框按乱码", new QLabel(Tr::tr("文件名不是 UTF-8，或“修复乱码”会改动它"), filter), "选择框按乱码取反"},
    };
    int r = 1;
    for (const Rule& rule : rules) {
        grid->addWidget(widget(rule.box), r, 0);
        grid->addWidget(rule.content, r, 1);
        grid->addWidget(widget(rule.invert), r, 2);
        ++r;
    }
    // The invert help link goes on the row after the last rule, under the invert column.
    grid->addWidget(invertHelp, r, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    h->addWidget(filter, 1);

    QGroupBox* drop = group("分组框拖放控制", Tr::tr("拖放控制"));
    auto* v = new QHBoxLayout(drop);
    v->setContentsMargins(6, 2, 6, 2);
    for (const char* name : {"选择框拖放_遍历子目录", "选择框拖放_忽略首层目录", "选择框拖放_忽略目录",
                             "选择框拖放_忽略文件", "选择框拖放_应用到目录树输入"})
        v->addWidget(widget(name));
    v->addStretch(1);
    h->addWidget(drop);

    // Each help link only shows a text tip through the notice centre and changes no value.
    connect(wildcardHelp, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("通配符的作用"),
                       Tr::tr("通配符之【?】\r\n代表零个或一个任意字符，全角字符也只算一个字符。如“a?.txt”可匹配 a.txt、"
                         "a1.txt 和 a中.txt，但不匹配 a12.txt。\r\n\r\n"
                         "通配符之【*】\r\n代表任意数量的任意字符。如“*.mp3”可匹配所有 mp3 文件。\r\n\r\n"
                         "通配符之【|】\r\n用来分隔多个通配规则，只要符合其中一个即算匹配。如“*.mp3|*.wma”可同时匹配 "
                         "mp3 和 wma 文件。"));
    });
    connect(invertHelp, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("过滤取反"),
                       Tr::tr("简单的说呢，过滤取反就是当该文件符合你的规定时就忽略(不读入)，比如应用通配符过滤这个规则【*.gif】，"
                         "当取反时，所有gif文件都会被忽略，不取反的话，就只有gif文件才能读入。说的再简单点，"
                         "那就是当你是公的我就说成是母的，非此即彼。"));
    });
    connect(dateHelp, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("切换日期框操作方式"), Tr::tr("所有的日期框都有两种操作方式\r\n1、弹出日历框进行宏观选择\r\n"
                                                  "2、显示调节按钮进行微观调节\r\n如想切换操作方式，可以右击日期框"));
    });
    // The drop group is the control that stands for this panel.
    addPage(panelFilter, page, drop);
}

void PanelWindow::buildNumbering() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(0, 0, 0, 0);
    // Radios go two per row on rows 0 and 1, and the edit box on row 2 spans both columns. For
    // example, the fourth radio (i = 3) lands on row 1, column 1.
    auto partGroup = [this](const char* name, const QString& title, std::initializer_list<const char*> radios,
                            const char* edit) {
        QGroupBox* g = group(name, title);
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setVerticalSpacing(2);
        int i = 0;
        for (const char* r : radios) {
            grid->addWidget(widget(r), i / 2, i % 2);
            ++i;
        }
        grid->addWidget(widget(edit), 2, 0, 1, 2);
        return g;
    };
    auto* parts = new QWidget;
    auto* pv = new QVBoxLayout(parts);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(2);
    pv->addWidget(partGroup("分组框设置主名", Tr::tr("设置主名(前缀)"),
                            {"单选框前缀不变", "单选框原前缀递增", "单选框新前缀递增", "单选框前缀统一"}, "编辑框新前缀"));
    pv->addWidget(partGroup("分组框设置扩展名", Tr::tr("设置扩展名(后缀)"),
                            {"单选框后缀不变", "单选框原后缀递增", "单选框新后缀递增", "单选框后缀统一"},
                            "编辑框新后缀"));
    h->addWidget(parts);
    QGroupBox* counter = group("分组框设置递增", Tr::tr("设置递增的执行方式"));
    auto* v = new QVBoxLayout(counter);
    v->setContentsMargins(6, 2, 6, 4);
    v->setSpacing(2);
    for (const char* name : {"选择框递增左边", "选择框递增字母", "选择框递增大写", "选择框数位相等", "选择框数字到金额",
                             "选择框数字到繁体", "选择框文件夹内独立"})
        v->addWidget(widget(name));
    QLabel* help = link("超级链接框6", Tr::tr("怎样引用递增?"));
    // labelled() wraps these edits with their captions, and also hints where the table has them.
    v->addWidget(row({labelled("编辑框附加的文本"), widget("选择框附加于左边")}));
    v->addWidget(row({labelled("编辑框数字起始值"), labelled("编辑框数字间隔值"), labelled("编辑框数字位数")}));
    v->addWidget(row({help}));
    h->addWidget(counter, 1);
    connect(help, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("引用递增"), Tr::tr("可在“重新指定主名”和“重新指定扩展名”里输入“*”号来引用本栏目的递增设置。"));
    });
    // The counter group stands for this panel. Its help tip explains that "*" in the name fields
    // refers to these settings.
    addPage(panelNumbering, page, counter);
}

void PanelWindow::buildReplace() {
    QGroupBox* g = group("分组框替换", Tr::tr("替换"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框替换文件名", "单选框替换主名", "单选框替换扩展名"));
    v->addWidget(editPair("编辑框替换源", "编辑框替换标"));
    // Centring is applied before the widget is placed, to the same widget instance that widget()
    // returns below.
    centreText(widget("编辑框替换次数"));
    v->addWidget(row({widget("选择框替换区分大小写"), widget("编辑框替换次数")}));
    addPage(panelReplace, g, g);
}

void PanelWindow::buildDelete() {
    QGroupBox* g = group("分组框删除", Tr::tr("删除"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框删除文件名", "单选框删除主名", "单选框删除扩展名"));
    auto* target = new QLabel(Tr::tr("删除目标："));
    QWidget* source = widget("编辑框删除源");
    // The minimum width keeps the source field usable between the two radios and the direction
    // combo.
    source->setMinimumWidth(160);
    v->addWidget(row({target, widget("单选框删除目标字符串"), widget("单选框删除目标位置"), source,
                      widget("组合框删除方向")}));
    v->addWidget(row({widget("选择框逆向寻找"), widget("选择框保留目标字符串"), widget("选择框目标字符串区分大小写"),
                      widget("选择框目标位置按字节")}));
    v->addWidget(row({labelled("编辑框代替文本")}));
    addPage(panelDelete, g, g);
}

// `suffix` is "" for the name conversion panel and "1" for the tag conversion page.
QWidget* PanelWindow::joiners(const char* suffix) {
    // The 头/尾 boxes of code conversion item 7, in one frame; the control table shows and hides them.
    const std::string s = suffix;
    auto* frame = new QFrame;
    frame->setObjectName(QString::fromStdString("外形框连接符" + s));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const std::string joiner : {"编辑框头连接符", "编辑框尾连接符"}) {
        layout->addWidget(labelled((joiner + s).c_str()));
        // Both edit boxes map to the one frame in m_outer, so a visibility rule on either of them
        // shows or hides the whole frame.
        m_outer.insert(u(joiner + s), frame); // shown and hidden as one
    }
    m_widgets.insert(frame->objectName(), frame);
    return frame;
}

void PanelWindow::buildConvert() {
    QGroupBox* g = group("分组框转换", Tr::tr("转换"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框转换文件名", "单选框转换主名", "单选框转换扩展名"));
    v->addWidget(row({widget("组合框数字到汉字"), widget("组合框字母大小写"), widget("组合框汉字大小写")}));
    v->addWidget(row({widget("组合框全半角转换"), widget("组合框内码转换"), joiners("")}));
    v->addWidget(widget("选择框适配外部文件系统"));
    addPage(panelConvert, g, g);
}

void PanelWindow::buildClear() {
    QGroupBox* g = group("分组框清除", Tr::tr("清除"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框清除文件名", "单选框清除主名", "单选框清除扩展名"));
    auto* boxes = new QWidget;
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* names[] = {"选择框清除半角字符", "选择框清除半角字母", "选择框清除半角数字", "选择框清除半角符号",
                           "选择框清除小写字母", "选择框清除全角字符", "选择框清除全角字母", "选择框清除全角数字",
                           "选择框清除全角符号", "选择框清除大写字母"};
    // Ten boxes in two rows of five: box i goes to row i/5, column i%5. For example, i = 7 gives
    // row 1, column 2.
    for (int i = 0; i < 10; ++i)
        grid->addWidget(widget(names[i]), i / 5, i % 5);
    v->addWidget(boxes);
    QLabel* help = link("链接框清除全半角示例", Tr::tr("全半角示例"));
    v->addWidget(row({help}));
    connect(help, &QLabel::linkActivated, this, [this] {
        m_notices->balloon(Tr::tr("全半角示例"),
                           Tr::tr("半角举例：1aA!\r\n全角举例：１ａＡ！\r\n\r\n总的来说，全角字符一般是两个字节，而半角字符则一般只有一个"
                             "字节，也就是说全角字符比半角字符在内存中的存储尺寸大，而实际上在表面看来，全角字符也比半角字符大，"
                             "并且都很粗黑。"),
                           1);
    });
    addPage(panelClear, g, g);
}

void PanelWindow::buildInsert() {
    QGroupBox* g = group("分组框插入", Tr::tr("插入"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框插入文件名", "单选框插入主名", "单选框插入扩展名"));
    QWidget* text = widget("编辑框插入字符");
    text->setMinimumWidth(200);
    centreText(widget("编辑框插入位置"));
    v->addWidget(row({widget("组合框插入方向"), labelled("编辑框插入位置"), widget("组合框按字符"), text}));
    v->addWidget(row({widget("选择框越位不插")}));
    addPage(panelInsert, g, g);
}

void PanelWindow::buildAttributes() {
    QGroupBox* g = group("分组框文件属性", Tr::tr("修改文件属性"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(row({widget("选择框属性只读"), widget("选择框属性隐藏"), widget("选择框属性系统"),
                      widget("选择框属性目录"), widget("选择框属性存档")}));
    addPage(panelAttributes, g, g);
}

void PanelWindow::buildTimes() {
    QGroupBox* g = group("分组框文件时间", Tr::tr("修改文件时间"));
    auto* grid = new QGridLayout(g);
    grid->setVerticalSpacing(3);
    // Each of the three time kinds gets one grid row. It holds the switch, the date box, four unit
    // edits each followed by its label, the keep-date box and a link, with columns counted by c.
    for (int k = 0; k < 3; ++k) {
        const std::string t = kTimeKinds[k];
        const std::string n = "编辑框" + t;
        int c = 0;
        grid->addWidget(widget(("选择框修改" + t).c_str()), k, c++);
        grid->addWidget(widget(("日期框" + t + "_日期").c_str()), k, c++);
        const char* units[] = {"_小时", "_分钟", "_秒", "_毫秒"};
        const char* unitLabels[] = {QT_TRANSLATE_NOOP("qv", "时"), QT_TRANSLATE_NOOP("qv", "分"), QT_TRANSLATE_NOOP("qv", "秒"),
                                    QT_TRANSLATE_NOOP("qv", "毫秒")};
        for (int i = 0; i < 4; ++i) {
            QWidget* box = widget((n + units[i]).c_str());
            // The millisecond box (i = 3) is 48 pixels wide and the others 36.
            box->setMaximumWidth(i == 3 ? 48 : 36);
            grid->addWidget(box, k, c++);
            grid->addWidget(new QLabel(trText(unitLabels[i])), k, c++);
        }
        grid->addWidget(widget(("选择框" + t + "_不改日期").c_str()), k, c++);
        QLabel* now = link(("读电脑时间_" + t).c_str(), Tr::tr("读电脑时间"));
        grid->addWidget(now, k, c++);
        // The date keeps the other fields of the stored CalendarTime and takes today's year, month
        // and day. Hours, minutes and seconds are set from the clock, and milliseconds are left as
        // they were. Each value goes through changedByUser so state and widgets agree.
        connect(now, &QLabel::linkActivated, this, [this, t] {
            const QDateTime current = QDateTime::currentDateTime();
            CalendarTime day = m_state.date("日期框" + t + "_日期");
            day.year = static_cast<uint16_t>(current.date().year());
            day.month = static_cast<uint16_t>(current.date().month());
            day.day = static_cast<uint16_t>(current.date().day());
            changedByUser("日期框" + t + "_日期", dateText(day));
            changedByUser("编辑框" + t + "_小时", std::to_string(current.time().hour()));
            changedByUser("编辑框" + t + "_分钟", std::to_string(current.time().minute()));
            changedByUser("编辑框" + t + "_秒", std::to_string(current.time().second()));
        });
    }
    QLabel* help = link("超级链接框2", Tr::tr("切换日期框操作？"));
    // The help link spans the first four columns of the row under the three time rows.
    grid->addWidget(help, 3, 0, 1, 4);
    auto* note = new QLabel(Tr::tr("说明：只修改勾选的时间项目；时间部分为空的保留原值"));
    note->setObjectName(QStringLiteral("标签时间说明"));
    grid->addWidget(note, 3, 4, 1, 10);
    grid->setColumnStretch(13, 1);
    connect(help, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("切换日期框操作方式"), Tr::tr("所有的日期框都有两种操作方式\r\n1、弹出日历框进行宏观选择\r\n"
                                                  "2、显示调节按钮进行微观调节\r\n如想切换操作方式，可以右击日期框"));
    });
    addPage(panelTimes, g, g);
}

void PanelWindow::buildTags() {
    QGroupBox* g = group("分组框标签", Tr::tr("MP3标签"));
    auto* v = new QVBoxLayout(g);
    v->setSpacing(3);
    v->addWidget(row({new QLabel(Tr::tr("操作版本：")), widget("单选框版本1"), widget("单选框版本2"),
                      new QLabel(Tr::tr("    操作类型：")), widget("单选框标签读出"), widget("单选框标签写入"),
                      widget("单选框标签转换"), widget("单选框标签复制")}));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("选择夹标签"));
    m_widgets.insert(QStringLiteral("选择夹标签"), pages);

    auto* read = new QWidget;
    auto* rv = new QVBoxLayout(read);
    rv->addWidget(row({labelled("编辑框标签读出表达式"), widget("选择框交换标签版本")}, false));
    auto* buttons = new QWidget;
    auto* bg = new QGridLayout(buttons);
    bg->setContentsMargins(0, 0, 0, 0);
    bg->setSpacing(2);
    // Thirteen buttons, seven per row: slot s goes to row (s-1)/7, column (s-1)%7. For example, s
    // = 8 starts row 1.
    for (int s = 1; s <= 13; ++s) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("超级按钮标签%1").arg(s));
        b->setText(trText(kTagSlots[s - 1].button));
        b->setToolTip(Tr::tr("单击按钮则指定本标签读出并参与MP3文件的更名"));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_widgets.insert(b->objectName(), b);
        // Through m_companions, applyRules gives each button the enabled state of its slot's check
        // box.
        m_companions.insert(QStringLiteral("选择框标签%1").arg(s), b); // its slot's box rules it
        bg->addWidget(b, (s - 1) / 7, (s - 1) % 7);
        const std::string placeholder = kTagSlots[s - 1].placeholder;
        connect(b, &QToolButton::clicked, this, [this, placeholder] {
            // Appends the slot's placeholder to the current expression. For example, "#1-" becomes
            // "#1-#2" after the 演唱 button.
            changedByUser("编辑框标签读出表达式", m_state.text("编辑框标签读出表达式") + placeholder);
        });
    }
    rv->addWidget(buttons);
    rv->addStretch(1);
    pages->addTab(read, Tr::tr("标签读出"));

    auto* write = new QWidget;
    auto* wg = new QGridLayout(write);
    wg->setVerticalSpacing(2);
    for (int s = 1; s <= 13; ++s) {
        const std::string n = std::to_string(s);
        // Slot s goes to row (s-1)%5 and the column pair (s-1)/5*2. For example, s = 13 gives row
        // 2, columns 4 and 5, which leaves rows 3 and 4 of those columns for the option and the
        // help link.
        const int r = (s - 1) % 5, c = (s - 1) / 5 * 2;
        wg->addWidget(widget(("选择框标签" + n).c_str()), r, c);
        wg->addWidget(widget(("编辑框标签" + n).c_str()), r, c + 1);
    }
    // The program option, shown where tags are written: GBK text (ID3v2 encoding byte 0) is what
    // the original players read, but Linux players take it for Latin-1.
    auto* utf16 = new QCheckBox(Tr::tr("ID3v2 文本用 UTF-16"));
    utf16->setObjectName(QStringLiteral("选择框标签UTF16文本"));
    utf16->setToolTip(Tr::tr("写入 ID3v2 标签时把文本存为 UTF-16。\n不勾选时按 GBK 写入（Windows 播放器的习惯），"
                        "Linux 上的播放器（Rhythmbox、Audacious、VLC 等）会把 GBK 文本显示成乱码。\n"
                        "与菜单“功能 › ID3v2文本用UTF-16”是同一个选项。"));
    m_widgets.insert(utf16->objectName(), utf16);
    wg->addWidget(utf16, 3, 4, 1, 2);
    // This box has no control-table entry and does not pass through changed(). Its state leaves
    // the panel only through the tagUtf16Toggled signal.
    connect(utf16, &QCheckBox::toggled, this, &PanelWindow::tagUtf16Toggled);
    QLabel* writeHelp = link("超级链接框7", Tr::tr("我想知道什么意思"));
    wg->addWidget(writeHelp, 4, 4, 1, 2, Qt::AlignRight);
    connect(writeHelp, &QLabel::linkActivated, this, [this] {
        m_notices->balloon(Tr::tr("标签写入"), Tr::tr("修改某项标签信息，请勾选该标签，并于右边编辑框中填入新标签信息（若清除该标签信息请输入空文本）。"
                                            "\r\n\r\n保留某项标签信息原值，请去除对该标签的勾选。"),
                           1);
    });
    pages->addTab(write, Tr::tr("标签写入"));

    auto* convert = new QWidget;
    auto* cv = new QVBoxLayout(convert);
    cv->addWidget(row({widget("组合框数字到汉字1"), widget("组合框字母大小写1"), widget("组合框汉字大小写1")}));
    cv->addWidget(row({widget("组合框全半角转换1"), widget("组合框内码转换1"), joiners("1")}));
    cv->addStretch(1);
    pages->addTab(convert, Tr::tr("标签转换"));

    auto* copy = new QWidget;
    auto* pv = new QVBoxLayout(copy);
    pv->setSpacing(2);
    for (const char* name : {"单选框版本1到版本2", "单选框版本2到版本1", "单选框交换标签", "单选框互补标签"})
        pv->addWidget(widget(name));
    QLabel* copyHelp = link("超级链接框标签复制", Tr::tr("这是什么意思？"));
    pv->addWidget(copyHelp);
    connect(copyHelp, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("Vextal小贴士"),
                       Tr::tr("【ID3v1复制到ID3v2】\r\n把ID3v1中的各项标签信息复制到ID3v2，覆盖ID3v2中对应的标签。\r\n\r\n"
                         "【ID3v2复制到ID3v1】\r\n把ID3v2中的各项标签信息复制到ID3v1，覆盖ID3v1中对应的标签。\r\n\r\n"
                         "【ID3v1和ID3v2标签交换】\r\n两个版本的对应标签信息互相交换。\r\n\r\n"
                         "【ID3v1和ID3v2标签互补】\r\n两个版本同时以对方的标签信息填补自己缺少的标签。"
                         "“互补”是同时补全两个版本，而“标签读出”页中的“版本间动态智能互补”只是在读出时用另一版本补全所选的版本。"));
    });
    pages->addTab(copy, Tr::tr("标签复制"));
    v->addWidget(pages);

    // The operation radio boxes show the page of the same index, and a page chosen by its tab
    // chooses the operation.
    const char* operations[] = {"单选框标签读出", "单选框标签写入", "单选框标签转换", "单选框标签复制"};
    // A radio that turns on brings its page forward. A radio turning off does nothing.
    for (int i = 0; i < 4; ++i)
        connect(static_cast<QRadioButton*>(widget(operations[i])), &QRadioButton::toggled, pages,
                [pages, i](bool on) {
                    if (on)
                        pages->setCurrentIndex(i);
                });
    // A page chosen by its tab sets its operation through changedByUser. The "1" test breaks the
    // cycle: when a radio has caused the page change, its own toggled handler has already stored
    // "1", so nothing is set again.
    connect(pages, &QTabWidget::currentChanged, this, [this, operations](int i) {
        if (i >= 0 && i < 4 && m_state.value(operations[i]) != "1")
            changedByUser(operations[i], "1");
    });
    // The tag pages widget stands for this panel.
    addPage(panelTags, g, pages);
}

void PanelWindow::buildPinyin() {
    QGroupBox* g = group("分组框拼音", Tr::tr("拼音"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框拼音文件名", "单选框拼音主名", "单选框拼音扩展名"));
    v->addWidget(row({new QLabel(Tr::tr("大小写：")), widget("单选框拼音全部大写"), widget("单选框拼音全部小写"),
                      widget("单选框拼音全首大写"), widget("单选框拼音字首大写"), widget("选择框首拼模式")}));
    v->addWidget(row({labelled("编辑框拼音间隔符"), labelled("编辑框拼音表达式")}));
    addPage(panelPinyin, g, g);
}

void PanelWindow::buildExtract() {
    QGroupBox* g = group("分组框内容", Tr::tr("内容"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(widget("单选框提取网页标题"));
    v->addWidget(row({widget("单选框提取行文本"), labelled("编辑框提取行号"), widget("选择框空则取下一行")}));
    QLabel* types = link("超级链接框8", Tr::tr("文本文件"));
    v->addWidget(row({new QLabel(Tr::tr("可提取的文件类型：")), types}));
    // Each link edits the text types of its own settings section, "提取配置" here and "文本配置" for
    // appending.
    connect(types, &QLabel::linkActivated, this, [this] { editTextTypes("提取配置"); });
    addPage(panelExtract, g, g);
}

void PanelWindow::buildRegex() {
    QGroupBox* g = group("分组框正则", Tr::tr("正则表达式"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(scopeRow("单选框正则文件名", "单选框正则主名", "单选框正则扩展名"));
    v->addWidget(editPair("编辑框正则_匹配", "编辑框正则_替换"));
    v->addWidget(row({widget("选择框正则_区分大小写"), widget("选择框正则_全局匹配")}));
    addPage(panelRegex, g, g);
}

void PanelWindow::buildPath() {
    QGroupBox* g = group("分组框路径", Tr::tr("变更文件的路径"));
    auto* v = new QVBoxLayout(g);
    auto* browse = new QPushButton(Tr::tr("浏览..."));
    browse->setObjectName(QStringLiteral("按钮路径选择目录"));
    m_widgets.insert(browse->objectName(), browse);
    auto* pathRow = new QWidget;
    auto* pr = new QHBoxLayout(pathRow);
    pr->setContentsMargins(0, 0, 0, 0);
    pr->addWidget(labelled("编辑框目录路径"), 1);
    pr->addWidget(browse);
    v->addWidget(pathRow);
    QLabel* help = link("帮助之路径", Tr::tr("小贴士"));
    v->addWidget(row({labelled("组合框目录操作"), new QLabel(Tr::tr("到该目录下")), help}));
    connect(browse, &QPushButton::clicked, this, [this] {
        // A cancelled dialog returns an empty string, which is ignored. The folder goes through
        // its file-system encoding and diskToGb before it is stored.
        const QString folder = QFileDialog::getExistingDirectory(this, Tr::tr("选择一个目录："));
        if (!folder.isEmpty())
            changedByUser("编辑框目录路径", diskToGb(QFile::encodeName(folder).toStdString()));
    });
    connect(help, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("Vextal小贴士 - 路径板块"),
                       Tr::tr("允许使用元变量。应用本功能板块必需的元变量分别为：\r\n[父目录]、[父父目录]、[主名]、[文件名]\r\n"
                         "其中[父目录]与[父父目录]返回的目录路径尾部不包含“/”斜杠号，如果在父目录的后边还要加上自定义目录路径"
                         "如主名，就必须在两者中间加上“/”斜杠号，结果如：[父目录]/[主名]。\r\n"
                         "允许给出不存在的(单层或多层)目录，程序会自动创建它。"));
    });
    addPage(panelPath, g, g);
}

void PanelWindow::buildAppend() {
    QGroupBox* g = group("分组框追加文本", Tr::tr("追加文本"));
    auto* v = new QVBoxLayout(g);
    QLabel* types = link("超级链接框追加文本", Tr::tr("文本文件"));
    // The caption "在        的" reads around the position box.
    v->addWidget(row({new QLabel(Tr::tr("在")), widget("组合框文本追加位置"), new QLabel(Tr::tr("的")),
                      widget("编辑框追加文本位置"), widget("选择框清空内容"), new QLabel(Tr::tr("文件类型：")), types}));
    auto* edit = new QPushButton(Tr::tr("编辑..."));
    edit->setObjectName(QStringLiteral("按钮编辑追加文本"));
    m_widgets.insert(edit->objectName(), edit);
    auto* textRow = new QWidget;
    auto* tr = new QHBoxLayout(textRow);
    tr->setContentsMargins(0, 0, 0, 0);
    tr->addWidget(new QLabel(trText(findControl("编辑框追加的文本")->caption)), 0, Qt::AlignTop);
    tr->addWidget(widget("编辑框追加的文本"), 1);
    tr->addWidget(edit, 0, Qt::AlignTop);
    v->addWidget(textRow);
    // The appended text has a widget, so editWithDialog updates it through changedByUser and the
    // preview flag is not used.
    connect(edit, &QPushButton::clicked, this, [this] {
        editWithDialog("编辑框追加的文本", Tr::tr("请输入将要于文本文件中特定位置追加的文本："), Tr::tr("编辑"), false);
    });
    connect(types, &QLabel::linkActivated, this, [this] { editTextTypes("文本配置"); });
    addPage(panelAppend, g, g);
}

void PanelWindow::buildSplit() {
    QGroupBox* g = group("分组框分割", Tr::tr("分割文件"));
    auto* v = new QVBoxLayout(g);
    QWidget* parameter = widget("编辑框分割参数");
    centreText(parameter);
    v->addWidget(row({labelled("组合框分割类型"), parameter, labelled("编辑框分割上限")}));
    QLabel* help = link("超级链接框4", Tr::tr("我想了解下..."));
    auto* pathRow = new QWidget;
    auto* pr = new QHBoxLayout(pathRow);
    pr->setContentsMargins(0, 0, 0, 0);
    pr->addWidget(labelled("编辑框分割路径"), 1);
    pr->addWidget(help);
    v->addWidget(pathRow);

    const QString markerPrompt = Tr::tr("标志字符串用作分割的依据，在分割目标文件中，允许存在多个标志字符串，事实上也只有这样，以标志字符串作为依据的分割"
        "操作才能正常进行。标志字符串可以是任意字符的任意数量的组合，如换行符，这将表示将文档中每一个换行段落都分割并写出。"
        "\r\n当双击编辑框时也将打开本对话框，当当前分割依据必须是标志字符串。按字节数和按字符数作为分割依据的，请直接在右边的"
        "编辑框输入数字。请输入标志字符串：");
    // activated fires only for choices the user makes, so loading a state with type 2 never opens
    // the dialog. The marker string has no widget, so it is stored directly and a preview is
    // requested.
    connect(static_cast<QComboBox*>(widget("组合框分割类型")), &QComboBox::activated, this, [this, markerPrompt](int i) {
        if (i == 2)
            editWithDialog("分割标志字符串", markerPrompt, QString(), true);
    });
    // With type 2 the double-click opens the marker dialog and is consumed. With other types it
    // reaches the edit box as usual.
    new EventHook(parameter, QEvent::MouseButtonDblClick, [this, markerPrompt](QEvent*) {
        if (m_state.index("组合框分割类型") != 2)
            return false;
        editWithDialog("分割标志字符串", markerPrompt, QString(), true);
        return true;
    });
    // For types 0 and 1 a value below 1 brings a warning when the box loses focus. The value is
    // kept and the event is never consumed.
    new EventHook(parameter, QEvent::FocusOut, [this](QEvent*) {
        if (m_state.index("组合框分割类型") < 2 && m_state.number("编辑框分割参数") < 1)
            m_notices->tip(Tr::tr("注意"), Tr::tr("按字节数和按字符数的分割参数不能为 0 或小于 0，若以此执行将会产生错误！"));
        return false;
    });
    connect(help, &QLabel::linkActivated, this, [this] {
        m_notices->tip(
            Tr::tr("Vextal小贴士"),
            Tr::tr("这个保存路径是动态的，需要使用元变量来配合。比如说，想将所分割的多份文件写到同一目录，则需用元变量“[父目录]”或"
              "“[目录]”来表示，若想在父目录的基础上以父分割文件的前缀名新建一个目录，并写到该新目录，则用“[父目录]/[主名]”来"
              "表示。\r\n至于文件名部分，则需要插入递增标志“*”来代表递增的数字，这样将使每一份分割后的文件命名都不会重复，如"
              "“[主名]*.[扩展名]”，[主名]表示沿用源分割文件的前缀名称，[扩展名]则是沿用源分割文件的后缀，递增标识符“*”可以放在"
              "文件名的任何地方。\r\n根据上述应用分析，目录 + 文件名的元变量组合为“[父目录]/[主名]/[主名]*.[扩展名]”，也可以写"
              "成“[目录]/[主名]/*.[主名].[扩展名]”。"));
    });
    addPage(panelSplit, g, g);
}

void PanelWindow::buildCreate() {
    QGroupBox* g = group("分组框创建", Tr::tr("创建空白目录或文件"));
    auto* v = new QVBoxLayout(g);
    QLabel* help = link("超级链接框5", Tr::tr("什么叫混合?"));
    auto* list = new QPushButton(Tr::tr("编辑路径列表..."));
    list->setObjectName(QStringLiteral("按钮编辑路径列表"));
    m_widgets.insert(list->objectName(), list);
    v->addWidget(row({widget("单选框创建文件"), widget("单选框创建目录"), widget("单选框混合创建"), help, list}));
    v->addWidget(row({labelled("编辑框路径符"), labelled("编辑框创建上限")}));
    auto* dynamic = new QWidget;
    auto* dr = new QHBoxLayout(dynamic);
    dr->setContentsMargins(0, 0, 0, 0);
    dr->addWidget(widget("选择框动态路径"));
    dr->addWidget(labelled("编辑框动态路径"), 1);
    v->addWidget(dynamic);
    connect(list, &QPushButton::clicked, this, [this] {
        editWithDialog("路径列表",
                       Tr::tr("关于混合创建：\r\n混合创建即允许路径列表中交叉包含待创建的目录和文件路径。\r\n默认情况下，路径将会被识别为"
                         "文件，若想指定为目录，请在目录路径前加上“?”符号。\r\n请输入所有将被创建的路径的列表："),
                       QString(), false);
    });
    connect(help, &QLabel::linkActivated, this, [this] {
        m_notices->tip(Tr::tr("混合创建"), Tr::tr("混合创建即允许路径列表中交叉包含待创建的目录和文件路径。\r\n默认情况下，路径将会被识别为"
                                        "文件，若想指定为目录，请在目录路径前加上“?”符号。"));
    });
    addPage(panelCreate, g, g);
}

void PanelWindow::buildMetaVariables() {
    QGroupBox* g = group("分组框元变量", Tr::tr("元变量"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(row({widget("选择框启用元变量"), labelled("编辑框元变量测试")}));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("列表框元变量"));
    list->setFixedHeight(110);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    m_widgets.insert(list->objectName(), list);
    auto* description = new QLabel(Tr::tr("元变量是用中括号括起的名称，如 [父目录]、[修改年]。启用元变量后，在支持元变量的编辑框中"
                                     "写入它们，程序会为每个文件把它们换成实际的内容。\n在这些编辑框中输入“[”即可弹出元变量"
                                     "列表，并支持按首拼输入。"));
    description->setObjectName(QStringLiteral("标签37"));
    description->setWordWrap(true);
    description->setMinimumWidth(200);
    description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_widgets.insert(description->objectName(), description);
    auto* body = new QWidget;
    auto* b = new QHBoxLayout(body);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(list, 2);
    b->addWidget(description, 1);
    v->addWidget(body);
    // A row's description comes from its UserRole data. When that data is empty, the text shows
    // "返回" followed by the name. The -1 sent while the list is cleared is ignored.
    connect(list, &QListWidget::currentRowChanged, this, [list, description](int row) {
        if (row < 0)
            return;
        const QString text = list->item(row)->data(Qt::UserRole).toString();
        description->setText(text.isEmpty() ? Tr::tr("返回") + list->item(row)->text() : text);
    });
    addPage(panelMetaVariables, g, g);
    // The catalogue is listed the first time its page comes forward.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, g] {
        if (m_tabs->currentWidget() && m_tabs->currentWidget()->isAncestorOf(g))
            fillMetaVariables();
    });
}

void PanelWindow::fillMetaVariables() {
    auto* list = static_cast<QListWidget*>(control(Tr::tr("列表框元变量")));
    if (!list || list->count() > 0)
        return;
    // The description of entry i is looked up by the same index, so names and descriptions stay
    // paired.
    const auto& names = metaVariableCatalog();
    for (size_t i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(gbToQString(names[i]), list);
        item->setData(Qt::UserRole, gbToQString(metaVariableDescription(i)));
    }
}

// ---- values ----

void PanelWindow::pushToWidget(const std::string& name) {
    // Names without a registered widget are skipped. Their value lives only in m_state.
    QWidget* w = m_widgets.value(u(name));
    if (!w)
        return;
    const std::string& value = m_state.value(name);
    if (auto* box = qobject_cast<QRadioButton*>(w)) {
        QButtonGroup* group = box->group();
        const bool on = value == "1";
        // An exclusive group refuses to uncheck its checked button. So exclusivity is lifted for
        // the moment, which allows a state where no radio in the group is on.
        if (group && !on && box->isChecked()) {
            group->setExclusive(false); // a group may end with no box checked
            box->setChecked(false);
            group->setExclusive(true);
        } else {
            box->setChecked(on);
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setChecked(value == "1");
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int index = m_state.index(name);
        // A stored index outside the combo's range shows item 0. The state itself keeps the stored
        // value.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    } else if (auto* date = qobject_cast<DateBox*>(w)) {
        date->setValue(parseDateText(value));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString text = gbToQString(value);
        // Text is set only when it differs, which avoids a redundant textChanged and leaves the
        // cursor where it is.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = withLf(gbToQString(value));
        if (lines->toPlainText() != text)
            lines->setPlainText(text);
    }
}

// For changes made by the program: m_loading stops the widget's echo in changed() from running
// rules, preview or notes, and afterChange then runs the rules once. No preview or note follows.
void PanelWindow::setValue(const std::string& name, const std::string& gbValue) {
    ++m_loading;
    m_state.set(name, gbValue);
    pushToWidget(name);
    --m_loading;
    afterChange(name);
}

// Used by handlers that act for the user. Because the state is set first, the widget's signal
// carries the same value into changed() as a user edit. When the widget already shows that value,
// no signal comes and only the state changes.
void PanelWindow::changedByUser(const std::string& name, const std::string& gbValue) {
    m_state.set(name, gbValue);
    if (m_widgets.contains(u(name)))
        pushToWidget(name); // the widget's own signal reports the change
    else
        changed(name, gbValue);
}

// The value is stored even during loading. Only the reactions are held back until m_loading is
// back to zero.
void PanelWindow::changed(const std::string& name, std::string gbValue, bool userChange) {
    m_state.set(name, std::move(gbValue));
    if (m_loading > 0)
        return;
    afterChange(name);
    const ControlInfo* info = findControl(name);
    // Names outside the control table still get afterChange but nothing more.
    if (!userChange || !info)
        return;
    const std::string& value = m_state.value(name);
    const bool preview = changeStartsPreview(*info, m_state);
    // When a control is switched on, the control named in focusOnSelect takes focus on the next
    // pass of the event loop, after the current click has been handled.
    if (value == "1" && !info->focusOnSelect.empty())
        if (QWidget* w = widget(info->focusOnSelect.c_str()))
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
    if (preview)
        emit autoPreviewWanted();
    // The table's note appears as a balloon only when the control is switched on, not when it is
    // switched off.
    if (value == "1" && !info->note.empty())
        m_notices->balloon(trText(info->noteTitle), trText(info->note), 1);
}

// Every control whose rules refer to `name` has its rules reapplied.
void PanelWindow::afterChange(const std::string& name) {
    for (const ControlInfo* ruled : controlsRuledBy(name))
        applyRules(*ruled);
    const ControlInfo* info = findControl(name);
    // A control that selects a page, and is on, shows the page at its radioIndex in its page
    // widget.
    if (info && !info->pageControl.empty() && m_state.flag(name))
        if (auto* pages = qobject_cast<QTabWidget*>(control(u(info->pageControl))))
            pages->setCurrentIndex(radioIndex(*info));
}

// The control table's rules for one control: enabled, shown, whole numbers only.
void PanelWindow::applyRules(const ControlInfo& info) {
    // Controls without a widget are skipped.
    QWidget* w = m_widgets.value(u(info.name));
    if (!w)
        return;
    const bool enabled = controlInEffect(info, m_state);
    w->setEnabled(enabled);
    // Companions, such as the tag read buttons, follow the enabled state.
    for (QWidget* companion : m_companions.values(u(info.name)))
        companion->setEnabled(enabled);
    // Visibility goes to the wrapper recorded in m_outer when there is one, otherwise to the
    // widget itself.
    m_outer.value(u(info.name), w)->setVisible(controlShown(info, m_state));
    if (!info.integerWhen.empty())
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Controls with an integerWhen rule switch between whole numbers and free text. Whole
            // numbers get the signed-digits validator and centred text, while free text gets no
            // validator and left alignment.
            const bool integers = takesIntegers(info, m_state);
            // A position is a whole number, centred; a string is free text.
            edit->setValidator(integers ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d*")), edit)
                                        : nullptr);
            edit->setAlignment(integers ? Qt::AlignCenter : Qt::AlignLeft);
        }
}

// ---- dialogs ----

void PanelWindow::editWithDialog(const char* stateName, const QString& prompt, const QString& title, bool preview) {
    // The stored CRLF text is shown with plain line breaks and converted back to CRLF and GB on
    // OK. Cancel leaves the value untouched.
    TextInputDialog& dialog = textInputDialog();
    if (!dialog.showModal(withLf(gbToQString(m_state.text(stateName))), prompt, title))
        return;
    const std::string value = qstringToGb(withCrLf(dialog.resultText()));
    // Names with a widget go through changedByUser. The others, such as 分割标志字符串 and 路径列表, are
    // stored directly, and a preview is requested only when `preview` is set.
    if (m_widgets.contains(u(stateName))) {
        changedByUser(stateName, value);
    } else {
        m_state.set(stateName, value);
        if (preview)
            emit autoPreviewWanted();
    }
}

void PanelWindow::editTextTypes(const char* section) {
    SettingsStore& store = settingsStore();
    TextInputDialog& dialog = textInputDialog();
    // The settings file is read and written directly, not through m_state. On OK the list is
    // stored with runs of whitespace collapsed and the ends trimmed.
    if (dialog.showModal(gbToQString(store.readOption(section, "文本类型")),
                         Tr::tr("请给出文本文件的类型，各类型之间以半角逗号,分隔："), Tr::tr("指定文件类型")))
        store.writeValue(section, "文本类型", qstringToGb(dialog.resultText().simplified()));
}

// ---- the settings file ----

void PanelWindow::loadAll() {
    // Loading starts from the defaults, so names the file lacks keep their default values.
    PanelState loaded = defaultPanelState();
    settingsStore().loadAllPanels(loaded);
    applyState(loaded);
}

void PanelWindow::applyState(const PanelState& state) {
    // An opened step edit is dropped without being taken back, since the loaded state replaces
    // everything.
    m_editedStep = -1;
    ++m_loading;
    m_state = state;
    for (const auto& [name, value] : state.values())
        pushToWidget(name);
    m_state = state; // pushing may have echoed radio changes; the loaded values stand
    --m_loading;
    refreshDerived();
    // The step list is rebuilt from the new state after the rules are refreshed.
    refreshStepList();
}

void PanelWindow::refreshDerived() {
    // Every table control gets its rules applied. Controls that select a page also get
    // afterChange, so their page widgets show the right page.
    for (const ControlInfo& info : controlTable()) {
        applyRules(info);
        if (!info.pageControl.empty())
            afterChange(info.name);
    }
}

void PanelWindow::savePanel(int panel) {
    // An opened step's changes are taken back first, so the saved state includes them.
    finishStepEdit();
    settingsStore().savePanel(panel, m_state);
}

void PanelWindow::saveAll() {
    finishStepEdit();
    settingsStore().saveAllPanels(m_state);
}

} // namespace qv
