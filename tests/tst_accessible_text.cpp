// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from the program's text boxes: every text
// question, at every offset and for every kind of item, answered (never
// hung) and answered as QTextBoundaryFinder divides the text; the other
// answers a reader relies on; and, for the record, that Qt's own interface
// for a line edit does hang on this Qt.

#include "access/access.h"
#include "access/accessible_box.h"
#include "kit/pool_box.h"
#include "kit/text_box.h"
#include "support/pupil.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QApplication>
#include <QIntValidator>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using Boundary = QAccessible::TextBoundaryType;

namespace {

// Ends the test program, saying which question hung, when a question goes
// unanswered for far longer than any answer takes: a hang fails the test
// instead of stalling the suite. The limit only catches hangs.
class Watchdog
{
public:
    static constexpr std::chrono::seconds kLimit{30};

    // A QThread, as QtTest's own watchdog is: under wine a C++ library
    // thread that has just been joined could still crash the process as it
    // ended, after every test had passed.
    Watchdog() : m_thread(QThread::create([this] { watch(); })) { m_thread->start(); }
    ~Watchdog()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_done = true;
        }
        m_wake.wakeAll();
        m_thread->wait();
    }

    void asking(const char *function, const char *boundary, int offset)
    {
        m_row.store(QTest::currentDataTag());
        m_function.store(function);
        m_boundary.store(boundary);
        m_offset.store(offset);
        m_questions.fetch_add(1);
    }
    void answered() { m_function.store(nullptr); }

private:
    void watch()
    {
        QMutexLocker lock(&m_mutex);
        auto seen = m_questions.load();
        auto since = std::chrono::steady_clock::now();
        while (!m_done) {
            m_wake.wait(&m_mutex, 200);
            if (m_done)
                break;
            const auto now = std::chrono::steady_clock::now();
            if (m_questions.load() != seen || !m_function.load()) {
                seen = m_questions.load();
                since = now;
            } else if (now - since > kLimit) {
                std::fprintf(stderr, "FAIL! %s(offset %d, %s) has not answered in %lld s: it hangs (row \"%s\")\n",
                             m_function.load(), m_offset.load(), m_boundary.load(),
                             static_cast<long long>(kLimit.count()), m_row.load() ? m_row.load() : "");
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::atomic<const char *> m_row{nullptr};
    std::atomic<const char *> m_function{nullptr};
    std::atomic<const char *> m_boundary{""};
    std::atomic<int> m_offset{0};
    std::atomic<unsigned long long> m_questions{0};
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_done = false;
    std::unique_ptr<QThread> m_thread;
};

Watchdog *watchdog = nullptr;

enum class Question { Before, At, After };
const char *name(Question q)
{
    switch (q) {
    case Question::Before: return "textBeforeOffset";
    case Question::At: return "textAtOffset";
    case Question::After: return "textAfterOffset";
    }
    return "?";
}

const char *name(Boundary b)
{
    switch (b) {
    case QAccessible::CharBoundary: return "CharBoundary";
    case QAccessible::WordBoundary: return "WordBoundary";
    case QAccessible::SentenceBoundary: return "SentenceBoundary";
    case QAccessible::ParagraphBoundary: return "ParagraphBoundary";
    case QAccessible::LineBoundary: return "LineBoundary";
    case QAccessible::NoBoundary: return "NoBoundary";
    }
    return "?";
}

constexpr Boundary kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                    QAccessible::LineBoundary, QAccessible::NoBoundary};
constexpr Question kQuestions[] = {Question::Before, Question::At, Question::After};

struct Answer {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const Answer &) const = default;
};
const Answer kNothing{};

QString show(const Answer &a)
{
    return u"\"%1\" [%2, %3)"_s.arg(a.text).arg(a.start).arg(a.end);
}

Answer ask(const QAccessibleTextInterface *text, Question q, Boundary b, int offset)
{
    Answer a;
    watchdog->asking(name(q), name(b), offset);
    switch (q) {
    case Question::Before: a.text = text->textBeforeOffset(offset, b, &a.start, &a.end); break;
    case Question::At: a.text = text->textAtOffset(offset, b, &a.start, &a.end); break;
    case Question::After: a.text = text->textAfterOffset(offset, b, &a.start, &a.end); break;
    }
    watchdog->answered();
    return a;
}

// The items of one kind that a text falls into, worked out position by
// position from QTextBoundaryFinder: a boundary divides the text where an
// item starts or ends. A box shows one line, so a line or a paragraph is
// the whole text; so is the text with no boundary at all.
QList<Answer> itemsOf(const QString &text, Boundary b)
{
    const int length = int(text.size());
    QList<int> cuts;
    if (length == 0)
        return {};
    cuts << 0;
    std::optional<QTextBoundaryFinder::BoundaryType> kind;
    if (b == QAccessible::CharBoundary)
        kind = QTextBoundaryFinder::Grapheme;
    else if (b == QAccessible::WordBoundary)
        kind = QTextBoundaryFinder::Word;
    else if (b == QAccessible::SentenceBoundary)
        kind = QTextBoundaryFinder::Sentence;
    if (kind) {
        QTextBoundaryFinder finder(*kind, text);
        for (int p = 1; p < length; ++p) {
            finder.setPosition(p);
            if (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                cuts << p;
        }
    }
    cuts << length;
    QList<Answer> items;
    for (qsizetype i = 1; i < cuts.size(); ++i)
        items.append({text.mid(cuts[i - 1], cuts[i] - cuts[i - 1]), cuts[i - 1], cuts[i]});
    return items;
}

// What a reader should be told, from those items: the item that holds the
// offset, or the one just before or after it. The end of the text belongs
// to the last item (the word at the end of "12" is "12"), except that there
// is no character there; offsets off the text get nothing.
Answer expected(const QList<Answer> &items, Boundary b, Question q, int offset, int length)
{
    auto find = [&](auto holds) -> Answer {
        for (const Answer &item : items) {
            if (holds(item))
                return item;
        }
        return kNothing;
    };
    if (items.isEmpty() || offset < 0 || offset > length)
        return kNothing;
    if (offset == length && b == QAccessible::CharBoundary) {
        if (q == Question::Before)
            return find([&](const Answer &i) { return i.end == length; });
        return kNothing;
    }
    const Answer at = offset == length ? items.last()
                                       : find([&](const Answer &i) { return i.start <= offset && offset < i.end; });
    switch (q) {
    case Question::At: return at;
    case Question::Before: return find([&](const Answer &i) { return i.end == at.start; });
    case Question::After: return find([&](const Answer &i) { return i.start == at.end; });
    }
    return kNothing;
}

QAccessibleTextInterface *textOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->textInterface() : nullptr;
}

// The window a box sits in for the checks that need it on screen.
struct Shown {
    Shown(QLineEdit *box, QSize size, const QString &text, Qt::Alignment alignment)
    {
        box->setParent(&window);
        box->setGeometry(QRect(QPoint(10, 10), size));
        box->setAlignment(alignment);
        box->setText(text);
        window.resize(size + QSize(20, 20));
        window.show();
    }
    QWidget window;
};

constexpr const char *kAskQtsOwn = "--ask-qts-own-line-edit";

// The child process of qtsOwnLineEditHangs: asks Qt's own interface for a
// plain line edit one question, and prints the answer if it comes.
int askQtsOwnLineEdit(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit box;
    box.setText(QString::fromUtf8(argv[2]));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    if (!iface || !iface->textInterface() || dynamic_cast<BoxAccessible *>(iface)) {
        std::printf("no Qt text interface\n");
        return 2;
    }
    std::printf("asking\n");
    std::fflush(stdout);
    int start = -1;
    int end = -1;
    const QString answer = iface->textInterface()->textAtOffset(
        std::atoi(argv[4]), Boundary(std::atoi(argv[3])), &start, &end);
    std::printf("answered \"%s\" [%d, %d)\n", qPrintable(answer), start, end);
    return 0;
}

} // namespace

class tst_AccessibleText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyQuestionAnswered_data();
    void everyQuestionAnswered();
    void readsAsAReaderExpects_data();
    void readsAsAReaderExpects();
    void qtsOwnLineEditHangs_data();
    void qtsOwnLineEditHangs();

    void theProgramsBoxesGetIt();
    void whatAReaderMeetsInAWindow();
    void describesTheBox_data();
    void describesTheBox();
    void textCursorAndSelection();
    void editsAsIfTyped();
    void characterRectsLieOnTheText_data();
    void characterRectsLieOnTheText();
    void attributesCoverTheText();
    void rangeHoldsItsCharacters_data();
    void rangeHoldsItsCharacters();
    void rangeCostsNoMoreThanItsText();

private:
    std::unique_ptr<Watchdog> m_watchdog;
};

void tst_AccessibleText::initTestCase()
{
    accessibility::install();
    m_watchdog = std::make_unique<Watchdog>();
    watchdog = m_watchdog.get();
}

void tst_AccessibleText::cleanupTestCase()
{
    watchdog = nullptr;
    m_watchdog.reset();
}

// The texts a box holds (empty, digits, pool numbers, a typed answer with
// letters, blanks), two with more than one sentence or a character of two
// code units, and a long one.
void tst_AccessibleText::everyQuestionAnswered_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("1") << u"1"_s;
    QTest::newRow("12") << u"12"_s;
    QTest::newRow("- 57") << u"- 57"_s;
    QTest::newRow("+ 7") << u"+ 7"_s;
    QTest::newRow("3abc") << u"3abc"_s;
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("sentences") << u"Esatto! Errato? Ancora."_s;
    QTest::newRow("combining accent") << u"perche\u0301 -5"_s;
    QTest::newRow("long") << u"- 57 + 7 = -50, ESATTO!! "_s.repeated(80);
}

// Every question, every kind of item, every offset from before the start to
// past the end, and the two offsets that stand for the end and the cursor.
void tst_AccessibleText::everyQuestionAnswered()
{
    QFETCH(QString, text);
    TextBox box;
    box.setText(text);
    const int length = int(text.size());
    box.setCursorPosition(length / 2);
    QAccessibleTextInterface *iface = textOf(&box);
    QVERIFY(iface);
    QCOMPARE(iface->characterCount(), length);

    for (Boundary b : kBoundaries) {
        const QList<Answer> items = itemsOf(text, b);
        for (Question q : kQuestions) {
            for (int offset = -3; offset <= length + 1; ++offset) {
                const Answer got = ask(iface, q, b, offset);
                const int meant = offset == -1 ? length : offset == -2 ? box.cursorPosition() : offset;
                const Answer want = expected(items, b, q, meant, length);
                if (got != want)
                    QFAIL(qPrintable(u"%1(%2, %3): got %4, expected %5"_s.arg(QString::fromLatin1(name(q)))
                                         .arg(offset)
                                         .arg(QString::fromLatin1(name(b)), show(got), show(want))));
            }
        }
    }
}

// The answers pinned by hand, where a reader's expectation is plain: the two
// questions that hang Qt's own interface among them.
void tst_AccessibleText::readsAsAReaderExpects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int word = QAccessible::WordBoundary;
    const int character = QAccessible::CharBoundary;
    const int at = int(Question::At);
    const int before = int(Question::Before);
    const int after = int(Question::After);
    QTest::newRow("word at the end of 12") << u"12"_s << word << at << 2 << u"12"_s << 0 << 2;
    QTest::newRow("word at 0 of - 57") << u"- 57"_s << word << at << 0 << u"- "_s << 0 << 2;
    QTest::newRow("word at the end of - 57") << u"- 57"_s << word << at << 4 << u"57"_s << 2 << 4;
    QTest::newRow("word before the number") << u"- 57"_s << word << before << 3 << u"- "_s << 0 << 2;
    QTest::newRow("word after the sign") << u"- 57"_s << word << after << 0 << u"57"_s << 2 << 4;
    QTest::newRow("nothing after the last word") << u"- 57"_s << word << after << 4 << QString() << -1 << -1;
    QTest::newRow("digits and letters, one word") << u"3abc"_s << word << at << 1 << u"3abc"_s << 0 << 4;
    QTest::newRow("no character at the end") << u"+ 7"_s << character << at << 3 << QString() << -1 << -1;
    QTest::newRow("the character before the end") << u"+ 7"_s << character << before << 3 << u"7"_s << 2 << 3;
    QTest::newRow("an accented letter, one character")
        << u"perche\u0301"_s << character << at << 6 << u"e\u0301"_s << 5 << 7;
    QTest::newRow("the line is the text") << u"+ 7"_s << int(QAccessible::LineBoundary) << at << 3 << u"+ 7"_s << 0 << 3;
    QTest::newRow("no line before it") << u"+ 7"_s << int(QAccessible::LineBoundary) << before << 1 << QString()
                                       << -1 << -1;
    QTest::newRow("the paragraph is the text") << u"+ 7"_s << int(QAccessible::ParagraphBoundary) << at << 0
                                               << u"+ 7"_s << 0 << 3;
    QTest::newRow("second sentence") << u"Esatto! Errato?"_s << int(QAccessible::SentenceBoundary) << after << 2
                                     << u"Errato?"_s << 8 << 15;
    QTest::newRow("empty box") << QString() << int(QAccessible::LineBoundary) << at << 0 << QString() << -1 << -1;
    QTest::newRow("past the end") << u"12"_s << word << at << 3 << QString() << -1 << -1;
    QTest::newRow("-1 is the end") << u"12"_s << word << at << -1 << u"12"_s << 0 << 2;
}

void tst_AccessibleText::readsAsAReaderExpects()
{
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, question);
    QFETCH(int, offset);
    QFETCH(QString, answer);
    QFETCH(int, start);
    QFETCH(int, end);
    TextBox box;
    box.setText(text);
    QAccessibleTextInterface *iface = textOf(&box);
    QVERIFY(iface);
    const Answer got = ask(iface, Question(question), Boundary(boundary), offset);
    QCOMPARE(show(got), show(Answer{answer, start, end}));
}

void tst_AccessibleText::qtsOwnLineEditHangs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("word at the end of 12") << u"12"_s << 2;
    QTest::newRow("word at 0 of - 57") << u"- 57"_s << 0;
}

// In a child process, killed once it has spun for a few seconds on a
// question that takes microseconds. Skipped where Qt answers.
void tst_AccessibleText::qtsOwnLineEditHangs()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(environment);
    // Read as text: the child's lines end in "\n" on Windows too.
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kAskQtsOwn), text, QString::number(int(QAccessible::WordBoundary)),
                 QString::number(offset)},
                QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY2(child.waitForStarted(60000), qPrintable(child.errorString()));
    // Starting may be slow on a busy machine; only the question is timed.
    QByteArray said;
    while (!said.contains("asking\n") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.contains("asking\n"), said.constData());
    if (child.waitForFinished(3000)) {
        said += child.readAllStandardOutput();
        QSKIP(qPrintable(u"Qt's own line edit interface answers here: "_s + QString::fromUtf8(said).simplified()));
    }
    QCOMPARE(child.state(), QProcess::Running);
    child.kill();
    child.waitForFinished(60000);
}

// The factory serves the program's box classes however a box is made, and
// leaves other line edits to Qt.
void tst_AccessibleText::theProgramsBoxesGetIt()
{
    QWidget window;
    auto isOurs = [](QWidget *w) { return dynamic_cast<BoxAccessible *>(QAccessible::queryAccessibleInterface(w)); };
    auto *madeInWindow = new TextBox(&window);
    auto *parentedLater = new TextBox;
    parentedLater->setParent(&window);
    auto *pool = new PoolBox(&window);
    auto *plain = new QLineEdit(&window);
    QVERIFY(isOurs(madeInWindow));
    QVERIFY(isOurs(parentedLater));
    QVERIFY(isOurs(pool));
    QVERIFY(!isOurs(plain));
}

// In a real window: the window reads out its instructions first, the banner
// is a notification named by its outcome with the score, and a pool box's
// press action picks it as a click does (and picks nothing while the pool
// is locked).
void tst_AccessibleText::whatAReaderMeetsInAWindow()
{
    pupil::Run run;
    ExerciseWindow *window = run.open(Exercise::Concordi);
    QVERIFY(window);
    auto interfaceOf = [&](const QString &name) { return QAccessible::queryAccessibleInterface(pupil::control(window, name)); };
    QVERIFY(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description)
                .startsWith(qobject_cast<QLabel *>(pupil::control(window, u"Label5"_s))->text()));

    QAccessibleInterface *banner = interfaceOf(pupil::kBanner);
    QCOMPARE(banner->role(), QAccessible::Notification);
    QCOMPARE(banner->text(QAccessible::Name), u"Esito"_s);

    QAccessibleInterface *box = interfaceOf(pupil::poolName(3));
    QAccessibleActionInterface *actions = box->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{u"Space"_s});
    const QString number = pupil::text(window, pupil::poolName(3));
    QCOMPARE(box->text(QAccessible::Description), QString());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(pupil::pausesOver());
    QCOMPARE(pupil::text(window, pupil::kFirstSlot), number);
    QCOMPARE(box->text(QAccessible::Description), u"vuoto"_s);

    // A second number, then the pool is locked: the action picks nothing.
    QAccessibleInterface *second = interfaceOf(pupil::poolName(4));
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pupil::enabledPoolBoxes(window), 0);
    const QStringList locked = pupil::everything(window);
    interfaceOf(pupil::poolName(5))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pupil::everything(window), locked);

    // While the answer is judged the banner is named by its outcome and the
    // score: in concordi, two numbers of the same sign are right.
    const bool sameSign = pupil::text(window, pupil::kFirstSlot).left(1) == pupil::text(window, pupil::kSecondSlot).left(1);
    QString named;
    pupil::later(100, window, [&] { named = banner->text(QAccessible::Name); });
    pupil::click(window, pupil::kOk);
    QVERIFY(pupil::pausesOver());
    QCOMPARE(named, sameSign ? u"ESATTO!! Esatte 1, errate 0, 100 per cento"_s
                             : u"ERRATO!! Esatte 0, errate 1, 0 per cento"_s);
}

void tst_AccessibleText::describesTheBox_data()
{
    QTest::addColumn<bool>("pool");
    QTest::addColumn<bool>("showsOnly");
    QTest::newRow("pool box") << true << false;
    QTest::newRow("answer box") << false << false;
    // The schema, the score board and Confronto's symbol box.
    QTest::newRow("disabled box") << false << true;
}

// A box that takes no typing (a pool box, or a disabled box that only
// shows) is told as read-only and refuses every write.
void tst_AccessibleText::describesTheBox()
{
    QFETCH(bool, pool);
    QFETCH(bool, showsOnly);
    QWidget window;
    QLineEdit *box = pool ? static_cast<QLineEdit *>(new PoolBox(&window)) : new TextBox(&window);
    box->setEnabled(!showsOnly);
    box->setAccessibleName(pool ? u"Numero 3"_s : u"Risposta"_s);
    box->setAccessibleDescription(u"La somma dei due numeri"_s);
    box->setText(u"- 45"_s);
    window.show();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), box->accessibleName());
    QCOMPARE(iface->text(QAccessible::Value), u"- 45"_s);
    QCOMPARE(iface->text(QAccessible::Description), u"La somma dei due numeri"_s);
    const bool writable = !pool && !showsOnly;
    const QAccessible::State state = iface->state();
    QCOMPARE(bool(state.readOnly), !writable);
    QCOMPARE(bool(state.editable), writable);
    QCOMPARE(bool(state.focused), !showsOnly);
    QVERIFY(state.selectableText);
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->editableTextInterface() != nullptr, writable);
    // Qt's bridge sets a box without the editable interface through its value.
    iface->setText(QAccessible::Value, u"+ 1"_s);
    QCOMPARE(box->text(), writable ? u"+ 1"_s : u"- 45"_s);
    auto *direct = static_cast<BoxAccessible *>(iface);
    direct->replaceText(0, -1, u"+ 5"_s);
    direct->insertText(0, u"1"_s);
    direct->deleteText(0, 1);
    QCOMPARE(box->text(), writable ? u"+ 5"_s : u"- 45"_s);
}

void tst_AccessibleText::textCursorAndSelection()
{
    TextBox box;
    box.setText(u"- 57"_s);
    QAccessibleTextInterface *iface = textOf(&box);
    QVERIFY(iface);
    QCOMPARE(iface->characterCount(), 4);
    QCOMPARE(iface->text(0, 2), u"- "_s);
    QCOMPARE(iface->text(2, -1), u"57"_s);
    QCOMPARE(iface->text(-5, 99), u"- 57"_s);
    QCOMPARE(iface->text(3, 1), QString());

    int start = -1;
    int end = -1;
    QCOMPARE(iface->selectionCount(), 0);
    iface->selection(0, &start, &end);
    QCOMPARE((QPair<int, int>(start, end)), (QPair<int, int>(0, 0)));

    iface->setSelection(0, 2, 4);
    QCOMPARE(box.selectedText(), u"57"_s);
    QCOMPARE(iface->selectionCount(), 1);
    iface->selection(0, &start, &end);
    QCOMPARE((QPair<int, int>(start, end)), (QPair<int, int>(2, 4)));
    QCOMPARE(iface->cursorPosition(), 4);

    iface->setSelection(0, -5, 99);
    QCOMPARE(box.selectedText(), u"- 57"_s);
    iface->addSelection(0, 1);
    QCOMPARE(box.selectedText(), u"-"_s);
    QCOMPARE(iface->selectionCount(), 1);
    iface->removeSelection(0);
    QCOMPARE(iface->selectionCount(), 0);
    QVERIFY(!box.hasSelectedText());

    iface->setCursorPosition(1);
    QCOMPARE(box.cursorPosition(), 1);
    iface->setCursorPosition(99);
    QCOMPARE(box.cursorPosition(), 4);
    iface->setCursorPosition(0);
    iface->setCursorPosition(-1);
    QCOMPARE(box.cursorPosition(), 4);
}

// An edit through the interface goes where typing goes: through the box's
// validator, with textEdited; a read-only box takes none.
void tst_AccessibleText::editsAsIfTyped()
{
    TextBox answer;
    answer.setValidator(new QIntValidator(-999, 999, &answer));
    answer.setText(u"-5"_s);
    QSignalSpy edited(&answer, &QLineEdit::textEdited);
    QAccessibleEditableTextInterface *edit = QAccessible::queryAccessibleInterface(&answer)->editableTextInterface();
    QVERIFY(edit);
    edit->insertText(2, u"7"_s);
    QCOMPARE(answer.text(), u"-57"_s);
    edit->insertText(0, u"x"_s);
    QCOMPARE(answer.text(), u"-57"_s);
    edit->replaceText(1, -1, u"12"_s);
    QCOMPARE(answer.text(), u"-12"_s);
    edit->deleteText(0, 1);
    QCOMPARE(answer.text(), u"12"_s);
    QCOMPARE(edited.count(), 3);

    PoolBox pool;
    pool.setText(u"+ 7"_s);
    auto *direct = static_cast<BoxAccessible *>(QAccessible::queryAccessibleInterface(&pool));
    direct->insertText(0, u"1"_s);
    direct->deleteText(0, 3);
    QCOMPARE(pool.text(), u"+ 7"_s);
}

void tst_AccessibleText::characterRectsLieOnTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("fits");
    QTest::newRow("pool box, centred") << u"+ 7"_s << QSize(60, 26) << int(Qt::AlignCenter) << true;
    QTest::newRow("answer box, left") << u"- 57"_s << QSize(80, 33) << int(Qt::AlignLeft | Qt::AlignVCenter) << true;
    QTest::newRow("right") << u"12"_s << QSize(80, 26) << int(Qt::AlignRight | Qt::AlignVCenter) << true;
    QTest::newRow("scrolled to the end") << u"-123456789012345678901234567890"_s << QSize(60, 26)
                                         << int(Qt::AlignCenter) << false;
}

// Each character's rectangle is where the box draws it: Qt's own mapping of
// a point to a cursor position, which knows the scrolling, puts its left
// edge before it and its right edge after it.
void tst_AccessibleText::characterRectsLieOnTheText()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, alignment);
    QFETCH(bool, fits);
    auto *box = new TextBox;
    Shown shown(box, size, text, Qt::Alignment(alignment));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAccessibleTextInterface *iface = textOf(box);
    QVERIFY(iface);
    const QPoint origin = box->mapToGlobal(QPoint(0, 0));

    int visible = 0;
    QRect span;
    for (int i = 0; i < text.size(); ++i) {
        const QRect r = iface->characterRect(i);
        QVERIFY2(!r.isEmpty(), qPrintable(u"offset %1"_s.arg(i)));
        const QRect local = r.translated(-origin);
        if (!box->rect().contains(local)) {
            QVERIFY2(!fits, qPrintable(u"offset %1 at %2,%3 lies outside the box"_s.arg(i).arg(local.x()).arg(local.y())));
            continue;
        }
        ++visible;
        span |= local;
        const int y = local.center().y();
        QCOMPARE(box->cursorPositionAt(QPoint(local.left(), y)), i);
        QCOMPARE(box->cursorPositionAt(QPoint(local.left() + local.width(), y)), i + 1);
        QCOMPARE(iface->offsetAtPoint(r.center()), i);
    }
    QVERIFY(visible >= 2);
    QCOMPARE(visible == text.size(), fits);
    QVERIFY(iface->characterRect(int(text.size())).isEmpty());
    QVERIFY(iface->characterRect(-1).isEmpty());
    QCOMPARE(iface->offsetAtPoint(origin + QPoint(-5, size.height() / 2)), -1);
    if (fits) {
        const int leftGap = span.left();
        const int rightGap = size.width() - 1 - span.right();
        const int slack = 6;
        if (alignment & Qt::AlignHCenter)
            QVERIFY2(std::abs(leftGap - rightGap) <= slack, qPrintable(u"gaps %1 and %2"_s.arg(leftGap).arg(rightGap)));
        else if (alignment & Qt::AlignRight)
            QVERIFY2(rightGap < leftGap, qPrintable(u"gaps %1 and %2"_s.arg(leftGap).arg(rightGap)));
        else
            QVERIFY2(leftGap < rightGap, qPrintable(u"gaps %1 and %2"_s.arg(leftGap).arg(rightGap)));
    }
}

// Qt's bridge splits the answer at ';' and ':' and cannot take a part
// without a name and a value.
void tst_AccessibleText::attributesCoverTheText()
{
    PoolBox box;
    QFont font = box.font();
    font.setBold(true);
    box.setFont(font);
    box.setText(u"- 45"_s);
    QAccessibleTextInterface *iface = textOf(&box);
    QVERIFY(iface);
    int start = -1;
    int end = -1;
    const QString attributes = iface->attributes(1, &start, &end);
    QCOMPARE((QPair<int, int>(start, end)), (QPair<int, int>(0, 4)));
    QVERIFY2(attributes.contains(u"font-weight:700"_s), qPrintable(attributes));
    QVERIFY2(attributes.contains(u"text-align:center"_s), qPrintable(attributes));
    for (const QString &part : attributes.split(u';')) {
        const QStringList nameAndValue = part.split(u':');
        QVERIFY2(nameAndValue.size() == 2 && !nameAndValue[0].isEmpty() && !nameAndValue[1].isEmpty(),
                 qPrintable(attributes));
    }
    iface->attributes(4, &start, &end);
    QCOMPARE((QPair<int, int>(start, end)), (QPair<int, int>(0, 4)));
    QCOMPARE(iface->attributes(5, &start, &end), QString());
    QCOMPARE((QPair<int, int>(start, end)), (QPair<int, int>(-1, -1)));
}

void tst_AccessibleText::rangeHoldsItsCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("firstHeld");
    QTest::addColumn<int>("lastHeld");
    QTest::newRow("the number of a pool box") << u"- 57"_s << 2 << 4 << 2 << 3;
    QTest::newRow("one character") << u"- 57"_s << 0 << 1 << 0 << 0;
    QTest::newRow("to the end") << u"- 57"_s << 1 << -1 << 1 << 3;
    QTest::newRow("far past the end") << u"- 57"_s << 0 << 1000000000 << 0 << 3;
    QTest::newRow("from before the start") << u"- 57"_s << -1000000000 << 2 << 0 << 1;
    QTest::newRow("right to left inside") << u"12 \u05D0\u05D1\u05D2 34"_s << 2 << 7 << 2 << 6;
    QTest::newRow("empty range") << u"- 57"_s << 3 << 3 << 0 << -1;
    QTest::newRow("reversed") << u"- 57"_s << 3 << 1 << 0 << -1;
    QTest::newRow("off the text") << u"- 57"_s << 5 << 1000000000 << 0 << -1;
    QTest::newRow("empty text") << QString() << 0 << -1 << 0 << -1;
}

// A range's rectangle is the union of its characters' rectangles, cut to
// the text; a range with no character in it has none.
void tst_AccessibleText::rangeHoldsItsCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, firstHeld);
    QFETCH(int, lastHeld);
    auto *box = new TextBox;
    Shown shown(box, QSize(160, 30), text, Qt::AlignCenter);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QRect characters;
    for (int i = firstHeld; i <= lastHeld; ++i)
        characters |= iface->textInterface()->characterRect(i);
    const QRect range = accessibility::rangeExtents(iface, start, end);
    if (characters.isEmpty()) {
        QVERIFY(range.isEmpty());
        return;
    }
    // Each character's edges are rounded on their own, the range's once.
    const QMargins rounding(1, 0, 1, 0);
    QVERIFY2(range.marginsAdded(rounding).contains(characters) && characters.marginsAdded(rounding).contains(range),
             qPrintable(u"range %1,%2 %3x%4, characters %5,%6 %7x%8"_s.arg(range.x()).arg(range.y()).arg(range.width())
                            .arg(range.height()).arg(characters.x()).arg(characters.y()).arg(characters.width())
                            .arg(characters.height())));
}

// Qt's bridge asks for one character's rectangle at every offset of a
// range. The program answers a range at the cost of its text: on a full
// answer box, the whole range, and a range of 10^9 offsets, cost no more
// than a few single characters do, where one rectangle per offset would
// cost tens of thousands.
void tst_AccessibleText::rangeCostsNoMoreThanItsText()
{
    auto *box = new TextBox;
    Shown shown(box, QSize(160, 30), QString(), Qt::AlignLeft | Qt::AlignVCenter);
    box->setText(QString(box->maxLength(), u'7'));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(iface->textInterface()->characterCount(), 32767);
    auto cost = [](auto &&question) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i)
            question();
        return double(timer.nsecsElapsed()) / 5;
    };
    const double oneCharacter = cost([&] { iface->textInterface()->characterRect(box->maxLength() / 2); });
    const double whole = cost([&] { accessibility::rangeExtents(iface, 0, -1); });
    const double billion = cost([&] { accessibility::rangeExtents(iface, 0, 1000000000); });
    qInfo("one character %.3f ms, the whole text %.3f ms, 10^9 offsets %.3f ms", oneCharacter / 1e6, whole / 1e6,
          billion / 1e6);
    QVERIFY2(whole < 50 * oneCharacter, qPrintable(u"%1 characters' worth"_s.arg(whole / oneCharacter)));
    QVERIFY2(billion < 50 * oneCharacter, qPrintable(u"%1 characters' worth"_s.arg(billion / oneCharacter)));
    QCOMPARE(accessibility::rangeExtents(iface, 0, 1000000000), accessibility::rangeExtents(iface, 0, -1));
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], kAskQtsOwn) == 0)
        return askQtsOwnLineEdit(argc, argv);
    QApplication app(argc, argv);
    tst_AccessibleText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessible_text.moc"
