#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uDisplayValueTools.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "rules/uTablesFichier.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

#include <algorithm>

namespace {

const QString TITRE_INDOOR = QStringLiteral("Tables de cotation d'athlétisme en salle");
const QString TITRE_TRIATHLON = QStringLiteral("Tables de cotation du triathlon en salle");
const QString FICHIER_INDOOR = QStringLiteral(":/AthleIndoor/cotations_athle_indoor.txt");
const QString FICHIER_TRIATHLON = QStringLiteral(":/AthleIndoor/cotations_athle_indoor_triathlon.txt");
const QString FICHIER_TRIATHLON_DEMO = QStringLiteral(":/AthleIndoor/cotations_athle_indoor_triathlon_demo.txt");

struct TTypeDef {
    std::vector<eAthleIndoorTriathlonEpreuve> colonnes; // in file order
    int pointsMin;                                      // the last row's points
};

const TTypeDef &typeDef(eCotationType type)
{
    static const TTypeDef triathlon{
        {aite_50m, aite_50mh, aite_1000m, aite_hauteur, aite_longueur, aite_triplesaut, aite_perche, aite_poids}, 2};
    static const TTypeDef indoor{{aite_50m, aite_50mh, aite_60m, aite_60mh, aite_200m, aite_1000m, aite_hauteur,
                                  aite_longueur, aite_triplesaut, aite_perche, aite_poids},
                                 1};
    static const TTypeDef none{{}, 51};
    switch (type) {
    case ect_AthleIndoorTriathlon:
        return triathlon;
    case ect_AthleIndoor:
        return indoor;
    default:
        return none;
    }
}

const QString &titreOf(eCotationType type)
{
    return type == ect_AthleIndoor ? TITRE_INDOOR : TITRE_TRIATHLON;
}

// The store's keys, by event.
const char *const CLES[AITE_COUNT] = {"50M",      "50M_H",   "60M",    "60M_H",       "200M", "1000M",
                                      "LONGUEUR", "HAUTEUR", "PERCHE", "TRIPLE_SAUT", "POIDS"};

// One table of the file checked whole; the reason when it cannot be used.
QString lireTable(const TTableTexte &t, eCotationType type, TAthleIndoorTriathlonTableCotation &table)
{
    table.category.libelle = t.champ(QStringLiteral("libelle"));
    table.category.values = t.champ(QStringLiteral("values"));
    table.category.identifiant = t.champ(QStringLiteral("identifiant"));
    table.typeCotation = type;
    if (table.category.identifiant.isEmpty() || table.category.values.isEmpty())
        return QStringLiteral("table « %1 » sans identifiant ou sans catégories").arg(table.category.libelle);
    const TTypeDef &def = typeDef(type);
    // every row, so that a row's position stays 50 minus its points
    table.points.resize(size_t(51 - def.pointsMin));
    for (size_t i = 0; i < table.points.size(); ++i)
        table.points[i].point = 50 - int(i);
    for (const TTableTexte::TLigne &ligne : t.lignes) {
        const QString where =
            QStringLiteral("table %1, ligne à %2 points").arg(table.category.identifiant).arg(ligne.points);
        if (ligne.points < def.pointsMin || ligne.points > 50)
            return where + QStringLiteral(" : des points entre %1 et 50 sont attendus").arg(def.pointsMin);
        if (size_t(ligne.temps.size()) != def.colonnes.size())
            return where +
                   QStringLiteral(" : %1 performances au lieu de %2").arg(ligne.temps.size()).arg(def.colonnes.size());
        TAthleIndoorTriathlonTableCotationPoints &row = table.points[size_t(50 - ligne.points)];
        for (size_t c = 0; c < def.colonnes.size(); ++c) {
            bool ok = false;
            const QString cell = ligne.temps.at(qsizetype(c)).trimmed();
            row.performances[def.colonnes[c]] = cell.toInt(&ok);
            if (!ok || row.performances[def.colonnes[c]] < 0)
                return where + QStringLiteral(" : « %1 » n'est pas un entier positif").arg(cell);
        }
    }
    return {};
}

bool cotations50MCourant()
{
    try {
        return igCurrentChampionnat.getParamCotationsEpreuve() != CHP_PARAM_COTATIONS_EPREUVE_60M;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("COTATIONS_EPREUVE"), e);
        return true;
    }
}

// The demonstration championship's own tables, complete enough to rank its marks.
bool tablesDemonstrationCourantes()
{
    try {
        const rChampionnat &c = igCurrentChampionnat.data;
        return getChampionnatParametre(c.structure.numec, c.identifiant, CHP_PARAM_COTATIONS_TABLES, QString()) ==
               CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("COTATIONS_TABLES"), e);
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------- event names

eAthleIndoorTriathlonEpreuve athleIndoorTriathlonEpreuveToEnum(const QString &sEpreuve, bool b50M)
{
    static const struct {
        const char *nom;
        eAthleIndoorTriathlonEpreuve epreuve50M, epreuve60M;
    } noms[] = {
        {"50M", aite_50m, aite_50m},
        {"50M (60M NATIONAL)", aite_50m, aite_60m},
        {"50M-60M", aite_50m, aite_60m},
        {"50M - 60M", aite_50m, aite_60m},
        {"50M HAIES", aite_50mh, aite_50mh},
        {"50M 4 HAIES", aite_50mh, aite_50mh},
        {"50M 5 HAIES", aite_50mh, aite_50mh},
        {"50M HAIES (60M NATIONAL)", aite_50mh, aite_60mh},
        {"50M HAIES-60M HAIES", aite_50mh, aite_60mh},
        {"50M HAIES - 60M HAIES", aite_50mh, aite_60mh},
        {"1000M", aite_1000m, aite_1000m},
        {"HAUTEUR", aite_hauteur, aite_hauteur},
        {"LONGUEUR", aite_longueur, aite_longueur},
        {"TRIPLE SAUT", aite_triplesaut, aite_triplesaut},
        {"PERCHE", aite_perche, aite_perche},
        {"POIDS", aite_poids, aite_poids},
        {"60M", aite_60m, aite_60m},
        {"60M HAIES", aite_60mh, aite_60mh},
        {"200M", aite_200m, aite_200m},
    };
    const QString nom = sEpreuve.trimmed().toUpper();
    for (const auto &n : noms)
        if (nom == QLatin1String(n.nom))
            return b50M ? n.epreuve50M : n.epreuve60M;
    return AITE_COUNT;
}

eSortCotations athleIndoorTriathlonSortCotation(eAthleIndoorTriathlonEpreuve epreuve)
{
    return epreuve <= aite_1000m ? esc_Asc : esc_Desc;
}

eSortCotations athleIndoorTriathlonSortCotation(const QString &sEpreuve)
{
    // the combined names are runs either way
    return athleIndoorTriathlonSortCotation(athleIndoorTriathlonEpreuveToEnum(sEpreuve, true));
}

eAthleIndoorTriathlonDiscipline athleIndoorTriathlonDiscipline(eAthleIndoorTriathlonEpreuve epreuve)
{
    switch (epreuve) {
    case aite_longueur:
    case aite_hauteur:
    case aite_perche:
    case aite_triplesaut:
        return aitd_Saut;
    case aite_poids:
        return aitd_Lancer;
    default:
        return aitd_Course;
    }
}

eAthleIndoorTriathlonDiscipline athleIndoorTriathlonEpreuveDiscipline(const QString &sEpreuve)
{
    return athleIndoorTriathlonDiscipline(athleIndoorTriathlonEpreuveToEnum(sEpreuve, true));
}

QString athleIndoorTriathlonEpreuveConvertIntegerToDisplayEpreuveEnum(int nValue, eAthleIndoorTriathlonEpreuve epreuve)
{
    if (athleIndoorTriathlonDiscipline(epreuve) == aitd_Course)
        return convertIntegerToDisplayChrono(nValue, emc_Screen);
    return convertIntegerToDisplayHauteur(nValue, emc_Screen);
}

eAthleIndoorTriathlonEpreuve athleIndoorTriathlonEpreuveOfCle(const QString &sCle)
{
    for (int e = 0; e < AITE_COUNT; ++e)
        if (sCle == QLatin1String(CLES[e]))
            return eAthleIndoorTriathlonEpreuve(e);
    return AITE_COUNT;
}

// ---------------------------------------------------------------- rows and tables

int TAthleIndoorTriathlonTableCotationPoints::getEpreuvePerformance(eAthleIndoorTriathlonEpreuve epreuve) const
{
    return epreuve < AITE_COUNT ? performances[size_t(epreuve)] : 0;
}

bool TAthleIndoorTriathlonTableCotation::containCategory(const QString &sCategories) const
{
    // codes typed with spaces around them still name their category
    QStringList codes = sCategories.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &c : codes)
        c = c.trimmed();
    return baseCotationContainsCategory(codes.join(QLatin1Char(',')), category.values);
}

QString TAthleIndoorTriathlonTableCotations::setTablesFromManager_SportIdentifiant() const
{
    return COTATIONS_SPORT_ATHLE_TRIATHLON;
}

eCotationType TAthleIndoorTriathlonTableCotations::typeCotation() const
{
    return ect_AthleIndoorTriathlon;
}

void TAthleIndoorTriathlonTableCotations::initTables(const QString &sFichier)
{
    initTablesFichier(sFichier, FICHIER_TRIATHLON);
}

void TAthleIndoorTriathlonTableCotations::initTablesFichier(const QString &sFichier, const QString &sFichierDefaut)
{
    const QString fichier = sFichier.isEmpty() ? sFichierDefaut : sFichier;
    const QString &titre = titreOf(typeCotation());
    const TTablesTexte texte = lireTablesFichier(
        fichier, {QStringLiteral("libelle"), QStringLiteral("values"), QStringLiteral("identifiant")}, titre);
    std::vector<std::unique_ptr<TAthleIndoorTriathlonTableCotation>> lues;
    for (const TTableTexte &t : texte.tables) {
        auto table = std::make_unique<TAthleIndoorTriathlonTableCotation>();
        const QString erreur = lireTable(t, typeCotation(), *table);
        if (!erreur.isEmpty()) {
            // a half-read file would score some performances and not others
            refusTablesFichier(fichier, titre, erreur);
            return;
        }
        lues.push_back(std::move(table));
    }
    list = std::move(lues);
    indexer();
}

void TAthleIndoorTriathlonTableCotations::indexer()
{
    FCategories.clear();
    FCategoriesVues.clear();
    FSeuils.assign(list.size(), {});
    for (size_t t = 0; t < list.size(); ++t)
        for (size_t e = 0; e < AITE_COUNT; ++e) {
            TColonne &colonne = FSeuils[t][e];
            const bool desc = athleIndoorTriathlonSortCotation(eAthleIndoorTriathlonEpreuve(e)) == esc_Desc;
            for (const TAthleIndoorTriathlonTableCotationPoints &row : list[t]->points) {
                const int value = row.performances[e];
                // no threshold: an empty cell or a row the file lacks
                if (value <= 0)
                    continue;
                if (!colonne.seuils.empty()) {
                    const int previous = colonne.seuils.back().performance;
                    colonne.ordonnee = colonne.ordonnee && (desc ? value < previous : value > previous);
                }
                colonne.seuils.push_back({value, row.point, desc ? -value : value});
            }
        }
}

int TAthleIndoorTriathlonTableCotations::pointsOfDesordonnee(const TColonne &colonne, bool desc, int nPerformance)
{
    const auto it = std::find_if(colonne.seuils.begin(), colonne.seuils.end(), [&](const TSeuil &s) {
        return desc ? nPerformance >= s.performance : nPerformance <= s.performance;
    });
    return it == colonne.seuils.end() ? 0 : it->point;
}

inline int TAthleIndoorTriathlonTableCotations::pointsOf(const TColonne &colonne, bool desc, int nPerformance)
{
    const std::vector<TSeuil> &seuils = colonne.seuils;
    if (seuils.empty())
        return 0;
    if (!colonne.ordonnee)
        return pointsOfDesordonnee(colonne, desc, nPerformance);
    // the first row reached, searched by halves without a branch to mispredict: every row after it is
    // reached too
    const int cle = desc ? -nPerformance : nPerformance;
    const TSeuil *first = seuils.data();
    for (size_t n = seuils.size(); n > 1;) {
        const size_t half = n / 2;
        first += size_t(first[half - 1].cle < cle) * half;
        n -= half;
    }
    return first->cle < cle ? 0 : first->point;
}

const TAthleIndoorTriathlonTableCotations::TEpreuveInfo &
TAthleIndoorTriathlonTableCotations::epreuveInfoNouvelle(const QString &sEpreuve) const
{
    auto it = FEpreuves.constFind(sEpreuve);
    if (it == FEpreuves.cend()) {
        FEpreuvesVues.clear();
        it = FEpreuves.insert(sEpreuve, {athleIndoorTriathlonEpreuveToEnum(sEpreuve, FCotations50M),
                                         athleIndoorTriathlonSortCotation(sEpreuve) == esc_Desc,
                                         athleIndoorTriathlonIsPerformanceElectrique(sEpreuve)});
    }
    FEpreuvesVues.keep(sEpreuve, &*it);
    return *it;
}

const std::vector<size_t> &TAthleIndoorTriathlonTableCotations::tablesOfNouvelles(const QString &sCategories) const
{
    auto it = FCategories.constFind(sCategories);
    if (it == FCategories.cend()) {
        std::vector<size_t> tables;
        for (size_t t = 0; t < list.size(); ++t)
            if (list[t]->containCategory(sCategories))
                tables.push_back(t);
        FCategoriesVues.clear();
        it = FCategories.insert(sCategories, tables);
    }
    FCategoriesVues.keep(sCategories, &*it);
    return *it;
}

void TAthleIndoorTriathlonTableCotations::setTablesFromManager(const TCotationsManager &store)
{
    const QString sport = setTablesFromManager_SportIdentifiant();
    for (const auto &table : list) {
        for (int e = 0; e < AITE_COUNT; ++e) {
            const TCotationsEpreuve *item = store.getItem(sport + QLatin1Char('_') + table->category.identifiant +
                                                          QLatin1Char('_') + QLatin1String(CLES[e]));
            if (!item)
                continue;
            const auto lues = valeursTableStore(item->getIdentifiant(), item->valeurs, int(table->points.size()),
                                                titreOf(typeCotation()));
            if (!lues)
                continue;
            for (TAthleIndoorTriathlonTableCotationPoints &row : table->points)
                row.performances[size_t(e)] = (*lues)[size_t(50 - row.point)];
        }
    }
    indexer();
}

int TAthleIndoorTriathlonTableCotations::getCotation(const QString &sCategorie, const QString &sEpreuve,
                                                     int nPerformance, const QString &sTypeMesure) const
{
    if (nPerformance <= 0)
        return 0;
    const TEpreuveInfo &info = epreuveInfo(sEpreuve);
    if (info.epreuve == AITE_COUNT)
        return 0;
    int perf = nPerformance;
    if (info.chrono) {
        // a time typed with 60 seconds or more reads as the minutes it holds
        perf = baseCotationConvertInputToCotationValue(perf);
        if (sTypeMesure != CHP_PARAM_METHODE_MESURE_ELECTRIQUE)
            perf = marqueCorrectionManuelle(perf);
    }
    for (size_t t : tablesOf(sCategorie))
        if (const int points = pointsOf(FSeuils[t][info.epreuve], info.desc, perf))
            return points;
    return 0;
}

int TAthleIndoorTriathlonTableCotations::getPerformancesCotation(const QString &sCategorie, const QString &sEpreuve,
                                                                 int nPoints) const
{
    const eAthleIndoorTriathlonEpreuve epreuve = athleIndoorTriathlonEpreuveToEnum(sEpreuve, FCotations50M);
    int performance = 0;
    for (const auto &table : list) {
        if (!table->containCategory(sCategorie))
            continue;
        // the row worth the points asked, not the row at that position
        for (const TAthleIndoorTriathlonTableCotationPoints &row : table->points)
            if (row.point == nPoints)
                performance = row.getEpreuvePerformance(epreuve);
    }
    return performance;
}

bool TAthleIndoorTriathlonTableCotations::existCotation(const QString &sCategories) const
{
    return std::any_of(list.begin(), list.end(), [&](const auto &t) { return t->containCategory(sCategories); });
}

QString TAthleIndoorTableCotations::setTablesFromManager_SportIdentifiant() const
{
    return COTATIONS_SPORT_ATHLE_INDOOR;
}

eCotationType TAthleIndoorTableCotations::typeCotation() const
{
    return ect_AthleIndoor;
}

void TAthleIndoorTableCotations::initTables(const QString &sFichier)
{
    initTablesFichier(sFichier, FICHIER_INDOOR);
}

// ---------------------------------------------------------------- what the common rules ask

std::unique_ptr<TAthleIndoorTriathlonTableCotations> TRgAthleIndoorCotationsTables::createSourceOnly() const
{
    QString fichier = athleIndoorTablesFichier(FFamille);
    if (FFamille == acf_IndoorTriathlon && fichier == FICHIER_TRIATHLON && tablesDemonstrationCourantes())
        fichier = FICHIER_TRIATHLON_DEMO;
    if (FFamille == acf_Indoor)
        return TAthleIndoorTriathlonTableCotations::createSourceOnly<TAthleIndoorTableCotations>(fichier);
    return TAthleIndoorTriathlonTableCotations::createSourceOnly<TAthleIndoorTriathlonTableCotations>(fichier);
}

const TAthleIndoorTriathlonTableCotations &TRgAthleIndoorCotationsTables::tables() const
{
    // asked at every performance: the same championship's text is most often the same memory
    const rChampionnat &championnat = igCurrentChampionnat.data;
    const QString &structure = championnat.structure.numec;
    if (FInstance && FChampionnatId == championnat.identifiant &&
        ((FStructure.constData() == structure.constData() && FStructure.size() == structure.size()) ||
         FStructure == structure) &&
        FGenerationParametres == championnatParametresGeneration())
        return *FInstance;
    return tablesAJour();
}

const TAthleIndoorTriathlonTableCotations &TRgAthleIndoorCotationsTables::tablesAJour() const
{
    const rChampionnat &championnat = igCurrentChampionnat.data;
    if (!FInstance || FChampionnatId != championnat.identifiant || FStructure != championnat.structure.numec) {
        FInstance = createSourceOnly();
        // the store holds no table in this version: the files' are in force
        const TCotationsManager store;
        FInstance->setTablesFromManager(store);
        FStructure = championnat.structure.numec;
        FChampionnatId = championnat.identifiant;
        FGenerationParametres = championnatParametresGeneration() - 1;
    }
    // COTATIONS_EPREUVE saved meanwhile: the sprint columns follow it
    if (FGenerationParametres != championnatParametresGeneration()) {
        FGenerationParametres = championnatParametresGeneration();
        const bool b50M = cotations50MCourant();
        if (b50M != FInstance->cotations50M())
            FInstance->setCotations50M(b50M);
    }
    return *FInstance;
}

std::optional<int> TRgAthleIndoorCotationsTables::getPoints(const QString &sCategorie, const QString &,
                                                            const QString &sEpreuve, const QString &sTypeMesure,
                                                            int nPerformance) const
{
    // 0, not none: the caller's floor of 1 point applies when no table takes the category
    return tables().getCotation(sCategorie, sEpreuve, nPerformance, sTypeMesure);
}

std::optional<eSortCotations> TRgAthleIndoorCotationsTables::getSortCotation(const QString &sEpreuve) const
{
    return athleIndoorTriathlonSortCotation(sEpreuve);
}

bool TRgAthleIndoorCotationsTables::existCotationCategories(const QString &sCategories) const
{
    return tables().existCotation(sCategories);
}

int TRgAthleIndoorCotationsTables::getPerformanceCotation(const QString &sCategorie, const QString &sEpreuve,
                                                          int nPoints) const
{
    return tables().getPerformancesCotation(sCategorie, sEpreuve, nPoints);
}

QVector<TCotationLigne> TRgAthleIndoorCotationsTables::getLignes(const QString &sEpreuve) const
{
    const eAthleIndoorTriathlonEpreuve epreuve = athleIndoorTriathlonEpreuveOfCle(sEpreuve);
    const auto source = createSourceOnly();
    const std::vector<eAthleIndoorTriathlonEpreuve> &colonnes = typeDef(source->typeCotation()).colonnes;
    if (std::find(colonnes.begin(), colonnes.end(), epreuve) == colonnes.end())
        return {};
    QVector<TCotationLigne> lignes;
    for (const auto &table : source->list)
        for (const TAthleIndoorTriathlonTableCotationPoints &row : table->points)
            lignes.append({table->category.identifiant, row.getEpreuvePerformance(epreuve)});
    return lignes;
}

void TRgAthleIndoorCotationsTables::freeCache() const
{
    FInstance.reset();
}

QString &athleIndoorTablesFichier(eAthleCotationsFamille famille)
{
    static QString indoor = FICHIER_INDOOR;
    static QString triathlon = FICHIER_TRIATHLON;
    return famille == acf_Indoor ? indoor : triathlon;
}

namespace {

const TRgAthleIndoorCotationsTables &sharedTables(eAthleCotationsFamille famille)
{
    static const TRgAthleIndoorCotationsTables indoor(acf_Indoor);
    static const TRgAthleIndoorCotationsTables triathlon(acf_IndoorTriathlon);
    return famille == acf_Indoor ? indoor : triathlon;
}

} // namespace

void resetAthleIndoorTablesFichiers()
{
    athleIndoorTablesFichier(acf_Indoor) = FICHIER_INDOOR;
    athleIndoorTablesFichier(acf_IndoorTriathlon) = FICHIER_TRIATHLON;
    sharedTables(acf_Indoor).freeCache();
    sharedTables(acf_IndoorTriathlon).freeCache();
}

void registerAthleIndoorCotationsTables(TSportHooks &hooks)
{
    for (eAthleCotationsFamille famille : {acf_Indoor, acf_IndoorTriathlon})
        registerAthleCotationsTables(hooks, famille, &sharedTables(famille));
    registerAthleIndoorTourCotations(hooks);
}
