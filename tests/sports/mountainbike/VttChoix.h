#pragma once
// The competition and day chooser of the mountain-bike windows, answering what
// the test put in it.

#include "ui/fBase.h"
#include "ui/uSetupServices.h"

#include <memory>

class TVttChoix : public ISetupServices {
public:
    rInscriptionIdentifiants choix;
    recJourneeData journee;
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                               TInscriptions *) override
    {
        return choix;
    }
    recJourneeData selectJournee(const QString &, int, int) override { return journee; }
};

// The entry window F opened on competition c and event e, chosen through the chooser (their only day taken).
template <class F> std::unique_ptr<F> ouvrirFenetreVtt(TVttChoix &services, int c, int e)
{
    setSetupServices(&services);
    auto form = TFormBase::createForm<F>();
    form->show();
    services.choix.competition.id = c;
    services.choix.epreuve.id = e;
    form->btnCompetitionsClick();
    return form;
}
