/*
 * Reads and writes the controls that hold record fields, testing each widget's actual class with
 * qobject_cast, so that a single list of QWidget pointers can mix combos, edits, check boxes and
 * labels. load and build walk the schema and the control list with the same index, so the list
 * needs one control per schema field, in schema order. YesNo fields go to check boxes, and every
 * other field goes through the control's text.
 */
#include "forms/ControlBinding.h"

#include "archive/Record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace binding {

QString text(const QWidget* control)
{
    // The combo is tested first, before the line edit. A widget of any other class gives an empty
    // string.
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    return {};
}

void setText(QWidget* control, const QString& text)
{
    // A long value shows its beginning, not its end.
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        c->setEditText(text);
        if (QLineEdit* e = c->lineEdit())
            e->setCursorPosition(0);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    }
}

void clear(QWidget* control)
{
    // Setting the index to -1 alone would leave typed text in an editable combo, which
    // clearEditText removes. Check boxes are handled here because setText ignores them.
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        c->setCurrentIndex(-1);
        c->clearEditText();
    } else if (auto* k = qobject_cast<QCheckBox*>(control)) {
        k->setChecked(false);
    } else {
        setText(control, QString());
    }
}

void load(const QList<QWidget*>& controls, const RecordSchema& schema, const QByteArray& record)
{
    for (int i = 0; i < schema.count(); ++i) {
        QWidget* w = controls[i];
        if (schema.field(i).kind == FieldKind::YesNo) {
            // Anything but "Sì" or "No" leaves the box as it was.
            if (const auto v = record::yesNo(record.constData(), schema.ref(i)))
                if (auto* c = qobject_cast<QCheckBox*>(w))
                    c->setChecked(*v);
            continue;
        }
        // Every field that is not YesNo is written as text into whatever control stands at its
        // index.
        setText(w, record::text(record, schema.ref(i)));
    }
}

void build(const QList<QWidget*>& controls, const RecordSchema& schema, QByteArray& record)
{
    // resize keeps the bytes already in the buffer, and each field is then overwritten in place.
    record.resize(schema.size());
    char* rec = record.data();
    for (int i = 0; i < schema.count(); ++i) {
        QWidget* w = controls[i];
        if (schema.field(i).kind == FieldKind::YesNo) {
            auto* c = qobject_cast<QCheckBox*>(w);
            // A YesNo field whose control is not a check box is stored as "No".
            record::setYesNo(rec, schema.ref(i), c && c->isChecked());
        } else {
            record::setText(rec, schema.ref(i), text(w));
        }
    }
}

} // namespace binding
