/*
 * Makes, loads and saves the company logo and runs the logo window that chooses it. The window's
 * preview holds one QImage, set by one of three sources: the built-in euro picture, a 2 x 2 white
 * blank, or a file picked with Sfoglia. Applica e chiudi flattens that image onto white, encodes
 * it as BMP in memory and writes it with writeFileSafely. The window closes only when the write
 * succeeds. contractLogo falls back to the built-in picture whenever "Logo.bmp" cannot be loaded,
 * so it always returns a non-null image.
 */
#include "contracts/Impostazioni.h"
#include "contracts/OwnerCentre.h"
#include "platform/Context.h"
#include "platform/SafeFile.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize kLogoSize(297, 184);
// A company logo is small; a larger file is no picture of ours and is not read into memory.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;
constexpr int kFrameBorder = 2;
constexpr int kSmallButton = 26;

QString logoPath(const Context& ctx)
{
    return ctx.path(QStringLiteral("Logo.bmp"));
}

} // namespace

// The SVG is drawn over the whole 297 x 184 white canvas, so the built-in logo always has the size
// the window asks for.
QImage defaultLogo()
{
    QImage image(kLogoSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/pictures/logo-euro.svg")).render(&painter);
    return image;
}

// White on white: saved as the logo, it prints as nothing on white paper.
QImage blankLogo()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Returns a null image on any failure: not a regular file, too large, unopenable, a read error, or
// bytes QImage cannot decode.
QImage loadPicture(const QString& path)
{
    // Checked before opening: a FIFO would wait for a writer for ever, a device never ends.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestPicture)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reading one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(kLargestPicture + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestPicture)
        return {};
    // The format is recognised from the bytes, not the extension, so a JPEG named .bmp still
    // loads.
    return QImage::fromData(bytes);
}

QImage contractLogo(const Context& ctx)
{
    const QImage logo = loadPicture(logoPath(ctx));
    return logo.isNull() ? defaultLogo() : logo;
}

bool saveLogo(const Context& ctx, const QImage& image)
{
    // 24 bits without alpha: transparent parts become the white of the paper.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        // The painter lives in its own block so painting has ended before opaque is encoded.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The BMP is built fully in memory first, so a failed encoding leaves the existing "Logo.bmp"
    // untouched.
    if (!opaque.save(&buffer, "BMP"))
        return false;
    return writeFileSafely(logoPath(ctx), bytes);
}

TfrmLogo::TfrmLogo(Context& ctx, QWidget* owner)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral(" Logo della Ditta"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 14, 14, 14);
    outer->setSpacing(12);

    auto* top = new look::FilledBox(Qt::white, this, 8);
    top->setObjectName(QStringLiteral("panTitolo"));
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(12, 10, 12, 10);
    topLayout->addWidget(look::picture(QStringLiteral("imgTitolo"),
                                       QStringLiteral(":/pictures/logo-ditta.svg"), QSize(320, 56),
                                       top),
                         0, Qt::AlignHCenter);
    for (const char* text : {"Caricare il logo della Ditta in formato Jpeg o Bitmap",
                             "con dimensioni uguali a 297x184 pixel."}) {
        auto* l = new QLabel(QString::fromUtf8(text), top);
        l->setFont(look::verdana(9, true));
        l->setAlignment(Qt::AlignHCenter);
        topLayout->addWidget(l);
    }
    outer->addWidget(top);

    // The preview in its frame, the two small buttons over its lower corners.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("shpLogo"));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(kFrameBorder);
    // The frame is the logo size plus the border on each side: 301 x 188.
    frame->setFixedSize(kLogoSize + QSize(2 * kFrameBorder, 2 * kFrameBorder));
    frame->setStyleSheet(QStringLiteral("QFrame#shpLogo { background: white; color: #1F3F5F; }"));
    m_preview = new QLabel(frame);
    m_preview->setObjectName(QStringLiteral("imgLogo"));
    // The preview sits inside the border at exactly 297 x 184; larger pictures are not scaled and
    // are clipped, centred.
    m_preview->setGeometry(QRect(QPoint(kFrameBorder, kFrameBorder), kLogoSize));
    m_preview->setAlignment(Qt::AlignCenter);
    auto* euro =
        look::pictureButton(QStringLiteral("imgEuro"), QStringLiteral("euro"), kSmallButton, frame);
    euro->setToolTip(QStringLiteral("Logo predefinito"));
    auto* erase = look::pictureButton(QStringLiteral("btnCancLogo"), QStringLiteral("gomma"),
                                      kSmallButton, frame);
    erase->setToolTip(QStringLiteral("Nessun logo"));
    // 188 - 2 - 26 - 2 = 158, so both buttons sit 2 pixels above the inner bottom edge, euro at x
    // 4 and erase at 301 - 2 - 26 - 2 = 271. Being moved by hand rather than laid out, they
    // overlay the preview.
    const int bottom = frame->height() - kFrameBorder - kSmallButton - 2;
    euro->move(kFrameBorder + 2, bottom);
    erase->move(frame->width() - kFrameBorder - kSmallButton - 2, bottom);
    outer->addWidget(frame, 0, Qt::AlignHCenter);

    auto* cancel = look::dialogButton("btnAnnulla", QStringLiteral("Annulla"), this);
    auto* browseButton = look::dialogButton("btnSfoglia", QStringLiteral("Sfoglia..."), this);
    auto* applyButton = look::dialogButton("btnApplica", QStringLiteral("Applica e chiudi"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(browseButton);
    buttons->addWidget(applyButton);
    outer->addLayout(buttons);

    connect(euro, &QToolButton::clicked, this, [this] { setPreview(defaultLogo()); });
    connect(erase, &QToolButton::clicked, this, [this] { setPreview(blankLogo()); });
    connect(browseButton, &QPushButton::clicked, this, &TfrmLogo::browse);
    connect(applyButton, &QPushButton::clicked, this, &TfrmLogo::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The size is fixed only after every widget and layout is in place, so sizeHint covers them
    // all.
    setFixedSize(sizeHint());
}

// m_image is what apply saves; the label only shows it.
void TfrmLogo::setPreview(const QImage& image)
{
    m_image = image;
    m_preview->setPixmap(QPixmap::fromImage(image));
}

void TfrmLogo::browse()
{
    // Qt splits the patterns at blanks only: "*.jpg; *.jpeg" would hide every .jpg file.
    const QString path = m_ctx.files.openFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (path.isEmpty())
        return; // cancelled
    const QImage picture = loadPicture(path);
    // An unreadable file replaces the preview with the built-in logo, not with the preview shown
    // before.
    setPreview(picture.isNull() ? defaultLogo() : picture);
}

void TfrmLogo::apply()
{
    // On failure the window warns and stays open, so the preview can be saved again or cancelled.
    if (!saveLogo(m_ctx, m_image)) {
        m_ctx.messages.warning(this, logoNotSavedMessage());
        return;
    }
    accept();
}

void TfrmLogo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore; only the
    // application's own show recentres the window and reloads the preview from the file,
    // discarding any unapplied choice.
    if (event->spontaneous())
        return;
    centreOnOwner(this);
    setPreview(contractLogo(m_ctx));
}

void TfrmLogo::paintEvent(QPaintEvent*)
{
    // The gradient covers the whole dialog behind its widgets.
    look::paintGradient(this, rect());
}
