#pragma once

// Two small cards that use every option of a card description, for the workflow all cards
// share: a plain card with its commands in a column, and a yearly card with a toolbar behind a
// year panel.

#include "forms/CardWindow.h"
#include "forms/FieldKinds.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

inline constexpr std::array<FieldDef, 8> kProvaFields{{
    {"txtNome", 20},
    {"txtCitta", 20},
    {"txtProv", 2},
    {"txtImporto", 12},
    {"chkAttivo", 2, FieldKind::YesNo},
    {"txtNote", 40},
    {"lblFile01", 30},
    {"memGrado", 5}, // a hidden value Duplicate keeps
}};
inline constexpr RecordSchema kProvaSchema{kProvaFields};
inline constexpr int kProvaSize = 139;
static_assert(kProvaSchema.size() == kProvaSize);

inline constexpr std::array<PrintoutRow, cardRowCount> kProvaRows{{
    {"Nome:", "{txtNome}"},
    {"Città:", "{txtCitta} {txtProv}"},
    {"Attivo:", "{chkAttivo}"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
}};
static_assert(printoutNamesKnown(kProvaSchema, kProvaRows));

inline const char* const kNomeMissing = "Attenzione: indicare il nome.";
inline const char* const kProvShort = "Attenzione: la provincia vuole due lettere.";

inline QList<CardSection> provaSections()
{
    using namespace kind;
    return {{"sez-persona",
             {{text("txtNome", "Nome:", 3), text("txtCitta", "Città:", 2), province("txtProv")},
              {amount("txtImporto", "Importo:", 4),
               check("chkAttivo", "Attivo", "Annota che la scheda è attiva.")}}},
            {nullptr, {{text("txtNote", "Note:")}}}};
}

// Commands in a column, a fixed archive, Duplicate that empties the attachment only.
inline const CardDescription& plainCard()
{
    static const CardDescription card{
        .objectName = "frmProva",
        .caption = " Prova - Schede",
        .schema = &kProvaSchema,
        .archive = {.fileName = "Prova.pro"},
        .sections = provaSections(),
        .saveChecks = {{"txtNome", kNomeMissing}},
        .defaults = {{"txtImporto", "0,00"}},
        .duplicateResets = {{"lblFile01", ""}},
        .commands = {standard(Cmd::Nuovo), standard(Cmd::Duplica), standard(Cmd::Salva),
                     standard(Cmd::Anteprima), standard(Cmd::Stampa), standard(Cmd::Pdf),
                     standard(Cmd::Guida), standard(Cmd::Esci)},
        .help = HelpTopicId::AnagraficaClienti,
        .printout = {"SCHEDA DI PROVA", "Prova.pdf", kProvaRows},
    };
    return card;
}

// A year panel as small as it can be: the year and "Apri".
inline QWidget* provaYearPanel(CardWindow& card)
{
    auto* panel = new QWidget;
    auto* year = new QLineEdit(panel);
    year->setObjectName(QStringLiteral("txtAnno"));
    auto* open = new QPushButton(QStringLiteral("Apri"), panel);
    open->setObjectName(QStringLiteral("btnApri"));
    auto* v = new QVBoxLayout(panel);
    v->addWidget(year);
    v->addWidget(open);
    QObject::connect(open, &QPushButton::clicked, panel,
                     [&card, year] { card.openYear(year->text()); });
    return panel;
}

// A toolbar, one archive a year behind a year panel, kept fields, its own Enter order and
// first field, a check of length, Duplicate that sets values, warnings on Save and First.
inline const CardDescription& yearlyCard()
{
    static const CardDescription card{
        .objectName = "frmProvaAnnuale",
        .caption = " Prova - Schede annuali",
        .schema = &kProvaSchema,
        .archive = {.yearExtension = ".prv"},
        .sections = provaSections(),
        .enterOrder = {"txtCitta", "txtNome", "txtNote"},
        .firstFocus = "txtNome",
        .saveChecks = {{"txtNome", kNomeMissing}, {"txtProv", kProvShort, 2}},
        .keptOnClear = {"txtCitta"},
        .duplicateResets = {{"txtProv", ""}, {"txtImporto", "00"}},
        .commands = {standard(Cmd::Nuovo).withHint("Predispone una nuova scheda annuale."),
                     standard(Cmd::Duplica), standard(Cmd::Salva), standard(Cmd::Gap),
                     own("cmdConta", "Conta", "visualizza", "Conta le schede."),
                     standard(Cmd::Navigation), standard(Cmd::Guida), standard(Cmd::Esci)},
        .arrowHints = {"Visualizza la prima scheda dell'anno.", "Visualizza la scheda precedente.",
                       "Visualizza la scheda successiva.", "Visualizza l'ultima scheda dell'anno."},
        .commandPlace = CommandPlace::Toolbar,
        .readyText = "Pronto per stampare una nuova scheda...",
        .appendedText = "La scheda corrente è stata salvata in archivio.",
        .failures = {.first = MessageKind::Warning, .save = MessageKind::Warning},
        .help = HelpTopicId::Contratti,
        .frontPanel = provaYearPanel,
    };
    return card;
}
