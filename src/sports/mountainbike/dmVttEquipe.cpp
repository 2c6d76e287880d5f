/*
 * Turns the entries of a team championship, which hold one record per member, into report rows
 * with one row per team. The sheets and the results filter the entries, gather them with
 * TEquipesParGroupe, write each team to the dataset inherited from TDataModuleVtt and show the
 * report. The planned programme goes straight to the inherited printProgramme. GROUP_X and SORT_X
 * are text keys that the dataset is ordered by, so their numbers are padded to a fixed width.
 */
#include "sports/mountainbike/dmVttEquipe.h"

#include "core/uDateTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uEquipes.h"
#include "model/uInscriptions.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"
#include "sports/mountainbike/uVttOutils.h"

#include <QHash>

#include <memory>
#include <vector>

namespace {

using vtt::f;

QString temps(int nValue)
{
    return vttEquipe_GetDisplayPerformance(nValue, true);
}

// A team with a state shows the short text of that state and no place. In debug mode a tie value
// is added in brackets, so an exaequo of 2 ends the place with [2].
QString placeEquipe(const TInscriptionsEquipe &e)
{
    if (e.etat != 0)
        return getParticipantEtat(e.etat, true, cs_Vtt_Equipe);
    QString s = printPlace(e.place, 0);
    if (igSession.mode_debug && e.exaequo > 0)
        s += QStringLiteral("[%1]").arg(e.exaequo);
    return s;
}

// Competitions 12 and 120 must never share a group: ids padded before they join.
QString competitionEpreuveX(const TInscriptionsEquipe &e)
{
    return leadPrefixeIntChar(e.competition.id, 8) + leadPrefixeIntChar(e.epreuve.id, 8);
}

// The teams of each competition and event (and day) apart: a team entered in
// two competitions gives one row in each, with its members there only.
class TEquipesParGroupe {
public:
    // With bParJournee the day joins the key, so a team riding on two days gives two rows; without
    // it the days fall together.
    explicit TEquipesParGroupe(bool bParJournee) : FParJournee(bParJournee) {}
    void add(const TInscription &inscription)
    {
        const rInscription &d = inscription.data;
        // Fixed widths keep the parts apart: 8 characters for the competition, 8 for the event
        // and, if asked, 4 for the day.
        QString cle = leadPrefixeIntChar(d.competition.id, 8) + leadPrefixeIntChar(d.epreuve.id, 8);
        if (FParJournee)
            cle += leadPrefixeIntChar(d.journee.numero, 4);
        auto it = FIndex.constFind(cle);
        if (it == FIndex.constEnd()) {
            // The size is read before the push_back below, so it is the position the new group
            // will take: 0 for the first, 1 for the second.
            it = FIndex.insert(cle, int(FGroupes.size()));
            FGroupes.push_back(std::make_unique<TInscriptionsEquipes>());
        }
        FGroupes.at(size_t(*it))->addEquipe(inscription);
    }
    // The pointers are borrowed from the groups, so this object has to outlive the list. Groups
    // come in the order their first entry was met; the final order is left to the dataset's keys.
    std::vector<const TInscriptionsEquipe *> equipes() const
    {
        std::vector<const TInscriptionsEquipe *> out;
        for (const auto &g : FGroupes)
            for (const auto &e : g->list)
                out.push_back(e.get());
        return out;
    }

private:
    bool FParJournee;
    QHash<QString, int> FIndex;
    std::vector<std::unique_ptr<TInscriptionsEquipes>> FGroupes;
};

// Entries without a team are refused. An empty competition id accepts every competition and the
// event is then not looked at; otherwise competition and event must both match.
bool equipeDansImpression(const rInscription &d, int nCompetitionId, int nEpreuveId)
{
    return d.equipe.id > 0 &&
           (nCompetitionId == EMPTY_INT_ID || (d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId));
}

} // namespace

// Built at the first call and shared afterwards, so each print reuses the same report and dataset.
TDataModulePrintVttEquipe &DataModulePrintVttEquipe()
{
    static TDataModulePrintVttEquipe module;
    return module;
}

// The false leaves out the EPREUVE column, which names the kind of event and is for the individual
// programme.
void TDataModulePrintVttEquipe::printVttEquipeProgrammePrevisionnel()
{
    printProgramme(QStringLiteral("vtt_equipe_programme_previsionnel.fr3"), *TVttEquipeProgrammePrevisionnel::create(),
                   false);
}

// Prints the sheets on which the results are written by hand, so teams that already have a state
// are left out. Each group takes its hours and rank from the planned programme.
void TDataModulePrintVttEquipe::printVttEquipeSaisie(const TInscriptions &inscriptions, int nCompetitionId,
                                                     int nEpreuveId, int nJournee)
{
    if (!startPrint(QStringLiteral("vtt_equipe_feuille_saisie.fr3")))
        return;
    const auto programme = TVttEquipeProgrammePrevisionnel::create();
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("GROUP_X;SORT_X;ORDRE;DOSSARD;EQUIPE;ETABLISSEMENT;MEMBRES;REFERENCE;"
                                              "COMPETITION;EPREUVE;JOURNEE"),
                               QStringLiteral("GROUP_X;SORT_X"));
    // Grouped by day as well, because each day has its own hours and passage order.
    TEquipesParGroupe equipes(true);
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        // The state is tested on each member's entry, before the members are gathered into a team.
        if (equipeDansImpression(d, nCompetitionId, nEpreuveId) &&
            (nJournee == EMPTY_INT_ID || d.journee.numero == nJournee) && vttEquipeOf(d).etat == 0)
            equipes.add(*inscriptions.item(i));
    }
    for (const TInscriptionsEquipe *e : equipes.equipes()) {
        const recOrdreProgrammePrevisionnel pp =
            programme->getOrdrePP(e->competition.id, e->epreuve.id, e->journee.numero, te_None);
        const auto &h = pp.horaires;
        const QString aucun = QStringLiteral("--:--");
        ds.append();
        // The programme's order leads the key, so the groups print as planned; competition, event
        // and date then keep apart groups that have the same order.
        ds.setValue(f("GROUP_X"),
                    leadPrefixeIntChar(pp.ordre, 3) + competitionEpreuveX(*e) + convertDateToYYYYMMDD(e->journee.date));
        ds.setValue(f("COMPETITION"), e->competition.nom);
        ds.setValue(f("EPREUVE"), e->epreuve.nom);
        ds.setValue(f("JOURNEE"), dateDisplay(e->journee.date) + QStringLiteral(" - ") +
                                      vttHoraireText(h.debut.heure, h.debut.minute, aucun) + QStringLiteral(" - ") +
                                      vttHoraireText(h.fin.heure, h.fin.minute, aucun));
        ds.setValue(f("DOSSARD"), printDossard(e->dossard));
        ds.setValue(f("EQUIPE"), e->nom);
        ds.setValue(f("ETABLISSEMENT"), e->getEtablissement());
        ds.setValue(f("MEMBRES"), e->getMembres());
        ds.setValue(f("REFERENCE"), temps(e->performance_reference));
        ds.setValue(f("ORDRE"), printNullValue(e->ordre_de_passage));
        // Teams follow the passage order, and the name settles equal orders.
        ds.setValue(f("SORT_X"), printPlaceX(e->ordre_de_passage) + e->nom);
        ds.post();
    }
    prepareAndShow();
}

void TDataModulePrintVttEquipe::printVttEquipeResultats(const TInscriptions &inscriptions, int nCompetitionId,
                                                        bool bGroupByAssos, int nEpreuveId)
{
    // Stored before the report is prepared, because reportBeforePrint reads it to show the
    // association header and to choose the page breaks.
    bGroupByAssosSportive = bGroupByAssos;
    if (!startPrint(QStringLiteral("vtt_equipe_resultats.fr3")))
        return;
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("ASSOS_X;GROUP_X;SORT_X;DOSSARD;EQUIPE;ETABLISSEMENT;VILLE;MEMBRES;"
                                              "PERFORMANCE;PERFORMANCE_2;PLACE;ASSOCIATION;COMPETITION;EPREUVE"),
                               QStringLiteral("GROUP_X;SORT_X"));
    // The day is not part of the key here: a team gets one result row per competition and event.
    TEquipesParGroupe equipes(false);
    for (int i = 0; i < inscriptions.count(); ++i)
        if (equipeDansImpression(inscriptions.item(i)->data, nCompetitionId, nEpreuveId))
            equipes.add(*inscriptions.item(i));
    for (const TInscriptionsEquipe *e : equipes.equipes()) {
        // Left empty when the print is not grouped by association, so that it adds nothing in
        // front of GROUP_X.
        const QString assos = bGroupByAssos ? e->getAssociations(true, true, false) : QString();
        ds.append();
        ds.setValue(f("ASSOS_X"), assos);
        ds.setValue(f("ASSOCIATION"), assos);
        ds.setValue(f("GROUP_X"), assos + competitionEpreuveX(*e));
        ds.setValue(f("COMPETITION"), e->competition.nom);
        ds.setValue(f("EPREUVE"), e->epreuve.nom);
        ds.setValue(f("DOSSARD"), printDossard(e->dossard));
        ds.setValue(f("EQUIPE"), e->nom);
        ds.setValue(f("ETABLISSEMENT"), e->getEtablissement());
        ds.setValue(f("VILLE"), e->getVille());
        ds.setValue(f("MEMBRES"), e->getMembres() + QLatin1Char('.'));
        // the time that ranks (less the girls' reduction) beside the time ridden, each under its heading
        ds.setValue(f("PERFORMANCE"), temps(e->performance_2));
        ds.setValue(f("PERFORMANCE_2"), temps(e->performance));
        // The state also leads SORT_X below: with state 0, place 3 sorts before a team without
        // place (9999), and a team with a higher state comes after both.
        ds.setValue(f("PLACE"), placeEquipe(*e));
        // a team without place after the placed ones
        ds.setValue(f("SORT_X"), leadPrefixeIntChar(e->etat, 2) +
                                     (e->place > 0 ? leadPrefixeIntChar(e->place, 4) : QStringLiteral("9999")));
        ds.post();
    }
    prepareAndShow();
}
