/*
 * Shows one student's data and photo, with an optional way to edit them. displayFormEleve() loads
 * the card before showing it, so an unknown student gives a message and no window. The numecs kept
 * in request serve the later actions: editing, reloading and enlarging the photo. The edited flag
 * collects whether a change was accepted, and becomes the result once the window is closed.
 */
#include "ui/fEleve.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "model/uEleves.h"
#include "ui/fEleveInput.h"
#include "ui/fElevePhoto.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormEleve::TFormEleve(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Elève"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *form = new QFormLayout;
    // Makes one value label: bold, wrapped for long names, and in plain text so that stored data
    // is not interpreted as rich text.
    const auto value = [this]() {
        auto *l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    LabelNumec = value();
    LabelNom = value();
    LabelPrenom = value();
    LabelEtablissement = value();
    LabelVille = value();
    LabelDateNaissance = value();
    LabelCategories = value();
    LabelAssociation = value();
    LabelGenre = value();
    LabelTerritoire = value();
    form->addRow(QStringLiteral("NUMEC :"), LabelNumec);
    form->addRow(QStringLiteral("Nom :"), LabelNom);
    form->addRow(QStringLiteral("Prénom :"), LabelPrenom);
    form->addRow(QStringLiteral("Etablissement :"), LabelEtablissement);
    form->addRow(QStringLiteral("Ville :"), LabelVille);
    form->addRow(QStringLiteral("Année de naissance :"), LabelDateNaissance);
    form->addRow(QStringLiteral("Catégorie(s) :"), LabelCategories);
    form->addRow(QStringLiteral("Association :"), LabelAssociation);
    form->addRow(QStringLiteral("Genre :"), LabelGenre);
    form->addRow(QStringLiteral("Territoire :"), LabelTerritoire);
    top->addLayout(form, 1);
    ImageEleve = new QLabel(this);
    ImageEleve->setFixedSize(150, 200);
    ImageEleve->setAlignment(Qt::AlignCenter);
    ImageEleve->setToolTip(QStringLiteral("Double-cliquer pour agrandir la photo"));
    // QLabel has no double-click signal; eventFilter() catches the event and opens the large
    // photo.
    ImageEleve->installEventFilter(this);
    top->addWidget(ImageEleve, 0, Qt::AlignTop);
    layout->addLayout(top, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEditer = new QPushButton(QStringLiteral("Editer les données de l'élève..."), this);
    // Hidden by default; displayFormEleve() shows it when the caller allows editing.
    btnEditer->setVisible(false);
    addButtonBar(layout, {btnFermer}, {btnEditer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(btnEditer, &QPushButton::clicked, this, [this] { btnEditerClick(); });
    resize(620, 420);
}

bool TFormEleve::loadDataFromNumec(const QString &sStructureNumec, const QString &sNumec)
{
    request.sStructureNumec = sStructureNumec;
    TEleve eleve = TEleve::createWithNumec(sNumec, sStructureNumec);
    rEleve &e = eleve.data;
    // An empty numec after the lookup means that the student was not found. The labels and
    // request.sEleveNumec are then left as they were, although the structure has already been
    // stored.
    if (e.numec_eleve.isEmpty())
        return false;
    // Taken from the loaded record rather than from the argument, so later actions use the numec
    // as stored.
    request.sEleveNumec = e.numec_eleve;
    LabelNumec->setText(e.numec_eleve);
    LabelNom->setText(e.nom);
    LabelPrenom->setText(e.prenom);
    LabelEtablissement->setText(e.etablissement.nom);
    LabelVille->setText(e.etablissement.ville);
    LabelAssociation->setText(e.association.nom + QStringLiteral(" (") + e.association.sigle + QStringLiteral(")"));
    LabelTerritoire->setText(e.territoire.nom + QStringLiteral(" (") + e.territoire.numec + QStringLiteral(")"));
    LabelDateNaissance->setText(dateDisplay(e.date_naissance));
    LabelGenre->setText(e.genre.libelle);
    QString categories;
    try {
        categories = getEleveCategorieLibelle(e.numec_eleve, e.categories, false);
        // The second call, with true, gives the sport categories. The two texts are separated by a
        // blank line only if both exist: "A" and "B" give "A\n\nB", while an empty first text
        // gives just "B".
        const QString sport = getEleveCategorieLibelle(e.numec_eleve, e.categories, true);
        if (!sport.isEmpty()) {
            if (!categories.isEmpty())
                categories += QStringLiteral("\n\n");
            categories += sport;
        }
    } catch (const EEleveCategories &ex) {
        // The error text replaces the whole value, including a first part already obtained, so the
        // rest of the card can still be shown.
        categories = ex.message();
    }
    LabelCategories->setText(categories);
    const QPixmap photo = TFormElevePhoto::loadPhoto(e.numec_eleve);
    if (photo.isNull())
        ImageEleve->clear();
    else
        ImageEleve->setPixmap(photo.scaled(ImageEleve->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return true;
}

void TFormEleve::btnEditerClick()
{
    if (!TFormEleveInput::displayInput(request.sStructureNumec, request.sEleveNumec))
        return;
    // Set only after an accepted input and not reset here, so a later cancelled input does not
    // hide an earlier change. The card is then loaded again to show the new values.
    edited = true;
    loadDataFromNumec(request.sStructureNumec, request.sEleveNumec);
}

void TFormEleve::ImageEleveDblClick()
{
    TFormElevePhoto::displayFormElevePhoto(request.sEleveNumec);
}

bool TFormEleve::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ImageEleve && event->type() == QEvent::MouseButtonDblClick) {
        ImageEleveDblClick();
        // The double-click is consumed here; the base class receives the other events.
        return true;
    }
    return TFormBaseNoResize::eventFilter(watched, event);
}

bool TFormEleve::displayFormEleve(const QString &sStructureNumec, const QString &sNumec, bool bEditable)
{
    auto form = createForm<TFormEleve>();
    if (!form->loadDataFromNumec(sStructureNumec, sNumec)) {
        MessageDlg(QStringLiteral("Elève inconnu avec le NUMEC : ") + sNumec, mtWarning, {mbOK});
        return false;
    }
    form->btnEditer->setVisible(bEditable);
    form->ShowModal();
    // Read after the modal run, while the form still exists, as the flag can change until the
    // window closes. A caller can use it to decide whether to refresh its own data.
    return form->edited;
}
