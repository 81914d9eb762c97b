// The attachment window on the customer card: the six hidden labels in and back, the file
// dialog, which paths a text[250] field holds whole, and the keyboard.

#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "archive/Cp1252.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "forms/AttachWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Warning shown when a browsed path is refused; chosenPath expects it for every refused row, with
// the slot keeping its old path.
const QString kTooLong =
    QStringLiteral("Attenzione: il percorso del file è troppo lungo o contiene caratteri non "
                   "ammessi.\n\r\n\rSpostare o rinominare il file e selezionarlo di nuovo.");
// Question the card asks when moving off a record whose applied attachments were never saved.
const QString kUnsaved =
    QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. Salvarle adesso?");

using Kind = RecordedMessage::Kind;

// The card's labels in the order the window's fields mirror them: file and description of
// each slot.
const char* const kLabels[] = {"lblFile01", "lblDesc01", "lblFile02",
                               "lblDesc02", "lblFile03", "lblDesc03"};

// Builds the long paths for the length rows: "/" + repeated("a", 245) + ".pdf" is 1 + 245 + 4 =
// 250 characters, the most one field holds.
QString repeated(const QString& piece, int times)
{
    return piece.repeated(times);
}

} // namespace

// Each test gets a fresh customer card from init, registered under Area::Clienti, and drives a
// TfrmAllegaCartella built on it; cleanup tears the card down with stop().
class TestAttachWindow : public CardTest {
    Q_OBJECT
public:
    TestAttachWindow() : CardTest("txtCliente") {}

private slots:
    void init();
    void cleanup();

    void opensEmptyOnACardWithoutAttachments();
    void opensWithTheCardsTrimmedAttachments();
    void browseDeleteAndCancelTouchOnlyTheirSlot();
    void leavingWithoutApplyingWritesNothing_data();
    void leavingWithoutApplyingWritesNothing();
    void applyWritesBackAndCountsAsAnEdit();
    void saveStoresTheSixFields();
    void openHandsTheQuotedPathToTheShell();
    void chosenPath_data();
    void chosenPath();
    void routingWordNamesTheCard_data();
    void routingWordNamesTheCard();
    void keyboardReachesEveryCommand();
    void duplicatedCardHasNoAttachments();
    void cardCommandOpensTheWindow();

private:
    // The window as the card's command opens it, on screen but not modal.
    void open(TfrmAllegaCartella& w, const QString& word = QStringLiteral("clienti"))
    {
        w.setRoute(word);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    void press(QWidget* window, const char* name)
    {
        // A real mouse click, so a disabled button receives nothing;
        // openHandsTheQuotedPathToTheShell relies on this for btnApri01.
        QTest::mouseClick(child(window, QLatin1String(name)), Qt::LeftButton);
    }
    void setLabels(const QStringList& six)
    {
        // Writes straight into the card's labels; value(i) gives an empty string for any slot the
        // list does not reach.
        for (int i = 0; i < 6; ++i)
            m_card->setFieldText(kLabels[i], six.value(i));
    }
    QStringList labels()
    {
        QStringList six;
        for (const char* name : kLabels)
            six.append(field<QLabel>(name)->text());
        return six;
    }
    // The window's six fields, in the labels' order.
    static QStringList slotTexts(const QWidget* w)
    {
        QStringList six;
        for (const char* name : kLabels)
            six.append(
                child<QLineEdit>(w, QLatin1String(name).toString().replace(0, 3, "txt"))->text());
        return six;
    }
    // One Apri button per slot; the tests expect it enabled only while that slot's trimmed file
    // path is non-empty.
    static QList<bool> openButtons(const QWidget* w)
    {
        QList<bool> enabled;
        for (const char* name : {"btnApri01", "btnApri02", "btnApri03"})
            enabled.append(child<QPushButton>(w, QLatin1String(name))->isEnabled());
        return enabled;
    }
    // Stores two records in Clienti.pro: Rossi Anna with the six given attachments first, then
    // Verdi Luca with none, so cmdAvanti has a second record to move to.
    void writeCustomer(const QStringList& six)
    {
        RecordBuilder rec(kClienteSchema);
        rec.text("txtCliente", QStringLiteral("Rossi Anna"));
        for (int i = 0; i < 6; ++i)
            rec.text(kLabels[i], six.value(i));
        m_ctx->writeFile(QStringLiteral("Clienti.pro"),
                         rec.bytes() + RecordBuilder(kClienteSchema)
                                           .text("txtCliente", QStringLiteral("Verdi Luca"))
                                           .bytes());
    }

    // Three filled slots in kLabels order, file and then description for each.
    const QStringList m_stored{QStringLiteral("/doc/patente.pdf"),   QStringLiteral("Patente"),
                               QStringLiteral("/doc/foto.jpg"),      QStringLiteral("Foto"),
                               QStringLiteral("/doc/contratto.pdf"), QStringLiteral("Contratto")};
};

void TestAttachWindow::init()
{
    // Registering the card under Area::Clienti is what lets the "clienti" route find it.
    start([](Context& ctx) { return std::make_unique<TfrmClienti>(ctx); });
    m_ctx->windows.add(Area::Clienti, m_card.get());
}

void TestAttachWindow::cleanup()
{
    stop();
}

void TestAttachWindow::opensEmptyOnACardWithoutAttachments()
{
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    QCOMPARE(w.route(), QStringLiteral("clienti"));
    // QStringList(6) is six empty strings, one for each field.
    QCOMPARE(slotTexts(&w), QStringList(6));
    QCOMPARE(openButtons(&w), (QList<bool>{false, false, false}));
}

void TestAttachWindow::opensWithTheCardsTrimmedAttachments()
{
    // Values are trimmed on the way in: slot 2's file "   " becomes empty, so its Apri stays
    // disabled although its description is kept.
    setLabels({QStringLiteral(" /doc/patente.pdf "), QStringLiteral("\tPatente "),
               QStringLiteral("   "), QStringLiteral("solo descrizione"),
               QStringLiteral("/doc/foto.jpg"), QString()});
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    QCOMPARE(slotTexts(&w), (QStringList{"/doc/patente.pdf", "Patente", "", "solo descrizione",
                                         "/doc/foto.jpg", ""}));
    QCOMPARE(openButtons(&w), (QList<bool>{true, false, true}));
}

void TestAttachWindow::browseDeleteAndCancelTouchOnlyTheirSlot()
{
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    child<QLineEdit>(&w, QStringLiteral("txtDesc02"))->setText(QStringLiteral("Carta d'identità"));
    // The file dialog answers from this queue. Once the queue is empty the dialog counts as
    // cancelled, as the second browse shows, and the slot keeps its path.
    m_ctx->files.answers.enqueue(QStringLiteral("/home/anna/Documenti/carta.pdf"));
    press(&w, "btnSfoglia02");
    QCOMPARE(m_ctx->files.titles, QStringList{"Selezionare il file da allegare:"});
    QCOMPARE(m_ctx->files.filters, QStringList{"Tutti i file (*.*)"});
    QCOMPARE(slotTexts(&w)[2], QStringLiteral("/home/anna/Documenti/carta.pdf"));
    QCOMPARE(openButtons(&w), (QList<bool>{false, true, false}));

    press(&w, "btnSfoglia02"); // cancelled
    QCOMPARE(slotTexts(&w)[2], QStringLiteral("/home/anna/Documenti/carta.pdf"));
    QCOMPARE(openButtons(&w), (QList<bool>{false, true, false}));

    // Cancella empties only the slot's file path, and the typed description survives; nothing was
    // applied, so the card's labels stay empty.
    press(&w, "imgCancella02");
    QCOMPARE(slotTexts(&w), (QStringList{"", "", "", "Carta d'identità", "", ""}));
    QCOMPARE(openButtons(&w), (QList<bool>{false, false, false}));
    // Both browses opened a dialog, the cancelled one included.
    QCOMPARE(m_ctx->files.titles.size(), 2);
    QCOMPARE(m_ctx->messages.take(), MessageLog());
    QCOMPARE(labels(), QStringList(6));
}

void TestAttachWindow::leavingWithoutApplyingWritesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Annulla") << false;
    QTest::newRow("Esc") << true;
}

void TestAttachWindow::leavingWithoutApplyingWritesNothing()
{
    // Annulla and Esc must act alike: the window is hidden and rejected, and the labels and the
    // modified flag stay as they were despite a browse and an edit.
    QFETCH(bool, escape);
    writeCustomer(m_stored);
    click("cmdPrimo");
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    m_ctx->files.answers.enqueue(QStringLiteral("/altro/file.pdf"));
    press(&w, "btnSfoglia01");
    child<QLineEdit>(&w, QStringLiteral("txtDesc03"))->setText(QStringLiteral("Cambiata"));
    if (escape)
        QTest::keyClick(child(&w, QStringLiteral("txtDesc03")), Qt::Key_Escape);
    else
        press(&w, "btnAnnulla");
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(labels(), m_stored);
    QVERIFY(!m_card->isModified());
}

void TestAttachWindow::applyWritesBackAndCountsAsAnEdit()
{
    writeCustomer(m_stored);
    click("cmdPrimo");
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    m_ctx->files.answers.enqueue(QStringLiteral("/nuovo/libretto.pdf"));
    press(&w, "btnSfoglia03");
    child<QLineEdit>(&w, QStringLiteral("txtDesc03"))->setText(QStringLiteral("  Libretto  "));
    press(&w, "imgCancella01");
    // Applica writes all six slots back trimmed ("  Libretto  " lands as "Libretto") and clears
    // slot 1's file but keeps its description. It stays on record 1 and shows no message.
    press(&w, "btnApplica");
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(labels(), (QStringList{"", "Patente", "/doc/foto.jpg", "Foto", "/nuovo/libretto.pdf",
                                    "Libretto"}));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QCOMPARE(m_ctx->messages.take(), MessageLog());

    // Nothing is stored until Save: moving on asks, and No forgets what was applied.
    click("cmdAvanti");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{Kind::Question, kUnsaved}}));
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    // Back on record 1 the stored labels return: the applied change never reached the archive.
    click("cmdIndietro");
    QCOMPARE(labels(), m_stored);
}

// The attachments are the last 6 × 251 = 1506 bytes of a 3122-byte record, from offset 1616. The
// three files come first, then the three descriptions. Each field is a length byte, the
// Windows-1252 text and zero padding.
void TestAttachWindow::saveStoresTheSixFields()
{
    // 250 bytes of Windows-1252 though longer in UTF-8.
    const QString longest = QStringLiteral("/") + repeated(QStringLiteral("è"), 245) + ".pdf";
    type("txtCliente", QStringLiteral("Rossi Anna"));
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    m_ctx->files.answers << longest << QStringLiteral("/doc/perizia.pdf")
                         << QStringLiteral("/doc/foto.jpg");
    for (const char* browse : {"btnSfoglia01", "btnSfoglia02", "btnSfoglia03"})
        press(&w, browse);
    child<QLineEdit>(&w, QStringLiteral("txtDesc01"))->setText(QStringLiteral("Città"));
    // 260 typed characters end as 250 stored bytes, with length byte 0xFA.
    typeText(child(&w, QStringLiteral("txtDesc03")), QString(260, u'x'));
    press(&w, "btnApplica");
    click("cmdSalva");

    const QByteArray bytes = m_ctx->readFile(QStringLiteral("Clienti.pro"));
    QCOMPARE(bytes.size(), 3122);
    // "è" is one byte in Windows-1252, so longest takes 1 + 245 + 4 = 250 bytes after its length
    // byte.
    QCOMPARE(bytes.mid(1616, 251), '\xFA' + cp1252::encode(longest));
    QCOMPARE(bytes.mid(1867, 18), QByteArray("\x10/doc/perizia.pdf\0", 18));
    QCOMPARE(bytes.mid(2118, 15), QByteArray("\x0D/doc/foto.jpg\0", 15));
    // "Città" is five bytes, à being 0xE0, so its length byte is 0x05.
    QCOMPARE(bytes.mid(2369, 7), QByteArray("\x05"
                                            "Citt\xE0\0",
                                            7));
    QCOMPARE(bytes.mid(2620, 251), QByteArray(251, '\0'));
    QCOMPARE(bytes.mid(2871, 251), '\xFA' + QByteArray(250, 'x'));
}

void TestAttachWindow::openHandsTheQuotedPathToTheShell()
{
    // Index 2 is lblFile02, so only the second slot has a file, and the path need not exist.
    setLabels({"", "", QStringLiteral("/non/esiste/più/contratto firmato.pdf"), "", "", ""});
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    press(&w, "btnApri01"); // disabled
    press(&w, "btnApri02");
    // The shell gets the path in double quotes, space included; nothing checks that it exists, no
    // message appears and the window stays open.
    QCOMPARE(m_ctx->shell.commands, QStringList{"\"/non/esiste/più/contratto firmato.pdf\""});
    QCOMPARE(m_ctx->messages.take(), MessageLog());
    QVERIFY(w.isVisible());
}

void TestAttachWindow::chosenPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("250 bytes") << "/" + repeated("a", 245) + ".pdf" << true;
    // 1 + 244 + 1 + 4 = 250 bytes, since both "è" and "€" are single bytes in Windows-1252.
    QTest::newRow("250 bytes with accents and euro") << "/" + repeated("è", 244) + "€.pdf" << true;
    QTest::newRow("251 bytes") << "/" + repeated("a", 246) + ".pdf" << false;
    // Characters Windows-1252 cannot encode are refused however short the path is.
    QTest::newRow("letter outside Windows-1252") << QStringLiteral("/documenti/Łódź.pdf") << false;
    QTest::newRow("picture character") << QStringLiteral("/foto/auto 🚗.jpg") << false;
    QTest::newRow("space at the end") << QStringLiteral("/documenti/nota ") << false;
}

void TestAttachWindow::chosenPath()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    setLabels({QStringLiteral("/vecchio/file.pdf"), QStringLiteral("Vecchio"), "", "", "", ""});
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    m_ctx->files.answers.enqueue(path);
    press(&w, "btnSfoglia01");
    // A refused path leaves the old one in place, so Apri01 is enabled in every row and Applica
    // writes back whichever path was kept.
    const QString kept = accepted ? path : QStringLiteral("/vecchio/file.pdf");
    QCOMPARE(m_ctx->messages.take(),
             accepted ? MessageLog() : (MessageLog{{Kind::Warning, kTooLong}}));
    QCOMPARE(slotTexts(&w).mid(0, 2), (QStringList{kept, "Vecchio"}));
    QCOMPARE(openButtons(&w), (QList<bool>{true, false, false}));
    press(&w, "btnApplica");
    QCOMPARE(field<QLabel>("lblFile01")->text(), kept);
}

void TestAttachWindow::routingWordNamesTheCard_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("served");
    QTest::newRow("flotta") << "flotta" << int(Area::Flotta) << true;
    QTest::newRow("magazzino") << "magazzino" << int(Area::Magazzino) << true;
    QTest::newRow("contrattiacq") << "contrattiacq" << int(Area::ContrattiAcquisto) << true;
    QTest::newRow("contrattiven") << "contrattiven" << int(Area::ContrattiVendita) << true;
    // The window serves the card registered under the area its word names. A word for another
    // area, or for an area without attachments, leaves the slots empty and gives Applica nothing
    // to write.
    QTest::newRow("the other contract's word")
        << "contrattiven" << int(Area::ContrattiAcquisto) << false;
    QTest::newRow("a window without attachments")
        << "scadenzario" << int(Area::Scadenzario) << false;
}

void TestAttachWindow::routingWordNamesTheCard()
{
    QFETCH(QString, word);
    QFETCH(int, area);
    QFETCH(bool, served);
    TfrmClienti other(m_ctx->context);
    m_ctx->windows.add(Area(area), &other);
    other.setFieldText("lblFile01", QStringLiteral("/altra/scheda.pdf"));
    m_card->setFieldText("lblFile01", QStringLiteral("/questa/scheda.pdf"));
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w, word);
    QCOMPARE(slotTexts(&w)[0], served ? QStringLiteral("/altra/scheda.pdf") : QString());
    child<QLineEdit>(&w, QStringLiteral("txtDesc01"))->setText(QStringLiteral("Nuova"));
    press(&w, "btnApplica");
    QCOMPARE(other.fieldText("lblDesc01"), served ? QStringLiteral("Nuova") : QString());
    // Applica rewrites the untouched file path with its same value.
    QCOMPARE(other.fieldText("lblFile01"), QStringLiteral("/altra/scheda.pdf"));
    // The card that opens the window is never written, whatever the word.
    QCOMPARE(labels(), (QStringList{"/questa/scheda.pdf", "", "", "", "", ""}));
}

void TestAttachWindow::keyboardReachesEveryCommand()
{
    setLabels(m_stored);
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Focus starts on the first Sfoglia button, not on the first field.
    QCOMPARE(QApplication::focusWidget(), child(&w, QStringLiteral("btnSfoglia01")));

    child(&w, QStringLiteral("txtFile01"))->setFocus();
    QStringList walked;
    // 18 presses: five controls for each of three slots, Annulla, Applica, and back to txtFile01,
    // so the order wraps. Every Apri is enabled here because each slot has a file.
    for (int i = 0; i < 18; ++i) {
        walked.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList order;
    for (const char* nn : {"01", "02", "03"})
        for (const char* name : {"txtFile", "imgCancella", "btnSfoglia", "btnApri", "txtDesc"})
            order.append(QLatin1String(name) + QLatin1String(nn));
    order << "btnAnnulla"
          << "btnApplica"
          << "txtFile01";
    QCOMPARE(walked, order);

    const auto enterOn = [&w](const char* name) {
        QWidget* b = child(&w, QLatin1String(name));
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    };
    // Enter works each command as a click would: Cancella empties slot 2's file, Apri opens slot
    // 3's path and Sfoglia takes the queued answer for slot 1. Applica then writes and closes.
    enterOn("imgCancella02");
    enterOn("btnApri03");
    m_ctx->files.answers.enqueue(QStringLiteral("/doc/nuovo.pdf"));
    enterOn("btnSfoglia01");
    QCOMPARE(m_ctx->shell.commands, QStringList{"\"/doc/contratto.pdf\""});
    enterOn("btnApplica");
    QVERIFY(!w.isVisible());
    QCOMPARE(labels(), (QStringList{"/doc/nuovo.pdf", "Patente", "", "Foto", "/doc/contratto.pdf",
                                    "Contratto"}));
}

void TestAttachWindow::duplicatedCardHasNoAttachments()
{
    writeCustomer(m_stored);
    click("cmdPrimo");
    // After Duplica the card has no attachments, so the window opens as it does on an empty card.
    click("cmdDuplica");
    TfrmAllegaCartella w(m_ctx->context, m_card.get());
    open(w);
    QCOMPARE(slotTexts(&w), QStringList(6));
    QCOMPARE(openButtons(&w), (QList<bool>{false, false, false}));
}

void TestAttachWindow::cardCommandOpensTheWindow()
{
    setLabels(m_stored);
    QString caption;
    QSize size;
    QStringList shown;
    // withModal clicks cmdFile and runs the second lambda while the modal window is up, so its
    // title, size and slots are read inside it before Applica closes it.
    QVERIFY(withModal([&] { click("cmdFile"); },
                      [&](QWidget* modal) {
                          caption = modal->windowTitle();
                          size = modal->size();
                          shown = slotTexts(modal);
                          child<QLineEdit>(modal, QStringLiteral("txtDesc02"))
                              ->setText(QStringLiteral("Foto del veicolo"));
                          QTest::mouseClick(child(modal, QStringLiteral("btnApplica")),
                                            Qt::LeftButton);
                      }));
    QCOMPARE(caption, QStringLiteral(" Allega file"));
    QCOMPARE(size, QSize(634, 534));
    QCOMPARE(shown, m_stored);
    QCOMPARE(field<QLabel>("lblDesc02")->text(), QStringLiteral("Foto del veicolo"));
    // Destroyed when it closes.
    QVERIFY(m_card->findChildren<TfrmAllegaCartella*>().isEmpty());
}

QTEST_MAIN(TestAttachWindow)
#include "tst_attachwindow.moc"
