/*
 * Lets the user replace the access password kept in the password file. The constructor builds
 * three masked fields whose edits feed updateOk, which enables OK only while all three hold text.
 * OK runs change, which checks in turn the stored password, the old entry, the confirmation and
 * the Windows-1252 mapping before writing. Every show requested by the program empties the fields.
 * Every close asks the password window held in the window registry to reopen.
 */
#include "app/CambiaPassword.h"

#include "app/Crypt.h"
#include "app/Password.h"
#include "archive/Cp1252.h"
#include "archive/Text.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"
#include "widgets/Centre.h"
#include "widgets/PasswordField.h"
#include "widgets/WindowFlags.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown when the typed old password does not match the stored one; only the old field is then
// cleared.
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
// The file holds the password's Windows-1252 bytes: a character outside it could never be
// typed back.
const QString kUnusable =
    QStringLiteral("Attenzione: la nuova password contiene il carattere \"%1\", che non può essere "
                   "usato. E' necessario reinserire entrambi i valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
// Used both when the password file cannot be read and when the new password cannot be written.
const QString kError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(Context& ctx, QWidget* parent)
    : QWidget(parent, fixedWindowFlags(Qt::Window)), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));

    auto* grid = new QGridLayout;
    // One row per field gives the object names of the edit and its frame, the caption, and where
    // to store the created widgets, so one loop builds all three rows.
    const struct {
        const char* edit;
        const char* frame;
        const char* caption;
        QLineEdit** editOut;
        HighlightFrame** frameOut;
    } fields[] = {
        {"txtPasswordOld", "effPasswordOld", "Vecchia PW:", &txtPasswordOld, &effPasswordOld},
        {"txtPasswordNew", "effPasswordNew", "Nuova PW:", &txtPasswordNew, &effPasswordNew},
        {"txtConferma", "effConferma", "Conferma nuova PW:", &txtConferma, &effConferma},
    };
    int row = 0;
    for (const auto& f : fields) {
        // Each field is capped at Crypt::maxLength characters, the longest text the scrambling
        // accepts.
        auto* field = new PasswordField(QLatin1String(f.edit), QLatin1String(f.frame),
                                        Crypt::maxLength, this);
        field->edit()->setMinimumWidth(200);
        *f.editOut = field->edit();
        *f.frameOut = field->frame();
        auto* caption = new QLabel(QString::fromUtf8(f.caption), this);
        caption->setBuddy(field->edit());
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK starts disabled; updateOk turns it on once every field has text.
    cmdOK->setEnabled(false);
    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize keeps the window at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(
        new QLabel(QStringLiteral("Per cambiare la password, compilare i campi"), this));
    layout->addWidget(new QLabel(QStringLiteral("sottostanti e premere il pulsante OK."), this));
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Enter goes round the three fields and never presses OK.
    const QList<QLineEdit*> order{txtPasswordOld, txtPasswordNew, txtConferma};
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The modulo wraps the last field round to the first: with three fields, i = 2 gives (2 +
        // 1) % 3 = 0, so Enter in the confirmation returns to the old password.
        QLineEdit* next = order[(i + 1) % order.size()];
        connect(order[i], &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
        // Any edit in any of the three fields recomputes whether OK may be pressed.
        connect(order[i], &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOk);
    }
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::change);
    // Closing through the button also runs closeEvent, so the password window reopens on this path
    // too.
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window. Only
    // a show requested by the program resets the form, so typed text survives a restore.
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    // Entries left from an earlier opening are wiped, and updateOk then disables OK because every
    // field is empty.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    updateOk();
    activateWindow();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // get returns null when no password window is registered, and then nothing is reopened.
    if (auto* password = m_ctx.windows.get<TfrmPassword>())
        password->reopen();
}

void TfrmCambiaPassword::updateOk()
{
    // A field counts as filled only if trimControls leaves something. Text made only of what it
    // strips keeps OK disabled.
    cmdOK->setEnabled(!trimControls(txtPasswordOld->text()).isEmpty() &&
                      !trimControls(txtPasswordNew->text()).isEmpty() &&
                      !trimControls(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::change()
{
    const QString path = m_ctx.path(QLatin1String(PasswordFile::fileName));
    const auto stored = PasswordFile::read(path);
    // With no stored value the user is told to reinstall, and the form stays as typed.
    if (!stored) {
        m_ctx.messages.plain(this, kError);
        return;
    }
    // The typed old password goes through PasswordFile::normalise before it is compared with the
    // stored value.
    if (*stored != PasswordFile::normalise(txtPasswordOld->text())) {
        m_ctx.messages.plain(this, kWrongOld);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // New and confirmation are compared after trimControls. On a mismatch both are emptied, so the
    // pair must be typed again.
    if (trimControls(txtPasswordNew->text()) != trimControls(txtConferma->text())) {
        m_ctx.messages.plain(this, kNotConfirmed);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // firstUnmappable gives the first character that has no Windows-1252 byte, or an empty string
    // when there is none; that character is quoted in the message.
    if (const QString c = cp1252::firstUnmappable(txtPasswordNew->text()); !c.isEmpty()) {
        m_ctx.messages.plain(this, kUnusable.arg(c));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // A failed write keeps the window open with the fields as they were typed.
    if (!PasswordFile::write(path, txtPasswordNew->text())) {
        m_ctx.messages.plain(this, kError);
        return;
    }
    m_ctx.messages.plain(this, kDone);
    // Closing after success also reopens the password window through closeEvent.
    close();
}
