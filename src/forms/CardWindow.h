#pragma once

#include "forms/CardDescription.h"
#include "platform/FileLock.h"
#include "widgets/WorkWindow.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <string_view>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QStackedLayout;
class QToolButton;

// A card window: one record of an archive shown as a form, with navigation, New, Duplicate,
// Save, printing and help, all built from the card's description. Cards with steps of their
// own subclass it and override the hooks.
class CardWindow : public WorkWindow {
    Q_OBJECT
public:
    CardWindow(Context& ctx, const CardDescription& description, QWidget* parent = nullptr);

    const CardDescription& description() const { return m_card; }

    void first();
    void last();
    void next();
    void previous();
    void newCard();
    void duplicate();
    // False when nothing was stored: a check refused, or the archive could not be written.
    bool save();
    void print(CardOutput mode);

    // Shows a whole record from elsewhere (a search, a list), after the question about unsaved
    // edits; false when the user kept the card on screen.
    bool loadRecord(qint64 number, const QByteArray& record);
    // Whether the card holds anything else than what was last loaded, saved or cleared.
    bool isModified() const;

    QString position() const;
    void setPosition(const QString& text);
    // The trimmed text of a field on screen, as a printout or an import reads it; "Sì" or "No"
    // for a check box. Only names of this card: any other stops the program, naming it.
    QString fieldText(std::string_view name) const;
    // Changes a field without asking (an import, a child window's write-back), cut to what the
    // field holds.
    void setFieldText(std::string_view name, const QString& text);
    // A control of this card (field, hidden label, button, command), or nullptr.
    QWidget* control(std::string_view name) const;
    void focusField(std::string_view name);
    // Rewrites the field being typed in as leaving it would: commands take no focus, so it was
    // never left.
    void leaveFocusedField();

    // Yearly cards: opens the archive of a four-digit year and shows the card.
    bool openYear(const QString& year);
    // The card's archive: the fixed file, or the year's file once one is open.
    QString archivePath() const;

protected:
    // Last checks before a save writes; false stops the save.
    virtual bool beforeSave() { return true; }
    // First checks of New, before it asks or clears anything; false stops it.
    virtual bool beforeNew() { return true; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCardPanel();
    QWidget* makeSection(const CardSection& section, int number, QWidget* parent);
    QWidget* makeField(const CardField& f);
    QToolButton* makeFieldButton(const CardButton& b);
    QToolButton* makeCommand(const Command& c, bool inToolbar);
    QWidget* makeColumnBox(const ColumnBox& box, QWidget* parent);
    QWidget* makeNavigation(QWidget* parent);
    void bindRecordFields(QWidget* cardPanel);
    void setUpFocusOrder();
    void addControl(const QString& name, QWidget* w, const char* hint = nullptr);
    QWidget* boundControl(std::string_view name) const;
    void clearCard();
    qint64 countRecords();
    // While an operation waits for another desk's lock: the busy cursor and a status line.
    LockWaitNotice waitingSign();
    void showNumber(qint64 number);
    void showEnd(bool first);
    void display(qint64 number, const QByteArray& record);
    // Asks about unsaved edits before they are replaced, edits to the unaffected fields alone
    // aside: true to go on.
    bool mayReplaceCard(const QList<const char*>& unaffected = {});
    bool modifiedBeyond(const QList<const char*>& unaffected) const;
    QStringList values() const;
    void remember();
    void focusFirst();
    void archiveFailed(MessageKind kind);
    void showFront();

    const CardDescription m_card;
    QByteArray m_buffer;
    QHash<QString, QWidget*> m_controls;
    QHash<const QWidget*, QString> m_hints;
    QList<QWidget*> m_bound;  // one control per record field, in record order
    QList<QWidget*> m_enter;  // the Enter order
    QStringList m_remembered; // the values last loaded, saved or cleared
    QList<QAbstractButton*> m_shortcutButtons;
    QLabel* m_position = nullptr;
    QLabel* m_info = nullptr;
    QString m_infoBeforeWait;
    QLabel* m_file = nullptr; // yearly cards: the open year's archive
    QStackedLayout* m_pages = nullptr;
    QWidget* m_front = nullptr;
    QWidget* m_cardPanel = nullptr;
};
