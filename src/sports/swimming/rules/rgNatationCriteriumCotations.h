#pragma once
// The Criterium swimming points tables: for each sex and age category the
// time that earns each number of points in the six individual events, and
// five relay tables by the number of girls. The rows come from a text file
// (rgNatationTablesFichier); the look-up works on whatever rows it holds.

#include "rules/rgBaseCotations.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

enum eNatationCriteriumNiveau : std::uint8_t {
    ncn_college_elite = 0,
    ncn_college_promotion = 1,
    ncn_lycee_elite = 2,
    ncn_lycee_promotion = 3,
};

// The value is the column of a table row.
enum eNatationCriteriumEpreuve : std::uint8_t {
    nce_25m_pap = 0,
    nce_50m_dos = 1,
    nce_50m_brasse = 2,
    nce_50m_nage_libre = 3,
    nce_100m_4_nages = 4,
    nce_200m_nage_libre = 5,
    nce_relais_4x25m_4_nages = 6,
    nce_relais_4x25m_nage_libre = 7,
};

struct recNatationCriteriumMode {
    eNatationCriteriumNiveau niveau = ncn_college_elite;
    eNatationCriteriumEpreuve epreuve = nce_25m_pap;
    // niveau + 256 × epreuve
    std::uint16_t value() const { return std::uint16_t(niveau + 256 * epreuve); }
};

struct recNatationCriteriumPoint {
    int points = 0;
    QString category; // the title of the table that matched
};

// A label that does not decode; the message is French.
struct TSportHooks;

struct TContenuLibelle;

class ENatationCotation : public std::runtime_error {
public:
    explicit ENatationCotation(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

class TNatationCriteriumCotationPoints {
public:
    int point = 0;
    struct {
        int p25M_papillon = 0;
        int p50M_dos = 0;
        int p50M_brasse = 0;
        int p50M_nage_libre = 0;
        int p100M_4_nages = 0;
        int p200M_nage_libre = 0;
        int pRelais_4x25M_4_nages = 0;
        int pRelais_4x25M_nage_libre = 0;
    } performances;
    // The time of that column; 0 outside 0 to 7.
    int getEpreuvePerformance(int nEpreuve) const;
};

class TNatationCriteriumCotation {
public:
    struct {
        QString genre; // "F", "G", empty for relays
        QString values;
        QString identifiant;
        QString secondaires;
        QString libelle;
        int ordre = 0;
    } category;
    std::vector<std::unique_ptr<TNatationCriteriumCotationPoints>> points; // best row first

    // A row worth nPoints from its ";" text: two pieces are the relay times,
    // otherwise the six individual times; a piece that is no integer reads 0.
    void addPoints(int nPoints, const QString &sPerfs);
    void addPoints(int nPoints, const QStringList &pieces);
    bool containCategory(const QString &sCategories) const;
    bool containSecondCategory(const QString &sCategories) const;
};

class TNatationCriteriumCotations {
public:
    // The tables of the file given (by default the built-in or chosen file);
    // a refused file leaves no table.
    static std::unique_ptr<TNatationCriteriumCotations> createSourceOnly(const QString &sFichier = QString());
    static std::unique_ptr<TNatationCriteriumCotations> create(const QString &sFichier = QString());
    virtual ~TNatationCriteriumCotations() = default;

    std::vector<std::unique_ptr<TNatationCriteriumCotation>> list; // in file order

    virtual void initTables(const QString &sFichier);
    bool getSortCotation() const { return false; } // a smaller time is better
    recNatationCriteriumPoint getCotation(recNatationCriteriumMode rMode, const QString &sCategorie,
                                          const QString &sGenre, int nPerfParticipant) const;

protected:
    TNatationCriteriumCotations() = default;
};

// The shared tables, none until first needed.
extern std::unique_ptr<TNatationCriteriumCotations> igNatationCriteriumCotations;
// The shared tables, built when there are none.
TNatationCriteriumCotations &natationCriteriumCotations();

recNatationCriteriumPoint getNatationCriteriumCotations(recNatationCriteriumMode rMode, const QString &sGenre,
                                                        const QString &sCategorie, int nPerf);
// The level and event of a competition and event label; raises
// ENatationCotation when either does not decode, its French message naming
// the label, the names expected and what to do. The group label is not used.
recNatationCriteriumMode getNatationCriteriumMode(const QString &sCompetitionLibelle, const QString &sEpreuveLibelle,
                                                  const QString &sGroupeLibelle = QString());
// The level a competition label names ("Collège" or "Lycée", and "Elite" or
// "Promotionnel", accents and case aside); none when it names none.
std::optional<eNatationCriteriumNiveau> findNatationCriteriumNiveau(const QString &sCompetitionLibelle);
// The stroke an event label names ("50m NL"...); none when it names none.
std::optional<eNatationCriteriumEpreuve> findNatationCriteriumEpreuve(const QString &sEpreuveLibelle);
// Why a label does not decode, with the names expected (French, one sentence).
QString natationCriteriumNiveauInconnu(const QString &sCompetitionLibelle);
QString natationCriteriumEpreuveInconnue(const QString &sEpreuveLibelle);
// The names of a championship's competitions and events that do not decode, each told once with the names
// expected, and what to do (French); empty when all decode.
QString natationCriteriumLibellesIncompris(const QVector<TContenuLibelle> &libelles);
// What to do about a name that does not decode.
inline const QString NATATION_CRITERIUM_CORRIGER_NOMS =
    QStringLiteral("Faites corriger ce nom sur Tessor, puis « Mettre à jour le contenu du championnat... » dans la "
                   "liste des championnats.");

// What the points-table store reads of the Criterium tables: the rows of an
// event ("25M_PAP" ... "RELAI_4x25M_NL") by table identifier, and the
// forgetting of the shared tables after a store change.
class TNatationCriteriumCotationsSource : public TCotationsTablesSource {
public:
    QVector<TCotationLigne> getLignes(const QString &sEpreuve) const override;
    void freeCache() const override;
};
// The store's sport identifier of the Criterium tables.
inline const QString COTATIONS_SPORT_NATATION_CRIT = QStringLiteral("NATATION_CRIT");
// Registers the source with the hooks, where the points-table store finds it.
void registerNatationCriteriumCotationsSource(TSportHooks &hooks);
