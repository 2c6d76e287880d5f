#pragma once
// What a sport's demonstration championship is written through: its own rules, as an organiser's windows use
// them. For the time of the writing, the sport's rules are registered over the common ones, a championship is
// current with its events' parameters, and what the rules would show goes to the demo: a trace is kept, a
// refusal or an error stops the demo with its text. Everything is put back as it was afterwards.

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uSportHooks.h"

#include <QStringList>

#include <functional>

class TDemoRegles {
public:
    // `regles` registers the sport's rules (the common ones are registered first).
    explicit TDemoRegles(const std::function<void(TSportHooks &)> &regles);
    ~TDemoRegles();
    TDemoRegles(const TDemoRegles &) = delete;
    TDemoRegles &operator=(const TDemoRegles &) = delete;

    // The championship made current, its events' parameters read again (after a change of them too).
    void selectionner(const QString &structure, int championnat);
    void relireParametres();
    // Raises with the first error, warning or question the rules showed since the last call, naming the step;
    // answers the information shown meanwhile.
    QStringList verifier(const QString &etape);

private:
    class TDialogues : public IDialogService {
    public:
        QStringList informations, refus;
        int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override;
    };
    TDialogues FDialogues;
    TSportHooks FHooks;
    IDialogService *FDialoguesAvant = nullptr;
    TFeedbacksViewer FViewerAvant;
};
