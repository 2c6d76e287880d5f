// Every shipped template, printed as a user would see it: filled with the
// longest values the program writes (or longer), no text leaves its box; the
// bib sheets hold the stickers their name says, and each bar code decodes
// (zbarimg) to the bib it carries.

#include "printing/dmPrintDossard.h"

#include "core/uConstantes.h"
#include "core/uDatamatrixClass.h"
#include "core/uTools.h"
#include "printing/engine/ReportEngine.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The templates are found from the test sources: the Reports folder is taken as a sibling of the
// folder testSourceDir gives, so moving either one breaks the path. The bib tests install their
// templates from the same place.
QString reportsFolder()
{
    return testSourceDir() + QStringLiteral("/../Reports");
}

// Every template shipped: those of Reports/ and those of each sport's folder (the program's sports and the tests'
// own), by path.
QStringList shippedTemplates()
{
    // The list keeps the order in which folders are met: Reports first, then the sports by name
    // under each root, and the files by name inside a folder. The order is therefore the same from
    // run to run.
    QStringList paths;
    QStringList folders{reportsFolder()};
    for (const QString &root :
         {testSourceDir() + QStringLiteral("/../src/sports"), testSourceDir() + QStringLiteral("/src/sports")})
        for (const QString &sport : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            folders << QDir(root).filePath(sport + QStringLiteral("/Reports"));
    // A sport without a Reports folder is no special case: its path is added like the others, and
    // listing a folder that does not exist gives no names. Files that do not end in .fr3, such as
    // longest-values.txt, are left out by the name filter.
    for (const QString &folder : std::as_const(folders))
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name))
            paths << QDir(folder).filePath(name);
    return paths;
}

// The longest values a sport declares beside its templates (Reports/longest-values.txt of its folder): one
// "FIELD=value" or "SET.FIELD=value" a line, "#" for a comment. Reports/ itself declares none: its are below.
std::map<QString, QString> declaredLongestValues(const QString &folder)
{
    // Keys must be written as valueOf looks them up: the field in upper case and without a final
    // _L or _R, and the set, if given, spelt as in the template. A key in another case is stored
    // but not found, and the search goes on in the common table.
    std::map<QString, QString> values;
    QFile f(QDir(folder).filePath(QStringLiteral("longest-values.txt")));
    // No file is an ordinary case, not a failure: the map stays empty and valueOf goes on to
    // longestValues.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    // Text mode has already turned CR LF ends into LF, so splitting on the line feed leaves no
    // carriage return at the end of a value, where it would count as part of the text.
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // The first '=' separates name and value, so a value may hold others: "A=x=y" gives A the
        // value "x=y". An index of -1 (no '=') or 0 (no name before it) skips the line, which also
        // passes over blank lines.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        // Blanks around the name are dropped but the value is kept to the letter, since a leading
        // or trailing blank can take room in a box. When a name comes twice the later line
        // replaces the earlier one.
        values[line.left(eq).trimmed()] = line.mid(eq + 1);
    }
    return values;
}

// Finds the windows by type among the top-level ones, so the caller has no handle on a preview to
// keep. BibSheetsTest calls it after each print and before its fixture is torn down; with no
// preview open it only runs the pending events.
void closeShippedReportPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// Several of these sample texts feed both the table below and the bib sheets test. Lengthening one
// makes the check harder for the templates that show it, alone or joined to others, and shortening
// one weakens it.
const QString kAssociation = QStringLiteral("Association sportive du collège Jean-Baptiste-de-La-Salle");
const QString kSigle = QStringLiteral("AS JBLS-35");
const QString kVille = QStringLiteral("Saint-Aubin-du-Cormier");
// The first blank must stay between the family name and the first name: the bib sheets test cuts
// the text there. The stickers' entry in the table takes it cut to DOSSARD_ELEVE_MAX characters.
const QString kEleve = QStringLiteral("D'HÉROUVILLE-PÉTILLON Marie-Clémence");
const QString kEtablissement = QStringLiteral("Collège Jean-Baptiste-de-La-Salle");
const QString kTitre = QStringLiteral("Championnat départemental d'athlétisme Benjamins-Minimes");
const QString kCompetition = QStringLiteral("Minimes filles et garçons");
const QString kEpreuve = QStringLiteral("4 x 50 m nage libre");
const QString kEquipe = QStringLiteral("AS JBLS-35 - Minimes filles et garçons");
const QString kRelais = QStringLiteral("AS JBLS-35 filles 12");
const QString kMembres = QStringLiteral("D'HÉROUVILLE Marie-Clémence, PÉTILLON Anaïs, LE GALL-KERJEAN Héloïse, "
                                        "TRÉGUIER Maëlys");

// The longest value of each field the program publishes, by "SET.FIELD" or by field alone.
const std::map<QString, QString> &longestValues()
{
    // Built once, on the first call, by a lambda run on the spot, and constant afterwards, so the
    // reference returned stays good for the whole run. The steps inside depend on their order:
    // assignments through [] replace an earlier value of the same key, while the emplace calls of
    // the last part keep it.
    static const std::map<QString, QString> values = [] {
        // A key with a set name answers for that set alone; a bare key answers for a field of that
        // name in whatever set. Hence ELEVE is the full name in the lists, while
        // frxDBDataset1.ELEVE is cut for the stickers.
        std::map<QString, QString> v{
            // the championship header
            {QStringLiteral("TITRE_TOP"), kTitre},
            {QStringLiteral("TITRE_CENTER_TOP"),
             QStringLiteral("Le 22/01/2025, Piscine de Bréquigny, boulevard Albert-1er, 35200 Rennes")},
            {QStringLiteral("TITRE_CENTER_BOTTOM"),
             QStringLiteral(
                 "Niveau : Départemental (Chronométrie manuelle : temps majorés de 0\" 20 - 50m haies/60M/1000M)")},
            {QStringLiteral("TITRE_BOTTOM"), QStringLiteral("OBRIX - Service départemental d'Ille-et-Vilaine")},
            // bib stickers
            {QStringLiteral("frxDBDataset1.DOSSARD"), QStringLiteral("99999")},
            {QStringLiteral("frxDBDataset1.ELEVE"), kEleve.left(DOSSARD_ELEVE_MAX)},
            {QStringLiteral("frxDBDataset1.QRCODE2"), QStringLiteral("0000099999")},
            {QStringLiteral("frxDBDataset1.ASSOCIATION"), kAssociation},
            {QStringLiteral("frxDBDataset1.ETABLISSEMENT"), kVille},
            {QStringLiteral("frxDBDataset1.SIGLE"), kSigle},
            {QStringLiteral("frxDBDataset1.CATEGORIE"), kTitre},
            {QStringLiteral("frxDBDataset1.NUMERO_LICENCE"), QStringLiteral("Cordée AS JBLS-35 12")},
            // the competitions list
            {QStringLiteral("frxDBDataset1.LIBELLE"), kCompetition + QStringLiteral(" - ") + kEpreuve},
            {QStringLiteral("frxDBDataset1.JOURNEE"), QStringLiteral("Journée 12")},
            {QStringLiteral("frxDBDataset1.DATE"), QStringLiteral("22/01/2025 14:30")},
            {QStringLiteral("frxDBDataset1.LIEU"), QStringLiteral("Piscine de Bréquigny, boulevard Albert-1er")},
            {QStringLiteral("frxDBDataset1.INSCRITS"), QStringLiteral("1234")},
            // the lists
            {QStringLiteral("DOSSARD"), QStringLiteral("99999")},
            {QStringLiteral("ELEVE"), kEleve},
            {QStringLiteral("LICENCE"), QStringLiteral("L2025000123")},
            {QStringLiteral("ASSOCIATION"), kSigle + QStringLiteral(" - ") + kAssociation},
            {QStringLiteral("ASSOS"), kSigle + QStringLiteral(" - ") + kAssociation},
            {QStringLiteral("ASSOS_SIGLE"), kSigle},
            {QStringLiteral("SIGLE"), kSigle},
            {QStringLiteral("VILLE"), kVille},
            {QStringLiteral("ETAB"), kVille + QStringLiteral(" - ") + kEtablissement},
            {QStringLiteral("GENRE"), QStringLiteral("F")},
            {QStringLiteral("EPREUVES"), QStringLiteral("50 m nage libre, 50 m brasse, 4 x 50 m nage libre")},
            {QStringLiteral("COMPET"), kCompetition},
            {QStringLiteral("EPREUVE"), kEpreuve},
            {QStringLiteral("COMPET_EPREUVE"),
             kCompetition + QStringLiteral(" - ") + kEpreuve + QStringLiteral(" - Journée : 2 - 22/01/2025")},
            {QStringLiteral("CAT"), QStringLiteral("Minimes")},
            {QStringLiteral("EQUIPE"), kEquipe},
            // a team of one association, town or sub-championship names it on a line of its own
            {QStringLiteral("EQUIPE_SSC"), QStringLiteral("12 sous-championnats")},
            {QStringLiteral("EQUIPE_ASS"), kAssociation + QStringLiteral("\r\n")},
            {QStringLiteral("EQUIPE_VILLE"), QStringLiteral("VILLE : ") + kVille + QStringLiteral("\r\n")},
            {QStringLiteral("RELAIS"), kRelais + QStringLiteral("  (équipe : ") + kEquipe + QLatin1Char(')')},
            {QStringLiteral("RELAIS_NOM"), kRelais},
            {QStringLiteral("RELAIS_ELEVES"), kMembres},
            {QStringLiteral("RELAIS_MEMBRES"), kMembres},
            {QStringLiteral("MEMBRES"), kMembres},
            {QStringLiteral("RELAIS_ASSOS"), kSigle + QStringLiteral(" - ") + kAssociation},
            {QStringLiteral("ELEVE_ASSOS"), kSigle + QStringLiteral(" - ") + kAssociation},
            {QStringLiteral("CEJ"), kCompetition + QStringLiteral(" - ") + kEpreuve + QStringLiteral(" - 22/01/2025")},
            {QStringLiteral("TOUR"), QStringLiteral("Finale B / Demi-finale")},
            {QStringLiteral("ETAT"), QStringLiteral("Disqualifié (QN)")},
            {QStringLiteral("PERF"), QStringLiteral("10' 59'' 99")},
            {QStringLiteral("PERFORMANCE"), QStringLiteral("10' 59'' 99")},
            {QStringLiteral("PERF_REFRENCE"), QStringLiteral("10' 59'' 99")},
            {QStringLiteral("PLACE"), QStringLiteral("999")},
            {QStringLiteral("POINT"), QStringLiteral("9999")},
            {QStringLiteral("SERIE"), QStringLiteral("99")},
            {QStringLiteral("COULOIR"), QStringLiteral("10")},
            {QStringLiteral("ENTETE_COULOIR"), QStringLiteral("Couloir")},
            {QStringLiteral("PASSAGE"), QStringLiteral("999")},
            {QStringLiteral("VENT"), QStringLiteral("+10.5 m/s")},
            {QStringLiteral("VENT_LIB"), QStringLiteral("Vent :")},
            {QStringLiteral("RECORDS"), QStringLiteral("Record : 10' 59'' 99 (2019)")},
            {QStringLiteral("RELAIS_PLACE"), QStringLiteral("999")},
            {QStringLiteral("RELAIS_PERF"), QStringLiteral("10' 59'' 99")},
            {QStringLiteral("RELAIS_PERF_2"), QStringLiteral("10' 59'' 99")},
            {QStringLiteral("RELAIS_POINT"), QStringLiteral("9999")},
            {QStringLiteral("EQUIPE_PERFORMANCE"), QStringLiteral("10' 59'' 99")},
            {QStringLiteral("EQUIPE_ETAT"), QStringLiteral("SQ - DSQ (NI)")},
            {QStringLiteral("RELAIS_POINT_2"), QStringLiteral("9999")},
            {QStringLiteral("RELAIS_ETAT"), QStringLiteral("Disqualifié (QN)")},
            {QStringLiteral("RELAIS_ETAT_2"), QStringLiteral("Disqualifié (QN)")},
            {QStringLiteral("DESCRIPTION"), kEleve + QStringLiteral(" (") + kSigle + QLatin1Char(')')},
            {QStringLiteral("MOMENT_DATE"), QStringLiteral("22/01/2025 14:30")},
            {QStringLiteral("MOMENT_DESCRIPTION"), kCompetition + QStringLiteral(" - ") + kEpreuve},
            {QStringLiteral("MOMENT_CMT"), QStringLiteral("Appel en chambre d'appel 20 minutes avant le départ")},
            {QStringLiteral("COMMENT"), QStringLiteral("Appel en chambre d'appel 20 minutes avant le départ")},
            {QStringLiteral("DATE_HEURE"), QStringLiteral("22/01/2025 14:30")},
            // the racket pool prints
            {QStringLiteral("REGROUPEMENT"), kCompetition + QStringLiteral(" - ") + kEpreuve +
                                                 QStringLiteral(" - J12 : 22/01/2025 [999999999999999920250122]")},
            {QStringLiteral("POULE"), QStringLiteral("Aucune affectation de poule")},
            // a pool of seven with every match to play
            {QStringLiteral("POULE_ATTENTE"),
             QStringLiteral("pas de classement : 21 matchs restent à jouer (M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, "
                            "M11, M12, M13, M14, M15, M16, M17, M18, M19, M20, M21)")},
            {QStringLiteral("ORDRE"), QStringLiteral("7")},
            {QStringLiteral("NUMERO"), QStringLiteral("21")},
            {QStringLiteral("PARTICIPANT"), kEleve},
            {QStringLiteral("PARTICIPANT_LIBELLE"), QStringLiteral("Equipe")},
            {QStringLiteral("EQUIPE_PARTICIPANTS"), kMembres},
            {QStringLiteral("TERRITOIRE"), QStringLiteral("BRE - Bretagne")},
            {QStringLiteral("EQUIPE_ASSOCIATION"),
             kSigle + QStringLiteral(" - ") + kAssociation + QStringLiteral(" - BRE")},
            {QStringLiteral("VICTOIRES"), QStringLiteral("6")},
            {QStringLiteral("DIFF_SETS"), QStringLiteral("-24")},
            {QStringLiteral("DIFF_POINTS"), QStringLiteral("-504")},
            {QStringLiteral("RANG"), QStringLiteral("P32R7")},
            {QStringLiteral("C1_LIBELLE"), QStringLiteral("Match")},
            {QStringLiteral("C1_VALUE"), QStringLiteral("21")},
            {QStringLiteral("C2_LIBELLE"), QStringLiteral("Match")},
            {QStringLiteral("C2_VALUE"), QStringLiteral("21")},
            {QStringLiteral("EQUIPE_INDIVIDUEL"), QStringLiteral("Participant")},
            {QStringLiteral("ASS_SIGLE"), kSigle},
            {QStringLiteral("ASS_NOM"), kAssociation},
            {QStringLiteral("ETAB_NOM"), kEtablissement},
            {QStringLiteral("ETAB_VILLE"), kVille},
            {QStringLiteral("TERRITOIRE_SIGLE"), QStringLiteral("BRE")},
            {QStringLiteral("COMPETITION_LIB"),
             QStringLiteral("ÉLITE, ") + kCompetition + QStringLiteral(", ") + kEpreuve},
            {QStringLiteral("MATCH"), QStringLiteral("Poule 32 - Match 21")},
            {QStringLiteral("MATCH_LIB"), QStringLiteral("ÉLITE, Poule 32, Match 21")},
            {QStringLiteral("TOTAL"), QStringLiteral("TOTAL 75")},
            // cross-country results
            {QStringLiteral("frxDBDatasetCrossCompetition.ASS_LIB"), kSigle + QStringLiteral(" - ") + kAssociation},
            {QStringLiteral("frxDBDatasetCrossCompetition.COMPETITION_LIB"),
             kCompetition + QStringLiteral(" - NON PARTANTS")},
            {QStringLiteral("frxDBDatasetCrossCompetition.COMPETITION_TYPE"), QStringLiteral("Individuels")},
            {QStringLiteral("frxDBDatasetCrossCompetition.EQUIPE_PLACE"), QStringLiteral("999")},
            {QStringLiteral("frxDBDatasetCrossCompetition.EQUIPE_LIB"), kEquipe},
            {QStringLiteral("frxDBDatasetCrossCompetition.EQUIPE_POINTS"), QStringLiteral("9999 pts")},
            {QStringLiteral("frxDBDatasetCrossCompetition.EQUIPE_ETABLISSEMENT"),
             kSigle + QStringLiteral(" - ") + kAssociation + QStringLiteral(" - ") + kVille},
            {QStringLiteral("frxDBDatasetCrossCompetition.RELAIS_RANG"), QStringLiteral("999.")},
            {QStringLiteral("frxDBDatasetCrossCompetition.RELAIS_NOM"), kRelais},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_RANG"), QStringLiteral("9999.")},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_DOSSARD"), QStringLiteral("99999")},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_NOM_PRENOM"), kEleve},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_CAT_NEE"), QStringLiteral("Benjamines / 2013")},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_ASS_NOM"),
             kSigle + QStringLiteral(" - ") + kAssociation},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_ASS_VILLE"), kVille},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_ETAT"), QStringLiteral("SQ - Abd")},
            {QStringLiteral("frxDBDatasetCrossCompetition.ELEVE_TEMPS"), QStringLiteral("1h59'59\"")},
            {QStringLiteral("frxDBDatasetCrossCompetition.RELAIS_TEMPS"), QStringLiteral("1h59'59\"")},
            {QStringLiteral("frxDBDatasetCrossCompetition.MEMBRE_RANG"), QStringLiteral("9999")},
            {QStringLiteral("frxDBDatasetCrossCompetition.MEMBRE_DOSSARD"), QStringLiteral("99999")},
            {QStringLiteral("frxDBDatasetCrossCompetition.MEMBRE_NOM_PRENOM"), kEleve},
            {QStringLiteral("frxDBDatasetCrossCompetition.MEMBRE_CAT_NEE"), QStringLiteral("MG / 2012")},
            {QStringLiteral("frxDBDatasetCrossCompetition.MEMBRE_POINTS"), QStringLiteral("9999 pts")},
            // outdoor athletics results, teams, challenges and trophy
            {QStringLiteral("frxDBDatasetData.MODE_TOUR"), QStringLiteral("Séries + Demi-F  [16] + Finale  [8]")},
            {QStringLiteral("frxDBDatasetData.COMPETITION"), kCompetition},
            {QStringLiteral("frxDBDatasetData.ASSOCIATION_SIGLE"), kSigle},
            {QStringLiteral("frxDBDatasetData.RELAIS_PERFORMANCE"), QStringLiteral("N.C(10' 59'' 99 (F) ½F)")},
            {QStringLiteral("frxDBDatasetData.RELAIS_POINTS"), QStringLiteral("9999 pts.")},
            {QStringLiteral("frxDBDatasetData.RELAIS_VENT"), QStringLiteral("+10.5 m/s")},
            {QStringLiteral("frxDBDatasetData.SS_CHP"), QStringLiteral("Critérium par équipes BF BG")},
            {QStringLiteral("frxDBDatasetData.EQUIPE_PLACE"), QStringLiteral("N.C")},
            {QStringLiteral("frxDBDatasetData.EQUIPE_ETB"), kAssociation + QStringLiteral(", ") + kAssociation},
            {QStringLiteral("frxDBDatasetData.EQUIPE_DEBUG"), QString(40, QLatin1Char('9'))},
            {QStringLiteral("frxDBDatasetData.TOTAL"), QStringLiteral("9999 pts.")},
            {QStringLiteral("frxDBDatasetChallenge.CHALLENGE"), QStringLiteral("CHALLENGES - LANCERS")},
            {QStringLiteral("frxDBDatasetChallenge.EQUIPE_PLACE"), QStringLiteral("N.C")},
            {QStringLiteral("frxDBDatasetChallenge.EQUIPE_POINTS"), QStringLiteral("9999 pts")},
            {QStringLiteral("frxDBDatasetChallenge.ASSOCIATION"), kAssociation + QStringLiteral(", ") + kVille},
            {QStringLiteral("frxDBDatasetChallenge.EPREUVE"), QString(35, QLatin1Char('M')) + QStringLiteral("...")},
            {QStringLiteral("frxDBDatasetChallenge.GROUPE"), QStringLiteral("Bonus Jury ***")},
            {QStringLiteral("frxDBDatasetChallenge.POINT"), QStringLiteral("Abd 999 pts")},
            {QStringLiteral("frxDBDatasetTrophe.PLACE"), QStringLiteral("999.")},
            {QStringLiteral("frxDBDatasetTrophe.ASSOS_NOM"), kAssociation},
            {QStringLiteral("frxDBDatasetTrophe.ASSOS_VILLE"), kVille},
            {QStringLiteral("frxDBDatasetTrophe.IDENTIFIANT_SORT"), QString(40, QLatin1Char('9'))},
            {QStringLiteral("frxDBDatasetTrophe.POINTS"), QStringLiteral("9999 pts  ")},
            {QStringLiteral("frxDBDatasetTrophe.EQUIPE_RELAIS"), kRelais},
            {QStringLiteral("frxDBDatasetTrophe.POINTS_RELAIS"), QStringLiteral("999 pts")},
            {QStringLiteral("frxDBDatasetTrophe.R1"), QStringLiteral("1 : 999 pts")},
            // indoor athletics: points tables, challenges and trophy, sheets
            {QStringLiteral("TITLE"), QStringLiteral("Cadets et juniors garçons")},
            {QStringLiteral("frxDBDatasetChallenges.CHALLENGE"), QStringLiteral("CHALLENGES - LANCERS")},
            {QStringLiteral("frxDBDatasetChallenges.EQUIPE_PLACE"), QStringLiteral("N.C")},
            {QStringLiteral("frxDBDatasetChallenges.EQUIPE_POINTS"), QStringLiteral("9999 Pts.")},
            // cut at 70 and 35 characters; their memos wrap, at blanks
            {QStringLiteral("frxDBDatasetChallenges.ASSOCIATION"),
             (kAssociation + QStringLiteral(", ") + kVille).left(70) + QStringLiteral("...")},
            {QStringLiteral("frxDBDatasetChallenges.EPREUVE"),
             (kCompetition + QStringLiteral(" - ") + kEpreuve).left(35) + QStringLiteral("...")},
            {QStringLiteral("frxDBDatasetChallenges.GROUPE"), QStringLiteral("GROUPE III")},
            {QStringLiteral("frxDBDatasetChallenges.POINT"), QStringLiteral("999 pts.")},
            {QStringLiteral("frxDBDatasetTrophes.PLACE"), QStringLiteral("999.")},
            {QStringLiteral("frxDBDatasetTrophes.ASSOS_NOM"), kAssociation},
            {QStringLiteral("frxDBDatasetTrophes.ASSOS_VILLE"), kVille},
            {QStringLiteral("frxDBDatasetTrophes.IDENTIFIANT_SORT"), QString(40, QLatin1Char('9'))},
            {QStringLiteral("frxDBDatasetTrophes.POINTS"), QStringLiteral("9999 pts  ")},
            {QStringLiteral("ELEVE_ID"), QStringLiteral("L2025000123")},
            {QStringLiteral("PP_DATE"), QStringLiteral("22/01/2025")},
            {QStringLiteral("HORAIRE"), QStringLiteral("23:59")},
            {QStringLiteral("CHAMBRE_APPEL"), QStringLiteral("23:59")},
            {QStringLiteral("JURY"), kEleve + QStringLiteral(", ") + kEleve},
            {QStringLiteral("PERF_REF"), QStringLiteral("10' 59\" 99")},
            {QStringLiteral("CHP"), QStringLiteral("LANCER")},
            {QStringLiteral("NOM"), QStringLiteral("NOM : D'HÉROUVILLE-PÉTILLON")},
            {QStringLiteral("PRENOM"), QStringLiteral("PRENOM : Marie-Clémence")},
            {QStringLiteral("SIGLE_AS"), QStringLiteral("SIGLE AS. : ") + kSigle},
        };
        for (const char *perf : {"PERF_50M", "PERF_50M_H", "PERF_60M", "PERF_60M_H", "PERF_200M", "PERF_1000M",
                                 "PERF_HT", "PERF_LG", "PERF_TST", "PERF_PERCHE", "PERF_POIDS"})
            v[QLatin1String(perf)] = QStringLiteral("10' 59\" 99");
        // the trophies of the outdoor and indoor challenges
        for (const QString &set : {QStringLiteral("frxDBDatasetTrophe."), QStringLiteral("frxDBDatasetTrophes.")}) {
            // Three keys come from each word in both sets: with COURSES, EQUIPE_COURSES takes a
            // team name, EQUIPE_COURSES_BONUS the letter B and POINTS_COURSES the points. The bare
            // EQUIPE key would not serve, as a field is looked up by its whole name.
            for (const char *famille : {"COURSES", "SAUTS", "LANCERS"}) {
                v[set + QStringLiteral("EQUIPE_") + QLatin1String(famille)] = kEquipe;
                v[set + QStringLiteral("EQUIPE_") + QLatin1String(famille) + QStringLiteral("_BONUS")] =
                    QStringLiteral("B");
                v[set + QStringLiteral("POINTS_") + QLatin1String(famille)] = QStringLiteral("999 pts");
            }
            // The number in the text runs against the one in the key: C1, S1 and L1 read "5 : 999
            // pts" and C5, S5 and L5 read "1 : 999 pts". The T keys count down in the same way.
            for (int n = 1; n <= 5; ++n) {
                for (const char *lettre : {"C", "S", "L"})
                    v[set + QLatin1String(lettre) + QString::number(n)] =
                        QString::number(6 - n) + QStringLiteral(" : 999 pts");
                v[set + QStringLiteral("T") + QString::number(n)] =
                    QString::number(6 - n) + QStringLiteral(": 9999 pts");
            }
        }
        // indoor triathlon results: a discipline's cell, the hurdles labels, the configured and computed types
        for (const char *f : {"POINTS_50_M", "POINTS_50_H", "POINTS_50_H_2", "POINTS_1000", "POINTS_LONG",
                              "POINTS_HAUT", "POINTS_PERC", "POINTS_TRIS", "POINTS_POID"})
            v[QStringLiteral("frxDBDatasetData.") + QLatin1String(f)] = QStringLiteral("10'59\"99\r\n (999 pts-Q)");
        for (const char *f : {"LABEL_HAIES_1", "LABEL_HAIES_2"})
            v[QStringLiteral("frxDBDatasetData.") + QLatin1String(f)] = QStringLiteral("50 m 4H");
        v[QStringLiteral("frxDBDatasetData.CONF_TYPE_TRIATHLON")] = QStringLiteral("COURSES SAUTS");
        v[QStringLiteral("frxDBDatasetChallenges.DEPARTAGE")] =
            QStringLiteral("Égalité à 999 pts départagée par les points des épreuves comptées, du plus faible au "
                           "meilleur : 99 - 99 - 99 - 99 - 99 pts");
        // The singular set takes the text of the plural one, set just above. The order counts: []
        // on a key not yet there creates it empty, and an empty text would fit whatever box it is
        // put in.
        v[QStringLiteral("frxDBDatasetChallenge.DEPARTAGE")] = v[QStringLiteral("frxDBDatasetChallenges.DEPARTAGE")];
        v[QStringLiteral("frxDBDatasetChallenges.CHALLENGE_INFO")] =
            QStringLiteral("Sans table de cotations pour ces catégories : chaque épreuve comptée vaut 1 point (total : "
                           "épreuves comptées + bonus jury).");
        v[QStringLiteral("LEGENDE")] = QStringLiteral(
            "En gris et en italique : performances non comptées dans le total de leur équipe, ou d'une équipe non "
            "classée.");
        v[QStringLiteral("frxDBDatasetTrophes.DEPARTAGE")] =
            QStringLiteral("Égalité à 999 pts départagée par les totaux des niveaux 5 à 1");
        v[QStringLiteral("frxDBDatasetData.DEPARTAGE")] =
            QStringLiteral("Égalité à 150 pts départagée par les épreuves comptées, de la plus faible à la meilleure : "
                           "50 - 50 - 50 pts");
        v[QStringLiteral("frxDBDatasetData.TRIATHLON")] = QStringLiteral("Spécialité Courses");
        // indoor triathlon venue sheets
        const std::pair<const char *, QString> feuilles[] = {
            {"COMPETITION_ID", QStringLiteral("00010002")},
            {"COMPETITION_TITLE", kCompetition},
            {"EPREUVE_TITLE", QStringLiteral("50M 5 HAIES")},
            {"EPREUVE_RECORD", QStringLiteral("Record à battre : 10' 59\" 99")},
            {"NOM", kEleve},
            {"CHAMBRE_APPEL", QStringLiteral("23:59")},
            {"PP_DATE", QStringLiteral("22/01/2025")},
            {"HORAIRE", QStringLiteral("23:59")},
            {"JURY", QStringLiteral("Juge arbitre : ") + kEleve + QStringLiteral(", chronométreurs : ") + kMembres},
            {"PERF_REF", QStringLiteral("10' 59\" 99")},
            {"CHP", QStringLiteral("LANCER")},
            {"PRENOM", QStringLiteral("PRENOM : Marie-Clémence")},
            {"SIGLE_AS", QStringLiteral("SIGLE AS. : ") + kSigle}};
        // The set's name in front keeps these apart from the bare entries: frxDBDatasetData.NOM is
        // the whole name, while NOM in another set is "NOM : " and the family name. valueOf tries
        // the key with its set first.
        for (const auto &[champ, valeur] : feuilles)
            v[QStringLiteral("frxDBDatasetData.") + QLatin1String(champ)] = valeur;
        // Elite and Promotionnel swimming: points tables, team challenges, points verification
        for (int n = 1; n <= 7; ++n) {
            v[QStringLiteral("frxDBDatasetData.C%1L2").arg(n)] = QStringLiteral("Cad./Junior Mixte 2F2G");
            v[QStringLiteral("frxDBDatasetData.C%1L3").arg(n)] = QStringLiteral("200M 4 NAGES");
        }
        const std::pair<const char *, QString> natation[] = {
            {"CHALLENGE", QStringLiteral("Sous-championnat ") + kCompetition},
            {"ELEVE_CATEGORIES", QStringLiteral("Minimes, Benjamines")},
            {"ELEVE_COMPETITION", kCompetition + QStringLiteral(" / ") + kEpreuve},
            {"RELAIS_COMPETITION", kCompetition + QStringLiteral(" / ") + kEpreuve},
            {"EQUIPE_ASSOCIATION_SIGLE", kSigle},
            {"EQUIPE_ASSOCIATION_VILLE", kVille},
            {"RELAIS_ASSOCIATION_SIGLE", kSigle},
            {"RELAIS_ASSOCIATION_VILLE", kVille},
            {"RELAIS_QUALIF", QStringLiteral("SQN")},
            {"EQUIPE_BONUS", QStringLiteral("Bonus Jury")},
            {"EQUIPE_BONUS_VALEUR", QStringLiteral("999 pts")},
            {"NB_E", QStringLiteral("99")},
            {"MEMBRE_RELAIS_NL", QStringLiteral("x")},
            {"MEMBRE_RELAIS_4N", QStringLiteral("x")},
            {"NB_MEMBRE_RELAIS_NL", QStringLiteral("99")},
            {"NB_MEMBRE_RELAIS_4N", QStringLiteral("99")}};
        for (const auto &[champ, valeur] : natation)
            v[QStringLiteral("frxDBDatasetData.") + QLatin1String(champ)] = valeur;
        for (const char *nage : {"PAP", "DOS", "BRASSE", "NL", "4N", "OPEN"})
            v[QStringLiteral("frxDBDatasetData.") + QLatin1String(nage)] = QStringLiteral("100 pts");
        // climbing: two climbers a row, up to five routes, boulders or slots
        const QString chrono = QStringLiteral("1' 59\" 99");
        // The suffix is the side of the row, 1 or 2, and both sides get the same texts, so a
        // template whose two halves differ in width is checked on the narrower one too. The names
        // are built whole here, as valueOf takes off a final _L or _R but no figure.
        for (const QString &n : {QStringLiteral("1"), QStringLiteral("2")}) {
            v[QStringLiteral("DOSSARD_") + n] = QStringLiteral("99999");
            v[QStringLiteral("ELEVE_") + n] = kEleve;
            v[QStringLiteral("ETAB_") + n] = kEtablissement;
            v[QStringLiteral("VILLE_") + n] = kVille;
            v[QStringLiteral("GENRE_") + n] = QStringLiteral("M");
            v[QStringLiteral("GRIMPEUR_") + n] = QStringLiteral("99999 - ") + kEleve;
            v[QStringLiteral("VITESSE_VOIE_") + n] = QStringLiteral("Voie B");
            v[QStringLiteral("VT_") + n] = chrono;
            v[QStringLiteral("VP_") + n] = QStringLiteral("9999");
            v[QStringLiteral("S") + n + QStringLiteral("_P")] = QStringLiteral("9999");
            v[QStringLiteral("V_G") + n] = QStringLiteral("1/99  1/99  1/99");
            for (int k = 1; k <= 5; ++k) {
                // The tail joins the number of the route, boulder or slot and the side: with k = 3
                // and n = 2 it is "3_2", which gives the keys S13_2, S23_2, T3_2, V3_2, D3_2 and
                // E3_2. In S13_2 the first figure belongs to the prefix S1, not to a route 13.
                const QString kn = QString::number(k) + QLatin1Char('_') + n;
                for (const char *s : {"S1", "S2", "T"})
                    v[QLatin1String(s) + kn] = QStringLiteral("1/99");
                v[QLatin1Char('V') + kn] = chrono; // a route's value, or a speed run's time
                v[QLatin1Char('D') + kn] = QStringLiteral("99999");
                v[QLatin1Char('E') + kn] = kEleve;
            }
        }
        // These have no side: for k = 3 the keys are V3_T, V3, H_3 and Z_3. V3 gets a number,
        // unlike V3_1 and V3_2 above, which get a time.
        for (int k = 1; k <= 5; ++k) {
            const QString s = QString::number(k);
            v[QLatin1Char('V') + s + QStringLiteral("_T")] = QStringLiteral("999");
            v[QLatin1Char('V') + s] = QStringLiteral("999");
            v[QStringLiteral("H_") + s] = QStringLiteral("BLOC 5");
            v[QStringLiteral("Z_") + s] = QStringLiteral("APPEL EN CHAMBRE D'APPEL 20 MINUTES AVANT LE DÉPART");
        }
        for (const char *f : {"B", "D", "V", "T", "F", "B_P", "V_P", "V_T", "CORDEE_B", "CORDEE_D", "CORDEE_V"})
            v[QLatin1String(f)] = QStringLiteral("9999");
        for (const char *f : {"B_R_Q", "V_R_Q", "F_R_Q"})
            v[QLatin1String(f)] = QStringLiteral("SQ");
        v[QStringLiteral("V_C")] = QStringLiteral("2/198  2/198  2/198");
        v[QStringLiteral("CHAMPIONNAT")] = kTitre;
        v[QStringLiteral("CATEGORIE")] =
            kCompetition + QStringLiteral(" - ") + kEpreuve + QStringLiteral(" - J12: 22/01/2025");
        v[QStringLiteral("SUB_COMPET")] = QStringLiteral("DIFFICULTÉS N°5");
        v[QStringLiteral("JOURNEE")] = QStringLiteral("J12: 22/01/2025");
        v[QStringLiteral("VOIE_1_A")] = QStringLiteral("Voie A");
        v[QStringLiteral("VOIE_2_B")] = QStringLiteral("Voie B");
        v[QStringLiteral("CLE")] = QStringLiteral(" RESPONSABLES JEUNES OFFICIELS\n EPREUVE PRATIQUE");
        v[QStringLiteral("VALEUR")] = kEleve + QStringLiteral(", ") + kEleve;
        v[QStringLiteral("ASSOS_TITLE")] = QStringLiteral("JEUNES OFFICIELS : ") + kAssociation;
        v[QStringLiteral("JEUNE_OFFICIEL")] = kEleve;
        for (const char *f : {"PRATIQUE", "VALIDATION"})
            v[QLatin1String(f)] = QStringLiteral("OUI");
        v[QStringLiteral("THEORIQUE")] = QStringLiteral("20");
        v[QStringLiteral("PAGE_FOOTER_TEXT")] =
            QStringLiteral("Validé par ") + kEleve + QStringLiteral(", Fonction : Conseiller technique sportif");
        v[QStringLiteral("HORAIRE_START")] = QStringLiteral("23:59");
        v[QStringLiteral("HORAIRE_FINISH")] = QStringLiteral("23:59");
        v[QStringLiteral("GROUPE")] = QStringLiteral("GRP N°99");
        v[QStringLiteral("DISCIPLINE")] = QStringLiteral("DIFFICULTE N°5");
        // the sides of a racket match and their sets
        for (const QString &n : {QStringLiteral("1"), QStringLiteral("2")}) {
            // The keys of a side carry its number, and a second figure after it tells the parts of
            // that side apart: EQUIPE_ASS_2_1 is the association of side 2 and EQUIPE_ASS_2_2 its
            // town. PARTICIPANT_1_LIBELLE has the side in its text as well, "Equipe 1".
            v[QStringLiteral("PARTICIPANT_") + n] = kEleve;
            v[QStringLiteral("PARTICIPANT2_") + n] = kEquipe;
            v[QStringLiteral("PARTICIPANT_") + n + QStringLiteral("_LIBELLE")] = QStringLiteral("Equipe ") + n;
            v[QStringLiteral("EQUIPE_") + n] = kEquipe;
            v[QStringLiteral("EQUIPE_PARTICIPANTS_") + n] = kMembres;
            v[QStringLiteral("EQUIPE_ASS_") + n + QStringLiteral("_1")] =
                kAssociation + QStringLiteral(" - BRE - Bretagne");
            v[QStringLiteral("EQUIPE_ASS_") + n + QStringLiteral("_2")] = kVille;
            v[QStringLiteral("ASS_") + n] = kSigle + QStringLiteral(" - BRE");
            v[QStringLiteral("ASS_") + n + QStringLiteral("_1")] = kSigle + QStringLiteral(" - ") + kAssociation;
            v[QStringLiteral("ASS_") + n + QStringLiteral("_2")] = kAssociation;
            v[QStringLiteral("ASS_") + n + QStringLiteral("_3")] = kVille;
            v[QStringLiteral("J") + n + QStringLiteral("_1")] = QStringLiteral("D'HÉROUVILLE-PÉTILLON");
            v[QStringLiteral("J") + n + QStringLiteral("_2")] = QStringLiteral("Marie-Clémence");
            v[QStringLiteral("J") + n + QStringLiteral("_A_1")] =
                kSigle + QStringLiteral(" - ") + kAssociation + QStringLiteral(" - BRE");
            v[QStringLiteral("J") + n + QStringLiteral("_A_2")] = kVille;
            v[QStringLiteral("PM_") + n] = QStringLiteral("ÉLITE, P32/M21");
            for (const QString &side : {QStringLiteral("1"), QStringLiteral("2")}) {
                v[QStringLiteral("EN_") + n + QLatin1Char('_') + side] = kEtablissement;
                v[QStringLiteral("EV_") + n + QLatin1Char('_') + side] = kVille;
            }
        }
        for (int k = 1; k <= 7; ++k)
            for (const char *c : {"SETC", "SETV"})
                v[QLatin1String(c) + QString::number(k)] = QStringLiteral("hide_memo");
        // individual mountain bike: sheets, results, rankings and programme
        v[QStringLiteral("COMPETITION")] = kCompetition;
        v[QStringLiteral("GROUP_Y")] = QStringLiteral("20");
        v[QStringLiteral("ETABLISSEMENT")] = kEtablissement + QStringLiteral(" - ") + kVille;
        v[QStringLiteral("NB_POINTS")] = QStringLiteral("/ 100 pts");
        v[QStringLiteral("NB_POINTS_2")] = QStringLiteral("POINTS MONTEE : 100 POINTS MAXI");
        for (const char *z : {"Z11", "Z12", "Z13", "Z14", "Z15", "Z16", "Z21", "Z22", "Z23", "Z24"})
            v[QLatin1String(z)] = QStringLiteral("99 pts");
        for (const char *z :
             {"T_Z1_1", "T_Z1_2", "T_Z1_3", "T_Z1_4", "T_Z1_5", "T_Z1_6", "T_Z2_1", "T_Z2_2", "T_Z2_3", "T_Z2_4"})
            v[QLatin1String(z)] = QStringLiteral("99");
        v[QStringLiteral("T_POINTS")] = QStringLiteral("999");
        v[QStringLiteral("I_PENALITE")] = QStringLiteral("99pts.");
        for (const char *t : {"S_TEMPS", "I_TEMPS"})
            v[QLatin1String(t)] = QStringLiteral("99' 59\" 99");
        v[QStringLiteral("C_BONUS")] = QStringLiteral("- 99' 59\" 99");
        v[QStringLiteral("C_ECART")] = QStringLiteral("+ 199' 59\" 99");
        v[QStringLiteral("C_CHRONO")] = QStringLiteral("99' 59\"");
        v[QStringLiteral("POINTS")] = QStringLiteral("199' 59\" 99 !");
        for (const char *t : {"SPECIALE", "TEMPS", "ECART"})
            v[QLatin1String(t)] = QStringLiteral("99 min 59 sec 99 ct");
        v[QStringLiteral("TRIAL")] = QStringLiteral("999 pts.");
        // team mountain bike: the times of a team
        for (const char *t : {"REFERENCE", "PERFORMANCE_2"})
            v[QLatin1String(t)] = QStringLiteral("99 min 59 sec 99 ct");
        // racket draws: a team's name after the winner's bullet, the widest level code
        for (int n = 1; n <= 112; ++n) {
            // The 112 turns give 336 keys, from frxDBDatasetData.M1_P1 to
            // frxDBDatasetData.M112_DESC. The bullet and its blank are part of the value, so the
            // box must have room for them next to the team name.
            const QString m = QStringLiteral("frxDBDatasetData.M") + QString::number(n);
            v[m + QStringLiteral("_P1")] = QStringLiteral("• ") + kEquipe;
            v[m + QStringLiteral("_P2")] = QStringLiteral("• ") + kEquipe;
            v[m + QStringLiteral("_DESC")] = QStringLiteral("N10:G104/G103");
        }
        // racket final ranking (the key in debug mode) and pre-round draw
        v[QStringLiteral("IDENTIFIANT")] = QStringLiteral("[99999999]");
        v[QStringLiteral("M_1_DESC")] = QStringLiteral("J64/J63");
        v[QStringLiteral("M_1")] = QStringLiteral("PTM32");
        // Either a team or a person can stand here, so the longer text is taken: 38 characters for
        // kEquipe against 36 for kEleve, hence the team name. The size counts characters, not
        // printed width, and the choice follows by itself if a sample text changes.
        for (const char *p : {"P_1_1", "P_1_2"})
            v[QLatin1String(p)] = kEquipe.size() > kEleve.size() ? kEquipe : kEleve;
        v[QStringLiteral("T_1_M")] = QStringLiteral("-9999");
        v[QStringLiteral("T_1_J")] = QStringLiteral("Joueur : 64");
        v[QStringLiteral("DATE")] = QStringLiteral("JOURNÉE DU 22/01/2025");
        v[QStringLiteral("SUB_DESCRIPTION")] = kEpreuve;
        v[QStringLiteral("MOMENT")] = QStringLiteral("Reconnaissance du parcours");
        for (const char *t : {"DEBUT", "FIN"})
            v[QLatin1String(t)] = QStringLiteral("23:59");
        // the legend of the longest list of states
        QString etats;
        // Keeps the longest legend among the four sports listed, by number of characters; on equal
        // lengths the one met first stays. A sport whose legend may be longer has to be added to
        // this list, as the loop does not visit the other kinds.
        for (eChampionnatSports kind : {cs_AthlePleinAir_BM, cs_Natation, cs_Vtt_Individuel, cs_Cross})
            if (getParticipantEtats(kind).size() > etats.size())
                etats = getParticipantEtats(kind);
        v[QStringLiteral("FOOTER_LINE")] = etats;
        // gymnastics: scores, all-around and team parts, entry sheets, performances
        for (const char *f : {"NOTE_SOL", "NOTE_SAUT", "NOTE_BARRES", "NOTE_POUTRE", "NOTE_TRAMPO", "NOTE_FIXE",
                              "NOTE_FIXES", "NOTE_PARALLELES", "NOTE_PARAL", "NOTE_TOTAL"})
            v.emplace(QLatin1String(f), QStringLiteral("(99.99)")); // a score the all-around leaves out
        // From the gymnastics scores on, entries are added with emplace, which leaves a key
        // already present as it is. PERF_REF, for instance, keeps the text given in the table at
        // the top whatever a later emplace offers. To change a value shared by several sports,
        // change the first place that sets it; to give one sport another text, use a key with its
        // set or the sport's own longest-values.txt.
        v.emplace(QStringLiteral("GROUP"), kSigle + QStringLiteral(" - ") + kAssociation);
        v.emplace(QStringLiteral("CONCOURS"), QStringLiteral("CONCOURS GENERAL - CADETTES /  JUNIORES"));
        v.emplace(QStringLiteral("NUMEC"), QStringLiteral("9999999999999"));
        v.emplace(QStringLiteral("ASSOCIATION_SIGLE"), kSigle);
        v.emplace(QStringLiteral("ASSOCIATION_VILLE"), kVille);
        v.emplace(QStringLiteral("EQUIPE_PLACE"), QStringLiteral("99."));
        v.emplace(QStringLiteral("EQUIPE_NOM"), kEquipe);
        v.emplace(QStringLiteral("EQUIPE_POINTS"), QStringLiteral("999.99"));
        v.emplace(QStringLiteral("NOTE"), QStringLiteral("Tenue non règlementaire"));
        // the juries: a role's value is kept to 250 characters and grows its line
        for (const char *f : {"HEURE_DEBUT", "HEURE_FIN", "DESIGNATION", "LIEU", "DIRECTEUR", "DELEGUE", "JUGE",
                              "STARTERS", "JUGES", "INSPECTEURS", "CHAMBRE", "CHRONOMETRAGE", "SECRETARIAT", "SPEAKERS",
                              "FISEC", "PROTOCOLE", "AFFICHAGE", "NAVETTES", "VALUE"})
            v.emplace(QLatin1String(f), (kEleve + QStringLiteral(", ")).repeated(7).left(250));
        v.emplace(QStringLiteral("BASSIN"), QStringLiteral("Bassin de 50 mètres"));
        v.emplace(QStringLiteral("LIGNES"), QStringLiteral("Nbre de lignes : 10"));
        v.emplace(QStringLiteral("frxDBDatasetChrono.OFFICIEL"),
                  kEleve + QStringLiteral(" (") + kSigle + QLatin1Char(')'));
        v.emplace(QStringLiteral("frxDBDatasetChrono.CARTE"), QStringLiteral("CARTE A"));
        v.emplace(QStringLiteral("frxDBDatasetChrono.FONCTION"), QStringLiteral("Inspecteur de virage ligne 10"));
        v.emplace(QStringLiteral("KEY"), QStringLiteral("Responsable environnement propreté :"));
        v.emplace(QStringLiteral("SECTION"), QStringLiteral("Minimes garcons"));
        // the points tables and their verification
        for (int n = 1; n <= 18; ++n) {
            // C1 to C18 hold a performance and C1L to C18L a heading. The final L has no
            // underscore before it, so valueOf does not take it off. A set with its own C1, such
            // as frxDBDatasetTrophe, is answered by that entry first.
            v.emplace(QLatin1Char('C') + QString::number(n), QStringLiteral("59' 59\" 99"));
            v.emplace(QLatin1Char('C') + QString::number(n) + QLatin1Char('L'), QStringLiteral("110 m. Haies"));
        }
        // Field names may begin with a figure: the reference expression asks for a letter or an
        // underscore at the start of the set's name only, so [Set.100] is read as the field 100.
        for (const char *f : {"50",   "80",   "100", "120", "400", "800", "1000", "2000", "3000", "50H",  "80H", "100H",
                              "110H", "200H", "HT",  "PE",  "LG",  "TS",  "PDS",  "DISQ", "JAV",  "MART", "S1",  "S2",
                              "L1",   "L2",   "CS1", "CS2", "CS3", "CS4", "CS5",  "CS6",  "CS7",  "CS8",  "CS9", "JJ"})
            v.emplace(QLatin1String(f), QStringLiteral("50 pts"));
        for (const char *f : {"ENC",  "ENS",  "ENL",  "ENE",  "STV",  "STH",       "STD",
                              "STHT", "STPE", "STLG", "STTS", "STPD", "STDS",      "STJA",
                              "STMA", "TTC",  "TTS",  "TTL",  "TENE", "NB_RELAIS", "NB_MEMBRE_RELAIS"})
            v.emplace(QLatin1String(f), QStringLiteral("99"));
        v.emplace(QStringLiteral("COT"), QStringLiteral("300 pts"));
        v.emplace(QStringLiteral("CST"), QStringLiteral("450 pts"));
        v.emplace(QStringLiteral("CR"), QStringLiteral("50 pts (½F)"));
        v.emplace(QStringLiteral("MEMBRE_RELAIS"), QStringLiteral("x"));
        v.emplace(QStringLiteral("ASSOCIATIONS"), kAssociation + QStringLiteral(", 12 autres associations"));
        v.emplace(QStringLiteral("ASSOCIATIONS_VILLES"), kVille + QStringLiteral(", 12 autres associations"));
        v.emplace(QStringLiteral("SOUS_CHAMPIONNAT"), kCompetition + QStringLiteral("  "));
        // the outdoor entry sheets
        v.emplace(QStringLiteral("PP_DATE"), QStringLiteral("22/01/2025"));
        v.emplace(QStringLiteral("CHAMBRE_APPEL"), QStringLiteral("23:59"));
        v.emplace(QStringLiteral("HORAIRE"), QStringLiteral("23:59"));
        v.emplace(QStringLiteral("JURY"), (kEleve + QStringLiteral(", ")).repeated(3));
        v.emplace(QStringLiteral("RELAIS_COULOIR"), QStringLiteral("10"));
        v.emplace(QStringLiteral("RASSOCIATION"), kSigle);
        v.emplace(QStringLiteral("PERF_REF"), QStringLiteral("59' 59\" 99"));
        v.emplace(QStringLiteral("RELAIS_PERF_REF"), QStringLiteral("59' 59\" 99"));
        v.emplace(QStringLiteral("ELEVES_RELAIS"), kMembres);
        // the performance cards (the "_L" and "_R" fields share these)
        v.emplace(QStringLiteral("CHP"), QStringLiteral("LANCER"));
        v.emplace(QStringLiteral("NOM"), QStringLiteral("NOM : ") + kRelais);
        v.emplace(QStringLiteral("PRENOM"), QStringLiteral("PRENOM : Marie-Clémence"));
        v.emplace(QStringLiteral("SIGLE_AS"), QStringLiteral("SIGLE AS. : ") + kSigle);
        v.emplace(QStringLiteral("ESSAI"), QStringLiteral("SECOND ESSAI"));
        v.emplace(QStringLiteral("COMPET"), QStringLiteral("COMPETITION : ") + kCompetition);
        // the outdoor performances list
        v.emplace(QStringLiteral("RELAIS_ASSOCIATION"),
                  kSigle + QStringLiteral(" - ") + kAssociation + QStringLiteral(", ") + kVille);
        v.emplace(QStringLiteral("RELAIS_PERFORMANCE_2"), QStringLiteral("N.C(59' 59\" 99)"));
        v.emplace(QStringLiteral("RELAIS_POINTS_2"), QStringLiteral("P2:50 pts"));
        v.emplace(QStringLiteral("ELEVE_ID"), QStringLiteral("L-123456789012"));
        v.emplace(QStringLiteral("QUALIF"), QStringLiteral("SQ"));
        v.emplace(QStringLiteral("CATEGORIE"), QStringLiteral("Cadets Juniors"));
        v.emplace(QStringLiteral("GENRE"), QStringLiteral("G"));
        // the swim sheets and the swimming entries
        v.emplace(QStringLiteral("TITLE"), kTitre);
        v.emplace(QStringLiteral("SUBTITLE"), kVille + QStringLiteral("\n22 janvier 2025 / bassin : 50m"));
        v.emplace(QStringLiteral("SUBEPREUVE"), kEpreuve + QStringLiteral("\nBenjamines, Minimes filles - BF"));
        v.emplace(QStringLiteral("SERIE_COULOIR"), QStringLiteral("Série : 12 - Ligne : 10"));
        for (int i = 1; i <= 6; ++i) {
            v.emplace(QStringLiteral("ELEVE_%1").arg(i), kEleve);
            v.emplace(QStringLiteral("ELEVE_D%1").arg(i), QStringLiteral("04/03/2012"));
        }
        v.emplace(QStringLiteral("PERF_REF"), QStringLiteral("Performance de référence : 10' 59\" 99"));
        v.emplace(QStringLiteral("BOTTOM_L"), kTitre);
        v.emplace(QStringLiteral("BOTTOM_R"), QStringLiteral("OBRIX - 22/01/2025 14:30:00"));
        v.emplace(QStringLiteral("ETABLISSEMENT_GRP_TITLE"), kAssociation + QStringLiteral(" - ") + kSigle);
        v.emplace(QStringLiteral("COMPETITION_TITLE"), kCompetition + QStringLiteral(" - ") + kEpreuve);
        v.emplace(QStringLiteral("NOM"), kEleve);
        v.emplace(QStringLiteral("ETABLISSEMENT_GRP"), kSigle + QStringLiteral("0351234A"));
        v.emplace(QStringLiteral("COMPETITION_ID"), QStringLiteral("0000100012001"));
        // Criterium swimming: the points tables, and a team's swims by level
        for (int i = 1; i <= 6; ++i)
            v.emplace(QStringLiteral("PERF_%1").arg(i), QStringLiteral("10' 59\" 99"));
        v.emplace(QStringLiteral("NIVEAU"), QStringLiteral("COLLEGE PROMOTIONNEL"));
        v.emplace(QStringLiteral("EQUIPE_PTS"), QStringLiteral("9999 pts"));
        v.emplace(QStringLiteral("RELAIS_POINTS"), QStringLiteral("100 pts"));
        v.emplace(QStringLiteral("RELAIS_PERFORMANCE"), QStringLiteral("10' 59\" 99"));
        const QString identifiant = QStringLiteral("L-1234567890 - ") + kEtablissement;
        const QString detail =
            kCompetition + QStringLiteral(" - ") + kEpreuve + QStringLiteral(" - 100 pts - 10' 59\" 99");
        for (const char *prefixe :
             {"G1_25M_PAP", "G1_50M_DOS", "G1_50M_BRASSE", "G1_50_200_NL", "G2_B1", "G2_B2", "G2_B3", "G2_B4"}) {
            // Three keys come from one prefix: G1_25M_PAP for the swimmer, G1_25M_PAP_ID for the
            // identity and G1_25M_PAP_DTL for the swim, here with a disqualification added at the
            // end to make it longer.
            const QString p = QLatin1String(prefixe);
            v.emplace(p, kEleve);
            v.emplace(p + QStringLiteral("_ID"), identifiant);
            v.emplace(p + QStringLiteral("_DTL"), detail + QStringLiteral(" (DSQ - Virage)"));
        }
        for (const char *relais : {"G3_1_", "G3_2_"}) {
            // The prefix already ends in an underscore. G3_1_ gives G3_1_1_DTL and G3_1_1_DTL_2
            // for the relay and G3_1_1 to G3_1_4 for its four members, so the key G3_1_1 alone is
            // a person and not a text of the relay.
            const QString p = QLatin1String(relais);
            v.emplace(p + QStringLiteral("1_DTL"), kCompetition + QStringLiteral(" - ") + kEpreuve);
            v.emplace(p + QStringLiteral("1_DTL_2"), QStringLiteral("100 pts - Disqualifié - Virage - ") + kRelais +
                                                         QStringLiteral(" (DSQ - Virage)"));
            for (int m = 1; m <= 4; ++m)
                v.emplace(p + QString::number(m), kEleve + QStringLiteral(" (F) - ") + identifiant);
        }
        // Nothing is added after this: a field found neither here nor in a sport's own file is
        // reported by valueOf as unknown, and the fit test fails on it.
        return v;
    }();
    return values;
}

// Set and field are kept as the template spells them; valueOf turns the field to upper case
// itself.
struct TReference {
    QString set, field;
};

// The data-set fields a template names, in its memos, bar codes, pictures and bands. A memo's or a bar code's
// text names a field only between brackets, as the engine reads it: a heading such as "Plong. 1" is text; a
// picture's field and a band's condition name one bare too.
QVector<TReference> referencesOf(const TfrxReport &report)
{
    // Group 1 is the set, a word of letters, figures and underscores; group 2 is the field, which
    // runs to a quote or the closing bracket, so it may hold blanks or accents. [Set."NOTE_2"] and
    // [ Set.NOTE_2 ] both give Set and NOTE_2. [Page#] has no point and is not matched.
    static const QRegularExpression ref(
        QStringLiteral("\\[\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*\"?([^\"\\]]+?)\"?\\s*\\]"));
    QVector<TReference> out;
    // With bNuAussi set, a text without an opening bracket is wrapped in a pair and read by the
    // same expression: Set.PHOTO becomes [Set.PHOTO]. A text that already holds a bracket is read
    // as it stands.
    const auto scan = [&](const QString &text, bool bNuAussi) {
        const QString t =
            bNuAussi && !text.contains(QLatin1Char('[')) ? QLatin1Char('[') + text + QLatin1Char(']') : text;
        // One text may name several fields, so the whole of it is searched. A field named in two
        // places comes out twice; the fit test merges them when it groups the fields by set.
        for (auto it = ref.globalMatch(t); it.hasNext();) {
            const auto m = it.next();
            out.append({m.captured(1), m.captured(2)});
        }
    };
    // A component falls in one branch at most. A picture with no field or a band with no condition
    // matches none and adds nothing, so no empty text is wrapped in brackets and searched.
    report.forEachComponent([&](TReportComponent &c) {
        if (TReportMemo *m = c.asMemo())
            scan(m->text, false);
        else if (TReportBarcode *b = c.asBarcode())
            scan(b->text, false);
        else if (TReportPicture *p = c.asPicture(); p && !p->dataField.isEmpty())
            scan(p->dataField, true);
        else if (TReportBand *band = c.asBand(); band && !band->condition.isEmpty())
            scan(band->condition, true);
    });
    return out;
}

// Memos of a band whose boxes overlap are alternatives: the program prints one of them on a row (a
// student's or a relay's, a runner's or a team member's). Their fields, by "SET.FIELD" in upper case, get
// the number of the alternative and how many there are, and each row fills one alternative only.
struct TAlternative {
    // index runs from 0 to count - 1. The defaults describe a field without an alternative, whose
    // turn comes on each row.
    int index = 0, count = 1;
};

std::map<QString, TAlternative> alternativesOf(const TfrxReport &report)
{
    // The same expression as in referencesOf. The two have to stay alike, since the keys built
    // here are looked up with the names found there.
    static const QRegularExpression ref(
        QStringLiteral("\\[\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*\"?([^\"\\]]+?)\"?\\s*\\]"));
    std::map<QString, TAlternative> out;
    // Without a loaded template there is nothing to compare, and an empty map makes valueOf treat
    // no field as an alternative.
    if (!report.reportTemplate())
        return out;
    for (const auto &page : report.reportTemplate()->pages)
        for (const auto &band : page->bands) {
            // Only memos holding a bracket take part: a fixed label under or over a field is not
            // an alternative to it. The list is made anew for each band, so boxes of two bands are
            // not compared.
            std::vector<const TReportMemo *> memos;
            for (const auto &o : band->objects)
                if (const auto *m = dynamic_cast<const TReportMemo *>(o.get()); m && m->text.contains(QLatin1Char('[')))
                    memos.push_back(m);
            // clusters of overlapping boxes, joined as they are met
            std::vector<int> cluster(memos.size());
            for (size_t i = 0; i < memos.size(); ++i)
                cluster[i] = int(i);
            for (size_t i = 0; i < memos.size(); ++i)
                for (size_t j = i + 1; j < memos.size(); ++j) {
                    // The boxes must share more than 0.2 in both directions. Boxes that touch
                    // along an edge, or overlap by a hair, count as neighbours and may both be
                    // filled on the same row.
                    const QRectF common = memos[i]->rect.intersected(memos[j]->rect);
                    if (common.width() > 0.2 && common.height() > 0.2 && cluster[j] != cluster[i]) {
                        // The old number is put aside first, because the loop rewrites cluster[j]
                        // itself on the way, and comparing with it would then miss the memos after
                        // it. The whole cluster changes number, so if A overlaps B and B overlaps
                        // C, the three end as one group even when A and C do not touch.
                        const int from = cluster[j];
                        for (int &c : cluster)
                            if (c == from)
                                c = cluster[i];
                    }
                }
            // A memo's index is the number of earlier memos in its cluster, and count is the
            // cluster's size. With three memos numbered 0, 0 and 2, the first gets 0 of 2, the
            // second 1 of 2, and the third, alone, is left out.
            for (size_t i = 0; i < memos.size(); ++i) {
                int index = 0, count = 0;
                for (size_t j = 0; j < memos.size(); ++j)
                    if (cluster[j] == cluster[i]) {
                        if (j < i)
                            ++index;
                        ++count;
                    }
                if (count < 2)
                    continue;
                for (auto it = ref.globalMatch(memos[i]->text); it.hasNext();) {
                    const auto m = it.next();
                    // The fields of one memo share its turn, so they are filled on the same rows.
                    // A field found in two overlapping groups keeps the turn of the last memo
                    // read, as the assignment replaces the earlier one.
                    out[(m.captured(1) + QLatin1Char('.') + m.captured(2)).toUpper()] = {index, count};
                }
            }
        }
    return out;
}

// The value of a field: group and sort keys differ from row to row, so that every group prints.
QString valueOf(const TReference &r, int row, const std::map<QString, TAlternative> &alternatives,
                const std::map<QString, QString> &declared, QStringList &unknown)
{
    // The rules are tried in order: group keys, then alternatives, then the two tables. A field
    // ending in _X or named TYPE gets the row number on four figures, 0007 for row 7, so the value
    // changes with each row and, being padded, sorts in row order.
    const QString field = r.field.toUpper();
    if (field.endsWith(QLatin1String("_X")) || field == QLatin1String("TYPE"))
        return QStringLiteral("%1").arg(row, 4, 10, QLatin1Char('0'));
    // With two alternatives, the first memo is filled on rows 0, 2, 4 and the second on rows 1, 3,
    // 5; with three, each takes one row in three. The empty value comes before the look-up, so an
    // unknown field is reported on the rows where its turn comes.
    if (const auto a = alternatives.find((r.set + QLatin1Char('.') + r.field).toUpper());
        a != alternatives.end() && row % a->second.count != a->second.index)
        return {};
    // The left and right copies of a field share one entry: NOM_L and NOM_R are both looked up as
    // NOM. One ending is taken off, not two.
    QString bare = field;
    if (bare.endsWith(QLatin1String("_L")) || bare.endsWith(QLatin1String("_R")))
        bare.chop(2);
    // Four look-ups in order: the sport's own file with set and field, the same file with the
    // field alone, then the common table in the same two forms. The sport's file thus wins, even
    // with a bare name, over an entry of the common table that names the set. The set must match
    // to the letter, while the field was turned to upper case.
    for (const auto *values : {&declared, &longestValues()})
        for (const QString &key : {r.set + QLatin1Char('.') + bare, bare})
            if (auto it = values->find(key); it != values->end())
                return it->second;
    // The name is noted each time a row asks for it, so a missing field can appear many times in
    // the failure message. The field is left empty and the other checks of the template go on.
    unknown << r.set + QLatin1Char('.') + r.field;
    return {};
}

// What the check fills is what the engine reads as a field: a heading's "Plong. 1" is text, not the field "1"
// of a set "Plong".
TEST(ShippedReportsFit, TheCheckFillsTheFieldsTheEngineReads)
{
    const QString path = QDir(testDataFolder()).filePath(QStringLiteral("references.fr3"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two things must be left out: "Plong. 1", a text without brackets, and [Page#], a bracket
    // without a set. The rest covers the four places where a field can be named, with and without
    // quotes, and two fields in one memo.
    f.write(R"(<report name="Essai"><page>
<band kind="groupHeader" height="1" condition="Set.GROUPE_X">
  <memo width="3" height="0.5">Plong. 1</memo>
  <memo width="3" height="0.5">Juge 2 : [Set."NOTE_2"] / [Set.NOTE_3]</memo>
</band>
<band kind="masterData" height="1" dataset="Set">
  <barcode width="5" height="1">[Set."CODE"]</barcode>
  <picture width="1" height="1" field="Set.PHOTO"/>
  <memo width="3" height="0.5">Page [Page#]</memo>
</band>
</page></report>)");
    // Closing writes out what is still in the buffer; loaded before that, the template could be
    // cut short.
    f.close();
    TfrxReport report;
    ASSERT_TRUE(report.loadFromFile(path)) << report.lastError().toStdString();
    QStringList fields;
    for (const TReference &r : referencesOf(report))
        fields << r.set + QLatin1Char('.') + r.field;
    fields.sort();
    EXPECT_EQ(fields, (QStringList{"Set.CODE", "Set.GROUPE_X", "Set.NOTE_2", "Set.NOTE_3", "Set.PHOTO"}));
}

TEST(ShippedReportsFit, EveryTextFitsItsBoxWithTheLongestValues)
{
    const QStringList templates = shippedTemplates();
    // Guards the test against passing on nothing: with a wrong folder the list would be short or
    // empty and the loop below would have little or nothing to check.
    ASSERT_GE(templates.size(), 20);
    constexpr int ROWS = 30; // enough for a second page of the lists and sheets
    for (const QString &path : templates) {
        SCOPED_TRACE(path.toStdString());
        // Each template gets a report of its own, so the pages and messages of one do not mix with
        // the next. A template that fails to load ends the whole test, while the EXPECT checks
        // further down report and go on to the next one.
        TfrxReport report;
        ASSERT_TRUE(report.loadFromFile(path)) << report.lastError().toStdString();
        const std::map<QString, QString> declared = declaredLongestValues(QFileInfo(path).absolutePath());
        // The report is given bare pointers to the data sets, so something has to own them until
        // the pages are prepared and checked; this map does, for one turn of the loop.
        std::map<QString, std::unique_ptr<TMemDataset>> sets;
        std::map<QString, QVector<TReference>> fields;
        for (const TReference &r : referencesOf(report)) {
            // A field used in several places is defined once. The comparison ignores case, so NOM
            // and Nom in one set make a single column under the first spelling met.
            auto &list = fields[r.set];
            bool known = false;
            for (const TReference &f : std::as_const(list))
                known = known || f.field.compare(r.field, Qt::CaseInsensitive) == 0;
            if (!known)
                list.append(r);
        }
        QStringList unknown;
        const std::map<QString, TAlternative> alternatives = alternativesOf(report);
        for (const auto &[set, refs] : fields) {
            auto ds = std::make_unique<TMemDataset>();
            QVector<TFieldDef> defs;
            // Fields whose name starts with QRCODE_ are declared as graphics and left empty below;
            // the test gives no picture for them. The rest are text, because the check is about
            // printed text. QRCODE2, without the underscore, is among these.
            for (const TReference &r : refs)
                defs.append({r.field, r.field.startsWith(QLatin1String("QRCODE_")) ? fkGraphic : fkString, 1000});
            ds->setFieldDefs(defs);
            // One row for the header set, whose name is compared without regard to case, and ROWS
            // for the others. A header field that is a second alternative stays empty, as row 0
            // belongs to the first.
            const int rows = set.compare(QLatin1String("frxDBDatasetHeader"), Qt::CaseInsensitive) == 0 ? 1 : ROWS;
            for (int row = 0; row < rows; ++row) {
                ds->append();
                for (const TReference &r : refs)
                    if (!r.field.startsWith(QLatin1String("QRCODE_")))
                        ds->setValue(r.field, valueOf(r, row, alternatives, declared, unknown));
                ds->post();
            }
            // Registered under the name the template uses, before the report is prepared. Moving
            // the unique_ptr into the map on the next line does not move the data set, so the
            // pointer given here stays good.
            report.registerDataSet(set, ds.get());
            sets[set] = std::move(ds);
        }
        // A field without a value would print empty and so fit without being tested; this makes it
        // a failure and names the field to add to the table or to the sport's longest-values.txt.
        // It is an EXPECT, so the layout is still checked.
        EXPECT_TRUE(unknown.isEmpty()) << "no longest value for " << unknown.join(QStringLiteral(", ")).toStdString();
        ASSERT_TRUE(report.prepareReport());
        EXPECT_GE(report.preparedPages().pageCount(), 1);
        QStringList overflows = report.preparedPages().overflows;
        // the press print sizes its members line itself, 0.25 cm a line, whatever the template says
        overflows.removeIf([](const QString &o) {
            // Matched on the start of the engine's message, template name and memo name included.
            // Rewording that message, or renaming the memo, makes the exception stop applying.
            return o.startsWith(QStringLiteral("cc_presse.fr3 : le texte ne tient pas dans \"MemoMembres\""));
        });
        EXPECT_TRUE(overflows.isEmpty()) << overflows.join(QLatin1Char('\n')).toStdString();
        QStringList overlaps = report.preparedPages().overlaps;
        // ... and lets it run over the line below
        overlaps.removeIf([](const QString &o) {
            return o.startsWith(QStringLiteral("cc_presse.fr3, ")) && o.contains(QStringLiteral("MemoMembres «"));
        });
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QLatin1Char('\n')).toStdString();
        // a group running onto a second sheet is headed there as where it started
        EXPECT_TRUE(report.preparedPages().unheaded.isEmpty())
            << report.preparedPages().unheaded.join(QLatin1Char('\n')).toStdString();
    }
}

// The bar codes zbarimg reads on a picture, as "CODE-39:value" lines.
QStringList decodedBarCodes(const QString &png)
{
    QProcess zbar;
    // zbarimg and, in the test below, pdftoppm are separate programs looked up on the path; both
    // have to be installed for the bar code checks to pass. If this one does not start,
    // waitForFinished gives false.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), png});
    // An EXPECT because ASSERT returns without a value and so does not compile in a function that
    // returns a list. On failure the caller still gets a list, made of whatever was read.
    EXPECT_TRUE(zbar.waitForFinished(60000));
    // One code a line; the empty piece after the last line feed is dropped, or it would count as a
    // code.
    QStringList codes = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The codes come in the order the picture was scanned, not in sticker order. The caller sorts
    // its expected list the same way, so the two compare whatever the order.
    codes.sort();
    return codes;
}

// One sheet model a test: the models spread over the test's shards.
class BibSheetsTest : public TInscriptionsTest,
                      public TInscriptionsMemory,
                      public ::testing::WithParamInterface<QString> {
protected:
    // The base fixture is set up first; the templates, the sport and the title are then put over
    // it. The title is the long sample one, so stickers that show it are measured with it.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReportsFrom(reportsFolder());
        TInscriptionsMemory::kind(cs_AthlePleinAir_BM);
        igCurrentChampionnat.data.titre = kTitre;
    }
    void TearDown() override
    {
        // Previews are closed while the fixture they were opened under still stands; the base
        // tear-down comes last, the reverse of SetUp.
        closeShippedReportPreviews();
        TInscriptionsTest::TearDown();
    }
};

TEST_P(BibSheetsTest, EachSheetHoldsItsStickersAndEveryBarCodeReadsItsBib)
{
    constexpr int SHEETS = 2;
    TdatamodPrintDossard &m = datamodPrintDossard();
    const QString model = GetParam();
    // The number of stickers is read from the model's name: a name with _x14 gives 14, and one
    // without _x and a figure gives 0, so that no bib is made at all.
    const int perSheet = QRegularExpression(QStringLiteral("_x(\\d+)")).match(model).captured(1).toInt();
    l->list.clear();
    QStringList bibs; // in sticker order: the bibs sort by number
    // Even turns give 1001 + i and odd turns 99999 - i, so no number comes twice. With two
    // stickers a sheet the four turns give 1001, 99998, 1003 and 99996; with 14 a sheet the
    // numbers stay within 1001 to 1027 and 99972 to 99998.
    for (int i = 0; i < perSheet * SHEETS; ++i) {
        // four and five digits, as athletics and climbing number them
        const int bib = i % 2 ? 99999 - i : 1001 + i;
        // add returns a reference, and the lines below write into that entry: of what they set,
        // the bib alone differs from one sticker to the next.
        rInscription &r = add(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("F"), 1, 1);
        r.common.dossard = bib;
        r.eleve.nom = kEleve.section(QLatin1Char(' '), 0, 0);
        r.eleve.prenom = kEleve.section(QLatin1Char(' '), 1);
        r.eleve.association.nom = kAssociation;
        r.eleve.association.sigle = kSigle;
        r.eleve.etablissement.ville = kVille;
        r.eleve.licence.numero = QStringLiteral("L2025000123");
        bibs << QString::number(bib);
    }
    // Compared as numbers, the order in which the sheets are expected. With two stickers a sheet
    // the list becomes 1001, 1003, 99996, 99998: the first sheet carries the four-digit bibs and
    // the second the five-digit ones.
    std::sort(bibs.begin(), bibs.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    // The same bibs are printed twice, first without bar codes, where only the texts are checked,
    // then with them, where the sheets are also exported and decoded.
    for (bool withoutBarCode : {true, false}) {
        SCOPED_TRACE(model.toStdString() + (withoutBarCode ? " sans code barre" : " avec code barre"));
        m.printParticipantsDossards(*l, model, 0, pds_numero, withoutBarCode);
        const TPreparedReport &pages = m.report.preparedPages();
        EXPECT_TRUE(pages.overflows.isEmpty()) << pages.overflows.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(pages.pageCount(), SHEETS);
        // read at 150 dpi: bars a hand scanner reads, not only a fine rendering
        const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("dossards.pdf"));
        const QString png = QDir(testDataFolder()).filePath(QStringLiteral("page"));
        if (!withoutBarCode) {
            ASSERT_TRUE(exportPreparedReportToPdf(pages, pdf));
            QProcess ppm;
            ppm.start(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, png});
            ASSERT_TRUE(ppm.waitForFinished(120000));
        }
        for (int page = 0; page < SHEETS; ++page) {
            const QStringList expected = bibs.mid(page * perSheet, perSheet);
            QStringList printed;
            // Keeps the texts that are exactly a bib number, of either sheet, and counts them: a
            // sticker missing, or a number printed twice, changes the count. Which bib belongs on
            // which sheet is settled by the bar codes below.
            for (const QString &t : pages.pageTexts(page))
                if (bibs.contains(t))
                    printed << t;
            EXPECT_EQ(printed.size(), perSheet) << "page " << page + 1;
            if (withoutBarCode)
                continue;
            QStringList codes;
            // zbarimg puts the kind of code before the value, so the expected line carries the
            // same prefix. The value comes from the program's own encoder: the test is that the
            // printed bars read back as what was encoded.
            for (const QString &bib : expected)
                codes << QStringLiteral("CODE-39:") + EncodeDossardBarCode(QString(), bib.toInt());
            codes.sort();
            // pdftoppm numbers pages from 1 and adds the number after a hyphen, giving page-1.png
            // and page-2.png. From ten pages on it pads the numbers with zeros, so a much larger
            // SHEETS would need another name here.
            EXPECT_EQ(decodedBarCodes(png + QStringLiteral("-%1.png").arg(page + 1)), codes) << "page " << page + 1;
        }
        closeShippedReportPreviews();
    }
}

// The suite is run once for each name listed, and a sheet model not listed is not tested. A new
// one is added here, and its name has to carry _x and the number of stickers.
INSTANTIATE_TEST_SUITE_P(Modeles, BibSheetsTest,
                         ::testing::Values(DOSSARDS_PRINT_FILENAME_MODELE_X2, DOSSARDS_PRINT_FILENAME_MODELE_X4,
                                           DOSSARDS_PRINT_FILENAME_MODELE_X6, DOSSARDS_PRINT_FILENAME_MODELE_X8,
                                           DOSSARDS_PRINT_FILENAME_MODELE_X14));

} // namespace
