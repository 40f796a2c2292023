// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadNumber turns the texts of the slots and of the answer box into the
// doubles that Confronto, Somma and Differenza judge exactly. Every row is
// compared with ==, never fuzzily: an answer that is off in the last bit is a
// wrong answer. (== also makes -0 equal to 0, as the exercises see it.)

#include "core/read_number.h"
#include "support/exact_decimal.h"

#include <QLocale>
#include <QString>
#include <QTest>

#include <charconv>
#include <clocale>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

QString repeated(qsizetype count, char16_t c)
{
    return QString(count, QChar(c));
}

// The first name under which this system has an Italian C locale, if any:
// one with the decimal comma (the browser's C library takes any name, and
// gives the point of the C locale under it).
std::optional<std::string> italianCLocaleName()
{
    for (const char *name : {"it_IT.UTF-8", "it_IT.utf8", "it_IT"}) {
        try {
            std::locale probe(name);
            if (std::use_facet<std::numpunct<char>>(probe).decimal_point() == ',')
                return std::string(name);
        } catch (const std::runtime_error &) {
        }
    }
    return std::nullopt;
}

// Italian regional settings for one row, both Qt's and the C library's,
// where the C library has them; the previous settings come back afterwards.
class ItalianSettings
{
public:
    explicit ItalianSettings(const std::optional<std::string> &cName)
        : m_qtBefore(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (cName)
            m_cBefore = std::locale::global(std::locale(*cName));
    }
    ~ItalianSettings()
    {
        if (m_cBefore)
            std::locale::global(*m_cBefore);
        QLocale::setDefault(m_qtBefore);
    }
    ItalianSettings(const ItalianSettings &) = delete;
    ItalianSettings &operator=(const ItalianSettings &) = delete;

private:
    QLocale m_qtBefore;
    std::optional<std::locale> m_cBefore;
};

} // namespace

class tst_ReadNumber : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void readsUnderItalianLocale_data();
    void readsUnderItalianLocale();
    void roundsHardCasesExactly_data();
    void roundsHardCasesExactly();

private:
    static void checkRow();
    std::optional<std::string> m_italianC;
};

void tst_ReadNumber::initTestCase()
{
    m_italianC = italianCLocaleName();
    if (!m_italianC)
        qWarning("No Italian C locale on this system: the Italian pass sets only Qt's regional settings");
}

void tst_ReadNumber::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // What a slot holds after a pick.
    QTest::newRow("pool text +45") << u"+ 45"_s << 45.0;
    QTest::newRow("pool text -45") << u"- 45"_s << -45.0;
    QTest::newRow("pool text +1") << u"+ 1"_s << 1.0;
    QTest::newRow("pool text -1") << u"- 1"_s << -1.0;
    QTest::newRow("pool text +99") << u"+ 99"_s << 99.0;
    QTest::newRow("pool text -99") << u"- 99"_s << -99.0;
    QTest::newRow("empty slot is zero") << QString() << 0.0;

    // Spacing never counts, wherever it stands.
    QTest::newRow("blanks around") << u" - 12 "_s << -12.0;
    QTest::newRow("blank between digits") << u"-1 2"_s << -12.0;
    QTest::newRow("blank in the fraction") << u"1 . 2 5"_s << 1.25;
    QTest::newRow("tabs and line feeds") << u"\t-\n4\t5\n"_s << -45.0;
    QTest::newRow("pasted CR and no-break space") << u"\r+\u00A04\r\n5\u00A0"_s << 45.0;
    QTest::newRow("other spaces end it") << u"1\u20032"_s << 1.0;
    QTest::newRow("vertical tab ends it") << u"\v5"_s << 0.0;

    // The first character that cannot go on ends the number.
    QTest::newRow("letters after") << u"12abc"_s << 12.0;
    QTest::newRow("letters before") << u"abc12"_s << 0.0;
    QTest::newRow("x before") << u"x12"_s << 0.0;
    QTest::newRow("comma is no point") << u"1,5"_s << 1.0;
    QTest::newRow("second point") << u"3.5.1"_s << 3.5;
    QTest::newRow("minus after digit") << u"7-2"_s << 7.0;
    QTest::newRow("plus after digit") << u"7+2"_s << 7.0;
    QTest::newRow("currency sign") << u"12\u20AC"_s << 12.0;
    QTest::newRow("full-width digit") << u"4\uFF15"_s << 4.0;
    QTest::newRow("lone surrogate") << (u"8"_s + QChar(0xD800) + u"9"_s) << 8.0;

    // The point and the digits.
    QTest::newRow("point") << u"1.5"_s << 1.5;
    QTest::newRow("nothing before point") << u".5"_s << 0.5;
    QTest::newRow("signed, nothing before point") << u"- .25"_s << -0.25;
    QTest::newRow("nothing after point") << u"5."_s << 5.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    QTest::newRow("trailing zero is whole") << u"45.0"_s << 45.0;
    QTest::newRow("zero point zero") << u"0.0"_s << 0.0;
    QTest::newRow("minus zero equals zero") << u"-0"_s << 0.0;
    QTest::newRow("tenth is the nearest double") << u"0.1"_s << 0.1;
    QTest::newRow("sum of tenths is not 0.3") << u"0.30000000000000004"_s << 0.1 + 0.2;
    QTest::newRow("2^53 exact") << u"9007199254740992"_s << 9007199254740992.0;
    QTest::newRow("2^53+1 ties to even") << u"9007199254740993"_s << 9007199254740992.0;
    QTest::newRow("just past the tie rounds up")
        << u"9007199254740993.0000000000000000001"_s << 9007199254740994.0;

    // No digit, no number.
    QTest::newRow("empty") << u""_s << 0.0;
    QTest::newRow("blanks only") << u"   "_s << 0.0;
    QTest::newRow("letters only") << u"abc"_s << 0.0;
    QTest::newRow("plus alone") << u"+"_s << 0.0;
    QTest::newRow("minus alone") << u"-"_s << 0.0;
    QTest::newRow("point alone") << u"."_s << 0.0;
    QTest::newRow("sign and point") << u"- ."_s << 0.0;

    // Forms the exercises never produce: they end at the letter or sign.
    QTest::newRow("exponent E") << u"1E3"_s << 1.0;
    QTest::newRow("exponent D") << u"2D2"_s << 2.0;
    QTest::newRow("exponent e after fraction") << u"2.5e-1"_s << 2.5;
    QTest::newRow("hex prefix") << u"&H1F"_s << 0.0;
    QTest::newRow("octal prefix") << u"&O17"_s << 0.0;
    QTest::newRow("C hex prefix") << u"0x1F"_s << 0.0;
    QTest::newRow("infinity word") << u"inf"_s << 0.0;
    QTest::newRow("plus minus") << u"+-5"_s << 0.0;
    QTest::newRow("minus minus") << u"--5"_s << 0.0;
    QTest::newRow("sign after point") << u".-5"_s << 0.0;

    // Long texts.
    QTest::newRow("50000 blanks then 7") << (repeated(50000, u' ') + u"7"_s) << 7.0;
    QTest::newRow("number then 100000 characters of garbage")
        << (u"-42"_s + repeated(100000, u'x') + u"9"_s) << -42.0;
    QTest::newRow("100000 lone surrogates then digits")
        << (repeated(100000, char16_t(0xDC00)) + u"5"_s) << 0.0;
    QTest::newRow("300 digits, in range") << (u"1"_s + repeated(300, u'0')) << 1e300;
    QTest::newRow("largest double")
        << u"179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"_s
        << std::numeric_limits<double>::max();
    QTest::newRow("400 digits is infinite") << (u"1"_s + repeated(399, u'0')) << kInf;
    QTest::newRow("400 negative digits is -infinite") << (u"- 9"_s + repeated(399, u'9')) << -kInf;
    QTest::newRow("100000 digits is infinite") << repeated(100000, u'7') << kInf;
    QTest::newRow("100000 leading zeros") << (repeated(100000, u'0') + u"12"_s) << 12.0;
    QTest::newRow("100000 fraction digits") << (u"0."_s + repeated(100000, u'3')) << 1.0 / 3.0;
    QTest::newRow("smallest subnormal") << (u"0."_s + repeated(323, u'0') + u"5"_s)
                                        << std::numeric_limits<double>::denorm_min();
    QTest::newRow("too small is zero") << (u"-0."_s + repeated(400, u'0') + u"1"_s) << 0.0;
}

void tst_ReadNumber::checkRow()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    const double read = readNumber(text);
    QVERIFY2(read == value,
             qPrintable(u"read %1, expected %2"_s.arg(read, 0, 'g', 17).arg(value, 0, 'g', 17)));
    // Zero is always the plain zero, so that no caller ever shows "-0".
    QVERIFY(!(read == 0.0 && std::signbit(read)));
}

void tst_ReadNumber::reads()
{
    checkRow();
}

void tst_ReadNumber::readsUnderItalianLocale_data()
{
    reads_data();
}

// Italian settings use the comma as decimal separator; the answers must read
// exactly as they do everywhere else.
void tst_ReadNumber::readsUnderItalianLocale()
{
    const ItalianSettings italian(m_italianC);
    QCOMPARE(QLocale().decimalPoint(), u","_s);
    if (m_italianC)
        QCOMPARE(std::localeconv()->decimal_point, ",");
    checkRow();
}

namespace {

// Where the doubles of a row of hard cases come from.
enum class Doubles { Random, Subnormal, AroundSmallestNormal, AroundLargest, AroundTwoTo53, Integers };

// The row's doubles, the same on every platform: the generator's raw
// output, without the library's distributions.
std::vector<double> doublesOf(Doubles kind)
{
    std::mt19937_64 bits(20260101);
    constexpr std::uint64_t kMantissa = (std::uint64_t(1) << 52) - 1;
    std::vector<double> out;
    auto fromBits = [](std::uint64_t b) {
        double d;
        static_assert(sizeof d == sizeof b);
        std::memcpy(&d, &b, sizeof d);
        return d;
    };
    constexpr int kCount = 200;
    switch (kind) {
    case Doubles::Random:
        while (out.size() < kCount) {
            const double d = fromBits(bits() & ~(std::uint64_t(1) << 63));
            if (std::isfinite(d))
                out.push_back(d);
        }
        break;
    case Doubles::Subnormal:
        for (int i = 0; i < kCount; ++i)
            out.push_back(fromBits(bits() & kMantissa));
        break;
    case Doubles::AroundSmallestNormal:
        out.push_back(0.0);
        for (std::uint64_t k = 0; k < kCount / 2; ++k) {
            out.push_back(fromBits((std::uint64_t(1) << 52) - 1 - k));
            out.push_back(fromBits((std::uint64_t(1) << 52) + k));
        }
        break;
    case Doubles::AroundLargest:
        for (std::uint64_t k = 0; k < kCount; ++k)
            out.push_back(fromBits(0x7FEFFFFFFFFFFFFFu - k));
        break;
    case Doubles::AroundTwoTo53:
        for (int k = -kCount / 2; k < kCount / 2; ++k)
            out.push_back(9007199254740992.0 + 2.0 * k);
        break;
    case Doubles::Integers:
        for (int k = 0; k < kCount; ++k)
            out.push_back(static_cast<double>(k * 7 + 1));
        break;
    }
    return out;
}

} // namespace
Q_DECLARE_METATYPE(Doubles)

void tst_ReadNumber::roundsHardCasesExactly_data()
{
    QTest::addColumn<Doubles>("doubles");
    QTest::newRow("random doubles") << Doubles::Random;
    QTest::newRow("subnormals") << Doubles::Subnormal;
    QTest::newRow("around the smallest normal, and zero") << Doubles::AroundSmallestNormal;
    QTest::newRow("around the largest double") << Doubles::AroundLargest;
    QTest::newRow("integers around 2^53") << Doubles::AroundTwoTo53;
    QTest::newRow("small integers") << Doubles::Integers;
}

// Each double written out exactly, and the midpoint between it and the next
// double up written exactly, on it and a hair either side: at the 768th
// digit or so, and past the 800 digits that the reading works on. A tie goes
// to the even neighbour; past the largest double is infinity. Where the C++
// library reads doubles itself (std::from_chars), it must agree too.
void tst_ReadNumber::roundsHardCasesExactly()
{
    QFETCH(Doubles, doubles);
    using namespace exact_decimal;
    bool negative = false;
    for (const double x : doublesOf(doubles)) {
        for (const HardCase &c : hardCases(x, {1, 900})) {
            // Half of them negative, which must only flip the sign.
            negative = !negative;
            std::string written = text(c.text);
            if (negative)
                written.insert(written.begin(), '-');
            const double expected = c.value == 0.0 ? 0.0 : negative ? -c.value : c.value;
            const double read = readNumber(QString::fromStdString(written));
            QVERIFY2(read == expected,
                     qPrintable(u"%1 (%2 places) of %3: read %4, expected %5"_s.arg(QLatin1StringView(c.what))
                                    .arg(c.places).arg(x, 0, 'g', 17).arg(read, 0, 'g', 17).arg(expected, 0, 'g', 17)));
#if defined(__cpp_lib_to_chars)
            const std::optional<double> library = libraryRead(text(c.text));
            QVERIFY2(library && read == (negative ? -*library : *library),
                     qPrintable(u"%1 (%2 places) of %3: read %4, std::from_chars %5"_s.arg(QLatin1StringView(c.what))
                                    .arg(c.places).arg(x, 0, 'g', 17).arg(read, 0, 'g', 17)
                                    .arg(library.value_or(std::nan("")), 0, 'g', 17)));
#endif
        }
    }
}

QTEST_GUILESS_MAIN(tst_ReadNumber)
#include "tst_read_number.moc"
