// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Built into the browser tests' copy of the program only: it lets the page
// read what the windows show, the way the desktop tests read it in process.
// globalThis.numeriProbe() returns, for each window on screen, its title,
// place and background colour, and for each of its named controls the text
// it shows, whether it is enabled and where it is, in the page's CSS pixels
// from the top left of the program's canvas. It only reads; every click and
// key still comes from the browser. A context menu also lists the texts of
// its entries. It also tells how deep the event loops run now and the
// deepest they have run since globalThis.numeriProbeResetDepth() (each
// pause is a loop nested in the one it came in), so that a check can tell
// how many pauses nested.

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPalette>
#include <QWidget>

#include <QtCore/private/qthread_p.h>

#include <emscripten.h>

#include <algorithm>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

int loopLevel()
{
    return QThreadData::current()->loopLevel;
}

// Seen each time a loop wakes, the pauses' included, before it waits.
int g_deepestLoop = 0;

void noteLoopLevel()
{
    g_deepestLoop = std::max(g_deepestLoop, loopLevel());
}

QJsonObject rectOf(const QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return {{u"x"_s, at.x()}, {u"y"_s, at.y()}, {u"width"_s, widget->width()}, {u"height"_s, widget->height()}};
}

QString textOf(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

std::string probe()
{
    QJsonArray windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonObject controls;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_"))
                continue;
            QJsonObject control = rectOf(child);
            control[u"text"_s] = textOf(child);
            control[u"enabled"_s] = child->isEnabled();
            control[u"shown"_s] = child->isVisibleTo(window);
            control[u"focus"_s] = child->hasFocus();
            control[u"face"_s] = QFontInfo(child->font()).family();
            controls[child->objectName()] = control;
        }
        QJsonObject entry = rectOf(window);
        entry[u"title"_s] = window->windowTitle();
        entry[u"name"_s] = window->objectName();
        entry[u"active"_s] = window->isActiveWindow();
        entry[u"background"_s] = window->palette().color(QPalette::Window).name();
        entry[u"controls"_s] = controls;
        // A context menu: the texts of its entries.
        if (const auto *menu = qobject_cast<const QMenu *>(window)) {
            QJsonArray entries;
            for (const QAction *action : menu->actions())
                entries.append(action->text());
            entry[u"entries"_s] = entries;
        }
        windows.append(entry);
    }
    const QJsonObject loops{{u"now"_s, loopLevel()}, {u"deepest"_s, std::max(g_deepestLoop, loopLevel())}};
    return QJsonDocument(QJsonObject{{u"windows"_s, windows}, {u"loops"_s, loops}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

void exposeProbe()
{
    // The page's console tells which input waited for a pause.
    QLoggingCategory::setFilterRules(u"numeri.web.input.debug=true"_s);
    EM_ASM({
        globalThis.numeriProbe = () => JSON.parse(UTF8ToString(Module['_numeri_probe']()));
        globalThis.numeriProbeResetDepth = () => Module['_numeri_probe_reset_depth']();
    });
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, noteLoopLevel);
}

} // namespace

// A plain export, not an embind function: embind takes any call made while
// a pause waits for the start of an asynchronous one of its own, and
// answers with a promise of the wrong value.
extern "C" EMSCRIPTEN_KEEPALIVE const char *numeri_probe()
{
    static std::string last;
    last = probe();
    return last.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void numeri_probe_reset_depth()
{
    g_deepestLoop = loopLevel();
}

Q_COREAPP_STARTUP_FUNCTION(exposeProbe)
