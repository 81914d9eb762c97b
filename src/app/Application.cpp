/*
 * Sets up and runs the program. The constructor sets the Italian locale, then creates each
 * long-lived window once, in a fixed order, registering it in the context's window registry under
 * its area and keeping ownership in m_windows. runRotavia builds the Qt-backed services as locals,
 * gathers them into a Context, and builds the Application on the same stack, so the services
 * outlive the windows until exec returns. start shows only the password window; the others appear
 * through the registry.
 */
#include "app/Application.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/MenuContratti.h"
#include "app/MenuRiepilogo.h"
#include "app/Password.h"
#include "app/QtHelp.h"
#include "contracts/ContrattiAcquisto.h"
#include "contracts/ContrattiVendita.h"
#include "customers/Clienti.h"
#include "fleet/Flotta.h"
#include "platform/Context.h"
#include "platform/QtPlatform.h"
#include "platform/WindowRegistry.h"
#include "report/ReportPrinter.h"
#include "schedule/Scadenzario.h"
#include "warehouse/Magazzino.h"

#include <QApplication>
#include <QLocale>

// Registers the window with the registry before ownership moves into m_windows; the typed pointer
// returned stays valid as long as the Application lives.
template <class T> T* Application::create(Area area)
{
    auto window = std::make_unique<T>(m_ctx);
    T* raw = window.get();
    m_ctx.windows.add(area, raw);
    m_windows.push_back(std::move(window));
    return raw;
}

void setProgramLocale()
{
    // Italian month and day names, the comma as decimal separator and no thousands separator
    // anywhere; dates are written by shortDate().
    QLocale italian(QLocale::Italian, QLocale::Italy);
    // Numbers are then written without group separators: 1234.5 becomes "1234,5", not "1.234,5".
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);
}

Application::Application(Context& ctx) : m_ctx(ctx)
{
    // Runs before the first create so every window is built under the Italian default.
    setProgramLocale();
    m_password = create<TfrmPassword>(Area::Password);
    m_avvio = create<TfrmAvvio>(Area::Avvio);
    m_cambiaPassword = create<TfrmCambiaPassword>(Area::CambiaPassword);
    m_flotta = create<TfrmFlotta>(Area::Flotta);
    m_clienti = create<TfrmClienti>(Area::Clienti);
    m_magazzino = create<TfrmMagazzino>(Area::Magazzino);
    m_scadenzario = create<TfrmScadenzario>(Area::Scadenzario);
    m_menuRiepilogo = create<TfrmMenuRiepilogo>(Area::MenuRiepilogo);
    m_menuContratti = create<TfrmMenuContratti>(Area::MenuContratti);
    m_contrattiAcquisto = create<TfrmContrattiAcquisto>(Area::ContrattiAcquisto);
    m_contrattiVendita = create<TfrmContrattiVendita>(Area::ContrattiVendita);
}

Application::~Application()
{
    // Destroyed in reverse order of creation.
    while (!m_windows.empty())
        m_windows.pop_back();
}

void Application::start()
{
    m_password->show();
}

int runRotavia(QApplication& qapp)
{
    QApplication::setApplicationName(QStringLiteral("Rotavia"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rotavia.svg")));
    // Qt's own dialogs and menus speak Italian wherever Qt's translation is installed.
    installQtTranslation();
    QtMessages messages;
    QtShell shell;
    SystemClock clock;
    QtFileDialogs files;
    QtSound sound;
    QtHelp help;
    WindowRegistry windows;
    ReportPrinter printer(messages);
    // The Context holds the locals declared above, and help only gets it afterwards, since help
    // itself is one of its members.
    Context ctx{messages, shell, clock, files, sound, help, windows, printer, programFolder()};
    help.setContext(&ctx);
    // Declared after every service, so on return the windows are destroyed before the services
    // they use.
    Application app(ctx);
    app.start();
    return qapp.exec();
}
