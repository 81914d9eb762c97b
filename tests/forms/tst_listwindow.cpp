// The list window, through the customers to re-contact opened from the customer card.
#include "CardTest.h"
#include "Records.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "customers/ClientiViews.h"
#include "forms/ResultPanel.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// Returns the builder itself so a caller can chain yesNo; it becomes bytes when it is placed in
// the QList<QByteArray> given to writeArchive.
RecordBuilder cliente(const QString& name, const QString& questioni)
{
    RecordBuilder r(kClienteSchema);
    r.text("txtCliente", name).text("txtQuestioni", questioni);
    return r;
}

} // namespace

// Each test starts a customer card and registers it under Area::Clienti, so a list opened from it
// can load a chosen record into that card.
class TestListWindow : public CardTest {
    Q_OBJECT
public:
    TestListWindow() : CardTest("txtCliente") {}

private slots:
    void init();
    void cleanup();
    void listsTheTickedCustomersFromTheCard();
    void doubleClickOpensThatLinesOwnRecord();
    void emptyListAndItsPrintout();
    void unreadableArchiveIsReported();

private:
    // Records are stored back to back, so record n, counted from 1, starts at (n - 1) *
    // kClienteSchema.size().
    void writeArchive(const QList<QByteArray>& records)
    {
        m_ctx->writeFile(QString::fromLatin1(kClientiFile), records.join());
    }
    std::unique_ptr<TfrmRicontatta> openList()
    {
        auto w = std::make_unique<TfrmRicontatta>(m_ctx->context, m_card.get());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Collects the record number behind each row, counted from 1, in display order.
    QList<qint64> listed(const TfrmRicontatta& w)
    {
        QList<qint64> records;
        for (int row = 0; row < w.results()->model()->rowCount(); ++row)
            records << w.results()->model()->recordOf(row);
        return records;
    }
};

void TestListWindow::init()
{
    start([](Context& ctx) { return std::make_unique<TfrmClienti>(ctx); });
    // Registering the card is what lets the list find the window to load a record into.
    m_ctx->windows.add(Area::Clienti, m_card.get());
}

void TestListWindow::cleanup()
{
    stop();
}

// Only records 1 and 4 carry a yes. Record 3 has its yes/no bytes left at zero and is left out,
// just like the explicit no. The list is modal, so its state is read inside the handler before it
// is rejected.
void TestListWindow::listsTheTickedCustomersFromTheCard()
{
    writeArchive({cliente(QStringLiteral("Rossi Mario"), QStringLiteral("Preventivo gomme"))
                      .yesNo("chkRicontatta", true),
                  cliente(QStringLiteral("Verdi Luca"), QString()).yesNo("chkRicontatta", false),
                  // Neither yes nor no: bytes left at zero.
                  cliente(QStringLiteral("Neri Anna"), QString()),
                  cliente(QStringLiteral("Bianchi Ugo"), QStringLiteral("Richiamare"))
                      .yesNo("chkRicontatta", true)});
    QString title;
    QList<qint64> records;
    QStringList lines;
    QString focus;
    QVERIFY(withModal([&] { click("cmdRicontatta"); },
                      [&](QWidget* w) {
                          if (auto* list = qobject_cast<TfrmRicontatta*>(w)) {
                              title = list->windowTitle();
                              records = listed(*list);
                              lines = list->results()->model()->lines();
                              focus = list->focusWidget()->objectName();
                          }
                          static_cast<QDialog*>(w)->reject();
                      }));
    QCOMPARE(title, QStringLiteral(" Riepilogo Clienti da ricontattare"));
    QCOMPARE(records, (QList<qint64>{1, 4}));
    const QByteArray archive = m_ctx->readFile(QString::fromLatin1(kClientiFile));
    // The second line comes from record 4, at offset 3 * size, so it is built with the re-contact
    // layout from that record's own bytes.
    QCOMPARE(lines.value(1),
             buildLine(kRicontattaLine, archive.constData() + 3 * kClienteSchema.size()));
    // The questioni text follows the rest of the line after two spaces.
    QVERIFY(lines.value(1).endsWith(QStringLiteral("  Richiamare")));
    QCOMPARE(focus, QStringLiteral("txtTrova"));
    QVERIFY(m_ctx->messages.take().isEmpty());
}

// Both records produce the same line, yet the double-click must load record 1, found by its stored
// number rather than by its text. The email, the tick and the file label checked below all come
// from record 1 only.
void TestListWindow::doubleClickOpensThatLinesOwnRecord()
{
    // A ticked customer and a later one, not ticked, that gives the same line.
    writeArchive({cliente(QStringLiteral("Rossi Mario"), QStringLiteral("Gomme"))
                      .yesNo("chkRicontatta", true)
                      .text("txtEmail", QStringLiteral("primo@esempio.it"))
                      .text("lblFile01", QStringLiteral("/home/doc/patente.pdf")),
                  cliente(QStringLiteral("Rossi Mario"), QStringLiteral("Gomme"))
                      .yesNo("chkRicontatta", false)
                      .text("txtEmail", QStringLiteral("secondo@esempio.it"))});
    const auto w = openList();
    QVERIFY(w);
    QListView* list = w->results()->list();
    const QRect place = list->visualRect(list->model()->index(0, 0));
    // A single click selects the row first, then the double-click at the same point opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());

    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(m_card->position(), QStringLiteral("1"));
    QCOMPARE(field("txtEmail")->text(), QStringLiteral("primo@esempio.it"));
    QVERIFY(field<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(field<QLabel>("lblFile01")->text(), QStringLiteral("/home/doc/patente.pdf"));

    // Stored and ready: a Save rewrites that very record.
    type("txtNote", QStringLiteral("Richiamato"));
    click("cmdSalva");
    const QByteArray archive = m_ctx->readFile(QString::fromLatin1(kClientiFile));
    // The archive still holds two records, so the save rewrote record 1 in place and appended
    // nothing.
    QCOMPARE(archive.size(), 2 * kClienteSchema.size());
    QCOMPARE(record::text(archive.constData(), kClienteSchema.at("txtNote")),
             QStringLiteral("Richiamato"));
}

// With no ticked customer the list is empty; the find button then reports that it has no entries,
// and printing still sends a job with the title and empty data.
void TestListWindow::emptyListAndItsPrintout()
{
    writeArchive({cliente(QStringLiteral("Verdi Luca"), QString()).yesNo("chkRicontatta", false)});
    const auto w = openList();
    QVERIFY(w);
    QCOMPARE(w->results()->model()->rowCount(), 0);
    QTest::mouseClick(w->results()->findButton(), Qt::LeftButton);
    QCOMPARE(m_ctx->messages.take(),
             (MessageLog{{RecordedMessage::Plain,
                          QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna "
                                         "voce.")}}));
    QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_ctx->printer.jobs.size(), 1);
    const ReportDocument& report = m_ctx->printer.jobs[0].report;
    QCOMPARE(report.text(QStringLiteral("memTitolo")),
             QStringLiteral("Riepilogo Clienti da ricontattare"));
    QCOMPARE(report.text(QStringLiteral("memDati")), QString());
}

// The folder in the archive's place makes the load fail, and the list reports it as an error
// rather than showing an empty result as if no one needed a call back.
void TestListWindow::unreadableArchiveIsReported()
{
    // An empty list must not pass for "nobody to call back".
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(QString::fromLatin1(kClientiFile)));
    const auto w = openList();
    QVERIFY(w);
    QCOMPARE(m_ctx->messages.take(), (MessageLog{{RecordedMessage::Error, kArchiveMessage}}));
    QCOMPARE(w->results()->model()->rowCount(), 0);
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
