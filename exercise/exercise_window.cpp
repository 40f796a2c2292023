#include "exercise/exercise_window.h"

#include "exercise/controls.h"
#include "exercise/flat_button.h"
#include "exercise/pause.h"
#include "exercise/pool_box.h"
#include "exercise/random.h"
#include "exercise/text_box.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using layout::Face;
using layout::Font;
using layout::Point;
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

constexpr Size kScoreBoard{3015, 1335};
constexpr Font kScoreBoardFont{Face::SansSerif, 9.75};
constexpr Font kInstructionFont{Face::SansSerif, 8.25};

// The score board, inside Frame1.
struct ScoreLabel { const char *name; const char16_t *text; Rect where; Font font; Qt::Alignment alignment; };
constexpr Font kCaptionFont{Face::SansSerif, 8.25};
constexpr Font kScoreFont{Face::SansSerif, 9.75};
const ScoreLabel kScoreLabels[] = {
    {"Label1", u"Esatte :", {{120, 360}, {855, 255}}, kCaptionFont, Qt::AlignLeft | Qt::AlignTop},
    {"Label2", u"Errate :", {{120, 720}, {855, 255}}, kCaptionFont, Qt::AlignLeft | Qt::AlignTop},
    {"Label3", u"%", {{2280, 360}, {375, 255}}, kScoreFont, Qt::AlignHCenter | Qt::AlignTop},
    {"Label4", u"%", {{2280, 720}, {375, 255}}, kScoreFont, Qt::AlignHCenter | Qt::AlignTop},
};
struct ScoreBox { const char *name; const char16_t *accessibleName; Rect where; std::uint32_t fill; };
const ScoreBox kScoreBoxes[] = {
    {"Text16", u"Esatte", {{960, 360}, {615, 285}}, 0x00C0FFC0},
    {"Text17", u"Errate", {{960, 720}, {615, 285}}, 0x00C0E0FF},
    {"Text18", u"Percentuale esatte", {{1680, 360}, {615, 285}}, 0x00FFC0C0},
    {"Text19", u"Percentuale errate", {{1680, 720}, {615, 285}}, 0x00FFC0C0},
};

// A control that is disabled for input's sake only keeps the colours it has
// when enabled.
void sameLookWhenDisabled(QPalette &palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
}

QString scoreText(double value)
{
    return QString::number(static_cast<qint64>(value));
}

} // namespace

ExerciseWindow::ExerciseWindow(const ExerciseLayout &l, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QString::fromUtf16(l.caption));
    resize(layout::toPixels(l.clientArea));

    for (int k = 1; k <= kPoolSize; ++k) {
        auto *box = new PoolBox(this);
        box->setObjectName(u"Text%1"_s.arg(k));
        box->setAccessibleName(u"Numero %1"_s.arg(k));
        box->setGeometry(layout::toPixels(Rect{{l.pool.x + kPoolStep * (k - 1), l.pool.y}, kPoolBox}));
        box->setFont(layout::toFont(kPoolFont));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Active, QPalette::Text, layout::bgr(kPoolText));
        palette.setColor(QPalette::Inactive, QPalette::Text, layout::bgr(kPoolText));
        box->setPalette(palette);
        connect(box, &PoolBox::clicked, this, [this, k] { PickNumber(k); });
        m_pool[static_cast<std::size_t>(k - 1)] = box;
    }

    Text13 = addBox("Text13", u"Primo numero"_s, {l.firstSlot, kSlot}, kSlotFont, kFirstSlotFill, kSlotText);
    Text14 = addBox("Text14", u"Secondo numero"_s, {l.secondSlot, kSlot}, kSlotFont, kSecondSlotFill, kSlotText);
    for (QLineEdit *slot : {Text13, Text14}) {
        QPalette palette = slot->palette();
        sameLookWhenDisabled(palette);
        slot->setPalette(palette);
        slot->setEnabled(false);
    }

    Text15 = addBox("Text15", u"Esito"_s, l.banner, kBannerFont, kBannerFill, kBannerText);
    Text15->setFocusPolicy(Qt::NoFocus);
    Text15->setVisible(false);

    Command1 = controls::button(this, "Command1", u"Ok"_s, u"Ok"_s, {l.ok, kOk}, kOkFont, kOkFill);
    Command2 = controls::button(this, "Command2", u"Ancora"_s, u"Ancora"_s, {l.ancora, kAncora}, kAncoraFont, kAncoraFill);
    Command3 = controls::button(this, "Command3", u"Menu"_s, u"Menu"_s, {l.menu, kMenu}, kMenuFont, kMenuFill);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &ExerciseWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ExerciseWindow::Command3_Click);

    buildScoreBoard(l.scoreBoard);

    Label5 = controls::label(this, "Label5", QString::fromUtf16(l.instructionText), l.instructions, kInstructionFont,
                      Qt::AlignLeft | Qt::AlignTop, true);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::buildScoreBoard(Point at)
{
    Frame1 = new QGroupBox(u"Esito"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setAccessibleName(u"Esito"_s);
    Frame1->setGeometry(layout::toPixels(Rect{at, kScoreBoard}));
    Frame1->setFont(layout::toFont(kScoreBoardFont));
    QPalette palette = Frame1->palette();
    sameLookWhenDisabled(palette);
    Frame1->setPalette(palette);

    for (const ScoreLabel &label : kScoreLabels)
        controls::label(Frame1, label.name, QString::fromUtf16(label.text), label.where, label.font, label.alignment);

    QLineEdit *boxes[4];
    int i = 0;
    for (const ScoreBox &row : kScoreBoxes) {
        auto *box = new TextBox(Frame1);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setAccessibleName(QString::fromUtf16(row.accessibleName));
        box->setGeometry(layout::toPixels(row.where));
        box->setFont(layout::toFont(kScoreFont));
        box->setAlignment(Qt::AlignCenter);
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, layout::bgr(row.fill));
        box->setPalette(boxPalette);
        boxes[i++] = box;
    }
    Text16 = boxes[0];
    Text17 = boxes[1];
    Text18 = boxes[2];
    Text19 = boxes[3];

    // Disabled, so nothing on the board takes a click or the focus.
    Frame1->setEnabled(false);
}

QLineEdit *ExerciseWindow::addBox(const char *name, const QString &accessibleName, Rect where, Font font,
                                  std::uint32_t background, std::optional<std::uint32_t> text)
{
    auto *box = new TextBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    box->setGeometry(layout::toPixels(where));
    box->setFont(layout::toFont(font));
    box->setAlignment(Qt::AlignCenter);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, layout::bgr(background));
    if (text)
        palette.setColor(QPalette::Text, layout::bgr(*text));
    box->setPalette(palette);
    return box;
}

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
    RightCount = 0;
    WrongCount = 0;
    GeneratePool();
}

void ExerciseWindow::GeneratePool()
{
    for (int k = 1; k <= kPoolSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Magnitude[i] = static_cast<std::int16_t>(std::floor(99.0 * shared_random::next()) + 1);
        SignChoice = static_cast<float>(std::floor(2.0 * shared_random::next()) + 1);
        // The number's text keeps a blank where its sign would go; the pool
        // puts its own sign in front of that.
        const QString digits = u" "_s + QString::number(Magnitude[i]);
        if (SignChoice == 1)
            PoolText[i] = u"+"_s + digits;
        if (SignChoice == 2)
            PoolText[i] = u"-"_s + digits;
    }
    for (int k = 1; k <= kPoolSize; ++k)
        Text(k)->setText(PoolText[static_cast<std::size_t>(k)]);
}

void ExerciseWindow::Command2_Click()
{
    GeneratePool();
}

void ExerciseWindow::Command3_Click()
{
    hide();
    emit menuRequested();
}

void ExerciseWindow::PickNumber(int k)
{
    LockPool();
    PickCount = static_cast<std::int16_t>(PickCount + 1);
    if (PickCount == 1) {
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
    PauseStart = pausing::clockSeconds();
    pausing::waitFrom(PauseStart);
}

void ExerciseWindow::ReturnPicks()
{
    for (int k = 1; k <= kPoolSize; ++k) {
        if (FirstPick == k)
            Text(k)->setText(Text13->text());
    }
    for (int k = 1; k <= kPoolSize; ++k) {
        if (SecondPick == k)
            Text(k)->setText(Text14->text());
    }
    Text13->setText(QString());
    Text14->setText(QString());
}

void ExerciseWindow::LockPool()
{
    for (PoolBox *box : m_pool)
        box->setEnabled(false);
}

void ExerciseWindow::UnlockPool()
{
    for (PoolBox *box : m_pool)
        box->setEnabled(true);
}

void ExerciseWindow::RecordRight()
{
    RightCount += 1;
    Text16->setText(QString::number(RightCount));
    Text15->setText(u"ESATTO!!"_s);
    Text15->setVisible(true);
}

void ExerciseWindow::RecordWrong()
{
    // At its limit the count stays where it is; the answer still counts as
    // wrong in every other way.
    WrongCount = score::addWrong(WrongCount);
    Text17->setText(QString::number(WrongCount));
    Text15->setText(u"ERRATO!!"_s);
    Text15->setVisible(true);
}

void ExerciseWindow::HideBanner()
{
    Text15->setVisible(false);
}

void ExerciseWindow::UpdatePercentages()
{
    PercentRight = score::percentRight(RightCount, WrongCount);
    PercentWrong = 100.0 - *PercentRight;
    Text18->setText(scoreText(*PercentRight));
    Text19->setText(scoreText(*PercentWrong));
}

void ExerciseWindow::ConfirmPair(bool right)
{
    if (right) {
        RecordRight();
        Pause();
        UnlockPool();
        Pause();
        Text13->setText(QString());
        Text14->setText(QString());
    } else {
        RecordWrong();
        Pause();
        ReturnPicks();
        UnlockPool();
        Pause();
    }
    HideBanner();
    UpdatePercentages();
}
