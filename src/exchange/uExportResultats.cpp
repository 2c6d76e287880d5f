#include "exchange/uExportResultats.h"

#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uCompetitions.h"

TExportResultatsBuilders &exportResultatsBuilders()
{
    static TExportResultatsBuilders builders;
    return builders;
}

void TExportResultatsCross::prepareResultats(int nCompetitionId)
{
    FIndividuel.clear();
    FEquipe.clear();
    if (const auto &build = exportResultatsBuilders().cross)
        build(nCompetitionId, FIndividuel, FEquipe);
    if (igSession.mode_debug) {
        exportResultatsSaveToFile(QString::number(nCompetitionId) + QStringLiteral("_IND"), FIndividuel);
        exportResultatsSaveToFile(QString::number(nCompetitionId) + QStringLiteral("_EQP"), FEquipe);
    }
}

void TExportResultatsNatation::prepareResultats(const TCompetition &competition)
{
    FJson.clear();
    if (const auto &build = exportResultatsBuilders().natation)
        FJson = build(competition);
    if (igSession.mode_debug)
        exportResultatsSaveToFile(competition.data.libelle, FJson);
}
