/*
 * Runs the settings window of an outdoor athletics championship: one tab for the championship's
 * options and its list of events, two more for sponsors. FormCreate loads the options into the
 * widgets and the events into vstListe, whose cell texts are computed from each row and from
 * parametre_epreuves, the event parameters held in memory. Two ways of saving coexist: the options
 * and sponsor lists wait for btnSaveClick, while a change of the number of rounds is stored as
 * soon as it is made. Code that changes stored event parameters must therefore reload
 * parametre_epreuves and repaint. The last methods supply the sport's own answers on event groups,
 * lanes and placement.
 */
#include "sports/athletics/fAthlePleinAirConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "exchange/cCompetitionImport.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/frSponsors.h"
#include "printing/frSponsorsDossards.h"
#include "printing/uSponsors.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "rules/rgCompetitionsListe.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgSortCompetitions.h"
#include "sports/athletics/fAthlePleinAirConfigurationCompet.h"
#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"
#include "ui/uShellWindows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These values are positions in vstListe, so they must follow the order of the AddColumn calls in
// the constructor. cellText and vstListeNodeDblClick both choose what to do from them; moving a
// column without changing its number would put texts and double-click actions under the wrong
// heading.
enum { COL_COMPETITION = 0, COL_INSCRITS = 1, COL_PARAMETRES = 2 };

// Gives a null pointer for a null node, which callers test before use. The row comes back const;
// setNombreTours, which has to change it, asks the tree for its data directly.
const rCompetition *rowOf(PVirtualNode node)
{
    return node ? TVirtualStringTree::GetNodeData<rCompetition>(node) : nullptr;
}

} // namespace

// The base class has already created the tools button, the list and a vertical layout; this
// constructor rearranges them around a tab widget, then adds its own controls and connections. No
// championship data is read here: the widgets keep their initial values until FormCreate runs.
TFormAthlePleinAirConfiguration::TFormAthlePleinAirConfiguration(QWidget *parent)
    : TFormAthleCompetitionConfigTools(parent)
{
    setObjectName(QStringLiteral("FormAthlePleinAirConfiguration"));
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration du championnat d'athlétisme plein air"));
    // The cast relies on the base class having installed a QVBoxLayout; with another kind of
    // layout it would give null and the next line would fail. The button and the list are taken
    // out because they get new places below, in the button bar and in the first tab.
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    layout->removeWidget(btnOutils);
    layout->removeWidget(vstListe);
    PageControl = new QTabWidget(this);
    auto *page = new QWidget(PageControl);
    auto *config = new QVBoxLayout(page);
    auto *haut = new QHBoxLayout;

    auto *mesure = new QGroupBox(QStringLiteral("Méthode de mesure : "), page);
    cbxMesure = new QComboBox(mesure);
    cbxMesure->setObjectName(QStringLiteral("cbxMesure"));
    // The order matters: FormCreate and championnatParametres treat index 0 as electric timing and
    // index 1 as manual timing.
    cbxMesure->addItems({QStringLiteral("Mesures électriques"), QStringLiteral("Mesures manuelles")});
    (new QVBoxLayout(mesure))->addWidget(cbxMesure);
    haut->addWidget(mesure);

    auto *equipes = new QGroupBox(QStringLiteral(" Gestion des équipes : "), page);
    auto *equipesLayout = new QVBoxLayout(equipes);
    // The buttons share the group box as parent, and Qt makes radio buttons with the same parent
    // exclusive. That is what keeps a single team mode checked without a QButtonGroup.
    const auto radio = [equipes, equipesLayout](const char *name, const QString &caption) {
        auto *r = new QRadioButton(caption, equipes);
        r->setObjectName(QLatin1String(name));
        equipesLayout->addWidget(r);
        return r;
    };
    rbtnEquipeNone = radio("rbtnEquipeNone", QStringLiteral("Championnat INDIVIDUEL UNIQUEMENT"));
    rbtnAuto = radio("rbtnAuto", QStringLiteral("Equipes Automatiques en fonction des résultats"));
    rbtnEquipe = radio("rbtnEquipe", QStringLiteral("Equipes formées"));
    rbtnEquipeAuto = radio("rbtnEquipeAuto", QStringLiteral("Equipes formées et Automatiques"));
    haut->addWidget(equipes);

    // a box of values from 0 to 100, each with its caption
    struct TChamp {
        QString libelle;
        const char *nom;
        // Address of the member pointer that receives the new spin box, so one table entry both
        // describes a field and says where to keep it.
        QSpinBox **spin;
    };
    // Creates each spin box, stores it through its TChamp entry and adds the finished box to the
    // top row. The members are unset until their call has run, so nothing may use them earlier.
    const auto boite = [page, haut](const QString &titre, const QList<TChamp> &champs) {
        auto *box = new QGroupBox(titre, page);
        auto *form = new QFormLayout(box);
        for (const TChamp &c : champs) {
            *c.spin = new QSpinBox(box);
            (*c.spin)->setObjectName(QLatin1String(c.nom));
            (*c.spin)->setRange(0, 100);
            form->addRow(c.libelle, *c.spin);
        }
        haut->addWidget(box);
    };
    boite(QStringLiteral("Nombre d'élèves : "),
          {{QStringLiteral("Maximum par équipe :"), "UpDownNbParEquipe", &UpDownNbParEquipe},
           {QStringLiteral("pour le calcul :"), "UpDownNbParEquipePourCalcul", &UpDownNbParEquipePourCalcul}});
    boite(QStringLiteral("Jury : "), {{QStringLiteral("Valeur du bonus :"), "UpDownBonusJury", &UpDownBonusJury}});
    boite(QStringLiteral("Chambre d'appel : "),
          {{QStringLiteral("Courses :"), "UpDownCAppelCourses", &UpDownCAppelCourses},
           {QStringLiteral("Concours :"), "UpDownCAppelConcours", &UpDownCAppelConcours}});
    config->addLayout(haut);

    EditFilter = new QLineEdit(page);
    EditFilter->setObjectName(QStringLiteral("EditFilter"));
    EditFilter->setToolTip(QStringLiteral("Filtrer les données avec critères complexes"));
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données avec critères complexes"));
    config->addWidget(EditFilter);
    vstListe->setParent(page);
    // Columns are numbered in the order they are added, here 0, 1 and 2, matching the COL_
    // constants.
    vstListe->AddColumn(QStringLiteral("Compétition / Nombre de tours"), 350);
    vstListe->AddColumn(QStringLiteral("Nb inscrits"), 150);
    vstListe->AddColumn(QStringLiteral("Paramètres"), 500);
    vstListe->SetHeaderVisible(true);
    // The height has to hold several lines: parametresText can produce five, namely assignment,
    // marks, groups or lanes, timing and qualifiers.
    vstListe->SetDefaultNodeHeight(100);
    config->addWidget(vstListe, 1);
    PageControl->addTab(page, QStringLiteral("Configuration"));
    FrameSponsors = new TFrameSponsors(PageControl);
    PageControl->addTab(FrameSponsors, QStringLiteral("Sponsors"));
    FrameSponsorsDossards1 = new TFrameSponsorsDossards(PageControl);
    PageControl->addTab(FrameSponsorsDossards1, QStringLiteral("Sponsors dossards"));
    layout->addWidget(PageControl, 1);

    btnOutils->setObjectName(QStringLiteral("btnComposerEquipe"));
    btnOutils->setText(QStringLiteral("Configuration globale..."));
    // The action is looked up by object name among this window's children. If none has that name,
    // the caption is simply left alone, so renaming the action elsewhere would lose this text
    // without any error.
    if (QAction *recap = findChild<QAction *>(QStringLiteral("MnuCalculsAffectations")))
        recap->setText(QStringLiteral("Récapitulatif configuration..."));
    // the summary of the focused event alone, from the list's menu
    connect(MnuConfigurationAffectations, &QAction::triggered, this,
            [this] { AffectionsCompetition(vstListe, &parametre_epreuves); });
    // Qt emits customContextMenuRequested only under this policy. The position received is
    // relative to the list's viewport, whereas a popup needs screen coordinates, hence the mapping
    // in the handler.
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { menuListe()->popup(vstListe->viewport()->mapToGlobal(at)); });
    QMenu *records = PopupMenuOutils->addMenu(QStringLiteral("Records et Minimas"));
    MnuImporterRecords = records->addAction(QStringLiteral("Importer les records et minimas..."));
    MnuImporterRecords->setObjectName(QStringLiteral("MnuImporterRecords"));
    MnuExporterRecords = records->addAction(QStringLiteral("Exporter les records et minimas..."));
    MnuExporterRecords->setObjectName(QStringLiteral("MnuExporterRecords"));

    btnSave = new QPushButton(QStringLiteral("Enregistrer la configuration"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, {btnOutils}, {btnClose, btnSave});

    // Texts are not stored in the nodes but asked for when needed, which is why InvalidateNode is
    // enough to show a changed parameter.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const rCompetition *r = rowOf(node);
        return r ? cellText(*r, column) : QString();
    };
    // Compares one joined key, competition first and event second, so events of the same
    // competition stay together. The column is ignored, giving the same order whichever column is
    // sorted. Both nodes must carry a row, since the pointers are dereferenced without a test.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
        const rCompetition &x = *rowOf(a);
        const rCompetition &y = *rowOf(b);
        return QString::compare(getSortCompetitionString(x.libelle) + getSortEpreuveString(x.epreuve.value),
                                getSortCompetitionString(y.libelle) + getSortEpreuveString(y.epreuve.value));
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListeNodeDblClick(node, column);
    };
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { filterData(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    // Closing this way drops unsaved options, but not changes to the number of rounds:
    // setNombreTours has stored those already.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(MnuImporterRecords, &QAction::triggered, this, [this] { importerRecordsClick(); });
    connect(MnuExporterRecords, &QAction::triggered, this, [this] { exporterRecordsClick(); });
    resize(1100, 700);
}

TFormAthlePleinAirConfiguration::~TFormAthlePleinAirConfiguration() = default;

// Opens the window modally and reloads the shared igEpreuvesParametres afterwards. The modal
// result is deliberately not consulted here: even a cancelled window may have stored new round
// counts or imported records, which would otherwise leave that shared copy out of date.
void TFormAthlePleinAirConfiguration::display()
{
    auto form = createForm<TFormAthlePleinAirConfiguration>();
    form->ShowModal();
    // the entry windows read the championship's event parameters kept in memory
    igEpreuvesParametres.initialiseCurrentChampionnat();
}

// Loads the window from the current championship. parametre_epreuves has to be filled before
// fillCompetitions, because the parameter column reads it as soon as rows are drawn.
void TFormAthlePleinAirConfiguration::FormCreate()
{
    TFormAthleCompetitionConfigTools::FormCreate();
    parametre_epreuves.initialiseCurrentChampionnat();
    const TChampionnat &c = igCurrentChampionnat;
    FMethodeMesure = getChampionnatParametre(c.data.structure.numec, c.data.identifiant, CHP_PARAM_METHODE_MESURE,
                                             CHP_PARAM_METHODE_MESURE_MANUELLE);
    // A stored method that is neither of the two known ones selects nothing (-1).
    // championnatParametres then leaves the key out, so saving does not replace the unknown value.
    cbxMesure->setCurrentIndex(FMethodeMesure == CHP_PARAM_METHODE_MESURE_ELECTRIQUE ? 0
                               : FMethodeMesure == CHP_PARAM_METHODE_MESURE_MANUELLE ? 1
                                                                                     : -1);
    // A value that matches none of the three tested constants ends on the automatic choice. Unlike
    // the measuring method, it is then saved as CHP_PARAM_EQUIPE_AUTO, because the team mode is
    // written on each save.
    const QString equipe = c.getParamTypeEquipe();
    (equipe == CHP_PARAM_EQUIPE_NONE             ? rbtnEquipeNone
     : equipe == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO ? rbtnEquipeAuto
     : equipe == CHP_PARAM_EQUIPE_FORMEE         ? rbtnEquipe
                                                 : rbtnAuto)
        ->setChecked(true);
    // QSpinBox limits values to its range, 0 to 100 here. A stored 120 would appear as 100, and
    // the next save would write 100 back.
    UpDownNbParEquipe->setValue(c.getParamNbEleveParEquipe());
    UpDownNbParEquipePourCalcul->setValue(c.getParamNbEleveParEquipePourCalcul());
    UpDownBonusJury->setValue(c.getParamValeurBonusJuryEquipe());
    // Argument 1 goes with track events and 2 with field events; championnatParametres writes them
    // back under CHP_PARAM_PP_CHAMBRE_APPEL and CHP_PARAM_PP_CHAMBRE_APPEL_2 respectively.
    UpDownCAppelCourses->setValue(c.getParamValeurPPChambreAppel(1));
    UpDownCAppelConcours->setValue(c.getParamValeurPPChambreAppel(2));
    FrameSponsors->init();
    FrameSponsorsDossards1->init();
    fillCompetitions();
}

// Rebuilds the list from the stored competitions, keeping those whose championship identifier is
// the current one. The update bracket avoids repainting for each row. The filter comes last
// because visibility is set node by node, and the new nodes have not yet been tested against the
// text in EditFilter.
void TFormAthlePleinAirConfiguration::fillCompetitions()
{
    const auto competitions = TCompetitions::CreateWithParams(igCurrentChampionnat.data.structure.numec,
                                                              igCurrentChampionnat.data.identifiant, EMPTY_INT_ID);
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 0; i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        if (c.championnatIdentifiant == igCurrentChampionnat.data.identifiant)
            vstListe->SetMultiLine(vstListe->AddChild(nullptr, c), true);
    }
    vstListe->SortTree(COL_COMPETITION, sdAscending);
    vstListe->EndUpdate();
    filterData();
}

QString TFormAthlePleinAirConfiguration::cellText(const rCompetition &row, int column)
{
    switch (column) {
    case COL_COMPETITION:
        return competitionText(row);
    case COL_INSCRITS: {
        QString s = getTextTools_Nombre(row.nb_inscrits, QStringLiteral("inscrit"));
        // Relays get a second line only when there are some; a count of zero leaves the entrants
        // alone in the cell.
        if (row.nb_relais > 0)
            s += QStringLiteral("\r\n") + QString::number(row.nb_relais) + QStringLiteral(" relais");
        return s;
    }
    case COL_PARAMETRES:
        // This runs while the list is drawing, where an escaping exception would pass through Qt's
        // event handling. A failure to build the text is shown in the cell instead, and the other
        // rows are still drawn.
        try {
            return parametresText(row);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    default:
        return {};
    }
}

QString TFormAthlePleinAirConfiguration::competitionText(const rCompetition &row)
{
    QString s = row.libelle + QStringLiteral(" - ") + row.epreuve.value + QStringLiteral("\r\n") +
                competitionNombreTourToStr(row.nombre_tour, 0, 0, row.libelle, row.epreuve.value);
    // Debug mode adds the two identifiers, competition then event, that
    // parametre_epreuves.getParametres takes to find this row's settings.
    if (mode_debug_enabled())
        s += QStringLiteral("\r\n[") + QString::number(row.identifiant) + QStringLiteral(" / ") +
             QString::number(row.epreuve.id) + QLatin1Char(']');
    return s;
}

// Builds the summary line by line from the settings in memory, leaving out the marks line and the
// call-room time when they have nothing to show. An event shows either its group size or its
// lanes, never both, as isGroupe decides.
QString TFormAthlePleinAirConfiguration::parametresText(const rCompetition &row)
{
    const recEpreuvesParametresCompetitionValues p = parametre_epreuves.getParametres(row.identifiant, row.epreuve.id);
    const auto n = [](int v) { return QString::number(v); };
    QString s = QStringLiteral("Affectation ") + getAffectationModeToStr(p.affectations.mode) + QStringLiteral(", ") +
                getAffectationSensToStr(p.affectations.decroissant) + QStringLiteral(", répartition : ") +
                getAffectationRepartitionToStr(p.affectations.repartition);
    const QString marques = marquesText(row, p);
    if (!marques.isEmpty())
        s += QStringLiteral("\r\n") + marques;
    if (isGroupe(row, p)) {
        s += QStringLiteral("\r\nParticipants par groupe : ") + n(p.affectations.par_serie);
    } else {
        // The lane count can hold a marker meaning "as many as are used". The usable count is then
        // shown with a star: with 8 usable lanes the marker gives "8*", while an explicit count of
        // 10 gives plain "10".
        const QString nombre = p.couloir.nombre == NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES
                                   ? n(p.couloir.utilisables) + QLatin1Char('*')
                                   : n(p.couloir.nombre);
        s += QStringLiteral("\r\nCouloirs - nombre : ") + nombre + QStringLiteral(" - premier : ") +
             n(p.couloir.numero_premier) + QStringLiteral(" - utilisés : ") + n(p.couloir.utilisables);
    }
    s += QStringLiteral("\r\nPP : Tps entre série : ") + n(p.temps_pp.entre_serie) + QStringLiteral(" min.");
    if (p.temps_pp.chambre_appel > 0)
        s += QStringLiteral(", chambre appel : ") + n(p.temps_pp.chambre_appel) + QStringLiteral(" min.");
    const QString qualifies = qualifiesText(p);
    if (!qualifies.isEmpty())
        s += QStringLiteral("\r\n") + qualifies;
    return s;
}

// Joins the record and the three minima on one line, skipping values of zero or less, which count
// as not set. With nothing set the result is empty, and parametresText then adds no line for it.
QString TFormAthlePleinAirConfiguration::marquesText(const rCompetition &row,
                                                     const recEpreuvesParametresCompetitionValues &p)
{
    // Marks are held as integers; the competition and event names are passed along because the
    // display form depends on the event.
    const auto valeur = [&row](int v) {
        return TRgAthlePleinAir::convertIntegerToDisplay(v, row.libelle, row.epreuve.value);
    };
    QString marques;
    // Only the first entry spells out std::pair: it fixes the element type, and the braced entries
    // after it are converted to that type. Removing it would stop the loop from compiling.
    for (const auto &[libelle, v] : {std::pair{QStringLiteral("Record : "), p.records.value},
                                     {QStringLiteral(" territoire : "), p.minima.territoire},
                                     {QStringLiteral(" susceptible national : "), p.minima.susceptible_national},
                                     {QStringLiteral(" national : "), p.minima.national}})
        if (v > 0)
            marques += libelle + valeur(v);
    return marques;
}

QString TFormAthlePleinAirConfiguration::qualifiesText(const recEpreuvesParametresCompetitionValues &p)
{
    return QStringLiteral("Nbre qualifiés : Demi-F : ") + QString::number(p.qualifies.demi) +
           QStringLiteral(", Finale : ") + QString::number(p.qualifies.finale);
}

// Shows or hides existing rows without reloading them. The terms are tested against the
// competition and event names, not against the parameter text seen in the last column.
void TFormAthlePleinAirConfiguration::filterData()
{
    // No term list at all is different from an empty one: the method returns and the rows keep the
    // visibility of the last usable filter.
    const std::optional<QStringList> termes = competitionsFiltreTermes(EditFilter->text());
    if (!termes)
        return;
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const rCompetition *r = rowOf(node);
        vstListe->SetVisible(node, r && champsCorrespondentAuFiltre({r->libelle, r->epreuve.value}, *termes));
    }
    vstListe->EndUpdate();
}

// Turns the widgets into key and value pairs, the reverse of what FormCreate does. It stores
// nothing itself; btnSaveClick adds the sponsor values to the list and writes everything in one
// call.
QList<QPair<QString, QString>> TFormAthlePleinAirConfiguration::championnatParametres()
{
    QList<QPair<QString, QString>> parametres;
    if (cbxMesure->currentIndex() == 0)
        parametres << qMakePair(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
    else if (cbxMesure->currentIndex() == 1)
        parametres << qMakePair(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_MANUELLE);
    // Automatic teams are the fallback when none of the other three buttons is checked, the same
    // default FormCreate uses when loading.
    const QString equipe = rbtnEquipeNone->isChecked()   ? CHP_PARAM_EQUIPE_NONE
                           : rbtnEquipe->isChecked()     ? CHP_PARAM_EQUIPE_FORMEE
                           : rbtnEquipeAuto->isChecked() ? CHP_PARAM_EQUIPE_FORMEE_ET_AUTO
                                                         : CHP_PARAM_EQUIPE_AUTO;
    const auto n = [](const QSpinBox *s) { return QString::number(s->value()); };
    parametres << qMakePair(CHP_PARAM_RESULTATS_EQUIPE, equipe)
               << qMakePair(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, n(UpDownNbParEquipe))
               << qMakePair(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, n(UpDownNbParEquipePourCalcul))
               << qMakePair(CHP_PARAM_EQUIPE_JURY_BONUS, n(UpDownBonusJury))
               << qMakePair(CHP_PARAM_PP_CHAMBRE_APPEL, n(UpDownCAppelCourses))
               << qMakePair(CHP_PARAM_PP_CHAMBRE_APPEL_2, n(UpDownCAppelConcours));
    return parametres;
}

// Returns true only once everything is stored. If saveAccepted refuses or the write reports
// failure, the window stays open with its values intact, so the user can correct them or try
// again.
bool TFormAthlePleinAirConfiguration::btnSaveClick()
{
    if (!saveAccepted())
        return false;
    // the championship's values and both logo lists: all stored or none
    const QList<QPair<QString, QString>> parametres =
        championnatParametres() + FrameSponsors->parametres() + FrameSponsorsDossards1->parametres();
    if (!setChampionnatParametres(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                  parametres))
        return false;
    // These steps must come after the successful write: they announce a saved configuration, and
    // setting the modal result ends the window.
    setSponsorsConfigurationHaveBeenSaved();
    afterSave();
    setModalResult(mrOk);
    return true;
}

// The first column moves to the next number of rounds, the parameter column opens the event's own
// settings window, and the entrants column does nothing.
void TFormAthlePleinAirConfiguration::vstListeNodeDblClick(PVirtualNode node, int column)
{
    const rCompetition *r = rowOf(node);
    if (!r)
        return;
    if (column == COL_COMPETITION) {
        cycleNombreTours(node);
    } else if (column == COL_PARAMETRES) {
        // Looked up before the settings window opens, so that it knows from the start whether
        // later rounds already have results. That window receives the address of
        // parametre_epreuves, the same set the cell is redrawn from afterwards.
        const bool resultats = existResultatsDemiOuFinale(*r);
        TFormAthlePleinAirConfigurationCompet::display(r->identifiant, r->epreuve.id,
                                                       r->libelle + QStringLiteral(" - ") + r->epreuve.value,
                                                       r->epreuve.value, r->groupes, &parametre_epreuves, resultats);
        vstListe->InvalidateNode(node);
    }
}

// True as soon as the semi-final or the final has a result. Results of the first round alone do
// not count, so the number of rounds can still be changed at that stage.
bool TFormAthlePleinAirConfiguration::existResultatsDemiOuFinale(const rCompetition &row)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    return TRgAthlePleinAir::existResultatsPourLaDemiFinale(structure, row.identifiant, row.epreuve.id) ||
           TRgAthlePleinAir::existResultatsPourLaFinale(structure, row.identifiant, row.epreuve.id);
}

QString TFormAthlePleinAirConfiguration::refusCycleNombreTours() const
{
    return QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour les "
                          "différents tours !");
}

// Steps through the values 0, 1 and 2 and back to the start: from 1, (1 + 1) % 3 gives 2; from 2,
// (2 + 1) % 3 gives 0.
void TFormAthlePleinAirConfiguration::cycleNombreTours(PVirtualNode node)
{
    if (const rCompetition *r = rowOf(node))
        setNombreTours(node, (r->nombre_tour + 1) % 3, refusCycleNombreTours());
}

// Stores a new number of rounds at once, without waiting for the save button. It returns false
// when the node has no row, when later rounds have results (sRefus is then shown) or when the
// write throws. nMode is stored as given, so the caller must keep it within the values in use.
bool TFormAthlePleinAirConfiguration::setNombreTours(PVirtualNode node, int nMode, const QString &sRefus)
{
    auto *r = TVirtualStringTree::GetNodeData<rCompetition>(node);
    if (!r)
        return false;
    if (existResultatsDemiOuFinale(*r)) {
        ShowMessage(sRefus);
        return false;
    }
    try {
        setCompetitionParametre(igCurrentChampionnat.data.structure.numec, r->identifiant, r->epreuve.id,
                                COMP_PARAM_NOMBRE_TOURS, QString::number(nMode));
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur pendant l'enregistrement du nombre de tours : ") +
                  QString::fromUtf8(e.what()));
        return false;
    }
    // The row changes only after the write has succeeded; after an error the list still shows the
    // stored value. The parameters are then reloaded before the repaint, because the last column
    // is drawn from them.
    r->nombre_tour = nMode;
    parametre_epreuves.initialiseCurrentChampionnat();
    vstListe->InvalidateNode(node);
    return true;
}

// Imported marks reach the screen through parametre_epreuves, so reloading it is enough and the
// rows need not be rebuilt. A false return leaves the window as it was.
void TFormAthlePleinAirConfiguration::importerRecordsClick()
{
    if (!TCompetitionImport::loadAndImport())
        return;
    vstListe->BeginUpdate();
    parametre_epreuves.initialiseCurrentChampionnat();
    vstListe->EndUpdate();
}

void TFormAthlePleinAirConfiguration::exporterRecordsClick()
{
    if (TCompetitionImport::exportEmptyFile())
        ShowMessage(QStringLiteral("Export terminé"));
}

// ---------------------------------------------------------------- the family's operations

bool TFormAthlePleinAirConfiguration::canAffecteCompetitions(const rCompetition &row)
{
    // The event's group is compared with the family selected by TagAffecteCompetition: 1 accepts
    // sprints, hurdles and relays, 2 distance races, 3 jumps and throws. With tag 3 a hurdles
    // event is refused; any other tag refuses every event. The tag must be set before this is
    // called.
    const enumAthlePleinAirGroupe g = TRgAthlePleinAir::getGroupe(row.groupes);
    switch (TagAffecteCompetition) {
    case 1:
        return g == apag_Vitesse || g == apag_Haies || g == apag_Relais;
    case 2:
        return g == apag_Distance;
    case 3:
        return g == apag_Sauts || g == apag_Lancers;
    default:
        return false;
    }
}

// Events not measured by time are treated as groups, and parametresText then shows participants
// per group instead of lanes. The parameters are accepted but play no part in the answer.
bool TFormAthlePleinAirConfiguration::isGroupe(const rCompetition &row, const recEpreuvesParametresCompetitionValues &)
{
    return TRgAthlePleinAir::getTypePerformance(row.groupes) != tp_Chrono;
}

// Formats one report line in aligned columns. The first two parts are padded to 30 characters and
// longer ones are kept whole. For round "Finale" the first part has 24 characters and gets 6
// spaces; lanes 4, 5 and 3 end the line as "4;5;3".
QString TFormAthlePleinAirConfiguration::traceCouloirs(const QString &sTour, const QString &sMode,
                                                       const QVector<int> &couloirs)
{
    QStringList lanes;
    for (int c : couloirs)
        lanes << QString::number(c);
    return (QStringLiteral("configuration : (") + sTour + QLatin1Char(')')).leftJustified(30) + QStringLiteral(" : ") +
           sMode.leftJustified(30) + QStringLiteral(" : ") + lanes.join(QLatin1Char(';'));
}

// Adds to the report the lane order one round of an event would use. Mind the three integers: they
// arrive as usable, first, count, but the fill methods take count, first, usable, and the compiler
// cannot notice a swap.
void TFormAthlePleinAirConfiguration::Affections_initialise_couloirs(const rCompetition &row, int nTour,
                                                                     QStringList &report, int nUtilisables,
                                                                     int nPremier, int nNbCouloirs)
{
    // The calculator is created on first use and kept for later calls, so a report over several
    // events and rounds shares one instance.
    if (!affectation_feedbacks)
        affectation_feedbacks = createAffectations();
    TRgAthletismePleinAirAffectations &calcul = *affectation_feedbacks;
    const int mode = parametre_epreuves.getParametres(row.identifiant, row.epreuve.id).affectations.mode;
    TRgAthletismePleinAirAffectationsCompetition competition;
    competition.request.competition_id = row.identifiant;
    competition.request.competition_libelle = row.libelle;
    competition.request.epreuve.id = row.epreuve.id;
    competition.request.epreuve.libelle = row.epreuve.value;
    competition.request.groupe = row.groupes;
    QVector<int> couloirs;
    QString trace;
    switch (modePlacement(row)) {
    case mp_SerieEtPassage:
        calcul.initialise_series_et_couloirs_lineaire_fill_couloirs(row.epreuve.value, competition, nTour, nNbCouloirs,
                                                                    nPremier, nUtilisables, couloirs);
        trace = QStringLiteral("series_et_passage");
        break;
    case mp_SerieEtCouloir:
        // The serpentine order is tried first when the event, round and mode call for it. An empty
        // result, whether it was not tried or gave no lanes, leads to the linear fill. The trace
        // is chosen before that fill because it reads the same emptiness; afterwards a linear
        // result would be labelled as serpentine.
        if (isSerpentin(row, nTour, mode))
            calcul.initialise_series_et_couloirs_serpentin_fill_couloirs(row.epreuve.value, competition, nTour,
                                                                         nNbCouloirs, nPremier, nUtilisables, couloirs);
        trace = couloirs.isEmpty() ? QStringLiteral("series_et_couloirs - lineaire")
                                   : QStringLiteral("series_et_couloirs - serpentin");
        if (couloirs.isEmpty())
            calcul.initialise_series_et_couloirs_lineaire_fill_couloirs(row.epreuve.value, competition, nTour,
                                                                        nNbCouloirs, nPremier, nUtilisables, couloirs);
        break;
    // Other placement modes have no lane order to describe, so nothing is added to the report.
    default:
        return;
    }
    report << traceCouloirs(getCurrentChampionnatTour(nTour), trace, couloirs);
}

std::unique_ptr<TRgAthletismePleinAirAffectations> TFormAthlePleinAirConfiguration::createAffectations()
{
    return std::make_unique<TRgAthletismePleinAirAffectations>(false);
}

enumModePlacement TFormAthlePleinAirConfiguration::modePlacement(const rCompetition &row)
{
    return TRgAthlePleinAir::getModePlacement(row.groupes);
}

bool TFormAthlePleinAirConfiguration::isSerpentin(const rCompetition &row, int nTour, int nAffectationMode)
{
    return TRgAthletismePleinAirAffectations::isEpreuveSerpentinEx(row.libelle, row.epreuve.value, nTour,
                                                                   nAffectationMode);
}

// This method and the Definir methods after it pass the menu's tag on unchanged, together with
// this window's list and its own parametre_epreuves, so that the shared operations work on the
// same set the cells are drawn from.
void TFormAthlePleinAirConfiguration::DefinirCouloirs(int nTag)
{
    DefinirLesInformationsDeCouloirs(vstListe, &parametre_epreuves, nTag);
}

void TFormAthlePleinAirConfiguration::DefinirFinalistes(int nTag)
{
    DefinirLeNombreDeQualifisEnFinales(vstListe, &parametre_epreuves, nTag);
}

void TFormAthlePleinAirConfiguration::DefinirAffectations(int nTag)
{
    DefinirLeModeAffectations(vstListe, &parametre_epreuves, true, nTag);
}

void TFormAthlePleinAirConfiguration::DefinirMembresRelais(int nTag)
{
    DefinirLesMembresDesRelais(vstListe, &parametre_epreuves, nTag);
}

void TFormAthlePleinAirConfiguration::DefinirMembresParGroupe(int nTag)
{
    DefinirLesMembresParGroupe(vstListe, &parametre_epreuves, nTag);
}

void TFormAthlePleinAirConfiguration::PrintCotationClick()
{
    TShellWindows::run(shellWindows().impressionCotations);
}

void TFormAthlePleinAirConfiguration::AfficherAffectationsClick()
{
    Affections(vstListe, &parametre_epreuves);
}
