/*
 * Shows a contracts menu that stores the user's choice in a hidden label and acts on it only when
 * the window closes. Each contract button writes its routing word and closes; Esci closes without
 * changing the word. closeEvent maps the word through contractsMenuTarget to a window area and
 * asks the window registry to show that window instead. If the registry does not, the close is
 * refused.
 */
#include "app/MenuContratti.h"

#include "archive/Text.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Area contractsMenuTarget(const QString& word)
{
    // Control characters are trimmed before the word is compared. Anything other than the two
    // exact lowercase words, including the initial "avvio" and empty text, leads back to Avvio.
    const QString w = trimControls(word);
    if (w == QLatin1String("vendita"))
        return Area::ContrattiVendita;
    if (w == QLatin1String("acquisto"))
        return Area::ContrattiAcquisto;
    return Area::Avvio;
}

TfrmMenuContratti::TfrmMenuContratti(Context& ctx, QWidget* parent)
    : look::GradientWidget(parent), m_ctx(ctx)
{
    setWindowTitle(QStringLiteral(" Rotavia - Stesura contratti di acquisto e vendita veicoli"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));
    auto* panel = look::centredPanel(this, QSize(680, 480), 10);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(30, 24, 30, 20);
    v->setSpacing(14);
    v->addWidget(look::titleBanner(QStringLiteral("STESURA CONTRATTI"), panel));
    auto* hint = new QLabel(
        QStringLiteral(
            "Premere il pulsante relativo al tipo di contratto da compilare e stampare."),
        panel);
    hint->setFont(look::verdana(10, true));
    hint->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    v->addWidget(hint);
    auto* purchase = look::menuButton(QStringLiteral("btnContrattoAcquisto"),
                                      QStringLiteral("Contratto di acquisto veicolo"),
                                      QStringLiteral("contratto-acquisto"), QSize(380, 84), 48, 12);
    auto* sale = look::menuButton(QStringLiteral("btnContrattoVendita"),
                                  QStringLiteral("Contratto di vendita veicolo"),
                                  QStringLiteral("contratto-vendita"), QSize(380, 84), 48, 12);
    v->addWidget(purchase, 0, Qt::AlignHCenter);
    v->addWidget(sale, 0, Qt::AlignHCenter);
    v->addStretch(1);

    const auto [guida, esci] = look::addGuideExitRow(v, panel);

    // The route starts as "avvio", so closing with Esci before any choice leads to the start
    // window.
    m_memory = new QLabel(QStringLiteral("avvio"), panel);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    connect(purchase, &QPushButton::clicked, this, [this] {
        // The word must be set before close(), because closeEvent reads it through route() to pick
        // the next window.
        setRoute(QStringLiteral("acquisto"));
        close();
    });
    connect(sale, &QPushButton::clicked, this, [this] {
        setRoute(QStringLiteral("vendita"));
        close();
    });
    connect(esci, &QToolButton::clicked, this, &QWidget::close);
    connect(guida, &QToolButton::clicked, this,
            [this] { m_ctx.help.show(this, HelpTopicId::Contratti); });
}

void TfrmMenuContratti::setRoute(const QString& word)
{
    m_memory->setText(word);
}

QString TfrmMenuContratti::route() const
{
    return m_memory->text();
}

void TfrmMenuContratti::closeEvent(QCloseEvent* event)
{
    // The close is accepted only when showInstead reports success. Otherwise the event is ignored
    // and the menu stays open.
    if (m_ctx.windows.showInstead(this, contractsMenuTarget(route())))
        event->accept();
    else
        event->ignore();
}
