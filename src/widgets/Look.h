#pragma once

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

// The program's colours, fonts and the few painted pieces every window shares.
namespace look {

inline const QColor kSteelBlue{0x42, 0x7A, 0xA8};
inline const QColor kSectionFill{0xEC, 0xEF, 0xEF};
inline const QColor kSlateBlue{0x6A, 0x5A, 0xCD};
inline const QColor kNavy{0x1F, 0x3F, 0x5F};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kDarkBlue{0x00, 0x00, 0x8B};
inline const QColor kOrange{0xFF, 0xA5, 0x00};

QFont verdana(int points, bool bold = false);
QFont tahoma(int points, bool bold = false);

// A vertical gradient from steel blue at the top to white at the bottom.
void paintGradient(QWidget* widget, const QRect& rect, int radius = 0);

// A widget whose background is the program's gradient; the root of every work window and the
// centred panel inside it.
class GradientWidget : public QWidget {
    Q_OBJECT
public:
    explicit GradientWidget(QWidget* parent = nullptr, int radius = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_radius;
};

// A white box or a coloured bar.
class FilledBox : public QWidget {
    Q_OBJECT
public:
    FilledBox(const QColor& fill, QWidget* parent = nullptr, int radius = 4);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    int m_radius;
};

// Puts a centred panel of a fixed size, with the gradient and rounded corners, on a window.
GradientWidget* centredPanel(QWidget* window, QSize size, int radius = 8);
// The large title of a menu window.
QLabel* titleBanner(const QString& text, QWidget* parent);
// The Guida and Esci pictures at the bottom of a menu, left and right.
struct GuideExit {
    QToolButton* guida;
    QToolButton* esci;
};
GuideExit addGuideExitRow(QBoxLayout* layout, QWidget* parent);

// Enter presses the button, as Space does, when it has the keyboard focus.
void clickOnEnter(QAbstractButton* button);

// A push button of the menus: white, framed in the program's blue, orange under the mouse and
// when it has the keyboard focus.
QPushButton* menuButton(const QString& name, const QString& text, const QString& icon, QSize size,
                        int iconSize, int points);

// A picture button of the command column: icon and caption, 148 x 32.
QToolButton* commandButton(const QString& name, const QString& caption, const QString& icon,
                           QWidget* parent);
// A small picture button beside a field or in a bar.
QToolButton* pictureButton(const QString& name, const QString& icon, int size, QWidget* parent);
// A label showing a picture of the resources at a fixed size.
QLabel* picture(const QString& name, const QString& resource, QSize size, QWidget* parent);
// A caption label above a field.
QLabel* fieldCaption(const QString& text, QWidget* parent);

// A text button at the bottom of a dialog (Chiudi, Cerca, Stampa...), pressed by Enter too.
QPushButton* dialogButton(const char* name, const QString& text, QWidget* parent);
// A command's key, set on its button and shown in its hint after the text given, or after the
// button's own text.
void giveKey(QAbstractButton* button, const QKeySequence& key, const QString& hint = {});

} // namespace look
