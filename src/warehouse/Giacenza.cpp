#include "warehouse/Giacenza.h"

#include "forms/CardWindow.h"

// The window comes with the stock update work; until then the buttons do nothing.
void openStockUpdate(CardWindow& card, bool add)
{
    Q_UNUSED(card)
    Q_UNUSED(add)
}
