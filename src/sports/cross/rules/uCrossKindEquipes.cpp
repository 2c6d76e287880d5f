#include "sports/cross/rules/uCrossKindEquipes.h"

#include "model/uInscriptions.h"
#include "model/uKindEquipes.h"
#include "model/uResultats.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"

namespace {

// The referent's arrival as the member's: state, arrival time and rank.
bool ecrireResultatsRelaisCross(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveField, const rInscription &source)
{
    return TResultats::setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveField, 4,
                                         QString::number(crossOf(source).etat)) &&
           TResultats::setDateTimeResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveField, 2,
                                           crossOf(source).date_heure_arrivee) &&
           TResultats::setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveField, 3,
                                         QString::number(crossOf(source).rang));
}

} // namespace

void registerCrossKindEquipes()
{
    // the teams are the ranking's: the window opens on the selected race, a relay stays out of them
    TKindEquipes equipes;
    equipes.hub = eh_SelonParametre;
    equipes.hubCompetition = true;
    equipes.relaisHorsEquipe = true;
    registerKindEquipes(cs_Cross, equipes);

    // four to six runners of one association, two or three of each genre in a mixed relay
    TKindRelais relais;
    relais.controle = rc_Fixe;
    relais.min = 4;
    relais.max = 6;
    relais.mixteMin = 2;
    relais.mixteMax = 3;
    relais.copie.ligne = QStringLiteral("Copie des performances du cross depuis le référent ");
    relais.copie.ecrire = ecrireResultatsRelaisCross;
    relais.copie.copier = [](rInscription &destination, const rInscription &source) {
        crossOf(destination) = crossOf(source);
    };
    relais.valeursToursDebug = true;
    registerKindRelais(cs_Cross, relais);
}
