#pragma once

#include <QDialog>
#include <QString>

#include <optional>

struct Context;

// Sale or purchase: each keeps its own remembered fields and numbering in "Zidevizira.ini".
enum class ContractKind { Vendita, Acquisto };

// The four fields a contract window fills from the settings when shown and writes back when it
// closes.
struct RememberedFields {
    QString ditta;
    QString luogo;
    QString foro;
    QString privacy;
};

// The remembered fields of a kind; missing keys read as empty texts. Nothing when the settings
// file exists but cannot be read.
std::optional<RememberedFields> readRemembered(const Context& ctx, ContractKind kind);
// Writes the four fields in one save of the settings file; false when it failed.
bool writeRemembered(const Context& ctx, ContractKind kind, const RememberedFields& fields);

// The number New proposes for a contract when the open archive holds `records` records: the
// start number plus the records, with "/" and the current year when the year flag is set.
// Nothing when the settings cannot be read or the start number is not an integer.
std::optional<QString> proposeNumber(const Context& ctx, ContractKind kind, qint64 records);

// The numbering window: start number and year flag of the kind its routing word names.
class TfrmNumerazione final : public QDialog {
    Q_OBJECT
public:
    TfrmNumerazione(Context& ctx, QWidget* owner);
    void setRoute(const QString& word);
    QString route() const { return m_route; }

private:
    Context& m_ctx;
    QString m_route;
};

// The logo window: chooses, restores or clears the company logo "Logo.bmp".
class TfrmLogo final : public QDialog {
    Q_OBJECT
public:
    TfrmLogo(Context& ctx, QWidget* owner);

private:
    Context& m_ctx;
};
