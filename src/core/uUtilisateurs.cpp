#include "core/uUtilisateurs.h"

#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"

TUtilisateur igUtilisateur;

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
