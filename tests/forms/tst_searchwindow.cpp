// The search window, through the customer search opened from the customer card.
#include "CardTest.h"
#include "Records.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "customers/ClientiViews.h"
#include "forms/ResultPanel.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <numeric>

namespace {

// Fills only the name, residence town, notes and fiscal code; every other field is left as the
// builder leaves it.
QByteArray cliente(const QString& name, const QString& comune = {}, const QString& note = {},
                   const QString& codFisc = {})
{
    return RecordBuilder(kClienteSchema)
        .text("txtCliente", name)
        .text("txtComuneRes", comune)
        .text("txtNote", note)
        .text("txtCodFisc", codFisc);
}

using Criteria = QList<std::pair<QString, QString>>; // criterion, typed text

} // namespace

// The declaration lets Criteria serve as a QTest data column.
Q_DECLARE_METATYPE(Criteria)

class TestSearchWindow : public CardTest {
    Q_OBJECT
public:
    TestSearchWindow() : CardTest("txtCliente") {}

private slots:
    void init();
    void cleanup();
    void openedFromTheCardWithItsRoutingWord();
    void criteriaSelectRecords_data();
    void criteriaSelectRecords();
    void corruptLengthByteIsListed();
    void enterMovesRoundTheCriteria();
    void unreadableArchiveKeepsTheCriteria();
    void trovaWalksTheLines_data();
    void trovaWalksTheLines();
    void trovaOnAnEmptyList();
    void doubleClickLoadsThatLinesOwnRecord();
    void loadIntoEditedCardAsksFirst_data();
    void loadIntoEditedCardAsksFirst();
    void printsTheLinesFound();

private:
    void writeArchive(const QList<QByteArray>& records)
    {
        m_ctx->writeFile(QString::fromLatin1(kClientiFile), records.join());
    }
    // A search window over the archive, opened from the card as its Trova does.
    std::unique_ptr<TfrmTrovaClienti> openSearch()
    {
        auto w = std::make_unique<TfrmTrovaClienti>(m_ctx->context, m_card.get());
        // The card's own cmdTrova opens the window with this same word, as
        // openedFromTheCardWithItsRoutingWord checks.
        w->setRoute(QStringLiteral("clienti"));
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Clicks the centre of the row's rectangle once to select it, then double-clicks the same
    // point.
    void doubleClick(SearchWindow* w, int row)
    {
        QListView* list = w->results()->list();
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
};

void TestSearchWindow::init()
{
    start([](Context& ctx) { return std::make_unique<TfrmClienti>(ctx); });
    m_ctx->windows.add(Area::Clienti, m_card.get());
}

void TestSearchWindow::cleanup()
{
    stop();
}

void TestSearchWindow::openedFromTheCardWithItsRoutingWord()
{
    writeArchive({cliente(QStringLiteral("Rossi Mario"))});
    QString title, route, focus;
    // resultsShown starts true and criteriaShown false, so if no search window ever appears, both
    // checks below fail.
    bool criteriaShown = false, resultsShown = true;
    QVERIFY(withModal([&] { click("cmdTrova"); },
                      [&](QWidget* w) {
                          if (auto* search = qobject_cast<TfrmTrovaClienti*>(w)) {
                              title = search->windowTitle();
                              route = search->route();
                              criteriaShown = child(w, QStringLiteral("panAvvio"))->isVisible();
                              resultsShown = child(w, QStringLiteral("panContainer"))->isVisible();
                              focus = search->focusWidget()->objectName();
                          }
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(title, QStringLiteral(" Trova Clienti in archivio"));
    QCOMPARE(route, QStringLiteral("clienti"));
    QVERIFY(criteriaShown);
    QVERIFY(!resultsShown);
    QCOMPARE(focus, QStringLiteral("txtCliente"));
}

// Five records are used. Record 1 is "Rossi Mario" in Roma. Record 2 is "rossini anna" in Milano,
// with a note holding a question mark. Record 3 is "ÀNGELO ROSSI" in Roma. Record 4 is "àngelo
// bianchi" in Torino. Record 5 is "Verdi Luca". The count column is the text of lblConta, which
// counts the criteria that are not blank.
void TestSearchWindow::criteriaSelectRecords_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QList<qint64>>("records");
    QTest::addColumn<QString>("count");

    QTest::newRow("all blank lists every record")
        << Criteria{} << QList<qint64>{1, 2, 3, 4, 5} << "0";
    QTest::newRow("blanks and codes only are left out")
        << Criteria{{"txtCliente", "   "}, {"txtNote", "\t "}} << QList<qint64>{1, 2, 3, 4, 5}
        << "0";
    // The search matches regardless of ASCII case: ROSSI finds "Rossi", the "rossi" inside
    // "rossini" and "ROSSI".
    QTest::newRow("capitals find any case")
        << Criteria{{"txtCliente", "ROSSI"}} << QList<qint64>{1, 2, 3} << "1";
    // Only unaccented letters are folded: "Àngelo" matches the À of record 3 but not the à of
    // record 4.
    QTest::newRow("accented capitals are not folded")
        << Criteria{{"txtCliente", QString::fromUtf8("Àngelo")}} << QList<qint64>{3} << "1";
    // The trailing space is kept, so only record 1, where "Rossi" is followed by a space, matches.
    QTest::newRow("a trailing space is part of the criterion")
        << Criteria{{"txtCliente", "rossi "}} << QList<qint64>{1} << "1";
    // Criteria combine with AND: records 1 and 3 hold "rossi" in the name and "roma" in the town,
    // and the count is 2.
    QTest::newRow("two criteria must both occur")
        << Criteria{{"txtCliente", "rossi"}, {"txtComuneRes", "roma"}} << QList<qint64>{1, 3}
        << "2";
    QTest::newRow("each criterion reads its own field only")
        << Criteria{{"txtComuneRes", "mario"}} << QList<qint64>{} << "1";
    // Stored as "?" it would otherwise find the question mark of the second record.
    QTest::newRow("a character no record can hold finds nothing")
        << Criteria{{"txtNote", QString::fromUtf8("ł")}} << QList<qint64>{} << "1";
    QTest::newRow("a question mark finds one")
        << Criteria{{"txtNote", "?"}} << QList<qint64>{2} << "1";
}

void TestSearchWindow::criteriaSelectRecords()
{
    QFETCH(Criteria, criteria);
    QFETCH(QList<qint64>, records);
    QFETCH(QString, count);
    writeArchive({cliente(QStringLiteral("Rossi Mario"), QStringLiteral("Roma")),
                  cliente(QStringLiteral("rossini anna"), QStringLiteral("Milano"),
                          QStringLiteral("chi? boh")),
                  cliente(QString::fromUtf8("ÀNGELO ROSSI"), QStringLiteral("Roma")),
                  cliente(QString::fromUtf8("àngelo bianchi"), QStringLiteral("Torino")),
                  cliente(QStringLiteral("Verdi Luca"))});
    const auto w = openSearch();
    QVERIFY(w);
    // Criteria are typed straight into the line edits named after the record fields.
    for (const auto& [name, text] : criteria)
        child<QLineEdit>(w.get(), name)->setText(text);
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnCerca")), Qt::LeftButton);

    QVERIFY(m_ctx->messages.take().isEmpty());
    const LineModel* model = w->results()->model();
    QList<qint64> found;
    for (int row = 0; row < model->rowCount(); ++row)
        found << model->recordOf(row);
    QCOMPARE(found, records);
    const QByteArray archive = m_ctx->readFile(QString::fromLatin1(kClientiFile));
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->lines().at(row),
                 clienteLine(archive.constData() + (found[row] - 1) * kClienteSchema.size()));
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblConta"))->text(), count);
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(records.size()));
    QVERIFY(child(w.get(), QStringLiteral("panContainer"))->isVisible());
    QVERIFY(!child(w.get(), QStringLiteral("lblAttendere"))->isVisible());
    // After a search, focus moves to the find box of the results panel.
    QCOMPARE(QApplication::focusWidget(), child(w.get(), QStringLiteral("txtTrova")));
}

void TestSearchWindow::corruptLengthByteIsListed()
{
    // The length byte says 255 in a field of 50: the text is read up to the field's end.
    QByteArray bad = cliente(QStringLiteral("Rossi Mario"));
    const FieldRef name = kClienteSchema.at("txtCliente");
    bad[name.offset] = char(0xFF);
    // All 50 name bytes are filled with "Rossi" followed by 45 x's, so a read that stops at the
    // field's end still finds text matching "ROSSIxxx".
    bad.replace(name.offset + 1, 50, QByteArray(50, 'x').replace(0, 5, "Rossi"));
    writeArchive({bad, cliente(QStringLiteral("Verdi Luca"))});
    const auto w = openSearch();
    QVERIFY(w);
    child<QLineEdit>(w.get(), QStringLiteral("txtCliente"))->setText(QStringLiteral("ROSSIxxx"));
    w->search();
    QCOMPARE(w->results()->model()->rowCount(), 1);
    // The line shows the name cut to 30 characters, followed by "  Tel. ".
    QVERIFY(w->results()->model()->lines().at(0).startsWith(
        QStringLiteral("Rossi") + QString(25, QLatin1Char('x')) + QStringLiteral("  Tel. ")));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

void TestSearchWindow::enterMovesRoundTheCriteria()
{
    const auto w = openSearch();
    QVERIFY(w);
    const QStringList order{"txtCliente",   "txtComuneRes", "txtPartitaIva",    "txtCodFisc",
                            "txtVeicolo",   "txtMarca",     "txtAlimentazione", "txtTarga",
                            "txtQuestioni", "txtNote",      "txtCliente"};
    // Return moves focus through the ten criteria in order, and the last press wraps back to
    // txtCliente.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

// This time the same archive message is plain, not an error. The criteria panel stays in view so
// the typed criteria are not lost, and the wait label is hidden again.
void TestSearchWindow::unreadableArchiveKeepsTheCriteria()
{
    // A folder in the archive's place: it exists and cannot be opened as a file.
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QString::fromLatin1(kClientiFile)));
    const auto w = openSearch();
    QVERIFY(w);
    w->search();
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Plain, kArchiveMessage}}));
    QVERIFY(child(w.get(), QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!child(w.get(), QStringLiteral("lblAttendere"))->isVisible());
}

void TestSearchWindow::trovaWalksTheLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("typed");   // the find text at each press
    QTest::addColumn<QList<int>>("selected"); // the row selected after each press

    const QStringList twoAndFive{"Rossi", "Verdi Anna", "Bianchi", "Neri", "verdi luca"};
    QTest::newRow("on and round") << twoAndFive << QStringList{"VERDI", "VERDI", "VERDI"}
                                  << QList<int>{1, 4, 1};
    QTest::newRow("only in the selected line: it stays")
        << QStringList{"Rossi", "Bianchi", "Neri"} << QStringList{"bianchi", "bianchi"}
        << QList<int>{1, 1};
    QTest::newRow("found in the first line, then on from there")
        << QStringList{"Verdi", "Rossi", "Verdini"} << QStringList{"verdi", "verdi", "verdi"}
        << QList<int>{0, 2, 0};
    QTest::newRow("a new text starts from the first line")
        << twoAndFive << QStringList{"verdi", "verdi", "rossi"} << QList<int>{1, 4, 0};
    QTest::newRow("found nowhere: the selection stays")
        << twoAndFive << QStringList{"neri", "gialli"} << QList<int>{3, 3};
    QTest::newRow("empty text never moves")
        << twoAndFive << QStringList{"", ""} << QList<int>{0, 0};
    QTest::newRow("accented capitals are not folded")
        << QStringList{"Rossi", QString::fromUtf8("ÈRRE"), QString::fromUtf8("èrre")}
        << QStringList{QString::fromUtf8("èrre")} << QList<int>{2};
}

void TestSearchWindow::trovaWalksTheLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, selected);
    ResultPanel panel(m_ctx->context, QStringLiteral("Elenco"));
    std::vector<qint64> records(std::size_t(lines.size()));
    std::iota(records.begin(), records.end(), 1);
    panel.model()->setLines(lines, records);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        panel.findField()->setText(typed[i]);
        QTest::mouseClick(panel.findButton(), Qt::LeftButton);
        QCOMPARE(panel.selectedRow(), selected[i]);
    }
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// Searching an empty archive yields an empty list, and pressing the find button on it gives a
// plain message instead of moving the selection.
void TestSearchWindow::trovaOnAnEmptyList()
{
    writeArchive({});
    const auto w = openSearch();
    QVERIFY(w);
    w->search();
    QCOMPARE(child<QLabel>(w.get(), QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 0 schede."));
    w->results()->findField()->setText(QStringLiteral("rossi"));
    QTest::mouseClick(w->results()->findButton(), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Plain,
                          QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna "
                                         "voce.")}}));
}

// The list line keeps only the first 30 characters of the name, so "sede" and "filiale" produce
// identical lines. The double-click must still load record 1, which is shown by its fiscal code
// and its full name.
void TestSearchWindow::doubleClickLoadsThatLinesOwnRecord()
{
    // Two customers whose lines are the same: the first 30 characters of the name agree.
    const QString name = QStringLiteral("Autosalone Lombardo di Bergamo S.r.l.");
    writeArchive(
        {cliente(name + QStringLiteral(" sede"), {}, {}, QStringLiteral("AAAAAA00A00A000A")),
         cliente(name + QStringLiteral(" filiale"), {}, {}, QStringLiteral("BBBBBB00B00B000B"))});
    const auto w = openSearch();
    QVERIFY(w);
    w->search();
    QCOMPARE(w->results()->model()->lines().at(0), w->results()->model()->lines().at(1));
    doubleClick(w.get(), 0);

    // Loading accepts the dialog and closes it.
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QVERIFY(!w->isVisible());
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QCOMPARE(field("txtCodFisc")->text(), QStringLiteral("AAAAAA00A00A000A"));
    QCOMPARE(field()->text(), name + QStringLiteral(" sede"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// Cancel keeps the draft and leaves the list open. No drops the edits, loads the record and closes
// the list.
void TestSearchWindow::loadIntoEditedCardAsksFirst_data()
{
    QTest::addColumn<Messages::Answer>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("open");

    QTest::newRow("Annulla keeps the edits and the list")
        << Messages::Answer::Cancel << "Bozza non salvata" << true;
    QTest::newRow("No loads the record") << Messages::Answer::No << "Verdi Luca" << false;
}

void TestSearchWindow::loadIntoEditedCardAsksFirst()
{
    QFETCH(Messages::Answer, answer);
    QFETCH(QString, shown);
    QFETCH(bool, open);
    writeArchive({cliente(QStringLiteral("Verdi Luca"))});
    // Typing into the card leaves it with unsaved edits, which makes loading ask first; the answer
    // is queued before the double-click that triggers the question.
    type("txtCliente", QStringLiteral("Bozza non salvata"));
    const auto w = openSearch();
    QVERIFY(w);
    w->search();
    m_ctx->messages.choices.enqueue(answer);
    doubleClick(w.get(), 0);

    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Question,
                          QStringLiteral("Le modifiche alla scheda corrente non sono state "
                                         "salvate. Salvarle adesso?")}}));
    QCOMPARE(field()->text(), shown);
    QCOMPARE(w->isVisible(), open);
}

// The print job carries the list title and the found lines joined with newlines; only the record
// matching "verdi" is among them.
void TestSearchWindow::printsTheLinesFound()
{
    writeArchive({cliente(QStringLiteral("Rossi Mario")), cliente(QStringLiteral("Verdi Luca"))});
    const auto w = openSearch();
    QVERIFY(w);
    child<QLineEdit>(w.get(), QStringLiteral("txtCliente"))->setText(QStringLiteral("verdi"));
    w->search();
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")), QStringLiteral("Riepilogo Clienti"));
    QCOMPARE(report.text(QStringLiteral("memDati")), w->results()->model()->lines().join('\n'));
    QVERIFY(report.text(QStringLiteral("memDati")).startsWith(QStringLiteral("Verdi Luca")));
}

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
