// Windows-1252: every byte string survives a decode and encode, and any UTF-16 text encodes to
// one byte per character, "?" exactly where the set has no character.
#include "FuzzInput.h"
#include "archive/Cp1252.h"
#include "archive/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString decoded = cp1252::decode(bytes);
    FUZZ_REQUIRE(decoded.size() == bytes.size());
    FUZZ_REQUIRE(cp1252::encode(decoded) == bytes);
    FUZZ_REQUIRE(cp1252::firstUnmappable(decoded).isEmpty());

    FuzzInput in(data, size);
    const QString text = in.restAsText();
    const QByteArray encoded = cp1252::encode(text);
    FUZZ_REQUIRE(encoded.size() == characterCount(text));
    const QString back = cp1252::decode(encoded);
    const QString unmappable = cp1252::firstUnmappable(text);
    FUZZ_REQUIRE(unmappable.isEmpty() == (back == text));
    if (!unmappable.isEmpty()) {
        FUZZ_REQUIRE(characterCount(unmappable) == 1);
        FUZZ_REQUIRE(encoded.contains('?'));
        FUZZ_REQUIRE(text.contains(unmappable));
    }
    // Character by character: what the set holds stays, the rest is "?".
    qsizetype at = 0;
    for (const char byte : encoded) {
        const QStringView character = firstCharacters(QStringView(text).sliced(at), 1);
        const QString one = character.toString();
        const QChar shown = QChar(cp1252::toUnicode(static_cast<unsigned char>(byte)));
        if (cp1252::firstUnmappable(one).isEmpty())
            FUZZ_REQUIRE(one == QString(shown));
        else
            FUZZ_REQUIRE(byte == '?');
        at += character.size();
    }
    FUZZ_REQUIRE(at == text.size());
    return 0;
}
