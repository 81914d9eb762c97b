// The layers of the program and the one way their includes may point:
// app -> subsystems -> forms -> widgets -> archive, report -> platform.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The subsystems form one layer: each may include any other subsystem and every layer below.
const QStringList kSubsystems = {"customers", "fleet",     "warehouse", "contracts",
                                 "schedule",  "summaries", "validators"};

// The folders each folder may include from, itself included.
QSet<QString> allowedFrom(const QString& folder)
{
    const QStringList base = {"platform"};
    // Each lower folder allows itself and what lies beneath it; platform allows only itself.
    if (folder == "platform")
        return {"platform"};
    if (folder == "archive")
        return {"archive", "platform"};
    if (folder == "report")
        return {"report", "platform"};
    if (folder == "widgets")
        return {"widgets", "archive", "platform"};
    if (folder == "forms")
        return {"forms", "widgets", "archive", "report", "platform"};
    if (kSubsystems.contains(folder)) {
        QSet<QString> allowed{"forms", "widgets", "archive", "report", "platform"};
        for (const QString& s : kSubsystems)
            allowed.insert(s);
        return allowed;
    }
    // app and any unknown folder get an empty set. app is not among the data rows, so it is never
    // checked.
    if (folder == "app")
        return {};
    return {};
}

struct Include {
    QString file;
    QString target; // "archive/Record.h", or "<QLineEdit>"
};

QList<Include> includesOf(const QString& folder)
{
    // An unset variable leaves an empty prefix, so the root becomes "/src/<folder>".
    const QString root = qEnvironmentVariable("ROTAVIA_SOURCE_DIR") + "/src/" + folder;
    // moc reads this file too: no raw string, which it would take for a directive.
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*([<\"][^>\"]+[>\"])"),
        QRegularExpression::MultilineOption);
    // The capture keeps its delimiters. For example, #include "archive/Record.h" gives
    // "\"archive/Record.h\"", and #include <QLineEdit> gives "<QLineEdit>".
    QList<Include> found;
    // Subfolders are walked too, taking only .h and .cpp files. Unreadable files are skipped.
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // path.mid(root.size() - folder.size()) keeps the path from the folder name on. For
        // example, root ".../src/forms" and path ".../src/forms/a/B.h" give "forms/a/B.h".
        for (auto m = include.globalMatch(text); m.hasNext();)
            found.append({path.mid(root.size() - folder.size()), m.next().captured(1)});
    }
    return found;
}

bool isWidgetHeader(const QString& angled)
{
    static const QString widgets =
        QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets/");
    // Drops the brackets: "<QLineEdit>" becomes "QLineEdit".
    const QString name = angled.mid(1, angled.size() - 2);
    // A header counts as a widget header when it names QtWidgets itself or a QtWidgets/ path, or
    // when a file of that name exists in Qt's installed QtWidgets header folder.
    return name.startsWith("QtWidgets") || QFile::exists(widgets + name);
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void includesPointOneWay_data();
    void includesPointOneWay();
    void archiveHoldsNoWidget();
};

void TestLayers::includesPointOneWay_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString& f :
         QStringList{"platform", "archive", "report", "widgets", "forms"} + kSubsystems)
        QTest::newRow(qPrintable(f)) << f;
}

void TestLayers::includesPointOneWay()
{
    QFETCH(QString, folder);
    const QList<Include> includes = includesOf(folder);
    // An empty result is skipped only when the folder does not exist. An existing folder that
    // yields no includes fails below, since the check would otherwise pass with nothing seen.
    if (includes.isEmpty() &&
        !QFile::exists(qEnvironmentVariable("ROTAVIA_SOURCE_DIR") + "/src/" + folder))
        QSKIP("no such folder yet");
    QVERIFY2(!includes.isEmpty(), "no include read: the check would see nothing");
    const QSet<QString> allowed = allowedFrom(folder);
    QStringList wrong;
    for (const Include& inc : includes) {
        // Angled includes and quoted ones without a slash (headers of the same folder) are not
        // layer-checked.
        if (!inc.target.startsWith('"') || !inc.target.contains('/'))
            continue;
        // mid(1) drops the opening quote, and the first path part is the layer:
        // "\"archive/Record.h\"" gives "archive".
        const QString layer = inc.target.mid(1).section('/', 0, 0);
        if (!allowed.contains(layer))
            wrong << inc.file + ": " + inc.target;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestLayers::archiveHoldsNoWidget()
{
    // Confirms that the header lookup works before relying on it, so an empty result cannot hide a
    // broken headers path.
    QVERIFY(isWidgetHeader("<QLineEdit>"));
    QVERIFY(!isWidgetHeader("<QString>"));
    QStringList wrong;
    for (const Include& inc : includesOf("archive"))
        if (inc.target.startsWith('<') && isWidgetHeader(inc.target))
            wrong << inc.file + ": " + inc.target;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// No QApplication is needed, since only source files are read.
QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
