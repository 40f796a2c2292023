#include "exercises/answer_window.h"

#include "exercise/controls.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr layout::Font kAnswerFont{layout::Face::Arial, 14.25};
constexpr std::uint32_t kAnswerFill = 0x00FFFFC0;
} // namespace

AnswerWindow::AnswerWindow(const ExerciseLayout &common, const AnswerLayout &answer, QWidget *parent)
    : ExerciseWindow(common, parent)
{
    for (const AnswerLayout::Sign &sign : answer.signs)
        controls::label(this, sign.name, QString::fromUtf16(sign.text), sign.where, sign.font, sign.alignment);
    Text20 = addBox("Text20", u"Risposta"_s, answer.answerBox, kAnswerFont, kAnswerFill, answer.answerText);
    // The signs of the schema sit a few twips into the boxes beside them;
    // the boxes stay whole on top.
    Text13->raise();
    Text14->raise();
    Text20->raise();
}

void AnswerWindow::LockPool()
{
    ExerciseWindow::LockPool();
    Text20->setFocus(Qt::OtherFocusReason);
}

void AnswerWindow::ConfirmAnswer(bool right)
{
    if (right) {
        RecordRight();
        Pause();
        UnlockPool();
        Pause();
        Text13->setText(QString());
        Text14->setText(QString());
        Text20->setText(QString());
        HideBanner();
    } else {
        RecordWrong();
        Pause();
        UnlockPool();
        Pause();
        HideBanner();
    }
    UpdatePercentages();
}
