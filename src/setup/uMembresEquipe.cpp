/*
 * Decides whether a school sport team is correctly composed for its championship's sport and takes
 * members out of it again. Filling the team walks the championship's entries, keeps the active
 * ones of the requested team as rows, and passes a reduced copy of each to a check that returns
 * the verdict, its banner and its text. The size limits must be set before that fill, and the
 * removals look up their entries in the list the fill used. A removal first builds a plan of
 * entries and operations, writes it in one transaction, and only then changes the entries in
 * memory.
 */
#include "setup/uMembresEquipe.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "setup/uMembres.h"
#include "setup/uRelais.h"

#include <QSet>

#include <algorithm>

namespace {

QString n(int value)
{
    return QString::number(value);
}

// The size lines of the kind; the information line goes apart since it does not count as a problem.
void tailleLignes(eTailleEquipeControle controle, int membres, int inscriptions, bool bDoublons,
                  const recTailleEquipe &t, QStringList &problemes, QString &information)
{
    const QString plus = QStringLiteral("Plus de membres (");
    const QString moins = QStringLiteral("Moins de membres (");
    const QString config = QStringLiteral(") que la valeur de la configuration (");
    const QString championnat = QStringLiteral(") du championnat");
    switch (controle) {
    // Both ends count as problems here: with bounds 3 to 5, six members give "Plus de membres (6)"
    // against 5, and two give "Moins de membres (2)" against 3.
    case tec_Bornes:
        if (membres > t.max)
            problemes << plus + n(membres) + config + n(t.max) + championnat;
        if (membres < t.min)
            problemes << moins + n(membres) + config + n(t.min) + championnat;
        return;
    // Entries are compared with the same maximum as members, then the fall through adds the member
    // checks of tec_Calcul. Two students with three entries each and a maximum of 5 exceed it by
    // entries (6) but not by members (2).
    case tec_CalculInscriptions:
        if (inscriptions > t.max)
            problemes << QStringLiteral("Plus d'inscriptions (") + n(inscriptions) + config + n(t.max) +
                             QStringLiteral(")  du championnat");
        if (bDoublons)
            problemes << QStringLiteral("Certains élèves sont inscrit dans plusieurs épreuves !");
        [[fallthrough]];
    case tec_Calcul:
        if (membres > t.max)
            problemes << plus + n(membres) + config + n(t.max) + QStringLiteral(")  du championnat");
        // The lower limit is the number needed for the calculation, not t.min, which this case
        // ignores.
        if (membres < t.calcul)
            problemes << moins + n(membres) + config + n(t.calcul) + QStringLiteral(")  du championnat");
        return;
    case tec_Competition:
        if (membres > t.max)
            problemes << plus + n(membres) + config + n(t.max) + QStringLiteral(") de la compétition");
        // A shortfall only informs: with t.min at 4 and three members the text offers one more
        // place, the problem list stays as it was and the team can still get the success banner.
        if (membres < t.min)
            information = QStringLiteral("Vous pouvez encore ajouter des membres (") + n(t.min - membres) +
                          QStringLiteral(") par  rapport à la configuration (") + n(t.min) +
                          QStringLiteral(") de la compétition");
        return;
    // t.min is the exact size expected, so it serves for both comparisons and t.max is not read.
    case tec_Exacte:
        if (membres < t.min)
            problemes << QStringLiteral("Nombre de membres (") + n(membres) +
                             QStringLiteral(") insuffisant par  rapport à la valeur de la configuration (") + n(t.min) +
                             championnat;
        if (membres > t.min)
            problemes << plus + n(membres) + config + n(t.min) + championnat;
        return;
    case tec_Aucun:
        return;
    // Leaves the switch for the test below it, which reports only an excess over t.min; a team
    // that is too small passes without a line.
    case tec_PlusQueMin:
        break;
    }
    if (membres > t.min)
        problemes << plus + n(membres) + config + n(t.min) + championnat;
}

} // namespace

recCompositionRegles compositionRegles(eChampionnatSports kind)
{
    return kindEquipes(kind).composition;
}

bool isMultiJourneeAutorised()
{
    return compositionRegles(igCurrentChampionnat.getChampionnatSport()).multiJournee;
}
bool isMultiGenreAuthorized()
{
    return compositionRegles(igCurrentChampionnat.getChampionnatSport()).multiGenre;
}
bool isMultiCategorieAuthorized()
{
    return compositionRegles(igCurrentChampionnat.getChampionnatSport()).multiCategorie;
}
bool isMultiCompetitionEpreuveAuthorized()
{
    return compositionRegles(igCurrentChampionnat.getChampionnatSport()).multiCompetitionEpreuve;
}
bool isMultiAssociationSportiveAuthorized()
{
    return false;
}
bool isMultiEtablissementAuthorized()
{
    return compositionRegles(igCurrentChampionnat.getChampionnatSport()).multiEtablissement;
}

// Builds a key that is equal for two members exactly when they share competition and event, and
// also the day unless several days are allowed. The zero padding to eight digits keeps the parts
// apart: competition 1 with event 23 gives 0000000100000023, competition 12 with event 3 gives
// 0000001200000003, where bare digits would both read 123.
QString competitionKey(const recMembreComposition &membre, bool bMultiJournee)
{
    QString key = QStringLiteral("%1%2")
                      .arg(membre.competitionId, 8, 10, QLatin1Char('0'))
                      .arg(membre.epreuveId, 8, 10, QLatin1Char('0'));
    if (!bMultiJournee)
        key += QStringLiteral("%1").arg(membre.journeeNumero, 8, 10, QLatin1Char('0'));
    return key;
}

// Collects the distinct values of the members in sets, so that a rule is broken as soon as its set
// holds more than one value. The verdict keeps two levels: the composition rules and the
// sub-championship's genres clear v.correct, while size lines and a refused entry only join
// v.problemes. Either level is enough for the error banner, so test v.correct and the banner
// separately.
recCompositionVerdict checkComposition(eChampionnatSports kind, const QVector<recMembreComposition> &membres,
                                       const recTailleEquipe &taille, bool bRefusee,
                                       const recCompositionSousChampionnat &sousChampionnat)
{
    const TKindEquipes &equipes = kindEquipes(kind);
    const recCompositionRegles &regles = equipes.composition;
    recCompositionVerdict v;
    QSet<QString> numecs, categories, genres, associations, etablissements, competitions;
    QSet<QString> inscriptions; // one per entry and day of an event: a student's entry covers all his events
    bool bDoublons = false;
    for (const recMembreComposition &m : membres) {
        // The same student met a second time marks a duplicate; only tec_CalculInscriptions turns
        // that into a problem line.
        if (numecs.contains(m.numec))
            bDoublons = true;
        numecs.insert(m.numec);
        // The day is put in the key whatever the sport's rule, since this set counts entries
        // rather than checking for a mix. Entry 7 in events 3 and 4 on the same day counts as two.
        inscriptions.insert(QString::number(m.inscriptionId) + QLatin1Char('|') + competitionKey(m, false));
        associations.insert(m.associationSigle);
        categories.insert(m.categorie);
        if (!genres.contains(m.genre)) {
            genres.insert(m.genre);
            // Anything other than "F", an empty genre included, is counted as boys.
            if (m.genre == QStringLiteral("F"))
                v.filles = true;
            else
                v.garcons = true;
        }
        etablissements.insert(m.etablissementNumec);
        competitions.insert(competitionKey(m, regles.multiJournee));
    }
    v.membres = int(numecs.size());
    v.inscriptions = int(inscriptions.size());

    // Writes the flag in both cases, so it holds the result of the rule even when nothing is
    // wrong; the text and v.correct change only on a fault.
    auto fault = [&v](bool bFault, const QString &text, bool &flag) {
        flag = bFault;
        if (bFault) {
            v.problemes << text;
            v.correct = false;
        }
    };
    fault(!regles.multiCategorie && categories.size() > 1, QStringLiteral("Multi-Catégories"), v.multiCategories);
    fault(!regles.multiAssociation && associations.size() > 1, QStringLiteral("Multi-Associations"),
          v.multiAssociations);
    fault(!regles.multiGenre && genres.size() > 1, QStringLiteral("Multi-Genres"), v.multiGenres);
    fault(!regles.multiEtablissement && etablissements.size() > 1, QStringLiteral("Multi-Etablissements"),
          v.multiEtablissements);
    // The day is named in the text only when it is part of the compared key, that is when the
    // sport does not allow several days.
    fault(!regles.multiCompetitionEpreuve && competitions.size() > 1,
          QStringLiteral("Multi-Competitions/Epreuves") +
              (regles.multiJournee ? QString() : QStringLiteral("/Journées")),
          v.multiCompetitions);
    tailleLignes(equipes.taille, v.membres, v.inscriptions, bDoublons, taille, v.problemes, v.information);
    if (bRefusee && !equipes.inscriptionRefuseeProbleme.isEmpty())
        v.problemes << equipes.inscriptionRefuseeProbleme;
    // a team without members has no genre to refuse
    if (sousChampionnat.actif && equipes.genresSousChampionnat && !membres.isEmpty() &&
        !equipes.genresSousChampionnat(sousChampionnat.nom, v.filles, v.garcons)) {
        v.problemes << QStringLiteral("Genres du sous-championnat");
        v.correct = false;
    }

    // An empty team gets its own banner even if the size check has already put a line such as too
    // few members in v.problemes.
    if (membres.isEmpty())
        v.banner = cb_Aucun;
    else
        v.banner = v.problemes.isEmpty() ? cb_Succes : cb_Erreur;
    v.bannerText = bannerText(v);
    return v;
}

// Reads verdict.banner, so the banner must be set before the call, as checkComposition does. The
// information line appears only under the success banner; with an error the problems alone are
// shown.
QString bannerText(const recCompositionVerdict &verdict)
{
    switch (verdict.banner) {
    case cb_Aucun:
        return QStringLiteral("AUCUN MEMBRE DANS L'EQUIPE");
    case cb_Erreur:
        return QStringLiteral("PROBLEME POSSIBLE DANS LE CALCUL DES RESULTATS PAR EQUIPE : \r\n") +
               verdict.problemes.join(QStringLiteral(", "));
    case cb_Succes:
        break;
    }
    QString text = QStringLiteral("EQUIPE CORRECTEMENT COMPOSEE");
    if (!verdict.information.isEmpty())
        text += QStringLiteral("\r\n") + verdict.information;
    return text;
}

// Gives the reason why no member may be added, or an empty string when adding is allowed. The
// first flag that is set wins, in the order association, establishment, competition; mixed
// categories or genres and a wrong size do not block adding.
QString refusAjoutMembres(const recCompositionVerdict &verdict, eChampionnatSports kind)
{
    if (verdict.multiAssociations)
        return QStringLiteral(
            "Impossible d'ajouter des membres car il y a plusieurs associations sportives dans l'équipe !");
    if (verdict.multiEtablissements)
        return QStringLiteral("Impossible d'ajouter des membres car il y a plusieurs établissements dans l'équipe !");
    if (verdict.multiCompetitions)
        return QStringLiteral("Impossible d'ajouter des membres car il y a plusieurs ") +
               QStringLiteral("compétitions/épreuves") +
               (compositionRegles(kind).multiJournee ? QString() : QStringLiteral("/journées")) +
               QStringLiteral(" dans l'équipe !");
    return {};
}

// ---- The members of one team

void TMembresEquipe::initParams()
{
    // The three limits are given by position, so their order here must follow the fields of
    // recTailleEquipe.
    const TChampionnat &c = igCurrentChampionnat;
    nb_eleves_par_equipe = {c.getParamNbEleveParEquipe(), c.getParamNbEleveParEquipeMax(),
                            c.getParamNbEleveParEquipePourCalcul()};
}

// Returns the list supplied from outside when there is one, otherwise loads a new one that FLoaded
// owns. In the second case each call destroys the previous list, so entry pointers taken from it
// no longer hold; the methods that only look entries up therefore read FLoaded directly instead of
// calling this.
TInscriptions *TMembresEquipe::liste()
{
    if (inscriptions)
        return inscriptions;
    FLoaded.reset(); // the previous fill's entries go before the new ones load
    FLoaded = TInscriptions::createForCurrentChampionnat();
    return FLoaded.get();
}

void TMembresEquipe::fillData()
{
    // What was gathered from the previous fill is dropped, but request.sous_championnat is kept,
    // so a sub-championship already chosen is not asked for again.
    rows.clear();
    sousChampionnats.clear();
    nCompetitionId = 0;
    const TChampionnat &c = igCurrentChampionnat;
    const eChampionnatSports kind = c.getChampionnatSport();
    const TKindEquipes &equipes = kindEquipes(kind);
    const bool bSousChampionnats = c.haveSousChampionnatAccess();
    TInscriptions *list = liste();
    QVector<recMembreComposition> membres;
    bool bRefusee = false;
    for (int i = 0; list && i < list->count(); ++i) {
        rInscription &r = list->item(i)->data;
        // The event filter counts only for sports that keep members per event, and EMPTY_INT_ID as
        // competition switches it off. Competition and event must then both match.
        if (equipes.membresParEpreuve && nFilterMembreCompetitionId != EMPTY_INT_ID &&
            (r.competition.id != nFilterMembreCompetitionId || r.epreuve.id != nFilterMembreEpreuveId))
            continue;
        if (r.equipe.id != request.equipe.id || r.flag_actif != 1)
            continue;
        rMembreEquipe m;
        m.numec = r.eleve.numec_eleve;
        m.nom_prenom = r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
        m.genre_libelle_court = r.eleve.genre.libelle_court;
        m.categories_libelle = getEleveCategorieLibelle(r.eleve.numec_eleve, r.eleve.categories, true);
        m.association.numec = r.eleve.association.numec;
        m.association.sigle = r.eleve.association.sigle;
        auto &in = m.inscription;
        in.identifiant = r.identifiant;
        in.structure = r.structure.numec;
        in.competition.id = r.competition.id;
        in.competition.libelle = r.competition.libelle;
        in.competition.categorie = r.competition.categorie;
        in.competition.is_relais = r.competition.is_relais;
        in.epreuve.id = r.epreuve.id;
        in.epreuve.libelle = r.epreuve.libelle;
        in.journee.numero = r.journee.numero;
        in.journee.date = r.journee.debut;
        if (bSousChampionnats) {
            in.sous_championnat.id = r.sous_championnat.id;
            in.sous_championnat.nom = r.sous_championnat.nom;
        }
        // Gathers each distinct pair of id and name once, as "id|name". resoudreSousChampionnat
        // relies on this form and on the absence of duplicates to tell one sub-championship from
        // several.
        if (r.sous_championnat.id > 0) {
            const QString key = QString::number(r.sous_championnat.id) + QLatin1Char('|') + r.sous_championnat.nom;
            if (!sousChampionnats.contains(key))
                sousChampionnats << key;
        }
        if (equipes.inscriptionRefusee && equipes.inscriptionRefusee(r))
            bRefusee = true;
        // Overwritten by each member, so the last one's competition remains, or 0 for an empty
        // team; fermer writes this value to the team.
        nCompetitionId = r.competition.id;
        rows << m;

        // Only what the rules compare goes into this record, which lets checkComposition work
        // without the list or the rows.
        recMembreComposition mc;
        mc.numec = m.numec;
        mc.inscriptionId = r.identifiant;
        mc.associationSigle = m.association.sigle;
        mc.categorie = r.competition.categorie;
        mc.genre = m.genre_libelle_court;
        mc.etablissementNumec = r.eleve.etablissement.numec;
        mc.competitionId = r.competition.id;
        mc.epreuveId = r.epreuve.id;
        mc.journeeNumero = r.journee.numero;
        membres << mc;
    }
    // The championship's limits from initParams apply unless the sport sets a size per event. That
    // lookup needs a member to name the event, hence the test for an empty team before last().
    recTailleEquipe taille = nb_eleves_par_equipe;
    if (equipes.tailleEpreuve && !membres.isEmpty()) // the member whose competition the team keeps
        taille = equipes.tailleEpreuve(membres.last().competitionId, membres.last().epreuveId);

    recCompositionSousChampionnat sc;
    sc.actif = bSousChampionnats;
    if (bSousChampionnats) {
        // the mandatory choice opens only when there is something to choose
        const QString message = resoudreSousChampionnat();
        // The question is put only if the sub-championship is still unsettled, a chooser is
        // connected and the filtered competition offers at least one row.
        if (!message.isEmpty() && choisirSousChampionnat &&
            !sousChampionnatsListe(nFilterMembreCompetitionId).isEmpty()) {
            const recSousChampionnatResult r =
                choisirSousChampionnat(EMPTY_INT_ID, nFilterMembreCompetitionId, true, message);
            // An answer without a positive id leaves the request unset, so the next fill can ask
            // again.
            if (r.id > 0)
                setSousChampionnat(r.id, r.nom);
        }
        sc.nom = request.sous_championnat.nom;
    }
    verdict = checkComposition(kind, membres, taille, bRefusee, sc);
}

// Settles the sub-championship for new members without asking where possible. An empty return
// means there is nothing to ask: the championship does not use them, one is already set, or all
// members that have one share it, in which case it is adopted here. Otherwise the returned text is
// the question for the chooser, worded for several or for none.
QString TMembresEquipe::resoudreSousChampionnat()
{
    if (!igCurrentChampionnat.haveSousChampionnatAccess() || request.sous_championnat.id != EMPTY_INT_ID)
        return {};
    if (sousChampionnats.size() == 1) {
        const QString key = sousChampionnats.first();
        // Cuts at the first bar only, since the id is digits and the name may contain bars:
        // "12|Nord|Est" gives 12 and "Nord|Est".
        const int bar = int(key.indexOf(QLatin1Char('|')));
        setSousChampionnat(key.left(bar).toInt(), key.mid(bar + 1));
        return {};
    }
    if (sousChampionnats.size() > 1)
        return QStringLiteral("L'équipe possède des membres dans plusieurs sous-championnats,\r\nmerci de préciser "
                              "celui qui sera utilisé\r\npour les ajouts de nouveaux membres.");
    return QStringLiteral("L'équipe ne possède pas de sous-championnat,\r\nmerci de préciser le sous-championnat qui "
                          "sera utilisé\r\npour les ajouts de membres.");
}

void TMembresEquipe::setSousChampionnat(int nId, const QString &sNom)
{
    request.sous_championnat.id = nId;
    request.sous_championnat.nom = sNom;
}

// Gives the requested sub-championship to the entries shown in rows. The database comes first, and
// a failed transaction returns false with rows and list unchanged, so that memory does not run
// ahead of what is stored.
bool TMembresEquipe::affecterSousChampionnatATous()
{
    const int id = request.sous_championnat.id;
    const bool written = runWritesInTransaction(QStringLiteral("updateSousChampionnatInscriptionJournee"), [&] {
        for (const rMembreEquipe &m : rows)
            updateSousChampionnatInscriptionJournee(m.inscription.structure, m.inscription.competition.id,
                                                    m.inscription.epreuve.id, m.inscription.journee.numero,
                                                    m.inscription.identifiant, id);
    });
    if (!written)
        return false;
    // Only a list supplied from outside needs the new values copied in; one that the team loaded
    // itself is read afresh at the next fill.
    TInscriptions *list = inscriptions;
    for (rMembreEquipe &m : rows) {
        m.inscription.sous_championnat.id = id;
        m.inscription.sous_championnat.nom = request.sous_championnat.nom;
        for (int i = 0; list && i < list->count(); ++i) {
            rInscription &r = list->item(i)->data;
            if (r.identifiant == m.inscription.identifiant && r.competition.id == m.inscription.competition.id &&
                r.epreuve.id == m.inscription.epreuve.id) {
                r.sous_championnat.id = id;
                r.sous_championnat.nom = request.sous_championnat.nom;
            }
        }
    }
    return true;
}

bool TMembresEquipe::setBonusFlag(int nFlag)
{
    const TChampionnat &c = igCurrentChampionnat;
    return updateBonusEquipe(c.data.structure.numec, c.data.identifiant, request.equipe.id, nFlag);
}

// Stores the competition found by the last fill, so fillData must have run on the current members.
// The bonus value joins the same transaction only while editing and only if the championship uses
// specific values.
bool TMembresEquipe::fermer(bool bEditing, int nValeurBonus)
{
    const TChampionnat &c = igCurrentChampionnat;
    return runWritesInTransaction(QStringLiteral("updateCompetitionEquipe"), [&] {
        mustWrite(updateCompetitionEquipe(request.equipe.id, nCompetitionId));
        if (bEditing && c.availablesSpecificBonusValuesInTeamEnabled())
            mustWrite(
                updateValeurBonusEquipe(c.data.structure.numec, c.data.identifiant, request.equipe.id, nValeurBonus));
    });
}

// ---- Taking entries out of the team

namespace {

// Shared by both removal methods so that the question offers the same wording; the string is built
// once, at the first call.
const QString &choixEleve()
{
    static const QString s = QStringLiteral("Retirer l'élève du relais et de l'équipe");
    return s;
}

const QString &choixRelais()
{
    static const QString s = QStringLiteral("Retirer le relais de l'équipe");
    return s;
}

// Having no team is written as id 0, whereas sansRelais marks having no relay with EMPTY_INT_ID;
// the two are not interchangeable.
void sansEquipe(rInscription &r)
{
    r.equipe.id = 0;
    r.equipe.tessor_id = EMPTY_INT_ID;
    r.equipe.nom.clear();
}

void sansRelais(rInscription &r)
{
    r.relais.id = EMPTY_INT_ID;
    r.relais.tessor_id = EMPTY_INT_ID;
    r.relais.nom.clear();
    r.relais.rang = 0;
}

// The results a member takes with him, as its kind keeps them per team.
void removeResultatsEquipe(const rInscription &r)
{
    const TChampionnat &c = igCurrentChampionnat;
    int epreuve = 0;
    // The sport decides how far the removal reaches: rr_ParEpreuve passes the entry's own event,
    // rr_ParCompetition passes EMPTY_INT_ID in its place, and rr_Aucun leaves the results
    // untouched.
    switch (kindEquipes(c.getChampionnatSport()).retrait) {
    case rr_ParCompetition:
        epreuve = EMPTY_INT_ID;
        break;
    case rr_ParEpreuve:
        epreuve = r.epreuve.id;
        break;
    case rr_Aucun:
        return;
    }
    TResultats::removeResultats(r.eleve.numec_eleve, r.structure.numec, r.competition.id, epreuve,
                                c.data.sport.identifiant, c.data.type_sport.value, c.data.mode_sport.value);
}

} // namespace

// Finds the list entry behind a row, or null. All five values are compared because one entry id
// can occur for several events and days. The pointer belongs to the list and must not be kept
// across a fill that reloads it.
TInscription *TMembresEquipe::entreeDe(const rMembreEquipe &m) const
{
    TInscriptions *list = inscriptions ? inscriptions : FLoaded.get();
    for (int i = 0; list && i < list->count(); ++i) {
        const rInscription &r = list->item(i)->data;
        if (r.identifiant == m.inscription.identifiant && r.competition.id == m.inscription.competition.id &&
            r.epreuve.id == m.inscription.epreuve.id && r.journee.numero == m.inscription.journee.numero &&
            r.structure.numec == m.inscription.structure)
            return list->item(i);
    }
    return nullptr;
}

// Returns the entries that share the relay, with the same competition, event, day and team, or the
// entry alone when it is in no relay. The argument must not be null.
QVector<TInscription *> TMembresEquipe::entreesDuRelais(TInscription *entry) const
{
    const rInscription &e = entry->data;
    if (e.relais.id <= 0)
        return {entry};
    QVector<TInscription *> v;
    TInscriptions *list = inscriptions ? inscriptions : FLoaded.get();
    for (int i = 0; list && i < list->count(); ++i) {
        const rInscription &r = list->item(i)->data;
        if (r.competition.id == e.competition.id && r.epreuve.id == e.epreuve.id &&
            r.journee.numero == e.journee.numero && r.equipe.id == e.equipe.id && r.relais.id == e.relais.id)
            v << list->item(i);
    }
    return v;
}

// Taking out the student alone plans one operation that also ends his place in the relay. Taking
// out the whole relay plans op_Equipe for its members, who leave the team but stay together as a
// relay: a relay of four gives four steps. An entry already in the plan is skipped and keeps its
// first operation.
void TMembresEquipe::planRelais(QVector<TRetrait> &plan, TInscription *entry, bool bRelaisEntier) const
{
    if (!bRelaisEntier) {
        plan.append({entry, op_EleveRelais});
        return;
    }
    for (TInscription *i : entreesDuRelais(entry)) {
        const bool planned = std::any_of(plan.cbegin(), plan.cend(), [i](const TRetrait &r) { return r.entry == i; });
        if (!planned)
            plan.append({i, op_Equipe});
    }
}

// Removes only the entry of that row. An unknown row or a declined question gives rt_Annule with
// nothing written, and a row whose entry is no longer in the list gives rt_Echec.
TMembresEquipe::eRetrait TMembresEquipe::retirerEpreuve(int row)
{
    if (row < 0 || row >= rows.size())
        return rt_Annule;
    const rMembreEquipe m = rows.at(row);
    bool bRelaisEntier = false;
    if (m.inscription.competition.is_relais) {
        const enumPerimetreAction choix = ChoosePerimetre(choixEleve(), choixRelais(), true);
        if (choix == pi_aucune)
            return rt_Annule;
        bRelaisEntier = choix == pi_toutes;
    }
    TWaitBoxOpen wait(QStringLiteral("Suppression membre"), QStringLiteral("Suppression des données du membre"));
    TInscription *entry = entreeDe(m);
    if (!entry)
        return rt_Echec;
    QVector<TRetrait> plan;
    if (m.inscription.competition.is_relais)
        planRelais(plan, entry, bRelaisEntier);
    else
        plan.append({entry, op_Tout});
    return executer(plan);
}

// Removes all entries the student of that row has in the team. It searches the list rather than
// rows, so entries the fill left out, inactive ones or those of another event, are taken too.
TMembresEquipe::eRetrait TMembresEquipe::retirerToutesEpreuves(int row)
{
    if (row < 0 || row >= rows.size())
        return rt_Annule;
    const rMembreEquipe m = rows.at(row);
    const bool bRelaisHorsEquipe = kindEquipes(igCurrentChampionnat.getChampionnatSport()).relaisHorsEquipe;
    TWaitBoxOpen wait(QStringLiteral("Suppression membre"), QStringLiteral("Suppression des données du membre"));
    TInscriptions *list = inscriptions ? inscriptions : FLoaded.get();
    enumPerimetreAction choix = pi_plus; // asked at the first entry in a relay
    QVector<TRetrait> plan;
    for (int i = 0; list && i < list->count(); ++i) {
        TInscription *entry = list->item(i);
        const rInscription &r = entry->data;
        if (r.structure.numec != m.inscription.structure || r.eleve.numec_eleve != m.numec ||
            r.equipe.id != request.equipe.id)
            continue;
        // For sports whose relays stand outside the team the message is only a warning: the entry
        // goes on to op_Tout below, which also takes it out of its relay.
        if (r.relais.id > 0 && bRelaisHorsEquipe) {
            ShowMessage(QStringLiteral("Le membre appartient à un relais !\r\nVérifier la cohérence des informations "
                                       "de relais/équipe."));
        } else if (r.relais.id > 0) {
            // pi_plus means not asked yet, so one answer serves all the student's relays; any
            // answer but pi_toutes takes out the student alone.
            if (choix == pi_plus)
                choix = ChoosePerimetre(choixEleve(), choixRelais(), false);
            planRelais(plan, entry, choix == pi_toutes);
            continue;
        }
        if (!std::any_of(plan.cbegin(), plan.cend(), [entry](const TRetrait &t) { return t.entry == entry; }))
            plan.append({entry, op_Tout});
    }
    if (plan.isEmpty())
        return rt_Annule;
    return executer(plan);
}

// Carries out the plan in two passes, database then memory, and the second runs only if the
// transaction succeeded. The entry pointers must stay valid throughout, so the list may not be
// reloaded in between. rows and verdict are not updated here; they show the removal only after
// another fillData.
TMembresEquipe::eRetrait TMembresEquipe::executer(const QVector<TRetrait> &plan)
{
    // copies: the writes read nothing of the list
    QVector<rInscription> avant;
    avant.reserve(plan.size());
    for (const TRetrait &t : plan)
        avant << t.entry->data;
    const bool written = runWritesInTransaction(QStringLiteral("retirerMembreEquipe"), [&] {
        for (int k = 0; k < plan.size(); ++k) {
            const rInscription &r = avant.at(k);
            switch (plan.at(k).operation) {
            case op_Equipe:
                updateEquipeInscriptionJournee(r.structure.numec, r.competition.id, r.epreuve.id, r.journee.numero,
                                               r.identifiant, CLEAR_INT_ID);
                break;
            // The relay link, the team link and the stored relay results go together, so the
            // student leaves no result behind in a relay he has left.
            case op_EleveRelais:
                mustWrite(updateInscriptionRelais(r.structure.numec, r.competition.id, r.epreuve.id, r.journee.numero,
                                                  r.identifiant, CLEAR_INT_ID));
                updateEquipeInscriptionJournee(r.structure.numec, r.competition.id, r.epreuve.id, r.journee.numero,
                                               r.identifiant, CLEAR_INT_ID);
                TRelaisMembres::clearResultatsStore(r);
                break;
            case op_Tout:
                removeEquipeEtRelaisFromInscriptionJournee(r.structure.numec, r.identifiant, r.journee.numero,
                                                           r.competition.id, r.epreuve.id);
                removeResultatsEquipe(r);
                break;
            }
        }
    });
    if (!written)
        return rt_Echec;
    bool bRelais = false;
    for (const TRetrait &t : plan) {
        rInscription &r = t.entry->data;
        switch (t.operation) {
        // Only the team fields change, through the shared sansEquipe after the switch; the relay
        // keeps its members, so this does not count as a relay change.
        case op_Equipe:
            break;
        case op_EleveRelais:
            TRelaisMembres::clearResultatsMemory(r);
            bRelais = true;
            break;
        case op_Tout:
            // The relay id has to be read before sansRelais overwrites it, or the change would go
            // unnoticed.
            bRelais = bRelais || r.relais.id > 0;
            sansRelais(r);
            break;
        }
        sansEquipe(r);
    }
    // Called once for the whole plan and after the last entry is updated, so a listener that reads
    // the list finds its final state.
    if (bRelais && relaisChanged)
        relaisChanged();
    return rt_Fait;
}
