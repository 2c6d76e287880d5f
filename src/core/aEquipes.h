#pragma once
// EQUIPES: the teams of a structure's championship, and the team link of an
// entry-day. The team writer used by the imports, insertOrUpdateEquipe, is
// in aInscriptions.

#include <QHash>
#include <QString>

struct TSqlSelect;

struct recEquipeBonus {
    int flag_bonus = 0;
    int valeur = 0;
};

// False on error, without a message.
bool supprimerEquipe(int nEquipeId);
bool updateCompetitionEquipe(int nEquipeId, int nCompetitionId);
bool updateBonusEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId, int nFlagBonus);
bool updateValeurBonusEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId, int nValeurBonus);
// An invalid identifier writes NULL.
bool updateSousChampionnatEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId,
                                 int nSousChampionnatId);
// Both values as integers, 0 when empty or not a number; a team that does
// not exist, or a failed query, gives 0 and 0.
recEquipeBonus getBonusEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId);
// The same values for every team of the structure's championship in one query, by team id; none when the
// query fails.
QHash<int, recEquipeBonus> getBonusEquipes(const QString &sStructureNumec, int nChampionnatId);
// The team of one entry-day (NULL for an invalid identifier). A database
// error raises "Message d'erreur : " followed by the database message.
void updateEquipeInscriptionJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero, int nInscriptionId, int nEquipeId);

// The teams with their competition (without it when !bCompetition: no join per team), of the structure when given
// and of the championship when above 0.
TSqlSelect equipesListSelect(const QString &sStructureNumec, int nChampionnatId, bool bCompetition = true);
