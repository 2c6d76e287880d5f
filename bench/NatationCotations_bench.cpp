// Elite swimming points: 15,000 look-ups (5,000 entries × 3 rounds, mixed
// individual and relay events) on full tables of 99 rows, against 15,000
// plain scans of a 99-integer array for the first row at or above a time.
#include "sports/swimming/rules/rgNatationEliteCotations.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// Ten tables of 99 rows, times growing by one second a row.
QString fullTables()
{
    // Plain C strings keep the rows constant data. relais is written as the relay flag of the
    // table and colonnes sets how many times each of its rows holds.
    struct T {
        const char *libelle, *genre, *values, *id;
        int relais, colonnes;
    };
    const T tables[] = {{"BF", "F", "B,B1,B2,P,P1,P2", "BF", 0, 6},
                        {"BG", "G", "B,B1,B2,P,P1,P2", "BG", 0, 6},
                        {"MF", "F", "M,M1,M2", "MF", 0, 6},
                        {"MG", "G", "M,M1,M2", "MG", 0, 6},
                        {"CJF", "F", "C,J", "CJF", 0, 6},
                        {"CJG", "G", "C,J", "CJG", 0, 6},
                        {"NL BM", "", "B,B1,B2,M,M1,M2", "NL_BM", 1, 6},
                        {"NL CJ", "", "C,J,M2", "NL_CJ", 1, 3},
                        {"4N BM", "", "B,B1,B2,M,M1,M2", "4N_BM", 1, 6},
                        {"4N CJ", "", "C,C1,C2,J,J1,J2", "4N_CJ", 1, 3}};
    QString text;
    for (const T &t : tables) {
        // The four-string arg call fills %1 to %4 in a single pass, which leaves %5 as the lowest
        // marker for the integer call that follows. Splitting the first call would let a later arg
        // look for markers inside text already inserted.
        text += QStringLiteral("[table]\nlibelle=Elite %1\ngenre=%2\nvalues=%3\nidentifiant=%4\nrelais=%5\n")
                    .arg(QLatin1String(t.libelle), QLatin1String(t.genre), QLatin1String(t.values), QLatin1String(t.id))
                    .arg(t.relais);
        for (int row = 0; row < 99; ++row) {
            QStringList times;
            // Times are zero-padded to six digits. Row 0 starts 010000;010500 and the sixth column
            // of row 98 is 10000 + 2500 + 9800, written 022300.
            for (int c = 0; c < t.colonnes; ++c)
                times << QStringLiteral("%1").arg(10000 + c * 500 + row * 100, 6, 10, QLatin1Char('0'));
            // Points run from 100 on row 0 down to 2 on row 98, so no row stands for 1 point.
            text += QString::number(100 - row) + QLatin1Char(':') + times.join(QLatin1Char(';')) + QLatin1Char('\n');
        }
    }
    return text;
}

// One prepared query. The table look-up reads all the fields, the reference scan only temps, so
// both loops walk the same vector.
struct Lookup {
    QString competition, epreuve, categorie, genre;
    bool relais;
    int temps;
};

// The reference scan, kept apart and aligned on a cache line: a loop this tight runs up to half as fast
// again depending on where the rest of the program puts it, which moved the ratio between builds of
// unchanged look-up code.
__attribute__((noinline, aligned(64))) long long parcoursTableau(const std::vector<Lookup> &lookups,
                                                                 const std::array<int, 99> &array)
{
    long long sum = 0;
    for (const Lookup &l : lookups) {
        // A time slower than the last entry, 19800, finds no row and keeps 1 point after all 99
        // comparisons.
        int points = 1;
        // The array is ascending, so the first entry not below the time decides. For 10050, entry
        // 0 (10000) is too small and entry 1 (10100) matches, which gives 99 points.
        for (int i = 0; i < 99; ++i)
            if (array[size_t(i)] >= l.temps) {
                points = 100 - i;
                break;
            }
        sum += points;
    }
    return sum;
}

} // namespace

// Writes the tables to a temporary file, loads them, prepares all the queries outside the timings,
// then times the look-ups and the scan side by side.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The X's are replaced by a unique suffix, and the directory is removed with its contents when
    // dir goes out of scope at the end of main.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/arenov-bench-XXXXXX"));
    qputenv("ARENOV_DATA", QFile::encodeName(dir.path()));
    const QString path = dir.filePath(QStringLiteral("elite.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fullTables().toUtf8()) < 0)
        return benchEchec("écriture des tables de cotation impossible");
    // Closing flushes the buffered text, so the tables are complete on disk before they are read
    // back by path.
    file.close();
    const auto tables = TNatationEliteCotations::createSourceOnly(path);

    // 5,000 entries, three rounds each, over every event of the kind
    const char *individuels[] = {"100m Pap", "100m Dos", "100m Brasse", "100m NL", "200m open", "200m 4 nages"};
    const char *categories[] = {"B1", "M2", "C,J", "B2,P"};
    const char *relais[] = {"Relais NL BF", "Relais 4 nages BG", "Relais NL MIXTE", "Relais 4 nages CJF"};
    // The fixed seed draws the same times at each launch, which keeps the printed sums comparable
    // between builds.
    QRandomGenerator random(25);
    std::vector<Lookup> lookups;
    for (int entry = 0; entry < 5000; ++entry) {
        // One entry in five is a relay: 1,000 entries, or 3,000 of the 15,000 look-ups.
        const bool isRelais = entry % 5 == 0;
        const QString competition =
            isRelais ? QLatin1String(relais[entry % 4]) : QStringLiteral("Elite %1").arg(entry % 3);
        const QString epreuve =
            isRelais ? QLatin1String(entry % 2 ? "4x50m NL" : "4x50m 4 nages") : QLatin1String(individuels[entry % 6]);
        // The three rounds of an entry differ only by their time. The upper bound is exclusive, so
        // times go from 9000, faster than the first row, to 21999, slower than the last row of the
        // first column.
        for (int round = 0; round < 3; ++round)
            lookups.push_back({competition, epreuve, isRelais ? QString() : QLatin1String(categories[entry % 4]),
                               isRelais ? QStringLiteral("2F2G") : QLatin1String(entry % 2 ? "F" : "G"), isRelais,
                               int(random.bounded(9000, 22000))});
    }
    // Same values as the first column of each table, 10000 to 19800, so the scan works on data of
    // the same shape as the look-up.
    std::array<int, 99> array{};
    for (int i = 0; i < 99; ++i)
        array[size_t(i)] = 10000 + i * 100;

    // -1 means no run measured yet; the first run replaces it whatever its length.
    qint64 best = -1, bestRaw = -1;
    // The sums are printed at the end, so the optimiser cannot drop the loops as unused work.
    long long sum = 0, sumRaw = 0;
    // Each run times both loops in turn, and only the fastest of each is kept, which filters out
    // runs slowed by other activity on the machine.
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer t;
        t.start();
        for (const Lookup &l : lookups)
            sum +=
                tables
                    ->getCotation(l.competition, l.epreuve, l.relais, l.categorie, l.genre, l.temps, QString(), nullptr)
                    .points;
        const qint64 ns = t.nsecsElapsed();
        best = best < 0 ? ns : std::min(best, ns);

        t.restart();
        sumRaw += parcoursTableau(lookups, array);
        const qint64 nsRaw = t.nsecsElapsed();
        bestRaw = bestRaw < 0 ? nsRaw : std::min(bestRaw, nsRaw);
    }
    std::printf("Cotations Elite : %zu recherches en %.3f ms (meilleur de 50)\n", lookups.size(), best / 1e6);
    std::printf("Référence : %zu parcours d'un tableau de 99 entiers en %.3f ms\n", lookups.size(), bestRaw / 1e6);
    // The target of 3 is only printed: the exit code stays 0 when the ratio is above it. The
    // control sums cover all 50 runs.
    std::printf("Rapport : %.2f (cible : 3 au plus) [contrôle %lld/%lld]\n", double(best) / double(bestRaw), sum,
                sumRaw);
    return 0;
}
