#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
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

// The warnings for a settings file and a logo that could not be written.
QString settingsNotSavedMessage();
QString logoNotSavedMessage();

// The numbering settings of a kind as stored: the start number's text and the year flag.
struct Numbering {
    QString start;
    bool year = false;
};
// Nothing when the settings file exists but cannot be read.
std::optional<Numbering> readNumbering(const Context& ctx, ContractKind kind);
// Writes both keys in one save of the settings file; false when it failed.
bool writeNumbering(const Context& ctx, ContractKind kind, const Numbering& value);
// The start number as an integer: trimmed, 1 to 9 ASCII digits; blank counts as 1.
std::optional<qint64> startNumber(const QString& text);
// The kind a routing word names: "contrattiven" or "contrattiacq".
std::optional<ContractKind> kindOfRoute(const QString& word);

// The company logo printed on contracts: "Logo.bmp", or the built-in one when it is missing or
// cannot be read.
QImage contractLogo(const Context& ctx);
// The built-in logo, 297 x 184: a blue euro sign.
QImage defaultLogo();
// The picture that clears the logo: 2 x 2 white pixels.
QImage blankLogo();
// The picture a file holds; a null image when it cannot be read.
QImage loadPicture(const QString& path);
// Writes "Logo.bmp" as an uncompressed 24-bit BMP through the checked writer.
bool saveLogo(const Context& ctx, const QImage& image);

// The numbering window: start number and year flag of the kind its routing word names.
class TfrmNumerazione final : public QDialog {
    Q_OBJECT
public:
    TfrmNumerazione(Context& ctx, QWidget* owner);
    ~TfrmNumerazione() override;
    void setRoute(const QString& word);
    QString route() const { return m_route; }

    // Applica e chiudi: both settings in one save, then the window closes; it stays open when
    // the save failed.
    void apply();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void leaveStart();

    Context& m_ctx;
    QString m_route;
    QLabel* m_memory;
    QLineEdit* m_start;
    QCheckBox* m_year;
    QObject* m_startKeys = nullptr; // calls back into the window, so it goes before the window does
};

// The logo window: chooses, restores or clears the company logo "Logo.bmp".
class TfrmLogo final : public QDialog {
    Q_OBJECT
public:
    TfrmLogo(Context& ctx, QWidget* owner);

    QImage preview() const { return m_image; }
    // Applica e chiudi: the preview as "Logo.bmp", then the window closes; it stays open when
    // the file could not be written.
    void apply();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setPreview(const QImage& image);
    void browse();

    Context& m_ctx;
    QLabel* m_preview;
    QImage m_image;
};
