#include "TestContext.h"
#include "app/Guida.h"
#include "app/HelpTopics.h"
#include "app/QtHelp.h"
#include "widgets/LinkLabel.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestGuida : public QObject {
    Q_OBJECT
private slots:
    void topics_data();
    void topics();
    void topicsAreTheFifteen();
    void topicNamesWhatItsWindowsOffer_data();
    void topicNamesWhatItsWindowsOffer();
    void windowLooks();
    void setTopicShowsTitleAndText();
    void manualLink_data();
    void manualLink();
    void releaseOutsideDoesNotOpen();
    void helpDoorOpensModalWindowAndDestroysIt();
};

namespace {

const char* const kTitles[] = {
    "Uno sguardo a Rotavia.",
    "Contratti di acquisto e di vendita veicoli.",
    "Applicazione Parco Automezzi.",
    "Applicazione Anagrafica Clienti.",
    "Applicazione Magazzino Autoricambi.",
    "Applicazione Scadenzario Manutenzioni.",
    "Applicazione Inventario Articoli.",
    "Visualizzazione inventario articoli.",
    "Riepilogo veicoli venduti e disponibili.",
    "Visualizzazione scadenze e appuntamenti.",
    "Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel.",
    "Esportazione archivio contratti in Microsoft Excel.",
    "Esportazione archivio Clienti in Microsoft Excel.",
    "Esportazione archivio magazzino in Microsoft Excel.",
    "Esportazione archivio Flotta Automezzi in Microsoft Excel.",
};

QColor linkColour(const LinkLabel* link)
{
    return link->palette().color(QPalette::WindowText);
}

} // namespace

void TestGuida::topics_data()
{
    QTest::addColumn<QString>("title");
    for (const char* t : kTitles)
        QTest::newRow(t) << QString::fromUtf8(t);
}

void TestGuida::topics()
{
    QFETCH(QString, title);
    const HelpTopic* topic = findHelpTopic(title);
    QVERIFY(topic);
    QCOMPARE(topic->title, title);
    const QStringList paragraphs = topic->text.split("\r\n\r\n");
    QVERIFY(paragraphs.size() >= 3);
    for (const QString& p : paragraphs) {
        QVERIFY2(p.size() > 40, qPrintable(p));
        QVERIFY(!p.contains('\n') && !p.contains('\r'));
        QCOMPARE(p, p.trimmed());
        QVERIFY2(p.endsWith('.') || p.endsWith(':'), qPrintable(p));
        QVERIFY(!p.contains("%1") && !p.contains("%2"));
    }
}

void TestGuida::topicsAreTheFifteen()
{
    QCOMPARE(helpTopics().size(), qsizetype(std::size(kTitles)));
    QVERIFY(findHelpTopic("Uno sguardo a Rotavia.")->text.contains("Rotavia"));
    QCOMPARE(findHelpTopic("Uno sguardo a Rotavia"), nullptr);
    QCOMPARE(findHelpTopic(QString()), nullptr);
}

void TestGuida::topicNamesWhatItsWindowsOffer_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("files");    // a paragraph naming one names them all
    QTest::addColumn<QStringList>("promises"); // what the windows do not do
    QTest::newRow("deadline lists")
        << "Visualizzazione scadenze e appuntamenti."
        << QStringList{"Scadenze_Imminenti.xls", "Scadenze_Giornaliere.xls", "Scadenze_Mensili.xls"}
        << QStringList{"doppio clic"};
    QTest::newRow("contract export")
        << "Esportazione archivio contratti in Microsoft Excel."
        << QStringList{"Contratti_Vendita_Veicoli.xls", "Contratti_Acquisto_Veicoli.xls"}
        << QStringList{};
}

void TestGuida::topicNamesWhatItsWindowsOffer()
{
    QFETCH(QString, title);
    QFETCH(QStringList, files);
    QFETCH(QStringList, promises);
    const QString text = findHelpTopic(title)->text;
    for (const QString& file : files)
        QVERIFY2(text.contains('"' + file + '"'), qPrintable(file));
    for (const QString& p : text.split("\r\n\r\n"))
        for (const QString& file : files)
            if (p.contains(file))
                for (const QString& other : files)
                    QVERIFY2(p.contains(other), qPrintable(other + " missing in: " + p));
    for (const QString& promise : promises)
        QVERIFY2(!text.contains(promise, Qt::CaseInsensitive), qPrintable(promise));
}

void TestGuida::windowLooks()
{
    TestContext tc;
    TfrmGuida w(tc.context);
    w.show();
    QCOMPARE(w.windowTitle(), " Guida all'utilizzo del software");
    QCOMPARE(w.size(), QSize(670, 572));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(w.lblTitolo->text(), "Argomento della guida.");
    QCOMPARE(w.lblTitolo->font().family(), "Arial");
    QCOMPARE(w.lblTitolo->font().pointSize(), 16);
    QVERIFY(w.lblTitolo->font().bold());
    QCOMPARE(w.txtGuida->font().family(), "Verdana");
    QCOMPARE(w.txtGuida->font().pointSize(), 12);
    QVERIFY(w.txtGuida->font().bold());
    QVERIFY(w.txtGuida->isReadOnly());
    QVERIFY(w.txtGuida->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(w.lnkWeb->text(), "Visualizza guida in formato PDF");
    QCOMPARE(linkColour(w.lnkWeb), QColor::fromRgba(0xFF00008B));
    QVERIFY(w.lnkWeb->font().underline());
    QCOMPARE(w.btnChiudi->text(), "Chiudi");
    for (QWidget* c : {static_cast<QWidget*>(w.lblTitolo), static_cast<QWidget*>(w.txtGuida),
                       static_cast<QWidget*>(w.lnkWeb), static_cast<QWidget*>(w.imgPDF),
                       static_cast<QWidget*>(w.btnChiudi)})
        QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
}

void TestGuida::setTopicShowsTitleAndText()
{
    TestContext tc;
    TfrmGuida w(tc.context);
    const HelpTopic& topic = helpTopics().at(1);
    w.setTopic(topic.title);
    w.show();
    QCOMPARE(w.lblTitolo->text(), topic.title);
    QCOMPARE(w.txtGuida->toPlainText(), QString(topic.text).replace("\r\n", "\n"));
    QCOMPARE(w.txtGuida->textCursor().position(), 0);

    // Typing changes nothing.
    w.txtGuida->setFocus();
    QTest::keyClicks(w.txtGuida, "xyz");
    QCOMPARE(w.txtGuida->toPlainText(), QString(topic.text).replace("\r\n", "\n"));
}

void TestGuida::manualLink_data()
{
    QTest::addColumn<bool>("onPicture");
    QTest::newRow("lnkWeb") << false;
    QTest::newRow("imgPDF") << true;
}

void TestGuida::manualLink()
{
    QFETCH(bool, onPicture);
    TestContext tc;
    TfrmGuida w(tc.context);
    w.show();
    QWidget* target = onPicture ? static_cast<QWidget*>(w.imgPDF) : w.lnkWeb;
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(linkColour(w.lnkWeb), QColor::fromRgba(0xFFFFA500));
    QVERIFY(tc.shell.commands.isEmpty());
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(linkColour(w.lnkWeb), QColor::fromRgba(0xFF00008B));
    QCOMPARE(tc.shell.commands, QStringList{'"' + tc.path("Guida.pdf") + '"'});
    QVERIFY(tc.messages.shown.isEmpty());
}

void TestGuida::releaseOutsideDoesNotOpen()
{
    TestContext tc;
    TfrmGuida w(tc.context);
    w.show();
    QTest::mousePress(w.lnkWeb, Qt::LeftButton);
    QTest::mouseRelease(w.lnkWeb, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(linkColour(w.lnkWeb), QColor::fromRgba(0xFF00008B));
    QVERIFY(tc.shell.commands.isEmpty());
}

void TestGuida::helpDoorOpensModalWindowAndDestroysIt()
{
    TestContext tc;
    QtHelp help;
    help.setContext(&tc.context);
    QWidget owner;
    owner.show();

    QString seenTitle;
    QWidget* seenParent = nullptr;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TfrmGuida*>(QApplication::activeModalWidget());
        if (!w)
            return;
        seenTitle = w->lblTitolo->text();
        seenParent = w->parentWidget();
        wasModal = w->isModal();
        QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
    });
    QTimer fallback; // never leave the test hanging on an open dialog
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] {
        if (auto* w = QApplication::activeModalWidget())
            w->close();
    });
    fallback.start(5000);
    help.show(&owner, HelpTopicId::AnagraficaClienti);
    QCOMPARE(seenTitle, "Applicazione Anagrafica Clienti.");
    QCOMPARE(seenParent, &owner);
    QVERIFY(wasModal);
    QVERIFY(owner.findChildren<TfrmGuida*>().isEmpty());
}

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
