/*
 * A two-page search dialog over one archive, built from a SearchView: a criteria page with one
 * edit per criterion, and a result page holding a ResultPanel. Cerca calls search(), which pairs
 * each edit with its field in a Criteria, scans the record file with findLines, fills the panel's
 * model and switches to the result page. A chosen line comes back through recordChosen to
 * import(), which reads that record and copies it into the CardWindow whose target matches the
 * routing word. The routing word must be set with setRoute before a line is chosen, since import()
 * reads it back from a hidden label.
 */
#include "forms/SearchWindow.h"

#include "archive/Criteria.h"
#include "archive/RecordFile.h"
#include "archive/Search.h"
#include "archive/Text.h"
#include "forms/CardWindow.h"
#include "forms/ResultPanel.h"
#include "widgets/Centre.h"
#include "widgets/FieldBox.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace {

// The fill paintEvent lays under every child, on both pages.
const QColor kBackground(0xEE, 0xED, 0xED);

// A wrapping label for the intro box, so each long instruction breaks inside the box's width
// instead of stretching it.
QLabel* line(const QString& text, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setFont(look::verdana(9, bold));
    l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    l->setWordWrap(true);
    return l;
}

} // namespace

// The two hidden labels hold state rather than show it: m_memory keeps the routing word and
// m_count the criteria count of the last search, each reachable by its object name.
SearchWindow::SearchWindow(Context& ctx, QWidget* owner, const SearchView& view)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx), m_view(view), m_owner(owner)
{
    setObjectName(QLatin1String(view.objectName));
    setWindowTitle(QString::fromUtf8(view.caption));
    setFixedSize(862, 560);
    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblConta"));
    m_count->hide();

    // Given this as parent, the stacked layout becomes the dialog's own layout; the criteria panel
    // is page 0 and the result panel page 1, and only one is visible at a time.
    m_pages = new QStackedLayout(this);
    m_criteriaPanel = buildCriteriaPanel();
    m_resultPanel = buildResultPanel();
    m_pages->addWidget(m_criteriaPanel);
    m_pages->addWidget(m_resultPanel);
    // Only search() in this file moves on to the result page.
    m_pages->setCurrentWidget(m_criteriaPanel);
}

QWidget* SearchWindow::buildCriteriaPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(10);

    auto* intro = new look::FilledBox(Qt::white, panel, 6);
    auto* introRow = new QHBoxLayout(intro);
    introRow->addWidget(look::picture(QStringLiteral("imgRicerca"),
                                      QStringLiteral(":/icons/trova.svg"), QSize(48, 48), intro),
                        0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(line(QStringLiteral("Immettere nei campi prescelti una o più parole "
                                         "consecutive presenti nelle schede da trovare e premere "
                                         "il pulsante Cerca."),
                          intro));
    texts->addWidget(line(QStringLiteral("Lasciare in bianco tutti gli altri campi."), intro));
    texts->addWidget(line(QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                         "contemporaneamente."),
                          intro));
    introRow->addLayout(texts, 1);
    v->addWidget(intro);

    auto* area = new look::FilledBox(look::kSectionFill, panel, 6);
    auto* areaRow = new QHBoxLayout(area);
    areaRow->setContentsMargins(8, 8, 8, 8);
    auto* pictureBox = new look::FilledBox(Qt::white, area, 4);
    pictureBox->setFixedWidth(64);
    auto* pictureColumn = new QVBoxLayout(pictureBox);
    pictureColumn->addWidget(look::picture(QStringLiteral("imgCriteri"),
                                           QStringLiteral(":/icons/visualizza.svg"), QSize(48, 48),
                                           pictureBox),
                             0, Qt::AlignHCenter | Qt::AlignTop);
    areaRow->addWidget(pictureBox);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    // m_criteria gets one edit per view criterion, in the same order, which search() relies on
    // when it pairs m_criteria[i] with m_view.criteria[i]. The filter sends every key press in an
    // edit to eventFilter; for the grid position, the fifth criterion (i = 4) lands in row 2,
    // column 0.
    for (int i = 0; i < m_view.criteria.size(); ++i) {
        const SearchCriterion& c = m_view.criteria[i];
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(c.name));
        edit->setFont(look::verdana(10, true));
        edit->setMaxLength(c.maxLength);
        edit->installEventFilter(this);
        m_criteria.append(edit);
        // Two columns, row by row, in the Enter order.
        grid->addWidget(new FieldBox(QString::fromUtf8(c.caption), edit, area), i / 2, i % 2);
    }
    // Tab follows creation order; starting at 1 means zero or one edit sets no order at all.
    for (qsizetype i = 1; i < m_criteria.size(); ++i)
        setTabOrder(m_criteria[i - 1], m_criteria[i]);
    areaRow->addLayout(grid, 1);
    v->addWidget(area, 1);

    auto* bottom = new QHBoxLayout;
    auto* close = look::dialogButton("btnAnnulla", QStringLiteral("Chiudi"), panel);
    // Hidden until Cerca is pressed; search() hides it again on both success and failure.
    m_wait = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panel);
    m_wait->setObjectName(QStringLiteral("lblAttendere"));
    m_wait->setFont(look::verdana(10, true));
    m_wait->setStyleSheet(QStringLiteral("color: #C0392B;"));
    m_wait->setAlignment(Qt::AlignCenter);
    m_wait->hide();
    auto* go = look::dialogButton("btnCerca", QStringLiteral("Cerca"), panel);
    bottom->addWidget(close);
    bottom->addStretch(1);
    bottom->addWidget(m_wait);
    bottom->addStretch(1);
    bottom->addWidget(go);
    v->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The waiting line comes with the press, before the search holds the window.
    connect(go, &QPushButton::pressed, m_wait, &QWidget::show);
    // clicked comes on release, after pressed has already shown the waiting line.
    connect(go, &QPushButton::clicked, this, &SearchWindow::search);
    return panel;
}

QWidget* SearchWindow::buildResultPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(8);
    // Default ResultTexts, so the panel brings its own Chiudi and Stampa, both wired below.
    m_results = new ResultPanel(m_ctx, QString::fromUtf8(m_view.printTitle), panel);
    v->addWidget(m_results, 1);
    // m_found is filled in by search() with the count of lines found.
    m_found = m_results->addCount();
    connect(m_results, &ResultPanel::closeRequested, this, &QDialog::reject);
    connect(m_results, &ResultPanel::recordChosen, this, &SearchWindow::import);
    return panel;
}

// The word lives in the hidden label's text; route() reads it back.
void SearchWindow::setRoute(const QString& word)
{
    m_memory->setText(word);
}

QString SearchWindow::route() const
{
    return m_memory->text();
}

// Computed on every call from the owner, so each search and each import opens whatever path the
// source gives at that moment.
QString SearchWindow::archivePath() const
{
    return m_view.source.path(m_ctx, m_owner);
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a criterion moves on to the next one, from the last back to the first.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // For objects that are not one of the edits, indexOf gives -1 and the event goes on to
        // QDialog.
        const qsizetype at = m_criteria.indexOf(static_cast<QLineEdit*>(watched));
        if (at >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The modulo wraps the last edit to the first: with five criteria, Enter in index 4
            // moves to (4 + 1) % 5 = 0. Returning true consumes the key, so neither the edit nor
            // the dialog acts on Enter.
            m_criteria[(at + 1) % m_criteria.size()]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchWindow::search()
{
    Criteria criteria;
    for (int i = 0; i < m_view.criteria.size(); ++i)
        criteria.add(m_view.criteria[i].field, m_criteria[i]->text());
    // The count goes to the hidden lblConta label, not to the screen.
    m_count->setText(QString::number(criteria.count()));
    m_wait->show();
    // repaint paints at once; findLines runs on this thread and blocks the event loop, so a queued
    // update would not show until the search was over.
    m_wait->repaint();
    FoundLines found;
    // On an archive error the dialog stays on the criteria page with the user's entries intact.
    try {
        found = findLines(RecordFile(archivePath(), m_view.source.schema->size()), criteria,
                          m_view.line);
    } catch (const ArchiveError&) {
        m_wait->hide();
        m_ctx.messages.plain(this, kArchiveMessage);
        return;
    }
    m_wait->hide();
    // Taken before the lines are moved into the model, since found.lines is left unspecified after
    // the move.
    const qsizetype count = found.lines.size();
    m_results->model()->setLines(std::move(found.lines), std::move(found.records));
    // For example, 12 lines found gives countText followed by "12 schede.".
    m_found->setText(QString::fromUtf8(m_view.countText) + QString::number(count) +
                     QStringLiteral(" schede."));
    m_pages->setCurrentWidget(m_resultPanel);
    // Clears any find text remembered from a previous result.
    m_results->reset();
    m_results->findField()->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::import(qint64 number)
{
    QByteArray record;
    try {
        // The line's number counts from 1, while read takes it less one. A read failure closes the
        // whole dialog after the message.
        record = RecordFile(archivePath(), m_view.source.schema->size()).read(number - 1);
    } catch (const ArchiveError&) {
        m_ctx.messages.plain(this, kArchiveMessage);
        reject();
        return;
    }
    const QString word = trimControls(route());
    // Only the first target whose routing word matches is used; a window that is not a CardWindow
    // ends the loop, and the dialog still closes.
    for (const ImportTarget& target : m_view.imports) {
        if (word != QLatin1String(target.routingWord))
            continue;
        // Windows still to come in this version take nothing.
        auto* card = qobject_cast<CardWindow*>(m_ctx.windows.window(target.window));
        if (!card)
            break;
        if (target.wholeRecord) {
            // The user may keep the card's unsaved edits: then nothing happens here either.
            if (!card->loadRecord(number, record))
                return;
        } else {
            // Worked out once, before any field is written, so values copied in the loop cannot
            // change the outcome. An empty onlyWhenBlank makes all_of true, so every guarded field
            // is written.
            const bool blank =
                std::all_of(target.onlyWhenBlank.cbegin(), target.onlyWhenBlank.cend(),
                            [card](const char* name) { return card->fieldText(name).isEmpty(); });
            for (const auto& [control, value] : target.fields) {
                const std::string_view name(control);
                // string_view compares contents, not the pointers of the two names.
                const bool guarded = std::any_of(target.guarded.cbegin(), target.guarded.cend(),
                                                 [name](const char* g) { return name == g; });
                if (!guarded || blank)
                    card->setFieldText(control, valueText(value, record.constData()));
            }
        }
        break;
    }
    // Reached also when no target matched, so a record chosen under an unknown word simply closes
    // the dialog.
    accept();
}

void SearchWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    // Each showing starts the find field empty; focus goes to the first criterion only while the
    // criteria page is current.
    m_results->reset();
    if (!m_criteria.isEmpty() && m_pages->currentWidget() == m_criteriaPanel)
        m_criteria.first()->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::closeEvent(QCloseEvent* event)
{
    // Dropping the lines on close means a dialog that is shown again holds no stale results.
    m_results->model()->clear();
    m_wait->hide();
    QDialog::closeEvent(event);
}

void SearchWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kBackground);
}
