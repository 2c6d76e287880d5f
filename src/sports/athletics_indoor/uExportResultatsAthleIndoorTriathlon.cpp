#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"

#include "core/aChampionnatsParametres.h"
#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"

namespace {

constexpr int kEntete = 17; // the header keys' width, quotes included

TJsonTexte &compact(TJsonTexte &t, const char *key, const QString &value, bool bComma = true)
{
    return t.member(0, QLatin1String(key), value, bComma, js_DeuxPoints);
}

TJsonTexte &entete(TJsonTexte &t, const QString &sEtablissement)
{
    return t.paddedMember(3, QStringLiteral("numec_structure"), kEntete, igCurrentChampionnat.data.structure.numec)
        .paddedMember(3, QStringLiteral("numec_etab"), kEntete, sEtablissement)
        .paddedMember(3, QStringLiteral("numec_coord"), kEntete, resultatJSONCoordinatorNumec());
}

const QString kCompetitions = QStringLiteral("   \"competitions\"   : [{");

// "T" for a race, "D" for a jump or a throw, empty otherwise.
QString typeResultat(const QString &sGroupe)
{
    if (TRgAthleIndoorTriathlon::isGroupeCourses(sGroupe))
        return QStringLiteral("T");
    const QString g = sGroupe.toUpper();
    return g.contains(QLatin1String("SAUT")) || g.contains(QLatin1String("LANCER")) ? QStringLiteral("D") : QString();
}

} // namespace

QString formatPerformanceTriathlon(int nPerformance, const QString &sEpreuve, const QString &sGroupe,
                                   const QString &sTypeMesure)
{
    if (nPerformance == 0)
        return QStringLiteral("0");
    if (!TRgAthleIndoorTriathlon::isGroupeCourses(sGroupe))
        return exportDistanceTexte(nPerformance);
    return exportTempsTexte(sTypeMesure == CHP_PARAM_METHODE_MESURE_MANUELLE
                                ? athleIndoorTriathlonPerformanceElectrique(nPerformance, sEpreuve, sTypeMesure)
                                : nPerformance);
}

QString generateParticipant(const TRgAthleIndoorTriathlonTableResultatParticipant &p, const QString &sTypeMesure,
                            int nIndividuel, int nEquipe)
{
    const auto &d = p.participant;
    const QString type = athleIndoorTriathlon_typeTriathlonToTessor(p.type_triathlon);
    TJsonTexte t;
    t.raw(resultatIndividuelInscription(d.inscription.tessor_identifiant, d.inscription.flag_local))
        .raw(resultatJsonEleve(d.tessor_eleve_numec, d.nom, d.prenom, d.genre_libelle_court, d.etablissement.numec,
                               d.association.numec, d.date_naissance, d.flag_edit_eleve, 0));
    entete(t, d.etablissement.numec).paddedMember(3, QStringLiteral("niveau"), kEntete, type).raw(kCompetitions);
    compact(t, "id", QString::number(p.competition.id));
    compact(t, "debug", p.competition.lib + QStringLiteral(" - ") + type);
    compact(t, "journee", QString::number(p.competition.journee_numero));
    compact(t, "rang", exportRang(p.place));
    compact(t, "tot_pts", QString::number(p.total));
    compact(t, "valeur", QString::number(p.total));
    compact(t, "type_resultat", QStringLiteral("R"));
    compact(t, "indiv", QString::number(nIndividuel));
    compact(t, "equip", QString::number(nEquipe));
    TResultatCatCache categories;
    QStringList epreuves;
    for (const auto &point : p.points) {
        if (!point.isTriathlonPerf)
            continue;
        const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
        const QString suffixe =
            point.etat != 0 ? QStringLiteral(" - ") + getParticipantEtat(point.etat, false, kind) : QString();
        const QString valeur = point.etat != 0 ? getParticipantEtat(point.etat, true, kind)
                                               : formatPerformanceTriathlon(point.performance, point.epreuve.libelle,
                                                                            point.groupe, sTypeMesure);
        TJsonTexte e;
        e.raw(QStringLiteral("{"));
        compact(e, "id", QString::number(point.epreuve.id));
        compact(e, "journee", QString::number(p.competition.journee_numero));
        compact(e, "rang", exportRang(point.place));
        compact(e, "tot_pts", QString::number(point.points));
        compact(e, "valeur", valeur);
        compact(e, "type_resultat", typeResultat(point.groupe));
        compact(e, "debug",
                QStringLiteral("Perf : ") + QString::number(point.performance) + suffixe + QStringLiteral(" - ") +
                    point.epreuve.libelle);
        compact(e, "pts", QString::number(point.points));
        compact(e, "cat", categories.get(p.competition.id, point.epreuve.id));
        compact(e, "indiv", QString::number(nIndividuel));
        compact(e, "equip", QString::number(nEquipe), false);
        e.raw(QStringLiteral("}"));
        epreuves << e.text();
    }
    t.raw(QStringLiteral("\"epreuves\":[") + epreuves.join(QLatin1Char(',')) + QStringLiteral("]}]"));
    return t.text();
}

QString generateIndividuel(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sTypeMesure)
{
    TJsonTableau tableau;
    for (const auto &p : calcul.participants)
        if (p->type_resultat == etr_Individuel && p->havePerformance())
            tableau.add(QLatin1Char('{') + generateParticipant(*p, sTypeMesure, 1, 0) + QLatin1Char('}'));
    return tableau.text();
}

QString generateEquipes(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sTypeMesure)
{
    TJsonTableau tableau;
    for (const auto &e : calcul.equipes) {
        QStringList membres;
        const TRgAthleIndoorTriathlonTableResultatParticipant *dernier = nullptr;
        for (const auto *m : e->membres_equipe) {
            dernier = m;
            if (m->type_resultat == etr_Equipe)
                membres << QLatin1Char('{') + generateParticipant(*m, sTypeMesure, 1, 1) + QLatin1Char('}');
        }
        if (!dernier)
            continue;
        const QString points = e->non_classee ? QStringLiteral("0") : QString::number(e->points);
        QString debug = e->non_classee ? QStringLiteral("Equipe NON CLASSEE - ") : QString();
        if (e->bonus == 1)
            debug += QStringLiteral("BONUS");
        TJsonTexte t;
        entete(t, dernier->participant.etablissement.numec).raw(kCompetitions);
        compact(t, "id", QString::number(dernier->competition.id));
        compact(t, "journee", QString::number(dernier->competition.journee_numero));
        compact(t, "type_resultat", QStringLiteral("R"));
        compact(t, "rang", exportRang(e->non_classee ? 0 : e->place));
        compact(t, "tot_pts", points);
        compact(t, "valeur", points);
        compact(t, "debug", debug);
        compact(t, "type_equipe", QStringLiteral("Ch"));
        t.raw(QStringLiteral("\"equipe\": {"));
        // compact members here, unlike the shared "equipe" writer
        compact(t, "nom", e->nom, e->tessor_identifiant > 0);
        if (e->tessor_identifiant > 0)
            compact(t, "id", QString::number(e->tessor_identifiant), false);
        t.raw(QStringLiteral("}}]"));
        tableau.add(QStringLiteral("{ \"ind\": [ ") + membres.join(QLatin1Char(',')) + QStringLiteral("],\"equ\": {") +
                    t.text() + QStringLiteral("}}"));
    }
    return tableau.text();
}

void prepareResultatsAthleIndoorTriathlon(const TInscriptions *inscriptions, const QString &sTypeMesure,
                                          int nCompetitionId, QString &sEquipes, QString &sIndividuel)
{
    sEquipes.clear();
    sIndividuel.clear();
    if (!inscriptions)
        return;
    TRgAthleIndoorTriathlonTableResultat calcul;
    calcul.calculateResultats(*inscriptions, nCompetitionId);
    sIndividuel = generateIndividuel(calcul, sTypeMesure);
    sEquipes = generateEquipes(calcul, sTypeMesure);
    if (igSession.mode_debug) {
        exportResultatsSaveToFile(QString::number(nCompetitionId) + QStringLiteral("_IND"), sIndividuel);
        exportResultatsSaveToFile(QString::number(nCompetitionId) + QStringLiteral("_EQP"), sEquipes);
    }
}

QVector<recEnvoiResultats> buildResultatsAthleIndoorTriathlon(const recEnvoiDemande &demande)
{
    if (!demande.competition)
        return {};
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    recEnvoiResultats e;
    prepareResultatsAthleIndoorTriathlon(inscriptions.get(), demande.sTypeMesure, demande.competition->data.identifiant,
                                         e.equipe, e.individuel);
    e.description = demande.competition->data.libelle;
    e.sport = QStringLiteral("Athlétisme Indoor Triathlon");
    e.categorie = demande.competition->data.libelle;
    return {e};
}
