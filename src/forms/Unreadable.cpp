/*
 * Builds the one Italian warning for count unreadable values: empty for zero or fewer, singular
 * for one, plural with the number otherwise. When excludedFromTotal is set it adds the matching
 * "left out of the total" clause, and it always ends with a full stop.
 */
#include "forms/Unreadable.h"

QString unreadableWarning(qint64 count, bool excludedFromTotal)
{
    if (count <= 0)
        return {};
    QString text = count == 1 ? QStringLiteral("Attenzione: 1 scheda contiene un valore non "
                                               "leggibile")
                              : QStringLiteral("Attenzione: %1 schede contengono valori non "
                                               "leggibili")
                                    .arg(count);
    if (excludedFromTotal)
        text += count == 1 ? QStringLiteral(", escluso dal totale")
                           : QStringLiteral(", esclusi "
                                            "dal totale");
    return text + u'.';
}
