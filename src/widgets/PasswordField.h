#pragma once

#include <QWidget>

class HighlightFrame;
class QLineEdit;

// A masked password field inside its yellow highlight frame, shown while the field has focus.
class PasswordField final : public QWidget {
    Q_OBJECT
public:
    PasswordField(const QString& editName, const QString& frameName, int maxLength,
                  QWidget* parent = nullptr);
    QLineEdit* edit() const { return m_edit; }
    HighlightFrame* frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HighlightFrame* m_frame;
    QLineEdit* m_edit;
};
