#pragma once
// The results desk: the finish-line window on every entry of every race,
// where places are dragged, set, renumbered and consolidated, race by race
// or for all at once, and checked when the window shows.

#include "sports/cross/fCross.h"

class TFormCrossResultats : public TFormCross {
    Q_OBJECT
public:
    explicit TFormCrossResultats(QWidget *parent = nullptr);

    static void display();

    void FormCreate() override;
    void FormShow() override;
    bool canFrameAllowDragAndDrop() const override { return true; }
    int popupMenuFrameListe() const override;
    QString FormCreateWaitingBoxTitle() const override { return QStringLiteral("CROSS : Edition des résultats"); }

    // The commands.
    void verifier();
    void parametres();
    void visualiserNonArrives();
    void recalculerTous();
    void consoliderTous();
    // The active race's two upload texts saved under "Logs/debug/".
    void saveJsonResultats();

    QPushButton *btnVerifier;
    QPushButton *btnActions;
    QPushButton *btnSaveJson;
};
