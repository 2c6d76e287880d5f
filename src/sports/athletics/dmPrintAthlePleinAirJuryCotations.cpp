// The outdoor prints that do not depend on a round: the jury list, the points
// tables and the points verification of formed teams.

#include "core/aEquipes.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/aAthlePleinAirJury.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckCotations.h"
#include "sports/athletics/rules/rgAthlePleinAirJury.h"
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/uAthlePleinAirImpression.h"

namespace {

using athlePleinAir::f;

// Upper bound on the event columns of a points table. fillCotations declares C1 to C18 from it and
// stops writing at it. The longest list cotationsColonnes builds has 7 running events plus 10
// shared ones, 17 in total, so one column is spare; a longer list needs this constant raised, or
// its last events are dropped.
constexpr int COTATIONS_COLONNES = 18;

// the towns too: kept as the outdoor template reads them
const QString AUTRES_ASSOCIATIONS = QStringLiteral(" autres associations");

// Zero and negative counts become an empty cell, so the sheet shows a blank where there is nothing
// to count: 3 gives "3", 0 gives "".
QString nombre(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

// Same blank rule as nombre, with the unit added: 12 gives "12 pts", while 0 or a negative value
// gives an empty cell.
QString points(int n)
{
    return n > 0 ? QString::number(n) + QStringLiteral(" pts") : QString();
}

// Pairs a dataset field with the event whose result it shows; fillVerificationCotations loops over
// it for a member's results. A field named here must also be in verificationFields, since the
// value is written by name.
const QList<QPair<const char *, enumAthlePleinAirEpreuve>> VERIFICATION_EPREUVES = {
    {"50", apae_50m},      {"80", apae_80m},       {"100", apae_100m},      {"120", apae_120m},   {"400", apae_400m},
    {"800", apae_800m},    {"1000", apae_1000m},   {"2000", apae_2000m},    {"3000", apae_3000m}, {"50H", apae_50mh},
    {"80H", apae_80mh},    {"100H", apae_100mh},   {"110H", apae_110mh},    {"200H", apae_200mh}, {"HT", apae_hauteur},
    {"PE", apae_perche},   {"LG", apae_longueur},  {"TS", apae_triplesaut}, {"PDS", apae_poids},  {"DISQ", apae_disque},
    {"JAV", apae_javelot}, {"MART", apae_marteau},
};

// Fields that may hold long text. verificationFields gives them a size of 250 and the other fields
// 50.
const QStringList VERIFICATION_LARGES = {f("ETABLISSEMENT"),    f("ASSOCIATIONS"), f("ASSOCIATIONS_VILLES"),
                                         f("SOUS_CHAMPIONNAT"), f("POINTS"),       f("SORT_X")};

// Builds the flat layout of the verification sheet. The fields are strings because counts and
// points are formatted before they are stored, which lets an empty value print as a blank. SORT_X
// and EQUIPE_X have to stay in the list, as fillVerificationCotations indexes on them.
QVector<TFieldDef> verificationFields()
{
    QStringList names = {f("EQUIPE_X"),
                         f("EQUIPE"),
                         f("ETABLISSEMENT"),
                         f("ASSOCIATIONS"),
                         f("ASSOCIATIONS_VILLES"),
                         f("SOUS_CHAMPIONNAT"),
                         f("POINTS"),
                         f("C1"),
                         f("C2"),
                         f("S1"),
                         f("S2"),
                         f("L1"),
                         f("L2"),
                         f("PLACE"),
                         f("NUMEC"),
                         f("ELEVE"),
                         f("CAT"),
                         f("MEMBRE_RELAIS"),
                         f("NB_MEMBRE_RELAIS"),
                         f("NB_RELAIS")};
    // Short names for the events, the member's own counts and the team totals. They must match,
    // letter for letter, the names written in fillVerificationCotations.
    for (const char *n :
         {"50",  "80",   "100",  "120",  "400",  "800",  "1000", "2000", "3000", "50H",  "80H", "100H", "110H", "200H",
          "ENE", "ENC",  "ENS",  "ENL",  "HT",   "PE",   "LG",   "TS",   "PDS",  "DISQ", "JAV", "MART", "STV",  "STH",
          "STD", "STHT", "STPE", "STLG", "STTS", "STPD", "STDS", "STJA", "STMA", "TTC",  "TTS", "TTL"})
        names << f(n);
    // CS1 to CS9 hold the additional scores. The limit of 9 is repeated in
    // fillVerificationCotations, so the two have to change together.
    for (int i = 1; i <= 9; ++i)
        names << QStringLiteral("CS") + QString::number(i);
    for (const char *n : {"COT", "CST", "CR", "JJ", "TENE", "SORT_X"})
        names << f(n);
    QVector<TFieldDef> defs;
    for (const QString &n : names)
        defs.append({n, fkString, VERIFICATION_LARGES.contains(n) ? 250 : 50});
    return defs;
}

} // namespace

// ---------------------------------------------------------------- jury

void TDataModulePrintAthlePleinAir::fillJury()
{
    initClientDatasetFieldDefs(ClientDataSetData, QStringLiteral("SECTION_X;SECTION;ORDER_X;KEY;VALUE;STATE"),
                               QStringLiteral("SECTION_X;ORDER_X"));
    // The saved values are read once, before the loop, then looked up by key. A key with no saved
    // value yields an empty string, so its line still prints, with its label and nothing beside
    // it.
    const QHash<QString, QString> values =
        getChampionnatJuryParametres(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                     athlePleinAirJuryDateReference());
    // The counter runs on from one section to the next, so no two lines share an ORDER_X.
    int n = 0;
    for (const TAthlePleinAirJuryLigne &l : athlePleinAirJuryLignes()) {
        ClientDataSetData.append();
        ClientDataSetData.setValue(f("SECTION_X"), l.section->code);
        ClientDataSetData.setValue(f("SECTION"), l.section->titre);
        ClientDataSetData.setValue(f("ORDER_X"), QString::number(n++));
        // An extra line gets no label but keeps its value; a normal one shows its key's text
        // followed by " :".
        ClientDataSetData.setValue(f("KEY"),
                                   l.extra ? QString() : athlePleinAirJuryKeyToStr(l.key) + QStringLiteral(" :"));
        ClientDataSetData.setValue(f("VALUE"), values.value(l.key));
        // Tells the template which lines are extra ones: "1" for those, "0" for the rest.
        ClientDataSetData.setValue(f("STATE"), l.extra ? QStringLiteral("1") : QStringLiteral("0"));
        ClientDataSetData.post();
    }
}

// The template is loaded first, so a failed load returns false before the dataset is touched and
// nothing is displayed.
bool TDataModulePrintAthlePleinAir::printJury()
{
    if (!loadPart(ATHLE_PLEIN_AIR_JURY_PRINT_FILENAME, true))
        return false;
    fillJury();
    displayReport(report);
    return true;
}

// ---------------------------------------------------------------- points tables

std::vector<int> TDataModulePrintAthlePleinAir::cotationsColonnes(bool bCJ, const QString &sCategories)
{
    // Events shared by the known categories: jumps, throws and relays. They are appended after the
    // running events, so their column numbers shift with the number of races: high jump is C4
    // after three races and C8 after seven.
    const std::vector<int> queue = {apae_hauteur, apae_perche,  apae_longueur, apae_triplesaut, apae_poids,
                                    apae_disque,  apae_marteau, apae_javelot,  apae_relai,      apae_relai_mixte};
    // Takes the list by value, so the caller's braces become a private copy that can be extended
    // and returned.
    const auto avec = [&](std::vector<int> courses) {
        courses.insert(courses.end(), queue.begin(), queue.end());
        return courses;
    };
    // Spaces are dropped so that "CF, JF" and "CF,JF" select the same table. The order of the
    // categories still counts: "JF,CF" would match nothing below.
    QString c = sCategories;
    c.remove(QLatin1Char(' '));
    if (c == QLatin1String("BF") || c == QLatin1String("BG"))
        return avec({apae_50m, apae_1000m, apae_50mh});
    // kept as the federation's tables have it: the CJ girls' table has no 80 m hurdles
    if (c == QLatin1String("MF"))
        return bCJ ? avec({apae_80m, apae_120m, apae_1000m, apae_2000m, apae_50mh, apae_200mh})
                   : avec({apae_80m, apae_120m, apae_1000m, apae_2000m, apae_50mh, apae_80mh, apae_200mh});
    if (c == QLatin1String("MG"))
        return avec({apae_80m, apae_120m, apae_1000m, apae_2000m, apae_80mh, apae_100mh, apae_200mh});
    // The two merged categories are recognised under CJ rules alone; elsewhere the same text falls
    // through to the default list.
    if (bCJ && c == QLatin1String("CF,JF"))
        return avec({apae_100m, apae_400m, apae_800m, apae_3000m, apae_100mh, apae_200mh});
    if (bCJ && c == QLatin1String("CG,JG"))
        return avec({apae_100m, apae_400m, apae_800m, apae_3000m, apae_110mh, apae_200mh});
    // Default for a category text that matches no case above: two races, without the shared jumps,
    // throws and relays.
    return {apae_50m, apae_1000m};
}

// Writes one record per point value of each table, with the events spread over numbered columns.
// The same column can stand for different events in two tables, which is why the event's title
// travels in the record beside its performance.
void TDataModulePrintAthlePleinAir::fillCotations()
{
    QVector<TFieldDef> defs = {{f("SECTION"), fkString, 100},
                               {f("SECTION_X"), fkString, 250},
                               {f("POINT_X"), fkString, 250},
                               {f("POINT"), fkString, 250}};
    // Fields go in pairs: C1 takes the performance and C1L its title, and so on up to C18 and
    // C18L.
    for (int n = 1; n <= COTATIONS_COLONNES; ++n) {
        defs.append({QLatin1Char('C') + QString::number(n), fkString, 250});
        defs.append({QLatin1Char('C') + QString::number(n) + QLatin1Char('L'), fkString, 250});
    }
    ClientDataSetData.setFieldDefs(defs);
    ClientDataSetData.setIndexFieldNames(QStringLiteral("SECTION_X;POINT_X;"));
    const bool bCJ = isAthlePleinAir_CJ(igCurrentChampionnat);
    for (const auto &table : TRgAthlePleinAirCotationsTables::tables().list) {
        // Worked out once per table, as the list depends on the category and not on the point
        // value.
        const std::vector<int> colonnes = cotationsColonnes(bCJ, table->category.values);
        for (const TRgAthlePleinAirCotationPoint &p : table->points) {
            ClientDataSetData.append();
            ClientDataSetData.setValue(f("SECTION"), table->category.libelle);
            ClientDataSetData.setValue(f("SECTION_X"), leadPrefixeIntChar(table->category.print_order, 2));
            // Subtracting from 50 reverses the order, so that an ascending index lists the highest
            // score first: 50 points gives 0, 49 gives 1 and 1 point gives 49. This relies on
            // scores staying within 50.
            ClientDataSetData.setValue(f("POINT_X"), leadPrefixeIntChar(50 - p.point, 2));
            ClientDataSetData.setValue(f("POINT"), QString::number(p.point));
            // Bounded by the declared fields as well as by the list, so a longer list never writes
            // to a field that does not exist.
            for (size_t i = 0; i < colonnes.size() && i < COTATIONS_COLONNES; ++i) {
                const auto epreuve = enumAthlePleinAirEpreuve(colonnes[i]);
                const int perf = p.getCotationPerformanceEx(epreuve);
                const QString n = QLatin1Char('C') + QString::number(int(i) + 1);
                // A performance of 0 means the table has none for this event at this score; the
                // cell is left blank instead of showing a formatted zero.
                ClientDataSetData.setValue(
                    n, perf == 0 ? QString() : TRgAthlePleinAir::convertIntegerToDisplayWithEnum(perf, epreuve));
                // The title is written even when the performance is blank, so the column heading
                // does not depend on which record the template reads it from.
                ClientDataSetData.setValue(
                    n + QLatin1Char('L'),
                    TRgAthlePleinAirCotationPoint::getCotationPerformanceTitle(table->category.identifiant, epreuve));
            }
            ClientDataSetData.post();
        }
    }
}

bool TDataModulePrintAthlePleinAir::printCotations()
{
    // The column lists depend on the current championship, through the CJ test in fillCotations,
    // so another sport is refused with a message before any template is loaded.
    if (kindFamily(igCurrentChampionnat.getChampionnatSport()) != kf_AthlePleinAir) {
        ShowMessage(
            QStringLiteral("Les tables de cotations s'impriment depuis un championnat d'athlétisme plein air."));
        return false;
    }
    if (!loadPart(ATHLE_PLEIN_AIR_COTATIONS_PRINT_FILENAME, false))
        return false;
    fillCotations();
    displayReport(report);
    return true;
}

// ---------------------------------------------------------------- points verification

void TDataModulePrintAthlePleinAir::fillVerificationCotations(TInscriptions &iInscriptions, int nEquipeId)
{
    // Produces one record per team member. Team figures are computed once per team and repeated in
    // the records of its members, since the dataset is flat; a team without members therefore
    // leaves no trace on the sheet.
    ClientDataSetData.setFieldDefs(verificationFields());
    ClientDataSetData.setIndexFieldNames(QStringLiteral("SORT_X;EQUIPE_X;"));
    TRgAthlePleinAirCheckCotations verification;
    // Must run before the loop: the teams read from verification below are the ones it holds after
    // this dispatch.
    verification.dispatch(iInscriptions, nEquipeId);
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const QString structure = igCurrentChampionnat.data.structure.numec;
    const int championnat = igCurrentChampionnat.data.identifiant;
    auto &ds = ClientDataSetData;
    for (const auto &base : verification.equipes) {
        // An unchecked downcast: it holds as long as the teams in this list are created by
        // TRgAthlePleinAirCheckCotations with its own team type. The same applies to the members
        // further down.
        const auto &e = static_cast<const TRgAthlePleinAirCheckCotationsEquipe &>(*base);
        const int nRelais = e.countRelais();
        const auto c = e.getBestCourse();
        const auto s = e.getBestSaut();
        const auto l = e.getBestLancer();
        // Sum of the two best races, jumps and throws. Negative points are counted as 0 so that
        // they cannot lower the total: 30, -1, 25, 20, 0 and 40 add up to 115.
        int cot = 0;
        for (int v :
             {c.first.points, c.second.points, s.first.points, s.second.points, l.first.points, l.second.points})
            cot += std::max(v, 0);
        const auto &supp = e.meilleures_performances.cotations_supplementaires;
        QList<int> cs;
        // Reads the list from its end and stops after nine, to fit CS1 to CS9. With 12 entries,
        // indexes 11 down to 3 are kept and CS1 receives index 11.
        for (int i = supp.count() - 1; i >= 0 && cs.size() < 9; --i)
            cs << supp.object(i);
        // Adds the retained scores only, so the total agrees with the cells printed beside it.
        int cst = 0;
        for (int v : std::as_const(cs))
            cst += std::max(v, 0);
        // The team's own bonus and the championship's bonus value are passed as functions, so
        // either lookup runs only if getBonusValue calls it.
        const int jj = getBonusValue(
            kind, e.bonus, false, [&] { return getBonusEquipe(structure, championnat, e.equipe.id).valeur; },
            [] { return igCurrentChampionnat.getParamValeurBonusJuryEquipe(); });
        const auto &n = e.nombre;
        // Hurdles are counted with sprints and distance races in the running total, to mirror the
        // three groups used for the scores.
        const int ttc = n.courses + n.haies + n.distance;
        const int tts = n.sauts.hauteur + n.sauts.perche + n.sauts.longeur + n.sauts.triple_saut;
        const int ttl = n.lancers.poids + n.lancers.disque + n.lancers.javelot + n.lancers.marteau;
        for (const auto &mb : e.membres) {
            const auto &m = static_cast<const TRgAthlePleinAirCheckCotationsMembre &>(*mb);
            ds.append();
            ds.setValue(f("ETABLISSEMENT"), m.eleve.etablissement);
            ds.setValue(f("SOUS_CHAMPIONNAT"), e.sous_championnat + QStringLiteral("  "));
            // The id is appended to the name so that two teams with the same name keep separate
            // keys and their members do not mix.
            ds.setValue(f("EQUIPE_X"), e.equipe.nom + leadPrefixeIntChar(e.equipe.id, 6));
            ds.setValue(f("EQUIPE"), e.equipe.nom);
            ds.setValue(f("NUMEC"), m.eleve.numec);
            ds.setValue(f("ELEVE"), m.eleve.nom + QStringLiteral("\r\n") + m.eleve.prenom);
            ds.setValue(f("CAT"), m.eleve.categorie + m.eleve.sexe);
            ds.setValue(f("MEMBRE_RELAIS"), e.isMembreRelais(m.eleve.numec) ? QStringLiteral("x") : QString());
            ds.setValue(f("NB_MEMBRE_RELAIS"), QString::number(e.pRelai.membres.size()));
            ds.setValue(f("NB_RELAIS"), QString::number(nRelais));
            for (const auto &[field, epreuve] : VERIFICATION_EPREUVES)
                ds.setValue(f(field), checkCotationsResultat(m.performances[epreuve]));
            // These four count the member's own events, whereas the fields from STV to TENE take
            // the team's figures.
            ds.setValue(f("ENC"), nombre(m.nombre.courses));
            ds.setValue(f("ENS"), nombre(m.nombre.sauts));
            ds.setValue(f("ENL"), nombre(m.nombre.lancers));
            ds.setValue(f("ENE"), nombre(m.nombre.courses + m.nombre.sauts + m.nombre.lancers));
            ds.setValue(f("STV"), nombre(n.courses));
            ds.setValue(f("STH"), nombre(n.haies));
            ds.setValue(f("STD"), nombre(n.distance));
            ds.setValue(f("TTC"), nombre(ttc));
            ds.setValue(f("STHT"), nombre(n.sauts.hauteur));
            ds.setValue(f("STPE"), nombre(n.sauts.perche));
            ds.setValue(f("STLG"), nombre(n.sauts.longeur));
            ds.setValue(f("STTS"), nombre(n.sauts.triple_saut));
            ds.setValue(f("TTS"), nombre(tts));
            ds.setValue(f("STPD"), nombre(n.lancers.poids));
            ds.setValue(f("STDS"), nombre(n.lancers.disque));
            ds.setValue(f("STJA"), nombre(n.lancers.javelot));
            ds.setValue(f("STMA"), nombre(n.lancers.marteau));
            ds.setValue(f("TTL"), nombre(ttl));
            ds.setValue(f("TENE"), nombre(ttc + tts + ttl));
            ds.setValue(f("C1"), points(c.first.points));
            ds.setValue(f("C2"), points(c.second.points));
            ds.setValue(f("S1"), points(s.first.points));
            ds.setValue(f("S2"), points(s.second.points));
            ds.setValue(f("L1"), points(l.first.points));
            ds.setValue(f("L2"), points(l.second.points));
            ds.setValue(f("COT"), points(cot));
            // Fields beyond the retained scores are not written: with four scores, CS5 to CS9 are
            // left alone.
            for (int i = 0; i < cs.size(); ++i)
                ds.setValue(QStringLiteral("CS") + QString::number(i + 1), points(cs.at(i)));
            ds.setValue(f("CST"), points(cst));
            // The brackets are written whatever the points: a relay worth 0 shows just the attempt
            // in brackets, after a leading space.
            ds.setValue(f("CR"),
                        points(e.pRelai.data.points) + QStringLiteral(" (") + e.pRelai.tentative + QLatin1Char(')'));
            ds.setValue(f("JJ"), points(jj));
            ds.setValue(f("ASSOCIATIONS"),
                        checkCotationsPremierEtAutres(e.associations_sportives.strings(), AUTRES_ASSOCIATIONS));
            ds.setValue(f("ASSOCIATIONS_VILLES"),
                        checkCotationsPremierEtAutres(e.associations_sportives_ville.strings(), AUTRES_ASSOCIATIONS));
            ds.setValue(f("SORT_X"), e.equipe.nom);
            ds.post();
        }
    }
}

// The datasets are filled before the template is chosen and loaded, unlike in the two other
// prints. If the load fails, the result is false and no report opens, but the header and the data
// have already been replaced.
bool TDataModulePrintAthlePleinAir::printVerificationCotations(TInscriptions &iInscriptions, int nEquipeId)
{
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillVerificationCotations(iInscriptions, nEquipeId);
    const QString modele = isAthlePleinAir_CJ(igCurrentChampionnat)
                               ? ATHLE_PLEIN_AIR_VERIFICATION_COTATION_CJ_PRINT_FILENAME
                               : ATHLE_PLEIN_AIR_VERIFICATION_COTATION_PRINT_FILENAME;
    if (!loadPart(modele, false))
        return false;
    displayReport(report);
    return true;
}
