// The text handed to the desktop: whatever a field holds, the command built from it becomes
// one address with no quote left, of the kind its text asks for, written in printable ASCII.
#include "FuzzInput.h"
#include "platform/ShellCommand.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

bool printableAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 32 && c < 127; });
}

void checkTarget(const QString& command)
{
    const QUrl url = shellTarget(command);
    QString text = command.trimmed();
    text.remove(u'"');
    text = text.trimmed();
    FUZZ_REQUIRE(url.isEmpty() == text.isEmpty());
    if (text.isEmpty() || !url.isValid())
        return;

    const QByteArray encoded = url.toEncoded();
    FUZZ_REQUIRE(printableAscii(encoded));
    FUZZ_REQUIRE(!encoded.contains('"'));
    // The scheme the text starts with, or a file.
    static const std::pair<const char*, const char*> prefixes[] = {{"http://", "http"},
                                                                   {"https://", "https"},
                                                                   {"mailto:", "mailto"},
                                                                   {"ftp://", "ftp"},
                                                                   {"file:", "file"}};
    QString expected = QStringLiteral("file");
    for (const auto& [prefix, scheme] : prefixes)
        if (text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            expected = QLatin1String(scheme);
    if (text.startsWith(u"www.", Qt::CaseInsensitive))
        expected = QStringLiteral("http");
    FUZZ_REQUIRE(url.scheme() == expected);
    // A local file is the very path given. The program hands over whole paths only: a relative
    // one starting "a:" would be taken for a drive, one starting "//" for a network share.
    if (url.isLocalFile() && text.startsWith(u'/') && !text.startsWith(u"//"))
        FUZZ_REQUIRE(url.toLocalFile() == QDir::fromNativeSeparators(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const bool wide = in.byte() & 1;
    const QString field = wide ? in.restAsText() : QString::fromLatin1(in.rest());
    // As the e-mail button builds it, and as any other button may.
    checkTarget(QStringLiteral("\"mailto:") + field + QStringLiteral("\""));
    checkTarget(field);
    return 0;
}
