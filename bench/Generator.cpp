/*
 * Writes three synthetic archives of fixed-size records: customers, vehicles and workshop
 * articles. Each record is filled field by field in a byte buffer of the schema's size, through
 * record::setText and record::setYesNo against the matching schema, and written as soon as it is
 * full. Every generator seeds its own QRandomGenerator with a fixed value, so the same n gives the
 * same file on every run. Values come from the word lists and tables in the anonymous namespaces
 * and from helpers that draw digits, letters, dates and fiscal codes. Some fields follow the
 * record's index instead, so a fixed share of the records carries them.
 */
#include "Generator.h"

#include "archive/Record.h"
#include "customers/ClienteRecord.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/Flotta.h"
#include "warehouse/ArticoloRecord.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <iterator>

namespace {

// Thirty-two surnames, used for customers, drivers and suppliers alike.
const QStringList kSurnames = {
    "Rossi",    "Russo",  "Ferrari",  "Esposito", "Bianchi",  "Romano",  "Colombo", "Ricci",
    "Marino",   "Greco",  "Bruno",    "Gallo",    "Conti",    "De Luca", "Mancini", "Costa",
    "Giordano", "Rizzo",  "Lombardi", "Moretti",  "Barbieri", "Fontana", "Santoro", "Mariani",
    "Rinaldi",  "Caruso", "Ferrara",  "Galli",    "Martini",  "Leone",   "Longo",   "Gentile"};
const QStringList kNames = {"Marco",   "Giulia",   "Luca",    "Francesca",  "Andrea",
                            "Chiara",  "Matteo",   "Sara",    "Alessandro", "Valentina",
                            "Davide",  "Federica", "Niccolò", "Elisa",      "Simone",
                            "Martina", "Lorenzo",  "Anna",    "Gabriele",   "Ilaria"};
// Parallel to kProvinces: the province at index i belongs to the town at index i, and
// generateCustomers relies on this to give each residence a matching province, so both lists must
// keep the same order and length (20).
const QStringList kTowns = {
    "Milano",  "Roma",    "Torino",  "Napoli", "Bologna", "Firenze", "Genova", "Verona",
    "Padova",  "Brescia", "Bergamo", "Modena", "Parma",   "Forlì",   "Cantù",  "Reggio nell'Emilia",
    "Pescara", "Bari",    "Lecce",   "Udine"};
const QStringList kProvinces = {"MI", "RM", "TO", "NA", "BO", "FI", "GE", "VR", "PD", "BS",
                                "BG", "MO", "PR", "FC", "CO", "RE", "PE", "BA", "LE", "UD"};
const QStringList kMakes = {
    "Fiat Panda",    "Fiat 500",    "Volkswagen Golf",      "Renault Clio",
    "Ford Fiesta",   "Peugeot 208", "Toyota Yaris",         "Lancia Ypsilon",
    "Dacia Sandero", "Opel Corsa",  "Alfa Romeo Giulietta", "Audi A3",
    "BMW Serie 1",   "Citroën C3",  "Jeep Renegade",        "Kia Sportage"};
const QStringList kColours = {"Bianco", "Nero", "Grigio metallizzato", "Rosso", "Blu", "Argento"};
const QStringList kFuels = {"Benzina", "Diesel", "GPL", "Ibrida", "Metano", "Elettricità"};
// Two of the seven entries are empty, so about two customers in seven have no note.
const QStringList kNotes = {"",
                            "",
                            "Cliente abituale, preferisce essere contattato la mattina.",
                            "Interessato a un SUV usato entro fine anno.",
                            "Permuta possibile della vettura attuale.",
                            "Richiede preventivo per tagliando e gomme invernali.",
                            "Pagamento rateale concordato con la finanziaria."};

// A vehicle as the dealership's fleet holds them: cars above all, then vans, motorbikes and a
// few trucks and campers. The models are as people type them, some with their version.
struct Vehicle {
    const char* type;
    const char* category;
    const char* make;
    const char* model;
    const char* wmi; // the first three characters of the chassis number
    const char* engine;
    const char* power;
    const char* seats;
    const char* tyres;
};

// Picked uniformly by row, so each kind's share follows its row count: 27 of the 40 rows are cars,
// 6 are vans and trucks, 6 are motorbikes and scooters, and 1 is a camper.
constexpr Vehicle kVehicles[] = {
    {"Autovettura", "AV", "Fiat", "Panda", "ZFA", "1242", "51 kW", "5", "175/65 R14"},
    {"Autovettura", "AV", "Fiat", "Panda 1.2 Easy", "ZFA", "1242", "51 kW", "5", "175/65 R14"},
    {"Autovettura", "AV", "Fiat", "500", "ZFA", "1242", "51 kW", "4", "185/55 R15"},
    {"Autovettura", "AV", "Fiat", "500X 1.6 MultiJet Cross", "ZFA", "1598", "96 kW", "5",
     "215/55 R18"},
    {"Autovettura", "AV", "Fiat", "Tipo Station Wagon", "ZFA", "1368", "70 kW", "5", "205/55 R16"},
    {"Autovettura", "AV", "Fiat", "Punto Evo", "ZFA", "1368", "57 kW", "5", "185/65 R15"},
    {"Autovettura", "AV", "Volkswagen", "Golf", "WVW", "1498", "110 kW", "5", "205/55 R16"},
    {"Autovettura", "AV", "Volkswagen", "Golf 2.0 TDI Highline Business", "WVW", "1968", "110 kW",
     "5", "225/45 R17"},
    {"Autovettura", "AV", "Volkswagen", "Polo", "WVW", "999", "59 kW", "5", "185/65 R15"},
    {"Autovettura", "AV", "Volkswagen", "T-Roc", "WVG", "1498", "110 kW", "5", "215/60 R16"},
    {"Autovettura", "AV", "Renault", "Clio", "VF1", "999", "67 kW", "5", "195/55 R16"},
    {"Autovettura", "AV", "Renault", "Captur", "VF1", "1333", "103 kW", "5", "215/60 R17"},
    {"Autovettura", "AV", "Ford", "Fiesta", "WF0", "1084", "55 kW", "5", "195/55 R16"},
    {"Autovettura", "AV", "Ford", "Focus SW", "WF0", "1499", "88 kW", "5", "205/60 R16"},
    {"Autovettura", "AV", "Peugeot", "208", "VF3", "1199", "74 kW", "5", "195/55 R16"},
    {"Autovettura", "AV", "Peugeot", "3008", "VF3", "1499", "96 kW", "5", "225/55 R18"},
    {"Autovettura", "AV", "Toyota", "Yaris Hybrid", "VNK", "1490", "68 kW", "5", "185/60 R15"},
    {"Autovettura", "AV", "Lancia", "Ypsilon", "ZLA", "1242", "51 kW", "5", "185/55 R15"},
    {"Autovettura", "AV", "Dacia", "Sandero Stepway", "UU1", "999", "67 kW", "5", "205/60 R16"},
    {"Autovettura", "AV", "Opel", "Corsa", "W0L", "1199", "55 kW", "5", "185/65 R15"},
    {"Autovettura", "AV", "Alfa Romeo", "Giulietta 1.6 JTDm", "ZAR", "1598", "88 kW", "5",
     "225/45 R17"},
    {"Autovettura", "AV", "Audi", "A3 Sportback", "WAU", "1498", "110 kW", "5", "225/45 R17"},
    {"Autovettura", "AV", "BMW", "Serie 1", "WBA", "1499", "85 kW", "5", "205/55 R16"},
    {"Autovettura", "AV", "Citroën", "C3", "VF7", "1199", "61 kW", "5", "205/55 R16"},
    {"Autovettura", "AV", "Jeep", "Renegade", "1C4", "1332", "110 kW", "5", "215/60 R17"},
    {"Autovettura", "AV", "Kia", "Sportage", "U5Y", "1598", "100 kW", "5", "225/60 R17"},
    {"Autovettura", "AV", "Mercedes-Benz", "Classe A 180 d", "WDD", "1461", "85 kW", "5",
     "205/60 R16"},
    {"Furgone", "AC", "Fiat", "Ducato", "ZFA", "2287", "103 kW", "3", "215/70 R15C"},
    {"Furgone", "AC", "Iveco", "Daily 35S14", "ZCF", "2287", "100 kW", "3", "195/75 R16C"},
    {"Furgone", "AC", "Ford", "Transit Custom", "WF0", "1995", "96 kW", "3", "215/65 R16C"},
    {"Furgone", "AC", "Renault", "Trafic", "VF1", "1997", "110 kW", "3", "215/65 R16C"},
    {"Furgoncino", "AC", "Fiat", "Doblò Cargo", "ZFA", "1248", "66 kW", "2", "195/60 R16C"},
    {"Autocarro", "AC", "Iveco", "Eurocargo ML75E", "ZCF", "3920", "118 kW", "3", "215/75 R17.5"},
    {"Motociclo", "MC", "Ducati", "Monster", "ZDM", "937", "82 kW", "2", "120/70 ZR17"},
    {"Motociclo", "MC", "Yamaha", "MT-07", "JYA", "689", "54 kW", "2", "120/70 ZR17"},
    {"Motociclo", "MC", "Honda", "CB500F", "JH2", "471", "35 kW", "2", "120/70 ZR17"},
    {"Motociclo", "MC", "Moto Guzzi", "V7 Stone", "ZGU", "853", "48 kW", "2", "100/90 R18"},
    {"Scooter", "MC", "Piaggio", "Vespa Primavera 125", "ZAP", "125", "8 kW", "2", "110/70 R12"},
    {"Scooter", "MC", "Honda", "SH 125i", "JH2", "125", "9 kW", "2", "100/80 R16"},
    {"Camper", "AS", "Fiat", "Ducato Adria Matrix Plus", "ZFA", "2287", "103 kW", "4",
     "225/75 R16C"},
};

const QStringList kCompanies = {
    "UnipolSai", "Generali", "Allianz", "Reale Mutua", "AXA", "Zurich", "Vittoria Assicurazioni"};
// One entry in six is empty, and motorbikes never get one.
const QStringList kEquipment = {"",
                                "Climatizzatore, radio",
                                "Climatizzatore automatico, navigatore, sensori di parcheggio",
                                "Gancio traino, barre portatutto",
                                "Cerchi in lega, fari LED, vetri oscurati",
                                "Impianto GPL omologato"};
// Three of the nine entries are empty, so about a third of the vehicles have no note.
const QStringList kVehicleNotes = {"",
                                   "",
                                   "",
                                   "Tagliando appena eseguito, gomme nuove.",
                                   "Prezzo trattabile, minimo 9.500 €.",
                                   "Km certificati, unico proprietario.",
                                   "Ritirato in permuta, da lavare e lucidare.",
                                   "Piccolo graffio sul paraurti posteriore.",
                                   "Prenotato da un cliente, in attesa del finanziamento."};
// Four of the six entries are empty, so about two vehicles in three have no accident recorded.
const QStringList kAccidents = {
    "", "", "", "", "Tamponamento lieve nel 2019, riparato.", "Grandinata, carrozzeria sistemata."};

// Uniform index in [0, size), so repeated entries in a list weigh proportionally more.
QString pick(QRandomGenerator& r, const QStringList& list)
{
    return list[int(r.bounded(quint32(list.size())))];
}

// Each digit is drawn on its own, so leading zeros are possible; digits(r, 5) can give "00731".
QString digits(QRandomGenerator& r, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + int(r.bounded(10u)));
    return s;
}

// Uppercase A to Z only, one independent draw per letter.
QString letters(QRandomGenerator& r, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'A' + int(r.bounded(26u)));
    return s;
}

// Counts up to years*365 - 1 days on from January 1 of fromYear, so leap days leave the span a few
// days short of the full years.
QString date(QRandomGenerator& r, int fromYear, int years, const QString& format)
{
    return QDate(fromYear, 1, 1).addDays(r.bounded(years * 365)).toString(format);
}

// A codice fiscale of the right shape, or a company's partita IVA.
QString fiscalCode(QRandomGenerator& r, bool company)
{
    // A person's code is six letters, two digits, a letter, two digits, a letter, three digits and
    // a letter: 16 characters. A company gets 11 digits.
    return company ? digits(r, 11)
                   : letters(r, 6) + digits(r, 2) + letters(r, 1) + digits(r, 2) + letters(r, 1) +
                         digits(r, 3) + letters(r, 1);
}

} // namespace

void generateCustomers(const QString& path, int n)
{
    // Each generator has its own fixed seed, so the three files do not share one random sequence
    // and each stays the same from run to run.
    QRandomGenerator r(20261212);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const RecordSchema& s = kClienteSchema;
    // One buffer is zero-filled once and reused for every record; each pass overwrites the fields
    // named below.
    QByteArray rec(s.size(), '\0');
    char* d = rec.data();
    // Looks up the field by name through the schema on every call and writes the text into the
    // buffer at that field's place.
    auto set = [&](const char* name, const QString& value) {
        record::setText(d, s.ref(name), value);
    };
    // Birth dates take day 1 to 28 and month 1 to 12, so every date exists, with year 19 followed
    // by 40 to 99. The e-mail embeds i, so each is unique. A partita IVA goes only to i divisible
    // by 5 (0, 5, 10…). The registration is an unpadded month over 20 plus 10 to 25, for example
    // "3/2017".
    for (int i = 0; i < n; ++i) {
        const QString town = pick(r, kTowns);
        // indexOf finds the town's position in kTowns, which is also its province's position in
        // kProvinces.
        const QString prov = kProvinces[int(kTowns.indexOf(town))];
        set("txtCliente", pick(r, kSurnames) + u' ' + pick(r, kNames));
        set("txtDataNasc", QStringLiteral("%1/%2/19%3")
                               .arg(1 + r.bounded(28), 2, 10, QChar(u'0'))
                               .arg(1 + r.bounded(12), 2, 10, QChar(u'0'))
                               .arg(40 + r.bounded(60)));
        set("txtComuneNasc", pick(r, kTowns));
        set("txtProvNasc", pick(r, kProvinces));
        set("txtSesso", r.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
        set("txtRecapito", QStringLiteral("3") + digits(r, 9));
        set("txtIndirizzoRes",
            QStringLiteral("Via Garibaldi ") + QString::number(1 + r.bounded(200)));
        set("txtProvRes", prov);
        set("txtComuneRes", town);
        set("txtCapRes", digits(r, 5));
        set("txtEstremi", QStringLiteral("Bonifico bancario a 30 giorni"));
        set("txtTelCasa", QStringLiteral("0") + digits(r, 9));
        set("txtTelCel", QStringLiteral("3") + digits(r, 9));
        set("txtEmail", QStringLiteral("cliente%1@esempio.it").arg(i));
        set("txtCodFisc", fiscalCode(r, false));
        set("txtPartitaIva", i % 5 == 0 ? digits(r, 11) : QString());
        set("txtIban", QStringLiteral("IT60X0542811101") + digits(r, 12));
        set("txtVeicolo", QStringLiteral("Autovettura"));
        set("txtMarca", pick(r, kMakes));
        set("txtColore", pick(r, kColours));
        set("txtImmatricolazione",
            QStringLiteral("%1/20%2").arg(1 + r.bounded(12)).arg(10 + r.bounded(16)));
        set("txtAlimentazione", pick(r, kFuels));
        set("txtTarga", letters(r, 2) + digits(r, 3) + letters(r, 2));
        set("txtQuestioni", i % 7 == 0 ? QStringLiteral("Da sentire per la revisione") : QString());
        set("txtNote", pick(r, kNotes));
        // Set for the same records, i divisible by 7, whose txtQuestioni text is filled.
        record::setYesNo(d, s.ref("chkRicontatta"), i % 7 == 0);
        // The six attachment labels are written empty in every record.
        for (const char* f :
             {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            set(f, QString());
        // Writes the whole buffer, so the file ends up exactly n times the schema size.
        out.write(rec);
    }
}

void generateVehicles(const QString& path, int n)
{
    QRandomGenerator r(20261213);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const RecordSchema& s = kAutomezzoSchema;
    QByteArray rec(s.size(), '\0');
    char* d = rec.data();
    auto set = [&](const char* name, const QString& value) {
        record::setText(d, s.ref(name), value);
    };
    // No separators, used for the load and unload dates, while the registration date uses
    // dd/MM/yyyy.
    const QString day = QStringLiteral("ddMMyyyy");
    // The chassis number is the table's three characters plus three letters and eleven digits, 17
    // characters in all. The purchase price is 1500 + 50 × [0, 900), from 1500 to 46450 in steps
    // of 50, followed by ",0000". The Euro class is 4 to 6, and the condition grade is drawn
    // uniformly from conditionGrades().
    for (int i = 0; i < n; ++i) {
        const Vehicle& v = kVehicles[r.bounded(quint32(std::size(kVehicles)))];
        // Scooters share the "MC" category, so they too get petrol only, a plate of two letters
        // and five digits, no equipment and a weight of "0,4".
        const bool motorbike = qstrcmp(v.category, "MC") == 0;
        // Every sixth vehicle, i = 0, 6, 12…, has a rental company as driver and an 11-digit
        // partita IVA as the seller's code.
        const bool company = i % 6 == 0;
        set("txtVeicolo", QString::fromUtf8(v.type));
        set("txtCategoria", QString::fromUtf8(v.category));
        set("txtMarca", QString::fromUtf8(v.make));
        set("txtModello", QString::fromUtf8(v.model));
        set("txtColore", pick(r, kColours));
        set("txtAlimentazione", motorbike ? QStringLiteral("Benzina") : pick(r, kFuels));
        // A car's plate is AB123CD, a motorbike's AB12345.
        set("txtTarga", motorbike ? letters(r, 2) + digits(r, 5)
                                  : letters(r, 2) + digits(r, 3) + letters(r, 2));
        set("txtImpianti", motorbike ? QString() : pick(r, kEquipment));
        set("txtTelaio", QString::fromUtf8(v.wmi) + letters(r, 3) + digits(r, 11));
        set("txtImmatricolazione", date(r, 2008, 17, QStringLiteral("dd/MM/yyyy")));
        set("txtCilindrata", QString::fromUtf8(v.engine));
        set("txtCavalli", QString::fromUtf8(v.power));
        set("txtPrezzoAcq", QStringLiteral("%1,0000").arg(1500 + 50 * r.bounded(900)));
        set("txtPosti", QString::fromUtf8(v.seats));
        set("txtPeso", motorbike ? QStringLiteral("0,4") : QStringLiteral("1,8"));
        set("txtLitro", QString::number(8 + r.bounded(20)));
        set("txtPneumatici", QString::fromUtf8(v.tyres));
        set("txtAssi", QStringLiteral("2"));
        set("txtAmbientale", QStringLiteral("Euro %1").arg(4 + r.bounded(3)));
        set("txtOfficina", QStringLiteral("Libretto n. ") + digits(r, 8) +
                               QStringLiteral(" rilasciato dalla Motorizzazione di ") +
                               pick(r, kTowns));
        set("txtCompagnia", pick(r, kCompanies));
        set("txtIncidenti", pick(r, kAccidents));
        set("txtStato", conditionGrades()[int(r.bounded(quint32(conditionGrades().size())))]);
        set("txtConducente", company ? QStringLiteral("Autonoleggio ") + pick(r, kSurnames) +
                                           QStringLiteral(" S.r.l.")
                                     : pick(r, kSurnames) + u' ' + pick(r, kNames));
        set("txtRecapito", QStringLiteral("3") + digits(r, 9));
        // Two vehicles in three are for sale; i = 0, 3, 6… are not, and only those get an unload
        // date within a one-year span.
        const bool forSale = i % 3 != 0;
        record::setYesNo(d, s.ref("chkDisponibile"), forSale);
        set("txtNote", pick(r, kVehicleNotes));
        set("txtDataCarico", date(r, 2018, 7, day));
        set("txtDataScarico", forSale ? QString() : date(r, 2025, 1, day));
        set("txtCodFiscCed", fiscalCode(r, company));
        set("txtProvCed", pick(r, kProvinces));
        set("txtCodFiscNot", i % 4 == 0 ? fiscalCode(r, false) : QString());
        set("txtRepertorio", i % 4 == 0 ? digits(r, 6) : QString());
        // Every fourth vehicle (i divisible by 4) carries a notary code and a six-digit repertorio
        // number; the attachment labels stay empty in all of them.
        for (const char* f :
             {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            set(f, QString());
        out.write(rec);
    }
}

namespace {

// The warehouse of a dealership's workshop: tyres above all, then the parts of a service.
struct ArticleKind {
    // Written to txtTipologia; empty for the last kind.
    const char* type;
    // Starts the article code: the prefix, a dash and six digits, such as "FLT-" then 6 digits.
    const char* prefix;
    // Makes and models are drawn independently, so any make of a kind can pair with any of its
    // models.
    QStringList makes;
    QStringList models;
};

// Eight kinds, picked uniformly per article, so the catch-all last kind covers about one article
// in eight.
const ArticleKind kArticleKinds[] = {
    {"Gomme invernali",
     "PNI",
     {"Michelin", "Pirelli", "Bridgestone", "Continental"},
     {"Alpin 6 205/55 R16 91H", "Winter Sottozero 3 225/45 R17", "Blizzak LM005 195/65 R15",
      "WinterContact TS 870 185/65 R15"}},
    {"Gomme estive",
     "PNE",
     {"Michelin", "Pirelli", "Goodyear", "Hankook"},
     {"Primacy 4+ 205/55 R16 91V", "Cinturato P7 225/45 R17 94Y", "EfficientGrip 2 195/65 R15",
      "Ventus Prime 4 215/55 R17"}},
    {"Cerchi e gomme",
     "CRG",
     {"OZ Racing", "MAK", "Ronal"},
     {"Ultraleggera 17\" con gomme 4 stagioni", "Stone 5 16\" completo", "R41 15\" completo"}},
    {"Filtri",
     "FLT",
     {"Bosch", "Mann-Filter", "UFI"},
     {"Filtro olio P 7004", "Filtro aria C 27 009", "Filtro abitacolo ai carboni attivi"}},
    {"Freni",
     "FRN",
     {"Brembo", "ATE", "Ferodo"},
     {"Pastiglie anteriori P 85 020", "Dischi anteriori 09.A761.11", "Kit ganasce posteriori"}},
    {"Batterie",
     "BAT",
     {"Varta", "Bosch", "Exide"},
     {"Blue Dynamic E11 74Ah", "S4 005 60Ah", "Start-Stop EFB 70Ah"}},
    {"Lubrificanti",
     "LUB",
     {"Selenia", "Castrol", "Mobil"},
     {"K Pure Energy 5W-40 1 l", "Edge 5W-30 4 l", "Super 3000 X1 5W-40 5 l"}},
    {"", "VAR", {"Autosalone"}, {"Articolo da catalogare"}},
};
// Three of the six entries are empty, so half the articles have no note.
const QStringList kArticleNotes = {"",
                                   "",
                                   "",
                                   "Ordinare prima dell'inverno.",
                                   "Fornitore con consegna in 48 ore.",
                                   "Ultimi pezzi a listino."};

// Cents as the program writes an amount with two decimals.
QString cents(qint64 c)
{
    // The quotient gives the whole part and the remainder is padded to two digits: cents(1501) is
    // "15,01" and cents(7) is "0,07".
    return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QChar(u'0'));
}

} // namespace

void generateArticles(const QString& path, int n)
{
    QRandomGenerator r(20261214);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray rec(kArticoloSchema.size(), '\0');
    auto set = [&](const char* name, const QString& value) {
        record::setText(rec.data(), kArticoloSchema.ref(name), value);
    };
    for (int i = 0; i < n; ++i) {
        // Cleared before each article, so no text from the previous record stays in a field that
        // is not rewritten.
        rec.fill('\0');
        const ArticleKind& k = kArticleKinds[r.bounded(quint32(std::size(kArticleKinds)))];
        // Cost in cents from 500 to 40499, 5,00 to 404,99. The price is cost*3/2 and the price
        // with VAT is that times 122/100, both with integer division. For cost 1001, the price is
        // 1501 ("15,01") and with VAT 183122/100 = 1831 ("18,31").
        const qint64 cost = 500 + r.bounded(40000);
        // Stock from 0 to 59; a zero stock makes the stock value "0,00".
        const int stock = int(r.bounded(60));
        set("txtCodice", QString::fromLatin1(k.prefix) + u'-' + digits(r, 6));
        set("txtTipologia", QString::fromUtf8(k.type));
        set("txtMarca", pick(r, k.makes));
        set("txtModello", pick(r, k.models));
        set("txtFornitore", pick(r, kSurnames) + QStringLiteral(" Ricambi S.r.l."));
        set("txtRecapiti", QStringLiteral("0") + digits(r, 9));
        set("txtData", date(r, 2020, 6, QStringLiteral("dd/MM/yyyy")));
        set("txtCosto", cents(cost));
        set("txtValore", cents(cost * stock));
        set("txtPrezzo", cents(cost * 3 / 2));
        set("txtPercIva", QStringLiteral("22"));
        set("txtPrezzo_con_Iva", cents(cost * 3 / 2 * 122 / 100));
        set("txtCollocazione", QStringLiteral("Scaffale %1, ripiano %2")
                                   .arg(QChar(u'A' + int(r.bounded(12))))
                                   .arg(1 + r.bounded(6)));
        set("txtGiacenza", QString::number(stock));
        set("txtSottoscorta", QString::number(r.bounded(8)));
        set("txtNote", pick(r, kArticleNotes));
        // One record per article, each exactly the schema size.
        out.write(rec);
    }
}
