#pragma once

#include <QDialog>

struct Context;
class QLabel;
class QPushButton;
class LinkLabel;

// The maker's addresses, shown by the information and maker's windows.
namespace maker {
inline const QString kEmail = QStringLiteral("info@ferlandisoftware.it");
inline const QString kWebSite = QStringLiteral("https://www.ferlandisoftware.it");
// The mail text the information window hands to the desktop, quoted.
QString infoMail();
} // namespace maker

// A small fixed window with a large picture, a link with its picture and Chiudi.
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    struct Content {
        QString caption;
        QSize size;
        QString pictureName, pictureResource;
        QSize pictureSize;
        QString description; // may be empty
        QString linkPictureName, linkPictureResource;
        QString linkText;
        QString command; // what the link hands to the desktop
    };
    LinkDialog(Context& ctx, QWidget* owner, const Content& content);

    LinkLabel* lnkWeb;
    QLabel* linkPicture;
    QPushButton* btnChiudi;
};

// About Rotavia: the product logo and a mail link to the maker.
class TfrmInfo final : public LinkDialog {
    Q_OBJECT
public:
    TfrmInfo(Context& ctx, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

// The maker's window: brand picture and a link to the maker's web page.
class TfrmSplash final : public LinkDialog {
    Q_OBJECT
public:
    TfrmSplash(Context& ctx, QWidget* owner);
};
