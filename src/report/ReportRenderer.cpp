/*
 * Lays a report out into pages, paints them, and renders the report as PDF bytes. layoutPages
 * turns the document into pages of placements, each holding an object, an offset in millimetres
 * and, for a memo, the first line and the number of lines shown. paintReport starts a device page
 * between pages and passes each placement to Painter, which converts millimetres to device units.
 * reportPdf paints into an in-memory PDF writer and then appends the full document information.
 */
#include "report/ReportRenderer.h"

#include "platform/SafeFile.h"
#include "report/PdfInfo.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMmPerInch = 25.4;
// Text keeps this gap from the edges of its box: two and one units of 1/96 inch.
constexpr qreal kPadX = 2 * kMmPerInch / 96;
constexpr qreal kPadY = 1 * kMmPerInch / 96;
constexpr qreal kLineWidth = 0.2; // mm, the thin lines and outlines

// Empty text gives no lines at all, where split would give one empty line, so an empty memo places
// nothing.
QStringList memoLines(const ReportObject& memo)
{
    if (memo.text.isEmpty())
        return {};
    return memo.text.split(QLatin1Char('\n'));
}

// The memo's height is shared among its lines, so 100 mm over 25 lines gives 4 mm. With no lines
// or no height the pitch falls back to 1.2 times the point size, so 10 pt gives about 4.23 mm.
qreal memoPitch(const ReportObject& memo, int lines)
{
    if (lines > 0 && memo.rect.height() > 0)
        return memo.rect.height() / lines;
    return memo.pointSize * 1.2 * kMmPerInch / 72;
}

// Draws placements on one device. It keeps the split lines of the last memo drawn, so every page's
// slice reads from the same list.
class Painter {
public:
    // The scale comes from the horizontal resolution and serves both axes: at 1200 dpi one
    // millimetre is about 47.24 units.
    Painter(QPainter& p, const QPaintDevice& device, qreal margin)
        : m_p(p), m_device(device), m_scale(device.logicalDpiX() / kMmPerInch), m_margin(margin)
    {
    }

    void draw(const PlacedObject& placed)
    {
        const ReportObject& o = *placed.object;
        const QRectF box = toDevice(o.rect.translated(placed.offset));
        if (placed.lineCount > 0) {
            drawMemo(placed, box);
            return;
        }
        switch (o.kind) {
        case ReportObject::Text:
            frame(o, box);
            drawText(o, box, o.text);
            break;
        case ReportObject::Shape:
            frame(o, box);
            break;
        case ReportObject::HLine:
            line(o, box.topLeft(), box.topRight());
            break;
        case ReportObject::VLine:
            line(o, box.topLeft(), box.bottomLeft());
            break;
        case ReportObject::Picture:
            frame(o, box);
            drawPicture(o, box);
            break;
        }
    }

private:
    // The margin is added here because the page layout has none: an object at 0,0 with margin 10
    // lands 10 mm from the paper corner.
    QRectF toDevice(const QRectF& mm) const
    {
        return {(mm.left() + m_margin) * m_scale, (mm.top() + m_margin) * m_scale,
                mm.width() * m_scale, mm.height() * m_scale};
    }

    QPen pen(const QColor& color) const
    {
        // An invalid colour draws black, so a line without an outline colour is still drawn, while
        // frame draws an outline only for a valid colour.
        QPen p(color.isValid() ? color : QColor(Qt::black));
        p.setWidthF(kLineWidth * m_scale);
        return p;
    }

    void frame(const ReportObject& o, const QRectF& box)
    {
        if (o.fill.isValid())
            m_p.fillRect(box, o.fill);
        if (o.outline.isValid()) {
            m_p.setPen(pen(o.outline));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(box);
        }
    }

    void line(const ReportObject& o, QPointF from, QPointF to)
    {
        m_p.setPen(pen(o.outline));
        m_p.drawLine(from, to);
    }

    void drawMemo(const PlacedObject& placed, const QRectF& box)
    {
        const ReportObject& o = *placed.object;
        if (m_linesOf != &o) { // split once, not once a page
            m_lines = memoLines(o);
            m_linesOf = &o;
        }
        const QStringList& lines = m_lines;
        // The pitch uses the full line count, as layoutPages does, so line i of a slice sits where
        // the layout reserved room for it.
        const qreal pitch = memoPitch(o, int(lines.size())) * m_scale;
        for (int i = 0; i < placed.lineCount; ++i) {
            const QRectF lineBox(box.left(), box.top() + i * pitch, box.width(), pitch);
            drawText(o, lineBox, lines.at(placed.firstLine + i));
        }
    }

    // One line, cut at the box edge, or word-wrapped lines down to the box bottom.
    void drawText(const ReportObject& o, const QRectF& box, const QString& text)
    {
        if (text.isEmpty())
            return;
        const QFont font(reportFont(o), &m_device);
        const QRectF inner =
            box.adjusted(kPadX * m_scale, kPadY * m_scale, -kPadX * m_scale, -kPadY * m_scale);
        m_p.save();
        // Clipping is to the full box, not the padded one, so a cut character may run into the
        // padding. save and restore undo the clip, font and pen.
        m_p.setClipRect(box, Qt::IntersectClip);
        m_p.setFont(font);
        m_p.setPen(o.color);
        if (o.wordWrap)
            drawWrapped(o, font, inner, text);
        else
            drawSingleLine(o, font, inner, box, text);
        m_p.restore();
    }

    void drawSingleLine(const ReportObject& o, const QFont& font, const QRectF& inner,
                        const QRectF& box, const QString& text)
    {
        const QFontMetricsF fm(font, &m_device);
        Qt::Alignment align = o.alignment;
        QString shown = text;
        if (fm.horizontalAdvance(text) > inner.width()) {
            // Only what reaches the box edge goes on the page: the characters that fit and
            // the one the edge cuts through.
            const qreal room = box.right() - inner.left();
            qsizetype n = 0;
            // This counts the leading characters whose prefix fits the room, and shown then takes
            // one more. If five fit, six are drawn and the box clip cuts the sixth.
            while (n < text.size() && fm.horizontalAdvance(text.left(n + 1)) <= room)
                ++n;
            shown = text.left(n + 1);
            // Cut text is left-aligned so that its start, not its middle or end, is what shows.
            align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        }
        m_p.drawText(inner, int(align | Qt::TextSingleLine | Qt::TextDontClip), shown);
    }

    void drawWrapped(const ReportObject& o, const QFont& font, const QRectF& inner,
                     const QString& text)
    {
        QTextLayout layout(text, font, &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setAlignment(o.alignment & Qt::AlignHorizontal_Mask);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(inner.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        qreal dy = 0;
        // Vertical centring and bottom alignment never push text above the box top, so overflowing
        // text starts at the top.
        if (o.alignment & Qt::AlignVCenter)
            dy = std::max<qreal>(0, (inner.height() - height) / 2);
        else if (o.alignment & Qt::AlignBottom)
            dy = std::max<qreal>(0, inner.height() - height);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // A line that starts inside the box is drawn even if it ends below it; the clip cuts
            // what lies outside.
            if (line.y() + dy >= inner.height())
                break; // the rest is below the box
            line.draw(&m_p, inner.topLeft() + QPointF(0, dy));
        }
    }

    // Scales a size to fit the box, keeping its aspect ratio, and centres it: 200 by 100 in a 50
    // by 50 box becomes 50 by 25, 12.5 from the top.
    static QRectF fitted(const QRectF& box, QSizeF size)
    {
        if (size.isEmpty())
            return box;
        size.scale(box.size(), Qt::KeepAspectRatio);
        QRectF r(QPointF(), size);
        r.moveCenter(box.center());
        return r;
    }

    void drawPicture(const ReportObject& o, const QRectF& box)
    {
        if (!o.image.isNull()) {
            m_p.drawImage(fitted(box, o.image.size()), o.image);
            return;
        }
        if (o.pictureResource.isEmpty())
            return;
        // SVG is chosen by the file extension and rendered as vectors at the fitted size. Any
        // other path is loaded as an image on every draw.
        if (o.pictureResource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer svg(o.pictureResource);
            if (svg.isValid())
                svg.render(&m_p, fitted(box, svg.defaultSize()));
            return;
        }
        const QImage image(o.pictureResource);
        if (!image.isNull())
            m_p.drawImage(fitted(box, image.size()), image);
    }

    QPainter& m_p;
    const QPaintDevice& m_device;
    qreal m_scale; // device units per millimetre
    qreal m_margin;
    const ReportObject* m_linesOf = nullptr;
    QStringList m_lines;
};

} // namespace

QFont reportFont(const ReportObject& o)
{
    QFont font(o.fontFamily);
    font.setPointSizeF(o.pointSize);
    font.setBold(o.bold);
    font.setItalic(o.italic);
    // Widths follow the font's design, not a pixel grid, so a line holds as many characters on
    // paper as the layout expects at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QList<ReportPage> layoutPages(const ReportDocument& doc)
{
    // Page objects repeat on every page at their own place, with no offset and no lines.
    ReportPage fixed;
    for (const auto& o : doc.objects)
        fixed.append({&o, {}, 0, 0});
    QList<ReportPage> pages;
    ReportPage page = fixed;
    if (!doc.bands) {
        pages.append(page);
        return pages;
    }

    const ReportListBands& bands = *doc.bands;
    const qreal pageHeight = doc.contentSize().height();
    constexpr qreal eps = 1e-6;
    qreal y = 0;
    bool pageHasBands = false;
    auto nextPage = [&] {
        pages.append(page);
        page = fixed;
        y = 0;
        pageHasBands = false;
    };
    auto placeBand = [&](const ReportBand& band) {
        // A band moves to a new page only when the page already holds a band. On a fresh page it
        // is placed even if it is taller than the page.
        if (pageHasBands && y + band.height > pageHeight + eps)
            nextPage();
        for (const auto& o : band.objects)
            page.append({&o, QPointF(0, y), 0, 0});
        y += band.height;
        pageHasBands = true;
    };

    placeBand(bands.title);

    const ReportObject& memo = bands.memo;
    const int lineTotal = int(memoLines(memo).size());
    const qreal pitch = memoPitch(memo, lineTotal);
    // This is the page position of the next line; the memo rectangle's top is measured from the
    // end of the title band.
    qreal top = y + memo.rect.top(); // where the next line starts
    for (int line = 0; line < lineTotal;) {
        // This counts the lines that fit below top: a 277 mm page with top 40 and pitch 4.5 gives
        // floor(237 / 4.5) = 52.
        int fit = int(std::floor((pageHeight - top) / pitch + eps));
        if (fit <= 0) {
            if (pageHasBands) {
                nextPage();
                top = 0;
                continue;
            }
            fit = 1; // a line taller than the page still gets a page of its own
        }
        const int take = std::min(fit, lineTotal - line);
        // The offset subtracts the memo's own top, which Painter adds back, so the slice's first
        // line lands at top.
        page.append({&memo, QPointF(0, top - memo.rect.top()), line, take});
        pageHasBands = true;
        line += take;
        top += take * pitch;
        if (line < lineTotal) {
            nextPage();
            // Continuation pages start the memo at 0, the top of the content area, not at its
            // place below the title.
            top = 0;
        }
    }
    // When the gap reaches past the page, y becomes the page height, so a footer of any height
    // starts a new page.
    y = std::min(top + bands.memoGap, pageHeight);
    pageHasBands = true;

    placeBand(bands.footer);
    // The last page is always appended.
    pages.append(page);
    return pages;
}

QPageLayout reportPageLayout(const ReportDocument& doc)
{
    // A4 with no margins: Painter adds the report's own margin, so positions count from the paper
    // corner.
    return QPageLayout(QPageSize(QPageSize::A4), doc.orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void paintReport(const ReportDocument& doc, QPainter& painter, QPagedPaintDevice& device)
{
    const QList<ReportPage> pages = layoutPages(doc);
    Painter p(painter, device, doc.margin);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        for (const auto& placed : pages.at(i))
            p.draw(placed);
    }
}

QByteArray reportPdf(const ReportDocument& doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(reportPageLayout(doc));
        writer.setTitle(doc.title);
        writer.setCreator(doc.creator);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        paintReport(doc, painter, writer);
        painter.end();
    }
    QByteArray pdf = buffer.data();
    if (!appendPdfInfo(pdf, {doc.title, doc.subject, doc.author, doc.creator}))
        return {};
    return pdf;
}

bool writeReportPdf(const ReportDocument& doc, const QString& path, QString* error)
{
    // The document information is already in the bytes: one checked write holds it all.
    const QByteArray pdf = reportPdf(doc);
    // Empty bytes mean nothing is written, so the file at path is left as it was.
    if (pdf.isEmpty()) {
        if (error)
            *error = QStringLiteral("the page could not be drawn");
        return false;
    }
    return writeFileSafely(path, pdf, error);
}
