/*
 * Edits heat/lane pairs and times straight in the focused row's record. Each call fetches the
 * record again from the node, and the subclasses choose the field by returning a reference to it.
 */
#include "sports/swimming/cNatationEditors.h"

#include "ui/cOBRIXEditors.h"

rFeuilleNage *TFeuilleNageEditLink::record() const
{
    return TVirtualStringTree::GetNodeData<rFeuilleNage>(FNode);
}

namespace {

TPartiesLues lireSerieLigne(const QString &text)
{
    return lireSerieEt(text, partieCouloir(QStringLiteral("la ligne")));
}

} // namespace

QString TFeuilleNageSerieCouloirEditLink::getValue()
{
    rFeuilleNage *r = record();
    return r ? convertIntToStr(serie(*r)) + QLatin1Char('/') + convertIntToStr(ligne(*r)) : QString();
}

bool TFeuilleNageSerieCouloirEditLink::isValidValue(const QString &value)
{
    return accepterParties(lireSerieLigne(value));
}

void TFeuilleNageSerieCouloirEditLink::setValue(const QString &text)
{
    rFeuilleNage *r = record();
    const TPartiesLues lu = lireSerieLigne(text);
    // Heat and lane are written together or not at all: without a row, or with a refused text,
    // both keep their values. A lone "3" gives heat 3 and lane 0.
    if (!r || lu.refusee)
        return;
    serie(*r) = lu.valeur(0);
    ligne(*r) = lu.valeur(1);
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
