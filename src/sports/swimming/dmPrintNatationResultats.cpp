/*
 * Turns swimming entries into report rows and lays the pages out. For the results,
 * prepareResultats runs four parts through preparePart, which loads a template, fills the header
 * and one data set, and leaves the pages to be added to a common report. For the performances of
 * one round, swimmers and relay members share one data set and one template. The grouping flag
 * kept in the module decides both the sort keys and, through reportBeforePrint, which bands are
 * visible, so it has to be set before the rows are filled.
 */
#include "sports/swimming/dmPrintNatationResultats.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uNatationOutils.h"

namespace {

using natation::pad;

constexpr int TAILLE_CHAMP = 100;

// Fields ending in _X are sort keys, and the field of the same name without it holds the printed
// text. The relay fields exist only when bRelais is set, so a caller must write them under the
// same condition.
QString champsResultats(bool bRelais)
{
    return QStringLiteral("ASSOCIATION_X;ASSOCIATION;COMPETITION_X;COMPETITION;JOURNEE_X;JOURNEE;TOUR_X;TOUR;") +
           (bRelais ? QStringLiteral("EQUIPE_X;EQUIPE;") : QString()) +
           QStringLiteral("RANG_X;RANG;ELEVE;PERF;QUALIF;IS_RECORD");
}

// the heats, then final B, then final A
QString tourX(int nTour)
{
    // The keys follow the printing order, not the round constants; any round other than the two
    // finals gets "0" and sorts with the heats.
    return nTour == NATATION_TOUR_FINALE_A   ? QStringLiteral("2")
           : nTour == NATATION_TOUR_FINALE_B ? QStringLiteral("1")
                                             : QStringLiteral("0");
}

} // namespace

TdatamodPrintNatationResultats::TdatamodPrintNatationResultats()
{
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetsData);
    report.registerDataSet(QStringLiteral("frxDBDatasetEquipes"), &ClientDataSetEquipes);
}

// Writes up to three rows per entry, one for each round where it has a time or a state. Starters
// and non-starters are asked for in separate calls, as are swimmers and relays, so an entry's
// rounds can be spread over two parts.
int TdatamodPrintNatationResultats::fillResultats(TMemDataset &ds, const TInscriptions &inscriptions,
                                                  int nCompetitionId, int nJourneeId, TEpreuvesParametres &parametres,
                                                  bool bNonPartants, bool bRelais) const
{
    // The time key comes before the relay key, so relays are ordered by time, and two relays with
    // the same time still keep their own members together.
    QString index = QStringLiteral("ASSOCIATION_X;COMPETITION_X;JOURNEE_X;TOUR_X;RANG_X");
    if (bRelais)
        index += QStringLiteral(";EQUIPE_X");
    initClientDatasetFieldDefs(ds, champsResultats(bRelais), index, TAILLE_CHAMP);
    int rows = 0;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &e = *inscriptions.item(i);
        const rInscription &r = e.data;
        if ((nCompetitionId != -9999 && r.competition.id != nCompetitionId) ||
            (nJourneeId != -9999 && r.journee.numero != nJourneeId))
            continue;
        // The relay part wants a relay competition and an entry placed in a relay; the other part
        // wants a competition that is not for relays. An entry of a relay competition with relay
        // id 0 therefore appears in neither.
        if (bRelais ? !r.competition.is_relais || r.relais.id == 0 : r.competition.is_relais)
            continue;
        for (int t : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B}) {
            const int perf = TRgNatationGet::getInscriptionPerformanceFor(t, e);
            const int etat = TRgNatationGet::getInscriptionEtatFor(t, e);
            // A round with no time and no state was not swum. The second test keeps the row whose
            // non-starter status matches the part asked for: a disqualified swimmer is not a
            // non-starter, so he stays with the ranked ones when bNonPartants is false.
            if ((perf <= 0 && etat == 0) || (etat == NATATION_ETAT_NON_PARTANT) != bNonPartants)
                continue;
            const rAssociation &a = r.eleve.association;
            const int place = TRgNatationGet::getInscriptionPlaceFor(t, e);
            ds.append();
            // Without grouping, all rows share one constant key, so the association group does not
            // split the list and the competition becomes the first real criterion.
            ds.setValue(QStringLiteral("ASSOCIATION_X"), bGroupDataByAssociation
                                                             ? printAssociationSportiveX(a.sigle, a.numec)
                                                             : QStringLiteral("NO_GROUP"));
            ds.setValue(QStringLiteral("ASSOCIATION"),
                        a.sigle + QStringLiteral(" - ") + a.nom + QStringLiteral(", ") + a.ville);
            // each swim of a competition ranked on its own, under its own name
            ds.setValue(QStringLiteral("COMPETITION_X"),
                        nonPartantPrefixe(etat) + pad(r.competition.id, 10) + pad(r.epreuve.id, 10));
            // The state also goes into the competition's key, as a prefix, and into its title, as
            // a suffix, so that non-starters can form a group apart from the same event's results.
            ds.setValue(QStringLiteral("COMPETITION"),
                        r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle + nonPartantSuffixe(etat));
            ds.setValue(QStringLiteral("JOURNEE_X"), pad(r.journee.numero, 10));
            ds.setValue(QStringLiteral("JOURNEE"), dateDisplay(r.journee.debut));
            ds.setValue(QStringLiteral("TOUR_X"), tourX(t));
            ds.setValue(QStringLiteral("TOUR"), getCurrentChampionnatTour(t));
            if (bRelais) {
                // The id comes first because two relays may bear the same name; with the name
                // alone their members would be mixed.
                ds.setValue(QStringLiteral("EQUIPE_X"), QString::number(r.relais.id) + QLatin1Char('_') + r.relais.nom);
                ds.setValue(QStringLiteral("EQUIPE"), r.relais.nom);
            }
            // a round sorts by time, a state last
            ds.setValue(QStringLiteral("RANG_X"), etat != 0 ? QStringLiteral("999999999999") : pad(perf, 8));
            // A state leaves the rank blank, since PERF then carries its text. A time without a
            // place prints "N.C", and place 3 prints "3".
            ds.setValue(QStringLiteral("RANG"), etat != 0   ? QString()
                                                : place > 0 ? QString::number(place)
                                                            : QStringLiteral("N.C"));
            ds.setValue(QStringLiteral("ELEVE"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
            // The state wins over the time: a swimmer with both gets the state and its reason, not
            // the time.
            ds.setValue(QStringLiteral("PERF"),
                        etat != 0 ? printEtatEtMotif(etat, TRgNatationGet::getInscriptionMotifFor(t, e))
                                  : performancesBddToDisplay(perf));
            ds.setValue(QStringLiteral("QUALIF"), qualifiedFinalesToStr(TRgNatationGet::getInscriptionQualifie(t, e)));
            // reportBeforePrint compares this text with "1" to show or hide the record picture.
            ds.setValue(QStringLiteral("IS_RECORD"),
                        isRecords(r.competition.id, r.epreuve.id, perf, etat, true, parametres));
            ds.post();
            ++rows;
        }
    }
    return rows;
}

// Makes the report ready for one of the four parts. False means either that it could not be
// prepared or that it has no row; in both cases the caller lays nothing out for it.
bool TdatamodPrintNatationResultats::preparePart(const TInscriptions &inscriptions, int nCompetitionId, int nJourneeId,
                                                 TEpreuvesParametres &parametres, bool bNonPartants, bool bRelais)
{
    // Swimmers and relays have different templates, so the template is loaded again for each part,
    // non-starters included.
    if (!loadPrintTemplate(bRelais ? NATATION_RESULTATS_RELAIS_PRINT_FILENAME : NATATION_RESULTATS_PRINT_FILENAME,
                           false, true))
        return false;
    // -9999 is the value the member has until prepareResultats stores a championship id.
    if (nPrintChampionnatId == -9999) {
        MessageDlg(QStringLiteral("Impossible de charger le championnat.\r\nOpération annulée"), mtError, {mbOK});
        return false;
    }
    createAndFillChampionnatHeaderEx(ClientDataSetHeader, sPrintStructureNumec, nPrintChampionnatId, QString(), true);
    // The choice must agree with the template: the relay one reads ClientDataSetEquipes, as does
    // its record picture in reportBeforePrint.
    TMemDataset &ds = bRelais ? ClientDataSetEquipes : ClientDataSetsData;
    return fillResultats(ds, inscriptions, nCompetitionId, nJourneeId, parametres, bNonPartants, bRelais) > 0;
}

bool TdatamodPrintNatationResultats::prepareResultats(const QString &sStructureNumec, int nChampionnatId,
                                                      const TInscriptions &inscriptions, int nCompetitionId,
                                                      int nJourneeId, TEpreuvesParametres &parametres,
                                                      bool bGroupByAssociation)
{
    // These members are read further down by preparePart, fillResultats and reportBeforePrint, so
    // they are set before the first part.
    sPrintStructureNumec = sStructureNumec;
    nPrintChampionnatId = nChampionnatId;
    bGroupDataByAssociation = bGroupByAssociation;
    // The pages of the preceding print are removed here once, because the parts are then laid out
    // with false in order to add to the pages already there.
    report.clear();
    report.preparedPages().clear();
    // In the loop prepareReport stands to the left of the "or": the other way round, the first
    // success would stop the later parts from being laid out.
    bool any = false;
    // swimmers, relays, then the non-starters of each
    for (auto [bNonPartants, bRelais] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}})
        if (preparePart(inscriptions, nCompetitionId, nJourneeId, parametres, bNonPartants, bRelais))
            any = report.prepareReport(false) || any;
    return any;
}

QPrintPreviewDialog *TdatamodPrintNatationResultats::printResultatsNageIndividuelEtRelais(
    const QString &sStructureNumec, int nChampionnatId, const TInscriptions &inscriptions, int nCompetitionId,
    int nJourneeId, TEpreuvesParametres &parametres, bool bGroupByAssociation)
{
    // The answer is not used: the preview is asked for even when no part has a row.
    prepareResultats(sStructureNumec, nChampionnatId, inscriptions, nCompetitionId, nJourneeId, parametres,
                     bGroupByAssociation);
    return displayPreparedReport(report);
}

// Writes at most one row per entry, for the round asked. Swimmers and relay members go to the same
// data set, but their place, time, state and record go to different fields, which lets the
// template print them in different bands.
int TdatamodPrintNatationResultats::fillPerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                     int nEpreuveId, int nTour, TEpreuvesParametres &parametres)
{
    TMemDataset &ds = ClientDataSetsData;
    // Within a competition and an association, the state comes before the place and the time, so
    // swimmers without a state lead and the others follow. The relay key is last and keeps
    // together members whose other keys are equal.
    initClientDatasetFieldDefs(
        ds,
        QStringLiteral("ASSOS_X;ASSOS;COMPET_X;COMPET;EQUIPE_X;EQUIPE;EQUIPE_PLACE;EQUIPE_PERFORMANCE;EQUIPE_ETAT;"
                       "EQUIPE_IS_RECORD;JOURNEE;TOUR;PLACE;PLACE_X;ELEVE;ASSOCIATION;VILLE;PERFORMANCE;PERFORMANCE_X;"
                       "POINTS;ETAT;ETAT_X;IS_RECORD"),
        QStringLiteral("COMPET_X;ASSOS_X;ETAT_X;PLACE_X;PERFORMANCE_X;EQUIPE_X"));
    int rows = 0;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &e = *inscriptions.item(i);
        const rInscription &r = e.data;
        // The event counts only when a competition is given; with -9999 neither is compared.
        if (nCompetitionId != -9999 && (r.competition.id != nCompetitionId || r.epreuve.id != nEpreuveId))
            continue;
        const int t = nTour == NATATION_TOUR_SERIE || nTour == NATATION_TOUR_FINALE_A ? nTour : NATATION_TOUR_FINALE_B;
        // serieOf asks for an entry it may modify, hence the cast; the result is held as const and
        // is only read here.
        const rInscriptionSerie &s = TRgNatationSaisie::serieOf(const_cast<TInscription &>(e), t);
        if (s.perf <= 0 && s.etat == 0)
            continue;
        const rAssociation &a = r.eleve.association;
        ds.append();
        // Without grouping both fields stay unset, so the association key is the same for all rows
        // and does not affect the order.
        if (bGroupDataByAssociation) {
            ds.setValue(QStringLiteral("ASSOS_X"), a.sigle);
            ds.setValue(QStringLiteral("ASSOS"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
        }
        ds.setValue(QStringLiteral("COMPET_X"), pad(r.competition.id, 10) + pad(r.epreuve.id, 10));
        ds.setValue(QStringLiteral("COMPET"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
        // An unplaced entry gets 99999, behind the real places: place 7 gives "00007".
        ds.setValue(QStringLiteral("PLACE_X"), s.place > 0 ? pad(s.place, 5) : QStringLiteral("99999"));
        // The printed place needs both a rank and no state: rank 3 gives "3.", and a disqualified
        // swimmer gets nothing even if a rank is still stored.
        const QString place = s.etat == 0 && s.place > 0 ? QString::number(s.place) + QLatin1Char('.') : QString();
        ds.setValue(QStringLiteral("ELEVE"), printEleveIdentifiant(r.eleve.numec_eleve, r.eleve.licence.numero) +
                                                 QStringLiteral(" - ") + r.eleve.nom + QLatin1Char(' ') +
                                                 r.eleve.prenom);
        ds.setValue(QStringLiteral("ASSOCIATION"), a.sigle + QStringLiteral(" - ") + a.nom);
        ds.setValue(QStringLiteral("VILLE"), a.ville);
        // Both forms have nine characters, so the text comparison follows the times and a state
        // falls at the end.
        ds.setValue(QStringLiteral("PERFORMANCE_X"), s.etat != 0 ? QStringLiteral("999999999") : pad(s.perf, 9));
        const QString performance = s.etat != 0 ? QString() : performancesBddToDisplay(s.perf);
        ds.setValue(QStringLiteral("POINTS"), QStringLiteral("0 pts"));
        // No state is written as ten zeros, the smallest key, which puts those rows first.
        ds.setValue(QStringLiteral("ETAT_X"), pad(s.etat, 10));
        // The qualification and the state share one field; " - " is added only when both are
        // present.
        QString etat = qualifiedFinalesToStr(s.qualifie);
        if (s.etat != 0)
            etat = etat.isEmpty() ? printEtatEtMotif(s.etat, s.motif)
                                  : etat + QStringLiteral(" - ") + printEtatEtMotif(s.etat, s.motif);
        const QString record = isRecords(r.competition.id, r.epreuve.id, s.perf, s.etat, true, parametres);
        ds.setValue(QStringLiteral("JOURNEE"), dateDisplay(r.journee.debut));
        ds.setValue(QStringLiteral("TOUR"), getCurrentChampionnatTour(nTour));
        // Each branch leaves the other's fields unset; the empty EQUIPE of an individual row is
        // what hides the relay header in reportBeforePrint.
        if (r.competition.is_relais) {
            // a relay member: its values go to the relay's fields
            ds.setValue(QStringLiteral("EQUIPE_X"), r.relais.nom + QLatin1Char('|') + QString::number(r.relais.id));
            ds.setValue(QStringLiteral("EQUIPE"), r.relais.nom);
            ds.setValue(QStringLiteral("EQUIPE_PLACE"), place);
            ds.setValue(QStringLiteral("EQUIPE_PERFORMANCE"), performance);
            ds.setValue(QStringLiteral("EQUIPE_ETAT"), etat);
            ds.setValue(QStringLiteral("EQUIPE_IS_RECORD"), record);
        } else {
            ds.setValue(QStringLiteral("PLACE"), place);
            ds.setValue(QStringLiteral("PERFORMANCE"), performance);
            ds.setValue(QStringLiteral("ETAT"), etat);
            ds.setValue(QStringLiteral("IS_RECORD"), record);
        }
        ds.post();
        ++rows;
    }
    return rows;
}

// Lays out a single template, so the pages are cleared and prepared once. The number of rows is
// not looked at: an empty round is still laid out.
bool TdatamodPrintNatationResultats::preparePerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                         int nEpreuveId, int nTour, TEpreuvesParametres &parametres,
                                                         bool bGroupByAssos)
{
    bGroupDataByAssociation = bGroupByAssos;
    report.clear();
    report.preparedPages().clear();
    if (!loadPrintTemplate(NATATION_PERFORMANCES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillPerformances(inscriptions, nCompetitionId, nEpreuveId, nTour, parametres);
    return report.prepareReport(true);
}

// Null when the template is missing or the layout fails, so the caller must test the pointer.
QPrintPreviewDialog *TdatamodPrintNatationResultats::printPerformances(const TInscriptions &inscriptions,
                                                                       int nCompetitionId, int nEpreuveId, int nTour,
                                                                       TEpreuvesParametres &parametres,
                                                                       bool bGroupByAssos)
{
    if (!preparePerformances(inscriptions, nCompetitionId, nEpreuveId, nTour, parametres, bGroupByAssos))
        return nullptr;
    return displayPreparedReport(report);
}

// Adjusts a component just before it prints, by its name in the templates. The names are shared
// between three templates, so renaming one there silently disables its rule here.
void TdatamodPrintNatationResultats::reportBeforePrint(TReportComponent &component)
{
    const QString &n = component.name;
    // Reads the row the data set is on at that moment. Anything other than "1", an empty field
    // included, hides the picture.
    const auto isOne = [](const TMemDataset &ds, const char *field) {
        return ds.asString(QString::fromLatin1(field)) == QLatin1String("1");
    };
    if (n == QLatin1String("GroupHeaderAssociationRelais") || n == QLatin1String("GroupHeaderAssos")) {
        component.visible = bGroupDataByAssociation;
    } else if (n == QLatin1String("GroupHeaderAssociation")) {
        // When grouped, an association starts on a new page; when not, the header is hidden.
        component.visible = bGroupDataByAssociation;
        if (TReportBand *b = component.asBand())
            b->startNewPage = true;
    } else if (n == QLatin1String("GroupHeaderCompetitionRelais")) {
        // Relay competitions start a new page only when there is no grouping by association.
        if (TReportBand *b = component.asBand())
            b->startNewPage = !bGroupDataByAssociation;
    } else if (n == QLatin1String("GroupHeaderEquipe")) {
        component.visible = !ClientDataSetsData.asString(QStringLiteral("EQUIPE")).isEmpty();
    } else if (n == QLatin1String("PictureEquipeRecord")) {
        component.visible = isOne(ClientDataSetsData, "EQUIPE_IS_RECORD");
    } else if (n == QLatin1String("PictureRecord")) {
        component.visible = isOne(ClientDataSetsData, "IS_RECORD");
    } else if (n == QLatin1String("PictureRecord_Equipe")) {
        // Relay results live in their own data set, so this picture has its own name rather than
        // sharing PictureRecord.
        component.visible = isOne(ClientDataSetEquipes, "IS_RECORD");
    } else {
        // Names not treated here are left to the base class, which must still see them.
        TReportDataModule::reportBeforePrint(component);
    }
}

TdatamodPrintNatationResultats &datamodPrintNatationResultats()
{
    static TdatamodPrintNatationResultats module;
    return module;
}
