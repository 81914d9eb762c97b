#include "widgets/KeyRules.h"

#include "archive/Decimal.h"
#include "archive/Text.h"
#include "widgets/FieldBox.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>

#include <algorithm>

QString applyCasing(const QString& text, FieldRule::Casing casing)
{
    switch (casing) {
    case FieldRule::None:
        return text;
    case FieldRule::Trim:
        return trimControls(text);
    case FieldRule::Upper:
        return asciiUpper(text);
    case FieldRule::TrimUpper:
        return asciiUpper(trimControls(text));
    }
    return text;
}

namespace {

bool isAllowedChar(QChar c, FieldRule::Keys keys)
{
    switch (keys) {
    case FieldRule::AllKeys:
        return true;
    case FieldRule::Digits:
        return c >= u'0' && c <= u'9';
    case FieldRule::DigitsAndComma:
        return (c >= u'0' && c <= u'9') || c == u',';
    }
    return true;
}

// Digits stay, an empty text too; anything else becomes "0".
QString digitsOrZero(const QString& text)
{
    const bool digits = std::all_of(text.cbegin(), text.cend(),
                                    [](QChar c) { return isAllowedChar(c, FieldRule::Digits); });
    return digits ? text : QStringLiteral("0");
}

// The characters an edit put in: what stands between the part the old and the new text begin
// with and the part they end with.
QStringView insertedPart(QStringView before, QStringView after)
{
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

// Refuses whole what the key filter would have refused (a paste with a letter in a digits
// field) and what goes beyond the length. Only what the user puts in is judged, so a stored
// value the keys could not type (a negative stock) stays editable. A value handed in by the
// program is never changed: QLineEdit would store whatever a validator rewrote, also through
// setText().
class RuleValidator final : public QValidator {
public:
    RuleValidator(const FieldRule& rule, QLineEdit* edit)
        : QValidator(edit), m_edit(edit), m_rule(rule), m_before(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_before = t; });
    }
    State validate(QString& input, int&) const override
    {
        // setText() forgets the edit history: what comes in unmodified was handed in.
        if (!m_edit->isModified())
            return Acceptable;
        const QStringView inserted = insertedPart(m_before, input);
        for (const QChar c : inserted)
            if (!isAllowedChar(c, m_rule.keys))
                return Invalid;
        if (m_rule.validatedLength > 0 && !inserted.isEmpty() &&
            characterCount(input) > m_rule.validatedLength)
            return Invalid;
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
    FieldRule m_rule;
    QString m_before; // the text before the edit being judged
};

class RuleFilter final : public QObject {
public:
    RuleFilter(QLineEdit* edit, const FieldRule& rule) : QObject(edit), m_edit(edit), m_rule(rule)
    {
        setObjectName(QLatin1String(kName));
    }
    static constexpr char kName[] = "regolaCampo";

    // Rewrites the text keeping the cursor on the same character; trimmed tells that the new
    // text lost the leading blanks of the old one.
    void rewrite(const QString& now, bool trimmed = false)
    {
        const QString before = m_edit->text();
        if (now == before)
            return;
        qsizetype lead = 0;
        while (trimmed && lead < before.size() && before[lead].unicode() <= 32)
            ++lead;
        const auto cursor = std::clamp<qsizetype>(m_edit->cursorPosition() - lead, 0, now.size());
        m_edit->setText(now);
        m_edit->setCursorPosition(static_cast<int>(cursor));
    }
    void recase(FieldRule::Casing casing)
    {
        if (casing != FieldRule::None)
            rewrite(applyCasing(m_edit->text(), casing),
                    casing == FieldRule::Trim || casing == FieldRule::TrimUpper);
    }
    // A paste as the rule wants it: a grouped number without its spaces, cut to the length
    // that is left, the way typing stops at the limit.
    void paste()
    {
        QString text = QGuiApplication::clipboard()->text();
        text.replace(u'\n', u' ').remove(u'\r');
        if (m_rule.dropSpaces)
            text.remove(u' ');
        if (m_rule.validatedLength > 0) {
            const qsizetype room = m_rule.validatedLength - characterCount(m_edit->text()) +
                                   characterCount(m_edit->selectedText());
            text = firstCharacters(text, std::max<qsizetype>(room, 0)).toString();
        }
        m_edit->insert(text);
    }
    void leave()
    {
        recase(m_rule.onLeave);
        QString number;
        if (m_rule.onLeaveNumber == FieldRule::Amount)
            number = normalizeAmount(m_edit->text(), m_rule.decimals);
        else if (m_rule.onLeaveNumber == FieldRule::Whole)
            number = normalizeWhole(m_edit->text());
        else if (m_rule.onLeaveNumber == FieldRule::DigitsOrZero)
            number = digitsOrZero(m_edit->text());
        // A written form the field cannot hold would be cut: the number stays as typed.
        if (!number.isNull() && characterCount(number) <= m_edit->maxLength())
            rewrite(number);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste) && m_edit->isEnabled() && !m_edit->isReadOnly()) {
                paste();
                return true;
            }
            return !isAcceptedKey(*key, m_rule.keys);
        }
        case QEvent::KeyRelease:
            recase(m_rule.onKeyRelease);
            break;
        case QEvent::FocusOut:
            // A focused field being destroyed loses its focus in ~QWidget, when it is no
            // longer a line edit: nothing is left to rewrite.
            if (!isPopupFocus(event) && qobject_cast<QLineEdit*>(static_cast<QObject*>(m_edit)))
                leave();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    FieldRule m_rule;
};

// The menu's paste action, known by the shortcut its text shows.
QAction* pasteAction(QMenu* menu)
{
    const QString key =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions())
        if (a->text().endsWith(key))
            return a;
    return nullptr;
}

} // namespace

bool isAcceptedKey(const QKeyEvent& key, FieldRule::Keys keys)
{
    if (keys == FieldRule::AllKeys)
        return true;
    // Shortcuts pass (copy, paste, undo...): a paste is checked by the validator. Ctrl and Alt
    // together are AltGr on some keyboards, which types characters.
    const Qt::KeyboardModifiers mods = key.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (ctrl != alt || (mods & Qt::MetaModifier))
        return true;
    const QString text = key.text();
    if (text.isEmpty() || !text[0].isPrint())
        return true; // Tab, Enter, Escape, arrows, Home, End, Backspace, Delete
    return std::all_of(text.cbegin(), text.cend(),
                       [keys](QChar c) { return isAllowedChar(c, keys); });
}

void applyFieldRule(QLineEdit* edit, const FieldRule& rule, QWidget* keySource)
{
    auto* filter = new RuleFilter(edit, rule);
    (keySource ? keySource : edit)->installEventFilter(filter);
    if (rule.dropSpaces || rule.validatedLength > 0) {
        // The context menu's paste goes through the rule as Ctrl+V does.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit, &QWidget::customContextMenuRequested, filter,
                         [edit, filter](const QPoint& at) {
                             QMenu* menu = edit->createStandardContextMenu();
                             if (QAction* paste = pasteAction(menu)) {
                                 paste->setObjectName(QStringLiteral("edit-paste"));
                                 paste->disconnect();
                                 QObject::connect(paste, &QAction::triggered, filter,
                                                  [filter] { filter->paste(); });
                             }
                             menu->setAttribute(Qt::WA_DeleteOnClose);
                             menu->popup(edit->mapToGlobal(at));
                         });
    }
    // A paste from the context menu releases no key: it gets the same casing as typing.
    if (rule.onKeyRelease != FieldRule::None)
        QObject::connect(edit, &QLineEdit::textEdited, filter,
                         [filter, casing = rule.onKeyRelease] { filter->recase(casing); });
    if (rule.keys != FieldRule::AllKeys || rule.dropSpaces || rule.validatedLength > 0)
        edit->setValidator(new RuleValidator(rule, edit));
}

void applyLeaveRule(QLineEdit* edit)
{
    if (QObject* filter =
            edit->findChild<QObject*>(QLatin1String(RuleFilter::kName), Qt::FindDirectChildrenOnly))
        static_cast<RuleFilter*>(filter)->leave();
}
