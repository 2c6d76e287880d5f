/*
 * Builds two kinds of indoor triathlon paper: entry sheets, one set per family of events, and
 * performance slips, two to a record. Both filter the inscriptions, split the kept ones into
 * families, then fill the one shared dataset and render it into the prepared pages before the next
 * family refills it. The entry sheets load a template for each family, the slips a single one for
 * all. The call-room delays have to be read before sheet rows are filled, because each row's call
 * time is worked out from them.
 */
#include "sports/athletics_indoor/dmPrintAthleIndoorTriathlonParticipants.h"

#include "core/uDateTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "printing/uSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"
#include "sports/athletics_indoor/uAthleIndoorImpression.h"

#include <algorithm>
#include <utility>

namespace {

using athleIndoor::DATA_DATASET_NAME;
using athleIndoor::f;
using athleIndoor::lead;

// Wildcard for a competition or event id in choisie. It has the same value as
// ATHLE_INDOOR_TRIATHLON_TOUTES_COMPETITIONS.
constexpr int TOUS = -9999;
constexpr int TAILLE_SAISIE = 250;
constexpr int TAILLE_PERFORMANCE = 200;

// Heat 0 means no heat has been given. Heat 3 reads "Série 3" for a group run in heats and lanes,
// "Groupe 3" for the others.
QString serieText(const rInscription &r)
{
    const int serie = r.tours.serie.serie;
    return serie == 0 ? QStringLiteral("Aucune série")
                      : athleIndoorTriathlonLibelleSerieOrGroupe(r.groupes) + QLatin1Char(' ') + QString::number(serie);
}

// The record comes from the parameters of this competition and event. Zero or less counts as no
// record and gives an empty text, which the running sheets test to drop their label.
QString recordText(TEpreuvesParametres &parametres, const rInscription &r)
{
    const int record = parametres.getParametres(r.competition.id, r.epreuve.id).records.value;
    return record > 0 ? TRgAthleIndoorTriathlon::formatPerformance(record, r.groupes) : QString();
}

// A reference performance of zero or less prints as an empty text, not as a formatted zero.
QString perfRef(const rInscription &r)
{
    const int perf = r.tours.serie.perf_epreuve;
    return perf > 0 ? TRgAthleIndoorTriathlon::formatPerformance(perf, r.groupes) : QString();
}

// A null date turns the day filter off; otherwise only calendar days are compared, so the hour
// held in the day's start does not matter. The state must be 0 even when every other filter is a
// wildcard.
bool choisie(const rInscription &r, int nCompetitionId, int nEpreuveId, TDateTime dDate)
{
    return (nCompetitionId == TOUS || r.competition.id == nCompetitionId) &&
           (nEpreuveId == TOUS || r.epreuve.id == nEpreuveId) &&
           (dDate.isNull() || r.journee.debut.toDate() == dDate.toDate()) && r.tours.serie.etat == 0;
}

// Decides which jumps go on the separate vertical sheet. The label is put in upper case first, so
// its spelling in the data may mix cases.
bool estVertical(const rInscription &r)
{
    return TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(r.epreuve.libelle.toUpper());
}

// The performance sheets' order: competition, speciality, event, heat, lane, order of passage, name.
QString sortPerformance(const rInscription &r)
{
    const recInscriptionTourValues &s = r.tours.serie;
    // The key is compared as text, so numbers enter it through lead with a width: as bare text,
    // heat 10 would come before heat 2.
    QString t = getSortCompetitionString(r.competition.libelle) + lead(r.competition.specialite, 2) +
                getSortEpreuveString(r.epreuve.libelle) + lead(s.serie, 4) + lead(s.couloir, 4) +
                lead(s.ordre_de_passage, 4);
    // Relay name and both ids come before the pupil's name, so members of one relay stay together
    // even when two relays share a name.
    if (r.competition.is_relais)
        t += r.relais.nom + lead(r.equipe.id, 5) + lead(r.relais.id, 5);
    return t + r.eleve.nom;
}

// Fills one half of the current record: the suffix is added to each field name, so "NOM" with "_L"
// writes NOM_L. It neither appends nor posts, which the caller must do around it. For a relay, the
// relay's name replaces the pupil's and the first name is left empty.
void fillCote(TMemDataset &ds, const rInscription &r, const QString &sFamille, const QString &sCote)
{
    const auto set = [&](const char *name, const QString &value) { ds.setValue(f(name) + sCote, value); };
    set("CHP", sFamille);
    set("CAT", QStringLiteral("CATEGORIE : ") + r.competition.categorie);
    set("NOM", QStringLiteral("NOM : ") + (r.competition.is_relais ? r.relais.nom : r.eleve.nom));
    set("PRENOM", r.competition.is_relais ? QString() : QStringLiteral("PRENOM : ") + r.eleve.prenom);
    set("SIGLE_AS", firstChars(QStringLiteral("SIGLE AS. : ") + r.eleve.association.sigle, 42));
    set("COMPET", firstChars(QStringLiteral("COMPETITION : ") + r.competition.libelle, 214));
    QString epreuve = QStringLiteral("EPREUVE : ") + r.epreuve.libelle;
    // Specialities 1 and 2 tell two races of the same event apart, giving for example "EPREUVE :
    // 50 m - Course A". Other values add nothing.
    if (r.competition.specialite == 1 || r.competition.specialite == 2)
        epreuve += r.competition.specialite == 1 ? QStringLiteral(" - Course A") : QStringLiteral(" - Course B");
    set("EPREUVE", epreuve);
}

} // namespace

TDataModulePrintAthleIndoorTriathlonParticipants::TDataModulePrintAthleIndoorTriathlonParticipants()
{
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
}

// Created on the first call and then shared by all callers, so dataset and prepared pages outlive
// a print; each prepare method therefore clears the pages itself.
TDataModulePrintAthleIndoorTriathlonParticipants &DataModulePrintAthleIndoorTriathlonParticipants()
{
    static TDataModulePrintAthleIndoorTriathlonParticipants module;
    return module;
}

// Reads the championship's call-room delays in minutes, one for runs and one for field events.
// They are read again for each set of entry sheets, so a changed setting or championship is picked
// up.
void TDataModulePrintAthleIndoorTriathlonParticipants::initChambreAppel()
{
    nChambreAppelPP.courses = igCurrentChampionnat.getParamValeurPPChambreAppel(1);
    nChambreAppelPP.concours = igCurrentChampionnat.getParamValeurPPChambreAppel(2);
}

// Writes into the row being edited, so it must be called between append and post.
void TDataModulePrintAthleIndoorTriathlonParticipants::setHoraireSerie(const rInscription &r)
{
    TMemDataset &ds = ClientDataSetData;
    // Blanked first, so that the early returns below leave all three fields empty together.
    for (const char *name : {"CHAMBRE_APPEL", "PP_DATE", "HORAIRE"})
        ds.setValue(f(name), QString());
    const int serie = r.tours.serie.serie;
    if (serie <= 0)
        return;
    const TDateTime depart = YYYYMMDDHHmmssToDatetime(
        TProgrammePrevisionnelCompetitionSerie::loadStrHoraire(r.competition.id, r.epreuve.id, 1, serie, false));
    // Without a start time there is nothing to count the call time back from.
    if (depart.isNull())
        return;
    // each event's own call room, else the championship's time of its family, whatever was printed before
    const int epreuve = getParamEpreuveValueChambreAppel(r.competition.id, r.epreuve.id);
    // An event's own delay wins from 1 minute up; 0 or less falls back to the family's. With an
    // event value of 0 and 20 for runs, a run gets 20.
    const int minutes = epreuve >= 1                                          ? epreuve
                        : TRgAthleIndoorTriathlon::isGroupeCourses(r.groupes) ? nChambreAppelPP.courses
                                                                              : nChambreAppelPP.concours;
    ds.setValue(f("PP_DATE"), dateDisplay(depart));
    ds.setValue(f("HORAIRE"), timeHHmmDisplay(depart));
    // The delay is taken off the start in seconds: a 14:30 start with 20 minutes goes back 1200
    // seconds and shows 14:10.
    ds.setValue(f("CHAMBRE_APPEL"),
                timeHHmmDisplay(TDateTime::fromDateTime(depart.toDateTime().addSecs(-60 * qint64(minutes)))));
}

// An entry without a heat gets an empty jury and the schedule is not queried. Like
// setHoraireSerie, it needs a row being edited.
void TDataModulePrintAthleIndoorTriathlonParticipants::setJury(const rInscription &r)
{
    const int serie = r.tours.serie.serie;
    ClientDataSetData.setValue(f("JURY"), serie > 0 ? TProgrammePrevisionnelCompetitionSerie::loadJury(
                                                          r.competition.id, r.epreuve.id, 1, serie, false)
                                                    : QString());
}

// Fills the rows for jumps or throws without rendering them. False means the template could not be
// loaded; the dataset has then not been refilled, and appendFamille must not render it.
bool TDataModulePrintAthleIndoorTriathlonParticipants::printFeuillesSaisieSautEx(const TListe &liste,
                                                                                 TEpreuvesParametres &parametres,
                                                                                 const QString &sTemplate, bool bLancer)
{
    if (!loadPrintTemplate(sTemplate, false, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    const QString debut = QStringLiteral("ETABLISSEMENT_GRP;ETABLISSEMENT_GRP_TITLE;RANG_X;COMPETITION_ID;"
                                         "COMPETITION_TITLE;SERIE_X;COULOIR_X;");
    const QString fin = QStringLiteral(";EPREUVE_ID;EPREUVE_TITLE;EPREUVE_RECORD;DOSSARD;NOM;LICENCE;ASSOCIATION;"
                                       "ETABLISSEMENT;CHAMBRE_APPEL;PP_DATE;HORAIRE;JURY");
    // Rows are added in inscription order, so sorting is left to the key fields given last:
    // competition, event, heat, lane, then name. bLancer only swaps the places of SERIE and
    // PERF_REF in the field list.
    initClientDatasetFieldDefs(
        ds, debut + (bLancer ? QStringLiteral("PERF_REF;SERIE") : QStringLiteral("SERIE;PERF_REF")) + fin,
        QStringLiteral("ETABLISSEMENT_GRP;RANG_X;COMPETITION_ID;EPREUVE_ID;SERIE_X;COULOIR_X;NOM"), TAILLE_SAISIE);
    for (const rInscription *r : liste) {
        const recInscriptionTourValues &s = r->tours.serie;
        const rAssociation &a = r->eleve.association;
        const QString epreuveX = getSortEpreuveString(r->epreuve.libelle);
        ds.append();
        // The same group and rank on every row: these two leading key fields leave the order to
        // those that follow.
        ds.setValue(f("ETABLISSEMENT_GRP"), QStringLiteral("TOUS"));
        ds.setValue(f("RANG_X"), QStringLiteral("000"));
        // For jumps the event's sort text is joined to the competition, so each event of a
        // competition has its own value here. Throws keep one value per competition and are told
        // apart by EPREUVE_ID.
        ds.setValue(f("COMPETITION_ID"),
                    getSortCompetitionString(r->competition.libelle) + (bLancer ? QString() : epreuveX));
        ds.setValue(f("COMPETITION_TITLE"), r->competition.libelle);
        ds.setValue(f("SERIE_X"), lead(s.serie, 3));
        // The order of passage follows the lane, so entries that all have lane 0 still come out in
        // their passing order.
        ds.setValue(f("COULOIR_X"), lead(s.couloir, 3) + lead(s.ordre_de_passage, 3));
        ds.setValue(f("SERIE"), serieText(*r));
        ds.setValue(f("PERF_REF"), perfRef(*r));
        ds.setValue(f("EPREUVE_ID"), epreuveX);
        ds.setValue(f("EPREUVE_TITLE"), r->epreuve.libelle);
        ds.setValue(f("EPREUVE_RECORD"), recordText(parametres, *r));
        ds.setValue(f("DOSSARD"), printDossard(r->common.dossard));
        ds.setValue(f("NOM"), r->eleve.nom + QLatin1Char(' ') + r->eleve.prenom);
        ds.setValue(f("LICENCE"), r->eleve.licence.numero);
        ds.setValue(f("ASSOCIATION"), firstChars(a.sigle + QStringLiteral(" - ") + a.nom, 83));
        ds.setValue(f("ETABLISSEMENT"), a.ville);
        setHoraireSerie(*r);
        setJury(*r);
        ds.post();
    }
    return true;
}

// Same contract as printFeuillesSaisieSautEx, with the fields of the running template: fill only,
// false when the template is not loaded.
bool TDataModulePrintAthleIndoorTriathlonParticipants::printFeuillesSaisieCourse(const TListe &liste,
                                                                                 TEpreuvesParametres &parametres)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_COURSES_PRINT_FILENAME, false, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(
        ds,
        QStringLiteral("ETABLISSEMENT_GRP;ETABLISSEMENT_GRP_TITLE;RANG_X;COMPETITION_X;COMPETITION;EPREUVE_X;EPREUVE;"
                       "JOURNEE;EPREUVE_RECORD;CHAMBRE_APPEL;PP_DATE;HORAIRE;JURY;SERIE_X;SERIE;COULOIR_X;COULOIR;"
                       "DOSSARD;ELEVE;LICENCE;ASSOCIATION;ETABLISSEMENT;VILLE;RECORDS;PERF_REF"),
        QStringLiteral("ETABLISSEMENT_GRP;RANG_X;COMPETITION_X;EPREUVE_X;SERIE_X;COULOIR_X;ELEVE"), TAILLE_SAISIE);
    for (const rInscription *r : liste) {
        const recInscriptionTourValues &s = r->tours.serie;
        const rAssociation &a = r->eleve.association;
        const QString epreuveX = getSortEpreuveString(r->epreuve.libelle);
        const QString record = recordText(parametres, *r);
        ds.append();
        ds.setValue(f("ETABLISSEMENT_GRP"), QStringLiteral("TOUS"));
        ds.setValue(f("RANG_X"), QStringLiteral("000"));
        ds.setValue(f("COMPETITION_X"), getSortCompetitionString(r->competition.libelle) + epreuveX);
        ds.setValue(f("COMPETITION"), r->competition.libelle);
        ds.setValue(f("EPREUVE_X"), epreuveX);
        ds.setValue(f("EPREUVE"), r->epreuve.libelle);
        ds.setValue(f("JOURNEE"), QStringLiteral("J") + QString::number(r->journee.numero) + QStringLiteral(" : ") +
                                      dateDisplay(r->journee.debut));
        // The label is printed only when there is a record to beat; RECORDS below carries the bare
        // value.
        ds.setValue(f("EPREUVE_RECORD"), record.isEmpty() ? QString() : QStringLiteral("Record à battre : ") + record);
        ds.setValue(f("SERIE_X"), lead(s.serie, 3));
        ds.setValue(f("SERIE"), serieText(*r));
        // The heat is put before the lane, so this field by itself orders lanes within heats: heat
        // 1 lane 6 comes before heat 2 lane 1.
        ds.setValue(f("COULOIR_X"), lead(s.serie, 3) + lead(s.couloir, 3));
        ds.setValue(f("COULOIR"), QString::number(s.couloir));
        ds.setValue(f("DOSSARD"), printDossard(r->common.dossard));
        ds.setValue(f("ELEVE"), r->eleve.nom + QLatin1Char(' ') + r->eleve.prenom);
        ds.setValue(f("LICENCE"), r->eleve.licence.numero);
        ds.setValue(f("ASSOCIATION"), a.sigle);
        ds.setValue(f("ETABLISSEMENT"), a.nom);
        ds.setValue(f("VILLE"), a.ville);
        ds.setValue(f("RECORDS"), record);
        ds.setValue(f("PERF_REF"), perfRef(*r));
        setHoraireSerie(*r);
        setJury(*r);
        ds.post();
    }
    return true;
}

// Renders what the dataset holds now, so it must follow each fill at once. The first family
// rendered starts the document and later ones add their pages. A family whose template failed
// leaves FClear as it was, so the next one can still start the document.
void TDataModulePrintAthleIndoorTriathlonParticipants::appendFamille(bool bCharge)
{
    if (!bCharge)
        return;
    report.prepareReport(FClear);
    FClear = false;
}

void TDataModulePrintAthleIndoorTriathlonParticipants::prepareFeuillesSaisie(const TInscriptions &inscriptions,
                                                                             int nCompetitionId,
                                                                             TEpreuvesParametres &parametres,
                                                                             TDateTime dDate, int nEpreuveId)
{
    // Must come before any row is filled, since setHoraireSerie uses the delays stored here.
    initChambreAppel();
    igEpreuvesParametres.initialiseCurrentChampionnat();
    // These lists point into inscriptions, which must not change until the sheets are filled.
    TListe sautsHorizontaux, sautsVerticaux, lancers, courses;
    for (int n = 0; n < inscriptions.count(); ++n) {
        const rInscription &r = inscriptions.item(n)->data;
        if (!choisie(r, nCompetitionId, nEpreuveId, dDate))
            continue;
        switch (TRgAthleIndoorTriathlon::getTypePerformance(r.groupes)) {
        case tp_Chrono:
            courses.push_back(&r);
            break;
        case tp_Saut:
            (estVertical(r) ? sautsVerticaux : sautsHorizontaux).push_back(&r);
            break;
        case tp_Lancer:
            lancers.push_back(&r);
            break;
        }
    }
    initialiseSponsorsListCurrentChampionnat();
    // Cleared here as well as through FClear: when no entry matches, nothing is rendered and the
    // pages of the previous print would otherwise remain.
    report.preparedPages().clear();
    FClear = true;
    // Sheets follow in a fixed order: horizontal jumps, vertical jumps, throws, runs. Empty
    // families are skipped. Throws share the horizontal jumps' template but need their own call,
    // because bLancer changes the rows.
    if (!sautsHorizontaux.empty())
        appendFamille(printFeuillesSaisieSautEx(sautsHorizontaux, parametres,
                                                ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_PRINT_FILENAME, false));
    if (!sautsVerticaux.empty())
        appendFamille(printFeuillesSaisieSautEx(
            sautsVerticaux, parametres, ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_SAUTS_PERCHE_PRINT_FILENAME, false));
    if (!lancers.empty())
        appendFamille(
            printFeuillesSaisieSautEx(lancers, parametres, ATHLE_INDOOR_TRIATHLON_PARTICIPANTS_PRINT_FILENAME, true));
    if (!courses.empty())
        appendFamille(printFeuillesSaisieCourse(courses, parametres));
}

void TDataModulePrintAthleIndoorTriathlonParticipants::printFeuillesSaisie(const TInscriptions &inscriptions,
                                                                           int nCompetitionId,
                                                                           TEpreuvesParametres &parametres,
                                                                           TDateTime dDate, int /*nTour*/,
                                                                           int nEpreuveId)
{
    prepareFeuillesSaisie(inscriptions, nCompetitionId, parametres, dDate, nEpreuveId);
    displayPreparedReport(report);
}

// False only when the template is not loaded. With no matching entry it still returns true, with
// no pages.
bool TDataModulePrintAthleIndoorTriathlonParticipants::prepareFeuillePerformance(const TInscriptions &inscriptions,
                                                                                 TDateTime dDate, int nEpreuveId,
                                                                                 int nCompetitionId)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_TRIATHLON_FEUILLE_PERFORMANCE_PRINT_FILENAME, true, true))
        return false;
    using TTriee = std::vector<std::pair<QString, const rInscription *>>;
    TTriee familles[3]; // runs, jumps, throws
    for (int n = 0; n < inscriptions.count(); ++n) {
        const rInscription &r = inscriptions.item(n)->data;
        const bool toutes = nCompetitionId == TOUS;
        // Asking for all competitions also drops the event filter, so the event id given then has
        // no effect. The day and the state still filter.
        if (!choisie(r, toutes ? TOUS : nCompetitionId, toutes ? TOUS : nEpreuveId, dDate))
            continue;
        const enumTypePerformance type = TRgAthleIndoorTriathlon::getTypePerformance(r.groupes);
        // Whatever is neither timed nor a jump lands with the throws. The sort key is worked out
        // once here and kept beside the entry.
        familles[type == tp_Chrono ? 0 : type == tp_Saut ? 1 : 2].emplace_back(sortPerformance(r), &r);
    }
    // Indexed like familles, so both must keep the same order. The number is put in front of each
    // sort key.
    const struct {
        const char *mot, *numero;
    } noms[] = {{"COURSE", "00"}, {"SAUT", "02"}, {"LANCER", "03"}};
    report.preparedPages().clear();
    bool premiere = true;
    TMemDataset &ds = ClientDataSetData;
    for (int k = 0; k < 3; ++k) {
        TTriee &liste = familles[k];
        if (liste.empty())
            continue;
        // the key ends with the name: in reading order
        std::stable_sort(liste.begin(), liste.end(),
                         [](const auto &a, const auto &b) { return compareTextOrder(a.first, b.first) < 0; });
        // Set up again for each family, because each one is rendered separately from the same
        // dataset.
        initClientDatasetFieldDefs(
            ds,
            QStringLiteral("SORT_X;CHP_L;CAT_L;NOM_L;PRENOM_L;SIGLE_AS_L;COMPET_L;EPREUVE_L;"
                           "TOUR_L;CHP_R;CAT_R;NOM_R;PRENOM_R;SIGLE_AS_R;COMPET_R;EPREUVE_R;TOUR_R"),
            QStringLiteral("SORT_X"), TAILLE_PERFORMANCE);
        for (size_t i = 0; i < liste.size(); ++i) {
            // Even positions open a record and fill its left half, odd ones fill the right half of
            // the same record. Five entries give three records: 0 and 1, 2 and 3, then 4 alone.
            const bool gauche = i % 2 == 0;
            if (gauche)
                ds.append();
            // In a full record the right slip's key replaces the left one's. The list is already
            // sorted, so the records still follow its order.
            ds.setValue(f("SORT_X"), QLatin1String(noms[k].numero) + liste[i].first);
            fillCote(ds, *liste[i].second, QLatin1String(noms[k].mot),
                     gauche ? QStringLiteral("_L") : QStringLiteral("_R"));
            // The second test posts the last record when an odd count leaves its right half
            // unfilled.
            if (!gauche || i + 1 == liste.size())
                ds.post();
        }
        // True for the first family that has entries, whichever it is, so that later families add
        // to its pages.
        report.prepareReport(premiere);
        premiere = false;
    }
    return true;
}

// The parameters and the round are not used. The preview opens only when the template was loaded.
void TDataModulePrintAthleIndoorTriathlonParticipants::printFeuillePerformance(const TInscriptions &inscriptions,
                                                                               TEpreuvesParametres & /*parametres*/,
                                                                               int /*nTour*/, TDateTime dDate,
                                                                               int nEpreuveId, int nCompetitionId)
{
    if (prepareFeuillePerformance(inscriptions, dDate, nEpreuveId, nCompetitionId))
        displayPreparedReport(report);
}
