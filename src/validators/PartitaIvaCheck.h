#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Check digit and issuing office of the Italian partita IVA.
namespace partitaiva {

inline constexpr int kLength = 11;

// The expected 11th digit for the first ten digits of a number.
int checkDigit(QStringView firstTen);

// True when the number is 11 digits 0-9 and the last one is the expected check digit.
bool isValid(QStringView number);

// The office that issued a number, by its digits 8 to 10; empty for a code not in the table.
std::optional<QString> officeName(int code);
int officeCode(QStringView number);

// The second line of the valid-number message, naming the office.
QString officeLine(QStringView number);

} // namespace partitaiva
