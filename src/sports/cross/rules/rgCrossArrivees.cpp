/*
 * Keeps the arrivals list of one race: adds, cancels, retimes, moves and renumbers its rows, and
 * supplies their texts. FRows is held in the order of lessThan, and changes are announced through
 * the onRow callbacks. A row is a copy of a finisher's record, so a change goes to the database
 * first, then to the shared TFinishers and the row. Operations that shift places build a list of
 * TPlace and hand it to commitPlaces, which touches memory only after the commit. initWith must
 * come first, since it sets the race and its rules.
 */
#include "sports/cross/rules/rgCrossArrivees.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultat.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/cross/rules/uCrossTemps.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// The result codes that make up one arrival: addFinisher writes these four and annulerArrivee
// deletes them, so a code added to one must be added to the other.
constexpr int ARRIVEE_CODES[] = {TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE,
                                 TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, TYPE_RESULTAT_CROSS_INT_ETAT};

bool arrive(const rFinisher &r)
{
    return !r.cross.date_heure_arrivee.isNull();
}

// The id is padded to 8 digits so that it cannot run into the name: relay 12 named Rouge gives
// 00000012Rouge.
QString relaisShownKey(int nRelaisId, const QString &sNom)
{
    return QStringLiteral("%1").arg(nRelaisId, 8, 10, QLatin1Char('0')) + sNom;
}

} // namespace

TRgCrossArrivees::TRgCrossArrivees(TFinishers &finishers, bool bAllowDragAndDrop)
    : FFinishers(&finishers), FAllowDragAndDrop(bAllowDragAndDrop)
{
}

void TRgCrossArrivees::initWith(const QString &sStructureNumec, int nChampionnatId, TDateTime dtStart, int nEpreuveId,
                                const QString &sCompetitionLib, int nCompetitionId)
{
    FStructure = sStructureNumec;
    FChampionnatId = nChampionnatId;
    FStart = dtStart;
    FEpreuveId = nEpreuveId;
    FCompetitionLib = sCompetitionLib;
    FCompetitionId = nCompetitionId;
    // The race's rules are derived here, largely from its label. FRelais has to be set first,
    // since FInclusif depends on it.
    FRelais = isCompetitionRelais(nCompetitionId, sCompetitionLib, QString());
    FInclusif = FRelais && isCompetitionRelaisCrossInclusif(sCompetitionLib);
    FRangSecondaire = isCompetitionCrossWithRangSecondaire(sCompetitionLib);
}

void TRgCrossArrivees::clear()
{
    for (const auto &r : FRows)
        if (onRowRemoving)
            onRowRemoving(r.get());
    FRows.clear();
    FRelaisShown.clear();
}

// ---------------------------------------------------------------- rows

bool TRgCrossArrivees::lessThan(const rFinisher &a, const rFinisher &b)
{
    // Rows with a place come first, by place; those without follow, by state. Places 3, none, 1
    // thus come out as 1, 3, none.
    const bool pa = a.cross.rang >= 1, pb = b.cross.rang >= 1;
    if (pa && pb)
        return a.cross.rang < b.cross.rang;
    if (pa != pb)
        return pa;
    return a.cross.etat < b.cross.etat;
}

void TRgCrossArrivees::insertSorted(std::unique_ptr<rFinisher> row)
{
    // upper_bound puts a new row after its equals, so ties stay in order of insertion.
    auto it = std::upper_bound(FRows.begin(), FRows.end(), row,
                               [](const auto &a, const auto &b) { return lessThan(*a, *b); });
    // Address and index are taken now: the move empties row, and the insertion invalidates the
    // iterator.
    rFinisher *p = row.get();
    const size_t index = size_t(it - FRows.begin());
    FRows.insert(it, std::move(row));
    if (onRowAdded)
        onRowAdded(p, index);
}

void TRgCrossArrivees::removeRow(const rFinisher *row)
{
    for (auto it = FRows.begin(); it != FRows.end(); ++it)
        if (it->get() == row) {
            if (onRowRemoving)
                onRowRemoving(it->get());
            FRows.erase(it);
            return;
        }
}

void TRgCrossArrivees::sortRows()
{
    std::stable_sort(FRows.begin(), FRows.end(), [](const auto &a, const auto &b) { return lessThan(*a, *b); });
    if (onRowsChanged)
        onRowsChanged();
}

std::vector<rFinisher *> TRgCrossArrivees::rowsInOrder() const
{
    std::vector<rFinisher *> v;
    v.reserve(FRows.size());
    for (const auto &r : FRows)
        v.push_back(r.get());
    return v;
}

// Finds the list's own row by address. A pointer that is null or no longer in the list gives null
// without being dereferenced, which is how the commands reject it.
rFinisher *TRgCrossArrivees::mutableRow(const rFinisher *row) const
{
    for (const auto &r : FRows)
        if (r.get() == row)
            return r.get();
    return nullptr;
}

// Adds a copy of the finisher's record as one of three kinds of row: a runner, a waiting member of
// an inclusive relay (bTemporaire) or a whole relay (bRelais). A relay row is built from one
// member but carries the team's details and counts all its members as finishers.
rFinisher *TRgCrossArrivees::appendRow(const TFinisher &finisher, bool bTemporaire, bool bRelais)
{
    auto row = std::make_unique<rFinisher>();
    finisher.assignedToRecord(*row);
    row->temporaire = bTemporaire;
    row->nb_finishers = 1;
    if (bRelais) {
        const rInscription &e = *finisher.data.inscription;
        const recRelaisInfos infos =
            FFinishers->inscriptions().getRelaisInformations(e.relais.id, e.competition.id, e.epreuve.id);
        row->relais.id = e.relais.id;
        row->relais.nom = infos.nom.isEmpty() ? e.relais.nom : infos.nom;
        row->relais.numecs = infos.membres.numecs;
        row->relais.membres = infos.membres.description;
        row->relais.genres = infos.membres.genres;
        row->nb_finishers = infos.membres.filles + infos.membres.garcons;
        // Remembered so that fillFinisher does not list the relay again for its other members.
        FRelaisShown.insert(relaisShownKey(e.relais.id, row->relais.nom));
    } else {
        // a runner's row carries no relay: a waiting member is told by its flag
        row->relais = {};
    }
    rFinisher *p = row.get();
    insertSorted(std::move(row));
    return p;
}

void TRgCrossArrivees::noteCounters(const rFinisher &row)
{
    // Each counter holds the next free place, one past the highest seen: after places 1, 4 and 2,
    // FRank is 5. Taking the maximum makes the loading order irrelevant.
    FRank = std::max(FRank, row.cross.rang + 1);
    if (FRangSecondaire) {
        int &counter = isCadet(row) ? FRankCadet : FRankJunior;
        counter = std::max(counter, row.cross.rang_secondaire + 1);
    }
}

// Loads one stored finisher into the list. False means another race or a finisher this list does
// not show; the answer is true even when the relay is already listed and no row is added.
bool TRgCrossArrivees::fillFinisher(const TFinisher &finisher)
{
    const rFinisher &f = finisher.data;
    if (f.inscription->competition.id != FCompetitionId)
        return false;
    // Without drag and drop only those who arrived with state 0 are listed; with it, the others
    // are listed too.
    if (!FAllowDragAndDrop && (!arrive(f) || f.cross.etat != 0))
        return false;
    const int relais = f.inscription->relais.id;
    if (FRelais && relais > 0) {
        const bool attente =
            FInclusif && FFinishers->countArrivesRelais(relais, f.inscription->structure.numec, FCompetitionId) < 4;
        if (attente)
            appendRow(finisher, true, false);
        else if (!FRelaisShown.contains(relaisShownKey(relais, f.inscription->relais.nom)))
            appendRow(finisher, false, true);
    } else {
        appendRow(finisher, false, false);
    }
    noteCounters(f);
    return true;
}

int TRgCrossArrivees::getNbParticipants() const
{
    // the results window lists every entry: only those who arrived count
    int n = 0;
    for (const auto &r : FRows)
        if (arrive(*r))
            n += r->nb_finishers;
    return n;
}

QString TRgCrossArrivees::labelText() const
{
    QString s = QStringLiteral("Prochain classement : ") + QString::number(FRank);
    if (FRangSecondaire)
        s += QStringLiteral(", Cadet : ") + QString::number(FRankCadet) + QStringLiteral(", Junior : ") +
             QString::number(FRankJunior);
    return s;
}

bool TRgCrossArrivees::isCadet(const rFinisher &row) const
{
    return isCompetitionCrossWithRangSecondaireEleveCadet(row.inscription->eleve.numec_eleve,
                                                          row.inscription->eleve.categories);
}

bool TRgCrossArrivees::isRelaisIncorrect(const rFinisher &row) const
{
    return FRelais && isRelaisRow(row) && row.inscription->relais.is_correct_relais != RELAIS_CORRECT;
}

// Gives the finishers whose results a row stands for: the members for a relay row, otherwise the
// one runner, or nobody when the runner is not found.
QVector<TFinisher *> TRgCrossArrivees::rowFinishers(const rFinisher &row) const
{
    const rInscription &e = *row.inscription;
    if (isRelaisRow(row))
        return FFinishers->relaisMembres(row.relais.id, e.structure.numec, e.competition.id);
    QVector<TFinisher *> v;
    if (TFinisher *f = FFinishers->getItem(e.eleve.numec_eleve, e.structure.numec, e.competition.id))
        v.append(f);
    return v;
}

// ---------------------------------------------------------------- arrivals

eAddFinisherStatus TRgCrossArrivees::canAddFinisher(const rInscription &e) const
{
    // Nothing is changed here: afs_None means another race, and the two Exist values mean that the
    // runner or the relay is already in.
    if (e.competition.id != FCompetitionId)
        return afs_None;
    const QString &structure = e.structure.numec;
    if (FRelais && e.relais.id > 0) {
        if (!FInclusif)
            return FFinishers->existItemRelais(e.relais.id, structure, FCompetitionId) ? afs_RelaisExist : afs_Added;
        // an inclusive relay is placed at its fourth arrival: a fifth would wait for ever
        if (FFinishers->existItemRelaisInclusif(e.relais.id, structure, e.eleve.numec_eleve, FCompetitionId) ||
            FFinishers->countArrivesRelais(e.relais.id, structure, FCompetitionId) >= 4)
            return afs_RelaisExist;
        return afs_Added;
    }
    return FFinishers->existItem(e.eleve.numec_eleve, structure, FCompetitionId) ? afs_EleveExist : afs_Added;
}

// Records an arrival at the current time. It decides who is recorded, writes all their values in
// one call, and only then updates the shared finishers, the rows and the counters, so a failed
// write leaves memory as it was.
eAddFinisherStatus TRgCrossArrivees::addFinisher(const rInscription &e)
{
    if (canAddFinisher(e) != afs_Added)
        return afs_None;
    TFinisher *self = FFinishers->getItem(e.eleve.numec_eleve, e.structure.numec, e.competition.id);
    if (!self)
        return afs_None;
    const TDateTime now = TDateTime::fromDateTime(appClock().currentDateTime());
    const QString sNow = dateTimeToYYYYMMDDHHmmsszzz(now);

    // who is recorded, with which place and secondary place
    QVector<TFinisher *> recorded;
    int rang = FRank, rangSecondaire = 0;
    bool relaisRow = false, attente = false;
    if (FRelais && e.relais.id > 0) {
        const QVector<TFinisher *> membres = FFinishers->relaisMembres(e.relais.id, e.structure.numec, FCompetitionId);
        // A count of 3 means this runner is the fourth and completes the relay. Any other count
        // records the runner alone, with a time but with EMPTY_INT_ID as place.
        if (FInclusif && FFinishers->countArrivesRelais(e.relais.id, e.structure.numec, FCompetitionId) != 3) {
            attente = true;
            recorded = {self};
            rang = EMPTY_INT_ID;
            rangSecondaire = EMPTY_INT_ID;
        } else {
            relaisRow = true;
            // an ordinary relay's members of the same event arrive together
            for (TFinisher *m : membres)
                if (FInclusif || m->data.inscription->epreuve.id == e.epreuve.id)
                    recorded.append(m);
        }
    } else {
        recorded = {self};
        rangSecondaire = EMPTY_INT_ID;
        if (FRangSecondaire)
            rangSecondaire = isCadet(self->data) ? FRankCadet : FRankJunior;
    }

    QVector<recResultatValeur> valeurs;
    valeurs.reserve(recorded.size() * 4);
    for (const TFinisher *m : std::as_const(recorded)) {
        const QString &numec = m->data.inscription->eleve.numec_eleve;
        const auto add = [&](int code, const QString &v) {
            valeurs.append({numec, FStructure, FCompetitionId, EMPTY_INT_ID, code, v});
        };
        add(TYPE_RESULTAT_CROSS_INT_RANG, QString::number(rang));
        add(TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, QString::number(rangSecondaire));
        add(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, sNow);
        add(TYPE_RESULTAT_CROSS_INT_ETAT, QStringLiteral("0"));
    }
    if (!insertOrUpdateResultats(valeurs))
        return afs_None;

    // committed: memory follows
    for (TFinisher *m : std::as_const(recorded)) {
        rFinisherCross values;
        values.date_heure_arrivee = now;
        values.rang = rang;
        values.rang_secondaire = rangSecondaire;
        // values starts blank, so the existing qualification has to be copied in.
        values.qualifie = m->data.cross.qualifie;
        FFinishers->setArrivee(*m, values);
    }
    if (relaisRow) {
        if (FInclusif) {
            // Collected first and removed afterwards, because removeRow erases from FRows and
            // would break a loop running over it.
            std::vector<const rFinisher *> waiting;
            for (const auto &r : FRows)
                if (r->temporaire && r->inscription->relais.id == e.relais.id &&
                    r->inscription->structure.numec == e.structure.numec)
                    waiting.push_back(r.get());
            for (const rFinisher *r : waiting)
                removeRow(r);
        }
        appendRow(*self, false, true);
        ++FRank;
    } else if (attente) {
        appendRow(*self, true, false);
    } else {
        appendRow(*self, false, false);
        ++FRank;
        if (FRangSecondaire)
            ++(isCadet(self->data) ? FRankCadet : FRankJunior);
    }
    return afs_Added;
}

// Cancels a row's arrival after confirmation: deletes the values of each finisher behind it,
// closes the gap in the places and removes the row. Returns false if the row is unknown, the user
// declines or the write fails.
bool TRgCrossArrivees::annulerArrivee(const rFinisher *row)
{
    rFinisher *r = mutableRow(row);
    if (!r)
        return false;
    const QString nom =
        isRelaisRow(*r) ? r->relais.nom : r->inscription->eleve.nom + QLatin1Char(' ') + r->inscription->eleve.prenom;
    if (MessageDlg(QStringLiteral("Confirmez-vous l'annulation de ") + nom + QStringLiteral(" ?"), mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return false;
    const QVector<TFinisher *> annules = rowFinishers(*r);
    const int rangAnnule = r->cross.rang;

    // the places of the rows that stay, counted again without the cancelled one
    std::vector<TPlace> places;
    int rank = 1, cadet = 1, junior = 1;
    for (const auto &p : FRows) {
        rFinisher *o = p.get();
        // waiting rows and rows without a place keep theirs and take no number
        if (o == r || o->temporaire || o->cross.rang <= 0)
            continue;
        TPlace place{o, o->cross.rang, o->cross.rang_secondaire};
        int &classe = isCadet(*o) ? cadet : junior;
        // Only rows behind the cancelled one move. Cancelling place 2 of 1, 2, 3, 4 leaves 1
        // alone, turns 3 into 2 and 4 into 3, and ends with rank at 4, the next free place.
        if (o->cross.rang > rangAnnule) {
            place.rang = rank;
            if (FRangSecondaire)
                place.rangSecondaire = classe;
        }
        places.push_back(place);
        ++rank;
        if (FRangSecondaire)
            ++classe;
    }
    const auto deletes = [&](TSqlBatch &batch) {
        for (const TFinisher *f : annules)
            for (int code : ARRIVEE_CODES)
                deleteResultat(batch, f->data.inscription->eleve.numec_eleve, FStructure, FCompetitionId, EMPTY_INT_ID,
                               code);
    };
    // Runs after the commit. The cancelled row is not in places, so removing it leaves no entry
    // there pointing at it; the counters take over the totals of the loop above.
    const auto forget = [&] {
        for (TFinisher *f : annules)
            FFinishers->clearArrivee(*f);
        removeRow(r);
        FRank = rank;
        FRankCadet = cadet;
        FRankJunior = junior;
    };
    return commitPlaces(QStringLiteral("annulerArrivee"), places, deletes, forget);
}

int TRgCrossArrivees::dureeSecondes(const rFinisher *row) const
{
    if (!row || !arrive(*row))
        return 0;
    // 0 stands for no usable time: no arrival, one not after the start, or a duration too large
    // for an int.
    const qint64 s = crossTempsSecondes(FStart, row->cross.date_heure_arrivee);
    return s > 0 && s < INT_MAX ? int(s) : 0;
}

qint64 TRgCrossArrivees::dureeMaximum() const
{
    return crossTempsSecondes(FStart, TDateTime::fromDateTime(appClock().currentDateTime()));
}

// Replaces an arrival time by the start plus nSecondes and ranks the whole list again by time. The
// new time and the places that follow from it go into the same batch.
bool TRgCrossArrivees::setDuree(const rFinisher *row, int nSecondes)
{
    rFinisher *r = mutableRow(row);
    if (!r)
        return false;
    if (FStart.isNull()) {
        ShowMessage(QStringLiteral("La compétition n'a pas encore démarré"));
        return false;
    }
    const TDateTime arrivee = TDateTime::fromDateTime(FStart.toDateTime().addSecs(nSecondes));
    TFinisher *own = FFinishers->getItem(r->inscription->eleve.numec_eleve, r->inscription->structure.numec,
                                         r->inscription->competition.id);
    // the places follow the new time: computed on it, written with it
    const TDateTime ancienne = r->cross.date_heure_arrivee;
    // The new time is on the row only while the order is computed, then the old one is put back:
    // until the commit succeeds, the row must show what the database holds. apply sets it for
    // good.
    r->cross.date_heure_arrivee = arrivee;
    std::vector<rFinisher *> order = rowsInOrder();
    std::stable_sort(order.begin(), order.end(), [this](const rFinisher *a, const rFinisher *b) {
        return identifiantTemps(*a) < identifiantTemps(*b);
    });
    const std::vector<TPlace> places = renumber(order, false);
    r->cross.date_heure_arrivee = ancienne;
    const auto write = [&](TSqlBatch &batch) {
        insertOrUpdateResultat(batch, r->inscription->eleve.numec_eleve, FStructure, FCompetitionId, EMPTY_INT_ID,
                               dateTimeToYYYYMMDDHHmmsszzz(arrivee), TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE);
    };
    const auto apply = [&] {
        r->cross.date_heure_arrivee = arrivee;
        if (own) {
            // Read only now, after commitPlaces has passed on the new places, so that the copy
            // changes the time and nothing else.
            rFinisherCross values = own->data.cross;
            values.date_heure_arrivee = arrivee;
            FFinishers->setArrivee(*own, values);
        }
    };
    return commitPlaces(QStringLiteral("setDuree"), places, write, apply);
}

// Moves the row to its next qualification value. For a relay entry, waiting or complete, the value
// goes to the whole team, otherwise to the runner alone.
bool TRgCrossArrivees::toggleQualifies(const rFinisher *row)
{
    rFinisher *r = mutableRow(row);
    if (!r)
        return false;
    const int next = toggleQualified(r->cross.qualifie, igCurrentChampionnat.getChampionnatSport());
    const rInscription &e = *r->inscription;
    const int relais = FRelais && e.relais.id > 0 ? e.relais.id : EMPTY_INT_ID;
    if (!insertOrUpdateResultats(FFinishers->valeurs(e.eleve.numec_eleve, FStructure, relais, FCompetitionId,
                                                     TYPE_RESULTAT_COMMON_QUALIFIE, QString::number(next))))
        return false;
    r->cross.qualifie = next;
    const QVector<TFinisher *> membres = relais == EMPTY_INT_ID
                                             ? rowFinishers(*r)
                                             : FFinishers->relaisMembres(relais, e.structure.numec, FCompetitionId);
    for (TFinisher *f : membres) {
        rFinisherCross values = f->data.cross;
        values.qualifie = next;
        FFinishers->setArrivee(*f, values);
    }
    if (onRowsChanged)
        onRowsChanged();
    return true;
}

// ---------------------------------------------------------------- places

std::vector<TRgCrossArrivees::TPlace> TRgCrossArrivees::renumber(const std::vector<rFinisher *> &order,
                                                                 bool bCompositionCompte) const
{
    // Proposes places for the rows in the order given, without changing them. Numbers follow
    // without a gap, and secondary places count cadets and juniors apart: cadet, junior, cadet
    // gives places 1, 2, 3 and secondary places 1, 1, 2.
    std::vector<TPlace> places;
    places.reserve(order.size());
    int rank = 1, cadet = 1, junior = 1;
    for (rFinisher *r : order) {
        TPlace p{r, r->cross.rang, r->cross.rang_secondaire};
        // These rows get 0 and use up no number: waiting members, relays of wrong composition when
        // bCompositionCompte is set, and rows with neither arrival nor state. Other rows with a
        // non-zero state do take a number, even without an arrival.
        const bool sansPlace =
            r->temporaire || (bCompositionCompte && isRelaisIncorrect(*r)) || (!arrive(*r) && r->cross.etat == 0);
        if (sansPlace) {
            p.rang = 0;
            p.rangSecondaire = 0;
        } else {
            p.rang = rank++;
            if (FRangSecondaire)
                p.rangSecondaire = isCadet(*r) ? cadet++ : junior++;
        }
        places.push_back(p);
    }
    return places;
}

// Common end of the operations that shift places. It writes extra and the changed places in one
// batch, commits, copies the places to the finishers and rows, runs afterCommit, then sorts.
// Without a database, or when the batch throws, it returns false with rows and finishers
// untouched.
bool TRgCrossArrivees::commitPlaces(const QString &sWhere, const std::vector<TPlace> &places,
                                    const std::function<void(TSqlBatch &)> &extra,
                                    const std::function<void()> &afterCommit)
{
    if (!iAccessDB)
        return false;
    try {
        TSqlBatch batch(*iAccessDB);
        if (extra)
            extra(batch);
        for (const TPlace &p : places) {
            // Compared with the row's present place, so a row that has not moved costs no
            // statement. Callers must therefore leave the places on the rows unchanged beforehand.
            const bool rang = p.rang != p.row->cross.rang;
            const bool secondaire = p.rangSecondaire != p.row->cross.rang_secondaire;
            if (!rang && !secondaire)
                continue;
            for (const TFinisher *f : rowFinishers(*p.row)) {
                const QString &numec = f->data.inscription->eleve.numec_eleve;
                if (rang)
                    insertOrUpdateResultat(batch, numec, FStructure, FCompetitionId, EMPTY_INT_ID,
                                           QString::number(p.rang), TYPE_RESULTAT_CROSS_INT_RANG);
                if (secondaire)
                    insertOrUpdateResultat(batch, numec, FStructure, FCompetitionId, EMPTY_INT_ID,
                                           QString::number(p.rangSecondaire), TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE);
            }
        }
        batch.commit();
    } catch (const std::exception &ex) {
        showSqlError(sWhere, ex);
        return false;
    }
    for (const TPlace &p : places) {
        if (p.rang == p.row->cross.rang && p.rangSecondaire == p.row->cross.rang_secondaire)
            continue;
        for (TFinisher *f : rowFinishers(*p.row)) {
            rFinisherCross values = f->data.cross;
            values.rang = p.rang;
            values.rang_secondaire = p.rangSecondaire;
            FFinishers->setArrivee(*f, values);
        }
        p.row->cross.rang = p.rang;
        p.row->cross.rang_secondaire = p.rangSecondaire;
    }
    // Runs before the sort, so that the list is announced with a cancelled row gone or a new time
    // in place.
    if (afterCommit)
        afterCommit();
    sortRows();
    return true;
}

// Closes the gaps while keeping the present order: places 1, 3, 3, 6 become 1, 2, 3, 4. Relays of
// wrong composition lose their place.
bool TRgCrossArrivees::fillRankCorrectly()
{
    const std::vector<TPlace> places = renumber(rowsInOrder(), true);
    return commitPlaces(QStringLiteral("fillRankCorrectly"), places, {}, [&] {
        int rank = 1;
        // The highest place given plus one; rows at 0 have no effect, and an empty list gives 1.
        for (const TPlace &p : places)
            rank = std::max(rank, p.rang + 1);
        FRank = rank;
    });
}

// Sort key for ranking by time. It is compared as text, so its parts have fixed widths: 0 for an
// arrival after the start or 1 for the rest, the time, the state on 3 digits and the place on 5.
// State 0 and place 7 end the key with 00000007. The nines put a missing time behind real ones,
// and at equal time and state the present place decides.
QString TRgCrossArrivees::identifiantTemps(const rFinisher &row) const
{
    const TDateTime dt = row.cross.date_heure_arrivee;
    const bool apres = !dt.isNull() && dt.value > FStart.value;
    return (apres ? QStringLiteral("0") : QStringLiteral("1")) +
           (dt.isNull() ? QStringLiteral("99999999999999") : DatetimeToYYYYMMDDHHmmss(dt)) +
           QStringLiteral("%1").arg(std::max(0, row.cross.etat), 3, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(std::max(0, row.cross.rang), 5, 10, QLatin1Char('0'));
}

// Ranks by arrival time instead of present order. Unlike fillRankCorrectly, it ignores relay
// composition, so a relay of wrong composition still takes a number.
bool TRgCrossArrivees::fillRankCorrectlyByTime()
{
    std::vector<rFinisher *> order = rowsInOrder();
    std::stable_sort(order.begin(), order.end(), [this](const rFinisher *a, const rFinisher *b) {
        return identifiantTemps(*a) < identifiantTemps(*b);
    });
    const std::vector<TPlace> places = renumber(order, false);
    return commitPlaces(QStringLiteral("fillRankCorrectlyByTime"), places, {}, [&] {
        int rank = 1;
        for (const TPlace &p : places)
            rank = std::max(rank, p.rang + 1);
        FRank = rank;
    });
}

// Moves a row to another place and shifts those in between by one. Moving 5 to 2 turns 2, 3, 4
// into 3, 4, 5; moving 2 to 4 turns 3, 4 into 2, 3.
bool TRgCrossArrivees::moveRank(const rFinisher *row, int nDestination)
{
    rFinisher *r = mutableRow(row);
    if (!r)
        return false;
    const int source = r->cross.rang;
    if (nDestination == source || nDestination < 1)
        return false;
    // the places after the move, then the list order they give, renumbered
    std::vector<std::pair<rFinisher *, int>> moved;
    for (rFinisher *o : rowsInOrder()) {
        int rang = o->cross.rang;
        if (o == r)
            rang = nDestination;
        else if (nDestination < source && rang >= nDestination && rang <= source - 1)
            ++rang;
        else if (nDestination > source && rang >= source + 1 && rang <= nDestination)
            --rang;
        moved.emplace_back(o, rang);
    }
    std::stable_sort(moved.begin(), moved.end(), [](const auto &a, const auto &b) {
        // The comparison works on copies carrying the planned places, because the real rows must
        // keep theirs until commitPlaces has compared them.
        rFinisher x = *a.first, y = *b.first;
        x.cross.rang = a.second;
        y.cross.rang = b.second;
        return lessThan(x, y);
    });
    std::vector<rFinisher *> order;
    for (const auto &m : moved)
        order.push_back(m.first);
    // Renumbering also brings back a destination beyond the end: in a list of 3, place 1 moved to
    // 10 finishes third.
    const std::vector<TPlace> places = renumber(order, true);
    return commitPlaces(QStringLiteral("moveRank"), places, {}, [&] {
        int rank = 1;
        for (const TPlace &p : places)
            rank = std::max(rank, p.rang + 1);
        FRank = rank;
    });
}

bool TRgCrossArrivees::canDrag(const rFinisher *row) const
{
    return FAllowDragAndDrop && row && row->cross.etat <= 0;
}

bool TRgCrossArrivees::dropOn(const rFinisher *dragged, const rFinisher *target)
{
    // The target follows the same state rule as the dragged row: a positive state rules it out.
    if (!canDrag(dragged) || !target || target->cross.etat > 0)
        return false;
    if (dragged->inscription->eleve.numec_eleve == target->inscription->eleve.numec_eleve)
        return false;
    return moveRank(dragged, target->cross.rang);
}

// Relies on FRows being in place order. A duplicate and a gap both fail: in 1, 2, 2 the last
// should be 3, and in 1, 3 the second should be 2. Rows with a state or without a place are passed
// over.
bool TRgCrossArrivees::rankIsCorrectlyFilled() const
{
    int expected = 1;
    for (const auto &r : FRows) {
        if (r->cross.etat != 0 || r->cross.rang <= 0)
            continue;
        if (r->cross.rang != expected)
            return false;
        ++expected;
    }
    return true;
}

bool TRgCrossArrivees::rankContainsEmpty() const
{
    for (const auto &r : FRows)
        if (r->cross.etat == 0 && r->cross.rang == 0)
            return true;
    return false;
}

QStringList TRgCrossArrivees::incoherences() const
{
    QStringList lines;
    if (!rankIsCorrectlyFilled())
        lines << FCompetitionLib + QStringLiteral(" : ") +
                     QStringLiteral(" Les rangs ne sont pas consécutifs (soit identiques, soit il en manque un) !");
    if (rankContainsEmpty())
        lines << FCompetitionLib + QStringLiteral(" : ") + QStringLiteral(" Les rangs ne sont pas tous renseignés !");
    return lines;
}

// ---------------------------------------------------------------- texts

QString TRgCrossArrivees::placeText(const rFinisher &row, bool bDebug) const
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    // A state other than 0 is shown instead of the place, which then appears only in debug mode.
    if (row.cross.etat != 0) {
        QString s = getParticipantEtat(row.cross.etat, false, kind);
        if (bDebug)
            s += QStringLiteral("\r\n[rang : ") + QString::number(row.cross.rang) + QLatin1Char(']');
        return s;
    }
    // Composition is judged before the place, so a relay of wrong composition shows as
    // unclassified even while it holds a number. A waiting row without a place tells whether it
    // lacks the other members or its own arrival.
    if (FRelais && (isRelaisRow(row) || row.temporaire)) {
        if (isRelaisIncorrect(row))
            return getParticipantEtat(PARTICIPANT_ETAT_NON_CLASSE, false, kind);
        if (row.cross.rang > 0)
            return QString::number(row.cross.rang);
        if (!row.temporaire)
            return QStringLiteral("Aucun\r\nrang");
        return arrive(row) ? QStringLiteral("En attente\r\nmembres") : QStringLiteral("Aucune\r\narrivée");
    }
    if (row.cross.rang <= 0)
        return QStringLiteral("Aucun\r\nrang");
    QString s = QString::number(row.cross.rang);
    if (row.cross.rang_secondaire > 0) {
        rEleveCategories categories = row.inscription->eleve.categories;
        s += QStringLiteral("\r\n(") +
             getEleveCategoriePrincipaleLibelle(row.inscription->eleve.numec_eleve, categories) +
             QStringLiteral(" : ") + QString::number(row.cross.rang_secondaire) + QLatin1Char(')');
    }
    return s;
}

QString TRgCrossArrivees::tempsText(const rFinisher &row) const
{
    const TDateTime dt = row.cross.date_heure_arrivee;
    if (dt.isNull())
        return QString();
    if (const QString temps = crossTempsTexte(FStart, dt); !temps.isEmpty())
        return temps;
    // no start to count from: the time of day of the arrival, the day under it
    return dt.toDateTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("\r\n") + dateDisplay(dt);
}

QString TRgCrossArrivees::dossardText(const rFinisher &row) const
{
    return row.inscription->common.dossard > 0 ? QString::number(row.inscription->common.dossard)
                                               : QStringLiteral("Aucun dossard");
}

QString TRgCrossArrivees::eleveText(const rFinisher &row) const
{
    const rEleve &e = row.inscription->eleve;
    const QString nom = e.nom + QLatin1Char(' ') + e.prenom;
    // The second line depends on the kind of row: the members for a relay, the relay's name for a
    // waiting member, the runner's number otherwise.
    if (isRelaisRow(row))
        return crossRelaisLibelle(row.relais.nom) + QStringLiteral("\r\n") + row.relais.membres;
    if (row.temporaire)
        return nom + QStringLiteral("\r\n") + crossRelaisLibelle(row.inscription->relais.nom);
    return nom + QStringLiteral("\r\n") + e.numec_eleve;
}
