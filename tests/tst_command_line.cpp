// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program reads it before it opens a display: what
// each argument list asks for, the status it ends with, and what it says.

#include "app/command_line.h"

#include <QtTest>

#include <string>
#include <vector>

using command_line::Action;
using namespace Qt::Literals::StringLiterals;

namespace {

command_line::Reading readArguments(const QStringList &arguments)
{
    std::vector<std::string> held;
    for (const QString &argument : arguments)
        held.push_back(argument.toStdString());
    std::vector<std::string_view> views(held.begin(), held.end());
    return command_line::read(views);
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void board_data();
    void board();
    void presetOptions_data();
    void presetOptions();
    void helpIsItalianAndListsEveryOption();
    void helpInABoxLinesNothingUp();
    void quotesAtMostAFewDozenCharacters_data();
    void quotesAtMostAFewDozenCharacters();
};

void tst_CommandLine::reads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");

    const int run = int(Action::Run);
    const QString help = u"Per l'aiuto: numeri-relativi --help\n"_s;
    QTest::newRow("nothing: the windows") << QStringList() << run << 0 << QString();
    QTest::newRow("--help") << QStringList{u"--help"_s} << int(Action::Help) << 0 << u"Utilizzo: numeri-relativi"_s;
    QTest::newRow("-h") << QStringList{u"-h"_s} << int(Action::Help) << 0 << u"Utilizzo: numeri-relativi"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << int(Action::Version) << 0 << u"numeri-relativi 1."_s;
    QTest::newRow("-v") << QStringList{u"-v"_s} << int(Action::Version) << 0 << u"numeri-relativi 1."_s;
    QTest::newRow("Qt's options go to Qt")
        << QStringList{u"-platform"_s, u"xcb"_s, u"--style"_s, u"Fusion"_s, u"-reverse"_s, u"-style=Fusion"_s}
        << run << 0 << QString();
    QTest::newRow("the first text asked for wins") << QStringList{u"-v"_s, u"--help"_s} << int(Action::Version) << 0
                                                   << u"numeri-relativi 1."_s;
    QTest::newRow("a Qt option's value is not read") << QStringList{u"-style"_s, u"--help"_s} << run << 0 << QString();
    QTest::newRow("a lone -- ends the options") << QStringList{u"--"_s} << run << 0 << QString();

    QTest::newRow("a stray argument")
        << QStringList{u"quaderno"_s} << run << 1
        << u"numeri-relativi: argomento inatteso 'quaderno'. "_s + help;
    QTest::newRow("an argument after --")
        << QStringList{u"--"_s, u"--help"_s} << run << 1 << u"numeri-relativi: argomento inatteso '--help'. "_s + help;
    QTest::newRow("an empty argument") << QStringList{QString()} << run << 1
                                       << u"numeri-relativi: argomento inatteso ''. "_s + help;
    QTest::newRow("an unknown option") << QStringList{u"--grande"_s} << run << 1
                                       << u"numeri-relativi: opzione sconosciuta '--grande'. "_s + help;
    QTest::newRow("--help with a value") << QStringList{u"--help=tutto"_s} << run << 1
                                         << u"numeri-relativi: opzione sconosciuta '--help=tutto'. "_s + help;
    QTest::newRow("the first mistake decides") << QStringList{u"-x"_s, u"--help"_s} << run << 1
                                               << u"numeri-relativi: opzione sconosciuta '-x'. "_s + help;
    QTest::newRow("a Qt option without its value")
        << QStringList{u"-platform"_s} << run << 1
        << u"numeri-relativi: manca il valore dell'opzione '-platform'. "_s + help;
    QTest::newRow("100,000 characters")
        << QStringList{QString(100000, u'x')} << run << 1
        << u"numeri-relativi: argomento inatteso '"_s + QString(40, u'x') + u"...'. "_s + help;
}

// What a command line asks for, its status, and the start of what it says
// (all of it, for a refusal).
void tst_CommandLine::reads()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(int, status);
    QFETCH(QString, says);
    const command_line::Reading reading = readArguments(arguments);
    QCOMPARE(int(reading.action), action);
    QCOMPARE(reading.status, status);
    const QString text = QString::fromStdString(reading.text);
    if (status != 0)
        QCOMPARE(text, says);
    else
        QVERIFY2(text.startsWith(says), qPrintable(text));
}

void tst_CommandLine::board_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("zoom");       // 0: none given
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("refusal"); // empty: taken
    QTest::newRow("nothing") << QStringList() << 0 << false << QString();
    QTest::newRow("--zoom=200") << QStringList{u"--zoom=200"_s} << 200 << false << QString();
    QTest::newRow("--zoom 150, its value apart") << QStringList{u"--zoom"_s, u"150"_s} << 150 << false << QString();
    QTest::newRow("the lowest step") << QStringList{u"--zoom=100"_s} << 100 << false << QString();
    QTest::newRow("the highest step") << QStringList{u"--zoom=500"_s} << 500 << false << QString();
    QTest::newRow("between two steps, the lower") << QStringList{u"--zoom=130"_s} << 125 << false << QString();
    QTest::newRow("just below the top") << QStringList{u"--zoom=499"_s} << 400 << false << QString();
    QTest::newRow("--full-screen") << QStringList{u"--full-screen"_s} << 0 << true << QString();
    QTest::newRow("both, the last zoom counts")
        << QStringList{u"--zoom=300"_s, u"--full-screen"_s, u"--zoom=175"_s} << 175 << true << QString();
    const QString wants = u"numeri-relativi: --zoom vuole una percentuale da 100 a 500, non '%1'. "
                          u"Per l'aiuto: numeri-relativi --help\n"_s;
    for (const QString &bad : {u"abc"_s, u"0"_s, u"99"_s, u"501"_s, u"9000"_s, u""_s, u"-200"_s, u"+200"_s,
                               u" 200"_s, u"200%"_s, u"2e2"_s, u"150.5"_s, u"00200000"_s})
        QTest::addRow("--zoom=%s", qPrintable(bad)) << QStringList{u"--zoom="_s + bad} << 0 << false
                                                   << wants.arg(bad);
    QTest::newRow("--zoom without its value")
        << QStringList{u"--zoom"_s} << 0 << false
        << u"numeri-relativi: manca il valore dell'opzione '--zoom'. Per l'aiuto: numeri-relativi --help\n"_s;
    QTest::newRow("--full-screen takes no value")
        << QStringList{u"--full-screen=si"_s} << 0 << false
        << u"numeri-relativi: opzione sconosciuta '--full-screen=si'. Per l'aiuto: numeri-relativi --help\n"_s;
}

// The board's two options: the zoom step to start at, full screen; a zoom
// outside the steps' range, or not a plain number, refused with status 1.
void tst_CommandLine::board()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, zoom);
    QFETCH(bool, fullScreen);
    QFETCH(QString, refusal);
    const command_line::Reading reading = readArguments(arguments);
    QCOMPARE(int(reading.action), int(Action::Run));
    QCOMPARE(reading.status, refusal.isEmpty() ? 0 : 1);
    QCOMPARE(QString::fromStdString(reading.text), refusal);
    if (refusal.isEmpty()) {
        int lastZoom = 0;
        bool full = false;
        for (const command_line::PresetOption &option : reading.presetOptions) {
            if (option.key == preset_values::Key::Zoom)
                lastZoom = preset_values::zoom(option.value).value_or(-1);
            full |= option.key == preset_values::Key::FullScreen && option.value == "1";
        }
        QCOMPARE(lastZoom, zoom);
        QCOMPARE(full, fullScreen);
    }
}

void tst_CommandLine::presetOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("given"); // each key=value, in order
    QTest::addColumn<QString>("refusal");
    const int run = int(Action::Run);
    const QString help = u" Per l'aiuto: numeri-relativi --help\n"_s;
    QTest::newRow("--range=20") << QStringList{u"--range=20"_s} << run << QStringList{u"range=20 --range=20"_s}
                                << QString();
    QTest::newRow("--range 5") << QStringList{u"--range"_s, u"5"_s} << run << QStringList{u"range=5 --range=5"_s}
                               << QString();
    QTest::newRow("--zero and --explain") << QStringList{u"--zero"_s, u"--explain"_s} << run
                                          << QStringList{u"zero=1 --zero"_s, u"explain=1 --explain"_s} << QString();
    QTest::newRow("--exercises") << QStringList{u"--exercises=somma,differenza"_s} << run
                                 << QStringList{u"exercises=somma,differenza --exercises=somma,differenza"_s}
                                 << QString();
    QTest::newRow("--preset reads the rest") << QStringList{u"--preset"_s, u"--range=10"_s, u"--zoom=200"_s}
                                             << int(Action::Preset)
                                             << QStringList{u"range=10 --range=10"_s, u"zoom=200 --zoom=200"_s}
                                             << QString();
    QTest::newRow("--help after --preset") << QStringList{u"--preset"_s, u"--help"_s} << int(Action::Help)
                                           << QStringList() << QString();
    QTest::newRow("--range=4") << QStringList{u"--range=4"_s} << run << QStringList()
                               << u"numeri-relativi: --range vuole un numero da 5 a 99, non '4'."_s + help;
    QTest::newRow("--range=abc") << QStringList{u"--range=abc"_s} << run << QStringList()
                                 << u"numeri-relativi: --range vuole un numero da 5 a 99, non 'abc'."_s + help;
    QTest::newRow("--exercises=potenza")
        << QStringList{u"--exercises=potenza"_s} << run << QStringList()
        << u"numeri-relativi: --exercises vuole \"all\" o i nomi degli esercizi (concordi, discordi, confronto, somma, "
           "differenza, prodotto, quoziente), non 'potenza'."_s + help;
    QTest::newRow("--zero takes no value") << QStringList{u"--zero=1"_s} << run << QStringList()
                                           << u"numeri-relativi: opzione sconosciuta '--zero=1'."_s + help;
}

// The preset's keys as start options, in order, each value checked; a value
// a key cannot take refused with status 1, as a bad zoom is.
void tst_CommandLine::presetOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, given);
    QFETCH(QString, refusal);
    const command_line::Reading reading = readArguments(arguments);
    QCOMPARE(QString::fromStdString(reading.text).startsWith(u"Utilizzo"_s) ? QString() : QString::fromStdString(reading.text),
             refusal);
    QCOMPARE(reading.status, refusal.isEmpty() ? 0 : 1);
    QCOMPARE(int(reading.action), action);
    QStringList got;
    for (const command_line::PresetOption &option : reading.presetOptions)
        got << QString::fromStdString(std::string(preset_values::nameOf(option.key)) + "=" + option.value + " "
                                      + option.given);
    QCOMPARE(got, given);
}

// No line of the help is left in English, and every option of the table is
// in it with its own words.
void tst_CommandLine::helpIsItalianAndListsEveryOption()
{
    const QString help = QString::fromStdString(readArguments({u"--help"_s}).text);
    for (const command_line::Option &option : command_line::options()) {
        QVERIFY2(help.contains(QString::fromUtf8(option.name.data(), qsizetype(option.name.size()))),
                 qPrintable(help));
        QVERIFY2(help.contains(QString::fromStdString(command_line::helpOf(option))), qPrintable(help));
    }
    // The zoom steps as the keys take them.
    QVERIFY2(help.contains(u"100, 125, 150, 175, 200, 250, 300, 400 o 500"_s), qPrintable(help));
    for (const QString &english : {u"Usage"_s, u"Options"_s, u"Displays"_s, u"help on"_s, u"version information"_s})
        QVERIFY2(!help.contains(english, Qt::CaseInsensitive), qPrintable(english));
    QVERIFY(help.endsWith(u'\n'));
}

// In a message box's proportional face spaces line nothing up: there the
// help puts each option on a line of its own, what it does on the next, and
// nowhere two spaces in a row; it says the same as in columns.
void tst_CommandLine::helpInABoxLinesNothingUp()
{
    const command_line::Reading reading = readArguments({u"--help"_s});
    const QString box = QString::fromStdString(reading.boxText);
    QVERIFY2(!box.contains(u"  "_s), qPrintable(box));
    const QStringList lines = box.split(u'\n');
    for (const command_line::Option &option : command_line::options()) {
        const QString name = QString::fromUtf8(option.name.data(), qsizetype(option.name.size()));
        const qsizetype at = lines.indexOf(QRegularExpression(u"^(-., )?"_s + QRegularExpression::escape(name) + u"(=.*)?$"_s));
        QVERIFY2(at >= 0 && at + 1 < lines.size(), qPrintable(name + u" has no line of its own in: "_s + box));
        QCOMPARE(lines[at + 1], QString::fromStdString(command_line::helpOf(option)));
    }
    auto words = [](const QString &text) { return text.simplified(); };
    QCOMPARE(words(box), words(QString::fromStdString(reading.text)));
}

void tst_CommandLine::quotesAtMostAFewDozenCharacters_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QByteArray("quaderno") << u"'quaderno'"_s;
    QTest::newRow("accents count as one") << QByteArray(40, 'a').replace(0, 1, "\xC3\xA8") << u"'è"_s + QString(39, u'a') + u"'"_s;
    QTest::newRow("an escape sequence") << QByteArray("a\x1b[2Jb") << u"'a?[2Jb'"_s;
    QTest::newRow("a C1 control") << QByteArray("a\xC2\x9B" "2Jb") << u"'a?2Jb'"_s;
    QTest::newRow("a new line") << QByteArray("a\nb") << u"'a?b'"_s;
    QTest::newRow("broken UTF-8") << QByteArray("a\xE2\x82" "b\xFF") << u"'a??b?'"_s;
    QTest::newRow("cut after 40") << QByteArray(41, 'y') << u"'"_s + QString(40, u'y') + u"...'"_s;
}

// A refusal quotes the argument, cut and with its controls made harmless.
void tst_CommandLine::quotesAtMostAFewDozenCharacters()
{
    QFETCH(QByteArray, argument);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(command_line::quoted(std::string_view(argument.constData(), argument.size()))),
             quoted);
}

QTEST_APPLESS_MAIN(tst_CommandLine)

#include "tst_command_line.moc"
