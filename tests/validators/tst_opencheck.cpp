/*
 * Tests how the check windows over a card are chosen and opened. fiscalCheckFor routes a field's
 * text to the partita IVA or codice fiscale check. openFiscalCheck and the four per-check openers
 * show the chosen modal window as a child of the card, carrying the trimmed value. withModal runs
 * an opener and hands the modal window to a callback that must close it, and observeModal also
 * records in a Seen what the window showed. The tests then check the window class, its field text,
 * the messages in the TestContext, that no dialog is left under the card, and how Escape and
 * pasting behave.
 */
#include "CheckWindowTest.h"
#include "validators/OpenCheck.h"

#include <QClipboard>

// This declaration lets FiscalCheck be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(FiscalCheck)

namespace {
// What the modal window showed when it came up.
struct Seen {
    // Taken from the meta-object, so it is the window's class name, for example TfrmCodFisc.
    QString className;
    // fieldText and fieldName stay empty when the window has no QLineEdit; otherwise they come
    // from the line edit that findChild returns.
    QString fieldText;
    QString fieldName;
    // True when the dialog's parent widget is the card that was handed to the opener.
    bool ownedByCard = false;
};

// Runs open, notes the modal check window it shows, then lets act finish it.
bool observeModal(Seen& seen, QWidget* card, const std::function<void()>& open,
                  const std::function<void(QDialog*)>& act)
{
    // seen is captured by reference, so it is filled before observeModal returns, while act is
    // copied into the lambda. A failing QVERIFY here returns only from the lambda, so act is
    // skipped and does not close the window.
    return withModal(open, [&seen, card, act](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        QVERIFY(d);
        seen.className = d->metaObject()->className();
        seen.ownedByCard = d->parentWidget() == card;
        if (auto* edit = d->findChild<QLineEdit*>()) {
            seen.fieldText = edit->text();
            seen.fieldName = edit->objectName();
        }
        act(d);
    });
}

// Both buttons are looked up by object name in whichever check window is showing. pressChiudi
// closes the window without a check; pressControlla runs the check.
void pressChiudi(QDialog* d)
{
    child<QPushButton>(d, "btnChiudi")->click();
}
void pressControlla(QDialog* d)
{
    child<QPushButton>(d, "btnControlla")->click();
}
} // namespace

class TestOpenCheck : public QObject {
    Q_OBJECT
private slots:
    void routing_data();
    void routing();
    void codFiscButtonOpensTheRightWindow_data();
    void codFiscButtonOpensTheRightWindow();
    void eachOpenerShowsItsWindowWithTheTrimmedValue_data();
    void eachOpenerShowsItsWindowWithTheTrimmedValue();
    void groupedIbanFromCardGivesLengthWarning();
    void escapeClosesEveryCheckWindow_data();
    void escapeClosesEveryCheckWindow();
    void groupedPasteIntoTheCheckLosesItsSpaces_data();
    void groupedPasteIntoTheCheckLosesItsSpaces();
};

// Text that is made only of the digits 0 to 9 after trimming goes to the partita IVA check,
// whatever the count; one digit and ten digits both route there, and the window's length rule
// handles them. A letter, an inner blank, digits from another script, or empty or blank text all
// route to the codice fiscale check.
void TestOpenCheck::routing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<FiscalCheck>("check");
    QTest::newRow("eleven digits") << "12345670587" << FiscalCheck::PartitaIva;
    QTest::newRow("eleven digits, blanks around") << "  12345670587 " << FiscalCheck::PartitaIva;
    QTest::newRow("ten digits") << "1234567058" << FiscalCheck::PartitaIva;
    QTest::newRow("one digit") << "7" << FiscalCheck::PartitaIva;
    QTest::newRow("ten digits and a letter") << "1234567058A" << FiscalCheck::CodiceFiscale;
    QTest::newRow("fiscal code") << "RSSMRA80A01H501U" << FiscalCheck::CodiceFiscale;
    QTest::newRow("blank inside") << "12345 70587" << FiscalCheck::CodiceFiscale;
    QTest::newRow("other script digits") << QString("١٢٣") << FiscalCheck::CodiceFiscale;
    QTest::newRow("empty") << "" << FiscalCheck::CodiceFiscale;
    QTest::newRow("blanks") << "   " << FiscalCheck::CodiceFiscale;
}

void TestOpenCheck::routing()
{
    QFETCH(QString, field);
    QFETCH(FiscalCheck, check);
    QCOMPARE(fiscalCheckFor(field), check);
}

// openFiscalCheck trims the text but keeps its case, so ' rssmra80a01h501u' arrives in lower case.
// Empty text opens the codice fiscale window.
void TestOpenCheck::codFiscButtonOpensTheRightWindow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("passed");
    QTest::newRow("digits") << " 12345670587 "
                            << "TfrmPartitaIva"
                            << "txtPartitaIva"
                            << "12345670587";
    QTest::newRow("letters") << " rssmra80a01h501u"
                             << "TfrmCodFisc"
                             << "txtCodFisc"
                             << "rssmra80a01h501u";
    QTest::newRow("ten digits and a letter") << "1234567058A"
                                             << "TfrmCodFisc"
                                             << "txtCodFisc"
                                             << "1234567058A";
    QTest::newRow("empty") << ""
                           << "TfrmCodFisc"
                           << "txtCodFisc"
                           << "";
}

// Closing with btnChiudi records no message, and the closed window must not survive as a child of
// the card.
void TestOpenCheck::codFiscButtonOpensTheRightWindow()
{
    QFETCH(QString, field);
    QFETCH(QString, window);
    QFETCH(QString, fieldName);
    QFETCH(QString, passed);
    TestContext tc;
    QWidget card;
    Seen seen;
    QVERIFY(observeModal(
        seen, &card, [&] { openFiscalCheck(tc.context, &card, field); }, pressChiudi));
    QCOMPARE(seen.className, window);
    QCOMPARE(seen.fieldName, fieldName);
    QCOMPARE(seen.fieldText, passed);
    QVERIFY(seen.ownedByCard);
    QVERIFY(card.findChildren<QDialog*>().isEmpty()); // destroyed after closing
    QVERIFY(tc.messages.shown.isEmpty());
}

// Only the outer blanks and tabs are trimmed. The card number keeps its inner blanks in the field
// and appears grouped in the message. Every value here is valid, so btnControlla closes the window
// and the last message holds the verdict.
void TestOpenCheck::eachOpenerShowsItsWindowWithTheTrimmedValue_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    QTest::newRow("codice fiscale") << 0 << " RSSMRA80A01H501U "
                                    << "TfrmCodFisc"
                                    << "Il codice fiscale digitato è VALIDO.";
    QTest::newRow("partita IVA") << 1 << "12345670587  "
                                 << "TfrmPartitaIva"
                                 << "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                    "E' stato rilasciato dall'Ufficio IVA del Comune di Roma 1.";
    QTest::newRow("carta") << 2 << " 4111 1111 1111 1111 "
                           << "TfrmCarta"
                           << "Il numero di carta di credito 4111 1111 1111 1111 risulta "
                              "valido.\r\n\r\nLa carta di credito è del tipo Visa.";
    QTest::newRow("IBAN") << 3 << "\tIT60X0542811101000000123456 "
                          << "TfrmIban"
                          << "L'IBAN digitato è VALIDO.";
}

void TestOpenCheck::eachOpenerShowsItsWindowWithTheTrimmedValue()
{
    QFETCH(int, opener);
    QFETCH(QString, value);
    QFETCH(QString, window);
    QFETCH(QString, message);
    using Open = void (*)(Context&, QWidget*, const QString&);
    // The order of this table must match the opener column of the data: 0 codice fiscale, 1
    // partita IVA, 2 carta, 3 IBAN. The tests below use the same order.
    const Open open[] = {openCodFiscCheck, openPartitaIvaCheck, openCartaCheck, openIbanCheck};
    TestContext tc;
    QWidget card;
    Seen seen;
    // A completed check closes the window itself.
    QVERIFY(observeModal(
        seen, &card, [&] { open[opener](tc.context, &card, value); }, pressControlla));
    QCOMPARE(seen.className, window);
    QCOMPARE(seen.fieldText, value.trimmed());
    QVERIFY(seen.ownedByCard);
    QCOMPARE(tc.messages.lastText(), message);
    QVERIFY(card.findChildren<QDialog*>().isEmpty());
}

// A grouped IBAN handed in by an opener arrives whole at 33 characters, unlike pasted text.
// btnControlla therefore only gives the length warning and leaves the window open, and btnChiudi
// then has to close it.
void TestOpenCheck::groupedIbanFromCardGivesLengthWarning()
{
    TestContext tc;
    QWidget card;
    Seen seen;
    bool stillOpen = false;
    QVERIFY(observeModal(
        seen, &card, [&] { openIbanCheck(tc.context, &card, "IT60 X054 2811 1010 0000 0123 456"); },
        [&stillOpen](QDialog* d) {
            pressControlla(d);
            // This is read before pressChiudi, which closes the window.
            stillOpen = d->isVisible();
            pressChiudi(d);
        }));
    QCOMPARE(seen.fieldText, "IT60 X054 2811 1010 0000 0123 456"); // not cut to 27
    QVERIFY(stillOpen);
    QCOMPARE(tc.messages.shown.size(), 1);
    QCOMPARE(tc.messages.lastText(),
             "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
}

void TestOpenCheck::escapeClosesEveryCheckWindow_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("value");
    QTest::newRow("codice fiscale") << 0 << "RSSMRA80A01H501U";
    QTest::newRow("partita IVA, digits only") << 1 << "12345670587";
    QTest::newRow("card, digits only") << 2 << "4111111111111111";
    QTest::newRow("IBAN") << 3 << "IT60X0542811101000000123456";
}

void TestOpenCheck::escapeClosesEveryCheckWindow()
{
    QFETCH(int, opener);
    QFETCH(QString, value);
    using Open = void (*)(Context&, QWidget*, const QString&);
    const Open open[] = {openCodFiscCheck, openPartitaIvaCheck, openCartaCheck, openIbanCheck};
    TestContext tc;
    QWidget card;
    // A window Escape left open would fail the helper after its deadline.
    QVERIFY(withModal([&] { open[opener](tc.context, &card, value); },
                      [](QWidget* w) {
                          // The window is made active so the Escape key event reaches it.
                          QApplication::setActiveWindow(w);
                          QTest::keyClick(child<QLineEdit>(w, QString()), Qt::Key_Escape);
                      },
                      2000));
    // After Escape no modal widget remains, and the log taken from the context must equal an empty
    // MessageLog, so Escape recorded nothing.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(tc.messages.take(), MessageLog());
}

// Pasted text loses its blanks before the field's limit applies. The 33-character grouped IBAN
// becomes exactly 27 characters, while an ungrouped IBAN is cut at 27 and a partita IVA at 11. If
// the cut came first, the grouped IBAN would keep its blanks and lose its last digits.
void TestOpenCheck::groupedPasteIntoTheCheckLosesItsSpaces_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::newRow("IBAN as printed") << 3 << "IT60 X054 2811 1010 0000 0123 456"
                                     << "IT60X0542811101000000123456";
    QTest::newRow("IBAN too long is cut") << 3 << "IT60X0542811101000000123456789"
                                          << "IT60X0542811101000000123456";
    QTest::newRow("card as printed") << 2 << "4111 1111 1111 1111"
                                     << "4111111111111111";
    QTest::newRow("partita IVA too long is cut") << 1 << "123456705870000"
                                                 << "12345670587";
}

void TestOpenCheck::groupedPasteIntoTheCheckLosesItsSpaces()
{
    QFETCH(int, opener);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    using Open = void (*)(Context&, QWidget*, const QString&);
    const Open open[] = {openCodFiscCheck, openPartitaIvaCheck, openCartaCheck, openIbanCheck};
    TestContext tc;
    QWidget card;
    QString shown;
    // The clipboard is filled before the window opens, because the callback only pastes while the
    // window is modal.
    QApplication::clipboard()->setText(pasted);
    // An empty value is handed in, so the field holds only the pasted text.
    QVERIFY(withModal([&] { open[opener](tc.context, &card, QString()); },
                      [&shown](QWidget* w) {
                          auto* edit = child<QLineEdit>(w, QString());
                          QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                          shown = edit->text();
                          pressChiudi(qobject_cast<QDialog*>(w));
                      }));
    QCOMPARE(shown, field);
}

QTEST_MAIN(TestOpenCheck)
#include "tst_opencheck.moc"
