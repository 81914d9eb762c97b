/*
 * Adds full document information to a finished PDF by appending an incremental update. The update
 * holds a new information object, a one-entry cross-reference section and a new trailer that links
 * back to the old cross-reference through /Prev. The old bytes stay unchanged, and values are read
 * from the last trailer and the old information object by text search.
 */
#include "report/PdfInfo.h"

#include <QRegularExpression>

namespace {

// UTF-16BE with a byte order mark, written in hex: any text, nothing to escape.
QByteArray pdfText(const QString& text)
{
    // Each UTF-16 unit becomes four upper-case hex digits after the FEFF mark: "Né" gives
    // <FEFF004E00E9>.
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

// The value of a key in a dictionary text: a literal or hex string, or a single token.
QByteArray dictValue(const QByteArray& dict, const char* key)
{
    // After the key and any spaces, this matches a parenthesised string with escapes, a hex
    // string, or a bare token with an optional "n R" tail, so /Root 1 0 R yields "1 0 R".
    static const QString valuePattern =
        QStringLiteral(R"(\s*(\((?:[^()\\]|\\.)*\)|<[0-9A-Fa-f\s]*>|[^\s/>]+(?:\s+\d+\s+R)?))");
    const QRegularExpression re(QRegularExpression::escape(QLatin1String(key)) + valuePattern,
                                QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The text of object `ref` ("12 0 R"), from "obj" to "endobj"; empty when not found.
QByteArray objectText(const QByteArray& pdf, const QByteArray& ref)
{
    const QList<QByteArray> parts = ref.simplified().split(' ');
    if (parts.size() < 2)
        return {};
    const QByteArray head = parts[0] + ' ' + parts[1] + " obj";
    // The last definition is taken, because a later update overrides an earlier one. A digit just
    // before the hit means "12 0 obj" matched inside "112 0 obj", so the search goes further back.
    qsizetype at = pdf.lastIndexOf(head);
    while (at > 0 && pdf[at - 1] >= '0' && pdf[at - 1] <= '9')
        at = pdf.lastIndexOf(head, at - 1);
    if (at < 0)
        return {};
    const qsizetype end = pdf.indexOf("endobj", at);
    return end < 0 ? QByteArray() : pdf.mid(at, end - at);
}

} // namespace

bool appendPdfInfo(QByteArray& pdf, const PdfInfo& info)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer", startxref);
    if (startxref < 0 || trailerAt < 0)
        return false;
    const QByteArray trailer = pdf.mid(trailerAt, startxref - trailerAt);
    bool ok = false;
    // The number after "startxref" (9 characters) is the old cross-reference offset, which the new
    // trailer links to as /Prev.
    const qlonglong previous =
        pdf.mid(startxref + 9, 32).simplified().split(' ').value(0).toLongLong(&ok);
    const qlonglong size = dictValue(trailer, "/Size").toLongLong();
    const QByteArray root = dictValue(trailer, "/Root");
    if (!ok || size <= 0 || root.isEmpty())
        return false;

    // Without /Info the reference is empty, objectText returns nothing and no old values are kept.
    const QByteArray oldInfo = objectText(pdf, dictValue(trailer, "/Info"));
    QByteArray dict = "<<\n/Title " + pdfText(info.title) + "\n/Subject " + pdfText(info.subject) +
                      "\n/Author " + pdfText(info.author) + "\n/Creator " + pdfText(info.creator) +
                      '\n';
    for (const char* key : {"/Producer", "/CreationDate"}) {
        const QByteArray value = dictValue(oldInfo, key);
        if (!value.isEmpty())
            dict += key + QByteArray(" ") + value + '\n';
    }
    dict += ">>";

    if (!pdf.endsWith('\n'))
        pdf += '\n';
    const qsizetype objectAt = pdf.size();
    // The new object takes the number /Size, the first unused one, so the trailer's /Size grows by
    // one: with /Size 8 the new object is 8 and the new /Size is 9.
    pdf += QByteArray::number(size) + " 0 obj\n" + dict + "\nendobj\n";
    const qsizetype xrefAt = pdf.size();
    // Each cross-reference entry is exactly 20 bytes: a ten-digit offset, a space, a five-digit
    // generation, a space, n, and CR LF.
    pdf += "xref\n" + QByteArray::number(size) + " 1\n" +
           QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n\r\n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(size + 1) + "\n/Root " + root + "\n/Info " +
           QByteArray::number(size) + " 0 R\n/Prev " + QByteArray::number(previous) +
           "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return true;
}
