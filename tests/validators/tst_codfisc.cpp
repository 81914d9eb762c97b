/*
 * Tests the fiscal code check in two ways. codfisc::checkCharacter derives the last character from
 * the first fifteen, using the values given by codfisc::oddValue and codfisc::evenValue.
 * codfisc::isValid compares that character and the length. TfrmCodFisc is driven through
 * ShownCheck. The rows cover codes with letters in place of digits, characters outside the tables
 * that are worth 0, and lengths counted in characters rather than UTF-16 units. They also cover
 * the window's typing filter, Enter, closing, and the focus frame.
 */
#include "CheckWindowTest.h"
#include "validators/CodFisc.h"
#include "validators/CodFiscCheck.h"

class TestCodFisc : public QObject {
    Q_OBJECT
private slots:
    void validCodes_data();
    void validCodes();
    void everyOtherLastLetterIsWrong();
    void characterValues_data();
    void characterValues();

    void windowLooksAsItShould();
    void checkInWindow_data();
    void checkInWindow();
    void wrongLengthKeepsWindowOpen_data();
    void wrongLengthKeepsWindowOpen();
    void typingIsUpperCasedAndStopsAtSixteen();
    void enterMovesToControllaThenPressesIt();
    void highlightFrameFollowsFocus();
};

void TestCodFisc::validCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("Rossi Mario, Roma") << "RSSMRA80A01H501U";
    QTest::newRow("Q at odd and even places") << "QRNMRA80A01H501Z";
    QTest::newRow("all Q") << "QQQQQQQQQQQQQQQE";
    QTest::newRow("Rossi Mario, Bagnacavallo") << "RSSMRA85T10A562S";
    QTest::newRow("Verdi Giuseppe") << "VRDGPP13R10B293P";
    QTest::newRow("Moretti Matteo") << "MRTMTT25D09F205Z";
    // omocodia: digits replaced by letters from the right
    QTest::newRow("omocodia 1") << "RSSMRA80A01H50MM";
    QTest::newRow("omocodia 3") << "RSSMRA80A01HRLMS";
    QTest::newRow("omocodia 7") << "RSSMRAULALMHRLMD";
    // sixteen characters: the emoji at position 15 is worth 0, as the "1" it replaces
    QTest::newRow("emoji is one character") << QString::fromUtf8("RSSMRA80A01H50😀U");
}

void TestCodFisc::validCodes()
{
    QFETCH(QString, code);
    // The computed check character must equal the code's own last one, and isValid must agree.
    QCOMPARE(codfisc::checkCharacter(code), code.back());
    QVERIFY(codfisc::isValid(code));
}

void TestCodFisc::everyOtherLastLetterIsWrong()
{
    const QString base = "RSSMRA80A01H501";
    // Among the 26 letters, only U completes this base. A digit in last place is refused as well.
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        QCOMPARE(codfisc::isValid(base + QChar(c)), c == u'U');
    QVERIFY(!codfisc::isValid(base + "0"));
    QVERIFY(!codfisc::isValid(u"RSSMRA80A01H501"));
    // Seventeen characters fail even when the 16th is right.
    QVERIFY(!codfisc::isValid(u"RSSMRA80A01H501UU"));
    QVERIFY(!codfisc::isValid(u"RSSMRA80A01H5😀U")); // 15 characters
    // An empty text is invalid.
    QVERIFY(!codfisc::isValid(u""));
}

void TestCodFisc::characterValues_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("even");
    // The official tables, all 36 characters.
    const char16_t chars[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // odd[i] and even[i] are the values of chars[i] at an odd or an even position.
    const int odd[36] = {1,  0,  5, 7, 9,  13, 15, 17, 19, 21, 1,  0,  5,  7,  9,  13, 15, 17,
                         19, 21, 2, 4, 18, 20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};
    const int even[36] = {0, 1, 2,  3,  4,  5,  6,  7,  8,  9,  0,  1,  2,  3,  4,  5,  6,  7,
                          8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    for (int i = 0; i < 36; ++i)
        QTest::addRow("%c", char(chars[i])) << QChar(chars[i]) << odd[i] << even[i];
    // Outside the tables
    QTest::newRow(":") << QChar(u':') << 0 << 0;
    QTest::newRow("@") << QChar(u'@') << 0 << 0;
    QTest::newRow("blank") << QChar(u' ') << 0 << 0;
    QTest::newRow("hyphen") << QChar(u'-') << 0 << 0;
    QTest::newRow("slash, just below 0") << QChar(u'/') << 0 << 0;
    QTest::newRow("[, just above Z") << QChar(u'[') << 0 << 0;
    QTest::newRow("lower a") << QChar(u'a') << 0 << 0;
    QTest::newRow("e grave") << QChar(u'è') << 0 << 0;
    QTest::newRow("E grave") << QChar(u'È') << 0 << 0;
    QTest::newRow("nul") << QChar(u'\0') << 0 << 0;
    QTest::newRow("U+FFFF") << QChar(0xFFFF) << 0 << 0;
}

void TestCodFisc::characterValues()
{
    QFETCH(QChar, c);
    QFETCH(int, odd);
    QFETCH(int, even);
    QCOMPARE(codfisc::oddValue(c), odd);
    QCOMPARE(codfisc::evenValue(c), even);
    // such characters in a code still give an answer
    QCOMPARE(codfisc::checkCharacter(QString(15, c)).isUpper(), true);
}

void TestCodFisc::windowLooksAsItShould()
{
    ShownCheck<TfrmCodFisc> s;
    QCOMPARE(s.w.windowTitle(), " Controllo codice fiscale");
    QCOMPARE(s.w.txtCodFisc->objectName(), "txtCodFisc");
    QCOMPARE(s.w.effCodFisc->objectName(), "effCodFisc");
    QCOMPARE(s.w.btnControlla->text(), "Controlla");
    QCOMPARE(s.w.btnChiudi->text(), "Chiudi");
    QCOMPARE(s.w.lblIstruzioni->text(),
             "Immettere il codice fiscale e premere il pulsante di controllo.");
    QVERIFY(s.w.txtCodFisc->font().bold());
    QVERIFY(s.w.findChild<QLabel*>("imgLogo"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(s.w.minimumSize(), s.w.maximumSize());
    // Without a close button, Chiudi is the way out.
    QVERIFY(!(s.w.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(QApplication::focusWidget(), s.w.txtCodFisc);

    // Chiudi hides the window and shows no message.
    s.w.btnChiudi->click();
    QVERIFY(!s.w.isVisible());
    QVERIFY(s.messages().shown.isEmpty());
}

void TestCodFisc::checkInWindow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<RecordedMessage::Kind>("kind");
    QTest::addColumn<QString>("text");
    const QString valid = "Il codice fiscale digitato è VALIDO.";
    const QString wrong = "Attenzione: il codice fiscale digitato è ERRATO.";
    QTest::newRow("valid") << "RSSMRA80A01H501U" << RecordedMessage::Information << valid;
    // Typed lower case is upper-cased by the field, so the code passes.
    QTest::newRow("lower case") << "rssmra80a01h501u" << RecordedMessage::Information << valid;
    QTest::newRow("omocodia") << "rssmraulalmhrlmd" << RecordedMessage::Information << valid;
    QTest::newRow("last letter") << "RSSMRA80A01H501V" << RecordedMessage::Warning << wrong;
    QTest::newRow("swapped") << "SRSMRA80A01H501U" << RecordedMessage::Warning << wrong;
    // The field keeps the hyphens. The text therefore has 16 characters, reaches the check, and is
    // rejected as wrong rather than as the wrong length.
    QTest::newRow("hyphens inside") << "RSS-MRA-80A01-H5" << RecordedMessage::Warning << wrong;
}

void TestCodFisc::checkInWindow()
{
    QFETCH(QString, typed);
    QFETCH(RecordedMessage::Kind, kind);
    QFETCH(QString, text);
    ShownCheck<TfrmCodFisc> s;
    // Typing with keyClicks puts the text through the field's filter.
    QTest::keyClicks(s.w.txtCodFisc, typed);
    s.w.btnControlla->click();
    QCOMPARE(s.messages().shown.size(), 1);
    QCOMPARE(s.messages().last().kind, kind);
    QCOMPARE(s.messages().lastText(), text);
    // The window closes after either verdict.
    QVERIFY(!s.w.isVisible());
}

void TestCodFisc::wrongLengthKeepsWindowOpen_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("15") << "RSSMRA80A01H501";
    // setText passes the limit of 16 by, so 17 characters reach the length check.
    QTest::newRow("17, handed in") << "RSSMRA80A01H501UX";
    // The length counts characters. The emoji takes two UTF-16 units, so 16 units are still only
    // 15 characters.
    QTest::newRow("15 with an emoji, 16 UTF-16 units") << QString::fromUtf8("RSSMRA80A01H5😀U");
}

void TestCodFisc::wrongLengthKeepsWindowOpen()
{
    QFETCH(QString, value);
    ShownCheck<TfrmCodFisc> s;
    s.w.txtCodFisc->setText(value);
    // Focus starts on the button, so the focus check shows it returning to the field.
    s.w.btnControlla->setFocus();
    s.w.btnControlla->click();
    QCOMPARE(s.messages().shown.size(), 1);
    QCOMPARE(s.messages().last().kind, RecordedMessage::Warning);
    QCOMPARE(s.messages().lastText(),
             "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
    QVERIFY(s.w.isVisible());
    QCOMPARE(QApplication::focusWidget(), s.w.txtCodFisc);
    QCOMPARE(s.w.txtCodFisc->text(), value); // a longer value handed in is not cut
}

void TestCodFisc::typingIsUpperCasedAndStopsAtSixteen()
{
    ShownCheck<TfrmCodFisc> s;
    // The leading blank is gone, the letters are upper-cased, and "-extra" is cut at 16
    // characters.
    QTest::keyClicks(s.w.txtCodFisc, " rssmra80a01h501u-extra");
    QCOMPARE(s.w.txtCodFisc->text(), "RSSMRA80A01H501U");
    // only ASCII letters change case
    s.w.txtCodFisc->clear();
    // typeText sends 'à' as text. It stays as typed, while 'b' becomes 'B'.
    typeText(s.w.txtCodFisc, "àb");
    QCOMPARE(s.w.txtCodFisc->text(), "àB");
}

void TestCodFisc::enterMovesToControllaThenPressesIt()
{
    ShownCheck<TfrmCodFisc> s;
    QTest::keyClicks(s.w.txtCodFisc, "RSSMRA80A01H501U");
    // The first Return only moves focus. The second, sent to the button, runs the check.
    QTest::keyClick(s.w.txtCodFisc, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.w.btnControlla);
    QVERIFY(s.messages().shown.isEmpty());
    QVERIFY(s.w.isVisible());
    QTest::keyClick(s.w.btnControlla, Qt::Key_Return);
    QCOMPARE(s.messages().lastText(), "Il codice fiscale digitato è VALIDO.");
    QVERIFY(!s.w.isVisible());
}

void TestCodFisc::highlightFrameFollowsFocus()
{
    ShownCheck<TfrmCodFisc> s;
    // The frame surrounds the field by 4 pixels on each side.
    QCOMPARE(s.w.effCodFisc->geometry(), s.w.txtCodFisc->geometry().adjusted(-4, -4, 4, 4));
    QVERIFY(s.w.effCodFisc->isVisible());
    // The frame is visible only while the field has focus.
    s.w.btnChiudi->setFocus();
    QVERIFY(!s.w.effCodFisc->isVisible());
    s.w.txtCodFisc->setFocus();
    QVERIFY(s.w.effCodFisc->isVisible());
}

// QTEST_MAIN creates the application that the windows need.
QTEST_MAIN(TestCodFisc)
#include "tst_codfisc.moc"
