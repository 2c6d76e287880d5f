#pragma once
// The gymnastics score-entry window: the qualification scores of one
// apparatus, group and order of passage, states and qualified marks, and the
// prints of the programme. One class for elite girls; the subclasses differ
// in caption only, the calculator and the prints following the kind.

#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"
#include "ui/cOBRIXEditors.h"
#include "ui/fListHeaderInputBase.h"

#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class TDataModulePrintGymnastique;
class TRgGymnastiqueBaseResultats;

class TFormGymnastiqueInput : public TFormListHeaderInputBase {
    Q_OBJECT
public:
    explicit TFormGymnastiqueInput(QWidget *parent = nullptr);
    ~TFormGymnastiqueInput() override;

    static void display(enumDisplayMode mode);

    TRgGymnastiqueSaisie &gymnastique() const { return static_cast<TRgGymnastiqueSaisie &>(saisie()); }

    enumDisplayMode eDisplayMode = dm_Input;
    QPushButton *btnPrint;
    QMenu *PopupMenuPrint;
    QAction *Imprimerlesrsultats1;
    QAction *MnuPrintClassement;
    QAction *Imprimerlesperformances1;
    QAction *MnuFeuilleSaisie;
    QAction *btnPrintPresse;
    QAction *MnuExportPresse;
    QPushButton *btnJSON;
    QPushButton *btnParticipants;
    QLabel *lblTeam;
    QLabel *lblTypeTour;
    QAction *MnuAllPerfQualification;
    QAction *MnuSupprimerFinales;

    // The all-apparatus dialog: the changed scores (tests replace it).
    std::function<std::vector<rInputAllEpreuves>(const TInscriptions &, const QString &sNumec, const QString &sLabel)>
        inputAllEpreuves;
    // The prints' module, made for each print and kept until the next (tests record theirs).
    std::function<std::unique_ptr<TDataModulePrintGymnastique>()> dataModuleFactory;
    std::unique_ptr<TDataModulePrintGymnastique> dataModule;
    // The ranking print of a competition, event and round (-9999: all).
    std::function<void(const TInscriptions &, int nCompetitionId, int nEpreuveId, int nTour)> printClassement;

    void FormCreate() override;

    void initDisplayMode(enumDisplayMode mode);
    // The designed caption, "<INPUT_MODE>" replaced by the opening mode.
    virtual QString designedCaption() const { return QStringLiteral("<APP_NAME> - Gymnastique - <INPUT_MODE>"); }
    // The kind's calculator run on the loaded entries.
    std::unique_ptr<TRgGymnastiqueBaseResultats> calculate();
    virtual void exportJSONClick();
    virtual void printResultats(bool bGroupByAssociation);
    virtual void print_presse(bool bExport);

    IVTEditLinkPtr vstListeCreateEditor_Serie() override;
    void initMenuCaptions() override;
    void adaptButtonCaption() override;
    void vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node) override;
    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect) override;
    // The background of a cell: red for a state or a shared group and order,
    // dark green for a finalist's place; invalid for none.
    QColor cellBackground(const rInscriptionInput &row, int column);

    void btnSerieCouloirClick();
    void btnPrintClick();
    void MnuPrintClassementClick();
    void Button1Click();
    void MnuFeuilleSaisieClick();
    void btnPrintPresseClick(bool bExport);
    void btnJSONClick();
    void MnuAllPerfQualificationClick();
    // After a question: the final results of the selected event go, its qualification can be corrected again.
    void MnuSupprimerFinalesClick();

private:
    void initInscriptions();
    TDataModulePrintGymnastique &module();
    // The current competition and event, -9999 for both when none is chosen.
    std::pair<int, int> selection() const;
};

class TFormGymnastiqueEliteHommeInput : public TFormGymnastiqueInput {
    Q_OBJECT
public:
    using TFormGymnastiqueInput::TFormGymnastiqueInput;
    static void display(enumDisplayMode mode);
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Gymnastique Elite Homme - <INPUT_MODE>");
    }
};

class TFormGymnastiquePromoHFInput : public TFormGymnastiqueInput {
    Q_OBJECT
public:
    using TFormGymnastiqueInput::TFormGymnastiqueInput;
    static void display(enumDisplayMode mode);
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Gymnastique Promotionnelle Homme et Femme - <INPUT_MODE>");
    }
};

class TFormGymnastiquePromoMixteInput : public TFormGymnastiqueInput {
    Q_OBJECT
public:
    using TFormGymnastiqueInput::TFormGymnastiqueInput;
    static void display();
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Gymnastique Promotionnelle Mixte - Saisie des performances et édition "
                              "des résultats");
    }
};
