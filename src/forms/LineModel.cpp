/*
 * Serves a flat list of text lines to views, with a size hint on each line once one is set. Lines
 * and their record numbers are replaced together in one model reset.
 */
#include "forms/LineModel.h"

int LineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineModel::data(const QModelIndex& index, int role) const
{
    // Guards against a stale index after a reset that shrank the list.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.at(index.row());
    // An unset (invalid) size gives no hint, so the view measures each line.
    if (role == Qt::SizeHintRole && m_itemSize.isValid())
        return m_itemSize;
    return {};
}

void LineModel::setLines(QStringList lines, std::vector<qint64> records)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_records = std::move(records);
    endResetModel();
}

void LineModel::clear()
{
    setLines({}, {});
}
