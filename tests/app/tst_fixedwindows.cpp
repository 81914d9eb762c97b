/*
 * Builds each fixed-size window of the program on a fresh TestContext and shows it. It then checks
 * that both the widget and its native window carry exactly the title-bar hints and no button
 * hints, and that the window's size cannot change.
 */
#include "TestContext.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace {

using Make = QWidget* (*)(Context&);

template <class W> QWidget* make(Context& ctx)
{
    return new W(ctx, nullptr);
}

} // namespace

// Registers the function-pointer type so that each window class can go through a QTest column as
// make<W>, which builds W with no parent.
Q_DECLARE_METATYPE(Make)

// The fixed-size windows ask the window manager for a title bar and no window buttons.
class TestFixedWindows : public QObject {
    Q_OBJECT
private slots:
    void titleBarWithoutButtons_data();
    void titleBarWithoutButtons();
};

void TestFixedWindows::titleBarWithoutButtons_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::newRow("password") << &make<TfrmPassword> << Qt::Window;
    QTest::newRow("change password") << &make<TfrmCambiaPassword> << Qt::Window;
    QTest::newRow("help") << &make<TfrmGuida> << Qt::Dialog;
    QTest::newRow("information") << &make<TfrmInfo> << Qt::Dialog;
    QTest::newRow("maker") << &make<TfrmSplash> << Qt::Dialog;
    QTest::newRow("codice fiscale") << &make<TfrmCodFisc> << Qt::Dialog;
    QTest::newRow("partita IVA") << &make<TfrmPartitaIva> << Qt::Dialog;
    QTest::newRow("payment card") << &make<TfrmCarta> << Qt::Dialog;
    QTest::newRow("IBAN") << &make<TfrmIban> << Qt::Dialog;
}

void TestFixedWindows::titleBarWithoutButtons()
{
    QFETCH(Make, make);
    QFETCH(Qt::WindowType, type);
    // The context is declared first, so it outlives the window destroyed at the end of the scope.
    TestContext tc;
    const std::unique_ptr<QWidget> w(make(tc.context));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Exactly these: no minimise, maximise, close, system menu or help button.
    const Qt::WindowFlags asked = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    QCOMPARE(w->windowFlags(), asked);
    // The native window exists once the widget is shown, and its flags are what the window manager
    // is asked for.
    QCOMPARE(w->windowHandle()->flags(), asked);
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

QTEST_MAIN(TestFixedWindows)
#include "tst_fixedwindows.moc"
