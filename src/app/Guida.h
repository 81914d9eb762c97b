#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Context;

// The help window: one topic and a link to the manual "Guida.pdf".
class TfrmGuida final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(Context& ctx, QWidget* parent = nullptr);

    // Shows the topic of that title; an unknown title shows the title alone.
    void setTopic(const QString& title);

    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    LinkLabel* lnkWeb;
    QLabel* imgPDF;
    QPushButton* btnChiudi;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openManual();

    Context& m_ctx;
};
