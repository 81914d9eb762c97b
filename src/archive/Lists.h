#pragma once

#include <QStringList>

// The drop-down lists shared by several cards.
const QStringList& provinceList();
const QStringList& vehicleTypeList();
const QStringList& fuelList();
