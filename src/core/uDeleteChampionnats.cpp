/*
 * Deletes what one structure holds for one championship, after a backup copy. The competitions are
 * listed first, then cleared one by one of their parameters, entry-days and results; the rows
 * keyed by championship follow. All the deletions share one transaction, so they take effect
 * together at the final commit, and the change of results is announced only after it. The wait box
 * is updated along the way.
 */
#include "core/uDeleteChampionnats.h"
#include "core/uResultatsChanges.h"

#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"

#include <QVector>

namespace {

// The name serves only the progress messages; the deletions go by id.
struct TCompetitionToDelete {
    int id;
    QString nom;
};

} // namespace

bool TDeleteChampionnat::deleteChampionnat(const QString &structureNumec, int championnatId)
{
    // Set before the backup, so the accessors give the last championship asked for, even when
    // nothing was deleted.
    FStructureNumec = structureNumec;
    FChampionnatId = championnatId;
    const QVariant s = SqlStr(structureNumec);
    const QVariant c = SqlInt(championnatId);

    TWaitBoxOpen wait(QStringLiteral("Suppression d'un championnat..."), QStringLiteral("Début du traitement..."));
    waitBox().updateWaitingBox(QStringLiteral("Sauvegarde de la base de données..."));
    QString error;
    // An empty result from SaveDB counts as failure. The copy comes before the transaction is
    // opened, so this early return leaves nothing to undo.
    if (SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("avant_suppression_championnat"), &error)
            .isEmpty()) {
        MessageDlg(backupFailedMessage(error), mtError, {mbOK});
        return false;
    }

    waitBox().updateWaitingBox(QStringLiteral("Traitement des compétitions..."));
    auto tr = iAccessDB->startTransaction();
    QVector<TCompetitionToDelete> competitions;
    {
        // The inner join leaves out a link whose competition row is gone, so the loop below does
        // not visit that competition.
        fb::TFbStatement st(
            *tr, QStringLiteral("SELECT STRUCTURES_COMPETITIONS.FK_COMPETITIONS_ID, COMPETITIONS.NOM "
                                "FROM STRUCTURES_COMPETITIONS "
                                "JOIN COMPETITIONS ON COMPETITIONS.ID = STRUCTURES_COMPETITIONS.FK_COMPETITIONS_ID "
                                "WHERE STRUCTURES_COMPETITIONS.FK_STRUCTURES_NUMEC = ? "
                                "AND STRUCTURES_COMPETITIONS.FK_CHAMPIONNATS_ID = ?"));
        st.execute({s, c});
        // The list is read whole and its statement closed before the first deletion, so no cursor
        // stays open while rows are being removed.
        while (st.fetch())
            competitions.append({st.value(0).toInt(), st.value(1).toString()});
        st.close();
    }

    // each statement prepared once for all the competitions
    fb::TFbStatement toursSeries(
        *tr, QStringLiteral("DELETE FROM TOURS_SERIES_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND CHAMPIONNAT_ID = ?"));
    fb::TFbStatement parametres(
        *tr, QStringLiteral("DELETE FROM COMPETITIONS_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND COMPETITIONS_ID = ?"));
    fb::TFbStatement inscriptions(
        *tr,
        QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES WHERE FK_STRUCTURES_NUMEC = ? AND FK_COMPETITIONS_ID = ?"));
    fb::TFbStatement resultats(
        *tr, QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"));
    // Each deletion in the loop also carries the structure, so the rows other structures hold for
    // the same competition stay.
    for (const TCompetitionToDelete &k : competitions) {
        const QString head = QStringLiteral("Traitement de la compétition \"") + k.nom + QStringLiteral("\"");
        waitBox().updateWaitingBox(head + QStringLiteral("..."));
        const QVariant kid = SqlInt(k.id);
        waitBox().updateWaitingBox(head + QStringLiteral("\r\nSuppression des paramètres des séries..."));
        // Keyed by championship and not by competition: the first pass removes all the matching
        // rows and the later passes find none.
        toursSeries.execute({s, c});
        waitBox().updateWaitingBox(head + QStringLiteral("\r\nSuppression des paramètres des séries..."));
        parametres.execute({s, kid});
        waitBox().updateWaitingBox(head + QStringLiteral("\r\nSuppression des inscriptions..."));
        inscriptions.execute({s, kid});
        waitBox().updateWaitingBox(head + QStringLiteral("\r\nSuppression des performances..."));
        resultats.execute({s, kid});
    }

    // again, for a championship without competitions
    toursSeries.execute({s, c});
    waitBox().updateWaitingBox(QStringLiteral("Suppression des relais..."));
    // From here the rows are keyed by structure and championship, so one execution of each
    // statement covers them, whatever the number of competitions.
    tr->execute(QStringLiteral("DELETE FROM RELAIS WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"), {s, c});
    waitBox().updateWaitingBox(QStringLiteral("Suppression des equipes..."));
    tr->execute(QStringLiteral("DELETE FROM EQUIPES WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"), {s, c});
    tr->execute(
        QStringLiteral("DELETE FROM CHAMPIONNATS_NATATION_JURY WHERE STRUCTURES_NUMEC = ? AND CHAMPIONNATS_ID = ?"),
        {s, c});
    tr->execute(
        QStringLiteral("DELETE FROM CHAMPIONNATS_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND CHAMPIONNATS_ID = ?"),
        {s, c});
    tr->execute(QStringLiteral("DELETE FROM PROGRAMMES_PREVISIONNELS WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"),
                {s, c});
    tr->execute(QStringLiteral("DELETE FROM PPREVISIONNELS_MOMENTS WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"),
                {s, c});
    tr->execute(
        QStringLiteral("DELETE FROM STRUCTURES_CHAMPIONNATS WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"),
        {s, c});
    tr->execute(
        QStringLiteral(
            "DELETE FROM STRUCTURES_SOUS_CHAMPIONNATS WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"),
        {s, c});
    // An exception in any statement above leaves the method before this point, so neither the
    // commit nor the notification takes place.
    tr->commit();
    // Must stay after the commit: a reader that reloads the results in another transaction would
    // otherwise still find the old rows.
    notifyResultatsChanged();
    return true;
}
