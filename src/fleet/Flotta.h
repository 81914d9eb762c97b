#pragma once

#include "forms/CardWindow.h"

#include <QStringList>

// The vehicle card over "Flotta_Automezzi.pro".
class TfrmFlotta final : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmFlotta(Context& ctx, QWidget* parent = nullptr);
};

// The two lists only this card offers: the condition grades and the category codes.
const QStringList& conditionGrades();
const QStringList& vehicleCategories();

// Everything the vehicle card is made of.
const CardDescription& flottaCard();
