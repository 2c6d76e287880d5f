/*
 * Gives the four racket kinds their default parameters and stored keys, and turns the stored codes
 * into the French texts shown for them. registerRaquettesParametres hands the defaults and the key
 * table to the shared registry, and both reach the racket record through raquettesParametresOf.
 * The text functions depend on their argument alone. The two StrToIndex functions run the matching
 * ToStr function over the known codes and compare, so a reworded text needs changing in one place
 * only.
 */
#include "sports/racket/rules/uRaquettesParametres.h"

#include "sports/racket/rules/uRaquettesKinds.h"

namespace {

using R = recEpreuvesParametresCompetitionValues;

// The captureless lambda returns the address of field f inside whichever record it is given, so
// the table itself holds no record. __VA_OPT__ adds the comma only when a further argument
// follows, as with the repechage's fallback value.
#define RAQUETTE_INT(k, f, ...) paramInt(k, [](R &r) { return &raquettesParametresOf(r).f; } __VA_OPT__(, ) __VA_ARGS__)

// Their keys, in the order they are written; a repechage whose text is not a number is one.
const TParamFields &fieldsRaquettes()
{
    // A function-local static is built on the first call, and the returned reference stays valid
    // until the program ends.
    static const TParamFields fields = {
        RAQUETTE_INT("RAQUETTE_MODE", mode),
        RAQUETTE_INT("RAQUETTE_NB_PAR_POULE", nb_participants_par_poule),
        RAQUETTE_INT("RAQUETTE_NB_SORTANTS_POULE", nb_sortants_par_poule),
        RAQUETTE_INT("RAQUETTE_POULE_ACCEPTE", poule_accepte_participants),
        RAQUETTE_INT("RAQUETTE_NB_SETS_GAGNANTS", nb_sets_gagnants),
        RAQUETTE_INT("RAQUETTE_NB_RENCONTRES", nb_rencontres),
        RAQUETTE_INT("RAQUETTE_NB_POINTS_SET", nb_points_par_set),
        RAQUETTE_INT("RAQUETTE_NB_POINTS_RENCONTRE", nb_points_par_rencontre),
        RAQUETTE_INT("RAQUETTE_TABLEAU", tableau),
        RAQUETTE_INT("EPREUVE_PARAM_RAQUETTE_REPECHAGE", repechage, EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI),
    };
    return fields;
}

#undef RAQUETTE_INT

// An event with nothing stored plays its sport's match: badminton in two winning sets of 21 points, table tennis
// in three of 11; a team kind's encounters, one of 75 points, whatever its sport.
void parametresRaquettes(eChampionnatSports kind, const QString &, const QString &, R &r)
{
    // Both badminton kinds must be named here: any other kind gets the table tennis values.
    const bool badminton = kind == cs_Raquette_Badminton || kind == cs_Raquette_Badminton_Equipe;
    recRaquettesParametres &p = raquettesParametresOf(r);
    p.mode = EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT;
    p.nb_participants_par_poule = 4;
    p.nb_sortants_par_poule = 2;
    p.poule_accepte_participants = EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS;
    // Stored as an index and not as a count: badminton's two winning sets are kept as 1, table
    // tennis's three as 2. nb_points_par_set below holds the real number, 21 or 11.
    p.nb_sets_gagnants =
        badminton ? EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2 : EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3;
    p.nb_rencontres = EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_1;
    p.nb_points_par_set = badminton ? 21 : 11;
    p.nb_points_par_rencontre = 75;
    p.tableau = EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS;
    p.repechage = EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI;
}

// The index of the text among the texts, tested in the order given; 0 when none.
int indexOfText(const QString &sText, std::initializer_list<int> order, QString (*toStr)(int))
{
    // The comparison is exact, spaces and accents included, and the first match wins.
    for (int i : order)
        if (toStr(i) == sText)
            return i;
    // 0 is also a real code: an unknown mode text reads as pools then direct elimination, and an
    // unknown draw text as 32 participants.
    return 0;
}

} // namespace

void registerRaquettesParametres()
{
    TKindParametres parametres;
    parametres.defaut = parametresRaquettes;
    parametres.champs = fieldsRaquettes();
    // Keeps the shared event keys out, so the racket kinds store the keys of fieldsRaquettes
    // alone.
    parametres.communs = false;
    for (const eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_TennisTable, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe})
        registerKindParametres(kind, parametres);
}

QString getRaquettesModeToStr(int nMode)
{
    switch (nMode) {
    case EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT:
        return QStringLiteral("Poules + Tableau éliminatoire direct");
    case EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_DOUBLE_ELIMINATION:
        return QStringLiteral("Poules + Tableau double éliminations");
    case EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT:
        return QStringLiteral("Tableau éliminatoire direct");
    case EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION:
        return QStringLiteral("Tableau double éliminations");
    case EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT:
        return QStringLiteral("Poules uniquement");
    default:
        return QStringLiteral("inconnue \"getRaquettesModeToStr\" !");
    }
}

int getRaquettesModeStrToIndex(const QString &sText)
{
    // The list must hold each code that getRaquettesModeToStr names: a mode added to the switch
    // but not here would read back as 0.
    return indexOfText(sText, {4, 0, 1, 2, 3}, getRaquettesModeToStr);
}

QString getRaquettesTableauToStr(int nIndex)
{
    switch (nIndex) {
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS:
        return QStringLiteral("32 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS:
        return QStringLiteral("16 participants");
    // The leading space belongs to the text: getRaquettesTableauStrToIndex finds 2 for " 8
    // participants", but 0 for the same words without the space.
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS:
        return QStringLiteral(" 8 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS:
        return QStringLiteral(" 4 participants");
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS:
        return QStringLiteral("64 participants");
    default:
        return {};
    }
}

int getRaquettesTableauStrToIndex(const QString &sText)
{
    return indexOfText(sText, {4, 0, 1, 2, 3}, getRaquettesTableauToStr);
}

QString getRaquettesRepechageToStr(int nValue)
{
    // Any value but 1 reads as without repechage.
    return nValue == EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI ? QStringLiteral("Avec repéchage")
                                                          : QStringLiteral("Sans repéchage");
}

QString getRaquettesNbSetsToStr(int nIndex)
{
    // The index is one less than the number of winning sets, as in the NB_SETS_GAGNANTS constants:
    // 2 gives "3 sets gagnants".
    switch (nIndex) {
    case 0:
        return QStringLiteral("1 set gagnant");
    case 1:
        return QStringLiteral("2 sets gagnants");
    case 2:
        return QStringLiteral("3 sets gagnants");
    case 3:
        return QStringLiteral("4 sets gagnants");
    default:
        return QStringLiteral("inconnue \"getRaquettesNbSetsToStr\" !");
    }
}

QString getRaquettesNbRencontresToStr(int nIndex)
{
    if (nIndex == 0)
        return QStringLiteral("1 rencontre");
    // Index 4 gives "5 rencontres"; a negative index, or 5 and above, falls through to the unknown
    // text.
    if (nIndex >= 1 && nIndex <= 4)
        return QStringLiteral("%1 rencontres").arg(nIndex + 1);
    return QStringLiteral("inconnue \"getRaquettesNbRencontresToStr\" !");
}

QString getRaquettesPouleAccepteToStr(int nValue)
{
    switch (nValue) {
    case EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS:
        return QStringLiteral("Autorise moins de participants");
    case EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS:
        return QStringLiteral("Accepte plus de participants");
    default:
        return QStringLiteral("inconnue \"getRaquettesPouleAccepteToStr\" !");
    }
}
