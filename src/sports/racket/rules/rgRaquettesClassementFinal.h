#pragma once
// Whether a racket day can give its final ranking: every stage it plays done and every match of it won. A day
// that waits says for what: the first stage not done and, once that stage is played, its matches without a
// winner, each by number and sides. The windows, the prints and the upload ask it before they rank.

#include <QString>
#include <QStringList>

class TInscriptionsExpertJournee;
class TInscriptionsExpertRaquettes;

struct recRaquettesClassementAttente {
    QString raison;      // what the day waits for; empty: its final ranking can be given
    QStringList matchs;  // the matches that remain, "M8 (¼ de finale) : NOM Prénom - vainqueur du M3"
    QStringList numeros; // the same by number alone, "M8", "Poule 2 - M3", "Pré-tour - M1"

    bool possible() const { return raison.isEmpty(); }
    // "Pas encore de classement final : <raison> :" then the matches, one a line.
    QString texte() const;
    // One line: the reason and the matches by number.
    QString resume() const;
};

recRaquettesClassementAttente raquettesClassementAttente(TInscriptionsExpertRaquettes &tree,
                                                         TInscriptionsExpertJournee &journee);
