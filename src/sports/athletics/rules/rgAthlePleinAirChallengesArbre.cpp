/*
 * Forms challenge teams from one pool of inscriptions, one event family at a time. calculate
 * copies the usable inscriptions into the groupe_ vectors, which own the participants, links them
 * in a TCandidats and repeats passe until it returns false. A pass admits the best available
 * candidates in key order under the limits, and retires an admitted student's entries before
 * looking at the next candidate. Teams of five or more go to branches.classees as plain pointers
 * into the groupe_ vectors, so they stay valid only as long as those vectors keep their
 * participants. A null feedbacks drops the trace and changes no result.
 */
#include "sports/athletics/rules/rgAthlePleinAirChallengesArbre.h"

#include "core/uTools.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"

#include <QHash>

#include <algorithm>

namespace {

using TParticipant = TRgAthlePleinAirResultatParticipant;

// A null list drops the line, but the caller has still built its text, so a pass tests feedbacks
// before most calls that need getText.
void trace(QStringList *feedbacks, const QString &line)
{
    if (feedbacks)
        *feedbacks << line;
}

// The challenge tour takes its performance and points from the series alone; the semi-final and
// the final are copied but have no weight in it.
std::unique_ptr<TParticipant> createParticipant(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    auto p = std::make_unique<TParticipant>();
    auto &e = p->participant;
    e.numec = r.eleve.numec_eleve;
    e.tessor_eleve_numec = r.eleve.tessor_eleve_numec;
    e.nom = r.eleve.nom;
    e.prenom = r.eleve.prenom;
    e.licence_numero = r.eleve.licence.numero;
    e.genre_libelle_court = r.eleve.genre.libelle_court;
    e.categories = r.competition.categorie;
    e.date_naissance = r.eleve.date_naissance;
    e.flag_edit_eleve = r.eleve.flag_edit;
    // Filled by position, with ville before nom: a swapped pair of strings would still compile.
    e.association = {r.eleve.association.numec, r.eleve.association.sigle, r.eleve.association.ville,
                     r.eleve.association.nom};
    e.etablissement = {r.eleve.etablissement.numec, r.eleve.etablissement.ville};
    e.equipe.id = r.equipe.id;
    e.equipe.nom = r.equipe.nom;
    e.equipe.tessor_id = r.equipe.tessor_id;
    e.equipe.bonus = r.equipe.bonus;
    e.inscription.identifiant = r.identifiant;
    e.inscription.tessor_identifiant = r.tessor_identifiant;
    e.inscription.flag_local = r.flag_local;
    e.inscription.sous_championnat.id = r.sous_championnat.id;
    e.inscription.sous_championnat.nom = r.sous_championnat.nom;
    p->competition.id = r.competition.id;
    p->competition.libelle = r.competition.libelle;
    p->competition.categories = r.competition.categorie;
    p->competition.groupes = r.groupes;
    p->competition.journee_numero = r.journee.numero;
    p->competition.epreuve.id = r.epreuve.id;
    p->competition.epreuve.libelle = r.epreuve.libelle;
    p->competition.epreuve.dossard = r.common.dossard;
    const auto copy = [](const recInscriptionTourValues &v, const char *niveau) {
        return recAthleIndoorResultatParticipantTourValues{
            v.performance, v.points, v.place, v.etat, v.exaequo_priorite, v.qualifie, QString::fromLatin1(niveau)};
    };
    p->tours.serie = copy(r.tours.serie, "QUALIF");
    p->tours.demi = copy(r.tours.demi, "DEMI");
    p->tours.finale = copy(r.tours.finale, "FINALE");
    // Set before the state test below, which overwrites both values when the series ended without
    // a valid result.
    p->tours.challenge.performance = r.tours.serie.performance;
    p->tours.challenge.points = r.tours.serie.points;
    const int etat = r.tours.serie.etat;
    if (etat == 1 || etat == 2 || etat == 99) {
        // abandoned, disqualified or not classified still counts one point
        p->tours.serie.performance = 0;
        p->tours.challenge.performance = 0;
        p->tours.serie.points = p->tours.challenge.points = 1;
        p->tours.serie.exaequo_priorite = 0;
        // The text of the state replaces the QUALIF label that copy has just set.
        p->tours.serie.niveau_performance = getParticipantEtat(etat, false);
    }
    p->challenge = {true, true, true};
    return p;
}

// Returns a reference so that retire can clear the flag through it. The number follows eFamille (0
// runs, 1 jumps, otherwise throws) and not enumAthlePleinAirChallenge, where 0 is jumps.
bool &disponible(TParticipant &p, int famille)
{
    return famille == 0 ? p.challenge.course : famille == 1 ? p.challenge.saut : p.challenge.lancer;
}

// nGroupe must be 0, 1 or 2, as the array is read without a bound check.
QString titreGroupe(int nGroupe)
{
    static const QString titres[] = {QStringLiteral("Vitesse"), QStringLiteral("Haies"), QStringLiteral("Distance")};
    return titres[nGroupe];
}

} // namespace

// Appends without clearing the groups, so a second call on the same object adds its pool to the
// participants already there.
void TRgAthlePleinAirResultatsChallengesModeArbre::copyInscriptionToGroupeParticipants(
    const std::vector<TInscription *> &iParticipantsChallenge)
{
    for (TInscription *inscription : iParticipantsChallenge) {
        const auto &serie = inscription->data.tours.serie;
        // No mark and no state leaves nothing to score. A mark of 0 with etat 2 goes on, and
        // createParticipant gives it one point.
        if (serie.performance <= 0 && serie.etat == 0)
            continue;
        enumAthlePleinAirGroupe groupe;
        // An inscription whose group label is not recognised is left out; passe relies on this
        // when it reads the label again.
        if (!athlePleinAirChallengeGroupe(inscription->data.groupes, groupe))
            continue;
        auto *liste = groupe == apag_Sauts      ? &groupe_IV
                      : groupe == apag_Lancers  ? &groupe_V
                      : groupe == apag_Vitesse  ? &groupe_I
                      : groupe == apag_Haies    ? &groupe_II
                      : groupe == apag_Distance ? &groupe_III
                                                : nullptr;
        if (liste)
            liste->push_back(createParticipant(*inscription));
    }
}

// The candidates of one family, built once: each group's participants in key
// order (ties in list order), linked while available, and each student's
// participants, so that a pass reads the few best of each group and taking a
// student touches only that student's entries.
class TRgAthlePleinAirResultatsChallengesModeArbre::TCandidats {
public:
    // Candidates refer to one another by index, because the vector may move its elements while it
    // grows; -1 ends a chain.
    struct TCandidat {
        TParticipant *p;
        QString cle;
        int groupe;
        bool dispo;                       // its flag in the family, read here without reaching the participant
        int suivant = -1, precedent = -1; // neighbours in key order among the available ones
        QString ligne;                    // its "available" trace line, made once
    };
    struct TGroupe {
        QString titre;
        std::vector<int> liste; // in list order
        int tete = -1;          // the best available
    };

    eFamille famille;
    std::vector<TCandidat> candidats;
    std::vector<TGroupe> groupes;
    // Spans the groups, so a student entered in both Vitesse and Haies can be withdrawn from both
    // at once.
    QHash<QString, std::vector<int>> parEleve; // in group then list order

    // One running index covers all the groups: lists of 2, 1 and 3 participants take 0-1, 2 and
    // 3-5. The participants must outlive this object, which holds plain pointers to them.
    TCandidats(eFamille f, const std::vector<const std::vector<std::unique_ptr<TParticipant>> *> &listes,
               const QStringList &titres)
        : famille(f)
    {
        for (size_t g = 0; g < listes.size(); ++g) {
            TGroupe groupe;
            groupe.titre = titres[qsizetype(g)];
            std::vector<int> ordre;
            for (const auto &p : *listes[g]) {
                const int i = int(candidats.size());
                candidats.push_back(
                    {p.get(), p->getIdentifiantChallenge(), int(g), disponible(*p, famille), -1, -1, QString()});
                groupe.liste.push_back(i);
                parEleve[p->participant.numec].push_back(i);
                if (candidats.back().dispo)
                    ordre.push_back(i);
            }
            std::stable_sort(ordre.begin(), ordre.end(),
                             [this](int a, int b) { return candidats[size_t(a)].cle < candidats[size_t(b)].cle; });
            // With ordre 4, 2, 7 the head is 4, candidate 2 gets precedent 4 and suivant 7, and
            // candidate 7 closes the chain with suivant -1.
            for (size_t k = 0; k < ordre.size(); ++k) {
                TCandidat &c = candidats[size_t(ordre[k])];
                c.precedent = k > 0 ? ordre[k - 1] : -1;
                c.suivant = k + 1 < ordre.size() ? ordre[k + 1] : -1;
            }
            groupe.tete = ordre.empty() ? -1 : ordre.front();
            groupes.push_back(std::move(groupe));
        }
    }

    // No longer available in this family: out of its group's chain.
    void retire(int i)
    {
        TCandidat &c = candidats[size_t(i)];
        // An entry can be retired twice. Without this return, the second call would take its
        // cleared links for those of a lone head and empty the whole group.
        if (!c.dispo)
            return;
        c.dispo = false;
        disponible(*c.p, famille) = false;
        // A candidate with no predecessor was the head, so the next best becomes tete; the last
        // one to leave sets it to -1.
        if (c.precedent >= 0)
            candidats[size_t(c.precedent)].suivant = c.suivant;
        else
            groupes[size_t(c.groupe)].tete = c.suivant;
        if (c.suivant >= 0)
            candidats[size_t(c.suivant)].precedent = c.precedent;
        // A walk cannot continue from a retired candidate, so retenus copies its indices out
        // before passe retires anyone.
        c.suivant = c.precedent = -1;
    }

    // The retained candidates of a pass: at most ten of each group, the best
    // first, then all of them by key; the trace lists each group's available
    // participants in list order, then those retained.
    std::vector<int> retenus(QStringList *feedbacks)
    {
        std::vector<int> out;
        for (const TGroupe &g : groupes) {
            if (feedbacks) {
                *feedbacks << g.titre + QStringLiteral("Liste des participants disponibles : ");
                for (int i : g.liste) {
                    TCandidat &c = candidats[size_t(i)];
                    if (!c.dispo)
                        continue;
                    if (c.ligne.isNull())
                        c.ligne = QStringLiteral("       + ") + c.p->getText();
                    *feedbacks << c.ligne;
                }
                *feedbacks << g.titre + QStringLiteral("Liste des participants retenus : ");
            }
            int n = 0;
            // The limit is per group: runs can retain up to 30 candidates, jumps or throws up to
            // 10.
            for (int i = g.tete; i >= 0 && n < nb_participants_pour_effectuer_calcul_complexe;
                 i = candidats[size_t(i)].suivant, ++n) {
                trace(feedbacks, QStringLiteral("       - ") + candidats[size_t(i)].p->getText());
                out.push_back(i);
            }
        }
        // Merges the groups, each already in order. At equal keys the earlier group stays first,
        // so Vitesse comes before Haies.
        std::stable_sort(out.begin(), out.end(),
                         [this](int a, int b) { return candidats[size_t(a)].cle < candidats[size_t(b)].cle; });
        return out;
    }
};

// Withdraws the student from every group of this family. A numec that is not in the index gives an
// empty list and changes nothing.
void TRgAthlePleinAirResultatsChallengesModeArbre::retireEleve(TCandidats &etat, const QString &sNumec,
                                                               QStringList *feedbacks)
{
    for (int i : etat.parEleve.value(sNumec)) {
        etat.retire(i);
        const TParticipant *p = etat.candidats[size_t(i)].p;
        if (etat.famille == f_Lancers)
            trace(feedbacks, QStringLiteral("   -- Diseable -- ") + p->participant.nom + QStringLiteral(" : ") +
                                 p->competition.epreuve.libelle);
    }
}

// Tries one team. Admitted students stay in used and stay retired even when the team ends up too
// small, so they are not offered again. For runs with nMax 6 and seven different students retained
// as four Vitesse, a fifth Vitesse, then two Haies: the first four go in, the fifth is refused by
// the group limit, and both Haies go in. The team has six members, the first five of them count,
// and the refused student remains available for the next pass.
bool TRgAthlePleinAirResultatsChallengesModeArbre::passe(TCandidats &etat, int nMax, QSet<QString> &used,
                                                         QStringList *feedbacks)
{
    const eFamille famille = etat.famille;
    trace(feedbacks, QString());
    trace(feedbacks, QStringLiteral("*** Vérification de challenge possible ***"));
    // A snapshot: entries retired during the loop remain in it, which is why used is tested again
    // for each candidate.
    const std::vector<int> liste = etat.retenus(feedbacks);
    // Counts entries, not students: five entries shared by two students get past this test but
    // cannot fill a team.
    if (int(liste.size()) < nb_participants_minimum)
        return false;
    trace(feedbacks, QString());
    trace(feedbacks, QStringLiteral("CALCUL DE BRANCHE"));
    auto branche = std::make_unique<TRgAthlePleinAirResultatsChallengesArbreBranche>();
    QHash<QString, int> compteurs; // by run group or by event
    // With nMax below five, a pass can admit students but cannot reach the minimum for a team.
    const int nTaille = std::min<int>(int(liste.size()), nMax);
    for (size_t i = 0; i < liste.size() && int(branche->membres_equipe.size()) < nTaille; ++i) {
        TParticipant *p = etat.candidats[size_t(liste[i])].p;
        // The student already came in through an entry placed earlier in key order, so this one is
        // skipped before it can use up a place in the counters.
        if (!canAddParticipant(used, p->participant.numec)) {
            if (feedbacks)
                trace(feedbacks, QStringLiteral("     - Ajout dans le calcul : NON meilleure performance dans une "
                                                "autre epreuve : ") +
                                     p->getText());
            if (famille == f_Lancers)
                etat.retire(liste[i]);
            continue;
        }
        QString compteur;
        if (famille == f_Courses) {
            enumAthlePleinAirGroupe groupe = apag_Vitesse;
            // The result needs no test: runs come from groupe_I to groupe_III, which receive
            // recognised labels only.
            athlePleinAirChallengeGroupe(p->competition.groupes, groupe);
            // Needs Vitesse, Haies and Distance to have consecutive values in that order, giving
            // 0, 1 and 2.
            const QString titre = titreGroupe(groupe - apag_Vitesse);
            if (feedbacks)
                trace(feedbacks, QStringLiteral("     + Ajout dans le calcul (") + titre + QStringLiteral(") : OK : ") +
                                     p->getText());
            compteur = titre;
        } else {
            if (feedbacks)
                trace(feedbacks, QStringLiteral("     + Ajout dans le calcul : OK : ") + p->getText());
            // Jumps and throws are limited by event, and labels that clean to the same token share
            // one count.
            compteur = cleanStringToToken(p->competition.epreuve.libelle).trimmed();
        }
        // Counted before the test: the fourth gives 4 and passes, the fifth gives 5 and is
        // refused. A refused student is not added to used, so another event further down the list
        // can still bring the same student in.
        if (++compteurs[compteur] > nb_participants_max_par_groupe) {
            if (feedbacks)
                trace(feedbacks,
                      QStringLiteral(
                          "          - Ajout dans le Groupe : NO : NON retenu car trop de monde dans ce groupe : ") +
                          p->getText());
            continue;
        }
        if (feedbacks)
            trace(feedbacks, QStringLiteral("          + Ajout dans le Groupe : OK : ") + p->getText());
        used.insert(p->participant.numec);
        retireEleve(etat, p->participant.numec, feedbacks);
        // Admission follows key order, so the counted members are the five best entries that the
        // limits let in.
        if (int(branche->membres_calculs.size()) < nb_participants_minimum)
            branche->membres_calculs.push_back(p);
        branche->membres_equipe.push_back(p);
    }
    // Read before the move below, which leaves branche null.
    const bool admis = !branche->membres_equipe.empty();
    if (int(branche->membres_equipe.size()) < nb_participants_minimum)
        trace(feedbacks, QStringLiteral("     ************ Challenge non retenu, pas assez de membres"));
    else
        branches.classees.push_back(std::move(branche));
    // a pass that admits nobody would find the same candidates again
    return admis;
}

// The copy must come first, since TCandidats reads the groups once, when it is built, and would
// miss later additions.
void TRgAthlePleinAirResultatsChallengesModeArbre::calculate(eFamille famille, const std::vector<TInscription *> &pool,
                                                             int nMax, QStringList *feedbacks)
{
    copyInscriptionToGroupeParticipants(pool);
    const QString tiret = QStringLiteral(" - ");
    // Lists and titles are paired by position, so there must be a title for each list.
    TCandidats etat = famille == f_Courses
                          ? TCandidats(famille, {&groupe_I, &groupe_II, &groupe_III},
                                       {titreGroupe(0) + tiret, titreGroupe(1) + tiret, titreGroupe(2) + tiret})
                          : TCandidats(famille, {famille == f_Sauts ? &groupe_IV : &groupe_V}, {QString()});
    // Shared by the passes of this call, so a student joins at most one team of the family;
    // another call starts with an empty set.
    QSet<QString> used;
    // Ends because a pass that returns true has retired at least one student's entries, so the
    // candidates run out.
    while (passe(etat, nMax, used, feedbacks)) {
    }
}

// At four per group, a team of five needs runners from at least two of the three run groups.
void TRgAthlePleinAirResultatsChallengesModeArbre::calculate_ChallengeCourse(
    const std::vector<TInscription *> &iParticipantsChallenge, int nNbParticipantsMaxParEquipe, int,
    QStringList *feedbacks)
{
    calculate(f_Courses, iParticipantsChallenge, nNbParticipantsMaxParEquipe, feedbacks);
}

// The jumps share groupe_IV, so ten are retained for all jumping events together, and a team of
// five needs at least two events.
void TRgAthlePleinAirResultatsChallengesModeArbre::calculate_ChallengeSaut(
    const std::vector<TInscription *> &iParticipantsChallenge, int nNbParticipantsMaxParEquipe, int,
    QStringList *feedbacks)
{
    calculate(f_Sauts, iParticipantsChallenge, nNbParticipantsMaxParEquipe, feedbacks);
}

// The throws share groupe_V under the same limits as the jumps; this family also traces the
// entries withdrawn with each admitted student.
void TRgAthlePleinAirResultatsChallengesModeArbre::calculate_ChallengeLancer(
    const std::vector<TInscription *> &iParticipantsChallenge, int nNbParticipantsMaxParEquipe, int,
    QStringList *feedbacks)
{
    calculate(f_Lancers, iParticipantsChallenge, nNbParticipantsMaxParEquipe, feedbacks);
}
