#pragma once

#include "forms/ArchiveViews.h"
#include "forms/ExportWindow.h"
#include "forms/ListWindow.h"
#include "forms/SearchWindow.h"

// The customer search, the customers to re-contact and the customer export.
const SearchView& trovaClientiView();
const ListView& ricontattaView();
const ExportView& expClientiView();

// The customer search: from the customer card, the fleet card and both contract windows.
class TfrmTrovaClienti final : public SearchWindow {
    Q_OBJECT
public:
    TfrmTrovaClienti(Context& ctx, QWidget* owner) : SearchWindow(ctx, owner, trovaClientiView()) {}
};

// The customers to re-contact, from the customer card.
class TfrmRicontatta final : public ListWindow {
    Q_OBJECT
public:
    TfrmRicontatta(Context& ctx, QWidget* owner) : ListWindow(ctx, owner, ricontattaView()) {}
};

// Every customer in a grid and in "Clienti.xls", from the customer card.
class TfrmExpClienti final : public ExportWindow {
    Q_OBJECT
public:
    TfrmExpClienti(Context& ctx, QWidget* owner) : ExportWindow(ctx, owner, expClientiView()) {}
};
