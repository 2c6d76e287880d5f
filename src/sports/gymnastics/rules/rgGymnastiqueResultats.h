#pragma once
// Gymnastics results: the apparatus of an event, a gymnast's scores on each
// apparatus, the category lists, the all-around places and the teams, shared
// by the calculators of the elite and promotional programmes.
//
// A calculator serves one computation over entries already loaded: it reads
// them, writes nothing, owns every participant and team it makes (the
// category lists only point at them) and is freed by its caller.

#include "core/uConstantes.h"
#include "rules/rgCommonResultats.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class TInscriptions;
class TPresse;
struct rInscription;

enum enumGymnastiqueAgres : std::uint8_t {
    ga_Saut,
    ga_Poutre,
    ga_Sol,
    ga_BarresAsymetriques,
    ga_BarresFixes,
    ga_BarresParraleles,
    ga_MinTrampoline
};

// An event label that names no apparatus; the message is French.
class EGymnastique : public std::runtime_error {
public:
    explicit EGymnastique(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

// Accents removed and upper-cased, the label must be one of the apparatus's
// names, or hold "TRAMPO"; otherwise raises EGymnastique.
enumGymnastiqueAgres gymnastiqueEpreuveStrToAgresEnum(const QString &sEpreuve);

// The numbering of the team totals and of their counted score texts.
enum eGymnastiqueAgreEquipe {
    gae_Sol = 1,
    gae_Saut = 2,
    gae_BarresAsymetriques = 3,
    gae_BarresParalleles = 4,
    gae_BarreFixe = 5,
    gae_Poutre = 6,
    gae_MiniTrampoline = 7
};

struct TRgGymnastiqueEliteFemmeResultatParticipantAgresTour {
    int note = 0; // hundredths of a point, 0 for none
    int place = 0;
    int etat = 0;
    int qualifie = 0;
};

struct TRgGymnastiqueEliteFemmeResultatParticipantAgres {
    recCommonResultatCompetition competition;
    TRgGymnastiqueEliteFemmeResultatParticipantAgresTour serie;
    TRgGymnastiqueEliteFemmeResultatParticipantAgresTour finale;
};

// The score of a round when it carries no state, else 0.
int gymnastiqueNoteWithState(const TRgGymnastiqueEliteFemmeResultatParticipantAgresTour &tour);

enum rgGymnastiqueResultatParticipantMode { grpm_EliteFemme = 0, grpm_EliteHomme = 1, grpm_PromotionnelHF = 2 };

class TRgGymnastiqueResultatParticipant {
public:
    explicit TRgGymnastiqueResultatParticipant(rgGymnastiqueResultatParticipantMode m) : mode(m) {}

    rgGymnastiqueResultatParticipantMode mode;
    recCommonResultatParticipant participant;
    QString categorie_competition;
    eTypeResultat type_resultat = etr_Individuel;
    struct {
        TRgGymnastiqueEliteFemmeResultatParticipantAgres sol, saut, barres_asymetriques, poutre, barres_paralleles,
            barres_fixes, mini_trampoline;
    } agres;
    struct {
        struct {
            int place = 0;
            int total = 0;
            int etat = 0; // PARTICIPANT_ETAT_HORS_CONCOURS without any qualification score
        } concour_general;
        struct {
            int total = 0; // breaks ties between teams
            int etat = 0;
        } equipe;
    } calculated_data;

    TRgGymnastiqueEliteFemmeResultatParticipantAgres &agre(enumGymnastiqueAgres a);
    const TRgGymnastiqueEliteFemmeResultatParticipantAgres &agre(enumGymnastiqueAgres a) const;
    // The record of a team apparatus number.
    const TRgGymnastiqueEliteFemmeResultatParticipantAgres &agreEquipe(int nAgre) const;

    // The state-adjusted qualification scores of the seven apparatus.
    int getTotalQualificationAgres() const;
    // 99999999 minus the all-around total, on 8 digits: the best first.
    QString getIdentifiantSortEquipe() const;
    // Of the first of vault, floor, beam and uneven bars entered; -9999 without.
    int getCompetitionId() const;
    int getJourneeNumero() const;
};

// The seven apparatus in the order of the press and upload texts.
inline constexpr std::array<enumGymnastiqueAgres, 7> kAgresOrdre = {
    ga_Saut, ga_Sol, ga_BarresAsymetriques, ga_BarresFixes, ga_BarresParraleles, ga_MinTrampoline, ga_Poutre};

class TRgGymnastiqueEliteFemmeResultatEquipe {
public:
    struct {
        int id = 0;
        QString nom;
        int tessor_identifiant = EMPTY_INT_ID;
    } equipe;
    recCommonResultatParticipantAssociation association;
    int place = 0;
    std::vector<TRgGymnastiqueResultatParticipant *> membres;
    int total = 0;
    // "score on 8 digits;team apparatus number;numec" of each counted score
    QStringList total_performances;

    // Made by association rather than from an entry team; its rank among its
    // association's automatic teams of the list (1 for the first made).
    bool automatique = false;
    int numero_association = 0;

    int getTotal() const { return total; }
    bool isPerformanceTotal(int nNote, int nAgre, const QString &sNumec) const;
    // What a reader is shown: "ASA - Équipe 2" for an automatic team (its
    // name, "ASA_A5", is what the platform receives), else the entry team's name.
    QString libelle() const;
    // The same after its association's name: "Équipe 2", or the entry team's name.
    QString libelleCourt() const;
};

// The lowest raw qualification score (state ignored) of those of vault, floor,
// uneven bars and beam the gymnast is entered on, 0 on none of them: what a
// gymnast's team tie-break value leaves out.
int gymnastiqueMinimumAgrees(const TRgGymnastiqueResultatParticipant &p);

// The text of a counted score.
QString gymnastiqueScoreTexte(int nNote, int nAgre, const QString &sNumec);

enum eGymnastiqueCategorie {
    gc_Aucune = -1,
    gc_Benjamines,
    gc_MinimesFilles,
    gc_Cadettes,
    gc_JuniorsFilles,
    gc_Benjamins,
    gc_MinimesGarcons,
    gc_Cadets,
    gc_JuniorsGarcons
};

// The category as the results prints head it: "BENJAMINES", "MINIMES FILLES", "JUNIORES" for the girls, "MINIMES",
// "JUNIORS" for the boys; empty for none.
QString gymnastiqueCategorieLibelle(eGymnastiqueCategorie c);

// The eight category lists of participants or of teams; they own nothing.
template <class T> class TRgGymnastiqueCategories {
public:
    using TListe = std::vector<T *>;
    struct {
        TListe benjamines, minimes, cadettes, juniors;
    } filles;
    struct {
        TListe benjamins, minimes, cadets, juniors;
    } garcons;

    TListe &liste(eGymnastiqueCategorie c)
    {
        return const_cast<TListe &>(static_cast<const TRgGymnastiqueCategories &>(*this).liste(c));
    }
    const TListe &liste(eGymnastiqueCategorie c) const
    {
        switch (c) {
        case gc_Benjamines:
            return filles.benjamines;
        case gc_MinimesFilles:
            return filles.minimes;
        case gc_Cadettes:
            return filles.cadettes;
        case gc_JuniorsFilles:
            return filles.juniors;
        case gc_Benjamins:
            return garcons.benjamins;
        case gc_MinimesGarcons:
            return garcons.minimes;
        case gc_Cadets:
            return garcons.cadets;
        case gc_JuniorsGarcons:
        case gc_Aucune:
            break;
        }
        return garcons.juniors;
    }
};

using TRgGymnastiqueEliteFemmeResultatCategories = TRgGymnastiqueCategories<TRgGymnastiqueResultatParticipant>;
using TRgGymnastiqueEquipesCategories = TRgGymnastiqueCategories<TRgGymnastiqueEliteFemmeResultatEquipe>;
using TRgGymnastiqueParticipants = std::vector<TRgGymnastiqueResultatParticipant *>;
using TRgGymnastiqueEquipes = std::vector<TRgGymnastiqueEliteFemmeResultatEquipe *>;

// The upload categories.
enum eGymnastiqueCategories {
    gefc_Filles_Benjamines = 0,
    gefc_Filles_Minimes = 1,
    gefc_Filles_CadettesJuniors = 2,
    gefc_Garcons_Benjamins = 3,
    gefc_Garcons_Minimes = 4,
    gefc_Garcons_CadetsJuniors = 5
};

// One group of apparatus of a team total: its best scores count, at most
// nMaxGroupe in all and nMaxAgre on any one apparatus.
struct recGymnastiqueGroupeTotal {
    std::vector<int> agres; // team apparatus numbers
    int nMaxGroupe = 3;
    int nMaxAgre = 3;
};

class TRgGymnastiqueBaseResultats {
public:
    // Reads the team parameters of the current championship.
    TRgGymnastiqueBaseResultats();
    virtual ~TRgGymnastiqueBaseResultats();
    TRgGymnastiqueBaseResultats(const TRgGymnastiqueBaseResultats &) = delete;
    TRgGymnastiqueBaseResultats &operator=(const TRgGymnastiqueBaseResultats &) = delete;

    QStringList feedbacks;
    TRgGymnastiqueEliteFemmeResultatCategories participants_par_categorie;
    TRgGymnastiqueEquipesCategories equipes;
    QString sTypeEquipe;
    int nNbParticipantsMaxParEquipe = 4;
    int nNbParticipantsMinParEquipe = 3;

    // True: the competition's category chooses the list; false: the gymnast's own.
    virtual bool gymnastiqueDispatchByCompetitionCategories() const { return true; }
    virtual bool CadetAndJuniorAreGrouped() const { return false; }
    // The press rows of the results computed.
    virtual void preparePrintPresse(TPresse &presse) const;
    // A further team list for the press, or null.
    virtual const TRgGymnastiqueEquipes *preparePrintPresse_OthersEquipes() const { return nullptr; }
    virtual bool calculateResultats_Filles() const { return false; }
    virtual bool calculateResultats_Garcons() const { return false; }
    // Dispatch, all-around and teams of the entries.
    virtual void calculateResultats(const TInscriptions &iInscriptions) = 0;

    using TAgres = std::vector<enumGymnastiqueAgres>;
    // The apparatus whose state-adjusted qualification scores make the
    // gymnast's all-around total; the prints mark the others' scores.
    virtual TAgres agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &) const { return {}; }
    int totalConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const;

    // Raises EGymnastique for an entry whose event names no apparatus.
    void gymnastiqueDispatchInscriptionInCategories(const TInscriptions &iInscriptions,
                                                    rgGymnastiqueResultatParticipantMode eMode);
    static int getNote(int nEtat, int nNote) { return nEtat == 0 ? nNote : 0; }

protected:
    using TTotalEquipe = std::function<void(TRgGymnastiqueEliteFemmeResultatEquipe &)>;
    // Which association remainder makes a team once the candidates are walked.
    enum eResteAssociation { ra_EntreMinEtMax, ra_ExactementMin };

    using TValeur = std::function<int(const TRgGymnastiqueResultatParticipant &)>;
    // The n best of `parmi` by state-adjusted qualification score; of equal
    // scores, the first in `parmi`.
    static TAgres meilleursAgres(const TRgGymnastiqueResultatParticipant &p, const TAgres &parmi, size_t n);
    // Places by all-around total, the best first; equal totals share a place.
    static void setPlaces(TRgGymnastiqueParticipants &liste);
    // The all-around of the lists: the total of each gymnast with a
    // qualification score (the others unranked), his team tie-break value
    // (the total less `minimum`), then the places.
    void calculateConcoursGeneralListes(const std::vector<eGymnastiqueCategorie> &categories, const TValeur &total,
                                        const TValeur &minimum);
    // False, with a feedback line, when the team sizes cannot make a team.
    bool equipesPossibles();
    bool isTypeEquipe(const char *sMode) const;
    // The teams of one category list into its ranked team list.
    void calculateEquipe(const TRgGymnastiqueParticipants &liste, TRgGymnastiqueEquipes &classees,
                         eResteAssociation reste, const TTotalEquipe &total);
    // A team of the gymnasts collected, appended to `equipes_faites`.
    TRgGymnastiqueEliteFemmeResultatEquipe &createEquipe(const TRgGymnastiqueParticipants &collection,
                                                         const recCommonResultatParticipantAssociation &association,
                                                         const TRgCommonResultatEquipe *source, int &nCompteur,
                                                         TRgGymnastiqueEquipes &equipes_faites);
    // Sorts the teams made (totals set) into `classees` and numbers them.
    void sortAndFillEquipes(const TRgGymnastiqueEquipes &equipes_faites, TRgGymnastiqueEquipes &classees) const;
    // Sets the team's total and counted scores from the groups, in order.
    static void calculateTotalGroupes(TRgGymnastiqueEliteFemmeResultatEquipe &equipe,
                                      const std::vector<recGymnastiqueGroupeTotal> &groupes);
    // The participants whose qualification total is above 0, the best first.
    static TRgGymnastiqueParticipants sortParticipants(const TRgGymnastiqueParticipants &liste,
                                                       TRgCommonResultatAssociations &associations,
                                                       TRgCommonResultatEquipes &equipesMet);

private:
    std::vector<std::unique_ptr<TRgGymnastiqueResultatParticipant>> FParticipants;
    std::vector<std::unique_ptr<TRgGymnastiqueEliteFemmeResultatEquipe>> FEquipes;
    std::array<QHash<QString, TRgGymnastiqueResultatParticipant *>, 8> FIndex;

    eGymnastiqueCategorie categorieOf(const rInscription &d, const QString &sCategorieCompetition,
                                      bool *pCadetParCG = nullptr) const;
    // The student's own category and sex; none for a category letter that is none of them.
    static eGymnastiqueCategorie categorieEleve(const rInscription &d);
    TRgGymnastiqueResultatParticipant &createParticipant(const rInscription &d,
                                                         rgGymnastiqueResultatParticipantMode eMode);
    void calculateEquipesAssociations(const TRgGymnastiqueParticipants &candidats,
                                      const TRgCommonResultatAssociations &associations, eResteAssociation reste,
                                      int &nCompteur, TRgGymnastiqueEquipes &faites);
    void calculateEquipesEquipes(const TRgGymnastiqueParticipants &candidats, const TRgCommonResultatEquipes &met,
                                 int &nCompteur, TRgGymnastiqueEquipes &faites);
};

// ---- Elite girls and boys.

class TRgGymnastiqueEliteResultats : public TRgGymnastiqueBaseResultats {
public:
    void calculateResultats(const TInscriptions &iInscriptions) override;

protected:
    virtual void calculateConcoursGenerals();
    virtual int calculateConcoursGenerals_TotalAgrees(const TRgGymnastiqueResultatParticipant &) const { return 0; }
    virtual int calculateConcoursGenerals_MinimumAgrees(const TRgGymnastiqueResultatParticipant &) const { return 0; }
    virtual void calculateEquipes();
    virtual void calculateTotalEquipe(TRgGymnastiqueEliteFemmeResultatEquipe &iEquipe) const = 0;
};

class TRgGymnastiqueEliteFemmeResultats : public TRgGymnastiqueEliteResultats {
public:
    bool calculateResultats_Filles() const override { return true; }
    bool calculateResultats_Garcons() const override { return false; }

    // Vault and floor and the best two of uneven bars, beam and mini-trampoline.
    TAgres agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const override;

protected:
    int calculateConcoursGenerals_TotalAgrees(const TRgGymnastiqueResultatParticipant &p) const override;
    // The lowest raw score of vault, floor, uneven bars and beam.
    int calculateConcoursGenerals_MinimumAgrees(const TRgGymnastiqueResultatParticipant &p) const override;
    // Three floor, three vault and six other scores, at most three on one apparatus.
    void calculateTotalEquipe(TRgGymnastiqueEliteFemmeResultatEquipe &iEquipe) const override;
};

class TRgGymnastiqueEliteHommeResultats : public TRgGymnastiqueEliteFemmeResultats {
public:
    bool calculateResultats_Filles() const override { return false; }
    bool calculateResultats_Garcons() const override { return true; }

    // Vault and floor and the best two of parallel bars, high bar and mini-trampoline.
    TAgres agresConcoursGeneral(const TRgGymnastiqueResultatParticipant &p) const override;
};
