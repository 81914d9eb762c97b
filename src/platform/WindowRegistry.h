#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The long-lived windows, reachable by their class name as the routing words name them.
class WindowRegistry {
public:
    void add(QWidget* window) { m_windows.append(window); }

    QWidget* byClass(const char* className) const
    {
        for (const auto& w : m_windows)
            if (w && w->inherits(className))
                return w;
        return nullptr;
    }

    template <class T> T* get() const
    {
        for (const auto& w : m_windows)
            if (auto* t = qobject_cast<T*>(w.data()))
                return t;
        return nullptr;
    }

    // Moving between work areas: the window of that class comes up maximised and current hides.
    void showInstead(QWidget* current, const char* className) const
    {
        if (QWidget* next = byClass(className)) {
            next->showMaximized();
            next->activateWindow();
        }
        current->hide();
    }

    const QList<QPointer<QWidget>>& all() const { return m_windows; }

private:
    QList<QPointer<QWidget>> m_windows;
};
