// The stock update window over the warehouse card's stock.

#include "ArticoloCard.h"
#include "CardTest.h"
#include "warehouse/Giacenza.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using Kind = RecordedMessage::Kind;

// Warning shown for both buttons when the window's stock is no number; its two lines are joined by
// "\n\r\n\r", so the comparison matches the shown text exactly.
const QString kUnreadable = QStringLiteral("Attenzione: valori non validi.\n\r\n\rInserire "
                                           "correttamente la giacenza attuale prima di premere "
                                           "il pulsante Calcola totale.");

} // namespace

class TestGiacenza : public CardTest {
    Q_OBJECT
public:
    TestGiacenza() : CardTest("txtGiacenza") {}

private slots:
    // Qt Test calls init before and cleanup after every test function, so each test gets a new
    // article card and none sees another's edits.
    void init() { start(makeArticoloCard); }
    void cleanup() { stop(); }

    void window();
    void opening_data();
    void opening();
    void applies_data();
    void applies();
    void cancelKeepsTheStock();
    void unreadableStock_data();
    void unreadableStock();
    void failedTotalWritesNothing_data();
    void failedTotalWritesNothing();
    void keys_data();
    void keys();
    void pastes_data();
    void pastes();
    void enterOrder();

private:
    // Opens the window from the card and acts on it; the card's stock afterwards.
    QString withWindow(bool add, const std::function<void(TfrmGiacenza*)>& act)
    {
        // Stays false when no modal window appears; the helper then returns "<not opened>", which
        // no expected stock can match, so a window that fails to open fails the test instead of
        // reading the untouched card.
        bool acted = false;
        withModal([&] { openStockUpdate(*m_card, add); },
                  [&](QWidget* w) {
                      acted = true;
                      auto* window = qobject_cast<TfrmGiacenza*>(w);
                      QVERIFY(window);
                      act(window);
                      // Tests that only inspect the window leave it open; rejecting it ends the
                      // modal run so that withModal, and with it the test, can go on.
                      if (window->isVisible())
                          window->reject();
                  });
        // Read after the window has closed, so it holds what the window wrote back, or what
        // opening left after a cancel.
        return acted ? m_card->fieldText("txtGiacenza") : QStringLiteral("<not opened>");
    }
    static QLineEdit* edit(QWidget* w, const char* name)
    {
        return child<QLineEdit>(w, QLatin1String(name));
    }
    static void press(QWidget* w, const char* name)
    {
        QTest::mouseClick(child<QPushButton>(w, QLatin1String(name)), Qt::LeftButton);
    }
    // Types keys into a field that has the focus in an active window.
    static bool focusIn(QWidget* w, const char* name)
    {
        QApplication::setActiveWindow(w);
        // QTest key events go to focusWidget(), and a line edit only holds keyboard focus in the
        // active window, so activation must come first.
        if (!QTest::qWaitForWindowActive(w))
            return false;
        edit(w, name)->setFocus();
        // False when the field could not take focus; callers wrap this in QVERIFY so keys are
        // never sent into no widget.
        return edit(w, name)->hasFocus();
    }
};

void TestGiacenza::window()
{
    m_card->setFieldText("txtGiacenza", QStringLiteral("4"));
    withWindow(true, [this](TfrmGiacenza* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral(" Aggiornamento giacenza"));
        // Fixed size, because the minimum equals the maximum; no close or minimize/maximize
        // buttons; parented to the card; and a read-only total that only Calcola totale fills.
        QVERIFY(w->isModal());
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(w->parentWidget(), m_card.get());
        QCOMPARE(child<QLabel>(w, "lblGiacenza")->text(), QStringLiteral("Giacenza attuale:"));
        QCOMPARE(child<QPushButton>(w, "btnTotale")->text(), QStringLiteral("Calcola totale"));
        QCOMPARE(child<QPushButton>(w, "btnAggiorna")->text(), QStringLiteral("Applica e chiudi"));
        QCOMPARE(child<QPushButton>(w, "btnChiudi")->text(), QStringLiteral("Annulla"));
        QVERIFY(!child<QLabel>(w, "imgTitolo")->pixmap().isNull());
        QVERIFY(edit(w, "txtTotale")->isReadOnly());
    });
}

void TestGiacenza::opening_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("cardStock");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // The flag picks the label; the stock field and the total both open as the card's stock,
    // blanks trimmed (" 7 " shows "7") and an empty stock shown as "0"; in every row the quantity
    // opens at "0".
    QTest::newRow("add") << true << "12"
                         << "Quantità da aggiungere:"
                         << "12";
    QTest::newRow("subtract, blanks trimmed") << false << " 7 "
                                              << "Quantità da sottrarre:"
                                              << "7";
    QTest::newRow("empty stock") << true << ""
                                 << "Quantità da aggiungere:"
                                 << "0";
}

void TestGiacenza::opening()
{
    QFETCH(bool, add);
    QFETCH(QString, cardStock);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    m_card->setFieldText("txtGiacenza", cardStock);
    withWindow(add, [&](TfrmGiacenza* w) {
        QCOMPARE(child<QLabel>(w, "lblAggiunta")->text(), label);
        QCOMPARE(edit(w, "txtGiacenza")->text(), shown);
        QCOMPARE(edit(w, "txtTotale")->text(), shown);
        QCOMPARE(edit(w, "txtAggiunta")->text(), QStringLiteral("0"));
    });
}

void TestGiacenza::applies_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("total");
    // Worked totals: 12 + 30 = 42; 2 - 5 = -3, so the stock may go below zero; an empty quantity
    // counts as 0, so 5 stays 5. The last row, 999999999999998 + 1, reaches fifteen digits and
    // still fits, unlike the sixteen-digit sum in failedTotalWritesNothing_data.
    QTest::newRow("add") << true << "12"
                         << "30"
                         << "42";
    QTest::newRow("below zero") << false << "2"
                                << "5"
                                << "-3";
    QTest::newRow("negative stock stays") << false << "-3"
                                          << "0"
                                          << "-3";
    QTest::newRow("add to negative") << true << "-3"
                                     << "1"
                                     << "-2";
    QTest::newRow("empty quantity") << true << "5"
                                    << ""
                                    << "5";
    QTest::newRow("fifteen digits") << true << "999999999999998"
                                    << "1"
                                    << "999999999999999";
}

void TestGiacenza::applies()
{
    QFETCH(bool, add);
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    QFETCH(QString, total);
    m_card->setFieldText("txtGiacenza", stock);
    QString shown;
    const QString written = withWindow(add, [&](TfrmGiacenza* w) {
        // The total is read after Calcola totale and before Applica e chiudi, so the test checks
        // both what the window showed and what it wrote to the card.
        edit(w, "txtAggiunta")->setText(quantity);
        press(w, "btnTotale");
        shown = edit(w, "txtTotale")->text();
        press(w, "btnAggiorna");
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(shown, total);
    QCOMPARE(written, total);
    // A successful update writes silently: no message of any kind is recorded.
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestGiacenza::cancelKeepsTheStock()
{
    // Annulla leaves the card as the opening left it: an empty stock became 0 all the same.
    for (const QString& before : {QStringLiteral("8"), QString()}) {
        m_card->setFieldText("txtGiacenza", before);
        // Calcola totale fills the total, yet Annulla must not write it: for "8" the card still
        // reads "8", not 13.
        const QString after = withWindow(true, [](TfrmGiacenza* w) {
            edit(w, "txtAggiunta")->setText(QStringLiteral("5"));
            press(w, "btnTotale");
            press(w, "btnChiudi");
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(after, before.isEmpty() ? QStringLiteral("0") : before);
    }
}

void TestGiacenza::unreadableStock_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Calcola totale") << "btnTotale";
    QTest::newRow("Applica e chiudi") << "btnAggiorna";
}

void TestGiacenza::unreadableStock()
{
    QFETCH(QString, button);
    // "dieci" is letters only, so neither button can read it; the total field still shows it after
    // the click, unlike an empty stock that opens as "0".
    m_card->setFieldText("txtGiacenza", QStringLiteral("dieci"));
    bool open = false;
    QString total;
    const QString after = withWindow(false, [&](TfrmGiacenza* w) {
        edit(w, "txtAggiunta")->setText(QStringLiteral("3"));
        // qPrintable yields a temporary pointer that lives until the end of this statement, long
        // enough for press to look the button up.
        press(w, qPrintable(button));
        open = w->isVisible();
        total = edit(w, "txtTotale")->text();
    });
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, kUnreadable}}));
    // Never a silent 0: the card keeps its text and the window stays for a correction.
    QCOMPARE(after, QStringLiteral("dieci"));
    QVERIFY(open);
    QCOMPARE(total, QStringLiteral("dieci"));
}

void TestGiacenza::failedTotalWritesNothing_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::newRow("unreadable quantity") << "5"
                                         << "tre";
    // 999999999999999 + 1 = 1000000000000000, sixteen digits, one more than the fifteen-digit
    // total applies_data accepts; the last row uses twenty-digit numbers on both sides.
    QTest::newRow("longer than the stock field") << "999999999999999"
                                                 << "1";
    QTest::newRow("out of range") << "99999999999999999999"
                                  << "99999999999999999999";
}

void TestGiacenza::failedTotalWritesNothing()
{
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    // The card holds 5 while the rows replace only the window's own stock field, so the card still
    // reading "5" shows that apply() wrote nothing back.
    m_card->setFieldText("txtGiacenza", QStringLiteral("5"));
    QStringList fields;
    const QString after = withWindow(true, [&](TfrmGiacenza* w) {
        edit(w, "txtGiacenza")->setText(stock);
        edit(w, "txtAggiunta")->setText(quantity);
        // Not by a click, whose focus change would round the quantity first.
        w->apply();
        for (const char* name : {"txtGiacenza", "txtAggiunta", "txtTotale"})
            fields << edit(w, name)->text();
    });
    // A failed total starts the window over: stock, quantity and total all read "0", and no
    // warning is shown, unlike the unreadable card stock in unreadableStock.
    QCOMPARE(fields, QStringList(3, QStringLiteral("0")));
    QCOMPARE(after, QStringLiteral("5"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestGiacenza::keys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    for (const char* field : {"txtGiacenza", "txtAggiunta"}) {
        const QByteArray f(field);
        // Each row runs once for the stock field and once for the quantity field, with the field
        // name in front of the row title.
        QTest::newRow(f + " digits") << field << ""
                                     << "12"
                                     << "12";
        // Only digits pass the key filter: of "a-,.b2" just the 2 is appended to "1".
        QTest::newRow(f + " letters and signs dropped") << field << "1"
                                                        << "a-,.b2"
                                                        << "12";
        // A field holding 16 characters starts over on a digit, leaving just "7"; at 15 the digit
        // is appended, giving 16.
        QTest::newRow(f + " 16 characters, then a digit") << field << "1234567890123456"
                                                          << "7"
                                                          << "7";
        QTest::newRow(f + " 15 characters, then a digit") << field << "123456789012345"
                                                          << "6"
                                                          << "1234567890123456";
        // Text of blanks alone counts as empty, so 16 blanks do not start the field over and the
        // digit is appended after them, giving 17 characters.
        QTest::newRow(f + " 16 blanks are empty")
            << field << QString(16, u' ') << "4" << QString(16, u' ') + "4";
        // A letter on a full field is dropped without emptying it.
        QTest::newRow(f + " a letter does not empty") << field << "1234567890123456"
                                                      << "x"
                                                      << "1234567890123456";
    }
}

void TestGiacenza::keys()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    withWindow(true, [&](TfrmGiacenza* w) {
        QVERIFY(focusIn(w, qPrintable(field)));
        QLineEdit* e = edit(w, qPrintable(field));
        e->setText(before);
        // Moves the cursor to the end without selecting, so typed characters append instead of
        // replacing a selection.
        e->end(false);
        for (const QChar c : typed)
            QTest::keyClick(w->focusWidget(), c.toLatin1());
        QCOMPARE(e->text(), after);
        // Backspace passes.
        QTest::keyClick(w->focusWidget(), Qt::Key_Backspace);
        // One character fewer than after in every row, the 17-character blank row included, so
        // Backspace passes the filter whatever the length.
        QCOMPARE(e->text().size(), after.size() - 1);
    });
}

void TestGiacenza::pastes_data()
{
    QTest::addColumn<QString>("before"); // handed in by the program
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    // Pasted text must be digits only or it is refused whole, leaving the field empty, and leaving
    // that empty quantity writes "0". Rows without a paste hand in text the keys could not type
    // and show the leave rule rounding halves upward: 2,5 to 3, -2,5 to -2, and 2,49 down to 2.
    QTest::newRow("digits pasted") << ""
                                   << "12"
                                   << "12"
                                   << "12";
    QTest::newRow("a comma refused whole") << ""
                                           << "2,5"
                                           << ""
                                           << "0";
    QTest::newRow("a sign refused whole") << ""
                                          << "-2"
                                          << ""
                                          << "0";
    QTest::newRow("letters refused whole") << ""
                                           << "2a"
                                           << ""
                                           << "0";
    QTest::newRow("a half handed in rounds up") << "2,5"
                                                << ""
                                                << "2,5"
                                                << "3";
    QTest::newRow("a negative half keeps its value") << "-2,5"
                                                     << ""
                                                     << "-2,5"
                                                     << "-2";
    QTest::newRow("rounded down") << "2,49"
                                  << ""
                                  << "2,49"
                                  << "2";
}

void TestGiacenza::pastes()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    withWindow(true, [&](TfrmGiacenza* w) {
        QVERIFY(focusIn(w, "txtAggiunta"));
        QLineEdit* e = edit(w, "txtAggiunta");
        e->setText(before);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(w->focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(e->text(), shown);
        // Moving focus to the stock is what makes the quantity field apply its leave rule; the
        // next comparison sees the result.
        edit(w, "txtGiacenza")->setFocus();
        QCOMPARE(e->text(), left);
    });
}

void TestGiacenza::enterOrder()
{
    withWindow(true, [](TfrmGiacenza* w) {
        QVERIFY(focusIn(w, "txtGiacenza"));
        // Return moves focus forward: stock, then quantity, then the Calcola totale button.
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtAggiunta"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("btnTotale"));
    });
}

// QTEST_MAIN creates the application object and runs each private slot as a test, with every _data
// slot feeding its matching test row by row.
QTEST_MAIN(TestGiacenza)
#include "tst_giacenza.moc"
