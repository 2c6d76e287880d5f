/*
 * Turns a swim's time into championship points for two kinds of competition, which share the code
 * and differ by a traits record: labels, event values and columns. Loading reads each table of a
 * file into columns of times, one per individual event or per relay age group and sex. A lookup
 * picks the tables that fit the swimmer with bit masks over their positions in the list, finds the
 * event's column and takes the first row whose time is at or above the swim's. Tables must
 * therefore be loaded before lookups, and their order counts. The free functions at the end go
 * through one shared instance per kind, built at first use.
 */
#include "sports/swimming/rules/rgNatationEliteCotations.h"

#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "sports/swimming/rules/rgNatationTablesFichier.h"

#include <algorithm>

// Empty until natationEliteCotations() first needs it; the same goes for the next pointer and its
// own accessor.
std::unique_ptr<TNatationEliteCotations> igNatationEliteCotations;
std::unique_ptr<TNatationPromotionnelCotations> igNatationPromotionnelCotations;

// Relay columns: age group × 3 + sex.
enum { RELAIS_FILLE = 0, RELAIS_GARCON = 1, RELAIS_MIXTE = 2, RELAIS_SANS_GENRE = 3 };
// Times 3, a group gives its first relay column: the MIN boys are at 1 × 3 + 1 = 4, the CJ mixed
// at 2 × 3 + 2 = 8, the last of the nine. RELAIS_SANS_GENRE is 3 and must not enter this sum, or
// it would land on the next group's girls.
enum { GROUPE_BM = 0, GROUPE_MIN = 1, GROUPE_CJ = 2 };

// What sets one kind apart from the other. Each kind has a single static instance that the tables
// keep using, and familleEpreuve tells the kinds apart by its address, so a copy would be taken
// for the Promotionnel one.
struct TNatationKindTraits {
    struct TEpreuve {
        QString label; // cleaned
        int valeur;    // the kind's enumeration value
        int colonne;   // of an individual row
    };
    QString nom;
    QString sportIdentifiant;
    // Only quoted in the error raised for an unknown event.
    QString fonctionEnum;
    QString relaisNL;
    QString relais4N;
    std::vector<TEpreuve> individuelles; // in the order they are tested
    int relaisFille;                     // the girls' relay value; boys, mixed and no sex follow
    // Piece i of a row's times goes to column colonnesDesPieces[i]. With {0, 1, 2, 3, 5} the fifth
    // piece lands in column 5 and column 4 keeps its zeros.
    std::vector<int> colonnesDesPieces;  // the column of each piece of an individual row
    QStringList traceColonnes;           // by column
    QString traceRelais;
    bool traceChrono;  // the row's points and time follow each row's line
    bool categoriesCJ; // the CJ relay category tells girls and boys apart
    // A function rather than a stored path, so the file name is asked for when tables are loaded,
    // not when the traits are built.
    QString (*fichier)();
};

namespace {

const TNatationKindTraits &eliteTraits()
{
    // Values are matched to the fields by position: a field added to the struct must be added at
    // the same place here and in promotionnelTraits.
    static const TNatationKindTraits t{
        QStringLiteral("Elite"),
        QStringLiteral("NATATION_ELITE"),
        QStringLiteral("natationEliteEpreuveToEnum"),
        QStringLiteral("4X50M NL"),
        QStringLiteral("4X50M 4 NAGES"),
        {{QStringLiteral("100M PAP"), nee_100m_Papillon, 0},
         {QStringLiteral("100M DOS"), nee_100m_Dos, 1},
         {QStringLiteral("100M BRASSE"), nee_100m_Brasse, 2},
         {QStringLiteral("100M NL"), nee_100m_NageLibre, 3},
         {QStringLiteral("200M OPEN"), nee_200m_NageLibreOpen, 4},
         {QStringLiteral("200M 4 NAGES"), nee_200m_4Nages, 5}},
        nee_Relais_4x50m_Fille,
        {0, 1, 2, 3, 4, 5},
        {QStringLiteral("p100m_Papillon"), QStringLiteral("p100m_Dos"), QStringLiteral("p100m_Brasse"),
         QStringLiteral("p100m_NageLibre"), QStringLiteral("p200m_NageLibreOpen"), QStringLiteral("p200m_4Nages")},
        QStringLiteral("pRelais_4x50m_"),
        false,
        true,
        [] { return natationTablesFichiers().elite; },
    };
    return t;
}

const TNatationKindTraits &promotionnelTraits()
{
    // This kind has five individual events but keeps the six columns of the other: column 4 has no
    // event, no piece and an empty trace name, which holds the place so that index 5 still names
    // the 100m medley.
    static const TNatationKindTraits t{
        QStringLiteral("Promotionnel"),
        QStringLiteral("NATATION_PROMOTIONNEL"),
        QStringLiteral("natationPromotionnelEpreuveToEnum"),
        QStringLiteral("4X25M NL"),
        QStringLiteral("4X25M 4 NAGES"),
        {{QStringLiteral("25M PAP"), npe_25m_Papillon, 0},
         {QStringLiteral("50M DOS"), npe_50m_Dos, 1},
         {QStringLiteral("50M BRASSE"), npe_50m_Brasse, 2},
         {QStringLiteral("50M NL"), npe_50m_NageLibre, 3},
         {QStringLiteral("100M 4 NAGES"), npe_100m_4Nages, 5}},
        npe_Relais_4x25m_Fille,
        {0, 1, 2, 3, 5},
        {QStringLiteral("p25m_Papillon"), QStringLiteral("p50m_Dos"), QStringLiteral("p50m_Brasse"),
         QStringLiteral("p50m_NageLibre"), QString(), QStringLiteral("p100m_4Nages")},
        QStringLiteral("pRelais_4x25m_"),
        true,
        false,
        [] { return natationTablesFichiers().promotionnel; },
    };
    return t;
}

// Tells which non-relay tables get their times read into event columns. One with another
// identifier keeps its points but has only zeros as times, so no positive time finds a row in it.
bool estIndividuelle(const QString &identifiant)
{
    static const QStringList ids = {QStringLiteral("BF"), QStringLiteral("MF"), QStringLiteral("CJF"),
                                    QStringLiteral("BG"), QStringLiteral("MG"), QStringLiteral("CJG")};
    return ids.contains(identifiant);
}

// Event families of the label cache.
enum { FAMILLE_RELAIS_NL = 100, FAMILLE_RELAIS_4N = 101, FAMILLE_INCONNUE = -1 };

} // namespace

// A decoded event. An individual event sets its column and leaves relaisGenre at
// RELAIS_SANS_GENRE; a relay does the reverse and keeps column -1, since its column also depends
// on the age group.
struct TNatationCotationsTables::TClasse {
    int valeur = -1;
    int colonneIndividuelle = -1;
    int relaisGenre = RELAIS_SANS_GENRE;
};

// What a relay's competition label says about the tables to search: the identifier and category
// that let a table in, and the age group that selects its columns.
struct TNatationCotationsTables::TRelaisCible {
    QString identifiant;
    quint64 tables = 0; // those of that identifier
    QString categorie;
    int groupe = GROUPE_CJ;
};

// Adds one row. Every column first gets a 0, so that all stay as long as the points and a row
// index is valid in each; the relay times then replace theirs. The columns must have been sized
// before the first row, and individual times are filled in afterwards by initTables.
void TNatationCotation_Table::addPoints(int nPoints, const QStringList &pieces)
{
    points.push_back(nPoints);
    for (std::vector<int> &c : colonnes)
        c.push_back(0);
    const auto set = [&](int colonne, int piece) { colonnes[colonne].back() = lireNatationTemps(pieces, piece); };
    if (category.relais) {
        // A CJ relay row has three pieces (girls, boys, mixed) for columns 6, 7 and 8. The other
        // relay tables serve BM and MIN together with six pieces, the two mixed ones last, so
        // piece 4 goes to column 2 and piece 5 to column 5.
        if (category.identifiant == QLatin1String("NL_CJ") || category.identifiant == QLatin1String("4N_CJ")) {
            set(GROUPE_CJ * 3 + RELAIS_FILLE, 0);
            set(GROUPE_CJ * 3 + RELAIS_GARCON, 1);
            set(GROUPE_CJ * 3 + RELAIS_MIXTE, 2);
        } else {
            set(GROUPE_BM * 3 + RELAIS_FILLE, 0);
            set(GROUPE_BM * 3 + RELAIS_GARCON, 1);
            set(GROUPE_MIN * 3 + RELAIS_FILLE, 2);
            set(GROUPE_MIN * 3 + RELAIS_GARCON, 3);
            set(GROUPE_BM * 3 + RELAIS_MIXTE, 4);
            set(GROUPE_MIN * 3 + RELAIS_MIXTE, 5);
        }
    }
}

bool TNatationCotation_Table::containCategory(const QString &sCat) const
{
    return baseCotationContainsCategory(sCat, category.values);
}

QString TNatationCotationsTables::setTablesFromManager_SportIdentifiant() const
{
    return FTraits.sportIdentifiant;
}

// Appends the file's tables to the list in their order, which decides the answer when several
// tables fit: getCotation stops at the first one with a suitable row. Tables already in the list
// are kept.
void TNatationCotationsTables::initTables(const QString &sFichier)
{
    const TTablesTexte texte = lireNatationTablesFichier(
        sFichier,
        {QStringLiteral("libelle"), QStringLiteral("short_lib"), QStringLiteral("genre"), QStringLiteral("values"),
         QStringLiteral("identifiant"), QStringLiteral("relais"), QStringLiteral("print_order")});
    for (const TTableTexte &t : texte.tables) {
        auto table = std::make_unique<TNatationCotation_Table>();
        auto &c = table->category;
        c.libelle = t.champ(QStringLiteral("libelle"));
        c.short_lib = t.champ(QStringLiteral("short_lib"));
        c.genre = t.champ(QStringLiteral("genre"));
        c.values = t.champ(QStringLiteral("values"));
        c.identifiant = t.champ(QStringLiteral("identifiant"));
        // Missing or non-numeric text gives 0, hence an individual table.
        c.relais = t.champ(QStringLiteral("relais")).toInt() != 0;
        c.print_order = t.champ(QStringLiteral("print_order")).toInt();
        // Done before any row, as addPoints only extends the columns that exist: three age groups
        // by three sexes for a relay, six event columns otherwise.
        table->colonnes.resize(c.relais ? 9 : 6);
        const bool individuelle = !c.relais && estIndividuelle(c.identifiant);
        for (const TTableTexte::TLigne &ligne : t.lignes) {
            table->addPoints(ligne.points, ligne.temps);
            // Replaces the zeros that addPoints has just pushed for this row.
            if (individuelle)
                for (size_t i = 0; i < FTraits.colonnesDesPieces.size(); ++i)
                    table->colonnes[FTraits.colonnesDesPieces[i]].back() = lireNatationTemps(ligne.temps, int(i));
        }
        // Notes once per column whether its times never decrease, the condition for searching it
        // by halving; an all-zero column qualifies.
        for (const std::vector<int> &colonne : table->colonnes)
            table->colonnesCroissantes.push_back(std::is_sorted(colonne.cbegin(), colonne.cend()));
        // The list's size is this table's index, since it is appended just after. The masks have
        // 64 bits, so a table from position 64 on gets none and is tested by accepts() instead.
        if (c.relais && list.size() < 64)
            FRelaisTables |= quint64(1) << list.size();
        list.push_back(std::move(table));
    }
}

namespace {

// A label decoded once per thread: a championship has few labels, read for every entry and round.
template <class F> int natationLabelDecode(QHash<QString, int> &decoded, const QString &sLabel, F &&decode)
{
    const auto found = decoded.constFind(sLabel);
    if (found != decoded.constEnd())
        return *found;
    // Results are returned by value, so emptying the whole cache invalidates nothing a caller
    // holds; labels still in use are simply decoded again.
    if (decoded.size() > 4096) // labels of many championships over a long session
        decoded.clear();
    return *decoded.insert(sLabel, decode());
}

// Compares the cleaned label exactly with the kind's own: "100M DOS" gives 1 for Elite and unknown
// for Promotionnel. The relay families start at 100 so that they cannot be mistaken for an index.
// An unknown label is returned, not raised, so that it can be cached too.
int familleEpreuveDecodee(const TNatationKindTraits &traits, const QString &sEpreuve)
{
    const QString epreuve = cleanStringToToken(sEpreuve);
    for (size_t i = 0; i < traits.individuelles.size(); ++i)
        if (epreuve == traits.individuelles[i].label)
            return int(i);
    if (epreuve == traits.relaisNL)
        return FAMILLE_RELAIS_NL;
    if (epreuve == traits.relais4N)
        return FAMILLE_RELAIS_4N;
    return FAMILLE_INCONNUE;
}

// The family of a label: an index of the kind's individual events, a relay family, or unknown.
int familleEpreuve(const TNatationKindTraits &traits, const QString &sEpreuve)
{
    // One cache per kind, because the same label may be an event of one and unknown to the other;
    // one per thread, so no lock is needed.
    static thread_local QHash<QString, int> decoded[2];
    return natationLabelDecode(decoded[&traits == &eliteTraits() ? 0 : 1], sEpreuve,
                               [&] { return familleEpreuveDecodee(traits, sEpreuve); });
}

// The order of the tests decides. CRITERIUM comes first, so such a label has no sex whatever else
// it contains; a label naming both boys' and girls' categories counts as boys, and one naming none
// as mixed.
int genreRelaisDecode(const QString &sCompetition)
{
    const QString competition = cleanStringToToken(sCompetition);
    const auto has = [&](const char *s) { return competition.contains(QLatin1String(s)); };
    if (has("CRITERIUM"))
        return RELAIS_SANS_GENRE;
    if (has("BG") || has("MG") || has("CJG"))
        return RELAIS_GARCON;
    if (has("BF") || has("MF") || has("CJF"))
        return RELAIS_FILLE;
    return RELAIS_MIXTE;
}

// The sex of a relay from its competition label.
int genreRelais(const QString &sCompetition)
{
    // Shared by both kinds, since this decoding does not depend on the traits.
    static thread_local QHash<QString, int> decoded;
    return natationLabelDecode(decoded, sCompetition, [&] { return genreRelaisDecode(sCompetition); });
}

[[noreturn]] void raiseEpreuve(const TNatationKindTraits &traits, const QString &sEpreuve)
{
    // Both values go in one arg() call, so a "%1" inside the label is left as it is. The label is
    // quoted as received, before cleaning.
    throw ENatationCotation(
        QStringLiteral("Message d'erreur : Epreuve inconnue dans %1 \"%2\"").arg(traits.fonctionEnum, sEpreuve));
}

int epreuveToEnum(const TNatationKindTraits &traits, const QString &sCompetition, const QString &sEpreuve)
{
    const int famille = familleEpreuve(traits, sEpreuve);
    // Must come before the comparison below: unknown is -1, which is also under FAMILLE_RELAIS_NL
    // and would then be used as an index.
    if (famille == FAMILLE_INCONNUE)
        raiseEpreuve(traits, sEpreuve);
    if (famille < FAMILLE_RELAIS_NL)
        return traits.individuelles[size_t(famille)].valeur;
    // Relies on the four relay values following each other in the order of the RELAIS_ constants:
    // boys are relaisFille + 1, no sex is relaisFille + 3.
    return traits.relaisFille + genreRelais(sCompetition);
}

} // namespace

// Same decoding as the free epreuveToEnum, through this object's caches, but it also keeps the
// column or the relay's sex that the lookups need. Raises ENatationCotation for an unknown event.
TNatationCotationsTables::TClasse TNatationCotationsTables::classe(const QString &sCompetition,
                                                                   const QString &sEpreuve) const
{
    const int famille = FEpreuves.get(sEpreuve, [&] { return familleEpreuve(FTraits, sEpreuve); });
    if (famille == FAMILLE_INCONNUE)
        raiseEpreuve(FTraits, sEpreuve);
    TClasse c;
    if (famille < FAMILLE_RELAIS_NL) {
        c.valeur = FTraits.individuelles[size_t(famille)].valeur;
        c.colonneIndividuelle = FTraits.individuelles[size_t(famille)].colonne;
        return c;
    }
    // Only a relay needs the competition label; an individual event has returned already.
    c.relaisGenre = FRelaisGenres.get(sCompetition, [&] { return genreRelais(sCompetition); });
    c.valeur = FTraits.relaisFille + c.relaisGenre;
    return c;
}

int TNatationCotationsTables::epreuveToEnum(const QString &sCompetition, const QString &sEpreuve) const
{
    return classe(sCompetition, sEpreuve).valeur;
}

// Reads everything from the competition label, ignoring case. A label with "4 NAGES" and "MF"
// gives identifier "4N_BM", category "MIN" and group 1, hence columns 3 to 5 of the table.
const TNatationCotationsTables::TRelaisCible &TNatationCotationsTables::relaisCible(const QString &sCompetition) const
{
    return *FRelaisCibles.get(sCompetition, [&] {
        const QString up = sCompetition.toUpper();
        const auto has = [&](const char *s) { return up.contains(QLatin1String(s)); };
        auto cible = std::make_shared<TRelaisCible>();
        // There is no MIN identifier: BM and MIN relays share the "_BM" table and are told apart
        // by the column group.
        cible->identifiant = QLatin1String(has("4 NAGES") ? "4N_" : "NL_") + QLatin1String(has("CJ") ? "CJ" : "BM");
        // Mixed labels are tested first, by the letter before the word: "B MIXTE" is BM, "M MIXTE"
        // is MIN, any other mixed label CJ.
        if (has("MIXTE"))
            cible->categorie = QLatin1String(has("B MIXTE") ? "BM" : has("M MIXTE") ? "MIN" : "CJ");
        else if (has("BF") || has("BG"))
            cible->categorie = QStringLiteral("BM");
        else if (has("MF") || has("MG"))
            cible->categorie = QStringLiteral("MIN");
        else if (FTraits.categoriesCJ && has("CJF"))
            cible->categorie = QStringLiteral("CJF");
        else if (FTraits.categoriesCJ && has("CJG"))
            cible->categorie = QStringLiteral("CJG");
        else
            cible->categorie = QStringLiteral("CJ");
        // CJF and CJG have no columns of their own; they join the CJ group, where the sex selects
        // the column.
        cible->groupe = cible->categorie == QLatin1String("BM")    ? GROUPE_BM
                        : cible->categorie == QLatin1String("MIN") ? GROUPE_MIN
                                                                   : GROUPE_CJ;
        for (size_t i = 0; i < list.size() && i < 64; ++i)
            if (list[i]->category.identifiant == cible->identifiant)
                cible->tables |= quint64(1) << i;
        return std::shared_ptr<const TRelaisCible>(std::move(cible));
    });
}

// A table without a sex accepts every swimmer.
quint64 TNatationCotationsTables::tablesOfGenre(const QString &sGenre) const
{
    return FGenres.get(sGenre, [&] {
        quint64 bits = 0;
        for (size_t i = 0; i < list.size() && i < 64; ++i)
            if (list[i]->category.genre.isEmpty() || list[i]->category.genre == sGenre)
                bits |= quint64(1) << i;
        return bits;
    });
}

// The test getCotation makes with masks, written out for tables from position 64 on. The two must
// stay equivalent, or a table would be accepted differently according to its place. An empty
// identifier, as individual swims have, never matches, not even a table whose own is empty.
bool TNatationCotationsTables::accepts(size_t i, bool bRelais, const QString &sCategory, const QString &sGenre,
                                       const QString &sIdentifiant) const
{
    const auto &c = list[i]->category;
    return c.relais == bRelais && (c.genre.isEmpty() || c.genre == sGenre) &&
           ((!sIdentifiant.isEmpty() && c.identifiant == sIdentifiant) || list[i]->containCategory(sCategory));
}

quint64 TNatationCotationsTables::tablesOfCategory(const QString &sCategory) const
{
    return FCategories.get(sCategory, [&] {
        quint64 bits = 0;
        for (size_t i = 0; i < list.size() && i < 64; ++i)
            if (list[i]->containCategory(sCategory))
                bits |= quint64(1) << i;
        return bits;
    });
}

namespace {

// The first of n non-decreasing values at or above `x` (n when none), by halving without a branch: a time
// looked up is as likely below a row as above it, and a branch guessed wrong each step costs more than
// the step.
size_t premierAuMoins(const int *d, size_t n, int x)
{
    // The final step reads *base, so an empty column must leave here.
    if (n == 0)
        return 0;
    const int *base = d;
    while (n > 1) {
        // Values before base are below x, and those from base + n on are not; each step keeps this
        // while n shrinks to 1. For 10, 20, 30 and x = 25, base moves to 20, stays there as 30 is
        // not below 25, and the last line adds 1: index 2.
        const size_t half = n / 2;
        base = base[half] < x ? base + half : base;
        n -= half;
    }
    return size_t(base - d) + size_t(*base < x);
}

} // namespace

// Without feedbacks it takes the quick search; with them it walks the rows to trace each one and
// must reach the same answer. sTypeMesure only appears in the trace. When nothing fits, the answer
// is 1 point.
recCotationPoint TNatationCotationsTables::getCotation(const QString &sCompetition, const QString &sEpreuve,
                                                       bool bRelais, const QString &sCategory, const QString &sGenre,
                                                       int nPerfParticipant, const QString &sTypeMesure,
                                                       QStringList *feedbacks) const
{
    if (feedbacks) {
        *feedbacks << QStringLiteral("Recherche de cotation") << QStringLiteral("Compétition    : ") + sCompetition
                   << QStringLiteral("Epreuve        : ") + sEpreuve
                   << QStringLiteral("Type de mesure : ") + sTypeMesure << QStringLiteral("Genre          : ") + sGenre;
        // Called for the line it adds to the trace; its result is not used.
        if (bRelais)
            natationGenreToCategoryRelaisMixte(sGenre, feedbacks);
        *feedbacks << QStringLiteral("Performance    : ") + QString::number(nPerfParticipant);
    }
    recCotationPoint answer;
    // A time of 0 would be met by the first row of any table and earn its points, so it gets the
    // default answer instead.
    if (nPerfParticipant == 0)
        return answer;

    // For a relay, the category comes from the competition label and sCategory is ignored.
    const TRelaisCible *cible = bRelais ? &relaisCible(sCompetition) : nullptr;
    const QString &categorie = cible ? cible->categorie : sCategory;
    // Static, so that the reference below has a lasting string to bind to without a copy.
    static const QString aucun;
    const QString &identifiant = cible ? cible->identifiant : aucun;
    if (feedbacks)
        *feedbacks << QStringLiteral("Identifiant : ") + identifiant << QStringLiteral("Catégorie : ") + categorie;
    // A table must fit the sex, be of the right sort (relay or not), and match by category or, for
    // a relay, by identifier. The complement of FRelaisTables also sets bits beyond the list,
    // which tablesOfGenre clears.
    const quint64 acceptees = tablesOfGenre(sGenre) & (bRelais ? FRelaisTables : ~FRelaisTables) &
                              (tablesOfCategory(categorie) | (cible ? cible->tables : 0));

    // -2 means not read yet, -1 no column. As the event is decoded only when an accepted table has
    // rows, an unknown event raises only then; otherwise the search ends with 1 point.
    int colonne = -2;                 // the event's column, read at the first row needed
    const QString *libelle = nullptr; // of the last table accepted: the answer's category
    for (size_t i = 0; i < list.size(); ++i) {
        if (!(i < 64 ? (acceptees >> i) & 1 : accepts(i, bRelais, categorie, sGenre, identifiant)))
            continue;
        const TNatationCotation_Table &table = *list[i];
        const auto &c = table.category;
        // Set even for a table without rows, so the fallback answer can still name a category.
        libelle = &c.libelle;
        if (feedbacks)
            *feedbacks << QStringLiteral("* Cotation trouvée qui correspond : ") + c.values + QStringLiteral(", ") +
                              c.libelle + QStringLiteral(", ") + c.identifiant;
        if (table.points.empty())
            continue;
        if (feedbacks)
            *feedbacks << QStringLiteral("- Nous avons bien des points pour cette cotation");
        if (colonne == -2) {
            const TClasse k = classe(sCompetition, sEpreuve);
            colonne = -1;
            // The column stays -1 when bRelais and the event disagree, or when the relay has no
            // sex, as with a CRITERIUM label.
            if (!bRelais)
                colonne = k.colonneIndividuelle;
            else if (k.relaisGenre != RELAIS_SANS_GENRE)
                colonne = cible->groupe * 3 + k.relaisGenre;
        }
        // An individual table has six columns and a relay one nine, so the index is checked
        // against this table.
        const std::vector<int> *temps =
            colonne >= 0 && colonne < int(table.colonnes.size()) ? &table.colonnes[size_t(colonne)] : nullptr;
        if (temps && !feedbacks) {
            // the entry load's path
            const int *d = temps->data();
            const size_t n = temps->size();
            size_t row = 0;
            // Both searches give the first row at or above the swim: with times 3000, 3100 and
            // 3250, a swim of 3120 takes the points of the 3250 row. The scan serves columns that
            // are out of order, where halving could miss that row.
            if (size_t(colonne) < table.colonnesCroissantes.size() && table.colonnesCroissantes[size_t(colonne)])
                row = premierAuMoins(d, n, nPerfParticipant);
            else
                while (row < n && d[row] < nPerfParticipant)
                    ++row;
            if (row < n) {
                answer.points = table.points[row];
                answer.category = *libelle;
                return answer;
            }
            // Slower than every row here, but a later accepted table may still hold a suitable
            // one.
            continue;
        }
        if (!temps && !feedbacks) {
            // no time in that column: every row reads 0
            if (nPerfParticipant > 0)
                continue;
            // Only a negative time gets here; the 0 of the first row already meets it, as it would
            // in the loop below.
            answer.points = table.points.front();
            answer.category = *libelle;
            return answer;
        }
        for (size_t row = 0; row < table.points.size(); ++row) {
            const int r = temps ? (*temps)[row] : 0;
            if (feedbacks && temps) {
                // A relay column modulo 3 is the sex, the rest of the name being the category; an
                // individual column is an index into the trace names.
                QString line = (bRelais ? FTraits.traceRelais + categorie + QLatin1Char('.') +
                                              QLatin1String(colonne % 3 == RELAIS_FILLE    ? "Fille"
                                                            : colonne % 3 == RELAIS_GARCON ? "Garcon"
                                                                                           : "Mixte")
                                        : FTraits.traceColonnes.value(colonne)) +
                               QStringLiteral(" = ") + QString::number(r);
                if (FTraits.traceChrono)
                    line += QStringLiteral(", ") + QString::number(table.points[row]) + QStringLiteral(" : ") +
                            convertIntegerToDisplayChrono(r, emc_Screen);
                *feedbacks << line;
            }
            if (r >= nPerfParticipant) {
                answer.points = table.points[row];
                answer.category = *libelle;
                if (feedbacks)
                    *feedbacks << QStringLiteral("Cotation trouvée #3 : ") + QString::number(answer.points) +
                                      QStringLiteral(" pts");
                return answer;
            }
        }
    }
    // No accepted table has a row this slow, or no table was accepted at all: 1 point, under the
    // label of the last accepted table if there is one.
    answer.points = 1;
    if (libelle)
        answer.category = *libelle;
    if (feedbacks)
        *feedbacks << QStringLiteral("Cotation la plus basse");
    return answer;
}

// Looks at the category alone, so a table for the other sex or for relays counts too.
bool TNatationCotationsTables::existCotation(const QString &sCategory) const
{
    for (const auto &table : list)
        if (table->containCategory(sCategory))
            return true;
    return false;
}

// Reads a table's time directly by row, the reverse of getCotation. The relay group comes from
// sCategory here, not from the competition label, and anything but "BM" or "MIN" counts as CJ.
int TNatationCotationsTables::getEpreuvePerformance(const TNatationCotation_Table &table, int nRow,
                                                    const QString &sCompetition, const QString &sEpreuve,
                                                    const QString &sCategory) const
{
    const TClasse k = classe(sCompetition, sEpreuve);
    int colonne = k.colonneIndividuelle;
    if (colonne < 0 && k.relaisGenre != RELAIS_SANS_GENRE) {
        const int groupe = sCategory == QLatin1String("BM")    ? GROUPE_BM
                           : sCategory == QLatin1String("MIN") ? GROUPE_MIN
                                                               : GROUPE_CJ;
        colonne = groupe * 3 + k.relaisGenre;
    }
    // A relay without a sex, a column this table does not have or a row out of range gives 0
    // instead of a time.
    if (colonne < 0 || colonne >= int(table.colonnes.size()) || nRow < 0 || nRow >= table.rowCount())
        return 0;
    return table.colonnes[size_t(colonne)][size_t(nRow)];
}

TNatationEliteCotations::TNatationEliteCotations() : TNatationCotationsTables(eliteTraits()) {}

// Loads the file's tables alone, without calling setTablesFromManager; an empty name selects the
// kind's default file.
std::unique_ptr<TNatationEliteCotations> TNatationEliteCotations::createSourceOnly(const QString &sFichier)
{
    std::unique_ptr<TNatationEliteCotations> c(new TNatationEliteCotations);
    c->initTables(sFichier.isEmpty() ? eliteTraits().fichier() : sFichier);
    return c;
}

std::unique_ptr<TNatationEliteCotations> TNatationEliteCotations::create(const QString &sFichier)
{
    // The file's tables are in the list before setTablesFromManager runs.
    auto c = createSourceOnly(sFichier);
    c->setTablesFromManager();
    return c;
}

TNatationPromotionnelCotations::TNatationPromotionnelCotations() : TNatationCotationsTables(promotionnelTraits()) {}

std::unique_ptr<TNatationPromotionnelCotations>
TNatationPromotionnelCotations::createSourceOnly(const QString &sFichier)
{
    std::unique_ptr<TNatationPromotionnelCotations> c(new TNatationPromotionnelCotations);
    c->initTables(sFichier.isEmpty() ? promotionnelTraits().fichier() : sFichier);
    return c;
}

std::unique_ptr<TNatationPromotionnelCotations> TNatationPromotionnelCotations::create(const QString &sFichier)
{
    auto c = createSourceOnly(sFichier);
    c->setTablesFromManager();
    return c;
}

TNatationEliteCotations &natationEliteCotations()
{
    // The pointer is set only once create() has succeeded, so if loading throws, the next call
    // tries again. Callers get a reference into the global and must not keep it past a reset of
    // that pointer.
    if (!igNatationEliteCotations)
        igNatationEliteCotations = TNatationEliteCotations::create();
    return *igNatationEliteCotations;
}

TNatationPromotionnelCotations &natationPromotionnelCotations()
{
    if (!igNatationPromotionnelCotations)
        igNatationPromotionnelCotations = TNatationPromotionnelCotations::create();
    return *igNatationPromotionnelCotations;
}

recCotationPoint getNatationEliteCotations(const QString &sCompetition, const QString &sEpreuve, bool bRelais,
                                           const QString &sCategory, const QString &sGenre, int nPerf,
                                           const QString &sType, QStringList *feedbacks)
{
    return natationEliteCotations().getCotation(sCompetition, sEpreuve, bRelais, sCategory, sGenre, nPerf, sType,
                                                feedbacks);
}

recCotationPoint getNatationPromotionnelCotations(const QString &sCompetition, const QString &sEpreuve, bool bRelais,
                                                  const QString &sCategory, const QString &sGenre, int nPerf,
                                                  const QString &sType, QStringList *feedbacks)
{
    return natationPromotionnelCotations().getCotation(sCompetition, sEpreuve, bRelais, sCategory, sGenre, nPerf, sType,
                                                       feedbacks);
}

// Works from the traits alone and loads no table. The last two parameters are ignored.
eNatationEliteEpreuve natationEliteEpreuveToEnum(const QString &sCompetition, const QString &sEpreuve, const QString &,
                                                 const QString &)
{
    return eNatationEliteEpreuve(epreuveToEnum(eliteTraits(), sCompetition, sEpreuve));
}

eNatationPromotionnelEpreuve natationPromotionnelEpreuveToEnum(const QString &sCompetition, const QString &sEpreuve,
                                                               const QString &, const QString &)
{
    return eNatationPromotionnelEpreuve(epreuveToEnum(promotionnelTraits(), sCompetition, sEpreuve));
}

// An exact comparison without cleaning, unlike familleEpreuve: the caller passes the label already
// in the cleaned upper-case form, as "4x50m NL" would not match. The three functions below work
// alike.
bool natationEliteEpreuveIsRelaisNL(const QString &sUpEpreuve)
{
    return sUpEpreuve == eliteTraits().relaisNL;
}

bool natationEliteEpreuveIsRelais4N(const QString &sUpEpreuve)
{
    return sUpEpreuve == eliteTraits().relais4N;
}

bool natationPromotionnelEpreuveIsRelaisNL(const QString &sUpEpreuve)
{
    return sUpEpreuve == promotionnelTraits().relaisNL;
}

bool natationPromotionnelEpreuveIsRelais4N(const QString &sUpEpreuve)
{
    return sUpEpreuve == promotionnelTraits().relais4N;
}

// The text gives the numbers of girls (F) and boys (G). The larger side names the category: "1F2G"
// is boys, "3F1G" girls. Equal numbers such as "2F2G", and any text in neither list, count as
// mixed.
enumNatationGenreToCategoryRelaisMixte natationGenreToCategoryRelaisMixte(const QString &chaine, QStringList *feedbacks)
{
    static const QStringList garcons = {QStringLiteral("0F1G"), QStringLiteral("0F2G"), QStringLiteral("0F3G"),
                                        QStringLiteral("0F4G"), QStringLiteral("1F2G"), QStringLiteral("1F3G")};
    static const QStringList filles = {QStringLiteral("1F0G"), QStringLiteral("2F0G"), QStringLiteral("3F0G"),
                                       QStringLiteral("4F0G"), QStringLiteral("2F1G"), QStringLiteral("3F1G")};
    enumNatationGenreToCategoryRelaisMixte r = enc_Mixte;
    if (garcons.contains(chaine))
        r = enc_Garcons;
    else if (filles.contains(chaine))
        r = enc_Filles;
    if (feedbacks)
        *feedbacks << chaine + QLatin1String(r == enc_Garcons  ? " : Garcons"
                                             : r == enc_Filles ? " : Filles"
                                                               : " : Mixte");
    return r;
}
