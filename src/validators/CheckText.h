#pragma once

#include <QString>
#include <QStringView>

// Small text rules shared by the check windows.
namespace checktext {

// True for a non-empty text made only of the digits 0 to 9.
bool isDecimalDigits(QStringView text);

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace checktext
