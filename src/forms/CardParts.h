#pragma once

// Pieces the two halves of the card window share: how it lays itself out and how it works.

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string_view>

namespace cardparts {

inline const char kClearsHint[] = "clearsHint";

inline QLineEdit* editOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return nullptr;
}

// A move over this widget, or over a part of it that is no field, empties the status line.
inline void clearsHint(QWidget* w)
{
    w->setProperty(kClearsHint, true);
    w->setMouseTracking(true);
}

inline QString latin1(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

inline QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace cardparts
