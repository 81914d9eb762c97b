#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

#include <vector>

// The lines of a search or a list, each with the number of the record it was built from, so a
// double-click loads that very record (two records may give the same line).
class LineModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Filled in one go, as a scan finds them: views see one reset, not one signal a line.
    void setLines(QStringList lines, std::vector<qint64> records);
    void clear();

    // Every line as wide as this, so a list scrolls sideways over the same width whatever it
    // holds, and all as high: the view then sizes 100 000 lines at once.
    void setItemSize(QSize size) { m_itemSize = size; }

    const QStringList& lines() const { return m_lines; }
    qint64 recordOf(int row) const { return m_records.at(std::size_t(row)); }

private:
    QStringList m_lines;
    std::vector<qint64> m_records; // 1-based record numbers
    QSize m_itemSize;
};
