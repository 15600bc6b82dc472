#pragma once

#include <QScreen>
#include <QWidget>

/// Places a window in the middle of the screen it is on, as every dialog
/// of the program does when it loads.
inline void centreOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
}
