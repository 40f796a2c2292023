// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The common shape of the five exercise windows: the pool of twelve numbers,
// the two-slot schema, the outcome banner and the score board, with the
// operations that every exercise takes around picking and judging. Each
// exercise supplies its own "Ok" (Command1_Click) from these steps.

#include "core/deal.h"
#include "exercise/layout.h"
#include "exercise/pause.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>

class FlatButton;
class PoolBox;
class QLabel;
class ScoreBoard;
class TextBox;

// Where a window puts the controls that every exercise window has, in twips.
struct ExerciseLayout {
    const char16_t *caption;
    layout::Size clientArea;
    layout::Point pool;          // Text1; the row runs to the right from here
    layout::Point firstSlot;     // Text13
    layout::Point secondSlot;    // Text14
    layout::Rect banner;         // Text15
    layout::Point ok;            // Command1
    layout::Point ancora;        // Command2
    layout::Point menu;          // Command3
    layout::Point scoreBoard;    // Frame1
    layout::Rect instructions;   // Label5
    const char16_t *instructionText;
};

class ExerciseWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPoolSize = pool::kSize;

    ~ExerciseWindow() override;

signals:
    // "Menu" has hidden this window; the start menu comes back.
    void menuRequested();

protected:
    explicit ExerciseWindow(const ExerciseLayout &layout, QWidget *parent = nullptr);

    // "Ok": each exercise judges and then takes its own steps.
    virtual void Command1_Click() = 0;

    virtual void LockPool();
    virtual void UnlockPool();

    void Load();
    void GeneratePool();
    void PickNumber(int k);
    void Pause();
    void ReturnPicks();

    void RecordRight();
    void RecordWrong();
    void HideBanner();
    void UpdatePercentages();

    // "Ok" judges only a whole pair, and only once: from the judgement until
    // the banner hides, the answer is being judged.
    bool PairInSchema() const;
    bool Judging() const;

    PoolBox *Text(int k) const { return m_pool[static_cast<std::size_t>(k - 1)]; }

    // A window's keyboard focus order: controls, and the pool row taken
    // either way along. The first one holds the focus when the window opens.
    enum class PoolRow { LeftToRight, RightToLeft };
    struct FocusStop {
        FocusStop(QWidget *stop) : control(stop) {}
        FocusStop(PoolRow direction) : row(direction) {}
        QWidget *control = nullptr;
        PoolRow row = PoolRow::LeftToRight;
    };
    void setFocusOrder(std::initializer_list<FocusStop> order);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Controls
    TextBox *Text13 = nullptr;      // first slot
    TextBox *Text14 = nullptr;      // second slot
    TextBox *Text15 = nullptr;      // outcome banner
    FlatButton *Command1 = nullptr; // "Ok"
    FlatButton *Command2 = nullptr; // "Ancora"
    FlatButton *Command3 = nullptr; // "Menu"
    ScoreBoard *Frame1 = nullptr;   // score board, with Text16 to Text19
    QLabel *Label5 = nullptr;       // instructions

private:
    void Command2_Click();
    void Command3_Click();
    void ShowBanner(const QString &outcome);

    std::array<PoolBox *, kPoolSize> m_pool{};  // Text1 to Text12
    bool m_loaded = false;

    // Picking
    std::int16_t PickCount = 0;
    std::int16_t FirstPick = 0;
    std::int16_t SecondPick = 0;
    pausing::PauseClock PauseStart;

    // Reads the picking state for the tests; defined in the tests only.
    friend class WindowProbe;
};
