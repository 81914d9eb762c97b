/*
 * Panel of a search or list window: a find field with its Trova button over a list of lines held
 * by a LineModel, with optional Chiudi and Stampa buttons. The owning window fills the model and
 * calls reset. Trova searches the lines, case-blind for ASCII letters only, and a repeat of the
 * same text moves on to the next match. Activating a line emits recordChosen with that line's
 * record number, and Chiudi emits closeRequested; the owning window decides what either means.
 */
#include "forms/ResultPanel.h"

#include "archive/Text.h"
#include "forms/ListReport.h"
#include "platform/Context.h"
#include "widgets/FieldBox.h"
#include "widgets/Look.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only A to Z are lowered, so accented letters must match in their own case, and the result does
// not depend on the locale.
QString asciiLower(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    return out;
}

// An empty find text is in no line.
bool holds(const QString& line, const QString& lowered)
{
    return !lowered.isEmpty() && asciiLower(line).contains(lowered);
}

// Builds the word-wrapped dark-blue Verdana 9 label the panel uses for each line of instructions.
QLabel* instruction(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(look::verdana(9));
    l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    l->setWordWrap(true);
    return l;
}

} // namespace

ResultPanel::ResultPanel(Context& ctx, const QString& title, QWidget* parent,
                         const ResultTexts& texts)
    : QWidget(parent), m_ctx(ctx), m_model(new LineModel(this)), m_list(new QListView(this)),
      m_find(new QLineEdit), m_findButton(new QPushButton(QStringLiteral("Trova"), this)),
      m_title(title), m_emptyFind(texts.emptyFind)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    // An empty title leaves out the banner entirely.
    if (!title.isEmpty()) {
        auto* banner = look::titleBanner(title, this);
        banner->setFont(look::verdana(16, true));
        banner->setFixedHeight(44);
        v->addWidget(banner);
    }
    v->addWidget(instruction("lblRigo01",
                             QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                            "scheda in elenco da cercare e premere il pulsante "
                                            "Trova."),
                             this));
    if (texts.repeatLine)
        v->addWidget(instruction("lblRigo02",
                                 QStringLiteral("Per spostarsi sulla voce successiva contenente "
                                                "la stessa chiave di ricerca, fare di nuovo clic "
                                                "su Trova."),
                                 this));
    auto* row = new QHBoxLayout;
    row->addWidget(look::picture(QStringLiteral("imgTrova"), QStringLiteral(":/icons/trova.svg"),
                                 QSize(28, 28), this));
    m_find->setObjectName(QStringLiteral("txtTrova"));
    m_find->setFont(look::verdana(10, true));
    row->addWidget(new FieldBox(QString(), m_find, this), 1);
    m_findButton->setObjectName(QStringLiteral("btnTrova"));
    m_findButton->setAutoDefault(false);
    row->addWidget(m_findButton);
    v->addLayout(row);

    m_list->setObjectName(QStringLiteral("lstRecords"));
    QFont courier(QStringLiteral("Courier New"), 12);
    courier.setStyleHint(QFont::TypeWriter);
    m_list->setFont(courier);
    m_list->setStyleSheet(QStringLiteral(
        "QListView { color: black; background: white; border: 1px solid #7A8A99; }"));
    // With uniform sizes and the model's fixed size hint, the view measures one line and not every
    // line.
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setModel(m_model);
    // 1600 pixels wide for every line, with the always-on horizontal bar, so long lines scroll
    // sideways; the height is the Courier line height plus 2.
    m_model->setItemSize(QSize(1600, QFontMetrics(courier).height() + 2));
    v->addWidget(m_list, 1);
    if (!texts.closingLine.isEmpty())
        v->addWidget(instruction("lblRigo03", texts.closingLine, this));

    look::giveKey(m_findButton, QKeySequence(Qt::CTRL | Qt::Key_F));
    // Without commands m_commands stays null, and addCount must then not be called.
    if (texts.commands) {
        m_commands = new QHBoxLayout;
        auto* close = look::dialogButton("btnChiudi", QStringLiteral("Chiudi"), this);
        auto* print = look::dialogButton("btnStampa", QStringLiteral("Stampa"), this);
        m_commands->addWidget(close);
        m_commands->addStretch(1);
        m_commands->addWidget(print);
        v->addLayout(m_commands);
        look::giveKey(print, QKeySequence(Qt::CTRL | Qt::Key_P));
        connect(close, &QPushButton::clicked, this, &ResultPanel::closeRequested);
        connect(print, &QPushButton::clicked, this,
                [this] { printList(m_ctx, window(), m_title, m_model->lines()); });
    }

    // Enter in the find field only moves to Trova, as it does in the card fields.
    connect(m_find, &QLineEdit::returnPressed, m_findButton, [this] { m_findButton->setFocus(); });
    connect(m_findButton, &QPushButton::clicked, this, &ResultPanel::find);
    // Invalid indexes are ignored, so recordOf only sees rows the model holds.
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit recordChosen(m_model->recordOf(index.row()));
    });
}

QLabel* ResultPanel::addCount()
{
    // Precondition: the panel was built with commands, so the layout is Chiudi, stretch, Stampa.
    Q_ASSERT(m_commands);
    auto* count = new QLabel(this);
    count->setObjectName(QStringLiteral("lblTrovate"));
    count->setFont(look::verdana(10, true));
    count->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    count->setAlignment(Qt::AlignCenter);
    // In the stretch's place, between the two buttons.
    delete m_commands->takeAt(1);
    m_commands->insertWidget(1, count, 1);
    return count;
}

void ResultPanel::reset()
{
    m_remembered.clear();
    m_find->clear();
}

int ResultPanel::selectedRow() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    // Single selection, so the first selected row is the only one; -1 means none.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ResultPanel::select(int row)
{
    const QModelIndex index = m_model->index(row);
    // Setting the current index with ClearAndSelect both moves the cursor and replaces the
    // selection.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void ResultPanel::find()
{
    const QStringList& lines = m_model->lines();
    // An empty list is reported through the panel's emptyFind setting and changes nothing else.
    if (lines.isEmpty()) {
        m_ctx.messages.show(
            m_emptyFind, this,
            QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // Ensures a selected row, so a repeat always has a row to start from.
    if (selectedRow() < 0)
        select(0);
    const QString s = asciiLower(m_find->text());
    // A repeat starts after the selected row; a new text starts at row 0.
    const bool repeat = s == m_remembered;
    // Remembered also when the first line holds it, so Trova again moves on from there.
    m_remembered = s;
    // A new text found in the first line stops there, because the loop below starts after row 0
    // and would reach it only last.
    if (!repeat && holds(lines.first(), s)) {
        select(0);
        return;
    }
    const int start = repeat ? selectedRow() : 0;
    const int n = int(lines.size());
    // Wraps through all n rows starting after start, ending on start itself. Example: lines "ab",
    // "x", "ab" with "ab": the first Trova selects row 0, the next selects 2, and the next wraps
    // to 0. When nothing matches, including an empty text, the selection stays where it was.
    for (int step = 1; step <= n; ++step) {
        const int row = (start + step) % n;
        if (holds(lines.at(row), s)) {
            select(row);
            return;
        }
    }
}
