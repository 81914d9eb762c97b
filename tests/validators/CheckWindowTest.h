#pragma once

#include "Find.h"
#include "TestContext.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
