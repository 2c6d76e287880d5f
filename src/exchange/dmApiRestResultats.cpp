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
                       {kIndividuel, orEmptyArray(sIndividuel)},
                       {kEquipe, orEmptyArray(sEquipe)}},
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
        exportResultatsSaveToFile(sCategorie + QStringLiteral("_resultats_individuel"), orEmptyArray(sIndividuel));
        exportResultatsSaveToFile(sCategorie + QStringLiteral("_resultats_equipe"), orEmptyArray(sEquipe));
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
    const TExportResultatsBuilder *build = builderOf(kind);
    if (!build)
        return false;
    TBilan bilan;
    for (const recEnvoiResultats &e : (*build)({nullptr, nCompetitionId, {}})) {
        const eEnvoi r = envoiGenerique(e.description, e.individuel, e.equipe, e.sport, e.categorie);
        if (r != env_Rien)
            bilan.add(r == env_Succes);
    }
    if (!bilan.sent)
        return nothingSent();
    if (!sLogSucces.isEmpty())
        logLine(bilan.ok ? sLogSucces : sLogErreur + FGlobalErrorText);
    return bilan.ok;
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
    TWaitBoxOpen box(QStringLiteral("Envoi de résultats"), QStringLiteral("Envoi de résultats..."));
    if (!userIsConnected())
        return false;
    if (!builderOf(kind))
        return false;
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
    TBilan bilan;
    for (int i = 0; i < competitions->list.count(); ++i) {
        const TCompetition &c = *competitions->item(i);
        if (bParCompetitionSeule && seen.contains(c.data.identifiant))
            continue;
        seen.insert(c.data.identifiant);
        const eEnvoi r = envoiCompetition(c);
        if (r != env_Rien)
            bilan.add(r == env_Succes);
    }
    return bilan.sent ? bilan.ok : nothingSent();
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
            const bool sent = sendResultats(QStringLiteral("set_resultats_cross"), {{field, text}},
                                            QStringLiteral("Enregistrement des résultats (") + field +
                                                QStringLiteral(") du CROSS pour la compétition ") + c.data.libelle +
                                                QStringLiteral(" en cours..."));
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
                    QStringLiteral(" en cours..."));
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
                              c.data.libelle + QStringLiteral(" en cours..."));
        logLine(QStringLiteral("Resultats d'Athlétisme Indoor Triathlon envoyés pour la compétition ") + kDq +
                c.data.libelle + kDq + issue(sent));
        return sent ? env_Succes : env_Erreur;
    });
}

bool TdataModuleApiRest::sw_Set_Resultats_AthleIndoor(const QString &, int)
{
    TWaitBoxOpen box(kAppelServeur, QStringLiteral("Envoi des résultats de l'Athlé Indoor..."));
    if (!userIsConnected())
        return false;
    const TExportResultatsBuilder *build = builderOf(cs_AthleIndoor);
    if (!build)
        return false;
    TBilan bilan;
    // one request per challenge family, its label in categorie
    for (const recEnvoiResultats &challenge :
         (*build)({nullptr, EMPTY_INT_ID, igCurrentChampionnat.getParamTypeMesure()})) {
        if (isJsonResultatVide(challenge.individuel) && isJsonResultatVide(challenge.equipe))
            continue;
        const auto send = [&](const QString &sub, const QString &individuel, const QString &equipe) {
            const bool sent =
                sendResultats(QStringLiteral("set_resultats_athletisme_indoor"),
                              {{kIndividuel, orEmptyArray(individuel)}, {kEquipe, orEmptyArray(equipe)}},
                              QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor pour le challenge ") +
                                  challenge.categorie + QStringLiteral(" / ") + sub + QStringLiteral(" en cours..."));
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
    return bilan.sent ? bilan.ok : nothingSent();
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
    const TExportResultatsBuilder *build = builderOf(kind);
    if (!build)
        return false;
    TBilan bilan;
    for (const recEnvoiResultats &c : (*build)({})) {
        if (isJsonResultatVide(c.individuel) && isJsonResultatVide(c.equipe))
            continue;
        bilan.add(sw_Set_Resultats_Gymnastique_Categorie_Full(c.categorie, c.individuel, c.equipe));
    }
    if (!bilan.sent)
        return nothingSent();
    logLine(bilan.ok ? sLogSucces : sLogErreur + FGlobalErrorText);
    return bilan.ok;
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
