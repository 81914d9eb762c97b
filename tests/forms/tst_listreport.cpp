#include "PdfWords.h"
#include "TestContext.h"
#include "forms/ListReport.h"
#include "report/ReportRenderer.h"

#include <QTest>

namespace {

constexpr qreal lineMm = 12.822 * 25.4 / 96;

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga%1 Rossi Mario").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

QString writePdf(const TestContext& t, const ReportDocument& report)
{
    const QString file = t.path(QStringLiteral("Elenco.pdf"));
    return writeReportPdf(report, file) ? file : QString();
}

} // namespace

class TestListReport : public QObject {
    Q_OBJECT

private slots:
    void linesFlowOverPagesUnderOneTitle_data();
    void linesFlowOverPagesUnderOneTitle();
    void fullWidthLineIsNotCutOrWrapped();
    void printListSendsTheFilledReport();
};

void TestListReport::linesFlowOverPagesUnderOneTitle_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    // The first page holds 53 lines under the title band, the others 56 each; the footer
    // follows the data band, which ends 10 units below the last line.
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one page") << 51 << 1;
    // The lines fit, the footer would too but for the 10 units below the data band.
    QTest::newRow("footer moved on by the gap below the data") << 52 << 2;
    QTest::newRow("footer pushed to a page of its own") << 53 << 2;
    QTest::newRow("lines over two pages") << 54 << 2;
    QTest::newRow("200 lines") << 200 << 4;
}

void TestListReport::linesFlowOverPagesUnderOneTitle()
{
    QFETCH(int, count);
    QFETCH(int, pages);
    TestContext t;
    const QString file = writePdf(t, listReport(QStringLiteral("Riepilogo Clienti"),
                                                numberedLines(count), QDate(2026, 1, 9)));
    QVERIFY(!file.isEmpty());
    QCOMPARE(pdfPageCount(file), pages);
    const auto words = pdfWords(file);

    // Title once, at the top of the first page, centred on its 273 mm band from 2 mm.
    const PdfWord title = findPhrase(words, QStringLiteral("Riepilogo Clienti"));
    QCOMPARE(title.page, 0);
    QVERIFY(qAbs(title.box.center().x() - 138.5) < 1 && qAbs(title.box.center().y() - 2.5) < 1);
    QCOMPARE(findPhrase(words, QStringLiteral("Riepilogo Clienti"), 1).page, -1);

    // Every line once, in order, from 3 mm at its pitch; a new page starts at the top.
    int page = 0;
    qreal previousTop = -1;
    for (int i = 1; i <= count; ++i) {
        const PdfWord w =
            findPhrase(words, QStringLiteral("Riga%1").arg(i, 3, 10, QLatin1Char('0')));
        QVERIFY2(w.page >= page, qPrintable(QString::number(i)));
        QVERIFY(qAbs(w.box.left() - 3) < 1);
        if (w.page == page && previousTop >= 0)
            QVERIFY(qAbs(w.box.top() - previousTop - lineMm) < 0.1);
        else if (w.page > 0)
            QVERIFY(w.box.top() < lineMm);
        else
            QVERIFY(w.box.top() > 5 && w.box.top() < 7 + lineMm);
        page = w.page;
        previousTop = w.box.top();
    }

    // Footer once, on the last page, below the last line.
    const PdfWord footer = findPhrase(words, QStringLiteral("Stampa eseguita in data 09/01/2026"));
    QCOMPARE(footer.page, pages - 1);
    QCOMPARE(findPhrase(words, QStringLiteral("Stampa eseguita"), 1).page, -1);
    QVERIFY(qAbs(footer.box.center().x() - 139) < 1);
    if (footer.page == page)
        QVERIFY(footer.box.top() > previousTop + lineMm);
    else
        QVERIFY(footer.box.top() < 5); // at the top of a page of its own
    QVERIFY(footer.box.bottom() < 190);
}

void TestListReport::fullWidthLineIsNotCutOrWrapped()
{
    // Courier New 8 pt puts 160 characters into the 273 mm memo.
    TestContext t;
    const QString line =
        QStringLiteral("Inizio") + QString(150, QLatin1Char('x')) + QStringLiteral("FINE");
    const QString file = writePdf(
        t, listReport(QStringLiteral("Titolo"), {line, QStringLiteral("dopo")}, QDate(2026, 1, 9)));
    const auto words = pdfWords(file);
    const PdfWord whole = findPhrase(words, line);
    QCOMPARE(whole.page, 0);
    QVERIFY(whole.box.right() < 3 + 273);
    QVERIFY(whole.box.right() > 3 + 265);
    QVERIFY(qAbs(findPhrase(words, QStringLiteral("dopo")).box.top() - whole.box.top() - lineMm) <
            0.1);
}

void TestListReport::printListSendsTheFilledReport()
{
    TestContext t;
    printList(t.context, nullptr, QStringLiteral("Materiali in esaurimento"), numberedLines(3));
    QCOMPARE(t.printer.jobs.size(), 1);
    QCOMPARE(t.printer.jobs[0].kind, RecordingPrinter::Job::Print);
    const ReportDocument& report = t.printer.jobs[0].report;
    QCOMPARE(report.orientation, QPageLayout::Landscape);
    QCOMPARE(report.text(QStringLiteral("memTitolo")), QStringLiteral("Materiali in esaurimento"));
    QCOMPARE(report.text(QStringLiteral("memDati")), numberedLines(3).join(QLatin1Char('\n')));
    QCOMPARE(report.text(QStringLiteral("memCalce")),
             QStringLiteral("Stampa eseguita in data 12/12/2026"));
    QVERIFY(qAbs(report.object(QStringLiteral("memDati"))->rect.height() - 3 * lineMm) < 1e-9);
}

QTEST_MAIN(TestListReport)
#include "tst_listreport.moc"
