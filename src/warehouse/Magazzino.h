#pragma once

#include "forms/CardWindow.h"

// The article card over "Magazzino.pro", with the warehouse's own arithmetic: the stock value,
// the price with VAT and the net price taken out of it.
class TfrmMagazzino final : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmMagazzino(Context& ctx, QWidget* parent = nullptr);

protected:
    // Rounds the quantities and recomputes the price with VAT and the stock value; refuses,
    // changing no field, when one of them cannot be worked out.
    bool beforeSave() override;
};

// Everything the article card is made of.
const CardDescription& magazzinoCard();
