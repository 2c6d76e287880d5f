#pragma once
// Gymnastics entries in memory, with a fresh database for the championship's
// parameters: one competition per category text, one event per apparatus.

#include "core/aChampionnatsParametres.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"
#include "support/InscriptionsFixture.h"

#include <QStringList>

class GymnastiqueTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;

    void kind(eChampionnatSports k) { m.kind(k); }
    void parametre(const QString &key, const QString &value) { setChampionnatParametre(S, CHAMPIONNAT, key, value); }
    void equipes(const char *mode, int nMin = 3, int nMax = 4)
    {
        parametre(CHP_PARAM_RESULTATS_EQUIPE, QLatin1String(mode));
        parametre(CHP_PARAM_NOMBRE_MIN_EQUIPE, QString::number(nMin));
        parametre(CHP_PARAM_NOMBRE_MAX_EQUIPE, QString::number(nMax));
    }

    // A qualification score of the gymnast on the apparatus, in the
    // competition of that category text ("BF", "CG"...); the gymnast's sex is
    // the text's last letter, her association "AS1" (sigle "ASA").
    rInscription &note(const QString &numec, const QString &categorie, const QString &agre, int nNote, int nEtat = 0)
    {
        static const QStringList agres{QStringLiteral("SAUT"),           QStringLiteral("SOL"),
                                       QStringLiteral("POUTRE"),         QStringLiteral("BARRES ASYMETRIQUES"),
                                       QStringLiteral("BARRE FIXE"),     QStringLiteral("BARRES PARALLELES"),
                                       QStringLiteral("MINI TRAMPOLINE")};
        int competition = competitions.indexOf(categorie);
        if (competition < 0) {
            competitions << categorie;
            competition = int(competitions.size()) - 1;
        }
        const int epreuve = std::max(0, int(agres.indexOf(agre))) + 1;
        rInscription &r = m.add(numec, categorie.right(1), competition + 1, epreuve);
        r.competition.categorie = categorie;
        r.competition.libelle = QStringLiteral("Compétition ") + categorie;
        r.epreuve.libelle = agre;
        r.eleve.tessor_eleve_numec = QStringLiteral("T") + numec;
        r.tours.serie.performance = nNote;
        r.tours.serie.etat = nEtat;
        return r;
    }
    // The gymnast's association.
    static void association(rInscription &r, const QString &numec, const QString &sigle)
    {
        r.eleve.association.numec = numec;
        r.eleve.association.sigle = sigle;
        r.eleve.association.nom = QStringLiteral("Association ") + sigle;
    }
    // The gymnast's entry team.
    static void equipe(rInscription &r, int id, const QString &nom, int tessorId = 0)
    {
        r.equipe.id = id;
        r.equipe.nom = nom;
        r.equipe.tessor_id = tessorId;
    }

    template <class T> std::unique_ptr<T> calcul()
    {
        auto r = std::make_unique<T>();
        r->calculateResultats(*m.l);
        return r;
    }

    // The members' numecs of each team of the list, "a,b,c" per team.
    static QStringList compositions(const TRgGymnastiqueEquipes &equipes)
    {
        QStringList out;
        for (const auto *e : equipes) {
            QStringList membres;
            for (const auto *p : e->membres)
                membres << p->participant.numec;
            out << membres.join(QLatin1Char(','));
        }
        return out;
    }

private:
    QStringList competitions;
};
