#include "summaries/RiepilogoVeicoli.h"

#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "forms/ListReport.h"
#include "forms/ResultPanel.h"
#include "platform/Context.h"
#include "summaries/Totale.h"
#include "widgets/Look.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr FieldRef kPrice = kAutomezzoSchema.at("txtPrezzoAcq");
constexpr std::u16string_view kPriceText = u"  Prezzo: € ";
constexpr FieldRef kFlag = kAutomezzoSchema.at("chkDisponibile");

// The most characters a line can hold: its columns and texts, then the price in full.
constexpr int longestLine()
{
    int n = 0;
    for (const LinePiece& p : kRiepilogoVeicoliLineHead)
        n += p.literal ? int(std::char_traits<char>::length(p.literal)) : p.width;
    return n + int(kPriceText.size()) + kPrice.capacity;
}

// How often the running total is painted while a long listing holds the window.
constexpr qint64 kTotalEveryMs = 100;

// The trimmed flag: "Sì" for sale, "No" sold, anything else neither.
std::optional<bool> forSale(const char* record)
{
    const QByteArrayView flag = trimControls(record::rawText(record, kFlag));
    if (flag == QByteArrayView("S\xEC", 2))
        return true;
    if (flag == QByteArrayView("No", 2))
        return false;
    return std::nullopt;
}

} // namespace

QString riepilogoVeicoliLine(const char* record)
{
    return buildLine(kRiepilogoVeicoliLineHead, record)
        .append(QStringView(kPriceText))
        .append(record::text(record, kPrice));
}

VehicleSummary::VehicleSummary(Context& ctx, QWidget* owner, const VehicleSummaryKind& kind)
    : QDialog(owner), m_ctx(ctx), m_kind(kind)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(QString::fromUtf8(kind.caption));
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* box = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), this, 8);
    outer->addWidget(box);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);

    ResultTexts texts;
    texts.closingLine.clear();
    texts.commands = false;
    texts.emptyFind = MessageKind::Information;
    m_results = new ResultPanel(ctx, QString::fromUtf8(kind.printTitle), box, texts);
    // 1400 pixels to scroll over, or what the longest line takes in this font, so a price is
    // never cut off at the right.
    const QFontMetrics metrics(m_results->list()->font());
    const int widest = metrics.horizontalAdvance(QString(longestLine(), u'0')) + 8;
    m_results->model()->setItemSize(QSize(std::max(1400, widest), metrics.height() + 2));
    v->addWidget(m_results, 1);

    auto* infoRow = new QHBoxLayout;
    m_count = new QLabel(box);
    m_count->setObjectName(QStringLiteral("panInfo"));
    auto* caption = new QLabel(QStringLiteral("Valore totale:"), box);
    caption->setObjectName(QStringLiteral("infValore"));
    m_total = new QLabel(box);
    m_total->setObjectName(QStringLiteral("lblTotale"));
    m_total->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* l : {m_count, caption, m_total}) {
        l->setFont(look::verdana(11, l != m_count));
        l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    }
    infoRow->addWidget(m_count, 1);
    infoRow->addWidget(caption);
    infoRow->addWidget(m_total);
    v->addLayout(infoRow);

    auto* bottom = new QHBoxLayout;
    auto* guide = look::pictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida"), 36, box);
    m_print = look::dialogButton("btnStampa", QStringLiteral("Stampa riepilogo"), box);
    auto* exit = look::dialogButton("btnEsci", QStringLiteral("Esci"), box);
    bottom->addWidget(guide);
    bottom->addStretch(1);
    bottom->addWidget(m_print);
    bottom->addWidget(exit);
    v->addLayout(bottom);

    look::giveKey(m_results->findButton(), QKeySequence(Qt::CTRL | Qt::Key_F));
    look::giveKey(guide, QKeySequence(Qt::Key_F1), QStringLiteral("Guida"));
    look::giveKey(m_print, QKeySequence(Qt::CTRL | Qt::Key_P));
    look::giveKey(exit, QKeySequence(Qt::Key_Escape));
    connect(guide, &QToolButton::clicked, this,
            [this] { m_ctx.help.show(this, HelpTopicId::RiepilogoVeicoli); });
    connect(m_print, &QPushButton::clicked, this, &VehicleSummary::print);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void VehicleSummary::fill()
{
    m_results->reset();
    m_total->setText(QStringLiteral("0,00"));
    QStringList lines;
    std::vector<qint64> records;
    AmountSum sum;
    QElapsedTimer shown;
    shown.start();
    std::vector<FieldRef> hot = lineFields(kRiepilogoVeicoliLineHead);
    hot.push_back(kPrice);
    hot.push_back(kFlag);
    try {
        RecordFile(m_ctx.path(QLatin1String(kFlottaFile)), kAutomezzoSchema.size())
            .scan(
                [&](const char* record, qint64 index) {
                    if (forSale(record) != m_kind.forSale)
                        return true;
                    lines.append(riepilogoVeicoliLine(record));
                    records.push_back(index + 1);
                    // A price that is not a number is listed and left out of the total.
                    if (sum.add(record::text(record, kPrice)) && shown.elapsed() >= kTotalEveryMs) {
                        m_total->setText(sum.total().toString());
                        m_total->repaint();
                        shown.restart();
                    }
                    return true;
                },
                hot);
    } catch (const ArchiveError&) {
        // No lines and no total: an archive that cannot be read is not an empty one.
        m_results->model()->clear();
        m_total->clear();
        m_count->clear();
        m_print->setEnabled(false);
        m_ctx.messages.error(this, kArchiveMessage);
        return;
    }
    const qsizetype count = lines.size();
    m_results->model()->setLines(std::move(lines), std::move(records));
    m_total->setText(sum.written(4));
    m_count->setText(QStringLiteral("Il presente riepilogo contiene ") + QString::number(count) +
                     QString::fromUtf8(m_kind.countText));
    m_print->setEnabled(true);
    m_results->findField()->setFocus(Qt::OtherFocusReason);
    if (sum.unreadable() > 0)
        m_ctx.messages.warning(this, unreadableWarning(sum.unreadable()));
}

void VehicleSummary::print()
{
    QStringList lines = m_results->model()->lines();
    lines << QStringLiteral("--------------------------")
          << QStringLiteral("VALORE TOTALE: ") + trimControls(m_total->text());
    printList(m_ctx, this, QString::fromUtf8(m_kind.printTitle), lines);
}

void VehicleSummary::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        fill();
}

void VehicleSummary::done(int result)
{
    m_results->model()->clear();
    QDialog::done(result);
}

void VehicleSummary::paintEvent(QPaintEvent*)
{
    look::paintGradient(this, rect());
}
