// The outdoor entry sheets: one sheet per heat of a round with lanes, orders
// of passage, reference performances, planned times and the heat's jury.

#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgRelais.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"
#include "sports/athletics/rules/rgAthlePleinAirFeuilles.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/uAthlePleinAirImpression.h"

#include <QHash>
#include <QSet>

#include <map>

namespace {

using athlePleinAir::lead;

// Passed as the competition id, this value asks for every competition and event, and the event id
// is then not used. printPerformances also takes it as the round, for all three rounds. The entry
// sheets accept no round but 1, 2 or 3, and the cards retain no entry for any other round.
constexpr int TOUS_FEUILLES = -9999;
constexpr int ETAT_ABSENT = 5;

// The names here must match those given to setValue in printFeuilleSaisie. A relay fills the
// columns that start with R and ELEVES_RELAIS; an individual fills COULOIR to ELEVE and
// ASSOCIATION to PERF_REF.
const QString FEUILLES_FIELDS = QStringLiteral(
    "COMPETITION_SERIE_X;SERIE;COMPETITION;EPREUVE;JOURNEE;RELAIS_X;SORT_X;RELAIS;RELAIS_COULOIR;RELAIS_PERF_REF;"
    "RASSOCIATION;RETABLISSEMENT;RVILLE;COULOIR;DOSSARD;ELEVE;ELEVES_RELAIS;ASSOCIATION;ETABLISSEMENT;VILLE;PERF_REF;"
    "RECORDS;PP_DATE;CHAMBRE_APPEL;HORAIRE;JURY");
// Rows are ordered by heat first, then by relay, then within the heat. RELAIS_X is not set for
// individuals, so SORT_X alone orders them inside a heat.
const QString FEUILLES_INDEX = QStringLiteral("COMPETITION_SERIE_X;RELAIS_X;SORT_X");

// Zero and negative numbers stand for "not given" and print as a blank: 4 gives "4", 0 gives an
// empty string.
QString positif(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

// The planned start and jury of a heat, read once per heat.
struct TPrevu {
    // The first three are filled together and stay empty when the heat has no valid planned start;
    // the jury is read in either case.
    QString date, horaire, chambre, jury;
};

} // namespace

// State shared by all the sheets of one printing: printFeuillesSaisies builds it once and hands it
// to each printFeuilleSaisie call. It refers to the caller's entries without owning them. It is
// initialised by position, so the order of its members must follow the braces in
// printFeuillesSaisies.
struct TDataModulePrintAthlePleinAir::TFeuilles {
    TInscriptions &inscriptions;
    int nTour;
    bool bSecondEssai;
    int nDefautCourses;
    int nDefautConcours;
    TTourManager_AthlePleinAir manager;
    TRgRelaisEtMembres relais;
    // Filled on demand by printFeuilleSaisie, under a key made of competition, event, round, heat
    // and, for a second attempt, a suffix.
    QHash<QString, TPrevu> prevus;
    // Handed to loadPart as true until a first part has loaded, then as false for all later ones.
    bool bSponsors = true;
    // Set once a part with at least one row has been prepared; if it is still false at the end,
    // nothing is displayed.
    bool bAny = false;
};

// Prepares the sheets of one event, or of all of them, as successive parts of a single report,
// then displays it. The qualification levels and the relay teams are worked out once for the whole
// list before the first sheet, because printFeuilleSaisie relies on both. Returns false for an
// unknown round, when the qualifications cannot be computed, or when no sheet received a row.
bool TDataModulePrintAthlePleinAir::printFeuillesSaisies(TInscriptions &iInscriptions, int nCompetitionId,
                                                         int nEpreuveId, TDateTime dtJournee, int nTour,
                                                         TEpreuvesParametres &params_epreuve, bool bSecondEssai)
{
    // The round numbers do not follow the order of the competition: 1 is the heats, 3 the
    // semi-final and 2 the final, as valeursDuTour shows.
    if (nTour != 1 && nTour != 2 && nTour != 3)
        return false;
    TFeuilles feuilles{iInscriptions,
                       nTour,
                       bSecondEssai,
                       igCurrentChampionnat.getParamValeurPPChambreAppel(1),
                       igCurrentChampionnat.getParamValeurPPChambreAppel(2),
                       {},
                       {},
                       {}};
    // Must come before any sheet is made, since printFeuilleSaisie reads each event's record from
    // these parameters.
    igEpreuvesParametres.initialiseCurrentChampionnat();
    Q_UNUSED(params_epreuve); // the records come from the event parameters just reloaded
    // The manager has to go through all the entries before anyone can be asked about:
    // tourManagerEstQualifie and getNiveauQualification are called on it later. A failure here
    // ends the printing before any part is loaded.
    try {
        feuilles.manager.manage(iInscriptions);
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Impossible de préparer les feuilles de saisie :\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // Groups the entries into relay teams, so that getRelais can find the team of any member and
    // its already_print mark can limit it to one row.
    feuilles.relais.dispatchInscriptions(iInscriptions);
    FClear = true;
    if (nCompetitionId == TOUS_FEUILLES) {
        // each competition, event and day once, in competition and event order
        std::map<QString, const TInscription *> ordre;
        QSet<QString> vus;
        for (int i = 0; i < iInscriptions.count(); ++i) {
            const TInscription &e = *iInscriptions.item(i);
            const rInscription &d = e.data;
            // Competition 12, event 34 and day 1 give "12|34|1"; the bars keep neighbouring
            // numbers from running together.
            const QString cle = QString::number(d.competition.id) + QLatin1Char('|') + QString::number(d.epreuve.id) +
                                QLatin1Char('|') + QString::number(d.journee.numero);
            if (vus.contains(cle))
                continue;
            vus.insert(cle);
            // The map's own order is the printing order. The identity key ends the sort key so
            // that two different events with equal sort strings both stay: without it, emplace
            // would silently drop the second. The pointers lead into the entry list, which must
            // not change until the loop below is done.
            ordre.emplace(getSortCompetitionString(d.competition.libelle) + getSortEpreuveString(d.epreuve.libelle) +
                              lead(d.journee.numero, 3) + cle,
                          &e);
        }
        for (const auto &[cle, e] : ordre)
            printFeuilleSaisie(feuilles, e->data.competition.id, e->data.epreuve.id, e->data.journee.debut);
    } else
        printFeuilleSaisie(feuilles, nCompetitionId, nEpreuveId, dtJournee);
    if (!feuilles.bAny)
        return false;
    displayPreparedReport(report);
    return true;
}

// Makes the sheets of one event and day: picks the template, adds a row for each entry still in
// the round (one per relay team), then prepares the part. Leaving early, for want of a template or
// of rows, affects this event only, so the caller's loop goes on with the next one.
void TDataModulePrintAthlePleinAir::printFeuilleSaisie(TFeuilles &feuilles, int nCompetitionId, int nEpreuveId,
                                                       TDateTime dtJournee)
{
    // This search uses a zero date instead of dtJournee, as the entry found serves only for the
    // category and the names. If none matches, these are looked up by id instead.
    const TInscription *premiere = nullptr;
    for (int i = 0; i < feuilles.inscriptions.count() && !premiere; ++i)
        if (feuilles.inscriptions.item(i)->isSameInscription(nCompetitionId, nEpreuveId, TDateTime(0)))
            premiere = feuilles.inscriptions.item(i);
    const QString categorie =
        premiere ? premiere->data.competition.categorie : getGenreCatForCompetitionEpreuve(nCompetitionId, nEpreuveId);
    const QString sCompetition = premiere ? premiere->data.competition.libelle : getCompetitionLibelle(nCompetitionId);
    const QString sEpreuve = premiere ? premiere->data.epreuve.libelle : getEpreuveLibelle(nEpreuveId);
    QString modele;
    // A failure here is only logged: modele stays empty, and the test that follows tells the user
    // which event has no template.
    try {
        modele = athlePleinAirFeuilleModele(TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve), categorie);
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("printFeuillesSaisies"), QStringLiteral("feuille sans modèle"), e);
    }
    if (modele.isEmpty()) {
        MessageDlg(missingTemplateMessage(sCompetition + QStringLiteral(" - ") + sEpreuve), mtError, {mbOK});
        return;
    }
    // Both stay at zero if the parameters cannot be read. A zero record prints as a blank, and a
    // zero call time is passed on to athlePleinAirMinutesChambreAppel beside the championship's
    // defaults.
    int nChambreEpreuve = 0;
    int nRecord = 0;
    try {
        nChambreEpreuve = getParamEpreuveValueChambreAppel(nCompetitionId, nEpreuveId);
        nRecord = igEpreuvesParametres.getParametres(nCompetitionId, nEpreuveId).records.value;
    } catch (const std::exception &e) {
        // an event the parameters do not know: the championship's defaults, no record
        logIgnoredError(QStringLiteral("printFeuillesSaisies"), QStringLiteral("paramètres par défaut"), e);
    }
    const QString sRecords =
        nRecord > 0 ? TRgAthlePleinAir::convertIntegerToDisplay(nRecord, sCompetition, sEpreuve) : QString();
    // On failure bSponsors keeps its value, so the next event that loads is still treated as the
    // first part.
    if (!loadPart(modele, feuilles.bSponsors))
        return;
    feuilles.bSponsors = false;
    // The same dataset serves every event in turn and is set up again for each, so that the test
    // for emptiness at the end concerns this event alone.
    initClientDatasetFieldDefs(ClientDataSetData, FEUILLES_FIELDS, FEUILLES_INDEX);

    const int nTour = feuilles.nTour;
    const bool bSecond = feuilles.bSecondEssai;
    const QString sSerieOuGroupe = getLibelleSerieOrGroupe(sCompetition, sEpreuve);
    const bool bGroupes = athlePleinAir_getLibelleSerieIsGroupe(sCompetition, sEpreuve);
    auto &ds = ClientDataSetData;
    for (int i = 0; i < feuilles.inscriptions.count(); ++i) {
        TInscription &e = *feuilles.inscriptions.item(i);
        const rInscription &d = e.data;
        if (!e.isSameInscription(nCompetitionId, nEpreuveId, dtJournee))
            continue;
        const QString identifiant = TTourManagerBase::getIdentifiantInscription(e);
        // The round manager decides who belongs in the round; an entry without an identifier could
        // not be looked up and is skipped.
        if (identifiant.isEmpty() || !tourManagerEstQualifie(feuilles.manager, e, nTour))
            continue;
        // Gathers the round's values, state and reference for the attempt asked for. The values
        // may be null, which must be tested before the heat and lane are read from them below.
        const TAthlePleinAirFeuilleTour tour = athlePleinAirFeuilleTour(e, nTour, bSecond);
        if (!tour.values || tour.etat == PARTICIPANT_ETAT_NON_PARTANT || tour.etat == ETAT_ABSENT)
            continue;
        const bool bRelais = d.competition.is_relais;
        TRgMembresPourUnRelais *membres = nullptr;
        // Every member has an entry, but the team gets one row: the first member met marks it and
        // the others stop at the mark. The mark is set before the test on the second attempt, so a
        // team left out there is not examined again. On that second sheet of the heats, only teams
        // with no qualification yet (tm_None) remain.
        if (bRelais) {
            membres = feuilles.relais.getRelais(e, nTour);
            if (!membres || membres->already_print)
                continue;
            membres->already_print = true;
            if (nTour == 1 && bSecond &&
                feuilles.manager.getNiveauQualification(identifiant, nCompetitionId, d.journee.numero, nEpreuveId) !=
                    tm_None)
                continue;
        }
        // A second attempt has a heat and a lane of its own, whereas the order of passage is
        // common to both attempts.
        const int nSerie = bSecond ? tour.values->serie_2 : tour.values->serie;
        const int nCouloir = bSecond ? tour.values->couloir_2 : tour.values->couloir;
        const int nOrdre = tour.values->ordre_de_passage;
        const QString reference =
            tour.reference > 0 ? TRgAthlePleinAir::convertIntegerToDisplay(tour.reference, sCompetition, sEpreuve)
                               : QString();
        const auto &a = d.eleve.association;

        ds.append();
        // The numbers are padded because the index compares text: unpadded, heat 10 would come
        // before heat 2. Entries without a heat have number 0, so they group together under the
        // label "AUCUNE".
        ds.setValue(QStringLiteral("COMPETITION_SERIE_X"),
                    lead(nCompetitionId, 10) + lead(nEpreuveId, 10) + lead(nSerie, 3));
        ds.setValue(QStringLiteral("SERIE"), getCurrentChampionnatTour(nTour) + QStringLiteral(" - ") + sSerieOuGroupe +
                                                 QStringLiteral(" : ") +
                                                 (nSerie > 0 ? QString::number(nSerie) : QStringLiteral("AUCUNE")));
        ds.setValue(QStringLiteral("COMPETITION"), sCompetition);
        ds.setValue(QStringLiteral("EPREUVE"), sEpreuve + (bSecond ? QStringLiteral(" - 2ème ESSAI") : QString()));
        ds.setValue(QStringLiteral("JOURNEE"), QStringLiteral("J") + QString::number(d.journee.numero) +
                                                   QStringLiteral(" : ") + dateDisplay(d.journee.debut));
        ds.setValue(QStringLiteral("RECORDS"), sRecords);
        if (bRelais) {
            // Teams follow lane, then order of passage. The two ids at the end keep apart teams
            // that have neither, or that share a name.
            ds.setValue(QStringLiteral("RELAIS_X"),
                        lead(nCouloir, 3) + lead(nOrdre, 3) + lead(d.equipe.id, 5) + lead(d.relais.id, 5));
            ds.setValue(QStringLiteral("SORT_X"), lead(nCouloir, 3) + lead(nOrdre, 3) + d.relais.nom);
            ds.setValue(QStringLiteral("RELAIS"), d.relais.nom);
            ds.setValue(QStringLiteral("RELAIS_COULOIR"), positif(nCouloir));
            ds.setValue(QStringLiteral("RELAIS_PERF_REF"), reference);
            ds.setValue(QStringLiteral("ELEVES_RELAIS"), membres->getMembresText());
            ds.setValue(QStringLiteral("RASSOCIATION"), a.sigle);
            ds.setValue(QStringLiteral("RETABLISSEMENT"), a.nom);
            ds.setValue(QStringLiteral("RVILLE"), a.ville);
        } else {
            ds.setValue(QStringLiteral("SORT_X"), lead(nCouloir, 3) + lead(nOrdre, 3) + d.eleve.nom + d.eleve.prenom);
            // Where the event is run in groups the lane is not shown, though its number still
            // takes part in SORT_X.
            ds.setValue(QStringLiteral("COULOIR"), bGroupes ? QString() : positif(nCouloir));
            ds.setValue(QStringLiteral("DOSSARD"), positif(d.common.dossard));
            ds.setValue(QStringLiteral("ELEVE"), d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom);
            ds.setValue(QStringLiteral("ASSOCIATION"), a.sigle);
            ds.setValue(QStringLiteral("ETABLISSEMENT"), a.nom);
            ds.setValue(QStringLiteral("VILLE"), a.ville);
            ds.setValue(QStringLiteral("PERF_REF"), reference);
        }
        // An entry not yet placed in a heat has no planned time or jury to look up, so these
        // columns are left unset.
        if (nSerie > 0) {
            // Competition 12, event 34, round 1 and heat 3 give "12|34|1|3", and "12|34|1|3|2" for
            // the second attempt, which has its own schedule and jury.
            const QString cle = QString::number(nCompetitionId) + QLatin1Char('|') + QString::number(nEpreuveId) +
                                QLatin1Char('|') + QString::number(nTour) + QLatin1Char('|') + QString::number(nSerie) +
                                (bSecond ? QStringLiteral("|2") : QString());
            // The first entry of a heat loads its schedule and jury, and the following ones reuse
            // them. A heat without a planned time is stored too, so it is not looked up again.
            auto it = feuilles.prevus.find(cle);
            if (it == feuilles.prevus.end()) {
                TPrevu p;
                const QDateTime depart = athlePleinAirHoraire(TProgrammePrevisionnelCompetitionSerie::loadStrHoraire(
                    nCompetitionId, nEpreuveId, nTour, nSerie, bSecond));
                if (depart.isValid()) {
                    // The call time is the planned start moved by a number of minutes, chosen from
                    // the event's own value, whether it is a run or relay, and the two
                    // championship defaults.
                    const int minutes = athlePleinAirMinutesChambreAppel(
                        nChambreEpreuve, TRgAthlePleinAir::isGroupeStrCourseOrRelais(d.groupes),
                        feuilles.nDefautCourses, feuilles.nDefautConcours);
                    p.date = dateDisplay(TDateTime::fromDateTime(depart));
                    p.horaire = depart.toString(QStringLiteral("HH:mm"));
                    p.chambre = athlePleinAirHeureChambreAppel(depart, minutes);
                }
                p.jury = TProgrammePrevisionnelCompetitionSerie::loadJury(nCompetitionId, nEpreuveId, nTour, nSerie,
                                                                          bSecond);
                it = feuilles.prevus.insert(cle, p);
            }
            ds.setValue(QStringLiteral("PP_DATE"), it->date);
            ds.setValue(QStringLiteral("HORAIRE"), it->horaire);
            ds.setValue(QStringLiteral("CHAMBRE_APPEL"), it->chambre);
            ds.setValue(QStringLiteral("JURY"), it->jury);
        }
        ds.post();
    }
    // With no row, no part is prepared and bAny is left as it was, so an empty event does not
    // cause a report to be displayed.
    if (ds.isEmpty())
        return;
    preparePart(ds);
    feuilles.bAny = true;
}

// ---------------------------------------------------------------- performance cards

namespace {

// One record holds two cards side by side: the _L columns for the left one and the _R columns for
// the right one.
const QString CARTES_FIELDS =
    QStringLiteral("SORT_X;CHP_L;CAT_L;NOM_L;PRENOM_L;SIGLE_AS_L;COMPET_L;EPREUVE_L;ESSAI_L;TOUR_L;COURSE_L;CHP_R;"
                   "CAT_R;NOM_R;PRENOM_R;SIGLE_AS_R;COMPET_R;EPREUVE_R;ESSAI_R;TOUR_R;COURSE_R");

// The cards of one event that belong to the same kind of contest. The map both removes duplicates
// and sets the printing order; its pointers lead into the caller's entry list.
struct TFamille {
    QString libelle;
    std::map<QString, const TInscription *> cartes; // by key, the first entry of a key kept
};

// Fills one half of the current record and neither appends nor posts it: the caller opens the
// record before the left card and posts it after the right one.
void setCarte(TMemDataset &ds, const QString &cote, const QString &sFamille, const QString &sCategorie,
              const rInscription &d, bool bSecondEssai, bool bCourse)
{
    // Builds the column name from the field and the side, so "NOM" with "_L" gives "NOM_L".
    const auto champ = [&](const char *name) { return QString::fromLatin1(name) + cote; };
    // a run or a relay has one time, a place and remarks: no boxes for three attempts
    ds.setValue(champ("COURSE"), bCourse ? QStringLiteral("1") : QStringLiteral("0"));
    const bool bRelais = d.competition.is_relais;
    ds.setValue(champ("CHP"), sFamille);
    ds.setValue(champ("CAT"), QStringLiteral("CATEGORIE : ") + sCategorie);
    // A relay's card carries the team's name here and leaves the first name empty.
    ds.setValue(champ("NOM"), QStringLiteral("NOM : ") + (bRelais ? d.relais.nom : d.eleve.nom));
    ds.setValue(champ("PRENOM"), bRelais ? QString() : QStringLiteral("PRENOM : ") + d.eleve.prenom);
    ds.setValue(champ("SIGLE_AS"), QStringLiteral("SIGLE AS. : ") + d.eleve.association.sigle);
    ds.setValue(champ("COMPET"), QStringLiteral("COMPETITION : ") + d.competition.libelle);
    ds.setValue(champ("EPREUVE"), QStringLiteral("EPREUVE : ") + d.epreuve.libelle);
    // Only relays have a second attempt to announce; for an individual the flag is ignored here.
    ds.setValue(champ("ESSAI"), bRelais && bSecondEssai ? QStringLiteral("SECOND ESSAI") : QString());
}

} // namespace

// Prints a card for each athlete or relay team still to compete in the round, two to a record. It
// lists the distinct events, sorts the retained entries of each into four families, and prepares
// one part per family that is not empty. Returns false if the template does not load, the
// qualifications fail or no card results.
bool TDataModulePrintAthlePleinAir::printFeuillesPerformances(TInscriptions &iInscriptions, int nCompetitionId,
                                                              int nEpreuveId, int nTour, TDateTime dtDate,
                                                              bool bSecondEssai)
{
    if (!loadPart(ATHLE_PLEIN_AIR_FEUILLE_INDIVIDUELLE_PRINT_FILENAME, true))
        return false;
    TTourManager_AthlePleinAir manager;
    try {
        manager.manage(iInscriptions);
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Impossible de préparer les feuilles de performances :\n") +
                  QString::fromUtf8(e.what()));
        return false;
    }
    // each competition and event once, in competition and event order
    std::map<QString, std::pair<int, int>> epreuves;
    for (int i = 0; i < iInscriptions.count(); ++i) {
        const rInscription &d = iInscriptions.item(i)->data;
        // The key ends with two ids padded to 10 characters each. The card keys below cut off
        // exactly these last 20 characters, so both places must change together. Repeated entries
        // of an event have the same key, and emplace keeps the first.
        epreuves.emplace(getSortCompetitionString(d.competition.libelle) + getSortEpreuveString(d.epreuve.libelle) +
                             lead(d.competition.id, 10) + lead(d.epreuve.id, 10),
                         std::pair{d.competition.id, d.epreuve.id});
    }
    FClear = true;
    bool bAny = false;
    for (const auto &[ordre, paire] : epreuves) {
        const auto [nCompet, nEpreuve] = paire;
        // The whole list was collected above, so the choice of one event is applied here. The date
        // still filters the entries below, even when all events are asked for.
        if (nCompetitionId != TOUS_FEUILLES && (nCompet != nCompetitionId || nEpreuve != nEpreuveId))
            continue;
        // The position in this array matters: the calculation of famille, the choice of boxes (f
        // <= 1 for runs and relays) and the start of SORT_X all depend on it.
        TFamille familles[4] = {{QStringLiteral("COURSE"), {}},
                                {QStringLiteral("RELAIS"), {}},
                                {QStringLiteral("SAUT"), {}},
                                {QStringLiteral("LANCER"), {}}};
        for (int i = 0; i < iInscriptions.count(); ++i) {
            const TInscription &e = *iInscriptions.item(i);
            const rInscription &d = e.data;
            if (!e.isSameInscription(nCompet, nEpreuve, dtDate))
                continue;
            // A relay is identified by its team and relay ids, so all its members lead to the same
            // qualification level.
            const QString identifiant = d.competition.is_relais
                                            ? TTourManagerBase::getIdentifiantRelais(d.equipe.id, d.relais.id)
                                            : TTourManagerBase::getIdentifiantInscription(e);
            const enumTourManager niveau =
                manager.getNiveauQualification(identifiant, nCompet, d.journee.numero, nEpreuve);
            const auto &t = d.tours;
            // Keeps those who may still take part. The heats need a state of 0, and a second
            // attempt needs both states at 0 and no qualification yet. The semi-final takes any
            // qualification level, the final only tm_finale, each with a state of 0 in that round.
            bool retenu = false;
            if (nTour == 1)
                retenu =
                    bSecondEssai ? t.serie.etat == 0 && t.serie.etat_2 == 0 && niveau == tm_None : t.serie.etat == 0;
            else if (nTour == 3)
                retenu = niveau != tm_None && t.demi.etat == 0;
            else if (nTour == 2)
                retenu = niveau == tm_finale && t.finale.etat == 0;
            enumAthlePleinAirGroupe groupe;
            // The group is read only after athlePleinAirChallengeGroupe has returned true; an
            // entry it cannot place in a group gets no card.
            if (!retenu || !athlePleinAirChallengeGroupe(d.groupes, groupe))
                continue;
            // Whatever is not a relay, a jump or a throw goes with the runs, at position 0.
            const int famille = groupe == apag_Relais ? 1 : groupe == apag_Sauts ? 2 : groupe == apag_Lancers ? 3 : 0;
            // all members of a relay share one card; two namesakes have one each; names in reading order
            // (accents and case aside), the name itself after to keep the order total
            const QString nom =
                d.competition.is_relais ? d.relais.nom : d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
            // The members of a relay all build the same key from its name and ids, so emplace
            // keeps one card for the team. For individuals the athlete's number ends the key,
            // which is what separates two people of the same name.
            const QString cle = ordre.left(ordre.size() - 20) + textFoldedForOrder(nom) + QLatin1Char(' ') + nom +
                                (d.competition.is_relais ? lead(d.equipe.id, 5) + lead(d.relais.id, 5)
                                                         : QLatin1Char(' ') + d.eleve.numec_eleve);
            familles[famille].cartes.emplace(cle, &e);
        }
        const QString sCategorie = getGenreCatForCompetitionEpreuve(nCompet, nEpreuve);
        for (int f = 0; f < 4; ++f) {
            const auto &cartes = familles[f].cartes;
            if (cartes.empty())
                continue;
            initClientDatasetFieldDefs(ClientDataSetData, CARTES_FIELDS, QStringLiteral("SORT_X"));
            auto &ds = ClientDataSetData;
            bool gauche = true;
            for (const auto &[cle, e] : cartes) {
                // A left card opens the record and a right card closes it. With three cards, the
                // first two share one record and the third opens another, which is posted after
                // the loop.
                if (gauche)
                    ds.append();
                setCarte(ds, gauche ? QStringLiteral("_L") : QStringLiteral("_R"), familles[f].libelle, sCategorie,
                         e->data, bSecondEssai, f <= 1);
                // Written for both cards, so a full record ends with the right card's key and a
                // lone left card keeps its own. As the cards arrive in key order, either one
                // places the record properly.
                ds.setValue(QStringLiteral("SORT_X"), lead(f, 2) + cle);
                if (!gauche)
                    ds.post();
                gauche = !gauche;
            }
            if (!gauche)
                ds.post(); // an odd last card stands alone
            preparePart(ds);
            bAny = true;
        }
    }
    if (!bAny)
        return false;
    displayPreparedReport(report);
    return true;
}

// ---------------------------------------------------------------- performances list

namespace {

const QString PERFORMANCES_FIELDS = QStringLiteral(
    "ASSOS_X;ASSOS;COMPET_X;COMPET;JOURNEE;TOUR_X;TOUR;RELAIS_X;RELAIS;RELAIS_ELEVES;RELAIS_ASSOCIATION;"
    "RELAIS_PERFORMANCE;RELAIS_POINTS;RELAIS_ETAT;RELAIS_VENT;RELAIS_PERFORMANCE_2;RELAIS_POINTS_2;SERIE;SERIE_X;"
    "COULOIR;COULOIR_X;SORT_X;DOSSARD;ELEVE;ELEVE_ID;ASSOCIATION;PERFORMANCE;POINTS;ETAT;VENT;IS_RECORDS;IS_RECORDS1;"
    "IS_RECORDS2;ENTETE_COULOIR");
// Association, then event and day, round, heat, lane and name. When the list is not grouped,
// ASSOS_X is blank on every row and has no effect on the order.
const QString PERFORMANCES_INDEX = QStringLiteral("ASSOS_X;COMPET_X;TOUR_X;SERIE_X;COULOIR_X;SORT_X;RELAIS_X");

// Any round other than 1 or 3 gives the final's values. The result refers into the entry itself,
// so it is valid only as long as that entry.
const recInscriptionTourValues &valeursDuTour(const rInscription &d, int nTour)
{
    return nTour == 1 ? d.tours.serie : nTour == 3 ? d.tours.demi : d.tours.finale;
}

// What the row builder needs besides the entry. The parameters are references to the caller's
// objects, and the type of timing is read once for the whole list.
struct TPerformancesContexte {
    TTourSerieParametres &serie;
    TEpreuvesParametres &epreuves;
    QString typeMesure;
    bool bGroupByAssos;
};

} // namespace

// Lists the results of one event or all, for one round or all, with a row per athlete and round or
// per relay team and round. The rows go through one dataset that is displayed directly. It returns
// true even when the list is empty; false means that the template did not load or that an error
// stopped the preparation.
bool TDataModulePrintAthlePleinAir::printPerformances(TInscriptions &iInscriptions, TTourSerieParametres &params_serie,
                                                      int nCompetitionId, int nEpreuveId, int nTour,
                                                      TEpreuvesParametres &params_epreuve, bool bGroupByAssos)
{
    const TPerformancesContexte x{params_serie, params_epreuve, igCurrentChampionnat.getParamTypeMesure(),
                                  bGroupByAssos};
    TRgRelaisEtMembres relais;
    relais.dispatchInscriptions(iInscriptions);
    bGroupByAssociationSportive = bGroupByAssos;
    if (!loadPart(ATHLE_PLEIN_AIR_PERFORMANCES_PRINT_FILENAME, true))
        return false;
    initClientDatasetFieldDefs(ClientDataSetData, PERFORMANCES_FIELDS, PERFORMANCES_INDEX);
    auto &ds = ClientDataSetData;

    // Adds the row of one entry for one round, or nothing if there is no result. Keeping a relay
    // from appearing once per member is left to the loop below.
    const auto ajoute = [&](const TInscription &e, int tour) {
        const rInscription &d = e.data;
        const recInscriptionTourValues &v = valeursDuTour(d, tour);
        const bool bRelais = d.competition.is_relais;
        const bool bSecond = bRelais && tour == 1;
        // A row needs a performance or a non-zero state. In the heats, a relay's second attempt is
        // enough: with performance 0, state 0 and performance_2 at 4850 the relay is listed, while
        // an individual with the same values is not.
        if (v.performance <= 0 && v.etat == 0 && !(bSecond && (v.performance_2 > 0 || v.etat_2 != 0)))
            return;
        const QString &sCompet = d.competition.libelle;
        const QString &sEpreuve = d.epreuve.libelle;
        // Only a real performance is adjusted to electronic timing; zero or a negative value
        // passes through unchanged, so the later tests on its sign still hold.
        const auto corrigee = [&](int perf) {
            return perf > 0 ? TRgAthlePleinAir::adjustToPerformanceElectrique(perf, sCompet, x.typeMesure, sEpreuve)
                            : perf;
        };
        const auto texte = [&](int perf) {
            return perf > 0 ? TRgAthlePleinAir::convertIntegerToDisplay(perf, sCompet, sEpreuve) : QString();
        };
        const bool isTime = TRgAthlePleinAir::isGroupeStrCourseOrRelais(d.groupes);
        // Stays 0 when the event has no readable parameters, and estRecord then answers "0" for
        // every performance.
        int record = 0;
        try {
            record = x.epreuves.getParametres(d.competition.id, d.epreuve.id).records.value;
        } catch (const std::exception &ex) {
            logIgnoredError(QStringLiteral("printPerformances"), QStringLiteral("sans record"), ex);
        }
        const auto estRecord = [&](int perf) {
            return record > 0 && perf > 0 && isBestRecord(perf, record, isTime) ? QStringLiteral("1")
                                                                                : QStringLiteral("0");
        };
        // The adjusted values serve from here on for display, for the comparison with the record
        // and for the minima, so that all three agree.
        const int perf1 = corrigee(v.performance);
        const int perf2 = corrigee(v.performance_2);
        // The wind noted on the entry takes precedence; otherwise the one recorded for its whole
        // heat is used.
        const QString vent = !v.anemometrie.isEmpty()
                                 ? v.anemometrie
                                 : x.serie.getValue(d.competition.id, d.epreuve.id, d.journee.numero, tour, v.serie,
                                                    QStringLiteral("VENT"));
        const auto &a = d.eleve.association;

        ds.append();
        // The association's number follows its short name, so two associations with the same short
        // name form separate groups.
        ds.setValue(QStringLiteral("ASSOS_X"), x.bGroupByAssos ? a.sigle + QLatin1Char('|') + a.numec : QString());
        ds.setValue(QStringLiteral("ASSOS"),
                    x.bGroupByAssos ? printGroupAssociationSportive(a.sigle, a.nom, a.ville) : QString());
        ds.setValue(QStringLiteral("COMPET_X"),
                    getSortCompetitionString(sCompet) + getSortEpreuveString(sEpreuve) + lead(d.journee.numero, 3));
        ds.setValue(QStringLiteral("COMPET"), sCompet + QStringLiteral(" - ") + sEpreuve);
        ds.setValue(QStringLiteral("JOURNEE"), QStringLiteral("J") + QString::number(d.journee.numero) +
                                                   QStringLiteral(" : ") + dateDisplay(d.journee.debut));
        // The round number cannot be used for sorting as it stands, since the final is 2 and the
        // semi-final 3.
        ds.setValue(QStringLiteral("TOUR_X"), lead(TourToTourX(tour), 2));
        ds.setValue(QStringLiteral("TOUR"), getCurrentChampionnatTourWithEpreuve(tour, sCompet, sEpreuve));
        ds.setValue(QStringLiteral("SORT_X"), (bRelais ? d.relais.nom : QString()) + QLatin1Char(' ') + d.eleve.nom +
                                                  QLatin1Char(' ') + d.eleve.prenom);
        ds.setValue(QStringLiteral("SERIE_X"), lead(v.serie, 3));
        ds.setValue(QStringLiteral("SERIE"), athleSerieImprimee(getLibelleSerieOrGroupe(sCompet, sEpreuve), v.serie));
        // the lane's column is headed where there are lanes: a number there is never read as a place
        const bool enGroupes = athlePleinAir_getLibelleSerieIsGroupe(sCompet, sEpreuve);
        ds.setValue(QStringLiteral("COULOIR"), enGroupes ? QString() : athleCouloirImprime(v.couloir));
        ds.setValue(QStringLiteral("ENTETE_COULOIR"), enGroupes ? QString() : QStringLiteral("Couloir"));
        ds.setValue(QStringLiteral("COULOIR_X"), lead(v.couloir, 3));
        ds.setValue(QStringLiteral("IS_RECORDS1"), estRecord(perf1));
        ds.setValue(QStringLiteral("IS_RECORDS"), estRecord(perf1));
        ds.setValue(QStringLiteral("IS_RECORDS2"), estRecord(perf2));
        if (bRelais) {
            // Writes the performance and points of one attempt. A team that fails isCorrectRelais
            // while its state is 0 has its performance text specially formatted and gets 1 point
            // whatever was stored, so a first attempt in the heats shows "P1:1 pts". Points below
            // 1 are left blank.
            const auto essai = [&](int perf, int etat, int points, const QString &prefixe, const char *champPerf,
                                   const char *champPoints) {
                const bool correct = etat != 0 || e.isCorrectRelais();
                const QString t = texte(perf);
                ds.setValue(QString::fromLatin1(champPerf), correct ? t : getTextTools_formatRelaisIncorrect(t));
                const int pts = correct ? athlePleinAir_getPoints(etat, points) : 1;
                ds.setValue(QString::fromLatin1(champPoints),
                            pts >= 1 ? prefixe + QString::number(pts) + QStringLiteral(" pts") : QString());
            };
            ds.setValue(QStringLiteral("RELAIS_X"), lead(d.relais.id, 5));
            ds.setValue(QStringLiteral("RELAIS"), d.relais.nom);
            if (TRgMembresPourUnRelais *membres = relais.getRelais(e, tour))
                ds.setValue(QStringLiteral("RELAIS_ELEVES"), membres->getMembresText());
            ds.setValue(QStringLiteral("RELAIS_ASSOCIATION"),
                        printAssociationSportive(a.sigle, a.nom, a.ville, false, false));
            ds.setValue(QStringLiteral("RELAIS_VENT"), vent);
            essai(perf1, v.etat, v.points, bSecond ? QStringLiteral("P1:") : QString(), "RELAIS_PERFORMANCE",
                  "RELAIS_POINTS");
            // Without a second performance both columns stay unset, even if that attempt has a
            // state.
            if (v.performance_2 > 0)
                essai(perf2, v.etat_2, v.points_2, bSecond ? QStringLiteral("P2:") : QString(), "RELAIS_PERFORMANCE_2",
                      "RELAIS_POINTS_2");
            // the better attempt of the heats counts
            const int qualif = bSecond && perf2 > 0 && (perf1 <= 0 || perf2 < perf1) ? perf2 : perf1;
            ds.setValue(QStringLiteral("RELAIS_ETAT"), printQualifieAndMinima(d.competition.id, d.epreuve.id, qualif,
                                                                              v.etat, 0, v.qualifie, x.epreuves));
        } else {
            ds.setValue(QStringLiteral("DOSSARD"), printDossard(d.common.dossard));
            ds.setValue(QStringLiteral("ELEVE"), printEleve(d.eleve.nom, d.eleve.nom_patro, d.eleve.prenom));
            ds.setValue(QStringLiteral("ELEVE_ID"), printEleveIdentifiant(d.eleve.numec_eleve, d.eleve.licence.numero));
            ds.setValue(QStringLiteral("ASSOCIATION"), printAssociationSportive(a.sigle, a.nom, a.ville, false, false));
            ds.setValue(QStringLiteral("VENT"), vent);
            ds.setValue(QStringLiteral("PERFORMANCE"), texte(perf1));
            // Unlike a relay's, an individual's points are printed even when they are zero, as "0
            // pts".
            ds.setValue(QStringLiteral("POINTS"),
                        QString::number(athlePleinAir_getPoints(v.etat, v.points)) + QStringLiteral(" pts"));
            ds.setValue(QStringLiteral("ETAT"), printQualifieAndMinima(d.competition.id, d.epreuve.id, perf1, v.etat, 0,
                                                                       v.qualifie, x.epreuves));
        }
        ds.post();
    };

    // One failing entry abandons the whole list: the user sees the error and no partial report is
    // displayed.
    try {
        for (int i = 0; i < iInscriptions.count(); ++i) {
            const TInscription &e = *iInscriptions.item(i);
            const rInscription &d = e.data;
            if (nCompetitionId != TOUS_FEUILLES && (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId))
                continue;
            if (d.competition.is_relais) {
                // the first member entry met prints the relay of each round
                bool permis = true;
                // All three rounds are marked even if only one is asked for. The first member
                // finds no mark and prints the team; the next finds round 1 marked, and permis
                // then stays false for the rest of that member's rounds.
                for (int tour : {1, 2, 3}) {
                    TRgMembresPourUnRelais *membres = relais.getRelais(e, tour);
                    if (membres && membres->already_print)
                        permis = false;
                    if (membres)
                        membres->already_print = true;
                    if (permis && (nTour == TOUS_FEUILLES || nTour == tour))
                        ajoute(e, tour);
                }
            } else
                for (int tour : {1, 3, 2})
                    if (nTour == TOUS_FEUILLES || nTour == tour)
                        ajoute(e, tour);
        }
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Impossible de préparer la liste des performances :\n") + QString::fromUtf8(e.what()));
        return false;
    }
    displayReport(report);
    return true;
}
