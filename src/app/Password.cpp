/*
 * Provides the access password window and the file that holds the password. PasswordFile reads one
 * INI value, decodes it with Crypt and trims it. When writing, it encodes the normalised password
 * and stores it. The window enables OK only for non-blank input and compares the stored value with
 * the normalised typed text on OK or Enter. On a match it hands over to the start window through
 * the registry. Cambia Password shows the change window and hides this one, and reopen brings this
 * one back with an empty field.
 */
#include "app/Password.h"

#include "app/Crypt.h"
#include "archive/IniFile.h"
#include "archive/Text.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"
#include "widgets/Centre.h"
#include "widgets/FieldBox.h"
#include "widgets/Look.h"
#include "widgets/PasswordField.h"
#include "widgets/WindowFlags.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kSection[] = "Accesso";
constexpr char kKey[] = "Valore";

const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

QLabel* line(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

namespace PasswordFile {

QString normalise(const QString& typed)
{
    // Trimming comes first and ASCII upper-casing second, so " abc\t" becomes "ABC". checkPassword
    // and write both use this function, so the case of the typed letters never matters.
    return asciiUpper(trimControls(typed));
}

std::optional<QString> read(const QString& path)
{
    // A missing stored value returns nullopt, and so does a value that Crypt cannot decode.
    // checkPassword reports both as a read error.
    const auto stored = readIniValue(path, kSection, kKey);
    if (!stored)
        return std::nullopt;
    const auto plain = Crypt::decode(*stored);
    if (!plain)
        return std::nullopt;
    // The stored side is only trimmed, not upper-cased. It matches typed text only when it was
    // stored already normalised, as write does.
    return trimControls(*plain);
}

bool write(const QString& path, const QString& password)
{
    const auto scrambled = Crypt::encode(normalise(password));
    // If encoding fails, the && stops before writeIniValue, so nothing is written and the function
    // returns false.
    return scrambled && writeIniValue(path, kSection, kKey, *scrambled);
}

} // namespace PasswordFile

TfrmPassword::TfrmPassword(Context& ctx, QWidget* parent)
    : QWidget(parent, fixedWindowFlags(Qt::Window)), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Rotavia - Autenticazione"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));

    auto* field = new PasswordField(QStringLiteral("txtPassword"), QStringLiteral("effPassword"),
                                    Crypt::maxLength, this);
    txtPassword = field->edit();
    effPassword = field->frame();
    QFont bold = txtPassword->font();
    bold.setBold(true);
    txtPassword->setFont(bold);
    txtPassword->setMinimumWidth(220);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK starts disabled. updateOk enables it once the trimmed text is non-empty.
    cmdOK->setEnabled(false);
    cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia Password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    btnCambiaPassword->setIcon(QIcon(QStringLiteral(":/icons/lucchetto.svg")));
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto* intro = new QVBoxLayout;
    intro->addWidget(look::picture(QStringLiteral("imgTitolo"),
                                   QStringLiteral(":/pictures/wordmark.svg"), QSize(240, 48),
                                   this));
    intro->addWidget(line(QStringLiteral("lblRigo01"),
                          QStringLiteral("E' possibile proteggere l'accesso al programma"), this));
    intro->addWidget(line(QStringLiteral("lblRigo02"),
                          QStringLiteral("con una password di propria scelta."), this));
    auto* top = new QHBoxLayout;
    top->addWidget(look::picture(QStringLiteral("imgLogo"), QStringLiteral(":/icons/rotavia.svg"),
                                 QSize(72, 72), this));
    top->addSpacing(12);
    top->addLayout(intro);
    top->addStretch();
    top->addWidget(look::picture(QStringLiteral("imgLucchetto"),
                                 QStringLiteral(":/icons/lucchetto.svg"), QSize(64, 64), this),
                   0, Qt::AlignTop);

    auto* rigo03 =
        line(QStringLiteral("lblRigo03"),
             QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), this);
    auto* rigo04 = line(QStringLiteral("lblRigo04"),
                        QStringLiteral("usare la password \"%1\" (senza le virgolette).")
                            .arg(QLatin1String(PasswordFile::initialPassword)),
                        this);
    for (QLabel* red : {rigo03, rigo04})
        red->setStyleSheet(QStringLiteral("color: #FF0000;"));

    auto* entry = new QHBoxLayout;
    entry->addWidget(field, 1);
    entry->addWidget(cmdOK);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch();
    buttons->addWidget(cmdEsci);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the window take exactly its layout's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(rigo03);
    layout->addWidget(rigo04);
    layout->addSpacing(8);
    layout->addWidget(line(QStringLiteral("lblIstruzioni"),
                           QStringLiteral("Immettere la password e premere OK."), this));
    layout->addLayout(entry);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOk);
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] {
        // returnPressed fires even for blank text, so this check does the same job as the disabled
        // OK button.
        if (!trimControls(txtPassword->text()).isEmpty())
            checkPassword();
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::checkPassword);
    connect(cmdEsci, &QPushButton::clicked, this, [this] {
        close();
        // Closing alone would only hide the window; quit ends the application's event loop.
        QCoreApplication::quit();
    });
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::changePassword);
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is centred only for shows the program requests. The OK state, activation and
    // focus are refreshed on every show.
    if (!event->spontaneous())
        centreOnScreen(this);
    updateOk();
    activateWindow();
    txtPassword->setFocus();
}

void TfrmPassword::reopen()
{
    txtPassword->clear();
    show();
    activateWindow();
    txtPassword->setFocus();
}

void TfrmPassword::updateOk()
{
    cmdOK->setEnabled(!trimControls(txtPassword->text()).isEmpty());
}

void TfrmPassword::checkPassword()
{
    const auto stored = PasswordFile::read(m_ctx.path(QLatin1String(PasswordFile::fileName)));
    if (!stored) {
        // On a read error the typed text is kept, and a plain message is shown instead of a
        // warning.
        m_ctx.messages.plain(this, kReadError);
        return;
    }
    if (*stored != PasswordFile::normalise(txtPassword->text())) {
        m_ctx.messages.warning(this, kWrong);
        // Clearing the field also disables OK, through the textChanged connection to updateOk.
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    }
    // The field is emptied before leaving, so no typed password remains if the window is shown
    // again.
    txtPassword->clear();
    m_ctx.windows.showInstead(this, Area::Avvio);
}

void TfrmPassword::changePassword()
{
    // When the registry gives no change window, nothing happens and this window stays visible.
    if (QWidget* change = m_ctx.windows.window(Area::CambiaPassword)) {
        change->show();
        hide();
    }
}
