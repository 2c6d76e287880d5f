/*
 * Answers for the current championship by handing the caller's arguments on unchanged, with the
 * championship kind added last. The kind is asked for again on each call and nothing is kept here,
 * so an answer follows a change of championship from the next call on.
 */
#include "model/uCurrentChampionnatTools.h"

#include "core/uConstantes.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"

namespace {
eChampionnatSports kind()
{
    return convertCurrentChampionnatSportToEnum();
}
} // namespace

bool isBestRecord(int performance, int record, bool isTime)
{
    // The added kind selects the other overload; without it the function would call itself without
    // end, as would the wrappers below that share their tool's name.
    return isBestRecord(performance, record, isTime, kind());
}

int toggleQualified(int code)
{
    return toggleQualified(code, kind());
}

QString qualifiedToStr(int code)
{
    return qualifiedToStr(code, kind());
}

QString isQualified(int code, const QString &etat)
{
    return isQualified(code, etat, kind());
}

QString getTextTools_Place(int etat, int place, int priorite, bool bShort)
{
    return getTextTools_Place(etat, place, priorite, bShort, kind());
}

QString getTextTools_Place_Intermediaire(int etat, int place, int placeIntermediaire, bool bShort, int priorite)
{
    return getTextTools_Place_Intermediaire(etat, place, placeIntermediaire, bShort, priorite, kind());
}

QString getParticipantEtatWithDefault(int code, const QString &defaultText, bool bShort)
{
    return getParticipantEtatWithDefault(code, defaultText, bShort, kind());
}

QString getParticipantEtat(int code, bool bShort)
{
    return getParticipantEtat(code, bShort, kind());
}

QString getParticipantEtats()
{
    return getParticipantEtats(kind());
}

QString getCurrentChampionnatTour(int tour)
{
    return getChampionnatTour(tour, kind());
}
