#pragma once
// A racket championship on the real database: one competition with one
// event on day 1, its pool parameters, players with their level and
// reference performance, teams; the tree read back as the windows read it.

#include "core/DataModSGBD.h"
#include "core/aInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "support/InscriptionsFixture.h"

// On any fixture derived from TInscriptionsTest (the upload's, for one).
template <class TBase> class TRaquettesTestOn : public TBase {
protected:
    static constexpr int COMPETITION = 1;
    static constexpr int EPREUVE = 11;

    // The championship of that kind with its event, pools of `taille` that accept fewer or more.
    void raquette(eChampionnatSports kind, int taille = 4, int accepte = EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS)
    {
        this->championnat(kind);
        this->epreuve(COMPETITION, QStringLiteral("Simple BG"), EPREUVE, QStringLiteral("Simple"));
        parametre(QStringLiteral("RAQUETTE_NB_PAR_POULE"), taille);
        parametre(QStringLiteral("RAQUETTE_POULE_ACCEPTE"), accepte);
    }
    void parametre(const QString &key, int value)
    {
        TEpreuvesParametres::updateParametre(this->S, COMPETITION, EPREUVE, key, value);
    }
    int equipe(const QString &nom)
    {
        return insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, nom, this->S, TBase::CHAMPIONNAT, COMPETITION, 0);
    }
    // A player entered in the event with its level (9899) and reference performance (200).
    void joueur(const QString &numec, const QString &niveau, int performance, int equipeId = EMPTY_INT_ID,
                int genre = TBase::GENRE_G, const QString &association = QStringLiteral("AS1"))
    {
        this->eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), genre, {TBase::CAT_B}, association);
        this->inscrire(numec, COMPETITION, EPREUVE, 1, equipeId);
        this->resultat(numec, COMPETITION, EPREUVE, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, niveau);
        this->resultat(numec, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_PERF_REF, performance);
    }
    std::unique_ptr<TInscriptionsExpertRaquettes> arbre() const
    {
        return TInscriptionsExpertRaquettes::createForCurrentChampionnat();
    }
    TInscriptionsExpertJournee &journee(TInscriptionsExpertRaquettes &tree) const
    {
        return *tree.getJournee(COMPETITION, EPREUVE, 1);
    }
    // The stored values of that code, by student.
    QHash<QString, QString> stored(int code) const
    {
        QHash<QString, QString> values;
        const QStringList rows = iAccessDB->getQueryList(
            QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT = ?"),
            {SqlInt(code)});
        for (const QString &row : rows)
            values.insert(row.section(QLatin1Char('='), 0, 0), row.section(QLatin1Char('='), 1));
        return values;
    }
    int countResultats() const
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM RESULTATS"), -1);
    }
};

using TRaquettesTest = TRaquettesTestOn<TInscriptionsTest>;
