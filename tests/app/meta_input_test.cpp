// The meta-variable input assistant driven through key presses and input-method events on a
// real edit box, with the program's catalogue of names.

#include "app_fixture.h"

#include "app/panels/meta_input_assistant.h"
#include "core/codec.h"
#include "engine/meta_variables.h"
#include "engine/pipeline.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv::test {
namespace {

// Converts each engine catalogue name with gbToQString and keeps the catalogue's order, so tests
// can compare the pop-up's rows with this list row for row.
QStringList catalogue() {
    QStringList names;
    for (const std::string& name : metaVariableCatalog())
        names << gbToQString(name);
    return names;
}

// One assistant and one pop-up list serve two boxes, a single-line one and a multi-line one, and
// the assistant follows whichever box has focus.
class MetaInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.resize(500, 400);
        auto* layout = new QVBoxLayout(&m_host);
        m_edit = new QLineEdit;
        m_lines = new QPlainTextEdit;
        layout->addWidget(m_edit);
        layout->addWidget(m_lines);
        m_popup = new QListWidget(&m_host);
        // The same host is passed twice, once as the widget the list belongs to and once as the
        // QObject parent that owns the assistant.
        m_assistant = new MetaInputAssistant(m_popup, &m_host, catalogue(), &m_host);
        // Every box the assistant should watch must be registered through serve; a box that is not
        // registered never gets the list.
        m_assistant->serve(m_edit);
        m_assistant->serve(m_lines);
        m_host.show();
        m_host.activateWindow();
        // Qt delivers focus changes only to an active window, so without this wait the setFocus
        // below might not make the box attach itself.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
        m_edit->setFocus(); // the box attaches itself
        ASSERT_EQ(m_assistant->editBox(), m_edit);
    }
    // Reads the list's rows top to bottom, which is the order the assistant filled them in.
    QStringList shown() const {
        QStringList out;
        for (int i = 0; i < m_popup->count(); ++i)
            out << m_popup->item(i)->text();
        return out;
    }
    // Sends keys only to the single-line box; the multi-line test sends its keys directly.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(m_edit, k, modifiers); }

    QWidget m_host;
    QLineEdit* m_edit = nullptr;
    QPlainTextEdit* m_lines = nullptr;
    QListWidget* m_popup = nullptr;
    MetaInputAssistant* m_assistant = nullptr;
};

// With no current row (-1), Enter takes row 0, the first catalogue name, closes the bracket and
// puts the cursor after the closing bracket.
TEST_F(MetaInputTest, BracketAtTheEndOffersEveryNameAndEnterInsertsTheFirst) {
    typeText(m_edit, QStringLiteral("abc["));
    ASSERT_TRUE(m_popup->isVisible());
    EXPECT_EQ(shown(), catalogue());
    EXPECT_EQ(m_popup->currentRow(), -1);
    key(Qt::Key_Return);
    EXPECT_EQ(m_edit->text(), QStringLiteral("abc[完整路径]"));
    EXPECT_FALSE(m_popup->isVisible());
    EXPECT_EQ(m_edit->cursorPosition(), m_edit->text().size());
}

// Each case types into an empty box and checks only the names it lists, not the full list. For
// example, "fm" matches the initials f, m of 父目录 but not the f, f of 父父目录, and "父f" first matches
// the character 父 and then the next initial f.
TEST_F(MetaInputTest, NarrowsByCharactersAndPinyinInitials) {
    struct Case {
        QString typed;
        QStringList kept;
        QStringList dropped;
    };
    const Case cases[] = {
        {QStringLiteral("[f"), {QStringLiteral("父目录"), QStringLiteral("父父目录")}, {QStringLiteral("主名")}},
        {QStringLiteral("[fm"), {QStringLiteral("父目录")}, {QStringLiteral("父父目录")}},
        {QStringLiteral("[FM"), {QStringLiteral("父目录")}, {QStringLiteral("父父目录")}},
        {QStringLiteral("[父f"), {QStringLiteral("父父目录")}, {QStringLiteral("父目录")}},
        {QStringLiteral("[zm"), {QStringLiteral("主名")}, {QStringLiteral("父目录")}},
    };
    for (const Case& c : cases) {
        // Clearing the box first makes each case start from its own text, not from what the
        // previous case left.
        m_edit->clear();
        typeText(m_edit, c.typed);
        ASSERT_TRUE(m_popup->isVisible()) << c.typed.toStdString();
        for (const QString& name : c.kept)
            EXPECT_TRUE(shown().contains(name)) << c.typed.toStdString() << " keeps " << name.toStdString();
        for (const QString& name : c.dropped)
            EXPECT_FALSE(shown().contains(name)) << c.typed.toStdString() << " drops " << name.toStdString();
    }

    // Chinese typed after the bracket: the eight 系统 names, and Space takes the current one.
    m_edit->clear();
    typeText(m_edit, QStringLiteral("[系统"));
    EXPECT_EQ(shown().size(), 8);
    for (const QString& name : shown())
        EXPECT_TRUE(name.startsWith(QStringLiteral("系统"))) << name.toStdString();
    // The first Down moves from no current row to row 0 and the second to row 1, so Space inserts
    // the row that is read below.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    const QString second = m_popup->item(1)->text();
    key(Qt::Key_Space);
    EXPECT_EQ(m_edit->text(), QLatin1Char('[') + second + QLatin1Char(']'));

    // Nothing matches: hidden, and the typed text stays.
    m_edit->clear();
    // The list hides and nothing is inserted or removed.
    typeText(m_edit, QStringLiteral("[qqq"));
    EXPECT_FALSE(m_popup->isVisible());
    EXPECT_EQ(m_edit->text(), QStringLiteral("[qqq"));
}

TEST_F(MetaInputTest, InsertingInTheMiddleKeepsTheRest) {
    typeText(m_edit, QStringLiteral("abc"));
    m_edit->setCursorPosition(1);
    // The box reads "a[zm|bc", with the cursor marked by |. Choosing a name replaces only "[zm"
    // with "[主名]" and leaves "bc" after it, so the cursor lands at 1 + 1 + 2 + 1 = 5.
    typeText(m_edit, QStringLiteral("[zm"));
    ASSERT_TRUE(m_popup->isVisible());
    const int row = int(shown().indexOf(QStringLiteral("主名")));
    ASSERT_GE(row, 0);
    // A click on the item chooses it as Enter does.
    QTest::mouseClick(m_popup->viewport(), Qt::LeftButton, {}, m_popup->visualItemRect(m_popup->item(row)).center());
    EXPECT_EQ(m_edit->text(), QStringLiteral("a[主名]bc"));
    EXPECT_EQ(m_edit->cursorPosition(), 5);
    EXPECT_FALSE(m_popup->isVisible());
}

TEST_F(MetaInputTest, KeysMoveWrapAndHide) {
    typeText(m_edit, QStringLiteral("["));
    const int last = m_popup->count() - 1;
    // Up with no current row does nothing. Up from row 0 wraps to the last row. Ctrl with Down or
    // Up jumps to the last or the first row.
    key(Qt::Key_Up); // no current item: Up leaves it so
    EXPECT_EQ(m_popup->currentRow(), -1);
    key(Qt::Key_Down);
    EXPECT_EQ(m_popup->currentRow(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(m_popup->currentRow(), last);
    key(Qt::Key_Down);
    EXPECT_EQ(m_popup->currentRow(), 0);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(m_popup->currentRow(), last);
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(m_popup->currentRow(), 0);
    EXPECT_EQ(m_edit->text(), QStringLiteral("[")) << "arrow keys are the list's while it is open";

    // Typing more while the list is open keeps it open. Escape then hides it without changing the
    // text.
    typeText(m_edit, QStringLiteral("x"));
    ASSERT_TRUE(m_popup->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(m_popup->isVisible());
    EXPECT_EQ(m_edit->text(), QStringLiteral("[x"));

    // Right back into the bracket reopens; Left out of it hides.
    typeText(m_edit, QStringLiteral("y"));
    m_edit->setText(QStringLiteral("ab[x"));
    // Position 3 is between "[" and "x". Right moves the cursor inside the bracket text, which
    // opens the list again. The second Left puts the cursor before "[" and hides it.
    m_edit->setCursorPosition(3);
    key(Qt::Key_Right);
    EXPECT_TRUE(m_popup->isVisible());
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_FALSE(m_popup->isVisible());
}

TEST_F(MetaInputTest, PreeditNeitherOpensNorClosesTheList) {
    typeText(m_edit, QStringLiteral("["));
    ASSERT_TRUE(m_popup->isVisible());
    const int all = m_popup->count();
    // A preedit string is text the input method has not committed yet. It must not narrow the
    // list, and Return during it belongs to the input method, so nothing is inserted.
    QInputMethodEvent preedit(QStringLiteral("fu"), {});
    QCoreApplication::sendEvent(m_edit, &preedit);
    EXPECT_TRUE(m_popup->isVisible());
    EXPECT_EQ(m_popup->count(), all);
    QTest::keyClick(m_edit, Qt::Key_Return); // the input method's key while it composes
    EXPECT_EQ(m_edit->text(), QStringLiteral("["));
    QInputMethodEvent commit;
    // Only committed text filters the list. After "父" commits, 父目录 stays and 主名 goes.
    commit.setCommitString(QStringLiteral("父"));
    QCoreApplication::sendEvent(m_edit, &commit);
    EXPECT_TRUE(shown().contains(QStringLiteral("父目录")));
    EXPECT_FALSE(shown().contains(QStringLiteral("主名")));

    m_edit->clear();
    typeText(m_edit, QStringLiteral("ab"));
    // A "[" that is still only in the preedit does not open the list.
    QInputMethodEvent bracketPreedit(QStringLiteral("["), {});
    QCoreApplication::sendEvent(m_edit, &bracketPreedit);
    EXPECT_FALSE(m_popup->isVisible());
}

TEST_F(MetaInputTest, MultiLineBoxesAreServedToo) {
    // Moving the focus moves the assistant to the multi-line box. Return there inserts a line
    // break unless the list is open, and then it inserts the chosen name.
    m_lines->setFocus();
    ASSERT_EQ(m_assistant->editBox(), m_lines);
    QTest::keyClicks(m_lines, QStringLiteral("one"));
    QTest::keyClick(m_lines, Qt::Key_Return); // no list open: the line break goes in
    QTest::keyClicks(m_lines, QStringLiteral("two[zm"));
    ASSERT_TRUE(m_popup->isVisible());
    QTest::keyClick(m_lines, Qt::Key_Return);
    EXPECT_EQ(m_lines->toPlainText(), QStringLiteral("one\ntwo[主名]"));
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

class MetaInputWindowTest : public AppTest {};

// Typed "ab[c", Left, then 标签: the list must go with its box, and a click on it (were it still
// there) must never edit the hidden 替换为 box.
TEST_F(MetaInputWindowTest, ThePopUpHidesWithItsPanel) {
    // Runs against the full main window built by the AppTest fixture and finds the box and the
    // list by their object names.
    MainWindow& w = start();
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("编辑框替换标"));
    auto* popup = w.findChild<QListWidget*>(QStringLiteral("列表框元变量"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(popup, nullptr);
    box->setFocus();
    typeText(box, QStringLiteral("ab[c"));
    QTest::keyClick(box, Qt::Key_Left);
    ASSERT_TRUE(popup->isVisible());
    ASSERT_GT(popup->count(), 0);
    QTest::mouseClick(w.panelButton(panelTags), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(popup->isVisible());
    // The hidden list cannot be clicked with the mouse, so the signal is emitted directly. The box
    // text must stay "ab[c".
    popup->setCurrentRow(0);
    emit popup->itemClicked(popup->item(0));
    EXPECT_EQ(box->text(), QStringLiteral("ab[c"));
}

} // namespace
} // namespace qv::test
