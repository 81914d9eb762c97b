#pragma once

#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

struct Context;

// The main menu: six work areas and the corner pictures. Closing it ends the program.
class TfrmAvvio final : public look::GradientWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(Context& ctx, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openArea(Area area);
    Context& m_ctx;
};
