/*
 * Tests the Windows-1252 conversion in cp1252 and the record helpers, which store a text field as
 * a length byte followed by up to its capacity in bytes. It also tests column, which fits text to
 * a fixed number of characters. The setText cases check that values are trimmed, cut to capacity
 * and followed by zeros. The text and rawText cases check that a length byte above the capacity is
 * clamped, and yesNo writes and reads one fixed two-byte text for each answer.
 */
#include "archive/Cp1252.h"
#include "archive/ListLine.h"
#include "archive/Record.h"

#include <QTest>

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void cp1252RoundTrip_data();
    void cp1252RoundTrip();
    void storedText_data();
    void storedText();
    void zeroedTailAfterShorterText();
    void corruptLengthByteIsClamped();
    void yesNoBytes();
    void columnOfN_data();
    void columnOfN();
};

void TestRecord::cp1252RoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Rossi Mario" << QByteArray("Rossi Mario");
    QTest::newRow("accents") << QString::fromUtf8("àèéìòù")
                             << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9");
    QTest::newRow("euro and quotes")
        << QString::fromUtf8("€ “x” –") << QByteArray("\x80 \x93x\x94 \x96");
    // An unmappable character becomes ?, and a character outside the BMP, two UTF-16 units,
    // becomes a single ?.
    QTest::newRow("outside the set") << QString::fromUtf8("Ωa") << QByteArray("?a");
    QTest::newRow("outside the BMP is one ?") << QString::fromUtf8("a😀b") << QByteArray("a?b");
    // Every byte and its character: 0x80-0x9F as Windows defines them (its five undefined
    // bytes as the C1 control of the same code), the rest the same code point.
    QString every;
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    for (char16_t c = 0; c < 0x80; ++c)
        every += QChar(c);
    every += QStringView(u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021"
                         u"\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
                         u"\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014"
                         u"\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178");
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        every += QChar(c);
    QTest::newRow("every byte") << every << bytes;
}

void TestRecord::cp1252RoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(cp1252::encode(text), bytes);
    // Decoding is checked only when encoding added no ?, since such a ? cannot decode back to the
    // character it replaced.
    if (bytes.count('?') == text.count(u'?')) // no character became "?"
        QCOMPARE(cp1252::decode(bytes), text);
}

void TestRecord::storedText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("stored");
    // Blanks and controls are trimmed from both ends before the length is counted, so Rossi gives
    // length 5.
    QTest::newRow("trimmed both ends") << " \t Rossi  \r\n" << 10 << QByteArray("\x05Rossi", 6);
    QTest::newRow("cut to N") << "ABCDEFGHIJKL" << 5
                              << QByteArray("\x05"
                                            "ABCDE",
                                            6);
    QTest::newRow("empty") << "   " << 5 << QByteArray("\x00", 1);
    QTest::newRow("accented") << QString::fromUtf8("Niccolò") << 10
                              << QByteArray("\x07Niccol\xF2", 8);
    // Each unmappable letter becomes one ?, so Łódź stores 4 bytes.
    QTest::newRow("unmappable") << QString::fromUtf8("Łódź") << 10
                                << QByteArray("\x04?\xF3"
                                              "d?",
                                              5);
}

void TestRecord::storedText()
{
    QFETCH(QString, value);
    QFETCH(int, capacity);
    QFETCH(QByteArray, stored);
    // The buffer is the length byte plus capacity bytes, pre-filled with 0x55 so any byte setText
    // leaves unwritten shows up.
    QByteArray rec(capacity + 1, '\x55');
    record::setText(rec.data(), {0, capacity}, value);
    QCOMPARE(rec.left(stored.size()), stored);
    // The rest of the field is zero, whatever the buffer held before.
    QCOMPARE(rec.mid(stored.size()), QByteArray(capacity + 1 - stored.size(), '\0'));
}

void TestRecord::zeroedTailAfterShorterText()
{
    QByteArray rec(11, '\0');
    record::setText(rec.data(), {0, 10}, u"Lunghissimo");
    // The shorter value must zero the eight bytes the longer one left behind.
    record::setText(rec.data(), {0, 10}, u"Ro");
    QCOMPARE(rec, QByteArray("\x02Ro\0\0\0\0\0\0\0\0", 11));
    QCOMPARE(record::text(rec, {0, 10}), QStringLiteral("Ro"));
}

void TestRecord::corruptLengthByteIsClamped()
{
    QByteArray rec("\xFF"
                   "ABC  ",
                   6);
    // Length 0xFF is clamped to the capacity 5; text() also drops trailing spaces, while rawText()
    // returns all 5 bytes.
    QCOMPARE(record::text(rec, {0, 5}), QStringLiteral("ABC"));
    QCOMPARE(record::rawText(rec.constData(), {0, 5}).size(), 5);
}

void TestRecord::yesNoBytes()
{
    QByteArray rec(3, '\0');
    const FieldRef f{0, 2};
    // An all-zero field gives no answer, and so does any text other than the two that setYesNo
    // writes, such as Si.
    QVERIFY(!record::yesNo(rec.constData(), f).has_value());
    record::setYesNo(rec.data(), f, true);
    QCOMPARE(rec, QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(record::yesNo(rec.constData(), f), std::optional<bool>(true));
    record::setYesNo(rec.data(), f, false);
    QCOMPARE(rec, QByteArray("\x02\x4E\x6F", 3));
    QCOMPARE(record::yesNo(rec.constData(), f), std::optional<bool>(false));
    rec = QByteArray("\x02Si", 3);
    QVERIFY(!record::yesNo(rec.constData(), f).has_value());
}

void TestRecord::columnOfN_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("column");
    // column trims the text, then pads it with spaces or cuts it to exactly n characters.
    QTest::newRow("padded") << " Rossi " << 8 << "Rossi   ";
    QTest::newRow("cut") << "Giovanni Battista" << 8 << "Giovanni";
    QTest::newRow("exact") << "ABCD" << 4 << "ABCD";
    QTest::newRow("empty") << "" << 3 << "   ";
    // characters, not UTF-16 units: an emoji is one place and is never cut in half
    QTest::newRow("emoji padded as one")
        << QString::fromUtf8("a😀") << 4 << QString::fromUtf8("a😀  ");
    QTest::newRow("emoji fills the last place")
        << QString::fromUtf8("ab😀cd") << 3 << QString::fromUtf8("ab😀");
    QTest::newRow("emoji exact") << QString::fromUtf8("😀😀") << 2 << QString::fromUtf8("😀😀");
}

void TestRecord::columnOfN()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, column);
    QCOMPARE(::column(text, n), column);
}

QTEST_APPLESS_MAIN(TestRecord)
#include "tst_record.moc"
