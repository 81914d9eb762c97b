/*
 * Holds the fixed drop-down lists, each built once on its first call in a function-local static
 * and returned by const reference, so every caller shares the same list without a copy.
 */
#include "archive/Lists.h"

const QStringList& provinceList()
{
    // Each piece ends with a space before the next begins, so splitting on single spaces gives
    // only two-letter entries, with no empty ones, in alphabetical order.
    static const QStringList list =
        QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL "
                       "CN CO CR CS CT "
                       "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD "
                       "ME MI MN MO MS "
                       "MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI "
                       "RM RN RO SA SI "
                       "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
            .split(u' ');
    return list;
}

const QStringList& vehicleTypeList()
{
    // The entries keep the alphabetical order they are written in.
    static const QStringList list = {
        QStringLiteral("Autobus"),        QStringLiteral("Autocarro"),
        QStringLiteral("Autovettura"),    QStringLiteral("Camper"),
        QStringLiteral("Ciclomotore"),    QStringLiteral("Furgoncino"),
        QStringLiteral("Furgone"),        QStringLiteral("Imbarcazione"),
        QStringLiteral("Mezzo agricolo"), QStringLiteral("Motocarro"),
        QStringLiteral("Motociclo"),      QStringLiteral("Motoscafo"),
        QStringLiteral("Natante"),        QStringLiteral("Rimorchio"),
        QStringLiteral("Roulotte"),       QStringLiteral("Scooter"),
        QStringLiteral("Trattore"),       QStringLiteral("Veicolo edile"),
        QStringLiteral("Yacht")};
    return list;
}

const QStringList& fuelList()
{
    // Also in alphabetical order; "Elettricità" is the only entry with a letter outside ASCII.
    static const QStringList list = {QStringLiteral("Benzina"),     QStringLiteral("Diesel"),
                                     QStringLiteral("Elettricità"), QStringLiteral("GPL"),
                                     QStringLiteral("Ibrida"),      QStringLiteral("Metano")};
    return list;
}
