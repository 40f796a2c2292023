// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/exercise_window.h"

#include "exercise/controls.h"
#include "exercise/flat_button.h"
#include "exercise/outcome_banner.h"
#include "exercise/pool_box.h"
#include "core/random.h"
#include "exercise/score_board.h"
#include "exercise/text_box.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using layout::Face;
using layout::Font;
using layout::Rect;
using layout::Size;

namespace {

// What the common controls look like, the same in every exercise window.
// Colours 0x00BBGGRR; sizes in twips; fonts bold.
constexpr Size kPoolBox{495, 390};
constexpr int kPoolStep = 600;             // left edge to left edge along the row
constexpr Font kPoolFont{Face::Arial, 9.75};
constexpr std::uint32_t kPoolText = 0x00C00000;

constexpr Size kSlot{735, 495};
constexpr Font kSlotFont{Face::Arial, 14.25};
constexpr std::uint32_t kFirstSlotFill = 0x0080FF80;
constexpr std::uint32_t kSecondSlotFill = 0x008080FF;
// The slots are always disabled; their numbers are drawn in black so they
// stay readable on the light fills (yellow on them is not).
constexpr std::uint32_t kSlotText = 0x00000000;

constexpr Font kBannerFont{Face::SansSerif, 13.5};
constexpr std::uint32_t kBannerFill = 0x00FF0000;
constexpr std::uint32_t kBannerText = 0x0000FFFF;

constexpr Size kOk{855, 495};
constexpr Font kOkFont{Face::SansSerif, 12};
constexpr std::uint32_t kOkFill = 0x000000FF;
constexpr Size kAncora{1335, 375};
constexpr Font kAncoraFont{Face::SansSerif, 9.75};
constexpr std::uint32_t kAncoraFill = 0x00FF8080;
constexpr Size kMenu{1455, 495};
constexpr Font kMenuFont{Face::SansSerif, 13.5};
constexpr std::uint32_t kMenuFill = 0x0000C000;

constexpr Font kInstructionFont{Face::SansSerif, 8.25};

} // namespace

ExerciseWindow::ExerciseWindow(const ExerciseLayout &l, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QString::fromUtf16(l.caption));
    resize(layout::toPixels(l.clientArea));

    for (int k = 1; k <= kPoolSize; ++k) {
        const Rect where{{l.pool.x + kPoolStep * (k - 1), l.pool.y}, kPoolBox};
        auto *box = new PoolBox;
        controls::box(this, qPrintable(u"Text%1"_s.arg(k)), u"Numero %1"_s.arg(k), where,
                      {.font = kPoolFont, .shows = pool::everyText()}, box);
        // The numbers keep their blue while the window is in the background;
        // a locked pool greys them like any disabled box.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Active, QPalette::Text, layout::bgr(kPoolText));
        palette.setColor(QPalette::Inactive, QPalette::Text, layout::bgr(kPoolText));
        box->setPalette(palette);
        connect(box, &PoolBox::clicked, this, [this, k] { PickNumber(k); });
        m_pool[static_cast<std::size_t>(k - 1)] = box;
    }

    Text13 = controls::box(this, "Text13", u"Primo numero"_s, {l.firstSlot, kSlot},
                           {kSlotFont, kFirstSlotFill, kSlotText, pool::everyText()});
    Text14 = controls::box(this, "Text14", u"Secondo numero"_s, {l.secondSlot, kSlot},
                           {kSlotFont, kSecondSlotFill, kSlotText, pool::everyText()});
    for (TextBox *slot : {Text13, Text14}) {
        QPalette palette = slot->palette();
        controls::sameLookWhenDisabled(palette);
        slot->setPalette(palette);
        slot->setEnabled(false);
    }

    Text15 = controls::box(this, "Text15", u"Esito"_s, l.banner,
                           {kBannerFont, kBannerFill, kBannerText, {u"ESATTO!!"_s, u"ERRATO!!"_s}}, new OutcomeBanner);
    Text15->setVisible(false);

    Command1 = controls::button(this, "Command1", u"Ok"_s, u"Ok"_s, {l.ok, kOk}, kOkFont, kOkFill);
    Command2 = controls::button(this, "Command2", u"Ancora"_s, u"Ancora"_s, {l.ancora, kAncora}, kAncoraFont, kAncoraFill);
    Command3 = controls::button(this, "Command3", u"Menu"_s, u"Menu"_s, {l.menu, kMenu}, kMenuFont, kMenuFill);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &ExerciseWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ExerciseWindow::Command3_Click);

    Frame1 = new ScoreBoard(l.scoreBoard, this);

    Label5 = controls::label(this, "Label5", QString::fromUtf16(l.instructionText), l.instructions, kInstructionFont,
                             Qt::AlignLeft | Qt::AlignTop, true);
    // A screen reader reads the instructions with the window's title.
    setAccessibleDescription(Label5->text());
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::setFocusOrder(std::initializer_list<FocusStop> order)
{
    std::vector<QWidget *> chain;
    for (const FocusStop &stop : order) {
        if (stop.control) {
            chain.push_back(stop.control);
            continue;
        }
        for (int i = 0; i < kPoolSize; ++i)
            chain.push_back(stop.row == PoolRow::LeftToRight ? Text(i + 1) : Text(kPoolSize - i));
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    if (!chain.empty())
        chain.front()->setFocus(Qt::OtherFocusReason);
}

// The first showing loads the window, before it appears on screen; later
// showings find everything as it was left.
void ExerciseWindow::showEvent(QShowEvent *event)
{
    if (!m_loaded && !event->spontaneous()) {
        m_loaded = true;
        Load();
    }
    QWidget::showEvent(event);
}

// The close box does what "Menu" does: the window keeps its state and the
// start menu comes back, so the program never runs on with nothing shown.
void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Command3_Click();
}

void ExerciseWindow::Load()
{
    shared_random::seedFromTimeOfDay();
    Frame1->ResetCounts();
    GeneratePool();
}

void ExerciseWindow::GeneratePool()
{
    pool::Draws draws{};
    for (double &draw : draws)
        draw = shared_random::next();
    const pool::Row PoolText = pool::deal(draws);
    for (int k = 1; k <= kPoolSize; ++k)
        Text(k)->setText(PoolText[static_cast<std::size_t>(k - 1)]);
}

void ExerciseWindow::Command2_Click()
{
    GeneratePool();
}

void ExerciseWindow::Command3_Click()
{
    // A click still on its way to a window that is already hidden would
    // bring the start menu up beside another exercise.
    if (isHidden())
        return;
    hide();
    emit menuRequested();
}

void ExerciseWindow::PickNumber(int k)
{
    // A box emptied by a pick has nothing to give: the click is no pick.
    if (Text(k)->text().isEmpty())
        return;
    LockPool();
    PickCount = static_cast<std::int16_t>(PickCount + 1);
    if (PickCount == 1) {
        // A pair kept in the schema after a wrong answer goes back to the
        // pool when the pupil starts a new one, instead of being lost.
        if (PairInSchema())
            ReturnPicks();
        FirstPick = static_cast<std::int16_t>(k);
        Text13->setText(Text(k)->text());
        Text(k)->setText(QString());
    }
    if (PickCount == 2) {
        SecondPick = static_cast<std::int16_t>(k);
        Text14->setText(Text(k)->text());
        Text(k)->setText(QString());
        PickCount = 0;
        LockPool();
        return;
    }
    Pause();
    UnlockPool();
}

void ExerciseWindow::Pause()
{
    PauseStart.start();
    pausing::waitOut(PauseStart);
}

// Each slot's number goes back to the box it came from. An empty slot has
// nothing to give back, and a box that "Ancora" has dealt a new number in
// the meantime keeps it: the old number went with the old row.
void ExerciseWindow::ReturnPicks()
{
    auto giveBack = [this](int k, const TextBox *slot) {
        // 0 names no box: no pair has been picked yet.
        if (k >= 1 && k <= kPoolSize && !slot->text().isEmpty() && Text(k)->text().isEmpty())
            Text(k)->setText(slot->text());
    };
    giveBack(FirstPick, Text13);
    giveBack(SecondPick, Text14);
    Text13->clear();
    Text14->clear();
}

bool ExerciseWindow::PairInSchema() const
{
    return !Text13->text().isEmpty() && !Text14->text().isEmpty();
}

bool ExerciseWindow::Judging() const
{
    return !Text15->isHidden();
}

void ExerciseWindow::LockPool()
{
    // The box with the focus goes last: the focus then leaves the pool in one
    // step, instead of hopping through every box still enabled (and a screen
    // reader announcing each of them).
    PoolBox *focused = nullptr;
    for (PoolBox *box : m_pool) {
        if (box->hasFocus())
            focused = box;
        else
            box->setEnabled(false);
    }
    if (focused)
        focused->setEnabled(false);
}

void ExerciseWindow::UnlockPool()
{
    for (PoolBox *box : m_pool)
        box->setEnabled(true);
}

void ExerciseWindow::RecordRight()
{
    Frame1->RecordRight();
    ShowBanner(u"ESATTO!!"_s);
}

void ExerciseWindow::RecordWrong()
{
    Frame1->RecordWrong();
    ShowBanner(u"ERRATO!!"_s);
}

// The text first, so the banner never shows the last outcome's.
void ExerciseWindow::ShowBanner(const QString &outcome)
{
    Text15->setText(outcome);
    Text15->setVisible(true);
}

void ExerciseWindow::HideBanner()
{
    Text15->setVisible(false);
}

void ExerciseWindow::UpdatePercentages()
{
    Frame1->UpdatePercentages();
}
