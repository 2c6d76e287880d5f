/*
 * Fills the datasets behind the racket reports: pool lists, rankings and schedules, match sheets,
 * draws, final rankings and the pre-round. A print method calls its prepare method, which loads
 * the template and fills ClientDataSetMain, and shows the report when that succeeds. The fill
 * methods that walk the tree go day by day through forEachJournee or the match walkers built on
 * it; those walkers make a day current before reading its pools or pre-round. The reports share
 * one dataset, one report and sReportFile, so preparing a print replaces the data of the one
 * before. Rows are ordered by text keys, hence the zero-padding.
 */
#include "sports/racket/dmPrintRaquettes.h"

#include "core/aCompetitions.h"
#include "core/uDateTools.h"
#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgSortCompetitions.h"
#include "sports/racket/rules/rgRaquettesClassementFinal.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

const QString SEPARATEUR = QStringLiteral(" - ");
// Sorts after every pool of its day.
const QString SANS_POULE_X = QStringLiteral("999");

// Each list names the columns of one dataset, split by semicolons. The fill method that uses it
// looks the columns up by these same names, and sorts on some of those ending in _X, so a name is
// changed in both places at once.
const QString POULES_FIELDS = QStringLiteral(
    "REGROUPEMENT_X;REGROUPEMENT;POULE_X;POULE;ORDRE_X;ORDRE;PARTICIPANT;ASSOCIATION;VILLE;TERRITOIRE;EQUIPE;"
    "EQUIPE_PARTICIPANTS");
const QString CLASSEMENT_FIELDS =
    QStringLiteral("REGROUPEMENT_X;REGROUPEMENT;POULE_X;POULE;POULE_ATTENTE;PLACE_X;PLACE;PARTICIPANT;"
                   "PARTICIPANT_LIBELLE;EQUIPE;EQUIPE_PARTICIPANTS;ASSOCIATION;EQUIPE_ASSOCIATION;VICTOIRES;DIFF_SETS;"
                   "DIFF_POINTS;RANG");

// SETC1 to SETC7 hold the points of the first side and SETV1 to SETV7 those of the second. Their
// count is SETS_MAX; raising one without the other leaves columns unknown or unfilled.
const QString MATCHS_FIELDS = QStringLiteral(
    "REGROUPEMENT_X;REGROUPEMENT;POULE_X;POULE;NUMERO_X;NUMERO;PARTICIPANT_1;PARTICIPANT_2;PARTICIPANT_1_LIBELLE;"
    "PARTICIPANT_2_LIBELLE;SETC1;SETC2;SETC3;SETC4;SETC5;SETC6;SETC7;SETV1;SETV2;SETV3;SETV4;SETV5;SETV6;SETV7;"
    "EQUIPE_1;EQUIPE_2;EQUIPE_PARTICIPANTS_1;EQUIPE_PARTICIPANTS_2;ASS_1_1;ASS_1_2;ASS_1_3;ASS_2_1;ASS_2_2;ASS_2_3;"
    "EQUIPE_ASS_1_1;EQUIPE_ASS_2_1;EQUIPE_ASS_1_2;EQUIPE_ASS_2_2;");
// C1 and C2 hold pool and match or match and pool, as the model asks, so their labels travel in
// the row beside the values.
const QString ECHEANCIER_FIELDS = QStringLiteral(
    "REGROUPEMENT_X;REGROUPEMENT;C1_VALUE;C1_LIBELLE;C2_VALUE;C2_LIBELLE;PARTICIPANT_1;PARTICIPANT_2;"
    "PARTICIPANT_1_LIBELLE;PARTICIPANT_2_LIBELLE;EQUIPE_1;EQUIPE_2;EQUIPE_PARTICIPANTS_1;EQUIPE_PARTICIPANTS_2;"
    "ASS_1_1;ASS_1_2;ASS_1_3;ASS_2_1;ASS_2_2;ASS_2_3;EQUIPE_ASS_1_1;EQUIPE_ASS_2_1;EQUIPE_ASS_1_2;EQUIPE_ASS_2_2;"
    "SORT_X");
const QString CLASSEMENT_FINAL_FIELDS =
    QStringLiteral("REGROUPEMENT_X;REGROUPEMENT;PLACE_X;PLACE;EQUIPE_INDIVIDUEL;PARTICIPANT;ASS_SIGLE;ASS_NOM;"
                   "ETAB_NOM;ETAB_VILLE;TERRITOIRE_SIGLE;TERRITOIRE;EQUIPE;EQUIPE_PARTICIPANTS;IDENTIFIANT;");
const QString FEUILLES_TT_FIELDS = QStringLiteral(
    "SORT_X;COMPETITION_LIB_L;J1_1_L;J1_2_L;J1_A_1_L;J1_A_2_L;J2_1_L;J2_2_L;J2_A_1_L;J2_A_2_L;MATCH_L;IDENTIFIANT_L;"
    "COMPETITION_LIB_R;J1_1_R;J1_2_R;J1_A_1_R;J1_A_2_R;J2_1_R;J2_2_R;J2_A_1_R;J2_A_2_R;MATCH_R;IDENTIFIANT_R;");
const QString FEUILLES_TT_EQUIPE_FIELDS = QStringLiteral(
    "NEW_PAGE_X;REGROUPEMENT_X;REGROUPEMENT;COMPETITION_LIB;MATCH_LIB;PM_1;PM_2;EN_1_1;EV_1_1;EN_1_2;EV_1_2;EN_2_1;"
    "EV_2_1;EN_2_2;EV_2_2;PARTICIPANT_1;ASS_1;PARTICIPANT_2;ASS_2;PARTICIPANT2_1;PARTICIPANT2_2;POULE;NUMERO;TOTAL_X;"
    "TOTAL;");
const QString FEUILLES_BADMINTON_FIELDS = QStringLiteral(
    "NEW_PAGE_X;REGROUPEMENT_X;REGROUPEMENT;COMPETITION_LIB;MATCH_LIB;PARTICIPANT_1;ASS_1_1;ASS_1_2;ASS_1_3;"
    "PARTICIPANT_2;ASS_2_1;ASS_2_2;ASS_2_3;POULE;NUMERO;TOTAL_X;TOTAL;");
// A team badminton meeting: five matches of 15 points each.
constexpr int BADMINTON_RENCONTRES = 5;
// The running totals printed on the sheets are multiples of it: 15, 30, 45, 60 and 75 for a team
// meeting, 15 alone for an individual match.
constexpr int BADMINTON_POINTS_RENCONTRE = 15;
constexpr int SETS_MAX = 7;
const QColor HIDE_MEMO_COLOR(240, 240, 240);

// Writes a report's fields by column number: each name is looked up once a
// report rather than on every row (a lookup walks every column).
class TLignes {
public:
    // Build it after initClientDatasetFieldDefs, since the column numbers it hands out and keeps
    // belong to the layout just defined. It holds a reference, so the dataset must outlive it.
    explicit TLignes(TMemDataset &ds) : FDs(ds) {}
    void set(const QString &field, const QVariant &value) { FDs.setValue(index(field), value); }
    // The pool prints resolve their columns before the first row, then write by number.
    int col(const char *field) const { return FDs.fieldIndex(QLatin1String(field)); }
    // By number there is no look-up at all, which suits the reports with many rows; the text goes
    // through setText instead of a QVariant.
    void set(int field, QString value) { FDs.setText(field, std::move(value)); }

private:
    int index(const QString &field)
    {
        // The first use of a name inserts its number, whatever fieldIndex answers; later rows find
        // it in the hash.
        auto it = FIndex.constFind(field);
        if (it == FIndex.cend())
            it = FIndex.insert(field, FDs.fieldIndex(field));
        return *it;
    }
    TMemDataset &FDs;
    QHash<QString, int> FIndex;
};

// Zero-padded, as the sort keys need; written by hand, the generic
// formatting was a tenth of the prints' time.
QString digits(int n, int width)
{
    // Negative numbers take the generic path, because the loop below works on an unsigned value
    // and writes no sign.
    if (n < 0)
        return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    // Starts with all zeros and writes digits from the right: 42 in width 3 goes 000, 002, 042.
    // The number 0 takes no turn of the loop and gives 000.
    QString s(width, u'0');
    int i = width;
    auto v = unsigned(n);
    while (v > 0 && i > 0) {
        s[--i] = QChar(u'0' + v % 10);
        v /= 10;
    }
    // Digits left over mean the number is wider than asked; it is then given whole, not cut: 1234
    // in width 3 gives 1234. Such a key no longer sorts by value among the 3-digit ones, so pick a
    // width that holds the largest number.
    return v > 0 ? QString::number(n).rightJustified(width, u'0') : s;
}

QString participantNom(const TInscription &i)
{
    return i.data.eleve.nom % QLatin1Char(' ') % i.data.eleve.prenom;
}

// The texts of small numbers a report repeats on its rows (pools, places, match
// numbers), each made once a report.
class TNombres {
public:
    // Each kind of text has its own vector, because the same number reads differently in each: 7
    // gives 7, 007 or Poule 7.
    QString texte(int n)
    {
        return get(FTextes, n, [](int v) { return QString::number(v); });
    }
    QString cle(int n)
    {
        return get(FCles, n, [](int v) { return digits(v, 3); });
    } // 3 digits
    QString poule(int n)
    {
        return get(FPoules, n, [](int v) { return QStringLiteral("Poule ") + QString::number(v); });
    }
    // a set's points as raquetteSetTexte writes them
    QString set(const recInscriptionRaquetteMatchSetsData &d)
    {
        // A plain score of 0 or more comes from the shared numbers; a set with a state above 0, or
        // with negative points, is worded by raquetteSetTexte and not kept.
        return d.etat > 0 || d.points < 0 ? raquetteSetTexte(d) : texte(d.points);
    }

private:
    template <class F> static QString get(QVector<QString> &textes, int n, F &&make)
    {
        // Numbers outside 0 to 999 are made each time and not kept, which bounds the vector and
        // covers negative differences of sets or points, since a vector has no negative index.
        if (n < 0 || n >= 1000)
            return make(n);
        // The vector grows to the largest number seen and the gaps hold null strings; null means
        // not made yet. The text is returned as a copy, so a later resize cannot leave a caller
        // with a dangling reference.
        if (n >= textes.size())
            textes.resize(n + 1);
        QString &t = textes[n];
        if (t.isNull())
            t = make(n);
        return t;
    }
    QVector<QString> FTextes, FCles, FPoules;
};

// The texts of an entry the match prints repeat for each of its matches, made
// once a report and on first use.
class TTextesInscriptions {
public:
    // The value of each name is both its place in FTextes and its bit in FFaits. COUNT must stay
    // last, as it sizes the array.
    enum eTexte {
        Nom,
        AssociationTerritoireCourt,
        AssociationTerritoire,
        AssociationNomCourt,
        AssociationNom,
        Ville,
        Territoire,
        COUNT
    };
    // The texts of one entry; read them with get() while no other entry is asked.
    class Textes {
    public:
        QString get(eTexte t)
        {
            // A bit marks a text as made, so an empty one is not built again. Ville, for instance,
            // is number 5 and its mask is 32.
            if (!(FFaits & (1u << t))) {
                FTextes[t] = make(t);
                FFaits |= 1u << t;
            }
            return FTextes[t];
        }

    private:
        friend class TTextesInscriptions;
        QString make(eTexte t) const;
        const TInscription *FItem = nullptr;
        unsigned FFaits = 0;
        QString FTextes[COUNT];
    };
    Textes &of(const TInscription &i)
    {
        // The key is the address of the entry, so entries must stay in place while this object
        // lives. An unknown entry gets an empty record here; adding one may move the others, which
        // is why the reference must not be kept past the next call.
        Textes &t = FTextes[&i];
        t.FItem = &i;
        return t;
    }

private:
    QHash<const TInscription *, Textes> FTextes;
};

QString TTextesInscriptions::Textes::make(eTexte t) const
{
    using P = TDataModulePrintRaquettes;
    // Called from get, at most once per text of a record. The Court variants pass true for bShort,
    // whose meaning differs between getAssociationAndTerriroire and getAssociationNom.
    switch (t) {
    case Nom:
        return participantNom(*FItem);
    case AssociationTerritoireCourt:
        return P::getAssociationAndTerriroire(*FItem, true);
    case AssociationTerritoire:
        return P::getAssociationAndTerriroire(*FItem, false);
    case AssociationNomCourt:
        return P::getAssociationNom(*FItem, true);
    case AssociationNom:
        return P::getAssociationNom(*FItem, false);
    case Ville:
        return P::getAssociationVille(*FItem, false);
    case Territoire:
        return P::getTerritoire(*FItem, false);
    case COUNT:
        break;
    }
    return {};
}

// Every day of the tree with its competition and event names, in tree order.
template <class F> void forEachJournee(TInscriptionsExpertRaquettes &tree, F &&f)
{
    // Filtering is left to f, which returns early for a day it does not want; days without a
    // manager are passed too.
    for (const auto &c : tree.competitions)
        for (const auto &e : c->epreuves)
            for (const auto &j : e->journees)
                f(c->data.libelle, e->data.libelle, *j);
}

// The texts of a day every row of it repeats, made once a day (the sort keys are costly).
struct recJourneeTextes {
    QString competition;
    QString epreuve;
    QString key; // getJourneeKey
    QString titre;
    QString titreDebug;         // with its key in debug mode
    QString prefixe;            // getPrefixeChampionnat
    QString competitionEpreuve; // "Compétition - Epreuve"
};

recJourneeTextes textesJournee(const QString &sCompetition, const QString &sEpreuve,
                               const TInscriptionsExpertJournee &j)
{
    using P = TDataModulePrintRaquettes;
    // The values follow the order of the fields of recJourneeTextes, as aggregate initialisation
    // requires; a field added in the middle needs its value at the same place here. Outside debug
    // mode both titles are equal.
    return {sCompetition,
            sEpreuve,
            P::getJourneeKey(sCompetition, sEpreuve, j),
            P::getJourneeTitle(sCompetition, sEpreuve, j, false),
            P::getJourneeTitle(sCompetition, sEpreuve, j, true),
            P::getPrefixeChampionnat(),
            sCompetition + SEPARATEUR + sEpreuve};
}

// A side as the sheets name it: its team in team championships, else the player.
QString nomCote(const TInscription &i, bool bEquipe)
{
    return bEquipe ? i.data.equipe.nom : participantNom(i);
}

// Two sheets a row: the 1st, 3rd... open a row and fill its fields ending in "_L",
// the 2nd, 4th... those ending in "_R"; fill(k, set) writes sheet k through set(field, value).
template <class F> void fillDeuxParLigne(TMemDataset &ds, TLignes &w, qsizetype n, F &&fill)
{
    // k counts from 0, so even sheets go left. Three sheets give two rows: 0 and 1 in the first,
    // posted after the right one, and 2 alone in the second, posted because it is the last, with
    // its _R fields left unset.
    for (qsizetype k = 0; k < n; ++k) {
        const bool bGauche = k % 2 == 0;
        if (bGauche)
            ds.append();
        const QString s = bGauche ? QStringLiteral("_L") : QStringLiteral("_R");
        // The suffix is added here, so fill names a field once and needs no knowledge of the side
        // it writes.
        fill(k, [&](const char *field, const QString &value) { w.set(QLatin1String(field) + s, value); });
        if (!bGauche || k == n - 1)
            ds.post();
    }
}

// A day's pools by number (they stand in the order of their first entry): a report keyed
// on the pool then gets its rows in order, each placed after the one before.
std::vector<const TRaquettesManagerPoule *> poulesParNumero(const TRaquettesJourneeManager &manager)
{
    // The pointers are borrowed from the manager and hold until its pools are rebuilt, so use them
    // before the day is read again.
    std::vector<const TRaquettesManagerPoule *> poules;
    poules.reserve(manager.poules.size());
    for (const auto &p : manager.poules)
        poules.push_back(p.get());
    std::stable_sort(
        poules.begin(), poules.end(),
        [](const TRaquettesManagerPoule *a, const TRaquettesManagerPoule *b) { return a->numero < b->numero; });
    return poules;
}

// Every pool match of the days of one competition and event (-9999: all), pools by
// number; within a pool, the matches in its order, or by number with bParNumero.
void forEachPouleMatch(TDataModulePrintRaquettes &dm, TInscriptionsExpertRaquettes &tree, int nCompetition,
                       int nEpreuve, bool bParNumero,
                       const std::function<void(const recJourneeTextes &textes, TInscriptionsExpertJournee &journee,
                                                int nSets, int nPoule, const TRaquettesManagerPouleMatch &match)> &f)
{
    std::vector<const TRaquettesManagerPouleMatch *> matchs;
    forEachJournee(tree, [&](const QString &sCompetition, const QString &sEpreuve, TInscriptionsExpertJournee &j) {
        TRaquettesJourneeManager *manager = tree.journeeManager(j);
        // Each filter is ignored when it is EMPTY_INT_ID, so a caller can ask for a competition
        // with all of its events.
        if (!manager || (nCompetition != EMPTY_INT_ID && j.data.competition != nCompetition) ||
            (nEpreuve != EMPTY_INT_ID && j.data.epreuve != nEpreuve))
            return;
        // The pools are read here, before anything below looks at them; a day filtered out above
        // is neither read nor made current.
        dm.lireJournee(tree, j, *manager);
        // The number of sets belongs to the event's parameters, not to the match, and is passed on
        // so that callers know which set columns are in play.
        const int nSets = tree.getParametresNombreDeSets(tree.getParametres(j.data.competition, j.data.epreuve));
        const recJourneeTextes textes = textesJournee(sCompetition, sEpreuve, j);
        for (const TRaquettesManagerPoule *poule : poulesParNumero(*manager)) {
            matchs.clear();
            for (const auto &m : poule->matchs)
                matchs.push_back(m.get());
            // Sorting touches the borrowed pointers, not the manager's own list, so the pool keeps
            // its order.
            if (bParNumero)
                std::stable_sort(matchs.begin(), matchs.end(),
                                 [](const TRaquettesManagerPouleMatch *a, const TRaquettesManagerPouleMatch *b) {
                                     return a->numero < b->numero;
                                 });
            for (const TRaquettesManagerPouleMatch *m : matchs)
                f(textes, j, nSets, poule->numero, *m);
        }
    });
}

} // namespace

TDataModulePrintRaquettes::TDataModulePrintRaquettes()
{
    // The report reads the rows through this name. It is given the address of ClientDataSetMain,
    // so the fill methods refill that dataset rather than swap it for another.
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetMain);
}

bool TDataModulePrintRaquettes::prepare(const QString &sFileName)
{
    // Kept for reportBeforePrint, which tells the pool match list from the other reports by this
    // path.
    sReportFile = GetCommonAppDataDirectoryReport() + sFileName;
    // Without its template the print stops here: the callers return false and fill nothing more.
    if (!loadPrintTemplate(sFileName, false, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    return true;
}

// Most prepare and print pairs below follow this pattern: prepare loads the template, then fills
// the rows, and print shows the report when prepare answers true. prepare can be called by itself
// to get a filled report without showing it.
bool TDataModulePrintRaquettes::preparePoules(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                              int nJournee)
{
    if (!prepare(RAQUETTES_POULES_FILENAME))
        return false;
    fillPoules(tree, nCompetition, nEpreuve, nJournee);
    return true;
}

void TDataModulePrintRaquettes::printPoules(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                            int nJournee)
{
    if (preparePoules(tree, nCompetition, nEpreuve, nJournee))
        displayReport(report);
}

bool TDataModulePrintRaquettes::preparePoulesClassement(TInscriptionsExpertRaquettes &tree, bool bSortantsSeulement)
{
    // The flag chooses the template and is passed on to the fill method, which then keeps the
    // sides placed after the first nb_sortants_par_poule places; both must agree.
    if (!prepare(bSortantsSeulement ? RAQUETTES_POULES_SORTANTS_FILENAME : RAQUETTES_POULES_CLASSEMENT_FILENAME))
        return false;
    fillPoulesClassement(tree, bSortantsSeulement);
    return true;
}

void TDataModulePrintRaquettes::printPoulesClassement(TInscriptionsExpertRaquettes &tree)
{
    if (preparePoulesClassement(tree, false))
        displayReport(report);
}

void TDataModulePrintRaquettes::printPoulesSortants(TInscriptionsExpertRaquettes &tree)
{
    if (preparePoulesClassement(tree, true))
        displayReport(report);
}

bool TDataModulePrintRaquettes::preparePoulesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetition)
{
    if (!prepare(tree.isChampionnatEquipe() ? RAQUETTES_POULES_MATCHS_EQUIPE_FILENAME
                                            : RAQUETTES_POULES_MATCHS_FILENAME))
        return false;
    fillPoulesMatchs(tree, nCompetition);
    return true;
}

void TDataModulePrintRaquettes::printPoulesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetition)
{
    if (preparePoulesMatchs(tree, nCompetition))
        displayReport(report);
}

bool TDataModulePrintRaquettes::preparePoulesMatchsEcheancier(TInscriptionsExpertRaquettes &tree, int nCompetition,
                                                              int nModele)
{
    if (!prepare(RAQUETTES_POULES_ECHEANCIER_FILENAME))
        return false;
    // nModele 1 lists by pool, any other value by match number.
    fillPoulesMatchsEcheancier(tree, nCompetition, nModele);
    return true;
}

void TDataModulePrintRaquettes::printPoulesMatchsEcheancier(TInscriptionsExpertRaquettes &tree, int nCompetition,
                                                            int nModele)
{
    if (preparePoulesMatchsEcheancier(tree, nCompetition, nModele))
        displayReport(report);
}

bool TDataModulePrintRaquettes::preparePoulesClassementFinal(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                             int nEpreuveId)
{
    if (!prepare(RAQUETTES_POULES_CLASSEMENT_FINAL_FILENAME))
        return false;
    fillPoulesClassementFinal(tree, nCompetId, nEpreuveId);
    return true;
}

void TDataModulePrintRaquettes::printPoulesClassementFinal(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                           int nEpreuveId)
{
    if (preparePoulesClassementFinal(tree, nCompetId, nEpreuveId))
        displayReport(report);
}

QString TDataModulePrintRaquettes::feuillesMatchsFileName(bool bBadminton, bool bEquipe, eTypeSport type,
                                                          const QString &sGenres)
{
    // Every name starts with this base. An elite team championship in table tennis gives
    // raquettes_poules_feuilles_matchs_equipe_elite.fr3, an individual one
    // raquettes_poules_feuilles_matchs_tt.fr3, and badminton looks at neither type nor sexes.
    const QString base = QStringLiteral("raquettes_poules_feuilles_matchs");
    if (bBadminton)
        return base + (bEquipe ? QStringLiteral("_equipe.fr3") : QStringLiteral(".fr3"));
    if (!bEquipe)
        return base + QStringLiteral("_tt.fr3");
    switch (type) {
    case ts_PromotionnelMixte:
        return base + QStringLiteral("_equipe_promomixte.fr3");
    case ts_Elite:
        return base + QStringLiteral("_equipe_elite.fr3");
    case ts_Promotionnel:
        return base + QStringLiteral("_equipe_promo.fr3");
    // Here the sexes decide: exactly F takes _equipe_tt_f, and any other text, an empty one
    // included, takes _equipe_tt_m.
    default:
        return base + (sGenres == QLatin1String("F") ? QStringLiteral("_equipe_tt_f.fr3")
                                                     : QStringLiteral("_equipe_tt_m.fr3"));
    }
}

bool TDataModulePrintRaquettes::preparePoulesFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                            int nEpreuveId)
{
    // The same flag picks the template and the fill method. The two sports use different columns,
    // so a sheet filled by the other method would find fields missing.
    const bool bBadminton = isChampionnatRaquetteBadminton(igCurrentChampionnat);
    if (!prepare(feuillesMatchsFileName(bBadminton, tree.isChampionnatEquipe(), igCurrentChampionnat.typeSport(),
                                        getGenresCompetition(nCompetId, nEpreuveId))))
        return false;
    if (bBadminton)
        fillPoulesFeuillesMatchs_Badminton(tree, nCompetId, nEpreuveId);
    else
        fillPoulesFeuillesMatchs_TennisTable(tree, nCompetId, nEpreuveId);
    return true;
}

void TDataModulePrintRaquettes::printPoulesFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                          int nEpreuveId)
{
    if (preparePoulesFeuillesMatchs(tree, nCompetId, nEpreuveId))
        displayReport(report);
}

void TDataModulePrintRaquettes::reportBeforePrint(TReportComponent &component)
{
    // Set cells of the pool match list are handled here; every other component, and one that is no
    // memo, keeps the base class's treatment.
    TReportMemo *memo = component.asMemo();
    if (!memo || !sReportFile.contains(RAQUETTES_POULES_MATCHS_FILENAME) ||
        !component.name.contains(QLatin1String("MemoSet"))) {
        TReportDataModule::reportBeforePrint(component);
        return;
    }
    // MemoSetC3 reads SETC3
    const bool bHide = ClientDataSetMain.asString(component.name.mid(4).toUpper()) == RAQUETTES_HIDE_MEMO;
    // Both branches set the colours, because the same cell is printed again for the next row and
    // would otherwise stay grey after a hidden set.
    memo->fill = bHide ? HIDE_MEMO_COLOR : QColor();
    memo->font.color = bHide ? HIDE_MEMO_COLOR : QColor(Qt::black);
    // a set the match does not play prints as a grey cell: its marker is no text a reader copies or finds
    if (bHide)
        memo->text.clear();
}

void TDataModulePrintRaquettes::lireJournee(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                            TRaquettesJourneeManager &manager)
{
    // The day is made current first, then its pools are read for it. The reports that walk
    // manager.poules come through here before they do so.
    tree.setCurrentJournee(journee.data.competition, journee.data.epreuve, journee.data.numero);
    manager.lirePoules(tree, journee);
}

QString TDataModulePrintRaquettes::getJourneeKey(const QString &sCompetition, const QString &sEpreuve,
                                                 const TInscriptionsExpertJournee &journee)
{
    // Sorts by competition, then event, then date, of whose sort text the first eight characters
    // are kept. The parts are joined without separator.
    return getSortCompetitionString(sCompetition) + getSortEpreuveString(sEpreuve) +
           dateTimeToSort(journee.data.date_debut).left(8);
}

QString TDataModulePrintRaquettes::getJourneeTitle(const QString &sCompetition, const QString &sEpreuve,
                                                   const TInscriptionsExpertJournee &journee, bool bDebugSuffix)
{
    QString s = sCompetition + SEPARATEUR + sEpreuve + QStringLiteral(" - J") + QString::number(journee.data.numero) +
                QStringLiteral(" : ") + dateDisplay(journee.data.date_debut);
    // The key is shown when the caller asks for it and the session is in debug mode; either alone
    // leaves the title plain.
    if (bDebugSuffix && igSession.mode_debug)
        s += QStringLiteral(" [") + getJourneeKey(sCompetition, sEpreuve, journee) + QLatin1Char(']');
    return s;
}

void TDataModulePrintRaquettes::fillPoules(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve,
                                           int nJournee)
{
    TMemDataset &ds = ClientDataSetMain;
    // The rows are sorted by day, then pool, then order in the pool; these are text keys, hence
    // the three digits, without which pool 10 would come before pool 2.
    initClientDatasetFieldDefs(ds, POULES_FIELDS, QStringLiteral("REGROUPEMENT_X;POULE_X;ORDRE_X"), 250);
    TLignes w(ds);
    const int cRegroupementX = w.col("REGROUPEMENT_X"), cRegroupement = w.col("REGROUPEMENT"),
              cPouleX = w.col("POULE_X"), cPoule = w.col("POULE"), cOrdreX = w.col("ORDRE_X"), cOrdre = w.col("ORDRE"),
              cAssociation = w.col("ASSOCIATION"), cVille = w.col("VILLE"), cTerritoire = w.col("TERRITOIRE"),
              cEquipe = w.col("EQUIPE"), cEquipeParticipants = w.col("EQUIPE_PARTICIPANTS"),
              cParticipant = w.col("PARTICIPANT");
    TNombres nombres;
    const bool bEquipe = tree.isChampionnatEquipe();
    forEachJournee(tree, [&](const QString &sCompetition, const QString &sEpreuve, TInscriptionsExpertJournee &j) {
        // With EMPTY_INT_ID as competition every day is listed and the other two numbers are not
        // looked at; otherwise competition, event and day must all match.
        if (nCompetition != EMPTY_INT_ID &&
            (j.data.competition != nCompetition || j.data.epreuve != nEpreuve || j.data.numero != nJournee))
            return;
        const QString key = getJourneeKey(sCompetition, sEpreuve, j);
        const QString titre = getJourneeTitle(sCompetition, sEpreuve, j, true);
        const auto participants = TRaquettesJourneeManager::participantsJournee(j);
        // Makes room for this day's rows on top of those already there, as each participant gives
        // exactly one.
        ds.reserve(ds.recordCount() + int(participants.size()));
        for (const TInscription *i : participants) {
            const int poule = raquettesOf(i->data).poule.numero;
            const int ordre = raquettesOf(i->data).poule.ordre;
            ds.append();
            w.set(cRegroupementX, key);
            w.set(cRegroupement, titre);
            // A participant without pool gets 999 as pool and as order, so these rows close the
            // day under their own heading; their order number is left empty.
            w.set(cPouleX, poule > 0 ? nombres.cle(poule) : SANS_POULE_X);
            w.set(cPoule, poule > 0 ? nombres.poule(poule) : QStringLiteral("Aucune affectation de poule"));
            w.set(cOrdreX, poule > 0 ? nombres.cle(ordre) : SANS_POULE_X);
            w.set(cOrdre, poule > 0 ? nombres.texte(ordre) : QString());
            w.set(cAssociation, getAssociationNom(*i, false));
            w.set(cVille, getAssociationVille(*i, false));
            w.set(cTerritoire, getTerritoire(*i, false));
            // A team championship fills the two team columns and leaves PARTICIPANT empty, an
            // individual one does the reverse.
            if (bEquipe) {
                w.set(cEquipe, i->data.equipe.nom);
                w.set(cEquipeParticipants, j.getMembresEquipe(i->data.equipe.id, true, false));
            } else {
                w.set(cParticipant, participantNom(*i));
            }
            ds.post();
        }
    });
}

namespace {

// The columns of one side of a pool match: ending in 1 for the upper side, 2 for the lower.
struct recChampsCote {
    recChampsCote(const TLignes &w, int n, bool bEquipe)
    {
        const QByteArray s = QByteArray::number(n);
        // Builds the column name around the side's number: ASS_ with 2 and _1 gives ASS_2_1. The
        // temporary array lives until w.col has returned, so the pointer is good for the call.
        const auto col = [&](const char *debut, const char *fin) { return w.col((debut + s + fin).constData()); };
        libelle = (bEquipe ? QStringLiteral("Equipe ") : QStringLiteral("Joueur ")) + QString::number(n);
        cLibelle = col("PARTICIPANT_", "_LIBELLE");
        cEquipe = col("EQUIPE_", "");
        cEquipeParticipants = col("EQUIPE_PARTICIPANTS_", "");
        cEquipeAss1 = col("EQUIPE_ASS_", "_1");
        cEquipeAss2 = col("EQUIPE_ASS_", "_2");
        cParticipant = col("PARTICIPANT_", "");
        cAss1 = col("ASS_", "_1");
        cAss2 = col("ASS_", "_2");
        cAss3 = col("ASS_", "_3");
    }
    QString libelle;
    int cLibelle, cEquipe, cEquipeParticipants, cEquipeAss1, cEquipeAss2, cParticipant, cAss1, cAss2, cAss3;
};

// Both sides of a pool match as the match lists print them.
class TCotes {
public:
    // The columns of both sides are resolved once, so the object is built after the dataset is
    // defined and before the first row. The entry texts it keeps serve all the matches of the
    // report.
    TCotes(const TLignes &w, bool bEquipe) : FCotes{{w, 1, bEquipe}, {w, 2, bEquipe}}, FEquipe(bEquipe) {}
    void fill(TLignes &w, int n, const TInscription *i, const TInscriptionsExpertJournee &j)
    {
        using T = TTextesInscriptions;
        // n is 1 or 2, as in the column names, while the array starts at 0.
        const recChampsCote &c = FCotes[n - 1];
        // The label is written even when the side has no entry; the other columns then stay empty.
        w.set(c.cLibelle, c.libelle);
        if (!i)
            return;
        T::Textes &t = FTextes.of(*i);
        if (FEquipe) {
            w.set(c.cEquipe, i->data.equipe.nom);
            w.set(c.cEquipeParticipants, j.getMembresEquipe(i->data.equipe.id, true, false));
            w.set(c.cEquipeAss1, t.get(T::AssociationNomCourt) + SEPARATEUR + t.get(T::Territoire));
            w.set(c.cEquipeAss2, t.get(T::Ville));
        } else {
            w.set(c.cParticipant, t.get(T::Nom));
            w.set(c.cAss1, t.get(T::AssociationTerritoireCourt));
            w.set(c.cAss2, t.get(T::AssociationNomCourt));
            w.set(c.cAss3, t.get(T::Ville));
        }
    }

private:
    recChampsCote FCotes[2];
    bool FEquipe;
    TTextesInscriptions FTextes;
};

// A team's meetings of one match as its single score column prints them: "75 / 52 / 75", nothing while
// none is typed.
QString scoreRencontres(const recInscriptionRaquetteMatchSets &sets, int nRencontres)
{
    QStringList scores;
    bool saisi = false;
    // Stops at the meetings asked or at the COUNT a match can hold, whichever comes first; sets.at
    // counts from 1.
    for (int k = 1; k <= nRencontres && k <= recInscriptionRaquetteMatchSets::COUNT; ++k) {
        const QString texte = raquetteSetTexte(sets.at(k));
        saisi = saisi || !texte.isEmpty();
        // A meeting without score keeps its place as a dash, so that the others do not shift: 75,
        // nothing, 75 gives 75 / - / 75.
        scores << (texte.isEmpty() ? QStringLiteral("-") : texte);
    }
    // With no score at all the text is empty rather than a row of dashes.
    return saisi ? scores.join(QStringLiteral(" / ")) : QString();
}

} // namespace

void TDataModulePrintRaquettes::fillPoulesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetition)
{
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, MATCHS_FIELDS, QStringLiteral("REGROUPEMENT_X;POULE_X;NUMERO_X;"));
    TLignes w(ds);
    // One place more than SETS_MAX, so that the index is the set's own number from 1 to 7; place 0
    // is not used.
    int cSetC[SETS_MAX + 1], cSetV[SETS_MAX + 1];
    for (int k = 1; k <= SETS_MAX; ++k) {
        cSetC[k] = w.col(("SETC" + QByteArray::number(k)).constData());
        cSetV[k] = w.col(("SETV" + QByteArray::number(k)).constData());
    }
    const int cRegroupementX = w.col("REGROUPEMENT_X"), cRegroupement = w.col("REGROUPEMENT"),
              cPouleX = w.col("POULE_X"), cPoule = w.col("POULE"), cNumeroX = w.col("NUMERO_X"),
              cNumero = w.col("NUMERO");
    const bool bEquipe = tree.isChampionnatEquipe();
    TCotes cotes(w, bEquipe);
    TNombres nombres;
    // Asked by number, so within a day the matches arrive in the order of the sort columns POULE_X
    // and NUMERO_X.
    forEachPouleMatch(*this, tree, nCompetition, EMPTY_INT_ID, true,
                      [&](const recJourneeTextes &textes, TInscriptionsExpertJournee &j, int nSets, int nPoule,
                          const TRaquettesManagerPouleMatch &m) {
                          ds.append();
                          w.set(cRegroupementX, textes.key);
                          w.set(cRegroupement, textes.titreDebug);
                          w.set(cPouleX, nombres.cle(nPoule));
                          w.set(cPoule, nombres.poule(nPoule));
                          w.set(cNumeroX, nombres.cle(m.numero));
                          w.set(cNumero, nombres.texte(m.numero));
                          // getInscription may find no entry for a side; fill takes the null and
                          // writes the label alone.
                          cotes.fill(w, 1, j.getInscription(m.p1.identifiant), j);
                          cotes.fill(w, 2, j.getInscription(m.p2.identifiant), j);
                          if (bEquipe) {
                              // one score column: the meetings one after the other
                              w.set(cSetC[1], scoreRencontres(m.p1.sets, nSets));
                              w.set(cSetV[1], scoreRencontres(m.p2.sets, nSets));
                          } else {
                              // All seven columns are written. With 3 sets, columns 1 to 3 get
                              // their points and 4 to 7 the hide marker, which reportBeforePrint
                              // turns into grey cells without text.
                              for (int k = 1; k <= SETS_MAX; ++k) {
                                  w.set(cSetC[k], nSets >= k ? nombres.set(m.p1.sets.at(k)) : RAQUETTES_HIDE_MEMO);
                                  w.set(cSetV[k], nSets >= k ? nombres.set(m.p2.sets.at(k)) : RAQUETTES_HIDE_MEMO);
                              }
                          }
                          ds.post();
                      });
}

void TDataModulePrintRaquettes::fillPoulesMatchsEcheancier(TInscriptionsExpertRaquettes &tree, int nCompetition,
                                                           int nModele)
{
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, ECHEANCIER_FIELDS, QStringLiteral("REGROUPEMENT_X;SORT_X;"));
    TLignes w(ds);
    const int cRegroupementX = w.col("REGROUPEMENT_X"), cRegroupement = w.col("REGROUPEMENT"),
              cC1Value = w.col("C1_VALUE"), cC1Libelle = w.col("C1_LIBELLE"), cC2Value = w.col("C2_VALUE"),
              cC2Libelle = w.col("C2_LIBELLE"), cSortX = w.col("SORT_X");
    TCotes cotes(w, tree.isChampionnatEquipe());
    TNombres nombres;
    // The model chooses which number leads: 1 puts the pool first and the match second, any other
    // value the reverse. Labels, values and sort key all follow it.
    const bool bParPoule = nModele == 1;
    const QString c1Libelle = bParPoule ? QStringLiteral("Poule") : QStringLiteral("Match");
    const QString c2Libelle = bParPoule ? QStringLiteral("Match") : QStringLiteral("Poule");
    forEachPouleMatch(*this, tree, nCompetition, EMPTY_INT_ID, true,
                      [&](const recJourneeTextes &textes, TInscriptionsExpertJournee &j, int, int nPoule,
                          const TRaquettesManagerPouleMatch &m) {
                          const int c1 = bParPoule ? nPoule : m.numero;
                          const int c2 = bParPoule ? m.numero : nPoule;
                          ds.append();
                          w.set(cRegroupementX, textes.key);
                          w.set(cRegroupement, textes.titre);
                          w.set(cC1Value, nombres.texte(c1));
                          w.set(cC1Libelle, c1Libelle);
                          w.set(cC2Value, nombres.texte(c2));
                          w.set(cC2Libelle, c2Libelle);
                          // Five digits each, leading number first. Match 3 of pool 2 gives
                          // 0000200003 by pool and 0000300002 by match, so a schedule by match
                          // lists match 3 of each pool one after another.
                          w.set(cSortX, digits(c1, 5) % digits(c2, 5));
                          cotes.fill(w, 1, j.getInscription(m.p1.identifiant), j);
                          cotes.fill(w, 2, j.getInscription(m.p2.identifiant), j);
                          ds.post();
                      });
}

void TDataModulePrintRaquettes::fillPoulesClassementFinal(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                          int nEpreuveId)
{
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, CLASSEMENT_FINAL_FIELDS, QStringLiteral("REGROUPEMENT_X;PLACE_X"));
    TLignes w(ds);
    const int cRegroupementX = w.col("REGROUPEMENT_X"), cRegroupement = w.col("REGROUPEMENT"),
              cPlaceX = w.col("PLACE_X"), cPlace = w.col("PLACE"), cEquipeIndividuel = w.col("EQUIPE_INDIVIDUEL"),
              cEquipe = w.col("EQUIPE"), cEquipeParticipants = w.col("EQUIPE_PARTICIPANTS"),
              cParticipant = w.col("PARTICIPANT"), cAssSigle = w.col("ASS_SIGLE"), cAssNom = w.col("ASS_NOM"),
              cEtabNom = w.col("ETAB_NOM"), cEtabVille = w.col("ETAB_VILLE"),
              cTerritoireSigle = w.col("TERRITOIRE_SIGLE"), cTerritoire = w.col("TERRITOIRE");
    const bool bEquipe = tree.isChampionnatEquipe();
    const bool bDebug = igSession.mode_debug;
    const QString regroupementX = digits(nCompetId, 8) + digits(nEpreuveId, 8);
    const QString equipeIndividuel = bEquipe ? QStringLiteral("Équipe") : QStringLiteral("Participant");
    // Lives across the days of the event, so a team found on an earlier day is not listed again.
    QSet<int> equipes;
    forEachJournee(tree, [&](const QString &sCompetition, const QString &sEpreuve, TInscriptionsExpertJournee &j) {
        // a day still playing has no final place, whatever an earlier computation left stored
        if (j.data.competition != nCompetId || j.data.epreuve != nEpreuveId ||
            !raquettesClassementAttente(tree, j).possible())
            return;
        const QString titre = getJourneeTitle(sCompetition, sEpreuve, j, false);
        for (const TInscription *i : std::as_const(j.inscriptions)) {
            const rInscription &d = i->data;
            // A computed place of 0 or less means not ranked; the entry is passed over before its
            // team is noted, so a later ranked entry of that team can still stand for it.
            const int calcule = raquettesOf(d).tableau.indice.calcule;
            if (calcule <= 0)
                continue;
            // a team is ranked once, through its first entry
            if (bEquipe) {
                if (equipes.contains(d.equipe.id))
                    continue;
                equipes.insert(d.equipe.id);
            }
            const int manuel = raquettesOf(d).tableau.indice.manuel;
            const int place = manuel > 0 ? manuel : calcule;
            ds.append();
            w.set(cRegroupementX, regroupementX);
            w.set(cRegroupement, titre);
            // The place shown comes first and the computed one settles ties: an entry moved by
            // hand from 5 to 3 gives 00030005 and follows the one computed third, 00030003.
            w.set(cPlaceX, digits(place, 4) + digits(calcule, 4));
            w.set(cPlace, formatPlaceClassement(place, manuel));
            w.set(cEquipeIndividuel, equipeIndividuel);
            if (bEquipe) {
                w.set(cEquipe, d.equipe.nom);
                w.set(cEquipeParticipants, j.getMembresEquipe(d.equipe.id, true, false));
            } else {
                w.set(cParticipant, participantNom(*i));
            }
            w.set(cAssSigle, d.eleve.association.sigle);
            // In debug mode the association's name and the school's town are left out; the codes
            // and the school's name still print.
            w.set(cAssNom, bDebug ? QString() : d.eleve.association.nom);
            w.set(cEtabNom, d.eleve.etablissement.nom);
            w.set(cEtabVille, bDebug ? QString() : d.eleve.etablissement.ville);
            w.set(cTerritoireSigle, d.eleve.territoire.sigle);
            w.set(cTerritoire, d.eleve.territoire.nom);
            ds.post();
        }
    });
}

namespace {

// A pool match both of whose sides are entries of its day, with what its sheet names.
struct recFeuilleMatch {
    // Holds copies of the day's texts but borrowed pointers to the day and its entries, so a list
    // of these is good as long as the tree keeps them.
    recJourneeTextes textes;
    TInscriptionsExpertJournee *journee = nullptr;
    int poule = 0;
    int numero = 0;
    const TInscription *item1 = nullptr;
    const TInscription *item2 = nullptr;

    // One key per pool of a day; TFeuilleEntete writes it as the page key, and adds the match
    // number to it for the sort.
    QString newPageX() const { return textes.key % digits(poule, 3); }
    QString pm() const
    {
        // Gives for example PROMO, P2/M3 for match 3 of pool 2 in a promotional championship;
        // without prefix it is P2/M3.
        return textes.prefixe + QLatin1Char('P') + QString::number(poule) + QStringLiteral("/M") +
               QString::number(numero);
    }
};

// The printable pool matches of one competition and event, pools in order and matches in pool order, or by
// number with bParNumero.
QVector<recFeuilleMatch> feuillesMatchs(TDataModulePrintRaquettes &dm, TInscriptionsExpertRaquettes &tree,
                                        int nCompetId, int nEpreuveId, bool bParNumero)
{
    QVector<recFeuilleMatch> matchs;
    forEachPouleMatch(dm, tree, nCompetId, nEpreuveId, bParNumero,
                      [&](const recJourneeTextes &textes, TInscriptionsExpertJournee &j, int, int nPoule,
                          const TRaquettesManagerPouleMatch &m) {
                          // A side whose identifier matches no entry of the day comes back null,
                          // and the match is left out, so the sheet fillers can use item1 and
                          // item2 without a test.
                          const TInscription *i1 = j.getInscription(m.p1.identifiant);
                          const TInscription *i2 = j.getInscription(m.p2.identifiant);
                          if (i1 && i2)
                              matchs.append({textes, &j, nPoule, m.numero, i1, i2});
                      });
    return matchs;
}

// The fields a team table-tennis sheet and a badminton sheet share, match being its first match.
class TFeuilleEntete {
public:
    // Resolves the seven shared columns. Both field lists, FEUILLES_TT_EQUIPE_FIELDS and
    // FEUILLES_BADMINTON_FIELDS, must therefore keep these names.
    explicit TFeuilleEntete(const TLignes &w)
        : cNewPageX(w.col("NEW_PAGE_X")), cRegroupementX(w.col("REGROUPEMENT_X")), cRegroupement(w.col("REGROUPEMENT")),
          cCompetitionLib(w.col("COMPETITION_LIB")), cMatchLib(w.col("MATCH_LIB")), cPoule(w.col("POULE")),
          cNumero(w.col("NUMERO"))
    {
    }
    void fill(TLignes &w, const recFeuilleMatch &m)
    {
        // a pool's matches follow one another: its page key is made once
        if (m.poule != FPoule || m.textes.key != FKey) {
            // Pool and day are compared together, as pool 1 of the next day has the same number
            // but another key.
            FPoule = m.poule;
            FKey = m.textes.key;
            FNewPage = m.newPageX();
        }
        w.set(cNewPageX, FNewPage);
        // The page key with the match number behind it, so the sheets sort by day, pool and match:
        // pool 2, match 4 ends in 002004.
        w.set(cRegroupementX, FNewPage % FNombres.cle(m.numero));
        w.set(cRegroupement, m.textes.titreDebug);
        w.set(cCompetitionLib, m.textes.competitionEpreuve);
        w.set(cMatchLib,
              m.textes.prefixe % FNombres.poule(m.poule) % QStringLiteral(", Match ") % FNombres.texte(m.numero));
        w.set(cPoule, FNombres.poule(m.poule));
        w.set(cNumero, FNombres.texte(m.numero));
    }

private:
    int cNewPageX, cRegroupementX, cRegroupement, cCompetitionLib, cMatchLib, cPoule, cNumero;
    TNombres FNombres;
    // With -1 here and an empty key, the first match is taken as a change and the page key is
    // made.
    int FPoule = -1;
    QString FKey, FNewPage;
};

} // namespace

void TDataModulePrintRaquettes::fillPoulesFeuillesMatchs_Badminton(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                                   int nEpreuveId)
{
    TMemDataset &ds = ClientDataSetMain;
    // The first key ends in the match number and TOTAL_X follows, so the five sheets of one team
    // meeting stay together, in the order of their totals.
    initClientDatasetFieldDefs(ds, FEUILLES_BADMINTON_FIELDS, QStringLiteral("REGROUPEMENT_X;TOTAL_X"));
    TLignes w(ds);
    TFeuilleEntete entete(w);
    const int cTotalX = w.col("TOTAL_X"), cTotal = w.col("TOTAL");
    // Index 0 is the first side and 1 the second, unlike TCotes, which counts its sides 1 and 2.
    const int cParticipant[2] = {w.col("PARTICIPANT_1"), w.col("PARTICIPANT_2")};
    const int cAss[2][3] = {{w.col("ASS_1_1"), w.col("ASS_1_2"), w.col("ASS_1_3")},
                            {w.col("ASS_2_1"), w.col("ASS_2_2"), w.col("ASS_2_3")}};
    const bool bEquipe = tree.isChampionnatEquipe();
    using T = TTextesInscriptions;
    T textes;
    // both sides' associations alike, code and name
    const auto cote = [&](int n, const TInscription &i) {
        // Taken as a reference and read at once, before the other side is asked, since adding an
        // entry may move the record.
        T::Textes &t = textes.of(i);
        w.set(cParticipant[n], bEquipe ? i.data.equipe.nom : t.get(T::Nom));
        w.set(cAss[n][0], t.get(T::AssociationNom));
        w.set(cAss[n][1], t.get(T::Ville));
        w.set(cAss[n][2], t.get(T::Territoire));
    };
    TNombres nombres;
    // by number: the rows come in the order of their sort key
    for (const recFeuilleMatch &m : feuillesMatchs(*this, tree, nCompetId, nEpreuveId, true))
        for (int t = 1; t <= (bEquipe ? BADMINTON_RENCONTRES : 1); ++t) {
            // A team meeting gives five rows that differ in TOTAL_X and TOTAL alone: 001 with
            // TOTAL 15 up to 005 with TOTAL 75. An individual match gives one row with TOTAL 15.
            ds.append();
            entete.fill(w, m);
            w.set(cTotalX, nombres.cle(t));
            w.set(cTotal, QStringLiteral("TOTAL ") % nombres.texte(BADMINTON_POINTS_RENCONTRE * t));
            cote(0, *m.item1);
            cote(1, *m.item2);
            ds.post();
        }
}

void TDataModulePrintRaquettes::fillPoulesFeuillesMatchs_TennisTable(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                                     int nEpreuveId)
{
    TMemDataset &ds = ClientDataSetMain;
    // Read in the pool's own order, not by number: the team sheets below pair neighbours in this
    // list. The individual sheets sort it again for themselves.
    const QVector<recFeuilleMatch> matchs = feuillesMatchs(*this, tree, nCompetId, nEpreuveId, false);
    if (!tree.isChampionnatEquipe()) {
        initClientDatasetFieldDefs(ds, FEUILLES_TT_FIELDS, QStringLiteral("SORT_X"));
        TLignes w(ds);
        // two matches a row, in competition, event, day, pool and match order; a second day's
        // match of the same pool and number is kept beside the first
        QVector<const recFeuilleMatch *> liste;
        // Pointers are sorted instead of the records, which carry several texts each; matchs is
        // const, so they stay good.
        for (const recFeuilleMatch &m : matchs)
            liste.append(&m);
        // Compares day key, then pool, then match number; the last two are compared as numbers
        // here, so no padding is needed.
        std::stable_sort(liste.begin(), liste.end(), [](const recFeuilleMatch *a, const recFeuilleMatch *b) {
            return std::tuple(a->textes.key, a->poule, a->numero) < std::tuple(b->textes.key, b->poule, b->numero);
        });
        fillDeuxParLigne(ds, w, liste.size(), [&](qsizetype k, const auto &set) {
            const recFeuilleMatch &m = *liste[k];
            set("COMPETITION_LIB", m.textes.prefixe + m.textes.competition + QStringLiteral(", ") + m.textes.epreuve);
            set("MATCH", QStringLiteral("Poule ") + QString::number(raquettesOf(m.item1->data).poule.numero) +
                             QStringLiteral(" - Match ") + QString::number(m.numero));
            set("J1_1", m.item1->data.eleve.nom);
            set("J1_2", m.item1->data.eleve.prenom);
            set("J1_A_1", getAssociationAndTerriroire(*m.item1, false));
            set("J1_A_2", getAssociationVille(*m.item1, false));
            set("J2_1", m.item2->data.eleve.nom);
            set("J2_2", m.item2->data.eleve.prenom);
            set("J2_A_1", getAssociationAndTerriroire(*m.item2, false));
            set("J2_A_2", getAssociationVille(*m.item2, false));
        });
        return;
    }
    initClientDatasetFieldDefs(ds, FEUILLES_TT_EQUIPE_FIELDS, QStringLiteral("REGROUPEMENT_X;TOTAL_X"));
    TLignes w(ds);
    TFeuilleEntete entete(w);
    const eTypeSport type = igCurrentChampionnat.typeSport();
    // These three championship types have sheets with room for two matches; they are the types for
    // which feuillesMatchsFileName has a template of its own, so the two lists must change
    // together.
    const bool bDeuxMatchs = type == ts_Elite || type == ts_PromotionnelMixte || type == ts_Promotionnel;
    for (qsizetype k = 0; k < matchs.size(); ++k) {
        const recFeuilleMatch &m = matchs[k];
        // 1 with 2, 3 with 4... within a pool; an odd last match alone
        const recFeuilleMatch *m2 = nullptr;
        // The neighbour is taken when it belongs to the same day and the same pool. A pool of
        // three matches thus gives a sheet with the first two and a sheet with the third alone,
        // instead of joining it to the next pool's first.
        if (bDeuxMatchs && k + 1 < matchs.size() && matchs[k + 1].journee == m.journee &&
            matchs[k + 1].poule == m.poule) {
            m2 = &matchs[k + 1];
            ++k;
        }
        ds.append();
        // The heading, page key and sort key come from the first match of the pair; the second
        // shows through PM_2.
        entete.fill(w, m);
        // Table-tennis sheets carry no running total, but TOTAL_X is part of the sort, so each row
        // gets the same value.
        w.set(QStringLiteral("TOTAL_X"), QStringLiteral("000"));
        w.set(QStringLiteral("TOTAL"), QStringLiteral("TOTAL 0"));
        w.set(QStringLiteral("PM_1"), m.pm());
        w.set(QStringLiteral("PARTICIPANT_1"), m.item1->data.equipe.nom);
        w.set(QStringLiteral("ASS_1"), getAssociationAndTerriroire(*m.item1, true));
        w.set(QStringLiteral("EN_1_1"), m.item1->data.eleve.etablissement.nom);
        w.set(QStringLiteral("EV_1_1"), m.item1->data.eleve.etablissement.ville);
        w.set(QStringLiteral("PARTICIPANT_2"), m.item2->data.equipe.nom);
        w.set(QStringLiteral("ASS_2"), getAssociationAndTerriroire(*m.item2, true));
        w.set(QStringLiteral("EN_1_2"), m.item2->data.eleve.etablissement.nom);
        w.set(QStringLiteral("EV_1_2"), m.item2->data.eleve.etablissement.ville);
        // For a match alone these columns are not written, which leaves the second part of the
        // sheet empty.
        if (m2) {
            w.set(QStringLiteral("PM_2"), m2->pm());
            w.set(QStringLiteral("PARTICIPANT2_1"), m2->item1->data.equipe.nom);
            w.set(QStringLiteral("EN_2_1"), m2->item1->data.eleve.etablissement.nom);
            w.set(QStringLiteral("EV_2_1"), m2->item1->data.eleve.etablissement.ville);
            w.set(QStringLiteral("PARTICIPANT2_2"), m2->item2->data.equipe.nom);
            w.set(QStringLiteral("EN_2_2"), m2->item2->data.eleve.etablissement.nom);
            w.set(QStringLiteral("EV_2_2"), m2->item2->data.eleve.etablissement.ville);
        }
        ds.post();
    }
}

namespace {

// Why a pool has no places yet, as its heading prints it: the matches that remain by number.
QString pouleAttenteTexte(const TRaquettesManagerPoule &poule)
{
    // An empty pool is told apart first, since it would otherwise read as 0 matches left to play.
    if (poule.matchs.empty())
        return QStringLiteral("pas de classement : les rencontres ne sont pas générées");
    QStringList numeros;
    // Match numbers 2 and 5 remaining give: pas de classement : 2 matchs restent à jouer (M2, M5).
    for (int n : poule.restants)
        numeros << QStringLiteral("M%1").arg(n);
    return QStringLiteral("pas de classement : ") +
           (numeros.size() == 1 ? QStringLiteral("1 match reste à jouer")
                                : QStringLiteral("%1 matchs restent à jouer").arg(numeros.size())) +
           QStringLiteral(" (") + numeros.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

void TDataModulePrintRaquettes::fillPoulesClassement(TInscriptionsExpertRaquettes &tree, bool bSortantsSeulement)
{
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, CLASSEMENT_FIELDS, QStringLiteral("REGROUPEMENT_X;POULE_X;PLACE_X"));
    TLignes w(ds);
    const int cRegroupementX = w.col("REGROUPEMENT_X"), cRegroupement = w.col("REGROUPEMENT"),
              cPouleX = w.col("POULE_X"), cPoule = w.col("POULE"), cPlaceX = w.col("PLACE_X"), cPlace = w.col("PLACE"),
              cParticipantLibelle = w.col("PARTICIPANT_LIBELLE"), cEquipe = w.col("EQUIPE"),
              cEquipeParticipants = w.col("EQUIPE_PARTICIPANTS"), cEquipeAssociation = w.col("EQUIPE_ASSOCIATION"),
              cParticipant = w.col("PARTICIPANT"), cAssociation = w.col("ASSOCIATION"), cVictoires = w.col("VICTOIRES"),
              cDiffSets = w.col("DIFF_SETS"), cDiffPoints = w.col("DIFF_POINTS"), cRang = w.col("RANG"),
              cPouleAttente = w.col("POULE_ATTENTE");
    const QString libelle = tree.isChampionnatEquipe() ? QStringLiteral("Equipe") : QStringLiteral("Joueur");
    TNombres nombres;
    const bool bEquipe = tree.isChampionnatEquipe();
    forEachJournee(tree, [&](const QString &sCompetition, const QString &sEpreuve, TInscriptionsExpertJournee &j) {
        TRaquettesJourneeManager *manager = tree.journeeManager(j);
        if (!manager)
            return;
        lireJournee(tree, j, *manager);
        const int nSortants =
            raquettesParametresOf(tree.getParametres(j.data.competition, j.data.epreuve)).nb_sortants_par_poule;
        const QString key = getJourneeKey(sCompetition, sEpreuve, j);
        const QString titre = getJourneeTitle(sCompetition, sEpreuve, j, true);
        ds.reserve(ds.recordCount() + int(j.inscriptions.size()));
        for (const TRaquettesManagerPoule *poule : poulesParNumero(*manager)) {
            // a pool with a match to play has no places: its rows say which matches remain, and nobody is out yet
            const bool terminee = poule->isTerminee();
            if (!terminee && bSortantsSeulement)
                continue;
            const QString attente = terminee ? QString() : pouleAttenteTexte(*poule);
            // Places count distinct rankings, not sides: two sides tied for first are both 1 and
            // the next is 2, not 3.
            int place = 0;
            // Points at the key of the previous record inside the ranking, which the loop does not
            // change.
            const QString *precedente = nullptr;
            for (const auto &[cle, record] : poule->classement) {
                // equal keys but for the identifier share a place
                if (!precedente || !TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(*precedente, cle))
                    ++place;
                // Moved on before any row is skipped, so a side left out still takes its place in
                // the count.
                precedente = &cle;
                const TInscription *i = j.getInscription(record->identifiant);
                // With nb_sortants_par_poule at 2, the sides placed 1 and 2 are passed over and
                // the list starts at 3; tied sides are kept or dropped together, as they share the
                // place.
                if (!i || (bSortantsSeulement && place <= nSortants))
                    continue;
                ds.append();
                w.set(cRegroupementX, key);
                w.set(cRegroupement, titre);
                w.set(cPouleX, nombres.cle(poule->numero));
                w.set(cPoule, bSortantsSeulement ? nombres.texte(poule->numero) : nombres.poule(poule->numero));
                w.set(cPouleAttente, attente);
                // unranked, a pool lists its sides in their pool order
                w.set(cPlaceX, nombres.cle(terminee ? place : raquettesOf(i->data).poule.ordre));
                w.set(cPlace, terminee ? nombres.texte(place) : QString());
                w.set(cParticipantLibelle, libelle);
                if (bEquipe) {
                    w.set(cEquipe, i->data.equipe.nom);
                    w.set(cEquipeParticipants, j.getMembresEquipe(i->data.equipe.id, true, false));
                    w.set(cEquipeAssociation, getAssociationAndTerriroire(*i, false));
                } else {
                    w.set(cParticipant, participantNom(*i));
                    w.set(cAssociation, getAssociationAndTerriroire(*i, false));
                }
                const recPouleMatchClassement &d = record->data;
                w.set(cVictoires, nombres.texte(record->victoires));
                // Won minus lost, so it may be negative; TNombres then makes the text on the spot
                // instead of keeping it.
                w.set(cDiffSets, nombres.texte(d.sets.gagnes - d.sets.perdus));
                w.set(cDiffPoints, nombres.texte(d.points.gagnes - d.points.perdus));
                // an unfinished pool gives no rank yet
                if (terminee)
                    w.set(cRang, QLatin1Char('P') % nombres.texte(raquettesOf(i->data).poule.numero) %
                                     QLatin1Char('R') % nombres.texte(raquettesOf(i->data).poule.ordre));
                ds.post();
            }
        }
    });
}

QString TDataModulePrintRaquettes::getAssociationAndTerriroire(const TInscription &item, bool bShort)
{
    const rEleve &e = item.data.eleve;
    // Short gives SIGLE - CODE, long gives SIGLE - NAME - CODE, the last part being the
    // territory's code.
    QString s = e.association.sigle;
    if (!bShort)
        s += SEPARATEUR % e.association.nom;
    // A territory counts as known when it has a name, although its code is what prints; without a
    // name the part is dropped, or replaced by a visible mark in debug mode.
    if (!e.territoire.nom.isEmpty())
        s += SEPARATEUR % e.territoire.sigle;
    else if (igSession.mode_debug)
        s += SEPARATEUR + QStringLiteral("[TERRI]");
    return s;
}

QString TDataModulePrintRaquettes::getAssociationNom(const TInscription &item, bool bShort)
{
    const rAssociation &a = item.data.eleve.association;
    // Short here means the name alone and long the code and the name, whereas in
    // getAssociationAndTerriroire short keeps the code and drops the name. The explicit QString
    // gives the two branches one type, since joining with % yields a builder object.
    return bShort ? a.nom : QString(a.sigle % SEPARATEUR % a.nom);
}

QString TDataModulePrintRaquettes::getAssociationVille(const TInscription &item, bool /*bShort*/)
{
    return item.data.eleve.association.ville;
}

QString TDataModulePrintRaquettes::getTerritoire(const TInscription &item, bool /*bShort*/)
{
    const rTerritoire &t = item.data.eleve.territoire;
    if (!t.nom.isEmpty())
        return t.sigle % SEPARATEUR % t.nom;
    return igSession.mode_debug ? QStringLiteral("[TERRITOIRE]") : QString();
}

QString TDataModulePrintRaquettes::getPrefixeChampionnat()
{
    // Tested before the type, so an elite badminton or table-tennis championship gives its prefix
    // whatever typeSport says. The comma and blank are part of the prefix: it is set straight in
    // front of a text and may be empty.
    if (isBadmintonElite(igCurrentChampionnat) || isTennisDeTableElite(igCurrentChampionnat))
        return QStringLiteral("ÉLITE, ");
    // a championship of no type is not a promotional one: its sheets name no level
    switch (igCurrentChampionnat.typeSport()) {
    case ts_Promotionnel:
    case ts_PromotionnelHomme:
    case ts_PromotionnelFemme:
    case ts_PromotionnelMixte:
        // A promotional type alone is not enough: the championship must be a racket one.
        return isChampionnatRaquette(igCurrentChampionnat) ? QStringLiteral("PROMO, ") : QString();
    default:
        return {};
    }
}

QString TDataModulePrintRaquettes::formatPlaceClassement(int nPlace, int nPlaceManuelle)
{
    // A place set by hand is marked: 3 gives a blank, 3 and a star, while a computed 3 gives just
    // 3. The number printed is nPlace; nPlaceManuelle serves as the test.
    if (nPlaceManuelle > 0)
        return QLatin1Char(' ') + QString::number(nPlace) + QLatin1Char('*');
    return QString::number(nPlace);
}

namespace {

// A run of draw fields: the level's matches from nPremierMatch on fill fields nDebut to nFin.
struct recTableauRun {
    // Field n of a run shows match premierMatch + n - debut of the level. The run {1, 12, 13, 2}
    // puts matches 2 and 3 of level 1 into M12 and M13, which lets one level be split over
    // separate fields.
    int niveau;
    int debut;
    int fin;
    int premierMatch;
};

struct recTableauImpression {
    bool direct;
    int participants;
    // In print order. All parts read the same single row, so a field number belongs to one match
    // over the whole draw.
    std::vector<const char *> fichiers;
    bool initiales; // the wide draws print initials of first names
    std::vector<recTableauRun> runs;
};

// The fields of each draw as its templates place them: levels in the order their results flow.
const recTableauImpression kTableauxImpression[] = {
    {true, 4, {"raquettes_tableau_direct_4p.fr3"}, false, {{1, 1, 2, 1}, {0, 3, 4, 1}}},
    {true,
     8,
     {"raquettes_tableau_direct_8p.fr3"},
     false,
     {{4, 1, 4, 1}, {3, 5, 6, 1}, {2, 7, 8, 1}, {1, 9, 10, 1}, {0, 11, 12, 1}}},
    {true,
     16,
     {"raquettes_tableau_direct_16p.fr3"},
     false,
     {{3, 1, 8, 1}, {2, 9, 16, 1}, {1, 17, 24, 1}, {0, 25, 32, 1}}},
    {true,
     32,
     {"raquettes_tableau_direct_32p.fr3", "raquettes_tableau_direct_32p_p2.fr3"},
     true,
     {{4, 1, 16, 1}, {3, 17, 32, 1}, {2, 33, 48, 1}, {1, 49, 64, 1}, {0, 65, 80, 1}}},
    {true,
     64,
     {"raquettes_tableau_direct_64p_p1.fr3", "raquettes_tableau_direct_64p_p2.fr3",
      "raquettes_tableau_direct_64p_p3.fr3"},
     true,
     {{5, 1, 32, 1},
      {4, 33, 48, 1},
      {3, 49, 64, 1},
      {2, 65, 76, 1},
      {1, 77, 88, 1},
      {0, 89, 100, 1},
      {RAQUETTE_TABLEAU_NIVEAU_Na, 101, 104, 1},
      {RAQUETTE_TABLEAU_NIVEAU_Nb, 105, 108, 1},
      {RAQUETTE_TABLEAU_NIVEAU_Nc, 109, 112, 1}}},
    {false, 4, {"raquettes_tableau_double_4p.fr3"}, false, {{1, 1, 2, 1}, {0, 3, 4, 1}}},
    {false,
     8,
     {"raquettes_tableau_double_8p.fr3"},
     true,
     {{5, 1, 4, 1}, {4, 5, 6, 1}, {3, 7, 8, 1}, {2, 10, 11, 1}, {1, 9, 9, 1}, {1, 12, 13, 2}, {0, 14, 14, 1}}},
    {false,
     16,
     {"raquettes_tableau_double_16p.fr3"},
     true,
     {{6, 1, 8, 1}, {5, 9, 16, 1}, {4, 17, 22, 1}, {3, 23, 24, 1}, {2, 25, 30, 1}, {1, 31, 38, 1}, {0, 39, 40, 1}}},
    {false,
     32,
     {"raquettes_tableau_double_32p_p1.fr3", "raquettes_tableau_double_32p_p2.fr3",
      "raquettes_tableau_double_32p_p3.fr3"},
     true,
     {{8, 1, 16, 1},
      {7, 17, 32, 1},
      {6, 33, 44, 1},
      {5, 45, 56, 1},
      {4, 57, 70, 1},
      {3, 71, 76, 1},
      {2, 77, 86, 1},
      {1, 87, 90, 1},
      {1, 93, 94, 5},
      {1, 101, 102, 7},
      {0, 98, 98, 1},
      {0, 97, 97, 2},
      {0, 100, 100, 3},
      {0, 99, 99, 4},
      {0, 95, 96, 5},
      {0, 91, 92, 7},
      {0, 103, 104, 9}}},
};

const recTableauImpression *tableauImpression(bool bDirect, int nParticipants)
{
    // Looks for the mode and the size together, since 4, 8, 16 and 32 exist in both modes and 64
    // in the direct one alone. The answer points into the constant table, or is null for a size
    // without templates.
    for (const recTableauImpression &t : kTableauxImpression)
        if (t.direct == bDirect && t.participants == nParticipants)
            return &t;
    return nullptr;
}

int derniereZone(const recTableauImpression &t)
{
    int n = 0;
    // The highest end is searched because runs need not follow the field order: in the double draw
    // of 8, fields 10 and 11 stand before field 9.
    for (const recTableauRun &r : t.runs)
        n = std::max(n, r.fin);
    return n;
}

} // namespace

QStringList TDataModulePrintRaquettes::tableauFileNames(bool bDirect, int nParticipants)
{
    // An unknown size gives an empty list, by which prepareTableau knows there is nothing to
    // print.
    QStringList noms;
    if (const recTableauImpression *t = tableauImpression(bDirect, nParticipants))
        for (const char *f : t->fichiers)
            noms << QLatin1String(f);
    return noms;
}

bool TDataModulePrintRaquettes::fillTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                            TRgRaquetteTableau_Base &tableau, bool bDirect)
{
    const recTableauImpression *t = tableauImpression(bDirect, tableau.getNombreParticipants());
    if (!t)
        return false;
    // Three columns for each field number and one for the description: a draw of 4 has 4 fields,
    // so 13 columns, with M1_P1 to M4_DESC after DESCRIPTION.
    const int nZones = derniereZone(*t);
    QString fields = QStringLiteral("DESCRIPTION;");
    for (int n = 1; n <= nZones; ++n) {
        const QString m = QLatin1Char('M') + QString::number(n);
        fields += m + QStringLiteral("_P1;") + m + QStringLiteral("_P2;") + m + QStringLiteral("_DESC;");
    }
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, fields, QString());
    TLignes w(ds);
    ds.append();
    w.set(QStringLiteral("DESCRIPTION"),
          tree.getCompetitionEpreuveJourneeStr(journee.data.competition, journee.data.epreuve, journee.data.numero));
    const bool bEquipe = tree.isChampionnatEquipe();
    // Two special identifiers are worded before any name is looked up. A winner gets a dot and a
    // blank, the others two blanks, so each name starts after two characters.
    const auto cote = [&](const QString &id, const QString &vainqueur) {
        if (isNoneIdentifiant(id))
            return QStringLiteral("Aucun participant");
        if (isAucunIdentifiant(id))
            return QStringLiteral("Match non joué");
        return (id == vainqueur ? QStringLiteral("• ") : QStringLiteral("  ")) +
               (bEquipe ? journee.getDescriptionEquipe(id) : journee.getDescriptionEleve(id, t->initiales));
    };
    for (const recTableauRun &r : t->runs)
        for (int n = r.debut; n <= r.fin; ++n) {
            // getMatch computes the level from the results entered so far
            const recRaquetteTableauMatch m = tableau.getMatch(r.niveau, r.premierMatch + n - r.debut, &journee);
            const QString vainqueur = tableau.getVainqueur(m, &journee);
            const QString zone = QLatin1Char('M') + QString::number(n);
            w.set(zone + QStringLiteral("_P1"), cote(m.p1.identifiant, vainqueur));
            w.set(zone + QStringLiteral("_P2"), cote(m.p2.identifiant, vainqueur));
            w.set(zone + QStringLiteral("_DESC"),
                  TRgRaquetteTableau_Base::NiveauToStr(r.niveau) + QLatin1Char(':') + m.description);
        }
    ds.post();
    return true;
}

bool TDataModulePrintRaquettes::prepareTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
{
    TRaquettesJourneeManager *manager = tree.journeeManager(journee);
    if (!manager)
        return false;
    // The draw is filled before it is asked for; tableaux may still be empty afterwards, and then
    // there is nothing to print.
    manager->fillTableaux(tree, journee, false);
    if (!manager->tableaux)
        return false;
    // Mode and size together choose the templates; the mode comes from the event's parameters and
    // the size from the draw itself.
    const bool bDirect = isModeTableauDirect(
        raquettesParametresOf(tree.getParametres(journee.data.competition, journee.data.epreuve)).mode);
    const QStringList fichiers = tableauFileNames(bDirect, manager->tableaux->getNombreParticipants());
    if (fichiers.isEmpty())
        return false;
    // Empties the report and its prepared pages. Called before the first part, so that no earlier
    // print stays in front, and after a failure, so that the parts already added do not remain.
    const auto vider = [this] {
        report.clear();
        report.prepareReport(true);
    };
    vider();
    // The row is filled once, with the first part, after its template is loaded; the later parts
    // print from the same row. prepare fills the header dataset again each time.
    for (qsizetype k = 0; k < fichiers.size(); ++k) {
        // a missing part stops the whole print: half a draw is no draw
        if (!prepare(fichiers.at(k)) || (k == 0 && !fillTableau(tree, journee, *manager->tableaux, bDirect))) {
            vider();
            return false;
        }
        // With false the pages are added to those of the parts before; with true each part would
        // replace the last.
        report.prepareReport(false);
    }
    return true;
}

void TDataModulePrintRaquettes::printTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
{
    // The pages are made already, so they are shown as they are; the other print methods pass a
    // filled report to displayReport.
    if (prepareTableau(tree, journee))
        displayPreparedReport(report);
}

// ---------------------------------------------------------------- final ranking

namespace {

const QString CLASSEMENT_TABLEAU_EQUIPE_FIELDS = QStringLiteral(
    "REGROUPEMENT_X;REGROUPEMENT;PLACE_X;PLACE;EQUIPE_INDIVIDUEL;PARTICIPANT;ASS_VILLE;ASS_NOM;ETAB_NOM;ETAB_VILLE;"
    "TERRITOIRE_SIGLE;TERRITOIRE;EQUIPE;EQUIPE_PARTICIPANTS;IDENTIFIANT;");
// Same columns as the team list but for the order of ASS_NOM and ASS_VILLE. The rows are written
// by name, so the order makes no difference to fillClassementFinal.
const QString CLASSEMENT_TABLEAU_FIELDS = QStringLiteral(
    "REGROUPEMENT_X;REGROUPEMENT;PLACE_X;PLACE;EQUIPE_INDIVIDUEL;PARTICIPANT;ASS_NOM;ASS_VILLE;ETAB_NOM;ETAB_VILLE;"
    "TERRITOIRE_SIGLE;TERRITOIRE;EQUIPE;EQUIPE_PARTICIPANTS;IDENTIFIANT;");
const QString PRETOUR_FEUILLES_FIELDS = QStringLiteral(
    "NEW_PAGE_X;REGROUPEMENT_X;REGROUPEMENT;COMPETITION_LIB;MATCH_LIB;PARTICIPANT_1;ASS_1;PARTICIPANT_2;ASS_2;POULE;"
    "NUMERO;TOTAL_X;TOTAL;");
const QString PRETOUR_FEUILLES_TT_FIELDS = QStringLiteral(
    "SORT_X;COMPETITION_LIB_L;J1_1_L;J1_2_L;J2_1_L;J2_2_L;MATCH_L;IDENTIFIANT_L;COMPETITION_LIB_R;J1_1_R;"
    "J1_2_R;J2_1_R;J2_2_R;MATCH_R;IDENTIFIANT_R;");
const QString PRETOUR_TABLEAU_FIELDS =
    QStringLiteral("REGROUPEMENT_X;REGROUPEMENT;SORT_X;M_1_DESC;M_1;P_1_1;P_1_2;T_1_M;T_1_J;");

// The association as the final ranking shows it: "SIGLE - " cut to 33, the whole to 83.
QString associationClassement(const TInscription &i)
{
    const rAssociation &a = i.data.eleve.association;
    // The separator counts in the first cut: a code of up to 30 characters keeps it whole, since
    // 30 + 3 is 33; a longer code eats into it, and the name follows directly.
    return ((a.sigle + SEPARATEUR).left(33) + a.nom).left(83);
}

} // namespace

bool TDataModulePrintRaquettes::prepareClassementFinal(TInscriptionsExpertRaquettes &tree,
                                                       TInscriptionsExpertJournee &journee,
                                                       const TRgRaquetteTableauClassementListe &classement)
{
    if (!prepare(RAQUETTES_CLASSEMENT_FINAL_FILENAME))
        return false;
    fillClassementFinal(tree, journee, classement);
    return true;
}

void TDataModulePrintRaquettes::printClassementFinal(TInscriptionsExpertRaquettes &tree,
                                                     TInscriptionsExpertJournee &journee,
                                                     const TRgRaquetteTableauClassementListe &classement)
{
    if (prepareClassementFinal(tree, journee, classement))
        displayReport(report);
}

void TDataModulePrintRaquettes::fillClassementFinal(TInscriptionsExpertRaquettes &tree,
                                                    TInscriptionsExpertJournee &journee,
                                                    const TRgRaquetteTableauClassementListe &classement)
{
    const bool bEquipe = tree.isChampionnatEquipe();
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, bEquipe ? CLASSEMENT_TABLEAU_EQUIPE_FIELDS : CLASSEMENT_TABLEAU_FIELDS,
                               QStringLiteral("REGROUPEMENT_X;PLACE_X"));
    TLignes w(ds);
    for (const auto &[key, item] : classement) {
        // A ranked line may carry no entry; it is left out, and the places of the others do not
        // move.
        const TInscription *i = item->inscription;
        if (!i)
            continue;
        const rInscription &d = i->data;
        const int manuel = raquettesOf(d).rang_classement_final.manuel;
        const int place = manuel > 0 ? manuel : item->classement;
        ds.append();
        // One constant key: the report holds a single day, so all its rows form one group.
        w.set(QStringLiteral("REGROUPEMENT_X"), QStringLiteral("PAR_COMPETITION"));
        w.set(QStringLiteral("REGROUPEMENT"),
              getJourneeTitle(d.competition.libelle, d.epreuve.libelle, journee, false));
        // The place shown, then the computed one, four digits each: an entry computed sixth and
        // set by hand to 2 gives 00020006 and comes after 00020002.
        w.set(QStringLiteral("PLACE_X"), digits(place, 4) + digits(item->classement, 4));
        w.set(QStringLiteral("PLACE"), formatPlaceClassement(place, manuel));
        if (bEquipe) {
            w.set(QStringLiteral("EQUIPE_INDIVIDUEL"), QStringLiteral("Équipe"));
            w.set(QStringLiteral("EQUIPE"), d.equipe.nom);
            w.set(QStringLiteral("EQUIPE_PARTICIPANTS"), journee.getMembresEquipe(d.equipe.id, true, false));
        } else {
            w.set(QStringLiteral("EQUIPE_INDIVIDUEL"), QStringLiteral("Participant"));
            w.set(QStringLiteral("PARTICIPANT"), participantNom(*i));
        }
        w.set(QStringLiteral("ASS_NOM"), associationClassement(*i));
        w.set(QStringLiteral("ASS_VILLE"), d.eleve.association.ville);
        w.set(QStringLiteral("ETAB_NOM"), d.eleve.etablissement.nom);
        w.set(QStringLiteral("ETAB_VILLE"), d.eleve.etablissement.ville);
        w.set(QStringLiteral("TERRITOIRE_SIGLE"), d.eleve.territoire.sigle);
        w.set(QStringLiteral("TERRITOIRE"), d.eleve.territoire.nom);
        if (igSession.mode_debug)
            w.set(QStringLiteral("IDENTIFIANT"), QLatin1Char('[') + key + QLatin1Char(']'));
        ds.post();
    }
}

// ---------------------------------------------------------------- pre-round

namespace {

// A pre-round match both of whose sides are entries of its day.
struct recPreTourFeuille {
    recJourneeTextes textes;
    // Borrowed from the day's manager, as the entries are from the tree; it holds until that day's
    // pre-round is filled again.
    const TRaquettesManagerPreTourMatch *match;
    const TInscription *item1;
    const TInscription *item2;
};

// Every printable pre-round match of the days of one competition and event, each day made
// current in turn and its matches read again from the entries.
template <class F> void forEachPreTourMatch(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId, F &&f)
{
    forEachJournee(tree, [&](const QString &sCompetition, const QString &sEpreuve, TInscriptionsExpertJournee &j) {
        TRaquettesJourneeManager *manager = tree.journeeManager(j);
        if (!manager || j.data.competition != nCompetId || j.data.epreuve != nEpreuveId)
            return;
        // The order counts: the day is made current, its matches are read from the entries, their
        // points are computed, and then pre_tour is walked.
        tree.setCurrentJournee(j.data.competition, j.data.epreuve, j.data.numero);
        manager->fillMatchPreTour(tree, j);
        manager->calculatePreTourMatchsPoints();
        const recJourneeTextes textes = textesJournee(sCompetition, sEpreuve, j);
        for (const auto &m : manager->pre_tour->matchs) {
            // As in the pool sheets, a match is passed on when both sides are entries of the day,
            // so f may use them without a test.
            const TInscription *i1 = j.getInscription(m->p1.identifiant);
            const TInscription *i2 = j.getInscription(m->p2.identifiant);
            if (i1 && i2)
                f(recPreTourFeuille{textes, m.get(), i1, i2});
        }
    });
}

} // namespace

bool TDataModulePrintRaquettes::preparePreToursFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                              int nEpreuveId)
{
    // the pre-round has no team layout by championship type: the event's sexes alone choose
    if (!prepare(feuillesMatchsFileName(isChampionnatRaquetteBadminton(igCurrentChampionnat),
                                        tree.isChampionnatEquipe(), ts_None,
                                        getGenresCompetition(nCompetId, nEpreuveId))))
        return false;
    fillPreToursFeuillesMatchs(tree, nCompetId, nEpreuveId);
    return true;
}

void TDataModulePrintRaquettes::printPreToursFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                            int nEpreuveId)
{
    if (preparePreToursFeuillesMatchs(tree, nCompetId, nEpreuveId))
        displayReport(report);
}

void TDataModulePrintRaquettes::fillPreToursFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                           int nEpreuveId)
{
    TMemDataset &ds = ClientDataSetMain;
    const bool bEquipe = tree.isChampionnatEquipe();
    const bool bBadminton = isChampionnatRaquetteBadminton(igCurrentChampionnat);
    // The layouts part here: table-tennis players have two sheets a row, while badminton and
    // table-tennis teams share the code below with one sheet a row.
    if (!bBadminton && !bEquipe) {
        initClientDatasetFieldDefs(ds, PRETOUR_FEUILLES_TT_FIELDS, QStringLiteral("SORT_X"));
        TLignes w(ds);
        // the day's date in the key: a later day's match of the same number prints too
        std::map<QString, recPreTourFeuille> feuilles;
        // The map sorts the sheets by day and match number; a second match with the same key is
        // not taken, as try_emplace keeps the first.
        forEachPreTourMatch(tree, nCompetId, nEpreuveId, [&](const recPreTourFeuille &f) {
            feuilles.try_emplace(f.textes.key + digits(f.match->numero, 3), f);
        });
        // fillDeuxParLigne calls back once per sheet in rising order, so an iterator moved on at
        // each call keeps step with it and the index is not needed.
        auto it = feuilles.cbegin();
        fillDeuxParLigne(ds, w, qsizetype(feuilles.size()), [&](qsizetype, const auto &set) {
            const auto &[key, f] = *it++;
            set("COMPETITION_LIB", f.textes.prefixe + f.textes.competition + QStringLiteral(", ") + f.textes.epreuve);
            set("MATCH", QStringLiteral("Pré-tour - Match ") + QString::number(f.match->numero));
            set("J1_1", f.item1->data.eleve.nom);
            set("J1_2", f.item1->data.eleve.prenom);
            set("J2_1", f.item2->data.eleve.nom);
            set("J2_2", f.item2->data.eleve.prenom);
            set("IDENTIFIANT", key);
        });
        return;
    }
    initClientDatasetFieldDefs(ds, PRETOUR_FEUILLES_FIELDS, QStringLiteral("REGROUPEMENT_X;TOTAL_X"));
    TLignes w(ds);
    // a team badminton meeting is five matches, each on its sheet; table-tennis teams one sheet
    const int nCopies = bBadminton && bEquipe ? BADMINTON_RENCONTRES : 1;
    forEachPreTourMatch(tree, nCompetId, nEpreuveId, [&](const recPreTourFeuille &f) {
        const int numero = f.match->numero;
        for (int t = 1; t <= nCopies; ++t) {
            ds.append();
            w.set(QStringLiteral("NEW_PAGE_X"), f.textes.key);
            // The five sheets of a team badminton meeting share this key and are ordered by
            // TOTAL_X. Match 4 gives the day's key and 004, with 001 to 005 beside it.
            w.set(QStringLiteral("REGROUPEMENT_X"), f.textes.key + digits(numero, 3));
            w.set(QStringLiteral("REGROUPEMENT"), f.textes.titreDebug);
            w.set(QStringLiteral("COMPETITION_LIB"), f.textes.competition + SEPARATEUR + f.textes.epreuve);
            w.set(QStringLiteral("MATCH_LIB"), QStringLiteral("Pré-tour - Match ") + QString::number(numero));
            w.set(QStringLiteral("NUMERO"), QString::number(numero));
            // Badminton counts its totals, 001 with TOTAL 15 and up; table tennis has one sheet,
            // with 000 and TOTAL 0.
            w.set(QStringLiteral("TOTAL_X"), bBadminton ? digits(t, 3) : QStringLiteral("000"));
            w.set(QStringLiteral("TOTAL"),
                  QStringLiteral("TOTAL ") + QString::number(bBadminton ? BADMINTON_POINTS_RENCONTRE * t : 0));
            w.set(QStringLiteral("PARTICIPANT_1"), nomCote(*f.item1, bEquipe));
            w.set(QStringLiteral("ASS_1"), getAssociationAndTerriroire(*f.item1, true));
            w.set(QStringLiteral("PARTICIPANT_2"), nomCote(*f.item2, bEquipe));
            w.set(QStringLiteral("ASS_2"), getAssociationAndTerriroire(*f.item2, true));
            ds.post();
        }
    });
}

bool TDataModulePrintRaquettes::preparePreToursTableau(TInscriptionsExpertRaquettes &tree, int nCompetId,
                                                       int nEpreuveId)
{
    if (!prepare(RAQUETTES_PRETOUR_TABLEAU_FILENAME))
        return false;
    fillPreToursTableau(tree, nCompetId, nEpreuveId);
    return true;
}

void TDataModulePrintRaquettes::printPreToursTableau(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId)
{
    if (preparePreToursTableau(tree, nCompetId, nEpreuveId))
        displayReport(report);
}

void TDataModulePrintRaquettes::fillPreToursTableau(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId)
{
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, PRETOUR_TABLEAU_FIELDS, QStringLiteral("REGROUPEMENT_X;SORT_X"));
    TLignes w(ds);
    const bool bEquipe = tree.isChampionnatEquipe();
    // Both parameters belong to the event, not to a day, so they are read once before the walk.
    const int nMode = tree.getParametresMode(nCompetId, nEpreuveId);
    const int nTableau = tree.getParametresTableau(nCompetId, nEpreuveId);
    forEachPreTourMatch(tree, nCompetId, nEpreuveId, [&](const recPreTourFeuille &f) {
        const int indice1 = raquettesOf(f.item1->data).pre_tour.indice;
        const int indice2 = raquettesOf(f.item2->data).pre_tour.indice;
        // The two pre-round indices tell which match and side of the draw this match leads to: a
        // slot with numero 3 and joueur 2 prints M3 and Joueur : 2.
        const recPreTourMatchTableau slot = getPreTourMatchTableau(nMode, nTableau, indice1, indice2);
        // a draw without slot table (64 places) says so by -9999
        const bool bSlot = slot.numero != EMPTY_INT_ID;
        ds.append();
        w.set(QStringLiteral("REGROUPEMENT_X"), f.textes.key);
        w.set(QStringLiteral("REGROUPEMENT"), f.textes.titre);
        w.set(QStringLiteral("SORT_X"), digits(f.match->numero, 3));
        w.set(QStringLiteral("M_1_DESC"),
              QLatin1Char('J') + QString::number(indice1) + QStringLiteral("/J") + QString::number(indice2));
        w.set(QStringLiteral("M_1"), QStringLiteral("PTM") + QString::number(f.match->numero));
        w.set(QStringLiteral("P_1_1"), nomCote(*f.item1, bEquipe));
        w.set(QStringLiteral("P_1_2"), nomCote(*f.item2, bEquipe));
        w.set(QStringLiteral("T_1_M"),
              bSlot ? QLatin1Char('M') + QString::number(slot.numero) : QString::number(EMPTY_INT_ID));
        // Without a slot this column and T_1_M both print the number -9999 itself.
        w.set(QStringLiteral("T_1_J"),
              bSlot ? QStringLiteral("Joueur : ") + QString::number(slot.joueur) : QString::number(EMPTY_INT_ID));
        ds.post();
    });
}

// ---------------------------------------------------------------- draw match sheets

namespace {

// The matches of one level of a day's draw, every level computed first from the results
// entered so far; a side without entry of the day (bye, undecided, unknown) is null.
std::vector<TBadmintonFeuilleMatchData> niveauMatchs(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &j,
                                                     int nNiveau)
{
    std::vector<TBadmintonFeuilleMatchData> matchs;
    TRaquettesJourneeManager *manager = tree.journeeManager(j);
    if (!manager)
        return matchs;
    // The draw is filled first; a day without manager or without draw gives an empty list and so
    // no sheet.
    manager->fillTableaux(tree, j, false);
    TRgRaquetteTableau_Base *tableau = manager->tableaux.get();
    if (!tableau)
        return matchs;
    // Runs before any match is read, because the sides of a level depend on the results of other
    // levels.
    tableau->completeNiveau(EMPTY_INT_ID, &j);
    const QString niveau = tableau->getNiveauxToStr(nNiveau);
    // Matches count from 1, and all are kept, even with unknown sides, so place k - 1 of the list
    // is match k. The pairing of neighbours relies on that.
    for (int k = 1; k <= tableau->getNbMatchs(nNiveau); ++k) {
        const recRaquetteTableauMatch m = tableau->getMatch(nNiveau, k, &j);
        matchs.emplace_back(m, niveau, &j, j.getInscription(m.p1.identifiant), j.getInscription(m.p2.identifiant));
    }
    return matchs;
}

// The texts of a day of the tree, its competition and event named as the tree names them.
recJourneeTextes textesJournee(const TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &j)
{
    // Found by address, so j must be the tree's own day and not a copy; a day that is not in the
    // tree gives empty texts.
    for (const auto &c : tree.competitions)
        for (const auto &e : c->epreuves)
            for (const auto &d : e->journees)
                if (d.get() == &j)
                    return textesJournee(c->data.libelle, e->data.libelle, j);
    return {};
}

} // namespace

QVector<QPair<int, int>> TDataModulePrintRaquettes::feuillesMatchsPaires(int nMatchs, bool bDeuxMatchs)
{
    QVector<QPair<int, int>> paires;
    for (int k = 0; k < nMatchs; ++k) {
        // The second place equals the first when a match stands alone. Five matches give (0,1),
        // (2,3), (4,4) two by two, and (0,0) to (4,4) one by one.
        const int k2 = bDeuxMatchs && k + 1 < nMatchs ? k + 1 : k;
        paires.append({k, k2});
        k = k2;
    }
    return paires;
}

bool TDataModulePrintRaquettes::prepareTableauFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nNiveau)
{
    // The draw's sheets start from the tree's current day. Both fill methods use that pointer
    // without testing it, so this check must stay in front of them.
    const TInscriptionsExpertJournee *j = tree.current_journee;
    if (!j)
        return false;
    const bool bBadminton = isChampionnatRaquetteBadminton(igCurrentChampionnat);
    if (!prepare(feuillesMatchsFileName(bBadminton, tree.isChampionnatEquipe(), igCurrentChampionnat.typeSport(),
                                        getGenresCompetition(j->data.competition, j->data.epreuve))))
        return false;
    if (bBadminton)
        fillTableauFeuillesMatchs_Badminton(tree, nNiveau);
    else
        fillTableauFeuillesMatchs_TennisTable(tree, nNiveau);
    return true;
}

void TDataModulePrintRaquettes::printTableauFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nNiveau)
{
    if (prepareTableauFeuillesMatchs(tree, nNiveau))
        displayReport(report);
}

void TDataModulePrintRaquettes::fillTableauFeuillesMatchs_Badminton(TInscriptionsExpertRaquettes &tree, int nNiveau)
{
    TMemDataset &ds = ClientDataSetMain;
    initClientDatasetFieldDefs(ds, FEUILLES_BADMINTON_FIELDS, QStringLiteral("REGROUPEMENT_X;TOTAL_X"));
    TLignes w(ds);
    TInscriptionsExpertJournee &j = *tree.current_journee;
    const bool bEquipe = tree.isChampionnatEquipe();
    const recJourneeTextes textes = textesJournee(tree, j);
    for (const TBadmintonFeuilleMatchData &f : niveauMatchs(tree, j, nNiveau)) {
        // A sheet needs both sides, so byes and matches still undecided are left out.
        if (!f.item1 || !f.item2)
            continue;
        const QString numero = QString::number(f.match.numero);
        for (int t = 1; t <= (bEquipe ? BADMINTON_RENCONTRES : 1); ++t) {
            ds.append();
            // One page key for the whole day here, where the pool sheets change it with each pool.
            w.set(QStringLiteral("NEW_PAGE_X"), textes.key);
            w.set(QStringLiteral("REGROUPEMENT_X"), textes.key + digits(f.match.numero, 3));
            w.set(QStringLiteral("REGROUPEMENT"), textes.titreDebug);
            w.set(QStringLiteral("COMPETITION_LIB"), textes.competition + SEPARATEUR + textes.epreuve);
            w.set(QStringLiteral("MATCH_LIB"), textes.prefixe + QStringLiteral("Tableau, Niveau \"") + f.niveau +
                                                   QStringLiteral("\", Match ") + numero);
            w.set(QStringLiteral("POULE"), QStringLiteral("Niveau : ") + f.niveau);
            w.set(QStringLiteral("NUMERO"), numero);
            w.set(QStringLiteral("TOTAL_X"), digits(t, 3));
            w.set(QStringLiteral("TOTAL"), QStringLiteral("TOTAL ") + QString::number(BADMINTON_POINTS_RENCONTRE * t));
            w.set(QStringLiteral("PARTICIPANT_1"), nomCote(*f.item1, bEquipe));
            w.set(QStringLiteral("ASS_1_1"), getAssociationAndTerriroire(*f.item1, true));
            w.set(QStringLiteral("ASS_1_2"), getAssociationNom(*f.item1, true));
            w.set(QStringLiteral("ASS_1_3"), getAssociationVille(*f.item1, false));
            w.set(QStringLiteral("PARTICIPANT_2"), nomCote(*f.item2, bEquipe));
            w.set(QStringLiteral("ASS_2_1"), getAssociationAndTerriroire(*f.item2, true));
            w.set(QStringLiteral("ASS_2_2"), getAssociationNom(*f.item2, true));
            w.set(QStringLiteral("ASS_2_3"), getAssociationVille(*f.item2, false));
            ds.post();
        }
    }
}

void TDataModulePrintRaquettes::fillTableauFeuillesMatchs_TennisTable(TInscriptionsExpertRaquettes &tree, int nNiveau)
{
    TMemDataset &ds = ClientDataSetMain;
    TInscriptionsExpertJournee &courante = *tree.current_journee;
    if (!tree.isChampionnatEquipe()) {
        initClientDatasetFieldDefs(ds, FEUILLES_TT_FIELDS, QStringLiteral("SORT_X"));
        TLignes w(ds);
        const recJourneeTextes textes = textesJournee(tree, courante);
        // Keyed by day and match number, which gives the sheets their order; three digits are
        // enough up to match 999.
        std::map<QString, TBadmintonFeuilleMatchData> feuilles;
        for (const TBadmintonFeuilleMatchData &f : niveauMatchs(tree, courante, nNiveau))
            if (f.item1 && f.item2)
                feuilles.try_emplace(textes.key + digits(f.match.numero, 3), f);
        auto it = feuilles.cbegin();
        fillDeuxParLigne(ds, w, qsizetype(feuilles.size()), [&](qsizetype, const auto &set) {
            const auto &[key, f] = *it++;
            set("COMPETITION_LIB", textes.prefixe + textes.competition + QStringLiteral(", ") + textes.epreuve);
            set("MATCH",
                QStringLiteral("Niveau : ") + f.niveau + QStringLiteral(" - Match ") + QString::number(f.match.numero));
            set("J1_1", f.item1->data.eleve.nom);
            set("J1_2", f.item1->data.eleve.prenom);
            set("J1_A_1", getAssociationAndTerriroire(*f.item1, false));
            set("J1_A_2", getAssociationVille(*f.item1, false));
            set("J2_1", f.item2->data.eleve.nom);
            set("J2_2", f.item2->data.eleve.prenom);
            set("J2_A_1", getAssociationAndTerriroire(*f.item2, false));
            set("J2_A_2", getAssociationVille(*f.item2, false));
            set("IDENTIFIANT", key);
        });
        return;
    }
    initClientDatasetFieldDefs(ds, FEUILLES_TT_EQUIPE_FIELDS, QStringLiteral("REGROUPEMENT_X;TOTAL_X"));
    TLignes w(ds);
    const eTypeSport type = igCurrentChampionnat.typeSport();
    const bool bDeuxMatchs = type == ts_Elite || type == ts_PromotionnelMixte || type == ts_Promotionnel;
    // The ids are taken from the day current at the start; the walk below changes the current day.
    const int nCompetition = courante.data.competition;
    const int nEpreuve = courante.data.epreuve;
    // Writes school and town in the two columns named; the caller tests the entry first, since it
    // is read here without a check.
    const auto ecole = [&](const char *en, const char *ev, const TInscription *i) {
        w.set(QLatin1String(en), i->data.eleve.etablissement.nom);
        w.set(QLatin1String(ev), i->data.eleve.etablissement.ville);
    };
    // Team sheets cover all days of the event, whereas the individual ones above keep to the
    // current day.
    forEachJournee(tree, [&](const QString &sCompetition, const QString &sEpreuve, TInscriptionsExpertJournee &j) {
        if (j.data.competition != nCompetition || j.data.epreuve != nEpreuve)
            return;
        // Made current before niveauMatchs fills its draw; the last day walked is still current on
        // return.
        tree.setCurrentJournee(j.data.competition, j.data.epreuve, j.data.numero);
        const recJourneeTextes textes = textesJournee(sCompetition, sEpreuve, j);
        const std::vector<TBadmintonFeuilleMatchData> matchs = niveauMatchs(tree, j, nNiveau);
        // The pairs are places in matchs, made from neighbours alone; with a single-match type k1
        // and k2 are equal.
        for (const auto &[k1, k2] : feuillesMatchsPaires(int(matchs.size()), bDeuxMatchs)) {
            const TBadmintonFeuilleMatchData &m1 = matchs[size_t(k1)];
            // a match alone on its sheet has no second-match sides
            const TBadmintonFeuilleMatchData *m2 = k2 != k1 ? &matchs[size_t(k2)] : nullptr;
            // a pair of nobody has no sheet; a one-match sheet needs both sides
            if (bDeuxMatchs ? !m1.item1 && !m1.item2 && !(m2 && (m2->item1 || m2->item2)) : !m1.item1 || !m1.item2)
                continue;
            // From here at least one side of the sheet is known. Heading and sort key come from
            // the first match, even when both its sides are unknown and the second match alone has
            // entries.
            const QString numero = QString::number(m1.match.numero);
            ds.append();
            w.set(QStringLiteral("NEW_PAGE_X"), QStringLiteral("0000"));
            w.set(QStringLiteral("REGROUPEMENT_X"), textes.key + digits(m1.match.numero, 3));
            w.set(QStringLiteral("REGROUPEMENT"), textes.titreDebug);
            w.set(QStringLiteral("COMPETITION_LIB"), textes.competition + SEPARATEUR + textes.epreuve);
            w.set(QStringLiteral("MATCH_LIB"),
                  QStringLiteral("Niveau ") + m1.niveau + QStringLiteral(", Match ") + numero);
            w.set(QStringLiteral("POULE"), QStringLiteral("Niveau ") + m1.niveau);
            w.set(QStringLiteral("NUMERO"), numero);
            w.set(QStringLiteral("TOTAL_X"), QStringLiteral("000"));
            w.set(QStringLiteral("TOTAL"), QStringLiteral("TOTAL 0"));
            const QString pm1 = textes.prefixe + m1.niveau + QStringLiteral("/M") + numero;
            // Each side is tested by itself for the two-match sheets: an undecided one leaves its
            // name and school columns empty and the rest still prints.
            if (m1.item1) {
                w.set(QStringLiteral("PM_1"), pm1);
                w.set(QStringLiteral("PARTICIPANT_1"), m1.item1->data.equipe.nom);
                w.set(QStringLiteral("ASS_1"), getAssociationAndTerriroire(*m1.item1, true));
                ecole("EN_1_1", "EV_1_1", m1.item1);
            }
            if (m1.item2) {
                w.set(QStringLiteral("PM_2"), pm1);
                w.set(QStringLiteral("PARTICIPANT_2"), m1.item2->data.equipe.nom);
                w.set(QStringLiteral("ASS_2"), getAssociationAndTerriroire(*m1.item2, true));
                ecole("EN_1_2", "EV_1_2", m1.item2);
            }
            if (m2) {
                const QString pm2 =
                    textes.prefixe + m2->niveau + QStringLiteral("/M") + QString::number(m2->match.numero);
                if (m2->item1) {
                    w.set(QStringLiteral("PM_2"), pm2);
                    w.set(QStringLiteral("PARTICIPANT2_1"), m2->item1->data.equipe.nom);
                    ecole("EN_2_1", "EV_2_1", m2->item1);
                }
                if (m2->item2) {
                    w.set(QStringLiteral("PM_2"), pm2);
                    w.set(QStringLiteral("PARTICIPANT2_2"), m2->item2->data.equipe.nom);
                    ecole("EN_2_2", "EV_2_2", m2->item2);
                }
            }
            ds.post();
        }
    });
}
