/*
 * Builds the tree of racket entries for the current championship and runs its day-level pool
 * stages. Filing gives a day a manager that holds its match rule; the stages then pick the days
 * asked for, find each one's manager and hand it the tree and the shared feedback list. A stage
 * therefore needs a filed tree, and its feedback must be read before the next stage clears it. The
 * remaining methods read the event's parameters or turn an entry and a value into a stored result.
 */
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"

#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"

std::unique_ptr<TInscriptionsExpertRaquettes> TInscriptionsExpertRaquettes::createForCurrentChampionnat()
{
    // Filing is a separate call on the finished object, since virtual calls made from a base
    // constructor would not reach this class's overrides.
    auto tree = std::make_unique<TInscriptionsExpertRaquettes>(TInscriptions::createForCurrentChampionnat());
    tree->initForCurrentChampionnat();
    return tree;
}

bool TInscriptionsExpertRaquettes::isChampionnatEquipe() const
{
    // The answer follows the global current championship, not one remembered by the tree, so a
    // tree kept across a change of championship would answer for the new one.
    return isChampionnatRaquetteEquipe(igCurrentChampionnat);
}

bool TInscriptionsExpertRaquettes::initForCurrentChampionnatCorrect(const TInscription &inscription) const
{
    // In a team championship an entry whose team id is 0 or less is refused; elsewhere every entry
    // passes.
    return !isChampionnatEquipe() || inscription.data.equipe.id > 0;
}

void TInscriptionsExpertRaquettes::initJourneeManager(TInscriptionsExpertJournee &journee)
{
    auto manager = std::make_unique<TRaquettesJourneeManager>();
    // Set before the move below, which leaves the local pointer empty. The rule is worked out once
    // here, so later parameter changes don't reach a day already filed.
    manager->regle = regleMatch(journee.data.competition, journee.data.epreuve);
    journee.manager = std::move(manager);
}

recRaquetteRegleMatch TInscriptionsExpertRaquettes::regleMatch(int nCompetition, int nEpreuve)
{
    // One copy of the parameters feeds both halves of the rule, so the set scoring and the number
    // of sets agree.
    const recEpreuvesParametresCompetitionValues params = getParametres(nCompetition, nEpreuve);
    return {raquetteRegleSet(raquettesParametresOf(params)), getParametresNombreDeSets(params)};
}

recRaquetteRegleMatch TInscriptionsExpertRaquettes::regleJournee(const TInscriptionsExpertJournee &journee)
{
    if (const TRaquettesJourneeManager *manager = journeeManager(journee))
        return manager->regle;
    return regleMatch(journee.data.competition, journee.data.epreuve);
}

TRaquettesJourneeManager *TInscriptionsExpertRaquettes::journeeManager(const TInscriptionsExpertJournee &journee) const
{
    // Null when the day has no manager or one of another type, so callers must test it. The day
    // keeps ownership, and the pointer allows changes even though the day is const.
    return dynamic_cast<TRaquettesJourneeManager *>(journee.manager.get());
}

void TInscriptionsExpertRaquettes::displayFeedbacks() const
{
    // The leading :: is needed: this method hides the free function of the same name.
    if (igSession.mode_debug)
        ::displayFeedbacks(QStringLiteral("Raquettes"), &feedbacks);
}

// ---------------------------------------------------------------- stages

QVector<TInscriptionsExpertJournee *> TInscriptionsExpertRaquettes::journeesTraitees(int nCompetition, int nEpreuve,
                                                                                     int nJournee)
{
    // With a competition of 0 or less, the event and day number are ignored too.
    if (nCompetition > 0)
        return {getJournee(nCompetition, nEpreuve, nJournee)};
    return journees();
}

namespace {

QString journeeStr(const TInscriptionsExpertJournee &j)
{
    return QStringLiteral("%1/%2/%3").arg(j.data.competition).arg(j.data.epreuve).arg(j.data.numero);
}

bool hasMatchsSaisis(const TInscriptionsExpertJournee &j)
{
    // Slots count from 1 to COUNT inclusive, and a single entered match is enough.
    for (const TInscription *i : j.inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot)
            if (isMatchSaisi(raquettesOf(i->data).poule.matchs.at(slot)))
                return true;
    return false;
}

} // namespace

bool TInscriptionsExpertRaquettes::calculatePoulesRepartition(int nCompetition, int nEpreuve, bool bPartielle,
                                                              int nJournee)
{
    feedbacks.clear();
    for (TInscriptionsExpertJournee *j : journeesTraitees(nCompetition, nEpreuve, nJournee)) {
        TRaquettesJourneeManager *manager = journeeManager(*j);
        if (!manager)
            continue;
        // A locked day is reported and skipped without failing the stage, so true can come back
        // with days left undone; the feedback tells which.
        if (!canEditPoulesDispatche(j->data.competition, j->data.epreuve, j->data.numero)) {
            feedbacks << QStringLiteral("La répartition des participants ne peut pas se faire sur la "
                                        "compétition/épreuve/journée : ") +
                             journeeStr(*j);
            continue;
        }
        // A refusal ends the loop at once: later days are not tried, and nothing here undoes the
        // earlier ones.
        if (!manager->calculatePoulesRepartition(*this, *j, feedbacks, bPartielle))
            return false;
    }
    return true;
}

bool TInscriptionsExpertRaquettes::calculatePoulesRencontres(int nCompetition, int nEpreuve, int nJournee)
{
    feedbacks.clear();
    for (TInscriptionsExpertJournee *j : journeesTraitees(nCompetition, nEpreuve, nJournee)) {
        TRaquettesJourneeManager *manager = journeeManager(*j);
        if (!manager)
            continue;
        // generating again erases the day's pool results: only a day asked for alone
        if (nCompetition <= 0 && hasMatchsSaisis(*j)) {
            feedbacks << QStringLiteral("Rencontres non régénérées sur la compétition/épreuve/journée : ") +
                             journeeStr(*j) + QStringLiteral(" (résultats déjà saisis)");
            continue;
        }
        if (!manager->calculatePoulesRencontres(*this, *j, feedbacks))
            return false;
    }
    return true;
}

bool TInscriptionsExpertRaquettes::isJourneeWithPoules(const TInscriptionsExpertJournee &journee)
{
    const int mode = getParametresMode(journee.data.competition, journee.data.epreuve);
    return mode == EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT ||
           mode == EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_DOUBLE_ELIMINATION ||
           mode == EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT;
}

bool TInscriptionsExpertRaquettes::hasTableau(const TInscriptionsExpertJournee &journee)
{
    // Tests for anything but pools alone, so a combined mode such as 'poule et éliminatoire
    // direct' answers true both here and in isJourneeWithPoules.
    return getParametresMode(journee.data.competition, journee.data.epreuve) !=
           EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT;
}

bool TInscriptionsExpertRaquettes::isTableauWithRepechage(const TInscriptionsExpertJournee &journee)
{
    return raquettesParametresOf(getParametres(journee.data.competition, journee.data.epreuve)).repechage ==
           EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI;
}

int TInscriptionsExpertRaquettes::getParametresMode(int nCompetition, int nEpreuve)
{
    return raquettesParametresOf(getParametres(nCompetition, nEpreuve)).mode;
}

int TInscriptionsExpertRaquettes::getParametresTableau(int nCompetition, int nEpreuve)
{
    return raquettesParametresOf(getParametres(nCompetition, nEpreuve)).tableau;
}

bool TInscriptionsExpertRaquettes::completePoules(int nCompetition, int nEpreuve, int nJournee)
{
    // Inactive entries are ignored, and a day without active entries counts as complete. A pool
    // number of 0 or less means not yet placed.
    for (const TInscription *i : getJournee(nCompetition, nEpreuve, nJournee)->inscriptions)
        if (i->data.flag_actif == INSCRIPTION_ETAT_ACTIVE && raquettesOf(i->data).poule.numero <= 0)
            return false;
    return true;
}

// ---------------------------------------------------------------- results store

recResultatValeur TInscriptionsExpertRaquettes::valeurResultat(const rInscription &inscription, int nType,
                                                               const QString &sValue)
{
    // Filled by position, so the order must match the struct's fields. Callers pass the plain
    // type; the day number is worked into the code here. Nothing is written.
    return {inscription.eleve.numec_eleve,
            inscription.structure.numec,
            inscription.competition.id,
            inscription.epreuve.id,
            codeJournee(nType, inscription.journee.numero),
            sValue};
}

void TInscriptionsExpertRaquettes::setIntResultat(const rInscription &inscription, int nType, int nValue)
{
    // Stored as decimal text, so whole numbers and strings share one write path.
    setStrResultat(inscription, nType, QString::number(nValue));
}

void TInscriptionsExpertRaquettes::setStrResultat(const rInscription &inscription, int nType, const QString &sValue)
{
    const recResultatValeur v = valeurResultat(inscription, nType, sValue);
    // The value goes before the type here, the reverse of the order in valeurResultat.
    insertOrUpdateResultat(v.eleve_numec, v.structure_numec, v.competition_id, v.epreuve_id, v.valeur, v.type_resultat);
}
