#include "TestContext.h"

#include "archive/FieldBox.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "platform/FileLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

namespace {

const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kNameMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");

QByteArray customerRecord(const QString& name, const QString& note = {})
{
    QByteArray rec(kClienteSchema.size(), '\0');
    record::setText(rec.data(), kClienteSchema.ref("txtCliente"), name);
    record::setText(rec.data(), kClienteSchema.ref("txtNote"), note);
    record::setYesNo(rec.data(), kClienteSchema.ref("chkRicontatta"), false);
    return rec;
}

// Run as a child process in a folder made read-only: saves a new customer and prints the
// message the card showed, its kind first.
int childSaveInReadOnlyFolder(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestContext ctx;
    ctx.context.folder = qEnvironmentVariable("ROTAVIA_READONLY_CHILD");
    TfrmClienti card(ctx.context);
    card.show();
    card.setFieldText(QStringLiteral("txtCliente"), QStringLiteral("Nuovo"));
    card.save();
    const RecordedMessage m = ctx.messages.last();
    std::fputs(QByteArray::number(int(m.kind)).constData(), stdout);
    std::fputs(" ", stdout);
    std::fputs(m.text.toUtf8().toPercentEncoding().constData(), stdout);
    return card.position().isEmpty() ? 0 : 1;
}

} // namespace

class TestClienti : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savedCustomerBytes();
    void saveTwiceOverwrites();
    void saveWithoutNameWarnsAndWritesNothing();
    void navigation_data();
    void navigation();
    void editsAreLostOnNext();
    void duplicateUnstoredCardWarns();
    void duplicateStoredCardAppendsCopyWithoutAttachments();
    void showingAgainEmptiesTheCard();
    void yesNoOtherBytesLeaveCheckBox();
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
    void unopenableArchiveReportsAndKeepsBytes();
    void lockedArchiveReportsAndKeepsState();
    void readOnlyFolderReportsAndKeepsBytes();
    void truncatedArchiveCountsWholeRecords();
    void corruptLengthByteShownClamped();

private:
    template <class T = QLineEdit> T* field(const char* name = "txtCliente")
    {
        return m_card->findChild<T*>(QString::fromLatin1(name));
    }
    void type(const char* name, const QString& text)
    {
        QWidget* w = m_card->findChild<QWidget*>(QString::fromLatin1(name));
        w->setFocus();
        typeText(w, text);
    }
    void click(const char* name) { QTest::mouseClick(field<QToolButton>(name), Qt::LeftButton); }
    void writeCustomers(const QStringList& names)
    {
        QByteArray bytes;
        for (const QString& n : names)
            bytes += customerRecord(n);
        m_ctx->writeFile(QStringLiteral("Clienti.pro"), bytes);
    }

    std::unique_ptr<TestContext> m_ctx;
    std::unique_ptr<TfrmClienti> m_card;
};

void TestClienti::init()
{
    m_ctx = std::make_unique<TestContext>();
    m_card = std::make_unique<TfrmClienti>(m_ctx->context);
    m_card->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
}

void TestClienti::cleanup()
{
    m_card.reset();
    m_ctx.reset();
}

void TestClienti::savedCustomerBytes()
{
    type("txtCliente", QString::fromUtf8("  Bianchi Niccolò "));
    type("txtCodFisc", QStringLiteral("bnclnc80a01h501x"));
    type("txtEmail", QStringLiteral(" nb@esempio.it "));
    field<QCheckBox>("chkRicontatta")->setChecked(true);
    field<QLabel>("lblFile02")->setText(QStringLiteral("C:\\Documenti\\patente.pdf"));
    click("cmdSalva");

    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Information);
    QCOMPARE(m_ctx->messages.lastText(), kInserted);
    QCOMPARE(m_card->position(), QStringLiteral("1"));

    const QByteArray bytes = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    QCOMPARE(bytes.size(), 3122);
    // Trimmed, Windows-1252, length byte first, zero after the text.
    QCOMPARE(bytes.mid(0, 16), QByteArray("\x0F"
                                          "Bianchi Niccol\xF2",
                                          16));
    QCOMPARE(bytes.mid(16, 35), QByteArray(35, '\0'));
    QCOMPARE(bytes.mid(726, 17), QByteArray("\x10"
                                            "BNCLNC80A01H501X",
                                            17));
    QCOMPARE(bytes.mid(675, 14), QByteArray("\x0D"
                                            "nb@esempio.it",
                                            14));
    QCOMPARE(bytes.mid(1613, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(bytes.mid(1867, 25), QByteArray("\x18"
                                             "C:\\Documenti\\patente.pdf",
                                             25));
    // Fields left empty are stored with length 0 and nothing after it.
    QCOMPARE(bytes.mid(51, 31), QByteArray(31, '\0'));
    QCOMPARE(bytes.mid(2871, 251), QByteArray(251, '\0'));
    // The fields stay as typed; saving does not reload them.
    QCOMPARE(field("txtCliente")->text(), QString::fromUtf8("  Bianchi Niccolò "));
}

void TestClienti::saveTwiceOverwrites()
{
    writeCustomers({QStringLiteral("Primo")});
    click("cmdNuovo");
    type("txtCliente", QStringLiteral("Secondo"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.lastText(), kInserted);
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    field()->clear();
    type("txtCliente", QStringLiteral("Secondo bis"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.lastText(), kSaved);
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    const QByteArray bytes = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    QCOMPARE(bytes.size(), 2 * 3122);
    QCOMPARE(record::text(bytes.mid(0, 3122), kClienteSchema.ref("txtCliente")),
             QStringLiteral("Primo"));
    QCOMPARE(record::text(bytes.mid(3122), kClienteSchema.ref("txtCliente")),
             QStringLiteral("Secondo bis"));
}

void TestClienti::saveWithoutNameWarnsAndWritesNothing()
{
    type("txtNote", QStringLiteral("solo note"));
    type("txtCliente", QStringLiteral("   "));
    field("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Warning);
    QCOMPARE(m_ctx->messages.lastText(), kNameMissing);
    QCOMPARE(QApplication::focusWidget(), field("txtCliente"));
    QVERIFY(!QFile::exists(m_ctx->path(QStringLiteral("Clienti.pro"))));
}

void TestClienti::navigation_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expectedPosition");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("message");

    QTest::newRow("first") << 3 << ""
                           << "cmdPrimo"
                           << "1"
                           << "C1"
                           << "";
    QTest::newRow("last") << 3 << ""
                          << "cmdUltimo"
                          << "3"
                          << "C3"
                          << "";
    QTest::newRow("next from empty shows 1") << 3 << ""
                                             << "cmdAvanti"
                                             << "1"
                                             << "C1"
                                             << "";
    QTest::newRow("previous from empty shows 1") << 3 << ""
                                                 << "cmdIndietro"
                                                 << "1"
                                                 << "C1"
                                                 << "";
    QTest::newRow("next") << 3 << "1"
                          << "cmdAvanti"
                          << "2"
                          << "C2"
                          << "";
    QTest::newRow("previous") << 3 << "3"
                              << "cmdIndietro"
                              << "2"
                              << "C2"
                              << "";
    QTest::newRow("next on last does nothing") << 3 << "3"
                                               << "cmdAvanti"
                                               << "3"
                                               << "typed"
                                               << "";
    QTest::newRow("previous on 1 does nothing") << 3 << "1"
                                                << "cmdIndietro"
                                                << "1"
                                                << "typed"
                                                << "";
    QTest::newRow("first on empty archive") << 0 << ""
                                            << "cmdPrimo"
                                            << ""
                                            << "typed" << kEmpty;
    QTest::newRow("last on empty archive") << 0 << ""
                                           << "cmdUltimo"
                                           << ""
                                           << "typed" << kEmpty;
    QTest::newRow("next on empty archive") << 0 << ""
                                           << "cmdAvanti"
                                           << ""
                                           << "typed" << kEmpty;
    QTest::newRow("previous on empty archive") << 0 << ""
                                               << "cmdIndietro"
                                               << ""
                                               << "typed" << kEmpty;
}

void TestClienti::navigation()
{
    QFETCH(int, records);
    QFETCH(QString, position);
    QFETCH(QString, command);
    QFETCH(QString, expectedPosition);
    QFETCH(QString, expectedName);
    QFETCH(QString, message);

    QStringList names;
    for (int i = 1; i <= records; ++i)
        names << QStringLiteral("C%1").arg(i);
    writeCustomers(names);
    field()->setText(QStringLiteral("typed"));
    m_card->setPosition(position);
    click(command.toLatin1().constData());

    QCOMPARE(m_card->position(), expectedPosition);
    QCOMPARE(field("txtCliente")->text(), expectedName);
    if (message.isEmpty()) {
        QVERIFY(m_ctx->messages.shown.isEmpty());
    } else {
        QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Information);
        QCOMPARE(m_ctx->messages.lastText(), message);
    }
    // With no archive in the folder, navigating creates an empty one.
    QCOMPARE(QFileInfo(m_ctx->path(QStringLiteral("Clienti.pro"))).size(), qint64(records) * 3122);
}

void TestClienti::editsAreLostOnNext()
{
    writeCustomers({QStringLiteral("Uno"), QStringLiteral("Due")});
    click("cmdPrimo");
    field()->setText(QStringLiteral("Modificato"));
    click("cmdAvanti");
    click("cmdIndietro");
    QCOMPARE(field()->text(), QStringLiteral("Uno"));
    QCOMPARE(m_ctx->readFile(QStringLiteral("Clienti.pro")).size(), 2 * 3122);
}

void TestClienti::duplicateUnstoredCardWarns()
{
    type("txtCliente", QStringLiteral("Nuovo"));
    click("cmdDuplica");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Warning);
    QCOMPARE(m_ctx->messages.lastText(),
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                            "che questa è stata inserita in archivio."));
    QCOMPARE(field()->text(), QStringLiteral("Nuovo"));
}

void TestClienti::duplicateStoredCardAppendsCopyWithoutAttachments()
{
    QByteArray rec = customerRecord(QStringLiteral("Rossi Anna"), QStringLiteral("Panda"));
    record::setText(rec.data(), kClienteSchema.ref("lblFile01"), u"/tmp/a.pdf");
    record::setText(rec.data(), kClienteSchema.ref("lblDesc01"), u"Patente");
    m_ctx->writeFile(QStringLiteral("Clienti.pro"), rec);
    click("cmdPrimo");
    QCOMPARE(field<QLabel>("lblFile01")->text(), QStringLiteral("/tmp/a.pdf"));
    click("cmdDuplica");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Information);
    QCOMPARE(m_ctx->messages.lastText(),
             QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                            "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in "
                            "archivio."));
    QCOMPARE(m_card->position(), QString());
    QCOMPARE(field<QLabel>("lblFile01")->text(), QString());
    QCOMPARE(field("txtNote")->text(), QStringLiteral("Panda"));
    QCOMPARE(QApplication::focusWidget(), field("txtCliente"));
    click("cmdSalva");
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    const QByteArray bytes = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    QCOMPARE(bytes.size(), 2 * 3122);
    QCOMPARE(bytes.left(3122), rec);
    const QByteArray copy = bytes.mid(3122);
    QCOMPARE(record::text(copy, kClienteSchema.ref("txtCliente")), QStringLiteral("Rossi Anna"));
    QCOMPARE(record::text(copy, kClienteSchema.ref("lblFile01")), QString());
    QCOMPARE(record::text(copy, kClienteSchema.ref("lblDesc01")), QString());
}

void TestClienti::showingAgainEmptiesTheCard()
{
    writeCustomers({QStringLiteral("Uno")});
    click("cmdPrimo");
    field<QCheckBox>("chkRicontatta")->setChecked(true);
    m_card->close();
    QVERIFY(!m_card->isVisible());
    m_card->show();
    QCOMPARE(field()->text(), QString());
    QCOMPARE(m_card->position(), QString());
    QVERIFY(!field<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(m_card->findChild<QLabel*>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

void TestClienti::yesNoOtherBytesLeaveCheckBox()
{
    QByteArray rec = customerRecord(QStringLiteral("Uno"));
    rec[1613] = 0; // an empty yes/no field
    m_ctx->writeFile(QStringLiteral("Clienti.pro"), rec);
    field<QCheckBox>("chkRicontatta")->setChecked(true);
    click("cmdPrimo");
    QVERIFY(field<QCheckBox>("chkRicontatta")->isChecked());
}

void TestClienti::keyRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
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
    QTest::newRow("iban keeps accents")
        << "txtIban" << QString::fromUtf8("it60xè") << QString::fromUtf8("IT60Xè");
    QTest::newRow("email trimmed") << "txtEmail"
                                   << " a@b.it "
                                   << "a@b.it";
    QTest::newRow("partita iva digits only") << "txtPartitaIva"
                                             << "12a3-4"
                                             << "1234";
    QTest::newRow("card digits only") << "txtCarta"
                                      << "4111 x1"
                                      << "41111";
    QTest::newRow("length limit") << "txtCapRes"
                                  << "1234567"
                                  << "12345";
    QTest::newRow("plain field keeps case") << "txtNote"
                                            << "Da Richiamare"
                                            << "Da Richiamare";
}

void TestClienti::keyRules()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget* w = m_card->findChild<QWidget*>(name);
    w->setFocus();
    typeText(w, typed);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (!edit)
        edit = qobject_cast<QComboBox*>(w)->lineEdit();
    QCOMPARE(edit->text(), shown);
}

void TestClienti::pastedLettersRefusedInDigitFields()
{
    QLineEdit* iva = field("txtPartitaIva");
    iva->setFocus();
    iva->insert(QStringLiteral("IT0123"));
    QCOMPARE(iva->text(), QString());
    iva->insert(QStringLiteral("0123"));
    QCOMPARE(iva->text(), QStringLiteral("0123"));
    // A paste into an upper-case field gets the casing typing would have given it.
    QLineEdit* code = field("txtCodFisc");
    code->setFocus();
    code->insert(QStringLiteral(" rssmra80a01 "));
    QCOMPARE(code->text(), QStringLiteral("RSSMRA80A01"));
}

void TestClienti::enterOrderCyclesAndFramesFollowFocus()
{
    const CardTables tables = clientiCardTables();
    QCOMPARE(tables.enterOrder.size(), 29);
    QWidget* first = field("txtCliente");
    first->setFocus();
    QVERIFY(m_card->findChild<QWidget*>(QStringLiteral("effCliente"))->isVisible());
    for (int i = 1; i <= tables.enterOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QString expected = tables.enterOrder[i % tables.enterOrder.size()];
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus->objectName() == expected ||
                     (focus->parentWidget() && focus->parentWidget()->objectName() == expected),
                 qPrintable(expected));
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
    QVERIFY(!m_card->findChild<QWidget*>(QStringLiteral("effCliente"))->isVisible());
    QVERIFY(m_card->findChild<QWidget*>(QStringLiteral("effNote"))->isVisible());
    QCOMPARE(m_card->findChild<QWidget*>(QStringLiteral("effProvRes"))->isVisible(), false);
}

void TestClienti::hintsFollowTheMouse()
{
    auto* info = m_card->findChild<QLabel*>(QStringLiteral("panInfo"));
    const QString ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
    // Opening under the mouse is no move.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_card->panel(), &enter);
    QCOMPARE(info->text(), ready);
    const auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(field<QToolButton>("cmdRicontatta"));
    QCOMPARE(info->text(), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."));
    moveOver(field("txtNote"));
    QCOMPARE(info->text(), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."));
    moveOver(field<QCheckBox>("chkRicontatta"));
    QCOMPARE(info->text(),
             QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso."));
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
    QTest::newRow("address") << "anna@esempio.it"
                             << "\"mailto:anna@esempio.it\"";
    QTest::newRow("empty") << ""
                           << "\"mailto:\"";
}

void TestClienti::emailButtonOpensMailto()
{
    QFETCH(QString, email);
    QFETCH(QString, command);
    field("txtEmail")->setText(email);
    click("btnEmail");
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
    QTest::newRow("eleven digits go to partita IVA") << "btnCodFisc"
                                                     << "txtCodFisc"
                                                     << "01234567890"
                                                     << "TfrmPartitaIva"
                                                     << "txtPartitaIva";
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
    m_card->setFieldText(field, value);
    QString opened, shown;
    QTimer::singleShot(0, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened = QString::fromLatin1(modal->metaObject()->className());
        if (auto* edit = modal->findChild<QLineEdit*>(windowField))
            shown = edit->text();
        modal->close();
    });
    click(button.toLatin1().constData());
    QCOMPARE(opened, window);
    QCOMPARE(shown, value);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestClienti::printCommandsUseTheFieldsOnScreen()
{
    type("txtCliente", QStringLiteral("Gialli Marta"));
    type("txtComuneNasc", QStringLiteral("Lecco"));
    type("txtCarta", QStringLiteral("4111"));
    click("cmdStampa");
    click("cmdAnteprima");
    QCOMPARE(m_ctx->printer.jobs.size(), 2);
    QCOMPARE(m_ctx->printer.jobs[0].kind, RecordingPrinter::Job::Print);
    QCOMPARE(m_ctx->printer.jobs[1].kind, RecordingPrinter::Job::Preview);
    const ReportDocument& page = m_ctx->printer.jobs[0].report;
    QCOMPARE(page.text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    QCOMPARE(page.text(QStringLiteral("txtCampo01")), QStringLiteral("Gialli Marta"));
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
    const QByteArray pdf = m_ctx->readFile(QStringLiteral("Cliente.pdf"));
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Confirmation);
    QCOMPARE(m_ctx->messages.lastText(),
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                            "Si vuole aprire il file?"));
    QCOMPARE(m_ctx->shell.commands,
             QStringList{u'"' + m_ctx->path(QStringLiteral("Cliente.pdf")) + u'"'});
}

void TestClienti::unopenableArchiveReportsAndKeepsBytes()
{
    // A folder in place of the archive cannot be opened, by root either.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QStringLiteral("Clienti.pro")));
    type("txtCliente", QStringLiteral("Verdi"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Error);
    QCOMPARE(m_ctx->messages.lastText(), kArchiveMessage);
    QCOMPARE(kArchiveMessage,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
    QCOMPARE(m_card->position(), QString());
    click("cmdPrimo");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Error);
    QCOMPARE(field()->text(), QStringLiteral("Verdi"));
    QVERIFY(QFileInfo(m_ctx->path(QStringLiteral("Clienti.pro"))).isDir());
}

void TestClienti::lockedArchiveReportsAndKeepsState()
{
    writeCustomers({QStringLiteral("Uno"), QStringLiteral("Due")});
    const QByteArray before = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    click("cmdPrimo");
    QFile holder(m_ctx->path(QStringLiteral("Clienti.pro")));
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QVERIFY(lockFile(holder, true, 0));
    const int saved = RecordFile::lockTimeoutMs;
    RecordFile::lockTimeoutMs = 50;
    field()->setText(QStringLiteral("Uno cambiato"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.last().kind, RecordedMessage::Error);
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    click("cmdAvanti");
    QCOMPARE(field()->text(), QStringLiteral("Uno cambiato"));
    QCOMPARE(m_ctx->messages.shown.size(), 2);
    RecordFile::lockTimeoutMs = saved;
    holder.close();
    QCOMPARE(m_ctx->readFile(QStringLiteral("Clienti.pro")), before);
}

void TestClienti::readOnlyFolderReportsAndKeepsBytes()
{
    writeCustomers({QStringLiteral("Uno")});
    const QByteArray before = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    const QString folder = m_ctx->dir.path();
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROTAVIA_READONLY_CHILD"), m_ctx->context.folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    if (::geteuid() == 0) {
        // Root writes through permission bits; a read-only mount of the folder stops it.
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare to make a read-only folder for root");
        child.start(unshare, {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$1\""),
                              folder, QCoreApplication::applicationFilePath()});
    } else {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        child.start(QCoreApplication::applicationFilePath(), {});
    }
    QVERIFY(child.waitForFinished(60000));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray out = child.readAllStandardOutput();
    if (::geteuid() == 0 && !out.contains(' '))
        QSKIP("this machine does not allow a private read-only mount");
    QCOMPARE(child.exitCode(), 0); // the position label stayed empty
    const qsizetype space = out.indexOf(' ');
    QCOMPARE(out.left(space).toInt(), int(RecordedMessage::Error));
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(out.mid(space + 1))),
             kArchiveMessage);
    QCOMPARE(m_ctx->readFile(QStringLiteral("Clienti.pro")), before);
}

void TestClienti::truncatedArchiveCountsWholeRecords()
{
    QByteArray bytes = customerRecord(QStringLiteral("Intero"));
    bytes += customerRecord(QStringLiteral("Troncato")).left(10);
    m_ctx->writeFile(QStringLiteral("Clienti.pro"), bytes);
    click("cmdUltimo");
    QCOMPARE(field()->text(), QStringLiteral("Intero"));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    click("cmdNuovo");
    type("txtCliente", QStringLiteral("Nuovo"));
    click("cmdSalva");
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    QCOMPARE(m_ctx->readFile(QStringLiteral("Clienti.pro")).size(), 2 * 3122);
}

void TestClienti::corruptLengthByteShownClamped()
{
    QByteArray rec = customerRecord(QStringLiteral("X"));
    rec[294] = char(0xFF); // txtCapRes holds at most 5
    std::memcpy(rec.data() + 295, "20121", 5);
    m_ctx->writeFile(QStringLiteral("Clienti.pro"), rec);
    click("cmdPrimo");
    QCOMPARE(field("txtCapRes")->text(), QStringLiteral("20121"));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ROTAVIA_READONLY_CHILD"))
        return childSaveInReadOnlyFolder(argc, argv);
    QApplication app(argc, argv);
    TestClienti test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_clienti.moc"
