#pragma once

#include "archive/FieldRules.h"
#include "archive/RecordFile.h"
#include "archive/RecordSchema.h"
#include "archive/WorkWindow.h"

#include <QHash>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// What makes one card window different from another: its archive, its fields' order and rules,
// its mandatory fields, its hints.
struct CardTables {
    const RecordSchema* schema = nullptr;
    QString archiveName;    // a file of the program folder
    QStringList enterOrder; // the first one gets the focus on show, New and Duplicate
    QStringList tabOrder;   // the Enter order when empty
    QList<QPair<QString, QString>> mandatory; // field and the warning shown when it is empty
    QHash<QString, QString> hints;
    QHash<QString, FieldRule> rules;
    bool failureAsWarning = false; // the archive message in a warning box instead of an error box
};

// One field on the card as the layout places it.
struct CardField {
    QString name;
    QString caption;
    int stretch = 1;
    enum Kind { Edit, Combo, Check } kind = Edit;
    QStringList items;           // drop-down list of a combo
    QWidget* trailing = nullptr; // a small button right of the field
};

// A card window: one record of an archive shown as a form, with navigation, New, Duplicate and
// Save. Subclasses lay out their sections and add their own commands.
class CardWindow : public WorkWindow {
    Q_OBJECT
public:
    CardWindow(Context& ctx, CardTables tables, const QString& caption, QWidget* parent = nullptr);

    void first();
    void last();
    void next();
    void previous();
    void newCard();
    void duplicate();
    void save();

    QString position() const;
    void setPosition(const QString& text);
    // The trimmed text of a field on screen, as a printout or an import reads it.
    QString fieldText(const QString& name) const;
    void setFieldText(const QString& name, const QString& text);

protected:
    // Layout helpers for the subclass constructor.
    void addSection(const QString& picture, const QList<QList<CardField>>& rows);
    QToolButton* addCommand(const QString& name, const QString& caption, const QString& icon);
    QToolButton* smallButton(const QString& name, const QString& icon);
    // Binds the controls to the record fields; call once at the end of the constructor.
    void finishLayout();

    // The archive file; yearly archives override it.
    virtual QString archivePath() const;
    // Last checks before a save writes; false stops the save.
    virtual bool beforeSave() { return true; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* control(const QString& name) const;
    void focusField(const QString& name);
    void archiveFailed();

private:
    QWidget* makeField(const CardField& f);
    void clearCard();
    void readNumber(int number);
    void focusFirst();

    CardTables m_tables;
    QByteArray m_buffer;
    QVBoxLayout* m_sections = nullptr;
    QVBoxLayout* m_commands = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_info = nullptr;
    QList<QWidget*> m_bound; // one control per schema field, in record order
    QList<QWidget*> m_enter; // the Enter order
};
