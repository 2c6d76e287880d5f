#pragma once
// The gymnastics result texts the platform receives, per upload category:
// the individual results (gymnasts outside teams, one object per apparatus)
// and the team results (members and team object).

#include "exchange/uExportResultats.h"
#include "sports/gymnastics/rules/rgGymnastiqueResultats.h"

// The texts of one category of a calculator after its calculation; in debug
// mode both are also written to the debug folder.
void prepareResultatsGymnastique(const TRgGymnastiqueBaseResultats &iResultats, eGymnastiqueCategories eCategorie,
                                 QString &resultats_individuel, QString &resultats_equipe);
// The texts of a pair of lists; no participant list gives "[]".
void prepareResultatsGymnastiqueCategorie(const TRgGymnastiqueParticipants *iConcourGeneral,
                                          const TRgGymnastiqueEquipes &iEquipes, QString &resultats_individuel,
                                          QString &resultats_equipe);
// One gymnast's members; empty without any apparatus entered.
QString generateResultatParticipant(const TRgGymnastiqueResultatParticipant &iParticipant, bool bIndividuel,
                                    bool bEquipe);

// The builders of the gymnastics kinds and their shape: one request per
// category on the platform's gymnastics service.
void registerGymnastiqueExportResultats(TExportResultatsBuilders &builders);
