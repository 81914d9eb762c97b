#pragma once

#include <QString>

class QKeyEvent;
class QLineEdit;
class QWidget;

// How a field treats what is typed or pasted into it, and what leaving it rewrites.
struct FieldRule {
    enum Casing { None, Trim, Upper, TrimUpper };
    Casing onKeyRelease = None;
    Casing onLeave = None;
    // The characters the field takes; navigation, editing and clipboard keys always work.
    enum Keys { AllKeys, Digits, DigitsAndComma };
    Keys keys = AllKeys;
    // Leaving the field rewrites a number: an amount with `decimals` places, a whole number, or
    // digits kept as they are and anything else (a value loaded or handed in) made "0".
    enum Number { NoNumber, Amount, Whole, DigitsOrZero };
    Number onLeaveNumber = NoNumber;
    int decimals = 2;
    // Numbers printed in groups (IBAN, card numbers) lose their spaces when pasted or typed.
    bool dropSpaces = false;
    // A length in characters that typing and pasting are held to, a paste being cut as typing
    // would be, for fields that must keep a longer value handed in whole (the field's own
    // maximum would cut it); 0 leaves it to the field.
    int validatedLength = 0;
};

QString applyCasing(const QString& text, FieldRule::Casing casing);

// Installs the rule on an edit field (or the edit of an editable combo).
// keySource is the widget that receives the keys when it is not the edit itself (a combo).
void applyFieldRule(QLineEdit* edit, const FieldRule& rule, QWidget* keySource = nullptr);

// Rewrites the field as leaving it would: Save runs it on the field that has the focus.
void applyLeaveRule(QLineEdit* edit);

// False for a key that would type a character the rule refuses; every other key passes.
bool isAcceptedKey(const QKeyEvent& key, FieldRule::Keys keys);
