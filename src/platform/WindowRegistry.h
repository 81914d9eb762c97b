#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

// The long-lived windows, one for each place the program can move to.
enum class Area {
    Password,
    Avvio,
    CambiaPassword,
    Flotta,
    Clienti,
    Magazzino,
    Scadenzario,
    MenuRiepilogo,
    MenuContratti,
    ContrattiAcquisto,
    ContrattiVendita,
};

// The long-lived windows, reachable by the area they show, in the order they were created.
class WindowRegistry {
public:
    void add(Area area, QWidget* window) { m_windows.append({area, window}); }

    QWidget* window(Area area) const
    {
        for (const auto& [a, w] : m_windows)
            if (a == area)
                return w;
        return nullptr;
    }

    template <class T> T* get() const
    {
        for (const auto& entry : m_windows)
            if (auto* t = qobject_cast<T*>(entry.second.data()))
                return t;
        return nullptr;
    }

    // Moving between work areas: the window of that area comes up maximised and current hides.
    // With no such window current stays on screen, so the user is never left with none.
    bool showInstead(QWidget* current, Area area) const
    {
        QWidget* next = window(area);
        if (!next)
            return false;
        next->showMaximized();
        next->activateWindow();
        if (next != current)
            current->hide();
        return true;
    }

    QList<QWidget*> all() const
    {
        QList<QWidget*> windows;
        for (const auto& entry : m_windows)
            windows.append(entry.second);
        return windows;
    }

private:
    QList<std::pair<Area, QPointer<QWidget>>> m_windows;
};
