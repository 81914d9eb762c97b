// The export window, through a small archive of its own and through the customer export.
#include "Find.h"
#include "Records.h"
#include "TestCards.h"
#include "TestContext.h"
#include "customers/ClienteRecord.h"
#include "customers/ClientiViews.h"
#include "forms/ExportWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <memory>

using Kind = RecordedMessage::Kind;

namespace {

// Output file name, relative to the test context's folder; it matches the view's fileName, so
// readFile(kFile) returns exactly what the export wrote.
const QString kFile = QStringLiteral("Prova.xls");
// Archive name that matches the fixedArchive source of provaView; writing this file before open()
// decides what the grid loads.
const QString kArchive = QStringLiteral("Prova.pro");
// First confirmation, asked before anything is written; a false answer ends the export with no
// file and no second question, as the "not now" row shows.
const QString kAsk =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                   "numero di schede presenti in archivio.\r\n\r\n"
                   "Si vuole esportare i dati adesso?");
// Second confirmation, asked only after a successful write; its answer decides whether the shell
// is asked to open the file.
const QString kDone = QStringLiteral("Le schede in archivio sono state esportate con successo."
                                     "\r\n\r\nSi vuole aprire il file di Excel?");
// Shown as a plain message, not a confirmation, when the file cannot be written; the done question
// and the shell command are then both skipped.
const QString kFailed =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati."
                   "\n\r\n\rAccertarsi che il file di Excel non sia già aperto.");

// Because f is consteval, each lookup of a field name in kProvaSchema is evaluated while
// compiling, so the FieldRef it returns is a constant.
consteval FieldRef f(std::string_view name)
{
    return kProvaSchema.at(name);
}

// Each column entry holds the grid title and width, then the file title and width, then the fields
// joined into the cell. For example, "Città" is 200 wide in the grid and is written as "Comune" at
// 150. The grid adds its own "N." column at index 0, which is never written.
ExportView provaView()
{
    // The help topic is the customer export's, so F1 in windowAndHints expects the Clienti topic
    // text.
    return ExportView{
        .objectName = "frmExpProva",
        .caption = " Esporta archivio Prova in Microsoft Excel",
        .source = fixedArchive(kProvaSchema, "Prova.pro"),
        .columns = {{"Nome", 250, "Nome e cognome", 300, {f("txtNome")}},
                    {"Città", 200, "Comune", 150, {f("txtCitta"), f("txtProv")}}},
        .fileName = "Prova.xls",
        .sheetName = "Riepilogo Prova",
        .help = HelpTopicId::EsportaClienti,
    };
}

// A record of the small archive whose name field holds exactly these bytes, as a damaged or a
// foreign file may hold them.
QByteArray rawName(QByteArrayView name, const QString& city = {}, const QString& prov = {},
                   int lengthByte = -1)
{
    // Builds the record with the city and province filled in and the name left blank; the name
    // field is then overwritten by hand.
    QByteArray r = RecordBuilder(kProvaSchema).text("txtCitta", city).text("txtProv", prov);
    const FieldRef ref = f("txtNome");
    // With -1, the stored length is the real byte count. Any other value is stored as given, even
    // when it is larger than the bytes copied, as the row with 200 over twenty digits does.
    r[ref.offset] = char(lengthByte < 0 ? name.size() : lengthByte);
    // The bytes go in as they are, with no encoding step, so a test can store Windows-1252
    // characters, markup or CR LF exactly as a file might hold them.
    std::memcpy(r.data() + ref.offset + 1, name.data(), std::size_t(name.size()));
    return r;
}

// The file every export writes, around its rows.
QByteArray document(const QByteArray& sheet, const QByteArray& headerRow, const QByteArray& rows)
{
    // The whole-file comparisons depend on this exact preamble. The sheet name goes into x:Name,
    // the header cells fill the first tr, and each data row follows as a complete tr element.
    return QByteArray(
               "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
               "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
               "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
               "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets>"
               "<x:ExcelWorksheet><x:Name>") +
           sheet +
           "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]--></head><body><table x:str><tr>" +
           headerRow + "</tr>" + rows + "</table></body></html>";
}

// Header cells are bold and left-aligned, with the width taken from the view's file width, not its
// grid width.
QByteArray header(const QByteArray& text, int width)
{
    return QByteArray("<td style=\"text-align: left; font-weight: bold;\" width=") +
           QByteArray::number(width) + ">" + text + "</td>";
}

// Every data cell carries the same text number format; the doubled backslash leaves one backslash
// before the @ in the written file.
QByteArray cell(const QByteArray& text)
{
    return QByteArray(
               "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">") +
           text + "</td>";
}

// The header row for provaView's two columns, with file titles and widths only; the grid's "N."
// column has no counterpart here.
const QByteArray kProvaHeaders = header("Nome e cognome", 300) + header("Comune", 150);

} // namespace

// Each test gets a new TestContext in init and drops it in cleanup. Windows are locals of the test
// functions, so they are destroyed before the context they were built on.
class TestExportWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileHoldsTheGridInFragments();
    void cellsAsWritten_data();
    void cellsAsWritten();
    void emptyArchiveGivesTheHeaderRow();
    void answers_data();
    void answers();
    void writeFailureSaysSoAndKeepsTheOldFile();
    void unreadableArchiveIsNeverExported();
    void conditionAndOrder();
    void windowAndHints();
    void customerExportUsesTheFileHeaders();

private:
    // Returns nullptr when the window is never exposed, so the caller's QVERIFY(w) fails the test
    // instead of letting it drive a hidden window.
    std::unique_ptr<ExportWindow> open(const ExportView& view)
    {
        auto w = std::make_unique<ExportWindow>(m_ctx->context, nullptr, view);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Returns the displayed text of a grid cell; column 0 is the row number, and the view's
    // columns start at 1.
    QString shown(ExportWindow& w, int row, int column)
    {
        return w.grid()->model()->index(row, column).data().toString();
    }

    // Holds the temporary folder, the recorded messages, the queued answers, the shell commands
    // and the help topics.
    std::unique_ptr<TestContext> m_ctx;
    // Rebuilt in every init, so the condition and order set by conditionAndOrder never reach
    // another test.
    ExportView m_view;
};

void TestExportWindow::init()
{
    m_ctx = std::make_unique<TestContext>();
    m_view = provaView();
}

void TestExportWindow::cleanup()
{
    m_ctx.reset();
}

void TestExportWindow::fileHoldsTheGridInFragments()
{
    m_ctx->writeFile(kArchive,
                     rawName("Rossi Mario", QStringLiteral("Roma")) +
                         rawName("Bianchi Ugo", QStringLiteral("Milano"), QStringLiteral("MI")));
    auto w = open(m_view);
    QVERIFY(w);
    // The grid: row numbers, the values, a joined value keeping its space.
    QCOMPARE(w->grid()->model()->rowCount(), 2);
    QCOMPARE(w->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(w->grid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Città"));
    QCOMPARE(shown(*w, 0, 0), QStringLiteral("1"));
    QCOMPARE(shown(*w, 1, 0), QStringLiteral("2"));
    // The joined city and province keep the separating space in the grid even when the province is
    // empty; the file below has "Roma" trimmed.
    QCOMPARE(shown(*w, 0, 2), QStringLiteral("Roma "));
    QCOMPARE(shown(*w, 1, 2), QStringLiteral("Milano MI"));
    // What the grid showed is written, even once the archive has changed.
    m_ctx->writeFile(kArchive, QByteArray());

    // No answers are queued, and both confirmations are still recorded, the file written and the
    // shell called, so an unanswered confirmation counts as yes here. The archive was emptied just
    // before, so the two rows can only come from what the grid already holds.
    w->exportFile();
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Confirmation, kAsk}, {Kind::Confirmation, kDone}}));
    QCOMPARE(m_ctx->readFile(kFile),
             document("Riepilogo Prova", kProvaHeaders,
                      "<tr>" + cell("Rossi Mario") + cell("Roma") + "</tr><tr>" +
                          cell("Bianchi Ugo") + cell("Milano MI") + "</tr>"));
    // The file is opened by its full path wrapped in double quotes.
    QCOMPARE(m_ctx->shell.commands, QStringList{u'"' + m_ctx->path(kFile) + u'"'});
}

// Each row stores one name and gives both the grid text and the bytes written. Leading and
// trailing spaces and tabs are dropped in both. Bytes E0 and 80 show as à and € and are written
// back unchanged. Markup shows raw but is escaped in the file, so &amp; becomes &amp;amp;. CR and
// LF each become one space, which gives two spaces between the lines. A formula is written as it
// is. A length byte of 200 still yields only the twenty stored digits.
void TestExportWindow::cellsAsWritten_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("lengthByte"); // -1: the text's own length
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("trimmed") << QByteArray("  Rossi \t ") << -1 << QStringLiteral("Rossi")
                             << QByteArray("Rossi");
    QTest::newRow("Windows-1252") << QByteArray("Citt\xE0 \x80") << -1 << QStringLiteral("Città €")
                                  << QByteArray("Citt\xE0 \x80");
    QTest::newRow("markup escaped")
        << QByteArray("<b>&amp; x>y") << -1 << QStringLiteral("<b>&amp; x>y")
        << QByteArray("&lt;b&gt;&amp;amp; x&gt;y");
    QTest::newRow("line breaks") << QByteArray("riga 1\r\nriga 2") << -1
                                 << QStringLiteral("riga 1\r\nriga 2")
                                 << QByteArray("riga 1  riga 2");
    QTest::newRow("formula") << QByteArray("=1+1") << -1 << QStringLiteral("=1+1")
                             << QByteArray("=1+1");
    QTest::newRow("length above capacity")
        << QByteArray("12345678901234567890") << 200 << QStringLiteral("12345678901234567890")
        << QByteArray("12345678901234567890");
}

void TestExportWindow::cellsAsWritten()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, lengthByte);
    QFETCH(QString, grid);
    QFETCH(QByteArray, written);
    // Only the name is stored, so the city column is written as an empty cell.
    m_ctx->writeFile(kArchive, rawName(stored, {}, {}, lengthByte));
    auto w = open(m_view);
    QVERIFY(w);
    QCOMPARE(shown(*w, 0, 1), grid);
    w->exportFile();
    const QByteArray file = m_ctx->readFile(kFile);
    QCOMPARE(file, document("Riepilogo Prova", kProvaHeaders,
                            "<tr>" + cell(written) + cell("") + "</tr>"));
    // Nothing in the file, including the line-break row, leaves a CR or LF byte.
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
}

// No archive is written first; the window creates an empty one, and the export still writes the
// sheet with its header row and no data rows.
void TestExportWindow::emptyArchiveGivesTheHeaderRow()
{
    auto w = open(m_view);
    QVERIFY(w);
    QCOMPARE(w->grid()->model()->rowCount(), 0);
    QVERIFY(QFile::exists(m_ctx->path(kArchive))); // opened or created, as every archive
    w->exportFile();
    QCOMPARE(m_ctx->readFile(kFile), document("Riepilogo Prova", kProvaHeaders, ""));
}

// Answers are taken in order, the first for kAsk and the second for kDone. A single false stops
// before writing, so kDone is never asked and nothing is opened.
void TestExportWindow::answers_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<MessageLog>("asked");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("opened");
    QTest::newRow("not now") << QList<bool>{false} << MessageLog{{Kind::Confirmation, kAsk}}
                             << false << false;
    QTest::newRow("written, not opened")
        << QList<bool>{true, false}
        << MessageLog{{Kind::Confirmation, kAsk}, {Kind::Confirmation, kDone}} << true << false;
    QTest::newRow("written and opened")
        << QList<bool>{true, true}
        << MessageLog{{Kind::Confirmation, kAsk}, {Kind::Confirmation, kDone}} << true << true;
}

void TestExportWindow::answers()
{
    QFETCH(QList<bool>, answers);
    QFETCH(MessageLog, asked);
    QFETCH(bool, written);
    QFETCH(bool, opened);
    m_ctx->writeFile(kArchive, rawName("Rossi"));
    auto w = open(m_view);
    QVERIFY(w);
    // The answers must be queued before the click, because the export asks its questions while the
    // click is still being handled.
    for (bool a : answers)
        m_ctx->messages.answers.enqueue(a);
    QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("cmdEsporta")), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.take(), asked);
    // written tells only whether the output file exists afterwards, since the row with a false
    // first answer must leave none.
    QCOMPARE(QFile::exists(m_ctx->path(kFile)), written);
    QCOMPARE(m_ctx->shell.commands,
             opened ? QStringList{u'"' + m_ctx->path(kFile) + u'"'} : QStringList());
}

// A folder with content stands where Prova.xls should go, so the write fails. The check then shows
// that the folder and its child survive and that no other file appears next to the archive.
void TestExportWindow::writeFailureSaysSoAndKeepsTheOldFile()
{
    m_ctx->writeFile(kArchive, rawName("Rossi"));
    // A folder in the file's place cannot be replaced, as a file another program holds.
    QVERIFY(QDir(m_ctx->dir.path()).mkpath(kFile + QStringLiteral("/dentro")));
    auto w = open(m_view);
    QVERIFY(w);
    w->exportFile();
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{Kind::Confirmation, kAsk}, {Kind::Plain, kFailed}}));
    QVERIFY(QFileInfo(m_ctx->path(kFile)).isDir());
    QVERIFY(QFileInfo::exists(m_ctx->path(kFile + QStringLiteral("/dentro"))));
    // The archive is the only regular file in the folder, so no partial or side file is left
    // behind by the failed write.
    QCOMPARE(QDir(m_ctx->dir.path()).entryList(QDir::Files), QStringList{kArchive});
    QVERIFY(m_ctx->shell.commands.isEmpty());
}

// A folder in the archive's place cannot be read. Opening reports an error and leaves the grid
// empty, and the export reports the same error again.
void TestExportWindow::unreadableArchiveIsNeverExported()
{
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(kArchive));
    const QByteArray good = "a good spreadsheet";
    m_ctx->writeFile(kFile, good);
    auto w = open(m_view);
    QVERIFY(w);
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
    QCOMPARE(w->grid()->model()->rowCount(), 0);
    w->exportFile();
    // The error comes without kAsk before it, so the existing spreadsheet is never put at risk, as
    // the byte comparison after it confirms.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Error, kArchiveMessage}}));
    QCOMPARE(m_ctx->readFile(kFile), good);
}

void TestExportWindow::conditionAndOrder()
{
    // The condition receives the raw record bytes; here it drops "due", whose province is XX.
    m_view.condition = [](const char* record) {
        return record::text(record, f("txtProv")) != QStringLiteral("XX");
    };
    // A strict less-than on the city text. "tre" and "quattro" are both in Bari and stay in file
    // order, ahead of "uno" in Roma, and the row numbers restart at 1 after filtering.
    m_view.before = [](const char* a, const char* b) {
        return record::text(a, f("txtCitta")) < record::text(b, f("txtCitta"));
    };
    m_ctx->writeFile(kArchive, rawName("uno", QStringLiteral("Roma")) +
                                   rawName("due", QStringLiteral("Asti"), QStringLiteral("XX")) +
                                   rawName("tre", QStringLiteral("Bari")) +
                                   rawName("quattro", QStringLiteral("Bari")));
    auto w = open(m_view);
    QVERIFY(w);
    QStringList names;
    for (int row = 0; row < w->grid()->model()->rowCount(); ++row)
        names << shown(*w, row, 0) + u' ' + shown(*w, row, 1);
    // Equal keys keep the file's order.
    QCOMPARE(names, (QStringList{"1 tre", "2 quattro", "3 uno"}));
    // The file follows the same filtered and sorted order as the grid.
    w->exportFile();
    QCOMPARE(m_ctx->readFile(kFile),
             document("Riepilogo Prova", kProvaHeaders,
                      "<tr>" + cell("tre") + cell("Bari") + "</tr><tr>" + cell("quattro") +
                          cell("Bari") + "</tr><tr>" + cell("uno") + cell("Roma") + "</tr>"));
}

void TestExportWindow::windowAndHints()
{
    m_ctx->writeFile(kArchive, rawName("Rossi"));
    auto w = open(m_view);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta archivio Prova in Microsoft Excel"));
    QCOMPARE(w->size(), QSize(862, 560));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0xEE, 0xED, 0xED));
    QCOMPARE(w->grid()->verticalHeader()->defaultSectionSize(), 21);
    QVERIFY(w->grid()->alternatingRowColors());
    QCOMPARE(w->grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(w->grid()->columnWidth(1), 250);
    QCOMPARE(w->grid()->columnWidth(2), 200);
    QCOMPARE(w->statusText(), QStringLiteral("Esportazione archivio in Microsoft Excel."));

    // Sends a MouseMove with no button to the widget at its point (2, 2). sendEvent delivers it at
    // once, so the status text can be checked on the next line.
    const auto moveOver = [&](QWidget* target) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    const struct {
        const char* button;
        QString hint;
    } hints[] = {
        {"cmdEsporta", QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questo ambiente di lavoro.")},
    };
    // Each hint appears while the pointer is over its button and clears when the pointer moves
    // onto the grid's viewport.
    for (const auto& h : hints) {
        moveOver(child<QToolButton>(w.get(), QLatin1String(h.button)));
        QCOMPARE(w->statusText(), h.hint);
        moveOver(w->grid()->viewport());
        QCOMPARE(w->statusText(), QString());
    }

    // Every command from the keyboard.
    QApplication::setActiveWindow(w.get());
    // Keyboard shortcuts reach the window only once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // A shortcut presses its button, which clicks a moment later.
    QTest::keyClick(w->focusWidget(), Qt::Key_F1);
    // QTRY_COMPARE waits for the delayed click that F1 triggers; the topic text is the customer
    // one because provaView uses EsportaClienti.
    QTRY_COMPARE(m_ctx->help.topics, QStringList{QStringLiteral("Esportazione archivio Clienti in "
                                                                "Microsoft Excel.")});
    // A false answer makes Ctrl+E stop at the first question, so nothing is written.
    m_ctx->messages.answers.enqueue(false);
    QTest::keyClick(w->focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(!m_ctx->messages.shown.isEmpty());
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Confirmation, kAsk}}));
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    // Escape closes the window, which is seen as it stops being visible.
    QTRY_VERIFY(!w->isVisible());
}

// The customer export writes Clienti.xls from the customer archive. Its grid titles and file
// titles differ: column 21 shows "Data immatricolazione" while the file heads that column "Anno
// immatricolazione".
void TestExportWindow::customerExportUsesTheFileHeaders()
{
    m_ctx->writeFile(QString::fromLatin1(kClientiFile),
                     RecordBuilder(kClienteSchema)
                         .text("txtCliente", QStringLiteral("Rossi Mario"))
                         .text("txtComuneNasc", QStringLiteral("Roma"))
                         .text("txtImmatricolazione", QStringLiteral("2019"))
                         .text("txtTelCasa", QStringLiteral("0612345678")));
    TfrmExpClienti w(m_ctx->context, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
    const QAbstractItemModel* grid = w.grid()->model();
    // Twenty-six columns, counting the "N." column at index 0.
    QCOMPARE(grid->columnCount(), 26);
    QCOMPARE(grid->headerData(21, Qt::Horizontal).toString(),
             QStringLiteral("Data immatricolazione"));
    // As in the small archive, a joined value with an empty second part keeps its space in the
    // grid.
    QCOMPARE(grid->index(0, 3).data().toString(), QStringLiteral("Roma "));
    w.exportFile();
    const QByteArray file = m_ctx->readFile(QStringLiteral("Clienti.xls"));
    QVERIFY(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    QVERIFY(
        file.contains(header("Comune di nascita", 250) + header("Recapito preferenziale", 250)));
    QVERIFY(file.contains(header("Anno immatricolazione", 200)));
    // Each field the record leaves blank is still written as an empty cell, so the cells keep
    // their column positions.
    QVERIFY(file.contains(cell("Rossi Mario") + cell("") + cell("Roma") + cell("")));
    QVERIFY(file.contains(cell("0612345678")));
    // No answers were queued, so the file is also opened.
    QCOMPARE(m_ctx->shell.commands,
             QStringList{u'"' + m_ctx->path(QStringLiteral("Clienti.xls")) + u'"'});
}

QTEST_MAIN(TestExportWindow)
#include "tst_exportwindow.moc"
