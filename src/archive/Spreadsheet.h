#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>
#include <vector>

// The cells of an export: every cell's Windows-1252 bytes in one buffer, row after row, so a
// hundred thousand rows of twenty-five columns cost little more than their text.
class SheetCells {
public:
    explicit SheetCells(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    qsizetype rows() const { return m_columns ? qsizetype(m_ends.size()) / m_columns : 0; }
    QByteArrayView cell(qsizetype row, int column) const;

    void reserve(qsizetype rows, qsizetype bytes);
    // Cells are added in order, a whole row at a time.
    void addCell(QByteArrayView text);
    // Two texts joined with one space, kept even when the second is empty.
    void addJoined(QByteArrayView first, QByteArrayView second);
    void clear();

private:
    int m_columns;
    QByteArray m_bytes;
    std::vector<qint64> m_ends; // where each cell's bytes end
};

struct SheetHeader {
    QString text;
    int width = 0;
};

// The spreadsheet file a spreadsheet program opens as one worksheet: an HTML table in
// Windows-1252 with no line breaks. Headers and cells are written trimmed, with "&", "<" and ">"
// escaped; data cells are marked as text so that leading zeros, "+" and "=" stay as typed.
QByteArray spreadsheetDocument(const QString& sheetName, std::span<const SheetHeader> headers,
                               const SheetCells& cells);
