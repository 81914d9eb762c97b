/*
 * Tests the partita IVA functions and the TfrmPartitaIva window. isValid is run over a table of
 * valid and altered numbers, and officeLine and officeName over the office codes read from a
 * number. The window tests cover its message, its length rule and its key filtering. For any
 * length other than 11 characters the window warns and keeps the focus in its field; otherwise it
 * shows one message, VALIDO with the office line or ERRATO, and hides. Typing accepts only digits
 * and stops at 11, while text set from outside can still hold letters, which then reach the check.
 */
#include "CheckWindowTest.h"
#include "validators/PartitaIVA.h"
#include "validators/PartitaIvaCheck.h"

namespace {
const QString kValidHead = "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n";
const QString kWrong = "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                       "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                       "che lo ha rilasciato.";
const QString kLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
} // namespace

class TestPartitaIva : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void officeTable_data();
    void officeTable();
    void officeTableHoldsOnlyItsCodes();

    void windowLooksAsItShould();
    void checkInWindow_data();
    void checkInWindow();
    void tenCharactersKeepWindowOpen_data();
    void tenCharactersKeepWindowOpen();
    void onlyDigitsCanBeTyped();
    void enterMovesToControlla();
};

// Only eleven digits with a matching last digit are valid, and all zeros pass. Changing the last
// digit or swapping the first two must fail. A letter, a blank or a wrong count makes the number
// invalid.
void TestPartitaIva::numbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("example, Roma 1") << "12345670587" << true;
    QTest::newRow("Torino") << "00488410010" << true;
    QTest::newRow("Roma 2") << "00905811006" << true;
    QTest::newRow("Milano 1") << "00743110157" << true;
    QTest::newRow("Monza") << "04107060966" << true;
    QTest::newRow("Bologna 2, code 120") << "03530851207" << true;
    QTest::newRow("Viterbo") << "07643520567" << true;
    QTest::newRow("all zeros") << "00000000000" << true;
    QTest::newRow("last digit changed") << "12345670588" << false;
    QTest::newRow("adjacent digits swapped") << "21345670587" << false;
    QTest::newRow("wrong check") << "01533030486" << false;
    QTest::newRow("letter inside") << "1234567058A" << false;
    QTest::newRow("blank inside") << "12345 70587" << false;
    QTest::newRow("ten digits") << "1234567058" << false;
    QTest::newRow("twelve digits") << "123456705870" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPartitaIva::numbers()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(partitaiva::isValid(number), valid);
}

// officeLine reads the office code from the eighth to tenth digits, so 1234567 058 7 gives code
// 058, Roma 1. Codes 120 and 121 give the same names as 101 and 102. A code missing from the
// table, such as 000 or 103, gives the fallback line with the code written in three digits.
void TestPartitaIva::officeTable_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("line");
    const QString head = "E' stato rilasciato dall'Ufficio IVA del Comune di ";
    QTest::newRow("058") << "12345670587" << head + "Roma 1.";
    QTest::newRow("001") << "00488410010" << head + "Torino.";
    QTest::newRow("040") << "00000000400" << head + "Forlì.";
    QTest::newRow("096") << "04107060966" << head + "Monza (Milano 2).";
    QTest::newRow("102") << "00000001020" << head + "Napoli 2.";
    QTest::newRow("120") << "03530851207" << head + "Bologna 2.";
    QTest::newRow("121") << "00000001210" << head + "Napoli 2.";
    QTest::newRow("000")
        << "00000000000"
        << "E' stato rilasciato da un Ufficio IVA non presente in elenco (codice ufficio 000).";
    QTest::newRow("103")
        << "00000001030"
        << "E' stato rilasciato da un Ufficio IVA non presente in elenco (codice ufficio 103).";
}

void TestPartitaIva::officeTable()
{
    QFETCH(QString, number);
    QFETCH(QString, line);
    QCOMPARE(partitaiva::officeLine(number), line);
}

// officeName returns a null value for codes outside the table and a dereferenceable one otherwise.
// Exactly 104 of the codes from 0 to 999 are known, with 0, 103, 119 and 122 among the gaps. The
// results for 120 and 121 must compare equal to those for 101 and 102.
void TestPartitaIva::officeTableHoldsOnlyItsCodes()
{
    int known = 0;
    for (int code = 0; code <= 999; ++code)
        if (partitaiva::officeName(code))
            ++known;
    QCOMPARE(known, 104);
    QVERIFY(!partitaiva::officeName(0));
    QVERIFY(!partitaiva::officeName(103));
    QVERIFY(!partitaiva::officeName(119));
    QVERIFY(!partitaiva::officeName(122));
    QCOMPARE(partitaiva::officeName(120), partitaiva::officeName(101));
    QCOMPARE(partitaiva::officeName(121), partitaiva::officeName(102));
    QCOMPARE(*partitaiva::officeName(99), "Chiavari (Genova 2)");
}

// A fresh window shows its title with the leading blank, puts the focus in txtPartitaIva and shows
// effPartitaIva.
void TestPartitaIva::windowLooksAsItShould()
{
    ShownCheck<TfrmPartitaIva> s;
    QCOMPARE(s.w.windowTitle(), " Controllo partita IVA");
    QCOMPARE(s.w.txtPartitaIva->objectName(), "txtPartitaIva");
    QCOMPARE(s.w.effPartitaIva->objectName(), "effPartitaIva");
    QCOMPARE(s.w.lblIstruzioni->text(),
             "Immettere il numero di partita IVA e premere il pulsante di controllo.");
    QCOMPARE(QApplication::focusWidget(), s.w.txtPartitaIva);
    QVERIFY(s.w.effPartitaIva->isVisible());
}

// A number whose office the table does not know is still VALIDO, with the fallback line. Letters
// set from outside still make 11 characters, so they pass the length rule and the check answers
// ERRATO instead of a length warning.
void TestPartitaIva::checkInWindow_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<RecordedMessage::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("valid") << "12345670587" << RecordedMessage::Information
                           << kValidHead +
                                  "E' stato rilasciato dall'Ufficio IVA del Comune di Roma 1.";
    QTest::newRow("office not in table")
        << "00000000000" << RecordedMessage::Information
        << kValidHead + "E' stato rilasciato da un Ufficio IVA non presente in elenco "
                        "(codice ufficio 000).";
    QTest::newRow("last digit changed") << "12345670580" << RecordedMessage::Warning << kWrong;
    QTest::newRow("letter from a card") << "1234567058A" << RecordedMessage::Warning << kWrong;
    QTest::newRow("lower-case letter from a card")
        << "a2345670587" << RecordedMessage::Warning << kWrong;
}

void TestPartitaIva::checkInWindow()
{
    QFETCH(QString, value);
    QFETCH(RecordedMessage::Kind, kind);
    QFETCH(QString, text);
    ShownCheck<TfrmPartitaIva> s;
    s.w.txtPartitaIva->setText(value);
    s.w.btnControlla->click();
    QCOMPARE(s.messages().shown.size(), 1);
    QCOMPARE(s.messages().last().kind, kind);
    QCOMPARE(s.messages().lastText(), text);
    QVERIFY(!s.w.isVisible());
}

// Both rows give ten characters: ten typed digits, or nine digits plus an emoji set with setText,
// which is 11 UTF-16 units. Both get the length warning, so the length is counted in characters,
// and the focus must return from the button to txtPartitaIva.
void TestPartitaIva::tenCharactersKeepWindowOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handedIn");
    QTest::newRow("ten digits typed") << "1234567058" << QString();
    QTest::newRow("ten with an emoji, 11 UTF-16 units, handed in")
        << QString() << QString::fromUtf8("123456705😀");
}

void TestPartitaIva::tenCharactersKeepWindowOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, handedIn);
    ShownCheck<TfrmPartitaIva> s;
    s.w.txtPartitaIva->setText(handedIn);
    QTest::keyClicks(s.w.txtPartitaIva, typed);
    s.w.btnControlla->setFocus();
    s.w.btnControlla->click();
    QCOMPARE(s.messages().last().kind, RecordedMessage::Warning);
    QCOMPARE(s.messages().lastText(), kLength);
    QVERIFY(s.w.isVisible());
    QCOMPARE(QApplication::focusWidget(), s.w.txtPartitaIva);
}

// Characters other than digits are dropped as they are typed, so 12a 3-4,5 keeps 12345. Left then
// Backspace removes the 4, and Home then Delete removes the 1. At the end only eight of the ten
// typed digits fit, giving 23545670587, and the trailing 09 is lost.
void TestPartitaIva::onlyDigitsCanBeTyped()
{
    ShownCheck<TfrmPartitaIva> s;
    QTest::keyClicks(s.w.txtPartitaIva, "12a 3-4,5");
    QCOMPARE(s.w.txtPartitaIva->text(), "12345");
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_Left);
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_Backspace);
    QCOMPARE(s.w.txtPartitaIva->text(), "1235");
    // Navigation keys work: Home goes to the start.
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_Home);
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_Delete);
    QCOMPARE(s.w.txtPartitaIva->text(), "235");
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_End);
    // an eleventh digit is the last one that can be typed
    QTest::keyClicks(s.w.txtPartitaIva, "4567058709");
    QCOMPARE(s.w.txtPartitaIva->text(), "23545670587");
    // Tab leaves the field.
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != s.w.txtPartitaIva);
}

// Enter from the keypad in the field only moves the focus to btnControlla and shows no message.
// Return on the button runs the check, which closes the window.
void TestPartitaIva::enterMovesToControlla()
{
    ShownCheck<TfrmPartitaIva> s;
    QTest::keyClicks(s.w.txtPartitaIva, "12345670587");
    QTest::keyClick(s.w.txtPartitaIva, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), s.w.btnControlla);
    QVERIFY(s.messages().shown.isEmpty());
    QTest::keyClick(s.w.btnControlla, Qt::Key_Return);
    QCOMPARE(s.messages().last().kind, RecordedMessage::Information);
    QVERIFY(!s.w.isVisible());
}

QTEST_MAIN(TestPartitaIva)
#include "tst_partitaiva.moc"
