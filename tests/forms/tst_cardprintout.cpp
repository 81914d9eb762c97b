/*
 * Tests printCard, which puts a title, the caption and value rows and a dated footer on a card and
 * sends it to a PDF file, a printer or a preview. It also tests printoutRows, which fills those
 * rows from a row description and a field lookup. Each test builds its own TestContext, whose
 * clock, message log, shell and printer record what printCard did. The PDF tests read the words
 * back with their boxes in millimetres and check where they lie. The print and preview tests look
 * up texts in the ReportDocument handed to the printer by element name.
 */
#include "FullDisk.h"
#include "PdfWords.h"
#include "TestContext.h"
#include "customers/ClientePrintout.h"
#include "forms/CardPrintout.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

namespace {

// Confirmation shown after a PDF export succeeds; a yes answer makes the shell open the new file
// by its quoted path, a no answer opens nothing.
const QString confirmText = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// Every row gets its own numbered caption and value, so any row can be found on the page by its
// text; the first and the last (index 23, row 24) are replaced with customer-like text.
CardRows sampleRows()
{
    CardRows rows;
    for (int row = 1; row <= cardRowCount; ++row)
        rows.append(
            {QStringLiteral("Didascalia%1:").arg(row), QStringLiteral("Valore%1").arg(row)});
    rows[0] = {QStringLiteral("Cognome e nome:"), QStringLiteral("Rossi Mario")};
    rows[23] = {QStringLiteral("Note:"), QStringLiteral("Cliente puntuale")};
    return rows;
}

} // namespace

class TestCardPrintout : public QObject {
    Q_OBJECT

private slots:
    void pdfCarriesTheCardAtItsPlaces();
    void longValueIsCutAtTheBoxEdge();
    void pdfReplacesOldFileAndOpensIt_data();
    void pdfReplacesOldFileAndOpensIt();
    void unwritablePdfIsReportedAndNothingElseHappens();
    void fullDiskKeepsOldPdf();
    void printAndPreviewGetEveryTextReplaced_data();
    void printAndPreviewGetEveryTextReplaced();
    void customerRowsJoinTrimmedFields();
};

void TestCardPrintout::pdfCarriesTheCardAtItsPlaces()
{
    TestContext t;
    // A fixed clock, so the footer must read 05/03/2026 09:07:04.
    t.clock.current = QDateTime(QDate(2026, 3, 5), QTime(9, 7, 4));
    printCard(t.context, nullptr, CardOutput::Pdf, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
              sampleRows(), QStringLiteral("Cliente.pdf"));
    const QString file = t.path(QStringLiteral("Cliente.pdf"));
    QVERIFY(QFile::exists(file));
    QCOMPARE(pdfPageCount(file), 1);

    const auto words = pdfWords(file);
    auto centreOf = [&](const QString& phrase) {
        const PdfWord w = findPhrase(words, phrase);
        // A phrase that is missing or not on the first page maps to (-100, -100), far from any
        // expected place, so its position check fails instead of passing by chance.
        return w.page == 0 ? w.box.center() : QPointF(-100, -100);
    };
    auto leftOf = [&](const QString& phrase) { return findPhrase(words, phrase).box.left(); };

    // Title centred in its box 23..188 x 3..12; footer centred in 3..188 x 269..275.
    const QPointF title = centreOf(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    // Box centres: the title x is (23 + 188) / 2 = 105.5 and y is (3 + 12) / 2 = 7.5; the footer x
    // is (3 + 188) / 2 = 95.5 and y is (269 + 275) / 2 = 272.
    QVERIFY2(qAbs(title.x() - 105.5) < 1 && qAbs(title.y() - 7.5) < 1,
             qPrintable(QString::number(title.x()) + " " + QString::number(title.y())));
    const QPointF footer =
        centreOf(QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:04"));
    QVERIFY(qAbs(footer.x() - 95.5) < 1 && qAbs(footer.y() - 272) < 1);

    // Row 1 at 24 mm, row 24 at 254 mm; captions from 3 mm, values from 60 mm.
    const struct {
        QString caption, value;
        qreal top;
    } rows[] = {{QStringLiteral("Cognome e nome:"), QStringLiteral("Rossi Mario"), 24},
                {QStringLiteral("Didascalia12:"), QStringLiteral("Valore12"), 134},
                {QStringLiteral("Note:"), QStringLiteral("Cliente puntuale"), 254}};
    for (const auto& row : rows) {
        QVERIFY2(qAbs(leftOf(row.caption) - 3) < 1, qPrintable(row.caption));
        QVERIFY(qAbs(centreOf(row.caption).y() - (row.top + 3)) < 1);
        QVERIFY2(qAbs(leftOf(row.value) - 60) < 1, qPrintable(row.value));
        QVERIFY(qAbs(centreOf(row.value).y() - (row.top + 3)) < 1);
    }

    // The document information fields are fixed and do not depend on the title passed in.
    QCOMPARE(pdfInfoField(file, QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
    QCOMPARE(pdfInfoField(file, QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
    QCOMPARE(pdfInfoField(file, QStringLiteral("Author")), QStringLiteral("Ferlandi Software"));
    QCOMPARE(pdfInfoField(file, QStringLiteral("Creator")), QStringLiteral("Ferlandi Software"));
}

void TestCardPrintout::longValueIsCutAtTheBoxEdge()
{
    TestContext t;
    CardRows rows = sampleRows();
    // Two hundred W's cannot fit in row 5's value box, so "Inizio" must show and "CODA" must not
    // be found at all (page below zero).
    rows[4].second =
        QStringLiteral("Inizio ") + QString(200, QLatin1Char('W')) + QStringLiteral(" CODA");
    printCard(t.context, nullptr, CardOutput::Pdf, QStringLiteral("SCHEDA"), rows,
              QStringLiteral("Cliente.pdf"));
    const auto words = pdfWords(t.path(QStringLiteral("Cliente.pdf")));
    const PdfWord start = findPhrase(words, QStringLiteral("Inizio"));
    QCOMPARE(start.page, 0);
    QVERIFY(findPhrase(words, QStringLiteral("CODA")).page < 0);
    // The W run ends at the right edge of the value box (60 + 128 mm), cut by it.
    qreal right = 0;
    for (const auto& w : words)
        if (w.text.startsWith(QLatin1String("WWW")))
            right = w.box.right();
    // The box ends at 60 + 128 = 188 mm; a run cut there has its last glyph's right edge between
    // 185 and 192.
    QVERIFY2(right > 185 && right < 188 + 4, qPrintable(QString::number(right)));
}

void TestCardPrintout::pdfReplacesOldFileAndOpensIt_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestCardPrintout::pdfReplacesOldFileAndOpensIt()
{
    QFETCH(bool, answer);
    TestContext t;
    // An old file of 100000 'x' bytes at the target: the new PDF must replace it whole, with a PDF
    // header and trailer and no leftover x's.
    t.writeFile(QStringLiteral("Automezzo.pdf"), QByteArray(100000, 'x'));
    // The queued answer is taken by the confirmation, the only message shown.
    t.messages.answers.enqueue(answer);
    printCard(t.context, nullptr, CardOutput::Pdf, QStringLiteral("SCHEDA AUTOMEZZO"), sampleRows(),
              QStringLiteral("Automezzo.pdf"));
    const QByteArray pdf = t.readFile(QStringLiteral("Automezzo.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(!pdf.contains("xxxxxxxx"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.last().kind, RecordedMessage::Confirmation);
    QCOMPARE(t.messages.lastText(), confirmText);
    const QStringList opened{QLatin1Char('"') + t.path(QStringLiteral("Automezzo.pdf")) +
                             QLatin1Char('"')};
    QCOMPARE(t.shell.commands, answer ? opened : QStringList());
}

void TestCardPrintout::unwritablePdfIsReportedAndNothingElseHappens()
{
    TestContext t;
    // A directory occupying the PDF's name makes the write fail: one warning starting "Attenzione:
    // ", no shell command, no print job, and the directory's content untouched.
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Cliente.pdf")));
    t.writeFile(QStringLiteral("Cliente.pdf/keep"), "keep");
    printCard(t.context, nullptr, CardOutput::Pdf, QStringLiteral("SCHEDA"), sampleRows(),
              QStringLiteral("Cliente.pdf"));
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.last().kind, RecordedMessage::Warning);
    QVERIFY(t.messages.lastText().startsWith(QLatin1String("Attenzione: ")));
    QVERIFY(t.shell.commands.isEmpty());
    QCOMPARE(t.readFile(QStringLiteral("Cliente.pdf/keep")), QByteArray("keep"));
    QVERIFY(t.printer.jobs.isEmpty());
}

void TestCardPrintout::fullDiskKeepsOldPdf()
{
    // Outside the full-disk setup this test hands itself to runOnFullDisk and returns without
    // checking anything here.
    if (!onFullDisk())
        return runOnFullDisk();
    TestContext t;
    t.context.folder = fullDiskFolder();
    const QString path = t.path(QStringLiteral("Cliente.pdf"));
    const QByteArray old = "%PDF-1.4 la scheda di ieri";
    t.writeFile(QStringLiteral("Cliente.pdf"), old);
    QVERIFY(fillDisk());
    printCard(t.context, nullptr, CardOutput::Pdf, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
              sampleRows(), QStringLiteral("Cliente.pdf"));
    // On a full disk the warning names the full path; the old PDF keeps its bytes, no file is
    // opened, and the folder holds only Cliente.pdf.
    QCOMPARE(t.messages.take(),
             (MessageLog{{RecordedMessage::Warning,
                          QStringLiteral("Attenzione: non è stato possibile salvare la scheda "
                                         "nel file \"") +
                              path +
                              QStringLiteral("\". Il file potrebbe essere aperto in un altro "
                                             "programma o protetto da scrittura: chiuderlo e "
                                             "riprovare.")}}));
    QVERIFY(t.shell.commands.isEmpty());
    QCOMPARE(t.readFile(QStringLiteral("Cliente.pdf")), old);
    QCOMPARE(fullDiskFiles(), QStringList{QStringLiteral("Cliente.pdf")});
}

void TestCardPrintout::printAndPreviewGetEveryTextReplaced_data()
{
    QTest::addColumn<CardOutput>("mode");
    QTest::addColumn<int>("kind");
    QTest::newRow("print") << CardOutput::Print << int(RecordingPrinter::Job::Print);
    QTest::newRow("preview") << CardOutput::Preview << int(RecordingPrinter::Job::Preview);
}

void TestCardPrintout::printAndPreviewGetEveryTextReplaced()
{
    QFETCH(CardOutput, mode);
    QFETCH(int, kind);
    TestContext t;
    // An empty card: the rows give captions and nothing else.
    const CardRows rows = printoutRows(clientePrintoutRows, [](const char*) { return QString(); });
    printCard(t.context, nullptr, mode, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), rows,
              QStringLiteral("Cliente.pdf"));
    QCOMPARE(t.printer.jobs.size(), 1);
    QCOMPARE(int(t.printer.jobs[0].kind), kind);
    const ReportDocument& card = t.printer.jobs[0].report;
    QCOMPARE(card.orientation, QPageLayout::Portrait);
    QCOMPARE(card.text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    QCOMPARE(card.text(QStringLiteral("titCampo01")), QStringLiteral("Cognome e nome:"));
    QCOMPARE(card.text(QStringLiteral("txtCampo01")), QString());
    QCOMPARE(card.text(QStringLiteral("txtCampo03")), QStringLiteral(" "));
    QCOMPARE(card.text(QStringLiteral("txtCampo16")), QStringLiteral("N.   -  Scadenza: "));
    QCOMPARE(card.text(QStringLiteral("titCampo24")), QStringLiteral("Note:"));
    // The context's clock is not set here, so the footer shows the time it already holds.
    QCOMPARE(card.text(QStringLiteral("txtCalce")),
             QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    // Printing and previewing write no PDF and show no message.
    QVERIFY(!QFile::exists(t.path(QStringLiteral("Cliente.pdf"))));
    QVERIFY(t.messages.shown.isEmpty());

    // Fewer rows than the layout holds: the rest are emptied, no placeholder is left.
    printCard(t.context, nullptr, mode, QStringLiteral("SCHEDA"), rows.mid(0, 2),
              QStringLiteral("Cliente.pdf"));
    const ReportDocument& shorter = t.printer.jobs[1].report;
    for (int row = 3; row <= cardRowCount; ++row) {
        const QString n = QString::number(row).rightJustified(2, QLatin1Char('0'));
        QCOMPARE(shorter.text(QStringLiteral("titCampo") + n), QString());
        QCOMPARE(shorter.text(QStringLiteral("txtCampo") + n), QString());
    }
}

void TestCardPrintout::customerRowsJoinTrimmedFields()
{
    const QHash<QString, QString> fields{
        {QStringLiteral("txtCliente"), QStringLiteral("  Bianchi Anna\t")},
        {QStringLiteral("txtComuneNasc"), QStringLiteral("Forlì ")},
        {QStringLiteral("txtProvNasc"), QStringLiteral("")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Roma")},
        {QStringLiteral("txtProvRes"), QStringLiteral(" RM")},
        {QStringLiteral("txtCarta"), QStringLiteral("4111111111111111")},
        {QStringLiteral("txtScadeCarta"), QStringLiteral("12/28")},
        {QStringLiteral("txtMarca"), QStringLiteral("Fiat Panda")},
        {QStringLiteral("txtColore"), QStringLiteral("Rosso ")},
        {QStringLiteral("txtNote"), QStringLiteral("ultima")},
    };
    // Each field is trimmed before joining: "  Bianchi Anna\t" gives "Bianchi Anna" and "Rosso "
    // gives "Rosso". The space between town and province stays even when the province is empty, so
    // "Forlì " plus "" gives "Forlì ".
    const CardRows rows = printoutRows(
        clientePrintoutRows, [&](const char* name) { return fields.value(QLatin1String(name)); });
    QCOMPARE(rows.size(), cardRowCount);
    QCOMPARE(rows[0], std::pair(QStringLiteral("Cognome e nome:"), QStringLiteral("Bianchi Anna")));
    QCOMPARE(rows[2].second, QStringLiteral("Forlì "));
    QCOMPARE(rows[6].second, QStringLiteral("Roma RM"));
    QCOMPARE(rows[7].first, QStringLiteral("Modalità pagamento:"));
    // The card number and its expiry are joined by fixed text: "N. " + number + "  -  Scadenza: "
    // + date.
    QCOMPARE(rows[15].second, QStringLiteral("N. 4111111111111111  -  Scadenza: 12/28"));
    QCOMPARE(rows[18].second, QStringLiteral("Fiat Panda  -  Colore: Rosso"));
    QCOMPARE(rows[23], std::pair(QStringLiteral("Note:"), QStringLiteral("ultima")));
}

QTEST_MAIN(TestCardPrintout)
#include "tst_cardprintout.moc"
