/*
 * Changes the entries of students in events, in the database and in the list held in memory. The
 * origin and state of an entry decide its fate: an active platform entry is disabled, a disabled
 * one is enabled again, an active local one is deleted, and the rest stay unchanged. canChange
 * gates this choice, writeChange carries it out in the database, and applyResultat then brings the
 * list in line with the code returned. TSuppressionsInscriptions collects students and relays
 * first and removes them in one call at the end.
 */
#include "model/rgInscriptions.h"

#include "core/DataModSGBD.h"
#include "core/aInscriptions.h"
#include "core/aRelais.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"

namespace {

// EMPTY_INT_ID as the wanted day matches every day, while an entry's own empty day gets no such
// treatment: wanted 2 matches only day 2.
bool sameJournee(int nJourneeWanted, int nJournee)
{
    return nJourneeWanted == EMPTY_INT_ID || nJourneeWanted == nJournee;
}

// Returns the first match in list order, so without a day an entry of several days gives whichever
// comes first. A null pFlagLocal leaves the origin out of the test. The pointer is the list's own
// item: it must not be used once applyResultat has removed that entry.
TInscription *findInscription(const TInscriptions &inscriptions, const QString &sEleveNumec, const int *pFlagLocal,
                              int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *item = inscriptions.item(i);
        const rInscription &d = item->data;
        if (d.eleve.numec_eleve == sEleveNumec && d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId &&
            sameJournee(nJourneeNumero, d.journee.numero) && (!pFlagLocal || d.flag_local == *pFlagLocal))
            return item;
    }
    return nullptr;
}

void removeResultatsOfInscription(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                  int nEpreuveId)
{
    // The sport and its type and mode come from the current championship, so the entry has to
    // belong to it.
    const rChampionnat &c = igCurrentChampionnat.data;
    TResultats::removeResultats(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, c.sport.identifiant,
                                c.type_sport.value, c.mode_sport.value);
}

QString avertissementTessor(const QString &sEleveDescription)
{
    return QStringLiteral("Il s'agit d'une inscription provenant de Tessor.\r\nL'inscription de l'élève ") +
           sEleveDescription + QStringLiteral(" sera désactivée !") + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
           QStringLiteral("ATTENTION, cela peut avoir des incidences sur les calculs des résultats et places dans les "
                          "compétitions !");
}

void showEchec(const QString &sEleveDescription, const QString &sMessage)
{
    ShowError(QStringLiteral("L'inscription de l'élève ") + sEleveDescription +
              QStringLiteral(" n'a pas pu être modifiée :\r\n") + sMessage);
}

// The entry in memory after it was disabled: it leaves its team, relay and sub-championship.
void applyDesactivation(rInscription &d)
{
    d.flag_actif = INSCRIPTION_ETAT_DESACTIVE;
    d.equipe.id = EMPTY_INT_ID;
    d.equipe.tessor_id = EMPTY_INT_ID;
    d.equipe.sous_championnat.id = EMPTY_INT_ID;
    d.relais.id = EMPTY_INT_ID;
    d.relais.tessor_id = EMPTY_INT_ID;
    d.sous_championnat.id = EMPTY_INT_ID;
    d.equipe.bonus = 0;
    d.relais.rang = 0;
    d.equipe.nom.clear();
    d.equipe.sous_championnat.nom.clear();
    d.relais.nom.clear();
    d.sous_championnat.nom.clear();
    // Only some kinds of championship take the bib number back from a disabled entry; for the
    // others it stays with the student.
    if (kindChampionnat(igCurrentChampionnat.getChampionnatSport()).dossardEffaceSiDesactive)
        d.common.dossard = EMPTY_INT_ID;
}

// Brings the list in line with what was written. The "unchanged" code matches no branch, so a
// refused or failed change leaves the entry as it was.
void applyResultat(TInscriptions &inscriptions, TInscription *item, int nResultat)
{
    if (nResultat == INSCRIPTION_RESULTAT_DESACTIVEE) {
        applyDesactivation(item->data);
    } else if (nResultat == INSCRIPTION_RESULTAT_SUPPRIMEE) {
        for (int i = 0; i < inscriptions.count(); ++i)
            if (inscriptions.item(i) == item) {
                // The relay members refer to the same items, so the item leaves that list before
                // it leaves the main one; otherwise a pointer to a removed entry would stay
                // behind.
                inscriptions.lMembresRelais.removeAll(item);
                inscriptions.list.deleteAt(i);
                return;
            }
    } else if (nResultat == INSCRIPTION_RESULTAT_REACTIVEE) {
        // Only the state comes back: the team, relay and sub-championship cleared when the entry
        // was disabled are not restored here.
        item->data.flag_actif = INSCRIPTION_ETAT_ACTIVE;
    }
}

// Writes the change, then updates the list. After a deletion the item is no longer in the list, so
// neither it nor the reference d may be read past applyResultat; callers get only the result code.
int runRule(TInscriptions &inscriptions, TInscription *item, bool bRemoveResultats, bool bShowMessage)
{
    const rInscription &d = item->data;
    const int nResultat = diseableOrRemoveOrActivateInscription(
        d.flag_local, d.flag_actif, d.eleve.numec_eleve, d.eleve.nom + QStringLiteral(" ") + d.eleve.prenom,
        d.structure.numec, d.identifiant, d.competition.id, d.epreuve.id, d.journee.numero, bRemoveResultats,
        bShowMessage);
    applyResultat(inscriptions, item, nResultat);
    return nResultat;
}

} // namespace

int inscriptionFlagActifUpdated()
{
    return igSession.poste_satellite ? 1 : INSCRIPTION_ETAT_NONE;
}

TInscription *getInscriptionInList(const TInscriptions &inscriptions, const QString &sEleveNumec, int nCompetitionId,
                                   int nEpreuveId, int nJourneeNumero)
{
    return findInscription(inscriptions, sEleveNumec, nullptr, nCompetitionId, nEpreuveId, nJourneeNumero);
}

TInscription *getInscriptionWithFlagInList(const TInscriptions &inscriptions, const QString &sEleveNumec,
                                           int nFlagLocal, int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    return findInscription(inscriptions, sEleveNumec, &nFlagLocal, nCompetitionId, nEpreuveId, nJourneeNumero);
}

namespace {

// Expects canChange to have said yes: whatever is not a platform entry is deleted here without a
// further look at its state. It opens no transaction, so a caller wanting the entry and its
// results to change together must hold one.
int writeChange(bool bTessor, bool bDesactivee, const QString &sEleveNumec, const QString &sStructureNumec,
                int nInscriptionId, int nCompetitionId, int nEpreuveId, int nJourneeNumero, bool bRemoveResultats)
{
    // Enabling again leaves the results alone, whatever bRemoveResultats says.
    if (bTessor && bDesactivee) {
        enableInscription(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId,
                          inscriptionFlagActifUpdated());
        return INSCRIPTION_RESULTAT_REACTIVEE;
    }
    if (bTessor) {
        diseableInscription(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId,
                            inscriptionFlagActifUpdated());
        if (bRemoveResultats)
            removeResultatsOfInscription(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId);
        return INSCRIPTION_RESULTAT_DESACTIVEE;
    }
    // The exception makes the failure reach the caller before any commit, and before the results
    // are touched.
    if (!removeInscriptionJournee(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId))
        throw std::runtime_error("la ligne de l'inscription n'a pas pu être supprimée");
    if (bRemoveResultats) {
        removeResultatsOfInscription(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId);
        // Deleting an entry also takes its common entry result, a step that disabling a platform
        // entry does not make.
        deleteResultat(sEleveNumec, sStructureNumec, nCompetitionId,
                       getCurrentChampionnatResultatEpreuveField(nEpreuveId), TYPE_RESULTAT_COMMON_INSCRIPTION);
    }
    return INSCRIPTION_RESULTAT_SUPPRIMEE;
}

// A platform entry can change in both states because the change goes back and forth; a local one
// only while active, since its change is a deletion. A disabled local entry, or one of another
// origin, is left as it is.
bool canChange(bool bTessor, bool bLocale, bool bActive, bool bDesactivee)
{
    return (bTessor && (bActive || bDesactivee)) || (bLocale && bActive);
}

} // namespace

// The bare write, without question, message or transaction: an exception from the database goes
// through to the caller, and the list in memory is not updated.
int writeInscriptionChange(int nFlagLocal, int nFlagActif, const QString &sEleveNumec, const QString &sStructureNumec,
                           int nInscriptionId, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                           bool bRemoveResultats)
{
    const bool bTessor = nFlagLocal == INSCRIPTION_TESSOR;
    const bool bDesactivee = nFlagActif == INSCRIPTION_ETAT_DESACTIVE;
    if (!canChange(bTessor, nFlagLocal == INSCRIPTION_LOCALE, nFlagActif == INSCRIPTION_ETAT_ACTIVE, bDesactivee))
        return INSCRIPTION_RESULTAT_INCHANGEE;
    return writeChange(bTessor, bDesactivee, sEleveNumec, sStructureNumec, nInscriptionId, nCompetitionId, nEpreuveId,
                       nJourneeNumero, bRemoveResultats);
}

// The interactive form of the change. "Unchanged" covers four cases: no database, nothing to
// change, a warning not accepted, and a failure already shown to the user. A caller can therefore
// hand the code straight to applyResultat.
int diseableOrRemoveOrActivateInscription(int nFlagLocal, int nFlagActif, const QString &sEleveNumec,
                                          const QString &sEleveDescription, const QString &sStructureNumec,
                                          int nInscriptionId, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                          bool bRemoveResultats, bool bShowMessage)
{
    const bool bTessor = nFlagLocal == INSCRIPTION_TESSOR;
    const bool bLocale = nFlagLocal == INSCRIPTION_LOCALE;
    const bool bActive = nFlagActif == INSCRIPTION_ETAT_ACTIVE;
    const bool bDesactivee = nFlagActif == INSCRIPTION_ETAT_DESACTIVE;
    if (!iAccessDB || !canChange(bTessor, bLocale, bActive, bDesactivee))
        return INSCRIPTION_RESULTAT_INCHANGEE;

    // Only disabling a platform entry asks for confirmation; enabling again and deleting a local
    // entry go ahead without a question. The question comes before the transaction opens, so that
    // none stays open while the box waits, and anything but Yes changes nothing.
    if (bTessor && bActive && bShowMessage &&
        MessageDlg(avertissementTessor(sEleveDescription), mtWarning, {mbYes, mbNo}, mbNo) != mrYes)
        return INSCRIPTION_RESULTAT_INCHANGEE;

    // the entry-day change and its results go together: both or neither
    try {
        TKeepTransactionOpen transaction(*iAccessDB);
        const int nResultat = writeChange(bTessor, bDesactivee, sEleveNumec, sStructureNumec, nInscriptionId,
                                          nCompetitionId, nEpreuveId, nJourneeNumero, bRemoveResultats);
        transaction.commit();
        return nResultat;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("diseableOrRemoveOrActivateInscription"), e);
        showEchec(sEleveDescription, QString::fromUtf8(e.what()));
        return INSCRIPTION_RESULTAT_INCHANGEE;
    }
}

// Changes all the keys in one transaction and without asking. Keys that match no entry, or an
// entry that cannot be removed, are skipped, so true means that the run was committed, not that
// something was removed.
bool supprimeInscriptionsWithFlag(TInscriptions &inscriptions, const QVector<recInscriptionCle> &cles)
{
    if (!iAccessDB)
        return false;
    try {
        TKeepTransactionOpen transaction(*iAccessDB);
        for (const recInscriptionCle &c : cles) {
            // Looked up afresh for each key, because an earlier turn may have taken entries out of
            // the list.
            TInscription *item =
                getInscriptionWithFlagInList(inscriptions, c.numec, c.flagLocal, c.competition, c.epreuve, c.journee);
            if (!item)
                continue;
            const rInscription &d = item->data;
            const bool bTessor = d.flag_local == INSCRIPTION_TESSOR;
            const bool bActive = d.flag_actif == INSCRIPTION_ETAT_ACTIVE;
            // a disabled platform entry has nothing left to remove (the change would re-enable it)
            if (!bActive || !canChange(bTessor, d.flag_local == INSCRIPTION_LOCALE, bActive, false))
                continue;
            // Counted before the write, while the entry is still in the list. For a student with
            // two local entries in the event, days 1 and 2, the first turn counts 2 and keeps the
            // results; the second counts 1 and removes them with the last entry.
            const bool bDerniere = inscriptions.countInscriptionsNumecs(c.competition, c.epreuve, c.numec) == 1;
            const int nResultat = writeChange(bTessor, false, d.eleve.numec_eleve, d.structure.numec, d.identifiant,
                                              d.competition.id, d.epreuve.id, d.journee.numero, bDerniere);
            // the list follows at once, so that the next entry of the student sees it
            applyResultat(inscriptions, item, nResultat);
        }
        transaction.commit();
        return true;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("supprimeInscriptionsWithFlag"), e);
        ShowError(QStringLiteral("Les inscriptions n'ont pas pu être supprimées, aucune ne l'a été :\r\n") +
                  QString::fromUtf8(e.what()));
        return false;
    }
}

// Changes one entry of the given origin, with the question and error messages of the interactive
// form. The result code tells what was done; an entry not found counts as unchanged.
int supprimeInscriptionWithFlag(TInscriptions &inscriptions, const QString &sEleveNumec, int nFlagLocal,
                                int nCompetitionId, int nEpreuveId, int nJourneeNumero, bool bShowMessage)
{
    TInscription *item =
        getInscriptionWithFlagInList(inscriptions, sEleveNumec, nFlagLocal, nCompetitionId, nEpreuveId, nJourneeNumero);
    if (!item)
        return INSCRIPTION_RESULTAT_INCHANGEE;
    // the results belong to the student's event: kept while another entry of it stays
    const bool bDerniere = inscriptions.countInscriptionsNumecs(nCompetitionId, nEpreuveId, sEleveNumec) == 1;
    return runRule(inscriptions, item, bDerniere, bShowMessage);
}

// Takes the first matching entry whatever its origin and asks for the results to go with it.
// Nothing is returned: a caller who needs the outcome has to look at the list.
void supprimeInscription(TInscriptions &inscriptions, const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                         int nJourneeNumero, bool bShowMessage)
{
    TInscription *item = getInscriptionInList(inscriptions, sEleveNumec, nCompetitionId, nEpreuveId, nJourneeNumero);
    if (item)
        runRule(inscriptions, item, true, bShowMessage);
}

// The three values hold for every student added later. The day may be EMPTY_INT_ID, which then
// matches any day in the search.
TSuppressionsInscriptions::TSuppressionsInscriptions(int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    informations.competition = nCompetitionId;
    informations.epreuve = nEpreuveId;
    informations.journee = nJourneeNumero;
}

// Keeps the choice in perimetre for the caller to read; false means that no scope was chosen and
// the removal should not go on.
bool TSuppressionsInscriptions::demandePerimetre()
{
    perimetre = ChoosePerimetre(QStringLiteral("UNIQUEMENT au participant courant"),
                                QStringLiteral("A TOUS les participants sans performance"), true);
    return perimetre != pi_aucune;
}

void TSuppressionsInscriptions::ajouteRelais(int nRelaisId)
{
    // Zero and negative identifiers mean no relay and are left out.
    if (nRelaisId > 0)
        relais << QString::number(nRelaisId);
}

// Takes several students in one string, "A;B" giving two and empty pieces being ignored. The same
// states and performances are tested for each, so they are kept or left out together.
void TSuppressionsInscriptions::ajouteInscriptions(const QString &sNumecs, int nEtat1, int nPerformance1, int nEtat2,
                                                   int nPerformance2)
{
    for (const QString &numec : sNumecs.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ajouteInscription(numec, nEtat1, nPerformance1, nEtat2, nPerformance2);
}

void TSuppressionsInscriptions::ajouteInscription(const QString &sNumec, int nEtat1, int nPerformance1, int nEtat2,
                                                  int nPerformance2)
{
    // A student is kept only with both states at 0 and both performances empty; one mark or one
    // state is enough to leave the student out, without a message.
    if (nEtat1 == 0 && nEtat2 == 0 && isEmptyIntValue(nPerformance1) && isEmptyIntValue(nPerformance2))
        inscriptions << sNumec;
}

// The last step, once students and relays are collected. False means that no student was
// collected, and then the relays are not looked at either; true does not promise that each removal
// succeeded.
bool TSuppressionsInscriptions::supprimeInscriptions(TInscriptions &liste)
{
    if (inscriptions.isEmpty())
        return false;
    // The confirmation is asked for a single student only; with several, the platform entries are
    // disabled without one box per student.
    const bool bShowMessage = inscriptions.count() == 1;
    for (const QString &numec : std::as_const(inscriptions))
        supprimeInscription(liste, numec, informations.competition, informations.epreuve, informations.journee,
                            bShowMessage);
    // a relay one of whose members could not be removed keeps its members: it stays
    for (const QString &r : std::as_const(relais)) {
        const int nRelaisId = r.toInt();
        // Both outcomes of a removal cut the tie to the relay: a deleted entry is gone from the
        // list and a disabled one has its relay identifier emptied. An entry still carrying the
        // identifier is thus a member that remains, and one is enough to keep the relay.
        bool bMembres = false;
        for (int i = 0; i < liste.count() && !bMembres; ++i)
            bMembres = liste.item(i)->data.relais.id == nRelaisId;
        if (!bMembres)
            supprimerRelais(nRelaisId);
    }
    return true;
}
