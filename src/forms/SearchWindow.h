#pragma once

#include "forms/ArchiveViews.h"

#include <QDialog>

class CardWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class ResultPanel;

// The search of an archive, built from its view: up to ten criteria, then the lines found,
// Trova among them, their printout, and a double-click that copies the chosen record into the
// window the routing word names.
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    SearchWindow(Context& ctx, QWidget* owner, const SearchView& view);

    // The word of the window that opened it, where a chosen record goes.
    void setRoute(const QString& word);
    QString route() const;

    // Cerca, as its button does.
    void search();
    ResultPanel* results() const { return m_results; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildCriteriaPanel();
    QWidget* buildResultPanel();
    void import(qint64 number);
    QString archivePath() const;

    Context& m_ctx;
    const SearchView& m_view;
    QWidget* m_owner;
    QList<QLineEdit*> m_criteria;
    QStackedLayout* m_pages = nullptr;
    QWidget* m_criteriaPanel = nullptr;
    QWidget* m_resultPanel = nullptr;
    ResultPanel* m_results = nullptr;
    QLabel* m_memory = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_wait = nullptr;
    QLabel* m_found = nullptr;
};
