/*
 * Assembles the user manual as an ordered list of chapters, each a title and a list of blocks.
 * Blocks can be paragraphs, headings, step lists, command lines, captioned pictures and two-column
 * answer tables. Two chapters are written out here, one on first start and the password, one on
 * the data checks. Every other chapter comes from a help topic whose text is cut into paragraphs.
 * manualChapters puts the start chapter first, then one chapter per help topic in id order, giving
 * the customer topic a picture and following it with the checks chapter.
 */
#include "ManualChapters.h"

#include "app/HelpTopics.h"

namespace manual {

namespace {

// The shared base of every block. It sets the kind and the text, and leaves items, rows and
// picture empty for the makers below to fill.
Block block(Block::Kind kind, const QString& text = {})
{
    Block b;
    b.kind = kind;
    b.text = text;
    return b;
}

// The text is decoded from UTF-8 because the Italian text contains accented letters such as è.
Block paragraph(const char* text)
{
    return block(Block::Paragraph, QString::fromUtf8(text));
}

Block heading(const char* text)
{
    return block(Block::Heading, QString::fromUtf8(text));
}

// The items keep the order given, and the block's own text stays empty.
Block steps(std::initializer_list<const char*> items)
{
    Block b = block(Block::Steps);
    for (const char* i : items)
        b.items << QString::fromUtf8(i);
    return b;
}

// A command line the reader types, held as its own block kind rather than inside a paragraph.
Block command(const char* text)
{
    return block(Block::Command, QString::fromUtf8(text));
}

// The caption goes into the text and the picture's name into its own field. The name is read as
// Latin-1 and the caption as UTF-8.
Block picture(const char* name, const char* caption)
{
    Block b = block(Block::Picture, QString::fromUtf8(caption));
    b.picture = QString::fromLatin1(name);
    return b;
}

// The first row is always the header pair Risposta and Significato, so rows holds one more entry
// than the pairs given. For example, the tax-code table's three answers give four rows.
Block answers(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    Block b = block(Block::Answers);
    b.rows.append({QStringLiteral("Risposta"), QStringLiteral("Significato")});
    for (const auto& [answer, meaning] : rows)
        b.rows.append({QString::fromUtf8(answer), QString::fromUtf8(meaning)});
    return b;
}

// The first chapter follows the reader from the login window to the main menu. It opens with a
// paragraph and a picture of the login window, then has headed sections on the initial password,
// on changing it, on restoring it when forgotten, and on the main menu. The restoring section
// pairs its steps with the reinstall command, plus a second command run with a chosen folder set
// in an environment variable. Its pictures are named password, cambiapassword and menu.
Chapter starting()
{
    return {
        QStringLiteral("Primo avvio e password di accesso."),
        {
            paragraph("All'avvio Rotavia mostra la finestra di autenticazione. L'accesso al "
                      "programma è protetto da una sola password, comune a tutti gli utenti "
                      "dell'installazione: il menu principale compare solo dopo che è stata "
                      "digitata la password giusta."),
            picture("password", "La finestra di autenticazione con la password iniziale già "
                                "digitata."),
            heading("La password iniziale"),
            paragraph("Dopo ogni installazione la password è \"parolainiziale\", come ricordano "
                      "le due righe rosse della finestra. Digitarla senza le virgolette nel "
                      "campo della password e premere OK oppure Invio. Maiuscole e minuscole "
                      "non contano: \"parolainiziale\", \"PAROLAINIZIALE\" e \"ParolaIniziale\" "
                      "sono la stessa password, e gli spazi prima o dopo vengono ignorati."),
            paragraph("Con una password sbagliata compare l'avviso \"Attenzione: password "
                      "errata.\" e si può riprovare subito, senza limiti di tentativi. Il "
                      "pulsante OK resta spento finché il campo è vuoto; Esci chiude il "
                      "programma."),
            heading("Cambiare la password"),
            paragraph("Conviene sostituire subito la password iniziale con una di propria "
                      "scelta. Nella finestra di autenticazione premere Cambia Password e "
                      "compilare i tre campi:"),
            steps({"Vecchia PW: la password in uso, la prima volta \"parolainiziale\";",
                   "Nuova PW: la nuova password;",
                   "Conferma nuova PW: la nuova password, digitata di nuovo esattamente come "
                   "sopra."}),
            paragraph("Premere OK: il messaggio \"Modifica della password completata con "
                      "successo.\" conferma il cambio e si torna alla finestra di "
                      "autenticazione, dove si entra con la nuova password. Invio passa da un "
                      "campo al successivo senza premere OK; Chiudi torna alla finestra di "
                      "autenticazione senza cambiare nulla."),
            picture("cambiapassword", "La finestra per cambiare la password."),
            paragraph("La nuova password può contenere qualsiasi carattere e non ha una "
                      "lunghezza minima; come quella iniziale, all'accesso non distingue "
                      "maiuscole e minuscole. Nei due campi della nuova password va però "
                      "digitata in modo identico, maiuscole comprese, altrimenti Rotavia chiede "
                      "di reinserire entrambi i valori. Se la vecchia password non è quella in "
                      "uso compare \"Attenzione: vecchia password errata.\" e va digitata di "
                      "nuovo."),
            heading("Se la password è stata dimenticata"),
            paragraph("La password è conservata, in forma cifrata, nel file \"unins000.dll\" "
                      "della cartella del programma, la cartella che contiene l'eseguibile "
                      "rotavia (normalmente la cartella Rotavia della cartella personale). "
                      "Nonostante il nome, è un piccolo file di testo. Per tornare alla "
                      "password iniziale:"),
            steps({"chiudere Rotavia;",
                   "eliminare il file \"unins000.dll\" dalla cartella del programma;",
                   "installare di nuovo il programma con il comando ./run.sh, dato dalla "
                   "cartella dei sorgenti di Rotavia: l'installazione scrive il file della "
                   "password iniziale solo quando nella cartella del programma non ce n'è "
                   "nessuno;",
                   "entrare con la password \"parolainiziale\" e sceglierne subito una nuova."}),
            command("./run.sh"),
            paragraph("Se il programma era stato installato in un'altra cartella indicandola "
                      "con ROTAVIA_HOME, eliminare il file da quella cartella e ripetere il "
                      "comando con lo stesso valore, per esempio:"),
            command("ROTAVIA_HOME=/percorso/della/cartella ./run.sh"),
            paragraph("La nuova installazione non tocca archivi, impostazioni e documenti: "
                      "clienti, veicoli, articoli, contratti e scadenze restano come erano. "
                      "Finché il file \"unins000.dll\" manca nessuna password viene accettata, "
                      "quindi va eliminato solo per questo scopo. Si procede allo stesso modo "
                      "quando all'accesso Rotavia segnala un errore di lettura della password e "
                      "consiglia di reinstallare il software."),
            heading("Il menu principale"),
            paragraph("Dopo l'accesso compare il menu principale. Un clic sull'immagine o "
                      "sulla barra che ne porta il nome apre una delle sei aree di lavoro: "
                      "PARCO AUTOMEZZI, ANAGRAFICA CLIENTI, MAGAZZINO AUTORICAMBI, "
                      "SCADENZARIO MANUTENZIONI, STESURA CONTRATTI e INVENTARIO ARTICOLI. "
                      "Chiudendo un'area di lavoro si torna al menu principale."),
            picture("menu", "Il menu principale."),
            paragraph("In alto a sinistra l'immagine delle informazioni presenta il programma, "
                      "in alto a destra quella della guida apre la panoramica di Rotavia; in "
                      "basso a destra l'immagine di uscita chiude il programma. In ogni area "
                      "il pulsante Guida apre la pagina della guida dedicata a quella finestra, "
                      "e dalla pagina il collegamento \"Visualizza guida in formato PDF\" apre "
                      "questo manuale."),
        },
    };
}

// The chapter on the check windows opened from the customer card. It starts with two paragraphs
// and a picture. Then the tax code, the VAT number, the payment card and the IBAN each get a
// heading followed by an answers table, where each row pairs a message the window shows with its
// meaning. The card table also has a row for the case with no message, and a paragraph after it
// tells which characters of the field count.
Chapter checks()
{
    return {
        QStringLiteral("Controlli di codice fiscale, partita IVA, carta di pagamento e IBAN."),
        {
            paragraph("Accanto ai campi della scheda del cliente, i pulsanti di controllo "
                      "aprono una piccola finestra che verifica il codice fiscale, la partita "
                      "IVA, il numero della carta di pagamento o l'IBAN. Il valore del campo "
                      "viene copiato nella finestra, dove si può correggere o sostituire; poi "
                      "si preme Controlla, oppure Invio due volte. La finestra informa "
                      "soltanto: non modifica la scheda."),
            paragraph("Il pulsante del codice fiscale si trova anche nelle schede del parco "
                      "automezzi, dello scadenzario e dei contratti. Quando il campo contiene "
                      "solo cifre, come il codice fiscale di una società, quel pulsante apre il "
                      "controllo della partita IVA."),
            picture("codfisc", "Il controllo del codice fiscale."),
            paragraph("La risposta arriva in un messaggio: un messaggio informativo per un dato "
                      "VALIDO, un avviso per un dato ERRATO o di lunghezza sbagliata. Dopo la "
                      "risposta la finestra si chiude; resta aperta, con il cursore nel campo, "
                      "solo quando manca il valore o la sua lunghezza non è quella richiesta, "
                      "perché lo si possa correggere."),
            heading("Codice fiscale"),
            answers({
                {"Il codice fiscale digitato è VALIDO.",
                 "Il sedicesimo carattere, il carattere di controllo, corrisponde ai primi "
                 "quindici. Non vengono verificati la data e il comune di nascita."},
                {"Attenzione: il codice fiscale digitato è ERRATO.",
                 "Il carattere di controllo non corrisponde: almeno un carattere è sbagliato "
                 "oppure due sono scambiati."},
                {"Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                 "alfanumerici.",
                 "Il codice non ha 16 caratteri. Le minuscole vengono convertite da sole in "
                 "maiuscole."},
            }),
            heading("Partita IVA"),
            answers({
                {"Il numero di partita IVA digitato risulta VALIDO. E' stato rilasciato "
                 "dall'Ufficio IVA del Comune di …",
                 "La cifra di controllo è giusta. La seconda riga nomina l'ufficio che ha "
                 "rilasciato il numero, indicato dall'ottava, nona e decima cifra: per esempio "
                 "058 è Roma 1. Un codice che non corrisponde ad alcun ufficio noto viene "
                 "mostrato così com'è."},
                {"Attenzione: il numero di partita IVA digitato risulta ERRATO!",
                 "La cifra di controllo non corrisponde, o il numero contiene un carattere che "
                 "non è una cifra; l'ufficio quindi non viene indicato."},
                {"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.",
                 "Le cifre non sono 11. Nel campo si possono digitare soltanto cifre."},
            }),
            heading("Carta di pagamento"),
            answers({
                {"Il numero di carta di credito … risulta valido. La carta di credito è del "
                 "tipo …",
                 "Il numero supera il controllo della cifra finale (formula di Luhn). Il tipo "
                 "dipende dalle prime cifre: 4 Visa, 5 MasterCard, 6 Discover, 34 e 37 American "
                 "Express, 30, 36 e 38 Diner's Club / Carte Blanche, 31, 33 e 35 JCB."},
                {"Attenzione: il numero digitato risulta ERRATO!",
                 "La cifra finale non corrisponde, oppure il numero comincia con una cifra "
                 "che nessun circuito usa (0, 1, 2, 7, 8 o 9): il tipo non può essere "
                 "indicato."},
                {"Attenzione: immettere il numero di carta di credito prima di premere il "
                 "pulsante di controllo.",
                 "Il campo è vuoto."},
                {"(nessun messaggio)",
                 "Il numero è corretto e comincia con 3, ma le sue prime due cifre non sono "
                 "fra quelle elencate sopra: la finestra si chiude senza nominare un tipo."},
            }),
            paragraph("Per la carta contano le cifre fra i primi venti caratteri del campo; "
                      "spazi e trattini fra i gruppi di cifre vengono saltati."),
            heading("IBAN"),
            answers({
                {"L'IBAN digitato è VALIDO.",
                 "L'IBAN supera il controllo internazionale dei codici IBAN (modulo 97). Banca, "
                 "filiale e conto non vengono verificati uno per uno."},
                {"Attenzione: l'IBAN digitato è ERRATO!",
                 "Il controllo non riesce: un carattere è sbagliato, due sono scambiati, "
                 "oppure compare un simbolo come un trattino o una barra."},
                {"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.",
                 "La lunghezza non è quella di un IBAN italiano. Digitare l'IBAN senza spazi, "
                 "che contano nella lunghezza; gli IBAN di altri paesi, più corti o più "
                 "lunghi, ricevono sempre questo avviso."},
            }),
        },
    };
}

// The topic's title becomes the chapter title, and its text is split at each blank line written
// with CRLF, giving one Paragraph block per piece. A text without that separator gives a single
// paragraph, and an empty text gives one empty paragraph. Two blank lines in a row give an empty
// paragraph between them, and blank lines made with a bare LF do not split the text.
Chapter fromTopic(const HelpTopic& topic)
{
    Chapter chapter{topic.title, {}};
    for (const QString& p : topic.text.split(QStringLiteral("\r\n\r\n")))
        chapter.blocks.append(block(Block::Paragraph, p));
    return chapter;
}

} // namespace

QList<Chapter> manualChapters()
{
    // The start chapter comes first, ahead of every help topic.
    QList<Chapter> chapters{starting()};
    // Each integer below Count is cast to HelpTopicId and asked for its topic, so the topics are
    // taken in id order.
    for (int id = 0; id < int(HelpTopicId::Count); ++id) {
        Chapter chapter = fromTopic(helpTopic(HelpTopicId(id)));
        // Index 1 puts the picture right after the topic's first paragraph. fromTopic always gives
        // at least one block, so this index is always valid.
        if (HelpTopicId(id) == HelpTopicId::AnagraficaClienti)
            chapter.blocks.insert(1, picture("clienti", "La scheda del cliente."));
        chapters.append(chapter);
        // The checks belong to the customer card, where most of their buttons are.
        if (HelpTopicId(id) == HelpTopicId::AnagraficaClienti)
            chapters.append(checks());
    }
    return chapters;
}

} // namespace manual
