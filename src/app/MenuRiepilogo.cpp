/*
 * Shows an inventory menu that opens three modal summaries: the article inventory for the typed
 * type, and the lists of available and sold vehicles. This window filters events on every button
 * that opens a summary, so a red waiting line appears on mouse press. openSummary shows the line
 * again, forces it to paint, runs the chosen summary with exec and hides the line when the summary
 * returns. A show requested by the program resets the type field and the routing word. Closing
 * asks the registry to show the start window instead.
 */
#include "app/MenuRiepilogo.h"

#include "platform/Context.h"
#include "platform/WindowRegistry.h"
#include "summaries/Riepilogo.h"
#include "summaries/VeicoliDisponibili.h"
#include "summaries/VeicoliVenduti.h"
#include "widgets/FieldBox.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMenuRiepilogo::TfrmMenuRiepilogo(Context& ctx, QWidget* parent)
    : look::GradientWidget(parent), m_ctx(ctx)
{
    setWindowTitle(QStringLiteral(" Rotavia - Inventario Articoli"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));
    auto* panel = look::centredPanel(this, QSize(720, 520), 10);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(30, 24, 30, 20);
    v->setSpacing(10);
    v->addWidget(look::titleBanner(QStringLiteral("INVENTARIO ARTICOLI"), panel));

    auto* box = new look::FilledBox(look::kSectionFill, panel, 8);
    auto* bv = new QVBoxLayout(box);
    bv->setContentsMargins(16, 10, 16, 12);
    // The two hint lines share one style. The second says that an empty type gives the inventory
    // of all articles.
    for (const char* text :
         {"Indicare una tipologia di articoli e premere il pulsante Visualizza.",
          "Per ottenere l'inventario di tutti gli articoli in magazzino, premere il pulsante "
          "Visualizza senza indicare alcuna tipologia."}) {
        auto* l = new QLabel(QString::fromUtf8(text), box);
        l->setWordWrap(true);
        l->setFont(look::verdana(9, true));
        l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
        bv->addWidget(l);
    }
    auto* row = new QHBoxLayout;
    m_tipologia = new QLineEdit;
    m_tipologia->setObjectName(QStringLiteral("txtTipologia"));
    m_tipologia->setFont(look::verdana(12, true));
    row->addWidget(new FieldBox(QStringLiteral("Tipologia:"), m_tipologia, box), 1);
    auto* show = look::menuButton(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"),
                                  QStringLiteral("visualizza"), QSize(150, 38), 22, 10);
    row->addWidget(show, 0, Qt::AlignBottom);
    bv->addLayout(row);
    v->addWidget(box);

    auto* vehicles = new QHBoxLayout;
    // pressers collects every button that opens a summary, starting with Visualizza. The filter is
    // installed on them only after m_wait exists.
    QList<QWidget*> pressers{show};
    const struct {
        const char* button;
        const char* picture;
        const char* text;
        const char* icon;
    } summaries[] = {{"btnDisponibili", "icoDisponibili", "Veicoli disponibili", "disponibili"},
                     {"btnVenduti", "icoVenduti", "Veicoli venduti", "venduti"}};
    for (const auto& s : summaries) {
        auto* col = new QVBoxLayout;
        auto* picture = look::pictureButton(QString::fromLatin1(s.picture),
                                            QString::fromLatin1(s.icon), 72, panel);
        auto* button = look::menuButton(QString::fromLatin1(s.button), QString::fromLatin1(s.text),
                                        QString(), QSize(220, 38), 0, 10);
        col->addWidget(picture, 0, Qt::AlignHCenter);
        col->addWidget(button, 0, Qt::AlignHCenter);
        vehicles->addLayout(col);
        // The pointer refers to a string literal, which has static storage, so the lambda can keep
        // it after the constructor's local table is gone.
        const char* which = s.button;
        // The picture button and the text button of a column open the same summary, and both count
        // as pressers.
        for (QAbstractButton* b :
             {static_cast<QAbstractButton*>(picture), static_cast<QAbstractButton*>(button)}) {
            connect(b, &QAbstractButton::clicked, this, [this, which] { openSummary(which); });
            pressers.append(b);
        }
    }
    v->addLayout(vehicles);
    // Visualizza passes its own name. openSummary matches neither vehicle name, so it falls
    // through to the inventory branch.
    connect(show, &QPushButton::clicked, this, [this] { openSummary("btnVisualizza"); });

    m_wait = new QLabel(QStringLiteral("Caricamento inventario in corso. Attendere..."), panel);
    m_wait->setObjectName(QStringLiteral("lblAttendere"));
    m_wait->setAlignment(Qt::AlignCenter);
    m_wait->setFont(look::verdana(11, true));
    m_wait->setStyleSheet(QStringLiteral("color: #C0392B;"));
    m_wait->setVisible(false);
    auto* waitRow = new QHBoxLayout;
    waitRow->addWidget(m_wait);
    v->addLayout(waitRow);
    v->addStretch(1);
    // The filter is installed here, after m_wait is created, because eventFilter dereferences it
    // on the first press.
    for (QWidget* w : pressers)
        w->installEventFilter(this);

    const auto [guida, esci] = look::addGuideExitRow(v, panel);

    m_memory = new QLabel(QStringLiteral("avvio"), panel);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    // Esci resets the word to "avvio" before closing. closeEvent in this class always targets
    // Avvio, whatever the word.
    connect(esci, &QToolButton::clicked, this, [this] {
        m_memory->setText(QStringLiteral("avvio"));
        close();
    });
    connect(guida, &QToolButton::clicked, this,
            [this] { m_ctx.help.show(this, HelpTopicId::InventarioArticoli); });
}

QString TfrmMenuRiepilogo::tipologia() const
{
    return m_tipologia->text();
}

bool TfrmMenuRiepilogo::eventFilter(QObject*, QEvent* event)
{
    // The waiting line appears on mouse-down, before the summary is built.
    if (event->type() == QEvent::MouseButtonPress)
        m_wait->setVisible(true);
    // Returning false lets the press continue to the button, so the click still fires and opens
    // the summary.
    return false;
}

namespace {

// A summary shown modally over the menu and destroyed when it closes.
template <class W> void showSummary(Context& ctx, QWidget* menu)
{
    // The summary lives on the stack with the menu as its parent, and it is destroyed as soon as
    // exec returns.
    W summary(ctx, menu);
    summary.exec();
}

} // namespace

void TfrmMenuRiepilogo::openSummary(const char* which)
{
    // Also when the button was pressed from the keyboard, the line is there before the listing
    // holds the window.
    m_wait->setVisible(true);
    // Activating the layout and calling repaint draw the line at once. Without this, exec below
    // would start the summary before the event loop got a chance to paint the line.
    m_wait->parentWidget()->layout()->activate();
    m_wait->repaint();
    const QLatin1String button(which);
    // Only the two vehicle button names pick a vehicle summary. Any other name, such as
    // "btnVisualizza", opens the inventory with the current type text, which may be empty.
    if (button == QLatin1String("btnDisponibili")) {
        showSummary<TfrmVeicoliDisponibili>(m_ctx, this);
    } else if (button == QLatin1String("btnVenduti")) {
        showSummary<TfrmVeicoliVenduti>(m_ctx, this);
    } else {
        TfrmRiepilogo inventory(m_ctx, this, m_tipologia->text());
        inventory.exec();
    }
    // The line is hidden only after the modal summary has closed.
    m_wait->setVisible(false);
}

void TfrmMenuRiepilogo::showEvent(QShowEvent* event)
{
    look::GradientWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored, and they keep the typed type. Only shows requested by the program clear the field
    // and refocus it.
    if (event->spontaneous())
        return;
    m_memory->setText(QStringLiteral("avvio"));
    m_tipologia->clear();
    m_tipologia->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepilogo::closeEvent(QCloseEvent* event)
{
    // The close is accepted only when the registry manages to show the start window.
    if (m_ctx.windows.showInstead(this, Area::Avvio))
        event->accept();
    else
        event->ignore();
}
