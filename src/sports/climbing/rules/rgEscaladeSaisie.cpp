/*
 * Turns the text typed in a climber's cell into values, shows those values again and saves them. A
 * row carries three numbers per climber: parsing yields them, the cell and editor texts are made
 * from them, and saving lays them over a copy of the entry's performances. That copy becomes one
 * text, which goes to the stored results first and is read back into the entry only once the
 * transaction has succeeded. A negative number stands for nothing entered, while 0 is a real
 * value.
 */
#include "sports/climbing/rules/rgEscaladeSaisie.h"

#include "core/aCommon.h"
#include "core/uDisplayValueTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSaisieMarque.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeInscription.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Lies below 0, so the "< 0" and ">= 0" tests below tell it apart from a typed 0.
constexpr int NONE = ESCALADE_AUCUNE_VALEUR;

// Each separator becomes its own slash, so "2-1-3" gives "2/1/3" and two in a row leave an empty
// part between them, which is how a missing count is typed.
QString withSlashes(QString s)
{
    static const QRegularExpression separateurs(QStringLiteral("[ ;,.:\\-]"));
    return s.replace(separateurs, QStringLiteral("/"));
}

bool isDigits(const QString &s)
{
    // Only 0 to 9 match, not the digits of other scripts, and an empty text fails; the caller
    // relies on both.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(s).hasMatch();
}

// A boulder's three counts, each read as a count of attempts; the message names the whole text.
QString escaladeBlocRefus(const QString &texte, const QString &pourquoi)
{
    return QStringLiteral("Valeur refusée : « %1 » %2. Tapez les essais du bloc (S1/S2/TOP), chacun un nombre entier "
                          "de 0 à %3, par exemple 2/1/3 ou 213, ou rien pour effacer.")
        .arg(texte, pourquoi)
        .arg(ESCALADE_ESSAIS_MAX);
}

// Two forms are read: up to three bare digits, one per count, or parts split by separators, where
// a count may have several digits. An empty text takes the second form, yields one empty part and
// returns three missing values, which erases the boulder; nullopt means refused.
std::optional<std::array<int, 3>> escaladeBloc(const QString &texte, QString *sError)
{
    std::array<int, 3> v{NONE, NONE, NONE};
    const auto refuse = [&](const QString &pourquoi) -> std::optional<std::array<int, 3>> {
        if (sError)
            *sError = escaladeBlocRefus(texte, pourquoi);
        return std::nullopt;
    };
    // a minus sign before digits is a negative number, not a separator
    static const QRegularExpression negatif(QStringLiteral("^-[0-9]+$"));
    // Must come before the separators are replaced: "-5" would otherwise become "/5" and be read
    // as 5 attempts on the second section.
    if (negatif.match(texte).hasMatch())
        return refuse(QStringLiteral("est négatif"));
    const QString s = withSlashes(texte);
    if (isDigits(s) && s.size() <= 3) {
        // In the bare form, digits not typed count as 0, not as missing: "21" gives 2, 1, 0.
        // Twelve attempts on the first section need a separator, since "12" is 1 and 2 but "12/"
        // is 12 with the other two missing.
        v = {0, 0, 0};
        for (qsizetype i = 0; i < s.size(); ++i)
            v[size_t(i)] = s.at(i).digitValue();
        return v;
    }
    const TSaisieMarque essais = escaladeSaisieMarque(mcp_Bloc);
    const QStringList parts = s.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Skipped before the check on the number of parts, so a trailing slash as in "2/1/3/" is
        // accepted. The slot keeps its missing mark.
        if (parts.at(i).isEmpty())
            continue;
        if (!isDigits(parts.at(i)))
            return refuse(QStringLiteral("n'est pas un nombre d'essais"));
        // a fourth count would be dropped: the boulder has three
        if (i >= 3)
            return refuse(QStringLiteral("a plus de trois nombres d'essais"));
        const TMarqueLue lu = lireSaisieMarque(essais, parts.at(i));
        if (lu.refusee)
            return refuse(QStringLiteral("dépasse %1 essais, le maximum pour un bloc").arg(ESCALADE_ESSAIS_MAX));
        v[size_t(i)] = lu.valeur;
    }
    return v;
}

} // namespace

// Parsing, the hint and the editor text all take their limits from here, so a change reaches the
// three together. For a boulder the result describes one count, not the whole cell, which is why
// boulder text is split before it is used.
TSaisieMarque escaladeSaisieMarque(enumModeCordee mode)
{
    switch (mode) {
    case mcp_Voie:
        return saisiePoints(0, ESCALADE_VOIE_MAX, QStringLiteral("le score d'une voie"));
    case mcp_Vitesse: {
        // a time of 0 is kept: it is not the absence of a time
        TSaisieMarque s = saisieTemps(ESCALADE_VITESSE_MAX, QStringLiteral("un temps de vitesse"));
        s.minimum = 0;
        s.zeroVide = false;
        // a run lasts seconds, never a minute: a colon there comes before the hundredths (9:13
        // is 9 s 13), as the sport writes its speed times; no other sport reads a colon so
        s.deuxPoints = dp_SecondesCentiemes;
        return s;
    }
    case mcp_Bloc:
        break;
    }
    return saisieNombre(0, ESCALADE_ESSAIS_MAX, QStringLiteral("les essais d'un bloc"));
}

QString escaladeSaisieIndication(enumModeCordee mode)
{
    switch (mode) {
    case mcp_Voie:
        return QStringLiteral("Voie — ") + indicationSaisieMarque(escaladeSaisieMarque(mode));
    case mcp_Vitesse:
        return QStringLiteral("Vitesse — ") + indicationSaisieMarque(escaladeSaisieMarque(mode));
    case mcp_Bloc:
        break;
    }
    return QStringLiteral("Bloc — essais S1/S2/TOP : 2/1/3 ou 213, chacun de 0 à %1").arg(ESCALADE_ESSAIS_MAX);
}

// An empty text is a success holding three missing values, whereas nullopt is a refusal: a caller
// that mixes them up would erase a cell on a typing error. sError is written only on refusal. A
// route or speed run uses the first slot and leaves the other two missing.
std::optional<std::array<int, 3>> parseEscaladeSaisie(enumModeCordee mode, const QString &sTexte, QString *sError)
{
    const QString texte = sTexte.trimmed();
    if (mode == mcp_Bloc)
        return escaladeBloc(texte, sError);
    const TMarqueLue lu = lireSaisieMarque(escaladeSaisieMarque(mode), texte);
    if (lu.refusee) {
        if (sError)
            *sError = lu.message;
        return std::nullopt;
    }
    std::array<int, 3> v{NONE, NONE, NONE};
    if (!lu.vide)
        v[0] = lu.valeur;
    return v;
}

// For a boulder this text parses back to the same values: 2, missing, 3 gives "2//3", and three
// missing counts give "//", which reads as nothing entered. The slashes are kept even then, so
// each count holds its place.
QString escaladeSaisieEditText(enumModeCordee mode, const std::array<int, 3> &valeurs)
{
    if (mode != mcp_Bloc)
        return texteSaisieMarque(escaladeSaisieMarque(mode), valeurs[0] < 0 ? EMPTY_INT_ID : valeurs[0]);
    const auto text = [](int n) { return n < 0 ? QString() : QString::number(n); };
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
    // Past this point a route or run has a value of 0 or more, so the missing mark is never
    // printed as a number.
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
    // For display only: a boulder with no second count reads "2 / - / 3". The editor needs the
    // other text, because the dash and spaces here would be taken as separators.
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
        // Cleared first, so a row read again keeps nothing from its previous climber, and a null
        // entry leaves three missing values.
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

// Boulders have no flag of their own: an event without them must pass nBlocs as 0, which adds no
// row. Counts above 5 are cut to 5, the speed rows are always two, and a null climber still gets
// rows, with missing values.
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

// The other climber is passed as null and so skipped. An nGrimpeur other than 1 or 2 makes both
// null: nothing is written and the result is still true.
bool saveEscaladeValeur(const recEscaladeSaisieLigne &ligne, int nGrimpeur, TInscription *inscription)
{
    return saveEscaladeSaisie({ligne}, nGrimpeur == 1 ? inscription : nullptr, nGrimpeur == 2 ? inscription : nullptr);
}

// Works in three steps whose order matters: prepare the changed texts, write them together, then
// update the entries. If the write fails, the function returns before the last step, so the
// entries still match what is stored.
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
        // the rows' values over what the entry holds: a boulder or route the grid does not show (beyond the event's
        // count) is kept, and a text that comes out as it was is not written again
        const recEscaladePerformances &avant = escaladeOf(inscription->data);
        recEscaladePerformances rec = avant;
        for (const recEscaladeSaisieLigne &l : lignes) {
            // Missing values are passed on like the others, so that a cell the user erased reaches
            // the entry too.
            const std::array<int, 3> &v = g == 0 ? l.g1 : l.g2;
            const int index = l.mode == mcp_Vitesse ? l.index * 10 + 1 : l.index;
            TRgEscaladePerformances::setPerformances(l.mode, index, v[0], v[1], v[2], rec);
        }
        // Both sides go through the same conversion, so only a difference in the values triggers a
        // write, not the way an older text was laid out.
        const QString texte = TRgEscaladePerformances::convertRecToStr(rec);
        if (texte != TRgEscaladePerformances::convertRecToStr(avant))
            ecritures.push_back({inscription, rec, texte});
    }
    // Nothing to change is a success, and no transaction is opened for it.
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

// Meant for boulder rows: the three slots are taken as attempts, so a route's score would be
// misread. The figure after "=>" is the best points, not a sum: 30, 50 and 0 end in 50, not 80.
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
