#pragma once

#include "archive/Look.h"

struct Context;

// The main menu: six work areas and the corner pictures. Closing it ends the program.
class TfrmAvvio final : public look::GradientWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(Context& ctx, QWidget* parent = nullptr);

    static const QString kHelpTopic;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openArea(const char* windowClass);
    Context& m_ctx;
};
