/*
 * Checks how formed outdoor teams are made up and writes one block of text per team, good or bad.
 * isEquipeToCheck lets an entry through or collects the reason its labels do not classify;
 * dispatchInscription files it in its team, by event or by relay; check then counts what was filed
 * against the BM or CJ limits. Those limits follow the global igCurrentChampionnat, which has to
 * be set before a check runs. Teams hold pointers to the caller's entries, so the entries must
 * outlive the check.
 */
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"

#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <QSet>

namespace {

const QString ERREUR = QStringLiteral("-> Configuration de l'équipe : ");

// Pairs an event with its wording in the report. The helper lambda in check takes a table of
// exactly four rows, so a fifth event in one group needs that signature changed too.
struct TLibelle {
    enumAthlePleinAirEpreuve epreuve;
    const char *libelle;
};
const TLibelle SAUTS[] = {{apae_hauteur, "SAUT - hauteur"},
                          {apae_longueur, "SAUT - longueur"},
                          {apae_perche, "SAUT - perche"},
                          {apae_triplesaut, "SAUT - triple saut"}};
const TLibelle LANCERS[] = {{apae_poids, "LANCER - poids"},
                            {apae_javelot, "LANCER - javelot"},
                            {apae_disque, "LANCER - disque"},
                            {apae_marteau, "LANCER - marteau"}};
// Running events are limited by family and not by distance: an entry at 100 m and one at 200 m
// both count as speed. The list of runs at the end of check repeats these three arrays and must be
// kept in step with them.
const enumAthlePleinAirEpreuve VITESSE[] = {apae_50m, apae_80m, apae_100m, apae_120m, apae_200m, apae_400m};
const enumAthlePleinAirEpreuve HAIES[] = {apae_50mh, apae_80mh, apae_100mh, apae_110mh, apae_200mh, apae_400mh};
const enumAthlePleinAirEpreuve DISTANCE[] = {apae_800m, apae_1000m, apae_2000m, apae_3000m};

// A count within its limits, said the same way for an event, a group and the whole team.
QString cotationsCorrectes(const QString &libelle, int n, int nMin, int nMax)
{
    return libelle + QStringLiteral(" : le nombre de cotations est correct (min = %1 <= %2 <= %3 = max)")
                         .arg(nMin)
                         .arg(n)
                         .arg(nMax);
}

// Guards against a group label and an event label that both classify but contradict each other,
// such as a jump group with the shot event; dispatchInscription refuses such an entry.
bool isEpreuveDuGroupe(enumAthlePleinAirGroupe groupe, enumAthlePleinAirEpreuve e)
{
    const auto in = [e](const auto &list) { return std::find(std::begin(list), std::end(list), e) != std::end(list); };
    switch (groupe) {
    case apag_Sauts:
        return e == apae_hauteur || e == apae_longueur || e == apae_triplesaut || e == apae_perche;
    case apag_Lancers:
        return e == apae_poids || e == apae_javelot || e == apae_disque || e == apae_marteau;
    case apag_Vitesse:
        return in(VITESSE);
    case apag_Haies:
        return in(HAIES);
    case apag_Distance:
        return in(DISTANCE);
    case apag_Relais:
        return e == apae_relai || e == apae_relai_mixte;
    }
    return false;
}

// The lines of one team as its check writes them.
class TLignes {
public:
    QStringList lignes;
    bool erreur = false;      // any error of the team
    // check resets this at the start of a step, so that the step's closing line does not depend on
    // earlier errors.
    bool erreurEtape = false; // an error since the last mark

    void add(const QString &line) { lignes << line; }
    void error(const QString &text)
    {
        lignes << ERREUR + text;
        erreur = erreurEtape = true;
    }
    // Per event: 0 to the maximum.
    void checkEpreuve(const QString &libelle, int n)
    {
        const int nMin = TAthlePleinAirCheckEquipes::getCotationsMin();
        const int nMax = TAthlePleinAirCheckEquipes::getCotationsMax();
        if (n > nMax)
            error(libelle + QStringLiteral(" : trop de cotations (%1 > max = %2)").arg(n).arg(nMax));
        else if (n < nMin)
            error(libelle + QStringLiteral(" : pas assez de cotations (%1 < min = %2)").arg(n).arg(nMin));
        else
            add(cotationsCorrectes(libelle, n, nMin, nMax));
    }
    void checkGroupe(const QString &libelle, int n)
    {
        // The limits are 3 to 6 entries in BM and 4 to 4 in CJ, so a CJ group must hold exactly
        // four: 3 gives the lower error and 5 the upper one.
        const int nMin = TAthlePleinAirCheckEquipes::getCotationsGroupeMin();
        const int nMax = TAthlePleinAirCheckEquipes::getCotationsGroupeMax();
        if (n < nMin)
            error(libelle + QStringLiteral(" : nombre de cotations incorrect (%1 inférieur à %2)").arg(n).arg(nMin));
        else if (n > nMax)
            error(libelle + QStringLiteral(" : nombre de cotations incorrect (%1 supérieur à %2)").arg(n).arg(nMax));
        else
            add(cotationsCorrectes(libelle, n, nMin, nMax));
    }
    // BM: at most 3 entries an event, and entries in at least 2 of the events.
    void checkEpreuvesBM(const QString &prefixe, const QString &seulement, const QVector<int> &counts)
    {
        // Two separate rules on the same counts. With 4, 0, 0 and 1 the first event breaks the
        // maximum of 3 and adds an error, while two events have entries, which meets the second
        // rule.
        int nEpreuves = 0;
        for (int n : counts) {
            if (n > TAthlePleinAirCheckEquipes::getCotationsEpreuvesMax())
                error(prefixe + QStringLiteral(" : trop d'inscriptions dans une même épreuves"));
            if (n > 0)
                ++nEpreuves;
        }
        if (nEpreuves < 2)
            error(prefixe + QStringLiteral(" : pas assez d'épreuves différentes dans les inscriptions (seulement") +
                  seulement + QStringLiteral("%1 / 3)").arg(nEpreuves));
    }
};

} // namespace

// ---------------------------------------------------------------- one team

TAthlePleinAirCheckEquipeRelais *TAthlePleinAirCheckEquipe::getRelais(int nId)
{
    for (const auto &r : relais)
        if (r->id == nId)
            return r.get();
    // Created on first sight of the id. The vector holds owning pointers, so the returned address
    // stays valid when later relays make the vector grow.
    relais.push_back(std::make_unique<TAthlePleinAirCheckEquipeRelais>());
    relais.back()->id = nId;
    return relais.back().get();
}

int TAthlePleinAirCheckEquipe::countInscriptions() const
{
    int n = 0;
    for (const auto &list : epreuves)
        n += int(list.size());
    return n;
}

bool TAthlePleinAirCheckEquipe::dispatchInscription(const TInscription &inscription, QStringList *)
{
    const rInscription &r = inscription.data;
    // Recorded before the tests below, so an entry refused further down still leaves its
    // sub-championship in the list that check judges. An empty name is not recorded.
    if (!r.sous_championnat.nom.isEmpty() && !slSousChampionnats.contains(r.sous_championnat.nom))
        slSousChampionnats << r.sous_championnat.nom;
    // the labels classify: the checker has tried them before the entry came here
    const enumAthlePleinAirGroupe groupe = TRgAthlePleinAir::getGroupe(r.groupes);
    // Both lookups can throw on a label that does not classify, and nothing catches that here;
    // isEquipeToCheck has to run first.
    const enumAthlePleinAirEpreuve epreuve = TRgAthlePleinAir::getEpreuve(r.competition.libelle, r.epreuve.libelle);
    if (!isEpreuveDuGroupe(groupe, epreuve))
        return false;
    if (groupe != apag_Relais) {
        // Relay events have been kept out by the group test, so the index is an individual event.
        // The address of the caller's entry is stored, not a copy.
        epreuves[epreuve].append(&inscription);
        return true;
    }
    // Relay entries are gathered by relay id; without a positive id the entry cannot be attached
    // to a relay and is refused.
    if (r.relais.id <= 0)
        return false;
    TAthlePleinAirCheckEquipeRelais *relai = getRelais(r.relais.id);
    relai->nom = r.relais.nom;
    relai->membres.append(&inscription);
    return true;
}

void TAthlePleinAirCheckEquipe::check(TCheckEquipeFeedback &feedback)
{
    // An error in one step does not stop the next ones, so a single report covers them together.
    // CJ limits single events, BM limits variety and entries per student; the group and total
    // limits apply to both.
    const bool cj = isAthlePleinAir_CJ(igCurrentChampionnat);
    TLignes l;
    l.add(QString(65, QLatin1Char('*')));
    l.add(QStringLiteral("Equipe : ") + nom);
    if (!sous_championnat.isEmpty())
        l.add(QStringLiteral("Sous-Championnat : ") + sous_championnat);
    if (!slSousChampionnats.isEmpty()) {
        l.add(QStringLiteral("Sous-Championnat des membres : "));
        for (const QString &s : std::as_const(slSousChampionnats))
            l.add(QStringLiteral("     - ") + s);
    }
    if (slSousChampionnats.size() > 1)
        l.error(QStringLiteral("Trop de sous-championnats dans l'équipe !!!"));

    const int nMembres = countMembres();
    const int nMembresMin = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    const int nMembresMax = igCurrentChampionnat.getParamNbEleveParEquipeMax();
    if (nMembres < nMembresMin)
        l.error(QStringLiteral("Pas assez de membre dans l'équipe (%1 < %2)").arg(nMembres).arg(nMembresMin));
    else if (nMembres > nMembresMax)
        l.error(QStringLiteral("Trop de membre dans l'équipe (%1 > %2)").arg(nMembres).arg(nMembresMax));

    // the relay
    l.erreurEtape = false;
    const auto quoted = [](const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    if (relais.empty()) {
        l.error(cj ? QStringLiteral("Aucun relais 4x100m n'est rattaché à cette équipe")
                   : QStringLiteral("Aucun relais n'est rattaché à cette équipe"));
    } else if (relais.size() > 1) {
        l.error(QStringLiteral("Trop de relais (%1) sont rattachés à cette équipe").arg(relais.size()));
    } else {
        const TAthlePleinAirCheckEquipeRelais &r = *relais.front();
        const int n = int(r.membres.size());
        if (n < TAthlePleinAirCheckEquipes::getMembreRelaisMin())
            l.error(QStringLiteral("Le relais ") + quoted(r.nom) +
                    QStringLiteral(" ne contient pas assez de membres (%1 / %2)")
                        .arg(n)
                        .arg(TAthlePleinAirCheckEquipes::getMembreRelaisMin()));
        else if (n > TAthlePleinAirCheckEquipes::getMembreRelaisMax())
            l.error(QStringLiteral("Le relais ") + quoted(r.nom) +
                    QStringLiteral(" contient trop de membres (%1 / %2)")
                        .arg(n)
                        .arg(TAthlePleinAirCheckEquipes::getMembreRelaisMax()));
    }
    // Depends on the relay step alone: a team with too few members but a proper relay still gets
    // this line, inside a block that ends in the error list.
    if (!l.erreurEtape)
        l.add(QStringLiteral("L'équipe contient bien un relais"));

    // steps 5 to 10 decide the GENERAL line
    l.erreurEtape = false;
    QSet<QString> individuels;
    for (const auto &list : epreuves)
        for (const TInscription *i : list)
            individuels.insert(i->data.eleve.numec_eleve);
    // Kept apart from erreurEtape, which goes on collecting errors down to the GENERAL line.
    bool membresCotes = true;
    for (const auto &r : relais)
        for (const TInscription *m : r->membres)
            if (!individuels.contains(m->data.eleve.numec_eleve)) {
                membresCotes = false;
                l.error(QStringLiteral("Le membre ") +
                        quoted(m->data.eleve.nom + QLatin1Char(' ') + m->data.eleve.prenom) +
                        QStringLiteral(" du relais ") + quoted(r->nom) +
                        QStringLiteral(" n'est pas inscrit dans une autre épreuve !"));
            }
    if (membresCotes)
        l.add(QStringLiteral("Chaque membre du relais possède une cotation individuelle"));

    const auto count = [this](enumAthlePleinAirEpreuve e) { return int(epreuves[e].size()); };
    const auto total = [&count](const auto &list) {
        int n = 0;
        for (enumAthlePleinAirEpreuve e : list)
            n += count(e);
        return n;
    };
    // One path for jumps and throws. CJ judges each of the four events against 0 to 3; BM judges
    // the four counts together. The group total is checked in both. In BM, counts of 2, 2, 1 and 0
    // pass: no event over 3, three events used, and 5 entries within 3 to 6.
    const auto groupeDeLibelles = [&](const TLibelle(&libelles)[4], const QString &prefixeBM, const QString &seulement,
                                      const QString &groupe) {
        QVector<int> counts;
        int n = 0;
        for (const TLibelle &lib : libelles) {
            counts << count(lib.epreuve);
            n += count(lib.epreuve);
            if (cj)
                l.checkEpreuve(QString::fromUtf8(lib.libelle), count(lib.epreuve));
        }
        if (!cj)
            l.checkEpreuvesBM(prefixeBM, seulement, counts);
        l.checkGroupe(groupe, n);
    };
    groupeDeLibelles(SAUTS, QStringLiteral("SAUTS"), QStringLiteral(" "), QStringLiteral("SAUT"));
    groupeDeLibelles(LANCERS, QStringLiteral("LANCERS"), QString(), QStringLiteral("LANCER"));

    const int nVitesse = total(VITESSE);
    const int nHaies = total(HAIES);
    const int nDistance = total(DISTANCE);
    const struct {
        const char *famille;
        int n;
    } courses[] = {{"vitesse", nVitesse}, {"haies", nHaies}, {"distance", nDistance}};
    int nFamilles = 0;
    for (const auto &c : courses) {
        // In CJ a family is treated like a single event, with 0 to 3 entries. In BM only an excess
        // over 3 is reported here.
        if (cj)
            l.checkEpreuve(QStringLiteral("COURSE - ") + QLatin1String(c.famille), c.n);
        else if (c.n > TAthlePleinAirCheckEquipes::getCotationsEpreuvesMax())
            l.error(QStringLiteral("COURSE : trop d'inscriptions dans le groupe course : ") + QLatin1String(c.famille));
        if (c.n > 0)
            ++nFamilles;
    }
    if (!cj && nFamilles < 2)
        l.error(QStringLiteral("COURSES : pas assez d'épreuves différentes dans les inscriptions (seulement %1 / 3)")
                    .arg(nFamilles));
    l.checkGroupe(QStringLiteral("COURSE"), nVitesse + nHaies + nDistance);

    // BM allows 15 to 18 entries, CJ exactly 12. The CJ figure equals three groups of four, and
    // the BM maximum three groups of six.
    const int nTotal = countInscriptions();
    const int nMin = TAthlePleinAirCheckEquipes::getInscriptionsMin();
    const int nMax = TAthlePleinAirCheckEquipes::getInscriptionsMax();
    if (nTotal < nMin)
        l.error(
            QStringLiteral("Le nombre d'inscriptions n'est pas suffisant (seulement %1 < %2)").arg(nTotal).arg(nMin));
    else if (nTotal > nMax)
        l.error(QStringLiteral("Le nombre d'inscriptions est trop important (%1 > %2)").arg(nTotal).arg(nMax));

    // BM allows a student one entry in each of the three groups. The set of students seen starts
    // empty for each group, so a jump and a throw by one student pass, while three jumps give two
    // error lines.
    if (!cj) {
        const auto uneParEleve = [&](std::initializer_list<enumAthlePleinAirEpreuve> groupe, const char *nomGroupe) {
            QSet<QString> vus;
            for (enumAthlePleinAirEpreuve e : groupe)
                for (const TInscription *i : std::as_const(epreuves[e])) {
                    const rEleve &eleve = i->data.eleve;
                    if (!vus.contains(eleve.numec_eleve)) {
                        vus.insert(eleve.numec_eleve);
                        continue;
                    }
                    l.error(QStringLiteral("L'élève ") + eleve.nom + QLatin1Char(' ') + eleve.prenom +
                            QStringLiteral(" possède plusieurs inscriptions en ") + QLatin1String(nomGroupe));
                }
        };
        uneParEleve({apae_hauteur, apae_longueur, apae_perche, apae_triplesaut}, "saut");
        uneParEleve({apae_poids, apae_javelot, apae_disque, apae_marteau}, "lancer");
        // Speed, hurdles and distance are one group here: a student entered at 100 m and 800 m is
        // reported. An event added to a family array but not to this list would escape the test.
        uneParEleve({apae_50m, apae_80m, apae_100m, apae_120m, apae_200m, apae_400m, apae_50mh, apae_80mh, apae_100mh,
                     apae_110mh, apae_200mh, apae_400mh, apae_800m, apae_1000m, apae_2000m, apae_3000m},
                    "courses");
    }
    // Looks back to the step after the relay, so errors on team size or on the number of relays do
    // not suppress this line. The block then goes whole to one list: a single error anywhere sends
    // the correct lines to the error list as well.
    if (!l.erreurEtape)
        l.add(cotationsCorrectes(QStringLiteral("GENERAL"), nTotal, nMin, nMax));

    (l.erreur ? feedback.error : feedback.succes) << l.lignes;
}

// ---------------------------------------------------------------- the teams

int TAthlePleinAirCheckEquipes::getValuesAthle(int nValueBM, int nValueCJ)
{
    // Whatever is not CJ gets the BM value; no error is raised for another kind of championship.
    return isAthlePleinAir_CJ(igCurrentChampionnat) ? nValueCJ : nValueBM;
}

bool TAthlePleinAirCheckEquipes::isChallengePourEquipe(int nSousChampionnatId, const QString &sSousChampionnatNom)
{
    return TRgAthlePleinAir::isChallengePourEquipe(igCurrentChampionnat.getChampionnatSport(), nSousChampionnatId,
                                                   sSousChampionnatNom);
}

bool TAthlePleinAirCheckEquipes::isInscriptionRelaisMedley(const TInscription &inscription)
{
    return TRgAthlePleinAir::isRelaisMedley(inscription.data.competition.libelle);
}

void TAthlePleinAirCheckEquipes::checkWith(const TInscriptions &inscriptions, int pEquipeId,
                                           TCheckEquipeFeedback &feedback)
{
    // Set before the base pass, because isEquipeToCheck reads the team id and fills the error
    // list, which is emptied so that a second run does not repeat old errors.
    FEquipeId = pEquipeId;
    FErreurs.clear();
    TBaseCheckEquipes::checkWith(inscriptions, feedback);
    feedback.error << FErreurs;
}

bool TAthlePleinAirCheckEquipes::isEquipeToCheck(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (FEquipeId != EMPTY_INT_ID && r.equipe.id != FEquipeId)
        return false;
    if (!isChallengePourEquipe(r.sous_championnat.id, r.sous_championnat.nom) || isInscriptionRelaisMedley(inscription))
        return false;
    // Called only to see whether they throw; the results are dropped. The group is tried first, so
    // an entry with two bad labels reports the group alone. Catching here keeps one bad label from
    // ending the check of the other entries.
    try {
        TRgAthlePleinAir::getGroupe(r.groupes);
        TRgAthlePleinAir::getEpreuve(r.competition.libelle, r.epreuve.libelle);
    } catch (const std::exception &e) {
        const QString line = QString::fromUtf8(e.what());
        if (!FErreurs.contains(line))
            FErreurs << line;
        return false;
    }
    return true;
}

std::unique_ptr<TBaseCheckEquipe> TAthlePleinAirCheckEquipes::createNewEquipe()
{
    return std::make_unique<TAthlePleinAirCheckEquipe>();
}

void registerAthlePleinAirParticipantsRules(TSportHooks &hooks)
{
    hooks.participants.checkEquipes.set(
        {cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ},
        [](TInscriptions &inscriptions, int nEquipeId, QStringList &success, QStringList &errors) {
            // A new checker for each call, so no team or error is carried over from the last one.
            // The lines are added to the caller's lists, which are not emptied first.
            TAthlePleinAirCheckEquipes check;
            TCheckEquipeFeedback feedback;
            check.checkWith(inscriptions, nEquipeId, feedback);
            success << feedback.succes;
            errors << feedback.error;
        });
}
