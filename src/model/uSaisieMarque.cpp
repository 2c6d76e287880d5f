#include "model/uSaisieMarque.h"

#include "core/uConstantes.h"
#include "core/uKindTable.h"
#include "model/uSportRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Beyond any range: digits too many to hold are refused as too large, never read as 0.
constexpr qint64 SAISIE_HORS_LIMITE = qint64(1) << 50;

QString sansEspaces(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (!c.isSpace())
            r += c;
    return r;
}

bool chiffresSeuls(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Digits (checked by the caller) as a number, SAISIE_HORS_LIMITE when too many to hold.
qint64 nombreDe(const QString &chiffres)
{
    qint64 v = 0;
    for (const QChar c : chiffres) {
        v = v * 10 + c.digitValue();
        if (v >= SAISIE_HORS_LIMITE)
            return SAISIE_HORS_LIMITE;
    }
    return v;
}

QString deuxChiffres(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The groups of a time's stored coding: hours (HHMMSSCC only), minutes, seconds, hundredths.
struct TGroupesTemps {
    qint64 heures = 0, minutes = 0, secondes = 0, centiemes = 0;
};

TGroupesTemps groupesCodes(qint64 v, eCodageTemps codage)
{
    switch (codage) {
    case ct_MinutesSecondes:
        return {0, v / 100, v % 100, 0};
    case ct_MinutesCentiemes:
        return {0, v / 10000, (v / 100) % 100, v % 100};
    case ct_Chrono:
        break;
    }
    return {v / 1000000, (v / 10000) % 100, (v / 100) % 100, v % 100};
}

// Digits alone as the stored coding of a time, in hundredths.
qint64 centiemesCodes(qint64 v, eCodageTemps codage)
{
    if (v >= SAISIE_HORS_LIMITE)
        return SAISIE_HORS_LIMITE;
    const TGroupesTemps g = groupesCodes(v, codage);
    return ((g.heures * 60 + g.minutes) * 60 + g.secondes) * 100 + g.centiemes;
}

// The groups as the digits give them, not carried over: 3'75"99, 1h75'00"00, 0'75.
QString groupesTexte(const TGroupesTemps &g, eCodageTemps codage)
{
    if (codage == ct_MinutesSecondes)
        return QString::number(g.minutes) + QLatin1Char('\'') + deuxChiffres(g.secondes);
    QString t;
    if (g.heures > 0)
        t = QString::number(g.heures) + QLatin1Char('h') + deuxChiffres(g.minutes) + QLatin1Char('\'');
    else if (g.minutes > 0)
        t = QString::number(g.minutes) + QLatin1Char('\'');
    return t + (t.isEmpty() ? QString::number(g.secondes) : deuxChiffres(g.secondes)) + QLatin1Char('"') +
           deuxChiffres(g.centiemes);
}

// Minutes or seconds past 59, in the words of a refusal; empty when neither.
QString soixanteRefus(qint64 nMinutes, qint64 nSecondes)
{
    if (nMinutes > 59 && nSecondes > 59)
        return QStringLiteral("%1 minutes et %2 secondes, les minutes et les secondes vont de 00 à 59")
            .arg(nMinutes)
            .arg(nSecondes);
    if (nMinutes > 59)
        return QStringLiteral("%1 minutes, les minutes vont de 00 à 59").arg(nMinutes);
    if (nSecondes > 59)
        return QStringLiteral("%1 secondes, les secondes vont de 00 à 59").arg(nSecondes);
    return {};
}

// Why digits alone are no time: a seconds group, or in HHMMSSCC a minutes group, of 60
// or more would be carried over into another time (37599 is no 4'15"99). Empty when they read.
QString codeRefus(qint64 v, eCodageTemps codage)
{
    if (v >= SAISIE_HORS_LIMITE)
        return {};
    const TGroupesTemps g = groupesCodes(v, codage);
    const QString pourquoi = soixanteRefus(codage == ct_Chrono ? g.minutes : 0, g.secondes);
    return pourquoi.isEmpty() ? QString() : QStringLiteral("se lirait %1 : %2").arg(groupesTexte(g, codage), pourquoi);
}

// A time written as the cell writes it, in hundredths: 38"52, 38.52 and 38,52 are
// 38 s 52 (one digit after the mark is tenths), 1'05"30 and 1:05.30 a minute more,
// 1'05 and 1:05 a minute and 5 s, 1:05:30 an hour, 5 min and 30 s (1:05:30.25 with
// its hundredths). Where colons are read before the hundredths (dp_SecondesCentiemes),
// with colons alone the last group is the hundredths: 9:13, 1:05:20. Nothing when the
// text is no such time; sPourquoi says why when its minutes or seconds go past 59.
std::optional<qint64> centiemesEcrits(QString texte, eLectureDeuxPoints deuxPoints, QString &sPourquoi)
{
    // two apostrophes for the seconds' mark
    texte.replace(QStringLiteral("''"), QStringLiteral("\""));
    texte.replace(QString(2, QChar(0x2019)), QStringLiteral("\""));
    const auto isDecimale = [](QChar c) { return QStringLiteral(".,\"”″").contains(c); };
    const auto isMinute = [](QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x2032); };
    const QChar colon = QLatin1Char(':');
    QStringList groupes;
    QString marques;
    for (const QChar c : texte) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (groupes.size() == marques.size())
                groupes << QString();
            groupes.last() += c;
        } else if ((isDecimale(c) || isMinute(c) || c == colon) && groupes.size() == marques.size() + 1) {
            marques += c;
        } else {
            return std::nullopt;
        }
    }
    if (groupes.isEmpty())
        return std::nullopt;
    // the groups' units from the left: hours, minutes, seconds, hundredths
    QString heures, minutes, secondes, centiemes;
    const qsizetype d = std::find_if(marques.cbegin(), marques.cend(), isDecimale) - marques.cbegin();
    const bool avecMinute = std::any_of(marques.cbegin(), marques.cend(), isMinute);
    if (d < marques.size()) {
        // one decimal or second mark, the last; the seconds before it, the minutes before
        // them (after ' or :), the hours before two colons
        if (d + 1 < marques.size() || d > 2)
            return std::nullopt;
        if (d == 2 && (marques.at(0) != colon || marques.at(1) != colon || deuxPoints == dp_SecondesCentiemes))
            return std::nullopt;
        secondes = groupes.at(d);
        minutes = d >= 1 ? groupes.at(d - 1) : QString();
        heures = d == 2 ? groupes.at(0) : QString();
        centiemes = groupes.value(d + 1);
    } else if (avecMinute) {
        // 1'05: minutes and seconds
        if (marques.size() != 1 || !isMinute(marques.at(0)))
            return std::nullopt;
        minutes = groupes.at(0);
        secondes = groupes.value(1);
    } else {
        // colons alone, each between two groups
        if (marques.size() > 2 || groupes.size() != marques.size() + 1)
            return std::nullopt;
        if (deuxPoints == dp_SecondesCentiemes) {
            centiemes = groupes.last();
            secondes = groupes.at(groupes.size() - 2);
            minutes = groupes.size() == 3 ? groupes.at(0) : QString();
        } else {
            secondes = groupes.last();
            minutes = groupes.at(groupes.size() - 2);
            heures = groupes.size() == 3 ? groupes.at(0) : QString();
        }
    }
    if (centiemes.size() > 2 || heures.size() > 4 || minutes.size() > (heures.isEmpty() ? 4 : 2) ||
        secondes.size() > (minutes.isEmpty() ? 6 : 2))
        return std::nullopt;
    const qint64 h = heures.isEmpty() ? 0 : nombreDe(heures);
    const qint64 m = minutes.isEmpty() ? 0 : nombreDe(minutes);
    const qint64 s = secondes.isEmpty() ? 0 : nombreDe(secondes);
    // seconds under a minute once the minutes are written, minutes under an hour once the hours are
    sPourquoi = soixanteRefus(heures.isEmpty() ? 0 : m, minutes.isEmpty() ? 0 : s);
    if (!sPourquoi.isEmpty()) {
        sPourquoi = QStringLiteral("n'est pas un temps : ") + sPourquoi;
        return std::nullopt;
    }
    const qint64 cc = centiemes.isEmpty() ? 0 : nombreDe(centiemes) * (centiemes.size() == 1 ? 10 : 1);
    return ((h * 60 + m) * 60 + s) * 100 + cc;
}

// A number written with a decimal mark (or the metre's "m" for a distance) and at
// most two decimals, in hundredths: 4,26 426, 4.5 450, 4m26 426, 4m 400; nothing
// when the text is no such number. Digits alone are not read here.
std::optional<qint64> centiemesDecimaux(QString t, bool bMetres)
{
    if (bMetres && t.endsWith(QLatin1Char('m'), Qt::CaseInsensitive)) {
        t.chop(1);
        if (chiffresSeuls(t))
            return nombreDe(t) >= SAISIE_HORS_LIMITE / 100 ? SAISIE_HORS_LIMITE : nombreDe(t) * 100;
    }
    qsizetype mark = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool isMark = c == QLatin1Char(',') || c == QLatin1Char('.') ||
                            (bMetres && (c == QLatin1Char('m') || c == QLatin1Char('M')));
        if (!isMark)
            continue;
        if (mark >= 0)
            return std::nullopt;
        mark = i;
    }
    if (mark < 0)
        return std::nullopt;
    const QString entiers = t.left(mark), decimales = t.mid(mark + 1);
    if ((!entiers.isEmpty() && !chiffresSeuls(entiers)) || (!decimales.isEmpty() && !chiffresSeuls(decimales)) ||
        decimales.size() > 2 || (entiers.isEmpty() && decimales.isEmpty()))
        return std::nullopt;
    const qint64 e = entiers.isEmpty() ? 0 : nombreDe(entiers);
    if (e >= SAISIE_HORS_LIMITE / 100)
        return SAISIE_HORS_LIMITE;
    const qint64 d = decimales.isEmpty() ? 0 : nombreDe(decimales) * (decimales.size() == 1 ? 10 : 1);
    return e * 100 + d;
}

bool isTemps(const TSaisieMarque &s)
{
    return s.nature == ns_Temps;
}

bool isMetres(const TSaisieMarque &s)
{
    return s.nature == ns_Distance || s.nature == ns_Hauteur;
}

// What the typed text reads as, before the range: hundredths for a time, the stored value
// otherwise. Nothing when it is no such value; sPourquoi then says why when a time's
// minutes or seconds go past 59.
std::optional<qint64> grandeurLue(const TSaisieMarque &s, const QString &t, QString &sPourquoi)
{
    if (chiffresSeuls(t)) {
        if (!isTemps(s))
            return nombreDe(t);
        sPourquoi = codeRefus(nombreDe(t), s.codage);
        if (!sPourquoi.isEmpty())
            return std::nullopt;
        return centiemesCodes(nombreDe(t), s.codage);
    }
    if (isTemps(s))
        return centiemesEcrits(t, s.deuxPoints, sPourquoi);
    if (isMetres(s) || s.nature == ns_Note)
        return centiemesDecimaux(t, isMetres(s));
    return std::nullopt;
}

qint64 grandeurDe(const TSaisieMarque &s, int nValeur)
{
    return isTemps(s) ? tempsCentiemes(nValeur, s.codage) : qint64(nValeur);
}

QString tempsTexte(qint64 centiemes, eCodageTemps codage)
{
    const qint64 secondes = centiemes / 100;
    if (codage == ct_MinutesSecondes)
        return QString::number(secondes / 60) + QLatin1Char('\'') + deuxChiffres(secondes % 60);
    if (secondes < 60)
        return QString::number(secondes) + QLatin1Char('"') + deuxChiffres(centiemes % 100);
    return QString::number(secondes / 60) + QLatin1Char('\'') + deuxChiffres(secondes % 60) + QLatin1Char('"') +
           deuxChiffres(centiemes % 100);
}

QString centiemesTexte(qint64 n, QChar virgule)
{
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(n) / 100) + virgule +
           deuxChiffres(std::abs(n) % 100);
}

// A value (hundredths for a time) as the messages and hints write it.
QString grandeurTexte(const TSaisieMarque &s, qint64 g)
{
    switch (s.nature) {
    case ns_Temps:
        return tempsTexte(g, s.codage);
    case ns_Distance:
    case ns_Hauteur:
        return centiemesTexte(g, QLatin1Char(',')) + QStringLiteral(" m");
    case ns_Note:
        return centiemesTexte(g, QLatin1Char('.'));
    case ns_Points:
    case ns_Nombre:
        break;
    }
    return QString::number(g);
}

QString nomNature(const TSaisieMarque &s)
{
    switch (s.nature) {
    case ns_Temps:
        return QStringLiteral("un temps");
    case ns_Distance:
        return QStringLiteral("une distance");
    case ns_Hauteur:
        return QStringLiteral("une hauteur");
    case ns_Note:
        return QStringLiteral("une note");
    case ns_Points:
        return QStringLiteral("un nombre entier de points");
    case ns_Nombre:
        break;
    }
    return QStringLiteral("un nombre entier");
}

// The usual examples, when the range holds their value.
QString exemplesUsuels(const TSaisieMarque &s)
{
    switch (s.nature) {
    case ns_Temps:
        if (s.codage == ct_MinutesSecondes)
            return QStringLiteral("12'30, 12:30 ou 1230 (minutes et secondes)");
        return s.deuxPoints == dp_SecondesCentiemes ? QStringLiteral("9\"13, 9.13, 9:13 ou 913, 1'05\"30")
                                                    : QStringLiteral("38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30");
    case ns_Distance:
        return QStringLiteral("4,26, 4.26, 4m26 ou 426");
    case ns_Hauteur:
        return QStringLiteral("1,45, 1.45, 1m45 ou 145");
    case ns_Note:
        return QStringLiteral("15.50, 15,5 ou 1550");
    case ns_Points:
    case ns_Nombre:
        break;
    }
    return {};
}

// The value (hundredths for a time) of the usual examples.
qint64 exempleUsuel(const TSaisieMarque &s)
{
    switch (s.nature) {
    case ns_Temps:
        return s.codage == ct_MinutesSecondes ? 75000 : 3852;
    case ns_Distance:
        return 426;
    case ns_Hauteur:
        return 145;
    case ns_Note:
        return 1550;
    case ns_Points:
    case ns_Nombre:
        break;
    }
    return 0;
}

bool auPas(const TSaisieMarque &s, int nValeur)
{
    return s.pas <= 1 || nValeur % s.pas == 0;
}

// Examples of a value the range holds: the usual ones when it holds theirs, else of its middle on the step.
QString exemples(const TSaisieMarque &s)
{
    const qint64 usuel = exempleUsuel(s);
    const qint64 bas = grandeurDe(s, s.minimum), haut = grandeurDe(s, s.maximum);
    const auto stocke = [&](qint64 g) { return isTemps(s) ? tempsCode(g, s.codage) : int(g); };
    if (usuel == 0 || (usuel >= bas && usuel <= haut && auPas(s, stocke(usuel))))
        return exemplesUsuels(s);
    qint64 g = bas + (haut - bas) / 2;
    if (s.pas > 1 && !isTemps(s))
        g -= g % s.pas;
    const QString chiffres = QString::number(stocke(g));
    const QString entiers = QString::number(g / 100), centiemes = deuxChiffres(g % 100);
    switch (s.nature) {
    case ns_Temps:
        return tempsTexte(g, s.codage) + QStringLiteral(" ou ") + chiffres;
    case ns_Distance:
    case ns_Hauteur:
        return QStringLiteral("%1,%2, %1.%2, %1m%2 ou %3").arg(entiers, centiemes, chiffres);
    case ns_Note:
        // 7.50 is also written 7,5
        return QStringLiteral("%1.%2, %1,%3 ou %4")
            .arg(entiers, centiemes, g % 10 == 0 ? QString::number(g % 100 / 10) : centiemes, chiffres);
    case ns_Points:
    case ns_Nombre:
        break;
    }
    return {};
}

QString etendue(const TSaisieMarque &s)
{
    QString e = QStringLiteral("de %1 à %2")
                    .arg(grandeurTexte(s, grandeurDe(s, s.minimum)), grandeurTexte(s, grandeurDe(s, s.maximum)));
    if (s.pas > 1)
        e += QStringLiteral(" par pas de ") + grandeurTexte(s, grandeurDe(s, s.pas));
    return e;
}

// What to type, after "Tapez ".
QString aTaper(const TSaisieMarque &s)
{
    const QString e = exemples(s);
    QString r = nomNature(s) + QLatin1Char(' ') + etendue(s);
    if (!e.isEmpty())
        r += QStringLiteral(", par exemple ") + e;
    return r;
}

QString refus(const TSaisieMarque &s, const QString &texte, const QString &pourquoi)
{
    return QStringLiteral("Valeur refusée : « %1 » %2. Tapez %3%4.")
        .arg(texte, pourquoi, aTaper(s), s.effacable ? QStringLiteral(", ou rien pour effacer") : QString());
}

QString pour(const TSaisieMarque &s)
{
    return s.epreuve.isEmpty() ? QStringLiteral("admis") : QStringLiteral("pour ") + s.epreuve;
}

} // namespace

namespace {

// A mark from its smallest unit up, 0 being no mark.
TSaisieMarque saisieCentiemes(eNatureSaisie nature, int nMaximum, const QString &sEpreuve)
{
    TSaisieMarque s;
    s.nature = nature;
    s.minimum = 1;
    s.maximum = nMaximum;
    s.zeroVide = true;
    s.epreuve = sEpreuve;
    return s;
}

} // namespace

TSaisieMarque saisieTemps(int nMaximum, const QString &sEpreuve, eCodageTemps codage)
{
    TSaisieMarque s = saisieCentiemes(ns_Temps, nMaximum, sEpreuve);
    s.codage = codage;
    return s;
}

TSaisieMarque saisieDistance(int nMaximum, const QString &sEpreuve)
{
    return saisieCentiemes(ns_Distance, nMaximum, sEpreuve);
}

TSaisieMarque saisieHauteur(int nMaximum, const QString &sEpreuve)
{
    return saisieCentiemes(ns_Hauteur, nMaximum, sEpreuve);
}

TSaisieMarque saisieNote(int nMaximum, const QString &sEpreuve)
{
    return saisieCentiemes(ns_Note, nMaximum, sEpreuve);
}

TSaisieMarque saisiePoints(int nMinimum, int nMaximum, const QString &sEpreuve)
{
    TSaisieMarque s = saisieNombre(nMinimum, nMaximum, sEpreuve);
    s.nature = ns_Points;
    return s;
}

TSaisieMarque saisieNombre(int nMinimum, int nMaximum, const QString &sEpreuve)
{
    TSaisieMarque s;
    s.minimum = nMinimum;
    s.maximum = nMaximum;
    s.epreuve = sEpreuve;
    return s;
}

TSaisieMarque saisieLaPlusLarge(eNatureSaisie nature)
{
    switch (nature) {
    case ns_Temps:
        return saisieTemps(tempsCode(qint64(24) * 3600 * 100 - 1));
    case ns_Distance:
        return saisieDistance(99999);
    case ns_Hauteur:
        return saisieHauteur(99999);
    case ns_Note:
        return saisieNote(999999999);
    case ns_Points:
        return saisiePoints(0, 999999999);
    case ns_Nombre:
        break;
    }
    return saisieNombre(0, 999999999);
}

int tempsCode(qint64 nCentiemes, eCodageTemps codage)
{
    if (nCentiemes <= 0)
        return 0;
    const qint64 secondes = nCentiemes / 100, cc = nCentiemes % 100;
    switch (codage) {
    case ct_MinutesSecondes:
        return int((secondes / 60) * 100 + secondes % 60);
    case ct_MinutesCentiemes:
        return int((secondes / 60) * 10000 + (secondes % 60) * 100 + cc);
    case ct_Chrono:
        break;
    }
    return int((secondes / 3600) * 1000000 + ((secondes % 3600) / 60) * 10000 + (secondes % 60) * 100 + cc);
}

qint64 tempsCentiemes(int nValeur, eCodageTemps codage)
{
    return nValeur <= 0 ? 0 : centiemesCodes(nValeur, codage);
}

TMarqueLue lireSaisieMarque(const TSaisieMarque &s, const QString &sTexte)
{
    TMarqueLue r;
    const QString texte = sTexte.trimmed();
    const QString t = sansEspaces(texte);
    if (t.isEmpty() && s.effacable) {
        r.vide = true;
        return r;
    }
    const auto refuse = [&](const QString &pourquoi) {
        r.refusee = true;
        r.pourquoi = pourquoi;
        r.message = refus(s, texte, pourquoi);
        return r;
    };
    QString pourquoi;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QChar(0x2212))) {
        // a minus sign before a mark: a performance is never negative
        if ((grandeurLue(s, t.mid(1), pourquoi) || !pourquoi.isEmpty()) && s.minimum >= 0)
            return refuse(QStringLiteral("est négatif"));
        return refuse(QStringLiteral("n'est pas ") + nomNature(s));
    }
    const std::optional<qint64> g = grandeurLue(s, t, pourquoi);
    if (!g)
        return refuse(pourquoi.isEmpty() ? QStringLiteral("n'est pas ") + nomNature(s) : pourquoi);
    if (*g == 0 && s.zeroVide && !s.zeroMarque && s.effacable) {
        r.vide = true;
        return r;
    }
    // digits alone are read back in the cell's own form, so that the user sees what they mean
    const bool relu = *g < SAISIE_HORS_LIMITE && chiffresSeuls(t) && s.nature != ns_Nombre && s.nature != ns_Points;
    QString lu = relu ? QStringLiteral("(soit %1) ").arg(grandeurTexte(s, *g)) : QString();
    // a time written with colons reads one way of several (1:05:30 an hour, 5 min and 30 s): the refusal says which,
    // as a reading refused for its minutes or seconds does
    if (isTemps(s) && t.contains(QLatin1Char(':')) && *g < SAISIE_HORS_LIMITE)
        lu = QStringLiteral("se lirait %1 : ")
                 .arg(s.codage == ct_Chrono ? groupesTexte(groupesCodes(tempsCode(*g, s.codage), s.codage), s.codage)
                                            : grandeurTexte(s, *g));
    if (*g > grandeurDe(s, s.maximum))
        return refuse(
            lu + QStringLiteral("dépasse %1, le maximum %2").arg(grandeurTexte(s, grandeurDe(s, s.maximum)), pour(s)));
    if (*g < grandeurDe(s, s.minimum))
        return refuse(lu + QStringLiteral("est en dessous de %1, le minimum %2")
                               .arg(grandeurTexte(s, grandeurDe(s, s.minimum)), pour(s)));
    if (isTemps(s) && s.codage == ct_MinutesSecondes && *g % 100 != 0)
        return refuse(QStringLiteral("a des centièmes : ce temps se saisit à la seconde"));
    r.valeur = isTemps(s) ? tempsCode(*g, s.codage) : int(*g);
    if (!auPas(s, r.valeur))
        return refuse(lu + QStringLiteral("n'est pas un multiple de ") + grandeurTexte(s, grandeurDe(s, s.pas)));
    return r;
}

QString texteSaisieMarque(const TSaisieMarque &s, int nValeur)
{
    if (nValeur == EMPTY_INT_ID || (s.zeroMarque ? nValeur < 0 : s.zeroVide && nValeur <= 0))
        return {};
    if (nValeur < 0)
        return QString::number(nValeur); // a stored value out of any range, shown as it is
    const qint64 g = grandeurDe(s, nValeur);
    return isMetres(s) ? centiemesTexte(g, QLatin1Char(',')) : grandeurTexte(s, g);
}

QString indicationSaisieMarque(const TSaisieMarque &s)
{
    switch (s.nature) {
    case ns_Temps:
        return QStringLiteral("Temps : %1 — %2").arg(exemples(s), etendue(s));
    case ns_Distance:
        return QStringLiteral("Distance : %1 — %2").arg(exemples(s), etendue(s));
    case ns_Hauteur:
        return QStringLiteral("Hauteur : %1 — %2").arg(exemples(s), etendue(s));
    case ns_Note:
        return QStringLiteral("Note : %1 — %2").arg(exemples(s), etendue(s));
    case ns_Points:
        return QStringLiteral("Points : un nombre entier %1").arg(etendue(s));
    case ns_Nombre:
        break;
    }
    return QStringLiteral("Nombre entier %1").arg(etendue(s));
}

int metresLibelle(const QString &sLibelle)
{
    static const QRegularExpression distance(QStringLiteral("(?:(\\d+)\\s*[x×]\\s*)?(\\d+)\\s*m(?![[:alpha:]])"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = distance.match(sLibelle);
    if (!m.hasMatch())
        return 0;
    const int fois = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
    return fois * m.captured(2).toInt();
}

void registerKindSaisie(eChampionnatSports kind, const TKindSaisie &saisie)
{
    registeredKindValues<TKindSaisie>().set(kind, saisie);
}

TSaisieMarque saisieMarque(eChampionnatSports kind, const rInscription &r)
{
    if (const TKindSaisie *k = registeredKindValues<TKindSaisie>().find(kind); k && k->marque) {
        TSaisieMarque s = k->marque(r);
        if (s.pas <= 1)
            s.pas = k->pas;
        if (k->zeroMarque) {
            s.zeroMarque = true;
            s.zeroVide = false;
            s.minimum = std::min(s.minimum, 0);
        }
        return s;
    }
    switch (sportRules(kind).marque(r).nature) {
    case nm_Temps:
        return saisieLaPlusLarge(ns_Temps);
    case nm_Distance:
        return saisieLaPlusLarge(ns_Distance);
    case nm_Hauteur:
        return saisieLaPlusLarge(ns_Hauteur);
    case nm_Points:
        break;
    }
    return saisieLaPlusLarge(ns_Points);
}

TSaisieMarque saisieMarque(eChampionnatSports kind, const rInscription &r, const QString &sNom)
{
    if (const TKindSaisie *k = registeredKindValues<TKindSaisie>().find(kind))
        if (const auto it = k->autres.find(sNom); it != k->autres.end() && it->second)
            return it->second(r);
    return saisieLaPlusLarge(ns_Nombre);
}

bool zeroEstUneMarque(eChampionnatSports kind)
{
    const TKindSaisie *k = registeredKindValues<TKindSaisie>().find(kind);
    return k && k->zeroMarque;
}

bool estUnePerformance(eChampionnatSports kind, int nValeur)
{
    return nValeur > 0 || (nValeur == 0 && zeroEstUneMarque(kind));
}
