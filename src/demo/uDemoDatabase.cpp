/*
 * Fills a database with a complete demonstration: reference tables, one structure, generated
 * students, then what each registered sport writes, and last the settings read at the next start.
 * writeDemoDatabaseFile starts from a path: an existing file is checked, a missing one is created,
 * and both ways lead through writeDemoInto to buildDemoDatabase. That one turns down a database
 * holding an organiser's rows and runs writeDemo inside one whole transaction. Refusals travel as
 * EDemoRefusee so that their text reaches the caller unchanged, while other failures get a general
 * message around them.
 */
#include "demo/uDemoDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aDatabaseTools.h"
#include "core/aEtablissements.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConnexionFailure.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uSchema.h"
#include "demo/uDemoSports.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

const rDemoDatabase &demoDatabase()
{
    static const rDemoDatabase d;
    return d;
}

namespace {

// A refusal of ours, told as it is, where another failure gets the words around it.
class EDemoRefusee : public std::runtime_error {
public:
    // The text is kept as UTF-8, which is what toStdString gives, so the accents survive in
    // what().
    explicit EDemoRefusee(const QString &message) : std::runtime_error(message.toStdString()) {}
};

const QString kAutreFichier =
    QStringLiteral("Donnez le nom d'un fichier qui n'existe pas encore : la démonstration y sera écrite dans une "
                   "nouvelle base.");

// What an organiser wrote into the database, table by table ("EQUIPES : 1 ligne"); none when empty.
QStringList donneesOrganisateur()
{
    QStringList contenu;
    for (const recTableRows &t : getOrganiserRows())
        contenu << QStringLiteral("%1 : %2 %3")
                       .arg(t.table)
                       .arg(t.rows)
                       .arg(t.rows > 1 ? QStringLiteral("lignes") : QStringLiteral("ligne"));
    return contenu;
}

// Rows that name others come after them: the genres and categories are written before the pairs
// that combine them. The fixed codes used here ("T35", "ETB001", "AS001") are built again in
// writeEleves, so a change in one place must be made in the other.
void writeReferenceData()
{
    demoNeed(insertOrUpdateModeSport(DEMO_MODE_INDIVIDUEL, QStringLiteral("Individuel")), QStringLiteral("modes"));
    demoNeed(insertOrUpdateModeSport(DEMO_MODE_EQUIPE, QStringLiteral("Ind. et équipe")), QStringLiteral("modes"));
    const struct {
        int id;
        const char *nom;
    } types[] = {{DEMO_TYPE_BM, "BM"},
                 {DEMO_TYPE_CJ, "CJ"},
                 {DEMO_TYPE_CRITERIUM, "Critérium"},
                 {DEMO_TYPE_PROMOTIONNEL, "Promotionnel"},
                 {DEMO_TYPE_ELITE, "Elite"}};
    for (const auto &t : types)
        demoNeed(insertOrUpdateTypeSport(t.id, QString::fromUtf8(t.nom)), QStringLiteral("types"));
    demoNeed(insertOrUpdateNiveau(DEMO_NIVEAU_DEPARTEMENTAL, QStringLiteral("Départemental")),
             QStringLiteral("niveaux"));
    demoNeed(insertOrUpdateNiveau(DEMO_NIVEAU_ACADEMIQUE, QStringLiteral("Académique")), QStringLiteral("niveaux"));
    demoNeed(insertOrUpdateNiveau(3, QStringLiteral("National")), QStringLiteral("niveaux"));

    demoNeed(insertOrUpdateGenre(DEMO_GENRE_G, QStringLiteral("Garçon"), QStringLiteral("G")),
             QStringLiteral("genres"));
    demoNeed(insertOrUpdateGenre(DEMO_GENRE_F, QStringLiteral("Fille"), QStringLiteral("F")), QStringLiteral("genres"));
    const struct {
        int id;
        const char *court;
        const char *longue;
    } categories[] = {{DEMO_CAT_B, "B", "Benjamin"},
                      {DEMO_CAT_M, "M", "Minime"},
                      {DEMO_CAT_C, "C", "Cadet"},
                      {DEMO_CAT_J, "J", "Junior"}};
    for (const auto &c : categories) {
        demoNeed(insertOrUpdateCategorie(c.id, QString::fromUtf8(c.court), QString::fromUtf8(c.longue)),
                 QStringLiteral("catégories"));
        // Each category gets one pair per genre, labelled with its short name and the genre's
        // letter: "C" gives "CG" and "CF".
        for (int genre : {int(DEMO_GENRE_G), int(DEMO_GENRE_F)})
            demoNeed(insertOrUpdateGenreCategorie(
                         demoPaire(c.id, genre),
                         QString::fromUtf8(c.court) + QLatin1Char(genre == DEMO_GENRE_G ? 'G' : 'F'), genre, c.id),
                     QStringLiteral("genres et catégories"));
    }

    const struct {
        int id;
        const char *adresse, *codePostal;
    } lieux[] = {{DEMO_LIEU_STADE, "Stade Léo-Lagrange, 12 rue du Stade", "35000"},
                 {DEMO_LIEU_PISCINE, "Piscine de Bréquigny, boulevard Albert-1er", "35200"},
                 {DEMO_LIEU_PARC, "Parc des Gayeulles", "35700"},
                 {DEMO_LIEU_SALLE, "Salle Robert-Poirier", "35000"}};
    for (const auto &l : lieux)
        demoNeed(insertOrUpdateLocalisation(l.id, QString::fromUtf8(l.adresse), QString::fromUtf8(l.codePostal),
                                            QStringLiteral("Rennes")),
                 QStringLiteral("lieux"));

    const struct {
        const char *numec, *nom, *ville, *rne;
    } etablissements[] = {
        {"ETB001", "Collège Émile-Zola", "Rennes", "0350001A"},
        {"ETB002", "Collège Anne-de-Bretagne", "Saint-Malo", "0350002B"},
        {"ETB003", "Lycée Chateaubriand", "Vitré", "0350003C"},
    };
    for (const auto &e : etablissements)
        demoNeed(insertOrUpdateEtablissement(QString::fromUtf8(e.numec), QString::fromUtf8(e.nom),
                                             QString::fromUtf8(e.ville), QString::fromUtf8(e.rne)),
                 QStringLiteral("établissements"));
    const struct {
        const char *numec, *nom, *ville;
    } associations[] = {
        {"AS001", "Association sportive Émile-Zola", "Rennes"},
        {"AS002", "AS Anne-de-Bretagne", "Saint-Malo"},
        {"AS003", "AS Chateaubriand", "Vitré"},
    };
    // The index matters beyond this loop: demoSigle(a) must answer the short name of the
    // association in row a, and writeEleves reaches the same row through i % 3.
    for (int a = 0; a < 3; ++a)
        demoNeed(insertOrUpdateAssociation(QString::fromUtf8(associations[a].numec),
                                           QString::fromUtf8(associations[a].nom),
                                           QString::fromUtf8(associations[a].ville), demoSigle(a)),
                 QStringLiteral("associations"));
    demoNeed(insertOrUpdateTerritoire(QStringLiteral("T35"), QStringLiteral("Bretagne")),
             QStringLiteral("territoires"));
}

// The students, their licences, their structure and their default category,
// in one transaction with one prepared statement per table.
// The cadets and juniors (nbCadetsJuniors) come after the benjamins and minimes.
QVector<TDemoEleve> writeEleves(const QString &structure, int nbBenjaminsMinimes, int nbCadetsJuniors,
                                const std::function<void(const QString &)> &progress)
{
    // Every value of a student is derived from the index i, without random numbers, so the same
    // counts give the same names, birth dates and categories each time. Only the licence
    // identifiers depend on the database, through its generator.
    QVector<TDemoEleve> written;
    const int nbEleves = nbBenjaminsMinimes + nbCadetsJuniors;
    // Leaves before the generator is touched: there would be no identifiers to reserve.
    if (nbEleves <= 0)
        return written;
    static const char *const noms[] = {"Bénard",       "Lefèvre",  "Müller", "Çelik",  "Dupré",    "Le Gall", "Prévost",
                                       "Hervé",        "Kerjean",  "Boëdec", "Génin",  "Lemaître", "Noël",    "Fauré",
                                       "D'Hérouville", "Pétillon", "Quéré",  "Rouxel", "Stéphan",  "Tréguier"};
    static const char *const prenomsF[] = {"Zoé",   "Héloïse", "Anaïs", "Maëlys", "Gaëlle",
                                           "Chloé", "Léa",     "Inès",  "Noémie", "Clémence"};
    static const char *const prenomsG[] = {"Jérôme", "François", "Loïc",    "Noé",  "Théo",
                                           "Mathéo", "Gaël",     "Raphaël", "Élie", "Côme"};
    const int nbNoms = int(sizeof(noms) / sizeof(noms[0]));

    // licence identifiers reserved in one step
    const int lastLicence = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT GEN_ID(GEN_LICENCES, %1) FROM RDB$DATABASE").arg(nbEleves), -1);
    // Catches the -1 default of a query without a value, and also a generator so low that the
    // block would begin below 1.
    if (lastLicence < nbEleves)
        throw std::runtime_error("Base de démonstration : identifiants de licence indisponibles.");
    const int firstLicence = lastLicence - nbEleves + 1;

    auto tr = iAccessDB->startTransaction();
    // The four statements are prepared once and executed for each student. Their order in the loop
    // follows the references: the licence first, since the student row carries its identifier,
    // then the student, then the link and category rows that carry the student's NUMEC.
    fb::TFbStatement insLicence(
        *tr, QStringLiteral("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (?, ?, ?)"));
    fb::TFbStatement insEleve(
        *tr, QStringLiteral(
                 "INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC,"
                 " FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT,"
                 " FK_TERRITOIRES_NUMEC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    fb::TFbStatement insLien(
        *tr, QStringLiteral(
                 "INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, FLAG_ACTIF) VALUES (?, ?, 1)"));
    fb::TFbStatement insCategorie(
        *tr, QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)"
                            " VALUES (?, ?, NULL)"));
    for (int i = 0; i < nbEleves; ++i) {
        const QString numec = QStringLiteral("E%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        // Students go in pairs of one boy (even i) and one girl (odd i), and k is the number of
        // the pair. Both take the same surname below.
        const bool fille = i % 2 == 1;
        const int k = i / 2;
        // The twenty surnames come round again with a number: k = 0 gives "Bénard", k = 20 gives
        // "Bénard-2". A surname therefore belongs to a single pair, and no two students share both
        // surname and first name.
        const QString nom =
            QString::fromUtf8(noms[k % nbNoms]) + (k >= nbNoms ? QStringLiteral("-%1").arg(k / nbNoms + 1) : QString());
        // 3 and 7 have no common factor with 10, so ten pairs in a row go through all ten first
        // names of each list. Another list length needs the steps and the modulo looked at again.
        const QString prenom = QString::fromUtf8(fille ? prenomsF[(k * 3) % 10] : prenomsG[(k * 7) % 10]);
        const bool cj = i >= nbBenjaminsMinimes;
        // Blocks of four alternate, benjamins for i = 0 to 3 and minimes for 4 to 7, which puts
        // two boys and two girls in each block.
        const bool minime = !cj && (i / 4) % 2 == 1;
        // cadets and juniors in turn, two by two so that both sexes have both
        const int categorie = cj       ? ((i - nbBenjaminsMinimes) / 2) % 2 ? DEMO_CAT_J : DEMO_CAT_C
                              : minime ? DEMO_CAT_M
                                       : DEMO_CAT_B;
        // Birth years indexed by the category identifier; the leading 0 only fills the place of an
        // identifier that does not exist. A new category needs its year here, or the index would
        // run past the end.
        const int annees[] = {0, 2013, 2011, 2009, 2007};
        // The month stays within 1 to 12 and the day within 1 to 28, so the date exists in
        // February too: i = 13 gives 8 February.
        const QDate naissance(annees[categorie], 1 + i % 12, 1 + (i * 7) % 28);
        const int licence = firstLicence + i;
        insLicence.execute({licence, 900000 + i + 1, QStringLiteral("L2025%1").arg(i + 1, 6, 10, QLatin1Char('0'))});
        // The establishment and the association take the same number, so the students of "ETB002"
        // are all in "AS002".
        insEleve.execute({numec, nom.toUpper(), nom.toUpper(), prenom, naissance,
                          QStringLiteral("ETB00%1").arg(1 + i % 3), QStringLiteral("AS00%1").arg(1 + i % 3),
                          fille ? int(DEMO_GENRE_F) : int(DEMO_GENRE_G), licence, numec, 0, QStringLiteral("T35")});
        insLien.execute({structure, numec});
        insCategorie.execute({numec, categorie});
        // Handed on to the sports, which enter these students without reading them back; i % 3 is
        // the association's index from 0, one less than the number in its code.
        written.append({numec, licence, fille, minime, i % 3, categorie, i});
        if (progress && (i + 1) % 10000 == 0)
            progress(QStringLiteral("%1 élèves écrits").arg(i + 1));
    }
    tr->commit();
    return written;
}

void writeDemo(const rDemoOptions &options, const std::function<void(const QString &)> &progress)
{
    // The order is part of the contract: the reference data and the structure come before the
    // students who name them, the students before the sports that enter them, and the settings
    // last.
    const rDemoDatabase &d = demoDatabase();
    if (progress)
        progress(QStringLiteral("Données de référence"));
    writeReferenceData();
    demoNeed(insertOrUpdateStructure(d.structureNumec, QStringLiteral("Service départemental d'Ille-et-Vilaine"),
                                     QStringLiteral("SD"), QStringLiteral("2 rue de l'Hôtel-Dieu"),
                                     QStringLiteral("35000"), QStringLiteral("Rennes")),
             QStringLiteral("structure"));
    if (progress)
        progress(QStringLiteral("Élèves"));
    // the large variants enter each student in two events
    int nbEleves = options.eleves;
    if (options.inscriptions) {
        // Half the entries, rounded up, since each student takes two: 2001 entries need 1001
        // students.
        nbEleves = std::max(nbEleves, (options.inscriptionsCourant + 1) / 2);
        // The students are shared by all the sports, so the largest need wins and the needs are
        // not added up. A sport without an `eleves` function asks for nothing.
        for (const TDemoSports::TSport &sport : demoSports().sports())
            if (sport.eleves)
                nbEleves = std::max(nbEleves, sport.eleves(options));
    }
    // nbEleves counts the benjamins and minimes only; the cadets and juniors are added to it in
    // writeEleves. The students are written while this argument is evaluated, hence before the
    // context exists.
    TDemoContexte contexte(d.structureNumec, options,
                           writeEleves(d.structureNumec, nbEleves, options.cadetsJuniors, progress), progress);
    demoIdentifiantsDebut();
    for (const TDemoSports::TSport &sport : demoSports().sports()) {
        if (progress)
            progress(sport.nom);
        // Called before the sport writes, with its name, after the single demoIdentifiantsDebut()
        // ahead of the loop.
        demoIdentifiantsSport(sport.nom);
        sport.ecrire(contexte);
        // Each sport ends with the writer's commit, so the next one starts with nothing of the
        // former pending and the totals told below are read after the last commit.
        contexte.writer().commit();
    }
    if (progress && contexte.inscriptions())
        progress(QStringLiteral("%1 inscriptions, %2 résultats")
                     .arg(contexte.writer().nbJournees())
                     .arg(contexte.writer().nbResultats()));
    // Both import dates of the structure are set to now, one for the championships and one for the
    // students, as if an import had just taken place.
    demoNeed(setStructureDernierImportDateTime(d.structureNumec, TDateTime::now(), STRUCTURE_DHDI_CHAMPIONNATS),
             QStringLiteral("date d'import"));
    demoNeed(setStructureDernierImportDateTime(d.structureNumec, TDateTime::now(), STRUCTURE_DHDI_ELEVES),
             QStringLiteral("date d'import"));
    // the season counts as started: the start-up does not offer to empty the demo
    setIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, seasonYear(QDate::currentDate()));
    // the championship made current at the next start
    setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QString::number(d.championnatCourant));
    setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, d.structureNumec);
}

} // namespace

// Short form with students but no entries; every other option keeps the default of rDemoOptions.
void buildDemoDatabase(int nbEleves, const std::function<void(const QString &)> &progress)
{
    rDemoOptions options;
    options.eleves = nbEleves;
    options.inscriptions = false;
    buildDemoDatabase(options, progress);
}

void buildDemoDatabase(const rDemoOptions &options, const std::function<void(const QString &)> &progress)
{
    if (!iAccessDB)
        throw std::runtime_error("Base de démonstration : aucune base ouverte.");
    // the whole demo or nothing, even when the process is killed on the way
    TWholeTransaction whole(*iAccessDB);
    // an organiser's data is never mixed with the demo's nor overwritten by it
    const QStringList contenu = donneesOrganisateur();
    // Tested inside the whole transaction and before the first write, so a refusal leaves with
    // nothing to undo. The message lists the tables found with their row counts.
    if (!contenu.isEmpty())
        throw EDemoRefusee(
            QStringLiteral("La base %1 contient déjà des données (%2) : la démonstration n'est écrite "
                           "que dans une base vide. Rien n'a été changé. ")
                .arg(QDir::toNativeSeparators(iAccessDB->localDB()), contenu.join(QStringLiteral(", "))) +
            kAutreFichier);
    writeDemo(options, progress);
    // Reached only when writeDemo returned: an exception on the way leaves `whole` without its
    // commit.
    whole.commit();
}

namespace {

// Why the demo cannot go into an existing file, in French, with what to do.
[[noreturn]] void refuserFichier(const QString &file, const QString &raison, const QString &conseil = kAutreFichier)
{
    // The three texts are put in by a single arg() call, so a "%1" inside a file name is not taken
    // for a place to fill.
    throw EDemoRefusee(QStringLiteral("La démonstration ne peut pas être écrite dans %1 : %2 Rien n'a été changé. %3")
                           .arg(file, raison, conseil));
}

[[noreturn]] void refuserConnexion(const QString &file, const std::exception &e)
{
    // Turns the failure into a reason and an advice that suit its kind. Each case ends in
    // refuserFichier, which does not return, so no break is needed; a new case must end the same
    // way.
    const eConnexionFailure kind = classifyConnexionError(e, file);
    switch (kind) {
    case eConnexionFailure::NotADatabase:
        refuserFichier(file, QStringLiteral("ce fichier n'est pas une base de données (il est vide, tronqué, "
                                            "endommagé ou d'un autre format)."));
    case eConnexionFailure::NoPermission:
        refuserFichier(file,
                       QStringLiteral("le programme n'a pas le droit d'écrire dans ce fichier (droits du fichier, ou "
                                      "support en lecture seule)."),
                       QStringLiteral("Rendez-le accessible en écriture, ou donnez le nom d'un fichier qui n'existe "
                                      "pas encore : la démonstration y sera écrite dans une nouvelle base."));
    case eConnexionFailure::Busy:
        refuserFichier(file, QStringLiteral("la base est utilisée par un autre programme ou en cours de maintenance."),
                       QStringLiteral("Réessayez quand elle sera libre."));
    // The engine's own message takes the place of the advice here, since another file name is not
    // proposed for this kind.
    case eConnexionFailure::EngineBlocked:
        refuserFichier(file, connexionFailureReason(kind, file), sqlErrorText(e).trimmed());
    case eConnexionFailure::EngineFolder:
        // no other file would do: the reason says what to mend
        refuserFichier(file, connexionFailureReason(kind, file), QString());
    default:
        refuserFichier(file, connexionFailureReason(kind, file));
    }
}

// An existing file takes the demo only once it is known to be a database of the program at the current version that
// the program may write; nothing is written to it before (its forced writes included).
void verifierFichier(const QString &file)
{
    // The checks only read, from the cheapest doubt to the last: the file opens as a database, it
    // bears a version of the program, and that version is the current one.
    try {
        const TDatabaseInfo info = readDatabaseInfo(file);
        if (info.version.isEmpty())
            refuserFichier(file, QStringLiteral("ce fichier est une base de données, mais pas une base du programme."));
        if (info.version != QString::number(BDD_VERSION_COURANTE))
            refuserFichier(file, QStringLiteral("la base est à la version %1, la démonstration s'écrit dans une base "
                                                "à la version %2.")
                                     .arg(info.version)
                                     .arg(BDD_VERSION_COURANTE));
        // Kept last because it may change the file: a database of another program or version has
        // already been refused by then. A failure here also goes through refuserConnexion.
        ensureForcedWrites(file);
    } catch (const EDemoRefusee &) {
        // This handler must stay ahead of the next one: EDemoRefusee is a std::exception too, and
        // would otherwise be classified as a connection failure and lose its text.
        throw;
    } catch (const std::exception &e) {
        refuserConnexion(file, e);
    }
}

void writeDemoInto(const QString &file, const rDemoOptions &options,
                   const std::function<void(const QString &)> &progress)
{
    // buildDemoDatabase takes no database argument and works through iAccessDB, so this object has
    // to live until it returns.
    TThreadAccessDB db(file);
    buildDemoDatabase(options, progress);
}

} // namespace

void writeDemoDatabaseFile(const QString &path, const rDemoOptions &options,
                           const std::function<void(const QString &)> &progress)
{
    // Made absolute once, so that the test, the check and the writing all speak of the same file.
    const QString file = QFileInfo(path).absoluteFilePath();
    try {
        if (QFileInfo::exists(file)) {
            verifierFichier(file);
            writeDemoInto(file, options, progress);
        } else {
            // The demo is written to the path the callback receives, not to `file`, so the final
            // name must not be used inside it.
            createDatabaseFile(file, [&](const QString &temp) { writeDemoInto(temp, options, progress); });
        }
    } catch (const EDemoRefusee &) {
        // A refusal already names the file and says that nothing was changed; wrapping it would
        // say both twice.
        throw;
    } catch (const std::exception &e) {
        throw std::runtime_error(
            QStringLiteral("La démonstration n'a pas été écrite dans %1 : %2\nRien n'a été changé.")
                .arg(path, sqlErrorText(e).trimmed())
                .toStdString());
    }
}

rDemoOptions programDemoOptions()
{
    // The 60 form fifteen blocks of four, seven of them minimes: 28 minimes, 14 of each sex over
    // three associations. The boys of the first association, for one, are i = 6, 12, 30, 36 and
    // 54; with 50 students the last would be missing.
    rDemoOptions options;
    // ten students more: the outdoor championship (which alone enters them all) has five minimes of one
    // association and sex for its minimes' teams
    options.eleves = 60;
    // Six pairs of cadets and six of juniors, so six students of each sex in either category.
    options.cadetsJuniors = 24;
    options.tousLesTypes = true;
    // The sports adjust the options after the common figures are set, so a sport's choice prevails
    // over them, and a later sport's over an earlier one's.
    for (const TDemoSports::TSport &sport : demoSports().sports())
        if (sport.programme)
            sport.programme(options);
    return options;
}
