#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <variant>

class CardWindow;

// What the vehicle card holds when GESTIONE COSTI is pressed, each text trimmed.
struct CostSheetRequest {
    QString position; // the position label
    QString marca;
    QString modello;
    QString targa;
};

// Why the cost sheet does not open: the warning, and the card field that gets the focus (none
// for the position).
struct CostSheetRefusal {
    QString warning;
    const char* field = nullptr;
    bool operator==(const CostSheetRefusal&) const = default;
};

// The number of a stored record that a position label shows, if it shows one: digits only,
// from 1 to the number of records.
std::optional<qint64> storedNumber(QStringView label, qint64 storedRecords);

// The vehicle whose costs may be opened, or the first condition that fails, in the card's
// order. storedVehicles is asked only once the label is made of digits; it may throw
// ArchiveError.
std::variant<qint64, CostSheetRefusal>
checkCostSheet(const CostSheetRequest& request, const std::function<qint64()>& storedVehicles);

// The title of the cost sheet: make, model and plate.
QString costSheetTitle(const CostSheetRequest& request);

// GESTIONE COSTI on a vehicle card: the checks, then the cost sheet of the vehicle shown.
void openCostSheet(CardWindow& card);
