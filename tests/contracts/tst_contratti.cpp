/*
 * GUI tests of the sale and purchase contract cards, run through the CardTest harness. init starts
 * a sale card and registers it under its area, and most slots open a year with openYear before
 * working the card. Helpers build contract records with RecordBuilder and write archives and the
 * settings file into the context's folder. The tests read back the bytes written and the messages
 * shown; messages.take empties the log. Answers to the card's questions are queued in
 * messages.choices before the click that asks.
 */
#include "CardTest.h"
#include "Find.h"
#include "FullDisk.h"
#include "OddFiles.h"
#include "Records.h"
#include "TestContext.h"
#include "archive/Record.h"
#include "contracts/ContrattiAcquisto.h"
#include "contracts/ContrattiVendita.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/Impostazioni.h"
#include "customers/ClienteRecord.h"
#include "fleet/AutomezzoRecord.h"
#include "forms/AttachWindow.h"
#include "forms/ResultPanel.h"
#include "forms/SearchWindow.h"
#include "widgets/FieldBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Text shown whenever a year's archive or the settings cannot be used. Several tests provoke it by
// putting a folder where the archive file would be, or by making the settings file unreadable.
const QString kArchive = QStringLiteral("Attenzione: il sistema non permette di accedere "
                                        "all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
                                        "di scrittura nella cartella di installazione del "
                                        "programma.");

// A contract Save takes, in the sale archive of 2024.
RecordBuilder contract(const QString& number, const QString& customer)
{
    // Sets exactly the five fields Save checks, plus the flag, so a record from this builder
    // passes every check saveChecksInOrder covers.
    RecordBuilder r(kContrattoSchema);
    r.text("txtDitta", QStringLiteral("Autosalone Rossi"))
        .text("txtNumContratto", number)
        .text("txtData", QStringLiteral("05/03/2024"))
        .text("txtLuogo", QStringLiteral("Torino"))
        .text("txtCliente", customer)
        .yesNo("chkDaSaldare", false);
    // Returned by value so a caller can chain more fields before bytes(), as
    // rememberedFromABrowsedContract does with txtForo.
    return r;
}

// Settings file name inside the context's folder. It is read for numbering and for the remembered
// fields, and written back when the card closes.
const QString kIni = QStringLiteral("Zidevizira.ini");

// A settings file as a user's editor may leave it: Windows-1252, CRLF.
QByteArray iniLines(const QByteArrayList& lines)
{
    // Lines are joined by CRLF and the last line also gets one, so a file expected from iniLines
    // compares byte for byte with what the card writes. Bytes pass through unchanged, so a
    // non-ASCII letter appears as its single Windows-1252 byte.
    return lines.join("\r\n") + "\r\n";
}

// The archive of a year holding `count` contracts.
QByteArray contracts(int count)
{
    // Contracts are numbered 1 to count, with customers Cliente 1 onwards, back to back. For count
    // 3 the archive holds three records; for 0 the result is empty.
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += contract(QString::number(i), QStringLiteral("Cliente %1").arg(i)).bytes();
    return bytes;
}

} // namespace

// The fixture's card is a sale card; purchase cases replace it through showKind or show before
// opening a year.
class TestContratti : public CardTest {
    Q_OBJECT
public:
    TestContratti() : CardTest("txtCliente") {}

private slots:
    void init();
    void cleanup();

    void recordBytes_data();
    void recordBytes();
    void yearTyped_data();
    void yearTyped();
    void yearPastesRefusedWhole_data();
    void yearPastesRefusedWhole();
    void enterInYearLeadsToApri();
    void everyShowingStartsOnTheYearPanel();
    void yearPanelHelpAndExit();
    void newProposesNumberDateAndTime();
    void newCountsTheOpenArchive();
    void newOnAnArchiveThatCannotBeOpened();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void dateOfSigning_data();
    void dateOfSigning();
    void saveAppendsThenOverwrites();
    void clearingKeepsTheRememberedFields();
    void amountsNormalised_data();
    void amountsNormalised();
    void enterChainFollowsTheRecord();
    void toolbarHintsAndFailureKinds();
    void laterCommands_data();
    void laterCommands();
    void kindsDiffer_data();
    void kindsDiffer();
    void saleAndPurchaseArchivesApart();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void codeCheckRoutesByDigits_data();
    void codeCheckRoutesByDigits();
    void rememberedFieldEditsAsk_data();
    void rememberedFieldEditsAsk();
    void importsInEitherOrder_data();
    void importsInEitherOrder();
    void numberingFromTheSettings_data();
    void numberingFromTheSettings();
    void startNumberNotAnInteger_data();
    void startNumberNotAnInteger();
    void rememberedShownAndWrittenBack_data();
    void rememberedShownAndWrittenBack();
    void rememberedWrittenOnlyOnARealClose_data();
    void rememberedWrittenOnlyOnARealClose();
    void rememberedFromABrowsedContract();
    void unreadableSettingsAreNeverWritten_data();
    void unreadableSettingsAreNeverWritten();
    void settingsNotWrittenOnAFullDisk();

private:
    // The card of a kind, shown afresh on its year panel.
    void showKind(ContractKind kind)
    {
        // show replaces m_card with the new card, so field, click and openYear then act on it.
        if (kind == ContractKind::Vendita)
            show(std::make_unique<TfrmContrattiVendita>(m_ctx->context));
        else
            show(std::make_unique<TfrmContrattiAcquisto>(m_ctx->context));
    }
    QString archiveName(ContractKind kind, const QString& year) const
    {
        // One archive file per year and kind: a sale card for 2024 uses 2024.cvv, a purchase card
        // for 2023 uses 2023.cav.
        return year +
               (kind == ContractKind::Vendita ? QStringLiteral(".cvv") : QStringLiteral(".cav"));
    }
    void openYear(const QString& year)
    {
        // setText bypasses the field's key filtering, unlike typeText in yearTyped. Clicking Apri
        // then leaves the year panel only when the year has four digits.
        auto* anno = child<QLineEdit>(m_card.get(), QStringLiteral("txtAnno"));
        anno->setText(year);
        QTest::mouseClick(child<QPushButton>(m_card.get(), QStringLiteral("btnApri")),
                          Qt::LeftButton);
    }
    void fillMandatory()
    {
        // Fills the five fields Save checks, in the order it checks them; saveChecksInOrder and
        // dateOfSigning then blank or change one of them.
        m_card->setFieldText("txtDitta", QStringLiteral("Autosalone Rossi"));
        m_card->setFieldText("txtNumContratto", QStringLiteral("7"));
        m_card->setFieldText("txtData", QStringLiteral("05/03/2024"));
        m_card->setFieldText("txtLuogo", QStringLiteral("Torino"));
        m_card->setFieldText("txtCliente", QStringLiteral("Bianchi Anna"));
    }
    // Opens a search from the card and double-clicks its first line.
    QString chooseFirst(const char* button)
    {
        // Stays empty when the modal is not a SearchWindow; such a window is closed without
        // choosing anything.
        QString route;
        withModal([&] { click(button); },
                  [&](QWidget* w) {
                      auto* search = qobject_cast<SearchWindow*>(w);
                      if (!search) {
                          w->close();
                          return;
                      }
                      route = search->route();
                      // The search runs first so the list has a first row. The single click
                      // selects that row and the double click chooses it for the card.
                      search->search();
                      QListView* list = search->results()->list();
                      const QRect place = list->visualRect(list->model()->index(0, 0));
                      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
                      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
                  });
        return route;
    }
    bool onYearPanel() const
    {
        // panAvvio is the year panel; it is visible while no year is open.
        return m_card->findChild<QWidget*>(QStringLiteral("panAvvio"))->isVisible();
    }
};

void TestContratti::init()
{
    // Every test begins with a fresh sale card registered under the sale area. Purchase tests swap
    // in their own card.
    start([](Context& ctx) { return std::make_unique<TfrmContrattiVendita>(ctx); });
    m_ctx->windows.add(Area::ContrattiVendita, m_card.get());
}

void TestContratti::cleanup()
{
    stop();
}

void TestContratti::recordBytes_data()
{
    QTest::addColumn<bool>("toPay");
    QTest::addColumn<QByteArray>("flag");
    // Stored bytes of the to-pay flag for each state of its checkbox, compared at the flag's fixed
    // offset in the record.
    QTest::newRow("da saldare") << true << QByteArray("\x02\x53\xEC", 3);
    QTest::newRow("saldato") << false << QByteArray("\x02\x4E\x6F", 3);
}

void TestContratti::recordBytes()
{
    QFETCH(bool, toPay);
    QFETCH(QByteArray, flag);
    openYear(QStringLiteral("2024"));
    fillMandatory();
    // A one-digit day and month pass the date check and are stored as typed, not padded, as the
    // comparison at offset 282 shows.
    m_card->setFieldText("txtData", QStringLiteral("1/2/2024"));
    field<QCheckBox>("chkDaSaldare")->setChecked(toPay);
    QVERIFY(m_card->save());
    const QByteArray bytes = m_ctx->readFile(QStringLiteral("2024.cvv"));
    // One contract record is 4484 bytes, so the archive holds just the record this Save appended.
    QCOMPARE(bytes.size(), 4484);
    // Each text field is stored as a length byte followed by its characters. The 16 characters of
    // the firm's name give 0x10, and record offsets are fixed by the schema.
    QCOMPARE(bytes.left(17), QByteArray("\x10"
                                        "Autosalone Rossi"));
    // The contract number 7 is one character, so its length byte is 1, at offset 251.
    QCOMPARE(bytes.mid(251, 2), QByteArray("\x01"
                                           "7"));
    QCOMPARE(bytes.mid(282, 9), QByteArray("\x08"
                                           "1/2/2024")); // stored as typed
    // An amount never touched is stored as the four characters 0,00.
    QCOMPARE(bytes.mid(2028, 5), QByteArray("\x04"
                                            "0,00"));
    QCOMPARE(bytes.mid(2975, 3), flag);
}

void TestContratti::yearTyped_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("opens");
    // Keys are typed one by one, so the field drops letters and any digit after the fourth: both
    // 20a24 and 20245 end as 2024.
    QTest::newRow("four digits") << "2024"
                                 << "2024" << true;
    QTest::newRow("three digits") << "202"
                                  << "202" << false;
    QTest::newRow("letters swallowed") << "20a24"
                                       << "2024" << true;
    QTest::newRow("fifth digit cut") << "20245"
                                     << "2024" << true;
}

void TestContratti::yearTyped()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, opens);
    auto* anno = child<QLineEdit>(m_card.get(), QStringLiteral("txtAnno"));
    anno->clear();
    anno->setFocus();
    // typeText sends real key events, so the year field's input filter applies here.
    typeText(anno, keys);
    QCOMPARE(anno->text(), shown);
    QTest::mouseClick(child<QPushButton>(m_card.get(), QStringLiteral("btnApri")), Qt::LeftButton);
    // The card leaves the year panel only for a four-digit year.
    QCOMPARE(onYearPanel(), !opens);
    if (opens) {
        // The label shows the full path of the year's archive, yet the final check shows that
        // opening creates no file.
        QCOMPARE(child<QLabel>(m_card.get(), QStringLiteral("lblFile"))->text(),
                 m_ctx->path(QStringLiteral("2024.cvv")));
        QCOMPARE(m_card->windowTitle(),
                 QStringLiteral(" Rotavia - Contratti di vendita veicoli anno 2024"));
        QVERIFY(m_ctx->messages.take().isEmpty());
    } else {
        // Three digits give one warning, put focus back in the year field and leave the year out
        // of the title.
        QCOMPARE(m_ctx->messages.take(),
                 MessageLog({{RecordedMessage::Warning,
                              QStringLiteral("Attenzione: indicare l'anno solare utilizzando "
                                             "quattro cifre.")}}));
        QCOMPARE(QApplication::focusWidget(), anno);
        QCOMPARE(m_card->windowTitle(), QStringLiteral(" Rotavia - Contratti di vendita veicoli"));
    }
    // Whether the year opens or not, the folder stays without files.
    QCOMPARE(QDir(m_ctx->path(QString())).entryList(QDir::Files), QStringList());
}

void TestContratti::yearPastesRefusedWhole_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    // A paste is taken whole or not at all. A letter or a leading space anywhere leaves the field
    // empty instead of keeping the digits around it.
    QTest::newRow("a letter inside") << "20a4"
                                     << "";
    QTest::newRow("a leading space") << " 202"
                                     << "";
    QTest::newRow("digits") << "2024"
                            << "2024";
}

void TestContratti::yearPastesRefusedWhole()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    auto* anno = child<QLineEdit>(m_card.get(), QStringLiteral("txtAnno"));
    anno->clear();
    anno->setFocus();
    QApplication::clipboard()->setText(clipboard);
    // Ctrl+V goes through the field's own paste handling, which these rows exercise.
    QTest::keyClick(anno, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(anno->text(), after);
}

void TestContratti::enterInYearLeadsToApri()
{
    auto* anno = child<QLineEdit>(m_card.get(), QStringLiteral("txtAnno"));
    // The year field has focus as soon as the card is shown.
    QCOMPARE(QApplication::focusWidget(), anno);
    // Return in the year field only moves focus to Apri; the second Return, on Apri, opens the
    // year in the field.
    QTest::keyClick(anno, Qt::Key_Return);
    auto* apri = child<QPushButton>(m_card.get(), QStringLiteral("btnApri"));
    QCOMPARE(QApplication::focusWidget(), apri);
    QVERIFY(onYearPanel());
    QTest::keyClick(apri, Qt::Key_Return);
    QVERIFY(!onYearPanel());
}

void TestContratti::everyShowingStartsOnTheYearPanel()
{
    auto* anno = child<QLineEdit>(m_card.get(), QStringLiteral("txtAnno"));
    // The year field starts at the year of the context's clock.
    QCOMPARE(anno->text(), QStringLiteral("2026"));
    openYear(QStringLiteral("2019"));
    QVERIFY(!onYearPanel());
    // The clock moves before the card is shown again, so the check below shows that the year is
    // refilled on every showing, not only when the card is built.
    m_ctx->clock.current = QDateTime(QDate(2027, 1, 3), QTime(9, 0));
    m_card->close();
    m_card->show();
    QVERIFY(onYearPanel());
    QCOMPARE(anno->text(), QStringLiteral("2027"));
    QCOMPARE(m_card->focusWidget(), anno);
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Rotavia - Contratti di vendita veicoli"));
    // Showing the card again also drops the open archive's path and the year from the title.
    QVERIFY(child<QLabel>(m_card.get(), QStringLiteral("lblFile"))->text().isEmpty());
}

void TestContratti::yearPanelHelpAndExit()
{
    // The help click is recorded in the context's help object, whose topics are compared.
    QTest::mouseClick(child<QToolButton>(m_card.get(), QStringLiteral("imgGuida")), Qt::LeftButton);
    QCOMPARE(m_ctx->help.topics,
             QStringList{QStringLiteral("Contratti di acquisto e di vendita veicoli.")});
    // Exit from the year panel hides the card and shows the menu without any message, since
    // nothing was edited.
    QTest::mouseClick(child<QToolButton>(m_card.get(), QStringLiteral("imgEsci")), Qt::LeftButton);
    QVERIFY(!m_card->isVisible());
    QVERIFY(m_menu->isVisible());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestContratti::newProposesNumberDateAndTime()
{
    openYear(QStringLiteral("2024"));
    // The clock is set after the year opens: New reads it when clicked, giving both dates
    // 05/03/2024 and the delivery time 08:07.
    m_ctx->clock.current = QDateTime(QDate(2024, 3, 5), QTime(8, 7));
    click("cmdNuovo");
    // With no archive for the year the proposed number is 1.
    QCOMPARE(field("txtNumContratto")->text(), QStringLiteral("1"));
    QCOMPARE(field("txtData")->text(), QStringLiteral("05/03/2024"));
    QCOMPARE(field("txtDataConsegna")->text(), QStringLiteral("05/03/2024"));
    QCOMPARE(field("txtOraConsegna")->text(), QStringLiteral("08:07"));
    // After New, focus goes to the customer, the first field still to be typed.
    QCOMPARE(QApplication::focusWidget(), m_card->control("txtCliente"));
    // The proposals are no edit: Esci does not ask.
    QVERIFY(!m_card->isModified());
    // Nothing saved in between: the same number again.
    click("cmdNuovo");
    QCOMPARE(field("txtNumContratto")->text(), QStringLiteral("1"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestContratti::newCountsTheOpenArchive()
{
    // Three stored contracts in 2023.cvv, so New must pass a count of 3 to the numbering.
    m_ctx->writeFile(QStringLiteral("2023.cvv"), contract("1", "A").bytes() +
                                                     contract("2", "B").bytes() +
                                                     contract("3", "C").bytes());
    openYear(QStringLiteral("2023"));
    click("cmdNuovo");
    // The expected text comes from proposeNumber itself, so this checks the count New passes, not
    // the numbering rule that numberingFromTheSettings covers.
    QCOMPARE(field("txtNumContratto")->text(),
             *proposeNumber(m_ctx->context, ContractKind::Vendita, 3));
    // 2022 has no archive, so the count passed is 0.
    openYear(QStringLiteral("2022"));
    click("cmdNuovo");
    QCOMPARE(field("txtNumContratto")->text(),
             *proposeNumber(m_ctx->context, ContractKind::Vendita, 0));
}

void TestContratti::newOnAnArchiveThatCannotBeOpened()
{
    // A folder named like the archive makes it impossible to open.
    QVERIFY(QDir(m_ctx->path(QString())).mkdir(QStringLiteral("2024.cvv")));
    openYear(QStringLiteral("2024"));
    m_card->setFieldText("txtCliente", QStringLiteral("Bianchi Anna"));
    // No answers the question raised by the typed customer, so New goes on to count the archive.
    // The error then stops it before any field is cleared or a number proposed.
    m_ctx->messages.choices.enqueue(Messages::Answer::No);
    click("cmdNuovo");
    // last(), since the question comes first in the log.
    QCOMPARE(m_ctx->messages.take().last(), RecordedMessage({RecordedMessage::Error, kArchive}));
    QCOMPARE(field("txtCliente")->text(), QStringLiteral("Bianchi Anna"));
    QVERIFY(field("txtNumContratto")->text().isEmpty());
}

void TestContratti::saveChecksInOrder_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("warning");
    // Common opening of every missing-field warning; each row adds its own ending.
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    QTest::newRow("ditta") << "txtDitta"
                           << need + "la denominazione della propria Ditta di autonsalone.";
    QTest::newRow("numero") << "txtNumContratto" << need + "il numero del contratto.";
    QTest::newRow("data") << "txtData" << need + "la data di stipula del contratto.";
    QTest::newRow("luogo") << "txtLuogo" << need + "il luogo di stipula del contratto.";
    QTest::newRow("cliente") << "txtCliente" << need + "il nome del Cliente.";
}

void TestContratti::saveChecksInOrder()
{
    QFETCH(QString, emptied);
    QFETCH(QString, warning);
    openYear(QStringLiteral("2024"));
    fillMandatory();
    // Every later check would fail too: the first one speaks.
    const QStringList order{"txtDitta", "txtNumContratto", "txtData", "txtLuogo", "txtCliente"};
    // Blanks the named field and every later one. With several failing, only the first in check
    // order is reported and receives focus.
    for (qsizetype i = order.indexOf(emptied); i < order.size(); ++i)
        m_card->setFieldText(order[i].toStdString(), QStringLiteral("  "));
    QVERIFY(!m_card->save());
    QCOMPARE(m_ctx->messages.take(), MessageLog({{RecordedMessage::Warning, warning}}));
    QCOMPARE(QApplication::focusWidget(), m_card->control(emptied.toStdString()));
    // A refused Save writes no bytes to the year's archive.
    QCOMPARE(m_ctx->readFile(QStringLiteral("2024.cvv")), QByteArray());
}

void TestContratti::dateOfSigning_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("accepted");
    // Day and month take one or two digits, the year four, separated by slashes. The date must
    // exist, leap years included.
    QTest::newRow("leap day") << "29/02/2024" << true;
    QTest::newRow("one digit day and month") << "1/2/2024" << true;
    QTest::newRow("31 February") << "31/02/2024" << false;
    QTest::newRow("29 February of a common year") << "29/02/2023" << false;
    QTest::newRow("two-digit year") << "01/02/24" << false;
    QTest::newRow("dashes") << "01-02-2024" << false;
    QTest::newRow("three-digit day") << "001/02/2024" << false;
    QTest::newRow("month 13") << "01/13/2024" << false;
    QTest::newRow("words") << "ieri" << false;
}

void TestContratti::dateOfSigning()
{
    QFETCH(QString, date);
    QFETCH(bool, accepted);
    openYear(QStringLiteral("2024"));
    fillMandatory();
    m_card->setFieldText("txtData", date);
    // A missing customer shows that the date passed.
    m_card->setFieldText("txtCliente", QString());
    // The save always fails, either on the date or, once the date passes, on the blank customer.
    QVERIFY(!m_card->save());
    const MessageLog shown = m_ctx->messages.take();
    QCOMPARE(shown.size(), 1);
    // The one message starts with the invalid-date text only for rejected dates; otherwise it is
    // the missing-customer warning.
    QCOMPARE(shown.first().text.startsWith(QStringLiteral("Attenzione: la data indicata non "
                                                          "esiste.\n\r\n\rPer poter salvare la "
                                                          "scheda è necessario indicare una data "
                                                          "valida nel formato gg/mm/anno.")),
             !accepted);
    // Focus follows the failing check: the date field for a rejected date, the customer otherwise.
    QCOMPARE(QApplication::focusWidget(), m_card->control(accepted ? "txtCliente" : "txtData"));
}

void TestContratti::saveAppendsThenOverwrites()
{
    openYear(QStringLiteral("2024"));
    fillMandatory();
    // The first Save appends and the card's position becomes record 1. The second Save of the same
    // card overwrites that record instead of adding another.
    QVERIFY(m_card->save());
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    m_card->setFieldText("txtCliente", QStringLiteral("Bianchi Anna Maria"));
    QVERIFY(m_card->save());
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QCOMPARE(m_ctx->messages.take(),
             MessageLog({{RecordedMessage::Information,
                          QStringLiteral("La scheda corrente è stata inserita in archivio.")},
                         {RecordedMessage::Information,
                          QStringLiteral("Le modifiche apportate alla scheda corrente sono state "
                                         "salvate in archivio.")}}));
    const QByteArray bytes = m_ctx->readFile(QStringLiteral("2024.cvv"));
    // Still one record's worth of bytes after two saves, holding the edited customer.
    QCOMPARE(bytes.size(), 4484);
    // record::text reads the customer back from the stored bytes through its schema field.
    QCOMPARE(record::text(bytes.constData(), kContrattoSchema.at("txtCliente")),
             QStringLiteral("Bianchi Anna Maria"));
    click("cmdNuovo");
    // With one contract stored, New now asks for the number after a count of 1.
    QCOMPARE(field("txtNumContratto")->text(),
             *proposeNumber(m_ctx->context, ContractKind::Vendita, 1));
}

void TestContratti::clearingKeepsTheRememberedFields()
{
    openYear(QStringLiteral("2024"));
    // The four remembered fields: firm, place of signing, court and privacy holder. New keeps them
    // while clearing the rest.
    const QStringList remembered{"txtDitta", "txtLuogo", "txtForo", "txtPrivacy"};
    for (const QString& name : remembered)
        m_card->setFieldText(name.toStdString(), name + QStringLiteral(" tenuto"));
    m_card->setFieldText("txtNote", QStringLiteral("via"));
    field<QCheckBox>("chkDaSaldare")->setChecked(true);
    // lblFile01 holds an attachment path, which New clears like any other field.
    m_card->setFieldText("lblFile01", QStringLiteral("/tmp/a.pdf"));
    // No declines saving the edited card, so New goes ahead and clears it.
    m_ctx->messages.choices.enqueue(Messages::Answer::No);
    click("cmdNuovo");
    for (const QString& name : remembered)
        QCOMPARE(m_card->fieldText(name.toStdString()), name + QStringLiteral(" tenuto"));
    QCOMPARE(m_card->fieldText("txtNote"), QString());
    QCOMPARE(m_card->fieldText("chkDaSaldare"), QStringLiteral("No"));
    QCOMPARE(m_card->fieldText("lblFile01"), QString());
    // Amounts return to 0,00 rather than to an empty field.
    QCOMPARE(m_card->fieldText("txtPrezzoAcq"), QStringLiteral("0,00"));
    QCOMPARE(m_card->fieldText("txtCauzione"), QStringLiteral("0,00"));
}

void TestContratti::amountsNormalised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // Amounts are normalised when focus leaves the field. Whole amounts gain two decimals and
    // letters are dropped, so 1a2,5 becomes 12,50. More than four decimals round to four (7,123456
    // to 7,1235); three decimals stay (0,125).
    QTest::newRow("price whole") << "txtPrezzoAcq"
                                 << "1500"
                                 << "1500,00";
    QTest::newRow("price four decimals") << "txtPrezzoAcq"
                                         << "7,123456"
                                         << "7,1235";
    QTest::newRow("deposit three decimals") << "txtCauzione"
                                            << "0,125"
                                            << "0,125";
    QTest::newRow("deposit letters swallowed") << "txtCauzione"
                                               << "1a2,5"
                                               << "12,50";
}

void TestContratti::amountsNormalised()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    openYear(QStringLiteral("2024"));
    QLineEdit* e = field(name.toLatin1().constData());
    e->clear();
    type(name.toLatin1().constData(), typed);
    // Moving focus to the notes triggers the normalising of the edited amount.
    field("txtNote")->setFocus();
    QCOMPARE(e->text(), left);
}

void TestContratti::enterChainFollowsTheRecord()
{
    openYear(QStringLiteral("2024"));
    // Every edit of the record once, in record order, then round to the first.
    QStringList chain;
    // The chain is every txt field in schema order; Return must walk through it once and then wrap
    // to the first.
    for (const FieldDef& f : kContrattoSchema.fields())
        if (f.name.starts_with("txt"))
            chain.append(QString::fromLatin1(f.name.data(), qsizetype(f.name.size())));
    m_card->focusField("txtDitta");
    QStringList visited{QStringLiteral("txtDitta")};
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* w = QApplication::focusWidget();
        while (w && !chain.contains(w->objectName()))
            w = w->parentWidget(); // the edit inside a combo
        visited.append(w ? w->objectName() : QString());
    }
    // One Return per field, so the last one brings focus back to txtDitta.
    QCOMPARE(visited, chain + QStringList{QStringLiteral("txtDitta")});
}

void TestContratti::toolbarHintsAndFailureKinds()
{
    const CardDescription& card = m_card->description();
    // Commands sit on a toolbar, and the card has no duplicate, preview or PDF commands.
    QCOMPARE(card.commandPlace, CommandPlace::Toolbar);
    for (const char* absent : {"cmdDuplica", "cmdAnteprima", "cmdPDF"})
        QVERIFY2(!m_card->control(absent), absent);
    openYear(QStringLiteral("2024"));
    // panInfo shows the idle hint until a command is hovered, then that command's own hint.
    QCOMPARE(child<QLabel>(m_card.get(), QStringLiteral("panInfo"))->text(),
             QStringLiteral("Pronto per stampare una nuova scheda..."));
    moveOver(m_card->control("cmdNuovo"));
    QCOMPARE(child<QLabel>(m_card.get(), QStringLiteral("panInfo"))->text(),
             QStringLiteral("Predispone la schermata per l'emissione di un nuovo contratto."));
    moveOver(m_card->control("cmdPrimo"));
    QCOMPARE(child<QLabel>(m_card.get(), QStringLiteral("panInfo"))->text(),
             QStringLiteral("Visualizza il primo contratto in archivio."));
    // An archive that cannot be opened: a warning on Save and First, an error elsewhere.
    QVERIFY(QDir(m_ctx->path(QString())).mkdir(QStringLiteral("2024.cvv")));
    // The mandatory fields are filled so Save gets past its checks to the archive.
    fillMandatory();
    QVERIFY(!m_card->save());
    click("cmdPrimo");
    click("cmdUltimo");
    click("cmdAvanti");
    QCOMPARE(m_ctx->messages.take(), MessageLog({{RecordedMessage::Warning, kArchive},
                                                 {RecordedMessage::Warning, kArchive},
                                                 {RecordedMessage::Error, kArchive},
                                                 {RecordedMessage::Error, kArchive}}));
}

void TestContratti::laterCommands_data()
{
    QTest::addColumn<QString>("command");
    // Print and document commands only report that they will come in a later version.
    QTest::newRow("print") << "cmdStampa";
    QTest::newRow("document") << "cmdWord";
}

void TestContratti::laterCommands()
{
    QFETCH(QString, command);
    openYear(QStringLiteral("2024"));
    click(command.toLatin1().constData());
    QCOMPARE(m_ctx->messages.take(),
             MessageLog({{RecordedMessage::Information,
                          QStringLiteral("Questa funzione sarà disponibile in una prossima "
                                         "versione di Rotavia.")}}));
}

void TestContratti::kindsDiffer_data()
{
    QTest::addColumn<ContractKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("ditta");
    QTest::addColumn<QString>("cliente");
    QTest::newRow("vendita") << ContractKind::Vendita
                             << " Rotavia - Contratti di vendita veicoli anno 2024"
                             << "2024.cvv"
                             << "Ditta autosalone (Venditore):"
                             << "Cognome e nome Acquirente:";
    QTest::newRow("acquisto") << ContractKind::Acquisto
                              << " Rotavia - Contratti di acquisto veicoli anno 2024"
                              << "2024.cav"
                              << "Ditta autosalone (Acquirente):"
                              << "Cognome e nome Venditore:";
}

void TestContratti::kindsDiffer()
{
    QFETCH(ContractKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QFETCH(QString, ditta);
    QFETCH(QString, cliente);
    // The fixture's card is a sale card, so the purchase row replaces m_card itself and waits
    // until it is exposed before opening a year.
    if (kind == ContractKind::Acquisto) {
        m_card = std::make_unique<TfrmContrattiAcquisto>(m_ctx->context);
        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
    }
    openYear(QStringLiteral("2024"));
    QCOMPARE(m_card->windowTitle(), caption);
    QCOMPARE(m_card->archivePath(), m_ctx->path(file));
    // Whether the field's box shows that caption.
    const auto captioned = [this](const char* name, const QString& caption) {
        QWidget* box = m_card->control(name);
        while (box && !qobject_cast<FieldBox*>(box))
            box = box->parentWidget();
        const QList<QLabel*> labels = box ? box->findChildren<QLabel*>() : QList<QLabel*>();
        return std::any_of(labels.cbegin(), labels.cend(),
                           [&caption](const QLabel* l) { return l->text() == caption; });
    };
    QVERIFY(captioned("txtDitta", ditta));
    QVERIFY(captioned("txtCliente", cliente));
}

void TestContratti::saleAndPurchaseArchivesApart()
{
    openYear(QStringLiteral("2024"));
    fillMandatory();
    QVERIFY(m_card->save());
    m_ctx->messages.take();
    // A purchase card on the same context and year opens its own 2024.cav. First finds it empty,
    // and the sale record in 2024.cvv stays as it was.
    TfrmContrattiAcquisto purchase(m_ctx->context);
    purchase.show();
    child<QLineEdit>(&purchase, QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
    QTest::mouseClick(child<QPushButton>(&purchase, QStringLiteral("btnApri")), Qt::LeftButton);
    purchase.first();
    QCOMPARE(m_ctx->messages.take(),
             MessageLog({{RecordedMessage::Information,
                          QStringLiteral("L'archivio non contiene nessuna scheda.")}}));
    QCOMPARE(m_ctx->readFile(QStringLiteral("2024.cav")), QByteArray());
    QCOMPARE(m_ctx->readFile(QStringLiteral("2024.cvv")).size(), 4484);
}

void TestContratti::commandsOpenTheirWindows_data()
{
    QTest::addColumn<ContractKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("route");
    // One entry per command: the window each kind opens, and whether that window is told which
    // kind of contract called it.
    const struct {
        const char* button;
        const char* sale;
        const char* purchase;
        bool routed;
    } commands[] = {
        {"cmdImporta", "TfrmTrovaClienti", "TfrmTrovaClienti", true},
        {"impVeicolo", "TfrmTrovaFlotta", "TfrmTrovaFlotta", true},
        {"cmdTrova", "TfrmTrovaContrattiVen", "TfrmTrovaContrattiAcq", true},
        {"cmdFile", "TfrmAllegaCartella", "TfrmAllegaCartella", true},
        {"cmdNumerazione", "TfrmNumerazione", "TfrmNumerazione", true},
        {"cmdDaSaldare", "TfrmDaSaldareVen", "TfrmDaSaldareAcq", false},
        {"cmdEsporta", "TfrmExpContrattiVen", "TfrmExpContrattiAcq", false},
        {"btnLogo", "TfrmLogo", "TfrmLogo", false},
    };
    for (const auto& c : commands) {
        QTest::addRow("vendita %s", c.button)
            << ContractKind::Vendita << c.button << c.sale << (c.routed ? "contrattiven" : "");
        QTest::addRow("acquisto %s", c.button)
            << ContractKind::Acquisto << c.button << c.purchase << (c.routed ? "contrattiacq" : "");
    }
}

void TestContratti::commandsOpenTheirWindows()
{
    QFETCH(ContractKind, kind);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, route);
    if (kind == ContractKind::Acquisto) {
        // A purchase row swaps in a purchase card and registers it under the purchase area.
        show(std::make_unique<TfrmContrattiAcquisto>(m_ctx->context));
        m_ctx->windows.add(Area::ContrattiAcquisto, m_card.get());
    }
    openYear(QStringLiteral("2024"));
    QString opened;
    QString routed;
    // The class name comes from the modal's meta-object. The route is read from whichever of the
    // three routed window types it is; any other window leaves it empty.
    QVERIFY(withModal([&] { click(button.toLatin1().constData()); },
                      [&](QWidget* w) {
                          opened = QLatin1String(w->metaObject()->className());
                          if (auto* s = qobject_cast<SearchWindow*>(w))
                              routed = s->route();
                          else if (auto* a = qobject_cast<TfrmAllegaCartella*>(w))
                              routed = a->route();
                          else if (auto* n = qobject_cast<TfrmNumerazione*>(w))
                              routed = n->route();
                          // Closing the modal lets the click return; afterwards no modal may
                          // remain.
                          w->close();
                      }));
    QCOMPARE(opened, window);
    QCOMPARE(routed, route);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestContratti::codeCheckRoutesByDigits_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("windowField");
    // An empty code and a sixteen-character code go to the fiscal-code check, eleven digits to the
    // VAT-number check. Either window receives the code exactly as it was in the card.
    QTest::newRow("empty") << ""
                           << "TfrmCodFisc"
                           << "txtCodFisc";
    QTest::newRow("partita IVA") << "01234567890"
                                 << "TfrmPartitaIva"
                                 << "txtPartitaIva";
    QTest::newRow("codice fiscale") << "RSSMRA80A01H501U"
                                    << "TfrmCodFisc"
                                    << "txtCodFisc";
}

void TestContratti::codeCheckRoutesByDigits()
{
    QFETCH(QString, code);
    QFETCH(QString, window);
    QFETCH(QString, windowField);
    openYear(QStringLiteral("2024"));
    m_card->setFieldText("txtCodFisc", code);
    QString opened;
    QString shown;
    QVERIFY(withModal([&] { click("btnCodFisc"); },
                      [&](QWidget* modal) {
                          opened = QLatin1String(modal->metaObject()->className());
                          shown = child<QLineEdit>(modal, windowField)->text();
                          modal->close();
                      }));
    QCOMPARE(opened, window);
    QCOMPARE(shown, code);
}

void TestContratti::rememberedFieldEditsAsk_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("questions");
    // Editing a remembered field asks only when a stored contract is about to replace the card.
    // New keeps the remembered fields and Exit writes them, so neither asks.
    QTest::newRow("New keeps them") << QStringList{"cmdNuovo"} << 0;
    QTest::newRow("closing writes them") << QStringList{"cmdEsci"} << 0;
    QTest::newRow("an arrow replaces them") << QStringList{"cmdPrimo"} << 1;
    QTest::newRow("still after New") << QStringList{"cmdNuovo", "cmdPrimo"} << 1;
}

void TestContratti::rememberedFieldEditsAsk()
{
    QFETCH(QStringList, commands);
    QFETCH(int, questions);
    // One stored contract, so Last shows it and fills the firm from the record.
    m_ctx->writeFile(QStringLiteral("2024.cvv"), contract("1", "Rossi Mario"));
    openYear(QStringLiteral("2024"));
    click("cmdUltimo");
    QCOMPARE(field("txtDitta")->text(), QStringLiteral("Autosalone Rossi"));
    m_card->setFieldText("txtDitta", QStringLiteral("Autosalone Bianchi"));
    // Cancel answers the first question if one comes, so the edit is kept either way.
    m_ctx->messages.choices.enqueue(Messages::Answer::Cancel);
    for (const QString& command : commands)
        click(command.toLatin1().constData());
    const MessageLog shown = m_ctx->messages.take();
    const auto asked = std::count_if(shown.cbegin(), shown.cend(), [](const RecordedMessage& m) {
        return m.kind == RecordedMessage::Question;
    });
    QCOMPARE(asked, questions);
    // Cancelled or never asked: the edit is still there.
    QCOMPARE(field("txtDitta")->text(), QStringLiteral("Autosalone Bianchi"));
}

void TestContratti::importsInEitherOrder_data()
{
    QTest::addColumn<bool>("customerFirst");
    QTest::newRow("customer, then vehicle") << true;
    QTest::newRow("vehicle, then customer") << false;
}

void TestContratti::importsInEitherOrder()
{
    QFETCH(bool, customerFirst);
    // The customer record carries a make and plate of its own, which the fleet import must
    // override whichever import comes first.
    m_ctx->writeFile(QString::fromLatin1(kClientiFile),
                     RecordBuilder(kClienteSchema)
                         .text("txtCliente", QStringLiteral("Verdi Luca"))
                         .text("txtProvRes", QStringLiteral("TO"))
                         .text("txtEstremi", QStringLiteral("Bonifico"))
                         .text("txtMarca", QStringLiteral("Lancia Ypsilon"))
                         .text("txtTarga", QStringLiteral("AB123CD")));
    m_ctx->writeFile(QString::fromLatin1(kFlottaFile),
                     RecordBuilder(kAutomezzoSchema)
                         .text("txtMarca", QStringLiteral("Fiat"))
                         .text("txtModello", QStringLiteral("Punto"))
                         .text("txtTarga", QStringLiteral("ZZ999ZZ"))
                         .text("txtImpianti", QStringLiteral("Clima"))
                         .text("txtPrezzoAcq", QStringLiteral("9500,00")));
    openYear(QStringLiteral("2024"));
    click("cmdNuovo");
    // The number New proposed, which neither import may change.
    const QString number = field("txtNumContratto")->text();
    if (customerFirst) {
        // Importing the customer first fills the vehicle with the customer's own car; the fleet
        // import that follows must replace it.
        QCOMPARE(chooseFirst("cmdImporta"), QStringLiteral("contrattiven"));
        QCOMPARE(field("txtMarca")->text(), QStringLiteral("Lancia Ypsilon"));
    }
    QCOMPARE(chooseFirst("impVeicolo"), QStringLiteral("contrattiven"));
    if (!customerFirst)
        QCOMPARE(chooseFirst("cmdImporta"), QStringLiteral("contrattiven"));
    // The fleet's vehicle, never mixed with the customer's own car.
    QCOMPARE(field("txtMarca")->text(), QStringLiteral("Fiat Punto"));
    QCOMPARE(field("txtTarga")->text(), QStringLiteral("ZZ999ZZ"));
    QCOMPARE(field("txtAccessori")->text(), QStringLiteral("Clima"));
    QCOMPARE(field("txtPrezzoAcq")->text(), QStringLiteral("9500,00"));
    QCOMPARE(field("txtCliente")->text(), QStringLiteral("Verdi Luca"));
    QCOMPARE(m_card->fieldText("txtProvRes"), QStringLiteral("TO"));
    QCOMPARE(field("txtPagamento")->text(), QStringLiteral("Bonifico"));
    QCOMPARE(field("txtNumContratto")->text(), number);
    // Imports leave the card unsaved: no position yet, but marked modified.
    QVERIFY(m_card->position().isEmpty());
    QVERIFY(m_card->isModified());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestContratti::numberingFromTheSettings_data()
{
    QTest::addColumn<ContractKind>("kind");
    QTest::addColumn<QByteArray>("ini"); // none when null
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("proposal");
    const QByteArray sale = "[Numerazione Contratti Vendita]";
    const QByteArray purchase = "[Numerazione Contratti Acquisto]";
    // Starts a row named after the kind and fills the kind column; callers stream the remaining
    // columns.
    const auto both = [](ContractKind kind, const char* name) -> QTestData& {
        return QTest::addRow("%s %s", kind == ContractKind::Vendita ? "vendita" : "acquisto", name)
               << kind;
    };
    for (const ContractKind kind : {ContractKind::Vendita, ContractKind::Acquisto}) {
        const QByteArray own = kind == ContractKind::Vendita ? sale : purchase;
        const QByteArray other = kind == ContractKind::Vendita ? purchase : sale;
        // With no settings, the proposal is the count plus one. Inizio is added to the count (100
        // + 3 = 103). With the year flag on, a slash and the clock's year 2025 follow, not the
        // archive's 2023. Inizio=0 with nothing stored proposes 0. Settings in the other kind's
        // section are ignored, so 2 stored gives 3.
        both(kind, "no settings file") << QByteArray() << "2024" << 0 << "1";
        both(kind, "start 100, three stored")
            << iniLines({own, "Inizio=100", "Indicazione Anno Solare=No"}) << "2024" << 3 << "103";
        both(kind, "year of today, not of the archive")
            << iniLines({own, "Inizio=100", "Indicazione Anno Solare=S\xEC"}) << "2023" << 3
            << "103/2025";
        both(kind, "start 0") << iniLines({own, "Inizio=0"}) << "2024" << 0 << "0";
        both(kind, "the other kind's numbering")
            << iniLines({other, "Inizio=500", "Indicazione Anno Solare=S\xEC"}) << "2024" << 2
            << "3";
    }
}

void TestContratti::numberingFromTheSettings()
{
    QFETCH(ContractKind, kind);
    QFETCH(QByteArray, ini);
    QFETCH(QString, year);
    QFETCH(int, stored);
    QFETCH(QString, proposal);
    // A null ini means no settings file is written at all.
    if (!ini.isNull())
        m_ctx->writeFile(kIni, ini);
    // The archive is written even for stored 0, so the year always opens on an existing file.
    m_ctx->writeFile(archiveName(kind, year), contracts(stored));
    // The clock is set in 2025 so the year-of-today row can differ from the archive's 2023.
    m_ctx->clock.current = QDateTime(QDate(2025, 6, 1), QTime(9, 0));
    showKind(kind);
    openYear(year);
    click("cmdNuovo");
    QCOMPARE(field("txtNumContratto")->text(), proposal);
    // Nothing saved in between: the same number again.
    click("cmdNuovo");
    QCOMPARE(field("txtNumContratto")->text(), proposal);
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestContratti::startNumberNotAnInteger_data()
{
    QTest::addColumn<ContractKind>("kind");
    QTest::addColumn<QByteArray>("start");
    // Each Inizio value is refused as a start number, for either kind.
    QTest::newRow("letters") << ContractKind::Vendita << QByteArray("abc");
    QTest::newRow("decimal comma") << ContractKind::Vendita << QByteArray("1,5");
    QTest::newRow("negative") << ContractKind::Vendita << QByteArray("-3");
    QTest::newRow("exponent") << ContractKind::Vendita << QByteArray("1e3");
    QTest::newRow("ten digits") << ContractKind::Vendita << QByteArray("1234567890");
    QTest::newRow("acquisto letters") << ContractKind::Acquisto << QByteArray("abc");
}

void TestContratti::startNumberNotAnInteger()
{
    QFETCH(ContractKind, kind);
    QFETCH(QByteArray, start);
    const QByteArray section = kind == ContractKind::Vendita ? "[Numerazione Contratti Vendita]"
                                                             : "[Numerazione Contratti Acquisto]";
    m_ctx->writeFile(kIni, iniLines({section, "Inizio=" + start}));
    showKind(kind);
    openYear(QStringLiteral("2024"));
    m_card->setFieldText("txtCliente", QStringLiteral("Bianchi Anna"));
    m_card->setFieldText("txtNumContratto", QStringLiteral("9"));
    m_card->setFieldText("txtData", QStringLiteral("01/02/2024"));
    click("cmdNuovo");
    // A start number that cannot be used gives the archive error, and New changes no field, not
    // even the delivery time it would propose.
    QCOMPARE(m_ctx->messages.take(), MessageLog({{RecordedMessage::Error, kArchive}}));
    QCOMPARE(field("txtCliente")->text(), QStringLiteral("Bianchi Anna"));
    QCOMPARE(field("txtNumContratto")->text(), QStringLiteral("9"));
    QCOMPARE(field("txtData")->text(), QStringLiteral("01/02/2024"));
    QVERIFY(field("txtOraConsegna")->text().isEmpty());
}

void TestContratti::rememberedShownAndWrittenBack_data()
{
    QTest::addColumn<ContractKind>("kind");
    QTest::addColumn<QByteArray>("section");
    QTest::newRow("vendita") << ContractKind::Vendita << QByteArray("[Contratti Vendita]");
    QTest::newRow("acquisto") << ContractKind::Acquisto << QByteArray("[Contratti Acquisto]");
}

void TestContratti::rememberedShownAndWrittenBack()
{
    QFETCH(ContractKind, kind);
    QFETCH(QByteArray, section);
    // Both rows put the sale numbering section first, so the purchase row shows its keys are found
    // in its own section, not in the first one.
    m_ctx->writeFile(
        kIni, iniLines({"[Numerazione Contratti Vendita]", "Inizio=5", section, "Ditta=Rossi",
                        "Luogo=Torino", "Foro=Torino", "Titolare Privacy=Anna Rossi"}));
    showKind(kind);
    openYear(QStringLiteral("2024"));
    QCOMPARE(field("txtDitta")->text(), QStringLiteral("Rossi"));
    QCOMPARE(field("txtLuogo")->text(), QStringLiteral("Torino"));
    QCOMPARE(field("txtForo")->text(), QStringLiteral("Torino"));
    QCOMPARE(field("txtPrivacy")->text(), QStringLiteral("Anna Rossi"));
    m_card->setFieldText("txtDitta", QStringLiteral("  Autosalone Forlì "));
    m_card->setFieldText("txtLuogo", QStringLiteral("Forlì  "));
    m_card->setFieldText("txtForo", QStringLiteral(" Forlì"));
    m_card->setFieldText("txtPrivacy", QStringLiteral("Mario Neri"));
    // Not on New: when the window closes.
    click("cmdNuovo");
    // Still two Rossi in the file, the firm and the privacy holder, so New wrote nothing.
    QCOMPARE(m_ctx->readFile(kIni).count("Rossi"), 2);
    click("cmdEsci");
    QVERIFY(!m_card->isVisible());
    // The kind's four keys replaced in place, trimmed, in Windows-1252 with CRLF.
    QCOMPARE(m_ctx->readFile(kIni),
             iniLines({"[Numerazione Contratti Vendita]", "Inizio=5", section,
                       "Ditta=Autosalone Forl\xEC", "Luogo=Forl\xEC", "Foro=Forl\xEC",
                       "Titolare Privacy=Mario Neri"}));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestContratti::rememberedWrittenOnlyOnARealClose_data()
{
    QTest::addColumn<Messages::Answer>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Annulla") << Messages::Answer::Cancel << false;
    QTest::newRow("Sì, save refused") << Messages::Answer::Yes << false;
    // Annulla keeps the card open. Sì tries to save, the refused save keeps it open too. Only No
    // discards the contract, closes the card and writes the new firm.
    QTest::newRow("No discards the contract") << Messages::Answer::No << true;
}

void TestContratti::rememberedWrittenOnlyOnARealClose()
{
    QFETCH(Messages::Answer, answer);
    QFETCH(bool, written);
    const QByteArray before = iniLines({"[Contratti Vendita]", "Ditta=Rossi"});
    m_ctx->writeFile(kIni, before);
    showKind(ContractKind::Vendita);
    openYear(QStringLiteral("2024"));
    // An edit that asks; the empty place of signing refuses the save.
    m_card->setFieldText("txtCliente", QStringLiteral("Bianchi Anna"));
    m_card->setFieldText("txtDitta", QStringLiteral("Verdi"));
    m_ctx->messages.choices.enqueue(answer);
    click("cmdEsci");
    QCOMPARE(m_card->isVisible(), !written);
    // readRemembered returns nothing when the settings cannot be read, hence the check before use.
    const auto stored = readRemembered(m_ctx->context, ContractKind::Vendita);
    QVERIFY(stored);
    QCOMPARE(stored->ditta, written ? QStringLiteral("Verdi") : QStringLiteral("Rossi"));
    // When the card stayed open the settings file must keep every byte it had.
    if (!written)
        QCOMPARE(m_ctx->readFile(kIni), before);
}

void TestContratti::rememberedFromABrowsedContract()
{
    m_ctx->writeFile(QStringLiteral("2024.cvv"),
                     contract("1", "Rossi Mario")
                         .text("txtForo", QStringLiteral("Tribunale di Torino"))
                         .bytes());
    // The settings start with other remembered values, which the browsed contract's own values
    // must replace on Exit.
    QVERIFY(writeRemembered(m_ctx->context, ContractKind::Vendita,
                            {QStringLiteral("Verdi"), QStringLiteral("Asti"),
                             QStringLiteral("Asti"), QStringLiteral("Luca Verdi")}));
    showKind(ContractKind::Vendita);
    openYear(QStringLiteral("2024"));
    QCOMPARE(field("txtDitta")->text(), QStringLiteral("Verdi"));
    // Last shows the stored contract. Exit then stores its firm, place and court, and an empty
    // privacy holder since the record has none.
    click("cmdUltimo");
    click("cmdEsci");
    const auto stored = readRemembered(m_ctx->context, ContractKind::Vendita);
    QVERIFY(stored);
    QCOMPARE(stored->ditta, QStringLiteral("Autosalone Rossi"));
    QCOMPARE(stored->luogo, QStringLiteral("Torino"));
    QCOMPARE(stored->foro, QStringLiteral("Tribunale di Torino"));
    QCOMPARE(stored->privacy, QString());
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestContratti::unreadableSettingsAreNeverWritten_data()
{
    QTest::addColumn<OddFile>("odd");
    QTest::addColumn<bool>("beforeShowing");
    QTest::newRow("folder, before showing") << OddFile::Folder << true;
    QTest::newRow("too long, before showing") << OddFile::TooLong << true;
    QTest::newRow("FIFO, before showing") << OddFile::Fifo << true;
    QTest::newRow("link to /dev/zero, before showing") << OddFile::LinkToZero << true;
    QTest::newRow("folder, while shown") << OddFile::Folder << false;
    QTest::newRow("too long, while shown") << OddFile::TooLong << false;
}

void TestContratti::unreadableSettingsAreNeverWritten()
{
    QFETCH(OddFile, odd);
    QFETCH(bool, beforeShowing);
    std::unique_ptr<OddFileAt> file;
    // Builds the odd file at the settings path either before the card is shown or after a year is
    // open, so both the read at showing and a later read are covered.
    const auto place = [&] {
        file = std::make_unique<OddFileAt>(odd, m_ctx->path(kIni),
                                           iniLines({"[Contratti Vendita]", "Ditta=Rossi"}));
        QVERIFY(file->made());
    };
    if (beforeShowing)
        place();
    showKind(ContractKind::Vendita);
    openYear(QStringLiteral("2024"));
    if (!beforeShowing)
        place();
    m_card->setFieldText("txtDitta", QStringLiteral("Verdi"));
    click("cmdNuovo");
    // New cannot read the settings, so it reports the archive error and proposes no number. Exit
    // then closes without a message and leaves the odd file untouched.
    QCOMPARE(m_ctx->messages.take(), MessageLog({{RecordedMessage::Error, kArchive}}));
    QVERIFY(field("txtNumContratto")->text().isEmpty());
    click("cmdEsci");
    QVERIFY(!m_card->isVisible());
    QVERIFY(m_ctx->messages.take().isEmpty());
    QVERIFY(file->intact());
}

void TestContratti::settingsNotWrittenOnAFullDisk()
{
    // Outside the full-disk run, runOnFullDisk starts it and this test returns. Inside, the
    // context uses the full-disk folder.
    if (!onFullDisk())
        return runOnFullDisk();
    m_ctx->context.folder = fullDiskFolder();
    // Written before the disk is filled, so there is an earlier settings file to keep.
    QVERIFY(writeRemembered(m_ctx->context, ContractKind::Vendita,
                            {QStringLiteral("Rossi"), {}, {}, {}}));
    const QByteArray before = m_ctx->readFile(kIni);
    showKind(ContractKind::Vendita);
    openYear(QStringLiteral("2024"));
    // Values long enough that the rewritten settings file must grow.
    m_card->setFieldText("txtDitta", QString(250, u'x'));
    m_card->setFieldText("txtPrivacy", QString(120, u'y'));
    QVERIFY(fillDisk());
    click("cmdEsci");
    QVERIFY(!m_card->isVisible());
    // Exit still closes the card with a single warning. The settings file keeps its earlier bytes
    // and remains the only file in the folder.
    QCOMPARE(m_ctx->messages.take(),
             MessageLog({{RecordedMessage::Warning, settingsNotSavedMessage()}}));
    QCOMPARE(m_ctx->readFile(kIni), before);
    QCOMPARE(fullDiskFiles(), QStringList{kIni});
}

QTEST_MAIN(TestContratti)
#include "tst_contratti.moc"
