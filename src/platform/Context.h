#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class QWidget;
class ReportDocument;
class WindowRegistry;

// The kinds of message box the program shows. Information, warning and error boxes show
// OK and Cancel (the answer is ignored), plain boxes show OK, confirmations Yes and No.
enum class MessageKind { Information, Warning, Error, Plain };

class Messages {
public:
    virtual ~Messages() = default;
    // A box of a kind chosen by a table.
    void show(MessageKind kind, QWidget* owner, const QString& text)
    {
        switch (kind) {
        case MessageKind::Information:
            return information(owner, text);
        case MessageKind::Warning:
            return warning(owner, text);
        case MessageKind::Error:
            return error(owner, text);
        case MessageKind::Plain:
            return plain(owner, text);
        }
    }
    virtual void information(QWidget* owner, const QString& text) = 0;
    virtual void warning(QWidget* owner, const QString& text) = 0;
    virtual void error(QWidget* owner, const QString& text) = 0;
    virtual void plain(QWidget* owner, const QString& text) = 0;
    // true unless the user answers No
    virtual bool confirm(QWidget* owner, const QString& text) = 0;
    // A question with the buttons Yes, No and Cancel.
    enum class Answer { Yes, No, Cancel };
    virtual Answer ask(QWidget* owner, const QString& text) = 0;
};

// Hands a path, a web address or a mailto text to the desktop; false when the desktop refused
// it (no program for it, nothing to open it with).
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QString& command) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Empty when the user cancels.
    virtual QString openFile(QWidget* owner, const QString& title, const QString& filter) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& path) = 0;
};

// The topics of the help window, in the order of the manual.
enum class HelpTopicId {
    Panoramica,
    Contratti,
    ParcoAutomezzi,
    AnagraficaClienti,
    MagazzinoAutoricambi,
    ScadenzarioManutenzioni,
    InventarioArticoli,
    VisualizzazioneInventario,
    RiepilogoVeicoli,
    VisualizzazioneScadenze,
    EsportaScadenzario,
    EsportaContratti,
    EsportaClienti,
    EsportaMagazzino,
    EsportaFlotta,
    Count
};

// Opens the help window on a topic.
class Help {
public:
    virtual ~Help() = default;
    virtual void show(QWidget* owner, HelpTopicId topic) = 0;
};

// Sends a prepared report to the printer after the print dialog, or shows it in a preview.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(QWidget* owner, const ReportDocument& report) = 0;
    virtual void preview(QWidget* owner, const ReportDocument& report) = 0;
};

// Everything a window may use of the outside world. Handed to each window at construction.
struct Context {
    Messages& messages;
    Shell& shell;
    Clock& clock;
    FileDialogs& files;
    Sound& sound;
    Help& help;
    WindowRegistry& windows;
    Printer& printer;
    QString folder; // the program folder, ending in a separator

    QString path(const QString& fileName) const { return folder + fileName; }
};
