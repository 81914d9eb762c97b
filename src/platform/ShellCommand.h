#pragma once

#include <QString>
#include <QUrl>

// What the desktop should open for a command text: the caller's double quotes are stripped,
// addresses with a scheme stay addresses, anything else is a local file.
QUrl shellTarget(const QString& command);
