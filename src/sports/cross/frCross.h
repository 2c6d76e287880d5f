#pragma once
// The arrivals list of one competition, on one tab of the finish-line or
// results window: what it shows and does is decided by TRgCrossArrivees.

#include "sports/cross/rules/rgCrossArrivees.h"

#include <QFrame>
#include <QHash>
#include <QList>

class QLabel;
class QMenu;
class QPushButton;
class TVirtualStringTree;
class TVirtualNode;

constexpr int POPUP_MENU_CROSS = 1;
constexpr int POPUP_MENU_RESULTATS = 2;

class TFrameCross : public QFrame {
    Q_OBJECT
public:
    enum eColCross {
        COL_CLASSEMENT = 0,
        COL_TEMPS,
        COL_DOSSARD,
        COL_GENRE,
        COL_ELEVE,
        COL_EQUIPE,
        COL_ASSOCIATION,
        COL_CATEGORIE,
        COL_QUALIFIES
    };

    TFrameCross(TFinishers &finishers, bool bAllowDragAndDrop, QWidget *parent = nullptr);

    TRgCrossArrivees arrivees;
    QLabel *lblCategorie;
    QLabel *lblNbArrivee;
    QLabel *lblDebut;
    QPushButton *btnStart;
    TVirtualStringTree *vstListe;
    QMenu *PopupMenu;

    void initWith(const QString &sStructureNumec, int nChampionnatId, TDateTime dtStart, int nEpreuveId,
                  const QString &sCompetitionLib, int nCompetitionId);
    void setPopupMenu(int nPopupMenu);
    void clear();
    bool fillFinisher(const TFinisher &finisher);
    eAddFinisherStatus canAddFinisher(const rInscription &inscription) const
    {
        return arrivees.canAddFinisher(inscription);
    }
    eAddFinisherStatus addFinisher(const rInscription &inscription);
    void ScrollToBottom();
    int getNbParticipants() const { return arrivees.getNbParticipants(); }

    // The commands, on the focused row.
    rFinisher *focusedRow() const;
    void supprimerArrivee();
    void modifierDuree();
    void attribuerPlace();
    void toggleQualifies();
    void recalculerRangs();
    void consoliderRangs();
    void definirDebut();
    void updateLabel();

private:
    void showStart();
    void refreshView();
    TVirtualNode *nodeOf(const rFinisher *row) const { return FNodes.value(row, nullptr); }
    QHash<const rFinisher *, TVirtualNode *> FNodes;
    int FPopupMenu = POPUP_MENU_CROSS;
};

// The place check of the window's lists, in their order: the lines go to the
// memo viewer ("cross_incoherences") and the answer is false; without any,
// true, and "Aucun incohérence détectée" is shown when asked.
bool checkIncoherences(const QList<TFrameCross *> &frames, bool bShowWhenNone);
