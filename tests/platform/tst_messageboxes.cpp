/*
 * Checks that makeMessageBox gives each MessageBoxKind the expected icon, keeps the given text,
 * and shows buttons with the program's own labels in a fixed order. The data function pairs each
 * kind with a QMessageBox icon and the expected button labels. The test function builds a
 * parentless box for each row. It reads the labels by asking for the Ok, Yes, No and Cancel
 * buttons in turn, then checks that the box has no buttons beyond those.
 */
#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

// QTest columns can only hold registered metatypes, so the enum must be declared before it is used
// in addColumn and QFETCH.
Q_DECLARE_METATYPE(MessageBoxKind)

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
};

void TestMessageBoxes::buttons_data()
{
    QTest::addColumn<MessageBoxKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QStringList>("texts");
    const QStringList okCancel{"OK", "Annulla"};
    QTest::newRow("information") << MessageBoxKind::Information << QMessageBox::Information
                                 << okCancel;
    QTest::newRow("warning") << MessageBoxKind::Warning << QMessageBox::Warning << okCancel;
    QTest::newRow("error") << MessageBoxKind::Error << QMessageBox::Critical << okCancel;
    QTest::newRow("plain") << MessageBoxKind::Plain << QMessageBox::NoIcon << QStringList{"OK"};
    QTest::newRow("confirmation") << MessageBoxKind::Confirmation << QMessageBox::Question
                                  << QStringList{"Sì", "No"};
    QTest::newRow("question") << MessageBoxKind::Question << QMessageBox::Question
                              << QStringList{"Sì", "No", "Annulla"};
}

// No translation of Qt's is loaded here: the texts are the program's own.
void TestMessageBoxes::buttons()
{
    QFETCH(MessageBoxKind, kind);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QStringList, texts);
    const auto box = makeMessageBox(kind, nullptr, QStringLiteral("Attenzione: prova."));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->text(), "Attenzione: prova.");
    QStringList shown;
    // Probing in this fixed order sets the order of the shown labels, so each expected list
    // follows Ok, Yes, No, Cancel; the question row, for example, gives "Sì", "No", "Annulla".
    for (auto button : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (QAbstractButton* b = box->button(button))
            shown << b->text();
    QCOMPARE(shown, texts);
    // The probe finds only the four standard roles, so comparing the total count catches any extra
    // button the box might carry.
    QCOMPARE(box->buttons().size(), texts.size());
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
