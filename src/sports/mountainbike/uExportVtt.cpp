/*
 * Turns the entries of the current championship into the JSON texts sent as results, individual or
 * team. buildParEpreuve reads the entries once and makes one request for each competition and
 * event pair, calling one of the two prepare functions for its text. These assemble the text from
 * one piece per entry, or one piece per team with its members inside. The pieces are written in
 * order, brackets included, so the opening and closing texts must stay matched across the helpers.
 */
#include "sports/mountainbike/uExportVtt.h"

#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uEquipes.h"
#include "model/uInscriptions.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"

#include <QSet>

namespace {

QString jsonEtat(int nEtat)
{
    return getParticipantEtat(nEtat, true, cs_Vtt_Individuel);
}

// Minutes, seconds and hundredths without blanks (12'34"56); nothing for no time.
QString jsonTemps(int nTemps)
{
    if (nTemps <= 0)
        return {};
    return convertIntegerToDisplayChrono(nTemps).remove(QLatin1Char(' '));
}

// A state other than 0 takes the place of the time, even when a time is present. With neither
// state nor time the value is "0", where jsonTemps alone would give an empty text.
QString valeurGlobale(const recVttIndividuel &v)
{
    if (v.places.global.etat != 0)
        return jsonEtat(v.places.global.etat);
    if (v.places.global.temps <= 0)
        return QStringLiteral("0");
    return jsonTemps(v.places.global.temps);
}

// Puts the three events and the shirt penalty in one readable line. For each event a state other
// than 0 replaces its result, so a leftover performance is not shown beside it.
QString debugIndividuel(const recVttIndividuel &v)
{
    const QString trial =
        v.trial.etat != 0 ? jsonEtat(v.trial.etat) : QString::number(v.trial.points) + QStringLiteral(" pts");
    // The special stage is held in hundredths and the cross in seconds, so each needs its own
    // display format.
    const QString speciale =
        v.speciale.etat != 0
            ? jsonEtat(v.speciale.etat)
            : vttIndividuel_GetDisplayPerformance(VTT_PERFORMANCE_CENTIEMES, v.speciale.performance_en_ct, false);
    const QString cross =
        v.cross.etat != 0 ? jsonEtat(v.cross.etat)
                          : vttIndividuel_GetDisplayPerformance(VTT_PERFORMANCE_SECONDES, v.cross.performance, false);
    // Only the value 1 counts as a penalty; any other reads NON. The constant is just quoted in
    // the text, nothing is subtracted here.
    const QString maillot = v.penalites.maillot == 1
                                ? QStringLiteral("OUI (-%1 pts)").arg(VTT_INDIVIDUEL_PENALITE_MAILLOT)
                                : QStringLiteral("NON");
    return QStringLiteral("Trial : ") + trial + QStringLiteral("; Spéciale : ") + speciale +
           QStringLiteral("; Cross : ") + cross + QStringLiteral("; Penalité - Maillot : ") + maillot;
}

// The entry's own lines and student piece, opening its object.
TJsonTexte debutParticipant(const rInscription &d)
{
    // The object is left open on purpose: participant and membre add their own members and must
    // close it.
    TJsonTexte t;
    t.raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(d.tessor_identifiant, d.flag_local))
        .raw(resultatIndividuelSousChampionnat(d.sous_championnat.id))
        .raw(resultatJsonEleveWithEleve(d.eleve, 0));
    return t;
}

QString participant(const rInscription &d, const QString &sCoord)
{
    const recVttIndividuel &v = vttIndividuelOf(d);
    // Rank and value are worked out once because they appear twice, for the competition and for
    // its single event, and must agree.
    const QString rang = exportRang(v.places.global.place);
    const QString valeur = valeurGlobale(v);
    TJsonTexte t = debutParticipant(d);
    // The result is the time in "valeur"; both points members are a fixed "0", and the trial's
    // points appear only in "debug". The false on the last member leaves out the comma after it.
    // The closing text then ends the event, the list of events, the competition, the list of
    // competitions and the entry, in that order.
    t.member(1, QStringLiteral("numec_structure"), d.structure.numec)
        .member(1, QStringLiteral("numec_etab"), d.eleve.etablissement.numec)
        .member(1, QStringLiteral("numec_coord"), sCoord)
        .raw(QStringLiteral(" \"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("tot_pts"), QStringLiteral("0"))
        .member(0, QStringLiteral("valeur"), valeur)
        .member(0, QStringLiteral("debug"), debugIndividuel(v))
        .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
        .member(0, QStringLiteral("equip"), QStringLiteral("0"))
        .raw(QStringLiteral(" \"epreuves\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.epreuve.id))
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("pts"), QStringLiteral("0"))
        .member(0, QStringLiteral("valeur"), valeur)
        .member(0, QStringLiteral("cat"), resultatGenreCatForCompetitionEpreuve(d.competition.id, d.epreuve.id))
        .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
        .member(0, QStringLiteral("equip"), QStringLiteral("0"), false)
        .raw(QStringLiteral("}]}]}"));
    return t.text();
}

// nTemps is the time shown first; nReference only decides whether the second one is added, when it
// differs from nBonifie. With equal values the line stops after "perf : " and the time.
QString debugTemps(int nTemps, int nReference, int nBonifie)
{
    QString s = QStringLiteral("perf : ") + jsonTemps(nTemps);
    if (nReference != nBonifie)
        s += QStringLiteral(", bonifiée : ") + jsonTemps(nBonifie);
    return s;
}

QString membre(const rInscription &d, const TCompetitionEquipesFromInscriptions &g,
               const TCompetitionEquipeFromInscriptions &e, const QString &sCoord)
{
    // A member's rank and times come from the team values of the entry, not from the individual
    // record that participant reads.
    const recInscriptionTourValues &m = vttEquipeOf(d);
    const QString rang = exportRang(m.place);
    // The exported value is performance_2, the time debugTemps labels "bonifiée"; performance goes
    // only into the debug line.
    const QString valeur = jsonTemps(m.performance_2);
    TJsonTexte t = debutParticipant(d);
    // The structure is that of the group, while the school is the student's own. The nesting is
    // the same as in participant and ends with the same closing text, but here the event is marked
    // as a team one.
    t.member(1, QStringLiteral("numec_structure"), g.data.structure.numec)
        .member(1, QStringLiteral("numec_etab"), d.eleve.etablissement.numec)
        .member(1, QStringLiteral("numec_coord"), sCoord)
        .raw(QStringLiteral(" \"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
        .member(0, QStringLiteral("equip"), QStringLiteral("0"))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), valeur)
        .raw(QStringLiteral(" \"epreuves\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.epreuve.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), valeur)
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("cat"), resultatGenreCatForCompetitionEpreuve(d.competition.id, d.epreuve.id))
        .member(0, QStringLiteral("debug"), debugTemps(m.performance, e.data.performance_2, m.performance_2))
        .member(0, QStringLiteral("indiv"), QStringLiteral("0"))
        .member(0, QStringLiteral("equip"), QStringLiteral("1"), false)
        .raw(QStringLiteral("}]}]}"));
    return t.text();
}

QString equipe(const TCompetitionEquipesFromInscriptions &g, const TCompetitionEquipeFromInscriptions &e,
               const QString &sCoord)
{
    // The members are built first because their objects, joined by commas, fill the "ind" list
    // that comes before the team's own "equ" object.
    QStringList membres;
    for (const TInscription *i : e.membres)
        membres << membre(i->data, g, e, sCoord);
    const QString rang = exportRang(e.data.place);
    // Decides two things that must go together: the comma after the team's name and the identifier
    // that follows it. With tessor_id 0 the object holds the name alone; with 42 it holds the
    // name, a comma and "42". Changing one without the other would break the JSON.
    const bool bId = e.data.equipe.tessor_id > 0;
    TJsonTexte t;
    // The competition's result type is "R", with the team's points as total, while its event has
    // type "T" and the time performance_2 as value. The "equipe" object is placed inside the
    // competition, after the list of events.
    t.raw(QStringLiteral("{\"ind\": [") + membres.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": {"))
        .member(1, QStringLiteral("numec_structure"), g.data.structure.numec)
        .member(1, QStringLiteral("numec_etab"), e.data.etablissement.numec)
        .member(1, QStringLiteral("numec_coord"), sCoord)
        .raw(QStringLiteral(" \"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(g.data.competition.id))
        .member(0, QStringLiteral("tot_pts"), QString::number(e.data.points))
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("journee"), QString::number(g.data.journee.numero))
        .member(0, QStringLiteral("indiv"), QStringLiteral("0"))
        .member(0, QStringLiteral("equip"), QStringLiteral("1"))
        .member(0, QStringLiteral("type_equipe"), QStringLiteral("Ch"))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .raw(QStringLiteral(" \"epreuves\": [{"))
        .member(0, QStringLiteral("id"), QString::number(g.data.epreuve.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), jsonTemps(e.data.performance_2))
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("cat"),
                resultatGenreCatForCompetitionEpreuve(g.data.competition.id, g.data.epreuve.id))
        .member(0, QStringLiteral("debug"), debugTemps(e.data.performance, e.data.performance, e.data.performance_2))
        .member(0, QStringLiteral("indiv"), QStringLiteral("0"))
        .member(0, QStringLiteral("equip"), QStringLiteral("1"), false)
        .raw(QStringLiteral("}],"))
        .raw(QStringLiteral(" \"equipe\": {"))
        .member(0, QStringLiteral("nom"), e.data.equipe.nom, bId);
    if (bId)
        t.member(0, QStringLiteral("id"), QString::number(e.data.equipe.tessor_id), false);
    // Closes the team, the competition, the list of competitions, "equ" and the outer object
    // opened before "ind".
    t.raw(QStringLiteral("}}]}}"));
    return t.text();
}

// Outside debug mode nothing is written. The competition's number and the suffix make up the name,
// so the individual and team texts of one competition do not share a file.
void copieDebug(int nCompetitionId, const QString &sSuffixe, const QString &sJson)
{
    if (igSession.mode_debug)
        exportResultatsSaveToFile(QString::number(nCompetitionId) + sSuffixe, sJson);
}

QVector<recEnvoiResultats> buildParEpreuve(bool bIndividuel)
{
    // Read once and passed to each prepare call, so all the requests describe the same state of
    // the entries.
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    QVector<recEnvoiResultats> requests;
    // Many entries share a pair, and only the first one met makes a request. The requests
    // therefore follow the order in which the pairs first appear, and the labels are taken from
    // that first entry.
    QSet<QPair<int, int>> vus;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (vus.contains({d.competition.id, d.epreuve.id}))
            continue;
        vus.insert({d.competition.id, d.epreuve.id});
        recEnvoiResultats e;
        // Only one of the two texts is filled; the other keeps its default value.
        if (bIndividuel)
            e.individuel = prepareResultatsVttIndividuels(*inscriptions, d.competition.id);
        else
            e.equipe = prepareResultatsVttEquipes(*inscriptions, d.competition.id);
        e.categorie = d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle;
        e.description = QStringLiteral("VTT - ") + e.categorie;
        e.sport = QStringLiteral("VTT");
        requests.append(e);
    }
    return requests;
}

} // namespace

QString prepareResultatsVttIndividuels(const TInscriptions &inscriptions, int nCompetitionId)
{
    // Without a real competition number there is nothing to select, so the result is an empty text
    // and no debug copy is made.
    if (nCompetitionId <= 0)
        return {};
    // Asked for once, before the loop, since every entry carries the same coordinator.
    const QString coord = resultatJSONCoordinatorNumec();
    TJsonTableau tableau;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        if (d.competition.id == nCompetitionId)
            tableau.add(participant(d, coord));
    }
    QString texte = tableau.text();
    copieDebug(nCompetitionId, QStringLiteral("_VTT_INDIVIDUEL"), texte);
    return texte;
}

QString prepareResultatsVttEquipes(const TInscriptions &inscriptions, int nCompetitionId)
{
    TCompetitionsEquipesFromInscriptions groupes;
    // Entries are grouped by team here, so each team gives one piece holding all its members
    // instead of one piece per entry.
    groupes.initWith(inscriptions);
    const QString coord = resultatJSONCoordinatorNumec();
    QStringList equipes;
    for (const auto &g : groupes.competitions)
        for (const auto &e : g->equipes)
            equipes << equipe(*g, *e, coord);
    // no team, nothing to send: the wrapper alone would read as a result
    if (equipes.isEmpty())
        return {};
    // The pieces are already complete objects, so a comma between them is enough: two teams A and
    // B give [ { "equipes" : [A,B ]}].
    QString texte = QStringLiteral("[ { \"equipes\" : [") + equipes.join(QLatin1Char(',')) + QStringLiteral(" ]}]");
    copieDebug(nCompetitionId, QStringLiteral("_VTT_EQUIPES"), texte);
    return texte;
}

// The demand is not used: the entries come from the current championship.
QVector<recEnvoiResultats> buildResultatsVttIndividuel(const recEnvoiDemande &)
{
    return buildParEpreuve(true);
}

QVector<recEnvoiResultats> buildResultatsVttEquipes(const recEnvoiDemande &)
{
    return buildParEpreuve(false);
}

TEnvoiForme envoiResultatsVtt()
{
    // Only the three messages are particular to mountain bike; the form itself comes from the
    // shared formeGenerique.
    return formeGenerique(QStringLiteral("Envoi des résultats du VTT..."),
                          QStringLiteral("Resultats du VTT envoyés - succès"),
                          QStringLiteral("Resultats du VTT envoyés - erreur : "));
}
