// The desktop in a web page: no task bar to keep out of, and no fonts but those the program
// brings, so the dialog font travels inside the program.
#include <toolkit/desktop.hpp>

#include "desktop_native.hpp"

#include <QFontDatabase>
#include <QtGlobal>

#include <emscripten.h>

namespace toolkit {

struct Desktop::Native {};

Desktop::Desktop(QObject* parent) : QObject(parent)
{
    // The page's event loop never hands back to main(), so its end would end nothing: with the
    // last window the runtime ends, once the window is gone, and the page hears of it and offers
    // a new start.
    connect(
        this, &Desktop::lastWindowClosed, this, [] { emscripten_force_exit(0); },
        Qt::QueuedConnection);
}

Desktop::~Desktop() = default;

void Desktop::skipTaskBar(QWidget*) {}

QStringList native::dialogFontFamilies()
{
    // A browser gives the page none of the system's fonts: Liberation Sans, as on Linux, from the
    // program's resources, added once, before the first window asks for it.
    const QString family = QStringLiteral("Liberation Sans");
    if (!QFontDatabase::families().contains(family))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    return {family};
}

QFont::HintingPreference native::dialogFontHinting()
{
    // As on X11: fitted to the pixels both ways, crisp at the small size.
    return QFont::PreferFullHinting;
}

void native::prepareEnvironment()
{
    // Accessibility on from the start: otherwise Qt waits for a screen-reader user to find and
    // press a hidden "Enable Screen Reader" button in a window first.
    qputenv("QT_WASM_ENABLE_ACCESSIBILITY", "1");
}

bool native::plainWindowsTakeFocus() { return false; }

bool native::plainWindowsInAColumn() { return true; }

} // namespace toolkit
