#pragma once

// Reads a PDF back with poppler's pdftotext: every word with its box in millimetres inside the
// 10 mm page margins, page by page.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct PdfWord {
    int page = 0; // from 0
    QString text;
    QRectF box; // mm from the top-left corner inside the margins
};

inline QList<PdfWord> pdfWords(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString xhtml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                       R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = -1;
    const qreal mm = 25.4 / 72;
    for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"));
        const QRectF box(
            QPointF(m.captured(1).toDouble() * mm - 10, m.captured(2).toDouble() * mm - 10),
            QPointF(m.captured(3).toDouble() * mm - 10, m.captured(4).toDouble() * mm - 10));
        words.append({page, text, box});
    }
    return words;
}

// The words that spell `phrase` one after the other on one page, joined into one box; an empty
// box when the phrase is not there. `occurrence` counts from 0.
inline PdfWord findPhrase(const QList<PdfWord>& words, const QString& phrase, int occurrence = 0)
{
    const QStringList parts = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + parts.size() <= words.size(); ++i) {
        bool match = true;
        for (qsizetype j = 0; j < parts.size() && match; ++j)
            match = words[i + j].text == parts[j] && words[i + j].page == words[i].page;
        if (!match)
            continue;
        if (occurrence-- > 0)
            continue;
        PdfWord found{words[i].page, phrase, words[i].box};
        for (qsizetype j = 1; j < parts.size(); ++j)
            found.box = found.box.united(words[i + j].box);
        return found;
    }
    return {-1, {}, {}};
}

inline int pdfPageCount(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdfPath});
    p.waitForFinished(60000);
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    return pages.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

// The fields pdfinfo shows ("Title", "Author"...), with their values.
inline QString pdfInfoField(const QString& pdfPath, const QString& field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdfPath});
    p.waitForFinished(60000);
    const QRegularExpression re(QStringLiteral("(?m)^") + field + QStringLiteral(R"(:\s+(.*)$)"));
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).trimmed();
}
