/*
 * Computes, stores and cancels start orders for riders and teams. A calculation splits the list
 * into groups of one competition, event and day, gives each entry that may start a text key
 * according to the mode, and takes its place among the group's keys as its order. Nothing is
 * written on the way: the orders pile up as TOrdre rows, and ecrire stores them all in one
 * transaction, then copies them into the entries. A failed store therefore leaves the entries as
 * they were.
 */
#include "sports/mountainbike/rules/rgVttPassages.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttClassement.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

#include <QRandomGenerator>
#include <QSet>

#include <vector>

namespace {

// One order to store, and the field it goes to once stored.
struct TOrdre {
    // Both pointers aim inside the inscription, so the list must not lose or move entries between
    // the calculation and ecrire.
    rInscription *r;
    int *champ;
    int valeur;
    int code;
};

// The entries of each (competition, event, day) in scope, in list order.
std::vector<QVector<TInscription *>> triples(const TInscriptions &inscriptions, int nCompetitionId, int nJournee)
{
    std::vector<QVector<TInscription *>> l;
    // groupes and competitionEpreuve share their index g; EMPTY_INT_ID as competition or day means
    // no filter.
    const auto groupes = inscriptions.inscriptionsParCompetitionEpreuve();
    for (int g = 0; g < inscriptions.competitionsEpreuvesCount(); ++g) {
        const TInscriptionCompetitionEpreuve &ce = *inscriptions.competitionEpreuve(g);
        if (nCompetitionId != EMPTY_INT_ID && ce.competition.id != nCompetitionId)
            continue;
        for (const auto &j : ce.journees) {
            if (nJournee != EMPTY_INT_ID && j->numero != nJournee)
                continue;
            QVector<TInscription *> t;
            for (TInscription *i : groupes[size_t(g)])
                if (i->data.journee.numero == j->numero)
                    t.append(i);
            // A day without entries is pushed too, so a group may be empty and its first entry
            // must not be read untested.
            l.push_back(t);
        }
    }
    return l;
}

// Stores first, memory second: fields change only after the transaction has succeeded, so a
// failure does not leave the entries ahead of the store.
bool ecrire(const std::vector<TOrdre> &ordres)
{
    const bool bEcrit = runWritesInTransaction(QStringLiteral("enregistrement des ordres de passage"), [&] {
        // An entry without a numec_eleve is skipped in the store, yet its field is still set in
        // memory below.
        for (const TOrdre &o : ordres)
            if (!isEmptyValue(o.r->eleve.numec_eleve))
                mustWrite(insertOrUpdateResultat(o.r->eleve.numec_eleve, o.r->structure.numec, o.r->competition.id,
                                                 o.r->epreuve.id, QString::number(o.valeur), o.code));
    });
    if (!bEcrit)
        return false;
    for (const TOrdre &o : ordres)
        *o.champ = o.valeur;
    return true;
}

TVttTirage tirageOr(const TVttTirage &tirage)
{
    if (tirage)
        return tirage;
    // The upper bound is excluded: draws run from 0 to 9998.
    return [] { return int(QRandomGenerator::global()->bounded(9999)); };
}

QString aleatoire(const TVttTirage &tirage)
{
    // The first draw is taken in its own statement: within one + expression C++ does not fix which
    // call runs first, and a given sequence of draws might not give the same key.
    const QString a = leadPrefixeIntChar(tirage(), 4);
    return a + leadPrefixeIntChar(tirage(), 4);
}

// Returns the field itself, so the caller can keep its address. te_All has no case of its own and
// would land on the cross: expand it with typesOf first.
int &ordreOf(recVttIndividuel &v, enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return v.trial.ordre_de_passage;
    case te_speciale:
        return v.speciale.ordre_de_passage;
    default:
        return v.cross.ordre_de_passage;
    }
}

int etatOf(const recVttIndividuel &v, enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return v.trial.etat;
    case te_speciale:
        return v.speciale.etat;
    default:
        return v.cross.etat;
    }
}

// The kinds a command works on: te_All is those the event enables.
QVector<enumVttIndividuelTypeEpreuve> typesOf(enumVttIndividuelTypeEpreuve type,
                                              const recEpreuvesParametresCompetitionValues &p)
{
    // A kind named by the caller is kept even if the event does not enable it; the settings count
    // only for te_All.
    if (type != te_All)
        return {type};
    QVector<enumVttIndividuelTypeEpreuve> l;
    if (vttParametresOf(p).individuel.trial.actif)
        l << te_trial;
    if (vttParametresOf(p).individuel.speciale.actif)
        l << te_speciale;
    if (vttParametresOf(p).individuel.cross.actif)
        l << te_cross;
    return l;
}

// Gathers the individual orders of one command. triple may be called for many groups and kinds;
// each call adds to ordres, and the caller stores the lot at the end.
class TOrdresIndividuels {
public:
    TOrdresIndividuels(int nMode, TEpreuvesParametres &parametres, QStringList *feedback, TVttTirage tirage)
        : FMode(nMode), FParametres(parametres), FFeedback(feedback), FTirage(std::move(tirage))
    {
    }

    // Two passes are needed: a place is known only once each key of the group is in the
    // classement.
    void triple(const QVector<TInscription *> &t, enumVttIndividuelTypeEpreuve type)
    {
        if (t.isEmpty())
            return;
        const rInscription &first = t.first()->data;
        say(QString(60, QLatin1Char('*')));
        say(QStringLiteral("competition : ") + QString::number(first.competition.id));
        say(QStringLiteral("epreuve     : ") + QString::number(first.epreuve.id));
        say(QStringLiteral("journée     : ") + QString::number(first.journee.numero));
        say(QStringLiteral("type        : ") + vttIndividuel_enumVttIndividuelTypeEpreuveToStr(type));
        const recEpreuvesParametresCompetitionValues p =
            FParametres.getParametres(first.competition.id, first.epreuve.id);
        TVttClassement classement;
        QVector<QString> keys(t.size());
        for (int i = 0; i < t.size(); ++i) {
            const rInscription &r = t[i]->data;
            // A rider with a state gets no key, so no place is spent on someone who will not
            // start.
            if (etatOf(vttIndividuelOf(r), type) != 0)
                continue;
            keys[i] = key(r, type, p);
            say(QStringLiteral("Calcul pour ") + r.eleve.nom + QStringLiteral(" = ") + keys[i]);
            classement.add(keys[i]);
        }
        say(QStringLiteral("Nous avons ") + QString::number(classement.count()) +
            QStringLiteral(" affectations a faire"));
        for (int i = 0; i < t.size(); ++i) {
            rInscription &r = t[i]->data;
            // Riders with a state are stored as 0 rather than skipped, which clears an order from
            // an earlier run.
            int ordre = 0;
            if (etatOf(vttIndividuelOf(r), type) == 0) {
                ordre = classement.place(keys[i]);
                say(QStringLiteral("Ordre de passage calculé pour ") + r.eleve.nom + QStringLiteral(" = ") +
                    QString::number(ordre));
            }
            ordres.push_back(
                {&r, &ordreOf(vttIndividuelOf(r), type), ordre, enumTypeEpreuveToTypeResultatPassage(type)});
        }
    }

    std::vector<TOrdre> ordres;

private:
    int FMode;
    TEpreuvesParametres &FParametres;
    QStringList *FFeedback;
    TVttTirage FTirage;

    void say(const QString &s) const
    {
        if (FFeedback)
            FFeedback->append(s);
    }

    QString key(const rInscription &r, enumVttIndividuelTypeEpreuve type,
                const recEpreuvesParametresCompetitionValues &p)
    {
        // The name ends each key and separates riders whose leading part is equal, such as the
        // same points.
        QString nom = r.eleve.nom + r.eleve.prenom;
        switch (FMode) {
        case VTT_PASSAGE_ALEATOIRE:
            say(QStringLiteral("ALEATOIRE"));
            return aleatoire(FTirage) + nom;
        case VTT_PASSAGE_EQUILIBRE:
            say(QStringLiteral("EQUILIBRE"));
            return equilibre(r, type, p) + nom;
        case VTT_PASSAGE_DOSSARD:
            say(QStringLiteral("DOSSARD"));
            return leadPrefixeIntChar(r.common.dossard, 8) + nom;
        default:
            say(QStringLiteral("ALPHABETIQUE"));
            return nom;
        }
    }

    // The first kind of the day by reference points, most first; a later one
    // by the place in the kind before it, the best placed last.
    QString equilibre(const rInscription &r, enumVttIndividuelTypeEpreuve type,
                      const recEpreuvesParametresCompetitionValues &p) const
    {
        const auto &pi = vttParametresOf(p).individuel;
        const recVttIndividuel &v = vttIndividuelOf(r);
        say(QStringLiteral("Ordre de l'epreuve = ") + QString::number(type == te_trial      ? 1
                                                                      : type == te_speciale ? 2
                                                                                            : 4));
        // The race before this one among those enabled: for the cross, the special stage, else the
        // trial; for the special stage, the trial. te_None means that no enabled race comes before
        // it.
        enumVttIndividuelTypeEpreuve precedente = te_None;
        if (type == te_speciale && pi.trial.actif)
            precedente = te_trial;
        else if (type == te_cross)
            precedente = pi.speciale.actif ? te_speciale : pi.trial.actif ? te_trial : te_None;
        // Subtracting turns the most points into the smallest key: with M for IDENTIFIANT_PLACE,
        // 120 points give M - 120, which sorts ahead of M - 80 for 80 points.
        if (type == te_trial || precedente == te_None) {
            QString k = leadPrefixeIntChar(IDENTIFIANT_PLACE - v.perf_reference, 8);
            say(QStringLiteral("Index de l'epreuve = première -> (points de références)") + k);
            return k;
        }
        // Read from memory, so the places of the previous race must be up to date before the order
        // is calculated.
        int place = precedente == te_trial ? v.trial.place : v.speciale.place;
        say((precedente == te_trial ? QStringLiteral("Place de l'épreuve précédente (TRIAL) = ")
                                    : QStringLiteral("Place de l'épreuve précédente (SPECIALE) = ")) +
            QString::number(place));
        // Place 0 means unranked and is replaced by IDENTIFIANT_PLACE, which makes the key 0. With
        // M for that constant, a fifth gives M - 5 and a first M - 1, so the unranked start first,
        // then the fifth, then the first.
        if (place == 0) {
            say(QStringLiteral("PLACE NULLE"));
            place = IDENTIFIANT_PLACE;
        }
        QString k = leadPrefixeIntChar(IDENTIFIANT_PLACE - place, 8);
        say(QStringLiteral("Index de l'epreuve = (inverse)") + k);
        return k;
    }
};

// Here the reference is used as it is, the smallest first, where riders' points are inverted. A
// reference of 0 or less takes IDENTIFIANT_PLACE and so sorts behind the smaller ones.
QString cleEquipe(const rInscription &r, int nMode, const TVttTirage &tirage)
{
    switch (nMode) {
    case VTT_PASSAGE_ALEATOIRE:
        return aleatoire(tirage) + r.equipe.nom;
    case VTT_PASSAGE_EQUILIBRE:
        return leadPrefixeIntChar(vttEquipeOf(r).reference > 0 ? vttEquipeOf(r).reference : IDENTIFIANT_PLACE, 8) +
               r.equipe.nom;
    case VTT_PASSAGE_DOSSARD:
        return leadPrefixeIntChar(r.common.dossard, 8) + r.equipe.nom;
    default:
        return r.equipe.nom;
    }
}

bool hasPassageEquipe(const rInscription &r)
{
    return vttEquipeOf(r).etat == 0 && r.equipe.id > 0;
}

} // namespace

int enumTypeEpreuveToTypeResultatPassage(enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE;
    case te_speciale:
        return TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PASSAGE;
    case te_cross:
        return TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE;
    default:
        return EMPTY_INT_ID;
    }
}

// The unnamed second argument is not used: the command covers each event of the chosen
// competition. Parameters are looked up per event, since te_All may mean different races in each.
// All groups share one transaction, so one failure leaves every order in memory as it was.
bool vttIndividuel_CalculatePassageOrder(int nCompetitionId, int, int nJournee, TInscriptions &inscriptions,
                                         enumVttIndividuelTypeEpreuve type, int nMode, TEpreuvesParametres &parametres,
                                         QStringList *feedback, const TVttTirage &tirage)
{
    if (feedback)
        feedback->append(QStringLiteral("Début du traitement"));
    TOrdresIndividuels calcul(nMode, parametres, feedback, tirageOr(tirage));
    for (const QVector<TInscription *> &t : triples(inscriptions, nCompetitionId, nJournee)) {
        if (t.isEmpty())
            continue;
        const rInscription &r = t.first()->data;
        for (enumVttIndividuelTypeEpreuve k : typesOf(type, parametres.getParametres(r.competition.id, r.epreuve.id)))
            calcul.triple(t, k);
    }
    return ecrire(calcul.ordres);
}

bool vttIndividuel_AnnulerPassageOrder(int nCompetitionId, int, int nJournee, TInscriptions &inscriptions,
                                       enumVttIndividuelTypeEpreuve type, TEpreuvesParametres &parametres,
                                       QStringList *)
{
    std::vector<TOrdre> ordres;
    for (const QVector<TInscription *> &t : triples(inscriptions, nCompetitionId, nJournee)) {
        if (t.isEmpty())
            continue;
        const rInscription &first = t.first()->data;
        for (enumVttIndividuelTypeEpreuve k :
             typesOf(type, parametres.getParametres(first.competition.id, first.epreuve.id)))
            for (TInscription *i : t) {
                int &ordre = ordreOf(vttIndividuelOf(i->data), k);
                // Only orders above 0 are reset, so entries without one cause no write.
                if (ordre > 0)
                    ordres.push_back({&i->data, &ordre, 0, enumTypeEpreuveToTypeResultatPassage(k)});
            }
    }
    return ecrire(ordres);
}

bool vttEquipe_CalculatePassageOrder(int nCompetitionId, int, int nJournee, TInscriptions &inscriptions, int nMode,
                                     const TVttTirage &tirage)
{
    const TVttTirage tire = tirageOr(tirage);
    std::vector<TOrdre> ordres;
    for (const QVector<TInscription *> &t : triples(inscriptions, nCompetitionId, nJournee)) {
        // the first member met of each team holds its key
        TVttClassement classement;
        QVector<QString> keys(t.size());
        QSet<int> equipes;
        for (int i = 0; i < t.size(); ++i) {
            const rInscription &r = t[i]->data;
            // Later members of a team get no key and are stored as 0: with team 7 at rows 0 and 3,
            // row 0 takes the place and row 3 holds 0.
            if (!hasPassageEquipe(r) || equipes.contains(r.equipe.id))
                continue;
            equipes.insert(r.equipe.id);
            keys[i] = cleEquipe(r, nMode, tire);
            classement.add(keys[i]);
        }
        for (int i = 0; i < t.size(); ++i) {
            rInscription &r = t[i]->data;
            const int ordre = keys[i].isEmpty() ? 0 : classement.place(keys[i]);
            ordres.push_back({&r, &vttEquipeOf(r).ordre_de_passage, ordre, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE});
        }
    }
    return ecrire(ordres);
}

// A team entry has a single order whatever the races, so no parameters are read. Empty groups need
// no test here: the inner loop simply does not run.
bool vttEquipe_AnnulationPassageOrder(int nCompetitionId, int, int nJournee, TInscriptions &inscriptions)
{
    std::vector<TOrdre> ordres;
    for (const QVector<TInscription *> &t : triples(inscriptions, nCompetitionId, nJournee))
        for (TInscription *i : t)
            if (vttEquipeOf(i->data).ordre_de_passage > 0)
                ordres.push_back(
                    {&i->data, &vttEquipeOf(i->data).ordre_de_passage, 0, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE});
    return ecrire(ordres);
}
