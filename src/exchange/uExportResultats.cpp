#include "exchange/uExportResultats.h"

#include "core/uDialogService.h"
#include "model/uCompetitions.h"

namespace {
TExportResultatsEnvoi *gEnvoi = nullptr;
} // namespace

TExportResultatsEnvoi::TExportResultatsEnvoi() : FPrecedent(gEnvoi)
{
    gEnvoi = this;
}

TExportResultatsEnvoi::~TExportResultatsEnvoi()
{
    gEnvoi = FPrecedent;
}

TExportResultatsEnvoi *TExportResultatsEnvoi::courant()
{
    return gEnvoi;
}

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

QVector<recEnvoiResultats> exportResultatsCalcules(const std::function<QVector<recEnvoiResultats>()> &build)
{
    try {
        return build();
    } catch (const std::exception &e) {
        ShowMessage(QStringLiteral("Les résultats n'ont pas pu être calculés : ") + QString::fromUtf8(e.what()));
        return {};
    }
}
