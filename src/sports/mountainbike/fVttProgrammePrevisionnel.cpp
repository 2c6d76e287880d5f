/*
 * Shows and edits the planned times of a mountain-bike championship: a grid with the start and end
 * of the events, and a second tab for other moments of the day. A typed time passes through
 * lireHoraire, setCellValue puts it in the row, and vstListeEdited copies the row into the
 * matching item of programme_previsionnel and saves it. Moments are added to and deleted from that
 * same object, the list following when the change succeeds. FormCreate has to run before fillData,
 * since it creates the programme and the moments frame. The team window reuses all this and
 * replaces the programme, the report module and the prints.
 */
#include "sports/mountainbike/fVttProgrammePrevisionnel.h"

#include "core/aJournees.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/uVttOutils.h"
#include "ui/cEditors.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using vtt::spin;

// Points into the data held by the node, so a write through it changes the row itself. Callers
// test for null before using a node that may not exist.
recVttIndividuelProgPrev *epreuveRow(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recVttIndividuelProgPrev>(node);
}

recVttIndividuelProgPrevMoment *momentOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recVttIndividuelProgPrevMoment>(node);
}

// The fixed width matters to the sort keys: as text "0930" comes before "1015", while "930" would
// come after it.
QString deuxChiffres(int n)
{
    return leadPrefixeIntChar(n, 2);
}

// Hour and minute both at zero stand for no time, so 0:00 is shown as "AUCUN HORAIRE" and midnight
// cannot be told apart from it. 9 and 5 give "09:05".
QString horaireGrille(int nHeure, int nMinute)
{
    return nHeure + nMinute == 0 ? QStringLiteral("AUCUN HORAIRE")
                                 : deuxChiffres(nHeure) + QLatin1Char(':') + deuxChiffres(nMinute);
}

// The header-click sort text of a column.
QString cleTri(const recVttIndividuelProgPrev &r, int column)
{
    using F = TFormVttIndividuelProgrammePrevisionnel;
    // Year, month, day, then hour and minute at fixed width: comparing these keys as text gives
    // the order in time, across days as well as within one.
    const QString jour = convertDateToYYYYMMDD(r.journee.date_debut);
    switch (column) {
    case F::COL_DESCRIPTION:
        return r.competition.nom;
    case F::COL_MODE:
        return vttIndividuel_TypeEpreuveToStr(r.type_epreuve);
    case F::COL_DEBUT:
        return jour + deuxChiffres(r.horaires.debut.heure) + deuxChiffres(r.horaires.debut.minute);
    default:
        return jour + deuxChiffres(r.horaires.fin.heure) + deuxChiffres(r.horaires.fin.minute);
    }
}

// Editor of a start or end cell. It checks the text with the same reader as setCellValue, so both
// accept the same forms. form has to be set before the editor opens, since setValue goes through
// it.
class TVttIndividuelProgrammePrevisionnelEditLink : public TCommonEditIntLink {
public:
    TFormVttIndividuelProgrammePrevisionnel *form = nullptr;
    QString getValue() override
    {
        const recVttIndividuelProgPrev *row = epreuveRow(node());
        return row ? TFormVttIndividuelProgrammePrevisionnel::editText(*row, column()) : QString();
    }
    bool isValidValue(const QString &s) override
    {
        const auto lu = TFormVttIndividuelProgrammePrevisionnel::lireHoraire(s);
        if (lu.refuse)
            ShowSaisieRefusee(lu.message);
        return !lu.refuse;
    }
    void setValue(const QString &s) override { form->setCellValue(node(), column(), s); }
};

} // namespace

// ---- Moments

TFrameVttIndividuelProgrammePrevisionnelMoments::TFrameVttIndividuelProgrammePrevisionnelMoments(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    vstListeMoments = new TVirtualStringTree(this);
    vstListeMoments->setObjectName(QStringLiteral("vstListeMoments"));
    vstListeMoments->AddColumn(QStringLiteral("Date"), 100, Qt::AlignCenter);
    vstListeMoments->AddColumn(QStringLiteral("Début"), 70, Qt::AlignCenter);
    vstListeMoments->AddColumn(QStringLiteral("Fin"), 70, Qt::AlignCenter);
    vstListeMoments->AddColumn(QStringLiteral("Description"), 400);
    vstListeMoments->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const recVttIndividuelProgPrevMoment *m = momentOf(node);
        return m ? cellText(*m, column) : QString();
    };
    vstListeMoments->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int,
                                            const QRect &rect) {
        // Stripes follow the position among visible rows, so they stay regular after a deletion.
        if (tree->VisibleIndex(node) % 2 == 0)
            painter.fillRect(rect, QColor(229, 229, 229));
    };
    auto *popup = new QMenu(vstListeMoments);
    MnuSupprimer = popup->addAction(QStringLiteral("Supprimer le moment..."));
    connect(MnuSupprimer, &QAction::triggered, this, [this] { MnuSupprimerClick(); });
    vstListeMoments->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListeMoments, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &pos) { popup->popup(vstListeMoments->viewport()->mapToGlobal(pos)); });
    layout->addWidget(vstListeMoments, 1);

    auto *barre = new QHBoxLayout;
    barre->addWidget(new QLabel(QStringLiteral("Ajouter un moment :"), this));
    EditMoments = new QLineEdit(this);
    EditMoments->setPlaceholderText(QStringLiteral("Texte du moment"));
    EditMoments->setToolTip(QStringLiteral("Texte du moment"));
    barre->addWidget(EditMoments, 1);
    barre->addWidget(new QLabel(QStringLiteral("Date :"), this));
    DateMoment = new QDateEdit(this);
    DateMoment->setCalendarPopup(true);
    DateMoment->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // A date field cannot be empty, so its minimum stands for no date: the special text replaces
    // it on screen and date() turns it back into a null value. The text is a blank because an
    // empty string would switch this display off.
    DateMoment->setMinimumDate(TDateTime().toDate());
    DateMoment->setSpecialValueText(QStringLiteral(" "));
    barre->addWidget(DateMoment);
    UpDownStartH = spin(this, 24);
    UpDownStartM = spin(this, 59);
    UpDownEndH = spin(this, 24);
    UpDownEndM = spin(this, 59);
    barre->addWidget(new QLabel(QStringLiteral("Début :"), this));
    barre->addWidget(UpDownStartH);
    barre->addWidget(UpDownStartM);
    barre->addWidget(new QLabel(QStringLiteral("Fin :"), this));
    barre->addWidget(UpDownEndH);
    barre->addWidget(UpDownEndM);
    btn15Min = new QPushButton(QStringLiteral("+ 15 min"), this);
    btn30Min = new QPushButton(QStringLiteral("+ 30 min"), this);
    btnAddMoment = new QPushButton(QStringLiteral("Ajouter"), this);
    for (QPushButton *b : {btn15Min, btn30Min, btnAddMoment})
        barre->addWidget(b);
    layout->addLayout(barre);
    connect(btn15Min, &QPushButton::clicked, this, [this] { ajouterMinutes(15); });
    connect(btn30Min, &QPushButton::clicked, this, [this] { ajouterMinutes(30); });
    connect(btnAddMoment, &QPushButton::clicked, this, [this] { btnAddMomentClick(); });
}

// Hours are written without a leading zero here, and a zero time reads "0:00", unlike the events
// grid.
QString TFrameVttIndividuelProgrammePrevisionnelMoments::cellText(const recVttIndividuelProgPrevMoment &m, int column)
{
    switch (column) {
    case COL_DATE:
        return m.horaires.date.isNull() ? QString() : dateDisplay(m.horaires.date);
    case COL_DEBUT:
        return QString::number(m.horaires.debut.heure) + QLatin1Char(':') + deuxChiffres(m.horaires.debut.minute);
    case COL_FIN:
        return QString::number(m.horaires.fin.heure) + QLatin1Char(':') + deuxChiffres(m.horaires.fin.minute);
    default:
        return m.description;
    }
}

void TFrameVttIndividuelProgrammePrevisionnelMoments::setDate(TDateTime date)
{
    DateMoment->setDate(date.toDate());
}

// The counterpart of setDate: the minimum date means that no date was given, which
// btnAddMomentClick refuses.
TDateTime TFrameVttIndividuelProgrammePrevisionnelMoments::date() const
{
    return DateMoment->date() == DateMoment->minimumDate() ? TDateTime() : TDateTime::fromDate(DateMoment->date());
}

// The row keeps a copy of the moment with its id, which is what MnuSupprimerClick later uses to
// delete it.
void TFrameVttIndividuelProgrammePrevisionnelMoments::addRow(const TVttIndividuelProgrammePrevisionnel_Moment &m)
{
    vstListeMoments->AddChild(nullptr, recVttIndividuelProgPrevMoment{m.id, m.description, m.horaires});
}

// Shows the moments already held by the programme. Nothing happens until formParent is set, which
// FormCreate does right after creating the frame.
void TFrameVttIndividuelProgrammePrevisionnelMoments::fill()
{
    if (!formParent)
        return;
    const auto &moments = formParent->programme_previsionnel->moments;
    vstListeMoments->BeginUpdate();
    vstListeMoments->Clear();
    for (int i = 0; i < moments.count(); ++i)
        addRow(*moments.object(i));
    vstListeMoments->EndUpdate();
    const TDateTime premier =
        getPremiereJourneeChampionnat(TFormBase::getCurrentStructure(), TFormBase::getCurrentChampionat());
    // Proposes the first day of the championship, or today if it has none, so the date is seldom
    // typed by hand.
    setDate(premier.isNull() ? TDateTime::fromDate(QDate::currentDate()) : premier);
}

void TFrameVttIndividuelProgrammePrevisionnelMoments::btnAddMomentClick()
{
    // Errors are gathered first, so a lacking description and a lacking date are reported in one
    // message.
    QStringList erreurs;
    if (EditMoments->text().trimmed().isEmpty())
        erreurs << QStringLiteral("Une description est obligatoire !");
    if (date().isNull())
        erreurs << QStringLiteral("Une date est obligatoire !");
    if (!erreurs.isEmpty()) {
        ShowMessage(erreurs.join(QLatin1Char('\n')));
        return;
    }
    if (!formParent)
        return;
    const TVttIndividuelProgrammePrevisionnel_Moment *m =
        formParent->programme_previsionnel->addMoments(EditMoments->text(), date(), UpDownStartH->value(),
                                                       UpDownStartM->value(), UpDownEndH->value(), UpDownEndM->value());
    if (!m) {
        ShowError(QStringLiteral("Erreur pendant l'ajout du moment !"));
        return;
    }
    // The row is added once the programme has returned the new moment, so a failed add leaves the
    // list unchanged. The input fields keep their values for the next one.
    addRow(*m);
}

// Sets the end from the start, not from the current end, so pressing twice gives the same result.
// Start 9:50 with 15 gives 65 minutes, hence 10:05. One hour of carry is enough for the two
// buttons: 59 + 30 is 89, below 120.
void TFrameVttIndividuelProgrammePrevisionnelMoments::ajouterMinutes(int nMinutes)
{
    const int minute = UpDownStartM->value() + nMinutes;
    UpDownEndH->setValue(UpDownStartH->value() + (minute < 60 ? 0 : 1));
    UpDownEndM->setValue(minute < 60 ? minute : minute - 60);
}

void TFrameVttIndividuelProgrammePrevisionnelMoments::MnuSupprimerClick()
{
    PVirtualNode node = vstListeMoments->FocusedNode();
    const recVttIndividuelProgPrevMoment *m = momentOf(node);
    if (!formParent || !m)
        return;
    // "No" is the default button, so Enter does not delete.
    if (MessageDlg(QStringLiteral("Confirmez-vous la suppression du moment ?"), mtWarning, {mbYes, mbNo}, mbNo) !=
        mrYes)
        return;
    // The row goes after the programme has deleted the moment. m points into the node, so it must
    // not be used once DeleteNode has run.
    if (formParent->programme_previsionnel->deleteMoments(m->identifiant))
        vstListeMoments->DeleteNode(node);
}

// ---- The individual window

TFormVttIndividuelProgrammePrevisionnel::TFormVttIndividuelProgrammePrevisionnel(QWidget *parent)
    : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - VTT individuel - Programme prévisionnel"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    tsEpreuves = new QWidget(PageControl);
    auto *epreuves = new QVBoxLayout(tsEpreuves);
    vstListe = new TVirtualStringTree(tsEpreuves);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    vstListe->AddColumn(QStringLiteral("Description"), 300);
    vstListe->AddColumn(QStringLiteral("Type d'épreuve"), 150, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Début"), 150, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Fin"), 150, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->SetHeaderClickSorts(true);
    epreuves->addWidget(vstListe);
    PageControl->addTab(tsEpreuves, QStringLiteral("Horaires des épreuves"));
    tsMoments = new QWidget(PageControl);
    // The page takes ownership of this layout through its parent argument; FormCreate finds it
    // again with layout() to insert the moments frame.
    new QVBoxLayout(tsMoments);
    PageControl->addTab(tsMoments, QStringLiteral("Autres moments"));
    layout->addWidget(PageControl, 1);

    btnPrint = new QPushButton(QStringLiteral("Impressions..."), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {btnPrint}, {btnClose});
    connect(btnPrint, &QPushButton::clicked, this, [this] { printProgramme(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });

    auto *popup = new QMenu(vstListe);
    MnuPrintFeuilleSaisie = popup->addAction(QStringLiteral("Imprimer les feuilles de saisies..."));
    connect(MnuPrintFeuilleSaisie, &QAction::triggered, this, [this] { MnuPrintFeuilleSaisieClick(); });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &pos) { popup->popup(vstListe->viewport()->mapToGlobal(pos)); });

    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const recVttIndividuelProgPrev *row = epreuveRow(node);
        return row ? cellText(*row, column) : QString();
    };
    // Sorting uses the keys of cleTri and not the cell texts: the displayed "AUCUN HORAIRE" or a
    // day written first would not sort in time order.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return QString::compare(cleTri(*epreuveRow(a), column), cleTri(*epreuveRow(b), column));
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int column) -> IVTEditLinkPtr {
        // An empty link means no editor, which keeps the description and kind columns read-only.
        if (!epreuveRow(node) || (column != COL_DEBUT && column != COL_FIN))
            return {};
        auto link = std::make_shared<TVttIndividuelProgrammePrevisionnelEditLink>();
        link->form = this;
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { vstListeEdited(node, column); };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *tree, PVirtualNode node, int column) {
        if (column == COL_DEBUT || column == COL_FIN)
            editFirstListNode(tree, node, column);
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *tree, PVirtualNode node, int column) {
        // A click opens the editor on the focused row and while no edit is running, so clicking in
        // a cell being typed does not start it over.
        if ((column == COL_DEBUT || column == COL_FIN) && node == tree->FocusedNode() && !tree->IsEditing())
            editFirstListNode(tree, node, column);
    };
    cancelEditOnLeave(this, vstListe);
    // Kept as a replaceable function, so another report module can be put in place before a print.
    dataModuleFactory = [] { return std::make_unique<TDataModuleVttIndividuel>(); };
    resize(900, 600);
}

TFormVttIndividuelProgrammePrevisionnel::~TFormVttIndividuelProgrammePrevisionnel() = default;

// The programme is created here and not in the constructor because createProgrammePrevisionnel is
// virtual: called from the base constructor, it would not reach the override of the team window.
void TFormVttIndividuelProgrammePrevisionnel::FormCreate()
{
    TFormListBaseTools::FormCreate();
    programme_previsionnel = createProgrammePrevisionnel();
    frameMoments = new TFrameVttIndividuelProgrammePrevisionnelMoments(tsMoments);
    tsMoments->layout()->addWidget(frameMoments);
    frameMoments->formParent = this;
    PageControl->setCurrentWidget(tsEpreuves);
}

std::unique_ptr<TVttIndividuelProgrammePrevisionnel>
TFormVttIndividuelProgrammePrevisionnel::createProgrammePrevisionnel()
{
    return TVttIndividuelProgrammePrevisionnel::create();
}

// Loads the rows before the window is shown; ShowModal then holds the call until it closes.
void TFormVttIndividuelProgrammePrevisionnel::display()
{
    auto form = createForm<TFormVttIndividuelProgrammePrevisionnel>();
    form->fillData();
    form->ShowModal();
}

void TFormVttIndividuelProgrammePrevisionnel::fillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 0; i < programme_previsionnel->epreuves.count(); ++i) {
        // The row is a copy of the programme's item. An edit changes the copy first, and
        // vstListeEdited carries it back.
        recVttIndividuelProgPrev r = *programme_previsionnel->epreuves.object(i);
        // The description holds a line break between the event and its day, so the node has to
        // accept several lines.
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(r)), true);
    }
    vstListe->EndUpdate();
    frameMoments->fill();
}

QString TFormVttIndividuelProgrammePrevisionnel::cellText(const recVttIndividuelProgPrev &r, int column)
{
    switch (column) {
    case COL_DESCRIPTION:
        return r.competition.nom + QStringLiteral(" - ") + r.epreuve.nom + QStringLiteral("\nJournée ") +
               QString::number(r.journee.numero) + QStringLiteral(" - ") + dateDisplay(r.journee.date_debut);
    case COL_MODE:
        return vttIndividuel_TypeEpreuveToStr(r.type_epreuve);
    case COL_DEBUT:
        return horaireGrille(r.horaires.debut.heure, r.horaires.debut.minute);
    case COL_FIN:
        return horaireGrille(r.horaires.fin.heure, r.horaires.fin.minute);
    default:
        return {};
    }
}

// Opens the editor on the short digit form that lireHoraire reads back: 9:05 becomes "905" and no
// time becomes "000". The minutes need both digits, since 9:05 written as "95" would be read as
// 0:95 and refused.
QString TFormVttIndividuelProgrammePrevisionnel::editText(const recVttIndividuelProgPrev &r, int column)
{
    const auto &h = column == COL_DEBUT ? r.horaires.debut : r.horaires.fin;
    return QString::number(h.heure) + deuxChiffres(h.minute);
}

// Reads a typed time in two forms, bare digits or hour and minute with a separator, then checks
// the ranges. When refuse is set, heure and minute may still hold the rejected numbers, so a
// caller has to test it first.
TFormVttIndividuelProgrammePrevisionnel::THoraireLu
TFormVttIndividuelProgrammePrevisionnel::lireHoraire(const QString &sText)
{
    THoraireLu r;
    const QString texte = sText.trimmed();
    static const QRegularExpression chiffres(QStringLiteral("^\\d{1,4}$"));
    // After a colon or a dot the two minute digits are required; after an h they may be left out,
    // so "9h" is 9:00.
    static const QRegularExpression ecrit(QStringLiteral("^(\\d{1,2})\\s*(?:[:.]\\s*(\\d{2})|[hH]\\s*(\\d{2})?)$"));
    QString pourquoi;
    if (chiffres.match(texte).hasMatch()) {
        const int n = texte.toInt();
        // The last two digits are the minutes: 930 gives 9 and 30, 1415 gives 14 and 15. One or
        // two digits are therefore minutes alone, so 45 is 0:45.
        r.heure = n / 100;
        r.minute = n % 100;
    } else if (const QRegularExpressionMatch m = ecrit.match(texte); m.hasMatch()) {
        r.heure = m.captured(1).toInt();
        // The minutes are in one group or the other depending on the separator, and the unmatched
        // one is empty, so joining them gives the right one. Both empty convert to 0.
        r.minute = (m.captured(2) + m.captured(3)).toInt();
    } else
        pourquoi = texte.isEmpty() ? QStringLiteral("n'est pas un horaire : rien n'est tapé")
                                   : QStringLiteral("n'est pas un horaire");
    // The hour is checked first and one reason is given: 2575 is refused for its hour 25, 975 for
    // its 75 minutes. 24:00 is refused too.
    if (pourquoi.isEmpty() && r.heure > 23)
        pourquoi =
            QStringLiteral("se lirait %1 h %2 : les heures vont de 0 à 23").arg(r.heure).arg(deuxChiffres(r.minute));
    else if (pourquoi.isEmpty() && r.minute > 59)
        pourquoi =
            QStringLiteral("se lirait %1 h %2 : les minutes vont de 00 à 59").arg(r.heure).arg(deuxChiffres(r.minute));
    if (!pourquoi.isEmpty()) {
        r.refuse = true;
        r.message = QStringLiteral("Valeur refusée : « %1 » %2. Tapez un horaire de 0:00 à 23:59, par exemple 9:30, "
                                   "9h30 ou 930 (0 pour aucun horaire).")
                        .arg(texte, pourquoi);
    }
    return r;
}

// Writes the time in the row and does not save it; saving is left to vstListeEdited when the edit
// ends.
bool TFormVttIndividuelProgrammePrevisionnel::setCellValue(PVirtualNode node, int column, const QString &sText)
{
    recVttIndividuelProgPrev *row = epreuveRow(node);
    if (!row || (column != COL_DEBUT && column != COL_FIN))
        return false;
    // a time that cannot be one is refused, never stored as 25:75
    const THoraireLu lu = lireHoraire(sText);
    if (lu.refuse) {
        // Tells vstListeEdited that the edit now ending changed nothing, so it neither saves nor
        // moves on.
        bHoraireRefuse = true;
        ShowSaisieRefusee(lu.message);
        return false;
    }
    auto &h = column == COL_DEBUT ? row->horaires.debut : row->horaires.fin;
    h = {lu.heure, lu.minute};
    return true;
}

// Ends an edit: finds the item behind the row, copies the times into it, saves, then opens the
// next cell.
void TFormVttIndividuelProgrammePrevisionnel::vstListeEdited(PVirtualNode node, int column)
{
    const recVttIndividuelProgPrev *row = epreuveRow(node);
    if (!row)
        return;
    if (bHoraireRefuse) {
        // The flag is cleared as soon as it is read; left set, it would make the next valid time
        // go unsaved.
        bHoraireRefuse = false;
        return;
    }
    // Four values identify an item, the kind among them, because one event on one day can have a
    // line for more than one kind.
    TVttIndividuelProgrammePrevisionnel_Epreuve *item = programme_previsionnel->getEpreuve(
        row->competition.id, row->epreuve.id, row->journee.numero, row->type_epreuve);
    if (!item) {
        ShowError(QStringLiteral("Aucune épreuve trouvée pour renseigner l'horaire !"));
        return;
    }
    // Both times are copied whichever cell was edited; the row holds the current value of the
    // other one, so nothing is lost.
    item->horaires.debut = row->horaires.debut;
    item->horaires.fin = row->horaires.fin;
    if (!item->insertOrUpdate())
        ShowError(QStringLiteral("Une erreur est survenue pendant l'enregistrement des horaires !"));
    // Moves from the start to the end of the same row, then to the start of the next one, so the
    // whole programme can be typed without the mouse.
    if (column == COL_DEBUT)
        editColumnListeNode(vstListe, node, COL_FIN);
    else
        editNextListeNode(vstListe, node, COL_DEBUT);
}

void TFormVttIndividuelProgrammePrevisionnel::MnuPrintFeuilleSaisieClick()
{
    const recVttIndividuelProgPrev *row = epreuveRow(vstListe->FocusedNode());
    if (!row)
        return;
    // Entries and parameters are loaded at the first print of a sheet and kept for the following
    // ones, so opening the window does not wait for them.
    if (!iInscriptions)
        iInscriptions = TInscriptions::createForCurrentChampionnat();
    if (!parametres_epreuves) {
        parametres_epreuves = std::make_unique<TEpreuvesParametres>();
        parametres_epreuves->initialiseCurrentChampionnat();
    }
    // Virtual call: the team window prints its own sheet and ignores the kind.
    printFeuilleSaisie(row->competition.id, row->epreuve.id, row->type_epreuve, row->journee.numero);
}

// Needs iInscriptions and parametres_epreuves to be loaded, which MnuPrintFeuilleSaisieClick sees
// to; both are dereferenced here without a test.
void TFormVttIndividuelProgrammePrevisionnel::printFeuilleSaisie(int nCompetitionId, int nEpreuveId,
                                                                 enumVttIndividuelTypeEpreuve type, int nJournee)
{
    // Held as a member so that the module outlives this call; the next print replaces it.
    dataModule = dataModuleFactory();
    dataModule->printVttIndividuelSaisie(*iInscriptions, nCompetitionId, nEpreuveId, nJournee, type,
                                         *parametres_epreuves);
}

void TFormVttIndividuelProgrammePrevisionnel::printProgramme()
{
    dataModule = dataModuleFactory();
    dataModule->printVttIndividuelProgrammePrevisionnel();
}

// ---- The team window

TFormVttEquipeProgrammePrevisionnel::TFormVttEquipeProgrammePrevisionnel(QWidget *parent)
    : TFormVttIndividuelProgrammePrevisionnel(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - VTT par équipes - Programme prévisionnel"));
    equipeModuleFactory = [] { return std::make_unique<TDataModulePrintVttEquipe>(); };
}

TFormVttEquipeProgrammePrevisionnel::~TFormVttEquipeProgrammePrevisionnel() = default;

// Static functions are not virtual, so the team window needs its own display to create the right
// class.
void TFormVttEquipeProgrammePrevisionnel::display()
{
    auto form = createForm<TFormVttEquipeProgrammePrevisionnel>();
    form->fillData();
    form->ShowModal();
}

std::unique_ptr<TVttIndividuelProgrammePrevisionnel> TFormVttEquipeProgrammePrevisionnel::createProgrammePrevisionnel()
{
    // A team event is not split by kind here, so the column is hidden. The grid already exists at
    // this point, as FormCreate runs after the constructors, and column numbers are unchanged, so
    // the COL_ constants still hold.
    vstListe->SetColumnVisible(COL_MODE, false);
    return TVttEquipeProgrammePrevisionnel::create();
}

// The kind is left unnamed because a team sheet is found by competition, event and day alone.
void TFormVttEquipeProgrammePrevisionnel::printFeuilleSaisie(int nCompetitionId, int nEpreuveId,
                                                             enumVttIndividuelTypeEpreuve, int nJournee)
{
    equipeModule = equipeModuleFactory();
    equipeModule->printVttEquipeSaisie(*iInscriptions, nCompetitionId, nEpreuveId, nJournee);
}

// Uses equipeModule, separate from the dataModule of the base class, so the individual report
// module is not created by a team print.
void TFormVttEquipeProgrammePrevisionnel::printProgramme()
{
    equipeModule = equipeModuleFactory();
    equipeModule->printVttEquipeProgrammePrevisionnel();
}
