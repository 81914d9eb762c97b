#pragma once

#include <QDialog>

#include <array>

class CardWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct Context;

// The three files attached to a card, with their descriptions: the card's six hidden labels
// come in when the routing word is set, and go back when the user applies them. Nothing is
// stored until the card is saved.
class TfrmAllegaCartella final : public QDialog {
    Q_OBJECT
public:
    TfrmAllegaCartella(Context& ctx, QWidget* owner);

    // The word of the card it serves; that card's attachments fill the slots.
    void setRoute(const QString& word);
    QString route() const;

    // Applica e chiudi, as its button does.
    void apply();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Slot {
        QLineEdit* file = nullptr;
        QLineEdit* description = nullptr;
        QToolButton* erase = nullptr;
        QPushButton* browse = nullptr;
        QPushButton* open = nullptr;
    };

    QWidget* makeSlot(int number, Slot& slot);
    void browse(const Slot& slot);
    CardWindow* card() const;

    Context& m_ctx;
    std::array<Slot, 3> m_slots{};
    QLabel* m_memory = nullptr;
};
