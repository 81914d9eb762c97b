#pragma once

#include "validators/CheckWindow.h"

// Tells whether a partita IVA has the right check digit, and which office issued it.
class TfrmPartitaIva final : public validators::CheckWindow {
    Q_OBJECT
public:
    TfrmPartitaIva(Context& ctx, QWidget* owner);

    QLineEdit* const txtPartitaIva;
    HighlightFrame* const effPartitaIva;

protected:
    void check() override;
};
