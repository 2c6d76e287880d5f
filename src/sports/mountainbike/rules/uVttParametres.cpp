/*
 * Ties each stored mountain-bike key to its field in the event record and hands the table to the
 * shared registration. An entry holds a key and a function returning the address of the field, so
 * one entry can serve both to read and to write the value.
 */
#include "sports/mountainbike/rules/uVttParametres.h"

namespace {

using R = recEpreuvesParametresCompetitionValues;

// f is a whole member path: individuel.cross.minutes_ecarts becomes the address of that field
// inside the record r passed at the call, so nothing is captured.
#define VTT_INT(k, f) paramInt(k, [](R &r) { return &vttParametresOf(r).f; })
#define VTT_BOOL(k, f) paramBool(k, [](R &r) { return &vttParametresOf(r).f; })

const TParamFields &fieldsVtt()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Values are stored under these texts: a changed key would no longer find those already
    // saved.
    static const TParamFields fields = {
        VTT_BOOL("VTT_INDIVIDUEL_TRIAL_ENABLED", individuel.trial.actif),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_NB_PORTES", individuel.trial.nombre_de_portes),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTS", individuel.trial.points.total),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ11", individuel.trial.points.portes.p1),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ12", individuel.trial.points.portes.p2),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ13", individuel.trial.points.portes.p3),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ14", individuel.trial.points.portes.p4),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ15", individuel.trial.points.portes.p5),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ16", individuel.trial.points.portes.p6),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ21", individuel.trial.points.portes.p7),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ22", individuel.trial.points.portes.p8),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ23", individuel.trial.points.portes.p9),
        VTT_INT("VTT_INDIVIDUEL_TRIAL_POINTSZ24", individuel.trial.points.portes.p10),
        VTT_BOOL("VTT_INDIVIDUEL_DENIVELE_ENABLED", individuel.speciale.actif),
        VTT_BOOL("VTT_INDIVIDUEL_CROSS_ENABLED", individuel.cross.actif),
        VTT_INT("VTT_INDIVIDUEL_CROSS_MINUTES_ECART", individuel.cross.minutes_ecarts),
        VTT_INT("VTT_EQUIPE_BONNIFIABLE", equipe.bonifiable),
    };
    return fields;
}

#undef VTT_INT
#undef VTT_BOOL

} // namespace

void registerVttParametres()
{
    registerParametresCommuns(fieldsVtt());
}
