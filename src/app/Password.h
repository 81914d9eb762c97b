#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class HighlightFrame;
class PasswordField;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// The password file: section "Accesso", key "Valore", the scrambled password in upper case.
namespace PasswordFile {

inline constexpr char fileName[] = "unins000.dll";
inline constexpr char initialPassword[] = "parolainiziale";

// What is compared and stored: trimmed, ASCII letters in upper case.
QString normalise(const QString& typed);
// The stored password, decoded and trimmed; empty when the file or the key is missing;
// nullopt when the file cannot be read or the value is not hexadecimal.
std::optional<QString> read(const QString& path);
// Stores the normalised password; false, with the old file untouched, when it cannot.
bool write(const QString& path, const QString& password);

} // namespace PasswordFile

// The access password window: the first window of the program.
class TfrmPassword final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(Context& ctx, QWidget* parent = nullptr);

    // Back from the change window: an empty field with the focus.
    void reopen();

    QLineEdit* txtPassword;
    HighlightFrame* effPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateOk();
    void checkPassword();
    void changePassword();

    Context& m_ctx;
};
