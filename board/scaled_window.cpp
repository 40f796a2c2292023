// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/scaled_window.h"

#include "board/presentation.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The frame the window system draws around a window: that of this window
// once it has been shown, else that of any of the program's windows shown,
// else none yet.
QMargins frameOf(const QWidget *window)
{
    auto margins = [](const QWidget *w) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window->isVisible())
        return margins(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && !other->isFullScreen())
            return margins(other);
    }
    return {};
}

} // namespace

ScaledWindow::ScaledWindow(layout::Size clientArea, QWidget *parent)
    : QWidget(parent, Qt::Window), m_clientArea(clientArea)
{
    resize(layout::toPixels(clientArea));
}

ScaledWindow::~ScaledWindow() = default;

void ScaledWindow::follow(Presentation *presentation)
{
    m_presentation = presentation;
    connect(presentation, &Presentation::changed, this, [this] {
        if (isVisible() && shownFullScreen() != m_fullScreen) {
            bringUp();
            return;
        }
        relayout();
    });
    relayout();
}

ScaledWindow *ScaledWindow::followingOf(QObject *object, const Presentation *presentation)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *window = widget ? qobject_cast<ScaledWindow *>(widget->window()) : nullptr;
    return window && window->m_presentation == presentation ? window : nullptr;
}

void ScaledWindow::bringUp()
{
    const bool wasFullScreen = m_fullScreen;
    m_fullScreen = shownFullScreen();
    if (m_fullScreen) {
        showFullScreen();
        // Where no window manager makes a full-screen window fill its
        // screen (a kiosk, a bare X server), the window does it itself.
        if (const QScreen *on = screen())
            setGeometry(on->geometry());
        relayout();
    } else {
        // The window's own record of its state: without a window manager,
        // Qt may no longer report it as full screen.
        if (wasFullScreen || (windowState() & Qt::WindowFullScreen))
            showNormal();
        relayout();
        show();
    }
    activateWindow();
}

Presentation *ScaledWindow::presentation() const
{
    return m_presentation;
}

bool ScaledWindow::shownFullScreen() const
{
    return m_presentation && m_presentation->fullScreen();
}

int ScaledWindow::zoomShown() const
{
    const int asked = m_presentation ? m_presentation->zoom() : Presentation::kSteps.front();
    for (auto step = Presentation::kSteps.rbegin(); step != Presentation::kSteps.rend(); ++step) {
        if (*step <= asked && fitsAt(*step))
            return *step;
    }
    return Presentation::kSteps.front();
}

bool ScaledWindow::fitsAt(int percent) const
{
    const QScreen *on = screen();
    if (!on)
        return true;
    const QSize table = layout::toPixels(tableSize(), percent / 100.0);
    const QMargins frame = frameOf(this);
    const QSize room = on->availableGeometry().size();
    return table.width() + frame.left() + frame.right() <= room.width()
           && table.height() + frame.top() + frame.bottom() <= room.height();
}

void ScaledWindow::tapped(QWidget *)
{
}

void ScaledWindow::aboutToLayOut()
{
}

void ScaledWindow::relayout()
{
    aboutToLayOut();
    layout::Scale scale;
    const layout::Size table = tableSize();
    if (shownFullScreen()) {
        // The table as large as the screen lets it be, centred on it; the
        // rest is the window's own background. The screen, not the window:
        // a window asked to fill it may get there only later.
        const QScreen *on = screen();
        const QSize room = on ? on->geometry().size() : size();
        scale.factor = std::min(room.width() * layout::kTwipsPerPixel / table.width,
                                room.height() * layout::kTwipsPerPixel / table.height);
        const QSize shown = layout::toPixels(table, scale.factor);
        scale.origin = QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
    } else {
        scale.factor = zoomShown() / 100.0;
    }
    m_sheet.apply(scale);
    if (!shownFullScreen()) {
        resize(layout::toPixels(table, scale.factor));
        keepOnScreen();
    }
    update();
}

// Grown by a zoom step, the window stays whole on its screen.
void ScaledWindow::keepOnScreen()
{
    const QScreen *on = screen();
    if (!on || !isVisible())
        return;
    const QRect room = on->availableGeometry();
    const QMargins frame = frameOf(this);
    const QRect outer = geometry().marginsAdded(frame);
    const int x = std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() - outer.width() + 1));
    const int y = std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() - outer.height() + 1));
    if (x != outer.left() || y != outer.top())
        move(x, y);
}

// In full screen the table follows the window's size; as a window, nothing
// in it reacts to being resized.
void ScaledWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (shownFullScreen() && m_fullScreen)
        relayout();
}
