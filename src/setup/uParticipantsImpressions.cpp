/*
 * Turns the visible rows of the participants list into prints. Apart from printParticipations,
 * which hands over the whole loaded list, the commands pass their rows through collect(), which
 * swaps them for the matching active entries, and ask for layout, bib order or first label through
 * FQuestions. A cancelled question or an empty collection ends the command before the print module
 * is called. The collected list borrows its entries, so the loaded inscriptions must outlive the
 * print.
 */
#include "setup/uParticipantsImpressions.h"

#include "core/uConstantes.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmParticipants.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fInputInteger.h"
#include "ui/fInputText.h"

#include <QHash>

#include <algorithm>

namespace {

const QString kCollectTitre = QStringLiteral("Préparation de l'impression");
const QString kCollectMessage = QStringLiteral("Récupération des données pour l'impression...");

// The separators keep neighbouring numbers apart: competition 1, day 12 and competition 11, day 2
// would otherwise both read 112. The index and the look-up in collect() must pass the three
// integers in the same order; the compiler would not notice a swap.
QString rowKey(const QString &numec, int competition, int journee, int epreuve)
{
    return QStringLiteral("%1|%2|%3|%4").arg(numec).arg(competition).arg(journee).arg(epreuve);
}

} // namespace

// ---------------------------------------------------------------- questions as windows

rModeImpression TParticipantsImpressionsQuestions::modeImpression()
{
    return TFormModeImpression::select();
}

enumPerimetreAction TParticipantsImpressionsQuestions::ordreDossards()
{
    return TFormCurrentOrAll::displayWithEx(QStringLiteral("Dans quel ordre souhaitez vous trier les participants"),
                                            QStringLiteral("Ordre Alphabétique (nom et prénom)"),
                                            QStringLiteral("Ordre des dossards"), true);
}

bool TParticipantsImpressionsQuestions::premiereEtiquette(int &nValue)
{
    // The incoming nValue is not proposed as a default, and it is overwritten only on OK.
    const recInputIntegerResult r =
        TFormInputInteger::input(1, 1, 28, QStringLiteral("Numéro de la première étiquette : "),
                                 QStringLiteral("De gauche à droite puis de haut en bas"));
    if (r.modal != mrOk)
        return false;
    nValue = r.value;
    return true;
}

bool TDossardsQuestions::premierDossard(int &nValue)
{
    // nValue is both the proposed number and the lower bound. The max keeps the range valid when
    // nValue already exceeds DOSSARD_MAXIMUM: only nValue itself is then accepted.
    const recInputIntegerResult r = TFormInputInteger::input(
        nValue, nValue, std::max(nValue, DOSSARD_MAXIMUM), QStringLiteral("Numéro du premier dossard : "),
        QStringLiteral("Affectation des dossards à partir du numéro"));
    if (r.modal != mrOk)
        return false;
    nValue = r.value;
    return true;
}

bool TDossardsQuestions::exceptions(QString &sText)
{
    const QString comment = QStringLiteral("séparateur \";\" entre les dossards et \":\" pour les intervalles\r\n"
                                           "ex : 15;45:50;56\r\n"
                                           "  -> pas le dossard 15, ni ceux de 45 à 50, et pas non plus le 56.");
    const QString answer = TFormInputText::inputEx(QStringLiteral("Lister les exceptions de dossards :"), comment,
                                                   QString(), EMPTY_VALUE, 0);
    // EMPTY_VALUE, passed to the window above, is the answer read as a cancel; sText then stays
    // untouched. Otherwise the text is returned as typed, with no parsing here.
    if (answer == EMPTY_VALUE)
        return false;
    sText = answer;
    return true;
}

// ---------------------------------------------------------------- prints

TParticipantsImpressions::TParticipantsImpressions(const TInscriptions &inscriptions,
                                                   IParticipantsImpressionsQuestions *questions)
    : FInscriptions(inscriptions), FQuestions(questions ? questions : &FDefault)
{
}

std::unique_ptr<TInscriptions> TParticipantsImpressions::collect(const TRows &rows) const
{
    auto list = TBusinessClass::createEmpty<TInscriptions>();
    // Must precede the first addRef: an owning list would delete the hub's entries when the print
    // ends.
    list->list.setOwnsObjects(false);
    // the last entry of each student, competition, day and event, as the list's lookup answers
    QHash<QString, TInscription *> index;
    for (int i = 0; i < FInscriptions.count(); ++i) {
        TInscription *item = FInscriptions.item(i);
        const rInscription &d = item->data;
        index.insert(rowKey(d.eleve.numec_eleve, d.competition.id, d.journee.numero, d.epreuve.id), item);
    }
    int added = 0;
    for (const rInscription *row : rows) {
        if (!row)
            continue;
        TInscription *item =
            index.value(rowKey(row->eleve.numec_eleve, row->competition.id, row->journee.numero, row->epreuve.id));
        // A row without a match gives a null pointer from the hash. The active flag is read from
        // the loaded entry, not from the row.
        if (!item || item->data.flag_actif != INSCRIPTION_ETAT_ACTIVE)
            continue;
        list->list.addRef(item);
        // Counts kept entries, not rows: with 120 kept, messages are processed at 50 and 100.
        if (++added % 50 == 0)
            waitBox().processMessages();
    }
    return list;
}

// The return value tells whether to go on and bSortByDossard carries the order, so true with
// bSortByDossard false means alphabetical, not cancelled.
bool TParticipantsImpressions::askOrdreDossards(bool &bSortByDossard)
{
    bSortByDossard = false;
    if (!igCurrentChampionnat.useDossard())
        return true;
    const enumPerimetreAction a = FQuestions->ordreDossards();
    if (a == pi_aucune)
        return false;
    bSortByDossard = a == pi_toutes;
    return true;
}

void TParticipantsImpressions::printParticipantsClick(const TRows &rows, bool bIndividuel, bool bEquipe, bool bRelais)
{
    std::unique_ptr<TInscriptions> collected;
    {
        // The inner block closes the wait box before the layout question opens.
        TWaitBoxOpen wait(kCollectTitre, kCollectMessage);
        collected = collect(rows);
    }
    if (collected->count() == 0)
        return;
    // a cancelled layout stops the print
    const rModeImpression mode = FQuestions->modeImpression();
    if (mode == mi_None)
        return;
    bool bSortByDossard = false;
    if (!askOrdreDossards(bSortByDossard))
        return;
    dataModuleParticipants().printParticipants(*collected, EMPTY_INT_ID, EMPTY_INT_ID, TDateTime(), bSortByDossard,
                                               mode == mi_Association, bIndividuel, bEquipe, bRelais);
}

void TParticipantsImpressions::printParEtablissements(const TRows &rows)
{
    // Asked before collecting, so a cancel costs no pass over the entries; printParAssociations
    // collects first and asks nothing when the result is empty.
    bool bSortByDossard = false;
    if (!askOrdreDossards(bSortByDossard))
        return;
    std::unique_ptr<TInscriptions> collected;
    {
        TWaitBoxOpen wait(kCollectTitre, kCollectMessage);
        collected = collect(rows);
    }
    if (collected->count() > 0)
        dataModuleParticipants().printParticipantParEtablissement(*collected, bSortByDossard);
}

void TParticipantsImpressions::printParAssociations(const TRows &rows)
{
    std::unique_ptr<TInscriptions> collected;
    {
        TWaitBoxOpen wait(kCollectTitre, kCollectMessage);
        collected = collect(rows);
    }
    if (collected->count() == 0)
        return;
    bool bSortByDossard = false;
    if (askOrdreDossards(bSortByDossard))
        dataModuleParticipants().printParticipantParAssociationSportive(*collected, bSortByDossard);
}

void TParticipantsImpressions::printAssociations(const TRows &rows)
{
    std::unique_ptr<TInscriptions> collected = collect(rows);
    if (collected->count() == 0)
        return;
    int nFirst = 1;
    if (!FQuestions->premiereEtiquette(nFirst))
        return;
    // The label number becomes a zero-based offset: 1 gives 0 and 28 gives 27. The bound also
    // holds for other implementations of the questions, so an answer of 40 gives 27.
    dataModuleParticipants().printAssociations(*collected, qBound(1, nFirst, 28) - 1);
}

void TParticipantsImpressions::printParticipations(const rInscription *focused)
{
    if (focused)
        dataModuleParticipants().printParticipations(FInscriptions, focused->eleve.numec_eleve);
}
