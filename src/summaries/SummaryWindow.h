#pragma once

#include "archive/RecordSchema.h"
#include "platform/Context.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;
class ResultPanel;

// What one summary reads and how it names things.
struct SummaryKind {
    const char* objectName = nullptr;
    const char* caption = nullptr;
    const char* banner = nullptr;   // over the list
    const char* fileName = nullptr; // in the program folder
    const RecordSchema* schema = nullptr;
    FieldRef amount{};           // what each listed record adds to the total
    std::vector<FieldRef> hot{}; // the fields the listing reads, fetched ahead
    int longestLine = 0;         // the most characters a line can hold
    int minimumWidth = 1400;     // pixels the list scrolls over, at least
    const char* countHead = "Il presente riepilogo contiene ";
    const char* countTail = nullptr; // after the number of lines
    const char* printButton = "Stampa riepilogo";
    HelpTopicId help = HelpTopicId::Panoramica;
};

// The records of an archive that a summary takes, a line each, with the total of one amount of
// theirs: a maximised window whose lines cannot be opened, Trova among them, and their printout
// with the total under them.
class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    ResultPanel* results() const { return m_results; }
    void print();

protected:
    SummaryWindow(Context& ctx, QWidget* owner, SummaryKind kind);

    virtual bool listed(const char* record) const = 0;
    virtual QString line(const char* record) const = 0;
    virtual QString printTitle() const = 0;
    // Above the list, for what the summary shows of its selection.
    QVBoxLayout* header() const { return m_header; }

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

    Context& m_ctx;

private:
    void fill();

    const SummaryKind m_kind;
    QVBoxLayout* m_header = nullptr;
    ResultPanel* m_results = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_print = nullptr;
};
