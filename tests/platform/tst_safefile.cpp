/*
 * Exercises writeFileSafely against real files in temporary folders. A write must replace the
 * content whole and go through a symbolic link to its target. It must refuse a folder, a FIFO or a
 * path in a missing folder, leave the folder as it was, and report an error. On a full disk it
 * must keep the old file intact. The helpers read, write and inspect files directly, without the
 * function under test. The full-disk case relies on FullDisk.h: outside the full disk it hands
 * over to runOnFullDisk, and only there does it fill the disk and check.
 */
#include "FullDisk.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Larger than the buffer Qt keeps before writing to the file.
const QByteArray kLarge(100000, 'L');

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A marker instead of empty bytes makes an unreadable file fail the comparison even where the
    // expected content is empty, as in the emptied row.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed check here ends only this helper, but QTest still records the failure against the
    // running test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

bool isFifo(const QString& path)
{
    struct stat st = {};
    // lstat looks at the path itself, so a link pointing at a FIFO would not count as one.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replaces_data();
    void replaces();
    void writesThroughALink();
    void refuses_data();
    void refuses();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
};

void TestSafeFile::replaces_data()
{
    QTest::addColumn<QByteArray>("old"); // null: no old file
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new file") << QByteArray() << QByteArray("nuovo");
    QTest::newRow("old file replaced") << QByteArray(5000, 'o') << QByteArray("nuovo");
    QTest::newRow("emptied") << QByteArray("vecchio") << QByteArray("");
    QTest::newRow("larger than Qt's buffer") << QByteArray("vecchio") << kLarge;
}

void TestSafeFile::replaces()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cliente.pdf"));
    // A null array means the target does not exist beforehand, while the emptied row writes an
    // empty but non-null array over old content.
    if (!old.isNull())
        put(path, old);
    // This sentinel shows that a successful write leaves the error string untouched.
    QString error = QStringLiteral("untouched");
    QVERIFY(writeFileSafely(path, bytes, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(bytesOf(path), bytes);
    // Listing hidden files as well shows that no temporary or backup file remains beside the
    // target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Cliente.pdf")});
}

void TestSafeFile::writesThroughALink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("vero.ini"));
    const QString link = dir.filePath(QStringLiteral("Zidevizira.ini"));
    put(target, "vecchio");
    QVERIFY(QFile::link(target, link));
    QVERIFY(writeFileSafely(link, "nuovo"));
    // The link must survive as a link rather than be replaced by a regular file.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(bytesOf(target), QByteArray("nuovo"));
}

void TestSafeFile::refuses_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("missing folder") << "missing folder";
}

// Nothing is written and what stood there stays.
void TestSafeFile::refuses()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Logo.bmp"));
    if (what == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Logo.bmp")));
    else if (what == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        path = dir.filePath(QStringLiteral("manca/Logo.bmp"));
    // This snapshot of every entry, compared after the call, shows that nothing was created or
    // removed.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    QString error;
    QVERIFY(!writeFileSafely(path, "BM", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    if (what == "folder")
        QVERIFY(QFileInfo(path).isDir());
    if (what == "fifo")
        QVERIFY(isFifo(path));
}

void TestSafeFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("held in Qt's buffer") << QByteArray("[Accesso]\r\nValore=00\r\n");
    QTest::newRow("larger than the buffer") << kLarge;
}

void TestSafeFile::fullDiskKeepsOldFile()
{
    QFETCH(QByteArray, bytes);
    // Off the full disk the test delegates to runOnFullDisk and returns its result, so the checks
    // below run only inside the full-disk folder.
    if (!onFullDisk())
        return runOnFullDisk();
    const QString path = fullDiskFolder() + QStringLiteral("unins000.dll");
    const QByteArray old = "[Accesso]\r\nValore=0A97DADC8D760E510CEE87EA627E\r\n";
    put(path, old);
    // The old file is written first so it exists with known content before no space is left for
    // the new one.
    QVERIFY(fillDisk());
    QString error;
    QVERIFY(!writeFileSafely(path, bytes, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(bytesOf(path), old);
    // Only the original file may remain, with no partial temporary copy left on the full disk.
    QCOMPARE(fullDiskFiles(), QStringList{QStringLiteral("unins000.dll")});
}

// No application object is needed, since only files are touched.
QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
