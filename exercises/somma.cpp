#include "exercises/somma.h"

#include "exercise/flat_button.h"
#include "exercise/read_number.h"
#include "exercises/rules.h"

#include <QLineEdit>

using layout::Face;

namespace {
constexpr ExerciseLayout kSommaLayout{
    .caption = u"Somma di Numeri Relativi",
    .clientArea = {7635, 4470},
    .pool = {240, 240},
    .firstSlot = {2520, 1680},
    .secondSlot = {3840, 1680},
    .banner = {{2640, 840}, {1815, 480}},
    .ok = {3120, 2400},
    .ancora = {5760, 3480},
    .menu = {480, 3480},
    .scoreBoard = {2325, 3000},
    .instructions = {{120, 1080}, {2055, 1575}},
    .instructionText = u"Scegli due numeri e calcola la loro Somma.  (Basta selezionarli con un click del  mouse per "
                       u"portarli nello schema, scrivere la loro somma e confermare con Ok)",
};

constexpr layout::Font kBracket{Face::SansSerif, 18};
constexpr layout::Font kOperator{Face::SansSerif, 24};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr AnswerLayout kSommaAnswer{
    .answerBox = {{5040, 1680}, {855, 495}},
    .answerText = 0x00000000,
    .signs = {
        {"Label6", u"(", {{2400, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label8", u")", {{3240, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label10", u"+", {{3360, 1680}, {375, 495}}, kOperator, kLeft},
        {"Label7", u"(", {{3720, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label9", u")(", {{4560, 1680}, {135, 495}}, kBracket, kLeft},
        {"Label11", u"=", {{4680, 1680}, {375, 495}}, kOperator, kLeft},
    },
};
} // namespace

Somma::Somma(QWidget *parent) : AnswerWindow(kSommaLayout, kSommaAnswer, parent)
{
    setFocusOrder({Command3, Text20, Command1, PoolRow::LeftToRight, Command2});
}

void Somma::Command1_Click()
{
    ConfirmAnswer(rules::sumIsRight(ReadNumber(Text13->text()), ReadNumber(Text14->text()), ReadNumber(Text20->text())));
}
