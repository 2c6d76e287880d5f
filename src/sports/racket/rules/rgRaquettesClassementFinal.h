#pragma once
// Whether a racket day can give its final ranking: every stage it plays done and every match of it decided (one
// rule: rgRaquettesMatchs' vainqueurMatch). A day that waits says for what: the first stage not done and, once
// that stage is played, its matches without a winner, each by number and sides. The windows, the prints and the
// upload ask it before they rank; the pre-round and the draw positions ask the pools' part before they are
// computed.

#include <QString>
#include <QStringList>

class TInscriptionsExpertJournee;
class TInscriptionsExpertRaquettes;

struct recRaquettesClassementAttente {
    QString raison;      // what the day waits for; empty: its final ranking can be given
    QStringList matchs;  // the matches that remain, "M8 (¼ de finale) : NOM Prénom - vainqueur du M3"
    QStringList numeros; // the same by number alone, "M8", "Poule 2 - M3", "Pré-tour - M1"

    bool possible() const { return raison.isEmpty(); }
    // "Pas encore de classement final pour cette journée : <raison> :" (sTitre in place of its first words when
    // given) then the matches, one a line.
    QString texte(const QString &sTitre = QString()) const;
    // One line: the reason and the matches by number.
    QString resume() const;
    // The refusal of what waits (sAction: "Le pré-tour ne peut pas être calculé"): the reason, then the matches,
    // one a line; nothing was written.
    QString refus(const QString &sAction) const;
};

// What a day's pools wait for before they give places: every participant in a pool, the pools' matches
// generated and each decided (a match typed on one side only, or half played, is one to play).
recRaquettesClassementAttente raquettesPoulesAttente(TInscriptionsExpertRaquettes &tree,
                                                     TInscriptionsExpertJournee &journee);

recRaquettesClassementAttente raquettesClassementAttente(TInscriptionsExpertRaquettes &tree,
                                                         TInscriptionsExpertJournee &journee);
