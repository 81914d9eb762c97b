/*
 * Looks up a layout's objects by name so they can be read and changed, and gives the paper and
 * content sizes in millimetres.
 */
#include "report/ReportDocument.h"

namespace {

// Shared by the const and non-const lookups. It searches the page objects first, then the memo,
// then the title and footer band objects; the first match wins, so a duplicate name reaches only
// the earliest one.
template <class Doc, class Obj> Obj* findObject(Doc& doc, const QString& objectName)
{
    for (auto& o : doc.objects)
        if (o.name == objectName)
            return &o;
    if (!doc.bands)
        return nullptr;
    auto& bands = *doc.bands;
    if (bands.memo.name == objectName)
        return &bands.memo;
    for (auto* band : {&bands.title, &bands.footer})
        for (auto& o : band->objects)
            if (o.name == objectName)
                return &o;
    return nullptr;
}

} // namespace

ReportObject* ReportDocument::object(const QString& objectName)
{
    return findObject<ReportDocument, ReportObject>(*this, objectName);
}

const ReportObject* ReportDocument::object(const QString& objectName) const
{
    return findObject<const ReportDocument, const ReportObject>(*this, objectName);
}

bool ReportDocument::setText(const QString& objectName, const QString& text)
{
    ReportObject* o = object(objectName);
    if (!o)
        return false;
    o->text = text;
    return true;
}

bool ReportDocument::setPicture(const QString& objectName, const QImage& image)
{
    ReportObject* o = object(objectName);
    if (!o)
        return false;
    o->image = image;
    return true;
}

QString ReportDocument::text(const QString& objectName) const
{
    const ReportObject* o = object(objectName);
    // An unknown name gives a null string.
    return o ? o->text : QString();
}

QSizeF ReportDocument::paperSize() const
{
    // A4 is 210 by 297 mm, and landscape swaps the sides.
    return orientation == QPageLayout::Landscape ? QSizeF(297, 210) : QSizeF(210, 297);
}

QSizeF ReportDocument::contentSize() const
{
    const QSizeF paper = paperSize();
    // The margin comes off both sides: portrait with margin 10 leaves 190 by 277 mm.
    return {paper.width() - 2 * margin, paper.height() - 2 * margin};
}

ReportObject textBox(const QString& name, QRectF rect, const QString& fontFamily, qreal pointSize)
{
    ReportObject o;
    o.kind = ReportObject::Text;
    o.name = name;
    o.rect = rect;
    o.fontFamily = fontFamily;
    o.pointSize = pointSize;
    return o;
}
