/*
 * Builds the program's own windows against a context whose doors do nothing, fills some of them
 * with example input, and captures each one as an image keyed by the name the manual's chapters
 * use. Each window lives in its own block, so it is destroyed before the next one is built, while
 * the shared context outlives them all. The helper shows a window, runs pending events so it is
 * laid out, grabs it onto an opaque white image, then hides it again.
 */
#include "ManualPictures.h"

#include "QuietDoors.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "customers/Clienti.h"
#include "validators/CodFisc.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace manual {

namespace {

// Shows the window, lets it lay itself out and draws `part` of it (the window itself when
// null) on white, since a picture with rounded corners would otherwise keep see-through ones.
QImage picture(QWidget* window, QWidget* part = nullptr)
{
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    const QPixmap grabbed = (part ? part : window)->grab();
    // RGB32 has no alpha channel. The device pixel ratio is copied so the image keeps the grab's
    // logical size, which pictureMm in make_manual uses to size the picture on paper.
    QImage image(grabbed.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(grabbed.devicePixelRatio());
    image.fill(Qt::white);
    QPainter(&image).drawPixmap(0, 0, grabbed);
    window->hide();
    return image;
}

} // namespace

QHash<QString, QImage> windowPictures()
{
    // Declared before every window, because the windows are built from its context and must be
    // destroyed, at the end of their own blocks, before it.
    QuietContext quiet;
    Context& ctx = quiet.context;
    QHash<QString, QImage> pictures;

    {
        TfrmPassword w(ctx);
        w.show();
        w.txtPassword->setText(QString::fromLatin1(PasswordFile::initialPassword));
        pictures.insert(QStringLiteral("password"), picture(&w));
    }
    {
        TfrmCambiaPassword w(ctx);
        pictures.insert(QStringLiteral("cambiapassword"), picture(&w));
    }
    {
        TfrmAvvio w(ctx);
        // A fixed size, so the picture does not depend on the menu's default geometry. At 0.25 mm
        // per logical pixel, 940 pixels would be 235 mm, so pictureMm narrows it to the 166 mm
        // text width.
        w.resize(940, 700);
        pictures.insert(QStringLiteral("menu"), picture(&w));
    }
    {
        TfrmClienti w(ctx);
        w.show();
        const struct {
            const char* field;
            const char* text;
        } example[] = {
            {"txtCliente", "ROSSI MARIO"},
            {"txtDataNasc", "01/01/1980"},
            {"txtComuneNasc", "ROMA"},
            {"txtProvNasc", "RM"},
            {"txtSesso", "M"},
            {"txtIndirizzoRes", "VIA GARIBALDI 12"},
            {"txtComuneRes", "ROMA"},
            {"txtProvRes", "RM"},
            {"txtCapRes", "00185"},
            {"txtTelCel", "333 1234567"},
            {"txtEmail", "mario.rossi@esempio.it"},
            {"txtCodFisc", "RSSMRA80A01H501U"},
            {"txtVeicolo", "AUTOVETTURA"},
            {"txtMarca", "FIAT PANDA"},
            {"txtColore", "BIANCO"},
            {"txtAlimentazione", "BENZINA"},
            {"txtTarga", "AB123CD"},
        };
        // Each field is filled by its object name through setFieldText. Only the form's panel is
        // grabbed, not the whole window.
        for (const auto& e : example)
            w.setFieldText(e.field, QString::fromUtf8(e.text));
        pictures.insert(QStringLiteral("clienti"), picture(&w, w.panel()));
    }
    {
        TfrmCodFisc w(ctx, nullptr);
        w.show();
        w.txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
        // Clears any selection, so the picture shows no selection highlight over the text.
        w.txtCodFisc->deselect();
        pictures.insert(QStringLiteral("codfisc"), picture(&w));
    }
    return pictures;
}

} // namespace manual
