// The spreadsheet writer over arbitrary cells and headers: the file never holds a line break,
// every cell comes back exactly as its trimmed text with control codes as spaces once the three
// escapes are undone, and no cell can open or close markup of its own.
#include "FuzzInput.h"
#include "archive/Spreadsheet.h"
#include "archive/Text.h"

#include <vector>

namespace {

// Each data row and cell must begin with exactly these bytes, because the walk below matches them
// literally, so any change to the writer's row or cell markup has to be made here as well.
constexpr QByteArrayView kRowStart = "<tr>";
constexpr QByteArrayView kCellStart =
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr QByteArrayView kCellEnd = "</td>";

// Gives what a cell should read as once unescaped: the text left by trimControls, with each byte
// below 32 inside it turned into a space.
QByteArray expected(QByteArrayView cell)
{
    QByteArray out = trimControls(cell).toByteArray();
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return out;
}

// Undoes the writer's three entities in a single left-to-right pass, and fails the run on any bare
// '&', '<' or '>'; that failure is how the check proves no cell can open or close markup. One pass
// also keeps escaped entities escaped: "a&amp;lt;" reads 'a', then "&amp;" becomes '&' and i jumps
// to 6, then "lt;" is plain, giving "a&lt;".
QByteArray unescaped(QByteArrayView text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        if (text.sliced(i).startsWith("&amp;")) {
            out += '&';
            i += 5;
        } else if (text.sliced(i).startsWith("&lt;")) {
            out += '<';
            i += 4;
        } else if (text.sliced(i).startsWith("&gt;")) {
            out += '>';
            i += 4;
        } else {
            FUZZ_REQUIRE(text[i] != '&' && text[i] != '<' && text[i] != '>');
            out += text[i++];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    // Between 1 and 6 columns and between 0 and 7 rows, so a table with a header and no data rows
    // is covered too.
    const int columns = int(in.byte() % 6) + 1;
    const int rows = int(in.byte() % 8);
    std::vector<SheetHeader> headers;
    for (int c = 0; c < columns; ++c)
        headers.push_back({in.textPiece(), int(in.word())});
    SheetCells cells(columns);
    std::vector<QByteArray> written;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QByteArrayView first = in.piece();
            // An odd byte joins two pieces; the text kept in written joins them with one space,
            // which cells.cell must return unchanged.
            if (in.byte() & 1) {
                const QByteArrayView second = in.piece();
                cells.addJoined(first, second);
                written.push_back(first.toByteArray() + ' ' + second.toByteArray());
            } else {
                cells.addCell(first);
                written.push_back(first.toByteArray());
            }
        }
    FUZZ_REQUIRE(cells.rows() == rows);
    const QByteArray file = spreadsheetDocument(in.restAsText(), headers, cells);
    FUZZ_REQUIRE(!file.contains('\r') && !file.contains('\n'));
    FUZZ_REQUIRE(file.endsWith("</table></body></html>"));

    // The data rows follow the header row's end, cell after cell.
    qsizetype at = file.indexOf("</tr>") + 5;
    FUZZ_REQUIRE(at > 5);
    std::size_t next = 0;
    for (int r = 0; r < rows; ++r) {
        FUZZ_REQUIRE(QByteArrayView(file).sliced(at).startsWith(kRowStart));
        at += kRowStart.size();
        for (int c = 0; c < columns; ++c) {
            FUZZ_REQUIRE(QByteArrayView(file).sliced(at).startsWith(kCellStart));
            at += kCellStart.size();
            // The first "</td>" after the cell's start is its true end, since unescaped below
            // rejects any bare '<' a cell could hold.
            const qsizetype end = file.indexOf(kCellEnd, at);
            FUZZ_REQUIRE(end >= at);
            // The sheet gives cells back untrimmed, exactly as added; only the file holds the
            // trimmed, escaped form.
            FUZZ_REQUIRE(cells.cell(r, c) == written[next]);
            FUZZ_REQUIRE(unescaped(QByteArrayView(file).sliced(at, end - at)) ==
                         expected(written[next]));
            ++next;
            at = end + kCellEnd.size();
        }
        FUZZ_REQUIRE(QByteArrayView(file).sliced(at).startsWith("</tr>"));
        at += 5;
    }
    // Once the last row closes, nothing may follow but the closing tags.
    FUZZ_REQUIRE(QByteArrayView(file).sliced(at) == "</table></body></html>");
    return 0;
}
