/*
 * Turns the computed results of an Elite or Promotionnel championship into JSON texts for
 * individual competitions, relay competitions and the teams of a sub-championship. Each of the
 * three entry points at the end creates one writer, which keeps the result header, the category
 * cache and the jury bonus for the whole text. Swimmers and relay blocks take their rank, value
 * and points from one function, which chooses between the heat, a relay's second attempt and the
 * finals. The results must be calculated beforehand; nothing here ranks or totals a team. Where
 * the two kinds differ, isElite() decides.
 */
#include "sports/swimming/uExportResultatsNatationElitePromo.h"

#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"

#include <optional>

namespace {

// Used both as a state code, to get the text sent as the value, and as the mark that makes the
// finals be skipped.
constexpr int kEtatRelaisIncorrect = 99;

// The text depends on the sport of the current championship, which is looked up again at each
// call.
QString etatCourtDuSport(int nEtat)
{
    return getParticipantEtat(nEtat, true, convertCurrentChampionnatSportToEnum());
}

// How a team writes its members: whether it is a team text, and whether the swim counts for the team.
struct TMarqueEquipe {
    // The individual and relay competition texts pass {}, so these defaults mean: no team mark in
    // the debug text, "equip" at "0" and no replacement sub-championship.
    bool equipe = false;
    // Read only when equipe is true, and it changes only the debug text, not the points sent.
    bool compte = false;
    // Used when the entry's own sub-championship gives no text; 0 turns this replacement off.
    int nSousChampionnatId = 0;
};

// Keeps a reference to the results, which must outlive the writer. Use one writer for a whole
// text, so that the header, the categories and the bonus are shared by its entries.
class TEcrivainElitePromo {
public:
    explicit TEcrivainElitePromo(TRgNatationElitePromoResultats &resultats)
        : FResultats(resultats), FHeader(resultatHeader())
    {
    }

    // Builds one swimmer's object, holding one competition that holds one event. The raw pieces
    // open and close the brackets by hand, so the order of the calls is the structure of the JSON.
    // Rank, value and points are written at both levels, the points as "tot_pts" and then as
    // "pts".
    QString participant(const TInscription &inscription, const TMarqueEquipe &marque)
    {
        const rInscription &d = inscription.data;
        const recNatationElitePromoBestValues best =
            prepareResultatsNatationElitePromo_ParticipantGetBestValues(FResultats, inscription);
        QString debug =
            best.debug + QStringLiteral(" - ") + d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle;
        if (marque.equipe) {
            // Promotionnel has no separator here: its mark directly follows the event's label.
            const QString sep = FResultats.isElite() ? QStringLiteral(" - ") : QString();
            debug += sep + (marque.compte ? QStringLiteral("CALCUL EQUIPE") : QStringLiteral("MEMBRE EQUIPE"));
        }
        QString sousChampionnat = resultatIndividuelSousChampionnat(d.sous_championnat.id);
        // The swimmer's own sub-championship comes first. The team's is only a fallback, and the
        // debug text then starts with "ssChp global " to show that it was used.
        if (sousChampionnat.isEmpty() && marque.nSousChampionnatId > 0) {
            sousChampionnat = resultatIndividuelSousChampionnat(marque.nSousChampionnatId);
            debug = QStringLiteral("ssChp global ") + debug;
        }
        const QString rang = exportRang(best.rang);
        const QString points = QString::number(best.points);
        // Each swimmer written for a team gets "1", counted or not; only the debug text tells the
        // two apart.
        const QString equip = marque.equipe ? QStringLiteral("1") : QStringLiteral("0");
        return TJsonTexte()
            .raw(QStringLiteral("{"))
            .raw(resultatIndividuelInscription(d.tessor_identifiant, d.flag_local))
            .raw(sousChampionnat)
            .raw(resultatJsonEleveWithEleve(d.eleve, 0))
            .member(0, QStringLiteral("numec_structure"), FHeader.structure_numec)
            .member(0, QStringLiteral("numec_etab"), d.eleve.etablissement.numec)
            .member(0, QStringLiteral("numec_coord"), FHeader.coord_numec)
            .raw(QStringLiteral("\"competitions\": [{"))
            .member(0, QStringLiteral("id"), QString::number(d.competition.id))
            .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
            .member(0, QStringLiteral("rang"), rang)
            .member(0, QStringLiteral("tot_pts"), points)
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
            .member(0, QStringLiteral("valeur"), best.valeur)
            .member(0, QStringLiteral("debug"), debug)
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), equip)
            .raw(QStringLiteral("\"epreuves\": [{"))
            .member(0, QStringLiteral("id"), QString::number(d.epreuve.id))
            .member(0, QStringLiteral("rang"), rang)
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
            .member(0, QStringLiteral("valeur"), best.valeur)
            .member(0, QStringLiteral("pts"), points)
            .member(0, QStringLiteral("cat"), FCats.get(d.competition.id, d.epreuve.id))
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), equip, false)
            .raw(QStringLiteral("}]}]}"))
            .text();
    }

    // The block of a relay from its members' objects and its main member.
    QString blocRelais(const QStringList &membres, const TInscription &principal)
    {
        // Establishment, competition, day, rank and points are all read from this one member, so
        // the caller's choice of main member decides what the relay sends.
        const rInscription &d = principal.data;
        const recNatationElitePromoBestValues best =
            prepareResultatsNatationElitePromo_ParticipantGetBestValues(FResultats, principal);
        // The members are finished JSON objects, joined under "ind"; "equ" is its sibling. The
        // closing "}]}}" ends the competition, its array, "equ" and the block, in that order.
        return TJsonTexte()
            .raw(QStringLiteral("{\"ind\": [") + membres.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": {"))
            .member(0, QStringLiteral("numec_structure"), FHeader.structure_numec)
            .member(0, QStringLiteral("numec_etab"), d.eleve.etablissement.numec)
            .member(0, QStringLiteral("numec_coord"), FHeader.coord_numec)
            .raw(QStringLiteral("\"competitions\": [{"))
            .member(0, QStringLiteral("id"), QString::number(d.competition.id))
            .member(0, QStringLiteral("tot_pts"), QString::number(best.points))
            .member(0, QStringLiteral("rang"), exportRang(best.rang))
            .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
            .member(0, QStringLiteral("debug"), best.debug)
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
            .member(0, QStringLiteral("type_equipe"), QStringLiteral("R"))
            .raw(resultatJsonEquipe(d.relais.nom, d.relais.tessor_id))
            .raw(QStringLiteral("}]}}"))
            .text();
    }

    QString equipe(const TRgNatationElitePromoResultats_Equipe &equipe, int nSousChampionnatId);

private:
    TRgNatationElitePromoResultats &FResultats;
    recResultatHeader FHeader;
    // Looked up by competition and event ids, and kept as long as the writer.
    TResultatCatCache FCats;
    std::optional<int> FBonusChampionnat; // read once, for the first team that takes it

    // This text goes in the team's "debug" member; the total sent is equipe.total, whatever is
    // written here.
    QString texteBonus(const TRgNatationElitePromoResultats_Equipe &equipe)
    {
        if (equipe.bonus.flag_bonus != 1)
            return QStringLiteral("Jury(s) équipe(s) non validé(s)");
        // The optional tells "not read yet" from a bonus of 0, which a plain int could not.
        if (equipe.bonus.championnat && !FBonusChampionnat)
            FBonusChampionnat = igCurrentChampionnat.getParamValeurBonusJuryEquipe();
        // The optional is dereferenced only in the case for which the test above has filled it. A
        // team with its own bonus of 5 gives "5 pts", without the championship mark.
        const QString points = equipe.bonus.championnat
                                   ? QString::number(*FBonusChampionnat) + QStringLiteral(" pts [Championnat]")
                                   : QString::number(equipe.bonus.points) + QStringLiteral(" pts");
        return QStringLiteral("Jury(s) équipe(s) validé(s) : ") + points;
    }
};

// Writes the individual swims, then the relays, then the team's own part. Total and place come
// ready from the results. The sub-championship id is handed to each member as the fallback
// described in participant().
QString TEcrivainElitePromo::equipe(const TRgNatationElitePromoResultats_Equipe &equipe, int nSousChampionnatId)
{
    const bool bElite = FResultats.isElite();
    const TInscription *premier = nullptr;
    // Members of this team are written through here, so that premier keeps the first one. The
    // order of the loops below therefore decides which swim gives the team its competition and
    // day.
    const auto ecrire = [&](const TInscription &inscription, bool bCompte) {
        if (!premier)
            premier = &inscription;
        return participant(inscription, {true, bCompte, nSousChampionnatId});
    };
    // the individual swims: the counted ones, then the others
    QStringList individuels;
    // A swim that is also among the others is written here but marked as not counted.
    for (const auto &[key, inscription] : equipe.best_cotations)
        if (!inscription->isCompetitionRelais())
            individuels << ecrire(*inscription, !equipe.isOthers(inscription));
    // Elite writes all the individual swims of this list, even one already written from
    // best_cotations. Promotionnel skips those, so that they do not appear a second time.
    for (int i = 0; i < equipe.others.count(); ++i) {
        const TInscription *inscription = equipe.others.object(i);
        if (!inscription->isCompetitionRelais() && (bElite || !equipe.isBest(inscription)))
            individuels << ecrire(*inscription, false);
    }
    // the relays of the counted swims with all their members, then those of the other swims without the counted
    QStringList relais;
    // The entry received only serves to give the relay's id; the members come from the team's own
    // relay list. With bAutres the counted members are left out.
    const auto ecrireRelais = [&](const TInscription &entree, bool bAutres) {
        for (const auto &[key, r] : equipe.relais) {
            if (r->id != entree.data.relais.id)
                continue;
            QStringList membres;
            const TInscription *principal = nullptr;
            for (const auto &[mkey, membre] : r->membres) {
                if (bAutres && equipe.isBest(membre))
                    continue;
                // For the other swims, Elite marks each member as not counted. In the remaining
                // cases a member counts unless it is among the others: for Promotionnel with
                // bAutres, !(true && false) is true, so isOthers() decides.
                membres << ecrire(*membre, !(bAutres && bElite) && !equipe.isOthers(membre));
                if (!principal)
                    principal = membre;
            }
            // Happens when all the members were counted and so left out. It must stay before the
            // block is written, because principal is then still null for Promotionnel and is
            // dereferenced below.
            if (membres.isEmpty())
                continue;
            // Elite names the relay's first member, Promotionnel its first member written
            if (bElite)
                principal = r->membres.first().second;
            // For Elite the main member may be one that the filter left out, so the block's rank
            // and points can come from a swimmer absent from its "ind" list.
            relais << blocRelais(membres, *principal);
        }
    };
    for (const auto &[key, inscription] : equipe.best_cotations)
        if (inscription->isCompetitionRelais())
            ecrireRelais(*inscription, false);
    for (int i = 0; i < equipe.others.count(); ++i)
        if (equipe.others.object(i)->isCompetitionRelais())
            ecrireRelais(*equipe.others.object(i), true);

    // Must come after the loops, which set premier. A team with no member written sends
    // EMPTY_INT_ID for both.
    const int nCompetition = premier ? premier->data.competition.id : EMPTY_INT_ID;
    const int nJournee = premier ? premier->data.journee.numero : EMPTY_INT_ID;
    // "equipes" holds the relay blocks, "ind" the individual swims and "equ" the team itself,
    // whose type is "Ch" where a relay's is "R".
    return TJsonTexte()
        .raw(QStringLiteral("{\"equipes\": [") + relais.join(QLatin1Char(',')) + QStringLiteral("], \"ind\": [") +
             individuels.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": {"))
        .member(0, QStringLiteral("numec_structure"), FHeader.structure_numec)
        .member(0, QStringLiteral("numec_etab"), equipe.etablissement.numec)
        .member(0, QStringLiteral("numec_coord"), FHeader.coord_numec)
        .raw(QStringLiteral("\"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(nCompetition))
        .member(0, QStringLiteral("tot_pts"), QString::number(equipe.total))
        .member(0, QStringLiteral("rang"), exportRang(equipe.place))
        .member(0, QStringLiteral("debug"), texteBonus(equipe))
        .member(0, QStringLiteral("journee"), QString::number(nJournee))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(0, QStringLiteral("type_equipe"), QStringLiteral("Ch"))
        .raw(resultatJsonEquipe(equipe.nom, equipe.tessor_id))
        .raw(QStringLiteral("}]}}"))
        .text();
}

} // namespace

// Starts from the heat, then applies in order the second attempt, the state or the relay check,
// and the finals. Rank, value and points may come from different rounds, but points are not taken
// from a final. Example: heat place 5, perf 6500, 30 points, then final A place 2, perf 6400: rank
// 2, the text of 6400 and still 30 points, with debug "RANG:FINALE A - PERF: FINALE A -
// POINTS:SERIE".
recNatationElitePromoBestValues
prepareResultatsNatationElitePromo_ParticipantGetBestValues(TRgNatationElitePromoResultats &resultats,
                                                            const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    const rInscriptionSerie &serie = natationOf(d).serie;
    recNatationElitePromoBestValues best;
    best.rang = serie.place;
    best.points = serie.cotation.points;
    best.etat = serie.etat;
    int nTemps = serie.perf;
    QString rangTour = QStringLiteral("SERIE");
    QString perfTour = rangTour;
    QString pointsTour = rangTour;
    const bool bRelais = inscription.isCompetitionRelais();
    // Only a Promotionnel relay can use its second attempt, and only with strictly more points; a
    // tie keeps the first. Time, points and state change together so that they describe the same
    // swim, while the rank stays the heat's.
    if (!resultats.isElite() && bRelais && serie.second_essai.cotation.points > best.points) {
        nTemps = serie.second_essai.perf;
        best.points = serie.second_essai.cotation.points;
        best.etat = serie.second_essai.etat;
        perfTour = pointsTour = QStringLiteral("SERIE(2)");
    }
    QString etatTexte;
    if (best.etat != 0) {
        best.valeur = etatCourtDuSport(best.etat);
        // Only the text changes: best.etat keeps its code, which getPoints() reads below.
        if (best.valeur == QLatin1String("FO"))
            best.valeur = QStringLiteral("NP");
        // what the team totals count: 1 for an abandon or a disqualification, 0 for a non-starter
        best.points = resultats.getPoints(best.etat, best.points);
        etatTexte = QStringLiteral(" - ETAT : ") + best.valeur;
    } else {
        best.valeur = prepareResultatsNatationElitePromo_formatPerformance(nTemps);
        // Checked only when there is no state, so a relay with a state keeps that state's text. An
        // incorrect relay sends 1 point and rank 0, with a state text instead of its time.
        if (bRelais && !resultats.isRelaisCorrect(inscription)) {
            best.points = 1;
            best.rang = 0;
            best.valeur = etatCourtDuSport(kEtatRelaisIncorrect);
            etatTexte = QStringLiteral(" - RELAIS INCORRECT : ") + best.valeur;
            best.etat = kEtatRelaisIncorrect;
        }
    }
    // Without this test, a place in a final would put back a rank on an incorrect relay, whose
    // rank was just set to 0.
    if (best.etat != kEtatRelaisIncorrect) {
        struct Finale {
            const rInscriptionSerie &valeurs;
            QString libelle;
        };
        // Final A is tried first and the loop stops at the first final with a place, so B is read
        // only when A has none.
        for (const Finale &f : {Finale{natationOf(d).finale_A, QStringLiteral("FINALE A")},
                                Finale{natationOf(d).finale_B, QStringLiteral("FINALE B")}}) {
            if (f.valeurs.place <= 0)
                continue;
            best.rang = f.valeurs.place;
            rangTour = f.libelle;
            // With a state in the final, the rank is still the final's but the value stays as
            // chosen before; the debug text shows the state in brackets.
            if (f.valeurs.etat != 0) {
                perfTour = QStringLiteral(" SERIE[") + f.libelle + QLatin1Char(':') + etatCourtDuSport(f.valeurs.etat) +
                           QLatin1Char(']');
            } else if (f.valeurs.perf > 0 && f.valeurs.perf < nTemps) {
                // Only a strictly faster final replaces the value: against 6500, a perf of 6400 is
                // sent, while 6600 leaves the heat's time beside the final's rank.
                best.valeur = prepareResultatsNatationElitePromo_formatPerformance(f.valeurs.perf);
                perfTour = QLatin1Char(' ') + f.libelle;
            }
            break;
        }
    }
    // Names the round of rank, performance and points separately, since they can differ.
    best.debug = QStringLiteral("RANG:") + rangTour + QStringLiteral(" - PERF:") + perfTour +
                 QStringLiteral(" - POINTS:") + pointsTour + etatTexte;
    return best;
}

QString prepareResultatsNatationElitePromo_formatPerformance(int nTemps)
{
    return exportTempsTexte(nTemps);
}

// Writes only the participants flagged for individual results, in the order of the list.
QString prepareNatationElitePromo_Individuels(TRgNatationElitePromoResultats &resultats,
                                              const TRgNatationElitePromoResultats_IndividuelCompetition &competition)
{
    TEcrivainElitePromo ecrivain(resultats);
    TJsonTableau tableau;
    for (const auto &[key, inscription] : competition.participants)
        if (inscription->export_json.resultat_individuel)
            tableau.add(ecrivain.participant(*inscription, {}));
    return tableau.text();
}

// Groups the competition's participants by relay id and writes one block per relay. A relay goes
// out whole or not at all: with three of four members flagged for export, none of it is written.
QString
prepareNatationElitePromo_Individuels_Relais(TRgNatationElitePromoResultats &resultats,
                                             const TRgNatationElitePromoResultats_IndividuelCompetition &competition)
{
    TEcrivainElitePromo ecrivain(resultats);
    QStringList blocs;
    for (const QString &sRelais : competition.relais) {
        const int nRelais = sRelais.toInt();
        QVector<const TInscription *> membres;
        bool bTous = true;
        for (const auto &[key, inscription] : competition.participants)
            if (inscription->data.relais.id == nRelais) {
                membres << inscription;
                bTous = bTous && inscription->export_json.resultat_individuel;
            }
        // bTous is still true when no participant matched, so the empty list needs its own test;
        // membres.first() below requires one element.
        if (!bTous || membres.isEmpty())
            continue;
        QStringList textes;
        // as_const keeps the loop from detaching the Qt container, which would copy it if it were
        // shared.
        for (const TInscription *m : std::as_const(membres))
            textes << ecrivain.participant(*m, {});
        // The main member is the first one met in the participants' order.
        blocs << ecrivain.blocRelais(textes, *membres.first());
    }
    // With no relay to write, this gives "[]", still a valid JSON array.
    return QLatin1Char('[') + blocs.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Writes the teams in the order of triees. The refused ones are in a separate list, incorrectes,
// and do not appear in this text. Sharing one writer means the championship's bonus is read at
// most once for all the teams.
QString prepareNatationElitePromo_Equipes(TRgNatationElitePromoResultats &resultats,
                                          const TRgNatationElitePromoResultats_SousChampionnat &sousChampionnat)
{
    TEcrivainElitePromo ecrivain(resultats);
    TJsonTableau tableau;
    for (int i = 0; i < sousChampionnat.equipes.triees.count(); ++i)
        tableau.add(ecrivain.equipe(*sousChampionnat.equipes.triees.object(i), sousChampionnat.id));
    return tableau.text();
}
