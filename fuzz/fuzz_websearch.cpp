// The web search address of an article: past its fixed start only unreserved characters and
// %XX escapes, which decode to the trimmed make, one space and the trimmed model in UTF-8.
#include "FuzzInput.h"
#include "archive/Text.h"
#include "warehouse/Prezzi.h"

namespace {

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    // UTF-16 units, lone surrogates included, as a field may hold them.
    const QString make = in.textPiece();
    const QString model = in.restAsText();
    const QString address = prezzi::webSearchAddress(make, model);

    const QString start = QStringLiteral("https://www.google.com/search?q=");
    FUZZ_REQUIRE(address.startsWith(start));
    const QByteArray query = address.mid(start.size()).toLatin1();
    FUZZ_REQUIRE(QString::fromLatin1(query) == address.mid(start.size()));
    for (qsizetype i = 0; i < query.size(); ++i) {
        if (query[i] == '%') {
            FUZZ_REQUIRE(i + 2 < query.size() && isUpperHex(query[i + 1]) &&
                         isUpperHex(query[i + 2]));
            i += 2;
        } else {
            FUZZ_REQUIRE(isUnreserved(query[i]));
        }
    }
    const QString expected = trimControls(make) + u' ' + trimControls(model);
    FUZZ_REQUIRE(QByteArray::fromPercentEncoding(query) == expected.toUtf8());
    return 0;
}
