#pragma once

#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

struct Context;

// A long-lived work area: maximised, the program's gradient, one centred panel. Closing it
// shows the main menu again and hides it; it is never destroyed before the end.
class WorkWindow : public look::GradientWidget {
    Q_OBJECT
public:
    WorkWindow(Context& ctx, const QString& caption, QSize panelSize, QWidget* parent = nullptr);

    QWidget* panel() const { return m_panel; }
    Context& context() const { return m_ctx; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Which long-lived window to show when this one closes.
    virtual Area nextArea() const { return Area::Avvio; }

    Context& m_ctx;

private:
    QWidget* m_panel;
};
