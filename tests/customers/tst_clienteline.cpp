/*
 * Checks that clienteLine turns one stored customer record into a single text line with
 * fixed-width columns. Each row builds a record from kClienteSchema with RecordBuilder, setting
 * text fields by name, and then passes the raw bytes. The expected line is spelled out piece by
 * piece, so a wrong width, a missing label or a trimming rule shows up directly.
 */
#include "Records.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"

#include <QTest>

class TestClienteLine : public QObject {
    Q_OBJECT
private slots:
    void lineFromStoredRecord_data();
    void lineFromStoredRecord();
};

void TestClienteLine::lineFromStoredRecord_data()
{
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("recapito");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("targa");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("line");
    // Columns of 30, 20, 20 and 10, written out in full so that a wrong width shows.
    QTest::newRow("padded") << "Rossi Mario"
                            << " 06 1234567 "
                            << "Fiat Panda"
                            << "AB123CD"
                            << "Richiamare a marzo"
                            << QStringLiteral("Rossi Mario                   "
                                              "  Tel. "
                                              "06 1234567          "
                                              "  "
                                              "Fiat Panda          "
                                              "  Targa: "
                                              "AB123CD   "
                                              "  "
                                              "Richiamare a marzo");
    // Longer values are cut to their column: the name keeps its first 30 characters, and the plate
    // "ZA 123 BC 4567" becomes "ZA 123 BC " at 10. The note comes last and has no width, so it
    // appears whole.
    QTest::newRow("cut, the note in full")
        << "Autosalone Lombardo di Bergamo S.r.l."
        << "+39 035 1234567 int. 22"
        << "Mercedes-Benz Classe E 220d"
        << "ZA 123 BC 4567"
        << "Nota lunga Nota lunga Nota lunga Nota lunga Nota lunga Nota lunga"
        << QStringLiteral("Autosalone Lombardo di Bergamo"
                          "  Tel. "
                          "+39 035 1234567 int."
                          "  "
                          "Mercedes-Benz Classe"
                          "  Targa: "
                          "ZA 123 BC "
                          "  "
                          "Nota lunga Nota lunga Nota lunga Nota lunga Nota lunga Nota lunga");
    // Widths count characters, not stored bytes. "Niccolò Forlì" is 13 characters followed by 17
    // blanks, and the accented letters and signs survive the round trip through storage.
    QTest::newRow("Windows-1252 letters and signs")
        << QString::fromUtf8("Niccolò Forlì") << QString() << QString::fromUtf8("Citroën")
        << QString() << QString::fromUtf8("Acconto 500 € “saldo”")
        << QString::fromUtf8("Niccolò Forlì                 "
                             "  Tel. "
                             "                    "
                             "  "
                             "Citroën             "
                             "  Targa: "
                             "          "
                             "  "
                             "Acconto 500 € “saldo”");
    // Even an empty record yields every label and all the padding, ending with the two blanks
    // before the empty note.
    QTest::newRow("empty record") << QString() << QString() << QString() << QString() << QString()
                                  << QStringLiteral("                              "
                                                    "  Tel. "
                                                    "                    "
                                                    "  "
                                                    "                    "
                                                    "  Targa: "
                                                    "          "
                                                    "  ");
}

void TestClienteLine::lineFromStoredRecord()
{
    QFETCH(QString, cliente);
    QFETCH(QString, recapito);
    QFETCH(QString, marca);
    QFETCH(QString, targa);
    QFETCH(QString, note);
    QFETCH(QString, line);
    const QByteArray record = RecordBuilder(kClienteSchema)
                                  .text("txtCliente", cliente)
                                  .text("txtRecapito", recapito)
                                  .text("txtMarca", marca)
                                  .text("txtTarga", targa)
                                  .text("txtNote", note);
    // The builder's bytes are held in record, so the pointer passed stays valid for the whole
    // call.
    QCOMPARE(clienteLine(record.constData()), line);
}

// QTEST_APPLESS_MAIN is enough because no widget is created here.
QTEST_APPLESS_MAIN(TestClienteLine)
#include "tst_clienteline.moc"
