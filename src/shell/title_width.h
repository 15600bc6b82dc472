#pragma once

#include <QFontMetrics>
#include <QWidget>

/// How wide a window must be for the window manager to show its whole
/// title, which it would otherwise cut: the title in a bold face of the
/// window's font, and room for the bar's icon and buttons.
inline int titleWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(window.windowTitle()) + 5 * button;
}
