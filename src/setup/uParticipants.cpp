/*
 * Holds the entries of the current championship in memory and answers for them: context and text
 * filters, adding and removing, checks, automatic teams, cell texts and sort keys. The constructor
 * reads the competitions and then the entries through fillData, and later methods work on that one
 * list, iParticipantsInscriptions. An addition goes from tryToAdd_Inscription to addWithNumec and
 * addInscriptionIdentifiant, which writes the database first and brings the list and the marker
 * keys in line only after the commit. Operations that may leave the list out of step with the
 * database call fillData, which replaces the list, so item pointers taken earlier must not be kept
 * across it. Relay verdicts are computed on demand and cached beside the list.
 */
#include "setup/uParticipants.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/rgInscriptions.h"
#include "model/uCompetitions.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "model/uKindSetup.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "model/uSportRules.h"
#include "platform/TextOrder.h"
#include "rules/rgRelais.h"
#include "rules/rgRelaisCheck.h"
#include "rules/uEpreuvesParametres.h"
#include "ui/fListBaseTools.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <map>

namespace {
// Not owned: it points to the hub named by the innermost living TOpenParticipantsHub, and is null
// when there is none. Callers of openParticipantsHub must therefore expect null.
TParticipantsHub *gOpenHub = nullptr;
} // namespace

TParticipantsHub *openParticipantsHub()
{
    return gOpenHub;
}

// Registers the hub for the lifetime of this object and remembers the one it replaces, so
// registrations can nest. They must end in the reverse order of their creation, or the pointer
// would come back to a hub that is no longer the current one.
TOpenParticipantsHub::TOpenParticipantsHub(TParticipantsHub *hub) : FPrevious(gOpenHub)
{
    gOpenHub = hub;
}

TOpenParticipantsHub::~TOpenParticipantsHub()
{
    gOpenHub = FPrevious;
}

namespace {

const QString CRLF = QStringLiteral("\r\n");

// This form, last name then first name, is also the tie-breaker of the sort keys and part of the
// grouping key in compterInscriptionsParEleve, so changing it changes more than the display.
QString nomEleve(const rInscription &r)
{
    return r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
}

bool hasId(int n)
{
    return !isEmptyIntValue(n);
}

// Appended to names in the team column: in debug mode id 12 gives "[12]", otherwise the string is
// empty and the name stands alone.
QString debugId(int n)
{
    return igSession.mode_debug ? QStringLiteral("[") + QString::number(n) + QStringLiteral("]") : QString();
}

QString rightPad(int n, int nWidth)
{
    return QString::number(n).leftJustified(nWidth, QLatin1Char('0'));
}

// Drops the time of day, so two values on the same calendar day count as the same day of
// competition.
bool sameJourneeDate(TDateTime a, TDateTime b)
{
    return a.toDate() == b.toDate();
}

} // namespace

// ---- Filter

TParticipantsFilter::TParticipantsFilter(const QString &sFilter)
{
    // Accents are removed once here and again from each text field at matching time, so that both
    // sides compare alike. Splitting on "+" gives conditions that must hold together:
    // "EQUIPE+DUPONT" keeps the entries that have a team and hold DUPONT in one of their fields.
    Split(QLatin1Char('+'), SupprimeAccents(sFilter), FParts);
    // The session and championship options are read once for the filter, not for each row. A
    // filter kept across a change of championship would go on using the old options, so it has to
    // be built again.
    FDebug = igSession.mode_debug;
    FTerritoire = igCurrentChampionnat.isChampionnatWithTerritoire();
    FDossard = igCurrentChampionnat.useDossard();
}

// Tells whether the typed text is worth a new pass over the rows. "D" is not, "DU" is, and an
// empty text is too, because clearing the box must bring back the unfiltered list.
bool TParticipantsFilter::refilters(const QString &sText)
{
    const QString t = sText.trimmed();
    return t.isEmpty() || t.size() > 1;
}

QString TParticipantsFilter::countLabel(int nCount)
{
    return QStringLiteral("\n\r") + QString::number(nCount) + QStringLiteral("\n\r") +
           QStringLiteral("  participants  ");
}

// Each part may match through a different field. With no part at all the loop does not run and the
// row is kept.
bool TParticipantsFilter::matches(const rInscription &r) const
{
    for (const QString &part : FParts)
        if (!partMatches(r, part))
            return false;
    return true;
}

bool TParticipantsFilter::partMatches(const rInscription &r, const QString &sPart) const
{
    // The three keywords test for the presence of an id, not for a text. They are compared in
    // exact capitals: "EQUIPE" selects the entries with a team, while "equipe" goes on to the text
    // search below.
    if (sPart == QLatin1String("EQUIPE"))
        return hasId(r.equipe.id);
    if (sPart == QLatin1String("RELAIS"))
        return hasId(r.relais.id);
    if (sPart == QLatin1String("SSCHP"))
        return hasId(r.sous_championnat.id);
    const QString upper = sPart.toUpper();
    // a genre word selects by genre only: "FILLE" must not find the names holding those letters
    if (isMasculin(upper))
        return r.eleve.genre.libelle_court == QLatin1String("G");
    if (isFeminin(upper))
        return r.eleve.genre.libelle_court == QLatin1String("F");
    if (sPart.trimmed().isEmpty())
        return true;
    // Last and first name are searched as one string, so a part such as "DUPONT MA" can run from
    // one into the other. The search is a "contains" without regard to case, and one matching
    // field is enough.
    QStringList fields{r.eleve.numec_eleve,
                       nomEleve(r),
                       r.eleve.etablissement.nom,
                       r.eleve.association.sigle,
                       r.eleve.association.nom,
                       r.equipe.nom,
                       r.relais.nom,
                       r.competition.libelle,
                       r.epreuve.libelle};
    if (FDebug)
        fields << r.eleve.association.numec;
    for (const QString &f : fields)
        if (SupprimeAccents(f).contains(sPart, Qt::CaseInsensitive))
            return true;
    if (FTerritoire && r.eleve.territoire.sigle.contains(sPart, Qt::CaseInsensitive))
        return true;
    // The bib number must be equal as a whole, unlike the texts above: "12" finds bib 12 but
    // neither 112 nor 120.
    return FDossard && sPart == QString::number(r.common.dossard);
}

// ---- The hub

TParticipantsHub::TParticipantsHub()
{
    // Empty ids mean "no restriction" to isInContext, so a new hub starts on the whole
    // championship. The current championship must already be loaded, since the constructor reads
    // its structure here and its entries in fillData.
    selectIdentifiants.structure_numec = igCurrentChampionnat.data.structure.numec;
    selectIdentifiants.competition.id = EMPTY_INT_ID;
    selectIdentifiants.epreuve.id = EMPTY_INT_ID;
    selectIdentifiants.journee.numero = EMPTY_INT_ID;
    iCompetitions = TCompetitions::CreateForChampionnat();
    fillData();
}

TParticipantsHub::~TParticipantsHub() = default;

void TParticipantsHub::fillData()
{
    TWaitBoxOpen wait(QStringLiteral("Liste des participants"), QStringLiteral("Chargement..."));
    // The old list has to go first: initInscriptions returns at once while one exists, and the
    // reload would do nothing. The relay verdicts are dropped as well because they were computed
    // from the old entries and parameters.
    iParticipantsInscriptions.reset();
    parametres = std::make_unique<TEpreuvesParametres>();
    parametres->initialiseCurrentChampionnat();
    FRelaisVerdicts.clear();
    initInscriptions();
}

// Loads on first need, so methods that dereference the list call this beforehand. A second call
// costs nothing and does not refresh anything; only fillData does that.
void TParticipantsHub::initInscriptions()
{
    if (iParticipantsInscriptions)
        return;
    const rChampionnat &c = igCurrentChampionnat.data;
    // Competition, event, day and entry are left empty, so the list covers the championship and
    // the chosen context is applied in memory by isInContext. inscriptionAjoutee uses the same
    // call with these ids filled in to read a single entry.
    iParticipantsInscriptions = TInscriptions::createWithParams(c.structure.numec, c.identifiant, EMPTY_INT_ID,
                                                                EMPTY_INT_ID, EMPTY_INT_ID, 99, EMPTY_INT_ID);
    loadMarqueurs();
}

// Reads the keys of the marker results that writeInscriptionJournee stores with each entry;
// localIcon looks them up. A read error is logged and leaves the set empty, so the participants
// stay usable but local entries show the icon for a missing marker.
void TParticipantsHub::loadMarqueurs()
{
    try {
        FMarqueurs = getResultatKeys(igCurrentChampionnat.data.structure.numec, TYPE_RESULTAT_COMMON_INSCRIPTION);
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("loadMarqueurs"), e);
        FMarqueurs.clear();
    }
}

// ---- Context

bool TParticipantsHub::isInContext(const rInscription &r) const
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    if (!isEmptyIntValue(s.competition.id) && r.competition.id != s.competition.id)
        return false;
    if (!isEmptyIntValue(s.epreuve.id) && r.epreuve.id != s.epreuve.id)
        return false;
    // The number alone does not identify a day, since day 1 of two competitions can fall on
    // different dates. Both the number and the calendar date must agree.
    if (!isEmptyIntValue(s.journee.numero) &&
        (r.journee.numero != s.journee.numero || !sameJourneeDate(r.journee.debut, s.journee.date_debut)))
        return false;
    return true;
}

QString TParticipantsHub::competitionCaption() const
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    if (isEmptyIntValue(s.competition.id))
        return QStringLiteral("Toutes les compétitions");
    QString caption = iCompetitions ? iCompetitions->getDescription(s.competition.id, s.epreuve.id) : QString();
    // a competition that is one race: its name alone names the choice
    if (!kindParametres(igCurrentChampionnat.getChampionnatSport()).competitionSeule)
        caption += QStringLiteral(" - ") + s.epreuve.nom;
    return caption;
}

QString TParticipantsHub::journeeCaption() const
{
    const rInscriptionIdentifiants &s = selectIdentifiants;
    if (isEmptyIntValue(s.journee.numero))
        return QStringLiteral("Journée");
    return QStringLiteral("J") + QString::number(s.journee.numero) + QStringLiteral(" : ") +
           dateDisplay(s.journee.date_debut);
}

// Takes over the competition choice and answers true when it differs from the current one. The day
// is not part of the comparison, so a change of day alone goes through applyJourneeChoice. The
// previous day is passed by value, which lets it survive the clearing of the context below even
// when the caller hands over the date stored there.
bool TParticipantsHub::applyCompetitionChoice(const rInscriptionIdentifiants &returned, TDateTime dtJourneeAvant)
{
    rInscriptionIdentifiants &s = selectIdentifiants;
    if (returned.competition.id == s.competition.id && returned.epreuve.id == s.epreuve.id &&
        returned.genre_categorie_id_list == s.genre_categorie_id_list)
        return false;
    s = returned;
    if (s.structure_numec.isEmpty())
        s.structure_numec = igCurrentChampionnat.data.structure.numec;
    // The day belongs to the previous competition, and the one carried by the returned choice is
    // dropped too. A new one is set only if the lookup finds a day for the new pair, with the
    // previous date as a hint; otherwise the user still has to choose.
    s.journee.numero = EMPTY_INT_ID;
    s.journee.date_debut = TDateTime();
    s.journee.date_fin = TDateTime();
    if (!isEmptyIntValue(s.competition.id)) {
        const recJourneeData j =
            getJourneeSiUniqueOrSameDate(s.structure_numec, s.competition.id, s.epreuve.id, dtJourneeAvant);
        if (!isEmptyIntValue(j.numero))
            applyJourneeChoice(j.numero, j.date_debut, j.date_fin);
    }
    return true;
}

void TParticipantsHub::applyJourneeChoice(int nNumero, TDateTime dtDebut, TDateTime dtFin)
{
    selectIdentifiants.journee.numero = nNumero;
    selectIdentifiants.journee.date_debut = dtDebut;
    selectIdentifiants.journee.date_fin = dtFin;
}

void TParticipantsHub::resetContext()
{
    selectIdentifiants.competition.id = EMPTY_INT_ID;
    selectIdentifiants.journee.numero = EMPTY_INT_ID;
    selectIdentifiants.tour.current = EMPTY_INT_ID;
}

// With an empty message this is a silent test that only feeds the report. With a text it also
// tells the user and opens the matching chooser, yet still answers false after a choice was made
// there, so the caller has to start its action again. The competition is tested first because a
// day has a meaning only within one.
bool TParticipantsHub::isCorrectCompetitionAndJournee(const QString &sMessage, QStringList *feedback)
{
    const bool bMessage = !isEmptyValue(sMessage);
    if (isEmptyIntValue(selectIdentifiants.competition.id)) {
        addFeedback(feedback, QStringLiteral("Aucune compétition n'est sélectionnée !"));
        if (bMessage) {
            ShowMessage(QStringLiteral("Sélectionner une compétition pour ") + sMessage + QStringLiteral(" !"));
            if (ui)
                ui->chooseCompetition();
        }
        return false;
    }
    if (isEmptyIntValue(selectIdentifiants.journee.numero)) {
        addFeedback(feedback, QStringLiteral("Aucune journée n'est sélectionnée !"));
        if (bMessage) {
            ShowMessage(QStringLiteral("Sélectionner une journée pour la compétition ") + sMessage +
                        QStringLiteral(" !"));
            if (ui)
                ui->chooseJournee();
        }
        return false;
    }
    return true;
}

// ---- Adding

bool TParticipantsHub::canAddMultiCompetition()
{
    // the kind a title selects counts: some championships are told by their title
    return kindSetup(convertCurrentChampionnatSportToEnum()).participants.ajoutMultiCompetition;
}

// The context is required when the kind asks for it or when entering several competitions at once
// is not allowed. Otherwise the answer is true without asking anything, and tryToAdd_Inscription
// looks for the competitions itself.
bool TParticipantsHub::isAjoutPossible()
{
    // each student would otherwise be refused one by one after being picked
    const bool contexteRequis =
        kindSetup(convertCurrentChampionnatSportToEnum()).participants.ajoutSurCompetitionEtJournee ||
        !canAddMultiCompetition();
    return !contexteRequis || isCorrectCompetitionAndJournee(QStringLiteral("ajouter un participant"), nullptr);
}

// Enters one student and reports each step. With a competition and a day chosen, only that pair is
// tried; when either is missing, kinds that allow it go through the pairs of the championship in
// tryMultiCompetition, and for the others the attempt ends with the refusal already in the report.
recTryToAdd_Inscription TParticipantsHub::tryToAdd_Inscription(const QString &sNumec, QStringList *feedback)
{
    recTryToAdd_Inscription result;
    initInscriptions();
    const QString structure = igCurrentChampionnat.data.structure.numec;
    TEleve eleve = TEleve::createWithNumec(sNumec, structure, eco_KeepFirst);
    // The returned number is compared with the one asked for, so an object that does not carry it
    // counts as an unknown student. From here on a null student pointer stands for "unknown".
    const bool bTrouve = !sNumec.isEmpty() && eleve.data.numec_eleve == sNumec;

    // every entry has a licence: a student without one gets a local one numbered with his numec
    QString sLicenceCreee;
    // This runs before the entry rules are checked, because the entry is later attached to the
    // licence id held in the student object. The object is changed only when both writes succeed.
    // The licence is not part of the entry's transaction and remains if the entry is then refused.
    if (bTrouve && eleve.data.licence.id <= 0) {
        const int id = insertOrUpdateLicence(EMPTY_INT_ID, EMPTY_INT_ID, sNumec);
        if (id > 0 && updateEleveLicence(sNumec, id)) {
            eleve.data.licence.id = id;
            eleve.data.licence.numero = sNumec;
            eleve.data.licence.tessor_licence_id = 0;
            sLicenceCreee = sNumec;
        }
    }

    addFeedback(feedback, QStringLiteral("-------------------------------------------------"));
    addFeedback(feedback, QStringLiteral(" NUMEC ELEVE : ") + sNumec);
    if (bTrouve)
        addFeedback(feedback, QStringLiteral("   ") + eleve.data.nom + QLatin1Char(' ') + eleve.data.prenom);
    if (!sLicenceCreee.isEmpty())
        addFeedback(feedback, QStringLiteral("   Création de la licence pour l'élève : ") + sLicenceCreee);
    addFeedback(feedback, QStringLiteral("................................................."));

    TEleve *pEleve = bTrouve ? &eleve : nullptr;
    if (isCorrectCompetitionAndJournee(EMPTY_VALUE, feedback)) {
        const rInscriptionIdentifiants &s = selectIdentifiants;
        TCompetition *competition = iCompetitions ? iCompetitions->getItem(s.competition.id, s.epreuve.id) : nullptr;
        const rCanActionResult can = iParticipantsInscriptions->canAdd(pEleve, sNumec, s, competition);
        if (can.status) {
            result.journee = s.journee.numero;
            const rAddWithNumecResponse r = addWithNumec(pEleve, sNumec, s, feedback);
            addFeedback(feedback, s.competition.nom);
            addFeedback(feedback, QStringLiteral("   ") + r.comment);
            // A student who was already entered counts as a success as well, and the result then
            // carries the id of the existing entry.
            if (r.addedOrPresent == aop_Add || r.addedOrPresent == aop_Present) {
                result.status = true;
                result.inscription = r.identifiant;
            }
        } else {
            addFeedback(feedback, s.competition.nom);
            addFeedback(feedback, QStringLiteral("   ") + can.message);
        }
    } else if (canAddMultiCompetition()) {
        if (pEleve)
            tryMultiCompetition(eleve, sNumec, result, feedback);
        else
            addFeedback(feedback, QStringLiteral("   Elève inconnu : ") + sNumec);
    }
    return result;
}

// Builds the context for one item of iCompetitions, which is a competition with one of its events.
// The index must be in range and the list loaded; the loop in tryMultiCompetition checks both. The
// day stays empty for the caller to fill in.
rInscriptionIdentifiants TParticipantsHub::pairContext(int nIndex) const
{
    const rCompetition &c = iCompetitions->item(nIndex)->data;
    rInscriptionIdentifiants s;
    s.structure_numec = igCurrentChampionnat.data.structure.numec;
    s.competition.id = c.identifiant;
    s.competition.nom = c.libelle;
    s.competition.is_relais = c.is_relais;
    s.competition.sous_championnat = c.sous_championnat.id;
    s.epreuve.id = c.epreuve.id;
    s.epreuve.nom = c.epreuve.value;
    s.journee.numero = EMPTY_INT_ID;
    return s;
}

// Tries each competition and event pair that has exactly one day, since with several nobody could
// say which is meant. With 0 days the pair is noted as having none, with 3 as "Plusieurs journées
// (=3)", and the loop goes on. One accepted pair is enough for success; after several, the result
// holds the entry id of the last accepted one.
void TParticipantsHub::tryMultiCompetition(TEleve &eleve, const QString &sNumec, recTryToAdd_Inscription &result,
                                           QStringList *feedback)
{
    QStringList erreurs;
    for (int i = 0; iCompetitions && i < iCompetitions->list.count(); ++i) {
        TCompetition *competition = iCompetitions->item(i);
        rInscriptionIdentifiants s = pairContext(i);
        const QString sLibelle = s.competition.nom + QStringLiteral(" - ") + s.epreuve.nom;
        const int nJournees = competition->data.nb_journees;
        if (nJournees != 1) {
            erreurs << s.competition.nom
                    << (nJournees < 1 ? QStringLiteral("   Aucune journée pour la compétition !")
                                      : QStringLiteral("   Plusieurs journées (=") + QString::number(nJournees) +
                                            QStringLiteral(") pour la compétition !"));
            continue;
        }
        const recJourneeData j = getJourneeSiUnique(s.structure_numec, s.competition.id, s.epreuve.id);
        if (isEmptyIntValue(j.numero))
            continue;
        s.journee.numero = j.numero;
        s.journee.date_debut = j.date_debut;
        s.journee.date_fin = j.date_fin;
        result.journee = j.numero;
        const rCanActionResult can = iParticipantsInscriptions->canAdd(&eleve, sNumec, s, competition);
        if (!can.status) {
            erreurs << sLibelle << QStringLiteral("   ") + can.message;
            continue;
        }
        const rAddWithNumecResponse r = addWithNumec(&eleve, sNumec, s, feedback);
        if (r.addedOrPresent == aop_Add || r.addedOrPresent == aop_Present) {
            addFeedback(feedback, sLibelle);
            addFeedback(feedback, QStringLiteral("   ") + r.comment);
            result.status = true;
            result.inscription = r.identifiant;
        } else {
            erreurs << sLibelle << QStringLiteral("   ") + r.comment;
        }
    }
    // the pairs that could not take the student matter only when none did
    if (!result.status)
        for (const QString &line : erreurs)
            addFeedback(feedback, line);
}

// Enters the student for one given pair and day, or finds the existing entry. It does not apply
// the canAdd rules; both callers here do so beforehand. An empty number, or a failed write,
// returns the response without a comment of its own.
rAddWithNumecResponse TParticipantsHub::addWithNumec(TEleve *eleve, const QString &sNumec,
                                                     const rInscriptionIdentifiants &identifiants,
                                                     QStringList *feedback)
{
    rAddWithNumecResponse r;
    if (sNumec.isEmpty())
        return r;
    if (!eleve) {
        r.comment = QStringLiteral("Elève inconnu : ") + sNumec;
        return r;
    }
    initInscriptions();
    const rInscriptionIdentifiants &s = identifiants;
    // What counts as a duplicate depends on the championship: where results are kept by event, the
    // same student may take several events of a competition on one day, elsewhere one entry per
    // competition and day is the limit.
    const int nExistant =
        isCurrentChampionnatResultatWithEpreuve()
            ? iParticipantsInscriptions->existItemEpreuveIdentifiant(sNumec, s.competition.id, s.epreuve.id,
                                                                     s.journee.numero)
            : iParticipantsInscriptions->existItemIdentifiant(sNumec, s.competition.id, s.journee.numero);
    // Filled in only for kinds that derive a sub-championship from the event. The one set on the
    // competition wins, and the event's name decides only when the competition has none.
    int nSousChampionnat = EMPTY_INT_ID;
    if (const auto sousChampionnat = currentKindSetup().participants.sousChampionnatEpreuve)
        nSousChampionnat = hasId(s.competition.sous_championnat) ? s.competition.sous_championnat
                                                                 : sousChampionnat(s.epreuve.nom).first;
    if (nExistant > 0) {
        r.addedOrPresent = aop_Present;
        r.comment = QStringLiteral("Participant ") + eleve->data.nom + QLatin1Char(' ') + eleve->data.prenom +
                    QStringLiteral(" déjà présent !");
        r.identifiant = nExistant;
        return r;
    }
    const int id = addInscriptionIdentifiant(sNumec, eleve->data.licence.id, s.competition.id, s.epreuve.id,
                                             s.journee.numero, feedback, nSousChampionnat, EMPTY_INT_ID, EMPTY_INT_ID);
    if (id > 0) {
        r.addedOrPresent = aop_Add;
        r.comment = QStringLiteral("Participant ajouté à la compétition");
        r.identifiant = id;
    }
    return r;
}

int TParticipantsHub::addInscriptionIdentifiant(const QString &sNumec, int nLicenceId, int nCompetitionId,
                                                int nEpreuveId, int nJourneeNumero, QStringList *feedback,
                                                int nSousChampionnatId, int nEquipeId, int nRelaisId)
{
    // The parent entry is found or created before the transaction, because its id is needed by the
    // writes inside. An id of 0 or less means there is nothing to attach the day to, and it goes
    // back to the caller as the failure.
    const int id = inscriptionOfLicence(nLicenceId);
    if (id <= 0)
        return id;
    // The day row and its marker are written together or not at all. The in-memory lists are
    // touched only after this has succeeded, so a rollback leaves nothing to undo there.
    if (!runWritesInTransaction(QStringLiteral("addInscriptionIdentifiant"), [&] {
            writeInscriptionJournee(sNumec, id, nCompetitionId, nEpreuveId, nJourneeNumero, nSousChampionnatId,
                                    nEquipeId, nRelaisId);
        }))
        return EMPTY_INT_ID;
    inscriptionAjoutee(sNumec, id, nCompetitionId, nEpreuveId, nJourneeNumero, feedback);
    return id;
}

// A licence has one parent entry, shared by its competitions and days; it is created only when the
// lookup gives no id above 0.
int TParticipantsHub::inscriptionOfLicence(int nLicenceId)
{
    const int id = getIdInscriptions(nLicenceId);
    return id > 0 ? id : insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, nLicenceId);
}

// Must run inside a transaction, as in addInscriptionIdentifiant: the day row and the marker
// result "1" form one entry, and a day row left without its marker would show the missing-marker
// icon. Entries made here are local and active, which later makes supprimeInscription ask before
// removing them.
void TParticipantsHub::writeInscriptionJournee(const QString &sNumec, int nInscriptionId, int nCompetitionId,
                                               int nEpreuveId, int nJourneeNumero, int nSousChampionnatId,
                                               int nEquipeId, int nRelaisId)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    mustWrite(insertOrUpdateInscriptionJournee(structure, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId,
                                               nEquipeId, nRelaisId, CLEAR_INT_ID, nSousChampionnatId,
                                               INSCRIPTION_LOCALE, INSCRIPTION_ETAT_ACTIVE));
    mustWrite(insertOrUpdateResultat(sNumec, structure, nCompetitionId,
                                     getCurrentChampionnatResultatEpreuveField(nEpreuveId), QStringLiteral("1"),
                                     TYPE_RESULTAT_COMMON_INSCRIPTION));
}

// Brings the memory in line with an entry just written. It reads the entry back from the database,
// so it must be called after the commit. Teams, names and dates come with that reading, which
// saves reloading the whole list.
void TParticipantsHub::inscriptionAjoutee(const QString &sNumec, int nInscriptionId, int nCompetitionId, int nEpreuveId,
                                          int nJourneeNumero, QStringList *feedback)
{
    const rChampionnat &c = igCurrentChampionnat.data;
    const QString structure = c.structure.numec;
    // The key must be built exactly as in localIcon, with the event passed through
    // getCurrentChampionnatResultatEpreuveField, or the new row would not find its marker.
    FMarqueurs.insert(resultatKey(sNumec, nCompetitionId, getCurrentChampionnatResultatEpreuveField(nEpreuveId)));
    if (!iParticipantsInscriptions)
        return;
    auto nouvelle = TInscriptions::createWithParams(structure, c.identifiant, nCompetitionId, nEpreuveId,
                                                    nJourneeNumero, INSCRIPTION_ETAT_ACTIVE, nInscriptionId);
    // Unless exactly one entry comes back, the list is left as it is and no automatic assignment
    // is made, although the entry exists in the database.
    if (!nouvelle || nouvelle->count() != 1)
        return;
    // A copy, not a reference: the item moves into the main list on the next line, and that list
    // is then handed to the automatic assignment. The item has to be in the list before that step,
    // which receives the list as its view of the participants.
    const rInscription r = nouvelle->item(0)->data;
    iParticipantsInscriptions->list.add(nouvelle->list.take(0));
    relaisChanged();
    if (r.competition.is_relais) {
        addFeedback(feedback, QStringLiteral("Auto-affectation pas effectuée lors de l'inscription pour les relais !"));
    } else {
        setAutoAffectationWithParams(sNumec, nCompetitionId, r.competition.libelle, false, nEpreuveId,
                                     r.epreuve.libelle, r.journee.debut, feedback);
        // the student's type goes with him to the new entry
        if (currentKindSetup().participants.typeInscription) {
            // The first entry of the student that has a type gives it to the new competition, and
            // the search stops there. When none has one, the new entry stays without a type.
            for (int i = 0; i < iParticipantsInscriptions->count(); ++i) {
                const rInscription &d = iParticipantsInscriptions->item(i)->data;
                if (d.eleve.numec_eleve == sNumec && !d.common.niveau.isEmpty()) {
                    iParticipantsInscriptions->updateCompetitionNiveauEleve(sNumec, nCompetitionId, d.common.niveau);
                    break;
                }
            }
        }
    }
}

// Runs the assignment registered for the sport, if there is one. The entry must already be in the
// list, which is passed to the hook as a raw pointer that remains owned by the hub. The hook's log
// is always collected but reaches the report only in debug mode.
void TParticipantsHub::setAutoAffectationWithParams(const QString &sNumec, int nCompetitionId,
                                                    const QString &sCompetition, bool bRelais, int nEpreuveId,
                                                    const QString &sEpreuve, TDateTime dtJournee, QStringList *feedback)
{
    const auto *hook = sportHooks().participants.affectationAuto.find(igCurrentChampionnat.getChampionnatSport());
    if (!hook)
        return;
    recAffectationAutoDemande d;
    d.numec = sNumec;
    d.competitionId = nCompetitionId;
    d.relais = bRelais ? 1 : 0;
    d.epreuveId = nEpreuveId;
    d.journeeDebut = dtJournee;
    d.libelle = sCompetition + QStringLiteral(" - ") + sEpreuve;
    d.participantAjoute = true;
    d.inscriptions = iParticipantsInscriptions.get();
    QStringList log;
    (*hook)(d, &log);
    if (igSession.mode_debug)
        for (const QString &line : log)
            addFeedback(feedback, line);
}

// ---- Removing and re-enabling

bool TParticipantsHub::supprimeInscription(const rInscription &row)
{
    // a disabled entry has nothing left to remove: the rule would re-enable it
    if (!iParticipantsInscriptions || row.flag_actif != INSCRIPTION_ETAT_ACTIVE)
        return false;
    // Only a local entry is confirmed here; the others go on without a question. Any answer but
    // Yes, closing the dialog included, keeps the entry.
    if (row.flag_local == INSCRIPTION_LOCALE &&
        MessageDlg(QStringLiteral("Confirmez-vous la suppression de l'inscription de ") + nomEleve(row) +
                       QStringLiteral(" ?"),
                   mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    ::supprimeInscriptionWithFlag(*iParticipantsInscriptions, row.eleve.numec_eleve, row.flag_local, row.competition.id,
                                  row.epreuve.id, row.journee.numero, true);
    relaisChanged();
    return true;
}

// Asks once for the whole selection instead of once per local row. Disabled rows are left out of
// the keys for the same reason as in the single removal. After the question has been accepted the
// answer is true even if the write was refused, because the list was then reloaded and the display
// has to follow.
bool TParticipantsHub::supprimeInscriptionsVisibles(const QVector<rInscription> &rows)
{
    if (!iParticipantsInscriptions)
        return false;
    if (MessageDlg(QStringLiteral("ATTENTION, la suppression de plusieurs inscriptions peut avoir des incidences sur "
                                  "les calculs des résultats et places dans les compétitions !"),
                   mtWarning, {mbYes, mbNo}, mbNo) == mrNo)
        return false;
    QVector<recInscriptionCle> cles;
    for (const rInscription &row : rows)
        if (row.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            cles.append(
                {row.eleve.numec_eleve, row.flag_local, row.competition.id, row.epreuve.id, row.journee.numero});
    // all or none: after a refusal the list is read again as the database kept it
    if (!supprimeInscriptionsWithFlag(*iParticipantsInscriptions, cles))
        fillData();
    relaisChanged();
    return true;
}

// Only a disabled entry qualifies, and nothing changes in memory unless the database step reports
// a reactivation.
bool TParticipantsHub::reactiveInscription(rInscription &row)
{
    if (row.flag_actif != INSCRIPTION_ETAT_DESACTIVE)
        return false;
    const int n = diseableOrRemoveOrActivateInscription(
        row.flag_local, row.flag_actif, row.eleve.numec_eleve, nomEleve(row), row.structure.numec, row.identifiant,
        row.competition.id, row.epreuve.id, row.journee.numero, true, true);
    if (n != INSCRIPTION_RESULTAT_REACTIVEE)
        return false;
    // The caller's row may be a copy of the list item, so both are updated. Changing only one
    // would leave the grid and the list with different states until the next reload.
    row.flag_actif = INSCRIPTION_ETAT_ACTIVE;
    relaisChanged();
    if (iParticipantsInscriptions)
        if (TInscription *item = getInscriptionInList(*iParticipantsInscriptions, row.eleve.numec_eleve,
                                                      row.competition.id, row.epreuve.id, row.journee.numero))
            item->data.flag_actif = INSCRIPTION_ETAT_ACTIVE;
    return true;
}

// ---- Checks and tools

QStringList TParticipantsHub::inscriptionsIncompletes() const
{
    QStringList lines;
    // These const checks do not load the list. If it is absent they return no line, which reads
    // the same as "nothing found"; checkRelaisTous, by contrast, loads it first.
    if (iParticipantsInscriptions)
        iParticipantsInscriptions->checkInscriptionsIncompletes(false, &lines);
    return lines;
}

QStringList TParticipantsHub::individuelsEtRelais() const
{
    QStringList lines;
    if (iParticipantsInscriptions)
        iParticipantsInscriptions->checkInscriptionsIndividuellesEtRelais(&lines);
    return lines;
}

QStringList TParticipantsHub::verifierRelais(const rInscription &row) const
{
    return TRgRelais::verifier(iParticipantsInscriptions.get(), row);
}

QStringList TParticipantsHub::checkRelaisTous()
{
    QStringList lines;
    initInscriptions();
    checkRelais(*iParticipantsInscriptions, &lines);
    relaisChanged();
    return lines;
}

// Groups the active entries by student and lists them from the highest number of entries down to
// 1. If one student has 3 and two have 1, the sections are 3, 2 and 1, and section 2 holds only
// its title. Without active entries nMax stays 0 and the report is empty.
QStringList TParticipantsHub::compterInscriptionsParEleve()
{
    initInscriptions();
    struct TGroupe {
        int count = 0;
        QStringList epreuves;
    };
    std::map<QString, TGroupe> groupes; // sorted by key
    int nMax = 0;
    for (int i = 0; i < iParticipantsInscriptions->count(); ++i) {
        const rInscription &r = iParticipantsInscriptions->item(i)->data;
        if (r.flag_actif != INSCRIPTION_ETAT_ACTIVE)
            continue;
        // The student number in the key keeps two students of the same name apart, and the ordered
        // map gives the names in order within each section.
        TGroupe &g = groupes[nomEleve(r) + QStringLiteral(" (") + r.eleve.numec_eleve + QStringLiteral(")")];
        ++g.count;
        g.epreuves << r.epreuve.libelle;
        nMax = std::max(nMax, g.count);
    }
    const QString tirets =
        QStringLiteral("-----------------------------------------------------------------------------");
    QStringList lines;
    for (int n = nMax; n >= 1; --n) {
        lines << tirets << QStringLiteral("Elèves avec ") + QString::number(n) + QStringLiteral(" inscription(s)")
              << tirets << QString();
        for (const auto &[key, g] : groupes)
            if (g.count == n)
                lines << leadSuffixeSpaceChar(key, 50) + QStringLiteral(" : ") + g.epreuves.join(QStringLiteral(" , "));
        lines << QString();
    }
    return lines;
}

// Counts distinct association numbers in the rows given: rows from A, A and B give 2. Rows without
// a number share the empty one and add one to the count together.
QString TParticipantsHub::compterAssociations(const QVector<const rInscription *> &rows)
{
    QSet<QString> numecs;
    for (const rInscription *r : rows)
        numecs.insert(r->eleve.association.numec);
    return QStringLiteral("Il y a ") + QString::number(numecs.size()) + QStringLiteral(" associations");
}

// Writes the marker again for the local entries among the rows given, the only ones whose icon
// depends on it. They are handed over in one call.
void TParticipantsHub::regenereMarqueurs(const QVector<const rInscription *> &rows)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    QVector<recResultatValeur> valeurs;
    for (const rInscription *r : rows) {
        if (r->flag_local != INSCRIPTION_LOCALE)
            continue;
        valeurs.append({r->eleve.numec_eleve, structure, r->competition.id,
                        getCurrentChampionnatResultatEpreuveField(r->epreuve.id), TYPE_RESULTAT_COMMON_INSCRIPTION,
                        QStringLiteral("1")});
    }
    try {
        rewriteResultatsSansEpreuve(valeurs);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("regenereMarqueurs"), e);
    }
    // Done after an error too, so that the icons show what the database really holds and not what
    // was intended.
    loadMarqueurs();
}

int TParticipantsHub::purgeDoublons()
{
    const int n = purgeDuplicateInscriptions();
    // The purge works on the database, so the list may still hold removed entries and has to be
    // read again, even when the count is 0.
    fillData();
    return n;
}

// Prepares what the automatic teams window shows: the view to open, its lists and, when there is
// nothing to list, a message. A null row asks for the whole championship. The work itself is done
// by the hook registered for the sport; a kind without automatic teams gets the default answer
// back.
recParticipantsEquipesAuto TParticipantsHub::equipesAuto(const rInscription *focused)
{
    recParticipantsEquipesAuto r;
    initInscriptions();
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const eEquipesAuto equipesAuto = kindSetup(kind).participants.equipesAuto;
    if (equipesAuto == eqa_Aucune)
        return r;
    // the focused row's association, or, with none, every association of the championship
    const QString sAssociation = focused ? focused->eleve.association.numec : QString();
    QVector<const TInscription *> entries;
    // A QHash has no stable order, so the associations are also kept in the order they are first
    // met. Without this the teams could come out in a different order from one run to the next.
    QList<QString> ordre; // the associations in list order
    QHash<QString, QVector<TInscription *>> parAssociation;
    for (int i = 0; i < iParticipantsInscriptions->count(); ++i) {
        TInscription *e = iParticipantsInscriptions->item(i);
        const QString &numec = e->data.eleve.association.numec;
        // The pointer is tested, not the text: a focused student without an association must
        // select the entries with an empty number, not all of them.
        if (focused && numec != sAssociation)
            continue;
        // These pointers belong to the hub's list and stay valid only as long as it is not
        // reloaded, so they are used within this call and not returned.
        entries << e;
        if (!parAssociation.contains(numec))
            ordre << numec;
        parAssociation[numec] << e;
    }

    const TParticipantsSportHooks &hooks = sportHooks().participants;
    QStringList raisons; // the sport's, when no team formed
    if (equipesAuto == eqa_Equipes) {
        const auto *hook = hooks.equipesAuto.find(kind);
        if (!hook) {
            // the kind's teams are made by hand: no performance would ever form one
            r.vue = recParticipantsEquipesAuto::pea_Message;
            r.message = QStringLiteral("Ce type de championnat ne forme pas d'équipes automatiques.");
            if (kindSetup(kind).participants.equipes)
                r.message += QStringLiteral("\r\nSes équipes se créent dans « Equipes, relais... » › « Gestion des "
                                            "équipes... », puis un double-clic dans la colonne « Equipes, relais » "
                                            "d'une inscription la lui donne.");
            return r;
        }
        // a team never mixes associations: each one's entries apart
        QVector<QVector<TInscription *>> associations;
        for (const QString &numec : std::as_const(ordre))
            associations << parAssociation.value(numec);
        const recEquipesAuto equipes = (*hook)(*iParticipantsInscriptions, associations);
        r.lignes = equipes.lignes;
        raisons = equipes.raisons;
        r.vue = recParticipantsEquipesAuto::pea_Feedbacks;
    } else {
        recParticipantsResultatsFeedback f;
        // an empty association: every one
        if (const auto *hook = hooks.resultatsAssociation.find(kind))
            (*hook)(*iParticipantsInscriptions, sAssociation, true, f);
        r.succes = f.success;
        r.erreurs = f.errors;
        r.current = f.current;
        r.prefixe = f.prefixe;
        if (equipesAuto == eqa_ResultatsChallenges) {
            // the focused row's sub-championship says which of the Critérium and the challenges is asked
            if (focused) {
                // For "Critérium" the current list is emptied and tab 0 is chosen. Any other name,
                // an empty one included, counts as a challenge: the successes are emptied and tab
                // 2 is chosen. Without a focused row both lists stay and the tab is not set here.
                const bool bChallenge = focused->sous_championnat.nom != QStringLiteral("Critérium");
                if (bChallenge)
                    r.succes.clear();
                else
                    r.current.clear();
                r.onglet = bChallenge ? 2 : 0;
            }
            r.vue = recParticipantsEquipesAuto::pea_Triple;
        } else {
            r.vue = recParticipantsEquipesAuto::pea_Double;
        }
    }
    // Tested after the clearing above, so a row whose own list is empty gets the message even if
    // the other list had content. Errors alone are enough to keep the tabs. A kind without a
    // registered results hook ends here as well, because its lists were never filled.
    if (r.lignes.isEmpty() && r.succes.isEmpty() && r.erreurs.isEmpty() && r.current.isEmpty()) {
        // empty tabs would not say why there is no team
        r.vue = recParticipantsEquipesAuto::pea_Message;
        r.message = aucuneEquipeFormeeMessage(entries, associationsText(entries, focused),
                                              QStringLiteral("générez les équipes à nouveau"), raisons);
    }
    return r;
}

// Answers false only when nothing had to be done, that is without a list or with the type the row
// already has. The type is set for the student and the competition, with no event or day in the
// call.
bool TParticipantsHub::setTypeInscription(const rInscription &row, const QString &sType)
{
    if (!iParticipantsInscriptions || sType == row.common.niveau)
        return false;
    try {
        TKeepTransactionOpen transaction(connectedDB());
        iParticipantsInscriptions->updateCompetitionNiveauEleve(row.eleve.numec_eleve, row.competition.id, sType);
        // An error in the update skips this commit. The change went through the in-memory list,
        // which may then be ahead of the database, so the handler reads it again; the answer is
        // still true because the display must be refreshed.
        transaction.commit();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("updateCompetitionNiveauEleve"), e);
        fillData();
    }
    return true;
}

// ---- Cells

QString TParticipantsHub::performancesText(const rInscription &r)
{
    // A kind with its own text replaces the common one entirely. Otherwise the heats, semi-final
    // and final follow, and relays with a second attempt have two lines for the heats, each with
    // its own performance and state.
    if (const auto performances = currentKindSetup().participants.performances)
        return performances(r);
    // the rounds every kind shares
    const TMarque m = sportRules(igCurrentChampionnat.getChampionnatSport()).marque(r);
    QStringList lines;
    if (igCurrentChampionnat.isChampionnatWithRelaisSecondEssai() && r.competition.is_relais) {
        performancesTourLigne(lines, QStringLiteral("Série(1)"), r.tours.serie.performance, r.tours.serie.etat, m);
        performancesTourLigne(lines, QStringLiteral("Série(2)"), r.tours.serie.performance_2, r.tours.serie.etat_2, m);
    } else {
        performancesTourLigne(lines, QStringLiteral("Série"), r.tours.serie.performance, r.tours.serie.etat, m);
    }
    performancesTourLigne(lines, QStringLiteral("Demi"), r.tours.demi.performance, r.tours.demi.etat, m);
    performancesTourLigne(lines, QStringLiteral("Finale"), r.tours.finale.performance, r.tours.finale.etat, m);
    return lines.join(CRLF);
}

QString TParticipantsHub::cellText(const rInscription &r, int nColumn) const
{
    switch (nColumn) {
    case COL_DOSSARD:
        return r.common.dossard < 1 ? QStringLiteral("AUCUN") : QString::number(r.common.dossard);
    case COL_ELEVE: {
        QString s = nomEleve(r) + CRLF + r.eleve.numec_eleve;
        if (igSession.mode_debug)
            s += QStringLiteral(" [ids:arenov:") + QString::number(r.identifiant) + QStringLiteral("/tessor:") +
                 QString::number(r.tessor_identifiant) + QStringLiteral("]");
        // Each remark takes a line of its own, so the cell grows from two lines to three or four;
        // a local entry that is also disabled shows both.
        if (r.flag_local == INSCRIPTION_LOCALE)
            s += CRLF + QStringLiteral("Inscription locale");
        if (r.flag_actif == INSCRIPTION_ETAT_DESACTIVE)
            s += CRLF + QStringLiteral("Inscription TESSOR désactivée");
        return s;
    }
    case COL_ASSOCIATION: {
        QString s = TFormListBaseTools::getAssociationText(r.eleve.association);
        if (igCurrentChampionnat.isChampionnatWithTerritoire() && !r.eleve.territoire.sigle.isEmpty())
            s += QStringLiteral(" - ") + r.eleve.territoire.sigle;
        return s;
    }
    case COL_CATEGORIE: {
        // the column says both: the date over the sport's categories, or (double click) every category
        rEleveCategories categories = r.eleve.categories;
        const QString sport = getEleveCategorieLibelle(r.eleve.numec_eleve, categories, true);
        if (display_date_naissance)
            return dateDisplay(r.eleve.date_naissance) + (sport.isEmpty() ? QString() : CRLF + sport);
        return sport + CRLF + getEleveCategorieLibelle(r.eleve.numec_eleve, categories, false);
    }
    case COL_COMPETITION: {
        QString s = r.competition.libelle + CRLF + r.epreuve.libelle;
        if (r.competition.specialite == 1 || r.competition.specialite == 2)
            s += QStringLiteral(" - ") + inscriptionSpecialiteToStr(r.competition.specialite);
        s += CRLF + dateDisplay(r.journee.debut);
        // The end date is compared as it is displayed, so a competition whose two dates read the
        // same shows that text once.
        if (!r.journee.fin.isNull() && dateDisplay(r.journee.fin) != dateDisplay(r.journee.debut))
            s += QLatin1Char('-') + dateDisplay(r.journee.fin);
        return s;
    }
    case COL_PERFORMANCES:
        return performancesText(r);
    case COL_EQUIPE: {
        QStringList lines;
        // Built from the same lines as the coloured display, so the plain text and the coloured
        // lines cannot differ.
        for (const recParticipantsLigne &l : equipeLignes(r))
            lines << l.texte;
        return lines.join(CRLF);
    }
    default:
        return {};
    }
}

// Only local entries have an icon, and -1 means none. The icon depends on whether the marker key
// is in the set loaded by loadMarqueurs and extended by inscriptionAjoutee.
int TParticipantsHub::localIcon(const rInscription &r) const
{
    if (r.flag_local != INSCRIPTION_LOCALE)
        return -1;
    const QString key =
        resultatKey(r.eleve.numec_eleve, r.competition.id, getCurrentChampionnatResultatEpreuveField(r.epreuve.id));
    return FMarqueurs.contains(key) ? PARTICIPANTS_ICON_MARQUEUR : PARTICIPANTS_ICON_SANS_MARQUEUR;
}

// Judges a relay once and keeps the verdict, since each of its members asks the same question when
// its row is shown. Competition 12, event 3 and relay 45 give the key "12|3|45"; the separators
// keep 1 and 23 apart from 12 and 3. A verdict outlives changes to the relay until the cache is
// emptied, as fillData does. Without a list the answer is true, so nothing is shown as wrong.
bool TParticipantsHub::isRelaisCorrect(const rInscription &r) const
{
    if (!iParticipantsInscriptions)
        return true;
    const QString key = QString::number(r.competition.id) + QLatin1Char('|') + QString::number(r.epreuve.id) +
                        QLatin1Char('|') + QString::number(r.relais.id);
    auto it = FRelaisVerdicts.constFind(key);
    if (it != FRelaisVerdicts.constEnd())
        return *it;
    recEpreuvesParametresCompetitionValues v;
    if (parametres)
        v = parametres->getParametres(r.competition.id, r.epreuve.id);
    // The upper limit comes before the lower one in this call. Both keep their default values when
    // no parameters are loaded.
    const bool b =
        TRgRelais::isCorrectStatus(iParticipantsInscriptions.get(), r.competition.id, r.relais.id, v.relais.max,
                                   v.relais.min, r.epreuve.libelle, r.competition.libelle, r.epreuve.id);
    FRelaisVerdicts.insert(key, b);
    return b;
}

// Builds the team column line by line, with a colour that tells whether a gap matters. No team is
// grey, as it is allowed. A relay event without a relay, or with one that fails its check, is dark
// red.
QVector<recParticipantsLigne> TParticipantsHub::equipeLignes(const rInscription &r) const
{
    const TChampionnat &c = igCurrentChampionnat;
    QVector<recParticipantsLigne> lines;
    if (hasId(r.equipe.id))
        lines.append({r.equipe.nom + debugId(r.equipe.id), plc_Noir});
    else
        lines.append({QStringLiteral("Aucune équipe"), plc_Gris});
    if (c.haveRelaisAccess() && r.competition.is_relais) {
        if (!hasId(r.relais.id))
            lines.append({QStringLiteral("Aucun relais"), plc_RougeFonce});
        else
            lines.append({r.relais.nom + debugId(r.relais.id), isRelaisCorrect(r) ? plc_Noir : plc_RougeFonce});
    }
    if (c.haveSousChampionnatAccess()) {
        if (hasId(r.sous_championnat.id))
            lines.append({r.sous_championnat.nom + debugId(r.sous_championnat.id), plc_Noir});
        else
            lines.append({QStringLiteral("Aucun sous-championnat"), hasId(r.equipe.id) ? plc_RougeFonce : plc_Gris});
    }
    if (currentKindSetup().participants.typeInscription && !r.common.niveau.isEmpty())
        lines.append({r.common.niveau, plc_Noir});
    return lines;
}

// ---- Sorting

QString TParticipantsHub::sortKey(const rInscription &r, int nColumn)
{
    QString nom = nomEleve(r);
    switch (nColumn) {
    case COL_LOCALE:
        return rightPad(r.flag_local, 2) + nom;
    case COL_DOSSARD:
        // Zeros on the left make the text order follow the numbers: 9 becomes 00000009 and comes
        // before 00000010, whereas "10" would come before "9".
        return QString::number(r.common.dossard).rightJustified(8, QLatin1Char('0')) + nom;
    case COL_ELEVE:
        return nom;
    case COL_GENRE:
        return rightPad(r.eleve.genre.id, 2) + nom;
    case COL_ASSOCIATION:
        return TFormListBaseTools::getAssociationCompareText(r.eleve.association, nom);
    case COL_CATEGORIE:
        // Year, month and day in this order make the text order chronological: 7 March 2009 gives
        // 20090307. The column therefore sorts by birth date whichever of its two displays is on.
        return r.eleve.date_naissance.toDate().toString(QStringLiteral("yyyyMMdd")) + nom;
    case COL_EQUIPE:
        return r.equipe.nom + r.relais.nom + r.sous_championnat.nom + nom;
    default:
        return {};
    }
}

int TParticipantsHub::compare(const rInscription &a, const rInscription &b, int nColumn)
{
    // Rows always compare as equal on performances, so choosing this column sets no order of its
    // own.
    if (nColumn == COL_PERFORMANCES)
        return 0;
    if (nColumn != COL_COMPETITION)
        return compareTextOrder(sortKey(a, nColumn), sortKey(b, nColumn));
    // the key depends on the pair: competition, then event, then speciality within a day, then the day
    QString ka, kb;
    if (a.competition.libelle != b.competition.libelle) {
        ka = a.competition.libelle + nomEleve(a);
        kb = b.competition.libelle + nomEleve(b);
    } else if (a.epreuve.libelle != b.epreuve.libelle) {
        ka = a.epreuve.libelle;
        kb = b.epreuve.libelle;
    } else if (a.journee.numero == b.journee.numero) {
        ka = rightPad(a.competition.specialite, 5) + nomEleve(a);
        kb = rightPad(b.competition.specialite, 5) + nomEleve(b);
    } else {
        ka = rightPad(a.journee.numero, 5) + nomEleve(a);
        kb = rightPad(b.journee.numero, 5) + nomEleve(b);
    }
    return compareTextOrder(ka, kb);
}
