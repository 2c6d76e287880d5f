#pragma once
// CATEGORIES: the age categories.

#include <QHash>
#include <QString>

struct TSqlSelect;

class TSqlBatch;

bool insertOrUpdateCategorie(int nId, const QString &sLibelle, const QString &sLibelleLong);
// In the batch's transaction; database errors reach the caller.
void insertOrUpdateCategorie(TSqlBatch &batch, int nId, const QString &sLibelle, const QString &sLibelleLong);
bool existCategorie(const QString &sLibelleCourt);
int getCategorieId(const QString &sLibelleCourt); // 0 when none
// The long labels of the categories of a comma-separated list of
// sex-and-category labels, joined with ", ".
QString getCategoriesLibelleFromGenreCategorie(const QString &sGenreCategories);
// The long label of every category, by identifier. Database errors reach the caller.
QHash<int, QString> getCategoriesLibellesLongs();

// The list of every category.
TSqlSelect categoriesListSelect();
