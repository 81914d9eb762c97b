#pragma once

#include "validators/CheckWindow.h"

// Tells whether an IBAN passes the mod-97 test.
class TfrmIban final : public validators::CheckWindow {
    Q_OBJECT
public:
    TfrmIban(Context& ctx, QWidget* owner);

    QLineEdit* const txtIban;
    HighlightFrame* const effIban;

protected:
    void check() override;
};
