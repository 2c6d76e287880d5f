#include "uTools.h"

#include "uConstantes.h"
#include "uSession.h"
#include "uVersion.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

QString DelphiTrim(const QString &s)
{
    int b = 0;
    int e = s.size();
    while (b < e && s.at(b).unicode() <= ' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

bool isEmptyValue(const QString &s)
{
    return s == EMPTY_VALUE || DelphiTrim(s).isEmpty();
}

bool isEmptyIntValue(int n)
{
    return n < 1;
}

bool isNegativeIntValue(int n)
{
    return n < 0;
}

bool isCorrectIdInt(int n)
{
    return n != ID_NULL && n != EMPTY_INT_ID && n != CLEAR_INT_ID;
}

bool IsCorrectMandatoryString(const QString &s)
{
    return !DelphiTrim(s).isEmpty();
}

int TernaireIntEmpty(int value, int replacement)
{
    return isEmptyIntValue(value) ? replacement : value;
}

// ---------------------------------------------------------------- folders

namespace {

QString withSlash(const QString &p)
{
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

QString ensure(const QString &p)
{
    QDir().mkpath(p);
    return p;
}

QString subFolder(const QString &base)
{
    const QString sub = igSession.initialisation.bdd_path.trimmed();
    if (sub.isEmpty())
        return base;
    return withSlash(base + sub);
}

} // namespace

QString GetCommonAppDataDirectory()
{
    const QByteArray env = qgetenv("ARENOV_DATA");
    if (!env.isEmpty())
        return withSlash(ensure(QDir::cleanPath(QString::fromLocal8Bit(env))));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    ensure(base);
    return withSlash(base) + QStringLiteral("OBRIX/");
}

QString GetCommonProgramFileDirectory()
{
    return withSlash(QStringLiteral("/usr"));
}

QString GetSourceTreeDirectory()
{
#ifdef ARENOV_SOURCE_DIR
    return withSlash(QStringLiteral(ARENOV_SOURCE_DIR));
#else
    return withSlash(QDir::currentPath());
#endif
}

QString GetCommonAppDataDirectoryBdd()
{
    return subFolder(GetCommonAppDataDirectory() + QStringLiteral("BDD/"));
}

QString GetCommonAppDataDirectoryBddIni()
{
    return GetCommonAppDataDirectory() + QStringLiteral("BDD/");
}

QString GetCommonAppDataDirectoryLogs()
{
    return ensure(subFolder(GetCommonAppDataDirectory() + QStringLiteral("Logs/")));
}

QString GetCommonAppDataDirectoryRessources()
{
    if (igSession.mode_developpement)
        return GetSourceTreeDirectory() + QStringLiteral("Ressources/");
    return GetCommonAppDataDirectory() + QStringLiteral("Ressources/");
}

QString GetCommonAppDataDirectoryReport()
{
    if (igSession.mode_developpement)
        return GetSourceTreeDirectory() + QStringLiteral("Reports/");
    return GetCommonAppDataDirectory() + QStringLiteral("Report/");
}

QString GetCommonAppDataDirectoryTempFiles()
{
    return ensure(GetCommonAppDataDirectory() + QStringLiteral("TempFiles/"));
}

QString GetCommonAppDataDirectoryReportLogos()
{
    return GetCommonAppDataDirectoryReport() + QStringLiteral("Logos/");
}

QString GetCommonAppDataDirectoryReportLogosFor(const QString &structureNumec, int championnatId)
{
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

QString GetCommonAppDataDirectoryUpdate()
{
    return ensure(GetCommonAppDataDirectory() + QStringLiteral("Update/"));
}

QString GetCommonAppDataDirectoryFFNex()
{
    return GetCommonAppDataDirectory() + QStringLiteral("FFNEX/");
}

// ---------------------------------------------------------------- system

QString GetAppVersionStr()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ARENOV_VERSION_MAJOR)
        .arg(ARENOV_VERSION_MINOR)
        .arg(ARENOV_VERSION_PATCH)
        .arg(ARENOV_VERSION_BUILD);
}

QString getLocalComputerName()
{
    return QSysInfo::machineHostName().left(16);
}

QString getLocalComputerUserName()
{
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name).left(254);
    return QString::fromLocal8Bit(qgetenv("USER")).left(254);
}

QString GetMacAddress()
{
    // The interface that carries the first non-loopback address.
    const auto ifaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : ifaces) {
        if (ni.flags().testFlag(QNetworkInterface::IsLoopBack) || !ni.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        if (ni.addressEntries().isEmpty())
            continue;
        const QString hw = ni.hardwareAddress();
        const QStringList parts = hw.split(QLatin1Char(':'));
        if (parts.size() != 6)
            continue;
        return parts.join(QLatin1Char('-')).toLower();
    }
    return {};
}

bool copieFichier(const QString &source, const QString &destination)
{
    if (QFile::exists(destination))
        return false;
    return QFile::copy(source, destination);
}
