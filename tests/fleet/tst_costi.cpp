// The cost sheet of a vehicle: its record, the checks of GESTIONE COSTI, the list and its
// total, the entry panel, closing and printing.

#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "fleet/AllegaExcel.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/CostiAccesso.h"
#include "fleet/CostiRecord.h"
#include "forms/FieldKinds.h"
#include "forms/ResultPanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

namespace {

using Kind = RecordedMessage::Kind;
using Answer = Messages::Answer;

// Caption handed to every sheet that openSheet creates; cardOpensTheVehiclesSheet expects it in
// lblTitolo, and printsLinesAndTotal expects it at the end of the printed title.
const QString kTitle = QStringLiteral("Fiat Panda con targa AB123CD");
// Refusal for a position label that is not a stored record number. The conditions rows show it for
// an empty label, zero, letters, signs, decimals, inner blanks, a number past the count and one
// too long for qint64.
const QString kNotStored =
    QStringLiteral("Attenzione: la gestione dei costi può avvenire soltanto dopo che la scheda "
                   "del veicolo è stata salvata in archivio.");
// Make, model and plate are checked in that order. "make before model" shows that a missing make
// hides a missing model and plate.
const QString kNoMake = QStringLiteral("Attenzione: per accedere alla gestione dei costi è "
                                       "necessario indicare la marca del veicolo.");
const QString kNoModel = QStringLiteral("Attenzione: per accedere alla gestione dei costi è "
                                        "necessario indicare il modello del veicolo.");
const QString kNoPlate = QStringLiteral("Attenzione: per accedere alla gestione dei costi è "
                                        "necessario indicare la targa del veicolo.");
// Shown after a save that appends a new record. kSaved follows a save that rewrites a record
// already in the file.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Question asked when the entry panel is closed with typed data. Its answer decides between
// saving, discarding and staying open.
const QString kUnsaved =
    QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. Salvarle adesso?");
// The five save warnings come in field order, date first. Only the first missing field is
// reported.
const QString kNoData = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                       "la data del costo sostenuto.");
const QString kNoCausale = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                          "indicare la causale del costo.");
const QString kNoPagatore = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare il nome del pagatore.");
const QString kNoBeneficiario = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                               "indicare il nome del beneficiario.");
const QString kNoImporto = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                          "indicare l'importo pagato.");

// The order of the entry panel and of its Enter cycle. fillEntry's value indices and the expected
// maxLengths in enterCycleAndToday both follow it.
const char* const kFields[] = {"txtData", "txtCausale", "txtPagatore", "txtBeneficiario",
                               "txtImporto"};

// Builds one complete cost record with a fixed date and beneficiary. Most tests vary only the
// amount. The tests compare file bytes with its result directly, so the builder's output must be
// the exact stored record.
QByteArray costo(const QString& importo, const QString& causale = QStringLiteral("Tagliando"),
                 const QString& pagatore = QStringLiteral("Rossi Mario"))
{
    return RecordBuilder(kCostoSchema)
        .text("txtData", QStringLiteral("01/12/2026"))
        .text("txtCausale", causale)
        .text("txtPagatore", pagatore)
        .text("txtBeneficiario", QStringLiteral("Officina Bianchi"))
        .text("txtImporto", importo);
}

// One vehicle record with model Panda and plate AB123CD. cardRefuses and cardOpensTheVehiclesSheet
// write two of them, so the archive count is 2.
QByteArray vehicle(const QString& marca)
{
    return RecordBuilder(kAutomezzoSchema)
        .text("txtMarca", marca)
        .text("txtModello", QStringLiteral("Panda"))
        .text("txtTarga", QStringLiteral("AB123CD"))
        .yesNo("chkDisponibile", true);
}

// A vehicle card with every field of the vehicle record and the GESTIONE COSTI button.
const CardDescription& fleetCard()
{
    // A function-local static initialised by the lambda on the first call. Every test function
    // therefore shares one description.
    static const CardDescription card = [] {
        QList<CardField> fields;
        for (const FieldDef& f : kAutomezzoFields) {
            // Schema entries whose names start with "lbl" get no card field.
            if (f.name.starts_with("lbl"))
                continue;
            // Yes/no fields become check boxes, all with the same caption. Every other field
            // becomes a text field captioned by its own name.
            fields << (f.kind == FieldKind::YesNo
                           ? kind::check(f.name.data(), "Veicolo in vendita", "In vendita.")
                           : kind::text(f.name.data(), f.name.data()));
        }
        QList<QList<CardField>> rows;
        // Splits the fields into rows of five, and the last row may be shorter. For example, 12
        // fields give rows of 5, 5 and 2.
        for (qsizetype i = 0; i < fields.size(); i += 5)
            rows << fields.mid(i, 5);
        // The card reads and counts kFlottaFile. Its GESTIONE COSTI button runs openCostSheet,
        // which the card tests drive through click("btnCosti").
        return CardDescription{
            .objectName = "frmProvaFlotta",
            .caption = " Prova - Parco Automezzi",
            .schema = &kAutomezzoSchema,
            .archive = {.fileName = kFlottaFile},
            .sections = {{nullptr, rows}},
            .commands = {own("btnCosti", "GESTIONE COSTI", "euro",
                             "Registra o riepiloga i costi sostenuti per il veicolo.",
                             openCostSheet),
                         standard(Cmd::Esci)},
        };
    }();
    return card;
}

} // namespace

// Each test function drives either the fleet card or a cost sheet opened directly. init gives
// every test function a fresh card and context.
class TestCosti : public CardTest {
    Q_OBJECT
public:
    TestCosti() : CardTest("txtMarca") {}

private slots:
    void init();
    void cleanup();

    void recordLayout_data();
    void recordLayout();
    void conditions_data();
    void conditions();
    void archiveCountedOnlyForANumber();
    void cardRefuses_data();
    void cardRefuses();
    void cardOpensTheVehiclesSheet();
    void fleetArchiveUnreadable();

    void linesAndTotal_data();
    void linesAndTotal();
    void lineLayout();
    void longestLineIsNotCut();
    void unreadableAmounts_data();
    void unreadableAmounts();
    void costFileUnreadable();
    void savedCostBytes();
    void saveWarningsInOrder_data();
    void saveWarningsInOrder();
    void saveTwiceAppendsThenOverwrites();
    void savedCostListedOnReopening();
    void modifyWarnings();
    void modifyEditsTheClickedLinesRecord();
    void modifyOnAFileGone();
    void closeAsks_data();
    void closeAsks();
    void escapeFollowsTheCloseRule();
    void amountField_data();
    void amountField();
    void enterCycleAndToday();
    void entryColours();
    void fixedWindowWithoutButtons();
    void keysOfTheCommands_data();
    void keysOfTheCommands();
    void printsLinesAndTotal();
    void trovaOnAnEmptyList();

private:
    // Writes the records back to back as the whole cost file of a vehicle. The default vehicle 7
    // matches openSheet's default, so the written file is the one the sheet reads.
    void writeCosts(const QList<QByteArray>& records, qint64 vehicle = 7)
    {
        m_ctx->writeFile(costFileName(vehicle), records.join());
    }
    // Opens a sheet without going through the card, so no vehicle checks run. It returns nullptr
    // when the window never gets exposed, which makes each caller's QVERIFY(w) fail rather than
    // test a hidden window.
    std::unique_ptr<TfrmAllegaExcel> openSheet(qint64 vehicle = 7)
    {
        auto w = std::make_unique<TfrmAllegaExcel>(m_ctx->context, nullptr, vehicle, kTitle);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    static QLineEdit* entry(QWidget* w, const char* name)
    {
        return child<QLineEdit>(w, QLatin1String(name));
    }
    // A real left click, so it works for push buttons and tool buttons alike and goes through the
    // button's own click handling.
    static void press(QWidget* w, const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(w, QLatin1String(name)), Qt::LeftButton);
    }
    static QString total(QWidget* w)
    {
        return child<QLabel>(w, QStringLiteral("lblTotale"))->text();
    }
    // The list container and the entry panel take turns on screen. The entry counts as shown only
    // while the container is hidden.
    static bool entryShown(QWidget* w)
    {
        return child(w, QStringLiteral("panCosti"))->isVisible() &&
               !child(w, QStringLiteral("panContainer"))->isVisible();
    }
    // QStringList::value gives an empty string past the end, so a shorter list clears the
    // remaining fields.
    static void fillEntry(QWidget* w, const QStringList& values)
    {
        for (int i = 0; i < 5; ++i)
            entry(w, kFields[i])->setText(values.value(i));
    }
    // Clicks the centre of the row's visual rectangle in the viewport, so the row is selected as a
    // user would select it.
    static void clickLine(TfrmAllegaExcel* w, int row)
    {
        QListView* list = w->results()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
};

void TestCosti::init()
{
    start([](Context& ctx) { return std::make_unique<CardWindow>(ctx, fleetCard()); });
}

void TestCosti::cleanup()
{
    stop();
}

// The offsets follow from one length byte in front of each field: 0+1+10=11, 11+1+40=52,
// 52+1+26=79, 79+1+26=106, and 106+1+15=122, the record size.
void TestCosti::recordLayout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    QTest::newRow("data") << "txtData" << 0 << 10;
    QTest::newRow("causale") << "txtCausale" << 11 << 40;
    QTest::newRow("pagatore") << "txtPagatore" << 52 << 26;
    QTest::newRow("beneficiario") << "txtBeneficiario" << 79 << 26;
    QTest::newRow("importo") << "txtImporto" << 106 << 15;
}

void TestCosti::recordLayout()
{
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    const FieldRef ref = kCostoSchema.ref(field.toStdString());
    QCOMPARE(ref.offset, offset);
    QCOMPARE(ref.capacity, capacity);
    // The record size is checked on every row, and it must equal the last field's end.
    QCOMPARE(kCostoSchema.size(), 122);
}

void TestCosti::conditions_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("modello");
    QTest::addColumn<QString>("targa");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("number");

    // Every refused row carries a complete make, model and plate, so only the label or the stored
    // count decides. The expected field is empty and the number is 0.
    const auto refused = [](const char* name, const QString& position, qint64 stored) {
        QTest::newRow(name) << position << "Fiat"
                            << "Panda"
                            << "AB123CD" << stored << kNotStored << QString() << qint64(0);
    };
    refused("never saved", QString(), 3);
    refused("zero", "0", 3);
    refused("letters", "abc", 3);
    // The label must lie between 1 and the stored count: 4 with three records is refused, while
    // "last" accepts 3.
    refused("beyond the count", "4", 3);
    // With an empty archive even 1 is refused, with the same warning as an unsaved card.
    refused("empty archive", "1", 0);
    refused("plus sign", "+2", 3);
    refused("minus sign", "-1", 3);
    refused("decimal", "2,0", 3);
    refused("blank inside", "1 2", 3);
    // A label too long for qint64 gets the not-stored warning, like any other out-of-range number.
    refused("past any count", "99999999999999999999", 3);
    // The label is checked before the make, so an all-empty card gets kNotStored and no field to
    // focus.
    QTest::newRow("label before make") << ""
                                       << ""
                                       << ""
                                       << "" << qint64(3) << kNotStored << QString() << qint64(0);
    QTest::newRow("no make") << "2"
                             << ""
                             << "Panda"
                             << "AB123CD" << qint64(3) << kNoMake << "txtMarca" << qint64(0);
    // A make made only of blanks counts as missing, so the fields are checked after trimming.
    QTest::newRow("make of blanks") << "2"
                                    << "  "
                                    << "Panda"
                                    << "AB123CD" << qint64(3) << kNoMake << "txtMarca" << qint64(0);
    QTest::newRow("make before model") << "2"
                                       << ""
                                       << ""
                                       << "" << qint64(3) << kNoMake << "txtMarca" << qint64(0);
    QTest::newRow("no model") << "2"
                              << "Fiat"
                              << ""
                              << "" << qint64(3) << kNoModel << "txtModello" << qint64(0);
    // A tab alone also counts as an empty plate.
    QTest::newRow("no plate") << "2"
                              << "Fiat"
                              << "Panda"
                              << "\t" << qint64(3) << kNoPlate << "txtTarga" << qint64(0);
    QTest::newRow("stored") << "2"
                            << "Fiat"
                            << "Panda"
                            << "AB123CD" << qint64(3) << QString() << QString() << qint64(2);
    QTest::newRow("last") << "3"
                          << "Fiat"
                          << "Panda"
                          << "AB123CD" << qint64(3) << QString() << QString() << qint64(3);
    // Blanks around the label are ignored.
    QTest::newRow("blanks around") << " 3 "
                                   << "Fiat"
                                   << "Panda"
                                   << "AB123CD" << qint64(3) << QString() << QString() << qint64(3);
    // Leading zeros are accepted, and the number 7 is returned. The cost file is then
    // Costi_Veicolo_7.pro, not a name containing "007".
    QTest::newRow("leading zeros") << "007"
                                   << "Fiat"
                                   << "Panda"
                                   << "AB123CD" << qint64(7) << QString() << QString() << qint64(7);
}

void TestCosti::conditions()
{
    QFETCH(QString, position);
    QFETCH(QString, marca);
    QFETCH(QString, modello);
    QFETCH(QString, targa);
    QFETCH(qint64, stored);
    QFETCH(QString, warning);
    QFETCH(QString, field);
    QFETCH(qint64, number);
    // checkCostSheet gets the label, make, model and plate, and a callback that returns the stored
    // count. It returns either the record number or a refusal carrying the warning and the field
    // to focus.
    const auto result =
        checkCostSheet({position, marca, modello, targa}, [stored] { return stored; });
    if (warning.isEmpty()) {
        QVERIFY(std::holds_alternative<qint64>(result));
        QCOMPARE(std::get<qint64>(result), number);
        // The file is named by the number, never by the label's text.
        QCOMPARE(costFileName(std::get<qint64>(result)),
                 QStringLiteral("Costi_Veicolo_%1.pro").arg(number));
    } else {
        QVERIFY(std::holds_alternative<CostSheetRefusal>(result));
        const CostSheetRefusal& refusal = std::get<CostSheetRefusal>(result);
        QCOMPARE(refusal.warning, warning);
        // For label refusals the field is empty, because no card field is blamed.
        QCOMPARE(QLatin1String(refusal.field), field);
    }
}

// The count callback counts its own calls. Labels that are not numbers must be refused without
// counting the archive.
void TestCosti::archiveCountedOnlyForANumber()
{
    int counted = 0;
    const auto count = [&counted] {
        ++counted;
        return qint64(5);
    };
    for (const char* label : {"", "abc", "-1", " "})
        QVERIFY(std::holds_alternative<CostSheetRefusal>(
            checkCostSheet({QLatin1String(label), QStringLiteral("Fiat"), QStringLiteral("Panda"),
                            QStringLiteral("AB123CD")},
                           count)));
    // Four refusals, and the archive was never counted.
    QCOMPARE(counted, 0);
    QVERIFY(std::holds_alternative<qint64>(
        checkCostSheet({QStringLiteral("5"), QStringLiteral("Fiat"), QStringLiteral("Panda"),
                        QStringLiteral("AB123CD")},
                       count)));
    // A numeric label triggers exactly one count.
    QCOMPARE(counted, 1);
}

// The test writes an archive of two vehicles, so "3" lies beyond it. Label refusals leave focus on
// txtVeicolo, where the test puts it before the click; make and plate refusals move focus to the
// field that is missing.
void TestCosti::cardRefuses_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("targa");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    QTest::newRow("never saved") << ""
                                 << "Fiat"
                                 << "AB123CD" << kNotStored << "txtVeicolo";
    QTest::newRow("zero") << "0"
                          << "Fiat"
                          << "AB123CD" << kNotStored << "txtVeicolo";
    QTest::newRow("beyond the archive") << "3"
                                        << "Fiat"
                                        << "AB123CD" << kNotStored << "txtVeicolo";
    QTest::newRow("no make") << "2"
                             << ""
                             << "AB123CD" << kNoMake << "txtMarca";
    QTest::newRow("no plate") << "1"
                              << "Fiat"
                              << "" << kNoPlate << "txtTarga";
}

void TestCosti::cardRefuses()
{
    QFETCH(QString, position);
    QFETCH(QString, marca);
    QFETCH(QString, targa);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    m_ctx->writeFile(QLatin1String(kFlottaFile),
                     vehicle(QStringLiteral("Fiat")) + vehicle(QStringLiteral("Lancia")));
    m_card->setFieldText("txtMarca", marca);
    m_card->setFieldText("txtModello", QStringLiteral("Panda"));
    m_card->setFieldText("txtTarga", targa);
    m_card->setPosition(position);
    m_card->focusField("txtVeicolo");
    click("btnCosti");
    // A refusal shows only its warning.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, warning}}));
    QCOMPARE(m_card->focusWidget()->objectName(), focus);
    // A refused click creates no cost file.
    QCOMPARE(QDir(m_ctx->dir.path()).entryList({QStringLiteral("Costi_*")}), QStringList());
}

// The card's label is 2 and the make has blanks around it; the blanks do not stop the sheet from
// opening.
void TestCosti::cardOpensTheVehiclesSheet()
{
    m_ctx->writeFile(QLatin1String(kFlottaFile),
                     vehicle(QStringLiteral("Fiat")) + vehicle(QStringLiteral("Lancia")));
    m_card->setFieldText("txtMarca", QStringLiteral(" Fiat "));
    m_card->setFieldText("txtModello", QStringLiteral("Panda"));
    m_card->setFieldText("txtTarga", QStringLiteral("AB123CD"));
    m_card->setPosition(QStringLiteral("2"));
    QString caption, title, file, hidden, focus;
    bool listShown = false;
    // The sheet opens as a modal window. withModal runs the click and hands the window to the
    // second lambda, which reads the values before rejecting it, because after reject the window
    // is gone.
    QVERIFY(withModal([&] { click("btnCosti"); },
                      [&](QWidget* w) {
                          if (auto* sheet = qobject_cast<TfrmAllegaExcel*>(w)) {
                              caption = sheet->windowTitle();
                              title = child<QLabel>(w, QStringLiteral("lblTitolo"))->text();
                              file = sheet->file();
                              hidden = child<QLabel>(w, QStringLiteral("lblFile"))->text();
                              listShown = child(w, QStringLiteral("panContainer"))->isVisible();
                              // The focus widget is read with a null check, so a missing focus
                              // shows up as an empty name in the comparison below.
                              focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
                          }
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(caption, QStringLiteral(" Gestione costi veicolo"));
    QCOMPARE(title, kTitle);
    // The file is named after the record number 2, inside the context's directory.
    QCOMPARE(file, m_ctx->path(QStringLiteral("Costi_Veicolo_2.pro")));
    // The hidden lblFile label holds the same full path as file().
    QCOMPARE(hidden, file);
    QVERIFY(listShown);
    QCOMPARE(focus, QStringLiteral("txtTrova"));
    // Opened, even without a cost added, the vehicle's cost file exists, empty.
    QVERIFY(QFile::exists(file));
    // Opening the sheet creates the vehicle's cost file even before any cost is added, and leaves
    // it empty.
    QCOMPARE(QFile(file).size(), 0);
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestCosti::fleetArchiveUnreadable()
{
    // A directory under the archive's name makes the archive unreadable as a file.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QLatin1String(kFlottaFile)));
    m_card->setFieldText("txtMarca", QStringLiteral("Fiat"));
    m_card->setFieldText("txtModello", QStringLiteral("Panda"));
    m_card->setFieldText("txtTarga", QStringLiteral("AB123CD"));
    // An empty label needs no archive to be refused.
    click("btnCosti");
    m_card->setPosition(QStringLiteral("1"));
    // With label 1 the archive must be counted, and the failed read gives kArchiveMessage instead
    // of a refusal.
    click("btnCosti");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Warning, kNotStored}, {Kind::Warning, kArchiveMessage}}));
}

// Amounts use a comma for decimals. The total always shows two decimals after "€ ".
void TestCosti::linesAndTotal_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("total");
    QTest::newRow("none") << QStringList() << 0 << "€ 0,00";
    QTest::newRow("three") << QStringList{"100", "20,5", "0,25"} << 3 << "€ 120,75";
    // Ten tenths are one, not 0,9999...
    QTest::newRow("tenths") << QStringList(10, QStringLiteral("0,10")) << 10 << "€ 1,00";
    // Half a cent is rounded up: 1,005 gives 1,01.
    QTest::newRow("half a cent up") << QStringList{"1,005"} << 1 << "€ 1,01";
    // Empty or blank amounts give no line at all, so three records list one line.
    QTest::newRow("empty amounts are no costs")
        << QStringList{"", "12,50", "   "} << 1 << "€ 12,50";
    // A negative amount is listed and subtracts from the total: -5 + 10 = 5,00.
    QTest::newRow("a refund") << QStringList{"-5", "10"} << 2 << "€ 5,00";
    // A total past twelve integer digits is still printed in full: 999999999999,99 + 0,01 =
    // 1000000000000,00.
    QTest::newRow("past a thousand billion")
        << QStringList{"999999999999,99", "0,01"} << 2 << "€ 1000000000000,00";
}

void TestCosti::linesAndTotal()
{
    QFETCH(QStringList, amounts);
    QFETCH(int, lines);
    QFETCH(QString, total);
    QList<QByteArray> records;
    for (const QString& a : amounts)
        records << costo(a);
    writeCosts(records);
    const auto w = openSheet();
    QVERIFY(w);
    QCOMPARE(w->results()->model()->rowCount(), lines);
    QCOMPARE(TestCosti::total(w.get()), total);
    // With or without lines, the sheet opens with focus on txtTrova and shows no message.
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtTrova"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestCosti::lineLayout()
{
    // The first record fills every field, the second has no amount, and the third has only a date
    // and an amount.
    writeCosts({RecordBuilder(kCostoSchema)
                    .text("txtData", QStringLiteral("12/12/2026"))
                    .text("txtCausale", QStringLiteral("Tagliando 30000 km"))
                    .text("txtPagatore", QStringLiteral("Rossi Mario"))
                    .text("txtBeneficiario", QStringLiteral("Officina Bianchi"))
                    .text("txtImporto", QStringLiteral("120,50")),
                costo(QString()),
                RecordBuilder(kCostoSchema)
                    .text("txtData", QStringLiteral("3/1/26"))
                    .text("txtImporto", QStringLiteral("7"))});
    const auto w = openSheet();
    QVERIFY(w);
    const auto pad = [](const char* text, int n) {
        return QString::fromUtf8(text).leftJustified(n);
    };
    // Each line pads the date to 10 and the payer, beneficiary and causale to their capacities of
    // 26, 26 and 40, with fixed labels between them. The amount is shown as stored: "€ 7", not "€
    // 7,00".
    QCOMPARE(w->results()->model()->lines(),
             (QStringList{"Data: 12/12/2026   Da: " + pad("Rossi Mario", 26) +
                              "   A: " + pad("Officina Bianchi", 26) +
                              "  Causale: " + pad("Tagliando 30000 km", 40) + "  Costo: € 120,50",
                          "Data: " + pad("3/1/26", 10) + "   Da: " + pad("", 26) + "   A: " +
                              pad("", 26) + "  Causale: " + pad("", 40) + "  Costo: € 7"}));
    // Each line keeps its own record, past the one without an amount.
    QCOMPARE(w->results()->model()->recordOf(1), 3);
    // The total formats the sum with two decimals: 120,50 + 7 = 127,50.
    QCOMPARE(total(w.get()), QStringLiteral("€ 127,50"));
}

void TestCosti::longestLineIsNotCut()
{
    RecordBuilder full(kCostoSchema);
    for (const FieldDef& f : kCostoFields)
        full.text(f.name, QString(f.capacity, u'W'));
    // The amount is replaced by 15 nines, its full capacity.
    writeCosts({full.text("txtImporto", QString(15, u'9'))});
    const auto w = openSheet();
    QVERIFY(w);
    QListView* list = w->results()->list();
    const QString line = w->results()->model()->lines().value(0);
    QVERIFY(line.endsWith(QString(15, u'9')));
    // The row must be at least as wide as the text's advance in the list's font, so the line is
    // not cut or elided.
    QVERIFY(list->visualRect(list->model()->index(0, 0)).width() >=
            list->fontMetrics().horizontalAdvance(line));
    // Messages are cleared without checking them.
    m_ctx->messages.take();
}

void TestCosti::unreadableAmounts_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("warning");
    // One unreadable amount gives the singular wording; 100 + 20,5 gives 120,50.
    QTest::newRow("one") << QStringList{"100", "dieci", "20,5"} << "€ 120,50"
                         << "Attenzione: 1 scheda contiene un valore non leggibile, escluso dal "
                            "totale.";
    // A second comma, a currency sign and a point are all unreadable, so 5.000 is not read as five
    // thousand. The three are counted in the plural warning, and only 12,50 reaches the total.
    QTest::newRow("three") << QStringList{"1,2,3", "12,50", "€ 5", "5.000"} << "€ 12,50"
                           << "Attenzione: 3 schede contengono valori non leggibili, esclusi dal "
                              "totale.";
}

void TestCosti::unreadableAmounts()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QFETCH(QString, warning);
    QList<QByteArray> records;
    for (const QString& a : amounts)
        records << costo(a);
    writeCosts(records);
    const auto w = openSheet();
    QVERIFY(w);
    // Listed with what is stored, left out of the total, one warning after the listing.
    QCOMPARE(w->results()->model()->rowCount(), amounts.size());
    // An unreadable amount still gets a line, with its text as stored.
    QVERIFY(w->results()->model()->lines().first().endsWith(QStringLiteral("  Costo: € ") +
                                                            amounts.first()));
    QCOMPARE(TestCosti::total(w.get()), total);
    // The unreadable amounts are reported together in one warning.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, warning}}));
}

void TestCosti::costFileUnreadable()
{
    // A directory at the cost file's path makes it unreadable.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(costFileName(7)));
    const auto w = openSheet();
    QVERIFY(w);
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, kArchiveMessage}}));
    QCOMPARE(w->results()->model()->rowCount(), 0);
    // Not "€ 0,00": that would say the vehicle cost nothing.
    QCOMPARE(total(w.get()), QString());
    // Printing is disabled when the file could not be read.
    QVERIFY(!child<QPushButton>(w.get(), QStringLiteral("btnStampa"))->isEnabled());
    // A cost cannot be stored either, and says so.
    press(w.get(), "btnAggiungi");
    fillEntry(w.get(), {"01/12/2026", "Tagliando", "Rossi", "Officina", "10,00"});
    // Saving to the unreadable file fails and shows the archive warning again.
    QVERIFY(!w->save());
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, kArchiveMessage}}));
}

void TestCosti::savedCostBytes()
{
    // Vehicle 3, so the bytes land in Costi_Veicolo_3.pro. The file starts empty because opening
    // creates it.
    const auto w = openSheet(3);
    QVERIFY(w);
    press(w.get(), "btnAggiungi");
    // impData writes today's date into txtData; the expected bytes carry the same date that Ctrl+D
    // gives in enterCycleAndToday.
    press(w.get(), "impData");
    // Typed with blanks around it, but saved trimmed as "Cambio olio".
    typeText(entry(w.get(), "txtCausale"), QStringLiteral("  Cambio olio  "));
    entry(w.get(), "txtPagatore")->setText(QStringLiteral("Società Rossi"));
    entry(w.get(), "txtBeneficiario")->setText(QStringLiteral("Officina"));
    QLineEdit* importo = entry(w.get(), "txtImporto");
    importo->setFocus();
    importo->selectAll();
    // The amount field shows 0,00 after btnAggiungi, so it is selected and overwritten. The three
    // decimals are stored rounded as 12,35.
    typeText(importo, QStringLiteral("12,346"));
    QVERIFY(w->save());
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kInserted}}));

    // Unused bytes of each field stay zero.
    QByteArray expected(122, '\0');
    // Each field is stored as a length byte followed by its text, starting at the field's offset.
    const auto put = [&](int offset, const QByteArray& text) {
        expected[offset] = char(text.size());
        expected.replace(offset + 1, text.size(), text);
    };
    put(0, "12/12/2026");
    put(11, "Cambio olio");
    // The accented letter takes a single byte in the record.
    put(52, "Societ\xE0 Rossi");
    put(79, "Officina");
    put(106, "12,35");
    QCOMPARE(m_ctx->readFile(QStringLiteral("Costi_Veicolo_3.pro")), expected);
}

void TestCosti::saveWarningsInOrder_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // With every field empty only the date is reported.
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << kNoData << "txtData";
    // A date made only of blanks is missing, even when every other field is filled.
    QTest::newRow("date of blanks")
        << QStringList{"  ", "Olio", "Rossi", "Bianchi", "5,00"} << kNoData << "txtData";
    QTest::newRow("causale") << QStringList{"01/12/2026", "", "", "", ""} << kNoCausale
                             << "txtCausale";
    QTest::newRow("pagatore") << QStringList{"01/12/2026", "Olio", "", "", "5,00"} << kNoPagatore
                              << "txtPagatore";
    QTest::newRow("beneficiario") << QStringList{"01/12/2026", "Olio", "Rossi", "", "5,00"}
                                  << kNoBeneficiario << "txtBeneficiario";
    QTest::newRow("importo") << QStringList{"01/12/2026", "Olio", "Rossi", "Bianchi", ""}
                             << kNoImporto << "txtImporto";
    // Thirteen integer digits are refused. Saving allows at most 12 before the comma, while the
    // field itself holds 15 characters.
    QTest::newRow("amount too long for two decimals")
        << QStringList{"01/12/2026", "Olio", "Rossi", "Bianchi", "1234567890123"}
        << "Attenzione: l'importo pagato è troppo grande: indicare al massimo 12 cifre prima "
           "della virgola."
        << "txtImporto";
}

void TestCosti::saveWarningsInOrder()
{
    QFETCH(QStringList, values);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    const auto w = openSheet();
    QVERIFY(w);
    press(w.get(), "btnAggiungi");
    fillEntry(w.get(), values);
    // save() returns false on a refusal.
    QVERIFY(!w->save());
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, warning}}));
    QCOMPARE(w->focusWidget()->objectName(), focus);
    // The file stays empty after a refusal.
    QCOMPARE(m_ctx->readFile(costFileName(7)), QByteArray());
    // No record position is assigned.
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblPosizione"))->text(), QString());
}

void TestCosti::saveTwiceAppendsThenOverwrites()
{
    writeCosts({costo(QStringLiteral("50,00"))});
    const auto w = openSheet();
    QVERIFY(w);
    // Adding switches to the entry panel with focus on the date and the amount preset to 0,00.
    press(w.get(), "btnAggiungi");
    QVERIFY(entryShown(w.get()));
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtData"));
    QCOMPARE(entry(w.get(), "txtImporto")->text(), QStringLiteral("0,00"));
    fillEntry(w.get(), {"01/12/2026", "Gomme", "Rossi", "Gommista", "300"});
    // The first save appends after the one stored record and becomes record 2. The amount is
    // rewritten as 300,00.
    press(w.get(), "btnSalva");
    auto* position = child<QLabel>(w.get(), QStringLiteral("lblPosizione"));
    QCOMPARE(position->text(), QStringLiteral("2"));
    QCOMPARE(entry(w.get(), "txtImporto")->text(), QStringLiteral("300,00"));
    entry(w.get(), "txtCausale")->setText(QStringLiteral("Gomme invernali"));
    // The second save rewrites record 2 in place, so the position stays 2 and the message changes
    // to kSaved. The entry panel stays open.
    press(w.get(), "btnSalva");
    QCOMPARE(position->text(), QStringLiteral("2"));
    QVERIFY(entryShown(w.get()));
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Information, kInserted}, {Kind::Information, kSaved}}));
    const QByteArray file = m_ctx->readFile(costFileName(7));
    // Two records in the file: the first untouched, the second holding the second save.
    QCOMPARE(file.size(), 2 * 122);
    QCOMPARE(file.left(122), costo(QStringLiteral("50,00")));
    QCOMPARE(record::text(file.constData() + 122, kCostoSchema.at("txtCausale")),
             QStringLiteral("Gomme invernali"));
    QCOMPARE(record::text(file.constData() + 122, kCostoSchema.at("txtImporto")),
             QStringLiteral("300,00"));
}

// The first sheet is destroyed at the end of the inner block, before the file is read again.
void TestCosti::savedCostListedOnReopening()
{
    {
        const auto w = openSheet();
        QVERIFY(w);
        press(w.get(), "btnAggiungi");
        fillEntry(w.get(), {"01/12/2026", "Revisione", "Rossi", "Motorizzazione", "66,88"});
        QVERIFY(w->save());
        // Not in the list before the sheet is opened again.
        QCOMPARE(w->results()->model()->rowCount(), 0);
    }
    const auto again = openSheet();
    QVERIFY(again);
    QCOMPARE(again->results()->model()->rowCount(), 1);
    QCOMPARE(total(again.get()), QStringLiteral("€ 66,88"));
    // Another vehicle's sheet has none of them.
    const auto other = openSheet(8);
    QVERIFY(other);
    QCOMPARE(other->results()->model()->rowCount(), 0);
}

void TestCosti::modifyWarnings()
{
    const auto empty = openSheet();
    QVERIFY(empty);
    // Modify on an empty list shows an information message.
    press(empty.get(), "btnModifica");
    writeCosts({costo(QStringLiteral("10,00"))});
    const auto w = openSheet();
    QVERIFY(w);
    // On a list with lines but no selection it shows a warning. The messages appear in this order,
    // and neither opens the entry panel.
    press(w.get(), "btnModifica");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Information, QStringLiteral("Modifica non applicabile: la lista "
                                                            "non contiene nessuna voce.")},
                         {Kind::Warning, QStringLiteral("Attenzione: selezionare una voce "
                                                        "dall'elenco prima di premere il "
                                                        "pulsante di modifica.")}}));
    QVERIFY(!entryShown(empty.get()));
    QVERIFY(!entryShown(w.get()));
}

void TestCosti::modifyEditsTheClickedLinesRecord()
{
    // Two costs giving the same line, and a third one.
    writeCosts({costo(QStringLiteral("10,00")), costo(QStringLiteral("10,00")),
                costo(QStringLiteral("99,00"), QStringLiteral("Lavaggio"))});
    const auto w = openSheet();
    QVERIFY(w);
    // Clicking row 0 and pressing modify loads record 1 into the entry panel, with its position
    // shown.
    clickLine(w.get(), 0);
    press(w.get(), "btnModifica");
    QVERIFY(entryShown(w.get()));
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtData"));
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
    QCOMPARE(entry(w.get(), "txtCausale")->text(), QStringLiteral("Tagliando"));
    QCOMPARE(entry(w.get(), "txtImporto")->text(), QStringLiteral("10,00"));
    entry(w.get(), "txtImporto")->setText(QStringLiteral("12,00"));
    QVERIFY(w->save());
    const QByteArray file = m_ctx->readFile(costFileName(7));
    // Only record 1 changes. The identical record 2 and the third record keep their bytes, so the
    // edit follows the clicked line's record, not its text.
    QCOMPARE(file.size(), 3 * 122);
    QCOMPARE(file.mid(0, 122), costo(QStringLiteral("12,00")));
    QCOMPARE(file.mid(122, 122), costo(QStringLiteral("10,00")));
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kSaved}}));
}

void TestCosti::modifyOnAFileGone()
{
    writeCosts({costo(QStringLiteral("10,00"))});
    const auto w = openSheet();
    QVERIFY(w);
    // Another program replaced the file while the list was on screen.
    QVERIFY(QFile::remove(w->file()));
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(costFileName(7)));
    clickLine(w.get(), 0);
    // Modify reads the record from the file again, so it fails with the archive warning and the
    // entry panel does not open.
    press(w.get(), "btnModifica");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, kArchiveMessage}}));
    QVERIFY(!entryShown(w.get()));
}

// edit says whether fields are typed, complete whether the payer is filled, and stored how many
// records the file holds after closing.
void TestCosti::closeAsks_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<MessageLog>("messages");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("stored");
    const RecordedMessage question{Kind::Question, kUnsaved};
    // The preset 0,00 amount does not count as typed, so closing asks nothing and closes.
    QTest::newRow("nothing typed") << false << false << Answer::Yes << MessageLog{} << true << 0;
    QTest::newRow("yes saves") << true << true << Answer::Yes
                               << MessageLog{question, {Kind::Information, kInserted}} << true << 1;
    // Yes with the payer missing shows the save warning, keeps the sheet open and stores nothing.
    QTest::newRow("yes but a field missing")
        << true << false << Answer::Yes << MessageLog{question, {Kind::Warning, kNoPagatore}}
        << false << 0;
    // No closes without saving.
    QTest::newRow("no discards") << true << true << Answer::No << MessageLog{question} << true << 0;
    QTest::newRow("cancel stays") << true << true << Answer::Cancel << MessageLog{question} << false
                                  << 0;
}

void TestCosti::closeAsks()
{
    QFETCH(bool, edit);
    QFETCH(bool, complete);
    QFETCH(Answer, answer);
    QFETCH(MessageLog, messages);
    QFETCH(bool, closed);
    QFETCH(int, stored);
    const auto w = openSheet();
    QVERIFY(w);
    press(w.get(), "btnAggiungi");
    if (edit)
        fillEntry(w.get(), {"01/12/2026", "Olio", complete ? "Rossi" : "", "Bianchi", "5,00"});
    // The queued answer is given to the next question that is shown.
    m_ctx->messages.choices.enqueue(answer);
    // cmdClose closes the entry panel.
    press(w.get(), "cmdClose");
    QCOMPARE(m_ctx->messages.take(), messages);
    QCOMPARE(w->isVisible(), !closed);
    // Each stored record is 122 bytes.
    QCOMPARE(m_ctx->readFile(costFileName(7)).size(), stored * 122);
}

void TestCosti::escapeFollowsTheCloseRule()
{
    const auto w = openSheet();
    QVERIFY(w);
    // Key clicks reach shortcuts only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // A shortcut presses its button, which clicks a moment later.
    QTest::keyClick(w->focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(entryShown(w.get()));
    typeText(entry(w.get(), "txtData"), QStringLiteral("01/12/2026"));
    m_ctx->messages.choices.enqueue(Answer::Cancel);
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    // The Cancel answer keeps the sheet open after the first question.
    QTRY_COMPARE(m_ctx->messages.shown.size(), 1);
    QVERIFY(w->isVisible());
    // The second Escape asks again, and No closes without saving.
    m_ctx->messages.choices.enqueue(Answer::No);
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Question, kUnsaved}, {Kind::Question, kUnsaved}}));
    // The list panel closes at once.
    const auto list = openSheet();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowActive(list.get()));
    // Escape on the list panel closes the sheet without a question.
    QTest::keyClick(list->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestCosti::amountField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // The amount is rewritten with two decimals when focus leaves the field; three decimals are
    // rounded.
    QTest::newRow("three decimals") << "12,346"
                                    << "12,35";
    QTest::newRow("whole") << "7"
                           << "7,00";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    // A leading comma gets a zero in front.
    QTest::newRow("comma first") << ",5"
                                 << "0,50";
    // Letters are dropped and the digits kept: 1a2b gives 12,00.
    QTest::newRow("letters dropped") << "1a2b"
                                     << "12,00";
    // A point is dropped like a letter, so 3.50 becomes 350,00.
    QTest::newRow("point dropped") << "3.50"
                                   << "350,00";
    // An empty field becomes 0,00.
    QTest::newRow("nothing") << ""
                             << "0,00";
}

void TestCosti::amountField()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    const auto w = openSheet();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    press(w.get(), "btnAggiungi");
    QLineEdit* importo = entry(w.get(), "txtImporto");
    importo->setFocus();
    importo->clear();
    // The preset text is cleared first, so only the typed text is rewritten.
    typeText(importo, typed);
    // Moving focus away triggers the rewrite.
    entry(w.get(), "txtData")->setFocus();
    QCOMPARE(importo->text(), left);
    // The field holds at most 15 characters, the amount's capacity in the record.
    QCOMPARE(importo->maxLength(), 15);
}

void TestCosti::enterCycleAndToday()
{
    const auto w = openSheet();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    press(w.get(), "btnAggiungi");
    QStringList visited;
    // Five Returns from the date field visit the other four fields, and the fifth goes back to the
    // date.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        visited << w->focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"txtCausale", "txtPagatore", "txtBeneficiario", "txtImporto",
                                   "txtData"}));
    // Each field's maximum length equals its capacity in recordLayout.
    const QList<int> lengths{10, 40, 26, 26, 15};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(entry(w.get(), kFields[i])->maxLength(), lengths[i]);
    // Ctrl+D acts like impData. QTRY waits, because a shortcut's click comes a moment later.
    QTest::keyClick(w->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(entry(w.get(), "txtData")->text(), QStringLiteral("12/12/2026"));
}

void TestCosti::entryColours()
{
    const auto w = openSheet();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    press(w.get(), "btnAggiungi");
    entry(w.get(), "txtCausale")->setFocus();
    for (const char* name : kFields) {
        QLineEdit* e = entry(w.get(), name);
        // Grabs each field's rendered image.
        const QImage image = e->grab().toImage();
        // The background is sampled at row 3 in the middle and the border at row 0.
        const QColor background = image.pixelColor(image.width() / 2, 3);
        const QColor border = image.pixelColor(image.width() / 2, 0);
        const bool focused = e->hasFocus();
        // Only the focused field, txtCausale, has the focus background; every field has the same
        // border colour.
        QCOMPARE(background.name(),
                 focused ? QStringLiteral("#ffff00") : QStringLiteral("#f0f8ff"));
        QCOMPARE(border.name(), QStringLiteral("#87ceeb"));
    }
}

void TestCosti::fixedWindowWithoutButtons()
{
    const auto w = openSheet();
    QVERIFY(w);
    // The flags must be exactly these, so the title bar has no minimise, maximise or close button.
    const Qt::WindowFlags asked = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    QCOMPARE(w->windowFlags(), asked);
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

void TestCosti::keysOfTheCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    // Each tooltip names the button's shortcut. Both close buttons, of the list and of the entry
    // panel, use Esc.
    QTest::newRow("find") << "btnTrova"
                          << "Trova (Ctrl+F)";
    QTest::newRow("add") << "btnAggiungi"
                         << "Aggiungi costo (Ctrl+N)";
    QTest::newRow("modify") << "btnModifica"
                            << "Modifica costo (Ctrl+M)";
    QTest::newRow("print") << "btnStampa"
                           << "Stampa riepilogo (Ctrl+P)";
    QTest::newRow("close list") << "btnChiudi"
                                << "Chiudi (Esc)";
    QTest::newRow("today") << "impData"
                           << "Scrive la data di oggi (Ctrl+D)";
    QTest::newRow("save") << "btnSalva"
                          << "Salva (Ctrl+S)";
    QTest::newRow("close entry") << "cmdClose"
                                 << "Chiudi (Esc)";
}

void TestCosti::keysOfTheCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    const auto w = openSheet();
    QVERIFY(w);
    QCOMPARE(child<QAbstractButton>(w.get(), button)->toolTip(), hint);
}

void TestCosti::printsLinesAndTotal()
{
    writeCosts({costo(QStringLiteral("100")), costo(QStringLiteral("20,5")),
                costo(QStringLiteral("0,25"))});
    const auto w = openSheet();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Ctrl+P prints. The job is queued on the context's printer, and QTRY waits for it.
    QTest::keyClick(w->focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    // The printed title puts a fixed phrase in front of the vehicle caption.
    QCOMPARE(report.text(QStringLiteral("memTitolo")),
             QStringLiteral("Riepilogo costi sostenuti per Fiat Panda con targa AB123CD"));
    // The printed body holds the listed lines, then a dashed rule and the total line: 100 + 20,5 +
    // 0,25 = 120,75.
    QStringList body = w->results()->model()->lines();
    body << QStringLiteral("--------------------------")
         << QStringLiteral("TOTALE COSTI:      € 120,75");
    QCOMPARE(report.text(QStringLiteral("memDati")), body.join(u'\n'));
}

void TestCosti::trovaOnAnEmptyList()
{
    const auto w = openSheet();
    QVERIFY(w);
    // The find button of the results panel checks for an empty list.
    QTest::mouseClick(w->results()->findButton(), Qt::LeftButton);
    // The message is of the plain kind, not a warning.
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Plain, QStringLiteral("Ricerca non applicabile: la lista non "
                                                      "contiene nessuna voce.")}}));
}

// Generates main, which runs every private slot of TestCosti in declaration order.
QTEST_MAIN(TestCosti)
#include "tst_costi.moc"
