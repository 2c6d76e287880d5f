/*
 * Writes the Critérium's results as JSON, from a level whose times, ranks and points are already
 * worked out; nothing is ranked here. One entry point lists the individual swims event by event,
 * the other lists the teams with their swims and relays. Both pass each swim through TEcrivain, so
 * it has the same keys in either text, and objetEquipe serves teams and relays alike. The level is
 * only read, and its pointers must stay valid during the call.
 */
#include "sports/swimming/uExportResultatsNatationCriterium.h"

#include "core/uConstantes.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"

namespace {

using TResultatCriterium = TRgNatationCriteriumResultat;
using TEquipe = TRgNatationCriteriumResultatEquipe;

// Writes swims for one export and keeps the category cache between them. Each public function
// creates its own, so nothing cached passes from one export to the next.
class TEcrivain {
public:
    // One swim; a team's member writes its debug values as the team text does.
    QString resultat(const TResultatCriterium &r, const QString &sLibelle, bool bEquipe)
    {
        const auto &e = r.eleve;
        const auto &p = r.performance;
        // A state takes precedence over the figures: time, rank and points are all sent as 0,
        // whatever the record holds, and the state's text goes to the debug values. A swim with
        // rank 2, 12 points and a state is sent with "0" points.
        const bool bEtat = p.etat.valeur != 0;
        const QString etat = bEtat ? QStringLiteral(" - ") +
                                         getParticipantEtat(p.etat.valeur, true, convertCurrentChampionnatSportToEnum())
                                   : QString();
        const QString valeur = exportTempsTexte(bEtat ? 0 : p.value);
        const QString rang = exportRang(bEtat ? 0 : p.rang);
        const QString points = QString::number(bEtat ? 0 : p.cotation_points);
        const QString &competition = r.inscription.competition.lib;
        // The two forms differ by one space. For a competition named X, an individual swim gives
        // "X :50M DOS" and a team's gives "X : G1 - 50M DOS".
        const QString debugCompetition =
            competition + (bEquipe ? QStringLiteral(" : ") : QStringLiteral(" :")) + sLibelle + etat;
        // Only an individual swim names its event here; a team's swim has the label alone, which
        // already tells its group and slot.
        const QString debugEpreuve =
            bEquipe ? sLibelle + etat : r.inscription.epreuve.lib + QStringLiteral(" : ") + sLibelle + etat;
        // Time and rank appear at both levels, the points only under "epreuves". The closing
        // member passes false, as no comma may stand before the brace.
        return TJsonTexte()
            .raw(QStringLiteral("{"))
            .raw(resultatIndividuelInscription(r.inscription.tessor_identifiant, r.inscription.flag_local))
            .raw(resultatJsonEleve(e.tessor_eleve_numec, e.nom, e.prenom, e.genre, e.association.etablissement.numec,
                                   e.association.numec, e.date_naissance, e.flag_edit, 0))
            .raw(resultatJSONCoordinator(e.association.etablissement.numec))
            .raw(QStringLiteral("\"competitions\": [{"))
            .member(0, QStringLiteral("id"), QString::number(r.inscription.competition.id))
            .member(0, QStringLiteral("journee"), QString::number(r.inscription.journee.numero))
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
            .member(0, QStringLiteral("valeur"), valeur)
            .member(0, QStringLiteral("rang"), rang)
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), QStringLiteral("1"))
            .member(0, QStringLiteral("debug"), debugCompetition)
            .raw(QStringLiteral("\"epreuves\": [{"))
            .member(0, QStringLiteral("id"), QString::number(r.inscription.epreuve.id))
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
            .member(0, QStringLiteral("valeur"), valeur)
            .member(0, QStringLiteral("rang"), rang)
            .member(0, QStringLiteral("pts"), points)
            .member(0, QStringLiteral("cat"), FCats.get(r.inscription.competition.id, r.inscription.epreuve.id))
            .member(0, QStringLiteral("debug"), debugEpreuve)
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), QStringLiteral("1"), false)
            .raw(QStringLiteral("}]}]}"))
            .text();
    }

private:
    // Shared by all the swims this writer handles and looked up by competition and event.
    TResultatCatCache FCats;
};

// The "equ" object of a team or of one of its relays.
QString objetEquipe(const TEquipe &equipe, int nPoints, int nPlace, const QString &sTypeEquipe, const QString &sNom,
                    int nTessorId)
{
    // Structure, school, competition and day are the team's in both uses. Points, place, type,
    // name and identifier are parameters because a relay takes them from a member and a team from
    // itself.
    return TJsonTexte()
        .raw(QStringLiteral("{"))
        .member(0, QStringLiteral("numec_structure"), equipe.structure_numec)
        .member(0, QStringLiteral("numec_etab"), equipe.association.etablissement.numec)
        .member(0, QStringLiteral("numec_coord"), resultatJSONCoordinatorNumec())
        .raw(QStringLiteral("\"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(equipe.competition.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(0, QStringLiteral("tot_pts"), QString::number(nPoints))
        .member(0, QStringLiteral("rang"), exportRang(nPlace))
        .member(0, QStringLiteral("journee"), QString::number(equipe.competition.journee.numero))
        .member(0, QStringLiteral("type_equipe"), sTypeEquipe)
        .raw(resultatJsonEquipe(sNom, nTessorId))
        .raw(QStringLiteral("}]}"))
        .text();
}

// A relay of the team: its members, then its values taken from the last member listed. Without members, nothing.
QString blocRelais(TEcrivain &ecrivain, const TEquipe &equipe, const TEquipe::TRelais &relais, const QString &sLibelle)
{
    // The guard is needed as well for back() below, which is undefined on an empty list. The
    // caller recognises the empty text and leaves the relay out.
    if (relais.list.empty())
        return {};
    QStringList membres;
    // The index is added to the label from 0, so four members of the free-style relay end in "NL -
    // 0" to "NL - 3".
    for (size_t i = 0; i < relais.list.size(); ++i)
        membres << ecrivain.resultat(*relais.list[i], sLibelle + QString::number(i), true);
    // Points are not added up over the members: if the last one carries 40, the relay is sent with
    // 40, however many swam.
    const TResultatCriterium &dernier = *relais.list.back();
    return QStringLiteral("{\"ind\": [") + membres.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": ") +
           objetEquipe(equipe, dernier.performance.cotation_points, dernier.performance.rang, QStringLiteral("R"),
                       dernier.relais.nom, dernier.relais.tessor_id) +
           QLatin1Char('}');
}

// Assembles one team: its relays under "equipes", its own swims under "ind", its total and place
// under "equ". The slots are written in a fixed order, group 1 then group 2, and not by rank.
QString blocEquipe(TEcrivain &ecrivain, const TEquipe &equipe)
{
    QStringList membres;
    // A slot the team has not filled is a null pointer and is passed over, so "ind" may hold fewer
    // swims than there are slots.
    const auto ajoute = [&](const TResultatCriterium *r, const QString &sLibelle) {
        if (r)
            membres << ecrivain.resultat(*r, sLibelle, true);
    };
    ajoute(equipe.groupe_1.g25m_pap, QStringLiteral("G1 - 25M PAP"));
    ajoute(equipe.groupe_1.g50m_dos, QStringLiteral("G1 - 50M DOS"));
    ajoute(equipe.groupe_1.g50m_brasse, QStringLiteral("G1 - 50M BRASSE"));
    ajoute(equipe.groupe_1.g50m_ou_200m_nage_libre, QStringLiteral("G1 - 50M/200M NL"));
    // The number rises for each slot, filled or not, because the label is built before the null
    // test. With the second slot empty, the labels are PERF 1, PERF 3 and PERF 4.
    int nSlot = 0;
    for (const TResultatCriterium *r :
         {equipe.groupe_2.gBest_1, equipe.groupe_2.gBest_2, equipe.groupe_2.gBest_3, equipe.groupe_2.gBest_4})
        ajoute(r, QStringLiteral("G2 - PERF ") + QString::number(++nSlot));
    // Both blocks are built first, then the empty ones are dropped so that the join leaves no
    // stray separator.
    QStringList relais;
    for (const QString &bloc : {blocRelais(ecrivain, equipe, equipe.groupe_3.gBest_relais_4x25m_4_nages,
                                           QStringLiteral("G3 - RELAIS 4x25M 4 NAGES - ")),
                                blocRelais(ecrivain, equipe, equipe.groupe_3.gBest_relais_4x25m_nage_libre,
                                           QStringLiteral("G3 - RELAIS 4x25M NL - "))})
        if (!bloc.isEmpty())
            relais << bloc;
    // Without relays or swims the arrays are written empty, so the three keys are present for
    // every team. The team's own points and place are used, not a sum made here.
    return QStringLiteral("{\"equipes\": [") + relais.join(QStringLiteral(", ")) + QStringLiteral("], \"ind\": [") +
           membres.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": ") +
           objetEquipe(equipe, equipe.points, equipe.place, QStringLiteral("ch"), equipe.nom, equipe.tessor_id) +
           QLatin1Char('}');
}

} // namespace

// Goes event by event in the order of the table, keeping each event's own order of participants. A
// swimmer with several events therefore appears once for each of them.
QString prepareResultatsNatationCriterium_Individuel(const TRgNatationCriteriumResultatNiveau &niveau)
{
    const auto &e = niveau.epreuves;
    // Holds pointers to the events so that their lists of participants are not copied.
    const std::pair<const TRgNatationCriteriumResultatNiveauEpreuve *, QString> epreuves[] = {
        {&e.e25m_pap, QStringLiteral("25M PAP")},
        {&e.e50m_dos, QStringLiteral("50M DOS")},
        {&e.e50m_brasse, QStringLiteral("50M BRASSE")},
        {&e.e50m_nage_libre, QStringLiteral("50M NL")},
        {&e.e200m_nage_libre, QStringLiteral("200M NL")},
        {&e.e100m_4_nages, QStringLiteral("100M 4 NAGES")},
        {&e.eRelais_4x25m_4_nages, QStringLiteral("4x25M 4 NAGES")},
        {&e.eRelais_4x25m_nage_libre, QStringLiteral("4x25M NL")}};
    // Created outside the loop so that the category cache serves all the events.
    TEcrivain ecrivain;
    TJsonTableau tableau;
    // Participants of another result type are left out, in the relay events too. The pointers are
    // used without a test, so the lists must hold no null.
    for (const auto &[epreuve, libelle] : epreuves)
        for (const TResultatCriterium *r : epreuve->participants)
            if (r->type_resultat == etr_Individuel)
                tableau.add(ecrivain.resultat(*r, libelle, false));
    return tableau.text();
}

// Each team gives one block, in the order the level holds them, even a team with no swim at all. A
// level without teams adds nothing to the table.
QString prepareResultatsNatationCriterium_Equipe(const TRgNatationCriteriumResultatNiveau &niveau)
{
    TEcrivain ecrivain;
    TJsonTableau tableau;
    for (const auto &equipe : niveau.equipes)
        tableau.add(blocEquipe(ecrivain, *equipe));
    return tableau.text();
}
