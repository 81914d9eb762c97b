/*
 * Runs a test function again in a child process on a tiny tmpfs, so that the code it tests meets a
 * really full disk. Inside that child, it gives the test the folder, a way to fill it and a list
 * of what is left in it. The environment variable named by kVariable both marks a process as that
 * child and holds the mounted folder's path. runOnFullDisk starts unshare with a shell that mounts
 * a 64k tmpfs over a temporary folder, prints a marker and then execs this same test binary for
 * the current function and data row; the marker tells a refused mount, which skips, from a failing
 * test, which fails. fillDisk fills the tmpfs with a filler file, and fullDiskFiles leaves that
 * file out of its listing.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

const char kVariable[] = "ROTAVIA_FULL_DISK";
const QString kFiller = QStringLiteral("riempitivo");
const QByteArray kMounted = "tmpfs montato\n";

} // namespace

bool onFullDisk()
{
    return qEnvironmentVariableIsSet(kVariable);
}

QString fullDiskFolder()
{
    return QDir::toNativeSeparators(qEnvironmentVariable(kVariable)) + QDir::separator();
}

void runOnFullDisk(Where where)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("no unshare to mount a small tmpfs in a private namespace");
    QTemporaryDir folder;
    QString function = QLatin1String(QTest::currentTestFunction());
    // The data row is added as "function:tag", so the child runs that one row only.
    if (const char* tag = QTest::currentDataTag())
        function += QLatin1Char(':') + QLatin1String(tag);
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kVariable), folder.path());
    child.setProcessEnvironment(env);
    // Root mounts in a namespace of its own; another user may in a user namespace.
    child.start(unshare,
                {::geteuid() == 0 ? QStringLiteral("-m") : QStringLiteral("-rm"),
                 QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\" && echo tmpfs montato && "
                                "exec \"$1\" \"$2\""),
                 folder.path(), QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), function});
    // After two minutes the child is killed, and the wait that follows reaps it.
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    // Without the marker the mount never succeeded, so the test is skipped and the shell's error
    // output explains why.
    if (!out.startsWith(kMounted))
        QSKIP(qPrintable(QStringLiteral("this machine refuses a small tmpfs in a private mount "
                                        "namespace: ") +
                         QString::fromLocal8Bit(err.trimmed())));
    // A crash or a nonzero exit fails the test, with all of the child's output in the message.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        detail::fail(QStringLiteral("on a full disk:\n") + QString::fromLocal8Bit(out + err),
                     where);
}

bool fillDisk()
{
    QFile filler(fullDiskFolder() + kFiller);
    // Unbuffered writes reach the file system at once, so a short write shows exactly where the
    // space ran out.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, 'x');
    qint64 total = 0;
    // Pages while they fit, then single bytes for what a page would not fill.
    while (total < 1024 * 1024 && filler.write(page) == page.size())
        total += page.size();
    while (total < 1024 * 1024 && filler.write("x", 1) == 1)
        ++total;
    return total < 1024 * 1024;
}

QStringList fullDiskFiles()
{
    QStringList names =
        QDir(fullDiskFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    // The filler is removed from the list, so a test sees only the files that its own code left
    // behind.
    names.removeAll(kFiller);
    return names;
}
