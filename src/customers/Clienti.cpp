/*
 * Describes the customer card over Clienti.pro as data: five sections of fields, the buttons
 * beside some of them, the save check, the commands and the printout. clientiCard builds this
 * description once, and TfrmClienti hands it to CardWindow. Field buttons read the current text of
 * their field through CardWindow and pass it to a check window, to the mail program, or to the
 * fleet search. mailtoAddress turns the e-mail field into a mailto text in which the characters
 * that start or separate mail parameters are percent-encoded.
 */
#include "customers/Clienti.h"

#include "customers/ClientePrintout.h"
#include "customers/ClienteRecord.h"
#include "customers/ClientiViews.h"
#include "fleet/FlottaViews.h"
#include "forms/AttachWindow.h"
#include "forms/FieldKinds.h"
#include "forms/Opens.h"
#include "platform/Context.h"
#include "validators/OpenCheck.h"

QString mailtoAddress(const QString& address)
{
    // What follows these would be read as mail parameters (a copy to someone, a file to
    // attach) chosen by whoever wrote the record: they stay part of the address.
    QString encoded;
    // Works one character at a time, so the %25 written for a percent sign is never encoded again:
    // "a%b?cc=x@y" becomes "mailto:a%25b%3Fcc=x@y". Every other character, spaces included, is
    // copied unchanged.
    for (const QChar c : address) {
        switch (c.unicode()) {
        case u'%':
            encoded += QLatin1String("%25");
            break;
        case u'?':
            encoded += QLatin1String("%3F");
            break;
        case u'&':
            encoded += QLatin1String("%26");
            break;
        case u'#':
            encoded += QLatin1String("%23");
            break;
        default:
            encoded += c;
        }
    }
    return QStringLiteral("mailto:") + encoded;
}

namespace {

// Hands the shell's open call the mailto text of the e-mail field, wrapped in double quotes.
void sendMail(CardWindow& card)
{
    card.context().shell.open(QStringLiteral("\"") + mailtoAddress(card.fieldText("txtEmail")) +
                              QStringLiteral("\""));
}

} // namespace

const CardDescription& clientiCard()
{
    using namespace kind;
    // Being a function-local static, the description is built on the first call and the same
    // object is returned after that. The word passed to opens is a routing word: the customer
    // search's "clienti" import copies a chosen record back whole, and the fleet search is opened
    // with the same word. Duplica applies what attachmentResets lists.
    static const CardDescription card{
        .objectName = "frmClienti",
        .caption = " Rotavia - Anagrafica Clienti",
        .schema = &kClienteSchema,
        .archive = {.fileName = kClientiFile},
        .sections =
            {
                {"sez-persona",
                 {{text("txtCliente", "Cognome e nome o ragione sociale:", 34),
                   text("txtDataNasc", "Data di nascita:", 14),
                   text("txtComuneNasc", "Comune di nascita:", 22), province("txtProvNasc")},
                  {upper("txtSesso", "Sesso:", 5),
                   text("txtRecapito", "Recapito preferenziale:", 22),
                   text("txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 43),
                   province("txtProvRes")},
                  {text("txtComuneRes", "Comune di residenza:", 24), upper("txtCapRes", "CAP:", 8),
                   text("txtEstremi", "Modalità di pagamento:", 48)}}},
                {"sez-contatti",
                 {{text("txtTelCasa", "Tel. casa:"), text("txtTelUff", "Tel. ufficio:"),
                   text("txtTelCel", "Tel. cellulare:")},
                  {text("txtFax", "Fax:", 10),
                   trimmed("txtEmail", "E-mail:", 22)
                       .withPicture("posta")
                       .withButton({"btnEmail", "email", "Invia una e-mail all'indirizzo indicato.",
                                    sendMail})}}},
                {"sez-fisco",
                 {{trimmedUpper("txtCodFisc", "Codice fiscale:", 12)
                       .withButton({"btnCodFisc", "controlla", "Controlla il codice fiscale.",
                                    [](CardWindow& c) {
                                        // Each check button passes the card as owner and the
                                        // field's text at the moment of the click.
                                        openFiscalCheck(c.context(), &c, c.fieldText("txtCodFisc"));
                                    }}),
                   cardNumber("txtCarta", "Carta di credito n.", 14)
                       .withButton({"btnCarta", "controlla",
                                    "Controlla il numero di carta di credito.",
                                    [](CardWindow& c) {
                                        openCartaCheck(c.context(), &c, c.fieldText("txtCarta"));
                                    }}),
                   text("txtScadeCarta", "Scadenza:", 8)},
                  {digits("txtPartitaIva", "Partita IVA:", 10)
                       .withButton(
                           {"btnPartitaIva", "controlla", "Controlla il numero di partita IVA.",
                            [](CardWindow& c) {
                                openPartitaIvaCheck(c.context(), &c, c.fieldText("txtPartitaIva"));
                            }}),
                   iban("txtIban", "IBAN:", 20)
                       .withButton({"btnIban", "controlla", "Controlla l'IBAN.",
                                    [](CardWindow& c) {
                                        // The IBAN and card number fields use their own kinds,
                                        // iban and cardNumber, but their buttons work like the
                                        // others.
                                        openIbanCheck(c.context(), &c, c.fieldText("txtIban"));
                                    }})}}},
                {"sez-veicolo",
                 {{text("txtVeicolo", "Tipo veicolo:"), text("txtMarca", "Marca e modello:"),
                   text("txtColore", "Colore:")},
                  {text("txtImmatricolazione", "Data immatricolazione:"),
                   text("txtAlimentazione", "Alimentazione:"),
                   trimmedUpper("txtTarga", "Targa:")
                       .withButton({"impAutomezzo", "importa",
                                    "Importa i dati dal parco automezzi.",
                                    opens<TfrmTrovaFlotta>("clienti")})}}},
                {"sez-questioni",
                 {{text("txtQuestioni", "Questioni in sospeso:", 5),
                   check("chkRicontatta", "Da ricontattare",
                         "Annota che il Cliente è da ricontattare per questioni in sospeso.")},
                  {text("txtNote", "Note:")}}},
            },
        .saveChecks = {{"txtCliente",
                        "Attenzione: per salvare la scheda è necessario indicare il nome del "
                        "Cliente."}},
        .duplicateResets = attachmentResets(),
        .commands =
            {
                standard(Cmd::Nuovo),
                standard(Cmd::Duplica),
                standard(Cmd::Allega).withAction(opens<TfrmAllegaCartella>("clienti")),
                standard(Cmd::Salva),
                standard(Cmd::Trova).withAction(opens<TfrmTrovaClienti>("clienti")),
                standard(Cmd::Anteprima),
                standard(Cmd::Stampa),
                standard(Cmd::Pdf),
                own("cmdRicontatta", "Da ricontattare", "ricontatta",
                    "Visualizza l'elenco dei Clienti da ricontattare.", opens<TfrmRicontatta>()),
                standard(Cmd::Esporta).withAction(opens<TfrmExpClienti>()),
                standard(Cmd::Guida),
                standard(Cmd::Esci),
            },
        .help = HelpTopicId::AnagraficaClienti,
        .printout = {"SCHEDA ANAGRAFICA CLIENTE", "Cliente.pdf", clientePrintoutRows},
    };
    return card;
}

// Adds nothing to CardWindow beyond the description it passes.
TfrmClienti::TfrmClienti(Context& ctx, QWidget* parent) : CardWindow(ctx, clientiCard(), parent) {}
