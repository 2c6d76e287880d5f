/*
 * Recognises the combined cadet and junior races by name, and decides from a student's categories
 * which of the two groups his secondary place belongs to. It also words a relay's label.
 */
#include "sports/cross/rules/uCrossResultat.h"

#include "model/uEleves.h"

bool isCompetitionCrossWithRangSecondaire(const QString &sCompetitionLib)
{
    const QString nom = sCompetitionLib.toUpper();
    return nom == QLatin1String("CJG") || nom == QLatin1String("CJF");
}

bool isCompetitionCrossWithRangSecondaireEleveCadet(const QString &sEleveNumec, const rEleveCategories &categories)
{
    // the lookup may load the categories: it works on a copy
    rEleveCategories copie = categories;
    return haveEleveSpecificCategorie(sEleveNumec, copie, QStringLiteral("C"));
}

QString getCompetitionCrossWithRangSecondaireEleveCadetStr(const QString &sEleveNumec,
                                                           const rEleveCategories &categories)
{
    // Whoever lacks category C counts as a junior, even when his categories hold neither label, so
    // ask only about runners of a combined race.
    return isCompetitionCrossWithRangSecondaireEleveCadet(sEleveNumec, categories) ? QStringLiteral("C")
                                                                                   : QStringLiteral("J");
}

QString crossRelaisLibelle(const QString &sRelaisNom)
{
    return QStringLiteral("Relais : ") + sRelaisNom;
}
