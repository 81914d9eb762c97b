/*
 * Tests ReportPrinter's preview and print dialogs from inside them. Before each blocking preview
 * or print call, the test arms whenModal, which waits for the call's modal dialog, runs a check on
 * it and then rejects it so that the call returns. A captured flag records that the check really
 * ran; without it, a dialog that never opened would pass unnoticed. The tests that install the Qt
 * translation remove it again before their last verification, so a failure cannot leave it
 * installed.
 */
#include "Find.h"
#include "TestContext.h"
#include "forms/CardPrintout.h"
#include "platform/QtPlatform.h"
#include "report/ReportPrinter.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QWidgetAction>

namespace {

// Runs `check` on the modal dialog once it is up, then closes it.
template <class Dialog, class Check> void whenModal(Check check)
{
    // The zero-delay shot fires only once an event loop turns, that is inside the blocking preview
    // or print call, so polling starts after the test has made that call.
    QTimer::singleShot(0, [check] {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, check] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            // A tick before the dialog is up, or while another kind of modal window is on top,
            // just waits for the next tick 20 ms later.
            if (!dialog)
                return;
            // The timer is stopped before check runs, so check runs once even if it spins the
            // event loop; deleteLater frees the timer once control is back in the loop.
            timer->stop();
            timer->deleteLater();
            check(dialog);
            // A failing QVERIFY inside check returns only from check, so the dialog is still
            // rejected and the blocking call still returns.
            dialog->reject();
        });
        timer->start(20);
    });
}

} // namespace

class TestReportPrinter : public QObject {
    Q_OBJECT

private slots:
    void previewShowsThePreparedPages();
    void previewOpensMaximisedAtPageWidth_data();
    void previewOpensMaximisedAtPageWidth();
    void cancelledPrintDialogPrintsNothing();
    void previewSpeaksItalianWithQtTranslation();
};

void TestReportPrinter::previewShowsThePreparedPages()
{
    TestContext t;
    ReportPrinter printer(t.messages);
    ReportDocument card = cardLayout();
    fillCard(card, QStringLiteral("SCHEDA"), {}, t.clock.now());
    bool seen = false;
    whenModal<QPrintPreviewDialog>([&seen](QPrintPreviewDialog* dialog) {
        seen = true;
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages);
        // The card filled with one title and no rows is expected to fit on exactly one page.
        QCOMPARE(pages->pageCount(), 1);
        QAction* fullScreen = nullptr;
        // No translation is installed in this test, so this Italian text has to come from
        // ReportPrinter itself rather than from Qt's catalogue.
        for (QAction* a : dialog->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Schermo intero"))
                fullScreen = a;
        QVERIFY(fullScreen);
        // The action toggles: the first trigger enters full screen and the second leaves it.
        fullScreen->trigger();
        QVERIFY(dialog->windowState() & Qt::WindowFullScreen);
        fullScreen->trigger();
        QVERIFY(!(dialog->windowState() & Qt::WindowFullScreen));
    });
    printer.preview(nullptr, card);
    QVERIFY(seen);
    QVERIFY(t.messages.shown.isEmpty());
}

void TestReportPrinter::previewOpensMaximisedAtPageWidth_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("Qt's texts") << false;
    QTest::newRow("Italian") << true;
}

void TestReportPrinter::previewOpensMaximisedAtPageWidth()
{
    QFETCH(bool, translated);
    // The QCOMPARE makes the translated row fail outright when the translation cannot be
    // installed, instead of quietly testing Qt's own texts twice.
    QTranslator* translator = translated ? installQtTranslation() : nullptr;
    QCOMPARE(bool(translator), translated);
    TestContext t;
    ReportPrinter printer(t.messages);
    bool seen = false;
    whenModal<QPrintPreviewDialog>([&seen](QPrintPreviewDialog* dialog) {
        seen = true;
        QVERIFY(dialog->windowState() & Qt::WindowMaximized);
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages);
        QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
        auto* view = pages->findChild<QGraphicsView*>();
        QVERIFY(view);
        // Grown to the screen, the view still shows the page's top edge, above its title.
        const int pageTop = view->mapFromScene(QPointF(0, 0)).y();
        // The page's top edge must be inside the top tenth of the viewport: with a viewport 900
        // pixels high, pageTop must lie between 0 and 89.
        QVERIFY2(pageTop >= 0 && pageTop < view->viewport()->height() / 10,
                 qPrintable(QString::number(pageTop)));
        auto* bar = dialog->findChild<QToolBar*>();
        QVERIFY(bar);
        QStringList buttons;
        for (QAction* a : bar->actions()) {
            // Widget actions hold embedded controls rather than buttons, so they have no object
            // name to check.
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a))
                continue; // the zoom box and the page number field
            // An unnamed action fails the test, and its text names it in the message.
            QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
            buttons << a->objectName();
        }
        // Both the set of buttons and their order are checked, so the same list must come out with
        // and without the translation.
        QCOMPARE(buttons, (QStringList{"fitWidthAction", "fitPageAction", "zoomOutAction",
                                       "zoomInAction", "firstPageAction", "previousPageAction",
                                       "nextPageAction", "lastPageAction", "singleModeAction",
                                       "facingModeAction", "overviewModeAction", "printAction",
                                       "fullScreenAction", "closeAction"}));
        // Each separator is compared with the action before it, so two separators in a row fail
        // the test.
        for (qsizetype i = 1; i < bar->actions().size(); ++i)
            QVERIFY(!bar->actions()[i]->isSeparator() || !bar->actions()[i - 1]->isSeparator());
        // The dialog must close from its own close button; whenModal's reject afterwards then
        // finds it already hidden.
        child<QAction>(dialog, "closeAction")->trigger();
        QVERIFY(!dialog->isVisible());
    });
    printer.preview(nullptr, cardLayout());
    // The translator is removed before checking seen, so a preview that never opened still leaves
    // no translation behind for later tests.
    if (translator)
        QCoreApplication::removeTranslator(translator);
    QVERIFY(seen);
}

void TestReportPrinter::cancelledPrintDialogPrintsNothing()
{
    TestContext t;
    ReportPrinter printer(t.messages);
    bool seen = false;
    whenModal<QPrintDialog>([&seen](QPrintDialog* dialog) {
        seen = true;
        // Rejecting this dialog from whenModal is the cancel; the empty message log below shows
        // that cancelling is not reported to the user.
        QCOMPARE(dialog->printer()->pageLayout().orientation(), QPageLayout::Portrait);
    });
    printer.print(nullptr, cardLayout());
    QVERIFY(seen);
    QVERIFY(t.messages.shown.isEmpty());
}

// The program's own start-up step, which the preview's zoom buttons depend on.
void TestReportPrinter::previewSpeaksItalianWithQtTranslation()
{
    QTranslator* translator = installQtTranslation();
    QVERIFY(translator);
    TestContext t;
    ReportPrinter printer(t.messages);
    QStringList texts;
    whenModal<QPrintPreviewDialog>([&texts](QPrintPreviewDialog* dialog) {
        for (QAction* a : dialog->findChildren<QAction*>())
            texts << a->text();
    });
    printer.preview(nullptr, cardLayout());
    QCoreApplication::removeTranslator(translator);
    // All action texts go into the failure message, so a missing translation shows what the dialog
    // said instead.
    QVERIFY2(texts.contains("Ingrandisci"), qPrintable(texts.join(", ")));
}

QTEST_MAIN(TestReportPrinter)
#include "tst_reportprinter.moc"
