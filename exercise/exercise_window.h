#pragma once

// The common shape of the five exercise windows: the pool of twelve numbers,
// the two-slot schema, the outcome banner and the score board, with the
// steps that every exercise takes around picking and judging.

#include "exercise/layout.h"
#include "exercise/score.h"

#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>

class FlatButton;
class PoolBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// Where a window puts the controls that every exercise window has.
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
    static constexpr int kPoolSize = 12;

    ~ExerciseWindow() override;

    // The picking state, the counts, the limit, for whoever checks the window.
    int pickCount() const { return PickCount; }
    int firstPick() const { return FirstPick; }
    int secondPick() const { return SecondPick; }
    score::RightCount rightCount() const { return RightCount; }
    score::WrongCount wrongCount() const { return WrongCount; }
    bool isLoaded() const { return m_loaded; }

    // Let a check bring the counts near their limits without thirty
    // thousand answers.
    void setRightCountForTesting(score::RightCount count) { RightCount = count; }
    void setWrongCountForTesting(score::WrongCount count) { WrongCount = count; }

signals:
    // "Menu" has hidden this window; the start menu comes back.
    void menuRequested();

protected:
    explicit ExerciseWindow(const ExerciseLayout &layout, QWidget *parent = nullptr);

    // The rule of the exercise: the Click of "Ok".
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

    // The steps of "Ok" in the two pair exercises: a right pair is used up,
    // a wrong one goes back into the pool.
    void ConfirmPair(bool right);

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

    // A text box of this window, for the boxes that only some windows have.
    QLineEdit *addBox(const char *name, const QString &accessibleName, layout::Rect where, layout::Font font,
                      std::uint32_t background, std::optional<std::uint32_t> text = std::nullopt);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Controls
    QLineEdit *Text13 = nullptr;  // first slot
    QLineEdit *Text14 = nullptr;  // second slot
    QLineEdit *Text15 = nullptr;  // outcome banner
    QLineEdit *Text16 = nullptr;  // right count
    QLineEdit *Text17 = nullptr;  // wrong count
    QLineEdit *Text18 = nullptr;  // right percentage
    QLineEdit *Text19 = nullptr;  // wrong percentage
    FlatButton *Command1 = nullptr; // "Ok"
    FlatButton *Command2 = nullptr; // "Ancora"
    FlatButton *Command3 = nullptr; // "Menu"
    QGroupBox *Frame1 = nullptr;    // score board
    QLabel *Label5 = nullptr;       // instructions

private:
    void Command2_Click();
    void Command3_Click();
    void buildScoreBoard(layout::Point at);

    std::array<PoolBox *, kPoolSize> m_pool{};
    bool m_loaded = false;

    // Pool
    std::array<std::int16_t, 21> Magnitude{};
    std::array<QString, 21> PoolText{};
    float SignChoice = 0;

    // Picking
    std::int16_t PickCount = 0;
    std::int16_t FirstPick = 0;
    std::int16_t SecondPick = 0;
    double PauseStart = 0;

    // Score
    score::RightCount RightCount = 0;
    score::WrongCount WrongCount = 0;
    std::optional<double> PercentRight;
    std::optional<double> PercentWrong;
};
