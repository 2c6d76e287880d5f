#pragma once
// The racket prints: the texts their rows share (association, territory,
// championship prefix, places) and the records of the match sheets.

#include "model/uTypeSports.h"
#include "platform/MemDataset.h"
#include "printing/dmTools.h"
#include "sports/racket/rules/rgRaquettesTableau.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class TInscription;
class TInscriptionsExpertJournee;
class TInscriptionsExpertRaquettes;
class TRaquettesJourneeManager;
class TRaquettesManagerPouleMatch;
class TRgRaquetteTableau_Base;

inline const QString RAQUETTES_POULES_FILENAME = QStringLiteral("raquettes_poules.fr3");
inline const QString RAQUETTES_POULES_CLASSEMENT_FILENAME = QStringLiteral("raquettes_poules_classement.fr3");
inline const QString RAQUETTES_POULES_SORTANTS_FILENAME = QStringLiteral("raquettes_poules_sortants.fr3");
inline const QString RAQUETTES_POULES_MATCHS_FILENAME = QStringLiteral("raquettes_poules_matchs.fr3");
inline const QString RAQUETTES_POULES_MATCHS_EQUIPE_FILENAME = QStringLiteral("raquettes_poules_matchs_1_set.fr3");
inline const QString RAQUETTES_POULES_ECHEANCIER_FILENAME = QStringLiteral("raquettes_poules_matchs_echeancier.fr3");
inline const QString RAQUETTES_POULES_CLASSEMENT_FINAL_FILENAME =
    QStringLiteral("raquettes_poules_classement_final.fr3");
inline const QString RAQUETTES_CLASSEMENT_FINAL_FILENAME = QStringLiteral("raquettes_classement_final.fr3");
inline const QString RAQUETTES_PRETOUR_TABLEAU_FILENAME = QStringLiteral("raquettes_pretour_tableau.fr3");
// A set column past the match's sets: its memos print pale on pale.
inline const QString RAQUETTES_HIDE_MEMO = QStringLiteral("hide_memo");

// One table-tennis match sheet: the match, its two sides and their day (none owned).
struct TTennisDeTableFeuilleMatchData {
    TTennisDeTableFeuilleMatchData(TRaquettesManagerPouleMatch *aMatch, TInscription *aItem1, TInscription *aItem2,
                                   TInscriptionsExpertJournee *aJournee)
        : match(aMatch), item1(aItem1), item2(aItem2), journee(aJournee)
    {
    }
    TRaquettesManagerPouleMatch *match;
    TInscription *item1;
    TInscription *item2;
    TInscriptionsExpertJournee *journee;
};

// One draw match sheet: copies of the match and of its level's label, its day and sides (not owned).
struct TBadmintonFeuilleMatchData {
    TBadmintonFeuilleMatchData(const recRaquetteTableauMatch &aMatch, const QString &sNiveau,
                               TInscriptionsExpertJournee *aJournee, TInscription *aItem1, TInscription *aItem2)
        : match(aMatch), niveau(sNiveau), journee(aJournee), item1(aItem1), item2(aItem2)
    {
    }
    recRaquetteTableauMatch match;
    QString niveau;
    TInscriptionsExpertJournee *journee;
    TInscription *item1;
    TInscription *item2;
};

class TDataModulePrintRaquettes : public TReportDataModule {
public:
    TDataModulePrintRaquettes();

    TMemDataset ClientDataSetMain; // "frxDBDatasetData"

    // Each print prepares, then shows the preview. prepare: template, header
    // and rows; false (the message shown, nothing filled) when the template is missing.
    // The pools of one day, or of every day with nCompetition -9999.
    bool preparePoules(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nJournee);
    void printPoules(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nJournee);
    // The pool rankings, or only those ranked past the qualifiers, of every day.
    bool preparePoulesClassement(TInscriptionsExpertRaquettes &tree, bool bSortantsSeulement);
    void printPoulesClassement(TInscriptionsExpertRaquettes &tree);
    void printPoulesSortants(TInscriptionsExpertRaquettes &tree);

    // The pool matches with their set columns, of every event and day of one competition (-9999: all).
    bool preparePoulesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetition);
    void printPoulesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetition);

    // The pool matches of every day of one competition (-9999: all): model 1 by pool then
    // match, any other by match then pool.
    bool preparePoulesMatchsEcheancier(TInscriptionsExpertRaquettes &tree, int nCompetition, int nModele);
    void printPoulesMatchsEcheancier(TInscriptionsExpertRaquettes &tree, int nCompetition, int nModele);
    // The final places of one competition and event from the draw positions.
    bool preparePoulesClassementFinal(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void printPoulesClassementFinal(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);

    // The umpires' sheets of the pool matches of one competition and event whose two
    // sides are entries of the day: badminton or table tennis by the championship.
    bool preparePoulesFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void printPoulesFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    // The sheet template of a championship; sGenres: the event's sexes ("F", "F,G"...).
    static QString feuillesMatchsFileName(bool bBadminton, bool bEquipe, eTypeSport type, const QString &sGenres);

    // The draw of one day with its levels computed from the results entered so far, on the
    // templates of its kind and size (one preview); false, nothing shown, when the day has no
    // printable draw or one of its templates is missing.
    bool prepareTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    void printTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);
    // The templates of a draw, in page order; empty for a kind or size that has none.
    static QStringList tableauFileNames(bool bDirect, int nParticipants);

    // The final ranking of a day's draw, in the list's order (sorted again by place).
    bool prepareClassementFinal(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                const TRgRaquetteTableauClassementListe &classement);
    void printClassementFinal(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                              const TRgRaquetteTableauClassementListe &classement);
    // The pre-round matches of every day of one competition and event whose two sides are
    // entries of the day: their umpires' sheets, and the draw slot each winner goes to.
    bool preparePreToursFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void printPreToursFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    bool preparePreToursTableau(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void printPreToursTableau(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    // The umpires' sheets of one draw level of the tree's current day (table-tennis
    // teams: of every day of its competition and event).
    bool prepareTableauFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nNiveau);
    void printTableauFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nNiveau);

    // The matches (from 0) of each team table-tennis draw sheet: in pairs, an odd last one
    // as both matches, or each alone (first and second match).
    static QVector<QPair<int, int>> feuillesMatchsPaires(int nMatchs, bool bDeuxMatchs);

    // The rows alone.
    // The single row of a draw; false when the draw has no layout.
    bool fillTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                     TRgRaquetteTableau_Base &tableau, bool bDirect);
    void fillPoules(TInscriptionsExpertRaquettes &tree, int nCompetition, int nEpreuve, int nJournee);
    // The current day of the tree ends on the last day walked.
    void fillPoulesClassement(TInscriptionsExpertRaquettes &tree, bool bSortantsSeulement);
    void fillPoulesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetition);
    void fillPoulesMatchsEcheancier(TInscriptionsExpertRaquettes &tree, int nCompetition, int nModele);
    void fillPoulesClassementFinal(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void fillPoulesFeuillesMatchs_Badminton(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void fillPoulesFeuillesMatchs_TennisTable(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void fillClassementFinal(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                             const TRgRaquetteTableauClassementListe &classement);
    void fillPreToursFeuillesMatchs(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void fillPreToursTableau(TInscriptionsExpertRaquettes &tree, int nCompetId, int nEpreuveId);
    void fillTableauFeuillesMatchs_Badminton(TInscriptionsExpertRaquettes &tree, int nNiveau);
    void fillTableauFeuillesMatchs_TennisTable(TInscriptionsExpertRaquettes &tree, int nNiveau);

    // The template last loaded.
    QString sReportFile;

    // "SIGLE - Nom" (short: the code alone), then " - " and the territory's code when it has a name.
    static QString getAssociationAndTerriroire(const TInscription &item, bool bShort);
    // "SIGLE - Nom", or the name alone when short.
    static QString getAssociationNom(const TInscription &item, bool bShort);
    static QString getAssociationVille(const TInscription &item, bool bShort);
    // "CODE - Nom" of the student's territory; empty when it has no name.
    static QString getTerritoire(const TInscription &item, bool bShort);
    // "ÉLITE, " or "PROMO, " before a badminton or table-tennis title (current championship).
    static QString getPrefixeChampionnat();
    // "4" for a computed place, " 4*" when it was set by hand.
    static QString formatPlaceClassement(int nPlace, int nPlaceManuelle);

    // The grouping key of a day: competition and event sort texts, then the date "YYYYMMDD".
    static QString getJourneeKey(const QString &sCompetition, const QString &sEpreuve,
                                 const TInscriptionsExpertJournee &journee);
    // "Compétition - Epreuve - J1 : 14/05/2025", the key in brackets after it in debug mode when asked.
    static QString getJourneeTitle(const QString &sCompetition, const QString &sEpreuve,
                                   const TInscriptionsExpertJournee &journee, bool bDebugSuffix);
    // Reads a day's pools, their matches and ranking for the prints through its manager,
    // again only once the day has changed since the manager's last reading.
    void lireJournee(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                     TRaquettesJourneeManager &manager);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    bool prepare(const QString &sFileName);
};
