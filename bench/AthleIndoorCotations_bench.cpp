// Points look-ups of indoor athletics and the indoor triathlon on full
// 50-row tables: 20,000 look-ups of both families, beside as many plain
// scans of a 50-integer array for the same performances (target: at most
// 3 times the scans).
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"

#include "BenchSupport.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace {

// A full table file: every row of each column a threshold, 50 points first.
QString tableFile(const QString &path, const QStringList &identifiants, int nColonnes, int pointsMin)
{
    QString text;
    for (const QString &id : identifiants) {
        text += QStringLiteral("[table]\nlibelle=%1\nvalues=%1,%11,%12\nidentifiant=%1\n").arg(id);
        for (int p = 50; p >= pointsMin; --p) {
            QStringList cells;
            // The first six columns rise as the points fall, as times do: 600 for 50 points, 608
            // for 49, 992 for 1. The later columns fall with the points, as distances do: 900 for
            // 50 points, 892 for 49, 508 for 1.
            for (int c = 0; c < nColonnes; ++c)
                cells << QString::number(c < 6 ? 600 + 8 * (50 - p) : 900 - 8 * (50 - p));
            text += QStringLiteral("%1:%2\n").arg(p).arg(cells.join(QLatin1Char(';')));
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        std::printf("Impossible d'écrire %s\n", qPrintable(path));
    return path;
}

// One look-up, prepared before the timer starts so that drawing numbers and building texts are not
// measured.
struct TLookup {
    bool indoor;
    QString categorie, epreuve;
    int performance;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbLookups = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int runs = 5;

    // The directory and its files are removed when dir is destroyed, so it must live as long as
    // the tables may be read from it.
    QTemporaryDir dir;
    athleIndoorTablesFichier(acf_Indoor) =
        tableFile(dir.filePath(QStringLiteral("indoor.txt")), {QStringLiteral("CG"), QStringLiteral("CF")}, 11, 1);
    // These tables stop at 2 points, so each category has 49 rows and its last run threshold is
    // 600 + 8 * 48 = 984.
    athleIndoorTablesFichier(acf_IndoorTriathlon) =
        tableFile(dir.filePath(QStringLiteral("triathlon.txt")),
                  {QStringLiteral("BF"), QStringLiteral("BG"), QStringLiteral("MF"), QStringLiteral("MG")}, 8, 2);
    registerAthleIndoorCotationsTables(sportHooks());
    const QString mesure = QStringLiteral("METHODE_MESURE_ELECTRIQUE");

    // the entries' own texts: competition categories and event labels
    const std::array<QString, 2> indoorCategories = {QStringLiteral("CG"), QStringLiteral("JF")};
    const std::array<QString, 4> triathlonCategories = {QStringLiteral("BF"), QStringLiteral("BG1"),
                                                        QStringLiteral("MF"), QStringLiteral("MG2")};
    const std::array<QString, 4> courses = {QStringLiteral("60M"), QStringLiteral("50M Haies"),
                                            QStringLiteral("50M - 60M"), QStringLiteral("1000M")};
    const std::array<QString, 3> concours = {QStringLiteral("Hauteur"), QStringLiteral("Longueur"),
                                             QStringLiteral("Poids")};
    // A fixed seed makes each launch draw the same look-ups for a given count, so that figures can
    // be compared.
    std::mt19937 random(54);
    std::vector<TLookup> lookups;
    std::vector<int> scanned;
    for (int i = 0; i < nbLookups; ++i) {
        // The family alternates at each look-up and the kind of event at each pair: 0 is an indoor
        // run, 1 a triathlon run, 2 an indoor field event, 3 a triathlon field event, then it
        // starts again.
        const bool indoor = i % 2 == 0;
        const bool course = (i / 2) % 2 == 0;
        const int row = int(random() % 50);
        // The performance falls exactly on a threshold of the tables: row 3 gives 624 for a run or
        // 876 for a field event, both worth 47 points there.
        const int performance = course ? 600 + 8 * row : 900 - 8 * row;
        // A triathlon run draws among the first two labels only, and the test below turns 60M into
        // 50M, which leaves 50M and 50M Haies.
        QString epreuve = course ? courses[random() % (indoor ? courses.size() : 2)] : concours[random() % 3];
        if (!indoor && course && epreuve.startsWith(QLatin1String("60")))
            epreuve = QStringLiteral("50M");
        lookups.push_back({indoor, indoor ? indoorCategories[random() % 2] : triathlonCategories[random() % 4], epreuve,
                           performance});
        // The scan gets the rising form even for a field event, so it stops at the same row as the
        // look-up it is compared with.
        scanned.push_back(600 + 8 * row);
    }
    std::array<int, 50> array{};
    for (int r = 0; r < 50; ++r)
        array[size_t(r)] = 600 + 8 * r;

    // built once, as the first look-up of a championship does
    TRgAthleIndoorTableCotations::getCotation(QStringLiteral("CG"), QStringLiteral("60M"), mesure, 600);
    // The triathlon class gets its own first look-up, so that neither family builds its tables
    // inside the timed loops.
    TRgAthleIndoorTriathlonTableCotations::getCotation(QStringLiteral("MF"), QStringLiteral("50M"), mesure, 600);

    double bestScan = 1e30;
    double bestLookups = 1e30;
    long long sumScan = 0;
    long long sumPoints = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        long long sum = 0;
        for (int perf : scanned) {
            // the raw baseline: the first threshold reached in 50 integers
            int points = 0;
            // For 624 the scan passes 600, 608 and 616 and stops at r = 3, which gives 50 - 3 = 47
            // points.
            for (size_t r = 0; r < array.size(); ++r)
                if (perf <= array[r]) {
                    points = 50 - int(r);
                    break;
                }
            sum += points;
        }
        bestScan = std::min(bestScan, msSince(t));
        // The sum is kept and printed at the end, so the scans have a visible result and cannot be
        // optimised away. It is replaced at each run, not added up.
        sumScan = sum;

        t.restart();
        sum = 0;
        for (const TLookup &l : lookups)
            sum += l.indoor ? TRgAthleIndoorTableCotations::getCotation(l.categorie, l.epreuve, mesure, l.performance)
                            : TRgAthleIndoorTriathlonTableCotations::getCotation(l.categorie, l.epreuve, mesure,
                                                                                 l.performance);
        bestLookups = std::min(bestLookups, msSince(t));
        sumPoints = sum;
    }

    std::printf("Parcours brut d'un tableau de 50 entiers : %d recherches en %.3f ms (somme %lld)\n", nbLookups,
                bestScan, sumScan);
    std::printf("Cotations salle et triathlon : %d recherches en %.3f ms (somme %lld)\n", nbLookups, bestLookups,
                sumPoints);
    std::printf("Rapport cotations / parcours brut : %.2f (objectif : 3 au plus)\n", bestLookups / bestScan);
    // Both tables are registered again as nullptr before main returns, while the hooks are still
    // in use.
    registerAthleCotationsTables(sportHooks(), acf_Indoor, nullptr);
    registerAthleCotationsTables(sportHooks(), acf_IndoorTriathlon, nullptr);
    return 0;
}
