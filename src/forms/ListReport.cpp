/*
 * Describes the list printout as a ReportDocument: a landscape page with a title band, one Courier
 * New memo holding every line joined by newlines, and a footer band with the print date. printList
 * only adds the date from the context clock and hands the document to the context printer.
 */
#include "forms/ListReport.h"

#include "archive/Text.h"
#include "platform/Context.h"

namespace {

const QColor slateGrey(112, 128, 144);
// 25.4 / 96 mm, about 0.2646 mm, so memoGap of 10 units is about 2.65 mm.
constexpr qreal unitMm = 25.4 / 96; // one report unit
constexpr qreal lineUnits = 12.822;

// Title and footer share this look: bold white Verdana centred on a slate-grey fill.
ReportObject band(const QString& name, QRectF rect, qreal size)
{
    ReportObject o = textBox(name, rect, QStringLiteral("Verdana"), size);
    o.bold = true;
    o.color = Qt::white;
    o.fill = slateGrey;
    o.alignment = Qt::AlignCenter;
    return o;
}

} // namespace

ReportDocument listReport(const QString& title, const QStringList& lines, const QDate& today)
{
    ReportDocument report;
    report.name = title;
    report.title = title;
    report.author = report.creator = QStringLiteral("Ferlandi Software");
    report.orientation = QPageLayout::Landscape;

    ReportListBands bands;
    bands.title.height = 7.0;
    bands.title.objects.append(band(QStringLiteral("memTitolo"), {2.0, 0, 273.0, 5.0}, 9));

    bands.memo.kind = ReportObject::Text;
    bands.memo.name = QStringLiteral("memDati");
    bands.memo.fontFamily = QStringLiteral("Courier New");
    bands.memo.pointSize = 8;
    bands.memo.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bands.memo.rect = {3.0, 0, 273.0, 0};
    bands.memoGap = 10 * unitMm;

    bands.footer.height = 5.0;
    bands.footer.objects.append(band(QStringLiteral("memCalce"), {3.0, 0, 272.0, 5.0}, 8));
    report.bands = bands;

    // Texts are set by object name, so these names must match the ones given to band and to the
    // memo above.
    report.setText(QStringLiteral("memTitolo"), title);
    report.setText(QStringLiteral("memDati"), lines.join(QLatin1Char('\n')));
    // The memo is as tall as its lines; the band may split across pages.
    report.object(QStringLiteral("memDati"))->rect.setHeight(lines.size() * lineUnits * unitMm);
    // For example, 100 lines give 100 × 12.822 × 0.2646 ≈ 339 mm, taller than one page.
    report.setText(QStringLiteral("memCalce"),
                   QStringLiteral("Stampa eseguita in data ") + shortDate(today));
    return report;
}

void printList(Context& ctx, QWidget* owner, const QString& title, const QStringList& lines)
{
    ctx.printer.print(owner, listReport(title, lines, ctx.clock.today()));
}
