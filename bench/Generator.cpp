#include "Generator.h"

#include "archive/Record.h"
#include "customers/ClienteRecord.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QStringList kSurnames = {
    "Rossi",    "Russo",  "Ferrari",  "Esposito", "Bianchi",  "Romano",  "Colombo", "Ricci",
    "Marino",   "Greco",  "Bruno",    "Gallo",    "Conti",    "De Luca", "Mancini", "Costa",
    "Giordano", "Rizzo",  "Lombardi", "Moretti",  "Barbieri", "Fontana", "Santoro", "Mariani",
    "Rinaldi",  "Caruso", "Ferrara",  "Galli",    "Martini",  "Leone",   "Longo",   "Gentile"};
const QStringList kNames = {"Marco",   "Giulia",   "Luca",    "Francesca",  "Andrea",
                            "Chiara",  "Matteo",   "Sara",    "Alessandro", "Valentina",
                            "Davide",  "Federica", "Niccolò", "Elisa",      "Simone",
                            "Martina", "Lorenzo",  "Anna",    "Gabriele",   "Ilaria"};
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
const QStringList kNotes = {"",
                            "",
                            "Cliente abituale, preferisce essere contattato la mattina.",
                            "Interessato a un SUV usato entro fine anno.",
                            "Permuta possibile della vettura attuale.",
                            "Richiede preventivo per tagliando e gomme invernali.",
                            "Pagamento rateale concordato con la finanziaria."};

QString pick(QRandomGenerator& r, const QStringList& list)
{
    return list[int(r.bounded(quint32(list.size())))];
}

QString digits(QRandomGenerator& r, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + int(r.bounded(10u)));
    return s;
}

QString letters(QRandomGenerator& r, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'A' + int(r.bounded(26u)));
    return s;
}

} // namespace

void generateCustomers(const QString& path, int n)
{
    QRandomGenerator r(20261212);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const RecordSchema& s = kClienteSchema;
    QByteArray rec(s.size(), '\0');
    char* d = rec.data();
    auto set = [&](const char* name, const QString& value) {
        record::setText(d, s.ref(name), value);
    };
    for (int i = 0; i < n; ++i) {
        const QString town = pick(r, kTowns);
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
        set("txtCodFisc", letters(r, 6) + digits(r, 2) + letters(r, 1) + digits(r, 2) +
                              letters(r, 1) + digits(r, 3) + letters(r, 1));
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
        record::setYesNo(d, s.ref("chkRicontatta"), i % 7 == 0);
        for (const char* f :
             {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            set(f, QString());
        out.write(rec);
    }
}
