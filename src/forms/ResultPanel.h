#pragma once

#include "forms/LineModel.h"

#include <QWidget>

struct Context;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The lines a search found or a list holds, with Trova to find a line in them, their printout
// and Chiudi: the part the search and the list windows share.
class ResultPanel final : public QWidget {
    Q_OBJECT
public:
    // Under a wide banner that names the list, as its printout does.
    ResultPanel(Context& ctx, const QString& title, QWidget* parent = nullptr);

    LineModel* model() const { return m_model; }
    QListView* list() const { return m_list; }
    QLineEdit* findField() const { return m_find; }
    QPushButton* findButton() const { return m_findButton; }

    // The count of the lines between Chiudi and Stampa, for windows that show one.
    QLabel* addCount();

    // A fresh start: no remembered find text, an empty find field.
    void reset();
    // Trova: from the selected line on, wrapping round, the next line holding the find text,
    // ASCII letters compared without case.
    void find();
    // The row selected, or -1.
    int selectedRow() const;

signals:
    // A line was double-clicked (or Enter pressed on it): the record it was built from.
    void recordChosen(qint64 number);
    void closeRequested();

private:
    void select(int row);

    Context& m_ctx;
    LineModel* m_model;
    QListView* m_list;
    QLineEdit* m_find;
    QPushButton* m_findButton;
    QString m_title;
    QHBoxLayout* m_commands = nullptr;
    QString m_remembered;
};
