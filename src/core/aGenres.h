#pragma once
// GENRES: the sexes, with their short codes ("G", "F").

#include <QString>

struct TSqlSelect;

class TSqlBatch;

bool insertOrUpdateGenre(int nId, const QString &sLibelle, const QString &sLibelleCourt);
// In the batch's transaction; database errors reach the caller.
void insertOrUpdateGenre(TSqlBatch &batch, int nId, const QString &sLibelle, const QString &sLibelleCourt);
// 0 when no sex has that short code.
int getGenreId(const QString &sGenreLibelleCourt);

// The list of every sex.
TSqlSelect genresListSelect();
