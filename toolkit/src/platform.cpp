// The Qt platform the program runs on, and the window behaviours asked of every desktop alike.
#include <toolkit/platform.hpp>

#include "desktop_native.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {

// Picks X11 ("xcb") only when the session is Wayland and an X display is also present; in every
// other case it returns nothing and Qt keeps its own choice. The environment reader is a
// parameter, so the rule can be fed any set of variables.
std::optional<QByteArray> preferredPlatform(const std::function<QByteArray(const char*)>& variable)
{
    // A non-empty QT_QPA_PLATFORM always wins; an empty one counts as unset.
    if (!variable("QT_QPA_PLATFORM").isEmpty())
        return std::nullopt;
    const bool wayland =
        variable("XDG_SESSION_TYPE") == "wayland" || !variable("WAYLAND_DISPLAY").isEmpty();
    // For example, XDG_SESSION_TYPE=wayland with DISPLAY=:0 gives xcb, while a Wayland session
    // without DISPLAY gives nothing.
    if (wayland && !variable("DISPLAY").isEmpty())
        return QByteArrayLiteral("xcb");
    return std::nullopt;
}

void choosePlatform()
{
    const auto platform = preferredPlatform([](const char* name) { return qgetenv(name); });
    // Qt reads QT_QPA_PLATFORM when the application object is built, so this has to run before
    // that.
    if (platform)
        qputenv("QT_QPA_PLATFORM", *platform);
    native::prepareEnvironment();
}

namespace {
class ComeBack : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        // Returning false lets the state change reach the window too. The restore is posted to the
        // event loop with the window as its context, so it runs after this event and is dropped if
        // the window goes first.
        if (event->type() == QEvent::WindowStateChange && window->isMinimized())
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->setVisible(true); // as shown the first time (Window::showNonModal)
                window->raise();
                window->activateWindow();
            });
        return false;
    }
};
} // namespace

// The filter is parented to the window, so it lives exactly as long as the window.
void comeBackWhenMinimised(QWidget* window) { window->installEventFilter(new ComeBack(window)); }

void keepAbove(QWidget* window, QWidget* owner)
{
    // winId() creates both native windows; without it windowHandle() can still be null.
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace toolkit
