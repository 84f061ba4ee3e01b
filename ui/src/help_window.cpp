// The About window.
#include <ui/help_window.hpp>

#include "identity.hpp"

#include <toolkit/controls.hpp>

namespace ui {

// The About window has a 4935 by 2385 twip client area in the Dialog style, with one framed label.
HelpWindow::HelpWindow(toolkit::Desktop& desktop)
    : Window(desktop, QStringLiteral("About  -   Quorvant ") + authorTag, {4935, 2385},
             toolkit::Style::Dialog)
{
    setObjectName(QStringLiteral("Help"));
    auto* frame = toolkit::make<toolkit::Frame>(client(), "Frame1", {120, 0, 4695, 2295});
    // The label's caption is replaced by aboutText in form_load.
    Label1 = toolkit::make<toolkit::Label>(frame, "Label1", {1080, 480, 3015, 1575}, "Label1");
}

void HelpWindow::startUp() { form_load(); }

QString HelpWindow::aboutText()
{
    // Lines are separated by a lone carriage return, and each line's leading spaces set its
    // indent.
    const QChar cr = QLatin1Char('\r');
    QString text = QStringLiteral("Inductance and Capacitance Meter");
    text += cr + QStringLiteral("                       by ");
    text += cr + QStringLiteral("              ") + author;
    text += cr + QStringLiteral("                *  ") + authorMark + QStringLiteral("  *");
    text += cr + QStringLiteral("          full info on my web");
    // The lone separator leaves an empty line before the home page.
    text += cr;
    text += cr + QStringLiteral("     ") + homePage;
    return text;
}

void HelpWindow::form_load()
{
    // The caption is set only after the window has been placed and shown.
    placeClientAt(2595, 3330);
    showNonModal();
    Label1->setCaption(aboutText());
}

} // namespace ui
