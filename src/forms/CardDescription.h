#pragma once

#include "archive/RecordSchema.h"
#include "forms/CardPrintout.h"
#include "platform/Context.h"
#include "widgets/KeyRules.h"

#include <QList>
#include <QSize>
#include <QStringList>

#include <functional>
#include <span>
#include <utility>

class CardWindow;
class QWidget;

// What a button of a card does.
using CardAction = std::function<void(CardWindow&)>;

// A small button right of a field: a picture, or a short text when it has a caption.
struct CardButton {
    const char* name = nullptr;
    const char* icon = nullptr;
    const char* hint = nullptr;
    CardAction action{};
    const char* caption = nullptr;
    // Buttons take no focus: the field being typed in is first rewritten as leaving it would.
    bool leavesField = false;
};

// One field as the card shows it. The name is the record field it stores and the control's
// objectName; texts are UTF-8.
struct CardField {
    enum Kind { Edit, Combo, Check };
    const char* name = nullptr;
    const char* caption = nullptr;
    int share = 1; // width share in its row; 0 keeps a combo as narrow as a province code
    Kind kind = Edit;
    QStringList items{}; // the drop-down list of a combo
    FieldRule rule{};
    const char* hint = nullptr;    // shown in the status line when the mouse moves over it
    QList<CardButton> buttons{};   // right of the field, in this order
    const char* picture = nullptr; // an icon left of the field
    const char* suffix = nullptr;  // a text right of the field and its buttons

    CardField withButton(CardButton b) const
    {
        CardField f = *this;
        f.buttons.append(std::move(b));
        return f;
    }
    CardField withSuffix(const char* text) const
    {
        CardField f = *this;
        f.suffix = text;
        return f;
    }
    CardField withPicture(const char* icon) const
    {
        CardField f = *this;
        f.picture = icon;
        return f;
    }
};

// A framed group of rows of fields, with a picture at its left.
struct CardSection {
    const char* picture = nullptr; // an icon name; no picture box when null
    QList<QList<CardField>> rows{};
};

// The commands the card window base carries out itself; a card lists the ones it has, in the
// order they stand, among its own.
enum class Cmd {
    Own, // the card's own command: name, caption, icon, hint and action all given
    Nuovo,
    Duplica,
    Allega,
    Salva,
    Trova,
    Anteprima,
    Stampa,
    Pdf,
    Esporta,
    Guida,
    Esci,
    Navigation, // where the arrows stand in a toolbar
    Gap,        // a space between groups of a toolbar
};

struct Command {
    Cmd kind = Cmd::Own;
    const char* name = nullptr; // null: the command's usual name
    const char* caption = nullptr;
    const char* icon = nullptr;
    const char* hint = nullptr; // null: the usual hint
    CardAction action{};        // own commands, and the windows Allega, Trova and Esporta open

    Command withName(const char* n) const
    {
        Command c = *this;
        c.name = n;
        return c;
    }
    Command withHint(const char* h) const
    {
        Command c = *this;
        c.hint = h;
        return c;
    }
    Command withAction(CardAction a) const
    {
        Command c = *this;
        c.action = std::move(a);
        return c;
    }
};

inline Command standard(Cmd kind)
{
    Command c{};
    c.kind = kind;
    return c;
}
inline Command own(const char* name, const char* caption, const char* icon, const char* hint,
                   CardAction action = {})
{
    return Command{Cmd::Own, name, caption, icon, hint, std::move(action)};
}

// The hints of the four arrows: first, previous, next, last.
struct ArrowHints {
    const char* first = "Visualizza la prima scheda in archivio.";
    const char* previous = "Visualizza la scheda precedente in archivio.";
    const char* next = "Visualizza la scheda successiva in archivio.";
    const char* last = "Visualizza l'ultima scheda in archivio.";
};

// The box each command shows when the archive cannot be used.
struct FailureKinds {
    MessageKind first = MessageKind::Error;
    MessageKind previous = MessageKind::Error;
    MessageKind next = MessageKind::Error;
    MessageKind last = MessageKind::Error;
    MessageKind newCard = MessageKind::Error;
    MessageKind duplicate = MessageKind::Error;
    MessageKind save = MessageKind::Error;

    static FailureKinds all(MessageKind kind) { return {kind, kind, kind, kind, kind, kind, kind}; }
};

// A field Save refuses to store without: its trimmed text must hold at least minLength
// characters, and pass `valid` when given, or the warning is shown and the focus goes there.
struct SaveCheck {
    const char* field = nullptr;
    const char* warning = nullptr;
    int minLength = 1;
    bool (*valid)(const QString& trimmed) = nullptr;
};

// The archive a card works on: a fixed file of the program folder, or one file per year named
// by the year and an extension, whose full path the card keeps in its hidden label lblFile.
struct CardArchive {
    const char* fileName = nullptr;
    const char* yearExtension = nullptr;
};

struct CardPrintoutDef {
    const char* title = nullptr;
    const char* pdfFile = nullptr; // no PDF command when null
    std::span<const PrintoutRow> rows{};
};

enum class CommandPlace { Column, Toolbar };

// A box under the column of commands: a picture and a wide button under it that both do one
// thing of the card's own, with one hint.
struct ColumnBox {
    const char* picture = nullptr; // the picture's name
    const char* icon = nullptr;
    const char* button = nullptr; // the button's name
    const char* caption = nullptr;
    const char* hint = nullptr;
    CardAction action{}; // none: it says the function comes in a later version
};

// Everything one card window is made of. CardWindow builds the window from it and checks every
// name in it against the record and the controls.
struct CardDescription {
    const char* objectName = nullptr;
    const char* caption = nullptr; // begins with a space
    const RecordSchema* schema = nullptr;
    CardArchive archive{};
    QList<CardSection> sections{};
    // Only where they differ from the layout order: Enter goes through edits and combos, Tab
    // through check boxes too.
    QList<const char*> enterOrder{};
    QList<const char*> tabOrder{};
    const char* firstFocus = nullptr; // on show, New and Duplicate; the first of the Enter order
    QList<SaveCheck> saveChecks{};
    // Texts set on show and New after everything else is emptied, fields kept as they are.
    QList<std::pair<const char*, const char*>> defaults{};
    QList<const char*> keptOnClear{};
    // Fields the card keeps elsewhere when it closes (in the settings): edits to them alone do
    // not ask on closing, as edits to kept fields alone do not ask on New.
    QList<const char*> keptOnClose{};
    // What Duplicate sets (usually empties); every other field keeps its value.
    QList<std::pair<const char*, const char*>> duplicateResets{};
    QList<Command> commands{};
    ArrowHints arrowHints{};
    CommandPlace commandPlace = CommandPlace::Column;
    QList<ColumnBox> columnBoxes{}; // only under a column
    const char* readyText = "Pronto per archiviare una nuova scheda...";
    const char* appendedText = "La scheda corrente è stata inserita in archivio.";
    const char* savedText =
        "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
    FailureKinds failures{};
    HelpTopicId help = HelpTopicId::Panoramica;
    CardPrintoutDef printout{};
    // What New proposes after emptying the card, given the records the archive holds; when set,
    // New counts them first and stops with its failure box if the archive cannot be opened.
    std::function<void(CardWindow&, qint64 records)> newProposals{};
    // The panel shown before the card, where a yearly card's year is chosen.
    std::function<QWidget*(CardWindow&)> frontPanel{};
    QSize panelSize{995, 692};
};

// The usual name, caption, icon and hint of a standard command.
struct StandardCommand {
    Cmd kind{};
    const char* name{};
    const char* caption{};
    const char* icon{};
    const char* hint{};
};
const StandardCommand& standardCommand(Cmd kind);

// The six hidden labels of the attachments, which Duplicate empties.
QList<std::pair<const char*, const char*>> attachmentResets();

// What is wrong with a description, one line each naming the culprit; empty when nothing is.
QStringList cardProblems(const CardDescription& card);
