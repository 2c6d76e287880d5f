/*
 * Holds the logic of three selection windows without their widgets: the sub-championship list and
 * its answer, the picker of existing entries for a team or relay, and the picker of students for a
 * relay. Both pickers work in the same order: fillData builds rows, the user ticks some, and
 * valider applies the ticked ones through the TParticipantsHub. The member picker starts from
 * entries already made and keeps its ticks as text keys apart from the rows. The student picker
 * starts from the students, keeps the tick in the row itself, and enters each ticked student
 * before adding him to the relay.
 */
#include "setup/uMembres.h"

#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/aSousChampionnats.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uKindSetup.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "setup/uParticipants.h"

// ---- Sub-championships

QVector<rSousChampionnat> sousChampionnatsListe(int nCompetitionId)
{
    QVector<rSousChampionnat> rows;
    const TChampionnat &c = igCurrentChampionnat;
    const TKindParticipants &kind = currentKindSetup().participants;
    // CLEAR_INT_ID asks for the sport's fixed sub-championships, which come from the setup without
    // reading the database.
    if (nCompetitionId == CLEAR_INT_ID) {
        for (const auto &[id, nom] : kind.sousChampionnatsFixes)
            rows.append({id, nom});
        return rows;
    }
    // sub-championships are linked to competitions where the sport says so
    const int competition = nCompetitionId > 0 && kind.sousChampionnatsParCompetition ? nCompetitionId : EMPTY_INT_ID;
    try {
        for (const recSousChampionnat &s :
             getSousChampionnatsListe(c.data.structure.numec, c.data.identifiant, competition))
            rows.append({s.id, s.nom});
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("sousChampionnatsListe"), e);
        // A failure midway may leave some rows already added; clearing them makes the caller see
        // an empty list, not a partial one.
        rows.clear();
    }
    return rows;
}

recSousChampionnatResult sousChampionnatReponse(int nModal, const rSousChampionnat *focused, bool bObligatoire)
{
    recSousChampionnatResult r;
    r.modal = nModal;
    // The focused row is answered on mrOk, or whatever the button when a choice is compulsory;
    // otherwise id and nom keep their defaults. The modal result is passed on unchanged in each
    // case.
    if (focused && (nModal == mrOk || bObligatoire)) {
        r.id = focused->identifiant;
        r.nom = focused->nom;
    }
    return r;
}

// ---- Member picker

void TMembresPicker::fillData(const TInscriptions &inscriptions)
{
    // Makes one row per entry, not per student, so a student with three matching entries appears
    // three times. Ticks are left alone here: they are keyed on the entry and not on the row
    // number, so a tick finds its row again after a refill.
    rows.clear();
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        if (r.flag_actif != 1)
            continue;
        // A filter of zero or less lets every competition through; the event filter below works
        // the same way.
        if (nFilterCompetitionId > 0 && r.competition.id != nFilterCompetitionId)
            continue;
        if (nFilterEpreuveId > 0 && r.epreuve.id != nFilterEpreuveId)
            continue;
        // Entries already in a team are left out when picking for a team, and those already in a
        // relay when picking for a relay. A student in a team can therefore still be offered for a
        // relay.
        if (request.mode == mm_Equipe ? r.equipe.id > 0 : r.relais.id > 0)
            continue;
        rMembre m;
        m.numec = r.eleve.numec_eleve;
        m.nom_prenom = r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
        m.genre_libelle_court = r.eleve.genre.libelle_court;
        m.association.numec = r.eleve.association.numec;
        m.association.sigle = r.eleve.association.sigle;
        m.inscription.identifiant = r.identifiant;
        m.inscription.structure = r.structure.numec;
        m.inscription.competition = r.competition.id;
        m.inscription.competitionLibelle = r.competition.libelle;
        m.inscription.is_relais = r.competition.is_relais;
        m.inscription.epreuve.id = r.epreuve.id;
        m.inscription.epreuve.libelle = r.epreuve.libelle;
        m.inscription.journee = r.journee.numero;
        m.inscription.sous_championnat.id = r.sous_championnat.id;
        m.inscription.sous_championnat.nom = r.sous_championnat.nom;
        m.cross = r.common.dossard;
        rows.append(m);
    }
}

QString TMembresPicker::identifiantNode(const rMembre &m) const
{
    // Entry 12 in competition 3 gives "12|3" for a team; for a relay, event 7 and day 1 make it
    // "12|3|7|1". In team mode, rows that differ only by event or day share one key and are ticked
    // together. The mode must not change while ticks are held, or the old keys match nothing.
    QString key =
        QString::number(m.inscription.identifiant) + QLatin1Char('|') + QString::number(m.inscription.competition);
    if (request.mode == mm_Relais)
        key += QLatin1Char('|') + QString::number(m.inscription.epreuve.id) + QLatin1Char('|') +
               QString::number(m.inscription.journee);
    return key;
}

void TMembresPicker::toggle(const rMembre &m, bool bCocherTout, bool bDecocherTout)
{
    const QString key = identifiantNode(m);
    // The state of the clicked row decides the direction for the student's other rows. With
    // bCocherTout, ticking one row of a student with three entries ticks all three; unticking it
    // later clears the other two only with bDecocherTout.
    if (!selectedIdentifiants.contains(key)) {
        selectedIdentifiants.insert(key);
        if (bCocherTout)
            for (const rMembre &o : rows)
                if (o.numec == m.numec)
                    selectedIdentifiants.insert(identifiantNode(o));
    } else {
        selectedIdentifiants.remove(key);
        if (bDecocherTout)
            for (const rMembre &o : rows)
                if (o.numec == m.numec)
                    selectedIdentifiants.remove(identifiantNode(o));
    }
}

QString TMembresPicker::cellText(const rMembre &m, int nColumn, bool bSousChampionnats)
{
    switch (nColumn) {
    case COL_MEMBRE_DOSSARD:
        // A number of zero or less is shown as no dossard at all.
        return m.cross > 0 ? QString::number(m.cross) : QStringLiteral("Aucun\r\ndossard");
    case COL_MEMBRE_ELEVE:
        return m.nom_prenom + QStringLiteral("\r\n") + m.numec;
    case COL_MEMBRE_ASSOCIATION:
        return bSousChampionnats ? m.association.sigle + QStringLiteral("\r\n") + m.inscription.sous_championnat.nom
                                 : m.association.sigle;
    case COL_MEMBRE_COMPETITION: {
        // Debug mode joins competition and event on one line, which leaves the second line for
        // their two identifiers.
        const bool debug = igSession.mode_debug;
        QString s = m.inscription.competitionLibelle + (debug ? QStringLiteral(" / ") : QStringLiteral("\r\n")) +
                    m.inscription.epreuve.libelle;
        if (debug)
            s += QStringLiteral("\r\n[%1 / %2]").arg(m.inscription.competition).arg(m.inscription.epreuve.id);
        return s;
    }
    // Columns without a case, the genre one among them, have no text here.
    default:
        return {};
    }
}

int TMembresPicker::compare(const rMembre &a, const rMembre &b, int nColumn)
{
    switch (nColumn) {
    case COL_MEMBRE_DOSSARD:
        return compareNumberOrder(a.cross, b.cross);
    case COL_MEMBRE_GENRE:
        return QString::compare(a.genre_libelle_court, b.genre_libelle_court);
    case COL_MEMBRE_ELEVE:
        return compareTextOrder(a.nom_prenom, b.nom_prenom);
    case COL_MEMBRE_ASSOCIATION:
        return compareTextOrder(a.association.sigle, b.association.sigle);
    default:
        // Competition and event labels are joined, so rows of one competition are grouped and then
        // ordered by event.
        return compareTextOrder(a.inscription.competitionLibelle + a.inscription.epreuve.libelle,
                                b.inscription.competitionLibelle + b.inscription.epreuve.libelle);
    }
}

bool TMembresPicker::matchesFilter(const rMembre &m, const QString &sFilter)
{
    const QString f = SupprimeAccents(sFilter.trimmed());
    if (f.isEmpty())
        return true;
    // One field containing the text is enough; the dossard and the event label are not searched.
    for (const QString &field : {m.nom_prenom, m.numec, m.association.sigle, m.inscription.competitionLibelle})
        if (SupprimeAccents(field).contains(f, Qt::CaseInsensitive))
            return true;
    return false;
}

void TMembresPicker::valider(TParticipantsHub &hub, QStringList *feedback)
{
    // Without loaded entries there is nothing to look up or update, so the ticks are left
    // unapplied.
    if (!hub.inscriptions())
        return;
    if (request.mode == mm_Equipe)
        validerEquipe(hub);
    else
        validerRelais(hub, feedback);
}

void TMembresPicker::validerEquipe(TParticipantsHub &hub)
{
    // Works in three steps: gather the ticked rows with their entry and referent, write them in
    // one transaction, then bring the entries in memory into line. Nothing in memory changes
    // before the writes have succeeded.
    const TChampionnat &c = igCurrentChampionnat;
    const TKindParticipants &kind = currentKindSetup().participants;
    TInscriptions &list = *hub.inscriptions();
    TParticipantsEquipes equipes(hub, nullptr);
    struct rAjout {
        rMembre membre;
        TInscription *entry;
        const TInscription *referent;
    };
    QVector<rAjout> ajouts;
    for (const rMembre &m : rows) {
        if (!isSelected(m))
            continue;
        // Where the sport bars relay entries from teams, the row is refused with a message and the
        // remaining ticked rows go on.
        if (kind.equipeSansRelayeur && m.inscription.is_relais) {
            ShowMessage(QStringLiteral("Impossible d'ajouter le participant \"") + m.nom_prenom +
                        QStringLiteral("\" car il est inscrit dans une compétition de relais"));
            continue;
        }
        // The entry may not be found; the row is still written to the database, but the copying of
        // results and the update in memory are skipped for it.
        TInscription *entry = list.getInscriptionEpreuve(m.inscription.competition, m.inscription.epreuve.id,
                                                         m.inscription.identifiant, m.inscription.journee);
        // Looked up before any entry in memory receives the team, so the search sees the team as
        // it stood before this addition.
        const TInscription *referent =
            kind.equipeReferent
                ? equipes.getReferentEquipe(m.inscription.structure, m.inscription.competition,
                                            m.inscription.epreuve.id, m.inscription.journee, request.equipe.id)
                : nullptr;
        ajouts.append({m, entry, referent});
    }
    // Nothing was ticked, or every ticked row was refused: no transaction is opened.
    if (ajouts.isEmpty())
        return;
    // the student's other entries follow the team's sub-championship
    const bool suitSousChampionnat = c.haveSousChampionnatAccess() && kind.sousChampionnatSuitEquipe;
    QVector<TInscription *> autres;
    if (suitSousChampionnat)
        for (const rAjout &a : ajouts)
            for (int i = 0; i < list.count(); ++i) {
                TInscription *o = list.item(i);
                // The contains test keeps an entry from being listed twice when its student has
                // two ticked rows. The ticked entries themselves are caught here too if their
                // sub-championship differs, which is how their own sous_championnat gets updated
                // further down.
                if (o->data.eleve.numec_eleve == a.membre.numec &&
                    o->data.sous_championnat.id != request.sous_championnat.id && !autres.contains(o))
                    autres << o;
            }
    const int equipe = request.equipe.id;
    const int sousChampionnat = request.sous_championnat.id;
    if (!runWritesInTransaction(QStringLiteral("ajoutMembresEquipe"), [&] {
            for (const rAjout &a : ajouts) {
                const auto &i = a.membre.inscription;
                // A team without a sub-championship passes EMPTY_INT_ID in place of its zero or
                // negative id.
                mustWrite(insertOrUpdateInscriptionJournee(
                    i.structure, i.identifiant, i.journee, i.competition, i.epreuve.id, equipe, EMPTY_INT_ID,
                    EMPTY_INT_ID, sousChampionnat > 0 ? sousChampionnat : EMPTY_INT_ID, EMPTY_INT_ID, 1));
                // The new member takes over the referent's results, inside the same transaction as
                // his place in the team.
                if (a.referent && a.entry)
                    TResultats::duplicateResultats(a.referent->data, a.membre.numec);
            }
            for (const TInscription *o : autres)
                updateSousChampionnatInscriptionJournee(o->data.structure.numec, o->data.competition.id,
                                                        o->data.epreuve.id, o->data.journee.numero, o->data.identifiant,
                                                        sousChampionnat);
        }))
        return;
    // Repeats in memory what was just written, so the lists built from the hub's entries show the
    // team without a reload.
    for (const rAjout &a : ajouts) {
        if (!a.entry)
            continue;
        rInscription &d = a.entry->data;
        d.equipe.id = equipe;
        // The name held in memory is cut at 250 characters.
        d.equipe.nom = request.equipe.nom.left(250);
        d.equipe.tessor_id = request.equipe.tessor_id;
        d.equipe.sous_championnat.id = sousChampionnat;
        d.equipe.sous_championnat.nom = request.sous_championnat.nom;
        // The new member takes the referent's dossard; without a referent he keeps his own.
        if (a.referent)
            d.common.dossard = a.referent->data.common.dossard;
    }
    // These pointers lead into the hub's list and were gathered before the writes, so the list
    // must not be reloaded in between.
    for (TInscription *o : autres) {
        o->data.sous_championnat.id = sousChampionnat;
        o->data.sous_championnat.nom = request.sous_championnat.nom;
    }
}

void TMembresPicker::validerRelais(TParticipantsHub &hub, QStringList *feedback)
{
    // Unlike the team case, rows are added one at a time with no transaction around the loop, and
    // tryToAdd_Relais is handed the feedback list for each.
    TParticipantsEquipes equipes(hub, nullptr);
    for (const rMembre &m : rows) {
        if (!isSelected(m))
            continue;
        const auto &i = m.inscription;
        // Depends on the row's own competition, event and day, so it is looked up again for each
        // row.
        const TInscription *referent =
            equipes.getReferentRelais(i.structure, i.competition, i.epreuve.id, i.journee, request.relais.id);
        equipes.tryToAdd_Relais(m.numec, i.structure, i.competition, i.epreuve.id, i.journee, request.relais.id,
                                i.identifiant, referent, request.relais.nom, request.relais.tessor_id, feedback);
    }
}

// ---- Student picker

void TElevesFilteredPicker::fillData(const TInscriptions *inscriptions)
{
    // The ticks live in the rows, so a refill drops them, unlike in the member picker.
    rows.clear();
    const recElevesFiltered &f = rRequestAndFiltered;
    auto eleves = TEleves::createWithParam(EMPTY_VALUE, igCurrentChampionnat.data.structure.numec,
                                           f.request.association.numec, EMPTY_VALUE, QString(), false);
    for (int i = 0; i < eleves->list.count(); ++i) {
        const rEleve &e = eleves->item(i)->data;
        // An empty genre in the request keeps everyone; otherwise the short label must match
        // exactly.
        if (!f.request.genre.isEmpty() && e.genre.libelle_court != f.request.genre)
            continue;
        rMembreEleve m;
        m.numec = e.numec_eleve;
        m.nom_prenom = e.nom + QLatin1Char(' ') + e.prenom;
        m.genre_libelle_court = e.genre.libelle_court;
        m.date_naissance = e.date_naissance;
        m.categories = e.categories;
        m.association.numec = e.association.numec;
        m.association.sigle = e.association.sigle;
        m.association.nom = e.association.nom;
        m.etablissement.nom = e.etablissement.nom;
        m.etablissement.ville = e.etablissement.ville;
        // Notes the entry the student already has in the requested competition and event. Without
        // entries, or when none is found, the field keeps its default.
        if (inscriptions)
            if (const rInscription *r = inscriptions->getInscriptionDataWithParams(
                    e.numec_eleve, f.data.inscription.competition.id, f.data.inscription.epreuve.id, EMPTY_INT_ID))
                m.inscription = r->identifiant;
        rows.append(m);
    }
}

QString TElevesFilteredPicker::cellText(const rMembreEleve &m, int nColumn) const
{
    switch (nColumn) {
    case COL_ELEVEF_ELEVE:
        return m.nom_prenom;
    case COL_ELEVEF_DATE: {
        if (bDisplayDate)
            return dateDisplay(m.date_naissance);
        // Each call gets a copy of its own, so the categories held in the row stay as they were
        // read.
        rEleveCategories sport = m.categories;
        rEleveCategories defaut = m.categories;
        return getEleveCategorieLibelle(m.numec, sport, true) + QStringLiteral("\r\n") +
               getEleveCategorieLibelle(m.numec, defaut, false);
    }
    case COL_ELEVEF_ETAB:
        return m.etablissement.nom + QStringLiteral(" - ") + m.etablissement.ville;
    default:
        return {};
    }
}

int TElevesFilteredPicker::compare(const rMembreEleve &a, const rMembreEleve &b, int nColumn)
{
    switch (nColumn) {
    case COL_ELEVEF_ELEVE:
        return compareTextOrder(a.nom_prenom, b.nom_prenom);
    case COL_ELEVEF_GENRE:
        return QString::compare(a.genre_libelle_court, b.genre_libelle_court);
    case COL_ELEVEF_DATE:
        // Dates are compared in both directions with the less-than operator alone; when neither
        // comes first the answer is 0.
        return a.date_naissance < b.date_naissance ? -1 : (b.date_naissance < a.date_naissance ? 1 : 0);
    case COL_ELEVEF_ETAB:
        return compareTextOrder(a.etablissement.nom, b.etablissement.nom);
    default:
        return compareNumberOrder(b.selected ? 1 : 0, a.selected ? 1 : 0); // ticked first
    }
}

bool TElevesFilteredPicker::matchesFilter(const rMembreEleve &m, const QString &sFilter)
{
    const QString f = SupprimeAccents(sFilter.trimmed());
    if (f.isEmpty())
        return true;
    // The school's name and town are searched here, but not the association.
    for (const QString &field : {m.numec, m.nom_prenom, m.etablissement.nom, m.etablissement.ville})
        if (SupprimeAccents(field).contains(f, Qt::CaseInsensitive))
            return true;
    return false;
}

void TElevesFilteredPicker::valider(TParticipantsHub &hub, QStringList *feedback)
{
    // Runs in two passes over the ticked rows: the first makes sure each student has an entry, the
    // second puts those entries in the relay. Each pass reports through the same feedback list.
    slSelectedElevesNumec.clear();
    IWaitBox &box = waitBox();
    box.displayWaitingBox(QStringLiteral("Membres du relais"), QStringLiteral("Affectations des performances..."));
    box.updateWaitingBox(QStringLiteral("Verification des inscriptions..."));
    // The rows are taken by modifiable reference because the entry and day found for each student
    // are stored in them for the second pass.
    for (rMembreEleve &m : rows) {
        if (!m.selected)
            continue;
        const recTryToAdd_Inscription added = hub.tryToAdd_Inscription(m.numec, feedback);
        m.data_to_add.inscription = added.inscription;
        m.data_to_add.journee = added.journee;
        // Lists the students ticked in this run, whatever the outcome of their entry or of the
        // relay step; the list is emptied at the start of each run.
        slSelectedElevesNumec << m.numec;
    }
    box.updateWaitingBox(QStringLiteral("Rechargement des inscriptions..."));
    box.updateWaitingBox(QStringLiteral("Affectations des performances..."));
    // Created once the first pass is over, so the relay step works on the hub as the new entries
    // have left it.
    TParticipantsEquipes equipes(hub, nullptr);
    const auto &f = rRequestAndFiltered.data;
    const QString structure = igCurrentChampionnat.data.structure.numec;
    for (const rMembreEleve &m : rows) {
        if (!m.selected)
            continue;
        // Competition, event and relay are the same for every student and come from the request;
        // only the day varies, and it comes from the first pass.
        const TInscription *referent = equipes.getReferentRelais(
            structure, f.inscription.competition.id, f.inscription.epreuve.id, m.data_to_add.journee, f.relais.id);
        equipes.tryToAdd_Relais(m.numec, structure, f.inscription.competition.id, f.inscription.epreuve.id,
                                m.data_to_add.journee, f.relais.id, m.data_to_add.inscription, referent, f.relais.nom,
                                f.relais.tessor_id, feedback);
    }
    box.updateWaitingBox(QStringLiteral("Rechargement des inscriptions..."));
    box.hideWaitingBox();
}
