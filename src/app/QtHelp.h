#pragma once

#include "platform/Context.h"

// The help door of the real program: a modal help window owned by the asking window.
class QtHelp final : public Help {
public:
    // The context is handed over once it exists, since it holds this door itself.
    void setContext(Context* context) { m_context = context; }
    void show(QWidget* owner, HelpTopicId topic) override;

private:
    Context* m_context = nullptr;
};
