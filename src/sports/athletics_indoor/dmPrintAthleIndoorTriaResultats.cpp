/*
 * Turns calculated indoor triathlon results into printable reports: an individual table, a team
 * table and a performance list by heat. Each table loads its own template, then redefines, empties
 * and refills the one data set they share, so a table has to be laid out before the next is
 * filled. For the results, prepareResultats runs the tables in turn and appendPart adds each to
 * the same prepared pages, with FClear letting only the first part start afresh. Hidden key fields
 * ending in _X carry the sort order as text, and reportBeforePrint reads flag fields of the
 * current row to style or hide template components.
 */
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "printing/uSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleNomsEquipes.h"
#include "sports/athletics/uAthlePleinAirImpression.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/uAthleIndoorImpression.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

using athleIndoor::DATA_DATASET_NAME;
using athleIndoor::f;
using athleIndoor::lead;

const QColor COLOR_GRIS(128, 128, 128);

// Each name here gives three fields in the individual table: the cell text, a _D flag for a result
// that counts in the triathlon and an _R flag for a record. The names must agree with those
// athleIndoorTriathlonPointField returns, as that is how a result finds its column.
const char *const POINT_FIELDS[] = {"POINTS_50_M", "POINTS_50_H", "POINTS_50_H_2", "POINTS_1000", "POINTS_LONG",
                                    "POINTS_HAUT", "POINTS_POID", "POINTS_PERC",   "POINTS_TRIS"};

// Rebuilds the data set for the individual table. The same data set also serves the team table and
// the performance list, which have other fields, so the definition is set again before each fill
// and the rows of the previous table are dropped.
void defineIndividuel(TMemDataset &ds)
{
    QVector<TFieldDef> defs;
    const auto add = [&](const QString &name, int size) { defs.append(TFieldDef{name, fkString, size}); };
    for (const char *name : {"CATEGORIE_X", "CATEGORIE", "ASSOCIATION_X", "ASSOCIATION", "PLACE_X", "PLACE", "NUMEC_X",
                             "NUMEC", "ELEVE", "ELEVE_2"})
        add(f(name), 100);
    add(f("CONF_TYPE_TRIATHLON"), 20);
    add(f("LABEL_HAIES_1"), 20);
    add(f("LABEL_HAIES_2"), 20);
    add(f("TOTAL_X"), 100);
    add(f("TOTAL"), 100);
    add(f("DEPARTAGE"), 200);
    for (const char *name : POINT_FIELDS)
        add(f(name), 100);
    // The flags are fields of their own because reportBeforePrint finds them by adding the suffix
    // to the field a memo displays, for example POINTS_LONG then POINTS_LONG_D.
    for (const char *suffixe : {"_D", "_R"})
        for (const char *name : POINT_FIELDS)
            add(f(name) + f(suffixe), 10);
    ds.setFieldDefs(defs);
    // The rows print in index order, not in the order they are added. The category comes first so
    // that each ranking stays in one block, then the place within it.
    ds.setIndexFieldNames(QStringLiteral("CATEGORIE_X;PLACE_X;TOTAL_X;NUMEC_X"));
    ds.clear();
}

// Rebuilds the same data set for the team table, one row per member plus an optional jury bonus
// row. The team's own texts, such as its total and its tie explanation, are repeated on each of
// its rows.
void defineEquipes(TMemDataset &ds)
{
    QVector<TFieldDef> defs;
    for (const char *name :
         {"CATEGORIE_X", "CATEGORIE", "ASSOCIATION_X", "ASSOCIATION",   "EQUIPE_X",  "EQUIPE",    "BONUS_X",
          "PLACE_X",     "PLACE",     "NUMEC",         "DOSSARD",       "ELEVE",     "TRIATHLON", "TOTAL_X",
          "TOTAL",       "POINTS_X",  "POINTS",        "CALCUL_POINTS", "DEPARTAGE", "LEGENDE"})
        defs.append(TFieldDef{f(name), fkString,
                              f(name) == QLatin1String("ASSOCIATION") || f(name) == QLatin1String("DEPARTAGE") ||
                                      f(name) == QLatin1String("LEGENDE")
                                  ? 200
                                  : 100});
    ds.setFieldDefs(defs);
    // Two teams sharing a place and a total are kept apart by EQUIPE_X, which stops their members
    // from mixing. Within a team BONUS_X puts the members before the bonus, and POINTS_X orders
    // the members.
    ds.setIndexFieldNames(QStringLiteral("CATEGORIE_X;PLACE_X;TOTAL_X;EQUIPE_X;BONUS_X;POINTS_X"));
    ds.clear();
}

// "ABD\r\n (1 pts)", "7\"32\r\n (35 pts-Q)".
QString textePoint(const TRgAthleIndoorTriathlonTableResultatParticipantPoint &p, const QString &sTypeMesure)
{
    // The branches below leave the bracket open so that the qualification mark can go inside it.
    // State 3 is the one case that ignores these points and prints 0 whatever was calculated.
    const QString points = QString::number(p.points) + QStringLiteral(" pts");
    QString texte;
    switch (p.etat) {
    case 1:
        texte = QStringLiteral("ABD\r\n (") + points;
        break;
    case 2:
        texte = QStringLiteral("DSQ\r\n (") + points;
        break;
    case 99:
        texte = QStringLiteral("NC\r\n (") + points;
        break;
    case 3:
        texte = QStringLiteral("NP\r\n (0 pts");
        break;
    default:
        // Only a result without one of the states above shows a performance, first adjusted for
        // the event and the championship's timing type, then formatted for its event group.
        texte =
            TRgAthleIndoorTriathlon::formatPerformance(
                athleIndoorTriathlonPerformanceElectrique(p.performance, p.epreuve.libelle, sTypeMesure), p.groupe) +
            QStringLiteral("\r\n (") + points;
    }
    if (p.qualifie == 1)
        texte += QStringLiteral("-Q");
    return texte + QLatin1Char(')');
}

// A pupil placed apart from another of the same total: what split them, said under its row.
QString texteDepartage(const TRgAthleIndoorTriathlonTableResultatParticipant &p,
                       const std::vector<std::unique_ptr<TRgAthleIndoorTriathlonTableResultatParticipant>> &tous,
                       const QString &sGroupe, const std::function<QString(const TTriathlonParticipant &)> &groupeOf)
{
    // Places are only comparable inside one ranking, hence the group test: the same total with
    // another place in a different competition or triathlon type is no tie. Two pupils who share
    // both total and place were not split, so they get no text.
    const bool departage = std::any_of(tous.begin(), tous.end(), [&](const auto &o) {
        return o.get() != &p && o->total == p.total && o->place != p.place && groupeOf(*o) == sGroupe;
    });
    if (!departage)
        return {};
    // The points are written in the order pointsDepartage gives them. With a total of 95 made of
    // 30, 32 and 33, the text ends in "30 - 32 - 33 pts".
    QStringList points;
    for (int n : p.pointsDepartage())
        points << QString::number(n);
    return QStringLiteral("Égalité à %1 pts départagée par les épreuves comptées, de la plus faible à la meilleure : ")
               .arg(p.total) +
           points.join(QStringLiteral(" - ")) + QStringLiteral(" pts");
}

// EMPTY_VALUE stands for no filter and lets every association through; otherwise the sigle must
// match exactly, case included.
bool passeFiltre(const QString &sSigle, const QString &sAssociation)
{
    return sAssociation == EMPTY_VALUE || sSigle == sAssociation;
}

const QString TRIATHLON_FIELDS =
    QStringLiteral("ASSOS_X;ASSOS;COMPET_X;COMPET;SERIE;SERIE_X;PLACE;PLACE_X;COULOIR;DOSSARD;ELEVE;ASSOCIATION;"
                   "PERFORMANCE;PERFORMANCE_X;POINTS;ETAT;ETAT_X;IS_RECORD");

// Adds one row to the performance list for one entry. The caller has already decided that the
// entry belongs there, so nothing is filtered here.
void fillPerformance(TMemDataset &ds, const rInscription &r, bool bGroupByAssociation, const QString &sTypeMesure,
                     TEpreuvesParametres &parametres)
{
    const recInscriptionTourValues &serie = r.tours.serie;
    const rAssociation &a = r.eleve.association;
    ds.append();
    // Without grouping the key is empty on every row, which makes a single group, and
    // reportBeforePrint then hides the association heading.
    ds.setValue(f("ASSOS_X"), bGroupByAssociation ? a.sigle : QString());
    ds.setValue(f("ASSOS"), bGroupByAssociation ? printGroupAssociationSportive(a.sigle, a.nom, a.ville) : QString());
    // The competition and the event form one key, so each event of a competition gets its own
    // block, in the order the two sort functions give.
    ds.setValue(f("COMPET_X"),
                getSortCompetitionString(r.competition.libelle) + getSortEpreuveString(r.epreuve.libelle));
    ds.setValue(f("COMPET"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
    ds.setValue(f("SERIE_X"), lead(serie.serie, 3));
    ds.setValue(f("SERIE"), athleSerieImprimee(athleIndoorTriathlonLibelleSerieOrGroupe(r.groupes), serie.serie));
    ds.setValue(f("PLACE_X"), printPlaceX(serie.place));
    ds.setValue(f("PLACE"), printPlace(serie.place, serie.etat));
    ds.setValue(f("COULOIR"), athleCouloirImprime(serie.couloir));
    ds.setValue(f("DOSSARD"), printDossard(r.common.dossard));
    ds.setValue(f("ELEVE"),
                printEleveAndIdentifiant(r.eleve.numec_eleve, r.eleve.nom, r.eleve.prenom, r.eleve.licence.numero));
    ds.setValue(f("ASSOCIATION"), printAssociationSportive(a.sigle, a.nom, a.ville, bGroupByAssociation, false));
    // The adjusted performance is used for both the printed text and the sort key, so that the
    // order on paper agrees with the figures shown.
    const int corrigee = athleIndoorTriathlonPerformanceElectrique(serie.performance, r.epreuve.libelle, sTypeMesure);
    // An entry with a state prints no performance; the state column speaks for it.
    ds.setValue(f("PERFORMANCE"),
                serie.etat != 0 ? QString() : TRgAthleIndoorTriathlon::formatPerformance(corrigee, r.groupes));
    // The sort direction follows the event: smallest first where the event ranks in ascending
    // order, largest first otherwise.
    ds.setValue(f("PERFORMANCE_X"), printPerformanceX(corrigee, serie.etat,
                                                      athleIndoorTriathlonSortCotation(r.epreuve.libelle) == esc_Asc
                                                          ? spx_petit_vers_grand
                                                          : spx_grand_vers_petit));
    ds.setValue(f("POINTS"), printPositivePoints(athleIndoorTriathlon_getPoints(serie.etat, serie.points), true));
    ds.setValue(f("ETAT"),
                isQualified(serie.qualifie, printEtat(serie.etat), igCurrentChampionnat.getChampionnatSport()));
    // In the index this key comes after the heat and before the place, so the entries with state 0
    // lead their heat and those with another state follow.
    ds.setValue(f("ETAT_X"), QString::number(serie.etat));
    const int record = parametres.getParametres(r.competition.id, r.epreuve.id).records.value;
    // The record is compared with the performance as entered, not with the adjusted one that is
    // printed, and an entry with a state can't hold the record.
    ds.setValue(f("IS_RECORD"),
                serie.etat == 0 && athleIndoorTriathlonIsRecord(serie.performance, r.epreuve.libelle, record)
                    ? QStringLiteral("1")
                    : QStringLiteral("0"));
    ds.post();
}

} // namespace

// Gives the word printed before the heat number, chosen by the same test that tells whether the
// group runs in heats and lanes.
QString athleIndoorTriathlonLibelleSerieOrGroupe(const QString &sGroupe)
{
    return TRgAthleIndoorTriathlon::isGroupeSerieEtCouloir(sGroupe) ? QStringLiteral("Série")
                                                                    : QStringLiteral("Groupe");
}

// Heads the two hurdles columns of the individual table from the competition's name. MF or MG
// gives "50 m 4H" and "50 m 5H"; BF or BG gives "50 m H" and an empty second heading; a name with
// none of these gives "50 m H" and "50 m 5H".
QString athleIndoorTriathlonEpreuveHaiesForCompetition(const QString &sCompetition, int nIndex)
{
    // The name is cut into whole words in upper case, so "mf" is found in "Triathlon mf" but not
    // inside a longer word. An underscore counts as part of a word, so "MF_1" does not match.
    const QStringList mots =
        sCompetition.toUpper().split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    const bool minime = mots.contains(QLatin1String("MF")) || mots.contains(QLatin1String("MG"));
    const bool benjamin = mots.contains(QLatin1String("BF")) || mots.contains(QLatin1String("BG"));
    // any other competition's hurdles are headed too: times under no heading read as nothing
    if (nIndex == 1)
        return minime ? QStringLiteral("50 m 4H") : QStringLiteral("50 m H");
    return nIndex == 2 && (minime || !benjamin) ? QStringLiteral("50 m 5H") : QString();
}

// Finds the column of the individual table for an event. An event with no column gives an empty
// name, which the caller must test before writing.
QString athleIndoorTriathlonPointField(const QString &sEpreuve)
{
    // read as a 50 m event whatever the championship's tables: the 60 m ones have no column
    switch (athleIndoorTriathlonEpreuveToEnum(sEpreuve, true)) {
    case aite_50m:
        return f("POINTS_50_M");
    case aite_50mh:
        // Both hurdles races share one enumerated value, so the index read from the event's name
        // decides between the two columns.
        return athleIndoorTriathlonEpreuveHaiesIndex(sEpreuve) == 1 ? f("POINTS_50_H") : f("POINTS_50_H_2");
    case aite_1000m:
        return f("POINTS_1000");
    case aite_longueur:
        return f("POINTS_LONG");
    case aite_hauteur:
        return f("POINTS_HAUT");
    case aite_perche:
        return f("POINTS_PERC");
    case aite_triplesaut:
        return f("POINTS_TRIS");
    case aite_poids:
        return f("POINTS_POID");
    default:
        return {};
    }
}

// The data set is registered once; later fills change its fields and rows but not the object the
// report is bound to.
TDataModulePrintAthleIndoorTriaResultats::TDataModulePrintAthleIndoorTriaResultats()
{
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
}

// Built on the first call and kept until the program ends. All callers share its report, data set
// and flags, so one print has to be finished before another is prepared.
TDataModulePrintAthleIndoorTriaResultats &DataModulePrintAthleIndoorTriaResultats()
{
    static TDataModulePrintAthleIndoorTriaResultats module;
    return module;
}

// Fills the individual table for one calculation, for one association or for all. False means
// either a missing template or no row, and FIndividuelCharge is kept so that prepareResultats can
// tell the two apart.
bool TDataModulePrintAthleIndoorTriaResultats::printResultatsIndividuel(
    const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sAssociation)
{
    FIndividuelCharge = loadPrintTemplate(ATHLE_INDOOR_TRIATHLON_RESULTATS_PRINT_FILENAME, false, false);
    if (!FIndividuelCharge)
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    defineIndividuel(ds);
    const QString typeMesure = igCurrentChampionnat.getParamTypeMesure();
    // the second hurdles column of a competition where nobody ran them is left out, not printed empty
    QSet<QString> haies2;
    // This looks at all participants before any row is written and before the association filter.
    // The second hurdles column therefore stays the same for a competition whichever association
    // is being printed.
    for (const auto &p : calcul.participants)
        for (const auto &point : p->points)
            if (athleIndoorTriathlonPointField(point.epreuve.libelle) == QLatin1String("POINTS_50_H_2"))
                haies2.insert(p->competition.lib);
    // the ranking's groups: a competition and a family of triathlon types
    const auto groupeOf = [](const TTriathlonParticipant &p) {
        return getSortCompetitionString(p.competition.lib) +
               athleIndoorTriathlon_typeTriathlonToSortStr(p.type_triathlon);
    };
    bool rows = false;
    for (const auto &p : calcul.participants) {
        const auto &e = p->participant;
        if (!passeFiltre(e.association.sigle, sAssociation))
            continue;
        const QString groupe = groupeOf(*p);
        ds.append();
        ds.setValue(f("CATEGORIE_X"), groupe);
        // The comparison runs over all participants, not just those of the printed association, as
        // the rival in a tie may come from another one.
        ds.setValue(f("DEPARTAGE"), texteDepartage(*p, calcul.participants, groupe, groupeOf));
        ds.setValue(f("CATEGORIE"), p->competition.lib + QStringLiteral(" - ") +
                                        athleIndoorTriathlon_typeTriathlonToStr(p->type_triathlon));
        ds.setValue(f("ASSOCIATION_X"), sAssociation);
        ds.setValue(f("ASSOCIATION"), printGroupAssociationSportive(QString(), e.association.nom, e.association.ville));
        // The name after the padded place puts pupils who share a place in name order.
        ds.setValue(f("PLACE_X"), lead(p->place, 5) + e.nom);
        ds.setValue(f("PLACE"), QString::number(p->place));
        ds.setValue(f("NUMEC_X"), e.numec);
        ds.setValue(f("NUMEC"), printEleveIdentifiant(e.numec, e.licence_numero));
        ds.setValue(f("ELEVE"), e.nom + QLatin1Char(' ') + e.prenom);
        ds.setValue(f("ELEVE_2"),
                    e.association.sigle +
                        (e.dossard > 0 ? QStringLiteral(", Dossard : ") + QString::number(e.dossard) : QString()));
        ds.setValue(f("CONF_TYPE_TRIATHLON"), p->conf_type_triathlon);
        ds.setValue(f("LABEL_HAIES_1"), athleIndoorTriathlonEpreuveHaiesForCompetition(p->competition.lib, 1));
        ds.setValue(f("LABEL_HAIES_2"), haies2.contains(p->competition.lib)
                                            ? athleIndoorTriathlonEpreuveHaiesForCompetition(p->competition.lib, 2)
                                            : QString());
        // Taking the total from 999 turns a text sort in ascending order into highest total first:
        // 95 gives 904 and 88 gives 911. It comes after place and name in the index, so it only
        // matters when both are equal.
        ds.setValue(f("TOTAL_X"), lead(999 - p->total, 3));
        ds.setValue(f("TOTAL"), QString::number(p->total) + QStringLiteral(" pts"));
        // Every flag starts at 0, so an event the pupil has no result for still has a defined
        // style: grey and not bold.
        for (const char *name : POINT_FIELDS) {
            ds.setValue(f(name) + QStringLiteral("_D"), QStringLiteral("0"));
            ds.setValue(f(name) + QStringLiteral("_R"), QStringLiteral("0"));
        }
        for (const auto &point : p->points) {
            const QString champ = athleIndoorTriathlonPointField(point.epreuve.libelle);
            if (champ.isEmpty())
                continue;
            ds.setValue(champ, textePoint(point, typeMesure));
            ds.setValue(champ + QStringLiteral("_D"),
                        point.isTriathlonPerf ? QStringLiteral("1") : QStringLiteral("0"));
            ds.setValue(champ + QStringLiteral("_R"), point.isRecord ? QStringLiteral("1") : QStringLiteral("0"));
        }
        ds.post();
        rows = true;
    }
    return rows;
}

// Fills the team table for one calculation. Returns true once at least one member row was added; a
// team without members adds nothing, not even its bonus, since the rows are made inside the loop
// over members.
bool TDataModulePrintAthleIndoorTriaResultats::printResultatsEquipes(const TRgAthleIndoorTriathlonTableResultat &calcul,
                                                                     const QString &sAssociation)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_TRIATHLON_RESULTATS_EQUIPES_PRINT_FILENAME, false, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    defineEquipes(ds);
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    // an automatic team by its number among its association's, not by the calculation's identifier
    TAthleNomsEquipes noms;
    // All teams are registered before the first row is written and before the filter, so an
    // automatic team keeps the same number in the full print and in its association's own pages.
    for (const auto &e : calcul.equipes)
        noms.add(e.get(), e->nom, e->bAuto, e->association.sigle, e->competition.libelle);
    // grey rows (a member left out of the total, an unranked team) are said to be so
    bool gris = false;
    for (const auto &e : calcul.equipes)
        for (const TTriathlonParticipant *m : e->membres_equipe)
            gris = gris || e->non_classee || !m->calcul_equipe;
    const QString legende = gris ? athleLegendeGris(QStringLiteral("membres"), false) : QString();
    bool rows = false;
    for (const auto &e : calcul.equipes) {
        if (!passeFiltre(e->association.sigle, sAssociation))
            continue;
        const bool classee = !e->non_classee;
        // placed apart from another of its points: what split them, on its row
        const bool departagee =
            classee && std::any_of(calcul.equipes.begin(), calcul.equipes.end(), [&](const auto &autre) {
                return !autre->non_classee && autre->points == e->points && autre->place != e->place;
            });
        const QString departage =
            departagee ? athleDepartageTexte(e->points, e->pointsDepartage(),
                                             QStringLiteral("des membres comptés, du plus faible au meilleur"))
                       : QString();
        // Opens a new row and writes the fields that the bonus row and the member rows have in
        // common. It doesn't post the row; the caller adds its own fields and must then call post.
        const auto commun = [&](const QString &sCompetition, bool bBonus) {
            ds.append();
            ds.setValue(f("CATEGORIE_X"), getSortCompetitionString(sCompetition));
            ds.setValue(f("CATEGORIE"), sCompetition);
            ds.setValue(f("ASSOCIATION_X"), sAssociation);
            ds.setValue(f("EQUIPE_X"), QString::number(e->id));
            ds.setValue(f("EQUIPE"), noms.nom(e.get(), e->nom));
            ds.setValue(f("BONUS_X"), bBonus ? QStringLiteral("1") : QStringLiteral("0"));
            // The leading digit puts all ranked teams before the unranked ones, whatever place
            // number an unranked team carries.
            ds.setValue(f("PLACE_X"), (classee ? QStringLiteral("0") : QStringLiteral("1")) + lead(e->place, 4));
            ds.setValue(f("PLACE"), classee ? QString::number(e->place) + QLatin1Char('.') : QStringLiteral("N.C"));
            ds.setValue(f("TOTAL_X"), classee ? lead(999 - e->points, 3) : QStringLiteral("0"));
            ds.setValue(f("TOTAL"), classee ? QString::number(e->points) + QStringLiteral(" Pts") : QString());
            ds.setValue(f("DEPARTAGE"), departage);
            ds.setValue(f("LEGENDE"), legende);
        };
        bool premier = true;
        for (const TTriathlonParticipant *m : e->membres_equipe) {
            const auto &p = m->participant;
            // The bonus is written once per team, along with the first member because the row
            // needs that member's competition and association. Though added first, it prints after
            // the members since its BONUS_X is 1 and theirs is 0.
            if (premier && e->bonus == 1) {
                commun(m->competition.lib, true);
                ds.setValue(f("ASSOCIATION"),
                            printGroupAssociationSportive(p.association.sigle, p.association.nom, p.association.ville));
                ds.setValue(f("ELEVE"), printBonusJury());
                ds.setValue(f("POINTS"),
                            QString::number(athleIndoorTriathlonBonusEquipe(*e, kind)) + QStringLiteral(" Pts"));
                // The value 2 marks the bonus row, which reportBeforePrint sets in bold; 1 is a
                // member who counts and 0 one who doesn't.
                ds.setValue(f("CALCUL_POINTS"), QStringLiteral("2"));
                ds.post();
            }
            premier = false;
            commun(m->competition.lib, false);
            ds.setValue(f("ASSOCIATION"),
                        printGroupAssociationSportive(p.association.sigle, p.association.nom, p.association.ville));
            ds.setValue(f("NUMEC"), printEleveIdentifiant(p.numec, p.licence_numero));
            ds.setValue(f("DOSSARD"), p.dossard > 0 ? QString::number(p.dossard) : QString());
            ds.setValue(f("ELEVE"), p.nom + QLatin1Char(' ') + p.prenom);
            ds.setValue(f("TRIATHLON"), athleIndoorTriathlon_typeTriathlonToStr(m->type_triathlon));
            // Members who count come first, then the others, each from best to worst. A counting
            // member with 95 points gets "0904", ahead of one with 88 at "0911", and a member left
            // out starts with "1".
            ds.setValue(f("POINTS_X"),
                        (m->calcul_equipe ? QStringLiteral("0") : QStringLiteral("1")) + lead(999 - m->total, 3));
            ds.setValue(f("POINTS"), QString::number(m->total) + QStringLiteral(" Pts"));
            // In an unranked team every member is marked 0 and so printed grey, even those whose
            // points were used in the calculation.
            ds.setValue(f("CALCUL_POINTS"), classee && m->calcul_equipe ? QStringLiteral("1") : QStringLiteral("0"));
            ds.post();
            rows = true;
        }
    }
    return rows;
}

// Lays out the data set as it stands and adds the pages to the report. With bWhateverRows an empty
// table is still laid out; without it a part with no rows is skipped and FClear stays as it was
// for the next one.
void TDataModulePrintAthleIndoorTriaResultats::appendPart(bool bWhateverRows, bool bRows)
{
    if (!bWhateverRows && !bRows)
        return;
    report.prepareReport(FClear);
    FClear = false;
}

// Builds the pages for one or more calculations without showing them. Ungrouped, each calculation
// gives its individual table followed by its team table; grouped, the same pair is repeated for
// each association in turn.
void TDataModulePrintAthleIndoorTriaResultats::prepareResultats(
    const TInscriptions &inscriptions, const std::vector<const TRgAthleIndoorTriathlonTableResultat *> &calculs,
    bool bGroupByAssociation)
{
    initialiseSponsorsListCurrentChampionnat();
    // The old pages are dropped here as well as through FClear, because when no part has anything
    // to lay out prepareReport is never called and the previous print would remain.
    report.preparedPages().clear();
    FClear = true;
    if (!bGroupByAssociation) {
        for (const auto *calcul : calculs) {
            // a missing template adds nothing, and has nothing to lay out
            const bool individuels = printResultatsIndividuel(*calcul, EMPTY_VALUE);
            // The individual table is laid out even without rows as long as its template was
            // loaded, while the team table needs at least one row.
            appendPart(FIndividuelCharge, individuels);
            appendPart(false, printResultatsEquipes(*calcul, EMPTY_VALUE));
        }
        return;
    }
    QStringList sigles;
    inscriptions.fillAssociationSigle(sigles);
    // A sigle left in twice would print that association's pages twice.
    sigles.removeDuplicates();
    std::sort(sigles.begin(), sigles.end(),
              [](const QString &a, const QString &b) { return compareTextOrder(a, b) < 0; });
    for (const QString &sigle : sigles)
        for (const auto *calcul : calculs) {
            // An association with no individual row in a calculation is skipped for that
            // calculation, its team table included. Past this test there is at least one row, so
            // the part is added without asking again.
            if (!printResultatsIndividuel(*calcul, sigle))
                continue;
            appendPart(false, true);
            appendPart(false, printResultatsEquipes(*calcul, sigle));
        }
}

void TDataModulePrintAthleIndoorTriaResultats::printResultats(const TInscriptions &inscriptions,
                                                              const TRgAthleIndoorTriathlonTableResultat &calcul,
                                                              bool bGroupByAssociation)
{
    prepareResultats(inscriptions, {&calcul}, bGroupByAssociation);
    displayPreparedReport(report);
}

void TDataModulePrintAthleIndoorTriaResultats::printAllResultats(const TInscriptions &inscriptions,
                                                                 const TRgAthleIndoorTriathlonTableResultat &calcul1,
                                                                 const TRgAthleIndoorTriathlonTableResultat &calcul2,
                                                                 const TRgAthleIndoorTriathlonTableResultat &calcul3,
                                                                 const TRgAthleIndoorTriathlonTableResultat &calcul4,
                                                                 bool bGroupByAssociation)
{
    // The order of this list is the order of the pages; in a grouped print it is the order within
    // each association.
    prepareResultats(inscriptions, {&calcul1, &calcul2, &calcul3, &calcul4}, bGroupByAssociation);
    displayPreparedReport(report);
}

// Fills the performance list without showing it. False only means that the template is missing: a
// selection that matches nothing still returns true with an empty data set.
bool TDataModulePrintAthleIndoorTriaResultats::preparePerformanceEpreuve(const TInscriptions &inscriptions,
                                                                         int nCompetitionId, bool bGroupByAssociation,
                                                                         TEpreuvesParametres &parametres,
                                                                         int nEpreuveId)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_TRIATHLON_PERFORMANCES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, TRIATHLON_FIELDS,
                               QStringLiteral("ASSOS_X;COMPET_X;SERIE_X;ETAT_X;PLACE_X;PERFORMANCE_X"), 200);
    const QString typeMesure = igCurrentChampionnat.getParamTypeMesure();
    for (int n = 0; n < inscriptions.count(); ++n) {
        const rInscription &r = inscriptions.item(n)->data;
        // The value for all competitions also ignores the event number; otherwise both the
        // competition and the event must match.
        const bool choisie = nCompetitionId == ATHLE_INDOOR_TRIATHLON_TOUTES_COMPETITIONS ||
                             (r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId);
        // An entry with neither a performance nor a state has not competed yet and is left out.
        // One with a state but no performance is kept, so that the state is printed.
        if (choisie && (r.tours.serie.performance > 0 || r.tours.serie.etat != 0))
            fillPerformance(ds, r, bGroupByAssociation, typeMesure, parametres);
    }
    return true;
}

void TDataModulePrintAthleIndoorTriaResultats::printPerformanceEpreuve(const TInscriptions &inscriptions,
                                                                       int nCompetitionId, bool bGroupByAssociation,
                                                                       TEpreuvesParametres &parametres,
                                                                       int /*nJournee*/, int nEpreuveId)
{
    if (preparePerformanceEpreuve(inscriptions, nCompetitionId, bGroupByAssociation, parametres, nEpreuveId))
        displayReport(report);
}

// Called for each component before it prints, with the data set on the current row. The three
// templates share this handler but not their fields, which is why each rule first checks that its
// field exists.
void TDataModulePrintAthleIndoorTriaResultats::reportBeforePrint(TReportComponent &component)
{
    TReportDataModule::reportBeforePrint(component);
    const TMemDataset &ds = ClientDataSetData;
    const QString &name = component.name;
    if (TReportMemo *memo = component.asMemo()) {
        // a points cell: black when it counts in the triathlon, bold when it beats the record
        static const QRegularExpression reference(QStringLiteral("^\\[frxDBDatasetData\\.\"?(\\w+)\"?\\]$"));
        // The memo must hold one field reference and nothing else. A text of
        // [frxDBDatasetData."POINTS_LONG"] gives POINTS_LONG, and as POINTS_LONG_D exists the memo
        // is taken for a points cell; other fields have no such flag and keep their style.
        const QRegularExpressionMatch m = reference.match(memo->text.trimmed());
        if (m.hasMatch() && ds.hasField(m.captured(1) + QStringLiteral("_D"))) {
            const QString champ = m.captured(1);
            setMemoStyle(
                *memo, ds.asString(champ + QStringLiteral("_D")) == QLatin1String("1") ? QColor(Qt::black) : COLOR_GRIS,
                ds.asString(champ + QStringLiteral("_R")) == QLatin1String("1"), memo->font.italic);
        }
        // The components are recognised by name, so renaming one of these memos in the team
        // template would lose its styling.
        if (ds.hasField(QStringLiteral("CALCUL_POINTS")) &&
            (name == QLatin1String("MemoMembrePoints") || name == QLatin1String("MemoMembreDossard") ||
             name == QLatin1String("MemoMembreNumec") || name == QLatin1String("MemoMembreEleve") ||
             name == QLatin1String("MemoMembreTriathlon"))) {
            const QString calcul = ds.asString(QStringLiteral("CALCUL_POINTS"));
            if (calcul == QLatin1String("1"))
                setMemoStyle(*memo, Qt::black, false, false);
            else if (calcul == QLatin1String("2"))
                setMemoStyle(*memo, Qt::black, true, false);
            else
                setMemoStyle(*memo, COLOR_GRIS, false, true);
        }
    }
    // Each rule sets the visibility both ways, so a component hidden for one row comes back for
    // the next. These tests stand outside the memo branch because they also cover bands and a
    // picture.
    if (name == QLatin1String("ChildDepartage") && ds.hasField(QStringLiteral("DEPARTAGE")))
        component.visible = !ds.asString(QStringLiteral("DEPARTAGE")).isEmpty();
    else if (name == QLatin1String("ChildLegende") && ds.hasField(QStringLiteral("LEGENDE")))
        component.visible = !ds.asString(QStringLiteral("LEGENDE")).isEmpty();
    else if ((name == QLatin1String("MemoTitreH2") || name == QLatin1String("MemoPoints50H2")) &&
             ds.hasField(QStringLiteral("LABEL_HAIES_2")))
        component.visible = !ds.asString(QStringLiteral("LABEL_HAIES_2")).isEmpty();
    else if (name == QLatin1String("GroupHeaderAssociation") && ds.hasField(QStringLiteral("ASSOCIATION_X")))
        component.visible = ds.asString(QStringLiteral("ASSOCIATION_X")) != EMPTY_VALUE;
    else if (name == QLatin1String("GroupHeaderAssos") && ds.hasField(QStringLiteral("ASSOS_X")))
        component.visible = !ds.asString(QStringLiteral("ASSOS_X")).isEmpty();
    else if (name == QLatin1String("PictureRecord") && ds.hasField(QStringLiteral("IS_RECORD")))
        component.visible = ds.asString(QStringLiteral("IS_RECORD")) == QLatin1String("1");
}
