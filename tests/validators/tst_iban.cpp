/*
 * Checks the IBAN functions and the TfrmIban window. isValid is run over a table of valid and
 * altered IBANs, while numericForm and mod97 are compared against worked values. The window tests
 * set or type text, press btnControlla and read the one recorded message. The window adds its own
 * 27-character rule in front of isValid: a valid but shorter IBAN, or one grouped with blanks,
 * only gets the length warning and the window stays open, while a 27-character entry gets VALIDO
 * or ERRATO and the window hides. Each window test builds its own ShownCheck, so no state passes
 * between rows.
 */
#include "CheckWindowTest.h"
#include "validators/Iban.h"
#include "validators/IbanCheck.h"

namespace {
// The window tests compare these texts exactly, so a change to a message shown to the user must be
// made here too.
const QString kValid = "L'IBAN digitato è VALIDO.";
const QString kWrong = "Attenzione: l'IBAN digitato è ERRATO!";
const QString kLength = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
} // namespace

class TestIban : public QObject {
    Q_OBJECT
private slots:
    void remainders_data();
    void remainders();
    void numericForm();
    void piecesOfNineDigits();

    void windowLooksAsItShould();
    void checkInWindow_data();
    void checkInWindow();
    void wrongLengthKeepsWindowOpen_data();
    void wrongLengthKeepsWindowOpen();
    void typingIsUpperCasedAndStopsAtTwentySeven();
};

// The rows from several countries show that isValid is not tied to 27 characters (Germany has 22,
// Malta 31). Blanks and lower case are accepted, and a leading IBAN prefix in either case is
// skipped. Swapped digits must change the remainder. A hyphen, slash, È or minus among the
// characters makes the text invalid.
void TestIban::remainders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << true;
    QTest::newRow("Italy b") << "IT40S0542811101000000123456" << true;
    QTest::newRow("France") << "FR1420041010050500013M02606" << true;
    QTest::newRow("France b") << "FR7630006000011234567890189" << true;
    QTest::newRow("San Marino") << "SM86U0322509800000000270100" << true;
    QTest::newRow("Greece") << "GR1601101250000000012300695" << true;
    QTest::newRow("Monaco") << "MC5810096180790123456789085" << true;
    QTest::newRow("Germany") << "DE89370400440532013000" << true;
    QTest::newRow("United Kingdom") << "GB82WEST12345698765432" << true;
    QTest::newRow("Malta") << "MT84MALT011000012345MTLCAST001S" << true;
    QTest::newRow("grouped with blanks") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
    QTest::newRow("IBAN in front") << "IBANGI75NWBK000000007099453" << true;
    QTest::newRow("IBAN in front, lower") << "ibanIL620108000000099999999" << true;
    QTest::newRow("swapped digits") << "IT60X0452811101000000123456" << false;
    QTest::newRow("swapped at end") << "IT60X0542811101000000123465" << false;
    // Swapping only the check digits, 06 instead of 60, must fail even though the country and the
    // rest are unchanged.
    QTest::newRow("check digits swapped") << "IT06X0542811101000000123456" << false;
    QTest::newRow("hyphen") << "IT60-X054-2811-1010-0000-01" << false;
    QTest::newRow("slash") << "IT60X0542811101000000123/56" << false;
    QTest::newRow("accented letter") << "IT60X0542811101000000123È56" << false;
    QTest::newRow("sign in a piece") << "IT60X054281110100-000123456" << false;
    // Empty text and a bare IBAN prefix leave nothing to check and are invalid.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only IBAN") << "IBAN" << false;
}

void TestIban::remainders()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(iban::isValid(text), valid);
}

// numericForm moves the first four characters to the end and turns each letter into a value from
// A=10 to Z=35. For IT60X054..., X becomes 33, then the 22 digits follow, then I=18 and T=29, then
// the check digits 60. Blanks are dropped and one leading IBAN prefix is removed, so 'iban ab12 z'
// gives z=35, a=10, b=11, 12. With A- nothing is moved: A becomes 10 and the hyphen is copied
// unchanged.
void TestIban::numericForm()
{
    QCOMPARE(iban::numericForm(u"IT60X0542811101000000123456"), "33"
                                                                "0542811101000000123456"
                                                                "1829"
                                                                "60");
    QCOMPARE(iban::numericForm(u"iban ab12 z"), "35"
                                                "1011"
                                                "12"); // first IBAN only
    // Once the first IBAN is removed, IBAN1234 is read as country IB with check digits AN, so the
    // moved part becomes 18 11 10 23.
    QCOMPARE(iban::numericForm(u"IBANIBAN1234"), "1234"
                                                 "18111023"); // the second one stays
    QCOMPARE(iban::numericForm(u"A-"), "10-");
}

// mod97 reduces a digit string of any length modulo 97 in pieces of nine digits. The long string
// is GB82WEST12345698765432 in numeric form, and a remainder of 1 is what marks a valid IBAN.
// 123456789 fills exactly one piece and 1234567890 spills one digit into a second, so both sides
// of the boundary are checked against plain integer arithmetic. Worked case: 100 ≡ 3, so 10^20 ≡
// 3^10 = 59049 ≡ 73, and twenty nines give 73 − 1 = 72.
void TestIban::piecesOfNineDigits()
{
    // larger than any 64-bit integer: only the reduction in pieces can handle it
    const QString digits = "3214282912345698765432161182";
    QCOMPARE(iban::mod97(digits), 1);
    QCOMPARE(iban::mod97(u"96"), 96);
    QCOMPARE(iban::mod97(u"97"), 0);
    QCOMPARE(iban::mod97(u"123456789"), 123456789 % 97);
    QCOMPARE(iban::mod97(u"1234567890"), 1234567890 % 97);
    QCOMPARE(iban::mod97(u"99999999999999999999"), 72);
    // Any non-digit, a leading sign included, and the empty string give 0, which can never be the
    // remainder 1 that a valid IBAN needs.
    QCOMPARE(iban::mod97(u"12a"), 0);
    QCOMPARE(iban::mod97(u"+1"), 0);
    QCOMPARE(iban::mod97(u""), 0);
}

// A fresh window shows its title with the leading blank and starts with the focus in txtIban.
void TestIban::windowLooksAsItShould()
{
    ShownCheck<TfrmIban> s;
    QCOMPARE(s.w.windowTitle(), " Controllo IBAN");
    QCOMPARE(s.w.txtIban->objectName(), "txtIban");
    QCOMPARE(s.w.effIban->objectName(), "effIban");
    QCOMPARE(s.w.lblIstruzioni->text(), "Immettere l'IBAN e premere il pulsante di controllo.");
    QCOMPARE(QApplication::focusWidget(), s.w.txtIban);
}

void TestIban::checkInWindow_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<RecordedMessage::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << RecordedMessage::Information
                           << kValid;
    QTest::newRow("France, 27 too")
        << "FR1420041010050500013M02606" << RecordedMessage::Information << kValid;
    QTest::newRow("IBAN in front")
        << "IBANGI75NWBK000000007099453" << RecordedMessage::Information << kValid;
    QTest::newRow("swapped") << "IT60X0452811101000000123456" << RecordedMessage::Warning << kWrong;
    // A 27-character entry with hyphens passes the length rule and is reported as wrong, not as a
    // length error.
    QTest::newRow("hyphens") << "IT60-X054-2811-1010-0000-01" << RecordedMessage::Warning << kWrong;
    // Counting the blank, this entry has 27 characters and passes the length rule. The 26
    // characters left without the blank fail the check, so the answer is ERRATO.
    QTest::newRow("blank counts toward 27")
        << "IT60 X054281110100000012345" << RecordedMessage::Warning << kWrong;
}

// Any entry that reaches a verdict records exactly one message and hides the window, whether the
// IBAN is right or wrong.
void TestIban::checkInWindow()
{
    QFETCH(QString, value);
    QFETCH(RecordedMessage::Kind, kind);
    QFETCH(QString, text);
    ShownCheck<TfrmIban> s;
    s.w.txtIban->setText(value);
    s.w.btnControlla->click();
    QCOMPARE(s.messages().shown.size(), 1);
    QCOMPARE(s.messages().last().kind, kind);
    QCOMPARE(s.messages().lastText(), text);
    QVERIFY(!s.w.isVisible());
}

// Entries other than 27 characters get only the length warning: empty text, a valid 22-character
// German IBAN, and the grouped Italian one at 33. The emoji row is 26 characters but 27 UTF-16
// units, so the length is counted in characters.
void TestIban::wrongLengthKeepsWindowOpen_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("Germany, 22") << "DE89370400440532013000";
    QTest::newRow("Italian, grouped") << "IT60 X054 2811 1010 0000 0123 456";
    QTest::newRow("26") << "IT60X054281110100000012345";
    QTest::newRow("26 with an emoji, 27 UTF-16 units")
        << QString::fromUtf8("IT60X05428111010000001234😀");
}

void TestIban::wrongLengthKeepsWindowOpen()
{
    QFETCH(QString, value);
    ShownCheck<TfrmIban> s;
    s.w.txtIban->setText(value);
    // Focus is moved to the button first, so the last check proves the window puts it back in
    // txtIban after the warning.
    s.w.btnControlla->setFocus();
    s.w.btnControlla->click();
    QCOMPARE(s.messages().shown.size(), 1);
    QCOMPARE(s.messages().last().kind, RecordedMessage::Warning);
    QCOMPARE(s.messages().lastText(), kLength);
    QVERIFY(s.w.isVisible());
    QCOMPARE(QApplication::focusWidget(), s.w.txtIban);
}

// Keys typed into txtIban are upper-cased and stop after 27 characters, so the three extra digits
// are lost. Enter in the field only moves the focus to btnControlla. Return on the button then
// runs the check, which shows kValid and closes the window.
void TestIban::typingIsUpperCasedAndStopsAtTwentySeven()
{
    ShownCheck<TfrmIban> s;
    QTest::keyClicks(s.w.txtIban, "it60x0542811101000000123456789");
    QCOMPARE(s.w.txtIban->text(), "IT60X0542811101000000123456");
    QTest::keyClick(s.w.txtIban, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.w.btnControlla);
    QTest::keyClick(s.w.btnControlla, Qt::Key_Return);
    QCOMPARE(s.messages().lastText(), kValid);
    QVERIFY(!s.w.isVisible());
}

QTEST_MAIN(TestIban)
#include "tst_iban.moc"
