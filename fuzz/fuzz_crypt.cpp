// The password scrambler: any text decodes without harm, and every password it takes reads back
// as it was.
#include "FuzzInput.h"
#include "app/Crypt.h"
#include "archive/Cp1252.h"
#include "archive/Text.h"

#include <algorithm>

namespace {

bool isUpperHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const bool asBytes = in.byte() & 1;
    // Half the inputs are Windows-1252 bytes, so most of them are passwords the routine takes.
    const QString text = asBytes ? cp1252::decode(in.rest()) : in.restAsText();

    // Whatever the file holds decodes to a text or to nothing.
    const std::optional<QString> decoded = Crypt::decode(text);
    if (decoded) {
        FUZZ_REQUIRE(decoded->size() == text.size() / 2);
        // A readable scrambled text is hexadecimal, and scrambles back to itself in upper case.
        FUZZ_REQUIRE(isUpperHex(text.first(decoded->size() * 2).toUpper()));
        if (decoded->size() <= Crypt::maxLength)
            FUZZ_REQUIRE(Crypt::encode(*decoded) == text.first(decoded->size() * 2).toUpper());
    }

    const std::optional<QString> scrambled = Crypt::encode(text);
    const bool takes =
        cp1252::firstUnmappable(text).isEmpty() && characterCount(text) <= Crypt::maxLength;
    FUZZ_REQUIRE(scrambled.has_value() == takes);
    if (scrambled) {
        FUZZ_REQUIRE(scrambled->size() == 2 * text.size());
        FUZZ_REQUIRE(isUpperHex(*scrambled));
        FUZZ_REQUIRE(Crypt::decode(*scrambled) == text);
    }
    return 0;
}
