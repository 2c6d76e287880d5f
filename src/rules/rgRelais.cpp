/*
 * Checks whether a relay has an allowed make-up and keeps an index of relay members by round. For
 * a check, the entry list gives the kind, whose rules apply, and the counts of the relay; the
 * tests pass their outcome to a TVerdict, which writes into the caller's result and report. Tests
 * go on after a failure, so the status stays false and the message is that of the latest one. The
 * other entry points wrap this check and hand back the result, its status or the report. The index
 * stands apart: it is filled from an entry list and points at its entries, which must outlive it.
 */
#include "rules/rgRelais.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uKindEquipes.h"
#include "rules/uEpreuvesParametres.h"

namespace {

// Sizes used where the event sets none. In a mixed relay whose kind has no mixed limits of its
// own, they allow 2 to 3 girls and 2 to 3 boys, through halfUp.
constexpr int RELAIS_MIN_DEFAUT = 4;
constexpr int RELAIS_MAX_DEFAUT = 5;

// Half of n rounded up: 4 gives 2 and 5 gives 3, where plain integer division would give 2 for
// both. With an odd maximum, either sex may thus hold the extra place.
int halfUp(int n)
{
    return (n + 1) / 2;
}

// Records failures: each overwrites the message, so it holds the last one.
class TVerdict {
public:
    // The result and the report belong to the caller and must live as long as this object. The
    // methods can be const because they write through the reference and the pointer.
    TVerdict(recRelaisCorrect &result, QStringList *report) : FResult(result), FReport(report) {}
    void line(const QString &text) const { addFeedback(FReport, text); }
    // Here the status can go to false but not back, so a later test that holds cannot hide an
    // earlier failure. The caller sets it to true before the first test.
    void fail(const QString &message) const
    {
        FResult.status = false;
        FResult.message = message;
    }
    void failWithLine(const QString &message, const QString &text) const
    {
        fail(message);
        line(text);
    }
    // A limit test: the failure line and message, or the line that says it holds.
    void check(bool bFails, const QString &message, const QString &failure, const QString &success) const
    {
        // bFails is the failing condition, not the valid one: callers pass "below the minimum" or
        // "above the maximum", which leaves the limit itself allowed.
        if (bFails)
            failWithLine(message, QStringLiteral("Erreur : ") + failure);
        else
            line(success);
    }

private:
    recRelaisCorrect &FResult;
    QStringList *FReport;
};

// The two tests are independent and a number equal to a limit passes: with limits 4 and 5, 3
// members fail the first test and 6 fail the second.
void checkLimits(const TVerdict &v, int nMembres, int nMin, int nMax)
{
    const QString n = QString::number(nMembres);
    v.check(
        nMembres < nMin, QStringLiteral(" pas assez de membres (min %1) !").arg(nMin),
        QStringLiteral("Le nombre (%1) de membres dans le relais est inférieur au minimum %2").arg(n).arg(nMin),
        QStringLiteral("Le nombre (%1) de membres dans le relais est bien supérieur au minimum %2").arg(n).arg(nMin));
    v.check(
        nMembres > nMax, QStringLiteral(" trop de membres (max %1) !").arg(nMax),
        QStringLiteral("Le nombre (%1) de membres dans le relais est supérieur au maximum %2").arg(n).arg(nMax),
        QStringLiteral("Le nombre (%1) de membres dans le relais est bien inférieur au maximum %2").arg(n).arg(nMax));
}

void checkMixte(const TVerdict &v, const recRelaisInfos &infos, int nMinMixte, int nMaxMixte)
{
    // bMin picks the limit, the direction of the comparison and the wording together, so that the
    // three stay in step.
    const auto test = [&](int nb, bool bMin, const char *who, const char *message) {
        const int limit = bMin ? nMinMixte : nMaxMixte;
        const QString what = QStringLiteral("RELAIS MIXTE : Le nombre (%1) de membres %2 dans le relais est ")
                                 .arg(nb)
                                 .arg(QLatin1String(who));
        const QString bound = bMin ? QStringLiteral("minimum %1").arg(limit) : QStringLiteral("maximum %1").arg(limit);
        v.check(bMin ? nb < limit : nb > limit, QString::fromUtf8(message),
                what + (bMin ? QStringLiteral("inférieur au ") : QStringLiteral("supérieur au ")) + bound,
                what + (bMin ? QStringLiteral("bien supérieur au ") : QStringLiteral("bien inférieur au ")) + bound);
    };
    // Minimums come before maximums, so a surplus replaces a shortage in the message. With limits
    // 2 and 3, 5 girls and 1 boy first give too few boys, then too many girls; the second message
    // remains, while the report gets both lines.
    test(infos.membres.filles, true, "FILLES", " MIXTE : pas assez de filles !");
    test(infos.membres.garcons, true, "GARCONS", " MIXTE : pas assez de garcons !");
    test(infos.membres.filles, false, "FILLES", " MIXTE : trop de filles !");
    test(infos.membres.garcons, false, "GARCONS", " MIXTE : trop de garcons !");
}

void checkCategories(const TVerdict &v, const TKindRelais &regles, const recRelaisInfos &infos, const QString &sToken)
{
    // An empty list from the kind changes nothing. With several categories over their limit, each
    // gets a report line and the last gives the message. The function is optional for a kind, so
    // the caller tests that it is set before coming here.
    for (const QString &categorie : regles.categoriesEnTrop(infos, sToken)) {
        const QString message =
            QStringLiteral(" Le nombre de membres %1 dans le relais est supérieur au maximum !").arg(categorie);
        v.failWithLine(message, QStringLiteral("Erreur : ") + message);
    }
}

// The kind's fixed sizes: the message of the last failure, no report line.
void checkFixe(const TVerdict &v, const TKindRelais &regles, const recRelaisInfos &infos, bool bMixte)
{
    const int membres = infos.membres.filles + infos.membres.garcons;
    if (membres < regles.min)
        v.fail(QStringLiteral(" pas assez de membres (min %1) !").arg(regles.min));
    if (membres > regles.max)
        v.fail(QStringLiteral(" trop de membres (max %1) !").arg(regles.max));
    // Girls are tested before boys: with limits 2 and 3, 1 girl and 5 boys end with the message
    // about the boys.
    if (bMixte) {
        if (infos.membres.filles < regles.mixteMin)
            v.fail(QStringLiteral(" MIXTE : pas assez de filles !"));
        else if (infos.membres.filles > regles.mixteMax)
            v.fail(QStringLiteral(" MIXTE : trop de filles !"));
        if (infos.membres.garcons < regles.mixteMin)
            v.fail(QStringLiteral(" MIXTE : pas assez de garcons !"));
        else if (infos.membres.garcons > regles.mixteMax)
            v.fail(QStringLiteral(" MIXTE : trop de garçons !"));
    }
    // Tested last, so a relay drawn from two associations shows this message even when its size
    // fails too.
    if (infos.associations.nb > 1)
        v.fail(QStringLiteral(" Multi-associations"));
}

} // namespace

// Takes the kind from the global current championship, whereas isCorrectWithCheck takes it from
// the entry list; both give the same limit when the list is of the same kind.
int TRgRelais::getMaxMembres(const QString &sCompetition, int nMaxConfigure)
{
    return getMaxMembresWithKind(igCurrentChampionnat.getChampionnatSport(), sCompetition, nMaxConfigure);
}

int TRgRelais::getMaxMembresWithKind(eChampionnatSports kind, const QString &sCompetition, int nMaxConfigure)
{
    // The kind's limit for mixed relays wins even over a configured maximum. At 0 or less the kind
    // has none and the usual choice applies: a configured 6 gives 6, EMPTY_INT_ID gives 5.
    const int mixteMax = kindRelais(kind).mixteMaxMembres;
    if (mixteMax > 0 && sCompetition.toUpper().contains(QLatin1String("MIXTE")))
        return mixteMax;
    return nMaxConfigure == EMPTY_INT_ID ? RELAIS_MAX_DEFAUT : nMaxConfigure;
}

void TRgRelais::isCorrectWithCheck(const TInscriptions *inscriptions, int nCompetitionId, recRelaisCorrect &result,
                                   QStringList *report, int nRelaisId, int nMaximum, int nMinimum,
                                   const QString &sEpreuve, const QString &sCompetition, int nEpreuveId)
{
    Q_UNUSED(sEpreuve);
    const TVerdict v(result, report);
    // Without a list neither the kind nor the counts can be read, so the check ends as a failure
    // before the pointer is used.
    if (!inscriptions) {
        v.failWithLine(QStringLiteral(" Aucune inscription !!!"),
                       QStringLiteral("Aucune inscription, la vérification est impossible !"));
        return;
    }
    // The tests can only record failures, so a result reused from an earlier check would otherwise
    // keep its old status and message. The report is not cleared: lines are added to what it
    // holds.
    result.status = true;
    result.message.clear();
    const eChampionnatSports kind = inscriptions->kind();
    const TKindRelais &regles = kindRelais(kind);
    const bool categories = regles.categoriesLignes;
    const recRelaisInfos infos = inscriptions->getRelaisInformations(nRelaisId, nCompetitionId, nEpreuveId);

    v.line(QStringLiteral("Nom du relais : ") + infos.nom);
    v.line(QStringLiteral("Membres       : ") + infos.membres.description);
    v.line(QStringLiteral("  - Fille(s)  : ") + QString::number(infos.membres.filles));
    // For display: these lines depend on categoriesLignes, while the category limits are tested
    // further down if the kind has a categoriesEnTrop function.
    if (categories) {
        v.line(QStringLiteral("      * BF2 : ") + QString::number(infos.categories.bf2));
        v.line(QStringLiteral("      * MF2 : ") + QString::number(infos.categories.mf2));
    }
    v.line(QStringLiteral("  - Garçon(s) : ") + QString::number(infos.membres.garcons));
    if (categories) {
        v.line(QStringLiteral("      * BG2 : ") + QString::number(infos.categories.bg2));
        v.line(QStringLiteral("      * MG2 : ") + QString::number(infos.categories.mg2));
    }
    v.line(QStringLiteral("Genre(s)      : ") + infos.membres.genres);
    v.line(QStringLiteral("Association(s): ") + QString::number(infos.associations.nb));
    v.line(QStringLiteral(" "));
    v.line(QStringLiteral("Vérifications : "));

    const bool mixte = sCompetition.toUpper().contains(QLatin1String("MIXTE"));
    const int membres = infos.membres.filles + infos.membres.garcons;
    // The kind chooses between sizes set by the event, sizes fixed by the kind and no test at all.
    // In the last case the status stays true and the report ends at its heading.
    switch (regles.controle) {
    case rc_Configure: {
        // The default applies to EMPTY_INT_ID alone; another value, 0 included, is taken as it is.
        const int nMin = nMinimum == EMPTY_INT_ID ? RELAIS_MIN_DEFAUT : nMinimum;
        const int nMax = getMaxMembresWithKind(kind, sCompetition, nMaximum);
        // A mixed limit of the kind wins; otherwise it is half of the total limit, rounded up. A
        // minimum of 4 and a maximum of 6 give 2 and 3 for each sex.
        const int minMixte = regles.mixteMin > 0 ? regles.mixteMin : halfUp(nMin);
        const int maxMixte = regles.mixteMax > 0 ? regles.mixteMax : halfUp(nMax);
        const QString token = cleanStringToToken(sCompetition);
        // The search is made in the token form of the label, so garconRequis must be written in
        // that form. The empty text is ruled out first because contains would find it in any label
        // and so ask for a boy everywhere.
        if (!regles.garconRequis.isEmpty() && token.contains(regles.garconRequis)) {
            if (infos.membres.garcons >= 1)
                v.line(regles.garconRequisRelais + QStringLiteral(" : il y a bien 1 garçon dans le relais"));
            else
                v.failWithLine(QStringLiteral(" il faut au moins 1 garçon !"),
                               QStringLiteral("Erreur : ") + regles.garconRequisRelais +
                                   QStringLiteral(" : il faut au moins 1 garçon dans le relais"));
        }
        if (regles.categoriesEnTrop)
            checkCategories(v, regles, infos, token);
        // The general size comes after the special rules and the mixed split last; this order
        // decides which message survives when several tests fail.
        checkLimits(v, membres, nMin, nMax);
        if (mixte)
            checkMixte(v, infos, minMixte, maxMixte);
        return;
    }
    case rc_Fixe:
        checkFixe(v, regles, infos, mixte);
        return;
    case rc_Aucun:
        return;
    }
}

// The report is built and dropped here; a caller that wants its lines passes its own list to
// isCorrectWithCheck.
recRelaisCorrect TRgRelais::isCorrect(const TInscriptions *inscriptions, int nCompetitionId, int nRelaisId,
                                      int nMaximum, int nMinimum, const QString &sEpreuve, const QString &sCompetition,
                                      int nEpreuveId)
{
    recRelaisCorrect result;
    QStringList report;
    isCorrectWithCheck(inscriptions, nCompetitionId, result, &report, nRelaisId, nMaximum, nMinimum, sEpreuve,
                       sCompetition, nEpreuveId);
    return result;
}

bool TRgRelais::isCorrectStatus(const TInscriptions *inscriptions, int nCompetitionId, int nRelaisId, int nMaximum,
                                int nMinimum, const QString &sEpreuve, const QString &sCompetition, int nEpreuveId)
{
    return isCorrect(inscriptions, nCompetitionId, nRelaisId, nMaximum, nMinimum, sEpreuve, sCompetition, nEpreuveId)
        .status;
}

// ---------------------------------------------------------------- members of each relay per round

QString TRgMembresPourUnRelais::getMembresText() const
{
    QStringList names;
    for (const TInscription *m : membres)
        names << m->getEleveDescription();
    // "; " so that each member reads apart, the line broken between them where it is too long
    return names.join(QStringLiteral("; "));
}

// The day number is part of the key, so the same relay on two days has two separate lists.
bool TRgMembresPourUnRelais::isSameRelais(int nCompetitionId, int nEpreuveId, int nRelaisId, int nTour,
                                          int nJourneeNumero) const
{
    return data.competition == nCompetitionId && data.epreuve == nEpreuveId && data.relais == nRelaisId &&
           data.tour == nTour && data.journee == nJourneeNumero;
}

void TRgRelaisEtMembres::dispatchInscriptions(const TInscriptions &inscriptions)
{
    // Destroys the old lists with their already_print marks; pointers obtained earlier from
    // getRelais are no longer valid.
    relais.clear();
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *inscription = inscriptions.item(i);
        if (!inscription->data.competition.is_relais)
            continue;
        // The entry joins the lists of the three rounds without a test of whether the relay takes
        // part in them: 4 members of one relay on one day give 3 lists of 4.
        for (int tour : {COMMON_TOUR_SERIE, COMMON_TOUR_FINALE, COMMON_TOUR_DEMI})
            getRelais(*inscription, tour)->membres.append(inscription);
    }
}

TRgMembresPourUnRelais *TRgRelaisEtMembres::getRelaisWithData(int nCompetitionId, int nEpreuveId, int nRelaisId,
                                                              int nTour, int nJourneeNumero)
{
    // A linear search, then creation on a miss, so merely asking for an unknown key adds an empty
    // list. The unique_ptr keeps a returned pointer valid while the vector grows.
    for (const auto &r : relais)
        if (r->isSameRelais(nCompetitionId, nEpreuveId, nRelaisId, nTour, nJourneeNumero))
            return r.get();
    relais.push_back(std::make_unique<TRgMembresPourUnRelais>());
    TRgMembresPourUnRelais *r = relais.back().get();
    r->data.competition = nCompetitionId;
    r->data.epreuve = nEpreuveId;
    r->data.relais = nRelaisId;
    r->data.tour = nTour;
    r->data.journee = nJourneeNumero;
    return r;
}

TRgMembresPourUnRelais *TRgRelaisEtMembres::getRelais(const TInscription &inscription, int nTour)
{
    // The round goes before the day in this call; both are int, so a swap would compile and file
    // the entry under a wrong key.
    const rInscription &d = inscription.data;
    return getRelaisWithData(d.competition.id, d.epreuve.id, d.relais.id, nTour, d.journee.numero);
}

QStringList TRgRelais::verifier(const TInscriptions *inscriptions, const rInscription &inscription)
{
    QStringList lines;
    // An entry with no relay, id 0 or less, gives an empty list rather than a failed check.
    if (!inscriptions || !inscription.competition.is_relais || inscription.relais.id <= 0)
        return lines;
    // The parameters are set up for the current championship before they are asked for an event.
    // The sizes come from there, the rules from the kind of the entry list.
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    const recEpreuvesParametresCompetitionValues v =
        p.getParametres(inscription.competition.id, inscription.epreuve.id);
    recRelaisCorrect result;
    // The maximum goes before the minimum. The result is required by the call but not used: the
    // caller gets the report lines.
    isCorrectWithCheck(inscriptions, inscription.competition.id, result, &lines, inscription.relais.id, v.relais.max,
                       v.relais.min, inscription.epreuve.libelle, inscription.competition.libelle,
                       inscription.epreuve.id);
    return lines;
}
