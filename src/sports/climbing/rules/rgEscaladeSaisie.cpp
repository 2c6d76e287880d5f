#include "sports/climbing/rules/rgEscaladeSaisie.h"

#include "core/aCommon.h"
#include "core/uDisplayValueTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeInscription.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

constexpr int NONE = ESCALADE_AUCUNE_VALEUR;

QString withSlashes(QString s)
{
    static const QRegularExpression separateurs(QStringLiteral("[ ;,.:\\-]"));
    return s.replace(separateurs, QStringLiteral("/"));
}

bool isDigits(const QString &s)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(s).hasMatch();
}

const QString kErreur = QStringLiteral("La saisie \"%1\" n'est pas une performance : seuls des chiffres sont "
                                       "acceptés (séparés par \"/\" pour les essais d'un bloc).");

// Digits read as a number of at most nMax; nothing beyond, so that a value too
// large for the field is refused rather than read as 0.
std::optional<int> escaladeNombre(const QString &digits, int nMax)
{
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok);
    if (!ok || v > qulonglong(nMax))
        return std::nullopt;
    return int(v);
}

// A speed time in the time coding whose hundredths stay below the no-time mark.
std::optional<int> escaladeTempsVitesse(const QString &digits)
{
    const std::optional<int> v = escaladeNombre(digits, INT_MAX);
    if (!v || convertResultatMsChronoToMs(*v) > convertResultatMsChronoToMs(ESCALADE_VITESSE_MAX))
        return std::nullopt;
    return v;
}

const QString kErreurTemps = QStringLiteral("La saisie \"%1\" n'est pas un temps : tapez par exemple 913, 9\"13, "
                                            "9.13, 9,13, 9:13 (9 secondes 13 centièmes) ou 1'05\"20.");

// A speed time typed as it is written, hours never: 9"13, 9.13 and 9,13 are
// 9 s 13 hundredths (one digit after the mark is tenths), 1'05"20 and 1:05.20
// one minute more, 1'05 a minute and 5 s; with colons alone the last group is
// the hundredths (9:13, 1:05:20). Nothing when the text is no such time.
std::optional<int> escaladeTempsSaisi(const QString &texte)
{
    const auto isDecimale = [](QChar c) { return QStringLiteral(".,\"”″").contains(c); };
    const auto isMinute = [](QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); };
    QStringList groupes;
    QString marques;
    for (const QChar c : texte) {
        if (c.isSpace())
            continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (groupes.size() == marques.size())
                groupes << QString();
            groupes.last() += c;
        } else if ((isDecimale(c) || isMinute(c) || c == QLatin1Char(':')) && groupes.size() == marques.size() + 1) {
            marques += c;
        } else {
            return std::nullopt;
        }
    }
    if (groupes.isEmpty())
        return std::nullopt;
    // the groups' units from the left: minutes, seconds, hundredths
    QString minutes, secondes, centiemes;
    const qsizetype d = std::find_if(marques.cbegin(), marques.cend(), isDecimale) - marques.cbegin();
    const bool avecMinute = std::any_of(marques.cbegin(), marques.cend(), isMinute);
    if (d < marques.size()) {
        // one decimal or second mark, the seconds before it, a minute group before them
        if (d + 1 < marques.size() || d > 1 || (d == 1 && isDecimale(marques.at(0))))
            return std::nullopt;
        secondes = groupes.at(d);
        minutes = d == 1 ? groupes.at(0) : QString();
        centiemes = groupes.size() > d + 1 ? groupes.at(d + 1) : QString();
    } else if (avecMinute) {
        if (marques.size() > 2 || marques.contains(QLatin1Char(':')) || !isMinute(marques.at(0)))
            return std::nullopt;
        minutes = groupes.at(0);
        secondes = groupes.value(1);
    } else {
        if (marques.size() > 2 || groupes.size() < 2)
            return std::nullopt;
        centiemes = groupes.last();
        secondes = groupes.at(groupes.size() - 2);
        minutes = groupes.size() == 3 ? groupes.at(0) : QString();
    }
    if (centiemes.size() > 2)
        return std::nullopt;
    const std::optional<int> m = minutes.isEmpty() ? std::optional<int>(0) : escaladeNombre(minutes, 99);
    const std::optional<int> sec =
        secondes.isEmpty() ? std::optional<int>(0) : escaladeNombre(secondes, minutes.isEmpty() ? 9999 : 59);
    if (!m || !sec)
        return std::nullopt;
    const int cc = centiemes.isEmpty() ? 0 : centiemes.toInt() * (centiemes.size() == 1 ? 10 : 1);
    return convertResultatMsToMsChrono((*m * 60 + *sec) * 100 + cc);
}

} // namespace

std::optional<std::array<int, 3>> parseEscaladeSaisie(enumModeCordee mode, const QString &sTexte, QString *sError)
{
    const QString texte = sTexte.trimmed();
    std::array<int, 3> v{NONE, NONE, NONE};
    const auto refuse = [&]() -> std::optional<std::array<int, 3>> {
        if (sError)
            *sError = kErreur.arg(texte);
        return std::nullopt;
    };
    const auto tropGrand = [&](const QString &sMax) -> std::optional<std::array<int, 3>> {
        if (sError)
            *sError =
                QStringLiteral("La saisie \"%1\" dépasse la valeur la plus grande du champ (%2).").arg(texte, sMax);
        return std::nullopt;
    };
    // a minus sign before digits is a negative number, not a separator
    static const QRegularExpression negatif(QStringLiteral("^-[0-9]+$"));
    if (negatif.match(texte).hasMatch())
        return refuse();
    if (mode == mcp_Voie) {
        if (texte.isEmpty())
            return v;
        if (!isDigits(texte))
            return refuse();
        const std::optional<int> score = escaladeNombre(texte, ESCALADE_VOIE_MAX);
        if (!score)
            return tropGrand(QStringLiteral("%1 pour le score d'une voie").arg(ESCALADE_VOIE_MAX));
        v[0] = *score;
        return v;
    }
    const QString s = withSlashes(texte);
    if (mode == mcp_Vitesse) {
        if (texte.isEmpty())
            return v;
        // digits alone are the time coding (1234 is 12" 34); written times are read as written
        std::optional<int> temps;
        if (const QString chiffres = QString(texte).remove(QLatin1Char(' ')); isDigits(chiffres)) {
            temps = escaladeTempsVitesse(chiffres);
        } else {
            temps = escaladeTempsSaisi(texte);
            if (!temps) {
                if (sError)
                    *sError = kErreurTemps.arg(texte);
                return std::nullopt;
            }
            if (*temps > ESCALADE_VITESSE_MAX)
                temps.reset();
        }
        if (!temps)
            return tropGrand(
                QStringLiteral("%1 pour un temps de vitesse").arg(convertIntegerToDisplayChrono(ESCALADE_VITESSE_MAX)));
        v[0] = *temps;
        return v;
    }
    if (isDigits(s) && s.size() <= 3) {
        v = {0, 0, 0};
        for (qsizetype i = 0; i < s.size(); ++i)
            v[size_t(i)] = s.at(i).digitValue();
        return v;
    }
    const QStringList parts = s.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty())
            continue;
        if (!isDigits(parts.at(i)))
            return refuse();
        if (i >= 3)
            continue;
        const std::optional<int> essais = escaladeNombre(parts.at(i), ESCALADE_ESSAIS_MAX);
        if (!essais)
            return tropGrand(QStringLiteral("%1 essais pour un bloc").arg(ESCALADE_ESSAIS_MAX));
        v[size_t(i)] = *essais;
    }
    return v;
}

QString escaladeSaisieEditText(enumModeCordee mode, const std::array<int, 3> &valeurs)
{
    const auto text = [](int n) { return n < 0 ? QString() : QString::number(n); };
    // a time as it reads, which the cell reads back
    if (mode == mcp_Vitesse && valeurs[0] > 0)
        return convertIntegerToDisplayChrono(valeurs[0]).remove(QLatin1Char(' '));
    if (mode != mcp_Bloc)
        return text(valeurs[0]);
    return text(valeurs[0]) + QLatin1Char('/') + text(valeurs[1]) + QLatin1Char('/') + text(valeurs[2]);
}

bool escaladeSaisieHasValue(enumModeCordee mode, const std::array<int, 3> &valeurs)
{
    if (mode != mcp_Bloc)
        return valeurs[0] >= 0;
    return valeurs[0] >= 0 || valeurs[1] >= 0 || valeurs[2] >= 0;
}

QString escaladeSaisieCellText(enumModeCordee mode, const std::array<int, 3> &valeurs)
{
    if (!escaladeSaisieHasValue(mode, valeurs))
        return QStringLiteral("Aucune");
    switch (mode) {
    case mcp_Voie:
        return QString::number(valeurs[0]);
    case mcp_Vitesse:
        return valeurs[0] == 0 ? QStringLiteral("0") : convertIntegerToDisplayChrono(valeurs[0]);
    case mcp_Bloc:
        break;
    }
    QStringList parts;
    for (int n : valeurs)
        parts << (n < 0 ? QStringLiteral("-") : QString::number(n));
    return parts.join(QStringLiteral(" / "));
}

void escaladeSaisieLire(recEscaladeSaisieLigne &ligne, const recEscaladePerformances *g1,
                        const recEscaladePerformances *g2)
{
    // speed runs are read as 11 and 21
    const int index = ligne.mode == mcp_Vitesse ? ligne.index * 10 + 1 : ligne.index;
    const auto lire = [&](const recEscaladePerformances *rec, std::array<int, 3> &v) {
        v = {NONE, NONE, NONE};
        if (!rec)
            return;
        const recEscaladeBloc b = TRgEscaladePerformances::getPerformances(ligne.mode, index, *rec);
        if (ligne.mode == mcp_Bloc)
            v = {b.section1, b.section2, b.top};
        else
            v[0] = b.value;
    };
    lire(g1, ligne.g1);
    lire(g2, ligne.g2);
}

std::vector<recEscaladeSaisieLigne> escaladeSaisieLignes(bool bDifficulte, int nVoies, bool bVitesse, int nBlocs,
                                                         const recEscaladePerformances *g1,
                                                         const recEscaladePerformances *g2)
{
    std::vector<recEscaladeSaisieLigne> lignes;
    const auto add = [&](enumModeCordee mode, int nIndex) {
        recEscaladeSaisieLigne l;
        l.mode = mode;
        l.index = nIndex;
        escaladeSaisieLire(l, g1, g2);
        lignes.push_back(l);
    };
    if (bDifficulte)
        for (int n = 1; n <= std::min(nVoies, 5); ++n)
            add(mcp_Voie, n);
    if (bVitesse)
        for (int n = 1; n <= 2; ++n)
            add(mcp_Vitesse, n);
    for (int n = 1; n <= std::min(nBlocs, 5); ++n)
        add(mcp_Bloc, n);
    return lignes;
}

bool saveEscaladeSaisie(const std::vector<recEscaladeSaisieLigne> &lignes, TInscription *g1, TInscription *g2)
{
    struct TEcriture {
        TInscription *inscription;
        recEscaladePerformances rec;
        QString texte;
    };
    std::vector<TEcriture> ecritures;
    for (int g = 0; g < 2; ++g) {
        TInscription *inscription = g == 0 ? g1 : g2;
        if (!inscription)
            continue;
        recEscaladePerformances rec = escaladeOf(inscription->data);
        TRgEscaladePerformances::clear(rec);
        for (const recEscaladeSaisieLigne &l : lignes) {
            const std::array<int, 3> &v = g == 0 ? l.g1 : l.g2;
            const int index = l.mode == mcp_Vitesse ? l.index * 10 + 1 : l.index;
            TRgEscaladePerformances::setPerformances(l.mode, index, v[0], v[1], v[2], rec);
        }
        ecritures.push_back({inscription, rec, TRgEscaladePerformances::convertRecToStr(rec)});
    }
    if (ecritures.empty())
        return true;
    if (!runWritesInTransaction(QStringLiteral("TRgEscaladeSaisie"), [&] {
            for (const TEcriture &e : ecritures)
                mustWrite(TRgEscaladePerformances::updateResultats(e.inscription->data.eleve.numec_eleve,
                                                                   e.inscription->data.competition.id,
                                                                   e.inscription->data.epreuve.id, e.texte));
        }))
        return false;
    // the entries hold what was stored, keeping their state, marks and orders
    for (TEcriture &e : ecritures)
        TRgEscaladePerformances::convertStrToRec(e.texte, escaladeOf(e.inscription->data));
    return true;
}

QString escaladeSaisiePointsText(const recEscaladeSaisieLigne &ligne)
{
    const auto texte = [](const QString &g, const std::array<int, 3> &v) {
        const recEscaladeBlocPoints p = getEscaladeBlocPoints(v[0], v[1], v[2]);
        return QStringLiteral("%1 : S1 : %2, S2 : %3, TOP : %4 => %5")
            .arg(g)
            .arg(p.section1)
            .arg(p.section2)
            .arg(p.top)
            .arg(p.best);
    };
    return texte(QStringLiteral("G1"), ligne.g1) + QStringLiteral("\r\n") + texte(QStringLiteral("G2"), ligne.g2);
}
