#pragma once

#include <QString>

// The one-line summary of a customer in the search list and its printout.
QString clienteLine(const char* record);
