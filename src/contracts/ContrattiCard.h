#pragma once

#include "contracts/Impostazioni.h"
#include "forms/CardWindow.h"
#include "platform/WindowRegistry.h"

// Everything in which the sale and the purchase contract windows differ; the rest is one card.
struct ContractKindTexts {
    ContractKind kind{};
    Area area{};
    const char* objectName = nullptr;
    const char* caption = nullptr; // begins with a space
    const char* extension = nullptr;
    const char* route = nullptr; // the routing word the windows opened from the card take
    const char* dittaLabel = nullptr;
    const char* clienteLabel = nullptr;
    const char* yearPicture = nullptr;
    // The companion windows of the open year.
    CardAction trova{};
    CardAction daSaldare{};
    CardAction esporta{};
};

const ContractKindTexts& contractTexts(ContractKind kind);
const CardDescription& contrattoCard(ContractKind kind);

// Whether a date of signing is a real calendar date written d/m/yyyy, with one or two digits
// for day and month.
bool isContractDate(const QString& text);

// A contract window: a year chosen on its front panel, then the card over that year's
// archive. The dealership's name, place, court and data controller come from the settings
// when it is shown and go back when it closes.
class ContrattoWindow : public CardWindow {
    Q_OBJECT
public:
    ContrattoWindow(Context& ctx, ContractKind kind, QWidget* parent);

    ContractKind kind() const { return m_kind; }

protected:
    // An unreadable settings file or a start number that is no integer stops New.
    bool beforeNew() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    RememberedFields shownRemembered() const;

    ContractKind m_kind;
    bool m_settingsRead = false; // a settings file found unreadable is never written over
};
