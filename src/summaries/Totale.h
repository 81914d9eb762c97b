#pragma once

#include "archive/Decimal.h"
#include "forms/Unreadable.h"

#include <QString>
#include <QStringView>

// The total of the amounts of a listing, exact. An amount that is not a number, or that would
// carry the total out of range, is left out and counted, so one bad record never ends the
// listing nor hides the others.
class AmountSum {
public:
    // False when the amount was left out.
    bool add(QStringView text);

    Decimal total() const { return m_total; }
    qint64 unreadable() const { return m_unreadable; }
    // The total through the amount rule with that many decimals, after "€ ".
    QString written(int decimals) const;

private:
    Decimal m_total;
    qint64 m_unreadable = 0;
};
