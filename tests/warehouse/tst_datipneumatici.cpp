// The tyre data window over the warehouse card's make, model and tyre grades.

#include "ArticoloCard.h"
#include "CardTest.h"
#include "warehouse/DatiPneumatici.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Window field and the card control it feeds, in the Enter order.
const QList<std::pair<const char*, const char*>> kPairs{
    {"txtMarca", "txtMarca"},       {"txtModello", "txtModello"}, {"txtConsumo", "memConsumo"},
    {"txtAderenza", "memAderenza"}, {"txtRumore", "memRumore"},   {"txtOnde", "memOnde"}};

// Returns the QLineEdit that holds a named field's text. This is an editable combo's own line
// edit, the widget itself when it is a line edit, or null otherwise.
QLineEdit* editOf(QWidget* w, const char* name)
{
    QWidget* field = child<QWidget>(w, QLatin1String(name));
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

} // namespace

class TestDatiPneumatici : public CardTest {
    Q_OBJECT
public:
    TestDatiPneumatici() : CardTest("txtMarca") {}

private slots:
    // Each test gets a new card from makeArticoloCard and stops it afterwards, so values filled by
    // one test do not reach the next.
    void init() { start(makeArticoloCard); }
    void cleanup() { stop(); }

    void window();
    void showsTheCardsValues();
    void writesBack_data();
    void writesBack();
    void cancelChangesNothing();
    void enterCycle();

private:
    // Writes the values to the card controls in kPairs order, so values must have at least six
    // entries.
    void fillCard(const QStringList& values)
    {
        for (qsizetype i = 0; i < kPairs.size(); ++i)
            m_card->setFieldText(kPairs[i].second, values[i]);
    }
    // Reads the card controls back in the same order as fillCard, so the result compares directly
    // with a list made for it.
    QStringList cardValues() const
    {
        QStringList values;
        for (const auto& [field, control] : kPairs)
            values << m_card->fieldText(control);
        return values;
    }
    // Opens the tyre data window from the card and passes it to act. If act leaves the window
    // visible, it is rejected so the modal loop ends. A failing QVERIFY inside returns only from
    // the inner lambda.
    void withWindow(const std::function<void(TfrmDatiPneumatici*)>& act)
    {
        QVERIFY(withModal([&] { openTyreData(*m_card); },
                          [&](QWidget* w) {
                              auto* window = qobject_cast<TfrmDatiPneumatici*>(w);
                              QVERIFY(window);
                              act(window);
                              if (window->isVisible())
                                  window->reject();
                          }));
    }
};

// The window must be modal, fixed in size, without close or minimize and maximize buttons, and
// centred on the card. Its combos offer fixed lists but stay editable with a 12-character limit,
// so other grades can still be typed.
void TestDatiPneumatici::window()
{
    withWindow([this](TfrmDatiPneumatici* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral(" Dati pneumatici"));
        QVERIFY(w->isModal());
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(w->geometry().center(), m_card->geometry().center());
        QCOMPARE(child<QLabel>(w, "lblIstruzioni")->text(),
                 QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul "
                                "pulsante Salva per salvare le modifiche."));
        for (const char* picture :
             {"imgPneumatico", "imgConsumo", "imgAderenza", "imgRumore", "imgOnde"})
            QVERIFY2(!child<QLabel>(w, picture)->pixmap().isNull(), picture);
        QCOMPARE(child<QLabel>(w, "lblDecibel")->text(), QStringLiteral("dB"));
        QCOMPARE(child<QPushButton>(w, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
        QCOMPARE(child<QPushButton>(w, "btnAnnulla")->text(), QStringLiteral("Annulla"));
        const QStringList classes{"A", "B", "C", "D", "E", "F", "G"};
        for (const char* name : {"txtConsumo", "txtAderenza", "txtOnde"}) {
            auto* combo = child<QComboBox>(w, name);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // qstrcmp is non-zero for every name except txtOnde, so only txtOnde expects 1 to 3.
            const QStringList expected =
                qstrcmp(name, "txtOnde") ? classes : QStringList{"1", "2", "3"};
            QCOMPARE(items, expected);
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->lineEdit()->maxLength(), 12);
        }
        QCOMPARE(editOf(w, "txtRumore")->maxLength(), 12);
        QCOMPARE(editOf(w, "txtMarca")->maxLength(), 250);
        QCOMPARE(editOf(w, "txtModello")->maxLength(), 250);
    });
}

void TestDatiPneumatici::showsTheCardsValues()
{
    // "B" is in the list, but shown as a text: no entry is chosen.
    fillCard({" Pirelli ", "Cinturato P7", "B", "A", "71", "2"});
    // The window trims the card's text, so ' Pirelli ' shows as Pirelli, and the focus starts in
    // txtMarca.
    withWindow([](TfrmDatiPneumatici* w) {
        QStringList shown;
        for (const auto& [field, control] : kPairs)
            shown << editOf(w, field)->text();
        QCOMPARE(shown, (QStringList{"Pirelli", "Cinturato P7", "B", "A", "71", "2"}));
        for (const char* name : {"txtConsumo", "txtAderenza", "txtOnde"})
            QCOMPARE(child<QComboBox>(w, name)->currentIndex(), -1);
        QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("txtMarca"));
    });
}

// An empty typed list leaves the fields as the card filled them, so Applica writes the same values
// back. Typed texts are trimmed on the way back, grades outside the combo lists such as Z are kept
// as typed, and an emptied make is written back as empty.
void TestDatiPneumatici::writesBack_data()
{
    QTest::addColumn<QStringList>("card");
    QTest::addColumn<QStringList>("typed"); // the six fields' new texts; empty: none typed
    QTest::addColumn<QStringList>("after");
    QTest::newRow("empty grades stay empty")
        << QStringList{"Michelin", "Alpin 6", "", "", "", ""} << QStringList()
        << QStringList{"Michelin", "Alpin 6", "", "", "", ""};
    QTest::newRow("all six, trimmed, outside the lists too")
        << QStringList{"Michelin", "Alpin 6", "C", "B", "70", "1"}
        << QStringList{"Bridgestone ", " Blizzak", "Z", " A ", "68", "3"}
        << QStringList{"Bridgestone", "Blizzak", "Z", "A", "68", "3"};
    QTest::newRow("make emptied") << QStringList{"Michelin", "Alpin 6", "C", "B", "70", "1"}
                                  << QStringList{"", "Alpin 6", "C", "B", "70", "1"}
                                  << QStringList{"", "Alpin 6", "C", "B", "70", "1"};
}

void TestDatiPneumatici::writesBack()
{
    QFETCH(QStringList, card);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, after);
    fillCard(card);
    withWindow([&](TfrmDatiPneumatici* w) {
        for (qsizetype i = 0; i < typed.size(); ++i)
            editOf(w, kPairs[i].first)->setText(typed[i]);
        QTest::mouseClick(child<QPushButton>(w, "btnApplica"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(cardValues(), after);
}

// Annulla hides the window and leaves the card untouched, even after every field was changed to X.
void TestDatiPneumatici::cancelChangesNothing()
{
    const QStringList before{"Michelin", "Alpin 6", "C", "B", "70", "1"};
    fillCard(before);
    withWindow([](TfrmDatiPneumatici* w) {
        for (const auto& [field, control] : kPairs)
            editOf(w, field)->setText(QStringLiteral("X"));
        QTest::mouseClick(child<QPushButton>(w, "btnAnnulla"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(cardValues(), before);
}

void TestDatiPneumatici::enterCycle()
{
    withWindow([](TfrmDatiPneumatici* w) {
        // The window is made active and waited for, so focusWidget names the field that receives
        // each Return.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QStringList visited;
        // The loop runs seven times for six fields, so the last entry records Enter from txtOnde
        // wrapping back to txtMarca.
        for (qsizetype i = 0; i <= kPairs.size(); ++i) {
            visited << w->focusWidget()->objectName();
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(visited, (QStringList{"txtMarca", "txtModello", "txtConsumo", "txtAderenza",
                                       "txtRumore", "txtOnde", "txtMarca"}));
        // The last Enter went on to txtModello, and its frame with it.
        QVERIFY(child<QWidget>(w, "effModello")->isVisible());
        QVERIFY(!child<QWidget>(w, "effMarca")->isVisible());
    });
}

QTEST_MAIN(TestDatiPneumatici)
#include "tst_datipneumatici.moc"
