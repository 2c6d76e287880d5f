/*
 * Lets one participant be marked in or out of the events of the current championship, then writes
 * those marks to the database. fillData builds the rows from the championship's days and events
 * and gives them the state of the loaded entries. marquer changes a row in memory only, settling
 * relay, team and sub-championship on the way in, and valider turns the marks into writes. Choices
 * made on one row are kept in current_added and offered again on later ones. valider does not call
 * refusValidation, so the caller has to ask it first. The row states stay as they were after
 * valider; fillData brings them back in line.
 */
#include "setup/uParticipantCompetition.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aGroupes.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uKindSetup.h"
#include "platform/TextOrder.h"
#include "rules/rgSortCompetitions.h"
#include "setup/uParticipants.h"

namespace {

const QString LINE_END = QStringLiteral("\r\n");

QString nomComplet(const QString &sNom, const QString &sPrenom)
{
    return sNom + QLatin1Char(' ') + sPrenom;
}

QString categories(const rInscription &d)
{
    // Handing over a local copy keeps the loaded entry unchanged, whatever the call does with its
    // argument.
    rEleveCategories c = d.eleve.categories;
    return getEleveCategories(d.eleve.numec_eleve, c);
}

// The event key is appended to the competition key, so rows with an equal competition key fall in
// event order.
QString sortKeyCompetition(const rParticipantCompetition &r)
{
    return getSortCompetitionString(r.competition.lib) + getSortEpreuveString(r.epreuve.lib);
}

void setIdLib(recIdLib &field, int nId, const QString &sLib)
{
    field.id = nId;
    field.lib = sLib;
}

} // namespace

// ---- Filling

void TParticipantCompetition::init(const QString &sNumec, int nLicenceId)
{
    // The request and the student must be in place before fillData, which takes the names from
    // iEleve and runs the admission test with both.
    request.numec_eleve = sNumec;
    request.licence_id = nLicenceId;
    iEleve = TEleve::createWithNumec(sNumec, igCurrentChampionnat.data.structure.numec, eco_KeepFirst);
    fillData();
}

// Rebuilds the rows from scratch, so marks not yet validated are lost. current_added is not
// emptied here: choices already made stay on offer after a refill.
void TParticipantCompetition::fillData()
{
    rows.clear();
    const TChampionnat &c = igCurrentChampionnat;
    const QString structure = c.data.structure.numec;
    // The hub prepares its entries before the pointer is taken. The pointer may still be null; the
    // rows are then listed without any existing entry.
    FHub.initInscriptions();
    const TInscriptions *inscriptions = FHub.inscriptions();
    auto competitions = TCompetitions::CreateWithParams(structure, c.data.identifiant, EMPTY_INT_ID);
    QVector<recJourneeEpreuve> journees;
    try {
        journees = getJourneesEpreuvesChampionnat(structure, c.data.identifiant);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("getJourneesEpreuvesChampionnat"), e);
        // The rows were cleared above, so a failed read leaves an empty list after the error is
        // shown, not the previous one.
        return;
    }
    const QString nom = iEleve.data.nom;
    const QString prenom = iEleve.data.prenom;
    // An event held on two days gives two rows, one for each day; refusValidation is what stops
    // both from being entered.
    for (const recJourneeEpreuve &j : journees) {
        rParticipantCompetition r;
        r.structure = structure;
        r.competition.id = j.competition_id;
        r.competition.lib = j.competition_nom;
        r.epreuve = {j.epreuve_id, j.epreuve_nom};
        r.groupes = getGroupeEpreuveSport(c.data.sport.identifiant, j.epreuve_id);
        // The relay test reads the groups, so r.groupes has to be filled first.
        r.competition.is_relais = isCompetitionRelais(j.competition_id, j.competition_nom, r.groupes);
        r.journee.numero = j.numero;
        r.journee.date_debut = j.date_debut;
        r.inscription.eleve.numec = request.numec_eleve;
        r.inscription.eleve.nom = nom;
        r.inscription.eleve.prenom = prenom;

        rInscriptionIdentifiants ids;
        ids.structure_numec = structure;
        ids.competition.id = j.competition_id;
        ids.competition.nom = j.competition_nom;
        ids.epreuve.id = j.epreuve_id;
        ids.epreuve.nom = j.epreuve_nom;
        ids.journee.numero = j.numero;
        ids.journee.date_debut = j.date_debut;
        const rCanActionResult admis =
            canAddEleveToCompetition(&iEleve, request.numec_eleve,
                                     competitions->getItem(j.competition_id, j.epreuve_id), ids, competitions.get());
        // A refused row stays in the list with the reason as its label, and isVisible decides
        // whether it shows. The entry lookup is skipped, so id, team and relay keep their
        // defaults, and marquer leaves this state alone.
        if (!admis.status) {
            r.inscription.etat = ETAT_DESACTIVE;
            r.inscription.etat_libelle = admis.message;
            rows.append(r);
            continue;
        }
        r.inscription.etat_libelle = QStringLiteral("Aucun");
        const TInscription *item = inscriptions ? getInscriptionInList(*inscriptions, request.numec_eleve,
                                                                       j.competition_id, j.epreuve_id, j.numero)
                                                : nullptr;
        // An inactive entry leaves the state at its default but still hands over its flags, id,
        // team, relay and sub-championship. validerLigne later needs flag_local to choose between
        // adding an entry and reactivating this one.
        if (item) {
            const rInscription &d = item->data;
            if (d.flag_actif == INSCRIPTION_ETAT_ACTIVE) {
                r.inscription.etat = ETAT_INSCRIT;
                r.inscription.etat_libelle = QStringLiteral("Déjà inscrit");
            }
            r.inscription.flag_local = d.flag_local;
            r.inscription.flag_actif = d.flag_actif;
            r.inscription.id = d.identifiant;
            setIdLib(r.sous_championnat, d.sous_championnat.id, d.sous_championnat.nom);
            // What the participant already holds feeds the lists of known choices, so that
            // askEquipe and askSousChampionnat can offer it on the other rows.
            addInList(d.sous_championnat.id, d.sous_championnat.nom, QString(), current_added.sous_championnats);
            setIdLib(r.equipe, d.equipe.id, d.equipe.nom);
            addInList(d.equipe.id, d.equipe.nom, c.haveSousChampionnatAccess() ? d.sous_championnat.nom : QString(),
                      current_added.equipes);
            setIdLib(r.relais, d.relais.id, d.relais.nom);
            addInList(d.relais.id, d.relais.nom, QString(), current_added.relais);
        }
        rows.append(r);
    }
}

// nRow must be a valid index, as it is not checked here, unlike in marquer.
bool TParticipantCompetition::isVisible(int nRow) const
{
    return afficherNonDisponibles || rows.at(nRow).inscription.etat != ETAT_DESACTIVE;
}

// Adds a choice once per id and tells whether it was added. Ids of 0 or less and empty labels are
// refused, and the first label wins: with 12 "A" in the list, adding 12 "B" returns false and "A"
// stays.
bool TParticipantCompetition::addInList(int nId, const QString &sLibelle, const QString &sSubLibelle,
                                        QVector<recCurrentAdd> &list)
{
    if (nId <= 0 || sLibelle.isEmpty())
        return false;
    for (const recCurrentAdd &a : list)
        if (a.id == nId)
            return false;
    list.append({nId, sLibelle, sSubLibelle});
    return true;
}

// ---- Marks

int TParticipantCompetition::icon(int nEtat)
{
    // States without an icon, such as ETAT_NONE, give -1.
    switch (nEtat) {
    case ETAT_NONE_INSCRIT:
        return 7;
    case ETAT_INSCRIT:
        return 37;
    case ETAT_INSCRIT_ANNULE:
        return 36;
    case ETAT_INSCRIT_UPDATE:
        return 4;
    case ETAT_DESACTIVE:
        return 35;
    default:
        return -1;
    }
}

// Moves a row to its next state and returns true only when the state changed. A free row goes back
// and forth between ETAT_NONE and ETAT_NONE_INSCRIT. An entered row goes from ETAT_INSCRIT to
// ETAT_INSCRIT_ANNULE, then to ETAT_INSCRIT_UPDATE, then to ETAT_INSCRIT_ANNULE again; it does not
// return to ETAT_INSCRIT by marking.
bool TParticipantCompetition::marquer(int nRow)
{
    if (nRow < 0 || nRow >= rows.size())
        return false;
    // Both references point into rows and stay in use while completeEpreuve may have a dialog
    // open, so nothing reached from there may refill or resize the list.
    rParticipantCompetition &r = rows[nRow];
    int &etat = r.inscription.etat;
    const int avant = etat;
    switch (etat) {
    case ETAT_NONE:
        if (completeEpreuve(r))
            etat = ETAT_NONE_INSCRIT;
        break;
    case ETAT_NONE_INSCRIT:
        // Only the state goes back. The team, relay and sub-championship chosen stay on the row,
        // and a new marking starts from them.
        etat = ETAT_NONE;
        break;
    case ETAT_INSCRIT:
    case ETAT_INSCRIT_UPDATE:
        etat = ETAT_INSCRIT_ANNULE;
        break;
    case ETAT_INSCRIT_ANNULE:
        // Taking back a cancelled entry asks the questions again. The answers may differ from what
        // is stored, hence an update and not a plain return to entered.
        if (completeEpreuve(r))
            etat = ETAT_INSCRIT_UPDATE;
        break;
    default:
        break;
    }
    return etat != avant;
}

QString TParticipantCompetition::associationSigle() const
{
    return iEleve.data.association.sigle;
}

QString TParticipantCompetition::associationNumec() const
{
    return iEleve.data.association.numec;
}

// Asks for relay, team and sub-championship in that order, because the sub-championship may be
// derived from the team. A refused relay skips the other two questions. The team alone cannot
// block the marking, since askEquipe returns no verdict.
bool TParticipantCompetition::completeEpreuve(rParticipantCompetition &row)
{
    const bool bRelais = row.competition.is_relais;
    bool ok = !bRelais || askRelais(row);
    if (ok) {
        askEquipe(row);
        ok = askSousChampionnat(row);
    }
    if (ok)
        return true;
    if (igCurrentChampionnat.haveSousChampionnatAccess()) {
        // Where sub-championships are used, a team is not kept without one: both are cleared
        // together when none was settled.
        if (row.sous_championnat.id <= 0) {
            row.equipe = recIdLib();
            row.sous_championnat = recIdLib();
        }
    } else if (row.equipe.id <= 0) {
        row.equipe = recIdLib();
    }
    // a relay entry stands on its relay alone
    return bRelais && row.relais.id > 0;
}

// Answers true when there is nothing to ask because the championship has no relays. Otherwise the
// choice is opened on each marking, even when relays are already known, and an id of 0 or less
// refuses it without touching the relay on the row.
bool TParticipantCompetition::askRelais(rParticipantCompetition &row)
{
    if (!igCurrentChampionnat.haveRelaisAccess())
        return true;
    const rRelaisResult r = FUi ? FUi->selectRelais(row.competition.id, row.epreuve.id, row.competition.lib,
                                                    row.epreuve.lib, associationNumec(), associationSigle())
                                : rRelaisResult();
    if (r.id <= 0)
        return false;
    addCurrentDataToNode(row, MODE_RELAIS, {r.id, r.nom, QString()});
    return true;
}

// The team is optional: with mode NONE or AUTO, or without a user interface, the row keeps the
// team it has.
void TParticipantCompetition::askEquipe(rParticipantCompetition &row)
{
    const QString mode = igCurrentChampionnat.getParamTypeEquipe();
    if (mode == QLatin1String("NONE") || mode == QLatin1String("AUTO") || !FUi)
        return;
    // Once a team is known the user picks through completer and is spared the yes/no question,
    // which comes up only while the list is empty.
    if (!current_added.equipes.isEmpty()) {
        addCurrentDataToNode(
            row, MODE_EQUIPE,
            FUi->completer(current_added.equipes, MODE_EQUIPE, row, associationSigle(), associationNumec()));
        return;
    }
    if (MessageDlg(QStringLiteral("Voulez-vous inscrire l'élève dans une équipe ?"), mtConfirmation, {mbYes, mbNo}) !=
        mrYes)
        return;
    const rEquipeResult e = FUi->selectEquipe(associationNumec(), associationSigle());
    addCurrentDataToNode(row, MODE_EQUIPE, {e.id, e.nom, QString()});
}

// The first loaded entry of the team gives the answer and later members are not compared, so this
// counts on the members sharing one sub-championship.
recIdLib TParticipantCompetition::sousChampionnatEquipe(int nEquipeId) const
{
    const TInscriptions *inscriptions = FHub.inscriptions();
    if (!inscriptions || nEquipeId <= 0)
        return {};
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (d.equipe.id == nEquipeId)
            return {d.sous_championnat.id, d.sous_championnat.nom};
    }
    return {};
}

// Tries the sources from the cheapest to the most intrusive: the row's own value, then the event's
// or the team's, then the user. False means one is required and none was settled.
bool TParticipantCompetition::askSousChampionnat(rParticipantCompetition &row)
{
    const TChampionnat &c = igCurrentChampionnat;
    if (!c.haveSousChampionnatAccess())
        return true;
    // the sub-championship of the entry's event when its sport tells it, otherwise its team's
    const auto sousChampionnatEpreuve = currentKindSetup().participants.sousChampionnatEpreuve;
    // With no team and no rule by event there is nothing to attach a sub-championship to, so the
    // row passes without one.
    if (row.equipe.id <= 0 && !sousChampionnatEpreuve)
        return true;
    recIdLib candidat = row.sous_championnat;
    if (candidat.id <= 0) {
        if (sousChampionnatEpreuve) {
            const QPair<int, QString> s = sousChampionnatEpreuve(row.epreuve.lib);
            candidat = {s.first, s.second};
        } else {
            candidat = sousChampionnatEquipe(row.equipe.id);
        }
    }
    if (candidat.id > 0) {
        addCurrentDataToNode(row, MODE_SOUS_CHAMPIONNAT, {candidat.id, candidat.lib, QString()});
        return true;
    }
    if (!FUi)
        return false;
    // With none known yet the full choice is opened; afterwards only completer is used, on the
    // known ones. Both ways a cancelled choice returns false and leaves the row's value as it was.
    if (current_added.sous_championnats.isEmpty()) {
        const recSousChampionnatResult s = FUi->selectSousChampionnat();
        if (s.modal != mrOk)
            return false;
        addCurrentDataToNode(row, MODE_SOUS_CHAMPIONNAT, {s.id, s.nom, QString()});
        return true;
    }
    const recCurrentAdd a = FUi->completer(current_added.sous_championnats, MODE_SOUS_CHAMPIONNAT, row,
                                           associationSigle(), associationNumec());
    if (a.id < 1)
        return false;
    addCurrentDataToNode(row, MODE_SOUS_CHAMPIONNAT, a);
    return true;
}

// Applies one answer to the field that nMode names. EMPTY_INT_ID means no answer and changes
// nothing, while CLEAR_INT_ID empties the field without touching the list of known choices.
void TParticipantCompetition::addCurrentDataToNode(rParticipantCompetition &row, int nMode, const recCurrentAdd &value)
{
    if (value.id == EMPTY_INT_ID)
        return;
    current_added.current = value;
    recIdLib *field = nMode == MODE_EQUIPE ? &row.equipe : (nMode == MODE_RELAIS ? &row.relais : &row.sous_championnat);
    if (value.id == CLEAR_INT_ID) {
        *field = recIdLib();
        return;
    }
    QVector<recCurrentAdd> &list =
        nMode == MODE_EQUIPE ? current_added.equipes
                             : (nMode == MODE_RELAIS ? current_added.relais : current_added.sous_championnats);
    // addInList may turn the value down, for instance because the id is already known; the row's
    // field is set all the same.
    addInList(value.id, value.libelle, value.sub_libelle, list);
    setIdLib(*field, value.id, value.libelle);
}

// ---- Validation

QString TParticipantCompetition::refusValidation() const
{
    // an entry marked for update stays entered: it counts with the others
    auto inscrite = [](const rParticipantCompetition &r) {
        const int e = r.inscription.etat;
        return e == ETAT_NONE_INSCRIT || e == ETAT_INSCRIT || e == ETAT_INSCRIT_UPDATE;
    };
    // Compares each entered row with those after it and reports the first clash. With competition
    // 5, event 2 marked on days 1 and 2, validation is refused; once day 1 is cancelled, its row
    // no longer counts and the check passes.
    for (int i = 0; i < rows.size(); ++i) {
        if (!inscrite(rows[i]))
            continue;
        for (int j = i + 1; j < rows.size(); ++j) {
            const rParticipantCompetition &a = rows[i];
            const rParticipantCompetition &b = rows[j];
            if (inscrite(b) && a.competition.id == b.competition.id && a.epreuve.id == b.epreuve.id)
                return QStringLiteral("Impossible de valider, car le participant est inscrit dans 2 journées pour "
                                      "une même compétition/épreuve !\r\n") +
                       a.competition.lib + QStringLiteral(" - ") + a.epreuve.lib;
        }
    }
    return QString();
}

// These are the three states validerLigne acts on. A new state that leads to a write has to be
// added in both places.
bool TParticipantCompetition::modificationsEnAttente() const
{
    for (const rParticipantCompetition &r : rows) {
        const int e = r.inscription.etat;
        if (e == ETAT_NONE_INSCRIT || e == ETAT_INSCRIT_ANNULE || e == ETAT_INSCRIT_UPDATE)
            return true;
    }
    return false;
}

// Handles the rows in the order given and skips indexes out of range. Each row is written on its
// own, so a failure is noted in the report and neither stops nor undoes the other rows.
QStringList TParticipantCompetition::valider(const QVector<int> &order)
{
    QStringList report;
    for (int i : order)
        if (i >= 0 && i < rows.size())
            validerLigne(rows[i], report);
    return report;
}

void TParticipantCompetition::validerLigne(rParticipantCompetition &row, QStringList &report)
{
    const int etat = row.inscription.etat;
    if (etat != ETAT_NONE_INSCRIT && etat != ETAT_INSCRIT_UPDATE && etat != ETAT_INSCRIT_ANNULE)
        return;
    // This flag decides between creating and reactivating: a newly marked row whose flag is
    // INSCRIPTION_TESSOR goes through mettreAJour with activation, any other through ajouter.
    const bool bLocale = row.inscription.flag_local != INSCRIPTION_TESSOR;
    const QString nom = nomComplet(row.inscription.eleve.nom, row.inscription.eleve.prenom);
    const QString cible =
        QStringLiteral(" : \"") + row.competition.lib + QLatin1Char('/') + row.epreuve.lib + QLatin1Char('"');
    // The report lines are composed before the write and describe what is attempted; a failure
    // adds its own line below them.
    if (etat == ETAT_NONE_INSCRIT)
        report << (bLocale ? QStringLiteral("Ajout de l'inscription  de ")
                           : QStringLiteral("Activation de l'inscription  de ")) +
                      nom + cible;
    else if (etat == ETAT_INSCRIT_UPDATE)
        report << (bLocale ? QStringLiteral("Mise à jour de l'inscription")
                           : QStringLiteral("Mise à jour de l'inscription de ") + nom) +
                      cible;
    else
        report << (bLocale ? QStringLiteral("Suppression de l'inscription")
                           : QStringLiteral("Suppression de l'inscription de ") + nom) +
                      cible;
    if (etat != ETAT_INSCRIT_ANNULE)
        report << detailLignes(row);

    bool ok = false;
    if (etat == ETAT_INSCRIT_ANNULE)
        ok = supprimer(row);
    else if (etat == ETAT_NONE_INSCRIT && bLocale)
        ok = ajouter(row, report);
    else
        ok = mettreAJour(row, etat == ETAT_NONE_INSCRIT);
    if (!ok)
        report << QStringLiteral("   L'inscription n'a pas été modifiée !");
}

// Describes the team, relay and sub-championship of the row from the loaded entries, which do not
// yet reflect the write. That is why the participant is added separately as the "+" line.
QStringList TParticipantCompetition::detailLignes(const rParticipantCompetition &row) const
{
    QStringList lines;
    const TInscriptions *inscriptions = FHub.inscriptions();
    const QString nom = leadSuffixeSpaceChar(nomComplet(row.inscription.eleve.nom, row.inscription.eleve.prenom), 25);
    rEleveCategories cats = iEleve.data.categories;
    const QString participant = QStringLiteral("       + ") + nom + QStringLiteral(" (") +
                                getEleveCategories(request.numec_eleve, cats) + QLatin1Char(')');
    // the row's own entry is the "+" line, not one of the members
    auto membres = [&](auto memberOf, bool bCompetition) {
        if (!inscriptions)
            return;
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &d = inscriptions->item(i)->data;
            if (!memberOf(d))
                continue;
            // All four keys must match for the entry to be left out. The same student's entry in
            // another event of the team is still listed as a "-" line.
            if (d.eleve.numec_eleve == request.numec_eleve && d.competition.id == row.competition.id &&
                d.epreuve.id == row.epreuve.id && d.journee.numero == row.journee.numero)
                continue;
            QString line = QStringLiteral("       - ") +
                           leadSuffixeSpaceChar(nomComplet(d.eleve.nom, d.eleve.prenom), 25) + QStringLiteral(" (") +
                           categories(d) + QLatin1Char(')');
            if (bCompetition)
                line += QStringLiteral(" : ") + d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle;
            lines << line;
        }
        lines << participant + (bCompetition ? QStringLiteral(" : ") + row.competition.lib + QStringLiteral(" - ") +
                                                   row.epreuve.lib
                                             : QString());
    };
    if (row.equipe.id > 0) {
        lines << QStringLiteral("   - Equipe : ") + row.equipe.lib;
        // Team members are matched on the team id alone and may come from different events, so
        // their lines name the competition and event; the relay lines below do without.
        membres([&](const rInscription &d) { return d.equipe.id == row.equipe.id; }, true);
    }
    if (row.relais.id > 0) {
        lines << QStringLiteral("   - Relais : ") + row.relais.lib;
        membres([&](const rInscription &d) { return d.relais.id == row.relais.id; }, false);
    }
    if (row.sous_championnat.id > 0)
        lines << QStringLiteral("   - Sous-championnat : ") + row.sous_championnat.lib;
    return lines;
}

// Finds another student's entry in the same relay, competition and event, whose results the
// participant is to receive. The first match is used; when there is none, source is left
// untouched.
bool TParticipantCompetition::sourceRelais(const rParticipantCompetition &row, rInscription &source) const
{
    const TInscriptions *inscriptions = FHub.inscriptions();
    if (!inscriptions || row.relais.id <= 0)
        return false;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (d.competition.is_relais && d.competition.id == row.competition.id && d.epreuve.id == row.epreuve.id &&
            d.relais.id == row.relais.id && d.eleve.numec_eleve != request.numec_eleve) {
            source = d;
            return true;
        }
    }
    return false;
}

bool TParticipantCompetition::ajouter(const rParticipantCompetition &row, QStringList &report)
{
    // Without a registration for the licence there is nothing to attach the entry to, so the
    // method fails before any write.
    const int id = TParticipantsHub::inscriptionOfLicence(request.licence_id);
    if (id <= 0)
        return false;
    rInscription source;
    const bool bCopie = sourceRelais(row, source);
    const QString numec = request.numec_eleve;
    // The entry and the relay results copied to it go through one transaction, so that a failed
    // copy does not leave an entry without its results.
    if (!runWritesInTransaction(QStringLiteral("addInscription"), [&] {
            TParticipantsHub::writeInscriptionJournee(numec, id, row.competition.id, row.epreuve.id, row.journee.numero,
                                                      row.sous_championnat.id, row.equipe.id, row.relais.id);
            if (bCopie)
                mustWrite(TParticipantsEquipes::duplicateResultatsRelais(numec, row.structure, row.competition.id,
                                                                         row.epreuve.id, source));
        }))
        return false;
    // The hub learns of the entry only once the writes have succeeded, and it can add its own
    // lines to the report.
    FHub.inscriptionAjoutee(numec, id, row.competition.id, row.epreuve.id, row.journee.numero, &report);
    return true;
}

// Rewrites team, relay and sub-championship of an existing entry, reactivating it first when
// bActivation is set. All of it shares one transaction, and any result other than
// INSCRIPTION_RESULTAT_REACTIVEE makes the activation count as failed.
bool TParticipantCompetition::mettreAJour(const rParticipantCompetition &row, bool bActivation)
{
    rInscription source;
    const bool bCopie = sourceRelais(row, source);
    const QString numec = request.numec_eleve;
    const int id = row.inscription.id;
    if (!runWritesInTransaction(QStringLiteral("updateInscriptionEquipeRelaisSousChampionnat"), [&] {
            if (bActivation)
                mustWrite(writeInscriptionChange(row.inscription.flag_local, row.inscription.flag_actif, numec,
                                                 row.structure, id, row.competition.id, row.epreuve.id,
                                                 row.journee.numero, false) == INSCRIPTION_RESULTAT_REACTIVEE);
            updateInscriptionEquipeRelaisSousChampionnat(row.structure, id, row.competition.id, row.epreuve.id,
                                                         row.journee.numero, row.equipe.id, row.relais.id,
                                                         row.sous_championnat.id);
            if (bCopie)
                mustWrite(TParticipantsEquipes::duplicateResultatsRelais(numec, row.structure, row.competition.id,
                                                                         row.epreuve.id, source));
        }))
        return false;
    // the loaded entry follows what is now written
    TInscriptions *inscriptions = FHub.inscriptions();
    TInscription *item = inscriptions ? getInscriptionInList(*inscriptions, numec, row.competition.id, row.epreuve.id,
                                                             row.journee.numero)
                                      : nullptr;
    // An entry that is not loaded is no error: the database is already up to date, and only the
    // copy in memory is skipped.
    if (item) {
        rInscription &d = item->data;
        if (bActivation)
            d.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        d.equipe.id = row.equipe.id;
        d.equipe.nom = row.equipe.lib;
        d.relais.id = row.relais.id;
        d.relais.nom = row.relais.lib;
        d.sous_championnat.id = row.sous_championnat.id;
        d.sous_championnat.nom = row.sous_championnat.lib;
    }
    // The relay of the entry may have changed, so what the hub worked out about relays no longer
    // holds.
    FHub.relaisChanged();
    return true;
}

// Works through the loaded entries, so it fails when there are none. An entry deleted and one
// merely deactivated both count as success.
bool TParticipantCompetition::supprimer(const rParticipantCompetition &row)
{
    TInscriptions *inscriptions = FHub.inscriptions();
    if (!inscriptions)
        return false;
    const int n = supprimeInscriptionWithFlag(*inscriptions, request.numec_eleve, row.inscription.flag_local,
                                              row.competition.id, row.epreuve.id, row.journee.numero, true);
    FHub.relaisChanged();
    return n == INSCRIPTION_RESULTAT_SUPPRIMEE || n == INSCRIPTION_RESULTAT_DESACTIVEE;
}

// ---- Cells and sorting

QString TParticipantCompetition::cellText(const rParticipantCompetition &r, int nColumn) const
{
    switch (nColumn) {
    case COL_COMPETITION: {
        // Debug mode shows the sort keys in brackets beside the names, which explains the order
        // compare gives this column.
        if (!igSession.mode_debug)
            return r.competition.lib + LINE_END + r.epreuve.lib;
        return r.competition.lib + QStringLiteral(" [") + getSortCompetitionString(r.competition.lib) +
               QLatin1Char(']') + LINE_END + r.epreuve.lib + QStringLiteral(" [") +
               getSortEpreuveString(r.epreuve.lib) + QLatin1Char(']');
    }
    case COL_GROUPE:
        return r.groupes;
    case COL_JOURNEE:
        return QStringLiteral("Journée ") + QString::number(r.journee.numero) + LINE_END +
               dateDisplay(r.journee.date_debut);
    case COL_EQUIPE:
        // Empty names still take their line, so each value keeps its place: team "A" with no relay
        // and sub-championship "Nord" gives "A", a blank line, then "Nord".
        return r.equipe.lib + LINE_END + r.relais.lib + LINE_END + r.sous_championnat.lib;
    default:
        return QString();
    }
}

// Returns a negative, zero or positive value for a before, equal to or after b. An unknown column
// gives 0, so the rows count as equal.
int TParticipantCompetition::compare(const rParticipantCompetition &a, const rParticipantCompetition &b, int nColumn)
{
    switch (nColumn) {
    case COL_COMPETITION:
        return QString::compare(sortKeyCompetition(a), sortKeyCompetition(b));
    case COL_GROUPE:
        return QString::compare(a.groupes, b.groupes);
    case COL_JOURNEE:
        return a.journee.date_debut < b.journee.date_debut ? -1 : (b.journee.date_debut < a.journee.date_debut ? 1 : 0);
    case COL_INSCRIPTION:
        return compareNumberOrder(a.inscription.etat, b.inscription.etat);
    case COL_EQUIPE:
        // Only the team name counts here, though the cell also shows relay and sub-championship;
        // rows of the same team compare as equal.
        return compareTextOrder(a.equipe.lib, b.equipe.lib);
    default:
        return 0;
    }
}
