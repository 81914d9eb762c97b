/*
 * Checks that Criteria counts only the criteria that are not blank, and that it matches a raw
 * customer record only when every counted criterion occurs in its own field. Each oneCriterion row
 * sets the name field's bytes directly, length byte included. This lets the rows probe case
 * folding, kept spaces, characters outside Windows-1252 and length bytes above the field's
 * capacity. twoCriteria builds a whole record with RecordBuilder and combines a name criterion
 * with a town criterion.
 */
#include "Records.h"
#include "archive/Cp1252.h"
#include "archive/Criteria.h"
#include "customers/ClienteRecord.h"

#include <QTest>

#include <algorithm>

namespace {

// The tests copy bytes to kName.offset; the rows on corrupt length bytes show that this name field
// holds 50 bytes.
const FieldRef kName = kClienteSchema.ref("txtCliente");
const FieldRef kTown = kClienteSchema.ref("txtComuneRes");

// A field as it is stored: its length byte, then its Windows-1252 bytes.
QByteArray stored(const QString& text)
{
    const QByteArray bytes = cp1252::encode(text);
    // A field is its byte count as one char followed by the bytes, so stored("Ro") gives 0x02, R,
    // o.
    return char(bytes.size()) + bytes;
}

// A customer whose name field holds exactly these bytes from its length byte on; bytes past
// the field's capacity run on into the fields after it.
QByteArray customer(const QByteArray& nameField)
{
    // The record starts all zero, so every byte outside the copied name bytes is zero, and a name
    // running past its capacity spills into the next fields inside the same buffer.
    QByteArray record(kClienteSchema.size(), '\0');
    std::copy(nameField.begin(), nameField.end(), record.begin() + kName.offset);
    return record;
}

} // namespace

class TestCriteria : public QObject {
    Q_OBJECT
private slots:
    void oneCriterion_data();
    void oneCriterion();
    void twoCriteria_data();
    void twoCriteria();
};

void TestCriteria::oneCriterion_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("counted");
    QTest::addColumn<bool>("found");

    const QString name = QStringLiteral("Rossi Mario");
    // Case is folded for unaccented letters only: ROSSI finds Rossi, but the accented rows below
    // show ò and Ò compared as different bytes in either direction.
    QTest::newRow("capitals find a capital initial") << stored(name) << "ROSSI" << 1 << true;
    QTest::newRow("capitals find small letters") << stored("rossi mario") << "ROSSI" << 1 << true;
    QTest::newRow("small letters find capitals") << stored("ROSSI MARIO") << "rossi" << 1 << true;
    QTest::newRow("anywhere in the field") << stored(name) << "SSI MA" << 1 << true;
    QTest::newRow("not there") << stored(name) << "Bianchi" << 1 << false;
    QTest::newRow("accented letter as stored")
        << stored(QString::fromUtf8("Niccolò")) << QString::fromUtf8("COLò") << 1 << true;
    QTest::newRow("accented capital not folded")
        << stored(QString::fromUtf8("Niccolò")) << QString::fromUtf8("NICCOLÒ") << 1 << false;
    QTest::newRow("accented small letter does not find the capital")
        << stored(QString::fromUtf8("ÉLITE AUTO")) << QString::fromUtf8("élite") << 1 << false;
    // The curly quotes and the euro sign must match themselves, while the letters around them
    // still fold.
    QTest::newRow("signs of 0x80 to 0x9F, letters folded")
        << stored(QString::fromUtf8("Acconto “Saldo” 500 €")) << QString::fromUtf8("“SALDO” 500 €")
        << 1 << true;
    // A criterion is not trimmed, so its space must be in the field: Rossi ends its field, but in
    // Rossi Mario a space follows Rossi.
    QTest::newRow("trailing space kept") << stored("Rossi") << "Rossi " << 1 << false;
    QTest::newRow("trailing space found inside") << stored(name) << "rossi " << 1 << true;
    QTest::newRow("leading space kept") << stored("Rossi") << " Rossi" << 1 << false;
    // A criterion of only blanks or control characters is dropped, so count() is 0 and matches()
    // with no criteria is true.
    QTest::newRow("spaces only ignored") << stored(name) << "   " << 0 << true;
    QTest::newRow("controls only ignored") << stored(name) << "\t\r\n \x1f" << 0 << true;
    QTest::newRow("empty criterion, empty field") << stored("") << "" << 0 << true;
    QTest::newRow("criterion, empty field") << stored("") << "a" << 1 << false;
    QTest::newRow("criterion longer than the field") << stored("Ro") << "Rossi" << 1 << false;
    QTest::newRow("whole field") << stored(name) << "rossi mario" << 1 << true;
    QTest::newRow("a question mark finds a stored one") << stored("Cosa?") << "?" << 1 << true;
    // A character outside Windows-1252 makes the criterion match nothing, even a stored ? or a
    // field that holds every other word of it.
    QTest::newRow("outside Windows-1252 matches nothing")
        << stored(QString::fromUtf8("Ditta ? Ā")) << QString::fromUtf8("Ā") << 1 << false;
    QTest::newRow("outside Windows-1252 does not match the stored ?")
        << stored("Ditta ?") << QString::fromUtf8("Ā") << 1 << false;
    QTest::newRow("emoji matches nothing")
        << stored("Ditta ??") << QString::fromUtf8("\U0001F600") << 1 << false;
    QTest::newRow("lone surrogate matches nothing")
        << stored("Ditta ?") << QString(QChar(0xD800)) << 1 << false;
    QTest::newRow("Windows-1252 word beside an impossible character")
        << stored("Rossi ?") << QString::fromUtf8("Rossi Ā") << 1 << false;
    // The length byte 5 limits the field to Rossi, so Mario, though present in the buffer, is not
    // searched.
    QTest::newRow("bytes past the length are not the field")
        << QByteArray("\x05RossiMario", 11) << "mario" << 1 << false;
    // Length 0xFF is clamped to the 50-byte capacity: the field is 45 x's then Rossi, so xrossi
    // ends exactly at byte 50 and matches, while rossim would need byte 51.
    QTest::newRow("corrupt length clamped to the capacity, inside")
        << QByteArray(1, char(0xFF)) + QByteArray(45, 'x') + "Rossi" + "Mario"
        << "xrossi" << 1 << true;
    QTest::newRow("corrupt length clamped to the capacity, across the end")
        << QByteArray(1, char(0xFF)) + QByteArray(45, 'x') + "Rossi" + "Mario"
        << "rossim" << 1 << false;
    // A length of 51 is clamped the same way: the field ends at the a after 49 x's, so xa is found
    // but ab needs the 51st byte.
    QTest::newRow("length 51 on a field of 50")
        << QByteArray(1, char(51)) + QByteArray(49, 'x') + "ab"
        << "xa" << 1 << true;
    QTest::newRow("length 51 on a field of 50, the 51st byte")
        << QByteArray(1, char(51)) + QByteArray(49, 'x') + "ab"
        << "ab" << 1 << false;
}

void TestCriteria::oneCriterion()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(int, counted);
    QFETCH(bool, found);
    Criteria criteria;
    criteria.add(kName, typed);
    // count() and fields() must agree on how many criteria were kept.
    QCOMPARE(criteria.count(), counted);
    QCOMPARE(criteria.fields().size(), std::size_t(counted));
    QCOMPARE(criteria.matches(customer(field).constData()), found);
}

void TestCriteria::twoCriteria_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("town");
    QTest::addColumn<bool>("found");
    // The customer is Rossi Mario of Forlì.
    QTest::newRow("both found") << "ROSSI" << QString::fromUtf8("forlì") << true;
    QTest::newRow("second with an accented capital")
        << "rossi" << QString::fromUtf8("FORLÌ") << false;
    QTest::newRow("name only") << "rossi"
                               << "Milano" << false;
    QTest::newRow("town only") << "Bianchi"
                               << "forl" << false;
    QTest::newRow("neither") << "Bianchi"
                             << "Milano" << false;
    QTest::newRow("town blank") << "mario"
                                << "  " << true;
    QTest::newRow("name blank") << ""
                                << "orl" << true;
    QTest::newRow("each in the other's field") << "forl"
                                               << "rossi" << false;
}

void TestCriteria::twoCriteria()
{
    QFETCH(QString, name);
    QFETCH(QString, town);
    QFETCH(bool, found);
    const QByteArray record = RecordBuilder(kClienteSchema)
                                  .text("txtCliente", QStringLiteral("Rossi Mario"))
                                  .text("txtComuneRes", QString::fromUtf8("Forlì"));
    // matches() holds only if each counted criterion is found in its own field, as the rows with
    // one match, or with the texts swapped between fields, show.
    Criteria criteria;
    criteria.add(kName, name);
    criteria.add(kTown, town);
    QCOMPARE(criteria.matches(record.constData()), found);
}

QTEST_APPLESS_MAIN(TestCriteria)
#include "tst_criteria.moc"
