/*
 * Tests the warehouse article card, TfrmMagazzino, through its widgets: each test starts a new
 * card over a context that keeps the archive file and records messages, shell commands, print jobs
 * and help topics. Tests type into fields, click buttons and move focus, then compare field texts,
 * the focus, the recorded messages and the bytes of saved records. stored and storedText cut
 * record n, counted from 1, out of the archive by the schema's size and read a named field from
 * it; set fills several fields in list order; everything snapshots all schema fields so a failed
 * save can be shown to change none.
 */
#include "CardTest.h"
#include "Find.h"
#include "Records.h"
#include "TestContext.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "forms/AttachWindow.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MagazzinoViews.h"
#include "warehouse/Sottoscorta.h"
#include "widgets/FieldBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Archive name relative to the context's folder, used both to read records back and, with
// QFile::exists, to check that a refused or non-saving action created no archive.
const QString kFile = QString::fromLatin1(kMagazzinoFile);

QString twoLines(const char* first, const char* second)
{
    // Every warning constant below is built here, so its two lines are joined by exactly
    // "\n\r\n\r" and compare equal to the card's text.
    return QString::fromUtf8(first) + QStringLiteral("\n\r\n\r") + QString::fromUtf8(second);
}

const QString kValueWarning =
    twoLines("Attenzione: valori non validi.", "Inserire correttamente il costo e la giacenza "
                                               "prima di premere il pulsante Calcola valore.");
const QString kGrossWarning =
    twoLines("Attenzione: valori non validi.", "Inserire correttamente il prezzo e l'aliquota IVA "
                                               "prima di premere il pulsante Calcola.");
const QString kNetWarning = twoLines("Attenzione: valori non validi.",
                                     "Inserire correttamente il prezzo IVA inclusa e l'aliquota "
                                     "IVA prima di premere il pulsante Scorpora.");
const QString kThresholdWarning =
    twoLines("Attenzione: valori non validi.",
             "Inserire correttamente l'avviso sottoscorta prima di salvare la scheda.");

// The numeric fields, in record order.
const QStringList kNumbers{"txtCosto",          "txtValore",   "txtPrezzo",     "txtPercIva",
                           "txtPrezzo_con_Iva", "txtGiacenza", "txtSottoscorta"};

using Fields = QList<std::pair<QString, QString>>; // field, text

} // namespace

// Registers the list type with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// Fields column.
Q_DECLARE_METATYPE(Fields)

class TestMagazzino : public CardTest {
    Q_OBJECT
public:
    TestMagazzino() : CardTest("txtCodice") {}

private slots:
    void init();
    void cleanup();

    void shownWithZeroTexts();
    void saveWithOnlyTheCode_data();
    void saveWithOnlyTheCode();
    void codeIsMandatory();
    void buttonsCompute_data();
    void buttonsCompute();
    void buttonsRewriteTheFieldBeingTyped();
    void failedButtonStartsItsFieldsAgain_data();
    void failedButtonStartsItsFieldsAgain();
    void netPriceSavedAfterScorpora();
    void leavingNormalises_data();
    void leavingNormalises();
    void keysOfNumberFields_data();
    void keysOfNumberFields();
    void negativeStockKeepsItsValue();
    void failedSaveKeepsEveryField_data();
    void failedSaveKeepsEveryField();
    void saveAppliesTheFocusedFieldsRule();
    void webSearch_data();
    void webSearch();
    void folderFieldsTravelWithTheRecord();
    void attachmentsComeBackAndAreStored();
    void duplicateKeepsTyreGrades();
    void enterCycle();
    void textsAfterFields();
    void buttonsAndHints_data();
    void buttonsAndHints();
    void commandColumnInOrder();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void stockWindowWritesBackUnsaved();
    void archiveFailureIsAWarning();
    void printoutRows();
    void pdfIsArticolo();
    void helpTopic();

private:
    QByteArray stored(int number = 1)
    {
        // Record n starts at (n - 1) times the schema size, so stored(2) begins one record in; a
        // record past the end of the file gives a shorter or empty slice, since mid clamps to the
        // data.
        return m_ctx->readFile(kFile).mid((number - 1) * kArticoloSchema.size(),
                                          kArticoloSchema.size());
    }
    QString storedText(const char* name, int number = 1)
    {
        return record::text(stored(number), kArticoloSchema.ref(name));
    }
    void set(const Fields& fields)
    {
        // Writes text directly rather than by keys, so texts the key filters would refuse, such as
        // "7.6", reach the fields.
        for (const auto& [name, text] : fields)
            m_card->setFieldText(name.toStdString(), text);
    }
    // What every field and hidden label holds.
    QStringList everything() const
    {
        QStringList all;
        for (const FieldDef& f : kArticoloSchema.fields())
            all << m_card->fieldText(f.name);
        return all;
    }
};

void TestMagazzino::init()
{
    // The card is built anew before every test and registered with the context's windows under
    // Area::Magazzino.
    start([](Context& ctx) { return std::make_unique<TfrmMagazzino>(ctx); });
    m_ctx->windows.add(Area::Magazzino, m_card.get());
}

void TestMagazzino::cleanup()
{
    stop();
}

void TestMagazzino::shownWithZeroTexts()
{
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Rotavia - Magazzino Autoricambi"));
    // Number fields open with zero texts: amounts as "0,00", while the rate, stock and threshold,
    // whole numbers, show "0".
    for (const QString& name : kNumbers)
        QCOMPARE(field(name.toLatin1().constData())->text(),
                 name == "txtPercIva" || name == "txtGiacenza" || name == "txtSottoscorta"
                     ? QStringLiteral("0")
                     : QStringLiteral("0,00"));
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtCodice"));
    QVERIFY(!m_card->isModified());
    set({{"txtCosto", "5"}, {"txtGiacenza", "2"}, {"memConsumo", "B"}, {"lblCartella", "x"}});
    click("cmdNuovo"); // edits discarded: the question is answered No
    // cmdNuovo puts back the zero texts and empties both plain and hidden-label fields, leaving
    // the card unmodified.
    QCOMPARE(field("txtCosto")->text(), QStringLiteral("0,00"));
    QCOMPARE(field("txtGiacenza")->text(), QStringLiteral("0"));
    QCOMPARE(m_card->fieldText("memConsumo"), QString());
    QCOMPARE(m_card->fieldText("lblCartella"), QString());
    QVERIFY(!m_card->isModified());
}

void TestMagazzino::saveWithOnlyTheCode_data()
{
    QTest::addColumn<bool>("emptied");
    QTest::newRow("as shown") << false;
    QTest::newRow("numbers emptied") << true;
}

void TestMagazzino::saveWithOnlyTheCode()
{
    // Both rows must save the same bytes: number fields emptied before saving are stored as zeros,
    // just as the zero texts shown would be.
    QFETCH(bool, emptied);
    if (emptied)
        for (const QString& name : kNumbers)
            m_card->setFieldText(name.toStdString(), QString());
    type("txtCodice", QStringLiteral("FLT-01"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Information,
                          QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
    const QByteArray bytes = m_ctx->readFile(kFile);
    // After one save the archive holds exactly 4802 bytes. Each checked text is a length byte
    // followed by its characters: "FLT-01" has 6, so 0x06 leads, and a zero byte ends the 8 bytes
    // checked.
    QCOMPARE(bytes.size(), 4802);
    QCOMPARE(bytes.mid(0, 8), QByteArray("\x06"
                                         "FLT-01\0",
                                         8));
    // Length 4 then "0,00" makes 5 bytes; wholeZero below is length 1 then "0", 2 bytes.
    const QByteArray amountZero("\x04"
                                "0,00",
                                5);
    const QByteArray wholeZero("\x01"
                               "0",
                               2);
    QCOMPARE(bytes.mid(1639, 5), amountZero); // cost
    QCOMPARE(bytes.mid(1655, 5), amountZero); // value
    QCOMPARE(bytes.mid(2173, 5), amountZero); // price
    // The 3-byte slot at 2189 holds wholeZero followed by one more zero byte.
    QCOMPARE(bytes.mid(2189, 3), wholeZero + '\0');
    QCOMPARE(bytes.mid(2192, 5), amountZero); // price with VAT
    QCOMPARE(bytes.mid(2459, 2), wholeZero);  // stock
    QCOMPARE(bytes.mid(2475, 2), wholeZero);  // threshold
    // Every byte from 2491 to the end is zero: 4802 - 2491 = 2311 bytes.
    QCOMPARE(bytes.mid(2491, 4802 - 2491), QByteArray(4802 - 2491, '\0'));
    for (const QString& name : kNumbers)
        QCOMPARE(m_card->fieldText(name.toStdString()), storedText(name.toLatin1().constData()));
    // The card now shows record 1 and counts as saved.
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QVERIFY(!m_card->isModified());
}

void TestMagazzino::codeIsMandatory()
{
    // A code of blanks counts as missing, so the note alone cannot be saved.
    type("txtCodice", QStringLiteral("   "));
    type("txtNote", QStringLiteral("senza codice"));
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Warning,
                          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                         "il codice articolo.")}}));
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtCodice"));
    // The refused save created no archive file.
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
}

void TestMagazzino::buttonsCompute_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Fields>("given");
    QTest::addColumn<Fields>("result");
    // Worked results: 2,50 × 4 = 10,00; 0,3333 × 3 = 0,9999, shown rounded to 1,00; empty cost,
    // stock and value come back as 0,00, 0 and 0,00.
    QTest::newRow("2,50 x 4") << "btnValore" << Fields{{"txtCosto", "2,50"}, {"txtGiacenza", "4"}}
                              << Fields{{"txtValore", "10,00"}};
    QTest::newRow("a third x 3") << "btnValore"
                                 << Fields{{"txtCosto", "0,3333"}, {"txtGiacenza", "3"}}
                                 << Fields{{"txtValore", "1,00"}};
    QTest::newRow("empty cost and stock")
        << "btnValore" << Fields{{"txtCosto", ""}, {"txtGiacenza", ""}, {"txtValore", ""}}
        << Fields{{"txtCosto", "0,00"}, {"txtGiacenza", "0"}, {"txtValore", "0,00"}};
    // 100 at 22% gives 122,00; Scorpora divides 122,00 by 1,22 to give 100,00 back.
    QTest::newRow("100 at 22") << "btnCalcola" << Fields{{"txtPrezzo", "100"}, {"txtPercIva", "22"}}
                               << Fields{{"txtPrezzo_con_Iva", "122,00"}};
    QTest::newRow("122 at 22 back")
        << "btnScorpora" << Fields{{"txtPrezzo_con_Iva", "122,00"}, {"txtPercIva", "22"}}
        << Fields{{"txtPrezzo", "100,00"}, {"txtPercIva", "22"}};
    // 0,03 / 1,22 = 0,0246, which rounds to 0,02.
    QTest::newRow("three cents at 22")
        << "btnScorpora" << Fields{{"txtPrezzo_con_Iva", "0,03"}, {"txtPercIva", "22"}}
        << Fields{{"txtPrezzo", "0,02"}};
    // A rate typed "07" is read as 7 and written back as "7"; 107 / 1,07 = 100,00.
    QTest::newRow("rate written short")
        << "btnScorpora" << Fields{{"txtPrezzo_con_Iva", "107"}, {"txtPercIva", "07"}}
        << Fields{{"txtPrezzo", "100,00"}, {"txtPercIva", "7"}};
}

void TestMagazzino::buttonsCompute()
{
    QFETCH(QString, button);
    QFETCH(Fields, given);
    QFETCH(Fields, result);
    set(given);
    click(button.toLatin1().constData());
    // Computing buttons give no message on valid input and do not save, so the archive file must
    // still not exist.
    QVERIFY(m_ctx->messages.take().isEmpty());
    for (const auto& [name, text] : result)
        QCOMPARE(m_card->fieldText(name.toStdString()), text);
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
}

void TestMagazzino::buttonsRewriteTheFieldBeingTyped()
{
    m_card->setFieldText("txtGiacenza", QStringLiteral("2"));
    field("txtCosto")->clear();
    // The cost is typed, so it holds the focus when the button is pressed.
    type("txtCosto", QStringLiteral("1,23456"));
    click("btnValore"); // a button takes no focus: the cost was never left
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtCosto"));
    QCOMPARE(field("txtCosto")->text(), QStringLiteral("1,2346"));
    // The focused cost is rounded to four decimals all the same, 1,23456 to 1,2346, and the value
    // uses that rounded cost: 1,2346 × 2 = 2,4692, shown as 2,47.
    QCOMPARE(field("txtValore")->text(), QStringLiteral("2,47"));
}

void TestMagazzino::failedButtonStartsItsFieldsAgain_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Fields>("given");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Fields>("result");
    // After a failed price computation all three price fields start over at their zero texts.
    const Fields prices{{"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}};
    // Focus goes to the price with VAT for both price buttons, whichever input was wrong; for
    // Calcola valore it goes to the stock when that is no number and to the cost when the product,
    // 10^12 × 10^12, is too large.
    QTest::newRow("Calcola, rate no number")
        << "btnCalcola" << Fields{{"txtPrezzo", "100"}, {"txtPercIva", "2a"}} << kGrossWarning
        << "txtPrezzo_con_Iva" << prices;
    // 999999999999 at 99% gives about 1,99 × 10^12, which the row expects to be refused as too
    // large.
    QTest::newRow("Calcola, too large")
        << "btnCalcola" << Fields{{"txtPrezzo", "999999999999"}, {"txtPercIva", "99"}}
        << kGrossWarning << "txtPrezzo_con_Iva" << prices;
    QTest::newRow("Scorpora, price no number")
        << "btnScorpora"
        << Fields{{"txtPrezzo", "5"}, {"txtPrezzo_con_Iva", "1,,2"}, {"txtPercIva", "22"}}
        << kNetWarning << "txtPrezzo_con_Iva" << prices;
    // "7.6" uses a dot, which these fields do not read as a decimal sign, so the stock is no
    // number.
    QTest::newRow("Calcola valore, stock no number")
        << "btnValore" << Fields{{"txtCosto", "2"}, {"txtGiacenza", "7.6"}, {"txtValore", "3"}}
        << kValueWarning << "txtGiacenza"
        << Fields{{"txtCosto", "0,00"}, {"txtGiacenza", "0"}, {"txtValore", "0,00"}};
    QTest::newRow("Calcola valore, too large")
        << "btnValore" << Fields{{"txtCosto", "1000000000000"}, {"txtGiacenza", "1000000000000"}}
        << kValueWarning << "txtCosto"
        << Fields{{"txtCosto", "0,00"}, {"txtGiacenza", "0"}, {"txtValore", "0,00"}};
}

void TestMagazzino::failedButtonStartsItsFieldsAgain()
{
    QFETCH(QString, button);
    QFETCH(Fields, given);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    QFETCH(Fields, result);
    set(given);
    click(button.toLatin1().constData());
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Warning, warning}}));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    for (const auto& [name, text] : result)
        QCOMPARE(m_card->fieldText(name.toStdString()), text);
}

void TestMagazzino::netPriceSavedAfterScorpora()
{
    type("txtCodice", QStringLiteral("OLIO"));
    set({{"txtPrezzo_con_Iva", "0,03"}, {"txtPercIva", "22"}});
    // Scorpora gives a net of 0,02 from 0,03; saving then recomputes the price with VAT from that
    // net, 0,02 × 1,22 = 0,0244, so both stored and shown values become 0,02.
    click("btnScorpora");
    click("cmdSalva");
    // Only the single message of the save is recorded.
    QCOMPARE(m_ctx->messages.take().size(), 1);
    QCOMPARE(storedText("txtPrezzo"), QStringLiteral("0,02"));
    QCOMPARE(storedText("txtPrezzo_con_Iva"), QStringLiteral("0,02"));
    QCOMPARE(field("txtPrezzo_con_Iva")->text(), QStringLiteral("0,02"));
}

void TestMagazzino::leavingNormalises_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // handed in, as a paste or another window puts it
    QTest::addColumn<QString>("shown");
    // Each row hands in text and leaves the field: the cost rounds to four decimals; the value is
    // completed to two, 12,5 to 12,50; stock 7,6 rounds to 8; empty or unreadable number fields
    // take their zero text; a negative stock keeps its sign; txtData, not a number field, is left
    // alone.
    QTest::newRow("cost to four decimals") << "txtCosto"
                                           << "1,23456"
                                           << "1,2346";
    QTest::newRow("value completed") << "txtValore"
                                     << "12,5"
                                     << "12,50";
    QTest::newRow("price empty") << "txtPrezzo"
                                 << ""
                                 << "0,00";
    QTest::newRow("price with VAT no number") << "txtPrezzo_con_Iva"
                                              << "1.5"
                                              << "0,00";
    QTest::newRow("stock 7,6") << "txtGiacenza"
                               << "7,6"
                               << "8";
    QTest::newRow("negative stock") << "txtGiacenza"
                                    << "-3"
                                    << "-3";
    QTest::newRow("threshold empty") << "txtSottoscorta"
                                     << ""
                                     << "0";
    QTest::newRow("rate no number") << "txtPercIva"
                                    << "x"
                                    << "0";
    QTest::newRow("plain field untouched") << "txtData"
                                           << "1,5"
                                           << "1,5";
}

void TestMagazzino::leavingNormalises()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QLineEdit* e = field(name.toLatin1().constData());
    // Focus is given before the text is set, so the field holds the new text when it is left for
    // txtNote and applies its rule to it.
    e->setFocus();
    e->setText(text);
    field("txtNote")->setFocus();
    QCOMPARE(e->text(), shown);
}

void TestMagazzino::keysOfNumberFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Typed one key at a time: the stock drops the minus, the letter and the comma, keeping 1, 2
    // and 5; the threshold drops the blank; the rate stops at two digits; the cost keeps its comma
    // but drops the dot and the letter.
    QTest::newRow("stock: digits only") << "txtGiacenza"
                                        << "-12a,5"
                                        << "125";
    QTest::newRow("threshold") << "txtSottoscorta"
                               << "1 0"
                               << "10";
    QTest::newRow("rate: two at most") << "txtPercIva"
                                       << "225"
                                       << "22";
    QTest::newRow("cost takes the comma") << "txtCosto"
                                          << "1.500,5x"
                                          << "1500,5";
    QTest::newRow("plain field takes anything") << "txtData"
                                                << "12/03/2026"
                                                << "12/03/2026";
}

void TestMagazzino::keysOfNumberFields()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Emptied first so typing starts from an empty field rather than the zero text shown.
    field(name.toLatin1().constData())->clear();
    type(name.toLatin1().constData(), typed);
    QCOMPARE(field(name.toLatin1().constData())->text(), shown);
}

void TestMagazzino::negativeStockKeepsItsValue()
{
    // Written straight to the archive with cost and stock only; the value is left for the save to
    // compute.
    m_ctx->writeFile(kFile, RecordBuilder(kArticoloSchema)
                                .text("txtCodice", QStringLiteral("PNEU"))
                                .text("txtCosto", QStringLiteral("2,50"))
                                .text("txtGiacenza", QStringLiteral("-3")));
    click("cmdPrimo");
    // Ten saves, each with its own message, must not change the sign: the stock stays -3 and the
    // value is 2,50 × -3 = -7,50.
    for (int i = 0; i < 10; ++i)
        click("cmdSalva");
    QCOMPARE(m_ctx->messages.take().size(), 10);
    QCOMPARE(storedText("txtGiacenza"), QStringLiteral("-3"));
    QCOMPARE(storedText("txtValore"), QStringLiteral("-7,50"));
    // The stored sign stays editable from the keyboard.
    QLineEdit* stock = field("txtGiacenza");
    stock->setFocus();
    stock->end(false);
    QTest::keyClick(stock, Qt::Key_5);
    // The key filter refuses a typed minus, yet a stored one stays: typing 5 at the end of "-3"
    // gives "-35".
    QCOMPARE(stock->text(), QStringLiteral("-35"));
}

void TestMagazzino::failedSaveKeepsEveryField_data()
{
    QTest::addColumn<Fields>("given");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // Refused saves: a price, rate or price with VAT that is no number, or a price with VAT too
    // large, gives the price warning; a cost or stock that is no number, or a value too large,
    // gives the value warning.
    QTest::newRow("price no number")
        << Fields{{"txtPrezzo", "1,2,3"}} << kGrossWarning << "txtPrezzo";
    QTest::newRow("rate no number")
        << Fields{{"txtPercIva", "2a"}, {"txtPrezzo", "5"}} << kGrossWarning << "txtPercIva";
    QTest::newRow("price with VAT no number")
        << Fields{{"txtPrezzo", "5"}, {"txtPrezzo_con_Iva", "1,,2"}} << kGrossWarning
        << "txtPrezzo_con_Iva";
    QTest::newRow("price with VAT too large")
        << Fields{{"txtPrezzo", "999999999999"}, {"txtPercIva", "99"}} << kGrossWarning
        << "txtPrezzo";
    QTest::newRow("cost no number") << Fields{{"txtCosto", "2,5e"}} << kValueWarning << "txtCosto";
    QTest::newRow("stock no number")
        << Fields{{"txtGiacenza", "7.6"}} << kValueWarning << "txtGiacenza";
    // 10^12 × 10^12 = 10^24; the next row's value is 99999999999 × 100 = 9999999999900.
    QTest::newRow("cost and stock of 10^12")
        << Fields{{"txtCosto", "1000000000000"}, {"txtGiacenza", "1000000000000"}} << kValueWarning
        << "txtCosto";
    QTest::newRow("value one digit too long")
        << Fields{{"txtCosto", "99999999999"}, {"txtGiacenza", "100"}} << kValueWarning
        << "txtCosto";
    QTest::newRow("threshold no number") << Fields{{"txtSottoscorta", "1x"}, {"txtGiacenza", ""}}
                                         << kThresholdWarning << "txtSottoscorta";
    // With the net price empty and only the gross given, the save asks for Scorpora instead of
    // computing it.
    QTest::newRow("gross price typed alone")
        << Fields{{"txtPrezzo", ""}, {"txtPrezzo_con_Iva", "122"}, {"txtPercIva", "22"}}
        << QStringLiteral("Attenzione: per calcolare il prezzo netto, premere il pulsante "
                          "Scorpora prima di salvare la scheda.")
        << "txtPrezzo_con_Iva";
}

void TestMagazzino::failedSaveKeepsEveryField()
{
    QFETCH(Fields, given);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    type("txtCodice", QStringLiteral("FRENI"));
    set(given);
    // Focus moves to a plain field before the snapshot, so the rule a save applies to a focused
    // number field has nothing to change and any difference comes from the failed save.
    field("txtNote")->setFocus();
    const QStringList before = everything();
    click("cmdSalva");
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Warning, warning}}));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Every field and hidden label keeps its text; no archive appears and the card shows no record
    // position.
    QCOMPARE(everything(), before);
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
    QCOMPARE(m_card->position(), QString());
}

void TestMagazzino::saveAppliesTheFocusedFieldsRule()
{
    type("txtCodice", QStringLiteral("CANDELE"));
    m_card->setFieldText("txtCosto", QStringLiteral("1,5"));
    QLineEdit* stock = field("txtGiacenza");
    stock->setFocus();
    stock->setText(QStringLiteral("7,6")); // as a paste the keys could not type
    click("cmdSalva");
    // Salva applies the focused stock's leave rule first: 7,6 becomes 8, stored as 8, and the
    // value is computed from it, 1,5 × 8 = 12,00.
    QCOMPARE(stock->text(), QStringLiteral("8"));
    QCOMPARE(storedText("txtGiacenza"), QStringLiteral("8"));
    QCOMPARE(storedText("txtValore"), QStringLiteral("12,00"));
}

void TestMagazzino::webSearch_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("command"); // empty: none
    QTest::addColumn<MessageLog>("messages");
    // Quoted search prefix every expected command starts with; make and model are joined by an
    // encoded blank and percent-encoded, & as %26, blank as %20, + as %2B and / as %2F.
    const QString google = QStringLiteral("\"https://www.google.com/search?q=");
    QTest::newRow("signs in the names")
        << "B&B"
        << "C+C 1/2" << true << google + "B%26B%20C%2BC%201%2F2\"" << MessageLog{};
    // Blanks around the make are trimmed, and an empty model still leaves the joining %20 at the
    // end.
    QTest::newRow("make only") << " Bosch "
                               << "" << true << google + "Bosch%20\"" << MessageLog{};
    // A make of blanks alone counts as missing: no command is run and the focus goes to the make.
    QTest::newRow("no make") << "  "
                             << "C+C" << true << QString()
                             << MessageLog{{RecordedMessage::Warning,
                                            QStringLiteral("Attenzione: per poter effettuare una "
                                                           "ricerca sul Web è necessario compilare "
                                                           "il campo relativo alla marca "
                                                           "dell'articolo.")}};
    // The command is still run, but the shell reports failure, which is shown as a warning about
    // the connection.
    QTest::newRow("refused by the desktop")
        << "Bosch"
        << "S4" << false << google + "Bosch%20S4\""
        << MessageLog{{RecordedMessage::Warning,
                       twoLines("Attenzione: il sistema non permette di collegarsi al motore di "
                                "ricerca di Google.",
                                "Accertarsi che la propria connessione a Internet funzioni "
                                "correttamente.")}};
}

void TestMagazzino::webSearch()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(bool, accepted);
    QFETCH(QString, command);
    QFETCH(MessageLog, messages);
    // Decides whether the context's shell reports success for the command it records.
    m_ctx->shell.accepts = accepted;
    set({{"txtMarca", make}, {"txtModello", model}});
    click("cmdWeb");
    // An empty command column means no command at all was run.
    QCOMPARE(m_ctx->shell.commands, command.isEmpty() ? QStringList() : QStringList{command});
    QCOMPARE(m_ctx->messages.take(), messages);
    if (command.isEmpty())
        QCOMPARE(QApplication::focusWidget(), m_card->control("txtMarca"));
}

void TestMagazzino::folderFieldsTravelWithTheRecord()
{
    // The values agree with one another, 1,00 × 4 = 4,00 and 2,00 × 1,22 = 2,44, so saving
    // recomputes them unchanged and the stored bytes can be compared whole.
    const QByteArray record = RecordBuilder(kArticoloSchema)
                                  .text("txtCodice", QStringLiteral("A1"))
                                  .text("txtGiacenza", QStringLiteral("4"))
                                  .text("txtSottoscorta", QStringLiteral("1"))
                                  .text("txtPercIva", QStringLiteral("22"))
                                  .text("txtCosto", QStringLiteral("1,00"))
                                  .text("txtValore", QStringLiteral("4,00"))
                                  .text("txtPrezzo", QStringLiteral("2,00"))
                                  .text("txtPrezzo_con_Iva", QStringLiteral("2,44"))
                                  .text("lblCartella", QStringLiteral("/archivio/A1"))
                                  .text("lblCartellaDesc", QStringLiteral("Foto del pezzo"));
    m_ctx->writeFile(kFile, record);
    // Three load-and-save rounds of the only record must leave its bytes unchanged, folder labels
    // included.
    for (int i = 0; i < 3; ++i) {
        click("cmdUltimo");
        click("cmdSalva");
    }
    QCOMPARE(stored(), record);
    QCOMPARE(m_card->fieldText("lblCartellaDesc"), QStringLiteral("Foto del pezzo"));
    // A duplicate drops the folder fields, reloading the record brings them back, and a new card
    // empties them.
    click("cmdDuplica");
    QCOMPARE(m_card->fieldText("lblCartella"), QString());
    QCOMPARE(m_card->fieldText("lblCartellaDesc"), QString());
    click("cmdPrimo");
    QCOMPARE(m_card->fieldText("lblCartella"), QStringLiteral("/archivio/A1"));
    click("cmdNuovo");
    QCOMPARE(m_card->fieldText("lblCartella"), QString());
    QCOMPARE(m_card->fieldText("lblCartellaDesc"), QString());
}

void TestMagazzino::attachmentsComeBackAndAreStored()
{
    type("txtCodice", QStringLiteral("A1"));
    // The context's file chooser answers the next browse request with this path.
    m_ctx->files.answers.enqueue(QStringLiteral("/doc/scheda tecnica.pdf"));
    QVERIFY(withModal(
        [&] { click("cmdFile"); },
        [&](QWidget* w) {
            QTest::mouseClick(child<QPushButton>(w, QStringLiteral("btnSfoglia01")),
                              Qt::LeftButton);
            child<QLineEdit>(w, QStringLiteral("txtDesc01"))->setText(QStringLiteral("Scheda"));
            QTest::mouseClick(child<QPushButton>(w, QStringLiteral("btnApplica")), Qt::LeftButton);
        }));
    // Applying the attachment window writes the chosen file into the card's hidden label; saving
    // then stores it with its description.
    QCOMPARE(m_card->fieldText("lblFile01"), QStringLiteral("/doc/scheda tecnica.pdf"));
    click("cmdSalva");
    QCOMPARE(storedText("lblFile01"), QStringLiteral("/doc/scheda tecnica.pdf"));
    QCOMPARE(storedText("lblDesc01"), QStringLiteral("Scheda"));
}

void TestMagazzino::duplicateKeepsTyreGrades()
{
    // The source record carries tyre grades, a make, a folder and six attachment labels.
    RecordBuilder rec(kArticoloSchema);
    rec.text("txtCodice", QStringLiteral("P205"))
        .text("txtMarca", QStringLiteral("Pirelli"))
        .text("memConsumo", QStringLiteral("B"))
        .text("memAderenza", QStringLiteral("A"))
        .text("memRumore", QStringLiteral("71"))
        .text("memOnde", QStringLiteral("2"))
        .text("lblCartella", QStringLiteral("cartella"));
    for (const char* label :
         {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        rec.text(label, QStringLiteral("allegato"));
    m_ctx->writeFile(kFile, rec);
    click("cmdPrimo");
    click("cmdDuplica");
    // Duplicating shows a single message.
    QCOMPARE(m_ctx->messages.take().size(), 1);
    click("cmdSalva");
    // The copy is saved as a new record, the second.
    QCOMPARE(m_card->position(), QStringLiteral("2"));
    const QByteArray copy = stored(2);
    // The 52 bytes from 2491 match the source; the make is stored as length byte 7 and "Pirelli";
    // the 8 × 251 bytes from 2794 are all zero in the copy.
    QCOMPARE(copy.mid(2491, 4 * 13), rec.bytes().mid(2491, 4 * 13));
    QCOMPARE(copy.mid(282, 8), QByteArray("\x07Pirelli"));
    QCOMPARE(copy.mid(2794, 8 * 251), QByteArray(8 * 251, '\0'));
}

void TestMagazzino::enterCycle()
{
    // Return moves through the fields in this order.
    const QStringList order = {
        "txtCodice",    "txtTipologia", "txtMarca",          "txtModello",      "txtDescrizione",
        "txtAccessori", "txtFornitore", "txtRecapiti",       "txtData",         "txtDocumento",
        "txtOrdine",    "txtGiacenza",  "txtSottoscorta",    "txtCosto",        "txtValore",
        "txtPrezzo",    "txtPercIva",   "txtPrezzo_con_Iva", "txtCollocazione", "txtNote"};
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtCodice"));
    // i runs up to order.size(), so the last Return, from txtNote, wraps to index 0, txtCodice,
    // closing the cycle.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
        // The highlight widget of the newly focused field must be shown.
        QVERIFY(child(m_card.get(), highlightName(order[i % order.size()]))->isVisible());
    }
}

void TestMagazzino::textsAfterFields()
{
    // Texts shown to the right of their fields: "pezzi rimasti." after the threshold, "%" after
    // the rate.
    const QList<std::pair<const char*, const char*>> after = {{"txtSottoscorta", "pezzi rimasti."},
                                                              {"txtPercIva", "%"}};
    for (const auto& [name, text] : after) {
        QLabel* label = nullptr;
        // The last label with matching text wins; none found fails the check below.
        for (QLabel* l : m_card->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(text))
                label = l;
        QVERIFY2(label && label->isVisible(), text);
        const QRect f = field(name)->rect().translated(field(name)->mapTo(m_card.get(), QPoint()));
        const QRect l = label->rect().translated(label->mapTo(m_card.get(), QPoint()));
        // The label must start at or past the field's right edge and overlap it vertically.
        QVERIFY2(l.left() >= f.right() && l.top() < f.bottom() && l.bottom() > f.top(), text);
    }
}

void TestMagazzino::buttonsAndHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // empty: a picture
    QTest::addColumn<QString>("hint");
    // Adds one row named after the button; an empty caption marks a picture button whose text is
    // not checked.
    const auto row = [](const char* name, const char* caption, const char* hint) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                            << QString::fromUtf8(hint);
    };
    row("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    row("cmdDuplica", "Duplica",
        "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati "
        "correnti.");
    row("cmdFile", "Allega file", "Allega file alla scheda corrente.");
    row("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    row("cmdTrova", "Trova", "Trova una scheda in archivio.");
    row("cmdStampa", "Stampa", "Stampa la scheda corrente.");
    row("cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF.");
    row("cmdWeb", "Cerca sul Web",
        "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.");
    row("cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento.");
    row("cmdEsporta", "Esporta archivio",
        "Esporta le schede in archivio in un file di Microsoft Excel.");
    row("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.");
    row("cmdEsci", "Esci", "Esci da questa schermata di lavoro.");
    row("cmdPrimo", "", "Visualizza la prima scheda in archivio.");
    row("cmdIndietro", "", "Visualizza la scheda precedente in archivio.");
    row("cmdAvanti", "", "Visualizza la scheda successiva in archivio.");
    row("cmdUltimo", "", "Visualizza l'ultima scheda in archivio.");
    row("btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantità.");
    row("btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantità.");
    row("btnValore", "Calcola valore",
        "Calcola il valore totale della merce in magazzino moltiplicando il costo per la "
        "giacenza.");
    row("btnCalcola", "Calcola",
        "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.");
    row("btnScorpora", "Scorpora",
        "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
        "all'aliquota IVA indicata.");
    row("btnPneumatici", "Dati pneumatici", "Indica i dati relativi agli pneumatici.");
}

void TestMagazzino::buttonsAndHints()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    auto* info = field<QLabel>("panInfo");
    // The info panel shows the ready text before any hover.
    QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    auto* button = child<QToolButton>(m_card.get(), name);
    QVERIFY(button->isVisible());
    // No command takes focus, so clicking one leaves a typed field focused, which
    // buttonsRewriteTheFieldBeingTyped relies on.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    if (!caption.isEmpty())
        QCOMPARE(button->text(), caption);
    moveOver(button);
    QCOMPARE(info->text(), hint);
    moveOver(field("txtMarca"));
    // The hint stays while the pointer is over a field; only moving over the panel clears it.
    QCOMPARE(info->text(), hint);
    moveOver(m_card->panel());
    QCOMPARE(info->text(), QString());
}

void TestMagazzino::commandColumnInOrder()
{
    const QStringList column = {"cmdNuovo",       "cmdDuplica", "cmdFile",  "cmdSalva",
                                "cmdTrova",       "cmdStampa",  "cmdPDF",   "cmdWeb",
                                "cmdSottoscorta", "cmdEsporta", "cmdGuida", "cmdEsci"};
    // Starts above every y so the first button passes; each next button must sit strictly lower.
    int above = -1;
    for (const QString& name : column) {
        auto* b = child<QToolButton>(m_card.get(), name);
        // An empty visible region would mean the button is hidden or fully covered.
        QVERIFY(!b->visibleRegion().isEmpty());
        const int y = b->mapTo(m_card.get(), QPoint(0, 0)).y();
        QVERIFY2(y > above, qPrintable(name));
        above = y;
    }
    // No preview on this card.
    QVERIFY(!m_card->findChild<QWidget*>(QStringLiteral("cmdAnteprima")));
}

void TestMagazzino::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    // Only the attachment and search windows report a route; for the other windows it stays empty.
    QTest::addColumn<QString>("route");
    QTest::newRow("cmdFile") << "cmdFile"
                             << "TfrmAllegaCartella"
                             << "magazzino";
    QTest::newRow("cmdTrova") << "cmdTrova"
                              << "TfrmTrovaMagazzino"
                              << "magazzino";
    QTest::newRow("cmdSottoscorta") << "cmdSottoscorta"
                                    << "TfrmSottoscorta"
                                    << "";
    QTest::newRow("cmdEsporta") << "cmdEsporta"
                                << "TfrmExpMagazzino"
                                << "";
    QTest::newRow("btnAggiungi") << "btnAggiungi"
                                 << "TfrmGiacenza"
                                 << "";
    QTest::newRow("btnSottrai") << "btnSottrai"
                                << "TfrmGiacenza"
                                << "";
    QTest::newRow("btnPneumatici") << "btnPneumatici"
                                   << "TfrmDatiPneumatici"
                                   << "";
}

void TestMagazzino::commandsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, route);
    QString opened, routed;
    QVERIFY(withModal([&] { click(button.toLatin1().constData()); },
                      [&](QWidget* w) {
                          // The class name comes from the meta-object, so the check needs no cast
                          // for each window type.
                          opened = QLatin1String(w->metaObject()->className());
                          if (auto* a = qobject_cast<TfrmAllegaCartella*>(w))
                              routed = a->route();
                          if (auto* s = qobject_cast<TfrmTrovaMagazzino*>(w))
                              routed = s->route();
                          // Rejecting ends the modal run so the click returns.
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(opened, window);
    QCOMPARE(routed, route);
}

void TestMagazzino::stockWindowWritesBackUnsaved()
{
    // "-" on a stock of 2 taking 5: -3 comes back into the card, which is not saved.
    set({{"txtCodice", "A1"}, {"txtGiacenza", "2"}});
    QVERIFY(withModal(
        [&] { click("btnSottrai"); },
        [&](QWidget* w) {
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblAggiunta"))->text(),
                     QStringLiteral("Quantità da sottrarre:"));
            w->findChild<QLineEdit*>(QStringLiteral("txtAggiunta"))->setText(QStringLiteral("5"));
            w->findChild<QPushButton*>(QStringLiteral("btnAggiorna"))->click();
        }));
    // The card marks itself modified, yet no archive appears and no message is shown.
    QCOMPARE(m_card->fieldText("txtGiacenza"), QStringLiteral("-3"));
    QVERIFY(m_card->isModified());
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestMagazzino::archiveFailureIsAWarning()
{
    // A folder in the archive's place: it exists and cannot be opened as a file.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(kFile));
    type("txtCodice", QStringLiteral("X"));
    click("cmdSalva");
    click("cmdPrimo");
    // Both the save and the move to the first record report the same archive warning, and the card
    // is left with no position.
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Warning, kArchiveMessage},
                                                 {RecordedMessage::Warning, kArchiveMessage}}));
    QCOMPARE(m_card->position(), QString());
}

void TestMagazzino::printoutRows()
{
    set({{"txtCodice", "FLT-01"},
         {"txtTipologia", "Filtri"},
         {"txtMarca", " Bosch "},
         {"txtModello", "F 026"},
         {"txtDescrizione", "Filtro olio"},
         {"txtAccessori", "Guarnizione"},
         {"txtFornitore", "Ricambi Srl"},
         {"txtRecapiti", "02 1234567"},
         {"txtData", "12/03/2026"},
         {"txtDocumento", "Fattura 15"},
         {"txtOrdine", "Telefono"},
         {"txtGiacenza", "12"},
         {"txtCosto", "3,50"},
         {"txtValore", "42,00"},
         {"txtSottoscorta", "3"},
         {"txtPrezzo", "8,00"},
         {"txtPercIva", "22"},
         {"txtPrezzo_con_Iva", "9,76"},
         {"txtCollocazione", "Scaffale B"},
         {"memConsumo", "C"},
         {"memAderenza", "B"},
         {"memRumore", "70"},
         {"memOnde", "2"},
         {"txtNote", "\tOriginale"}});
    click("cmdStampa");
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& page = m_ctx->printer.jobs[0].report;
    QCOMPARE(page.text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ARTICOLO"));
    // The make is printed without its blanks and the note without its leading tab.
    const QList<std::pair<QString, QString>> rows = {
        {"Codice articolo:", "FLT-01"},
        {"Tipologia:", "Filtri"},
        {"Marca:", "Bosch"},
        {"Modello:", "F 026"},
        {"Descrizione:", "Filtro olio"},
        {"Accessori:", "Guarnizione"},
        {"Fornitore:", "Ricambi Srl"},
        {"Recapito preferenziale:", "02 1234567"},
        {"Data acquisto:", "12/03/2026"},
        {"Documento acquisto:", "Fattura 15"},
        {QString::fromUtf8("Modalità ordine merce:"), "Telefono"},
        {"Giacenza:", "12"},
        {"Costo:", "3,50"},
        {"Valore (costo x giacenza):", "42,00"},
        {"Preavviso sottoscorta:", "3"},
        {"Prezzo:", "8,00"},
        {"Aliquota IVA:", "22"},
        {"Prezzo con IVA:", "9,76"},
        {"Collocazione in magazzino:", "Scaffale B"},
        {"Consumo pneumatici:", "C"},
        {"Aderenza pneumatici:", "B"},
        {QString::fromUtf8("Rumorosità pneumatici:"), "70"},
        {"Onde nere pneumatici:", "2"},
        {"Note:", "Originale"},
    };
    for (int row = 1; row <= 24; ++row) {
        // Two-digit, zero-padded row number: for row 3, n is "03", naming titCampo03 and
        // txtCampo03.
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        QCOMPARE(page.text(QStringLiteral("titCampo") + n), rows[row - 1].first);
        QCOMPARE(page.text(QStringLiteral("txtCampo") + n), rows[row - 1].second);
    }
    // Printing does not save.
    QVERIFY(!QFile::exists(m_ctx->path(kFile)));
}

void TestMagazzino::pdfIsArticolo()
{
    type("txtCodice", QStringLiteral("FLT-01"));
    click("cmdPDF");
    // The export is written as Articolo.pdf in the context's folder and starts with the "%PDF"
    // header.
    QVERIFY(m_ctx->readFile(QStringLiteral("Articolo.pdf")).startsWith("%PDF"));
    QCOMPARE(m_ctx->messages.take().size(), 1);
    // After its single message, the shell is asked to open the file by its quoted path.
    QCOMPARE(m_ctx->shell.commands,
             QStringList{u'"' + m_ctx->path(QStringLiteral("Articolo.pdf")) + u'"'});
}

void TestMagazzino::helpTopic()
{
    click("cmdGuida");
    // Guida asks the help for the card's own topic.
    QCOMPARE(m_ctx->help.topics,
             QStringList{QStringLiteral("Applicazione Magazzino Autoricambi.")});
}

// QTEST_MAIN creates the application object and runs each private slot as a test, with every _data
// slot feeding its matching test row by row.
QTEST_MAIN(TestMagazzino)
#include "tst_magazzino.moc"
