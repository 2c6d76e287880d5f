#include "model/uResultatsSens.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uInscriptionsLecture.h"

#include <QStringList>

#include <algorithm>

namespace {

std::vector<TResultatSens> &resultatsSensRegistry()
{
    static std::vector<TResultatSens> sens;
    return sens;
}

bool sensChiffresSeuls(const QString &s)
{
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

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
    std::vector<TResultatSens> &registry = resultatsSensRegistry();
    for (const TResultatSens &s : sens)
        std::erase_if(registry,
                      [&s](const TResultatSens &r) { return r.premier <= s.dernier && s.premier <= r.dernier; });
    registry.insert(registry.end(), sens.begin(), sens.end());
}

std::vector<TResultatSens> resultatSensTours(const std::function<TCodesTour(int nTour)> &codesTour,
                                             const std::vector<int> &etats)
{
    std::vector<TResultatSens> sens;
    const auto add = [&sens](int code, eResultatSens s, const std::vector<int> &e) {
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

const TResultatSens *resultatSens(int nCode)
{
    const int code = codeSansJournee(nCode);
    for (const TResultatSens &s : resultatsSensRegistry())
        if (code >= s.premier && code <= s.dernier)
            return &s;
    return nullptr;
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
        const TSaisieMarque saisie = sens->marque ? sens->marque(kind, r) : saisieMarque(kind, r);
        // the store's own coding: digits alone, as a grid writes them
        if (sensChiffresSeuls(valeur) && !lireSaisieMarque(saisie, valeur).refusee)
            return {};
        return QStringLiteral("n'est pas une performance que la grille de saisie accepte%1 (%2, en chiffres seuls "
                              "dans le fichier)")
            .arg(saisie.epreuve.isEmpty() ? QString() : QStringLiteral(" pour ") + saisie.epreuve,
                 indicationSaisieMarque(saisie));
    }
    case rs_Place: {
        bool ok = false;
        const int place = valeur.toInt(&ok);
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
    return texte.isEmpty() ? sValeur : texte;
}
