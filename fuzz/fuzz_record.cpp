// The record decoder over arbitrary record bytes and field places: it reads only inside the
// field, and writing back what it read changes nothing a window would show.
#include "FuzzInput.h"
#include "archive/Cp1252.h"
#include "archive/Record.h"
#include "archive/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace {

void checkRead(const char* record, FieldRef field)
{
    const QByteArrayView raw = record::rawText(record, field);
    const int stored = static_cast<unsigned char>(record[field.offset]);
    FUZZ_REQUIRE(raw.size() == std::min(stored, field.capacity));
    FUZZ_REQUIRE(raw.data() == record + field.offset + 1);

    const QString text = record::text(record, field);
    FUZZ_REQUIRE(text.size() <= field.capacity);
    FUZZ_REQUIRE(text == trimControls(cp1252::decode(raw)));
    FUZZ_REQUIRE(text.isEmpty() || (text.front().unicode() > 32 && text.back().unicode() > 32));

    const std::optional<bool> yes = record::yesNo(record, field);
    FUZZ_REQUIRE(yes.has_value() == (raw == "No" || raw == QByteArrayView("S\xEC", 2)));
    FUZZ_REQUIRE(!yes || *yes == (raw.size() == 2 && raw[0] == 'S'));
}

// Writes value into a copy of the record: only the field changes, and it reads back as the
// trimmed, Windows-1252, cut text.
void checkWrite(const QByteArray& before, FieldRef field, const QString& value)
{
    const auto size = static_cast<size_t>(before.size());
    // A buffer of the exact size, so a write past the record is caught.
    const std::unique_ptr<char[]> after(new char[size]);
    std::memcpy(after.get(), before.constData(), size);
    record::setText(after.get(), field, value);

    const auto end = static_cast<size_t>(field.offset + 1 + field.capacity);
    FUZZ_REQUIRE(std::memcmp(after.get(), before.constData(), size_t(field.offset)) == 0);
    FUZZ_REQUIRE(std::memcmp(after.get() + end, before.constData() + end, size - end) == 0);

    const int length = static_cast<unsigned char>(after[size_t(field.offset)]);
    FUZZ_REQUIRE(length <= field.capacity);
    for (size_t i = size_t(field.offset) + 1 + size_t(length); i < end; ++i)
        FUZZ_REQUIRE(after[i] == 0);

    const QByteArray expected = cp1252::encode(trimControls(value)).left(field.capacity);
    FUZZ_REQUIRE(record::rawText(after.get(), field) == expected);
    const QString shown = record::text(after.get(), field);
    FUZZ_REQUIRE(shown == trimControls(cp1252::decode(expected)));

    // What a window shows, saved again, is stored the same and shows the same.
    std::unique_ptr<char[]> again(new char[size]);
    std::memcpy(again.get(), after.get(), size);
    record::setText(again.get(), field, shown);
    FUZZ_REQUIRE(record::text(again.get(), field) == shown);

    record::setYesNo(again.get(), field, true);
    FUZZ_REQUIRE(record::yesNo(again.get(), field) ==
                 (field.capacity >= 2 ? std::optional(true) : std::nullopt));
    record::setYesNo(again.get(), field, false);
    FUZZ_REQUIRE(record::yesNo(again.get(), field) ==
                 (field.capacity >= 2 ? std::optional(false) : std::nullopt));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Up to four field places (offset, capacity), a text to write, then the record's bytes.
    FuzzInput in(data, size);
    std::array<std::pair<unsigned, unsigned>, 4> places{};
    const std::size_t fields = in.byte() % 4 + 1;
    for (std::size_t i = 0; i < fields; ++i)
        places[i] = {in.word(), in.byte()};
    const QString value = in.textPiece();
    const QByteArray record = in.rest().toByteArray();
    if (record.isEmpty())
        return 0;
    const int recordSize = static_cast<int>(record.size());
    const std::unique_ptr<char[]> exact(new char[size_t(recordSize)]);
    std::memcpy(exact.get(), record.constData(), size_t(recordSize));
    for (std::size_t i = 0; i < fields; ++i) {
        // Any place becomes one that fits the record; capacities stop at 255, the most one
        // length byte can count.
        const int offset = static_cast<int>(places[i].first % unsigned(recordSize));
        const int room = recordSize - offset - 1;
        const FieldRef field{offset, std::min({static_cast<int>(places[i].second), room, 255})};
        checkRead(exact.get(), field);
        checkWrite(record, field, value);
    }
    return 0;
}
