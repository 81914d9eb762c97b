#pragma once

#include "validators/CheckWindow.h"

// Tells whether a codice fiscale has the right check character.
class TfrmCodFisc final : public validators::CheckWindow {
    Q_OBJECT
public:
    TfrmCodFisc(Context& ctx, QWidget* owner);

    QLineEdit* const txtCodFisc;
    HighlightFrame* const effCodFisc;

protected:
    void check() override;
};
