#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// One object of a report layout. Places are millimetres from the top-left corner of the area
// inside the page margins (for a band object: from the top-left corner of its band).
struct ReportObject {
    enum Kind { Text, Shape, HLine, VLine, Picture };

    Kind kind = Text;
    QString name;
    QRectF rect; // left, top, width, height; a horizontal line has height 0, a vertical width 0
    QString text;
    QString fontFamily = QStringLiteral("Arial");
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QColor fill;    // invalid: no fill
    QColor outline; // invalid: no outline
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    QImage image;            // a picture set at run time
    QString pictureResource; // the picture stored with the layout, used while image is null
};

// A text box in a font of the given family and size; the other settings are the defaults.
ReportObject textBox(const QString& name, QRectF rect, const QString& fontFamily, qreal pointSize);

// A band that appears once; its objects are placed inside it.
struct ReportBand {
    qreal height = 0; // mm
    QList<ReportObject> objects;
};

// Bands of a list: a title once at the top of the first page, one data memo whose lines flow
// over as many pages as they need, a footer once after the data.
struct ReportListBands {
    ReportBand title;
    ReportObject memo; // one line of text per line; rect.height() / lines gives the pitch
    qreal memoGap = 0; // the data band ends this far (mm) below the memo
    ReportBand footer;
};

// A report layout held by a window: named objects on A4 pages, optional list bands and the
// document information written into a PDF.
class ReportDocument {
public:
    QString name;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal margin = 10;           // mm, on every side
    QList<ReportObject> objects; // drawn on every page
    std::optional<ReportListBands> bands;

    QString title;
    QString subject;
    QString author;
    QString creator;

    ReportObject* object(const QString& objectName);
    const ReportObject* object(const QString& objectName) const;

    // false when the layout has no object of that name
    bool setText(const QString& objectName, const QString& text);
    bool setPicture(const QString& objectName, const QImage& image);
    QString text(const QString& objectName) const;

    QSizeF paperSize() const;   // mm, turned by the orientation
    QSizeF contentSize() const; // mm, inside the margins
};
