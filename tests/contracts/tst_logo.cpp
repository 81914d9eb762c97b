// The logo window and the company logo "Logo.bmp" printed on contracts.

#include "Find.h"
#include "FullDisk.h"
#include "TestContext.h"
#include "contracts/Impostazioni.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

#include <memory>

namespace {

using Kind = RecordedMessage::Kind;

// The logo file in the context's folder, which contracts print.
const QString kLogo = QStringLiteral("Logo.bmp");
// The warning shown when Applica cannot save the logo.
const QString kNotSaved =
    QStringLiteral("Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

// Three pixels of different colours over two lines: a picture no other can pass for.
QImage sample()
{
    // Format_RGB32 is the format rgb() converts to, so sample() compares directly with pictures
    // read back.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 0, qRgb(0, 128, 0));
    image.setPixel(1, 1, qRgb(0, 0, 255));
    return image;
}

// Encodes the image into memory in the given format, giving the bytes a file of that kind holds.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Converts to 32-bit RGB, as sample() is, so comparisons do not depend on whether the picture was
// read from an 8-bit, 24-bit or JPEG file.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Reads a 32-bit little-endian value at a byte offset, the byte order of BMP header fields. The
// caller checks the array's length before reading.
quint32 at32(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint32>(b.constData() + offset);
}

// The 16-bit counterpart of at32, for the planes and bits-per-pixel fields.
quint16 at16(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint16>(b.constData() + offset);
}

// What put writes: nothing, the sample as a 24-bit or 8-bit BMP, a JPEG, bytes that start like a
// BMP but are not a picture, or a folder.
enum class Source { None, Sample, Indexed, Jpeg, Garbage, Folder };

} // namespace

// Registers Source so it can be a data column in QTest rows.
Q_DECLARE_METATYPE(Source)

class TestLogo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void defaultLogoIsABlueEuro();
    void opening_data();
    void opening();
    void pictureButtons();
    void browse_data();
    void browse();
    void applyWritesBmp_data();
    void applyWritesBmp();
    void cancelWritesNothing();
    void failedSaveKeepsWindowOpen();
    void fullDiskKeepsOldLogo();

private:
    // Creates the logo window over the context with m_owner as its owner, shows it and keeps it in
    // m_window. A second call replaces, and so destroys, the previous window.
    TfrmLogo* open()
    {
        m_window = std::make_unique<TfrmLogo>(m_ctx->context, m_owner.get());
        m_window->show();
        return m_window.get();
    }
    // Clicks the button found among the window's children by object name. QAbstractButton covers
    // both the push buttons and the tool buttons.
    void press(const char* name) const
    {
        QTest::mouseClick(child<QAbstractButton>(m_window.get(), QLatin1String(name)),
                          Qt::LeftButton);
    }
    // Puts a file of that kind where the name says.
    void put(Source source, const QString& name) const
    {
        switch (source) {
        case Source::None:
            break;
        case Source::Sample:
            m_ctx->writeFile(name, encoded(sample(), "BMP"));
            break;
        case Source::Indexed:
            m_ctx->writeFile(name,
                             encoded(sample().convertToFormat(QImage::Format_Indexed8), "BMP"));
            break;
        case Source::Jpeg: {
            QImage orange(6, 4, QImage::Format_RGB32);
            orange.fill(qRgb(255, 140, 0));
            m_ctx->writeFile(name, encoded(orange, "JPG"));
            break;
        }
        case Source::Garbage:
            m_ctx->writeFile(name, "BM not a picture");
            break;
        case Source::Folder:
            // A folder under that name makes the path exist without being a file that can be read
            // or written.
            QVERIFY(QDir(m_ctx->dir.path()).mkdir(name));
            break;
        }
    }

    std::unique_ptr<TestContext> m_ctx;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<TfrmLogo> m_window;
};

// Each test gets a new context and a shown 900 by 700 owner at (100, 80), so the logo window's
// position can be checked against the owner.
void TestLogo::init()
{
    m_ctx = std::make_unique<TestContext>();
    m_owner = std::make_unique<QWidget>();
    m_owner->setGeometry(100, 80, 900, 700);
    m_owner->show();
}

// Releases the window first, then its owner, then the context both were built over.
void TestLogo::cleanup()
{
    m_window.reset();
    m_owner.reset();
    m_ctx.reset();
}

void TestLogo::window()
{
    TfrmLogo* w = open();
    // Equal minimum and maximum sizes make the window fixed.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(w->geometry().center(), m_owner->geometry().center());
    QStringList lines;
    // Only labels with text are collected, which skips the picture labels.
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            lines << l->text();
    QCOMPARE(lines, QStringList({"Caricare il logo della Ditta in formato Jpeg o Bitmap",
                                 "con dimensioni uguali a 297x184 pixel."}));
    QVERIFY(!child<QLabel>(w, "imgTitolo")->pixmap().isNull());
    auto* preview = child<QLabel>(w, "imgLogo");
    QCOMPARE(preview->size(), QSize(297, 184));
    // The two small buttons sit over the preview's lower corners, left and right.
    const QRect shown(preview->mapTo(w, QPoint(0, 0)), preview->size());
    // Each tool button must lie wholly inside the preview and start below its middle.
    for (const char* name : {"imgEuro", "btnCancLogo"}) {
        auto* b = child<QToolButton>(w, QLatin1String(name));
        QVERIFY(shown.contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size())));
        QVERIFY(b->mapTo(w, QPoint(0, 0)).y() > shown.center().y());
    }
    QVERIFY(child<QWidget>(w, "imgEuro")->x() < child<QWidget>(w, "btnCancLogo")->x());
    QCOMPARE(child<QPushButton>(w, "btnAnnulla")->text(), QStringLiteral("Annulla"));
    QCOMPARE(child<QPushButton>(w, "btnSfoglia")->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(child<QPushButton>(w, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
}

// The default logo is white at 297 by 184, the preview's size, with a blue euro drawn on it. The
// blank logo is 2 by 2 and all white.
void TestLogo::defaultLogoIsABlueEuro()
{
    const QImage logo = defaultLogo();
    QCOMPARE(logo.size(), QSize(297, 184));
    QCOMPARE(logo.pixel(2, 2), qRgb(255, 255, 255));
    // The left of the euro's ring and its upper bar.
    for (const QPoint p : {QPoint(88, 92), QPoint(120, 80)}) {
        const QColor c = logo.pixelColor(p);
        // Names the colour read when the check fails.
        QVERIFY2(c.blue() > 150 && c.red() < 100, qPrintable(c.name()));
    }
    const QImage blank = blankLogo();
    QCOMPARE(blank.size(), QSize(2, 2));
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        QCOMPARE(blank.pixel(p), qRgb(255, 255, 255));
}

// Each row gives the file put at Logo.bmp and whether the default logo must be used instead of the
// sample.
void TestLogo::opening_data()
{
    QTest::addColumn<Source>("file");
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("no file") << Source::None << true;
    QTest::newRow("a 24-bit BMP") << Source::Sample << false;
    QTest::newRow("an 8-bit BMP") << Source::Indexed << false;
    QTest::newRow("not a picture") << Source::Garbage << true;
    QTest::newRow("a folder") << Source::Folder << true;
}

// The contracts' logo and the window's preview must agree. A readable 24-bit or 8-bit BMP gives
// the sample; a missing or unreadable file gives the default logo. No case shows a message.
void TestLogo::opening()
{
    QFETCH(Source, file);
    QFETCH(bool, isDefault);
    put(file, kLogo);
    const QImage expected = isDefault ? defaultLogo() : sample();
    QCOMPARE(rgb(contractLogo(m_ctx->context)), expected);
    QCOMPARE(rgb(open()->preview()), expected);
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// The eraser shows the blank logo and the euro shows the default, in the preview only. The window
// stays open, and Logo.bmp keeps the sample's bytes.
void TestLogo::pictureButtons()
{
    put(Source::Sample, kLogo);
    TfrmLogo* w = open();
    press("btnCancLogo");
    QCOMPARE(rgb(w->preview()), blankLogo());
    press("imgEuro");
    QCOMPARE(rgb(w->preview()), defaultLogo());
    QVERIFY(w->isVisible());
    QCOMPARE(m_ctx->readFile(kLogo), encoded(sample(), "BMP"));
}

// Each row gives the path the file dialog returns, the file put there, and what the preview must
// then show.
void TestLogo::browse_data()
{
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::addColumn<Source>("file");
    QTest::addColumn<QString>("shown"); // sample, blank or default
    QTest::newRow("cancelled") << "" << Source::None << "blank";
    QTest::newRow("a bitmap") << "scelto.bmp" << Source::Sample << "sample";
    QTest::newRow("a jpeg") << "scelto.jpg" << Source::Jpeg << "jpeg";
    QTest::newRow("not a picture") << "rotto.jpg" << Source::Garbage << "default";
    QTest::newRow("missing") << "sparito.jpg" << Source::None << "default";
}

void TestLogo::browse()
{
    QFETCH(QString, chosen);
    QFETCH(Source, file);
    QFETCH(QString, shown);
    put(file, chosen);
    TfrmLogo* w = open();
    // The eraser leaves a blank preview first, so a cancelled dialog shows up as the blank
    // staying.
    press("btnCancLogo");
    // The queued path is what the dialog returns; with nothing queued, it returns no choice.
    if (!chosen.isEmpty())
        m_ctx->files.answers.enqueue(m_ctx->path(chosen));
    press("btnSfoglia");
    // Exactly one dialog must have been opened, with this title and these filters.
    QCOMPARE(m_ctx->files.titles,
             QStringList{"Selezionare il logo della Ditta in formato Jpeg o Bitmap."});
    QCOMPARE(m_ctx->files.filters,
             QStringList{"Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"});
    if (shown == "jpeg") { // lossy: the size, and a colour near the one saved
        QCOMPARE(w->preview().size(), QSize(6, 4));
        // The 6 by 4 picture was filled with (255, 140, 0); the ranges around it allow for JPEG
        // loss.
        const QColor c = w->preview().pixelColor(3, 2);
        QVERIFY2(c.red() > 230 && c.green() > 110 && c.green() < 170 && c.blue() < 40,
                 qPrintable(c.name()));
    } else {
        // A missing or unreadable choice replaces the blank preview with the default logo, with no
        // message.
        const QImage expected = shown == "sample"  ? sample()
                                : shown == "blank" ? blankLogo()
                                                   : defaultLogo();
        QCOMPARE(rgb(w->preview()), expected);
    }
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// Each row names the button pressed before Applica and the picture Logo.bmp must then hold. The
// chosen picture is read from an 8-bit BMP and must come back as the sample.
void TestLogo::applyWritesBmp_data()
{
    QTest::addColumn<QString>("button"); // what is pressed before Applica
    QTest::addColumn<QImage>("stored");
    QTest::newRow("eraser") << "btnCancLogo" << blankLogo();
    QTest::newRow("euro") << "imgEuro" << defaultLogo();
    QTest::newRow("a chosen picture") << "btnSfoglia" << sample();
}

void TestLogo::applyWritesBmp()
{
    QFETCH(QString, button);
    QFETCH(QImage, stored);
    // The 8-bit sample and its queued path are used only in the btnSfoglia row. The older Logo.bmp
    // is there to be replaced.
    put(Source::Indexed, QStringLiteral("scelto.bmp"));
    m_ctx->files.answers.enqueue(m_ctx->path(QStringLiteral("scelto.bmp")));
    m_ctx->writeFile(kLogo, "an older logo");
    TfrmLogo* w = open();
    press(qPrintable(button));
    press("btnApplica");
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QVERIFY(m_ctx->messages.take().isEmpty());

    const QByteArray b = m_ctx->readFile(kLogo);
    // Each pixel row is padded to a multiple of 4 bytes. The sample's width 3 gives 9 bytes,
    // rounded up to 12, so its file is 54 + 12 × 2 = 78 bytes. The default logo's width 297 gives
    // 891, rounded up to 892.
    const int rowBytes = (stored.width() * 3 + 3) / 4 * 4;
    QVERIFY(b.size() >= 54);
    QCOMPARE(b.first(2), QByteArray("BM"));
    QCOMPARE(at32(b, 2), quint32(b.size()));             // file size
    QCOMPARE(at32(b, 10), quint32(54));                  // pixels right after the headers
    QCOMPARE(at32(b, 14), quint32(40));                  // BITMAPINFOHEADER
    QCOMPARE(qint32(at32(b, 18)), stored.width());       // width
    QCOMPARE(qint32(at32(b, 22)), stored.height());      // height, bottom-up
    QCOMPARE(at16(b, 26), quint16(1));                   // planes
    QCOMPARE(at16(b, 28), quint16(24));                  // bits per pixel
    QCOMPARE(at32(b, 30), quint32(0));                   // BI_RGB, no compression
    QCOMPARE(b.size(), 54 + rowBytes * stored.height()); // no palette
    // The bottom row comes first, each pixel blue, green, red.
    const QRgb first = stored.pixel(0, stored.height() - 1);
    // For the sample that first pixel is (0, 1), which is white, so all three bytes are 255.
    QCOMPARE(quint8(b[54]), quint8(qBlue(first)));
    QCOMPARE(quint8(b[55]), quint8(qGreen(first)));
    QCOMPARE(quint8(b[56]), quint8(qRed(first)));
    // Reading the saved file back gives the picture that was stored.
    QCOMPARE(rgb(contractLogo(m_ctx->context)), stored);
}

// Runs once with no Logo.bmp and once with the sample's bytes. After the eraser and Annulla, the
// file is still missing in the first case and unchanged in the second. Each pass opens a new
// window.
void TestLogo::cancelWritesNothing()
{
    for (const QByteArray& old : {QByteArray(), encoded(sample(), "BMP")}) {
        if (!old.isEmpty())
            m_ctx->writeFile(kLogo, old);
        TfrmLogo* w = open();
        press("btnCancLogo");
        press("btnAnnulla");
        QVERIFY(!w->isVisible());
        QCOMPARE(QFileInfo::exists(m_ctx->path(kLogo)), !old.isEmpty());
        QCOMPARE(m_ctx->readFile(kLogo), old);
    }
}

void TestLogo::failedSaveKeepsWindowOpen()
{
    // A folder at Logo.bmp makes the save fail.
    put(Source::Folder, kLogo);
    TfrmLogo* w = open();
    press("btnCancLogo");
    press("btnApplica");
    // A failed save gives exactly one warning and leaves the window open.
    QCOMPARE(m_ctx->messages.take(), MessageLog({{Kind::Warning, kNotSaved}}));
    QVERIFY(w->isVisible());
    QCOMPARE(rgb(w->preview()), blankLogo()); // ready to try again
    QVERIFY(QFileInfo(m_ctx->path(kLogo)).isDir());
}

// Outside the full-disk setup, the test hands over to runOnFullDisk. Inside it, a blank logo is
// written before the disk is filled. Saving the euro must then fail with the warning, leave
// Logo.bmp with its old bytes, and leave no other file.
void TestLogo::fullDiskKeepsOldLogo()
{
    if (!onFullDisk())
        return runOnFullDisk();
    m_ctx->context.folder = fullDiskFolder();
    const QByteArray old = encoded(blankLogo(), "BMP");
    m_ctx->writeFile(kLogo, old);
    QVERIFY(fillDisk());
    TfrmLogo* w = open();
    press("imgEuro");
    press("btnApplica");
    QCOMPARE(m_ctx->messages.take(), MessageLog({{Kind::Warning, kNotSaved}}));
    QVERIFY(w->isVisible());
    QCOMPARE(m_ctx->readFile(kLogo), old);
    QCOMPARE(fullDiskFiles(), QStringList{kLogo});
}

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
