#pragma once

#include "exercise/exercise_window.h"

// The shape of the two exercises in which the pupil types the result into an
// answer box: the schema reads "( first ) op ( second ) = answer".
struct AnswerLayout {
    layout::Rect answerBox;        // Text20
    std::uint32_t answerText;      // its text colour
    struct Sign { const char *name; const char16_t *text; layout::Rect where; layout::Font font; Qt::Alignment alignment; };
    Sign signs[6];                 // Label6 to Label11
};

class AnswerWindow : public ExerciseWindow
{
    Q_OBJECT
protected:
    AnswerWindow(const ExerciseLayout &common, const AnswerLayout &answer, QWidget *parent = nullptr);

    // Each pick puts the focus into the answer box, so the pupil can type at once.
    void LockPool() override;

    // The steps of "Ok": a right answer clears the schema and the answer box;
    // a wrong one leaves them in place for another try.
    void ConfirmAnswer(bool right);

    QLineEdit *Text20 = nullptr;  // answer box
};
