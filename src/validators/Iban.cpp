/*
 * Dialog that checks an IBAN. It is built on the shared check window with a 27-character field
 * that is printed in groups, and check() tests the length before running the mod-97 test.
 */
#include "validators/Iban.h"

#include "archive/Text.h"
#include "platform/Context.h"
#include "validators/IbanCheck.h"

#include <QLineEdit>

TfrmIban::TfrmIban(Context& ctx, QWidget* owner)
    : CheckWindow(ctx, owner,
                  {QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                   QStringLiteral("txtIban"), iban::kLength, false, true,
                   QStringLiteral(":/icons/iban.svg"), true}),
      txtIban(field()), effIban(frame())
{
}

void TfrmIban::check()
{
    const QString text = trimControls(txtIban->text());
    // A wrong length warns and puts focus back in the field without closing. Only a full-length
    // text reaches the mod-97 test, and its answer then closes the window.
    if (characterCount(text) != iban::kLength) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: l'IBAN deve essere composto da "
                                                    "27 caratteri alfanumerici."));
        txtIban->setFocus();
        return;
    }
    if (iban::isValid(text))
        m_ctx.messages.information(this, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
    close();
}
