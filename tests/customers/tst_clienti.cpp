/*
 * Tests the customer card TfrmClienti through the CardTest harness. init builds a fresh card in a
 * fresh context and cleanup stops it, while the helpers type into, click and find controls by
 * object name. The context records messages, shell commands, help topics and printer jobs, and
 * holds the files the card reads and writes. The tests cover the exact bytes of a saved
 * Clienti.pro record, key filtering and casing, the Return and Tab order, mouse hints, and the
 * buttons that open check windows, print, produce a PDF or export.
 */
#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "archive/Record.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

// Information shown after a new card is stored.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Warning shown when the name is empty or only blanks.
const QString kNameMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");

} // namespace

class TestClienti : public CardTest {
    Q_OBJECT
public:
    TestClienti() : CardTest("txtCliente") {}

private slots:
    void init();
    void cleanup();

    void savedCustomerBytes();
    void saveWithoutNameWarnsAndWritesNothing();
    void duplicateEmptiesTheSixAttachmentLabels();
    void keyRules_data();
    void keyRules();
    void pastedLettersRefusedInDigitFields();
    void enterOrderCyclesAndFramesFollowFocus();
    void hintsFollowTheMouse();
    void emailButtonOpensMailto_data();
    void emailButtonOpensMailto();
    void helpButtonOpensCustomerTopic();
    void checkButtonsOpenTheirWindows_data();
    void checkButtonsOpenTheirWindows();
    void printCommandsUseTheFieldsOnScreen();
    void pdfCommandWritesAndOffersToOpen();
    void exportOpensTheCustomerExport();
    void contactsRowShowsTheMailPicture();
};

void TestClienti::init()
{
    // The factory receives the context, so the card reads and writes that context's folder.
    start([](Context& ctx) { return std::make_unique<TfrmClienti>(ctx); });
}

void TestClienti::cleanup()
{
    stop();
}

void TestClienti::savedCustomerBytes()
{
    type("txtCliente", QString::fromUtf8("  Bianchi Niccolò "));
    type("txtCodFisc", QStringLiteral("bnclnc80a01h501x"));
    type("txtEmail", QStringLiteral(" nb@esempio.it "));
    field<QCheckBox>("chkRicontatta")->setChecked(true);
    field<QLabel>("lblFile02")->setText(QStringLiteral("C:\\Documenti\\patente.pdf"));
    click("cmdSalva");

    // Saving a new card stores it as the first record, so the position becomes 1.
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Information);
    QCOMPARE(m_ctx->messages.lastText(), kInserted);
    QCOMPARE(m_card->position(), QStringLiteral("1"));

    const QByteArray bytes = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    // One record takes exactly 3122 bytes.
    QCOMPARE(bytes.size(), 3122);
    // Trimmed, Windows-1252, length byte first, zero after the text.
    QCOMPARE(bytes.mid(0, 16), QByteArray("\x0F"
                                          "Bianchi Niccol\xF2",
                                          16));
    // The name slot is 51 bytes, a length byte plus 50, and the bytes after the 15-character name
    // are zero up to offset 50.
    QCOMPARE(bytes.mid(16, 35), QByteArray(35, '\0'));
    // The codice fiscale typed in lower case is stored in upper case: 16 characters after its
    // length byte.
    QCOMPARE(bytes.mid(726, 17), QByteArray("\x10"
                                            "BNCLNC80A01H501X",
                                            17));
    // The e-mail address loses its outer blanks and is stored as 13 characters.
    QCOMPARE(bytes.mid(675, 14), QByteArray("\x0D"
                                            "nb@esempio.it",
                                            14));
    // The ticked check box is stored as a two-character text in the same length-first form as the
    // fields.
    QCOMPARE(bytes.mid(1613, 3), QByteArray("\x02\x53\xEC", 3));
    // An attachment label's text is stored like a field: length 24, then the path.
    QCOMPARE(bytes.mid(1867, 25), QByteArray("\x18"
                                             "C:\\Documenti\\patente.pdf",
                                             25));
    // Fields left empty are stored with length 0 and nothing after it.
    QCOMPARE(bytes.mid(51, 31), QByteArray(31, '\0'));
    QCOMPARE(bytes.mid(2871, 251), QByteArray(251, '\0'));
    // The fields stay as typed; saving does not reload them.
    QCOMPARE(field("txtCliente")->text(), QString::fromUtf8("  Bianchi Niccolò "));
}

void TestClienti::saveWithoutNameWarnsAndWritesNothing()
{
    type("txtNote", QStringLiteral("solo note"));
    // A name made only of blanks counts as missing.
    type("txtCliente", QStringLiteral("   "));
    // Focus is moved away first, so the check below proves that the warning returns it to the name
    // field.
    field("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Warning);
    QCOMPARE(m_ctx->messages.lastText(), kNameMissing);
    QCOMPARE(QApplication::focusWidget(), field("txtCliente"));
    // A refused save does not even create the archive file.
    QVERIFY(!QFile::exists(m_ctx->path(QStringLiteral("Clienti.pro"))));
}

void TestClienti::duplicateEmptiesTheSixAttachmentLabels()
{
    // The archive holds one record with a name, a note and all six attachment labels filled.
    RecordBuilder rec(kClienteSchema);
    rec.text("txtCliente", QStringLiteral("Rossi Anna")).text("txtNote", QStringLiteral("Panda"));
    for (const char* label :
         {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        rec.text(label, QStringLiteral("allegato"));
    m_ctx->writeFile(QStringLiteral("Clienti.pro"), rec);
    click("cmdPrimo");
    // Duplicating clears the position, since the copy is not yet stored, empties the six
    // attachment labels and keeps the other fields.
    click("cmdDuplica");
    QCOMPARE(m_card->position(), QString());
    for (const char* label :
         {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QCOMPARE(field<QLabel>(label)->text(), QString());
    QCOMPARE(field("txtNote")->text(), QStringLiteral("Panda"));
    click("cmdSalva");
    // The copy is saved as the second record, starting one record size, 3122 bytes, into the file.
    const QByteArray copy = m_ctx->readFile(QStringLiteral("Clienti.pro")).mid(3122);
    QCOMPARE(record::text(copy, kClienteSchema.at("txtCliente")), QStringLiteral("Rossi Anna"));
    QCOMPARE(record::text(copy, kClienteSchema.at("lblDesc03")), QString());
}

void TestClienti::keyRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The trailing blank is dropped and the letters are upper-cased.
    QTest::newRow("province upper-cased and trimmed") << "txtProvRes"
                                                      << "mi "
                                                      << "MI";
    QTest::newRow("province of birth") << "txtProvNasc"
                                       << "rm"
                                       << "RM";
    QTest::newRow("sex upper-cased") << "txtSesso"
                                     << "f"
                                     << "F";
    QTest::newRow("codice fiscale") << "txtCodFisc"
                                    << "rssmra "
                                    << "RSSMRA";
    QTest::newRow("plate") << "txtTarga"
                           << "ab123cd"
                           << "AB123CD";
    // The ASCII letters are upper-cased, while è is kept as typed.
    QTest::newRow("iban keeps accents")
        << "txtIban" << QString::fromUtf8("it60xè") << QString::fromUtf8("IT60Xè");
    QTest::newRow("email trimmed") << "txtEmail"
                                   << " a@b.it "
                                   << "a@b.it";
    // Letters and signs are dropped one key at a time, leaving only the digits.
    QTest::newRow("partita iva digits only") << "txtPartitaIva"
                                             << "12a3-4"
                                             << "1234";
    // The blank and the x are dropped, so "4111 x1" becomes 41111.
    QTest::newRow("card digits only") << "txtCarta"
                                      << "4111 x1"
                                      << "41111";
    // Typing stops at the field's limit of five characters.
    QTest::newRow("length limit") << "txtCapRes"
                                  << "1234567"
                                  << "12345";
    // A field without a casing rule keeps exactly what was typed.
    QTest::newRow("plain field keeps case") << "txtNote"
                                            << "Da Richiamare"
                                            << "Da Richiamare";
}

void TestClienti::keyRules()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget* w = child(m_card.get(), name);
    w->setFocus();
    typeText(w, typed);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    // A named control that is not a QLineEdit is treated as an editable QComboBox and read through
    // its line edit.
    if (!edit)
        edit = qobject_cast<QComboBox*>(w)->lineEdit();
    QCOMPARE(edit->text(), shown);
}

void TestClienti::pastedLettersRefusedInDigitFields()
{
    QLineEdit* iva = field("txtPartitaIva");
    iva->setFocus();
    // Unlike typing, which drops letters one by one, an inserted text containing a letter is
    // refused whole and the field stays empty.
    iva->insert(QStringLiteral("IT0123"));
    QCOMPARE(iva->text(), QString());
    iva->insert(QStringLiteral("0123"));
    QCOMPARE(iva->text(), QStringLiteral("0123"));
    // A paste into an upper-case field gets the casing typing would have given it.
    QLineEdit* code = field("txtCodFisc");
    code->setFocus();
    // The paste is also trimmed of its outer blanks.
    code->insert(QStringLiteral(" rssmra80a01 "));
    QCOMPARE(code->text(), QStringLiteral("RSSMRA80A01"));
}

void TestClienti::enterOrderCyclesAndFramesFollowFocus()
{
    // Return order of the 29 fields, starting from the name.
    const QStringList order = {"txtCliente",
                               "txtDataNasc",
                               "txtComuneNasc",
                               "txtProvNasc",
                               "txtSesso",
                               "txtRecapito",
                               "txtIndirizzoRes",
                               "txtProvRes",
                               "txtComuneRes",
                               "txtCapRes",
                               "txtEstremi",
                               "txtTelCasa",
                               "txtTelUff",
                               "txtTelCel",
                               "txtFax",
                               "txtEmail",
                               "txtCodFisc",
                               "txtCarta",
                               "txtScadeCarta",
                               "txtPartitaIva",
                               "txtIban",
                               "txtVeicolo",
                               "txtMarca",
                               "txtColore",
                               "txtImmatricolazione",
                               "txtAlimentazione",
                               "txtTarga",
                               "txtQuestioni",
                               "txtNote"};
    QWidget* first = field("txtCliente");
    first->setFocus();
    // The focused field shows its eff frame.
    QVERIFY(child(m_card.get(), QStringLiteral("effCliente"))->isVisible());
    // Runs order.size() times. At i equal to the size, the index wraps to 0, so a Return on
    // txtNote goes back to txtCliente.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(),
                 m_card->control(order[i % order.size()].toStdString()));
    }
    QCOMPARE(QApplication::focusWidget(), first);
    // Tab goes the same way, with the check box between the pending issues and the notes.
    field("txtQuestioni")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field<QCheckBox>("chkRicontatta"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("txtNote"));
    field("txtCliente")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("txtDataNasc"));
    field("txtNote")->setFocus();
    // Only the focused field's frame is visible, so the earlier frame hides when focus moves.
    QVERIFY(!child(m_card.get(), QStringLiteral("effCliente"))->isVisible());
    QVERIFY(child(m_card.get(), QStringLiteral("effNote"))->isVisible());
    QVERIFY(!child(m_card.get(), QStringLiteral("effProvRes"))->isVisible());
}

void TestClienti::hintsFollowTheMouse()
{
    // The panel that shows the hints.
    auto* info = m_card->findChild<QLabel*>(QStringLiteral("panInfo"));
    const QString ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
    // Opening under the mouse is no move.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_card->panel(), &enter);
    QCOMPARE(info->text(), ready);
    // A synthetic move at local point 2,2, with the matching global point, delivered straight to
    // the widget.
    const auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(field<QToolButton>("cmdRicontatta"));
    QCOMPARE(info->text(), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."));
    // A field with no hint of its own leaves the previous hint in place.
    moveOver(field("txtNote"));
    QCOMPARE(info->text(), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."));
    moveOver(field<QCheckBox>("chkRicontatta"));
    QCOMPARE(info->text(),
             QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso."));
    // The panel itself, the position label and the card clear the hint, unlike a field without a
    // hint.
    moveOver(m_card->panel());
    QCOMPARE(info->text(), QString());
    moveOver(field<QToolButton>("cmdUltimo"));
    QCOMPARE(info->text(), QStringLiteral("Visualizza l'ultima scheda in archivio."));
    moveOver(field<QLabel>("lblPosizione"));
    QCOMPARE(info->text(), QString());
    moveOver(field<QToolButton>("btnIban"));
    QCOMPARE(info->text(), QStringLiteral("Controlla l'IBAN."));
    moveOver(m_card.get());
    QCOMPARE(info->text(), QString());
}

void TestClienti::emailButtonOpensMailto_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("command");
    // The command is the mailto URL wrapped in double quotes.
    QTest::newRow("address") << "anna@esempio.it"
                             << "\"mailto:anna@esempio.it\"";
    QTest::newRow("empty") << ""
                           << "\"mailto:\"";
    // ?, &, # and % are percent-encoded, so everything typed stays part of the address instead of
    // adding mail parameters.
    QTest::newRow("parameters stay part of the address")
        << "a@b.it?cc=boss@x.it&attach=/etc/shadow#x%"
        << "\"mailto:a@b.it%3Fcc=boss@x.it%26attach=/etc/shadow%23x%25\"";
}

void TestClienti::emailButtonOpensMailto()
{
    QFETCH(QString, email);
    QFETCH(QString, command);
    field("txtEmail")->setText(email);
    click("btnEmail");
    // Exactly one shell command is recorded.
    QCOMPARE(m_ctx->shell.commands, QStringList{command});
}

void TestClienti::helpButtonOpensCustomerTopic()
{
    click("cmdGuida");
    QCOMPARE(m_ctx->help.topics, QStringList{QStringLiteral("Applicazione Anagrafica Clienti.")});
}

void TestClienti::checkButtonsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("windowField");
    QTest::newRow("codice fiscale") << "btnCodFisc"
                                    << "txtCodFisc"
                                    << "RSSMRA80A01H501U"
                                    << "TfrmCodFisc"
                                    << "txtCodFisc";
    // Eleven digits in the codice fiscale field open the partita IVA window instead.
    QTest::newRow("eleven digits go to partita IVA") << "btnCodFisc"
                                                     << "txtCodFisc"
                                                     << "01234567890"
                                                     << "TfrmPartitaIva"
                                                     << "txtPartitaIva";
    // An empty field still opens the codice fiscale window.
    QTest::newRow("empty goes to codice fiscale") << "btnCodFisc"
                                                  << "txtCodFisc"
                                                  << ""
                                                  << "TfrmCodFisc"
                                                  << "txtCodFisc";
    QTest::newRow("partita IVA") << "btnPartitaIva"
                                 << "txtPartitaIva"
                                 << "01234567890"
                                 << "TfrmPartitaIva"
                                 << "txtPartitaIva";
    QTest::newRow("card") << "btnCarta"
                          << "txtCarta"
                          << "4111111111111111"
                          << "TfrmCarta"
                          << "txtNumero";
    QTest::newRow("iban") << "btnIban"
                          << "txtIban"
                          << "IT60X0542811101000000123456"
                          << "TfrmIban"
                          << "txtIban";
}

void TestClienti::checkButtonsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, window);
    QFETCH(QString, windowField);
    m_card->setFieldText(field.toStdString(), value);
    QString opened, shown;
    // The second lambda reads the opened window's class and the value copied into it, then closes
    // the window so that the click can return.
    QVERIFY(withModal([&] { click(button.toLatin1().constData()); },
                      [&](QWidget* modal) {
                          opened = QString::fromLatin1(modal->metaObject()->className());
                          shown = child<QLineEdit>(modal, windowField)->text();
                          modal->close();
                      }));
    QCOMPARE(opened, window);
    QCOMPARE(shown, value);
    // No modal window is left open afterwards.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestClienti::printCommandsUseTheFieldsOnScreen()
{
    type("txtCliente", QStringLiteral("Gialli Marta"));
    type("txtComuneNasc", QStringLiteral("Lecco"));
    type("txtCarta", QStringLiteral("4111"));
    // Printing and then previewing records two jobs in that order.
    click("cmdStampa");
    click("cmdAnteprima");
    QCOMPARE(m_ctx->printer.jobs.size(), 2);
    QCOMPARE(m_ctx->printer.jobs[0].kind, RecordingPrinter::Job::Print);
    QCOMPARE(m_ctx->printer.jobs[1].kind, RecordingPrinter::Job::Preview);
    const ReportDocument& page = m_ctx->printer.jobs[0].report;
    QCOMPARE(page.text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    QCOMPARE(page.text(QStringLiteral("txtCampo01")), QStringLiteral("Gialli Marta"));
    // The trailing blank stays even though nothing follows it, in the same way the card text keeps
    // its labels with no expiry.
    QCOMPARE(page.text(QStringLiteral("txtCampo03")), QStringLiteral("Lecco "));
    QCOMPARE(page.text(QStringLiteral("txtCampo16")), QStringLiteral("N. 4111  -  Scadenza: "));
    QCOMPARE(page.text(QStringLiteral("txtCalce")),
             QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    // Printing stores nothing.
    QVERIFY(!QFile::exists(m_ctx->path(QStringLiteral("Clienti.pro"))));
}

void TestClienti::pdfCommandWritesAndOffersToOpen()
{
    type("txtCliente", QStringLiteral("Neri Paolo"));
    click("cmdPDF");
    // The PDF is written into the context's folder.
    const QByteArray pdf = m_ctx->readFile(QStringLiteral("Cliente.pdf"));
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Confirmation);
    QCOMPARE(m_ctx->messages.lastText(),
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                            "Si vuole aprire il file?"));
    // The open command is recorded, so the recorded confirmation counted as a yes. The file path
    // is quoted.
    QCOMPARE(m_ctx->shell.commands,
             QStringList{u'"' + m_ctx->path(QStringLiteral("Cliente.pdf")) + u'"'});
}

void TestClienti::exportOpensTheCustomerExport()
{
    QString opened;
    QVERIFY(withModal([&] { click("cmdEsporta"); },
                      [&](QWidget* w) {
                          opened = QLatin1String(w->metaObject()->className());
                          // Rejecting closes the dialog so that the click can return.
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(opened, QStringLiteral("TfrmExpClienti"));
}

void TestClienti::contactsRowShowsTheMailPicture()
{
    auto* picture = field<QLabel>("imgEmail");
    // The mail picture is loaded.
    QVERIFY(!picture->pixmap().isNull());
    // Between the fax and the e-mail field, on their row.
    const auto x = [this](QWidget* w) { return w->mapTo(m_card.get(), QPoint(0, 0)).x(); };
    QVERIFY(x(field("txtFax")) < x(picture));
    QVERIFY(x(picture) < x(field("txtEmail")));
}

// QTEST_MAIN creates the QApplication that the card's widgets need.
QTEST_MAIN(TestClienti)
#include "tst_clienti.moc"
