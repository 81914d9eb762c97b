#pragma once

#include "summaries/RiepilogoVeicoli.h"

// The vehicles still for sale and the potential value of that stock.
class TfrmVeicoliDisponibili final : public VehicleSummary {
    Q_OBJECT
public:
    TfrmVeicoliDisponibili(Context& ctx, QWidget* owner);
};
