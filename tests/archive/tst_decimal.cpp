/*
 * Exercises Decimal, a fixed-point number with 15 decimals whose range reaches 10^20 on either
 * side. It also exercises normalizeAmount and normalizeWhole, which turn typed text into canonical
 * text with a comma as decimal separator. Text that is not a plain signed number with at most one
 * comma normalises to zero. The normalised text keeps at most 15 significant digits, and halves
 * round toward positive infinity. Arithmetic gives an empty optional when a result leaves the
 * range or a divisor is zero, and times and dividedBy can round the exact result to fewer decimals
 * in one step.
 */
#include "archive/Decimal.h"

#include <QTest>

class TestDecimal : public QObject {
    Q_OBJECT
private slots:
    void amount_data();
    void amount();
    void whole_data();
    void whole();
    void arithmetic();
    void outOfRangeIsReported_data();
    void outOfRangeIsReported();
    void negativeHalvesRoundUp();
    void roundedFromTheExactValue_data();
    void roundedFromTheExactValue();
};

void TestDecimal::amount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("empty") << "" << 4 << "0,00";
    QTest::newRow("blanks") << "   " << 2 << "0,00";
    QTest::newRow("not a number") << "abc" << 4 << "0,00";
    QTest::newRow("dot is no separator") << "1.500" << 4 << "0,00";
    QTest::newRow("two commas") << "1,2,3" << 4 << "0,00";
    QTest::newRow("lone comma") << "," << 4 << "0,00";
    QTest::newRow("whole") << "1500" << 4 << "1500,00";
    QTest::newRow("one decimal") << "12,5" << 4 << "12,50";
    // The fifth decimal of 7,123456 is 5, so four decimals give 7,1235; with two, the third
    // decimal is 3, giving 7,12.
    QTest::newRow("rounded to four") << "7,123456" << 4 << "7,1235";
    QTest::newRow("rounded to two") << "7,123456" << 2 << "7,12";
    QTest::newRow("half rounds up exactly") << "1,005" << 2 << "1,01";
    // Trailing zeros past the second decimal are dropped, but two decimals are still written, as
    // 0,50 and 5,00 show.
    QTest::newRow("trailing zeros dropped") << "3,1000" << 4 << "3,10";
    QTest::newRow("leading comma") << ",5" << 4 << "0,50";
    QTest::newRow("trailing comma") << "5," << 4 << "5,00";
    QTest::newRow("padded") << "  42,1 " << 4 << "42,10";
    // Halves round upward: -12,345 becomes -12,34, and -0,005 becomes zero, written 0,00 without a
    // sign; only -0,0051, past the half, reaches -0,01.
    QTest::newRow("negative half goes up") << "-12,345" << 2 << "-12,34";
    QTest::newRow("negative") << "-12,346" << 2 << "-12,35";
    QTest::newRow("negative half") << "-0,005" << 2 << "0,00";
    QTest::newRow("negative below half") << "-0,0051" << 2 << "-0,01";
    QTest::newRow("plus sign") << "+3" << 2 << "3,00";
    QTest::newRow("exponent is no number") << "1,5E3" << 4 << "0,00";
    QTest::newRow("lower-case exponent") << "1e3" << 2 << "0,00";
    QTest::newRow("tiny") << "0,00001" << 4 << "0,00";
    // 1234567890123,456 has 16 significant digits, so it is rounded to 15 and ends in 46 although
    // four decimals are allowed.
    QTest::newRow("fifteen significant digits") << "1234567890123,456" << 4 << "1234567890123,46";
    QTest::newRow("huge is no amount") << "1E40" << 4 << "0,00";
    // A field holds up to 30 characters; whatever number it holds is read exactly.
    QTest::newRow("above 10^20") << "123456789012345678901" << 4 << "123456789012346000000,00";
    // Thirty nines rounded to 15 significant digits carry up to 10^30, which adds a digit.
    QTest::newRow("thirty digits carry")
        << "999999999999999999999999999999" << 2 << "1000000000000000000000000000000,00";
    QTest::newRow("thirty digits negative")
        << "-123456789012345678901234567,8" << 4 << "-123456789012346000000000000,00";
    QTest::newRow("long fraction") << "0,1234999999999999999999999999" << 4 << "0,1235";
    QTest::newRow("negative just past half, far out")
        << "-0,00500000000000000000000001" << 2 << "-0,01";
    QTest::newRow("zero") << "0" << 2 << "0,00";
}

void TestDecimal::amount()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeAmount(text, decimals), normalized);
    // Normalising again changes nothing.
    QCOMPARE(normalizeAmount(normalized, decimals), normalized);
}

void TestDecimal::whole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letters") << "dieci"
                             << "0";
    QTest::newRow("rounded up") << "12,6"
                                << "13";
    QTest::newRow("half up") << "2,5"
                             << "3";
    QTest::newRow("rounded down") << "12,4"
                                  << "12";
    QTest::newRow("negative stays") << "-3"
                                    << "-3";
    // normalizeWhole rounds to no decimals with the same upward halves: 2,5 gives 3 and -2,5 gives
    // -2. Letters and exponents give 0.
    QTest::newRow("negative half") << "-2,5"
                                   << "-2";
    QTest::newRow("exponent") << "1e3"
                              << "0";
    QTest::newRow("thirty digits") << "123456789012345678901234567890"
                                   << "123456789012346000000000000000";
}

void TestDecimal::whole()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeWhole(text), normalized);
    QCOMPARE(normalizeWhole(normalized), normalized);
}

void TestDecimal::arithmetic()
{
    // Adding 0,1 a thousand times lands exactly on 100. toString writes no trailing zeros, and no
    // comma for a whole number.
    const Decimal a = *Decimal::parse(u"0,1");
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum = *sum.plus(a);
    QCOMPARE(sum.toString(), QStringLiteral("100"));
    QCOMPARE(sum.minus(a)->toString(), QStringLiteral("99,9"));
    // The product keeps all its decimals, 1234,56 × 1,22 = 1506,1632. The quotient 100 / 1,22 =
    // 81,967… needs rounded(2) to give 81,97.
    QCOMPARE(Decimal::parse(u"1234,56")->times(*Decimal::parse(u"1,22"))->toString(),
             QStringLiteral("1506,1632"));
    QCOMPARE(Decimal::fromInt(100).dividedBy(*Decimal::parse(u"1,22"))->rounded(2).toString(),
             QStringLiteral("81,97"));
    // Division by zero gives an empty optional.
    QVERIFY(!Decimal::fromInt(1).dividedBy(Decimal()).has_value());
    QCOMPARE(Decimal::parse(u"-2,5")->times(Decimal::fromInt(3))->toString(),
             QStringLiteral("-7,5"));
    // Beyond the range of computations a number is no value, for the computation to report.
    QCOMPARE(Decimal::parse(u"-100000000000000000000")->toString(),
             QStringLiteral("-100000000000000000000"));
    // -10^20 still parses, but 10^20 plus a tenth does not, and an exponent is rejected as in
    // normalizeAmount.
    QVERIFY(!Decimal::parse(u"100000000000000000000,1").has_value());
    QVERIFY(!Decimal::parse(u"1E3").has_value());
}

void TestDecimal::outOfRangeIsReported_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QChar>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result"); // empty: no value
    // 10^20 is the largest value a Decimal holds; the rows probe each operation just past it and
    // exactly at it.
    const QString max = QStringLiteral("100000000000000000000");
    // Found by fuzz_decimal: the whole parts overflowed 128 bits and wrapped.
    QTest::newRow("largest squared") << max << QChar(u'*') << max << QString();
    // 10^10 × (10^10 + 10^-9) exceeds 10^20 by 10, so it has no value, while -10^10 × 10^10 is
    // exactly -10^20 and is kept.
    QTest::newRow("product just past") << QStringLiteral("10000000000") << QChar(u'*')
                                       << QStringLiteral("10000000000,000000001") << QString();
    QTest::newRow("product at the limit")
        << QStringLiteral("-10000000000") << QChar(u'*') << QStringLiteral("10000000000")
        << QStringLiteral("-100000000000000000000");
    QTest::newRow("sum past") << max << QChar(u'+') << QStringLiteral("0,000000000000001")
                              << QString();
    QTest::newRow("difference past") << QStringLiteral("-1") << QChar(u'-') << max << QString();
    // 10^20 / 0,5 = 2·10^20 is past the range, while -50000 / 10^-15 = -5·10^19 is within it.
    QTest::newRow("quotient past") << max << QChar(u'/') << QStringLiteral("0,5") << QString();
    QTest::newRow("quotient by the smallest")
        << max << QChar(u'/') << QStringLiteral("0,000000000000001") << QString();
    QTest::newRow("quotient within")
        << QStringLiteral("-50000") << QChar(u'/') << QStringLiteral("0,000000000000001")
        << QStringLiteral("-50000000000000000000");
}

void TestDecimal::outOfRangeIsReported()
{
    QFETCH(QString, a);
    QFETCH(QChar, op);
    QFETCH(QString, b);
    QFETCH(QString, result);
    // Both operands are dereferenced unchecked, so every row must use text that parses.
    const Decimal x = *Decimal::parse(a), y = *Decimal::parse(b);
    std::optional<Decimal> r;
    switch (op.unicode()) {
    case u'+':
        r = x.plus(y);
        break;
    case u'-':
        r = x.minus(y);
        break;
    case u'*':
        r = x.times(y);
        // times must give the same result, or the same empty optional, whichever operand comes
        // first.
        QCOMPARE(y.times(x), r);
        break;
    default:
        r = x.dividedBy(y);
    }
    QCOMPARE(r.has_value(), !result.isEmpty());
    if (r)
        QCOMPARE(r->toString(), result);
    // Nor does a number read past the limit on the negative side, however little.
    QVERIFY(!Decimal::parse(u"-100000000000000000000,0000000000000001").has_value());
}

// Quotients (found by fuzz_decimal) and products rounded a negative half away from zero, while
// rounded() and every amount take it up.
void TestDecimal::negativeHalvesRoundUp()
{
    const Decimal tiny = *Decimal::parse(u"0,000000000000001");
    const Decimal half = *Decimal::parse(u"0,5");
    // Half of 10^-15 is a half at the last decimal: it rounds up to 10^-15, and its negative
    // rounds up to 0. Likewise -1,5·10^-15 gives -10^-15 and 1,5·10^-15 gives 2·10^-15.
    QCOMPARE(tiny.times(half)->toString(), QStringLiteral("0,000000000000001"));
    QCOMPARE((-tiny).times(half)->toString(), QStringLiteral("0"));
    const Decimal three = *Decimal::parse(u"-0,000000000000003");
    QCOMPARE(three.dividedBy(Decimal::fromInt(2))->toString(),
             QStringLiteral("-0,000000000000001"));
    QCOMPARE((-three).dividedBy(Decimal::fromInt(2))->toString(),
             QStringLiteral("0,000000000000002"));
}

void TestDecimal::roundedFromTheExactValue_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QChar>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    // Rounded first at the 15th decimal, each of these would tip a half at the 2nd.
    QTest::newRow("product just under a half") << "0,099999999999999" << QChar(u'*') << "0,05"
                                               << "0";
    QTest::newRow("negative product just under a half")
        << "-0,099999999999999" << QChar(u'*') << "0,05"
        << "0";
    // -0,01 × 0,500000000000001 = -0,00500000000000001, just past -0,005, so it rounds to -0,01.
    QTest::newRow("negative product just past a half")
        << "-0,01" << QChar(u'*') << "0,500000000000001"
        << "-0,01";
    QTest::newRow("quotient just under a half") << "0,009999999999999" << QChar(u'/') << "2"
                                                << "0";
    // -0,01 / 2 is exactly -0,005 and rounds up to 0, while 0,005 rounds to 0,01.
    QTest::newRow("negative half goes up") << "-0,01" << QChar(u'/') << "2"
                                           << "0";
    QTest::newRow("positive half goes up") << "0,01" << QChar(u'/') << "2"
                                           << "0,01";
    QTest::newRow("two thirds") << "-2" << QChar(u'/') << "3"
                                << "-0,67";
    // 10^12 × 10^12 = 10^24 exceeds 10^20, so rounding to 2 decimals cannot give it a value; an
    // empty result column expects none.
    QTest::newRow("product past the range whole")
        << "1000000000000" << QChar(u'*') << "1000000000000"
        << "";
}

void TestDecimal::roundedFromTheExactValue()
{
    QFETCH(QString, a);
    QFETCH(QChar, op);
    QFETCH(QString, b);
    QFETCH(QString, result);
    const Decimal x = *Decimal::parse(a), y = *Decimal::parse(b);
    // The second argument is the number of decimals the exact result is rounded to.
    const std::optional<Decimal> r = op == u'*' ? x.times(y, 2) : x.dividedBy(y, 2);
    QCOMPARE(r.has_value(), !result.isEmpty());
    if (r)
        QCOMPARE(r->toString(), result);
}

QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
