#pragma once

#include <QString>

// The search window's figures over an archive of customers: a search with one criterion and
// one with every criterion blank, each against the same query on SQLite and a plain read; the
// double-click that loads the last line's record into the customer card; the result list
// filled with every line, painted and scrolled to its end.
void benchSearches(const QString& customers, const QString& folder, double plainReadMs);
// The same two searches over a fleet of vehicles, whose line joins make and model in one column.
void benchFleetSearches(const QString& vehicles, const QString& folder, double plainReadMs);
void benchDoubleClick(const QString& customers);
void benchResultList(const QString& customers);
