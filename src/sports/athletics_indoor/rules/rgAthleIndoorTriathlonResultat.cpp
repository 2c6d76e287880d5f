/*
 * Turns the pupils' event entries into triathlon rankings, individual and by team.
 * calculateResultats gathers each pupil's results into sorted best-points lists, decides his type
 * of triathlon, totals the results that count, ranks each family of types apart, then builds and
 * ranks the teams. Rankings rest on text keys: a score is subtracted from a ceiling and padded
 * with zeros, so that ascending text order puts the best first. The order of the steps matters, as
 * team building reads the types, totals and places already set on the pupils. Teams only point at
 * pupils, which the calculator owns.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"

#include "core/aEquipes.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The width is a minimum: 55 on 4 digits gives "0055", but a longer number is kept whole and a
// negative one has its sign after the zeros. Keys made with it sort as numbers only while the
// value fits the width and is not negative.
QString zeros(qint64 n, int width)
{
    return QString::number(n).rightJustified(width, u'0');
}

// Points of a best-points value: "0000" is none.
int pointsOf(const QString &value)
{
    // Undoes the subtraction of calculateIdentifiant: "9912" gives 9999 - 9912 = 87 points. "0000"
    // is tested first, or a missing result would read as 9999 points.
    return value == QLatin1String("0000") ? 0 : 9999 - value.toInt();
}

// The families are ranked apart, and their head counts make up the composition by which a team is
// accepted.
enum eFamille { ef_Classique, ef_Course, ef_Saut };

eFamille familleOf(enumAthleIndoorTypeTriathlon type)
{
    if (type == aitt_Specialite_Courses_Saut || type == aitt_Specialite_Courses_Lancer)
        return ef_Course;
    // A range test: it relies on the jump types following one another in the enumeration, so a
    // type inserted between these two bounds becomes a jump type.
    if (type >= aitt_Specialite_Sauts_Course && type <= aitt_Specialite_Sauts_Global_Lancer)
        return ef_Saut;
    // aitt_Aucun ends here too: a pupil whose type is undecided is ranked, and counted in his
    // team, with the classic ones.
    return ef_Classique;
}

bool isConf(const QString &sConf, const char *value)
{
    return sConf.compare(QLatin1String(value), Qt::CaseInsensitive) == 0;
}

// Three values sorted as texts, written from the largest: the weakest score first.
QString troisValeurs(QStringList values)
{
    // Scores of 87, 80 and 70 arrive as "9912", "9919" and "9929" and give "|9929|9919|9912".
    // Between equal totals, the key whose weakest score is better is therefore the smaller text. A
    // missing value, "0000", lands last.
    std::sort(values.begin(), values.end(), std::greater<QString>());
    return QLatin1Char('|') + values.join(QLatin1Char('|'));
}

} // namespace

QString athleIndoorTriathlon_typeTriathlonToStr(enumAthleIndoorTypeTriathlon type)
{
    // Tested before familleOf, which would answer Classique for an undecided type.
    if (type == aitt_Aucun)
        return QStringLiteral("Inconnu");
    switch (familleOf(type)) {
    case ef_Course:
        return QStringLiteral("Spécialité Courses");
    case ef_Saut:
        return QStringLiteral("Spécialité Sauts");
    default:
        return QStringLiteral("Classique");
    }
}

QString athleIndoorTriathlon_typeTriathlonToSortStr(enumAthleIndoorTypeTriathlon type)
{
    // These texts sort the classic type first, then runs, then jumps, with the undecided type
    // after them.
    if (type == aitt_Aucun)
        return QStringLiteral("99");
    switch (familleOf(type)) {
    case ef_Course:
        return QStringLiteral("01");
    case ef_Saut:
        return QStringLiteral("02");
    default:
        return QStringLiteral("00");
    }
}

// For a decided type, these are the same words that decide() recognises as a configured type.
QString athleIndoorTriathlon_typeTriathlonToTessor(enumAthleIndoorTypeTriathlon type)
{
    if (type == aitt_Aucun)
        return QStringLiteral("Inconnu");
    switch (familleOf(type)) {
    case ef_Course:
        return QStringLiteral("courses");
    case ef_Saut:
        return QStringLiteral("sauts");
    default:
        return QStringLiteral("classique");
    }
}

int athleIndoorTriathlonEpreuveHaiesIndex(const QString &sEpreuve)
{
    // Trimmed and upper-cased first, so spacing at the ends and case do not matter. The plain
    // hurdles name reads as the four-hurdle race; the other events, 60 m hurdles included, give 0.
    const QString e = sEpreuve.trimmed().toUpper();
    if (e == QLatin1String("50M HAIES") || e == QLatin1String("50M 4 HAIES"))
        return 1;
    return e == QLatin1String("50M 5 HAIES") ? 2 : 0;
}

bool athleIndoorTriathlon_isCorrectEquipeTriathlon(int nClassique, int nCourse, int nSaut, int nMax)
{
    // Compositions are written as three digits: classic, runs, jumps. 211 is two classic, one run,
    // one jump. The first set holds teams of four, the second teams of five, accepted only when
    // the maximum is 5. Both sets require at least two classic pupils and allow at most two of
    // either speciality.
    static const QSet<int> toujours{400, 310, 301, 220, 202, 211};
    static const QSet<int> aCinq{500, 410, 401, 320, 302, 311, 221, 212};
    // Counts above 9 would carry into the next digit: 1 classic and 12 runs would give 100 + 120 =
    // 220, the code of two classic and two runs.
    if (nClassique < 0 || nCourse < 0 || nSaut < 0 || nCourse > 9 || nSaut > 9)
        return false;
    const int code = 100 * nClassique + 10 * nCourse + nSaut;
    return toujours.contains(code) || (nMax == 5 && aCinq.contains(code));
}

bool athleIndoorTriathlon_canAddParticipantInEquipeTriathlon(int nClassique, int nCourse, int nSaut, int nMax)
{
    // Compositions not yet complete but able to grow into an accepted one. Codes under 100 are
    // written without a leading zero because C++ would read 012 as octal, that is 10.
    static const QSet<int> croissantes{1, 10, 11, 2, 20, 12, 21, 101, 110, 111, 102, 120, 112, 121, 200, 201, 210, 300};
    // The counts passed are those the team would have with the new pupil in it. A composition that
    // is already accepted needs no further test.
    if (athleIndoorTriathlon_isCorrectEquipeTriathlon(nClassique, nCourse, nSaut, nMax))
        return true;
    if (nClassique < 0 || nCourse < 0 || nSaut < 0 || nCourse > 9 || nSaut > 9)
        return false;
    return croissantes.contains(100 * nClassique + 10 * nCourse + nSaut);
}

// ---------------------------------------------------------------- best points

void TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::TListe::add(const QString &s)
{
    const auto less = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    // The list stays sorted without regard to case and holds no duplicates: the same event with
    // the same points enters once. As the texts start with the inverted points, the first item is
    // the best result, and equal points follow the order of the event names.
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), s, less);
    if (it != FItems.end() && it->compare(s, Qt::CaseInsensitive) == 0)
        return;
    FItems.insert(it, s);
}

QString TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::TListe::at(int nPosition) const
{
    // Positions start at 1; a position outside the list gives an empty text, which
    // getBestPointValue turns into "0000".
    return nPosition >= 1 && nPosition <= FItems.size() ? FItems.at(nPosition - 1) : QString();
}

QString
TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::calculateIdentifiant(const QString &sEpreuve,
                                                                                         int nPoints)
{
    // 87 points in "50M" give "991250M". The clamp keeps the number at four digits, which
    // getBestPointValue relies on when it cuts the first four characters. The event name keeps
    // equal points from two events as two items.
    return zeros(9999 - std::clamp(nPoints, 0, 9999), 4) + sEpreuve;
}

void TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::setBestPoints(const QString &sEpreuve,
                                                                                       int nPoints)
{
    const QString id = calculateIdentifiant(sEpreuve, nPoints);
    switch (athleIndoorTriathlonEpreuveDiscipline(sEpreuve)) {
    case aitd_Saut:
        // A jump enters the global list and, when its kind is recognised, the vertical or
        // horizontal one as well. The general count of jumps and the jump speciality's pair are
        // thus read from separate lists.
        slSautBestPoints.global.add(id);
        if (TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(sEpreuve))
            slSautBestPoints.vertical.add(id);
        else if (TRgAthleIndoorTriathlon::is_Longueur(sEpreuve) || TRgAthleIndoorTriathlon::is_TripleSaut(sEpreuve))
            slSautBestPoints.horizontal.add(id);
        break;
    case aitd_Lancer:
        slLancerBestPoints.add(id);
        break;
    // The hurdles that athleIndoorTriathlonEpreuveHaiesIndex recognises wait in their own list and
    // are not yet counted as runs; bestHaiesEnCourses brings the best one over.
    case aitd_Course:
        (athleIndoorTriathlonEpreuveHaiesIndex(sEpreuve) != 0 ? slCourseBestPoints.haies : slCourseBestPoints.global)
            .add(id);
        break;
    }
}

void TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::bestHaiesEnCourses()
{
    // Lets at most one of the hurdles races set aside count among the runs. It has to follow the
    // last setBestPoints and precede the choice of type: run earlier, it could pass on a race that
    // a later, better one replaces, and both would then stay among the runs. Running it twice on
    // the same results changes nothing, since add ignores duplicates.
    if (!slCourseBestPoints.haies.isEmpty())
        slCourseBestPoints.global.add(slCourseBestPoints.haies.at(1));
}

QString TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::getBestPointValue(const TListe &liste,
                                                                                              int nPosition)
{
    // Cuts the event name off and keeps the inverted points. Zero points give "9999" while no
    // result gives "0000", so the two stay distinct as texts although pointsOf reads both as 0.
    const QString item = liste.at(nPosition);
    return item.isEmpty() ? QStringLiteral("0000") : item.left(4);
}

const TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::TListe &
TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::liste(eAthleIndoorTriathlonDiscipline discipline,
                                                                          enumAthleIndoorTypeTriathlonSaut saut) const
{
    // The kind of jump matters for jumps alone. For runs the global list is returned, so hurdles
    // show up here once bestHaiesEnCourses has run.
    switch (discipline) {
    case aitd_Saut:
        return saut == aitts_vertical     ? slSautBestPoints.vertical
               : saut == aitts_horizontal ? slSautBestPoints.horizontal
                                          : slSautBestPoints.global;
    case aitd_Lancer:
        return slLancerBestPoints;
    default:
        return slCourseBestPoints.global;
    }
}

QString TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::getBestPointIndex(
    eAthleIndoorTriathlonDiscipline discipline, int nPosition, enumAthleIndoorTypeTriathlonSaut saut) const
{
    return getBestPointValue(liste(discipline, saut), nPosition);
}

enumAthleIndoorTypeTriathlon TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::calculateTypeTriathlon(
    const QString &sConfType) const
{
    // decide() is run again without the configured type when the first answer is aitt_Aucun. A
    // pupil set to "courses" with one run, one jump and one throw thus ends up classic.
    const enumAthleIndoorTypeTriathlon type = decide(sConfType);
    // a configured type the results cannot make: the type they make
    return type == aitt_Aucun && !sConfType.isEmpty() ? decide(QString()) : type;
}

enumAthleIndoorTypeTriathlon
TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::decide(const QString &T) const
{
    // T is the configured type, empty for an automatic choice. The small counts are settled first
    // by fixed rules; the remaining cases compare totals. The counts are of results held, so one
    // worth 0 points still counts here.
    const bool vide = T.isEmpty();
    const bool classique = isConf(T, "classique");
    const bool courses = isConf(T, "courses");
    const bool sauts = isConf(T, "sauts");
    const int nC = slCourseBestPoints.global.count();
    const int nS = slSautBestPoints.global.count();
    const int nV = slSautBestPoints.vertical.count();
    const int nH = slSautBestPoints.horizontal.count();
    const int nL = slLancerBestPoints.count();
    const int n = nC + nS + nL;

    // One result in each discipline can only make a classic triathlon. With a speciality
    // configured the answer is aitt_Aucun, which sends the caller to the automatic choice.
    if (nC == 1 && nS == 1 && nL == 1)
        return vide || classique ? aitt_Classique : aitt_Aucun;
    if ((vide || classique) && n == 1)
        return aitt_Classique;
    // An unfinished run speciality: a single run with at most one other result. The jump variant
    // is the default while neither a jump nor a throw is there.
    if (courses && nC == 1 && nS + nL < 2)
        return nS == 1 ? aitt_Specialite_Courses_Saut
                       : (nL == 1 ? aitt_Specialite_Courses_Lancer : aitt_Specialite_Courses_Saut);
    // Two results, at least one of them a jump: the other one settles the variant. Two jumps give
    // the global type even when one is vertical and the other horizontal.
    if (sauts && nS >= 1 && n == 2) {
        if (nS == 2)
            return aitt_Specialite_Sauts_Global;
        if (nC == 1)
            return aitt_Specialite_Sauts_Course;
        return nL == 1 ? aitt_Specialite_Sauts_Lancer : aitt_Aucun;
    }
    if (sauts && nS >= 1 && nC + nL == 0)
        return aitt_Specialite_Sauts_Global;

    // From here on the text values are turned back into points, a missing result counting 0, so
    // that totals can be compared.
    const auto p = [](const TListe &l, int k) { return pointsOf(getBestPointValue(l, k)); };
    const int C1 = p(slCourseBestPoints.global, 1), C2 = p(slCourseBestPoints.global, 2);
    const int S1 = p(slSautBestPoints.global, 1), L1 = p(slLancerBestPoints, 1);
    const int V1 = p(slSautBestPoints.vertical, 1), H1 = p(slSautBestPoints.horizontal, 1);

    // candidates in the order that decides equal totals: a later one wins,
    // so Classique loses to any speciality
    std::vector<std::pair<enumAthleIndoorTypeTriathlon, int>> premiers, seconds;
    // In automatic choice the classic type is a candidate even with a discipline missing; when it
    // is configured, it needs a result in each of the three.
    if (vide || (classique && nC >= 1 && nS >= 1 && nL >= 1))
        premiers.push_back({aitt_Classique, C1 + S1 + L1});
    // Two runs are needed, the hurdles race brought over included. The exception for a lone result
    // lets a configured "courses" be kept for a pupil who has so far only jumped or thrown.
    if ((vide || courses) && (nC >= 2 || n == 1)) {
        premiers.push_back({aitt_Specialite_Courses_Saut, C1 + C2 + S1});
        premiers.push_back({aitt_Specialite_Courses_Lancer, C1 + C2 + L1});
    }
    // The jump speciality adds the best vertical and the best horizontal jump, which need not be
    // the two best jumps: with 90 and 85 in vertical jumps and 60 in a horizontal one, it takes 90
    // + 60.
    if ((vide || sauts) && ((nV >= 1 && nH >= 1) || n == 1)) {
        premiers.push_back({aitt_Specialite_Sauts_Course, V1 + H1 + C1});
        premiers.push_back({aitt_Specialite_Sauts_Lancer, V1 + H1 + L1});
    }
    if (vide && nS >= 2) {
        if (nC >= 1)
            seconds.push_back({aitt_Specialite_Sauts_Global_Course, S1 + C1});
        if (nL >= 1)
            seconds.push_back({aitt_Specialite_Sauts_Global_Lancer, S1 + L1});
        if (nL == 0 && nC == 0)
            seconds.push_back({aitt_Specialite_Sauts_Global, S1});
    }
    for (const auto *candidats : {&premiers, &seconds}) {
        enumAthleIndoorTypeTriathlon best = aitt_Aucun;
        int bestTotal = 0;
        // With runs of 80 and 70, one jump of 75 and one throw of 70, classic makes 80 + 75 + 70 =
        // 225, runs with jump 80 + 70 + 75 = 225 and runs with throw 220. The >= gives the tie to
        // runs with jump. A candidate with a total of 0 is not retained.
        for (const auto &[type, total] : *candidats)
            if (total > 0 && total >= bestTotal) {
                best = type;
                bestTotal = total;
            }
        if (best != aitt_Aucun)
            return best;
    }
    return aitt_Aucun;
}

bool TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline::isBestPerformance(const QString &sEpreuve,
                                                                                           const QString &sConfType,
                                                                                           int nPoints) const
{
    // The type is decided again from the lists instead of being read from the pupil, so the
    // configured type and the lists must be those used for his own type.
    const enumAthleIndoorTypeTriathlon type = calculateTypeTriathlon(sConfType);
    const eAthleIndoorTriathlonDiscipline discipline = athleIndoorTriathlonEpreuveDiscipline(sEpreuve);
    // Collects the items that count for this type in the discipline of the event, then looks for
    // this very result among them. A position that the lists do not fill gives an empty text,
    // skipped in the final comparison.
    QStringList attendus;
    const auto prendre = [&](const TListe &l, int k) { attendus << l.at(k); };
    const bool saut = discipline == aitd_Saut, lancer = discipline == aitd_Lancer, course = discipline == aitd_Course;
    switch (type) {
    case aitt_Classique:
        if (saut)
            prendre(slSautBestPoints.global, 1);
        if (lancer)
            prendre(slLancerBestPoints, 1);
        if (course)
            prendre(slCourseBestPoints.global, 1);
        break;
    case aitt_Specialite_Courses_Saut:
    case aitt_Specialite_Courses_Lancer:
        if (saut && type == aitt_Specialite_Courses_Saut)
            prendre(slSautBestPoints.global, 1);
        if (lancer && type == aitt_Specialite_Courses_Lancer)
            prendre(slLancerBestPoints, 1);
        if (course) {
            // Both of the best two runs count in a run speciality, against a single one in the
            // other types that use runs.
            prendre(slCourseBestPoints.global, 1);
            prendre(slCourseBestPoints.global, 2);
        }
        break;
    case aitt_Specialite_Sauts_Course:
    case aitt_Specialite_Sauts_Lancer:
        if (saut) {
            // One jump of each kind counts, so a second vertical jump is left out even when it is
            // worth more than the horizontal one.
            prendre(slSautBestPoints.vertical, 1);
            prendre(slSautBestPoints.horizontal, 1);
        }
        if (course && type == aitt_Specialite_Sauts_Course)
            prendre(slCourseBestPoints.global, 1);
        if (lancer && type == aitt_Specialite_Sauts_Lancer)
            prendre(slLancerBestPoints, 1);
        break;
    case aitt_Specialite_Sauts_Global:
    case aitt_Specialite_Sauts_Global_Course:
    case aitt_Specialite_Sauts_Global_Lancer:
        if (saut)
            prendre(slSautBestPoints.global, 1);
        if (course && type == aitt_Specialite_Sauts_Global_Course)
            prendre(slCourseBestPoints.global, 1);
        if (lancer && type == aitt_Specialite_Sauts_Global_Lancer)
            prendre(slLancerBestPoints, 1);
        break;
    case aitt_Aucun:
        break;
    }
    // Points and event must both match: another event with the same points is not taken for the
    // one that counts.
    const QString id = calculateIdentifiant(sEpreuve, nPoints);
    return std::any_of(attendus.cbegin(), attendus.cend(), [&](const QString &a) { return !a.isEmpty() && a == id; });
}

// ---------------------------------------------------------------- participant

bool TRgAthleIndoorTriathlonTableResultatParticipant::havePerformance() const
{
    // The hurdles set aside are not looked at, so a pupil with nothing else appears to have no
    // performance until bestHaiesEnCourses has run.
    return !slBestPoints.slSautBestPoints.global.isEmpty() || !slBestPoints.slLancerBestPoints.isEmpty() ||
           !slBestPoints.slCourseBestPoints.global.isEmpty();
}

bool TRgAthleIndoorTriathlonTableResultatParticipant::isTypeTriathlonSpecialiteCourse() const
{
    return familleOf(type_triathlon) == ef_Course;
}

bool TRgAthleIndoorTriathlonTableResultatParticipant::isTypeTriathlonSpecialiteSaut() const
{
    return familleOf(type_triathlon) == ef_Saut;
}

bool TRgAthleIndoorTriathlonTableResultatParticipant::isTypeTriathlonSpecialiteClassique() const
{
    // Also true for aitt_Aucun, since familleOf gives the classic family to an undecided type.
    // passeAuto can therefore pick such a pupil as one of the two classic pupils who open a team.
    return familleOf(type_triathlon) == ef_Classique;
}

QStringList TRgAthleIndoorTriathlonTableResultatParticipant::valeursDepartage(bool bPodium) const
{
    const TBestPoints &b = bPodium ? slBestPointsPodium : slBestPoints;
    const auto v = [&](eAthleIndoorTriathlonDiscipline d, int k, enumAthleIndoorTypeTriathlonSaut s = aitts_aucun) {
        return b.getBestPointIndex(d, k, s);
    };
    // Builds three values in the family's own order; that order does not reach the ranking, as
    // both users sort them again. A value is "0000" where the pupil has no such result.
    QStringList valeurs;
    if (isTypeTriathlonSpecialiteCourse())
        valeurs = {v(aitd_Course, 1), v(aitd_Course, 2),
                   type_triathlon == aitt_Specialite_Courses_Saut ? v(aitd_Saut, 1) : v(aitd_Lancer, 1)};
    else if (isTypeTriathlonSpecialiteSaut())
        valeurs = {v(aitd_Saut, 1, aitts_vertical), v(aitd_Saut, 1, aitts_horizontal),
                   type_triathlon == aitt_Specialite_Sauts_Course ? v(aitd_Course, 1) : v(aitd_Lancer, 1)};
    else
        valeurs = {v(aitd_Course, 1), v(aitd_Saut, 1), v(aitd_Lancer, 1)};
    return valeurs;
}

QString TRgAthleIndoorTriathlonTableResultatParticipant::getIdentifiantEx(bool bPodium) const
{
    // The key sorts by category, then total, then the three scores. A total of 250 gives
    // "0000000050" and 245 gives "0000000055", so the higher one comes first. The order by total
    // holds up to 300, the ceiling used here.
    return competition.categories.leftJustified(20, u'0') + zeros(300 - total, 10) +
           troisValeurs(valeursDepartage(bPodium));
}

QList<int> TRgAthleIndoorTriathlonTableResultatParticipant::pointsDepartage() const
{
    QList<int> points;
    // The points themselves, weakest first, a missing result counting as 0.
    for (const QString &v : valeursDepartage(false))
        points << pointsOf(v);
    std::sort(points.begin(), points.end());
    return points;
}

QString TRgAthleIndoorTriathlonTableResultatParticipant::getIdentifiantEquipe() const
{
    // Extends the ranking key with the place, the names and the pupil's number, which separates
    // pupils equal on the rest. The place has to be set before, so classerIndividuels comes before
    // the building of teams.
    return getIdentifiant() + zeros(place, 5) + participant.nom.leftJustified(20, u' ') +
           participant.prenom.leftJustified(20, u' ') + participant.numec.leftJustified(20, u'0');
}

// ---------------------------------------------------------------- team

void TRgAthleIndoorTriathlonTableResultatEquipe::addMembre(TTriathlonParticipant *p)
{
    // The pointer is borrowed: the pupil belongs to the calculator and must outlive the team. His
    // type must be final, because the counters are raised here once and do not follow a later
    // change.
    membres_equipe.push_back(p);
    switch (familleOf(p->type_triathlon)) {
    case ef_Course:
        ++triathlon.specialite_course;
        break;
    case ef_Saut:
        ++triathlon.specialite_saut;
        break;
    default:
        ++triathlon.classique;
    }
}

int TRgAthleIndoorTriathlonTableResultatEquipe::countMembresCalculEquipe() const
{
    // Counts on type_resultat, which the team builder sets to etr_Equipe right after addMembre. It
    // is not the number of members whose totals are added up; that is calcul_equipe.
    return int(std::count_if(membres_equipe.cbegin(), membres_equipe.cend(),
                             [](const TTriathlonParticipant *p) { return p->type_resultat == etr_Equipe; }));
}

bool TRgAthleIndoorTriathlonTableResultatEquipe::isEquipeClassable(const recNbParticipantsEquipe &nb) const
{
    // The limits depend on how the team was made. A team must not exceed the maximum, must have
    // enough members for the calculation and must have an accepted composition. With a maximum of
    // 4, two classic, one run and one jump pass as 211, while 221 does not.
    const auto &taille = bAuto ? nb.automatique : nb.formee;
    return int(membres_equipe.size()) <= taille.max && countMembresCalculEquipe() >= taille.calcul &&
           athleIndoorTriathlon_isCorrectEquipeTriathlon(triathlon.classique, triathlon.specialite_course,
                                                         triathlon.specialite_saut, taille.max);
}

QVector<int> TRgAthleIndoorTriathlonTableResultatEquipe::pointsDepartage() const
{
    QVector<int> totaux;
    for (const TRgAthleIndoorTriathlonTableResultatParticipant *m : membres_equipe)
        if (m->calcul_equipe)
            totaux << m->total;
    std::sort(totaux.begin(), totaux.end());
    return totaux;
}

QString TRgAthleIndoorTriathlonTableResultatEquipe::getIdentifiantRang(const recNbParticipantsEquipe &nb) const
{
    // The leading digit puts the teams that can be ranked before the others, whatever their
    // points. A rankable team with 812 points starts with "099187"; one with 820 starts with
    // "099179" and sorts before it.
    QString cle = (isEquipeClassable(nb) ? QStringLiteral("0") : QStringLiteral("1")) + zeros(99999 - points, 5);
    // the members that count, weakest first: the better weakest first
    for (const int total : pointsDepartage())
        cle += zeros(9999 - total, 4);
    return cle;
}

QString TRgAthleIndoorTriathlonTableResultatEquipe::getIdentifiantSort(const recNbParticipantsEquipe &nb) const
{
    // The name orders teams that are equal on everything else. It stays out of getIdentifiantRang,
    // or such teams would no longer share a place.
    return getIdentifiantRang(nb) + nom;
}

// ---------------------------------------------------------------- calculator

TTriathlonParticipant *TRgAthleIndoorTriathlonTableResultat::getParticipant(const QString &sNumec) const
{
    for (const auto &p : participants)
        if (p->participant.numec == sNumec)
            return p.get();
    return nullptr;
}

void TRgAthleIndoorTriathlonTableResultat::addBestPoint(const TInscription &inscription, TTriathlonParticipant *p,
                                                        TEpreuvesParametres *parametres,
                                                        TTriathlonParticipant::TBestPoints *extra)
{
    const rInscription &r = inscription.data;
    const recInscriptionTourValues &serie = r.tours.serie;
    const int etat = serie.etat;
    // Results in another state are left out altogether: they neither earn points nor count towards
    // the type of triathlon.
    if (etat != 0 && etat != 1 && etat != 2 && etat != 99 && etat != 3)
        return;
    TRgAthleIndoorTriathlonTableResultatParticipantPoint point;
    point.points = athleIndoorTriathlon_getPoints(etat, serie.points);
    // A performance is kept for state 0 alone. In the other accepted states it is 0, so a result
    // without points is dropped just below, except in state 3, which stays in the lists with 0
    // points and can weigh on the choice of type.
    point.performance = etat == 0 ? serie.performance : 0;
    if (point.points == 0 && point.performance == 0 && etat != 3)
        return;
    // Without the event parameters no record is looked up and isRecord keeps its initial value.
    if (parametres) {
        const int record = parametres->getParametres(r.competition.id, r.epreuve.id).records.value;
        point.isRecord = athleIndoorTriathlonIsRecord(point.performance, r.epreuve.libelle, record);
    }
    point.epreuve.id = r.epreuve.id;
    point.epreuve.libelle = r.epreuve.libelle;
    point.groupe = r.groupes;
    point.place = serie.place;
    point.etat = etat;
    point.qualifie = serie.qualifie;
    if (p) {
        // A provisional sum of all the results added; calculateResultats sets it back to 0 and
        // keeps only those that count for the triathlon.
        p->total += point.points;
        p->slBestPoints.setBestPoints(r.epreuve.libelle, point.points);
        p->slBestPointsPodium.setBestPoints(r.epreuve.libelle, point.points);
        p->points.push_back(point);
    }
    // Lets calculateTypeTriathlon fill a set of its own without creating a pupil; p and extra are
    // independent and either may be null.
    if (extra)
        extra->setBestPoints(r.epreuve.libelle, point.points);
}

enumAthleIndoorTypeTriathlon
TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlon(const TInscriptions &inscriptions,
                                                             const QString &sEleveNumec)
{
    TTriathlonParticipant::TBestPoints set;
    QString conf;
    for (int n = 0; n < inscriptions.count(); ++n) {
        const TInscription *i = inscriptions.item(n);
        // Entries are matched by the pupil's number alone, so those of several competitions in the
        // list are taken together.
        if (i->data.eleve.numec_eleve != sEleveNumec)
            continue;
        // The last entry that carries a type decides, as in calculateResultats; an empty one does
        // not erase an earlier choice.
        if (!i->data.common.niveau.isEmpty())
            conf = i->data.common.niveau;
        addBestPoint(*i, nullptr, nullptr, &set);
    }
    set.bestHaiesEnCourses();
    return set.calculateTypeTriathlon(conf);
}

QString TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlonStr(const TInscriptions &inscriptions,
                                                                        const QString &sEleveNumec)
{
    // Indexed directly by the type, so the texts must follow the order of the enumeration, and a
    // new type needs its text here at the same position.
    static const char *const noms[] = {"Aucun type de triathlon!!!",      "Triathlon Classique",
                                       "Triathlon Course (Saut)",         "Triathlon Course (Lancer)",
                                       "Triathlon Saut (Course)",         "Triathlon Saut (Lancer)",
                                       "Triathlon Saut (Global)",         "Triathlon Saut (Global + Course)",
                                       "Triathlon Saut (Global + Lancer)"};
    return QString::fromUtf8(noms[calculateTypeTriathlon(inscriptions, sEleveNumec)]);
}

void TRgAthleIndoorTriathlonTableResultat::calculateResultats(const TInscriptions &inscriptions, int nCompetitionId,
                                                              TEpreuvesParametres *parametres)
{
    // a second call starts again: nothing doubled
    equipes.clear();
    // Goes together with the clearing of the teams, whose member pointers would otherwise outlive
    // the pupils.
    participants.clear();
    QHash<QString, TTriathlonParticipant *> parNumec;
    for (int n = 0; n < inscriptions.count(); ++n) {
        const TInscription *i = inscriptions.item(n);
        const rInscription &r = i->data;
        if (nCompetitionId != EMPTY_INT_ID && r.competition.id != nCompetitionId)
            continue;
        // The reference points into the hash, so setting p below records the new pupil. It is
        // valid for this turn only, since a later insertion may move the hash's values.
        TTriathlonParticipant *&p = parNumec[r.eleve.numec_eleve];
        if (!p) {
            // Pupils are held by pointer so that their addresses, kept in the hash and later in
            // the teams, stay valid while the vector grows. Identity, team and competition come
            // from the pupil's first entry; later entries add results and possibly the type.
            participants.push_back(std::make_unique<TTriathlonParticipant>());
            p = participants.back().get();
            auto &d = p->participant;
            const rEleve &e = r.eleve;
            d.numec = e.numec_eleve;
            d.nom = e.nom;
            d.prenom = e.prenom;
            d.licence_numero = e.licence.numero;
            d.flag_edit_eleve = e.flag_edit;
            d.genre_libelle_court = e.genre.libelle_court;
            d.date_naissance = e.date_naissance;
            d.tessor_eleve_numec = e.tessor_eleve_numec;
            d.dossard = r.common.dossard;
            d.etablissement.numec = e.etablissement.numec;
            d.association = {e.association.numec, e.association.sigle, e.association.ville, e.association.nom};
            d.equipe.id = r.equipe.id;
            d.equipe.nom = r.equipe.nom;
            d.equipe.tessor_id = r.equipe.tessor_id;
            d.equipe.bonus = r.equipe.bonus;
            d.inscription.tessor_identifiant = r.tessor_identifiant;
            d.inscription.flag_local = r.flag_local;
            p->competition.id = r.competition.id;
            p->competition.lib = r.competition.libelle;
            p->competition.journee_numero = r.journee.numero;
            p->competition.categories = r.competition.categorie;
        }
        if (!r.common.niveau.isEmpty())
            p->conf_type_triathlon = r.common.niveau;
        addBestPoint(*i, p, parametres, nullptr);
    }
    for (const auto &p : participants) {
        // Hurdles first, then the type, then the total, as each step reads the one before. With
        // runs of 80, 70 and 60, a jump of 75 and a throw of 50, the automatic type is runs with
        // jump: the results of 80, 70 and 75 are marked and the total becomes 225 instead of the
        // provisional 335.
        p->slBestPoints.bestHaiesEnCourses();
        p->slBestPointsPodium.bestHaiesEnCourses();
        p->type_triathlon = p->slBestPoints.calculateTypeTriathlon(p->conf_type_triathlon);
        p->total = 0;
        for (auto &point : p->points) {
            point.isTriathlonPerf =
                p->slBestPoints.isBestPerformance(point.epreuve.libelle, p->conf_type_triathlon, point.points);
            if (point.isTriathlonPerf)
                p->total += point.points;
        }
    }
    classerIndividuels();
    // Team sizes, team mode and sport come from the current championship, not from the entries, so
    // it must be the one these entries belong to.
    recNbParticipantsEquipe nb;
    nb.formee.max = igCurrentChampionnat.getParamNbEleveParEquipe();
    nb.formee.calcul = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    nb.automatique.max = igCurrentChampionnat.getParamNbEleveParEquipeAuto();
    nb.automatique.calcul = igCurrentChampionnat.getParamNbEleveParEquipeAutoPourCalcul();
    calculateEquipeResultats(igCurrentChampionnat.getParamTypeEquipe(), nb, igCurrentChampionnat.getChampionnatSport());
}

void TRgAthleIndoorTriathlonTableResultat::classerIndividuels()
{
    // one sorted list of keys per family; tied pupils share the place of the first equal key
    std::map<eFamille, QStringList> cles;
    // The types must be decided by now, as the family selects the list. The key begins with the
    // category, so when categories are mixed, the places of one continue after those of another.
    for (const auto &p : participants)
        cles[familleOf(p->type_triathlon)] << p->getIdentifiant();
    for (auto &[famille, liste] : cles)
        std::sort(liste.begin(), liste.end());
    for (const auto &p : participants) {
        const QStringList &liste = cles[familleOf(p->type_triathlon)];
        const QString cle = p->getIdentifiant();
        // The binary search finds the first equal key: for sorted keys a, b, b, c the places are
        // 1, 2, 2 and 4.
        p->place = int(std::lower_bound(liste.cbegin(), liste.cend(), cle) - liste.cbegin()) + 1;
        // the podium's set holds the same results as the ranking's: its key gives the same place
    }
}

std::vector<TTriathlonParticipant *> TRgAthleIndoorTriathlonTableResultat::sortParticipants(int nFiltreEquipe) const
{
    // Each key is built once and kept beside its pupil, instead of being rebuilt at every
    // comparison. The resulting order decides who is offered a place in a team first.
    std::vector<std::pair<QString, TTriathlonParticipant *>> tries;
    for (const auto &p : participants) {
        // The filter is 1 for pupils with a team, 2 for those without and 0 for both.
        if (!p->slBestPoints.isQualifiable(p->conf_type_triathlon))
            continue;
        // no team is an identifier of 0 or less
        if ((nFiltreEquipe == 1 && p->participant.equipe.id <= 0) ||
            (nFiltreEquipe == 2 && p->participant.equipe.id > 0))
            continue;
        tries.push_back({p->getIdentifiantEquipe(), p.get()});
    }
    std::stable_sort(tries.begin(), tries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TTriathlonParticipant *> out;
    out.reserve(tries.size());
    for (const auto &t : tries)
        out.push_back(t.second);
    return out;
}

TTriathlonEquipe *
TRgAthleIndoorTriathlonTableResultat::createEquipe(const TTriathlonParticipant &p, bool bFormee,
                                                   eChampionnatSports kind,
                                                   std::vector<std::unique_ptr<TTriathlonEquipe>> &crees)
{
    auto e = std::make_unique<TTriathlonEquipe>();
    const auto &d = p.participant;
    if (bFormee && d.equipe.id > 0) {
        e->id = d.equipe.id;
        e->nom = d.equipe.nom;
        e->tessor_identifiant = d.equipe.tessor_id;
        e->bonus = d.equipe.bonus;
        e->bAuto = false;
    } else {
        bool ok = false;
        const int tri = getSortCompetitionString(p.competition.lib).toInt(&ok);
        // Gives generated teams an identifier from the competition's sort number and the running
        // counter: for 3 and counter 2, 3 * 1000 + 1000 + 2 = 4002, and the name ends in "_A4002".
        // A sort text that is not a number counts as 0.
        e->id = (ok ? tri : 0) * 1000 + 1000 + autoEquipeId;
        e->nom = d.association.sigle + QStringLiteral("_A") + QString::number(e->id);
        e->tessor_identifiant = EMPTY_INT_ID;
        e->bonus = 0;
        e->bAuto = true;
    }
    e->association = {d.association.numec, d.association.nom, d.association.ville, d.association.sigle};
    e->competition.id = p.competition.id;
    e->competition.libelle = p.competition.lib;
    // The points start at the bonus, and sortAndFillEquipes adds the members' totals later. The
    // identifier, the bonus and bAuto must be set first because the calculation reads them.
    e->points = athleIndoorTriathlonBonusEquipe(*e, kind);
    // Raised for formed teams too, so the numbers of generated teams may have gaps.
    ++autoEquipeId;
    crees.push_back(std::move(e));
    // The address stays valid as more teams are created, because the vector holds pointers.
    // Ownership remains with crees until the ranking moves the team out.
    return crees.back().get();
}

bool TRgAthleIndoorTriathlonTableResultat::canAddToEquipeAuto(const TTriathlonParticipant &p, const TTriathlonEquipe &e,
                                                              const recNbParticipantsEquipe &nb) const
{
    if (e.countMembresCalculEquipe() >= nb.automatique.max)
        return false;
    const eFamille f = familleOf(p.type_triathlon);
    // Tests the composition as it would be with the pupil added. A team of two classic pupils and
    // one run, 210, accepts a jump because 211 is allowed. The automatic maximum applies here even
    // when the team is a formed one.
    return athleIndoorTriathlon_canAddParticipantInEquipeTriathlon(
        e.triathlon.classique + (f == ef_Classique ? 1 : 0), e.triathlon.specialite_course + (f == ef_Course ? 1 : 0),
        e.triathlon.specialite_saut + (f == ef_Saut ? 1 : 0), nb.automatique.max);
}

void TRgAthleIndoorTriathlonTableResultat::calculateEquipeResultats(const QString &sMode,
                                                                    const recNbParticipantsEquipe &nb,
                                                                    eChampionnatSports kind)
{
    equipes.clear();
    const QString mode = sMode.trimmed().toUpper();
    const bool formee = mode == QLatin1String("FORMEE"), automatique = mode == QLatin1String("AUTO"),
               lesDeux = mode == QLatin1String("FORMEE_ET_AUTO");
    // With another mode the list of teams stays empty and the pupils are left untouched.
    if (!formee && !automatique && !lesDeux)
        return;
    // Restarted at each calculation, so that the same entries give the same team identifiers.
    autoEquipeId = 1;
    std::vector<std::unique_ptr<TTriathlonEquipe>> crees;
    QSet<const TTriathlonParticipant *> places;
    // The one way into a team: it adds the member, marks his result as a team one and notes him as
    // placed. The later passes rely on that note to keep a pupil out of a second team.
    const auto placer = [&](TTriathlonParticipant *p, TTriathlonEquipe *e, bool bAuto) {
        e->addMembre(p);
        p->type_resultat = etr_Equipe;
        if (bAuto)
            p->participant.equipe.bAuto = true;
        places.insert(p);
    };
    for (const auto &p : participants) {
        // Clears what an earlier calculation left, since countMembresCalculEquipe and the choice
        // of members read these marks.
        p->type_resultat = etr_Individuel;
        p->participant.equipe.bAuto = false;
    }

    // Groups pupils by the identifier of their own team, creating it when its first pupil comes
    // up. Size and composition are not checked here; isEquipeClassable judges the team as a whole
    // afterwards.
    const auto passeFormee = [&](const std::vector<TTriathlonParticipant *> &liste) {
        for (TTriathlonParticipant *p : liste) {
            if (places.contains(p))
                continue;
            TTriathlonEquipe *cible = nullptr;
            for (const auto &e : crees)
                if (e->id == p->participant.equipe.id && !e->bAuto) {
                    cible = e.get();
                    break;
                }
            if (cible)
                placer(p, cible, false);
            else
                placer(p, createEquipe(*p, true, kind, crees), true);
        }
    };
    const auto passeAuto = [&](const std::vector<TTriathlonParticipant *> &liste) {
        // Associations are taken in the order of their best pupil, because the list comes in
        // ranking order.
        QStringList associations;
        for (const TTriathlonParticipant *p : liste)
            if (!associations.contains(p->participant.association.numec))
                associations << p->participant.association.numec;
        for (const QString &numec : std::as_const(associations)) {
            for (;;) {
                // A generated team opens with the two best classic pupils still free, as the
                // accepted compositions have at least two. Each turn places at least one pupil or
                // stops, so the loop ends.
                std::vector<TTriathlonParticipant *> classiques;
                for (TTriathlonParticipant *p : liste)
                    if (!places.contains(p) && p->participant.association.numec == numec &&
                        p->isTypeTriathlonSpecialiteClassique() && classiques.size() < 2)
                        classiques.push_back(p);
                if (classiques.empty())
                    break;
                TTriathlonEquipe *e = createEquipe(*classiques.front(), false, kind, crees);
                for (TTriathlonParticipant *c : classiques)
                    placer(c, e, true);
                // A lone classic pupil is left in a team of one. Its composition is not accepted,
                // so sortAndFillEquipes drops the team and gives him back an individual result.
                if (classiques.size() < 2)
                    break;
                // The remaining places go to the association's free pupils in ranking order. One
                // who does not fit the composition is passed over and may still enter the next
                // team.
                for (TTriathlonParticipant *p : liste)
                    if (!places.contains(p) && p->participant.association.numec == numec &&
                        canAddToEquipeAuto(*p, *e, nb))
                        placer(p, e, true);
            }
        }
    };

    if (automatique) {
        // Pupils who have a formed team are included: this mode groups by association alone.
        passeAuto(sortParticipants(0));
    } else {
        // Formed teams come first, so that in the combined mode the pupils without a team can
        // complete them before new teams are generated.
        passeFormee(sortParticipants(1));
        if (lesDeux) {
            const std::vector<TTriathlonParticipant *> sans = sortParticipants(2);
            // a pupil without a team first joins a team of his association that still has room
            for (TTriathlonParticipant *p : sans)
                for (const auto &e : crees)
                    if (!places.contains(p) && e->association.numec == p->participant.association.numec &&
                        canAddToEquipeAuto(*p, *e, nb)) {
                        placer(p, e.get(), true);
                        break;
                    }
            // Receives the whole list again; those just placed are skipped through places.
            passeAuto(sans);
        }
    }
    sortAndFillEquipes(crees, nb);
}

void TRgAthleIndoorTriathlonTableResultat::sortAndFillEquipes(std::vector<std::unique_ptr<TTriathlonEquipe>> &crees,
                                                              const recNbParticipantsEquipe &nb)
{
    for (const auto &e : crees) {
        std::vector<std::pair<QString, TTriathlonParticipant *>> membres;
        for (TTriathlonParticipant *m : e->membres_equipe) {
            m->calcul_equipe = false;
            // Puts the highest total first, then the pupil's full key. The category opens that
            // key, so it has to come after the total for points to decide who counts.
            membres.push_back({zeros(99999 - m->total, 5) + m->getIdentifiantEquipe(), m});
        }
        std::stable_sort(membres.begin(), membres.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        const int n = e->bAuto ? nb.automatique.calcul : nb.formee.calcul;
        // Only the best n members bring points. With n = 4, totals of 250, 240, 230, 200 and 180
        // and a bonus of 10, the team gets 10 + 920 = 930. A smaller team adds what it has.
        for (int i = 0; i < n && i < int(membres.size()); ++i) {
            membres[size_t(i)].second->calcul_equipe = true;
            e->points += membres[size_t(i)].second->total;
        }
    }
    // equal keys keep the creation order
    std::vector<std::pair<QString, size_t>> cles;
    // The keys are built after the loop above because they contain the points and the totals of
    // the members that count. Indexes are sorted, not teams, so that each team can then be moved
    // out of crees.
    for (size_t i = 0; i < crees.size(); ++i)
        cles.push_back({crees[i]->getIdentifiantSort(nb), i});
    std::stable_sort(cles.begin(), cles.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[cle, i] : cles) {
        std::unique_ptr<TTriathlonEquipe> &e = crees[i];
        if (e->isEquipeClassable(nb)) {
            equipes.push_back(std::move(e));
        } else if (!e->bAuto) {
            // A formed team that cannot be ranked is still listed, after the ranked ones since its
            // key starts with "1".
            e->non_classee = true;
            equipes.push_back(std::move(e));
        } else {
            // A generated team that cannot be ranked is not listed: its members go back to an
            // individual result, and the team disappears with crees.
            for (TTriathlonParticipant *m : e->membres_equipe)
                m->type_resultat = etr_Individuel;
        }
    }
    // teams equal all through (their names aside) share the place, the next one skipped
    QString rangPrecedent;
    for (size_t i = 0; i < equipes.size(); ++i) {
        const QString rang = equipes[i]->getIdentifiantRang(nb);
        // With ranks a, a, b the places are 1, 1 and 3. The comparison with the previous team is
        // enough because the list is sorted by this same key.
        equipes[i]->place = i > 0 && rang == rangPrecedent ? equipes[i - 1]->place : int(i) + 1;
        rangPrecedent = rang;
    }
}

void TRgAthleIndoorTriathlonTableResultat::preparePrintPresse(TPresse &presse) const
{
    // The limit on individuals is applied to each family in turn, so up to three times
    // max_individuel pupils may be added. Places must have been calculated before.
    for (const eFamille famille : {ef_Classique, ef_Course, ef_Saut}) {
        std::map<int, const TTriathlonParticipant *> parPlace;
        for (const auto &p : participants)
            if (familleOf(p->type_triathlon) == famille && p->place > 0)
                parPlace.emplace(p->place, p.get()); // one pupil per place
        int n = 0;
        for (const auto &[place, p] : parPlace) {
            // The map runs through the places in ascending order, so the limit keeps the best. It
            // counts the items written, not the place: after a tie the last one may have a place
            // above the limit.
            if (n++ >= presse.config.max_individuel)
                break;
            auto item = std::make_unique<TPresseItem>();
            item->nom = p->participant.nom;
            item->prenom = p->participant.prenom;
            item->place = place;
            item->nom_as = p->participant.association.nom;
            item->ville = p->participant.association.ville;
            item->performance_formatee = QString::number(p->total) + QStringLiteral(" pts");
            item->inscription.competition.id = p->competition.id;
            item->inscription.competition.libelle = p->competition.lib;
            item->inscription.competition.suffixe = athleIndoorTriathlon_typeTriathlonToStr(p->type_triathlon);
            item->inscription.competition.description = item->inscription.competition.suffixe;
            presse.list.individuel.push_back(std::move(item));
        }
    }
    std::map<int, const TTriathlonEquipe *> parPlace;
    // As with pupils, emplace keeps the first team met at a place, so one of several tied teams is
    // written.
    for (const auto &e : equipes)
        if (e->place > 0)
            parPlace.emplace(e->place, e.get());
    int n = 0;
    for (const auto &[place, e] : parPlace) {
        if (n++ >= presse.config.max_equipe)
            break;
        auto item = std::make_unique<TPresseItem>();
        item->nom = e->nom;
        item->place = place;
        item->nom_as = e->association.nom;
        item->ville = e->association.ville;
        item->performance_formatee = QString::number(e->points) + QStringLiteral(" pts");
        item->inscription.competition.id = e->competition.id;
        item->inscription.competition.libelle = e->competition.libelle;
        QStringList membres;
        for (const TTriathlonParticipant *m : e->membres_equipe)
            membres << m->participant.nom + QLatin1Char(' ') + m->participant.prenom;
        item->membres = membres.join(QStringLiteral(" - "));
        presse.list.equipe.push_back(std::move(item));
    }
}

namespace {

TParticipantsCommande athleIndoorTriathlonTypeCommande()
{
    // the entry's type, as the level of the student's entries in the competition: "Automatique" clears it
    TParticipantsCommande menu{QStringLiteral("Type de triathlon"), {}, {}};
    const std::pair<QString, QString> types[] = {{QStringLiteral("Classique"), QStringLiteral("classique")},
                                                 {QStringLiteral("Courses"), QStringLiteral("courses")},
                                                 {QStringLiteral("Sauts"), QStringLiteral("sauts")},
                                                 {QStringLiteral("Automatique"), QString()}};
    // Each command copies its type, because the menu is returned and used after these local texts
    // are gone.
    for (const auto &[caption, type] : types)
        menu.items.append(TParticipantsCommande{caption,
                                                [sType = type](IParticipantsCommande &commande) {
                                                    if (const rInscription *r = commande.entree())
                                                        commande.changerType(*r, sType);
                                                },
                                                {}});
    menu.items.append(TParticipantsCommande{QStringLiteral("Calculer le type de Triathlon..."),
                                            [](IParticipantsCommande &commande) {
                                                // Does nothing when no entry is selected. The type
                                                // shown is calculated at once from the entries at
                                                // hand, without a full ranking.
                                                if (const rInscription *r = commande.entree())
                                                    commande.message(
                                                        TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlonStr(
                                                            commande.inscriptions(), r->eleve.numec_eleve));
                                            },
                                            {}});
    return menu;
}

} // namespace

void registerAthleIndoorTriathlonRules(TSportHooks &hooks)
{
    // The type menu is set for one of the two sports, while the press output below is registered
    // for both.
    hooks.participants.commandes.set(cs_AthleIndoorTriathlon_BM, {athleIndoorTriathlonTypeCommande()});
    for (const eChampionnatSports kind : {cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ}) {
        hooks.presse.set(kind, [](TPresse &presse, TInscriptions &inscriptions) {
            // one calculation per competition: its teams never mix competitions
            QList<int> competitions;
            for (int n = 0; n < inscriptions.count(); ++n)
                if (const int id = inscriptions.item(n)->data.competition.id; !competitions.contains(id))
                    competitions << id;
            for (const int id : std::as_const(competitions)) {
                // A new calculator for each competition. It can be discarded at the end of the
                // turn because the press items hold their own texts and numbers. The press limits
                // therefore apply per competition.
                TRgAthleIndoorTriathlonTableResultat calcul;
                calcul.calculateResultats(inscriptions, id);
                calcul.preparePrintPresse(presse);
            }
        });
    }
}

int athleIndoorTriathlonBonusEquipe(const TTriathlonEquipe &equipe, eChampionnatSports kind)
{
    const int id = equipe.id;
    // The two readings of the championship are passed as functions, which leaves it to
    // getBonusValue whether to make them. The identifier is copied, so the first one does not
    // depend on the team.
    return getBonusValue(
        kind, equipe.bonus, equipe.bAuto,
        [id] {
            return getBonusEquipe(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, id)
                .valeur;
        },
        [] { return igCurrentChampionnat.getParamValeurBonusJuryEquipe(); });
}

bool athleIndoorTriathlonIsRecord(int nPerformance, const QString &sEpreuve, int nRecord)
{
    // a hand-timed run is compared as it is shown: corrected
    const int performance =
        athleIndoorTriathlonPerformanceElectrique(nPerformance, sEpreuve, igCurrentChampionnat.getParamTypeMesure());
    // A record of 0 or less means there is none to beat. The direction follows the event: a lower
    // value is better for runs, a higher one for jumps and throws.
    return nRecord > 0 && isBestRecord(performance, nRecord, athleIndoorTriathlonSortCotation(sEpreuve) == esc_Asc,
                                       igCurrentChampionnat.getChampionnatSport());
}
