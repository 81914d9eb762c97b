/*
 * Tests the report engine from layout to PDF bytes. It covers ReportDocument lookups and copies,
 * the page layout of banded lists, the info update appended to a rendered PDF, and how text,
 * pictures, shapes and fonts look in a written file. The helpers build a landscape report with a
 * fixed box, a title band, a memo of numbered lines and a footer band. Rendered pages are read
 * back through the external pdftoppm tool and words through pdfWords. The layout test walks the
 * PlacedObjects that layoutPages returns per page. The PDF tests parse reportPdf's bytes and read
 * fields back with pdfInfoField.
 */
#include "PdfWords.h"
#include "report/PdfInfo.h"
#include "report/ReportDocument.h"
#include "report/ReportRenderer.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

ReportObject textBox(const QString& name, QRectF rect, const QString& text)
{
    ReportObject o;
    o.name = name;
    o.rect = rect;
    o.text = text;
    return o;
}

// Gives the memo one numbered line per entry and 10 mm of height per line; 3 lines, for example,
// give the text "0\n1\n2" and a 30 mm box. The fixed box sits outside the bands, at 185 mm down.
ReportDocument bandedReport(int lines)
{
    ReportDocument doc;
    doc.orientation = QPageLayout::Landscape;
    doc.objects.append(textBox(QStringLiteral("txtFisso"), {200, 185, 70, 5}, QStringLiteral("X")));
    ReportListBands bands;
    bands.title.height = 10;
    bands.title.objects.append(textBox(QStringLiteral("memTitolo"), {0, 0, 100, 5}, {}));
    // The memo starts with zero height; it is set from the line count once the text has been
    // filled in.
    bands.memo = textBox(QStringLiteral("memDati"), {0, 2, 100, 0}, {});
    bands.footer.height = 20;
    bands.footer.objects.append(textBox(QStringLiteral("memCalce"), {0, 0, 100, 5}, {}));
    doc.bands = bands;
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString::number(i);
    doc.setText(QStringLiteral("memDati"), text.join(QLatin1Char('\n')));
    doc.object(QStringLiteral("memDati"))->rect.setHeight(lines * 10.0);
    return doc;
}

// 150 dpi over 25.4 mm per inch is about 5.906 pixels per millimetre.
constexpr qreal pxPerMm = 150 / 25.4;

// Page 1 rendered at 150 dpi.
QImage pageImage(const QString& pdf)
{
    QTemporaryDir dir;
    // With -singlefile only the first page is written, as p.png. If the tool does not run, no file
    // appears and the returned image is null, which callers check.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                       QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
    return QImage(dir.filePath(QStringLiteral("p.png")));
}

// The colour at a place in mm inside the margins.
QColor colourAt(const QImage& page, QPointF mm)
{
    // 10 mm of margin is added on each axis; (40, 40) mm gives 50 mm, about pixel 295.
    return page.pixelColor(int((mm.x() + 10) * pxPerMm), int((mm.y() + 10) * pxPerMm));
}

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT

private slots:
    void objectsAreFoundByNameInEveryBand();
    void bandsFlowOverPages_data();
    void bandsFlowOverPages();
    void pdfInfoIsAppendedAsAnUpdate();
    void pdfInfoLeavesOtherBytesAlone();
    void wrappedTextStopsAtTheBoxBottom();
    void picturesAndShapesAreDrawnIntoTheirBoxes();
    void fontsKeepTheMetricsOfTheNamedFamilies();
    void failedWriteIsReported();
};

void TestReportEngine::objectsAreFoundByNameInEveryBand()
{
    ReportDocument doc = bandedReport(0);
    for (const char* name : {"txtFisso", "memTitolo", "memDati", "memCalce"}) {
        // Each name is found wherever it lives: among the fixed objects, in the title band, as the
        // memo or in the footer band.
        QVERIFY(doc.setText(QLatin1String(name), QLatin1String(name) + QStringLiteral("!")));
        QCOMPARE(doc.text(QLatin1String(name)), QLatin1String(name) + QStringLiteral("!"));
    }
    QVERIFY(!doc.setText(QStringLiteral("nessuno"), QStringLiteral("x")));
    QVERIFY(!doc.setPicture(QStringLiteral("nessuno"), QImage(1, 1, QImage::Format_RGB32)));
    QVERIFY(doc.setPicture(QStringLiteral("txtFisso"), QImage(2, 3, QImage::Format_RGB32)));
    QCOMPARE(doc.object(QStringLiteral("txtFisso"))->image.size(), QSize(2, 3));

    // A copy is a layout of its own.
    const ReportDocument copy = doc;
    doc.setText(QStringLiteral("memDati"), QStringLiteral("cambiato"));
    QCOMPARE(copy.text(QStringLiteral("memDati")), QStringLiteral("memDati!"));
}

void TestReportEngine::bandsFlowOverPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("linesPerPage");
    QTest::addColumn<int>("footerPage");
    // Landscape: 190 mm a page, 10 mm title, memo 2 mm below it, 10 mm lines, 20 mm footer.
    QTest::newRow("none") << 0 << QList<int>{} << 0;
    QTest::newRow("footer fits") << 15 << QList<int>{15} << 0;
    QTest::newRow("footer moves on") << 16 << QList<int>{16} << 1;
    // The first page takes 17 lines, because 12 + 170 = 182 mm and an 18th would end at 192. The
    // second takes 19, filling 190 mm exactly. The last 5 leave room for the 20 mm footer.
    QTest::newRow("three pages") << 17 + 19 + 5 << QList<int>{17, 19, 5} << 2;
}

void TestReportEngine::bandsFlowOverPages()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, linesPerPage);
    QFETCH(int, footerPage);
    const ReportDocument doc = bandedReport(lines);
    const QList<ReportPage> pages = layoutPages(doc);
    // The page count is whichever is larger, pages with memo lines or the footer page plus one.
    // The none row therefore expects one page, holding title, footer and fixed box.
    QCOMPARE(pages.size(), std::max<qsizetype>(linesPerPage.size(), footerPage + 1));
    int next = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        int memoLines = 0;
        int titles = 0;
        int footers = 0;
        int fixed = 0;
        for (const PlacedObject& placed : pages[p]) {
            const QString& name = placed.object->name;
            if (name == QLatin1String("memDati")) {
                // Each page's part of the memo continues at the line where the previous page
                // stopped.
                QCOMPARE(placed.firstLine, next);
                // The first line of a page is at the top, below the title on the first one.
                QCOMPARE(placed.offset.y() + placed.object->rect.top(), p == 0 ? 12.0 : 0.0);
                next += placed.lineCount;
                memoLines += placed.lineCount;
            }
            titles += name == QLatin1String("memTitolo");
            footers += name == QLatin1String("memCalce");
            fixed += name == QLatin1String("txtFisso");
            if (name == QLatin1String("memCalce") && p == 0 && lines > 0)
                QCOMPARE(placed.offset.y(), 12.0 + 10 * lines);
        }
        // value gives 0 past the end of the list, so a page holding only the footer expects no
        // memo lines.
        QCOMPARE(memoLines, linesPerPage.value(p));
        QCOMPARE(titles, p == 0 ? 1 : 0);
        QCOMPARE(footers, p == footerPage ? 1 : 0);
        QCOMPARE(fixed, 1);
    }
    QCOMPARE(next, lines);
}

void TestReportEngine::pdfInfoIsAppendedAsAnUpdate()
{
    ReportDocument doc = bandedReport(3);
    // Accented letters, the euro sign, parentheses and a backslash all need escaping or encoding
    // in PDF strings, and must read back unchanged.
    doc.title = QStringLiteral("Società & C. – 100 €");
    doc.subject = QStringLiteral("Prova (con parentesi) \\ barra");
    doc.author = QStringLiteral("Ferlandi Software");
    doc.creator = QStringLiteral("Creatore");
    const QByteArray pdf = reportPdf(doc);
    QVERIFY(pdf.startsWith("%PDF-"));

    // The update points back to the first cross-reference and forward to its own.
    const qsizetype last = pdf.lastIndexOf("startxref");
    // Searching backwards from before the last one finds the startxref of the file as first
    // written.
    const qsizetype first = pdf.lastIndexOf("startxref", last - 1);
    QVERIFY(first > 0);
    // The 9 characters of "startxref" are skipped, and the first token after the whitespace is the
    // byte offset.
    const QByteArray firstXref = pdf.mid(first + 9, 20).simplified().split(' ').first();
    // The update's trailer must chain to the original cross-reference through /Prev.
    QVERIFY(pdf.mid(pdf.lastIndexOf("trailer")).contains("/Prev " + firstXref + '\n'));
    const qlonglong ownXref = pdf.mid(last + 9, 20).simplified().split(' ').first().toLongLong();
    QVERIFY(pdf.mid(ownXref).startsWith("xref\n"));
    const QList<QByteArray> entry = pdf.mid(ownXref + 5).split('\n');
    const QByteArray objectNumber = entry[0].split(' ').first();
    QCOMPARE(entry[1].size(), 19); // 20 bytes with its line end
    // The first ten digits of the entry are a byte offset, which must land on the header of the
    // subsection's first object.
    QVERIFY(pdf.mid(entry[1].left(10).toLongLong()).startsWith(objectNumber + " 0 obj"));
    // Its /Size counts every object of the file: one more than the highest object number.
    int highest = 0;
    // Object headers are matched only at the start of the file or after a line end.
    const QRegularExpression objectHead(QStringLiteral(R"((?:^|[\r\n])(\d+) 0 obj\b)"));
    for (auto it = objectHead.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
        highest = std::max(highest, it.next().captured(1).toInt());
    QVERIFY(highest > 1);
    const auto size = QRegularExpression(QStringLiteral(R"(/Size (\d+))"))
                          .match(QString::fromLatin1(pdf.mid(pdf.lastIndexOf("trailer"))));
    QVERIFY(size.hasMatch());
    QCOMPARE(size.captured(1).toInt(), highest + 1);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("info.pdf"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    QCOMPARE(pdfInfoField(file, QStringLiteral("Title")), doc.title);
    QCOMPARE(pdfInfoField(file, QStringLiteral("Subject")), doc.subject);
    QCOMPARE(pdfInfoField(file, QStringLiteral("Author")), doc.author);
    QCOMPARE(pdfInfoField(file, QStringLiteral("Creator")), doc.creator);
    // Producer and creation date are not set on the document, yet they must still read back.
    QVERIFY(pdfInfoField(file, QStringLiteral("Producer")).startsWith(QLatin1String("Qt")));
    QVERIFY(!pdfInfoField(file, QStringLiteral("CreationDate")).isEmpty());
    QCOMPARE(pdfPageCount(file), 1);
}

void TestReportEngine::pdfInfoLeavesOtherBytesAlone()
{
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a pdf"), QByteArray("%PDF-1.4\ntrailer\n<< >>\n")}) {
        QByteArray copy = bytes;
        // Only the title is set; the other three info fields stay empty.
        QVERIFY(!appendPdfInfo(copy, {QStringLiteral("t"), {}, {}, {}}));
        QCOMPARE(copy, bytes);
    }
}

void TestReportEngine::wrappedTextStopsAtTheBoxBottom()
{
    ReportDocument doc;
    // The box spans 10 to 50 mm across and 10 to 22 mm down.
    ReportObject note = textBox(QStringLiteral("txtNota"), {10, 10, 40, 12}, {});
    note.wordWrap = true;
    note.alignment = Qt::AlignLeft | Qt::AlignTop;
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("parola%1").arg(i);
    note.text = words.join(QLatin1Char(' '));
    doc.objects.append(note);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wrap.pdf"));
    QVERIFY(writeReportPdf(doc, file));
    const auto found = pdfWords(file);
    const PdfWord first = findPhrase(found, QStringLiteral("parola1"));
    QCOMPARE(first.page, 0);
    // A negative page means the word was not found, so the text was cut off before its end.
    QVERIFY(findPhrase(found, QStringLiteral("parola60")).page < 0);
    // Several lines fill the box and none starts below it.
    qreal lowest = 0;
    int shown = 0;
    for (const auto& w : found) {
        // Half a millimetre of slack is allowed for glyph boxes at the right edge.
        QVERIFY(w.box.left() >= 10 && w.box.right() <= 50.5);
        lowest = std::max(lowest, w.box.top());
        ++shown;
    }
    // The lowest line starts more than 6 mm below the first, so several lines were drawn, yet
    // above the box bottom at 22 mm.
    QVERIFY(lowest > first.box.top() + 6 && lowest < 22);
    QVERIFY(shown > 4 && shown < 60);
}

void TestReportEngine::picturesAndShapesAreDrawnIntoTheirBoxes()
{
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ReportDocument doc;
    ReportObject picture;
    picture.kind = ReportObject::Picture;
    picture.name = QStringLiteral("imgLogo");
    picture.rect = {20, 20, 40, 40}; // the picture keeps its shape: 40 x 20 in the middle
    doc.objects.append(picture);
    ReportObject shape;
    shape.kind = ReportObject::Shape;
    shape.rect = {100, 100, 30, 30};
    shape.fill = QColor(0xE6, 0xE6, 0xFA);
    shape.outline = Qt::black;
    doc.objects.append(shape);
    ReportObject line;
    line.kind = ReportObject::VLine;
    line.rect = {150, 100, 0, 50};
    line.outline = Qt::black;
    doc.objects.append(line);
    // The picture is set through the document by name, after its object has been appended.
    QVERIFY(doc.setPicture(QStringLiteral("imgLogo"), red));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.pdf"));
    QVERIFY(writeReportPdf(doc, file));
    const QImage page = pageImage(file);
    QVERIFY(!page.isNull());
    // The box centre is 20 + 20 = 40 mm on both axes.
    const QColor middle = colourAt(page, {40, 40});
    QVERIFY(middle.red() > 250 && middle.green() < 5 && middle.blue() < 5);
    // At 24 mm down the point is inside the box but above the picture, which spans 30 to 50 mm
    // once scaled to 40 x 20 mm.
    QCOMPARE(colourAt(page, {40, 24}), QColor(Qt::white));
    QCOMPARE(colourAt(page, {10, 40}), QColor(Qt::white));
    const QColor fill = colourAt(page, {115, 115});
    // Red and blue must be within 3 of the fill colour; green is not checked.
    QVERIFY(qAbs(fill.red() - 0xE6) < 3 && qAbs(fill.blue() - 0xFA) < 3);
    // 100 mm is the shape's left edge, where the outline is drawn.
    QVERIFY(colourAt(page, {100, 115}).lightness() < 160); // the outline
    int darkest = 255;
    // A thin line may fall between pixel columns, so a millimetre around it is scanned for the
    // darkest pixel.
    for (qreal x = 149.5; x <= 150.5; x += 0.1)
        darkest = std::min(darkest, colourAt(page, {x, 125}).lightness());
    QVERIFY(darkest < 128);
    QCOMPARE(colourAt(page, {152, 125}), QColor(Qt::white));
    // The line ends at 150 mm down, so 155 mm must be blank.
    QCOMPARE(colourAt(page, {150, 155}), QColor(Qt::white));

    // The emblem must be present as a valid SVG among the compiled resources.
    QVERIFY(QSvgRenderer(QStringLiteral(":/pictures/emblema.svg")).isValid());
}

void TestReportEngine::fontsKeepTheMetricsOfTheNamedFamilies()
{
    ReportObject o;
    o.pointSize = 100;
    o.fontFamily = QStringLiteral("Courier New");
    const QFont courier = reportFont(o);
    QVERIFY(QFontInfo(courier).fixedPitch());
    // Courier New advances 1229/2048 em; its stand-in must as well.
    QVERIFY(qAbs(QFontMetricsF(courier).horizontalAdvance(QString(100, QLatin1Char('W'))) /
                     (100 * QFontInfo(courier).pixelSize()) -
                 1229.0 / 2048) < 0.002);

    o.fontFamily = QStringLiteral("Arial");
    ReportObject liberation = o;
    liberation.fontFamily = QStringLiteral("Liberation Sans");
    const QString sample = QStringLiteral("Cognome e nome: Rossi Mario, Forlì");
    QCOMPARE(QFontMetricsF(reportFont(o)).horizontalAdvance(sample),
             QFontMetricsF(reportFont(liberation)).horizontalAdvance(sample));
}

void TestReportEngine::failedWriteIsReported()
{
    QTemporaryDir dir;
    // A folder in place of the target makes the write fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("occupato.pdf")));
    QString error;
    QVERIFY(!writeReportPdf(bandedReport(1), dir.filePath(QStringLiteral("occupato.pdf")), &error));
    QVERIFY(!error.isEmpty());
    // The missing folder must also fail when no error string is passed.
    QVERIFY(!writeReportPdf(bandedReport(1), dir.filePath(QStringLiteral("manca/x.pdf"))));
    // The failed write leaves the folder in place.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("occupato.pdf"))).isDir());
}

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
