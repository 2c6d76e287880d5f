#pragma once
// The prints of the participants list, called with its visible rows in tree
// order: participants by event, teams and relays, by establishment, by
// association, the association labels, one student's rounds; and the bib
// commands' questions. The questions go through an interface the tests script.

#include "core/uDialogService.h"
#include "rules/rgAffectationDossards.h"
#include "ui/fModeImpression.h"

#include <QString>
#include <QVector>

#include <memory>

class TInscriptions;
struct rInscription;

class IParticipantsImpressionsQuestions {
public:
    virtual ~IParticipantsImpressionsQuestions() = default;
    // "Globale" or grouped by sports association; mi_None when cancelled.
    virtual rModeImpression modeImpression() = 0;
    // Alphabetical (pi_courante) or by bib (pi_toutes); pi_aucune when cancelled.
    virtual enumPerimetreAction ordreDossards() = 0;
    // The first free label, 1 to 28; false when cancelled.
    virtual bool premiereEtiquette(int &nValue) = 0;
};

// The questions as windows.
class TParticipantsImpressionsQuestions : public IParticipantsImpressionsQuestions {
public:
    rModeImpression modeImpression() override;
    enumPerimetreAction ordreDossards() override;
    bool premiereEtiquette(int &nValue) override;
};

// The bib commands' questions as windows.
class TDossardsQuestions : public IDossardsQuestions {
public:
    bool premierDossard(int &nValue) override;
    // "Lister les exceptions de dossards :"; false when cancelled.
    static bool exceptions(QString &sText);
};

class TParticipantsImpressions {
public:
    using TRows = QVector<const rInscription *>;

    // The questions default to the windows.
    TParticipantsImpressions(const TInscriptions &inscriptions, IParticipantsImpressionsQuestions *questions = nullptr);

    // The active entries of the rows (the list's entry of each student,
    // competition, day and event), in row order; the list does not own them.
    std::unique_ptr<TInscriptions> collect(const TRows &rows) const;

    // "Par épreuves..." (true, false, true), "Imprimer les équipes..." (false,
    // true, true), "Imprimer les relais..." (false, false, true).
    void printParticipantsClick(const TRows &rows, bool bIndividuel, bool bEquipe, bool bRelais);
    void printParEtablissements(const TRows &rows);
    void printParAssociations(const TRows &rows);
    void printAssociations(const TRows &rows);
    // Debug mode: the rounds of the focused row's student.
    void printParticipations(const rInscription *focused);

private:
    // Alphabetical without bibs; otherwise the question. False when cancelled.
    bool askOrdreDossards(bool &bSortByDossard);

    const TInscriptions &FInscriptions;
    IParticipantsImpressionsQuestions *FQuestions;
    TParticipantsImpressionsQuestions FDefault;
};
