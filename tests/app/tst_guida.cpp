/*
 * Tests the help window, the help topic texts and the PDF manual that sits beside the program. The
 * topic tests check the texts themselves and TfrmGuida's look, links and modal use. The manual
 * tests read the words of Guida.pdf with their pages and positions and rebuild the chapter list
 * from the index page. They then check each chapter's page, wording and pictures, using the
 * pdfimages tool for the pictures.
 */
#include "PdfWords.h"
#include "TestContext.h"
#include "app/Guida.h"
#include "app/HelpTopics.h"
#include "app/QtHelp.h"
#include "widgets/LinkLabel.h"

#include <QApplication>
#include <QFile>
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
    void manualIndexGivesEachChapterItsPage();
    void manualChapterSays_data();
    void manualChapterSays();
    void manualShowsTheWindows();
};

namespace {

// Every help topic title; topicsAreTheFifteen requires the program to have exactly this many
// topics.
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

QString manualPath()
{
    // The manual is looked for in the directory named by ROTAVIA_BIN_DIR, which the test run must
    // set.
    return qEnvironmentVariable("ROTAVIA_BIN_DIR") + "/Guida.pdf";
}

struct IndexEntry {
    QString title; // "1. Primo avvio ..."
    int page;      // from 1, as printed
};

// The lines of the index page that start with a chapter number and end with a page number;
// the dot leaders between them are left out.
QList<IndexEntry> manualIndex(const QList<PdfWord>& words)
{
    const int indexPage = findPhrase(words, "Indice").page;
    QList<QList<PdfWord>> lines;
    for (const PdfWord& w : words) {
        // A word made only of dots is a leader and is dropped; an empty word passes this test too
        // and is dropped as well.
        if (w.page != indexPage || w.text.count('.') == w.text.size())
            continue;
        // A word joins the current line while its vertical centre is no more than 1 unit from that
        // of the line's first word; otherwise it starts a new line. This relies on the words
        // arriving in reading order.
        if (lines.isEmpty() || qAbs(lines.last().first().box.center().y() - w.box.center().y()) > 1)
            lines.append(QList<PdfWord>());
        lines.last().append(w);
    }
    static const QRegularExpression number(R"(^\d+\.$)");
    QList<IndexEntry> entries;
    for (const QList<PdfWord>& line : lines) {
        bool isPage = false;
        const int page = line.last().text.toInt(&isPage);
        // A chapter line has a number such as "1.", at least one title word and a page number. For
        // example, the words "1." "Primo" … "accesso." "3" give the title "1. Primo avvio e
        // password di accesso." and page 3.
        if (line.size() < 3 || !number.match(line.first().text).hasMatch() || !isPage)
            continue;
        QStringList title;
        for (qsizetype i = 0; i + 1 < line.size(); ++i)
            title << line.at(i).text;
        entries.append({title.join(' '), page});
    }
    return entries;
}

// Every word of the pages from `first` to `last` (from 1, as printed), one space between.
QString pagesText(const QList<PdfWord>& words, int first, int last)
{
    QStringList text;
    for (const PdfWord& w : words)
        if (w.page + 1 >= first && w.page + 1 <= last)
            text << w.text;
    return text.join(' ');
}

QColor linkColour(const LinkLabel* link)
{
    // The link shows its state through the palette's text colour, which the link tests compare.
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
    // Paragraphs are separated by a blank line with Windows line ends. Each must be a single
    // trimmed line of more than 40 characters that ends in a full stop or colon, with no %1 or %2
    // left unfilled.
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
    // findHelpTopic matches the whole title, full stop included; a title without the full stop, or
    // an empty one, finds nothing.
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
    // Each file name must appear in double quotes, and any paragraph that names one file must name
    // all of them.
    for (const QString& file : files)
        QVERIFY2(text.contains('"' + file + '"'), qPrintable(file));
    for (const QString& p : text.split("\r\n\r\n"))
        for (const QString& file : files)
            if (p.contains(file))
                for (const QString& other : files)
                    QVERIFY2(p.contains(other), qPrintable(other + " missing in: " + p));
    // Promises are phrases the topic must not contain, compared ignoring case.
    for (const QString& promise : promises)
        QVERIFY2(!text.contains(promise, Qt::CaseInsensitive), qPrintable(promise));
}

void TestGuida::windowLooks()
{
    TestContext tc;
    TfrmGuida w(tc.context);
    w.show();
    QCOMPARE(w.windowTitle(), " Guida all'utilizzo del software");
    // The size is fixed at 670×572: minimum equals maximum, and there is no close button in the
    // title bar.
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
    // Every control must lie wholly inside the window.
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
    // The topic is set before show. The text box then shows it with each \r\n turned into \n and
    // the cursor at the start, so the top of the text is visible.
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
    // The picture beside the link acts as the link, and it colours the link's text too.
    QWidget* target = onPicture ? static_cast<QWidget*>(w.imgPDF) : w.lnkWeb;
    // Pressing turns the link to its pressed colour but runs nothing. The PDF opens only on
    // release, quoted for the shell, and the link goes back to its resting colour.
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
    // Releasing outside the link, at (-5, -5), restores the colour without opening the manual.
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
    // help.show runs the window modally, so the checks must run from a zero-time timer that fires
    // inside the dialog's event loop. The timer records what it sees and clicks Chiudi.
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
    // If a modal window is still open after five seconds it is closed, so show() returns and the
    // comparisons fail instead of hanging.
    fallback.start(5000);
    help.show(&owner, HelpTopicId::AnagraficaClienti);
    QCOMPARE(seenTitle, "Applicazione Anagrafica Clienti.");
    QCOMPARE(seenParent, &owner);
    QVERIFY(wasModal);
    // Once show() returns, no help window is left among the owner's children.
    QVERIFY(owner.findChildren<TfrmGuida*>().isEmpty());
}

// The index lists the chapters in order, each with the page where its title stands at the top,
// and every page after the title page carries its own number.
void TestGuida::manualIndexGivesEachChapterItsPage()
{
    QVERIFY2(QFile::exists(manualPath()), qPrintable(manualPath()));
    const QList<PdfWord> words = pdfWords(manualPath());
    const QList<IndexEntry> index = manualIndex(words);
    // The manual has two chapters that are not help topics; one of them is the first chapter.
    QCOMPARE(index.size(), helpTopics().size() + 2);
    QCOMPARE(index.first().title, "1. Primo avvio e password di accesso.");
    for (const HelpTopic& t : helpTopics())
        QVERIFY2(std::any_of(index.begin(), index.end(),
                             [&](const IndexEntry& e) { return e.title.endsWith(' ' + t.title); }),
                 qPrintable(t.title));
    for (qsizetype i = 0; i < index.size(); ++i) {
        const IndexEntry& e = index.at(i);
        // The entries must be numbered 1, 2, 3 and so on, in order.
        QVERIFY2(e.title.startsWith(QString::number(i + 1) + ". "), qPrintable(e.title));
        // The heading must be on the printed page the index gives, within 20 units of the top of
        // that page.
        const PdfWord heading = findPhrase(words, e.title, 1); // the first is the index line
        QVERIFY2(heading.page >= 0, qPrintable(e.title));
        QCOMPARE(heading.page + 1, e.page);
        QVERIFY2(heading.box.top() < 20, qPrintable(e.title)); // at the top of its page
    }
    const int pages = pdfPageCount(manualPath());
    QVERIFY(pages >= index.last().page);
    // The page number must be a word of its own, lower than 260 units from the top, on the page it
    // names.
    for (int page = 2; page <= pages; ++page)
        QVERIFY2(std::any_of(words.begin(), words.end(),
                             [&](const PdfWord& w) {
                                 return w.page + 1 == page && w.box.top() > 260 &&
                                        w.text == QString::number(page);
                             }),
                 qPrintable(QString::number(page)));
}

void TestGuida::manualChapterSays_data()
{
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("first access")
        << "Primo avvio e password di accesso."
        << QStringList{
               "\"parolainiziale\"", "Maiuscole e minuscole non contano",
               "Cambia Password",    "Vecchia PW:",
               "Conferma nuova PW:", "eliminare il file \"unins000.dll\"",
               "./run.sh",           "solo quando nella cartella del programma non ce n'è nessuno"};
    QTest::newRow("checks")
        << "Controlli di codice fiscale, partita IVA, carta di pagamento e IBAN."
        << QStringList{"Il codice fiscale digitato è VALIDO.",
                       "Attenzione: il codice fiscale digitato è ERRATO.",
                       "16 caratteri alfanumerici.",
                       "11 caratteri numerici.",
                       "dall'Ufficio IVA del Comune di",
                       "4 Visa, 5 MasterCard",
                       "La carta di credito è del tipo",
                       "L'IBAN digitato è VALIDO.",
                       "Attenzione: l'IBAN digitato è ERRATO!",
                       "27 caratteri alfanumerici."};
}

// What a chapter says, read on its own pages.
void TestGuida::manualChapterSays()
{
    QFETCH(QString, chapter);
    QFETCH(QStringList, phrases);
    const QList<PdfWord> words = pdfWords(manualPath());
    const QList<IndexEntry> index = manualIndex(words);
    const auto it = std::find_if(index.begin(), index.end(), [&](const IndexEntry& e) {
        // Matching on ". " + chapter skips the chapter number and needs the whole title.
        return e.title.endsWith(". " + chapter);
    });
    QVERIFY2(it != index.end(), qPrintable(chapter));
    // A chapter runs up to the page before the next entry's page, and the last chapter runs to the
    // end of the file. If chapter 1 starts on page 3 and chapter 2 on page 5, chapter 1's text
    // comes from pages 3 and 4.
    const int last = it + 1 == index.end() ? pdfPageCount(manualPath()) : (it + 1)->page - 1;
    const QString text = pagesText(words, it->page, last);
    for (const QString& phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
}

// Pictures of the program's windows: sharp enough to read, never wider than the text, one of
// them the customer card at its full size.
void TestGuida::manualShowsTheWindows()
{
    QProcess p;
    // pdfimages -list prints two header lines, then one row per image. Width is in column 3,
    // height in column 4 and horizontal pixels per inch in column 12.
    p.start("pdfimages", {"-list", manualPath()});
    QVERIFY(p.waitForFinished(60000));
    const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    int images = 0;
    bool card = false;
    for (const QString& row : rows.mid(2)) {
        const QStringList c = row.simplified().split(' ');
        // Masks and other rows that are not images are skipped; the short-row test also drops the
        // trailing empty line.
        if (c.size() < 14 || c.at(2) != "image")
            continue;
        ++images;
        const int width = c.at(3).toInt();
        const int height = c.at(4).toInt();
        const int ppi = c.at(12).toInt();
        QVERIFY2(ppi >= 150, qPrintable(row));
        // The printed width in millimetres is pixels × 25.4 / ppi. For example, 1000 pixels at 150
        // ppi is about 169 mm, just within the 170 mm limit.
        QVERIFY2(width * 25.4 / ppi <= 170, qPrintable(row));
        // The card picture is at least 995 pixels wide, with a 995:692 shape to within 1 %. For
        // example, 1990 × 1384 matches exactly.
        card = card || (width >= 995 && qAbs(width * 692 - height * 995) <= width * 692 / 100);
    }
    QVERIFY2(images >= 5, qPrintable(rows.join('\n')));
    QVERIFY(card);
}

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
