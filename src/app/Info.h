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

// About Rotavia: the product logo and a mail link to the maker.
class TfrmInfo final : public QDialog {
    Q_OBJECT
public:
    TfrmInfo(Context& ctx, QWidget* owner);

    LinkLabel* lnkWeb;
    QLabel* imgEmail;
    QPushButton* btnChiudi;
};

// The maker's window: brand picture and a link to the maker's web page.
class TfrmSplash final : public QDialog {
    Q_OBJECT
public:
    TfrmSplash(Context& ctx, QWidget* owner);

    LinkLabel* lnkWeb;
    QLabel* imgWeb;
    QPushButton* btnChiudi;
};
