#pragma once

#include "platform/Context.h"

class QPrinter;

// The real printer door: the print dialog on the default printer, and the preview window.
class ReportPrinter final : public Printer {
public:
    explicit ReportPrinter(Messages& messages) : m_messages(messages) {}

    void print(QWidget* owner, const ReportDocument& report) override;
    void preview(QWidget* owner, const ReportDocument& report) override;

    // Sets a printer to the report's page, painting from the paper corner.
    static void preparePrinter(QPrinter& printer, const ReportDocument& report);
    // Paints the report on a printer; false when the printer cannot start.
    static bool paintOn(QPrinter& printer, const ReportDocument& report);

private:
    Messages& m_messages;
};
