#pragma once
// The platform's result texts of a Criterium swimming championship, per
// level: its individual results, and its teams with their three groups.

#include <QString>

class TRgNatationCriteriumResultatNiveau;

QString prepareResultatsNatationCriterium_Individuel(const TRgNatationCriteriumResultatNiveau &niveau);
QString prepareResultatsNatationCriterium_Equipe(const TRgNatationCriteriumResultatNiveau &niveau);
