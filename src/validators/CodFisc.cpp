/*
 * Dialog that checks a codice fiscale. The shared check window supplies the picture, instruction,
 * field and buttons. check() answers Controlla by testing the length first, then the check
 * character, and closes after either answer.
 */
#include "validators/CodFisc.h"

#include "archive/Text.h"
#include "platform/Context.h"
#include "validators/CheckText.h"
#include "validators/CodFiscCheck.h"

#include <QLineEdit>

TfrmCodFisc::TfrmCodFisc(Context& ctx, QWidget* owner)
    : CheckWindow(
          ctx, owner,
          {QStringLiteral(" Controllo codice fiscale"),
           QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
           QStringLiteral("txtCodFisc"), codfisc::kLength, false, true,
           QStringLiteral(":/icons/codfisc.svg")}),
      txtCodFisc(field()), effCodFisc(frame())
{
}

void TfrmCodFisc::check()
{
    const QString code = asciiUpper(txtCodFisc->text());
    // The length is tested first so that a short or long code gets its own warning and the window
    // stays open for a correction, instead of the code being reported ERRATO.
    if (characterCount(code) != codfisc::kLength) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: il codice fiscale deve essere "
                                                    "composto da 16 caratteri alfanumerici."));
        txtCodFisc->setFocus();
        return;
    }
    if (codfisc::isValid(code))
        m_ctx.messages.information(this, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        m_ctx.messages.warning(this,
                               QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
    close();
}
