/*
 * The jury's fixed keys are listed and made readable here, and its stopwatch trials are stored as
 * numbered rows of the same jury table. A trial is one text value whose fields are joined by a
 * separator, under a key made of a prefix and the trial number. Writing checks the fields, settles
 * the number and builds the value; reading fetches the values of a date and splits them again.
 * Both sides depend on the field order of ejcdIndexes.
 */
#include "sports/swimming/rules/aNatationJury.h"

#include "core/DataModSGBD.h"

#include <algorithm>

namespace {

// The keys of the date's trials, in key order.
QStringList chronoRows(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                       const QString &sColumn)
{
    if (!iAccessDB)
        return {};
    // A column name cannot be a bound parameter, so it is joined into the text; the callers here
    // pass only CLE or VALEUR. The prefix test leaves out the other jury keys of the same date.
    const QString sql = QStringLiteral("SELECT ") + sColumn +
                        QStringLiteral(" FROM CHAMPIONNATS_NATATION_JURY WHERE CHAMPIONNATS_ID = ?"
                                       " AND STRUCTURES_NUMEC = ? AND DATE_REFERENCE = ? AND CLE STARTING WITH ?"
                                       " ORDER BY CLE ASC");
    try {
        return iAccessDB->getQueryList(
            sql, {SqlInt(nChampionnatId), SqlStr(sStructureNumec), SqlDate(dtReference), JURY_ESSAI_CHRONO_PREFIX});
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("getChampionnatJuryChronoParametre"), e, sql);
        return {};
    }
}

} // namespace
const QStringList &championnatJuryKeys()
{
    static const QStringList keys = {
        QStringLiteral("CHAMPIONNAT_TITRE"),
        QStringLiteral("HEURE_DEBUT"),
        QStringLiteral("HEURE_FIN"),
        QStringLiteral("DESIGNATION_DE_LA_RENCONTRE"),
        QStringLiteral("LIEU_DE_LA_RENCONTRE"),
        QStringLiteral("DIRECTEUR_DE_REUNION"),
        QStringLiteral("DELEGUE_FEDERAL"),
        QStringLiteral("JUGE_ARBITRE_OBRIX"),
        QStringLiteral("STARTERS"),
        QStringLiteral("JUGES_DE_NAGES"),
        QStringLiteral("INSPECTEURS_VIRAGES"),
        QStringLiteral("CHAMBRE_D_APPEL"),
        QStringLiteral("CHRONOMETRAGE_ELECTRIQUE"),
        QStringLiteral("SECRETARIAT"),
        QStringLiteral("SPEAKERS"),
        QStringLiteral("SELECTIONNEUR_FISEC"),
        QStringLiteral("PROTOCOLE"),
        QStringLiteral("AFFICHAGE"),
        QStringLiteral("NAVETTES"),
    };
    return keys;
}

QString championnatJuryToStr(const QString &sKey)
{
    QString s = sKey;
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    // This must follow the replacement of underscores, because it looks for a blank:
    // CHAMBRE_D_APPEL becomes CHAMBRE D APPEL, then CHAMBRE D'APPEL.
    s.replace(QStringLiteral("D APPEL"), QStringLiteral("D'APPEL"));
    return s;
}

QString championnatJuryChronoKey(int nEssai)
{
    // The leading zero keeps the text order of the keys equal to the number order up to 99: trial
    // 8 gives ESSAI_CHRONO_08, which sorts before ESSAI_CHRONO_10.
    return JURY_ESSAI_CHRONO_PREFIX + (nEssai >= 0 && nEssai < 10 ? QStringLiteral("0") : QString()) +
           QString::number(nEssai);
}

int getChampionnatJuryChronoMaxEssaiId(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference)
{
    int nMax = 1;
    for (const QString &key : chronoRows(sStructureNumec, nChampionnatId, dtReference, QStringLiteral("CLE"))) {
        bool ok = false;
        const int n = key.mid(JURY_ESSAI_CHRONO_PREFIX.size()).toInt(&ok);
        // One unreadable number stops the search, as the largest can then no longer be known and a
        // new trial could take a number already in use.
        if (!ok)
            return JURY_ESSAI_ILLISIBLE;
        // The numbers are compared rather than taking the last key, since as text ESSAI_CHRONO_100
        // sorts before ESSAI_CHRONO_99.
        nMax = std::max(nMax, n);
    }
    return nMax;
}

bool isChampionnatJuryChronoTextValid(const QString &sText)
{
    return !sText.contains(JURY_CHRONO_SEPARATEUR);
}

bool setChampionnatJuryChronoParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                       int nEssai, const QString &sClub, const QString &sFonction,
                                       const QString &sChrono, const QString &sCarte, const QString &sOfficiel)
{
    // The order is that of ejcdIndexes after the number, not that of the parameters. Changing it
    // would shift the fields of every trial already stored.
    const QStringList fields = {sOfficiel, sCarte, sChrono, sFonction, sClub};
    if (!std::all_of(fields.begin(), fields.end(), isChampionnatJuryChronoTextValid))
        return false;
    if (nEssai == JURY_ESSAI_NOUVEAU) {
        const int nMax = getChampionnatJuryChronoMaxEssaiId(sStructureNumec, nChampionnatId, dtReference);
        if (nMax == JURY_ESSAI_ILLISIBLE)
            return false;
        // With 7 as the largest stored number, the new trial becomes 8.
        nEssai = nMax + 1;
    }
    QString value = QString::number(nEssai) + JURY_CHRONO_SEPARATEUR;
    // Each field ends with a separator, the last one too, so a complete value splits into seven
    // parts, the seventh empty. The reader needs only the first six.
    for (const QString &field : fields)
        value += field.trimmed() + JURY_CHRONO_SEPARATEUR;
    return setChampionnatJuryParametre(sStructureNumec, nChampionnatId, dtReference, championnatJuryChronoKey(nEssai),
                                       value);
}

QStringList getChampionnatJuryChronoParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference)
{
    return chronoRows(sStructureNumec, nChampionnatId, dtReference, QStringLiteral("VALEUR"));
}

QString extractChampionnatJuryChronoData(const QString &sValue, ejcdIndexes field)
{
    const QStringList parts = sValue.split(JURY_CHRONO_SEPARATEUR);
    if (parts.size() < 6)
        return JURY_CHRONO_LISTE_INCOMPLETE;
    return parts.at(field);
}

rJuryChrono championnatJuryChronoFromValue(const QString &sValue)
{
    rJuryChrono r;
    // For an incomplete value the label returned is not a number, so index_ becomes 0 while the
    // five texts all show the label.
    r.index_ = extractChampionnatJuryChronoData(sValue, ejcdIndex).toInt();
    r.officiel = extractChampionnatJuryChronoData(sValue, ejcdOfficiel);
    r.carte = extractChampionnatJuryChronoData(sValue, ejcdCarte);
    r.chrono = extractChampionnatJuryChronoData(sValue, ejcdChrono);
    r.fonction = extractChampionnatJuryChronoData(sValue, ejcdFonction);
    r.club = extractChampionnatJuryChronoData(sValue, ejcdClub);
    return r;
}
