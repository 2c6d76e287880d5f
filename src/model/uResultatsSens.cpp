/*
 * Keeps two process-wide registries, one giving the meaning of result codes and one giving their
 * names, and uses them to judge and word stored values. Kinds build their entries with the two
 * builders for rounds 1 to 3 and hand them to the register functions; until then lookups find
 * nothing and values pass unchecked. Each lookup first reduces the code with codeSansJournee, so
 * registered codes must be in that reduced form. The refusal and the text functions then branch on
 * the meaning found, sharing the same mark reading for performances.
 */
#include "model/uResultatsSens.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uInscriptionsLecture.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

// The meanings registered, and the one of each code of a narrow range by code: a file's import asks it of every value.
struct TResultatsSensRegistry {
    std::vector<TResultatSens> sens;
    // Holds positions in sens, not copies, so it is valid only until sens changes;
    // registerResultatSens rebuilds it on each call.
    QHash<int, size_t> parCode;
    std::vector<size_t> larges; // the wide ranges, scanned
};

// The function-local static is built on first use, so a registration running during static
// initialisation still finds it ready.
TResultatsSensRegistry &resultatsSensRegistry()
{
    static TResultatsSensRegistry registry;
    return registry;
}

QHash<int, TResultatNom> &resultatsNomsRegistry()
{
    static QHash<int, TResultatNom> noms;
    return noms;
}

// Stricter than toInt, which also takes a sign or surrounding spaces: "+5" fails here. The
// comparison with '0' to '9' also rejects the digits of other scripts, and empty text fails.
bool sensChiffresSeuls(const QString &s)
{
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Each name is followed by its number because the number is what a file must contain.
QString sensEtatsConnus(eChampionnatSports kind, const std::vector<int> &etats)
{
    QStringList noms;
    for (const int etat : etats)
        noms << QStringLiteral("%1 (%2)").arg(getParticipantEtat(etat, false, kind)).arg(etat);
    return noms.join(QStringLiteral(", "));
}

} // namespace

void registerResultatSens(const std::vector<TResultatSens> &sens)
{
    TResultatsSensRegistry &registry = resultatsSensRegistry();
    // Two ranges overlap when each starts no later than the other ends. An earlier range is
    // dropped whole: registering 105 to 120 removes an earlier 100 to 110, so 100 to 104 lose
    // their meaning too. Ranges within the same call are not compared with each other.
    for (const TResultatSens &s : sens)
        std::erase_if(registry.sens,
                      [&s](const TResultatSens &r) { return r.premier <= s.dernier && s.premier <= r.dernier; });
    registry.sens.insert(registry.sens.end(), sens.begin(), sens.end());
    // Erasing and appending have shifted the positions, so both indexes are rebuilt from scratch.
    registry.parCode.clear();
    registry.larges.clear();
    constexpr int kEtroite = 1000;
    for (size_t i = 0; i < registry.sens.size(); ++i) {
        const TResultatSens &s = registry.sens[i];
        // A range of up to 1000 codes is expanded: 2000 to 2999 differs by 999 and goes into the
        // hash, while 2000 to 3000 is kept for scanning. If ranges of one call share a code, the
        // later narrow one wins in the hash.
        if (s.dernier - s.premier < kEtroite)
            for (int code = s.premier; code <= s.dernier; ++code)
                registry.parCode.insert(code, i);
        else
            registry.larges.push_back(i);
    }
}

std::vector<TResultatSens> resultatSensTours(const std::function<TCodesTour(int nTour)> &codesTour,
                                             const std::vector<int> &etats)
{
    std::vector<TResultatSens> sens;
    const auto add = [&sens](int code, eResultatSens s, const std::vector<int> &e) {
        // A code of 0 means the round has no such column, so it gets no meaning.
        if (code != 0)
            sens.push_back({code, code, s, e, {}});
    };
    for (int tour = 1; tour <= 3; ++tour) {
        const TCodesTour c = codesTour(tour);
        for (const int perf : {c.performance, c.reference, c.performance_2})
            add(perf, rs_Performance, {});
        add(c.place, rs_Place, {});
        for (const int etat : {c.etat, c.etat_2})
            add(etat, rs_Etat, etats);
    }
    return sens;
}

// The hash is tried before the wide ranges. The pointer refers to an element of the registry's
// vector, so it must not be kept across a later registerResultatSens.
const TResultatSens *resultatSens(int nCode)
{
    const int code = codeSansJournee(nCode);
    const TResultatsSensRegistry &registry = resultatsSensRegistry();
    if (const auto i = registry.parCode.constFind(code); i != registry.parCode.cend())
        return &registry.sens[*i];
    for (const size_t i : registry.larges)
        if (code >= registry.sens[i].premier && code <= registry.sens[i].dernier)
            return &registry.sens[i];
    return nullptr;
}

void registerResultatNoms(const std::vector<TResultatNom> &noms)
{
    for (const TResultatNom &n : noms)
        resultatsNomsRegistry().insert(n.code, n);
}

std::vector<TResultatNom> resultatNomsTours(const std::function<TCodesTour(int nTour)> &codesTour)
{
    std::vector<TResultatNom> noms;
    for (int tour = 1; tour <= 3; ++tour) {
        const TCodesTour c = codesTour(tour);
        const std::pair<int, const char *> valeurs[] = {
            {c.performance, "performance"},
            {c.reference, "référence"},
            {c.place, "place"},
            {c.etat, "état"},
            {c.serie, "série"},
            {c.couloir, "couloir"},
            {c.ordre_de_passage, "ordre de passage"},
            {c.exaequo_priorite, "priorité en cas d'ex-aequo"},
            {c.qualifie, "qualification"},
            {c.performance_2, "performance du second essai"},
            {c.etat_2, "état du second essai"},
            {c.serie_2, "série du second essai"},
            {c.couloir_2, "couloir du second essai"},
            {c.anemometrie, "anémométrie"},
        };
        // The first name given to a code stays: a code shared by rounds 1 and 2 keeps round 1, and
        // within a round the order of the table above decides.
        for (const auto &[code, nom] : valeurs)
            if (code != 0 &&
                std::none_of(noms.begin(), noms.end(), [c = code](const TResultatNom &n) { return n.code == c; }))
                noms.push_back({code, tour, QString::fromUtf8(nom)});
    }
    return noms;
}

TResultatNom resultatNom(int nCode)
{
    const int code = codeSansJournee(nCode);
    const auto nom = resultatsNomsRegistry().constFind(code);
    if (nom != resultatsNomsRegistry().cend())
        return *nom;
    // Without a registered name, the result carries the reduced code and round 0, and its name
    // stays empty if the code has no meaning either.
    TResultatNom n;
    n.code = code;
    if (const TResultatSens *sens = resultatSens(code))
        n.nom = sens->sens == rs_Performance ? QStringLiteral("performance")
                : sens->sens == rs_Place     ? QStringLiteral("place")
                                             : QStringLiteral("état");
    return n;
}

bool resultatSansValeur(eChampionnatSports kind, int nCode, const QString &sValeur)
{
    const QString valeur = sValeur.trimmed();
    if (valeur.isEmpty() || valeur == QString::number(EMPTY_INT_ID))
        return true;
    if (valeur != QLatin1String("0"))
        return false;
    // For "0" the meaning decides first: a place or state of 0 is no value, and a performance of 0
    // is one only where zeroEstUneMarque holds. Without a meaning, 0 counts as cleared only if the
    // code has a name.
    const TResultatSens *sens = resultatSens(nCode);
    if (sens)
        return sens->sens != rs_Performance || !zeroEstUneMarque(kind);
    return resultatsNomsRegistry().contains(codeSansJournee(nCode));
}

QString resultatSensRefus(eChampionnatSports kind, const rInscription &r, int nCode, const QString &sValeur)
{
    const TResultatSens *sens = resultatSens(nCode);
    const QString valeur = sValeur.trimmed();
    // as a grid leaves a cleared cell
    if (!sens || valeur.isEmpty() || valeur == QLatin1String("0") || valeur == QString::number(EMPTY_INT_ID))
        return {};
    switch (sens->sens) {
    case rs_Performance: {
        // A range given with the code takes precedence over the kind's general one.
        const TSaisieMarque saisie = sens->marque ? sens->marque(kind, r) : saisieMarque(kind, r);
        // the store's own coding: digits alone, as a grid writes them
        if (sensChiffresSeuls(valeur) && !lireSaisieMarque(saisie, valeur).refusee)
            return {};
        // Both texts go into a single arg call, so a percent sequence inside the event's name is
        // not taken for a placeholder.
        return QStringLiteral("n'est pas une performance que la grille de saisie accepte%1 (%2, en chiffres seuls "
                              "dans le fichier)")
            .arg(saisie.epreuve.isEmpty() ? QString() : QStringLiteral(" pour ") + saisie.epreuve,
                 indicationSaisieMarque(saisie));
    }
    case rs_Place: {
        bool ok = false;
        const int place = valeur.toInt(&ok);
        // The ok flag catches digits too large for an int. "00" passes the cleared-cell test above
        // but is refused here as place 0, and 100000 exceeds the maximum.
        if (sensChiffresSeuls(valeur) && ok && place >= 1 && place <= RESULTAT_PLACE_MAX)
            return {};
        return QStringLiteral("n'est pas une place : une place est un nombre entier de 1 à %1, en chiffres seuls")
            .arg(RESULTAT_PLACE_MAX);
    }
    case rs_Etat: {
        bool ok = false;
        const int etat = valeur.toInt(&ok);
        if (sensChiffresSeuls(valeur) && ok &&
            std::find(sens->etats.begin(), sens->etats.end(), etat) != sens->etats.end())
            return {};
        return QStringLiteral("n'est pas un état que ce sport connaît : %1, ou 0 pour aucun état")
            .arg(sensEtatsConnus(kind, sens->etats));
    }
    }
    return {};
}

QString resultatSensTexte(eChampionnatSports kind, const rInscription &r, int nCode, const QString &sValeur)
{
    const TResultatSens *sens = resultatSens(nCode);
    const QString valeur = sValeur.trimmed();
    bool ok = false;
    const int n = valeur.toInt(&ok);
    // Signed, decimal or overflowing text comes back exactly as stored, untrimmed; this covers
    // -9999 as well.
    if (!sens || !sensChiffresSeuls(valeur) || !ok)
        return sValeur;
    QString texte;
    switch (sens->sens) {
    case rs_Performance: {
        const TSaisieMarque saisie = sens->marque ? sens->marque(kind, r) : saisieMarque(kind, r);
        // a value its grid would refuse reads as it is stored: no carried-over seconds
        if (!lireSaisieMarque(saisie, valeur).refusee)
            texte = texteSaisieMarque(saisie, n);
        break;
    }
    case rs_Place:
        if (n >= 1)
            texte = QStringLiteral("place %1").arg(n);
        break;
    case rs_Etat:
        if (n != 0 && std::find(sens->etats.begin(), sens->etats.end(), n) != sens->etats.end())
            texte = getParticipantEtat(n, false, kind);
        break;
    }
    // Text is still empty when a branch found nothing to show, such as place 0, an unlisted state
    // or a refused mark; the stored value is then returned.
    return texte.isEmpty() ? sValeur : texte;
}
