/*
 * Ties climbing's day settings to their stored text. Registration hands the shared day-settings
 * code a table that reads stored keys into a TJourneeParametres and a function that turns one back
 * into rows. The other functions convert a moment to and from its one-line text, and a discipline
 * to its mode number or word.
 */
#include "sports/climbing/rules/uEscaladeJournees.h"

#include "sports/climbing/rules/uEscaladeKinds.h"

#include <QStringList>

void registerEscaladeJourneesParametres()
{
    // The number passed with each reading is the fallback: 9:00 for the start, 2 for the shift. A
    // moment takes its key along with its value, since the rows written below need both.
    registerJourneeParametresCles({
        {&PARAM_ESCALADE_HORAIRE_DEBUT_H,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.horaire.debut.heure = journeeParametreInt(v, 9);
         }},
        {&PARAM_ESCALADE_HORAIRE_DEBUT_M,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.horaire.debut.minute = journeeParametreInt(v, 0);
         }},
        {&PARAM_ESCALADE_NB_DECALAGE,
         [](TJourneeParametres &j, const QString &, const QString &v) {
             j.parametres.nb_decalage_passage_suivante = journeeParametreInt(v, 2);
         }},
        {&PARAM_ESCALADE_PERIODES_,
         [](TJourneeParametres &j, const QString &k, const QString &v) { j.addMoment(k, v); }, true},
    });
    registerKindJourneeParametres(cs_Escalade, [](const TJourneeParametres &j) {
        const auto &h = j.parametres.horaire;
        QVector<QPair<QString, QString>> r = {
            {PARAM_ESCALADE_HORAIRE_DEBUT_H, QString::number(h.debut.heure)},
            {PARAM_ESCALADE_HORAIRE_DEBUT_M, QString::number(h.debut.minute)},
            {PARAM_ESCALADE_NB_DECALAGE, QString::number(j.parametres.nb_decalage_passage_suivante)}};
        for (int i = 0; i < j.parametres.moments.count(); ++i) {
            const auto &m = j.parametres.moments.object(i);
            r.append({m->cle, m->valeur});
        }
        return r;
    });
}

// Position 3, perimeter 1 and "Pause" give "003|01|Pause". The description goes in last, so a "%1"
// inside it is left as it is.
QString escaladeMomentToStr(const QString &sDescription, int nPosition, int nPerimetre)
{
    return QStringLiteral("%1|%2|%3")
        .arg(nPosition, 3, 10, QLatin1Char('0'))
        .arg(nPerimetre, 2, 10, QLatin1Char('0'))
        .arg(sDescription.left(250));
}

recEscaladeMoment escaladeStrMomentToRec(const QString &sText)
{
    // the description may itself hold "|": everything after the second one is kept
    const QStringList parts = sText.split(QLatin1Char('|'));
    recEscaladeMoment r;
    r.position = parts.size() > 0 ? journeeParametreInt(parts.at(0), 0) : 0;
    r.perimetre = parts.size() > 1 ? journeeParametreInt(parts.at(1), 0) : 0;
    // "003|01|a|b" splits into four parts, and joining from the third gives back "a|b"; the cut at
    // 250 matches the writer's.
    r.description = parts.size() > 2 ? parts.mid(2).join(QLatin1Char('|')).left(250) : QString();
    return r;
}

// The enum counts from 0 and the stored modes from 1, so a cast would not do; 0 stands for no
// known discipline.
int escaladeTypeToMode(enumModeCordee mode)
{
    switch (mode) {
    case mcp_Bloc:
        return JOURNEE_PARAM_ESCALADE_MODE_BLOC;
    case mcp_Voie:
        return JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE;
    case mcp_Vitesse:
        return JOURNEE_PARAM_ESCALADE_MODE_VITESSE;
    }
    return 0;
}

QString escaladeTypeToStr(enumModeCordee mode)
{
    return mode == mcp_Bloc ? QStringLiteral("BLOC") : QStringLiteral("DIFFICULTE");
}
