#pragma once

#include <QString>

struct Context;
class QWidget;

// Each opens its check window owned by the card, with the value trimmed in its field, modally,
// and destroys it when it closes.
void openCodFiscCheck(Context& ctx, QWidget* owner, const QString& value);
void openPartitaIvaCheck(Context& ctx, QWidget* owner, const QString& value);
void openCartaCheck(Context& ctx, QWidget* owner, const QString& value);
void openIbanCheck(Context& ctx, QWidget* owner, const QString& value);

// A company's fiscal code is its partita IVA: a code field of digits alone goes to that check.
enum class FiscalCheck { CodiceFiscale, PartitaIva };
FiscalCheck fiscalCheckFor(const QString& codFiscField);

// The codice fiscale buttons of the cards.
void openFiscalCheck(Context& ctx, QWidget* owner, const QString& codFiscField);
