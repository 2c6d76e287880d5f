/*
 * Lets the user complete an entry with a team, a relay or a sub-championship, depending on the
 * mode. display creates the form, init stores the context and fills the list, and the buttons
 * either put a choice in currentAdd or close with a code of their own. answer then turns the modal
 * result into the returned record. The full selection windows are reached through replaceable
 * functions set in the constructor.
 */
#include "setup/fCompetitionParticipantsCompleteInscription.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "platform/widgets/VirtualTrees.h"
#include "setup/fEquipes.h"
#include "setup/fRelais.h"
#include "setup/fSousChampionnat.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Points to UTF-8 string literals, which live as long as the program, so the record can be
// returned by value. init decodes them with fromUtf8, which the accented captions need.
struct recCaptions {
    const char *caption, *autres, *aucun, *select;
};

recCaptions captionsOf(int nMode)
{
    switch (nMode) {
    case TParticipantCompetition::MODE_EQUIPE:
        return {" Equipes", " Autres équipes", " Aucune équipe", " Sélectionner équipe"};
    case TParticipantCompetition::MODE_RELAIS:
        return {" Relais", " Autres relais", " Aucun relais", " Sélectionner relais"};
    case TParticipantCompetition::MODE_SOUS_CHAMPIONNAT:
        return {" Sous-Championnats", " Autres sous-Championnats", " Aucun sous-Championnat",
                " Sélectionner sous-Championnat"};
    // An unexpected mode still gives a usable window: the candidates can be chosen, while
    // btnAutresClick does nothing.
    default:
        return {"Inconnu", "Inconnu", "Inconnu", "Inconnu"};
    }
}

const recCurrentAdd *addDataOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recCurrentAdd>(node);
}

} // namespace

TFormCompetitionParticipantsCompleteInscription::TFormCompetitionParticipantsCompleteInscription(QWidget *parent)
    : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Sélectionner la données pour compléter l'inscription"));
    resize(420, 360);
    auto *layout = new QVBoxLayout(this);
    LblCaption = new QLabel(this);
    QFont f = LblCaption->font();
    f.setBold(true);
    LblCaption->setFont(f);
    layout->addWidget(LblCaption);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QString(), 100);
    vstListe->SetHeaderVisible(false);
    // The identifier appears only in debug mode and the second label only when there is one:
    // "Equipe A" with identifier 7 and second label "Nord" reads "Equipe A [7] - Nord" in debug
    // mode, "Equipe A - Nord" otherwise.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) {
        const recCurrentAdd *a = addDataOf(node);
        QString s = a->libelle;
        if (igSession.mode_debug)
            s += QStringLiteral(" [") + QString::number(a->id) + QLatin1Char(']');
        if (!a->sub_libelle.isEmpty())
            s += QStringLiteral(" - ") + a->sub_libelle;
        return s;
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { btnSelectClick(); };
    layout->addWidget(vstListe, 1);
    btnAutres = new QPushButton(this);
    btnAucun = new QPushButton(this);
    btnSelect = new QPushButton(this);
    btnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    addButtonBar(layout, {btnAutres, btnAucun}, {btnSelect, btnCancel});
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    // mrIgnore stands for an explicit "none", which answer keeps apart from a cancelled window.
    connect(btnAucun, &QPushButton::clicked, this, [this] { setModalResult(mrIgnore); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
    connect(btnAutres, &QPushButton::clicked, this, [this] { btnAutresClick(); });

    choisirEquipe = &TFormEquipes::select;
    choisirRelais = &TFormRelais::select;
    // Wrapped in a lambda because this selection takes four arguments while the stored function
    // takes none. All three targets must be set before btnAutresClick runs, since calling an empty
    // std::function throws.
    choisirSousChampionnat = [] { return TFormSousChampionnat::select(EMPTY_INT_ID, EMPTY_INT_ID, false, QString()); };
}

void TFormCompetitionParticipantsCompleteInscription::init(const QVector<recCurrentAdd> &candidats, int nMode,
                                                           int nCompetitionId, int nEpreuveId,
                                                           const QString &sCompetition, const QString &sEpreuve,
                                                           const QString &sAssociation,
                                                           const QString &sAssociationNumec)
{
    // Apart from the mode, which also picks the captions, these values are kept only to be handed
    // to the full selection windows.
    mode = nMode;
    competId = nCompetitionId;
    epreuveId = nEpreuveId;
    competLib = sCompetition;
    epreuveLib = sEpreuve;
    association = sAssociation;
    associationNumec = sAssociationNumec;
    const recCaptions c = captionsOf(nMode);
    LblCaption->setText(QString::fromUtf8(c.caption));
    btnAutres->setText(QString::fromUtf8(c.autres));
    btnAucun->setText(QString::fromUtf8(c.aucun));
    btnSelect->setText(QString::fromUtf8(c.select));
    fillData(candidats);
}

void TFormCompetitionParticipantsCompleteInscription::fillData(const QVector<recCurrentAdd> &candidats)
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (const recCurrentAdd &a : candidats)
        vstListe->AddChild(nullptr, a);
    vstListe->EndUpdate();
}

void TFormCompetitionParticipantsCompleteInscription::btnSelectClick()
{
    // a list of one is chosen without a click
    if (vstListe->VisibleCount() == 1)
        vstListe->SetFocusedNode(vstListe->GetFirstVisible());
    // A null result leaves the window open with currentAdd as it was.
    const recCurrentAdd *a = addDataOf(vstListe->FocusedNode());
    if (!a)
        return;
    currentAdd.id = a->id;
    currentAdd.libelle = a->libelle;
    setModalResult(mrOk);
}

// Opens the full window for the current mode and stores its result in currentAdd. The window
// closes only if that result is a real choice; otherwise the user is back at the list.
void TFormCompetitionParticipantsCompleteInscription::btnAutresClick()
{
    switch (mode) {
    case TParticipantCompetition::MODE_EQUIPE: {
        const rEquipeResult e = choisirEquipe(associationNumec, association);
        currentAdd.id = e.id;
        currentAdd.libelle = e.nom;
        break;
    }
    case TParticipantCompetition::MODE_RELAIS: {
        const rRelaisResult r =
            choisirRelais(competId, epreuveId, competLib, epreuveLib, associationNumec, association);
        currentAdd.id = r.id;
        currentAdd.libelle = r.nom;
        break;
    }
    case TParticipantCompetition::MODE_SOUS_CHAMPIONNAT: {
        const recSousChampionnatResult s = choisirSousChampionnat();
        // This result carries its own modal code, so its identifier counts only with mrOk. Any
        // other outcome overwrites an earlier value with the empty one, and the test below then
        // fails.
        if (s.modal == mrOk) {
            currentAdd.id = s.id;
            currentAdd.libelle = s.nom;
        } else {
            currentAdd.id = EMPTY_INT_ID;
            currentAdd.libelle = EMPTY_VALUE;
        }
        break;
    }
    default:
        return;
    }
    // Real identifiers are above zero while the empty and clear markers are negative, so a
    // cancelled selection keeps this window open.
    if (currentAdd.id > 0)
        setModalResult(mrOk);
}

// currentAdd is read only for mrOk, so a value left there by an abandoned selection doesn't leak
// into a cancelled answer. mrIgnore gives CLEAR_INT_ID, meaning remove the link, and everything
// else gives EMPTY_INT_ID, meaning no decision.
recCurrentAdd TFormCompetitionParticipantsCompleteInscription::answer(int nModal) const
{
    recCurrentAdd r;
    if (nModal == mrOk) {
        r.id = currentAdd.id;
        r.libelle = currentAdd.libelle;
    } else {
        r.id = nModal == mrIgnore ? CLEAR_INT_ID : EMPTY_INT_ID;
        r.libelle = EMPTY_VALUE;
    }
    return r;
}

recCurrentAdd TFormCompetitionParticipantsCompleteInscription::display(
    const QVector<recCurrentAdd> &candidats, int nMode, int nCompetitionId, int nEpreuveId, const QString &sCompetition,
    const QString &sEpreuve, const QString &sAssociation, const QString &sAssociationNumec)
{
    auto form = createForm<TFormCompetitionParticipantsCompleteInscription>();
    form->init(candidats, nMode, nCompetitionId, nEpreuveId, sCompetition, sEpreuve, sAssociation, sAssociationNumec);
    // ShowModal is an argument, so it has returned, and currentAdd is final, before the body of
    // answer starts.
    return form->answer(form->ShowModal());
}
