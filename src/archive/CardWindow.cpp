/*
 * Provides a generic archive card window. A subclass adds sections of fields and command buttons,
 * then calls finishLayout. finishLayout binds one widget to each field of the record schema,
 * creating hidden labels for names with no visible field, then applies the field rules and wires
 * the Enter order, the tab order and the hover hints. Navigation and saving move whole fixed-size
 * records between the RecordFile and the bound widgets through m_buffer. The position label holds
 * the 1-based number of the loaded card, and an empty label means a card not yet stored. Each
 * command catches ArchiveError and reports it through archiveFailed.
 */
#include "archive/CardWindow.h"

#include "archive/ControlBinding.h"
#include "archive/Cp1252.h"

#include "archive/FieldBox.h"
#include "archive/Record.h"
#include "platform/Context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNoCards = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
// This is the dynamic property that marks widgets whose bare area clears the status hint when the
// mouse moves over it.
const char kClearsHint[] = "clearsHint";

QLineEdit* editOf(QWidget* w)
{
    // An editable combo exposes its line edit, so the length limits and the field rules apply to
    // its text part. Any other widget yields nullptr.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return nullptr;
}

void clearsHint(QWidget* w)
{
    w->setProperty(kClearsHint, true);
    // Mouse tracking is needed so that moves with no button pressed still deliver MouseMove events
    // to the filter.
    w->setMouseTracking(true);
}

} // namespace

CardWindow::CardWindow(Context& ctx, CardTables tables, const QString& caption, QWidget* parent)
    : WorkWindow(ctx, caption, QSize(995, 692), parent), m_tables(std::move(tables)),
      m_buffer(m_tables.schema->size(), '\0')
{
    auto* grid = new QGridLayout(panel());
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    m_sections = new QVBoxLayout;
    m_sections->setSpacing(6);
    grid->addLayout(m_sections, 0, 0);

    auto* commandBox = new look::FilledBox(Qt::white, panel(), 6);
    commandBox->setObjectName(QStringLiteral("recComandi"));
    commandBox->setFixedWidth(164);
    m_commands = new QVBoxLayout(commandBox);
    m_commands->setContentsMargins(8, 8, 8, 8);
    m_commands->setSpacing(7);
    grid->addWidget(commandBox, 0, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    auto* status = new look::FilledBox(look::kSlateBlue, panel(), 4);
    status->setObjectName(QStringLiteral("recStato"));
    status->setFixedHeight(34);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(10, 0, 10, 0);
    m_info = new QLabel(kReady, status);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFont(look::tahoma(12));
    m_info->setStyleSheet(QStringLiteral("color: white;"));
    statusRow->addWidget(m_info);
    bottom->addWidget(status, 1);

    auto* nav = new look::FilledBox(Qt::white, panel(), 4);
    nav->setObjectName(QStringLiteral("recNavigazione"));
    nav->setFixedHeight(34);
    auto* navRow = new QHBoxLayout(nav);
    navRow->setContentsMargins(6, 2, 6, 2);
    navRow->setSpacing(2);
    const struct {
        const char* name;
        const char* icon;
        void (CardWindow::*command)();
    } arrows[] = {{"cmdPrimo", "primo", &CardWindow::first},
                  {"cmdIndietro", "indietro", &CardWindow::previous},
                  {"cmdAvanti", "avanti", &CardWindow::next},
                  {"cmdUltimo", "ultimo", &CardWindow::last}};
    // The position label is inserted before the third arrow, so the row reads: first, back,
    // position, forward, last.
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            m_position = new QLabel(nav);
            m_position->setObjectName(QStringLiteral("lblPosizione"));
            m_position->setFixedWidth(82);
            m_position->setAlignment(Qt::AlignCenter);
            m_position->setFont(look::verdana(12, true));
            m_position->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
            navRow->addWidget(m_position);
        }
        auto* b = look::pictureButton(QString::fromLatin1(arrows[i].name),
                                      QString::fromLatin1(arrows[i].icon), 30, nav);
        // Each arrow is connected straight to the member function stored in its table row.
        connect(b, &QToolButton::clicked, this, arrows[i].command);
        navRow->addWidget(b);
    }
    bottom->addWidget(nav);
    grid->addLayout(bottom, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);

    // The window, the panel, the frames and the position label all clear the hint. finishLayout
    // later installs the filter on those that are children, and on the window itself.
    for (QWidget* w : {static_cast<QWidget*>(this), panel(), static_cast<QWidget*>(commandBox),
                       static_cast<QWidget*>(status), static_cast<QWidget*>(nav),
                       static_cast<QWidget*>(m_position)})
        clearsHint(w);
}

void CardWindow::addSection(const QString& picture, const QList<QList<CardField>>& rows)
{
    auto* box = new look::FilledBox(look::kSectionFill, panel(), 6);
    // The number comes from the sections already in the layout: the first section gets 1, the
    // second gets 2. addSection must run before finishLayout, because the stretch added there
    // would also be counted.
    box->setObjectName(QStringLiteral("shpSezione%1").arg(m_sections->count() + 1));
    clearsHint(box);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(6, 4, 8, 4);
    h->setSpacing(8);
    auto* pictureBox = new look::FilledBox(Qt::white, box, 4);
    pictureBox->setFixedWidth(64);
    clearsHint(pictureBox);
    auto* pv = new QVBoxLayout(pictureBox);
    pv->setContentsMargins(4, 4, 4, 4);
    auto* img = new QLabel(pictureBox);
    img->setObjectName(QStringLiteral("imgSezione%1").arg(m_sections->count() + 1));
    img->setPixmap(QIcon(QStringLiteral(":/icons/%1.svg").arg(picture)).pixmap(QSize(52, 52)));
    img->setAlignment(Qt::AlignCenter);
    pv->addWidget(img);
    h->addWidget(pictureBox);
    auto* v = new QVBoxLayout;
    v->setSpacing(0);
    for (const auto& row : rows) {
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        for (const CardField& f : row)
            r->addWidget(makeField(f), f.stretch);
        v->addLayout(r);
    }
    h->addLayout(v, 1);
    m_sections->addWidget(box);
}

QWidget* CardWindow::makeField(const CardField& f)
{
    QWidget* field = nullptr;
    switch (f.kind) {
    case CardField::Edit: {
        auto* e = new QLineEdit;
        e->setFont(look::verdana(12, true));
        field = e;
        break;
    }
    case CardField::Combo: {
        auto* c = new QComboBox;
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr); // typed codes stay as typed, also outside the list
        c->addItems(f.items);
        // No item is selected at first, so the combo shows empty text until a value is typed or
        // loaded.
        c->setCurrentIndex(-1);
        c->setFont(look::verdana(12, true));
        c->setMaxVisibleItems(16);
        c->setFixedWidth(76);
        field = c;
        break;
    }
    case CardField::Check: {
        auto* c = new QCheckBox(f.caption);
        c->setObjectName(f.name);
        c->setFont(look::verdana(10, true));
        c->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
        // A check box carries its own caption and object name and gets no FieldBox. Its trailing
        // widget is parented to the check box itself.
        if (f.trailing)
            f.trailing->setParent(c);
        return c;
    }
    }
    // Only edits and combos reach this point. The object name goes on the inner widget so that
    // control() and finishLayout find it, while the FieldBox supplies the caption.
    field->setObjectName(f.name);
    return new FieldBox(f.caption, field, nullptr, f.trailing);
}

QToolButton* CardWindow::addCommand(const QString& name, const QString& caption,
                                    const QString& icon)
{
    auto* b = look::commandButton(name, caption, icon, m_commands->parentWidget());
    m_commands->addWidget(b);
    return b;
}

QToolButton* CardWindow::smallButton(const QString& name, const QString& icon)
{
    // The button has no parent here. The caller places it, for example as the trailing widget of a
    // field.
    return look::pictureButton(name, icon, 30, nullptr);
}

void CardWindow::finishLayout()
{
    // The stretches are added last so that the sections and the commands stay packed at the top.
    m_sections->addStretch(1);
    m_commands->addStretch(1);
    const RecordSchema& schema = *m_tables.schema;
    // m_bound follows the schema order exactly, one widget per field. binding::load and
    // binding::build depend on this order to pair widgets with record fields.
    for (int i = 0; i < schema.count(); ++i) {
        const QString name = QString::fromLatin1(schema.field(i).name.data(),
                                                 qsizetype(schema.field(i).name.size()));
        QWidget* w = panel()->findChild<QWidget*>(name);
        if (!w) {
            // Hidden labels carry stored values with no visible field (attachments).
            auto* hidden = new QLabel(panel());
            hidden->setObjectName(name);
            hidden->hide();
            w = hidden;
        }
        if (QLineEdit* e = editOf(w))
            e->setMaxLength(schema.field(i).capacity);
        m_bound.append(w);
    }
    for (auto it = m_tables.rules.cbegin(); it != m_tables.rules.cend(); ++it) {
        QWidget* w = control(it.key());
        if (QLineEdit* e = editOf(w))
            applyFieldRule(e, it.value(), w == e ? nullptr : w);
    }
    for (const QString& name : m_tables.enterOrder) {
        QWidget* w = control(name);
        // Every name in enterOrder must name an existing control. Q_ASSERT checks this only in
        // debug builds.
        Q_ASSERT(w);
        m_enter.append(w);
        w->installEventFilter(this);
    }
    QWidget* previous = nullptr;
    for (const QString& name :
         m_tables.tabOrder.isEmpty() ? m_tables.enterOrder : m_tables.tabOrder) {
        QWidget* w = control(name);
        if (previous && w)
            setTabOrder(previous, w);
        previous = w;
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        // A widget gets the filter when it has a hint of its own or is marked to clear hints.
        if (m_tables.hints.contains(w->objectName()) || w->property(kClearsHint).toBool()) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    // findChildren does not include the window itself, so the window's own filter is installed
    // here separately.
    installEventFilter(this);
}

QWidget* CardWindow::control(const QString& name) const
{
    return panel()->findChild<QWidget*>(name);
}

bool CardWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const qsizetype at = m_enter.indexOf(w);
        if (at >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter moves the focus to the next control in the Enter order and wraps around. With
            // three controls, Enter in the third goes to the first. Returning true keeps the key
            // away from the control.
            m_enter[(at + 1) % m_enter.size()]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    }
    case QEvent::MouseMove: { // only a move: a window opening under the mouse keeps its line
        if (const auto hint = m_tables.hints.constFind(w->objectName());
            hint != m_tables.hints.cend()) {
            // A widget with its own hint puts that text in the status bar and ends the handling.
            m_info->setText(*hint);
            break;
        }
        // A move over a field or a caption reaches the frame behind it too: it changes nothing.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QWidget* under = w->childAt(at);
        // The hint is cleared only when the mouse is over bare area of a clearing widget, or over
        // a child that also clears. A move over an ordinary field or caption leaves the current
        // hint in place.
        if (w->property(kClearsHint).toBool() && (!under || under->property(kClearsHint).toBool()))
            m_info->clear();
        break;
    }
    default:
        break;
    }
    return false;
}

QString CardWindow::archivePath() const
{
    // Archive files are resolved through the context's path, under the name given by the subclass
    // tables.
    return m_ctx.path(m_tables.archiveName);
}

QString CardWindow::position() const
{
    return m_position->text();
}

void CardWindow::setPosition(const QString& text)
{
    m_position->setText(text);
}

QString CardWindow::fieldText(const QString& name) const
{
    return trimControls(binding::text(control(name)));
}

void CardWindow::setFieldText(const QString& name, const QString& text)
{
    binding::setText(control(name), text);
}

void CardWindow::archiveFailed()
{
    if (m_tables.failureAsWarning)
        m_ctx.messages.warning(this, kArchiveMessage);
    else
        m_ctx.messages.error(this, kArchiveMessage);
}

void CardWindow::readNumber(int number)
{
    QByteArray rec;
    // Card numbers are 1-based and record indexes are 0-based, so card 3 reads index 2. Archive
    // errors propagate to the caller's catch.
    RecordFile(archivePath(), m_tables.schema->size())
        .operate(RecordFile::Access::Read, [&](ArchiveSession& s) { s.read(number - 1, rec); });
    m_buffer = rec;
    binding::load(m_bound, *m_tables.schema, rec);
    setPosition(QString::number(number));
}

void CardWindow::first()
{
    try {
        // The count uses its own RecordFile, and readNumber opens the file again for the read.
        const int n = RecordFile(archivePath(), m_tables.schema->size()).count();
        if (n == 0) {
            m_ctx.messages.information(this, kNoCards);
            return;
        }
        readNumber(1);
    } catch (const ArchiveError&) {
        archiveFailed();
    }
}

void CardWindow::last()
{
    try {
        const int n = RecordFile(archivePath(), m_tables.schema->size()).count();
        if (n == 0) {
            m_ctx.messages.information(this, kNoCards);
            return;
        }
        readNumber(n);
    } catch (const ArchiveError&) {
        archiveFailed();
    }
}

void CardWindow::next()
{
    try {
        RecordFile file(archivePath(), m_tables.schema->size());
        // An empty position, meaning a new card, counts as 0, so Avanti then loads card 1.
        if (position().isEmpty())
            setPosition(QStringLiteral("0"));
        const int p = position().toInt();
        QByteArray rec;
        int n = 0;
        file.operate(RecordFile::Access::Read, [&](ArchiveSession& s) {
            n = s.count();
            // At the last card p equals n, so nothing is read and the card stays unchanged without
            // a message. For example, with five cards and position 5, nothing happens.
            if (n > 0 && p < n)
                s.read(p, rec);
        });
        if (n == 0) {
            setPosition(QString());
            m_ctx.messages.information(this, kNoCards);
        } else if (p < n) {
            m_buffer = rec;
            binding::load(m_bound, *m_tables.schema, rec);
            setPosition(QString::number(p + 1));
        }
    } catch (const ArchiveError&) {
        archiveFailed();
    }
}

void CardWindow::previous()
{
    try {
        RecordFile file(archivePath(), m_tables.schema->size());
        const QString label = position();
        bool stored = false;
        const int p = label.toInt(&stored);
        int n = 0;
        QByteArray rec;
        int shown = 0;
        file.operate(RecordFile::Access::Read, [&](ArchiveSession& s) {
            // At card 1 the read is skipped, and the check after operate returns with the card
            // unchanged.
            if (label == QLatin1String("1"))
                return;
            n = s.count();
            if (n == 0)
                return;
            // A label that is not a number, such as the empty label of a new card, leads to card
            // 1. Otherwise the previous number is used: from label 4 the code reads index 2 and
            // shows 3.
            shown = stored ? p - 1 : 1;
            s.read(shown - 1, rec);
        });
        if (label == QLatin1String("1"))
            return;
        if (n == 0) {
            m_ctx.messages.information(this, kNoCards);
            return;
        }
        m_buffer = rec;
        binding::load(m_bound, *m_tables.schema, rec);
        setPosition(QString::number(shown));
    } catch (const ArchiveError&) {
        archiveFailed();
    }
}

void CardWindow::clearCard()
{
    for (QWidget* w : m_bound)
        binding::clear(w);
    // An empty position marks the card as new, so the next save appends instead of overwriting.
    setPosition(QString());
}

void CardWindow::focusFirst()
{
    if (!m_enter.isEmpty())
        m_enter.first()->setFocus(Qt::OtherFocusReason);
}

void CardWindow::focusField(const QString& name)
{
    if (QWidget* w = control(name))
        w->setFocus(Qt::OtherFocusReason);
}

void CardWindow::newCard()
{
    clearCard();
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
    // Only the hidden labels, the stored values with no visible field, are cleared. The visible
    // fields stay as the basis of the copy.
    for (QWidget* w : m_bound)
        if (qobject_cast<QLabel*>(w))
            binding::clear(w);
    // The cleared position makes the next save append the copy as a new card.
    setPosition(QString());
    try {
        // The count only checks that the archive can be opened. On failure the error is reported
        // and focus is not moved.
        RecordFile(archivePath(), m_tables.schema->size()).count();
    } catch (const ArchiveError&) {
        archiveFailed();
        return;
    }
    focusFirst();
    m_ctx.messages.information(
        this,
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
            QStringLiteral("\n\r\n\r") +
            QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."));
}

void CardWindow::save()
{
    // Mandatory fields are checked in table order. The first empty one gets a warning and the
    // focus, and nothing is saved.
    for (const auto& [name, message] : m_tables.mandatory) {
        if (fieldText(name).isEmpty()) {
            m_ctx.messages.warning(this, message);
            focusField(name);
            return;
        }
    }
    // beforeSave is a subclass hook that can cancel the save after the mandatory checks pass.
    if (!beforeSave())
        return;
    const QString label = position();
    try {
        RecordFile file(archivePath(), m_tables.schema->size());
        // The record is rebuilt from the widgets into m_buffer before either write.
        binding::build(m_bound, *m_tables.schema, m_buffer);
        if (!label.isEmpty()) {
            const int p = label.toInt();
            // A loaded card is overwritten in place at index p-1, and its number stays the same.
            file.overwrite(p - 1, m_buffer);
            setPosition(QString::number(p));
            m_ctx.messages.information(this,
                                       QStringLiteral("Le modifiche apportate alla scheda "
                                                      "corrente sono state salvate in archivio."));
        } else {
            // append returns the new card's number, which becomes the position. From now on, a
            // save on this card overwrites it.
            const int number = file.append(m_buffer);
            setPosition(QString::number(number));
            m_ctx.messages.information(
                this, QStringLiteral("La scheda corrente è stata inserita in archivio."));
        }
    } catch (const ArchiveError&) {
        // On failure the label is restored as it was, so a new card stays new and a loaded card
        // keeps its number.
        setPosition(label);
        archiveFailed();
    }
}

void CardWindow::showEvent(QShowEvent* event)
{
    WorkWindow::showEvent(event);
    // Spontaneous shows keep the card on screen. Only a show requested by the program starts a
    // blank card with the ready message.
    if (event->spontaneous())
        return;
    clearCard();
    m_info->setText(kReady);
    focusFirst();
}
