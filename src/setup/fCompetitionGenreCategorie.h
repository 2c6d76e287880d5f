#pragma once
// The genre-category pairs of one competition and event.

#include "ui/fListBaseTools.h"

class QLabel;

struct rGenreCategorieLigne {
    QString genre; // short label
    QString categorie;
};

class TFormCompetitionGenreCategorie : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormCompetitionGenreCategorie(QWidget *parent = nullptr);
    static void display(const QString &sCaption, const QString &sStructureNumec, int nEpreuveId, int nCompetitionId,
                        int nChampionnatId);
    // False when the query failed (the error shown).
    bool fill(int nEpreuveId, int nCompetitionId);

    QLabel *lblCaption;
    TVirtualStringTree *vstListe;
};
