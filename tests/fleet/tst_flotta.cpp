/*
 * Drives the vehicle card (TfrmFlotta) through a test context and checks its fixed-size archive
 * records, input filters, casing, price normalisation, focus order, hints, printout and the
 * dialogs it opens. Each test starts from a fresh card built in init and torn down in cleanup.
 * Typing, clicks and modal handling go through CardTest helpers such as type, click and withModal.
 * The card's output is read back from the context: the archive bytes, the recorded messages, the
 * printer jobs, shell commands and help topics. The byte offsets used below are positions inside
 * one record laid out by kAutomezzoSchema.
 */
#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "customers/ClienteRecord.h"
#include "customers/ClientiViews.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/Flotta.h"
#include "forms/ResultPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Archive name relative to the context's folder; m_ctx->path and readFile resolve it there.
const QString kFile = QString::fromLatin1(kFlottaFile);

// The four fields Save wants, in the order it asks for them.
const QStringList kMandatory{"txtVeicolo", "txtMarca", "txtModello", "txtTarga"};

// An item list as typed, one entry per line of the card's own table.
QStringList items(const char* spaced)
{
    // Splits on the bar, so "A|B" gives two entries; an empty argument would give one empty entry.
    return QString::fromUtf8(spaced).split(u'|');
}

} // namespace

// Test case for the vehicle card; most tests are data-driven, with each _data slot adding the rows
// that the slot of the same name fetches.
class TestFlotta : public CardTest {
    Q_OBJECT
public:
    TestFlotta() : CardTest("txtVeicolo") {}

private slots:
    void init();
    void cleanup();

    void savedVehicleBytes_data();
    void savedVehicleBytes();
    void mandatoryFieldsInOrder_data();
    void mandatoryFieldsInOrder();
    void priceNormalisedOnLeaving_data();
    void priceNormalisedOnLeaving();
    void saveStoresThePriceOfTheFocusedField_data();
    void saveStoresThePriceOfTheFocusedField();
    void newCardProposesZeroPrice();
    void duplicateKeepsTheVehicleAndItsFlag();
    void digitsFields_data();
    void digitsFields();
    void pastesAreRefusedWhole_data();
    void pastesAreRefusedWhole();
    void tabLeavesADigitsField();
    void litroOnLeaving_data();
    void litroOnLeaving();
    void casingWhileTyping_data();
    void casingWhileTyping();
    void casingOnLeaving_data();
    void casingOnLeaving();
    void listsOfTheCard_data();
    void listsOfTheCard();
    void enterCycle();
    void buttonsAndHints_data();
    void buttonsAndHints();
    void commandColumnInOrder();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void archiveFailureIsAnErrorBox();
    void printoutRows();
    void pdfIsAutomezzo();
    void helpTopic();
    void customerImportFillsTheBuyer();
    void checkButtonsRouteByDigits_data();
    void checkButtonsRouteByDigits();
    void longDigitCodeReachesTheCheckWhole();

private:
    // The edit of a field, also inside a combo.
    QLineEdit* edit(const QString& name)
    {
        QWidget* w = child(m_card.get(), name);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    }
    // Sets the four mandatory fields directly, without key events, so a following Save passes the
    // mandatory check with "x" in each.
    void fillMandatory()
    {
        for (const QString& name : kMandatory)
            m_card->setFieldText(name.toStdString(), QStringLiteral("x"));
    }
    // Returns the number-th record, counted from 1: record N starts at (N - 1) times the schema
    // size, so stored(2) begins one full record into the file.
    QByteArray stored(int number = 1)
    {
        return m_ctx->readFile(kFile).mid((number - 1) * kAutomezzoSchema.size(),
                                          kAutomezzoSchema.size());
    }
};

// Each test gets a new card and a context that start() prepares.
void TestFlotta::init()
{
    start([](Context& ctx) { return std::make_unique<TfrmFlotta>(ctx); });
    // Registers the card under Area::Flotta in the context's window list, alongside the one
    // start() created.
    m_ctx->windows.add(Area::Flotta, m_card.get());
}

void TestFlotta::cleanup()
{
    stop();
}

void TestFlotta::savedVehicleBytes_data()
{
    // The two rows differ only in the check box, so the flag bytes are the only expected
    // difference between them.
    QTest::addColumn<bool>("forSale");
    QTest::addColumn<QByteArray>("flag");
    QTest::newRow("for sale") << true << QByteArray("\x02\x53\xEC", 3);
    QTest::newRow("not for sale") << false << QByteArray("\x02\x4E\x6F", 3);
}

// Fills most kinds of field with raw input, saves once as a new record and checks the bytes at
// each field's offset, then saves again to check that the same record is rewritten.
void TestFlotta::savedVehicleBytes()
{
    QFETCH(bool, forSale);
    QFETCH(QByteArray, flag);
    type("txtVeicolo", QStringLiteral("Quad"));
    type("txtCategoria", QStringLiteral("mc"));
    type("txtMarca", QStringLiteral(" Fiat "));
    type("txtModello", QStringLiteral("Panda"));
    type("txtTarga", QStringLiteral("ab123cd"));
    type("txtNote", QString::fromUtf8("Unico proprietario, città"));
    type("txtDataCarico", QStringLiteral("01022026"));
    field<QCheckBox>("chkDisponibile")->setChecked(forSale);
    field<QLabel>("lblDesc03")->setText(QStringLiteral("Libretto"));
    click("cmdSalva");

    // A first save of a new card reports an insertion, and the card then shows record position 1.
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Information,
                          QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    // One record fills the whole file: 3502 bytes, the schema's size. Each text field is stored as
    // a length byte followed by the text, with zeros filling the rest of the slot.
    const QByteArray bytes = m_ctx->readFile(kFile);
    QCOMPARE(bytes.size(), 3502);
    QCOMPARE(bytes.mid(0, 6), QByteArray("\x04Quad\0", 6)); // a type outside the list
    // " Fiat " is stored trimmed, with length 4 and the padding zero after it.
    QCOMPARE(bytes.mid(51, 6), QByteArray("\x04"
                                          "Fiat\0",
                                          6));
    QCOMPARE(bytes.mid(102, 6), QByteArray("\x05Panda"));
    // The plate typed as "ab123cd" is stored in upper case.
    QCOMPARE(bytes.mid(255, 8), QByteArray("\x07"
                                           "AB123CD"));
    // The price was never typed, so the card's proposed 0,00 is what gets stored.
    QCOMPARE(bytes.mid(681, 6), QByteArray("\x04"
                                           "0,00\0",
                                           6));
    QCOMPARE(bytes.mid(1674, 3), flag);
    // The note is stored one byte per character: "città" ends in the single byte E0, and the 25
    // characters give the length byte 0x19.
    QCOMPARE(bytes.mid(1677, 26), QByteArray("\x19Unico proprietario, citt\xE0"));
    // The category typed as "mc" is stored upper-cased as "MC".
    QCOMPARE(bytes.mid(1928, 3), QByteArray("\x02MC"));
    QCOMPARE(bytes.mid(1931, 9), QByteArray("\x08"
                                            "01022026"));
    // The six 251-byte slots from offset 1996 fill the record up to its end: 1996 + 6 * 251 =
    // 3502, and the sixth slot starts at 1996 + 5 * 251 = 3251.
    QCOMPARE(bytes.mid(3251, 9), QByteArray("\x08Libretto"));
    // Empty fields: length 0 and zeros after it.
    QCOMPARE(bytes.mid(1940, 9), QByteArray(9, '\0'));
    // The first of those six slots was not set, so all 251 bytes are zero, length byte included.
    QCOMPARE(bytes.mid(1996, 251), QByteArray(251, '\0'));

    // Saved again: the same record, the other flag.
    field<QCheckBox>("chkDisponibile")->setChecked(!forSale);
    click("cmdSalva");
    // Once the card holds a stored record, Save reports that changes were saved instead of an
    // insertion.
    QCOMPARE(m_ctx->messages.lastText(),
             QStringLiteral(
                 "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The size is still one record: the second save overwrote record 1 in place and did not
    // append.
    QCOMPARE(m_ctx->readFile(kFile).size(), 3502);
    QVERIFY(m_ctx->readFile(kFile).mid(1674, 3) != flag);
}

// Rows follow the check order: the first empty field named in kMandatory wins, whatever the later
// fields hold.
void TestFlotta::mandatoryFieldsInOrder_data()
{
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    const QString start =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    QTest::newRow("nothing") << QStringList{} << "txtVeicolo"
                             << start + QStringLiteral("il tipo di veicolo.");
    QTest::newRow("plate only") << QStringList{"txtTarga"} << "txtVeicolo"
                                << start + QStringLiteral("il tipo di veicolo.");
    QTest::newRow("type") << QStringList{"txtVeicolo"} << "txtMarca"
                          << start + QStringLiteral("la marca del veicolo.");
    QTest::newRow("type and plate") << QStringList{"txtVeicolo", "txtTarga"} << "txtMarca"
                                    << start + QStringLiteral("la marca del veicolo.");
    QTest::newRow("type and make") << QStringList{"txtVeicolo", "txtMarca"} << "txtModello"
                                   << start + QStringLiteral("il modello del veicolo.");
    QTest::newRow("all but the plate")
        << QStringList{"txtVeicolo", "txtMarca", "txtModello"} << "txtTarga"
        << start + QStringLiteral("la targa del veicolo.");
}

// Fields that are not "filled" get two spaces, which count as empty, so the check must trim before
// it tests for blanks.
void TestFlotta::mandatoryFieldsInOrder()
{
    QFETCH(QStringList, filled);
    QFETCH(QString, missing);
    QFETCH(QString, message);
    for (const QString& name : kMandatory)
        m_card->setFieldText(name.toStdString(),
                             filled.contains(name) ? QStringLiteral("Fiat") : QStringLiteral("  "));
    // Focus starts on the notes, so the focus check below proves Save moved it to the missing
    // field.
    field("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Warning, message}}));
    QCOMPARE(QApplication::focusWidget(), m_card->control(missing.toStdString()));
    // A refused save writes nothing: the archive file is not even created, and the position stays
    // empty.
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
    QCOMPARE(m_card->position(), QString());
}

// Rows trace the price rule: two decimals at least, up to four kept, more rounded half-up to four,
// with zeros past the second decimal dropped. For example, 1,99995 rounds to 2,0000 and is shown
// as 2,00. Input that does not parse, such as two commas, becomes 0,00.
void TestFlotta::priceNormalisedOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << "1200"
                           << "1200,00";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    QTest::newRow("three decimals stay") << "12,345"
                                         << "12,345";
    QTest::newRow("four decimals stay") << "0,1234"
                                        << "0,1234";
    QTest::newRow("rounded to four") << "3,14159"
                                     << "3,1416";
    QTest::newRow("half rounded up") << "7,12345"
                                     << "7,1235";
    QTest::newRow("carried into the units") << "1,99995"
                                            << "2,00";
    QTest::newRow("comma first") << ",5"
                                 << "0,50";
    QTest::newRow("comma last") << "15,"
                                << "15,00";
    QTest::newRow("two commas") << "12,,5"
                                << "0,00";
    // Letters never reach the field because the typing filter drops them, so "1a2,b5" is typed as
    // 12,5 and shown as 12,50.
    QTest::newRow("letters are not typed") << "1a2,b5"
                                           << "12,50";
    QTest::newRow("no digit at all") << "abc"
                                     << "0,00";
    QTest::newRow("empty") << ""
                           << "0,00";
    QTest::newRow("half of the last place") << "0,00005"
                                            << "0,0001";
    // Only fifteen significant digits survive: the 17-digit entry comes back with its last two
    // digits as zeros.
    QTest::newRow("fifteen significant digits") << "12345678901234567"
                                                << "12345678901234600,00";
}

// Clears the field with real key events, types the row's text, then moves the focus away so that
// the normalisation runs on leaving.
void TestFlotta::priceNormalisedOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit* price = field("txtPrezzoAcq");
    price->setFocus();
    price->selectAll();
    QTest::keyClick(price, Qt::Key_Backspace);
    typeText(price, typed);
    field("txtPneumatici")->setFocus();
    QCOMPARE(price->text(), shown);
}

void TestFlotta::saveStoresThePriceOfTheFocusedField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two commas") << "12,,5"
                                << QByteArray("\x04"
                                              "0,00");
    QTest::newRow("cleared") << ""
                             << QByteArray("\x04"
                                           "0,00");
    QTest::newRow("rounded") << "3,14159"
                             << QByteArray("\x06"
                                           "3,1416");
}

// Save is a button that takes no focus, so the price never loses focus here. The stored bytes and
// the shown text must still both be the normalised value.
void TestFlotta::saveStoresThePriceOfTheFocusedField()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    fillMandatory();
    QLineEdit* price = field("txtPrezzoAcq");
    price->setFocus();
    price->selectAll();
    QTest::keyClick(price, Qt::Key_Backspace);
    typeText(price, typed);
    click("cmdSalva"); // a picture button: the focus stays in the price
    QCOMPARE(QApplication::focusWidget(), price);
    QCOMPARE(stored().mid(681, bytes.size()), bytes);
    // The field text equals the stored text without its length byte, so save also rewrites what is
    // on screen.
    QCOMPARE(price->text(), QString::fromLatin1(bytes.mid(1)));
    // After the save the card counts as unmodified, even though the save changed the text shown in
    // the price.
    QVERIFY(!m_card->isModified());
}

// The proposed 0,00 on a fresh card does not count as a change. After edits, New with the recorded
// answer No resets every kind of control and the position, and puts focus back on the vehicle
// type.
void TestFlotta::newCardProposesZeroPrice()
{
    QCOMPARE(field("txtPrezzoAcq")->text(), QStringLiteral("0,00"));
    QVERIFY(!m_card->isModified());
    type("txtPrezzoAcq", QStringLiteral("5"));
    type("txtStato", QStringLiteral("Buono"));
    field<QComboBox>("txtVeicolo")->setCurrentIndex(2);
    field<QCheckBox>("chkDisponibile")->setChecked(true);
    // Pretends the card shows record 4, to check that New clears the position.
    m_card->setPosition(QStringLiteral("4"));
    // Queues the answer for the question New asks when the card holds changes; the next check
    // shows that No still clears the card.
    m_ctx->messages.choices.enqueue(Messages::Answer::No);
    click("cmdNuovo");
    QCOMPARE(field("txtPrezzoAcq")->text(), QStringLiteral("0,00"));
    QCOMPARE(field<QComboBox>("txtStato")->currentText(), QString());
    QCOMPARE(field<QComboBox>("txtVeicolo")->currentIndex(), -1);
    QVERIFY(!field<QCheckBox>("chkDisponibile")->isChecked());
    QCOMPARE(m_card->position(), QString());
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtVeicolo"));
    QVERIFY(!m_card->isModified());
}

// Builds a record directly, with all six attachment slots filled, and loads it as record 1.
// Duplicate then drops the position, so the following Save appends record 2.
void TestFlotta::duplicateKeepsTheVehicleAndItsFlag()
{
    RecordBuilder rec(kAutomezzoSchema);
    rec.text("txtVeicolo", QStringLiteral("Camper"))
        .text("txtMarca", QStringLiteral("Fiat"))
        .text("txtModello", QStringLiteral("Ducato"))
        .text("txtTarga", QStringLiteral("CA123MP"))
        .text("txtPrezzoAcq", QStringLiteral("39000,00"))
        .yesNo("chkDisponibile", true);
    for (const char* label :
         {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        rec.text(label, QStringLiteral("allegato"));
    m_ctx->writeFile(kFile, rec);
    click("cmdPrimo");
    click("cmdDuplica");
    QCOMPARE(m_card->position(), QString());
    click("cmdSalva");
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    const QByteArray copy = stored(2);
    QCOMPARE(copy.mid(681, 9), QByteArray("\x08"
                                          "39000,00"));
    // The copy keeps the price, the check box flag and the plate.
    QCOMPARE(copy.mid(1674, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(copy.mid(255, 8), QByteArray("\x07"
                                          "CA123MP"));
    // All six 251-byte attachment slots starting at 1996 are zero in the copy, so duplicating does
    // not carry attachments.
    QCOMPARE(copy.mid(1996, 3 * 251 * 2), QByteArray(3 * 251 * 2, '\0'));
    // The source record is left exactly as it was written.
    QCOMPARE(stored(1), rec.bytes());
}

// The date fields take only digits, and at most eight of them. The litre field takes only digits.
// The price also accepts the comma but drops the point. The seats field has no filter.
void TestFlotta::digitsFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stock date") << "txtDataCarico"
                                << "01/02-2026"
                                << "01022026";
    QTest::newRow("stock date, eight at most") << "txtDataCarico"
                                               << "010220261"
                                               << "01022026";
    QTest::newRow("leaving date") << "txtDataScarico"
                                  << "3l1 2"
                                  << "312";
    QTest::newRow("km per litre") << "txtLitro"
                                  << "1,5 km"
                                  << "15";
    QTest::newRow("price takes the comma") << "txtPrezzoAcq"
                                           << "1.500,5x"
                                           << "1500,5";
    QTest::newRow("plain field takes anything") << "txtPosti"
                                                << "5 + 2"
                                                << "5 + 2";
}

// Goes through edit() so that a field inside an editable combo is reached through its line edit.
void TestFlotta::digitsFields()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit* e = edit(name);
    e->clear();
    e->setFocus();
    typeText(e, typed);
    QCOMPARE(e->text(), shown);
}

// A paste holding any character the field refuses is rejected as a whole: nothing is filtered out
// and nothing is inserted. A paste of allowed characters is inserted at the cursor.
void TestFlotta::pastesAreRefusedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::newRow("km per litre, a letter") << "txtLitro"
                                            << ""
                                            << "12a"
                                            << "";
    QTest::newRow("km per litre, digits") << "txtLitro"
                                          << "1"
                                          << "23"
                                          << "123";
    QTest::newRow("date with slashes") << "txtDataCarico"
                                       << "01"
                                       << "02/2026"
                                       << "01";
    QTest::newRow("date digits") << "txtDataScarico"
                                 << "01"
                                 << "022026"
                                 << "01022026";
    // Typing "1.500" would keep 1500, but pasting it is refused whole because of the point.
    QTest::newRow("price with a point") << "txtPrezzoAcq"
                                        << ""
                                        << "1.500"
                                        << "";
    QTest::newRow("price with a comma") << "txtPrezzoAcq"
                                        << ""
                                        << "1500,25"
                                        << "1500,25";
}

// Places the cursor at the end of the row's starting text so that an accepted paste is appended.
void TestFlotta::pastesAreRefusedWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QLineEdit* e = edit(name);
    e->setFocus();
    e->setText(before);
    e->end(false);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->text(), after);
}

// Tab and Shift+Tab in a digits-only field still move the focus; the filter does not swallow them,
// and the typed digits are left as they were.
void TestFlotta::tabLeavesADigitsField()
{
    type("txtLitro", QStringLiteral("14"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtPrezzoAcq"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtLitro"));
    QCOMPARE(field("txtLitro")->text(), QStringLiteral("14"));
}

// Text that comes in through setFieldText skips the typing filter, so the check on leaving
// decides. Any non-digit, a comma included, turns the whole value into 0, while digits and empty
// text stay as they are.
void TestFlotta::litroOnLeaving_data()
{
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits stay") << "15"
                                 << "15";
    QTest::newRow("leading zero stays") << "08"
                                        << "08";
    QTest::newRow("a letter") << "12a"
                              << "0";
    QTest::newRow("a decimal") << "12,5"
                               << "0";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestFlotta::litroOnLeaving()
{
    QFETCH(QString, handed);
    QFETCH(QString, shown);
    // A value that came from the archive or an import, not typed.
    m_card->setFieldText("txtLitro", handed);
    // Focusing the field and then the price triggers the litre field's leave handling without any
    // typing.
    field("txtLitro")->setFocus();
    field("txtPrezzoAcq")->setFocus();
    QCOMPARE(field("txtLitro")->text(), shown);
}

// Fields listed here are upper-cased and stripped of spaces as keys are released. For "ab 12" the
// space is dropped when its key comes up, then 1 and 2 follow, giving AB12. Accented letters are
// not upper-cased, and the make is left as typed.
void TestFlotta::casingWhileTyping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The space typed last is trimmed away when its key is released.
    QTest::newRow("plate") << "txtTarga"
                           << "ab 12"
                           << "AB12";
    QTest::newRow("buyer's code") << "txtCodFiscCed"
                                  << " rssmra80"
                                  << "RSSMRA80";
    QTest::newRow("category") << "txtCategoria"
                              << "ms"
                              << "MS";
    QTest::newRow("province") << "txtProvCed"
                              << "bg"
                              << "BG";
    QTest::newRow("notary's code") << "txtCodFiscNot"
                                   << "nta"
                                   << "NTA";
    QTest::newRow("accents stay") << "txtTarga" << QString::fromUtf8("èx")
                                  << QString::fromUtf8("èX");
    QTest::newRow("make keeps its case") << "txtMarca"
                                         << "Alfa Romeo"
                                         << "Alfa Romeo";
}

void TestFlotta::casingWhileTyping()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    type(name.toLatin1().constData(), typed);
    QCOMPARE(edit(name)->text(), shown);
}

// Category, province and notary code are upper-cased and trimmed on leaving, but inner spaces
// stay: "rss mra " becomes "RSS MRA".
void TestFlotta::casingOnLeaving_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("category") << "txtCategoria"
                              << "ab"
                              << "AB";
    QTest::newRow("province") << "txtProvCed"
                              << "mi"
                              << "MI";
    QTest::newRow("notary's code") << "txtCodFiscNot"
                                   << "rss mra "
                                   << "RSS MRA";
    // These two are put right when a key is released, not on leaving.
    QTest::newRow("plate") << "txtTarga"
                           << "ab"
                           << "ab";
    QTest::newRow("buyer's code") << "txtCodFiscCed"
                                  << "rss"
                                  << "rss";
}

void TestFlotta::casingOnLeaving()
{
    QFETCH(QString, name);
    QFETCH(QString, handed);
    QFETCH(QString, shown);
    m_card->setFieldText(name.toStdString(), handed);
    // child() is used for the focus because the province is a combo, and the combo is what must
    // take and lose focus.
    child(m_card.get(), name)->setFocus();
    field("txtNote")->setFocus();
    QCOMPARE(edit(name)->text(), shown);
}

// Expected entries in display order; the vehicle type list decides that "Quad" in
// savedVehicleBytes is outside the list.
void TestFlotta::listsOfTheCard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("vehicle type")
        << "txtVeicolo"
        << items("Autobus|Autocarro|Autovettura|Camper|Ciclomotore|Furgoncino|Furgone|"
                 "Imbarcazione|Mezzo agricolo|Motocarro|Motociclo|Motoscafo|Natante|Rimorchio|"
                 "Roulotte|Scooter|Trattore|Veicolo edile|Yacht");
    QTest::newRow("fuel") << "txtAlimentazione"
                          << items("Benzina|Diesel|Elettricità|GPL|Ibrida|Metano");
    QTest::newRow("condition") << "txtStato"
                               << items("Ottimo|Buono|Discreto|Utilizzabile|Precario|Da rottamare");
    QTest::newRow("category") << "txtCategoria"
                              << items("AB|AM|AP|AS|AV|MC|MM|MP|MS|MZ|QC|QS|RM|RS|SM|SS|TR|TS");
    QStringList provinces = items(
        "AG|AL|AN|AO|AP|AQ|AR|AT|AV|BA|BG|BI|BL|BN|BO|BR|BS|BT|BZ|CA|CB|CE|CH|CI|CL|CN|CO|CR|CS|"
        "CT|CZ|EE|EN|FC|FE|FG|FI|FM|FO|FR|GE|GO|GR|IM|IS|KR|LC|LE|LI|LO|LT|LU|MB|MC|MD|ME|MI|MN|"
        "MO|MS|MT|NA|NO|NU|OG|OR|OT|PA|PC|PD|PE|PG|PI|PN|PO|PR|PT|PU|PV|PZ|RA|RC|RE|RG|RI|RM|RN|"
        "RO|SA|SI|SO|SP|SR|SS|SV|TA|TE|TN|TO|TP|TR|TS|TV|UD|VA|VB|VC|VE|VI|VR|VT|VV");
    QTest::newRow("province") << "txtProvCed" << provinces;
}

// Each list combo must hold exactly these entries, accept free text and start with no entry
// chosen.
void TestFlotta::listsOfTheCard()
{
    QFETCH(QString, name);
    QFETCH(QStringList, list);
    auto* combo = child<QComboBox>(m_card.get(), name);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, list);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    // An entry picked is stored as its text.
    fillMandatory();
    // Picks the last entry, saves, and reads the field's slot back through the schema.
    combo->setCurrentIndex(int(list.size()) - 1);
    click("cmdSalva");
    const FieldRef ref = kAutomezzoSchema.ref(name.toStdString());
    // The stored text is the entry cut to the slot's capacity, so a long entry is compared only as
    // far as it fits.
    QCOMPARE(record::text(stored(), ref), list.last().left(ref.capacity));
}

// Return moves through all 32 fields in this order and wraps from the notes back to the vehicle
// type; the check box is not part of that cycle.
void TestFlotta::enterCycle()
{
    const QStringList order = {"txtVeicolo",    "txtCategoria",
                               "txtMarca",      "txtModello",
                               "txtColore",     "txtAlimentazione",
                               "txtTarga",      "txtImpianti",
                               "txtTelaio",     "txtImmatricolazione",
                               "txtCilindrata", "txtCavalli",
                               "txtDataCarico", "txtDataScarico",
                               "txtCodFiscNot", "txtPosti",
                               "txtPeso",       "txtRepertorio",
                               "txtLitro",      "txtPrezzoAcq",
                               "txtPneumatici", "txtAssi",
                               "txtAmbientale", "txtOfficina",
                               "txtCompagnia",  "txtIncidenti",
                               "txtStato",      "txtConducente",
                               "txtProvCed",    "txtCodFiscCed",
                               "txtRecapito",   "txtNote"};
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtVeicolo"));
    QVERIFY(child(m_card.get(), QStringLiteral("effVeicolo"))->isVisible());
    // At i equal to the list size the index wraps to 0, which checks that Return from txtNote
    // comes back to txtVeicolo.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
    }
    // Tab goes the same way, with the check box after the notes.
    field("txtNote")->setFocus();
    // The eff widgets follow the focus: the one next to the vehicle type hides when the notes take
    // focus, and the one next to the notes shows.
    QVERIFY(!child(m_card.get(), QStringLiteral("effVeicolo"))->isVisible());
    QVERIFY(child(m_card.get(), QStringLiteral("effNote"))->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_card->control("chkDisponibile"));
    field("txtOfficina")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtCompagnia"));
}

// A row for every command, picture and check control that shows a line in the information panel
// when the pointer moves over it.
void TestFlotta::buttonsAndHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    const auto row = [](const char* name, const char* hint) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(hint);
    };
    row("cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    row("cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i "
                      "dati correnti.");
    row("cmdAllega", "Allega file alla scheda corrente.");
    row("cmdSalva", "Salva la scheda corrente in archivio.");
    row("cmdTrova", "Trova una scheda in archivio.");
    row("cmdAnteprima", "Visualizza l'anteprima di stampa.");
    row("cmdStampa", "Stampa la scheda corrente.");
    row("cmdPDF", "Esporta la scheda in formato PDF.");
    row("cmdDisponibili", "Visualizza il riepilogo dei veicoli in vendita.");
    row("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.");
    row("cmdGuida", "Visualizza la pagina della guida sensibile al contesto.");
    row("cmdEsci", "Esci da questa schermata di lavoro.");
    row("cmdPrimo", "Visualizza la prima scheda in archivio.");
    row("cmdIndietro", "Visualizza la scheda precedente in archivio.");
    row("cmdAvanti", "Visualizza la scheda successiva in archivio.");
    row("cmdUltimo", "Visualizza l'ultima scheda in archivio.");
    row("btnCosti", "Registra o riepiloga i costi sostenuti per il veicolo.");
    row("imgCosti", "Registra o riepiloga i costi sostenuti per il veicolo.");
    row("impAutomezzo", "Importa i dati dell'acquirente o proprietario del veicolo dall'archivio "
                        "anagrafico dei Clienti.");
    row("btnCodFisc", "Controlla il codice fiscale.");
    row("impCodFiscNot", "Controlla il codice fiscale.");
    row("chkDisponibile", "Spunta questa casella per annotare che il veicolo è in vendita.");
}

// Only the check box takes keyboard focus; every other control here has Qt::NoFocus. Moving over a
// field keeps the last hint, and moving over the bare panel empties the line.
void TestFlotta::buttonsAndHints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    auto* info = field<QLabel>("panInfo");
    QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    auto* button = child<QAbstractButton>(m_card.get(), name);
    QCOMPARE(button->focusPolicy() == Qt::NoFocus, !name.startsWith(QLatin1String("chk")));
    moveOver(button);
    QCOMPARE(info->text(), hint);
    // A field changes nothing, the background empties the line.
    moveOver(field("txtMarca"));
    QCOMPARE(info->text(), hint);
    moveOver(m_card->panel());
    QCOMPARE(info->text(), QString());
}

// Checks the command column from top to bottom: each caption, that each control is visible, that
// each sits lower than the previous one and that each stays in a band from 10 pixels left of Nuovo
// to 160 pixels right of it.
void TestFlotta::commandColumnInOrder()
{
    const QList<std::pair<const char*, const char*>> column = {
        {"cmdNuovo", "Nuovo"},
        {"cmdDuplica", "Duplica"},
        {"cmdAllega", "Allega file"},
        {"cmdSalva", "Salva"},
        {"cmdTrova", "Trova"},
        {"cmdAnteprima", "Anteprima"},
        {"cmdStampa", "Stampa"},
        {"cmdPDF", "Crea PDF"},
        {"cmdDisponibili", "In vendita"},
        {"cmdEsporta", "Esporta archivio"},
        {"cmdGuida", "Guida"},
        {"cmdEsci", "Esci"},
        {"imgCosti", ""},
        {"btnCosti", "GESTIONE COSTI"},
    };
    int above = -1;
    const int left = field<QToolButton>("cmdNuovo")->mapTo(m_card.get(), QPoint(0, 0)).x();
    for (const auto& [name, caption] : column) {
        auto* b = child<QAbstractButton>(m_card.get(), QLatin1String(name));
        QCOMPARE(b->text(), QString::fromUtf8(caption));
        QVERIFY(!b->visibleRegion().isEmpty());
        const QPoint at = b->mapTo(m_card.get(), QPoint(0, 0));
        QVERIFY2(at.y() > above, name);
        QVERIFY2(at.x() >= left - 10 && at.x() < left + 160, name);
        above = at.y();
    }
    // The costs picture has no caption, so its icon is what makes it visible.
    QVERIFY(!field<QToolButton>("imgCosti")->icon().isNull());
}

void TestFlotta::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("cmdAllega") << "cmdAllega"
                               << "TfrmAllegaCartella";
    QTest::newRow("cmdEsporta") << "cmdEsporta"
                                << "TfrmExpFlotta";
    QTest::newRow("btnCosti") << "btnCosti"
                              << "TfrmAllegaExcel";
    QTest::newRow("imgCosti") << "imgCosti"
                              << "TfrmAllegaExcel";
}

// withModal runs the click and hands the modal window that opens to the second lambda. That lambda
// records the class name and rejects the dialog so the event loop returns.
void TestFlotta::commandsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    // A stored vehicle, so that its costs may be opened.
    fillMandatory();
    click("cmdSalva");
    // Discards the save message, so the final check sees only what opening the window reported.
    m_ctx->messages.take();
    QString opened;
    QVERIFY(withModal(
        [&] { QTest::mouseClick(child<QAbstractButton>(m_card.get(), button), Qt::LeftButton); },
        [&](QWidget* w) {
            opened = QLatin1String(w->metaObject()->className());
            static_cast<QDialog*>(w)->reject();
        }));
    QCOMPARE(opened, window);
    QCOMPARE(m_ctx->messages.take(), MessageLog());
}

// Save and First each hit the archive once and each report the same error. The failed save leaves
// the position empty and keeps the typed field values.
void TestFlotta::archiveFailureIsAnErrorBox()
{
    // A folder in the archive's place: it exists and cannot be opened as a file.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(kFile));
    fillMandatory();
    click("cmdSalva");
    click("cmdPrimo");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Error, kArchiveMessage},
                                                 {RecordedMessage::Error, kArchiveMessage}}));
    QCOMPARE(m_card->position(), QString());
    QCOMPARE(field("txtMarca")->text(), QStringLiteral("x"));
}

// Sets fields without typing, so the values reach the printout unfiltered. Print and preview each
// record one printer job; only the first job's report is checked.
void TestFlotta::printoutRows()
{
    const QList<std::pair<const char*, QString>> typed = {
        {"txtVeicolo", "Autovettura"},
        {"txtMarca", " Fiat "},
        {"txtModello", "Panda 4x4  "},
        {"txtColore", "Rosso"},
        {"txtAlimentazione", "GPL"},
        {"txtTarga", "AB123CD"},
        {"txtImpianti", "Clima"},
        {"txtTelaio", "ZFA31200000123456"},
        {"txtImmatricolazione", "03/2019"},
        {"txtCilindrata", "1242"},
        {"txtCavalli", "51 kW"},
        {"txtPrezzoAcq", "7500,00"},
        {"txtCodFiscNot", "NTRLGU60A01F205X"},
        {"txtPosti", "5"},
        {"txtRepertorio", "12345"},
        {"txtLitro", "18"},
        {"txtPneumatici", "165/70 R14"},
        {"txtAmbientale", "Euro 6"},
        {"txtCompagnia", "Assicura"},
        {"txtIncidenti", "Nessuno"},
        {"txtStato", "Buono"},
        {"txtConducente", "Rossi Mario"},
        {"txtCodFiscCed", "RSSMRA80A01H501U"},
        {"txtRecapito", "333 1234567"},
        {"txtNote", "\tTagliando fatto"},
        // Not printed.
        {"txtPeso", "1,2"},
        {"txtAssi", "2"},
        {"txtCategoria", "MC"},
        {"txtProvCed", "MI"},
    };
    for (const auto& [name, value] : typed)
        m_card->setFieldText(name, value);
    click("cmdStampa");
    click("cmdAnteprima");
    // Job 0 is the print and job 1 the preview, in click order.
    QCOMPARE(m_ctx->printer.jobs.size(), 2);
    QCOMPARE(m_ctx->printer.jobs[1].kind, RecordingPrinter::Job::Preview);
    const ReportDocument& page = m_ctx->printer.jobs[0].report;
    QCOMPARE(page.text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA AUTOMEZZO"));
    // Twenty-four label and value rows. Make and model share one row, joined and trimmed: " Fiat "
    // and "Panda 4x4  " give "Fiat Panda 4x4". The tab before the note is removed. Weight, axles,
    // category and province do not appear.
    const QList<std::pair<QString, QString>> rows = {
        {"Tipo veicolo:", "Autovettura"},
        {"Marca e modello:", "Fiat Panda 4x4"},
        {"Colore:", "Rosso"},
        {"Alimentazione:", "GPL"},
        {"Targa:", "AB123CD"},
        {"Impianti e accessori:", "Clima"},
        {"Telaio:", "ZFA31200000123456"},
        {"Data immatricolazione:", "03/2019"},
        {"Cilindrata:", "1242"},
        {"Cavalli fiscali / kW:", "51 kW"},
        {"Prezzo:", "7500,00"},
        {"Codice Fiscale Notaio:", "NTRLGU60A01F205X"},
        {"Numero posti:", "5"},
        {"Numero repertorio:", "12345"},
        {"Km al litro:", "18"},
        {"Pneumatici:", "165/70 R14"},
        {QString::fromUtf8("Compatibilità ambientale:"), "Euro 6"},
        {"Compagnia assicurazione:", "Assicura"},
        {"Incidenti subiti:", "Nessuno"},
        {"Stato veicolo:", "Buono"},
        {"Acquirente o proprietario:", "Rossi Mario"},
        {"Codice Fiscale:", "RSSMRA80A01H501U"},
        {"Recapito preferenziale:", "333 1234567"},
        {"Note:", "Tagliando fatto"},
    };
    for (int row = 1; row <= 24; ++row) {
        // Builds the two-digit suffix, so row 3 reads titCampo03 and txtCampo03.
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        QCOMPARE(page.text(QStringLiteral("titCampo") + n), rows[row - 1].first);
        QCOMPARE(page.text(QStringLiteral("txtCampo") + n), rows[row - 1].second);
    }
    // Printing stores nothing.
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
}

// The PDF goes into the context folder as Automezzo.pdf whatever the card holds. After the
// confirmation, the shell receives the path in double quotes.
void TestFlotta::pdfIsAutomezzo()
{
    type("txtMarca", QStringLiteral("Lancia"));
    click("cmdPDF");
    QVERIFY(m_ctx->readFile(QStringLiteral("Automezzo.pdf")).startsWith("%PDF"));
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Confirmation,
                          QStringLiteral("L'esportazione della scheda in PDF è terminata con "
                                         "successo.\r\n\r\nSi vuole aprire il file?")}}));
    QCOMPARE(m_ctx->shell.commands,
             QStringList{u'"' + m_ctx->path(QStringLiteral("Automezzo.pdf")) + u'"'});
}

void TestFlotta::helpTopic()
{
    click("cmdGuida");
    QCOMPARE(m_ctx->help.topics, QStringList{QStringLiteral("Applicazione Parco Automezzi.")});
}

// Loads one vehicle and one customer. The import button opens the customer search, which picks the
// first hit. Only the buyer's name, province, fiscal code and phone are replaced, while the
// vehicle's own fields and its position are kept.
void TestFlotta::customerImportFillsTheBuyer()
{
    m_ctx->writeFile(kFile, RecordBuilder(kAutomezzoSchema)
                                .text("txtMarca", QStringLiteral("Fiat"))
                                .text("txtConducente", QStringLiteral("Vecchio Proprietario"))
                                .text("txtRecapito", QStringLiteral("011 000000")));
    m_ctx->writeFile(QString::fromLatin1(kClientiFile),
                     RecordBuilder(kClienteSchema)
                         .text("txtCliente", QStringLiteral("Verdi Luca"))
                         .text("txtProvRes", QStringLiteral("TO"))
                         .text("txtCodFisc", QStringLiteral("VRDLCU75B02L219K"))
                         .text("txtRecapito", QStringLiteral("339 7654321"))
                         .text("txtComuneRes", QStringLiteral("Torino")));
    click("cmdPrimo");
    QString title, route;
    QVERIFY(withModal([&] { click("impAutomezzo"); },
                      [&](QWidget* w) {
                          auto* search = qobject_cast<TfrmTrovaClienti*>(w);
                          // Any other modal window is rejected, so the test cannot hang on an
                          // unexpected dialog.
                          if (!search) {
                              static_cast<QDialog*>(w)->reject();
                              return;
                          }
                          title = search->windowTitle();
                          route = search->route();
                          // Runs the search, then selects the first result with a click and
                          // confirms it with a double-click; the double-click closes the search,
                          // as the check that no modal window is left active shows.
                          search->search();
                          QListView* list = search->results()->list();
                          const QRect place = list->visualRect(list->model()->index(0, 0));
                          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
                          QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
                      }));
    QCOMPARE(title, QStringLiteral(" Trova Clienti in archivio"));
    // The search is told which card opened it through its route, here "flotta".
    QCOMPARE(route, QStringLiteral("flotta"));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(field("txtConducente")->text(), QStringLiteral("Verdi Luca"));
    QCOMPARE(field<QComboBox>("txtProvCed")->currentText(), QStringLiteral("TO"));
    QCOMPARE(field("txtCodFiscCed")->text(), QStringLiteral("VRDLCU75B02L219K"));
    QCOMPARE(field("txtRecapito")->text(), QStringLiteral("339 7654321"));
    // The vehicle stays the one on screen: a Save updates it.
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QCOMPARE(field("txtMarca")->text(), QStringLiteral("Fiat"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// Each check button routes by its own field: eleven digits open the partita IVA window, and
// anything else, empty or with even one letter, opens the codice fiscale window. The value is
// shown there unchanged.
void TestFlotta::checkButtonsRouteByDigits_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("windowField");
    QTest::newRow("buyer's partita IVA") << "btnCodFisc"
                                         << "txtCodFiscCed"
                                         << "01234567890"
                                         << "TfrmPartitaIva"
                                         << "txtPartitaIva";
    QTest::newRow("buyer's codice fiscale") << "btnCodFisc"
                                            << "txtCodFiscCed"
                                            << "RSSMRA80A01H501U"
                                            << "TfrmCodFisc"
                                            << "txtCodFisc";
    QTest::newRow("buyer's code empty") << "btnCodFisc"
                                        << "txtCodFiscCed"
                                        << ""
                                        << "TfrmCodFisc"
                                        << "txtCodFisc";
    QTest::newRow("notary's codice fiscale") << "impCodFiscNot"
                                             << "txtCodFiscNot"
                                             << "NTRLGU60A01F205X"
                                             << "TfrmCodFisc"
                                             << "txtCodFisc";
    QTest::newRow("notary's digits") << "impCodFiscNot"
                                     << "txtCodFiscNot"
                                     << "12345670587"
                                     << "TfrmPartitaIva"
                                     << "txtPartitaIva";
    QTest::newRow("notary's code with one letter") << "impCodFiscNot"
                                                   << "txtCodFiscNot"
                                                   << "1234567058A"
                                                   << "TfrmCodFisc"
                                                   << "txtCodFisc";
}

void TestFlotta::checkButtonsRouteByDigits()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, window);
    QFETCH(QString, windowField);
    // The other code holds something that would route the other way.
    m_card->setFieldText("txtCodFiscCed", QStringLiteral("ZZZZZZ"));
    m_card->setFieldText("txtCodFiscNot", QStringLiteral("99999999999"));
    m_card->setFieldText(field.toStdString(), value);
    QString opened, shown;
    QVERIFY(withModal([&] { click(button.toLatin1().constData()); },
                      [&](QWidget* modal) {
                          opened = QString::fromLatin1(modal->metaObject()->className());
                          shown = child<QLineEdit>(modal, windowField)->text();
                          // Closes the dialog without confirming; the last check proves the card's
                          // field is left as it was.
                          modal->close();
                      }));
    QCOMPARE(opened, window);
    QCOMPARE(shown, value);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_card->fieldText(field.toStdString()), value);
}

// Sixteen digits still route to the partita IVA window and arrive uncut. Its own check then warns
// that exactly 11 numeric characters are needed.
void TestFlotta::longDigitCodeReachesTheCheckWhole()
{
    type("txtCodFiscNot", QStringLiteral("1234567058712345"));
    QString shown;
    QVERIFY(withModal([&] { click("impCodFiscNot"); },
                      [&](QWidget* modal) {
                          shown = child<QLineEdit>(modal, QStringLiteral("txtPartitaIva"))->text();
                          // Starts the window's check, whose warning is recorded in the context
                          // log that the final check reads.
                          child<QPushButton>(modal, QStringLiteral("btnControlla"))->click();
                          modal->close();
                      }));
    QCOMPARE(shown, QStringLiteral("1234567058712345"));
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Warning,
                          QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 "
                                         "caratteri numerici.")}}));
}

QTEST_MAIN(TestFlotta)
#include "tst_flotta.moc"
