#include "support/pupil.h"

#include "app/application.h"

#include <QApplication>
#include <QTimer>

namespace pupil {

QWidget *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<QWidget *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(window->windowTitle()));
    return found;
}

QLineEdit *box(const QWidget *window, const QString &name)
{
    return qobject_cast<QLineEdit *>(control(window, name));
}

QPushButton *button(const QWidget *window, const QString &name)
{
    return qobject_cast<QPushButton *>(control(window, name));
}

QString poolName(int k)
{
    return QStringLiteral("Text%1").arg(k);
}

int enabledPoolBoxes(const QWidget *window)
{
    int enabled = 0;
    for (int k = 1; k <= ExerciseWindow::kPoolSize; ++k)
        enabled += control(window, poolName(k))->isEnabled() ? 1 : 0;
    return enabled;
}

int poolValueAt(const QWidget *window, int k)
{
    return poolValue(text(window, poolName(k))).value_or(0);
}

QString text(const QWidget *window, const QString &name)
{
    QLineEdit *found = box(window, name);
    return found ? found->text() : QStringLiteral("<no such box>");
}

QStringList poolTexts(const QWidget *window)
{
    QStringList texts;
    for (int k = 1; k <= ExerciseWindow::kPoolSize; ++k)
        texts << text(window, QStringLiteral("Text%1").arg(k));
    return texts;
}

void click(QWidget *widget)
{
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void click(const QWidget *window, const QString &name)
{
    click(control(window, name));
}

void clickPool(const QWidget *window, int k)
{
    click(window, QStringLiteral("Text%1").arg(k));
}

void type(const QString &keys)
{
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClicks(focus, keys);
    else
        qWarning("nothing has the keyboard focus");
}

void clickLater(int ms, const QWidget *window, const QString &name)
{
    QPointer<QWidget> target = control(window, name);
    QTimer::singleShot(ms, [target] { click(target.data()); });
}

bool pausesOver()
{
    return QTest::qWaitFor([] { return pausing::nestingDepth() == 0; }, 60000);
}

Run::Run()
{
    static bool setUp = [] {
        setUpApplication();
        return true;
    }();
    Q_UNUSED(setUp);
    windows.showStartMenu();
    if (!QTest::qWaitForWindowExposed(&windows.startMenu()))
        qWarning("the start menu was not shown");
}

Run::~Run() = default;

ExerciseWindow *Run::open(Exercise exercise)
{
    static const char *const buttons[] = {"Command1", "Command2", "Command3", "Command4", "Command5"};
    click(&menu(), QString::fromLatin1(buttons[static_cast<int>(exercise)]));
    ExerciseWindow *window = windows.exercise(exercise);
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("%s was not shown", qPrintable(window->windowTitle()));
    return window;
}

void Run::backToMenu(ExerciseWindow *window)
{
    click(window, QStringLiteral("Command3"));
}

} // namespace pupil

#include <QRegularExpression>

namespace pupil {

std::optional<int> poolValue(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([+-]) ([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int magnitude = match.captured(2).toInt();
    return match.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
}

std::pair<int, int> dealUntil(const QWidget *window, const std::function<bool(int, int)> &wanted)
{
    for (int deal = 0; deal < 5000; ++deal) {
        const QStringList pool = poolTexts(window);
        for (int i = 1; i <= pool.size(); ++i) {
            for (int j = 1; j <= pool.size(); ++j) {
                const std::optional<int> a = poolValue(pool[i - 1]);
                const std::optional<int> b = poolValue(pool[j - 1]);
                if (i != j && a && b && wanted(*a, *b))
                    return {i, j};
            }
        }
        click(window, QStringLiteral("Command2"));
    }
    qWarning("no deal in %s brought the pair wanted", qPrintable(window->windowTitle()));
    return {0, 0};
}

QStringList scoreBoard(const QWidget *window)
{
    QStringList board;
    for (int k = 16; k <= 19; ++k)
        board << text(window, QStringLiteral("Text%1").arg(k));
    return board;
}

WhilePausing::WhilePausing(std::function<bool()> look) : m_look(std::move(look))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
}

void WhilePausing::tick()
{
    // A click made from `look` can start a pause of its own; this timer
    // keeps ticking inside it, but one look at a time.
    if (m_looking || pausing::nestingDepth() == 0)
        return;
    m_looking = true;
    ++m_looks;
    const bool goOn = m_look();
    m_looking = false;
    if (!goOn)
        m_timer.stop();
}

} // namespace pupil
