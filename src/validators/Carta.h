#pragma once

#include "validators/CheckWindow.h"

// Tells whether a payment card number passes the Luhn test, and names the card type.
class TfrmCarta final : public validators::CheckWindow {
    Q_OBJECT
public:
    TfrmCarta(Context& ctx, QWidget* owner);

    QLineEdit* const txtNumero;
    HighlightFrame* const effNumero;

protected:
    void check() override;
};
