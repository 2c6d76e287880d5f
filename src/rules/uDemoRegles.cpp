/*
 * Lets a sport's rules run without windows while a demonstration championship is written. The
 * constructor replaces the global dialogue service, feedback viewer and sport hooks, and the
 * destructor puts the earlier ones back. In between, selectionner makes a championship current and
 * loads its parameters, and verifier, called after a step, turns a collected refusal into an
 * exception.
 */
#include "rules/uDemoRegles.h"

#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"

#include <stdexcept>

int TDemoRegles::TDialogues::messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons)
{
    // an information goes on; anything the organiser would have to answer or correct stops the demo
    if (type == mtInformation || type == mtCustom) {
        informations << message;
        return buttons.isEmpty() ? mrOk : modalResultOf(buttons.first().MsgDlgBtn);
    }
    refus << message;
    // The rule waiting for an answer gets the most cautious one on offer: a Yes/No question is
    // answered No. The message itself only stops the demo at the next call to verifier.
    for (TMsgDlgBtn prudent : {mbCancel, mbNo, mbOK, mbClose})
        for (const TButtonInfo &b : buttons)
            if (b.MsgDlgBtn == prudent)
                return modalResultOf(prudent);
    return mrOk;
}

TDemoRegles::TDemoRegles(const std::function<void(TSportHooks &)> &regles) : FHooks(sportHooks())
{
    FDialoguesAvant = setDialogService(&FDialogues);
    // The viewer captures `this`, so it has to be replaced before the object is gone, which the
    // destructor does.
    FViewerAvant = setFeedbacksViewer(
        [this](const QString &, const QString &, const QStringList &lines) { FDialogues.informations << lines; });
    registerInscriptionsRules(sportHooks());
    if (regles)
        regles(sportHooks());
    // the kinds the rules classify by are the workstation's sports
    igUtilisateur.loadSportIds();
}

TDemoRegles::~TDemoRegles()
{
    resetCurrentChampionnat();
    igEpreuvesParametres.clear();
    // FHooks was copied before any registration, so this removes the common rules and the sport's
    // rules together.
    sportHooks() = FHooks;
    setFeedbacksViewer(std::move(FViewerAvant));
    setDialogService(FDialoguesAvant);
}

void TDemoRegles::selectionner(const QString &structure, int championnat)
{
    if (!igCurrentChampionnat.setSelectedChampionnat(championnat, structure))
        throw std::runtime_error(QStringLiteral("Base de démonstration : le championnat %1 ne peut pas être choisi.")
                                     .arg(championnat)
                                     .toStdString());
    relireParametres();
}

void TDemoRegles::relireParametres()
{
    igEpreuvesParametres.clear();
    igEpreuvesParametres.initialiseCurrentChampionnat();
}

QStringList TDemoRegles::verifier(const QString &etape)
{
    // Only the first refusal is reported, and the others are dropped with it, so that the next
    // step starts from an empty list.
    if (!FDialogues.refus.isEmpty()) {
        const QString message = FDialogues.refus.first();
        FDialogues.refus.clear();
        throw std::runtime_error(
            QStringLiteral("Base de démonstration : %1 refusé (%2).").arg(etape, message).toStdString());
    }
    return std::exchange(FDialogues.informations, {});
}
