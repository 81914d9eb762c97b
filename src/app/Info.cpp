#include "app/Info.h"

#include "app/LinkLabel.h"
#include "archive/Look.h"
#include "platform/Context.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString maker::infoMail()
{
    return QStringLiteral("\"mailto:") + kEmail + QStringLiteral("?subject=Software Rotavia&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
           QStringLiteral("\"");
}

namespace {

const Qt::WindowFlags kFixedNoButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QLabel* picture(const QString& name, const QString& resource, QSize size, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QIcon(resource).pixmap(size));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QPushButton* closeButton(QDialog* dialog)
{
    auto* b = new QPushButton(QStringLiteral("Chiudi"), dialog);
    b->setObjectName(QStringLiteral("btnChiudi"));
    b->setFont(look::verdana(10, true));
    b->setFixedSize(110, 32);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

LinkLabel* link(const QString& text, QLabel* pictureOfLink, QWidget* parent)
{
    auto* l = new LinkLabel(text, parent);
    l->setObjectName(QStringLiteral("lnkWeb"));
    QFont f = look::verdana(10, true);
    f.setUnderline(true);
    l->setFont(f);
    l->addPicture(pictureOfLink);
    return l;
}

} // namespace

TfrmInfo::TfrmInfo(Context& ctx, QWidget* owner) : QDialog(owner, kFixedNoButtons)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Rotavia"));
    setFixedSize(460, 330);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 20, 24, 16);
    v->addWidget(picture(QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"),
                         QSize(300, 92), this));
    auto* text = new QLabel(QStringLiteral("Rotavia - gestione dell'autosalone\n"
                                           "Clienti, parco automezzi, magazzino autoricambi,\n"
                                           "contratti di acquisto e vendita, scadenzario."),
                            this);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(look::verdana(9));
    v->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    imgEmail = picture(QStringLiteral("imgEmail"), QStringLiteral(":/icons/email.svg"), QSize(28, 28), this);
    lnkWeb = link(maker::kEmail, imgEmail, this);
    row->addWidget(imgEmail);
    row->addWidget(lnkWeb);
    row->addStretch(1);
    v->addLayout(row);
    v->addStretch(1);
    btnChiudi = closeButton(this);
    v->addWidget(btnChiudi, 0, Qt::AlignRight);
    connect(lnkWeb, &LinkLabel::clicked, this, [&ctx] { ctx.shell.open(maker::infoMail()); });
}

TfrmSplash::TfrmSplash(Context& ctx, QWidget* owner) : QDialog(owner, kFixedNoButtons)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Rotavia - Ferlandi Software"));
    setFixedSize(480, 320);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 20, 24, 16);
    v->addWidget(picture(QStringLiteral("imgMarchio"), QStringLiteral(":/pictures/marchio.svg"),
                         QSize(360, 110), this));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    imgWeb = picture(QStringLiteral("imgWeb"), QStringLiteral(":/icons/web.svg"), QSize(28, 28), this);
    lnkWeb = link(QString(maker::kWebSite).remove(QStringLiteral("https://")), imgWeb, this);
    row->addWidget(imgWeb);
    row->addWidget(lnkWeb);
    row->addStretch(1);
    v->addLayout(row);
    v->addStretch(1);
    btnChiudi = closeButton(this);
    v->addWidget(btnChiudi, 0, Qt::AlignRight);
    connect(lnkWeb, &LinkLabel::clicked, this, [&ctx] { ctx.shell.open(maker::kWebSite); });
}
