// The article inventory, and how the inventory menu opens it.

#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "app/MenuRiepilogo.h"
#include "forms/ResultPanel.h"
#include "summaries/Riepilogo.h"
#include "warehouse/ArticoloRecord.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Kind = RecordedMessage::Kind;

// The type label that the window shows when no type was asked.
const QString kAll = QStringLiteral("Tutti gli articoli in magazzino.");

// Every record gets the same code by default, so the records differ only in type and value.
QByteArray articolo(const QString& type, const QString& value,
                    const QString& code = QStringLiteral("ART"))
{
    return RecordBuilder(kArticoloSchema)
        .text("txtCodice", code)
        .text("txtTipologia", type)
        .text("txtValore", value);
}

// The text expected in panInfo for n listed articles.
QString count(qsizetype n)
{
    return QStringLiteral("Il presente inventario contiene %1 articoli.").arg(n);
}

} // namespace

// init gives every test function a fresh TestContext and cleanup drops it, so archive files and
// recorded messages never carry over from one test to the next.
class TestInventario : public QObject {
    Q_OBJECT
private slots:
    void init() { m_ctx = std::make_unique<TestContext>(); }
    void cleanup() { m_ctx.reset(); }

    void selection_data();
    void selection();
    void lineLayout();
    void unreadableValues();
    void archiveUnreadable();
    void windowAndCommands();
    void printout_data();
    void printout();
    void menuOpensItWithItsType();

private:
    void writeArchive(const QList<QByteArray>& records)
    {
        // The records are joined with nothing between them, in the order given.
        m_ctx->writeFile(QLatin1String(kMagazzinoFile), records.join());
    }
    // Returns null when the window is never exposed, so the caller's QVERIFY(w) fails instead of
    // testing a hidden window.
    std::unique_ptr<TfrmRiepilogo> open(const QString& asked)
    {
        auto w = std::make_unique<TfrmRiepilogo>(m_ctx->context, nullptr, asked);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // The record numbers of the rows in display order; the data rows show them counting archive
    // records from 1, so five records list as 1 to 5.
    static QList<qint64> listed(const TfrmRiepilogo& w)
    {
        QList<qint64> records;
        for (int row = 0; row < w.results()->model()->rowCount(); ++row)
            records << w.results()->model()->recordOf(row);
        return records;
    }
    static QString label(const QWidget* w, const char* name)
    {
        return child<QLabel>(w, QLatin1String(name))->text();
    }

    std::unique_ptr<TestContext> m_ctx;
};

void TestInventario::selection_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QList<qint64>>("records");
    QTest::addColumn<QString>("shownType");
    QTest::addColumn<QString>("total");

    QTest::newRow("empty warehouse, every type")
        << QStringList() << QStringList() << "" << QList<qint64>() << kAll << "€ 0,00";
    QTest::newRow("empty warehouse, one type")
        << QStringList() << QStringList() << "gomme" << QList<qint64>() << "gomme"
        << "€ 0,00";
    // Asking "GOMME" matches any case: record 1 "gomme invernali", record 3 "Cerchi e GOMME" and
    // record 5 "Gomme estive", which gives {1, 3, 5} and € 3,00 at one euro each.
    const QStringList types{"gomme invernali", "", "Cerchi e GOMME", "Filtri", "Gomme estive"};
    const QStringList ones(types.size(), QStringLiteral("1"));
    QTest::newRow("capitals on either side")
        << types << ones << "GOMME" << QList<qint64>{1, 3, 5} << "GOMME"
        << "€ 3,00";
    QTest::newRow("no type lists the untyped too")
        << types << ones << "" << QList<qint64>{1, 2, 3, 4, 5} << kAll << "€ 5,00";
    // A type of spaces alone counts as no type: all five records and the kAll label.
    QTest::newRow("a blank type is no type")
        << types << ones << "   " << QList<qint64>{1, 2, 3, 4, 5} << kAll << "€ 5,00";
    // " gomme" with its leading space matches only "Cerchi e GOMME", where a space comes before
    // GOMME, while the label shows the type trimmed.
    QTest::newRow("leading space kept in the test, not in the label")
        << types << ones << " gomme" << QList<qint64>{3} << "gomme"
        << "€ 1,00";
    // Both types contain a lowercase i, yet "Ì" matches neither, so accented letters are not
    // folded to plain ones.
    QTest::newRow("accented capitals are not folded")
        << QStringList{"Accessori", "Batterie"} << QStringList{"1", "1"} << "Ì" << QList<qint64>()
        << "Ì"
        << "€ 0,00";
    // 10,00 + 0,10 + 0,20 must give exactly 10,30, with comma decimals.
    QTest::newRow("total exact") << QStringList{"", "", ""} << QStringList{"10,00", "0,10", "0,20"}
                                 << "" << QList<qint64>{1, 2, 3} << kAll << "€ 10,30";
    // 1,23456 − 0,5 = 0,73456, which shows rounded to four decimals as 0,7346.
    QTest::newRow("total to four decimals") << QStringList{"", ""} << QStringList{"1,23456", "-0,5"}
                                            << "" << QList<qint64>{1, 2} << kAll << "€ 0,7346";
}

void TestInventario::selection()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, values);
    QFETCH(QString, asked);
    QFETCH(QList<qint64>, records);
    QFETCH(QString, shownType);
    QFETCH(QString, total);
    QList<QByteArray> archive;
    // Record i + 1 of the archive has type types[i] and value values[i].
    for (qsizetype i = 0; i < types.size(); ++i)
        archive << articolo(types[i], values[i]);
    writeArchive(archive);
    const auto w = open(asked);
    QVERIFY(w);
    QCOMPARE(listed(*w), records);
    QCOMPARE(label(w.get(), "titTipologia"), shownType);
    QCOMPARE(label(w.get(), "lblTotale"), total);
    QCOMPARE(label(w.get(), "panInfo"), count(records.size()));
    // The window opens with the focus in the search field.
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtTrova"));
    // take() also empties the log, so a clean archive must produce no message at all.
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestInventario::lineLayout()
{
    writeArchive({RecordBuilder(kArticoloSchema)
                      .text("txtCodice", QStringLiteral("PNE-205-55-R16-INVERNALE-MICHELIN"))
                      .text("txtMarca", QStringLiteral("Michelin"))
                      .text("txtModello", QStringLiteral("Alpin 6 205/55 R16 91H"))
                      .text("txtCosto", QStringLiteral("85,5"))
                      .text("txtGiacenza", QStringLiteral("12"))
                      .text("txtValore", QStringLiteral("1026,00"))});
    const auto w = open(QString());
    QVERIFY(w);
    // The 33-character code is cut to its first 30 characters, brand and model are joined by a
    // space and padded to 40, cost and stock are padded to 12, and the value comes last without
    // padding.
    QCOMPARE(w->results()->model()->lines(),
             QStringList{QStringLiteral("PNE-205-55-R16-INVERNALE-MICHE") + "  " +
                         QStringLiteral("Michelin Alpin 6 205/55 R16 91H").leftJustified(40) +
                         "  Costo: € " + QStringLiteral("85,5").leftJustified(12) + "  Giacenza: " +
                         QStringLiteral("12").leftJustified(12) + "  Valore: € 1026,00"});
    // Courier New 12, and a line is never cut off at the right.
    QListView* list = w->results()->list();
    QCOMPARE(list->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(list->font().pointSize(), 12);
    // The row must be at least 1600 pixels wide and at least as wide as 146 W's (30 + 2 + 40 + 11
    // + 12 + 12 + 12 + 12 + 15), the widest-glyph bound for a full line.
    const int width = list->visualRect(list->model()->index(0, 0)).width();
    QVERIFY(width >= 1600);
    QVERIFY(width >= list->fontMetrics().horizontalAdvance(
                         QString(30 + 2 + 40 + 11 + 12 + 12 + 12 + 12 + 15, u'W')));
}

void TestInventario::unreadableValues()
{
    // "dieci" and the empty value cannot be read, so the total is 100,00 + 0,50 = 100,50 and the
    // warning counts 2 cards.
    writeArchive({articolo(QString(), QStringLiteral("100,00")),
                  articolo(QString(), QStringLiteral("dieci")),
                  articolo(QString(), QStringLiteral("0,50")), articolo(QString(), QString())});
    const auto w = open(QString());
    QVERIFY(w);
    // Every article is listed and counted; the bad values are only left out of the total.
    QCOMPARE(listed(*w), (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(label(w.get(), "lblTotale"), QStringLiteral("€ 100,50"));
    QCOMPARE(label(w.get(), "panInfo"), count(4));
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Warning, QStringLiteral("Attenzione: 2 schede contengono valori "
                                                        "non leggibili, esclusi dal totale.")}}));
}

void TestInventario::archiveUnreadable()
{
    // A folder in place of the archive file makes the archive unreadable without any special
    // permissions.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QLatin1String(kMagazzinoFile)));
    const auto w = open(QString());
    QVERIFY(w);
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
    // Neither an empty inventory nor € 0,00: the archive was not read.
    QCOMPARE(w->results()->model()->rowCount(), 0);
    // Empty labels, rather than a zero count and € 0,00, show that nothing was read; printing is
    // disabled as well.
    QCOMPARE(label(w.get(), "lblTotale"), QString());
    QCOMPARE(label(w.get(), "panInfo"), QString());
    QVERIFY(!child<QPushButton>(w.get(), QStringLiteral("btnStampa"))->isEnabled());
}

void TestInventario::windowAndCommands()
{
    writeArchive({articolo(QStringLiteral("Filtri"), QStringLiteral("1"))});
    const auto w = open(QString());
    QVERIFY(w);
    // The title keeps its leading space.
    QCOMPARE(w->windowTitle(), QStringLiteral(" Rotavia - Inventario Articoli"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(label(w.get(), "lblTipologia"), QStringLiteral("Tipologia selezionata:"));
    QCOMPARE(label(w.get(), "infValore"), QStringLiteral("Valore totale:"));
    QVERIFY(child<QLabel>(w.get(), QStringLiteral("lblTotale"))->font().bold());
    QCOMPARE(child<QPushButton>(w.get(), QStringLiteral("btnStampa"))->text(),
             QStringLiteral("Stampa inventario"));
    QCOMPARE(child<QPushButton>(w.get(), QStringLiteral("btnEsci"))->text(),
             QStringLiteral("Esci"));
    // A line cannot be opened.
    QListView* list = w->results()->list();
    const QPoint line = list->visualRect(list->model()->index(0, 0)).center();
    // Double-clicking the first row must leave the window open, as no card opens from a line.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    QVERIFY(w->isVisible());
    QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("imgGuida")), Qt::LeftButton);
    // The help button reports exactly one topic to the test's help recorder.
    QCOMPARE(m_ctx->help.topics, QStringList{"Visualizzazione inventario articoli."});
    QVERIFY(m_ctx->messages.take().isEmpty());
    // Esci hides the window and empties the list.
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnEsci")), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->results()->model()->rowCount(), 0);

    // Trova on an empty list says so in an information box.
    writeArchive({});
    const auto empty = open(QStringLiteral("gomme"));
    QVERIFY(empty);
    QTest::mouseClick(empty->results()->findButton(), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Information, QStringLiteral("Ricerca non applicabile: la lista "
                                                            "non contiene nessuna voce.")}}));
}

void TestInventario::printout_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("title");
    QTest::newRow("whole warehouse")
        << ""
        << "Inventario merce - Tipologia: Tutti gli articoli in magazzino.";
    // The title shows the asked type as typed, capitals included.
    QTest::newRow("one type") << "GOMME"
                              << "Inventario merce - Tipologia: GOMME";
}

void TestInventario::printout()
{
    QFETCH(QString, asked);
    QFETCH(QString, title);
    // Both records match either row's type, so the total is 10,00 + 0,5 = 10,50.
    writeArchive({articolo(QStringLiteral("Gomme"), QStringLiteral("10,00")),
                  articolo(QStringLiteral("Gomme"), QStringLiteral("0,5"))});
    const auto w = open(asked);
    QVERIFY(w);
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    // Printing goes to the test context's printer, which records exactly one job with its report.
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")), title);
    // The printed data is the window's own lines, then a dashed line and the total in capitals,
    // all joined by line feeds.
    QStringList body = w->results()->model()->lines();
    QCOMPARE(body.size(), 2);
    body << QStringLiteral("--------------------------")
         << QStringLiteral("VALORE TOTALE: € 10,50");
    QCOMPARE(report.text(QStringLiteral("memDati")), body.join(u'\n'));
}

void TestInventario::menuOpensItWithItsType()
{
    writeArchive({articolo(QStringLiteral("Gomme estive"), QStringLiteral("1")),
                  articolo(QStringLiteral("Filtri"), QStringLiteral("1"))});
    TfrmMenuRiepilogo menu(m_ctx->context);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    child<QLineEdit>(&menu, QStringLiteral("txtTipologia"))->setText(QStringLiteral("estive"));
    auto* wait = child<QLabel>(&menu, QStringLiteral("lblAttendere"));
    auto* button = child<QPushButton>(&menu, QStringLiteral("btnVisualizza"));
    // Only the press happens here, so the wait label can be checked before the release opens the
    // inventory.
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(wait->isVisible());
    QString type;
    QList<qint64> records;
    bool waiting = false;
    // The release opens the inventory modally; act checks it while it is open, the wait label
    // included, and then closes it by rejecting it.
    QVERIFY(withModal([&] { QTest::mouseRelease(button, Qt::LeftButton); },
                      [&](QWidget* w) {
                          auto* inventory = qobject_cast<TfrmRiepilogo*>(w);
                          QVERIFY(inventory);
                          QCOMPARE(w->parentWidget(), &menu);
                          QVERIFY(w->isMaximized());
                          type = label(w, "titTipologia");
                          records = listed(*inventory);
                          waiting = wait->isVisible();
                          inventory->reject();
                      }));
    // Only record 1, "Gomme estive", contains "estive".
    QCOMPARE(type, QStringLiteral("estive"));
    QCOMPARE(records, QList<qint64>{1});
    QVERIFY(waiting);
    // After the inventory closes, the wait label is hidden again and no inventory window is left
    // among the menu's children.
    QVERIFY(!wait->isVisible());
    QVERIFY(menu.findChildren<TfrmRiepilogo*>().isEmpty());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

QTEST_MAIN(TestInventario)
#include "tst_inventario.moc"
