#pragma once

class CardWindow;

// The stock update window over the warehouse card's stock, opened by "+" (add) or "-".
void openStockUpdate(CardWindow& card, bool add);
