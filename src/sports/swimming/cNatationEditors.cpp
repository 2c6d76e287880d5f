#include "sports/swimming/cNatationEditors.h"

#include "core/uTools.h"
#include "ui/cOBRIXEditors.h"

rFeuilleNage *TFeuilleNageEditLink::record() const
{
    return TVirtualStringTree::GetNodeData<rFeuilleNage>(FNode);
}

void TFeuilleNageEditLink::splitSerieCouloir(const QString &text, int &serie, int &ligne)
{
    const QString s = TInscriptionInputEditLink::normaliseSeparators(text);
    serie = SplitXInt(QLatin1Char('/'), s, 1);
    ligne = SplitXInt(QLatin1Char('/'), s, 2);
}

QString TFeuilleNageSerieCouloirEditLink::getValue()
{
    rFeuilleNage *r = record();
    return r ? convertIntToStr(serie(*r)) + QLatin1Char('/') + convertIntToStr(ligne(*r)) : QString();
}

void TFeuilleNageSerieCouloirEditLink::setValue(const QString &text)
{
    if (rFeuilleNage *r = record())
        splitSerieCouloir(text, serie(*r), ligne(*r));
}

rFeuilleNage *TFeuilleNageTempsEditLink::record() const
{
    return TVirtualStringTree::GetNodeData<rFeuilleNage>(FNode);
}

int TFeuilleNageTempsEditLink::marque()
{
    rFeuilleNage *r = record();
    return r ? value(*r) : 0;
}

void TFeuilleNageTempsEditLink::setMarque(int nValeur)
{
    if (rFeuilleNage *r = record())
        value(*r) = nValeur;
}
