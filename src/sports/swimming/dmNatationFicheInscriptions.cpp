/*
 * Turns a round's entries into rows ordered by timetable rank and grouped by heat and lane, then
 * shows them as one preview. printFicheInscriptions runs two passes over the same entries, and in
 * each fillFicheInscriptions rebuilds the shared dataset before that pass's template is loaded and
 * prepared. Pages pile up in the report from one pass to the next but rows do not, so a pass must
 * be prepared before the next one refills the dataset. The module is one instance for the program,
 * so pages of an earlier print are cleared first.
 */
#include "sports/swimming/dmNatationFicheInscriptions.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationTourManager.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QFileInfo>

namespace {

const QString MODELE_INDIVIDUEL = QStringLiteral("natation_inscriptions.fr3");
const QString MODELE_RELAIS = QStringLiteral("natation_inscriptions_relais.fr3");

bool modeleExiste(const QString &sFileName)
{
    // The directory and the file name are joined as they stand, so the directory has to end with
    // its separator.
    if (QFileInfo(GetCommonAppDataDirectoryReport() + sFileName).isFile())
        return true;
    MessageDlg(missingTemplateMessage(), mtError, {mbOK});
    return false;
}

// Pads with leading zeros so that keys compared as text follow the order of their numbers: lead(7,
// 3) gives "007", which sorts before "012", where a bare "7" would sort after "12".
QString lead(int n, int nDigits)
{
    return leadPrefixeChar(QString::number(n), nDigits, QLatin1Char('0'));
}

} // namespace

TDataModuleNatationFicheInscriptions::TDataModuleNatationFicheInscriptions()
{
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetData);
}

TDataModuleNatationFicheInscriptions &DataModuleNatationFicheInscriptions()
{
    // Built on the first call and kept until the program ends, so its dataset and report outlive a
    // print.
    static TDataModuleNatationFicheInscriptions module;
    return module;
}

// Adds one row per entry that passes the filters of kind, competition, event, day and round. The
// dataset's index does the sorting, so the entries may come in any order.
void TDataModuleNatationFicheInscriptions::fillFicheInscriptions(const TInscriptions &iInscriptions, int nCompetition,
                                                                 int nEpreuve, int nJourneeNumero, int nCategorie,
                                                                 bool bRelais)
{
    const QString champs = bRelais
                               ? QStringLiteral("COMPETITION_X;COMPETITION;EPREUVE_X;EPREUVE;JOURNEE_X;JOURNEE;"
                                                "SERIE_X;SERIE;RELAIS_X;RELAIS;COULOIR;ELEVE;PERF_REF;ETABLISSEMENT")
                               : QStringLiteral("COMPETITION_X;COMPETITION;EPREUVE_X;EPREUVE;JOURNEE_X;JOURNEE;"
                                                "SERIE_X;SERIE;COULOIR;ELEVE;PERF_REF;ETABLISSEMENT");
    // RELAIS_X comes after the lane to keep the members of one relay together. Without it, two
    // relays that both show "-" as their lane would have their swimmers mixed by name.
    const QString index = bRelais ? QStringLiteral("COMPETITION_X;EPREUVE_X;JOURNEE_X;SERIE_X;COULOIR;RELAIS_X;ELEVE")
                                  : QStringLiteral("COMPETITION_X;EPREUVE_X;JOURNEE_X;SERIE_X;COULOIR;ELEVE");
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, champs, index, 250);

    const auto programme = TProgrammePrevisionnel::createWithInscription(&iInscriptions);
    TNatationTourManager finales;
    const int nbQualifies = igCurrentChampionnat.getParamNbQualifies();
    // The qualification is worked out just for the finals: a heat lists its entries whether or not
    // they qualify later.
    if (nCategorie != NATATION_TOUR_SERIE)
        finales.manage(iInscriptions, nbQualifies, nbQualifies);
    const QString tour = getCurrentChampionnatTour(nCategorie);
    // Ranks already looked up, by competition, event and day, so that getRang runs once per key
    // and not once per entry.
    QHash<QString, int> rangs;

    for (int i = 0; i < iInscriptions.count(); ++i) {
        const TInscription &inscription = *iInscriptions.item(i);
        const rInscription &d = inscription.data;
        if (d.competition.is_relais != bRelais)
            continue;
        // The three criteria are independent, and EMPTY_INT_ID switches off the one it is given
        // for.
        if ((nCompetition != EMPTY_INT_ID && nCompetition != d.competition.id) ||
            (nEpreuve != EMPTY_INT_ID && nEpreuve != d.epreuve.id) ||
            (nJourneeNumero != EMPTY_INT_ID && nJourneeNumero != d.journee.numero))
            continue;
        if (nCategorie != NATATION_TOUR_SERIE) {
            // A relay qualifies as a whole, so its members share an identifier made from the team
            // and relay ids; a swimmer is known by the entry's own identifier.
            const QString identifiant = bRelais ? TNatationTourManager::getIdentifiantRelais(d.equipe.id, d.relais.id)
                                                : QString::number(d.identifiant);
            const enumNatationTour q =
                finales.estQualifie({identifiant, d.competition.id, d.epreuve.id, d.journee.numero});
            if ((nCategorie == NATATION_TOUR_FINALE_A && q != nt_Finale_A) ||
                (nCategorie == NATATION_TOUR_FINALE_B && q != nt_Finale_B))
                continue;
        }
        const int serie = TRgNatationGet::getInscriptionSerieFor(nCategorie, inscription);
        const int ligne = TRgNatationGet::getInscriptionLigneFor(nCategorie, inscription);
        const int etat = TRgNatationGet::getInscriptionEtatFor(nCategorie, inscription);
        // The seeding time depends on the round: the reference time for the heats, the time swum
        // in the heat for a final.
        const int reference =
            nCategorie == NATATION_TOUR_SERIE ? natationOf(d).reference.perf : natationOf(d).serie.perf;
        const QString rangKey =
            QStringLiteral("%1|%2|%3").arg(d.competition.id).arg(d.epreuve.id).arg(d.journee.numero);
        if (!rangs.contains(rangKey))
            rangs.insert(rangKey, programme->getRang(d.competition.id, d.epreuve.id, d.journee.numero, nCategorie, 1));

        ds.append();
        // Fixed widths keep the parts of the key from running into each other. Rank 2, competition
        // 12, event 7, day 1 give "002" + "00012" + "00007" + "001", so the timetable rank decides
        // first and the ids separate events of equal rank.
        ds.setValue(QStringLiteral("COMPETITION_X"), lead(rangs.value(rangKey), 3) + lead(d.competition.id, 5) +
                                                         lead(d.epreuve.id, 5) + lead(d.journee.numero, 3));
        ds.setValue(QStringLiteral("COMPETITION"), d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle +
                                                       QStringLiteral(" - ") + d.groupes + QStringLiteral(" - ") +
                                                       tour);
        // Not padded, which does not disturb the order: the event id and the day are already part
        // of COMPETITION_X, so both are constant within one of its values.
        ds.setValue(QStringLiteral("EPREUVE_X"), QString::number(d.epreuve.id));
        ds.setValue(QStringLiteral("EPREUVE"), d.epreuve.libelle);
        ds.setValue(QStringLiteral("JOURNEE_X"), QString::number(d.journee.numero));
        ds.setValue(QStringLiteral("JOURNEE"), QStringLiteral("Journée : ") + dateDisplay(d.journee.debut));
        ds.setValue(QStringLiteral("SERIE_X"), QString::number(serie));
        ds.setValue(QStringLiteral("SERIE"),
                    serie < 1 ? QStringLiteral("Aucune série") : QStringLiteral("Série ") + QString::number(serie));
        if (bRelais) {
            ds.setValue(QStringLiteral("RELAIS_X"), QString::number(d.relais.id));
            ds.setValue(QStringLiteral("RELAIS"), d.relais.nom);
        }
        // A state takes the place of the lane, even when a lane is known; lane 0 means none was
        // given and prints as a dash.
        ds.setValue(QStringLiteral("COULOIR"), etat != NATATION_ETAT_NONE ? getNatationEtat(etat, false)
                                               : ligne == 0               ? QStringLiteral("-")
                                                                          : QString::number(ligne));
        ds.setValue(QStringLiteral("ELEVE"), d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom + QStringLiteral("\r\n") +
                                                 d.competition.libelle + QLatin1Char(' ') + d.epreuve.libelle);
        ds.setValue(QStringLiteral("PERF_REF"), performancesBddToDisplay(reference));
        ds.setValue(QStringLiteral("ETABLISSEMENT"),
                    d.eleve.association.sigle + QStringLiteral(" - ") + d.eleve.association.nom);
        ds.post();
    }
}

bool TDataModuleNatationFicheInscriptions::printFicheInscriptions(const QString &, int, int nCompetition, int nEpreuve,
                                                                  int nJourneeNumero, int nCategorie,
                                                                  const TInscriptions &iInscriptions)
{
    report.preparedPages().clear();
    if (!modeleExiste(MODELE_INDIVIDUEL))
        return false;
    bool bPrepared = false;
    for (const bool bRelais : {false, true}) {
        if (bRelais && !modeleExiste(MODELE_RELAIS))
            return false;
        fillFicheInscriptions(iInscriptions, nCompetition, nEpreuve, nJourneeNumero, nCategorie, bRelais);
        // A pass without rows adds no page, and bPrepared stays false, so the relays can still
        // become the first part.
        if (ClientDataSetData.isEmpty())
            continue;
        report.clear();
        if (!loadPrintTemplate(bRelais ? MODELE_RELAIS : MODELE_INDIVIDUEL, false, !bPrepared))
            return false;
        createAndFillChampionnatHeader(ClientDataSetHeader);
        // True starts a new set of pages, false appends to it. Testing bPrepared and not bRelais
        // keeps this right when there is no individual swim.
        report.prepareReport(!bPrepared);
        bPrepared = true;
    }
    if (!bPrepared) {
        ShowMessage(QStringLiteral("Aucune inscription ne peut être imprimée !"));
        return false;
    }
    displayPreparedReport(report);
    return true;
}
