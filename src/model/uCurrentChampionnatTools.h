#pragma once
// The tools whose answer depends on the championship kind, for the current
// championship: each calls the tool of the same name with its kind.

#include "core/uConstantes.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"

#include <QString>

bool isBestRecord(int performance, int record, bool isTime);
int toggleQualified(int code);
QString qualifiedToStr(int code);
QString isQualified(int code, const QString &etat);
QString getTextTools_Place(int etat, int place, int priorite, bool bShort);
QString getTextTools_Place_Intermediaire(int etat, int place, int placeIntermediaire, bool bShort, int priorite);
QString getParticipantEtatWithDefault(int code, const QString &defaultText, bool bShort);
QString getParticipantEtat(int code, bool bShort);
QString getParticipantEtats();
QString getCurrentChampionnatTour(int tour);
