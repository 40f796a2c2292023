// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// On X11 a window manager that honours full screen says so on the root
// window: _NET_SUPPORTING_WM_CHECK names a window of its own, which names
// itself back, and _NET_SUPPORTED lists _NET_WM_STATE_FULLSCREEN. Anywhere
// else (Wayland, through Qt's own platform) the compositor does it.

#include "board/window_system.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Free {
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using Owned = std::unique_ptr<Reply, Free>;

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<uint32_t> values(xcb_connection_t *x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE)
        return {};
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

bool window_system::fillsFullScreenWindows()
{
    const auto *native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *x = native ? native->connection() : nullptr;
    if (!x)
        return true;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    if (!screen)
        return true;
    const xcb_atom_t check = atom(x, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> manager = values(x, screen->root, check, XCB_ATOM_WINDOW);
    if (manager.empty() || values(x, manager.front(), check, XCB_ATOM_WINDOW) != manager)
        return false;
    const xcb_atom_t fullScreen = atom(x, "_NET_WM_STATE_FULLSCREEN");
    const std::vector<uint32_t> supported = values(x, screen->root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

bool window_system::remakesStoreOnResize()
{
    return qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}
