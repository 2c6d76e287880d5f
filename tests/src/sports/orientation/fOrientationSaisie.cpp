/*
 * Fits the common entry grid to a sport with a single round: columns and buttons for other rounds,
 * heats and qualification are hidden, their width goes to the runner and the time, and a print
 * button is added. A click on it goes to btnPrintClick, which works out the race from the header
 * selection and calls printClassement. That function is a replaceable member, set by the
 * constructor to print through the shared ranking module.
 */
#include "sports/orientation/fOrientationSaisie.h"

#include "model/uInscriptions.h"
#include "sports/orientation/dmOrientationClassement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormOrientationSaisie::TFormOrientationSaisie(QWidget *parent)
    : TFormListHeaderInputBase(std::make_unique<TRgOrientationSaisie>(), parent)
{
    setObjectName(QStringLiteral("FormOrientationSaisie"));
    setCaption(QStringLiteral("<APP_NAME> - Course d'orientation - Saisie des temps"));
    btnPrint = new QPushButton(QStringLiteral("Imprimer le classement..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    auto *v = qobject_cast<QVBoxLayout *>(layout());
    // Relies on the base window having a vertical layout. If its last item is a horizontal bar,
    // the button goes in after the bar's first item; otherwise it stays a child of the window
    // outside any layout.
    if (auto *bar = qobject_cast<QHBoxLayout *>(v->itemAt(v->count() - 1)->layout()))
        bar->insertWidget(1, btnPrint);
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    printClassement = [](const TInscriptions &l, int nCompetitionId, int nEpreuveId) {
        dataModuleOrientationClassement().print(l, nCompetitionId, nEpreuveId);
    };
    resize(1000, 650);
}

TFormOrientationSaisie::~TFormOrientationSaisie() = default;

void TFormOrientationSaisie::display()
{
    auto form = createForm<TFormOrientationSaisie>();
    form->ShowModal();
}

TIntegerArray TFormOrientationSaisie::AutoResizeVstListeColumnsRatios()
{
    TIntegerArray ratios = TFormListHeaderInputBase::AutoResizeVstListeColumnsRatios();
    // no reference, heat nor qualified column: their share goes to the runner and the time
    for (int c : {lhc_Reference, lhc_Serie, lhc_Qualifie}) {
        // The halves are whole numbers, so the time takes the remainder: a share of 5 gives 2 to
        // the runner and 3 to the time. The sum of the ratios stays the same.
        ratios[lhc_Eleve] += ratios[c] / 2;
        ratios[lhc_Performance] += ratios[c] - ratios[c] / 2;
        ratios[c] = 0;
    }
    return ratios;
}

void TFormOrientationSaisie::initMenuCaptions()
{
    // The base runs first, so that its own captions and visibility cannot undo the settings below.
    TFormListHeaderInputBase::initMenuCaptions();
    // one race: no round to choose, no heats nor lanes
    btnCategories->setVisible(false);
    btnSerieCouloir->setVisible(false);
    MnuViderSerieCouloirOrdrePassage->setVisible(false);
    vstListe->SetColumnText(lhc_Performance, QStringLiteral("Temps"));
    vstListe->SetColumnVisible(lhc_Reference, false);
    vstListe->SetColumnVisible(lhc_Serie, false);
    vstListe->SetColumnVisible(lhc_Qualifie, false);
}

// The chosen race, or every race when none is chosen.
void TFormOrientationSaisie::btnPrintClick()
{
    // Must come before the print, which dereferences the entry list.
    saisie().initInscriptions();
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    // Both ids are needed: a competition chosen without an event prints all races, not just those
    // of that competition.
    const bool choisie = sel.competition.id > 0 && sel.epreuve.id > 0;
    printClassement(*saisie().iInscriptions, choisie ? sel.competition.id : EMPTY_INT_ID,
                    choisie ? sel.epreuve.id : EMPTY_INT_ID);
}
