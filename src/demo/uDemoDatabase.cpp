#include "demo/uDemoDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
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
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"

#include <QDate>
#include <QVector>

#include <stdexcept>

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
};

void writeChampionnats(const QString &structure)
{
    enum { GRP_COURSES = 1, GRP_SAUTS = 2, GRP_LANCERS = 3, GRP_RELAIS = 4 };
    need(insertOrUpdateGroupe(GRP_COURSES, QStringLiteral("COURSES")), QStringLiteral("groupes"));
    need(insertOrUpdateGroupe(GRP_SAUTS, QStringLiteral("SAUTS")), QStringLiteral("groupes"));
    need(insertOrUpdateGroupe(GRP_LANCERS, QStringLiteral("LANCERS")), QStringLiteral("groupes"));
    need(insertOrUpdateGroupe(GRP_RELAIS, QStringLiteral("RELAIS")), QStringLiteral("groupes"));

    const DemoEvent events[] = {
        {1, "50m", GRP_COURSES},
        {2, "Longueur", GRP_SAUTS},
        {3, "Poids", GRP_LANCERS},
        {4, "4x60m", GRP_RELAIS},
        {5, "100m", GRP_COURSES},
        {6, "Hauteur", GRP_SAUTS},
        {10, "Cross", 0},
        {20, "50 m nage libre", 0},
        {21, "50 m brasse", 0},
        {22, "4 x 50 m nage libre", GRP_RELAIS},
        {30, "50m haies", GRP_COURSES},
        {31, "Hauteur salle", GRP_SAUTS},
    };
    const rDemoDatabase &d = demoDatabase();
    const QVector<DemoChampionnat> championnats = {
        {d.championnatCourant,
         "Championnat départemental d'athlétisme Benjamins-Minimes",
         SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_BM,
         {{1011, "Benjamins", {1, 2, 3, 4}, {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F)}, 1},
          {1012, "Minimes", {1, 2, 3, 5, 6}, {pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)}, 1}},
         QDate(2025, 5, 14)},
        {d.championnatCross,
         "Cross départemental",
         SPORTS_CROSS_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         0,
         {{1021, "Benjamines", {10}, {pairId(CAT_B, GENRE_F)}, 3},
          {1022, "Benjamins", {10}, {pairId(CAT_B, GENRE_G)}, 3},
          {1023, "Minimes filles et garçons", {10}, {pairId(CAT_M, GENRE_F), pairId(CAT_M, GENRE_G)}, 3}},
         QDate(2024, 11, 20)},
        {d.championnatNatation,
         "Natation - Critérium départemental",
         SPORTS_NATATION_ID_DEFAULT,
         MODE_EQUIPE,
         1,
         TYPE_CRITERIUM,
         {{1031, "Benjamins", {20, 21, 22}, {pairId(CAT_B, GENRE_G), pairId(CAT_B, GENRE_F)}, 2},
          {1032, "Minimes", {20, 21, 22}, {pairId(CAT_M, GENRE_G), pairId(CAT_M, GENRE_F)}, 2}},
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
    };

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
                    if (e.groupe > 0)
                        need(insertOrUpdateSportEpreuveGroupe(c.sport, e.id, e.groupe),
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

    // Sub-championships of outdoor athletics, by group of events.
    const struct {
        int id;
        const char *nom;
    } sousChampionnats[] = {{1, "Courses"}, {2, "Sauts"}, {3, "Lancers"}};
    for (const auto &s : sousChampionnats) {
        insertOrUpdateSousChampionnats(s.id, QString::fromUtf8(s.nom));
        insertOrUpdateStructureSousChampionnat(structure, d.championnatCourant, s.id);
        insertOrUpdateSousChampionnatCompetition(structure, d.championnatCourant, s.id, 1011);
        insertOrUpdateSousChampionnatCompetition(structure, d.championnatCourant, s.id, 1012);
    }
}

// The students, their licences, their structure and their default category,
// in one transaction with one prepared statement per table.
void writeEleves(const QString &structure, int nbEleves, const std::function<void(const QString &)> &progress)
{
    if (nbEleves <= 0)
        return;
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
        const bool minime = (i / 4) % 2 == 1;
        const QDate naissance(minime ? 2011 : 2013, 1 + i % 12, 1 + (i * 7) % 28);
        const int licence = firstLicence + i;
        insLicence.execute({licence, 900000 + i + 1, QStringLiteral("L2025%1").arg(i + 1, 6, 10, QLatin1Char('0'))});
        insEleve.execute({numec, nom.toUpper(), nom.toUpper(), prenom, naissance,
                          QStringLiteral("ETB00%1").arg(1 + i % 3), QStringLiteral("AS00%1").arg(1 + i % 3),
                          fille ? int(GENRE_F) : int(GENRE_G), licence, numec, 0, QStringLiteral("T35")});
        insLien.execute({structure, numec});
        insCategorie.execute({numec, minime ? int(CAT_M) : int(CAT_B)});
        if (progress && (i + 1) % 10000 == 0)
            progress(QStringLiteral("%1 élèves écrits").arg(i + 1));
    }
    tr->commit();
}

} // namespace

void buildDemoDatabase(int nbEleves, const std::function<void(const QString &)> &progress)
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
    writeChampionnats(d.structureNumec);
    if (progress)
        progress(QStringLiteral("Élèves"));
    writeEleves(d.structureNumec, nbEleves, progress);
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
