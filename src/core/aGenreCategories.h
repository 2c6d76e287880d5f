#pragma once
// GENRE_CATEGORIES: the sex-and-category pairs ("BG", "MF"...).

#include <QString>

bool insertOrUpdateGenreCategorie(int nId, const QString &sLibelleCourt, int nGenreId, int nCategorieId);
