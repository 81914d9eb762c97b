#pragma once

#include "archive/RecordSchema.h"

#include <QString>

#include <span>

// The one-line summary of a customer in the search list and its printout.
QString clienteLine(const char* record);
// The fields the summary reads, for a scan to fetch ahead.
std::span<const FieldRef> clienteLineFields();
