// The pool ranking: wins, set difference, point difference, then the
// priority set by hand; computed in memory, only the priorities are stored.
#include "core/uTools.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace {

// Appends n left-filled with "0" to the width; a negative number is written
// whole. Without a temporary string: a day's ranking writes thousands.
void appendNombre(QString &out, int n, int width = 0)
{
    // Room for any 32-bit int: ten digits and a sign at most, so to_chars cannot run out.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    const int length = int(r.ptr - buf);
    for (int i = length; n >= 0 && i < width; ++i)
        out.append(QLatin1Char('0'));
    out.append(QLatin1String(buf, length));
}

// Writes the difference so that ascending text order puts the best first. A difference of +3 gives
// 0P9996, 0 gives 0P9999 and -2 gives 1N0002: the leading 0 or 1 keeps every negative behind, and
// within each half the four digits grow as the result worsens. This holds while differences stay
// within four digits.
void appendDifference(QString &out, int nGagnes, int nPerdus)
{
    const int d = nGagnes - nPerdus;
    out.append(d >= 0 ? QLatin1String("0P") : QLatin1String("1N"));
    appendNombre(out, d >= 0 ? 9999 - d : -d, 4);
}

// What a day's reading is made of, in bytes given to addBytes(data, size): its entries'
// pool data and names, and its manager's pools as the reading left them (rebuilt
// or cleared since: read again).
template <class Add> void signatureLecture(TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &j,
                                           const TRaquettesJourneeManager &manager, Add &&addBytes)
{
    const auto add = [&](const auto &v) { addBytes(&v, qsizetype(sizeof v)); };
    // The length goes first, so that letters moving from one text to its neighbour (AB then C, A
    // then BC) still change the bytes.
    const auto addTexte = [&](const QString &t) {
        add(t.size());
        addBytes(t.constData(), t.size() * qsizetype(sizeof(QChar)));
    };
    add(tree.isJourneeWithPoules(j));
    add(manager.isChampionnatEquipe());
    // the match rule decides which matches count
    for (const bool b : {manager.regle.set.rencontre, manager.regle.set.badminton})
        add(b);
    for (const int n : {manager.regle.set.points, manager.regle.set.plafond, manager.regle.sets})
        add(n);
    add(manager.poules.size());
    for (const auto &p : manager.poules) {
        add(quintptr(p.get())); // the pool itself: rebuilt, it is read again
        add(p->matchs.size());
        add(p->classement.size());
    }
    for (const TInscription *i : j.inscriptions) {
        const rInscription &d = i->data;
        add(quintptr(i));
        // Padding bytes would hold arbitrary values and make two equal records compare as
        // different; a field that brings padding stops the build here.
        static_assert(std::has_unique_object_representations_v<decltype(recInscriptionRaquetteData::poule)>);
        add(raquettesOf(d).poule); // place, matches, scores and priority: integers only
        add(d.equipe.id);
        addTexte(d.equipe.nom);
        addTexte(d.eleve.numec_eleve);
        addTexte(d.eleve.nom);
        addTexte(d.eleve.prenom);
    }
}

// Written over the last one, in its room.
void noteSignatureLecture(QByteArray &s, TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &j,
                          const TRaquettesJourneeManager &manager)
{
    s.resize(0);
    signatureLecture(tree, j, manager,
                     [&s](const void *data, qsizetype size) { s.append(static_cast<const char *>(data), size); });
}

// Compared as it is walked: nothing is built for a day read already.
bool isSameSignatureLecture(const QByteArray &signature, TInscriptionsExpertRaquettes &tree,
                            const TInscriptionsExpertJournee &j, const TRaquettesJourneeManager &manager)
{
    // An empty signature never matches, so the first reading always takes place. The size test
    // comes before memcmp to keep it inside the stored bytes, and pos advances even after a
    // difference because the walk cannot be stopped midway.
    qsizetype pos = 0;
    bool bSame = !signature.isEmpty();
    signatureLecture(tree, j, manager, [&](const void *data, qsizetype size) {
        bSame = bSame && pos + size <= signature.size() &&
                std::memcmp(signature.constData() + pos, data, size_t(size)) == 0;
        pos += size;
    });
    // A stored signature longer than the walk is a difference too, for instance when the last
    // entry has gone.
    return bSame && pos == signature.size();
}

} // namespace

// Brings the pools up to date with the entries, doing nothing when the signature shows that
// neither has changed. A day with pools goes through the full ranking, which rebuilds the pools
// and notes the signature itself; any other day only gets its distribution and matches.
void TRaquettesJourneeManager::lirePoules(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
{
    if (isSameSignatureLecture(FLecture, tree, journee, *this))
        return;
    if (tree.isJourneeWithPoules(journee)) {
        calculatePoulesMatchsClassement(tree, journee);
        return;
    }
    poules.clear();
    fillRepartitionPoules(journee, tree.feedbacks);
    fillPoulesMatchs(journee, tree.feedbacks);
    // Noted after the rebuild, since the signature holds the addresses and sizes of the new pools;
    // taken earlier it would never match again.
    noteSignatureLecture(FLecture, tree, journee, *this);
    FLectureClassee = false;
}

// Gives the ranking and its lines, from the last calculation when that one ranked the day and
// nothing has changed since. The lines are put back because tree.feedbacks may have been
// overwritten in between.
void TRaquettesJourneeManager::classePoules(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
{
    if (FLectureClassee && tree.isJourneeWithPoules(journee) &&
        isSameSignatureLecture(FLecture, tree, journee, *this)) {
        tree.feedbacks = FLignesClassement;
        return;
    }
    calculatePoulesMatchsClassement(tree, journee);
}

QString TRaquettesManagerPouleMatchClassement::getClassementDifferenceIdentifiant(int nGagnes, int nPerdus)
{
    QString out;
    appendDifference(out, nGagnes, nPerdus);
    return out;
}

// Builds the text by which the pool's map orders its records. The part before the bar decides the
// rank: wins are taken from 9999 so that more wins sort first, then come set difference, point
// difference and priority, lowest first. With 2 wins, sets 4-1, points 55-40 and priority 0 it
// reads 9997, 0P9996, 0P9984, 0000. The identifier after the bar keeps the keys of tied students
// distinct, so neither is lost from the map; the VALEURS part is for reading.
QString TRaquettesManagerPouleMatchClassement::getClassementIdentifiant() const
{
    const auto &p = data.points;
    const auto &s = data.sets;
    QString k;
    k.reserve(160 + identifiant.size());
    k += u"SORT{VICTOIRES:";
    appendNombre(k, 9999 - victoires, 4);
    k += u";DIFF_SETS:";
    appendDifference(k, s.gagnes, s.perdus);
    k += u"DIFF_PTS:";
    appendDifference(k, p.gagnes, p.perdus);
    k += u"PRIORITE:";
    appendNombre(k, data.priorite, 4);
    k += u"|ID:";
    k += identifiant;
    k += u"}, VALEURS{VICTOIRES:";
    appendNombre(k, victoires, 2);
    for (const auto &[label, gagnes, perdus] :
         {std::tuple{u";POINTS:", p.gagnes, p.perdus}, std::tuple{u";SETS:", s.gagnes, s.perdus}}) {
        k += label;
        appendNombre(k, gagnes, 4);
        k += u'/';
        appendNombre(k, perdus, 4);
        k += u'/';
        appendNombre(k, gagnes - perdus, 4);
    }
    k += u";}";
    return k;
}

// True when two keys agree up to the bar, that is on wins, both differences and priority: such
// students share a rank.
bool TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(const QString &sKey1, const QString &sKey2)
{
    return QStringView(sKey1).left(sKey1.indexOf(QLatin1Char('|'))) ==
           QStringView(sKey2).left(sKey2.indexOf(QLatin1Char('|')));
}

// Rebuilds the day's pools and ranks them, writing the trace to tree.feedbacks. Each pool takes
// two passes: its matches are first added up per student, then each total becomes a sort key,
// which cannot be built before the last match is counted. A day without pools returns with pools,
// lines and signature untouched.
void TRaquettesJourneeManager::calculatePoulesMatchsClassement(TInscriptionsExpertRaquettes &tree,
                                                               TInscriptionsExpertJournee &journee)
{
    if (!tree.isJourneeWithPoules(journee))
        return;
    QStringList &feedbacks = tree.feedbacks;
    // rebuilt from the entries, so that matches generated since do not linger
    poules.clear();
    fillRepartitionPoules(journee, feedbacks);
    fillPoulesMatchs(journee, feedbacks);
    // Drops whatever lines were there, including any added by the two fills above, so that the
    // trace starts at the day's heading.
    feedbacks.clear();
    feedbacks << QStringLiteral("Compétition/Epreuve/Journée : %1/%2/%3")
                     .arg(journee.data.competition)
                     .arg(journee.data.epreuve)
                     .arg(journee.data.numero);
    // Looked up by student number below; a student entered more than once keeps the priority of
    // the first entry.
    QHash<QString, int> priorites;
    for (const TInscription *i : std::as_const(journee.inscriptions))
        if (!priorites.contains(i->data.eleve.numec_eleve))
            priorites.insert(i->data.eleve.numec_eleve, raquettesOf(i->data).poule.classement.priorite);
    const auto n = [](int v) { return QString::number(v); };
    const auto paire = [&](QStringView label, int a, int b) {
        QString l;
        l.reserve(label.size() + 16);
        l += label;
        appendNombre(l, a);
        l += u" / ";
        appendNombre(l, b);
        feedbacks << l;
    };
    for (const auto &p : poules) {
        feedbacks << QStringLiteral("Poule ") + n(p->numero);
        // Totals by student identifier, for this pool only.
        std::map<QString, std::unique_ptr<TRaquettesManagerPouleMatchClassement>, TRaquettesKeyLess> travail;
        QVector<int> &restants = p->restants;
        restants.clear();
        for (const auto &m : p->matchs) {
            QString ligne;
            ligne.reserve(32 + m->p1.description.size() + m->p1.identifiant.size() + m->p2.description.size() +
                          m->p2.identifiant.size());
            ligne += u"   Match ";
            appendNombre(ligne, m->numero);
            ligne += u" : ";
            for (const recRaquettesPouleMatchCote *cote : {&m->p1, &m->p2}) {
                if (cote == &m->p2)
                    ligne += u" / ";
                ligne += cote->description;
                ligne += u" (";
                ligne += cote->identifiant;
                ligne += u')';
            }
            feedbacks << ligne;
            const recGetPouleMatchPoints r = getPouleMatchPoints(m->p1.sets, m->p2.sets, regle);
            // A match without a winner is still to be played, yet the points and sets counted for
            // it are added to the totals below.
            if (r.vainqueur == 0)
                restants << m->numero;
            feedbacks << QStringLiteral("   Points");
            paire(u"     Gagnes     ", r.p1.points.gagnes, r.p2.points.gagnes);
            paire(u"     Perdus     ", r.p1.points.perdus, r.p2.points.perdus);
            paire(u"     Différence ", r.p1.points.gagnes - r.p1.points.perdus,
                  r.p2.points.gagnes - r.p2.points.perdus);
            feedbacks << QStringLiteral("   Sets");
            paire(u"     Gagnes     ", r.p1.sets.gagnes, r.p2.sets.gagnes);
            paire(u"     Perdus     ", r.p1.sets.perdus, r.p2.sets.perdus);
            paire(u"     Différence ", r.p1.sets.gagnes - r.p1.sets.perdus, r.p2.sets.gagnes - r.p2.sets.perdus);
            const int v1 = recPouleMatchClassement_isVictoire(r.p1);
            const int v2 = recPouleMatchClassement_isVictoire(r.p2);
            paire(u"   Victoire     ", v1, v2);
            for (const auto &[cote, compte, victoire] :
                 {std::tuple{&m->p1, &r.p1, v1}, std::tuple{&m->p2, &r.p2, v2}}) {
                // The first match of a student creates an empty slot here, filled just below;
                // later matches add to the same record.
                auto &record = travail[cote->identifiant];
                if (!record) {
                    record = std::make_unique<TRaquettesManagerPouleMatchClassement>();
                    record->identifiant = cote->identifiant;
                    record->data.priorite = priorites.value(cote->identifiant, 0);
                }
                record->data.points.gagnes += compte->points.gagnes;
                record->data.points.perdus += compte->points.perdus;
                record->data.sets.gagnes += compte->sets.gagnes;
                record->data.sets.perdus += compte->sets.perdus;
                record->victoires += victoire;
            }
        }
        p->classement.clear();
        // The key is computed before the record is moved, as it reads the record's totals. An
        // unfinished pool is filled as well, so that its students' figures can still be fetched.
        for (auto &[id, record] : travail) {
            const QString key = record->getClassementIdentifiant();
            p->classement.emplace(key, std::move(record));
        }
        std::sort(restants.begin(), restants.end());
        if (!p->isTerminee()) {
            feedbacks << QStringLiteral("   Pas de classement : poule non terminée");
            continue;
        }
        feedbacks << QStringLiteral("   Classement :");
        int position = 0;
        // Numbers the lines one by one in key order, ties included; shared ranks are worked out in
        // getPouleClassementData.
        for (const auto &[key, record] : p->classement)
            feedbacks << QStringLiteral("   ") + key + QStringLiteral(" : C") + n(++position);
    }
    // Comes last because the signature includes the size of each pool's ranking. The lines are
    // copied with it for classePoules to give back.
    noteSignatureLecture(FLecture, tree, journee, *this);
    FLectureClassee = true;
    FLignesClassement = feedbacks;
}

// Finds the student's record in the pool and sets its rank on the way, so data.classement is only
// current after this call. Returns null when the pool is not found or the student has no record in
// it. The record still belongs to the pool and must not be kept across a recalculation.
TRaquettesManagerPouleMatchClassement *TRaquettesJourneeManager::getPouleClassementData(const rInscription &inscription)
{
    const TRaquettesManagerPoule *poule = findPoule(raquettesOf(inscription).poule.numero);
    if (!poule)
        return nullptr;
    // a pool with a match to play has no places
    if (!poule->isTerminee()) {
        for (const auto &[key, record] : poule->classement)
            if (record->identifiant == inscription.eleve.numec_eleve) {
                // Rank 0 means no place yet; the totals in the record remain usable.
                record->data.classement = 0;
                return record.get();
            }
        return nullptr;
    }
    int rang = 0;
    const QString *precedente = nullptr;
    for (const auto &[key, record] : poule->classement) {
        // The rank only rises when the sorting part changes, and by one: for four students with
        // the middle two tied, the ranks are 1, 2, 2, 3.
        if (!precedente || !TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(*precedente, key))
            ++rang;
        precedente = &key;
        if (record->identifiant == inscription.eleve.numec_eleve) {
            record->data.classement = rang;
            return record.get();
        }
    }
    return nullptr;
}

// The rank from 1, or 0 for a student without a pool or record and for a pool still being played.
int TRaquettesJourneeManager::getPouleClassement(const rInscription &inscription)
{
    const TRaquettesManagerPouleMatchClassement *r = getPouleClassementData(inscription);
    return r ? r->data.classement : 0;
}

// Lists the matches left to play as the last ranking noted them in restants, by pool number and
// then match number; pools numbered 0 or below are left out. When lignes is given, the same
// matches are appended to it with both sides' descriptions, after whatever it already holds.
QStringList TRaquettesJourneeManager::matchsPoulesRestants(QStringList *lignes) const
{
    std::vector<const TRaquettesManagerPoule *> ordre;
    for (const auto &p : poules)
        if (p->numero > 0)
            ordre.push_back(p.get());
    // Pointers are sorted rather than the pools, whose own order stays as it is in this const
    // method.
    std::sort(ordre.begin(), ordre.end(), [](auto *a, auto *b) { return a->numero < b->numero; });
    QStringList numeros;
    for (const TRaquettesManagerPoule *p : ordre)
        for (int numero : p->restants) {
            const QString n = QStringLiteral("Poule %1 - M%2").arg(p->numero).arg(numero);
            numeros << n;
            if (!lignes)
                continue;
            for (const auto &m : p->matchs)
                if (m->numero == numero)
                    *lignes << n + QStringLiteral(" : ") + m->p1.description + QStringLiteral(" - ") +
                                   m->p2.description;
        }
    return numeros;
}
