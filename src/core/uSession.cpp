/*
 * Holds the one session record of the run and derives server labels, folder paths and debug texts
 * from it. InitSessionBddPath fills the database sub-folder from the ini file, and
 * applySessionArguments fills the server codes and modes. The folder and debug functions read the
 * record afresh at each call, so both must run before a path is asked for, or the defaults decide
 * it. The ini path is built from the data folder alone and can be found before the session is
 * filled.
 */
#include "core/uSession.h"

#include "core/aParametres.h"
#include "core/uTools.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFileInfo>

rSession igSession;

void resetSession()
{
    igSession = rSession();
}

// ---------------------------------------------------------------- server profiles

namespace {

struct ServeurProfil {
    const char *code;
    const char *texte;
    const char *suffixe; // nullptr: the code itself
};

const ServeurProfil kProfils[] = {
    {"zt_prod", "PRODUCTION", nullptr},
    {"ts_prod", "PRODUCTION", "PROD"},
    {"ts_prod_temp", "PRODUCTION TEMPORAIRE", "PROD"},
    {"zt_dev", "DEVELOPPEMENT", nullptr},
    {"ts_dev", "DEVELOPPEMENT", "DEV"},
    {"ts_test", "TEST", "TEST"},
};

// The match is exact and case-sensitive, so "ZT_PROD" finds nothing; applySessionArguments
// lower-cases its codes, which lets them match here.
const ServeurProfil *profil(const QString &code)
{
    for (const ServeurProfil &p : kProfils)
        if (code == QLatin1String(p.code))
            return &p;
    return nullptr;
}

} // namespace

QString getServeurTexte(const QString &code)
{
    const ServeurProfil *p = profil(code);
    // An unlisted code is shown as it stands, so a caller still gets a label.
    return p ? QString::fromUtf8(p->texte) : code;
}

QString getServeurSuffixeAutoConnect(const QString &code)
{
    const ServeurProfil *p = profil(code);
    // "ts_prod" gives "PROD"; "zt_prod" has a null suffix and gives "zt_prod" itself, as an
    // unlisted code does.
    return p && p->suffixe ? QString::fromUtf8(p->suffixe) : code;
}

bool isOnlyProdServeurs(const QString &code1, const QString &code2)
{
    const QString prod = QStringLiteral("PRODUCTION");
    // Labels are compared rather than codes: "zt_prod" with "ts_prod" passes, while "ts_prod_temp"
    // fails on its longer label.
    return getServeurTexte(code1) == prod && getServeurTexte(code2) == prod;
}

// ---------------------------------------------------------------- folders

namespace {

// The base must already end with "/", as nothing is put between it and the sub-folder.
QString subFolder(const QString &base)
{
    const QString sub = igSession.initialisation.bdd_path.trimmed();
    if (sub.isEmpty())
        return base;
    return sub.endsWith(QLatin1Char('/')) ? base + sub : base + sub + QLatin1Char('/');
}

} // namespace

QString GetCommonAppDataDirectoryBdd()
{
    return subFolder(GetCommonAppDataDirectory() + QStringLiteral("BDD/"));
}

QString GetCommonAppDataDirectoryLogs()
{
    QString logs = subFolder(GetCommonAppDataDirectory() + QStringLiteral("Logs/"));
    // mkpath also makes missing parents, sub-folder included; GetCommonAppDataDirectoryBdd only
    // builds its path.
    QDir().mkpath(logs);
    return logs;
}

QString GetCommonAppDataDirectoryRessources()
{
    if (igSession.mode_developpement)
        return GetSourceTreeDirectory() + QStringLiteral("Ressources/");
    return GetCommonAppDataDirectory() + QStringLiteral("Ressources/");
}

QString GetCommonAppDataDirectoryReport()
{
    // The folder is "Reports/" in the source tree but "Report/" in the data folder, so the two
    // branches cannot share one name.
    if (igSession.mode_developpement)
        return GetSourceTreeDirectory() + QStringLiteral("Reports/");
    return GetCommonAppDataDirectory() + QStringLiteral("Report/");
}

QString GetCommonAppDataDirectoryReportLogos()
{
    return GetCommonAppDataDirectoryReport() + QStringLiteral("Logos/");
}

QString GetCommonAppDataDirectoryReportLogosFor(const QString &structureNumec, int championnatId)
{
    // Structure "123" and championship 4 give "Logos/123_4"; the bib logos path adds its own "/"
    // after it.
    return GetCommonAppDataDirectoryReportLogos() + structureNumec + QLatin1Char('_') + QString::number(championnatId);
}

QString GetCommonAppDataDirectoryReportLogosDossardsFor(const QString &structureNumec, int championnatId)
{
    return GetCommonAppDataDirectoryReportLogosFor(structureNumec, championnatId) + QStringLiteral("/dossards");
}

QString GetCommonAppDataDirectoryScriptUpdateDatabase()
{
    if (igSession.mode_developpement)
        return GetSourceTreeDirectory() + QStringLiteral("Database/ScriptsDataBaseUpdate/");
    return GetCommonAppDataDirectory() + QStringLiteral("Update/scripts/");
}

// ---------------------------------------------------------------- bdd.ini

QString bddIniFileName()
{
    const QString data = GetCommonAppDataDirectory();
    // The folder is resolved first, because the second search runs inside the result of the first.
    const QString folder = findPathIgnoringCase(data, QStringLiteral("BDD"));
    return findPathIgnoringCase(folder, QStringLiteral("bdd.ini"));
}

QString sanitizeBddSubFolder(const QString &path, bool *refused)
{
    if (refused)
        *refused = false;
    QString p = path.trimmed();
    // Separators are unified before the tests, so a path starting with a backslash is refused as
    // absolute too.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A path made of slashes alone ends up empty here and counts as no sub-folder, not as a
    // refused one.
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p.isEmpty())
        return {};
    // the sub-folder stays inside the data folder: no absolute path, no drive, no ".."
    bool bad = p.startsWith(QLatin1Char('/')) || p.contains(QLatin1Char(':'));
    QStringList kept;
    for (const QString &part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // One ".." refuses the whole path, even where it would stay inside: "a/../b" is refused,
        // while "a/./b//c" becomes "a/b/c".
        if (part.trimmed() == QLatin1String(".."))
            bad = true;
        else if (part != QLatin1String("."))
            kept << part;
    }
    if (bad) {
        if (refused)
            *refused = true;
        return {};
    }
    return kept.join(QLatin1Char('/'));
}

namespace {

// A link on the way would lead the database out of the data folder.
bool throughSymLink(const QString &subFolder)
{
    QString path = GetCommonAppDataDirectory() + QStringLiteral("BDD");
    if (QFileInfo(path).isSymLink())
        return true;
    // Each level is tested, since a test of the last folder alone would miss a link above it:
    // "a/b" checks BDD, BDD/a and BDD/a/b. A folder that does not exist yet is no link and passes.
    for (const QString &part : subFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        if (QFileInfo(path).isSymLink())
            return true;
    }
    return false;
}

} // namespace

QString InitSessionBddPath()
{
    recInitialisation init;
    const TIniFile ini(bddIniFileName());
    QString warning;
    if (ini.fileExists()) {
        const QString section = QStringLiteral("BDD");
        bool refused = false;
        const QString raw = ini.readString(section, QStringLiteral("PATH"), QString());
        init.bdd_path = sanitizeBddSubFolder(raw, &refused);
        // The link test needs the cleaned path, so it runs only on one that was accepted. Clearing
        // the path then makes subFolder return the default folder.
        if (!refused && throughSymLink(init.bdd_path)) {
            refused = true;
            init.bdd_path.clear();
        }
        if (refused)
            warning = QStringLiteral(
                          "Le dossier PATH \"%1\" du fichier bdd.ini est refusé : il doit désigner un sous-dossier "
                          "du dossier des bases de données.\nLa base de données par défaut est utilisée.")
                          .arg(raw);
        init.championnat_id = ini.readInteger(section, QStringLiteral("CHAMPIONNAT"), -1);
        init.structure_numec = ini.readString(section, QStringLiteral("STRUCTURE"), QString());
    }
    // The record is replaced whole, even without a file, so a second call keeps nothing of the
    // first. A refused path still leaves the championship and structure read from the file in
    // force.
    igSession.initialisation = init;
    return warning;
}

// ---------------------------------------------------------------- command line

QString applySessionArguments(const QStringList &arguments)
{
    QString last;
    for (const QString &arg : arguments) {
        const QString a = arg.toLower();
        if (a.startsWith(QLatin1String("zt_")))
            igSession.zt_serveur = a;
        else if (a.startsWith(QLatin1String("ts_")))
            igSession.ts_serveur = a;
        else if (a.startsWith(QLatin1String("mode_debug")))
            igSession.mode_debug = true;
        else if (a.startsWith(QLatin1String("mode_dev")))
            igSession.mode_developpement = true;
        // Kept whether or not the argument was recognised above.
        last = a;
    }
    return last;
}

void InitSessionParameters()
{
    igSession.poste_satellite = getPosteSatellite();
}

// ---------------------------------------------------------------- debug decorations

QString debugCaption(const QString &caption)
{
    return QStringLiteral("[!") + caption + QStringLiteral("!]");
}

QString debugString(const QString &text)
{
    return igSession.mode_debug ? debugCaption(text) : QString();
}

QString debugInt(int n)
{
    return debugString(QString::number(n));
}
