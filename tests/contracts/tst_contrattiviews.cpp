// The to-pay list, the search and the export of a contract window, over the year it has open.
#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "contracts/ContrattiAcquisto.h"
#include "contracts/ContrattiVendita.h"
#include "contracts/ContrattiViews.h"
#include "contracts/ContrattoLine.h"
#include "contracts/ContrattoRecord.h"
#include "forms/LineModel.h"
#include "forms/ResultPanel.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

const QString kArchive = QStringLiteral("Attenzione: il sistema non permette di accedere "
                                        "all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
                                        "di scrittura nella cartella di installazione del "
                                        "programma.");

// Builds one sale contract record with a fixed date, car, revision and price. Only the number, the
// customer and the to-pay text vary, and the flag text is stored exactly as given, so spellings
// other than the accepted one can be put in an archive.
QByteArray contract(const QString& number, const QString& customer, const QString& flag)
{
    return RecordBuilder(kContrattoSchema)
        .text("txtNumContratto", number)
        .text("txtData", QStringLiteral("05/03/2024"))
        .text("txtCliente", customer)
        .text("txtMarca", QStringLiteral("FIAT PANDA"))
        .text("txtDataRev", QStringLiteral("01/2023"))
        .text("txtPrezzoAcq", QStringLiteral("1500,00"))
        .text("chkDaSaldare", flag);
}

// What a list or search window of the test shows, line by line.
QStringList linesOf(ResultPanel* results)
{
    return results->model()->lines();
}

// Clicks the row's centre once and then double-clicks it, so the row is already current when the
// double-click reaches the list. The row is counted from 0 in the list's model.
void doubleClickLine(ResultPanel* results, int row)
{
    QListView* list = results->list();
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

} // namespace

// Drives a sale contracts card and the windows it opens modally. Each test opens a year, inspects
// the list, search or export window from inside withModal, and then checks what the card loaded
// once that window closed.
class TestContrattiViews : public CardTest {
    Q_OBJECT
public:
    TestContrattiViews() : CardTest("txtCliente") {}

private slots:
    void init();
    void cleanup();

    void contractLine();
    void toPayListOfTheOpenYear();
    void toPayListOfAnUnreadableArchive();
    void identicalLinesLoadTheClickedContract();
    void searchLoadsTheChosenContract();
    void exportOfTheOpenYear_data();
    void exportOfTheOpenYear();

private:
    // Types the year into txtAnno and presses btnApri, so the card works on the archive file named
    // after that year, such as 2024.cvv for sales.
    void openYear(const QString& year)
    {
        child<QLineEdit>(m_card.get(), QStringLiteral("txtAnno"))->setText(year);
        QTest::mouseClick(child<QPushButton>(m_card.get(), QStringLiteral("btnApri")),
                          Qt::LeftButton);
    }
};

// Each test starts with a new sale card registered under its area, and two archives. 2024 holds
// four contracts flagged "Sì", "No", "Sì" and "si"; 2023 holds one contract flagged "Sì".
void TestContrattiViews::init()
{
    start([](Context& ctx) { return std::make_unique<TfrmContrattiVendita>(ctx); });
    m_ctx->windows.add(Area::ContrattiVendita, m_card.get());
    m_ctx->writeFile(QStringLiteral("2024.cvv"),
                     contract("1", "Rossi Mario", "Sì") + contract("2", "Bianchi Anna", "No") +
                         contract("3", "Verdi Luca", "Sì") + contract("4", "Neri Ugo", "si"));
    m_ctx->writeFile(QStringLiteral("2023.cvv"), contract("9", "Gialli Ada", "Sì"));
}

void TestContrattiViews::cleanup()
{
    stop();
}

void TestContrattiViews::contractLine()
{
    const QByteArray record =
        RecordBuilder(kContrattoSchema)
            .text("txtNumContratto", QStringLiteral("12/2024"))
            .text("txtData", QStringLiteral("05/03/2024"))
            .text("txtCliente", QStringLiteral("Costantinopolitani Bartolomeo"))
            .text("txtCodFisc", QStringLiteral("CSTBTL80A01L219X"))
            .text("txtRecapito", QStringLiteral("011 1234567"))
            .text("txtMarca", QStringLiteral("Fiat Panda"))
            .text("txtTarga", QStringLiteral("AB123CD"))
            .text("txtPrezzoAcq", QStringLiteral("1500,00"));
    // The customer is cut to its first 24 characters: "Costantinopolitani Bartolomeo" has 29, so
    // "lomeo" is dropped. The price is shown with a euro sign.
    QCOMPARE(buildLine(kContrattoLine, record.constData()),
             QStringLiteral("N. 12/2024 del 05/03/2024  Costantinopolitani Barto  CF: "
                            "CSTBTL80A01L219X  Tel. 011 1234567   Fiat Panda            Targa: "
                            "AB123CD     Prezzo: € 1500,00"));
}

// Of the four 2024 contracts, only 1 and 3 hold "Sì". "No" and "si" are left out, and contract 9,
// in 2023, is never read. Double-clicking row 1 must close the list and load contract 3 into the
// card at position 3.
void TestContrattiViews::toPayListOfTheOpenYear()
{
    openYear(QStringLiteral("2024"));
    QStringList shown;
    // withModal presses cmdDaSaldare and passes the modal window it opens to the second lambda.
    // The lines are copied out before the double-click closes that window.
    QVERIFY(withModal([&] { click("cmdDaSaldare"); },
                      [&](QWidget* w) {
                          auto* list = qobject_cast<TfrmDaSaldareVen*>(w);
                          QVERIFY(list);
                          QCOMPARE(
                              list->windowTitle(),
                              QStringLiteral(" Riepilogo Contratti vendita veicoli da saldare"));
                          shown = linesOf(list->results());
                          doubleClickLine(list->results(), 1);
                      }));
    // Only "Sì" as stored, and only this year's.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].startsWith(QStringLiteral("N. 1 del 05/03/2024")));
    QVERIFY(shown[1].startsWith(QStringLiteral("N. 3 del 05/03/2024")));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_card->fieldText("txtCliente"), QStringLiteral("Verdi Luca"));
    QCOMPARE(m_card->position(), QStringLiteral("3"));
    // The card shows the flag exactly as stored.
    QCOMPARE(m_card->fieldText("chkDaSaldare"), QStringLiteral("Sì"));
}

void TestContrattiViews::toPayListOfAnUnreadableArchive()
{
    // A folder named 2022.cvv stands where the archive file would be, so opening that year's
    // archive as a file fails.
    QVERIFY(QDir(m_ctx->path(QString())).mkdir(QStringLiteral("2022.cvv")));
    openYear(QStringLiteral("2022"));
    QVERIFY(withModal([&] { click("cmdDaSaldare"); },
                      [&](QWidget* w) {
                          auto* list = qobject_cast<TfrmDaSaldareVen*>(w);
                          QVERIFY(list);
                          QVERIFY(linesOf(list->results()).isEmpty());
                          // With no line to double-click, the window is closed by hand so that
                          // withModal can return.
                          w->close();
                      }));
    // take() empties the log. The comparison requires exactly one error, with the archive text,
    // while the list still opened empty.
    QCOMPARE(m_ctx->messages.take(), MessageLog({{RecordedMessage::Error, kArchive}}));
}

// The two records differ only in their note, which the line does not show, so both lines read the
// same. Double-clicking row 0 must load the first record, so the list has to pick a contract by
// its row and not by matching the line's text.
void TestContrattiViews::identicalLinesLoadTheClickedContract()
{
    const auto twin = [](const char* note) {
        return RecordBuilder(kContrattoSchema)
            .text("txtNumContratto", QStringLiteral("1"))
            .text("txtCliente", QStringLiteral("Rossi Mario"))
            .text("txtNote", QString::fromLatin1(note))
            .yesNo("chkDaSaldare", true)
            .bytes();
    };
    m_ctx->writeFile(QStringLiteral("2021.cvv"), twin("prima") + twin("seconda"));
    openYear(QStringLiteral("2021"));
    QStringList shown;
    QVERIFY(withModal([&] { click("cmdDaSaldare"); },
                      [&](QWidget* w) {
                          auto* list = qobject_cast<TfrmDaSaldareVen*>(w);
                          QVERIFY(list);
                          shown = linesOf(list->results());
                          doubleClickLine(list->results(), 0);
                      }));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(m_card->fieldText("txtNote"), QStringLiteral("prima"));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
}

// The lower-case "anna" must find "Bianchi Anna" and nothing else, so the customer search ignores
// case and matches part of the name. The route names the sale archive.
void TestContrattiViews::searchLoadsTheChosenContract()
{
    openYear(QStringLiteral("2024"));
    QString route;
    QStringList shown;
    QVERIFY(withModal(
        [&] { click("cmdTrova"); },
        [&](QWidget* w) {
            auto* search = qobject_cast<TfrmTrovaContrattiVen*>(w);
            QVERIFY(search);
            route = search->route();
            child<QLineEdit>(search, QStringLiteral("txtCliente"))->setText(QStringLiteral("anna"));
            // The search runs only on this explicit call. Row 0 of its results is then
            // double-clicked, as in the to-pay list.
            search->search();
            shown = linesOf(search->results());
            doubleClickLine(search->results(), 0);
        }));
    QCOMPARE(route, QStringLiteral("contrattiven"));
    QCOMPARE(shown.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_card->fieldText("txtCliente"), QStringLiteral("Bianchi Anna"));
    QCOMPARE(m_card->position(), QStringLiteral("2"));
}

// Each row names the contract kind, the file the export writes, and the header its customer column
// must carry in that file.
void TestContrattiViews::exportOfTheOpenYear_data()
{
    QTest::addColumn<ContractKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("customerHeader");
    QTest::newRow("vendita") << ContractKind::Vendita << "Contratti_Vendita_Veicoli.xls"
                             << "Cognome e nome Acquirente";
    QTest::newRow("acquisto") << ContractKind::Acquisto << "Contratti_Acquisto_Veicoli.xls"
                              << "Cognome e nome Venditore";
}

void TestContrattiViews::exportOfTheOpenYear()
{
    QFETCH(ContractKind, kind);
    QFETCH(QString, file);
    QFETCH(QString, customerHeader);
    // For Vendita, the sale card from init is kept. For Acquisto, a one-contract 2023.cav is
    // written and a purchase card is shown in its place, so both rows find exactly one contract in
    // 2023.
    if (kind == ContractKind::Acquisto) {
        m_ctx->writeFile(QStringLiteral("2023.cav"), contract("5", "Blu Rita", "No"));
        show(std::make_unique<TfrmContrattiAcquisto>(m_ctx->context));
    }
    openYear(QStringLiteral("2023"));
    int rows = 0;
    QString gridHeader;
    QVERIFY(withModal([&] { click("cmdEsporta"); },
                      [&](QWidget* w) {
                          auto* exporter = qobject_cast<ExportWindow*>(w);
                          QVERIFY(exporter);
                          QAbstractItemModel* grid = exporter->grid()->model();
                          rows = grid->rowCount();
                          // The grid must call column 18 "Data ultima revisione", while the
                          // written file must call it "Ultima revisione" and never use the longer
                          // name.
                          gridHeader = grid->headerData(18, Qt::Horizontal).toString();
                          exporter->exportFile();
                          w->close();
                      }));
    QCOMPARE(rows, 1);
    QCOMPARE(gridHeader, QStringLiteral("Data ultima revisione"));
    // The export is read as Latin-1 text. Headers are searched between '>' and '<', that is, as
    // whole cell text.
    const QString written = QString::fromLatin1(m_ctx->readFile(file));
    QVERIFY(written.contains(QStringLiteral(">Ultima revisione<")));
    QVERIFY(!written.contains(QStringLiteral("Data ultima revisione")));
    QVERIFY(written.contains(QStringLiteral(">") + customerHeader + QStringLiteral("<")));
}

QTEST_MAIN(TestContrattiViews)
#include "tst_contrattiviews.moc"
