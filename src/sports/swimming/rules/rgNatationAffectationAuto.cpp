/*
 * A late entry receives a heat and lane here without moving the swimmers already placed. The
 * manager loads the slots held in the database, keeps the one the swimmer or the relay already
 * has, and otherwise computes the full grid for the number of participants and takes the first
 * slot nobody holds. The two slot maps and the map by student are filled along the way, so loading
 * must come before the relay search and the comparison. A chosen slot is written to the results
 * before it is returned, and -9999 in all fields means that none was given.
 */
#include "sports/swimming/rules/rgNatationAffectationAuto.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/aNatationAffectationAuto.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QSet>

namespace {
constexpr int NON_RENSEIGNE = -9999;
const QString LIGNE_ETOILES = QStringLiteral("   ") + QString(35, QLatin1Char('*'));
} // namespace

QString TAffectationAutoManager::slotKey(int nSerie, int nCouloir, int nOrdre)
{
    // Each part is padded to four digits so that the text order of the keys follows heat, then
    // lane: heat 2, lane 5 gives 000200050000 and comes before heat 10. Negative numbers count as
    // 0.
    const auto part = [](int n) { return QStringLiteral("%1").arg(std::max(n, 0), 4, 10, QLatin1Char('0')); };
    return part(nSerie) + part(nCouloir) + part(nOrdre);
}

bool TAffectationAutoManager::isAvailableForSport()
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    // These are the same two kinds for which the hook is registered at the end; a kind added to
    // one place must be added to the other.
    return kind == cs_Natation || kind == cs_NatationCriterium;
}

void TAffectationAutoManager::addDebugLogs(const QString &msg)
{
    if (igSession.mode_debug)
        slLogs << QStringLiteral("* DEBUG * : ") + msg;
}

int TAffectationAutoManager::epreuveField() const
{
    // Loading and saving both take the event id from here, so a slot is read back under the id it
    // was written with.
    return getCurrentChampionnatResultatEpreuveField(request.epreuve.id);
}

bool TAffectationAutoManager::badRequest()
{
    // The relay flag must be set explicitly, as it decides whether swimmers or teams are counted.
    // An event id is required only in championships whose results are kept by event.
    if (request.competition.is_relais == NON_RENSEIGNE) {
        addDebugLogs(QStringLiteral("La variable \"is_relais\" n'est pas renseignée !"));
        return true;
    }
    if (request.competition.id <= 0)
        return true;
    return isCurrentChampionnatResultatWithEpreuve() && request.epreuve.id <= 0;
}

void TAffectationAutoManager::loadAffectationsBdd()
{
    // A bad request leaves the maps empty, which getAutoAffectation then treats like a competition
    // without any slots.
    if (badRequest())
        return;
    addDebugLogs(QStringLiteral("chargement des affectations depuis la base de données"));
    const auto utilises =
        getSlotsUtilises(igCurrentChampionnat.data.structure.numec, request.competition.id, epreuveField(),
                         TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE);
    for (auto it = utilises.cbegin(); it != utilises.cend(); ++it) {
        // a row cleared to 0 holds no slot
        if (it->serie <= 0 && it->couloir <= 0)
            continue;
        const QString key = slotKey(it->serie, it->couloir, 0);
        // The members of a relay share one slot, so they share one entry here, while
        // FSlotsParEleve keeps an entry for each student. Both maps are filled together, so a key
        // found by student can be looked up here.
        slAffectations.insert(key, recAffectationAuto{it->serie, it->couloir, 0});
        FSlotsParEleve.insert(it.key(), key);
    }
    addDebugLogs(QStringLiteral("Affectations utilisées : ") +
                 QStringList(slAffectations.keys()).join(QLatin1Char(',')));
}

int TAffectationAutoManager::getParticipants(const TInscriptions &l) const
{
    const bool parEpreuve = isCurrentChampionnatResultatWithEpreuve();
    int n = 0;
    QSet<int> relais;
    for (int i = 0; i < l.count(); ++i) {
        const rInscription &d = l.item(i)->data;
        // Entries of another competition or event, inactive ones and declared non-starters take no
        // lane, so they do not enlarge the grid.
        if (d.competition.id != request.competition.id || (parEpreuve && d.epreuve.id != request.epreuve.id) ||
            d.flag_actif != INSCRIPTION_ETAT_ACTIVE || natationOf(d).serie.etat == NATATION_ETAT_NON_PARTANT)
            continue;
        // A relay needs one lane for the whole team, so its id is counted once: eight swimmers in
        // two teams give 2. Entries not yet attached to a team are left out.
        if (request.competition.is_relais != 1)
            ++n;
        else if (d.relais.id > 0)
            relais.insert(d.relais.id);
    }
    return request.competition.is_relais == 1 ? int(relais.size()) : n;
}

QString TAffectationAutoManager::slotDuRelais() const
{
    // The swimmer's own slot comes first, and this holds outside relays too, despite the method's
    // name.
    if (const auto it = FSlotsParEleve.constFind(request.eleve_numec); it != FSlotsParEleve.cend())
        return *it;
    if (request.competition.is_relais != 1 || !inscriptions)
        return {};
    const bool parEpreuve = isCurrentChampionnatResultatWithEpreuve();
    const auto memeEpreuve = [&](const rInscription &d) {
        return d.competition.id == request.competition.id && (!parEpreuve || d.epreuve.id == request.epreuve.id);
    };
    int nRelaisId = 0;
    // The first pass finds the swimmer's team and stops at the first entry with a relay id; the
    // second looks for a teammate who already has a slot.
    for (int i = 0; i < inscriptions->count() && nRelaisId == 0; ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (memeEpreuve(d) && d.eleve.numec_eleve == request.eleve_numec)
            nRelaisId = d.relais.id;
    }
    if (nRelaisId <= 0)
        return {};
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (memeEpreuve(d) && d.relais.id == nRelaisId)
            if (const auto it = FSlotsParEleve.constFind(d.eleve.numec_eleve); it != FSlotsParEleve.cend())
                return *it;
    }
    return {};
}

bool TAffectationAutoManager::generateAffectationAndCompare(bool bParticipantAlreadyAdded)
{
    // This owns the list only when the caller supplied none; l merely points to one or the other,
    // so lues must live until the end of the method.
    std::unique_ptr<TInscriptions> lues;
    const TInscriptions *l = inscriptions;
    if (!l) {
        const rChampionnat &c = igCurrentChampionnat.data;
        lues = TInscriptions::createWithParams(c.structure.numec, c.identifiant, request.competition.id,
                                               isCurrentChampionnatResultatWithEpreuve() ? request.epreuve.id
                                                                                         : NON_RENSEIGNE,
                                               NON_RENSEIGNE, INSCRIPTION_ETAT_ACTIVE, NON_RENSEIGNE);
        l = lues.get();
    }
    if (!l)
        return false;
    int n = getParticipants(*l);
    // The late entry needs a place of its own in the grid. When the caller has already added it to
    // the list, it is counted above and must not be counted twice.
    if (!bParticipantAlreadyAdded)
        ++n;

    rNatationAffectationsRequest r;
    r.nb_couloirs = igCurrentChampionnat.getParamNbCouloirs();
    r.premier_couloir = igCurrentChampionnat.getParamPremierCouloir();
    r.nb_couloirs_utilisables = igCurrentChampionnat.getParamNbCouloirsUtilisables();
    r.nb_nageurs = n;
    r.ordre = igCurrentChampionnat.getParamTriAffectationOrdre();
    TNatationAffectations grille;
    // The grid is computed for all participants, not just the new one, so that it can be compared
    // with the slots already taken.
    grille.calculerAffectationsSeries(r);

    addLogs(LIGNE_ETOILES);
    addLogs(QStringLiteral("   Génération des affectations pour la natation : "));
    addLogs(QStringLiteral("     nb nageurs  : ") + QString::number(n));
    addLogs(QStringLiteral("     nb couloirs : ") + QString::number(r.nb_couloirs));
    for (const TNatationAffectation &a : grille.iList)
        addDebugLogs(QStringLiteral("     série : %1, couloir : %2").arg(a.numero_serie).arg(a.couloir));
    addLogs(LIGNE_ETOILES);

    for (const TNatationAffectation &a : grille.iList) {
        // The order part is 0 here as in loadAffectationsBdd; with a different value the keys
        // would never match and held lanes would look free.
        const QString key = slotKey(a.numero_serie, a.couloir, 0);
        // If the grid gives lanes 3, 4 and 5 of heat 1 and lane 4 is held, lanes 3 and 5 become
        // available.
        if (slAffectations.contains(key)) {
            addDebugLogs(QStringLiteral("Affectation déjà utilisée : \"") + key);
        } else if (!slAffectations_Disponibles.contains(key)) {
            slAffectations_Disponibles.insert(key, recAffectationAuto{a.numero_serie, a.couloir, 0});
            addDebugLogs(QStringLiteral("Affectation non trouvée : \"") + key + QStringLiteral("\" -> ajout"));
        }
    }
    addDebugLogs(QStringLiteral("Affectations disponibles : ") +
                 QStringList(slAffectations_Disponibles.keys()).join(QLatin1Char(',')));
    return true;
}

bool TAffectationAutoManager::saveAffectationsBdd(const recAffectationAuto &values)
{
    // Without a student number the rows would belong to nobody, so nothing is written.
    if (isEmptyValue(request.eleve_numec)) {
        addDebugLogs(QStringLiteral("NOTE DEVELOPPEUR : Le numec élève n'est pas renseigné, aucune affectation !"));
        return false;
    }
    const QString structure = igCurrentChampionnat.data.structure.numec;
    const int epreuve = epreuveField();
    // heat before lane, both or neither
    return insertOrUpdateResultats({{request.eleve_numec, structure, request.competition.id, epreuve,
                                     TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, QString::number(values.serie)},
                                    {request.eleve_numec, structure, request.competition.id, epreuve,
                                     TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, QString::number(values.couloir)}});
}

recAffectationAuto TAffectationAutoManager::ecrire(const recAffectationAuto &v)
{
    // The slot is logged and returned only once it is stored. On failure the caller gets -9999
    // values, not a slot missing from the database.
    if (!saveAffectationsBdd(v))
        return {NON_RENSEIGNE, NON_RENSEIGNE, NON_RENSEIGNE};
    addLogs(QStringLiteral("       Affectation AUTOMATIQUE : série = %1, couloir = %2").arg(v.serie).arg(v.couloir));
    return v;
}

recAffectationAuto TAffectationAutoManager::getAutoAffectation(const QString &sLibelle, bool bParticipantAlreadyAdded)
{
    const recAffectationAuto aucune{NON_RENSEIGNE, NON_RENSEIGNE, NON_RENSEIGNE};
    if (!isAvailableForSport()) {
        addDebugLogs(
            QStringLiteral("NOTE DEVELOPPEUR : Manager d'auto-affectation : non géré pour le sport en cours !"));
        return aucune;
    }
    addDebugLogs(QStringLiteral("valeurs par defaut"));
    addLogs(QString(65, QLatin1Char('*')));
    addLogs(sLibelle);
    addDebugLogs(QStringLiteral("recherche d'une affectation : getAutoAffectation"));

    loadAffectationsBdd();
    // A late entry is placed only where heats have already been drawn. With no slot held at all,
    // the swimmer is left for the general draw.
    if (slAffectations.isEmpty()) {
        addLogs(QStringLiteral("Les affectations ne sont pas réalisées pour cette compétition/épreuve !"));
        return aucune;
    }
    // a swimmer already seeded, or joining a relay that is, keeps that slot
    if (const QString tenu = slotDuRelais(); !tenu.isEmpty()) {
        const recAffectationAuto v = slAffectations.value(tenu);
        // A swimmer who already holds the slot gets it back without a write. A new relay member
        // gets the team's heat and lane written under their own number.
        if (FSlotsParEleve.value(request.eleve_numec) == tenu)
            return v;
        return ecrire(v);
    }
    if (!generateAffectationAndCompare(bParticipantAlreadyAdded)) {
        addLogs(QStringLiteral("Aucune auto-affectation possible !"));
        return aucune;
    }
    if (slAffectations_Disponibles.isEmpty())
        return aucune;
    // The first key is the lowest free heat and, within it, the lowest free lane, thanks to the
    // padding in slotKey.
    return ecrire(slAffectations_Disponibles.first());
}

void registerNatationAffectationAuto(TSportHooks &hooks)
{
    const auto propose = [](const recAffectationAutoDemande &d, QStringList *log) {
        // A new manager serves each request, so slots loaded for one swimmer are not carried over
        // to the next and are read again from the database.
        TAffectationAutoManager m;
        m.request.eleve_numec = d.numec;
        m.request.competition.id = d.competitionId;
        m.request.competition.is_relais = d.relais;
        m.request.epreuve.id = d.epreuveId;
        m.request.journee.date_journee = d.journeeDebut;
        // The list is borrowed from the request; when it is null, the manager reads the entries
        // itself for the comparison.
        m.inscriptions = d.inscriptions;
        const recAffectationAuto r = m.getAutoAffectation(d.libelle, d.participantAjoute);
        // The messages are handed over whether or not a slot was found, so the caller can also
        // show why none was given.
        if (log)
            log->append(m.slLogs);
        return r;
    };
    for (eChampionnatSports kind : {cs_Natation, cs_NatationCriterium})
        hooks.participants.affectationAuto.set(kind, propose);
}
