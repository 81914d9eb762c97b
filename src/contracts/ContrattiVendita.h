#pragma once

#include "widgets/PendingArea.h"

class TfrmContrattiVendita final : public PendingArea {
    Q_OBJECT
public:
    explicit TfrmContrattiVendita(Context& ctx, QWidget* parent = nullptr)
        : PendingArea(ctx, QStringLiteral(" Rotavia - Contratti di vendita veicoli"),
                      QStringLiteral("CONTRATTI DI VENDITA"), parent)
    {
    }
};
