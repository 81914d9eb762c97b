// The search rule over arbitrary customer records (any length byte) and arbitrary criteria: it
// agrees with a plain reference written from the rule, all-blank criteria find every record,
// ASCII case on either side changes nothing, and several criteria find what each finds alone.
#include "FuzzInput.h"
#include "archive/Cp1252.h"
#include "archive/Criteria.h"
#include "customers/ClienteRecord.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct Typed {
    FieldRef field;
    QString text;
};

// The Windows-1252 bytes of a text; nothing when a character is outside the set.
std::optional<QByteArray> windows1252(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += char(u);
            continue;
        }
        const auto* at = std::find(std::begin(cp1252::kHigh), std::end(cp1252::kHigh), u);
        if (at == std::end(cp1252::kHigh))
            return std::nullopt;
        bytes += char(0x80 + (at - std::begin(cp1252::kHigh)));
    }
    return bytes;
}

QByteArray lower(QByteArrayView bytes)
{
    QByteArray out = bytes.toByteArray();
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

QByteArray upperBytes(QByteArrayView bytes)
{
    QByteArray out = bytes.toByteArray();
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

QString upperText(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return out;
}

bool blank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32; });
}

// The rule as written: every criterion that is not blank, in Windows-1252 and lower-cased, is
// in its field's stored bytes (the length byte clamped to the capacity) lower-cased; one that
// Windows-1252 cannot write finds nothing.
bool reference(const char* record, const std::vector<Typed>& criteria)
{
    bool found = true;
    for (const Typed& t : criteria) {
        if (blank(t.text))
            continue;
        const std::optional<QByteArray> bytes = windows1252(t.text);
        if (!bytes)
            return false;
        const int length =
            std::min<int>(static_cast<unsigned char>(record[t.field.offset]), t.field.capacity);
        const QByteArray stored = lower(QByteArrayView(record + t.field.offset + 1, length));
        found = found && stored.contains(lower(*bytes));
    }
    return found;
}

bool matches(const char* record, const std::vector<Typed>& criteria)
{
    Criteria c;
    for (const Typed& t : criteria)
        c.add(t.field, t.text);
    return c.matches(record);
}

// A record of exactly its size, so that a read past it is caught.
std::unique_ptr<char[]> copyOf(const char* record)
{
    const auto size = static_cast<size_t>(kClienteSchema.size());
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), record, size);
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int recordSize = kClienteSchema.size();
    const std::unique_ptr<char[]> record(new char[size_t(recordSize)]());

    // Each criterion: its field, how it is given, where it is planted in the record.
    std::vector<Typed> criteria;
    struct Plant {
        unsigned how;
        int at;
    };
    std::vector<Plant> plants;
    const unsigned count = in.byte() % 5;
    for (unsigned i = 0; i < count; ++i) {
        const FieldRef field =
            kClienteSchema.ref(int(in.byte() % unsigned(kClienteSchema.count())));
        const unsigned how = in.byte();
        const int at = int(in.byte());
        // UTF-16 units (lone surrogates too) or UTF-8 (whatever is malformed a U+FFFD).
        const QString text = how & 1 ? in.textPiece() : QString::fromUtf8(in.piece());
        criteria.push_back({field, text});
        plants.push_back({how, at});
    }
    const QByteArrayView rest = in.rest();
    std::memcpy(record.get(), rest.data(), std::min<size_t>(size_t(rest.size()), recordSize));

    // Planted where asked, so that matches are common: the criterion's own bytes, in capitals
    // when asked, with a length byte that covers them when asked.
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        const std::optional<QByteArray> bytes = windows1252(criteria[i].text);
        if (!(plants[i].how & 2) || !bytes)
            continue;
        const QByteArray planted = plants[i].how & 4 ? upperBytes(*bytes) : *bytes;
        const FieldRef f = criteria[i].field;
        const int at = plants[i].at % (f.capacity + 1);
        const int start = f.offset + 1 + at;
        const int n = std::min<int>(int(planted.size()), recordSize - start);
        std::memcpy(record.get() + start, planted.constData(), size_t(n));
        if (plants[i].how & 8)
            record[size_t(f.offset)] = char(std::min(255, at + int(planted.size())));
    }

    Criteria all;
    for (const Typed& t : criteria)
        all.add(t.field, t.text);
    const auto notBlank = std::count_if(criteria.begin(), criteria.end(),
                                        [](const Typed& t) { return !blank(t.text); });
    FUZZ_REQUIRE(all.count() == notBlank);
    FUZZ_REQUIRE(all.fields().size() == size_t(notBlank));

    const bool found = all.matches(record.get());
    FUZZ_REQUIRE(found == reference(record.get(), criteria));
    if (notBlank == 0)
        FUZZ_REQUIRE(found);

    // Several criteria find a record exactly when each alone finds it.
    bool each = true;
    for (const Typed& t : criteria)
        each = each && matches(record.get(), {t});
    FUZZ_REQUIRE(found == each);

    // ASCII capitals on either side change nothing; the length bytes stay as they are.
    const std::unique_ptr<char[]> capitals = copyOf(record.get());
    for (int i = 0; i < kClienteSchema.count(); ++i) {
        const FieldRef f = kClienteSchema.ref(i);
        const QByteArray raised =
            upperBytes(QByteArrayView(capitals.get() + f.offset + 1, f.capacity));
        std::memcpy(capitals.get() + f.offset + 1, raised.constData(), size_t(f.capacity));
    }
    FUZZ_REQUIRE(matches(capitals.get(), criteria) == found);
    std::vector<Typed> shouted = criteria;
    for (Typed& t : shouted)
        t.text = upperText(t.text);
    FUZZ_REQUIRE(matches(record.get(), shouted) == found);
    return 0;
}
