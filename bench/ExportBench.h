#pragma once

#include <QString>

// The customer export: the grid filled from the archive, the spreadsheet file built and
// written, and the export window opened on every customer.
void benchExport(const QString& customers, double plainReadMs);
