#pragma once

#include <QWidget>

class QEvent;

class QLabel;

// The yellow highlight frame behind a field: 4 pixels larger on each side, shown only while the
// field has the focus. Named after the field with "eff" in place of "txt".
class HighlightFrame final : public QWidget {
    Q_OBJECT
public:
    explicit HighlightFrame(QWidget* parent);

    // Shows the frame while this widget has the focus.
    void follow(QWidget* field);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A field with its caption above and its highlight frame around it.
class FieldBox final : public QWidget {
    Q_OBJECT
public:
    // trailing stands right of the field, leading left of it, both outside its frame.
    FieldBox(const QString& caption, QWidget* field, QWidget* parent, QWidget* trailing = nullptr,
             QWidget* leading = nullptr);

    QWidget* field() const { return m_field; }
    HighlightFrame* frame() const { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_field;
    QWidget* m_holder;
    HighlightFrame* m_frame;
};

// Whether a focus-out only goes to a popup of the field, such as a combo's own list: the
// field is not left.
bool isPopupFocus(const QEvent* focusOut);

// The frame's name for a field name: txtCliente -> effCliente.
QString highlightName(const QString& fieldName);
