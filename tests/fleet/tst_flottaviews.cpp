// The fleet search, the vehicles for sale and the fleet export, opened from the vehicle card.
#include "CardTest.h"
#include "Records.h"
#include "archive/Record.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "fleet/AutomezzoLine.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/Flotta.h"
#include "fleet/FlottaViews.h"
#include "forms/ResultPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// The fleet archive's file name as a QString. writeArchive writes the fixtures to it and the
// checks read it back through m_ctx.
const QString kFile = QString::fromLatin1(kFlottaFile);

// Starts a fleet record with make, model and plate, leaving the plate empty when none is given.
// The builder is returned so callers can chain further .text() and .yesNo() fields before it
// becomes the record's bytes.
RecordBuilder automezzo(const QString& marca, const QString& modello, const QString& targa = {})
{
    RecordBuilder r(kAutomezzoSchema);
    r.text("txtMarca", marca).text("txtModello", modello).text("txtTarga", targa);
    return r;
}

// A value of an import or a column, by the names of its record fields.
struct Value {
    // Name of the first record field whose text makes up the value.
    const char* field;
    // Optional second field whose text is joined after the first, as make and model are in "Marca
    // e modello". nullptr means the value reads one field only.
    const char* joined = nullptr;
};

// Compares by field offsets in kAutomezzoSchema, not by names, so two names at the same offset
// count as equal. With no joined name, the expected joined ref is a default FieldRef. So a
// single-field value matches only when its own joined ref carries that default offset.
bool sameValue(const FieldValue& value, const Value& expected)
{
    const FieldRef joined = expected.joined ? kAutomezzoSchema.ref(expected.joined) : FieldRef{};
    return value.field.offset == kAutomezzoSchema.ref(expected.field).offset &&
           value.joined.offset == joined.offset;
}

using Mapping = QList<std::pair<QString, Value>>; // target control, value

// Scans the search view's import table in order and returns the first target whose routing word
// equals the given word. The pointer refers into that table. nullptr comes back for an unknown
// word, which importsByRoutingWord turns into a failure through QVERIFY.
const ImportTarget* importFor(const char* word)
{
    for (const ImportTarget& target : trovaFlottaView().imports)
        if (QLatin1String(target.routingWord) == QLatin1String(word))
            return &target;
    return nullptr;
}

using Criteria = QList<std::pair<QString, QString>>; // criterion, typed text

} // namespace

// These declarations let QTest::addColumn and QFETCH carry Mapping, Area and Criteria values
// through data-driven rows.
Q_DECLARE_METATYPE(Mapping)
Q_DECLARE_METATYPE(Area)
Q_DECLARE_METATYPE(Criteria)

class TestFlottaViews : public CardTest {
    Q_OBJECT
public:
    TestFlottaViews() : CardTest("txtVeicolo") {}

private slots:
    // Qt Test runs init before each test function and cleanup after it, so every test starts from
    // a fresh card and context.
    void init();
    void cleanup();

    void searchOpensFromTheCard();
    void criteriaOfTheSearch();
    void criteriaSelectRecords_data();
    void criteriaSelectRecords();
    void lineOfAVehicle_data();
    void lineOfAVehicle();
    void doubleClickLoadsThatLinesOwnVehicle_data();
    void doubleClickLoadsThatLinesOwnVehicle();
    void importIntoTheCustomerCard_data();
    void importIntoTheCustomerCard();
    void importsByRoutingWord_data();
    void importsByRoutingWord();
    void searchPrintout();

    void forSaleListFromTheCard();
    void forSaleDoubleClickLoadsTheClickedVehicle();
    void forSaleEmptyListAndPrintout();

    void exportColumns_data();
    void exportColumns();
    void exportWindowData();

private:
    // Concatenates the records in the order given. The entry at index n becomes record n+1, which
    // is the numbering the tests expect from listed() and position().
    void writeArchive(const QList<QByteArray>& records) { m_ctx->writeFile(kFile, records.join()); }
    // Builds a window of type W on the test context with the given owner. It routes the window
    // only when W has setRoute and a word is passed. It returns nullptr if the window is never
    // exposed, so callers QVERIFY the result before using it.
    template <class W> std::unique_ptr<W> open(QWidget* owner, const char* word = nullptr)
    {
        auto w = std::make_unique<W>(m_ctx->context, owner);
        // The requires-expression lets this helper also serve window types without setRoute. For
        // those the word is ignored at compile time.
        if constexpr (requires { w->setRoute(QString()); })
            if (word)
                w->setRoute(QLatin1String(word));
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Clicks the row and then double-clicks it at the centre of its visual rectangle in the list's
    // viewport, the widget that receives mouse input for the items.
    void doubleClick(ResultPanel* results, int row)
    {
        QListView* list = results->list();
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
    // Collects the record number behind each row, in row order, through the model's recordOf. An
    // empty model gives an empty list.
    QList<qint64> listed(ResultPanel* results)
    {
        QList<qint64> records;
        for (int row = 0; row < results->model()->rowCount(); ++row)
            records << results->model()->recordOf(row);
        return records;
    }
};

// Each test gets a new TfrmFlotta card, registered under Area::Flotta so that window lookups by
// that area find this card.
void TestFlottaViews::init()
{
    start([](Context& ctx) { return std::make_unique<TfrmFlotta>(ctx); });
    m_ctx->windows.add(Area::Flotta, m_card.get());
}

void TestFlottaViews::cleanup()
{
    stop();
}

// Clicking cmdTrova must open the search modally. The handler records title, route and focused
// control only when the dialog is a TfrmTrovaFlotta. It rejects any dialog so that withModal can
// return.
void TestFlottaViews::searchOpensFromTheCard()
{
    writeArchive({automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"))});
    QString title, route, focus;
    QVERIFY(withModal([&] { click("cmdTrova"); },
                      [&](QWidget* w) {
                          if (auto* search = qobject_cast<TfrmTrovaFlotta*>(w)) {
                              title = search->windowTitle();
                              route = search->route();
                              focus = search->focusWidget()->objectName();
                          }
                          static_cast<QDialog*>(w)->reject();
                      }));
    // The leading space is part of the expected caption.
    QCOMPARE(title, QStringLiteral(" Trova automezzi in archivio"));
    QCOMPARE(route, QStringLiteral("flotta"));
    QCOMPARE(focus, QStringLiteral("txtVeicolo"));
}

// One row per criterion, in on-screen order. The control name can differ from the record field it
// reads: txtCodFisc reads txtCodFiscCed.
void TestFlottaViews::criteriaOfTheSearch()
{
    const struct {
        const char* name;
        const char* caption;
        const char* field;
        int length;
    } expected[] = {
        {"txtVeicolo", "Tipo veicolo:", "txtVeicolo", 50},
        {"txtAlimentazione", "Alimentazione:", "txtAlimentazione", 50},
        {"txtMarca", "Marca:", "txtMarca", 50},
        {"txtModello", "Modello:", "txtModello", 50},
        {"txtTarga", "Targa:", "txtTarga", 30},
        {"txtTelaio", "Telaio:", "txtTelaio", 50},
        {"txtConducente", "Acquirente o proprietario:", "txtConducente", 50},
        {"txtCodFisc", "Codice Fiscale:", "txtCodFiscCed", 16},
        {"txtIncidenti", "Incidenti subiti:", "txtIncidenti", 250},
        {"txtNote", "Note:", "txtNote", 250},
    };
    const SearchView& view = trovaFlottaView();
    // The size check comes first, so that expected[i] below stays within the table.
    QCOMPARE(view.criteria.size(), qsizetype(std::size(expected)));
    const auto w = open<TfrmTrovaFlotta>(m_card.get(), "flotta");
    QVERIFY(w);
    for (qsizetype i = 0; i < view.criteria.size(); ++i) {
        const SearchCriterion& c = view.criteria[i];
        QCOMPARE(QLatin1String(c.name), QLatin1String(expected[i].name));
        QCOMPARE(QString::fromUtf8(c.caption), QString::fromUtf8(expected[i].caption));
        QCOMPARE(c.field.offset, kAutomezzoSchema.ref(expected[i].field).offset);
        QCOMPARE(c.maxLength, expected[i].length);
        // The length limit is checked both in the view data and on the line edit actually built,
        // so the two cannot drift apart.
        QCOMPARE(child<QLineEdit>(w.get(), QLatin1String(c.name))->maxLength(), expected[i].length);
        // Enter goes round the criteria in this order.
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(c.name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtVeicolo"));
}

// Expected record numbers refer to the three fixtures written by criteriaSelectRecords. Matching
// shown here ignores case and accepts a part of the text: "FIAT" matches "Fiat", "ab1" matches
// "AB123CD". Several criteria must all match: "FIAT" alone fits records 1 and 2, and "pun" leaves
// only 2.
void TestFlottaViews::criteriaSelectRecords_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QList<qint64>>("records");

    QTest::newRow("all blank lists every record") << Criteria{} << QList<qint64>{1, 2, 3};
    QTest::newRow("codice fiscale criterion reads the buyer's code")
        << Criteria{{"txtCodFisc", "RSSMRA"}} << QList<qint64>{1};
    QTest::newRow("partita IVA in the same field")
        << Criteria{{"txtCodFisc", "0123"}} << QList<qint64>{2};
    // Record 3 holds "NTR…" only in txtCodFiscNot, so an empty result shows that the Codice
    // Fiscale criterion does not read that field.
    QTest::newRow("the notary's code is not looked at")
        << Criteria{{"txtCodFisc", "NTR"}} << QList<qint64>{};
    QTest::newRow("make and model both")
        << Criteria{{"txtMarca", "FIAT"}, {"txtModello", "pun"}} << QList<qint64>{2};
    QTest::newRow("model reads only the model")
        << Criteria{{"txtModello", "fiat"}} << QList<qint64>{};
    // "auto" occurs in both "Autovettura" and "Autocarro", hence records 1 and 3.
    QTest::newRow("type") << Criteria{{"txtVeicolo", "auto"}} << QList<qint64>{1, 3};
    QTest::newRow("fuel") << Criteria{{"txtAlimentazione", "ibr"}} << QList<qint64>{3};
    QTest::newRow("plate") << Criteria{{"txtTarga", "ab1"}} << QList<qint64>{1};
    QTest::newRow("chassis") << Criteria{{"txtTelaio", "zla"}} << QList<qint64>{3};
    QTest::newRow("owner") << Criteria{{"txtConducente", "mario"}} << QList<qint64>{1};
    QTest::newRow("accidents") << Criteria{{"txtIncidenti", "urto"}} << QList<qint64>{2};
    QTest::newRow("notes") << Criteria{{"txtNote", "KM 0"}} << QList<qint64>{1};
}

void TestFlottaViews::criteriaSelectRecords()
{
    QFETCH(Criteria, criteria);
    QFETCH(QList<qint64>, records);
    // Three fixtures, each carrying a distinct value in the fields the data rows probe, so every
    // criterion row singles out its expected records.
    writeArchive(
        {automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("AB123CD"))
             .text("txtVeicolo", QStringLiteral("Autovettura"))
             .text("txtConducente", QStringLiteral("Rossi Mario"))
             .text("txtCodFiscCed", QStringLiteral("RSSMRA80A01H501U"))
             .text("txtNote", QStringLiteral("Km 0")),
         automezzo(QStringLiteral("Fiat"), QStringLiteral("Punto"), QStringLiteral("BB222BB"))
             .text("txtVeicolo", QStringLiteral("Furgone"))
             .text("txtCodFiscCed", QStringLiteral("01234567890"))
             .text("txtIncidenti", QStringLiteral("Urto posteriore")),
         automezzo(QStringLiteral("Lancia"), QStringLiteral("Ypsilon"), QStringLiteral("CC333CC"))
             .text("txtVeicolo", QStringLiteral("Autocarro"))
             .text("txtAlimentazione", QStringLiteral("Ibrida"))
             .text("txtTelaio", QStringLiteral("ZLA84000001234567"))
             .text("txtCodFiscNot", QStringLiteral("NTRLGU60A01F205X"))});
    const auto w = open<TfrmTrovaFlotta>(m_card.get(), "flotta");
    QVERIFY(w);
    for (const auto& [name, text] : criteria)
        child<QLineEdit>(w.get(), name)->setText(text);
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnCerca")), Qt::LeftButton);
    // A search must raise no message box, whether or not it finds anything.
    QVERIFY(m_ctx->messages.take().isEmpty());
    QCOMPARE(listed(w->results()), records);
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(records.size()));
    // Records are fixed-size and numbered from 1, so record n starts at (n-1) ×
    // kAutomezzoSchema.size(). Record 2, for example, starts one schema size into the archive.
    // Each listed line must equal the line built from those bytes.
    const QByteArray archive = m_ctx->readFile(kFile);
    for (int row = 0; row < records.size(); ++row)
        QCOMPARE(w->results()->model()->lines().at(row),
                 automezzoLine(archive.constData() + (records[row] - 1) * kAutomezzoSchema.size()));
}

// Expected lines show the layout: make and model joined by one space, trimmed, padded or cut to 30
// characters. Then "  Targa: " and the plate in 12. Then two spaces and the owner in 25. Then "
// Tel. " and the contact in 15. Then two spaces and the notes, unpadded. "Mercedes-Benz Classe E
// 220 d Business" is cut to its first 30 characters, ending in "d B".
void TestFlottaViews::lineOfAVehicle_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    QTest::newRow("every column") << automezzo(QStringLiteral(" Fiat "), QStringLiteral("Panda"),
                                               QStringLiteral("AB123CD"))
                                         .text("txtConducente", QStringLiteral("Rossi Mario"))
                                         .text("txtRecapito", QStringLiteral("333 1234567"))
                                         .text("txtNote", QStringLiteral("Km 0"))
                                         .bytes()
                                  << QStringLiteral("Fiat Panda                    "
                                                    "  Targa: AB123CD     "
                                                    "  Rossi Mario              "
                                                    "  Tel. 333 1234567    "
                                                    "  Km 0");
    QTest::newRow("long columns cut")
        << automezzo(QStringLiteral("Mercedes-Benz"), QStringLiteral("Classe E 220 d Business"),
                     QStringLiteral("EF 456 GH ROMA"))
               .text("txtConducente", QStringLiteral("Autonoleggio Lombardo di Bergamo"))
               .text("txtRecapito", QStringLiteral("+39 035 1234567 int. 2"))
               .bytes()
        << QStringLiteral("Mercedes-Benz Classe E 220 d B"
                          "  Targa: EF 456 GH RO"
                          "  Autonoleggio Lombardo di "
                          "  Tel. +39 035 1234567"
                          "  ");
    // With empty fields the labels and padding remain, and the line ends in two spaces.
    QTest::newRow("no model, no notes") << automezzo(QStringLiteral("Piaggio"), QString()).bytes()
                                        << QStringLiteral("Piaggio                       "
                                                          "  Targa:             "
                                                          "                           "
                                                          "  Tel.                "
                                                          "  ");
}

void TestFlottaViews::lineOfAVehicle()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    QCOMPARE(automezzoLine(record.constData()), line);
    // The list of vehicles for sale shows the same line.
    QCOMPARE(buildLine(disponibiliView().line, record.constData()), line);
}

// Each row double-clicks a different one of two records whose lines are identical.
void TestFlottaViews::doubleClickLoadsThatLinesOwnVehicle_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
}

// The two records differ only in fields the line does not show. Loading by line text would
// therefore load the wrong record for one of the rows. The card's position, row+1, and the loaded
// chassis, flag, file and price prove that the clicked row's own record is the one loaded.
void TestFlottaViews::doubleClickLoadsThatLinesOwnVehicle()
{
    QFETCH(int, row);
    // Same make, model, plate, owner, contact and notes: the same line.
    writeArchive({automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("X1"))
                      .text("txtTelaio", QStringLiteral("TELAIO-UNO"))
                      .text("lblFile01", QStringLiteral("/doc/uno.pdf"))
                      .yesNo("chkDisponibile", true),
                  automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("X1"))
                      .text("txtTelaio", QStringLiteral("TELAIO-DUE"))
                      .text("txtPrezzoAcq", QStringLiteral("4500,00"))
                      .yesNo("chkDisponibile", false)});
    const auto w = open<TfrmTrovaFlotta>(m_card.get(), "flotta");
    QVERIFY(w);
    w->search();
    QCOMPARE(w->results()->model()->lines().at(0), w->results()->model()->lines().at(1));
    doubleClick(w->results(), row);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(m_card->position(), QString::number(row + 1));
    QCOMPARE(field("txtTelaio")->text(),
             row == 0 ? QStringLiteral("TELAIO-UNO") : QStringLiteral("TELAIO-DUE"));
    QCOMPARE(field<QCheckBox>("chkDisponibile")->isChecked(), row == 0);
    QCOMPARE(field<QLabel>("lblFile01")->text(),
             row == 0 ? QStringLiteral("/doc/uno.pdf") : QString());
    QCOMPARE(field("txtPrezzoAcq")->text(), row == 0 ? QString() : QStringLiteral("4500,00"));
    // A freshly loaded record leaves the card unmodified and raises no message.
    QVERIFY(!m_card->isModified());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestFlottaViews::importIntoTheCustomerCard_data()
{
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("modello");
    QTest::addColumn<QString>("shown");
    QTest::newRow("make and model") << "Fiat"
                                    << "Panda"
                                    << "Fiat Panda";
    QTest::newRow("no model: the space stays") << "Fiat"
                                               << ""
                                               << "Fiat ";
    // Longer than the customer's field of 50: cut there on screen, so shown, stored and
    // printed agree.
    const QString marca = QStringLiteral("Costruzioni Meccaniche Speciali");
    const QString modello = QStringLiteral("Allestimento Trasporto Persone Lusso");
    // 31 + 1 + 36 = 68 characters, so only the first 50 are expected.
    QTest::newRow("joined beyond the field")
        << marca << modello << (marca + u' ' + modello).left(50);
}

// Imports a vehicle into an unsaved customer card through impAutomezzo. The search opens with
// route "clienti", and a double-click on the first result copies the mapped fields. Fields outside
// the mapping, such as the fixture's txtConducente, and the customer's own entries stay as they
// were.
void TestFlottaViews::importIntoTheCustomerCard()
{
    QFETCH(QString, marca);
    QFETCH(QString, modello);
    QFETCH(QString, shown);
    writeArchive({automezzo(marca, modello, QStringLiteral("AB123CD"))
                      .text("txtVeicolo", QStringLiteral("Autovettura"))
                      .text("txtColore", QStringLiteral("Blu"))
                      .text("txtImmatricolazione", QStringLiteral("2019"))
                      .text("txtAlimentazione", QStringLiteral("Diesel"))
                      .text("txtConducente", QStringLiteral("Non copiato"))});
    TfrmClienti clienti(m_ctx->context);
    // The customer card is registered under Area::Clienti, the window the "clienti" import target
    // names.
    m_ctx->windows.add(Area::Clienti, &clienti);
    clienti.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clienti));
    clienti.setFieldText("txtCliente", QStringLiteral("Bianchi Ugo"));
    clienti.setFieldText("txtNote", QStringLiteral("Cliente storico"));
    QString title, route;
    QVERIFY(withModal(
        [&] { QTest::mouseClick(child<QToolButton>(&clienti, "impAutomezzo"), Qt::LeftButton); },
        [&](QWidget* w) {
            // Any other dialog is rejected, so withModal cannot hang. The title and route then
            // stay empty, and the checks below fail.
            auto* search = qobject_cast<TfrmTrovaFlotta*>(w);
            if (!search) {
                static_cast<QDialog*>(w)->reject();
                return;
            }
            title = search->windowTitle();
            route = search->route();
            search->search();
            doubleClick(search->results(), 0);
        }));
    QCOMPARE(title, QStringLiteral(" Trova automezzi in archivio"));
    QCOMPARE(route, QStringLiteral("clienti"));
    QCOMPARE(child<QLineEdit>(&clienti, "txtMarca")->text(), shown);
    QCOMPARE(clienti.fieldText("txtVeicolo"), QStringLiteral("Autovettura"));
    QCOMPARE(clienti.fieldText("txtColore"), QStringLiteral("Blu"));
    QCOMPARE(clienti.fieldText("txtImmatricolazione"), QStringLiteral("2019"));
    QCOMPARE(clienti.fieldText("txtAlimentazione"), QStringLiteral("Diesel"));
    QCOMPARE(clienti.fieldText("txtTarga"), QStringLiteral("AB123CD"));
    // Nothing else changes, and the card is still not stored.
    QCOMPARE(clienti.fieldText("txtCliente"), QStringLiteral("Bianchi Ugo"));
    QCOMPARE(clienti.fieldText("txtNote"), QStringLiteral("Cliente storico"));
    // An empty position means the customer card has still not been written to its archive.
    QCOMPARE(clienti.position(), QString());

    // Printing and then saving check that the imported text reaches the report and the stored
    // record trimmed of the trailing space.
    QTest::mouseClick(child<QToolButton>(&clienti, "cmdStampa"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&clienti, "cmdSalva"), Qt::LeftButton);
    const QByteArray saved = m_ctx->readFile(QString::fromLatin1(kClientiFile));
    QCOMPARE(record::text(saved, kClienteSchema.at("txtMarca")), shown.trimmed());
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    QCOMPARE(m_ctx->printer.jobs[0].report.text(QStringLiteral("txtCampo19")),
             shown.trimmed() + QStringLiteral("  -  Colore: Blu"));
    // Discards the messages raised by printing and saving; their wording is not checked here.
    m_ctx->messages.take();
    clienti.hide();
}

// Each mapping pairs a target control with the record field or fields that fill it, in table
// order. "clienti" and the contracts join make and model into txtMarca, while "scadenzario" copies
// them apart. An empty mapping, as for "flotta", stands for loading the whole record.
void TestFlottaViews::importsByRoutingWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Area>("window");
    QTest::addColumn<Mapping>("mapping");
    QTest::newRow("clienti") << "clienti" << Area::Clienti
                             << Mapping{{"txtVeicolo", {"txtVeicolo"}},
                                        {"txtMarca", {"txtMarca", "txtModello"}},
                                        {"txtColore", {"txtColore"}},
                                        {"txtImmatricolazione", {"txtImmatricolazione"}},
                                        {"txtAlimentazione", {"txtAlimentazione"}},
                                        {"txtTarga", {"txtTarga"}}};
    QTest::newRow("scadenzario") << "scadenzario" << Area::Scadenzario
                                 << Mapping{{"txtVeicolo", {"txtVeicolo"}},
                                            {"txtMarca", {"txtMarca"}},
                                            {"txtModello", {"txtModello"}},
                                            {"txtColore", {"txtColore"}},
                                            {"txtAlimentazione", {"txtAlimentazione"}},
                                            {"txtTarga", {"txtTarga"}},
                                            {"txtConducente", {"txtConducente"}},
                                            {"txtCodFisc", {"txtCodFiscCed"}},
                                            {"txtRecapito", {"txtRecapito"}}};
    // Both contract windows share one mapping, in which txtAccessori takes txtImpianti and
    // txtLibretto takes txtOfficina.
    const Mapping contract{{"txtVeicolo", {"txtVeicolo"}},
                           {"txtMarca", {"txtMarca", "txtModello"}},
                           {"txtTelaio", {"txtTelaio"}},
                           {"txtColore", {"txtColore"}},
                           {"txtAlimentazione", {"txtAlimentazione"}},
                           {"txtTarga", {"txtTarga"}},
                           {"txtCavalli", {"txtCavalli"}},
                           {"txtImmatricolazione", {"txtImmatricolazione"}},
                           {"txtAccessori", {"txtImpianti"}},
                           {"txtLibretto", {"txtOfficina"}},
                           {"txtPrezzoAcq", {"txtPrezzoAcq"}}};
    QTest::newRow("contrattiacq") << "contrattiacq" << Area::ContrattiAcquisto << contract;
    QTest::newRow("contrattiven") << "contrattiven" << Area::ContrattiVendita << contract;
    QTest::newRow("flotta") << "flotta" << Area::Flotta << Mapping{};
}

void TestFlottaViews::importsByRoutingWord()
{
    QFETCH(QString, word);
    QFETCH(Area, window);
    QFETCH(Mapping, mapping);
    const ImportTarget* target = importFor(word.toLatin1().constData());
    QVERIFY(target);
    QCOMPARE(target->window, window);
    // wholeRecord must be set exactly when no field mapping is expected.
    QCOMPARE(target->wholeRecord, mapping.isEmpty());
    QCOMPARE(target->fields.size(), mapping.size());
    // Fields are compared by position, so the table's order is part of what is checked. QVERIFY2
    // names the target control on failure.
    for (qsizetype i = 0; i < mapping.size(); ++i) {
        QCOMPARE(QLatin1String(target->fields[i].first), mapping[i].first);
        QVERIFY2(sameValue(target->fields[i].second, mapping[i].second),
                 qPrintable(mapping[i].first));
    }
}

// The printout carries a fixed title, and its body is the result lines joined with newlines, in
// list order.
void TestFlottaViews::searchPrintout()
{
    writeArchive({automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda")),
                  automezzo(QStringLiteral("Lancia"), QStringLiteral("Ypsilon"))});
    const auto w = open<TfrmTrovaFlotta>(m_card.get(), "flotta");
    QVERIFY(w);
    w->search();
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")), QStringLiteral("Riepilogo parco automezzi"));
    QCOMPARE(report.text(QStringLiteral("memDati")), w->results()->model()->lines().join('\n'));
}

// Only records whose flag is set through yesNo(true) are listed, so 1 and 5 are expected. Record 2
// has the flag false, record 3 has none, and record 4 has its flag bytes written by hand rather
// than through yesNo.
void TestFlottaViews::forSaleListFromTheCard()
{
    // The flag field of this record is written directly: one byte at the field's offset, then two
    // characters after it.
    QByteArray other = automezzo(QStringLiteral("Other"), QStringLiteral("Flag"));
    other[kAutomezzoSchema.at("chkDisponibile").offset] = 2;
    other.replace(kAutomezzoSchema.at("chkDisponibile").offset + 1, 2, "SI");
    writeArchive(
        {automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("A1"))
             .yesNo("chkDisponibile", true)
             .text("txtNote", QStringLiteral("Pronta consegna")),
         automezzo(QStringLiteral("Fiat"), QStringLiteral("Punto")).yesNo("chkDisponibile", false),
         automezzo(QStringLiteral("Nessun"), QStringLiteral("Flag")), other,
         automezzo(QStringLiteral("Lancia"), QStringLiteral("Ypsilon"))
             .yesNo("chkDisponibile", true)});
    QString title, focus;
    QList<qint64> records;
    QStringList lines;
    // The list opens modally from cmdDisponibili. The handler reads its state before rejecting it.
    QVERIFY(withModal([&] { click("cmdDisponibili"); },
                      [&](QWidget* w) {
                          if (auto* list = qobject_cast<TfrmDisponibili*>(w)) {
                              title = list->windowTitle();
                              records = listed(list->results());
                              lines = list->results()->model()->lines();
                              focus = list->focusWidget()->objectName();
                          }
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(title, QStringLiteral(" Riepilogo automezzi in vendita"));
    QCOMPARE(records, (QList<qint64>{1, 5}));
    const QByteArray archive = m_ctx->readFile(kFile);
    // Record 1 starts at offset 0, so its line is built straight from the archive's first byte and
    // must end with its notes.
    QCOMPARE(lines.value(0), automezzoLine(archive.constData()));
    QVERIFY(lines.value(0).endsWith(QStringLiteral("  Pronta consegna")));
    QCOMPARE(focus, QStringLiteral("txtTrova"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// Only record 1 is for sale, although record 2 gives the same line. Double-clicking must load
// record 1 and leave the card positioned on it. A later Save must then overwrite record 1 in
// place.
void TestFlottaViews::forSaleDoubleClickLoadsTheClickedVehicle()
{
    // A vehicle for sale and a later one, sold, that gives the same line.
    writeArchive({automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("A1"))
                      .yesNo("chkDisponibile", true)
                      .text("txtVeicolo", QStringLiteral("Autovettura"))
                      .text("txtTelaio", QStringLiteral("IN-VENDITA")),
                  automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("A1"))
                      .yesNo("chkDisponibile", false)
                      .text("txtTelaio", QStringLiteral("VENDUTO"))});
    const auto w = open<TfrmDisponibili>(m_card.get());
    QVERIFY(w);
    QCOMPARE(listed(w->results()), QList<qint64>{1});
    doubleClick(w->results(), 0);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QCOMPARE(field("txtTelaio")->text(), QStringLiteral("IN-VENDITA"));
    QVERIFY(field<QCheckBox>("chkDisponibile")->isChecked());
    // Stored and ready: a Save overwrites that vehicle.
    field("txtTelaio")->setText(QStringLiteral("CAMBIATO"));
    click("cmdSalva");
    // The save confirmation must be the only message raised.
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Information,
                          QStringLiteral("Le modifiche apportate alla scheda corrente sono state "
                                         "salvate in archivio.")}}));
    // record::text reads the field from the start of the data, that is from record 1.
    QCOMPARE(record::text(m_ctx->readFile(kFile), kAutomezzoSchema.at("txtTelaio")),
             QStringLiteral("CAMBIATO"));
    // The length check shows that the save did not append a further record.
    QCOMPARE(m_ctx->readFile(kFile).size(), 2 * 3502);
}

// The only record has no for-sale flag, so the list is empty. Searching an empty list yields a
// plain notice instead of a search. Printing still produces one job, with the title and an empty
// body.
void TestFlottaViews::forSaleEmptyListAndPrintout()
{
    writeArchive({automezzo(QStringLiteral("Fiat"), QStringLiteral("Panda"))});
    const auto w = open<TfrmDisponibili>(m_card.get());
    QVERIFY(w);
    QCOMPARE(w->results()->model()->rowCount(), 0);
    w->results()->findField()->setText(QStringLiteral("fiat"));
    QTest::mouseClick(w->results()->findButton(), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Plain,
                          QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna "
                                         "voce.")}}));
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    QCOMPARE(m_ctx->printer.jobs[0].report.text(QStringLiteral("memTitolo")),
             QStringLiteral("Riepilogo automezzi in vendita"));
    QCOMPARE(m_ctx->printer.jobs[0].report.text(QStringLiteral("memDati")), QString());
}

// One data row per export column, named by number and header. The size check at data time ensures
// that every column of the view is covered by a row. Only "Marca e modello" reads a joined second
// field.
void TestFlottaViews::exportColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("joined");
    const struct {
        const char* header;
        int width;
        const char* field;
        const char* joined;
    } columns[] = {
        {"Tipo veicolo", 250, "txtVeicolo", nullptr},
        {"Categoria", 120, "txtCategoria", nullptr},
        {"Marca e modello", 250, "txtMarca", "txtModello"},
        {"Colore", 250, "txtColore", nullptr},
        {"Alimentazione", 200, "txtAlimentazione", nullptr},
        {"Targa", 200, "txtTarga", nullptr},
        {"Impianti e accessori", 300, "txtImpianti", nullptr},
        {"Telaio", 250, "txtTelaio", nullptr},
        {"Data immatricolazione", 200, "txtImmatricolazione", nullptr},
        {"Cilindrata", 200, "txtCilindrata", nullptr},
        {"Cavalli fiscali / kW", 200, "txtCavalli", nullptr},
        {"Prezzo", 150, "txtPrezzoAcq", nullptr},
        {"Numero posti", 150, "txtPosti", nullptr},
        {"Pneumatici", 250, "txtPneumatici", nullptr},
        {"Compatibilità ambientale", 200, "txtAmbientale", nullptr},
        {"Libretto circolazione", 250, "txtOfficina", nullptr},
        {"Compagnia assicurazione", 250, "txtCompagnia", nullptr},
        {"Incidenti subiti", 300, "txtIncidenti", nullptr},
        {"Stato veicolo", 250, "txtStato", nullptr},
        {"Codice Fiscale Notaio", 250, "txtCodFiscNot", nullptr},
        {"Numero repertorio", 250, "txtRepertorio", nullptr},
        {"Acquirente o proprietario", 250, "txtConducente", nullptr},
        {"Codice Fiscale", 200, "txtCodFiscCed", nullptr},
        {"Recapito preferenziale", 250, "txtRecapito", nullptr},
        {"Note", 350, "txtNote", nullptr},
    };
    QCOMPARE(expFlottaView().columns.size(), qsizetype(std::size(columns)));
    for (int i = 0; i < int(std::size(columns)); ++i)
        QTest::addRow("%d %s", i + 1, columns[i].header)
            << i << QString::fromUtf8(columns[i].header) << columns[i].width
            << QString::fromLatin1(columns[i].field) << QString::fromLatin1(columns[i].joined);
}

// The file and the grid must use the same header and width for each column, and the value must
// read the expected field or fields.
void TestFlottaViews::exportColumns()
{
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(QString, field);
    QFETCH(QString, joined);
    const ExportColumn& c = expFlottaView().columns.at(column);
    QCOMPARE(QString::fromUtf8(c.fileHeader), header);
    QCOMPARE(c.fileWidth, width);
    QCOMPARE(QString::fromUtf8(c.gridHeader), header);
    QCOMPARE(c.gridWidth, width);
    // Keeps the joined name alive while sameValue reads its c_str(). The field's temporary
    // QByteArray lasts to the end of the full call expression.
    const std::string second = joined.toStdString();
    QVERIFY(sameValue(c.value,
                      {field.toLatin1().constData(), joined.isEmpty() ? nullptr : second.c_str()}));
}

// The export is checked through its fixed data: caption, file and sheet names, help topic, the
// schema it reads by identity, and the path resolved to the fleet archive. It also has no record
// condition.
void TestFlottaViews::exportWindowData()
{
    const ExportView& view = expFlottaView();
    QCOMPARE(QString::fromUtf8(view.caption),
             QStringLiteral(" Esporta archivio Flotta Automezzi in Microsoft Excel"));
    QCOMPARE(QLatin1String(view.fileName), QLatin1String("Flotta_Automezzi.xls"));
    QCOMPARE(QLatin1String(view.sheetName), QLatin1String("Flotta Automezzi"));
    QCOMPARE(view.help, HelpTopicId::EsportaFlotta);
    QCOMPARE(view.source.schema, &kAutomezzoSchema);
    QCOMPARE(view.source.path(m_ctx->context, nullptr), m_ctx->path(kFile));
    QVERIFY(!view.condition);
    // Make and model joined with one space, kept when the model is empty.
    const QByteArray record = automezzo(QStringLiteral("Fiat"), QString());
    QCOMPARE(valueText(view.columns.at(2).value, record.constData()), QStringLiteral("Fiat "));
}

// QTEST_MAIN supplies main() for this test class. The moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFlottaViews)
#include "tst_flottaviews.moc"
