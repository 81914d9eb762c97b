#pragma once

class CardWindow;

// The tyre data window over the warehouse card's make, model and four tyre grades.
void openTyreData(CardWindow& card);
