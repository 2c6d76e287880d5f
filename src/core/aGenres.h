#pragma once
// GENRES: the sexes, with their short codes ("G", "F").

#include <QString>

bool insertOrUpdateGenre(int nId, const QString &sLibelle, const QString &sLibelleCourt);
// 0 when no sex has that short code.
int getGenreId(const QString &sGenreLibelleCourt);
