/*
 * Turns the forecast programme into a flat list of rows, one per heat or one per round depending
 * on FSerie, and carries edits of those rows back to the programme. fillRows builds the rows from
 * the competitions of FProgramme; texte and cleTri then read them by row index for display and
 * sorting. Edits of rank, comment, jury and start change the row and pass through store, which
 * names the matching record to FProgramme. Clearing or renumbering the whole programme works on
 * FProgramme first and rebuilds the rows afterwards. Changes that touch several rows are grouped
 * in one transaction when a database is open.
 */
#include "rules/rgProgrammePrevisionnelPlanner.h"

#include "core/DataModSGBD.h"
#include "core/uDateTools.h"
#include "core/uZeroPadded.h"
#include "model/uChampionnats.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgSortCompetitions.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// Several rows written together: all of them or none.
template <class F> void enUneTransaction(F &&f)
{
    // Without a database the work still runs, directly on the objects in memory and with no
    // transaction around it.
    if (!iAccessDB) {
        f();
        return;
    }
    TKeepTransactionOpen tx(*iAccessDB);
    f();
    // Reached when f returns normally; an exception thrown by f leaves the function before the
    // commit.
    tx.commit();
}

} // namespace

// The word put before a heat number. A kind may supply no groupes function at all, hence the null
// test before the call; such a kind gets "Série".
QString ppMotSerie(eChampionnatSports kind, const recPPCompetition &c)
{
    const auto groupes = kindProgramme(kind).groupes;
    return groupes && groupes(c) ? QStringLiteral("Groupe") : QStringLiteral("Série");
}

TProgrammePrevisionnelPlanner::TProgrammePrevisionnelPlanner(std::unique_ptr<TProgrammePrevisionnel> programme)
    : kind(igCurrentChampionnat.getChampionnatSport()), FProgramme(std::move(programme)),
      FSerie(TProgrammePrevisionnel::isProgrammePrevisionnelSerie())
{
    // One colour component, from 150 to 255 since the upper bound of bounded is exclusive; the
    // high floor keeps the colours light. It is held as a callable, so another source of numbers
    // can be put in its place.
    composante = [] { return int(QRandomGenerator::global()->bounded(150, 256)); };
}

TProgrammePrevisionnelPlanner::~TProgrammePrevisionnelPlanner() = default;

// Rebuilds the list from the programme. In heat mode a round gives one row per heat, so an active
// round without heats gives none; otherwise it gives exactly one row, whatever its number of
// heats.
void TProgrammePrevisionnelPlanner::fillRows()
{
    // The programme's objects are not asked for the locks, which are carried from the old rows to
    // the new ones. They must therefore be collected before rows is cleared, under a key that
    // finds the same row again after the rebuild.
    QSet<QString> verrous;
    const auto cle = [](const recProgramePrevisionnel &r) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(r.competition.competition.identifiant)
            .arg(r.competition.epreuve.identifiant)
            .arg(r.competition.journee.numero)
            .arg(r.tour)
            .arg(r.niveau)
            .arg(r.serie);
    };
    for (const recProgramePrevisionnel &r : rows)
        if (r.locked)
            verrous.insert(cle(r));
    rows.clear();
    for (const auto &c : FProgramme->competitions)
        for (const TProgrammePrevisionnelCompetitionSeries *t : c->tours.all()) {
            if (!t->actif)
                continue;
            // The values shared by the heats of a round are set once here, then copied into the
            // row of each heat, which adds its own number, rank, start and participants.
            recProgramePrevisionnel base;
            base.competition = c->data;
            base.tour = t->tour.current;
            base.niveau = t->tour.niveau;
            base.nb_participants_total = t->getTotalParticipants();
            base.nb_series = int(t->series.size());
            if (!FSerie) {
                base.rang = t->rang;
                base.date_heure_debut = t->date_heure_debut;
                base.commentaire = t->commentaire;
                base.jury = t->jury;
                base.nb_participants = base.nb_participants_total;
                base.locked = verrous.contains(cle(base));
                rows.push_back(base);
                continue;
            }
            for (const auto &s : t->series) {
                recProgramePrevisionnel r = base;
                r.serie = s->numero;
                r.rang = s->rang;
                r.date_heure_debut = s->date_heure_debut_calculee;
                r.commentaire = s->commentaire;
                r.jury = s->jury;
                r.nb_participants = int(s->participants.size());
                r.locked = verrous.contains(cle(r));
                rows.push_back(r);
            }
        }
}

// The text of a cell; some texts hold a line break and so take two lines. nRow must be a valid
// index of rows. With debug set, the first column also shows the sort strings of the competition
// and the event, which helps explain an unexpected order.
QString TProgrammePrevisionnelPlanner::texte(int nRow, int nColumn, bool debug) const
{
    const recProgramePrevisionnel &r = rows[size_t(nRow)];
    const recPPCompetition &c = r.competition;
    switch (nColumn) {
    case 0: {
        QString s = c.competition.libelle;
        if (debug)
            s += QStringLiteral(" [") + getSortCompetitionStringWithSport(c.competition.libelle, kind) +
                 QLatin1Char(']');
        s += QStringLiteral(" - ") + c.epreuve.libelle;
        if (debug) {
            s += QStringLiteral(" [") + getSortEpreuveStringWithSport(c.epreuve.libelle, kind) + QLatin1Char(']');
            if (c.competition.type_performance == tp_Chrono)
                s += QStringLiteral(" [Chrono]");
        }
        if (r.serie != EMPTY_INT_ID)
            s += QStringLiteral(" - ") + ppMotSerie(kind, c) + QLatin1Char(' ') + QString::number(r.serie);
        return s;
    }
    case 1:
        return QStringLiteral("Journée %1\r\n").arg(c.journee.numero) + dateDisplay(c.journee.date_debut);
    case 2:
        return r.rang == 0 ? QStringLiteral("Aucun\r\nrang") : QString::number(r.rang);
    case 3:
        return r.date_heure_debut.isNull() ? QString() : dateTimeDisplay(r.date_heure_debut);
    case 4:
        return r.commentaire;
    case 5: {
        QString s = getCurrentChampionnatTourWithEpreuve(r.tour, c.competition.libelle, c.epreuve.libelle);
        if (r.niveau == 2)
            s += QStringLiteral("\r\n2ieme essai");
        return s;
    }
    case 6:
        if (r.nb_series == 0)
            return QStringLiteral("Aucune\r\nsérie");
        // Heat 2 of a round of 5 gives "2/5"; a row that stands for the whole round gives "5".
        return r.serie != EMPTY_INT_ID ? QStringLiteral("%1/%2").arg(r.serie).arg(r.nb_series)
                                       : QString::number(r.nb_series);
    case 7:
        if (r.nb_participants_total == 0)
            return QStringLiteral("Aucun\r\nparticipant");
        // In heat mode, the participants of the heat over those of the round: 8 of 24 gives
        // "8/24".
        return FSerie ? QStringLiteral("%1/%2").arg(r.nb_participants).arg(r.nb_participants_total)
                      : QString::number(r.nb_participants_total);
    case 8:
        return r.jury;
    default:
        return {};
    }
}

// The key that sorts a column as text. Numbers are padded with zeros because, compared as text,
// "10" would come before "9".
QString TProgrammePrevisionnelPlanner::cleTri(int nRow, int nColumn) const
{
    const recProgramePrevisionnel &r = rows[size_t(nRow)];
    const recPPCompetition &c = r.competition;
    switch (nColumn) {
    case 0:
        // Orders by competition, event, round, level and then heat. A row without a heat carries a
        // negative number, which max brings to 0 so that the padded text stays comparable.
        return getSortCompetitionStringWithSport(c.competition.libelle, kind) +
               getSortEpreuveStringWithSport(c.epreuve.libelle, kind) + QString::number(TourToTourX(r.tour)) +
               zeroPadded(r.niveau, 3) + zeroPadded(std::max(r.serie, 0), 3);
    case 1:
        return dateTimeToSort(c.journee.date_debut);
    case 2:
        // Rank 0 means no rank; replaced by 99999, it sorts after the ranked rows instead of
        // before them.
        return zeroPadded(r.rang == 0 ? 99999 : r.rang, 10);
    case 3:
        return dateTimeToSort(r.date_heure_debut);
    case 4:
        return r.commentaire;
    case 5: {
        // The round tags do not follow the order of play: 1 is the series, 3 the semi-final and 2
        // the final. They become positions 1, 2 and 3, and the level is added to the hundreds: a
        // second attempt in the series (tour 1, niveau 2) gives 102, ahead of any semi-final at
        // 200 or more.
        const int position = r.tour == 1 ? 1 : r.tour == 3 ? 2 : r.tour == 2 ? 3 : 4;
        return zeroPadded(position * 100 + r.niveau, 10);
    }
    case 6:
        return zeroPadded(r.nb_series, 10);
    case 7:
        return zeroPadded(r.nb_participants, 10);
    default:
        return {};
    }
}

// Calls f at once with the identifiers of the row, in the order the setters of FProgramme expect:
// competition, event, day, round, level, heat. All six are plain int, so a swapped pair would
// compile without a warning.
void TProgrammePrevisionnelPlanner::store(const recProgramePrevisionnel &r,
                                          const std::function<void(int, int, int, int, int, int)> &f)
{
    f(r.competition.competition.identifiant, r.competition.epreuve.identifiant, r.competition.journee.numero, r.tour,
      r.niveau, r.serie);
}

// A row without a rank goes to the end of the programme, a ranked one loses its rank. With a
// highest rank of 7, an unranked row gets 8, and a second call sets it back to 0. The new rank is
// returned.
int TProgrammePrevisionnelPlanner::toggleRang(int nRow)
{
    const int nRang = rows[size_t(nRow)].rang == 0 ? FProgramme->getMaxRang() + 1 : 0;
    applyRang(nRow, nRang);
    return nRang;
}

// Sets the rank in the rows and in the programme. In heat mode the heats of one round share their
// rank, so the rows with the same competition, event, round and level change together; otherwise
// the row at nRow changes alone.
void TProgrammePrevisionnelPlanner::applyRang(int nRow, int nRang)
{
    const recProgramePrevisionnel ref = rows[size_t(nRow)];
    enUneTransaction([&] {
        for (recProgramePrevisionnel &r : rows) {
            const bool same = FSerie
                                  ? r.competition.competition.identifiant == ref.competition.competition.identifiant &&
                                        r.competition.epreuve.identifiant == ref.competition.epreuve.identifiant &&
                                        r.tour == ref.tour && r.niveau == ref.niveau
                                  : &r == &rows[size_t(nRow)];
            if (!same)
                continue;
            r.rang = nRang;
            store(r, [&](int c, int e, int j, int t, int n, int s) { FProgramme->setRang(c, e, j, t, n, s, nRang); });
        }
    });
}

void TProgrammePrevisionnelPlanner::setComment(int nRow, const QString &sComment)
{
    recProgramePrevisionnel &r = rows[size_t(nRow)];
    r.commentaire = sComment;
    store(r, [&](int c, int e, int j, int t, int n, int s) { FProgramme->setComment(c, e, j, t, n, s, sComment); });
}

void TProgrammePrevisionnelPlanner::setJury(int nRow, const QString &sJury)
{
    recProgramePrevisionnel &r = rows[size_t(nRow)];
    // The row keeps the shortened upper-case text and that same text is stored, so the list shows
    // what a rebuild would read back.
    r.jury = sJury.left(15).toUpper();
    store(r, [&](int c, int e, int j, int t, int n, int s) { FProgramme->setJury(c, e, j, t, n, s, r.jury); });
}

// Opens no transaction itself; callers that set several starts wrap their loop in one. A null dt
// clears the start.
void TProgrammePrevisionnelPlanner::setDateHeureDebut(int nRow, TDateTime dt)
{
    recProgramePrevisionnel &r = rows[size_t(nRow)];
    r.date_heure_debut = dt;
    store(r, [&](int c, int e, int j, int t, int n, int s) { FProgramme->setDateHeureDebut(c, e, j, t, n, s, dt); });
}

void TProgrammePrevisionnelPlanner::clearHorairesNonVerrouilles()
{
    enUneTransaction([&] {
        for (int i = 0; i < int(rows.size()); ++i)
            if (!rows[size_t(i)].locked)
                setDateHeureDebut(i, TDateTime());
    });
}

// Gives a rank to the unranked rows, in the order of the indexes in ordre, counting on from the
// highest rank in the list. Existing ranks stay as they are.
void TProgrammePrevisionnelPlanner::remplirRangsVides(const std::vector<int> &ordre)
{
    int nMax = 0;
    for (const recProgramePrevisionnel &r : rows)
        nMax = std::max(nMax, r.rang);
    enUneTransaction([&] {
        for (int i : ordre)
            if (rows[size_t(i)].rang == 0)
                applyRang(i, ++nMax);
    });
}

// Clears through the programme as a whole, without passing it the locks of the rows;
// clearHorairesNonVerrouilles is the variant that spares locked rows. The rebuild replaces the
// content of rows, so references into it do not survive the call.
void TProgrammePrevisionnelPlanner::clearHoraires()
{
    enUneTransaction([&] { FProgramme->clearHoraires(); });
    fillRows();
}

void TProgrammePrevisionnelPlanner::clearRangs()
{
    enUneTransaction([&] { FProgramme->clearRangs(); });
    fillRows();
}

void TProgrammePrevisionnelPlanner::reorderRangs()
{
    enUneTransaction([&] { FProgramme->ReorderRang(); });
    fillRows();
}

// The start computed for the row's heat, or for its round when rows stand for rounds. Null when
// the competition or the heat is not found, or when the start found is itself null.
TDateTime TProgrammePrevisionnelPlanner::debutCalcule(const recProgramePrevisionnel &r) const
{
    TProgrammePrevisionnelCompetition *c = FProgramme->getCompetition(
        r.competition.competition.identifiant, r.competition.epreuve.identifiant, r.competition.journee.numero);
    if (!c)
        return {};
    // The level matters for the series alone, where 2 selects the second attempt. A tour other
    // than 1 or 2 leads to the semi-final.
    TProgrammePrevisionnelCompetitionSeries *t =
        r.tour == 1   ? (r.niveau == 2 ? &c->tours.qualification_second_essai : &c->tours.qualification)
        : r.tour == 2 ? &c->tours.finale
                      : &c->tours.demi;
    if (FSerie) {
        const TProgrammePrevisionnelCompetitionSerie *s = t->getSerie(r.serie);
        return s ? s->date_heure_debut_calculee : TDateTime();
    }
    return t->date_heure_debut_calculee;
}

// Saves the settings, runs the computation, then copies the computed starts into the rows and
// stores them. explications may be null; otherwise it receives the trace of the steps.
void TProgrammePrevisionnelPlanner::calculer(bool bGlobal, const recPPConfiguration &configuration,
                                             QStringList *explications)
{
    if (explications) {
        *explications << QStringLiteral("Calcul du planning prévisionnel") << QStringLiteral("Paramètres :")
                      << QStringLiteral("  temps en séries  : %1").arg(configuration.temps_entre_series_secondes)
                      << QStringLiteral("  temps en compet. : %1").arg(configuration.temps_entre_competitions_secondes)
                      << QStringLiteral("  moment avant épreuve  : ") +
                             (configuration.moments_avant_epreuve == 1 ? QStringLiteral("OUI") : QStringLiteral("non"));
    }
    // Comes before the computation, which is not handed the configuration as an argument.
    TProgrammePrevisionnel::saveConfiguration(configuration);
    if (explications)
        *explications << QStringLiteral("Calcul :");
    FProgramme->calculateProgrammePrevisionnel(bGlobal, explications);
    if (explications)
        *explications << QStringLiteral("raffraichissement de la liste :");
    enUneTransaction([&] {
        for (int i = 0; i < int(rows.size()); ++i) {
            const TDateTime dt = debutCalcule(rows[size_t(i)]);
            // a row the computation did not reach keeps the start it has
            if (!dt.isNull())
                setDateHeureDebut(i, dt);
        }
    });
}

// Works on its own copy of the moment, so the caller's record keeps its full texts. An empty
// structure is replaced by EMPTY_VALUE, and both texts are cut to 250 characters before storing.
void TProgrammePrevisionnelPlanner::enregistrerMoment(recProgramePrevisionnelMoment moment)
{
    if (moment.structureNumec.isEmpty())
        moment.structureNumec = EMPTY_VALUE;
    moment.description = moment.description.left(250);
    moment.detail = moment.detail.left(250);
    TProgrammePrevisionnel::insertOrUpdateMoment(moment, FProgramme.get());
}

void TProgrammePrevisionnelPlanner::supprimerMoment(const QString &sId)
{
    FProgramme->removeMoment(sId);
}

unsigned TProgrammePrevisionnelPlanner::nouvelleCouleur()
{
    // Drawn in three separate statements so that the order is fixed as red, green, blue; within
    // one expression the order of the calls would be unspecified.
    const unsigned r = unsigned(composante());
    const unsigned g = unsigned(composante());
    const unsigned b = unsigned(composante());
    // Packed as 0xRRGGBB: components 150, 200 and 255 give 0x96C8FF.
    return (r << 16) | (g << 8) | b;
}

// The colour is drawn at the first request for a jury and remembered, so the jury keeps it until
// clearCouleurs. Draws are not compared with earlier ones, so two juries may share a colour.
unsigned TProgrammePrevisionnelPlanner::couleurJury(const QString &sJury)
{
    auto it = FCouleursJury.find(sJury);
    if (it == FCouleursJury.end())
        it = FCouleursJury.insert(sJury, nouvelleCouleur());
    return *it;
}

// Same principle as couleurJury, with a separate memory: a rank and a jury get their colours
// independently.
unsigned TProgrammePrevisionnelPlanner::couleurRang(int nRang)
{
    auto it = FCouleursRang.find(nRang);
    if (it == FCouleursRang.end())
        it = FCouleursRang.insert(nRang, nouvelleCouleur());
    return *it;
}

// The next requests draw new colours, so anything already painted with the old ones has to be
// painted again to match.
void TProgrammePrevisionnelPlanner::clearCouleurs()
{
    FCouleursJury.clear();
    FCouleursRang.clear();
}
