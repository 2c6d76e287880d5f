/*
 * Shows and saves the cross settings of the current championship: how teams are made up, two team
 * sizes, and the logos for prints and for bibs. FormCreate loads the stored values into the
 * widgets, and nothing is written until btnSaveClick has checked the two numbers. The team
 * settings and the parameters of both logo frames then go out in one call, and the window closes
 * only if that call succeeds.
 */
#include "sports/cross/fCrossConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "printing/frSponsors.h"
#include "printing/frSponsorsDossards.h"
#include "printing/uSponsors.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "sports/cross/rules/uFinishersEquipes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Upper bound of both spin boxes, also quoted in the error message of btnSaveClick, so the two
// stay in step.
constexpr int kNbMax = 100;

QSpinBox *nombre(QWidget *parent, const char *name)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // Zero can be entered here; btnSaveClick is what refuses it. A spin box clamps what it is
    // given, so a stored 120 would show as 100 and be saved as 100.
    s->setRange(0, kNbMax);
    return s;
}

} // namespace

TFormCrossConfiguration::TFormCrossConfiguration(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration du cross"));
    auto *layout = new QVBoxLayout(this);

    auto *groupe = new QGroupBox(QStringLiteral(" Gestion des équipes : "), this);
    auto *g = new QVBoxLayout(groupe);
    // The four buttons share one parent, which makes Qt keep them mutually exclusive; moving one
    // to another parent would break that.
    rbtnAuto = new QRadioButton(QStringLiteral("Equipes Automatiques en fonction des résultats"), groupe);
    rbtnEquipe = new QRadioButton(QStringLiteral("Equipes formées"), groupe);
    rbtnEquipeAuto = new QRadioButton(QStringLiteral("Equipes formées et Automatiques"), groupe);
    rbtnEquipeNone = new QRadioButton(QStringLiteral("Championnat INDIVIDUEL UNIQUEMENT"), groupe);
    rbtnAuto->setObjectName(QStringLiteral("rbtnAuto"));
    rbtnEquipe->setObjectName(QStringLiteral("rbtnEquipe"));
    rbtnEquipeAuto->setObjectName(QStringLiteral("rbtnEquipeAuto"));
    rbtnEquipeNone->setObjectName(QStringLiteral("rbtnEquipeNone"));
    for (QRadioButton *b : {rbtnAuto, rbtnEquipe, rbtnEquipeAuto, rbtnEquipeNone})
        g->addWidget(b);
    auto *nombres = new QFormLayout;
    UpDownNbParEquipe = nombre(groupe, "UpDownNbParEquipe");
    UpDownNbParEquipePourCalcul = nombre(groupe, "UpDownNbParEquipePourCalcul");
    nombres->addRow(QStringLiteral("Nombre d'élèves maximum par équipes :"), UpDownNbParEquipe);
    nombres->addRow(QStringLiteral("Nombre d'élèves par équipes pour le calcul :"), UpDownNbParEquipePourCalcul);
    g->addLayout(nombres);
    layout->addWidget(groupe);

    PageControl = new QTabWidget(this);
    FrameSponsors = new TFrameSponsors(PageControl);
    FrameSponsorsDossards = new TFrameSponsorsDossards(PageControl);
    PageControl->addTab(FrameSponsors, QStringLiteral("Logos des impressions"));
    PageControl->addTab(FrameSponsorsDossards, QStringLiteral("Logos des dossards"));
    layout->addWidget(PageControl, 1);

    btnSave = new QPushButton(QStringLiteral("Enregistrer la configuration"), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, {}, {btnClose, btnSave});
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    // Closing this way writes nothing, so edits made since the last save are dropped.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    resize(560, 520);
}

void TFormCrossConfiguration::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    // Any mode other than the three tested, including an empty one, selects the automatic teams;
    // typeEquipe falls back the same way.
    const QString mode = igCurrentChampionnat.getParamTypeEquipe();
    if (mode == CROSS_EQUIPE_NONE)
        rbtnEquipeNone->setChecked(true);
    else if (mode == CROSS_EQUIPE_FORMEE_ET_AUTO)
        rbtnEquipeAuto->setChecked(true);
    else if (mode == CROSS_EQUIPE_FORMEE)
        rbtnEquipe->setChecked(true);
    else
        rbtnAuto->setChecked(true);
    UpDownNbParEquipe->setValue(igCurrentChampionnat.getParamNbEleveParEquipe());
    UpDownNbParEquipePourCalcul->setValue(igCurrentChampionnat.getParamNbEleveParEquipePourCalcul());
    FrameSponsors->init();
    FrameSponsorsDossards->init();
    PageControl->setCurrentWidget(FrameSponsors);
}

// Reverse of the choice made in FormCreate: a new mode must be added to both, or it would be
// reloaded or saved as automatic.
QString TFormCrossConfiguration::typeEquipe() const
{
    if (rbtnEquipeNone->isChecked())
        return CROSS_EQUIPE_NONE;
    if (rbtnEquipeAuto->isChecked())
        return CROSS_EQUIPE_FORMEE_ET_AUTO;
    if (rbtnEquipe->isChecked())
        return CROSS_EQUIPE_FORMEE;
    return CROSS_EQUIPE_AUTO;
}

// Returns true only once everything is stored; each refusal returns false and leaves the window
// open with its entries.
bool TFormCrossConfiguration::btnSaveClick()
{
    const int nb = UpDownNbParEquipe->value();
    const int calcul = UpDownNbParEquipePourCalcul->value();
    // Equal numbers pass: 5 per team with 5 counted is accepted, 4 with 5 is refused. 0 with 0
    // also passes here and is stopped by the next test.
    if (nb < calcul) {
        ShowMessage(QStringLiteral("Le nombre d'élèves par équipe doit être supérieur à celui pour le calul !"));
        return false;
    }
    // a team counted on nobody would rank every team with 0 points
    if (nb < 1 || calcul < 1) {
        ShowMessage(QStringLiteral("Le nombre d'élèves par équipe et celui pour le calcul doivent être compris "
                                   "entre 1 et %1 !")
                        .arg(kNbMax));
        return false;
    }
    QList<QPair<QString, QString>> values{
        {CHP_PARAM_CROSS_RESULTATS_EQUIPE, typeEquipe()},
        {CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE, QString::number(nb)},
        {CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QString::number(calcul)}};
    // Each frame supplies its own key and value pairs, so logo changes are stored along with the
    // team settings.
    values << FrameSponsors->parametres() << FrameSponsorsDossards->parametres();
    // the error is shown; the window stays open with what was typed
    if (!setChampionnatParametres(getCurrentStructure(), getCurrentChampionat(), values))
        return false;
    // Reached only after a successful write, so a failed save never signals new logos.
    setSponsorsConfigurationHaveBeenSaved();
    setModalResult(mrOk);
    return true;
}

void TFormCrossConfiguration::display()
{
    auto form = createForm<TFormCrossConfiguration>();
    form->ShowModal();
}
