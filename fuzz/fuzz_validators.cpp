// The four checks as pure functions: any text gets an answer, and the answers agree with each
// other and with a plain computation of the same rule.
#include "FuzzInput.h"
#include "archive/Text.h"
#include "validators/CartaCheck.h"
#include "validators/CheckText.h"
#include "validators/CodFiscCheck.h"
#include "validators/IbanCheck.h"
#include "validators/PartitaIvaCheck.h"

#include <algorithm>

namespace {

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), checktext::isDigit);
}

void checkCodFisc(const QString& text)
{
    const QChar check = codfisc::checkCharacter(text);
    FUZZ_REQUIRE(check >= u'A' && check <= u'Z');
    const bool valid = codfisc::isValid(text);
    FUZZ_REQUIRE(valid == (characterCount(text) == codfisc::kLength && text.back() == check &&
                           !text.back().isSurrogate()));
    // Fifteen characters and their check character make a valid code.
    const QStringView first = firstCharacters(text, codfisc::kLength - 1);
    if (characterCount(first) == codfisc::kLength - 1)
        FUZZ_REQUIRE(codfisc::isValid(first.toString() + codfisc::checkCharacter(first)));
}

void checkPartitaIva(const QString& text)
{
    const bool valid = partitaiva::isValid(text);
    if (valid) {
        FUZZ_REQUIRE(text.size() == partitaiva::kLength && allDigits(text));
        FUZZ_REQUIRE(text.back().unicode() - u'0' == partitaiva::checkDigit(text.first(10)));
    }
    if (text.size() >= 10 && allDigits(text.first(10))) {
        const int digit = partitaiva::checkDigit(text.first(10));
        FUZZ_REQUIRE(digit >= 0 && digit <= 9);
        FUZZ_REQUIRE(partitaiva::isValid(text.first(10) + QChar(u'0' + digit)));
    }
    const int office = partitaiva::officeCode(text);
    FUZZ_REQUIRE(office >= -1 && office <= 999);
    FUZZ_REQUIRE(!partitaiva::officeLine(text).isEmpty());
}

void checkCarta(const QString& text)
{
    const QByteArray digits = carta::checkDigits(text);
    FUZZ_REQUIRE(digits.size() <= 20);
    FUZZ_REQUIRE(
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
    const int code = carta::cardCode(text);
    FUZZ_REQUIRE(code >= -2 && code <= 7);
    FUZZ_REQUIRE(code == 0 || carta::luhnValid(digits));
    const carta::Verdict verdict = carta::verdict(text);
    FUZZ_REQUIRE((verdict.kind == carta::Verdict::Valid) == !verdict.type.isEmpty());
    FUZZ_REQUIRE(verdict.kind == carta::Verdict::Wrong || carta::luhnValid(digits));
    // Luhn by the book: from the right, every second digit doubled.
    if (!digits.isEmpty()) {
        int sum = 0;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            int d = digits[digits.size() - 1 - i] - '0';
            if (i % 2 == 1)
                d = d * 2 > 9 ? d * 2 - 9 : d * 2;
            sum += d;
        }
        FUZZ_REQUIRE(carta::luhnValid(digits) == (sum % 10 == 0));
    }
}

void checkIban(const QString& text)
{
    const QString numeric = iban::numericForm(text);
    const int remainder = iban::mod97(numeric);
    FUZZ_REQUIRE(remainder >= 0 && remainder < 97);
    FUZZ_REQUIRE(iban::isValid(text) == (remainder == 1));
    // Over digits alone the reduction in pieces is the remainder of the whole number.
    if (!numeric.isEmpty() && allDigits(numeric)) {
        int plain = 0;
        for (const QChar c : numeric)
            plain = (plain * 10 + (c.unicode() - u'0')) % 97;
        FUZZ_REQUIRE(remainder == plain);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const bool wide = in.byte() & 1;
    // Half the inputs are Latin-1 bytes: most codes are ASCII, and the corpus stays readable.
    const QString text = wide ? in.restAsText() : QString::fromLatin1(in.rest());
    checkCodFisc(text);
    checkPartitaIva(text);
    checkCarta(text);
    checkIban(text);
    return 0;
}
