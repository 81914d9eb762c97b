#pragma once

#include "forms/ArchiveViews.h"

// The customer search, the customers to re-contact and the customer export.
const SearchView& trovaClientiView();
const ListView& ricontattaView();
const ExportView& expClientiView();
