// The count of open windows, and the dialog font as every platform sizes it.
#include <toolkit/desktop.hpp>
#include <toolkit/window.hpp>

#include "desktop_native.hpp"

#include <algorithm>

namespace toolkit {

void Desktop::track(Window* window)
{
    ++open_;
    connect(window, &QObject::destroyed, this, [this] {
        if (--open_ == 0)
            emit lastWindowClosed();
    });
}

namespace {
// The room between the column of plain windows and the screen's edge, and the centred windows.
constexpr int columnMargin = 16;
} // namespace

QPoint Desktop::place(Style style, QPoint asked, QSize size, const QRect& screen)
{
    if (style != Style::Plain || !native::plainWindowsInAColumn())
        return asked;
    plainColumn_ = std::max(plainColumn_, size.width());
    return {screen.left() + columnMargin, asked.y()};
}

QRect Desktop::centringArea(const QRect& screen) const
{
    if (plainColumn_ == 0)
        return screen;
    return screen.adjusted(plainColumn_ + 2 * columnMargin, 0, 0, 0);
}

QFont dialogFont(qreal pointSize)
{
    QFont font;
    font.setFamilies(native::dialogFontFamilies());
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::SansSerif);
    // Latin captions need no shaping: without it, as the classic dialogs drew them (no kerning,
    // no ligatures), and without the shaper's start-up cost.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(native::dialogFontHinting());
    return font;
}

} // namespace toolkit
