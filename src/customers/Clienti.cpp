#include "customers/Clienti.h"

#include "archive/Lists.h"
#include "customers/ClientePrintout.h"
#include "customers/ClienteRecord.h"
#include "platform/Context.h"
#include "validators/OpenCheck.h"

#include <QToolButton>

const QString TfrmClienti::kHelpTopic = QStringLiteral("Applicazione Anagrafica Clienti.");

CardTables clientiCardTables()
{
    CardTables tables;
    tables.schema = &kClienteSchema;
    tables.archiveName = QString::fromLatin1(kClientiFile);
    tables.enterOrder = {QStringLiteral("txtCliente"),
                         QStringLiteral("txtDataNasc"),
                         QStringLiteral("txtComuneNasc"),
                         QStringLiteral("txtProvNasc"),
                         QStringLiteral("txtSesso"),
                         QStringLiteral("txtRecapito"),
                         QStringLiteral("txtIndirizzoRes"),
                         QStringLiteral("txtProvRes"),
                         QStringLiteral("txtComuneRes"),
                         QStringLiteral("txtCapRes"),
                         QStringLiteral("txtEstremi"),
                         QStringLiteral("txtTelCasa"),
                         QStringLiteral("txtTelUff"),
                         QStringLiteral("txtTelCel"),
                         QStringLiteral("txtFax"),
                         QStringLiteral("txtEmail"),
                         QStringLiteral("txtCodFisc"),
                         QStringLiteral("txtCarta"),
                         QStringLiteral("txtScadeCarta"),
                         QStringLiteral("txtPartitaIva"),
                         QStringLiteral("txtIban"),
                         QStringLiteral("txtVeicolo"),
                         QStringLiteral("txtMarca"),
                         QStringLiteral("txtColore"),
                         QStringLiteral("txtImmatricolazione"),
                         QStringLiteral("txtAlimentazione"),
                         QStringLiteral("txtTarga"),
                         QStringLiteral("txtQuestioni"),
                         QStringLiteral("txtNote")};
    tables.tabOrder = tables.enterOrder;
    tables.tabOrder.insert(tables.tabOrder.indexOf(QStringLiteral("txtNote")),
                           QStringLiteral("chkRicontatta"));
    tables.mandatory = {
        {QStringLiteral("txtCliente"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                        "nome del Cliente.")}};
    tables.hints = {
        {QStringLiteral("cmdNuovo"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {QStringLiteral("cmdDuplica"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando "
                        "i dati correnti.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio.")},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Visualizza l'anteprima di stampa.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la scheda in formato PDF.")},
        {QStringLiteral("cmdRicontatta"),
         QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare.")},
        {QStringLiteral("cmdEsporta"),
         QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdGuida"),
         QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio.")},
        {QStringLiteral("cmdIndietro"),
         QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {QStringLiteral("cmdAvanti"),
         QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {QStringLiteral("btnEmail"), QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnPartitaIva"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnCarta"), QStringLiteral("Controlla il numero di carta di credito.")},
        {QStringLiteral("btnIban"), QStringLiteral("Controlla l'IBAN.")},
        {QStringLiteral("impAutomezzo"), QStringLiteral("Importa i dati dal parco automezzi.")},
        {QStringLiteral("chkRicontatta"),
         QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso.")},
    };
    const FieldRule province{FieldRule::TrimUpper, FieldRule::TrimUpper, FieldRule::AllKeys};
    const FieldRule upper{FieldRule::Upper, FieldRule::None, FieldRule::AllKeys};
    const FieldRule trimUpper{FieldRule::TrimUpper, FieldRule::None, FieldRule::AllKeys};
    const FieldRule digits{FieldRule::None, FieldRule::None, FieldRule::Digits};
    tables.rules = {
        {QStringLiteral("txtProvNasc"), province},
        {QStringLiteral("txtProvRes"), province},
        {QStringLiteral("txtSesso"), upper},
        {QStringLiteral("txtCapRes"), upper},
        {QStringLiteral("txtCodFisc"), trimUpper},
        {QStringLiteral("txtTarga"), trimUpper},
        {QStringLiteral("txtIban"), trimUpper},
        {QStringLiteral("txtEmail"),
         FieldRule{FieldRule::Trim, FieldRule::Trim, FieldRule::AllKeys}},
        {QStringLiteral("txtCarta"), digits},
        {QStringLiteral("txtPartitaIva"), digits},
    };
    return tables;
}

TfrmClienti::TfrmClienti(Context& ctx, QWidget* parent)
    : CardWindow(ctx, clientiCardTables(), QStringLiteral(" Rotavia - Anagrafica Clienti"), parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    auto field = [](const char* name, const char* caption, int stretch = 1) {
        CardField f;
        f.name = QString::fromLatin1(name);
        f.caption = QString::fromUtf8(caption);
        f.stretch = stretch;
        return f;
    };
    auto province = [&field](const char* name) {
        CardField f = field(name, "Prov.", 0);
        f.kind = CardField::Combo;
        f.items = provinceList();
        return f;
    };
    auto withButton = [](CardField f, QToolButton* b) {
        f.trailing = b;
        return f;
    };

    auto* email = smallButton(QStringLiteral("btnEmail"), QStringLiteral("email"));
    auto* codFisc = smallButton(QStringLiteral("btnCodFisc"), QStringLiteral("controlla"));
    auto* carta = smallButton(QStringLiteral("btnCarta"), QStringLiteral("controlla"));
    auto* partitaIva = smallButton(QStringLiteral("btnPartitaIva"), QStringLiteral("controlla"));
    auto* iban = smallButton(QStringLiteral("btnIban"), QStringLiteral("controlla"));
    auto* automezzo = smallButton(QStringLiteral("impAutomezzo"), QStringLiteral("importa"));

    addSection(
        QStringLiteral("sez-persona"),
        {{field("txtCliente", "Cognome e nome o ragione sociale:", 34),
          field("txtDataNasc", "Data di nascita:", 14),
          field("txtComuneNasc", "Comune di nascita:", 22), province("txtProvNasc")},
         {field("txtSesso", "Sesso:", 5), field("txtRecapito", "Recapito preferenziale:", 22),
          field("txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 43),
          province("txtProvRes")},
         {field("txtComuneRes", "Comune di residenza:", 24), field("txtCapRes", "CAP:", 8),
          field("txtEstremi", "Modalità di pagamento:", 48)}});
    addSection(
        QStringLiteral("sez-contatti"),
        {{field("txtTelCasa", "Tel. casa:"), field("txtTelUff", "Tel. ufficio:"),
          field("txtTelCel", "Tel. cellulare:")},
         {field("txtFax", "Fax:", 10), withButton(field("txtEmail", "E-mail:", 22), email)}});
    addSection(QStringLiteral("sez-fisco"),
               {{withButton(field("txtCodFisc", "Codice fiscale:", 12), codFisc),
                 withButton(field("txtCarta", "Carta di credito n.", 14), carta),
                 field("txtScadeCarta", "Scadenza:", 8)},
                {withButton(field("txtPartitaIva", "Partita IVA:", 10), partitaIva),
                 withButton(field("txtIban", "IBAN:", 20), iban)}});
    addSection(QStringLiteral("sez-veicolo"),
               {{field("txtVeicolo", "Tipo veicolo:"), field("txtMarca", "Marca e modello:"),
                 field("txtColore", "Colore:")},
                {field("txtImmatricolazione", "Data immatricolazione:"),
                 field("txtAlimentazione", "Alimentazione:"),
                 withButton(field("txtTarga", "Targa:"), automezzo)}});
    CardField recontact = field("chkRicontatta", "Da ricontattare", 0);
    recontact.kind = CardField::Check;
    addSection(QStringLiteral("sez-questioni"),
               {{field("txtQuestioni", "Questioni in sospeso:", 5), recontact},
                {field("txtNote", "Note:")}});

    connect(
        addCommand(QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), QStringLiteral("nuovo")),
        &QToolButton::clicked, this, &CardWindow::newCard);
    connect(addCommand(QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"),
                       QStringLiteral("duplica")),
            &QToolButton::clicked, this, &CardWindow::duplicate);
    addCommand(QStringLiteral("cmdFile"), QStringLiteral("Allega file"), QStringLiteral("allega"));
    connect(
        addCommand(QStringLiteral("cmdSalva"), QStringLiteral("Salva"), QStringLiteral("salva")),
        &QToolButton::clicked, this, &CardWindow::save);
    addCommand(QStringLiteral("cmdTrova"), QStringLiteral("Trova"), QStringLiteral("trova"));
    const auto printout = [this](CardOutput mode) {
        return [this, mode] {
            printCliente(m_ctx, this, mode,
                         [this](const char* name) { return fieldText(QString::fromLatin1(name)); });
        };
    };
    connect(addCommand(QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"),
                       QStringLiteral("anteprima")),
            &QToolButton::clicked, this, printout(CardOutput::Preview));
    connect(
        addCommand(QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), QStringLiteral("stampa")),
        &QToolButton::clicked, this, printout(CardOutput::Print));
    connect(addCommand(QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF"), QStringLiteral("pdf")),
            &QToolButton::clicked, this, printout(CardOutput::Pdf));
    addCommand(QStringLiteral("cmdRicontatta"), QStringLiteral("Da ricontattare"),
               QStringLiteral("ricontatta"));
    addCommand(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"),
               QStringLiteral("esporta"));
    connect(
        addCommand(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), QStringLiteral("guida")),
        &QToolButton::clicked, this, [this] { m_ctx.help.show(this, kHelpTopic); });
    connect(addCommand(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QStringLiteral("esci")),
            &QToolButton::clicked, this, &QWidget::close);
    connect(email, &QToolButton::clicked, this, &TfrmClienti::sendMail);
    connect(codFisc, &QToolButton::clicked, this,
            [this] { openFiscalCheck(m_ctx, this, fieldText(QStringLiteral("txtCodFisc"))); });
    connect(partitaIva, &QToolButton::clicked, this, [this] {
        openPartitaIvaCheck(m_ctx, this, fieldText(QStringLiteral("txtPartitaIva")));
    });
    connect(carta, &QToolButton::clicked, this,
            [this] { openCartaCheck(m_ctx, this, fieldText(QStringLiteral("txtCarta"))); });
    connect(iban, &QToolButton::clicked, this,
            [this] { openIbanCheck(m_ctx, this, fieldText(QStringLiteral("txtIban"))); });

    finishLayout();
}

void TfrmClienti::sendMail()
{
    m_ctx.shell.open(QStringLiteral("\"mailto:") + fieldText(QStringLiteral("txtEmail")) +
                     QStringLiteral("\""));
}
