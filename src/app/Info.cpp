/*
 * Builds two small fixed-size dialogs from one shared layout. LinkDialog takes a Content record
 * and stacks a centred picture, an optional description, a centred row with the link and its
 * picture, and a Chiudi button that accepts the dialog. The information window fills Content with
 * the logo, a product description and a mail link whose command comes from infoMail. The maker's
 * window fills it with the brand picture and a web link. Clicking the link hands that Content's
 * command to the context's shell.
 */
#include "app/Info.h"

#include "platform/Context.h"
#include "widgets/Centre.h"
#include "widgets/LinkLabel.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString maker::infoMail()
{
    // The result is wrapped in double quote characters, so the text handed to the shell starts and
    // ends with a quote around the mailto address, the subject and the body.
    return QStringLiteral("\"mailto:") + kEmail +
           QStringLiteral("?subject=Software Rotavia&body=") +
           QStringLiteral(
               "Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
           QStringLiteral("\"");
}

LinkDialog::LinkDialog(Context& ctx, QWidget* owner, const Content& c)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog))
{
    setWindowTitle(c.caption);
    setFixedSize(c.size);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 20, 24, 16);
    v->addWidget(look::picture(c.pictureName, c.pictureResource, c.pictureSize, this), 0,
                 Qt::AlignHCenter);
    // With an empty description no label is added. The maker's window passes an empty QString, so
    // it shows only the picture, the link row and Chiudi.
    if (!c.description.isEmpty()) {
        auto* text = new QLabel(c.description, this);
        text->setAlignment(Qt::AlignCenter);
        text->setFont(look::verdana(9));
        v->addWidget(text);
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    linkPicture = look::picture(c.linkPictureName, c.linkPictureResource, QSize(28, 28), this);
    lnkWeb = new LinkLabel(c.linkText, this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    QFont f = look::verdana(10, true);
    f.setUnderline(true);
    lnkWeb->setFont(f);
    // The link picture is placed in the row and is also handed to the label through addPicture.
    lnkWeb->addPicture(linkPicture);
    row->addWidget(linkPicture);
    row->addWidget(lnkWeb);
    row->addStretch(1);
    v->addLayout(row);
    v->addStretch(1);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setFont(look::verdana(10, true));
    btnChiudi->setFixedSize(110, 32);
    v->addWidget(btnChiudi, 0, Qt::AlignRight);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // The command is copied into a local so that the lambda owns its own value, because the
    // Content reference does not outlive the constructor. ctx is captured by reference, so the
    // context must outlive the dialog.
    const QString command = c.command;
    connect(lnkWeb, &LinkLabel::clicked, this, [&ctx, command] { ctx.shell.open(command); });
}

TfrmInfo::TfrmInfo(Context& ctx, QWidget* owner)
    : LinkDialog(ctx, owner,
                 {QStringLiteral(" Informazioni su Rotavia"), QSize(460, 330),
                  QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"), QSize(300, 92),
                  QStringLiteral("Rotavia - gestione dell'autosalone\n"
                                 "Clienti, parco automezzi, magazzino autoricambi,\n"
                                 "contratti di acquisto e vendita, scadenzario."),
                  QStringLiteral("imgEmail"), QStringLiteral(":/icons/email.svg"), maker::kEmail,
                  maker::infoMail()})
{
    setObjectName(QStringLiteral("frmInfo"));
}

void TfrmInfo::showEvent(QShowEvent* event)
{
    LinkDialog::showEvent(event);
    // Centring runs after the base show handling, on every show of the information window.
    centreOnScreen(this);
}

TfrmSplash::TfrmSplash(Context& ctx, QWidget* owner)
    : LinkDialog(ctx, owner,
                 {QStringLiteral(" Rotavia - Ferlandi Software"), QSize(480, 320),
                  QStringLiteral("imgMarchio"), QStringLiteral(":/pictures/marchio.svg"),
                  QSize(360, 110), QString(), QStringLiteral("imgWeb"),
                  QStringLiteral(":/icons/web.svg"),
                  QString(maker::kWebSite).remove(QStringLiteral("https://")), maker::kWebSite})
{
    setObjectName(QStringLiteral("frmSplash"));
}
