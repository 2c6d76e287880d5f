/*
 * Turns the entries of a championship into rankings. Each entry is classified by its event group,
 * its round values go into the ranking of its competition, event and round, and the places are
 * worked out once the last entry has been handled. For races and relays the tour manager says how
 * far the entry qualified, so it must have managed the entries before they are added. The teams,
 * then the challenges, follow when asked for.
 */
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

namespace {

// A round counts once it has a positive mark or a non-zero state, so an entry with a state and no
// mark still gets its row.
bool aDesValeurs(const recInscriptionTourValues &v)
{
    return v.performance > 0 || v.etat != 0;
}

} // namespace

void TRgAthlePleinAirResultats::calculateResultats(TInscriptions &inscriptions,
                                                   TRgAthlePleinAirResultatsFeedback *feedback)
{
    calculateResultatsForAssociation(inscriptions, QString(), feedback, true);
}

void TRgAthlePleinAirResultats::calculateResultatsForAssociation(TInscriptions &inscriptions,
                                                                 const QString &sAssociationNumec,
                                                                 TRgAthlePleinAirResultatsFeedback *feedback,
                                                                 bool bCalculEquipe)
{
    filter_association = sAssociationNumec;
    calculate_equipe = false;
    // A new manager each time, so the qualifications come from the entries as they stand now and
    // not from an earlier calculation.
    tour_manager = std::make_unique<TTourManager_AthlePleinAir>();
    tour_manager->manage(inscriptions);
    calculateResultats_Individuels(inscriptions, feedback);
    if (!bCalculEquipe)
        return;
    calculateResultats_Equipes(inscriptions, feedback);
    calculateResultats_Challenges(inscriptions, feedback);
}

void TRgAthlePleinAirResultats::calculateResultats_Individuels(TInscriptions &inscriptions,
                                                               TRgAthlePleinAirResultatsFeedback *feedback)
{
    calculate_equipe = false;
    if (!tour_manager) {
        tour_manager = std::make_unique<TTourManager_AthlePleinAir>();
        tour_manager->manage(inscriptions);
    }
    const TAthlePleinAirCalculContexte contexte{inscriptions, isAthlePleinAir_CJ(igCurrentChampionnat),
                                                calculate_equipe};
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        try {
            addInscription(contexte, inscription);
        } catch (const std::exception &e) {
            // a label that does not classify leaves its entry out, not the whole calculation
            const QString line = QString::fromUtf8(e.what());
            // Fifty entries with the same bad label give one feedback line, while the log names
            // each of them.
            if (feedback && !feedback->slError.contains(line))
                feedback->slError << line;
            logIgnoredError(QStringLiteral("calculateResultats_Individuels"),
                            QStringLiteral("inscription %1 hors des classements").arg(inscription.data.identifiant), e);
        }
    }
    for (const auto &competition : individuels.competitions)
        competition->calculatePlaces();
}

// A jump or throw gives at most one row, in the series ranking. A race or relay gives one row per
// round run and reached, each in that round's own ranking. Another group gives nothing.
void TRgAthlePleinAirResultats::addInscription(const TAthlePleinAirCalculContexte &contexte,
                                               const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    const enumAthlePleinAirGroupe groupe = TRgAthlePleinAir::getGroupe(r.groupes);
    // classified before any ranking is made for it
    const bool desc = TRgAthlePleinAirCotations::getSortCotation(r.competition.libelle, r.epreuve.libelle);
    const auto &t = r.tours;

    if (groupe == apag_Sauts || groupe == apag_Lancers) {
        TRgAthlePleinAirResultatIndividuelCompetition *c = individuels.getCompetition(inscription, COMMON_TOUR_SERIE);
        // Without series values the entry is not ranked, even when its final holds a mark.
        if (!aDesValeurs(t.serie))
            return;
        // a final the event does not run is no better mark, whatever it holds
        const bool finale =
            athleTourCouru(c->request.tours.mode, COMMON_TOUR_FINALE) && aDesValeurs(t.finale) &&
            (desc ? t.serie.performance < t.finale.performance : t.finale.performance < t.serie.performance);
        // When greater is better, a series of 540 and a final of 555 send the final's values. An
        // equal final, or one with a state and a mark of 0, leaves the series in place.
        c->addParticipant(contexte, inscription, finale ? t.finale : t.serie, finale);
        return;
    }

    const bool relais = groupe == apag_Relais;
    if (!relais && !TRgAthlePleinAir::isGroupeCourse(groupe))
        return;
    // The members of a relay are looked up under one key made of team and relay, so they share one
    // qualification; a runner has its own.
    const QString identifiant =
        relais ? TTourManagerBase::getIdentifiantRelais(r.equipe.id, r.relais.id) : QString::number(r.identifiant);
    const enumTourManager niveau =
        tour_manager->getNiveauQualification(identifiant, r.competition.id, r.journee.numero, r.epreuve.id);
    const auto add = [&](const recInscriptionTourValues &v, int tour, bool finale) {
        TRgAthlePleinAirResultatIndividuelCompetition *c = individuels.getCompetition(inscription, tour);
        if (relais)
            c->addRelais(contexte, inscription, v, false);
        else
            c->addParticipant(contexte, inscription, v, finale);
    };
    // A relay's series also counts through its second mark or state: performance 0 with
    // performance_2 at 4800 is added for a relay, but would not be for a runner.
    const bool serie =
        relais ? aDesValeurs(t.serie) || t.serie.performance_2 > 0 || t.serie.etat_2 != 0 : aDesValeurs(t.serie);
    if (serie)
        add(t.serie, COMMON_TOUR_SERIE, false);
    // asked of a qualified entry only, whose event's parameters the manager holds
    const auto couru = [&](int nTour) {
        return athleTourCouru(tour_manager->getParametres(r.competition.id, r.epreuve.id).parametres.tour.mode, nTour);
    };
    // A finalist keeps its semi-final row, so three rounds run give three rows. Values typed for a
    // round above the level reached are ignored.
    if ((niveau == tm_demi || niveau == tm_finale) && aDesValeurs(t.demi) && couru(COMMON_TOUR_DEMI))
        add(t.demi, COMMON_TOUR_DEMI, false);
    if (niveau == tm_finale && aDesValeurs(t.finale) && couru(COMMON_TOUR_FINALE))
        add(t.finale, COMMON_TOUR_FINALE, true);
}
