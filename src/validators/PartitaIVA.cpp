/*
 * Dialog that checks a partita IVA. Its field accepts digits only and is not tidied on release.
 * check() tests the length, then the check digit, and names the issuing office when the number is
 * valid.
 */
#include "validators/PartitaIVA.h"

#include "archive/Text.h"
#include "platform/Context.h"
#include "validators/CheckText.h"
#include "validators/PartitaIvaCheck.h"

#include <QLineEdit>

TfrmPartitaIva::TfrmPartitaIva(Context& ctx, QWidget* owner)
    : CheckWindow(ctx, owner,
                  {QStringLiteral(" Controllo partita IVA"),
                   QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di "
                                  "controllo."),
                   QStringLiteral("txtPartitaIva"), partitaiva::kLength, true, false,
                   QStringLiteral(":/icons/partitaiva.svg")}),
      txtPartitaIva(field()), effPartitaIva(frame())
{
}

void TfrmPartitaIva::check()
{
    const QString number = asciiUpper(txtPartitaIva->text());
    // A wrong length warns and keeps the window open, with focus in the field.
    if (characterCount(number) != partitaiva::kLength) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: la partita IVA deve essere "
                                                    "composta da 11 caratteri numerici."));
        txtPartitaIva->setFocus();
        return;
    }
    // On success the office line follows after a blank line. On failure no office is looked up,
    // and the message says that none can be given.
    if (partitaiva::isValid(number))
        m_ctx.messages.information(
            this, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n") +
                      partitaiva::officeLine(number));
    else
        m_ctx.messages.warning(
            this, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!"
                                 "\r\n\r\nNon è quindi possibile fornire informazioni relative "
                                 "all'Ufficio IVA che lo ha rilasciato."));
    close();
}
