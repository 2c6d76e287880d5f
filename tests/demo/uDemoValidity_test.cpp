// The program's demo keeps the rules of its own sports, as an organiser's windows keep them: a championship of
// every kind with marks, heats and lanes as the championship's assignment deals them, the rounds the entries call
// for and values in them only, finals of their count, bibs, start orders and race starts, teams full and of one
// association and sex, every round complete. Each rule is checked on every demo championship, then broken on
// purpose on a copy of the demo, where it must find the fault.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uKindEquipes.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/rgRelaisCheck.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/rgCrossArrivees.h"
#include "sports/cross/rules/uCrossDemo.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossTemps.h"
#include "sports/cross/rules/uFinishers.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/ProgramDemo.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <ostream>
#include <set>

namespace {

// ---------------------------------------------------------------- what the rules read

QString structure()
{
    return demoDatabase().structureNumec;
}

QList<int> championnats()
{
    QList<int> ids;
    for (const QString &id : iAccessDB->getQueryList(
             QStringLiteral("SELECT FK_CHAMPIONNATS_ID FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"
                            " AND FK_STRUCTURES_NUMEC = ? ORDER BY 1"),
             {structure()}))
        ids << id.toInt();
    return ids;
}

// The championship made current with its events' parameters, and its active entries.
std::unique_ptr<TInscriptions> select(int championnat)
{
    EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, structure()));
    igEpreuvesParametres.clear();
    igEpreuvesParametres.initialiseCurrentChampionnat();
    return TInscriptions::createWithParams(structure(), championnat, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                           INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
}

eKindFamily famille()
{
    return kindFamily(convertCurrentChampionnatSportToEnum());
}

int count(const QString &sql, const SqlParams &params = {})
{
    return iAccessDB->getQueryIntValue(sql, -1, params);
}

// An entry's competition, event and day.
QString paire(const rInscription &d)
{
    return QStringLiteral("%1 %2 / %3").arg(d.competition.id).arg(d.competition.libelle, d.epreuve.libelle);
}

// What an entry stands for in a round: its student, or its relay.
QString entrant(const rInscription &d)
{
    return d.relais.id > 0 ? QStringLiteral("R%1").arg(d.relais.id) : d.eleve.numec_eleve;
}

// One round of an event as its entries hold it: each entrant's heat and lane (or order of passage).
struct TTourPlace {
    int serie = 0, place = 0;
};
struct TTourVu {
    QString nom;
    bool couloirs = true; // by lanes, else by groups and orders of passage
    int capacite = 0;     // lanes or entrants a heat holds; 0: as many as come
    int premier = 1, dernier = 0;
    bool parNiveau = false; // heats seeded by the reference: they do not interleave
    bool equilibre = true;  // heats balanced to one entrant; else (swimming) none of fewer than three
    QMap<QString, TTourPlace> entrants;
    QMap<QString, int> references;
    bool referenceTemps = true;
};

// The rounds of the current championship's entries that deal heats: athletics and swimming.
std::vector<TTourVu> toursVus(const TInscriptions &l)
{
    std::map<QString, TTourVu> tours;
    const eKindFamily f = famille();
    const bool natation = f == kf_Natation;
    const TChampionnat &c = igCurrentChampionnat;
    for (int i = 0; i < l.count(); ++i) {
        const rInscription &d = l.item(i)->data;
        if (natation) {
            const bool parEpreuve = isNatationPromotionnel(c) || isNatationElite(c);
            const recEpreuvesParametresCompetitionValues p =
                igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id);
            const int nb = parEpreuve ? p.couloir.nombre : c.getParamNbCouloirs();
            const int utilisables = parEpreuve ? p.couloir.utilisables : c.getParamNbCouloirsUtilisables();
            for (int t : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B}) {
                const rInscriptionSerie &s = TRgNatationSaisie::serieOf(*l.item(i), t);
                if (s.serie <= 0)
                    continue;
                TTourVu &v = tours[paire(d) + QStringLiteral(" tour %1").arg(t)];
                v.nom = paire(d) + QStringLiteral(" tour %1").arg(t);
                v.capacite = std::min(nb, utilisables);
                v.premier = 1;
                v.dernier = nb;
                v.parNiveau = parEpreuve && p.affectations.mode == EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE;
                v.equilibre = false;
                v.entrants[entrant(d)] = {s.serie, s.ligne};
                v.references[entrant(d)] = natationOf(d).reference.perf;
            }
            continue;
        }
        if (f != kf_AthlePleinAir && f != kf_AthleIndoor && f != kf_AthleIndoorTriathlon)
            return {};
        const recEpreuvesParametresCompetitionValues p =
            igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id);
        const enumModePlacement placement = f == kf_AthlePleinAir ? TRgAthlePleinAir::getModePlacement(d.groupes)
                                            : f == kf_AthleIndoor
                                                ? TRgAthleIndoor::getModePlacement(d.groupes)
                                                : TRgAthleIndoorTriathlon::getModePlacement(d.groupes);
        const struct {
            int tour;
            const recInscriptionTourValues *v;
        } rounds[] = {{1, &d.tours.serie}, {3, &d.tours.demi}, {2, &d.tours.finale}};
        for (const auto &r : rounds) {
            if (r.v->serie <= 0)
                continue;
            const QString nom = paire(d) + QStringLiteral(" tour %1").arg(r.tour);
            TTourVu &v = tours[nom];
            v.nom = nom;
            v.couloirs = placement == mp_SerieEtCouloir;
            v.capacite = v.couloirs
                             ? (p.couloir.nombre == NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES ? 0 : p.couloir.utilisables)
                             : p.affectations.par_serie;
            v.premier = v.couloirs ? p.couloir.numero_premier : 1;
            v.dernier = v.capacite > 0 ? v.premier + v.capacite - 1 : 0;
            v.entrants[entrant(d)] = {r.v->serie, r.v->couloir > 0 ? r.v->couloir : r.v->ordre_de_passage};
        }
    }
    std::vector<TTourVu> out;
    for (auto &[nom, v] : tours)
        out.push_back(std::move(v));
    return out;
}

// ---------------------------------------------------------------- the rules

// Heats dealt as the championship's assignment deals them: each heat within its lanes (or a group within its size),
// no lane or order twice, as few heats as the entrants need, balanced to one entrant (in swimming, none of fewer
// than three); heats seeded by the swimmers' references do not overlap.
QStringList seriesEtCouloirs()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        for (const TTourVu &t : toursVus(*l)) {
            QMap<int, QVector<QPair<QString, int>>> series; // heat -> entrant, lane
            for (auto it = t.entrants.cbegin(); it != t.entrants.cend(); ++it)
                series[it->serie].append({it.key(), it->place});
            const int n = int(t.entrants.size());
            int plus = 0, moins = INT_MAX;
            for (auto it = series.cbegin(); it != series.cend(); ++it) {
                QSet<int> vues;
                for (const auto &[e, place] : it.value()) {
                    if (place <= 0 || vues.contains(place) ||
                        (t.dernier > 0 && (place < t.premier || place > t.dernier)))
                        out << QStringLiteral("%1 : série %2, %3 en %4").arg(t.nom).arg(it.key()).arg(e).arg(place);
                    vues.insert(place);
                }
                plus = std::max(plus, int(it->size()));
                moins = std::min(moins, int(it->size()));
            }
            if (t.equilibre ? plus - moins > 1 : moins < std::min(3, n))
                out << QStringLiteral("%1 : séries de %2 à %3 inscrits").arg(t.nom).arg(moins).arg(plus);
            if (t.capacite > 0 && series.size() != (n + t.capacite - 1) / t.capacite)
                out << QStringLiteral("%1 : %2 séries pour %3 inscrits de %4 places")
                           .arg(t.nom)
                           .arg(series.size())
                           .arg(n)
                           .arg(t.capacite);
            if (!t.parNiveau)
                continue;
            // the references of one heat all better, or all worse, than those of the next
            QList<int> numeros = series.keys();
            for (int k = 1; k < numeros.size(); ++k) {
                int minA = INT_MAX, maxA = 0, minB = INT_MAX, maxB = 0;
                for (const auto &[e, place] : series[numeros[k - 1]])
                    minA = std::min(minA, t.references.value(e)), maxA = std::max(maxA, t.references.value(e));
                for (const auto &[e, place] : series[numeros[k]])
                    minB = std::min(minB, t.references.value(e)), maxB = std::max(maxB, t.references.value(e));
                if (maxA > minB && maxB > minA)
                    out << QStringLiteral("%1 : séries %2 et %3 mêlées").arg(t.nom).arg(numeros[k - 1]).arg(numeros[k]);
            }
        }
    }
    return out;
}

// The athletics events of the current championship: each one's rounds mode, qualified counts and entrants of each
// round (an entrant with a value of the round: a mark, a state, a heat).
struct TEpreuveVue {
    QString nom;
    int mode = 0, demi = 0, finale = 0;
    QSet<QString> serie, demis, finales;
};
std::map<QString, TEpreuveVue> epreuvesVues(const TInscriptions &l)
{
    std::map<QString, TEpreuveVue> out;
    const eKindFamily f = famille();
    if (f != kf_AthlePleinAir && f != kf_AthleIndoor)
        return out;
    for (int i = 0; i < l.count(); ++i) {
        const rInscription &d = l.item(i)->data;
        TEpreuveVue &e = out[paire(d)];
        const recEpreuvesParametresCompetitionValues p =
            igEpreuvesParametres.getParametres(d.competition.id, d.epreuve.id);
        e.nom = paire(d);
        e.mode = p.tour.mode;
        e.demi = p.qualifies.demi;
        e.finale = p.qualifies.finale;
        const auto tient = [](const recInscriptionTourValues &t) {
            return t.performance > 0 || t.etat > 0 || t.serie > 0;
        };
        e.serie.insert(entrant(d));
        if (tient(d.tours.demi))
            e.demis.insert(entrant(d));
        if (tient(d.tours.finale))
            e.finales.insert(entrant(d));
    }
    return out;
}

// Each event runs the rounds its entrants call for: a final only above the final's count, a semi-final only above
// the semi-final's.
QStringList toursSelonLesInscrits()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        for (const auto &[nom, e] : epreuvesVues(*l)) {
            const int n = int(e.serie.size());
            const int appele = n > e.demi ? 2 : n > e.finale ? 1 : 0;
            if (e.mode > appele)
                out << QStringLiteral("%1 : mode %2 pour %3 inscrits").arg(nom).arg(e.mode).arg(n);
        }
    }
    return out;
}

// A final holds its count (a semi-final its own), or every entrant of the round before when fewer.
QStringList finalesASonNombre()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        for (const auto &[nom, e] : epreuvesVues(*l)) {
            const int avantFinale = int(e.mode == 2 ? e.demis.size() : e.serie.size());
            if (e.mode >= 1 && int(e.finales.size()) != std::min(e.finale, avantFinale))
                out << QStringLiteral("%1 : %2 en finale de %3").arg(nom).arg(e.finales.size()).arg(e.finale);
            if (e.mode == 2 && int(e.demis.size()) != std::min(e.demi, int(e.serie.size())))
                out << QStringLiteral("%1 : %2 en demi-finale de %3").arg(nom).arg(e.demis.size()).arg(e.demi);
        }
    }
    return out;
}

// No value is stored for a round the event does not run: the semi-final and final codes of athletics, the finals'
// of gymnastics and swimming.
QStringList valeursDesSeulsToursCourus()
{
    QStringList out;
    const struct {
        eKindFamily famille;
        QList<int> codes;
        int modeMin;
        bool parCompetition;
    } rounds[] = {
        {kf_AthlePleinAir, {120, 121, 122, 123, 124, 125, 126}, 2, false},
        {kf_AthlePleinAir, {110, 111, 112, 113, 114, 115, 116}, 1, false},
        {kf_AthleIndoor, {70, 71, 72, 73, 74, 75}, 2, false},
        {kf_AthleIndoor, {60, 61, 62, 63, 64, 65}, 1, false},
        {kf_Gymnastique, {90, 91, 92, 93, 94}, 1, false},
        {kf_Natation, {20, 21, 22, 23, 24, 25}, 1, true},
        {kf_Natation, {30, 31, 32, 33, 34, 37}, 2, true},
    };
    for (int id : championnats()) {
        select(id);
        const eKindFamily f = famille();
        for (const auto &r : rounds) {
            if (r.famille != f)
                continue;
            QStringList codes;
            for (int code : r.codes)
                codes << QString::number(code);
            for (const QString &ligne : iAccessDB->getQueryList(
                     QStringLiteral("SELECT DISTINCT R.COMPETITION_ID || '|' || R.EPREUVE_ID FROM RESULTATS R JOIN"
                                    " COMPETITIONS C ON C.ID = R.COMPETITION_ID WHERE C.FK_CHAMPIONNATS_ID = ? AND"
                                    " R.TYPE_RESULTAT IN (%1)")
                         .arg(codes.join(QLatin1Char(','))),
                     {id})) {
                const int competition = ligne.section(QLatin1Char('|'), 0, 0).toInt();
                const int epreuve = ligne.section(QLatin1Char('|'), 1, 1).toInt();
                const int mode =
                    f == kf_AthlePleinAir || f == kf_AthleIndoor
                        ? igEpreuvesParametres.getParametres(competition, epreuve).tour.mode
                        : igCurrentChampionnat.getParamModeTour(competition, r.parCompetition ? EMPTY_INT_ID : epreuve);
                if (mode < r.modeMin)
                    out << QStringLiteral(
                               "championnat %1, compétition %2, épreuve %3 : codes %4 sans le tour (mode %5)")
                               .arg(id)
                               .arg(competition)
                               .arg(epreuve)
                               .arg(codes.join(QLatin1Char(' ')))
                               .arg(mode);
            }
        }
    }
    return out;
}

// Every entry of the kinds that number their bibs has one, and no two students of a championship share one (a race
// of cross-country, where bibs go by race; a team, where bibs go by team).
QStringList dossards()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        if (!igCurrentChampionnat.useDossard())
            continue;
        const bool parEquipe = igCurrentChampionnat.useDossard_ChampionnatEquipe();
        QHash<QString, QString> parDossard; // race and bib -> student or team
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.common.dossard <= 0) {
                out << paire(d) + QStringLiteral(" : ") + d.eleve.numec_eleve + QStringLiteral(" sans dossard");
                continue;
            }
            const QString cle =
                QStringLiteral("%1/%2")
                    .arg(kindFamily(convertCurrentChampionnatSportToEnum()) == kf_Cross ? d.competition.id : id)
                    .arg(d.common.dossard);
            const QString porteur = parEquipe ? QStringLiteral("équipe %1").arg(d.equipe.id) : d.eleve.numec_eleve;
            if (parDossard.contains(cle) && parDossard[cle] != porteur)
                out << QStringLiteral("championnat %1 : dossard %2 de %3 et %4")
                           .arg(id)
                           .arg(d.common.dossard)
                           .arg(parDossard[cle], porteur);
            parDossard.insert(cle, porteur);
        }
    }
    return out;
}

// Every entry is in a competition that runs the student's sex and category, as the entry window offers them; a team
// holds students of one association, and of one sex in a competition of one sex.
QStringList categoriesEtEquipes()
{
    QStringList out;
    QHash<QPair<int, int>, QVector<QPair<QString, QString>>> paires;
    for (int id : championnats()) {
        const auto l = select(id);
        QHash<int, QSet<QString>> associations, sexes;
        QHash<int, QSet<QString>> sexesCompetition;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            const QPair<int, int> cle{d.competition.id, d.epreuve.id};
            if (!paires.contains(cle))
                paires.insert(cle, getGenresCategoriesCompetition(cle.first, cle.second));
            const QString categorie = iAccessDB->getQueryStrValue(
                QStringLiteral("SELECT C.LIBELLE_LONG FROM ELEVES_CATEGORIES_SPORTS K JOIN CATEGORIES C ON C.ID ="
                               " K.FK_CATEGORIES_ID WHERE K.FK_ELEVES_NUMEC = ?"),
                {d.eleve.numec_eleve});
            if (!paires.value(cle).contains({d.eleve.genre.libelle_court, categorie.trimmed()}))
                out << paire(d) + QStringLiteral(" : ") + d.eleve.nom + QLatin1Char(' ') + d.eleve.genre.libelle_court +
                           QLatin1Char(' ') + categorie.trimmed();
            for (const auto &[genre, cat] : paires.value(cle))
                sexesCompetition[d.competition.id].insert(genre);
            if (d.equipe.id > 0) {
                associations[d.equipe.id].insert(d.eleve.association.numec);
                sexes[d.equipe.id].insert(d.eleve.genre.libelle_court);
                sexesCompetition[-d.equipe.id] = sexesCompetition.value(d.competition.id);
            }
        }
        for (auto it = associations.cbegin(); it != associations.cend(); ++it) {
            if (it->size() > 1)
                out << QStringLiteral("championnat %1 : équipe %2 de %3 associations")
                           .arg(id)
                           .arg(it.key())
                           .arg(it->size());
            if (sexesCompetition.value(-it.key()).size() == 1 && sexes.value(it.key()).size() > 1)
                out << QStringLiteral("championnat %1 : équipe %2 mixte dans une compétition d'un sexe")
                           .arg(id)
                           .arg(it.key());
        }
    }
    return out;
}

// The Elite swims score on their tables: every time earns more than the one point of a time no table scores.
QStringList natationCotee()
{
    QStringList out;
    registerNatationCotationsRules(sportHooks());
    for (int id : {DEMO_NATATION_CHAMPIONNAT_ELITE}) {
        const auto l = select(id);
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.relais.id > 0)
                continue;
            const rInscriptionSerie &s = natationOf(d).serie;
            if (s.perf > 0 && s.etat == 0 && s.cotation.points <= 1)
                out << paire(d) + QStringLiteral(" : ") + d.eleve.numec_eleve +
                           QStringLiteral(" %1 vaut %2 point").arg(s.perf).arg(s.cotation.points);
        }
    }
    return out;
}

// What each sport's window shows in red, counted in the store: racket and climbing teams outside a
// sub-championship, disqualified gymnasts with a score, rope teams of several categories or not of two.
QStringList fautesDesSports()
{
    static_assert(TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS == 80 && TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT == 83 &&
                  PARTICIPANT_ETAT_DISQUALIFIE == 2);
    static_assert(SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT == 8 && SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT == 2 &&
                  SPORTS_ESCALADE_ID_DEFAULT == 25);
    const struct {
        const char *what;
        const char *sql;
    } faults[] = {
        {"équipes de raquette ou d'escalade hors d'un sous-championnat",
         "SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ JOIN COMPETITIONS C ON C.ID = IJ.FK_COMPETITIONS_ID"
         " JOIN CHAMPIONNATS H ON H.ID = C.FK_CHAMPIONNATS_ID WHERE H.FK_SPORTS_ID IN (8, 2, 25) AND IJ.FK_EQUIPES_ID"
         " IS NOT NULL AND IJ.FK_SOUS_CHAMPIONNATS_ID IS NULL"},
        {"gymnastes disqualifiés avec une note",
         "SELECT COUNT(*) FROM RESULTATS D JOIN RESULTATS N ON N.NUMEC_ELEVE = D.NUMEC_ELEVE AND N.COMPETITION_ID ="
         " D.COMPETITION_ID AND N.EPREUVE_ID = D.EPREUVE_ID AND N.TYPE_RESULTAT = 80"
         " WHERE D.TYPE_RESULTAT = 83 AND D.VALEUR_RESULTAT = '2'"},
        {"cordées de plusieurs catégories ou pas de deux",
         "SELECT COUNT(*) FROM (SELECT IJ.FK_EQUIPES_ID FROM INSCRIPTIONS_JOURNEES IJ JOIN INSCRIPTIONS I ON I.ID ="
         " IJ.FK_INSCRIPTIONS_ID JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID JOIN ELEVES_CATEGORIES_SPORTS"
         " K ON K.FK_ELEVES_NUMEC = E.NUMEC_ELEVE WHERE IJ.FK_COMPETITIONS_ID = 1081 GROUP BY 1"
         " HAVING COUNT(DISTINCT K.FK_CATEGORIES_ID) > 1 OR COUNT(*) <> 2)"},
    };
    QStringList out;
    for (const auto &f : faults)
        if (const int n = count(QString::fromUtf8(f.sql)); n != 0)
            out << QStringLiteral("%1 : %2").arg(QString::fromUtf8(f.what)).arg(n);
    return out;
}

// Every runner who reached the finish of a cross-country race has a race time: the race has its start, before the
// arrival.
QStringList departsDesCourses()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        if (famille() != kf_Cross)
            continue;
        const auto courses = TCompetitions::CreateForChampionnat();
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (crossOf(d).etat == 0 && crossOf(d).date_heure_arrivee.value > 0 &&
                crossTempsCourse(d, *courses).isEmpty())
                out << paire(d) + QStringLiteral(" : ") + d.eleve.numec_eleve + QStringLiteral(" arrivé sans temps");
        }
    }
    return out;
}

// Every rider and rope team has its order of passage in each discipline it runs, as the start sheets print it; a
// team's order held by one of its members.
QStringList ordresDePassage()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        const eKindFamily f = famille();
        if (f == kf_Escalade) {
            TEscaladeCordeesCompetitions cordees;
            cordees.initWith(*l);
            for (const auto &[cle, g] : cordees.competitions)
                for (const auto &[nom, c] : g->cordees)
                    if (c->etat == 0 &&
                        (c->passages.difficulte <= 0 || c->passages.bloc <= 0 || c->passages.vitesse <= 0))
                        out << QStringLiteral("cordée %1 : ordres %2/%3/%4")
                                   .arg(c->nom)
                                   .arg(c->passages.difficulte)
                                   .arg(c->passages.bloc)
                                   .arg(c->passages.vitesse);
            continue;
        }
        if (f != kf_Vtt)
            continue;
        QHash<int, int> parEquipe;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (isVttEquipe(igCurrentChampionnat)) {
                parEquipe[d.equipe.id] = std::max(parEquipe.value(d.equipe.id), vttEquipeOf(d).ordre_de_passage);
                continue;
            }
            const recVttIndividuel &v = vttIndividuelOf(d);
            if (v.trial.ordre_de_passage <= 0 || v.speciale.ordre_de_passage <= 0 || v.cross.ordre_de_passage <= 0)
                out << paire(d) + QStringLiteral(" : ") + d.eleve.numec_eleve +
                           QStringLiteral(" sans ordre de passage");
        }
        for (auto it = parEquipe.cbegin(); it != parEquipe.cend(); ++it)
            if (it.value() <= 0)
                out << QStringLiteral("championnat %1 : équipe %2 sans ordre de passage").arg(id).arg(it.key());
    }
    return out;
}

// Every day of every racket championship is played: each pool's matches finished with a winner and the pool
// ranked; a day of pools alone with its final places; where the pools qualify more than the draw holds, the
// pre-round's matches decided; the draw decided from its first round to its final, the ranking led by the final's
// winner, its loser second, and some seed beaten (the places follow the matches, not the draw positions).
QStringList journeesDeRaquette()
{
    QStringList out;
    for (int id : championnats()) {
        select(id);
        if (!isChampionnatRaquette(igCurrentChampionnat))
            continue;
        auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        if (tree->journees().isEmpty())
            out << QStringLiteral("championnat %1 : aucune journée").arg(id);
        for (TInscriptionsExpertJournee *journee : tree->journees()) {
            TInscriptionsExpertJournee &j = *journee;
            const auto faute = [&](const QString &texte) {
                out << QStringLiteral("championnat %1, journée %2 : %3").arg(id).arg(j.data.numero).arg(texte);
            };
            tree->setCurrentJournee(j.data.competition, j.data.epreuve, j.data.numero);
            if (!tree->completePoules(j.data.competition, j.data.epreuve, j.data.numero))
                faute(QStringLiteral("poules incomplètes"));
            TRaquettesJourneeManager &manager = *tree->journeeManager(j);
            manager.lirePoules(*tree, j);
            manager.calculatePoulesMatchsPoints();
            int poules = 0;
            for (const auto &p : manager.poules) {
                if (p->numero <= 0)
                    continue;
                ++poules;
                const int n = int(p->participants.size());
                if (int(p->matchs.size()) != n * (n - 1) / 2 || int(p->classement.size()) != n)
                    faute(QStringLiteral("poule %1 de %2 matchs et %3 classés pour %4")
                              .arg(p->numero)
                              .arg(p->matchs.size())
                              .arg(p->classement.size())
                              .arg(n));
                for (const auto &m : p->matchs)
                    if (m->avancement != TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE ||
                        m->p1.victoire + m->p2.victoire != 1)
                        faute(QStringLiteral("poule %1, match %2 non joué").arg(p->numero).arg(m->numero));
            }
            if (poules < 2)
                faute(QStringLiteral("%1 poule").arg(poules));
            if (!tree->hasTableau(j)) {
                // a day of pools alone: every player or team with its final place, as its final ranking prints them
                QMap<QString, int> places;
                for (const TInscription *i : j.inscriptions)
                    places.insert(i->data.equipe.id > 0 ? QString::number(i->data.equipe.id)
                                                        : i->data.eleve.numec_eleve,
                                  raquettesOf(i->data).tableau.indice.calcule);
                QList<int> rangs = places.values();
                std::sort(rangs.begin(), rangs.end());
                for (int k = 0; k < rangs.size(); ++k)
                    if (rangs[k] != k + 1)
                        faute(QStringLiteral("places %1").arg(QStringList(places.keys()).join(QLatin1Char(' '))));
                continue;
            }
            const recPreTour config = manager.getPreTourConfig(*tree, j);
            if (config.nb_joueurs_pretour > 0) {
                manager.fillMatchPreTour(*tree, j);
                manager.calculatePreTourMatchsPoints();
                if (int(manager.pre_tour->matchs.size()) != config.nb_joueurs_pretour / 2)
                    faute(QStringLiteral("%1 matchs de pré-tour").arg(manager.pre_tour->matchs.size()));
                for (const auto &m : manager.pre_tour->matchs)
                    if (m->avancement != TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE ||
                        m->p1.victoire + m->p2.victoire != 1)
                        faute(QStringLiteral("pré-tour, match %1 non joué").arg(m->numero));
            }
            manager.fillTableaux(*tree, j, false);
            if (!manager.tableaux) {
                faute(QStringLiteral("aucun tableau"));
                continue;
            }
            TRgRaquetteTableau_Base &tableau = *manager.tableaux;
            tableau.calculateClassement(*tree, j, tree->feedbacks);
            const recRaquetteTableauMatch &finale = tableau.match(tableau.definition().finale);
            const QString champion = tableau.getVainqueur(finale, &j);
            const auto &classement = tableau.classement_final.classement;
            if (!isCorrectIdentifiant(champion) || classement.size() != size_t(j.inscriptions.size()) ||
                classement.size() < 2) {
                faute(QStringLiteral("tableau non décidé (%1 classés sur %2)")
                          .arg(classement.size())
                          .arg(j.inscriptions.size()));
                continue;
            }
            const TRgRaquetteTableauClassement &premier = *classement.begin()->second;
            const TRgRaquetteTableauClassement &deuxieme = *std::next(classement.begin())->second;
            const QString second = finale.p1.identifiant == champion ? finale.p2.identifiant : finale.p1.identifiant;
            if (premier.valeurs.origine != RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU || !premier.inscription ||
                premier.inscription->data.eleve.numec_eleve != champion || !deuxieme.inscription ||
                deuxieme.inscription->data.eleve.numec_eleve != second)
                faute(QStringLiteral("classement final sans le vainqueur puis le finaliste"));
            int surprises = 0;
            for (const auto &[key, c] : classement)
                surprises += c->valeurs.origine == RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU &&
                             c->classement != raquettesOf(c->inscription->data).tableau.indice.calcule;
            if (surprises == 0)
                faute(QStringLiteral("aucune tête de série battue"));
        }
    }
    return out;
}

// Every team is full by its sport's rule: as many members as the championship's team size asks, read as its kind
// reads it (the count the ranking takes, or the size itself, up to the maximum); every relay is composed as its
// rules want; a team or a relay of a competition of one sex holds that sex alone.
QStringList equipesCompletes()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        const TChampionnat &c = igCurrentChampionnat;
        const TKindEquipes &regle = kindEquipes(convertCurrentChampionnatSportToEnum());
        struct TGroupe {
            QString nom;
            QSet<QString> membres, sexes;
            int competition = 0, epreuve = 0;
        };
        QMap<int, TGroupe> equipes, relais;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.relais.id > 0 && d.relais.is_correct_relais != RELAIS_CORRECT)
                out << paire(d) + QStringLiteral(" : relais %1 incorrect").arg(d.relais.nom);
            for (auto &[groupe, cle, nom] :
                 {std::tuple{&equipes, d.equipe.id, d.equipe.nom}, std::tuple{&relais, d.relais.id, d.relais.nom}}) {
                if (cle <= 0)
                    continue;
                TGroupe &g = (*groupe)[cle];
                g.nom = paire(d) + QStringLiteral(" : ") + nom;
                g.membres.insert(d.eleve.numec_eleve);
                g.sexes.insert(d.eleve.genre.libelle_court);
                g.competition = d.competition.id;
                g.epreuve = d.epreuve.id;
            }
        }
        const auto unSexe = [](const TGroupe &g) {
            QSet<QString> sexes;
            for (const auto &[genre, categorie] : getGenresCategoriesCompetition(g.competition, g.epreuve))
                sexes.insert(genre);
            return sexes.size() == 1;
        };
        for (const TGroupe &g : std::as_const(relais))
            if (g.sexes.size() > 1 && unSexe(g))
                out << g.nom + QStringLiteral(" : relais mixte dans une compétition d'un sexe");
        for (const TGroupe &g : std::as_const(equipes)) {
            if (g.sexes.size() > 1 && unSexe(g))
                out << g.nom + QStringLiteral(" : équipe mixte dans une compétition d'un sexe");
            recTailleEquipe t{c.getParamNbEleveParEquipe(), c.getParamNbEleveParEquipeMax(),
                              c.getParamNbEleveParEquipePourCalcul()};
            if (regle.tailleEpreuve)
                t = regle.tailleEpreuve(g.competition, g.epreuve);
            int moins = 0, plus = 0;
            // no fewer than the ranking counts (else the size itself), no more than the window accepts
            switch (regle.taille) {
            case tec_Calcul:
            case tec_CalculInscriptions:
                moins = t.calcul, plus = t.max;
                break;
            case tec_Bornes:
            case tec_Competition:
                moins = t.min, plus = t.max;
                break;
            case tec_Exacte:
                moins = plus = t.min;
                break;
            case tec_PlusQueMin:
                moins = t.calcul > 0 ? t.calcul : t.min, plus = t.min;
                break;
            case tec_Aucun:
                break;
            }
            const int n = int(g.membres.size());
            if (n < moins || (plus > 0 && n > plus))
                out << g.nom + QStringLiteral(" : %1 membres pour %2 à %3").arg(n).arg(moins).arg(plus);
        }
        // gymnastics makes its teams from the results: each between the championship's least and most gymnasts,
        // of one sex but in a competition of both
        if (famille() != kf_Gymnastique)
            continue;
        const auto resultats = createGymnastiqueResultats(convertCurrentChampionnatSportToEnum());
        resultats->calculateResultats(*l);
        for (eGymnastiqueCategorie categorie : {gc_Benjamines, gc_MinimesFilles, gc_Cadettes, gc_JuniorsFilles,
                                                gc_Benjamins, gc_MinimesGarcons, gc_Cadets, gc_JuniorsGarcons})
            for (const TRgGymnastiqueEliteFemmeResultatEquipe *e : resultats->equipes.liste(categorie)) {
                QSet<QString> sexes;
                bool mixte = false; // some member's competition runs both sexes
                for (const TRgGymnastiqueResultatParticipant *m : e->membres) {
                    sexes.insert(m->participant.genre_libelle_court);
                    mixte = mixte ||
                            !unSexe(TGroupe{
                                QString(), {}, {}, m->agres.saut.competition.id, m->agres.saut.competition.epreuve.id});
                }
                const int n = int(e->membres.size());
                if (n < resultats->nNbParticipantsMinParEquipe || n > resultats->nNbParticipantsMaxParEquipe ||
                    (sexes.size() > 1 && !mixte))
                    out << QStringLiteral("championnat %1 : %2 de %3 gymnastes, %4 sexes")
                               .arg(id)
                               .arg(e->libelle())
                               .arg(n)
                               .arg(sexes.size());
            }
    }
    return out;
}

// Every final a gymnastics competition runs holds its qualified with their marks: each gymnast the final qualifies (a
// qualification place within the championship's count of finalists, no state, a score, and for the elite boys the
// minimum score) has a final score or a state, and nobody else has one.
QStringList finalesDeGymnastique()
{
    QStringList out;
    for (int id : championnats()) {
        const auto l = select(id);
        if (famille() != kf_Gymnastique)
            continue;
        const int qualifies = igCurrentChampionnat.getParamNbQualifiesEx(CHP_PARAM_NOMBRE_QUALIFIES, 5);
        QMap<QString, int> finalistes; // competition and event -> the qualified
        for (int i = 0; i < l->count(); ++i) {
            const TInscription &e = *l->item(i);
            const rInscription &d = e.data;
            if (igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id) != 1)
                continue;
            const bool qualifie = TRgGymnastique::estQualifiePourTour(e, qualifies, COMMON_TOUR_FINALE, 1);
            const bool note = d.tours.finale.performance > 0 || d.tours.finale.etat > 0;
            finalistes[paire(d)] += qualifie ? 1 : 0;
            if (qualifie != note)
                out << paire(d) + QStringLiteral(" : %1 %2 en finale, qualifié %3")
                                      .arg(d.eleve.numec_eleve)
                                      .arg(d.tours.finale.performance)
                                      .arg(qualifie);
        }
        for (auto it = finalistes.cbegin(); it != finalistes.cend(); ++it)
            if (it.value() == 0)
                out << it.key() + QStringLiteral(" : finale sans qualifié");
    }
    return out;
}

// Every value stored has the form its code's sport gave it (a number, a date and time): the values a satellite
// results file brings are checked against it, so that a form given wrongly would refuse an organiser's own file.
QStringList valeursALaFormeDeLeurCode()
{
    QStringList out;
    const auto ds = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS ORDER BY TYPE_RESULTAT"));
    for (const QVariantList row : ds->rows())
        if (const QString faute = resultatValeurRefus(row.at(0).toInt(), row.at(1).toString()); !faute.isEmpty())
            out << QStringLiteral("code %1 : \"%2\" %3").arg(row.at(0).toString(), row.at(1).toString(), faute);
    return out;
}

struct TRegle {
    const char *nom;
    std::function<QStringList()> fautes;
    // What breaks it, on a copy of the demo.
    QStringList casse;
};

void PrintTo(const TRegle &r, std::ostream *os)
{
    *os << r.nom;
}

const std::vector<TRegle> &regles()
{
    static const std::vector<TRegle> r = {
        {"séries et couloirs",
         seriesEtCouloirs,
         // one runner of the demo's nine in the BF 50 m put in a heat of his own, as a heat filled lane after lane
         {QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = '9' WHERE TYPE_RESULTAT = 104 AND COMPETITION_ID ="
                         " 1013 AND EPREUVE_ID = 1 AND NUMEC_ELEVE = (SELECT MIN(NUMEC_ELEVE) FROM RESULTATS WHERE"
                         " TYPE_RESULTAT = 104 AND COMPETITION_ID = 1013 AND EPREUVE_ID = 1)")}},
        {"tours selon les inscrits",
         toursSelonLesInscrits,
         // the BF 50 m's nine runners set to a semi-final of sixteen
         {QStringLiteral(
             "UPDATE COMPETITIONS_PARAMETRES SET VALEUR = '2' WHERE CLE = 'NOMBRE_TOURS' AND COMPETITIONS_ID ="
             " 1013 AND EPREUVES_ID = 1")}},
        {"finales à leur nombre",
         finalesASonNombre,
         // the ninth runner of the heats given a final time
         {QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID,"
                         " TYPE_RESULTAT, VALEUR_RESULTAT) SELECT NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID,"
                         " EPREUVE_ID, 110, '999' FROM RESULTATS WHERE TYPE_RESULTAT = 102 AND VALEUR_RESULTAT = '9'"
                         " AND COMPETITION_ID = 1013 AND EPREUVE_ID = 1")}},
        {"valeurs des seuls tours courus",
         valeursDesSeulsToursCourus,
         // a final mark in the groups-only long jump
         {QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID,"
                         " TYPE_RESULTAT, VALEUR_RESULTAT) SELECT FIRST 1 NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID,"
                         " EPREUVE_ID, 110, '450' FROM RESULTATS WHERE TYPE_RESULTAT = 100 AND COMPETITION_ID = 1013"
                         " AND EPREUVE_ID = 2")}},
        {"dossards",
         dossards,
         // an outdoor entry without its bib
         {QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT = 1 AND NUMEC_ELEVE = 'E000001' AND"
                         " STRUCTURE_NUMEC LIKE '%|101'")}},
        {"catégories et équipes",
         categoriesEtEquipes,
         // a boy of another association in a girls' team of the outdoor championship
         {QStringLiteral(
             "UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = (SELECT FIRST 1 IJ.FK_EQUIPES_ID FROM"
             " INSCRIPTIONS_JOURNEES IJ WHERE IJ.FK_COMPETITIONS_ID = 1013 AND IJ.FK_EQUIPES_ID IS NOT NULL)"
             " WHERE FK_COMPETITIONS_ID = 1011 AND FK_INSCRIPTIONS_ID = (SELECT FIRST 1 FK_INSCRIPTIONS_ID"
             " FROM INSCRIPTIONS_JOURNEES WHERE FK_COMPETITIONS_ID = 1011 AND FK_RELAIS_ID IS NULL)")}},
        {"fautes des sports",
         fautesDesSports,
         // a disqualified gymnast keeps a score
         {QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID,"
                         " TYPE_RESULTAT, VALEUR_RESULTAT) SELECT FIRST 1 NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID,"
                         " EPREUVE_ID, 83, '2' FROM RESULTATS WHERE TYPE_RESULTAT = 80")}},
        {"départs des courses",
         departsDesCourses,
         // the Benjamines' race without its start
         {QStringLiteral("DELETE FROM COMPETITIONS_PARAMETRES WHERE CLE = 'DATE_DEBUT' AND COMPETITIONS_ID = 1021")}},
        {"ordres de passage",
         ordresDePassage,
         // a rope team and a rider without their orders
         {QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT = 132"),
          QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT = 173")}},
        {"journées de raquette",
         journeesDeRaquette,
         // the draw of the second day of the two-day tournament cleared: its first day keeps its own
         {QStringLiteral("DELETE FROM RESULTATS WHERE COMPETITION_ID = (SELECT FIRST 1 C.ID FROM COMPETITIONS C WHERE"
                         " C.FK_CHAMPIONNATS_ID = %1) AND TYPE_RESULTAT BETWEEN %2 AND %3")
              .arg(DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES)
              .arg(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, 2))
              .arg(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, 2))}},
        {"équipes complètes",
         equipesCompletes,
         // a member taken out of a table-tennis team
         {QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = NULL WHERE FK_COMPETITIONS_ID = 1071 AND"
                         " FK_INSCRIPTIONS_ID = (SELECT FIRST 1 FK_INSCRIPTIONS_ID FROM INSCRIPTIONS_JOURNEES WHERE"
                         " FK_COMPETITIONS_ID = 1071 AND FK_EQUIPES_ID IS NOT NULL)")}},
        {"finales de gymnastique",
         finalesDeGymnastique,
         // the elite girls' floor final without its scores
         {QStringLiteral(
             "DELETE FROM RESULTATS WHERE TYPE_RESULTAT = 90 AND COMPETITION_ID = 1091 AND EPREUVE_ID = 44")}},
        {"valeurs à la forme de leur code",
         valeursALaFormeDeLeurCode,
         // a swimming time typed as it is said, a cross-country arrival as a clock reads it
         {QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = '1 min 05' WHERE TYPE_RESULTAT = 12"),
          QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = '10:10' WHERE TYPE_RESULTAT = 2")}},
        {"natation Elite cotée",
         natationCotee,
         // a BF 100 m time no table row reaches
         {QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = '50000' WHERE TYPE_RESULTAT = 12 AND COMPETITION_ID ="
                         " 1161")}},
    };
    return r;
}

// ---------------------------------------------------------------- the fixture

// The program's demo written once, each sport's rules registered as the program's start installs them.
class DemoValidityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openProgramDemoDatabase(); }
    static void TearDownTestSuite() { closeProgramDemoDatabase(); }
    void SetUp() override
    {
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerAthlePleinAirCotationsTables(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        igEpreuvesParametres.clear();
        resetCurrentChampionnat();
    }
    static std::unique_ptr<TInscriptions> selectionner(int championnat) { return select(championnat); }
};

class DemoRuleTest : public DemoValidityTest, public ::testing::WithParamInterface<TRegle> {};

TEST_P(DemoRuleTest, HoldsOnEveryChampionship)
{
    const QStringList fautes = GetParam().fautes();
    EXPECT_TRUE(fautes.isEmpty()) << fautes.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

// Broken on purpose on a copy of the demo, the rule finds the fault.
TEST_P(DemoRuleTest, FindsItsBreak)
{
    const QString demo = TFormDataModSGBD::getDatabasePathAndFileName();
    const QString copie = demo + QStringLiteral(".casse");
    delete iAccessDB;
    iAccessDB = nullptr;
    QFile::remove(copie);
    ASSERT_TRUE(QFile::copy(demo, copie));
    iAccessDB = new TDB(copie);
    for (const QString &sql : GetParam().casse)
        iAccessDB->execSQL(sql);
    const QStringList fautes = GetParam().fautes();
    resetCurrentChampionnat();
    delete iAccessDB;
    iAccessDB = new TDB(demo);
    QFile::remove(copie);
    EXPECT_FALSE(fautes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Regles, DemoRuleTest, ::testing::ValuesIn(regles()));

// ---------------------------------------------------------------- what every kind shows

// One championship of every kind the program runs, each with entries and marks.
TEST_F(DemoValidityTest, EveryKindHasAChampionshipWithMarks)
{
    std::set<eChampionnatSports> kinds;
    const QList<int> ids = championnats();
    EXPECT_GE(ids.size(), 20);
    for (int id : ids) {
        SCOPED_TRACE(id);
        const auto inscriptions = selectionner(id);
        kinds.insert(convertCurrentChampionnatSportToEnum());
        EXPECT_GT(inscriptions->count(), 0);
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM RESULTATS R JOIN COMPETITIONS C ON C.ID = R.COMPETITION_ID"
                                       " WHERE C.FK_CHAMPIONNATS_ID = ?"),
                        {id}),
                  0);
    }
    for (eChampionnatSports k : programKinds())
        EXPECT_TRUE(kinds.count(k)) << "kind " << int(k);
}

// The Critérium's results rank complete teams at both of its levels: each with the four strokes, four
// swims more and both relays, as its results print and press workbook list them.
TEST_F(DemoValidityTest, CriteriumRanksCompleteTeams)
{
    registerNatationCotationsRules(sportHooks());
    const auto inscriptions = selectionner(DEMO_NATATION_CHAMPIONNAT);
    TRgNatationCriteriumResultats resultats;
    resultats.calculateResultats(*inscriptions);
    for (const auto *niveau : {&resultats.niveaux.college_promotionnel, &resultats.niveaux.college_elite}) {
        EXPECT_TRUE(niveau->incompletes.empty());
        ASSERT_GE(niveau->equipes.size(), 2U);
        QSet<int> points;
        for (const auto &equipe : niveau->equipes) {
            SCOPED_TRACE(equipe->nom.toStdString());
            EXPECT_GE(equipe->place, 1);
            EXPECT_EQ(equipe->groupe_3.gBest_relais_4x25m_4_nages.list.size(), 4U);
            EXPECT_EQ(equipe->groupe_3.gBest_relais_4x25m_nage_libre.list.size(), 4U);
            points.insert(equipe->points);
        }
        // the times earn different points: the ranking is not a tie of every team
        EXPECT_GT(points.size(), 1);
    }
}

// Every round a competition runs is complete, as the entry windows check it before their results: no
// "pas tous renseignés"; each gymnastics programme runs the final of every apparatus but the mini-trampoline, and
// its finalists have their marks.
TEST_F(DemoValidityTest, EveryRoundIsFilled)
{
    registerVttRules(sportHooks());
    const QSet<int> gymnastique = {
        DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME,        DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME,
        DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME, DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_MIXTE,
        DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_HOMME, DEMO_GYMNASTIQUE_CHAMPIONNAT_LYCEE};
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const auto inscriptions = selectionner(id);
        // racket matches are checked by their days
        if (isChampionnatRaquette(igCurrentChampionnat))
            continue;
        TPerfsFilledSession session;
        QSet<QPair<int, int>> paires;
        int finales = 0;
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            paires.insert({r.competition.id, r.epreuve.id});
        }
        for (const auto &[competition, epreuve] : std::as_const(paires)) {
            QStringList feedback;
            const recCompletelyPerformanceFilled f =
                inscriptions->isCompletelyPerformanceFilled(competition, epreuve, false, &feedback);
            for (const recPerformancesFilledTour *tour : {&f.serie, &f.demi, &f.finale})
                EXPECT_TRUE(!tour->enable || tour->complete) << competition << "/" << epreuve << "\n"
                                                             << feedback.join(QLatin1Char('\n')).toStdString();
            finales += f.finale.enable ? 1 : 0;
        }
        // every apparatus but the mini-trampoline, which stays open to typing
        if (gymnastique.contains(id)) {
            int trampolines = 0;
            for (const auto &[competition, epreuve] : std::as_const(paires))
                trampolines += epreuve == 49;
            EXPECT_EQ(finales, paires.size() - trampolines);
        }
    }
}

// The racket championships show every shape of a racket day: pools alone, pools with a pre-round and a draw, and
// a tournament of two days, each played, so that what a day keeps of its own can be seen; that every day is played
// is the rule "journées de raquette".
TEST_F(DemoValidityTest, RacketDaysArePlayed)
{
    int seules = 0, avecPreTour = 0;
    QMap<int, int> journeesAvecPreTour; // championship -> its days with pools, a pre-round and a draw
    for (int id : championnats()) {
        selectionner(id);
        if (!isChampionnatRaquette(igCurrentChampionnat))
            continue;
        auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        for (TInscriptionsExpertJournee *j : tree->journees()) {
            if (!tree->hasTableau(*j)) {
                ++seules;
                continue;
            }
            if (tree->journeeManager(*j)->getPreTourConfig(*tree, *j).nb_joueurs_pretour > 0) {
                ++avecPreTour;
                ++journeesAvecPreTour[id];
            }
        }
    }
    EXPECT_GE(seules, 4);
    EXPECT_GE(avecPreTour, 3);
    EXPECT_EQ(journeesAvecPreTour.value(DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES), 2);
}

// "Edition des résultats" of each race finds every place filled and in sequence.
TEST_F(DemoValidityTest, EveryCrossRaceIsPlaced)
{
    const auto inscriptions = selectionner(DEMO_CROSS_CHAMPIONNAT);
    const auto finishers =
        TFinishers::createWithParams(structure(), inscriptions.get(), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    const QStringList races = iAccessDB->getQueryList(
        QStringLiteral("SELECT ID FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?"), {DEMO_CROSS_CHAMPIONNAT});
    ASSERT_GE(races.size(), 7);
    for (const QString &race : races) {
        const QString nom =
            iAccessDB->getQueryStrValue(QStringLiteral("SELECT NOM FROM COMPETITIONS WHERE ID = ?"), {race.toInt()});
        SCOPED_TRACE(nom.toStdString());
        TRgCrossArrivees ligne(*finishers, true);
        ligne.initWith(structure(), DEMO_CROSS_CHAMPIONNAT, TDateTime(), EMPTY_INT_ID, nom, race.toInt());
        for (const auto &f : finishers->list)
            ligne.fillFinisher(*f);
        EXPECT_GT(ligne.rows().size(), 0U);
        const QStringList incoherences = ligne.incoherences();
        EXPECT_TRUE(incoherences.isEmpty()) << incoherences.join(QLatin1Char('\n')).toStdString();
    }
    // and the championship ranks its teams
    EXPECT_NE(igCurrentChampionnat.getParamTypeEquipe(), QStringLiteral("NONE"));
}

// Every relay of every championship is composed as its rules want, and its members agree.
TEST_F(DemoValidityTest, EveryRelayIsCorrect)
{
    int relais = 0;
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const auto inscriptions = selectionner(id);
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            if (!r.competition.is_relais)
                continue;
            ++relais;
            EXPECT_EQ(r.relais.is_correct_relais, RELAIS_CORRECT)
                << r.competition.libelle.toStdString() << " " << r.relais.nom.toStdString();
        }
        const QStringList conflits = relaisConflits(*inscriptions);
        EXPECT_TRUE(conflits.isEmpty()) << conflits.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(relais, 0);
}

// Outdoor athletics ranks the formed teams of its two championships, each composed as the team scoring wants
// (members, one relay, the spread of events): every BM category, the CJ teams of both sexes in the Critérium.
TEST_F(DemoValidityTest, OutdoorTeamsAreRanked)
{
    const rDemoDatabase &d = demoDatabase();
    for (int championnat : {d.championnatCourant, DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ}) {
        SCOPED_TRACE(championnat);
        const auto inscriptions = selectionner(championnat);
        EXPECT_EQ(igCurrentChampionnat.getParamTypeEquipe(), QStringLiteral("FORMEE"));
        QSet<QString> categories;
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            categories.insert(r.competition.libelle);
            // each individual mark is in a column of its category's table
            if (!r.competition.is_relais) {
                EXPECT_GT(r.tours.serie.points, 1)
                    << r.competition.libelle.toStdString() << " / " << r.epreuve.libelle.toStdString() << " : "
                    << r.tours.serie.performance;
            }
        }
        TAthlePleinAirCheckEquipes check;
        TCheckEquipeFeedback feedback;
        check.checkWith(*inscriptions, EMPTY_INT_ID, feedback);
        EXPECT_TRUE(feedback.error.isEmpty()) << feedback.error.join(QLatin1Char('\n')).toStdString();
        for (const QString &categorie : std::as_const(categories))
            EXPECT_FALSE(feedback.succes.filter(QRegularExpression(QStringLiteral("^Equipe : .* - %1$").arg(categorie)))
                             .isEmpty())
                << categorie.toStdString();
        TRgAthlePleinAirResultatsFeedback scoring;
        TRgAthlePleinAirResultats calcul;
        calcul.trace_equipes = false;
        calcul.calculateResultatsForAssociation(*inscriptions, QString(), &scoring, true);
        EXPECT_TRUE(scoring.slError.isEmpty()) << scoring.slError.join(QLatin1Char('\n')).toStdString();
        int classees = 0;
        for (const auto &ss : calcul.equipes.sous_championnats)
            for (int i = 0; i < ss->equipes.list.count(); ++i)
                classees += ss->equipes.list.object(i)->isNonClassee() ? 0 : 1;
        EXPECT_GE(classees, championnat == d.championnatCourant ? 4 : 2);
    }
}

// The outdoor demo's marks score as an official scores them: in each event, the better mark never earns
// fewer points, and the marks spread over many values, not the three rows the shipped tables know.
TEST_F(DemoValidityTest, OutdoorMarksScoreByTheirRank)
{
    for (int championnat : {demoDatabase().championnatCourant, DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ}) {
        SCOPED_TRACE(championnat);
        const auto inscriptions = selectionner(championnat);
        const TAthleCotationsTables *tables = getAthleCotationsTables(acf_PleinAir);
        ASSERT_NE(tables, nullptr);
        QMap<QString, QList<std::pair<int, int>>> parEpreuve;
        QMap<QString, bool> plusGrandeMeilleure;
        QSet<int> points;
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            if (r.competition.is_relais || r.tours.serie.performance <= 0)
                continue;
            const QString cle = r.competition.libelle + QStringLiteral(" / ") + r.epreuve.libelle;
            parEpreuve[cle].append({r.tours.serie.performance, r.tours.serie.points});
            plusGrandeMeilleure[cle] = tables->getSortCotation(r.epreuve.libelle) == esc_Desc;
            points.insert(r.tours.serie.points);
        }
        ASSERT_FALSE(parEpreuve.isEmpty());
        EXPECT_GE(points.size(), 15);
        for (auto it = parEpreuve.begin(); it != parEpreuve.end(); ++it) {
            auto marques = it.value();
            std::sort(marques.begin(), marques.end());
            if (plusGrandeMeilleure[it.key()])
                std::reverse(marques.begin(), marques.end());
            for (qsizetype m = 1; m < marques.size(); ++m)
                EXPECT_GE(marques[m - 1].second, marques[m].second)
                    << it.key().toStdString() << " : " << marques[m - 1].first << " puis " << marques[m].first;
            if (marques.size() >= 4 && marques.front().first != marques.back().first) {
                EXPECT_GT(marques.front().second, marques.back().second) << it.key().toStdString();
            }
        }
    }
}

} // namespace
