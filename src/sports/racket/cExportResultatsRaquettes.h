#pragma once
// The result texts of a racket championship for the platform: per competition
// and event, the day's final ranking (the draw's, or the pools' final places)
// as one object per entry, or per team with its members.

#include "exchange/uExportResultats.h"

#include <QString>
#include <QStringList>

class TInscription;
class TInscriptionsExpertRaquettes;

// One entry's object of the upload.
QString getInscriptionJson(const TInscription &inscription, bool bIndividuel, int nRang, const QString &sDebug);
// The texts of the competition and event (-9999: all); only the individual one in an
// individual championship, only the team one in a team championship. A day without its final
// ranking yet sends nothing: a line says why in nonEnvoyes when given; a day sent is named in envoyes
// when given. Exceptions of the stored-match look-up reach the caller.
void prepareResultatsRaquettes(TInscriptionsExpertRaquettes &tree, int nCompet, int nEpreuve, QString &jsonEquipe,
                               QString &jsonIndividuel, QStringList *nonEnvoyes = nullptr,
                               QStringList *envoyes = nullptr);
// The upload requests of the current championship, one per competition and event holding results.
QVector<recEnvoiResultats> exportResultatsRaquettes(const recEnvoiDemande &demande);
// Its shape: the competition asked, or every one, on the generic service.
TEnvoiForme envoiResultatsRaquettes();
