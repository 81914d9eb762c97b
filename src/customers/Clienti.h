#pragma once

#include "forms/CardWindow.h"

// The customer card over "Clienti.pro".
class TfrmClienti final : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(Context& ctx, QWidget* parent = nullptr);
};

// Everything the customer card is made of.
const CardDescription& clientiCard();
