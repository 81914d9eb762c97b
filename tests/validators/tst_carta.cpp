/*
 * Tests the credit card check in two ways: as functions and through its window. carta::verdict
 * classifies a number as Valid with a type name, Wrong, or Unknown3 with an empty type.
 * carta::checkDigits gives the digits that the check reads. TfrmCarta is driven through
 * ShownCheck, and the messages it shows are recorded by the test context. The rows cover every
 * known prefix, the limit of 20 positions, blanks and hyphens that use up positions, the key
 * filter, focus moves, and the window closing after a check.
 */
#include "CheckWindowTest.h"
#include "validators/Carta.h"
#include "validators/CartaCheck.h"

namespace {
// The warning expected for a number that fails the check. Its line breaks are CR LF.
const QString kWrong = "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                       "Non è quindi possibile fornire informazioni relative al tipo di carta di "
                       "credito.";
// The information text repeats the number exactly as typed, blanks and extra digits included, not
// the digits that were checked.
QString validText(const QString& number, const QString& type)
{
    return "Il numero di carta di credito " + number +
           " risulta valido.\r\n\r\nLa carta di credito è del tipo " + type + ".";
}
} // namespace

class TestCarta : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void digitsForTheCheck_data();
    void digitsForTheCheck();

    void windowLooksAsItShould();
    void checkInWindow_data();
    void checkInWindow();
    void emptyFieldKeepsWindowOpen_data();
    void emptyFieldKeepsWindowOpen();
    void onlyDigitsUpToThirtyCanBeTyped();
    void keyReleaseTrimsHandedInText();
};

void TestCarta::verdicts_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("type");
    // Kinds travel as int through the data column and are compared as int.
    const int valid = carta::Verdict::Valid, wrong = carta::Verdict::Wrong;
    QTest::newRow("Visa 16") << "4111111111111111" << valid << "Visa";
    QTest::newRow("Visa 16 b") << "4012888888881881" << valid << "Visa";
    QTest::newRow("Visa 13") << "4222222222222" << valid << "Visa";
    QTest::newRow("MasterCard") << "5555555555554444" << valid << "MasterCard";
    QTest::newRow("MasterCard b") << "5105105105105100" << valid << "MasterCard";
    QTest::newRow("Amex 37") << "378282246310005" << valid << "American Express";
    QTest::newRow("Amex 34") << "371449635398431" << valid << "American Express";
    QTest::newRow("Diners 30") << "30569309025904" << valid << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 38") << "38520000023237" << valid << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 36") << "36227206271667" << valid << "Diner's Club / Carte Blanche";
    QTest::newRow("Discover") << "6011111111111117" << valid << "Discover";
    QTest::newRow("Discover b") << "6011000990139424" << valid << "Discover";
    QTest::newRow("JCB 35") << "3530111333300000" << valid << "JCB";
    QTest::newRow("JCB 35 b") << "3566002020360505" << valid << "JCB";
    QTest::newRow("JCB 31") << "3112345678901230" << valid << "JCB";
    QTest::newRow("JCB 33") << "3312345678901238" << valid << "JCB";
    // A 3 prefix with an unlisted second digit yields Unknown3 with an empty type, not Wrong.
    QTest::newRow("3-series unknown, 32")
        << "3200000000000002" << int(carta::Verdict::Unknown3) << "";
    QTest::newRow("Visa last changed") << "4111111111111112" << wrong << "";
    QTest::newRow("Amex swapped") << "738282246310005" << wrong << "";
    // A 2 prefix is not among the known ones, so this row expects Wrong with no type.
    QTest::newRow("2-series MasterCard") << "2223003122003222" << wrong << "";
    QTest::newRow("starts 0") << "0000000000000000" << wrong << "";
    QTest::newRow("starts 1") << "1234567812345670" << wrong << "";
    QTest::newRow("starts 7") << "79927398713" << wrong << "";
    QTest::newRow("starts 8") << "8000000000000003" << wrong << "";
    QTest::newRow("starts 9") << "9000000000000001" << wrong << "";
    // A text with no digit at all is Wrong.
    QTest::newRow("no digits") << "----" << wrong << "";
    // only the first 20 positions count: the digits after them change nothing
    QTest::newRow("24 digits") << "411111111111111111150000" << valid << "Visa";
    // The 9 is the 21st character, so the verdict is that of the first 20 digits alone.
    QTest::newRow("21st digit ignored") << "411111111111111111159" << valid << "Visa";
    // blanks and hyphens from a card are skipped, but take up positions
    QTest::newRow("grouped with blanks") << "4111 1111 1111 1111" << valid << "Visa";
    QTest::newRow("grouped with hyphens") << "5555-5555-5555-4444" << valid << "MasterCard";
    QTest::newRow("grouped Amex, prefix 37") << "3782 822463 10005" << valid << "American Express";
    // The blank takes the second position, where the prefix digit is looked for. The 37 prefix is
    // therefore not recognised, and the number counts as an unknown 3-series.
    QTest::newRow("blank inside prefix")
        << "3 78282246310005" << int(carta::Verdict::Unknown3) << "";
    // Each " - " uses three positions. The first 20 positions hold "4111 - 1111 - 1111 -", only 12
    // digits, so the number fails.
    QTest::newRow("grouping pushes digits out") << "4111 - 1111 - 1111 - 1111" << wrong << "";
}

void TestCarta::verdicts()
{
    QFETCH(QString, number);
    QFETCH(int, kind);
    QFETCH(QString, type);
    const carta::Verdict v = carta::verdict(number);
    QCOMPARE(int(v.kind), kind);
    QCOMPARE(v.type, type);
}

void TestCarta::digitsForTheCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("plain") << "4111111111111111" << QByteArray("4111111111111111");
    // Only the first 20 characters are read, so 30 digits give 20.
    QTest::newRow("thirty digits")
        << "123456789012345678901234567890" << QByteArray("12345678901234567890");
    // Blanks are dropped. The trailing 9 is the 21st character and falls outside.
    QTest::newRow("blanks") << "4111 1111 1111 1111 9" << QByteArray("4111111111111111");
    // The Arabic-Indic one is not an ASCII digit and is left out: "4١11" gives "411".
    QTest::newRow("non-ASCII digit skipped") << QString("4١11") << QByteArray("411");
    // An empty text gives an empty array.
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCarta::digitsForTheCheck()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, digits);
    QCOMPARE(carta::checkDigits(text), digits);
}

void TestCarta::windowLooksAsItShould()
{
    // The window is shown and active, so the focus check below reflects a real desktop.
    ShownCheck<TfrmCarta> s;
    QCOMPARE(s.w.windowTitle(), " Controllo carta di credito");
    QCOMPARE(s.w.txtNumero->objectName(), "txtNumero");
    QCOMPARE(s.w.effNumero->objectName(), "effNumero");
    QCOMPARE(s.w.lblIstruzioni->text(),
             "Immettere il numero di carta di credito e premere il pulsante di controllo.");
    QCOMPARE(QApplication::focusWidget(), s.w.txtNumero);
}

void TestCarta::checkInWindow_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("messages"); // "i:" information, "w:" warning
    QTest::newRow("Visa") << "4111111111111111"
                          << QStringList{"i:" + validText("4111111111111111", "Visa")};
    // One valid number for every prefix the check knows.
    const QString diners = "Diner's Club / Carte Blanche";
    const QList<std::pair<QString, QString>> known{{"30569309025904", diners},
                                                   {"3112345678901230", "JCB"},
                                                   {"3312345678901238", "JCB"},
                                                   {"371449635398431", "American Express"},
                                                   {"3530111333300000", "JCB"},
                                                   {"36227206271667", diners},
                                                   {"378282246310005", "American Express"},
                                                   {"38520000023237", diners},
                                                   {"5555555555554444", "MasterCard"},
                                                   {"6011111111111117", "Discover"}};
    // Rows are named by the type and the first two digits, so the two rows of a type that shares
    // prefixes still get different names.
    for (const auto& [number, type] : known)
        QTest::addRow("%s %s", qPrintable(type), qPrintable(number.left(2)))
            << number << QStringList{"i:" + validText(number, type)};
    // The text has 28 digits. The check reads the first 20, which are valid, while the message
    // repeats all 28.
    QTest::newRow("whole text repeated")
        << "4111111111111111111500000000"
        << QStringList{"i:" + validText("4111111111111111111500000000", "Visa")};
    QTest::newRow("grouped from a card")
        << "4111 1111 1111 1111" << QStringList{"i:" + validText("4111 1111 1111 1111", "Visa")};
    QTest::newRow("wrong") << "4111111111111112" << QStringList{"w:" + kWrong};
    QTest::newRow("starts 2") << "2223003122003222" << QStringList{"w:" + kWrong};
    // An unknown 3-series closes the window without any message.
    QTest::newRow("unknown 3-series closes silently") << "39000000000005" << QStringList{};
}

void TestCarta::checkInWindow()
{
    QFETCH(QString, value);
    QFETCH(QStringList, messages);
    ShownCheck<TfrmCarta> s;
    s.w.txtNumero->setText(value);
    s.w.btnControlla->click();
    QStringList shown;
    // Each message becomes its kind prefix plus its text, so kind and text are compared together,
    // and an extra or missing message fails. Kinds other than information and warning map to "?:",
    // which no row expects.
    for (const RecordedMessage& m : s.messages().shown)
        shown << (m.kind == RecordedMessage::Information ? "i:"
                  : m.kind == RecordedMessage::Warning   ? "w:"
                                                         : "?:") +
                     m.text;
    QCOMPARE(shown, messages);
    // In every row the window closes after the check, whatever the verdict.
    QVERIFY(!s.w.isVisible());
}

void TestCarta::emptyFieldKeepsWindowOpen_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    // Blanks alone count as an empty field.
    QTest::newRow("blanks") << "    ";
}

void TestCarta::emptyFieldKeepsWindowOpen()
{
    QFETCH(QString, value);
    ShownCheck<TfrmCarta> s;
    s.w.txtNumero->setText(value);
    // Focus is first put on the button, so the focus check shows that the window moves it back to
    // the field.
    s.w.btnControlla->setFocus();
    s.w.btnControlla->click();
    QCOMPARE(s.messages().shown.size(), 1);
    QCOMPARE(s.messages().last().kind, RecordedMessage::Warning);
    QCOMPARE(s.messages().lastText(), "Attenzione: immettere il numero di carta di credito prima "
                                      "di premere il pulsante di controllo.");
    QVERIFY(s.w.isVisible());
    QCOMPARE(QApplication::focusWidget(), s.w.txtNumero);
}

void TestCarta::onlyDigitsUpToThirtyCanBeTyped()
{
    ShownCheck<TfrmCarta> s;
    // Blanks, the hyphen and the letter are refused, leaving the eight digits.
    QTest::keyClicks(s.w.txtNumero, "4111 1111-x");
    QCOMPARE(s.w.txtNumero->text(), "41111111");
    // Forty more nines stop when the text reaches 30 characters.
    QTest::keyClicks(s.w.txtNumero, QString(40, '9'));
    QCOMPARE(s.w.txtNumero->text().size(), 30);
    // Return moves focus to the button without checking. The empty log at the end confirms that no
    // check ran.
    QTest::keyClick(s.w.txtNumero, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.w.btnControlla);
    // Tab and Shift+Tab move on, as in any field.
    QTest::keyClick(s.w.btnControlla, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), s.w.txtNumero);
    QTest::keyClick(s.w.txtNumero, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.w.btnControlla);
    QVERIFY(s.messages().shown.isEmpty());
}

void TestCarta::keyReleaseTrimsHandedInText()
{
    ShownCheck<TfrmCarta> s;
    // setText passes the key filter by. The trim happens on a key release, here the one from the
    // Left click.
    s.w.txtNumero->setText("  4111 1111 1111 1111  ");
    QTest::keyClick(s.w.txtNumero, Qt::Key_Left);
    QCOMPARE(s.w.txtNumero->text(), "4111 1111 1111 1111");
}

// QTEST_MAIN creates the application that the windows need.
QTEST_MAIN(TestCarta)
#include "tst_carta.moc"
