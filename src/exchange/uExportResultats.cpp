#include "exchange/uExportResultats.h"

#include "model/uCompetitions.h"

TExportResultatsBuilders &exportResultatsBuilders()
{
    static TExportResultatsBuilders builders;
    return builders;
}

recEnvoiResultats exportResultatsCompetition(eChampionnatSports kind, const TCompetition &competition,
                                             const QString &sTypeMesure)
{
    const TExportResultatsBuilder *build = exportResultatsBuilders().find(kind);
    if (!build)
        return {};
    const QVector<recEnvoiResultats> requests = (*build)({&competition, competition.data.identifiant, sTypeMesure});
    return requests.isEmpty() ? recEnvoiResultats{} : requests.first();
}
