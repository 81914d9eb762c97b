#pragma once

#include "widgets/PendingArea.h"

class TfrmContrattiAcquisto final : public PendingArea {
    Q_OBJECT
public:
    explicit TfrmContrattiAcquisto(Context& ctx, QWidget* parent = nullptr)
        : PendingArea(ctx, QStringLiteral(" Rotavia - Contratti di acquisto veicoli"),
                      QStringLiteral("CONTRATTI DI ACQUISTO"), parent)
    {
    }
};
