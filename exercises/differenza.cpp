#include "exercises/differenza.h"

#include "exercise/flat_button.h"
#include "exercise/read_number.h"
#include "exercises/rules.h"

#include <QLineEdit>

using layout::Face;

namespace {
constexpr ExerciseLayout kDifferenzaLayout{
    .caption = u"Differenza di Numeri Relativi",
    .clientArea = {8205, 4650},
    .pool = {600, 240},
    .firstSlot = {2880, 1680},
    .secondSlot = {4200, 1680},
    .banner = {{3000, 840}, {1815, 480}},
    .ok = {3480, 2400},
    .ancora = {6120, 3480},
    .menu = {840, 3480},
    .scoreBoard = {2685, 3000},
    .instructions = {{120, 1080}, {2415, 1575}},
    .instructionText = u"Scegli due numeri e calcola la loro Differenza.         (Basta selezionarli con un click del "
                       u" mouse per portarli nello schema, scrivere la loro differenza e confermare con Ok)",
};

constexpr layout::Font kBracket{Face::SansSerif, 18};
constexpr layout::Font kEquals{Face::SansSerif, 24};
constexpr layout::Font kMinus{Face::SansSerif, 33};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr AnswerLayout kDifferenzaAnswer{
    .answerBox = {{5400, 1680}, {855, 495}},
    .answerText = 0x00404040,
    .signs = {
        {"Label6", u"(", {{2760, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label8", u")", {{3600, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label10", u"-", {{3720, 1440}, {375, 615}}, kMinus, Qt::AlignHCenter | Qt::AlignTop},
        {"Label7", u"(", {{4080, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label9", u")(", {{4920, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label11", u"=", {{5040, 1680}, {375, 495}}, kEquals, kLeft},
    },
};
} // namespace

Differenza::Differenza(QWidget *parent) : AnswerWindow(kDifferenzaLayout, kDifferenzaAnswer, parent)
{
    setFocusOrder({Command3, PoolRow::LeftToRight, Command1, Command2, Text20});
}

void Differenza::Command1_Click()
{
    ConfirmAnswer(rules::differenceIsRight(ReadNumber(Text13->text()), ReadNumber(Text14->text()),
                                           ReadNumber(Text20->text())));
}
