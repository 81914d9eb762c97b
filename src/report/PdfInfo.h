#pragma once

#include <QByteArray>
#include <QString>

struct PdfInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
};

// Appends to a finished PDF an incremental update whose document information holds the four
// texts (the PDF writer of the toolkit writes only title and creator). The producer and the
// creation date of the old information are kept. False when the file has no trailer to extend.
bool appendPdfInfo(QByteArray& pdf, const PdfInfo& info);
