/*
 * Tests whether a non-empty text holds only the ASCII digits 0 to 9.
 */
#include "validators/CheckText.h"

namespace checktext {

bool isDecimalDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}

} // namespace checktext
