#pragma once

#include "forms/ArchiveViews.h"
#include "forms/ExportWindow.h"
#include "forms/SearchWindow.h"

// The warehouse search and the warehouse export.
const SearchView& trovaMagazzinoView();
const ExportView& expMagazzinoView();

// The warehouse search, from the article card.
class TfrmTrovaMagazzino final : public SearchWindow {
    Q_OBJECT
public:
    TfrmTrovaMagazzino(Context& ctx, QWidget* owner)
        : SearchWindow(ctx, owner, trovaMagazzinoView())
    {
    }
};

// Every article in a grid and in "Magazzino.xls", from the article card.
class TfrmExpMagazzino final : public ExportWindow {
    Q_OBJECT
public:
    TfrmExpMagazzino(Context& ctx, QWidget* owner) : ExportWindow(ctx, owner, expMagazzinoView()) {}
};
