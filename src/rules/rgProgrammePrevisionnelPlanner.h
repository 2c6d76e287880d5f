#pragma once
// What the provisional programme planner does, without the window: one row
// per active round (or per heat, planned heat by heat) of the timetable,
// the edits of a row (rank, start, comment, jury), the commands over many
// rows, each in one transaction, the computation of the starts with its
// explanations, and the moments as the edit panel saves them.

#include "rules/uProgrammePrevisionnel.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct recProgramePrevisionnel {
    recPPCompetition competition;
    int rang = 0;
    TDateTime date_heure_debut;
    QString commentaire;
    int tour = 1;   // 1 series, 3 semi-final, 2 final
    int niveau = 1; // 2 for the second attempt
    int serie = -9999;
    int nb_participants = 0;
    int nb_participants_total = 0;
    int nb_series = 0;
    QString jury;
    bool locked = false;
};

// "Série", or "Groupe" for an event whose heats are groups (the field events), as the kind registers.
QString ppMotSerie(eChampionnatSports kind, const recPPCompetition &c);

class TProgrammePrevisionnelPlanner {
public:
    // Takes the timetable; heat by heat as the current championship plans it.
    explicit TProgrammePrevisionnelPlanner(std::unique_ptr<TProgrammePrevisionnel> programme);
    ~TProgrammePrevisionnelPlanner();

    TProgrammePrevisionnel &programme() { return *FProgramme; }
    bool serie() const { return FSerie; }
    eChampionnatSports kind = cs_None;
    std::vector<recProgramePrevisionnel> rows;

    // The rows from the timetable; the locks of rows still there are kept.
    void fillRows();
    QString texte(int nRow, int nColumn, bool debug) const;
    QString cleTri(int nRow, int nColumn) const;

    // ---- Edits of one row (written at once)
    // No rank: the highest in use + 1; a rank: none. Answers the new rank.
    int toggleRang(int nRow);
    // Heat by heat every row of the same competition, event, round and level takes it.
    void applyRang(int nRow, int nRang);
    void setComment(int nRow, const QString &sComment);
    // Upper case, 15 characters at most.
    void setJury(int nRow, const QString &sJury);
    void setDateHeureDebut(int nRow, TDateTime dt);

    // ---- Commands over many rows: one transaction each
    void clearHorairesNonVerrouilles();
    // Rows without rank, in the order given (the list's), get the ranks after the highest.
    void remplirRangsVides(const std::vector<int> &ordre);
    void clearHoraires();
    void clearRangs();
    void reorderRangs();

    // ---- The starts: configuration stored, computed, given to every row and stored.
    // Explanations are appended to the list when one is given.
    void calculer(bool bGlobal, const recPPConfiguration &configuration, QStringList *explications);

    // ---- Moments
    // Texts cut to 250 characters; a new one (id the no-text marker) gets its id from the clock.
    void enregistrerMoment(recProgramePrevisionnelMoment moment);
    void supprimerMoment(const QString &sId);

    // ---- Colour caches (jury text, rank): 0xRRGGBB
    unsigned couleurJury(const QString &sJury);
    unsigned couleurRang(int nRang);
    void clearCouleurs();
    // The generator of the colour parts (150 to 255); random unless replaced.
    std::function<int()> composante;

private:
    std::unique_ptr<TProgrammePrevisionnel> FProgramme;
    bool FSerie = false;
    QHash<QString, unsigned> FCouleursJury;
    QHash<int, unsigned> FCouleursRang;
    unsigned nouvelleCouleur();
    void store(const recProgramePrevisionnel &r, const std::function<void(int, int, int, int, int, int)> &f);
    TDateTime debutCalcule(const recProgramePrevisionnel &r) const;
};
