// The list of the articles running out, opened over a card of the article archive.

#include "ArticoloCard.h"
#include "CardTest.h"
#include "Records.h"
#include "forms/ResultPanel.h"
#include "warehouse/ArticoloLine.h"
#include "warehouse/Sottoscorta.h"

#include <QDir>
#include <QListView>
#include <QPushButton>

namespace {

using Kind = RecordedMessage::Kind;

// Builds one archive record of the article schema with only the code, the stock and the threshold
// set. The other fields keep whatever RecordBuilder writes for them.
QByteArray articolo(const QString& code, const QString& stock, const QString& threshold)
{
    return RecordBuilder(kArticoloSchema)
        .text("txtCodice", code)
        .text("txtGiacenza", stock)
        .text("txtSottoscorta", threshold);
}

} // namespace

class TestSottoscorta : public CardTest {
    Q_OBJECT
public:
    TestSottoscorta() : CardTest("txtCodice") {}

private slots:
    // Each test starts a fresh article card and registers it in the Magazzino area of the
    // context's windows before any list is opened over it. cleanup stops it again.
    void init()
    {
        start(makeArticoloCard);
        m_ctx->windows.add(Area::Magazzino, m_card.get());
    }
    void cleanup() { stop(); }

    void listing_data();
    void listing();
    void windowAndPrintout();
    void doubleClickLoadsThatLinesRecord();
    void unreadableArchiveIsReported();

private:
    // Opens the list over the card and waits until it is shown. It returns nullptr when the window
    // never appears, which is why every caller checks the result with QVERIFY.
    std::unique_ptr<TfrmSottoscorta> openList()
    {
        auto w = std::make_unique<TfrmSottoscorta>(m_ctx->context, m_card.get());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Collects the record numbers of the listed rows in row order, so a test can compare which
    // archive records were chosen.
    static QList<qint64> listed(const TfrmSottoscorta& w)
    {
        QList<qint64> records;
        for (int row = 0; row < w.results()->model()->rowCount(); ++row)
            records << w.results()->model()->recordOf(row);
        return records;
    }
};

// Records are numbered from 1 in archive order, and an article is listed when its stock is at or
// below its threshold. So 5 at 5 and 4 under 5 are listed while 6 is not, and zero or negative
// stock against a threshold of 0 is listed too. Decimals are compared exactly and surrounding
// spaces are ignored: 5,0000000001 stays out, while 7 and 7,0 match. A record whose stock or
// threshold cannot be read, whether empty or containing a point, is still listed and counted in a
// single warning, worded singular or plural by the count.
void TestSottoscorta::listing_data()
{
    QTest::addColumn<QStringList>("stocks");
    QTest::addColumn<QStringList>("thresholds");
    QTest::addColumn<QList<qint64>>("records");
    QTest::addColumn<MessageLog>("messages");
    QTest::newRow("at, above and below the threshold")
        << QStringList{"5", "6", "4"} << QStringList{"5", "5", "5"} << QList<qint64>{1, 3}
        << MessageLog{};
    QTest::newRow("nothing in stock, no threshold")
        << QStringList{"0", "1", "-2"} << QStringList{"0", "0", "0"} << QList<qint64>{1, 3}
        << MessageLog{};
    QTest::newRow("decimals compared exactly")
        << QStringList{"5,0000000001", "4,99", " 7 "} << QStringList{"5", "5", "7,0"}
        << QList<qint64>{2, 3} << MessageLog{};
    QTest::newRow("one unreadable, the listing goes on")
        << QStringList{"5", "tre", "9"} << QStringList{"5", "1", "1"} << QList<qint64>{1, 2}
        << MessageLog{{Kind::Warning,
                       QStringLiteral("Attenzione: 1 scheda contiene un valore non leggibile.")}};
    QTest::newRow("empty stock and threshold are unreadable")
        << QStringList{"", "2", "1.000"} << QStringList{"", "x", "5"} << QList<qint64>{1, 2, 3}
        << MessageLog{{Kind::Warning, QStringLiteral("Attenzione: 3 schede contengono valori non "
                                                     "leggibili.")}};
    QTest::newRow("empty archive")
        << QStringList() << QStringList() << QList<qint64>() << MessageLog{};
}

void TestSottoscorta::listing()
{
    QFETCH(QStringList, stocks);
    QFETCH(QStringList, thresholds);
    QFETCH(QList<qint64>, records);
    QFETCH(MessageLog, messages);
    QList<QByteArray> archive;
    // The records get the codes COD1, COD2 and so on, and are written one after another as the
    // whole warehouse file.
    for (qsizetype i = 0; i < stocks.size(); ++i)
        archive << articolo(QStringLiteral("COD%1").arg(i + 1), stocks[i], thresholds[i]);
    m_ctx->writeFile(QLatin1String(kMagazzinoFile), archive.join());
    const auto w = openList();
    QVERIFY(w);
    QCOMPARE(listed(*w), records);
    QCOMPARE(m_ctx->messages.take(), messages);
    // After loading, the focus must be in the search field.
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtTrova"));
}

// Checks one listed article both as a line and as a printout. The line has the code padded to 30
// characters, then make and model joined and padded to 40, then cost and stock each padded to 12
// after their labels, then the note. The threshold does not appear, and the printout carries
// exactly the same line.
void TestSottoscorta::windowAndPrintout()
{
    m_ctx->writeFile(QLatin1String(kMagazzinoFile),
                     RecordBuilder(kArticoloSchema)
                         .text("txtCodice", QStringLiteral("FLT-001"))
                         .text("txtMarca", QStringLiteral("Bosch"))
                         .text("txtModello", QStringLiteral("Filtro olio"))
                         .text("txtCosto", QStringLiteral("12,50"))
                         .text("txtGiacenza", QStringLiteral("1"))
                         .text("txtSottoscorta", QStringLiteral("3"))
                         .text("txtNote", QStringLiteral("Riordinare")));
    const auto w = openList();
    QVERIFY(w);
    // The title begins with a space.
    QCOMPARE(w->windowTitle(), QStringLiteral(" Materiali in Esaurimento"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const QString line = QStringLiteral("FLT-001").leftJustified(30) + "  " +
                         QStringLiteral("Bosch Filtro olio").leftJustified(40) +
                         "  Costo: " + QStringLiteral("12,50").leftJustified(12) +
                         "  Giacenza: " + QStringLiteral("1").leftJustified(12) +
                         "  Note: Riordinare";
    QCOMPARE(w->results()->model()->lines(), QStringList{line});
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    // One press of the print button must give exactly one print job.
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")), QStringLiteral("Materiali in esaurimento"));
    QCOMPARE(report.text(QStringLiteral("memDati")), line);
}

// ALTRO, with stock 9 over a threshold of 1, stays out, so the list holds records 2 and 3.
// Double-clicking the first row must load record 2 itself, not the first record found with the
// same line. This shows in its position and in the consumption and threshold fields that only
// record 2 has.
void TestSottoscorta::doubleClickLoadsThatLinesRecord()
{
    // Two articles whose lines agree: the second is the one clicked.
    QByteArray first = articolo(QStringLiteral("GOM-1"), QStringLiteral("0"), QStringLiteral("2"));
    QByteArray second = RecordBuilder(kArticoloSchema)
                            .text("txtCodice", QStringLiteral("GOM-1"))
                            .text("txtGiacenza", QStringLiteral("0"))
                            .text("txtSottoscorta", QStringLiteral("4"))
                            .text("memConsumo", QStringLiteral("B"));
    m_ctx->writeFile(QLatin1String(kMagazzinoFile),
                     articolo(QStringLiteral("ALTRO"), QStringLiteral("9"), QStringLiteral("1")) +
                         second + first);
    const auto w = openList();
    QVERIFY(w);
    QCOMPARE(listed(*w), (QList<qint64>{2, 3}));
    QListView* list = w->results()->list();
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    // The single click selects the row before the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double click must close the list as accepted.
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    QCOMPARE(m_card->fieldText("memConsumo"), QStringLiteral("B"));
    QCOMPARE(m_card->fieldText("txtSottoscorta"), QStringLiteral("4"));
}

// A directory under the archive's file name makes the file unreadable. The list still opens,
// reports exactly one error and stays empty.
void TestSottoscorta::unreadableArchiveIsReported()
{
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QLatin1String(kMagazzinoFile)));
    const auto w = openList();
    QVERIFY(w);
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
    QCOMPARE(w->results()->model()->rowCount(), 0);
}

// QTEST_MAIN creates a full application, which the windows and mouse clicks need.
QTEST_MAIN(TestSottoscorta)
#include "tst_sottoscorta.moc"
