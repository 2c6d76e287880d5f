/*
 * Writes one set of lane, assignment, finalist or relay settings to many competition-and-event
 * pairs at once, and reports the settings in force. A bulk command shows its dialog, records the
 * event group, then calls the matching writer, which names the parameter keys and hands them to
 * affecte. That function walks the list, keeps the pairs canAffecteCompetitions accepts, stores
 * all the rows with one call and reloads the parameters. The report reads those parameters back,
 * and sport windows shape both paths by overriding the virtual functions.
 */
#include "setup/fBaseCompetitionConfigTools.h"

#include "core/aCompetitionsParametres.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uKindSetup.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fDefinirAffectations.h"
#include "setup/fDefinirCouloirs.h"
#include "setup/fDefinirFinalistes.h"
#include "setup/fDefinirMembres.h"
#include "ui/fDisplayMemo.h"

#include <QVBoxLayout>

TFormBaseCompetitionConfigTools::TFormBaseCompetitionConfigTools(QWidget *parent) : TFormListBaseTools(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Owned by this window through Qt's parent link, so the plain pointer in the class needs no
    // delete.
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    layout->addWidget(vstListe, 1);
}

// Defined here and not in the header, where TInscriptions is only declared: destroying the
// unique_ptr needs the complete type.
TFormBaseCompetitionConfigTools::~TFormBaseCompetitionConfigTools() = default;

void TFormBaseCompetitionConfigTools::FormCreate()
{
    TFormListBaseTools::FormCreate();
    // Asked here and not in the constructor, where the virtual call would not yet reach a derived
    // window's override. Without entries, iInscriptions stays null.
    if (needInscriptions())
        iInscriptions = TInscriptions::createForCurrentChampionnat();
}

bool TFormBaseCompetitionConfigTools::canAffecteCompetitions(const rCompetition &)
{
    // By default each pair of the list is written. An override narrows this, for example by the
    // group in TagAffecteCompetition.
    return true;
}

bool TFormBaseCompetitionConfigTools::isGroupe(const rCompetition &, const recEpreuvesParametresCompetitionValues &)
{
    // By default the report describes lanes, never groups.
    return false;
}

// Adds no line by default. An override appends to the report the lines for the round it is given.
void TFormBaseCompetitionConfigTools::Affections_initialise_couloirs(const rCompetition &, int, QStringList &, int, int,
                                                                     int)
{
}

bool TFormBaseCompetitionConfigTools::needInscriptions()
{
    return false;
}

// ---------------------------------------------------------------- bulk commands

void TFormBaseCompetitionConfigTools::DefinirLesInformationsDeCouloirs(TVirtualStringTree *list,
                                                                       TEpreuvesParametres *parametres, int nGroupe)
{
    auto form = createForm<TFormDefinirCouloirs>();
    if (form->ShowModal() != mrOk)
        return;
    // Set before the writer runs, so that canAffecteCompetitions, called during the walk, can see
    // the group of this command. A cancelled dialog returns earlier and leaves the previous group
    // in place.
    TagAffecteCompetition = nGroupe;
    AffecteCompetitionsCouloirsWith(list, parametres, form->getNbCouloirs(), form->getPremierCouloir(),
                                    form->getUtilisablesCouloirs());
}

void TFormBaseCompetitionConfigTools::DefinirLeModeAffectations(TVirtualStringTree *list,
                                                                TEpreuvesParametres *parametres, bool bRepartition,
                                                                int nGroupe)
{
    auto form = createForm<TFormDefinirAffectations>();
    // Must precede ShowModal, so that the dialog opens already set up for this choice. The same
    // flag goes to the writer below, which then stores the distribution only when it was asked
    // for.
    form->ConfigureRepartition(bRepartition);
    if (form->ShowModal() != mrOk)
        return;
    TagAffecteCompetition = nGroupe;
    AffecteCompetitionsAffectationsWith(list, parametres, form->getTri(), form->getSensDecroissant(),
                                        form->getRepartition(), bRepartition);
}

void TFormBaseCompetitionConfigTools::DefinirLeNombreDeQualifisEnFinales(TVirtualStringTree *list,
                                                                         TEpreuvesParametres *parametres, int nGroupe)
{
    auto form = createForm<TFormDefinirFinalistes>();
    if (form->ShowModal() != mrOk)
        return;
    TagAffecteCompetition = nGroupe;
    // Semi-final first, then final: both are plain integers, so swapping them would still compile
    // and store each count under the other's key.
    AffecteCompetitionsFinalistesWith(list, parametres, form->getNombreDemiFinale(), form->getNombreFinale());
}

void TFormBaseCompetitionConfigTools::DefinirLesMembresDesRelais(TVirtualStringTree *list,
                                                                 TEpreuvesParametres *parametres, int nGroupe)
{
    auto form = createForm<TFormDefinirMembresRelais>();
    if (form->ShowModal() != mrOk)
        return;
    TagAffecteCompetition = nGroupe;
    // Minimum before maximum, the order in which the writer assigns RELAIS_MIN and RELAIS_MAX.
    AffecteCompetitionsMembresRelaisWith(list, parametres, form->getMembresMini(), form->getMembresMaxi());
}

void TFormBaseCompetitionConfigTools::DefinirLesMembresParGroupe(TVirtualStringTree *list,
                                                                 TEpreuvesParametres *parametres, int nGroupe)
{
    auto form = createForm<TFormDefinirNombreParGroupe>();
    if (form->ShowModal() != mrOk)
        return;
    TagAffecteCompetition = nGroupe;
    AffecteCompetitionsMembresParGroupeWith(list, parametres, form->getNombreParticipantsParGroupe());
}

// ---------------------------------------------------------------- writers

void TFormBaseCompetitionConfigTools::affecte(TVirtualStringTree *list, TEpreuvesParametres *parametres,
                                              const TValeurs &valeurs)
{
    // Rows are collected first and stored in one call after the walk. With a null list, or when no
    // pair is accepted, this stays empty; the store call and the reload still take place.
    QVector<recCompetitionParametreValeur> rows;
    if (list) {
        list->BeginUpdate();
        for (PVirtualNode node = list->GetFirst(); node; node = list->GetNext(node)) {
            // A node without data is skipped, as is a pair the window refuses.
            const rCompetition *row = TVirtualStringTree::GetNodeData<rCompetition>(node);
            if (!row || !canAffecteCompetitions(*row))
                continue;
            // One row per pair and key: 10 accepted pairs with the 3 lane values make 30 rows.
            for (const auto &[cle, valeur] : valeurs)
                rows.append({row->identifiant, row->epreuve.id, cle, QString::number(valeur)});
        }
        list->EndUpdate();
    }
    // A failed save is shown to the user and goes no further, so callers are not told of it and
    // carry on as after a success.
    try {
        setCompetitionsParametres(getCurrentStructure(), rows);
    } catch (const std::exception &e) {
        MessageDlg(QStringLiteral("Erreur pendant l'enregistrement des paramètres : ") + QString::fromUtf8(e.what()),
                   mtError, {mbOK});
    }
    // Done after a failure too, so that the parameters in memory follow what is stored and not
    // what was typed. It stands outside the try, so an exception from the reload reaches the
    // caller.
    if (parametres)
        parametres->initialiseCurrentChampionnat();
}

void TFormBaseCompetitionConfigTools::AffecteCompetitionsCouloirsWith(TVirtualStringTree *list,
                                                                      TEpreuvesParametres *parametres, int nNbCouloirs,
                                                                      int nPremier, int nUtilisables)
{
    affecte(list, parametres,
            {{QStringLiteral("COULOIR_NOMBRE"), nNbCouloirs},
             {QStringLiteral("COULOIR_PREMIER"), nPremier},
             {QStringLiteral("UTILISABLE_COULOIR"), nUtilisables}});
}

void TFormBaseCompetitionConfigTools::AffecteCompetitionsAffectationsWith(TVirtualStringTree *list,
                                                                          TEpreuvesParametres *parametres, int nMode,
                                                                          int nDecroissant, int nRepartition,
                                                                          bool bRepartition)
{
    TValeurs valeurs{{QStringLiteral("AFFECTATION_MODE"), nMode},
                     {QStringLiteral("AFFECTATION_DECROISSANT"), nDecroissant}};
    // When the distribution does not apply, its key is left out of the rows altogether, so this
    // command sends no value for it, not even a zero.
    if (bRepartition)
        valeurs.append({QStringLiteral("AFFECTATION_REPARTITION"), nRepartition});
    affecte(list, parametres, valeurs);
}

void TFormBaseCompetitionConfigTools::AffecteCompetitionsFinalistesWith(TVirtualStringTree *list,
                                                                        TEpreuvesParametres *parametres, int nDemi,
                                                                        int nFinale)
{
    affecte(list, parametres,
            {{QStringLiteral("QUALIFIES_DEMI"), nDemi}, {QStringLiteral("QUALIFIES_FINALE"), nFinale}});
}

void TFormBaseCompetitionConfigTools::AffecteCompetitionsMembresRelaisWith(TVirtualStringTree *list,
                                                                           TEpreuvesParametres *parametres, int nMin,
                                                                           int nMax)
{
    affecte(list, parametres, {{QStringLiteral("RELAIS_MIN"), nMin}, {QStringLiteral("RELAIS_MAX"), nMax}});
}

void TFormBaseCompetitionConfigTools::AffecteCompetitionsMembresParGroupeWith(TVirtualStringTree *list,
                                                                              TEpreuvesParametres *parametres,
                                                                              int nParGroupe)
{
    affecte(list, parametres, {{QStringLiteral("NOMBRE_PAR_SERIE"), nParGroupe}});
}

// ---------------------------------------------------------------- report

void TFormBaseCompetitionConfigTools::addAffectationsReport(const rCompetition &row, TEpreuvesParametres *parametres,
                                                            QStringList &report)
{
    // The sport's setup only changes the wording and the optional parts below; the numbers come
    // from the parameters.
    const TKindCouloirs &couloirs = currentKindSetup().couloirs;
    const bool bassin = couloirs.bassin;
    // Keeps its initial values when parametres is null or when the lookup throws, so the pair
    // still gets its lines in the report.
    recEpreuvesParametresCompetitionValues p;
    try {
        if (parametres)
            p = parametres->getParametres(row.identifiant, row.epreuve.id);
    } catch (const std::exception &e) {
        // an event the parameters cannot classify is reported with empty values
        logIgnoredError(QStringLiteral("addAffectationsReport"), QStringLiteral("épreuve non classée, valeurs vides"),
                        e);
    }
    report << leadChar(row.libelle + QStringLiteral(" / ") + row.epreuve.value, 80, QLatin1Char('*'), LEAD_CHAR_SUFFIX);
    if (mode_debug_enabled())
        report << QStringLiteral("[%1 / %2]").arg(row.identifiant).arg(row.epreuve.id);
    // The two counts keep their place and only their labels change. With demi = 8 and finale = 6,
    // a sport with A and B finals prints "finale B : 8, finale A : 6", the others "demi-finale :
    // 8, finale : 6".
    report << QStringLiteral("finalistes : ") +
                  (couloirs.finalesAetB ? QStringLiteral("finale B") : QStringLiteral("demi-finale")) +
                  QStringLiteral(" : ") + QString::number(p.qualifies.demi) + QStringLiteral(", ") +
                  (couloirs.finalesAetB ? QStringLiteral("finale A") : QStringLiteral("finale")) +
                  QStringLiteral(" : ") + QString::number(p.qualifies.finale);
    QString affectations = QStringLiteral("affectations : ") + getAffectationModeToStr(p.affectations.mode).toUpper();
    // An empty sort text is left out together with its comma, so the line does not end on a bare
    // separator.
    if (const QString sens = getAffectationSortToStr(p.affectations.decroissant); !sens.isEmpty())
        affectations += QStringLiteral(", ") + sens;
    if (couloirs.repartition)
        affectations += QStringLiteral(", répartition : ") + getAffectationRepartitionToStr(p.affectations.repartition);
    report << affectations;
    // round 1 in groups, where the kind runs it so
    if (kindParametres(igCurrentChampionnat.getChampionnatSport()).serieEnGroupes && isGroupe(row, p)) {
        // In groups, the size of a group replaces the lane line, and the lines for each round are
        // not asked for either.
        report << QStringLiteral("Participants par groupe : (nb) : ") + QString::number(p.affectations.par_serie);
    } else {
        // The constant means "as many lanes as are used". With 6 usable lanes, a count equal to it
        // prints 6, while an explicit count of 8 prints 8.
        const int nb =
            p.couloir.nombre == NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES ? p.couloir.utilisables : p.couloir.nombre;
        report << (bassin ? QStringLiteral("lignes") : QStringLiteral("couloirs")) + QStringLiteral(" : (nb) : ") +
                      QString::number(nb) + QStringLiteral(", (") +
                      (bassin ? QStringLiteral("premiere") : QStringLiteral("premier")) + QStringLiteral(") : ") +
                      QString::number(p.couloir.numero_premier) + QStringLiteral(", (") +
                      (bassin ? QStringLiteral("utilisées") : QStringLiteral("utilisés")) + QStringLiteral(") : ") +
                      QString::number(p.couloir.utilisables);
        // Heats, semi-final, final: the final has code 2 and the semi-final 3, so the codes are
        // not in the order of the rounds. The hook receives the raw lane count, not nb, and an
        // override must handle the special constant itself.
        for (int tour : {1, 3, 2})
            Affections_initialise_couloirs(row, tour, report, p.couloir.utilisables, p.couloir.numero_premier,
                                           p.couloir.nombre);
    }
    // A blank line separates this pair from the next one in the full report.
    report << QString();
}

void TFormBaseCompetitionConfigTools::AffectionsCompetition(TVirtualStringTree *list, TEpreuvesParametres *parametres)
{
    QStringList report;
    const rCompetition *row = list ? TVirtualStringTree::GetNodeData<rCompetition>(list->FocusedNode()) : nullptr;
    // With no pair to describe, the report stays empty and the viewer does not open.
    if (row)
        addAffectationsReport(*row, parametres, report);
    if (!report.isEmpty())
        TFormDisplayMemo::display(QStringLiteral("affectations"), report, true);
}

void TFormBaseCompetitionConfigTools::Affections(TVirtualStringTree *list, TEpreuvesParametres *parametres)
{
    QStringList report;
    // Covers each pair of the list, including those canAffecteCompetitions would refuse: that
    // filter applies to writing only.
    if (list)
        for (PVirtualNode node = list->GetFirst(); node; node = list->GetNext(node))
            if (const rCompetition *row = TVirtualStringTree::GetNodeData<rCompetition>(node))
                addAffectationsReport(*row, parametres, report);
    if (!report.isEmpty())
        TFormDisplayMemo::display(QStringLiteral("affectations"), report, true);
}
