/*
 * Scores outdoor marks from 50 points down with tables read from a text file. The common rules
 * call the hook class, which goes through tables(): it keeps one built set in gTables and rebuilds
 * it when the file to use or the CJ kind of the championship changes. Building reads and checks
 * the whole file, keeps the tables of the championship's kind, then lays the store's columns over
 * them. A mark is scored by walking the rows from the hardest to the easiest, so the order of rows
 * and columns matters throughout.
 */
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uDebugLog.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uTablesFichier.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <QtDebug>

namespace {

const QString TITRE = QStringLiteral("Tables de cotation d'athlétisme plein air");

// A table with cj set is kept only for a CJ championship; the others are kept for both kinds.
struct TTableDef {
    const char *identifiant;
    bool cj;
};
// building order
const TTableDef TABLES[] = {{"BF", false}, {"BG", false}, {"MF", false}, {"MG", false}, {"CJF", true}, {"CJG", true}};

const QString FICHIER = QStringLiteral(":/AthlePleinAir/cotations_athle_plein_air.txt");
const QString FICHIER_DEMO = QStringLiteral(":/AthlePleinAir/cotations_athle_plein_air_demo.txt");

// Null until the first request and after freeCache; tables() then builds it again.
std::unique_ptr<TRgAthlePleinAirTables> gTables;
// what the cached tables were built for
struct {
    QString structure;
    int championnat = 0;
    // Compared with championnatParametresGeneration(), so saved parameters make tables() choose
    // the file again even when the championship is the same.
    quint64 generation = 0;
    QString fichier;
} gTablesCle;

// Returned by reference: athlePleinAirTablesFichier hands the same string out, and a caller can
// put another path in it.
QString &fichier()
{
    static QString f = FICHIER;
    return f;
}

// The demonstration championships rank on their own tables: the shipped file holds three rows only.
QString fichierCourant()
{
    // A path set by a caller wins over the championship's demonstration parameter.
    if (fichier() != FICHIER)
        return fichier();
    try {
        const rChampionnat &c = igCurrentChampionnat.data;
        if (getChampionnatParametre(c.structure.numec, c.identifiant, CHP_PARAM_COTATIONS_TABLES, QString()) ==
            CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION)
            return FICHIER_DEMO;
    } catch (const std::exception &e) {
        // When the parameter cannot be read the standard file serves, and the scoring goes on.
        logSwallowedError(QStringLiteral("COTATIONS_TABLES"), e);
    }
    return FICHIER;
}

// One table of the file checked whole; the reason when it cannot be used.
QString lireTable(const TTableTexte &t, TRgAthlePleinAirCotation &table)
{
    table.category.libelle = t.champ(QStringLiteral("libelle"));
    table.category.values = t.champ(QStringLiteral("values"));
    table.category.identifiant = t.champ(QStringLiteral("identifiant"));
    table.category.print_order = t.champ(QStringLiteral("print_order")).toInt();
    const std::vector<enumAthlePleinAirColonne> colonnes =
        TRgAthlePleinAirCotation::colonnes(table.category.identifiant);
    // No columns means an identifier that colonnes() does not know, and the cells could not be
    // assigned.
    if (colonnes.empty())
        return QStringLiteral("table « %1 » inconnue").arg(table.category.identifiant);
    // Row i holds 50 - i points: 50 points at index 0, 2 points at index 48. The same formula
    // finds the row of a file line below, so ATHLE_PLEIN_AIR_LIGNES must be at least 49. A row the
    // file does not give keeps the values it was built with.
    table.points.resize(ATHLE_PLEIN_AIR_LIGNES);
    for (int i = 0; i < ATHLE_PLEIN_AIR_LIGNES; ++i)
        table.points[size_t(i)].point = 50 - i;
    for (const TTableTexte::TLigne &ligne : t.lignes) {
        const QString where =
            QStringLiteral("table %1, ligne à %2 points").arg(table.category.identifiant).arg(ligne.points);
        if (ligne.points < 2 || ligne.points > 50)
            return where + QStringLiteral(" : des points entre 2 et 50 sont attendus");
        // Cells are matched to columns by position alone, so one missing cell would shift the
        // marks after it into the wrong events.
        if (size_t(ligne.temps.size()) != colonnes.size())
            return where +
                   QStringLiteral(" : %1 performances au lieu de %2").arg(ligne.temps.size()).arg(colonnes.size());
        TRgAthlePleinAirCotationPoint &row = table.points[size_t(50 - ligne.points)];
        for (size_t c = 0; c < colonnes.size(); ++c) {
            bool ok = false;
            // An empty cell is not an integer and refuses the table; a hole has to be written as
            // 0, which getPoints skips.
            row.performances[colonnes[c]] = ligne.temps.at(qsizetype(c)).trimmed().toInt(&ok);
            if (!ok)
                return where + QStringLiteral(" : « %1 » n'est pas un entier").arg(ligne.temps.at(qsizetype(c)));
        }
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------- rows and columns

int athlePleinAirColonneOf(enumAthlePleinAirEpreuve epreuve)
{
    // The result is an int and not the enum so that -1 can say the event has no column. Test it
    // before using it as an index.
    switch (epreuve) {
    case apae_50m:
        return apac_50M;
    case apae_80m:
        return apac_80M;
    case apae_100m:
        return apac_100M;
    case apae_120m:
        return apac_120M;
    case apae_400m:
        return apac_400M;
    case apae_800m:
        return apac_800M;
    case apae_1000m:
        return apac_1000M;
    case apae_2000m:
        return apac_2000M;
    case apae_3000m:
        return apac_3000M;
    case apae_50mh:
        return apac_50M_Haies;
    case apae_80mh:
        return apac_80M_Haies;
    case apae_100mh:
        return apac_100M_Haies;
    case apae_110mh:
        return apac_110M_Haies;
    case apae_200mh:
        return apac_200M_Haies;
    case apae_longueur:
        return apac_Longueur;
    case apae_hauteur:
        return apac_Hauteur;
    case apae_triplesaut:
        return apac_TripleSaut;
    case apae_perche:
        return apac_Perche;
    case apae_poids:
        return apac_Poids;
    case apae_javelot:
        return apac_Javelot;
    case apae_disque:
        return apac_Disque;
    case apae_marteau:
        return apac_Marteau;
    case apae_relai:
        return apac_Relai;
    case apae_relai_mixte:
        return apac_Relai_mixte;
    default:
        return -1; // the 200 m and the 400 m hurdles
    }
}

// The column is used directly as an index, so the keys must stand in the order of
// enumAthlePleinAirColonne, and a column added there needs its key at the same rank. The keys also
// name the columns in the store and in getLignes, so changing one cuts it off from both.
QString athlePleinAirCleOf(enumAthlePleinAirColonne colonne)
{
    static const char *const cles[APAC_COUNT] = {
        "50M",   "80M",     "100M",   "120M",    "200M",    "400M",   "800M",     "1000M",      "2000M",
        "3000M", "50M_H",   "80M_H",  "100M_H",  "110M_H",  "200M_H", "400M_H",   "RELAI",      "RELAI_MIXTE",
        "POIDS", "JAVELOT", "DISQUE", "MARTEAU", "HAUTEUR", "PERCHE", "LONGUEUR", "TRIPLE_SAUT"};
    return QString::fromLatin1(cles[colonne]);
}

int TRgAthlePleinAirCotationPoint::getCotationPerformanceEx(enumAthlePleinAirEpreuve epreuve) const
{
    const int colonne = athlePleinAirColonneOf(epreuve);
    // An event without a column answers 999 instead of reading performances at index -1.
    return colonne < 0 ? 999 : performances[size_t(colonne)];
}

// The two relay titles depend on the table: apae_relai reads "4x100m" for CJF and CJG and "4x60m"
// for the others. An event found neither there nor in the list below gives "unknow".
QString TRgAthlePleinAirCotationPoint::getCotationPerformanceTitle(const QString &sCotationIdentifiant,
                                                                   enumAthlePleinAirEpreuve epreuve)
{
    const bool cj = sCotationIdentifiant == QLatin1String("CJF") || sCotationIdentifiant == QLatin1String("CJG");
    switch (epreuve) {
    case apae_relai:
        return cj ? QStringLiteral("4x100m") : QStringLiteral("4x60m");
    case apae_relai_mixte:
        return cj ? QStringLiteral("Medley Mixte") : QStringLiteral("4x60m mixte");
    default:
        break;
    }
    static const struct {
        enumAthlePleinAirEpreuve epreuve;
        const char *titre;
    } titres[] = {
        {apae_50m, "50 mètres"},      {apae_80m, "80 mètres"},          {apae_100m, "100 mètres"},
        {apae_120m, "120 mètres"},    {apae_400m, "400 mètres"},        {apae_800m, "800 mètres"},
        {apae_1000m, "1000 mètres"},  {apae_2000m, "2000 mètres"},      {apae_3000m, "3000 mètres"},
        {apae_50mh, "50 m. Haies"},   {apae_80mh, "80 m. Haies"},       {apae_100mh, "100 m. Haies"},
        {apae_110mh, "110 m. Haies"}, {apae_200mh, "200 m. Haies"},     {apae_longueur, "Longueur"},
        {apae_hauteur, "Hauteur"},    {apae_triplesaut, "Triple saut"}, {apae_perche, "Perche"},
        {apae_poids, "Poids"},        {apae_javelot, "Javelot"},        {apae_disque, "Disque"},
        {apae_marteau, "Marteau"},
    };
    for (const auto &t : titres)
        if (t.epreuve == epreuve)
            return QString::fromUtf8(t.titre);
    return QStringLiteral("unknow");
}

bool TRgAthlePleinAirCotation::containCategory(const QString &sCategories) const
{
    return baseCotationContainsCategory(sCategories, category.values);
}

// The order of each list is the order of the cells in a file line. Swapping two columns here would
// pass the count check of lireTable and score one event with the marks of another. BF and BG have
// 13 columns, MF and MG 17, CJF and CJG 16; within a pair only the hurdles may differ.
std::vector<enumAthlePleinAirColonne> TRgAthlePleinAirCotation::colonnes(const QString &sIdentifiant)
{
    const auto bm = [](enumAthlePleinAirColonne h1, enumAthlePleinAirColonne h2) {
        return std::vector<enumAthlePleinAirColonne>{
            apac_80M,     apac_120M,   apac_1000M,      apac_2000M,      h1,         h2,          apac_200M_Haies,
            apac_Hauteur, apac_Perche, apac_Longueur,   apac_TripleSaut, apac_Poids, apac_Disque, apac_Marteau,
            apac_Javelot, apac_Relai,  apac_Relai_mixte};
    };
    const auto cj = [](enumAthlePleinAirColonne haies) {
        return std::vector<enumAthlePleinAirColonne>{apac_100M,     apac_400M,       apac_800M,    apac_3000M,
                                                     haies,         apac_200M_Haies, apac_Hauteur, apac_Perche,
                                                     apac_Longueur, apac_TripleSaut, apac_Poids,   apac_Disque,
                                                     apac_Marteau,  apac_Javelot,    apac_Relai,   apac_Relai_mixte};
    };
    if (sIdentifiant == QLatin1String("BF") || sIdentifiant == QLatin1String("BG"))
        return {apac_50M,   apac_1000M,  apac_50M_Haies, apac_Hauteur, apac_Perche, apac_Longueur,   apac_TripleSaut,
                apac_Poids, apac_Disque, apac_Marteau,   apac_Javelot, apac_Relai,  apac_Relai_mixte};
    if (sIdentifiant == QLatin1String("MF"))
        return bm(apac_50M_Haies, apac_80M_Haies);
    if (sIdentifiant == QLatin1String("MG"))
        return bm(apac_80M_Haies, apac_100M_Haies);
    if (sIdentifiant == QLatin1String("CJF"))
        return cj(apac_100M_Haies);
    if (sIdentifiant == QLatin1String("CJG"))
        return cj(apac_110M_Haies);
    // lireTable takes this empty list as an unknown table and refuses the file.
    return {};
}

// ---------------------------------------------------------------- the tables

std::unique_ptr<TRgAthlePleinAirTables> TRgAthlePleinAirTables::createSourceOnly(bool bCJ, const QString &sFichier)
{
    auto tables = std::make_unique<TRgAthlePleinAirTables>();
    // An empty path means fichier(), without the demonstration choice; a caller that wants it
    // passes fichierCourant().
    tables->initTables(bCJ, sFichier.isEmpty() ? fichier() : sFichier);
    return tables;
}

std::unique_ptr<TRgAthlePleinAirTables> TRgAthlePleinAirTables::create(bool bCJ, const TCotationsManager &store,
                                                                       const QString &sFichier)
{
    auto tables = createSourceOnly(bCJ, sFichier);
    // The store comes after the file, so its columns replace the file's and not the reverse.
    tables->setTablesFromManager(store);
    return tables;
}

void TRgAthlePleinAirTables::initTables(bool bCJ, const QString &sFichier)
{
    // Set before the early return, so that after a refused file the empty set still matches the
    // championship in tables(), and the file is not read again at each request.
    isCotationAthlePleinAirCJ = bCJ;
    const TTablesTexte texte = lireTablesFichier(sFichier,
                                                 {QStringLiteral("libelle"), QStringLiteral("values"),
                                                  QStringLiteral("identifiant"), QStringLiteral("print_order")},
                                                 TITRE);
    // The tables wait here until the last one has been checked; a refusal on the way leaves list
    // as it was.
    std::vector<std::unique_ptr<TRgAthlePleinAirCotation>> lues;
    for (const TTableTexte &t : texte.tables) {
        auto table = std::make_unique<TRgAthlePleinAirCotation>();
        const QString erreur = lireTable(t, *table);
        if (!erreur.isEmpty()) {
            // a half-read file would score some performances and not others
            refusTablesFichier(sFichier, TITRE, erreur);
            return;
        }
        lues.push_back(std::move(table));
    }
    for (const TTableDef &def : TABLES) {
        if (def.cj && !bCJ)
            continue;
        // The list follows the order of TABLES whatever the order of the file. A table already
        // moved is null here, hence the test before its identifier is read. A table missing from
        // the file is simply not added.
        for (auto &table : lues)
            if (table && table->category.identifiant == QLatin1String(def.identifiant))
                list.push_back(std::move(table));
    }
}

// Works column by column: a column the store lacks, or whose values are not accepted, keeps the
// file's marks while the others are replaced.
void TRgAthlePleinAirTables::setTablesFromManager(const TCotationsManager &store)
{
    for (const auto &table : list) {
        for (int c = 0; c < APAC_COUNT; ++c) {
            // For table BF and column 50M the key is the sport's prefix followed by "_BF_50M".
            const TCotationsEpreuve *item =
                store.getItem(COTATIONS_SPORT_ATHLE_PLEIN_AIR + QLatin1Char('_') + table->category.identifiant +
                              QLatin1Char('_') + athlePleinAirCleOf(enumAthlePleinAirColonne(c)));
            if (!item)
                continue;
            const auto lues = valeursTableStore(item->getIdentifiant(), item->valeurs, ATHLE_PLEIN_AIR_LIGNES, TITRE);
            if (!lues)
                continue;
            // The store's values are indexed like the rows: 50 points reads index 0 and 47 points
            // index 3.
            for (TRgAthlePleinAirCotationPoint &row : table->points)
                row.performances[size_t(c)] = (*lues)[size_t(50 - row.point)];
        }
    }
}

// Returns the points of the first row the mark reaches. With a time of 705 and rows of 700 for 50
// points and 710 for 49, 705 misses the first, meets the second and scores 49. With a jump of 595
// and rows of 600 and 590, the comparison turns round and the answer is again 49.
int TRgAthlePleinAirTables::getPoints(const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                                      const QString &sTypeMesure, int nPerformance) const
{
    const enumAthlePleinAirEpreuve epreuve = TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve);
    const TMarque marque = TRgAthlePleinAir::marqueEnum(epreuve);
    const bool desc = !marque.plusPetiteMeilleure();
    int perf = marque.electrique(nPerformance, sTypeMesure);
    // a time typed with 60 seconds or more reads as the minutes it holds
    if (marque.isTemps())
        perf = baseCotationConvertInputToCotationValue(perf);
    for (const auto &table : list) {
        // A table of the category where no row is reached does not end the search: a later table
        // holding the same category is tried too.
        if (!table->containCategory(sCategorie))
            continue;
        for (const TRgAthlePleinAirCotationPoint &row : table->points) {
            const int value = row.getCotationPerformanceEx(epreuve);
            // a cell without value scores nothing (the high jump's holes, rows the file lacks)
            if (value <= 0)
                continue;
            if (desc ? perf >= value : perf <= value)
                return row.point;
        }
    }
    // Reached when no table takes the category or the mark is weaker than the last filled row.
    return 0;
}

// Compares the CJ kind only, not which championship it is; tables() watches the championship
// through gTablesCle.
bool TRgAthlePleinAirTables::isSameChampionnat() const
{
    return isCotationAthlePleinAirCJ == isAthlePleinAir_CJ(igCurrentChampionnat);
}

recAthlePleinAirExistCotation TRgAthlePleinAirTables::existCotation(const QString &sCategorie,
                                                                    const QString &sCompetition,
                                                                    const QString &sEpreuve) const
{
    const enumAthlePleinAirEpreuve epreuve = TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve);
    for (const auto &table : list) {
        // The answer below reads index 44, so a table needs at least 45 rows.
        if (!table->containCategory(sCategorie) || table->points.size() < 45)
            continue;
        const int top = table->points.front().getCotationPerformanceEx(epreuve);
        // Gives the marks of the 50-point row and of row 44, which is worth 50 - 44 = 6 points.
        // The first decides alone: when it is empty the next table of the category is tried, while
        // the second may itself be 0.
        if (top > 0)
            return {true, top, table->points[44].getCotationPerformanceEx(epreuve)};
    }
    return {};
}

// ---------------------------------------------------------------- what the common rules ask

const TRgAthlePleinAirTables &TRgAthlePleinAirCotationsTables::tables()
{
    // a new championship, or its parameters saved meanwhile: the demonstration tables may come or go
    const rChampionnat &c = igCurrentChampionnat.data;
    const quint64 generation = championnatParametresGeneration();
    if (!gTables || gTablesCle.structure != c.structure.numec || gTablesCle.championnat != c.identifiant ||
        gTablesCle.generation != generation) {
        const QString f = fichierCourant();
        // Moving between two championships that use the same file keeps the tables in memory. The
        // comparison must come before gTablesCle is refilled, or the old file name would be lost
        // and the change never seen.
        if (f != gTablesCle.fichier)
            gTables.reset();
        gTablesCle = {c.structure.numec, c.identifiant, generation, f};
    }
    // The kind is tested apart from the key: with the same file, going from a CJ championship to
    // another kind still needs other tables.
    if (!gTables || !gTables->isSameChampionnat()) {
        // the store holds no table in this version: the file's are in force
        const TCotationsManager store;
        gTables = TRgAthlePleinAirTables::create(isAthlePleinAir_CJ(igCurrentChampionnat), store, gTablesCle.fichier);
    }
    // The reference holds until the next rebuild or freeCache, so use it at once and do not store
    // it.
    return *gTables;
}

std::optional<int> TRgAthlePleinAirCotationsTables::getPoints(const QString &sCategorie, const QString &sCompetition,
                                                              const QString &sEpreuve, const QString &sTypeMesure,
                                                              int nPerformance) const
{
    // 0, not none: the caller's floor of 1 point applies when no table takes the category
    return tables().getPoints(sCategorie, sCompetition, sEpreuve, sTypeMesure, nPerformance);
}

std::optional<eSortCotations> TRgAthlePleinAirCotationsTables::getSortCotation(const QString &sEpreuve) const
{
    try {
        // Field events rank the greatest mark first, the others the smallest. A label that
        // getEpreuve refuses by an exception gives no order instead of stopping the caller.
        return TRgAthlePleinAir::isEpreuveConcours(TRgAthlePleinAir::getEpreuve(QString(), sEpreuve)) ? esc_Desc
                                                                                                      : esc_Asc;
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("getSortCotation"), QStringLiteral("aucun ordre"), e);
        return std::nullopt;
    }
}

// sEpreuve is a column key such as "50M" here, not an event label; an unknown key gives no line.
QVector<TCotationLigne> TRgAthlePleinAirCotationsTables::getLignes(const QString &sEpreuve) const
{
    int colonne = -1;
    for (int c = 0; c < APAC_COUNT; ++c)
        if (athlePleinAirCleOf(enumAthlePleinAirColonne(c)) == sEpreuve)
            colonne = c;
    if (colonne < 0)
        return {};
    // every table, as the file gives it
    const auto source = TRgAthlePleinAirTables::createSourceOnly(true, fichierCourant());
    // The source was read with bCJ true, so the CJ tables are there whatever the current
    // championship, and the store's values are not.
    QVector<TCotationLigne> lignes;
    for (const auto &table : source->list) {
        const auto colonnes = TRgAthlePleinAirCotation::colonnes(table->category.identifiant);
        // Tables without the column are left out: "50M" gives the rows of BF, then those of BG.
        if (std::find(colonnes.begin(), colonnes.end(), enumAthlePleinAirColonne(colonne)) == colonnes.end())
            continue;
        // The points are not passed on: the lines of a table run from 50 points downwards, so
        // their position tells them.
        for (const TRgAthlePleinAirCotationPoint &row : table->points)
            lignes.append({table->category.identifiant, row.performances[size_t(colonne)]});
    }
    return lignes;
}

void TRgAthlePleinAirCotationsTables::freeCache() const
{
    // gTablesCle may stay as it is, since a null gTables is enough for tables() to work out the
    // key and the file again.
    gTables.reset();
}

recAthlePleinAirExistCotation TRgAthlePleinAirCotationsTables::existCotation(const QString &sCategorie,
                                                                             const QString &sCompetition,
                                                                             const QString &sEpreuve)
{
    return tables().existCotation(sCategorie, sCompetition, sEpreuve);
}

// Builds the relay's category from its members, found by going through all the entries. One member
// whose gender is not "F" makes the relay "G", and the letter kept is the first found among J, C
// and M, else B. Members of types B, M and B with one boy give "MG"; three girls of type B give
// "BF".
QString TRgAthlePleinAirCotationsTables::getCategoryRelais(const TInscriptions &inscriptions, int nCompetId,
                                                           int nEpreuveId, int nJourneeNumero, int nEquipeId,
                                                           int nRelaisId)
{
    bool membre = false;
    bool garcon = false;
    QString types;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        if (r.competition.id != nCompetId || r.epreuve.id != nEpreuveId || r.journee.numero != nJourneeNumero ||
            r.equipe.id != nEquipeId || r.relais.id != nRelaisId)
            continue;
        membre = true;
        garcon = garcon || r.eleve.genre.libelle_court != QLatin1String("F");
        // A copy is passed, so the entry keeps its own categories whatever the call does with
        // them.
        rEleveCategories categories = r.eleve.categories;
        types += getEleveTypeCategoriePrincipale(r.eleve.numec_eleve, categories);
    }
    // Without this test a relay that no entry matches would come out as "BF".
    if (!membre)
        return {};
    QString age = QStringLiteral("B");
    // The order of the letters is the priority: a relay with both C and M members is C.
    for (const char *t : {"J", "C", "M"})
        if (types.contains(QLatin1String(t))) {
            age = QLatin1String(t);
            break;
        }
    return age + (garcon ? QLatin1Char('G') : QLatin1Char('F'));
}

// Assigning a path here does not drop the tables already built. Call freeCache afterwards, because
// tables() looks at the path again only when it has no tables or when the championship or its
// parameters changed.
QString &athlePleinAirTablesFichier()
{
    return fichier();
}

void resetAthlePleinAirTablesFichier()
{
    fichier() = FICHIER;
    // Dropped together with the path, or the tables of the replaced file would go on scoring.
    gTables.reset();
}

void registerAthlePleinAirCotationsTables(TSportHooks &hooks)
{
    // Static because the hooks receive its address, which has to stay valid after this function
    // returns.
    static const TRgAthlePleinAirCotationsTables tables;
    registerAthleCotationsTables(hooks, acf_PleinAir, &tables);
    registerAthlePleinAirTourCotations(hooks);
}
