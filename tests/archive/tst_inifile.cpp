/*
 * Tests readIniValue, which reads one value from a Windows-1252 INI file by section and key, and
 * writeIniValue, which sets one value while keeping every other line. init gives each test
 * function and row a fresh temporary folder, and put and bytes write and read its file byte for
 * byte. Reading returns the supplied default when the section or key is absent. It returns an
 * empty optional when the path is not a regular file of at most IniFile::maxBytes. Writing returns
 * false in those cases and when the new contents cannot be stored, leaving the old bytes in place.
 */
#include "FullDisk.h"
#include "OddFiles.h"
#include "archive/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void read_data();
    void read();
    void write_data();
    void write();
    void lineBreakInValueBecomesSpace_data();
    void lineBreakInValueBecomesSpace();
    void missingFileReadsDefaultAndIsCreated();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile();
    void unreadableFileIsAnError();
    void oddFileIsNeitherReadNorWritten_data();
    void oddFileIsNeitherReadNorWritten();
    void linkAndLongestFileAreRead();

private:
    QString path() const { return m_dir->filePath("Zidevizira.ini"); }
    void put(const QByteArray& bytes) const;
    QByteArray bytes() const;
    // Replacing it in init deletes the previous folder with its files, so every test starts with
    // no file at path().
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestIniFile::put(const QByteArray& bytes) const
{
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray TestIniFile::bytes() const
{
    QFile f(path());
    // An absent or unreadable file reads as empty bytes, so a comparison with expected content
    // fails rather than aborting.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestIniFile::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QByteArray crlf = "[Accesso]\r\nValore=4A5B\r\n";
    QTest::newRow("crlf") << crlf << "Accesso"
                          << "Valore"
                          << "4A5B";
    QTest::newRow("lf only") << QByteArray("[Accesso]\nValore=4A5B\n") << "Accesso"
                             << "Valore"
                             << "4A5B";
    QTest::newRow("no final line end") << QByteArray("[Accesso]\r\nValore=4A5B") << "Accesso"
                                       << "Valore"
                                       << "4A5B";
    // Section and key names match regardless of case and surrounding blanks, and the value is
    // trimmed too.
    QTest::newRow("case of names and blanks")
        << QByteArray(" [ accesso ] \r\n  VALORE = 4A5B \r\n") << "Accesso"
        << "Valore"
        << "4A5B";
    // The file is decoded as Windows-1252, so the single byte after S reads as ì; a section name
    // may hold a space.
    QTest::newRow("windows-1252 and a space in the section")
        << QByteArray("[Contratti Vendita]\r\nAnno=S\xEC\r\n") << "Contratti Vendita"
        << "Anno" << QString::fromUtf8("Sì");
    // Quotes are part of the value: stripping them would change what was written.
    QTest::newRow("quoted value") << QByteArray("[A]\r\nK=\" x \"\r\n") << "A"
                                  << "K"
                                  << "\" x \"";
    // Only the first = splits key from value; everything after it, later = signs included, is the
    // value.
    QTest::newRow("value holding =") << QByteArray("[A]\r\nK=a=b\r\n") << "A"
                                     << "K"
                                     << "a=b";
    QTest::newRow("same key in another section")
        << QByteArray("[Altro]\r\nValore=1\r\n[Accesso]\r\nValore=2\r\n") << "Accesso"
        << "Valore"
        << "2";
    // A line starting with ; is a comment, and a key before the first section belongs to none, so
    // both rows read the default.
    QTest::newRow("commented key") << QByteArray("[Accesso]\r\n;Valore=1\r\n") << "Accesso"
                                   << "Valore"
                                   << "default";
    QTest::newRow("key before any section") << QByteArray("Valore=1\r\n[Accesso]\r\n") << "Accesso"
                                            << "Valore"
                                            << "default";
    QTest::newRow("missing section") << crlf << "Altro"
                                     << "Valore"
                                     << "default";
    QTest::newRow("empty file") << QByteArray() << "Accesso"
                                << "Valore"
                                << "default";
}

void TestIniFile::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    put(file);
    QCOMPARE(readIniValue(path(), section, key, "default"), std::optional<QString>(expected));
}

void TestIniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // A missing section is appended at the end with the key as its only line, encoded in
    // Windows-1252.
    QTest::newRow("new section with a space, cp1252 value")
        << QByteArray("[Accesso]\r\nValore=00\r\n") << "Contratti Vendita"
        << "Anno" << QString::fromUtf8("Sì")
        << QByteArray("[Accesso]\r\nValore=00\r\n[Contratti Vendita]\r\nAnno=S\xEC\r\n");
    // Names match regardless of case, but the rewritten line keeps the file's own spelling Valore.
    // Comments with ; or #, blank lines and other sections are copied unchanged.
    QTest::newRow("replace keeps comments and other sections")
        << QByteArray("; impostazioni\r\n[Accesso]\r\n# nota\r\nValore=00\r\nAltro=1\r\n\r\n"
                      "[Logo]\r\nFile=x\r\n")
        << "accesso"
        << "valore"
        << "A1B2"
        << QByteArray("; impostazioni\r\n[Accesso]\r\n# nota\r\nValore=A1B2\r\nAltro=1\r\n\r\n"
                      "[Logo]\r\nFile=x\r\n");
    // Lines ending in LF alone are all kept, but the whole file is written back with CRLF.
    QTest::newRow("lf-only file updated, every line kept, crlf written")
        << QByteArray("; commento\n[Contratti Vendita]\nNumero=5\n\n[Accesso]\nValore=00\n")
        << "Contratti Vendita"
        << "Numero"
        << "6"
        << QByteArray(
               "; commento\r\n[Contratti Vendita]\r\nNumero=6\r\n\r\n[Accesso]\r\nValore=00\r\n");
    // A new key goes right after the section's last key line, so the blank line before [B] stays
    // after it.
    QTest::newRow("new key goes after the section's last key, before blank lines")
        << QByteArray("[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n") << "A"
        << "J"
        << "3" << QByteArray("[A]\r\nK=1\r\nJ=3\r\n\r\n[B]\r\nK=2\r\n");
    // Bytes on lines that are not changed are copied back exactly as they were.
    QTest::newRow("bytes outside cp1252 text kept")
        << QByteArray("[A]\r\nX=\x81\xFF\r\nK=1\r\n") << "A"
        << "K"
        << "2" << QByteArray("[A]\r\nX=\x81\xFF\r\nK=2\r\n");
    QTest::newRow("empty file") << QByteArray() << "Accesso"
                                << "Valore"
                                << "FF" << QByteArray("[Accesso]\r\nValore=FF\r\n");
    QTest::newRow("quotes written and read back")
        << QByteArray() << "Contratti Vendita"
        << "Ditta" << QString::fromUtf8("\"Da Mario €\"")
        << QByteArray("[Contratti Vendita]\r\nDitta=\"Da Mario \x80\"\r\n");
}

void TestIniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    put(before);
    // Reading the key back must return the value just written, so writing and reading agree on
    // spacing, quotes and encoding.
    QVERIFY(writeIniValue(path(), section, key, value));
    QCOMPARE(bytes(), after);
    QCOMPARE(readIniValue(path(), section, key), std::optional<QString>(value));
}

void TestIniFile::lineBreakInValueBecomesSpace_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("LF") << "Roma\n[Numerazione Contratti Vendita]\nInizio=abc"
                        << "Roma [Numerazione Contratti Vendita] Inizio=abc";
    // CR and LF each become one space, so CR LF leaves two; the bracketed text stays inside the
    // value, and the file gains no section of that name.
    QTest::newRow("CR LF") << "Roma\r\n[Numerazione Contratti Vendita]\r\nInizio=abc"
                           << "Roma  [Numerazione Contratti Vendita]  Inizio=abc";
    QTest::newRow("CR") << "Roma\r[Numerazione Contratti Vendita]\rInizio=abc"
                        << "Roma [Numerazione Contratti Vendita] Inizio=abc";
}

// A value can never plant a line, so no setting can write another.
void TestIniFile::lineBreakInValueBecomesSpace()
{
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    QVERIFY(writeIniValue(path(), "Contratti Vendita", "Luogo", value));
    // toLatin1 suffices because every readBack text is ASCII.
    QCOMPARE(bytes(), "[Contratti Vendita]\r\nLuogo=" + readBack.toLatin1() + "\r\n");
    QCOMPARE(readIniValue(path(), "Contratti Vendita", "Luogo"), std::optional<QString>(readBack));
    QCOMPARE(readIniValue(path(), "Numerazione Contratti Vendita", "Inizio", "nessuno"),
             std::optional<QString>("nessuno"));
}

void TestIniFile::missingFileReadsDefaultAndIsCreated()
{
    // A missing file is not a read error, and writing creates it with one section and one key.
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(readIniValue(path(), "Accesso", "Valore", "d"), std::optional<QString>("d"));
    QVERIFY(writeIniValue(path(), "Accesso", "Valore", "0A"));
    QCOMPARE(bytes(), QByteArray("[Accesso]\r\nValore=0A\r\n"));
}

void TestIniFile::failedWriteKeepsOldFile()
{
    put("[Accesso]\r\nValore=00\r\n");
    // Without write permission on the folder the new contents cannot be stored. Permissions are
    // restored before QSKIP, which returns at once, so the temporary folder can still be removed.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool written = writeIniValue(path(), "Accesso", "Valore", "11");
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written)
        QSKIP("the folder stays writable for this user");
    QCOMPARE(bytes(), QByteArray("[Accesso]\r\nValore=00\r\n"));
}

void TestIniFile::fullDiskKeepsOldFile()
{
    // Outside the full-disk setup the test hands over to runOnFullDisk and ends here. Inside it,
    // the file is written while space remains and the disk is then filled.
    if (!onFullDisk())
        return runOnFullDisk();
    const QString file = fullDiskFolder() + "Zidevizira.ini";
    const QByteArray before = "[Contratti Vendita]\r\nNumero=5\r\n";
    QVERIFY(writeIniValue(file, "Contratti Vendita", "Numero", "5"));
    QVERIFY(fillDisk());
    QVERIFY(!writeIniValue(file, "Contratti Vendita", "Numero", "6"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), before);
    // The failed write must leave the earlier bytes and no other file in the folder.
    QCOMPARE(fullDiskFiles(), QStringList{"Zidevizira.ini"});
}

void TestIniFile::unreadableFileIsAnError()
{
    // A folder in the file's place can be neither read nor replaced, and it stays a folder.
    QVERIFY(QDir(m_dir->path()).mkdir("Zidevizira.ini"));
    QCOMPARE(readIniValue(path(), "Accesso", "Valore"), std::nullopt);
    QVERIFY(!writeIniValue(path(), "Accesso", "Valore", "11"));
    QVERIFY(QFileInfo(path()).isDir());
}

void TestIniFile::oddFileIsNeitherReadNorWritten_data()
{
    QTest::addColumn<OddFile>("kind");
    QTest::newRow("fifo") << OddFile::Fifo;
    QTest::newRow("link to /dev/zero") << OddFile::LinkToZero;
    QTest::newRow("folder") << OddFile::Folder;
    QTest::newRow("one byte too long") << OddFile::TooLong;
}

void TestIniFile::oddFileIsNeitherReadNorWritten()
{
    QFETCH(OddFile, kind);
    const OddFileAt odd(kind, path(), "[Accesso]\r\nValore=00\r\n");
    QVERIFY(odd.made());
    // odd.made() must hold before the calls and odd.intact() after them, so neither the failed
    // read nor the failed write disturbs the thing at path().
    QCOMPARE(readIniValue(path(), "Accesso", "Valore"), std::nullopt);
    QVERIFY(!writeIniValue(path(), "Accesso", "Valore", "11"));
    QVERIFY(odd.intact());
}

void TestIniFile::linkAndLongestFileAreRead()
{
    // Padding with LF to exactly IniFile::maxBytes gives the largest file still read; the blank
    // lines do not disturb the lookup.
    put(QByteArray("[Accesso]\r\nValore=4A5B\r\n").leftJustified(IniFile::maxBytes, '\n'));
    QCOMPARE(readIniValue(path(), "Accesso", "Valore"), std::optional<QString>("4A5B"));
    const QString link = m_dir->filePath("collegamento.ini");
    // A link to a regular file is followed and read like the file itself.
    QVERIFY(QFile::link(path(), link));
    QCOMPARE(readIniValue(link, "Accesso", "Valore"), std::optional<QString>("4A5B"));
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
