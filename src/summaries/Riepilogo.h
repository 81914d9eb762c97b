#pragma once

#include "summaries/SummaryWindow.h"

#include <QByteArray>

// The line of an article in the inventory: code, make and model, cost, stock and value.
QString inventarioLine(const char* record);

// Whether an article is of the type asked for: the type as typed, ASCII letters lower-cased,
// inside its own trimmed type lower-cased; an article without a type is of none. A type that is
// blank asks for every article.
class TypeFilter {
public:
    explicit TypeFilter(const QString& asked);

    bool all() const { return m_all; }
    bool matches(const char* record) const;

private:
    QByteArray m_needle; // lower-cased Windows-1252
    bool m_all = false;
    bool m_impossible = false; // a character no stored type can hold
};

// The article inventory: all the articles of the warehouse or those of one type, with the
// value of the goods in stock.
class TfrmRiepilogo final : public SummaryWindow {
    Q_OBJECT
public:
    // asked is the type as the inventory menu holds it.
    TfrmRiepilogo(Context& ctx, QWidget* owner, const QString& asked);

protected:
    bool listed(const char* record) const override;
    QString line(const char* record) const override;
    QString printTitle() const override;

private:
    TypeFilter m_filter;
    QLabel* m_type;
};
