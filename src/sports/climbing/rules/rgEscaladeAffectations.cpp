/*
 * Gives rope teams a passage order per requested discipline, or puts it back to 0, and stores it
 * as a result of both climbers. initialise and remove fill FOrdres with one entry per team and
 * discipline, then call ecrit, which finds the climbers' entries, writes in one transaction and
 * afterwards updates the objects in memory. The order comes from a sorted map: the team's key
 * places it, and its position becomes its number. FOrdres and the lists in journees hold plain
 * pointers to the teams, which must therefore outlive their use.
 */
#include "sports/climbing/rules/rgEscaladeAffectations.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"

#include <QRandomGenerator>

namespace {

bool isSelected(const TEscaladeCordees &g, int nCompetitionId, int nEpreuveId, int nJournee)
{
    // With EMPTY_INT_ID as competition, the event and the day are not looked at.
    return nCompetitionId == EMPTY_INT_ID || g.isSame(nCompetitionId, nEpreuveId, nJournee);
}

int typeResultat(enumModeCordee mode)
{
    // Speed leaves the switch and falls to the last return, so the function ends with a value
    // whatever the mode.
    switch (mode) {
    case mcp_Bloc:
        return TYPE_RESULTAT_ESCALADE_PASSAGE_BLOC;
    case mcp_Voie:
        return TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE;
    case mcp_Vitesse:
        break;
    }
    return TYPE_RESULTAT_ESCALADE_PASSAGE_VITESSE;
}

// A template because the rope team's passages have an unnamed type of their own, while the entry's
// have another; both offer the same three fields. The result is a reference, as ecrit assigns
// through it.
template <class Passages> int &passage(Passages &p, enumModeCordee mode)
{
    switch (mode) {
    case mcp_Bloc:
        return p.bloc;
    case mcp_Voie:
        return p.difficulte;
    case mcp_Vitesse:
        break;
    }
    return p.vitesse;
}

QString etatStr(int nEtat)
{
    return nEtat == 0 ? QString() : getParticipantEtat(nEtat, false, cs_Escalade);
}

} // namespace

TRgEscaladeAffectations::TRgEscaladeAffectations(TEscaladeTirage tirage) : FTirage(std::move(tirage))
{
    // An empty function, the default argument, is replaced here, so the code below can call
    // FTirage without testing it. bounded() leaves out its upper limit: 9999 itself is not drawn.
    if (!FTirage)
        FTirage = [] { return int(QRandomGenerator::global()->bounded(9999)); };
}

TRgEscaladeJourneesAffectations &TRgEscaladeAffectations::getJournee(int nCompetition, int nEpreuve, int nJournee)
{
    // The groups are held by unique_ptr, so a reference returned earlier stays valid when a later
    // call makes the vector grow.
    for (const auto &j : journees)
        if (j->isSame(nCompetition, nEpreuve, nJournee))
            return *j;
    auto j = std::make_unique<TRgEscaladeJourneesAffectations>();
    j->competition = nCompetition;
    j->epreuve = nEpreuve;
    j->journee = nJournee;
    journees.push_back(std::move(j));
    return *journees.back();
}

void TRgEscaladeAffectations::entete(const TEscaladeCordees &g, int nMode, bool bDecroissant)
{
    feedbacks << QStringLiteral("Traitement de la compétition : ") + g.competition.libelle + QStringLiteral(" - ") +
                     g.epreuve.libelle + QStringLiteral(" - J") + QString::number(g.journee.numero);
    feedbacks << QStringLiteral("   - Mode :") + getAffectationModeToStr(nMode);
    feedbacks << QStringLiteral("   - Tri  :") +
                     (bDecroissant ? QStringLiteral("DECROISSANT") : QStringLiteral("CROISSANT"));
}

void TRgEscaladeAffectations::ordonne(const std::map<QString, TEscaladeCordee *> &liste, enumModeCordee mode,
                                      bool bDecroissant)
{
    // Also the case of a discipline that was requested but that the event does not offer: its list
    // stayed empty, and no title is written.
    if (liste.empty())
        return;
    // Indexed by the mode, so the titles must stay in the order of the values of enumModeCordee.
    const char *titres[] = {"BLOCS", "DIFFICULTES", "VITESSES"};
    feedbacks << QStringLiteral("           ") + QLatin1String(titres[mode]);
    int i = 0;
    for (const auto &[key, c] : liste) {
        // The map is walked by rising key in both directions, and only the number changes: three
        // teams get 1, 2, 3 when rising and 3 - 0, 3 - 1, 3 - 2, so 3, 2, 1, when falling.
        const int ordre = bDecroissant ? int(liste.size()) - i : i + 1;
        feedbacks << QStringLiteral("   cordée : %1(%2) = %3").arg(c->nom, key).arg(ordre);
        FOrdres.push_back({c, mode, ordre});
        ++i;
    }
}

bool TRgEscaladeAffectations::initialise(TInscriptions &inscriptions, TEscaladeCordeesCompetitions &cordees,
                                         int nCompetitionId, int nEpreuveId, int nJournee,
                                         recEscaladeDisciplines demandees, TEpreuvesParametres &parametres)
{
    // ecrit works from this member, so orders left by an earlier call would be written again if it
    // were not emptied.
    FOrdres.clear();
    for (const auto &[key, g] : cordees.competitions) {
        if (!isSelected(*g, nCompetitionId, nEpreuveId, nJournee))
            continue;
        const recEpreuvesParametresCompetitionValues p = parametres.getParametres(g->competition.id, g->epreuve.id);
        const recEscaladeTypeEpreuve &types = escaladeParametresOf(p).type_epreuve;
        entete(*g, p.affectations.mode, p.affectations.decroissant);
        TRgEscaladeJourneesAffectations &j = getJournee(g->competition.id, g->epreuve.id, g->journee.numero);
        for (const auto &[nom, c] : g->cordees) {
            if (c->etat != 0) {
                feedbacks << QStringLiteral("   cordée : ") + etatStr(c->etat);
                // A team whose state is not 0 gets order 0 in the three disciplines and stays out
                // of the lists. It thus takes no number from the others: of four teams with one
                // such, the rest are numbered 1 to 3.
                for (enumModeCordee mode : {mcp_Voie, mcp_Bloc, mcp_Vitesse})
                    FOrdres.push_back({c.get(), mode, 0});
                continue;
            }
            feedbacks << QStringLiteral("   cordée : ") + c->nom;
            // Each line ties a discipline to its list by reference, so one loop fills all three. A
            // discipline counts when it is both requested and offered by the event's parameters.
            const struct {
                bool bOui;
                enumModeCordee mode;
                std::map<QString, TEscaladeCordee *> &liste;
                const char *libelle;
            } disciplines[] = {
                {demandees.bloc && types.bloc, mcp_Bloc, j.cordees.bloc, "           BLOC - identifiant : "},
                {demandees.difficulte && types.difficulte, mcp_Voie, j.cordees.difficulte,
                 "           DIFFICULTE - identifiant : "},
                {demandees.vitesse && types.vitesse, mcp_Vitesse, j.cordees.vitesse,
                 "           VITESSE - identifiant : "},
            };
            for (const auto &d : disciplines) {
                if (!d.bOui)
                    continue;
                // The key is asked anew for each discipline, so in draw mode a team can come first
                // on the boulders and last in speed. emplace would drop a second team with an
                // equal key; the id closing the key prevents that when two teams draw the same
                // number.
                const QString cle = c->getAffectationIdentifiant(p.affectations.mode, FTirage);
                d.liste.emplace(cle, c.get());
                feedbacks << QLatin1String(d.libelle) + cle;
            }
        }
        // Numbering waits until the group's teams are all listed, because a team's position, and
        // in falling order the count too, depends on the complete list.
        if (demandees.difficulte)
            ordonne(j.cordees.difficulte, mcp_Voie, p.affectations.decroissant);
        if (demandees.bloc)
            ordonne(j.cordees.bloc, mcp_Bloc, p.affectations.decroissant);
        if (demandees.vitesse)
            ordonne(j.cordees.vitesse, mcp_Vitesse, p.affectations.decroissant);
    }
    // The outcome is kept aside so that the feedback is shown after a refused write as well.
    const bool bEcrit = ecrit(inscriptions);
    if (!feedbacks.isEmpty())
        displayFeedbacks(QStringLiteral("Escalade_Affectations"), &feedbacks);
    return bEcrit;
}

bool TRgEscaladeAffectations::remove(TInscriptions &inscriptions, TEscaladeCordeesCompetitions &cordees,
                                     int nCompetitionId, int nEpreuveId, int nJournee, recEscaladeDisciplines demandees,
                                     TEpreuvesParametres &parametres)
{
    FOrdres.clear();
    for (const auto &[key, g] : cordees.competitions) {
        if (!isSelected(*g, nCompetitionId, nEpreuveId, nJournee))
            continue;
        const recEpreuvesParametresCompetitionValues p = parametres.getParametres(g->competition.id, g->epreuve.id);
        entete(*g, p.affectations.mode, p.affectations.decroissant);
        // Neither the team's state nor the disciplines offered by the event matter here: what was
        // requested goes back to 0 for all teams of the group.
        for (const auto &[nom, c] : g->cordees) {
            feedbacks << QStringLiteral("   cordée : ") + etatStr(c->etat);
            if (demandees.difficulte)
                FOrdres.push_back({c.get(), mcp_Voie, 0});
            if (demandees.bloc)
                FOrdres.push_back({c.get(), mcp_Bloc, 0});
            if (demandees.vitesse)
                FOrdres.push_back({c.get(), mcp_Vitesse, 0});
        }
    }
    return ecrit(inscriptions);
}

bool TRgEscaladeAffectations::ecrit(TInscriptions &inscriptions)
{
    // the entries of every climber, found before the transaction opens
    struct TEcriture {
        rInscription *entree;
        enumModeCordee mode;
        int ordre;
    };
    std::vector<TEcriture> ecritures;
    // One order gives up to two writes, one per climber. A vacant place is passed over, and so is
    // a climber whose entry is not found in inscriptions.
    for (const TOrdre &o : FOrdres)
        for (const recEscaladeCordeeGrimpeur *g : {&o.cordee->grimpeurs.g1, &o.cordee->grimpeurs.g2}) {
            if (!TEscaladeCordee::isCorrectGrimpeur(*g))
                continue;
            if (TInscription *i = inscriptions.getInscriptionEpreuve(g->inscription.compet, g->inscription.epreuve,
                                                                     g->inscription.id, g->inscription.journee))
                ecritures.push_back({&i->data, o.mode, o.ordre});
        }
    const bool bEcrit = runWritesInTransaction(QStringLiteral("TRgEscaladeAffectations"), [&] {
        for (const TEcriture &e : ecritures)
            mustWrite(insertOrUpdateResultat(e.entree->eleve.numec_eleve, e.entree->structure.numec,
                                             e.entree->competition.id, e.entree->epreuve.id, QString::number(e.ordre),
                                             typeResultat(e.mode)));
    });
    // The loops below must stay behind this return, or memory would show orders the database does
    // not hold.
    if (!bEcrit)
        return false;
    // The team and the entries each keep their own copy of the order, so both are set. addGrimpeur
    // reads the team's passages from an entry, and teams gathered again from these entries thus
    // find the same numbers.
    for (const TOrdre &o : FOrdres)
        passage(o.cordee->passages, o.mode) = o.ordre;
    for (const TEcriture &e : ecritures)
        passage(escaladeOf(*e.entree).passages, e.mode) = e.ordre;
    return true;
}
