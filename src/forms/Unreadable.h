#pragma once

#include <QString>

// The one warning after a listing that met values it could not read; empty when there were
// none. Windows with a total say that those values were left out of it.
QString unreadableWarning(qint64 count, bool excludedFromTotal = true);
