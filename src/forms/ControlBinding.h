#pragma once

#include "archive/RecordSchema.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

// Reading and writing the controls that show record fields, whatever their kind: edit field,
// editable combo, check box, or hidden label.
namespace binding {

// The control's text as typed, untrimmed; empty for a check box.
QString text(const QWidget* control);
// Sets the text of an edit, combo or label, with the cursor at its beginning.
void setText(QWidget* control, const QString& text);
// Empties an edit or label, clears a check box, leaves a combo with no selected item.
void clear(QWidget* control);

// One control per schema field, in record order.
void load(const QList<QWidget*>& controls, const RecordSchema& schema, const QByteArray& record);
void build(const QList<QWidget*>& controls, const RecordSchema& schema, QByteArray& record);

} // namespace binding
