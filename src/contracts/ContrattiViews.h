#pragma once

#include "contracts/Impostazioni.h"
#include "forms/ArchiveViews.h"
#include "forms/ExportWindow.h"
#include "forms/ListWindow.h"
#include "forms/SearchWindow.h"

// The companion windows of a contract window, over the year it has open.
const ListView& daSaldareView(ContractKind kind);
const SearchView& trovaContrattiView(ContractKind kind);
const ExportView& expContrattiView(ContractKind kind);

// The contracts still to be paid off.
class TfrmDaSaldareVen final : public ListWindow {
    Q_OBJECT
public:
    TfrmDaSaldareVen(Context& ctx, QWidget* owner)
        : ListWindow(ctx, owner, daSaldareView(ContractKind::Vendita))
    {
    }
};

class TfrmDaSaldareAcq final : public ListWindow {
    Q_OBJECT
public:
    TfrmDaSaldareAcq(Context& ctx, QWidget* owner)
        : ListWindow(ctx, owner, daSaldareView(ContractKind::Acquisto))
    {
    }
};

// The contract search.
class TfrmTrovaContrattiVen final : public SearchWindow {
    Q_OBJECT
public:
    TfrmTrovaContrattiVen(Context& ctx, QWidget* owner)
        : SearchWindow(ctx, owner, trovaContrattiView(ContractKind::Vendita))
    {
    }
};

class TfrmTrovaContrattiAcq final : public SearchWindow {
    Q_OBJECT
public:
    TfrmTrovaContrattiAcq(Context& ctx, QWidget* owner)
        : SearchWindow(ctx, owner, trovaContrattiView(ContractKind::Acquisto))
    {
    }
};

// The year's contracts in a grid and in a spreadsheet file.
class TfrmExpContrattiVen final : public ExportWindow {
    Q_OBJECT
public:
    TfrmExpContrattiVen(Context& ctx, QWidget* owner)
        : ExportWindow(ctx, owner, expContrattiView(ContractKind::Vendita))
    {
    }
};

class TfrmExpContrattiAcq final : public ExportWindow {
    Q_OBJECT
public:
    TfrmExpContrattiAcq(Context& ctx, QWidget* owner)
        : ExportWindow(ctx, owner, expContrattiView(ContractKind::Acquisto))
    {
    }
};
