/*
 * Turns the entries of one race, or of all races, into a table of placed runners and shows it as a
 * report. The constructor binds the table to the report once; prepare loads the template, then
 * rebuilds the header and the rows, and print displays the report only when prepare returns true.
 * The program shares one module, so a new prepare works on the same tables as the print before it.
 */
#include "sports/orientation/dmOrientationClassement.h"

#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportRules.h"
#include "sports/orientation/rules/uOrientationInscription.h"

TDataModuleOrientationClassement::TDataModuleOrientationClassement()
{
    report.registerDataSet(QStringLiteral("frxDBDatasetOrientation"), &ClientDataSetData);
}

TDataModuleOrientationClassement &dataModuleOrientationClassement()
{
    // Built at the first call and kept until the program ends, so callers must not delete it.
    static TDataModuleOrientationClassement module;
    return module;
}

bool TDataModuleOrientationClassement::prepare(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId)
{
    if (!loadPrintTemplate(ORIENTATION_CLASSEMENT_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    // COURSE_X and RANG_X are text keys, padded with zeros so that text order agrees with number
    // order: place 2 becomes 000002 and comes before 000010.
    initClientDatasetFieldDefs(ClientDataSetData,
                               QStringLiteral("COURSE_X;COURSE;RANG_X;PLACE;COUREUR;ASSOCIATION;TEMPS"),
                               QStringLiteral("COURSE_X;RANG_X"));
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        const recInscriptionTourValues &c = orientationOf(r).course;
        // An id of zero or less turns its filter off, which is how -9999 selects all races. The
        // tests on the active flag and the place apply in both cases, so an entry with place 0
        // gets no row.
        if ((nCompetitionId > 0 && r.competition.id != nCompetitionId) ||
            (nEpreuveId > 0 && r.epreuve.id != nEpreuveId) || r.flag_actif == 0 || c.place <= 0)
            continue;
        ClientDataSetData.append();
        // Competition 1910 and event 91 give 0000001910-0000000091. Unpadded, 91 would sort after
        // 1910 as text.
        ClientDataSetData.setValue(QStringLiteral("COURSE_X"), QStringLiteral("%1-%2")
                                                                   .arg(r.competition.id, 10, 10, QLatin1Char('0'))
                                                                   .arg(r.epreuve.id, 10, 10, QLatin1Char('0')));
        ClientDataSetData.setValue(QStringLiteral("COURSE"),
                                   r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
        // equal times share the place: the runners' names keep one order
        ClientDataSetData.setValue(
            QStringLiteral("RANG_X"),
            QStringLiteral("%1 %2 %3").arg(c.place, 6, 10, QLatin1Char('0')).arg(r.eleve.nom, r.eleve.prenom));
        ClientDataSetData.setValue(QStringLiteral("PLACE"), printPlace(c.place, c.etat));
        ClientDataSetData.setValue(QStringLiteral("COUREUR"), printEleve(r.eleve.nom, QString(), r.eleve.prenom));
        ClientDataSetData.setValue(QStringLiteral("ASSOCIATION"), r.eleve.association.sigle);
        // The current championship, not the list passed in, picks the rules that format the time,
        // so it must be the one the entries belong to.
        ClientDataSetData.setValue(
            QStringLiteral("TEMPS"),
            sportRules(igCurrentChampionnat.getChampionnatSport()).performanceText(r, c.performance, QString()));
        ClientDataSetData.post();
    }
    // Also true when no entry passed the filters: only a template that fails to load stops the
    // print.
    return true;
}

void TDataModuleOrientationClassement::print(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId)
{
    if (prepare(inscriptions, nCompetitionId, nEpreuveId))
        displayReport(report);
}
