/*
 * Links the stored keys of climbing's event settings to the fields of the sport's own record,
 * through one table registered with the common parameters. Two helpers read the set of
 * disciplines, as text and as a combined event or not.
 */
#include "sports/climbing/rules/uEscaladeParametres.h"

namespace {

using R = recEpreuvesParametresCompetitionValues;

// The lambda finds the field in whichever record it is handed, so one table serves them all.
#define ESCALADE_INT(k, f) paramInt(k, [](R &r) { return &escaladeParametresOf(r).f; })
#define ESCALADE_BOOL(k, f) paramBool(k, [](R &r) { return &escaladeParametresOf(r).f; })

const TParamFields &fieldsEscalade()
{
    static const TParamFields fields = {
        ESCALADE_INT("ESCALADE_NB_VOIES", nb_voies),
        ESCALADE_INT("ESCALADE_NB_BLOCS", nb_blocs),
        ESCALADE_BOOL("ESCALADE_DIFFICULTE", type_epreuve.difficulte),
        ESCALADE_BOOL("ESCALADE_BLOC", type_epreuve.bloc),
        ESCALADE_BOOL("ESCALADE_VITESSE", type_epreuve.vitesse),
        ESCALADE_INT("ESCALADE_TEMPS_VOIE_REALISATION", temps.voie_realisation),
        ESCALADE_INT("ESCALADE_TEMPS_VOIE_ROTATION", temps.voie_rotation),
        ESCALADE_INT("ESCALADE_TEMPS_BLOC_REALISATION", temps.bloc_realisation),
        ESCALADE_INT("ESCALADE_TEMPS_BLOC_ROTATION", temps.bloc_rotation),
        ESCALADE_INT("ESCALADE_TEMPS_VITESSE", temps.vitesse_tentative),
        ESCALADE_INT("ESCALADE_VITESSE_VOIES", vitesse_voies),
    };
    return fields;
}

#undef ESCALADE_INT
#undef ESCALADE_BOOL

} // namespace

void registerEscaladeParametres()
{
    registerParametresCommuns(fieldsEscalade());
}

QString getEscaladeTypeToStr(const recEscaladeTypeEpreuve &types)
{
    // Each name brings its own leading blank and trimmed() drops the first: bloc and vitesse give
    // "BLOC VITESSE", no type gives an empty text.
    QString s;
    if (types.bloc)
        s += QStringLiteral(" BLOC");
    if (types.difficulte)
        s += QStringLiteral(" DIFFICULTE");
    if (types.vitesse)
        s += QStringLiteral(" VITESSE");
    return s.trimmed();
}

bool escalade_IsCombine(const recEscaladeTypeEpreuve &types)
{
    // Each flag counts as 1: bloc with vitesse makes 2, so combined; one alone or none is not.
    return int(types.bloc) + int(types.difficulte) + int(types.vitesse) > 1;
}
