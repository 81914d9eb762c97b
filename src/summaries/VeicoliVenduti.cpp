/*
 * The sold vehicles summary: a VehicleSummary whose kind selects records with a false flag.
 */
#include "summaries/VeicoliVenduti.h"

namespace {

const VehicleSummaryKind kVenduti{"frmVeicoliVenduti", " Rotavia - Riepilogo Veicoli Venduti",
                                  false, " veicoli venduti.", "Riepilogo Veicoli Venduti"};

} // namespace

TfrmVeicoliVenduti::TfrmVeicoliVenduti(Context& ctx, QWidget* owner)
    : VehicleSummary(ctx, owner, kVenduti)
{
}
