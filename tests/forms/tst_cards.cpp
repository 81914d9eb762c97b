// Every card of the program against its description and its record layout. A new card gets
// all of this by adding one row to cards() with its layout table.

#include "Find.h"
#include "TestContext.h"
#include "contracts/ContrattiAcquisto.h"
#include "contracts/ContrattiVendita.h"
#include "customers/Clienti.h"
#include "fleet/Flotta.h"
#include "warehouse/Magazzino.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// One field of a record layout table: name, offset, capacity, yes/no or not.
struct Stored {
    // Object name of the control and of the schema field, compared character for character with
    // the schema's Latin-1 name.
    const char* name;
    // Byte offset of the field within one record. In every table here it is the previous offset
    // plus the previous capacity plus one: txtCliente at 0 with capacity 50 puts txtDataNasc at
    // 51.
    int offset;
    // Most characters the field stores. It must also be the maxLength of the field's edit or of
    // its combo's edit.
    int capacity;
    // Marks a yes/no field, which must be a check box. Every one in these tables has capacity 2
    // and so takes three bytes, as chkRicontatta at 1613 followed by lblFile01 at 1616.
    bool yesNo = false;
};

// One card under test: how to get its description, how to build its window, and the record layout
// that the description's schema must match exactly.
struct CardRow {
    // Data-row name that QTest shows for every test run over the cards.
    const char* name;
    // A plain function pointer, so the contract rows pass captureless lambdas that convert to it.
    const CardDescription& (*description)();
    // Builds a fresh window on the test's Context. Each test holds it in a unique_ptr only for
    // that test's own run.
    std::function<std::unique_ptr<CardWindow>(Context&)> make;
    // Total bytes of one record: the last field's offset plus its capacity plus one. For customers
    // that is 2871 + 250 + 1 = 3122.
    int recordSize;
    // Fields in schema order. recordLayoutIsTheTable compares them index by index, so a reordered
    // table fails even when every offset is right.
    QList<Stored> layout;
};

// Sale and purchase contracts share one layout.
const QList<Stored> kContratto{{"txtDitta", 0, 250},
                               {"txtNumContratto", 251, 30},
                               {"txtData", 282, 10},
                               {"txtLuogo", 293, 30},
                               {"txtCliente", 324, 50},
                               {"txtSesso", 375, 1},
                               {"txtIndirizzoRes", 377, 50},
                               {"txtComuneRes", 428, 50},
                               {"txtProvRes", 479, 2},
                               {"txtCapRes", 482, 5},
                               {"txtCodFisc", 488, 16},
                               {"txtRecapito", 505, 50},
                               {"txtDataNasc", 556, 30},
                               {"txtComuneNasc", 587, 50},
                               {"txtProvNasc", 638, 2},
                               {"txtTipoPat", 641, 30},
                               {"txtNumPat", 672, 50},
                               {"txtEnteRil", 723, 50},
                               {"txtDataRil", 774, 30},
                               {"txtDataSca", 805, 30},
                               {"txtBeni", 836, 250},
                               {"txtVeicolo", 1087, 50},
                               {"txtMarca", 1138, 50},
                               {"txtColore", 1189, 50},
                               {"txtAlimentazione", 1240, 50},
                               {"txtTarga", 1291, 30},
                               {"txtTelaio", 1322, 50},
                               {"txtAccessori", 1373, 250},
                               {"txtCavalli", 1624, 30},
                               {"txtKmAttuali", 1655, 30},
                               {"txtImmatricolazione", 1686, 10},
                               {"txtDataRev", 1697, 10},
                               {"txtKmRev", 1708, 30},
                               {"txtExProp", 1739, 20},
                               {"txtDataConsegna", 1760, 10},
                               {"txtOraConsegna", 1771, 5},
                               {"txtLibretto", 1777, 250},
                               {"txtPrezzoAcq", 2028, 10},
                               {"txtConservazione", 2039, 250},
                               {"txtCauzione", 2290, 10},
                               {"txtPagamento", 2301, 250},
                               {"txtPrivacy", 2552, 120},
                               {"txtForo", 2673, 50},
                               {"txtNote", 2724, 250},
                               {"chkDaSaldare", 2975, 2, true},
                               {"lblFile01", 2978, 250},
                               {"lblFile02", 3229, 250},
                               {"lblFile03", 3480, 250},
                               {"lblDesc01", 3731, 250},
                               {"lblDesc02", 3982, 250},
                               {"lblDesc03", 4233, 250}};

// Built once, on the first call, as a function-local static, so every test and every data row
// indexes the same list.
const QList<CardRow>& cards()
{
    // The sale and purchase rows differ only in the ContractKind handed to contrattoCard and in
    // the window class. Both use kContratto and its 4484 bytes, which is 4233 + 250 + 1.
    static const QList<CardRow> rows = {
        {"customers",
         clientiCard,
         [](Context& ctx) { return std::make_unique<TfrmClienti>(ctx); },
         3122,
         {{"txtCliente", 0, 50},
          {"txtDataNasc", 51, 30},
          {"txtComuneNasc", 82, 50},
          {"txtProvNasc", 133, 2},
          {"txtSesso", 136, 1},
          {"txtRecapito", 138, 50},
          {"txtIndirizzoRes", 189, 50},
          {"txtProvRes", 240, 2},
          {"txtComuneRes", 243, 50},
          {"txtCapRes", 294, 5},
          {"txtEstremi", 300, 250},
          {"txtTelCasa", 551, 30},
          {"txtTelUff", 582, 30},
          {"txtTelCel", 613, 30},
          {"txtFax", 644, 30},
          {"txtEmail", 675, 50},
          {"txtCodFisc", 726, 16},
          {"txtCarta", 743, 30},
          {"txtScadeCarta", 774, 30},
          {"txtPartitaIva", 805, 11},
          {"txtIban", 817, 27},
          {"txtVeicolo", 845, 50},
          {"txtMarca", 896, 50},
          {"txtColore", 947, 50},
          {"txtImmatricolazione", 998, 30},
          {"txtAlimentazione", 1029, 50},
          {"txtTarga", 1080, 30},
          {"txtQuestioni", 1111, 250},
          {"txtNote", 1362, 250},
          {"chkRicontatta", 1613, 2, true},
          {"lblFile01", 1616, 250},
          {"lblFile02", 1867, 250},
          {"lblFile03", 2118, 250},
          {"lblDesc01", 2369, 250},
          {"lblDesc02", 2620, 250},
          {"lblDesc03", 2871, 250}}},
        {"fleet",
         flottaCard,
         [](Context& ctx) { return std::make_unique<TfrmFlotta>(ctx); },
         3502,
         {{"txtVeicolo", 0, 50},
          {"txtMarca", 51, 50},
          {"txtModello", 102, 50},
          {"txtColore", 153, 50},
          {"txtAlimentazione", 204, 50},
          {"txtTarga", 255, 30},
          {"txtImpianti", 286, 250},
          {"txtTelaio", 537, 50},
          {"txtImmatricolazione", 588, 30},
          {"txtCilindrata", 619, 30},
          {"txtCavalli", 650, 30},
          {"txtPrezzoAcq", 681, 30},
          {"txtPosti", 712, 30},
          {"txtPeso", 743, 30},
          {"txtLitro", 774, 30},
          {"txtPneumatici", 805, 120},
          {"txtAssi", 926, 30},
          {"txtAmbientale", 957, 30},
          {"txtOfficina", 988, 250},
          {"txtCompagnia", 1239, 50},
          {"txtIncidenti", 1290, 250},
          {"txtStato", 1541, 30},
          {"txtConducente", 1572, 50},
          {"txtRecapito", 1623, 50},
          {"chkDisponibile", 1674, 2, true},
          {"txtNote", 1677, 250},
          {"txtCategoria", 1928, 2},
          {"txtDataCarico", 1931, 8},
          {"txtDataScarico", 1940, 8},
          {"txtCodFiscCed", 1949, 16},
          {"txtProvCed", 1966, 2},
          {"txtCodFiscNot", 1969, 16},
          {"txtRepertorio", 1986, 9},
          {"lblFile01", 1996, 250},
          {"lblFile02", 2247, 250},
          {"lblFile03", 2498, 250},
          {"lblDesc01", 2749, 250},
          {"lblDesc02", 3000, 250},
          {"lblDesc03", 3251, 250}}},
        {"warehouse",
         magazzinoCard,
         [](Context& ctx) { return std::make_unique<TfrmMagazzino>(ctx); },
         4802,
         {{"txtCodice", 0, 30},           {"txtTipologia", 31, 250},
          {"txtMarca", 282, 250},         {"txtModello", 533, 250},
          {"txtAccessori", 784, 250},     {"txtDescrizione", 1035, 250},
          {"txtFornitore", 1286, 250},    {"txtRecapiti", 1537, 50},
          {"txtData", 1588, 50},          {"txtCosto", 1639, 15},
          {"txtValore", 1655, 15},        {"txtDocumento", 1671, 250},
          {"txtOrdine", 1922, 250},       {"txtPrezzo", 2173, 15},
          {"txtPercIva", 2189, 2},        {"txtPrezzo_con_Iva", 2192, 15},
          {"txtCollocazione", 2208, 250}, {"txtGiacenza", 2459, 15},
          {"txtSottoscorta", 2475, 15},   {"memConsumo", 2491, 12},
          {"memAderenza", 2504, 12},      {"memRumore", 2517, 12},
          {"memOnde", 2530, 12},          {"txtNote", 2543, 250},
          {"lblFile01", 2794, 250},       {"lblFile02", 3045, 250},
          {"lblFile03", 3296, 250},       {"lblDesc01", 3547, 250},
          {"lblDesc02", 3798, 250},       {"lblDesc03", 4049, 250},
          {"lblCartella", 4300, 250},     {"lblCartellaDesc", 4551, 250}}},
        {"sale contracts",
         []() -> const CardDescription& { return contrattoCard(ContractKind::Vendita); },
         [](Context& ctx) { return std::make_unique<TfrmContrattiVendita>(ctx); }, 4484,
         kContratto},
        {"purchase contracts",
         []() -> const CardDescription& { return contrattoCard(ContractKind::Acquisto); },
         [](Context& ctx) { return std::make_unique<TfrmContrattiAcquisto>(ctx); }, 4484,
         kContratto},
    };
    // A reference to the static, so the CardRow references the tests take stay valid for the whole
    // run.
    return rows;
}

// Gives each test one data row per card, named after the card.
void addCardRows()
{
    // The row carries only an index into cards(), so each test looks up its CardRow itself instead
    // of passing it through QTest's data table.
    QTest::addColumn<int>("card");
    // Rows follow the order of cards(), so a row added there reaches all five card tests.
    for (qsizetype i = 0; i < cards().size(); ++i)
        QTest::newRow(cards()[i].name) << int(i);
}

// A printout row whose value names txtClienti, a name the misspelling test expects cardProblems to
// report for the customers card.
inline constexpr std::array<PrintoutRow, 1> kMisspeltRow{{{"Nome:", "{txtClienti}"}}};

using Misspell = std::function<void(CardDescription&)>;

} // namespace

// Registers the std::function alias so QTest can hold it in a data column and QFETCH can take it
// back.
Q_DECLARE_METATYPE(Misspell)

class TestCards : public QObject {
    Q_OBJECT
private slots:
    // The card tests all share the same rows, so every card passes through every one of these
    // checks.
    void descriptionIsSound_data() { addCardRows(); }
    void descriptionIsSound();
    void recordLayoutIsTheTable_data() { addCardRows(); }
    void recordLayoutIsTheTable();
    void everyRecordFieldHasItsControl_data() { addCardRows(); }
    void everyRecordFieldHasItsControl();
    void enterOrderCycles_data() { addCardRows(); }
    void enterOrderCycles();
    void everyButtonHasItsHint_data() { addCardRows(); }
    void everyButtonHasItsHint();
    // Its own rows: a change to apply and the name the problem list must mention.
    void misspeltNamesAreNamed_data();
    void misspeltNamesAreNamed();
};

// cardProblems must report nothing, and every field name that printoutFields finds in a printout
// row's value must be a field of the record schema.
void TestCards::descriptionIsSound()
{
    QFETCH(int, card);
    const CardDescription& d = cards()[card].description();
    // Comparing against an empty list prints every reported problem on failure, not just a count.
    QCOMPARE(cardProblems(d), QStringList());
    // A printout name missing from the schema fails with that name as the message.
    for (const PrintoutRow& row : d.printout.rows)
        for (const QString& name : printoutFields(row.value))
            QVERIFY2(d.schema->indexOf(name.toStdString()) >= 0, qPrintable(name));
}

// Pins each card's schema to its hand-written table. It checks the total size and the field count,
// then the name, offset, capacity and yes/no kind of each field in order.
void TestCards::recordLayoutIsTheTable()
{
    QFETCH(int, card);
    const CardRow& row = cards()[card];
    const RecordSchema& schema = *row.description().schema;
    QCOMPARE(schema.size(), row.recordSize);
    // The counts must match before the loop indexes layout with the schema's index, so that
    // layout[i] stays in range.
    QCOMPARE(schema.count(), int(row.layout.size()));
    for (int i = 0; i < schema.count(); ++i) {
        const Stored& s = row.layout[i];
        // The schema name is given as pointer and length, not as a terminated string, so it is
        // wrapped together with its size.
        QCOMPARE(QLatin1String(schema.field(i).name.data(), qsizetype(schema.field(i).name.size())),
                 QLatin1String(s.name));
        QCOMPARE(schema.offset(i), s.offset);
        QCOMPARE(schema.field(i).capacity, s.capacity);
        // Any kind other than YesNo must match a row that leaves yesNo false.
        QCOMPARE(schema.field(i).kind == FieldKind::YesNo, s.yesNo);
    }
}

// Builds the real window and requires one control per record field. The control must carry the
// field's name, be found by a plain child search, and be of a type that fits the field.
void TestCards::everyRecordFieldHasItsControl()
{
    QFETCH(int, card);
    TestContext ctx;
    // ctx is declared first, so the window is destroyed before the context it was built on.
    const std::unique_ptr<CardWindow> window = cards()[card].make(ctx.context);
    const RecordSchema& schema = *window->description().schema;
    for (const FieldDef& f : schema.fields()) {
        // control() looks the widget up by its schema name. A null result fails with the field's
        // name.
        QWidget* w = window->control(f.name);
        const QString name = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->objectName(), name);
        // A name search among the window's children must find the very widget control() returned.
        QCOMPARE(child(window.get(), name), w);
        // The yes/no kind is checked first, then combo before plain edit. A combo is not a
        // QLineEdit but holds one, and that edit's limit is what bounds typing.
        if (f.kind == FieldKind::YesNo) {
            QVERIFY2(qobject_cast<QCheckBox*>(w), qPrintable(name));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The capacity is read from the combo's line edit, so each combo field here is
            // expected to be editable.
            QCOMPARE(combo->lineEdit()->maxLength(), f.capacity);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(edit->maxLength(), f.capacity);
        } else {
            // Any other field must be a label that is kept hidden.
            QVERIFY2(qobject_cast<QLabel*>(w) && w->isHidden(), qPrintable(name));
        }
    }
}

// Presses Return from the focused widget until focus comes back to where it started. The path must
// be a cycle of distinct edits and combos that passes through every visible one.
void TestCards::enterOrderCycles()
{
    QFETCH(int, card);
    TestContext ctx;
    const std::unique_ptr<CardWindow> window = cards()[card].make(ctx.context);
    window->show();
    // Focus only settles once the window is exposed, so the test waits before reading focusWidget.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A card with a front panel needs a year opened before its fields are reachable.
    if (window->description().frontPanel)
        QVERIFY(window->openYear(QStringLiteral("2026")));
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    QSet<QWidget*> visited{first};
    QWidget* at = first;
    // Capped at 199 presses, so a Return order that never comes back still ends the loop. The
    // compare after the loop then fails.
    for (int presses = 1; presses < 200; ++presses) {
        QTest::keyClick(at, Qt::Key_Return);
        at = QApplication::focusWidget();
        if (at == first)
            break;
        // Reaching a widget twice before the start means a loop that leaves out the first widget.
        QVERIFY2(!visited.contains(at), qPrintable(at->objectName()));
        // Check boxes, buttons and labels must never lie on the Return path.
        QVERIFY2(qobject_cast<QLineEdit*>(at) || qobject_cast<QComboBox*>(at),
                 qPrintable(at->objectName()));
        visited.insert(at);
    }
    // Fails when the presses ran out before reaching the start again.
    QCOMPARE(at, first);
    // Every edit and combo of the card is on the way.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (((qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
             qobject_cast<QComboBox*>(w)) &&
            w->isVisible())
            QVERIFY2(visited.contains(w), qPrintable(w->objectName()));
}

// Hovering each visible tool button must put a hint into panInfo, and each button needs an icon or
// a caption.
void TestCards::everyButtonHasItsHint()
{
    QFETCH(int, card);
    TestContext ctx;
    const std::unique_ptr<CardWindow> window = cards()[card].make(ctx.context);
    window->show();
    // Year-panel cards are taken past the panel so that their command buttons are visible.
    if (window->description().frontPanel)
        QVERIFY(window->openYear(QStringLiteral("2026")));
    auto* info = child<QLabel>(window.get(), QStringLiteral("panInfo"));
    for (QToolButton* b : window->findChildren<QToolButton*>()) {
        if (!b->isVisible())
            continue; // the year panel's, with no status line to show a hint in
        // Cleared so that a hint left by the previous button cannot satisfy the check.
        info->clear();
        // A pointer move at (2, 2) inside the button, sent straight to it.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        QVERIFY2(!info->text().isEmpty(), qPrintable(b->objectName()));
        // A picture, or the caption of a text button.
        QVERIFY2(!b->icon().isNull() || !b->text().isEmpty(), qPrintable(b->objectName()));
    }
}

// Each row breaks one kind of name in a copy of the customers description and gives the name the
// problems must contain.
void TestCards::misspeltNamesAreNamed_data()
{
    QTest::addColumn<Misspell>("misspell");
    QTest::addColumn<QString>("named");
    using Change = Misspell;
    // The first save check is pointed at a field the schema lacks.
    QTest::newRow("save check") << Change([](CardDescription& d) {
        d.saveChecks[0].field = "txtClienti";
    }) << "txtClienti";
    // The second name in the Enter order is unknown.
    QTest::newRow("enter order") << Change([](CardDescription& d) {
        d.enterOrder = {"txtCliente", "txtNomeX"};
    }) << "txtNomeX";
    // Spelt with one t, so the reported name is exactly the wrong spelling.
    QTest::newRow("tab order") << Change([](CardDescription& d) { d.tabOrder = {"chkRicontata"}; })
                               << "chkRicontata";
    // A ninth file slot, which the customers record does not have.
    QTest::newRow("duplicate") << Change([](CardDescription& d) {
        d.duplicateResets.append(std::pair<const char*, const char*>("lblFile09", ""));
    }) << "lblFile09";
    // txtPrezzo is not in the customers layout table.
    QTest::newRow("default") << Change([](CardDescription& d) {
        d.defaults.append(std::pair<const char*, const char*>("txtPrezzo", "0,00"));
    }) << "txtPrezzo";
    // Renaming the first laid-out control gives a control with no record field.
    QTest::newRow("field not in the record")
        << Change([](CardDescription& d) { d.sections[0].rows[0][0].name = "txtClienti"; })
        << "txtClienti";
    // Same change as the row above. The record field it leaves without a control, txtCliente, must
    // be named as well.
    QTest::newRow("record field with no control")
        << Change([](CardDescription& d) { d.sections[0].rows[0][0].name = "txtClienti"; })
        << "txtCliente";
    // The printout pulls a field the record lacks.
    QTest::newRow("printout") << Change([](CardDescription& d) { d.printout.rows = kMisspeltRow; })
                              << "txtClienti";
    // An icon name the problems must report.
    QTest::newRow("icon") << Change([](CardDescription& d) { d.commands[0].icon = "nuovissimo"; })
                          << "nuovissimo";
    // A second command under the existing name cmdSalva.
    QTest::newRow("two commands of one name") << Change([](CardDescription& d) {
        d.commands.append(own("cmdSalva", "Salva", "salva", "Di nuovo."));
    }) << "cmdSalva";
    // A box under the commands whose picture name must be reported.
    QTest::newRow("picture of a box under the commands") << Change([](CardDescription& d) {
        d.columnBoxes = {{"imgCosti", "eurino", "btnCosti", "COSTI", "Costi."}};
    }) << "eurino";
    // The field gets two buttons. The second, built with designated initializers, takes the
    // command name cmdSalva.
    QTest::newRow("second button of a field named as a command") << Change([](CardDescription& d) {
        CardField& f = d.sections[0].rows[0][0];
        f = f.withButton({"btnUno", "controlla", "Uno."})
                .withButton({.name = "cmdSalva", .hint = "Due.", .caption = "Due"});
    }) << "cmdSalva";
    // A button with a caption but no hint must be reported by its name.
    QTest::newRow("text button without a hint") << Change([](CardDescription& d) {
        CardField& f = d.sections[0].rows[0][0];
        f = f.withButton({.name = "btnTesto", .caption = "Testo"});
    }) << "btnTesto";
    // The box's own button takes the command name cmdSalva.
    QTest::newRow("box button named as a command") << Change([](CardDescription& d) {
        d.columnBoxes = {{"imgCosti", "euro", "cmdSalva", "COSTI", "Costi."}};
    }) << "cmdSalva";
}

void TestCards::misspeltNamesAreNamed()
{
    QFETCH(Misspell, misspell);
    QFETCH(QString, named);
    // A copy of the customers description, so the row's change never reaches the description other
    // tests read.
    CardDescription d = clientiCard();
    misspell(d);
    // Joined into one text so the name may appear in any problem line, and the whole list prints
    // on failure.
    const QString problems = cardProblems(d).join(u'\n');
    QVERIFY2(problems.contains(named), qPrintable(problems));
}

// QTEST_MAIN creates the application object the windows need, then runs every slot.
QTEST_MAIN(TestCards)
#include "tst_cards.moc"
