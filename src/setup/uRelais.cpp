/*
 * Builds and judges the relays of one competition and event, then the members of one relay. The
 * list object reads the relays from storage, while counts, verdicts and members come from the
 * entries, usually the list held by the hub. The members object needs its request filled, then
 * initParams(), then fillData(), because the verdict uses the sizes kept in the request. Changes
 * to an entry are written to the store first and copied to memory only on success. What happens to
 * results and later rounds is left to the functions that the current sport's relay kind supplies.
 */
#include "setup/uRelais.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "model/uKindEquipes.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "rules/rgRelais.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/uParticipants.h"

namespace {

// Written by nomRelaisLocal() and searched for by sigleFromNomRelais(), so changing it would make
// names already stored unreadable.
const QString kPrefixeRelais = QStringLiteral("R - ");

// Relay sizes of the competition and event; -9999 each when the kind has no parameters.
std::pair<int, int> tailleRelais(TEpreuvesParametres &parametres, int nCompetitionId, int nEpreuveId)
{
    try {
        const recEpreuvesParametresCompetitionValues v = parametres.getParametres(nCompetitionId, nEpreuveId);
        return {v.relais.min, v.relais.max};
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("tailleRelais"), QStringLiteral("paramètres illisibles, relais sans taille"), e);
        return {EMPTY_INT_ID, EMPTY_INT_ID};
    }
}

std::unique_ptr<TEpreuvesParametres> parametresCourants()
{
    auto p = std::make_unique<TEpreuvesParametres>();
    try {
        p->initialiseCurrentChampionnat();
    } catch (const std::exception &e) {
        // without stored rows the defaults of the kind apply
        logSwallowedError(QStringLiteral("parametresCourants"), e);
    }
    // Returned even when the initialisation failed, so callers get an object in either case.
    return p;
}

} // namespace

QString nomRelaisLocal(const QString &sSigle, int nNumero)
{
    // With the acronym "ABC" and the number 2 this gives "R - ABC 2".
    return kPrefixeRelais + sSigle + QLatin1Char(' ') + QString::number(nNumero);
}

QString sigleFromNomRelais(const QString &sNom)
{
    // A name without the prefix was not built here and gives an empty acronym.
    if (!sNom.contains(kPrefixeRelais))
        return {};
    QString rest = sNom;
    rest.remove(kPrefixeRelais);
    const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // At least two parts are required: "R - ABC 2" leaves "ABC" and "2" and returns "ABC", while
    // "R - 2" leaves only "2" and returns an empty string.
    return parts.size() >= 2 ? parts.first() : QString();
}

// ---- Relays window

TRelaisListe::TRelaisListe(TInscriptions *inscriptions, int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                           const QString &sEpreuve)
    : FInscriptions(inscriptions), FParametres(parametresCourants())
{
    request.competition = nCompetitionId;
    request.epreuve = nEpreuveId;
    request.competitionLib = sCompetition;
    request.epreuveLib = sEpreuve;
}

TRelaisListe::~TRelaisListe() = default;

void TRelaisListe::fillData()
{
    rows.clear();
    const rChampionnat &c = igCurrentChampionnat.data;
    auto relais = TRelais::createWithParams(c.structure.numec, c.identifiant, request.competition, request.epreuve);
    // The sizes depend only on the competition and event, so they are read once and serve for each
    // relay of the loop.
    const auto [nMin, nMax] = tailleRelais(*FParametres, request.competition, request.epreuve);
    for (int i = 0; i < relais->count(); ++i) {
        rRelaisLigne row;
        relais->item(i)->assignedToNode(row.relai);
        rRelai &r = row.relai;
        // Without entries the row keeps the gender counts it was loaded with and its default
        // verdict, which is correct.
        if (FInscriptions) {
            const int competition = r.inscription.competition.id;
            const int epreuve = r.inscription.epreuve.id;
            const recRelaisInfos infos = FInscriptions->getRelaisNbMembres(r.identifiant, competition, epreuve, 99);
            r.nb_filles = infos.membres.filles;
            r.nb_garcons = infos.membres.garcons;
            if (igSession.mode_debug)
                r.categorie = FInscriptions->getRelaisCategories(r.identifiant, competition, epreuve);
            const recRelaisCorrect verdict =
                TRgRelais::isCorrect(FInscriptions, competition, r.identifiant, nMax, nMin, r.inscription.epreuve.lib,
                                     r.inscription.competition.lib, epreuve);
            // This global is overwritten at each pass, so after the fill it describes the last
            // relay judged, while each row keeps only its own status.
            igRecRelaisCorrect = verdict;
            row.correct = verdict.status;
        }
        rows.append(row);
    }
}

QString TRelaisListe::cellText(const rRelaisLigne &row, int nColumn)
{
    const rRelai &r = row.relai;
    switch (nColumn) {
    case COL_RELAIS:
        return igSession.mode_debug ? QStringLiteral("[%1] ").arg(r.identifiant) + r.nom : r.nom;
    case COL_MEMBRES:
        // This count comes with the relay itself; the girls and boys counted from the entries
        // serve the gender column only.
        return r.nb_membres > 0 ? QString::number(r.nb_membres) : QStringLiteral("Aucun\r\nmembre");
    case COL_RELAIS_GENRE: {
        QString s = convertIntegerToRelaisGenre(r.nb_filles, r.nb_garcons);
        if (igSession.mode_debug)
            s += QStringLiteral("\r\n[categories : ") + r.categorie + QStringLiteral("] ");
        return s;
    }
    default:
        return {};
    }
}

int TRelaisListe::compare(const rRelaisLigne &a, const rRelaisLigne &b, int nColumn)
{
    if (nColumn == COL_RELAIS)
        return compareTextOrder(a.relai.nom, b.relai.nom);
    // Columns other than the name sort by member count, the gender column included.
    return compareNumberOrder(a.relai.nb_membres, b.relai.nb_membres);
}

// The association number is only checked for presence. What the relay keeps of its association is
// the acronym inside its name, which TRelaisMembres::associationNumec() reads back later.
QString TRelaisListe::ajouterRelais(const QString &sAssociationNumec, const QString &sSigle, int nNumero)
{
    if (sAssociationNumec.isEmpty() || isEmptyValue(sAssociationNumec))
        return QStringLiteral("Vous devez sélectionner une association !");
    if (nNumero <= 0)
        return QStringLiteral("Vous devez indiquer un numéro pour l'équipe !");
    const rChampionnat &c = igCurrentChampionnat.data;
    // A result of zero or less counts as a failure, and the rows then stay as they were.
    if (insertOrUpdateRelais(EMPTY_INT_ID, nomRelaisLocal(sSigle, nNumero), EMPTY_INT_ID, c.structure.numec,
                             c.identifiant, request.competition, request.epreuve) <= 0)
        return QStringLiteral("Le relais n'a pas pu être créé !");
    fillData();
    return {};
}

QString TRelaisListe::supprimerRelais(const rRelaisLigne &row)
{
    // The count is the one held by the given row, so it dates from the fill that produced it.
    if (row.relai.nb_membres != 0)
        return QStringLiteral("Vous devez enlever les membres du relais avant de le supprimer !");
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function.
    if (!::supprimerRelais(row.relai.identifiant))
        return QStringLiteral("Le relais n'a pas pu être supprimé !");
    // This empties rows, so a row argument that refers to one of its elements must not be read
    // after this call.
    fillData();
    return {};
}

rRelaisResult TRelaisListe::aucun()
{
    // The name is the same as in annule(), so a caller can tell the two results apart by the id
    // only.
    return {CLEAR_INT_ID, EMPTY_VALUE};
}

rRelaisResult TRelaisListe::annule()
{
    return {EMPTY_INT_ID, EMPTY_VALUE};
}

// ---- Relay members

TRelaisMembres::TRelaisMembres(TParticipantsHub *hub) : FHub(hub) {}

TRelaisMembres::~TRelaisMembres() = default;

TInscriptions *TRelaisMembres::entries() const
{
    // The hub's list wins whenever there is one. Otherwise the result is FOwn, which exists only
    // while fillData() runs, so outside a fill it can be null.
    if (FHub && FHub->inscriptions())
        return FHub->inscriptions();
    return FOwn.get();
}

void TRelaisMembres::initParams()
{
    // The request's competition and event must be set before this, and fillData() must come after
    // it, since the verdict reads the sizes stored here. Only the maximum passes through the relay
    // rules; the minimum is kept as read.
    auto parametres = parametresCourants();
    const auto [nMin, nMax] = tailleRelais(*parametres, request.competition.id, request.epreuve.id);
    request.params.min = nMin;
    request.params.max = TRgRelais::getMaxMembres(request.competition.lib, nMax);
}

QString TRelaisMembres::minMaxLabel() const
{
    return QStringLiteral("Min : ") + QString::number(request.params.min) + QStringLiteral(" - Max : ") +
           QString::number(request.params.max);
}

void TRelaisMembres::fillData()
{
    rows.clear();
    const bool own = !(FHub && FHub->inscriptions());
    if (own) {
        const rChampionnat &c = igCurrentChampionnat.data;
        // Must be loaded before the call to entries() below, which hands out this list when the
        // hub has none.
        FOwn = TInscriptions::createWithParams(c.structure.numec, c.identifiant, request.competition.id,
                                               request.epreuve.id, EMPTY_INT_ID, 1, EMPTY_INT_ID);
    }
    const TInscriptions *list = entries();
    if (list) {
        for (int i = 0; i < list->count(); ++i) {
            const TInscription *item = list->item(i);
            const rInscription &r = item->data;
            // The list covers more than this relay, so entries attached to another relay or to
            // none are left out.
            if (r.relais.id != request.relais.id)
                continue;
            rMembreRelai m;
            m.numec = r.eleve.numec_eleve;
            m.nom_prenom = r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
            m.genre_libelle_court = r.eleve.genre.libelle_court;
            // A copy is passed on, so the entry's own categories cannot be altered by the call.
            rEleveCategories categories = r.eleve.categories;
            m.categorie_libelle = getEleveCategorieLibelle(r.eleve.numec_eleve, categories, true);
            m.association.numec = r.eleve.association.numec;
            m.association.sigle = r.eleve.association.sigle;
            m.inscription.identifiant = r.identifiant;
            m.inscription.structure = r.structure.numec;
            m.inscription.competition.id = r.competition.id;
            m.inscription.competition.libelle = r.competition.libelle;
            m.inscription.epreuve.id = r.epreuve.id;
            m.inscription.epreuve.libelle = r.epreuve.libelle;
            m.inscription.journee = r.journee.numero;
            m.inscription.rang = r.relais.rang;
            // Kept as text so that checkValeurs() can compare the members with each other.
            m.valeurs_tours = item->getValeursTours();
            rows.append(m);
        }
    }
    // Has to run before the private list is released, because the verdict reads the entries again
    // through entries().
    updateBannerStatus();
    if (own)
        FOwn.reset();
}

void TRelaisMembres::updateBannerStatus()
{
    // The verdict is drawn from the entries, not from rows, so a change must reach the entries in
    // memory before this is called.
    currentRecRelaisCorrect =
        TRgRelais::isCorrect(entries(), request.competition.id, request.relais.id, request.params.max,
                             request.params.min, request.epreuve.lib, request.competition.lib, request.epreuve.id);
    // From now on closingWarning() may speak; before a first verdict it stays silent.
    checked = true;
}

QString TRelaisMembres::bannerText() const
{
    if (currentRecRelaisCorrect.status)
        return QStringLiteral("RELAIS CORRECTEMENT COMPOSÉ");
    return QStringLiteral("PROBLEME POSSIBLE DANS LE RELAIS : \r\n") + currentRecRelaisCorrect.message;
}

bool TRelaisMembres::setRang(rMembreRelai &row, int nRang)
{
    const auto &i = row.inscription;
    // The store comes first: if this write fails, neither the row nor the entry in memory has
    // changed.
    if (!updateInscriptionRelaisRang(i.structure, i.competition.id, i.epreuve.id, i.journee, i.identifiant, nRang))
        return false;
    row.inscription.rang = nRang;
    // The loaded entry is updated too, since the next fill rebuilds the rows from it and would
    // otherwise bring back the old leg. Without a hub list there is nothing to update, as the next
    // fill reloads.
    if (TInscriptions *list = entries())
        if (TInscription *entry = list->getInscriptionEpreuve(i.competition.id, i.epreuve.id, i.identifiant, i.journee))
            entry->data.relais.rang = nRang;
    return true;
}

QString TRelaisMembres::associationNumec() const
{
    // The name is the only source: "R - ABC 2" gives "ABC", which is then looked up. A name in
    // another form gives an empty result without a lookup.
    const QString sigle = sigleFromNomRelais(request.relais.nom);
    if (sigle.isEmpty())
        return {};
    const QString numec = getAssociationNumecBySigle(sigle);
    return isEmptyValue(numec) ? QString() : numec;
}

namespace {

const TKindRelais &relaisCourant()
{
    // Looked up at each call, so the behaviour follows the sport of the current championship.
    return kindRelais(igCurrentChampionnat.getChampionnatSport());
}

} // namespace

bool TRelaisMembres::laterRoundPerformances(const rInscription &r) const
{
    const auto &performances = relaisCourant().toursSuivants.performances;
    // A sport may leave this function unset, which counts as having no later-round performances.
    return performances && performances(r);
}

bool TRelaisMembres::supprimerMembre(const rMembreRelai &row)
{
    // Removal works on the hub's list only; without it nothing is asked and nothing is done.
    TInscriptions *list = FHub ? FHub->inscriptions() : nullptr;
    if (!list)
        return false;
    if (MessageDlg(QStringLiteral("Etes-vous sur de vouloir supprimer le membre du relais ?"), mtConfirmation,
                   {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    const auto &i = row.inscription;
    TInscription *entry = list->getInscriptionEpreuve(i.competition.id, i.epreuve.id, i.identifiant, i.journee);
    if (!entry)
        return false;
    // Asked before anything is cleared, because the answer is needed for the warning at the end
    // and the clearing below may erase what it is based on.
    const bool performances = laterRoundPerformances(entry->data);
    const rInscription r = entry->data;
    // Leaving the relay, leaving the team and erasing the results share one transaction. On
    // failure the method stops here with the entry and the rows untouched.
    if (!runWritesInTransaction(QStringLiteral("supprimerMembre"), [&] {
            mustWrite(
                updateInscriptionRelais(i.structure, i.competition.id, i.epreuve.id, i.journee, i.identifiant, 0));
            updateEquipeInscriptionJournee(i.structure, i.competition.id, i.epreuve.id, i.journee, i.identifiant, 0);
            clearResultatsStore(r);
        }))
        return false;
    // This also detaches the entry from the relay, so the verdict recomputed below no longer
    // counts the member.
    clearResultatsMemory(entry->data);
    FHub->relaisChanged();
    for (int k = 0; k < rows.size(); ++k)
        if (rows[k].inscription.identifiant == i.identifiant &&
            rows[k].inscription.competition.id == i.competition.id && rows[k].inscription.epreuve.id == i.epreuve.id &&
            rows[k].inscription.journee == i.journee) {
            rows.remove(k);
            break;
        }
    // The verdict must be fresh here, since the warning below depends on whether the relay without
    // this member is still correct.
    updateBannerStatus();
    const QString &avertissement = relaisCourant().toursSuivants.suppression;
    if (!currentRecRelaisCorrect.status && performances && !avertissement.isEmpty())
        ShowMessage(avertissement);
    return true;
}

void TRelaisMembres::clearResultatsStore(const rInscription &r)
{
    // A sport that supplies no such function has nothing to erase, and the call does nothing.
    if (const auto &effacer = relaisCourant().effacerResultats)
        effacer(r);
}

void TRelaisMembres::clearResultatsMemory(rInscription &r)
{
    // what the store no longer holds is not shown either
    if (const auto &effacer = relaisCourant().effacerResultatsMemoire)
        effacer(r);
    // The sport's function above has already run, so it still saw the relay and team that are
    // detached here.
    r.relais.id = EMPTY_INT_ID;
    r.relais.tessor_id = EMPTY_INT_ID;
    r.relais.nom.clear();
    r.relais.rang = 0;
    r.equipe.id = EMPTY_INT_ID;
    r.equipe.tessor_id = EMPTY_INT_ID;
    r.equipe.nom.clear();
    r.equipe.bonus = 0;
    r.equipe.sous_championnat.id = EMPTY_INT_ID;
    r.equipe.sous_championnat.nom.clear();
}

bool TRelaisMembres::clearResultats(TInscription &inscription)
{
    // The store part works on a copy, and the entry itself changes only once the transaction has
    // succeeded.
    const rInscription r = inscription.data;
    if (!runWritesInTransaction(QStringLiteral("clearResultats"), [&] { clearResultatsStore(r); }))
        return false;
    clearResultatsMemory(inscription.data);
    return true;
}

QString TRelaisMembres::closingWarning() const
{
    if (!checked || currentRecRelaisCorrect.status)
        return {};
    // The text belongs to the sport and may be empty, in which case an incorrect relay closes
    // without a warning.
    return relaisCourant().toursSuivants.fermeture;
}

bool TRelaisMembres::closingCanRemove() const
{
    // Removal is offered only alongside a warning, with at least one member to treat and a sport
    // that knows how to remove.
    if (closingWarning().isEmpty() || rows.isEmpty())
        return false;
    return bool(relaisCourant().toursSuivants.retirer);
}

bool TRelaisMembres::removeLaterRounds()
{
    const auto retirer = relaisCourant().toursSuivants.retirer;
    // Nothing to remove for this sport counts as success.
    if (!retirer)
        return true;
    // The loop runs on a copy, so it does not depend on rows staying unchanged meanwhile. Neither
    // rows nor the loaded entries are updated here.
    const QVector<rMembreRelai> membres = rows;
    return runWritesInTransaction(QStringLiteral("removeLaterRounds"), [&] {
        for (const rMembreRelai &m : membres) {
            const auto &i = m.inscription;
            retirer(m.numec, i.structure, i.competition.id, i.epreuve.id);
        }
    });
}

QString TRelaisMembres::checkValeurs() const
{
    // Comparing with the first member is enough to find a difference. An empty relay skips the
    // loop, so first() is not called on an empty list, and it reports identical data.
    for (const rMembreRelai &m : rows)
        if (m.valeurs_tours != rows.first().valeurs_tours)
            return QStringLiteral("Vérifier les données des membres, car elles ne sont pas identiques !");
    return QStringLiteral("Les données des membres sont identiques");
}
