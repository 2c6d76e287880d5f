/*
 * Builds the timetable of the current championship by merging its entries with the rows stored
 * earlier, writes each edit back as one row, and computes start times. Creation indexes the stored
 * rows, groups the entries by competition, event and day, spreads them over four rounds and their
 * heats, then drops the index. FSerie, set before loading, decides whether rank, start, jury and
 * comment belong to a round or to each heat. The calculation sorts the ranks into keys and hands
 * each key to the round that claims it, while a TCalcul carries the clock from one round to the
 * next.
 */
#include "rules/uProgrammePrevisionnel.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uClock.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uKindRegistry.h"
#include "core/uKindTable.h"
#include "model/uChampionnats.h"
#include "model/uChampionnatsParametres.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uKindImpressions.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Stands for "no level given": the round number is then stored unchanged, as for level 1.
constexpr int NIVEAU_SANS = -9999;

// The TOUR column: the round number, plus 20 for the second attempt.
int tourStocke(int nTour, int nNiveau)
{
    // Round 1 at level 2 becomes 21, while the final, round 2 at level 1, stays 2. Writing and
    // looking up rows both go through this value, so a change here would lose the rows already
    // stored.
    return nNiveau == 1 || nNiveau == NIVEAU_SANS ? nTour : nTour + 20;
}

// A null time is written as the empty marker, which strToHoraire turns back into a null time, so a
// cleared start stays cleared after a reload.
QString horaireToStr(TDateTime dt)
{
    return dt.isNull() ? PP_DATE_HEURE_VIDE : DatetimeToYYYYMMDDHHmmss(dt);
}

TDateTime strToHoraire(const QString &s)
{
    // Blank text and the empty marker both mean no start. Text that can't be parsed is logged and
    // read as no start too, so one bad row does not stop the whole timetable from loading.
    const QString t = s.trimmed();
    if (t.isEmpty() || t == PP_DATE_HEURE_VIDE)
        return {};
    try {
        return YYYYMMDDHHmmssToDatetime(t);
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("strToHoraire"), QStringLiteral("horaire illisible, lu comme vide"), e);
        return {};
    }
}

TDateTime addSeconds(TDateTime dt, int nSeconds)
{
    // Going through QDateTime carries the sum past midnight into the next day. The callers here
    // check that the time is not null first.
    return TDateTime::fromDateTime(dt.toDateTime().addSecs(nSeconds));
}

QString hhmm(TDateTime dt)
{
    return DateTimeToHHMM(dt);
}

const QString &currentStructure()
{
    return igCurrentChampionnat.data.structure.numec;
}

int currentChampionnat()
{
    return igCurrentChampionnat.data.identifiant;
}

QString libelleTour(int nIndex)
{
    // Indexed by position in tours.all(), from 0 to 3, not by round number: the semi-final is at 2
    // although its round number is 3. Nothing checks the range.
    static const char *const libelles[] = {"QUALIFICATION", "QUALIFICATION (Second essai)", "DEMI-FINALE", "FINALE"};
    return QString::fromUtf8(libelles[nIndex]);
}

// The common rounds: the heat, lane and reference of each level.
TPPPlacement placementCommun(const rInscription &d, int nIndex)
{
    // The third value is the reference used to estimate how long a heat lasts. Both qualification
    // attempts take the entry's own reference; the semi-final and the final take the performance
    // of the qualification.
    const auto &t = d.tours;
    switch (nIndex) {
    case 0:
        return {t.serie.serie, t.serie.couloir, t.serie.reference};
    case 1:
        return {t.serie.serie_2, t.serie.couloir_2, t.serie.reference};
    case 2:
        return {t.demi.serie, t.demi.couloir, t.serie.performance};
    default:
        return {t.finale.serie, t.finale.couloir, t.serie.performance};
    }
}

TPPPlacement placement(const rInscription &d, int nIndex)
{
    // A kind that registers its own function replaces the common reading for all four positions,
    // so that function must answer for each index from 0 to 3.
    const auto own = kindProgramme(igCurrentChampionnat.getChampionnatSport()).placement;
    return own ? own(d, nIndex) : placementCommun(d, nIndex);
}

bool isCorrectInscription(const rInscription &d, int nTour, int nNiveau)
{
    // Inactive entries are refused before the kind is asked, so a kind's own function can't bring
    // one back.
    if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE)
        return false;
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    if (const auto own = kindProgramme(kind).isCorrectInscription)
        return own(d, nTour, nNiveau);
    // With no function registered for the kind, the sport's rule decides, and an entry on which it
    // gives no answer is accepted.
    return sportRules(kind).programmeIsCorrectInscription(d, nTour, nNiveau).value_or(true);
}

QString recordsText(int nRecord)
{
    // Numbers below 1 mean no record. A record the sport can't display also gives an empty text,
    // and the rest is cut to 20 characters.
    if (nRecord < 1)
        return {};
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    return sportRules(kind).programmeRecordToDisplay(nRecord).value_or(QString()).left(20);
}

void showRowError(const QString &sWhere, const std::exception &e)
{
    // The error is shown and goes no further, so the caller carries on after a failed write.
    ShowError(QStringLiteral("Erreur ") + sWhere + QStringLiteral(" :") + QString::fromUtf8(e.what()));
}

} // namespace

// ---------------------------------------------------------------- stored rows

struct TProgrammePrevisionnel::TStored {
    // by competition, event, day and TOUR: the last row (round by round)
    QHash<QString, recProgrammePrevisionnelRow> tours;
    // by competition, event, day, TOUR and SERIE (heat by heat)
    QHash<QString, recProgrammePrevisionnelRow> series;

    static QString keyTour(int c, int e, int j, int t)
    {
        // t is the stored TOUR value, not the plain round number: competition 12, event 5, day 1,
        // second attempt gives 12|5|1|21.
        return QStringLiteral("%1|%2|%3|%4").arg(c).arg(e).arg(j).arg(t);
    }
    static QString keySerie(int c, int e, int j, int t, int s)
    {
        // Adds the heat to the round's key, so heat 3 of that same second attempt is 12|5|1|21|3.
        return keyTour(c, e, j, t) + QStringLiteral("|%1").arg(s);
    }
};

// State carried from one claimed round to the next during a single calculation. Round by round,
// horloge is the next free start; heat by heat, it is the start of the latest heat, and the gap is
// added before the next one. The other two fields serve claimSerie, to notice a change of
// competition and to count the gap from the last computed heat.
struct TProgrammePrevisionnel::TCalcul {
    TDateTime horloge;
    QString derniereCompetition = EMPTY_VALUE;
    TDateTime debutDerniereSerie;
};

// ---------------------------------------------------------------- a heat

void TProgrammePrevisionnelCompetitionSerie::write(const QString &sWhere) const
{
    // A heat knows its number but not its competition, so the rest of the row's identity comes
    // from the round it points to. The whole row is written each time: changing the rank also
    // rewrites the start, comment and jury held in memory.
    const recPPCompetition &d = tour->data;
    TProgrammePrevisionnel::insertOrUpdate(currentStructure(), currentChampionnat(), d.competition.identifiant,
                                           d.epreuve.identifiant, d.journee.numero, tour->tour.current,
                                           tour->tour.niveau, numero, horaireToStr(date_heure_debut_calculee), rang,
                                           commentaire, jury, sWhere);
}

void TProgrammePrevisionnelCompetitionSerie::setRang(int nRang)
{
    rang = nRang;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSerie.setRang"));
}

void TProgrammePrevisionnelCompetitionSerie::setJury(const QString &sJury)
{
    jury = sJury;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSerie.setJury"));
}

void TProgrammePrevisionnelCompetitionSerie::setComment(const QString &sComment)
{
    commentaire = sComment;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSerie.setComment"));
}

void TProgrammePrevisionnelCompetitionSerie::setDateHeureDebut(TDateTime dt)
{
    // Heat by heat, this one field holds both an entered start and a computed one, and claimSerie
    // keeps any value it finds here as fixed. The calculation fills it in memory without writing
    // the row; this setter writes it.
    date_heure_debut_calculee = dt;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSerie.setDateHeureDebut"));
}

int TProgrammePrevisionnelCompetitionSerie::getLowerPerformanceReferenceParticipants() const
{
    // Zero means that no participant has a usable reference. References of 0, 6500 and 6200 give
    // 6200: the zero is skipped, otherwise it would win as the smallest.
    int nLower = 0;
    for (const auto &p : participants)
        if (p->performance_reference > 0 && (nLower == 0 || p->performance_reference < nLower))
            nLower = p->performance_reference;
    return nLower;
}

QString TProgrammePrevisionnelCompetitionSerie::loadStrHoraire(int nCompetitionId, int nEpreuveId, int nTour,
                                                               int nSerie, bool bSecondEssai)
{
    // Reads the stored text straight from the database, without a loaded timetable, so the second
    // attempt's 20 has to be added here as tourStocke does when writing.
    return getProgrammePrevisionnelValue(currentStructure(), currentChampionnat(), nCompetitionId, nEpreuveId,
                                         bSecondEssai ? nTour + 20 : nTour, nSerie, ppc_DateHeureDebut);
}

QString TProgrammePrevisionnelCompetitionSerie::loadJury(int nCompetitionId, int nEpreuveId, int nTour, int nSerie,
                                                         bool bSecondEssai)
{
    return getProgrammePrevisionnelValue(currentStructure(), currentChampionnat(), nCompetitionId, nEpreuveId,
                                         bSecondEssai ? nTour + 20 : nTour, nSerie, ppc_Jury);
}

// ---------------------------------------------------------------- a round

TProgrammePrevisionnelCompetitionSerie *TProgrammePrevisionnelCompetitionSeries::getSerie(int nNumero) const
{
    // Searches by heat number, not by position, because heats are stored in the order the entries
    // first mention them.
    for (const auto &s : series)
        if (s->numero == nNumero)
            return s.get();
    return nullptr;
}

TProgrammePrevisionnelCompetitionSerie *TProgrammePrevisionnelCompetitionSeries::getOrAddSerie(int nNumero)
{
    if (auto *s = getSerie(nNumero))
        return s;
    auto s = std::make_unique<TProgrammePrevisionnelCompetitionSerie>();
    // The heat needs this pointer to write its row. It stays valid because the round lives inside
    // a competition held by a unique_ptr, which does not move when the list of competitions grows.
    s->tour = this;
    s->numero = nNumero;
    series.push_back(std::move(s));
    // The round keeps ownership; the caller gets a plain pointer to the new heat.
    return series.back().get();
}

int TProgrammePrevisionnelCompetitionSeries::getTotalParticipants() const
{
    int n = 0;
    for (const auto &s : series)
        n += int(s->participants.size());
    return n;
}

int TProgrammePrevisionnelCompetitionSeries::getRangMaxSeries() const
{
    // Stays 0 when the round has no heat or none of them is ranked, since rank 0 means not placed.
    int n = 0;
    for (const auto &s : series)
        n = std::max(n, s->rang);
    return n;
}

void TProgrammePrevisionnelCompetitionSeries::write(const QString &sWhere) const
{
    // EMPTY_INT_ID in place of a heat number marks this as a round row. The start written is the
    // entered one, date_heure_debut; the computed one stays in memory.
    TProgrammePrevisionnel::insertOrUpdate(currentStructure(), currentChampionnat(), data.competition.identifiant,
                                           data.epreuve.identifiant, data.journee.numero, tour.current, tour.niveau,
                                           EMPTY_INT_ID, horaireToStr(date_heure_debut), rang, commentaire, jury,
                                           sWhere);
}

void TProgrammePrevisionnelCompetitionSeries::setRang(int nRang)
{
    rang = nRang;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSeries.setRang"));
}

void TProgrammePrevisionnelCompetitionSeries::setComment(const QString &sComment)
{
    commentaire = sComment;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSeries.setComment"));
}

void TProgrammePrevisionnelCompetitionSeries::setJury(const QString &sJury)
{
    jury = sJury;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSeries.setJury"));
}

void TProgrammePrevisionnelCompetitionSeries::setDateHeureDebut(TDateTime dt)
{
    date_heure_debut = dt;
    write(QStringLiteral("TProgrammePrevisionnelCompetitionSeries.setDateHeureDebut"));
    // Heat by heat, the round's start is also given to each of its heats, in memory; this call
    // writes the round's row and not theirs.
    if (TProgrammePrevisionnel::isProgrammePrevisionnelSerie())
        for (const auto &s : series)
            s->date_heure_debut_calculee = dt;
}

// Spreads the round's start over its heats in number order and returns the time at which the next
// round can start. The caller must set date_heure_debut_calculee first. With timed heats whose
// lowest references are 60 and 70 seconds, gaps of 180 between heats and 300 between competitions,
// and a start at 10:00:00, heat 1 is at 10:00:00, heat 2 at 10:04:00, and 10:10:10 is returned.
TDateTime TProgrammePrevisionnelCompetitionSeries::calculateDebutSeries(const recPPConfiguration &configuration,
                                                                        QStringList *feedback)
{
    // Without a start, the heats' times are wiped so that those of an earlier calculation don't
    // linger, and the null result tells the caller there is no time to pass on.
    if (date_heure_debut_calculee.isNull()) {
        for (const auto &s : series)
            s->date_heure_debut_calculee = TDateTime();
        return {};
    }
    // A round without heats still takes up one gap between competitions.
    if (series.empty())
        return addSeconds(date_heure_debut_calculee, configuration.temps_entre_competitions_secondes);

    // Sorts borrowed pointers rather than the list itself, so the heats keep their stored order
    // and their owner.
    std::vector<TProgrammePrevisionnelCompetitionSerie *> ordre;
    for (const auto &s : series)
        ordre.push_back(s.get());
    std::stable_sort(ordre.begin(), ordre.end(), [](auto *a, auto *b) { return a->numero < b->numero; });

    const bool bParSerie = TProgrammePrevisionnel::isProgrammePrevisionnelSerie();
    const bool bChrono = data.competition.type_performance == tp_Chrono;
    TDateTime t = date_heure_debut_calculee;
    for (size_t i = 0; i < ordre.size(); ++i) {
        TProgrammePrevisionnelCompetitionSerie *s = ordre[i];
        const bool bDerniere = i + 1 == ordre.size();
        // The last heat is followed by another competition, so the longer or shorter gap between
        // competitions replaces the one between heats.
        const int nEcart =
            bDerniere ? configuration.temps_entre_competitions_secondes : configuration.temps_entre_series_secondes;
        s->date_heure_debut_calculee = t;
        // The expected duration counts for timed events in a round by round timetable. For
        // distances, heights or a heat by heat timetable it is 0, and the configured gap alone
        // separates the starts.
        const int nSeconds =
            bParSerie || !bChrono ? 0 : convertResultatMsChronoToSeconds(s->getLowerPerformanceReferenceParticipants());
        if (feedback)
            *feedback << QStringLiteral("S") + QString::number(s->numero) + QStringLiteral(" => ") + hhmm(t) +
                             QStringLiteral(", nbSeconds : ") + QString::number(nSeconds) + QStringLiteral(" ") +
                             (bParSerie ? QStringLiteral("(Spécifique)")
                              : bChrono ? QStringLiteral("(Perf.Réf.)")
                                        : QStringLiteral("(Aucune)")) +
                             QStringLiteral(", nbTpsDefaut : ") + QString::number(nEcart) +
                             (bDerniere ? QStringLiteral(" (tps competition, car denière série)")
                                        : QStringLiteral(" (tps série)"));
        t = addSeconds(t, nSeconds + nEcart);
    }
    return t;
}

// ---------------------------------------------------------------- the four rounds

TProgrammePrevisionnelCompetitionTours::TProgrammePrevisionnelCompetitionTours()
{
    // The number pairs are round and level, and they go into the stored rows. Round numbers don't
    // follow the order of play: the semi-final is 3 and the final 2. Level 2 is used for the
    // second attempt.
    qualification.tour = {1, 1};
    qualification_second_essai.tour = {1, 2};
    demi.tour = {3, 1};
    finale.tour = {2, 1};
}

std::array<TProgrammePrevisionnelCompetitionSeries *, 4> TProgrammePrevisionnelCompetitionTours::all()
{
    // The order of play is part of the contract: placement and libelleTour take a position in this
    // array, so reordering it would put entries in the wrong round and mislabel ranks.
    return {&qualification, &qualification_second_essai, &demi, &finale};
}

std::array<const TProgrammePrevisionnelCompetitionSeries *, 4> TProgrammePrevisionnelCompetitionTours::all() const
{
    return {&qualification, &qualification_second_essai, &demi, &finale};
}

TProgrammePrevisionnelCompetitionSeries *TProgrammePrevisionnelCompetitionTours::get(int nTour, int nNiveau)
{
    // The level matters for round 1, where anything but 1 means the second attempt. An unknown
    // round gives null, which dispatchEdit treats as nothing to edit.
    switch (nTour) {
    case 1:
        return nNiveau == 1 ? &qualification : &qualification_second_essai;
    case 3:
        return &demi;
    case 2:
        return &finale;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- the timetable

TProgrammePrevisionnel::TProgrammePrevisionnel() = default;
// Defined here, where TStored is a complete type, because destroying the pointer that owns it
// needs the full definition.
TProgrammePrevisionnel::~TProgrammePrevisionnel() = default;

std::unique_ptr<TProgrammePrevisionnel> TProgrammePrevisionnel::create()
{
    // Passing null makes the loading fetch the active entries itself.
    return createWithInscription(nullptr);
}

std::unique_ptr<TProgrammePrevisionnel> TProgrammePrevisionnel::createWithInscription(const TInscriptions *inscriptions)
{
    // refused at once, with the kind's name, rather than half-built
    if (!igCurrentChampionnat.haveProgrammePrevisionnel())
        throw std::runtime_error(
            (QStringLiteral(
                 "Message d'erreur : le programme prévisionnel n'existe pas pour le type de championnat \"") +
             kindNom(igCurrentChampionnat.getChampionnatSport()) + QStringLiteral("\" !"))
                .toStdString());
    std::unique_ptr<TProgrammePrevisionnel> p(new TProgrammePrevisionnel());
    // The mode and the event settings must be in place before the loading below: addCompetition
    // reads both for the first entry it meets.
    p->FSerie = isProgrammePrevisionnelSerie();
    p->parametre_epreuve = std::make_unique<TEpreuvesParametres>();
    p->parametre_epreuve->initialiseCurrentChampionnat();
    p->loadProgrammePrevisionnel(inscriptions);
    p->loadProgrammePrevisionnelMoments();
    return p;
}

void TProgrammePrevisionnel::loadProgrammePrevisionnel(const TInscriptions *inscriptions)
{
    // Holds the entries when they are loaded here and frees them on return; a list passed in is
    // left to its owner.
    std::unique_ptr<TInscriptions> own;
    if (!inscriptions) {
        own = TInscriptions::createWithParams(currentStructure(), currentChampionnat(), EMPTY_INT_ID, EMPTY_INT_ID,
                                              EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
        inscriptions = own.get();
    }
    FStored = std::make_unique<TStored>();
    for (const recProgrammePrevisionnelRow &r :
         getProgrammesPrevisionnelsRows(currentStructure(), currentChampionnat())) {
        // Inserting under an existing key replaces the value, so three heat rows of one round
        // leave one entry in tours and three in series. The current mode decides which map is
        // read.
        FStored->tours.insert(TStored::keyTour(r.competition_id, r.epreuve_id, r.journee_numero, r.tour), r);
        FStored->series.insert(TStored::keySerie(r.competition_id, r.epreuve_id, r.journee_numero, r.tour, r.serie), r);
    }
    for (int i = 0; i < inscriptions->count(); ++i)
        addCompetition(*inscriptions->item(i));
    // The index serves the loading alone. An entry added later finds it null and gets no stored
    // values, which the tests on FStored allow for.
    FStored.reset();
}

void TProgrammePrevisionnel::loadProgrammePrevisionnelMoments()
{
    // Emptying the list first lets this be called again after each change of a moment. The old
    // items are destroyed, so pointers to them must not be kept across the call.
    moments.clear();
    for (const recProgramePrevisionnelMoment &m : getPPrevisionnelsMoments(currentStructure(), currentChampionnat())) {
        auto item = std::make_unique<TProgrammePrevisionnelMoment>();
        item->data = m;
        moments.push_back(std::move(item));
    }
}

void TProgrammePrevisionnel::addCompetition(const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    // The first entry of a competition, event and day creates the item and supplies its labels,
    // groups and date; later ones with the same three numbers just join its heats.
    TProgrammePrevisionnelCompetition *item = getCompetition(d.competition.id, d.epreuve.id, d.journee.numero);
    if (!item) {
        auto n = std::make_unique<TProgrammePrevisionnelCompetition>();
        recPPCompetition &c = n->data;
        c.epreuve.records = recordsText(parametre_epreuve->getParametres(d.competition.id, d.epreuve.id).records.value);
        c.competition.identifiant = d.competition.id;
        c.competition.libelle = d.competition.libelle.left(250);
        c.competition.groupes = d.groupes.left(250);
        c.competition.is_relais = d.competition.is_relais;
        const auto typePerformance = currentKindImpressions().typePerformance;
        // A kind without mark types gets tp_Lancer, which is not a timed type, so no race duration
        // is added to its starts.
        c.competition.type_performance = typePerformance ? typePerformance(d.groupes) : tp_Lancer;
        c.epreuve.identifiant = d.epreuve.id;
        c.epreuve.libelle = d.epreuve.libelle.left(250);
        c.journee.numero = d.journee.numero;
        c.journee.date_debut = d.journee.debut;
        // Mode 0 leaves the qualification without semi-final or final, mode 2 adds both, and other
        // values add the final alone.
        const int nModeTour = igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id);
        for (TProgrammePrevisionnelCompetitionSeries *t : n->tours.all()) {
            // Each round gets its own copy, which it uses to write its row and build its key, so c
            // must be completely filled before this loop.
            t->data = c;
            // Round by round, the stored values can be applied now, once, as the four rounds exist
            // from the start. Heat by heat, they must wait until the entries have created the
            // heats.
            if (!FSerie && FStored) {
                const auto it = FStored->tours.constFind(TStored::keyTour(c.competition.identifiant,
                                                                          c.epreuve.identifiant, c.journee.numero,
                                                                          tourStocke(t->tour.current, t->tour.niveau)));
                // A round without a stored row keeps its default values.
                if (it != FStored->tours.constEnd()) {
                    t->date_heure_debut = strToHoraire(it->date_heure_debut);
                    t->rang = it->rang;
                    t->commentaire = it->commentaire;
                    t->jury = it->jury;
                }
            }
        }
        // The qualification exists in each mode; inactive rounds stay in the item but the
        // calculation passes over them.
        n->tours.qualification.actif = true;
        n->tours.qualification_second_essai.actif = isProgrammePrevisionnelWithSecondEssai(c);
        n->tours.demi.actif = nModeTour == 2;
        n->tours.finale.actif = nModeTour != 0;
        competitions.push_back(std::move(n));
        // Points to the object the list now owns, since n was emptied by the move.
        item = competitions.back().get();
    }
    placeInSeries(*item, inscription);
    // Repeated after each entry, because that entry may have created heats that have not yet
    // received their stored values.
    if (FSerie)
        refreshSeriesFromStored(*item);
}

void TProgrammePrevisionnel::placeInSeries(TProgrammePrevisionnelCompetition &item, const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    // The index links each round here with the same position in placement.
    const auto tours = item.tours.all();
    for (int i = 0; i < 4; ++i) {
        const TPPPlacement pl = placement(d, i);
        // A heat number of zero or less means the entry is not placed in this round.
        if (pl.serie <= 0)
            continue;
        // The heat is created before the entry is checked, so a heat whose entries are all refused
        // still exists, empty, and can hold a rank and a start.
        TProgrammePrevisionnelCompetitionSerie *serie = tours[size_t(i)]->getOrAddSerie(pl.serie);
        if (!isCorrectInscription(d, tours[size_t(i)]->tour.current, tours[size_t(i)]->tour.niveau))
            continue;
        auto p = std::make_unique<TProgrammePrevisionnelCompetitionSerieParticipant>();
        p->nom = d.eleve.nom;
        p->prenom = d.eleve.prenom;
        p->equipe_nom = d.equipe.nom;
        p->relais_nom = d.relais.nom;
        p->couloir = pl.couloir;
        // Used later to find the heat's lowest reference; zero or less is ignored there.
        p->performance_reference = pl.reference;
        p->sexe = d.eleve.genre.libelle_court;
        p->association.sigle = d.eleve.association.sigle;
        p->association.nom = d.eleve.association.nom;
        p->association.ville = d.eleve.association.ville;
        serie->participants.push_back(std::move(p));
    }
}

void TProgrammePrevisionnel::refreshSeriesFromStored(TProgrammePrevisionnelCompetition &item)
{
    for (TProgrammePrevisionnelCompetitionSeries *t : item.tours.all()) {
        // An active later round may have no entries placed yet. It gets an empty heat 1 so that it
        // can be ranked and timed in advance, as claimSerie relies on heat 1. The qualification
        // takes its heats from the entries.
        if (t->actif && t->series.empty() && t != &item.tours.qualification)
            t->getOrAddSerie(1);
        if (!FStored)
            continue;
        for (const auto &s : t->series) {
            const auto it = FStored->series.constFind(
                TStored::keySerie(item.data.competition.identifiant, item.data.epreuve.identifiant,
                                  item.data.journee.numero, tourStocke(t->tour.current, t->tour.niveau), s->numero));
            // A heat without a stored row keeps the values it has.
            if (it == FStored->series.constEnd())
                continue;
            // The stored start counts as entered, so the calculation will not move it.
            s->date_heure_debut_calculee = strToHoraire(it->date_heure_debut);
            s->rang = it->rang;
            s->commentaire = it->commentaire;
            s->jury = it->jury;
        }
    }
}

TProgrammePrevisionnelCompetition *TProgrammePrevisionnel::getCompetition(int nCompetitionId, int nEpreuveId,
                                                                          int nJourneeNumero) const
{
    for (const auto &c : competitions)
        if (c->isSame(nCompetitionId, nEpreuveId, nJourneeNumero))
            return c.get();
    return nullptr;
}

// ---------------------------------------------------------------- editing

namespace {

using TPPSerie = TProgrammePrevisionnelCompetitionSerie;
using TPPTour = TProgrammePrevisionnelCompetitionSeries;

// The round or heat an edit goes to; none when nothing matches.
template <class FS, class FT> void dispatchEdit(TProgrammePrevisionnel &p, bool bSerie, int c, int e, int j, int t,
                                                int n, int s, bool bActifSeul, FS &&onSerie, FT &&onTour)
{
    // An edit aimed at an unknown competition, round or heat is dropped without a message. In the
    // other cases exactly one of the two callbacks runs, chosen by bSerie.
    TProgrammePrevisionnelCompetition *item = p.getCompetition(c, e, j);
    if (!item)
        return;
    TProgrammePrevisionnelCompetitionSeries *tour = item->tours.get(t, n);
    if (!tour)
        return;
    if (bSerie) {
        // The restriction to active rounds applies to heats; round by round, an edit reaches the
        // round even when it is inactive.
        if (bActifSeul && !tour->actif)
            return;
        if (auto *serie = tour->getSerie(s))
            onSerie(serie);
    } else {
        onTour(tour);
    }
}

} // namespace

void TProgrammePrevisionnel::setRang(int c, int e, int j, int t, int n, int s, int nRang)
{
    // The one edit that asks for an active round in heat by heat mode; start, jury and comment
    // also reach the heats of inactive rounds.
    dispatchEdit(
        *this, FSerie, c, e, j, t, n, s, true, [&](TPPSerie *serie) { serie->setRang(nRang); },
        [&](TPPTour *tour) { tour->setRang(nRang); });
}

void TProgrammePrevisionnel::setDateHeureDebut(int c, int e, int j, int t, int n, int s, TDateTime dt)
{
    dispatchEdit(
        *this, FSerie, c, e, j, t, n, s, false, [&](TPPSerie *serie) { serie->setDateHeureDebut(dt); },
        [&](TPPTour *tour) { tour->setDateHeureDebut(dt); });
}

void TProgrammePrevisionnel::setJury(int c, int e, int j, int t, int n, int s, const QString &sJury)
{
    dispatchEdit(
        *this, FSerie, c, e, j, t, n, s, false, [&](TPPSerie *serie) { serie->setJury(sJury); },
        [&](TPPTour *tour) { tour->setJury(sJury); });
}

void TProgrammePrevisionnel::setComment(int c, int e, int j, int t, int n, int s, const QString &sComment)
{
    dispatchEdit(
        *this, FSerie, c, e, j, t, n, s, false, [&](TPPSerie *serie) { serie->setComment(sComment); },
        [&](TPPTour *tour) { tour->setComment(sComment); });
}

void TProgrammePrevisionnel::clearHoraires()
{
    for (const auto &c : competitions)
        for (TProgrammePrevisionnelCompetitionSeries *t : c->tours.all()) {
            if (!FSerie) {
                // Goes through the setter so that the stored row is cleared too, otherwise the
                // start would return at the next load.
                t->setDateHeureDebut(TDateTime());
                continue;
            }
            // heat by heat the times are the heats' own rows: a round row would
            // be matched against every heat row of the round
            t->date_heure_debut = TDateTime();
            // Each heat with a start is cleared and written; those without one are passed over, so
            // no needless row is written for them.
            for (const auto &s : t->series)
                if (!s->date_heure_debut_calculee.isNull())
                    s->setDateHeureDebut(TDateTime());
        }
}

void TProgrammePrevisionnel::clearRangs()
{
    for (const auto &c : competitions)
        for (TProgrammePrevisionnelCompetitionSeries *t : c->tours.all()) {
            if (!FSerie) {
                t->setRang(0);
                continue;
            }
            // Rank 0 takes the heat out of the timetable, because the calculation keeps ranks
            // above 0.
            for (const auto &s : t->series)
                s->setRang(0);
        }
}

void TProgrammePrevisionnel::ReorderRang()
{
    // Closes the gaps in the rounds' ranks while keeping ties. All the old ranks are collected
    // before the first one is changed, so each new rank is computed from the old set.
    std::vector<int> rangs;
    for (const auto &c : competitions)
        for (const TProgrammePrevisionnelCompetitionSeries *t : c->tours.all())
            if (t->rang != 0)
                rangs.push_back(t->rang);
    // The new rank is 1 plus the number of smaller old ranks, which lower_bound finds in the
    // sorted list: 2, 5, 5 and 9 become 1, 2, 2 and 4. Unranked rounds keep 0.
    std::sort(rangs.begin(), rangs.end());
    for (const auto &c : competitions)
        for (TProgrammePrevisionnelCompetitionSeries *t : c->tours.all())
            if (t->rang != 0)
                t->setRang(int(std::lower_bound(rangs.begin(), rangs.end(), t->rang) - rangs.begin()) + 1);
}

// ---------------------------------------------------------------- queries

int TProgrammePrevisionnel::getMaxRang() const
{
    // Reads the ranks where the mode keeps them, on the heats or on the round, and gives 0 when
    // nothing is ranked.
    int n = 0;
    for (const auto &c : competitions)
        for (const TProgrammePrevisionnelCompetitionSeries *t : c->tours.all())
            n = std::max(n, FSerie ? t->getRangMaxSeries() : t->rang);
    return n;
}

int TProgrammePrevisionnel::getRang(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour,
                                    int nNiveau) const
{
    // An unknown competition or round gives 0, the same answer as an unranked one.
    int nRang = 0;
    for (const auto &c : competitions) {
        if (!c->isSame(nCompetitionId, nEpreuveId, nJourneeNumero))
            continue;
        switch (nTour) {
        case 1:
            nRang = nNiveau == 1 ? c->tours.qualification.rang : c->tours.qualification_second_essai.rang;
            break;
        case 2:
            nRang = c->tours.finale.rang;
            break;
        case 3:
            nRang = c->tours.demi.rang;
            break;
        default:
            nRang = 0;
        }
    }
    return nRang;
}

QString TProgrammePrevisionnel::getLibelle(int nRang) const
{
    // Unplaced rounds all hold rank 0, so without this test a rank of 0 would be named after one
    // of them.
    if (nRang <= 0)
        return {};
    QString sLibelle;
    for (const auto &c : competitions) {
        const auto tours = c->tours.all();
        for (int i = 0; i < 4; ++i) {
            const TProgrammePrevisionnelCompetitionSeries *t = tours[size_t(i)];
            bool bMatch = false;
            if (FSerie) {
                for (const auto &s : t->series)
                    bMatch = bMatch || s->rang == nRang;
            } else {
                bMatch = t->rang == nRang;
            }
            if (!bMatch)
                continue;
            // i is the position in tours.all(), which is what libelleTour expects, not the round
            // number.
            sLibelle = c->data.competition.libelle + QStringLiteral(" - ") + c->data.epreuve.libelle +
                       QStringLiteral(" - ") + libelleTour(i);
            if (FSerie)
                return sLibelle; // heat by heat the first holder names the rank
            break;               // round by round the last item that holds it does
        }
    }
    return sLibelle;
}

// ---------------------------------------------------------------- calculation

QString TProgrammePrevisionnel::getKey(int nRang, const TProgrammePrevisionnelCompetitionSeries &tour)
{
    // Zero padding makes the text order match the numeric order: rank 2 as 0002 comes before rank
    // 10 as 0010, whereas "10" would sort before "2". This holds for ranks up to 9999. The numbers
    // after the rank identify the round and settle ties, the lower competition number first.
    const auto part = [](int n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); };
    return QStringLiteral("%1").arg(nRang, 4, 10, QLatin1Char('0')) + QLatin1Char('|') +
           part(tour.data.competition.identifiant) + QLatin1Char('|') + part(tour.data.epreuve.identifiant) +
           QLatin1Char('|') + part(tour.data.journee.numero) + QLatin1Char('|') + part(tour.tour.current) +
           QLatin1Char('|') + part(tour.tour.niveau);
}

void TProgrammePrevisionnel::numeroteRelais()
{
    for (const auto &c : competitions) {
        if (!c->data.competition.is_relais)
            continue;
        for (TProgrammePrevisionnelCompetitionSeries *t : c->tours.all()) {
            if (!t->actif)
                continue;
            for (const auto &s : t->series) {
                // Starts afresh for each heat. The first participant of a team gets position 1 and
                // the following ones 2, whatever the case of the name: teams A, B and a give 1, 1
                // and 2.
                QStringList vus;
                for (const auto &p : s->participants) {
                    const QString equipe = p->equipe_nom.toUpper();
                    p->relais_position = vus.contains(equipe) ? 2 : 1;
                    vus << equipe;
                }
            }
        }
    }
}

void TProgrammePrevisionnel::calculateProgrammePrevisionnel(bool bGlobal, QStringList *feedback)
{
    TCalcul calcul;
    // The gaps are read again at each calculation, so saved settings take effect at the next one.
    initConfiguration(configuration);

    QStringList keys;
    for (const auto &c : competitions)
        for (const TProgrammePrevisionnelCompetitionSeries *t : c->tours.all()) {
            if (!t->actif)
                continue;
            // Unranked rounds and heats give no key and are therefore left out of the calculation.
            if (FSerie) {
                for (const auto &s : t->series)
                    if (s->rang > 0)
                        keys << getKey(s->rang, *t);
            } else if (t->rang > 0) {
                keys << getKey(t->rang, *t);
            }
        }
    // Heats of one round that share a rank produce the same key. Without this, the round would be
    // handled once per heat and move the clock several times.
    keys.removeDuplicates();
    // The sorted keys give the order of play, which matters because each start depends on the
    // clock left by the previous key.
    keys.sort();

    numeroteRelais();
    calcul.horloge = TDateTime();
    for (const QString &key : std::as_const(keys)) {
        // A key belongs to one round, so the search stops at the first claim. Heat by heat, the
        // key is compared with the rank of heat 1, which thus places the whole round. A key that
        // nobody claims leaves the loop to go on with the next.
        bool bClaimed = false;
        for (const auto &c : competitions) {
            for (TProgrammePrevisionnelCompetitionSeries *t : c->tours.all()) {
                bClaimed = FSerie ? claimSerie(*t, key, bGlobal, calcul, feedback)
                                  : claimTour(*t, key, bGlobal, calcul, feedback);
                if (bClaimed)
                    break;
            }
            if (bClaimed)
                break;
        }
    }
}

void TProgrammePrevisionnel::calculateProgrammePrevisionnelGlobal(QStringList *feedback)
{
    // Heat by heat this passes false, so the event's own minutes separate the heats. Round by
    // round the flag makes no difference, as claimTour ignores it.
    calculateProgrammePrevisionnel(!FSerie, feedback);
}

bool TProgrammePrevisionnel::claimTour(TProgrammePrevisionnelCompetitionSeries &t, const QString &sKey, bool bGlobal,
                                       TCalcul &calcul, QStringList *feedback)
{
    Q_UNUSED(bGlobal);
    // The key contains the rank and the round's identity, so this comparison is enough to tell
    // whether the turn is this round's.
    if (t.rang <= 0 || !t.actif || getKey(t.rang, t) != sKey)
        return false;
    if (feedback)
        *feedback << t.data.competition.libelle;
    // An entered start sets the clock, forwards or backwards, and the following rounds count from
    // it.
    if (!t.date_heure_debut.isNull()) {
        if (feedback)
            *feedback << QStringLiteral("***** Date et heure défini : ") + t.data.competition.libelle +
                             QStringLiteral(" /") + t.data.epreuve.libelle + QStringLiteral(":") +
                             QString::number(t.tour.current) + QStringLiteral(" => ") + hhmm(t.date_heure_debut);
        calcul.horloge = t.date_heure_debut;
    }
    // Until a first start has been met there is nothing to count from: the round is left unclaimed
    // and its computed start is not touched.
    if (calcul.horloge.isNull())
        return false;
    // Must be set before the next call, which starts from it. The clock then moves to the time
    // after the last heat and its gap.
    t.date_heure_debut_calculee = calcul.horloge;
    calcul.horloge = t.calculateDebutSeries(configuration, feedback);
    return true;
}

// Gives a start to each heat that has none. With heat 1 entered at 09:00, 4 minutes between heats
// and 600 seconds between competitions, heats 2 and 3 get 09:04 and 09:08, and the next
// competition starts at 09:18. Heats that already have a start keep it.
bool TProgrammePrevisionnel::claimSerie(TProgrammePrevisionnelCompetitionSeries &t, const QString &sKey, bool bGlobal,
                                        TCalcul &calcul, QStringList *feedback)
{
    TProgrammePrevisionnelCompetitionSerie *premiere = t.getSerie(1);
    if (!t.actif || t.series.empty() || !premiere || getKey(premiere->rang, t) != sKey)
        return false;
    // The event's own gap is in minutes, unlike the configured gaps, which are in seconds; hence
    // the multiplication by 60 below.
    const int nMinutes = parametre_epreuve->getParametres(t.data.competition.identifiant, t.data.epreuve.identifiant)
                             .temps_pp.entre_serie;
    // Lets the steps be reported without testing the pointer each time; with no list given, the
    // messages go nowhere.
    const auto say = [feedback](const QString &s) {
        if (feedback)
            *feedback << s;
    };
    say(QStringLiteral("***** traitement :") + t.data.competition.libelle + QStringLiteral("/") +
        t.data.epreuve.libelle + QStringLiteral(" : ") + sKey);
    if (!premiere->date_heure_debut_calculee.isNull()) {
        say(QStringLiteral("******** Date renseignée sur la série 1 => ") + hhmm(premiere->date_heure_debut_calculee));
        // An entered start on heat 1 replaces the clock inherited from the previous round.
        calcul.horloge = premiere->date_heure_debut_calculee;
    } else {
        say(QStringLiteral("******** Pas de date de renseigné sur la série 1 => ") + hhmm(calcul.horloge));
    }
    // the competition and event apart, so that 1 and 25 never read as 12 and 5
    const QString sCompetition = QString::number(t.data.competition.identifiant) + QLatin1Char('|') +
                                 QString::number(t.data.epreuve.identifiant);
    const int nSeries = int(t.series.size());
    // Heats are taken by number, as their stored order follows the entries, and each start is
    // built on that of the heat before.
    for (int n = 1; n <= nSeries; ++n) {
        TProgrammePrevisionnelCompetitionSerie *s = t.getSerie(n);
        if (!s)
            continue;
        // True at the first heat met of another competition or event. A further round of the same
        // event does not pass here and adds no gap between competitions.
        if (sCompetition != calcul.derniereCompetition) {
            // The first competition of the calculation has nothing before it, so no gap is added.
            if (calcul.derniereCompetition != EMPTY_VALUE) {
                if (s->date_heure_debut_calculee.isNull()) {
                    say(QStringLiteral("         Changement de compétition : incrémentation avec global entre "
                                       "compétition => ") +
                        hhmm(calcul.horloge) + QStringLiteral(" + ") +
                        QString::number(configuration.temps_entre_competitions_secondes / 60) +
                        QStringLiteral(" minutes"));
                    // before any computed heat, from the clock
                    const TDateTime base =
                        calcul.debutDerniereSerie.isNull() ? calcul.horloge : calcul.debutDerniereSerie;
                    // Counts from the start of the last computed heat when there is one. With no
                    // time at all the clock stays null.
                    calcul.horloge =
                        base.isNull() ? TDateTime() : addSeconds(base, configuration.temps_entre_competitions_secondes);
                } else {
                    calcul.horloge = s->date_heure_debut_calculee;
                    say(QStringLiteral("         Changement de compétition : mais série a une date définie => ") +
                        hhmm(calcul.horloge));
                }
            }
            calcul.derniereCompetition = sCompetition;
        }
        // A start already present is left as it is, and the clock restarts from it so that the
        // next heats follow on.
        if (!s->date_heure_debut_calculee.isNull()) {
            calcul.horloge = s->date_heure_debut_calculee;
            say(QStringLiteral("         Série ") + QString::number(n) + QStringLiteral(" : date renseignée => ") +
                hhmm(calcul.horloge));
            continue;
        }
        // Heat 1 takes the clock as it stands: any gap between competitions was added above.
        if (n == 1) {
            say(QStringLiteral("         Série 1sans date => ") + hhmm(calcul.horloge));
        } else if (bGlobal) {
            say(QStringLiteral("         Série ") + QString::number(n) + QStringLiteral(" (global) : ") +
                hhmm(calcul.horloge) + QStringLiteral(" + ") +
                QString::number(configuration.temps_entre_series_secondes / 60) + QStringLiteral(" minutes"));
            if (!calcul.horloge.isNull())
                calcul.horloge = addSeconds(calcul.horloge, configuration.temps_entre_series_secondes);
        } else {
            say(QStringLiteral("         Série ") + QString::number(n) + QStringLiteral(" (précis) : ") +
                hhmm(calcul.horloge) + QStringLiteral(" + ") + QString::number(nMinutes) + QStringLiteral(" minutes"));
            // The test keeps a null clock null, as adding minutes to it would produce a false
            // time.
            if (!calcul.horloge.isNull())
                calcul.horloge = addSeconds(calcul.horloge, nMinutes * 60);
        }
        // no start met yet: no time rather than one on the zero date
        s->date_heure_debut_calculee = calcul.horloge;
        // Remembered as the base for the gap before the next competition.
        if (!calcul.horloge.isNull())
            calcul.debutDerniereSerie = calcul.horloge;
    }
    // The round is claimed even when no time could be given, so the search for this key ends here.
    return true;
}

// ---------------------------------------------------------------- what the kinds register

namespace {

} // namespace

void registerKindProgramme(eChampionnatSports kind, const TKindProgramme &programme)
{
    registeredKindValues<TKindProgramme>().set(kind, programme);
}

const TKindProgramme &kindProgramme(eChampionnatSports kind)
{
    return registeredKindValue<TKindProgramme>(kind);
}

// ---------------------------------------------------------------- class operations

bool TProgrammePrevisionnel::isProgrammePrevisionnelSerie()
{
    return kindProgramme(igCurrentChampionnat.getChampionnatSport()).parSerie;
}

bool TProgrammePrevisionnel::isProgrammePrevisionnelWithSecondEssai(const recPPCompetition &data)
{
    // Both must agree: the championship allows second attempts, and the kind accepts this
    // competition. A kind without such a function has none.
    if (!igCurrentChampionnat.isChampionnatWithRelaisSecondEssai())
        return false;
    const auto secondEssai = kindProgramme(igCurrentChampionnat.getChampionnatSport()).secondEssai;
    return secondEssai && secondEssai(data);
}

void TProgrammePrevisionnel::initConfiguration(recPPConfiguration &c)
{
    // Without a stored setting, both gaps default to 180 seconds, that is 3 minutes.
    c.temps_entre_series_secondes = getCurrentChampionnatParametreInt(CHP_PARAM_PP_TEMPS_SERIE, 180);
    c.temps_entre_competitions_secondes = getCurrentChampionnatParametreInt(CHP_PARAM_PP_TEMPS_COMPET, 180);
    c.moments_avant_epreuve = getCurrentChampionnatParametreInt(CHP_PARAM_PP_MOMENT_AVANT_EPREUVE, 1);
}

void TProgrammePrevisionnel::saveConfiguration(const recPPConfiguration &c)
{
    // Saved under the keys that initConfiguration reads, in seconds for both gaps.
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QString::number(c.temps_entre_series_secondes));
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_COMPET, QString::number(c.temps_entre_competitions_secondes));
    setCurrentChampionnatParametre(CHP_PARAM_PP_MOMENT_AVANT_EPREUVE, QString::number(c.moments_avant_epreuve));
}

void TProgrammePrevisionnel::insertOrUpdate(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                            int nEpreuveId, int nJourneeNumero, int nTour, int nNiveau, int nSerie,
                                            const QString &sDateHeureDebut, int nRang, const QString &sComment,
                                            const QString &sJury, const QString &sWhere)
{
    recProgrammePrevisionnelRow r;
    r.competition_id = nCompetitionId;
    r.epreuve_id = nEpreuveId;
    r.journee_numero = nJourneeNumero;
    // The level has no column of its own here: it is folded into TOUR, so level 2 of round 1 is
    // stored as 21.
    r.tour = nNiveau == NIVEAU_SANS ? nTour : tourStocke(nTour, nNiveau);
    r.serie = nSerie;
    r.date_heure_debut = sDateHeureDebut;
    r.rang = nRang;
    r.commentaire = sComment;
    r.jury = sJury;
    try {
        // The last argument is true for a heat row and false for a round row, told apart by the
        // heat number.
        insertOrUpdateProgrammePrevisionnel(sStructureNumec, nChampionnatId, r, nSerie != EMPTY_INT_ID);
    } catch (const std::exception &e) {
        // sWhere names the setter that failed, so the message tells which edit was not stored.
        showRowError(sWhere, e);
    }
}

QString TProgrammePrevisionnel::newMomentId(const QString &sStructureNumec, int nChampionnatId)
{
    // two moments made in the same second each keep their own row
    QDateTime dt = appClock().currentDateTime();
    QString sId = DatetimeToYYYYMMDDHHmmss(TDateTime::fromDateTime(dt));
    // The identifier is the current second written as text. If those of 10:15:00 and 10:15:01 are
    // taken, the new moment gets that of 10:15:02.
    while (existPPrevisionnelMoment(sStructureNumec, nChampionnatId, sId)) {
        dt = dt.addSecs(1);
        sId = DatetimeToYYYYMMDDHHmmss(TDateTime::fromDateTime(dt));
    }
    return sId;
}

void TProgrammePrevisionnel::insertOrUpdateMoment(recProgramePrevisionnelMoment moment,
                                                  TProgrammePrevisionnel *programme)
{
    try {
        // The championship and structure are completed before the identifier, because newMomentId
        // looks for a free one among their moments. The moment is a copy, so the caller's own does
        // not receive these values.
        if (moment.championnatId == EMPTY_INT_ID)
            moment.championnatId = currentChampionnat();
        if (moment.structureNumec == EMPTY_VALUE)
            moment.structureNumec = currentStructure();
        if (moment.id == EMPTY_VALUE)
            moment.id = newMomentId(moment.structureNumec, moment.championnatId);
        insertOrUpdatePPrevisionnelMoment(moment);
    } catch (const std::exception &e) {
        showRowError(QStringLiteral("TProgrammePrevisionnel.insertOrUpdateMoments"), e);
    }
    // Reloads even after a failed write, so the list shows what is really stored. With no
    // timetable given, nothing is refreshed.
    if (programme)
        programme->loadProgrammePrevisionnelMoments();
}

void TProgrammePrevisionnel::removeMoment(const QString &sId)
{
    try {
        deletePPrevisionnelMoment(currentStructure(), currentChampionnat(), sId);
    } catch (const std::exception &e) {
        showRowError(QStringLiteral("TProgrammePrevisionnel.removeMoment"), e);
    }
    // Rebuilds the list from the database whether or not the deletion succeeded; earlier pointers
    // to moments are no longer valid.
    loadProgrammePrevisionnelMoments();
}

// ---------------------------------------------------------------- earliest starts

TProgrammePrevisionnelHorairesCompetitionEpreuve::TProgrammePrevisionnelHorairesCompetitionEpreuve()
{
    for (const recProgrammePrevisionnelHoraireMin &r :
         getProgrammesPrevisionnelsHorairesMin(currentStructure(), currentChampionnat())) {
        TProgrammePrevisionnelHoraireCompetitionEpreuve h;
        // The time is kept beside its display text because sorting needs the value and not the
        // text.
        h.date = strToHoraire(r.date_heure_debut_min);
        h.date_heure_debut = dateTimeDisplay(h.date);
        horaires_competitions.insert(getIdentifiantCompetitionHoraire(r.competition_id, r.epreuve_id), h);
    }
}

QString TProgrammePrevisionnelHorairesCompetitionEpreuve::getIdentifiantCompetitionHoraire(int nCompetitionId,
                                                                                           int nEpreuveId)
{
    // Both numbers are padded to ten digits: competition 12 and event 5 give
    // 0000000012|0000000005.
    return QStringLiteral("%1|%2")
        .arg(nCompetitionId, 10, 10, QLatin1Char('0'))
        .arg(nEpreuveId, 10, 10, QLatin1Char('0'));
}

QString TProgrammePrevisionnelHorairesCompetitionEpreuve::getCompetitionHoraire(int nCompetitionId,
                                                                                int nEpreuveId) const
{
    // An unknown pair yields a default item, hence an empty text, and adds nothing to the table.
    return horaires_competitions.value(getIdentifiantCompetitionHoraire(nCompetitionId, nEpreuveId)).date_heure_debut;
}

QString TProgrammePrevisionnelHorairesCompetitionEpreuve::getCompetitionHoraireDateTimeToSort(int nCompetitionId,
                                                                                              int nEpreuveId) const
{
    const auto it = horaires_competitions.constFind(getIdentifiantCompetitionHoraire(nCompetitionId, nEpreuveId));
    // A missing pair and an unset start both give an empty text, rather than a sort key made from
    // a null date.
    return it == horaires_competitions.constEnd() || it->date.isNull() ? QString() : dateTimeToSort(it->date);
}

bool TProgrammePrevisionnelHorairesCompetitionEpreuve::existCompetitionHoraire(int nCompetitionId, int nEpreuveId) const
{
    // Judged by the display text, not by the presence of the pair in the table.
    return !getCompetitionHoraire(nCompetitionId, nEpreuveId).isEmpty();
}
