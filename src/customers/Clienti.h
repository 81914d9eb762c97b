#pragma once

#include "forms/CardWindow.h"

// The customer card over "Clienti.pro".
class TfrmClienti final : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(Context& ctx, QWidget* parent = nullptr);
};

// The mailto text of an address, whose "?", "&", "#" and "%" are encoded so that it can add no
// mail parameter of its own.
QString mailtoAddress(const QString& address);

// Everything the customer card is made of.
const CardDescription& clientiCard();
