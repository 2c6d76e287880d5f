/*
 * Adapts the outdoor configuration window to the indoor championship. The constructor adds a
 * choice of sprint tables and a menu of rounds to widgets that the base class has already built,
 * so it depends on the base layout. The tables choice is read from the championship's parameters
 * in FormCreate and handed back by championnatParametres, with the combo box index as the link
 * between the two. The other overrides answer the base class with indoor rules, mostly decided by
 * the group of the event's row.
 */
#include "sports/athletics_indoor/fAthleIndoorConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics_indoor/dmAthleIndoorCotations.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSpinBox>
#include <QVBoxLayout>

TFormAthleIndoorConfiguration::TFormAthleIndoorConfiguration(QWidget *parent) : TFormAthlePleinAirConfiguration(parent)
{
    setObjectName(QStringLiteral("FormAthleIndoorConfiguration"));
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat d'athlétisme indoor"));
    // the tables' box beside the measuring method's
    QWidget *mesure = cbxMesure->parentWidget();
    // The box shares the parent of the measuring method's box, so both belong to the same page and
    // can stand in the same row.
    auto *cotations = new QGroupBox(QStringLiteral("Cotations à utiliser : "), mesure->parentWidget());
    cbxCotations = new QComboBox(cotations);
    cbxCotations->setObjectName(QStringLiteral("cbxCotations"));
    // The order counts: index 0 is 50m and index 1 is 60m, both in FormCreate and in
    // championnatParametres. A new entry must be added in all three places.
    cbxCotations->addItems({QStringLiteral("50m/50m haies"), QStringLiteral("60m/60m haies ")});
    (new QVBoxLayout(cotations))->addWidget(cbxCotations);
    // Place 1 is just after the first box of the page's top row. This relies on the page having a
    // vertical layout whose first item is a horizontal one; with another kind of layout the casts
    // give null and the box joins no layout.
    if (auto *page = qobject_cast<QVBoxLayout *>(mesure->parentWidget()->layout()))
        if (auto *haut = qobject_cast<QHBoxLayout *>(page->itemAt(0)->layout()))
            haut->insertWidget(1, cotations);
    MnuImporterRecords->setText(QStringLiteral("Importer les records et les minimas..."));
    MnuExporterRecords->setText(QStringLiteral("Exporter les records et les minimas..."));

    PopupMenuTours = new QMenu(this);
    MnuSeries = PopupMenuTours->addAction(QStringLiteral("Séries"));
    MnuSeriesFinale = PopupMenuTours->addAction(QStringLiteral("Séries + Finale"));
    MnuSeriesDemiFinale = PopupMenuTours->addAction(QStringLiteral("Séries + Demi + Finale"));
    // Each lambda copies the value of mode at its turn, so the three actions keep 0, 1 and 2 in
    // the order of the list. Captured by reference, they would share a variable that is gone once
    // the constructor ends.
    int mode = 0;
    for (QAction *a : {MnuSeries, MnuSeriesFinale, MnuSeriesDemiFinale}) {
        connect(a, &QAction::triggered, this, [this, mode] { MnuToursClick(mode); });
        ++mode;
    }
    PopupMenuTours->addSeparator();
    // This action comes from the base window and is only shown here as well; adding it to a menu
    // does not change its owner.
    PopupMenuTours->addAction(MnuConfigurationAffectations);
}

TFormAthleIndoorConfiguration::~TFormAthleIndoorConfiguration() = default;

void TFormAthleIndoorConfiguration::display()
{
    auto form = createForm<TFormAthleIndoorConfiguration>();
    // The call returns once the window is closed, so the reload below sees what was stored. It
    // runs whether or not the user saved.
    form->ShowModal();
    // the entry windows read the championship's event parameters kept in memory
    igEpreuvesParametres.initialiseCurrentChampionnat();
}

void TFormAthleIndoorConfiguration::FormCreate()
{
    TFormAthlePleinAirConfiguration::FormCreate();
    const QString cotations =
        getChampionnatParametre(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                CHP_PARAM_COTATIONS_EPREUVE, CHP_PARAM_COTATIONS_EPREUVE_50M);
    // A stored value that is neither of the two leaves the box without a selection (-1), and
    // championnatParametres then adds no tables parameter.
    cbxCotations->setCurrentIndex(cotations == CHP_PARAM_COTATIONS_EPREUVE_50M   ? 0
                                  : cotations == CHP_PARAM_COTATIONS_EPREUVE_60M ? 1
                                                                                 : -1);
}

// Builds the summary line by line with \r\n breaks. The record and the call room appear only when
// above zero, and the line on heats depends on isGroupe: participants per heat for a group event,
// lanes for a run.
QString TFormAthleIndoorConfiguration::parametresText(const rCompetition &row)
{
    const recEpreuvesParametresCompetitionValues p = parametre_epreuves.getParametres(row.identifiant, row.epreuve.id);
    const auto n = [](int v) { return QString::number(v); };
    QString s = QStringLiteral("Affectation ") + getAffectationModeToStr(p.affectations.mode) + QStringLiteral(", ") +
                getAffectationSensToStr(p.affectations.decroissant) + QStringLiteral(", répartition : ") +
                getAffectationRepartitionToStr(p.affectations.repartition);
    if (p.records.value > 0)
        s += QStringLiteral("\r\nRecord : ") + TRgAthleIndoor::formatPerformance(p.records.value, row.groupes);
    s += QStringLiteral("\r\nNbre qualifiés : Demi-F : ") + n(p.qualifies.demi) + QStringLiteral(" - Finale : ") +
         n(p.qualifies.finale);
    if (isGroupe(row, p)) {
        s += QStringLiteral("\r\nParticipants par série : ") + n(p.affectations.par_serie);
    } else {
        // When the number of lanes is set to follow the lanes used, the number used is shown with
        // a star. With 6 usable lanes the text is "6*"; with a fixed number of 8 it is "8".
        const QString nombre = p.couloir.nombre == NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES
                                   ? n(p.couloir.utilisables) + QLatin1Char('*')
                                   : n(p.couloir.nombre);
        s += QStringLiteral("\r\nCouloirs - nombre : ") + nombre + QStringLiteral(" - premier : ") +
             n(p.couloir.numero_premier) + QStringLiteral(" - utilisés : ") + n(p.couloir.utilisables);
    }
    s += QStringLiteral("\r\nPP : Tps entre série : ") + n(p.temps_pp.entre_serie) + QStringLiteral(" min.");
    if (p.temps_pp.chambre_appel > 0)
        s += QStringLiteral(", chambre appel : ") + n(p.temps_pp.chambre_appel) + QStringLiteral(" min.");
    return s;
}

// Returns false when no row has the focus; otherwise setNombreTours decides, and the text passed
// here explains a refusal because of results in the later rounds.
bool TFormAthleIndoorConfiguration::MnuToursClick(int nMode)
{
    PVirtualNode node = vstListe->FocusedNode();
    return node && setNombreTours(node, nMode,
                                  QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats "
                                                 "pour la finale ou la demi-finale !"));
}

bool TFormAthleIndoorConfiguration::canAffecteCompetitions(const rCompetition &row)
{
    const enumAthleIndoorGroupe g = athleIndoorGroupeStrToEnum(row.groupes);
    // The tag picks a family of groups: 1 takes groups 1 and 2, 2 takes group 3 alone, 3 takes
    // groups 4 and 5. Another tag matches no row, so nothing is assigned by mistake.
    switch (TagAffecteCompetition) {
    case 1:
        return g == aig_Groupe_1 || g == aig_Groupe_2;
    case 2:
        return g == aig_Groupe_3;
    case 3:
        return g == aig_Groupe_4 || g == aig_Groupe_5;
    default:
        return false;
    }
}

bool TFormAthleIndoorConfiguration::isGroupe(const rCompetition &row, const recEpreuvesParametresCompetitionValues &)
{
    // an unknown group is shown as a run; the family actions tell it
    const auto g = findAthleIndoorGroupe(row.groupes);
    // The test on g comes first because an unknown group gives nothing to dereference. Groups 4
    // and 5 are the same pair as tag 3 in canAffecteCompetitions, so the two must change together.
    return g && (*g == aig_Groupe_4 || *g == aig_Groupe_5);
}

void TFormAthleIndoorConfiguration::PrintCotationClick()
{
    DataModuleAthleIndoorCotations().printCotations(igCurrentChampionnat.data.structure.numec,
                                                    igCurrentChampionnat.data.identifiant);
}

bool TFormAthleIndoorConfiguration::saveAccepted()
{
    const int taille = UpDownNbParEquipe->value();
    const int calcul = UpDownNbParEquipePourCalcul->value();
    // The number counted can equal the team size but not exceed it: a team of 4 with 3 counted
    // passes, a team of 3 with 4 counted is refused, and so is a zero in either box.
    if (taille >= 1 && calcul >= 1 && calcul <= taille)
        return true;
    ShowMessage(QStringLiteral("Le nombre d'élèves par équipe doit être d'au moins 1, et le nombre d'élèves pour le "
                               "calcul compris entre 1 et ce maximum !"));
    return false;
}

QList<QPair<QString, QString>> TFormAthleIndoorConfiguration::championnatParametres()
{
    // The list starts from the outdoor parameters, so these are kept and the tables choice is only
    // added at the end.
    QList<QPair<QString, QString>> parametres = TFormAthlePleinAirConfiguration::championnatParametres();
    if (cbxCotations->currentIndex() == 0)
        parametres << qMakePair(CHP_PARAM_COTATIONS_EPREUVE, CHP_PARAM_COTATIONS_EPREUVE_50M);
    else if (cbxCotations->currentIndex() == 1)
        parametres << qMakePair(CHP_PARAM_COTATIONS_EPREUVE, CHP_PARAM_COTATIONS_EPREUVE_60M);
    return parametres;
}

void TFormAthleIndoorConfiguration::afterSave()
{
    // the sprint columns may have changed: the tables are read again at their next use
    if (const TAthleCotationsTables *tables = getAthleCotationsTables(acf_Indoor))
        tables->freeCache();
    ShowMessage(QStringLiteral("Attention, une fois la saisies des performances\r\ndes demi-finales ou/et finales "
                               "commencées,\r\naucune modification de paramètres ne sera possible.\r\nPensez à "
                               "vérifier que tout est correct."));
}

// A result in either round is enough. The final is looked up only when the semi-final has none,
// since the || stops at the first true answer.
bool TFormAthleIndoorConfiguration::existResultatsDemiOuFinale(const rCompetition &row)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    return TRgAthleIndoor::existResultatsForDemiFinale(structure, row.identifiant, row.epreuve.id) ||
           TRgAthleIndoor::existResultatsForFinale(structure, row.identifiant, row.epreuve.id);
}

QString TFormAthleIndoorConfiguration::refusCycleNombreTours() const
{
    return QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour la/les "
                          "finale(s) !");
}

// The caller receives and owns a new indoor calculator through the outdoor base type, so the
// inherited code can use it without knowing the indoor class.
std::unique_ptr<TRgAthletismePleinAirAffectations> TFormAthleIndoorConfiguration::createAffectations()
{
    return std::make_unique<TRgAthletismeIndoorAffectations>(false);
}

enumModePlacement TFormAthleIndoorConfiguration::modePlacement(const rCompetition &row)
{
    return TRgAthleIndoor::getModePlacement(row.groupes);
}

// The assignment mode, the last parameter, is left unnamed because it plays no part indoors: the
// event's value and the round decide alone.
bool TFormAthleIndoorConfiguration::isSerpentin(const rCompetition &row, int nTour, int)
{
    return TRgAthletismeIndoorAffectations::isEpreuveSerpentinEx(row.epreuve.value, nTour);
}
