/*
 * Builds the table of help topics. Each topic is a title and a text whose paragraphs are separated
 * by a blank line in CRLF form. topic joins plain paragraphs, while exportTopic fills three shared
 * export paragraphs and can add one more. makeTopics lists every topic in a fixed order.
 * helpTopics builds that list once and serves lookups by HelpTopicId position or by exact title.
 */
#include "app/HelpTopics.h"

#include <QStringList>

namespace {

// Paragraphs are read as UTF-8 so that the accented letters in the literals survive, and they keep
// the order given.
HelpTopic topic(const char* title, std::initializer_list<const char*> paragraphs)
{
    QStringList text;
    // An empty paragraph list gives an empty text.
    for (const char* p : paragraphs)
        text << QString::fromUtf8(p);
    // Joining with two CRLF pairs turns "A" and "B" into "A\r\n\r\nB"; the help window later turns
    // each pair into "\n\n".
    return {QString::fromUtf8(title), text.join(QStringLiteral("\r\n\r\n"))};
}

// The same steps hold for every export window; only the archive and the files change.
// `files` names the file or files written, as a phrase ("il file \"Clienti.xls\"").
HelpTopic exportTopic(const char* title, const char* what, const char* window, const char* files,
                      const char* extra)
{
    // %1 takes the phrase naming what is exported, and %2 the phrase naming the window the export
    // starts from.
    const QString steps = QString::fromUtf8(
        "Per esportare %1 in un foglio di calcolo, aprire la finestra di esportazione %2: "
        "la tabella mostra subito tutti i dati che verranno esportati, una riga per ogni "
        "registrazione dell'archivio.");
    // %1 takes `files`, so one topic can name two files, as the contracts topic does.
    const QString click = QString::fromUtf8(
        "Fare clic sull'icona del foglio di calcolo: Rotavia scrive nella cartella del "
        "programma %1, in un formato che Microsoft Excel e gli altri programmi di "
        "calcolo aprono senza conversioni, e chiede se si desidera aprirlo subito. "
        "Rispondendo Sì il file viene aperto con il programma associato; rispondendo No "
        "resta comunque nella cartella del programma.");
    // This paragraph is the same for every export topic and has no placeholder.
    const QString save = QString::fromUtf8(
        "Il file viene riscritto a ogni esportazione. Per conservarne una copia, una volta "
        "aperto nel programma di calcolo salvarlo con il nome che si preferisce e nella "
        "cartella desiderata, scegliendo il formato della cartella di lavoro di Excel: in "
        "questo modo si possono ordinare, filtrare e stampare i dati senza toccare gli "
        "archivi di Rotavia.");
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside `what` is
    // not read as a later placeholder.
    QStringList text{steps.arg(QString::fromUtf8(what), QString::fromUtf8(window)),
                     click.arg(QString::fromUtf8(files)), save};
    // Only the first character is tested, so "" means no extra paragraph and `extra` must not be
    // null. For example, the customers topic passes "" and gets three paragraphs, while the
    // maintenance schedule topic passes a sentence that becomes the second of four.
    if (*extra)
        text.insert(1, QString::fromUtf8(extra));
    // The title and the paragraphs are converted and joined exactly as in topic.
    return {QString::fromUtf8(title), text.join(QStringLiteral("\r\n\r\n"))};
}

// The list's order is the numbering: the first entry is position 0, and helpTopic(id) returns the
// entry at id's value. Adding, removing or moving a topic therefore needs the same change to
// HelpTopicId. The assert in helpTopics checks only the count, not the order.
QList<HelpTopic> makeTopics()
{
    // Ten topics built from plain paragraphs come first, then five export topics, so the assert
    // holds only if HelpTopicId::Count equals fifteen. Titles are also the keys of findHelpTopic:
    // after a title is edited, callers still passing the old title find nothing.
    return {
        topic("Uno sguardo a Rotavia.",
              {
                  "Rotavia è il programma di gestione pensato per l'autosalone che tratta veicoli "
                  "usati: raccoglie in un'unica applicazione l'anagrafica dei clienti, il parco "
                  "automezzi, il magazzino dei ricambi, i contratti di compravendita e lo "
                  "scadenzario delle manutenzioni. Dal menu principale si raggiunge ogni area con "
                  "un clic sull'immagine o sulla barra che ne porta il nome.",
                  "STESURA CONTRATTI permette di compilare, numerare, stampare ed esportare i "
                  "contratti di vendita e di acquisto dei veicoli, suddivisi per anno solare. "
                  "PARCO AUTOMEZZI conserva la scheda di ogni veicolo, con il foglio dei costi "
                  "sostenuti e l'indicazione dei veicoli in vendita. ANAGRAFICA CLIENTI raccoglie "
                  "i dati dei clienti, con i controlli del codice fiscale, della partita IVA, "
                  "delle carte di pagamento e dell'IBAN, l'invio di posta elettronica e gli "
                  "allegati.",
                  "MAGAZZINO AUTORICAMBI gestisce gli articoli con la giacenza, i calcoli "
                  "dell'IVA, l'elenco degli articoli sottoscorta e la ricerca del ricambio sul "
                  "web. SCADENZARIO MANUTENZIONI ricorda scadenze e appuntamenti con un numero di "
                  "giorni di preavviso, un avviso visivo e sonoro all'apertura e gli elenchi per "
                  "giorno, per mese e per stato. INVENTARIO ARTICOLI riassume il valore del "
                  "magazzino e i veicoli venduti e disponibili.",
                  "Ogni archivio può essere esportato in un foglio di calcolo di Microsoft Excel. "
                  "L'accesso al programma è protetto da una password, che si può cambiare dalla "
                  "finestra di autenticazione con il pulsante Cambia Password.",
                  "Tutti i dati risiedono nella cartella del programma: Rotavia può quindi essere "
                  "usato da una cartella condivisa in una rete locale oppure da una chiavetta "
                  "USB. Per fare una copia di sicurezza è sufficiente copiare l'intera cartella "
                  "su un altro disco; per ripristinarla basta copiarla di nuovo al suo posto.",
              }),
        topic("Contratti di acquisto e di vendita veicoli.",
              {
                  "Un contratto raccoglie i dati dell'autosalone, del cliente che vende o "
                  "acquista, del veicolo, il prezzo con le modalità di pagamento e l'eventuale "
                  "acconto, il luogo e la data della firma e i dati del responsabile del "
                  "trattamento dei dati personali. I contratti di vendita e quelli di acquisto "
                  "hanno archivi separati, uno per ogni anno solare.",
                  "Dal menu dei contratti scegliere il tipo di contratto. Nella finestra che si "
                  "apre indicare l'anno con quattro cifre e premere Apri: Rotavia apre l'archivio "
                  "di quell'anno e lo crea se non esiste ancora. Premere Nuovo per un contratto "
                  "vuoto, con il numero proposto in base alla numerazione impostata, e Salva per "
                  "registrarlo; le frecce scorrono i contratti già salvati.",
                  "I dati del cliente e del veicolo non vanno digitati di nuovo: le immagini di "
                  "importazione aprono la ricerca dei clienti e quella del parco automezzi, e un "
                  "doppio clic sulla riga trovata copia i dati nel contratto. I dati della ditta, "
                  "del luogo e del responsabile della privacy vengono ricordati alla chiusura "
                  "della finestra e riproposti nei contratti successivi.",
                  "A ogni contratto si possono allegare fino a tre file, per esempio la copia "
                  "dei documenti o del libretto. Il contratto si stampa in versione breve su un "
                  "foglio A4, con le condizioni contrattuali da stampare sul retro, oppure si "
                  "esporta in versione estesa verso il programma di videoscrittura, dove può "
                  "essere completato prima della stampa.",
                  "Finché la casella Da saldare resta spuntata, il contratto compare "
                  "nell'elenco dei contratti da saldare, da cui si riapre con un doppio clic. "
                  "Tutti i contratti di un anno si possono infine esportare in un foglio di "
                  "calcolo.",
              }),
        topic("Applicazione Parco Automezzi.",
              {
                  "La scheda del parco automezzi descrive un veicolo: i suoi dati tecnici, "
                  "quelli dell'acquisto o della vendita, il prezzo e le note. Tipo di veicolo, "
                  "marca, modello e targa sono obbligatori: senza di essi la scheda non viene "
                  "salvata e Rotavia porta il cursore sul campo mancante.",
                  "L'acquirente o il proprietario del veicolo si importa dall'anagrafica dei "
                  "clienti con l'immagine di importazione, senza ridigitarne i dati. Alla scheda "
                  "si possono allegare fino a tre file, come fotografie o documenti del veicolo, "
                  "e la ricerca permette di ritrovare un veicolo per targa, marca, modello o "
                  "altri dati.",
                  "Il pulsante GESTIONE COSTI apre il foglio dei costi del veicolo, dove si "
                  "annotano le spese sostenute (riparazioni, revisione, passaggio di proprietà) "
                  "con il loro totale. La casella Veicolo in vendita segna i veicoli offerti ai "
                  "clienti: "
                  "l'elenco dei veicoli in vendita li mostra tutti insieme e il riepilogo dei "
                  "veicoli disponibili e venduti si basa su questa indicazione.",
                  "La scheda si può stampare o salvare in PDF, e l'intero archivio dei veicoli "
                  "si può esportare in un foglio di calcolo.",
              }),
        topic("Applicazione Anagrafica Clienti.",
              {
                  "La scheda del cliente raccoglie cognome e nome o ragione sociale, che è "
                  "l'unico dato obbligatorio, i dati di nascita, la residenza, i recapiti "
                  "telefonici, il fax e la posta elettronica, la modalità di pagamento, il "
                  "codice fiscale, la carta di credito, la partita IVA e l'IBAN, il veicolo "
                  "posseduto, le questioni in sospeso e le note.",
                  "Nuovo prepara una scheda vuota, Salva registra quella sullo schermo e le "
                  "frecce di navigazione scorrono le schede in archivio. Duplica copia la scheda "
                  "corrente in una nuova: è utile per un cliente con più veicoli, per il quale "
                  "basta cambiare i dati del veicolo prima di salvare.",
                  "La casella Da ricontattare segnala i clienti da richiamare, che l'elenco "
                  "apposito raccoglie in una sola finestra. La ricerca combina più criteri, per "
                  "esempio cognome e città, e un doppio clic sulla riga trovata apre la scheda. "
                  "A ogni cliente si possono allegare fino a tre file.",
                  "Accanto ai campi, i pulsanti di controllo verificano il codice fiscale, la "
                  "carta di pagamento, l'IBAN e la partita IVA; il pulsante della posta "
                  "elettronica apre un nuovo messaggio indirizzato al cliente. La scheda si "
                  "stampa o si salva in PDF, e l'archivio si esporta in un foglio di calcolo.",
              }),
        topic("Applicazione Magazzino Autoricambi.",
              {
                  "La scheda dell'articolo descrive un ricambio: codice articolo (obbligatorio), "
                  "tipologia, marca, modello, descrizione, fornitore, dati dell'acquisto, costo, "
                  "prezzi, collocazione in magazzino, giacenza e note. Per gli pneumatici la "
                  "finestra dei dati pneumatici raccoglie i valori dell'etichetta europea: "
                  "consumo, aderenza sul bagnato e rumorosità.",
                  "Il campo della giacenza si aggiorna con i pulsanti più e meno, che aggiungono "
                  "o tolgono un pezzo alla volta. Il prezzo si può indicare con o senza IVA: "
                  "Calcola ricava il prezzo comprensivo di IVA, Scorpora il prezzo netto da "
                  "quello lordo e Calcola valore il valore della giacenza dell'articolo.",
                  "La soglia di sottoscorta indica la quantità minima da tenere in magazzino: "
                  "l'elenco degli articoli sottoscorta mostra quelli da riordinare. Il campo "
                  "tipologia raggruppa gli articoli simili e permette gli inventari parziali; le "
                  "note e la ricerca aiutano a ritrovare un articolo.",
                  "La ricerca sul web cerca la descrizione dell'articolo nel browser, utile per "
                  "confrontare prezzi e disponibilità. A ogni articolo si possono allegare fino "
                  "a tre file, e l'intero magazzino si esporta in un foglio di calcolo.",
              }),
        topic("Applicazione Scadenzario Manutenzioni.",
              {
                  "Lo scadenzario ricorda le scadenze e gli appuntamenti dell'officina: "
                  "tagliandi, revisioni, cambi gomme, bolli e assicurazioni dei veicoli dei "
                  "clienti. Ogni anno solare ha il suo archivio: indicare l'anno con quattro "
                  "cifre e premere Apri per consultarlo o crearlo.",
                  "Nuovo prepara una voce vuota. Per salvarla occorrono il giorno e il mese "
                  "della scadenza, l'ora e i minuti dell'appuntamento, i giorni di preavviso, "
                  "tipo, marca, modello e targa del veicolo e il tipo di manutenzione. "
                  "Duplica copia la voce corrente, comodo per le scadenze che si ripetono, per "
                  "le quali basta cambiare la data. Il cliente e il veicolo si importano dal "
                  "parco automezzi con l'immagine di importazione.",
                  "I giorni di preavviso stabiliscono quanto prima una scadenza diventa "
                  "imminente. All'apertura della finestra, se ci sono scadenze imminenti, "
                  "compaiono l'immagine di avviso e un segnale sonoro. Dal calendario si "
                  "ottengono l'elenco del giorno scelto e quello del mese.",
                  "La casella Appuntamento da confermare segna gli appuntamenti non ancora "
                  "confermati dal cliente e ha il suo elenco; la casella Manutenzione effettuata "
                  "separa le voci da fare da "
                  "quelle già fatte, ciascuna con il proprio elenco. Tutti gli elenchi sono in "
                  "ordine di data e ora. La ricerca ritrova una voce per cliente, targa o "
                  "descrizione, e l'archivio dell'anno si esporta in un foglio di calcolo.",
              }),
        topic("Applicazione Inventario Articoli.",
              {
                  "Il menu INVENTARIO ARTICOLI riunisce i riepiloghi di Rotavia: l'inventario "
                  "degli articoli di magazzino e i riepiloghi dei veicoli disponibili e venduti.",
                  "I pulsanti Veicoli disponibili e Veicoli venduti mostrano i veicoli del parco "
                  "automezzi divisi secondo la casella Veicolo in vendita della loro scheda: è "
                  "quindi "
                  "importante tenerla aggiornata quando un veicolo viene messo in vendita o "
                  "venduto.",
                  "Per l'inventario degli articoli indicare una tipologia e premere Visualizza; "
                  "per l'inventario di tutto il magazzino premere Visualizza senza indicare "
                  "alcuna tipologia.",
              }),
        topic("Visualizzazione inventario articoli.",
              {
                  "L'inventario si ottiene dal menu INVENTARIO ARTICOLI: scrivere una tipologia "
                  "di articoli e premere Visualizza per l'inventario parziale di quella "
                  "tipologia, oppure premere Visualizza senza indicarne alcuna per "
                  "l'inventario completo del magazzino.",
                  "Per ogni articolo la tabella mostra i dati principali della scheda, la "
                  "giacenza e il valore della giacenza, cioè la quantità moltiplicata per il "
                  "costo dell'articolo.",
                  "In fondo alla finestra compare il valore complessivo delle giacenze "
                  "elencate, che rappresenta il valore del magazzino alla data odierna. "
                  "L'inventario si può stampare.",
              }),
        topic("Riepilogo veicoli venduti e disponibili.",
              {
                  "I due riepiloghi si raggiungono dal menu INVENTARIO ARTICOLI con i pulsanti "
                  "Veicoli disponibili e Veicoli venduti.",
                  "Il riepilogo dei veicoli disponibili elenca i veicoli del parco automezzi "
                  "la cui casella Veicolo in vendita è spuntata; quello dei veicoli venduti elenca "
                  "gli altri. Per ogni veicolo compaiono i dati principali della scheda e il "
                  "prezzo.",
                  "Il riepilogo si può stampare: sotto l'elenco dei veicoli venduti compare il "
                  "totale incassato, sotto quello dei veicoli disponibili il valore "
                  "potenziale dei veicoli ancora in vendita.",
              }),
        topic("Visualizzazione scadenze e appuntamenti.",
              {
                  "Le finestre Scadenze imminenti, Scadenze del giorno e Scadenze del mese "
                  "mostrano le voci dello scadenzario in una tabella da consultare, una riga per "
                  "voce: data e ora, cliente, veicolo, manutenzione, costo, stato di conferma e "
                  "di esecuzione e note. Il pulsante OK delle scadenze imminenti è attivo solo "
                  "quando ci sono scadenze imminenti da mostrare.",
                  "Una scadenza è imminente quando cade entro i giorni di preavviso indicati "
                  "nella sua voce: aumentando i giorni di preavviso una scadenza entra prima "
                  "nell'elenco delle imminenti.",
                  "Sotto il calendario dello scadenzario, il pulsante SCADENZE DEL GIORNO mostra "
                  "le voci della data scelta e il pulsante SCADENZE DEL MESE quelle dell'intero "
                  "mese. Gli elenchi sono in ordine di data e di ora e comprendono anche le "
                  "manutenzioni già effettuate e gli appuntamenti da confermare; la colonna N. "
                  "numera le voci nell'ordine in cui sono state registrate.",
                  "Le righe degli elenchi non si modificano: per correggere una voce aprirla "
                  "nella scheda dello scadenzario, per esempio con la ricerca. L'elenco viene "
                  "letto all'apertura della finestra; per vedere le modifiche fatte dopo, "
                  "chiuderla e aprirla di nuovo.",
                  "Ogni elenco si può esportare in un foglio di calcolo con l'icona apposita: "
                  "le scadenze imminenti nel file \"Scadenze_Imminenti.xls\", quelle del giorno "
                  "in \"Scadenze_Giornaliere.xls\" e quelle del mese in "
                  "\"Scadenze_Mensili.xls\", nella cartella del programma. Il file contiene le "
                  "stesse righe, nello stesso ordine, e può essere stampato o inoltrato "
                  "all'officina.",
              }),
        exportTopic("Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel.",
                    "tutte le voci di un anno dello scadenzario", "dallo Scadenzario Manutenzioni",
                    "il file \"Scadenzario_Manutenzioni.xls\"",
                    "Vengono esportate tutte le scadenze e tutti gli appuntamenti dell'anno "
                    "solare aperto nello scadenzario, con i loro dati e lo stato di conferma "
                    "e di esecuzione."),
        exportTopic(
            "Esportazione archivio contratti in Microsoft Excel.", "tutti i contratti di un anno",
            "dalla finestra dei contratti",
            "il file \"Contratti_Vendita_Veicoli.xls\" per i contratti di vendita o il "
            "file \"Contratti_Acquisto_Veicoli.xls\" per quelli di acquisto",
            "Vengono esportati tutti i contratti dell'anno solare aperto nella finestra dei "
            "contratti di vendita o di acquisto da cui si apre l'esportazione: per ognuno il "
            "numero, la data, il cliente, il veicolo, il prezzo e le modalità di pagamento."),
        exportTopic("Esportazione archivio Clienti in Microsoft Excel.",
                    "l'intera anagrafica dei clienti", "dalla scheda dei clienti",
                    "il file \"Clienti.xls\"", ""),
        exportTopic("Esportazione archivio magazzino in Microsoft Excel.",
                    "tutti gli articoli del magazzino", "dalla scheda del magazzino",
                    "il file \"Magazzino.xls\"", ""),
        exportTopic("Esportazione archivio Flotta Automezzi in Microsoft Excel.",
                    "tutti i veicoli del parco automezzi", "dalla scheda del parco automezzi",
                    "il file \"Flotta_Automezzi.xls\"", ""),
    };
}

} // namespace

// Every caller gets the same list, and the reference stays valid for the rest of the program.
const QList<HelpTopic>& helpTopics()
{
    // A function-local static is built on the first call only, and C++ makes that construction
    // happen once even if several threads make the first call together.
    static const QList<HelpTopic> topics = makeTopics();
    // Checked only in debug builds: the list needs exactly one entry per HelpTopicId value below
    // Count.
    Q_ASSERT(topics.size() == qsizetype(HelpTopicId::Count));
    return topics;
}

const HelpTopic& helpTopic(HelpTopicId id)
{
    // at() asserts in debug builds on a position outside the list, such as HelpTopicId::Count
    // itself.
    return helpTopics().at(qsizetype(id));
}

const HelpTopic* findHelpTopic(const QString& title)
{
    // A linear scan with an exact, case-sensitive comparison. The titles built above are all
    // distinct, so at most one topic matches.
    for (const HelpTopic& t : helpTopics())
        if (t.title == title)
            return &t;
    // The pointer returned on a match points into the static list and never dangles. On no match
    // TfrmGuida shows an empty text under the title.
    return nullptr;
}
