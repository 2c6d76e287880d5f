/*
 * Gathers the entries of an athletics championship with a seed for each entrant, turns these into
 * marks, and plays the rounds in order. Entering a student or a relay writes the entry through the
 * shared writer and registers the entrant under a "competition/event" key; references then
 * computes the marks and stores the reference ones, once the entries are in. jouerAthleDemo works
 * apart from that class: it trims the number of rounds to the entrants, then for each round calls
 * one callback to draw the heats and another to type the marks.
 */
#include "sports/athletics/rules/uAthleDemo.h"

#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionInput.h"
#include "model/uInscriptions.h"
#include "rules/rgListHeaderInput.h"
#include "rules/uDemoRegles.h"
#include "rules/uEpreuvesParametres.h"

TAthleDemoInscriptions::TAthleDemoInscriptions(TDemoWriter &w, int championnat, int codeReference,
                                               TAthleDemoEtendue etendue)
    : FW(w), FChampionnat(championnat), FCodeReference(codeReference), FEtendue(std::move(etendue))
{
}

void TAthleDemoInscriptions::dossard(const TDemoEleve &e, int dossard)
{
    FW.resultat(e.numec, resultatStructureChampionnat(FW.structure(), FChampionnat), EMPTY_INT_ID, EMPTY_INT_ID,
                TYPE_RESULTAT_CROSS_STR_DOSSARD, QString::number(dossard));
}

void TAthleDemoInscriptions::individuel(const TDemoEleve &e, int competition, int epreuve, int equipe,
                                        int sousChampionnat)
{
    FW.journee(FW.inscription(e), competition, epreuve, equipe, EMPTY_INT_ID, EMPTY_INT_ID, sousChampionnat);
    // The seed depends only on the student's index and the event: index 4 in event 12 gives 4 * 31
    // + 12 = 136, and another event gives the same student another seed.
    ajouter(competition, epreuve, e.numec, e.index * 31 + epreuve, {e.numec});
}

void TAthleDemoInscriptions::relais(const QVector<TDemoEleve> &membres, int competition, int epreuve,
                                    const QString &nom, int equipe, int sousChampionnat)
{
    // The relay comes first because its id goes into each member's entry and forms the entrant key
    // below.
    const int id = FW.relais(FChampionnat, competition, epreuve, nom);
    QStringList numecs;
    for (int position = 0; position < membres.size(); ++position) {
        FW.journee(FW.inscription(membres[position]), competition, epreuve, equipe, id, position + 1, sousChampionnat);
        numecs << membres[position].numec;
    }
    // The whole team is one entrant with one mark; the list of members lets references store that
    // mark for each of them.
    ajouter(competition, epreuve, QStringLiteral("R%1").arg(id), id * 17, numecs);
}

void TAthleDemoInscriptions::ajouter(int competition, int epreuve, const QString &entrant, int graine,
                                     const QStringList &numecs)
{
    const QString e = QStringLiteral("%1/%2").arg(competition).arg(epreuve);
    const QPair<int, int> etendue = FEtendue(competition, epreuve);
    FMarques.epreuve(e, etendue.first, etendue.second);
    FMarques.entrant(e, entrant, graine);
    // references splits this key on the slash, so an entrant key must not contain one. Entering
    // the same entrant again in an event replaces its list of students.
    FEleves.insert(e + QLatin1Char('/') + entrant, numecs);
}

bool TAthleDemoInscriptions::temps(int competition, int epreuve) const
{
    const QPair<int, int> etendue = FEtendue(competition, epreuve);
    // Ranges are given best first, so {760, 960} is a time and {480, 330} a distance; equal bounds
    // count as a distance.
    return etendue.first < etendue.second;
}

void TAthleDemoInscriptions::references()
{
    FMarques.calculer();
    for (auto it = FEleves.cbegin(); it != FEleves.cend(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('/'));
        const int competition = parts[0].toInt(), epreuve = parts[1].toInt();
        // "1011/4/R12" is read back as event key "1011/4" and entrant "R12".
        const int v = FMarques.reference(parts[0] + QLatin1Char('/') + parts[1], parts[2]);
        for (const QString &numec : it.value())
            FW.resultat(numec, competition, epreuve, FCodeReference, temps(competition, epreuve) ? demoChrono(v) : v);
    }
}

QHash<QString, int> TAthleDemoInscriptions::tour(int competition, int epreuve, const QStringList &entrants,
                                                 int tour) const
{
    // The range is in hundredths for a time, so times are converted in place, as references does;
    // other marks stay as they are.
    QHash<QString, int> out = FMarques.tour(QStringLiteral("%1/%2").arg(competition).arg(epreuve), entrants, tour);
    if (temps(competition, epreuve))
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = demoChrono(it.value());
    return out;
}

QString TAthleDemoInscriptions::entrant(const rInscriptionInput &row)
{
    // Must build the same key as individuel and relais register, or the row finds no mark.
    return row.inscription.relais.id > 0 ? QStringLiteral("R%1").arg(row.inscription.relais.id) : row.eleve.numec;
}

QMap<QString, TAthleDemoEpreuve> athleDemoEpreuves(const TInscriptions &l)
{
    QMap<QString, TAthleDemoEpreuve> out;
    for (int i = 0; i < l.count(); ++i) {
        const rInscription &d = l.item(i)->data;
        TAthleDemoEpreuve &e =
            out[QStringLiteral("%1/%2/%3").arg(d.competition.id).arg(d.epreuve.id).arg(d.journee.numero)];
        // Each row overwrites this, so the last entry of the group stays. It points to an item of
        // l, so use the result while l is alive.
        e.inscription = l.item(i);
        // The set counts a relay once, however many members have a row.
        e.entrants.insert(d.relais.id > 0 ? QStringLiteral("R%1").arg(d.relais.id) : d.eleve.numec_eleve);
    }
    return out;
}

namespace {

void athleDemoNombreTours(const QString &structure, const TInscriptions &l)
{
    for (const TAthleDemoEpreuve &e : athleDemoEpreuves(l)) {
        const rInscription &d = e.inscription->data;
        const recEpreuvesParametresCompetitionValues p =
            igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id);
        const int n = int(e.entrants.size());
        // The entrants can only lower the configured mode. With a final of 8 and a semi-final
        // count of 16, 20 entrants call for 2, 12 for 1 and 8 for 0; a configured 1 keeps 20
        // entrants at 1.
        const int mode = std::min(p.tour.mode, n > p.qualifies.demi ? 2 : n > p.qualifies.finale ? 1 : 0);
        if (mode != p.tour.mode)
            setCompetitionParametre(structure, d.competition.id, d.epreuve.id, COMP_PARAM_NOMBRE_TOURS,
                                    QString::number(mode));
    }
}

} // namespace

void jouerAthleDemo(TDemoRegles &regles, const QString &structure, int championnat,
                    const std::function<void(TInscriptions &, int competition, int epreuve, int tour)> &affecter,
                    const std::function<void(int tour)> &saisir)
{
    regles.selectionner(structure, championnat);
    athleDemoNombreTours(structure, *TInscriptions::createForCurrentChampionnat());
    // The modes just written must be reread before the loop below tests them.
    regles.relireParametres();
    for (int tour : {TOUR_SERIE, TOUR_DEMI, TOUR_FINALE}) {
        {
            // The list is created anew for each round, after the previous round's marks, and its
            // block ends before saisir runs.
            const auto l = TInscriptions::createForCurrentChampionnat();
            // the heats of every event at once; a later round only where the event runs it
            if (tour == TOUR_SERIE)
                affecter(*l, EMPTY_INT_ID, EMPTY_INT_ID, tour);
            else
                for (const TAthleDemoEpreuve &e : athleDemoEpreuves(*l)) {
                    const rInscription &d = e.inscription->data;
                    if (TRgListHeaderInput::correctTourForModeTour(
                            tour, igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id).tour.mode))
                        affecter(*l, d.competition.id, d.epreuve.id, tour);
                }
            regles.verifier(QStringLiteral("les séries et couloirs du championnat %1").arg(championnat));
        }
        // Called for all three rounds, even one that no event runs, so the callback itself has to
        // skip the events that stop earlier.
        saisir(tour);
        regles.verifier(QStringLiteral("les performances du championnat %1").arg(championnat));
    }
}
