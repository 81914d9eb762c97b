#pragma once

#include "summaries/RiepilogoVeicoli.h"

// The vehicles no longer for sale and what the dealership earned from them.
class TfrmVeicoliVenduti final : public VehicleSummary {
    Q_OBJECT
public:
    TfrmVeicoliVenduti(Context& ctx, QWidget* owner);
};
