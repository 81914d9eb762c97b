/*
 * Declares the password-change window, whose widget pointers are public and are all set by its
 * constructor.
 */
#pragma once

#include <QWidget>

class HighlightFrame;
class QLineEdit;
class QPushButton;
struct Context;

// Changes the access password; closing it brings back the password window.
class TfrmCambiaPassword final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    HighlightFrame* effPasswordOld;
    HighlightFrame* effPasswordNew;
    HighlightFrame* effConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Enables OK only while all three fields have text.
    void updateOk();
    void change();

    Context& m_ctx;
};
