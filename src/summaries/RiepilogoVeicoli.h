#pragma once

#include "archive/ListLine.h"
#include "fleet/AutomezzoRecord.h"
#include "summaries/SummaryWindow.h"

#include <array>

// The line of a vehicle in the summaries up to its price, which follows after "  Prezzo: € "
// (not Latin-1, so no line piece). The plate is cut to 10 here, not 12 as in the fleet search.
inline constexpr std::array<LinePiece, 11> kRiepilogoVeicoliLineHead{{
    piece::column(kAutomezzoSchema.at("txtMarca"), kAutomezzoSchema.at("txtModello"), 30),
    piece::text("  Targa: "),
    piece::column(kAutomezzoSchema.at("txtTarga"), 10),
    piece::text("  Immatr. "),
    piece::column(kAutomezzoSchema.at("txtImmatricolazione"), 10),
    piece::text("  "),
    piece::column(kAutomezzoSchema.at("txtAlimentazione"), 13),
    piece::text("  "),
    piece::column(kAutomezzoSchema.at("txtConducente"), 25),
    piece::text("  Tel. "),
    piece::column(kAutomezzoSchema.at("txtRecapito"), 14),
}};

QString riepilogoVeicoliLine(const char* record);

// What sets the two summaries apart.
struct VehicleSummaryKind {
    const char* objectName;
    const char* caption;
    bool forSale;          // lists the vehicles whose flag is "Sì", or those whose flag is "No"
    const char* countText; // after the number of lines
    const char* printTitle;
};

// The vehicles of the fleet by their for-sale flag, with the total of their prices.
class VehicleSummary : public SummaryWindow {
    Q_OBJECT
public:
    VehicleSummary(Context& ctx, QWidget* owner, const VehicleSummaryKind& kind);

protected:
    bool listed(const char* record) const override;
    QString line(const char* record) const override;
    QString printTitle() const override;

private:
    const VehicleSummaryKind& m_vehicles;
};
