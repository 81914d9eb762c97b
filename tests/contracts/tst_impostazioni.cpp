// The contract settings in "Zidevizira.ini" and the contract number New proposes.

#include "FullDisk.h"
#include "TestContext.h"
#include "contracts/Impostazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {

// The settings file, read and written in the context's folder.
const QString kIni = QStringLiteral("Zidevizira.ini");
// Stands in for an empty optional, so an absent proposal can be compared as text.
const QString kNone = QStringLiteral("<none>");

QString orNone(const std::optional<QString>& value)
{
    return value.value_or(kNone);
}

} // namespace

// init gives each test a new TestContext, so every test starts with no settings file and a clock
// of its own.
class TestImpostazioni : public QObject {
    Q_OBJECT
private slots:
    void init() { m_ctx = std::make_unique<TestContext>(); }

    void proposal_data();
    void proposal();
    void startNumbers_data();
    void startNumbers();
    void writtenBytes();
    void rememberedRoundTrip();
    void unreadableSettings();
    void fullDiskKeepsSettings();

private:
    std::unique_ptr<TestContext> m_ctx;
};

// Each row gives the settings file (empty: none is written), the contract kind, the archive's
// record count and the expected number. The proposal is the section's Inizio plus the record
// count, with Inizio taken as 1 when missing or blank, and "/year" added only when the flag reads
// "Sì". For example, start 100 with three records gives 103.
void TestImpostazioni::proposal_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<qint64>("records");
    QTest::addColumn<QString>("expected");
    // The sale section with Inizio=100; other rows append lines to it.
    const QByteArray sale = "[Numerazione Contratti Vendita]\r\nInizio=100\r\n";
    QTest::newRow("no file") << QByteArray() << false << qint64(0) << "1";
    QTest::newRow("no file, purchase, two records") << QByteArray() << true << qint64(2) << "3";
    QTest::newRow("start 100, three records") << sale << false << qint64(3) << "103";
    // 100 + 3 = 103, and the clock's year 2025 is appended because the flag is on.
    QTest::newRow("year") << sale + "Indicazione Anno Solare=S\xEC\r\n"
                          << false << qint64(3) << "103/2025";
    // The blanks and tab around the flag are trimmed, so it still counts as yes: 100 + 0 gives
    // "100/2025".
    QTest::newRow("year flag trimmed") << sale + "Indicazione Anno Solare= S\xEC\t\r\n"
                                       << false << qint64(0) << "100/2025";
    QTest::newRow("No") << sale + "Indicazione Anno Solare=No\r\n" << false << qint64(1) << "101";
    // Neither lower-case "si" in the sale section nor the other spelling in the purchase section
    // turns the year on. The purchase section has no Inizio, so 1 + 0 gives "1".
    QTest::newRow("other spellings of yes")
        << sale + "Indicazione Anno Solare=si\r\n[Numerazione Contratti Acquisto]\r\n"
                  "Indicazione Anno Solare=S\xCC\r\n"
        << true << qint64(0) << "1";
    // Inizio=0 is kept as 0, not replaced by the default 1.
    QTest::newRow("start 0") << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=0\r\n")
                             << false << qint64(0) << "0";
    // A blank start counts as 1, as a missing one does: 1 + 4 = 5.
    QTest::newRow("blank start") << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=  \r\n")
                                 << false << qint64(4) << "5";
    QTest::newRow("sale settings leave purchases alone")
        << sale + "Indicazione Anno Solare=S\xEC\r\n"
        << true << qint64(3) << "4";
    QTest::newRow("purchase settings leave sales alone")
        << QByteArray("[Numerazione Contratti Acquisto]\r\nInizio=50\r\n"
                      "Indicazione Anno Solare=S\xEC\r\n")
        << false << qint64(0) << "1";
    QTest::newRow("purchase") << QByteArray("[Numerazione Contratti Acquisto]\r\nInizio=50\r\n")
                              << true << qint64(2) << "52";
    // A start that is not an integer gives no proposal at all, not a fallback number.
    QTest::newRow("not an integer")
        << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=abc\r\n") << false << qint64(0)
        << kNone;
    // 999999999 + 4000000000 = 4999999999, past the 32-bit range, so the sum has to be made in 64
    // bits.
    QTest::newRow("largest start and many records")
        << QByteArray("[Numerazione Contratti Vendita]\r\nInizio=999999999\r\n") << false
        << qint64(4000000000) << "4999999999";
}

void TestImpostazioni::proposal()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, purchase);
    QFETCH(qint64, records);
    QFETCH(QString, expected);
    // The year is the clock's, whatever archive is open.
    m_ctx->clock.current = QDateTime(QDate(2025, 3, 10), QTime(9, 0));
    // Rows with an empty file write nothing, so they test a missing settings file.
    if (!file.isEmpty())
        m_ctx->writeFile(kIni, file);
    const ContractKind kind = purchase ? ContractKind::Acquisto : ContractKind::Vendita;
    QCOMPARE(orNone(proposeNumber(m_ctx->context, kind, records)), expected);
    QCOMPARE(m_ctx->readFile(kIni), file); // reading writes nothing
}

// Each row gives the Inizio text and the start it must give. startNumber accepts at most nine
// ASCII digits, trims surrounding blanks and allows leading zeros. Empty or blank text means 1.
// Any sign, decimal comma, exponent, inner blank or non-ASCII digit is refused.
void TestImpostazioni::startNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected"); // -1: not an integer
    QTest::newRow("empty") << "" << qint64(1);
    QTest::newRow("blanks") << " \t " << qint64(1);
    QTest::newRow("leading zeros") << "007" << qint64(7);
    QTest::newRow("trimmed") << " 12 " << qint64(12);
    QTest::newRow("nine digits") << "123456789" << qint64(123456789);
    QTest::newRow("ten digits") << "1234567890" << qint64(-1);
    QTest::newRow("letters") << "abc" << qint64(-1);
    QTest::newRow("decimal") << "1,5" << qint64(-1);
    QTest::newRow("negative") << "-3" << qint64(-1);
    QTest::newRow("plus") << "+3" << qint64(-1);
    QTest::newRow("exponent") << "1e3" << qint64(-1);
    QTest::newRow("inner blank") << "1 2" << qint64(-1);
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << qint64(-1);
}

void TestImpostazioni::startNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(startNumber(text).value_or(-1), expected);
}

// Sections appear in the order they are first written, and every line ends in CR LF. Text is one
// byte per character, so "Forlì" ends in byte 0xEC. The Luogo value " Forlì " is stored trimmed,
// and the year flag is written as "No" or "Sì".
void TestImpostazioni::writtenBytes()
{
    QVERIFY(writeNumbering(m_ctx->context, ContractKind::Vendita, {QStringLiteral("100"), true}));
    QVERIFY(writeRemembered(m_ctx->context, ContractKind::Acquisto,
                            {QStringLiteral("Autosalone Forlì"), QStringLiteral(" Forlì "),
                             QStringLiteral("Forlì"), QStringLiteral("Mario Rossi")}));
    QVERIFY(writeNumbering(m_ctx->context, ContractKind::Acquisto, {QStringLiteral("7"), false}));
    // Writing again replaces the values where they stand.
    QVERIFY(writeNumbering(m_ctx->context, ContractKind::Vendita, {QStringLiteral("12"), false}));
    QCOMPARE(m_ctx->readFile(kIni), QByteArray("[Numerazione Contratti Vendita]\r\n"
                                               "Inizio=12\r\n"
                                               "Indicazione Anno Solare=No\r\n"
                                               "[Contratti Acquisto]\r\n"
                                               "Ditta=Autosalone Forl\xEC\r\n"
                                               "Luogo=Forl\xEC\r\n"
                                               "Foro=Forl\xEC\r\n"
                                               "Titolare Privacy=Mario Rossi\r\n"
                                               "[Numerazione Contratti Acquisto]\r\n"
                                               "Inizio=7\r\n"
                                               "Indicazione Anno Solare=No\r\n"));
    // Turning the flag back on rewrites only that line; the sale section stays at the top.
    QVERIFY(writeNumbering(m_ctx->context, ContractKind::Vendita, {QStringLiteral("12"), true}));
    QVERIFY(m_ctx->readFile(kIni).startsWith("[Numerazione Contratti Vendita]\r\nInizio=12\r\n"
                                             "Indicazione Anno Solare=S\xEC\r\n"));
}

// Quotes, an ampersand and an equals sign in a value must come back unchanged. The privacy holder
// carries line breaks followed by a fake section setting Inizio=99.
void TestImpostazioni::rememberedRoundTrip()
{
    const RememberedFields written{
        QStringLiteral("Autosalone \"Rossi\" & C. s.n.c."), QStringLiteral("Forlì"),
        QStringLiteral("Tribunale = Forlì"),
        QStringLiteral("Mario\r\n[Numerazione Contratti Vendita]\nInizio=99")};
    QVERIFY(writeRemembered(m_ctx->context, ContractKind::Vendita, written));
    const auto sale = readRemembered(m_ctx->context, ContractKind::Vendita);
    QVERIFY(sale);
    QCOMPARE(sale->ditta, written.ditta);
    QCOMPARE(sale->luogo, written.luogo);
    QCOMPARE(sale->foro, written.foro);
    // A line break never starts a line of its own, so no value plants a setting.
    QCOMPARE(sale->privacy, QStringLiteral("Mario  [Numerazione Contratti Vendita] Inizio=99"));
    // Inizio=99 was not taken as a setting: with no sale start, 1 + 0 gives "1".
    QCOMPARE(orNone(proposeNumber(m_ctx->context, ContractKind::Vendita, 0)), QStringLiteral("1"));
    // A section that was never written reads as empty fields, not as a failure.
    const auto purchase = readRemembered(m_ctx->context, ContractKind::Acquisto);
    QVERIFY(purchase);
    QVERIFY(purchase->ditta.isEmpty() && purchase->luogo.isEmpty() && purchase->foro.isEmpty() &&
            purchase->privacy.isEmpty());
}

// A folder named Zidevizira.ini stands where the file should be. Every read and write must then
// fail, and the folder must be left in place.
void TestImpostazioni::unreadableSettings()
{
    QVERIFY(QDir(m_ctx->dir.path()).mkdir(kIni));
    const Context& ctx = m_ctx->context;
    QVERIFY(!readRemembered(ctx, ContractKind::Vendita));
    QVERIFY(!readNumbering(ctx, ContractKind::Acquisto));
    QCOMPARE(orNone(proposeNumber(ctx, ContractKind::Vendita, 0)), kNone);
    QVERIFY(!writeRemembered(ctx, ContractKind::Vendita, {QStringLiteral("a"), {}, {}, {}}));
    QVERIFY(!writeNumbering(ctx, ContractKind::Acquisto, {QStringLiteral("5"), true}));
    QVERIFY(QFileInfo(m_ctx->path(kIni)).isDir());
}

// Outside the full-disk setup, the test hands over to runOnFullDisk and returns. Inside it, the
// settings live on the full disk's folder.
void TestImpostazioni::fullDiskKeepsSettings()
{
    if (!onFullDisk())
        return runOnFullDisk();
    m_ctx->context.folder = fullDiskFolder();
    QVERIFY(writeNumbering(m_ctx->context, ContractKind::Vendita, {QStringLiteral("5"), false}));
    const QByteArray before = m_ctx->readFile(kIni);
    QVERIFY(fillDisk());
    // Once the disk is full, both writes must fail and the file must keep the bytes written
    // before.
    QVERIFY(!writeNumbering(m_ctx->context, ContractKind::Vendita, {QStringLiteral("6"), true}));
    QVERIFY(!writeRemembered(m_ctx->context, ContractKind::Vendita,
                             {QString(200, u'x'), QString(30, u'y'), {}, {}}));
    QCOMPARE(m_ctx->readFile(kIni), before);
    // Only the settings file is in the folder, so a failed write leaves no other file behind.
    QCOMPARE(fullDiskFiles(), QStringList{kIni});
}

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
