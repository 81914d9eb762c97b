// The numbering window: start number and year flag of sale or purchase contracts.

#include "Find.h"
#include "FullDisk.h"
#include "TestContext.h"
#include "contracts/Impostazioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Kind = RecordedMessage::Kind;

// Settings file that both numbering sections share. It lives in the test context's folder, and
// when it is absent the window falls back to a start of 1 with the year box unticked.
const QString kIni = QStringLiteral("Zidevizira.ini");
// Routing words given to setRoute. kVen selects the sale section and kAcq the purchase section, as
// the opening and applies rows show.
const QString kVen = QStringLiteral("contrattiven");
const QString kAcq = QStringLiteral("contrattiacq");
// Warning expected when Applica cannot write the settings file. In every test that expects it, the
// window then stays open.
const QString kNotSaved =
    QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");
// Warning expected when opening cannot read the settings file. The window still opens and shows
// the default start of 1.
const QString kArchive =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");
// Sale starts at 100 with the year ticked, and purchase starts at 50 unticked. These are raw bytes
// with CRLF line ends, and files are compared with them byte for byte, so the text encoding of a
// write is checked as well.
const QByteArray kBoth = "[Numerazione Contratti Vendita]\r\nInizio=100\r\n"
                         "Indicazione Anno Solare=S\xEC\r\n"
                         "[Numerazione Contratti Acquisto]\r\nInizio=50\r\n"
                         "Indicazione Anno Solare=No\r\n";

} // namespace

// init gives each slot a fresh context and owner, and cleanup drops them, so no settings file or
// window carries over from one row to the next.
class TestNumerazione : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void opening_data();
    void opening();
    void applies_data();
    void applies();
    void cancelWritesNothing();
    void keys_data();
    void keys();
    void pastes_data();
    void pastes();
    void enterGoesToApply();
    void unreadableSettings();
    void fullDiskKeepsWindowOpen();

private:
    // The window opened from the owner with a routing word, as a contract window opens it.
    TfrmNumerazione* open(const QString& route)
    {
        // Assigning replaces any earlier window. This lets a loop in one test open a new window on
        // each pass while the old one is destroyed.
        m_window = std::make_unique<TfrmNumerazione>(m_ctx->context, m_owner.get());
        // The route is set before show. The tests read the loaded fields straight after open
        // returns.
        m_window->setRoute(route);
        m_window->show();
        return m_window.get();
    }
    // Looked up by object name in the current window, so these helpers work only after open.
    QLineEdit* start() const { return child<QLineEdit>(m_window.get(), "txtInizio"); }
    QCheckBox* year() const { return child<QCheckBox>(m_window.get(), "chkTipo"); }
    void press(const char* name) const
    {
        // Clicks the named button with the left mouse button through QTest, so the button's normal
        // clicked path runs.
        QTest::mouseClick(child<QPushButton>(m_window.get(), QLatin1String(name)), Qt::LeftButton);
    }
    // Gives the start field the keyboard in an active window.
    bool focusStart() const
    {
        // Key tests need a real active window. The helper returns false when the platform never
        // activates it, so the caller's QVERIFY fails instead of typing into a window without
        // focus.
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return false;
        start()->setFocus();
        return start()->hasFocus();
    }

    // m_window is declared last and so destroyed first, matching the order cleanup uses.
    std::unique_ptr<TestContext> m_ctx;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<TfrmNumerazione> m_window;
};

void TestNumerazione::init()
{
    m_ctx = std::make_unique<TestContext>();
    m_owner = std::make_unique<QWidget>();
    // A known owner geometry lets window() check that the dialog is centred over it.
    m_owner->setGeometry(100, 80, 900, 700);
    m_owner->show();
}

void TestNumerazione::cleanup()
{
    // The window's parent is the owner, and the owner would delete its children. Resetting the
    // window first keeps it from being deleted twice.
    m_window.reset();
    m_owner.reset();
    m_ctx.reset();
}

void TestNumerazione::window()
{
    TfrmNumerazione* w = open(kVen);
    QCOMPARE(w->windowTitle(), QStringLiteral("Impostazione inizio numerazione contratti"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized. The flags check that
    // neither a close button nor minimise or maximise buttons are requested.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(w->parentWidget(), m_owner.get());
    // The owner at 100,80 with size 900x700 has its centre at 549,429, and the dialog's centre
    // must match it.
    QCOMPARE(w->geometry().center(), m_owner->geometry().center());
    // Only visible labels are gathered, in findChildren order. The hidden lblMemory drops out here
    // and is checked on its own below.
    QStringList lines;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible())
            lines << l->text();
    QCOMPARE(lines, QStringList({"Utilizzare la presente funzione se si vuole",
                                 "far partire la numerazione automatica dei",
                                 "documenti da un numero superiore a 1.",
                                 "Attenzione: per sfruttare la numerazione",
                                 "automatica bisogna premere il pulsante",
                                 "Nuovo prima di compilare il documento."}));
    // The hidden label holds the route word, and route() returns the same word.
    QCOMPARE(child<QLabel>(w, "lblMemory")->text(), kVen);
    QVERIFY(child<QLabel>(w, "lblMemory")->isHidden());
    QCOMPARE(w->route(), kVen);
    QCOMPARE(child<QGroupBox>(w, "grpInizio")->title(), QStringLiteral(" Inizia numerazione da: "));
    QCOMPARE(year()->text(),
             QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
    QCOMPARE(child<QPushButton>(w, "btnAnnulla")->text(), QStringLiteral("Annulla"));
    QCOMPARE(child<QPushButton>(w, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
    // Five characters allow starts up to 99999.
    QCOMPARE(start()->maxLength(), 5);
    QVERIFY(start()->font().bold());
    QCOMPARE(start()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(child<QWidget>(w, "effInizio"));
    // The start field has the focus as soon as the window opens.
    QCOMPARE(w->focusWidget(), start());
}

void TestNumerazione::opening_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ticked");
    // With no file, the defaults of 1 and unticked are shown.
    QTest::newRow("no file") << QByteArray() << kVen << "1" << false;
    QTest::newRow("sale") << kBoth << kVen << "100" << true;
    QTest::newRow("purchase") << kBoth << kAcq << "50" << false;
    // A blank start falls back to 1, while the year flag from the same section is still read as
    // ticked.
    QTest::newRow("blank start") << QByteArray("[Numerazione Contratti Acquisto]\r\nInizio= \r\n"
                                               "Indicazione Anno Solare=S\xEC\r\n")
                                 << kAcq << "1" << true;
    // Only the sale section exists, so the purchase route shows defaults. One section's values are
    // never borrowed for the other.
    QTest::newRow("no section of its own")
        << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=9\r\n") << kAcq << "1" << false;
}

void TestNumerazione::opening()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, route);
    QFETCH(QString, shown);
    QFETCH(bool, ticked);
    // An empty byte array means no file is written at all, not that an empty file is written.
    if (!file.isEmpty())
        m_ctx->writeFile(kIni, file);
    open(route);
    QCOMPARE(start()->text(), shown);
    QCOMPARE(year()->isChecked(), ticked);
    // A normal load shows no message.
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestNumerazione::applies_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("written");
    // A typed 0 is stored as 0 rather than replaced by 1. A new file holds only the section of the
    // route used.
    QTest::newRow("sale, new file") << QByteArray() << kVen << "0" << true
                                    << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=0\r\n"
                                                  "Indicazione Anno Solare=S\xEC\r\n");
    // Writing the purchase section leaves the sale section's bytes and their place in the file
    // unchanged.
    QTest::newRow("purchase keeps the sale settings")
        << kBoth << kAcq << "250" << true
        << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=100\r\n"
                      "Indicazione Anno Solare=S\xEC\r\n"
                      "[Numerazione Contratti Acquisto]\r\nInizio=250\r\n"
                      "Indicazione Anno Solare=S\xEC\r\n");
    // Leading zeros are dropped when stored, so 007 becomes 7.
    QTest::newRow("leading zeros") << QByteArray() << kAcq << "007" << false
                                   << QByteArray("[Numerazione Contratti Acquisto]\r\nInizio=7\r\n"
                                                 "Indicazione Anno Solare=No\r\n");
    // An empty field is stored as 1, the same value the window shows by default.
    QTest::newRow("empty") << QByteArray() << kVen << "" << false
                           << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=1\r\n"
                                         "Indicazione Anno Solare=No\r\n");
}

void TestNumerazione::applies()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, route);
    QFETCH(QString, typed);
    QFETCH(bool, ticked);
    QFETCH(QByteArray, written);
    if (!file.isEmpty())
        m_ctx->writeFile(kIni, file);
    TfrmNumerazione* w = open(route);
    start()->setText(typed);
    year()->setChecked(ticked);
    press("btnApplica");
    // Applica closes the dialog with Accepted as its result.
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(m_ctx->readFile(kIni), written);
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestNumerazione::cancelWritesNothing()
{
    // The loop runs once with no file and once with kBoth. Each pass opens a fresh window on the
    // current file.
    for (const QByteArray& file : {QByteArray(), kBoth}) {
        if (!file.isEmpty())
            m_ctx->writeFile(kIni, file);
        TfrmNumerazione* w = open(kVen);
        start()->setText(QStringLiteral("42"));
        // The tick is inverted so that there is an unsaved change whichever state was loaded.
        year()->setChecked(!year()->isChecked());
        press("btnAnnulla");
        QVERIFY(!w->isVisible());
        QCOMPARE(m_ctx->readFile(kIni), file);
        // When no file existed, cancelling must not create one.
        QCOMPARE(QFileInfo::exists(m_ctx->path(kIni)), !file.isEmpty());
    }
}

// typed is what the keys send, shown is the text while the field has focus, and left is the text
// after focus moves away.
void TestNumerazione::keys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    QTest::newRow("letters dropped") << "1a2b3"
                                     << "123"
                                     << "123";
    QTest::newRow("accented and signs dropped") << QString::fromUtf8("4ì-,5 ") << "45"
                                                << "45";
    QTest::newRow("five digits at most") << "1234567"
                                         << "12345"
                                         << "12345";
    // Nothing typed survives, so the field is empty while focused and reads 1 after leaving.
    QTest::newRow("only letters") << "abc"
                                  << ""
                                  << "1";
    // Leading zeros are kept while typing and stripped only when focus leaves.
    QTest::newRow("leading zeros") << "007"
                                   << "007"
                                   << "7";
    // A lone 0 stays 0 and is not replaced by the default.
    QTest::newRow("zero") << "0"
                          << "0"
                          << "0";
}

void TestNumerazione::keys()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    open(kVen);
    QVERIFY(focusStart());
    // Clears the loaded 1 so that the typed text starts from an empty field.
    start()->clear();
    typeText(start(), typed);
    QCOMPARE(start()->text(), shown);
    // Moving focus to the check box triggers the handling that runs when the field is left.
    year()->setFocus();
    QCOMPARE(start()->text(), left);
    // Editing and leaving the field write nothing; only Applica saves.
    QVERIFY(!QFileInfo::exists(m_ctx->path(kIni)));
}

void TestNumerazione::pastes_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << "42"
                            << "842";
    // Unlike typing, which drops each non-digit, a paste containing any non-digit is refused
    // entirely.
    QTest::newRow("a letter refuses it whole") << "4a2"
                                               << "8";
    QTest::newRow("a blank refuses it whole") << " 42"
                                              << "8";
}

void TestNumerazione::pastes()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    open(kVen);
    QVERIFY(focusStart());
    // A field holding 8 with the cursor at its end makes a paste append, so pasting 42 gives 842.
    start()->setText(QStringLiteral("8"));
    start()->end(false);
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V goes through the key path, as a user's paste would.
    QTest::keyClick(start(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(start()->text(), shown);
}

void TestNumerazione::enterGoesToApply()
{
    TfrmNumerazione* w = open(kAcq);
    QVERIFY(focusStart());
    start()->clear();
    typeText(start(), QStringLiteral("030"));
    // The first Return moves focus to Applica and, by leaving the field, turns 030 into 30, but it
    // saves nothing.
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QCOMPARE(w->focusWidget(), child<QWidget>(w, "btnApplica"));
    QCOMPARE(start()->text(), QStringLiteral("30"));
    QVERIFY(w->isVisible());
    QVERIFY(!QFileInfo::exists(m_ctx->path(kIni)));
    // The second Return goes to the focused Applica button, which saves and closes.
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QCOMPARE(m_ctx->readFile(kIni), QByteArray("[Numerazione Contratti Acquisto]\r\nInizio=30\r\n"
                                               "Indicazione Anno Solare=No\r\n"));
}

void TestNumerazione::unreadableSettings()
{
    // A directory with the settings file's name makes the file impossible both to read and to
    // write.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(kIni));
    TfrmNumerazione* w = open(kVen);
    QCOMPARE(m_ctx->messages.take(), MessageLog({{Kind::Warning, kArchive}}));
    QCOMPARE(start()->text(), QStringLiteral("1"));
    // Applying fails with the save warning and leaves the window open, and the directory is left
    // in place.
    press("btnApplica");
    QCOMPARE(m_ctx->messages.take(), MessageLog({{Kind::Warning, kNotSaved}}));
    QVERIFY(w->isVisible());
    QVERIFY(QFileInfo(m_ctx->path(kIni)).isDir());
}

void TestNumerazione::fullDiskKeepsWindowOpen()
{
    // Outside a full-disk setup, the test hands over to runOnFullDisk and does not run its own
    // steps here.
    if (!onFullDisk())
        return runOnFullDisk();
    // The settings file is written before the disk is filled, so a full file already exists to be
    // overwritten.
    m_ctx->context.folder = fullDiskFolder();
    m_ctx->writeFile(kIni, kBoth);
    QVERIFY(fillDisk());
    TfrmNumerazione* w = open(kVen);
    // Five digits is the longest start the field accepts.
    start()->setText(QStringLiteral("12345"));
    press("btnApplica");
    QCOMPARE(m_ctx->messages.take(), MessageLog({{Kind::Warning, kNotSaved}}));
    QVERIFY(w->isVisible());
    // The failed save leaves the old bytes intact, and the settings file is the only file left in
    // that folder.
    QCOMPARE(m_ctx->readFile(kIni), kBoth);
    QCOMPARE(fullDiskFiles(), QStringList{kIni});
}

// QTEST_MAIN creates the QApplication that the widget tests need.
QTEST_MAIN(TestNumerazione)
#include "tst_numerazione.moc"
