/*
 * The vehicles-for-sale summary: a VehicleSummary whose constant kind selects records with a true
 * for-sale flag.
 */
#include "summaries/VeicoliDisponibili.h"

namespace {

const VehicleSummaryKind kDisponibili{"frmVeicoliDisponibili",
                                      " Rotavia - Riepilogo Veicoli Disponibili", true,
                                      " veicoli disponibili.", "Riepilogo Veicoli Disponibili"};

} // namespace

TfrmVeicoliDisponibili::TfrmVeicoliDisponibili(Context& ctx, QWidget* owner)
    : VehicleSummary(ctx, owner, kDisponibili)
{
}
