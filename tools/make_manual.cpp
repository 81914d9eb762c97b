// Writes the manual "Guida.pdf": a title page, the index, then one chapter per page run, made
// of the help topics, the chapters of the manual's own and pictures of the program's windows.
#include "ManualChapters.h"
#include "ManualPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using manual::Block;
using manual::Chapter;

// Resolution of the PDF writer and of every layout's paint device. px() turns millimetres into
// these device units, so all geometry below is in 300-dpi pixels.
constexpr int kDpi = 300;
constexpr qreal kPageWidthMm = 210;
constexpr qreal kPageHeightMm = 297;
constexpr qreal kSideMm = 22;
constexpr qreal kTopMm = 25;
constexpr qreal kBottomMm = 22;
// The text area is 210 − 2×22 = 166 mm wide and 297 − 25 − 22 = 250 mm tall. Chapter pages are
// laid out to this area.
constexpr qreal kTextWidthMm = kPageWidthMm - 2 * kSideMm;
constexpr qreal kTextHeightMm = kPageHeightMm - kTopMm - kBottomMm;
// A window's pixel on paper: small windows come out large enough to read, the wide ones are
// narrowed to the text width.
constexpr qreal kMmPerWindowPixel = 0.25;

const QString kTitle = QStringLiteral("Rotavia");
const QString kSubtitle = QStringLiteral("Guida all'utilizzo del software");
const QColor kCrimson(0xDC, 0x14, 0x3C);
const QColor kNavy(0x1F, 0x3F, 0x5F);
const QColor kSteelBlue(0x42, 0x7A, 0xA8);
const QColor kGrey(0x70, 0x70, 0x70);

// Converts millimetres to writer pixels, with one inch being 25.4 mm: px(25.4) = 300 and px(166) ≈
// 1960.6.
qreal px(qreal mm)
{
    return mm * kDpi / 25.4;
}

// Lengths in a document's HTML are pixels of a 96 dpi screen; the layout scales them to the
// writer's resolution.
int cssPixels(qreal mm)
{
    return qRound(mm * 96 / 25.4);
}

// Converts points to CSS pixels at 96 pixels per 72 points: cssLength(9) gives "12px" and
// cssLength(15) gives "20px".
QString cssLength(qreal points)
{
    return QString::number(qRound(points * 96 / 72)) + QStringLiteral("px");
}

QFont font(const QString& family, qreal points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    // No ligatures: "fi" stays two letters, so the manual's words can be found and copied.
    f.setStyleStrategy(QFont::PreferNoShaping);
    // Widths as the PDF will draw them, not as a screen's hinting would round them.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(bold);
    return f;
}

QFont sans(qreal points, bool bold = false)
{
    return font(QStringLiteral("DejaVu Sans"), points, bold);
}

QFont heading(qreal points)
{
    return font(QStringLiteral("Liberation Sans"), points, true);
}

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// The picture's size on paper.
QSizeF pictureMm(const QImage& image)
{
    // deviceIndependentSize divides by the image's device pixel ratio, so a grab taken at scale 2
    // is measured in the window's logical pixels. For example, 940 × 700 logical pixels give 235
    // mm, capped to 166 mm, with a height of 166 × 700 / 940 ≈ 123.6 mm.
    const QSizeF logical = image.deviceIndependentSize();
    const qreal width = qMin(logical.width() * kMmPerWindowPixel, kTextWidthMm);
    return {width, width * logical.height() / logical.width()};
}

// A file name as long as "Contratti_Acquisto_Veicoli.xls" cannot break, and a justified line
// before it would stretch its spaces wide.
bool hasLongWord(const QString& text)
{
    // Splits on single spaces only. Any word longer than 24 characters makes the paragraph
    // left-aligned instead of justified.
    const QStringList words = text.split(u' ');
    return std::any_of(words.begin(), words.end(), [](const QString& w) { return w.size() > 24; });
}

// `figure` is shared across chapters by reference and goes up once per picture, so figure numbers
// run through the whole manual in chapter order. Pictures are referenced as picture:<name> URLs,
// which resolve only because ChapterPages registers the images as document resources before
// setHtml.
QString html(const Chapter& chapter, int number, int& figure,
             const QHash<QString, QImage>& pictures)
{
    // Placeholders %1 to %6 are lengths in CSS pixels converted from points. %4 and %5 each appear
    // twice in the stylesheet, and arg() fills every occurrence of each marker.
    QString out =
        QStringLiteral("<html><head><style>"
                       "body { font-family: 'DejaVu Sans'; font-size: 10pt; color: #202020; }"
                       "h1 { font-family: 'Liberation Sans'; font-size: 20pt; color: #DC143C;"
                       " margin-top: 0; margin-bottom: %1; }"
                       "h2 { font-family: 'Liberation Sans'; font-size: 13pt; color: #1F3F5F;"
                       " margin-top: %2; margin-bottom: %3; }"
                       "p { margin-top: 0; margin-bottom: %4; line-height: 135%; }"
                       "ol { margin-top: 0; margin-bottom: %4; }"
                       "li { margin-bottom: %5; line-height: 135%; }"
                       "p.picture { margin-top: %5; margin-bottom: 0; line-height: 100%; }"
                       "p.caption { font-size: 8.5pt; font-style: italic; color: #505050;"
                       " margin-top: %5; margin-bottom: %6; }"
                       "td { font-size: 9pt; line-height: 120%; }"
                       "</style></head><body>")
            .arg(cssLength(3), cssLength(15), cssLength(5), cssLength(9), cssLength(3),
                 cssLength(12));
    out += QStringLiteral("<h1>%1. %2</h1>").arg(number).arg(esc(chapter.title));
    // A rule under the chapter title, then an empty paragraph whose bottom margin adds a small gap
    // before the first block.
    out += QStringLiteral("<hr style=\"background-color: #427AA8; height: 2px;\"/>"
                          "<p style=\"margin-bottom: %1;\"></p>")
               .arg(cssLength(2));
    for (const Block& b : chapter.blocks) {
        switch (b.kind) {
        case Block::Paragraph:
            out +=
                QStringLiteral("<p align=\"%1\">%2</p>")
                    .arg(hasLongWord(b.text) ? QStringLiteral("left") : QStringLiteral("justify"),
                         esc(b.text));
            break;
        case Block::Heading:
            out += QStringLiteral("<h2>%1</h2>").arg(esc(b.text));
            break;
        case Block::Steps:
            out += QStringLiteral("<ol>");
            for (const QString& item : b.items)
                out += QStringLiteral("<li>%1</li>").arg(esc(item));
            out += QStringLiteral("</ol>");
            break;
        case Block::Command:
            // A one-cell table gives the command a shaded, indented box. The text is escaped, so
            // characters such as < or & show exactly as typed.
            out += QStringLiteral("<table width=\"100%\" cellpadding=\"5\" style=\"margin-left: "
                                  "%1; margin-bottom: %2; background-color: #ECEFEF;\"><tr><td "
                                  "style=\"font-family: 'DejaVu Sans Mono'; font-size: 9.5pt;\">"
                                  "%3</td></tr></table>")
                       .arg(cssLength(18), cssLength(9), esc(b.text));
            break;
        case Block::Picture: {
            // The size on paper is turned back into CSS pixels, and the layout scales these to the
            // writer's resolution. The constructor has already stopped with qFatal if any picture
            // name is missing.
            const QSizeF mm = pictureMm(pictures.value(b.picture));
            out += QStringLiteral("<p class=\"picture\" align=\"center\"><img src=\"picture:%1\" "
                                  "width=\"%2\" height=\"%3\"/></p>"
                                  "<p class=\"caption\" align=\"center\">Figura %4. %5</p>")
                       .arg(b.picture)
                       .arg(cssPixels(mm.width()))
                       .arg(cssPixels(mm.height()))
                       .arg(++figure)
                       .arg(esc(b.text));
            break;
        }
        case Block::Answers:
            out += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"5\" style=\"border-color: #9FB6CC; "
                                  "border-style: solid; margin-bottom: %1;\">")
                       .arg(cssLength(9));
            // Row 0 is drawn as the header on the steel-blue background. Every row must hold at
            // least two texts, since at(0) and at(1) are read without a check.
            for (qsizetype r = 0; r < b.rows.size(); ++r) {
                const QStringList& row = b.rows.at(r);
                if (r == 0)
                    out += QStringLiteral("<tr><td width=\"42%\" bgcolor=\"#427AA8\"><b><font "
                                          "color=\"#FFFFFF\">%1</font></b></td><td "
                                          "bgcolor=\"#427AA8\"><b><font color=\"#FFFFFF\">%2"
                                          "</font></b></td></tr>")
                               .arg(esc(row.at(0)), esc(row.at(1)));
                else
                    out += QStringLiteral("<tr><td width=\"42%\" bgcolor=\"#F3F6F9\"><font "
                                          "color=\"#1F3F5F\">%1</font></td><td>%2</td></tr>")
                               .arg(esc(row.at(0)), esc(row.at(1)));
            }
            out += QStringLiteral("</table>");
            break;
        }
    }
    return out + QStringLiteral("</body></html>");
}

// One chapter laid out on pages of the text area.
class ChapterPages {
public:
    // The layout is bound to the PDF writer, so font metrics and page breaks are computed at 300
    // dpi, the same units paintPage draws in.
    ChapterPages(const Chapter& chapter, int number, int& figure,
                 const QHash<QString, QImage>& pictures, QPaintDevice* device)
        : m_doc(std::make_unique<QTextDocument>())
    {
        m_doc->documentLayout()->setPaintDevice(device);
        // With no document margin the page size equals the text area, so page n starts at document
        // y = n × page height, for example 2 × 2952 = 5904 for page 2.
        m_doc->setDocumentMargin(0);
        m_doc->setDefaultFont(sans(10));
        // Whole pixels, so a line moved to the next page starts exactly on the boundary.
        m_doc->setPageSize(QSizeF(std::floor(px(kTextWidthMm)), std::floor(px(kTextHeightMm))));
        for (const Block& b : chapter.blocks) {
            if (b.kind != Block::Picture)
                continue;
            const QImage& image = pictures.value(b.picture);
            // A picture block naming an image that windowPictures did not produce stops the whole
            // build here.
            if (image.isNull())
                qFatal("Manca l'immagine %s", qPrintable(b.picture));
            m_doc->addResource(QTextDocument::ImageResource,
                               QUrl(QStringLiteral("picture:") + b.picture), image);
        }
        // Resources are added before setHtml so the image URLs resolve during layout. keepWithNext
        // then works on the finished layout and can only push blocks onto later pages.
        m_doc->setHtml(html(chapter, number, figure, pictures));
        keepWithNext();
    }

    // The document, given a page size, splits its layout into pages of that height. The count is
    // read after keepWithNext has added its breaks.
    int pageCount() const { return m_doc->pageCount(); }

    void paintPage(QPainter& painter, int page) const
    {
        // The chapter is laid out as one tall strip. Translating up by page × h brings the wanted
        // page to the top of the text area, and the clip hides its neighbours.
        const qreal h = m_doc->pageSize().height();
        painter.save();
        painter.translate(px(kSideMm), px(kTopMm) - page * h);
        // A line pushed to the next page starts exactly on the boundary: keep it off this one.
        const QRectF view(0, page * h, m_doc->pageSize().width(), h - 1);
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        // The text colour is set here so that text without a colour of its own does not take it
        // from the application palette.
        ctx.palette.setColor(QPalette::Text, Qt::black);
        m_doc->documentLayout()->draw(&painter, ctx);
        painter.restore();
    }

private:
    // Positions are kept in 1/64 of a pixel: half a pixel is room enough.
    int pageOf(qreal y) const { return int(std::floor((y + 0.5) / m_doc->pageSize().height())); }

    // Adds the first line's offset to the block's top, so margins and page-break padding above the
    // line are not counted. A block with no laid-out lines falls back to its rectangle's top.
    qreal firstLineTop(const QTextBlock& b) const
    {
        const QRectF r = m_doc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        return layout && layout->lineCount() > 0 ? r.top() + layout->lineAt(0).y() : r.top();
    }

    // Only headings, and blocks containing an object replacement character (the form an inline
    // image takes in block text), are ever moved by keepWithNext.
    static bool keepsWithNext(const QTextBlock& b)
    {
        return b.blockFormat().headingLevel() > 0 ||
               b.text().contains(QChar::ObjectReplacementCharacter);
    }

    // The bottom of the last laid-out line, without the block's bottom margin.
    qreal lastLineBottom(const QTextBlock& b) const
    {
        const QRectF r = m_doc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        if (!layout || layout->lineCount() == 0)
            return r.bottom();
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        return r.top() + last.y() + last.height();
    }

    // A section title stays with its first lines, or with the whole table that follows it; a
    // picture stays with its caption. When the page ends between them, the title or the
    // picture moves to the next page.
    void keepWithNext()
    {
        // When a table follows, the block is compared with the bottom of the table's last line,
        // less one pixel. A line ending exactly on the boundary at 2952 then gives (2951 + 0.5) /
        // 2952 < 1 and stays on page 0. Otherwise the next block's first line is compared.
        const auto splits = [this](const QTextBlock& b) {
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                return false; // already at the top of a page: it cannot do better
            const QTextBlock next = b.next();
            if (const QTextTable* table = QTextCursor(next).currentTable())
                return pageOf(firstLineTop(b)) !=
                       pageOf(lastLineBottom(m_doc->findBlock(table->lastPosition())) - 1);
            return pageOf(firstLineTop(b)) != pageOf(firstLineTop(next));
        };
        // Each pass moves at most one block and then starts again from the top, because a new
        // break re-lays out everything after it. The loop ends: a block that already breaks before
        // itself is reported as not splitting, so each block moves at most once.
        for (bool moved = true; moved;) {
            moved = false;
            // Stops before the last block, which has nothing after it to stay with.
            for (QTextBlock b = m_doc->begin(); b.isValid() && b.next().isValid(); b = b.next()) {
                if (!keepsWithNext(b) || !splits(b))
                    continue;
                QTextBlockFormat f = b.blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                // The format is set through a cursor, so the document lays itself out again before
                // the next check.
                QTextCursor(b).setBlockFormat(f);
                moved = true;
                break;
            }
        }
    }

    std::unique_ptr<QTextDocument> m_doc;
};

// Coordinates are writer pixels measured from the sheet's top-left corner, since the writer has
// zero margins.
void drawTitlePage(QPainter& p)
{
    const QRectF page(0, 0, px(kPageWidthMm), px(kPageHeightMm));
    QLinearGradient band(0, 0, 0, px(120));
    band.setColorAt(0, kSteelBlue);
    band.setColorAt(1, Qt::white);
    p.fillRect(QRectF(0, 0, page.width(), px(120)), band);

    // The logo comes from the Qt resource system. It is drawn 130 mm wide, with its height taken
    // from the SVG's default aspect ratio, and centred horizontally.
    QSvgRenderer logo(QStringLiteral(":/pictures/logo.svg"));
    const qreal logoWidth = px(130);
    const QSizeF logoSize(logoWidth,
                          logoWidth * logo.defaultSize().height() / logo.defaultSize().width());
    logo.render(&p, QRectF(QPointF((page.width() - logoSize.width()) / 2, px(60)), logoSize));

    p.setPen(kNavy);
    p.setFont(heading(30));
    p.drawText(QRectF(0, px(125), page.width(), px(20)), Qt::AlignCenter, kSubtitle);
    p.setPen(kCrimson);
    p.setFont(sans(13));
    p.drawText(QRectF(px(30), px(150), page.width() - px(60), px(30)),
               Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Gestione dell'autosalone: clienti, parco automezzi, magazzino "
                              "autoricambi, contratti di compravendita e scadenzario "
                              "manutenzioni."));
    p.setPen(QPen(kSteelBlue, px(0.6)));
    p.drawLine(QPointF(px(60), px(190)), QPointF(page.width() - px(60), px(190)));
    p.setPen(kGrey);
    p.setFont(sans(10));
    p.drawText(QRectF(0, px(255), page.width(), px(20)), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Questo manuale si trova nella cartella del programma come "
                              "\"Guida.pdf\"\ne si apre anche dalla guida di ogni finestra."));
}

// Title and subtitle sit at the two ends of one line above a rule at 19 mm. The page number is
// centred 15 mm above the bottom edge.
void drawRunningHead(QPainter& p, int pageNumber)
{
    const qreal left = px(kSideMm);
    const qreal right = px(kPageWidthMm - kSideMm);
    p.setFont(sans(8));
    p.setPen(kGrey);
    const QRectF head(left, px(12), right - left, px(6));
    p.drawText(head, Qt::AlignLeft | Qt::AlignBottom, kTitle);
    p.drawText(head, Qt::AlignRight | Qt::AlignBottom, kSubtitle);
    p.setPen(QPen(kSteelBlue, px(0.3)));
    p.drawLine(QPointF(left, px(19)), QPointF(right, px(19)));
    p.setPen(kGrey);
    p.setFont(sans(9));
    p.drawText(QRectF(left, px(kPageHeightMm - 15), right - left, px(6)), Qt::AlignCenter,
               QString::number(pageNumber));
}

struct IndexEntry {
    QString title;
    int page;
};

// The first index line starts below the heading and its rule, which is drawn at kTopMm + 14.
constexpr qreal kIndexFirstMm = kTopMm + 22;
constexpr qreal kIndexLineMm = 9;

int indexEntriesPerPage()
{
    // (297 − 22 − 47) / 9 ≈ 25.3, so 25 entries per page.
    return int((kPageHeightMm - kBottomMm - kIndexFirstMm) / kIndexLineMm);
}

// Draws entries from first up to first + count − 1, stopping at the end of the list. Numbers come
// from each entry's position in the whole index, so they carry over across index pages.
void drawIndexPage(QPainter& p, const QList<IndexEntry>& entries, int first, int count)
{
    const qreal left = px(kSideMm);
    const qreal right = px(kPageWidthMm - kSideMm);
    p.setPen(kCrimson);
    p.setFont(heading(20));
    p.drawText(QRectF(left, px(kTopMm), right - left, px(12)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Indice"));
    p.setPen(QPen(kSteelBlue, px(0.5)));
    p.drawLine(QPointF(left, px(kTopMm + 14)), QPointF(right, px(kTopMm + 14)));

    const QFont text = sans(11);
    // Metrics are taken on the writer's device, so elision and dot positions are measured in the
    // units being drawn.
    const QFontMetricsF fm(text, p.device());
    const qreal numberWidth = px(10);
    const qreal pageWidth = px(12);
    p.setFont(text);
    for (int i = first; i < first + count && i < entries.size(); ++i) {
        const IndexEntry& e = entries.at(i);
        const QRectF line(left, px(kIndexFirstMm + (i - first) * kIndexLineMm), right - left,
                          px(kIndexLineMm));
        p.setPen(kNavy);
        p.drawText(QRectF(line.left(), line.top(), numberWidth - px(2), line.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1.").arg(i + 1));
        const qreal titleLeft = line.left() + numberWidth;
        const qreal titleWidth = line.width() - numberWidth - pageWidth - px(4);
        QRectF used;
        p.setPen(Qt::black);
        p.drawText(QRectF(titleLeft, line.top(), titleWidth, line.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(e.title, Qt::ElideRight, titleWidth), &used);
        // Dot leaders on one grid for every line, from the title to the page number.
        const qreal step = px(2);
        // A baseline that centres the font's ascent and descent in the line, needed because single
        // dots are drawn at a point rather than in a rectangle.
        const qreal baseline = line.center().y() + (fm.ascent() - fm.descent()) / 2;
        p.setPen(kGrey);
        // Dots stop one dot width plus 1 mm before the page-number column.
        const qreal end = line.right() - pageWidth - px(1) - fm.horizontalAdvance(u'.');
        // Dots sit only at left + k × step for whole k, so dots on different lines align
        // vertically. With step ≈ 23.6, a title ending 100 pixels from the left starts at k =
        // ceil((100 + 11.8) / 23.6) = 5.
        for (auto dot = static_cast<int>(std::ceil((used.right() + px(1) - left) / step));
             left + dot * step < end; ++dot)
            p.drawText(QPointF(left + dot * step, baseline), QStringLiteral("."));
        p.setPen(Qt::black);
        p.drawText(QRectF(line.right() - pageWidth, line.top(), pageWidth, line.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(e.page));
    }
}

QtMessageHandler g_otherMessages = nullptr;

// Off screen, Qt notes that window size hints go nowhere and that no runtime folder is set:
// neither matters to pictures taken once, so the build's output stays clean.
void skipOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")) ||
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    g_otherMessages(type, context, text);
}

} // namespace

int main(int argc, char* argv[])
{
    // Installed first, so messages raised while the windows are built and grabbed are filtered
    // too.
    g_otherMessages = qInstallMessageHandler(skipOffscreenNotes);
    // The windows are drawn off screen, twice as fine as on a usual screen, so their pictures
    // stay sharp on paper.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() includes the program name, so a size of 2 means exactly one argument: the output
    // path.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make_manual <path of Guida.pdf>\n";
        return 2;
    }

    // windowPictures needs the QApplication built above. The pictures must exist before any
    // chapter is laid out, since the constructor checks them.
    const QHash<QString, QImage> pictures = manual::windowPictures();
    const QList<Chapter> chapters = manual::manualChapters();

    QPdfWriter writer(args.at(1));
    writer.setTitle(kTitle + QStringLiteral(" - ") + kSubtitle);
    writer.setCreator(kTitle);
    writer.setResolution(kDpi);
    // Zero margins make the paint area the whole A4 sheet. The text area's margins are applied by
    // hand through px().
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    std::vector<std::unique_ptr<ChapterPages>> laidOut;
    int figure = 0;
    // Every chapter is laid out before anything is painted, because the index needs each chapter's
    // page count. `figure` runs on from one chapter to the next.
    for (qsizetype i = 0; i < chapters.size(); ++i)
        laidOut.push_back(
            std::make_unique<ChapterPages>(chapters.at(i), int(i) + 1, figure, pictures, &writer));

    const int perPage = indexEntriesPerPage();
    // Ceiling division: for example, 30 chapters at 25 per page need (30 + 24) / 25 = 2 index
    // pages.
    const int indexPages = int((chapters.size() + perPage - 1) / perPage);
    QList<IndexEntry> index;
    // With one index page, chapter 1 starts on page 3, and chapter 2 starts on 3 plus chapter 1's
    // page count.
    int page = 1 + indexPages + 1; // after the title page and the index
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        index.append({chapters.at(i).title, page});
        page += laidOut.at(i)->pageCount();
    }

    // Opening the painter begins the first page. Each later page needs newPage() before anything
    // is drawn on it.
    QPainter painter(&writer);
    drawTitlePage(painter);
    // The title page counts as page 1 but gets no running head and no number.
    int pageNumber = 1;
    for (int i = 0; i < indexPages; ++i) {
        writer.newPage();
        drawRunningHead(painter, ++pageNumber);
        drawIndexPage(painter, index, i * perPage, perPage);
    }
    for (const auto& chapter : laidOut)
        for (int i = 0; i < chapter->pageCount(); ++i) {
            writer.newPage();
            drawRunningHead(painter, ++pageNumber);
            chapter->paintPage(painter, i);
        }
    // end() finishes writing the PDF. A failure there becomes exit code 1.
    return painter.end() ? 0 : 1;
}
