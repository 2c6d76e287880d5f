/*
 * Keeps the printed name of each team under its object's address, and revises it as teams are
 * added. A second named team with the same name changes the first one's entry too, so names are
 * read once the adds are done.
 */
#include "sports/athletics/rules/rgAthleNomsEquipes.h"

void TAthleNomsEquipes::add(const void *equipe, const QString &sNom, bool bAuto, const QString &sSigle,
                            const QString &sDistinction)
{
    if (FEquipes.contains(equipe))
        return;
    TEquipe e{sNom, sDistinction, sNom};
    // A sigle seen for the first time starts from 0, so its first automatic team gets number 1.
    if (bAuto && !sSigle.isEmpty())
        e.imprime = sSigle + QStringLiteral(" - équipe auto ") + QString::number(++FAutos[sSigle]);
    FEquipes.insert(equipe, e);
    if (!bAuto) {
        FParNom[sNom] << equipe;
        nommer(sNom);
    }
}

void TAthleNomsEquipes::nommer(const QString &sNom)
{
    const QVector<const void *> &memes = FParNom[sNom];
    // The whole group is rewritten because the first team was stored alone, with its bare name.
    for (const void *equipe : memes) {
        TEquipe &e = FEquipes[equipe];
        e.imprime = memes.size() > 1 && !e.distinction.isEmpty()
                        ? sNom + QStringLiteral(" (") + e.distinction + QLatin1Char(')')
                        : sNom;
    }
}

QString TAthleNomsEquipes::nom(const void *equipe, const QString &sNom) const
{
    const auto it = FEquipes.constFind(equipe);
    return it == FEquipes.constEnd() ? sNom : it->imprime;
}

QString TAthleNomsEquipes::nomDe(const QString &sNom) const
{
    const void *trouvee = nullptr;
    for (auto it = FEquipes.constBegin(); it != FEquipes.constEnd(); ++it) {
        if (it->nom != sNom)
            continue;
        // A second match makes the name ambiguous, so it is returned unchanged.
        if (trouvee)
            return sNom;
        trouvee = it.key();
    }
    return trouvee ? FEquipes.value(trouvee).imprime : sNom;
}
