/*
 * Builds the start screen: a centred panel with info and help buttons and the title at the top, a
 * grid of six tiles in the middle, and a site link and exit button at the bottom. Each tile is a
 * picture and a bar below it, and both open the same area through openArea. openArea marks the
 * contracts menu as reached from here, then has the window registry show the target instead of
 * this window. Closing this window, or pressing exit, quits the whole program.
 */
#include "app/Avvio.h"

#include "app/Info.h"
#include "app/MenuContratti.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The picture half of a tile: a 252 by 170 button holding a 240 by 160 icon, transparent except
// for a light rounded highlight on hover.
QToolButton* tilePicture(const QString& name, const QString& picture, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)));
    b->setIconSize(QSize(240, 160));
    b->setFixedSize(252, 170);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus); // the bar below takes the keyboard for its tile
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                    "QToolButton:hover { background: rgba(255,255,255,90);"
                                    " border-radius: 8px; }"));
    return b;
}

// The label half of a tile, as wide as the picture so both line up in one grid column; unlike the
// picture it takes keyboard focus and is handed to look::clickOnEnter.
QToolButton* tileBar(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setFixedSize(252, 34);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(look::verdana(10, true));
    b->setFocusPolicy(Qt::StrongFocus);
    look::clickOnEnter(b);
    // The tile with the keyboard focus looks as the one under the mouse.
    b->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; border: none; border-radius: 6px; outline: none;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5B8FBB, stop:1 #1F3F5F); }"
        "QToolButton:hover, QToolButton:focus { background: qlineargradient(x1:0, y1:0, x2:0,"
        " y2:1, stop:0 #FFB347, stop:1 #FF8C00); }"));
    return b;
}

} // namespace

TfrmAvvio::TfrmAvvio(Context& ctx, QWidget* parent) : look::GradientWidget(parent), m_ctx(ctx)
{
    setWindowTitle(QStringLiteral(" Rotavia"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));
    // Everything below is placed on this 880 by 640 panel, not on the window itself.
    auto* panel = look::centredPanel(this, QSize(880, 640), 10);
    panel->setObjectName(QStringLiteral("panMenu"));

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* info = look::pictureButton(QStringLiteral("imgInfo"), QStringLiteral("info"), 40, panel);
    top->addWidget(info, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("icoIcona"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/rotavia.svg")).pixmap(56, 56));
    top->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(panel);
    title->setObjectName(QStringLiteral("icoTitolo"));
    title->setPixmap(QIcon(QStringLiteral(":/pictures/wordmark-chiaro.svg")).pixmap(210, 56));
    titles->addWidget(title);
    auto* subtitle = new QLabel(
        QStringLiteral("Gestione autosalone: clienti, veicoli, ricambi, contratti e scadenze"),
        panel);
    subtitle->setObjectName(QStringLiteral("icoSottotitolo"));
    subtitle->setFont(look::verdana(9, true));
    subtitle->setStyleSheet(QStringLiteral("color: white;"));
    titles->addWidget(subtitle);
    top->addLayout(titles);
    top->addStretch(1);
    auto* guida =
        look::pictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida"), 40, panel);
    top->addWidget(guida, 0, Qt::AlignTop);
    v->addLayout(top);

    // One entry per tile: object names for its picture and bar, the picture's resource name, the
    // bar's label, and the area both open.
    const struct {
        const char* image;
        const char* bar;
        const char* picture;
        const char* label;
        Area target;
    } tiles[] = {
        {"imgAutomezzi", "btnAutomezzi", "tile-automezzi", "PARCO AUTOMEZZI", Area::Flotta},
        {"imgClienti", "btnClienti", "tile-clienti", "ANAGRAFICA CLIENTI", Area::Clienti},
        {"imgMagazzino", "btnMagazzino", "tile-magazzino", "MAGAZZINO AUTORICAMBI",
         Area::Magazzino},
        {"imgScadenzario", "btnScadenzario", "tile-scadenzario", "SCADENZARIO MANUTENZIONI",
         Area::Scadenzario},
        {"imgContratti", "btnContratti", "tile-contratti", "STESURA CONTRATTI",
         Area::MenuContratti},
        {"imgInventario", "btnInventario", "tile-inventario", "INVENTARIO ARTICOLI",
         Area::MenuRiepilogo},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(4);
    // Loops over all six table entries; a new tile needs both an entry and a grid that fits it.
    for (int i = 0; i < 6; ++i) {
        const auto& t = tiles[i];
        auto* image =
            tilePicture(QString::fromLatin1(t.image), QString::fromLatin1(t.picture), panel);
        auto* bar = tileBar(QString::fromLatin1(t.bar), QString::fromLatin1(t.label), panel);
        const Area target = t.target;
        for (QToolButton* b : {image, bar})
            connect(b, &QToolButton::clicked, this, [this, target] { openArea(target); });
        // Tile i sits in column i % 3, with its picture in row (i / 3) * 2 and its bar in the row
        // below; tile 4, for instance, takes column 1, rows 2 and 3.
        grid->addWidget(image, (i / 3) * 2, i % 3, Qt::AlignHCenter);
        grid->addWidget(bar, (i / 3) * 2 + 1, i % 3, Qt::AlignHCenter);
    }
    // Row 2 holds the second line of pictures, tiles 3 to 5, and is kept at least 180 high.
    grid->setRowMinimumHeight(2, 180);
    // Equal stretches above and below keep the grid centred vertically in the panel.
    v->addStretch(1);
    v->addLayout(grid);
    v->addStretch(1);

    auto* bottom = new QHBoxLayout;
    auto* copyright =
        look::pictureButton(QStringLiteral("imgCopyright"), QStringLiteral("copyright"), 40, panel);
    bottom->addWidget(copyright);
    auto* site = new QToolButton(panel);
    site->setObjectName(QStringLiteral("icoSito"));
    site->setIcon(QIcon(QStringLiteral(":/icons/sito.svg")));
    site->setText(QStringLiteral("www.ferlandisoftware.it"));
    site->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    site->setCursor(Qt::PointingHandCursor);
    site->setFont(look::verdana(9, true));
    site->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    site->setFixedHeight(30);
    site->setStyleSheet(
        QStringLiteral("QToolButton { color: #1F3F5F; background: rgba(255,255,255,160);"
                       " border-radius: 6px; border: none; }"));
    bottom->addWidget(site, 1);
    auto* exit = look::pictureButton(QStringLiteral("imgEsci"), QStringLiteral("esci"), 40, panel);
    bottom->addWidget(exit);
    v->addLayout(bottom);

    // The dialog lives on the stack and is destroyed as soon as exec returns.
    connect(info, &QToolButton::clicked, this, [this] {
        TfrmInfo window(m_ctx, this);
        window.exec();
    });
    connect(copyright, &QToolButton::clicked, this, [this] {
        TfrmSplash window(m_ctx, this);
        window.exec();
    });
    connect(guida, &QToolButton::clicked, this,
            [this] { m_ctx.help.show(this, HelpTopicId::Panoramica); });
    // The site link opens maker::kWebSite through the context's shell, not through Qt directly.
    connect(site, &QToolButton::clicked, this, [this] { m_ctx.shell.open(maker::kWebSite); });
    connect(exit, &QToolButton::clicked, this, [] { QCoreApplication::quit(); });
}

// qobject_cast gives null for every area but the contracts menu, so only that window is told it
// was reached from the start screen, and it is told before it is shown.
void TfrmAvvio::openArea(Area area)
{
    if (auto* menu = qobject_cast<TfrmMenuContratti*>(m_ctx.windows.window(area)))
        menu->setRoute(QStringLiteral("avvio"));
    m_ctx.windows.showInstead(this, area);
}

// Closing the start screen ends the program rather than leaving the other hidden windows running
// with nothing on screen.
void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}
