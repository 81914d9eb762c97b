/*
 * Shows one record of a fixed-size record archive as a form. The controls bound to record fields
 * sit in m_bound in schema order; binding::load and binding::build move data between them and the
 * record buffer, and values() compared with m_remembered decides whether there are unsaved edits.
 * Navigation, New, Save and closing the window all pass through mayReplaceCard, which asks before
 * edits are lost and may save first. Each archive operation opens a RecordFile on archivePath()
 * while a LockWaitNotice is held; ArchiveError is caught by each command and reported with that
 * command's message kind. The event filter handles shortcuts, Enter moving to the next field, and
 * the status-line hints.
 */
#include "forms/CardWindow.h"

#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "forms/CardParts.h"
#include "forms/ControlBinding.h"
#include "platform/Context.h"
#include "platform/FileLock.h"
#include "widgets/FieldBox.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace cardparts;

namespace {

const QString kNoCards = QStringLiteral("L'archivio non contiene nessuna scheda.");

} // namespace

// Converts the name to Latin-1 for the lookup. An unknown name gives nullptr, the default that
// QHash::value returns.
QWidget* CardWindow::control(std::string_view name) const
{
    return m_controls.value(latin1(name));
}

// Same lookup as control, but an unknown name stops the program with qFatal, naming the card and
// the control. Callers therefore never get null, and a misspelt name in a card description fails
// on first use.
QWidget* CardWindow::boundControl(std::string_view name) const
{
    QWidget* w = control(name);
    if (!w)
        qFatal("Scheda %s: nessun controllo di nome %s", m_card.objectName,
               qPrintable(latin1(name)));
    return w;
}

bool CardWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The card's shortcuts win over a field's own use of the key (Ctrl+End in an edit).
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (auto* b : std::as_const(m_shortcutButtons))
            if (b->shortcut() == key) {
                event->ignore();
                return true;
            }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const qsizetype at = m_enter.indexOf(w);
        // Enter moves focus along m_enter and wraps around: with 5 entries, Enter on index 4 goes
        // to (4+1)%5 = 0. A widget that is not in m_enter keeps its own handling of Enter.
        if (at >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            m_enter[(at + 1) % m_enter.size()]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    }
    case QEvent::MouseMove: { // only a move: a window opening under the mouse keeps its line
        if (const auto hint = m_hints.constFind(w); hint != m_hints.cend()) {
            m_info->setText(*hint);
            break;
        }
        // A move over a field or a caption reaches the frame behind it too: it changes nothing.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QWidget* under = w->childAt(at);
        // The line is cleared only when the watched frame carries kClearsHint and the point is
        // either on bare frame or on a child that also carries it. Over any other child the last
        // hint stays.
        if (w->property(kClearsHint).toBool() && (!under || under->property(kClearsHint).toBool()))
            m_info->clear();
        break;
    }
    default:
        break;
    }
    return false;
}

// A yearly card (m_file set) always uses the label's text, which openYear fills and showFront
// clears. Any other card uses the description's fixed file name, passed through ctx.path.
QString CardWindow::archivePath() const
{
    if (m_file)
        return m_file->text();
    return m_ctx.path(QLatin1String(m_card.archive.fileName));
}

bool CardWindow::openYear(const QString& year)
{
    // Four digits and nothing else, so no text can name a file outside the program folder.
    const bool fourDigits =
        year.size() == 4 &&
        std::all_of(year.cbegin(), year.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A card without m_file always gets this warning, whatever it is given, as does any text that
    // is not exactly four ASCII digits.
    if (!m_file || !fourDigits) {
        m_ctx.messages.warning(
            this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        return false;
    }
    m_file->setText(m_ctx.path(year + QLatin1String(m_card.archive.yearExtension)));
    setWindowTitle(utf8(m_card.caption) + QStringLiteral(" anno ") + year);
    m_pages->setCurrentWidget(m_cardPanel);
    // clearCard also empties the position and takes a new snapshot, so the newly opened year
    // starts with no edits.
    clearCard();
    focusFirst();
    return true;
}

void CardWindow::showFront()
{
    setWindowTitle(utf8(m_card.caption));
    // Only a card with a front page clears the year file and switches back to it; any other card
    // just gets its caption back as the title.
    if (m_front) {
        m_file->clear();
        m_pages->setCurrentWidget(m_front);
    }
}

QString CardWindow::position() const
{
    return m_position->text();
}

void CardWindow::setPosition(const QString& text)
{
    m_position->setText(text);
}

QString CardWindow::fieldText(std::string_view name) const
{
    QWidget* w = boundControl(name);
    // Read as the printout reads it: a check box gives "Sì" or "No", and any other control gives
    // its trimmed text. An unknown name stops the program through boundControl.
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    return trimControls(binding::text(w));
}

void CardWindow::setFieldText(std::string_view name, const QString& text)
{
    // A value handed in (two fields joined by an import) is cut to what the field holds, as
    // typing would stop, so that what is shown is what Save stores and a printout prints; the
    // field's own cut could leave half of a character outside the Basic Plane.
    QWidget* w = boundControl(name);
    QString value = text;
    // editOf gives null for a control without a line edit, and its value is then set unchanged.
    // Example: maxLength 10 with a 12-unit value whose 10th unit is a high surrogate cuts at 9, so
    // the pair stays whole. The n > 0 check keeps value[n - 1] in range when maxLength is 0.
    if (const QLineEdit* edit = editOf(w); edit && value.size() > edit->maxLength()) {
        qsizetype n = edit->maxLength();
        if (n > 0 && value[n - 1].isHighSurrogate())
            --n;
        value.truncate(n);
    }
    binding::setText(w, value);
}

void CardWindow::focusField(std::string_view name)
{
    boundControl(name)->setFocus(Qt::OtherFocusReason);
}

void CardWindow::archiveFailed(MessageKind kind)
{
    m_ctx.messages.show(kind, this, kArchiveMessage);
}

LockWaitNotice CardWindow::waitingSign()
{
    // The callback gets true when a wait for the lock begins and false when it ends. It saves the
    // status line so that the end can restore it, and each override cursor it sets is restored in
    // the matching call. Callers hold the returned notice as a local for the length of the archive
    // operation.
    return LockWaitNotice([this](bool waiting) {
        if (waiting) {
            m_infoBeforeWait = m_info->text();
            m_info->setText(QStringLiteral("Archivio in uso da un'altra postazione: attendere..."));
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        } else {
            m_info->setText(m_infoBeforeWait);
            QGuiApplication::restoreOverrideCursor();
        }
        // No event is handled while the archive waits: paint the line now.
        m_info->repaint();
    });
}

qint64 CardWindow::countRecords()
{
    const LockWaitNotice sign = waitingSign();
    // Opens a new RecordFile sized by the schema on each call. Any ArchiveError reaches the
    // calling command, which reports it.
    return RecordFile(archivePath(), m_card.schema->size()).count();
}

void CardWindow::display(qint64 number, const QByteArray& record)
{
    // Save builds into m_buffer, so any bytes of the loaded record that no bound field covers keep
    // their loaded values. remember() then makes the shown record count as unmodified.
    m_buffer = record;
    binding::load(m_bound, *m_card.schema, record);
    setPosition(QString::number(number));
    remember();
}

void CardWindow::showNumber(qint64 number)
{
    const LockWaitNotice sign = waitingSign();
    // Record numbers start at 1, but read takes a 0-based index.
    display(number, RecordFile(archivePath(), m_card.schema->size()).read(number - 1));
}

bool CardWindow::loadRecord(qint64 number, const QByteArray& record)
{
    if (!mayReplaceCard())
        return false;
    display(number, record);
    return true;
}

QStringList CardWindow::values() const
{
    QStringList all;
    // Gives one entry per bound control, in record order. Texts are trimmed, so adding spaces
    // around a value does not count as an edit.
    for (QWidget* w : m_bound) {
        if (auto* check = qobject_cast<QCheckBox*>(w))
            all.append(check->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No"));
        else
            all.append(trimControls(binding::text(w)));
    }
    return all;
}

void CardWindow::remember()
{
    m_remembered = values();
}

bool CardWindow::isModified() const
{
    // Typing a change and then typing the old text back makes the card unmodified again, because
    // only the current texts are compared with the snapshot.
    return values() != m_remembered;
}

bool CardWindow::modifiedBeyond(const QList<const char*>& unaffected) const
{
    const QStringList now = values();
    const RecordSchema& schema = *m_card.schema;
    // Relies on m_bound, and so values(), following schema order. m_remembered.value(i) gives an
    // empty string past the end of a shorter snapshot. Field names are compared by content.
    for (int i = 0; i < schema.count(); ++i) {
        const std::string_view name = schema.field(i).name;
        const bool skipped = std::any_of(unaffected.cbegin(), unaffected.cend(),
                                         [name](const char* u) { return name == u; });
        if (!skipped && now[i] != m_remembered.value(i))
            return true;
    }
    return false;
}

bool CardWindow::mayReplaceCard(const QList<const char*>& unaffected)
{
    if (!modifiedBeyond(unaffected))
        return true;
    switch (m_ctx.messages.ask(this, QStringLiteral("Le modifiche alla scheda corrente non sono "
                                                    "state salvate. Salvarle adesso?"))) {
    // Returns what save returns, so a refused check or a failed write keeps the card on screen.
    // Cancel leads to false.
    case Messages::Answer::Yes:
        return save();
    case Messages::Answer::No:
        return true;
    case Messages::Answer::Cancel:
        break;
    }
    return false;
}

void CardWindow::first()
{
    showEnd(true);
}

void CardWindow::last()
{
    showEnd(false);
}

void CardWindow::showEnd(bool first)
{
    try {
        const qint64 n = countRecords();
        // An empty archive only shows the message; no question about edits is asked.
        if (n == 0)
            m_ctx.messages.information(this, kNoCards);
        else if (mayReplaceCard())
            showNumber(first ? 1 : countRecords()); // a save just made may have added one
    } catch (const ArchiveError&) {
        archiveFailed(first ? m_card.failures.first : m_card.failures.last);
    }
}

void CardWindow::next()
{
    try {
        const qint64 n = countRecords();
        // A card not stored yet counts as card 0, so Next shows the first.
        const qint64 p = position().toLongLong();
        // With n = 5, a stored card at p = 5 is already the last, so nothing happens and no
        // message is shown. An unstored card (p = 0) shows card 1.
        if (n == 0) {
            setPosition(QString());
            m_ctx.messages.information(this, kNoCards);
        } else if (p < n && mayReplaceCard()) {
            showNumber(p + 1);
        }
    } catch (const ArchiveError&) {
        archiveFailed(m_card.failures.next);
    }
}

void CardWindow::previous()
{
    try {
        const qint64 n = countRecords();
        const QString label = position();
        // The archive has already been counted at this point, so an unreachable archive is
        // reported even on card 1.
        if (label == QLatin1String("1"))
            return;
        if (n == 0) {
            m_ctx.messages.information(this, kNoCards);
            return;
        }
        bool stored = false;
        const qint64 p = label.toLongLong(&stored);
        // An unstored card (empty label, so toLongLong fails) goes to card 1; label "4" shows card
        // 3.
        if (mayReplaceCard())
            showNumber(stored ? p - 1 : 1);
    } catch (const ArchiveError&) {
        archiveFailed(m_card.failures.previous);
    }
}

void CardWindow::clearCard()
{
    const RecordSchema& schema = *m_card.schema;
    for (int i = 0; i < schema.count(); ++i) {
        const std::string_view name = schema.field(i).name;
        const bool kept = std::any_of(m_card.keptOnClear.cbegin(), m_card.keptOnClear.cend(),
                                      [name](const char* k) { return name == k; });
        // Fields in keptOnClear keep their text. The defaults that follow are set on every field
        // they name, kept fields included, and then the position is emptied and a snapshot is
        // taken, so a cleared card counts as unmodified.
        if (!kept)
            binding::clear(m_bound[i]);
    }
    for (const auto& [name, value] : m_card.defaults)
        binding::setText(boundControl(name), utf8(value));
    setPosition(QString());
    remember();
}

void CardWindow::focusFirst()
{
    if (m_card.firstFocus)
        focusField(m_card.firstFocus);
    else if (!m_enter.isEmpty())
        m_enter.first()->setFocus(Qt::OtherFocusReason);
}

void CardWindow::newCard()
{
    // The question leaves out keptOnClear fields, because New keeps them anyway. The archive is
    // counted only when newProposals needs that number.
    if (!beforeNew() || !mayReplaceCard(m_card.keptOnClear))
        return;
    qint64 records = 0;
    if (m_card.newProposals) {
        try {
            records = countRecords();
        } catch (const ArchiveError&) {
            archiveFailed(m_card.failures.newCard);
            return;
        }
    }
    // Captured before clearCard, because clearCard's remember() overwrites m_remembered.
    const QStringList before = m_remembered;
    clearCard();
    if (m_card.newProposals) {
        m_card.newProposals(*this, records);
        remember(); // what New proposes is no edit of the user's
    }
    // Kept fields edited before stay edits: an arrow that would replace them still asks.
    const RecordSchema& schema = *m_card.schema;
    // Example: the user changes a kept field from "A" to "B" and then presses New. The field still
    // shows "B", but its snapshot entry goes back to "A", so isModified stays true.
    for (int i = 0; i < schema.count() && i < before.size(); ++i) {
        const std::string_view name = schema.field(i).name;
        if (std::any_of(m_card.keptOnClear.cbegin(), m_card.keptOnClear.cend(),
                        [name](const char* k) { return name == k; }))
            m_remembered[i] = before[i];
    }
    focusFirst();
}

void CardWindow::duplicate()
{
    if (position().isEmpty()) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: la duplicazione di una scheda può "
                                                    "avvenire soltanto dopo che questa è stata "
                                                    "inserita in archivio."));
        return;
    }
    // Each reset field is cleared first, so a combo also loses its selected item, and then set to
    // the given text.
    for (const auto& [name, value] : m_card.duplicateResets) {
        QWidget* w = boundControl(name);
        binding::clear(w);
        binding::setText(w, utf8(value));
    }
    // With the position emptied, the next save appends a new record instead of overwriting the
    // original.
    setPosition(QString());
    try {
        // The count is taken so that an unreachable archive is reported with the duplicate message
        // kind, before the user is told to go on editing.
        countRecords();
    } catch (const ArchiveError&) {
        archiveFailed(m_card.failures.duplicate);
        return;
    }
    focusFirst();
    m_ctx.messages.information(
        this,
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
            QStringLiteral("\n\r\n\r") +
            QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."));
}

void CardWindow::leaveFocusedField()
{
    // Acts only when the focused widget is itself a bound control with a line edit.
    if (QLineEdit* e = editOf(focusWidget()); e && m_bound.contains(focusWidget()))
        applyLeaveRule(e);
}

bool CardWindow::save()
{
    // Runs first, so that the leave rule has rewritten the field being typed in before the checks
    // read it.
    leaveFocusedField();
    for (const SaveCheck& check : m_card.saveChecks) {
        const QString text = fieldText(check.field);
        // The first failing check wins: for example, a minLength of 1 with empty trimmed text
        // warns, focuses that field and stops the save.
        if (text.size() < check.minLength || (check.valid && !check.valid(text))) {
            m_ctx.messages.warning(this, utf8(check.warning));
            focusField(check.field);
            return false;
        }
    }
    if (!beforeSave())
        return false;
    try {
        binding::build(m_bound, *m_card.schema, m_buffer);
        // Only the number of a stored record is overwritten; any other label appends.
        bool stored = false;
        const qint64 p = position().toLongLong(&stored);
        qint64 number = 0;
        bool overwritten = false;
        const LockWaitNotice sign = waitingSign();
        RecordFile(archivePath(), m_card.schema->size())
            .operate(RecordFile::Access::Write, [&](ArchiveSession& s) {
                // The count is taken inside the write session. For example, label "7" when the
                // archive holds 5 records appends instead, and number takes the value append
                // returns.
                overwritten = stored && p >= 1 && p <= s.count();
                if (overwritten) {
                    s.overwrite(p - 1, m_buffer);
                    number = p;
                } else {
                    number = s.append(m_buffer);
                }
            });
        // The label now holds the stored number, so a second save overwrites this record instead
        // of appending it again.
        setPosition(QString::number(number));
        remember();
        m_ctx.messages.information(this,
                                   utf8(overwritten ? m_card.savedText : m_card.appendedText));
        return true;
    } catch (const ArchiveError&) {
        archiveFailed(m_card.failures.save);
        return false;
    }
}

void CardWindow::print(CardOutput mode)
{
    const CardPrintoutDef& p = m_card.printout;
    printCard(m_ctx, this, mode, utf8(p.title),
              printoutRows(p.rows, [this](const char* name) { return fieldText(name); }),
              p.pdfFile ? utf8(p.pdfFile) : QString());
}

void CardWindow::closeEvent(QCloseEvent* event)
{
    // Edits to keptOnClose fields alone do not cause the question. Refusing the question ignores
    // the event, so the window stays open.
    if (mayReplaceCard(m_card.keptOnClose))
        WorkWindow::closeEvent(event);
    else
        event->ignore();
}

void CardWindow::showEvent(QShowEvent* event)
{
    WorkWindow::showEvent(event);
    // A spontaneous show, such as one coming from the window system, keeps the card as it was;
    // only a show started by the program resets it.
    if (event->spontaneous())
        return;
    showFront();
    clearCard();
    m_info->setText(utf8(m_card.readyText));
    // A card with a front page shows that page first, so the fields get no focus yet.
    if (!m_front)
        focusFirst();
}
