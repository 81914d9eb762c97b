// The workflow every card shares, tested once over two small cards built from descriptions.

#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestCards.h"
#include "TestContext.h"
#include "platform/FileLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

namespace {

// The exact texts the card shows. They are compared whole, so a changed word or line break fails
// the tests. kInserted follows a save that appends.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Follows a save that overwrites a stored card.
const QString kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Follows any move on an archive that holds no records.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Follows a duplicate. The "\n\r\n\r" separators are part of the compared text.
const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
// The question asked before a step that would drop unsaved edits.
const QString kUnsaved =
    QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. Salvarle adesso?");
// The warning for a year that is not four digits.
const QString kFourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

using Kind = RecordedMessage::Kind;

// One Prova record with the given name and note and with chkAttivo stored as no, turned into the
// record's bytes.
QByteArray provaRecord(const QString& name, const QString& note = {})
{
    return RecordBuilder(kProvaSchema)
        .text("txtNome", name)
        .text("txtNote", note)
        .yesNo("chkAttivo", false);
}

// Run as a child process in a folder made read-only: saves a new card and prints the message
// the card showed, its kind first.
int childSaveInReadOnlyFolder(int argc, char** argv)
{
    // Its own application, since in child mode it runs instead of the tests.
    QApplication app(argc, argv);
    TestContext ctx;
    // The parent made this folder read-only before starting the process.
    ctx.context.folder = qEnvironmentVariable("ROTAVIA_READONLY_CHILD");
    // plainCard built as a new card with no position, so save tries to append.
    CardWindow card(ctx.context, plainCard());
    card.show();
    card.setFieldText("txtNome", QStringLiteral("Nuovo"));
    card.save();
    // Only the last message is printed, which must be the archive error.
    const RecordedMessage m = ctx.messages.last();
    // Prints the kind as a number, a space, then the percent-encoded text. The encoding keeps the
    // text's spaces and line breaks from splitting the output the parent reads at the first space.
    std::fputs(QByteArray::number(int(m.kind)).constData(), stdout);
    std::fputs(" ", stdout);
    std::fputs(m.text.toUtf8().toPercentEncoding().constData(), stdout);
    // Exit code 0 means no position was taken, so nothing was stored.
    return card.position().isEmpty() ? 0 : 1;
}

} // namespace

// Runs the shared card workflow over plainCard, and over yearlyCard in the tests that open it.
class TestCardWindow : public CardTest {
    Q_OBJECT
public:
    // field() with no name stands for txtNome in every test below.
    TestCardWindow() : CardTest("txtNome") {}

private slots:
    // Before each test: a fresh context and a plainCard window, built by start.
    void init();
    // After each test, stop undoes what init set up.
    void cleanup();

    // Each _data slot fills the rows of the slot declared after it.
    void navigation_data();
    void navigation();
    void editsAreLostOnNext();
    void saveTwiceAppendsThenOverwrites();
    void saveChecksInTheirOrder_data();
    void saveChecksInTheirOrder();
    void duplicateUnstoredCardWarns();
    void duplicateClearsOnlyWhatItsTableNames();
    void duplicateSetsWhatItsTableNames();
    void showingAgainEmptiesTheCardAndSetsDefaults();
    void newKeepsTheFieldsItsTableKeeps();
    void yesNoOtherBytesLeaveCheckBox();
    void amountFieldIsNormalisedOnLeaving_data();
    void amountFieldIsNormalisedOnLeaving();
    void enterFollowsTheLayoutUnlessTold();
    void commandsHintsAndPlaces();
    void unopenableArchiveReportsAndKeepsBytes();
    void failureKindsFollowTheTable_data();
    void failureKindsFollowTheTable();
    void lockedArchiveReportsAndKeepsState();
    void readOnlyFolderReportsAndKeepsBytes();
    void truncatedArchiveCountsWholeRecords();
    void corruptLengthByteShownClamped();
    void yearPanelOpensOnlyFourDigitYears_data();
    void yearPanelOpensOnlyFourDigitYears();
    void printoutShowsCheckBoxesAsWords();
    void unsavedEditsAreAskedAbout_data();
    void unsavedEditsAreAskedAbout();
    void onlyChangedValuesAsk();
    void writeBacksAndDuplicateDoNotAsk();
    void saveAfterAFailedMoveAppends();
    void saveAppliesTheLeaveRuleOfTheFocusedField();
    void loadedValuesShowTheirBeginning();
    void handedInValuesAreCutToTheField_data();
    void handedInValuesAreCutToTheField();
    void shortcutsRunTheCommandsTheCardHas();
    void statusLineAndComboFrame();
    void commandsStillToComeSaySo();
    void anArchiveTooLargeToNumberIsNeverWritten();
    void aWaitForAnotherDeskShowsItself();

private:
    // Replaces the card on screen with one built from another description, on the same context.
    void open(const CardDescription& description)
    {
        show(std::make_unique<CardWindow>(m_ctx->context, description));
    }
    // Writes the named records back to back, so record n starts at byte (n - 1) * kProvaSize.
    void writeCards(const QStringList& names, const QString& file = QStringLiteral("Prova.pro"))
    {
        QByteArray bytes;
        for (const QString& n : names)
            bytes += provaRecord(n);
        m_ctx->writeFile(file, bytes);
    }
    QByteArray archive() const { return m_ctx->readFile(QStringLiteral("Prova.pro")); }
};

// Every test starts from plainCard, which has no year panel.
void TestCardWindow::init()
{
    start([](Context& ctx) { return std::make_unique<CardWindow>(ctx, plainCard()); });
}

void TestCardWindow::cleanup()
{
    stop();
}

// Each row gives the number of stored records, the position label before the click, the command,
// and the position, name and messages expected afterwards.
void TestCardWindow::navigation_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expectedPosition");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<MessageLog>("messages");

    // A move that does nothing asks nothing.
    const MessageLog none;
    // Any move on an empty archive leaves the typed card and reports the empty archive.
    const MessageLog empty{{Kind::Information, kEmpty}};
    // The card on screen holds a typed name: a move that replaces it asks first (No: go on).
    const MessageLog asked{{Kind::Question, kUnsaved}};
    // A local table so each case fits on one line before it is handed to QTest.
    const struct {
        const char* row;
        int records;
        const char* position;
        const char* command;
        const char* expectedPosition;
        const char* expectedName;
        MessageLog messages;
    } rows[] = {
        {"first", 3, "", "cmdPrimo", "1", "C1", asked},
        {"last", 3, "", "cmdUltimo", "3", "C3", asked},
        {"next from empty shows 1", 3, "", "cmdAvanti", "1", "C1", asked},
        {"previous from empty shows 1", 3, "", "cmdIndietro", "1", "C1", asked},
        {"next", 3, "1", "cmdAvanti", "2", "C2", asked},
        {"previous", 3, "3", "cmdIndietro", "2", "C2", asked},
        {"next on last does nothing", 3, "3", "cmdAvanti", "3", "typed", none},
        {"previous on 1 does nothing", 3, "1", "cmdIndietro", "1", "typed", none},
        {"first on empty archive", 0, "", "cmdPrimo", "", "typed", empty},
        {"last on empty archive", 0, "", "cmdUltimo", "", "typed", empty},
        {"next on empty archive", 0, "", "cmdAvanti", "", "typed", empty},
        {"previous on empty archive", 0, "", "cmdIndietro", "", "typed", empty},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << r.records << r.position << r.command << r.expectedPosition
                             << r.expectedName << r.messages;
}

// Types a name, sets the position label and clicks one arrow. It then checks where the card
// landed, what the name shows and what was said.
void TestCardWindow::navigation()
{
    QFETCH(int, records);
    QFETCH(QString, position);
    QFETCH(QString, command);
    QFETCH(QString, expectedPosition);
    QFETCH(QString, expectedName);
    QFETCH(MessageLog, messages);

    QStringList names;
    // Names C1 to Cn, so the expected name tells which record was loaded.
    for (int i = 1; i <= records; ++i)
        names << QStringLiteral("C%1").arg(i);
    // With zero records no archive is written, so the card itself must create one.
    if (records > 0)
        writeCards(names);
    // setText counts as an edit, which is why every move that loads asks first.
    field()->setText(QStringLiteral("typed"));
    // An empty label means no card is shown yet, and both next and previous then land on 1.
    m_card->setPosition(position);
    click(command.toLatin1().constData());

    QCOMPARE(m_card->position(), expectedPosition);
    QCOMPARE(field()->text(), expectedName);
    // take() returns the log and empties it.
    QCOMPARE(m_ctx->messages.take(), messages);
    // With no archive in the folder, navigating creates an empty one.
    QVERIFY(QFile::exists(m_ctx->path(QStringLiteral("Prova.pro"))));
    // Navigation writes no records, so the archive holds exactly the records written.
    QCOMPARE(archive().size(), records * kProvaSize);
}

// The question goes unanswered here and the move still goes on without saving, so going back
// reloads record 1 unchanged.
void TestCardWindow::editsAreLostOnNext()
{
    writeCards({QStringLiteral("Uno"), QStringLiteral("Due")});
    click("cmdPrimo");
    field()->setText(QStringLiteral("Modificato"));
    click("cmdAvanti");
    click("cmdIndietro");
    QCOMPARE(field()->text(), QStringLiteral("Uno"));
    // Nothing was appended or overwritten.
    QCOMPARE(archive().size(), 2 * kProvaSize);
}

// A new card saved twice. The first save appends it as record 2, and the second overwrites record
// 2 in place.
void TestCardWindow::saveTwiceAppendsThenOverwrites()
{
    writeCards({QStringLiteral("Primo")});
    click("cmdNuovo");
    type("txtNome", QStringLiteral("Secondo"));
    click("cmdSalva");
    // The position is the one-based number of the appended record.
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    // Cleared first, since type() types after what the edit already holds.
    field()->clear();
    type("txtNome", QStringLiteral("Secondo bis"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Information, kInserted}, {Kind::Information, kSaved}}));
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    const QByteArray bytes = archive();
    // Still two records: the second save wrote over the first copy.
    QCOMPARE(bytes.size(), 2 * kProvaSize);
    // record::text reads one field out of a record's bytes through the schema's field reference.
    QCOMPARE(record::text(bytes.left(kProvaSize), kProvaSchema.at("txtNome")),
             QStringLiteral("Primo"));
    QCOMPARE(record::text(bytes.mid(kProvaSize), kProvaSchema.at("txtNome")),
             QStringLiteral("Secondo bis"));
    // The fields stay as typed; saving does not reload them.
    QCOMPARE(field("txtImporto")->text(), QStringLiteral("0,00"));
}

// The rows order the two checks: name first, province length second.
void TestCardWindow::saveChecksInTheirOrder_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("prov");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // Blanks alone count as a missing name.
    QTest::newRow("blank name") << "   "
                                << "MI" << kNomeMissing << "txtNome";
    // Both values are wrong and only the name warning shows, so the name is checked first.
    QTest::newRow("name checked first") << ""
                                        << "M" << kNomeMissing << "txtNome";
    // " M " counts as one letter, too short for a province.
    QTest::newRow("one letter") << "Rossi"
                                << " M " << kProvShort << "txtProv";
    // No warning, so the save must succeed.
    QTest::newRow("both fine") << "Rossi"
                               << "MI"
                               << ""
                               << "";
}

// yearlyCard checks name and province on save. A failing check warns once, focuses the failing
// control and writes no file.
void TestCardWindow::saveChecksInTheirOrder()
{
    QFETCH(QString, nome);
    QFETCH(QString, prov);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    open(yearlyCard());
    // The year is opened first, since the yearly card's fields sit behind its year panel.
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    m_card->setFieldText("txtNome", nome);
    m_card->setFieldText("txtProv", prov);
    // Focus is put elsewhere first, so the focus check after a failure shows that the card moved
    // it.
    field("txtNote")->setFocus();
    click("cmdSalva");
    if (warning.isEmpty()) {
        QCOMPARE(m_ctx->messages.take(),
                 (MessageLog{{Kind::Information,
                              QStringLiteral("La scheda corrente è stata salvata in archivio.")}}));
        // This save creates the year's file holding one record.
        QCOMPARE(m_ctx->readFile(QStringLiteral("2026.prv")).size(), kProvaSize);
        return;
    }
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, warning}}));
    QCOMPARE(QApplication::focusWidget(), m_card->control(focus.toStdString()));
    // A refused save does not even create the year's file.
    QVERIFY(!QFile::exists(m_ctx->path(QStringLiteral("2026.prv"))));
}

// A card never stored has no position, so duplicate refuses with a warning and keeps the fields.
void TestCardWindow::duplicateUnstoredCardWarns()
{
    type("txtNome", QStringLiteral("Nuovo"));
    click("cmdDuplica");
    QCOMPARE(
        m_ctx->messages.take(),
        (MessageLog{{Kind::Warning,
                     QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                    "soltanto dopo che questa è stata inserita in archivio.")}}));
    QCOMPARE(field()->text(), QStringLiteral("Nuovo"));
}

// The plain card's duplicate table clears lblFile01 only. memGrado and chkAttivo pass to the copy,
// which then saves as a new record.
void TestCardWindow::duplicateClearsOnlyWhatItsTableNames()
{
    const QByteArray rec = RecordBuilder(kProvaSchema)
                               .text("txtNome", QStringLiteral("Rossi Anna"))
                               .text("txtNote", QStringLiteral("Panda"))
                               .text("lblFile01", QStringLiteral("/tmp/a.pdf"))
                               .text("memGrado", QStringLiteral("A"))
                               .yesNo("chkAttivo", true);
    // One record, so the copy must land at position 2.
    m_ctx->writeFile(QStringLiteral("Prova.pro"), rec);
    click("cmdPrimo");
    QCOMPARE(field<QLabel>("lblFile01")->text(), QStringLiteral("/tmp/a.pdf"));
    click("cmdDuplica");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kDuplicated}}));
    // Duplicate drops the position, so the next save appends.
    QCOMPARE(m_card->position(), QString());
    QCOMPARE(field<QLabel>("lblFile01")->text(), QString());
    QCOMPARE(field<QLabel>("memGrado")->text(), QStringLiteral("A"));
    QVERIFY(field<QCheckBox>("chkAttivo")->isChecked());
    QCOMPARE(QApplication::focusWidget(), field());
    click("cmdSalva");
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    const QByteArray bytes = archive();
    QCOMPARE(bytes.size(), 2 * kProvaSize);
    // The original record is byte for byte the same after the copy is saved.
    QCOMPARE(bytes.left(kProvaSize), rec);
    const QByteArray copy = bytes.mid(kProvaSize);
    QCOMPARE(record::text(copy, kProvaSchema.at("txtNome")), QStringLiteral("Rossi Anna"));
    QCOMPARE(record::text(copy, kProvaSchema.at("lblFile01")), QString());
    QCOMPARE(record::text(copy, kProvaSchema.at("memGrado")), QStringLiteral("A"));
}

// The yearly card's duplicate table sets values: the province to no selection and txtImporto to
// "00". The name is copied.
void TestCardWindow::duplicateSetsWhatItsTableNames()
{
    open(yearlyCard());
    m_ctx->writeFile(QStringLiteral("2026.prv"), RecordBuilder(kProvaSchema)
                                                     .text("txtNome", QStringLiteral("Uno"))
                                                     .text("txtProv", QStringLiteral("MI"))
                                                     .text("txtImporto", QStringLiteral("12,50")));
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    click("cmdPrimo");
    auto* prov = field<QComboBox>("txtProv");
    // Index 3, so the check shows duplicate replaced a selection and not just the loaded "MI".
    prov->setCurrentIndex(3);
    click("cmdDuplica");
    QCOMPARE(prov->currentText(), QString());
    // -1 means no item is selected, which differs from an item with empty text.
    QCOMPARE(prov->currentIndex(), -1);
    QCOMPARE(field("txtImporto")->text(), QStringLiteral("00"));
    QCOMPARE(field()->text(), QStringLiteral("Uno"));
    QCOMPARE(m_card->position(), QString());
    QCOMPARE(QApplication::focusWidget(), field());
}

// Closing hides the card and shows the menu. Showing it again gives an empty new card with the
// table's defaults.
void TestCardWindow::showingAgainEmptiesTheCardAndSetsDefaults()
{
    writeCards({QStringLiteral("Uno")});
    click("cmdPrimo");
    field<QCheckBox>("chkAttivo")->setChecked(true);
    field("txtImporto")->setText(QStringLiteral("5,00"));
    field<QComboBox>("txtProv")->setCurrentIndex(2);
    // The same m_card is shown again afterwards, so close() must only hide it.
    m_card->close();
    QVERIFY(!m_card->isVisible());
    QVERIFY(m_menu->isVisible());
    m_card->show();
    QCOMPARE(field()->text(), QString());
    QCOMPARE(m_card->position(), QString());
    QVERIFY(!field<QCheckBox>("chkAttivo")->isChecked());
    QCOMPARE(field<QComboBox>("txtProv")->currentIndex(), -1);
    // "0,00" is the default txtImporto takes on a new card.
    QCOMPARE(field("txtImporto")->text(), QStringLiteral("0,00"));
    QCOMPARE(field<QLabel>("panInfo")->text(),
             QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // Reads the card's own focus widget, which holds even while another window is active.
    QCOMPARE(m_card->focusWidget(), field());
}

// The yearly card keeps txtCitta across New, while the name and the position are cleared.
void TestCardWindow::newKeepsTheFieldsItsTableKeeps()
{
    open(yearlyCard());
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    m_card->setFieldText("txtCitta", QStringLiteral("Lecco"));
    m_card->setFieldText("txtNome", QStringLiteral("Rossi"));
    // A made-up position, set only to see New clear it.
    m_card->setPosition(QStringLiteral("4"));
    click("cmdNuovo");
    QCOMPARE(field("txtCitta")->text(), QStringLiteral("Lecco"));
    QCOMPARE(field()->text(), QString());
    QCOMPARE(m_card->position(), QString());
    // Its own first field, not the first of its Enter order.
    QCOMPARE(QApplication::focusWidget(), field());
}

// The first byte of the yes/no field is set to 0. Loading that record must leave the check box as
// it was, here checked.
void TestCardWindow::yesNoOtherBytesLeaveCheckBox()
{
    QByteArray rec = provaRecord(QStringLiteral("Uno"));
    rec[kProvaSchema.at("chkAttivo").offset] = 0; // an empty yes/no field
    m_ctx->writeFile(QStringLiteral("Prova.pro"), rec);
    field<QCheckBox>("chkAttivo")->setChecked(true);
    click("cmdPrimo");
    QVERIFY(field<QCheckBox>("chkAttivo")->isChecked());
}

// Each row gives what is typed and what the field shows once focus leaves it.
void TestCardWindow::amountFieldIsNormalisedOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // A whole number gains ",00".
    QTest::newRow("whole") << "1500"
                           << "1500,00";
    // One decimal is padded to two.
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    // More than four decimals round to four: 7,123456 becomes 7,1235.
    QTest::newRow("four decimals at most") << "7,123456"
                                           << "7,1235";
    // A bare leading comma gets a zero in front.
    QTest::newRow("leading comma") << ",5"
                                   << "0,50";
    // Non-digits are dropped before formatting: "1a2" becomes "12" and then "12,00".
    QTest::newRow("letters swallowed") << "1a2"
                                       << "12,00";
    QTest::newRow("empty") << ""
                           << "0,00";
}

// Focus moves to txtNote to leave the amount field, which is when the rule runs.
void TestCardWindow::amountFieldIsNormalisedOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QLineEdit* amount = field("txtImporto");
    // Cleared because the field starts with its "0,00" default and type() adds to it.
    amount->clear();
    type("txtImporto", typed);
    field("txtNote")->setFocus();
    QCOMPARE(amount->text(), left);
}

// Return follows the layout order unless the card gives its own Enter order.
void TestCardWindow::enterFollowsTheLayoutUnlessTold()
{
    // The layout order, check boxes left out, round to the first.
    const QStringList layout = {"txtNome", "txtCitta", "txtProv", "txtImporto", "txtNote"};
    field()->setFocus();
    // From txtNome, press i must reach layout[i % 5], so the fifth press wraps back to txtNome.
    for (int i = 1; i <= layout.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_card->control(layout[i % layout.size()].toStdString()),
                 QApplication::focusWidget());
    }
    // Tab takes the check box in its place.
    field<QCheckBox>("chkAttivo")->setFocus();
    // Return skips the check box, but in the Tab order it sits just before txtNote.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("txtNote"));

    open(yearlyCard());
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    // The yearly card's own order: txtCitta, txtNome, txtNote, then back to txtCitta.
    const QStringList told = {"txtCitta", "txtNome", "txtNote"};
    field("txtCitta")->setFocus();
    for (int i = 1; i <= told.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_card->control(told[i % told.size()].toStdString()), QApplication::focusWidget());
    }
}

// Checks where the commands sit and what their hints say: first on the plain card, then on the
// yearly card's single toolbar.
void TestCardWindow::commandsHintsAndPlaces()
{
    auto* info = field<QLabel>("panInfo");
    // Reads any widget's hint from panInfo after a pointer move over that widget.
    const auto hintOf = [&info](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        return info->text();
    };
    // The plain card: its commands in the column with the usual hints, the arrows below.
    QVERIFY(child<QWidget>(m_card.get(), QStringLiteral("recComandi"))
                ->isAncestorOf(field<QToolButton>("cmdNuovo")));
    // The arrows sit in recNavigazione, apart from recComandi.
    QVERIFY(child<QWidget>(m_card.get(), QStringLiteral("recNavigazione"))
                ->isAncestorOf(field<QToolButton>("cmdPrimo")));
    QCOMPARE(hintOf(field<QToolButton>("cmdNuovo")),
             QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
    QCOMPARE(hintOf(field<QToolButton>("cmdPrimo")),
             QStringLiteral("Visualizza la prima scheda in archivio."));
    QCOMPARE(hintOf(field<QCheckBox>("chkAttivo")),
             QStringLiteral("Annota che la scheda è attiva."));
    // A move over the panel leaves no hint.
    QCOMPARE(hintOf(m_card->panel()), QString());
    QVERIFY(!m_card->findChild<QToolButton*>(QStringLiteral("cmdTrova")));
    QCOMPARE(field<QToolButton>("cmdPDF")->text(), QStringLiteral("Crea PDF"));

    // The yearly card: one toolbar holding commands and arrows, its own hints and status line.
    open(yearlyCard());
    // Before a year is open the caption names no year.
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Prova - Schede annuali"));
    // panContainer stays hidden until a year is opened.
    QVERIFY(!child<QWidget>(m_card.get(), QStringLiteral("panContainer"))->isVisible());
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    // Once the year is open, recBarra holds the commands, the arrows and the position label.
    auto* bar = child<QWidget>(m_card.get(), QStringLiteral("recBarra"));
    for (const char* name : {"cmdNuovo", "cmdConta", "cmdPrimo", "cmdUltimo", "cmdEsci"})
        QVERIFY2(bar->isAncestorOf(field<QToolButton>(name)), name);
    QVERIFY(bar->isAncestorOf(field<QLabel>("lblPosizione")));
    QVERIFY(!m_card->findChild<QWidget*>(QStringLiteral("recComandi")));
    // The yearly card builds no printing, PDF or file commands.
    for (const char* absent : {"cmdAnteprima", "cmdStampa", "cmdPDF", "cmdFile"})
        QVERIFY2(!m_card->findChild<QToolButton*>(QLatin1String(absent)), absent);
    // Fetched again, since the earlier label belonged to the window open() replaced.
    info = field<QLabel>("panInfo");
    QCOMPARE(info->text(), QStringLiteral("Pronto per stampare una nuova scheda..."));
    QCOMPARE(hintOf(field<QToolButton>("cmdNuovo")),
             QStringLiteral("Predispone una nuova scheda annuale."));
    QCOMPARE(hintOf(field<QToolButton>("cmdUltimo")),
             QStringLiteral("Visualizza l'ultima scheda dell'anno."));
    QCOMPARE(hintOf(field<QToolButton>("cmdConta")), QStringLiteral("Conta le schede."));
    // The help records the topic the card asks for.
    click("cmdGuida");
    QCOMPARE(m_ctx->help.topics,
             QStringList{QStringLiteral("Contratti di acquisto e di vendita veicoli.")});
}

// The archive path is a directory. Every operation on it fails with kArchiveMessage and changes
// nothing.
void TestCardWindow::unopenableArchiveReportsAndKeepsBytes()
{
    // A folder in place of the archive cannot be opened, by root either.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QStringLiteral("Prova.pro")));
    type("txtNome", QStringLiteral("Verdi"));
    click("cmdSalva");
    // The failed save takes no position.
    QCOMPARE(m_card->position(), QString());
    click("cmdPrimo");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Error, kArchiveMessage}, {Kind::Error, kArchiveMessage}}));
    // Pins the wording of the shared message, which other tests compare only by name.
    QCOMPARE(kArchiveMessage,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
    // The failed load leaves the typed name in place.
    QCOMPARE(field()->text(), QStringLiteral("Verdi"));
    QVERIFY(QFileInfo(m_ctx->path(QStringLiteral("Prova.pro"))).isDir());
}

// The same failure is reported per command: save and first warn, while the other moves and
// duplicate report an error.
void TestCardWindow::failureKindsFollowTheTable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("save") << "cmdSalva" << Kind::Warning;
    QTest::newRow("first") << "cmdPrimo" << Kind::Warning;
    QTest::newRow("previous") << "cmdIndietro" << Kind::Error;
    QTest::newRow("next") << "cmdAvanti" << Kind::Error;
    QTest::newRow("last") << "cmdUltimo" << Kind::Error;
    QTest::newRow("duplicate") << "cmdDuplica" << Kind::Error;
}

// Sets up the yearly card so every command reaches the archive. A valid name and province let save
// pass its checks, and position 2 gives the moves and duplicate a stored card.
void TestCardWindow::failureKindsFollowTheTable()
{
    QFETCH(QString, command);
    QFETCH(Kind, kind);
    open(yearlyCard());
    // A directory takes the year's file name, so opening that file fails.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QStringLiteral("2026.prv")));
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    m_card->setFieldText("txtNome", QStringLiteral("Rossi"));
    m_card->setFieldText("txtProv", QStringLiteral("MI"));
    m_card->setPosition(QStringLiteral("2"));
    click(command.toLatin1().constData());
    // Exactly one message, of the kind the row gives.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{kind, kArchiveMessage}}));
}

// Another handle holds a lock on the archive. Save and next both fail after the shortened wait,
// and the file keeps its bytes.
void TestCardWindow::lockedArchiveReportsAndKeepsState()
{
    writeCards({QStringLiteral("Uno"), QStringLiteral("Due")});
    const QByteArray before = archive();
    click("cmdPrimo");
    QFile holder(m_ctx->path(QStringLiteral("Prova.pro")));
    QVERIFY(holder.open(QIODevice::ReadWrite));
    // Locked before the card acts, so every access inside the block has to wait and give up.
    QVERIFY(lockFile(holder, true, 0));
    {
        // Limits how long the card waits for the lock while this object lives, keeping the test
        // short.
        ScopedLockTimeout wait(50);
        field()->setText(QStringLiteral("Uno cambiato"));
        click("cmdSalva");
        // The failed overwrite keeps the card at position 1.
        QCOMPARE(m_card->position(), QStringLiteral("1"));
        click("cmdAvanti");
        // The failed move keeps the unsaved edit on screen.
        QCOMPARE(field()->text(), QStringLiteral("Uno cambiato"));
        QCOMPARE(m_ctx->messages.take(),
                 (MessageLog{{Kind::Error, kArchiveMessage}, {Kind::Error, kArchiveMessage}}));
    }
    // Closing the handle releases the lock.
    holder.close();
    // Neither failure changed a byte.
    QCOMPARE(archive(), before);
}

// Runs this executable again in child mode, with the folder made read-only. It then checks the
// message the child printed and that the archive is unchanged.
void TestCardWindow::readOnlyFolderReportsAndKeepsBytes()
{
    writeCards({QStringLiteral("Uno")});
    const QByteArray before = archive();
    const QString folder = m_ctx->dir.path();
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    // The child reads its folder from this variable, and the variable also switches main() to
    // child mode.
    env.insert(QStringLiteral("ROTAVIA_READONLY_CHILD"), m_ctx->context.folder);
    // offscreen, so the child can show its window without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // Root ignores permission bits, so for root the folder is made read-only with a mount instead.
    if (::geteuid() == 0) {
        // Root writes through permission bits; a read-only mount of the folder stops it.
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare to make a read-only folder for root");
        // unshare -m gives the child a private mount namespace. Inside it, sh bind-mounts the
        // folder ($0) read-only onto itself and then execs this program ($1).
        child.start(unshare, {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$1\""),
                              folder, QCoreApplication::applicationFilePath()});
    } else {
        // The owner keeps only the rights to read and enter the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        child.start(QCoreApplication::applicationFilePath(), {});
    }
    // Allows up to a minute for the child to start, save and print.
    QVERIFY(child.waitForFinished(60000));
    // Gives write permission back, so the test folder can be removed afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray out = child.readAllStandardOutput();
    // No space in the output means the child never printed, which for root means the mount step
    // failed.
    if (::geteuid() == 0 && !out.contains(' '))
        QSKIP("this machine does not allow a private read-only mount");
    QCOMPARE(child.exitCode(), 0); // the position label stayed empty
    // Splits the "kind text" output at the first space.
    const qsizetype space = out.indexOf(' ');
    QCOMPARE(out.left(space).toInt(), int(Kind::Error));
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(out.mid(space + 1))),
             kArchiveMessage);
    QCOMPARE(archive(), before);
}

// A whole record followed by ten stray bytes counts as one record, and a new save starts right
// after the whole record.
void TestCardWindow::truncatedArchiveCountsWholeRecords()
{
    QByteArray bytes = provaRecord(QStringLiteral("Intero"));
    bytes += provaRecord(QStringLiteral("Troncato")).left(10);
    m_ctx->writeFile(QStringLiteral("Prova.pro"), bytes);
    // Last is record 1, the only whole one.
    click("cmdUltimo");
    QCOMPARE(field()->text(), QStringLiteral("Intero"));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    click("cmdNuovo");
    type("txtNome", QStringLiteral("Nuovo"));
    click("cmdSalva");
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    // Exactly 2 * kProvaSize: the new record starts at byte kProvaSize and covers the ten stray
    // bytes.
    QCOMPARE(archive().size(), 2 * kProvaSize);
}

// A length byte of 0xFF is more than the field's capacity of 2, so only the two stored characters
// show.
void TestCardWindow::corruptLengthByteShownClamped()
{
    QByteArray rec = provaRecord(QStringLiteral("X"));
    const FieldRef prov = kProvaSchema.at("txtProv");
    rec[prov.offset] = char(0xFF); // holds at most 2
    // The characters follow the length byte.
    std::memcpy(rec.data() + prov.offset + 1, "MI", 2);
    m_ctx->writeFile(QStringLiteral("Prova.pro"), rec);
    click("cmdPrimo");
    QCOMPARE(field<QComboBox>("txtProv")->currentText(), QStringLiteral("MI"));
}

// Only four ASCII digits open a year. Blanks, letters, path characters and empty input are
// refused.
void TestCardWindow::yearPanelOpensOnlyFourDigitYears_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("opens");
    QTest::newRow("four digits") << "2026" << true;
    // Any four digits are accepted, with no range placed on the year.
    QTest::newRow("year 0000") << "0000" << true;
    QTest::newRow("two digits") << "26" << false;
    QTest::newRow("blank around") << " 2026" << false;
    QTest::newRow("letter") << "20a6" << false;
    QTest::newRow("a path") << "../x" << false;
    QTest::newRow("empty") << "" << false;
}

// A refused year warns, keeps the front panel and makes no file. An accepted one hides the panel,
// puts the year in the caption and shows the year's file path.
void TestCardWindow::yearPanelOpensOnlyFourDigitYears()
{
    QFETCH(QString, year);
    QFETCH(bool, opens);
    open(yearlyCard());
    // panAvvio is the year panel shown first.
    auto* front = child<QWidget>(m_card.get(), QStringLiteral("panAvvio"));
    QVERIFY(front->isVisible());
    field("txtAnno")->setText(year);
    QTest::mouseClick(field<QPushButton>("btnApri"), Qt::LeftButton);
    if (!opens) {
        QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Warning, kFourDigits}}));
        QVERIFY(front->isVisible());
        // No file at all is in the folder after a refusal.
        QCOMPARE(QDir(m_ctx->dir.path()).entryList(QDir::Files), QStringList());
        return;
    }
    QCOMPARE(m_ctx->messages.take(), MessageLog());
    QVERIFY(!front->isVisible());
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Prova - Schede annuali anno ") + year);
    // lblFile shows the full path of the year's file before that file exists.
    QCOMPARE(field<QLabel>("lblFile")->text(), m_ctx->path(year + QStringLiteral(".prv")));
    // The file is made by the first operation on it, and that year's file only.
    click("cmdPrimo");
    // The new file is empty, so First reports the empty archive.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kEmpty}}));
    QCOMPARE(QDir(m_ctx->dir.path()).entryList(QDir::Files),
             QStringList{year + QStringLiteral(".prv")});
    // Shown again, it starts from the year panel with its own caption.
    m_card->close();
    m_card->show();
    QVERIFY(front->isVisible());
    // Once the panel is back, the caption no longer shows the year.
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Prova - Schede annuali"));
}

// Print and then preview each record a job. The check box appears in the report as a word: "Sì"
// when checked, "No" when not.
void TestCardWindow::printoutShowsCheckBoxesAsWords()
{
    type("txtNome", QStringLiteral("Rossi"));
    field<QCheckBox>("chkAttivo")->setChecked(true);
    // Printed with the box checked, then unchecked before the preview.
    click("cmdStampa");
    field<QCheckBox>("chkAttivo")->setChecked(false);
    click("cmdAnteprima");
    QCOMPARE(m_ctx->printer.jobs.size(), 2);
    QCOMPARE(m_ctx->printer.jobs[0].report.text(QStringLiteral("txtTitolo")),
             QStringLiteral("SCHEDA DI PROVA"));
    // txtCampo03 is where the report shows chkAttivo.
    QCOMPARE(m_ctx->printer.jobs[0].report.text(QStringLiteral("txtCampo03")),
             QStringLiteral("Sì"));
    QCOMPARE(m_ctx->printer.jobs[1].report.text(QStringLiteral("txtCampo03")),
             QStringLiteral("No"));
    // The second job is the preview.
    QCOMPARE(m_ctx->printer.jobs[1].kind, RecordingPrinter::Job::Preview);
}

// Every command that leaves the card, with four answers each. Yes saves and goes on, No goes on
// without saving, Cancel stays, and Yes with a blank name has the save refused and stays.
void TestCardWindow::unsavedEditsAreAskedAbout_data()
{
    using Answer = Messages::Answer;
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("clearName"); // makes the save refuse
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("stored");
    // "close box" stands for closing the window itself instead of clicking a command.
    for (const char* command : {"cmdAvanti", "cmdUltimo", "cmdNuovo", "cmdEsci", "close box"}) {
        const QByteArray c(command);
        const QString name = QString::fromLatin1(command);
        // The columns after the row name are answer, clearName, goesOn and stored.
        QTest::newRow(c + " yes") << name << Answer::Yes << false << true << true;
        QTest::newRow(c + " no") << name << Answer::No << false << true << false;
        QTest::newRow(c + " cancel") << name << Answer::Cancel << false << false << false;
        QTest::newRow(c + " yes, save refused") << name << Answer::Yes << true << false << false;
    }
}

// Loads record 1, edits its note, queues the answer and runs the command. It then checks the
// dialog, the archive and where the card ended up.
void TestCardWindow::unsavedEditsAreAskedAbout()
{
    QFETCH(QString, command);
    QFETCH(Messages::Answer, answer);
    QFETCH(bool, clearName);
    QFETCH(bool, goesOn);
    QFETCH(bool, stored);
    writeCards({QStringLiteral("Uno"), QStringLiteral("Due")});
    click("cmdPrimo");
    field("txtNote")->setText(QStringLiteral("cambiata"));
    if (clearName)
        field()->clear();
    // Drops the messages from loading record 1.
    m_ctx->messages.take();
    // The answer given to the next question the card asks.
    m_ctx->messages.choices.enqueue(answer);
    if (command == QLatin1String("close box"))
        m_card->close();
    else
        click(command.toLatin1().constData());

    // The question always comes first, and a Yes adds the result of the save.
    MessageLog expected{{Kind::Question, kUnsaved}};
    if (answer == Messages::Answer::Yes)
        expected.append(clearName ? RecordedMessage{Kind::Warning, kNomeMissing}
                                  : RecordedMessage{Kind::Information, kSaved});
    QCOMPARE(m_ctx->messages.take(), expected);
    // Record 1's note is stored only when the save went through.
    QCOMPARE(record::text(archive().left(kProvaSize), kProvaSchema.at("txtNote")),
             stored ? QStringLiteral("cambiata") : QString());
    // The save overwrites record 1 and appends nothing.
    QCOMPARE(archive().size(), 2 * kProvaSize);
    const bool leaves =
        command == QLatin1String("cmdEsci") || command == QLatin1String("close box");
    if (leaves) {
        // For Esci and the close box, going on means the window is hidden.
        QCOMPARE(m_card->isVisible(), !goesOn);
        return;
    }
    // Going on moves off record 1: cmdAvanti and cmdUltimo go to 2, and cmdNuovo goes to no
    // position.
    QCOMPARE(m_card->position() != QStringLiteral("1"), goesOn);
    // Record 2 and a new card both show an empty note.
    QCOMPARE(field("txtNote")->text(), goesOn ? QString() : QStringLiteral("cambiata"));
}

// Only a value that differs from what the record holds counts as an edit, and hidden labels and
// check boxes count as well.
void TestCardWindow::onlyChangedValuesAsk()
{
    writeCards({QStringLiteral("Uno"), QStringLiteral("Due")});
    click("cmdPrimo");
    // Typed back as it was, or with blanks the archive would not keep: no change.
    field()->setText(QStringLiteral("Unox"));
    // The last text set, " Uno  ", matches the stored Uno once its blanks are dropped, so the move
    // goes on without a question.
    field()->setText(QStringLiteral(" Uno  "));
    click("cmdAvanti");
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    // A hidden label counts as much as a field, a check box too.
    field<QLabel>("lblFile01")->setText(QStringLiteral("/tmp/x.pdf"));
    // The changed label asks before moving.
    click("cmdIndietro");
    field<QCheckBox>("chkAttivo")->setChecked(true);
    // The changed check box asks before New.
    click("cmdNuovo");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Question, kUnsaved}, {Kind::Question, kUnsaved}}));
    // A new card with its proposed "0,00" is no edit; a saved card is what it holds.
    click("cmdNuovo");
    type("txtNome", QStringLiteral("Tre"));
    click("cmdSalva");
    // The saved card matches the archive, so First asks nothing and only kInserted is logged.
    click("cmdPrimo");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kInserted}}));
}

// setFieldText and duplicate change the card without asking, yet a later loadRecord still asks,
// because the card now counts as changed.
void TestCardWindow::writeBacksAndDuplicateDoNotAsk()
{
    writeCards({QStringLiteral("Uno"), QStringLiteral("Due")});
    click("cmdPrimo");
    // What another window writes into the card (an import) asks nothing then, but counts.
    m_card->setFieldText("txtCitta", QStringLiteral("Lecco"));
    QCOMPARE(m_ctx->messages.take(), MessageLog());
    click("cmdDuplica");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kDuplicated}}));
    QCOMPARE(field("txtCitta")->text(), QStringLiteral("Lecco"));
    m_ctx->messages.choices.enqueue(Messages::Answer::Cancel);
    // With Cancel, loadRecord returns false and the card keeps record 1.
    QVERIFY(!m_card->loadRecord(2, provaRecord(QStringLiteral("Due"))));
    QCOMPARE(field()->text(), QStringLiteral("Uno"));
    // No answer is queued, so the question is asked again and the load goes ahead.
    QVERIFY(m_card->loadRecord(2, provaRecord(QStringLiteral("Due"))));
    QCOMPARE(field()->text(), QStringLiteral("Due"));
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Question, kUnsaved}, {Kind::Question, kUnsaved}}));
    // After the load the card counts as unchanged again.
    QVERIFY(!m_card->isModified());
}

// A move that fails under the lock must leave no position, so each save after it appends, whatever
// the label holds.
void TestCardWindow::saveAfterAFailedMoveAppends()
{
    writeCards({QStringLiteral("Uno")});
    type("txtNome", QStringLiteral("Nuovo"));
    QFile holder(m_ctx->path(QStringLiteral("Prova.pro")));
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QVERIFY(lockFile(holder, true, 0));
    {
        ScopedLockTimeout wait(50);
        // Next fails while the lock is held. The typed name stays and no position is taken.
        click("cmdAvanti");
    }
    holder.close();
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
    // Whatever the label says, only the number of a stored card is overwritten.
    for (const char* label : {"", "0", "7", "x"}) {
        // "", "0", "7" and "x" name no stored card: the label is empty, below 1, past the last
        // record, or not a number.
        m_card->setPosition(QLatin1String(label));
        field()->setText(QStringLiteral("Nuovo ") + QLatin1String(label));
        click("cmdSalva");
        QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Information, kInserted}}));
    }
    // 1 stored record plus 4 inserts gives 5 records, with record 1 untouched.
    QCOMPARE(archive().size(), 5 * kProvaSize);
    QCOMPARE(record::text(archive().left(kProvaSize), kProvaSchema.at("txtNome")),
             QStringLiteral("Uno"));
    QCOMPARE(m_card->position(), QStringLiteral("5"));
}

// Clicking Save while txtImporto still has focus applies its rule first. "12,5" is stored as
// "12,50", and the card then counts as unchanged.
void TestCardWindow::saveAppliesTheLeaveRuleOfTheFocusedField()
{
    type("txtNome", QStringLiteral("Rossi"));
    QLineEdit* amount = field("txtImporto");
    amount->clear();
    type("txtImporto", QStringLiteral("12,5"));
    click("cmdSalva");
    QCOMPARE(amount->text(), QStringLiteral("12,50"));
    QCOMPARE(record::text(archive(), kProvaSchema.at("txtImporto")), QStringLiteral("12,50"));
    QVERIFY(!m_card->isModified());
}

// A loaded value longer than its edit is shown from its first character.
void TestCardWindow::loadedValuesShowTheirBeginning()
{
    m_ctx->writeFile(QStringLiteral("Prova.pro"),
                     RecordBuilder(kProvaSchema)
                         .text("txtNome", QStringLiteral("Pizzeria Lucà Gennaro & C. S.n.c."))
                         .text("txtProv", QStringLiteral("MI")));
    click("cmdPrimo");
    // A cursor at 0 keeps the start of the text in view.
    QCOMPARE(field()->cursorPosition(), 0);
    QCOMPARE(field<QComboBox>("txtProv")->lineEdit()->cursorPosition(), 0);
}

// Each shortcut runs its command, the tooltip shows the key, and a command the card lacks has no
// key.
void TestCardWindow::shortcutsRunTheCommandsTheCardHas()
{
    writeCards({QStringLiteral("Uno"), QStringLiteral("Due")});
    // Shortcuts reach only the active window.
    QApplication::setActiveWindow(m_card.get());
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    // A shortcut presses its button, which clicks a moment later.
    const auto press = [this](int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        // Sent to whatever has focus, so the shortcut must win over the widget's own use of the
        // key.
        QTest::keyClick(m_card->focusWidget(), Qt::Key(key), mods);
    };
    press(Qt::Key_End); // an edit's own use of Ctrl+End gives way
    // QTRY_ waits for the delayed click.
    QTRY_COMPARE(m_card->position(), QStringLiteral("2"));
    // Ctrl+PageUp steps back one record, and Ctrl+PageDown steps forward one.
    press(Qt::Key_PageUp);
    QTRY_COMPARE(m_card->position(), QStringLiteral("1"));
    press(Qt::Key_PageDown);
    QTRY_COMPARE(m_card->position(), QStringLiteral("2"));
    press(Qt::Key_Home);
    QTRY_COMPARE(m_card->position(), QStringLiteral("1"));
    field("txtNote")->setText(QStringLiteral("da tastiera"));
    // Ctrl+S saves the changed note into record 1.
    press(Qt::Key_S);
    QTRY_COMPARE(m_ctx->messages.shown.size(), 1);
    // Ctrl+D duplicates the saved card.
    press(Qt::Key_D);
    QTRY_COMPARE(m_ctx->messages.shown.size(), 2);
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Information, kSaved}, {Kind::Information, kDuplicated}}));
    // Ctrl+N gives a new card, which clears the note.
    press(Qt::Key_N);
    QTRY_COMPARE(field("txtNote")->text(), QString());
    // F1 opens the help without Ctrl.
    press(Qt::Key_F1, Qt::NoModifier);
    QTRY_COMPARE(m_ctx->help.topics.size(), 1);
    QCOMPARE(record::text(archive().left(kProvaSize), kProvaSchema.at("txtNote")),
             QStringLiteral("da tastiera"));
    // The keys are shown beside the hints, only for the commands the card has.
    QCOMPARE(field<QToolButton>("cmdSalva")->toolTip(),
             QStringLiteral("Salva la scheda corrente in archivio. (Ctrl+S)"));
    // cmdAnteprima has no key here.
    QCOMPARE(field<QToolButton>("cmdAnteprima")->shortcut(), QKeySequence());
    QVERIFY(!m_card->findChild<QToolButton*>(QStringLiteral("cmdTrova")));
    // Escape closes the card.
    press(Qt::Key_Escape, Qt::NoModifier);
    QTRY_VERIFY(!m_card->isVisible());
}

// The status line empties when the pointer moves over it. The province's frame effProv shows while
// the combo has focus, and also while its list is open.
void TestCardWindow::statusLineAndComboFrame()
{
    auto* info = field<QLabel>("panInfo");
    QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), info->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(info, &move);
    QCOMPARE(info->text(), QString());
    // The province keeps its frame while its own list is open.
    auto* prov = field<QComboBox>("txtProv");
    prov->setFocus();
    auto* frame = child(m_card.get(), QStringLiteral("effProv"));
    QVERIFY(frame->isVisible());
    // Opening the list must not hide the frame.
    prov->showPopup();
    QVERIFY(frame->isVisible());
    prov->hidePopup();
    field("txtNote")->setFocus();
    // Moving focus elsewhere hides the frame.
    QVERIFY(!frame->isVisible());
}

// On the yearly card, cmdConta only reports that the function is still to come.
void TestCardWindow::commandsStillToComeSaySo()
{
    open(yearlyCard());
    QVERIFY(m_card->openYear(QStringLiteral("2026")));
    click("cmdConta");
    QCOMPARE(
        m_ctx->messages.take(),
        (MessageLog{{Kind::Information, QStringLiteral("Questa funzione sarà disponibile "
                                                       "in una prossima versione di Rotavia.")}}));
}

// An archive whose record count needs more than 32 bits. Every operation refuses it and its size
// stays the same.
void TestCardWindow::anArchiveTooLargeToNumberIsNeverWritten()
{
    // 2^32 + 3 records: a 32-bit count would read 3 and append over record 4.
    const qint64 size = kProvaSize * ((qint64(1) << 32) + 3);
    {
        QFile f(m_ctx->path(QStringLiteral("Prova.pro")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A sparse file, so the test takes no real disk space for it.
        if (!f.resize(size))
            QSKIP("this file system holds no sparse file of that size");
    }
    click("cmdUltimo");
    type("txtNome", QStringLiteral("Nuovo"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Error, kArchiveMessage}, {Kind::Error, kArchiveMessage}}));
    // The refused save takes no position.
    QCOMPARE(m_card->position(), QString());
    QCOMPARE(QFileInfo(m_ctx->path(QStringLiteral("Prova.pro"))).size(), size);
    // Removed right away instead of being left for cleanup.
    QFile::remove(m_ctx->path(QStringLiteral("Prova.pro")));
}

// While the card waits for a lock held elsewhere, the status line must show a wait message under
// the busy cursor. Both must be undone afterwards.
void TestCardWindow::aWaitForAnotherDeskShowsItself()
{
    writeCards({QStringLiteral("Uno")});
    auto* info = field<QLabel>("panInfo");
    // The window handles no event while it waits: what it paints then is what the user sees.
    QStringList painted;
    QList<Qt::CursorShape> cursors;
    // An event filter that reports each paint of the status line and lets it through.
    struct PaintSpy : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                seen();
            // false, so the label still paints.
            return false;
        }
    } spy;
    // Records the status text and the current override cursor, or the arrow when there is none.
    spy.seen = [&] {
        painted << info->text();
        cursors << (QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                      : Qt::ArrowCursor);
    };
    // Installed on panInfo only, so only its paints are recorded.
    info->installEventFilter(&spy);
    QFile holder(m_ctx->path(QStringLiteral("Prova.pro")));
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QVERIFY(lockFile(holder, true, 0));
    {
        // A 100 wait, so the label gets a chance to paint during it.
        ScopedLockTimeout wait(100);
        click("cmdPrimo");
    }
    holder.close();
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
    QVERIFY(
        painted.contains(QStringLiteral("Archivio in uso da un'altra postazione: attendere...")));
    QVERIFY(cursors.contains(Qt::BusyCursor));
    // Afterwards the line and the cursor are as they were.
    QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QVERIFY(!QGuiApplication::overrideCursor());
    // Without a wait nothing of it shows.
    painted.clear();
    // The lock is released, so First loads record 1 without waiting.
    click("cmdPrimo");
    QVERIFY(
        !painted.contains(QStringLiteral("Archivio in uso da un'altra postazione: attendere...")));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
}

// Values handed in through setFieldText are cut to txtNome's 20 characters, counted in UTF-16
// units, and never in the middle of a character.
void TestCardWindow::handedInValuesAreCutToTheField_data()
{
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("shown");
    const QString nineteen(19, u'a');
    QTest::newRow("fits") << "Rossi Mario"
                          << "Rossi Mario";
    // 25 b's become 20.
    QTest::newRow("cut at the field's twenty") << QString(25, u'b') << QString(20, u'b');
    // Half an emoji would be stored as a stray "?".
    QTest::newRow("a character is not split") << nineteen + QString::fromUtf8("😀") << nineteen;
    // 18 a's plus the emoji's two units fill 20 exactly, so only the b is cut.
    QTest::newRow("one that fits whole stays") << QString(18, u'a') + QString::fromUtf8("😀b")
                                               << QString(18, u'a') + QString::fromUtf8("😀");
}

// The shown text is what gets stored, and the archive gives an emoji back as a single "?".
void TestCardWindow::handedInValuesAreCutToTheField()
{
    QFETCH(QString, handed);
    QFETCH(QString, shown);
    m_card->setFieldText("txtNome", handed);
    QCOMPARE(field()->text(), shown);
    click("cmdSalva");
    QCOMPARE(record::text(archive(), kProvaSchema.at("txtNome")),
             QString(shown).replace(QString::fromUtf8("😀"), QStringLiteral("?")));
}

// Its own main, so the same executable can run as the read-only child instead of the tests.
int main(int argc, char** argv)
{
    // The variable set by readOnlyFolderReportsAndKeepsBytes chooses child mode.
    if (qEnvironmentVariableIsSet("ROTAVIA_READONLY_CHILD"))
        return childSaveInReadOnlyFolder(argc, argv);
    QApplication app(argc, argv);
    TestCardWindow test;
    // Gives QTest the source path for finding test data relative to this file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cardwindow.moc"
