#pragma once

#include <QString>

// The warehouse's lists over an archive of n articles: the inventory of every article and of
// one type, and the low-stock list, each as its window fills it, against a plain read of the
// archive and the same query with its lines (and total) on SQLite.
void benchWarehouse(const QString& folder, int articles);
