#include "report/ReportPrinter.h"

#include "report/ReportDocument.h"
#include "report/ReportRenderer.h"

#include <QAction>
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
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* fullScreen = bar->addAction(QIcon(QStringLiteral(":/icons/anteprima.svg")),
                                             QStringLiteral("Schermo intero"));
        fullScreen->setCheckable(true);
        QObject::connect(fullScreen, &QAction::toggled, &dialog, [&dialog](bool on) {
            dialog.setWindowState(on ? dialog.windowState() | Qt::WindowFullScreen
                                     : dialog.windowState() & ~Qt::WindowFullScreen);
        });
    }
    dialog.exec();
    if (failed)
        m_messages.warning(owner, printFailed);
}
