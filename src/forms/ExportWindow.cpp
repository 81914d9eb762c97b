/*
 * A dialog that shows the archive records a view selects in a grid, and writes the same cells to a
 * spreadsheet file. exportCells reads the archive into SheetCells. When the view has an ordering,
 * it first copies the matching records and stable-sorts them; otherwise it streams matching
 * records straight into cells. ExportModel presents the cells behind a first column of running
 * numbers, decoding each cell from cp1252. Each show started by the program refills the grid, and
 * m_filled records whether that fill succeeded; it gates exportFile, which writes the grid's cells
 * rather than reading the archive again.
 */
#include "forms/ExportWindow.h"

#include "archive/Cp1252.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "platform/Context.h"
#include "platform/SafeFile.h"
#include "widgets/Centre.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kReady = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kAsk =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti "
                   "a seconda del numero di schede presenti in archivio.") +
    QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole esportare i dati adesso?");
const QString kDone = QStringLiteral("Le schede in archivio sono state esportate con successo.") +
                      QStringLiteral("\r\n\r\n") +
                      QStringLiteral("Si vuole aprire il file di Excel?");
const QString kFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") +
                        QStringLiteral("\n\r\n\r") +
                        QStringLiteral("Accertarsi che il file di Excel non sia già aperto.");

// Reserving for more rows than this would take memory a damaged file's size asks for.
constexpr qint64 kMostReserved = 1 << 20;

// Adds one cell per view column, from the trimmed raw bytes of its field. A column with a valid
// joined field passes both of its texts to addJoined.
void addRow(SheetCells& cells, const ExportView& view, const char* record)
{
    for (const ExportColumn& c : view.columns) {
        const QByteArrayView first = trimControls(record::rawText(record, c.value.field));
        if (c.value.joined.isValid())
            cells.addJoined(first, trimControls(record::rawText(record, c.value.joined)));
        else
            cells.addCell(first);
    }
}

} // namespace

ExportModel::ExportModel(const ExportView& view, QObject* parent)
    : QAbstractTableModel(parent), m_view(view), m_cells(int(view.columns.size()))
{
}

int ExportModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_cells.rows());
}

int ExportModel::columnCount(const QModelIndex& parent) const
{
    // The extra column holds the running row number.
    return parent.isValid() ? 0 : int(m_view.columns.size()) + 1;
}

QVariant ExportModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Column 0 numbers rows from 1. The other columns are shifted left by one to index the cells.
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    return cp1252::decode(m_cells.cell(index.row(), index.column() - 1));
}

QVariant ExportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Only horizontal display headers are supplied here; any other header request falls back to
    // the base class.
    if (section == 0)
        return QStringLiteral("N.");
    return QString::fromUtf8(m_view.columns.at(section - 1).gridHeader);
}

void ExportModel::setCells(SheetCells cells)
{
    // A full reset, because both the row count and every cell may change.
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
}

SheetCells exportCells(const ExportView& view, const QString& path)
{
    const RecordFile file(path, view.source.schema->size());
    // Lists every field a column reads, joined fields included, for the scan of the unsorted path.
    std::vector<FieldRef> hot;
    for (const ExportColumn& c : view.columns) {
        hot.push_back(c.value.field);
        if (c.value.joined.isValid())
            hot.push_back(c.value.joined);
    }
    SheetCells cells(int(view.columns.size()));
    // The comparator gets whole records, so each chosen record is copied at full schema size.
    // stable_sort keeps archive order among records that compare equal. A null condition selects
    // every record.
    if (view.before) {
        // A few records in their own order: sorted first, then read into cells.
        std::vector<QByteArray> chosen;
        file.scan([&](const char* record, qint64) {
            if (!view.condition || view.condition(record))
                chosen.emplace_back(record, view.source.schema->size());
            return true;
        });
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](const QByteArray& a, const QByteArray& b) {
                             return view.before(a.constData(), b.constData());
                         });
        for (const QByteArray& record : chosen)
            addRow(cells, view, record.constData());
        return cells;
    }
    // For example, 3,000 records reserve 3,000 rows and 3,000 × columns × 12 bytes; any count
    // above 1,048,576 is capped there.
    const qint64 rows = std::min(file.count(), kMostReserved);
    cells.reserve(rows, rows * view.columns.size() * 12);
    file.scan(
        [&](const char* record, qint64) {
            if (!view.condition || view.condition(record))
                addRow(cells, view, record);
            return true;
        },
        hot);
    return cells;
}

ExportWindow::ExportWindow(Context& ctx, QWidget* owner, const ExportView& view)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx), m_view(view), m_owner(owner),
      m_model(new ExportModel(view, this))
{
    setObjectName(QLatin1String(view.objectName));
    setWindowTitle(QString::fromUtf8(view.caption));
    setFixedSize(862, 560);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    setPalette(pal);
    // Mouse tracking and this filter on the dialog, the panel, each button and the grid viewport
    // deliver moves without a button held, and so drive the hint line.
    setMouseTracking(true);
    installEventFilter(this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(14, 10, 14, 10);
    inner->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(look::picture(QStringLiteral("imgTitolo"), QStringLiteral(":/icons/esporta.svg"),
                                 QSize(44, 44), panel));
    auto* title = new QLabel(windowTitle().trimmed(), panel);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setFont(look::verdana(14, true));
    title->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    top->addWidget(title, 1);
    struct Button {
        const char* name;
        const char* icon;
        const char* caption;
        const char* hint;
        QKeySequence key;
    };
    const Button buttons[] = {
        {"cmdEsporta", "esporta", "Esporta", "Esporta l'archivio in formato Microsoft Excel.",
         QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto.",
         QKeySequence(Qt::Key_F1)},
        {"cmdEsci", "esci", "Esci", "Esci da questo ambiente di lavoro.",
         QKeySequence(Qt::Key_Escape)},
    };
    for (const Button& b : buttons) {
        QToolButton* button =
            look::pictureButton(QLatin1String(b.name), QLatin1String(b.icon), 40, panel);
        button->setAccessibleName(QLatin1String(b.caption));
        look::giveKey(button, b.key, QString::fromUtf8(b.hint));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        m_hints.insert(button, QString::fromUtf8(b.hint));
        top->addWidget(button);
        // The button's name picks its action; any other name closes the dialog through reject.
        if (qstrcmp(b.name, "cmdEsporta") == 0)
            connect(button, &QToolButton::clicked, this, &ExportWindow::exportFile);
        else if (qstrcmp(b.name, "cmdGuida") == 0)
            connect(button, &QToolButton::clicked, this,
                    [this] { m_ctx.help.show(this, m_view.help); });
        else
            connect(button, &QToolButton::clicked, this, &QDialog::reject);
    }
    inner->addLayout(top);

    m_grid = new QTableView(panel);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(21);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setColumnWidth(0, 60);
    for (int c = 0; c < int(view.columns.size()); ++c)
        m_grid->setColumnWidth(c + 1, view.columns.at(c).gridWidth);
    m_grid->setMouseTracking(true);
    m_grid->viewport()->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    m_grid->setStyleSheet(QStringLiteral(
        "QTableView { background: white; alternate-background-color: #EEF3F8;"
        " gridline-color: #C8D2DC; selection-background-color: #427AA8; }"
        "QHeaderView::section { background: #DDE5EE; color: #1F3F5F; padding: 2px 4px;"
        " border: 0; border-right: 1px solid #C8D2DC; border-bottom: 1px solid #C8D2DC; }"));
    inner->addWidget(m_grid, 1);
    v->addWidget(panel, 1);

    auto* status = new look::FilledBox(look::kSlateBlue, this, 0);
    status->setObjectName(QStringLiteral("stbStato"));
    status->setFixedHeight(26);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(10, 0, 10, 0);
    m_info = new QLabel(kReady, status);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFont(look::tahoma(10));
    m_info->setStyleSheet(QStringLiteral("color: white;"));
    statusRow->addWidget(m_info);
    v->addWidget(status);
}

QString ExportWindow::statusText() const
{
    return m_info->text();
}

bool ExportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A hinted widget sets its hint. On any other widget the line is cleared, unless the point
    // lies over a hinted child. The event always goes on to QDialog.
    if (event->type() == QEvent::MouseMove) {
        if (const auto hint = m_hints.constFind(watched); hint != m_hints.cend()) {
            m_info->setText(*hint);
        } else {
            // A move a button leaves unhandled comes on to its panel: the button's hint stays.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!m_hints.contains(static_cast<QWidget*>(watched)->childAt(at)))
                m_info->clear();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ExportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show started by the program centres the dialog and reads the archive again, so each
    // opening shows the current records.
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    fill();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void ExportWindow::fill()
{
    // Set false first, so that any failure below leaves the export refused.
    m_filled = false;
    try {
        m_model->setCells(exportCells(m_view, m_view.source.path(m_ctx, m_owner)));
    } catch (const ArchiveError&) {
        // An empty grid must not pass for an empty archive, nor be exported as one.
        m_model->setCells(SheetCells(int(m_view.columns.size())));
        m_ctx.messages.error(this, kArchiveMessage);
        return;
    }
    m_filled = true;
}

void ExportWindow::exportFile()
{
    if (!m_filled) { // the grid is not the archive: a good file is not replaced by it
        m_ctx.messages.error(this, kArchiveMessage);
        return;
    }
    if (!m_ctx.messages.confirm(this, kAsk))
        return;
    // File headers and widths come from fileHeader and fileWidth, separate from the grid's headers
    // and widths.
    QList<SheetHeader> headers;
    for (const ExportColumn& c : m_view.columns)
        headers.append({QString::fromUtf8(c.fileHeader), c.fileWidth});
    const QString path = m_ctx.path(QLatin1String(m_view.fileName));
    // Writes the cells already in the grid, so the file matches what was shown. A failed write
    // shows kFailed and offers nothing to open.
    if (!writeFileSafely(path, spreadsheetDocument(QString::fromUtf8(m_view.sheetName), headers,
                                                   m_model->cells()))) {
        m_ctx.messages.plain(this, kFailed);
        return;
    }
    if (m_ctx.messages.confirm(this, kDone))
        m_ctx.shell.open(u'"' + path + u'"');
}
