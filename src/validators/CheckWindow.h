#pragma once

#include "widgets/FieldBox.h"

#include <QDialog>
#include <QString>

struct Context;
class QLabel;
class QLineEdit;
class QPushButton;

namespace validators {

// What sets one check window apart from the others.
struct CheckWindowLook {
    QString caption;
    QString instruction;
    QString fieldName; // "txt..."; its frame is named with "eff" in place of "txt"
    int maxLength;
    bool digitsOnly;    // only digits, Backspace, Delete, Left and Right get through
    bool tidyOnRelease; // after each key the text becomes its trimmed upper-case form
    QString icon;
    bool groupedNumber = false; // printed in groups: a paste loses its spaces
};

// The small fixed dialog every check shares: a picture, an instruction, one field, the
// buttons Controlla and Chiudi. Subclasses say what Controlla does.
class CheckWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* const imgLogo;
    QLabel* const lblIstruzioni;
    QPushButton* const btnControlla;
    QPushButton* const btnChiudi;

    int fieldMaxLength() const { return m_look.maxLength; }

protected:
    CheckWindow(Context& ctx, QWidget* owner, const CheckWindowLook& look);

    virtual void check() = 0;
    QLineEdit* field() const { return m_field; }
    HighlightFrame* frame() const { return m_frame; }
    Context& m_ctx;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CheckWindowLook m_look;
    HighlightFrame* m_frame;
    QLineEdit* m_field;
};

} // namespace validators
