/*
 * Edits the parameters of one competition and event in a modal dialog and writes them back into
 * the caller's TEpreuvesParametres. The static entry points build the form, pass the request
 * through setup and run it modally; FormShow then fills the lists and loads the stored values. The
 * defaults button goes through the same loadValues, so it changes the fields and not the
 * parameters, which wait for enregistrer. FNombreCouloirs and FCouloirsChoisis link loading, the
 * lane list and saving, so that a stored lane count survives unless another lane item is picked.
 */
#include "sports/athletics/fAthlePleinAirConfigurationCompet.h"

#include "core/aCompetitions.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fDefinirCouloirs.h"
#include "sports/athletics/rules/rgAthleSaisie.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "ui/cEditors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The range also bounds what loadValues can show, since a QSpinBox clamps setValue. With a range
// of 1 to 100, a stored 0 is shown as 1, and 1 is what enregistrer would then write.
QSpinBox *compteur(QWidget *parent, int min, int max)
{
    auto *s = new QSpinBox(parent);
    s->setRange(min, max);
    return s;
}

} // namespace

TFormAthlePleinAirConfigurationCompet::TFormAthlePleinAirConfigurationCompet(QWidget *parent)
    : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration d'une épreuve d'athlétisme plein air"));
    auto *layout = new QVBoxLayout(this);
    lblCompetition = new QLabel(this);
    layout->addWidget(lblCompetition);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // The QFormLayout set here is what the row helper counts on when it casts the box's layout.
    const auto box = [this](const QString &title) {
        auto *g = new QGroupBox(title, this);
        g->setLayout(new QFormLayout);
        return g;
    };
    // The cast is unchecked, so g must come from box. An extra widget shares the field column with
    // w through a horizontal layout, which keeps the labels of the box aligned.
    const auto row = [](QGroupBox *g, const QString &label, QWidget *w, QWidget *extra = nullptr) {
        auto *f = static_cast<QFormLayout *>(g->layout());
        if (!extra) {
            f->addRow(label, w);
            return;
        }
        auto *h = new QHBoxLayout;
        h->addWidget(w);
        h->addWidget(extra);
        f->addRow(label, h);
    };

    gbxRelais = box(QStringLiteral(" Relais "));
    edtRelaisMin = compteur(this, 0, 100);
    edtRelaisMax = compteur(this, 0, 100);
    row(gbxRelais, QStringLiteral("Nombre d'élèves minimum :"), edtRelaisMin);
    row(gbxRelais, QStringLiteral("Nombre d'élèves maximum :"), edtRelaisMax);

    gbxQualifies = box(QStringLiteral(" Qualifiés  "));
    edtQualifiesFinale = compteur(this, 1, 100);
    edtQualifiesDemi = compteur(this, 1, 100);
    row(gbxQualifies, QStringLiteral("Pour la finale :"), edtQualifiesFinale);
    row(gbxQualifies, QStringLiteral("Pour les demi-finales :"), edtQualifiesDemi);

    QGroupBox *gbxGroupe = box(QStringLiteral(" SAUTS et LANCERS :  "));
    edtParGroupe = compteur(this, 1, 100);
    row(gbxGroupe, QStringLiteral("Nb participants par groupe :"), edtParGroupe);

    QGroupBox *gbxAffectations = box(QStringLiteral("Affectations :   "));
    cbxTri = new QComboBox(this);
    rbtnFirstToLast = new QRadioButton(QStringLiteral("Du 1er au dernier"), this);
    rbtnLastToFirst = new QRadioButton(QStringLiteral("Du dernier au  1er"), this);
    cbxRepartition = new QComboBox(this);
    row(gbxAffectations, QStringLiteral("Tri : "), cbxTri);
    // Both radio buttons end up under the same group box, which makes them exclusive: loadValues
    // checks one and the other clears itself, and enregistrer needs to read just one of them.
    row(gbxAffectations, QStringLiteral("Sens :"), rbtnFirstToLast, rbtnLastToFirst);
    row(gbxAffectations, QStringLiteral("Répartition : "), cbxRepartition);

    QGroupBox *gbxRecords = box(QStringLiteral(" Records "));
    edtRecord = new TSaisieMarqueEdit(this);
    edtRecord->setObjectName(QStringLiteral("edtRecord"));
    row(gbxRecords, QStringLiteral("Valeur du record :"), edtRecord);

    QGroupBox *gbxMinima = box(QStringLiteral(" Minima de qualification"));
    edtMinimaTerritoire = new TSaisieMarqueEdit(this);
    edtMinimaSusceptible = new TSaisieMarqueEdit(this);
    edtMinimaNational = new TSaisieMarqueEdit(this);
    row(gbxMinima, QStringLiteral("Minima territoire :"), edtMinimaTerritoire);
    row(gbxMinima, QStringLiteral("Susceptible national :"), edtMinimaSusceptible);
    row(gbxMinima, QStringLiteral("Minima national :"), edtMinimaNational);

    QGroupBox *gbxCourses = box(QStringLiteral(" COURSES : "));
    cbxNbCouloirs = new QComboBox(this);
    edtPremierCouloir = compteur(this, 1, 100);
    edtUtilisables = compteur(this, 1, 100);
    row(gbxCourses, QStringLiteral("Nombre de couloirs :"), cbxNbCouloirs,
        new QLabel(QStringLiteral("ou nombre de participants par série pour les courses en ligne"), this));
    row(gbxCourses, QStringLiteral("1er couloir utilisé :"), edtPremierCouloir,
        new QLabel(QStringLiteral("Sélectionner 1 pour les courses en ligne"), this));
    row(gbxCourses, QStringLiteral("Nb couloirs utilisés :"), edtUtilisables,
        new QLabel(QStringLiteral("ou nb de participants par série pour les courses en ligne"), this));

    QGroupBox *gbxProgramme = box(QStringLiteral(" Programme Prévisionnel : "));
    edtTempsSerie = compteur(this, 0, 10000);
    edtChambreAppel = compteur(this, 0, 10000);
    row(gbxProgramme, QStringLiteral("Temps entre chaque série :"), edtTempsSerie,
        new QLabel(QStringLiteral("Temps en minutes"), this));
    row(gbxProgramme, QStringLiteral("Chambre d'appel :"), edtChambreAppel);

    grid->addWidget(gbxRelais, 0, 0);
    grid->addWidget(gbxQualifies, 0, 1);
    grid->addWidget(gbxGroupe, 1, 0);
    grid->addWidget(gbxAffectations, 1, 1);
    grid->addWidget(gbxRecords, 2, 0);
    grid->addWidget(gbxMinima, 2, 1);
    grid->addWidget(gbxCourses, 3, 0);
    grid->addWidget(gbxProgramme, 3, 1);

    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnDefaut = new QPushButton(QStringLiteral("Valeurs par défaut"), this);
    addButtonBar(layout, {btnDefaut}, {btnFermer, btnEnregistrer});

    // Picking a lane item proposes a matching first lane and number of lanes used, and marks the
    // count as chosen so that enregistrer recomputes it from the item. The signal also fires when
    // code changes the index, hence the blockers in FormShow and loadValues. Picking the item
    // already shown emits nothing, so the stored count stays.
    connect(cbxNbCouloirs, &QComboBox::currentIndexChanged, this, [this](int index) {
        FCouloirsChoisis = true;
        edtPremierCouloir->setValue(TFormDefinirCouloirs::calculatePremierCouloir(index));
        edtUtilisables->setValue(TFormDefinirCouloirs::calculateNbLignesUtilisables(index));
    });
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    // The dialog closes with mrOk after a successful save. A refused value or a storage error
    // leaves it open with what was typed.
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] {
        if (enregistrer())
            setModalResult(mrOk);
    });
    // Puts the event's default values in the fields for the user to look over; they are stored
    // when Enregistrer is pressed. Passing through loadValues also makes the default lane count
    // the one that is kept.
    connect(btnDefaut, &QPushButton::clicked, this, [this] {
        if (request.parametres)
            loadValues(request.parametres->getCompetition(request.competition.id, request.epreuve.id)->param_defaut);
    });
}

// The same form serves the indoor championships, so the title is adapted to the current
// championship before the base class does its own work.
void TFormAthlePleinAirConfigurationCompet::FormCreate()
{
    if (isAthleIndoor(igCurrentChampionnat)) {
        QString caption = windowTitle();
        const qsizetype at = caption.indexOf(QStringLiteral("plein air"));
        // The 9 is the length of "plein air". When the words are not found, indexOf gives -1 and
        // the title is left as it is.
        if (at >= 0)
            caption.replace(at, 9, QStringLiteral("en salle"));
        setWindowTitle(caption);
    }
    TFormBaseNoResize::FormCreate();
}

// Must run before the form is shown, because FormShow reads the request. The parameters are
// borrowed from the caller and have to outlive the dialog. sCompetitionEpreuve is just the
// heading, while sEpreuve and sGroupe help decide how marks are read.
void TFormAthlePleinAirConfigurationCompet::setup(int nCompetitionId, int nEpreuveId,
                                                  const QString &sCompetitionEpreuve, const QString &sEpreuve,
                                                  const QString &sGroupe, TEpreuvesParametres *parametres, bool bLock)
{
    request.competition.id = nCompetitionId;
    request.competition.groupe = sGroupe;
    request.epreuve.id = nEpreuveId;
    request.epreuve.libelle = sEpreuve;
    request.parametres = parametres;
    request.lock_parametres = bLock;
    lblCompetition->setText(sCompetitionEpreuve);
    // the event's marks as its grid reads them
    const TSaisieMarque saisie = athleSaisieMarque(sEpreuve, getCompetitionLibelle(nCompetitionId), sGroupe);
    // The four mark fields share one way of reading, and they get it here, before loadValues gives
    // them their marks.
    for (TSaisieMarqueEdit *e : {edtRecord, edtMinimaTerritoire, edtMinimaSusceptible, edtMinimaNational})
        e->setSaisie(saisie);
}

// The lists must be filled before loadValues, which selects by index. The index is also the stored
// value: for the sort, 0 is Aléatoire, 1 Alphabétique and 2 Performance; for the distribution, 0
// is Equilibrée and 1 Niveau. Reordering the items would change the meaning of parameters already
// stored.
void TFormAthlePleinAirConfigurationCompet::FormShow()
{
    TFormBaseNoResize::FormShow();
    // Held to the end of the function, so that filling the lane list does not run the handler and
    // pass for a choice by the user.
    const QSignalBlocker block(cbxNbCouloirs);
    cbxTri->clear();
    cbxTri->addItems({QStringLiteral("Aléatoire"), QStringLiteral("Alphabétique"), QStringLiteral("Performance")});
    cbxRepartition->clear();
    cbxRepartition->addItems({QStringLiteral("Equilibrée"), QStringLiteral("Niveau")});
    TFormDefinirCouloirs::fillCbxListeCouloirs(cbxNbCouloirs);
    if (!request.parametres)
        return;
    // A failed lookup is reported and the dialog still opens, without the stored values.
    try {
        loadValues(request.parametres->getCompetition(request.competition.id, request.epreuve.id)->parametres);
    } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
}

// Returns the modal result, mrOk after a save and mrCancel after Fermer. bLock greys out the relay
// and qualifier boxes; the other fields can still be edited.
int TFormAthlePleinAirConfigurationCompet::display(int nCompetitionId, int nEpreuveId,
                                                   const QString &sCompetitionEpreuve, const QString &sEpreuve,
                                                   const QString &sGroupe, TEpreuvesParametres *parametres, bool bLock)
{
    auto form = createForm<TFormAthlePleinAirConfigurationCompet>();
    form->setup(nCompetitionId, nEpreuveId, sCompetitionEpreuve, sEpreuve, sGroupe, parametres, bLock);
    return form->ShowModal();
}

// For consultation: with the save button hidden, the dialog offers no way to enregistrer, so
// whatever is typed in the fields is dropped on closing.
int TFormAthlePleinAirConfigurationCompet::onlyShow(int nCompetitionId, int nEpreuveId,
                                                    const QString &sCompetitionEpreuve, const QString &sEpreuve,
                                                    const QString &sGroupe, TEpreuvesParametres *parametres)
{
    auto form = createForm<TFormAthlePleinAirConfigurationCompet>();
    form->setup(nCompetitionId, nEpreuveId, sCompetitionEpreuve, sEpreuve, sGroupe, parametres, false);
    form->btnEnregistrer->hide();
    return form->ShowModal();
}

// Used for the stored values and for the defaults alike, so it sets every edited field and
// restarts the tracking of the lane choice.
void TFormAthlePleinAirConfigurationCompet::loadValues(const recEpreuvesParametresCompetitionValues &v)
{
    edtRelaisMin->setValue(v.relais.min);
    edtRelaisMax->setValue(v.relais.max);
    edtQualifiesFinale->setValue(v.qualifies.finale);
    edtQualifiesDemi->setValue(v.qualifies.demi);
    edtParGroupe->setValue(v.affectations.par_serie);
    cbxTri->setCurrentIndex(v.affectations.mode);
    (v.affectations.decroissant ? rbtnLastToFirst : rbtnFirstToLast)->setChecked(true);
    cbxRepartition->setCurrentIndex(v.affectations.repartition);
    edtRecord->setMarque(v.records.value);
    edtMinimaTerritoire->setMarque(v.minima.territoire);
    edtMinimaSusceptible->setMarque(v.minima.susceptible_national);
    edtMinimaNational->setMarque(v.minima.national);
    {
        // Showing the item is not a choice by the user, so the handler is kept quiet; the first
        // lane and the lanes used come from v below.
        const QSignalBlocker block(cbxNbCouloirs);
        cbxNbCouloirs->setCurrentIndex(TFormDefinirCouloirs::getIndexNombreCouloirs(v.couloir.nombre));
    }
    // The exact count is remembered because the item shown may stand for more than one count and
    // could not give it back.
    FNombreCouloirs = v.couloir.nombre;
    FCouloirsChoisis = false;
    edtPremierCouloir->setValue(v.couloir.numero_premier);
    edtUtilisables->setValue(v.couloir.utilisables);
    edtTempsSerie->setValue(v.temps_pp.entre_serie);
    edtChambreAppel->setValue(v.temps_pp.chambre_appel);
    gbxQualifies->setEnabled(!request.lock_parametres);
    gbxRelais->setEnabled(!request.lock_parametres);
}

// Checks come first and assignments last: lanes, presence of the parameters, then marks. A refusal
// at any of these steps returns false before the parameters are touched.
bool TFormAthlePleinAirConfigurationCompet::enregistrer()
{
    if (!TFormDefinirCouloirs::isCorrectConfigCouloirs(cbxNbCouloirs, edtPremierCouloir->value(),
                                                       edtUtilisables->value()))
        return false;
    if (!request.parametres)
        return false;
    // The marks are read into locals so that one unreadable mark does not leave the others already
    // assigned.
    int record = 0, territoire = 0, susceptible = 0, national = 0;
    if (!lireSaisiesMarques({{edtRecord, &record},
                             {edtMinimaTerritoire, &territoire},
                             {edtMinimaSusceptible, &susceptible},
                             {edtMinimaNational, &national}}))
        return false;
    try {
        // A reference, so the assignments land in the caller's parameters, and insertOrUpdate then
        // needs just the two ids to store them.
        recEpreuvesParametresCompetitionValues &v =
            request.parametres->getCompetition(request.competition.id, request.epreuve.id)->parametres;
        v.relais.min = edtRelaisMin->value();
        v.relais.max = edtRelaisMax->value();
        v.qualifies.finale = edtQualifiesFinale->value();
        v.qualifies.demi = edtQualifiesDemi->value();
        v.affectations.par_serie = edtParGroupe->value();
        v.affectations.mode = cbxTri->currentIndex();
        v.affectations.decroissant = rbtnLastToFirst->isChecked();
        v.affectations.repartition = cbxRepartition->currentIndex();
        v.records.value = record;
        v.minima.territoire = territoire;
        v.minima.susceptible_national = susceptible;
        v.minima.national = national;
        // The count is worked out from the item when one was picked. Otherwise the loaded count
        // goes back unchanged, even if its item also stands for another count.
        if (FCouloirsChoisis)
            v.couloir.nombre = TFormDefinirCouloirs::calculateNombreCouloirs(cbxNbCouloirs->currentIndex());
        else
            v.couloir.nombre = FNombreCouloirs;
        v.couloir.numero_premier = edtPremierCouloir->value();
        v.couloir.utilisables = edtUtilisables->value();
        v.temps_pp.entre_serie = edtTempsSerie->value();
        v.temps_pp.chambre_appel = edtChambreAppel->value();
        request.parametres->insertOrUpdate(request.competition.id, request.epreuve.id);
    } catch (const std::exception &e) {
        MessageDlg(QStringLiteral("Erreur pendant l'enregistrement des paramètres : ") + QString::fromUtf8(e.what()),
                   mtError, {mbOK});
        return false;
    }
    return true;
}
