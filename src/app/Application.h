#pragma once

#include <memory>
#include <vector>

enum class Area;
class QApplication;
class QWidget;
struct Context;
class TfrmAvvio;
class TfrmPassword;
class TfrmCambiaPassword;
class TfrmClienti;
class TfrmFlotta;
class TfrmMagazzino;
class TfrmScadenzario;
class TfrmMenuRiepilogo;
class TfrmMenuContratti;
class TfrmContrattiAcquisto;
class TfrmContrattiVendita;

// Owns the long-lived windows, created once in their fixed order and registered by class.
class Application {
public:
    explicit Application(Context& ctx);
    ~Application();

    // Shows the first window, the access password.
    void start();

    TfrmPassword* password() const { return m_password; }
    TfrmCambiaPassword* cambiaPassword() const { return m_cambiaPassword; }
    TfrmAvvio* avvio() const { return m_avvio; }
    TfrmClienti* clienti() const { return m_clienti; }
    TfrmFlotta* flotta() const { return m_flotta; }
    TfrmMagazzino* magazzino() const { return m_magazzino; }
    TfrmScadenzario* scadenzario() const { return m_scadenzario; }
    TfrmMenuRiepilogo* menuRiepilogo() const { return m_menuRiepilogo; }
    TfrmMenuContratti* menuContratti() const { return m_menuContratti; }
    TfrmContrattiAcquisto* contrattiAcquisto() const { return m_contrattiAcquisto; }
    TfrmContrattiVendita* contrattiVendita() const { return m_contrattiVendita; }

private:
    template <class T> T* create(Area area);

    Context& m_ctx;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    TfrmPassword* m_password = nullptr;
    TfrmCambiaPassword* m_cambiaPassword = nullptr;
    TfrmAvvio* m_avvio = nullptr;
    TfrmClienti* m_clienti = nullptr;
    TfrmFlotta* m_flotta = nullptr;
    TfrmMagazzino* m_magazzino = nullptr;
    TfrmScadenzario* m_scadenzario = nullptr;
    TfrmMenuRiepilogo* m_menuRiepilogo = nullptr;
    TfrmMenuContratti* m_menuContratti = nullptr;
    TfrmContrattiAcquisto* m_contrattiAcquisto = nullptr;
    TfrmContrattiVendita* m_contrattiVendita = nullptr;
};

// The locale every window works in, set before the first window is created.
void setProgramLocale();

// Builds the real doors and the application, and runs the message loop.
int runRotavia(QApplication& qapp);
