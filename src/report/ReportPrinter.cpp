#include "report/ReportPrinter.h"

#include "report/ReportDocument.h"
#include "report/ReportRenderer.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QIcon>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

const QString printFailed =
    QStringLiteral("Attenzione: non è stato possibile avviare la stampa. Controllare che la "
                   "stampante sia collegata e pronta, quindi riprovare.");

// Qt's own preview buttons that Qt leaves unnamed, by their untranslated text.
struct QtAction {
    const char* source;
    const char* name;
    bool kept;
};
const QtAction kQtActions[] = {
    {"Zoom in", "zoomInAction", true},
    {"Zoom out", "zoomOutAction", true},
    {"First page", "firstPageAction", true},
    {"Previous page", "previousPageAction", true},
    {"Next page", "nextPageAction", true},
    {"Last page", "lastPageAction", true},
    {"Print", "printAction", true},
    // The layouts are A4 pages in their own orientation, with nothing for the user to set.
    {"Portrait", "portraitAction", false},
    {"Landscape", "landscapeAction", false},
    {"Page setup", "pageSetupAction", false},
};

// Fits the preview to what the printouts need: maximised at the page's width; print, zoom, page
// navigation, thumbnails, full screen and Chiudi; no page setup, no orientation.
void arrangePreview(QPrintPreviewDialog& dialog)
{
    auto* bar = dialog.findChild<QToolBar*>();
    if (!bar)
        return;
    for (const QtAction& known : kQtActions) {
        const QString text = QCoreApplication::translate("QPrintPreviewDialog", known.source);
        for (QAction* a : bar->actions()) {
            if (a->text() != text)
                continue;
            a->setObjectName(QLatin1String(known.name));
            if (!known.kept)
                bar->removeAction(a);
        }
    }
    // Taking the orientation out leaves two separators side by side.
    const QList<QAction*> left = bar->actions();
    for (qsizetype i = 1; i < left.size(); ++i)
        if (left[i]->isSeparator() && left[i - 1]->isSeparator())
            bar->removeAction(left[i]);

    bar->addSeparator();
    QAction* fullScreen = bar->addAction(QIcon(QStringLiteral(":/icons/anteprima.svg")),
                                         QStringLiteral("Schermo intero"));
    fullScreen->setObjectName(QStringLiteral("fullScreenAction"));
    fullScreen->setCheckable(true);
    QObject::connect(fullScreen, &QAction::toggled, &dialog, [&dialog](bool on) {
        dialog.setWindowState(on ? dialog.windowState() | Qt::WindowFullScreen
                                 : dialog.windowState() & ~Qt::WindowFullScreen);
    });
    QAction* close =
        bar->addAction(QIcon(QStringLiteral(":/icons/esci.svg")), QStringLiteral("Chiudi"));
    close->setObjectName(QStringLiteral("closeAction"));
    QObject::connect(close, &QAction::triggered, &dialog, &QDialog::reject);

    // A readable page at once: the whole screen, the page as wide as the window, its top in view.
    // Qt's view keeps its centre when the window grows to the screen or the zoom changes, which
    // would open the page half-way down; kept still, it shows the top as it did at first.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    if (auto* view = dialog.findChild<QGraphicsView*>()) {
        view->setResizeAnchor(QGraphicsView::NoAnchor);
        view->setTransformationAnchor(QGraphicsView::NoAnchor);
    }
    if (auto* fitWidth = dialog.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
}

} // namespace

void ReportPrinter::preparePrinter(QPrinter& printer, const ReportDocument& report)
{
    printer.setFullPage(true);
    printer.setPageLayout(reportPageLayout(report));
    printer.setDocName(report.title.isEmpty() ? report.name : report.title);
    printer.setCreator(report.creator);
}

bool ReportPrinter::paintOn(QPrinter& printer, const ReportDocument& report)
{
    // The layout decides the orientation, whatever the dialog was left at.
    printer.setPageOrientation(report.orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintReport(report, painter, printer);
    return painter.end();
}

void ReportPrinter::print(QWidget* owner, const ReportDocument& report)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paintOn(printer, report))
        m_messages.warning(owner, printFailed);
}

void ReportPrinter::preview(QWidget* owner, const ReportDocument& report)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    bool failed = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        if (!paintOn(*target, report))
            failed = true;
    });
    arrangePreview(dialog);
    dialog.exec();
    if (failed)
        m_messages.warning(owner, printFailed);
}
