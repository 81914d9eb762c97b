/*
 * Decides whether GESTIONE COSTI on a vehicle card may open the cost sheet, and opens it.
 * openCostSheet gathers the position label and the make, model and plate. checkCostSheet tests
 * them in order: a stored record number first, then make, model and plate. The archive is counted
 * only when the label is all digits. On success the sheet gets the record number and a title from
 * costSheetTitle; on a refusal or an archive error the card shows a warning instead.
 */
#include "fleet/CostiAccesso.h"

#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "fleet/AllegaExcel.h"
#include "fleet/AutomezzoRecord.h"
#include "forms/CardWindow.h"
#include "platform/Context.h"

#include <algorithm>

namespace {

// Only ASCII 0–9 count, and an empty text fails: "12" passes, "" and "1a" do not.
bool digitsOnly(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// No field is named, so the focus stays where it is.
CostSheetRefusal notStored()
{
    return {QStringLiteral("Attenzione: la gestione dei costi può avvenire soltanto dopo che la "
                           "scheda del veicolo è stata salvata in archivio."),
            nullptr};
}

} // namespace

std::optional<qint64> storedNumber(QStringView label, qint64 storedRecords)
{
    const QString text = trimControls(label);
    if (!digitsOnly(text))
        return std::nullopt;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // toLongLong fails on a digit string too long for qint64, and 0 is refused. With 2 stored
    // records, "3" gives nullopt; with 0 records, every label does.
    if (!ok || n < 1 || n > storedRecords)
        return std::nullopt;
    return n;
}

std::variant<qint64, CostSheetRefusal> checkCostSheet(const CostSheetRequest& request,
                                                      const std::function<qint64()>& storedVehicles)
{
    // The archive is counted only for a label that could be a number at all.
    const auto number = digitsOnly(trimControls(request.position))
                            ? storedNumber(request.position, storedVehicles ? storedVehicles() : 0)
                            : std::nullopt;
    if (!number)
        return notStored();
    // The first failing check wins. A card with no make and no plate reports only the make.
    if (trimControls(request.marca).isEmpty())
        return CostSheetRefusal{QStringLiteral("Attenzione: per accedere alla gestione dei costi è "
                                               "necessario indicare la marca del veicolo."),
                                "txtMarca"};
    if (trimControls(request.modello).isEmpty())
        return CostSheetRefusal{QStringLiteral("Attenzione: per accedere alla gestione dei costi è "
                                               "necessario indicare il modello del veicolo."),
                                "txtModello"};
    if (trimControls(request.targa).isEmpty())
        return CostSheetRefusal{QStringLiteral("Attenzione: per accedere alla gestione dei costi è "
                                               "necessario indicare la targa del veicolo."),
                                "txtTarga"};
    return *number;
}

QString costSheetTitle(const CostSheetRequest& request)
{
    // For example, "Fiat", "Panda" and "AB123CD" give "Fiat Panda con targa AB123CD".
    return trimControls(request.marca) + u' ' + trimControls(request.modello) +
           QStringLiteral(" con targa ") + trimControls(request.targa);
}

void openCostSheet(CardWindow& card)
{
    Context& ctx = card.context();
    const CostSheetRequest request{card.position(), card.fieldText("txtMarca"),
                                   card.fieldText("txtModello"), card.fieldText("txtTarga")};
    std::variant<qint64, CostSheetRefusal> checked;
    try {
        // The file is opened and counted anew on each press, and only when checkCostSheet calls
        // this lambda.
        checked = checkCostSheet(request, [&card] {
            return RecordFile(card.archivePath(), kAutomezzoSchema.size()).count();
        });
    } catch (const ArchiveError&) {
        ctx.messages.warning(&card, kArchiveMessage);
        return;
    }
    if (const auto* refusal = std::get_if<CostSheetRefusal>(&checked)) {
        ctx.messages.warning(&card, refusal->warning);
        if (refusal->field)
            card.focusField(refusal->field);
        return;
    }
    // The sheet is modal and lives on the stack until it is closed; exec blocks the card until
    // then.
    TfrmAllegaExcel sheet(ctx, &card, std::get<qint64>(checked), costSheetTitle(request));
    sheet.exec();
}
