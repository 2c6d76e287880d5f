/*
 * Connects the hub form's team menu items to the team commands and opens the windows those
 * commands ask for. Each trigger builds a short-lived command object over the form's hub, runs it,
 * and turns the refresh value it returns into a reload, a tree refresh or nothing. The form's
 * actions must exist before they are connected, since their pointers are used at once.
 */
#include "setup/fParticipantsEquipes.h"

#include "setup/fParticipants.h"
#include "setup/fRelais.h"
#include "setup/fSousChampionnat.h"

#include <QAction>

namespace {

// The hub is hidden while a window of its own is open, and shown again whatever happens. A
// modal hub stays under the window: hiding a dialog ends its modal loop, which would close the
// hub behind the window and leave its modal state to the main window.
class THubHidden {
public:
    // The modal state is read once and kept, so the destructor shows the form only if this object
    // hid it.
    explicit THubHidden(TFormParticipants *form) : FForm(form), FHidden(!form->isModal())
    {
        if (FHidden)
            FForm->hide();
    }
    ~THubHidden()
    {
        if (FHidden)
            FForm->show();
    }
    // A copy would show the form again as soon as the first of the two was destroyed.
    THubHidden(const THubHidden &) = delete;
    THubHidden &operator=(const THubHidden &) = delete;

private:
    TFormParticipants *FForm;
    bool FHidden;
};

void apply(TFormParticipants *form, eParticipantsRefresh refresh)
{
    // Any other value leaves the list as it is.
    if (refresh == pr_Recharger)
        form->FillData();
    else if (refresh == pr_Arbre)
        form->RefreshData();
}

} // namespace

void TParticipantsEquipesUi::displayRelais(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                           const QString &sEpreuve)
{
    THubHidden hidden(FForm);
    TFormRelais::display(nCompetitionId, nEpreuveId, sCompetition, sEpreuve);
}

recSousChampionnatResult TParticipantsEquipesUi::selectSousChampionnat(int nOriginalId, int nCompetitionId,
                                                                       bool bObligatoire, const QString &sMessage)
{
    return TFormSousChampionnat::select(nOriginalId, nCompetitionId, bObligatoire, sMessage);
}

void choixEquipeParticipants(TFormParticipants *form)
{
    TParticipantsEquipesUi ui(form);
    TParticipantsEquipes equipes(*form->hub, &ui);
    apply(form, equipes.choixEquipe(form->focusedRow()));
}

void connectParticipantsEquipes(TFormParticipants *form)
{
    // The command returns before apply runs, so a hub hidden inside it is visible again when the
    // list is refreshed. The handlers hold copies of this lambda and outlive the function.
    auto run = [form](auto command) {
        TParticipantsEquipesUi ui(form);
        TParticipantsEquipes equipes(*form->hub, &ui);
        apply(form, command(equipes));
    };
    auto gestionEquipes = [form, run] {
        run([form](TParticipantsEquipes &e) {
            // When unavailable, the command still runs, but the hub stays on screen.
            if (!e.getTypeGestionEquipe().available)
                return e.gestionEquipes();
            THubHidden hidden(form);
            return e.gestionEquipes();
        });
    };
    auto gestionRelais = [run] { run([](TParticipantsEquipes &e) { return e.gestionRelais(); }); };
    auto sousChampionnats = [form, run] {
        run([form](TParticipantsEquipes &e) { return e.gestionSousChampionnats(form->focusedRow()); });
    };
    auto supprimerEquipe = [form, run] {
        run([form](TParticipantsEquipes &e) {
            const eParticipantsRefresh r = e.supprimerDeLEquipe(form->focusedRow());
            // Repaints whatever the result, even when no refresh is requested.
            form->vstListe->Invalidate();
            return r;
        });
    };
    // With the form as context, Qt drops the connections when it is destroyed, so the captured
    // pointer is not used afterwards.
    for (QAction *a : {form->MnuGestionEquipes, form->MnuListeGestionEquipes})
        QObject::connect(a, &QAction::triggered, form, gestionEquipes);
    for (QAction *a : {form->MnuGestionRelais, form->MnuListeGestionRelais})
        QObject::connect(a, &QAction::triggered, form, gestionRelais);
    for (QAction *a : {form->MnuGestionSousChampionnats, form->MnuListeGestionSousChampionnats})
        QObject::connect(a, &QAction::triggered, form, sousChampionnats);
    for (QAction *a : {form->MnuSupprimerEquipe, form->MnuListeSupprimerEquipe})
        QObject::connect(a, &QAction::triggered, form, supprimerEquipe);
}
