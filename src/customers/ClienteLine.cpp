/*
 * Builds the one-line text of a customer record from fixed-width columns for the name, the
 * preferred contact, the make and the plate, followed by the whole notes, and exposes the five
 * fields it reads.
 */
#include "customers/ClienteLine.h"

#include "archive/ListLine.h"
#include "archive/Record.h"
#include "customers/ClienteRecord.h"

namespace {
constexpr FieldRef kCliente = kClienteSchema.at("txtCliente");
constexpr FieldRef kRecapito = kClienteSchema.at("txtRecapito");
constexpr FieldRef kMarca = kClienteSchema.at("txtMarca");
constexpr FieldRef kTarga = kClienteSchema.at("txtTarga");
constexpr FieldRef kNote = kClienteSchema.at("txtNote");
// Listed in the order the line shows them.
constexpr FieldRef kLineFields[] = {kCliente, kRecapito, kMarca, kTarga, kNote};
} // namespace

std::span<const FieldRef> clienteLineFields()
{
    return kLineFields;
}

QString clienteLine(const char* rec)
{
    using namespace record;
    // The four columns are 30, 20, 20 and 10 wide; the notes are added with text rather than
    // column and take no width.
    return LineBuilder()
        .column(rawText(rec, kCliente), 30)
        .literal(QLatin1StringView("  Tel. "))
        .column(rawText(rec, kRecapito), 20)
        .literal(QLatin1StringView("  "))
        .column(rawText(rec, kMarca), 20)
        .literal(QLatin1StringView("  Targa: "))
        .column(rawText(rec, kTarga), 10)
        .literal(QLatin1StringView("  "))
        .text(rawText(rec, kNote))
        .toString();
}
