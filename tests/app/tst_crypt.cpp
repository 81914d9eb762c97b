/*
 * Checks Crypt's reversible scrambling of passwords: fixed answers both ways, round trips, and the
 * inputs each side refuses. encode takes a string's Windows-1252 bytes and writes two upper-case
 * hex digits per character. It accepts at most 255 characters, each of which must have a
 * Windows-1252 byte.
 */
#include "app/Crypt.h"
#include "archive/Cp1252.h"

#include <QRegularExpression>
#include <QTest>

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void decodeAcceptsLowerCaseAndIgnoresOddTail();
    void decodeRefusesNonHexadecimal_data();
    void decodeRefusesNonHexadecimal();
    void keyMovesOnWithEachCharacter();
};

void TestCrypt::knownAnswers_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    // What every installed "unins000.dll" holds: it must read back on any later version.
    QTest::newRow("initial password, as shipped") << "PAROLAINIZIALE"
                                                  << "0A97DADC8D760E510CEE87EA627E";
    // Scrambled from the Windows-1252 bytes: the euro sign is 0x80.
    QTest::newRow("euro sign") << QString::fromUtf8("PREZZO€") << "0A84D17AD689C0";
    // The quotes, the dash and Š have Windows-1252 bytes in the 0x80–0x9F range, where Latin-1 has
    // only control codes.
    QTest::newRow("quotes, dash, S caron") << QString::fromUtf8("“SÌ” – Š") << "C999B2AE5437A99F";
}

void TestCrypt::knownAnswers()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    QCOMPARE(Crypt::encode(plain), std::optional<QString>(scrambled));
    QCOMPARE(Crypt::decode(scrambled), std::optional<QString>(plain));
}

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString();
    QTest::newRow("initial password") << "PAROLAINIZIALE";
    QTest::newRow("one character") << "A";
    QTest::newRow("blanks and digits") << "  12 34  ";
    QTest::newRow("accented, code below 256") << QString::fromUtf8("PERCHÉ Sì ÿ");
    QTest::newRow("Windows-1252 signs") << QString::fromUtf8("€ ‚ „ … † ‰ Œ ™ œ Ÿ");
    QTest::newRow("control and zero codes") << QString(QChar(0)) + QChar(1) + QChar(0xFF);
    QTest::newRow("255 characters") << QString(255, QChar('Z'));
    QByteArray all;
    // Bytes 1 to 255 are decoded as Windows-1252; byte 0 is covered by the control-code row.
    for (int c = 1; c < 256; ++c)
        all += char(c);
    QTest::newRow("every Windows-1252 character") << cp1252::decode(all);
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, plain);
    const auto scrambled = Crypt::encode(plain);
    QVERIFY(scrambled);
    // Each character becomes two hex digits, so 14 characters give 28.
    QCOMPARE(scrambled->size(), plain.size() * 2);
    QVERIFY(QRegularExpression("^[0-9A-F]*$").match(*scrambled).hasMatch());
    // A short string could match by chance, so the plain text is only looked for from four
    // characters up.
    if (plain.size() > 3)
        QVERIFY(!scrambled->contains(plain));
    QCOMPARE(Crypt::decode(*scrambled), std::optional<QString>(plain));
}

void TestCrypt::refused_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("256 characters") << QString(256, QChar('Z'));
    QTest::newRow("code 256") << QString(QChar(0x100));
    // U+0080 has no byte in Windows-1252, whose byte 0x80 is the euro sign, so it must not be
    // taken for that byte.
    QTest::newRow("U+0080, not the byte 0x80") << QString(QChar(0x80));
    QTest::newRow("outside the BMP") << QString::fromUtf8("A😀");
}

// Such a character has no Windows-1252 byte, so the typed password could never match again.
void TestCrypt::refused()
{
    QFETCH(QString, plain);
    QCOMPARE(Crypt::encode(plain), std::nullopt);
}

void TestCrypt::decodeAcceptsLowerCaseAndIgnoresOddTail()
{
    const QString upper = *Crypt::encode(QStringLiteral("PAROLAINIZIALE"));
    // decode reads lower-case digits. A single character left over after the last pair is dropped
    // unread, even when it is not a hex digit.
    QCOMPARE(*Crypt::decode(upper.toLower()), QStringLiteral("PAROLAINIZIALE"));
    QCOMPARE(*Crypt::decode(upper + QLatin1Char('7')), QStringLiteral("PAROLAINIZIALE"));
    QCOMPARE(*Crypt::decode(upper + QLatin1Char('x')), QStringLiteral("PAROLAINIZIALE"));
}

void TestCrypt::decodeRefusesNonHexadecimal_data()
{
    QTest::addColumn<QString>("scrambled");
    QTest::newRow("letter G") << "A1G2";
    QTest::newRow("blank inside") << "A1 2";
    QTest::newRow("sign") << "-1";
    QTest::newRow("0x prefix") << "0x41";
    // Full-width digits are refused, though Unicode counts them as digits.
    QTest::newRow("full-width digit") << QString::fromUtf8("１２");
    QTest::newRow("plain word") << "PAROLAINIZIALE";
}

void TestCrypt::decodeRefusesNonHexadecimal()
{
    QFETCH(QString, scrambled);
    QCOMPARE(Crypt::decode(scrambled), std::nullopt);
}

// The same character twice scrambles differently, and a change early on changes all that follows.
void TestCrypt::keyMovesOnWithEachCharacter()
{
    const QString aa = *Crypt::encode(QStringLiteral("AAAA"));
    // Four equal characters must not give four equal pairs: either pair two differs from pair one,
    // or pair three differs from pair two.
    QVERIFY(aa.mid(0, 2) != aa.mid(2, 2) || aa.mid(2, 2) != aa.mid(4, 2));
    const QString ba = *Crypt::encode(QStringLiteral("BAAA"));
    // Changing only the first character must change the rest of the output, not just its own pair.
    QVERIFY(aa.mid(2) != ba.mid(2));
}

QTEST_APPLESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
