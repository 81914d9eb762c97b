/*
 * Drives the password window, the password change window and the start menu with simulated keys
 * and clicks, against a password file in a fresh test folder. init writes the initial password,
 * builds the three windows on the test context, registers them under their Area and shows the
 * password window; cleanup releases them before the context. Each test then checks the recorded
 * messages, field text, focus, visibility and the exact bytes of the file. The stored password is
 * trimmed and upper-cased before encoding, which is why fileWith is always given upper-case text.
 */
#include "FullDisk.h"
#include "OddFiles.h"
#include "TestContext.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/Password.h"
#include "widgets/FieldBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// These message texts are compared whole against the recorded log. kWrong follows a refused login,
// kReadError a password file that cannot be read, kWrongOld a wrong old password in the change
// window, kNotConfirmed a confirmation that differs, kDone a saved change, and kChangeError a
// change that could not be read or written.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// "unins000.dll" as every installation receives it.
const QByteArray kShippedFile = "[Accesso]\r\nValore=0A97DADC8D760E510CEE87EA627E\r\n";

// Builds the bytes a successful write is expected to leave: the section line and the Valore line
// with the encoded text, each ended by CRLF. Given NUOVA CHIAVE9, it yields the file expected
// after the new password " Nuova Chiave9 " is saved.
QByteArray fileWith(const QString& plain)
{
    return "[Accesso]\r\nValore=" + Crypt::encode(plain)->toLatin1() + "\r\n";
}

} // namespace

// Every slot runs between init and cleanup, so each one starts with a new test context, a freshly
// written password file and new windows.
class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowTexts();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void blankKeepsOkDisabled_data();
    void blankKeepsOkDisabled();
    void highlightFollowsFocus();
    void missingFile();
    void unreadableValue();
    void oddFileCannotBeRead_data();
    void oddFileCannotBeRead();
    void initialFileHoldsScrambledPassword();
    void changeAndLogInWithNewPassword();
    void changeKeepsOtherLines();
    void changeOkNeedsThreeFields();
    void changeEnterGoesRoundAndNeverPressesOk();
    void wrongOldEmptiesOnlyOldField();
    void confirmationDifferingInCaseIsRefused();
    void passwordOfMaxLength();
    void newPasswordCharacters_data();
    void newPasswordCharacters();
    void failedWrite();
    void failedWriteInReadOnlyFolder();
    void fullDiskKeepsOldPassword();
    void closeChangeWindowBringsBackPasswordWindow();

private:
    void typeInto(QLineEdit* edit, const QString& text);
    void logIn(const QString& text);
    void openChange();
    void fillChange(const QString& oldPw, const QString& newPw, const QString& confirm);
    QString path() const { return m_tc->path(QLatin1String(PasswordFile::fileName)); }

    std::unique_ptr<TestContext> m_tc;
    std::unique_ptr<TfrmPassword> m_pw;
    std::unique_ptr<TfrmCambiaPassword> m_cp;
    std::unique_ptr<TfrmAvvio> m_menu;
};

void TestPassword::init()
{
    m_tc = std::make_unique<TestContext>();
    // Each test starts from the file as shipped; initialFileHoldsScrambledPassword checks these
    // bytes against kShippedFile.
    QVERIFY(PasswordFile::write(path(), QLatin1String(PasswordFile::initialPassword)));
    m_pw = std::make_unique<TfrmPassword>(m_tc->context);
    m_menu = std::make_unique<TfrmAvvio>(m_tc->context);
    m_cp = std::make_unique<TfrmCambiaPassword>(m_tc->context);
    // The window moves checked below (password to menu, and password to change window and back)
    // happen among these three registered instances.
    m_tc->windows.add(Area::Password, m_pw.get());
    m_tc->windows.add(Area::Avvio, m_menu.get());
    m_tc->windows.add(Area::CambiaPassword, m_cp.get());
    m_pw->show();
    // Waiting for activation matters because focus, which many tests check, only settles in the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(m_pw.get()));
}

void TestPassword::cleanup()
{
    // The three windows were built from m_tc->context, so they are released first and the context
    // last.
    m_cp.reset();
    m_menu.reset();
    m_pw.reset();
    m_tc.reset();
}

void TestPassword::typeInto(QLineEdit* edit, const QString& text)
{
    // Focus is set first, so focus-driven state such as the highlight frame and the Return
    // handling matches what a user typing into this field would get.
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void TestPassword::logIn(const QString& text)
{
    typeInto(m_pw->txtPassword, text);
    // Submits with Return in the field rather than with the OK button, so every caller also
    // exercises that Return logs in.
    QTest::keyClick(m_pw->txtPassword, Qt::Key_Return);
}

void TestPassword::openChange()
{
    QTest::mouseClick(m_pw->btnCambiaPassword, Qt::LeftButton);
    // Opening the change window hides the password window. The wait for activation lets callers
    // check focus on the old-password field.
    QVERIFY(m_cp->isVisible());
    QVERIFY(!m_pw->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_cp.get()));
}

void TestPassword::fillChange(const QString& oldPw, const QString& newPw, const QString& confirm)
{
    // The fields are typed in this order, so focus ends on the confirmation field.
    typeInto(m_cp->txtPasswordOld, oldPw);
    typeInto(m_cp->txtPasswordNew, newPw);
    typeInto(m_cp->txtConferma, confirm);
}

void TestPassword::windowTexts()
{
    QCOMPARE(m_pw->windowTitle(), " Rotavia - Autenticazione");
    QCOMPARE(m_cp->windowTitle(), " Modifica Password");
    QCOMPARE(m_pw->findChild<QLabel*>("lblRigo04")->text(),
             "usare la password \"parolainiziale\" (senza le virgolette).");
    QCOMPARE(m_pw->cmdEsci->text(), "Esci");
    QCOMPARE(m_pw->btnCambiaPassword->text(), "Cambia Password");
    QCOMPARE(m_cp->cmdEsci->text(), "Chiudi");
    // All four password fields hide their text and cap input at 255 characters;
    // passwordOfMaxLength relies on that cap.
    for (QLineEdit* e :
         {m_pw->txtPassword, m_cp->txtPasswordOld, m_cp->txtPasswordNew, m_cp->txtConferma}) {
        QCOMPARE(e->echoMode(), QLineEdit::Password);
        QCOMPARE(e->maxLength(), 255);
    }
    QVERIFY(m_pw->txtPassword->font().bold());
    QVERIFY(!m_pw->lblMemory->isVisible());
    // The password window has no close button, and both windows have a fixed size, with minimum
    // equal to maximum.
    QVERIFY(!(m_pw->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(m_pw->minimumSize(), m_pw->maximumSize());
    openChange();
    QCOMPARE(m_cp->minimumSize(), m_cp->maximumSize());
}

void TestPassword::accepted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("lower case") << "parolainiziale";
    QTest::newRow("upper case") << "PAROLAINIZIALE";
    QTest::newRow("mixed case") << "ParolaIniziale";
    QTest::newRow("blanks around") << "  parolainiziale   ";
}

// Login ignores case and blanks at the ends: every row matches the stored PAROLAINIZIALE once
// trimmed and upper-cased. OK stays disabled until something is typed.
void TestPassword::accepted()
{
    QFETCH(QString, typed);
    QVERIFY(m_pw->txtPassword->hasFocus());
    QVERIFY(!m_pw->cmdOK->isEnabled());
    typeInto(m_pw->txtPassword, typed);
    QVERIFY(m_pw->cmdOK->isEnabled());
    QTest::mouseClick(m_pw->cmdOK, Qt::LeftButton);
    QVERIFY(m_tc->messages.shown.isEmpty());
    QVERIFY(m_menu->isVisible());
    QVERIFY(m_menu->windowState() & Qt::WindowMaximized);
    QVERIFY(!m_pw->isVisible());
}

void TestPassword::refused_data()
{
    QTest::addColumn<QString>("typed");
    // Blanks are trimmed only at the ends, so one inside makes a different password. The last row
    // types the encoded form held in the file, which must not work as a password.
    QTest::newRow("blank inside") << "parola iniziale";
    QTest::newRow("one letter short") << "parolainizial";
    QTest::newRow("one letter more") << "parolainizialex";
    QTest::newRow("scrambled form typed") << *Crypt::encode(QStringLiteral("PAROLAINIZIALE"));
}

void TestPassword::refused()
{
    QFETCH(QString, typed);
    logIn(typed);
    QCOMPARE(m_tc->messages.shown.size(), 1);
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Warning);
    QCOMPARE(m_tc->messages.lastText(), kWrong);
    // After a refusal the field is emptied and refocused and OK is disabled again, so a retry
    // needs no extra step, as the login that follows shows.
    QVERIFY(m_pw->txtPassword->text().isEmpty());
    QVERIFY(m_pw->txtPassword->hasFocus());
    QVERIFY(!m_pw->cmdOK->isEnabled());
    QVERIFY(m_pw->isVisible());
    QVERIFY(!m_menu->isVisible());

    // Straight away again, with the right one.
    logIn(QStringLiteral("parolainiziale"));
    QVERIFY(m_menu->isVisible());
}

void TestPassword::blankKeepsOkDisabled_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << "";
    QTest::newRow("blanks") << "    ";
}

void TestPassword::blankKeepsOkDisabled()
{
    QFETCH(QString, typed);
    // Typing x and erasing it turns OK on and then off, so the check below sees a field that has
    // changed, not one that was never touched.
    typeInto(m_pw->txtPassword, "x");
    QVERIFY(m_pw->cmdOK->isEnabled());
    QTest::keyClick(m_pw->txtPassword, Qt::Key_Backspace);
    typeInto(m_pw->txtPassword, typed);
    QVERIFY(!m_pw->cmdOK->isEnabled());
    // Return on blank text does nothing: no message appears, and, unlike after a refusal, the text
    // is left as typed.
    QTest::keyClick(m_pw->txtPassword, Qt::Key_Return);
    QVERIFY(m_tc->messages.shown.isEmpty());
    QVERIFY(m_pw->isVisible());
    QCOMPARE(m_pw->txtPassword->text(), typed);
}

void TestPassword::highlightFollowsFocus()
{
    // The frame behind the password field shows only while that field has focus, and it encloses
    // the field.
    QVERIFY(m_pw->effPassword->isVisible());
    m_pw->cmdEsci->setFocus();
    QVERIFY(!m_pw->effPassword->isVisible());
    m_pw->txtPassword->setFocus();
    QVERIFY(m_pw->effPassword->isVisible());
    QVERIFY(m_pw->effPassword->geometry().contains(m_pw->txtPassword->geometry()));

    openChange();
    QVERIFY(m_cp->txtPasswordOld->hasFocus());
    const QList<std::pair<QLineEdit*, HighlightFrame*>> fields{
        {m_cp->txtPasswordOld, m_cp->effPasswordOld},
        {m_cp->txtPasswordNew, m_cp->effPasswordNew},
        {m_cp->txtConferma, m_cp->effConferma}};
    // In the change window exactly one frame shows at a time: the one of the focused field.
    for (const auto& [edit, frame] : fields) {
        edit->setFocus();
        for (const auto& [other, otherFrame] : fields)
            QCOMPARE(otherFrame->isVisible(), other == edit);
    }
}

void TestPassword::missingFile()
{
    // A missing file reads as a wrong password, not as a reading error. The change window then
    // calls the old password wrong and creates no file.
    QVERIFY(QFile::remove(path()));
    logIn(QStringLiteral("parolainiziale"));
    QCOMPARE(m_tc->messages.lastText(), kWrong);
    QVERIFY(!m_menu->isVisible());

    openChange();
    fillChange("parolainiziale", "nuova", "nuova");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Plain);
    QCOMPARE(m_tc->messages.lastText(), kWrongOld);
    QVERIFY(!QFile::exists(path()));
}

void TestPassword::unreadableValue()
{
    // A Valore the reader rejects gives the reading error. The typed text stays, unlike after
    // kWrong, and a change is refused without rewriting the file, which keeps its exact bytes.
    const QByteArray corrupt = "[Accesso]\r\nValore=3FZZ10\r\n";
    m_tc->writeFile(QLatin1String(PasswordFile::fileName), corrupt);
    logIn(QStringLiteral("parolainiziale"));
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Plain);
    QCOMPARE(m_tc->messages.lastText(), kReadError);
    QCOMPARE(m_pw->txtPassword->text(), "parolainiziale");
    QVERIFY(m_pw->isVisible());
    QVERIFY(!m_menu->isVisible());

    openChange();
    fillChange("parolainiziale", "nuova", "nuova");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.lastText(), kChangeError);
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), corrupt);
}

void TestPassword::oddFileCannotBeRead_data()
{
    // The fifo and /dev/zero rows would stall a reader that waits for data or for the end of the
    // file, so the test only ends if such files are rejected.
    QTest::addColumn<OddFile>("kind");
    QTest::newRow("fifo") << OddFile::Fifo;
    QTest::newRow("link to /dev/zero") << OddFile::LinkToZero;
    QTest::newRow("folder") << OddFile::Folder;
    QTest::newRow("one byte too long") << OddFile::TooLong;
}

// At once, with the reading error; the change window reads it no more and writes nothing.
void TestPassword::oddFileCannotBeRead()
{
    QFETCH(OddFile, kind);
    QVERIFY(QFile::remove(path()));
    const OddFileAt odd(kind, path(), kShippedFile);
    QVERIFY(odd.made());
    logIn(QStringLiteral("parolainiziale"));
    // take compares the whole log and empties it, so the second check sees only the messages of
    // the change, and exactly one each time.
    QCOMPARE(m_tc->messages.take(), (MessageLog{{RecordedMessage::Plain, kReadError}}));
    QVERIFY(m_pw->isVisible());
    QVERIFY(!m_menu->isVisible());

    openChange();
    fillChange("parolainiziale", "nuova", "nuova");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.take(), (MessageLog{{RecordedMessage::Plain, kChangeError}}));
    QVERIFY(odd.intact());
}

void TestPassword::initialFileHoldsScrambledPassword()
{
    const QByteArray bytes = m_tc->readFile(QLatin1String(PasswordFile::fileName));
    QCOMPARE(bytes, kShippedFile);
    QCOMPARE(PasswordFile::read(path()), std::optional<QString>("PAROLAINIZIALE"));
    // The plain text appears nowhere in the file, in any letter case.
    QVERIFY(!bytes.toUpper().contains("PAROLAINIZIALE"));
    // There are two encoded characters per plain one: the frame [Accesso]\r\nValore=\r\n is 20
    // bytes and PAROLAINIZIALE has 14 letters, so the file is 20 + 28 = 48 bytes.
    QCOMPARE(bytes.size(), qsizetype(sizeof("[Accesso]\r\nValore=\r\n") - 1 + 2 * 14));
}

void TestPassword::changeAndLogInWithNewPassword()
{
    openChange();
    // The old password is accepted with blanks and mixed case. The new one and its confirmation
    // differ only in outer blanks, which are trimmed before the comparison, and the value is
    // stored as NUOVA CHIAVE9.
    fillChange("  ParolaIniziale ", " Nuova Chiave9 ", "Nuova Chiave9");
    QVERIFY(m_cp->cmdOK->isEnabled());
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.shown.size(), 1);
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Plain);
    QCOMPARE(m_tc->messages.lastText(), kDone);
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith("NUOVA CHIAVE9"));
    // A saved change closes the change window and brings back an empty, focused password window.
    QVERIFY(!m_cp->isVisible());
    QVERIFY(m_pw->isVisible());
    QVERIFY(m_pw->txtPassword->text().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(m_pw.get()));
    QVERIFY(m_pw->txtPassword->hasFocus());

    // The old password no longer works from this point on.
    logIn(QStringLiteral("parolainiziale"));
    QCOMPARE(m_tc->messages.lastText(), kWrong);
    logIn(QStringLiteral("NUOVA CHIAVE9"));
    QVERIFY(m_menu->isVisible());

    // A fresh start: the lower-case form is accepted too.
    m_menu->hide();
    // A new, unregistered password window must read the new password from the file. It accepts the
    // lower-case form and, on success, shows the registered menu and hides itself.
    TfrmPassword again(m_tc->context);
    again.show();
    typeInto(again.txtPassword, "nuova chiave9");
    QTest::keyClick(again.txtPassword, Qt::Key_Return);
    QVERIFY(m_menu->isVisible());
    QVERIFY(!again.isVisible());
}

void TestPassword::changeKeepsOtherLines()
{
    // The input has LF endings, a comment line and a further section. The rewrite keeps every
    // other line, replaces only Valore and ends all lines with CRLF.
    m_tc->writeFile(QLatin1String(PasswordFile::fileName),
                    "; file di accesso\n[Accesso]\nValore=" +
                        Crypt::encode(QStringLiteral("PAROLAINIZIALE"))->toLatin1() +
                        "\n[Altro]\nx=1\n");
    openChange();
    fillChange("parolainiziale", "abc", "abc");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.lastText(), kDone);
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)),
             "; file di accesso\r\n[Accesso]\r\nValore=" +
                 Crypt::encode(QStringLiteral("ABC"))->toLatin1() + "\r\n[Altro]\r\nx=1\r\n");
}

void TestPassword::changeOkNeedsThreeFields()
{
    openChange();
    QVERIFY(!m_cp->cmdOK->isEnabled());
    // A lone blank counts as empty: OK needs all three fields non-blank, and emptying any one of
    // them disables it again.
    fillChange("a", "b", " ");
    QVERIFY(!m_cp->cmdOK->isEnabled());
    typeInto(m_cp->txtConferma, "b");
    QVERIFY(m_cp->cmdOK->isEnabled());
    m_cp->txtPasswordOld->clear();
    QVERIFY(!m_cp->cmdOK->isEnabled());

    // Showing the window again starts from empty fields.
    QTest::mouseClick(m_cp->cmdEsci, Qt::LeftButton);
    openChange();
    for (QLineEdit* e : {m_cp->txtPasswordOld, m_cp->txtPasswordNew, m_cp->txtConferma})
        QVERIFY(e->text().isEmpty());
    QVERIFY(!m_cp->cmdOK->isEnabled());
    QVERIFY(m_cp->txtPasswordOld->hasFocus());
}

void TestPassword::changeEnterGoesRoundAndNeverPressesOk()
{
    openChange();
    fillChange("parolainiziale", "x", "x");
    // Return moves focus round old, new, confirmation and back to old. It never submits, even with
    // all three values valid, so no message appears and the file is untouched.
    m_cp->txtPasswordOld->setFocus();
    QTest::keyClick(m_cp->txtPasswordOld, Qt::Key_Return);
    QVERIFY(m_cp->txtPasswordNew->hasFocus());
    QTest::keyClick(m_cp->txtPasswordNew, Qt::Key_Return);
    QVERIFY(m_cp->txtConferma->hasFocus());
    QTest::keyClick(m_cp->txtConferma, Qt::Key_Return);
    QVERIFY(m_cp->txtPasswordOld->hasFocus());
    QVERIFY(m_tc->messages.shown.isEmpty());
    QVERIFY(m_cp->isVisible());
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith("PAROLAINIZIALE"));
}

void TestPassword::wrongOldEmptiesOnlyOldField()
{
    openChange();
    fillChange("parolasbagliata", "nuova", "nuova");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Plain);
    QCOMPARE(m_tc->messages.lastText(), kWrongOld);
    // Only the old field is emptied and refocused; the new password and its confirmation are kept.
    QVERIFY(m_cp->txtPasswordOld->text().isEmpty());
    QCOMPARE(m_cp->txtPasswordNew->text(), "nuova");
    QCOMPARE(m_cp->txtConferma->text(), "nuova");
    QVERIFY(m_cp->txtPasswordOld->hasFocus());
    QVERIFY(m_cp->isVisible());
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith("PAROLAINIZIALE"));
}

void TestPassword::confirmationDifferingInCaseIsRefused()
{
    openChange();
    // New and confirmation are compared with case kept, even though the saved value is
    // upper-cased. On a mismatch both are emptied, the old one stays and focus goes to the new
    // field.
    fillChange("parolainiziale", "Nuova", "nuova");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Plain);
    QCOMPARE(m_tc->messages.lastText(), kNotConfirmed);
    QCOMPARE(m_cp->txtPasswordOld->text(), "parolainiziale");
    QVERIFY(m_cp->txtPasswordNew->text().isEmpty());
    QVERIFY(m_cp->txtConferma->text().isEmpty());
    QVERIFY(m_cp->txtPasswordNew->hasFocus());
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith("PAROLAINIZIALE"));
}

void TestPassword::passwordOfMaxLength()
{
    // 255 is the fields' maxLength: the five extra letters are dropped while typing, and the full
    // 255 letters are saved upper-cased and accepted at login.
    const QString longest(255, QChar('k'));
    openChange();
    fillChange("parolainiziale", longest + "extra", longest);
    QCOMPARE(m_cp->txtPasswordNew->text(), longest); // the field takes no more
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.lastText(), kDone);
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith(longest.toUpper()));
    // setText fills the field directly, sparing 255 simulated key presses.
    m_pw->txtPassword->setText(longest);
    QTest::mouseClick(m_pw->cmdOK, Qt::LeftButton);
    QVERIFY(m_menu->isVisible());
}

void TestPassword::newPasswordCharacters_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refused"); // the character the message names; empty if accepted
    QTest::newRow("euro sign") << QString::fromUtf8("prezzo€") << QString();
    QTest::newRow("Windows-1252 quotes and dash") << QString::fromUtf8("“sì” – Œ") << QString();
    QTest::newRow("letter outside Windows-1252")
        << QString::fromUtf8("Łódź") << QString::fromUtf8("Ł");
    QTest::newRow("emoji, named whole")
        << QString::fromUtf8("auto😀veloce") << QString::fromUtf8("😀");
}

// The file holds the Windows-1252 bytes: every character of the set is taken, any other one
// is refused by name and the old password stays.
void TestPassword::newPasswordCharacters()
{
    QFETCH(QString, password);
    QFETCH(QString, refused);
    openChange();
    fillChange("parolainiziale", "", "");
    // setText puts the exact string in with no key events, so every row's characters reach both
    // fields exactly as written.
    m_cp->txtPasswordNew->setText(password);
    m_cp->txtConferma->setText(password);
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    if (refused.isEmpty()) {
        QCOMPARE(m_tc->messages.lastText(), kDone);
        m_pw->txtPassword->setText(password);
        QTest::mouseClick(m_pw->cmdOK, Qt::LeftButton);
        QVERIFY(m_menu->isVisible());
        return;
    }
    // On refusal there is one message naming the character, with the emoji named as a whole
    // character rather than half of it. The file keeps the shipped bytes and focus returns to the
    // emptied new field.
    QCOMPARE(m_tc->messages.shown.size(), 1);
    QCOMPARE(m_tc->messages.last().kind, RecordedMessage::Plain);
    QCOMPARE(m_tc->messages.lastText(),
             QString::fromUtf8("Attenzione: la nuova password contiene il carattere \"%1\", che "
                               "non può essere usato. E' necessario reinserire entrambi i valori.")
                 .arg(refused));
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), kShippedFile);
    QVERIFY(m_cp->isVisible());
    QCOMPARE(m_cp->txtPasswordOld->text(), "parolainiziale");
    QVERIFY(m_cp->txtPasswordNew->text().isEmpty());
    QVERIFY(m_cp->txtConferma->text().isEmpty());
    QVERIFY(m_cp->txtPasswordNew->hasFocus());
}

void TestPassword::failedWrite()
{
    // A folder in place of the file: neither readable nor writable.
    QVERIFY(QFile::remove(path()));
    QVERIFY(QDir().mkdir(path()));
    openChange();
    fillChange("", "nuova", "nuova");
    m_cp->txtPasswordOld->setText(QStringLiteral("x"));
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    // Unlike a missing file, a folder in its place gives the change error rather than a wrong old
    // password. It stays a folder, and the later login reports the reading error.
    QCOMPARE(m_tc->messages.lastText(), kChangeError);
    QVERIFY(QFileInfo(path()).isDir());
    QTest::mouseClick(m_cp->cmdEsci, Qt::LeftButton);
    logIn(QStringLiteral("x"));
    QCOMPARE(m_tc->messages.lastText(), kReadError);
}

// A read-only folder: the old password stays valid.
void TestPassword::failedWriteInReadOnlyFolder()
{
    QVERIFY(PasswordFile::write(path(), QLatin1String(PasswordFile::initialPassword)));
    const QString folder = QFileInfo(path()).absolutePath();
    // Write permission is taken from the folder. The probe shows whether that actually stops
    // writing, which it may not for every user, and the test skips if it does not.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + "/probe");
    const bool writable = probe.open(QIODevice::WriteOnly);
    if (!writable) {
        // The window is opened with a bare click rather than openChange, whose checks could return
        // before the permissions below are given back and leave the folder read-only.
        QTest::mouseClick(m_pw->btnCambiaPassword, Qt::LeftButton);
        fillChange("parolainiziale", "nuova", "nuova");
        QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    }
    // Permissions come back before any check or skip, for the same reason.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable)
        QSKIP("folder permissions do not apply to this user");
    // The change fails and the file still holds the old password.
    QCOMPARE(m_tc->messages.lastText(), kChangeError);
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith("PAROLAINIZIALE"));
}

// The change is refused and the old password stays, byte for byte: a short file would lock the
// user out for good.
void TestPassword::fullDiskKeepsOldPassword()
{
    // Outside the full-disk setup, the whole body is left to runOnFullDisk.
    if (!onFullDisk())
        return runOnFullDisk();
    m_tc->context.folder = fullDiskFolder();
    QVERIFY(PasswordFile::write(path(), QLatin1String(PasswordFile::initialPassword)));
    // The password file is written before the disk is filled, so it exists with its full content.
    QVERIFY(fillDisk());
    openChange();
    fillChange("parolainiziale", "nuova", "nuova");
    QTest::mouseClick(m_cp->cmdOK, Qt::LeftButton);
    QCOMPARE(m_tc->messages.take(), (MessageLog{{RecordedMessage::Plain, kChangeError}}));
    QVERIFY(m_cp->isVisible());
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), kShippedFile);
    // Nothing else is left in the full folder, so a failed write leaves no partial or spare file
    // beside the password file.
    QCOMPARE(fullDiskFiles(), QStringList{QLatin1String(PasswordFile::fileName)});
}

void TestPassword::closeChangeWindowBringsBackPasswordWindow()
{
    // Text typed before opening the change window is gone when Chiudi brings the password window
    // back, and OK is disabled. No message appears and the file is untouched.
    typeInto(m_pw->txtPassword, "qualcosa");
    openChange();
    fillChange("a", "b", "c");
    QTest::mouseClick(m_cp->cmdEsci, Qt::LeftButton);
    QVERIFY(!m_cp->isVisible());
    QVERIFY(m_pw->isVisible());
    QVERIFY(m_pw->txtPassword->text().isEmpty());
    QVERIFY(!m_pw->cmdOK->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(m_pw.get()));
    QVERIFY(m_pw->txtPassword->hasFocus());
    QVERIFY(m_tc->messages.shown.isEmpty());
    QCOMPARE(m_tc->readFile(QLatin1String(PasswordFile::fileName)), fileWith("PAROLAINIZIALE"));
}

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
