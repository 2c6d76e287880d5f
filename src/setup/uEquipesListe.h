#pragma once
// The teams of the current championship without their window: the list with
// the details of every team taken in one pass over the entries, the filter,
// the cell texts, creating and deleting a team, and the jury and bonus
// values. The in-memory rows change only once their writes are committed.

#include "model/uEquipes.h"
#include "setup/uParticipantsEquipes.h"

#include <QString>
#include <QVector>

class TInscriptions;

class TEquipesListe {
public:
    struct rLigne {
        rEquipe equipe;
        bool visible = true;
    };
    QVector<rLigne> rows;

    QString sAssosNumec;
    QString sAssosSigle; // empty until an association is chosen
    eEquipeType eEquipe = eet_Standard;
    int nCompetitionId = -9999;

    // The entries the details come from; without them the active entries of
    // the current championship are loaded for each fill.
    const TInscriptions *inscriptions = nullptr;

    void initAssociationEquipe(const QString &sNumec, const QString &sSigle);
    bool associationChoisie() const { return !sAssosSigle.isEmpty(); }

    void fillData();
    void setFilter(const QString &sFilter);
    // Editing the filter refilters only past one character, or when cleared.
    static bool shouldRefilter(const QString &sRaw);
    QVector<int> visibleRows() const;

    static QString nomEquipe(const QString &sSigle, int nNumero, eEquipeType type);
    // Each answers the French message of a refusal or failed deletion, else empty
    // (the list refilled on success; a failed creation has shown its own message).
    QString ajouter(int nNumero);
    QString supprimer(int row);
    // -9999 leaves the flag or the value unchanged. False when a write failed: no row changed.
    bool setJuryValues(int nFlag, int nValeur, const QVector<int> &concerned);

    // Cell texts.
    static QString texteNom(const rEquipe &e, bool bDebug);
    static QString texteJury(const rEquipe &e);
    static QString texteCompetitions(const rEquipe &e);
    static QString texteMembres(const rEquipe &e);
    static QString texteGenres(const rEquipe &e);
    static QString cleGenres(const rEquipe &e);

private:
    QString FFilter;
};
