#include "Records.h"
#include "archive/RecordFile.h"
#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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
    const int perChild = 20000;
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
    file.scan([&](const char* rec, int) {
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ROTAVIA_APPEND_CHILD"))
        return childAppend();
    QCoreApplication app(argc, argv);
    TestRecordFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordfile.moc"
