#pragma once

#include <QLabel>

// A text link: dark blue and underlined, orange while the mouse button is held on it or on
// one of its pictures; a release over the pressed widget is a click.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    static constexpr QRgb normalColour = 0xFF00008B;
    static constexpr QRgb pressedColour = 0xFFFFA500;

    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);
    // A picture that acts as part of the link.
    void addPicture(QWidget* picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setColour(QRgb colour);
    bool press(QMouseEvent* event);
    bool release(QWidget* widget, QMouseEvent* event);
};
