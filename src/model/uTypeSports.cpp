/*
 * Turns platform labels into enumerations. Both functions normalise the label in the same way,
 * then compare it whole with the known spellings, and keep a label that normalises to nothing
 * apart from one that is unknown.
 */
#include "model/uTypeSports.h"

#include "core/uTools.h"

#include <QHash>

namespace {

QString normalise(const QString &label)
{
    return DelphiTrim(cleanStringToToken(label));
}

} // namespace

eTypeSport geTypeSportStrToEnum(const QString &sTypeSport)
{
    // Built at the first call and kept. Keys must be written in normalised form, or no label can
    // match them; several spellings may share one value, as PROMOTIONNEL and PROMOTIONNELLE do.
    static const QHash<QString, eTypeSport> types = {
        {QStringLiteral("CRITERIUM"), ts_Criterium},
        {QStringLiteral("ELITE FEMME"), ts_EliteFemme},
        {QStringLiteral("ELITE HOMME"), ts_EliteHomme},
        {QStringLiteral("ELITE"), ts_Elite},
        {QStringLiteral("PROMOTIONNEL F"), ts_PromotionnelFemme},
        {QStringLiteral("PROMOTIONNEL G"), ts_PromotionnelHomme},
        {QStringLiteral("PROMOTIONNEL"), ts_Promotionnel},
        {QStringLiteral("PROMOTIONNELLE"), ts_Promotionnel},
        {QStringLiteral("PROMOTIONNEL MIXTE"), ts_PromotionnelMixte},
        {QStringLiteral("PROMOTIONNELLE MIXTE"), ts_PromotionnelMixte},
        {QStringLiteral("EQUIPE"), ts_Equipe},
        {QStringLiteral("BM"), ts_BM},
        {QStringLiteral("CJ"), ts_CJ},
        {QStringLiteral("NON MIXTE"), ts_NonMixte},
    };
    const QString s = normalise(sTypeSport);
    if (s.isEmpty())
        return ts_None;
    return types.value(s, ts_Erreur);
}

eModeSport geModeSportStrToEnum(const QString &sModeSport)
{
    const QString s = normalise(sModeSport);
    if (s.isEmpty())
        return ms_None;
    if (s == QLatin1String("INDIVIDUEL"))
        return ms_Individuel;
    // A label naming both individual and team counts as the team mode.
    if (s == QLatin1String("IND. ET EQUIPE"))
        return ms_Equipe;
    return ms_Erreur;
}
