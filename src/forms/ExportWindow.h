#pragma once

#include "archive/Spreadsheet.h"
#include "forms/ArchiveViews.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>

class QLabel;
class QTableView;

// The grid of an export window over its cells: column 0 the row number, then the values.
class ExportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ExportModel(const ExportView& view, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const SheetCells& cells() const { return m_cells; }
    void setCells(SheetCells cells);

private:
    const ExportView& m_view;
    SheetCells m_cells;
};

// Reads the records an export shows, in its order; throws ArchiveError.
SheetCells exportCells(const ExportView& view, const QString& path);

// An archive shown in a grid and written as a spreadsheet file of the program folder, built
// from its view.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    ExportWindow(Context& ctx, QWidget* owner, const ExportView& view);

    QTableView* grid() const { return m_grid; }
    QString statusText() const;
    // The Esporta command: asks, writes the file, offers to open it.
    void exportFile();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();

    Context& m_ctx;
    const ExportView& m_view;
    QWidget* m_owner;
    ExportModel* m_model;
    QTableView* m_grid = nullptr;
    QLabel* m_info = nullptr;
    QHash<QObject*, QString> m_hints;
    bool m_filled = false;
};
