/*
 * Turns an indoor athletics computation into JSON texts, one pair per challenge family, and then
 * into requests for the platform. buildResultatsAthleIndoor computes once and has
 * prepareResultatsAthleIndoor write each family's individual and team texts. Both texts describe
 * an entry through participantObjet, whose mark, points and rank may come from different rounds.
 * The function given by envoiResultatsAthleIndoor later makes two requests of each family,
 * individuals first.
 */
#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"

#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <memory>

namespace {

// Opens the competitions array together with its first object, so whoever writes this text must
// also write the closing "}]" after the fields.
const QString kCompetitions = resultatCompetitionsAligne() + QLatin1Char('{');

bool isCourse(const QString &sGroupe)
{
    // Groups 4 and 5 are the ones measured as distances; whatever else the conversion returns is
    // treated as a run.
    const enumAthleIndoorGroupe g = athleIndoorGroupeStrToEnum(sGroupe);
    return g != aig_Groupe_4 && g != aig_Groupe_5;
}

// A round sent: a mark with no state, or a state that ranks the entry.
bool compte(const recExportTessor &t)
{
    // Without a state only a positive mark counts. With one, the mark is not looked at: a state
    // outside the list below makes the round not count even if it holds a mark.
    if (t.etat == 0)
        return t.performance > 0;
    return t.etat == PARTICIPANT_ETAT_ABANDON || t.etat == PARTICIPANT_ETAT_DISQUALIFIE ||
           t.etat == PARTICIPANT_ETAT_NON_CLASSE || t.etat == PARTICIPANT_ETAT_NON_PARTANT;
}

QString etatCourt(int nEtat)
{
    return getParticipantEtat(nEtat, true, cs_AthleIndoor);
}

// The best mark of the three rounds; equal marks keep the later round.
const recExportTessor &getBest(const recExportTessor &finale, const recExportTessor &demi, const recExportTessor &serie,
                               bool bDescendant)
{
    // Returns a reference to one of the three arguments, so they must outlive the result; the
    // caller keeps them as named locals.
    const recExportTessor *best = &finale;
    for (const recExportTessor *t : {&demi, &serie}) {
        // When the lower mark wins, 0 has to be excluded by hand, since it means no mark and would
        // beat every time.
        const bool meilleur = bDescendant ? t->performance > best->performance
                                          : t->performance != 0 && t->performance < best->performance;
        // A best without a mark gives way to whatever comes next. With final 0, semi-final 812 and
        // heat 805, lower being better, 812 replaces 0 and then 805 replaces 812; with three zeros
        // the heat is returned.
        if (best->performance <= 0 || meilleur)
            best = t;
    }
    return *best;
}

// A state takes precedence over the mark: an entry that has both sends the state's short label.
QString valeur(const TRgAthleIndoorResultatParticipant &p, const recExportTessor &e, const QString &sTypeMesure)
{
    if (e.etat != 0)
        return etatCourt(e.etat);
    return athleIndoorExportPerformance(e.performance, p.competition.epreuve.libelle, isCourse(p.competition.groupes),
                                        sTypeMesure);
}

// Must split the groups as valeur does: "T" goes with marks written as times, "D" with marks
// written as distances.
QString typeResultat(const TRgAthleIndoorResultatParticipant &p)
{
    return isCourse(p.competition.groupes) ? QStringLiteral("T") : QStringLiteral("D");
}

// Writes one entry as a competition holding a single event, so rank, points and value appear
// twice, once at each level. nEquipe is 0 in the individual text and 1 for a member listed under a
// challenge team, while "indiv" stays 1 in both.
QString participantObjet(const TRgAthleIndoorResultatParticipant &p, const QString &sTypeMesure, int nEquipe,
                         TResultatCatCache &cats)
{
    const auto &d = p.participant;
    const recExportTessor e = generateParticipant_ExportTessorWithInscription(p);
    const QString rang = exportRang(e.rang);
    const QString points = QString::number(e.points);
    const QString type = typeResultat(p);
    const QString texte = valeur(p, e, sTypeMesure);
    const QString equip = QString::number(nEquipe);
    TJsonTexte t;
    t.raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(d.inscription.tessor_identifiant, d.inscription.flag_local))
        .raw(resultatIndividuelSousChampionnat(d.inscription.sous_championnat.id))
        .raw(resultatJsonEleve(d.tessor_eleve_numec, d.nom, d.prenom, d.genre_libelle_court, d.etablissement.numec2,
                               d.association.numec, d.date_naissance, d.flag_edit_eleve, 0));
    resultatJSONCoordinatorAligne(t, d.etablissement.numec2).raw(kCompetitions);
    t.compact("id", QString::number(p.competition.id))
        .compact("journee", QString::number(p.competition.journee_numero))
        .compact("rang", rang)
        .compact("tot_pts", points)
        .compact("type_resultat", type)
        .compact("valeur", texte)
        .compact("debug", e.niveau)
        .compact("indiv", QStringLiteral("1"))
        .compact("equip", equip)
        .raw(QStringLiteral("\"epreuves\":[{"))
        .compact("id", QString::number(p.competition.epreuve.id))
        .compact("rang", rang)
        .compact("type_resultat", type)
        .compact("valeur", texte)
        .compact("pts", points)
        .compact("cat", cats.get(p.competition.id, p.competition.epreuve.id))
        .compact("debug", e.niveau)
        .compact("indiv", QStringLiteral("1"))
        .compact("equip", equip, false)
        .raw(QStringLiteral("}]}]}"));
    // The last piece closes, in order, the event and its array, the competition and its array,
    // then the entry. The false on the field before it leaves out the separator, as nothing
    // follows.
    return t.text();
}

QString generateIndividuel(const TRgAthleIndoorResultat &calcul, eAthleIndoorChallenge eFamille,
                           const QString &sTypeMesure)
{
    TResultatCatCache cats;
    TJsonTableau tableau;
    for (const auto &p : calcul.participants.of(eFamille))
        if (p->type_resultat == etr_Individuel)
            tableau.add(participantObjet(*p, sTypeMesure, 0, cats));
    return tableau.text();
}

// Builds one object per challenge team: "ind" lists its members' results and "equ" describes the
// team. A team whose members are all filtered out by type_resultat is still sent, with an empty
// "ind" array.
QString generateChallenges(const TRgAthleIndoorResultat &calcul, eAthleIndoorChallenge eFamille,
                           const QString &sTypeMesure)
{
    TResultatCatCache cats;
    TJsonTableau tableau;
    for (const auto &c : calcul.challenges.of(eFamille)) {
        // back() below needs at least one member, so an empty team must be skipped first.
        if (c->membres_equipe.empty())
            continue;
        QStringList membres;
        for (const auto *m : c->membres_equipe)
            if (m->type_resultat == etr_Equipe)
                membres << participantObjet(*m, sTypeMesure, 1, cats);
        // The last member lends the team its establishment and its day, even when its own result
        // was left out of the list above.
        const TRgAthleIndoorResultatParticipant &dernier = *c->membres_equipe.back();
        // POINTS_NON_VALIDE is a marker, not a score: such a team is sent with rank 0 and "0"
        // points, so the marker never shows as a total.
        const bool nonClassee = c->getTotal() == TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE;
        QString debug = nonClassee ? QStringLiteral("Equipe NON CLASSEE - ") : QString();
        if (c->equipe.bonus == 1)
            debug += QStringLiteral("BONUS");
        TJsonTexte t;
        resultatJSONCoordinatorAligne(t, dernier.participant.etablissement.numec2);
        resultatMembreAligne(t, QStringLiteral("championnat"), QString::number(igCurrentChampionnat.data.identifiant))
            .raw(kCompetitions)
            .compact("id", QString())
            .compact("journee", QString::number(dernier.competition.journee_numero))
            .compact("type_resultat", QStringLiteral("R"))
            .compact("rang", exportRang(nonClassee ? 0 : c->place))
            .compact("tot_pts", nonClassee ? QStringLiteral("0") : QString::number(c->getTotal()))
            .compact("debug", debug)
            .compact("type_equipe", QStringLiteral("Ch"))
            .raw(QStringLiteral("\"equipe\":{"))
            .compact("nom", c->equipe.nom, c->equipe.tessor_identifiant > 0);
        // Same test as the separator flag of "nom" above. If the two differed, the JSON would have
        // a comma too many or one missing.
        if (c->equipe.tessor_identifiant > 0)
            t.compact("id", QString::number(c->equipe.tessor_identifiant), false);
        t.raw(QStringLiteral("}}]"));
        tableau.add(QStringLiteral("{\"ind\":[") + membres.join(QLatin1Char(',')) + QStringLiteral("],\"equ\":{") +
                    t.text() + QStringLiteral("}}"));
    }
    return tableau.text();
}

} // namespace

// sEpreuve and sTypeMesure matter for runs alone, where the time is converted before being
// written; a distance is formatted from the number as it stands.
QString athleIndoorExportPerformance(int nPerformance, const QString &sEpreuve, bool bCourse,
                                     const QString &sTypeMesure)
{
    if (nPerformance == 0)
        return QStringLiteral("0");
    if (!bCourse)
        return exportDistanceTexte(nPerformance);
    return exportTempsTexte(athleIndoorTriathlonPerformanceElectrique(nPerformance, sEpreuve, sTypeMesure));
}

// Combines up to three rounds: the points come from the heat, the mark and state from the best
// round, the rank from the latest round that counts. Where lower is better, heat 812, semi-final
// 805 and an abandoned final without a mark send 805 with the final's rank, and the final's state
// appears in niveau alone.
recExportTessor generateParticipant_ExportTessorWithInscription(const TRgAthleIndoorResultatParticipant &p)
{
    using P = TRgAthleIndoorResultatParticipant;
    const recExportTessor finale = P::convertTourToExport(p.tours.finale, QStringLiteral("FINALE"));
    const recExportTessor demi = P::convertTourToExport(p.tours.demi, QStringLiteral("DEMI"));
    const recExportTessor serie = P::convertTourToExport(p.tours.serie, QStringLiteral("SERIE"));
    const recExportTessor &best =
        getBest(finale, demi, serie, athleChallengeEpreuveDescendante(p.competition.epreuve.libelle));

    recExportTessor e;
    // Overwrites niveau as a whole, so the state notes must be appended after this call.
    const auto parRang = [&](const recExportTessor &tour) {
        e.performance = best.performance;
        e.points = serie.points;
        e.rang = tour.rang;
        e.etat = best.etat;
        e.niveau = QStringLiteral("PERF : ") + best.niveau + QStringLiteral(", PTS : SERIE, RANG : ") + tour.niveau;
    };
    // Later rounds are considered only if the heat has no state. A heat with a state goes to the
    // last two branches, whatever the final or semi-final holds.
    if (serie.etat == 0 && compte(finale)) {
        parRang(finale);
        if (finale.etat != 0)
            e.niveau += QStringLiteral(" - ETAT(FINALE) : ") + etatCourt(finale.etat);
    } else if (serie.etat == 0 && compte(demi)) {
        parRang(demi);
        if (demi.etat != 0)
            e.niveau += QStringLiteral(" - ETAT(DEMI) : ") + etatCourt(demi.etat);
    } else if (compte(serie)) {
        // The rank is taken from the round that gave the best mark, not necessarily from the heat.
        parRang(best);
        // the qualification's state is told, as the platform has always read it
        if (best.etat != 0)
            e.niveau += QStringLiteral(" - ETAT(") + best.niveau + QStringLiteral(") : ") + etatCourt(serie.etat);
    } else {
        // The heat is copied unchanged, with its state, points and mark. This covers an entry
        // without any mark, but also a heat whose state compte refuses, even if a later round has
        // a mark.
        e = serie;
        e.niveau = QStringLiteral("AUCUNE SERIE CORRECTE");
    }
    return e;
}

void prepareResultatsAthleIndoor(const TInscriptions *inscriptions, const QString &sTypeMesure,
                                 const TRgAthleIndoorResultat *calcul, eAthleIndoorChallenge eFamille,
                                 QString &sIndividuel, QString &sEquipe, QStringList *feedbacks)
{
    // Cleared before the null test, so a caller that reuses its strings for several families
    // cannot keep the previous family's text.
    sIndividuel.clear();
    sEquipe.clear();
    if (!inscriptions)
        return;
    // Owns the calculator made here until the function returns; calcul merely points to it.
    // feedbacks is filled in this branch only, so a caller that passes its own calculator gets no
    // lines.
    std::unique_ptr<TRgAthleIndoorResultat> propre;
    if (!calcul) {
        propre = std::make_unique<TRgAthleIndoorResultat>();
        propre->calculateResultats(*inscriptions, feedbacks);
        calcul = propre.get();
    }
    sIndividuel = generateIndividuel(*calcul, eFamille, sTypeMesure);
    sEquipe = generateChallenges(*calcul, eFamille, sTypeMesure);
    // In debug mode both texts are also saved to files, named after the family with _IND or _EQP;
    // the texts themselves do not change.
    if (igSession.mode_debug) {
        const QString famille = athleIndoorChallengeEnumToStr(eFamille);
        exportResultatsSaveToFile(famille + QStringLiteral("_IND"), sIndividuel);
        exportResultatsSaveToFile(famille + QStringLiteral("_EQP"), sEquipe);
    }
}

QVector<recEnvoiResultats> buildResultatsAthleIndoor(const recEnvoiDemande &demande)
{
    // demande is captured by reference, which holds as long as the lambda runs before this
    // function returns.
    return exportResultatsCalcules([&demande] {
        const auto inscriptions = TInscriptions::createForCurrentChampionnat();
        TRgAthleIndoorResultat calcul;
        calcul.calculateResultats(*inscriptions);
        QVector<recEnvoiResultats> envois;
        for (const eAthleIndoorChallenge famille : ATHLE_INDOOR_FAMILLES_ENVOI) {
            recEnvoiResultats e;
            // The same computation serves the three families; passing nullptr instead would
            // recompute everything for each of them.
            prepareResultatsAthleIndoor(inscriptions.get(), demande.sTypeMesure, &calcul, famille, e.individuel,
                                        e.equipe);
            e.categorie = athleIndoorChallengeEnumToStr(famille);
            e.description = e.categorie;
            e.sport = QStringLiteral("Athlétisme Indoor");
            envois << e;
        }
        return envois;
    });
}

QStringList traceResultatsAthleIndoor(const TInscriptions &inscriptions, const QString &sTypeMesure)
{
    QStringList lines;
    QString individuel, equipe;
    // The null calculator is what fills lines: each family then runs its own computation and
    // reports into the list.
    for (const eAthleIndoorChallenge famille : ATHLE_INDOOR_FAMILLES_ENVOI)
        prepareResultatsAthleIndoor(&inscriptions, sTypeMesure, nullptr, famille, individuel, equipe, &lines);
    return lines;
}

TEnvoiForme envoiResultatsAthleIndoor()
{
    TEnvoiForme forme;
    forme.attente = QStringLiteral("Envoi des résultats de l'Athlé Indoor...");
    forme.typeMesure = true;
    forme.requetes = [](const recEnvoiResultats &challenge, const TCompetition *) {
        // A family is skipped only when both texts are empty. If just one has results, both
        // requests are still made.
        if (isJsonResultatVide(challenge.individuel) && isJsonResultatVide(challenge.equipe))
            return QVector<recRequeteResultats>{};
        // Fills one request from one half of the results; the callers below pass "[]" for the
        // other half, so individuals and teams never travel together.
        const auto requete = [&challenge](const QString &sub, const QString &individuel, const QString &equipe) {
            const QString what = challenge.categorie + QStringLiteral(" / ") + sub;
            recRequeteResultats r;
            r.service = QStringLiteral("set_resultats_athletisme_indoor");
            r.champs = champsResultats(individuel, equipe);
            r.message = QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor pour le challenge ") + what +
                        QStringLiteral(" en cours...");
            r.libelle = QLatin1Char('"') + what + QLatin1Char('"');
            r.journal = QStringLiteral("Resultats d'Athlétisme Indoor envoyés pour le challenge ") + r.libelle;
            return r;
        };
        recRequeteResultats equipes = requete(QStringLiteral("Equipe"), QStringLiteral("[]"), challenge.equipe);
        // The flag is set on the team request alone, which also comes second in the list, after
        // the individual request it depends on.
        equipes.apresSucces = true;
        return QVector<recRequeteResultats>{
            requete(QStringLiteral("Individuel"), challenge.individuel, QStringLiteral("[]")), equipes};
    };
    return forme;
}
