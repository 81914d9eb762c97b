#pragma once

#include "contracts/ContrattiCard.h"

// The purchase contracts, one ".cav" archive a year.
class TfrmContrattiAcquisto final : public ContrattoWindow {
    Q_OBJECT
public:
    explicit TfrmContrattiAcquisto(Context& ctx, QWidget* parent = nullptr)
        : ContrattoWindow(ctx, ContractKind::Acquisto, parent)
    {
    }
};
