// The summaries of the vehicles available and sold, and how the inventory menu opens them.

#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "app/MenuRiepilogo.h"
#include "fleet/AutomezzoRecord.h"
#include "forms/ResultPanel.h"
#include "summaries/VeicoliDisponibili.h"
#include "summaries/VeicoliVenduti.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Kind = RecordedMessage::Kind;

// A vehicle whose flag is stored exactly as given: "Sì", "No", blanks around, or anything else.
QByteArray vehicle(const QString& flag, const QString& price,
                   const QString& marca = QStringLiteral("Fiat"))
{
    QByteArray r = RecordBuilder(kAutomezzoSchema)
                       .text("txtMarca", marca)
                       .text("txtModello", QStringLiteral("Panda"))
                       .text("txtTarga", QStringLiteral("AB123CD"))
                       .text("txtPrezzoAcq", price);
    // The availability flag is written by hand rather than through the builder's yes/no setter: a
    // length byte at the field's offset, then the Latin-1 bytes, so "Sì" stores 2 followed by 'S'
    // and the single byte for 'ì'. An empty flag stores length 0 and copies nothing. Because
    // replace() swaps in as many bytes as it removes, the record keeps its size.
    const FieldRef f = kAutomezzoSchema.at("chkDisponibile");
    const QByteArray stored = flag.toLatin1();
    r[f.offset] = char(stored.size());
    r.replace(f.offset + 1, stored.size(), stored);
    return r;
}

// Both summaries are built without a parent, so the test owns them through the unique_ptr and
// destroys them when the test function ends.
std::unique_ptr<VehicleSummary> make(Context& ctx, bool forSale)
{
    if (forSale)
        return std::make_unique<TfrmVeicoliDisponibili>(ctx, nullptr);
    return std::make_unique<TfrmVeicoliVenduti>(ctx, nullptr);
}

} // namespace

class TestRiepiloghiVeicoli : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh context, so the fleet file, the message log, printer jobs and help
    // topics never carry over from one test to the next.
    void init() { m_ctx = std::make_unique<TestContext>(); }
    void cleanup() { m_ctx.reset(); }

    void selection_data();
    void selection();
    void lineLayout();
    void longestLineIsNotCut();
    void unreadablePrices_data();
    void unreadablePrices();
    void archiveUnreadable();
    void windowAndCommands_data();
    void windowAndCommands();
    void printsLinesAndTotal();
    void menuOpensThemWithTheWaitingLine_data();
    void menuOpensThemWithTheWaitingLine();
    void menuOpensThemFromTheKeyboard();

private:
    // join() with no separator puts the fixed-layout records back to back, which is how the fleet
    // archive is laid out.
    void writeFleet(const QList<QByteArray>& records)
    {
        m_ctx->writeFile(QLatin1String(kFlottaFile), records.join());
    }
    // Returns null when the window is never exposed, so every caller must QVERIFY the result
    // before using it.
    std::unique_ptr<VehicleSummary> open(bool forSale)
    {
        auto w = make(m_ctx->context, forSale);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Collects the record number behind each row in display order. The first record written is
    // number 1, as the expected lists in the data rows show.
    QList<qint64> listed(const VehicleSummary& w)
    {
        QList<qint64> records;
        for (int row = 0; row < w.results()->model()->rowCount(); ++row)
            records << w.results()->model()->recordOf(row);
        return records;
    }
    static QString label(QWidget* w, const char* name)
    {
        return child<QLabel>(w, QLatin1String(name))->text();
    }

    std::unique_ptr<TestContext> m_ctx;
};

// Worked cases: "available" keeps records 1 and 2 and totals 10000,00 + 2500,50 = 12500,50, and
// "sold" keeps only record 3 with 8000,00. A price with four decimals is shown unchanged. The
// total 0,00005 + 1 is shown as 1,0001, and a whole total gets two decimals, as in "€ 1,00" and "€
// 0,00".
void TestRiepiloghiVeicoli::selection_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<bool>("forSale");
    QTest::addColumn<QList<qint64>>("records");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("count");

    const QStringList flags{"S\u00EC", "S\u00EC", "No"};
    const QStringList prices{"10000,00", "2500,50", "8000,00"};
    QTest::newRow("available") << flags << prices << true << QList<qint64>{1, 2} << "€ 12500,50"
                               << "Il presente riepilogo contiene 2 veicoli disponibili.";
    QTest::newRow("sold") << flags << prices << false << QList<qint64>{3} << "€ 8000,00"
                          << "Il presente riepilogo contiene 1 veicoli venduti.";
    QTest::newRow("four decimals")
        << QStringList{"S\u00EC"} << QStringList{"1,2345"} << true << QList<qint64>{1} << "€ 1,2345"
        << "Il presente riepilogo contiene 1 veicoli disponibili.";
    // Both vehicles are sold, so the sold summary lists records 1 and 2 and rounds their combined
    // price to four decimals.
    QTest::newRow("rounded to four") << QStringList{"No", "No"} << QStringList{"0,00005", "1"}
                                     << false << QList<qint64>{1, 2} << "€ 1,0001"
                                     << "Il presente riepilogo contiene 2 veicoli venduti.";
    // With no records at all, the total and the count still appear as zero. This differs from an
    // archive that cannot be read at all.
    QTest::newRow("empty archive available")
        << QStringList() << QStringList() << true << QList<qint64>() << "€ 0,00"
        << "Il presente riepilogo contiene 0 veicoli disponibili.";
    QTest::newRow("empty archive sold")
        << QStringList() << QStringList() << false << QList<qint64>() << "€ 0,00"
        << "Il presente riepilogo contiene 0 veicoli venduti.";
    // Any other content of the two bytes is in neither list.
    const QStringList odd{"", "Fo", "S\u00EC", "no", "S ", "No"};
    // Every price is 1, so the expected total of "€ 1,00" also confirms that exactly one vehicle
    // was picked.
    const QStringList ones(odd.size(), QStringLiteral("1"));
    // Matching is exact and case-sensitive. Only "Sì" (record 3) counts as available and only "No"
    // (record 6) as sold. Empty, "Fo", "no" and "S " belong to neither summary.
    QTest::newRow("odd flags available") << odd << ones << true << QList<qint64>{3} << "€ 1,00"
                                         << "Il presente riepilogo contiene 1 veicoli disponibili.";
    QTest::newRow("odd flags sold") << odd << ones << false << QList<qint64>{6} << "€ 1,00"
                                    << "Il presente riepilogo contiene 1 veicoli venduti.";
}

// Builds one record per flag and price pair, in order, so the record numbers in the data rows
// match list positions in the file.
void TestRiepiloghiVeicoli::selection()
{
    QFETCH(QStringList, flags);
    QFETCH(QStringList, prices);
    QFETCH(bool, forSale);
    QFETCH(QList<qint64>, records);
    QFETCH(QString, total);
    QFETCH(QString, count);
    QList<QByteArray> fleet;
    for (qsizetype i = 0; i < flags.size(); ++i)
        fleet << vehicle(flags[i], prices[i]);
    writeFleet(fleet);
    const auto w = open(forSale);
    QVERIFY(w);
    QCOMPARE(listed(*w), records);
    QCOMPARE(label(w.get(), "lblTotale"), total);
    QCOMPARE(label(w.get(), "panInfo"), count);
    // After opening, keyboard focus must rest on the search field.
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtTrova"));
    // A normal selection produces no message of any kind.
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// One vehicle with fields longer than their columns shows how each column is cut or padded.
void TestRiepiloghiVeicoli::lineLayout()
{
    writeFleet({RecordBuilder(kAutomezzoSchema)
                    .text("txtMarca", QStringLiteral("Alfa Romeo"))
                    .text("txtModello", QStringLiteral("Giulietta Sprint Veloce Quadrifoglio"))
                    .text("txtTarga", QStringLiteral("AB123CD-ROMA"))
                    .text("txtImmatricolazione", QStringLiteral("15/03/2019"))
                    .text("txtAlimentazione", QStringLiteral("Elettricità"))
                    .text("txtConducente", QStringLiteral("Rossi Mario"))
                    .text("txtRecapito", QStringLiteral("+39 333 1234567"))
                    .text("txtPrezzoAcq", QStringLiteral("12500,5"))
                    .yesNo("chkDisponibile", true)});
    const auto w = open(true);
    QVERIFY(w);
    // The plate cut to 10, the contact to 14, the price in full.
    const auto pad = [](const char* text, int n) {
        return QString::fromUtf8(text).leftJustified(n);
    };
    // Columns are joined by two spaces. Brand and model together are cut to 30 characters ("Alfa
    // Romeo Giulietta Sprint Ve"), fuel is padded to 13 and the driver to 25. The price "12500,5"
    // is printed as stored, without being reformatted to two decimals.
    QCOMPARE(w->results()->model()->lines(),
             QStringList{QStringLiteral("Alfa Romeo Giulietta Sprint Ve") + "  Targa: AB123CD-RO" +
                         "  Immatr. 15/03/2019" + "  " + pad("Elettricità", 13) + "  " +
                         pad("Rossi Mario", 25) + "  Tel. +39 333 123456" + "  Prezzo: € 12500,5"});
}

// Every text field holds 50 characters and the price holds 30, so this row yields the longest line
// the layout can produce.
void TestRiepiloghiVeicoli::longestLineIsNotCut()
{
    RecordBuilder full(kAutomezzoSchema);
    for (const char* name : {"txtMarca", "txtModello", "txtTarga", "txtImmatricolazione",
                             "txtAlimentazione", "txtConducente", "txtRecapito"})
        full.text(name, QString(50, u'W'));
    writeFleet({full.text("txtPrezzoAcq", QString(30, u'9')).yesNo("chkDisponibile", true)});
    const auto w = open(true);
    QVERIFY(w);
    QListView* list = w->results()->list();
    const QString line = w->results()->model()->lines().value(0);
    // The price column is never truncated, even after the other columns are cut.
    QVERIFY(line.endsWith(QString(30, u'9')));
    // The row's rectangle must be at least as wide as the whole line in the list's own font, so
    // the line is shown without elision.
    QVERIFY(list->visualRect(list->model()->index(0, 0)).width() >=
            list->fontMetrics().horizontalAdvance(line));
}

void TestRiepiloghiVeicoli::unreadablePrices_data()
{
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("warning");
    // "dieci" cannot be read as a number, so only 100,00 + 0,50 = 100,50 is totalled, and the
    // singular wording is used for a single bad record.
    QTest::newRow("one") << QStringList{"100,00", "dieci", "0,50"} << "€ 100,50"
                         << "Attenzione: 1 scheda contiene un valore non leggibile, escluso dal "
                            "totale.";
    // Both "1.000" and an empty price count as unreadable, which leaves 7 and the plural wording.
    QTest::newRow("two") << QStringList{"1.000", "", "7"} << "€ 7,00"
                         << "Attenzione: 2 schede contengono valori non leggibili, esclusi dal "
                            "totale.";
}

void TestRiepiloghiVeicoli::unreadablePrices()
{
    QFETCH(QStringList, prices);
    QFETCH(QString, total);
    QFETCH(QString, warning);
    QList<QByteArray> fleet;
    for (const QString& p : prices)
        fleet << vehicle(QStringLiteral("No"), p);
    writeFleet(fleet);
    const auto w = open(false);
    QVERIFY(w);
    // Every vehicle is listed and counted; the bad prices are only left out of the total.
    QCOMPARE(w->results()->model()->rowCount(), prices.size());
    QCOMPARE(label(w.get(), "lblTotale"), total);
    QCOMPARE(label(w.get(), "panInfo"), QStringLiteral("Il presente riepilogo contiene %1 veicoli "
                                                       "venduti.")
                                            .arg(prices.size()));
    // Exactly one warning is issued, however many prices are bad.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, warning}}));
}

void TestRiepiloghiVeicoli::archiveUnreadable()
{
    // A directory created at the archive's path makes the file impossible to read as data, which
    // forces the error path.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QLatin1String(kFlottaFile)));
    // Both summaries are opened in turn against the same context. take() empties the log between
    // them, so each window must raise its own error.
    for (const bool forSale : {true, false}) {
        const auto w = open(forSale);
        QVERIFY(w);
        QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
        QCOMPARE(w->results()->model()->rowCount(), 0);
        // Neither a total of nothing nor a count of none: the archive was not read.
        QCOMPARE(label(w.get(), "lblTotale"), QString());
        QCOMPARE(label(w.get(), "panInfo"), QString());
        // Printing is disabled when nothing was read.
        QVERIFY(!child<QPushButton>(w.get(), QStringLiteral("btnStampa"))->isEnabled());
    }
}

void TestRiepiloghiVeicoli::windowAndCommands_data()
{
    QTest::addColumn<bool>("forSale");
    QTest::addColumn<QString>("caption");
    // The expected caption starts with a space.
    QTest::newRow("available") << true << " Rotavia - Riepilogo Veicoli Disponibili";
    QTest::newRow("sold") << false << " Rotavia - Riepilogo Veicoli Venduti";
}

// The fleet holds one available and one sold vehicle, so either summary has exactly one row to
// click on.
void TestRiepiloghiVeicoli::windowAndCommands()
{
    QFETCH(bool, forSale);
    QFETCH(QString, caption);
    writeFleet({vehicle(QStringLiteral("S\u00EC"), QStringLiteral("1,00")),
                vehicle(QStringLiteral("No"), QStringLiteral("2,00"))});
    const auto w = open(forSale);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(label(w.get(), "infValore"), QStringLiteral("Valore totale:"));
    QVERIFY(child<QLabel>(w.get(), QStringLiteral("lblTotale"))->font().bold());
    QCOMPARE(label(w.get(), "lblRigo02"),
             QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                            "ricerca, fare di nuovo clic su Trova."));
    // No line to double-click for.
    QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lblRigo03")));
    QListView* list = w->results()->list();
    // The first row's centre, inside the viewport, is where the clicks are aimed.
    const QPoint line = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    // Neither a single nor a double click on a row closes the window or opens anything that takes
    // its place.
    QVERIFY(w->isVisible());

    QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("imgGuida")), Qt::LeftButton);
    // The help button records one topic, and both summaries share it.
    QCOMPARE(m_ctx->help.topics, QStringList{"Riepilogo veicoli venduti e disponibili."});
    QCOMPARE(child<QPushButton>(w.get(), QStringLiteral("btnStampa"))->toolTip(),
             QStringLiteral("Stampa riepilogo (Ctrl+P)"));
    QCOMPARE(child<QPushButton>(w.get(), QStringLiteral("btnEsci"))->toolTip(),
             QStringLiteral("Esci (Esc)"));
    QCOMPARE(child<QToolButton>(w.get(), QStringLiteral("imgGuida"))->toolTip(),
             QStringLiteral("Guida (F1)"));
    QVERIFY(m_ctx->messages.take().isEmpty());
    // Esc closes and empties the list.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    // Polls until the window hides, so a close that completes after the key event has returned
    // still passes.
    QTRY_VERIFY(!w->isVisible());
    // Closing also clears the model, not just the window.
    QCOMPARE(w->results()->model()->rowCount(), 0);

    // Trova on an empty list says so in an information box.
    m_ctx->writeFile(QLatin1String(kFlottaFile), {});
    const auto empty = open(forSale);
    QVERIFY(empty);
    // A click on Trova when the list has no rows gives an information box, not a warning.
    QTest::mouseClick(empty->results()->findButton(), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Information, QStringLiteral("Ricerca non applicabile: la lista "
                                                            "non contiene nessuna voce.")}}));
}

void TestRiepiloghiVeicoli::printsLinesAndTotal()
{
    // The second vehicle has a different brand, so the two printed lines differ and their order is
    // checked.
    writeFleet({vehicle(QStringLiteral("S\u00EC"), QStringLiteral("10000,00")),
                vehicle(QStringLiteral("S\u00EC"), QStringLiteral("2500,50"), "Lancia")});
    const auto w = open(true);
    QVERIFY(w);
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    // One click on print produces exactly one print job.
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")),
             QStringLiteral("Riepilogo Veicoli Disponibili"));
    QStringList body = w->results()->model()->lines();
    QCOMPARE(body.size(), 2);
    body << QStringLiteral("--------------------------")
         << QStringLiteral("VALORE TOTALE: € 12500,50");
    // The printed body is the on-screen lines in the same order, one per line, then a dashed rule
    // and the total in capitals with the same formatting as the total label.
    QCOMPARE(report.text(QStringLiteral("memDati")), body.join(u'\n'));
}

// Each summary can be opened from its button or from its picture.
void TestRiepiloghiVeicoli::menuOpensThemWithTheWaitingLine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("available") << "btnDisponibili"
                               << "TfrmVeicoliDisponibili";
    QTest::newRow("available picture") << "icoDisponibili"
                                       << "TfrmVeicoliDisponibili";
    QTest::newRow("sold") << "btnVenduti"
                          << "TfrmVeicoliVenduti";
    QTest::newRow("sold picture") << "icoVenduti"
                                  << "TfrmVeicoliVenduti";
}

void TestRiepiloghiVeicoli::menuOpensThemWithTheWaitingLine()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    writeFleet({vehicle(QStringLiteral("S\u00EC"), QStringLiteral("1,00"))});
    TfrmMenuRiepilogo menu(m_ctx->context);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* wait = child<QLabel>(&menu, QStringLiteral("lblAttendere"));
    auto* pressed = child<QAbstractButton>(&menu, button);
    // The waiting label stays hidden until the user acts.
    QVERIFY(!wait->isVisible());
    // Only a press is sent here, so the label must show before the click completes and before the
    // window is built.
    QTest::mousePress(pressed, Qt::LeftButton);
    QVERIFY(wait->isVisible());
    QString opened;
    bool waiting = false;
    bool maximised = false;
    // The release triggers the window. The second lambda inspects the window it is given while
    // that window is still open.
    QVERIFY(withModal([&] { QTest::mouseRelease(pressed, Qt::LeftButton); },
                      [&](QWidget* w) {
                          opened = QLatin1String(w->metaObject()->className());
                          // The waiting label is still visible while the summary is up.
                          waiting = wait->isVisible();
                          maximised = w->isMaximized();
                          QCOMPARE(w->parentWidget(), &menu);
                          // Rejecting ends the dialog, so the release call can return and the
                          // checks below can run.
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(opened, window);
    QVERIFY(waiting);
    QVERIFY(maximised);
    // Once the summary closes, the waiting label is hidden again.
    QVERIFY(!wait->isVisible());
    // The closed summary leaves no child window behind under the menu.
    QVERIFY(menu.findChildren<VehicleSummary*>().isEmpty());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// No fleet file is written here, because only the keyboard path and the waiting label are checked.
void TestRiepiloghiVeicoli::menuOpensThemFromTheKeyboard()
{
    TfrmMenuRiepilogo menu(m_ctx->context);
    menu.show();
    // The menu must be active so the focused button receives the Return key.
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    auto* wait = child<QLabel>(&menu, QStringLiteral("lblAttendere"));
    auto* button = child<QPushButton>(&menu, QStringLiteral("btnVenduti"));
    button->setFocus();
    bool waiting = false;
    // Return on the focused button opens the sold summary without any mouse press, and the waiting
    // label must still be shown while that summary is open.
    QVERIFY(withModal([&] { QTest::keyClick(button, Qt::Key_Return); },
                      [&](QWidget* w) {
                          waiting = wait->isVisible();
                          static_cast<QDialog*>(w)->reject();
                      }));
    QVERIFY(waiting);
    QVERIFY(!wait->isVisible());
}

QTEST_MAIN(TestRiepiloghiVeicoli)
#include "tst_riepiloghiveicoli.moc"
