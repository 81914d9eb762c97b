#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// How a field treats what is typed or pasted into it, and what leaving it rewrites.
struct FieldRule {
    enum Casing { None, Trim, Upper, TrimUpper };
    Casing onKeyRelease = None;
    Casing onLeave = None;
    enum Keys { AllKeys, Digits, DigitsAndComma };
    Keys keys = AllKeys;
    // Leaving the field rewrites a number: an amount with `decimals` places, or a whole number.
    enum Number { NoNumber, Amount, Whole };
    Number onLeaveNumber = NoNumber;
    int decimals = 2;
    // A length the validator holds typing and pasting to, for fields that must keep a longer
    // value handed in whole (the field's own maximum would cut it); 0 leaves it to the field.
    int validatedLength = 0;
};

QString applyCasing(const QString& text, FieldRule::Casing casing);

// Installs the rule on an edit field (or the edit of an editable combo).
// keySource is the widget that receives the keys when it is not the edit itself (a combo).
void applyFieldRule(QLineEdit* edit, const FieldRule& rule, QWidget* keySource = nullptr);

// Digits-only fields accept these keys and swallow every other one.
bool isAcceptedKey(int key, const QString& text, FieldRule::Keys keys);
