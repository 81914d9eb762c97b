#pragma once

#include "widgets/Look.h"

class QLabel;
class QLineEdit;
struct Context;

// The inventory menu: an article type for the inventory, and the two vehicle summaries.
class TfrmMenuRiepilogo final : public look::GradientWidget {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(Context& ctx, QWidget* parent = nullptr);

    QString tipologia() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openSummary(const char* which);

    Context& m_ctx;
    QLineEdit* m_tipologia;
    QLabel* m_wait;
    QLabel* m_memory;
};
