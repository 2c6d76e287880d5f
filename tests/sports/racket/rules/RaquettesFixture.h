#pragma once
// A racket championship on the real database: one competition with one
// event on day 1, its pool parameters, players with their level and
// reference performance, teams; the tree read back as the windows read it.

#include "core/DataModSGBD.h"
#include "core/aInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/rgRaquettesCorrection.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/InscriptionsFixture.h"

#include <QMap>

#include <functional>
#include <tuple>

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
    // How many values each stored code holds (day blocks apart).
    QMap<int, int> comptesParCode() const
    {
        QMap<int, int> comptes;
        for (const QString &row :
             iAccessDB->getQueryList(QStringLiteral("SELECT TYPE_RESULTAT || '=' || COUNT(*) FROM RESULTATS GROUP BY "
                                                    "TYPE_RESULTAT")))
            comptes.insert(row.section(QLatin1Char('='), 0, 0).toInt(), row.section(QLatin1Char('='), 1).toInt());
        return comptes;
    }

    // ---- A day played stage by stage, as the windows play it.

    // The winner of a match between two identifiers: the better seed, the first unless `surprise` says otherwise.
    using TSurprise = std::function<bool(const QString &, const QString &)>;
    static bool premierGagne(const QString &a, const QString &b, const TSurprise &surprise)
    {
        return (a < b) != (surprise && surprise(a, b));
    }
    // Match n of a pool, the pre-round or the draw (the code tells which: 211, 219 or 225) typed for the two sides
    // through the writer the score frame uses: the winner takes the sets a majority needs, 21 to `points` (a team
    // meeting, badminton), 11 to `points` but 9 at most in table tennis. False when the writer wrote nothing (a
    // question answered no).
    bool jouerMatch(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &j, int nCode, int nMatch,
                    const QString &p1, const QString &p2, bool bPremierGagne, int points = 15)
    {
        const int sets = tree.getParametresNombreDeSets(tree.getParametres(COMPETITION, EPREUVE)) / 2 + 1;
        const recRaquetteRegleMatch regle = tree.regleMatch(COMPETITION, EPREUVE);
        const int gagne = regle.set.rencontre ? 21 : regle.set.points;
        const int perd = regle.set.rencontre ? points : std::min(points, gagne - 2);
        QVector<recRaquettesMatchSaisi> saisies;
        for (const auto &[id, cote, gagnant] : {std::tuple{p1, 1000, bPremierGagne}, {p2, 2000, !bPremierGagne}}) {
            TInscription *i = j.getInscription(id);
            EXPECT_TRUE(i) << id.toStdString();
            if (!i)
                return false;
            QString texte = QString::number(cote + nMatch) + QLatin1Char(':');
            for (int s = 1; s <= sets; ++s)
                texte += QString::number(gagnant ? gagne : perd) + QStringLiteral("!-9999;");
            texte += QStringLiteral(":2");
            // a team's match on every member of the day
            QVector<TInscription *> membres{i};
            if (tree.isChampionnatEquipe()) {
                membres.clear();
                j.getMembresInscriptionsEquipe(i->data.equipe.id, membres);
            }
            for (TInscription *membre : std::as_const(membres)) {
                rInscription copie = membre->data;
                const int code = nCode == TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1
                                     ? TInscriptionsExpertRaquettes::setPouleMatch(copie, nMatch, {}).type_resultat
                                 : nCode == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH
                                     ? TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH
                                     : TInscriptionsExpertRaquettes::setTableauMatch(copie, nMatch, {}).type_resultat;
                saisies.append({membre, code, texte});
            }
        }
        return enregistrerMatchsRaquettes(tree, j, saisies);
    }
    // Every pool match of the day played, the better seed (the smaller identifier) winning but where `surprise` says
    // otherwise.
    void jouerPoules(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &j, const TSurprise &surprise = {})
    {
        TRaquettesJourneeManager &m = *tree.journeeManager(j);
        m.lirePoules(tree, j);
        for (const auto &poule : m.poules)
            for (const auto &match : poule->matchs)
                ASSERT_TRUE(jouerMatch(tree, j, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, match->numero,
                                       match->p1.identifiant, match->p2.identifiant,
                                       premierGagne(match->p1.identifiant, match->p2.identifiant, surprise)));
    }
    // Every draw match of the day whose two sides are decided and that is not entered yet, level by level.
    void jouerTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &j, const TSurprise &surprise = {})
    {
        const auto t = TRaquettesJourneeManager::nouveauTableau(tree, j, nullptr);
        ASSERT_TRUE(t);
        for (const TTableauDefinition::Niveau &n : t->definition().niveaux)
            for (int k = 1; k <= t->getNbMatchs(n.niveau); ++k) {
                const recRaquetteTableauMatch m = t->getMatch(n.niveau, k, &j);
                if (!isCorrectIdentifiant(m.p1.identifiant) || m.p1.identifiant.isEmpty() ||
                    !isCorrectIdentifiant(m.p2.identifiant) || m.p2.identifiant.isEmpty() ||
                    isCorrectIdentifiant(t->getVainqueur(m, &j)))
                    continue;
                ASSERT_TRUE(jouerMatch(tree, j, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, m.numero, m.p1.identifiant,
                                       m.p2.identifiant, premierGagne(m.p1.identifiant, m.p2.identifiant, surprise)));
            }
    }
    // Table-tennis players J01.. (two winning sets a match) straight into a draw of that mode and size, placed by
    // seed, every match played, the better seed winning.
    void tableauJoue(int mode, int tableau, int joueurs)
    {
        raquette(cs_Raquette_TennisTable);
        parametre(QStringLiteral("RAQUETTE_MODE"), mode);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), tableau);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        for (int s = 1; s <= joueurs; ++s)
            joueur(QStringLiteral("J%1").arg(s, 2, 10, QLatin1Char('0')), QString::number(2000 - s), 0);
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
        jouerTableau(*tree, journee(*tree));
    }
    // Day nJournee of the event played through its stages: pools and their matches, the pre-round and its
    // matches, the draw positions and every draw match; the better seed (the smaller identifier) wins but where
    // `surprise` says otherwise.
    void jouerJournee(int nJournee, const TSurprise &surprise = {})
    {
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, nJournee));
        ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, nJournee));
        auto tree = arbre();
        TInscriptionsExpertJournee &j = *tree->getJournee(COMPETITION, EPREUVE, nJournee);
        jouerPoules(*tree, j, surprise);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        ASSERT_TRUE(m.calculatePreTour(*tree, j));
        ASSERT_TRUE(m.calculateMatchPreTour(*tree, j, false));
        m.fillMatchPreTour(*tree, j);
        for (const auto &match : m.pre_tour->matchs)
            ASSERT_TRUE(jouerMatch(*tree, j, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, match->numero,
                                   match->p1.identifiant, match->p2.identifiant,
                                   premierGagne(match->p1.identifiant, match->p2.identifiant, surprise)));
        ASSERT_TRUE(m.calculateTableauIndices(*tree, j));
        jouerTableau(*tree, j, surprise);
    }
};

using TRaquettesTest = TRaquettesTestOn<TInscriptionsTest>;
