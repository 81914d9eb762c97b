/*
 * Shows one help topic at a time in a fixed-size dialog, with a link that opens the manual PDF in
 * the program's folder. setTopic looks up the topic text by its exact title in the help table.
 * Each show requested by the program centres the dialog, and Close accepts it.
 */
#include "app/Guida.h"

#include "app/HelpTopics.h"
#include "platform/Context.h"
#include "widgets/Centre.h"
#include "widgets/LinkLabel.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(Context& ctx, QWidget* parent)
    : QDialog(parent, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(670, 572);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    lblTitolo->setWordWrap(true);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    // The text is read-only but selectable, so help can be copied and not edited.
    txtGuida->setReadOnly(true);
    txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setWordWrapMode(QTextOption::WordWrap);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));

    lnkWeb = new LinkLabel(QStringLiteral("Visualizza guida in formato PDF"), this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    imgPDF = look::picture(QStringLiteral("imgPDF"), QStringLiteral(":/icons/pdf.svg"),
                           QSize(32, 32), this);
    lnkWeb->addPicture(imgPDF);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // With autoDefault off, Close never becomes the dialog's default button, so Enter does not
    // close the dialog through it.
    btnChiudi->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(look::picture(QStringLiteral("imgLogo"), QStringLiteral(":/icons/guida.svg"),
                                 QSize(64, 64), this));
    top->addSpacing(8);
    top->addWidget(lblTitolo, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(top);
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottom);

    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmGuida::openManual);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmGuida::setTopic(const QString& title)
{
    lblTitolo->setText(title);
    // Matching is exact, trailing full stop included. With no match the text area is emptied and
    // only the title shows.
    const HelpTopic* topic = findHelpTopic(title);
    txtGuida->setPlainText(
        topic ? QString(topic->text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString());
    // A new topic starts at its first line rather than where the previous one was scrolled.
    txtGuida->moveCursor(QTextCursor::Start);
}

void TfrmGuida::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program centres the dialog; a show from the window system, such
    // as a restore, leaves it where it is.
    if (!event->spontaneous())
        centreOnScreen(this);
}

void TfrmGuida::openManual()
{
    m_ctx.shell.open(QLatin1Char('"') + m_ctx.path(QStringLiteral("Guida.pdf")) + QLatin1Char('"'));
}
