/*
 * Turns the outdoor athletics configuration windows into the indoor triathlon's by overriding the
 * steps where the two sports differ. The constructor adds two sizes for automatic teams to the
 * inherited form, FormCreate loads them from the current championship, saveAccepted checks them
 * and championnatParametres returns them for storage. The check and the stored value both take the
 * team mode from modeEquipe, so they cannot disagree. A double click on an event's parameters
 * opens a reduced event window that works on the same parametre_epreuves object. The bulk commands
 * overridden here run the outdoor version once groupesConnus has found a triathlon group for the
 * listed events.
 */
#include "sports/athletics_indoor/fAthleIndoorTriathlonConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "model/uChampionnats.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/dmAthleIndoorCotations.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorTriathlonAffectations.h"
#include "ui/cEditors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

#include <stdexcept>

namespace {

// Index of the column that reacts to a double click; it has to follow the column order of
// vstListe.
enum { COL_PARAMETRES = 2 };

// Turns a null node into a null row, so callers need a single test on the result.
const rCompetition *competitionRow(PVirtualNode node)
{
    return node ? TVirtualStringTree::GetNodeData<rCompetition>(node) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- one event

TFormAthleIndoorTriathlonConfigurationCompet::TFormAthleIndoorTriathlonConfigurationCompet(QWidget *parent)
    : TFormAthlePleinAirConfigurationCompet(parent)
{
    setObjectName(QStringLiteral("FormAthleIndoorTriathlonConfigurationCompet"));
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration d'une épreuve"));
    gbxRelais->hide();
    gbxQualifies->hide();
    // Hiding the parent widget removes whatever shares the field's container as well, not just the
    // edit itself.
    edtMinimaTerritoire->parentWidget()->hide();
}

// Goes straight to TFormBaseNoResize, so nothing the outdoor event window does in its own
// FormCreate runs for this one.
void TFormAthleIndoorTriathlonConfigurationCompet::FormCreate()
{
    // the outdoor window's caption is not this one's
    TFormBaseNoResize::FormCreate();
}

int TFormAthleIndoorTriathlonConfigurationCompet::display(int nCompetitionId, int nEpreuveId,
                                                          TEpreuvesParametres *parametres, const QString &sGroupe,
                                                          const QString &sEpreuve, const QString &sTitre)
{
    auto form = createForm<TFormAthleIndoorTriathlonConfigurationCompet>();
    // setup takes title, event, group, the reverse of this function's group, event, title. All
    // three are QString, so the compiler will not notice a swap. It has to run before ShowModal,
    // which blocks until the window closes.
    form->setup(nCompetitionId, nEpreuveId, sTitre, sEpreuve, sGroupe, parametres, false);
    return form->ShowModal();
}

// ---------------------------------------------------------------- the championship

TFormAthleIndoorTriathlonConfiguration::TFormAthleIndoorTriathlonConfiguration(QWidget *parent)
    : TFormAthlePleinAirConfiguration(parent)
{
    setObjectName(QStringLiteral("FormAthleIndoorTriathlonConfiguration"));
    setWindowTitle(
        QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat d'athlétisme indoor triathlon"));
    // the automatic teams' sizes beside the formed teams' ones
    auto *box = qobject_cast<QGroupBox *>(UpDownNbParEquipe->parentWidget());
    // The layout is looked up from the parent of an inherited spin box. If that parent is not a
    // group box with a form layout, form is null: headings and captions are skipped, but the spin
    // boxes are still created, so the rest of the class can use them without a null test.
    auto *form = box ? qobject_cast<QFormLayout *>(box->layout()) : nullptr;
    const auto spin = [this, box, form](const char *name, const QString &caption) {
        auto *s = new QSpinBox(box ? static_cast<QWidget *>(box) : this);
        s->setObjectName(QLatin1String(name));
        // Zero can be typed here; saveAccepted refuses it when the chosen mode uses these sizes.
        s->setRange(0, 100);
        if (form)
            form->addRow(caption, s);
        return s;
    };
    // The first heading goes in at row 0, above the inherited rows, and the second at the end.
    // This must come before the two spin calls below, which append their rows, or "Auto" would
    // land under its own fields.
    if (form) {
        form->insertRow(0, new QLabel(QStringLiteral("Formées"), box));
        form->addRow(new QLabel(QStringLiteral("Auto"), box));
    }
    UpDownNbParEquipeAuto = spin("UpDownNbParEquipeAuto", QStringLiteral("Maximum par équipe :"));
    UpDownNbParEquipeAutoPourCalcul = spin("UpDownNbParEquipeAutoPourCalcul", QStringLiteral("pour le calcul :"));
    if (auto *records = qobject_cast<QMenu *>(MnuImporterRecords->parent()))
        records->setTitle(QStringLiteral("Records"));
    MnuImporterRecords->setText(QStringLiteral("Importer les records..."));
    MnuExporterRecords->setText(QStringLiteral("Exporter les records..."));
}

void TFormAthleIndoorTriathlonConfiguration::display()
{
    auto form = createForm<TFormAthleIndoorTriathlonConfiguration>();
    form->ShowModal();
    // Runs however the window was closed, since the result of ShowModal is not looked at.
    igEpreuvesParametres.initialiseCurrentChampionnat();
}

void TFormAthleIndoorTriathlonConfiguration::FormCreate()
{
    TFormAthlePleinAirConfiguration::FormCreate();
    // A spin box clamps to its range, so a stored size above 100 would show as 100 and be saved as
    // such.
    UpDownNbParEquipeAuto->setValue(igCurrentChampionnat.getParamNbEleveParEquipeAuto());
    UpDownNbParEquipeAutoPourCalcul->setValue(igCurrentChampionnat.getParamNbEleveParEquipeAutoPourCalcul());
}

QString TFormAthleIndoorTriathlonConfiguration::competitionText(const rCompetition &row)
{
    const bool debug = mode_debug_enabled();
    const auto cle = [debug](const QString &sCle) {
        return debug ? QStringLiteral(" [") + sCle + QLatin1Char(']') : QString();
    };
    // Two lines per cell, the competition then the event. In debug mode each is followed by its
    // sort key in brackets, which helps to explain the order of the list.
    return row.libelle + cle(getSortCompetitionString(row.libelle)) + QStringLiteral("\r\n") + row.epreuve.value +
           cle(getSortEpreuveString(row.epreuve.value));
}

QString TFormAthleIndoorTriathlonConfiguration::marquesText(const rCompetition &row,
                                                            const recEpreuvesParametresCompetitionValues &p)
{
    // Zero or a negative value means that there is no record to show, and the cell stays empty.
    if (p.records.value <= 0)
        return {};
    return QStringLiteral("Record : ") + convertIntegerToDisplayGroup(p.records.value, emc_Screen, row.groupes);
}

QString TFormAthleIndoorTriathlonConfiguration::modeEquipe() const
{
    // The buttons are tested in turn and automatic teams are the fallback, so that mode is also
    // returned when none of the three tested buttons is checked.
    return rbtnEquipeNone->isChecked()   ? CHP_PARAM_EQUIPE_NONE
           : rbtnEquipeAuto->isChecked() ? CHP_PARAM_EQUIPE_FORMEE_ET_AUTO
           : rbtnEquipe->isChecked()     ? CHP_PARAM_EQUIPE_FORMEE
                                         : CHP_PARAM_EQUIPE_AUTO;
}

// With a maximum of 6, a counted size of 4 passes while 0 and 7 are refused. Sizes that the mode
// does not use are not checked, so leftover values there cannot block the save.
bool TFormAthleIndoorTriathlonConfiguration::saveAccepted()
{
    const QString mode = modeEquipe();
    // the sizes of the teams the mode forms: at least one counted member, no more than the maximum
    const auto correct = [](const QSpinBox *maximum, const QSpinBox *calcul) {
        return calcul->value() >= 1 && calcul->value() <= maximum->value();
    };
    // The mixed mode sets both flags, so both pairs of sizes must be right.
    const bool formees = mode == CHP_PARAM_EQUIPE_FORMEE || mode == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO;
    const bool autos = mode == CHP_PARAM_EQUIPE_AUTO || mode == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO;
    if ((formees && !correct(UpDownNbParEquipe, UpDownNbParEquipePourCalcul)) ||
        (autos && !correct(UpDownNbParEquipeAuto, UpDownNbParEquipeAutoPourCalcul))) {
        ShowMessage(QStringLiteral("Le nombre d'élèves pris pour le calcul doit être compris entre 1 et le maximum "
                                   "par équipe !"));
        return false;
    }
    return true;
}

QList<QPair<QString, QString>> TFormAthleIndoorTriathlonConfiguration::championnatParametres()
{
    QList<QPair<QString, QString>> parametres = TFormAthlePleinAirConfiguration::championnatParametres();
    const QString mode = modeEquipe();
    // the triathlon keeps its teams under keys of its own
    const QHash<QString, QString> cles{
        {CHP_PARAM_RESULTATS_EQUIPE, CHP_PARAM_ATINTR_RESULTATS_EQUIPE},
        {CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE},
        {CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL}};
    // The references edit the list in place. A key absent from the table is its own default and
    // passes through unchanged.
    for (auto &[cle, valeur] : parametres) {
        cle = cles.value(cle, cle);
        // Compares with the renamed key, so it must follow the renaming. The inherited value is
        // replaced because the mode comes from modeEquipe here.
        if (cle == CHP_PARAM_ATINTR_RESULTATS_EQUIPE)
            valeur = mode;
    }
    // Both automatic sizes are added whatever the mode, even without teams, so they are kept for a
    // later change of mode.
    parametres << qMakePair(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO,
                            QString::number(UpDownNbParEquipeAuto->value()))
               << qMakePair(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO,
                            QString::number(UpDownNbParEquipeAutoPourCalcul->value()));
    return parametres;
}

std::unique_ptr<TRgAthletismePleinAirAffectations> TFormAthleIndoorTriathlonConfiguration::createAffectations()
{
    return std::make_unique<TRgAthletismeIndoorTriathlonAffectations>(false);
}

enumModePlacement TFormAthleIndoorTriathlonConfiguration::modePlacement(const rCompetition &row)
{
    return TRgAthleIndoorTriathlon::getModePlacement(row.groupes);
}

void TFormAthleIndoorTriathlonConfiguration::vstListeNodeDblClick(PVirtualNode node, int column)
{
    const rCompetition *r = competitionRow(node);
    if (!r || column != COL_PARAMETRES)
        return;
    // The event window receives the address of the shared parameters, not a copy. The row is then
    // repainted whatever the window returned.
    TFormAthleIndoorTriathlonConfigurationCompet::display(r->identifiant, r->epreuve.id, &parametre_epreuves,
                                                          r->groupes, r->epreuve.value,
                                                          r->libelle + QStringLiteral(" - ") + r->epreuve.value);
    vstListe->InvalidateNode(node);
}

// ---------------------------------------------------------------- groups of events

bool TFormAthleIndoorTriathlonConfiguration::canAffecteCompetitions(const rCompetition &row)
{
    // an unknown group: groupesConnus stopped the command before
    const auto g = TRgAthleIndoorTriathlon::findGroupe(row.groupes, row.epreuve.value);
    if (!g)
        return false;
    // The tag of the bulk command selects a family of groups: an event in aitg_Groupe_5 is
    // accepted under tag 3 and refused under tags 1 and 2. An unlisted tag matches no event.
    switch (TagAffecteCompetition) {
    case 1:
        return *g == aitg_Groupe_1 || *g == aitg_Groupe_2;
    case 2:
        return *g == aitg_Groupe_3;
    case 3:
        return *g == aitg_Groupe_4 || *g == aitg_Groupe_5;
    default:
        return false;
    }
}

// Stops at the first unknown group, so one message appears however many events are concerned. An
// empty list passes.
bool TFormAthleIndoorTriathlonConfiguration::groupesConnus()
{
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const rCompetition *r = competitionRow(node);
        if (r && !TRgAthleIndoorTriathlon::findGroupe(r->groupes, r->epreuve.value)) {
            ShowError(TRgAthleIndoorTriathlon::groupeInconnu());
            return false;
        }
    }
    return true;
}

// Depends on the group's type of performance alone: timed events give false, the others true.
bool TFormAthleIndoorTriathlonConfiguration::isGroupe(const rCompetition &row,
                                                      const recEpreuvesParametresCompetitionValues &)
{
    return TRgAthleIndoorTriathlon::getTypePerformance(row.groupes) != tp_Chrono;
}

// The whole list is checked before the outdoor command starts, so one unknown event blocks the
// command before it changes anything. The three commands below follow the same order.
void TFormAthleIndoorTriathlonConfiguration::DefinirCouloirs(int nTag)
{
    if (groupesConnus())
        TFormAthlePleinAirConfiguration::DefinirCouloirs(nTag);
}

void TFormAthleIndoorTriathlonConfiguration::DefinirAffectations(int nTag)
{
    if (groupesConnus())
        TFormAthlePleinAirConfiguration::DefinirAffectations(nTag);
}

void TFormAthleIndoorTriathlonConfiguration::DefinirMembresRelais(int nTag)
{
    if (groupesConnus())
        TFormAthlePleinAirConfiguration::DefinirMembresRelais(nTag);
}

void TFormAthleIndoorTriathlonConfiguration::DefinirMembresParGroupe(int nTag)
{
    if (groupesConnus())
        TFormAthlePleinAirConfiguration::DefinirMembresParGroupe(nTag);
}

void TFormAthleIndoorTriathlonConfiguration::PrintCotationClick()
{
    DataModuleAthleIndoorTriaCotations().printCotations(igCurrentChampionnat.data.structure.numec,
                                                        igCurrentChampionnat.data.identifiant);
}
