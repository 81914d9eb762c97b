#include "app/Crypt.h"

#include <QRegularExpression>
#include <QTest>

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void decodeAcceptsLowerCaseAndIgnoresOddTail();
    void decodeRefusesNonHexadecimal_data();
    void decodeRefusesNonHexadecimal();
    void keyMovesOnWithEachCharacter();
};

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString();
    QTest::newRow("initial password") << "PAROLAINIZIALE";
    QTest::newRow("one character") << "A";
    QTest::newRow("blanks and digits") << "  12 34  ";
    QTest::newRow("accented, code below 256") << QString::fromUtf8("PERCHÉ Sì ÿ");
    QTest::newRow("control and zero codes") << QString(QChar(0)) + QChar(1) + QChar(0xFF);
    QTest::newRow("255 characters") << QString(255, QChar('Z'));
    QString all;
    for (int c = 0; c < 255; ++c)
        all += QChar(c + 1);
    QTest::newRow("every code") << all;
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, plain);
    const auto scrambled = Crypt::encode(plain);
    QVERIFY(scrambled);
    QCOMPARE(scrambled->size(), plain.size() * 2);
    QVERIFY(QRegularExpression("^[0-9A-F]*$").match(*scrambled).hasMatch());
    if (plain.size() > 3)
        QVERIFY(!scrambled->contains(plain));
    QCOMPARE(Crypt::decode(*scrambled), std::optional<QString>(plain));
}

void TestCrypt::refused_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("256 characters") << QString(256, QChar('Z'));
    QTest::newRow("euro sign") << QString::fromUtf8("PREZZO€");
    QTest::newRow("code 256") << QString(QChar(0x100));
    QTest::newRow("outside the BMP") << QString::fromUtf8("A😀");
}

// Only the low 8 bits would be stored, so the typed password could never match again.
void TestCrypt::refused()
{
    QFETCH(QString, plain);
    QCOMPARE(Crypt::encode(plain), std::nullopt);
}

void TestCrypt::decodeAcceptsLowerCaseAndIgnoresOddTail()
{
    const QString upper = *Crypt::encode(QStringLiteral("PAROLAINIZIALE"));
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
    QVERIFY(aa.mid(0, 2) != aa.mid(2, 2) || aa.mid(2, 2) != aa.mid(4, 2));
    const QString ba = *Crypt::encode(QStringLiteral("BAAA"));
    QVERIFY(aa.mid(2) != ba.mid(2));
}

QTEST_APPLESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
