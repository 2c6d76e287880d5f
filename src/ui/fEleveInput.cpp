/*
 * Runs the modal form that creates or edits one student. displayInput puts the structure and
 * student keys in request, fills the widgets when a student key was given, then waits in
 * ShowModal. Names and birth date are read back from the widgets at save time, while choices made
 * through buttons live in key and tag fields, their captions being display only. The save button
 * goes through isValidForm and then save, and a successful save is what gives mrOk, which
 * displayInput returns as true.
 */
#include "ui/fEleveInput.h"

#include "core/aEleves.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "ui/fAssociations.h"
#include "ui/fCategories.h"
#include "ui/fEtablissements.h"
#include "ui/fGenres.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

namespace {

// Shared by the constructor and setBtnCategorieCaption, so a student whose categories were all
// removed shows the same prompt as a fresh form.
const QString kCategoriesCaption = QStringLiteral("Sélectionner les catégories...");

} // namespace

TFormEleveInput::TFormEleveInput(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Nouvelle fiche élève"));
    auto *layout = new QVBoxLayout(this);
    LabelTitre =
        new QLabel(QStringLiteral("Veuillez vous assurer que toutes\n\rles informations saisies sont exactes !"), this);
    LabelTitre->setAlignment(Qt::AlignCenter);
    QFont bold = LabelTitre->font();
    bold.setBold(true);
    LabelTitre->setFont(bold);
    layout->addWidget(LabelTitre);
    auto *form = new QFormLayout;
    EditNom = new QLineEdit(this);
    EditNom->setPlaceholderText(QStringLiteral("Nom"));
    EditPrenom = new QLineEdit(this);
    EditPrenom->setPlaceholderText(QStringLiteral("Prénom"));
    dtpDateNaissance = new QDateEdit(QDate::currentDate(), this);
    dtpDateNaissance->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDateNaissance->setCalendarPopup(true);
    btnEtablissement = new QPushButton(QStringLiteral("Sélectionner un établissement..."), this);
    btnGenre = new QPushButton(QStringLiteral("Sélectionner un genre..."), this);
    btnAssociation = new QPushButton(QStringLiteral("Sélectionner une association..."), this);
    btnTerritoire = new QPushButton(QStringLiteral("Sélectionner un territoire..."), this);
    btnCategories = new QPushButton(kCategoriesCaption, this);
    form->addRow(QStringLiteral("Nom :"), EditNom);
    form->addRow(QStringLiteral("Prénom :"), EditPrenom);
    form->addRow(QStringLiteral("Date de naissance :"), dtpDateNaissance);
    form->addRow(QStringLiteral("Etablissement :"), btnEtablissement);
    form->addRow(QStringLiteral("Genre :"), btnGenre);
    form->addRow(QStringLiteral("Association :"), btnAssociation);
    form->addRow(QStringLiteral("Territoire :"), btnTerritoire);
    form->addRow(QStringLiteral("Catégories :"), btnCategories);
    layout->addLayout(form, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer la fiche"), this);
    addButtonBar(layout, {btnFermer}, {btnEnregistrer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrerClick(); });
    connect(btnAssociation, &QPushButton::clicked, this, [this] { btnAssociationClick(); });
    connect(btnEtablissement, &QPushButton::clicked, this, [this] { btnEtablissementClick(); });
    connect(btnGenre, &QPushButton::clicked, this, [this] { btnGenreClick(); });
    connect(btnCategories, &QPushButton::clicked, this, [this] { btnCategoriesClick(); });
    resize(560, 420);
}

void TFormEleveInput::LoadEleveData()
{
    TEleve eleve = TEleve::createWithNumec(request.sEleveNumec, request.sStructureNumec);
    const rEleve &e = eleve.data;
    // An empty key in the record means there is nothing to show: the fields stay blank and the
    // tags stay at -1, so isValidForm still asks for each mandatory value.
    if (e.numec_eleve.isEmpty())
        return;
    request.sEleveTessorNumec = e.tessor_eleve_numec;
    EditNom->setText(e.nom);
    EditPrenom->setText(e.prenom);
    dtpDateNaissance->setDate(e.date_naissance.toDate());
    // The tag holds the identifier that save writes. The caption joins both labels, so a libelle
    // "X" with the short form "G" reads "X (G)".
    btnGenreTag = e.genre.id;
    btnGenre->setText(e.genre.libelle + QStringLiteral(" (") + e.genre.libelle_court + QStringLiteral(")"));
    btnEtablissement->setText(e.etablissement.nom);
    // The tag only says that a choice exists; the key that gets saved is in sEtbNumec. The
    // association below works the same way.
    btnEtablissementTag = 1;
    sEtbNumec = e.etablissement.numec;
    btnAssociation->setText(e.association.nom);
    btnAssociationTag = 1;
    sAssosNumec = e.association.numec;
    btnTerritoire->setText(e.territoire.nom);
    request.sTerritoireNumec = e.territoire.numec;
    recEleveCategories.loaded = false;
    // A failed read of the categories is told to the user and the load goes on, because the
    // licence, the birth surname and the name locks below must still be set.
    try {
        loadEleveCategories(e.numec_eleve, recEleveCategories);
    } catch (const EEleveCategories &ex) {
        MessageDlg(ex.message(), mtWarning, {mbOK});
    }
    setBtnCategorieCaption();
    // No widget shows the licence, so its identifier is kept here for save to write back
    // unchanged. A new student keeps the default 0.
    nOriginalLicenceId = e.licence.id;
    // the list does not read the birth surname: saving must not wipe it
    sOriginalNomPatro = getEleveNomPatro(e.numec_eleve);
    // a student known to the platform keeps his names
    const bool plateforme = !e.tessor_eleve_numec.isEmpty();
    EditNom->setEnabled(!plateforme);
    EditPrenom->setEnabled(!plateforme);
}

void TFormEleveInput::setBtnCategorieCaption()
{
    // The set removes duplicates and sorts the labels, since one category may fill several slots.
    // Slots "B", "A", "B" and one with id 0 give the caption "A, B".
    std::set<QString> labels;
    for (const auto *slotArray : {&recEleveCategories.sports, &recEleveCategories.defaults})
        for (const rCategorie &c : *slotArray)
            if (c.id != 0)
                labels.insert(c.libelle);
    QStringList sorted(labels.begin(), labels.end());
    btnCategories->setText(sorted.isEmpty() ? kCategoriesCaption : sorted.join(QStringLiteral(", ")));
}

bool TFormEleveInput::isValidForm()
{
    // The chain stops at the first failure, so the user gets one message at a time.
    // haveEleveCategories is asked with false, which the student list uses for the default
    // category as opposed to the sport one.
    QString message;
    if (!IsCorrectMandatoryString(EditNom->text()))
        message = QStringLiteral("Le nom est obligatoire !");
    else if (!IsCorrectMandatoryString(EditPrenom->text()))
        message = QStringLiteral("Le prénom est obligatoire !");
    else if (btnGenreTag == -1)
        message = QStringLiteral("Le genre est obligatoire !");
    else if (!haveEleveCategories(request.sEleveNumec, recEleveCategories, false))
        message = QStringLiteral("La catégorie est obligatoire !");
    else if (btnEtablissementTag == -1)
        message = QStringLiteral("L'établissement est obligatoire !");
    else if (btnAssociationTag == -1)
        message = QStringLiteral("L'association est obligatoire !");
    if (message.isEmpty())
        return true;
    MessageDlg(message, mtWarning, {mbOK});
    return false;
}

bool TFormEleveInput::save()
{
    // A new student gets a key built from the clock, 14 digits ending in 140509 at 14:05:09, while
    // an edited one keeps his own.
    const bool nouveau = isEmptyValue(request.sEleveNumec);
    // a numec from the clock is checked: two students saved in the same second stay two
    const QString numec =
        nouveau ? getUnusedEleveNumec(appClock().currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")))
                : request.sEleveNumec;
    const bool plateforme = !isEmptyValue(request.sEleveTessorNumec);
    const QString tessor = plateforme ? request.sEleveTessorNumec : EMPTY_VALUE;
    // The school and association keys are cut to 50 and 30 characters, and an empty territory is
    // written as the marker. A failed write returns before any link or category is touched, and
    // the form stays open with what was typed.
    if (!insertOrUpdateEleve(numec, tessor, EditNom->text(), sOriginalNomPatro, EditPrenom->text(),
                             TDateTime::fromDate(dtpDateNaissance->date()), nOriginalLicenceId, sEtbNumec.left(50),
                             sAssosNumec.left(30),
                             isEmptyValue(request.sTerritoireNumec) ? EMPTY_VALUE : request.sTerritoireNumec,
                             btnGenreTag, plateforme ? 1 : 0))
        return false;
    // Remembered as soon as the row exists: another save from this form would then update the same
    // student instead of drawing a second key.
    request.sEleveNumec = numec;
    // without a structure (the list of every student) the student keeps his links
    if (!isEmptyValue(request.sStructureNumec))
        insertOrUpdateStructureEleve(request.sStructureNumec, numec);
    // Stored under numec and not under the key the form was opened with, because a new student has
    // no key before this method.
    saveEleveCategories(numec, recEleveCategories);
    return true;
}

void TFormEleveInput::btnEnregistrerClick()
{
    if (!isValidForm())
        return;
    if (save())
        setModalResult(mrOk);
}

void TFormEleveInput::btnFermerClick()
{
    // Any answer other than yes leaves the form open with its contents.
    if (MessageDlg(QStringLiteral("Souhaitez-vous annuler la saisie ?"), mtConfirmation, {mbYes, mbNo}) == mrYes)
        setModalResult(mrCancel);
}

void TFormEleveInput::reject()
{
    // Esc and the close box ask as "Fermer" does: what was typed is not lost by a slip
    btnFermerClick();
}

void TFormEleveInput::btnAssociationClick()
{
    // The marker comes back when nothing was chosen, and the previous association then stays. Key,
    // caption and tag must change together, or the button would show something other than what
    // save writes.
    const rNumecValue r = TFormAssociations::select();
    if (r.numec == EMPTY_VALUE)
        return;
    sAssosNumec = r.numec;
    btnAssociation->setText(r.value);
    btnAssociationTag = 1;
}

void TFormEleveInput::btnEtablissementClick()
{
    const rNumecValue r = TFormEtablissements::select();
    if (r.numec == EMPTY_VALUE)
        return;
    sEtbNumec = r.numec;
    btnEtablissement->setText(r.value);
    btnEtablissementTag = 1;
}

void TFormEleveInput::btnGenreClick()
{
    // No separate key is needed here: the tag is itself the value that save writes.
    const rIdValue r = TFormGenres::select();
    if (r.id == EMPTY_INT_ID)
        return;
    btnGenreTag = r.id;
    btnGenre->setText(r.value);
}

void TFormEleveInput::btnCategoriesClick()
{
    // The current record goes in and the returned one replaces it. Nothing reaches the database
    // until save.
    recEleveCategories = TFormCategories::update(request.sEleveNumec, recEleveCategories);
    setBtnCategorieCaption();
}

bool TFormEleveInput::displayInput(const QString &sStructureNumec, const QString &sEleveNumec)
{
    auto form = createForm<TFormEleveInput>();
    // Both keys must be in request before LoadEleveData, which reads them to find the student.
    form->request.sStructureNumec = sStructureNumec;
    form->request.sEleveNumec = sEleveNumec;
    if (!isEmptyValue(sEleveNumec))
        form->LoadEleveData();
    return form->ShowModal() == mrOk;
}
