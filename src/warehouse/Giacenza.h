#pragma once

#include <QDialog>

class CardWindow;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The stock update window over the warehouse card's stock, opened by "+" (add) or "-".
void openStockUpdate(CardWindow& card, bool add);

// Adds a quantity to the stock on the card, or takes it away; the card's Save stores it.
class TfrmGiacenza final : public QDialog {
    Q_OBJECT
public:
    TfrmGiacenza(Context& ctx, CardWindow& card, bool add);

    // Calcola totale; false when no total could be written.
    bool calculate();
    // Applica e chiudi: the total into the card, then the window closes.
    void apply();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Outcome { Done, StockUnreadable, Failed };
    Outcome compute();
    bool adds() const;

    Context& m_ctx;
    CardWindow& m_card;
    QLineEdit* m_stock;
    QLabel* m_modeLabel;
    QLineEdit* m_quantity;
    QPushButton* m_calculate;
    QLineEdit* m_total;
};
