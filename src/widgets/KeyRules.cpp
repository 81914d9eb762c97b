#include "widgets/KeyRules.h"

#include "archive/Decimal.h"
#include "archive/Text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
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

bool isAcceptedKey(int key, const QString& text, FieldRule::Keys keys)
{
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
    if (text.size() != 1)
        return false;
    const QChar c = text[0];
    if (c >= u'0' && c <= u'9')
        return true;
    return keys == FieldRule::DigitsAndComma && c == u',';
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

// A paste must not bring in what the key filter would have refused, nor more than the length
// the rule holds the field to.
class RuleValidator final : public QValidator {
public:
    RuleValidator(FieldRule::Keys keys, int maxLength, QObject* parent)
        : QValidator(parent), m_keys(keys), m_max(maxLength)
    {
    }
    State validate(QString& input, int&) const override
    {
        if (m_max > 0 && input.size() > m_max)
            return Invalid;
        for (const QChar c : input)
            if (!isAllowedChar(c, m_keys))
                return Invalid;
        return Acceptable;
    }

private:
    FieldRule::Keys m_keys;
    int m_max;
};

class RuleFilter final : public QObject {
public:
    RuleFilter(QLineEdit* edit, const FieldRule& rule) : QObject(edit), m_edit(edit), m_rule(rule)
    {
    }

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

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            return !isAcceptedKey(key->key(), key->text(), m_rule.keys);
        }
        case QEvent::KeyRelease:
            recase(m_rule.onKeyRelease);
            break;
        case QEvent::FocusOut:
            recase(m_rule.onLeave);
            if (m_rule.onLeaveNumber == FieldRule::Amount)
                rewrite(normalizeAmount(m_edit->text(), m_rule.decimals));
            else if (m_rule.onLeaveNumber == FieldRule::Whole)
                rewrite(normalizeWhole(m_edit->text()));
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

} // namespace

void applyFieldRule(QLineEdit* edit, const FieldRule& rule, QWidget* keySource)
{
    auto* filter = new RuleFilter(edit, rule);
    (keySource ? keySource : edit)->installEventFilter(filter);
    // A paste from the context menu releases no key: it gets the same casing as typing.
    if (rule.onKeyRelease != FieldRule::None)
        QObject::connect(edit, &QLineEdit::textEdited, filter,
                         [filter, casing = rule.onKeyRelease] { filter->recase(casing); });
    if (rule.keys != FieldRule::AllKeys || rule.validatedLength > 0)
        edit->setValidator(new RuleValidator(rule.keys, rule.validatedLength, edit));
}
