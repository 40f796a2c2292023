// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window of the program laid out from its table at the program's zoom,
// or, in full screen, at the largest scale at which its table fits the
// screen, centred. The start menu and the five exercise windows are all
// such windows.

#include "board/store_ahead.h"
#include "kit/layout.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class CornerButton;
class Presentation;

class ScaledWindow : public QWidget, public layout::OnSheet
{
    Q_OBJECT
public:
    ~ScaledWindow() override;

    // From now on the window follows `presentation`'s zoom and full screen.
    void follow(Presentation *presentation);
    // The window among the program's that `object` is or lies in, if it
    // follows `presentation`.
    static ScaledWindow *followingOf(QObject *object, const Presentation *presentation);

    // Shows the window, full screen or at its zoom, and gives it the keyboard.
    void bringUp();

    // The zoom step the window is drawn at when it is not full screen: the
    // program's, or the largest below it at which the window fits the
    // available area of its screen.
    int zoomShown() const;
    bool fitsAt(int percent) const;

    // A finger came down on `control`, one of this window's, or the window.
    virtual void tapped(QWidget *control);

    // The window's controls, with the scale they are drawn at now.
    const layout::Sheet &sheet() const override { return m_sheet; }

    // The controls in the screen's corner, outside the table, that a
    // full-screen window offers: "Esci dallo schermo intero", and "Chiudi"
    // where the window offers to close; none as a window, and none where
    // full screen is all there is. Last in the window's focus order.
    QList<QWidget *> cornerControls() const;

protected:
    ScaledWindow(layout::Size clientArea, QWidget *parent = nullptr);

    layout::Sheet &sheet() { return m_sheet; }
    // How much of the table the window shows: its client area, and more for
    // a window that can add to it.
    virtual layout::Size tableSize() const { return m_clientArea; }
    Presentation *presentation() const;
    bool shownFullScreen() const;
    // Lays the window out again, for a new zoom, full screen, or a table
    // that has grown or shrunk.
    void relayout();
    // Just before the window is laid out again: what it shows may change.
    virtual void aboutToLayOut();
    // In full screen the window offers "Chiudi" too, which closes it.
    void offerClose();

    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void keepOnScreen();
    void standWindowed();
    // Where the corner controls stand in a full-screen window of `room`,
    // and the scale that leaves them room beside the table.
    void placeCorner(const QSize &room, layout::Scale &scale);
    // After a zoom step, the store readied for the next one the same way.
    void readyStoreForNextStep();

    layout::Size m_clientArea;
    layout::Sheet m_sheet;
    QPointer<Presentation> m_presentation;
    // Whether the window was last shown full screen.
    bool m_fullScreen = false;
    // Where the window's own area stood when it last went full screen from
    // a window; nothing before that.
    std::optional<QPoint> m_windowedAt;
    // The zoom step the window was last laid out at as a window, none in
    // full screen; whether the last step went up; and whether the store is
    // to be readied once the step has been painted.
    int m_zoomLaidOut = 0;
    bool m_zoomGrew = true;
    bool m_storeAheadDue = false;
    QTimer m_storeAheadTimer;
    StoreAhead m_storeAhead;
    CornerButton *m_leaveFullScreen = nullptr;
    CornerButton *m_close = nullptr;
};
