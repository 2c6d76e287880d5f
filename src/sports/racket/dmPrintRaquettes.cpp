#include "sports/racket/dmPrintRaquettes.h"

#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"

namespace {

const QString SEPARATEUR = QStringLiteral(" - ");

} // namespace

QString TDataModulePrintRaquettes::getAssociationAndTerriroire(const TInscription &item, bool bShort)
{
    const rEleve &e = item.data.eleve;
    QString s = e.association.sigle;
    if (!bShort)
        s += SEPARATEUR + e.association.nom;
    if (!e.territoire.nom.isEmpty())
        s += SEPARATEUR + e.territoire.sigle;
    else if (igSession.mode_debug)
        s += SEPARATEUR + QStringLiteral("[TERRI]");
    return s;
}

QString TDataModulePrintRaquettes::getAssociationNom(const TInscription &item, bool bShort)
{
    const rAssociation &a = item.data.eleve.association;
    return bShort ? a.nom : a.sigle + SEPARATEUR + a.nom;
}

QString TDataModulePrintRaquettes::getAssociationVille(const TInscription &item, bool /*bShort*/)
{
    return item.data.eleve.association.ville;
}

QString TDataModulePrintRaquettes::getTerritoire(const TInscription &item, bool /*bShort*/)
{
    const rTerritoire &t = item.data.eleve.territoire;
    if (!t.nom.isEmpty())
        return t.sigle + SEPARATEUR + t.nom;
    return igSession.mode_debug ? QStringLiteral("[TERRITOIRE]") : QString();
}

QString TDataModulePrintRaquettes::getPrefixeChampionnat()
{
    if (igCurrentChampionnat.isBadmintonElite() || igCurrentChampionnat.isTennisDeTableElite())
        return QStringLiteral("ÉLITE, ");
    if (igCurrentChampionnat.isChampionnatRaquette())
        return QStringLiteral("PROMO, ");
    return {};
}

QString TDataModulePrintRaquettes::formatPlaceClassement(int nPlace, int nPlaceManuelle)
{
    return QLatin1Char(' ') + QString::number(nPlace) + (nPlaceManuelle > 0 ? QStringLiteral("*") : QString());
}
