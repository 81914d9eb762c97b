#pragma once

#include "contracts/ContrattiCard.h"

// The sale contracts, one ".cvv" archive a year.
class TfrmContrattiVendita final : public ContrattoWindow {
    Q_OBJECT
public:
    explicit TfrmContrattiVendita(Context& ctx, QWidget* parent = nullptr)
        : ContrattoWindow(ctx, ContractKind::Vendita, parent)
    {
    }
};
