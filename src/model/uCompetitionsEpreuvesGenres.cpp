/*
 * Turns each row read into one list item, a label tagged with its competition and event ids, and
 * answers lookups by scanning the whole list. A label read twice for the same pair is therefore
 * returned twice.
 */
#include "model/uCompetitionsEpreuvesGenres.h"

#include "core/aCommon.h"
#include "core/aCompetitions.h"

#include <QStringList>
#include <memory>

QString TCompetitionsEpreuvesGenres::getLibelle(int competition, int epreuve) const
{
    QStringList labels;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->competition == competition && item(i)->epreuve == epreuve)
            labels << item(i)->libelle;
    return labels.join(QLatin1Char(','));
}

QString TCompetitionsEpreuvesGenres::loadSql()
{
    return competitionsEpreuvesGenresListSelect().sql;
}

void TCompetitionsEpreuvesGenres::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TCompetitionEpreuveGenre>();
    item->competition = fieldInt(row, QStringLiteral("FK_COMPETITIONS_ID"));
    item->epreuve = fieldInt(row, QStringLiteral("FK_EPREUVES_ID"));
    item->libelle = row.value(QStringLiteral("LIBELLE")).toString();
    // The list takes over the item, which is empty after the move.
    list.add(std::move(item));
}
