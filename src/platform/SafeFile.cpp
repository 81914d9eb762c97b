#include "platform/SafeFile.h"

#include "platform/FileLock.h"

#include <QFileInfo>
#include <QSaveFile>

bool writeFileSafely(const QString& path, QByteArrayView bytes, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Renaming over a FIFO, a device or a folder would replace something that is no file of ours.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(QStringLiteral("not a plain file"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Qt 6.4's commit() may rename a short file over the old one when its last buffered write
    // fails, so each step is checked before it.
    QString why;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        why = file.errorString();
    // A disk that takes the bytes into its cache may refuse them only here.
    else if (!syncFile(file))
        why = qt_error_string();
    if (!why.isEmpty()) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
