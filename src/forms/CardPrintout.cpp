/*
 * Builds a one-page card report and fills it from the fields on screen. Each printout table row
 * pairs a caption with a value pattern; fillPrintoutValue replaces every {name} in the pattern
 * with the trimmed text that the FieldText callback returns, and printoutRows does this for a
 * whole table. cardLayout creates the fixed report objects and fillCard then overwrites their
 * texts by object name, so both must build names the same way, through rowName. printCard builds
 * the layout, fills it, and then prints it, previews it or writes it as a PDF.
 */
#include "forms/CardPrintout.h"

#include "archive/Text.h"
#include "platform/Context.h"
#include "report/ReportRenderer.h"

namespace {

const QColor darkOrange(0xFFFF8C00);
const QColor teal(0xFF008080);

// Pads the row number to two digits: prefix "txtCampo" with row 3 gives "txtCampo03", and row 24
// gives "txtCampo24". These names tie cardLayout's objects to fillCard's setText calls.
QString rowName(const char* prefix, int row)
{
    return QLatin1String(prefix) + QString::number(row).rightJustified(2, QLatin1Char('0'));
}

// Starts from textBox in Arial at the given size, then sets colour, fill, alignment and
// placeholder text. The placeholder shows only until fillCard replaces it.
ReportObject text(const QString& name, QRectF rect, qreal size, QColor color, QColor fill,
                  Qt::Alignment alignment, const QString& placeholder)
{
    ReportObject o = textBox(name, rect, QStringLiteral("Arial"), size);
    o.color = color;
    o.fill = fill;
    o.alignment = alignment;
    o.text = placeholder;
    return o;
}

ReportObject line(const QString& name, QRectF rect)
{
    ReportObject o;
    o.kind = ReportObject::HLine;
    o.name = name;
    o.rect = rect;
    o.outline = Qt::black;
    return o;
}

} // namespace

// Copies the literal text up to each "{", looks up the name between it and the next "}" through
// field, and inserts the trimmed result. For example, "{A} - {B}", with A giving " x " and B
// giving "y", yields "x - y". A "{" with no later "}" ends the walk, and the rest of the pattern
// is copied unchanged, brace included.
QString fillPrintoutValue(const char* pattern, const FieldText& field)
{
    const QString text = QString::fromUtf8(pattern);
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        // The "}" is searched for only after the "{". With no "{" left, close is -1 as well, so
        // the remainder is copied.
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            out += text.mid(at);
            break;
        }
        out += text.mid(at, open - at);
        // The name is passed as a null-terminated byte array, the form FieldText takes; control
        // outlives the call.
        const QByteArray control = text.mid(open + 1, close - open - 1).toLatin1();
        out += trimControls(field(control.constData()));
        at = close + 1;
    }
    return out;
}

// Returns the names in order, duplicates kept. Each new search starts one character after the
// previous "{", and a "{" with no "}" after it ends the list.
QStringList printoutFields(const char* pattern)
{
    QStringList names;
    const QString text = QString::fromUtf8(pattern);
    for (qsizetype open = text.indexOf(QLatin1Char('{')); open >= 0;
         open = text.indexOf(QLatin1Char('{'), open + 1)) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        names.append(text.mid(open + 1, close - open - 1));
    }
    return names;
}

// Gives one entry per table row, in table order. An empty table gives no rows, and fillCard then
// blanks every printed row.
CardRows printoutRows(std::span<const PrintoutRow> table, const FieldText& field)
{
    CardRows rows;
    for (const auto& row : table)
        rows.append({QString::fromUtf8(row.caption), fillPrintoutValue(row.value, field)});
    return rows;
}

ReportDocument cardLayout()
{
    ReportDocument card;
    card.name = QStringLiteral("Scheda informativa");
    card.title = card.subject = QStringLiteral("Scheda informativa");
    card.author = card.creator = QStringLiteral("Ferlandi Software");
    card.orientation = QPageLayout::Portrait;

    ReportObject logo;
    logo.kind = ReportObject::Picture;
    logo.name = QStringLiteral("imgLogo");
    logo.rect = {3.0, 3.0, 17.0, 13.0};
    logo.pictureResource = QStringLiteral(":/pictures/emblema.svg");
    card.objects.append(logo);

    card.objects.append(text(QStringLiteral("txtTitolo"), {23.0, 3.0, 165.0, 9.0}, 16, Qt::white,
                             darkOrange, Qt::AlignCenter, QStringLiteral("Titolo Scheda")));
    card.objects.append(line(QStringLiteral("linSepara01"), {23.0, 16.0, 165.0, 0}));
    for (int row = 1; row <= cardRowCount; ++row) {
        // Rows are 10 apart: row 1 starts at 24 and row 24 at 254. Row 24 ends at 260 with its
        // height of 6, just above the separator at 265.
        const qreal top = 24.0 + 10.0 * (row - 1);
        card.objects.append(text(rowName("titCampo", row), {3.0, top, 52.0, 6.0}, 9, Qt::white,
                                 teal, Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral("Campo %1").arg(row)));
        card.objects.append(text(rowName("txtCampo", row), {60.0, top, 128.0, 6.0}, 10, Qt::black,
                                 QColor(), Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral("Campo %1").arg(row)));
    }
    card.objects.append(line(QStringLiteral("linSepara02"), {3.0, 265.0, 185.0, 0}));
    card.objects.append(text(QStringLiteral("txtCalce"), {3.0, 269.0, 185.0, 6.0}, 10, Qt::white,
                             darkOrange, Qt::AlignCenter, QStringLiteral("Termine scheda")));
    return card;
}

// Sets all cardRowCount rows. Rows past rows.size() get an empty caption and value instead of
// keeping their "Campo n" placeholder, and entries past cardRowCount are not printed. For example,
// 3 rows fill 01 to 03 and blank 04 to 24.
void fillCard(ReportDocument& card, const QString& title, const CardRows& rows,
              const QDateTime& now)
{
    card.orientation = QPageLayout::Portrait;
    card.setText(QStringLiteral("txtTitolo"), title);
    for (int row = 1; row <= cardRowCount; ++row) {
        const auto entry = row <= rows.size() ? rows.at(row - 1) : std::pair<QString, QString>();
        card.setText(rowName("titCampo", row), entry.first);
        card.setText(rowName("txtCampo", row), entry.second);
    }
    // The footer line combines the date from shortDate with the time in 24-hour HH:mm:ss.
    card.setText(QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data ") +
                                                 shortDate(now.date()) +
                                                 QStringLiteral(" alle ore ") +
                                                 now.time().toString(QStringLiteral("HH:mm:ss")));
}

// The layout is built anew on each call, so nothing from an earlier printout carries over. Print
// and Preview return once the printer has the document; only Pdf goes on to write a file.
void printCard(Context& ctx, QWidget* owner, CardOutput mode, const QString& title,
               const CardRows& rows, const QString& pdfName)
{
    ReportDocument card = cardLayout();
    fillCard(card, title, rows, ctx.clock.now());
    switch (mode) {
    case CardOutput::Print:
        ctx.printer.print(owner, card);
        return;
    case CardOutput::Preview:
        ctx.printer.preview(owner, card);
        return;
    case CardOutput::Pdf:
        break;
    }
    const QString path = ctx.path(pdfName);
    // On a failed write, only the warning naming the path is shown, and nothing is offered for
    // opening.
    if (!writeReportPdf(card, path)) {
        ctx.messages.warning(owner,
                             QStringLiteral("Attenzione: non è stato possibile salvare la "
                                            "scheda nel file \"") +
                                 path +
                                 QStringLiteral("\". Il file potrebbe essere aperto in un altro "
                                                "programma o protetto da scrittura: "
                                                "chiuderlo e riprovare."));
        return;
    }
    if (ctx.messages.confirm(owner,
                             QStringLiteral("L'esportazione della scheda in PDF è terminata con "
                                            "successo.\r\n\r\nSi vuole aprire il file?")))
        ctx.shell.open(QLatin1Char('"') + path + QLatin1Char('"'));
}
