/*
 * Filters and rewrites the text of line edits according to a FieldRule. applyFieldRule installs a
 * RuleFilter as an event filter: on a key press isAcceptedKey decides whether the key is
 * swallowed, and on a key release or a focus-out the filter rewrites the text with applyCasing.
 * Pasted text reaches the same rewrite through textEdited, and a regular-expression validator
 * refuses characters the key filter would have refused.
 */
#include "archive/FieldRules.h"

#include "archive/Cp1252.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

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
    // Reached only by a value outside the enum, which leaves the text as it is.
    return text;
}

bool isAcceptedKey(int key, const QString& text, FieldRule::Keys keys)
{
    // AllKeys passes every key, including shortcuts that carry no text.
    if (keys == FieldRule::AllKeys)
        return true;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    // Any other key without exactly one character of text, such as Tab, Home or the up arrow, is
    // refused.
    if (text.size() != 1)
        return false;
    const QChar c = text[0];
    if (c >= u'0' && c <= u'9')
        return true;
    // A comma passes only under DigitsAndComma; under Digits "," is refused.
    return keys == FieldRule::DigitsAndComma && c == u',';
}

namespace {

// Parented to the edit, so it is deleted with the edit even when it filters another widget.
class RuleFilter final : public QObject {
public:
    RuleFilter(QLineEdit* edit, const FieldRule& rule) : QObject(edit), m_edit(edit), m_rule(rule)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true consumes the event, so a refused key never reaches the widget.
            return !isAcceptedKey(key->key(), key->text(), m_rule.keys);
        }
        case QEvent::KeyRelease:
            rewrite(m_rule.onKeyRelease);
            break;
        case QEvent::FocusOut:
            rewrite(m_rule.onLeave);
            break;
        default:
            break;
        }
        // Every other event goes on to the widget, including the release and focus-out just
        // handled.
        return false;
    }

public:
    void rewrite(FieldRule::Casing casing)
    {
        if (casing == FieldRule::None)
            return;
        const QString now = applyCasing(m_edit->text(), casing);
        // Skips setText when nothing changes, so the selection and the cursor stay untouched.
        if (now == m_edit->text())
            return;
        const int cursor = m_edit->cursorPosition();
        m_edit->setText(now);
        // The cursor is clamped to the new length: "ab " with the cursor at 3, trimmed to "ab",
        // puts it at 2.
        m_edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(now.size())));
    }

private:
    QLineEdit* m_edit;
    FieldRule m_rule;
};

} // namespace

void applyFieldRule(QLineEdit* edit, const FieldRule& rule, QWidget* keySource)
{
    // The filter's parent is always the edit. The rewrite calls setText, which does not emit
    // textEdited, so the connection made below never calls itself again.
    auto* filter = new RuleFilter(edit, rule);
    (keySource ? keySource : edit)->installEventFilter(filter);
    // A paste from the context menu releases no key: it gets the same casing as typing.
    if (rule.onKeyRelease != FieldRule::None)
        QObject::connect(edit, &QLineEdit::textEdited, filter,
                         [filter, casing = rule.onKeyRelease] { filter->rewrite(casing); });
    // A paste must not bring in what the key filter would have refused.
    if (rule.keys == FieldRule::Digits)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    else if (rule.keys == FieldRule::DigitsAndComma)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), edit));
}
