/*
 * Holds the table of the web service's calls and makes their default answers. findStandInService()
 * gives the entry for a name, and its function builds the answer from the request's fields alone.
 * Students, structures and entries are computed from their index, so nothing is stored between
 * calls and pages can be asked for in any order, with the same result each time. Lists pass
 * through standInPage(), which cuts out the page; standInInscritsPage() then regroups entries by
 * day, competition and event. The identifiers used by standInInscrit() must stay in step with
 * those of standInChampionnatContent().
 */
#include "standin/uStandInServices.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

// The first field of that name wins. An absent field and an empty one give the same empty text,
// and callers test for that alone.
QString standInField(const TStandInFields &fields, const QString &name)
{
    for (const auto &f : fields)
        if (f.first == name)
            return f.second;
    return {};
}

// The status is inserted last, so it replaces any "status" among the members.
QJsonObject standInStatus(int code, const QString &message, const QJsonObject &members)
{
    QJsonObject o = members;
    o.insert(QStringLiteral("status"),
             QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
    return o;
}

// Pages count from 1. With a count of 250 and per_page 100, page 2 covers indexes 100 to 199, page
// 3 covers 200 to 249 and page 4 is empty. The item function is called just for the indexes of the
// page.
QJsonObject standInPage(const TStandInFields &fields, const QString &member, qint64 total, qint64 count,
                        const std::function<QJsonValue(qint64 index)> &item, bool pastEndCode2)
{
    const QString pageText = standInField(fields, QStringLiteral("page"));
    // Here the answer has no list member at all, which standInInscritsPage() relies on to tell
    // this case.
    if (pageText.isEmpty())
        return standInStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), double(total)}});
    // Text that is not a number reads as 0, and like 0 or a negative number it becomes page 1.
    const qint64 page = std::max<qint64>(1, pageText.toLongLong());
    const QString perPageText = standInField(fields, QStringLiteral("per_page"));
    // Without the field a page holds 300 items; a zero, negative or unreadable size becomes 1.
    const qint64 perPage = perPageText.isEmpty() ? 300 : std::max<qint64>(1, perPageText.toLongLong());
    QJsonArray slice;
    // The count bounds the items, while the total is merely announced and may be different.
    for (qint64 i = (page - 1) * perPage; i < count && slice.size() < perPage; ++i)
        slice.append(item(i));
    // This also applies to page 1 of a list that holds nothing. The answer then has neither total
    // nor list.
    if (slice.isEmpty() && pastEndCode2)
        return standInStatus(-2, QStringLiteral("Aucun résultat"));
    return standInStatus(0, QStringLiteral("OK"), {{QStringLiteral("total"), double(total)}, {member, slice}});
}

namespace {

// The lists have different lengths, 15 surnames and 13 first names, and standInEleve() counts on
// the 15. The text is read as UTF-8 by u().
const char *const kNoms[] = {"Lefèvre", "Gérard", "Müller", "Çelik",  "Noël",   "D'Arcy", "Bénard", "Lemaître",
                             "Ibáñez",  "Hébert", "Dupré",  "Bézier", "Môquet", "Œillet", "Groß"};
const char *const kPrenoms[] = {"Zoé",    "Léa",  "Chloé", "Maëlys", "Jérôme", "François", "Anaïs",
                                "Noémie", "Loïc", "Rémi",  "Inès",   "Hélène", "Gaël"};
const char *const kVilles[] = {"Créteil", "Évry", "Saint-Étienne", "Besançon", "Orléans", "Nîmes", "Béziers"};
struct TCategorie {
    int id;
    const char *libelle, *libelleLong;
};
// The identifier is the position plus one; standInChampionnatContent() uses that to find a
// category by its identifier.
const TCategorie kCategories[] = {{1, "BF", "Benjamine"},     {2, "BG", "Benjamin"},     {3, "MF", "Minime fille"},
                                  {4, "MG", "Minime garçon"}, {5, "CF", "Cadette"},      {6, "CG", "Cadet"},
                                  {7, "JF", "Junior fille"},  {8, "JG", "Junior garçon"}};
// One sport for each category a student may have, three at most: standInEleve() indexes this list
// with the category's rank, so more categories need more sports here.
const int kSports[] = {58, 6, 19};

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Wraps round the list: with seven towns, 9 gives position 2. The index must not be negative, as
// the remainder would be negative too. The length comes from the array's type, so a plain pointer
// is not accepted.
template <std::size_t N> QString pick(const char *const (&list)[N], qint64 i)
{
    return u(list[std::size_t(i % qint64(N))]);
}

// A stable number for a text (a hash of Qt's changes from one run to the next).
quint32 stableHash(const QString &text)
{
    // The arithmetic is unsigned on 32 bits, so the multiplication wraps in a defined way and the
    // wrap is part of the result. Changing either constant changes the students' licences.
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// The number is padded to three digits in one code and added to 940000 in the other: 5 gives
// "ETB005" and "0940005X".
QJsonObject etablissement(int n)
{
    return {{QStringLiteral("numec"), QStringLiteral("ETB%1").arg(n, 3, 10, QLatin1Char('0'))},
            {QStringLiteral("nom"), QStringLiteral("Collège Évariste-Galois n°%1").arg(n)},
            {QStringLiteral("ville"), pick(kVilles, n)},
            {QStringLiteral("code_rne"), QStringLiteral("0%1X").arg(940000 + n)}};
}

} // namespace

// Builds a student from the index alone, with remainders by different numbers deciding which
// members vary or are missing. The index starts at 0 and the number in "numec" at 1: prefix "S1"
// and index 0 give "S1E000001". Index 0 is the barest case, with no school, no gender and no
// licence, since it is a multiple of every divisor used below.
QJsonObject standInEleve(qint64 index, const QString &prefix, const QString &association)
{
    const qint64 i = index;
    const QString numec = QStringLiteral("%1E%2").arg(prefix).arg(i + 1, 6, 10, QLatin1Char('0'));
    const QString nom = pick(kNoms, i);
    // The first name advances once per full round of the 15 surnames, so a pair comes back only
    // after 15 x 13 = 195 students. Days stop at 28 so that the date exists in any month: index 13
    // gives month 02 and day 14. An association passed in replaces the made-up code, but the name
    // and short name still follow the index.
    QJsonObject e{
        {QStringLiteral("numec"), numec},
        {QStringLiteral("nom"), nom},
        {QStringLiteral("prenom_usuel"), pick(kPrenoms, i / 15)},
        {QStringLiteral("nom_patro"), i % 3 == 0 ? nom : QString()},
        {QStringLiteral("date_naissance"), QStringLiteral("%1%2%3")
                                               .arg(2008 + i % 6)
                                               .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                               .arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        {QStringLiteral("association"),
         QJsonObject{{QStringLiteral("numec"),
                      association.isEmpty() ? QStringLiteral("%1-A%2").arg(prefix).arg(1 + i % 6) : association},
                     {QStringLiteral("nom"), QStringLiteral("AS du collège n°%1").arg(1 + i % 6)},
                     {QStringLiteral("ville"), pick(kVilles, i)},
                     {QStringLiteral("sigle"), QStringLiteral("ASC%1").arg(1 + i % 6)}}},
        {QStringLiteral("territoire"),
         QJsonObject{{QStringLiteral("numec"), QStringLiteral("T%1").arg(1 + i % 5)},
                     {QStringLiteral("nom"), QStringLiteral("Académie de ") + pick(kVilles, i % 5)}}},
    };
    // Students 0, 17, 34 and so on lack the member altogether, rather than having an empty one.
    // The others are spread over schools 1 to 20.
    if (i % 17 != 0)
        e.insert(QStringLiteral("etablissement"), etablissement(int(1 + i % 20)));
    // Missing for multiples of 97; otherwise odd indexes are girls and even ones boys.
    if (i % 97 != 0)
        e.insert(QStringLiteral("genre"), i % 2 ? QJsonObject{{QStringLiteral("id"), 2},
                                                              {QStringLiteral("libelle"), QStringLiteral("Fille")},
                                                              {QStringLiteral("libelle_court"), QStringLiteral("F")}}
                                                : QJsonObject{{QStringLiteral("id"), 1},
                                                              {QStringLiteral("libelle"), QStringLiteral("Garçon")},
                                                              {QStringLiteral("libelle_court"), QStringLiteral("G")}});
    if (i % 23 != 0) {
        // The mask keeps 30 bits and the 1 added excludes zero, so the result lies between 1 and
        // 1073741824 and fits an int. Made from "numec", it stays the same for a student whichever
        // page brings it. The printed number below keeps the last eight digits.
        const int id = int(stableHash(numec) & 0x3fffffff) + 1;
        e.insert(QStringLiteral("licence"),
                 QJsonObject{
                     {QStringLiteral("id"), id},
                     {QStringLiteral("numero"), QStringLiteral("L%1").arg(id % 100000000, 8, 10, QLatin1Char('0'))}});
    }
    // A student has i % 3 + 1 categories. A step of 7 in a table of 8 goes back by one, so they
    // differ from each other: index 5 takes positions 5, 4 and 3, that is CG, CF and MG, with
    // sports 58, 6 and 19.
    QJsonArray categories;
    for (qint64 k = 0; k <= i % 3; ++k) {
        const TCategorie &c = kCategories[std::size_t((i + k * 7) % 8)];
        categories.append(QJsonObject{{QStringLiteral("id"), c.id},
                                      {QStringLiteral("sport_id"), kSports[k]},
                                      {QStringLiteral("libelle"), u(c.libelle)},
                                      {QStringLiteral("libelle_long"), u(c.libelleLong)}});
    }
    e.insert(QStringLiteral("categories"), categories);
    return e;
}

// Index 0 gives "S1", the code standInStructureGestionnaire() uses for the same index. The postal
// code has five digits as long as the number has one, so up to index 8. The type is in capitals
// for the first structure and in small letters for the others.
QJsonObject standInStructure(int index)
{
    const int n = index + 1;
    return {{QStringLiteral("numec_structure"), QStringLiteral("S%1").arg(n)},
            {QStringLiteral("nom"), QStringLiteral("Service régional n°%1 de l'Académie").arg(n)},
            {QStringLiteral("type_structure"), n == 1 ? QStringLiteral("DEPARTEMENTAL") : QStringLiteral("national")},
            {QStringLiteral("adresse"), QStringLiteral("%1 rue de l'Église").arg(n)},
            {QStringLiteral("code_postal"), QStringLiteral("9400%1").arg(n)},
            {QStringLiteral("ville"), pick(kVilles, n)}};
}

// Association codes have the form standInEleve() makes when its prefix is the structure's code,
// such as "S1-A2". Association 2 holds schools 2 and 12, which are among the 20 that students
// refer to.
QJsonObject standInStructureGestionnaire(int index)
{
    const int n = index + 1;
    QJsonArray associations;
    for (int a = 1; a <= 3; ++a)
        associations.append(
            QJsonObject{{QStringLiteral("numec"), QStringLiteral("S%1-A%2").arg(n).arg(a)},
                        {QStringLiteral("nom"), QStringLiteral("AS du collège Évariste-Galois n°%1").arg(a)},
                        {QStringLiteral("ville"), pick(kVilles, a)},
                        {QStringLiteral("sigle"), QStringLiteral("ASEG%1").arg(a)},
                        {QStringLiteral("etablissements"), QJsonArray{etablissement(a), etablissement(a + 10)}}});
    return {{QStringLiteral("numec_structure"), QStringLiteral("S%1").arg(n)},
            {QStringLiteral("associations"), associations}};
}

// A fixed list. The second championship has no "type_sport", so a reader meets that member both
// present and absent.
QJsonArray standInChampionnats()
{
    // A sport carries its label under "nom" and the other references under "libelle", hence the
    // member's name as a parameter.
    const auto ref = [](int id, const char *label, const char *member = "libelle") {
        return QJsonObject{{QStringLiteral("id"), id}, {QString::fromLatin1(member), u(label)}};
    };
    return {
        QJsonObject{{QStringLiteral("id"), 101},
                    {QStringLiteral("titre"), QStringLiteral("Championnat départemental de natation")},
                    {QStringLiteral("type_sport"), ref(1, "Criterium")},
                    {QStringLiteral("mode_sport"), ref(1, "Individuel")},
                    {QStringLiteral("sport"), ref(58, "Natation", "nom")},
                    {QStringLiteral("niveau"), ref(1, "Départemental")}},
        QJsonObject{{QStringLiteral("id"), 102},
                    {QStringLiteral("titre"), QStringLiteral("Cross académique")},
                    {QStringLiteral("mode_sport"), ref(1, "Individuel")},
                    {QStringLiteral("sport"), ref(19, "Cross-country", "nom")},
                    {QStringLiteral("niveau"), ref(2, "Académique")}},
        QJsonObject{{QStringLiteral("id"), 103},
                    {QStringLiteral("titre"), QStringLiteral("Championnat de rugby à sept")},
                    {QStringLiteral("type_sport"), ref(2, "Elite")},
                    {QStringLiteral("mode_sport"), ref(2, "Equipe")},
                    {QStringLiteral("sport"), ref(77, "Rugby", "nom")},
                    {QStringLiteral("niveau"), ref(1, "Départemental")}},
        QJsonObject{{QStringLiteral("id"), 104},
                    {QStringLiteral("titre"), QStringLiteral("Athlétisme estival")},
                    {QStringLiteral("type_sport"), ref(3, "BM")},
                    {QStringLiteral("mode_sport"), ref(1, "Individuel")},
                    {QStringLiteral("sport"), ref(6, "Athlétisme", "nom")},
                    {QStringLiteral("niveau"), ref(3, "National")}},
    };
}

// The same content whatever championship is asked for, since the service passes no field. Days 1
// and 2, competitions 501 and 502 and events 601 to 603 are the values standInInscrit() places its
// entries under.
QJsonObject standInChampionnatContent()
{
    const auto ref = [](int id, const char *libelle, const char *member, const char *court, const char *courtMember) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QString::fromLatin1(member), u(libelle)},
                           {QString::fromLatin1(courtMember), u(court)}};
    };
    // The category is given by its identifier, from 1 to 8, and the table starts at 0. A gender
    // other than 1 counts as a girl's.
    const auto pair = [&](int id, const char *label, int genre, int categorie) {
        const TCategorie &c = kCategories[std::size_t(categorie - 1)];
        return QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("libelle_court"), u(label)},
            {QStringLiteral("genre"), genre == 1 ? ref(1, "Garçon", "libelle", "G", "libelle_court")
                                                 : ref(2, "Fille", "libelle", "F", "libelle_court")},
            {QStringLiteral("categorie"), ref(c.id, c.libelle, "libelle", c.libelleLong, "libelle_long")}};
    };
    // The number plus 4 is the last digit of the day, so numbers 1 to 5 keep the date at eight
    // digits. Start and end are the same day.
    const auto journee = [](int numero, int place) {
        return QJsonObject{{QStringLiteral("numero"), numero},
                           {QStringLiteral("date_debut"), QStringLiteral("2025011%1").arg(numero + 4)},
                           {QStringLiteral("date_fin"), QStringLiteral("2025011%1").arg(numero + 4)},
                           {QStringLiteral("localisation"),
                            QJsonObject{{QStringLiteral("id"), place},
                                        {QStringLiteral("adresse"), QStringLiteral("Piscine de l'Île n°%1").arg(place)},
                                        {QStringLiteral("code_postal"), QStringLiteral("94000")},
                                        {QStringLiteral("ville"), pick(kVilles, place)}}}};
    };
    const char *const noms[] = {"50 m nage libre", "100 m brasse", "Relais 4 x 50 m"};
    const char *const groupes[] = {"COURSES", "BRASSE", "RELAIS"};
    QJsonArray competitions;
    for (int k = 0; k < 2; ++k) {
        QJsonArray epreuves;
        // Both competitions list the same event identifiers, so an event is known only together
        // with its competition. What sets them apart is the pairs of gender and category: 11 and
        // 12 in the first, 13 and 14 in the second.
        for (int e = 0; e < 3; ++e)
            epreuves.append(QJsonObject{
                {QStringLiteral("id"), 601 + e},
                {QStringLiteral("nom"), u(noms[e])},
                {QStringLiteral("groupe"),
                 QJsonObject{{QStringLiteral("id"), 1 + e}, {QStringLiteral("nom"), u(groupes[e])}}},
                {QStringLiteral("genre_categories"), k == 0 ? QJsonArray{pair(11, "BF", 2, 1), pair(12, "BG", 1, 2)}
                                                            : QJsonArray{pair(13, "MF", 2, 3), pair(14, "MG", 1, 4)}},
                {QStringLiteral("journees"), QJsonArray{journee(1, 71), journee(2, 72)}}});
        competitions.append(QJsonObject{
            {QStringLiteral("competition_id"), 501 + k},
            {QStringLiteral("competition_nom"), k == 0 ? QStringLiteral("Benjamins") : QStringLiteral("Minimes")},
            {QStringLiteral("epreuves"), epreuves}});
    }
    // Each sub-championship names one competition: 81 goes with 501 and 82 with 502.
    const auto ss = [](int id, const char *nom, int competition) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("nom"), u(nom)},
                           {QStringLiteral("competitions"),
                            QJsonArray{QJsonObject{{QStringLiteral("id"), competition},
                                                   {QStringLiteral("nom"), QStringLiteral("Compétition")}}}}};
    };
    return standInStatus(0, QStringLiteral("OK"),
                         {{QStringLiteral("competitions"), competitions},
                          {QStringLiteral("ss_championnats"),
                           QJsonArray{ss(81, "Championnat par équipes", 501), ss(82, "Excellence", 502)}}});
}

// The entry itself is under "inscrit"; the day, competition and event beside it tell
// standInInscritsPage() where to file it.
QJsonObject standInInscrit(qint64 index)
{
    const qint64 i = index;
    QJsonObject eleve = standInEleve(i, QStringLiteral("INS"));
    // Here an entry has a gender and a licence in any case, so the gaps standInEleve() leaves are
    // filled: entry 0 gets both, entry 97 a gender, entry 23 a licence. This comes before the
    // entry is built, because "licence_id" is read from the student.
    if (!eleve.contains(QStringLiteral("genre")))
        eleve.insert(QStringLiteral("genre"), QJsonObject{{QStringLiteral("id"), 1},
                                                          {QStringLiteral("libelle"), QStringLiteral("Garçon")},
                                                          {QStringLiteral("libelle_court"), QStringLiteral("G")}});
    if (!eleve.contains(QStringLiteral("licence")))
        eleve.insert(QStringLiteral("licence"), QJsonObject{{QStringLiteral("id"), int(900000000 + i)},
                                                            {QStringLiteral("numero"), QStringLiteral("LX%1").arg(i)}});
    const int epreuve = int(601 + i % 3);
    // These members are present on every entry but often hold an empty text: the observation is
    // filled on one entry in five, the performance on one in eleven.
    QJsonObject inscrit{
        {QStringLiteral("inscription_id"), double(100000 + i)},
        {QStringLiteral("licence_id"), eleve.value(QStringLiteral("licence")).toObject().value(QStringLiteral("id"))},
        {QStringLiteral("observation"), i % 5 == 0 ? QStringLiteral("1234") : QString()},
        {QStringLiteral("niveau"), i % 7 == 0 ? QStringLiteral("2") : QStringLiteral("0")},
        {QStringLiteral("perf_epreuve"), i % 11 == 0 ? QStringLiteral("567") : QString()},
        {QStringLiteral("eleve"), eleve}};
    // four entries to a relay, thirty to a team: the divisions are meant to truncate
    const qint64 relais = i / 4;
    // Entries 0 to 29 give team 0, hence identifier 8000, and entry 30 begins team 8001.
    const qint64 equipe = i / 30;
    // Event 603 takes the entries whose index leaves 2 when divided by 3, so a relay gathers just
    // those of its four indexes: entries 8 and 11 share relay 7002, since 8 / 4 and 11 / 4 both
    // give 2. These entries have a team as well.
    if (epreuve == 603) {
        inscrit.insert(QStringLiteral("relais"),
                       QJsonObject{{QStringLiteral("id"), double(7000 + relais)},
                                   {QStringLiteral("nom"), QStringLiteral("R - ASC %1").arg(relais)}});
        inscrit.insert(QStringLiteral("equipe"),
                       QJsonObject{{QStringLiteral("id"), double(8000 + equipe)},
                                   {QStringLiteral("nom"), QStringLiteral("ASC %1").arg(equipe)}});
    } else if (i % 3 == 0) {
        // Entries of event 601 have a team without a relay; those of event 602 have neither.
        inscrit.insert(QStringLiteral("equipe"),
                       QJsonObject{{QStringLiteral("id"), double(8000 + equipe)},
                                   {QStringLiteral("nom"), QStringLiteral("ASC %1").arg(equipe)}});
    }
    // A multiple of 4 falls in competition 501 by the formula below, the one that sub-championship
    // 81 names.
    if (i % 4 == 0)
        inscrit.insert(QStringLiteral("ss_championnat"), QJsonObject{{QStringLiteral("id"), 81}});
    // The day changes with every entry, the competition every two and the event in turns of three,
    // so twelve entries in a row cover the 2 x 2 x 3 combinations once each. Entry 7 goes to day
    // 2, competition 502, event 602.
    return {{QStringLiteral("journee"), double(1 + i % 2)},
            {QStringLiteral("competition"), double(501 + (i / 2) % 2)},
            {QStringLiteral("epreuve"), epreuve},
            {QStringLiteral("inscrit"), inscrit}};
}

// The page is cut from the flat list first and grouped afterwards, so "page" and "per_page" count
// entries, not days. An event whose entries run over a page's end appears again on the next page
// under the same identifiers.
QJsonObject standInInscritsPage(const TStandInFields &fields, qint64 total, qint64 count)
{
    QJsonObject flat = standInPage(fields, QStringLiteral("inscrits"), total, count,
                                   [](qint64 i) { return QJsonValue(standInInscrit(i)); });
    // Nothing to group when there is no list, as in the answer that holds the total alone.
    if (!flat.contains(QStringLiteral("inscrits")))
        return flat;
    // day -> competition -> event -> entries, each level in order of first appearance
    QList<int> days;
    // A hash keeps no order, so the order of first appearance is held in the lists it contains.
    QHash<int, QList<int>> competitions;
    // Keyed by day and competition together, since the same event identifiers occur under both
    // competitions.
    QHash<QPair<int, int>, QList<int>> epreuves;
    QHash<QString, QJsonArray> inscrits; // by day, competition and event
    for (const QJsonValue v : flat.value(QStringLiteral("inscrits")).toArray()) {
        const QJsonObject o = v.toObject();
        const int d = o.value(QStringLiteral("journee")).toInt();
        const int c = o.value(QStringLiteral("competition")).toInt();
        const int e = o.value(QStringLiteral("epreuve")).toInt();
        if (!days.contains(d))
            days.append(d);
        if (!competitions[d].contains(c))
            competitions[d].append(c);
        if (!epreuves[{d, c}].contains(e))
            epreuves[{d, c}].append(e);
        // The key joins the three numbers with a separator, such as "1|501|601", and the loop
        // below must build it the same way to find the entries.
        inscrits[QStringLiteral("%1|%2|%3").arg(d).arg(c).arg(e)].append(o.value(QStringLiteral("inscrit")));
    }
    QJsonArray journees;
    // Follows the lists and not the hashes, which gives the same order on each run.
    for (int d : days) {
        QJsonArray cs;
        for (int c : competitions.value(d)) {
            QJsonArray es;
            for (int e : epreuves.value({d, c}))
                es.append(QJsonObject{
                    {QStringLiteral("id"), e},
                    {QStringLiteral("inscrits"), inscrits.value(QStringLiteral("%1|%2|%3").arg(d).arg(c).arg(e))}});
            cs.append(QJsonObject{{QStringLiteral("id"), c}, {QStringLiteral("epreuves"), es}});
        }
        journees.append(QJsonObject{{QStringLiteral("numero"), d}, {QStringLiteral("competitions"), cs}});
    }
    // The status and the total are kept from the flat answer, and just the list is exchanged for
    // the tree. An empty page gives an empty "journees".
    QJsonObject page = flat;
    page.remove(QStringLiteral("inscrits"));
    page.insert(QStringLiteral("journees"), journees);
    return page;
}

namespace {

// Students of the structure or association asked for, 450 of them.
QJsonObject elevesParDefaut(const TStandInFields &f)
{
    // An association takes precedence over the structure. With "S1-A2" the students are numbered
    // "S1-A2E000001" onwards and all belong to it; with just structure "S1" they are "S1E000001"
    // onwards, spread over six associations. At the default size, page 1 has 300 students and page
    // 2 the other 150.
    const QString association = standInField(f, QStringLiteral("numec_association"));
    const QString prefix = association.isEmpty() ? standInField(f, QStringLiteral("numec_structure")) : association;
    return standInPage(f, QStringLiteral("eleves"), 450, 450,
                       [prefix, association](qint64 i) { return standInEleve(i, prefix, association); });
}

QJsonObject success(const QJsonObject &members = {})
{
    return standInStatus(0, QStringLiteral("OK"), members);
}

// Without a function the entry's default answer is empty, and nextAnswer() then replies with a
// plain OK status.
TStandInService get(const char *name, std::function<QJsonObject(const TStandInFields &)> answer = {})
{
    return {QString::fromLatin1(name), QStringLiteral("GET"), std::move(answer)};
}

TStandInService post(const char *name, std::function<QJsonObject(const TStandInFields &)> answer = {})
{
    return {QString::fromLatin1(name), QStringLiteral("POST"), std::move(answer)};
}

// A result upload: every result field must be a JSON array, else the
// service refuses the request as the platform would.
QJsonObject resultats(const TStandInFields &fields)
{
    // Other fields are passed over, so an upload without any result field succeeds. The first bad
    // field ends the check and is named in the message.
    for (const auto &[name, value] : fields) {
        if (!name.startsWith(QLatin1String("resultats_")))
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(value.toUtf8(), &error);
        // An empty value and a valid object are refused as well as broken text. The refusal is in
        // the status code of the JSON; the HTTP status remains 200.
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            return standInStatus(1, QStringLiteral("JSON invalide dans ") + name + QStringLiteral(" : ") +
                                        error.errorString());
    }
    return success();
}

} // namespace

const std::vector<TStandInService> &standInServices()
{
    // Built at the first call and constant from then on, so pointers to its entries stay valid and
    // threads can read it together.
    static const std::vector<TStandInService> services = {
        get("get_profil"),
        get("sw_get_structure_list",
            [](const TStandInFields &f) {
                return standInPage(f, QStringLiteral("structures"), 2, 2,
                                   [](qint64 i) { return standInStructure(int(i)); });
            }),
        get("sw_get_structure_gestionnaire_list",
            [](const TStandInFields &f) {
                return standInPage(f, QStringLiteral("structures"), 2, 2,
                                   [](qint64 i) { return standInStructureGestionnaire(int(i)); });
            }),
        get("sw_get_championnat_list",
            [](const TStandInFields &) {
                return success({{QStringLiteral("championnats"), standInChampionnats()}});
            }),
        get("sw_get_championnat_content", [](const TStandInFields &) { return standInChampionnatContent(); }),
        // 120 entries unless a test says otherwise
        get("sw_get_inscrit_list", [](const TStandInFields &f) { return standInInscritsPage(f, 120, 120); }),
        get("sw_get_eleve_list", elevesParDefaut),
        post("set_resultats_cross", resultats),
        post("set_resultats_natation", resultats),
        post("set_resultats_athletisme_indoor_triathlon", resultats),
        post("set_resultats_athletisme_indoor", resultats),
        post("set_resultats_gymnastique_elite_femme", resultats),
        post("set_resultats_generique", resultats),
        post("set_cotations"),
        get("get_cotations"),
        // up to date unless a test says otherwise
        get("get_version",
            [](const TStandInFields &f) {
                // The version the client sends comes back as the current one, so the two are equal
                // whatever it is.
                return success({{QStringLiteral("url"), QString()},
                                {QStringLiteral("current_version"), standInField(f, QStringLiteral("version"))}});
            }),
        get("get_test",
            [](const TStandInFields &f) {
                // Put in capitals only when "majuscule" is exactly "1"; any other value leaves the
                // message as it came.
                QString m = standInField(f, QStringLiteral("test_message"));
                if (standInField(f, QStringLiteral("majuscule")) == QLatin1String("1"))
                    m = m.toUpper();
                return success({{QStringLiteral("result_message"), m}});
            }),
        post("post_texte",
             [](const TStandInFields &f) {
                 // The text returns as it was after decoding, so a client can compare it with what
                 // it sent.
                 return success({{QStringLiteral("texte"), standInField(f, QStringLiteral("texte"))}});
             }),
    };
    return services;
}

// The name must match exactly, case included. The pointer refers to the static table and is not to
// be freed; null means an unknown service, which the server answers with a 404.
const TStandInService *findStandInService(const QString &name)
{
    for (const TStandInService &s : standInServices())
        if (s.name == name)
            return &s;
    return nullptr;
}
