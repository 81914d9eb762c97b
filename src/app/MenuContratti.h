#pragma once

#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

class QLabel;
struct Context;

// Chooses the contract type; on closing, its routing word says which window comes next.
class TfrmMenuContratti final : public look::GradientWidget {
    Q_OBJECT
public:
    explicit TfrmMenuContratti(Context& ctx, QWidget* parent = nullptr);

    void setRoute(const QString& word);
    QString route() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Context& m_ctx;
    QLabel* m_memory;
};

// The window a contracts-menu routing word leads to.
Area contractsMenuTarget(const QString& word);
