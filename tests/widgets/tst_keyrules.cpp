/*
 * Tests how a field rule shapes what a QLineEdit accepts. isAcceptedKey judges a single key event
 * against a key class, while applyFieldRule attaches a whole rule to a field. The rule then
 * governs typed keys, pastes from the keyboard and the context menu, upper-casing on key release,
 * and rewriting when the focus leaves. The Fields helper gives every widget test an active window
 * with the ruled field focused and a plain field to move to. Text handed in with setText stays as
 * it is until a key, a paste or leaving the field acts on it.
 */
#include "Find.h"
#include "TestContext.h"
#include "widgets/KeyRules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

// Lets FieldRule serve as a column type in the data tables.
Q_DECLARE_METATYPE(FieldRule)

namespace {

// Builds a digits-only rule. In the rows that use the default length of 0, pastes are not capped,
// as the 1234 and card-number rows show.
FieldRule digits(int length = 0, bool dropSpaces = false)
{
    // Designated initializers must follow the declaration order of FieldRule's members. Members
    // not named keep their defaults.
    return {.keys = FieldRule::Digits, .dropSpaces = dropSpaces, .validatedLength = length};
}

// A window with the field under test and a plain field after it, active, the first focused.
struct Fields {
    // The window is declared first so that it exists before the two edits are created with it as
    // their parent. As their parent, it owns and deletes them.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* after = new QLineEdit(&window);

    // Applies the rule, then shows the window and makes it active before focusing the field,
    // because simulated keys and focus moves need an active window. A window that never becomes
    // active reports a failure here.
    explicit Fields(const FieldRule& rule)
    {
        auto* v = new QVBoxLayout(&window);
        v->addWidget(edit);
        v->addWidget(after);
        applyFieldRule(edit, rule);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            QTest::qFail("window not active", __FILE__, __LINE__);
        edit->setFocus();
    }
};

} // namespace

class TestKeyRules : public QObject {
    Q_OBJECT
private slots:
    void keysThatPass_data();
    void keysThatPass();
    void tabLeavesADigitsField();
    void pastes_data();
    void pastes();
    void contextMenuPasteFollowsTheRule();
    void handedInValuesStayWhole();
    void storedSignStaysEditable();
    void casingKeepsTheCursorOnItsCharacter();
    void leavingRewrites_data();
    void leavingRewrites();
};

// A digits field lets digits, navigation keys, Tab, Enter, Escape, Backspace and Ctrl shortcuts
// through, and refuses letters, space and comma. Ctrl+Alt with a printable letter, as AltGr
// produces, counts as typed text and is refused.
void TestKeyRules::keysThatPass_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << true;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << false;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << false;
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << false;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << true;
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << true;
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << true;
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << true;
    QTest::newRow("up") << int(Qt::Key_Up) << none << "" << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << true;
    QTest::newRow("copy") << int(Qt::Key_C) << ctrl << "\x03" << true;
    QTest::newRow("cut") << int(Qt::Key_X) << ctrl << "\x18" << true;
    QTest::newRow("select all") << int(Qt::Key_A) << ctrl << "\x01" << true;
    QTest::newRow("AltGr letter") << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier)
                                  << "e" << false;
}

void TestKeyRules::keysThatPass()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    // The event is built directly, with no widget involved. Every event must also pass a field
    // that takes all keys.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(isAcceptedKey(event, FieldRule::Digits), passes);
    QVERIFY(isAcceptedKey(event, FieldRule::AllKeys));
}

// Delete at Home removes the 1, which shows that editing keys work. Tab must move the focus out of
// the field rather than be refused, and Shift+Tab must bring it back.
void TestKeyRules::tabLeavesADigitsField()
{
    Fields f(digits());
    QTest::keyClicks(f.edit, "12");
    QTest::keyClick(f.edit, Qt::Key_Home);
    QTest::keyClick(f.edit, Qt::Key_Delete);
    QCOMPARE(f.edit->text(), QStringLiteral("2"));
    QTest::keyClick(f.edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.after);
    QTest::keyClick(f.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.edit);
}

// A paste is filtered as a whole: one refused character rejects all of it. Spaces are dropped
// first when the rule says so, and what remains is cut to the room left under the length. For
// example, 12 plus 345678 under a length of 5 keeps three characters, giving 12345. The length
// counts characters, so the emoji, which is two UTF-16 units, fills only one of the three places.
// A sign already stored stays, while a pasted sign is refused.
void TestKeyRules::pastes_data()
{
    QTest::addColumn<FieldRule>("rule");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::newRow("digits") << digits() << "1"
                            << "234"
                            << "1234";
    QTest::newRow("a letter refuses it whole") << digits() << "1"
                                               << "23a4"
                                               << "1";
    QTest::newRow("grouped card number") << digits(0, true) << ""
                                         << "4111 1111 1111 1111"
                                         << "4111111111111111";
    // The text has 33 characters, six of them spaces. Dropping the spaces leaves exactly the 27
    // the rule allows.
    QTest::newRow("grouped IBAN") << FieldRule{.onKeyRelease = FieldRule::TrimUpper,
                                               .dropSpaces = true,
                                               .validatedLength = 27}
                                  << ""
                                  << "IT60 X054 2811 1010 0000 0123 456"
                                  << "IT60X0542811101000000123456";
    QTest::newRow("cut to the length left") << digits(5) << "12"
                                            << "345678"
                                            << "12345";
    QTest::newRow("full field takes nothing") << digits(3) << "123"
                                              << "4"
                                              << "123";
    QTest::newRow("characters, not units") << FieldRule{.validatedLength = 3} << "a"
                                           << QString::fromUtf8("😀bc") << QString::fromUtf8("a😀b");
    QTest::newRow("a stored sign stays, a pasted one is refused") << digits() << "-3"
                                                                  << "-4"
                                                                  << "-3";
    QTest::newRow("digits after a stored sign") << digits() << "-3"
                                                << "45"
                                                << "-345";
    QTest::newRow("plain field as it is") << FieldRule{} << ""
                                          << "Via Roma 1"
                                          << "Via Roma 1";
}

void TestKeyRules::pastes()
{
    QFETCH(FieldRule, rule);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    Fields f(rule);
    f.edit->setText(before);
    // Moves the cursor to the end without selecting, so the paste appends.
    f.edit->end(false);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.edit->text(), after);
}

// The paste entry of the field's context menu obeys the rule too, so 4111 1111 loses its space.
// Emitting the signal opens the menu without a right click, and QTRY_VERIFY waits until the menu
// is the active popup.
void TestKeyRules::contextMenuPasteFollowsTheRule()
{
    Fields f(digits(0, true));
    QApplication::clipboard()->setText(QStringLiteral("4111 1111"));
    QMenu* menu = nullptr;
    emit f.edit->customContextMenuRequested(QPoint(2, 2));
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    auto* paste = child<QAction>(menu, QStringLiteral("edit-paste"));
    paste->trigger();
    // Closes the popup so it does not stay open after the test.
    menu->close();
    QCOMPARE(f.edit->text(), QStringLiteral("41111111"));
}

// The 33 characters stay exactly as set, more than the rule's 27, because setText neither drops
// spaces nor cuts the text.
void TestKeyRules::handedInValuesStayWhole()
{
    // A card hands a check window its value as stored: the check must see it to warn.
    Fields f(FieldRule{.onKeyRelease = FieldRule::TrimUpper,
                       .keys = FieldRule::AllKeys,
                       .dropSpaces = true,
                       .validatedLength = 27});
    const QString grouped = QStringLiteral("IT60 X054 2811 1010 0000 0123 456");
    f.edit->setText(grouped);
    QCOMPARE(f.edit->text(), grouped);
}

// Typing 4- after -3 gives -34, with the minus refused. Two backspaces leave the bare sign, which
// still takes a 7. Once the field is cleared, a typed minus is refused, so -1 gives 1.
void TestKeyRules::storedSignStaysEditable()
{
    // A negative stock, stored: digits go in and out around its sign, the sign cannot be typed.
    Fields f(digits());
    f.edit->setText(QStringLiteral("-3"));
    f.edit->end(false);
    QTest::keyClicks(f.edit, "4-");
    QCOMPARE(f.edit->text(), QStringLiteral("-34"));
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    QCOMPARE(f.edit->text(), QStringLiteral("-"));
    QTest::keyClicks(f.edit, "7");
    QCOMPARE(f.edit->text(), QStringLiteral("-7"));
    f.edit->clear();
    QTest::keyClicks(f.edit, "-1");
    QCOMPARE(f.edit->text(), QStringLiteral("1"));
}

// The Left arrow moves the cursor from 3 to 2, in front of a. On key release the two leading
// spaces are removed and the text becomes AB. The cursor shifts left by the two removed characters
// to 0, still in front of the same letter.
void TestKeyRules::casingKeepsTheCursorOnItsCharacter()
{
    Fields f(FieldRule{.onKeyRelease = FieldRule::TrimUpper});
    f.edit->setText(QStringLiteral("  ab"));
    f.edit->setCursorPosition(3); // between a and b
    QTest::keyClick(f.edit, Qt::Key_Left);
    QCOMPARE(f.edit->text(), QStringLiteral("AB"));
    QCOMPARE(f.edit->cursorPosition(), 0); // the Left arrow moved it back onto "A"
}

// On leaving, DigitsOrZero keeps a text made only of digits, leading zero included. It turns a
// text with any other character into 0, and leaves an empty text empty. A TrimUpper on leaving
// trims and upper-cases the text. With TrimUpper only on key release, a handed-in text survives
// leaving unchanged.
void TestKeyRules::leavingRewrites_data()
{
    QTest::addColumn<FieldRule>("rule");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const FieldRule digitsOrZero{.keys = FieldRule::Digits,
                                 .onLeaveNumber = FieldRule::DigitsOrZero};
    QTest::newRow("digits stay") << digitsOrZero << "0815"
                                 << "0815";
    QTest::newRow("a letter makes it zero") << digitsOrZero << "12a"
                                            << "0";
    QTest::newRow("a comma makes it zero") << digitsOrZero << "1,5"
                                           << "0";
    QTest::newRow("empty stays empty") << digitsOrZero << ""
                                       << "";
    const FieldRule code{.onKeyRelease = FieldRule::TrimUpper, .onLeave = FieldRule::TrimUpper};
    QTest::newRow("code upper-cased and trimmed") << code << " ab1 "
                                                  << "AB1";
    QTest::newRow("upper case while typing only")
        << FieldRule{.onKeyRelease = FieldRule::TrimUpper} << " ab1 "
        << " ab1 ";
}

void TestKeyRules::leavingRewrites()
{
    QFETCH(FieldRule, rule);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Fields f(rule);
    // Handed in by the program: no key, so only leaving the field rewrites it.
    f.edit->setText(before);
    // Moving the focus to the second field is what makes the ruled field leave.
    f.after->setFocus();
    QCOMPARE(f.edit->text(), after);
}

QTEST_MAIN(TestKeyRules)
#include "tst_keyrules.moc"
