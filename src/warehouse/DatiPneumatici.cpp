#include "warehouse/DatiPneumatici.h"

#include "forms/CardWindow.h"

// The window comes with the tyre data work; until then the button does nothing.
void openTyreData(CardWindow& card)
{
    Q_UNUSED(card)
}
