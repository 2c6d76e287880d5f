#include "core/uUtilisateurs.h"

#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"

#include <algorithm>

TUtilisateur igUtilisateur;

std::array<int, 10> sportIdList(const rSportIds &ids)
{
    return {ids.cross,
            ids.natation,
            ids.athletisme_salle,
            ids.athletisme_salle_triathlon,
            ids.athletisme_plein_air,
            ids.gymnastique,
            ids.escalade,
            ids.vtt,
            ids.badminton,
            ids.tennis_table};
}

bool isSportIdOf(const rSportIds &ids, int nSportId)
{
    const std::array<int, 10> list = sportIdList(ids);
    return nSportId > 0 && std::find(list.cbegin(), list.cend(), nSportId) != list.cend();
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
    rSportIds &ids = data.sport_identifiants;
    ids.cross = getSportIdParametre(PARAM_SPORT_CROSS_ID);
    ids.natation = getSportIdParametre(PARAM_SPORT_NATATION_ID);
    ids.athletisme_salle = getSportIdParametre(PARAM_SPORT_ATHLE_SALLE_ID);
    ids.athletisme_salle_triathlon = getSportIdParametre(PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID);
    ids.gymnastique = getSportIdParametre(PARAM_SPORT_GYMNASTIQUE_ID);
    ids.athletisme_plein_air = getSportIdParametre(PARAM_SPORT_ATHLE_PLEIN_AIR_ID);
    ids.escalade = getSportIdParametre(PARAM_SPORT_ESCALADE_ID);
    ids.vtt = getSportIdParametre(PARAM_SPORT_VTT_ID);
    ids.badminton = getSportIdParametre(PARAM_SPORT_BADMINTON_ID);
    ids.tennis_table = getSportIdParametre(PARAM_SPORT_TENNISTABLE_ID);
}

void resetUtilisateur()
{
    igUtilisateur = TUtilisateur();
}

QString cryptPassword(const QString &password)
{
    return password;
}
