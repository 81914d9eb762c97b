/*
 * Builds the spreadsheet export. SheetCells packs every cell's bytes into one buffer beside a list
 * of cumulative end offsets, and spreadsheetDocument walks those cells row by row into one HTML
 * table. Every text passes through appendEscaped, which trims it and maps single bytes through a
 * 256-entry table. The output size is estimated first, so the buffer is usually allocated once.
 */
#include "archive/Spreadsheet.h"

#include "archive/Cp1252.h"
#include "archive/Text.h"

#include <array>

QByteArrayView SheetCells::cell(qsizetype row, int column) const
{
    // Cells are stored row after row. With 3 columns, cell(1, 2) is entry 5 and runs from
    // m_ends[4] to m_ends[5]; entry 0 starts at 0.
    const std::size_t i = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    const qint64 begin = i == 0 ? 0 : m_ends[i - 1];
    return QByteArrayView(m_bytes.constData() + begin, m_ends[i] - begin);
}

void SheetCells::reserve(qsizetype rows, qsizetype bytes)
{
    m_ends.reserve(std::size_t(rows) * std::size_t(m_columns));
    m_bytes.reserve(bytes);
}

void SheetCells::addCell(QByteArrayView text)
{
    m_bytes.append(text);
    // The end is the buffer size after the append, so each cell starts where the previous one
    // ended.
    m_ends.push_back(m_bytes.size());
}

void SheetCells::addJoined(QByteArrayView first, QByteArrayView second)
{
    // A trailing space left by an empty second text does not reach the file, because appendEscaped
    // trims each cell.
    m_bytes.append(first).append(' ').append(second);
    m_ends.push_back(m_bytes.size());
}

void SheetCells::clear()
{
    m_bytes.clear();
    m_ends.clear();
}

namespace {

// What a byte of a cell becomes in the file: the three markup characters escaped, and control
// codes (a line break a damaged record may hold) a space, so the file has no line breaks.
struct Escapes {
    // A null view means the byte is copied unchanged; only codes 0 to 31 and the three markup
    // characters have an entry.
    std::array<QByteArrayView, 256> as{};
    constexpr Escapes()
    {
        for (int c = 0; c < 32; ++c)
            as[std::size_t(c)] = " ";
        as['&'] = "&amp;";
        as['<'] = "&lt;";
        as['>'] = "&gt;";
    }
};
constexpr Escapes kEscapes;

void appendEscaped(QByteArray& out, QByteArrayView text)
{
    // Trimming comes first, so leading and trailing spaces and control codes vanish rather than
    // turning into spaces.
    text = trimControls(text);
    qsizetype plain = 0;
    // Plain bytes are copied in runs. For 'a<b', 'a' goes out with '&lt;' at i = 1, plain becomes
    // 2, and the final append adds 'b'.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QByteArrayView escape = kEscapes.as[static_cast<unsigned char>(text[i])];
        if (escape.isNull())
            continue;
        out.append(text.sliced(plain, i - plain)).append(escape);
        plain = i + 1;
    }
    out.append(text.sliced(plain));
}

constexpr QByteArrayView kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr QByteArrayView kOptions = "</x:Name>"
                                    "<x:WorksheetOptions>"
                                    "<x:Selected/>"
                                    "<x:Panes>"
                                    "<x:Pane>"
                                    "<x:Number>1</x:Number>"
                                    "<x:ActiveRow>3</x:ActiveRow>"
                                    "</x:Pane>"
                                    "</x:Panes>"
                                    "<x:ProtectContents>False</x:ProtectContents>"
                                    "<x:ProtectObjects>False</x:ProtectObjects>"
                                    "<x:ProtectScenarios>False</x:ProtectScenarios>"
                                    "</x:WorksheetOptions>"
                                    "</x:ExcelWorksheet>"
                                    "</x:ExcelWorksheets>"
                                    "</x:ExcelWorkbook>"
                                    "</xml><![endif]-->"
                                    "</head>"
                                    "<body>"
                                    "<table x:str>";
constexpr QByteArrayView kHeaderCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
// Text for both spreadsheet programs: Excel reads the number format, Calc the sdnum.
constexpr QByteArrayView kDataCell =
    R"(<td style="text-align: left; mso-number-format:'\@';" sdnum="1040;0;@">)";
constexpr QByteArrayView kTail = "</table></body></html>";

} // namespace

QByteArray spreadsheetDocument(const QString& sheetName, std::span<const SheetHeader> headers,
                               const SheetCells& cells)
{
    const qsizetype rows = cells.rows();
    const int columns = cells.columns();
    // Adds 64 bytes of slack, and for each header the cell markup plus 16 for the width digits,
    // '>' and '</td>'.
    qsizetype size = kHead.size() + kOptions.size() + kTail.size() + 64;
    for (const SheetHeader& h : headers)
        size += kHeaderCell.size() + 16 + h.text.size();
    if (rows > 0) {
        // Cells lie back to back in one buffer, so the span from the first cell's start to the
        // last cell's end is all the cell text; rows > 0 implies columns > 0 here. Each row adds 9
        // bytes for '<tr>' and '</tr>', and each cell adds kDataCell plus 5 for '</td>'.
        const QByteArrayView last = cells.cell(rows - 1, columns - 1);
        const qsizetype text = last.data() + last.size() - cells.cell(0, 0).data();
        // Most cells need no escape; a few percent more keeps one allocation for most files.
        size += text + text / 16 + rows * (9 + columns * (kDataCell.size() + 5));
    }
    QByteArray out;
    out.reserve(size);
    out.append(kHead);
    // The sheet name and headers are QStrings, so they are encoded to Windows-1252 before
    // escaping; data cells are already bytes.
    appendEscaped(out, cp1252::encode(sheetName));
    out.append(kOptions);
    out.append("<tr>");
    for (const SheetHeader& h : headers) {
        out.append(kHeaderCell).append(QByteArray::number(h.width)).append('>');
        appendEscaped(out, cp1252::encode(h.text));
        out.append("</td>");
    }
    out.append("</tr>");
    for (qsizetype r = 0; r < rows; ++r) {
        out.append("<tr>");
        for (int c = 0; c < columns; ++c) {
            out.append(kDataCell);
            appendEscaped(out, cells.cell(r, c));
            out.append("</td>");
        }
        out.append("</tr>");
    }
    out.append(kTail);
    return out;
}
