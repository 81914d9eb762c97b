#pragma once

#include <QString>

// Writes an archive of n realistic customer cards, as the program would have saved them.
void generateCustomers(const QString& path, int n);
// Writes a fleet of n realistic vehicles, as the program would have saved them.
void generateVehicles(const QString& path, int n);
// Writes a warehouse of n articles of a workshop, as the program would have saved them.
void generateArticles(const QString& path, int n);
