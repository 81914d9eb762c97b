#pragma once

#include "forms/ArchiveViews.h"
#include "forms/ExportWindow.h"
#include "forms/ListWindow.h"
#include "forms/SearchWindow.h"

// The fleet search, the vehicles for sale and the fleet export.
const SearchView& trovaFlottaView();
const ListView& disponibiliView();
const ExportView& expFlottaView();

// The fleet search: from the fleet card, the customer card, both contract windows and the
// schedule.
class TfrmTrovaFlotta final : public SearchWindow {
    Q_OBJECT
public:
    TfrmTrovaFlotta(Context& ctx, QWidget* owner) : SearchWindow(ctx, owner, trovaFlottaView()) {}
};

// The vehicles for sale, from the fleet card.
class TfrmDisponibili final : public ListWindow {
    Q_OBJECT
public:
    TfrmDisponibili(Context& ctx, QWidget* owner) : ListWindow(ctx, owner, disponibiliView()) {}
};

// Every vehicle in a grid and in "Flotta_Automezzi.xls", from the fleet card.
class TfrmExpFlotta final : public ExportWindow {
    Q_OBJECT
public:
    TfrmExpFlotta(Context& ctx, QWidget* owner) : ExportWindow(ctx, owner, expFlottaView()) {}
};
