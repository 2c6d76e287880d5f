#include "setup/fMembresEquipe.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "setup/fMembres.h"
#include "setup/fParticipants.h"
#include "setup/fSousChampionnat.h"
#include "setup/uParticipants.h"
#include "ui/uBannerHintTools.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormMembresEquipe::TFormMembresEquipe(QWidget *parent)
    : TFormListBaseTools(parent), choisirSousChampionnat(&TFormSousChampionnat::select)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Membres de l'équipe"));
    auto *layout = new QVBoxLayout(this);
    lblEquipe = new QLabel(this);
    layout->addWidget(lblEquipe);
    pnlBanner = new QWidget(this);
    auto *bannerLayout = new QVBoxLayout(pnlBanner);
    lblBanner = new QLabel(pnlBanner);
    lblBanner->setWordWrap(true);
    bannerLayout->addWidget(lblBanner);
    layout->addWidget(pnlBanner);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"Genre", "Elève", "Association", "Compétition"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    auto row = [this](PVirtualNode node) -> const rMembreEquipe & {
        return membres.rows.at(TVirtualStringTree::GetNodeData<rNode>(node)->row);
    };
    vstListe->OnGetText = [row](TVirtualStringTree *, PVirtualNode node, int column) {
        const rMembreEquipe &m = row(node);
        switch (column) {
        case COL_GENRE:
            return m.genre_libelle_court;
        case COL_ELEVE:
            return m.nom_prenom + QStringLiteral("\n") + m.numec + QStringLiteral(" - ") + m.categories_libelle;
        case COL_ASSOS:
            return igCurrentChampionnat.haveSousChampionnatAccess()
                       ? m.association.sigle + QStringLiteral("\n") + m.inscription.sous_championnat.nom
                       : m.association.sigle;
        case COL_COMPET: {
            QString s = m.inscription.competition.libelle + QStringLiteral("\n") + m.inscription.epreuve.libelle;
            if (!isMultiJourneeAutorised())
                s += QStringLiteral(" - ") + m.inscription.journee.date.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            return s;
        }
        default:
            return QString();
        }
    };
    vstListe->OnCompareNodes = [row](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const rMembreEquipe &x = row(a);
        const rMembreEquipe &y = row(b);
        switch (column) {
        case COL_ASSOS:
            return QString::compare(x.association.sigle, y.association.sigle);
        case COL_COMPET:
            return QString::compare(x.inscription.competition.libelle, y.inscription.competition.libelle);
        case COL_GENRE:
            return QString::compare(x.genre_libelle_court, y.genre_libelle_court);
        default:
            return QString::compare(x.nom_prenom, y.nom_prenom);
        }
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recCompositionVerdict &v = membres.verdict;
        const bool red = (column == COL_ASSOS && v.multiAssociations) || (column == COL_COMPET && v.multiCategories) ||
                         (column == COL_GENRE && v.multiGenres);
        if (red)
            painter.fillRect(rect, (node->index() % 2) ? redOddColor() : redColor());
    };
    layout->addWidget(vstListe, 1);

    lblSousChampionnat = new QLabel(this);
    lblBonus = new QLabel(QStringLiteral("Bonus :"), this);
    cbxBonus = new QComboBox(this);
    edtValeurBonus = new QSpinBox(this);
    edtValeurBonus->setRange(0, 1000);
    edtValeurBonus->setValue(5);
    btnAffecter = new QPushButton(QStringLiteral("Affecter à tous les membres"), this);
    btnAjouter = new QPushButton(QStringLiteral("Ajouter des membres..."), this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {lblSousChampionnat, btnAffecter, lblBonus, cbxBonus, edtValeurBonus},
                 {btnAjouter, btnFermer});
    connect(btnFermer, &QPushButton::clicked, this, [this] {
        fermer();
        setModalResult(mrCancel);
    });
    connect(btnAjouter, &QPushButton::clicked, this, [this] { btnAjouterClick(); });
    connect(btnAffecter, &QPushButton::clicked, this, [this] { btnAffecterClick(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().length() > 1 || text.trimmed().isEmpty())
            FilterRecords();
    });
}

void TFormMembresEquipe::init(int nEquipeId, const QString &sEquipeNom, int nSousChampionnatId,
                              const QString &sSousChampionnatNom, int nCompetitionId, int nEpreuveId, int nFlagBonus,
                              int nValeurBonus, bool bEdit)
{
    bEditing = bEdit;
    membres.request.equipe.id = nEquipeId;
    membres.request.equipe.nom = sEquipeNom;
    if (nSousChampionnatId > 0)
        membres.setSousChampionnat(nSousChampionnatId, sSousChampionnatNom);
    membres.nFilterMembreCompetitionId = nCompetitionId;
    membres.nFilterMembreEpreuveId = nEpreuveId;
    membres.inscriptions = formParticipants ? formParticipants->hub->inscriptions() : nullptr;
    membres.initParams();
    const TChampionnat &c = igCurrentChampionnat;
    lblEquipe->setText(QStringLiteral("Membres de l'équipe : ") + sEquipeNom);
    if (c.haveSousChampionnatAccess())
        vstListe->SetColumnText(COL_ASSOS, QStringLiteral("Association / Sous-Championnat"));
    QStringList bonus;
    c.availablesBonusInTeam(bonus);
    cbxBonus->addItems(bonus);
    cbxBonus->setVisible(!bonus.isEmpty());
    lblBonus->setVisible(!bonus.isEmpty());
    if (nFlagBonus >= 0 && nFlagBonus < bonus.size())
        cbxBonus->setCurrentIndex(nFlagBonus);
    edtValeurBonus->setVisible(c.availablesSpecificBonusValuesInTeamEnabled());
    if (bEdit)
        edtValeurBonus->setValue(nValeurBonus);
    btnAjouter->setVisible(bEdit);
    connect(cbxBonus, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && !membres.setBonusFlag(index))
            ShowMessage(QStringLiteral("Le bonus de l'équipe n'a pas pu être enregistré."));
    });
    fillData();
}

void TFormMembresEquipe::fillData()
{
    membres.fillData();
    const QString message = membres.resoudreSousChampionnat();
    if (!message.isEmpty()) {
        const recSousChampionnatResult r =
            choisirSousChampionnat(EMPTY_INT_ID, membres.nFilterMembreCompetitionId, true, message);
        if (r.id > 0)
            membres.setSousChampionnat(r.id, r.nom);
    }
    vstListe->Clear();
    TVirtualTreeSink<rNode> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    for (int i = 0; i < membres.rows.size(); ++i)
        sink.addNode(rNode{i});
    sink.endUpdate();
    const recCompositionVerdict &v = membres.verdict;
    switch (v.banner) {
    case cb_Erreur:
        setBannerHintError(v.bannerText, pnlBanner, nullptr);
        break;
    case cb_Succes:
        setBannerHintSuccess(v.bannerText, pnlBanner, nullptr);
        break;
    case cb_Aucun:
        setBannerHintWarning(v.bannerText, pnlBanner, nullptr);
        break;
    }
    lblSousChampionnat->setText(membres.request.sous_championnat.nom);
    btnAffecter->setVisible(bEditing && membres.request.sous_championnat.id > 0);
    FilterRecords();
}

void TFormMembresEquipe::FilterRecords()
{
    const QString text = SupprimeAccents(EditFilter->text().trimmed());
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const rMembreEquipe &m = membres.rows.at(TVirtualStringTree::GetNodeData<rNode>(node)->row);
        vstListe->SetVisible(node, text.isEmpty() || filterRecordsContainsText(m.nom_prenom, text) ||
                                       filterRecordsContainsText(m.numec, text) ||
                                       filterRecordsContainsText(m.association.sigle, text) ||
                                       filterRecordsContainsText(m.inscription.competition.libelle, text));
    }
    vstListe->EndUpdate();
}

void TFormMembresEquipe::btnAjouterClick()
{
    const QString refus = refusAjoutMembres(membres.verdict, igCurrentChampionnat.getChampionnatSport());
    if (!refus.isEmpty()) {
        ShowMessage(refus);
        return;
    }
    const QString numec = membres.rows.isEmpty() ? QString() : membres.rows.first().association.numec;
    TFormMembres::display(membres.request.equipe.id, EMPTY_INT_ID, membres.request.equipe.nom, EMPTY_INT_ID,
                          EMPTY_INT_ID, QString(), membres.request.sous_championnat.id,
                          membres.request.sous_championnat.nom, membres.nFilterMembreCompetitionId, EMPTY_INT_ID, numec,
                          mm_Equipe);
    fillData();
}

void TFormMembresEquipe::btnAffecterClick()
{
    if (!membres.affecterSousChampionnatATous())
        ShowMessage(QStringLiteral("Le sous-championnat n'a pas pu être affecté aux membres."));
    vstListe->viewport()->update();
}

void TFormMembresEquipe::fermer()
{
    if (FClosed)
        return;
    FClosed = true;
    if (!membres.isCorrectTeam())
        ShowMessage(QStringLiteral("La composition de l'équipe n'est pas correcte !"));
    membres.fermer(bEditing, edtValeurBonus->value());
}

void TFormMembresEquipe::closeEvent(QCloseEvent *event)
{
    fermer();
    TFormListBaseTools::closeEvent(event);
}

void TFormMembresEquipe::fillMembers(int nEquipeId, const QString &sEquipeNom, int nSousChampionnatId,
                                     const QString &sSousChampionnatNom, int nCompetitionId, int nEpreuveId,
                                     int nFlagBonus, int nValeurBonus)
{
    auto form = createForm<TFormMembresEquipe>();
    form->init(nEquipeId, sEquipeNom, nSousChampionnatId, sSousChampionnatNom, nCompetitionId, nEpreuveId, nFlagBonus,
               nValeurBonus, true);
    form->ShowModal();
    form->fermer();
}

void TFormMembresEquipe::display(int nEquipeId, const QString &sEquipeNom, int nCompetitionId, int nEpreuveId,
                                 int nFlagBonus)
{
    auto form = createForm<TFormMembresEquipe>();
    form->init(nEquipeId, sEquipeNom, EMPTY_INT_ID, QString(), nCompetitionId, nEpreuveId, nFlagBonus, 0, false);
    form->ShowModal();
    form->fermer();
}
