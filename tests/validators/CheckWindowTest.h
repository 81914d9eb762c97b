#pragma once

#include "TestContext.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// A check window of type W, shown and active, so that focus and keys behave as on a desktop.
template <class W> struct ShownCheck {
    TestContext tc;
    W w{tc.context, nullptr};

    ShownCheck()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    RecordingMessages& messages() { return tc.messages; }
};

// Runs act on the next modal dialog as soon as exec() has put it on screen.
inline void onModal(std::function<void(QDialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(d);
        }
    });
    timer->start();
}

Q_DECLARE_METATYPE(RecordedMessage::Kind)
