#pragma once

// A plain card over the article record: every field an edit, the tyre grades and attachments
// hidden labels. The warehouse's small windows work on it as on the warehouse card.

#include "forms/CardWindow.h"
#include "forms/FieldKinds.h"
#include "warehouse/ArticoloRecord.h"

#include <memory>

inline QList<CardSection> articoloSections()
{
    QList<CardField> fields;
    for (const FieldDef& def : kArticoloSchema.fields())
        if (def.name.starts_with("txt")) // names are literals, so data() ends with a zero
            fields.append(kind::text(def.name.data(), def.name.data()));
    QList<QList<CardField>> rows;
    for (qsizetype i = 0; i < fields.size(); i += 4)
        rows.append(fields.mid(i, 4));
    return {{nullptr, rows}};
}

inline const CardDescription& articoloCard()
{
    static const CardDescription card{
        .objectName = "frmArticoloProva",
        .caption = " Prova - Articoli",
        .schema = &kArticoloSchema,
        .archive = {.fileName = kMagazzinoFile},
        .sections = articoloSections(),
        .commands = {standard(Cmd::Salva), standard(Cmd::Esci)},
        .help = HelpTopicId::MagazzinoAutoricambi,
    };
    return card;
}

inline std::unique_ptr<CardWindow> makeArticoloCard(Context& ctx)
{
    return std::make_unique<CardWindow>(ctx, articoloCard());
}
