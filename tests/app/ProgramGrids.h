#pragma once
// What the program's tests on the demonstration database do in its entry grids: type in a
// cell as the user does, and choose a competition and event as the choosers answer them.

#include "core/aJournees.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/rgListHeaderInput.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/mountainbike/fVttInputBase.h"
#include "sports/swimming/fNatation.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/GridTyping.h"
#include "ui/cEditors.h"
#include "ui/uSetupServices.h"

#include <gtest/gtest.h>

// Types a text in a cell's in-place editor and validates it, as the user does: the row focused
// first, as the user's click does, and the text accepted.
inline void typeAcceptedInCell(TVirtualStringTree *tree, PVirtualNode node, int column, const QString &text)
{
    ASSERT_TRUE(node);
    tree->SetFocusedNode(node);
    ASSERT_TRUE(typeInCell(tree, node, column, text)) << text.toStdString();
}

// An entry's competition and event, as the competition chooser answers them.
inline rInscriptionIdentifiants choixDe(const rInscription &d)
{
    rInscriptionIdentifiants choix;
    choix.structure_numec = demoDatabase().structureNumec;
    choix.competition.id = d.competition.id;
    choix.competition.nom = d.competition.libelle;
    choix.epreuve.id = d.epreuve.id;
    choix.epreuve.nom = d.epreuve.libelle;
    return choix;
}

// The heats of the first swim with entries, individual or relay, chosen as the competition chooser would.
inline void choisirNage(TFormNatation &form, bool bRelais)
{
    form.initInscriptions();
    const TInscriptions &l = *form.inscriptions();
    for (int i = 0; i < l.count(); ++i) {
        const rInscription &d = l.item(i)->data;
        if (d.competition.is_relais != bRelais || d.flag_actif != INSCRIPTION_ETAT_ACTIVE)
            continue;
        rNatationSelection &sel = form.selectIdentifiants();
        sel.competition.id = d.competition.id;
        sel.competition.nom = d.competition.libelle;
        sel.competition.is_relais = bRelais;
        sel.epreuve.id = d.epreuve.id;
        sel.epreuve.nom = d.epreuve.libelle;
        sel.tour.mode_tour = igCurrentChampionnat.getParamModeTour(sel.competition.id, sel.epreuve.id);
        const recJourneeData j =
            getJourneeSiUniqueOrSameDate(sel.structure_numec, sel.competition.id, sel.epreuve.id, TDateTime());
        sel.journee.numero = j.numero;
        sel.journee.date_debut = j.date_debut;
        sel.tour.current = NATATION_TOUR_SERIE;
        form.onChangeCompetition();
        form.adaptButtonCaption();
        form.fillData();
        return;
    }
    FAIL() << "no such swim in the demo";
}

// The competition chooser answered with the entry's competition and event.
class TChoixCompetition : public ISetupServices {
public:
    rInscriptionIdentifiants choix;
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                               TInscriptions *) override
    {
        return choix;
    }
};

// The competition and event of the first entry, chosen through the window's competition button.
inline void choisirCompetitionVtt(TFormVttInputBase &form)
{
    TChoixCompetition choix;
    setSetupServices(&choix);
    form.btnCompetitionsClick(); // loads the entries
    if (form.iInscriptions && form.iInscriptions->count() > 0) {
        choix.choix = choixDe(form.iInscriptions->item(0)->data);
        form.btnCompetitionsClick();
    }
    setSetupServices(nullptr);
    ASSERT_GT(form.selectIdentifiants.competition.id, 0) << "a mountain-bike entry in the demo";
}

// The entry's competition, event and day as the grid's selection, its round's event parameters read.
inline void choisirEntree(TRgListHeaderInput &saisie, const rInscription &d)
{
    selectionneInscription(saisie.selectHeaderIdentifiants, d);
    saisie.CompetitionHaveChanged();
}

// The climbing window on the competition and event of the championship's first entry.
inline void choisirEscalade(TFormEscaladeInput &form)
{
    const std::unique_ptr<TInscriptions> entrees = TInscriptions::createForCurrentChampionnat();
    ASSERT_GT(entrees->count(), 0) << "a climbing entry in the demo";
    TChoixCompetition choix;
    choix.choix = choixDe(entrees->item(0)->data);
    setSetupServices(&choix);
    form.choisirCompetition();
    setSetupServices(nullptr);
}
