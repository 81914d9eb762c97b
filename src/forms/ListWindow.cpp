/*
 * Shows the records of an archive that meet a view's condition. On each program-driven show, fill
 * scans the archive file, builds one line per listed record, and hands lines and 1-based record
 * numbers to the ResultPanel's model. When the panel reports a chosen record, openRecord reads it
 * again and passes it to a card. The dialog closes only if the load is accepted or there is no
 * card to take it.
 */
#include "forms/ListWindow.h"

#include "archive/RecordFile.h"
#include "forms/CardWindow.h"
#include "forms/ResultPanel.h"
#include "forms/Unreadable.h"
#include "widgets/Centre.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

ListWindow::ListWindow(Context& ctx, QWidget* owner, const ListView& view)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx), m_view(view), m_owner(owner)
{
    // The window is named and captioned from the view, so each ListView gives its own list.
    setObjectName(QLatin1String(view.objectName));
    setWindowTitle(QString::fromUtf8(view.caption));
    setFixedSize(862, 560);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 14, 14, 14);
    auto* panel = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), this, 8);
    panel->setObjectName(QStringLiteral("panContainer"));
    outer->addWidget(panel);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    m_results = new ResultPanel(ctx, QString::fromUtf8(view.printTitle), panel);
    v->addWidget(m_results, 1);
    connect(m_results, &ResultPanel::closeRequested, this, &QDialog::reject);
    connect(m_results, &ResultPanel::recordChosen, this, &ListWindow::openRecord);
}

QString ListWindow::archivePath() const
{
    return m_view.source.path(m_ctx, m_owner);
}

void ListWindow::fill()
{
    // Clears the find text and the remembered search, so Trova starts over on each fill.
    m_results->reset();
    QStringList lines;
    std::vector<qint64> records;
    // Counted only to warn once after the scan; unreadable records are still listed.
    qint64 unreadable = 0;
    try {
        RecordFile(archivePath(), m_view.source.schema->size())
            .scan(
                [&](const char* record, qint64 index) {
                    // A judge, when the view has one, decides alone and can report a record as
                    // unreadable; otherwise the plain condition gives only Yes or No.
                    const Listed listed = m_view.judge               ? m_view.judge(record)
                                          : m_view.condition(record) ? Listed::Yes
                                                                     : Listed::No;
                    if (listed == Listed::Unreadable)
                        ++unreadable;
                    if (listed != Listed::No) {
                        lines.append(buildLine(m_view.line, record));
                        // The scan index is 0-based, and the model stores 1-based numbers;
                        // openRecord subtracts the one again.
                        records.push_back(index + 1);
                    }
                    return true;
                },
                lineFields(m_view.line));
    } catch (const ArchiveError&) {
        // An empty list must not pass for "nothing to list": say the archive failed.
        m_results->model()->clear();
        m_ctx.messages.error(this, kArchiveMessage);
        return;
    }
    // The model is filled only after the whole scan succeeds, in one reset.
    m_results->model()->setLines(std::move(lines), std::move(records));
    if (unreadable > 0)
        m_ctx.messages.warning(this, unreadableWarning(unreadable, false));
}

void ListWindow::openRecord(qint64 number)
{
    QByteArray record;
    try {
        // A failed read ends the list, not only the attempt, as the archive can no longer be
        // trusted to match its lines.
        record = RecordFile(archivePath(), m_view.source.schema->size()).read(number - 1);
    } catch (const ArchiveError&) {
        m_ctx.messages.error(this, kArchiveMessage);
        reject();
        return;
    }
    // The card that opened the list is the one it loads into.
    auto* card = qobject_cast<CardWindow*>(m_owner);
    // Falls back to the view's target window when the owner is not a card, for example when the
    // list was opened from elsewhere.
    if (!card)
        card = qobject_cast<CardWindow*>(m_ctx.windows.window(m_view.target));
    if (card)
        if (!card->loadRecord(number, record))
            return; // the card keeps its unsaved edits, and the list stays
    // Also reached when no card is found, so the list closes without loading anything.
    accept();
}

void ListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example after a restore, and must not
    // rescan and lose the user's find state.
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    fill();
    m_results->findField()->setFocus(Qt::OtherFocusReason);
}

void ListWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Vertical gradient from black at the top edge to white at the bottom, painted over the whole
    // dialog.
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}
