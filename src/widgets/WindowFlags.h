#pragma once

#include <QFlags>
#include <Qt>

// The flags of a fixed-size window of the program: a title bar and no window buttons, so that it
// closes only through its own buttons. Qt gives the window manager Motif hints that allow moving
// and nothing else, and managers that follow them (IceWM, for one) draw no minimise, maximise or
// close button. Openbox draws its theme's buttons on every window whatever the hints say; on a
// fixed-size window its maximise button does nothing.
constexpr Qt::WindowFlags fixedWindowFlags(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}
