/*
 * Gives the sports' demonstrations their common tools: repeatable pseudo-random numbers and marks,
 * a check that no two rows claim one identifier, and the writing of championships, entries, teams,
 * relays and results. A sport describes a championship, which writeDemoChampionnat claims and
 * inserts; its entries and results then go through the TDemoWriter held by the context, whose
 * inserts share one transaction opened at the first write and ended by commit. Claimed identifiers
 * and registered sports live in function-local statics, so the claims last from one build to the
 * next until demoIdentifiantsDebut clears them.
 */
#include "demo/uDemoSports.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "core/aGroupes.h"
#include "core/aJournees.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

// Packs both values into one number, category in the tens and genre in the units: category 3 with
// genre 2 gives 32. Two pairs can collide unless genre stays between 0 and 9.
int demoPaire(int categorie, int genre)
{
    return categorie * 10 + genre;
}

// Turns the false returned by a write into an exception, so that a failed row stops the build
// instead of being skipped; `what` names the rows in the message.
void demoNeed(bool ok, const QString &what)
{
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("Base de démonstration : échec de l'écriture (%1).").arg(what).toStdString());
}

// The index is clamped, so an association outside 0 to 2 takes the label of the nearest end rather
// than reading past the array.
QString demoSigle(int association)
{
    static const char *const sigles[] = {"AS EZ", "AS ADB", "AS CHB"};
    return QString::fromUtf8(sigles[std::clamp(association, 0, 2)]);
}

// Packs a duration as minutes, seconds and hundredths, two decimal digits for each of the last
// two: 12345 hundredths are 2 min 3 s 45, hence 20345. Packed values can be compared but not added
// or averaged; demoCentiemes goes back to a plain count for that.
int demoChrono(int centiemes)
{
    const int minutes = centiemes / 6000;
    const int secondes = (centiemes / 100) % 60;
    return minutes * 10000 + secondes * 100 + centiemes % 100;
}

// Inverse of demoChrono: 20345 gives 2 * 6000 + 3 * 100 + 45 = 12345.
int demoCentiemes(int chrono)
{
    return (chrono / 10000) * 6000 + ((chrono / 100) % 100) * 100 + chrono % 100;
}

// Scatters consecutive numbers over 0 to span - 1, the same way on every run: with a span of 100,
// 1 gives 32 and 2 gives 51. The product is taken in 64 bits so that it can't overflow an int;
// span must be above zero.
int demoSpread(int i, int span)
{
    return int((quint64(i) * 7919u + 13u) % quint64(span));
}

// Hashes the text to a seed between 0 and 1000002. The result depends on the text alone, whereas
// Qt's own hash may be seeded differently in each process, so the demo's marks stay the same from
// one run to the next. The unsigned multiplication wraps by design of the language.
int demoGraine(const QString &texte)
{
    quint32 h = 2166136261u;
    for (const QChar c : texte)
        h = (h ^ c.unicode()) * 16777619u;
    return int(h % 1000003u);
}

// Cuts the given students into groups of exactly `taille`, each from one association and one sex.
// What remains after the last full group is left out: ten students by fours make two groups and
// two students without one. `taille` must be positive, or the loop would not advance.
QVector<QVector<int>> demoGroupes(const QVector<TDemoEleve> &eleves, const QVector<int> &indexes, int taille)
{
    QHash<QString, QVector<int>> byGroup;
    // Keeps the keys in order of first appearance, since iterating a QHash has no defined order
    // and the groups would otherwise come out in a varying sequence.
    QStringList order;
    for (int i : indexes) {
        const QString key = QStringLiteral("%1%2").arg(eleves[i].association).arg(eleves[i].fille);
        if (!byGroup.contains(key))
            order << key;
        byGroup[key].append(i);
    }
    QVector<QVector<int>> groupes;
    for (const QString &key : order) {
        const QVector<int> &membres = byGroup[key];
        for (int k = 0; k + taille <= membres.size(); k += taille)
            groupes.append(membres.mid(k, taille));
    }
    return groupes;
}

// ---------------------------------------------------------------- identifiers

namespace {

struct TDemoIdentifiants {
    struct TPris {
        QString sport, nom;
    };
    // The sport now writing; it is recorded as the holder of each identifier claimed from here on.
    QString sport;
    QHash<QPair<int, int>, TPris> pris;        // (table, id) -> who holds it
    QVector<QPair<QString, int>> championnats; // in the order written
};

TDemoIdentifiants &demoIdentifiants()
{
    static TDemoIdentifiants identifiants;
    return identifiants;
}

// What the table's row is called, and its agreement (feminine: "e").
std::pair<QString, QString> demoTableNom(TDemoTable table)
{
    switch (table) {
    case TDemoTable::Championnat:
        return {QStringLiteral("Le championnat"), QString()};
    case TDemoTable::Competition:
        return {QStringLiteral("La compétition"), QStringLiteral("e")};
    case TDemoTable::Epreuve:
        break;
    }
    // Épreuve leaves the switch to end here, so that every path returns a value without a default
    // case.
    return {QStringLiteral("L'épreuve"), QStringLiteral("e")};
}

} // namespace

// Forgets the claims, the written championships and the current sport. Needed before a new build
// in the same process, where names left by the previous one could be reported as conflicts.
void demoIdentifiantsDebut()
{
    demoIdentifiants() = TDemoIdentifiants{};
}

const QVector<QPair<QString, int>> &demoChampionnatsEcrits()
{
    return demoIdentifiants().championnats;
}

void demoIdentifiantsSport(const QString &sport)
{
    demoIdentifiants().sport = sport;
}

// Claims an identifier before its row is written: an insert-or-update would otherwise silently
// replace another sport's row. Claiming again under the same name is accepted, even from another
// sport, and leaves the first holder recorded; a different name raises.
void demoPrendIdentifiant(TDemoTable table, int id, const QString &nom)
{
    TDemoIdentifiants &ids = demoIdentifiants();
    const auto cle = qMakePair(int(table), id);
    const auto pris = ids.pris.constFind(cle);
    if (pris == ids.pris.cend()) {
        ids.pris.insert(cle, {ids.sport, nom});
        // Reached at the first claim only, so a championship is listed once however often it is
        // claimed.
        if (table == TDemoTable::Championnat)
            ids.championnats.append({ids.sport, id});
        return;
    }
    if (pris->nom == nom)
        return;
    const auto [ligne, e] = demoTableNom(table);
    throw std::runtime_error(QStringLiteral("Base de démonstration : %1 %2 « %3 », voulu%4 par %5, est déjà pris%4 par "
                                            "%6 sous le nom « %7 ». Donnez-lui un identifiant libre.")
                                 .arg(ligne)
                                 .arg(id)
                                 .arg(nom, e, ids.sport, pris->sport, pris->nom)
                                 .toStdString());
}

// The championship is made part of the claimed name, so two championships can't share a
// competition identifier even when the competition's name is the same.
void demoPrendCompetition(int id, int championnat, const QString &nom)
{
    demoPrendIdentifiant(TDemoTable::Competition, id, QStringLiteral("%1 (championnat %2)").arg(nom).arg(championnat));
}

void writeDemoChampionnat(const QString &structure, const TDemoChampionnat &c, const QVector<TDemoEpreuve> &epreuves)
{
    demoPrendIdentifiant(TDemoTable::Championnat, c.id, QString::fromUtf8(c.titre));
    demoNeed(insertOrUpdateChampionnat(c.id, QString::fromUtf8(c.titre), c.sport, c.mode, c.niveau, c.type),
             QStringLiteral("championnats"));
    demoNeed(insertOrUpdateStructureChampionnat(structure, c.id), QStringLiteral("championnats de la structure"));
    demoNeed(setChampionnatLastImportDateTime(structure, c.id, TDateTime::now()), QStringLiteral("date d'import"));
    for (const TDemoCompetition &comp : c.competitions) {
        demoPrendCompetition(comp.id, c.id, QString::fromUtf8(comp.nom));
        demoNeed(insertOrUpdateCompetition(comp.id, QString::fromUtf8(comp.nom), c.id), QStringLiteral("compétitions"));
        demoNeed(insertOrUpdateStructureCompetition(structure, c.id, comp.id),
                 QStringLiteral("compétitions de la structure"));
        // The competition lists its épreuves by identifier; their names and groups come from
        // `epreuves`, and an identifier absent from it raises. An épreuve used by several
        // competitions is claimed and written again under the same name, which the claim allows.
        for (int ep : comp.epreuves) {
            const auto e =
                std::find_if(epreuves.cbegin(), epreuves.cend(), [ep](const TDemoEpreuve &x) { return x.id == ep; });
            if (e == epreuves.cend())
                throw std::runtime_error(
                    QStringLiteral("Base de démonstration : épreuve %1 inconnue.").arg(ep).toStdString());
            demoPrendIdentifiant(TDemoTable::Epreuve, e->id, QString::fromUtf8(e->nom));
            demoNeed(insertOrUpdateEpreuve(e->id, QString::fromUtf8(e->nom)), QStringLiteral("épreuves"));
            // A group given by the championship takes precedence over the épreuve's own; zero or
            // less in the end writes no group.
            const int groupe = c.groupes.value(e->id, e->groupe);
            if (groupe > 0)
                demoNeed(insertOrUpdateSportEpreuveGroupe(c.sport, e->id, groupe),
                         QStringLiteral("groupes d'épreuves"));
            for (int paire : comp.paires)
                demoNeed(insertOrUpdateCompetitionEpreuveGenreCategorie(comp.id, ep, paire),
                         QStringLiteral("genres et catégories des épreuves"));
            // Days are numbered from 1 and fall on consecutive dates from the championship's date,
            // each starting and ending on the same day. The rows are repeated for each épreuve of
            // the competition.
            for (int j = 1; j <= comp.journees; ++j) {
                const TDateTime day = TDateTime::fromDate(c.date.addDays(j - 1));
                demoNeed(insertOrUpdateJournee(j, day, day, structure, ep, comp.id, comp.lieu),
                         QStringLiteral("journées"));
            }
        }
    }
}

// ---------------------------------------------------------------- marks

void TDemoMarques::epreuve(const QString &epreuve, int meilleure, int moinsBonne)
{
    TEpreuve &e = FEpreuves[epreuve];
    e.meilleure = meilleure;
    e.moinsBonne = moinsBonne;
}

// Stores the entrant under a scattered sort key, so that its level doesn't follow the order of
// entry. Seeds from demoGraine that differ give keys that differ.
void TDemoMarques::entrant(const QString &epreuve, const QString &entrant, int graine)
{
    FEpreuves[epreuve].entrants.append({demoSpread(graine, 1000003), entrant});
}

// Ranks the entrants by key and spaces their reference marks evenly from best to worst: four
// entrants between 1000 and 1300 get 1000, 1100, 1200 and 1300. Call it once the ranges and
// entrants are in, since contient, reference and tour read what it leaves.
void TDemoMarques::calculer()
{
    for (TEpreuve &e : FEpreuves) {
        std::stable_sort(e.entrants.begin(), e.entrants.end(),
                         [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
        const int n = int(e.entrants.size());
        // The divisor is kept at 1 or more, so a lone entrant gets the best mark instead of a
        // division by zero. The product is taken in 64 bits against overflow.
        for (int k = 0; k < n; ++k)
            e.references.insert(e.entrants[k].second,
                                e.meilleure + int(qint64(e.moinsBonne - e.meilleure) * k / std::max(n - 1, 1)));
    }
}

bool TDemoMarques::contient(const QString &epreuve, const QString &entrant) const
{
    return FEpreuves.value(epreuve).references.contains(entrant);
}

// Gives 0 for an entrant without a reference mark; contient tells that case from a real 0.
int TDemoMarques::reference(const QString &epreuve, const QString &entrant) const
{
    return FEpreuves.value(epreuve).references.value(entrant);
}

// Derives one round's marks from the references, without ties among the entrants given. The shift
// depends on entrant and round number only, but separating equal marks depends on who else is in
// the list, so the same round must be asked with the same entrants to get the same marks.
QHash<QString, int> TDemoMarques::tour(const QString &epreuve, const QStringList &entrants, int tour) const
{
    const TEpreuve e = FEpreuves.value(epreuve);
    const bool temps = e.meilleure < e.moinsBonne;
    const int n = std::max(int(e.entrants.size()), 2);
    // a round moves a mark by a little (at most a gap between levels, and a thirtieth of the range), more often
    // better than worse
    const int etendue = std::abs(e.moinsBonne - e.meilleure);
    // With four entrants between 1000 and 1300 the step is min(100, 10) = 10, and the shift below
    // runs from -20 to +10. For times a negative shift is better; its sign is turned for marks
    // where the larger wins.
    const int pas = std::max(1, std::min(etendue / (n - 1), etendue / 30));
    QVector<QPair<int, QString>> marques;
    for (const QString &entrant : entrants) {
        const int variation =
            demoSpread(demoGraine(entrant + QLatin1Char('#') + QString::number(tour)), 3 * pas + 1) - 2 * pas;
        marques.append({e.references.value(entrant) + (temps ? variation : -variation), entrant});
    }
    // the better first; an equal mark moves one unit back
    std::stable_sort(marques.begin(), marques.end(),
                     [temps](const QPair<int, QString> &a, const QPair<int, QString> &b) {
                         return temps ? a.first < b.first : a.first > b.first;
                     });
    QHash<QString, int> out;
    for (int k = 0; k < marques.size(); ++k) {
        // Compares with the mark already moved, hence <= and not ==: 1005, 1005, 1005 become 1005,
        // 1006, 1007.
        if (k > 0 && (temps ? marques[k].first <= marques[k - 1].first : marques[k].first >= marques[k - 1].first))
            marques[k].first = marques[k - 1].first + (temps ? 1 : -1);
        out.insert(marques[k].second, marques[k].first);
    }
    return out;
}

// ---------------------------------------------------------------- the writer

struct TDemoWriter::TState {
    explicit TState()
        : tr(iAccessDB->startTransaction()),
          inscription(*tr, QStringLiteral("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                                          " VALUES (?, ?, ?)")),
          journee(*tr, QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                                      " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FK_EQUIPES_ID,"
                                      " FK_RELAIS_ID, RELAIS_POSITION, FK_SOUS_CHAMPIONNATS_ID, FLAG_LOCAL,"
                                      " FLAG_ACTIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1)")),
          resultat(*tr, QStringLiteral("INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID,"
                                       " EPREUVE_ID, TYPE_RESULTAT, VALEUR_RESULTAT) VALUES (?, ?, ?, ?, ?, ?)")),
          equipe(*tr, QStringLiteral("INSERT INTO EQUIPES (ID, NOM, TESSOR_EQUIPE_ID, STRUCTURE_NUMEC,"
                                     " CHAMPIONNAT_ID, COMPETITION_ID, FLAG_BONUS) VALUES (?, ?, ?, ?, ?, ?, 0)")),
          relais(*tr, QStringLiteral("INSERT INTO RELAIS (ID, NOM, TESSOR_RELAIS_ID, STRUCTURE_NUMEC,"
                                     " CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID) VALUES (?, ?, ?, ?, ?, ?, ?)"))
    {
    }
    // Must stay declared before the statements: members are built in declaration order and
    // destroyed in reverse, so the transaction exists before they are prepared on it and outlives
    // them.
    std::unique_ptr<fb::TFbTransaction> tr;
    fb::TFbStatement inscription, journee, resultat, equipe, relais;
};

namespace {

// The first of n identifiers taken from a generator in one step.
int demoReserveIds(const char *generator, int n)
{
    // GEN_ID advances the generator by n and returns its new value: from 40, reserving 50 returns
    // 90 and the block starts at 41. Generators stand outside transactions, so a rollback leaves a
    // gap but never hands the same block out twice.
    const int last = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(QLatin1String(generator)).arg(n), -1);
    if (last < n)
        throw std::runtime_error(QStringLiteral("Base de démonstration : identifiants %1 indisponibles.")
                                     .arg(QLatin1String(generator))
                                     .toStdString());
    return last - n + 1;
}

// Identifiers are reserved by blocks of this many.
constexpr int kDemoBlocIds = 256;

} // namespace

// Reserves one entry identifier per student at once; with no students the generator is left alone.
TDemoWriter::TDemoWriter(const QString &structure, int nbEleves) : FStructure(structure)
{
    FFirstInscription = nbEleves > 0 ? demoReserveIds("GEN_INSCRIPTIONS", nbEleves) : 0;
}

// Defined here because destroying FState needs the complete TState.
TDemoWriter::~TDemoWriter() = default;

// Opens the transaction and prepares the inserts at the first write, so a writer that writes
// nothing starts none.
TDemoWriter::TState &TDemoWriter::state()
{
    if (!FState)
        FState = std::make_unique<TState>();
    return *FState;
}

// Takes the next identifier of the current block, and reserves a new block once it is used up;
// this saves a query per row. The unused end of a block is simply skipped.
int TDemoWriter::nextId(const char *generator, int &next, int &last)
{
    if (next > last) {
        next = demoReserveIds(generator, kDemoBlocIds);
        last = next + kDemoBlocIds - 1;
    }
    return next++;
}

// Writes the student's entry the first time and returns the same identifier afterwards, so one
// entry serves all the student's events. The identifier is the first reserved plus the student's
// index, which must therefore be below the count given to the constructor.
int TDemoWriter::inscription(const TDemoEleve &e)
{
    auto it = FInscrits.constFind(e.index);
    if (it != FInscrits.constEnd())
        return *it;
    const int id = FFirstInscription + e.index;
    state().inscription.execute({id, e.licence, 700000 + id});
    FInscrits.insert(e.index, id);
    return id;
}

void TDemoWriter::journee(int inscription, int competition, int epreuve, int equipe, int relais, int position,
                          int sousChampionnat, int journee)
{
    // The values follow the column order of the INSERT, where the day comes second, not the order
    // of the parameters.
    state().journee.execute({inscription, journee, FStructure, competition, epreuve, SqlIntOrNull(equipe),
                             SqlIntOrNull(relais), SqlIntOrNull(position), SqlIntOrNull(sousChampionnat)});
    ++FNbJournees;
}

void TDemoWriter::resultat(const QString &numec, const QString &structure, int competition, int epreuve, int code,
                           const QString &value)
{
    state().resultat.execute({numec, structure, competition, epreuve, code, value});
    ++FNbResultats;
}

void TDemoWriter::resultat(const QString &numec, int competition, int epreuve, int code, int value)
{
    resultat(numec, FStructure, competition, epreuve, code, QString::number(value));
}

// Creates the team at the first request and returns it to the later ones, so its members can each
// ask for it in turn. A number of 0 leaves the name without one.
int TDemoWriter::equipe(int championnat, int competition, const QString &nom, int association, int numero)
{
    // one team per name too: an association's girls and boys of one race each have theirs
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(competition).arg(association).arg(numero).arg(nom);
    auto it = FEquipes.constFind(key);
    if (it != FEquipes.constEnd())
        return *it;
    const int id = equipeNommee(championnat, competition,
                                demoSigle(association) + QStringLiteral(" - ") + nom +
                                    (numero > 0 ? QStringLiteral(" %1").arg(numero) : QString()));
    FEquipes.insert(key, id);
    return id;
}

// Counts the entrants of each association beforehand, so that equipe can tell from a team's first
// member whether enough will follow.
TDemoEquipes::TDemoEquipes(const QVector<TDemoEleve> &eleves, const QVector<int> &indexes, int taille, int moins)
    : FTaille(taille), FMoins(moins)
{
    for (int i : indexes)
        ++FNombres[eleves[i].association];
}

// Call it once per counted student, in any order: each call takes the next seat of the
// association, even when no team results.
int TDemoEquipes::equipe(TDemoWriter &w, int championnat, int competition, const QString &nom, const TDemoEleve &e)
{
    const int k = FVus[e.association]++;
    const int n = FNombres.value(e.association);
    // Size of the team this seat falls in. With teams of 4, at least 3, and 10 entrants, seats 8
    // and 9 find min(4, 10 - 8) = 2 and get no team; with 11 entrants the last three would form
    // team 3.
    if (std::min(FTaille, n - k / FTaille * FTaille) < FMoins)
        return EMPTY_INT_ID;
    // numbered when the association has several
    return w.equipe(championnat, competition, nom, e.association, n > FTaille ? k / FTaille + 1 : 0);
}

// Writes a new row at each call, without looking for an existing team of that name; equipe does
// that.
int TDemoWriter::equipeNommee(int championnat, int competition, const QString &nom)
{
    const int id = nextId("GEN_EQUIPES", FNextEquipe, FLastEquipe);
    state().equipe.execute({id, nom, 600000 + id, FStructure, championnat, competition});
    return id;
}

int TDemoWriter::relais(int championnat, int competition, int epreuve, const QString &nom)
{
    const int id = nextId("GEN_RELAIS", FNextRelais, FLastRelais);
    state().relais.execute({id, nom, 500000 + id, FStructure, championnat, competition, epreuve});
    return id;
}

// Equal performances share a place and the next one skips: 12, 15, 15, 18 with the smallest
// winning give 1, 2, 2, 4. Everyone listed in a performance gets its place as a result row under
// `code`.
void TDemoWriter::places(QVector<TDemoPerf> perfs, bool bPlusPetitGagne, int competition, int epreuve, int code)
{
    std::stable_sort(perfs.begin(), perfs.end(), [bPlusPetitGagne](const TDemoPerf &a, const TDemoPerf &b) {
        return bPlusPetitGagne ? a.perf < b.perf : a.perf > b.perf;
    });
    int place = 0;
    for (int i = 0; i < perfs.size(); ++i) {
        if (i == 0 || perfs[i].perf != perfs[i - 1].perf)
            place = i + 1;
        for (const QString &numec : perfs[i].numecs)
            resultat(numec, FStructure, competition, epreuve, code, QString::number(place));
    }
}

// Does nothing when no row was written. Dropping the state afterwards means that a later write
// opens a new transaction, while the entries and teams already known keep their identifiers.
void TDemoWriter::commit()
{
    if (!FState)
        return;
    FState->tr->commit();
    FState.reset();
}

// ---------------------------------------------------------------- the context and the sports

TDemoContexte::TDemoContexte(const QString &structure, const rDemoOptions &options, QVector<TDemoEleve> eleves,
                             std::function<void(const QString &)> progress)
    : FStructure(structure), FOptions(options), FEleves(std::move(eleves)), FProgress(std::move(progress)),
      FWriter(structure, options.inscriptions ? int(FEleves.size()) : 0)
{
    // Cadets and juniors are set apart by index, so that the count below covers the other students
    // only.
    for (const TDemoEleve &e : std::as_const(FEleves))
        if (e.categorie >= DEMO_CAT_C)
            FCadetsJuniors << e.index;
    // At most 50, fewer when the base has fewer: 30 students and 20 cadets and juniors give 30.
    FNbDemo = std::min<int>(50, int(FEleves.size() - FCadetsJuniors.size()));
}

void TDemoContexte::progress(const QString &line) const
{
    // Calling an empty std::function would throw, and the callback is optional.
    if (FProgress)
        FProgress(line);
}

// A sport registered again under the same name replaces the earlier one in its place, so the order
// of the sports doesn't change and none appears twice.
void TDemoSports::add(TSport sport)
{
    for (TSport &s : FSports)
        if (s.nom == sport.nom) {
            s = std::move(sport);
            return;
        }
    FSports.push_back(std::move(sport));
}

TDemoSports &demoSports()
{
    static TDemoSports sports;
    return sports;
}
