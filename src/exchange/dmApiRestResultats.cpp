// The result upload of TdataModuleApiRest: any kind's texts, in the shape its sport gave.

#include "core/aLogs.h"

#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uExportResultats.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <utility>

namespace {

const QString kAppelServeur = QStringLiteral("Appel serveur");

void logLine(const QString &sLine)
{
    try {
        addLogs(sLine);
    } catch (const std::exception &e) {
        // a log line that cannot be written does not stop an upload
        logIgnoredError(QStringLiteral("logLine"), QStringLiteral("ligne non écrite dans LOGS : ") + sLine, e);
    }
}

void refuse(const QString &sMessage)
{
    FGlobalErrorText = sMessage;
    ShowMessage(FGlobalErrorText);
}

// The kind's builder; null, and the user told, when the kind has none.
const TExportResultatsBuilder *builderOf(eChampionnatSports kind)
{
    const TExportResultatsBuilder *build = exportResultatsBuilders().find(kind);
    if (!build)
        refuse(QStringLiteral("L'envoi des résultats n'est pas disponible pour ce type de championnat."));
    return build;
}

// The lines of a summary naming what the builders left out.
QString nonEnvoyesTexte(const QStringList &nonEnvoyes)
{
    if (nonEnvoyes.isEmpty())
        return {};
    return QStringLiteral("\r\nCes résultats n'ont pas été envoyés :\r\n- ") +
           nonEnvoyes.join(QStringLiteral("\r\n- "));
}

// An upload whose builder gave nothing to send did not send the results: it says so rather than succeed, with
// what the builders left out.
bool nothingSent(const QStringList &nonEnvoyes = {})
{
    refuse(QStringLiteral("Aucun résultat à envoyer pour ce championnat.") + nonEnvoyesTexte(nonEnvoyes));
    return false;
}

// What a run of requests came to: true when something was sent and nothing failed; what the texts sent whole
// hold, as their builders named it.
struct TBilan {
    bool ok = true;
    bool sent = false;
    QStringList envoyes;
    void add(bool bSent)
    {
        sent = true;
        ok = ok && bSent;
    }
};

// The closing message's first lines of an upload that went through: what it sent, what it left out.
QString bilanTexte(const QStringList &envoyes, const QStringList &nonEnvoyes)
{
    QString texte = envoyes.isEmpty() ? (nonEnvoyes.isEmpty() ? QStringLiteral("Les résultats ont été envoyés.")
                                                              : QStringLiteral("Les autres résultats ont été envoyés."))
                                      : QStringLiteral("Ces résultats ont été envoyés :\r\n- ") +
                                            envoyes.join(QStringLiteral("\r\n- "));
    return texte + nonEnvoyesTexte(nonEnvoyes);
}

// The upload's closing log line, once something was sent.
void journalFinal(const TEnvoiForme &forme, const TBilan &bilan, bool bArrete)
{
    if (bilan.sent && !forme.journalSucces.isEmpty())
        logLine(bilan.ok && !bArrete ? forme.journalSucces : forme.journalErreur + FGlobalErrorText);
}

// A request's failure as the summary lists it: without the service's name in front.
QString raisonEchec(const QString &sService, const QString &sText)
{
    const QString prefix = sService + QStringLiteral("\r\n");
    return (sText.startsWith(prefix) ? sText.mid(prefix.size()) : sText).simplified();
}

constexpr int kErreursListees = 10;
constexpr int kNonEnvoyesListes = 20;

} // namespace

// One result upload on its way: one wait box with its progress and a cancel button, the outcome of
// each request, and one summary when not everything went through. A request that got no answer
// (time-out, connection refused or cut) stops the upload: the next ones would wait as long for nothing.
class TdataModuleApiRest::TEnvoiEnCours {
public:
    TEnvoiEnCours(TdataModuleApiRest &client, const QString &sTitre, const QString &sMessage)
        : FClient(client), FCancelAvant(client.FCancel), FEnvoiAvant(client.FEnvoi)
    {
        FBox.emplace(sTitre, sMessage);
        noterBilanEnvoi(QString());
        client.FEnvoi = this;
        client.setCancelFlag(&FAnnule);
        armer();
    }
    ~TEnvoiEnCours()
    {
        waitBox().setOnCancelCallback({});
        FClient.FEnvoi = FEnvoiAvant;
        FClient.setCancelFlag(FCancelAvant);
    }
    TEnvoiEnCours(const TEnvoiEnCours &) = delete;
    TEnvoiEnCours &operator=(const TEnvoiEnCours &) = delete;

    // The requests the upload expects, for the progress bar.
    void prevoir(int nRequetes) { FPrevues = nRequetes; }
    bool arrete() const { return FAnnule || FSansReponse; }

    // Before a request: false, with FGlobalErrorText saying why, once the upload stopped.
    bool avant(const QString &sMessage)
    {
        if (arrete()) {
            FGlobalErrorText = FAnnule ? QStringLiteral("Envoi annulé par l'utilisateur.")
                                       : QStringLiteral("Envoi arrêté : le serveur n'a pas répondu.");
            return false;
        }
        waitBox().updateWaitingBox(sMessage);
        // a box shown by a builder meanwhile hid the button
        armer();
        return !FAnnule;
    }
    void apres(const QString &sService, const QString &sLibelle, bool bOk)
    {
        ++FEnvoyees;
        if (!bOk) {
            FErreurs << sLibelle + QStringLiteral(" : ") + raisonEchec(sService, FGlobalErrorText);
            FSansReponse = FSansReponse || FClient.FTransportFailure;
        }
        waitBox().setProgress(FEnvoyees, std::max(FPrevues, FEnvoyees));
    }

    // What the upload stopped before sending, as its summary names it (a request's name, a competition's).
    void nonEnvoye(const QString &sLibelle)
    {
        if (!sLibelle.isEmpty() && !FNonEnvoyes.contains(sLibelle))
            FNonEnvoyes << sLibelle;
    }
    void nonEnvoyes(const QVector<recRequeteResultats> &requetes, qsizetype nDepuis = 0)
    {
        for (qsizetype i = nDepuis; i < requetes.size(); ++i)
            nonEnvoye(requetes.at(i).libelle);
    }

    // The requests of one text, in order; false once the upload stopped, the requests left noted. What the text
    // holds joins what was sent once each of its requests went through.
    bool envoyer(const QVector<recRequeteResultats> &requetes, TBilan &bilan, const QStringList &envoyes = {})
    {
        bool precedente = true;
        bool entier = true;
        for (qsizetype i = 0; i < requetes.size(); ++i) {
            const recRequeteResultats &r = requetes.at(i);
            if (arrete()) {
                nonEnvoyes(requetes, i);
                return false;
            }
            if (r.apresSucces && !precedente)
                continue;
            precedente = FClient.sendResultats(r.service, r.champs, r.message, r.libelle);
            logLine(r.journal + (precedente ? r.suffixeSucces : r.suffixeErreur + FGlobalErrorText));
            bilan.add(precedente);
            entier = entier && precedente;
        }
        if (entier && !requetes.isEmpty())
            bilan.envoyes << envoyes;
        return true;
    }

    // The upload's outcome: true when something was sent and every request went through, what it sent and left out
    // noted for the closing message (noterBilanEnvoi), which tells them once; otherwise false and one message, the
    // summary (or that there was nothing to send), with what the builders left out.
    bool conclure(const TBilan &bilan, const QStringList &nonEnvoyes)
    {
        if (!arrete() && FErreurs.isEmpty()) {
            if (!bilan.sent)
                return nothingSent(nonEnvoyes);
            noterBilanEnvoi(bilanTexte(bilan.envoyes, nonEnvoyes));
            return true;
        }
        QStringList lines;
        if (FAnnule)
            lines << QStringLiteral("L'envoi des résultats a été annulé.");
        else if (FSansReponse)
            lines << QStringLiteral("L'envoi des résultats a été arrêté : le serveur n'a pas répondu.");
        else
            lines << QStringLiteral("L'envoi des résultats s'est terminé avec des erreurs.");
        lines << QStringLiteral("Requêtes envoyées : %1, dont %2 en erreur.").arg(FEnvoyees).arg(FErreurs.size());
        for (qsizetype i = 0; i < FErreurs.size() && i < kErreursListees; ++i)
            lines << QStringLiteral("- ") + FErreurs.at(i);
        if (FErreurs.size() > kErreursListees)
            lines << QStringLiteral("- et %1 autres erreurs (voir le journal).").arg(FErreurs.size() - kErreursListees);
        if (arrete() && !FNonEnvoyes.isEmpty()) {
            lines << QStringLiteral("Les résultats suivants n'ont pas été envoyés :");
            for (qsizetype i = 0; i < FNonEnvoyes.size() && i < kNonEnvoyesListes; ++i)
                lines << QStringLiteral("- ") + FNonEnvoyes.at(i);
            if (FNonEnvoyes.size() > kNonEnvoyesListes)
                lines << QStringLiteral("- et %1 autres.").arg(FNonEnvoyes.size() - kNonEnvoyesListes);
        }
        lines << QStringLiteral("Vérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau.");
        FGlobalErrorText = lines.join(QStringLiteral("\r\n")) + nonEnvoyesTexte(nonEnvoyes);
        waitBox().setOnCancelCallback({});
        FBox.reset(); // the summary does not sit under the box
        ShowMessage(FGlobalErrorText);
        return false;
    }

private:
    void armer()
    {
        waitBox().setOnCancelCallback([this](const QString &) { FAnnule = true; });
        waitBox().activateCancelButton();
    }
    TdataModuleApiRest &FClient;
    std::optional<TWaitBoxOpen> FBox;
    std::atomic<bool> FAnnule{false};
    const std::atomic<bool> *FCancelAvant;
    TEnvoiEnCours *FEnvoiAvant;
    bool FSansReponse = false;
    int FPrevues = 0, FEnvoyees = 0;
    QStringList FErreurs;
    QStringList FNonEnvoyes;
};

bool TdataModuleApiRest::sendResultats(const QString &sService, const QList<QPair<QString, QString>> &fields,
                                       const QString &sMessage, const QString &sLibelle)
{
    if (FEnvoi && !FEnvoi->avant(sMessage))
        return false;
    newRequest(sService);
    addRequestParamCredentials();
    for (const auto &[name, value] : fields)
        addRequestParam(name, value);
    addRequestParamTessorServeur();
    // within an upload, its own box shows and its summary tells
    const bool ok = swExecuteAndAnalyseResponse(sService, sMessage, !FEnvoi, false);
    if (FEnvoi)
        FEnvoi->apres(sService, sLibelle, ok);
    return ok;
}

// ---- The upload of any kind, in the shape its sport gave with its builder

bool TdataModuleApiRest::envoyerResultats(eChampionnatSports kind, int nCompetitionId)
{
    if (!userIsConnected())
        return false;
    const TExportResultatsBuilder *found = builderOf(kind);
    if (!found)
        return false;
    // copies: a window the upload shows may register the kinds again
    const TExportResultatsBuilder build = *found;
    const TEnvoiForme forme = *exportResultatsBuilders().forme(kind);
    const QString typeMesure = forme.typeMesure ? igCurrentChampionnat.getParamTypeMesure() : QString();
    if (forme.parcours != ep_Championnat)
        return envoiParCompetition(build, forme, typeMesure);
    TEnvoiEnCours envoi(*this, kAppelServeur, forme.attente);
    // each text's requests with what it holds
    QVector<std::pair<QVector<recRequeteResultats>, QStringList>> lots;
    QStringList nonEnvoyes;
    int prevues = 0;
    {
        // the texts hold one state of the database, whatever another post imports meanwhile
        const TSnapshotRead snapshot(connectedDB());
        for (const recEnvoiResultats &texte : build({nullptr, nCompetitionId, typeMesure})) {
            lots.append({forme.requetes(texte, nullptr), texte.envoyes});
            prevues += int(lots.last().first.size());
            nonEnvoyes << texte.nonEnvoyes;
        }
    }
    envoi.prevoir(prevues);
    TBilan bilan;
    for (qsizetype i = 0; i < lots.size(); ++i)
        if (!envoi.envoyer(lots.at(i).first, bilan, lots.at(i).second)) {
            // the texts after the one it stopped in were not sent either
            for (qsizetype j = i + 1; j < lots.size(); ++j)
                envoi.nonEnvoyes(lots.at(j).first);
            break;
        }
    journalFinal(forme, bilan, envoi.arrete());
    return envoi.conclure(bilan, nonEnvoyes);
}

namespace {

// The first text the builder gives for the competition, or empty texts.
recEnvoiResultats texteCompetition(const TExportResultatsBuilder &build, const TCompetition &c,
                                   const QString &sTypeMesure)
{
    const QVector<recEnvoiResultats> textes = build({&c, c.data.identifiant, sTypeMesure});
    return textes.isEmpty() ? recEnvoiResultats{} : textes.first();
}

// A competition the upload did not reach, as its summary names it: with its event when each is sent apart.
QString nomCompetition(const TCompetition &c, eEnvoiParcours parcours)
{
    QString nom = QLatin1Char('"') + c.data.libelle + QLatin1Char('"');
    if (parcours == ep_CompetitionEpreuve && !c.data.epreuve.value.isEmpty())
        nom += QStringLiteral(" / \"") + c.data.epreuve.value + QLatin1Char('"');
    return nom;
}

bool aDesResultats(const recEnvoiResultats &texte)
{
    return !isJsonResultatVide(texte.individuel.trimmed()) || !isJsonResultatVide(texte.equipe.trimmed());
}

} // namespace

bool TdataModuleApiRest::envoiParCompetition(const TExportResultatsBuilder &build, const TEnvoiForme &forme,
                                             const QString &sTypeMesure)
{
    TEnvoiEnCours suivi(*this, QStringLiteral("Envoi de résultats"), QStringLiteral("Envoi de résultats..."));
    logLine(QStringLiteral("Envoi des résultats..."));
    // the competitions' texts, built as they go, hold one state of the database
    const TSnapshotRead snapshot(connectedDB());
    const auto competitions = TCompetitions::CreateForChampionnat();
    const TExportResultatsEnvoi envoi;
    // the list holds a competition once per event
    QVector<const TCompetition *> parcours;
    QSet<int> seen;
    for (int i = 0; i < competitions->list.count(); ++i) {
        const TCompetition *c = competitions->item(i);
        if (forme.parcours == ep_Competition && seen.contains(c->data.identifiant))
            continue;
        seen.insert(c->data.identifiant);
        parcours << c;
    }
    // the check stops at the first competition with results: the others are built when sent
    QHash<const TCompetition *, recEnvoiResultats> textes;
    if (forme.toutSiUnResultat) {
        bool bResultats = false;
        for (qsizetype i = 0; i < parcours.size() && !bResultats; ++i) {
            const recEnvoiResultats texte = texteCompetition(build, *parcours[i], sTypeMesure);
            textes.insert(parcours[i], texte);
            bResultats = aDesResultats(texte);
        }
        if (!bResultats)
            return nothingSent();
    }
    suivi.prevoir(int(parcours.size()));
    TBilan bilan;
    QStringList nonEnvoyes;
    // the competitions it did not reach, by their names (their texts are not built)
    const auto pasAtteintes = [&](qsizetype nDepuis) {
        for (qsizetype j = nDepuis; j < parcours.size(); ++j)
            suivi.nonEnvoye(nomCompetition(*parcours.at(j), forme.parcours));
    };
    for (qsizetype i = 0; i < parcours.size(); ++i) {
        const TCompetition *c = parcours.at(i);
        if (suivi.arrete()) {
            pasAtteintes(i);
            break;
        }
        const auto found = textes.constFind(c);
        const recEnvoiResultats texte = found != textes.constEnd() ? *found : texteCompetition(build, *c, sTypeMesure);
        nonEnvoyes << texte.nonEnvoyes;
        if (!suivi.envoyer(forme.requetes(texte, c), bilan, texte.envoyes)) {
            pasAtteintes(i + 1);
            break;
        }
    }
    journalFinal(forme, bilan, suivi.arrete());
    return suivi.conclure(bilan, nonEnvoyes);
}
