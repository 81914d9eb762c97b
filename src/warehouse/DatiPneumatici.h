#pragma once

#include <QDialog>
#include <QList>

class CardWindow;

// The tyre data window over the warehouse card's make, model and four tyre grades.
void openTyreData(CardWindow& card);

// The grades of the European tyre label with the article's make and model, handed back to
// the card; the card's Save stores them.
class TfrmDatiPneumatici final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(CardWindow& card);

    // Applica e chiudi.
    void apply();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CardWindow& m_card;
    QList<QWidget*> m_fields; // the Enter cycle, which is also the card's order of the values
};
