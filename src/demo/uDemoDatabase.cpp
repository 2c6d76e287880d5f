#include "demo/uDemoDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/aEquipes.h"
#include "core/aEtablissements.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aGroupes.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTime>
#include <QVector>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>

const rDemoDatabase &demoDatabase()
{
    static const rDemoDatabase d;
    return d;
}

namespace {

void need(bool ok, const QString &what)
{
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("Base de démonstration : échec de l'écriture (%1).").arg(what).toStdString());
}

enum { MODE_INDIVIDUEL = 1, MODE_EQUIPE = 2 };
enum { TYPE_BM = 1, TYPE_CJ = 2, TYPE_CRITERIUM = 3, TYPE_PROMOTIONNEL = 4, TYPE_ELITE = 5 };
enum { GENRE_G = 1, GENRE_F = 2 };
enum { CAT_B = 1, CAT_M = 2, CAT_C = 3, CAT_J = 4 };
// Pair identifiers: category * 10 + sex.
int pairId(int categorie, int genre)
{
    return categorie * 10 + genre;
}

void writeReferenceData()
{
    const struct {
        int id;
        const char *nom;
    } sports[] = {
        {SPORTS_CROSS_ID_DEFAULT, "Cross-country"},
        {SPORTS_NATATION_ID_DEFAULT, "Natation"},
        {SPORTS_ATHLE_INDOOR_ID_DEFAULT, "Athlétisme en salle"},
        {SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, "Triathlon athlétique en salle"},
        {SPORTS_GYMNASTIQUE_ID_DEFAULT, "Gymnastique"},
        {SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, "Athlétisme"},
        {SPORTS_ESCALADE_ID_DEFAULT, "Escalade"},
        {SPORTS_VTT_ID_DEFAULT, "VTT"},
        {SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, "Badminton"},
        {SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, "Tennis de table"},
    };
    for (const auto &s : sports)
        need(insertOrUpdateSport(s.id, QString::fromUtf8(s.nom)), QStringLiteral("sports"));

    need(insertOrUpdateModeSport(MODE_INDIVIDUEL, QStringLiteral("Individuel")), QStringLiteral("modes"));
    need(insertOrUpdateModeSport(MODE_EQUIPE, QStringLiteral("Ind. et équipe")), QStringLiteral("modes"));
    need(insertOrUpdateTypeSport(TYPE_BM, QStringLiteral("BM")), QStringLiteral("types"));
    need(insertOrUpdateTypeSport(TYPE_CJ, QStringLiteral("CJ")), QStringLiteral("types"));
    need(insertOrUpdateTypeSport(TYPE_CRITERIUM, QStringLiteral("Critérium")), QStringLiteral("types"));
    need(insertOrUpdateTypeSport(TYPE_PROMOTIONNEL, QStringLiteral("Promotionnel")), QStringLiteral("types"));
    need(insertOrUpdateTypeSport(TYPE_ELITE, QStringLiteral("Elite")), QStringLiteral("types"));
    need(insertOrUpdateNiveau(1, QStringLiteral("Départemental")), QStringLiteral("niveaux"));
    need(insertOrUpdateNiveau(2, QStringLiteral("Académique")), QStringLiteral("niveaux"));
    need(insertOrUpdateNiveau(3, QStringLiteral("National")), QStringLiteral("niveaux"));

    need(insertOrUpdateGenre(GENRE_G, QStringLiteral("Garçon"), QStringLiteral("G")), QStringLiteral("genres"));
    need(insertOrUpdateGenre(GENRE_F, QStringLiteral("Fille"), QStringLiteral("F")), QStringLiteral("genres"));
    const struct {
        int id;
        const char *court;
        const char *longue;
    } categories[] = {{CAT_B, "B", "Benjamin"}, {CAT_M, "M", "Minime"}, {CAT_C, "C", "Cadet"}, {CAT_J, "J", "Junior"}};
    for (const auto &c : categories) {
        need(insertOrUpdateCategorie(c.id, QString::fromUtf8(c.court), QString::fromUtf8(c.longue)),
             QStringLiteral("catégories"));
        need(insertOrUpdateGenreCategorie(pairId(c.id, GENRE_G), QString::fromUtf8(c.court) + QLatin1Char('G'), GENRE_G,
                                          c.id),
             QStringLiteral("genres et catégories"));
        need(insertOrUpdateGenreCategorie(pairId(c.id, GENRE_F), QString::fromUtf8(c.court) + QLatin1Char('F'), GENRE_F,
                                          c.id),
             QStringLiteral("genres et catégories"));
    }

    need(insertOrUpdateLocalisation(1, QStringLiteral("Stade Léo-Lagrange, 12 rue du Stade"), QStringLiteral("35000"),
                                    QStringLiteral("Rennes")),
         QStringLiteral("lieux"));
    need(insertOrUpdateLocalisation(2, QStringLiteral("Piscine de Bréquigny, boulevard Albert-1er"),
                                    QStringLiteral("35200"), QStringLiteral("Rennes")),
         QStringLiteral("lieux"));
    need(insertOrUpdateLocalisation(3, QStringLiteral("Parc des Gayeulles"), QStringLiteral("35700"),
                                    QStringLiteral("Rennes")),
         QStringLiteral("lieux"));
    need(insertOrUpdateLocalisation(4, QStringLiteral("Salle Robert-Poirier"), QStringLiteral("35000"),
                                    QStringLiteral("Rennes")),
         QStringLiteral("lieux"));

    const struct {
        const char *numec, *nom, *ville, *rne;
    } etablissements[] = {
        {"ETB001", "Collège Émile-Zola", "Rennes", "0350001A"},
        {"ETB002", "Collège Anne-de-Bretagne", "Saint-Malo", "0350002B"},
        {"ETB003", "Lycée Chateaubriand", "Vitré", "0350003C"},
    };
    for (const auto &e : etablissements)
        need(insertOrUpdateEtablissement(QString::fromUtf8(e.numec), QString::fromUtf8(e.nom),
                                         QString::fromUtf8(e.ville), QString::fromUtf8(e.rne)),
             QStringLiteral("établissements"));
    const struct {
        const char *numec, *nom, *ville, *sigle;
    } associations[] = {
        {"AS001", "Association sportive Émile-Zola", "Rennes", "AS EZ"},
        {"AS002", "AS Anne-de-Bretagne", "Saint-Malo", "AS ADB"},
        {"AS003", "AS Chateaubriand", "Vitré", "AS CHB"},
    };
    for (const auto &a : associations)
        need(insertOrUpdateAssociation(QString::fromUtf8(a.numec), QString::fromUtf8(a.nom), QString::fromUtf8(a.ville),
                                       QString::fromUtf8(a.sigle)),
             QStringLiteral("associations"));
    need(insertOrUpdateTerritoire(QStringLiteral("T35"), QStringLiteral("Bretagne")), QStringLiteral("territoires"));
}

struct DemoEvent {
    int id;
    const char *nom;
    int groupe; // 0: none
};

struct DemoCompetition {
    int id;
    const char *nom;
    QVector<int> epreuves;
    QVector<int> pairs;
    int localisation;
};

struct DemoChampionnat {
    int id;
    const char *titre;
    int sport, mode, niveau, type; // type 0: none
    QVector<DemoCompetition> competitions;
    QDate date;
    QHash<int, int> groupes = {}; // event -> group of this championship's sport, when not the event's own
};

// The Critérium's strokes and relays (see NAT_50M_NL below).
const QVector<int> kCriteriumEpreuves = {20, 21, 22, 23, 24, 25, 26, 27};

// The vault, which every gymnastics programme runs with a final; its finalists, as many as a
// championship qualifies by default.
constexpr int kGymSaut = 43, kGymFinalistes = 5;

// The girls' apparatus, the boys' ones; the category pairs of one competition.
const QVector<int> kAgresFilles = {43, 44, 45, 46, 49};
const QVector<int> kAgresGarcons = {43, 44, 47, 48, 49};

// One championship per gymnastics programme, its type written with it, its teams automatic.
QVector<DemoChampionnat> gymnastiqueChampionnats()
{
    const rDemoDatabase &d = demoDatabase();
    const struct {
        int id;
        const char *type;
    } types[] = {{d.championnatGymnastiqueEliteFemme, "Elite femme"},
                 {d.championnatGymnastiqueEliteHomme, "Elite homme"},
                 {d.championnatGymnastiquePromotionnelFemme, "Promotionnel F"},
                 {d.championnatGymnastiquePromotionnelMixte, "Promotionnel mixte"}};
    for (const auto &t : types)
        need(insertOrUpdateTypeSport(t.id, QString::fromUtf8(t.type)), QStringLiteral("types"));
    const int bf = pairId(CAT_B, GENRE_F), mf = pairId(CAT_M, GENRE_F);
    const int bg = pairId(CAT_B, GENRE_G), mg = pairId(CAT_M, GENRE_G);
    const QDate date(2025, 3, 26);
    return {
        {d.championnatGymnastiqueEliteFemme,
         "Gymnastique Elite filles",
         SPORTS_GYMNASTIQUE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         d.championnatGymnastiqueEliteFemme,
         {{1091, "Elite benjamines", kAgresFilles, {bf}, 4}, {1092, "Elite minimes filles", kAgresFilles, {mf}, 4}},
         date},
        {d.championnatGymnastiqueEliteHomme,
         "Gymnastique Elite garçons",
         SPORTS_GYMNASTIQUE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         d.championnatGymnastiqueEliteHomme,
         {{1093, "Elite benjamins", kAgresGarcons, {bg}, 4}, {1094, "Elite minimes garçons", kAgresGarcons, {mg}, 4}},
         date},
        {d.championnatGymnastiquePromotionnelFemme,
         "Gymnastique promotionnelle filles",
         SPORTS_GYMNASTIQUE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         d.championnatGymnastiquePromotionnelFemme,
         {{1095, "Promotionnel benjamines", kAgresFilles, {bf}, 4},
          {1096, "Promotionnel minimes filles", kAgresFilles, {mf}, 4}},
         date},
        {d.championnatGymnastiquePromotionnelMixte,
         "Gymnastique promotionnelle mixte",
         SPORTS_GYMNASTIQUE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         d.championnatGymnastiquePromotionnelMixte,
         {{1097, "Promotionnel mixte", {43, 44, 49}, {bf, bg, mf, mg}, 4}},
         date},
    };
}

// The indoor events of the five groups, the throw under its indoor group.
enum { GRP_SALLE_I = 7, GRP_SALLE_III = 8, GRP_SALLE_V = 9 };
const int kSalle60M = 63, kSalleHaies = 30, kSalle1000M = 64, kSalleLongueur = 65, kSalleHauteur = 31, kSallePoids = 3;
enum { COMP_SALLE_GARCONS = 1119, COMP_SALLE_FILLES = 1120 };

DemoChampionnat athleIndoorChallenges()
{
    const QVector<int> epreuves = {kSalle60M, kSalleHaies, kSalle1000M, kSalleLongueur, kSalleHauteur, kSallePoids};
    return {demoDatabase().championnatAthleIndoorChallenges,
            "Athlétisme en salle - Challenges",
            SPORTS_ATHLE_INDOOR_ID_DEFAULT,
            MODE_EQUIPE,
            2,
            0,
            {{COMP_SALLE_GARCONS, "Salle garçons", epreuves, {pairId(CAT_B, GENRE_G), pairId(CAT_M, GENRE_G)}, 4},
             {COMP_SALLE_FILLES, "Salle filles", epreuves, {pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_F)}, 4}},
            QDate(2025, 2, 19),
            {{kSallePoids, GRP_SALLE_V}}};
}

// The indoor triathlon's events, under the groups its rules read.
enum { GRP_TRIATHLON_COURSES = 81 };
enum { kTria50M = 81, kTria50MHaies = 82, kTria1000M = 83, kTriaLongueur = 84, kTriaHauteur = 85, kTriaPoids = 86 };
enum { COMP_TRIA_BF = 1141, COMP_TRIA_BG = 1142, COMP_TRIA_MF = 1143, COMP_TRIA_MG = 1144 };

DemoChampionnat athleIndoorTriathlon()
{
    const QVector<int> epreuves = {kTria50M, kTria50MHaies, kTria1000M, kTriaLongueur, kTriaHauteur, kTriaPoids};
    return {demoDatabase().championnatAthleIndoorTriathlon,
            "Triathlon en salle - Benjamins Minimes",
            SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT,
            MODE_EQUIPE,
            2,
            TYPE_BM,
            {{COMP_TRIA_BF, "Triathlon BF", epreuves, {pairId(CAT_B, GENRE_F)}, 4},
             {COMP_TRIA_BG, "Triathlon BG", epreuves, {pairId(CAT_B, GENRE_G)}, 4},
             {COMP_TRIA_MF, "Triathlon MF", epreuves, {pairId(CAT_M, GENRE_F)}, 4},
             {COMP_TRIA_MG, "Triathlon MG", epreuves, {pairId(CAT_M, GENRE_G)}, 4}},
            QDate(2025, 3, 12)};
}

// The competition of the badminton singles played to the end, on the usual singles event.
enum { COMP_BADMINTON_TABLEAU = 1173, EPREUVE_SIMPLE = 40 };
// The outdoor BM competitions, one per category.
enum { COMP_PLEIN_AIR_BG = 1011, COMP_PLEIN_AIR_MG = 1012, COMP_PLEIN_AIR_BF = 1013, COMP_PLEIN_AIR_MF = 1014 };
// The minimes' runs, which their points tables score where the benjamins' 50m, 100m and 50m hurdles have
// no column.
enum { EP_PLEIN_AIR_80M = 8, EP_PLEIN_AIR_120M = 9, EP_PLEIN_AIR_80M_HAIES = 11 };
const QVector<int> kPleinAirMinimes = {EP_PLEIN_AIR_80M, 2, 3, 4, EP_PLEIN_AIR_120M, 6, 7, EP_PLEIN_AIR_80M_HAIES};
constexpr int kBadmintonTableauJoueurs = 24;

// The competitions of the kinds the usual demo lacks.
enum {
    COMP_PLEIN_AIR_CJF = 1151,
    COMP_PLEIN_AIR_CJG = 1152,
    COMP_NATATION_ELITE_MF = 1161,
    COMP_NATATION_ELITE_MG = 1162,
    COMP_NATATION_SIMPLE = 1163,
    COMP_TRIA_CJF = 1145,
    COMP_TRIA_CJG = 1146,
    COMP_GYM_PROMO_BG = 1098,
    COMP_GYM_PROMO_MG = 1099,
    COMP_GYM_LYCEE = 1100,
    COMP_BADMINTON_EQUIPE = 1074,
    COMP_TENNIS_DE_TABLE = 1075,
};
// The sub-championship of the team racket and climbing championships.
enum { SOUS_CHAMPIONNAT_BENJAMINS_MINIMES = 4 };
// The outdoor formed teams: every entry of a team in one sub-championship, as their check wants.
enum { SOUS_CHAMPIONNAT_EQUIPES_BM = 5 };

QVector<DemoChampionnat> autresChampionnats()
{
    const rDemoDatabase &d = demoDatabase();
    need(insertOrUpdateTypeSport(d.championnatGymnastiquePromotionnelHomme, QStringLiteral("Promotionnel G")),
         QStringLiteral("types"));
    need(insertOrUpdateTypeSport(d.championnatGymnastiqueLycee, QStringLiteral("Promotionnel mixte")),
         QStringLiteral("types"));
    const int bf = pairId(CAT_B, GENRE_F), bg = pairId(CAT_B, GENRE_G);
    const int mf = pairId(CAT_M, GENRE_F), mg = pairId(CAT_M, GENRE_G);
    const int cf = pairId(CAT_C, GENRE_F), cg = pairId(CAT_C, GENRE_G);
    const int jf = pairId(CAT_J, GENRE_F), jg = pairId(CAT_J, GENRE_G);
    const QVector<int> triathlon = {kTria50M, kTria50MHaies, kTria1000M, kTriaLongueur, kTriaHauteur, kTriaPoids};
    return {
        {d.championnatAthlePleinAirCJ,
         "Championnat départemental d'athlétisme Cadets-Juniors",
         SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_CJ,
         {{COMP_PLEIN_AIR_CJF, "CJF", {5, 2, 3}, {cf, jf}, 1}, {COMP_PLEIN_AIR_CJG, "CJG", {5, 2, 3}, {cg, jg}, 1}},
         QDate(2025, 5, 21)},
        {d.championnatNatationElite,
         "Natation Elite",
         SPORTS_NATATION_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_ELITE,
         {{COMP_NATATION_ELITE_MF, "MF Elite", {20, 21}, {mf}, 2},
          {COMP_NATATION_ELITE_MG, "MG Elite", {20, 21}, {mg}, 2}},
         QDate(2025, 3, 26)},
        {d.championnatNatationSimple,
         "Natation - Rencontre de district",
         SPORTS_NATATION_ID_DEFAULT,
         MODE_INDIVIDUEL,
         1,
         0,
         {{COMP_NATATION_SIMPLE, "Benjamins-Minimes", {20, 21}, {bf, bg, mf, mg}, 2}},
         QDate(2025, 4, 2)},
        {d.championnatAthleIndoorTriathlonCJ,
         "Triathlon en salle - Cadets Juniors",
         SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT,
         MODE_EQUIPE,
         2,
         TYPE_CJ,
         {{COMP_TRIA_CJF, "Triathlon CJF", triathlon, {cf, jf}, 4},
          {COMP_TRIA_CJG, "Triathlon CJG", triathlon, {cg, jg}, 4}},
         QDate(2025, 3, 19)},
        {d.championnatGymnastiquePromotionnelHomme,
         "Gymnastique promotionnelle garçons",
         SPORTS_GYMNASTIQUE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         d.championnatGymnastiquePromotionnelHomme,
         {{COMP_GYM_PROMO_BG, "Promotionnel benjamins", kAgresGarcons, {bg}, 4},
          {COMP_GYM_PROMO_MG, "Promotionnel minimes garçons", kAgresGarcons, {mg}, 4}},
         QDate(2025, 3, 26)},
        // the high-school programme is known by its title, and reads as the mixed one where the title is not asked
        {d.championnatGymnastiqueLycee,
         "CJ Gym Promo - Lycées",
         SPORTS_GYMNASTIQUE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         d.championnatGymnastiqueLycee,
         {{COMP_GYM_LYCEE, "Lycées mixte", {43, 44, 49}, {cf, cg, jf, jg}, 4}},
         QDate(2025, 4, 2)},
        {d.championnatBadmintonEquipe,
         "Badminton par équipes",
         SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         0,
         {{COMP_BADMINTON_EQUIPE, "Minimes F et G", {41}, {mf, mg}, 4}},
         QDate(2025, 4, 16)},
        {d.championnatTennisDeTable,
         "Tennis de table - Individuel",
         SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
         MODE_INDIVIDUEL,
         1,
         0,
         {{COMP_TENNIS_DE_TABLE, "Benjamins", {40}, {bf, bg}, 4}},
         QDate(2025, 4, 23)},
    };
}

void writeChampionnats(const QString &structure, const rDemoOptions &options)
{
    const bool bEscalade = options.inscriptions && options.inscriptionsEscalade > 0;
    const bool bVtt = options.inscriptions && options.inscriptionsVtt > 0;
    const bool bGymnastique = options.inscriptions && options.gymnastique;
    const bool bAthleIndoorChallenges = options.inscriptions && options.athleIndoorChallenges;
    const bool bAthleIndoorTriathlon = options.inscriptions && options.athleIndoorTriathlon;
    const bool bRaquettesTableau = options.inscriptions && options.raquettesTableau;
    const bool bTousLesTypes = options.inscriptions && options.tousLesTypes;

    // The groups as the rules of each sport know them: outdoor athletics by family of events,
    // indoor athletics "GROUPE I" to "GROUPE V" (I to III runs, IV jumps, V throws).
    enum {
        GRP_VITESSE = 1,
        GRP_SAUTS = 2,
        GRP_LANCERS = 3,
        GRP_RELAIS = 4,
        GRP_SALLE_II = 5,
        GRP_SALLE_IV = 6,
        GRP_HAIES = 10
    };
    const struct {
        int id;
        const char *libelle;
    } groupes[] = {{GRP_VITESSE, "VITESSE"}, {GRP_SAUTS, "SAUTS"},        {GRP_LANCERS, "LANCERS"},
                   {GRP_RELAIS, "RELAIS"},   {GRP_SALLE_II, "GROUPE II"}, {GRP_SALLE_IV, "GROUPE IV"},
                   {GRP_HAIES, "HAIES"}};
    for (const auto &g : groupes)
        need(insertOrUpdateGroupe(g.id, QString::fromUtf8(g.libelle)), QStringLiteral("groupes"));
    // the other indoor groups only with the championship that runs them
    if (bAthleIndoorChallenges)
        for (const auto &[id, libelle] : {std::pair{int(GRP_SALLE_I), "GROUPE I"},
                                          {int(GRP_SALLE_III), "GROUPE III"},
                                          {int(GRP_SALLE_V), "GROUPE V"}})
            need(insertOrUpdateGroupe(id, QString::fromUtf8(libelle)), QStringLiteral("groupes"));
    if (bAthleIndoorTriathlon || bTousLesTypes)
        need(insertOrUpdateGroupe(GRP_TRIATHLON_COURSES, QStringLiteral("COURSES")), QStringLiteral("groupes"));

    // Labels as the rules read them: swimming events by distance and stroke, the indoor jump
    // under its own name; a relay is known by its group.
    const DemoEvent events[] = {
        {1, "50m", GRP_VITESSE},
        {2, "Longueur", GRP_SAUTS},
        {3, "Poids", GRP_LANCERS},
        {4, "4x60m", GRP_RELAIS},
        {5, "100m", GRP_VITESSE},
        {6, "Hauteur", GRP_SAUTS},
        {7, "Javelot", GRP_LANCERS},
        {EP_PLEIN_AIR_80M, "80m", GRP_VITESSE},
        {EP_PLEIN_AIR_120M, "120m", GRP_VITESSE},
        {EP_PLEIN_AIR_80M_HAIES, "80m haies", GRP_HAIES},
        {10, "Cross", 0},
        {20, "50m NL", 0},
        {21, "50m brasse", 0},
        {22, "4x25m NL", GRP_RELAIS},
        {23, "25m pap", 0},
        {24, "50m dos", 0},
        {25, "200m NL", 0},
        {26, "100m 4 nages", 0},
        {27, "4x25m 4 nages", GRP_RELAIS},
        {30, "50m haies", GRP_SALLE_II},
        {31, "Hauteur", GRP_SALLE_IV},
        {kSalle60M, "60M", GRP_SALLE_I},
        {kSalle1000M, "1000M", GRP_SALLE_III},
        {kSalleLongueur, "Longueur", GRP_SALLE_IV},
        {kTria50M, "50M", GRP_TRIATHLON_COURSES},
        {kTria50MHaies, "50M HAIES", GRP_TRIATHLON_COURSES},
        {kTria1000M, "1000M", GRP_TRIATHLON_COURSES},
        {kTriaLongueur, "LONGUEUR", GRP_SAUTS},
        {kTriaHauteur, "HAUTEUR", GRP_SAUTS},
        {kTriaPoids, "POIDS", GRP_LANCERS},
        {42, "Combiné", 0},
        {40, "Simple", 0},
        {41, "Par équipes", 0},
        {50, "Parcours 1", 0},
        {51, "Parcours 2", 0},
        {52, "Parcours 3", 0},
        {53, "Parcours 4", 0},
        {54, "Parcours 5", 0},
        {55, "Parcours 6", 0},
        {56, "Relais VTT", 0},
        {43, "Saut", 0},
        {44, "Sol", 0},
        {45, "Poutre", 0},
        {46, "Barres asymétriques", 0},
        {47, "Barre fixe", 0},
        {48, "Barres parallèles", 0},
        {49, "Mini-trampoline", 0},
    };
    const rDemoDatabase &d = demoDatabase();
    QVector<DemoChampionnat> championnats = {
        {d.championnatCourant,
         "Championnat départemental d'athlétisme Benjamins-Minimes",
         SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_BM,
         // named by category, as the prints and rules read them; the hurdles, high jump and javelin
         // give the formed teams the spread of events their scoring wants
         {{COMP_PLEIN_AIR_BG, "BG", {1, 2, 3, 4, 6, 7, 30}, {pairId(CAT_B, GENRE_G)}, 1},
          {COMP_PLEIN_AIR_MG, "MG", kPleinAirMinimes, {pairId(CAT_M, GENRE_G)}, 1},
          {COMP_PLEIN_AIR_BF, "BF", {1, 2, 3, 4, 6, 7, 30}, {pairId(CAT_B, GENRE_F)}, 1},
          {COMP_PLEIN_AIR_MF, "MF", kPleinAirMinimes, {pairId(CAT_M, GENRE_F)}, 1}},
         QDate(2025, 5, 14),
         {{30, GRP_HAIES}}},
        {d.championnatCross,
         "Cross départemental",
         SPORTS_CROSS_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         0,
         {{1021, "Benjamines", {10}, {pairId(CAT_B, GENRE_F)}, 3},
          {1022, "Benjamins", {10}, {pairId(CAT_B, GENRE_G)}, 3},
          {1023, "Minimes filles et garçons", {10}, {pairId(CAT_M, GENRE_F), pairId(CAT_M, GENRE_G)}, 3},
          // cadets and juniors together: each keeps a place among his own
          {1024, "CJG", {10}, {pairId(CAT_C, GENRE_G), pairId(CAT_J, GENRE_G)}, 3},
          {1027, "CJF", {10}, {pairId(CAT_C, GENRE_F), pairId(CAT_J, GENRE_F)}, 3},
          {1025, "Relais benjamins", {10}, {pairId(CAT_B, GENRE_F), pairId(CAT_B, GENRE_G)}, 3},
          // placed at the fourth member's arrival
          {1026, "Relais INCLUSIF", {10}, {pairId(CAT_M, GENRE_F), pairId(CAT_M, GENRE_G)}, 3}},
         QDate(2024, 11, 20)},
        {d.championnatNatation,
         "Natation - Critérium départemental",
         SPORTS_NATATION_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_CRITERIUM,
         // the Criterium names its competitions by level
         {{1031, "Collège Promotionnel", kCriteriumEpreuves, {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F)}, 2},
          {1032, "Collège Elite", kCriteriumEpreuves, {pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)}, 2}},
         QDate(2025, 1, 22)},
        {d.championnatAthleIndoor,
         "Athlétisme en salle - Académique",
         SPORTS_ATHLE_INDOOR_ID_DEFAULT,
         MODE_EQUIPE,
         2,
         0,
         {{1041,
           "Benjamins-Minimes",
           {30, 31},
           {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)},
           4}},
         QDate(2025, 2, 5)},
        {d.championnatNatationPromotionnel,
         "Natation promotionnelle",
         SPORTS_NATATION_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_PROMOTIONNEL,
         {{1051, "Relais promotionnel", {22}, {pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_F)}, 2}},
         QDate(2025, 3, 12)},
        {d.championnatBadminton,
         "Badminton - Départemental",
         SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
         MODE_INDIVIDUEL,
         1,
         0,
         {{1061,
           "Simple benjamins-minimes",
           {40},
           {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)},
           4}},
         QDate(2025, 3, 19)},
        {d.championnatTennisDeTableEquipe,
         "Tennis de table par équipes",
         SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         0,
         {{1071,
           "Équipes benjamins-minimes",
           {41},
           {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)},
           4}},
         QDate(2025, 4, 9)},
    };

    // climbing only when asked, so that the demo's usual content stays as it was
    if (bEscalade)
        championnats.append(
            {d.championnatEscalade,
             "Escalade - Championnat départemental",
             SPORTS_ESCALADE_ID_DEFAULT,
             MODE_EQUIPE,
             1,
             0,
             {{1081,
               "BFG",
               {42},
               {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)},
               1}},
             QDate(2025, 4, 9)});

    // mountain bike only when asked, as climbing
    if (bVtt) {
        const QVector<int> parcours = {50, 51, 52, 53, 54, 55};
        const QVector<int> pairs = {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_G),
                                    pairId(CAT_M, GENRE_F)};
        championnats.append({d.championnatVttIndividuel,
                             "VTT - Championnat départemental",
                             SPORTS_VTT_ID_DEFAULT,
                             MODE_INDIVIDUEL,
                             1,
                             0,
                             // each race runs its own category and sex, the open one all of them
                             {{1101, "VTT Benjamines", parcours, {pairId(CAT_B, GENRE_F)}, 3},
                              {1102, "VTT Benjamins", parcours, {pairId(CAT_B, GENRE_G)}, 3},
                              {1103, "VTT Minimes filles", parcours, {pairId(CAT_M, GENRE_F)}, 3},
                              {1104, "VTT Minimes garçons", parcours, {pairId(CAT_M, GENRE_G)}, 3},
                              {1105, "VTT Open", parcours, pairs, 3}},
                             QDate(2025, 6, 4)});
        championnats.append({d.championnatVttEquipe,
                             "VTT par équipes",
                             SPORTS_VTT_ID_DEFAULT,
                             MODE_EQUIPE,
                             1,
                             0,
                             {{1109, "Équipes VTT", {56}, pairs, 3}},
                             QDate(2025, 6, 11)});
    }
    if (bGymnastique)
        championnats += gymnastiqueChampionnats();
    if (bAthleIndoorChallenges)
        championnats.append(athleIndoorChallenges());
    if (bAthleIndoorTriathlon)
        championnats.append(athleIndoorTriathlon());
    if (bTousLesTypes)
        championnats += autresChampionnats();
    if (bRaquettesTableau)
        championnats.append(
            {d.championnatBadmintonTableau,
             "Badminton - Finales départementales",
             SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
             MODE_INDIVIDUEL,
             1,
             0,
             {{COMP_BADMINTON_TABLEAU,
               "Simple - tableau final",
               {EPREUVE_SIMPLE},
               {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F), pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)},
               4}},
             QDate(2025, 5, 14)});

    for (const DemoChampionnat &c : championnats) {
        need(insertOrUpdateChampionnat(c.id, QString::fromUtf8(c.titre), c.sport, c.mode, c.niveau, c.type),
             QStringLiteral("championnats"));
        need(insertOrUpdateStructureChampionnat(structure, c.id), QStringLiteral("championnats de la structure"));
        need(setChampionnatLastImportDateTime(structure, c.id, TDateTime::now()), QStringLiteral("date d'import"));
        for (const DemoCompetition &comp : c.competitions) {
            need(insertOrUpdateCompetition(comp.id, QString::fromUtf8(comp.nom), c.id), QStringLiteral("compétitions"));
            need(insertOrUpdateStructureCompetition(structure, c.id, comp.id),
                 QStringLiteral("compétitions de la structure"));
            for (int ep : comp.epreuves) {
                for (const DemoEvent &e : events) {
                    if (e.id != ep)
                        continue;
                    need(insertOrUpdateEpreuve(e.id, QString::fromUtf8(e.nom)), QStringLiteral("épreuves"));
                    const int groupe = c.groupes.value(e.id, e.groupe);
                    if (groupe > 0)
                        need(insertOrUpdateSportEpreuveGroupe(c.sport, e.id, groupe),
                             QStringLiteral("groupes d'épreuves"));
                }
                for (int pair : comp.pairs)
                    need(insertOrUpdateCompetitionEpreuveGenreCategorie(comp.id, ep, pair),
                         QStringLiteral("genres et catégories des épreuves"));
                const TDateTime day = TDateTime::fromDate(c.date);
                need(insertOrUpdateJournee(1, day, day, structure, ep, comp.id, comp.localisation),
                     QStringLiteral("journées"));
            }
        }
    }

    // each gymnastics competition's vault runs a final
    for (const DemoChampionnat &c : championnats)
        for (const DemoCompetition &comp : c.competitions)
            if (c.sport == SPORTS_GYMNASTIQUE_ID_DEFAULT && comp.epreuves.contains(kGymSaut))
                setCompetitionParametre(structure, comp.id, kGymSaut, COMP_PARAM_NOMBRE_TOURS,
                                        QString::number(COMP_PARAM_NOMBRE_TOURS_FINALE));
    if (bGymnastique)
        for (int id : {d.championnatGymnastiqueEliteFemme, d.championnatGymnastiqueEliteHomme,
                       d.championnatGymnastiquePromotionnelFemme, d.championnatGymnastiquePromotionnelMixte})
            setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
    if (bTousLesTypes) {
        for (int id : {d.championnatGymnastiquePromotionnelHomme, d.championnatGymnastiqueLycee})
            setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
        setChampionnatParametre(structure, d.championnatAthleIndoorTriathlonCJ, CHP_PARAM_ATINTR_RESULTATS_EQUIPE,
                                QStringLiteral("FORMEE"));
    }
    // the entries of outdoor athletics and cross-country carry formed teams: their results rank them
    setChampionnatParametre(structure, d.championnatCourant, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    setChampionnatParametre(structure, d.championnatCross, CHP_PARAM_CROSS_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    if (bAthleIndoorChallenges) {
        const int id = d.championnatAthleIndoorChallenges;
        setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE_ET_AUTO"));
        setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("3"));
    }
    if (bAthleIndoorTriathlon)
        setChampionnatParametre(structure, d.championnatAthleIndoorTriathlon, CHP_PARAM_ATINTR_RESULTATS_EQUIPE,
                                QStringLiteral("FORMEE_ET_AUTO"));
    // the shipped triathlon tables give most marks the same points: the demo ranks on its own tables
    if (bAthleIndoorTriathlon)
        setChampionnatParametre(structure, d.championnatAthleIndoorTriathlon, CHP_PARAM_COTATIONS_TABLES,
                                CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    if (bTousLesTypes)
        setChampionnatParametre(structure, d.championnatAthleIndoorTriathlonCJ, CHP_PARAM_COTATIONS_TABLES,
                                CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    // so do outdoor athletics': the shipped ones know three rows of points
    for (int id : {d.championnatCourant, d.championnatAthlePleinAirCJ})
        setChampionnatParametre(structure, id, CHP_PARAM_COTATIONS_TABLES, CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    // pools of 4, the three first of each go on (18 for 16 places: a pre-round of four), a direct draw
    // of 16 (tableau 1, mode 0), matches in two winning sets (1)
    if (bRaquettesTableau)
        setCompetitionParametres(structure, COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE,
                                 {{QStringLiteral("RAQUETTE_MODE"), QStringLiteral("0")},
                                  {QStringLiteral("RAQUETTE_NB_PAR_POULE"), QStringLiteral("4")},
                                  {QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), QStringLiteral("3")},
                                  {QStringLiteral("RAQUETTE_TABLEAU"), QStringLiteral("1")},
                                  {QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), QStringLiteral("1")}});

    // the racket days played to the end rank their pools alone (the finals play their draw); the badminton
    // singles in two winning sets, as they are scored
    if (options.inscriptions && options.raquettesJouees) {
        QVector<std::pair<int, int>> poulesSeules = {{1061, 40}, {1071, 41}};
        if (bTousLesTypes)
            poulesSeules += {{COMP_BADMINTON_EQUIPE, 41}, {COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE}};
        for (const auto &[competition, epreuve] : poulesSeules)
            setCompetitionParametres(structure, competition, epreuve,
                                     {{QStringLiteral("RAQUETTE_MODE"), QStringLiteral("4")}});
        setCompetitionParametres(structure, 1061, 40,
                                 {{QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), QStringLiteral("1")}});
    }

    // Sub-championships of outdoor athletics, by group of events.
    const struct {
        int id;
        const char *nom;
    } sousChampionnats[] = {{1, "Courses"}, {2, "Sauts"}, {3, "Lancers"}, {SOUS_CHAMPIONNAT_EQUIPES_BM, "Équipes"}};
    for (const auto &s : sousChampionnats) {
        insertOrUpdateSousChampionnats(s.id, QString::fromUtf8(s.nom));
        insertOrUpdateStructureSousChampionnat(structure, d.championnatCourant, s.id);
        for (int competition : {COMP_PLEIN_AIR_BG, COMP_PLEIN_AIR_MG, COMP_PLEIN_AIR_BF, COMP_PLEIN_AIR_MF})
            insertOrUpdateSousChampionnatCompetition(structure, d.championnatCourant, s.id, competition);
    }
    // the team racket and climbing championships rank their teams in a sub-championship
    insertOrUpdateSousChampionnats(SOUS_CHAMPIONNAT_BENJAMINS_MINIMES, QStringLiteral("Benjamins-Minimes"));
    const auto raquettes = [&](int championnat, int competition) {
        insertOrUpdateStructureSousChampionnat(structure, championnat, SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
        insertOrUpdateSousChampionnatCompetition(structure, championnat, SOUS_CHAMPIONNAT_BENJAMINS_MINIMES,
                                                 competition);
    };
    raquettes(d.championnatTennisDeTableEquipe, 1071);
    if (bEscalade)
        raquettes(d.championnatEscalade, 1081);
    if (bTousLesTypes)
        raquettes(d.championnatBadmintonEquipe, COMP_BADMINTON_EQUIPE);
}

// A student as the entries need him.
struct DemoEleve {
    QString numec;
    int licence;
    bool fille;
    bool minime;
    int association; // 0 to 2
    int categorie;   // CAT_B to CAT_J
    int index;       // in the students written, for the entry rows
};

// The students, their licences, their structure and their default category,
// in one transaction with one prepared statement per table.
// The cadets and juniors (nbCadetsJuniors) come after the benjamins and minimes (nbEleves).
QVector<DemoEleve> writeEleves(const QString &structure, int nbBenjaminsMinimes, int nbCadetsJuniors,
                               const std::function<void(const QString &)> &progress)
{
    QVector<DemoEleve> written;
    const int nbEleves = nbBenjaminsMinimes + nbCadetsJuniors;
    if (nbEleves <= 0)
        return written;
    static const char *const noms[] = {"Bénard",       "Lefèvre",  "Müller", "Çelik",  "Dupré",    "Le Gall", "Prévost",
                                       "Hervé",        "Kerjean",  "Boëdec", "Génin",  "Lemaître", "Noël",    "Fauré",
                                       "D'Hérouville", "Pétillon", "Quéré",  "Rouxel", "Stéphan",  "Tréguier"};
    static const char *const prenomsF[] = {"Zoé",   "Héloïse", "Anaïs", "Maëlys", "Gaëlle",
                                           "Chloé", "Léa",     "Inès",  "Noémie", "Clémence"};
    static const char *const prenomsG[] = {"Jérôme", "François", "Loïc",    "Noé",  "Théo",
                                           "Mathéo", "Gaël",     "Raphaël", "Élie", "Côme"};
    const int nbNoms = int(sizeof(noms) / sizeof(noms[0]));

    // licence identifiers reserved in one step
    const int lastLicence = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT GEN_ID(GEN_LICENCES, %1) FROM RDB$DATABASE").arg(nbEleves), -1);
    if (lastLicence < nbEleves)
        throw std::runtime_error("Base de démonstration : identifiants de licence indisponibles.");
    const int firstLicence = lastLicence - nbEleves + 1;

    auto tr = iAccessDB->startTransaction();
    fb::TFbStatement insLicence(
        *tr, QStringLiteral("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (?, ?, ?)"));
    fb::TFbStatement insEleve(
        *tr, QStringLiteral(
                 "INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC,"
                 " FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT,"
                 " FK_TERRITOIRES_NUMEC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    fb::TFbStatement insLien(
        *tr, QStringLiteral(
                 "INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, FLAG_ACTIF) VALUES (?, ?, 1)"));
    fb::TFbStatement insCategorie(
        *tr, QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)"
                            " VALUES (?, ?, NULL)"));
    for (int i = 0; i < nbEleves; ++i) {
        const QString numec = QStringLiteral("E%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const bool fille = i % 2 == 1;
        const int k = i / 2;
        const QString nom =
            QString::fromUtf8(noms[k % nbNoms]) + (k >= nbNoms ? QStringLiteral("-%1").arg(k / nbNoms + 1) : QString());
        const QString prenom = QString::fromUtf8(fille ? prenomsF[(k * 3) % 10] : prenomsG[(k * 7) % 10]);
        const bool cj = i >= nbBenjaminsMinimes;
        const bool minime = !cj && (i / 4) % 2 == 1;
        // cadets and juniors in turn, two by two so that both sexes have both
        const int categorie = cj ? ((i - nbBenjaminsMinimes) / 2) % 2 ? CAT_J : CAT_C : minime ? CAT_M : CAT_B;
        const int annees[] = {0, 2013, 2011, 2009, 2007};
        const QDate naissance(annees[categorie], 1 + i % 12, 1 + (i * 7) % 28);
        const int licence = firstLicence + i;
        insLicence.execute({licence, 900000 + i + 1, QStringLiteral("L2025%1").arg(i + 1, 6, 10, QLatin1Char('0'))});
        insEleve.execute({numec, nom.toUpper(), nom.toUpper(), prenom, naissance,
                          QStringLiteral("ETB00%1").arg(1 + i % 3), QStringLiteral("AS00%1").arg(1 + i % 3),
                          fille ? int(GENRE_F) : int(GENRE_G), licence, numec, 0, QStringLiteral("T35")});
        insLien.execute({structure, numec});
        insCategorie.execute({numec, categorie});
        written.append({numec, licence, fille, minime, i % 3, categorie, i});
        if (progress && (i + 1) % 10000 == 0)
            progress(QStringLiteral("%1 élèves écrits").arg(i + 1));
    }
    tr->commit();
    return written;
}

// ---------------------------------------------------------------- entries, teams, relays and results

// The first of n identifiers taken from a generator in one step.
int reserveIds(const char *generator, int n)
{
    const int last = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(QLatin1String(generator)).arg(n), -1);
    if (last < n)
        throw std::runtime_error(QStringLiteral("Base de démonstration : identifiants %1 indisponibles.")
                                     .arg(QLatin1String(generator))
                                     .toStdString());
    return last - n + 1;
}

// A HHMMSSCC time from hundredths of a second.
int chrono(int centiemes)
{
    const int minutes = centiemes / 6000;
    const int secondes = (centiemes / 100) % 60;
    return minutes * 10000 + secondes * 100 + centiemes % 100;
}

// A spread that looks random and is the same at every run.
int spread(int i, int span)
{
    return int((quint64(i) * 7919u + 13u) % quint64(span));
}

const char *const kSigles[] = {"AS EZ", "AS ADB", "AS CHB"};

// One performance of an event, for its places.
struct DemoPerf {
    QVector<QString> numecs; // the members of a relay share their place
    int perf;
};

// Writes in one transaction, each statement prepared once.
class TDemoWriter {
public:
    TDemoWriter(const QString &structure, int nbEleves)
        : FStructure(structure), FTr(iAccessDB->startTransaction()),
          FInscription(*FTr, QStringLiteral("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                                            " VALUES (?, ?, ?)")),
          FJournee(*FTr, QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                                        " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FK_EQUIPES_ID,"
                                        " FK_RELAIS_ID, RELAIS_POSITION, FK_SOUS_CHAMPIONNATS_ID, FLAG_LOCAL,"
                                        " FLAG_ACTIF) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, 0, 1)")),
          FResultat(*FTr, QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID,"
                                         " EPREUVE_ID, TYPE_RESULTAT, VALEUR_RESULTAT) VALUES (?, ?, ?, ?, ?, ?)")),
          FEquipe(*FTr, QStringLiteral("INSERT INTO EQUIPES (ID, NOM, TESSOR_EQUIPE_ID, STRUCTURE_NUMEC,"
                                       " CHAMPIONNAT_ID, COMPETITION_ID, FLAG_BONUS) VALUES (?, ?, ?, ?, ?, ?, 0)")),
          FRelais(*FTr, QStringLiteral("INSERT INTO RELAIS (ID, NOM, TESSOR_RELAIS_ID, STRUCTURE_NUMEC,"
                                       " CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID) VALUES (?, ?, ?, ?, ?, ?, ?)"))
    {
        FFirstInscription = reserveIds("GEN_INSCRIPTIONS", std::max(nbEleves, 1));
        FNextEquipe = reserveIds("GEN_EQUIPES", 256);
        FLastEquipe = FNextEquipe + 255;
        // relays of four: a student runs in a few
        FNextRelais = reserveIds("GEN_RELAIS", std::max(nbEleves, 1));
        FLastRelais = FNextRelais + std::max(nbEleves, 1) - 1;
        // at most one rope team per two climbers
        FNextCordee = reserveIds("GEN_EQUIPES", nbEleves / 2 + 1);
        FLastCordee = FNextCordee + nbEleves / 2;
    }

    // The student's entry row: one per licence, written at his first event.
    int inscription(int index, const DemoEleve &e)
    {
        const int id = FFirstInscription + index;
        if (!FInscrits.contains(id)) {
            FInscription.execute({id, e.licence, 700000 + id});
            FInscrits.insert(id);
        }
        return id;
    }
    void journee(int inscription, int competition, int epreuve, int equipe, int relais, int position,
                 int sousChampionnat)
    {
        FJournee.execute({inscription, FStructure, competition, epreuve, SqlIntOrNull(equipe), SqlIntOrNull(relais),
                          SqlIntOrNull(position), SqlIntOrNull(sousChampionnat)});
        ++FNbJournees;
    }
    void resultat(const QString &numec, const QString &structure, int competition, int epreuve, int code,
                  const QString &value)
    {
        FResultat.execute({numec, structure, competition, epreuve, code, value});
        ++FNbResultats;
    }
    void resultat(const QString &numec, int competition, int epreuve, int code, int value)
    {
        resultat(numec, FStructure, competition, epreuve, code, QString::number(value));
    }
    // The team of an association in a competition (the numero-th one when above 0), made at its first member.
    int equipe(int championnat, int competition, const QString &competitionNom, int association, int numero = 0)
    {
        const QString key = QStringLiteral("%1/%2/%3").arg(competition).arg(association).arg(numero);
        if (!FEquipes.contains(key)) {
            if (FNextEquipe > FLastEquipe)
                throw std::runtime_error("Base de démonstration : trop d'équipes.");
            const int id = FNextEquipe++;
            FEquipe.execute({id,
                             QString::fromUtf8(kSigles[association]) + QStringLiteral(" - ") + competitionNom +
                                 (numero > 0 ? QStringLiteral(" %1").arg(numero) : QString()),
                             600000 + id, FStructure, championnat, competition});
            FEquipes.insert(key, id);
        }
        return FEquipes.value(key);
    }
    // A climbing rope team of its own name.
    int cordee(int championnat, int competition, const QString &nom)
    {
        if (FNextCordee > FLastCordee)
            throw std::runtime_error("Base de démonstration : trop de cordées.");
        const int id = FNextCordee++;
        FEquipe.execute({id, nom, 600000 + id, FStructure, championnat, competition});
        return id;
    }
    int relais(int championnat, int competition, int epreuve, const QString &nom)
    {
        if (FNextRelais > FLastRelais)
            throw std::runtime_error("Base de démonstration : trop de relais.");
        const int id = FNextRelais++;
        FRelais.execute({id, nom, 500000 + id, FStructure, championnat, competition, epreuve});
        return id;
    }
    // Places from the performances of one event (lower first for times).
    void places(QVector<DemoPerf> perfs, bool bPlusPetitGagne, const QString &structure, int competition, int epreuve,
                int code)
    {
        std::stable_sort(perfs.begin(), perfs.end(), [bPlusPetitGagne](const DemoPerf &a, const DemoPerf &b) {
            return bPlusPetitGagne ? a.perf < b.perf : a.perf > b.perf;
        });
        for (int i = 0; i < perfs.size(); ++i)
            for (const QString &numec : perfs[i].numecs)
                resultat(numec, structure, competition, epreuve, code, QString::number(i + 1));
    }
    void commit() { FTr->commit(); }
    int nbJournees() const { return FNbJournees; }
    int nbResultats() const { return FNbResultats; }
    const QString &structure() const { return FStructure; }

private:
    QString FStructure;
    std::unique_ptr<fb::TFbTransaction> FTr;
    fb::TFbStatement FInscription, FJournee, FResultat, FEquipe, FRelais;
    int FFirstInscription = 0, FNextEquipe = 0, FLastEquipe = 0, FNextRelais = 0, FLastRelais = 0;
    int FNextCordee = 0, FLastCordee = 0;
    int FNbJournees = 0, FNbResultats = 0;
    QSet<int> FInscrits;
    QHash<QString, int> FEquipes;
};

// Heats filled lane after lane: the n-th entrant of an event goes to heat n / lanes + 1, lane n % lanes + 1,
// so that no lane is taken twice and none is above the count the championship configures.
class TDemoCouloirs {
public:
    explicit TDemoCouloirs(int nbCouloirs) : FNbCouloirs(nbCouloirs) {}
    std::pair<int, int> next(int competition, int epreuve)
    {
        const int n = FEntrants[{competition, epreuve}]++;
        return {1 + n / FNbCouloirs, 1 + n % FNbCouloirs};
    }

private:
    int FNbCouloirs;
    QHash<QPair<int, int>, int> FEntrants;
};

// Relays of four students of one sex and association, in the order given.
QVector<QVector<int>> groupesDeQuatre(const QVector<DemoEleve> &eleves, const QVector<int> &indexes)
{
    QHash<QString, QVector<int>> byGroup;
    QStringList order;
    for (int i : indexes) {
        const QString key = QStringLiteral("%1%2").arg(eleves[i].association).arg(eleves[i].fille);
        if (!byGroup.contains(key))
            order << key;
        byGroup[key].append(i);
    }
    QVector<QVector<int>> relais;
    for (const QString &key : order) {
        const QVector<int> &membres = byGroup[key];
        for (int k = 0; k + 4 <= membres.size(); k += 4)
            relais.append(membres.mid(k, 4));
    }
    return relais;
}

// The outdoor BM competition of the student's category, and its label.
int pleinAirCompetition(const DemoEleve &e)
{
    return e.minime ? (e.fille ? COMP_PLEIN_AIR_MF : COMP_PLEIN_AIR_MG)
                    : (e.fille ? COMP_PLEIN_AIR_BF : COMP_PLEIN_AIR_BG);
}
QString pleinAirCategorie(const DemoEleve &e)
{
    return QString(QLatin1Char(e.minime ? 'M' : 'B')) + QLatin1Char(e.fille ? 'F' : 'G');
}

// The runs and the relay are timed; the jumps and the throws are measured.
bool isPleinAirTemps(int ep)
{
    return ep == 1 || ep == 5 || ep == 4 || ep == 30 || ep == EP_PLEIN_AIR_80M || ep == EP_PLEIN_AIR_120M ||
           ep == EP_PLEIN_AIR_80M_HAIES;
}

// The event a minime runs where a benjamin runs the one given.
int pleinAirEpreuve(const DemoEleve &e, int ep)
{
    if (!e.minime)
        return ep;
    return ep == 1 ? EP_PLEIN_AIR_80M : ep == 5 ? EP_PLEIN_AIR_120M : ep == 30 ? EP_PLEIN_AIR_80M_HAIES : ep;
}

// The three rounds of outdoor entries, every one filled (the rows of a championship at its end, which
// every window shows), each round with its heats, lanes and places.
class TPleinAirTours {
public:
    void entree(TDemoWriter &w, const DemoEleve &e, int competition, int ep, int perf)
    {
        const bool temps = isPleinAirTemps(ep);
        const auto [serie, couloir] = FSeries.next(competition, ep);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, perf);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF,
                   temps ? perf - 5 : perf + 5);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT, 0);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE, serie);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR, couloir);
        FSerie[{competition, ep}].append({{e.numec}, perf});
        for (int code : {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                         TYPE_RESULTAT_COMMON_QUALIFIE_SERIE})
            w.resultat(e.numec, competition, ep, code, code == TYPE_RESULTAT_COMMON_QUALIFIE_SERIE ? 1 : 0);
        const int finale = temps ? perf - 10 : perf + 10;
        const int demi = temps ? perf - 5 : perf + 5;
        FDemi[{competition, ep}].append({{e.numec}, demi});
        FFinale[{competition, ep}].append({{e.numec}, finale});
        const auto [serieFinale, couloirFinale] = FFinales.next(competition, ep);
        for (auto [code, value] : {std::pair{TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, finale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERF_REF, perf},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_ETAT, 0},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_SERIE, serieFinale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_COULOIR, couloirFinale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PASSAGE, couloirFinale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, demi},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERF_REF, perf},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_ETAT, 0}})
            w.resultat(e.numec, competition, ep, code, value);
    }
    // Every round placed by its own marks.
    void places(TDemoWriter &w) const
    {
        for (const auto &[perfs, code] : {std::pair{&FSerie, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE},
                                          {&FDemi, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PLACE},
                                          {&FFinale, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE}})
            for (auto it = perfs->cbegin(); it != perfs->cend(); ++it)
                w.places(it.value(), isPleinAirTemps(it.key().second), w.structure(), it.key().first, it.key().second,
                         code);
    }

private:
    TDemoCouloirs FSeries{8}, FFinales{8};
    QHash<QPair<int, int>, QVector<DemoPerf>> FSerie, FDemi, FFinale;
};

// The formed outdoor teams: five students of one association and category, each with one run, one
// jump and one throw (three on the first event of each group, two on its second), four of them in the
// relay; students of a category and association too few for a team compete alone.
QHash<int, int> pleinAirEquipes(const QVector<DemoEleve> &eleves)
{
    QHash<QPair<int, int>, QVector<int>> byGroup;
    for (int i = 0; i < eleves.size(); ++i)
        if (eleves[i].categorie <= CAT_M)
            byGroup[{pleinAirCompetition(eleves[i]), eleves[i].association}].append(i);
    QHash<int, int> equipes; // student -> position in his team
    for (const QVector<int> &membres : std::as_const(byGroup))
        for (int position = 0; membres.size() >= 5 && position < 5; ++position)
            equipes.insert(membres[position], position);
    return equipes;
}

void writeAthlePleinAir(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo, int nbCourant)
{
    const int championnat = demoDatabase().championnatCourant;
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    const bool large = nbCourant > 0;
    // 50m, 100m, hurdles and the relay are runs (Courses), long and high jumps (Sauts), shot and javelin
    // (Lancers)
    const auto sousChampionnat = [](int ep) { return ep == 2 || ep == 6 ? 2 : ep == 3 || ep == 7 ? 3 : 1; };
    const auto performance = [](int ep, int i) {
        switch (ep) {
        case 1:
            return chrono(700 + spread(i, 300));
        case 5:
            return chrono(1250 + spread(i, 450));
        case 30:
            return chrono(850 + spread(i, 350));
        case EP_PLEIN_AIR_80M:
            return chrono(1000 + spread(i, 450));
        case EP_PLEIN_AIR_120M:
            return chrono(1500 + spread(i, 500));
        case EP_PLEIN_AIR_80M_HAIES:
            return chrono(1250 + spread(i, 500));
        case 2:
            return 250 + spread(i, 230);
        case 6:
            return 100 + spread(i, 55);
        case 7:
            return 1200 + spread(i, 1500);
        default:
            return 500 + spread(i, 500);
        }
    };
    const QHash<int, int> equipes = pleinAirEquipes(eleves);
    TPleinAirTours tours;
    int nbEntrees = 0;
    const int nbEleves = int(eleves.size());
    for (int i = 0; i < nbEleves && (!large || nbEntrees < nbCourant); ++i) {
        const DemoEleve &e = eleves[i];
        if (e.categorie >= CAT_C)
            continue;
        const int competition = pleinAirCompetition(e);
        const int inscription = w.inscription(i, e);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(1000 + i + 1));
        if (equipes.contains(i)) {
            const int equipe = w.equipe(championnat, competition, pleinAirCategorie(e), e.association);
            const bool premier = equipes[i] < 3;
            int k = 0;
            for (int ep : {pleinAirEpreuve(e, premier ? 1 : 30), premier ? 2 : 6, premier ? 3 : 7}) {
                w.journee(inscription, competition, ep, equipe, EMPTY_INT_ID, EMPTY_INT_ID,
                          SOUS_CHAMPIONNAT_EQUIPES_BM);
                tours.entree(w, e, competition, ep, performance(ep, i * 3 + k++));
                ++nbEntrees;
            }
            continue;
        }
        const QVector<int> epreuves = e.minime ? QVector<int>{1, 2, 3, 5, 6} : QVector<int>{1, 2, 3};
        for (int k = 0; k < 2 && (!large || nbEntrees < nbCourant); ++k, ++nbEntrees) {
            const int ep = pleinAirEpreuve(e, epreuves[(i / 2 + k) % epreuves.size()]);
            w.journee(inscription, competition, ep, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, sousChampionnat(ep));
            tours.entree(w, e, competition, ep, performance(ep, i * 2 + k));
        }
    }
    tours.places(w);

    // the 4x60m relays, one sex and category each in the competition of its category
    QVector<int> benjamins, minimes;
    for (int i = 0; i < (large ? std::min<int>(nbDemo, int(eleves.size())) : nbEleves); ++i)
        if (eleves[i].categorie <= CAT_M)
            (eleves[i].minime ? minimes : benjamins) << i;
    QHash<int, QVector<DemoPerf>> relaisPerfs;
    int n = 0;
    for (const QVector<int> &membres : groupesDeQuatre(eleves, benjamins) + groupesDeQuatre(eleves, minimes)) {
        const DemoEleve &first = eleves[membres.first()];
        const int competition = pleinAirCompetition(first);
        const QString nom = QStringLiteral("%1 %2 %3")
                                .arg(QString::fromUtf8(kSigles[first.association]), pleinAirCategorie(first))
                                .arg(++n);
        const int relais = w.relais(championnat, competition, 4, nom);
        // the first four of a team are its relay; the others run for no team
        const bool enEquipe =
            std::all_of(membres.cbegin(), membres.cend(), [&equipes](int m) { return equipes.contains(m); });
        const int equipe =
            enEquipe ? w.equipe(championnat, competition, pleinAirCategorie(first), first.association) : EMPTY_INT_ID;
        const int temps = chrono(3400 + spread(n, 600));
        DemoPerf perf{{}, temps};
        for (int position = 0; position < membres.size(); ++position) {
            const DemoEleve &e = eleves[membres[position]];
            w.journee(w.inscription(membres[position], e), competition, 4, equipe, relais, position + 1,
                      enEquipe ? int(SOUS_CHAMPIONNAT_EQUIPES_BM) : 1);
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, temps);
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, temps - 20);
            // the relays run their three rounds too, each a little faster
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, temps - 15);
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, temps - 30);
            perf.numecs << e.numec;
        }
        relaisPerfs[competition] << perf;
    }
    for (auto it = relaisPerfs.cbegin(); it != relaisPerfs.cend(); ++it)
        for (int code : {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PLACE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE})
            w.places(it.value(), true, w.structure(), it.key(), 4, code);
}

// Cross-country: every runner with his bib (one per race, so the finish line never takes one race's
// runner for another's), an arrival and a place, or a state; relays of four of one association and sex
// placed at their arrival (the inclusive one at its fourth member's); the cadets and juniors in the
// combined races, each also placed among his own category.
// The cadets and juniors of the CJ championship, two events each, on their own bibs; no team.
void writeAthlePleinAirCJ(TDemoWriter &w, const QVector<DemoEleve> &eleves, const QVector<int> &cadetsJuniors)
{
    const QString bibKey = resultatStructureChampionnat(w.structure(), demoDatabase().championnatAthlePleinAirCJ);
    const int epreuves[] = {5, 2, 3};
    TPleinAirTours tours;
    for (int i : cadetsJuniors) {
        const DemoEleve &e = eleves[i];
        const int competition = e.fille ? COMP_PLEIN_AIR_CJF : COMP_PLEIN_AIR_CJG;
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(1100 + i + 1));
        for (int k = 0; k < 2; ++k) {
            const int ep = epreuves[(i / 2 + k) % 3];
            w.journee(w.inscription(i, e), competition, ep, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
            const int perf = ep == 5   ? chrono(1150 + spread(i + k, 300))
                             : ep == 2 ? 420 + spread(i + k, 200)
                                       : 900 + spread(i + k, 500);
            tours.entree(w, e, competition, ep, perf);
        }
    }
    tours.places(w);
}

void writeCross(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo, const QVector<int> &cadetsJuniors)
{
    const int championnat = demoDatabase().championnatCross;
    QHash<int, QVector<DemoPerf>> arrivees;
    QHash<QPair<int, int>, QVector<DemoPerf>> parCategorie;
    const auto arrivee = [&](const DemoEleve &e, int competition, int secondes) {
        const QTime heure = QTime(10, 0).addSecs(secondes);
        w.resultat(e.numec, w.structure(), competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                   QStringLiteral("20241120") + heure.toString(QStringLiteral("HHmmss")) + QStringLiteral("000"));
        w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, 0);
    };
    const auto courir = [&](int i, const DemoEleve &e, int competition, int equipe, int dossard) {
        w.journee(w.inscription(i, e), competition, 10, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        // cross-country keeps its values without event
        w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, dossard);
        if (i % 17 == 16) {
            w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_ABANDON);
            return;
        }
        const int secondes = 600 + spread(i, 240);
        arrivee(e, competition, secondes);
        arrivees[competition].append({{e.numec}, secondes});
        parCategorie[{competition, e.categorie}].append({{e.numec}, secondes});
    };
    for (int i = 0; i < nbDemo; ++i) {
        const DemoEleve &e = eleves[i];
        const int competition = e.minime ? 1023 : e.fille ? 1021 : 1022;
        const QString nom = e.minime  ? QStringLiteral("Minimes")
                            : e.fille ? QStringLiteral("Benjamines")
                                      : QStringLiteral("Benjamins");
        courir(i, e, competition, w.equipe(championnat, competition, nom, e.association), 2000 + i + 1);
    }
    for (int i : cadetsJuniors) {
        const DemoEleve &e = eleves[i];
        const int competition = e.fille ? 1027 : 1024;
        courir(
            i, e, competition,
            w.equipe(championnat, competition, e.fille ? QStringLiteral("CJF") : QStringLiteral("CJG"), e.association),
            2300 + i + 1);
    }
    for (auto it = arrivees.cbegin(); it != arrivees.cend(); ++it)
        w.places(it.value(), true, w.structure(), it.key(), EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG);
    for (auto it = parCategorie.cbegin(); it != parCategorie.cend(); ++it)
        if (it.key().first == 1024 || it.key().first == 1027)
            w.places(it.value(), true, w.structure(), it.key().first, EMPTY_INT_ID,
                     TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE);

    // the relays: benjamins in one race, minimes in the inclusive one
    QVector<int> benjamins, minimes;
    for (int i = 0; i < nbDemo; ++i)
        (eleves[i].minime ? minimes : benjamins) << i;
    const auto relais = [&](int competition, const QVector<int> &indexes, int premierDossard, bool bInclusif) {
        int n = 0;
        QVector<DemoPerf> perfs;
        for (const QVector<int> &membres : groupesDeQuatre(eleves, indexes)) {
            const DemoEleve &first = eleves[membres.first()];
            const int id =
                w.relais(championnat, competition, 10,
                         QStringLiteral("%1 relais %2").arg(QString::fromUtf8(kSigles[first.association])).arg(++n));
            const int depart = 1500 + spread(n + competition, 300);
            DemoPerf perf{{}, depart};
            for (int position = 0; position < membres.size(); ++position) {
                const DemoEleve &e = eleves[membres[position]];
                w.journee(w.inscription(membres[position], e), competition, 10, EMPTY_INT_ID, id, position + 1,
                          EMPTY_INT_ID);
                w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                           premierDossard + membres[position]);
                // an ordinary relay arrives at once; an inclusive one member after member
                const int secondes = bInclusif ? depart + 20 * position : depart;
                arrivee(e, competition, secondes);
                perf.numecs << e.numec;
                perf.perf = secondes;
            }
            perfs << perf;
        }
        w.places(perfs, true, w.structure(), competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG);
    };
    relais(1025, benjamins, 2101, false);
    relais(1026, minimes, 2201, true);
}

// The races of the cross-country variant, each with cross-country's event on the championship's day.
void writeCrossCourses(const QString &structure, const rDemoOptions &options)
{
    const int championnat = demoDatabase().championnatCross;
    const TDateTime day = TDateTime::fromDate(QDate(2024, 11, 20));
    for (int k = 0; k < options.coursesCross; ++k) {
        const int id = DEMO_CROSS_PREMIERE_COURSE + k;
        QString nom = QStringLiteral("Course %1").arg(k + 1);
        if (k == options.coursesCross - 2)
            nom = QStringLiteral("Relais cross");
        else if (k == options.coursesCross - 1)
            nom = QStringLiteral("Relais INCLUSIF cross");
        need(insertOrUpdateCompetition(id, nom, championnat), QStringLiteral("compétitions"));
        need(insertOrUpdateStructureCompetition(structure, championnat, id), QStringLiteral("compétitions"));
        for (int pair :
             {pairId(CAT_B, GENRE_F), pairId(CAT_B, GENRE_G), pairId(CAT_M, GENRE_F), pairId(CAT_M, GENRE_G)})
            need(insertOrUpdateCompetitionEpreuveGenreCategorie(id, 10, pair), QStringLiteral("genres et catégories"));
        need(insertOrUpdateJournee(1, day, day, structure, 10, id, 3), QStringLiteral("journées"));
    }
}

// The entries of the cross-country variant: relays first (in the two relay races, in turn), then one
// runner a student over the other races; every entry with its bib.
void writeCrossBench(TDemoWriter &w, const QVector<DemoEleve> &eleves, const rDemoOptions &options)
{
    const int championnat = demoDatabase().championnatCross;
    const int nb = std::min<int>(options.inscriptionsCross, int(eleves.size()));
    const int courses = std::max(1, options.coursesCross - 2);
    const int nbRelais = options.coursesCross >= 3 ? std::min(options.relaisCross, nb / 4) : 0;
    for (int r = 0; r < nbRelais; ++r) {
        const int competition = DEMO_CROSS_PREMIERE_COURSE + courses + r % 2;
        const int id = w.relais(championnat, competition, 10, QStringLiteral("Relais %1").arg(r + 1));
        for (int position = 0; position < 4; ++position) {
            const int i = r * 4 + position;
            w.journee(w.inscription(i, eleves[i]), competition, 10, EMPTY_INT_ID, id, position + 1, EMPTY_INT_ID);
            w.resultat(eleves[i].numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                       demoCrossDossard(i));
        }
    }
    for (int i = nbRelais * 4; i < nb; ++i) {
        const int competition = DEMO_CROSS_PREMIERE_COURSE + i % courses;
        w.journee(w.inscription(i, eleves[i]), competition, 10, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(eleves[i].numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, demoCrossDossard(i));
    }
}

// The lanes of the swimming championships: the count they configure by default.
constexpr int kNatationCouloirs = 5;

// The swimming events: the strokes and relays of the Critérium (a complete team needs them all), of
// which the other kinds swim the 50 m freestyle and breaststroke and the freestyle relay.
enum {
    NAT_50M_NL = 20,
    NAT_50M_BRASSE = 21,
    NAT_RELAIS_NL = 22,
    NAT_25M_PAP = 23,
    NAT_50M_DOS = 24,
    NAT_200M_NL = 25,
    NAT_100M_4_NAGES = 26,
    NAT_RELAIS_4_NAGES = 27
};

// Individual swims, each with its heat filled lane after lane, its time, state and place by time.
class TDemoNages {
public:
    void nage(TDemoWriter &w, int i, const DemoEleve &e, int competition, int ep, int equipe, int perf)
    {
        w.journee(w.inscription(i, e), competition, ep, equipe > 0 ? equipe : EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                  EMPTY_INT_ID);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, perf);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, perf + 50);
        const auto [serie, ligne] = FCouloirs.next(competition, ep);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, serie);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, ligne);
        // swum: the team results count it
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, 0);
        FParEpreuve[{competition, ep}].append({{e.numec}, perf});
    }
    void places(TDemoWriter &w) const
    {
        for (auto it = FParEpreuve.cbegin(); it != FParEpreuve.cend(); ++it)
            w.places(it.value(), true, w.structure(), it.key().first, it.key().second,
                     TYPE_RESULTAT_NATATION_INT_SERIE_PLACE);
    }

private:
    TDemoCouloirs FCouloirs{kNatationCouloirs};
    QHash<QPair<int, int>, QVector<DemoPerf>> FParEpreuve;
};

// One swim of each student given (50 m freestyle or breaststroke), in the competition and team the
// functions answer (a team of 0 or less: none).
void writeNatationNages(TDemoWriter &w, const QVector<DemoEleve> &eleves, const QVector<int> &indexes,
                        const std::function<int(const DemoEleve &)> &competitionOf,
                        const std::function<int(const DemoEleve &, int)> &equipeOf)
{
    TDemoNages nages;
    for (int i : indexes) {
        const DemoEleve &e = eleves[i];
        const int competition = competitionOf(e);
        const int ep = i % 2 ? NAT_50M_BRASSE : NAT_50M_NL;
        nages.nage(w, i, e, competition, ep, equipeOf(e, competition),
                   chrono(3000 + spread(i, 2000) + (ep == NAT_50M_BRASSE ? 800 : 0)));
    }
    nages.places(w);
}

// Elite swimming: the minimes in teams of their association; plain swimming: every student, no team.
void writeNatationAutres(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo)
{
    const rDemoDatabase &d = demoDatabase();
    QVector<int> tous, minimes;
    for (int i = 0; i < nbDemo; ++i) {
        tous << i;
        if (eleves[i].minime)
            minimes << i;
    }
    writeNatationNages(
        w, eleves, minimes,
        [](const DemoEleve &e) { return e.fille ? int(COMP_NATATION_ELITE_MF) : int(COMP_NATATION_ELITE_MG); },
        [&](const DemoEleve &e, int competition) {
            return w.equipe(d.championnatNatationElite, competition, QStringLiteral("Elite"), e.association);
        });
    writeNatationNages(
        w, eleves, tous, [](const DemoEleve &) { return int(COMP_NATATION_SIMPLE); },
        [](const DemoEleve &, int) { return 0; });
}

// The Critérium: the benjamins (college promotional level) and the minimes (college elite level) of
// each association form a team; each member swims two strokes of six in turn, so that the team has the
// butterfly, backstroke, breaststroke and freestyle its score needs and four swims more; its first four
// swim the medley relay, its last four the freestyle one. Times straddle the tables' marks, so that the
// teams score apart.
void writeNatationCriterium(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo)
{
    const int championnat = demoDatabase().championnatNatation;
    // each stroke in turn, its times in hundredths from `base`, spread over `ecart`
    const struct {
        int epreuve, base, ecart;
    } nages[] = {{NAT_25M_PAP, 1400, 1200}, {NAT_50M_DOS, 3300, 3000},      {NAT_50M_BRASSE, 3600, 2600},
                 {NAT_50M_NL, 2800, 2000},  {NAT_100M_4_NAGES, 7000, 5000}, {NAT_200M_NL, 15000, 16000}};
    QMap<QPair<int, int>, QVector<int>> parEquipe; // (competition, association) -> members
    for (int i = 0; i < nbDemo; ++i)
        parEquipe[{eleves[i].minime ? 1032 : 1031, eleves[i].association}].append(i);
    TDemoNages individuels;
    QHash<QPair<int, int>, QVector<DemoPerf>> relaisPerfs;
    int n = 0;
    for (auto it = parEquipe.cbegin(); it != parEquipe.cend(); ++it) {
        const int competition = it.key().first;
        const QVector<int> &membres = it.value();
        const QString categorie = competition == 1032 ? QStringLiteral("Minimes") : QStringLiteral("Benjamins");
        const int equipe = membres.size() >= 4 ? w.equipe(championnat, competition, categorie, it.key().second) : 0;
        for (int k = 0; k < membres.size(); ++k) {
            const int i = membres[k];
            for (const auto &n : {nages[k % 6], nages[(k + 3) % 6]})
                individuels.nage(w, i, eleves[i], competition, n.epreuve, equipe,
                                 chrono(n.base + spread(i * 7 + n.epreuve, n.ecart)));
        }
        if (equipe <= 0)
            continue;
        for (const auto &[ep, relais] : {std::pair{int(NAT_RELAIS_4_NAGES), membres.mid(0, 4)},
                                         {int(NAT_RELAIS_NL), membres.mid(membres.size() - 4)}}) {
            const DemoEleve &first = eleves[relais.first()];
            const int id =
                w.relais(championnat, competition, ep,
                         QStringLiteral("%1 relais %2").arg(QString::fromUtf8(kSigles[first.association])).arg(++n));
            const int t = chrono((ep == NAT_RELAIS_NL ? 5000 : 5800) + spread(n * 5 + competition, 4000));
            DemoPerf perf{{}, t};
            for (int position = 0; position < relais.size(); ++position) {
                const DemoEleve &e = eleves[relais[position]];
                w.journee(w.inscription(relais[position], e), competition, ep, equipe, id, position + 1, EMPTY_INT_ID);
                w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, t);
                w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, 0);
                perf.numecs << e.numec;
            }
            relaisPerfs[{competition, ep}] << perf;
        }
    }
    individuels.places(w);
    for (auto it = relaisPerfs.cbegin(); it != relaisPerfs.cend(); ++it)
        w.places(it.value(), true, w.structure(), it.key().first, it.key().second,
                 TYPE_RESULTAT_NATATION_INT_SERIE_PLACE);
}

void writeNatation(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo)
{
    const rDemoDatabase &d = demoDatabase();
    writeNatationCriterium(w, eleves, nbDemo);

    // the promotional championship: girls' relays
    QVector<int> filles;
    for (int i = 0; i < nbDemo; ++i)
        if (eleves[i].fille)
            filles << i;
    int n = 0;
    QVector<DemoPerf> relaisPerfs;
    for (const QVector<int> &relais : groupesDeQuatre(eleves, filles)) {
        const DemoEleve &first = eleves[relais.first()];
        const int id =
            w.relais(d.championnatNatationPromotionnel, 1051, 22,
                     QStringLiteral("%1 filles %2").arg(QString::fromUtf8(kSigles[first.association])).arg(++n));
        const int temps = chrono(13000 + spread(n, 2500));
        DemoPerf perf{{}, temps};
        for (int position = 0; position < relais.size(); ++position) {
            const DemoEleve &e = eleves[relais[position]];
            w.journee(w.inscription(relais[position], e), 1051, 22,
                      w.equipe(d.championnatNatationPromotionnel, 1051, QStringLiteral("Relais"), e.association), id,
                      position + 1, EMPTY_INT_ID);
            w.resultat(e.numec, 1051, 22, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, temps);
            perf.numecs << e.numec;
        }
        relaisPerfs << perf;
    }
    w.places(relaisPerfs, true, w.structure(), 1051, 22, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE);
}

// The rounds the indoor rules run after the qualification, by event: the sprints and the hurdles a
// semi-final of 12 and a final of 6, the long jump and the shot put a final of 8, the others none.
struct DemoSalleTours {
    int demi, finale;
};
DemoSalleTours salleTours(int ep)
{
    if (ep == kSalle60M || ep == kSalleHaies)
        return {12, 6};
    if (ep == kSalleLongueur || ep == kSallePoids)
        return {0, 8};
    return {0, 0};
}
bool isSalleTemps(int ep)
{
    return ep == kSalle60M || ep == kSalleHaies || ep == kSalle1000M;
}

// The indoor rounds of every event: the qualification's marks as the writers give them, the semi-final
// and final of those the rules qualify (the first of each heat, then the best marks, a mark equal to the
// last one let in going in too), each round placed. An entry whose later rounds were written by hand
// keeps them; a final with such entries is ranked by the results rules, not by stored places.
class TDemoSalleTours {
public:
    void serie(int competition, int ep, const QString &numec, int perf, int serie = 0)
    {
        FSeries[{competition, ep}].append({numec, perf, serie});
    }
    void demiEcrite(int competition, int ep, const QString &numec, int perf)
    {
        FDemis[{competition, ep}][numec] = perf;
    }
    // a mark of 0 for a state without a mark
    void finaleEcrite(int competition, int ep, const QString &numec, int perf)
    {
        FFinales[{competition, ep}].insert(numec, perf);
    }

    void write(TDemoWriter &w) const
    {
        for (auto it = FSeries.cbegin(); it != FSeries.cend(); ++it) {
            const auto [competition, ep] = it.key();
            const bool temps = isSalleTemps(ep);
            w.places(demoPerfs(it.value()), temps, w.structure(), competition, ep,
                     TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE);
            const DemoSalleTours tours = salleTours(ep);
            if (tours.finale <= 0)
                continue;
            QVector<Perf> avant = it.value();
            if (tours.demi > 0) {
                const QHash<QString, int> ecrites = FDemis.value(it.key());
                QVector<Perf> demis;
                const QSet<QString> qualifies = qualifiesPour(avant, temps, tours.demi, 1);
                for (const Perf &p : std::as_const(avant)) {
                    if (!qualifies.contains(p.numec))
                        continue;
                    const int perf = ecrites.value(p.numec, p.perf - 5 + spread(p.perf, 11));
                    if (!ecrites.contains(p.numec))
                        w.resultat(p.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, perf);
                    demis.append({p.numec, perf, 0});
                }
                w.places(demoPerfs(demis), temps, w.structure(), competition, ep,
                         TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE);
                avant = demis;
            }
            // the races of a semi-final send its first two to the final
            const QSet<QString> finalistes = qualifiesPour(avant, temps, tours.finale, tours.demi > 0 ? 2 : 0);
            const QHash<QString, int> ecrites = FFinales.value(it.key());
            // the finals written by hand show cases of the ranking: the others finish behind them
            std::optional<int> derniere;
            for (int perf : ecrites)
                if (perf > 0)
                    derniere = derniere ? (temps ? std::max(*derniere, perf) : std::min(*derniere, perf)) : perf;
            QVector<Perf> finales;
            for (const Perf &p : std::as_const(avant)) {
                if (!finalistes.contains(p.numec) || ecrites.contains(p.numec))
                    continue;
                int perf = p.perf - 6 + spread(p.perf + 1, 13);
                if (derniere)
                    perf = temps ? std::max(perf, *derniere + 1 + int(finales.size()))
                                 : std::min(perf, *derniere - 1 - int(finales.size()));
                w.resultat(p.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, perf);
                finales.append({p.numec, perf, 0});
            }
            if (ecrites.isEmpty())
                w.places(demoPerfs(finales), temps, w.structure(), competition, ep,
                         TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE);
        }
    }

private:
    struct Perf {
        QString numec;
        int perf, serie;
    };
    static QVector<DemoPerf> demoPerfs(const QVector<Perf> &perfs)
    {
        QVector<DemoPerf> out;
        for (const Perf &p : perfs)
            out.append({{p.numec}, p.perf});
        return out;
    }
    static QSet<QString> qualifiesPour(QVector<Perf> perfs, bool temps, int nombre, int parSerie)
    {
        std::stable_sort(perfs.begin(), perfs.end(), [temps](const Perf &a, const Perf &b) {
            return a.perf != b.perf ? (temps ? a.perf < b.perf : a.perf > b.perf) : a.numec < b.numec;
        });
        QSet<QString> qualifies;
        QHash<int, int> parSeries;
        for (const Perf &p : std::as_const(perfs))
            if (parSeries[p.serie]++ < parSerie)
                qualifies.insert(p.numec);
        std::optional<int> derniere;
        for (const Perf &p : std::as_const(perfs))
            if (int(qualifies.size()) < nombre || derniere == p.perf) {
                qualifies.insert(p.numec);
                derniere = p.perf;
            }
        return qualifies;
    }

    QMap<QPair<int, int>, QVector<Perf>> FSeries;
    QHash<QPair<int, int>, QHash<QString, int>> FDemis;
    QHash<QPair<int, int>, QHash<QString, int>> FFinales;
};

void writeAthleIndoor(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo)
{
    const int championnat = demoDatabase().championnatAthleIndoor;
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    TDemoSalleTours tours;
    TDemoCouloirs couloirs(6);
    for (int i = 0; i < nbDemo; ++i) {
        const DemoEleve &e = eleves[i];
        const int ep = i % 2 ? 31 : 30; // 50 m hurdles or high jump
        w.journee(w.inscription(i, e), 1041, ep, w.equipe(championnat, 1041, QStringLiteral("Salle"), e.association),
                  EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(3000 + i + 1));
        const int perf = ep == 30 ? chrono(850 + spread(i, 300)) : 100 + spread(i, 50);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, perf);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF, perf);
        const auto [serie, couloir] = couloirs.next(1041, ep);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE, serie);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR, couloir);
        tours.serie(1041, ep, e.numec, perf, serie);
    }
    tours.write(w);
}

// The second indoor championship: each student in one event of five (the
// high jump and the 60 m as second events of some), qualification values
// and places for all, a semi-final of the 60 m, finals of the 60 m and the
// long jump with the cases the results rules decide (best mark, priorities,
// states), formed teams for three students in four, the others automatic.
// Answers the teams whose jury bonus is validated.
QVector<int> writeAthleIndoorChallenges(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo)
{
    const int championnat = demoDatabase().championnatAthleIndoorChallenges;
    const int primaires[] = {kSalle60M, kSalleHaies, kSalle1000M, kSalleLongueur, kSallePoids};
    const auto perf = [](int ep, int i) {
        switch (ep) {
        case kSalle60M:
            return chrono(790 + spread(i, 120));
        case kSalleHaies:
            return chrono(900 + spread(i, 200));
        case kSalle1000M:
            return chrono(19000 + spread(i, 6000));
        case kSalleLongueur:
            // short of the finals written by hand, whose ranking the better mark of the two rounds decides
            return 300 + spread(i, 110);
        case kSalleHauteur:
            return 110 + spread(i, 50);
        default:
            return 700 + spread(i, 500);
        }
    };
    // student index -> qualification, final, final state, final priority, stored final place
    struct Finale {
        int serie, finale, etat, priorite, place;
    };
    const QHash<int, Finale> finales60 = {
        {10, {790, 805, 0, 0, 0}}, {20, {800, 798, 0, 0, 0}}, {30, {815, 812, 0, 0, 0}}};
    const QHash<int, Finale> finalesLongueur = {
        // the better qualification mark ranks the final; equal marks by priority, then by association
        {6, {510, 495, 0, 0, 0}},  {16, {470, 480, 0, 2, 0}},
        {26, {460, 480, 0, 1, 0}}, {36, {450, 0, PARTICIPANT_ETAT_ABANDON, 0, 4}},
        {7, {430, 430, 0, 0, 0}},  {17, {410, 420, 0, 0, 0}},
        {27, {415, 420, 0, 0, 0}}};
    TDemoSalleTours tours;
    const auto entrer = [&](int i, const DemoEleve &e, int ep, int competition) {
        const int equipe =
            i % 4 == 3 ? EMPTY_INT_ID : w.equipe(championnat, competition, QStringLiteral("Salle"), e.association);
        w.journee(w.inscription(i, e), competition, ep, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        const QHash<int, Finale> &finales = ep == kSalle60M ? finales60 : finalesLongueur;
        const bool special = (ep == kSalle60M || ep == kSalleLongueur) && finales.contains(i);
        if (ep == kSalle60M && i == 0) {
            // gave up without a time
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT, PARTICIPANT_ETAT_ABANDON);
            return;
        }
        const int p = special ? finales.value(i).serie : perf(ep, i);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, p);
        tours.serie(competition, ep, e.numec, p);
        if (!special)
            return;
        const Finale &f = finales.value(i);
        if (ep == kSalle60M) {
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, f.serie - 2);
            tours.demiEcrite(competition, ep, e.numec, f.serie - 2);
        }
        tours.finaleEcrite(competition, ep, e.numec, f.finale);
        if (f.finale > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, f.finale);
        if (f.etat > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_ETAT, f.etat);
        if (f.priorite > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, f.priorite);
        if (f.place > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE, f.place);
    };
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    for (int i = 0; i < nbDemo; ++i) {
        const DemoEleve &e = eleves[i];
        const int competition = e.fille ? COMP_SALLE_FILLES : COMP_SALLE_GARCONS;
        const int ep = primaires[(i / 2) % 5];
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(5001 + i));
        entrer(i, e, ep, competition);
        if (i % 4 == 0 && ep != kSalleLongueur)
            entrer(i, e, kSalleHauteur, competition);
        // a runner in two races counts once in the runs
        if (i % 7 == 2 && (ep == kSalleHaies || ep == kSalle1000M))
            entrer(i, e, kSalle60M, competition);
    }
    tours.write(w);
    return {w.equipe(championnat, COMP_SALLE_GARCONS, QStringLiteral("Salle"), 0)};
}

// Rope teams of two students in turn, each climber with a performance text
// of boulders, lead routes and speed runs that differ from one to the next.
void writeEscalade(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbGrimpeurs)
{
    const int championnat = demoDatabase().championnatEscalade;
    const int competition = 1081, epreuve = 42;
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    // a rope team is of one association and category (the rules refuse others): each climber with the
    // next of his kind, the odd ones left together at the end
    QVector<int> ordre;
    QVector<bool> pris(nbGrimpeurs, false);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < nbGrimpeurs; ++i) {
            if (pris[i])
                continue;
            for (int j = i + 1; j < nbGrimpeurs; ++j) {
                const bool memeSorte =
                    eleves[j].association == eleves[i].association && eleves[j].categorie == eleves[i].categorie;
                if (!pris[j] && (memeSorte || pass == 1)) {
                    ordre << i << j;
                    pris[i] = pris[j] = true;
                    break;
                }
            }
        }
    for (int i = 0; i < nbGrimpeurs; ++i)
        if (!pris[i])
            ordre << i;
    int equipe = 0;
    for (int k = 0; k < ordre.size(); ++k) {
        const int i = ordre[k];
        const DemoEleve &e = eleves[i];
        if (k % 2 == 0)
            equipe =
                w.cordee(championnat, competition, QStringLiteral("Cordée %1").arg(k / 2 + 1, 4, 10, QLatin1Char('0')));
        w.journee(w.inscription(i, e), competition, epreuve, equipe, EMPTY_INT_ID, EMPTY_INT_ID,
                  SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(6001 + i));
        QString texte;
        for (int b = 1; b <= 5; ++b) {
            const int essais = 1 + spread(i + b, 8);
            texte += QStringLiteral("B%1:1|%2:2|%3:T|%4;")
                         .arg(b)
                         .arg(essais)
                         .arg(essais + 1)
                         .arg(essais > 5 ? -9999 : essais + 2);
        }
        for (int v = 1; v <= 5; ++v)
            texte += QStringLiteral("V%1|%2;").arg(v).arg(spread(i * 3 + v, 40));
        texte += QStringLiteral("S11|%1;S21|%2;")
                     .arg(chrono(900 + spread(i, 600)))
                     .arg(i % 4 ? chrono(950 + spread(i + 1, 600)) : -9999);
        w.resultat(e.numec, w.structure(), competition, epreuve, TYPE_RESULTAT_ESCALADE_PERFORMANCES, texte);
    }
}

// Riders in the race of their category and sex (one in four of each in the open race), spread over its
// 6 events, each with a speciality time, five trial gates, a cross time and reference points, a few
// having given up; teams of three of one association in the team championship, each member with the
// team's time.
void writeVtt(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbRiders)
{
    const rDemoDatabase &d = demoDatabase();
    QHash<int, int> parCategorie, parCourse;
    for (int i = 0; i < nbRiders; ++i) {
        const DemoEleve &e = eleves[i];
        if (e.categorie >= CAT_C)
            continue;
        const int course = e.minime ? (e.fille ? 1103 : 1104) : (e.fille ? 1101 : 1102);
        const int competition = parCategorie[course]++ % 4 == 3 ? 1105 : course;
        const int epreuve = 50 + parCourse[competition]++ % 6;
        w.journee(w.inscription(i, e), competition, epreuve, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF,
                   chrono(9000 + spread(i, 6000)));
        for (int g = 0; g < 5; ++g)
            w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1 + g,
                       5 * spread(i + g, 3));
        w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS,
                   (15 + spread(i, 10)) * 100 + spread(i + 3, 60));
        w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE, 50 + spread(i, 100));
        if (i % 97 == 96)
            w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT,
                       PARTICIPANT_ETAT_ABANDON);
    }
    QHash<int, int> parAssociation;
    for (int i = 0; i < std::min<int>(int(eleves.size()), 24); ++i) {
        const DemoEleve &e = eleves[i];
        const int numero = 1 + parAssociation[e.association]++ / 3;
        const int equipe = w.equipe(d.championnatVttEquipe, 1109, QStringLiteral("VTT"), e.association, numero);
        w.journee(w.inscription(i, e), 1109, 56, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, 1109, 56, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, chrono(60000 + spread(equipe, 12000)));
    }
}

// A side of a racket match: a player, or every member of a team (each holds the team's match).
using DemoCote = QVector<QString>;

// How a racket day scores: badminton singles in two sets of 21, table-tennis singles in three of 11,
// team encounters in 75 points.
enum eDemoScore { ds_Badminton, ds_TennisDeTable, ds_Equipe };

// The 16-place draw the badminton finals play (a place for everyone, from the first round to the
// final), as the draw rules wire it: each match's two sources, a position J, the winner G or the
// loser P of an earlier match.
const char *const kTableau16 = "J1/J16 J8/J9 J5/J12 J4/J13 J3/J14 J6/J11 J7/J10 J2/J15 "
                               "G1/G2 G3/G4 G5/G6 G7/G8 P1/P2 P3/P4 P5/P6 P7/P8 "
                               "G9/G10 G11/G12 P9/P10 P11/P12 G13/G14 G15/G16 P13/P14 P15/P16 "
                               "G17/G18 P17/P18 G19/G20 P19/P20 G21/G22 P21/P22 G23/G24 P23/P24";

// Racket matches played to the end ("Terminé"), each side's text in the slot of its code: pools,
// pre-round and draw.
class TDemoRaquettes {
public:
    TDemoRaquettes(TDemoWriter &w, int competition, int epreuve, eDemoScore score)
        : FW(w), FCompetition(competition), FEpreuve(epreuve), FScore(score)
    {
    }

    // Pools of `taille` (the first ones one larger for the rest) filled in serpentine from the sides in
    // seeding order, every pair playing once; the better seed wins, so each pool ranks in its seeding
    // order. Answers the pools, each best first.
    QVector<QVector<int>> poules(const QVector<DemoCote> &cotes, int taille)
    {
        const int nbPoules = std::max(1, int(cotes.size()) / taille);
        QVector<QVector<int>> poules(nbPoules);
        for (int k = 0; k < cotes.size(); ++k) {
            const int rang = k / nbPoules, colonne = k % nbPoules;
            poules[rang % 2 ? nbPoules - 1 - colonne : colonne] << k;
        }
        for (int p = 0; p < nbPoules; ++p) {
            const QVector<int> &poule = poules[p];
            for (int ordre = 0; ordre < poule.size(); ++ordre)
                for (const QString &numec : cotes[poule[ordre]]) {
                    ecrire(numec, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, QString::number(p + 1));
                    ecrire(numec, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, QString::number(ordre + 1));
                }
            int numero = 0;
            for (int a = 0; a < poule.size(); ++a)
                for (int b = a + 1; b < poule.size(); ++b) {
                    ++numero;
                    jouer(cotes[poule[a]], cotes[poule[b]], numero + RAQUETTE_MATCH_COTE_1,
                          numero + RAQUETTE_MATCH_COTE_2, numero + p, [this](const QString &numec) {
                              return TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + FPoule[numec]++;
                          });
                }
        }
        return poules;
    }

    // The final places of a day of pools alone, as its ranking orders them: most sets won, fewest lost, then
    // by pool.
    void placesFinales(const QVector<DemoCote> &cotes, const QVector<QVector<int>> &poules)
    {
        QVector<std::tuple<int, int, int, QString, int>> ordre; // -won, lost, pool, numec, side
        for (int p = 0; p < poules.size(); ++p)
            for (int k : poules[p]) {
                const QPair<int, int> sets = FSets.value(cotes[k].first());
                ordre.append({-sets.first, sets.second, p, cotes[k].first(), k});
            }
        std::sort(ordre.begin(), ordre.end());
        for (int place = 0; place < ordre.size(); ++place)
            for (const QString &numec : cotes[std::get<4>(ordre[place])])
                ecrire(numec, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(place + 1));
    }

    // After pools of 4 whose three first go on (18 for the 16-place draw): the 14 best qualifiers placed,
    // the 4 last in two pre-round matches (strongest against weakest), the winners placed 15 and 16; then
    // the draw played from its first round to its final, the better position winning but in one match a
    // level.
    void preTourEtTableau(const QVector<DemoCote> &cotes, const QVector<QVector<int>> &poules)
    {
        QVector<int> qualifies; // by pre-round index: rank in the pool, then pool
        for (int rang = 0; rang < 3; ++rang)
            for (const QVector<int> &poule : poules)
                if (rang < poule.size())
                    qualifies << poule[rang];
        QVector<int> positions = qualifies.mid(0, 14), perdants;
        for (int k = 0; k < qualifies.size(); ++k)
            for (const QString &numec : cotes[qualifies[k]])
                ecrire(numec, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, QString::number(k + 1));
        for (int m = 1; m <= (qualifies.size() - 14) / 2; ++m) {
            const int premier = qualifies[13 + m], second = qualifies[qualifies.size() - m];
            jouer(cotes[premier], cotes[second], m + RAQUETTE_MATCH_COTE_1, m + RAQUETTE_MATCH_COTE_2, m,
                  [](const QString &) { return TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH; });
            positions << premier;
            perdants << second;
        }
        positions << perdants;
        for (const QVector<int> &poule : poules)
            for (int k = 3; k < poule.size(); ++k)
                positions << poule[k];
        for (int k = 0; k < positions.size(); ++k)
            for (const QString &numec : cotes[positions[k]])
                ecrire(numec, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(k + 1));

        // the draw: each match's sides from its sources, the winner and loser of each kept
        const QStringList matchs = QString::fromLatin1(kTableau16).split(QLatin1Char(' '));
        QVector<int> gagnants(matchs.size() + 1), battus(matchs.size() + 1);
        const auto source = [&](const QString &s) {
            const int n = s.mid(1).toInt();
            return s.at(0) == QLatin1Char('J') ? n : s.at(0) == QLatin1Char('G') ? gagnants[n] : battus[n];
        };
        for (int numero = 1; numero <= matchs.size(); ++numero) {
            const QStringList sources = matchs[numero - 1].split(QLatin1Char('/'));
            int a = source(sources[0]), b = source(sources[1]);
            // an upset a level: the weaker position wins
            if ((a < b) == (numero % 8 != 3))
                std::swap(a, b);
            gagnants[numero] = b;
            battus[numero] = a;
            jouer(cotes[positions[b - 1]], cotes[positions[a - 1]], numero, numero, numero,
                  [this](const QString &numec) {
                      const int slot = FTableau[numec]++;
                      return slot < 10 ? TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot
                                       : TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + slot - 10;
                  });
        }
    }

private:
    // A pool or pre-round match number holds its side: first 1000 + n, second 2000 + n.
    static constexpr int RAQUETTE_MATCH_COTE_1 = 1000, RAQUETTE_MATCH_COTE_2 = 2000;

    void ecrire(const QString &numec, int code, const QString &valeur)
    {
        FW.resultat(numec, FW.structure(), FCompetition, FEpreuve, code, valeur);
    }
    // The winner's and the loser's texts: number, sets ("points!state;"), progress.
    void jouer(const DemoCote &gagnant, const DemoCote &perdant, int numeroGagnant, int numeroPerdant, int graine,
               const std::function<int(const QString &)> &slot)
    {
        QVector<int> g, p;
        switch (FScore) {
        case ds_Badminton:
            g = {21, 21};
            p = {8 + spread(graine, 12), 10 + spread(graine + 1, 10)};
            break;
        case ds_TennisDeTable:
            g = {11, 11, 11};
            p = {4 + spread(graine, 6), 3 + spread(graine + 1, 7), 5 + spread(graine + 2, 5)};
            break;
        case ds_Equipe:
            g = {75};
            p = {40 + spread(graine, 30)};
            break;
        }
        const auto texte = [](int numero, const QVector<int> &points) {
            QString sets;
            for (int n : points)
                sets += QStringLiteral("%1!0;").arg(n);
            return QStringLiteral("%1:%2:%3")
                .arg(numero)
                .arg(sets)
                .arg(TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE);
        };
        for (const auto &[cote, numero, points] :
             {std::tuple{&gagnant, numeroGagnant, &g}, std::tuple{&perdant, numeroPerdant, &p}})
            for (const QString &numec : *cote)
                ecrire(numec, slot(numec), texte(numero, *points));
        FSets[gagnant.first()].first += int(g.size());
        FSets[perdant.first()].second += int(g.size());
    }

    TDemoWriter &FW;
    int FCompetition, FEpreuve;
    eDemoScore FScore;
    QHash<QString, int> FPoule, FTableau;  // the next match slot of each student
    QHash<QString, QPair<int, int>> FSets; // the sets won and lost of each side, by its first student
};

// Badminton: every student in the singles, seeded by a reference performance.
// Table tennis: teams of four students of one association, seeded by points, in the sub-championship
// that ranks them. With every kind, the minimes in badminton teams and the benjamins in table-tennis
// singles. All keep the default pool parameters (pools of 4 before a direct draw). Played: each day's
// pools, and the finals' pre-round and draw.
void writeRaquettes(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo, bool bTableau, bool bTousLesTypes,
                    bool bJouees)
{
    const rDemoDatabase &d = demoDatabase();
    // teams of four of one association, each member with his level and seeding; answers the teams
    const auto equipes = [&](int championnat, int competition, const QString &nom, const QVector<int> &indexes) {
        QHash<int, int> parAssociation;
        QMap<int, DemoCote> membres;
        for (int i : indexes) {
            const DemoEleve &e = eleves[i];
            const int numero = 1 + parAssociation[e.association]++ / 4;
            const int equipe = w.equipe(championnat, competition, nom, e.association, numero);
            w.journee(w.inscription(i, e), competition, 41, equipe, EMPTY_INT_ID, EMPTY_INT_ID,
                      SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
            w.resultat(e.numec, w.structure(), competition, 41, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE,
                       QString::number(500 + spread(i, 1200)));
            w.resultat(e.numec, competition, 41, TYPE_RESULTAT_RAQUETTES_PERF_REF, 1 + spread(i + 5, 12));
            membres[equipe] << e.numec;
        }
        return membres.values().toVector();
    };
    const auto jouer = [&](int competition, int epreuve, eDemoScore score, const QVector<DemoCote> &cotes, int taille) {
        if (!bJouees)
            return;
        TDemoRaquettes jour(w, competition, epreuve, score);
        jour.placesFinales(cotes, jour.poules(cotes, taille));
    };
    // the singles played to the end: the first players, each with a distinct seeding
    QVector<DemoCote> joueurs;
    for (int i = 0; bTableau && i < std::min(nbDemo, kBadmintonTableauJoueurs); ++i) {
        const DemoEleve &e = eleves[i];
        w.journee(w.inscription(i, e), COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                  EMPTY_INT_ID);
        w.resultat(e.numec, COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE, TYPE_RESULTAT_RAQUETTES_PERF_REF, 100 - i);
        joueurs << DemoCote{e.numec};
    }
    if (bJouees && joueurs.size() == kBadmintonTableauJoueurs) {
        TDemoRaquettes finales(w, COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE, ds_Badminton);
        finales.preTourEtTableau(joueurs, finales.poules(joueurs, 4));
    }
    joueurs.clear();
    for (int i = 0; i < nbDemo; ++i) {
        const DemoEleve &e = eleves[i];
        w.journee(w.inscription(i, e), 1061, 40, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, 1061, 40, TYPE_RESULTAT_RAQUETTES_PERF_REF, 1 + spread(i, 12));
        joueurs << DemoCote{e.numec};
    }
    jouer(1061, 40, ds_Badminton, joueurs, 4);
    QVector<int> premiers, minimes;
    for (int i = 0; i < nbDemo; ++i) {
        if (i < 24)
            premiers << i;
        if (eleves[i].minime)
            minimes << i;
    }
    jouer(1071, 41, ds_Equipe,
          equipes(d.championnatTennisDeTableEquipe, 1071, QStringLiteral("Tennis de table"), premiers), 3);
    if (!bTousLesTypes)
        return;
    jouer(COMP_BADMINTON_EQUIPE, 41, ds_Equipe,
          equipes(d.championnatBadmintonEquipe, COMP_BADMINTON_EQUIPE, QStringLiteral("Badminton"), minimes), 3);
    joueurs.clear();
    for (int i = 0; i < nbDemo; ++i) {
        const DemoEleve &e = eleves[i];
        if (e.minime)
            continue;
        w.journee(w.inscription(i, e), COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                  EMPTY_INT_ID);
        w.resultat(e.numec, COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE, TYPE_RESULTAT_RAQUETTES_PERF_REF,
                   1 + spread(i + 2, 12));
        joueurs << DemoCote{e.numec};
    }
    jouer(COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE, ds_TennisDeTable, joueurs, 4);
}

// Every student in the competitions of his sex and category, scored on each
// apparatus; some scores carry a state; the best five of each competition's
// vault have a final.
void writeGymnastique(TDemoWriter &w, const QVector<DemoEleve> &eleves, int nbDemo, bool bGymnastique,
                      bool bTousLesTypes, const QVector<int> &lyceens)
{
    const struct {
        int competition;
        bool fille, minime;
        QVector<int> agres;
    } competitions[] = {{1091, true, false, kAgresFilles},   {1092, true, true, kAgresFilles},
                        {1093, false, false, kAgresGarcons}, {1094, false, true, kAgresGarcons},
                        {1095, true, false, kAgresFilles},   {1096, true, true, kAgresFilles}};
    QHash<QPair<int, int>, QVector<DemoPerf>> parEpreuve;
    const auto noter = [&](int i, const DemoEleve &e, int competition, int ep) {
        w.journee(w.inscription(i, e), competition, ep, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        // a disqualified gymnast keeps no score
        if ((i + ep) % 13 == 0) {
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT,
                       PARTICIPANT_ETAT_DISQUALIFIE);
            return;
        }
        const int note = 900 + spread(i * 7 + ep, 1000);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, note);
        parEpreuve[{competition, ep}].append({{e.numec}, note});
    };
    for (int i = 0; i < nbDemo; ++i) {
        const DemoEleve &e = eleves[i];
        for (const auto &c : competitions)
            if (bGymnastique && c.fille == e.fille && c.minime == e.minime)
                for (int ep : c.agres)
                    noter(i, e, c.competition, ep);
        if (bGymnastique)
            for (int ep : {43, 44, 49})
                noter(i, e, 1097, ep);
        // the promotional boys' programme
        if (bTousLesTypes && !e.fille)
            for (int ep : kAgresGarcons)
                noter(i, e, e.minime ? COMP_GYM_PROMO_MG : COMP_GYM_PROMO_BG, ep);
    }
    for (int i : lyceens)
        for (int ep : {43, 44, 49})
            noter(i, eleves[i], COMP_GYM_LYCEE, ep);
    for (auto it = parEpreuve.cbegin(); it != parEpreuve.cend(); ++it)
        w.places(it.value(), false, w.structure(), it.key().first, it.key().second,
                 TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE);
    // the vault finals: the qualification's best (as many as the championship qualifies), scored again
    // and placed by their final scores
    for (auto it = parEpreuve.cbegin(); it != parEpreuve.cend(); ++it) {
        if (it.key().second != kGymSaut)
            continue;
        QVector<DemoPerf> finalistes = it.value();
        std::stable_sort(finalistes.begin(), finalistes.end(),
                         [](const DemoPerf &a, const DemoPerf &b) { return a.perf > b.perf; });
        finalistes.resize(std::min<qsizetype>(finalistes.size(), kGymFinalistes));
        for (int k = 0; k < finalistes.size(); ++k) {
            finalistes[k].perf = 1000 + spread(k + it.key().first, 900);
            const QString &numec = finalistes[k].numecs.front();
            w.resultat(numec, it.key().first, kGymSaut, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, 1);
            w.resultat(numec, it.key().first, kGymSaut, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, finalistes[k].perf);
        }
        w.places(finalistes, false, w.structure(), it.key().first, kGymSaut,
                 TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE);
    }
}

// The indoor triathlon: each student in two or three events, by five profiles
// (classic ones, one with the hurdles; a runs speciality configured on a run,
// a jump and a throw, which stays classic; a jumps speciality configured on
// two jumps); an abandon, a non-starter; formed teams for two
// students in three, the others left to the automatic teams.
// Each student with his bib; heats filled lane after lane (runs) or in passing order (jumps and throws).
void writeAthleIndoorTriathlon(TDemoWriter &w, const QVector<DemoEleve> &eleves, const QVector<int> &indexes,
                               int championnat, int premierDossard)
{
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    TDemoCouloirs couloirs(6);
    const struct {
        int epreuves[4];
        const char *conf;
    } profils[] = {{{kTria50M, kTriaLongueur, kTriaPoids, 0}, ""},
                   {{kTria50MHaies, kTriaHauteur, kTriaPoids, 0}, ""},
                   {{kTria50MHaies, kTriaLongueur, kTriaPoids, 0}, "COURSES"},
                   {{kTriaLongueur, kTriaHauteur, 0, 0}, "SAUTS"},
                   {{kTria1000M, kTriaLongueur, kTriaPoids, 0}, ""}};
    const auto isCourse = [](int ep) { return ep == kTria50M || ep == kTria50MHaies || ep == kTria1000M; };
    const auto perf = [](int ep, int i) {
        switch (ep) {
        case kTria50M:
            return chrono(720 + spread(i, 150));
        case kTria50MHaies:
            return chrono(850 + spread(i, 200));
        case kTria1000M:
            return chrono(19500 + spread(i, 6000));
        case kTriaLongueur:
            return 320 + spread(i, 150);
        case kTriaHauteur:
            return 105 + spread(i, 45);
        default:
            return 650 + spread(i, 450);
        }
    };
    QHash<QPair<int, int>, QVector<DemoPerf>> perfs;
    for (int i : indexes) {
        const DemoEleve &e = eleves[i];
        const int competition = e.categorie >= CAT_C ? int(e.fille ? COMP_TRIA_CJF : COMP_TRIA_CJG)
                                : e.minime           ? int(e.fille ? COMP_TRIA_MF : COMP_TRIA_MG)
                                                     : int(e.fille ? COMP_TRIA_BF : COMP_TRIA_BG);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(premierDossard + i));
        const int equipe =
            i % 3 == 2 ? EMPTY_INT_ID : w.equipe(championnat, competition, QStringLiteral("Triathlon"), e.association);
        const auto &profil = profils[i % 5];
        for (int k = 0; k < 4 && profil.epreuves[k] > 0; ++k) {
            const int ep = profil.epreuves[k];
            w.journee(w.inscription(i, e), competition, ep, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
            if (profil.conf[0] != 0)
                w.resultat(e.numec, w.structure(), competition, ep, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE,
                           QString::fromLatin1(profil.conf));
            const auto [serie, couloir] = couloirs.next(competition, ep);
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE, serie);
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR, couloir);
            const int p = perf(ep, i + k);
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, p);
            if ((i == 7 || i == 18) && k == 0) {
                w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT,
                           i == 7 ? PARTICIPANT_ETAT_ABANDON : PARTICIPANT_ETAT_NON_PARTANT);
                continue;
            }
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS, p);
            perfs[{competition, ep}].append({{e.numec}, p});
        }
    }
    for (auto it = perfs.cbegin(); it != perfs.cend(); ++it)
        w.places(it.value(), isCourse(it.key().second), w.structure(), it.key().first, it.key().second,
                 TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE);
}

void writeInscriptions(const QString &structure, const QVector<DemoEleve> &eleves, const rDemoOptions &options,
                       const std::function<void(const QString &)> &progress)
{
    if (eleves.isEmpty())
        return;
    // the other championships show the first students only, whatever the size of the large variant;
    // the cadets and juniors come last
    QVector<int> cadetsJuniors;
    for (const DemoEleve &e : eleves)
        if (e.categorie >= CAT_C)
            cadetsJuniors << e.index;
    const int nbDemo = std::min<int>(50, int(eleves.size() - cadetsJuniors.size()));
    TDemoWriter w(structure, int(eleves.size()));
    writeAthlePleinAir(w, eleves, nbDemo, options.inscriptionsCourant);
    if (options.tousLesTypes)
        writeAthlePleinAirCJ(w, eleves, cadetsJuniors);
    if (progress)
        progress(QStringLiteral("%1 inscriptions en athlétisme").arg(w.nbJournees()));
    writeCross(w, eleves, nbDemo, cadetsJuniors);
    if (options.inscriptionsCross > 0)
        writeCrossBench(w, eleves, options);
    writeNatation(w, eleves, nbDemo);
    if (options.tousLesTypes)
        writeNatationAutres(w, eleves, nbDemo);
    writeAthleIndoor(w, eleves, nbDemo);
    QVector<int> bonus;
    if (options.athleIndoorChallenges)
        bonus = writeAthleIndoorChallenges(w, eleves, nbDemo);
    if (options.athleIndoorTriathlon) {
        QVector<int> premiers;
        for (int i = 0; i < nbDemo; ++i)
            premiers << i;
        writeAthleIndoorTriathlon(w, eleves, premiers, demoDatabase().championnatAthleIndoorTriathlon, 4001);
    }
    if (options.tousLesTypes)
        writeAthleIndoorTriathlon(w, eleves, cadetsJuniors, demoDatabase().championnatAthleIndoorTriathlonCJ, 4001);
    if (options.inscriptionsEscalade > 0)
        writeEscalade(w, eleves, std::min<int>(options.inscriptionsEscalade, int(eleves.size())));
    if (options.inscriptionsVtt > 0)
        writeVtt(w, eleves, std::min<int>(options.inscriptionsVtt, int(eleves.size())));
    writeRaquettes(w, eleves, nbDemo, options.raquettesTableau, options.tousLesTypes, options.raquettesJouees);
    if (options.gymnastique || options.tousLesTypes)
        writeGymnastique(w, eleves, nbDemo, options.gymnastique, options.tousLesTypes,
                         options.tousLesTypes ? cadetsJuniors : QVector<int>());
    w.commit();
    for (int equipe : bonus) {
        const int championnat = demoDatabase().championnatAthleIndoorChallenges;
        need(updateBonusEquipe(structure, championnat, equipe, 1), QStringLiteral("bonus d'équipe"));
        need(updateValeurBonusEquipe(structure, championnat, equipe, 3), QStringLiteral("bonus d'équipe"));
    }
    if (progress)
        progress(QStringLiteral("%1 inscriptions, %2 résultats").arg(w.nbJournees()).arg(w.nbResultats()));
}

} // namespace

void buildDemoDatabase(int nbEleves, const std::function<void(const QString &)> &progress)
{
    rDemoOptions options;
    options.eleves = nbEleves;
    options.inscriptions = false;
    buildDemoDatabase(options, progress);
}

void buildDemoDatabase(const rDemoOptions &options, const std::function<void(const QString &)> &progress)
{
    if (!iAccessDB)
        throw std::runtime_error("Base de démonstration : aucune base ouverte.");
    const int nbExistants = iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ELEVES"), -1);
    if (nbExistants < 0)
        throw std::runtime_error("Base de démonstration : la base ne peut pas être lue.");
    if (nbExistants > 0)
        throw std::runtime_error(
            "La base contient déjà des élèves : la démonstration n'est écrite que dans une base vide.");
    const rDemoDatabase &d = demoDatabase();
    if (progress)
        progress(QStringLiteral("Données de référence"));
    writeReferenceData();
    need(insertOrUpdateStructure(d.structureNumec, QStringLiteral("Service départemental d'Ille-et-Vilaine"),
                                 QStringLiteral("SD"), QStringLiteral("2 rue de l'Hôtel-Dieu"), QStringLiteral("35000"),
                                 QStringLiteral("Rennes")),
         QStringLiteral("structure"));
    if (progress)
        progress(QStringLiteral("Championnats, compétitions et journées"));
    writeChampionnats(d.structureNumec, options);
    if (options.inscriptions && options.inscriptionsCross > 0)
        writeCrossCourses(d.structureNumec, options);
    if (progress)
        progress(QStringLiteral("Élèves"));
    // the large variant enters each student in two events
    const int nbEleves =
        options.inscriptions
            ? std::max({options.eleves, (options.inscriptionsCourant + 1) / 2, options.inscriptionsCross,
                        options.inscriptionsEscalade, options.inscriptionsVtt})
            : options.eleves;
    const QVector<DemoEleve> eleves = writeEleves(d.structureNumec, nbEleves, options.cadetsJuniors, progress);
    if (options.inscriptions) {
        if (progress)
            progress(QStringLiteral("Inscriptions, équipes, relais et résultats"));
        writeInscriptions(d.structureNumec, eleves, options, progress);
    }
    need(setStructureDernierImportDateTime(d.structureNumec, TDateTime::now(), STRUCTURE_DHDI_CHAMPIONNATS),
         QStringLiteral("date d'import"));
    need(setStructureDernierImportDateTime(d.structureNumec, TDateTime::now(), STRUCTURE_DHDI_ELEVES),
         QStringLiteral("date d'import"));
    // the season counts as started: the start-up does not offer to empty the demo
    setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, seasonYear(QDate::currentDate()));
    // the championship made current at the next start
    setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QString::number(d.championnatCourant));
    setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, d.structureNumec);
}

rDemoOptions programDemoOptions()
{
    rDemoOptions options;
    // ten students more: the outdoor championship (which alone enters them all) has five minimes of one
    // association and sex for its minimes' teams
    options.eleves = 60;
    options.gymnastique = true;
    options.athleIndoorChallenges = true;
    options.athleIndoorTriathlon = true;
    options.raquettesTableau = true;
    options.raquettesJouees = true;
    options.inscriptionsEscalade = 24;
    options.inscriptionsVtt = 50;
    options.cadetsJuniors = 24;
    options.tousLesTypes = true;
    return options;
}
