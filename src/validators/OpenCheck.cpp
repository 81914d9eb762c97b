/*
 * Opens each check window with a value already in its field. It also sends the cards' codice
 * fiscale buttons to the partita IVA check or the codice fiscale check, depending on whether the
 * field holds digits alone.
 */
#include "validators/OpenCheck.h"

#include "archive/Text.h"
#include "validators/Carta.h"
#include "validators/CheckText.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QLineEdit>

namespace {

template <class Window>
void openCheck(Context& ctx, QWidget* owner, const QString& value, QLineEdit* const Window::*field)
{
    Window window(ctx, owner);
    (window.*field)->setText(trimControls(value));
    window.exec();
}

} // namespace

void openCodFiscCheck(Context& ctx, QWidget* owner, const QString& value)
{
    openCheck(ctx, owner, value, &TfrmCodFisc::txtCodFisc);
}

void openPartitaIvaCheck(Context& ctx, QWidget* owner, const QString& value)
{
    openCheck(ctx, owner, value, &TfrmPartitaIva::txtPartitaIva);
}

void openCartaCheck(Context& ctx, QWidget* owner, const QString& value)
{
    openCheck(ctx, owner, value, &TfrmCarta::txtNumero);
}

void openIbanCheck(Context& ctx, QWidget* owner, const QString& value)
{
    openCheck(ctx, owner, value, &TfrmIban::txtIban);
}

FiscalCheck fiscalCheckFor(const QString& codFiscField)
{
    return checktext::isDecimalDigits(trimControls(codFiscField)) ? FiscalCheck::PartitaIva
                                                                  : FiscalCheck::CodiceFiscale;
}

void openFiscalCheck(Context& ctx, QWidget* owner, const QString& codFiscField)
{
    if (fiscalCheckFor(codFiscField) == FiscalCheck::PartitaIva)
        openPartitaIvaCheck(ctx, owner, codFiscField);
    else
        openCodFiscCheck(ctx, owner, codFiscField);
}
