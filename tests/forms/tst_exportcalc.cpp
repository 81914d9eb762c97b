// The customer export read back by a real spreadsheet program: LibreOffice Calc converts
// "Clienti.xls" to CSV, and every cell must be what was saved.
#include "Records.h"
#include "TestContext.h"
#include "customers/ClienteRecord.h"
#include "customers/ClientiViews.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// The rows of a CSV text: fields separated by commas, quoted ones with doubled quotes inside.
QList<QStringList> csvRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote yields one literal quote and skips its partner, so
            // "a""b" becomes a"b; a newline inside quotes stays in the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                // A lone quote only ends quoting, and any characters after it up to the next comma
                // are still appended to the same field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << std::exchange(field, {});
        } else if (c == u'\n') {
            // A newline ends both the field and the row. Carriage returns are dropped in the
            // branch below, so CRLF and LF endings give the same rows.
            row << std::exchange(field, {});
            rows << std::exchange(row, {});
        } else if (c != u'\r') {
            field += c;
        }
    }
    // A last row with no trailing newline is still kept. Text ending in a newline adds no empty
    // row, and empty text gives no rows at all.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

} // namespace

class TestExportCalc : public QObject {
    Q_OBJECT

private slots:
    void calcReadsEveryCellAsSaved();
};

void TestExportCalc::calcReadsEveryCellAsSaved()
{
    // The test is skipped rather than failed when soffice is not on the PATH.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed (./test.sh installs libreoffice-calc-nogui)");

    TestContext ctx;
    // The values are chosen so that a spreadsheet could misread them: leading zeros, a leading
    // plus, a comma decimal, a formula, a month/year, markup and non-ASCII letters.
    const QList<QByteArray> saved = {
        RecordBuilder(kClienteSchema)
            .text("txtCliente", QStringLiteral("Niccolò Müller <b>&"))
            .text("txtComuneNasc", QStringLiteral("Roma"))
            .text("txtTelCasa", QStringLiteral("0612345678"))
            .text("txtPartitaIva", QStringLiteral("01234567890"))
            .text("txtTelCel", QStringLiteral("+390612345678"))
            .text("txtEstremi", QStringLiteral("1500,00"))
            .text("txtNote", QStringLiteral("=1+1"))
            .text("txtImmatricolazione", QStringLiteral("03/2019")),
        RecordBuilder(kClienteSchema)
            .text("txtCliente", QStringLiteral("Società Àlfa & Figli"))
            .text("txtComuneRes", QStringLiteral("Città di Castello"))
            .text("txtProvRes", QStringLiteral("PG"))
            .text("txtCodFisc", QStringLiteral("RSSMRA80A01H501U"))
            .text("txtIban", QStringLiteral("IT60X0542811101000000123456"))
            .text("txtQuestioni", QStringLiteral("€ 100 > 90; -5; 1e3; 007")),
    };
    // Records are concatenated back to back with no separator, forming the customer file that the
    // export view reads.
    ctx.writeFile(QString::fromLatin1(kClientiFile), saved.join());
    TfrmExpClienti w(ctx.context, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.exportFile();
    const QString xls = ctx.path(QStringLiteral("Clienti.xls"));
    QVERIFY(QFile::exists(xls));

    // A profile of its own, so that no running LibreOffice is disturbed or waited for.
    QProcess calc;
    calc.setProgram(soffice);
    calc.setArguments(
        {QStringLiteral("-env:UserInstallation=file://") + ctx.path(QStringLiteral("profilo")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"),
         QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"),
         ctx.path(QStringLiteral("csv")), xls});
    calc.start();
    // Waits at most 120000 ms for the conversion; a timeout fails the test.
    QVERIFY(calc.waitForFinished(120000));
    QFile csv(ctx.path(QStringLiteral("csv/Clienti.csv")));
    // If no CSV was produced, LibreOffice's standard error becomes the failure message.
    QVERIFY2(csv.open(QIODevice::ReadOnly), calc.readAllStandardError().constData());
    const QList<QStringList> rows = csvRows(QString::fromUtf8(csv.readAll()));

    const ExportView& view = expClientiView();
    // The CSV must hold one header row plus exactly one row per saved record.
    QCOMPARE(rows.size(), saved.size() + 1);
    QStringList headers;
    for (const ExportColumn& c : view.columns)
        headers << QString::fromUtf8(c.fileHeader);
    QCOMPARE(rows.first(), headers);
    for (qsizetype r = 0; r < saved.size(); ++r) {
        QStringList expected;
        for (const ExportColumn& c : view.columns)
            expected << valueText(c.value, saved[r].constData()).trimmed();
        QCOMPARE(rows[r + 1], expected);
    }
    // What the decisive cells are, spelled out.
    QCOMPARE(rows[1][0], QStringLiteral("Niccolò Müller <b>&"));
    QCOMPARE(rows[1][2], QStringLiteral("Roma"));
    QCOMPARE(rows[1][7], QStringLiteral("0612345678"));
    QCOMPARE(rows[1][9], QStringLiteral("+390612345678"));
    QCOMPARE(rows[1][13], QStringLiteral("01234567890"));
    QCOMPARE(rows[1][6], QStringLiteral("1500,00"));
    QCOMPARE(rows[1][24], QStringLiteral("=1+1"));
}

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestExportCalc)
#include "tst_exportcalc.moc"
