#include "Records.h"
#include "archive/RecordFile.h"
#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

#include <unistd.h>

// Run as a child process: append COUNT records tagged with TAG to FILE, then exit.
static int childAppend()
{
    const QStringList args = qEnvironmentVariable("ROTAVIA_APPEND_CHILD").split(u'|');
    RecordFile file(args[0], 64);
    const int count = args[1].toInt();
    const char tag = args[2].at(0).toLatin1();
    // Both writers start together, so their appends interleave.
    while (!QFile::exists(args[0] + QStringLiteral(".go")))
        QThread::msleep(1);
    for (int i = 0; i < count; ++i) {
        QByteArray rec(64, tag);
        rec[0] = char(i & 0x7F);
        file.append(rec);
    }
    return 0;
}

// Run as a child process: append records numbered from 0 to FILE until killed.
static int childAppendForEver()
{
    RecordFile file(qEnvironmentVariable("ROTAVIA_ENDLESS_CHILD"), 100);
    for (qint64 i = 0;; ++i)
        file.append(QByteArray::number(i).leftJustified(100, '.'));
}

// Run as a child process: hold an exclusive lock on FILE for MS milliseconds.
static int childHoldLock()
{
    const QStringList args = qEnvironmentVariable("ROTAVIA_LOCK_CHILD").split(u'|');
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadWrite) || !lockFile(file, true, 0))
        return 1;
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    QThread::msleep(args[1].toULong());
    return 0;
}

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void init() { m_dir.reset(new QTemporaryDir); }
    void missingFileIsCreatedEmpty();
    void appendWritesAtEndOfWholeRecords();
    void overwriteKeepsLength();
    void scanInFileOrderAndStops();
    void scanAcrossMapWindows();
    void unopenableFileIsReportedNotReplaced();
    void readOnlyFolderIsReported();
    void lockedFileIsReportedAfterWaiting();
    void twoProcessesAppendingLoseNothing();
    void aKilledWriterLeavesWholeRecords();
    void aLockHeldByAnotherProcessIsWaitedFor_data();
    void aLockHeldByAnotherProcessIsWaitedFor();
    void moreRecordsThanCanBeNumberedAreRefused();
    void aFileShrunkDuringAScanEndsIt_data();
    void aFileShrunkDuringAScanEndsIt();

private:
    QString path(const char* name = "a.pro") const
    {
        return m_dir->filePath(QString::fromLatin1(name));
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordFile::missingFileIsCreatedEmpty()
{
    RecordFile file(path(), 10);
    QCOMPARE(file.count(), 0);
    QVERIFY(QFile::exists(path()));
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void TestRecordFile::appendWritesAtEndOfWholeRecords()
{
    RecordFile file(path(), 10);
    QCOMPARE(file.append(QByteArray(10, 'a')), 1);
    QCOMPARE(file.append(QByteArray(10, 'b')), 2);
    // A trailing fragment is no record and the next append writes over it.
    QFile f(path());
    QVERIFY(f.open(QIODevice::Append));
    f.write("xxxx");
    f.close();
    QCOMPARE(file.count(), 2);
    QCOMPARE(file.append(QByteArray(10, 'c')), 3);
    QCOMPARE(QFileInfo(path()).size(), 30);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(10, 'c'));
}

void TestRecordFile::overwriteKeepsLength()
{
    RecordFile file(path(), 4);
    file.append("aaaa");
    file.append("bbbb");
    file.overwrite(0, "cccc");
    QCOMPARE(file.read(0), QByteArray("cccc"));
    QCOMPARE(file.read(1), QByteArray("bbbb"));
    QCOMPARE(QFileInfo(path()).size(), 8);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(2));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.overwrite(2, "dddd"));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append("short"));
    QCOMPARE(QFileInfo(path()).size(), 8);
}

void TestRecordFile::scanInFileOrderAndStops()
{
    RecordFile file(path(), 3);
    for (char c : {'a', 'b', 'c', 'd'})
        file.append(QByteArray(3, c));
    QByteArray seen;
    file.scan([&](const char* rec, int index) {
        seen += rec[0];
        return index < 2;
    });
    QCOMPARE(seen, QByteArray("abc"));
}

void TestRecordFile::scanAcrossMapWindows()
{
    // Large records so the scan needs several mapped windows.
    const int size = 3 * 1024 * 1024 + 7;
    RecordFile file(path(), size);
    for (int i = 0; i < 12; ++i)
        file.append(QByteArray(size, char('A' + i)));
    QByteArray seen;
    QList<int> indices;
    file.scan([&](const char* rec, int index) {
        seen += rec[size - 1];
        indices << index;
        return true;
    });
    QCOMPARE(seen, QByteArray("ABCDEFGHIJKL"));
    // Five records to a 16 MiB window: the index counts on from window to window.
    QCOMPARE(indices, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

void TestRecordFile::unopenableFileIsReportedNotReplaced()
{
    // A directory in place of the file cannot be opened, even by root.
    QDir(m_dir->path()).mkdir(QStringLiteral("a.pro"));
    RecordFile file(path(), 4);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.count());
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append("aaaa"));
    QVERIFY(QFileInfo(path()).isDir());
}

void TestRecordFile::readOnlyFolderIsReported()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
    RecordFile file(path(), 4);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append("aaaa"));
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestRecordFile::lockedFileIsReportedAfterWaiting()
{
    RecordFile file(path(), 4);
    file.append("aaaa");
    QFile holder(path());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QVERIFY(lockFile(holder, true, 0));
    {
        ScopedLockTimeout wait(100);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append("bbbb"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.count());
    }
    holder.close();
    QCOMPARE(file.count(), 1);
    QCOMPARE(file.read(0), QByteArray("aaaa"));
}

void TestRecordFile::twoProcessesAppendingLoseNothing()
{
    // Every append waits for the disk, so a few thousand each are what interleaving needs.
    const int perChild = 3000;
    QList<QProcess*> children;
    for (const char* tag : {"x", "y"}) {
        auto* p = new QProcess(this);
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ROTAVIA_APPEND_CHILD"),
                   path() + u'|' + QString::number(perChild) + u'|' + QLatin1String(tag));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
        children.append(p);
    }
    for (QProcess* p : children)
        QVERIFY(p->waitForStarted());
    QThread::msleep(200);
    QFile go(path() + QStringLiteral(".go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    for (QProcess* p : children) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
    }
    RecordFile file(path(), 64);
    QCOMPARE(file.count(), 2 * perChild);
    QCOMPARE(QFileInfo(path()).size(), qint64(2 * perChild * 64));
    // Every record whole, and each writer's records in its own order.
    int next[2] = {0, 0};
    file.scan([&](const char* rec, qint64) {
        const char tag = rec[1];
        const int who = tag == 'x' ? 0 : 1;
        if (QByteArray(rec + 1, 63) != QByteArray(63, tag))
            return false;
        if (rec[0] != char(next[who]++ & 0x7F))
            return false;
        return true;
    });
    QCOMPARE(next[0], perChild);
    QCOMPARE(next[1], perChild);
}

void TestRecordFile::aKilledWriterLeavesWholeRecords()
{
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROTAVIA_ENDLESS_CHILD"), path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path()).size() >= 300 * 100, 60000);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    // Whole records from the first on, each the one it was when written; at most the one
    // being written when the writer died is cut, and it is no record.
    RecordFile file(path(), 100);
    const qint64 n = file.count();
    QVERIFY(n >= 300);
    QVERIFY(QFileInfo(path()).size() < (n + 1) * 100);
    qint64 seen = 0;
    file.scan([&](const char* rec, qint64 index) {
        if (QByteArray(rec, 100) != QByteArray::number(index).leftJustified(100, '.'))
            return false;
        ++seen;
        return true;
    });
    QCOMPARE(seen, n);
    // The next append writes over the fragment.
    QCOMPARE(file.append(QByteArray(100, 'z')), n + 1);
    QCOMPARE(QFileInfo(path()).size(), (n + 1) * 100);
}

void TestRecordFile::aLockHeldByAnotherProcessIsWaitedFor_data()
{
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("written");
    QTest::newRow("released in time") << 300 << 5000 << true;
    QTest::newRow("held too long") << 3000 << 200 << false;
}

void TestRecordFile::aLockHeldByAnotherProcessIsWaitedFor()
{
    QFETCH(int, heldMs);
    QFETCH(int, waitMs);
    QFETCH(bool, written);
    RecordFile file(path(), 4);
    file.append("aaaa");
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROTAVIA_LOCK_CHILD"), path() + u'|' + QString::number(heldMs));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine(), QByteArray("locked\n"));
    QList<bool> told;
    {
        const LockWaitNotice notice([&told](bool waiting) { told.append(waiting); });
        const ScopedLockTimeout wait(waitMs);
        if (written)
            QCOMPARE(file.append("bbbb"), 2);
        else
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append("bbbb"));
    }
    QCOMPARE(told, (QList<bool>{true, false}));
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(file.count(), written ? 2 : 1);
}

void TestRecordFile::moreRecordsThanCanBeNumberedAreRefused()
{
    // A file of 2^32 + 3 records, as a wrapped 32-bit count would have read as 3.
    const qint64 size = 3122 * ((qint64(1) << 32) + 3);
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!f.resize(size))
            QSKIP("this file system holds no sparse file of 13 TB");
    }
    RecordFile file(path(), 3122);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.count());
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(2));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(QByteArray(3122, 'x')));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.overwrite(3, QByteArray(3122, 'x')));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.scan([](const char*, qint64) { return true; }));
    QCOMPARE(QFileInfo(path()).size(), size);
    // The last record the program can number is the last it appends.
    const qint64 full = 10 * RecordFile::kMaxRecords;
    QVERIFY(QFile::resize(path(), full));
    RecordFile small(path(), 10);
    QCOMPARE(small.count(), RecordFile::kMaxRecords);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, small.append(QByteArray(10, 'x')));
    QCOMPARE(QFileInfo(path()).size(), full);
    QFile::remove(path());
}

void TestRecordFile::aFileShrunkDuringAScanEndsIt_data()
{
    QTest::addColumn<qint64>("shrinkAt");
    QTest::addColumn<qint64>("newSize");
    // 400 000 records of 100 bytes fill three windows of the scan.
    QTest::newRow("to nothing, in the first window") << qint64(10) << qint64(0);
    QTest::newRow("inside the window being read") << qint64(1000) << qint64(50000 * 100 + 37);
    QTest::newRow("before a later window") << qint64(5) << qint64(200000 * 100);
    QTest::newRow("a few bytes off the last record") << qint64(5) << qint64(400000 * 100 - 10);
}

void TestRecordFile::aFileShrunkDuringAScanEndsIt()
{
    QFETCH(qint64, shrinkAt);
    QFETCH(qint64, newSize);
    RecordFile file(path(), 100);
    QCOMPARE(file.count(), 0); // makes the file
    QVERIFY(QFile::resize(path(), 400000 * 100));
    bool truncated = false;
    qint64 pastTheEnd = 0; // records handed on after the shrink that are no longer there
    // Another program that ignores the lock, such as a copy over the file.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.scan([&](const char*, qint64 index) {
        if (truncated && (index + 1) * 100 > newSize)
            ++pastTheEnd;
        if (index == shrinkAt && !truncated)
            truncated =
                QProcess::execute(QStringLiteral("truncate"),
                                  {QStringLiteral("-s"), QString::number(newSize), path()}) == 0;
        return true;
    }));
    QVERIFY(truncated);
    // Only what shares the new last page with the end can be read (as zeros) before the scan
    // notices; nothing from a page that is gone.
    QVERIFY(pastTheEnd <= 4096 / 100 + 1);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ROTAVIA_APPEND_CHILD"))
        return childAppend();
    if (qEnvironmentVariableIsSet("ROTAVIA_ENDLESS_CHILD"))
        return childAppendForEver();
    if (qEnvironmentVariableIsSet("ROTAVIA_LOCK_CHILD"))
        return childHoldLock();
    QCoreApplication app(argc, argv);
    TestRecordFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordfile.moc"
