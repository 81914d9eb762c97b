// The warehouse arithmetic on field texts: stock value, price with VAT, net price, quantities
// and the web search address.
#include "warehouse/Prezzi.h"

#include <QTest>

// Every test here is data-driven. Each _data function adds columns and named rows, and the
// matching slot fetches one row and compares. Inputs and results are field texts that use a comma
// as the decimal separator. An empty expected text stands for a function that gives no result.
class TestPrezzi : public QObject {
    Q_OBJECT
private slots:
    void stockValue_data();
    void stockValue();
    void grossPrice_data();
    void grossPrice();
    void netPrice_data();
    void netPrice();
    void wholeNumber_data();
    void wholeNumber();
    void webSearchAddress_data();
    void webSearchAddress();
};

// Multiplies cost by stock and writes the result with two decimals. Halves round toward the larger
// value: 0,005 gives 0,01, but -0,005 gives 0,00. Blank or space-only texts count as zero. A
// result with more than twelve integer digits gives nothing.
void TestPrezzi::stockValue_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("value"); // empty: no result
    QTest::newRow("2,50 x 4") << "2,50"
                              << "4"
                              << "10,00";
    // 0,3333 × 3 = 0,9999, which rounds up to 1,00 rather than being cut to 0,99.
    QTest::newRow("a third x 3") << "0,3333"
                                 << "3"
                                 << "1,00";
    QTest::newRow("half a cent up") << "0,005"
                                    << "1"
                                    << "0,01";
    QTest::newRow("negative half a cent up") << "-0,005"
                                             << "1"
                                             << "0,00";
    QTest::newRow("negative stock") << "2,5"
                                    << "-3"
                                    << "-7,50";
    QTest::newRow("empty texts are zero") << ""
                                          << " "
                                          << "0,00";
    // 9999999999 × 100 = 999999999900 has twelve integer digits, the widest result these rows
    // accept.
    QTest::newRow("fills the field") << "9999999999"
                                     << "100"
                                     << "999999999900,00";
    // 99999999999 × 100 has thirteen integer digits, one more than the previous row, so there is
    // no result.
    QTest::newRow("one digit too many") << "99999999999"
                                        << "100"
                                        << "";
    // The product, 10^24, is far beyond twelve digits. It must still come back as no result rather
    // than as some other number.
    QTest::newRow("past the range") << "1000000000000"
                                    << "1000000000000"
                                    << "";
    // A trailing letter makes the whole text unreadable; it is not read as 2,5.
    QTest::newRow("cost no number") << "2,5a"
                                    << "4"
                                    << "";
    // A point is not taken as the decimal separator, so 7.6 is not a number.
    QTest::newRow("stock no number") << "2,5"
                                     << "7.6"
                                     << "";
}

void TestPrezzi::stockValue()
{
    QFETCH(QString, cost);
    QFETCH(QString, stock);
    QFETCH(QString, value);
    // value_or(QString()) turns a missing result into an empty text. Rows with an empty value
    // therefore check that nothing is returned, and a real result is never expected to be empty.
    QCOMPARE(prezzi::stockValue(cost, stock).value_or(QString()), value);
}

// Raises the net price by the rate in percent and writes the result with two decimals. The gross
// text is a third input: it is not the answer, yet it must still read as a number, as the row with
// 1,2,3 shows.
void TestPrezzi::grossPrice_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("result");
    QTest::newRow("100 at 22") << "100"
                               << "22"
                               << "0,00"
                               << "122,00";
    // 0,02 × 1,22 = 0,0244, which rounds to 0,02. The 0,03 passed as gross does not carry into the
    // result.
    QTest::newRow("two cents at 22") << "0,02"
                                     << "22"
                                     << "0,03"
                                     << "0,02";
    // 0,0041 × 1,22 = 0,005002, just over half a cent, so it rounds up to 0,01.
    QTest::newRow("a half cent up") << "0,0041"
                                    << "22"
                                    << "0"
                                    << "0,01";
    // A negative rate lowers the price: 10 × 0,91 = 9,10.
    QTest::newRow("negative rate") << "10"
                                   << "-9"
                                   << "0"
                                   << "9,10";
    QTest::newRow("empty texts are zero") << ""
                                          << ""
                                          << ""
                                          << "0,00";
    QTest::newRow("gross no number") << "100"
                                     << "22"
                                     << "1,2,3"
                                     << "";
    QTest::newRow("rate no number") << "100"
                                    << "2a"
                                    << "0"
                                    << "";
    // 999999999999 × 1,99 is about 1989999999998, which has thirteen integer digits, so there is
    // no result.
    QTest::newRow("does not fit") << "999999999999"
                                  << "99"
                                  << "0"
                                  << "";
}

void TestPrezzi::grossPrice()
{
    QFETCH(QString, net);
    QFETCH(QString, rate);
    QFETCH(QString, gross);
    QFETCH(QString, result);
    // A missing result is folded into an empty text here too, the same way as in stockValue.
    QCOMPARE(prezzi::grossPrice(net, rate, gross).value_or(QString()), result);
}

// Works the other way round: the gross price divided by one plus the rate gives the net, and the
// rate comes back rewritten. 122,00 / 1,22 = 100,00, and 0,03 / 1,22 = 0,0246, which rounds to
// 0,02.
void TestPrezzi::netPrice_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("net"); // empty: no result
    QTest::addColumn<QString>("rateAfter");
    QTest::newRow("122 at 22") << "22"
                               << "122,00"
                               << "100,00"
                               << "22";
    QTest::newRow("three cents at 22") << "22"
                                       << "0,03"
                                       << "0,02"
                                       << "22";
    // The rate comes back in its shortest written form, so 07 becomes 7; 107 / 1,07 = 100,00.
    QTest::newRow("rate in its shortest form") << "07"
                                               << "107"
                                               << "100,00"
                                               << "7";
    // Empty texts read as zero, so the rate also comes back as 0.
    QTest::newRow("empty texts are zero") << ""
                                          << ""
                                          << "0,00"
                                          << "0";
    QTest::newRow("rate no number") << "x"
                                    << "1"
                                    << ""
                                    << "";
    // Although ,5 reads as a number, the row expects no result, because the rate would be too long
    // when written.
    QTest::newRow("rate too long when written") << ",5"
                                                << "100"
                                                << ""
                                                << "";
    // 999999999999,99 / 0,91 is about 1098901098900, which has thirteen integer digits, so the net
    // does not fit.
    QTest::newRow("does not fit") << "-9"
                                  << "999999999999,99"
                                  << ""
                                  << "";
}

void TestPrezzi::netPrice()
{
    QFETCH(QString, rate);
    QFETCH(QString, gross);
    QFETCH(QString, net);
    QFETCH(QString, rateAfter);
    const auto result = prezzi::netPrice(rate, gross);
    // Every row checks whether a result exists. The net and the rewritten rate are compared only
    // when one does.
    QCOMPARE(result.has_value(), !net.isEmpty());
    if (result) {
        QCOMPARE(result->net, net);
        QCOMPARE(result->rate, rateAfter);
    }
}

// Rounds a field text to a whole number, with halves going toward the larger value: 7,6 gives 8,
// 2,5 gives 3 and -2,5 gives -2. An empty text reads as 0. Letters or a second comma give no
// number.
void TestPrezzi::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whole"); // empty: no number
    QTest::newRow("pasted 7,6") << "7,6"
                                << "8";
    QTest::newRow("half up") << "2,5"
                             << "3";
    QTest::newRow("negative keeps its value") << "-3"
                                              << "-3";
    QTest::newRow("negative half up") << "-2,5"
                                      << "-2";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letters") << "abc"
                             << "";
    QTest::newRow("two commas") << "1,2,3"
                                << "";
}

void TestPrezzi::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, whole);
    QCOMPARE(prezzi::wholeNumber(text).value_or(QString()), whole);
}

// Make and model are joined by one space and percent-encoded after a fixed search prefix, with &,
// +, /, # and space all escaped. A make with spaces around it and no model loses its leading space
// but keeps one trailing space, written %20. Non-ASCII letters are encoded as their UTF-8 bytes,
// so ë becomes %C3%AB.
void TestPrezzi::webSearchAddress_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("address");
    // Every expected address begins with this prefix.
    const QString google = QStringLiteral("https://www.google.com/search?q=");
    QTest::newRow("signs of a query") << "B&B"
                                      << "C+C 1/2" << google + "B%26B%20C%2BC%201%2F2";
    QTest::newRow("no model keeps the space") << " Fiat "
                                              << "" << google + "Fiat%20";
    QTest::newRow("UTF-8") << QString::fromUtf8("Citroën") << "C3 #1"
                           << google + "Citro%C3%ABn%20C3%20%231";
}

void TestPrezzi::webSearchAddress()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, address);
    QCOMPARE(prezzi::webSearchAddress(make, model), address);
}

// QTEST_APPLESS_MAIN runs the tests without a QApplication, which is enough for functions that
// only take and return texts.
QTEST_APPLESS_MAIN(TestPrezzi)
#include "tst_prezzi.moc"
