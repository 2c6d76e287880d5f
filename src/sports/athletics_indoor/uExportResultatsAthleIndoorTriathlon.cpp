/*
 * Turns the computed results of an indoor triathlon competition into the two JSON texts sent to
 * the platform, one for individuals and one for teams. The ranking is calculated once from the
 * entries, then read by both generators, which share the same writer for a student: a competition
 * block with the total, holding one block per event. Another function describes the sending
 * itself, competition by competition, and wraps the two texts into a single request. The JSON is
 * assembled from text pieces, so a brace or bracket opened in one place is often closed in
 * another.
 */
#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"

#include "core/aChampionnatsParametres.h"
#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"

namespace {

// Ends with the brace that opens the competition object. Whoever uses this prefix must close that
// object and then the list around it, as the final "]}]" of a student and "}}]" of a team do.
const QString kCompetitionsTriathlon = resultatCompetitionsAligne() + QLatin1Char('{');

// "T" for a race, "D" for a jump or a throw, empty otherwise.
QString typeResultat(const QString &sGroupe)
{
    // Races are recognised by the rules' own test, and first, so the search by words below only
    // sees the other groups.
    if (TRgAthleIndoorTriathlon::isGroupeCourses(sGroupe))
        return QStringLiteral("T");
    // Upper case makes the search indifferent to case: "Saut en hauteur" contains "SAUT" and gives
    // "D".
    const QString g = sGroupe.toUpper();
    return g.contains(QLatin1String("SAUT")) || g.contains(QLatin1String("LANCER")) ? QStringLiteral("D") : QString();
}

} // namespace

// The group serves only to tell a race from the rest; the shared indoor formatter does the
// conversion, so both exports write performances alike.
QString formatPerformanceTriathlon(int nPerformance, const QString &sEpreuve, const QString &sGroupe,
                                   const QString &sTypeMesure)
{
    return athleIndoorExportPerformance(nPerformance, sEpreuve, TRgAthleIndoorTriathlon::isGroupeCourses(sGroupe),
                                        sTypeMesure);
}

// Returns the inside of a student's object without its outer braces, which the callers add. The
// two numbers are written unchanged as "indiv" and "equip", on the competition and again on each
// event: 1 and 0 for an individual, 1 and 1 for a team member.
QString generateParticipant(const TRgAthleIndoorTriathlonTableResultatParticipant &p, const QString &sTypeMesure,
                            int nIndividuel, int nEquipe)
{
    const auto &d = p.participant;
    const QString type = athleIndoorTriathlon_typeTriathlonToTessor(p.type_triathlon);
    TJsonTexte t;
    t.raw(resultatIndividuelInscription(d.inscription.tessor_identifiant, d.inscription.flag_local))
        .raw(resultatJsonEleve(d.tessor_eleve_numec, d.nom, d.prenom, d.genre_libelle_court, d.etablissement.numec,
                               d.association.numec, d.date_naissance, d.flag_edit_eleve, 0));
    resultatJSONCoordinatorAligne(t, d.etablissement.numec);
    resultatMembreAligne(t, QStringLiteral("niveau"), type).raw(kCompetitionsTriathlon);
    t.compact("id", QString::number(p.competition.id));
    t.compact("debug", p.competition.lib + QStringLiteral(" - ") + type);
    t.compact("journee", QString::number(p.competition.journee_numero));
    t.compact("rang", exportRang(p.place));
    // At competition level the result is the points total, so it goes out both as the points and
    // as the value; in the events below, "valeur" holds the performance instead.
    t.compact("tot_pts", QString::number(p.total));
    t.compact("valeur", QString::number(p.total));
    t.compact("type_resultat", QStringLiteral("R"));
    t.compact("indiv", QString::number(nIndividuel));
    t.compact("equip", QString::number(nEquipe));
    // Lives for this one student, so categories are looked up afresh for the next.
    TResultatCatCache categories;
    QStringList epreuves;
    for (const auto &point : p.points) {
        // Only the performances that count as triathlon events are exported; the others are left
        // out of the list altogether.
        if (!point.isTriathlonPerf)
            continue;
        const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
        const QString suffixe =
            point.etat != 0 ? QStringLiteral(" - ") + getParticipantEtat(point.etat, false, kind) : QString();
        // A non-zero state takes the place of the performance in "valeur". The raw number stays
        // readable in "debug": 850 with no state gives "Perf : 850 - " and the event's name, and a
        // state's label would come between the two.
        const QString valeur = point.etat != 0 ? getParticipantEtat(point.etat, true, kind)
                                               : formatPerformanceTriathlon(point.performance, point.epreuve.libelle,
                                                                            point.groupe, sTypeMesure);
        TJsonTexte e;
        e.raw(QStringLiteral("{"));
        e.compact("id", QString::number(point.epreuve.id));
        e.compact("journee", QString::number(p.competition.journee_numero));
        e.compact("rang", exportRang(point.place));
        e.compact("tot_pts", QString::number(point.points));
        e.compact("valeur", valeur);
        e.compact("type_resultat", typeResultat(point.groupe));
        e.compact("debug", QStringLiteral("Perf : ") + QString::number(point.performance) + suffixe +
                               QStringLiteral(" - ") + point.epreuve.libelle);
        e.compact("pts", QString::number(point.points));
        e.compact("cat", categories.get(p.competition.id, point.epreuve.id));
        e.compact("indiv", QString::number(nIndividuel));
        // The last argument drops the comma after the member, needed because the closing brace
        // follows. A member added after this one must take over that argument.
        e.compact("equip", QString::number(nEquipe), false);
        e.raw(QStringLiteral("}"));
        epreuves << e.text();
    }
    // Closes, in order, the events, the competition object and the list of competitions.
    t.raw(QStringLiteral("\"epreuves\":[") + epreuves.join(QLatin1Char(',')) + QStringLiteral("]}]"));
    return t.text();
}

QString generateIndividuel(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sTypeMesure)
{
    TJsonTableau tableau;
    // Students entered for a team are skipped here, as they go out with their team; so are
    // individuals without any performance.
    for (const auto &p : calcul.participants)
        if (p->type_resultat == etr_Individuel && p->havePerformance())
            tableau.add(QLatin1Char('{') + generateParticipant(*p, sTypeMesure, 1, 0) + QLatin1Char('}'));
    return tableau.text();
}

// Writes one object per team, with its members under "ind" and the team's own result under "equ".
QString generateEquipes(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sTypeMesure)
{
    TJsonTableau tableau;
    for (const auto &e : calcul.equipes) {
        QStringList membres;
        const TRgAthleIndoorTriathlonTableResultatParticipant *dernier = nullptr;
        // The last member is remembered whatever its type, because the school and competition of
        // the team are read from it. Only members of team type are listed, so "ind" can be empty
        // while the team is still written.
        for (const auto *m : e->membres_equipe) {
            dernier = m;
            if (m->type_resultat == etr_Equipe)
                membres << QLatin1Char('{') + generateParticipant(*m, sTypeMesure, 1, 1) + QLatin1Char('}');
        }
        // A team with no member has no school or competition to give and is left out.
        if (!dernier)
            continue;
        // An unranked team is still sent, with 0 points and a rank built from 0, whatever was
        // calculated for it. If it also has the bonus, "debug" reads "Equipe NON CLASSEE - BONUS".
        const QString points = e->non_classee ? QStringLiteral("0") : QString::number(e->points);
        QString debug = e->non_classee ? QStringLiteral("Equipe NON CLASSEE - ") : QString();
        if (e->bonus == 1)
            debug += QStringLiteral("BONUS");
        TJsonTexte t;
        resultatJSONCoordinatorAligne(t, dernier->participant.etablissement.numec).raw(kCompetitionsTriathlon);
        t.compact("id", QString::number(dernier->competition.id));
        t.compact("journee", QString::number(dernier->competition.journee_numero));
        t.compact("type_resultat", QStringLiteral("R"));
        t.compact("rang", exportRang(e->non_classee ? 0 : e->place));
        t.compact("tot_pts", points);
        t.compact("valeur", points);
        t.compact("debug", debug);
        t.compact("type_equipe", QStringLiteral("Ch"));
        t.raw(QStringLiteral("\"equipe\": {"));
        // compact members here, unlike the shared "equipe" writer
        t.compact("nom", e->nom, e->tessor_identifiant > 0);
        // Must stay the same test as the one deciding the comma after "nom": without a positive
        // identifier, the name is the last member and takes no comma.
        if (e->tessor_identifiant > 0)
            t.compact("id", QString::number(e->tessor_identifiant), false);
        t.raw(QStringLiteral("}}]"));
        tableau.add(QStringLiteral("{ \"ind\": [ ") + membres.join(QLatin1Char(',')) + QStringLiteral("],\"equ\": {") +
                    t.text() + QStringLiteral("}}"));
    }
    return tableau.text();
}

// Both texts are emptied first, so without entries the caller gets two empty texts rather than old
// ones.
void prepareResultatsAthleIndoorTriathlon(const TInscriptions *inscriptions, const QString &sTypeMesure,
                                          int nCompetitionId, QString &sEquipes, QString &sIndividuel)
{
    sEquipes.clear();
    sIndividuel.clear();
    if (!inscriptions)
        return;
    TRgAthleIndoorTriathlonTableResultat calcul;
    // Has to come before the two generators, which only read what it fills in.
    calcul.calculateResultats(*inscriptions, nCompetitionId);
    sIndividuel = generateIndividuel(calcul, sTypeMesure);
    sEquipes = generateEquipes(calcul, sTypeMesure);
    // In debug mode a copy of each text is kept: competition 12 gives the names "12_IND" and
    // "12_EQP".
    if (igSession.mode_debug) {
        exportResultatsSaveToFile(QString::number(nCompetitionId) + QStringLiteral("_IND"), sIndividuel);
        exportResultatsSaveToFile(QString::number(nCompetitionId) + QStringLiteral("_EQP"), sEquipes);
    }
}

// Gives one result for the requested competition, or an empty list when the request names none.
// The entries are held here until both texts are built.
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

TEnvoiForme envoiResultatsAthleIndoorTriathlon()
{
    TEnvoiForme forme;
    forme.parcours = ep_Competition;
    forme.typeMesure = true;
    // Captures nothing, so it can be called long after this function has returned.
    forme.requetes = [](const recEnvoiResultats &textes, const TCompetition *c) {
        // One filled text is enough to send; the request then carries both, even if the other is
        // empty.
        if (!c || (isJsonResultatVide(textes.individuel) && isJsonResultatVide(textes.equipe)))
            return QVector<recRequeteResultats>{};
        recRequeteResultats r;
        r.service = QStringLiteral("set_resultats_athletisme_indoor_triathlon");
        r.champs = champsResultats(textes.individuel, textes.equipe);
        r.message = QStringLiteral("Enregistrement des résultats d'Athlétisme Indoor Triathlon pour la compétition ") +
                    c->data.libelle + QStringLiteral(" en cours...");
        // Set before the journal line, which reuses the quoted name.
        r.libelle = QLatin1Char('"') + c->data.libelle + QLatin1Char('"');
        r.journal = QStringLiteral("Resultats d'Athlétisme Indoor Triathlon envoyés pour la compétition ") + r.libelle;
        return QVector<recRequeteResultats>{r};
    };
    return forme;
}
