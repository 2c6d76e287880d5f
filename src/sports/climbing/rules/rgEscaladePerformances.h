#pragma once
// A climber's boulders, lead routes and speed runs travel to and from the
// results store as one text of type 130, twelve ";"-ended items:
// "B1:1|s1:2|s2:T|top;" .. "B5...;", "V1|valeur;" .. "V5...;", "S11|t;", "S21|t;".

#include "model/uInscriptionRecord.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QString>
#include <QStringList>

inline const QString SEPARATEUR_EPREUVE = QStringLiteral(";");
inline const QString SEPARATEUR_SOUS_VALEUR = QStringLiteral(":");
inline const QString SEPARATEUR_VALEUR = QStringLiteral("|");

class TRgEscaladePerformances {
public:
    TRgEscaladePerformances() = delete;

    // "Voie 1"/"Voie 2" for identical speed lanes (flag 0), "Voie A"/"Voie B" otherwise.
    static QString getLabelVoie(int nVoie, int nTypeVoie);
    // Empties the performances of the text; state, qualification, priorities
    // and passage orders stay.
    static void clear(recEscaladePerformances &rec);
    static QString convertRecToStr(const recEscaladePerformances &rec);
    // Items that cannot be read change nothing; each adds a French line to
    // the feedback when one is given.
    static void convertStrToRec(const QString &sPerformance, recEscaladePerformances &rec,
                                QStringList *feedback = nullptr);
    static recEscaladeBloc getPerformances(enumModeCordee mode, int nIndex, const recEscaladePerformances &rec,
                                           recEscaladeBloc result = {});
    static void setPerformances(enumModeCordee mode, int nIndex, int nValue1, int nValue2, int nValue3,
                                recEscaladePerformances &rec);
    static bool updateResultats(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                const QString &sPerformance);

    // The boulder (1 to 5), route (1 to 5) or speed run (11, 21) of an index; null outside.
    static recEscaladeBloc *bloc(recEscaladePerformances &rec, int nIndex);
    static recEscaladeVoie *voie(recEscaladePerformances &rec, int nIndex);
    static recEscaladeVitesse *vitesse(recEscaladePerformances &rec, int nIndex);
};
