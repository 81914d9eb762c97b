#pragma once

#include <QByteArrayView>
#include <QString>

// The one way the program replaces a file it writes whole: settings, password, PDF cards,
// exports, documents, logo. The bytes go into a temporary file beside the target; every write,
// the flush and the sync to disk are checked, and only then is it renamed over the target. Any
// failure removes the temporary file, leaves the old file byte for byte and returns false, with
// the reason in `error`. A target that exists must be a plain file (a link to one is followed).
bool writeFileSafely(const QString& path, QByteArrayView bytes, QString* error = nullptr);
