/*
 * Links individual mountain bike's start and end times to the shared day settings, in both
 * directions. One function per stored key puts its text into the day's settings, and one function
 * for the kind turns the settings back into key and value rows. A key added on one side must be
 * added on the other, or it would be written without being read back, or the reverse. A separate
 * conversion gives the mode number of an event type.
 */
#include "sports/mountainbike/rules/uVttJournees.h"

#include "sports/mountainbike/rules/uVttKinds.h"

void registerVttJourneesParametres()
{
    // a time whose text is not a number reads as 0
    registerJourneeParametresCles({
        {&PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.horaire.debut.heure = journeeParametreInt(v, 0);
         }},
        {&PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.horaire.debut.minute = journeeParametreInt(v, 0);
         }},
        {&PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.horaire.fin.heure = journeeParametreInt(v, 0);
         }},
        {&PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.horaire.fin.minute = journeeParametreInt(v, 0);
         }},
    });
    // All four rows are returned whatever the values, hours and minutes apart and without padding:
    // a start at 9:05 gives "9" and "5".
    registerKindJourneeParametres(cs_Vtt_Individuel, [](const TJourneeParametres &j) {
        const auto &h = j.parametres.horaire;
        return QVector<QPair<QString, QString>>{{PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H, QString::number(h.debut.heure)},
                                                {PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M, QString::number(h.debut.minute)},
                                                {PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H, QString::number(h.fin.heure)},
                                                {PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M, QString::number(h.fin.minute)}};
    });
}

int vttIndividuelTypeEpreuveToMode(enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return JOURNEE_PARAM_VTT_INDIVIDUEL_TRIAL;
    case te_speciale:
        return JOURNEE_PARAM_VTT_INDIVIDUEL_SPECIAL;
    case te_cross:
        return JOURNEE_PARAM_VTT_INDIVIDUEL_CROSS;
    default:
        return -9999;
    }
}
