// The four gymnastics calculators with automatic teams over about 2,000
// gymnasts (four apparatus each, in four categories of 40 associations),
// against loading those entries from the database in the same run (target:
// at most half the load's time).
#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aEleves.h"
#include "core/aEpreuves.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"

#include "BenchInscriptions.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Written with the rows in championnat() and inscriptions() and passed again to benchEcrireBase in
// run(), so the structure that is filled and the one given to the bench stay the same.
const QString S = QStringLiteral("S1");
constexpr int CHAMPIONNAT = 10;
constexpr int ASSOCIATIONS = 40;
// The position gives the id: "BF" is 1 and "JF" is 4. The first letter alone names the age
// category, and the full text names the genre category.
const char *const CATEGORIES[] = {"BF", "MF", "CF", "JF"};
const char *const AGRES[] = {"SAUT", "SOL", "POUTRE", "BARRES ASYMETRIQUES", "MINI TRAMPOLINE"};

// Elite girls: a competition per category, every apparatus in each.
void championnat()
{
    benchChampionnatSport(S, CHAMPIONNAT, QStringLiteral("Gymnastique"), SPORTS_GYMNASTIQUE_ID_DEFAULT,
                          QStringLiteral("Gymnastique"), QStringLiteral("Elite femme"), QString(),
                          QStringLiteral("Gymnase"));
    benchNeed(insertOrUpdateGenre(2, QStringLiteral("Fille"), QStringLiteral("F")), "genre");
    const TDateTime day = TDateTime::fromDate(QDate(2025, 5, 14));
    // Ids 1 to 5 follow the order of AGRES. inscriptions() computes event ids in that same range,
    // so adding an apparatus means changing its modulo too.
    for (int e = 1; e <= 5; ++e)
        benchNeed(insertOrUpdateEpreuve(e, QString::fromLatin1(AGRES[e - 1])), "épreuve");
    // One number c serves as category, genre category and competition id. inscriptions() relies on
    // this when it passes a gymnast's category as the competition of her entries.
    for (int c = 1; c <= 4; ++c) {
        benchNeed(insertOrUpdateCategorie(c, QString(QLatin1Char(CATEGORIES[c - 1][0])), QStringLiteral("Catégorie")),
                  "catégorie");
        benchNeed(insertOrUpdateGenreCategorie(c, QString::fromLatin1(CATEGORIES[c - 1]), 2, c), "genre-catégorie");
        benchCompetition(S, CHAMPIONNAT, c, QStringLiteral("Gym %1").arg(QString::fromLatin1(CATEGORIES[c - 1])), 5, c,
                         day);
    }
    benchAssociations(ASSOCIATIONS);
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
}

// Each gymnast on four of the five apparatus of her category's competition,
// with a qualification score and place. Answers the entries written.
int inscriptions(int nGymnastes)
{
    // The fixed seed gives the same scores at each launch, so timings compare the same work.
    QRandomGenerator random(42);
    struct Entree {
        QString numec;
        int competition, epreuve, note;
    };
    QVector<TBenchEleve> eleves;
    // Because 40 is a multiple of 4, all gymnasts of an association share one category: AS5
    // receives gymnasts 5, 45, 85 and so on, all in category 2. Changing ASSOCIATIONS or the
    // modulo changes the size and spread of the teams.
    for (int g = 0; g < nGymnastes; ++g)
        eleves.push_back({QStringLiteral("G%1").arg(g, 6, 10, QLatin1Char('0')),
                          QStringLiteral("AS%1").arg(g % ASSOCIATIONS), 2, 1 + g % 4});
    const QHash<QString, int> licences =
        benchEcrireEleves(S, SPORTS_GYMNASTIQUE_ID_DEFAULT, eleves, 900000, QDate(2011, 3, 4), random);
    QVector<Entree> entrees;
    QVector<TBenchEntree> inscrits;
    for (int g = 0; g < nGymnastes; ++g)
        for (int k = 0; k < 4; ++k) {
            const TBenchEleve &e = eleves[g];
            // Four consecutive values modulo 5 are distinct, so no gymnast enters an apparatus
            // twice: gymnast 3 gets 4, 5, 1 and 2. The score lies between 800 and 1999, the upper
            // bound being exclusive.
            entrees.push_back({e.numec, e.categorie, 1 + (g + k) % 5, 800 + int(random.bounded(1200))});
            inscrits.push_back({e.numec, e.categorie, 1 + (g + k) % 5});
        }
    benchInscrire(S, licences, inscrits);
    // One batch holds both result rows of each entry, 16,000 rows for 2,000 gymnasts, and is
    // committed once at the end.
    TSqlBatch batch(*iAccessDB);
    for (const Entree &e : std::as_const(entrees)) {
        insertOrUpdateResultat(batch, e.numec, S, e.competition, e.epreuve, QString::number(e.note),
                               TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS);
        // The place is derived from the score and is not a ranking: 1234 gives 35. Values run from
        // 1 to 50 and repeat among gymnasts.
        insertOrUpdateResultat(batch, e.numec, S, e.competition, e.epreuve, QString::number(1 + e.note % 50),
                               TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE);
    }
    batch.commit();
    return int(entrees.size());
}

template <class T> int equipesDe(const TInscriptions &l)
{
    T resultats;
    resultats.calculateResultats(l);
    int n = 0;
    // The loop steps through the enum as integers, so each value between these two bounds has to
    // be a category that liste() accepts.
    for (int c = gc_Benjamines; c <= gc_JuniorsGarcons; ++c)
        n += int(resultats.equipes.liste(eGymnastiqueCategorie(c)).size());
    // A null pointer means there is no further list of teams to add.
    if (const auto *autres = resultats.preparePrintPresse_OthersEquipes())
        n += int(autres->size());
    return n;
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0, which leaves the championship without gymnasts.
    const int nbGymnastes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    TBenchDatabase bench;
    benchEcrireBase(
        [nbGymnastes] {
            championnat();
            return inscriptions(nbGymnastes);
        },
        CHAMPIONNAT, S);

    int equipes = 0;
    const TBenchChargeEtCalcul best = benchChargerEtCalculer(5, [&](const TInscriptions &l) {
        // Assigned rather than added, so a repeated call leaves the team count of one pass over
        // the four programmes, not a running sum.
        equipes = equipesDe<TRgGymnastiqueEliteFemmeResultats>(l) + equipesDe<TRgGymnastiqueEliteHommeResultats>(l) +
                  equipesDe<TRgGymnastiquePromoMixteResultats>(l) + equipesDe<TRgGymnastiquePromoHFResultats>(l);
    });
    std::printf("Chargement des inscriptions : %d inscriptions en %.0f ms\n", best.inscriptions, best.chargement);
    // The ratio is calculation over loading, so lower is better: 30 ms against 100 ms prints 0.30.
    std::printf("Résultats des quatre programmes (équipes AUTO) : %d équipes classées en %.0f ms, rapport %.2f au "
                "chargement (objectif <= 0.5)\n",
                equipes, best.calcul, best.calcul / best.chargement);
    // The global pointer is cleared while bench still exists, so it does not outlive the database
    // it was used with.
    iAccessDB = nullptr;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
