/*
 * Prints two kinds of indoor athletics sheets: entry sheets, one report pass per event, and
 * performance sheets, two to a dataset row. Both ask a tour manager which entries take part in the
 * round, fill ClientDataSetData and add pages through prepare(). FClear links these passes: it is
 * set when a print job starts and dropped after the first pass, so the following ones add to the
 * same document. The module is a single shared object, so each job must reset its pages, FClear
 * and call-room delays first.
 */
#include "sports/athletics_indoor/dmPrintAthleIndoorFeuilleSaisie.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/uAthleIndoorImpression.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace {

using athleIndoor::CHALLENGES_DATASET_NAME;
using athleIndoor::DATA_DATASET_NAME;
using athleIndoor::f;
using athleIndoor::lead;

constexpr int ETAT_ABSENT = 5;

const QString SAISIE_FIELDS = QStringLiteral(
    "COMPETITION_X;COMPETITION_SERIE_X;SERIE;COMPETITION;EPREUVE;JOURNEE;RELAIS_X;SORT_X;PP_DATE;HORAIRE;"
    "CHAMBRE_APPEL;JURY;RELAIS;RELAIS_COULOIR;RELAIS_PERF_REF;COULOIR;DOSSARD;ELEVE;ELEVES_RELAIS;ASSOCIATION;"
    "ETABLISSEMENT;VILLE;PERF_REF;RECORDS");
// Sorting by competition, event and heat first keeps the lines of a heat together, which grouping
// by heat in a report relies on.
const QString SAISIE_INDEX = QStringLiteral("COMPETITION_SERIE_X;RELAIS_X;SORT_X");

// One row carries two sheets side by side: the _L fields for the left one, the _R fields for the
// right one.
const QString FEUILLE_PERFORMANCES_FIELDS =
    QStringLiteral("SORT_X;CHP_L;CAT_L;NOM_L;PRENOM_L;SIGLE_AS_L;COMPET_L;EPREUVE_L;"
                   "TOUR_L;CHP_R;CAT_R;NOM_R;PRENOM_R;SIGLE_AS_R;COMPET_R;EPREUVE_R;TOUR_R");
const QString FEUILLE_PERFORMANCES_INDEX = QStringLiteral("SORT_X");

const QStringList CATEGORIES_BM = {QStringLiteral("BG"), QStringLiteral("MG"), QStringLiteral("BF"),
                                   QStringLiteral("MF")};
const QStringList CATEGORIES_CJ = {QStringLiteral("CG"), QStringLiteral("JG"), QStringLiteral("CF"),
                                   QStringLiteral("JF")};

enum eFamille { fam_Courses, fam_Sauts, fam_Lancers };

// By the event's group; a group outside the jumps and throws is a run.
eFamille familleOf(const QString &sGroupe)
{
    // Case and outer spaces are ignored, so " Groupe IV" is still a jump.
    const QString g = sGroupe.toUpper().trimmed();
    if (g == QLatin1String("GROUPE IV"))
        return fam_Sauts;
    if (g == QLatin1String("GROUPE V"))
        return fam_Lancers;
    return fam_Courses;
}

const recInscriptionTourValues &tourValues(const rInscription &r, int nTour)
{
    // Any other round number falls back to the heat; participe has already refused unknown rounds
    // for the entries that are printed.
    return nTour == ATHLEINDOOR_TOUR_DEMI_FINALE ? r.tours.demi
           : nTour == ATHLEINDOOR_TOUR_FINALE    ? r.tours.finale
                                                 : r.tours.serie;
}

// Whether the entry takes part in the round: an entry without identifier never does.
bool participe(TTourManagerBase &manager, const TInscription &inscription, int nTour)
{
    if (nTour != ATHLEINDOOR_TOUR_SERIE && nTour != ATHLEINDOOR_TOUR_DEMI_FINALE && nTour != ATHLEINDOOR_TOUR_FINALE)
        return false;
    if (TTourManagerBase::getIdentifiantInscription(inscription) == EMPTY_VALUE)
        return false;
    return tourManagerEstQualifie(manager, inscription, nTour);
}

// Gives the mark an athlete brings into the round: the entered reference for a heat, the heat's
// mark for a semi-final, the semi-final's mark for a final. A final without a positive semi-final
// mark falls back to the heat, so heat 812 and semi-final 0 give 812.
int referenceOf(const rInscription &r, int nTour)
{
    if (nTour == ATHLEINDOOR_TOUR_SERIE)
        return r.tours.serie.reference;
    if (nTour == ATHLEINDOOR_TOUR_DEMI_FINALE)
        return r.tours.serie.performance;
    return r.tours.demi.performance > 0 ? r.tours.demi.performance : r.tours.serie.performance;
}

QString competitionKey(const rInscription &r)
{
    return getSortCompetitionString(r.competition.libelle) + getSortEpreuveString(r.epreuve.libelle);
}

// Makes the map treat keys that differ only in case as the same key; emplace then keeps the first
// entry and ignores the next.
struct TCaseInsensitiveLess {
    bool operator()(const QString &a, const QString &b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};
using TFeuilles = std::map<QString, const TInscription *, TCaseInsensitiveLess>;

} // namespace

TDataModulePrintAthleIndoorFeuilleSaisie::TDataModulePrintAthleIndoorFeuilleSaisie()
{
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
    report.registerDataSet(CHALLENGES_DATASET_NAME, &ClientDataSetChallenges);
}

TDataModulePrintAthleIndoorFeuilleSaisie &DataModulePrintAthleIndoorFeuilleSaisie()
{
    static TDataModulePrintAthleIndoorFeuilleSaisie module;
    return module;
}

QString TDataModulePrintAthleIndoorFeuilleSaisie::getLibelleSerieOrGroupe(const QString &sGroupe)
{
    return TDataModulePrintAthleIndoorResultats::getLibelleSerieOrGroupe(sGroupe);
}

void TDataModulePrintAthleIndoorFeuilleSaisie::initChambreAppel()
{
    // Default delays in minutes between the call and the start, 1 for runs and 2 for jumps and
    // throws. The event's own delay is read later, in prepareEpreuve.
    nChambreAppelPP.courses = igCurrentChampionnat.getParamValeurPPChambreAppel(1);
    nChambreAppelPP.concours = igCurrentChampionnat.getParamValeurPPChambreAppel(2);
}

void TDataModulePrintAthleIndoorFeuilleSaisie::prepare()
{
    // True only for the first pass of a job. If FClear stayed true, each event or family would
    // wipe the pages of the one before.
    report.prepareReport(FClear);
    FClear = false;
}

// ---------------------------------------------------------------- entry sheets

void TDataModulePrintAthleIndoorFeuilleSaisie::printFeuillesSaisie(TInscriptions &inscriptions,
                                                                   TEpreuvesParametres &parametres, int nCompetitionId,
                                                                   int nEpreuveId, TDateTime dtJournee, int nTour)
{
    prepareFeuillesSaisie(inscriptions, parametres, nCompetitionId, nEpreuveId, dtJournee, nTour);
    displayPreparedReport(report);
}

bool TDataModulePrintAthleIndoorFeuilleSaisie::prepareFeuillesSaisie(TInscriptions &inscriptions,
                                                                     TEpreuvesParametres &parametres,
                                                                     int nCompetitionId, int nEpreuveId,
                                                                     TDateTime dtJournee, int nTour)
{
    // Read before any event is prepared, because setHoraireSerie falls back on these delays.
    initChambreAppel();
    igEpreuvesParametres.initialiseCurrentChampionnat();
    report.preparedPages().clear();
    FClear = true;
    TTourManager_AthleIndoor manager;
    // Done once over all entries, so that every event of the job shares the same qualification
    // data.
    manager.manage(inscriptions);
    bool prepared = false;
    // With TOUS, nEpreuveId is not used: the events are gathered from the entries themselves.
    if (nCompetitionId != TOUS) {
        prepared = prepareEpreuve(inscriptions, parametres, manager, nCompetitionId, nEpreuveId, dtJournee, nTour);
    } else {
        TFeuilles epreuves;
        for (int i = 0; i < inscriptions.count(); ++i) {
            const rInscription &r = inscriptions.item(i)->data;
            if (!dtJournee.isNull() && r.journee.debut != dtJournee)
                continue;
            // One key per competition, event and day; the entry kept is just the first one met,
            // used for its identifiers and date. The day is padded, so day 2 ("002") sorts before
            // day 10 ("010").
            epreuves.emplace(competitionKey(r) + lead(r.journee.numero, 3), inscriptions.item(i));
        }
        for (const auto &[cle, inscription] : epreuves) {
            const rInscription &r = inscription->data;
            // prepareEpreuve must stay on the left of the ||. With prepared first, the remaining
            // events would be skipped as soon as one had succeeded.
            prepared = prepareEpreuve(inscriptions, parametres, manager, r.competition.id, r.epreuve.id,
                                      r.journee.debut, nTour) ||
                       prepared;
        }
    }
    return prepared;
}

bool TDataModulePrintAthleIndoorFeuilleSaisie::prepareEpreuve(TInscriptions &inscriptions,
                                                              TEpreuvesParametres &parametres,
                                                              TTourManagerBase &manager, int nCompetitionId,
                                                              int nEpreuveId, TDateTime dtJournee, int nTour)
{
    // The first entry found, whatever its day or round, supplies the group, event name and
    // categories that choose the template for the whole sheet.
    const TInscription *premiere = nullptr;
    for (int i = 0; i < inscriptions.count() && !premiere; ++i)
        if (inscriptions.item(i)->data.competition.id == nCompetitionId &&
            inscriptions.item(i)->data.epreuve.id == nEpreuveId)
            premiere = inscriptions.item(i);
    if (!premiere)
        return false;
    const QString groupe = premiere->data.groupes;
    const QString epreuve = premiere->data.epreuve.libelle;
    const QStringList categories = premiere->data.competition.categorie.split(QLatin1Char(','));
    const auto hasOne = [&](const QStringList &liste) {
        return std::any_of(categories.begin(), categories.end(),
                           [&](const QString &c) { return liste.contains(c.trimmed()); });
    };
    // The order of the tests decides: runs first, then the jumps that getEpreuve recognises, then
    // the other jumps and the throws by category. A competition listed as "MG, CG" matches both
    // lists and gets the BM sheet, which is tested first.
    QString fichier;
    if (familleOf(groupe) == fam_Courses)
        fichier = ATHLE_INDOOR_FEUILLE_SAISIES_COURSES_PRINT_FILENAME;
    else if (familleOf(groupe) == fam_Sauts && TRgAthleIndoor::getEpreuve(epreuve) != aie_Autre)
        fichier = ATHLE_INDOOR_FEUILLE_SAISIES_PRINT_FILENAME;
    else if (hasOne(CATEGORIES_BM))
        fichier = ATHLE_INDOOR_FEUILLE_SAISIES_SAUT_LANCER_BM_PRINT_FILENAME;
    else if (hasOne(CATEGORIES_CJ))
        fichier = ATHLE_INDOOR_FEUILLE_SAISIES_SAUT_LANCER_CJ_PRINT_FILENAME;
    else
        return false; // no sheet of its own for those categories, and nothing to say
    if (!loadPrintTemplate(fichier, true, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, SAISIE_FIELDS, SAISIE_INDEX);
    // Set again for each event because the structure is shared by the whole job; a value of 0 or
    // less means the general delay applies.
    nChambreAppelPP.epreuve = getParamEpreuveValueChambreAppel(nCompetitionId, nEpreuveId);
    // An event without parameters gives a null pointer, treated like a record of 0: the column
    // stays blank.
    const TEpreuvesParametresCompetition *pc = parametres.getCompetition(nCompetitionId, nEpreuveId);
    const int record = pc ? pc->parametres.records.value : 0;
    const QString records = record > 0 ? TRgAthleIndoor::formatPerformance(record, groupe) : QString();
    const QString tour = getCurrentChampionnatTour(nTour);

    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        if (!inscription.isSameInscription(nCompetitionId, nEpreuveId, dtJournee) ||
            !participe(manager, inscription, nTour))
            continue;
        const rInscription &r = inscription.data;
        const recInscriptionTourValues &t = tourValues(r, nTour);
        // Non-starters and absentees are dropped, but an entry with another state, such as a
        // disqualification, keeps its line.
        if (t.etat == PARTICIPANT_ETAT_NON_PARTANT || t.etat == ETAT_ABSENT)
            continue;
        const int reference = referenceOf(r, nTour);
        const auto &a = r.eleve.association;
        ds.append();
        ds.setValue(f("COMPETITION_X"), QString::number(nCompetitionId) + QString::number(nEpreuveId));
        // The padded heat makes the text sort follow the numbers: competition 12, event 34, heat 2
        // gives "1234002", ahead of heat 10 with "1234010".
        ds.setValue(f("COMPETITION_SERIE_X"),
                    QString::number(nCompetitionId) + QString::number(nEpreuveId) + lead(t.serie, 3));
        ds.setValue(f("SERIE"), tour + QStringLiteral(" - ") + getLibelleSerieOrGroupe(groupe) + QStringLiteral(" : ") +
                                    (t.serie > 0 ? QString::number(t.serie) : QStringLiteral("AUCUNE")));
        ds.setValue(f("COMPETITION"), r.competition.libelle);
        ds.setValue(f("EPREUVE"), r.epreuve.libelle);
        ds.setValue(f("JOURNEE"), athleIndoorJourneeTexte(r.journee.numero, r.journee.debut));
        // Lane first, then passing order, three digits each. Lane 4 gives "004000"; without lanes,
        // passing seventh gives "000007", so the passing order alone decides.
        ds.setValue(f("SORT_X"), lead(t.couloir, 3) + lead(t.ordre_de_passage, 3));
        ds.setValue(f("COULOIR"), printNullValue(t.couloir));
        ds.setValue(f("DOSSARD"), printDossard(r.common.dossard));
        ds.setValue(f("ELEVE"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
        ds.setValue(f("ASSOCIATION"), a.sigle);
        ds.setValue(f("ETABLISSEMENT"), a.nom);
        ds.setValue(f("VILLE"), a.ville);
        ds.setValue(f("PERF_REF"), reference > 0 ? TRgAthleIndoor::formatPerformance(reference, groupe) : QString());
        ds.setValue(f("RECORDS"), records);
        // This call and the next write into the row being built, so they must stay between
        // append() and post().
        setHoraireSerie(r.epreuve.libelle, nCompetitionId, nEpreuveId, nTour, t.serie, groupe);
        setJury(nCompetitionId, nEpreuveId, nTour, t.serie);
        ds.post();
    }
    // An event without lines adds no page and leaves FClear as it was, so the next event that has
    // lines can still start the document.
    if (ds.isEmpty())
        return false;
    prepare();
    return true;
}

void TDataModulePrintAthleIndoorFeuilleSaisie::setHoraireSerie(const QString &sEpreuve, int nCompetitionId,
                                                               int nEpreuveId, int nTour, int nSerie,
                                                               const QString &sGroupe)
{
    TMemDataset &ds = ClientDataSetData;
    // Blanked first, so that each early return below leaves empty texts in the row.
    for (const char *champ : {"CHAMBRE_APPEL", "HORAIRE", "PP_DATE"})
        ds.setValue(f(champ), QString());
    if (nSerie <= 0)
        return;
    // The stored schedule is a 14-digit text, so "20300115143000" reads as 14:30 on 15/01/2030; a
    // text that does not parse leaves the three fields blank.
    const QDateTime debut = QDateTime::fromString(
        TProgrammePrevisionnelCompetitionSerie::loadStrHoraire(nCompetitionId, nEpreuveId, nTour, nSerie, false),
        QStringLiteral("yyyyMMddHHmmss"));
    if (!debut.isValid() || TDateTime::fromDateTime(debut).isNull())
        return;
    // The event's own delay wins when positive, otherwise the default for runs or for field
    // events. A start at 10:00 with 20 minutes gives a call at 09:40.
    int minutes = nChambreAppelPP.epreuve;
    if (minutes <= 0)
        minutes = TRgAthleIndoor::isEpreuveCourses(sEpreuve) ? nChambreAppelPP.courses : nChambreAppelPP.concours;
    // a final of jumps or throws has no call room: its athletes are already on the field
    if (!(nTour == ATHLEINDOOR_TOUR_FINALE && athleIndoor_getLibelleSerieIsGroupe(sGroupe)))
        ds.setValue(f("CHAMBRE_APPEL"), debut.addSecs(-60LL * minutes).toString(QStringLiteral("HH:mm")));
    ds.setValue(f("HORAIRE"), debut.toString(QStringLiteral("HH:mm")));
    ds.setValue(f("PP_DATE"), debut.toString(QStringLiteral("dd/MM/yyyy")));
}

void TDataModulePrintAthleIndoorFeuilleSaisie::setJury(int nCompetitionId, int nEpreuveId, int nTour, int nSerie)
{
    TMemDataset &ds = ClientDataSetData;
    // Stays blank for an entry that has no heat yet, as there is no heat to look the jury up for.
    ds.setValue(f("JURY"), QString());
    if (nSerie > 0)
        ds.setValue(f("JURY"),
                    TProgrammePrevisionnelCompetitionSerie::loadJury(nCompetitionId, nEpreuveId, nTour, nSerie, false));
}

// ---------------------------------------------------------------- performance sheets

void TDataModulePrintAthleIndoorFeuilleSaisie::printFeuillesPerformances(TInscriptions &inscriptions,
                                                                         int nCompetitionId, int nEpreuveId,
                                                                         TDateTime dtJournee, int nTour)
{
    if (prepareFeuillesPerformances(inscriptions, nCompetitionId, nEpreuveId, dtJournee, nTour))
        displayPreparedReport(report);
}

bool TDataModulePrintAthleIndoorFeuilleSaisie::prepareFeuillesPerformances(TInscriptions &inscriptions,
                                                                           int nCompetitionId, int nEpreuveId,
                                                                           TDateTime dtJournee, int nTour)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_FEUILLE_PERFORMANCES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    // Cleared after the template has loaded, so a missing template leaves the pages of the
    // previous job in place.
    report.preparedPages().clear();
    FClear = true;
    // Indexed by eFamille, so the size must follow the number of its values. The maps hold
    // pointers into inscriptions, which must not change until the rows are written.
    TFeuilles familles[3];
    TTourManager_AthleIndoor manager;
    manager.manage(inscriptions);
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        const rInscription &r = inscription.data;
        if (nCompetitionId != TOUS && (r.competition.id != nCompetitionId || r.epreuve.id != nEpreuveId))
            continue;
        if (!dtJournee.isNull() && r.journee.debut != dtJournee)
            continue;
        // Only entries without a state in this round get a sheet, a stricter rule than on the
        // entry sheets. participe comes first, so tourValues never receives an unknown round.
        if (!participe(manager, inscription, nTour) || tourValues(r, nTour).etat != 0)
            continue;
        const recInscriptionTourValues &t = tourValues(r, nTour);
        // The key both sorts the sheets and removes duplicates: competition and event, then heat
        // and lane padded to four digits.
        QString cle = competitionKey(r) + lead(t.serie, 4) + lead(t.couloir, 4);
        // one sheet per relay; one per entry otherwise, namesakes of one heat and lane included
        if (r.competition.is_relais)
            cle += r.relais.nom + lead(r.equipe.id, 5) + lead(r.relais.id, 5);
        else
            cle += r.eleve.nom + lead(r.identifiant, 10);
        // Members of the same relay build the same key, so the first one met stands for the relay
        // and supplies the association printed.
        familles[familleOf(r.groupes)].emplace(cle, &inscription);
    }

    // Sets the printing order of the families; the prefixes rise in the same order and lead each
    // row's SORT_X.
    const struct {
        eFamille famille;
        const char *texte, *prefixe;
    } ordre[] = {{fam_Courses, "COURSE", "00"}, {fam_Sauts, "SAUT", "02"}, {fam_Lancers, "LANCER", "03"}};
    TMemDataset &ds = ClientDataSetData;
    for (const auto &o : ordre) {
        const TFeuilles &liste = familles[o.famille];
        if (liste.empty())
            continue;
        // The dataset is set up again for each family, so with an odd number of sheets the last
        // right half stays empty and the next family begins on a row of its own.
        initClientDatasetFieldDefs(ds, FEUILLE_PERFORMANCES_FIELDS, FEUILLE_PERFORMANCES_INDEX);
        bool gauche = true;
        for (const auto &[cle, inscription] : liste) {
            const rInscription &r = inscription->data;
            const QString s = gauche ? QStringLiteral("_L") : QStringLiteral("_R");
            // A row is added for a left sheet only; the right one completes the row that the
            // previous turn left current.
            if (gauche)
                ds.append();
            ds.setValue(QStringLiteral("CHP") + s, QLatin1String(o.texte));
            ds.setValue(QStringLiteral("CAT") + s, QStringLiteral("CATEGORIE : ") + r.competition.categorie);
            ds.setValue(QStringLiteral("NOM") + s,
                        QStringLiteral("NOM : ") + (r.competition.is_relais ? r.relais.nom : r.eleve.nom));
            ds.setValue(QStringLiteral("PRENOM") + s,
                        r.competition.is_relais ? QString() : QStringLiteral("PRENOM : ") + r.eleve.prenom);
            ds.setValue(QStringLiteral("SIGLE_AS") + s, QStringLiteral("SIGLE AS. : ") + r.eleve.association.sigle);
            ds.setValue(QStringLiteral("COMPET") + s, QStringLiteral("COMPETITION : ") + r.competition.libelle);
            ds.setValue(QStringLiteral("EPREUVE") + s, QStringLiteral("EPREUVE : ") + r.epreuve.libelle);
            // The right sheet overwrites the key of the left one. The order holds because the keys
            // rise through the list: sheets A, B and C give two rows, keyed B and C.
            ds.setValue(f("SORT_X"), QLatin1String(o.prefixe) + cle);
            ds.post();
            gauche = !gauche;
        }
        // Adds this family's pages before the next turn sets the dataset up again for another
        // family.
        prepare();
    }
    // True even when no entry matched and no page was made; only a template that fails to load
    // gives false.
    return true;
}

// ---------------------------------------------------------------- before print

void TDataModulePrintAthleIndoorFeuilleSaisie::reportBeforePrint(TReportComponent &component)
{
    // a set without SERIE_X keeps the band: only a heat "0" hides it
    const auto visible = [](const TMemDataset &ds) {
        // Neither field list in this code defines SERIE_X, so rows filled here keep their header.
        // The comparison is on text: "0" hides the band, "000" would not.
        return !ds.hasField(QStringLiteral("SERIE_X")) || ds.asString(QStringLiteral("SERIE_X")) != QLatin1String("0");
    };
    if (component.name == QLatin1String("GroupHeaderSerie"))
        component.visible = visible(ClientDataSetData);
    else if (component.name == QLatin1String("GroupHeaderSerieChallenges"))
        component.visible = visible(ClientDataSetChallenges);
    TReportDataModule::reportBeforePrint(component);
}
