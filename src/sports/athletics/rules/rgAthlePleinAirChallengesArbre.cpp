#include "sports/athletics/rules/rgAthlePleinAirChallengesArbre.h"

#include "core/uTools.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"

#include <QHash>

#include <algorithm>

namespace {

using TParticipant = TRgAthlePleinAirResultatParticipant;

void trace(QStringList *feedbacks, const QString &line)
{
    if (feedbacks)
        *feedbacks << line;
}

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
    p->tours.challenge.performance = r.tours.serie.performance;
    p->tours.challenge.points = r.tours.serie.points;
    const int etat = r.tours.serie.etat;
    if (etat == 1 || etat == 2 || etat == 99) {
        // abandoned, disqualified or not classified still counts one point
        p->tours.serie.performance = 0;
        p->tours.challenge.performance = 0;
        p->tours.serie.points = p->tours.challenge.points = 1;
        p->tours.serie.exaequo_priorite = 0;
        p->tours.serie.niveau_performance = getParticipantEtat(etat, false);
    }
    p->challenge = {true, true, true};
    return p;
}

bool &disponible(TParticipant &p, int famille)
{
    return famille == 0 ? p.challenge.course : famille == 1 ? p.challenge.saut : p.challenge.lancer;
}

QString titreGroupe(int nGroupe)
{
    static const QString titres[] = {QStringLiteral("Vitesse"), QStringLiteral("Haies"), QStringLiteral("Distance")};
    return titres[nGroupe];
}

} // namespace

void TRgAthlePleinAirResultatsChallengesModeArbre::copyInscriptionToGroupeParticipants(
    const std::vector<TInscription *> &iParticipantsChallenge)
{
    for (TInscription *inscription : iParticipantsChallenge) {
        const auto &serie = inscription->data.tours.serie;
        if (serie.performance <= 0 && serie.etat == 0)
            continue;
        enumAthlePleinAirGroupe groupe;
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

std::vector<TRgAthlePleinAirResultatParticipant *>
TRgAthlePleinAirResultatsChallengesModeArbre::candidats(eFamille famille, QStringList *feedbacks) const
{
    std::vector<std::pair<QString, TParticipant *>> retenus;
    const auto prendre = [&](const std::vector<std::unique_ptr<TParticipant>> &groupe, const QString &titre) {
        trace(feedbacks, titre + QStringLiteral("Liste des participants disponibles : "));
        std::vector<std::pair<QString, TParticipant *>> disponibles;
        for (const auto &p : groupe)
            if (disponible(*p, famille)) {
                trace(feedbacks, QStringLiteral("       + ") + p->getText());
                disponibles.emplace_back(p->getIdentifiantChallenge(), p.get());
            }
        std::stable_sort(disponibles.begin(), disponibles.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        trace(feedbacks, titre + QStringLiteral("Liste des participants retenus : "));
        const int n = std::min<int>(int(disponibles.size()), nb_participants_pour_effectuer_calcul_complexe);
        for (int i = 0; i < n; ++i) {
            trace(feedbacks, QStringLiteral("       - ") + disponibles[i].second->getText());
            retenus.push_back(disponibles[i]);
        }
    };
    if (famille == f_Courses) {
        prendre(groupe_I, titreGroupe(0) + QStringLiteral(" - "));
        prendre(groupe_II, titreGroupe(1) + QStringLiteral(" - "));
        prendre(groupe_III, titreGroupe(2) + QStringLiteral(" - "));
    } else {
        prendre(famille == f_Sauts ? groupe_IV : groupe_V, QString());
    }
    std::stable_sort(retenus.begin(), retenus.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TParticipant *> out;
    out.reserve(retenus.size());
    for (const auto &r : retenus)
        out.push_back(r.second);
    return out;
}

void TRgAthlePleinAirResultatsChallengesModeArbre::retireEleve(eFamille famille, const QString &sNumec,
                                                               QStringList *feedbacks)
{
    const auto retire = [&](std::vector<std::unique_ptr<TParticipant>> &groupe) {
        for (auto &p : groupe)
            if (p->participant.numec == sNumec) {
                disponible(*p, famille) = false;
                if (famille == f_Lancers)
                    trace(feedbacks, QStringLiteral("   -- Diseable -- ") + p->participant.nom + QStringLiteral(" : ") +
                                         p->competition.epreuve.libelle);
            }
    };
    if (famille == f_Courses) {
        retire(groupe_I);
        retire(groupe_II);
        retire(groupe_III);
    } else {
        retire(famille == f_Sauts ? groupe_IV : groupe_V);
    }
}

bool TRgAthlePleinAirResultatsChallengesModeArbre::passe(eFamille famille, int nMax, QSet<QString> &used,
                                                         QStringList *feedbacks)
{
    trace(feedbacks, QString());
    trace(feedbacks, QStringLiteral("*** Vérification de challenge possible ***"));
    const std::vector<TParticipant *> liste = candidats(famille, feedbacks);
    if (int(liste.size()) < nb_participants_minimum)
        return false;
    trace(feedbacks, QString());
    trace(feedbacks, QStringLiteral("CALCUL DE BRANCHE"));
    auto branche = std::make_unique<TRgAthlePleinAirResultatsChallengesArbreBranche>();
    QHash<QString, int> compteurs; // by run group or by event
    const int nTaille = std::min<int>(int(liste.size()), nMax);
    for (size_t i = 0; i < liste.size() && int(branche->membres_equipe.size()) < nTaille; ++i) {
        TParticipant *p = liste[i];
        if (!canAddParticipant(used, p->participant.numec)) {
            trace(feedbacks, QStringLiteral("     - Ajout dans le calcul : NON meilleure performance dans une autre "
                                            "epreuve : ") +
                                 p->getText());
            if (famille == f_Lancers)
                p->challenge.lancer = false;
            continue;
        }
        QString compteur;
        if (famille == f_Courses) {
            enumAthlePleinAirGroupe groupe = apag_Vitesse;
            athlePleinAirChallengeGroupe(p->competition.groupes, groupe);
            const QString titre = titreGroupe(groupe - apag_Vitesse);
            trace(feedbacks,
                  QStringLiteral("     + Ajout dans le calcul (") + titre + QStringLiteral(") : OK : ") + p->getText());
            compteur = titre;
        } else {
            trace(feedbacks, QStringLiteral("     + Ajout dans le calcul : OK : ") + p->getText());
            compteur = cleanStringToToken(p->competition.epreuve.libelle).trimmed();
        }
        if (++compteurs[compteur] > nb_participants_max_par_groupe) {
            trace(feedbacks,
                  QStringLiteral(
                      "          - Ajout dans le Groupe : NO : NON retenu car trop de monde dans ce groupe : ") +
                      p->getText());
            continue;
        }
        trace(feedbacks, QStringLiteral("          + Ajout dans le Groupe : OK : ") + p->getText());
        used.insert(p->participant.numec);
        retireEleve(famille, p->participant.numec, feedbacks);
        if (int(branche->membres_calculs.size()) < nb_participants_minimum)
            branche->membres_calculs.push_back(p);
        branche->membres_equipe.push_back(p);
    }
    const bool admis = !branche->membres_equipe.empty();
    if (int(branche->membres_equipe.size()) < nb_participants_minimum)
        trace(feedbacks, QStringLiteral("     ************ Challenge non retenu, pas assez de membres"));
    else
        branches.classees.push_back(std::move(branche));
    // a pass that admits nobody would find the same candidates again
    return admis;
}

void TRgAthlePleinAirResultatsChallengesModeArbre::calculate(eFamille famille, const std::vector<TInscription *> &pool,
                                                             int nMax, QStringList *feedbacks)
{
    copyInscriptionToGroupeParticipants(pool);
    QSet<QString> used;
    while (passe(famille, nMax, used, feedbacks)) {
    }
}

void TRgAthlePleinAirResultatsChallengesModeArbre::calculate_ChallengeCourse(
    const std::vector<TInscription *> &iParticipantsChallenge, int nNbParticipantsMaxParEquipe, int,
    QStringList *feedbacks)
{
    calculate(f_Courses, iParticipantsChallenge, nNbParticipantsMaxParEquipe, feedbacks);
}

void TRgAthlePleinAirResultatsChallengesModeArbre::calculate_ChallengeSaut(
    const std::vector<TInscription *> &iParticipantsChallenge, int nNbParticipantsMaxParEquipe, int,
    QStringList *feedbacks)
{
    calculate(f_Sauts, iParticipantsChallenge, nNbParticipantsMaxParEquipe, feedbacks);
}

void TRgAthlePleinAirResultatsChallengesModeArbre::calculate_ChallengeLancer(
    const std::vector<TInscription *> &iParticipantsChallenge, int nNbParticipantsMaxParEquipe, int,
    QStringList *feedbacks)
{
    calculate(f_Lancers, iParticipantsChallenge, nNbParticipantsMaxParEquipe, feedbacks);
}
