/*
 * Builds the article inventory summary on top of SummaryWindow. inventoryKind() names the
 * warehouse file, the value field to total and the fields the scan reads. TypeFilter decides for
 * each record whether its type holds the asked text, and inventarioLine() formats each listed
 * record. The window adds a header row showing the selected type. SummaryWindow's scan calls
 * listed() and line() for each record, and calls printTitle() when printing. The filter is built
 * once, from the menu text, in the constructor.
 */
#include "summaries/Riepilogo.h"

#include "archive/Cp1252.h"
#include "archive/Criteria.h"
#include "archive/ListLine.h"
#include "archive/Record.h"
#include "archive/Text.h"
#include "warehouse/ArticoloRecord.h"
#include "widgets/Look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace {

constexpr FieldRef kTipologia = kArticoloSchema.at("txtTipologia");
constexpr FieldRef kCosto = kArticoloSchema.at("txtCosto");
constexpr FieldRef kGiacenza = kArticoloSchema.at("txtGiacenza");
constexpr FieldRef kValore = kArticoloSchema.at("txtValore");

// The line up to the cost; the rest has a "€", which is no Latin-1 literal.
constexpr std::array<LinePiece, 3> kHead{{
    piece::column(kArticoloSchema.at("txtCodice"), 30),
    piece::text("  "),
    piece::column(kArticoloSchema.at("txtMarca"), kArticoloSchema.at("txtModello"), 40),
}};

// Counts every literal's length and every column's width in kHead: 30 + 2 + 40 = 72. It then adds
// the tail: 11 for "  Costo: € ", 12 for the cost column, 12 for "  Giacenza: ", 12 for the stock
// column and 12 for "  Valore: € ". The value comes last at its full capacity, so the total is 131
// plus that capacity.
constexpr int longestLine()
{
    int n = 0;
    for (const LinePiece& p : kHead)
        n += p.literal ? int(std::char_traits<char>::length(p.literal)) : p.width;
    // "  Costo: € ", its column, "  Giacenza: ", its column, "  Valore: € " and the value.
    return n + 11 + 12 + 12 + 12 + 12 + kValore.capacity;
}

const QString kAllArticles = QStringLiteral("Tutti gli articoli in magazzino.");

// The hot fields are the ones the line pieces read, plus type, cost, stock and value. They cover
// what listed(), line() and the total touch for each record.
SummaryKind inventoryKind()
{
    std::vector<FieldRef> hot = lineFields(kHead);
    for (const FieldRef f : {kTipologia, kCosto, kGiacenza, kValore})
        hot.push_back(f);
    return SummaryKind{
        .objectName = "frmRiepilogo",
        .caption = " Rotavia - Inventario Articoli",
        .banner = "Inventario Articoli",
        .fileName = kMagazzinoFile,
        .schema = &kArticoloSchema,
        .amount = kValore,
        .hot = std::move(hot),
        .longestLine = longestLine(),
        .minimumWidth = 1600,
        .countHead = "Il presente inventario contiene ",
        .countTail = " articoli.",
        .printButton = "Stampa inventario",
        .help = HelpTopicId::VisualizzazioneInventario,
    };
}

} // namespace

// Follows kHead piece by piece, then appends the cost and stock columns, each padded or cut to 12.
// The value is appended as its raw text, unpadded, because it ends the line.
QString inventarioLine(const char* record)
{
    // "€" is the byte 0x80 of Windows-1252, decoded as the stored texts are.
    const QByteArrayView euro("\x80", 1);
    LineBuilder line;
    for (const LinePiece& p : kHead) {
        if (p.literal)
            line.literal(QLatin1StringView(p.literal));
        else if (p.joined.isValid())
            line.joined(record::rawText(record, p.field), record::rawText(record, p.joined),
                        p.width);
        else
            line.column(record::rawText(record, p.field), p.width);
    }
    // The euro sign is added as a Windows-1252 byte through text(), never through literal(), which
    // takes Latin-1 only.
    line.literal(QLatin1StringView("  Costo: "))
        .text(euro)
        .literal(QLatin1StringView(" "))
        .column(record::rawText(record, kCosto), 12)
        .literal(QLatin1StringView("  Giacenza: "))
        .column(record::rawText(record, kGiacenza), 12)
        .literal(QLatin1StringView("  Valore: "))
        .text(euro)
        .literal(QLatin1StringView(" "))
        .text(record::rawText(record, kValore));
    return line.toString();
}

// A blank or control-only request matches everything. Otherwise the request is kept as folded
// Windows-1252 bytes, so that each record is compared byte to byte without decoding it.
TypeFilter::TypeFilter(const QString& asked)
{
    m_all = trimControls(asked).isEmpty();
    if (m_all)
        return;
    // Stored texts are Windows-1252: a character it cannot write is in no stored type.
    m_impossible = !cp1252::firstUnmappable(asked).isEmpty();
    m_needle = cp1252::encode(asked);
    for (char& c : m_needle)
        c = char(foldAscii(static_cast<unsigned char>(c)));
}

// A plain substring search over the trimmed stored type, folding each stored byte as the needle
// was folded. If the type is shorter than the needle, last is negative and the loop never runs, so
// an empty type matches nothing.
bool TypeFilter::matches(const char* record) const
{
    if (m_all)
        return true;
    if (m_impossible)
        return false;
    const QByteArrayView type = trimControls(record::rawText(record, kTipologia));
    const auto* h = reinterpret_cast<const unsigned char*>(type.data());
    const auto* n = reinterpret_cast<const unsigned char*>(m_needle.constData());
    const qsizetype size = m_needle.size();
    for (qsizetype at = 0, last = type.size() - size; at <= last; ++at) {
        qsizetype k = 0;
        while (k < size && foldAscii(h[at + k]) == n[k])
            ++k;
        if (k == size)
            return true;
    }
    return false;
}

// The filter is built from the same text the label shows. The label holds the trimmed request, or
// the all-articles sentence when the request is blank.
TfrmRiepilogo::TfrmRiepilogo(Context& ctx, QWidget* owner, const QString& asked)
    : SummaryWindow(ctx, owner, inventoryKind()), m_filter(asked)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Tipologia selezionata:"));
    caption->setObjectName(QStringLiteral("lblTipologia"));
    m_type = new QLabel(m_filter.all() ? kAllArticles : trimControls(asked));
    m_type->setObjectName(QStringLiteral("titTipologia"));
    for (QLabel* l : {caption, m_type}) {
        l->setFont(look::verdana(11, true));
        l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    }
    row->addWidget(caption);
    row->addWidget(m_type, 1);
    header()->addLayout(row);
}

bool TfrmRiepilogo::listed(const char* record) const
{
    return m_filter.matches(record);
}

QString TfrmRiepilogo::line(const char* record) const
{
    return inventarioLine(record);
}

// The title reads back the type label, so a blank request prints as "Tipologia: Tutti gli articoli
// in magazzino."
QString TfrmRiepilogo::printTitle() const
{
    return QStringLiteral("Inventario merce - Tipologia: ") + trimControls(m_type->text());
}
