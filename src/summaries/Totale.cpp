/*
 * Adds each amount as an exact Decimal, counting the texts that fail to parse or would overflow.
 * It writes the total with a euro sign.
 */
#include "summaries/Totale.h"

#include "archive/Text.h"

bool AmountSum::add(QStringView text)
{
    const auto amount = Decimal::parse(trimControls(text));
    const auto sum = amount ? m_total.plus(*amount) : std::nullopt;
    if (!sum) {
        ++m_unreadable;
        return false;
    }
    m_total = *sum;
    return true;
}

QString AmountSum::written(int decimals) const
{
    return QStringLiteral("€ ") + normalizeAmount(m_total.rounded(decimals).toString(), decimals);
}
