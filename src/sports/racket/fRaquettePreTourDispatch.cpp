#include "sports/racket/fRaquettePreTourDispatch.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "sports/racket/rules/rgRaquettesPoules.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormRaquettesPreTourDispatch *igFormRaquettesPreTourDispatch = nullptr;

namespace {

constexpr int NONE = -9999;
// Sorts a row without index after every indexed one.
constexpr int SANS_INDICE = 9999;

recRaquettePreTourDispatch *rowOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquettePreTourDispatch>(node);
}

QString nombreOu(int n, const QString &sAucun)
{
    return n > 0 ? QString::number(n) : sAucun;
}

} // namespace

TFormRaquettesPreTourDispatch::TFormRaquettesPreTourDispatch(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Répartitions des participants de pré-tour"));
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    for (const char *c : {"Classement", "Participants / Equipes", "Association", "Poule", "Classement", "Ordre"})
        vstListe->AddColumn(QString::fromUtf8(c), 60, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_PARTICIPANTS, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_ASSOCIATION, Qt::AlignLeft);
    vstListe->SetDefaultNodeHeight(2 * fontMetrics().height() + 6);
    vstListe->SetHeaderClickSorts(true);
    layoutCentre->addWidget(vstListe, 1);

    btnCalcul = new QPushButton(QStringLiteral("Calculer des pré-tour..."), PanelBottom);
    btnCalcul->setObjectName(QStringLiteral("btnCalcul"));
    layoutBoutons->addWidget(btnCalcul);
    connect(btnCalcul, &QPushButton::clicked, this, [this] { btnCalculClick(); });

    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquettePreTourDispatch *row = rowOf(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOf(a), *rowOf(b), column);
    };
}

void TFormRaquettesPreTourDispatch::display()
{
    showModalWithGlobal(igFormRaquettesPreTourDispatch);
}

void TFormRaquettesPreTourDispatch::FormCreate()
{
    TFormRaquettesBase::FormCreate();
    vstListe->SortTree(COL_CLASSEMENT, sdAscending);
}

void TFormRaquettesPreTourDispatch::FormShow()
{
    TFormRaquettesBase::FormShow();
    fillParticipants();
}

void TFormRaquettesPreTourDispatch::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    fillParticipants();
}

void TFormRaquettesPreTourDispatch::fillParticipants()
{
    vstListe->Clear();
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    const bool poules = tree.isJourneeWithPoules(*journee);
    if (poules)
        manager->calculatePoulesMatchsClassement(tree, *journee);
    const bool equipe = isChampionnatEquipe();
    if (equipe)
        journee->initIdentifiantsEquipes();
    vstListe->BeginUpdate();
    for (const TInscription *i : equipe ? journee->equipes : journee->inscriptions) {
        const rInscription &d = i->data;
        if (d.raquettes.pre_tour.indice <= 0)
            continue;
        recRaquettePreTourDispatch row;
        row.indice = d.raquettes.pre_tour.indice;
        if (poules) {
            row.poule.numero = d.raquettes.poule.numero;
            row.poule.ordre = d.raquettes.poule.ordre;
            row.poule.classement = manager->getPouleClassement(d);
        }
        row.participant.fill(d, *journee, equipe);
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(row)), true);
    }
    vstListe->EndUpdate();
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_CLASSEMENT,
                       vstListe->SortDirection());
}

void TFormRaquettesPreTourDispatch::btnCalculClick()
{
    // indices listed: computing again replaces them
    if (calculerJournee(vstListe->RootNodeCount() > 0,
                        [](TRaquettesJourneeManager &m, TInscriptionsExpertRaquettes &tree,
                           TInscriptionsExpertJournee &journee, bool) { return m.calculatePreTour(tree, journee); }))
        fillParticipants();
}

QString TFormRaquettesPreTourDispatch::cellText(const recRaquettePreTourDispatch &row, int column)
{
    const QString ligne = QStringLiteral("\r\n");
    switch (column) {
    case COL_CLASSEMENT:
        return nombreOu(row.indice, QStringLiteral("Aucun\r\nclassement"));
    case COL_PARTICIPANTS:
        return row.participant.description + ligne + row.participant.resume;
    case COL_ASSOCIATION:
        return row.participant.association.nom + ligne + row.participant.association.sigle;
    case COL_POULE_NUMERO_PRETOUR:
        return nombreOu(row.poule.numero, QStringLiteral("Aucun\r\nnuméro"));
    case COL_POULE_CLASSEMENT:
        return nombreOu(row.poule.classement, QStringLiteral("Aucun\r\nclassement"));
    case COL_POULE_ORDRE_PRETOUR:
        return nombreOu(row.poule.ordre, QStringLiteral("Aucun\r\nordre"));
    default:
        return {};
    }
}

int TFormRaquettesPreTourDispatch::compare(const recRaquettePreTourDispatch &a, const recRaquettePreTourDispatch &b,
                                           int column)
{
    const auto cle = [](int n, int poule) { return n * 100 + poule; };
    switch (column) {
    case COL_CLASSEMENT:
        return CompareInt(a.indice > 0 ? cle(a.indice, a.poule.numero) : SANS_INDICE,
                          b.indice > 0 ? cle(b.indice, b.poule.numero) : SANS_INDICE);
    case COL_PARTICIPANTS:
        return recRaquetteListeParticipant::compareDescription(a.participant, b.participant);
    case COL_ASSOCIATION:
        return recRaquetteListeParticipant::compareAssociation(a.participant, b.participant);
    case COL_POULE_NUMERO_PRETOUR:
        return CompareInt(cle(a.poule.numero, a.poule.classement), cle(b.poule.numero, b.poule.classement));
    case COL_POULE_CLASSEMENT:
        return CompareInt(cle(a.poule.classement, a.poule.numero), cle(b.poule.classement, b.poule.numero));
    case COL_POULE_ORDRE_PRETOUR:
        return CompareInt(cle(a.poule.ordre, a.poule.numero), cle(b.poule.ordre, b.poule.numero));
    default:
        return 0;
    }
}
