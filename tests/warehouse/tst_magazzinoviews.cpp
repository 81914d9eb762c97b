// The warehouse search and export, opened from the article card.
#include "CardTest.h"
#include "Records.h"
#include "archive/Record.h"
#include "forms/ResultPanel.h"
#include "warehouse/ArticoloLine.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MagazzinoViews.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableView>

namespace {

// Archive file name shared by writeArchive, which fills it, and exportWindow, which checks that
// the export reads from this same path.
const QString kFile = QString::fromLatin1(kMagazzinoFile);

// Fills only code, make and model, with make and model blank unless given; the builder is returned
// so callers can chain further text fields before it becomes a record.
RecordBuilder articolo(const QString& codice, const QString& marca = {},
                       const QString& modello = {})
{
    RecordBuilder r(kArticoloSchema);
    r.text("txtCodice", codice).text("txtMarca", marca).text("txtModello", modello);
    return r;
}

using Criteria = QList<std::pair<QString, QString>>; // criterion, typed text

} // namespace

// Registering the list type lets criteriaSelectRecords_data use Criteria as a QTest data column.
Q_DECLARE_METATYPE(Criteria)

class TestMagazzinoViews : public CardTest {
    Q_OBJECT
public:
    TestMagazzinoViews() : CardTest("txtCodice") {}

private slots:
    void init();
    void cleanup();

    void criteriaOfTheSearch();
    void criteriaSelectRecords_data();
    void criteriaSelectRecords();
    void lineOfAnArticle_data();
    void lineOfAnArticle();
    void doubleClickLoadsTheWholeRecord_data();
    void doubleClickLoadsTheWholeRecord();
    void searchPrintout();
    void exportColumns_data();
    void exportColumns();
    void exportWindow();

private:
    // Records are joined with no separator, so the file holds them back to back in the given
    // order, and that order sets their record numbers.
    void writeArchive(const QList<QByteArray>& records) { m_ctx->writeFile(kFile, records.join()); }
    // The route is passed only when the window type has setRoute, checked at compile time, and a
    // word was given. A window that is never exposed gives null, so every caller QVERIFYs the
    // result before using it.
    template <class W> std::unique_ptr<W> open(const char* word = nullptr)
    {
        auto w = std::make_unique<W>(m_ctx->context, m_card.get());
        if constexpr (requires { w->setRoute(QString()); })
            if (word)
                w->setRoute(QLatin1String(word));
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // A single click first selects the row at the centre of its column-0 rectangle, then the
    // double click at the same point acts on that row.
    void doubleClick(ResultPanel* results, int row)
    {
        QListView* list = results->list();
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
};

// Each test function gets a new warehouse card built by this factory, and the card is registered
// under the warehouse area of the context's windows.
void TestMagazzinoViews::init()
{
    start([](Context& ctx) { return std::make_unique<TfrmMagazzino>(ctx); });
    m_ctx->windows.add(Area::Magazzino, m_card.get());
}

// Pairs with start in init, so no card or context state carries over from one test function to the
// next.
void TestMagazzinoViews::cleanup()
{
    stop();
}

// Checks the order, captions, bound fields and lengths of the ten criteria, and that Return moves
// focus through them in order. After ten presses focus wraps back to the first field.
void TestMagazzinoViews::criteriaOfTheSearch()
{
    const struct {
        const char* name;
        const char* caption;
        int length;
    } expected[] = {
        {"txtCodice", "Codice articolo:", 30},
        {"txtTipologia", "Tipologia:", 250},
        {"txtMarca", "Marca:", 250},
        {"txtModello", "Modello:", 250},
        {"txtDescrizione", "Descrizione:", 250},
        {"txtAccessori", "Accessori:", 250},
        {"txtFornitore", "Fornitore:", 250},
        {"txtDocumento", "Estremi documento di acquisto:", 250},
        {"txtCollocazione", "Collocazione in magazzino:", 250},
        {"txtNote", "Note:", 250},
    };
    const SearchView& view = trovaMagazzinoView();
    // Comparing the counts first keeps the index loop below from reading past the expected table.
    QCOMPARE(view.criteria.size(), qsizetype(std::size(expected)));
    const auto w = open<TfrmTrovaMagazzino>("magazzino");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Trova articoli in magazzino"));
    for (qsizetype i = 0; i < view.criteria.size(); ++i) {
        const SearchCriterion& c = view.criteria[i];
        QCOMPARE(QLatin1String(c.name), QLatin1String(expected[i].name));
        QCOMPARE(QString::fromUtf8(c.caption), QString::fromUtf8(expected[i].caption));
        // Comparing offsets ties each criterion to the record layout of the article schema rather
        // than only to a widget name.
        QCOMPARE(c.field.offset, kArticoloSchema.ref(expected[i].name).offset);
        QCOMPARE(child<QLineEdit>(w.get(), QLatin1String(c.name))->maxLength(), expected[i].length);
        // Focus must already be on the i-th criterion before its Return press, so the window has
        // to open with focus on the first field.
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(c.name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCodice"));
}

// Records are numbered 1 to 3 in write order. The rows show that matching ignores case and works
// on substrings: "flt" matches FLT-01 and FLT-02, and "fattura 7" matches "Fattura 77". Several
// criteria must all hold: "BOSCH" plus "filt" leaves only record 1. All-blank criteria list every
// record.
void TestMagazzinoViews::criteriaSelectRecords_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QList<qint64>>("records");
    QTest::newRow("all blank") << Criteria{} << QList<qint64>{1, 2, 3};
    QTest::newRow("code") << Criteria{{"txtCodice", "flt"}} << QList<qint64>{1, 2};
    QTest::newRow("make and type")
        << Criteria{{"txtMarca", "BOSCH"}, {"txtTipologia", "filt"}} << QList<qint64>{1};
    QTest::newRow("document") << Criteria{{"txtDocumento", "fattura 7"}} << QList<qint64>{2};
    QTest::newRow("location") << Criteria{{"txtCollocazione", "b2"}} << QList<qint64>{3};
    QTest::newRow("accessories") << Criteria{{"txtAccessori", "valvola"}} << QList<qint64>{3};
    QTest::newRow("nothing") << Criteria{{"txtNote", "assente"}} << QList<qint64>{};
}

void TestMagazzinoViews::criteriaSelectRecords()
{
    QFETCH(Criteria, criteria);
    QFETCH(QList<qint64>, records);
    writeArchive({articolo(QStringLiteral("FLT-01"), QStringLiteral("Bosch"))
                      .text("txtTipologia", QStringLiteral("Filtri")),
                  articolo(QStringLiteral("FLT-02"), QStringLiteral("Bosch"))
                      .text("txtTipologia", QStringLiteral("Cinghie"))
                      .text("txtDocumento", QStringLiteral("Fattura 77")),
                  articolo(QStringLiteral("PNEU"), QStringLiteral("Pirelli"))
                      .text("txtCollocazione", QStringLiteral("Scaffale B2"))
                      .text("txtAccessori", QStringLiteral("Valvola"))});
    const auto w = open<TfrmTrovaMagazzino>("magazzino");
    QVERIFY(w);
    for (const auto& [name, text] : criteria)
        child<QLineEdit>(w.get(), name)->setText(text);
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnCerca")), Qt::LeftButton);
    // A search that succeeds, even with no match, must leave no message behind.
    QVERIFY(m_ctx->messages.take().isEmpty());
    QList<qint64> listed;
    for (int row = 0; row < w->results()->model()->rowCount(); ++row)
        listed << w->results()->model()->recordOf(row);
    QCOMPARE(listed, records);
    // The count follows the expected list, so the "code" row reads "Il presente elenco contiene 2
    // schede."
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente elenco contiene %1 schede.").arg(records.size()));
}

// Expected layout: the code padded to 30, then two spaces and make and model joined by one space
// and held to 40, then a cost and a stock figure each held to 12, and the note unpadded at the
// end. The spaces around " Bosch " do not appear in the line. In the second row the 30-character
// code stays whole, "Magneti Marelli Pompa benzina elettrica " is cut at 40 and the cost is cut to
// "1234567890,1".
void TestMagazzinoViews::lineOfAnArticle_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    QTest::newRow("every column") << articolo(QStringLiteral("FLT-01"), QStringLiteral(" Bosch "),
                                              QStringLiteral("F 026"))
                                         .text("txtCosto", QStringLiteral("3,50"))
                                         .text("txtGiacenza", QStringLiteral("-3"))
                                         .text("txtNote", QStringLiteral("Originale"))
                                         .bytes()
                                  << QStringLiteral("FLT-01                        "
                                                    "  Bosch F 026                             "
                                                    "  Costo: 3,50        "
                                                    "  Giacenza: -3          "
                                                    "  Note: Originale");
    QTest::newRow("long columns cut")
        << articolo(QStringLiteral("COD-0123456789-0123456789-0123"),
                    QStringLiteral("Magneti Marelli"),
                    QStringLiteral("Pompa benzina elettrica universale"))
               .text("txtCosto", QStringLiteral("1234567890,1234"))
               .bytes()
        << QStringLiteral("COD-0123456789-0123456789-0123"
                          "  Magneti Marelli Pompa benzina elettrica "
                          "  Costo: 1234567890,1"
                          "  Giacenza:             "
                          "  Note: ");
}

void TestMagazzinoViews::lineOfAnArticle()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    // The line is built straight from the raw record bytes using the search view's line layout,
    // with no window open.
    QCOMPARE(buildLine(trovaMagazzinoView().line, record.constData()), line);
}

// Both records share code, make, model and stock, so their list lines look the same, and only the
// row decides which record is loaded.
void TestMagazzinoViews::doubleClickLoadsTheWholeRecord_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("second, same line") << 1;
}

void TestMagazzinoViews::doubleClickLoadsTheWholeRecord()
{
    QFETCH(int, row);
    const auto same = [](const QString& descrizione) {
        return articolo(QStringLiteral("PNEU"), QStringLiteral("Pirelli"), QStringLiteral("P7"))
            .text("txtDescrizione", descrizione)
            .text("txtGiacenza", QStringLiteral("4"));
    };
    // The first record carries memo, file and folder fields that the second lacks, and the second
    // carries only the VAT percentage. The row whose record is loaded must show its own values,
    // with blanks where its record is empty.
    writeArchive({same(QStringLiteral("Uno"))
                      .text("memConsumo", QStringLiteral("B"))
                      .text("memOnde", QStringLiteral("2"))
                      .text("lblFile01", QStringLiteral("/doc/uno.pdf"))
                      .text("lblCartella", QStringLiteral("/cartella")),
                  same(QStringLiteral("Due")).text("txtPercIva", QStringLiteral("22"))});
    const auto w = open<TfrmTrovaMagazzino>("magazzino");
    QVERIFY(w);
    // Runs the search with every criterion blank, so both records are listed.
    w->search();
    doubleClick(w->results(), row);
    // A double click on a result accepts and closes the search dialog.
    QCOMPARE(w->result(), int(QDialog::Accepted));
    // The card position is the 1-based record number, so row 1 gives "2".
    QCOMPARE(m_card->position(), QString::number(row + 1));
    QCOMPARE(m_card->fieldText("txtDescrizione"), row == 0 ? "Uno" : "Due");
    QCOMPARE(m_card->fieldText("memConsumo"), row == 0 ? "B" : "");
    QCOMPARE(m_card->fieldText("memOnde"), row == 0 ? "2" : "");
    QCOMPARE(m_card->fieldText("lblFile01"), row == 0 ? "/doc/uno.pdf" : "");
    QCOMPARE(m_card->fieldText("lblCartella"), row == 0 ? "/cartella" : "");
    QCOMPARE(m_card->fieldText("txtPercIva"), row == 0 ? "" : "22");
    // Loading a record must not mark the card as edited.
    QVERIFY(!m_card->isModified());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// One click on print must give exactly one job, whose data text is the result lines joined by
// newlines.
void TestMagazzinoViews::searchPrintout()
{
    writeArchive({articolo(QStringLiteral("A")), articolo(QStringLiteral("B"))});
    const auto w = open<TfrmTrovaMagazzino>("magazzino");
    QVERIFY(w);
    w->search();
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")),
             QStringLiteral("Riepilogo articoli in magazzino"));
    QCOMPARE(report.text(QStringLiteral("memDati")), w->results()->model()->lines().join('\n'));
}

// Table of the 23 export columns in order. The file width and grid width match for each column,
// and the file and grid headers differ only at index 9.
void TestMagazzinoViews::exportColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("field");
    const struct {
        const char* header;
        int width;
        const char* field;
    } columns[] = {
        {"Codice articolo", 250, "txtCodice"},
        {"Tipologia", 250, "txtTipologia"},
        {"Marca", 250, "txtMarca"},
        {"Modello", 250, "txtModello"},
        {"Descrizione", 400, "txtDescrizione"},
        {"Accessori", 400, "txtAccessori"},
        {"Fornitore", 250, "txtFornitore"},
        {"Recapito preferenziale", 250, "txtRecapiti"},
        {"Data acquisto", 200, "txtData"},
        {"Estremi documento acquisto", 350, "txtDocumento"},
        {"Modalità ordine merce", 350, "txtOrdine"},
        {"Giacenza", 200, "txtGiacenza"},
        {"Costo", 200, "txtCosto"},
        {"Valore", 200, "txtValore"},
        {"Prezzo senza IVA", 200, "txtPrezzo"},
        {"Perc. IVA", 150, "txtPercIva"},
        {"Prezzo con IVA", 200, "txtPrezzo_con_Iva"},
        {"Collocazione in magazzino", 350, "txtCollocazione"},
        {"Consumo pneumatici", 200, "memConsumo"},
        {"Aderenza pneumatici", 200, "memAderenza"},
        {"Rumorosità pneumatici", 200, "memRumore"},
        {"Onde nere pneumatici", 200, "memOnde"},
        {"Note", 400, "txtNote"},
    };
    // Checking the count here makes the data rows cover every column of the view.
    QCOMPARE(expMagazzinoView().columns.size(), qsizetype(std::size(columns)));
    for (int i = 0; i < int(std::size(columns)); ++i)
        QTest::addRow("%d %s", i + 1, columns[i].header)
            << i << QString::fromUtf8(columns[i].header) << columns[i].width
            << QString::fromLatin1(columns[i].field);
}

void TestMagazzinoViews::exportColumns()
{
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(QString, field);
    const ExportColumn& c = expMagazzinoView().columns.at(column);
    QCOMPARE(QString::fromUtf8(c.fileHeader), header);
    QCOMPARE(c.fileWidth, width);
    QCOMPARE(c.gridWidth, width);
    // Only the grid's tenth column says "di acquisto".
    QCOMPARE(QString::fromUtf8(c.gridHeader),
             column == 9 ? QStringLiteral("Estremi documento di acquisto") : header);
    // Each column takes its value directly from a schema field, and no column has a joined value.
    QCOMPARE(c.value.field.offset, kArticoloSchema.ref(field.toStdString()).offset);
    QVERIFY(!c.value.joined.isValid());
}

// The grid adds a leading "N." column before the 23 export columns, so export column i appears at
// grid column i+1: the document at index 9 shows at 10, and "Onde nere" at index 21 shows at 22.
void TestMagazzinoViews::exportWindow()
{
    const ExportView& view = expMagazzinoView();
    QCOMPARE(QLatin1String(view.fileName), QLatin1String("Magazzino.xls"));
    QCOMPARE(QLatin1String(view.sheetName), QLatin1String("Magazzino Autoricambi"));
    QCOMPARE(view.help, HelpTopicId::EsportaMagazzino);
    // The export source resolves to the same file that writeArchive fills, so the grid below shows
    // that record.
    QCOMPARE(view.source.path(m_ctx->context, nullptr), m_ctx->path(kFile));
    writeArchive({articolo(QStringLiteral("FLT-01"))
                      .text("txtDocumento", QStringLiteral("Fattura 15"))
                      .text("memOnde", QStringLiteral("2"))
                      .text("txtSottoscorta", QStringLiteral("3"))});
    // No route word is passed to the export window.
    const auto w = open<TfrmExpMagazzino>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(),
             QStringLiteral(" Esporta archivio Magazzino Autoricambi in Microsoft Excel"));
    const QAbstractItemModel* grid = w->grid()->model();
    // 23 export columns plus the "N." column gives 24.
    QCOMPARE(grid->columnCount(), 24);
    QCOMPARE(grid->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("N."));
    QCOMPARE(grid->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Estremi documento di acquisto"));
    QCOMPARE(grid->data(grid->index(0, 10)).toString(), QStringLiteral("Fattura 15"));
    QCOMPARE(grid->data(grid->index(0, 22)).toString(), QStringLiteral("2"));
    // The threshold is not exported.
    for (int c = 1; c < grid->columnCount(); ++c)
        QVERIFY(grid->data(grid->index(0, c)).toString() != QStringLiteral("3"));
}

QTEST_MAIN(TestMagazzinoViews)
#include "tst_magazzinoviews.moc"
