/*
 * Checks WindowRegistry, which links Area values to widgets. showInstead shows the window
 * registered for an area and hides the current one. When the area has none it returns false and
 * leaves the current window on screen. all gives the widgets in the order they were added. window
 * gives null for an area without a widget, or whose widget has been destroyed.
 */
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QTest>

class TestWindowRegistry : public QObject {
    Q_OBJECT
private slots:
    void movesToTheWindowOfAnArea();
    void aMissingWindowLeavesTheCurrentOneOnScreen();
};

void TestWindowRegistry::movesToTheWindowOfAnArea()
{
    WindowRegistry registry;
    QWidget menu, customers;
    registry.add(Area::Avvio, &menu);
    registry.add(Area::Clienti, &customers);
    menu.show();
    QVERIFY(registry.showInstead(&menu, Area::Clienti));
    QVERIFY(customers.isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(registry.window(Area::Avvio), &menu);
    // The list follows the order of the add calls, menu first.
    QCOMPARE(registry.all(), (QList<QWidget*>{&menu, &customers}));
}

void TestWindowRegistry::aMissingWindowLeavesTheCurrentOneOnScreen()
{
    WindowRegistry registry;
    QWidget customers;
    registry.add(Area::Clienti, &customers);
    customers.show();
    QVERIFY(!registry.showInstead(&customers, Area::Avvio));
    QVERIFY(customers.isVisible());
    QCOMPARE(registry.window(Area::Flotta), nullptr);
    {
        // A window destroyed before the end is no longer found.
        QWidget gone;
        // The widget is destroyed when this block ends, so the registry must not hand back the
        // stale pointer afterwards.
        registry.add(Area::Flotta, &gone);
    }
    QCOMPARE(registry.window(Area::Flotta), nullptr);
}

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
