// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameRoll.h"
#include "ScriptedSource.h"
#include "SyllableTables.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <vector>

using names::Gender;
using Table = std::span<const std::string_view>;

namespace {

// Checks the syllable tables, and the composing and rolling of names built on them, under Qt Test.
// The four tables sit behind one index in kTables, and the content tests use that index to pair
// each table with its expected entries. Those tests pin sizes, texts, repeats and rough ordering,
// while later ones join syllables by index for both genders over the whole roll range. The final
// two sample the clock-seeded source many times and compare its counts with chi-square limits or
// with an expected share.
struct NamedTable {
    const char* name;
    Table entries;
    // Selects the spelling pattern in everyEntryKeepsTheContentRules: capitalised when true, all
    // lower case when false.
    bool firstSyllables;
};

// The order is part of the tests: 0 male first, 1 female first, 2 male second, 3 female second.
// The heads, rows, repeats and apostrophes lists below are matched to it by position, so
// reordering here means reordering them too.
const std::array<NamedTable, 4> kTables{{{"male first", names::kMaleFirst, true},
                                         {"female first", names::kFemaleFirst, true},
                                         {"male second", names::kMaleSecond, false},
                                         {"female second", names::kFemaleSecond, false}}};

QString entry(Table table, int index)
{
    // The string_view carries its own length, so no terminating null is needed. The index is not
    // range-checked here; callers must keep it between 0 and the table size minus one.
    return QString::fromLatin1(table[static_cast<std::size_t>(index)]);
}

// Pearson's statistic of observed counts against a uniform expectation.
double chiSquare(const std::vector<long>& counts, double expected)
{
    // For example, counts of 2 and 4 with 3 expected give 1/3 + 1/3, about 0.67; perfectly even
    // counts give 0. The expectation must be above zero because it is the divisor.
    double sum = 0;
    for (long c : counts)
        sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
    return sum;
}

// A generous critical value (about p = 1e-6) for a chi-square with `dof` degrees of freedom,
// from the Wilson-Hilferty cube-root approximation.
double chiSquareLimit(double dof)
{
    // The normal deviate behind that probability; raising it loosens every chi-square check below.
    // With 4.75 the limit is about 181 for 99 degrees of freedom and about 10685 for 9999.
    const double z = 4.75;
    const double t = 1 - 2 / (9 * dof) + z * std::sqrt(2 / (9 * dof));
    return dof * t * t * t;
}

} // namespace

// Qt Test runs each private slot as a test, except init and the slots ending in _data, which
// supply the rows for the slot of the same name without the suffix.
class NamesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row, so the warning
    // check is armed afresh each time.
    void init() { failOnAnyWarning(); }

    void tableSizes()
    {
        // One entry more than the others. Rolls draw with a bound of 100, so index 100 of this
        // table is not reached by rolling, only by the direct lookup in knownEntries.
        QCOMPARE(names::kMaleFirst.size(), 101u);
        QCOMPARE(names::kFemaleFirst.size(), 100u);
        QCOMPARE(names::kMaleSecond.size(), 100u);
        QCOMPARE(names::kFemaleSecond.size(), 100u);
    }

    void knownEntries_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // The first eight entries of each table, in kTables order. A syllable inserted or dropped
        // near the start shifts these and fails several rows at once.
        const std::array<std::vector<const char*>, 4> heads{
            {{"Alak", "Alton", "Kel", "Adin", "Amal", "Ant", "Bar", "Bel"},
             {"Akor", "Alaun", "Aly", "Ang", "Ardul", "Aun", "Bae", "Bal"},
             {"agh", "as", "aun", "d", "afein", "aufein", "launim", "erin"},
             {"a", "ace", "ae", "aer", "afae", "afay", "ala", "anna"}}};
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < 8; ++i)
                QTest::addRow("%s %d", kTables[t].name, i) << t << i << heads[t][i];
        // Spot checks beyond the heads: the last entries of each table, both positions of each
        // repeated text, and the entries with apostrophes. The last entries catch a shift anywhere
        // earlier in the table.
        const struct {
            int table, index;
            const char* text;
        } rows[] = {{0, 98, "Zek"},    {0, 99, "Zsz"},   {0, 100, "Vuz"},  {1, 97, "Zebey"},
                    {1, 98, "Zes"},    {1, 99, "Zilv"},  {2, 97, "vrae"},  {2, 98, "yrr"},
                    {2, 99, "zt"},     {3, 97, "vrae"},  {3, 98, "yrr"},   {3, 99, "zyne"},
                    {0, 9, "Berg"},    {0, 10, "Berg"},  {0, 67, "Quil"},  {0, 70, "Quil"},
                    {1, 37, "In"},     {1, 40, "In"},    {2, 50, "net"},   {2, 56, "net"},
                    {0, 28, "G'eld"},  {1, 27, "G'eld"}, {1, 74, "Shi'n"}, {1, 84, "T'riss"},
                    {2, 46, "mur'ss"}, {3, 46, "mur'ss"}};
        for (const auto& r : rows)
            QTest::addRow("%s %d", kTables[r.table].name, r.index) << r.table << r.index << r.text;
    }
    void knownEntries()
    {
        QFETCH(int, table);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(entry(kTables[table].entries, index), expected);
    }

    void everyEntryKeepsTheContentRules()
    {
        // Two to six characters here and one to six in the second pattern; these bounds are what
        // give composed names their range of 3 to 12.
        const QRegularExpression first(QStringLiteral("^[A-Z][a-z']{1,5}$"));
        const QRegularExpression second(QStringLiteral("^[a-z']{1,6}$"));
        for (const NamedTable& table : kTables) {
            for (int i = 0; i < static_cast<int>(table.entries.size()); ++i) {
                const QString text = entry(table.entries, i);
                // "LiNeer" fails the pattern because of its inner capital, so it is admitted by
                // exact text. The count after the loops keeps that exception to one entry in the
                // female table.
                const bool ok = table.firstSyllables
                                    ? first.match(text).hasMatch() || text == u"LiNeer"
                                    : second.match(text).hasMatch();
                QVERIFY2(ok, qPrintable(QStringLiteral("%1 %2: \"%3\"")
                                            .arg(QLatin1String(table.name))
                                            .arg(i)
                                            .arg(text)));
            }
        }
        QCOMPARE(std::count(names::kFemaleFirst.begin(), names::kFemaleFirst.end(), "LiNeer"), 1);
    }

    void repeatsAndApostrophesAreExactlyTheListedOnes()
    {
        // Every index that holds a text found elsewhere in its table, and every apostrophe.
        const std::array<std::set<int>, 4> repeats{{{9, 10, 67, 70}, {37, 40}, {50, 56}, {}}};
        const std::array<std::set<int>, 4> apostrophes{{{28}, {27, 74, 84}, {46}, {46}}};
        for (int t = 0; t < 4; ++t) {
            const Table table = kTables[t].entries;
            std::set<int> repeated, withApostrophe;
            for (int i = 0; i < static_cast<int>(table.size()); ++i) {
                if (std::count(table.begin(), table.end(), table[static_cast<std::size_t>(i)]) > 1)
                    repeated.insert(i);
                if (entry(table, i).contains(QLatin1Char('\'')))
                    withApostrophe.insert(i);
            }
            // Whole sets are compared, so a repeat that disappears fails just as a new one does.
            // The same holds for the apostrophes.
            QVERIFY2(repeated == repeats[t], kTables[t].name);
            QVERIFY2(withApostrophe == apostrophes[t], kTables[t].name);
        }
    }

    void gendersShareTheListedNumberOfTexts()
    {
        auto shared = [](Table a, Table b) {
            // A set, so a text that occurs twice in one table still counts once, and swapping the
            // arguments gives the same number.
            std::set<std::string_view> common;
            for (std::string_view s : a)
                if (std::find(b.begin(), b.end(), s) != b.end())
                    common.insert(s);
            return common.size();
        };
        QCOMPARE(shared(names::kMaleFirst, names::kFemaleFirst), 11u);
        QCOMPARE(shared(names::kMaleSecond, names::kFemaleSecond), 21u);
    }

    void tablesRunRoughlyAlphabetically()
    {
        for (const NamedTable& table : kTables) {
            int inOrder = 0;
            // Each neighbouring pair adds 1 when in order. Equal neighbours count as ordered, and
            // case is ignored so that an inner capital does not affect the comparison.
            for (std::size_t i = 1; i < table.entries.size(); ++i)
                inOrder += QLatin1String(table.entries[i - 1])
                               .compare(QLatin1String(table.entries[i]), Qt::CaseInsensitive) <= 0;
            // Integer arithmetic: 100 entries form 99 pairs, of which at least 85 must be in
            // order; 101 entries form 100 pairs and also need 85.
            QVERIFY2(inOrder >= static_cast<int>(table.entries.size()) * 85 / 100, table.name);
        }
    }

    void composeName_data()
    {
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("name");
        // Expected names are plain concatenations, with case and apostrophes untouched: male 0 and
        // 0 join "Alak" and "agh", and female 48 and 2 join "LiNeer" and "ae".
        QTest::newRow("lowest indices") << true << 0 << 0 << "Alakagh";
        QTest::newRow("one-letter second") << true << 0 << 3 << "Alakd";
        QTest::newRow("Berg at 9") << true << 9 << 1 << "Bergas";
        QTest::newRow("Berg at 10") << true << 10 << 1 << "Bergas";
        // Index 99 is the highest a roll can give, so this row ends the range with "Zsz" and "zt",
        // although the male first table has one entry more.
        QTest::newRow("highest male") << true << 99 << 99 << "Zszzt";
        QTest::newRow("apostrophes kept") << true << 28 << 46 << "G'eldmur'ss";
        QTest::newRow("lowest female") << false << 0 << 0 << "Akora";
        QTest::newRow("inner capital kept") << false << 48 << 2 << "LiNeerae";
        QTest::newRow("highest female") << false << 99 << 99 << "Zilvzyne";
        QTest::newRow("female apostrophe") << false << 84 << 7 << "T'rissanna";
    }
    void composeName()
    {
        QFETCH(bool, male);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, name);
        const auto composed =
            names::composeName(male ? Gender::Male : Gender::Female, first, second);
        QCOMPARE(QString::fromStdString(composed), name);
    }

    void rollReseedsThenDrawsFirstThenSecond_data()
    {
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("name");
        QTest::newRow("male") << true << "Bergdan";
        QTest::newRow("female") << false << "Brizcice";
    }
    void rollReseedsThenDrawsFirstThenSecond()
    {
        QFETCH(bool, male);
        QFETCH(QString, name);
        // The two scripted draws differ so that their order shows in the name: for a male, 10
        // picks "Berg" as the first syllable and 11 picks "dan" as the second.
        ScriptedSource source({10, 11});
        const auto rolled = names::rollName(male ? Gender::Male : Gender::Female, source);
        QCOMPARE(QString::fromStdString(rolled), name);
        // The log pins the calls themselves: one reseed before any draw, then exactly two draws,
        // each with a bound of 100.
        QCOMPARE(source.log(), std::string("seed draw100 draw100"));
    }

    void everyReachableNameHasThreeToTwelveCharacters()
    {
        for (Gender g : {Gender::Male, Gender::Female}) {
            for (int i = 0; i < names::kRollRange; ++i) {
                for (int j = 0; j < names::kRollRange; ++j) {
                    const auto name = names::composeName(g, i, j);
                    // size() counts bytes, which equals characters here because the content rules
                    // admit only ASCII letters and apostrophes.
                    QVERIFY2(name.size() >= 3 && name.size() <= 12, name.c_str());
                }
            }
        }
    }

    // No reachable name spells a common English or (transliterated) Russian obscenity. Roots
    // are looked for anywhere; short words only where they would be read as a word, at the start.
    void noReachableNameIsObscene()
    {
        // Searching the composed name rather than the syllables also finds a root that spans the
        // join. All entries must be lower case, since the name is lowered before the search.
        const QStringList roots{"fuck",  "fuk",  "shit",  "cunt",  "dick",  "cock",  "piss",
                                "penis", "twat", "slut",  "whore", "rape",  "porn",  "nigg",
                                "bitch", "hui",  "huy",   "huj",   "xuy",   "xui",   "pizd",
                                "blya",  "ebat", "ebal",  "eban",  "suka",  "mudak", "zhop",
                                "jopa",  "govn", "pidor", "pider", "manda", "droch", "mraz"};
        const QStringList openings{"ass", "tit", "cum", "sex", "anal", "fag", "dic", "xer"};
        for (Gender g : {Gender::Male, Gender::Female}) {
            for (int i = 0; i < names::kRollRange; ++i) {
                for (int j = 0; j < names::kRollRange; ++j) {
                    const QString name =
                        QString::fromStdString(names::composeName(g, i, j)).toLower();
                    for (const QString& root : roots)
                        QVERIFY2(!name.contains(root), qPrintable(name));
                    for (const QString& opening : openings)
                        QVERIFY2(!name.startsWith(opening), qPrintable(name));
                }
            }
        }
    }

    // Rolls made back to back, each re-seeded from the clock, as fast clicks would be.
    void clockSeededRollsAreUniformAndIndependent()
    {
        constexpr long kRolls = 200000;
        names::ClockSeededSource source;
        // The two-dimensional tables are stored flat, with the cell at row * 100 + column: draws
        // of 10 and 11 land in joint cell 1011. The serial table pairs the first draw of one roll
        // with the first draw of the next, to expose a link between successive seeds.
        std::vector<long> first(100), second(100), joint(100 * 100), serial(100 * 100);
        // Marks that no roll has been made yet, so the first one adds nothing to serial.
        int previous = -1;
        for (long n = 0; n < kRolls; ++n) {
            source.reseed();
            const int i = source.draw(names::kRollRange);
            const int j = source.draw(names::kRollRange);
            // A failed QVERIFY returns from the test at once, so an out-of-range draw is not used
            // as an index into the vectors below.
            QVERIFY(i >= 0 && i < 100 && j >= 0 && j < 100);
            ++first[static_cast<std::size_t>(i)];
            ++second[static_cast<std::size_t>(j)];
            ++joint[static_cast<std::size_t>(i * 100 + j)];
            if (previous >= 0)
                ++serial[static_cast<std::size_t>(previous * 100 + i)];
            previous = i;
        }
        // 2000 hits are expected per index, against 20 per joint cell. With the total fixed, 100
        // cells leave 99 degrees of freedom and 10000 cells leave 9999.
        const double perIndex = kRolls / 100.0;
        QCOMPARE_LE(chiSquare(first, perIndex), chiSquareLimit(99));
        QCOMPARE_LE(chiSquare(second, perIndex), chiSquareLimit(99));
        // With uniform margins, independence makes every cell of the joint table equally likely.
        QCOMPARE_LE(chiSquare(joint, kRolls / 10000.0), chiSquareLimit(9999));
        // One pair fewer than the number of rolls, because the first roll has no predecessor.
        QCOMPARE_LE(chiSquare(serial, (kRolls - 1) / 10000.0), chiSquareLimit(9999));
    }

    // For a bound of 1.5 * 2^30 a plain modulo of 32 random bits would give the values below
    // 2^30 three chances in four instead of two in three (the share is measured to within 0.01,
    // some nine standard deviations of 200000 draws).
    void drawsAreUnbiasedForLargeBounds()
    {
        names::ClockSeededSource source;
        // Seeded once only, so this looks at a long run of draws from a single seed, unlike the
        // test above.
        source.reseed();
        // 1610612736, which still fits a 32-bit int. Two full copies of this range cover 3 * 2^30
        // of the 2^32 values, and a modulo would fold the remaining 2^30 onto the low values,
        // which is where the bias would come from.
        constexpr int kBound = 3 << 29;
        constexpr int kDraws = 200000;
        int low = 0;
        for (int n = 0; n < kDraws; ++n) {
            const int value = source.draw(kBound);
            QVERIFY(value >= 0 && value < kBound);
            low += value < (1 << 30);
        }
        // Without bias, 2^30 of the 1.5 * 2^30 values are low, hence two thirds. A share of 0.75
        // would miss by about 0.083, far outside the tolerance.
        QCOMPARE_LT(std::abs(low / double(kDraws) - 2.0 / 3.0), 0.01);
    }
};

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(NamesTest)
#include "tst_names.moc"
