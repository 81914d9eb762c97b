/*
 * Tests findLines over a customer archive. init writes five customer records through RecordFile,
 * each with its own plate, then appends a 100-byte fragment that is no whole record. Each data row
 * types one name criterion and expects two things: the 1-based numbers of the records found, in
 * file order, and the lines clienteLine builds from the same stored bytes. A separate case
 * searches a file that was never written and expects an empty result with the file left in place.
 */
#include "Records.h"
#include "archive/Criteria.h"
#include "archive/RecordFile.h"
#include "archive/Search.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looked up once by name in the customer schema; every row adds its criterion against this
// reference.
const FieldRef kName = kClienteSchema.ref("txtCliente");

// The first and the last customer give the same line: each keeps its own number.
const QStringList kNames = {"Rossi Mario", "Bianchi Anna", "rossi mario", "Verdi Luca",
                            "Rossi Mario"};

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void linesOfTheRecordsFound_data();
    void linesOfTheRecordsFound();
    void emptyArchiveListsNothing();

private:
    // A member rather than a per-test object, so one folder serves every row; init therefore
    // removes the archive before writing it again.
    QTemporaryDir m_dir;
    QString m_path;
    // The exact bytes written, in file order: entry n - 1 is record number n, and the expected
    // lines are built from these entries.
    QList<QByteArray> m_records;
};

void TestSearch::init()
{
    m_path = m_dir.filePath(QStringLiteral("Clienti.pro"));
    QFile::remove(m_path);
    const RecordFile file(m_path, kClienteSchema.size());
    m_records.clear();
    for (const QString& name : kNames) {
        m_records.append(RecordBuilder(kClienteSchema)
                             .text("txtCliente", name)
                             .text("txtTarga", QStringLiteral("AB%1CD").arg(m_records.size())));
        file.append(m_records.last());
    }
    // A fragment of a record after the last: never listed.
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::Append));
    QCOMPARE(f.write(QByteArray(100, 'R')), 100);
}

void TestSearch::linesOfTheRecordsFound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("numbers");
    QTest::newRow("every criterion blank lists every record") << "" << QList<qint64>{1, 2, 3, 4, 5};
    QTest::newRow("in file order, equal lines each with its number")
        << "ROSSI" << QList<qint64>{1, 3, 5};
    QTest::newRow("one record") << "anna" << QList<qint64>{2};
    QTest::newRow("none") << "Neri" << QList<qint64>{};
    QTest::newRow("a character outside Windows-1252")
        << QString::fromUtf8("Rossi Ā") << QList<qint64>{};
}

void TestSearch::linesOfTheRecordsFound()
{
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, numbers);
    Criteria criteria;
    criteria.add(kName, typed);
    const FoundLines found =
        findLines(RecordFile(m_path, kClienteSchema.size()), criteria, kClienteLine);
    // The numbers are copied into a QList so they compare with the expected list whatever
    // container records is.
    QCOMPARE(QList<qint64>(found.records.begin(), found.records.end()), numbers);
    QStringList lines;
    for (const qint64 n : numbers)
        lines.append(clienteLine(m_records[n - 1].constData()));
    QCOMPARE(found.lines, lines);
}

void TestSearch::emptyArchiveListsNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("Vuoto.pro"));
    // Vuoto.pro was never written, so the search itself meets a missing file; the exists check
    // afterwards shows the file is created, not reported as an error.
    const FoundLines found =
        findLines(RecordFile(path, kClienteSchema.size()), Criteria(), kClienteLine);
    QVERIFY(found.lines.isEmpty());
    QVERIFY(found.records.empty());
    QVERIFY(QFile::exists(path));
}

QTEST_APPLESS_MAIN(TestSearch)
#include "tst_search.moc"
