#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace manual {

// Pictures of the program's own windows, drawn by the windows themselves at their usual size,
// by the names the chapters use: "password", "cambiapassword", "menu", "clienti", "codfisc".
// Needs a QApplication.
QHash<QString, QImage> windowPictures();

} // namespace manual
