#pragma once

// Finding what a test needs in a window, failing with a clear message instead of crashing.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

// Where a helper was called from, for its failure messages: __builtin_FILE() and
// __builtin_LINE() in a default argument give the caller's place, with GCC and clang alike
// (clang 14 has no std::source_location on GCC's library).
struct Where {
    const char* file;
    int line;
    Where(const char* f = __builtin_FILE(), int l = __builtin_LINE()) : file(f), line(l) {}
};

namespace detail {

// A widget of type T that stands in for a missing one, so that the failing test ends cleanly.
template <class T> T* standIn()
{
    if constexpr (std::is_default_constructible_v<T>) {
        static T* const widget = new T;
        return widget;
    } else {
        return nullptr;
    }
}

inline void fail(const QString& message, const Where& where)
{
    QTest::qFail(qPrintable(message), where.file, where.line);
}

} // namespace detail

// The child of that name and type. A missing one fails the test, naming it, and a stand-in
// comes back so that the test goes on to its end instead of handing a null pointer on.
template <class T = QWidget> T* child(const QObject* parent, const QString& name, Where where = {})
{
    if (T* found = parent ? parent->findChild<T*>(name) : nullptr)
        return found;
    detail::fail(QStringLiteral("no %1 named \"%2\" in %3")
                     .arg(QLatin1String(T::staticMetaObject.className()), name,
                          parent ? parent->objectName() : QStringLiteral("nothing")),
                 where);
    return detail::standIn<T>();
}

// Runs trigger, which must open a modal window, and act on that window once it is on screen.
// Fails instead of hanging when no modal window comes, or when it is still open deadlineMs
// after it came (it is then closed). True when act ran.
inline bool withModal(const std::function<void()>& trigger,
                      const std::function<void(QWidget*)>& act, int deadlineMs = 5000,
                      Where where = {})
{
    bool acted = false;
    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !acted) {
            acted = true;
            clock.start();
            act(modal);
        } else if (modal && clock.isValid() && clock.elapsed() > deadlineMs) {
            detail::fail(QStringLiteral("modal window %1 still open after %2 ms")
                             .arg(QLatin1String(modal->metaObject()->className()))
                             .arg(deadlineMs),
                         where);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    poll.start();
    trigger();
    poll.stop();
    if (!acted)
        detail::fail(QStringLiteral("no modal window opened"), where);
    return acted;
}
