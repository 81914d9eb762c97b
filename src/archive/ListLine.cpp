#include "archive/ListLine.h"

#include "archive/Cp1252.h"

QString column(QStringView text, int n)
{
    QString t = trimControls(text);
    if (t.size() > n)
        t.truncate(n);
    else if (t.size() < n)
        t += QString(n - t.size(), u' ');
    return t;
}
