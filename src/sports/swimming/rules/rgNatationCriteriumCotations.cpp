/*
 * Turns the names of a Criterium competition and event into a level and a table column, then a
 * swimmer's time into points. The tables are read from a text file when the shared instance is
 * first asked for, and stay in memory until the store source drops them. A look-up picks tables by
 * sex and category and compares the time with one column of their rows. A name that cannot be read
 * raises an exception with a French message, and the same sentences serve to list a championship's
 * unreadable names in advance. The source class hands the same rows, event by event, to the
 * points-table store.
 */
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"

#include "core/uTools.h"
#include "model/uSportHooks.h"
#include "model/uSportRules.h"
#include "sports/swimming/rules/rgNatationTablesFichier.h"

// Owns the shared tables. freeCache() empties it, so a reference got from
// natationCriteriumCotations() must not be kept across that call.
std::unique_ptr<TNatationCriteriumCotations> igNatationCriteriumCotations;

namespace {

// The strokes as their labels read once cleaned, in the order of eNatationCriteriumEpreuve.
const QString EPREUVES_CRITERIUM[] = {
    QStringLiteral("25M PAP"),       QStringLiteral("50M DOS"),      QStringLiteral("50M BRASSE"),
    QStringLiteral("50M NL"),        QStringLiteral("100M 4 NAGES"), QStringLiteral("200M NL"),
    QStringLiteral("4X25M 4 NAGES"), QStringLiteral("4X25M NL"),
};

} // namespace

// Both halves must be found: "Collège Promotionnel" gives ncn_college_promotion, while "Collège"
// alone gives none. The words may stand anywhere in the cleaned label, with other text around
// them.
std::optional<eNatationCriteriumNiveau> findNatationCriteriumNiveau(const QString &sCompetitionLibelle)
{
    const QString competition = cleanStringToToken(sCompetitionLibelle);
    const bool elite = competition.contains(QLatin1String("ELITE"));
    const bool promotion = competition.contains(QLatin1String("PROMOTIONNEL"));
    if (!elite && !promotion)
        return std::nullopt;
    // The first match wins: a label with both school words counts as college, and one with both
    // level words as elite.
    if (competition.contains(QLatin1String("COLLEGE")))
        return elite ? ncn_college_elite : ncn_college_promotion;
    if (competition.contains(QLatin1String("LYCEE")))
        return elite ? ncn_lycee_elite : ncn_lycee_promotion;
    return std::nullopt;
}

// The whole cleaned label must equal an entry, unlike the level's search for words within the
// text, so a label with anything added to the stroke decodes to none.
std::optional<eNatationCriteriumEpreuve> findNatationCriteriumEpreuve(const QString &sEpreuveLibelle)
{
    const QString epreuve = cleanStringToToken(sEpreuveLibelle);
    // The position found is cast straight to the enum, so the array, the enum and this bound of 8
    // must change together. For example "50M NL" is at position 3, nce_50m_nage_libre.
    for (int i = 0; i < 8; ++i)
        if (epreuve == EPREUVES_CRITERIUM[i])
            return eNatationCriteriumEpreuve(i);
    return std::nullopt;
}

QString natationCriteriumNiveauInconnu(const QString &sCompetitionLibelle)
{
    return QStringLiteral("La compétition « %1 » ne nomme aucun niveau du Critérium : son nom doit contenir "
                          "« Collège » ou « Lycée », et « Elite » ou « Promotionnel » (par exemple « Collège "
                          "Promotionnel »).")
        .arg(sCompetitionLibelle);
}

QString natationCriteriumEpreuveInconnue(const QString &sEpreuveLibelle)
{
    return QStringLiteral("L'épreuve « %1 » n'est pas une nage du Critérium : les noms attendus sont 25m pap, 50m dos, "
                          "50m brasse, 50m NL, 100m 4 nages, 200m NL, 4x25m 4 nages et 4x25m NL.")
        .arg(sEpreuveLibelle);
}

// Takes a plain int because the store source passes an array position, while getCotation() passes
// the enum value.
int TNatationCriteriumCotationPoints::getEpreuvePerformance(int nEpreuve) const
{
    const auto &p = performances;
    switch (nEpreuve) {
    case nce_25m_pap:
        return p.p25M_papillon;
    case nce_50m_dos:
        return p.p50M_dos;
    case nce_50m_brasse:
        return p.p50M_brasse;
    case nce_50m_nage_libre:
        return p.p50M_nage_libre;
    case nce_100m_4_nages:
        return p.p100M_4_nages;
    case nce_200m_nage_libre:
        return p.p200M_nage_libre;
    case nce_relais_4x25m_4_nages:
        return p.pRelais_4x25M_4_nages;
    case nce_relais_4x25m_nage_libre:
        return p.pRelais_4x25M_nage_libre;
    default:
        return 0;
    }
}

void TNatationCriteriumCotation::addPoints(int nPoints, const QString &sPerfs)
{
    addPoints(nPoints, sPerfs.split(QLatin1Char(';')));
}

// The number of pieces alone tells the kind of row. The columns of the other kind stay 0, and as 0
// never exceeds a real time, getCotation() finds no points in them.
void TNatationCriteriumCotation::addPoints(int nPoints, const QStringList &pieces)
{
    auto row = std::make_unique<TNatationCriteriumCotationPoints>();
    row->point = nPoints;
    auto &p = row->performances;
    if (pieces.size() == 2) {
        p.pRelais_4x25M_4_nages = lireNatationTemps(pieces, 0);
        p.pRelais_4x25M_nage_libre = lireNatationTemps(pieces, 1);
    } else {
        p.p25M_papillon = lireNatationTemps(pieces, 0);
        p.p50M_dos = lireNatationTemps(pieces, 1);
        p.p50M_brasse = lireNatationTemps(pieces, 2);
        p.p50M_nage_libre = lireNatationTemps(pieces, 3);
        p.p100M_4_nages = lireNatationTemps(pieces, 4);
        p.p200M_nage_libre = lireNatationTemps(pieces, 5);
    }
    points.push_back(std::move(row));
}

bool TNatationCriteriumCotation::containCategory(const QString &sCategories) const
{
    return baseCotationContainsCategory(sCategories, category.values);
}

bool TNatationCriteriumCotation::containSecondCategory(const QString &sCategories) const
{
    return baseCotationContainsCategory(sCategories, category.secondaires);
}

// Uses new because the constructor is protected and std::make_unique could not reach it. An empty
// name means the Criterium file currently set in natationTablesFichiers().
std::unique_ptr<TNatationCriteriumCotations> TNatationCriteriumCotations::createSourceOnly(const QString &sFichier)
{
    std::unique_ptr<TNatationCriteriumCotations> c(new TNatationCriteriumCotations);
    c->initTables(sFichier.isEmpty() ? natationTablesFichiers().criterium : sFichier);
    return c;
}

std::unique_ptr<TNatationCriteriumCotations> TNatationCriteriumCotations::create(const QString &sFichier)
{
    // the points-table store replaces no Criterium table: the file's are in force
    return createSourceOnly(sFichier);
}

// Appends to the list without clearing it, so a second call on the same instance would add its
// tables after the first ones. Tables and rows keep the file's order, which getCotation() relies
// on: the first matching table answers, and its rows must run from the fastest time to the
// slowest.
void TNatationCriteriumCotations::initTables(const QString &sFichier)
{
    const TTablesTexte texte = lireNatationTablesFichier(
        sFichier, {QStringLiteral("libelle"), QStringLiteral("genre"), QStringLiteral("values"),
                   QStringLiteral("identifiant"), QStringLiteral("secondaires"), QStringLiteral("ordre")});
    for (const TTableTexte &t : texte.tables) {
        auto table = std::make_unique<TNatationCriteriumCotation>();
        table->category.libelle = t.champ(QStringLiteral("libelle"));
        table->category.genre = t.champ(QStringLiteral("genre"));
        table->category.values = t.champ(QStringLiteral("values"));
        table->category.identifiant = t.champ(QStringLiteral("identifiant"));
        table->category.secondaires = t.champ(QStringLiteral("secondaires"));
        table->category.ordre = t.champ(QStringLiteral("ordre")).toInt();
        for (const TTableTexte::TLigne &ligne : t.lignes)
            table->addPoints(ligne.points, ligne.temps);
        list.push_back(std::move(table));
    }
}

// Finds the two rows around the time and gives the points of the nearer one. A time of 0 means no
// performance and returns 0 points with no category.
recNatationCriteriumPoint TNatationCriteriumCotations::getCotation(recNatationCriteriumMode rMode,
                                                                   const QString &sCategorie, const QString &sGenre,
                                                                   int nPerfParticipant) const
{
    recNatationCriteriumPoint answer;
    if (nPerfParticipant == 0)
        return answer;
    const int t = nPerfParticipant;
    const int colonne = rMode.epreuve;
    // Main categories are tried in all the tables before any secondary one, so a table that fits
    // only by its secondary categories cannot get ahead of a main match further down the list.
    for (const bool secondPass : {false, true}) {
        for (const auto &table : list) {
            if (table->category.genre != sGenre)
                continue;
            if (!(secondPass ? table->containSecondCategory(sCategorie) : table->containCategory(sCategorie)))
                continue;
            // Set before the rows are searched, so the title of the last table tried remains even
            // when the answer ends up as the single point below.
            answer.category = table->category.libelle;
            const auto &rows = table->points;
            if (rows.empty())
                continue;
            // Faster than the best row: the time earns that row's points and no more.
            if (rows.front()->getEpreuvePerformance(colonne) > t) {
                answer.points = rows.front()->point;
                return answer;
            }
            // Looks for the first row slower than the time, so a time equal to row i - 1 stops at
            // row i and keeps the points of row i - 1. If no row is slower, the search goes on to
            // the next matching table.
            for (size_t i = 1; i < rows.size(); ++i) {
                const int r = rows[i]->getEpreuvePerformance(colonne);
                if (r <= t)
                    continue;
                // the row before it, unless the time is past half-way to this row
                const int p = rows[i - 1]->getEpreuvePerformance(colonne);
                answer.points = rows[i - 1]->point;
                // With rows at 3000 and 3100 the limit is 3050: a time of 3050 keeps the faster
                // row's points and 3051 takes the slower row's. The doubles keep the half when the
                // gap is odd: with 3000 and 3101 the limit is 3050.5.
                if (double(t) > double(r) - double(r - p) / 2.0)
                    answer.points = rows[i]->point;
                return answer;
            }
        }
    }
    // A time that no matching table places still earns 1 point, as does a sex or category that no
    // table covers.
    answer.points = 1;
    return answer;
}

TNatationCriteriumCotations &natationCriteriumCotations()
{
    if (!igNatationCriteriumCotations)
        igNatationCriteriumCotations = TNatationCriteriumCotations::create();
    return *igNatationCriteriumCotations;
}

// The sex comes before the category here and after it in getCotation(). Both are strings, so the
// compiler would not notice a swap.
recNatationCriteriumPoint getNatationCriteriumCotations(recNatationCriteriumMode rMode, const QString &sGenre,
                                                        const QString &sCategorie, int nPerf)
{
    return natationCriteriumCotations().getCotation(rMode, sCategorie, sGenre, nPerf);
}

// The level is checked first, so when both labels are unreadable the message speaks only of the
// competition.
recNatationCriteriumMode getNatationCriteriumMode(const QString &sCompetitionLibelle, const QString &sEpreuveLibelle,
                                                  const QString &)
{
    // what the user reads: which name, what it should be, and what to do
    const auto refus = [](const QString &sPourquoi) {
        return ENatationCotation(sPourquoi + QStringLiteral(" Les temps de ses nageurs sont gardés, sans points. ") +
                                 NATATION_CRITERIUM_CORRIGER_NOMS);
    };
    const std::optional<eNatationCriteriumNiveau> niveau = findNatationCriteriumNiveau(sCompetitionLibelle);
    if (!niveau)
        throw refus(natationCriteriumNiveauInconnu(sCompetitionLibelle));
    const std::optional<eNatationCriteriumEpreuve> epreuve = findNatationCriteriumEpreuve(sEpreuveLibelle);
    if (!epreuve)
        throw refus(natationCriteriumEpreuveInconnue(sEpreuveLibelle));
    return {*niveau, *epreuve};
}

QString natationCriteriumLibellesIncompris(const QVector<TContenuLibelle> &libelles)
{
    QStringList lignes;
    QStringList vus;
    // Adds a line only the first time its key is seen. The "C|" and "E|" prefixes keep a
    // competition and an event of the same name apart.
    const auto une = [&](const QString &sCle, const QString &sLigne) {
        if (!vus.contains(sCle)) {
            vus << sCle;
            lignes << QStringLiteral("- ") + sLigne;
        }
    };
    for (const TContenuLibelle &l : libelles) {
        if (!findNatationCriteriumNiveau(l.competition))
            une(QStringLiteral("C|") + l.competition, natationCriteriumNiveauInconnu(l.competition));
        if (!findNatationCriteriumEpreuve(l.epreuve))
            une(QStringLiteral("E|") + l.epreuve, natationCriteriumEpreuveInconnue(l.epreuve));
    }
    if (lignes.isEmpty())
        return {};
    return QStringLiteral("Ce championnat de Critérium nomme des compétitions ou des épreuves que le programme ne "
                          "sait pas lire :\r\n") +
           lignes.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nLes temps de leurs nageurs seront gardés, mais sans points, et les résultats ne "
                          "pourront être ni imprimés ni envoyés.\r\n") +
           QStringLiteral("Faites corriger ces noms sur Tessor, puis « Mettre à jour le contenu du championnat... » "
                          "dans la liste des championnats.");
}

// Returns the times of one event's column, each with its table's identifier, in file order. An
// event name not in the list gives no rows.
QVector<TCotationLigne> TNatationCriteriumCotationsSource::getLignes(const QString &sEpreuve) const
{
    // The position gives the column, whatever the name says: "100M_NL" is at 4 and reads
    // p100M_4_nages, "RELAI_4x25M_PAP" is at 6 and reads pRelais_4x25M_4_nages.
    static const QString epreuves[] = {
        QStringLiteral("25M_PAP"),         QStringLiteral("50M_DOS"),        QStringLiteral("50M_BRASSE"),
        QStringLiteral("50M_NL"),          QStringLiteral("100M_NL"),        QStringLiteral("200M_NL"),
        QStringLiteral("RELAI_4x25M_PAP"), QStringLiteral("RELAI_4x25M_NL"),
    };
    int colonne = -1;
    for (int i = 0; i < 8; ++i)
        if (sEpreuve == epreuves[i])
            colonne = i;
    if (colonne < 0)
        return {};
    // a private instance: the store reads the files as they are
    const auto source = TNatationCriteriumCotations::createSourceOnly();
    const bool relais = colonne >= nce_relais_4x25m_4_nages;
    QVector<TCotationLigne> lignes;
    for (const auto &table : source->list) {
        // Relay tables are those with an empty sex. A table of the other kind is skipped, since
        // its column would give only zeros.
        if (table->category.genre.isEmpty() != relais)
            continue;
        for (const auto &row : table->points)
            lignes.append({table->category.identifiant, row->getEpreuvePerformance(colonne)});
    }
    return lignes;
}

// Only drops the tables; the next call of natationCriteriumCotations() reads the file again.
void TNatationCriteriumCotationsSource::freeCache() const
{
    igNatationCriteriumCotations.reset();
}

// The hooks keep the source's address, so it is static and outlives this call. The names given
// here must be spelled as in getLignes(), which returns nothing for any other.
void registerNatationCriteriumCotationsSource(TSportHooks &hooks)
{
    static const TNatationCriteriumCotationsSource source;
    hooks.cotations.set(COTATIONS_SPORT_NATATION_CRIT,
                        {&source,
                         {QStringLiteral("25M_PAP"), QStringLiteral("50M_DOS"), QStringLiteral("50M_BRASSE"),
                          QStringLiteral("50M_NL"), QStringLiteral("100M_NL"), QStringLiteral("200M_NL"),
                          QStringLiteral("RELAI_4x25M_PAP"), QStringLiteral("RELAI_4x25M_NL")}});
}
