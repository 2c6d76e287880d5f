/*
 * Finds who else holds a cross bib, and stores a bib as a result of type
 * TYPE_RESULTAT_CROSS_STR_DOSSARD. The two functions are independent: the store does not repeat
 * the check, so a caller that wants unique bibs runs the check first. The entries passed in are
 * only read, and keep their old bib after a store.
 */
#include "sports/cross/rules/rgCrossDossard.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"

#include <QSet>

QStringList crossDossardConflits(const TInscriptions &participants, const QString &sEleveNumec, int nDossard)
{
    QStringList messages;
    QSet<QString> seen;
    for (int i = 0; i < participants.count(); ++i) {
        const rInscription &e = participants.item(i)->data;
        // Students are compared by numec, not by entry, so one with several entries under this bib
        // gives a single message. The competition plays no part: the list passed in sets the
        // scope.
        if (e.common.dossard != nDossard || e.eleve.numec_eleve == sEleveNumec || seen.contains(e.eleve.numec_eleve))
            continue;
        seen.insert(e.eleve.numec_eleve);
        messages << QStringLiteral("Le numéro de dossard \"") + QString::number(nDossard) +
                        QStringLiteral("\" n'est pas disponible !\r\nIl est déjà affecté à ") + e.eleve.nom +
                        QLatin1Char(' ') + e.eleve.prenom;
    }
    return messages;
}

bool enregistrerCrossDossard(const TInscriptions &participants, const QString &sEleveNumec, int nEquipeId,
                             int nCompetitionId, int nDossard)
{
    QString structure = igCurrentChampionnat.data.structure.numec;
    int competition = nCompetitionId;
    // Championship scope replaces both parts of the key, so the stored bib is tied to no single
    // race.
    if (igCurrentChampionnat.useDossard_Championnat()) {
        structure = resultatStructureChampionnat(structure, igCurrentChampionnat.data.identifiant);
        competition = EMPTY_INT_ID;
    }
    QStringList numecs;
    if (!igCurrentChampionnat.useDossard_ChampionnatEquipe()) {
        numecs << sEleveNumec;
    } else if (nEquipeId > 0) {
        for (int i = 0; i < participants.count(); ++i) {
            const rInscription &e = participants.item(i)->data;
            if (e.equipe.id == nEquipeId && !numecs.contains(e.eleve.numec_eleve))
                numecs << e.eleve.numec_eleve;
        }
    }
    // Reached in team mode when nEquipeId is 0 or less, or when no entry has that team: nothing is
    // written and the result is still true.
    if (numecs.isEmpty())
        return true;
    try {
        TSqlBatch batch(connectedDB());
        for (const QString &numec : std::as_const(numecs))
            insertOrUpdateResultat(batch, numec, structure, competition, EMPTY_INT_ID, QString::number(nDossard),
                                   TYPE_RESULTAT_CROSS_STR_DOSSARD);
        batch.commit();
        return true;
    } catch (const std::exception &ex) {
        logIgnoredError(QStringLiteral("enregistrerCrossDossard"), QStringLiteral("dossard non mémorisé"), ex);
        ShowMessage(QStringLiteral("Erreur lors de la mémorisation du dossard !"));
        return false;
    }
}
