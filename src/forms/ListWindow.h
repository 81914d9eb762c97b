#pragma once

#include "forms/ArchiveViews.h"

#include <QDialog>

class ResultPanel;

// The records of an archive that meet a condition, built from its view: Trova among the lines,
// their printout, and a double-click that opens the chosen record in its card.
class ListWindow : public QDialog {
    Q_OBJECT
public:
    ListWindow(Context& ctx, QWidget* owner, const ListView& view);

    ResultPanel* results() const { return m_results; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fill();
    void openRecord(qint64 number);
    QString archivePath() const;

    Context& m_ctx;
    const ListView& m_view;
    QWidget* m_owner;
    ResultPanel* m_results = nullptr;
};
