/*
 * Reads and writes the contract settings kept in "Zidevizira.ini", each kind in its own two
 * sections, one for the remembered fields and one for numbering. Every public call loads the file
 * anew through IniFile. A failed load makes reads return nothing and writes return false without
 * saving. Writes set all their keys before a single save. proposeNumber joins readNumbering and
 * startNumber with the archive's record count and, when asked, the current year.
 */
#include "contracts/Impostazioni.h"

#include "archive/IniFile.h"
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "platform/Context.h"

#include <algorithm>

namespace {

// The archive message's advice follows each of them.
QString withArchiveAdvice(const QString& first)
{
    // Keeps the part of kArchiveMessage between its first and second "\n\r\n\r" separator and
    // joins it after the given warning as a second sentence.
    return twoSentences(first, kArchiveMessage.section(QStringLiteral("\n\r\n\r"), 1));
}

const QString kDitta = QStringLiteral("Ditta");
const QString kLuogo = QStringLiteral("Luogo");
const QString kForo = QStringLiteral("Foro");
const QString kPrivacy = QStringLiteral("Titolare Privacy");
const QString kStart = QStringLiteral("Inizio");
const QString kYear = QStringLiteral("Indicazione Anno Solare");
// The year flag counts as set only when the stored text, stripped of control characters, is
// exactly this; "si", "SI" or an empty value read as no.
const QString kYes = QStringLiteral("Sì");

// The most digits a start number may have: the sum with any record count fits 64 bits.
constexpr qsizetype kMostDigits = 9;

IniFile settings(const Context& ctx)
{
    return IniFile(ctx.path(QStringLiteral("Zidevizira.ini")));
}

QString contractsSection(ContractKind kind)
{
    return kind == ContractKind::Vendita ? QStringLiteral("Contratti Vendita")
                                         : QStringLiteral("Contratti Acquisto");
}

QString numberingSection(ContractKind kind)
{
    return kind == ContractKind::Vendita ? QStringLiteral("Numerazione Contratti Vendita")
                                         : QStringLiteral("Numerazione Contratti Acquisto");
}

// The start number is returned as stored text, unchecked; startNumber turns it into an integer
// later.
Numbering numbering(const IniFile& ini, ContractKind kind)
{
    const QString section = numberingSection(kind);
    return {ini.value(section, kStart), trimControls(ini.value(section, kYear)) == kYes};
}

} // namespace

QString settingsNotSavedMessage()
{
    return withArchiveAdvice(
        QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni."));
}

QString logoNotSavedMessage()
{
    return withArchiveAdvice(
        QStringLiteral("Attenzione: il sistema non permette di salvare il logo."));
}

std::optional<RememberedFields> readRemembered(const Context& ctx, ContractKind kind)
{
    IniFile ini = settings(ctx);
    if (!ini.load())
        return std::nullopt;
    const QString section = contractsSection(kind);
    return RememberedFields{ini.value(section, kDitta), ini.value(section, kLuogo),
                            ini.value(section, kForo), ini.value(section, kPrivacy)};
}

// If the file cannot be loaded, nothing is written and the result is false.
bool writeRemembered(const Context& ctx, ContractKind kind, const RememberedFields& fields)
{
    IniFile ini = settings(ctx);
    if (!ini.load())
        return false;
    const QString section = contractsSection(kind);
    ini.setValue(section, kDitta, trimControls(fields.ditta));
    ini.setValue(section, kLuogo, trimControls(fields.luogo));
    ini.setValue(section, kForo, trimControls(fields.foro));
    ini.setValue(section, kPrivacy, trimControls(fields.privacy));
    return ini.save();
}

std::optional<Numbering> readNumbering(const Context& ctx, ContractKind kind)
{
    IniFile ini = settings(ctx);
    if (!ini.load())
        return std::nullopt;
    return numbering(ini, kind);
}

bool writeNumbering(const Context& ctx, ContractKind kind, const Numbering& value)
{
    IniFile ini = settings(ctx);
    if (!ini.load())
        return false;
    const QString section = numberingSection(kind);
    ini.setValue(section, kStart, trimControls(value.start));
    ini.setValue(section, kYear, value.year ? kYes : QStringLiteral("No"));
    return ini.save();
}

// Examples: " 0042 " gives 42, a blank text gives 1, "-5" and "12a" give nothing because only
// ASCII digits pass.
std::optional<qint64> startNumber(const QString& text)
{
    const QString digits = trimControls(text);
    if (digits.isEmpty())
        return 1;
    // Nine digits at most: "999999999" is accepted, "1000000000" is refused.
    if (digits.size() > kMostDigits || !std::all_of(digits.cbegin(), digits.cend(),
                                                    [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

// Example: start "10" with 4 records proposes "14". With the year flag set it proposes "14/"
// followed by today's year padded to four digits. A blank start on an empty archive proposes "1".
std::optional<QString> proposeNumber(const Context& ctx, ContractKind kind, qint64 records)
{
    const auto settings = readNumbering(ctx, kind);
    if (!settings)
        return std::nullopt;
    const auto start = startNumber(settings->start);
    if (!start)
        return std::nullopt;
    QString number = QString::number(*start + records);
    if (settings->year)
        number += QStringLiteral("/%1").arg(ctx.clock.today().year(), 4, 10, QLatin1Char('0'));
    return number;
}

// The match is exact and case-sensitive after control characters are trimmed; any other word gives
// nothing.
std::optional<ContractKind> kindOfRoute(const QString& word)
{
    const QString w = trimControls(word);
    if (w == QStringLiteral("contrattiven"))
        return ContractKind::Vendita;
    if (w == QStringLiteral("contrattiacq"))
        return ContractKind::Acquisto;
    return std::nullopt;
}
