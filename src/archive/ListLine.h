#pragma once

#include <QString>

// A column of n: the text trimmed, then padded with spaces to n characters or cut to n.
QString column(QStringView text, int n);
