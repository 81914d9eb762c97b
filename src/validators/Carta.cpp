/*
 * The card check window: a CheckWindow whose check() first refuses an empty field. It then asks
 * carta::verdict() about the field text and reports either the card type or a wrong number. After
 * any verdict the window closes. After the empty-field warning it stays open with focus back in
 * the field.
 */
#include "validators/Carta.h"

#include "archive/Text.h"
#include "platform/Context.h"
#include "validators/CartaCheck.h"

#include <QLineEdit>

// txtNumero and effNumero are taken from the base class's field and frame, so they exist once the
// base constructor has run.
TfrmCarta::TfrmCarta(Context& ctx, QWidget* owner)
    : CheckWindow(ctx, owner,
                  {QStringLiteral(" Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante "
                                  "di controllo."),
                   QStringLiteral("txtNumero"), 30, true, true, QStringLiteral(":/icons/carta.svg"),
                   true}),
      txtNumero(field()), effNumero(frame())
{
}

void TfrmCarta::check()
{
    const QString text = txtNumero->text();
    const QString trimmed = trimControls(text);
    // Emptiness is judged on the trimmed text. The verdict still receives the raw text, because
    // checkDigits picks the digits out itself.
    if (trimmed.isEmpty()) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: immettere il numero di carta di "
                                                    "credito prima di premere il pulsante di "
                                                    "controllo."));
        txtNumero->setFocus();
        return;
    }
    const carta::Verdict v = carta::verdict(text);
    switch (v.kind) {
    case carta::Verdict::Valid:
        m_ctx.messages.information(this, QStringLiteral("Il numero di carta di credito ") +
                                             trimmed +
                                             QStringLiteral(" risulta valido.\r\n\r\nLa carta "
                                                            "di credito è del tipo ") +
                                             v.type + u'.');
        break;
    case carta::Verdict::Wrong:
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!"
                                                    "\r\n\r\nNon è quindi possibile fornire "
                                                    "informazioni relative al tipo di carta di "
                                                    "credito."));
        break;
    case carta::Verdict::Unknown3:
        break; // a correct number of no known 3-series type: nothing to name
    }
    // Every verdict, including the silent Unknown3, ends the check by closing the window.
    close();
}
