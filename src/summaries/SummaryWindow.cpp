/*
 * Lays out and runs a summary window. The constructor builds the header, the result list, the
 * count and total labels and the buttons from a SummaryKind. Each show the program requests scans
 * the archive and asks the subclass's listed() and line() for every record. It adds the kind's
 * amount field to an AmountSum and keeps each line's 1-based record number. print() uses the lines
 * and total label of the last fill. done() clears the model.
 */
#include "summaries/SummaryWindow.h"

#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "forms/ListReport.h"
#include "forms/ResultPanel.h"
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
#include <array>

namespace {

// How often the running total is painted while a long listing holds the window.
constexpr qint64 kTotalEveryMs = 100;

// The stored amount as characters, with no string per record: a number is ASCII, so any other
// byte leaves it unreadable whichever character it stands for.
bool addAmount(AmountSum& sum, QByteArrayView stored)
{
    // Each byte is widened to one UTF-16 unit. Only the first 256 bytes are read, and a non-ASCII
    // byte simply makes the amount fail to parse.
    std::array<char16_t, 256> chars{};
    const qsizetype n = std::min<qsizetype>(stored.size(), qsizetype(chars.size()));
    for (qsizetype i = 0; i < n; ++i)
        chars[std::size_t(i)] = static_cast<unsigned char>(stored[i]);
    return sum.add(QStringView(chars.data(), n));
}

} // namespace

SummaryWindow::SummaryWindow(Context& ctx, QWidget* owner, SummaryKind kind)
    : QDialog(owner), m_ctx(ctx), m_kind(std::move(kind))
{
    setObjectName(QLatin1String(m_kind.objectName));
    setWindowTitle(QString::fromUtf8(m_kind.caption));
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* box = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), this, 8);
    outer->addWidget(box);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    m_header = new QVBoxLayout;
    v->addLayout(m_header);

    ResultTexts texts;
    texts.closingLine.clear();
    texts.commands = false;
    texts.emptyFind = MessageKind::Information;
    m_results = new ResultPanel(ctx, QString::fromUtf8(m_kind.banner), box, texts);
    // The width to scroll over, or what the longest line takes in this font, so that the
    // amount at the end is never cut off.
    const QFontMetrics metrics(m_results->list()->font());
    // A line of longestLine zeros, plus 8 pixels, gives the widest possible line. For example, 131
    // characters 7 pixels wide give 925. That is below the default 1400, so the list still scrolls
    // over 1400.
    const int widest = metrics.horizontalAdvance(QString(m_kind.longestLine, u'0')) + 8;
    m_results->model()->setItemSize(
        QSize(std::max(m_kind.minimumWidth, widest), metrics.height() + 2));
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
    m_print = look::dialogButton("btnStampa", QString::fromUtf8(m_kind.printButton), box);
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
    connect(guide, &QToolButton::clicked, this, [this] { m_ctx.help.show(this, m_kind.help); });
    connect(m_print, &QPushButton::clicked, this, &SummaryWindow::print);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void SummaryWindow::fill()
{
    // Every fill starts from an empty list and a zero total, so showing the window again rereads
    // the archive.
    m_results->reset();
    m_total->setText(QStringLiteral("0,00"));
    QStringList lines;
    std::vector<qint64> records;
    AmountSum sum;
    QElapsedTimer shown;
    shown.start();
    try {
        RecordFile(m_ctx.path(QLatin1String(m_kind.fileName)), m_kind.schema->size())
            .scan(
                [&](const char* record, qint64 index) {
                    if (!listed(record))
                        return true;
                    lines.append(line(record));
                    // The stored number is one past the scan's 0-based index.
                    records.push_back(index + 1);
                    // An amount that is not a number is listed and left out of the total.
                    if (addAmount(sum, record::rawText(record, m_kind.amount)) &&
                        shown.elapsed() >= kTotalEveryMs) {
                        m_total->setText(sum.total().toString());
                        // repaint() is needed because the scan runs without the event loop. It
                        // runs at most once every kTotalEveryMs and only after an amount was
                        // added.
                        m_total->repaint();
                        shown.restart();
                    }
                    return true;
                },
                m_kind.hot);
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
    // The final total is written with 4 decimals and the euro sign. It replaces the plain running
    // figure shown during the scan.
    m_total->setText(sum.written(4));
    m_count->setText(QString::fromUtf8(m_kind.countHead) + QString::number(count) +
                     QString::fromUtf8(m_kind.countTail));
    m_print->setEnabled(true);
    m_results->findField()->setFocus(Qt::OtherFocusReason);
    // The warning comes after the list and total are in place, so the user sees what was summed.
    if (sum.unreadable() > 0)
        m_ctx.messages.warning(this, unreadableWarning(sum.unreadable()));
}

void SummaryWindow::print()
{
    QStringList lines = m_results->model()->lines();
    // The total line repeats the label's text, so the printout matches what the window shows.
    lines << QStringLiteral("--------------------------")
          << QStringLiteral("VALORE TOTALE: ") + trimControls(m_total->text());
    printList(m_ctx, this, printTitle(), lines);
}

void SummaryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only program-sent show events refill the list. A restore by the window system keeps the
    // current lines.
    if (!event->spontaneous())
        fill();
}

void SummaryWindow::done(int result)
{
    // Clearing the model before closing frees the lines of a long listing even if the dialog
    // object lives on.
    m_results->model()->clear();
    QDialog::done(result);
}

void SummaryWindow::paintEvent(QPaintEvent*)
{
    look::paintGradient(this, rect());
}
