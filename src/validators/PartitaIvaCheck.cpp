/*
 * Computes the partita IVA check digit with a Luhn-style sum over the first ten digits, and maps
 * digits 8 to 10 of a number to the name of the office that issued it. isValid checks the form and
 * the check digit. officeLine builds the message text from officeCode and officeName, and falls
 * back to the bare code when the table has no entry for it.
 */
#include "validators/PartitaIvaCheck.h"

#include "validators/CheckText.h"

#include <array>

namespace partitaiva {

namespace {

struct Office {
    int code;
    const char16_t* name;
};

// Searched linearly, and the first matching code wins; a name may appear under more than one code.
constexpr std::array<Office, 104> kOffices = {{
    {1, u"Torino"},
    {2, u"Vercelli"},
    {3, u"Novara"},
    {4, u"Cuneo"},
    {5, u"Asti"},
    {6, u"Alessandria"},
    {7, u"Aosta"},
    {8, u"Imperia"},
    {9, u"Savona"},
    {10, u"Genova 1"},
    {11, u"La Spezia"},
    {12, u"Varese"},
    {13, u"Como"},
    {14, u"Sondrio"},
    {15, u"Milano 1"},
    {16, u"Bergamo"},
    {17, u"Brescia 1"},
    {18, u"Pavia"},
    {19, u"Cremona"},
    {20, u"Mantova"},
    {21, u"Bolzano"},
    {22, u"Trento"},
    {23, u"Verona"},
    {24, u"Vicenza"},
    {25, u"Belluno"},
    {26, u"Treviso"},
    {27, u"Venezia"},
    {28, u"Padova"},
    {29, u"Rovigo"},
    {30, u"Udine"},
    {31, u"Gorizia"},
    {32, u"Trieste"},
    {33, u"Piacenza"},
    {34, u"Parma"},
    {35, u"Reggio Emilia"},
    {36, u"Modena"},
    {37, u"Bologna 1"},
    {38, u"Ferrara"},
    {39, u"Ravenna"},
    {40, u"Forlì"},
    {41, u"Pesaro"},
    {42, u"Ancona"},
    {43, u"Macerata"},
    {44, u"Ascoli Piceno"},
    {45, u"Massa Carrara"},
    {46, u"Lucca"},
    {47, u"Pistoia"},
    {48, u"Firenze 1"},
    {49, u"Livorno"},
    {50, u"Pisa"},
    {51, u"Arezzo"},
    {52, u"Siena"},
    {53, u"Grosseto"},
    {54, u"Perugia"},
    {55, u"Terni"},
    {56, u"Viterbo"},
    {57, u"Rieti"},
    {58, u"Roma 1"},
    {59, u"Latina"},
    {60, u"Frosinone"},
    {61, u"Caserta"},
    {62, u"Benevento"},
    {63, u"Napoli 1"},
    {64, u"Avellino"},
    {65, u"Salerno"},
    {66, u"Aquila"},
    {67, u"Teramo"},
    {68, u"Pescara"},
    {69, u"Chieti"},
    {70, u"Campobasso"},
    {71, u"Foggia"},
    {72, u"Bari"},
    {73, u"Taranto"},
    {74, u"Brindisi"},
    {75, u"Lecce"},
    {76, u"Potenza"},
    {77, u"Matera"},
    {78, u"Cosenza"},
    {79, u"Catanzaro"},
    {80, u"Reggio Calabria"},
    {81, u"Trapani"},
    {82, u"Palermo"},
    {83, u"Messina"},
    {84, u"Agrigento"},
    {85, u"Caltanissetta"},
    {86, u"Enna"},
    {87, u"Catania"},
    {88, u"Ragusa"},
    {89, u"Siracusa"},
    {90, u"Sassari"},
    {91, u"Nuoro"},
    {92, u"Cagliari"},
    {93, u"Pordenone"},
    {94, u"Isernia"},
    {95, u"Oristano"},
    {96, u"Monza (Milano 2)"},
    {97, u"Prato (Firenze 2)"},
    {98, u"Brescia 2"},
    {99, u"Chiavari (Genova 2)"},
    {100, u"Roma 2"},
    {101, u"Bologna 2"},
    {102, u"Napoli 2"},
    {120, u"Bologna 2"},
    {121, u"Napoli 2"},
}};

int digitValue(QChar c)
{
    // No range check: isValid confirms that the number is all decimal digits before calling it.
    return c.unicode() - u'0';
}

} // namespace

int checkDigit(QStringView firstTen)
{
    int sum = 0;
    // Stops after ten digits, so isValid can pass the whole 11-digit number; a shorter input adds
    // only the digits it has.
    for (qsizetype i = 0; i < firstTen.size() && i < kLength - 1; ++i) {
        const int d = digitValue(firstTen[i]);
        if (i % 2 == 0) { // positions 1, 3, 5, 7, 9
            sum += d;
        } else {
            // A doubled digit of 10 or more counts as the sum of its digits: 7 doubles to 14,
            // which is worth 5.
            const int twice = 2 * d;
            sum += twice / 10 + twice % 10;
        }
    }
    // The outer modulo turns 10 into 0. For "0123456789" the sum is 43, so the check digit is 7.
    return (10 - sum % 10) % 10;
}

bool isValid(QStringView number)
{
    if (number.size() != kLength || !checktext::isDecimalDigits(number))
        return false;
    return digitValue(number[kLength - 1]) == checkDigit(number);
}

std::optional<QString> officeName(int code)
{
    for (const Office& o : kOffices)
        if (o.code == code)
            return QString::fromUtf16(o.name);
    return std::nullopt;
}

int officeCode(QStringView number)
{
    // Digits 8 to 10 sit at indices 7 to 9. A result of -1 marks a number that is too short or not
    // numeric there, and it matches no office.
    if (number.size() < 10 || !checktext::isDecimalDigits(number.mid(7, 3)))
        return -1;
    // "001" reads as 1, which the table names Torino.
    return number.mid(7, 3).toInt();
}

QString officeLine(QStringView number)
{
    const int code = officeCode(number);
    // For "01234567897" the code is 789, which is not in the table, so the fallback shows code
    // 789.
    if (const auto name = officeName(code))
        return QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + *name + u'.';
    // The table names no office for this code: say so, and show the code the user can look up.
    return QStringLiteral("E' stato rilasciato da un Ufficio IVA non presente in elenco (codice "
                          "ufficio %1).")
        .arg(number.mid(7, 3).toString());
}

} // namespace partitaiva
