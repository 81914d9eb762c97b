#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

struct Context;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class ResultPanel;

// The cost sheet of one vehicle: its costs listed with their total, a cost added or changed in
// the entry panel, the list printed. The vehicle is fixed while the sheet is open.
class TfrmAllegaExcel final : public QDialog {
    Q_OBJECT
public:
    // title: make, model and " con targa " plate, as the vehicle card shows them.
    TfrmAllegaExcel(Context& ctx, QWidget* owner, qint64 vehicle, QString title);

    // The cost file's full path.
    QString file() const;
    ResultPanel* results() const { return m_results; }

    // The commands, as their buttons do.
    void add();
    void modify();
    // False when nothing was stored: a field missing, or the file could not be written.
    bool save();
    void print();
    // Whether the entry panel holds other values than it last loaded, saved or proposed.
    bool isModified() const;

public slots:
    // Esc, the close box and both Chiudi: asks first about a cost not saved.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildListPanel();
    QWidget* buildEntryPanel();
    void fill();
    void showEntry();
    QStringList values() const;
    void remember();

    Context& m_ctx;
    const QString m_title;
    QLabel* m_fileLabel;
    QStackedLayout* m_pages = nullptr;
    QWidget* m_listPanel = nullptr;
    QWidget* m_entryPanel = nullptr;
    ResultPanel* m_results = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_print = nullptr;
    std::array<QLineEdit*, 5> m_fields{}; // in record order
    QLabel* m_position = nullptr;
    QStringList m_remembered;
};
