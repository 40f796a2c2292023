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
    void helpIsItalianAndListsEveryOption();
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
    QTest::newRow("an unknown option") << QStringList{u"--zoom=150"_s} << run << 1
                                       << u"numeri-relativi: opzione sconosciuta '--zoom=150'. "_s + help;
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

// No line of the help is left in English, and every option of the table is
// in it with its own words.
void tst_CommandLine::helpIsItalianAndListsEveryOption()
{
    const QString help = QString::fromStdString(readArguments({u"--help"_s}).text);
    for (const command_line::Option &option : command_line::options()) {
        QVERIFY2(help.contains(QString::fromUtf8(option.name.data(), qsizetype(option.name.size()))),
                 qPrintable(help));
        QVERIFY2(help.contains(QString::fromUtf8(option.help.data(), qsizetype(option.help.size()))),
                 qPrintable(help));
    }
    for (const QString &english : {u"Usage"_s, u"Options"_s, u"Displays"_s, u"help on"_s, u"version information"_s})
        QVERIFY2(!help.contains(english, Qt::CaseInsensitive), qPrintable(english));
    QVERIFY(help.endsWith(u'\n'));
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
