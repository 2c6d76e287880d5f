#pragma once
// What the competitions window shows, without the window: the pairs of a
// championship with their texts, sort keys, filter and labels, and the
// completeness and participant states of each pair, computed once per
// opening for every pair.

#include "core/uChampionnatSports.h"
#include "model/uCompetitions.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TInscriptions;
class TProgrammePrevisionnelHorairesCompetitionEpreuve;

// The background of a row by the completeness of its results.
enum enumCompletudeCouleur { cc_Normale, cc_Verte, cc_Orange };
enumCompletudeCouleur completudeCouleur(const recCompletelyPerformanceFilled &r);

// The terms of a filter text: none (not applied) for one character after
// trimming; else the text without accents cut at "+".
std::optional<QStringList> competitionsFiltreTermes(const QString &sText);
// Every term (blank ones match all) in the competition, event, groups or sub-championship name.
bool competitionCorrespondAuFiltre(const rCompetition &c, const QStringList &termes);
// Whether every term not blank is in one of the texts (accents and case aside).
bool champsCorrespondentAuFiltre(const QStringList &champs, const QStringList &termes);
// "  Aucune compétition ", "  12 compétitions", "  3 compétitions sur 12".
QString competitionsCompteurLibelle(int nVisibles, int nTotal);

class TCompetitionsListe {
public:
    enum {
        col_Competition,
        col_Genre,
        col_Groupes,
        col_Inscriptions,
        col_Categories,
        col_Journees,
        col_Horaire,
        col_Etats,
        col_Count
    };

    TCompetitionsListe();
    ~TCompetitionsListe();
    TCompetitionsListe(const TCompetitionsListe &) = delete;
    TCompetitionsListe &operator=(const TCompetitionsListe &) = delete;

    QString structureNumec;
    int championnatId = -9999;
    eChampionnatSports kind = cs_None;
    bool completudeAffichee = true;
    bool donneesCalculees = false;
    bool debug = false;
    std::vector<rCompetition> rows;

    // Entries given by the caller (not owned), or loaded and owned here.
    void setInscriptions(TInscriptions *inscriptions);
    void loadInscriptionsCurrentChampionnat();
    TInscriptions *inscriptions() const { return FInscriptions; }

    // The pairs of the structure and championship (-9999: none); raises the
    // developer error "sStructureNumec vide !!!!" for the no-text marker.
    void initWith(const QString &sStructureNumec, int nChampionnatId);
    // The earliest planned starts of the timetable (read on opening).
    void loadHoraires();
    int totalInscriptions() const;

    // Completeness and states of every pair, once per opening.
    void calculerDonnees();
    const recCompletelyPerformanceFilled &completude(int nRow);
    QString etats(int nRow);
    enumCompletudeCouleur couleur(int nRow);

    QString texte(int nRow, int nColumn);
    QString cleTri(int nRow, int nColumn) const;
    // Whether the text of that cell is grey.
    bool texteGris(int nRow, int nColumn) const;
    bool hasHoraire(int nRow) const;
    QString horaireTexte(int nRow) const;
    const TProgrammePrevisionnelHorairesCompetitionEpreuve *horaires() const { return FHoraires.get(); }

private:
    TInscriptions *FInscriptions = nullptr;
    std::unique_ptr<TInscriptions> FOwned;
    std::unique_ptr<TProgrammePrevisionnelHorairesCompetitionEpreuve> FHoraires;
    QHash<int, QString> FEtats;      // by row
    QHash<int, QString> FCategories; // long labels by identifier, read once
    // The entries of each pair (not owned), so that a pair's checks read its own entries only.
    QHash<QString, std::shared_ptr<TInscriptions>> FParPaire;
    TInscriptions *inscriptionsDe(const rCompetition &r);
};
