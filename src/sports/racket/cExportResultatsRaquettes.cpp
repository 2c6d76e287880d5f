/*
 * Turns the final ranking of racket days into the JSON texts sent to the platform.
 * exportResultatsRaquettes loads the tree once and calls prepareResultatsRaquettes for each event;
 * that method makes a day current, checks that its ranking is possible, then takes either the
 * draw's classement_final (exportTableau) or the pools' final places (exportPoules). Both end in
 * getInscriptionJson, one object per entry. The two output texts are shared by the days and grow
 * by appending, so the outer array brackets are added after the last day. An exception leaves the
 * whole championship unsent.
 */
#include "sports/racket/cExportResultatsRaquettes.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "exchange/uExportResultatsBase.h"
#include "sports/racket/rules/rgRaquettesClassementFinal.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"

#include <QSet>

#include <stdexcept>

namespace {

QString n(int v)
{
    return QString::number(v);
}

// Blanks before the key, then the key, blanks, ":" and the value.
void membre(TJsonTexte &t, int nAvant, const QString &key, int nApres, const QString &value, bool bComma = true)
{
    // The width is the key, its two quotes and nApres blanks, which lines up the colons:
    // numec_structure gives 15 + 2 + 0, numec_etab 10 + 2 + 5 and numec_coord 11 + 2 + 4, each 17.
    t.paddedMember(nAvant, key, int(key.size()) + 2 + nApres, value, bComma);
}

void ajouter(QString &texte, const QString &objet)
{
    // The comma goes in front of each object but the first, so the text has no trailing comma; it
    // counts on texte being empty when the list starts.
    if (!texte.isEmpty())
        texte += QLatin1Char(',');
    texte += objet;
}

QString equipeItem(const QString &membres, const TInscription &representant, int nRang)
{
    return QStringLiteral("{\"ind\":[") + membres + QStringLiteral("], \"equ\":{") +
           resultatJSONEquipe_Rang(representant, nRang, QStringLiteral("Ch")) + QStringLiteral("}}");
}

void envelopperJournee(QString &jsonEquipe)
{
    jsonEquipe = QStringLiteral("{ \"equipes\" : [") + jsonEquipe + QStringLiteral("]}");
}

int rangRetenu(int nManuel, int nCalcule)
{
    // A manual rank of 0 or less means none was set: manual 2 over computed 5 gives 2, manual 0
    // over computed 5 gives 5.
    return nManuel > 0 ? nManuel : nCalcule;
}

// The participants (teams) ranked.
int exportPoules(const TInscriptionsExpertJournee &journee, bool bEquipe, QString &jsonEquipe, QString &jsonIndividuel)
{
    // Counts entries in an individual championship and teams in a team one; the caller words its
    // summary line by it and adds no line for 0.
    int classes = 0;
    const auto debug = [](const rInscription &d) {
        return QStringLiteral("Poule Classement final : calc.") + n(raquettesOf(d).tableau.indice.calcule) +
               QStringLiteral(", manuel.") + n(raquettesOf(d).tableau.indice.manuel);
    };
    // A team can have several entries in the day, so the teams already written are remembered; the
    // first ranked entry met gives the team its rank and its equ part.
    QSet<QString> equipes;
    for (const TInscription *i : journee.inscriptions) {
        const rInscription &d = i->data;
        if (raquettesOf(d).tableau.indice.calcule <= 0)
            continue;
        const int rang = rangRetenu(raquettesOf(d).tableau.indice.manuel, raquettesOf(d).tableau.indice.calcule);
        if (!bEquipe) {
            ajouter(jsonIndividuel, getInscriptionJson(*i, true, rang, debug(d)));
            ++classes;
            continue;
        }
        if (d.equipe.id <= 0 || equipes.contains(n(d.equipe.id) + QLatin1Char(';') + d.equipe.nom))
            continue;
        equipes.insert(n(d.equipe.id) + QLatin1Char(';') + d.equipe.nom);
        ++classes;
        QString membres;
        // Members are gathered by team id over the whole day, including those without a computed
        // place of their own, and all carry the representative's rank and debug text.
        for (const TInscription *m : journee.inscriptions)
            if (m->data.equipe.id == d.equipe.id)
                ajouter(membres, getInscriptionJson(*m, false, rang, debug(d)));
        ajouter(jsonEquipe, equipeItem(membres, *i, rang));
    }
    if (bEquipe && !jsonEquipe.isEmpty())
        envelopperJournee(jsonEquipe);
    return classes;
}

void exportTableau(const TInscriptionsExpertJournee &journee, const TRgRaquetteTableau_Base &tableau, bool bEquipe,
                   QString &jsonEquipe, QString &jsonIndividuel)
{
    const auto debug = [](int nPlace, const rInscription &d) {
        return QStringLiteral("Tableau Classement final : calc.") + n(nPlace) + QStringLiteral(", manuel.") +
               n(raquettesOf(d).rang_classement_final.manuel);
    };
    // The ranking already holds the order and the places; entries are written in the order of its
    // keys. In a team championship each ranked entry stands for its team, and its members are
    // looked up in the day.
    for (const auto &[key, c] : tableau.classement_final.classement) {
        const TInscription *i = c->inscription;
        const rInscription &d = i->data;
        if (!bEquipe) {
            ajouter(jsonIndividuel,
                    getInscriptionJson(*i, true, rangRetenu(raquettesOf(d).rang_classement_final.manuel, c->classement),
                                       debug(c->classement, d)));
            continue;
        }
        if (d.equipe.id <= 0)
            continue;
        QString membres;
        for (const TInscription *m : journee.inscriptions)
            if (m->data.equipe.id == d.equipe.id)
                ajouter(membres,
                        getInscriptionJson(*m, false,
                                           rangRetenu(raquettesOf(m->data).rang_classement_final.manuel, c->classement),
                                           debug(c->classement, m->data)));
        ajouter(jsonEquipe, equipeItem(membres, *i, c->classement));
    }
    if (bEquipe && !jsonEquipe.isEmpty())
        envelopperJournee(jsonEquipe);
}

} // namespace

QString getInscriptionJson(const TInscription &inscription, bool bIndividuel, int nRang, const QString &sDebug)
{
    const rInscription &d = inscription.data;
    // Exactly one of indiv and equip is 1: a single entry gives 1 and 0, a team member 0 and 1.
    const QString indiv = bIndividuel ? QStringLiteral("1") : QStringLiteral("0");
    const QString equip = bIndividuel ? QStringLiteral("0") : QStringLiteral("1");
    // The rank goes out twice, as exportRang writes it under rang and as the plain number under
    // valeur, at competition and at event level.
    const QString rang = exportRang(nRang);
    const QString valeur = n(nRang);
    TJsonTexte t;
    t.raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(inscription.data.tessor_identifiant, d.flag_local))
        .raw(resultatIndividuelSousChampionnat(d.sous_championnat.id))
        .raw(resultatJsonEleveWithEleve(d.eleve, 0));
    membre(t, 3, QStringLiteral("numec_structure"), 0, d.structure.numec);
    membre(t, 3, QStringLiteral("numec_etab"), 5, d.eleve.etablissement.numec);
    membre(t, 3, QStringLiteral("numec_coord"), 4, resultatJSONCoordinatorNumec());
    // Opens the competitions array and its one object; the epreuves array opened further on nests
    // inside it, and the closing text at the end must match both.
    t.raw(QStringLiteral("   \"competitions\"   : [{"));
    t.member(11, QStringLiteral("id"), n(d.competition.id))
        .member(6, QStringLiteral("journee"), n(d.journee.numero))
        .member(9, QStringLiteral("rang"), rang)
        .member(8, QStringLiteral("indiv"), indiv)
        .member(8, QStringLiteral("equip"), equip)
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(7, QStringLiteral("valeur"), valeur)
        .raw(QStringLiteral("    \"epreuves\" : [{"))
        .member(21, QStringLiteral("id"), n(d.epreuve.id))
        .member(10, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(17, QStringLiteral("valeur"), valeur)
        .member(19, QStringLiteral("rang"), rang)
        .member(20, QStringLiteral("cat"), resultatGenreCatForCompetitionEpreuve(d.competition.id, d.epreuve.id), true,
                js_DeuxPoints);
    // The debug member stands before indiv and equip so that equip, the one written without a
    // comma, stays last whether or not there is a debug text.
    if (!sDebug.isEmpty())
        t.member(0, QStringLiteral("debug"), sDebug);
    t.member(18, QStringLiteral("indiv"), indiv).member(18, QStringLiteral("equip"), equip, false);
    // Closes in turn the event object, the epreuves array, the competition object, the
    // competitions array and the entry's own object.
    t.raw(QString(18, QLatin1Char(' ')) + QStringLiteral("}]}]}"));
    return t.text();
}

void prepareResultatsRaquettes(TInscriptionsExpertRaquettes &tree, int nCompet, int nEpreuve, QString &jsonEquipe,
                               QString &jsonIndividuel, QStringList *nonEnvoyes, QStringList *envoyes)
{
    jsonEquipe.clear();
    jsonIndividuel.clear();
    const bool equipe = tree.isChampionnatEquipe();
    for (const auto &competition : tree.competitions) {
        if (nCompet != EMPTY_INT_ID && competition->data.identifiant != nCompet)
            continue;
        for (const auto &epreuve : competition->epreuves) {
            if (nEpreuve != EMPTY_INT_ID && epreuve->data.identifiant != nEpreuve)
                continue;
            for (const auto &j : epreuve->journees) {
                // The day is made current before its manager is asked and before any ranking is
                // computed; keep this order when adding a step.
                tree.setCurrentJournee(j->data.competition, j->data.epreuve, j->data.numero);
                TRaquettesJourneeManager *manager = tree.journeeManager(*j);
                if (!manager)
                    continue;
                const QString journee = QStringLiteral("« %1 - %2 », journée %3 du %4 : ")
                                            .arg(competition->data.libelle, epreuve->data.libelle)
                                            .arg(j->data.numero)
                                            .arg(dateDisplay(j->data.date_debut));
                // a day still playing sends nothing, and the summary says so
                if (const recRaquettesClassementAttente attente = raquettesClassementAttente(tree, *j);
                    !attente.possible()) {
                    if (nonEnvoyes)
                        *nonEnvoyes << journee + QStringLiteral("pas de classement final, ") + attente.resume() + u'.';
                    continue;
                }
                int classes = 0;
                // A day with a draw takes its ranking from the draw; one without takes the places
                // computed from its pools' matches.
                if (tree.hasTableau(*j)) {
                    manager->fillTableaux(tree, *j, false);
                    if (!manager->tableaux)
                        continue;
                    manager->tableaux->calculateClassement(tree, *j, tree.feedbacks);
                    classes = int(manager->tableaux->classement_final.classement.size());
                    if (classes > 0)
                        exportTableau(*j, *manager->tableaux, equipe, jsonEquipe, jsonIndividuel);
                } else {
                    manager->calculatePoulesMatchsClassement(tree, *j);
                    // the final places are written first: a refused write sends nothing stale
                    if (!manager->calculateTableauIndices(tree, *j))
                        throw std::runtime_error("Les places finales des poules n'ont pas pu être enregistrées.");
                    // Reads tableau.indice of the entries, which the steps above compute, so it
                    // must come after them.
                    classes = exportPoules(*j, equipe, jsonEquipe, jsonIndividuel);
                }
                if (envoyes && classes > 0)
                    *envoyes << journee + (classes == 1
                                               ? (equipe ? QStringLiteral("classement final d'une équipe.")
                                                         : QStringLiteral("classement final d'un participant."))
                                               : QStringLiteral("classement final de %1 %2.")
                                                     .arg(classes)
                                                     .arg(equipe ? QStringLiteral("équipes")
                                                                 : QStringLiteral("participants")));
            }
        }
    }
    // Brackets are added once, after the last day. With nothing to send the text stays empty
    // instead of becoming an empty array.
    if (!jsonIndividuel.isEmpty())
        jsonIndividuel = QLatin1Char('[') + jsonIndividuel + QLatin1Char(']');
    if (!jsonEquipe.isEmpty())
        jsonEquipe = QLatin1Char('[') + jsonEquipe + QLatin1Char(']');
}

QVector<recEnvoiResultats> exportResultatsRaquettes(const recEnvoiDemande &demande)
{
    QVector<recEnvoiResultats> envois;
    try {
        const auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        for (const auto &competition : tree->competitions) {
            if (demande.nCompetitionId != EMPTY_INT_ID && competition->data.identifiant != demande.nCompetitionId)
                continue;
            for (const auto &epreuve : competition->epreuves) {
                recEnvoiResultats e;
                // Asked for one competition and one event at a time, so that each request holds a
                // single event's results and its own summary lines.
                prepareResultatsRaquettes(*tree, competition->data.identifiant, epreuve->data.identifiant, e.equipe,
                                          e.individuel, &e.nonEnvoyes, &e.envoyes);
                // An event with no results but with a reason in nonEnvoyes still makes a request,
                // so that the reason is not lost.
                if (isJsonResultatVide(e.individuel) && isJsonResultatVide(e.equipe) && e.nonEnvoyes.isEmpty())
                    continue;
                e.categorie = competition->data.libelle + QStringLiteral(" - ") + epreuve->data.libelle;
                e.description = QStringLiteral("Raquettes - ") + e.categorie;
                e.sport = QStringLiteral("Raquettes");
                envois << e;
            }
        }
    } catch (const std::exception &e) {
        // a draw that cannot be read sends nothing of the championship
        ShowError(QStringLiteral("Les résultats des raquettes n'ont pas pu être préparés : ") +
                  QString::fromUtf8(e.what()));
        // Requests already built for earlier events are dropped too.
        return {};
    }
    return envois;
}

TEnvoiForme envoiResultatsRaquettes()
{
    return formeGenerique(QStringLiteral("Envoi des résultats des RAQUETTES..."),
                          QStringLiteral("Resultats du Raquettes envoyés - succès"),
                          QStringLiteral("Resultats du Raquettes envoyés - erreur : "));
}
