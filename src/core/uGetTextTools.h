#pragma once
// The cell texts of the list windows. Lines break with "\r\n"; "bShort"
// asks for the one-line form of narrow columns.

#include "core/uChampionnatSports.h"
#include "core/uConstantes.h"

#include <QString>

QString getTextTools_Dossard(int dossard);
// The place, or the state's text when the entry has one.
QString getTextTools_Place(int etat, int place, int priorite, bool bShort, eChampionnatSports kind);
QString getTextTools_Place_2(int etat, int etat2, int place, bool bShort, int priorite);
QString getTextTools_Place_Intermediaire(int etat, int place, int placeIntermediaire, bool bShort, int priorite,
                                         eChampionnatSports kind);
QString getTextTools_Eleve(const QString &nom, const QString &prenom, const QString &numec, const QString &licence,
                           bool bSeparated);
QString getTextTools_EquipeRelais(const QString &equipe, const QString &relais);
QString getTextTools_Equipe(int id, const QString &nom);
QString getTextTools_Association(const QString &sigle, const QString &nom, const QString &ville);
QString getPlacement(int first, int second, bool bShort);
QString getTextTools_OrdreDePassage(int ordre, bool bShort);
QString getTextTools_Placement(int serie, int couloir, int ordre, const QString &suffixe, enumModePlacement mode);
QString getTextTools_Performance(int performance, enumTypePerformance type, int points, const QString &suffixe);
QString getTextTools_PerformanceRelais(int performance, enumTypePerformance type, int points, const QString &suffixe,
                                       bool bRelaisIncorrect);
QString getTextTools_formatRelaisIncorrect(const QString &text);
// A count and its noun, the noun in the plural above 1: "1 inscrit", "3 inscrits", "0 journée".
QString getTextTools_Nombre(int nombre, const QString &singulier);
