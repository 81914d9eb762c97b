/*
 * Builds a card window from its CardDescription. The constructor checks the description, sizes the
 * record buffer and stacks an optional front panel before the card panel, then sets up focus order
 * and hint tracking. buildCardPanel lays out the sections, the status line, the commands (as a
 * column or a toolbar) and the arrows; makeSection, makeField and makeFieldButton build each field
 * inside a FieldBox. Every control passes through addControl, which files it by name in
 * m_controls, keeps its hint and gives buttons with known names a shortcut. bindRecordFields runs
 * last in the panel build, and setUpFocusOrder runs after it, because both look controls up by the
 * names registered before them.
 */
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "forms/CardParts.h"
#include "forms/CardWindow.h"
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
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace cardparts;

namespace {

// Shown by every command, column box or field button that has no action of its own.
const QString kLater =
    QStringLiteral("Questa funzione sarà disponibile in una prossima versione di Rotavia.");

// The keys a desktop user tries first, for the commands of these names.
QKeySequence shortcutOf(const QString& name)
{
    // Built once and keyed by the name passed to addControl, so a command renamed with withName
    // gets no shortcut unless its new name is listed here.
    static const QHash<QString, QKeySequence> keys = {
        {QStringLiteral("cmdSalva"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {QStringLiteral("cmdNuovo"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("cmdDuplica"), QKeySequence(Qt::CTRL | Qt::Key_D)},
        {QStringLiteral("cmdTrova"), QKeySequence(Qt::CTRL | Qt::Key_F)},
        {QStringLiteral("cmdStampa"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {QStringLiteral("cmdGuida"), QKeySequence(Qt::Key_F1)},
        {QStringLiteral("cmdEsci"), QKeySequence(Qt::Key_Escape)},
        {QStringLiteral("cmdPrimo"), QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {QStringLiteral("cmdIndietro"), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {QStringLiteral("cmdAvanti"), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {QStringLiteral("cmdUltimo"), QKeySequence(Qt::CTRL | Qt::Key_End)},
    };
    // An unknown name gives an empty sequence, which addControl takes as no shortcut.
    return keys.value(name);
}

} // namespace

CardWindow::CardWindow(Context& ctx, const CardDescription& description, QWidget* parent)
    : WorkWindow(ctx, utf8(description.caption), description.panelSize, parent), m_card(description)
{
    // A misspelt name in a description would fail silently for ever after: stop at once.
    if (const QStringList problems = cardProblems(m_card); !problems.isEmpty())
        qFatal("Scheda %s: %s", m_card.objectName ? m_card.objectName : "?",
               qPrintable(problems.join(QStringLiteral("; "))));
    // The description must carry an objectName and a schema from here on: both are used without a
    // null check.
    setObjectName(QLatin1String(m_card.objectName));
    // One zero-filled byte per byte of the schema's record size, e.g. a 300-byte record gives a
    // 300-byte buffer.
    m_buffer = QByteArray(m_card.schema->size(), '\0');

    // StackOne shows one page at a time. The front panel, when there is one, is added first and
    // shown first; the card panel follows it.
    m_pages = new QStackedLayout(panel());
    m_pages->setStackingMode(QStackedLayout::StackOne);
    if (m_card.frontPanel) {
        m_front = m_card.frontPanel(*this);
        // Whatever parent the callback gave the widget, it now belongs to the panel so the stack
        // can hold it.
        m_front->setParent(panel());
        // The default name is set only when the callback left the widget unnamed.
        if (m_front->objectName().isEmpty())
            m_front->setObjectName(QStringLiteral("panAvvio"));
        m_pages->addWidget(m_front);
    }
    m_cardPanel = buildCardPanel();
    m_pages->addWidget(m_cardPanel);
    m_pages->setCurrentWidget(m_front ? m_front : m_cardPanel);
    // The window and its panel both empty the status line when the mouse passes over their bare
    // parts.
    clearsHint(this);
    clearsHint(panel());
    // Needs every record field already bound, so it must follow buildCardPanel.
    setUpFocusOrder();
    // Runs after the whole panel exists. Each child with a hint, or marked by clearsHint, gets
    // mouse tracking and this window's filter, so its mouse moves reach the window.
    for (QWidget* w : findChildren<QWidget*>())
        if (m_hints.contains(w) || w->property(kClearsHint).toBool()) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    installEventFilter(this);
}

QWidget* CardWindow::buildCardPanel()
{
    auto* card = new QWidget(panel());
    card->setObjectName(QStringLiteral("panContainer"));
    clearsHint(card);
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    auto* sections = new QVBoxLayout;
    sections->setSpacing(6);
    // Sections are numbered from 1, which gives names such as shpSezione1 and imgSezione1.
    for (qsizetype i = 0; i < m_card.sections.size(); ++i)
        sections->addWidget(makeSection(m_card.sections[i], int(i) + 1, card));
    // The stretch keeps the sections packed at the top when the panel is taller than they need.
    sections->addStretch(1);

    auto* status = new look::FilledBox(look::kSlateBlue, card, 4);
    status->setObjectName(QStringLiteral("recStato"));
    status->setFixedHeight(34);
    clearsHint(status);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(10, 0, 10, 0);
    m_info = new QLabel(utf8(m_card.readyText), status);
    clearsHint(m_info);
    m_info->setFont(look::tahoma(12));
    m_info->setStyleSheet(QStringLiteral("color: white;"));
    addControl(QStringLiteral("panInfo"), m_info);
    statusRow->addWidget(m_info);

    const bool toolbar = m_card.commandPlace == CommandPlace::Toolbar;
    // A toolbar gets corners of radius 4, a column of commands gets 6.
    auto* commandBox = new look::FilledBox(Qt::white, card, toolbar ? 4 : 6);
    commandBox->setObjectName(toolbar ? QStringLiteral("recBarra") : QStringLiteral("recComandi"));
    clearsHint(commandBox);
    QBoxLayout* commands = toolbar ? static_cast<QBoxLayout*>(new QHBoxLayout(commandBox))
                                   : static_cast<QBoxLayout*>(new QVBoxLayout(commandBox));
    commands->setContentsMargins(8, 4, 8, 4);
    commands->setSpacing(toolbar ? 2 : 7);
    // Commands stand in description order. Gap adds 12 pixels and Navigation puts the four arrows
    // inside the command box; every other kind becomes one button.
    for (const Command& c : m_card.commands) {
        if (c.kind == Cmd::Gap)
            commands->addSpacing(12);
        else if (c.kind == Cmd::Navigation)
            commands->addWidget(makeNavigation(commandBox));
        else
            commands->addWidget(makeCommand(c, toolbar));
    }
    // The stretch pushes the commands to the start of the box.
    commands->addStretch(1);

    if (toolbar) {
        // In toolbar layout the bar is row 0, the sections are row 1 and take all spare height,
        // and the status line is row 2.
        grid->addWidget(commandBox, 0, 0);
        grid->addLayout(sections, 1, 0);
        grid->addWidget(status, 2, 0);
        grid->setRowStretch(1, 1);
    } else {
        // In column layout the sections sit on the left. The fixed 164-pixel command column and
        // its boxes sit on the right, and a bottom row spanning both columns holds the status line
        // and its own arrows.
        commandBox->setFixedWidth(164);
        grid->addLayout(sections, 0, 0);
        auto* column = new QVBoxLayout;
        column->setSpacing(8);
        column->addWidget(commandBox, 1);
        for (const ColumnBox& box : m_card.columnBoxes)
            column->addWidget(makeColumnBox(box, card));
        grid->addLayout(column, 0, 1);
        auto* bottom = new QHBoxLayout;
        bottom->setSpacing(10);
        bottom->addWidget(status, 1);
        auto* nav = new look::FilledBox(Qt::white, card, 4);
        nav->setObjectName(QStringLiteral("recNavigazione"));
        nav->setFixedHeight(34);
        clearsHint(nav);
        auto* navRow = new QHBoxLayout(nav);
        navRow->setContentsMargins(6, 2, 6, 2);
        navRow->addWidget(makeNavigation(nav));
        bottom->addWidget(nav);
        grid->addLayout(bottom, 1, 0, 1, 2);
        grid->setRowStretch(0, 1);
    }
    // Only yearly archives get the hidden lblFile label, which holds the full path of the year's
    // file.
    if (m_card.archive.yearExtension) {
        m_file = new QLabel(card);
        m_file->hide();
        addControl(QStringLiteral("lblFile"), m_file);
    }
    // Runs after every field and label is registered, so each schema name that matches a control
    // binds to that control rather than to a new hidden label.
    bindRecordFields(card);
    return card;
}

QWidget* CardWindow::makeNavigation(QWidget* parent)
{
    auto* box = new QWidget(parent);
    clearsHint(box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Each arrow pairs its name, icon and hint with a member function that the click calls on this
    // window.
    const struct {
        const char* name;
        const char* icon;
        const char* hint;
        void (CardWindow::*command)();
    } arrows[] = {{"cmdPrimo", "primo", m_card.arrowHints.first, &CardWindow::first},
                  {"cmdIndietro", "indietro", m_card.arrowHints.previous, &CardWindow::previous},
                  {"cmdAvanti", "avanti", m_card.arrowHints.next, &CardWindow::next},
                  {"cmdUltimo", "ultimo", m_card.arrowHints.last, &CardWindow::last}};
    for (int i = 0; i < 4; ++i) {
        // The position label is inserted before the third arrow, giving first, previous, position,
        // next, last.
        if (i == 2) {
            m_position = new QLabel(box);
            m_position->setFixedWidth(82);
            m_position->setAlignment(Qt::AlignCenter);
            m_position->setFont(look::verdana(12, true));
            m_position->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
            clearsHint(m_position);
            addControl(QStringLiteral("lblPosizione"), m_position);
            row->addWidget(m_position);
        }
        auto* b = look::pictureButton(QLatin1String(arrows[i].name), QLatin1String(arrows[i].icon),
                                      30, box);
        connect(b, &QToolButton::clicked, this, arrows[i].command);
        addControl(QLatin1String(arrows[i].name), b, arrows[i].hint);
        row->addWidget(b);
    }
    return box;
}

QToolButton* CardWindow::makeCommand(const Command& c, bool inToolbar)
{
    // Every part the command leaves null falls back to the standard command of its kind.
    const StandardCommand& usual = standardCommand(c.kind);
    const char* name = c.name ? c.name : usual.name;
    const QString caption = utf8(c.caption ? c.caption : usual.caption);
    const QString icon = QLatin1String(c.icon ? c.icon : usual.icon);
    // Buttons are created without a parent; the layout that receives them reparents them.
    QToolButton* b = inToolbar ? look::pictureButton(QLatin1String(name), icon, 36, nullptr)
                               : look::commandButton(QLatin1String(name), caption, icon, nullptr);
    // A toolbar button shows only its picture, so its caption is kept as its accessible name.
    if (inToolbar)
        b->setAccessibleName(caption);
    addControl(QLatin1String(name), b, c.hint ? c.hint : usual.hint);
    std::function<void()> run;
    // The base window runs Nuovo through Esci itself. Every other kind (Own, Allega, Trova,
    // Esporta) runs the description's action, or shows kLater when it has none.
    switch (c.kind) {
    case Cmd::Nuovo:
        run = [this] { newCard(); };
        break;
    case Cmd::Duplica:
        run = [this] { duplicate(); };
        break;
    case Cmd::Salva:
        run = [this] { save(); };
        break;
    case Cmd::Anteprima:
        run = [this] { print(CardOutput::Preview); };
        break;
    case Cmd::Stampa:
        run = [this] { print(CardOutput::Print); };
        break;
    case Cmd::Pdf:
        run = [this] { print(CardOutput::Pdf); };
        break;
    case Cmd::Guida:
        run = [this] { m_ctx.help.show(this, m_card.help); };
        break;
    case Cmd::Esci:
        run = [this] { close(); };
        break;
    default:
        if (c.action)
            run = [this, action = c.action] { action(*this); };
        else
            run = [this] { m_ctx.messages.information(this, kLater); };
        break;
    }
    // With this window as the context, the connection ends when the window is destroyed.
    connect(b, &QToolButton::clicked, this, run);
    return b;
}

QWidget* CardWindow::makeColumnBox(const ColumnBox& box, QWidget* parent)
{
    auto* frame = new look::FilledBox(Qt::white, parent, 6);
    // The frame is named "rec" followed by the button's name without its first three characters,
    // e.g. button "btnMappa" gives frame "recMappa".
    frame->setObjectName(QStringLiteral("rec") + QLatin1String(box.button).mid(3));
    frame->setFixedWidth(164);
    clearsHint(frame);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(8, 6, 8, 8);
    v->setSpacing(4);
    auto* picture =
        look::pictureButton(QLatin1String(box.picture), QLatin1String(box.icon), 64, frame);
    auto* button = new QPushButton(utf8(box.caption), frame);
    button->setFixedSize(148, 32);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus); // like the commands: the focus stays in its field
    button->setFont(look::verdana(9, true));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: #427AA8; border: 1px solid #1F3F5F;"
                       " border-radius: 4px; }"
                       "QPushButton:hover { background: #FF8C00; border-color: #C86E00; }"));
    v->addWidget(picture, 0, Qt::AlignHCenter);
    v->addWidget(button, 0, Qt::AlignHCenter);
    addControl(QLatin1String(box.picture), picture, box.hint);
    addControl(QLatin1String(box.button), button, box.hint);
    // The picture and the button share one behaviour: the box's action, or kLater when it has
    // none.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(picture), static_cast<QAbstractButton*>(button)}) {
        if (box.action)
            connect(b, &QAbstractButton::clicked, this,
                    [this, action = box.action] { action(*this); });
        else
            connect(b, &QAbstractButton::clicked, this,
                    [this] { m_ctx.messages.information(this, kLater); });
    }
    return frame;
}

QWidget* CardWindow::makeSection(const CardSection& section, int number, QWidget* parent)
{
    auto* box = new look::FilledBox(look::kSectionFill, parent, 6);
    box->setObjectName(QStringLiteral("shpSezione%1").arg(number));
    clearsHint(box);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(6, 4, 8, 4);
    h->setSpacing(8);
    // A section with a picture gets a 64-pixel white box showing :/icons/<picture>.svg at 52 by
    // 52.
    if (section.picture) {
        auto* pictureBox = new look::FilledBox(Qt::white, box, 4);
        pictureBox->setFixedWidth(64);
        clearsHint(pictureBox);
        auto* pv = new QVBoxLayout(pictureBox);
        pv->setContentsMargins(4, 4, 4, 4);
        auto* img = new QLabel(pictureBox);
        img->setObjectName(QStringLiteral("imgSezione%1").arg(number));
        img->setPixmap(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(section.picture)))
                           .pixmap(QSize(52, 52)));
        img->setAlignment(Qt::AlignCenter);
        pv->addWidget(img);
        h->addWidget(pictureBox);
    }
    auto* v = new QVBoxLayout;
    v->setSpacing(0);
    // Each row is a horizontal layout in which a field stretches by its share; share 0 gives it no
    // stretch.
    for (const auto& row : section.rows) {
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        for (const CardField& f : row)
            r->addWidget(makeField(f), f.share);
        v->addLayout(r);
    }
    h->addLayout(v, 1);
    return box;
}

QToolButton* CardWindow::makeFieldButton(const CardButton& b)
{
    QToolButton* button = nullptr;
    // A caption makes a styled text button; without one the button is a 30-pixel picture button.
    // Either kind is registered with its hint.
    if (b.caption) {
        button = new QToolButton;
        button->setObjectName(QLatin1String(b.name));
        button->setText(utf8(b.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFixedHeight(30);
        button->setMinimumWidth(30);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus); // like the pictures: the focus stays in its field
        button->setFont(look::verdana(9, true));
        button->setStyleSheet(QStringLiteral(
            "QToolButton { color: white; background: #427AA8; border: 1px solid #1F3F5F;"
            " border-radius: 4px; padding: 0 6px; }"
            "QToolButton:hover { background: #FF8C00; border-color: #C86E00; }"));
    } else {
        button = look::pictureButton(QLatin1String(b.name), QLatin1String(b.icon), 30, nullptr);
    }
    addControl(QLatin1String(b.name), button, b.hint);
    if (b.action)
        connect(button, &QToolButton::clicked, this,
                [this, action = b.action, leaves = b.leavesField] {
                    // Buttons take no focus, so the field still holding it is first rewritten as
                    // leaving it would before the action runs.
                    if (leaves)
                        leaveFocusedField();
                    action(*this);
                });
    else
        connect(button, &QToolButton::clicked, this,
                [this] { m_ctx.messages.information(this, kLater); });
    return button;
}

QWidget* CardWindow::makeField(const CardField& f)
{
    QWidget* button = nullptr;
    // One button and no suffix sit directly right of the field. Several buttons, or any suffix,
    // are put together in one row widget.
    if (f.buttons.size() == 1 && !f.suffix) {
        button = makeFieldButton(f.buttons.first());
    } else if (!f.buttons.isEmpty() || f.suffix) {
        // Several buttons, or a text after the field: one row right of its frame.
        button = new QWidget;
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        for (const CardButton& b : f.buttons)
            row->addWidget(makeFieldButton(b));
        if (f.suffix) {
            auto* after = new QLabel(utf8(f.suffix));
            // The suffix label is named from the field's name without its first three characters,
            // e.g. "txtCap" gives "lblCapDopo".
            after->setObjectName(QStringLiteral("lbl") + QLatin1String(f.name).mid(3) +
                                 QStringLiteral("Dopo"));
            after->setFont(look::verdana(10, true));
            after->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
            row->addSpacing(2);
            row->addWidget(after);
        }
    }
    QWidget* field = nullptr;
    switch (f.kind) {
    case CardField::Edit:
        field = new QLineEdit;
        break;
    case CardField::Combo: {
        auto* c = new QComboBox;
        // Editable with no insertion and no completer, so anything typed stays as typed. Index -1
        // makes the combo start empty.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr); // typed codes stay as typed, also outside the list
        c->addItems(f.items);
        c->setCurrentIndex(-1);
        c->setMaxVisibleItems(16);
        // Share 0 fixes the combo at 76 pixels.
        if (f.share == 0)
            c->setFixedWidth(76);
        field = c;
        break;
    }
    case CardField::Check: {
        // A check box carries its own caption and returns early: it gets no FieldBox, no picture
        // and no field rule.
        auto* c = new QCheckBox(utf8(f.caption));
        c->setObjectName(QLatin1String(f.name));
        c->setFont(look::verdana(10, true));
        c->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
        addControl(QLatin1String(f.name), c, f.hint);
        if (button)
            button->setParent(c);
        return c;
    }
    }
    field->setObjectName(QLatin1String(f.name));
    field->setFont(look::verdana(12, true));
    // Plain edits get the rule with a null third argument; a combo's inner line edit gets the rule
    // with the combo passed as the third argument.
    if (QLineEdit* e = editOf(field))
        applyFieldRule(e, f.rule, e == field ? nullptr : field);
    addControl(QLatin1String(f.name), field, f.hint);
    QLabel* picture = nullptr;
    // The picture is named "img" followed by the field's name without its first three characters.
    if (f.picture)
        picture = look::picture(QStringLiteral("img") + QLatin1String(f.name).mid(3),
                                QStringLiteral(":/icons/%1.svg").arg(QLatin1String(f.picture)),
                                QSize(28, 28), nullptr);
    return new FieldBox(utf8(f.caption), field, nullptr, button, picture);
}

void CardWindow::bindRecordFields(QWidget* cardPanel)
{
    // Walks the schema in field order, so m_bound lists controls in record order.
    const RecordSchema& schema = *m_card.schema;
    for (const FieldDef& def : schema.fields()) {
        QWidget* w = m_controls.value(latin1(def.name));
        // A schema field with no control of its name gets a hidden, unhinted label under the same
        // name.
        if (!w) {
            // Hidden labels carry stored values with no visible field (attachments).
            auto* hidden = new QLabel(cardPanel);
            hidden->setObjectName(latin1(def.name));
            hidden->hide();
            addControl(latin1(def.name), hidden);
            w = hidden;
        }
        // Line edits, including those inside combos, cannot take more characters than the field's
        // capacity.
        if (QLineEdit* e = editOf(w))
            e->setMaxLength(def.capacity);
        m_bound.append(w);
    }
}

void CardWindow::setUpFocusOrder()
{
    // Layout order runs section by section, row by row, field by field, looking up each field's
    // bound control by name.
    QList<QWidget*> layoutOrder;
    for (const CardSection& s : m_card.sections)
        for (const auto& row : s.rows)
            for (const CardField& f : row)
                layoutOrder.append(boundControl(f.name));
    // With no Enter order given, Enter follows the layout order without check boxes. A given order
    // is taken exactly as listed.
    if (m_card.enterOrder.isEmpty()) {
        for (QWidget* w : layoutOrder)
            if (!qobject_cast<QCheckBox*>(w))
                m_enter.append(w);
    } else {
        for (const char* name : m_card.enterOrder)
            m_enter.append(boundControl(name));
    }
    // The filter lets the window see key presses in every control of the Enter chain.
    for (QWidget* w : m_enter)
        w->installEventFilter(this);
    QList<QWidget*> tab = layoutOrder;
    if (!m_card.tabOrder.isEmpty()) {
        tab.clear();
        for (const char* name : m_card.tabOrder)
            tab.append(boundControl(name));
    }
    // Chains each control to the next; a list of zero or one control sets no tab order.
    for (qsizetype i = 1; i < tab.size(); ++i)
        setTabOrder(tab[i - 1], tab[i]);
}

void CardWindow::addControl(const QString& name, QWidget* w, const char* hint)
{
    // A name the widget already carries is kept; the name passed is still its key in m_controls.
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    // A second control under the same name replaces the first in the map.
    m_controls.insert(name, w);
    // Without a hint a control gets no tooltip and no shortcut, even when its name is in the
    // shortcut table.
    if (!hint)
        return;
    m_hints.insert(w, utf8(hint));
    QString tip = utf8(hint);
    // Only buttons get shortcuts. Their tooltip then ends with the key in the platform's own
    // notation, e.g. " (Ctrl+S)" for cmdSalva.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (const QKeySequence key = shortcutOf(name); !key.isEmpty()) {
            b->setShortcut(key);
            m_shortcutButtons.append(b);
            tip +=
                QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QStringLiteral(")");
        }
    }
    w->setToolTip(tip);
}
