#pragma once
// The bib of one participant, as the bib dialog stores it: refused when
// another student holds it, stored per competition, per championship, or
// for every member of the participant's team, in one transaction.

#include <QString>
#include <QStringList>

class TInscriptions;

// One message per other student of the entries who holds that bib.
QStringList crossDossardConflits(const TInscriptions &participants, const QString &sEleveNumec, int nDossard);

// Stores the bib (without checking conflicts). False, with "Erreur lors de la
// mémorisation du dossard !" shown and nothing written, when the store refuses.
bool enregistrerCrossDossard(const TInscriptions &participants, const QString &sEleveNumec, int nEquipeId,
                             int nCompetitionId, int nDossard);
