/*
 * Holds the logic of the grid where results are typed. selectHeaderIdentifiants says which event,
 * day and round are shown, and fillData turns the matching entries into rows. A typed value goes
 * from its row to the entry in memory, then to the store as a result code, after which the places
 * of all the rows are ranked again. TWriteGroup gathers these writes into one transaction and
 * restores rows and entries when it fails. create() comes first, as it reads the championship's
 * parameters that the rest relies on.
 */
#include "rules/rgListHeaderInput.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aLogs.h"
#include "core/aResultats.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "rules/rgTourManager.h"
#include "rules/uDernierChoixSaisie.h"
#include "rules/uEpreuvesParametres.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

// ---------------------------------------------------------------- one transaction per action

TRgListHeaderInput::TWriteGroup::TWriteGroup(TRgListHeaderInput &owner, const TRows &rows) : FOwner(owner)
{
    // A group opened while another runs stays inactive: writes go to the outer group and its own
    // commit answers true without storing. This lets a method that opens a group call another that
    // does the same and still end in one transaction.
    if (FOwner.FGroup)
        return;
    FOwner.FGroup = this;
    FActive = true;
    FWithEpreuve = isCurrentChampionnatResultatWithEpreuve();
    // These are pointers to the caller's rows, so the rows must neither move nor be destroyed
    // before the group ends. FTours keeps their former values at the same indexes.
    FRows = rows;
    FTours.reserve(rows.size());
    FEntries.reserve(size_t(rows.size()));
    for (const rInscriptionInput *r : rows)
        FTours.append(r->tour);
}

TRgListHeaderInput::TWriteGroup::~TWriteGroup()
{
    // The destructor only detaches the group. Gathered writes are dropped and nothing is put back
    // in memory, so a path that changed values has to end in commit or cancel.
    if (FActive)
        FOwner.FGroup = nullptr;
}

void TRgListHeaderInput::TWriteGroup::remember(TInscription &inscription)
{
    // Only the first call for an entry counts. It has to come before the entry's first change,
    // since a later copy would already hold new values.
    if (!FEntries.count(&inscription))
        FEntries.emplace(&inscription, TEntree{inscription.data.tours, inscription.data.extension});
}

bool TRgListHeaderInput::TWriteGroup::commit()
{
    if (!FActive)
        return true;
    // The group is detached before anything can fail, so the restoring and the messages below run
    // outside it and a new action can open its own.
    FOwner.FGroup = nullptr;
    FActive = false;
    // With nothing gathered the action succeeds without needing a database.
    if (FWrites.isEmpty() && FSteps.empty())
        return true;
    QString error;
    try {
        // Thrown inside the try block so that a missing database takes the same way out as a
        // failed write: values put back, then the error reported.
        if (!iAccessDB)
            throw std::runtime_error("no database");
        TSqlBatch batch(*iAccessDB);
        // The values go first, then the added steps in the order they were added; nothing is kept
        // unless the final commit of the batch succeeds.
        insertOrUpdateResultats(batch, FWrites);
        for (const auto &step : FSteps)
            step(batch);
        batch.commit();
        return true;
    } catch (const std::exception &e) {
        // Set by reclasseTour: memory is restored first, then the caller gets the exception
        // instead of a dialog.
        if (FOwner.FErreursAuxAppelants) {
            putBack();
            throw;
        }
        // An empty text means that the error is not one this function words, and the general
        // message is used instead.
        error = resultatsConcurrentsMessage(e, QStringLiteral("aucune donnée de cette saisie n'a été enregistrée"));
        if (error.isEmpty())
            error = QStringLiteral("Erreur insertOrUpdateResultat : ") + QString::fromUtf8(e.what());
    }
    // Memory is back to its former state before the dialog opens, so whatever reads the rows
    // meanwhile finds no unsaved value.
    putBack();
    ShowError(error);
    return false;
}

// Gives the action up without touching the store: the gathered writes are dropped, and rows and
// remembered entries get their former values back.
void TRgListHeaderInput::TWriteGroup::cancel()
{
    if (!FActive)
        return;
    FOwner.FGroup = nullptr;
    FActive = false;
    putBack();
}

void TRgListHeaderInput::TWriteGroup::putBack()
{
    // Rows come first, then the entries, then the rows again from their restored entries. The last
    // pass is needed because the saved copy of a row may already contain the typed value.
    for (int i = 0; i < FRows.size(); ++i)
        FRows[i]->tour = FTours[i];
    for (auto &[inscription, before] : FEntries) {
        inscription->data.tours = before.tours;
        // The saved extension is moved out, so a group can be put back once only; commit and
        // cancel both clear FActive beforehand, which prevents a second time.
        inscription->data.extension = std::move(before.extension);
    }
    if (FEntries.empty())
        return;
    // a typed value reached its row before the group began: the entry put back tells what is stored
    for (rInscriptionInput *r : std::as_const(FRows))
        if (TInscription *e = FOwner.getInscription(*r); e && FEntries.count(e)) {
            const bool qualifie = r->tour.qualifieDansLeTourSuivant; // the fill's, not the entry's
            FOwner.fillData_DonneesTour(*r, *e);
            r->tour.qualifieDansLeTourSuivant = qualifie;
        }
}

// ---------------------------------------------------------------- creation

TRgListHeaderInput::TRgListHeaderInput() = default;
TRgListHeaderInput::~TRgListHeaderInput() = default;

// The order matters: the round is set before restoreDernierChoix, which keeps a round already
// fixed, and the selection is emptied before it, so that the identifiers stay empty when there is
// no last choice.
void TRgListHeaderInput::create()
{
    sTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    sTypeEquipe = igCurrentChampionnat.getParamTypeEquipe();
    FormCreate_ParamNbQualifies();
    FormCreate_CurrentTour();
    selectHeaderIdentifiants.competition.id = EMPTY_INT_ID;
    selectHeaderIdentifiants.epreuve.id = EMPTY_INT_ID;
    selectHeaderIdentifiants.journee.numero = EMPTY_INT_ID;
    restoreDernierChoix();
}

void TRgListHeaderInput::rememberChoix() const
{
    memoriserDernierChoixSaisie(selectHeaderIdentifiants);
}

// Kinds that set the rounds per competition are asked without an event; the others are asked for
// the selected event.
int TRgListHeaderInput::modeTourChoisi() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    return igCurrentChampionnat.getParamModeTour(
        sel.competition.id, kindParametres(igCurrentChampionnat.getChampionnatSport()).modeTourParCompetition
                                ? EMPTY_INT_ID
                                : sel.epreuve.id);
}

void TRgListHeaderInput::setTour(int nTour)
{
    selectHeaderIdentifiants.tour.current = nTour;
    rememberChoix();
}

void TRgListHeaderInput::restoreDernierChoix()
{
    const rInscriptionIdentifiants *dernier = dernierChoixSaisie();
    if (!dernier)
        return;
    // the organiser comes back to the grid he was typing
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // Copied field by field, so the round and the numbers of qualified set by create() are not
    // overwritten by those of the last choice.
    sel.structure_numec = dernier->structure_numec;
    sel.competition = dernier->competition;
    sel.epreuve = dernier->epreuve;
    sel.genre_categorie_id_list = dernier->genre_categorie_id_list;
    sel.journee = dernier->journee;
    // the rounds the event runs now, its settings may have changed since
    sel.tour.mode_tour = modeTourChoisi();
    // a window whose round is fixed keeps it; one the organiser picks the round in takes the last one
    // the event still runs
    if (sel.tour.current == EMPTY_INT_ID && dernier->tour.current > 0 &&
        correctTourForModeTour(dernier->tour.current, sel.tour.mode_tour))
        sel.tour.current = dernier->tour.current;
    // The qualifying marks are not part of what was copied, so they are read again for the
    // restored event.
    CompetitionHaveChanged();
}

void TRgListHeaderInput::FormCreate_ParamNbQualifies()
{
    const int n = igCurrentChampionnat.getParamNbQualifies();
    // The series carry no number of qualified, and the semi-finals take twice that of the final: 8
    // finalists give 16 semi-finalists.
    selectHeaderIdentifiants.nbQualifieParTour.serie = EMPTY_INT_ID;
    selectHeaderIdentifiants.nbQualifieParTour.finale = n;
    selectHeaderIdentifiants.nbQualifieParTour.demi = n * 2;
}

void TRgListHeaderInput::CompetitionHaveChanged()
{
    auto &m = selectHeaderIdentifiants.minima;
    // Emptied before any exit, so that no event, or a failed read, never leaves the marks of the
    // former event in place.
    m = {};
    if (selectHeaderIdentifiants.competition.id <= 0 || selectHeaderIdentifiants.epreuve.id <= 0)
        return;
    try {
        // The shared parameters are read again only when they belong to another structure or
        // championship.
        if (igEpreuvesParametres.request.structure_numec != igCurrentChampionnat.data.structure.numec ||
            igEpreuvesParametres.request.championnat_id != igCurrentChampionnat.data.identifiant)
            igEpreuvesParametres.initialiseCurrentChampionnat();
        const auto p = igEpreuvesParametres.getParametres(selectHeaderIdentifiants.competition.id,
                                                          selectHeaderIdentifiants.epreuve.id);
        m.teritoire = p.minima.territoire;
        m.susceptible_national = p.minima.susceptible_national;
        m.national = p.minima.national;
    } catch (const std::exception &e) {
        // an event the parameters cannot classify has no qualifying marks
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TRgListHeaderInput::initInscriptions()
{
    // Loaded once and kept until resetInscriptions or prendInscriptions; a second call costs
    // nothing.
    if (iInscriptions)
        return;
    waitBox().displayWaitingBox(QStringLiteral("Chargement des données"),
                                QStringLiteral("Récupération des informations des compétitions..."));
    try {
        iInscriptions = TInscriptions::createForCurrentChampionnat();
    } catch (...) {
        // The waiting box is taken down on failure too, before the error goes on to the caller.
        waitBox().hideWaitingBox();
        throw;
    }
    waitBox().hideWaitingBox();
    indexInscriptions();
}

void TRgListHeaderInput::resetInscriptions()
{
    // The index holds plain pointers into the list, so it is emptied before the entries are
    // destroyed.
    FInscriptionIndex.clear();
    iInscriptions.reset();
}

// Takes ownership of a list loaded elsewhere. The former list goes with its index, so pointers
// obtained from getInscription before this call are no longer valid.
void TRgListHeaderInput::prendInscriptions(std::unique_ptr<TInscriptions> inscriptions)
{
    resetInscriptions();
    iInscriptions = std::move(inscriptions);
    indexInscriptions();
}

TRgListHeaderInput::TInscriptionKey TRgListHeaderInput::inscriptionKey(const rInscriptionInput &row) const
{
    const auto &i = row.inscription;
    // Must be built exactly like the keys of indexInscriptions. When the results are not kept by
    // event, both sides put EMPTY_INT_ID in its place, so the event a row names does not matter.
    return {i.competition.id, FIndexWithEpreuve ? i.epreuve.id : EMPTY_INT_ID, i.journee.numero, i.identifiant};
}

// A preloaded map: the places of a round look every row's entry up.
void TRgListHeaderInput::indexInscriptions()
{
    FInscriptionIndex.clear();
    if (!iInscriptions)
        return;
    // the championship's kind is read from its texts: once per index, not once per look-up
    FIndexWithEpreuve = isCurrentChampionnatResultatWithEpreuve();
    FInscriptionIndex.reserve(iInscriptions->count());
    // the first entry of a key wins, as the list's own lookups answer it
    for (int i = iInscriptions->count() - 1; i >= 0; --i) {
        TInscription *e = iInscriptions->item(i);
        const rInscription &d = e->data;
        // QHash::insert replaces the value of a key already there, which is why the walk from the
        // end leaves the entry nearest the start.
        FInscriptionIndex.insert(
            {d.competition.id, FIndexWithEpreuve ? d.epreuve.id : EMPTY_INT_ID, d.journee.numero, d.identifiant}, e);
    }
}

TInscription *TRgListHeaderInput::getInscription(const rInscriptionInput &row)
{
    if (!iInscriptions)
        return nullptr;
    // A list that arrived without its index is indexed at the first look-up. Once the index holds
    // something it is not refreshed here, so entries added later need indexInscriptions.
    if (FInscriptionIndex.isEmpty() && iInscriptions->count() > 0)
        indexInscriptions();
    return FInscriptionIndex.value(inscriptionKey(row), nullptr);
}

// ---------------------------------------------------------------- the list

bool TRgListHeaderInput::correctTourForModeTour(int nTour, int nModeTour)
{
    // No round chosen, 0 or EMPTY_INT_ID, fits whatever the mode, even an unknown one.
    if (nTour <= 0)
        return true;
    switch (nModeTour) {
    case 0:
        return nTour == TOUR_SERIE;
    case 1:
        // Mode 1 goes from the series straight to the final; only mode 2 has semi-finals.
        return nTour == TOUR_SERIE || nTour == TOUR_FINALE;
    case 2:
        return true;
    default:
        return false;
    }
}

bool TRgListHeaderInput::estAffichee(const rInscription &d) const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    return d.competition.id == sel.competition.id && d.epreuve.id == sel.epreuve.id &&
           d.journee.numero == sel.journee.numero;
}

bool TRgListHeaderInput::correctTourForModeTour(int nTour) const
{
    return correctTourForModeTour(nTour, selectHeaderIdentifiants.tour.mode_tour);
}

// The series answer EMPTY_INT_ID, as set by FormCreate_ParamNbQualifies, whereas an unknown round
// answers 0.
int TRgListHeaderInput::getNbQualifiesPourTour(int nTour) const
{
    switch (nTour) {
    case TOUR_SERIE:
        return selectHeaderIdentifiants.nbQualifieParTour.serie;
    case TOUR_FINALE:
        return selectHeaderIdentifiants.nbQualifieParTour.finale;
    case TOUR_DEMI:
        return selectHeaderIdentifiants.nbQualifieParTour.demi;
    default:
        return 0;
    }
}

std::vector<rInscriptionInput> TRgListHeaderInput::fillData(bool bFilterData)
{
    std::vector<rInscriptionInput> rows;
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // Reset before the early exits, so an empty grid does not keep the count of the former one.
    sel.nbParticipants = 0;
    if (sel.competition.id <= 0 || sel.journee.numero == EMPTY_INT_ID)
        return rows;
    if (!correctTourForModeTour(sel.tour.current)) {
        // bFilterData decides only whether the refusal is shown: tourRows passes false, which
        // keeps a recalculation in the background silent.
        if (bFilterData)
            ShowMessage(QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !"));
        return rows;
    }
    initInscriptions();
    fillData_CreateTourManager();
    // relay competitions list nothing here
    if (!sel.competition.is_relais && sel.epreuve.id > 0) {
        for (int i = 0; i < iInscriptions->count(); ++i) {
            const TInscription &e = *iInscriptions->item(i);
            const rInscription &d = e.data;
            // Entries that are inactive or of another event or day are dropped first, so the
            // qualification is worked out only for those that could be shown.
            if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE || !estAffichee(d))
                continue;
            if (!fillData_QualifiePourLeTour(e, fillDataTourManager.get()))
                continue;
            rInscriptionInput r;
            fillRowFromInscription(r, d);
            fillData_DonneesTour(r, e);
            // An entry with a state is still listed but does not count as a participant.
            if (r.tour.etat == ETAT_AUCUN)
                ++sel.nbParticipants;
            rows.push_back(std::move(r));
        }
    }
    // The manager serves one fill only; the next one makes its own and so judges the qualification
    // on the results as they are then.
    fillDataTourManager.reset();
    return rows;
}

void TRgListHeaderInput::fillRowFromInscription(rInscriptionInput &r, const rInscription &d)
{
    r.eleve.nom = d.eleve.nom;
    r.eleve.prenom = d.eleve.prenom;
    r.eleve.licence = d.eleve.licence.numero;
    r.eleve.numec = d.eleve.numec_eleve;
    r.eleve.genre.libelle_court = d.eleve.genre.libelle_court;
    // The association texts are cut to 30, 100 and 50 characters, and the filter and the sort work
    // on these shortened texts.
    r.association.sigle = d.eleve.association.sigle.left(30);
    r.association.ville = d.eleve.association.ville.left(100);
    r.association.nom = d.eleve.association.nom.left(50);
    r.association.numec = d.eleve.association.numec;
    r.inscription.groupes = d.groupes;
    r.inscription.common.dossard = d.common.dossard;
    r.inscription.structure.numec = d.structure.numec;
    r.inscription.competition.id = d.competition.id;
    r.inscription.competition.libelle = d.competition.libelle;
    r.inscription.competition.category = d.competition.categorie;
    r.inscription.epreuve.id = d.epreuve.id;
    r.inscription.epreuve.libelle = d.epreuve.libelle;
    r.inscription.equipe.id = d.equipe.id;
    r.inscription.equipe.nom = d.equipe.nom;
    r.inscription.relais.id = d.relais.id;
    r.inscription.relais.nom = d.relais.nom;
    r.inscription.journee.numero = d.journee.numero;
    r.inscription.journee.debut = d.journee.debut;
    r.inscription.identifiant = d.identifiant;
}

bool TRgListHeaderInput::applyCompetitionChoice(const rInscriptionIdentifiants &answer)
{
    const rInscriptionIdentifiants copy = selectHeaderIdentifiants;
    if (answer.competition.id == copy.competition.id && answer.epreuve.id == copy.epreuve.id &&
        answer.structure_numec == copy.structure_numec &&
        answer.genre_categorie_id_list == copy.genre_categorie_id_list)
        return false; // cancelled, or the same choice: nothing changes
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    sel = answer;
    sel.tour.mode_tour = modeTourChoisi();
    // The day belonged to the former event, so it is dropped before one is sought for the new
    // event.
    sel.journee = {};
    sel.journee.numero = EMPTY_INT_ID;
    // The answer replaced the whole selection, so the window's round, count of participants and
    // numbers of qualified are taken back from the copy.
    sel.tour.current = copy.tour.current;
    sel.nbParticipants = copy.nbParticipants;
    sel.nbQualifieParTour = copy.nbQualifieParTour;
    // The start date of the former day helps to find the day of the new event. When EMPTY_INT_ID
    // comes back, the day is left for the user to choose.
    const recJourneeData j = getJourneeSiUniqueOrSameDate(igCurrentChampionnat.data.structure.numec, sel.competition.id,
                                                          sel.epreuve.id, copy.journee.date_debut);
    if (j.numero != EMPTY_INT_ID)
        applyJourneeChoice(j);
    // Needed even though applyJourneeChoice also remembers: without a day found, the new event
    // would not be kept as the last choice.
    rememberChoix();
    return true;
}

void TRgListHeaderInput::applyJourneeChoice(const recJourneeData &journee)
{
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    // Clearing the day returns before rememberChoix, so this call leaves the last remembered
    // choice as it was.
    if (journee.numero == EMPTY_INT_ID) {
        sel.journee = {EMPTY_INT_ID, {}, {}};
        return;
    }
    sel.journee.numero = journee.numero;
    sel.journee.date_debut = journee.date_debut;
    sel.journee.date_fin = journee.date_fin;
    rememberChoix();
}

QString TRgListHeaderInput::competitionCaption() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    if (sel.competition.id <= 0)
        return QStringLiteral("Sélectionner une compétition");
    // Kinds that work with the competition alone show no event name after it.
    if (kindParametres(igCurrentChampionnat.getChampionnatSport()).competitionSeule)
        return sel.competition.nom;
    return sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom;
}

QString TRgListHeaderInput::journeeCaption() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    if (sel.journee.numero == EMPTY_INT_ID)
        return QStringLiteral("Journée");
    return QStringLiteral("J") + QString::number(sel.journee.numero) + QStringLiteral(" : ") +
           dateDisplay(sel.journee.date_debut);
}

bool TRgListHeaderInput::isFilterText(const QString &sText)
{
    const QString t = sText.trimmed();
    // An empty text counts as a filter because it shows every row again; a single character is not
    // applied.
    return t.isEmpty() || t.size() > 1;
}

bool TRgListHeaderInput::filterMatches(const rInscriptionInput &row, const QString &sText)
{
    const QString search = SupprimeAccents(sText.trimmed());
    if (search.isEmpty())
        return true;
    const auto has = [&search](const QString &field) {
        return SupprimeAccents(field).contains(search, Qt::CaseInsensitive);
    };
    // Last and first name are searched as one text, so a search may run across both, in that
    // order.
    return has(row.eleve.nom + QLatin1Char(' ') + row.eleve.prenom) || has(row.eleve.numec) ||
           has(row.association.nom) || has(row.association.sigle);
}

QList<int> TRgListHeaderInput::columnRatios(bool bUseDossard, bool bUseEquipe)
{
    const int a = bUseDossard ? 8 : 0;
    const int b = bUseEquipe ? 8 : 0;
    // A bib column of 8 takes 2 from each of the five columns of width c, and a team column of 8
    // takes 4 from each of the two of width d. With both shown, c is 7 and d is 19; with neither,
    // they are 9 and 23.
    const int c = 9 - a / 4;
    const int d = 23 - b / 2;
    return {c, a, d, b, c, d, c, c, c, 9};
}

namespace {

template <class T> int cmp(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

qint64 placeSortValue(const rInscriptionInput &r, bool bDescending)
{
    // A row with a state is sorted as if it had no place, whatever place it still holds.
    qint64 place = r.tour.etat != ETAT_AUCUN ? 0 : r.tour.place;
    // rows without a place go last whichever the direction
    if (!bDescending && place == 0)
        place = 99999999;
    // The place weighs a hundred times the state, so states below 100 only separate rows of equal
    // place.
    return place * 100 + r.tour.etat;
}

} // namespace

// bDescending changes only the value of rows without a place. The order answered is the ascending
// one, which the caller has to reverse for a descending sort; unknown columns compare as equal.
int TRgListHeaderInput::compareRows(const rInscriptionInput &a, const rInscriptionInput &b, int column,
                                    bool bDescending)
{
    switch (column) {
    case lhc_Place:
        return cmp(placeSortValue(a, bDescending), placeSortValue(b, bDescending));
    case lhc_Dossard:
        return cmp(a.inscription.common.dossard, b.inscription.common.dossard);
    case lhc_Eleve:
        return compareTextOrder(a.eleve.nom + QLatin1Char(' ') + a.eleve.prenom,
                                b.eleve.nom + QLatin1Char(' ') + b.eleve.prenom);
    case lhc_Equipe:
        return compareTextOrder(a.inscription.equipe.nom, b.inscription.equipe.nom);
    case lhc_Genre:
        return QString::compare(a.eleve.genre.libelle_court, b.eleve.genre.libelle_court);
    case lhc_Association: {
        // The pupil's name follows the association, so the members of one association are sorted
        // by name among themselves.
        const auto text = [](const rInscriptionInput &r) {
            return (r.association.sigle + QLatin1Char(' ') + r.association.nom).left(80) + r.eleve.nom +
                   QLatin1Char(' ') + r.eleve.prenom;
        };
        return compareTextOrder(text(a), text(b));
    }
    case lhc_Reference:
        return cmp(a.tour.reference, b.tour.reference);
    case lhc_Serie: {
        const auto v = [](const rInscriptionInput &r) {
            // Sorts by series, then lane, then passing order, as long as the last two stay below
            // 100: series 2, lane 3, order 4 gives 20304.
            return qint64(r.tour.serie) * 10000 + qint64(r.tour.couloir) * 100 + r.tour.ordre_de_passage;
        };
        return cmp(v(a), v(b));
    }
    case lhc_Qualifie:
        return cmp(a.tour.qualifie, b.tour.qualifie);
    case lhc_Performance:
        return cmp(a.tour.performance, b.tour.performance);
    default:
        return 0;
    }
}

QString TRgListHeaderInput::vstListeGetText_SerieCouloir(const rInscriptionInput &row)
{
    if (row.tour.serie + row.tour.couloir == 0)
        return QStringLiteral("Aucune\r\naffectation");
    QString s = QString::number(row.tour.serie);
    // Series 2 with lane 5 reads "2 / 5", and without a lane just "2".
    if (row.tour.couloir > 0)
        s += QStringLiteral(" / ") + QString::number(row.tour.couloir);
    return s;
}

QString TRgListHeaderInput::vstListeGetText_Qualifie(const rInscriptionInput &row)
{
    QString s = qualifiedToStr(row.tour.qualifie);
    // The qualifying marks are compared only for a row without a state, whose performance is a
    // result to judge.
    if (CompetitionHaveMinima() && row.tour.etat == ETAT_AUCUN) {
        int perf = row.tour.performance;
        // The marks are compared with the electric value where the row's performance is a
        // converted one.
        if (isPerformanceElectriqueConvertie(row))
            perf = performanceElectrique(row, perf);
        const auto &m = selectHeaderIdentifiants.minima;
        s += QLatin1Char(' ') + minimaPerformanceToStr(isMinimaPerformance(perf, m.teritoire, m.susceptible_national,
                                                                           m.national, CompetitionIsChrono()));
    }
    return s;
}

QString TRgListHeaderInput::vstListeGetText_Performance(const rInscriptionInput &row)
{
    const int etat = row.tour.etat;
    // the point a state leaves, where the kind has points
    if ((etat == ETAT_ABANDON || etat == ETAT_DISQUALIFIE || etat == ETAT_NON_CLASSE) &&
        igCurrentChampionnat.havePoints())
        return QStringLiteral("1 pts.");
    // The kind decides what counts as a performance, since 0 is a real mark for some kinds and
    // means nothing typed for others.
    if (!estUnePerformance(igCurrentChampionnat.getChampionnatSport(), row.tour.performance))
        return QStringLiteral("Aucune\r\nperformance");
    QString s = vstListeGetText_formated(lhc_Performance, row.tour.performance);
    if (row.tour.points > 0 && igCurrentChampionnat.havePoints())
        s += QStringLiteral("\r\n") + QString::number(row.tour.points) + QStringLiteral(" pts.");
    if (isPerformanceElectriqueConvertie(row))
        s += QStringLiteral("\r\n(élec.: ") +
             vstListeGetText_formated(lhc_Performance, performanceElectrique(row, row.tour.performance)) +
             QLatin1Char(')');
    return s;
}

QString TRgListHeaderInput::getText(const rInscriptionInput &row, int column)
{
    switch (column) {
    case lhc_Place:
        return getTextTools_Place(row.tour.etat, row.tour.place, row.tour.exaequo_priorite, false);
    case lhc_Dossard:
        return getTextTools_Dossard(row.inscription.common.dossard);
    case lhc_Eleve:
        return row.eleve.nom + QLatin1Char(' ') + row.eleve.prenom;
    case lhc_Equipe:
        return getTextTools_Equipe(row.inscription.equipe.id, row.inscription.equipe.nom);
    case lhc_Reference:
        return row.tour.reference <= 0 ? QStringLiteral("Aucune\r\nréférence")
                                       : vstListeGetText_formated(lhc_Reference, row.tour.reference);
    case lhc_Serie:
        return vstListeGetText_SerieCouloir(row);
    case lhc_Qualifie:
        return vstListeGetText_Qualifie(row);
    case lhc_Performance:
        return vstListeGetText_Performance(row);
    default:
        // Columns from lhc_Count on belong to the sport and are numbered from 0 for it: lhc_Count
        // + 1 is its column 1.
        return column >= lhc_Count ? getTextColonneSport(row, column - lhc_Count) : QString();
    }
}

// ---------------------------------------------------------------- editing

TSaisieMarque TRgListHeaderInput::marqueSaisie(const rInscriptionInput *row)
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    // The stored entry is preferred because it is complete. Otherwise a temporary one is filled
    // from the row, or from the selection when there is no row, with enough labels for
    // saisieMarque to classify the event.
    if (const TInscription *e = row ? getInscription(*row) : nullptr)
        return saisieMarque(kind, e->data);
    // the labels the grid holds of the event
    rInscription r;
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    r.competition.id = row ? row->inscription.competition.id : sel.competition.id;
    r.competition.libelle = row ? row->inscription.competition.libelle : sel.competition.nom;
    r.competition.categorie = row ? row->inscription.competition.category : sel.competition.category;
    r.competition.is_relais = sel.competition.is_relais;
    r.epreuve.id = row ? row->inscription.epreuve.id : sel.epreuve.id;
    r.epreuve.libelle = row ? row->inscription.epreuve.libelle : sel.epreuve.nom;
    r.groupes = row ? row->inscription.groupes : sel.competition.groupes;
    return saisieMarque(kind, r);
}

// Tells whether a cell may be typed in. A refusal linked to the results is shown in a message, so
// this is to be asked when an edit starts, not while painting the grid.
bool TRgListHeaderInput::canEdit(const rInscriptionInput &row, int column)
{
    if (!vstListeEditing_Authorized())
        return false;
    // References and series are not results, so neither a state nor the results of a later round
    // prevents changing them.
    if (column == lhc_Reference || column == lhc_Serie)
        return vstListeEditing_AuthorizedColumn(column);
    if (column >= lhc_Count) {
        // an own column types a mark of the performance's: the same refusals
        if (!saisieColonneSport(row, column - lhc_Count) || !vstListeEditing_AuthorizedColumn(column))
            return false;
    } else if (column != lhc_Performance || !vstListeEditing_AuthorizedColumn(column))
        return false;
    // Where results may change despite later rounds, the checks below are skipped altogether, the
    // one on the state included.
    if (vstListeEditing_AuthorizedUpdatePerfWithOtherTourPerf())
        return true;
    QString refusal;
    const int tour = selectHeaderIdentifiants.tour.current;
    const int mode = selectHeaderIdentifiants.tour.mode_tour;
    // the heats of a two-round event and the semi-finals both lead straight to the finals
    const bool finalesSuivent = (tour == TOUR_SERIE && mode == 1) || tour == TOUR_DEMI;
    // The state comes first, so one message is shown even when a later round has results too.
    if (row.tour.etat != ETAT_AUCUN)
        refusal = QStringLiteral("Impossible de saisir une performance car un état pour non participation est "
                                 "renseigné !");
    else if (finalesSuivent && vstListeEditing_ExistFinalPerfs(row)) {
        refusal = QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les "
                                 "finales !");
        if (const QString conseil = conseilResultatsFinales(); !conseil.isEmpty())
            refusal += QStringLiteral("\r\n") + conseil;
    } else if (tour == TOUR_SERIE && mode == 2 && vstListeEditing_ExistDemiFinalPerfs(row))
        refusal = QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les "
                                 "demi-finales !");
    if (refusal.isEmpty())
        return true;
    ShowMessage(refusal);
    return false;
}

namespace {

// The result codes of a round as a grid writes them: -9999 for a value not stored.
struct TCodesEcrits {
    int reference, performance, place, etat, serie, couloir, ordre_de_passage, exaequo_priorite, qualifie;
    // A caller that gives only the first nine codes leaves these at EMPTY_INT_ID: the second mark
    // then changes in memory but is not stored.
    int performance_2 = EMPTY_INT_ID, etat_2 = EMPTY_INT_ID, serie_2 = EMPTY_INT_ID, couloir_2 = EMPTY_INT_ID;
};

// Does two things at once: sets the value in the round's record and answers the result code to
// store it under, EMPTY_INT_ID when there is nothing to store.
int updateValueTour(enumInputUpdateType updateType, recInscriptionTourValues &rec, const TCodesEcrits &c, int nValue)
{
    switch (updateType) {
    case iut_Reference:
        rec.reference = nValue;
        return c.reference;
    case iut_Performance:
        rec.performance = nValue;
        return c.performance;
    case iut_Performance_2:
        rec.performance_2 = nValue;
        return c.performance_2;
    case iut_Etat:
        rec.etat = nValue;
        return c.etat;
    case iut_Etat_2:
        rec.etat_2 = nValue;
        return c.etat_2;
    case iut_Place:
        rec.place = nValue;
        return c.place;
    case iut_Serie:
        rec.serie = nValue;
        return c.serie;
    case iut_Couloir:
        rec.couloir = nValue;
        return c.couloir;
    case iut_Serie_2:
        rec.serie_2 = nValue;
        return c.serie_2;
    case iut_Couloir_2:
        rec.couloir_2 = nValue;
        return c.couloir_2;
    case iut_Points:
        rec.points = nValue;
        return EMPTY_INT_ID; // points are computed, never stored
    case iut_OrdrePassage:
        rec.ordre_de_passage = nValue;
        return c.ordre_de_passage;
    case iut_ExaequoPriorite:
        rec.exaequo_priorite = nValue;
        return c.exaequo_priorite;
    case iut_Qualifie:
        rec.qualifie = nValue;
        return c.qualifie;
    // An unknown type changes nothing and stores nothing.
    default:
        return EMPTY_INT_ID;
    }
}

} // namespace

int TRgListHeaderInput::vstListeEdited_UpdateValueInscriptionType(
    enumInputUpdateType updateType, recInscriptionTourValues &rec, int nTypeRef, int nTypePerf, int nTypePlace,
    int nTypeEtat, int nTypeSerie, int nTypeCouloir, int nTypeOrdrePassage, int nPriorite, int nQualifie, int nValue)
{
    // The codes are matched to the fields of TCodesEcrits by position, and all are int: changing
    // the order on one side alone would still compile and store values under the wrong code.
    return updateValueTour(
        updateType, rec,
        {nTypeRef, nTypePerf, nTypePlace, nTypeEtat, nTypeSerie, nTypeCouloir, nTypeOrdrePassage, nPriorite, nQualifie},
        nValue);
}

int TRgListHeaderInput::vstListeEdited_UpdateValueInscriptionType(enumInputUpdateType updateType,
                                                                  recInscriptionTourValues &rec,
                                                                  const TCodesTour &codes, int nValue)
{
    using C = TCodesTour;
    return updateValueTour(updateType, rec,
                           {C::ecrit(codes.reference), C::ecrit(codes.performance), C::ecrit(codes.place),
                            C::ecrit(codes.etat), C::ecrit(codes.serie), C::ecrit(codes.couloir),
                            C::ecrit(codes.ordre_de_passage), C::ecrit(codes.exaequo_priorite),
                            C::ecrit(codes.qualifie), C::ecrit(codes.performance_2), C::ecrit(codes.etat_2),
                            C::ecrit(codes.serie_2), C::ecrit(codes.couloir_2)},
                           nValue);
}

bool TRgListHeaderInput::vstListeEdited_UpdateValueResultat(enumInputUpdateType updateType, int nValue,
                                                            TInscription &inscription)
{
    // Has to come before the next call, which already changes the entry.
    if (FGroup)
        FGroup->remember(inscription);
    const int code = vstListeEdited_UpdateValueInscription(updateType, nValue, inscription);
    // Nothing to store is a success: the value, points for instance, lives in memory only.
    if (code == EMPTY_INT_ID)
        return true;
    const rInscription &d = inscription.data;
    recResultatValeur w{d.eleve.numec_eleve,
                        d.structure.numec,
                        d.competition.id,
                        FGroup ? FGroup->epreuveField(d.epreuve.id)
                               : getCurrentChampionnatResultatEpreuveField(d.epreuve.id),
                        code,
                        QString::number(nValue)};
    // Within a group, true means gathered, not stored; a failure shows only when the group
    // commits.
    if (FGroup) {
        FGroup->add(std::move(w));
        return true;
    }
    // This call takes the value before the code, the reverse of the order in which the record
    // above is filled.
    return insertOrUpdateResultat(w.eleve_numec, w.structure_numec, w.competition_id, w.epreuve_id, w.valeur,
                                  w.type_resultat);
}

// Sends one value of a row, already changed there, to its entry and the store. An unlisted type
// raises a logic error, and a row without an entry is passed over.
void TRgListHeaderInput::vstListeEdited_UpdateNodeValue(const rInscriptionInput &row, enumInputUpdateType updateType)
{
    int value = 0;
    switch (updateType) {
    case iut_Reference:
        value = row.tour.reference;
        break;
    case iut_Performance:
        value = row.tour.performance;
        break;
    case iut_Performance_2:
        value = row.tour.performance_2;
        break;
    case iut_OrdrePassage:
        value = row.tour.ordre_de_passage;
        break;
    case iut_Serie:
        value = row.tour.serie;
        break;
    case iut_Couloir:
        value = row.tour.couloir;
        break;
    default:
        throw std::logic_error("NOTE DEVELOPPEUR : vstListeEdited_UpdateNodeValue = updateType inexistant !");
    }
    // Relays are refused here, so a relay grid must not reach this point with its rows.
    if (isRelais())
        throw std::runtime_error("Message d'erreur : On en gère pas encore ce mode EQUIPE !");
    if (TInscription *e = getInscription(row))
        vstListeEdited_UpdateValueResultat(updateType, value, *e);
}

void TRgListHeaderInput::vstListeEdited_UpdatePerfReference(const rInscriptionInput &row)
{
    vstListeEdited_UpdateNodeValue(row, iut_Reference);
}

void TRgListHeaderInput::vstListeEdited_UpdateOrdreDePassage(const rInscriptionInput &row)
{
    vstListeEdited_UpdateNodeValue(row, iut_OrdrePassage);
}

void TRgListHeaderInput::vstListeEdited_UpdateSerie(const rInscriptionInput &row)
{
    vstListeEdited_UpdateNodeValue(row, iut_Serie);
    vstListeEdited_UpdateNodeValue(row, iut_Couloir);
}

void TRgListHeaderInput::vstListeEdited_CalculateAndUpdatePerformancePoints(rInscriptionInput &row)
{
    const int points = vstListeEdited_CalculatePerformancePoints(row, sTypeMesure);
    // The row gets its new points only when its entry is found, so the two never differ.
    if (TInscription *e = getInscription(row)) {
        row.tour.points = points;
        vstListeEdited_UpdateValueResultat(iut_Points, points, *e);
    }
}

void TRgListHeaderInput::vstListeEdited_UpdatePerformance(rInscriptionInput &row, const TRows &rows)
{
    // the performance and the places it moved reach the store together
    TWriteGroup group(*this, rows);
    vstListeEdited_UpdateNodeValue(row, iut_Performance);
    // a cell may hold both marks: the second goes with it where the kind stores one
    vstListeEdited_UpdateNodeValue(row, iut_Performance_2);
    // The points come before the places, because the ranking key starts with them.
    vstListeEdited_CalculateAndUpdatePerformancePoints(row);
    // This opens a group of its own, which stays inactive inside this one, so the moved places
    // join the same transaction.
    recalculatePlaceByPointsAndPerformances(rows);
    group.commit();
}

// Builds a text key whose alphabetical order is the ranking: more points first, then the better
// performance, then the lower priority number.
QString TRgListHeaderInput::getSortIdentifiant(const rInscriptionInput &row, int nPoints, int nPerf, int nPriorite)
{
    // ten digits hold any int the store gives, shifted or complemented never below 0: the key
    // orders every pair of values; no performance (0 or less, unless 0 is a mark of the kind) after
    // every one, a performance of 0 included
    constexpr qint64 DIX_CHIFFRES = 9999999999;
    // Subtracting the points puts the higher score first. If getSortIdentifiantNbCotation gave
    // 1000, 30 points would make 2147484618 and 20 points 2147484628, which sorts after it.
    const qint64 p = qint64(getSortIdentifiantNbCotation()) - nPoints + (qint64(1) << 31);
    const bool aucune = nPerf < 0 || (nPerf == 0 && !zeroEstUneMarque(igCurrentChampionnat.getChampionnatSport()));
    // Where the larger mark wins it is complemented: 1234 becomes 9999998764, and 1300 becomes
    // 9999998698, which sorts before it. Where the smaller wins, 1234 stays 0000001234. No
    // performance is 9999999999 in both cases.
    const qint64 q = aucune                                                      ? DIX_CHIFFRES
                     : recalculatePlaceByPointsAndPerformances_SortCotation(row) ? DIX_CHIFFRES - 1 - nPerf
                                                                                 : qint64(nPerf);
    return leadChar(QString::number(p), 10, QLatin1Char('0'), LEAD_CHAR_PREFIX) +
           leadChar(QString::number(q), 10, QLatin1Char('0'), LEAD_CHAR_PREFIX) +
           leadChar(QString::number(nPriorite), getSortIdentifiantNbPriorite(), QLatin1Char('0'), LEAD_CHAR_PREFIX);
}

void TRgListHeaderInput::recalculatePlaceByPointsAndPerformances(const TRows &rows)
{
    TWriteGroup group(*this, rows);
    // Ranking by performance alone puts 0 for the points in every key, so they no longer weigh.
    const bool byPerf = recalculatePlaceByPerformancesOnly();
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    // Each row's key once: the key it looks its place up with (empty when its
    // state leaves it no place), and the key it ranks among the others with
    // (empty when it takes no place of its own).
    struct TRowKeys {
        QString own, ranked;
    };
    const auto keysOf = [&](const rInscriptionInput &r) -> TRowKeys {
        const auto &t = r.tour;
        if (byPerf) {
            if (t.etat != ETAT_AUCUN)
                return {};
            QString k = getSortIdentifiant(r, 0, t.performance, t.exaequo_priorite);
            // Without a performance the row still has a key to look up but adds none to the list;
            // as no ranked key equals it, its place becomes 0.
            return {k, estUnePerformance(kind, t.performance) ? k : QString()};
        }
        if (t.etat == ETAT_AUCUN) {
            QString k = getSortIdentifiant(r, t.points, t.performance, t.exaequo_priorite);
            return {k, t.points > 0 ? k : QString()};
        }
        // An abandoned row takes its rank among the others with 1 point and a performance of 0,
        // whatever it holds, but looks its place up with its own values. It gets a place when its
        // own key is among the ranked ones.
        if (t.etat == ETAT_ABANDON)
            return {getSortIdentifiant(r, t.points, t.performance, t.exaequo_priorite),
                    getSortIdentifiant(r, 1, 0, t.exaequo_priorite)};
        return {};
    };
    std::vector<TRowKeys> rowKeys;
    rowKeys.reserve(size_t(rows.size()));
    std::vector<QString> keys;
    keys.reserve(size_t(rows.size()));
    for (const rInscriptionInput *r : rows) {
        rowKeys.push_back(keysOf(*r));
        if (!rowKeys.back().ranked.isEmpty())
            keys.push_back(rowKeys.back().ranked);
    }
    // The keys compare as text, which follows the numbers because they are padded with zeros to a
    // fixed width.
    std::sort(keys.begin(), keys.end());

    TRows placed;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rInscriptionInput *r = rows[i];
        const QString &k = rowKeys[size_t(i)].own;
        // a row in another state (disqualified, non-starter...) has no place
        const auto it = k.isEmpty() ? keys.end() : std::lower_bound(keys.begin(), keys.end(), k);
        // lower_bound finds the first of equal keys, so equal rows share a place and the next ones
        // are skipped: keys A, B, B, C give places 1, 2, 2 and 4.
        const int place = (it != keys.end() && *it == k) ? int(it - keys.begin()) + 1 : 0;
        // an unchanged place is already stored: one edit rewrites only the places it moved
        if (place == r->tour.place)
            continue;
        r->tour.place = place;
        placed.append(r);
    }
    // For relays the new places are set in the rows only; nothing is written from here.
    if (!isRelais()) {
        for (const rInscriptionInput *r : placed) {
            if (TInscription *e = getInscription(*r))
                vstListeEdited_UpdateValueResultat(iut_Place, r->tour.place, *e);
            else
                ShowMessage(QStringLiteral("Inscription non trouvée l'affectation de la place ne peut pas se faire !"));
        }
    }
    group.commit();
}

// Tells whether a change of state is blocked by results in the round that follows: the final after
// the semi-finals or after the series in mode 1, the semi-finals after the series in mode 2. True
// means that the user has been told why.
bool TRgListHeaderInput::ExistPerfs(const rInscriptionInput &row)
{
    bool exist = false;
    bool finales = false;
    switch (selectHeaderIdentifiants.tour.current) {
    case TOUR_SERIE:
        if (selectHeaderIdentifiants.tour.mode_tour == 1)
            exist = finales = vstListeEditing_ExistFinalPerfs(row);
        else if (selectHeaderIdentifiants.tour.mode_tour == 2)
            exist = vstListeEditing_ExistDemiFinalPerfs(row);
        break;
    case TOUR_DEMI:
        exist = finales = vstListeEditing_ExistFinalPerfs(row);
        break;
    default:
        break;
    }
    // Where results may change despite later rounds, false lets the change through.
    if (!exist || vstListeEditing_AuthorizedUpdatePerfWithOtherTourPerf())
        return false;
    QString message =
        QStringLiteral("Changement d'état impossible, car il existe des résultats pour le tour suivant !");
    if (const QString conseil = finales ? conseilResultatsFinales() : QString(); !conseil.isEmpty())
        message += QStringLiteral("\r\n") + conseil;
    ShowMessage(message);
    return true;
}

bool TRgListHeaderInput::MenuEtatAction(rInscriptionInput &row, int nEtat, const TRows &rows)
{
    // Both refusals come before the group opens, so a refused change has nothing to put back.
    if (ExistPerfs(row))
        return false;
    TInscription *e = getInscription(row);
    if (!e) {
        ShowMessage(QStringLiteral("Inscription non trouvée le changement d'état ne peut pas se faire !"));
        return false;
    }
    bool stored = false;
    {
        TWriteGroup group(*this, rows);
        // The group copied the round's values just before, so this change is undone if the commit
        // fails.
        row.tour.etat = nEtat;
        vstListeEdited_UpdateValueResultat(iut_Etat, nEtat, *e);
        if (nEtat != ETAT_AUCUN) {
            // no performance: 0, or where 0 is a mark, no value at all
            const int aucune = zeroEstUneMarque(igCurrentChampionnat.getChampionnatSport()) ? EMPTY_INT_ID : 0;
            row.tour.performance = aucune;
            vstListeEdited_UpdateValueResultat(iut_Performance, aucune, *e);
            // The sport decides by state whether the entry loses its series, lane and passing
            // order.
            if (MenuEtatActionWithNode_clearAffectation(nEtat)) {
                row.tour.serie = 0;
                row.tour.couloir = 0;
                row.tour.ordre_de_passage = 0;
                vstListeEdited_UpdateValueResultat(iut_Serie, 0, *e);
                vstListeEdited_UpdateValueResultat(iut_Couloir, 0, *e);
                vstListeEdited_UpdateValueResultat(iut_OrdrePassage, 0, *e);
            }
            row.tour.points = MenuEtatActionWithNode_getCotation(nEtat);
        } else {
            // the state's point goes with it
            row.tour.points = vstListeEdited_CalculatePerformancePoints(row, sTypeMesure);
        }
        // The points must be set before the ranking below, which reads them.
        vstListeEdited_UpdateValueResultat(iut_Points, row.tour.points, *e);
        recalculatePlaceByPointsAndPerformances(rows);
        stored = group.commit();
    }
    // The later rounds are touched once the group is closed and the state really stored; clearing
    // a state leaves them alone.
    if (stored && nEtat != ETAT_AUCUN)
        vstListeEditing_RemoveResultatsOthersTours();
    return stored;
}

// Empties the series and the lane, in the row and in the entry; the passing order keeps its value.
void TRgListHeaderInput::ViderSerieCouloirOrdrePassageNode(rInscriptionInput &row, TInscription &inscription)
{
    row.tour.serie = 0;
    row.tour.couloir = 0;
    vstListeEdited_UpdateValueResultat(iut_Serie, 0, inscription);
    vstListeEdited_UpdateValueResultat(iut_Couloir, 0, inscription);
}

void TRgListHeaderInput::viderSerieCouloirOrdrePassage(const TRows &rows)
{
    if (selectHeaderIdentifiants.competition.id <= 0)
        return;
    // One transaction covers the whole grid, so a failure leaves every row with its former series
    // and lane.
    TWriteGroup group(*this, rows);
    for (rInscriptionInput *r : rows)
        if (TInscription *e = getInscription(*r))
            ViderSerieCouloirOrdrePassageNode(*r, *e);
    group.commit();
}

void TRgListHeaderInput::vstListeToogleQualifies(rInscriptionInput &row)
{
    // The qualification mark is not part of the ranking key, so no place has to be worked out
    // again.
    row.tour.qualifie = toggleQualified(row.tour.qualifie);
    if (TInscription *e = getInscription(row))
        vstListeEdited_UpdateValueResultat(iut_Qualifie, row.tour.qualifie, *e);
}

void TRgListHeaderInput::removeResultatsOthersTours(TTourManagerBase *manager)
{
    // Elsewhere canEdit and ExistPerfs refuse a change that would contradict a later round, so
    // there is nothing to remove.
    if (!vstListeEditing_AuthorizedUpdatePerfWithOtherTourPerf())
        return;
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    const int tour = sel.tour.current;
    if (tour == TOUR_FINALE || !iInscriptions)
        return;
    QStringList lines;
    const auto line = [&lines](const TInscription &e, const char *round) {
        lines << QStringLiteral("Suppression des résultats de ") + e.getEleveDescription() +
                     QStringLiteral(" pour la ") + QLatin1String(round);
    };
    for (int i = 0; i < iInscriptions->count(); ++i) {
        TInscription &e = *iInscriptions->item(i);
        if (!e.isSameInscription(sel.competition.id, sel.epreuve.id, sel.journee.date_debut))
            continue;
        if (tour == TOUR_DEMI) {
            // After the semi-finals only the final can be affected; an entry still qualified keeps
            // its results there.
            if (!isQualifie(e, TOUR_FINALE, manager) && TInscription::haveTourValues(e.data.tours.finale)) {
                line(e, "FINALE");
                vstListeEditing_RemoveResultatsOthersToursForInscription(e, TOUR_FINALE);
            }
        } else if (tour == TOUR_SERIE && !isQualifie(e, TOUR_DEMI, manager)) {
            // An entry that misses the semi-finals loses its results in both later rounds, each
            // tested and listed on its own.
            if (TInscription::haveTourValues(e.data.tours.demi)) {
                line(e, "DEMI");
                vstListeEditing_RemoveResultatsOthersToursForInscription(e, TOUR_DEMI);
            }
            if (TInscription::haveTourValues(e.data.tours.finale)) {
                line(e, "FINALE");
                vstListeEditing_RemoveResultatsOthersToursForInscription(e, TOUR_FINALE);
            }
        }
    }
    if (!lines.isEmpty())
        displayFeedbacks(QStringLiteral("TEST"), &lines);
}

void TRgListHeaderInput::copyRoundValues(rInscriptionInput &row, const TInscription &inscription, int nTour,
                                         int nModeTour)
{
    const auto &t = inscription.data.tours;
    switch (nTour) {
    case TOUR_FINALE:
        row.tour = t.finale;
        // Must follow the copy, which brings the stored reference. The reference shown is the
        // performance of the round before: the series in mode 1, otherwise the semi-finals.
        row.tour.reference = nModeTour == 1 ? t.serie.performance : t.demi.performance;
        break;
    case TOUR_DEMI:
        row.tour = t.demi;
        row.tour.reference = t.serie.performance;
        break;
    default:
        row.tour = t.serie;
        break;
    }
}

QString TRgListHeaderInput::laterRoundsQuestion(const QStringList &lines)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Les résultats suivants vont être supprimés :") + crlf + lines.join(crlf) + crlf +
           QStringLiteral("Souhaitez-vous continuer ?");
}

std::unique_ptr<TTourManagerBase> TRgListHeaderInput::createEpreuveTourManager()
{
    // Without a manager of its own, a grid has isQualifie called with a null one.
    return nullptr;
}

// Clears, within the given group, the later rounds of entries that no longer qualify, after asking
// the user. True means that the action may go on, also when nothing had to be removed; false means
// that the user refused and the group is already cancelled, so the caller must not commit it.
bool TRgListHeaderInput::removeLaterRounds(TWriteGroup &group, QStringList &lines)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    const int tour = sel.tour.current;
    if (tour == TOUR_FINALE || !iInscriptions)
        return true;
    // nothing held in a later round: nothing to compute
    bool later = false;
    for (int i = 0; i < iInscriptions->count() && !later; ++i) {
        const TInscription &e = *iInscriptions->item(i);
        later = e.isSameInscription(sel.competition.id, sel.epreuve.id, sel.journee.date_debut) &&
                ((tour == TOUR_SERIE && TInscription::haveTourValues(e.data.tours.demi)) ||
                 TInscription::haveTourValues(e.data.tours.finale));
    }
    if (!later)
        return true;
    // Made only once a later round is known to hold something, after the typed values have reached
    // the entries, so it judges the new results.
    const std::unique_ptr<TTourManagerBase> manager = createEpreuveTourManager();
    struct TRemoval {
        TInscription *inscription;
        bool finale;
    };
    // The removals are only listed at first: nothing is changed until the user has seen and
    // accepted them all.
    std::vector<TRemoval> removals;
    const auto add = [&](TInscription &e, bool finale) {
        QString line = QStringLiteral("Suppression des résultats de ") + e.getEleveDescription();
        if (sel.competition.is_relais)
            line += QStringLiteral(" [") + e.data.relais.nom + QStringLiteral("] ");
        lines << line + (finale ? QStringLiteral(" pour la FINALE") : QStringLiteral(" pour la DEMI"));
        removals.push_back({&e, finale});
    };
    for (int i = 0; i < iInscriptions->count(); ++i) {
        TInscription &e = *iInscriptions->item(i);
        if (!e.isSameInscription(sel.competition.id, sel.epreuve.id, sel.journee.date_debut))
            continue;
        if (tour == TOUR_DEMI) {
            if (!isQualifie(e, TOUR_FINALE, manager.get()) && TInscription::haveTourValues(e.data.tours.finale))
                add(e, true);
        } else if (!isQualifie(e, TOUR_DEMI, manager.get())) {
            if (TInscription::haveTourValues(e.data.tours.demi))
                add(e, false);
            if (TInscription::haveTourValues(e.data.tours.finale))
                add(e, true);
        }
    }
    if (removals.empty())
        return true;
    // The default button is No, so confirming by reflex deletes nothing.
    if (MessageDlg(laterRoundsQuestion(lines), mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes) {
        group.cancel();
        // what was typed is dropped: said, never silently
        ShowMessage(LATER_ROUNDS_KEPT_MESSAGE);
        return false;
    }
    bool demi = false;
    bool finale = false;
    for (const TRemoval &r : removals) {
        // Remembered before the round is emptied, so that a failed commit brings its results back.
        group.remember(*r.inscription);
        rInscription &d = r.inscription->data;
        TInscription::setDefault(r.finale ? d.tours.finale : d.tours.demi);
        // The step runs at commit time and holds its own copy of the entry's data, so later
        // changes in memory do not affect it. It also uses this object, which must still exist
        // then.
        group.addStep([this, d, finale = r.finale](TSqlBatch &batch) { clearLaterRound(batch, d, finale); });
        (r.finale ? finale : demi) = true;
    }
    // the others of a round someone left move up in the same transaction: a final keeps its winner
    if (demi)
        recalculateTourPlaces(TOUR_DEMI);
    // Both recalculations open inactive inner groups, so their places are stored together with the
    // removals.
    if (finale)
        recalculateTourPlaces(TOUR_FINALE);
    return true;
}

void TRgListHeaderInput::recalculateTourPlaces(int nTour)
{
    // The ranking reads the selected round, so the selection is switched for a moment. The guard
    // gives the shown one back even when an exception passes.
    const rInscriptionIdentifiants shown = selectHeaderIdentifiants;
    const auto restore = qScopeGuard([&] { selectHeaderIdentifiants = shown; });
    selectHeaderIdentifiants.tour.current = nTour;
    // Has to come after the switch of round, as the rows are filled from the selection. They live
    // in this method only, and the grid's own rows are not updated.
    std::vector<rInscriptionInput> rows = tourRows();
    TRows ptrs;
    ptrs.reserve(qsizetype(rows.size()));
    for (rInscriptionInput &r : rows)
        ptrs.append(&r);
    recalculateRowsPlaces(ptrs);
}

// Ranks one round of an entry's event again for a caller without a window. Unlike
// recalculateTourPlaces it leaves the selection on that event and round. False means that the
// event does not run the round and nothing was done.
bool TRgListHeaderInput::reclasseTour(const rInscription &inscription, int nTour)
{
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    selectionneInscription(sel, inscription);
    sel.structure_numec = inscription.structure.numec;
    // Needs the competition and event set just above, and is itself needed by the check of the
    // round below.
    sel.tour.mode_tour = modeTourChoisi();
    sel.tour.current = nTour;
    CompetitionHaveChanged();
    if (!correctTourForModeTour(nTour))
        return false;
    // From here a failed commit raises its exception to the caller instead of opening a dialog;
    // the guard ends this mode on every way out.
    FErreursAuxAppelants = true;
    const auto fin = qScopeGuard([this] { FErreursAuxAppelants = false; });
    recalculateTourPlaces(nTour);
    return true;
}

std::vector<rInscriptionInput> TRgListHeaderInput::tourRows()
{
    return fillData(false);
}

void TRgListHeaderInput::recalculateRowsPlaces(const TRows &rows)
{
    recalculatePlaceByPointsAndPerformances(rows);
}

bool TRgListHeaderInput::commitAction(TWriteGroup &group, const QStringList &lines)
{
    // The log lines are written only once the results are stored, so the log tells of no removal
    // that was undone.
    if (!group.commit())
        return false;
    for (const QString &line : lines) {
        try {
            addLogs(line);
        } catch (const std::exception &e) {
            // A log line that cannot be written is noted and passed over: the results are already
            // stored and the action still counts as done.
            logIgnoredError(QStringLiteral("listHeaderInput"), QStringLiteral("ligne de LOGS non écrite"), e);
        }
    }
    return true;
}
