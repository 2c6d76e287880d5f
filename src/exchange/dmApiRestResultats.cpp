// The result uploads of TdataModuleApiRest, one per kind of championship.

#include "core/aLogs.h"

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

namespace {

const QString kDq = QStringLiteral("\"");
const QString kIndividuel = QStringLiteral("resultats_individuel");
const QString kEquipe = QStringLiteral("resultats_equipe");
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

QString issue(bool ok)
{
    return ok ? QStringLiteral(" - succès") : QStringLiteral(" - erreur : ") + FGlobalErrorText;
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

// An upload whose builder gave nothing to send did not send the results: it says so rather than succeed.
bool nothingSent()
{
    refuse(QStringLiteral("Aucun résultat à envoyer pour ce championnat."));
    return false;
}

QString orEmptyArray(const QString &sJson)
{
    return sJson.isEmpty() ? QStringLiteral("[]") : sJson;
}

// What a run of requests came to: true when something was sent and nothing failed.
struct TBilan {
    bool ok = true;
    bool sent = false;
    void add(bool bSent)
    {
        sent = true;
        ok = ok && bSent;
    }
};

// A request's failure as the summary lists it: without the service's name in front.
QString raisonEchec(const QString &sService, const QString &sText)
{
    const QString prefix = sService + QStringLiteral("\r\n");
    return (sText.startsWith(prefix) ? sText.mid(prefix.size()) : sText).simplified();
}

constexpr int kErreursListees = 10;

bool sansResultat(const recEnvoiResultats &e)
{
    return isJsonResultatVide(e.individuel) && isJsonResultatVide(e.equipe);
}

// The texts that hold something to send.
int aEnvoyer(const QVector<recEnvoiResultats> &textes)
{
    return int(std::count_if(textes.cbegin(), textes.cend(), std::not_fn(sansResultat)));
}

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

    // The upload's outcome: true when something was sent and every request went through; otherwise
    // false and one message, the summary (or that there was nothing to send).
    bool conclure(bool bEnvoye)
    {
        if (!arrete() && FErreurs.isEmpty())
            return bEnvoye || nothingSent();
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
        if (arrete())
            lines << QStringLiteral("Les résultats suivants n'ont pas été envoyés.");
        lines << QStringLiteral("Vérifiez sur TESSOR ce qui a été reçu avant d'envoyer de nouveau.");
        FGlobalErrorText = lines.join(QStringLiteral("\r\n"));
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

// ---- Generic transport

TdataModuleApiRest::eEnvoi TdataModuleApiRest::envoiGenerique(const QString &sDescription, const QString &sIndividuel,
                                                              const QString &sEquipe, const QString &sSport,
                                                              const QString &sCategorie)
{
    if (isJsonResultatVide(sIndividuel) && isJsonResultatVide(sEquipe))
        return env_Rien;
    const QString what = kDq + sSport + kDq + QStringLiteral(" pour ") + kDq + sCategorie + kDq;
    const bool ok =
        sendResultats(QStringLiteral("set_resultats_generique"),
                      {{QStringLiteral("description"), sDescription},
                       {kIndividuel, orEmptyArray(sIndividuel)},
                       {kEquipe, orEmptyArray(sEquipe)}},
                      QStringLiteral("Enregistrement des résultats de ") + what + QStringLiteral(" en cours..."), what);
    logLine(
        QStringLiteral("Resultats de ") + what +
        (ok ? QStringLiteral(" - envoyés avec succès") : QStringLiteral(" - envoyés en erreur : ") + FGlobalErrorText));
    return ok ? env_Succes : env_Erreur;
}

bool TdataModuleApiRest::sw_Set_Resultats_Generique(const QString &sDescription, const QString &sIndividuel,
                                                    const QString &sEquipe, const QString &sSport,
                                                    const QString &sCategorie, bool bSend)
{
    if (bSend && !userIsConnected())
        return false;
    if (isJsonResultatVide(sIndividuel) && isJsonResultatVide(sEquipe))
        return false;
    if (!bSend) {
        exportResultatsSaveToFile(sCategorie + QStringLiteral("_resultats_individuel"), orEmptyArray(sIndividuel));
        exportResultatsSaveToFile(sCategorie + QStringLiteral("_resultats_equipe"), orEmptyArray(sEquipe));
        return true;
    }
    return envoiGenerique(sDescription, sIndividuel, sEquipe, sSport, sCategorie) == env_Succes;
}

bool TdataModuleApiRest::envoiGeneriqueKind(eChampionnatSports kind, int nCompetitionId, const QString &sWaitMessage,
                                            const QString &sLogSucces, const QString &sLogErreur)
{
    if (!userIsConnected())
        return false;
    const TExportResultatsBuilder *build = builderOf(kind);
    if (!build)
        return false;
    TEnvoiEnCours envoi(*this, kAppelServeur, sWaitMessage);
    const QVector<recEnvoiResultats> textes = (*build)({nullptr, nCompetitionId, {}});
    envoi.prevoir(aEnvoyer(textes));
    TBilan bilan;
    for (const recEnvoiResultats &e : textes) {
        if (envoi.arrete())
            break;
        const eEnvoi r = envoiGenerique(e.description, e.individuel, e.equipe, e.sport, e.categorie);
        if (r != env_Rien)
            bilan.add(r == env_Succes);
    }
    if (bilan.sent && !sLogSucces.isEmpty())
        logLine(bilan.ok && !envoi.arrete() ? sLogSucces : sLogErreur + FGlobalErrorText);
    return envoi.conclure(bilan.sent);
}

bool TdataModuleApiRest::sw_Set_Resultats_AthletismePleinAir(const QString &, int)
{
    return envoiGeneriqueKind(convertCurrentChampionnatSportToEnum(), EMPTY_INT_ID,
                              QStringLiteral("Envoi des résultats de l'Athlétisme Plein Air..."), {}, {});
}

bool TdataModuleApiRest::sw_Set_Resultats_Natation_Promotionnel(const QString &, int)
{
    return envoiGeneriqueKind(cs_NatationPromotionnel, EMPTY_INT_ID,
                              QStringLiteral("Envoi des résultats de la NATATION PROMOTIONNEL..."), {}, {});
}

bool TdataModuleApiRest::sw_Set_Resultats_Natation_Elite(const QString &, int)
{
    return envoiGeneriqueKind(cs_NatationElite, EMPTY_INT_ID,
                              QStringLiteral("Envoi des résultats de la NATATION ELITE..."), {}, {});
}

bool TdataModuleApiRest::sw_Set_Resultats_Natation_Criterium(const QString &, int)
{
    return envoiGeneriqueKind(cs_NatationCriterium, EMPTY_INT_ID,
                              QStringLiteral("Envoi des résultats de la NATATION CRITERIUM..."),
                              QStringLiteral("Resultats de Natation Criterium envoyés - succès"),
                              QStringLiteral("Resultats de Natation Criterium envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_Raquettes(int nCompetitionId)
{
    return envoiGeneriqueKind(convertCurrentChampionnatSportToEnum(), nCompetitionId,
                              QStringLiteral("Envoi des résultats des RAQUETTES..."),
                              QStringLiteral("Resultats du Raquettes envoyés - succès"),
                              QStringLiteral("Resultats du Raquettes envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_Escalade()
{
    return envoiGeneriqueKind(cs_Escalade, EMPTY_INT_ID, QStringLiteral("Envoi des résultats de la ESCALADE..."),
                              QStringLiteral("Resultats d'Escalade envoyés - succès"),
                              QStringLiteral("Resultats d'Escalade envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_VTT_Individuel()
{
    return envoiGeneriqueKind(cs_Vtt_Individuel, EMPTY_INT_ID, QStringLiteral("Envoi des résultats du VTT..."),
                              QStringLiteral("Resultats du VTT envoyés - succès"),
                              QStringLiteral("Resultats du VTT envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_VTT_Equipes()
{
    return envoiGeneriqueKind(cs_Vtt_Equipe, EMPTY_INT_ID, QStringLiteral("Envoi des résultats du VTT..."),
                              QStringLiteral("Resultats du VTT envoyés - succès"),
                              QStringLiteral("Resultats du VTT envoyés - erreur : "));
}

// ---- Cross-country, plain swimming and indoor triathlon: per item of the competition list

bool TdataModuleApiRest::envoiParCompetition(eChampionnatSports kind, bool bParCompetitionSeule,
                                             const std::function<eEnvoi(const TCompetition &)> &envoiCompetition,
                                             const std::function<bool(const TCompetition &)> &aResultats)
{
    if (!userIsConnected())
        return false;
    if (!builderOf(kind))
        return false;
    TEnvoiEnCours suivi(*this, QStringLiteral("Envoi de résultats"), QStringLiteral("Envoi de résultats..."));
    logLine(QStringLiteral("Envoi des résultats..."));
    const auto competitions = TCompetitions::CreateForChampionnat();
    const TExportResultatsEnvoi envoi;
    if (aResultats) {
        bool bResultats = false;
        for (int i = 0; i < competitions->list.count() && !bResultats; ++i)
            bResultats = aResultats(*competitions->item(i));
        if (!bResultats)
            return nothingSent();
    }
    // the list holds a competition once per event
    QSet<int> seen;
    for (int i = 0; i < competitions->list.count(); ++i)
        seen.insert(competitions->item(i)->data.identifiant);
    suivi.prevoir(int(bParCompetitionSeule ? seen.size() : competitions->list.count()));
    seen.clear();
    TBilan bilan;
    for (int i = 0; i < competitions->list.count() && !suivi.arrete(); ++i) {
        const TCompetition &c = *competitions->item(i);
        if (bParCompetitionSeule && seen.contains(c.data.identifiant))
            continue;
        seen.insert(c.data.identifiant);
        const eEnvoi r = envoiCompetition(c);
        if (r != env_Rien)
            bilan.add(r == env_Succes);
    }
    return suivi.conclure(bilan.sent);
}

bool TdataModuleApiRest::sw_Set_Resultats_Cross(const QString &, int)
{
    return envoiParCompetition(cs_Cross, false, [this](const TCompetition &c) {
        const recEnvoiResultats textes = exportResultatsCompetition(cs_Cross, c);
        if (igSession.mode_debug) {
            exportResultatsSaveToFile(QString::number(c.data.identifiant) + QStringLiteral("_IND"), textes.individuel);
            exportResultatsSaveToFile(QString::number(c.data.identifiant) + QStringLiteral("_EQP"), textes.equipe);
        }
        const QString ind = textes.individuel.trimmed();
        const QString eqp = textes.equipe.trimmed();
        if (isJsonResultatVide(ind) && isJsonResultatVide(eqp))
            return env_Rien;
        bool ok = true;
        for (const auto &[field, text] : {std::pair{kIndividuel, ind}, std::pair{kEquipe, eqp}}) {
            if (text.isEmpty())
                continue;
            if (FEnvoi && FEnvoi->arrete())
                return env_Erreur;
            const bool sent = sendResultats(
                QStringLiteral("set_resultats_cross"), {{field, text}},
                QStringLiteral("Enregistrement des résultats (") + field +
                    QStringLiteral(") du CROSS pour la compétition ") + c.data.libelle + QStringLiteral(" en cours..."),
                kDq + c.data.libelle + kDq + QStringLiteral(" (") + field + QStringLiteral(")"));
            logLine(QStringLiteral("Resultats (") + field + QStringLiteral(") CROSS envoyés pour la compétition : ") +
                    kDq + c.data.libelle + kDq + issue(sent));
            ok = ok && sent;
        }
        return ok ? env_Succes : env_Erreur;
    });
}

bool TdataModuleApiRest::sw_Set_Resultats_Natation(const QString &, int)
{
    constexpr eChampionnatSports kind = cs_Natation;
    // every competition is sent, one without results as "[]", once one of them has results
    QHash<const TCompetition *, QString> textes;
    const auto aResultats = [&textes](const TCompetition &c) {
        const QString texte = exportResultatsCompetition(kind, c).individuel;
        textes.insert(&c, texte);
        return !isJsonResultatVide(texte.trimmed());
    };
    // the check stops at the first competition with results: the others are built when sent
    const auto texteOf = [&textes](const TCompetition &c) {
        const auto found = textes.constFind(&c);
        return found != textes.constEnd() ? *found : exportResultatsCompetition(kind, c).individuel;
    };
    return envoiParCompetition(
        kind, false,
        [this, &texteOf](const TCompetition &c) {
            const QString texte = texteOf(c);
            if (igSession.mode_debug)
                exportResultatsSaveToFile(c.data.libelle, texte);
            const QString json = texte.trimmed().isEmpty() ? QStringLiteral("[]") : texte;
            const bool sent = sendResultats(
                QStringLiteral("set_resultats_natation"), {{c.data.is_relais ? kEquipe : kIndividuel, json}},
                QStringLiteral("Enregistrement des résultats de la NATATION pour la compétition ") + c.data.libelle +
                    QStringLiteral(" en cours..."),
                kDq + c.data.libelle + kDq);
            logLine(QStringLiteral("Resultats NATATION envoyés pour la compétition : ") + kDq + c.data.libelle + kDq +
                    issue(sent));
            return sent ? env_Succes : env_Erreur;
        },
        aResultats);
}

// ---- Indoor athletics

bool TdataModuleApiRest::sw_Set_Resultats_AthleIndoorTriathlon(const QString &, int)
{
    const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
    const QString typeMesure = igCurrentChampionnat.getParamTypeMesure();
    return envoiParCompetition(kind, true, [this, kind, &typeMesure](const TCompetition &c) {
        const recEnvoiResultats textes = exportResultatsCompetition(kind, c, typeMesure);
        if (isJsonResultatVide(textes.individuel) && isJsonResultatVide(textes.equipe))
            return env_Rien;
        const bool sent =
            sendResultats(QStringLiteral("set_resultats_athletisme_indoor_triathlon"),
                          {{kIndividuel, orEmptyArray(textes.individuel)}, {kEquipe, orEmptyArray(textes.equipe)}},
                          QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor Triathlon pour la "
                                         "compétition ") +
                              c.data.libelle + QStringLiteral(" en cours..."),
                          kDq + c.data.libelle + kDq);
        logLine(QStringLiteral("Resultats d'Athlétisme Indoor Triathlon envoyés pour la compétition ") + kDq +
                c.data.libelle + kDq + issue(sent));
        return sent ? env_Succes : env_Erreur;
    });
}

bool TdataModuleApiRest::sw_Set_Resultats_AthleIndoor(const QString &, int)
{
    if (!userIsConnected())
        return false;
    const TExportResultatsBuilder *build = builderOf(cs_AthleIndoor);
    if (!build)
        return false;
    TEnvoiEnCours envoi(*this, kAppelServeur, QStringLiteral("Envoi des résultats de l'Athlé Indoor..."));
    const QVector<recEnvoiResultats> challenges =
        (*build)({nullptr, EMPTY_INT_ID, igCurrentChampionnat.getParamTypeMesure()});
    envoi.prevoir(2 * aEnvoyer(challenges));
    TBilan bilan;
    // one request per challenge family, its label in categorie
    for (const recEnvoiResultats &challenge : challenges) {
        if (envoi.arrete())
            break;
        if (sansResultat(challenge))
            continue;
        const auto send = [&](const QString &sub, const QString &individuel, const QString &equipe) {
            const bool sent =
                sendResultats(QStringLiteral("set_resultats_athletisme_indoor"),
                              {{kIndividuel, orEmptyArray(individuel)}, {kEquipe, orEmptyArray(equipe)}},
                              QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor pour le challenge ") +
                                  challenge.categorie + QStringLiteral(" / ") + sub + QStringLiteral(" en cours..."),
                              kDq + challenge.categorie + QStringLiteral(" / ") + sub + kDq);
            logLine(QStringLiteral("Resultats d'Athlétisme Indoor envoyés pour le challenge ") + kDq +
                    challenge.categorie + QStringLiteral(" / ") + sub + kDq + issue(sent));
            return sent;
        };
        // the teams only once their members' results went through
        const bool individuels = send(QStringLiteral("Individuel"), challenge.individuel, QStringLiteral("[]"));
        bilan.add(individuels);
        if (individuels)
            bilan.add(send(QStringLiteral("Equipe"), QStringLiteral("[]"), challenge.equipe));
    }
    return envoi.conclure(bilan.sent);
}

// ---- Gymnastics

bool TdataModuleApiRest::sw_Set_Resultats_Gymnastique_Categorie_Full(const QString &sCategorie,
                                                                     const QString &sIndividuel, const QString &sEquipe)
{
    if (!userIsConnected())
        return false;
    if (isJsonResultatVide(sIndividuel) && isJsonResultatVide(sEquipe))
        return false;
    const bool sent = sendResultats(QStringLiteral("set_resultats_gymnastique_elite_femme"),
                                    {{kIndividuel, orEmptyArray(sIndividuel)}, {kEquipe, orEmptyArray(sEquipe)}},
                                    QStringLiteral("Enregistrement des résultats de Gymnastique pour la catégorie ") +
                                        sCategorie + QStringLiteral(" en cours..."),
                                    kDq + sCategorie + kDq);
    logLine(QStringLiteral("Resultats de Gymnastique envoyés pour la catégorie ") + kDq + sCategorie + kDq +
            issue(sent));
    return sent;
}

bool TdataModuleApiRest::envoiGymnastique(eChampionnatSports kind, const QString &sWaitMessage,
                                          const QString &sLogSucces, const QString &sLogErreur)
{
    if (!userIsConnected())
        return false;
    const TExportResultatsBuilder *build = builderOf(kind);
    if (!build)
        return false;
    TEnvoiEnCours envoi(*this, kAppelServeur, sWaitMessage);
    const QVector<recEnvoiResultats> categories = (*build)({});
    envoi.prevoir(aEnvoyer(categories));
    TBilan bilan;
    for (const recEnvoiResultats &c : categories) {
        if (envoi.arrete())
            break;
        if (sansResultat(c))
            continue;
        bilan.add(sw_Set_Resultats_Gymnastique_Categorie_Full(c.categorie, c.individuel, c.equipe));
    }
    if (bilan.sent)
        logLine(bilan.ok && !envoi.arrete() ? sLogSucces : sLogErreur + FGlobalErrorText);
    return envoi.conclure(bilan.sent);
}

bool TdataModuleApiRest::sw_Set_Resultats_GymnastiqueEliteFemme(const QString &, int)
{
    return envoiGymnastique(cs_GymnastiqueElite, QStringLiteral("Envoi des résultats de la gymnastique élite femme..."),
                            QStringLiteral("Resultats de Gymnastique Elite Femme envoyés - succès"),
                            QStringLiteral("Resultats de Gymnastique Elite Femme envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_GymnastiqueEliteHomme(const QString &, int)
{
    return envoiGymnastique(cs_GymnastiqueEliteHomme,
                            QStringLiteral("Envoi des résultats de la gymnastique élite homme..."),
                            QStringLiteral("Resultats de Gymnastique Elite Homme envoyés - succès"),
                            QStringLiteral("Resultats de Gymnastique Elite Homme envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_GymnastiquePromotionnelHommeEtFemme(const QString &, int)
{
    return envoiGymnastique(convertCurrentChampionnatSportToEnum(),
                            QStringLiteral("Envoi des résultats de la gymnastique Promotionnelle Homme et Femme..."),
                            QStringLiteral("Resultats de Gymnastique Promotionnel Homme et Femme envoyés - succès"),
                            QStringLiteral("Resultats de Gymnastique Promotionnel Homme et Femme envoyés - erreur : "));
}

bool TdataModuleApiRest::sw_Set_Resultats_GymnastiquePromoMixte(const QString &, int)
{
    return envoiGymnastique(cs_GymnastiquePromotionelMixte,
                            QStringLiteral("Envoi des résultats de la gymnastique Promotionnelle Homme et Femme..."),
                            QStringLiteral("Resultats de Gymnastique Promotionnel Mixte envoyés - succès"),
                            QStringLiteral("Resultats de Gymnastique PromotionnelMixte envoyés - erreur : "));
}
