// The result uploads of TdataModuleApiRest, one per kind of championship.

#include "core/aLogs.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uExportResultats.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"

#include <QSet>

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

void kindUnavailable()
{
    FGlobalErrorText = QStringLiteral("L'envoi des résultats n'est pas disponible pour ce type de championnat.");
    ShowMessage(FGlobalErrorText);
}

} // namespace

bool TdataModuleApiRest::sendResultats(const QString &sService, const QList<QPair<QString, QString>> &fields,
                                       const QString &sMessage)
{
    newRequest(sService);
    addRequestParamCredentials();
    for (const auto &[name, value] : fields)
        addRequestParam(name, value);
    addRequestParamTessorServeur();
    return swExecuteAndAnalyseResponse(sService, sMessage, true, false);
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
                       {kIndividuel, sIndividuel.isEmpty() ? QStringLiteral("[]") : sIndividuel},
                       {kEquipe, sEquipe.isEmpty() ? QStringLiteral("[]") : sEquipe}},
                      QStringLiteral("Enregistrement des résultats de ") + what + QStringLiteral(" en cours..."));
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
        exportResultatsSaveToFile(sCategorie + QStringLiteral("_resultats_individuel"),
                                  sIndividuel.isEmpty() ? QStringLiteral("[]") : sIndividuel);
        exportResultatsSaveToFile(sCategorie + QStringLiteral("_resultats_equipe"),
                                  sEquipe.isEmpty() ? QStringLiteral("[]") : sEquipe);
        return true;
    }
    return envoiGenerique(sDescription, sIndividuel, sEquipe, sSport, sCategorie) == env_Succes;
}

bool TdataModuleApiRest::envoiGeneriqueKind(eChampionnatSports kind, int nCompetitionId, const QString &sWaitMessage,
                                            const QString &sLogSucces, const QString &sLogErreur)
{
    TWaitBoxOpen box(kAppelServeur, sWaitMessage);
    if (!userIsConnected())
        return false;
    const auto &build = exportResultatsBuilders().generique;
    if (!build) {
        kindUnavailable();
        return false;
    }
    bool ok = true;
    for (const recEnvoiGenerique &e : build(kind, nCompetitionId))
        if (envoiGenerique(e.description, e.individuel, e.equipe, e.sport, e.categorie) == env_Erreur)
            ok = false;
    if (!sLogSucces.isEmpty())
        logLine(ok ? sLogSucces : sLogErreur + FGlobalErrorText);
    return ok;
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

// ---- Cross-country and plain swimming: per item of the competition list

bool TdataModuleApiRest::envoiParCompetition(bool bBuilderInstalled,
                                             const std::function<bool(const TCompetition &)> &envoiCompetition)
{
    TWaitBoxOpen box(QStringLiteral("Envoi de résultats"), QStringLiteral("Envoi de résultats..."));
    if (!userIsConnected())
        return false;
    if (!bBuilderInstalled) {
        kindUnavailable();
        return false;
    }
    logLine(QStringLiteral("Envoi des résultats..."));
    const auto competitions = TCompetitions::CreateForChampionnat();
    bool ok = true;
    for (int i = 0; i < competitions->list.count(); ++i)
        ok = envoiCompetition(*competitions->item(i)) && ok;
    return ok;
}

bool TdataModuleApiRest::sw_Set_Resultats_Cross(const QString &, int)
{
    return envoiParCompetition(bool(exportResultatsBuilders().cross), [this](const TCompetition &c) {
        bool ok = true;
        TExportResultatsCross exporter;
        exporter.prepareResultats(c.data.identifiant);
        const QString ind = exporter.getJSonIndivuel().trimmed();
        const QString eqp = exporter.getJSonEquipe().trimmed();
        if (isJsonResultatVide(ind) && isJsonResultatVide(eqp))
            return true;
        for (const auto &[field, text] : {std::pair{kIndividuel, ind}, std::pair{kEquipe, eqp}}) {
            if (text.isEmpty())
                continue;
            const bool sent = sendResultats(QStringLiteral("set_resultats_cross"), {{field, text}},
                                            QStringLiteral("Enregistrement des résultats (") + field +
                                                QStringLiteral(") du CROSS pour la compétition ") + c.data.libelle +
                                                QStringLiteral(" en cours..."));
            logLine(QStringLiteral("Resultats (") + field + QStringLiteral(") CROSS envoyés pour la compétition : ") +
                    kDq + c.data.libelle + kDq + issue(sent));
            ok = ok && sent;
        }
        return ok;
    });
}

bool TdataModuleApiRest::sw_Set_Resultats_Natation(const QString &, int)
{
    return envoiParCompetition(bool(exportResultatsBuilders().natation), [this](const TCompetition &c) {
        TExportResultatsNatation exporter;
        exporter.prepareResultats(c);
        const QString json = exporter.getJSon().trimmed().isEmpty() ? QStringLiteral("[]") : exporter.getJSon();
        const bool sent =
            sendResultats(QStringLiteral("set_resultats_natation"), {{c.data.is_relais ? kEquipe : kIndividuel, json}},
                          QStringLiteral("Enregistrement des résultats de la NATATION pour la compétition ") +
                              c.data.libelle + QStringLiteral(" en cours..."));
        logLine(QStringLiteral("Resultats NATATION envoyés pour la compétition : ") + kDq + c.data.libelle + kDq +
                issue(sent));
        return sent;
    });
}

// ---- Indoor athletics

bool TdataModuleApiRest::sw_Set_Resultats_AthleIndoorTriathlon(const QString &, int)
{
    TWaitBoxOpen box(QStringLiteral("Envoi de résultats"), QStringLiteral("Envoi de résultats..."));
    if (!userIsConnected())
        return false;
    const auto &build = exportResultatsBuilders().athleIndoorTriathlon;
    if (!build) {
        kindUnavailable();
        return false;
    }
    logLine(QStringLiteral("Envoi des résultats..."));
    const QString typeMesure = igCurrentChampionnat.getParamTypeMesure();
    const auto competitions = TCompetitions::CreateForChampionnat();
    QSet<int> seen;
    bool ok = true;
    for (int i = 0; i < competitions->list.count(); ++i) {
        const TCompetition &c = *competitions->item(i);
        if (seen.contains(c.data.identifiant))
            continue;
        seen.insert(c.data.identifiant);
        QString ind, eqp;
        build(c.data.identifiant, typeMesure, ind, eqp);
        if (isJsonResultatVide(ind) && isJsonResultatVide(eqp))
            continue;
        const bool sent =
            sendResultats(QStringLiteral("set_resultats_athletisme_indoor_triathlon"),
                          {{kIndividuel, ind.isEmpty() ? QStringLiteral("[]") : ind},
                           {kEquipe, eqp.isEmpty() ? QStringLiteral("[]") : eqp}},
                          QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor Triathlon pour la "
                                         "compétition ") +
                              c.data.libelle + QStringLiteral(" en cours..."));
        logLine(QStringLiteral("Resultats d'Athlétisme Indoor Triathlon envoyés pour la compétition ") + kDq +
                c.data.libelle + kDq + issue(sent));
        ok = ok && sent;
    }
    return ok;
}

bool TdataModuleApiRest::sw_Set_Resultats_AthleIndoor(const QString &, int)
{
    TWaitBoxOpen box(kAppelServeur, QStringLiteral("Envoi des résultats de l'Athlé Indoor..."));
    if (!userIsConnected())
        return false;
    const auto &build = exportResultatsBuilders().athleIndoor;
    if (!build) {
        kindUnavailable();
        return false;
    }
    const QString typeMesure = igCurrentChampionnat.getParamTypeMesure();
    const std::pair<QString, eAthleIndoorChallenge> challenges[] = {
        {QStringLiteral("CHALLENGES SAUTS"), aic_Sauts},
        {QStringLiteral("CHALLENGES LANCERS"), aic_Lancers},
        {QStringLiteral("CHALLENGES COURSES"), aic_Courses}};
    bool ok = true;
    for (const auto &challenge : challenges) {
        // named, not a structured binding: the lambda below captures the label
        const QString &label = challenge.first;
        const eAthleIndoorChallenge code = challenge.second;
        QString ind, eqp;
        build(code, typeMesure, ind, eqp);
        if (isJsonResultatVide(ind) && isJsonResultatVide(eqp))
            continue;
        const auto send = [&](const QString &sub, const QString &individuel, const QString &equipe) {
            const bool sent =
                sendResultats(QStringLiteral("set_resultats_athletisme_indoor"),
                              {{kIndividuel, individuel.isEmpty() ? QStringLiteral("[]") : individuel},
                               {kEquipe, equipe.isEmpty() ? QStringLiteral("[]") : equipe}},
                              QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor pour le challenge ") +
                                  label + QStringLiteral(" / ") + sub + QStringLiteral(" en cours..."));
            logLine(QStringLiteral("Resultats d'Athlétisme Indoor envoyés pour le challenge ") + kDq + label +
                    QStringLiteral(" / ") + sub + kDq + issue(sent));
            return sent;
        };
        // the teams only once their members' results went through
        if (!send(QStringLiteral("Individuel"), ind, QStringLiteral("[]"))) {
            ok = false;
            continue;
        }
        if (!send(QStringLiteral("Equipe"), QStringLiteral("[]"), eqp))
            ok = false;
    }
    return ok;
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
                                    {{kIndividuel, sIndividuel.isEmpty() ? QStringLiteral("[]") : sIndividuel},
                                     {kEquipe, sEquipe.isEmpty() ? QStringLiteral("[]") : sEquipe}},
                                    QStringLiteral("Enregistrement des résultats de Gymnastique pour la catégorie ") +
                                        sCategorie + QStringLiteral(" en cours..."));
    logLine(QStringLiteral("Resultats de Gymnastique envoyés pour la catégorie ") + kDq + sCategorie + kDq +
            issue(sent));
    return sent;
}

bool TdataModuleApiRest::envoiGymnastique(eChampionnatSports kind, const QString &sWaitMessage,
                                          const QString &sLogSucces, const QString &sLogErreur)
{
    TWaitBoxOpen box(kAppelServeur, sWaitMessage);
    if (!userIsConnected())
        return false;
    const auto &build = exportResultatsBuilders().gymnastique;
    if (!build) {
        kindUnavailable();
        return false;
    }
    bool ok = true;
    for (const recEnvoiCategorie &c : build(kind)) {
        if (isJsonResultatVide(c.individuel) && isJsonResultatVide(c.equipe))
            continue;
        if (!sw_Set_Resultats_Gymnastique_Categorie_Full(c.libelle, c.individuel, c.equipe))
            ok = false;
    }
    logLine(ok ? sLogSucces : sLogErreur + FGlobalErrorText);
    return ok;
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
