#include "customers/ClienteLine.h"

#include "archive/ListLine.h"
#include "archive/Record.h"
#include "customers/ClienteRecord.h"

namespace {
const FieldRef kCliente = kClienteSchema.ref("txtCliente");
const FieldRef kRecapito = kClienteSchema.ref("txtRecapito");
const FieldRef kMarca = kClienteSchema.ref("txtMarca");
const FieldRef kTarga = kClienteSchema.ref("txtTarga");
const FieldRef kNote = kClienteSchema.ref("txtNote");
const FieldRef kLineFields[] = {kCliente, kRecapito, kMarca, kTarga, kNote};
} // namespace

std::span<const FieldRef> clienteLineFields()
{
    return kLineFields;
}

QString clienteLine(const char* rec)
{
    using namespace record;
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
