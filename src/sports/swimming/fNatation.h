#pragma once
// The results entry of a swimming round: the header picks competition, day
// and round, the list shows one row per swimmer or relay, and every value
// typed, state set or mark toggled is written at once. The base of the entry
// windows of every swimming kind, which answer its virtual operations; what
// it decides lives in TRgNatationSaisie.

#include "sports/swimming/rules/rgNatationSaisie.h"
#include "ui/fListBaseTools.h"

#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TEpreuvesParametres;
class TInscription;
class TInscriptions;

class TFormNatation : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormNatation(QWidget *parent = nullptr);
    ~TFormNatation() override;

    // ---- Virtual operations, in this order
    virtual void exportJSON();
    virtual void onChangeCompetition() {}
    virtual bool displayGenreIcon() { return true; }
    virtual QString getColumnGenreText(const rFeuilleNage &) { return {}; }
    virtual void fillData_ExtraData(rFeuilleNage &, const TInscription &) {}
    virtual bool fillDataEpreuveCorrect(const TInscription &inscription);
    virtual void adaptButtonCaption();
    virtual void updateValues_Inscription(int, const rFeuilleNage &, TInscription &) {}
    virtual int updateValues_Epreuve();
    virtual bool recalculatePlacesByPerformance() { return true; }
    virtual QString vstListeGetText_Performance(const rFeuilleNage &row);
    virtual QString vstListeGetText_Performance2(const rFeuilleNage &row);
    virtual void vstListeEdited_CalculateOtherFields(rFeuilleNage &) {}
    virtual bool vstListeNodeDblClick_Serie() { return false; }
    virtual void vstListeGetText_addText(const rFeuilleNage &, int, QString &) {}
    virtual QString getAffectationCaption();
    virtual void adaptInterfaceAndButtonCaption();
    virtual bool displayColumnReference() { return false; }
    virtual bool competitionWithSecondEssai();

    static void display();
    // The relay's members, read-only.
    static void displayRelaisMembres(const rFeuilleNage &row);

    TRgNatationSaisie &saisie() const { return *FSaisie; }
    rNatationSelection &selectIdentifiants() const { return FSaisie->select; }
    TInscriptions *inscriptions() const { return iInscriptions.get(); }
    static rFeuilleNage *row(PVirtualNode node) { return TVirtualStringTree::GetNodeData<rFeuilleNage>(node); }
    TRgNatationSaisie::TRows rows() const;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void FormCreate() override;

    void refreshData();
    void initInscriptions();
    void fillData();
    void filterData();
    bool isCorrectSelectIndentifiants(bool bSilent);
    // Kind 0 the competitors file, 1 the competitions file.
    void exportFFNEX(int nKind, QPushButton *button);

    void btnCompetitionsClick();
    void btnJourneesClick();
    void MnuTourClick(QAction *item);
    void MenuEtatClick(int nEtat);
    void toogleQualifie();
    void qualificationsFinalistesClick();
    void supprimerQualificationsClick();
    void verifierRelaisClick();
    void btnParticipantsClick();

    QString getText(const rFeuilleNage &row, int column);
    IVTEditLinkPtr vstListeCreateEditor(PVirtualNode node, int column);
    void vstListeEdited(PVirtualNode node, int column);
    void vstListeNodeDblClick(PVirtualNode node, int column);
    // The editors' rule: false when the cell may not be edited (with its message when there is one).
    bool canEditCell(const rFeuilleNage &row, int column);
    // The heat and lane dialog for column 6 or 8; what it gives is written as that column's edit.
    void inputSerieCouloir(PVirtualNode node, int column);
    void paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect);
    void paintText(QPainter &painter, PVirtualNode node, int column);

    QLineEdit *editFilter;
    QPushButton *btnCompetitions;
    QPushButton *btnJournees;
    QPushButton *btnCategories;
    QPushButton *btnClose;
    QPushButton *btnExporter;
    QPushButton *btnParticipants;
    QLabel *lblTypeTour;
    QLabel *lblAffectation;
    QLabel *LblRecords;
    QLabel *LblMinimas;
    QMenu *popupMenuTour;
    QAction *MnuSerie;
    QAction *MnuFinaleB;
    QAction *MnuFinaleA;
    QMenu *PopupMenuListe;
    QAction *MnuAbandon;
    QAction *MnuDisqualifie;
    QAction *MnuForfait;
    QAction *MnuForfaitSansRepechage;
    QAction *MnuAnnulerEtat;
    QAction *MnuAffectationAuto;
    QAction *MnuVerifierRelais;
    QAction *MnuAjouterQualifications;
    QAction *MnuSupprimerQualifications;
    TVirtualStringTree *vstListe;
    QLabel *lblIndication; // how the swim's times are typed

protected:
    QHBoxLayout *layoutButtons = nullptr; // the bottom bar, for the kinds' own buttons
    std::unique_ptr<TInscriptions> iInscriptions;
    std::unique_ptr<TEpreuvesParametres> parametres_epreuves;
    int nNbTour = 0;
    bool bInputValueAvailable = true;

private:
    class TSaisie;
    std::unique_ptr<TRgNatationSaisie> FSaisie;
    rFeuilleNage FEditStart; // the row as its editor opened
    QHash<qint64, int> FSerieCouloirCount;
    void countSerieCouloir();
    bool serieCouloirTaken(const rFeuilleNage &row, bool bSecond) const;
    void updateValues(PVirtualNode node, int column, int nValue);
};
