/*
 * Re-ranks the rounds touched by a batch of changed result values. Column codes are tied to rounds
 * 1 to 3 through a function given by the caller; the changed values are reduced to rounds per
 * student, competition and event, then each competition's active entries are loaded into one grid,
 * which re-ranks each affected round.
 */
#include "rules/uReclassementGrille.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/rgListHeaderInput.h"

#include <QHash>
#include <QSet>

#include <map>
#include <tuple>

// Code 0 stands for no column and is skipped. A code shared by several rounds stays with the
// lowest one, since insert would otherwise overwrite it.
QHash<int, int> toursDesCodes(const std::function<TCodesTour(int nTour)> &codesTour, bool avecPlace)
{
    QHash<int, int> tours;
    for (int tour = 1; tour <= 3; ++tour) {
        const TCodesTour c = codesTour(tour);
        for (const int code :
             {c.performance, c.reference, c.etat, c.serie, c.couloir, c.ordre_de_passage, c.exaequo_priorite,
              c.qualifie, c.performance_2, c.etat_2, c.serie_2, c.couloir_2, c.anemometrie, avecPlace ? c.place : 0})
            if (code != 0 && !tours.contains(code))
                tours.insert(code, tour);
    }
    return tours;
}

// FTours is computed from the member FCodesTour, as the parameter has been moved from, so
// FCodesTour must be declared before FTours.
TReclassementGrille::TReclassementGrille(TGrille grille, std::function<TCodesTour(int)> codesTour)
    : FGrille(std::move(grille)), FCodesTour(std::move(codesTour)), FTours(toursDesCodes(FCodesTour, true))
{
    for (int tour = 1; tour <= 3; ++tour)
        if (const int place = FCodesTour(tour).place; place != 0)
            FPlaces.insert(place);
}

bool TReclassementGrille::estCalcule(int nCode) const
{
    return FPlaces.contains(codeSansJournee(nCode));
}

// Gives 0 for a code that belongs to no round.
int TReclassementGrille::tourDuCode(int nCode) const
{
    return FTours.value(codeSansJournee(nCode));
}

int TReclassementGrille::reclasse(const QVector<TResultatTouche> &valeurs) const
{
    // Place codes are left out: a place is the result of the ranking, so its change alone re-ranks
    // nothing.
    const QHash<int, int> tourDuCode = toursDesCodes(FCodesTour, false);
    // the rounds each student's event holds a changed value of
    QHash<QString, QSet<int>> tours;
    // The separator keeps identifiers apart: competition 1 with event 23 must not match
    // competition 12 with event 3.
    const auto cle = [](const QString &eleve, int competition, int epreuve) {
        return eleve + QLatin1Char('\x1f') + QString::number(competition) + QLatin1Char('\x1f') +
               QString::number(epreuve);
    };
    // the competitions whose rounds changed: a round's places come from its competition's entries alone
    QSet<int> competitions;
    for (const TResultatTouche &v : valeurs)
        if (const int tour = tourDuCode.value(codeSansJournee(v.code)); tour > 0) {
            tours[cle(v.eleve, v.competition, v.epreuve)].insert(tour);
            competitions.insert(v.competition);
        }
    if (tours.isEmpty())
        return 0;
    const std::unique_ptr<TRgListHeaderInput> grille = FGrille();
    const bool avecEpreuve = isCurrentChampionnatResultatWithEpreuve();
    int n = 0;
    for (const int competition : std::as_const(competitions)) {
        grille->prendInscriptions(TInscriptions::createWithParams(
            igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, competition, EMPTY_INT_ID,
            EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID));
        // each round once, opened on one of its entries: by event, day and round
        std::map<std::tuple<int, int, int>, const rInscription *> rounds;
        for (int i = 0; i < grille->iInscriptions->count(); ++i) {
            const rInscription &d = grille->iInscriptions->item(i)->data;
            // Without events in the results, the changed values must carry EMPTY_INT_ID as their
            // event to be found here.
            const auto t =
                tours.constFind(cle(d.eleve.numec_eleve, d.competition.id, avecEpreuve ? d.epreuve.id : EMPTY_INT_ID));
            if (t == tours.cend())
                continue;
            // emplace keeps the first entry met, so two students changed in round 1 of the same
            // event and day cause one re-ranking. The pointers refer to the entries loaded for
            // this competition, hence a new map for each.
            for (const int tour : *t)
                rounds.emplace(std::make_tuple(d.epreuve.id, d.journee.numero, tour), &d);
        }
        // Counts only the rounds for which the grid returns true.
        for (const auto &[round, d] : rounds)
            if (grille->reclasseTour(*d, std::get<2>(round)))
                ++n;
    }
    return n;
}
