/*
 * Holds the one platform user of the workstation in igUtilisateur, with the map that links sport
 * families to platform identifiers. Whether somebody is connected rests on numec alone, compared
 * with EMPTY_VALUE. loadSportIds has to run before the identifiers are of use, since an unfilled
 * map answers 0 or kf_None.
 */
#include "core/uUtilisateurs.h"

#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uKindRegistry.h"

TUtilisateur igUtilisateur;

int rSportIds::of(eKindFamily family) const
{
    const auto it = byFamily.find(family);
    return it != byFamily.end() ? it->second : 0;
}

void rSportIds::set(eKindFamily family, int nSportId)
{
    byFamily[family] = nSportId;
}

eKindFamily rSportIds::familyOf(int nSportId) const
{
    // 0 stands for a family without an identifier and several families may hold it, so it must not
    // match the first of them.
    if (nSportId <= 0)
        return kf_None;
    for (const auto &[family, id] : byFamily)
        if (id == nSportId)
            return family;
    return kf_None;
}

std::vector<int> sportIdList(const rSportIds &ids)
{
    std::vector<int> list;
    for (eKindFamily family : familiesRequetes())
        list.push_back(ids.of(family));
    return list;
}

bool isSportIdOf(const rSportIds &ids, int nSportId)
{
    return ids.familyOf(nSportId) != kf_None;
}

TUtilisateur::TUtilisateur()
{
    data.numec = EMPTY_VALUE;
}

bool TUtilisateur::userIsConnected(bool bDisplayMessage) const
{
    if (data.numec != EMPTY_VALUE)
        return true;
    if (bDisplayMessage)
        MessageDlg(QStringLiteral("Un utilisateur doit être connecté !"), mtWarning, {mbOK});
    return false;
}

void TUtilisateur::disconnect()
{
    data.numec = EMPTY_VALUE;
}

QString TUtilisateur::getDisplayName() const
{
    const QString name = (data.nom + QLatin1Char(' ') + data.prenom).trimmed();
    return name.isEmpty() ? data.email : name;
}

void TUtilisateur::loadSportIds()
{
    // Filled aside and assigned whole, so a family no longer registered does not keep its former
    // identifier.
    rSportIds ids;
    for (const TSportPlateforme &sport : registeredSportsPlateforme())
        ids.set(sport.family, getSportIdParametre(sport.parametre));
    data.sport_identifiants = ids;
}

void resetUtilisateur()
{
    igUtilisateur = TUtilisateur();
}

QString cryptPassword(const QString &password)
{
    return password;
}
