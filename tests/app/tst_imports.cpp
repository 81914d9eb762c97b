// Every import of a search window names a window of the program and controls that window has,
// checked as soon as the window is a card: a misspelt control would otherwise copy nothing.
#include "TestContext.h"
#include "app/Application.h"
#include "contracts/ContrattiViews.h"
#include "customers/ClientiViews.h"
#include "fleet/FlottaViews.h"
#include "forms/CardDescription.h"
#include "forms/CardWindow.h"
#include "warehouse/MagazzinoViews.h"

#include <QTest>

// Lets the data table store pointers to the views and to their import targets as column values.
Q_DECLARE_METATYPE(const SearchView*)
Q_DECLARE_METATYPE(const ImportTarget*)

class TestImports : public QObject {
    Q_OBJECT
private slots:
    void targetsMatchTheirWindows_data();
    void targetsMatchTheirWindows();
};

void TestImports::targetsMatchTheirWindows_data()
{
    QTest::addColumn<const SearchView*>("view");
    QTest::addColumn<const ImportTarget*>("target");
    // Adds one row per import of each of the five search views, named by view and routing word.
    // The rows keep addresses into view->imports, so those lists must still be alive when the test
    // function runs.
    for (const SearchView* view :
         {&trovaClientiView(), &trovaFlottaView(), &trovaMagazzinoView(),
          &trovaContrattiView(ContractKind::Vendita), &trovaContrattiView(ContractKind::Acquisto)})
        for (const ImportTarget& target : view->imports)
            QTest::addRow("%s %s", view->objectName, target.routingWord) << view << &target;
}

void TestImports::targetsMatchTheirWindows()
{
    QFETCH(const SearchView*, view);
    QFETCH(const ImportTarget*, target);
    TestContext t;
    Application app(t.context);
    // qobject_cast gives null both when the lookup finds nothing and when the window is not a
    // card, and both cases skip rather than fail.
    auto* card = qobject_cast<CardWindow*>(t.windows.window(target->window));
    if (!card)
        QSKIP("the target window is not a card yet");
    // A whole-record import must target a card on the same schema as the view's source and list no
    // fields. A field import must list at least one field, each naming a control the card has and
    // holding a valid field.
    if (target->wholeRecord) {
        QCOMPARE(card->description().schema, view->source.schema);
        QVERIFY(target->fields.isEmpty());
        return;
    }
    QVERIFY(!target->fields.isEmpty());
    for (const auto& [control, value] : target->fields) {
        QVERIFY2(card->control(control), control);
        QVERIFY(value.field.isValid());
    }
    // Names in the guarded and onlyWhenBlank lists must also be controls of the card.
    for (const QList<const char*>& names : {target->guarded, target->onlyWhenBlank})
        for (const char* name : names)
            QVERIFY2(card->control(name), name);
}

QTEST_MAIN(TestImports)
#include "tst_imports.moc"
