/*
 * Feeds and edits the entry sheet of an outdoor athletics round. The current selection
 * (competition, event, day, round) decides which entries fillRows turns into rows, and what the
 * columns show, sort and accept. A row is a copy: an edit changes it and then, through store, the
 * entry behind it, or every member for a relay. Edits that can change the ranking also recompute
 * the places, clear later rounds and commit, in that order, before the row's "goes on" flag is
 * refreshed. Entries, round codes and selection are the shared state, so they must be set up
 * before rows are filled or edited.
 */
#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/athletics/rules/rgAthleTourManager.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace {

const QString CRLF2 = QStringLiteral("\r\n");
const QString QUALIFIE_SUIVANT = QStringLiteral("Qualifié\r\ntour suivant");

// Three-way comparison that needs only operator< of the type: -1, 0 or 1.
template <class T> int cmp(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A state such as non-starter counts as a result just as a performance in either attempt does, so
// such rows take part in the ranking.
bool hasResult(const rInscriptionInput &r)
{
    return r.tour.etat != ETAT_AUCUN || r.tour.performance > 0 || r.tour.performance_2 > 0;
}

} // namespace

// Builds the codes used for saving from those used for loading, so that a value is written where
// it will be read. A code added to the load must be copied here too.
recIdentifiantsResultats athlePleinAirIdentifiantsResultats()
{
    // the kind's codes, the load's own; points are computed, never written
    const auto tour = [](int nTour) {
        using C = TCodesTour;
        const TCodesTour c = athlePleinAirCodesTour(nTour);
        recIdentifiantsTour t;
        t.performance = C::ecrit(c.performance);
        t.reference = C::ecrit(c.reference);
        t.place = C::ecrit(c.place);
        t.etat = C::ecrit(c.etat);
        t.serie = C::ecrit(c.serie);
        t.couloir = C::ecrit(c.couloir);
        t.ordre_de_passage = C::ecrit(c.ordre_de_passage);
        t.performance_2 = C::ecrit(c.performance_2);
        t.etat_2 = C::ecrit(c.etat_2);
        t.serie_2 = C::ecrit(c.serie_2);
        t.couloir_2 = C::ecrit(c.couloir_2);
        t.points = t.points_2 = EMPTY_INT_ID;
        t.exeaquo_priorite = C::ecrit(c.exaequo_priorite);
        t.qualifie = C::ecrit(c.qualifie);
        t.anemometrie = C::ecrit(c.anemometrie);
        return t;
    };
    recIdentifiantsResultats r;
    // The round numbers do not follow the order of running: 2 is the final and 3 the semi-final.
    r.serie = tour(1);
    r.demi = tour(3);
    r.finale = tour(2);
    return r;
}

// The base is created first; the heat parameters, read later by the wind column, and the codes
// needed by each save come after it.
void TRgAthlePleinAirListHeaderInput::createPleinAir()
{
    create();
    parametres_tours_series.initialiseCurrentChampionnat();
    initIdentifiantsResultats();
}

// The next round depends on the mode. In mode 1 the final follows directly; in mode 2 the
// semi-final looks at the final and the heats look at the semi-final. A final, or another mode,
// has nothing after it and gives false. canEdit relies on this to refuse a change of performance.
bool TRgAthlePleinAirListHeaderInput::existResultatsProchainTour()
{
    const int tour = selectHeaderIdentifiants.tour.current;
    switch (selectHeaderIdentifiants.tour.mode_tour) {
    case 1:
        return tour != TOUR_FINALE && existResultatsFinale();
    case 2:
        return tour == TOUR_DEMI ? existResultatsFinale() : tour == TOUR_SERIE && existResultatsDemi();
    default:
        return false;
    }
}

// ---------------------------------------------------------------- the selection

void TRgAthlePleinAirListHeaderInput::selectInscription(const rInscription &inscription, int nTour)
{
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    sel.competition.id = inscription.competition.id;
    sel.competition.nom = inscription.competition.libelle;
    sel.competition.groupes = inscription.groupes;
    sel.competition.category = inscription.competition.categorie;
    sel.competition.is_relais = inscription.competition.is_relais;
    sel.epreuve.id = inscription.epreuve.id;
    sel.epreuve.nom = inscription.epreuve.libelle;
    sel.journee.numero = inscription.journee.numero;
    sel.journee.date_debut = inscription.journee.debut;
    sel.tour.current = nTour;
}

// Loads the settings of the selected event after the base class has done its part. With no
// competition or event selected it returns early and leaves the former settings in place.
// Placement and performance type are derived from the competition's groups, which must be filled
// by then.
void TRgAthlePleinAirListHeaderInput::CompetitionHaveChanged()
{
    TRgListHeaderInput::CompetitionHaveChanged();
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    if (sel.competition.id <= 0 || sel.epreuve.id <= 0)
        return;
    const auto p = igEpreuvesParametres.getParametres(sel.competition.id, sel.epreuve.id);
    sel.tour.mode_tour = p.tour.mode;
    sel.nbQualifieParTour.demi = p.qualifies.demi;
    sel.nbQualifieParTour.finale = p.qualifies.finale;
    sel.records.value = p.records.value;
    sel.epreuve.eModePlacement = TRgAthlePleinAir::getModePlacement(sel.competition.groupes);
    sel.epreuve.eTypePerformance = TRgAthlePleinAir::getTypePerformance(sel.competition.groupes);
}

// Two attempts exist only in the heats, for a relay, and for the events the rules list. Headers,
// texts, edit rights and the state menu all ask this, so the second-attempt columns open and close
// together.
bool TRgAthlePleinAirListHeaderInput::isDeuxEssais() const
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    return sel.tour.current == TOUR_SERIE && sel.competition.is_relais &&
           TRgAthlePleinAir::isRelaisWithSecondePerformance(sel.competition.nom, sel.epreuve.nom);
}

bool TRgAthlePleinAirListHeaderInput::isQualifie(const TInscription &inscription, int nTour, TTourManagerBase *manager)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    return athlePleinAirIsQualifieWith(inscription, nTour, manager, sel.nbQualifieParTour.demi,
                                       sel.nbQualifieParTour.finale, sel.tour.mode_tour);
}

// The heats take every active entry. A later round takes only those the round manager qualifies,
// so without a manager nobody is admitted.
bool TRgAthlePleinAirListHeaderInput::fillData_QualifiePourLeTour(const TInscription &inscription,
                                                                  TTourManagerBase *manager)
{
    const int tour = selectHeaderIdentifiants.tour.current;
    if (tour == TOUR_SERIE)
        return inscription.data.flag_actif == INSCRIPTION_ETAT_ACTIVE;
    return manager && isQualifie(inscription, tour, manager);
}

void TRgAthlePleinAirListHeaderInput::fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription)
{
    copyRoundValues(row, inscription, selectHeaderIdentifiants.tour.current, selectHeaderIdentifiants.tour.mode_tour);
}

// Builds the sheet's rows from the entries that are displayed and admitted to the current round.
// An incomplete selection gives an empty list silently, while a round the competition does not
// have also shows a message.
std::vector<rInscriptionInput> TRgAthlePleinAirListHeaderInput::fillRows()
{
    std::vector<rInscriptionInput> rows;
    rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    sel.nbParticipants = 0;
    if (sel.tour.current <= 0 || sel.competition.id <= 0)
        return rows;
    if (!correctTourForModeTour(sel.tour.current)) {
        ShowMessage(QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !"));
        return rows;
    }
    if (sel.journee.numero == EMPTY_INT_ID)
        return rows;
    initInscriptions();
    FRelaisIndexListe = nullptr; // entries may have changed relay since the last fill
    // The manager must have processed the whole event before the loop, since it answers both who
    // is admitted to this round and who goes on to the next.
    TTourManager_AthlePleinAir manager;
    manager.manageForEpreuve(*iInscriptions, sel.competition.id, sel.journee.numero, sel.epreuve.id);
    const bool relais = sel.competition.is_relais;
    QSet<int> relaisVus;
    for (int i = 0; i < iInscriptions->count(); ++i) {
        const TInscription &e = *iInscriptions->item(i);
        const rInscription &d = e.data;
        if (!estAffichee(d))
            continue;
        if (!fillData_QualifiePourLeTour(e, &manager))
            continue;
        // A relay has one row: its first admitted member stands for it and the others are skipped.
        // Entries without a relay are left out, as they could not be told apart by relay id.
        if (relais && (d.relais.id <= 0 || relaisVus.contains(d.relais.id)))
            continue;
        relaisVus.insert(d.relais.id);
        rInscriptionInput r;
        fillRowFromInscription(r, d);
        // Individual rows are marked correct, so the tests on relay composition further on let
        // them pass.
        r.inscription.relais.correct = !relais || e.isCorrectRelais();
        fillData_DonneesTour(r, e);
        // who goes on, as the round manager has it wherever it is shown
        r.tour.qualifieDansLeTourSuivant = athleVaAuTourSuivant(manager, e, sel.tour.current, sel.tour.mode_tour);
        // Only the state of the first attempt counts here: of ten rows, two of them non-starters,
        // eight are participants.
        if (r.tour.etat == ETAT_AUCUN)
            ++sel.nbParticipants;
        rows.push_back(std::move(r));
    }
    return rows;
}

// The order of this list has to match the apc_ column numbers, which index it directly below. The
// two empty titles hold the places of the second-attempt columns, filled only when the event has
// two attempts.
QStringList TRgAthlePleinAirListHeaderInput::headers() const
{
    // before an event is chosen its placement is unknown, not none
    static const QStringList placements{QStringLiteral("Placement"), QStringLiteral("Série"),
                                        QStringLiteral("Série / Passage"), QStringLiteral("Série / Couloir"),
                                        QStringLiteral("Ordre de passage")};
    // The placement mode is used as an index into the titles; a value outside the list falls back
    // to the first one, "Placement".
    const int mode = selectHeaderIdentifiants.epreuve.eModePlacement;
    QStringList h{QStringLiteral("Place"),
                  QStringLiteral("Dossard"),
                  QStringLiteral("Elève / Equipe"),
                  QStringLiteral("Equipe"),
                  QStringLiteral("Genre"),
                  QStringLiteral("Association"),
                  QStringLiteral("Référence"),
                  QStringLiteral("Qualif."),
                  placements.value(mode, placements[0]),
                  QStringLiteral("Performance"),
                  QString(),
                  QString(),
                  QStringLiteral("Anémométrie")};
    if (isDeuxEssais()) {
        h[apc_Emplacement] = QStringLiteral("Série/Couloir P1");
        h[apc_Performance] = QStringLiteral("Performance P1");
        h[apc_Emplacement2] = QStringLiteral("Série/Couloir P2");
        h[apc_Performance2] = QStringLiteral("Performance P2");
    }
    return h;
}

// Text of one attempt. With two attempts a state replaces the performance and its points go on a
// second line; with a single attempt only the non-starter is cut short, as "0 pts", and other
// states go on to the performance text.
QString TRgAthlePleinAirListHeaderInput::textePerformance(const rInscriptionInput &row, bool bSecond)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    const auto &t = row.tour;
    const int etat = bSecond ? t.etat_2 : t.etat;
    const int perf = bSecond ? t.performance_2 : t.performance;
    const int pts = bSecond ? t.points_2 : t.points;
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    if (isDeuxEssais() && etat != ETAT_AUCUN) {
        QString s = getParticipantEtat(etat, false, kind);
        if (pts > 0)
            s += CRLF2 + QString::number(pts) + QStringLiteral(" pts");
        else if (etat == ETAT_NON_PARTANT)
            s += CRLF2 + QStringLiteral("0 pts");
        return s;
    }
    if (!isDeuxEssais() && etat == ETAT_NON_PARTANT)
        return QStringLiteral("0 pts");
    // The second attempt is marked P2. The first is marked P1 for any relay in the heats, even
    // when the event has no second attempt.
    const QString suffixe = bSecond                                                       ? QStringLiteral("\r\nP2")
                            : sel.tour.current == TOUR_SERIE && sel.competition.is_relais ? QStringLiteral(" P1")
                                                                                          : QString();
    QString s = getTextTools_PerformanceRelais(perf, enumTypePerformance(sel.epreuve.eTypePerformance), pts, suffixe,
                                               !row.inscription.relais.correct);
    const QString &competition = row.inscription.competition.libelle;
    const QString &epreuve = row.inscription.epreuve.libelle;
    const TMarque marque = TRgAthlePleinAir::marque(competition, epreuve);
    // The electric equivalent is added only when the conversion changes the mark, so a time
    // already electric is not shown twice.
    const int electrique = marque.electrique(perf, sTypeMesure);
    if (perf > 0 && electrique != perf)
        s += CRLF2 + QStringLiteral("(élec.: ") + marque.texte(electrique) + QLatin1Char(')');
    return s;
}

QString TRgAthlePleinAirListHeaderInput::getText(const rInscriptionInput &row, int column)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    const auto &t = row.tour;
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const bool deux = isDeuxEssais();
    const auto type = enumTypePerformance(sel.epreuve.eTypePerformance);
    const auto mode = enumModePlacement(sel.epreuve.eModePlacement);
    switch (column) {
    case apc_Place:
        return deux ? getTextTools_Place_2(t.etat, t.etat_2, t.place, false, t.exaequo_priorite)
                    : getTextTools_Place(t.etat, t.place, t.exaequo_priorite, false, kind);
    case apc_Dossard:
        return getTextTools_Dossard(row.inscription.common.dossard);
    case apc_Eleve:
        if (sel.competition.is_relais)
            return QStringLiteral("Equipe : ") + row.inscription.equipe.nom + CRLF2 + QStringLiteral("Relais : ") +
                   row.inscription.relais.nom;
        return getTextTools_Eleve(row.eleve.nom, row.eleve.prenom, row.eleve.numec, row.eleve.licence, false);
    case apc_Equipe:
        return getTextTools_Equipe(row.inscription.equipe.id, row.inscription.equipe.nom);
    case apc_Association:
        return getTextTools_Association(row.association.sigle, row.association.nom, row.association.ville);
    case apc_Reference: {
        int reference = t.reference;
        // In the heats a relay shows the best performance found for it; the reference typed in the
        // row is used only when none is found.
        if (sel.tour.current == TOUR_SERIE && sel.competition.is_relais && iInscriptions) {
            const int best = iInscriptions->getRelaisBestPerf(
                row.inscription.competition.id, row.inscription.epreuve.id, false, TOUR_SERIE, sel.tour.mode_tour,
                row.inscription.relais.id, row.inscription.journee.debut);
            if (best > 0)
                reference = best;
        }
        return getTextTools_Performance(reference, type, 0, QString());
    }
    case apc_Qualifie: {
        int perf = t.performance;
        if (deux && t.performance_2 > 0 && t.performance_2 < perf)
            perf = t.performance_2;
        perf = TRgAthlePleinAir::adjustToPerformanceElectrique(perf, row.inscription.competition.libelle, sTypeMesure,
                                                               row.inscription.epreuve.libelle);
        const auto &m = sel.minima;
        const QString s = (qualifiedToStr(t.qualifie, kind) + QLatin1Char(' ') +
                           minimaPerformanceToStr(isMinimaPerformance(perf, m.teritoire, m.susceptible_national,
                                                                      m.national, type == tp_Chrono)))
                              .trimmed();
        // The mention of the next round goes below the qualification and minima text, or stands
        // alone when that text is empty, without a leading line break.
        if (!t.qualifieDansLeTourSuivant)
            return s;
        return (s.isEmpty() ? QString() : s + CRLF2) + athleTexteTourSuivant(sel.tour.current, sel.tour.mode_tour);
    }
    case apc_Emplacement:
        return getTextTools_Placement(t.serie, t.couloir, t.ordre_de_passage, QString(), mode);
    case apc_Performance:
        return textePerformance(row, false);
    case apc_Emplacement2:
        if (!deux)
            return {};
        // Once the entry goes on to the next round, its second placement is replaced by that
        // mention; canEdit locks the cell on the same condition.
        return t.qualifieDansLeTourSuivant
                   ? QUALIFIE_SUIVANT
                   : getTextTools_Placement(t.serie_2, t.couloir_2, t.ordre_de_passage, QStringLiteral("\r\nP2"), mode);
    case apc_Performance2:
        if (!deux)
            return {};
        // The star tells that a second performance is recorded although the text hides it.
        if (t.qualifieDansLeTourSuivant)
            return QUALIFIE_SUIVANT + (t.performance_2 > 0 ? QStringLiteral("*") : QString());
        return textePerformance(row, true);
    case apc_Anemometrie: {
        // The callback supplies the wind kept in the parameters of the row's heat. Without a heat
        // number there is nothing to look up and it gives an empty text.
        const QString vent = athleVentDuTour(t.anemometrie, [&] {
            return t.serie > 0
                       ? parametres_tours_series.getValue(row.inscription.competition.id, row.inscription.epreuve.id,
                                                          row.inscription.journee.numero, sel.tour.current, t.serie,
                                                          TSP_KEY_VENT)
                       : QString();
        });
        return vent.isEmpty() ? QString() : QStringLiteral("vent\r\n") + vent;
    }
    default:
        return {};
    }
}

int TRgAthlePleinAirListHeaderInput::compareRows(const rInscriptionInput &a, const rInscriptionInput &b, int column)
{
    // Place weighs first and the state only separates equal places: place 3 with state 0 gives
    // 300. An unplaced row counts as place 99999999 and so sorts last; times 100 this no longer
    // fits an int, hence the 64-bit value.
    const auto place = [](const rInscriptionInput &r) {
        return qint64(r.tour.place > 0 ? r.tour.place : 99999999) * 100 + r.tour.etat;
    };
    // The three numbers are joined as sort texts, so heat decides first, then lane, then running
    // order.
    const auto placement = [](int serie, int couloir, int ordre) {
        return athleSortInt(serie, 3) + athleSortInt(couloir, 3) + athleSortInt(ordre, 3);
    };
    switch (column) {
    case apc_Place:
        return cmp(place(a), place(b));
    case apc_Dossard:
        return cmp(a.inscription.common.dossard, b.inscription.common.dossard);
    case apc_Genre:
        return QString::compare(a.eleve.genre.libelle_court, b.eleve.genre.libelle_court);
    case apc_Association:
        return TRgListHeaderInput::compareRows(a, b, lhc_Association, false);
    case apc_Reference:
        return cmp(a.tour.reference, b.tour.reference);
    case apc_Performance:
        return cmp(a.tour.performance, b.tour.performance);
    case apc_Performance2:
        return cmp(a.tour.performance_2, b.tour.performance_2);
    case apc_Emplacement:
        return QString::compare(placement(a.tour.serie, a.tour.couloir, a.tour.ordre_de_passage),
                                placement(b.tour.serie, b.tour.couloir, b.tour.ordre_de_passage));
    case apc_Emplacement2:
        return QString::compare(placement(a.tour.serie_2, a.tour.couloir_2, a.tour.ordre_de_passage),
                                placement(b.tour.serie_2, b.tour.couloir_2, b.tour.ordre_de_passage));
    case apc_Eleve:
        return TRgListHeaderInput::compareRows(a, b, lhc_Eleve, false);
    case apc_Equipe:
        return TRgListHeaderInput::compareRows(a, b, lhc_Equipe, false);
    default:
        return 0;
    }
}

// Accents and case are ignored on both sides, and an empty search keeps every row. A relay row is
// searched by relay and team name only, since the pupil it carries is merely the member that was
// met first.
bool TRgAthlePleinAirListHeaderInput::filterMatches(const rInscriptionInput &row, const QString &sText)
{
    const QString search = SupprimeAccents(sText.trimmed());
    if (search.isEmpty())
        return true;
    const auto has = [&search](const QString &field) {
        return SupprimeAccents(field).contains(search, Qt::CaseInsensitive);
    };
    if (row.inscription.relais.id > 0)
        return has(row.inscription.relais.nom) || has(row.inscription.equipe.nom);
    return has(row.eleve.nom) || has(row.eleve.prenom) || has(row.eleve.numec) || has(row.inscription.equipe.nom);
}

// ---------------------------------------------------------------- editing

bool TRgAthlePleinAirListHeaderInput::canEdit(const rInscriptionInput &row, int column)
{
    const bool deux = isDeuxEssais();
    switch (column) {
    case apc_Reference:
        return selectHeaderIdentifiants.tour.current == TOUR_SERIE;
    case apc_Emplacement:
    case apc_Anemometrie:
        return true;
    case apc_Emplacement2:
        return deux && !row.tour.qualifieDansLeTourSuivant;
    case apc_Performance:
    case apc_Performance2: {
        const bool second = column == apc_Performance2;
        if (second && (!deux || row.tour.qualifieDansLeTourSuivant))
            return false;
        QString refusal;
        // The state tested is that of the attempt being edited: a non-starter in the first attempt
        // can still receive a second performance.
        if ((second ? row.tour.etat_2 : row.tour.etat) != ETAT_AUCUN)
            refusal = QStringLiteral("Impossible de modifier les données car un état pour non participation est "
                                     "renseigné !");
        else if (existResultatsProchainTour())
            refusal = QStringLiteral("Impossible de modifier les résultats, car il existe déjà des résultats pour le "
                                     "tour suivant !");
        if (refusal.isEmpty())
            return true;
        ShowMessage(refusal);
        return false;
    }
    default:
        return false;
    }
}

// The codes of the current round. This switch and the one in valuesOf must pick the same round, or
// a value would change in one round in memory and be stored under another; both treat any other
// round as the heats.
const recIdentifiantsTour &TRgAthlePleinAirListHeaderInput::codesTour() const
{
    switch (selectHeaderIdentifiants.tour.current) {
    case TOUR_FINALE:
        return rIdentifiantsResultats.finale;
    case TOUR_DEMI:
        return rIdentifiantsResultats.demi;
    default:
        return rIdentifiantsResultats.serie;
    }
}

recInscriptionTourValues &TRgAthlePleinAirListHeaderInput::valuesOf(TInscription &inscription) const
{
    auto &t = inscription.data.tours;
    switch (selectHeaderIdentifiants.tour.current) {
    case TOUR_FINALE:
        return t.finale;
    case TOUR_DEMI:
        return t.demi;
    default:
        return t.serie;
    }
}

// Sets one value of the current round in the entry and returns the result code that goes with it.
// The table pairs each update type with its field and its code by pointers to members, so one loop
// serves every type. Points have EMPTY_INT_ID as their code, because they are computed again at
// load.
int TRgAthlePleinAirListHeaderInput::vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                                                           TInscription &inscription)
{
    using V = recInscriptionTourValues;
    using C = recIdentifiantsTour;
    struct TChamp {
        enumInputUpdateType type;
        int V::*valeur;
        int C::*code;
        int C::*codeHorsSerie; // the second heat and lane of a later round are its only ones
    };
    static const TChamp champs[] = {
        {iut_Reference, &V::reference, &C::reference, &C::reference},
        {iut_Performance, &V::performance, &C::performance, &C::performance},
        {iut_Performance_2, &V::performance_2, &C::performance_2, &C::performance_2},
        {iut_Etat, &V::etat, &C::etat, &C::etat},
        {iut_Etat_2, &V::etat_2, &C::etat_2, &C::etat_2},
        {iut_Place, &V::place, &C::place, &C::place},
        {iut_Serie, &V::serie, &C::serie, &C::serie},
        {iut_Couloir, &V::couloir, &C::couloir, &C::couloir},
        {iut_Serie_2, &V::serie_2, &C::serie_2, &C::serie},
        {iut_Couloir_2, &V::couloir_2, &C::couloir_2, &C::couloir},
        {iut_Points, &V::points, &C::points, &C::points},
        {iut_Points_2, &V::points_2, &C::points_2, &C::points_2},
        {iut_OrdrePassage, &V::ordre_de_passage, &C::ordre_de_passage, &C::ordre_de_passage},
        {iut_ExaequoPriorite, &V::exaequo_priorite, &C::exeaquo_priorite, &C::exeaquo_priorite},
        {iut_Qualifie, &V::qualifie, &C::qualifie, &C::qualifie},
    };
    for (const TChamp &c : champs) {
        if (c.type != updateType)
            continue;
        valuesOf(inscription).*c.valeur = nValue;
        return codesTour().*(selectHeaderIdentifiants.tour.current == TOUR_SERIE ? c.code : c.codeHorsSerie);
    }
    // A new update type needs a line in the table above, otherwise its first use ends here.
    throw std::logic_error("Message d'erreur : updateInscriptionAndDatabase Type inconnu");
}

// Finds the entries behind a row: one at most for an individual, all the members for a relay. The
// list can be empty, and callers then change only the row.
QVector<TInscription *> TRgAthlePleinAirListHeaderInput::inscriptionsOf(const rInscriptionInput &row)
{
    QVector<TInscription *> out;
    if (!iInscriptions)
        return out;
    if (!selectHeaderIdentifiants.competition.is_relais) {
        if (TInscription *e = getInscription(row))
            out.append(e);
        return out;
    }
    // The index is built on first use and kept as long as the list is the same object. A change of
    // relay inside that list goes unnoticed by this test, which is why fillRows resets the
    // pointer. The index holds plain pointers to entries owned by the list.
    if (FRelaisIndexListe != iInscriptions.get()) {
        FRelaisIndex.clear();
        FRelaisIndexListe = iInscriptions.get();
        for (int i = 0; i < iInscriptions->count(); ++i) {
            TInscription *e = iInscriptions->item(i);
            const rInscription &d = e->data;
            if (d.relais.id > 0)
                FRelaisIndex[relaisKey(d.competition.id, d.epreuve.id, d.journee.numero, d.equipe.id, d.relais.id)]
                    .append(e);
        }
    }
    const auto &i = row.inscription;
    return FRelaisIndex.value(relaisKey(i.competition.id, i.epreuve.id, i.journee.numero, i.equipe.id, i.relais.id));
}

// The separators keep neighbouring ids apart: 1 and 23 give "1\|23", 12 and 3 give "12\|3".
QString TRgAthlePleinAirListHeaderInput::relaisKey(int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                                   int nEquipeId, int nRelaisId)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(nCompetitionId)
        .arg(nEpreuveId)
        .arg(nJourneeNumero)
        .arg(nEquipeId)
        .arg(nRelaisId);
}

// Each member of a relay carries its own copy of the relay's result, so the value goes to all of
// them; updating the displayed member alone would leave the others with the old one.
void TRgAthlePleinAirListHeaderInput::store(const rInscriptionInput &row, enumInputUpdateType updateType, int nValue)
{
    for (TInscription *e : inscriptionsOf(row))
        vstListeEdited_UpdateValueResultat(updateType, nValue, *e);
}

// Points of a performance or state in the row's category. For a relay marked as badly composed,
// the category is worked out again from the entries instead of being taken from the row.
int TRgAthlePleinAirListHeaderInput::points(const rInscriptionInput &row, int nPerformance, int nEtat)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    QString categorie = row.inscription.competition.category;
    if (sel.competition.is_relais && !row.inscription.relais.correct && iInscriptions)
        categorie = TRgAthlePleinAirCotationsTables::getCategoryRelais(
            *iInscriptions, row.inscription.competition.id, row.inscription.epreuve.id, row.inscription.journee.numero,
            row.inscription.equipe.id, row.inscription.relais.id);
    return getCotation(categorie, row, nPerformance, nEtat);
}

int TRgAthlePleinAirListHeaderInput::getCotation(const QString &sCategorie, const rInscriptionInput &row,
                                                 int nPerformance, int nEtat)
{
    return TRgAthlePleinAirCotations::getCotation(sCategorie, row.inscription.competition.libelle,
                                                  row.inscription.epreuve.libelle, nPerformance, sTypeMesure, nEtat);
}

// Ranks the rows and stores the places that changed. Each ranked row gets a sort text; the texts
// are sorted, and a row's place is the position of the first text equal to its own, plus one. Ties
// thus share a place and the next one is skipped: keys A, B, B, C give 1, 2, 2, 4. It reads points
// and performance from the rows, so callers update those first.
void TRgAthlePleinAirListHeaderInput::recalculatePlaces(const TRows &rows)
{
    TWriteGroup group(*this, rows);
    // the rows of a round share their event: its direction is asked once
    QHash<QString, bool> sens;
    const auto keyOf = [&sens](const rInscriptionInput &r) {
        const QString epreuve = r.inscription.competition.libelle + QLatin1Char('|') + r.inscription.epreuve.libelle;
        auto it = sens.constFind(epreuve);
        if (it == sens.constEnd())
            it = sens.insert(epreuve, TRgAthlePleinAirCotations::getSortCotation(r.inscription.competition.libelle,
                                                                                 r.inscription.epreuve.libelle));
        const bool desc = *it;
        // Points lead: 30 points give 20 and 25 points give 25, so the higher score sorts first.
        // Equal points are separated by performance, in the direction of the event, then by the
        // tie priority, then by the state.
        return athleSortInt(50 - r.tour.points, 3) +
               athleSortPerformance(r.tour.performance, desc ? esc_Desc : esc_Asc) +
               athleSortInt(r.tour.exaequo_priorite, 4) + athleSortInt(r.tour.etat, 2);
    };
    std::vector<QString> keys;
    std::vector<QString> own(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rInscriptionInput &r = *rows[i];
        // A row without result, or a badly composed relay, gets no key: it takes no place from the
        // others, and a place it held before is reset to 0.
        if (hasResult(r) && r.inscription.relais.correct) {
            own[size_t(i)] = keyOf(r);
            keys.push_back(own[size_t(i)]);
        } else if (r.tour.place != 0) {
            r.tour.place = 0;
            store(r, iut_Place, 0);
        }
    }
    std::sort(keys.begin(), keys.end());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rInscriptionInput &r = *rows[i];
        if (!hasResult(r))
            continue;
        const QString &k = own[size_t(i)];
        // lower_bound stops at the first of several equal keys, which is what gives tied rows the
        // same place. An empty key means the row is not ranked and yields 0.
        const auto it = k.isEmpty() ? keys.end() : std::lower_bound(keys.begin(), keys.end(), k);
        const int place = it != keys.end() && *it == k ? int(it - keys.begin()) + 1 : 0;
        // an unchanged place is already stored
        if (place == r.tour.place)
            continue;
        r.tour.place = place;
        store(r, iut_Place, place);
    }
    group.commit();
}

// Returns a manager already fed with the selected event; the caller owns it. The entries are
// dereferenced without a test, so they must be loaded before this is called.
std::unique_ptr<TTourManagerBase> TRgAthlePleinAirListHeaderInput::createEpreuveTourManager()
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    auto manager = std::make_unique<TTourManager_AthlePleinAir>();
    manager->manageForEpreuve(*iInscriptions, sel.competition.id, sel.journee.numero, sel.epreuve.id);
    return manager;
}

// Clears the final or the semi-final of one entry, passing the caller's batch on to the deletion.
void TRgAthlePleinAirListHeaderInput::clearLaterRound(TSqlBatch &batch, const rInscription &d, bool bFinale)
{
    if (bFinale)
        TRgAthlePleinAir::clearFullResultats_Finale(d.eleve.numec_eleve, d.structure.numec, d.epreuve.id,
                                                    d.competition.id, &batch);
    else
        TRgAthlePleinAir::clearFullResultats_Demi(d.eleve.numec_eleve, d.structure.numec, d.epreuve.id,
                                                  d.competition.id, &batch);
}

// Saves a performance with all that follows from it. Points are computed first because the ranking
// sorts on them; then come the places, the removal of later rounds and the commit. A false from
// either of the last two ends the edit there, and the flags for the next round are not refreshed.
bool TRgAthlePleinAirListHeaderInput::editPerformance(const TRows &rows, rInscriptionInput &row, int nValue,
                                                      bool bSecond)
{
    if (bSecond && !isDeuxEssais())
        return false;
    // This only warns: the performance is still saved, but recalculatePlaces gives the relay no
    // place.
    if (!row.inscription.relais.correct && selectHeaderIdentifiants.competition.is_relais)
        ShowMessage(QStringLiteral("le relais est mal composé, il va apparaitre Non classé dans les résultats."));
    TWriteGroup group(*this, rows);
    const int etat = bSecond ? row.tour.etat_2 : row.tour.etat;
    const int pts = points(row, nValue, etat);
    if (bSecond) {
        row.tour.performance_2 = nValue;
        row.tour.points_2 = pts;
        store(row, iut_Performance_2, nValue);
        store(row, iut_Points_2, pts);
    } else {
        row.tour.performance = nValue;
        row.tour.points = pts;
        store(row, iut_Performance, nValue);
        store(row, iut_Points, pts);
    }
    recalculatePlaces(rows);
    QStringList lines;
    if (!removeLaterRounds(group, lines))
        return false;
    if (!commitAction(group, lines))
        return false;
    updateNodesEstQualifiePourTourSuivant(rows);
    return true;
}

// The reference plays no part in the ranking, so neither places nor later rounds are touched and
// only this row is in the group.
bool TRgAthlePleinAirListHeaderInput::editReference(rInscriptionInput &row, int nValue)
{
    TWriteGroup group(*this, {&row});
    row.tour.reference = nValue;
    store(row, iut_Reference, nValue);
    return group.commit();
}

// The second number is a lane or a running order according to the event's placement mode: with
// mp_SerieEtPassage, 2 and 5 store heat 2 and order 5. Other modes keep the heat alone. The second
// attempt takes it as a lane whatever the mode.
bool TRgAthlePleinAirListHeaderInput::editPlacement(rInscriptionInput &row, int nSerie, int nCouloirOuOrdre,
                                                    bool bSecond)
{
    TWriteGroup group(*this, {&row});
    if (bSecond) {
        row.tour.serie_2 = nSerie;
        row.tour.couloir_2 = nCouloirOuOrdre;
        store(row, iut_Serie_2, nSerie);
        store(row, iut_Couloir_2, nCouloirOuOrdre);
        return group.commit();
    }
    row.tour.serie = nSerie;
    store(row, iut_Serie, nSerie);
    switch (selectHeaderIdentifiants.epreuve.eModePlacement) {
    case mp_SerieEtPassage:
    case mp_OrdreDePassage:
        row.tour.ordre_de_passage = nCouloirOuOrdre;
        store(row, iut_OrdrePassage, nCouloirOuOrdre);
        break;
    case mp_SerieEtCouloir:
        row.tour.couloir = nCouloirOuOrdre;
        store(row, iut_Couloir, nCouloirOuOrdre);
        break;
    default:
        break;
    }
    return group.commit();
}

// The wind is text, whereas store carries integers, so this method updates and queues each member
// itself.
bool TRgAthlePleinAirListHeaderInput::editAnemometrie(rInscriptionInput &row, const QString &sValue)
{
    TWriteGroup group(*this, {&row});
    const int code = codesTour().anemometrie;
    row.tour.anemometrie = sValue;
    for (TInscription *e : inscriptionsOf(row)) {
        // The entry is handed to the group before the change, while it still holds the old wind.
        group.remember(*e);
        valuesOf(*e).anemometrie = sValue;
        const rInscription &d = e->data;
        // A round without a wind code keeps the value in memory only.
        if (code != EMPTY_INT_ID)
            group.add({d.eleve.numec_eleve, d.structure.numec, d.competition.id, group.epreuveField(d.epreuve.id), code,
                       sValue});
    }
    return group.commit();
}

// The mark is switched on the row first, then the resulting value is stored, so that all members
// of a relay receive the same mark instead of each switching its own.
bool TRgAthlePleinAirListHeaderInput::toggleQualifie(rInscriptionInput &row)
{
    TWriteGroup group(*this, {&row});
    row.tour.qualifie = ::toggleQualified(row.tour.qualifie, igCurrentChampionnat.getChampionnatSport());
    store(row, iut_Qualifie, row.tour.qualifie);
    return group.commit();
}

// Sets the state of one attempt and wipes its performance, since the two exclude each other; going
// back to ETAT_AUCUN also leaves the performance at 0. Points are computed for a performance of 0
// with the new state. An unchanged state returns false without writing. The rest follows the same
// steps as editPerformance.
bool TRgAthlePleinAirListHeaderInput::setEtat(const TRows &rows, rInscriptionInput &row, int nEtat, bool bSecond)
{
    if ((bSecond ? row.tour.etat_2 : row.tour.etat) == nEtat)
        return false;
    TWriteGroup group(*this, rows);
    const int pts = points(row, 0, nEtat);
    if (bSecond) {
        row.tour.etat_2 = nEtat;
        row.tour.performance_2 = 0;
        row.tour.points_2 = pts;
        store(row, iut_Etat_2, nEtat);
        store(row, iut_Performance_2, 0);
        store(row, iut_Points_2, pts);
    } else {
        row.tour.etat = nEtat;
        row.tour.performance = 0;
        row.tour.points = pts;
        store(row, iut_Etat, nEtat);
        store(row, iut_Performance, 0);
        store(row, iut_Points, pts);
    }
    recalculatePlaces(rows);
    QStringList lines;
    if (!removeLaterRounds(group, lines) || !commitAction(group, lines))
        return false;
    updateNodesEstQualifiePourTourSuivant(rows);
    return true;
}

// Applies a state chosen in the menu. Non-starter can be given to the focused row or to the rows
// that are still free; any other state goes to the focused row only. Returns whether at least one
// row was changed.
bool TRgAthlePleinAirListHeaderInput::menuEtat(const TRows &rows, rInscriptionInput *focused, int nEtat)
{
    bool second = false;
    if (selectHeaderIdentifiants.tour.current == TOUR_SERIE && selectHeaderIdentifiants.competition.is_relais) {
        // The scope dialog is reused to ask for the attempt: here pi_courante means the first and
        // pi_toutes the second. Any other answer cancels.
        const enumPerimetreAction essai = dialogService().choosePerimetre(QStringLiteral("Pour le premier essai"),
                                                                          QStringLiteral("Pour le second essai"), true);
        if (essai != pi_courante && essai != pi_toutes)
            return false;
        second = essai == pi_toutes;
    }
    const bool deux = isDeuxEssais();
    bool changed = false;
    if (nEtat == ETAT_NON_PARTANT) {
        const enumPerimetreAction scope =
            dialogService().choosePerimetre(QStringLiteral("UNIQUEMENT au participant courant"),
                                            QStringLiteral("A TOUS les participants sans performance"), true);
        if (scope == pi_courante) {
            if (focused && !(deux && focused->tour.qualifieDansLeTourSuivant))
                changed = setEtat(rows, *focused, nEtat, second);
        } else if (scope == pi_toutes) {
            for (rInscriptionInput *r : rows) {
                if (deux && r->tour.qualifieDansLeTourSuivant)
                    continue;
                const bool libre = deux ? r->tour.etat_2 == ETAT_AUCUN && r->tour.performance_2 <= 0
                                        : r->tour.etat == ETAT_AUCUN && r->tour.performance <= 0;
                // setEtat stands to the left of the \|\| so that it runs for each free row; the
                // other way round, the first success would stop the following rows from being set.
                // Each call has its own group and commit, so rows already done stay done if a
                // later one fails.
                if (libre)
                    changed = setEtat(rows, *r, nEtat, second) || changed;
            }
        }
    } else if (focused && (!(deux && focused->tour.qualifieDansLeTourSuivant) || nEtat == ETAT_AUCUN)) {
        changed = setEtat(rows, *focused, nEtat, second);
    }
    updateNodesEstQualifiePourTourSuivant(rows);
    return changed;
}

// Asks for the priority that separates tied rows. Without an input callback, or when it is
// cancelled, nothing happens.
bool TRgAthlePleinAirListHeaderInput::editPriorite(const TRows &rows, rInscriptionInput &row)
{
    int value = row.tour.exaequo_priorite;
    if (!inputPriorite || !inputPriorite(QStringLiteral("Définir la priorité en cas d'ex-aequo"), value))
        return false;
    // The value is brought into 0 to 100 before the comparison, so typing 150 on a row already at
    // 100 writes nothing.
    value = std::clamp(value, 0, 100);
    if (value == row.tour.exaequo_priorite)
        return false;
    TWriteGroup group(*this, rows);
    row.tour.exaequo_priorite = value;
    store(row, iut_ExaequoPriorite, value);
    // The priority is part of the sort key, so it can move places and with them the qualified;
    // hence the later rounds are cleared as after a new performance.
    recalculatePlaces(rows);
    QStringList lines;
    if (!removeLaterRounds(group, lines) || !commitAction(group, lines))
        return false;
    updateNodesEstQualifiePourTourSuivant(rows);
    return true;
}

// Switches a row between non-starter and no state, always for the first attempt. A row in another
// state goes back to none, and one with a performance is refused, because setEtat would erase it.
bool TRgAthlePleinAirListHeaderInput::editNodePlace(const TRows &rows, rInscriptionInput &row)
{
    if (row.tour.performance > 0)
        return false;
    setEtat(rows, row, row.tour.etat == ETAT_AUCUN ? ETAT_NON_PARTANT : ETAT_AUCUN, false);
    return true;
}

// Refreshes each row's "goes on" flag after a change. There is nothing to do when no round follows
// the current one.
void TRgAthlePleinAirListHeaderInput::updateNodesEstQualifiePourTourSuivant(const TRows &rows)
{
    const rInscriptionIdentifiants &sel = selectHeaderIdentifiants;
    if (athleTourSuivant(sel.tour.current, sel.tour.mode_tour) == 0 || !iInscriptions)
        return;
    // A new manager is built because the one used to fill the rows worked on the results as they
    // were before the edit.
    TTourManager_AthlePleinAir manager;
    manager.manageForEpreuve(*iInscriptions, sel.competition.id, sel.journee.numero, sel.epreuve.id);
    for (rInscriptionInput *r : rows) {
        const QVector<TInscription *> membres = inscriptionsOf(*r);
        // The first member answers for the whole relay, since store gives all members the same
        // values. A row with no entry behind it does not go on.
        const TInscription *e = membres.isEmpty() ? nullptr : membres.first();
        r->tour.qualifieDansLeTourSuivant =
            e && athleVaAuTourSuivant(manager, *e, sel.tour.current, sel.tour.mode_tour);
    }
}
