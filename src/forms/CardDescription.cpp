/*
 * Holds the table of standard commands and checks a card description for inconsistencies,
 * collecting the problems as Italian messages. cardProblems walks the sections, the schema fields,
 * the order tables, the commands, the column boxes and the printout. Along the way it fills sets
 * of names: claim records each control name once, and later checks look names up in those sets. An
 * empty result means nothing was found, and only a missing schema stops the walk early.
 */
#include "forms/CardDescription.h"

#include <QFile>
#include <QSet>

namespace {

// standardCommand searches this table by kind, and the first match wins. A command that leaves its
// name or icon null takes them from here.
const StandardCommand kStandard[] = {
    {Cmd::Nuovo, "cmdNuovo", "Nuovo", "nuovo",
     "Prepara la schermata per la registrazione di una nuova scheda."},
    {Cmd::Duplica, "cmdDuplica", "Duplica", "duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {Cmd::Allega, "cmdFile", "Allega file", "allega", "Allega file alla scheda corrente."},
    {Cmd::Salva, "cmdSalva", "Salva", "salva", "Salva la scheda corrente in archivio."},
    {Cmd::Trova, "cmdTrova", "Trova", "trova", "Trova una scheda in archivio."},
    {Cmd::Anteprima, "cmdAnteprima", "Anteprima", "anteprima", "Visualizza l'anteprima di stampa."},
    {Cmd::Stampa, "cmdStampa", "Stampa", "stampa", "Stampa la scheda corrente."},
    {Cmd::Pdf, "cmdPDF", "Crea PDF", "pdf", "Esporta la scheda in formato PDF."},
    {Cmd::Esporta, "cmdEsporta", "Esporta archivio", "esporta",
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {Cmd::Guida, "cmdGuida", "Guida", "guida",
     "Visualizza la pagina della guida sensibile al contesto."},
    {Cmd::Esci, "cmdEsci", "Esci", "esci", "Esci da questa schermata di lavoro."},
};

QString name(const char* n)
{
    // A null name reads "(senza nome)" in messages, so no message is ever built from a null
    // pointer.
    return n ? QString::fromLatin1(n) : QStringLiteral("(senza nome)");
}

bool isHiddenLabel(std::string_view name)
{
    // A schema field with one of these prefixes may have no visible control; it is claimed as a
    // label instead.
    return name.starts_with("lbl") || name.starts_with("mem");
}

} // namespace

const StandardCommand& standardCommand(Cmd kind)
{
    for (const StandardCommand& c : kStandard)
        if (c.kind == kind)
            return c;
    // Any kind missing from the table, such as Own, gets this static entry with every pointer
    // null. A static is used so the returned reference stays valid.
    static const StandardCommand none{Cmd::Own, nullptr, nullptr, nullptr, nullptr};
    return none;
}

QList<std::pair<const char*, const char*>> attachmentResets()
{
    // These are the same six names as the attachment dialog's kLabels, each paired with empty
    // text.
    return {{"lblFile01", ""}, {"lblFile02", ""}, {"lblFile03", ""},
            {"lblDesc01", ""}, {"lblDesc02", ""}, {"lblDesc03", ""}};
}

QStringList cardProblems(const CardDescription& card)
{
    QStringList problems;
    const auto problem = [&problems](const QString& text) { problems.append(text); };
    // Nothing else can be checked without a schema, so the result is this single message.
    if (!card.schema)
        return {QStringLiteral("nessun tracciato record")};
    const RecordSchema& schema = *card.schema;
    // Exactly one of fileName and yearExtension must be set. For example, a fixed file with no
    // extension gives false against true, which passes, while both set or both null is reported.
    if (!card.archive.fileName == !card.archive.yearExtension)
        problem(QStringLiteral("l'archivio deve essere un file fisso oppure annuale"));

    // Every name a control gets, and which of them take the Enter and Tab order.
    QSet<QString> names;
    QSet<QString> placed;
    QSet<QString> editable;
    QSet<QString> focusable;
    // A null or empty name, or one already claimed, is reported and makes claim return false.
    // Callers then skip that name's further checks, and each repeat is reported again.
    const auto claim = [&](const char* n, const QString& what) {
        if (!n || !*n) {
            problem(what + QStringLiteral(" senza nome"));
            return false;
        }
        if (names.contains(name(n))) {
            problem(QStringLiteral("nome ripetuto: ") + name(n));
            return false;
        }
        names.insert(name(n));
        return true;
    };
    const auto needIcon = [&](const char* icon, const char* owner) {
        // A null icon is reported just like one with no :/icons/<icon>.svg resource.
        if (!icon || !QFile::exists(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))))
            problem(QStringLiteral("icona mancante per ") + name(owner) + QStringLiteral(": ") +
                    name(icon));
    };

    for (const CardSection& section : card.sections) {
        if (section.picture)
            needIcon(section.picture, "sezione");
        for (const auto& row : section.rows) {
            for (const CardField& f : row) {
                if (!claim(f.name, QStringLiteral("campo")))
                    continue;
                const int index = schema.indexOf(f.name);
                if (index < 0) {
                    problem(QStringLiteral("campo che il record non ha: ") + name(f.name));
                    continue;
                }
                const bool yesNo = schema.field(index).kind == FieldKind::YesNo;
                // The mismatch is reported in either direction: a yes/no field shown by another
                // kind of control, or a Check control on a field that is not yes/no.
                if (yesNo != (f.kind == CardField::Check))
                    problem(QStringLiteral("il campo ") + name(f.name) +
                            QStringLiteral(" è una casella sì/no solo da una parte"));
                placed.insert(name(f.name));
                if (f.picture)
                    needIcon(f.picture, f.name);
                // Every placed field can take focus, but only those that are not checkboxes can be
                // edited. So the Enter order, the first focus and the save checks can never name a
                // checkbox.
                focusable.insert(name(f.name));
                if (f.kind != CardField::Check)
                    editable.insert(name(f.name));
                for (const CardButton& b : f.buttons) {
                    // A button needs an icon only when it has no caption and its name was claimed.
                    // A hint is required in every case.
                    if (claim(b.name, QStringLiteral("pulsante di ") + name(f.name)) && !b.caption)
                        needIcon(b.icon, b.name);
                    if (!b.hint)
                        problem(QStringLiteral("pulsante senza suggerimento: ") + name(b.name));
                }
            }
        }
    }
    for (const FieldDef& f : schema.fields()) {
        const QString n = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
        if (placed.contains(n))
            continue;
        // An unplaced field is accepted only as a hidden label, and claiming it keeps a command or
        // box from reusing its name.
        if (!isHiddenLabel(f.name))
            problem(QStringLiteral("campo del record senza controllo: ") + n);
        else
            claim(f.name.data(), QStringLiteral("etichetta"));
    }

    const auto check = [&](const char* n, const QSet<QString>& among, const QString& table) {
        if (!n || !among.contains(name(n)))
            problem(table + QStringLiteral(": nome sconosciuto ") + name(n));
    };
    // Defaults, kept fields and Duplica resets may name any record field, hidden labels included,
    // unlike the order tables.
    QSet<QString> fields = placed;
    for (const FieldDef& f : schema.fields())
        fields.insert(QString::fromLatin1(f.name.data(), qsizetype(f.name.size())));
    for (const char* n : card.enterOrder)
        check(n, editable, QStringLiteral("ordine di Invio"));
    for (const char* n : card.tabOrder)
        check(n, focusable, QStringLiteral("ordine di tabulazione"));
    if (card.firstFocus)
        check(card.firstFocus, editable, QStringLiteral("primo campo"));
    for (const SaveCheck& c : card.saveChecks) {
        check(c.field, editable, QStringLiteral("controlli di Salva"));
        if (!c.warning)
            problem(QStringLiteral("controllo di Salva senza messaggio: ") + name(c.field));
    }
    for (const auto& [n, value] : card.defaults)
        check(n, fields, QStringLiteral("valori iniziali"));
    for (const char* n : card.keptOnClear)
        check(n, fields, QStringLiteral("campi conservati"));
    for (const auto& [n, value] : card.duplicateResets)
        check(n, fields, QStringLiteral("campi di Duplica"));

    QSet<Cmd> present;
    for (const Command& c : card.commands) {
        // Gaps and arrows are neither claimed nor counted. Under a column placement each one is
        // reported.
        if (c.kind == Cmd::Gap || c.kind == Cmd::Navigation) {
            if (card.commandPlace == CommandPlace::Column)
                problem(QStringLiteral("spazi e frecce stanno solo in una barra"));
            continue;
        }
        const StandardCommand& usual = standardCommand(c.kind);
        const char* n = c.name ? c.name : usual.name;
        // Own commands may repeat, while every other kind may appear only once.
        if (c.kind != Cmd::Own && present.contains(c.kind))
            problem(QStringLiteral("comando ripetuto: ") + name(n));
        present.insert(c.kind);
        if (!claim(n, QStringLiteral("comando")))
            continue;
        needIcon(c.icon ? c.icon : usual.icon, n);
        if (c.kind == Cmd::Own && (!c.caption || !c.hint))
            problem(QStringLiteral("comando senza etichetta o suggerimento: ") + name(n));
    }
    for (const ColumnBox& box : card.columnBoxes) {
        if (card.commandPlace != CommandPlace::Column)
            problem(QStringLiteral("i riquadri sotto i comandi stanno solo sotto una colonna"));
        if (claim(box.picture, QStringLiteral("immagine di un riquadro")))
            needIcon(box.icon, box.picture);
        claim(box.button, QStringLiteral("pulsante di un riquadro"));
        if (!box.caption || !box.hint)
            problem(QStringLiteral("riquadro senza etichetta o suggerimento: ") + name(box.button));
    }
    // These names are reserved so that no field, command or box can take them.
    for (const char* n :
         {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "lblPosizione", "panInfo"})
        claim(n, QStringLiteral("controllo della scheda"));
    // Only a yearly archive also reserves lblFile.
    if (card.archive.yearExtension)
        claim("lblFile", QStringLiteral("controllo della scheda"));

    const bool prints = present.contains(Cmd::Stampa) || present.contains(Cmd::Anteprima) ||
                        present.contains(Cmd::Pdf);
    // Any of print, preview or PDF requires a printout with a title and exactly cardRowCount rows.
    // Every field a printout row refers to must also exist.
    if (prints) {
        if (!card.printout.title || card.printout.rows.size() != std::size_t(cardRowCount))
            problem(QStringLiteral("la stampa della scheda vuole titolo e 24 righe"));
        for (const PrintoutRow& row : card.printout.rows)
            for (const QString& n : printoutFields(row.value))
                if (!fields.contains(n))
                    problem(QStringLiteral("stampa: campo sconosciuto ") + n);
    }
    if (present.contains(Cmd::Pdf) && !card.printout.pdfFile)
        problem(QStringLiteral("Crea PDF senza nome del file"));
    // A front panel is allowed if and only if the archive is yearly. For example, a yearly card
    // without a panel is reported.
    if (!card.frontPanel != !card.archive.yearExtension)
        problem(QStringLiteral("un archivio annuale si apre dal pannello iniziale, e solo lui"));
    return problems;
}
