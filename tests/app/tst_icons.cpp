/*
 * Checks the SVG artwork bundled as Qt resources in two ways. Every picture a window names by
 * resource path must exist. Every SVG found under the icon and picture roots must be
 * self-contained, parse without qt.svg warnings, have a non-empty view box and cover a fair share
 * of a 64 by 64 image. Warnings are caught by a temporary message handler that appends to
 * g_svgWarnings, and each render clears that list first, so it only holds the messages of one
 * picture.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

QStringList g_svgWarnings;

// Keeps every message above debug level whose category begins with qt.svg. A null category is read
// as empty, so uncategorised messages are dropped rather than dereferenced.
void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg &&
        QByteArray(context.category ? context.category : "").startsWith("qt.svg"))
        g_svgWarnings << message;
}

// Lists the SVG files directly inside both resource roots, without subfolders since the iterator
// gets no Subdirectories flag. The list is sorted so the rows come in the same order on every run.
QStringList allPictures()
{
    QStringList paths;
    for (const QString& root : {QStringLiteral(":/icons"), QStringLiteral(":/pictures")}) {
        QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files);
        while (it.hasNext())
            paths << it.next();
    }
    paths.sort();
    return paths;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void namedPicturesArePresent_data();
    void namedPicturesArePresent();
    void everyPictureRenders_data();
    void everyPictureRenders();
};

void TestIcons::namedPicturesArePresent_data()
{
    QTest::addColumn<QString>("path");
    // Names the windows ask for by resource path; a missing one shows an empty button.
    const QStringList icons = {"nuovo",
                               "duplica",
                               "allega",
                               "cancella",
                               "salva",
                               "trova",
                               "anteprima",
                               "stampa",
                               "pdf",
                               "ricontatta",
                               "esporta",
                               "guida",
                               "esci",
                               "primo",
                               "indietro",
                               "avanti",
                               "ultimo",
                               "controlla",
                               "email",
                               "posta",
                               "importa",
                               "calendario",
                               "web",
                               "info",
                               "copyright",
                               "sito",
                               "lucchetto",
                               "chiave",
                               "rotavia",
                               "codfisc",
                               "partitaiva",
                               "carta",
                               "iban",
                               "disponibili",
                               "venduti",
                               "visualizza",
                               "contratto-vendita",
                               "contratto-acquisto",
                               "euro",
                               "attenzione",
                               "emblema",
                               "sez-persona",
                               "sez-contatti",
                               "sez-fisco",
                               "sez-veicolo",
                               "sez-questioni",
                               "sez-articolo",
                               "sez-fornitore",
                               "sez-magazzino",
                               "sez-prezzi",
                               "sottoscorta"};
    const QStringList pictures = {
        "tile-automezzi",  "tile-clienti", "tile-magazzino", "tile-scadenzario", "tile-contratti",
        "tile-inventario", "logo",         "wordmark",       "marchio",          "banner"};
    // Each row is named by the bare name, so a failure reads as the missing name; its data is the
    // full resource path the windows use.
    for (const QString& name : icons)
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/icons/%1.svg").arg(name);
    for (const QString& name : pictures)
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/pictures/%1.svg").arg(name);
}

void TestIcons::namedPicturesArePresent()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestIcons::everyPictureRenders_data()
{
    QTest::addColumn<QString>("path");
    const QStringList paths = allPictures();
    // Fails the whole test when neither root holds an SVG, so an empty resource tree cannot pass
    // with zero rows.
    QVERIFY(!paths.isEmpty());
    for (const QString& path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void TestIcons::everyPictureRenders()
{
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    // The pictures must stand alone: no bitmaps, no links to other files.
    QVERIFY2(!source.contains("<image"), "embedded bitmap");
    QVERIFY2(!source.contains("href"), "external reference");

    g_svgWarnings.clear();
    // The handler stays installed only around parsing and painting, and is put back before the
    // first check. A failing QVERIFY returns at once and would otherwise leave it catching the
    // messages of later tests.
    const QtMessageHandler previous = qInstallMessageHandler(collectSvgWarnings);
    QSvgRenderer renderer(source);
    const bool valid = renderer.isValid();
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An invalid document is not painted; its failure is reported once the handler is restored.
    if (valid) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    qInstallMessageHandler(previous);

    QVERIFY(valid);
    QVERIFY2(g_svgWarnings.isEmpty(), qPrintable(g_svgWarnings.join(QLatin1Char('\n'))));
    QVERIFY(!renderer.viewBoxF().isEmpty());

    // Untouched pixels keep the alpha of the transparent fill, so any alpha above zero, partial
    // coverage included, counts as painted. The bar is 64*64/20 = 204 by integer division, so at
    // least 205 of the 4096 pixels, about 5%, must be drawn.
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++painted;
    // A picture that draws nothing (bad path data, everything off the view box) fails here.
    QVERIFY2(painted > image.width() * image.height() / 20, qPrintable(QString::number(painted)));
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
