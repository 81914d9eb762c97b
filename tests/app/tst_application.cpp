/*
 * Drives the whole application through its windows. Before each test, init builds a fresh
 * TestContext and Application, writes the password file and logs in; the test then clicks tiles,
 * menus and buttons from the main menu. The tests check which registered window is shown or hidden
 * after each step, what the customer card writes to its archive file, and which help topics and
 * shell commands the test context records. They also check the locale the program runs in.
 */
#include "Find.h"
#include "TestContext.h"
#include "app/Application.h"
#include "app/Avvio.h"
#include "app/Info.h"
#include "app/MenuContratti.h"
#include "app/MenuRiepilogo.h"
#include "app/Password.h"
#include "archive/Record.h"
#include "archive/Text.h"
#include "contracts/ContrattiAcquisto.h"
#include "contracts/ContrattiVendita.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "fleet/Flotta.h"
#include "schedule/Scadenzario.h"
#include "warehouse/Magazzino.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Lets Area values sit in QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Area)

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void customerRoundTripFromTheMainMenu();
    void tilesOpenTheirAreas_data();
    void tilesOpenTheirAreas();
    void contractsMenuRoutes_data();
    void contractsMenuRoutes();
    void inventoryMenuReturnsAndShowsWaitingLine();
    void windowsRegisteredInStartOrder();
    void cornerPictures();
    void infoAndMakerWindows();
    void menusWorkFromTheKeyboard();

private:
    // Finds a named child of w. The type defaults to QToolButton, the type used here for the main
    // menu's tiles and pictures, and the result is null when no child of that name and type
    // exists.
    template <class T = QToolButton> T* in(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    std::unique_ptr<TestContext> m_ctx;
    std::unique_ptr<Application> m_app;
};

void TestApplication::init()
{
    m_ctx = std::make_unique<TestContext>();
    m_app = std::make_unique<Application>(m_ctx->context);
    // The stored password is in lower case. Below, the login types it in other case with blanks
    // around it, and it must still get in.
    QVERIFY(PasswordFile::write(m_ctx->path(QStringLiteral("unins000.dll")),
                                QStringLiteral("parolainiziale")));
    m_app->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->password()));
    // Until the password is accepted, the main menu stays hidden.
    QVERIFY(!m_app->avvio()->isVisible());
    typeText(m_app->password()->txtPassword, QStringLiteral(" ParolaIniziale "));
    QTest::keyClick(m_app->password()->txtPassword, Qt::Key_Return);
    QVERIFY(!m_app->password()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_app->avvio()));
}

void TestApplication::cleanup()
{
    // The application was built on the context, so it is destroyed first.
    m_app.reset();
    m_ctx.reset();
}

void TestApplication::customerRoundTripFromTheMainMenu()
{
    QTest::mouseClick(in(m_app->avvio(), "btnClienti"), Qt::LeftButton);
    TfrmClienti* card = m_app->clienti();
    QVERIFY(card->isVisible());
    QVERIFY(!m_app->avvio()->isVisible());
    QCOMPARE(card->windowTitle(), QStringLiteral(" Rotavia - Anagrafica Clienti"));

    auto* name = in<QLineEdit>(card, "txtCliente");
    // The card opens with the focus in the name field. Return moves the focus on to txtDataNasc,
    // not to a button.
    QCOMPARE(card->focusWidget(), name);
    typeText(name, QString::fromUtf8("Società Dell'Orso & Figli"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(card->focusWidget()->objectName(), QStringLiteral("txtDataNasc"));
    typeText(card->focusWidget(), QStringLiteral("01/02/1970"));
    QTest::mouseClick(in(card, "cmdSalva"), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.lastText(),
             QStringLiteral("La scheda corrente è stata inserita in archivio."));

    // After one save the file holds 3122 bytes. Each field checked starts with a length byte
    // followed by its text: 0x19 = 25 for the name, 0x0A = 10 for the date. The à is stored as the
    // single byte 0xE0.
    const QByteArray bytes = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    QCOMPARE(bytes.size(), 3122);
    QCOMPARE(bytes.left(26), QByteArray("\x19Societ\xE0 Dell'Orso & Figli", 26));
    QCOMPARE(bytes.mid(51, 11), QByteArray("\x0A"
                                           "01/02/1970",
                                           11));
    QCOMPARE(bytes.mid(1613, 3), QByteArray("\x02No", 3));

    QTest::mouseClick(in(card, "cmdEsci"), Qt::LeftButton);
    QVERIFY(!card->isVisible());
    QVERIFY(m_app->avvio()->isVisible());

    // Back in: an empty card, and the saved one is there.
    QTest::mouseClick(in(m_app->avvio(), "imgClienti"), Qt::LeftButton);
    // Reopened through the picture above its tile, the card comes back empty; cmdPrimo then loads
    // the saved record.
    QCOMPARE(name->text(), QString());
    QTest::mouseClick(in(card, "cmdPrimo"), Qt::LeftButton);
    QCOMPARE(name->text(), QString::fromUtf8("Società Dell'Orso & Figli"));
    card->close();
    QVERIFY(m_app->avvio()->isVisible());
}

void TestApplication::tilesOpenTheirAreas_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<Area>("area");
    // Tile names starting btn and picture names starting img both open an area. The contracts and
    // inventory entries open their menus, not a card.
    QTest::newRow("fleet") << "btnAutomezzi" << Area::Flotta;
    QTest::newRow("customers") << "btnClienti" << Area::Clienti;
    QTest::newRow("warehouse") << "imgMagazzino" << Area::Magazzino;
    QTest::newRow("schedule") << "btnScadenzario" << Area::Scadenzario;
    QTest::newRow("contracts") << "imgContratti" << Area::MenuContratti;
    QTest::newRow("inventory") << "btnInventario" << Area::MenuRiepilogo;
}

void TestApplication::tilesOpenTheirAreas()
{
    QFETCH(QString, tile);
    QFETCH(Area, area);
    QTest::mouseClick(in(m_app->avvio(), tile.toLatin1().constData()), Qt::LeftButton);
    // The registry maps each Area to its long-lived window, so the test looks the window up there.
    QWidget* shown = m_ctx->windows.window(area);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QVERIFY(!m_app->avvio()->isVisible());
    QVERIFY(shown->windowState() & Qt::WindowMaximized);
    shown->close();
    QVERIFY(!shown->isVisible());
    QVERIFY(m_app->avvio()->isVisible());
    QVERIFY(m_app->avvio()->windowState() & Qt::WindowMaximized);
}

void TestApplication::contractsMenuRoutes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Area>("next");
    // An empty button name means closing the menu window itself.
    QTest::newRow("close box") << "" << Area::Avvio;
    QTest::newRow("exit picture") << "imgEsci" << Area::Avvio;
    QTest::newRow("sale") << "btnContrattoVendita" << Area::ContrattiVendita;
    QTest::newRow("purchase") << "btnContrattoAcquisto" << Area::ContrattiAcquisto;
}

void TestApplication::contractsMenuRoutes()
{
    QFETCH(QString, button);
    QFETCH(Area, next);
    TfrmMenuContratti* menu = m_app->menuContratti();
    // Twice: the main menu writes "avvio" again each time it shows the menu.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(in(m_app->avvio(), "btnContratti"), Qt::LeftButton);
        QVERIFY(menu->isVisible());
        // route() holds where the menu was opened from. The main menu sets it to "avvio" on every
        // opening, and the second round checks this after a route has already been taken.
        QCOMPARE(menu->route(), QStringLiteral("avvio"));
        if (button.isEmpty())
            menu->close();
        else
            QTest::mouseClick(menu->findChild<QAbstractButton*>(button), Qt::LeftButton);
        QVERIFY(!menu->isVisible());
        QWidget* shown = m_ctx->windows.window(next);
        QVERIFY(shown->isVisible());
        // Contract windows return straight to the main menu.
        if (shown != m_app->avvio())
            shown->close();
        QVERIFY(m_app->avvio()->isVisible());
    }
    // contractsMenuTarget ignores the blanks around " vendita ", and an unknown route such as
    // "altro" leads back to the main menu.
    QCOMPARE(contractsMenuTarget(QStringLiteral(" vendita ")), Area::ContrattiVendita);
    QCOMPARE(contractsMenuTarget(QStringLiteral("altro")), Area::Avvio);
}

void TestApplication::inventoryMenuReturnsAndShowsWaitingLine()
{
    TfrmMenuRiepilogo* menu = m_app->menuRiepilogo();
    QTest::mouseClick(in(m_app->avvio(), "btnInventario"), Qt::LeftButton);
    auto* type = in<QLineEdit>(menu, "txtTipologia");
    QCOMPARE(menu->focusWidget(), type);
    type->setText(QStringLiteral("Pneumatici"));
    auto* wait = in<QLabel>(menu, "lblAttendere");
    QVERIFY(wait->isHidden());
    // Pressing the button shows the waiting line before the release opens the modal list; the line
    // is hidden again once that dialog is dismissed.
    QTest::mousePress(in<QPushButton>(menu, "btnVisualizza"), Qt::LeftButton);
    QVERIFY(!wait->isHidden());
    QString asked;
    // The release opens a modal window. The second lambda is given that window; it reads the type
    // shown there and rejects the dialog.
    QVERIFY(withModal(
        [&] { QTest::mouseRelease(in<QPushButton>(menu, "btnVisualizza"), Qt::LeftButton); },
        [&](QWidget* w) {
            asked = in<QLabel>(w, "titTipologia")->text();
            static_cast<QDialog*>(w)->reject();
        }));
    QCOMPARE(asked, QStringLiteral("Pneumatici"));
    QVERIFY(wait->isHidden());
    QVERIFY(m_ctx->messages.take().isEmpty());
    QTest::mouseClick(in(menu, "imgEsci"), Qt::LeftButton);
    QVERIFY(!menu->isVisible());
    QVERIFY(m_app->avvio()->isVisible());
    // Shown again: the type is empty.
    QTest::mouseClick(in(m_app->avvio(), "imgInventario"), Qt::LeftButton);
    // Shown again through its picture, the menu has cleared the type field.
    QCOMPARE(type->text(), QString());
    menu->close();
    QVERIFY(m_app->avvio()->isVisible());
}

void TestApplication::windowsRegisteredInStartOrder()
{
    QStringList order;
    // all() lists windows in the order they were registered, which the start sequence fixes: the
    // password window and the main menu first, then the change-password window and the areas.
    for (const auto& w : m_ctx->windows.all())
        order << QString::fromLatin1(w->metaObject()->className());
    QCOMPARE(order,
             (QStringList{"TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmFlotta",
                          "TfrmClienti", "TfrmMagazzino", "TfrmScadenzario", "TfrmMenuRiepilogo",
                          "TfrmMenuContratti", "TfrmContrattiAcquisto", "TfrmContrattiVendita"}));
    QCOMPARE(m_app->avvio()->windowTitle(), QStringLiteral(" Rotavia"));
    QCOMPARE(m_app->menuContratti()->windowTitle(),
             QStringLiteral(" Rotavia - Stesura contratti di acquisto e vendita veicoli"));
    QCOMPARE(m_app->menuRiepilogo()->windowTitle(),
             QStringLiteral(" Rotavia - Inventario Articoli"));
    // Amounts with a decimal comma and no thousands separator, dates as dd/mm/yyyy.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(QLocale().toString(1234567.25, 'f', 2), QStringLiteral("1234567,25"));
    QCOMPARE(QLocale().toString(1234567), QStringLiteral("1234567"));
    // shortDate pads the day and the month to two digits: 5 March 2026 gives 05/03/2026.
    QCOMPARE(shortDate(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    QCOMPARE(QLocale().monthName(3), QStringLiteral("marzo"));
}

void TestApplication::cornerPictures()
{
    // Four clicks but only three topics, because icoSito runs the web site through the shell
    // instead of opening help.
    QTest::mouseClick(in(m_app->avvio(), "imgGuida"), Qt::LeftButton);
    QTest::mouseClick(in(m_app->avvio(), "icoSito"), Qt::LeftButton);
    QTest::mouseClick(in(m_app->menuContratti(), "imgGuida"), Qt::LeftButton);
    QTest::mouseClick(in(m_app->menuRiepilogo(), "imgGuida"), Qt::LeftButton);
    // Each help picture names its own window's topic: the overview for the main menu, the
    // contracts chapter for the contracts menu and the inventory one for the inventory menu.
    QCOMPARE(m_ctx->help.topics,
             (QStringList{"Uno sguardo a Rotavia.", "Contratti di acquisto e di vendita veicoli.",
                          "Applicazione Inventario Articoli."}));
    QCOMPARE(m_ctx->shell.commands, QStringList{maker::kWebSite});
}

void TestApplication::infoAndMakerWindows()
{
    // The shell log is emptied first, so the comparison below sees only these two links.
    m_ctx->shell.commands.clear();
    QStringList captions;
    // Runs inside the modal dialog's own event loop. It records the caption, clicks the web link
    // and accepts, which lets the click that opened the dialog return.
    auto clickLinkAndClose = [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        captions << dialog->windowTitle();
        QLabel* link = dialog->findChild<QLabel*>(QStringLiteral("lnkWeb"));
        QTest::mouseClick(link, Qt::LeftButton);
        dialog->accept();
    };
    // The timer is armed before the click because the click does not return until the dialog
    // closes.
    QTimer::singleShot(0, this, clickLinkAndClose);
    QTest::mouseClick(in(m_app->avvio(), "imgInfo"), Qt::LeftButton);
    QTimer::singleShot(0, this, clickLinkAndClose);
    QTest::mouseClick(in(m_app->avvio(), "imgCopyright"), Qt::LeftButton);
    // Only the information window's caption is compared; the second dialog is checked through the
    // command its link ran.
    QCOMPARE(captions.value(0), QStringLiteral(" Informazioni su Rotavia"));
    // The information window's link sends a mail with a fixed subject and body, quoted for the
    // shell. The maker window's link opens the web site.
    QCOMPARE(m_ctx->shell.commands,
             (QStringList{"\"mailto:" + maker::kEmail +
                              "?subject=Software Rotavia&body=Salve, desidererei avere le seguenti "
                              "informazioni sul software in oggetto:\"",
                          maker::kWebSite}));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_app->avvio()->isVisible());
}

void TestApplication::menusWorkFromTheKeyboard()
{
    TfrmAvvio* avvio = m_app->avvio();
    // Key events need an active window; without this, the Tab below would not move the focus.
    QApplication::setActiveWindow(avvio);
    QVERIFY(QTest::qWaitForWindowActive(avvio));
    // Tab goes from tile to tile; the pictures above them take no focus.
    auto* first = in(avvio, "btnAutomezzi");
    first->setFocus();
    // Tab skips the picture above each tile, so it lands on the next tile.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), in(avvio, "btnClienti"));
    QCOMPARE(in(avvio, "imgClienti")->focusPolicy(), Qt::NoFocus);
    // The tile with the focus looks as the one under the mouse.
    QVERIFY(in(avvio, "btnClienti")->styleSheet().contains(QStringLiteral("QToolButton:focus")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(m_app->clienti()->isVisible());
    m_app->clienti()->close();
    QVERIFY(avvio->isVisible());
    // The contracts menu: its buttons take Enter too, with the same focus mark.
    QTest::mouseClick(in(avvio, "btnContratti"), Qt::LeftButton);
    auto* sale = in<QPushButton>(m_app->menuContratti(), "btnContrattoVendita");
    QVERIFY(sale->styleSheet().contains(QStringLiteral("QPushButton:focus")));
    sale->setFocus();
    // The contract buttons are QPushButtons. Return on the focused sale button opens the sale
    // contracts window, as a click would.
    QTest::keyClick(sale, Qt::Key_Return);
    QVERIFY(m_app->contrattiVendita()->isVisible());
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
