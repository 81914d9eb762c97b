#pragma once

#include "forms/LineModel.h"
#include "platform/Context.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// What sets one list apart from another: its instructions and the box that says Trova has no
// lines to look in.
struct ResultTexts {
    // "Per spostarsi sulla voce successiva...": Trova pressed again moves on.
    bool repeatLine = true;
    // Under the list: what a line is for; none when empty.
    QString closingLine =
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    MessageKind emptyFind = MessageKind::Plain;
    // Chiudi and Stampa under the list, for windows that have no commands of their own there.
    bool commands = true;
};

// The lines a search found or a list holds, with Trova to find a line in them, their printout
// and Chiudi: the part the search and the list windows share.
class ResultPanel final : public QWidget {
    Q_OBJECT
public:
    // Under a wide banner that names the list, as its printout does; no banner for an empty
    // title.
    ResultPanel(Context& ctx, const QString& title, QWidget* parent = nullptr,
                const ResultTexts& texts = {});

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
    MessageKind m_emptyFind;
};
