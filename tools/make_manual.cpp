// Writes the manual "Guida.pdf" from the same topics the help window shows.
#include "app/HelpTopics.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

namespace {

QString html()
{
    QString out = QStringLiteral(
        "<html><body style=\"font-family: Verdana, 'DejaVu Sans'; font-size: 11pt;\">"
        "<div align=\"center\"><br/><br/><br/><br/><br/><br/>"
        "<p style=\"font-family: Arial; font-size: 40pt; font-weight: bold; color: #00008B;\">"
        "Rotavia</p>"
        "<p style=\"font-family: Arial; font-size: 20pt; color: #DC143C;\">"
        "Guida all'utilizzo del software</p>"
        "<p style=\"font-size: 12pt;\">Gestione dell'autosalone: clienti, parco automezzi, "
        "magazzino autoricambi, contratti e scadenzario manutenzioni.</p></div>"
        "<br/><br/><br/><p style=\"font-family: Arial; font-size: 14pt; font-weight: bold;\">"
        "Indice</p><ol>");
    for (const HelpTopic& t : helpTopics())
        out += QStringLiteral("<li>%1</li>").arg(t.title.toHtmlEscaped());
    out += QStringLiteral("</ol>");
    int n = 0;
    for (const HelpTopic& t : helpTopics()) {
        out += QStringLiteral("<h1 style=\"page-break-before: always; font-family: Arial; "
                              "font-size: 18pt; color: #DC143C;\">%1. %2</h1>")
                   .arg(++n)
                   .arg(t.title.toHtmlEscaped());
        for (const QString& p : t.text.split(QStringLiteral("\r\n\r\n")))
            out += QStringLiteral("<p align=\"justify\">%1</p>").arg(p.toHtmlEscaped());
    }
    return out + QStringLiteral("</body></html>");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make_manual <path of Guida.pdf>\n";
        return 2;
    }
    QPdfWriter writer(args.at(1));
    writer.setTitle(QStringLiteral("Rotavia - Guida all'utilizzo del software"));
    writer.setCreator(QStringLiteral("Rotavia"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    QTextDocument doc;
    doc.setHtml(html());
    doc.print(&writer);
    return 0;
}
