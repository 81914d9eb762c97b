#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QComboBox;
class QWidget;

// How a field treats the keys typed into it.
struct FieldRule {
    enum Casing { None, Trim, Upper, TrimUpper };
    Casing onKeyRelease = None;
    Casing onLeave = None;
    enum Keys { AllKeys, Digits, DigitsAndComma };
    Keys keys = AllKeys;
};

QString applyCasing(const QString& text, FieldRule::Casing casing);

// Installs the rule on an edit field (or the edit of an editable combo).
// keySource is the widget that receives the keys when it is not the edit itself (a combo).
void applyFieldRule(QLineEdit* edit, const FieldRule& rule, QWidget* keySource = nullptr);

// Digits-only fields accept these keys and swallow every other one.
bool isAcceptedKey(int key, const QString& text, FieldRule::Keys keys);
