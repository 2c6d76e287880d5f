/*
 * Composes teams per sports association from a flat list of entries. dispatche drops the unusable
 * entries, puts the others in their association's eleves pool, then runs creerEquipesAutomatiques
 * on the associations for "BM" and again for "CJ". Each pass rebuilds the age group's pool and
 * relay lists, asks for four swimmers and both kinds of relay, and hands relay pairs to
 * createEquipe. Results stay in the association, teams in equipes and refusals in raisons, and the
 * feedback methods turn them into text afterwards. Entries are borrowed pointers and must outlive
 * the manager's use of them.
 */
#include "sports/swimming/rules/rgNatationEquipeAuto.h"

#include "core/uConstantes.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "rules/rgBaseCheckEquipe.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

namespace {

// These codes do more than select the rules: they are also searched for, case included, in the
// sub-championship names and printed in the feedback, so changing one changes all three.
const QString AGE_BM = QStringLiteral("BM");
const QString AGE_CJ = QStringLiteral("CJ");

// Lets callers pass a null list when no explanation is wanted; the line is still built before the
// call.
void add(QStringList *feedbacks, const QString &line)
{
    if (feedbacks)
        feedbacks->append(line);
}

bool isRelais(const TInscription &inscription)
{
    return inscription.data.competition.is_relais;
}

} // namespace

// ---------------------------------------------------------------- relay

QString TNatationEquipeAuto_Association_Relais::getMembresStr() const
{
    QStringList noms;
    for (const auto &m : membres)
        noms << m.second->getEleveDescription();
    return noms.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- association

QString TNatationEquipeAuto_Association::getKey(const TInscription &inscription)
{
    // Ranks by the kind currently in use; dispatche passes the flag explicitly instead, from the
    // rules it has read once.
    return getKey(inscription, natationIsElite());
}

QString TNatationEquipeAuto_Association::getKey(const TInscription &inscription, bool bElite)
{
    // Subtracting from 9999 makes text order run from most to fewest points: 30 points give 9969,
    // which sorts ahead of 9987 for 12 points. The fixed widths keep text order equal to number
    // order, and competition, event and numec separate entries with equal points. The pools ignore
    // duplicates, so a second entry with the same key is not added.
    const rInscription &d = inscription.data;
    return leadPrefixeIntChar(9999 - natationSeriePoints(bElite, inscription), 4) +
           leadPrefixeIntChar(d.competition.id, 5) + leadPrefixeIntChar(d.epreuve.id, 5) + d.eleve.numec_eleve;
}

void TNatationEquipeAuto_Association::feedbackEleves(bool bElite, QStringList *feedbacks) const
{
    // Leaves before the loop, as the lines serve only the feedback.
    if (!feedbacks)
        return;
    for (int i = 0; i < eleves_for_calcul.count(); ++i) {
        const TInscription &e = *eleves_for_calcul.object(i);
        const rInscription &d = e.data;
        // leftJustified pads without cutting, so a description over 40 characters shifts the rest
        // of its line instead of losing text.
        QString line = d.eleve.numec_eleve + QStringLiteral(" : ") + e.getEleveDescription().leftJustified(40) +
                       QStringLiteral(" : ") + d.epreuve.libelle.leftJustified(20) + QStringLiteral(" -> ") +
                       QString::number(natationSeriePoints(bElite, e)) + QStringLiteral(" pts");
        if (natationOf(d).serie.etat != 0)
            line += QStringLiteral(" - ") + getParticipantEtat(natationOf(d).serie.etat, true);
        feedbacks->append(line);
    }
}

void TNatationEquipeAuto_Association::feedbackRelais(const QString &sPrefixe,
                                                     const TNatationEquipeAuto_Association_Relais &r4N,
                                                     const TNatationEquipeAuto_Association_Relais &rNL,
                                                     QStringList *feedbacks) const
{
    // Runs the same two lines for each relay, medley first: name, id, points and size, then the
    // members.
    for (const auto &[r, code] : {std::pair{&r4N, "4N"}, std::pair{&rNL, "NL"}}) {
        const QString relais = sPrefixe + QStringLiteral(" : Relais ") + QLatin1String(code);
        add(feedbacks, relais + QStringLiteral(" :") + r->nom + QLatin1Char('[') + QString::number(r->id) +
                           QLatin1Char(']') + QStringLiteral(" -> ") + QString::number(r->points) +
                           QStringLiteral(" points, membres : ") + QString::number(r->membres.size()));
        add(feedbacks, relais + QStringLiteral(" : ") + r->getMembresStr());
    }
}

// Adds the age group's entries to eleves_for_calcul and returns how many different students they
// belong to. The pool is not emptied here, so the caller must clear it first; only the count of
// individual entries is reset. A student with three eligible entries adds three to the pool and
// one to the result.
int TNatationEquipeAuto_Association::countEleves(const QString &sAge, QStringList *feedbacks)
{
    individuel_par_numecs.clear();
    QStringList numecs;
    for (int i = 0; i < eleves.count(); ++i) {
        TInscription &e = *eleves.object(i);
        rEleve &eleve = e.data.eleve;
        const QString type = getEleveTypeCategoriePrincipale(eleve.numec_eleve, eleve.categories);
        const bool m2 = haveEleveSpecificCategorie(eleve.numec_eleve, eleve.categories, QStringLiteral("M2"));
        bool eligible = false;
        if (sAge == AGE_BM) {
            eligible = type == QLatin1String("P") || type == QLatin1String("B") || type == QLatin1String("M");
        } else if (sAge == AGE_CJ) {
            // A second-year minime counts in both age groups: as an "M" for BM and through the M2
            // test for CJ.
            eligible = type == QLatin1String("C") || type == QLatin1String("J") || m2;
            // The BM pass has run by now for every association, so a student it placed is refused
            // here and cannot swim in two teams. The feedback line is repeated for each of the
            // student's entries.
            if (m2 && eleves_m2_dans_equipes.contains(eleve.numec_eleve)) {
                eligible = false;
                add(feedbacks,
                    QStringLiteral("M2 : ") + e.getEleveDescription() + QStringLiteral(" déjà dans équipe !!!"));
            }
        }
        if (!eligible)
            continue;
        // Reuses the key from eleves, so the age group's pool keeps the same ranking. Relay
        // entries go in too; they are left out only of the individual count below.
        eleves_for_calcul.add(eleves.at(i), &e);
        if (!isRelais(e))
            individuel_par_numecs[eleve.numec_eleve] += 1;
        if (!numecs.contains(eleve.numec_eleve))
            numecs << eleve.numec_eleve;
    }
    return int(numecs.size());
}

// Groups relay entries, which come one per member, into one object per relay id. The first entry
// met creates the relay and sets its name and points; later ones only add a member.
void TNatationEquipeAuto_Association::addInRelais(TInscription &inscription, TNatationEquipeAutoRelaisList &list)
{
    const rInscription &d = inscription.data;
    TNatationEquipeAuto_Association_Relais *relais = nullptr;
    for (const auto &r : list)
        if (r.second->id == d.relais.id)
            relais = r.second.get();
    if (!relais) {
        auto r = std::make_unique<TNatationEquipeAuto_Association_Relais>();
        r->id = d.relais.id;
        r->nom = d.relais.nom;
        r->points = natationSeriePoints(inscription);
        const QString key = leadPrefixeIntChar(9999 - r->points, 4) + leadPrefixeIntChar(d.competition.id, 5) +
                            leadPrefixeIntChar(d.epreuve.id, 5) + leadPrefixeIntChar(d.relais.id, 5);
        // Taken before the move, which leaves r empty. The object itself does not move when the
        // list grows, so the pointer stays good.
        relais = r.get();
        list.emplace_back(key, std::move(r));
    }
    // The entry's address is kept, not a copy, so the relay depends on the entry staying alive.
    relais->membres.emplace_back(inscription.getSortIdentifiant(), &inscription);
}

// Sorts the association's relay entries into medley and freestyle lists and tells whether both
// have at least one. Entries are read in the order of eleves, and the lists keep that order.
bool TNatationEquipeAuto_Association::haveRelais(const QString &sAge)
{
    // The trailing space is part of each tag: "BF " is found in a label only where a space follows
    // the letters. An age other than BM gets the CJ tags.
    static const QStringList tagsBM{QStringLiteral("BG "), QStringLiteral("BF "), QStringLiteral("B MIXTE "),
                                    QStringLiteral("MF "), QStringLiteral("MG "), QStringLiteral("M MIXTE ")};
    static const QStringList tagsCJ{QStringLiteral("CJF "), QStringLiteral("CJG "), QStringLiteral("CJ MIXTE ")};
    const QStringList &tags = sAge == AGE_BM ? tagsBM : tagsCJ;
    // Scans only while both lists are empty; a second call in the same pass would otherwise add
    // each member again.
    if (relais.relais_4N.empty() && relais.relais_NL.empty()) {
        for (int i = 0; i < eleves.count(); ++i) {
            TInscription &e = *eleves.object(i);
            if (!isRelais(e) || e.data.relais.id <= 0)
                continue;
            const QString competition = cleanStringToToken(e.data.competition.libelle);
            if (std::none_of(tags.begin(), tags.end(), [&](const QString &t) { return competition.contains(t); }))
                continue;
            // The event must match exactly after cleaning, so a relay over another distance or
            // stroke goes into neither list.
            const QString epreuve = cleanStringToToken(e.data.epreuve.libelle);
            if (epreuve == QLatin1String("4X25M NL") || epreuve == QLatin1String("4X50M NL"))
                addInRelais(e, relais.relais_NL);
            else if (epreuve == QLatin1String("4X25M 4 NAGES") || epreuve == QLatin1String("4X50M 4 NAGES"))
                addInRelais(e, relais.relais_4N);
        }
    }
    return !relais.relais_4N.empty() && !relais.relais_NL.empty();
}

bool TNatationEquipeAuto_Association::creerEquipesAutomatiques(const QString &sAge, int nSousChampionnat,
                                                               QStringList *feedbacks)
{
    // Both steps below rely on this: countEleves only adds to the pool, and haveRelais does not
    // scan again when a list is filled, so BM data would otherwise serve for CJ. equipes and
    // raisons are kept, since they gather the results of both passes.
    eleves_for_calcul.clear();
    relais.relais_4N.clear();
    relais.relais_NL.clear();
    // dispatche sets regles beforehand; an association used without it reads the current rules at
    // each pass.
    const rNatationEquipeRegles r = regles ? *regles : rNatationEquipeRegles::courantes();
    const QString prefixe = sAge + QStringLiteral(" : Association : ") + sigle;
    const QString groupe = sAge == AGE_BM ? QStringLiteral("BM (benjamins, minimes)")
                                          : QStringLiteral("CJ (cadets, juniors, minimes 2e année)");
    // why the age group formed none, as the organiser reads it; a reason of every age group once
    const auto raison = [&](const QString &pourquoi, bool bGroupe = true) {
        const QString ligne = bGroupe ? groupe + QStringLiteral(" : ") + pourquoi : pourquoi;
        if (!raisons.contains(ligne))
            raisons << ligne;
    };
    add(feedbacks, QString());
    add(feedbacks, prefixe + QStringLiteral(" **********************************"));
    // Counts entries, not students. One swimmer with four swims gets past this test and is stopped
    // by the next, which counts distinct students.
    if (eleves.count() < 4) {
        add(feedbacks, prefixe + QStringLiteral(" -> à moins de 4 élèves au total !"));
        feedbackEleves(r.elite, feedbacks);
        // Written without the age group because the count covers the whole association: both
        // passes produce the same line, and raison keeps it once.
        raison(QStringLiteral("%1 avec un temps ou un état en série, il en faut au moins 4")
                   .arg(getTextTools_Nombre(eleves.count(), QStringLiteral("nage"))),
               false);
        return false;
    }
    if (const int n = countEleves(sAge, feedbacks); n < 4) {
        add(feedbacks,
            prefixe + QStringLiteral(" -> à moins de 4 élèves dans la catégorie (") + sAge + QStringLiteral(") !"));
        feedbackEleves(r.elite, feedbacks);
        // an age group the association does not swim in is no reason
        if (n > 0)
            raison(QStringLiteral("%1 de ces catégories avec un temps ou un état en série, il en faut au moins 4")
                       .arg(getTextTools_Nombre(n, QStringLiteral("élève"))));
        return false;
    }
    if (!haveRelais(sAge)) {
        if (relais.relais_4N.empty())
            add(feedbacks, prefixe + QStringLiteral(" -> Pas de relais 4 Nages !"));
        if (relais.relais_NL.empty())
            add(feedbacks, prefixe + QStringLiteral(" -> Pas de relais Nages Libres !"));
        // Read from the freestyle side: with none, the medley list decides between "neither" and
        // "no freestyle"; otherwise the medley must be the one missing, since haveRelais returned
        // false.
        const QString manquants = relais.relais_NL.empty() ? relais.relais_4N.empty()
                                                                 ? QStringLiteral("aucun relais 4 nages ni nage libre")
                                                                 : QStringLiteral("aucun relais nage libre")
                                                           : QStringLiteral("aucun relais 4 nages");
        raison(manquants + QStringLiteral(" de ces catégories avec un temps ou un état en série"));
        return false;
    }
    // Tries one relay pair and, on failure, turns the refusEquipe left by createEquipe into a
    // reason. A later attempt replaces refusEquipe, so it has to be saved straight away.
    const auto essayer = [&](TNatationEquipeAuto_Association_Relais &r4N, TNatationEquipeAuto_Association_Relais &rNL) {
        if (createEquipe(eleves_for_calcul, nSousChampionnat, r4N, rNL, r, feedbacks))
            return true;
        raison(refusEquipe);
        return false;
    };
    if (relais.relais_4N.size() == 1 && relais.relais_NL.size() == 1) {
        add(feedbacks, prefixe + QStringLiteral(" Cas simple : 1 relais de chaque"));
        feedbackEleves(r.elite, feedbacks);
        auto &r4N = *relais.relais_4N.front().second;
        auto &rNL = *relais.relais_NL.front().second;
        feedbackRelais(prefixe, r4N, rNL, feedbacks);
        return essayer(r4N, rNL);
    }
    add(feedbacks, prefixe + QStringLiteral(" Cas complexe : ") + QString::number(relais.relais_4N.size()) +
                       QStringLiteral(" relais 4N, ") + QString::number(relais.relais_NL.size()) +
                       QStringLiteral(" relais NL"));
    feedbackEleves(r.elite, feedbacks);
    // Ids of relays already in a team of this pass. Only a successful attempt adds to it, so a
    // relay that was refused with one partner is tried again with the next.
    QList<qint32> utilises;
    bool bResult = false;
    for (const auto &p4N : relais.relais_4N) {
        for (const auto &pNL : relais.relais_NL) {
            auto &r4N = *p4N.second;
            auto &rNL = *pNL.second;
            add(feedbacks, QString());
            add(feedbacks, prefixe + QStringLiteral(" : Tentative avec les relais suivants : "));
            feedbackRelais(prefixe, r4N, rNL, feedbacks);
            // With medleys A and B and freestyles C and D, if A-C forms a team then A-D and B-C
            // are only reported as taken, and B-D is still tried. The order of the lists therefore
            // decides which pairs get the first chance.
            if (!utilises.contains(r4N.id) && !utilises.contains(rNL.id)) {
                if (essayer(r4N, rNL)) {
                    utilises << r4N.id << rNL.id;
                    bResult = true;
                }
                continue;
            }
            // This r is a relay and hides the rules of the same name inside the loop. When both
            // relays are taken, each gets its own line.
            for (const TNatationEquipeAuto_Association_Relais *r : {&r4N, &rNL})
                if (utilises.contains(r->id))
                    add(feedbacks, prefixe + QStringLiteral(" : Relais (") + r->nom + QStringLiteral(" [id:") +
                                       QString::number(r->id) + QStringLiteral("]) déjà dans une équipe !"));
        }
    }
    // True as soon as one pair formed a team, even if others were refused; those refusals remain
    // in raisons.
    return bResult;
}

void TNatationEquipeAuto_Association::feedbackEquipes(QStringList *feedbacks) const
{
    for (const auto &equipe : equipes)
        equipe->feedbackEquipes(feedbacks);
}

// ---------------------------------------------------------------- manager

int TManagerNatationEquipeAuto::getSousChampionnatId(const std::vector<recNatationSousChampionnat> &sousChampionnats,
                                                     const QString &sAge)
{
    int id = 0;
    // No early exit, so a later match replaces an earlier one.
    for (const recNatationSousChampionnat &s : sousChampionnats)
        if (s.nom.contains(sAge, Qt::CaseSensitive))
            id = s.id;
    return id;
}

// Finds the association whatever the case of its sigle, or creates it with the spelling met first.
// The vector holds pointers, so a returned reference stays valid when later associations are
// added.
TNatationEquipeAuto_Association &TManagerNatationEquipeAuto::getAssociation(const QString &sSigle)
{
    for (const auto &a : associations)
        if (a->sigle.compare(sSigle, Qt::CaseInsensitive) == 0)
            return *a;
    associations.push_back(std::make_unique<TNatationEquipeAuto_Association>());
    associations.back()->sigle = sSigle;
    return *associations.back();
}

void TManagerNatationEquipeAuto::dispatche(const QVector<TInscription *> &inscriptions,
                                           const std::vector<recNatationSousChampionnat> &sousChampionnats,
                                           QStringList *feedbacks)
{
    // read once for every team of every association
    const rNatationEquipeRegles regles = rNatationEquipeRegles::courantes();
    for (TInscription *inscription : inscriptions) {
        const rInscription &d = inscription->data;
        // An entry needs to be active and to have a heat time or a state. One with no time but a
        // state is kept; one with neither is dropped and does not even create its association.
        if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE || (natationOf(d).serie.perf <= 0 && natationOf(d).serie.etat == 0))
            continue;
        TNatationEquipeAuto_Association &association = getAssociation(d.eleve.association.sigle);
        association.regles = regles;
        // Ranked with the same elite flag that the passes use later for the points in their
        // feedback, so the listed order and points agree.
        association.eleves.add(TNatationEquipeAuto_Association::getKey(*inscription, regles.elite), inscription);
    }
    // every "BM" team of every association before any "CJ" team
    for (const QString &age : {AGE_BM, AGE_CJ}) {
        // Stays 0 when no name holds the code; the passes still run with that id.
        const int id = getSousChampionnatId(sousChampionnats, age);
        for (const auto &a : associations)
            a->creerEquipesAutomatiques(age, id, feedbacks);
    }
}

void TManagerNatationEquipeAuto::feedbackEquipes(QStringList *feedbacks) const
{
    if (!feedbacks)
        return;
    // Gathered in a separate list so that the summary can tell whether a team exists. With none,
    // it adds nothing at all, not even the reasons; those remain available from raisonsSansEquipe.
    QStringList equipes;
    feedbackEquipesAssociations(&equipes);
    *feedbacks << natationEquipesAutoRecapitulatif(equipes, raisonsSansEquipe());
}

void TManagerNatationEquipeAuto::feedbackEquipesAssociations(QStringList *feedbacks) const
{
    if (!feedbacks)
        return;
    for (const auto &a : associations) {
        // Associations without a team are skipped here and taken up by raisonsSansEquipe, whose
        // test is the opposite, so none appears in both.
        if (a->equipes.empty())
            continue;
        feedbacks->append(QString(64, QLatin1Char('-')));
        feedbacks->append(QStringLiteral("ASSOCIATION : ") + a->sigle);
        a->feedbackEquipes(feedbacks);
    }
}

QStringList TManagerNatationEquipeAuto::raisonsSansEquipe() const
{
    QStringList lignes;
    for (const auto &a : associations) {
        // One team in either age group is enough to leave the association out, even if the other
        // group recorded a reason.
        if (!a->equipes.empty())
            continue;
        for (const QString &r : std::as_const(a->raisons))
            lignes << a->sigle + QStringLiteral(" : ") + r;
        // Happens when neither pass found an eligible student: creerEquipesAutomatiques records no
        // reason for a count of zero, so the explanation is supplied here.
        if (a->raisons.isEmpty())
            lignes << a->sigle + QStringLiteral(" : aucun élève benjamin, minime, cadet ou junior avec un temps ou un "
                                                "état en série");
    }
    return lignes;
}

QString TManagerNatationEquipeAuto::associationSigle(int nAssociation) const
{
    // at() checks the index and throws std::out_of_range; a negative one becomes a huge size_t and
    // throws as well.
    return associations.at(size_t(nAssociation))->sigle;
}

int TManagerNatationEquipeAuto::countEquipes(int nAssociation) const
{
    return int(associations.at(size_t(nAssociation))->equipes.size());
}

TNatationCheckEquipe &TManagerNatationEquipeAuto::equipe(int nAssociation, int nEquipe) const
{
    // Gives write access from a const method, because constness does not pass through unique_ptr.
    // The association keeps ownership, so the reference must not outlive it.
    return *associations.at(size_t(nAssociation))->equipes.at(size_t(nEquipe));
}

QStringList natationEquipesAutoRecapitulatif(const QStringList &equipes, const QStringList &sansEquipe)
{
    // no banner over nothing
    if (equipes.isEmpty())
        return {};
    const QString etoiles(64, QLatin1Char('*'));
    QStringList lignes{etoiles, QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES"), etoiles};
    lignes << equipes;
    // The second heading appears only when there are reasons to list under it.
    if (!sansEquipe.isEmpty()) {
        lignes << QString(64, QLatin1Char('-')) << QStringLiteral("SANS EQUIPE AUTOMATIQUE");
        for (const QString &raison : sansEquipe)
            lignes << QStringLiteral("  ") + raison;
    }
    return lignes;
}

void registerNatationEquipeAuto()
{
    // Registers factories, not instances: each call of a lambda builds a new manager with no
    // associations, so results of one run do not mix with the next.
    registerManagerNatationEquipeAuto(cs_NatationElite,
                                      [] { return std::make_unique<TManagerNatationEliteEquipeAuto>(); });
    registerManagerNatationEquipeAuto(cs_NatationPromotionnel,
                                      [] { return std::make_unique<TManagerNatationPromotionnelEquipeAuto>(); });
}
