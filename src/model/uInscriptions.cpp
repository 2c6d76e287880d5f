/*
 * Works on a loaded list of entries in memory: it finds and counts them by student, competition,
 * event and day, gathers the members of a relay, and words the results of checks for the user.
 * Most methods scan the list in order, so the first match usually wins. What depends on the sport
 * goes through its reading and rules objects, chosen from the current championship or from the
 * list's kind. The relay summaries start from relaisMembres. Removal acts on the stored entry
 * first and on the list only after that succeeds.
 */
#include "model/uInscriptions.h"

#include "core/aInscriptions.h"
#include "core/uConstantes.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uAssociations.h"
#include "model/uCompetitions.h"
#include "model/uInscriptionsLecture.h"
#include "model/uResultats.h"
#include "model/uSportRules.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

// Result of the last relay check run by isCorrectRelaisWith. It is shared by the whole program and
// overwritten by the next check, so read it right after the call.
recRelaisCorrect igRecRelaisCorrect;

namespace {

QString pad(int n, int width)
{
    return leadPrefixeIntChar(n, width);
}

} // namespace

// ---------------------------------------------------------------- TInscription

void TInscription::setDefault(recInscriptionTourValues &values)
{
    // The round's label, its number, its identifiant and the flag for the next round are kept, so
    // the record still says which round it belongs to. A field added to recInscriptionTourValues
    // must be reset here by hand if it is a value of the round.
    values.place = 0;
    values.performance = 0;
    values.performance_2 = 0;
    values.reference = 0;
    values.perf_epreuve = 0;
    values.points = 0;
    values.points_2 = 0;
    values.etat = 0;
    values.etat_2 = 0;
    values.serie = 0;
    values.couloir = 0;
    values.serie_2 = 0;
    values.couloir_2 = 0;
    values.ordre_de_passage = 0;
    values.exaequo_priorite = 0;
    values.qualifie = 0;
    values.anemometrie.clear();
}

// Also empties the label, but still keeps the round number, identifiant and next-round flag, so
// the result need not equal a newly built record.
void TInscription::clearTourValues(recInscriptionTourValues &values)
{
    setDefault(values);
    values.niveau.clear();
}

// A null date accepts any day. The rule works one way only: it is the date passed in that frees
// the day, not the entry's own.
bool TInscription::isSameInscription(int nCompetitionId, int nEpreuveId, TDateTime dtJournee) const
{
    return data.competition.id == nCompetitionId && data.epreuve.id == nEpreuveId &&
           (dtJournee.isNull() || data.journee.debut == dtJournee);
}

// The other entry supplies the date, so the two sides are not interchangeable. If the other has no
// date, any day of this entry matches; if this entry has none and the other does, the dates are
// compared.
bool TInscription::isSameInscriptionWith(const TInscription &other) const
{
    return isSameInscription(other.data.competition.id, other.data.epreuve.id, other.data.journee.debut);
}

bool TInscription::isSameEpreuve(int nEpreuveId) const
{
    return data.epreuve.id == nEpreuveId;
}

bool TInscription::isSameInscriptionParticipant(int nCompetitionId, int nEpreuveId, TDateTime dtJournee,
                                                const QString &sEleveNumec) const
{
    return isSameInscription(nCompetitionId, nEpreuveId, dtJournee) && data.eleve.numec_eleve == sEleveNumec;
}

bool TInscription::isSameInscriptionParticipantWith(const TInscription &other) const
{
    return isSameInscriptionParticipant(other.data.competition.id, other.data.epreuve.id, other.data.journee.debut,
                                        other.data.eleve.numec_eleve);
}

// Adds seven fields and asks for a total above 0, so a state alone or a lane alone is enough. The
// second try, the reference and the wind reading do not count.
bool TInscription::haveTourValues(const recInscriptionTourValues &v)
{
    return v.place + v.performance + v.points + v.etat + v.serie + v.couloir + v.ordre_de_passage > 0;
}

// The fixed width keeps neighbouring numbers apart: without it, competition 1 with event 23 and
// competition 12 with event 3 would both begin with 123. The day is not part of the key, so a
// student's entries in the same event on two days share it.
QString TInscription::getSortIdentifiant() const
{
    return pad(data.competition.id, 5) + pad(data.epreuve.id, 5) + data.eleve.numec_eleve;
}

// Same layout with the relay in place of the student, so all members of a relay in one event share
// the key. So do the entries of that event whose relay identifier is 0.
QString TInscription::getIdentifiantRelais() const
{
    return pad(data.competition.id, 5) + pad(data.epreuve.id, 5) + pad(data.relais.id, 5);
}

// Only the exact label "F" counts. The relay counts put everyone else, including a student with no
// gender label, on the boys' side.
bool TInscription::isFeminine() const
{
    return data.eleve.genre.libelle_court == QLatin1String("F");
}

QString TInscription::getEleveDescription() const
{
    return data.eleve.nom + QLatin1Char(' ') + data.eleve.prenom;
}

QString TInscription::getEleveDescriptionAndCompetition(bool bShowPoints) const
{
    QString s = data.eleve.numec_eleve + QStringLiteral(" : ") + getEleveDescription() + QStringLiteral(" : ") +
                data.competition.libelle + QLatin1Char('/') + data.epreuve.libelle;
    if (!bShowPoints)
        return s;
    // The points come from the current championship's sport, since each sport may keep them in a
    // different place of the record. The sport is consulted only when points are asked for.
    const int points = sportLectureOuNeutre(igCurrentChampionnat.getChampionnatSport()).pointsDescription(data);
    return s + QStringLiteral(", pts : ") + QString::number(points);
}

// An entry outside a relay competition is correct by definition. For a relay entry the state must
// have been set beforehand: an undefined one throws std::logic_error rather than passing for
// incorrect.
bool TInscription::isCorrectRelais() const
{
    if (!data.competition.is_relais)
        return true;
    if (data.relais.is_correct_relais == RELAIS_INDEFINI)
        throw std::logic_error("NOTE DEVELOPPEUR : Mettre en place la gestion des relais (correct/incorrect) !!");
    return data.relais.is_correct_relais == RELAIS_CORRECT;
}

QString TInscription::getValeursTours() const
{
    // Joins the numbers chosen by the sport, each on 4 characters and without a separator. The
    // sport decides how many there are and their order.
    QString s;
    for (int n : sportLectureOuNeutre(igCurrentChampionnat.getChampionnatSport()).valeursTours(data))
        s += leadPrefixeIntChar(n, 4);
    return s;
}

// ---------------------------------------------------------------- free functions

QString inscriptionSpecialiteToStr(int nValue, const QString &sDefault)
{
    switch (nValue) {
    case 0:
        return QStringLiteral("Aucune");
    case 1:
        return QStringLiteral("Course A");
    case 2:
        return QStringLiteral("Course B");
    default:
        return sDefault;
    }
}

// Takes performance, points and state from the chosen try, but the place is the same for both
// because a round keeps only one. For the second try the label gets a suffix: "Finale" becomes
// "Finale [SECOND ESSAI]".
recInscriptionBestValues copyTourValuesToBest(const recInscriptionTourValues &values, bool bSecondEssai)
{
    recInscriptionBestValues b;
    b.place = values.place;
    b.performance = bSecondEssai ? values.performance_2 : values.performance;
    b.points = bSecondEssai ? values.points_2 : values.points;
    b.etat = bSecondEssai ? values.etat_2 : values.etat;
    b.niveau = values.niveau + (bSecondEssai ? QStringLiteral(" [SECOND ESSAI]") : QString());
    return b;
}

// Tests in turn that the student is the one expected, has categories and a gender, and that the
// competition lists gender and category pairs. The first failure returns its own message. One
// matching pair is then enough to accept; with none, the message prepared in r is returned.
rCanActionResult canAddEleveToCompetition(TEleve *eleve, const QString &sEleveNumec, TCompetition *competition,
                                          const rInscriptionIdentifiants &identifiants, TCompetitions *competitions)
{
    rCanActionResult r{false, QStringLiteral("Aucune correspondance genre/catégorie trouvée entre l'élève et la "
                                             "compétition !")};
    if (!eleve || eleve->data.numec_eleve != sEleveNumec)
        return {false, QStringLiteral("Elève inconnu avec ce NUMEC : ") + sEleveNumec};
    rEleve &e = eleve->data;
    // The second call runs only when the first finds nothing. The student is refused here only if
    // both fail, and the matching below reads both the sport's categories and the default ones.
    if (!haveEleveCategories(sEleveNumec, e.categories, true) && !haveEleveCategories(sEleveNumec, e.categories, false))
        return {false, QStringLiteral("Aucune catégorie associée à l'élève")};
    if (e.genre.id == 0)
        return {false, QStringLiteral("Aucun genre associé à l'élève")};

    QString pairs;
    if (competition) {
        pairs = competition->data.genre_categorie_ids;
    } else {
        // Without a competition or a list from the caller, the championship's competitions are
        // loaded just for this call. The caller should pass a list when checking many students.
        // The text is copied into pairs, so it outlives own.
        std::unique_ptr<TCompetitions> own;
        if (!competitions) {
            own = TCompetitions::CreateForChampionnat();
            competitions = own.get();
        }
        for (int i = 0; i < competitions->list.count(); ++i)
            if (competitions->item(i)->data.identifiant == identifiants.competition.id) {
                pairs = competitions->item(i)->data.genre_categorie_ids;
                break;
            }
    }
    // Also reached when the competition's identifier is not found in the list, since pairs then
    // stays empty.
    if (pairs.isEmpty())
        return {false, QStringLiteral("Aucun genre/catégorie pour la compétition \"") + identifiants.competition.nom +
                           QStringLiteral("\" !")};

    // Pairs are written category|gender and separated by commas. With gender 2 and a category 5,
    // the text sought is "5|2", and the list "4|1,5|2" accepts the student on its second element.
    // The comparison is exact, so the list must contain no spaces.
    const QString genre = QLatin1Char('|') + QString::number(e.genre.id);
    for (const QString &element : pairs.split(QLatin1Char(','))) {
        for (int j = 0; j < ELEVE_CATEGORIES_SLOTS; ++j) {
            if (element == QString::number(e.categories.sports[size_t(j)].id) + genre ||
                element == QString::number(e.categories.defaults[size_t(j)].id) + genre)
                return {true, QStringLiteral("Succès")};
        }
    }
    return r;
}

// Counts how many times each student appears among the entries and accepts when the highest count
// does not exceed nMaximum. For students A, B, A and a maximum of 1, A reaches 2 and the answer is
// false. Each step is also written to the feedback.
bool repartitionListInscriptionsEquipe(const QVector<TInscription *> &inscriptions, int nMaximum, QStringList *feedback)
{
    TRepartitionEquipe repartition;
    QHash<QString, TRepartitionEquipeMembre *> byNumec;
    for (const TInscription *inscription : inscriptions) {
        const rInscription &d = inscription->data;
        const QString who = d.eleve.numec_eleve + QStringLiteral(" : ") + inscription->getEleveDescription();
        TRepartitionEquipeMembre *membre = byNumec.value(d.eleve.numec_eleve);
        if (membre) {
            ++membre->nb_competitions_epreuves;
            addFeedback(feedback, QStringLiteral("Add ") + who + QStringLiteral(" - ") +
                                      QString::number(membre->nb_competitions_epreuves) + QStringLiteral(" : ") +
                                      d.competition.libelle);
        } else {
            // The vector owns the members while byNumec keeps plain pointers to them. These stay
            // valid when the vector grows, because only the owning pointers move, not the members.
            repartition.membres.push_back(std::make_unique<TRepartitionEquipeMembre>());
            membre = repartition.membres.back().get();
            membre->numec = d.eleve.numec_eleve;
            membre->nb_competitions_epreuves = 1;
            byNumec.insert(membre->numec, membre);
            addFeedback(feedback, QStringLiteral("Create ") + who + QStringLiteral(" : ") + d.competition.libelle);
        }
        repartition.max_participations = std::max(repartition.max_participations, membre->nb_competitions_epreuves);
    }
    addFeedback(feedback, QStringLiteral("Check  ") + QString::number(repartition.max_participations) +
                              QStringLiteral(" <= ") + QString::number(nMaximum));
    return repartition.max_participations <= nMaximum;
}

// ---------------------------------------------------------------- competitions and events met

TInscriptionCompetitionEpreuveJournee *TInscriptionCompetitionEpreuve::getJournee(int nNumero) const
{
    for (const auto &j : journees)
        if (j->numero == nNumero)
            return j.get();
    return nullptr;
}

// The key is the event followed by the competition, each on 8 characters, the reverse of the
// parameter order. inscriptionsParCompetitionEpreuve builds the same key, so both must change
// together with whatever fills the index.
TInscriptionCompetitionEpreuve *TInscriptions::getCompetitionEpreuve(int nCompetitionId, int nEpreuveId) const
{
    const int i =
        FCompetitionsEpreuvesIndex.value(leadPrefixeIntChar(nEpreuveId, 8) + leadPrefixeIntChar(nCompetitionId, 8), -1);
    return i < 0 ? nullptr : FCompetitionsEpreuves.at(size_t(i)).get();
}

std::vector<QVector<TInscription *>> TInscriptions::inscriptionsParCompetitionEpreuve() const
{
    // One group for each element of FCompetitionsEpreuves and at the same position, so the caller
    // can pair the two by index. A group may be empty.
    std::vector<QVector<TInscription *>> groupes(FCompetitionsEpreuves.size());
    for (int i = 0; i < count(); ++i) {
        const rInscription &r = item(i)->data;
        const int g = FCompetitionsEpreuvesIndex.value(
            leadPrefixeIntChar(r.epreuve.id, 8) + leadPrefixeIntChar(r.competition.id, 8), -1);
        // An entry whose event and competition are not in the index is left out of the result.
        if (g >= 0)
            groupes[size_t(g)].append(item(i));
    }
    return groupes;
}

// ---------------------------------------------------------------- lookups

rInscription *TInscriptions::getInscriptionDataByDossard(const QString &sEleveNumec, int nDossard) const
{
    // Looks only at active entries. EMPTY_VALUE for the student and EMPTY_INT_ID for the bib each
    // drop their criterion; with both, the first active entry is returned. The pointer leads into
    // the list's own item, so writing through it changes the entry.
    for (int i = 0; i < count(); ++i) {
        rInscription &d = item(i)->data;
        if (d.flag_actif == INSCRIPTION_ETAT_ACTIVE &&
            (sEleveNumec == EMPTY_VALUE || d.eleve.numec_eleve == sEleveNumec) &&
            (nDossard == EMPTY_INT_ID || d.common.dossard == nDossard))
            return &d;
    }
    return nullptr;
}

// Unlike the search by bib, this one also accepts inactive entries. A student with several events
// or days in the competition gets the first in list order.
rInscription *TInscriptions::getInscriptionDataByNumec(const QString &sEleveNumec, int nCompetitionId) const
{
    for (int i = 0; i < count(); ++i) {
        rInscription &d = item(i)->data;
        if (d.eleve.numec_eleve == sEleveNumec && d.competition.id == nCompetitionId)
            return &d;
    }
    return nullptr;
}

// The identifier carries no day, so among entries of the same student and event on several days
// the first one is returned.
TInscription *TInscriptions::getInscriptionByIdentifiant(const QString &sSortIdentifiant) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->getSortIdentifiant() == sSortIdentifiant)
            return item(i);
    return nullptr;
}

TInscription *TInscriptions::getInscription(int nCompetitionId, int nJourneeNumero, int nInscriptionId) const
{
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.identifiant == nInscriptionId && d.competition.id == nCompetitionId && d.journee.numero == nJourneeNumero)
            return item(i);
    }
    return nullptr;
}

TInscription *TInscriptions::getInscriptionEpreuve(int nCompetitionId, int nEpreuveId, int nInscriptionId,
                                                   int nJourneeNumero) const
{
    // When the championship's results are not kept by event, the event is ignored and the day must
    // match exactly: EMPTY_INT_ID stands for any day only in the loop below.
    if (!isCurrentChampionnatResultatWithEpreuve())
        return getInscription(nCompetitionId, nJourneeNumero, nInscriptionId);
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.identifiant == nInscriptionId && d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId &&
            (nJourneeNumero == EMPTY_INT_ID || d.journee.numero == nJourneeNumero))
            return item(i);
    }
    return nullptr;
}

// Takes the day before the entry identifier, the opposite of getInscriptionEpreuve. Both are plain
// integers, so the compiler cannot notice a swap.
TInscription *TInscriptions::getInscriptionWithOrWithoutEpreuve(int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                                                int nInscriptionId) const
{
    return getInscriptionEpreuve(nCompetitionId, nEpreuveId, nInscriptionId, nJourneeNumero);
}

rInscription *TInscriptions::getInscriptionDataWithParams(const QString &sEleveNumec, int nCompetitionId,
                                                          int nEpreuveId, int nJourneeNumero) const
{
    // The scan goes on to the end, so the last match wins, unlike the other searches. This matters
    // when EMPTY_INT_ID accepts any day and the student has entries on several.
    rInscription *found = nullptr;
    for (int i = 0; i < count(); ++i) {
        rInscription &d = item(i)->data;
        if (d.eleve.numec_eleve == sEleveNumec && d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId &&
            (nJourneeNumero == EMPTY_INT_ID || d.journee.numero == nJourneeNumero))
            found = &d;
    }
    return found;
}

// Returns 0 when the student has no entry in the competition, which is why existItem tests for a
// value above 0. Inactive entries count too.
int TInscriptions::existItemIdentifiant(const QString &sEleveNumec, int nCompetitionId, int nJourneeNumero) const
{
    Q_UNUSED(nJourneeNumero); // an entry on any day counts
    const rInscription *d = getInscriptionDataByNumec(sEleveNumec, nCompetitionId);
    return d ? d->identifiant : 0;
}

int TInscriptions::existItemEpreuveIdentifiant(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                               int nJourneeNumero) const
{
    Q_UNUSED(nJourneeNumero); // an entry on any day counts
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.eleve.numec_eleve == sEleveNumec && d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId)
            return d.identifiant;
    }
    return 0;
}

bool TInscriptions::existItem(const QString &sEleveNumec, int nCompetitionId, int nJourneeNumero) const
{
    return existItemIdentifiant(sEleveNumec, nCompetitionId, nJourneeNumero) > 0;
}

bool TInscriptions::existItemEpreuve(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                     int nJourneeNumero) const
{
    return existItemEpreuveIdentifiant(sEleveNumec, nCompetitionId, nEpreuveId, nJourneeNumero) > 0;
}

void TInscriptions::fillRelaisInscriptions(QVector<TInscription *> &target, int nCompetitionId, int nRelaisId,
                                           int nEquipeId, int nJourneeNumero, int nEpreuveId) const
{
    // Appends without emptying the target, so calls can be accumulated. Relay and team must both
    // match: with relay 0, it gathers the team's entries that have no relay.
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.relais.id == nRelaisId && d.equipe.id == nEquipeId && d.competition.id == nCompetitionId &&
            d.journee.numero == nJourneeNumero && (nEpreuveId == EMPTY_INT_ID || d.epreuve.id == nEpreuveId))
            target.append(item(i));
    }
}

void TInscriptions::fillAssociationSigle(QStringList &list) const
{
    // Adds to what the list already holds, and an acronym already present is not added again.
    // Inactive entries contribute as well.
    for (int i = 0; i < count(); ++i) {
        const QString &sigle = item(i)->data.eleve.association.sigle;
        if (!list.contains(sigle))
            list << sigle;
    }
}

void TInscriptions::fillAssociationList(std::vector<std::unique_ptr<TAssociation>> &list) const
{
    // Starting from the associations already in the list allows repeated calls without duplicates.
    // Identity rests on the numec, so two associations with the same name stay separate.
    QSet<QString> known;
    for (const auto &a : list)
        known.insert(a->data.numec);
    for (int i = 0; i < count(); ++i) {
        const rEleve &e = item(i)->data.eleve;
        if (known.contains(e.association.numec))
            continue;
        known.insert(e.association.numec);
        auto a = std::make_unique<TAssociation>();
        a->data.numec = e.association.numec;
        a->data.nom = e.association.nom;
        a->data.sigle = e.association.sigle;
        // The town is that of the student's school. It comes from the first entry met for the
        // association; later entries do not change it.
        a->data.ville = e.etablissement.ville;
        list.push_back(std::move(a));
    }
}

int TInscriptions::countInscriptionsNumecs(int nCompetitionId, int nEpreuveId, const QString &sEleveNumec) const
{
    int n = 0;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        // The whole condition is a boolean added as 0 or 1. The result is thus the number of
        // active entries of the student in that event, over all days.
        n += d.flag_actif == INSCRIPTION_ETAT_ACTIVE && d.competition.id == nCompetitionId &&
             d.epreuve.id == nEpreuveId && d.eleve.numec_eleve == sEleveNumec;
    }
    return n;
}

int TInscriptions::countInscriptions(int nCompetitionId, int nEpreuveId) const
{
    int n = 0;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        n +=
            d.flag_actif == INSCRIPTION_ETAT_ACTIVE && d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId;
    }
    return n;
}

// Reads the days gathered in FCompetitionsEpreuves, not the entries. With EMPTY_INT_ID as
// competition the event is ignored too, and a single event held over several days makes the answer
// true.
bool TInscriptions::isMultiJournee(int nCompetitionId, int nEpreuveId) const
{
    for (const auto &group : FCompetitionsEpreuves) {
        const bool matches = nCompetitionId == EMPTY_INT_ID ||
                             (group->competition.id == nCompetitionId && group->epreuve.id == nEpreuveId);
        if (matches && group->journees.size() > 1)
            return true;
    }
    return false;
}

bool TInscriptions::deleteItem(const QString &sEleveNumec, int nCompetitionId, int nJourneeNumero)
{
    Q_UNUSED(nJourneeNumero); // the first entry of the student in the competition, whatever its day
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.eleve.numec_eleve == sEleveNumec && d.competition.id == nCompetitionId) {
            // lMembresRelais holds plain pointers to the list's items, so the entry must leave it
            // before being deleted; otherwise the relay members would include a dangling pointer.
            // Any pointer a caller still holds to this entry ends here as well.
            lMembresRelais.removeAll(item(i));
            list.deleteAt(i);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- changes

void TInscriptions::updateCompetitionNiveauEleve(const QString &sEleveNumec, int nCompetitionId, const QString &sNiveau)
{
    // Sets the level on all the student's entries in the competition, whatever their event, day or
    // active flag, and passes each one on to TResultats. The structure and championship come from
    // the list's request, so that request must describe the loaded list.
    const rChampionnat &c = igCurrentChampionnat.data;
    for (int i = 0; i < count(); ++i) {
        rInscription &d = item(i)->data;
        if (d.eleve.numec_eleve != sEleveNumec || d.competition.id != nCompetitionId)
            continue;
        d.common.niveau = sNiveau;
        TResultats::insertNiveauEpreuve(sEleveNumec, request.sStructureNumec, request.nChampionnatId, d.competition.id,
                                        d.epreuve.id, sNiveau, c.sport.identifiant, c.type_sport.value,
                                        c.mode_sport.value, true);
    }
}

// Passes no list of competitions, so a null competition makes each call load those of the
// championship. Whether the student is already entered is not examined here.
rCanActionResult TInscriptions::canAdd(TEleve *eleve, const QString &sEleveNumec,
                                       const rInscriptionIdentifiants &identifiants, TCompetition *competition) const
{
    return canAddEleveToCompetition(eleve, sEleveNumec, competition, identifiants, nullptr);
}

rCanActionResult TInscriptions::canRemove(const QString &sEleveNumec,
                                          const rInscriptionIdentifiants &identifiants) const
{
    Q_UNUSED(sEleveNumec);
    Q_UNUSED(identifiants);
    return {true, QStringLiteral("canRemove success")};
}

rCanActionResult TInscriptions::remove(const QString &sEleveNumec, const rInscriptionIdentifiants &identifiants)
{
    // The stored entry goes first. If that fails, the list is left as it was and still agrees with
    // the stored data. The outcome of deleteItem is not looked at: an entry absent from the list
    // still reports success.
    if (!removeInscriptionJournee(identifiants.structure_numec, identifiants.inscriptionId, identifiants.journee.numero,
                                  identifiants.competition.id, identifiants.epreuve.id))
        return {false, QStringLiteral("record not removed")};
    deleteItem(sEleveNumec, identifiants.competition.id, identifiants.journee.numero);
    return {true, QStringLiteral("record removed")};
}

// ---------------------------------------------------------------- relays

QVector<TInscription *> TInscriptions::relaisMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    // Neither the day nor the active flag is considered, so a student entered in the same relay on
    // two days appears twice, and the summaries built on this list count that student twice.
    QVector<TInscription *> membres;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.relais.id == nRelaisId && d.competition.id == nCompetitionId && d.epreuve.id == nEpreuveId)
            membres.append(item(i));
    }
    return membres;
}

// Makes one pass over the members to build the texts and counts together. The name is rewritten
// for each member, so the last one's is kept; a relay without members gives the initial values.
recRelaisInfos TInscriptions::getRelaisInformations(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    recRelaisInfos infos;
    QSet<QString> associations;
    for (const TInscription *membre : relaisMembres(nRelaisId, nCompetitionId, nEpreuveId)) {
        const rInscription &d = membre->data;
        associations.insert(d.eleve.association.numec);
        infos.nom = d.relais.nom;
        infos.membres.description = addString(infos.membres.description,
                                              membre->getEleveDescription() + QStringLiteral(" (") +
                                                  d.eleve.genre.libelle_court + QLatin1Char(')'),
                                              QStringLiteral(" "));
        infos.membres.numecs = addString(infos.membres.numecs, d.eleve.numec_eleve, QStringLiteral(";"));
        const bool fille = membre->isFeminine();
        ++(fille ? infos.membres.filles : infos.membres.garcons);
        // Works on a copy, so the call cannot alter the categories held by the entry.
        rEleveCategories categories = d.eleve.categories;
        const QString categorie = getEleveCategorieLibelle(d.eleve.numec_eleve, categories, true);
        // B2 is tested before M2, and a label with neither is counted nowhere. The four category
        // counts can therefore add up to less than the number of members.
        if (categorie.contains(QLatin1String("B2")))
            ++(fille ? infos.categories.bf2 : infos.categories.bg2);
        else if (categorie.contains(QLatin1String("M2")))
            ++(fille ? infos.categories.mf2 : infos.categories.mg2);
    }
    // Gives "G", "F" or "GF", boys first, and nothing for a relay without members.
    infos.membres.genres = QString(infos.membres.garcons > 0 ? QStringLiteral("G") : QString()) +
                           (infos.membres.filles > 0 ? QStringLiteral("F") : QString());
    infos.associations.nb = int(associations.size());
    return infos;
}

QString TInscriptions::getRelaisFormatedCategory(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    const recRelaisInfos infos = getRelaisInformations(nRelaisId, nCompetitionId, nEpreuveId);
    // Girls come first here: two girls and one boy give "2F1G".
    return QString::number(infos.membres.filles) + QLatin1Char('F') + QString::number(infos.membres.garcons) +
           QLatin1Char('G');
}

QString TInscriptions::getRelaisMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    return getRelaisInformations(nRelaisId, nCompetitionId, nEpreuveId).membres.description;
}

QString TInscriptions::getRelaisNumecMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    return getRelaisInformations(nRelaisId, nCompetitionId, nEpreuveId).membres.numecs;
}

// Fills only the two counts and leaves the rest of the structure at its initial values. The
// maximum applies to each side separately: with 5 girls, 1 boy and a maximum of 4, the result is 4
// and 1, not 4 in total.
recRelaisInfos TInscriptions::getRelaisNbMembres(int nRelaisId, int nCompetitionId, int nEpreuveId, int nMaximum) const
{
    recRelaisInfos infos;
    for (const TInscription *membre : relaisMembres(nRelaisId, nCompetitionId, nEpreuveId))
        ++(membre->isFeminine() ? infos.membres.filles : infos.membres.garcons);
    infos.membres.filles = std::min(infos.membres.filles, nMaximum);
    infos.membres.garcons = std::min(infos.membres.garcons, nMaximum);
    return infos;
}

QString TInscriptions::getRelaisCategories(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    // The position of a letter is also its slot in counts, so adding a letter means enlarging the
    // array and the last loop. Members in categories C, M and M give "MMC": the output follows the
    // order of the letters, not that of the members. A category outside them is left out.
    static const QString letters = QStringLiteral("PBMCJ");
    int counts[5] = {0, 0, 0, 0, 0};
    for (const TInscription *membre : relaisMembres(nRelaisId, nCompetitionId, nEpreuveId)) {
        const rEleve &e = membre->data.eleve;
        const int i = int(letters.indexOf(getHighterCategorieEleve(e.numec_eleve, e.categories, false)));
        if (i >= 0)
            ++counts[i];
    }
    QString s;
    for (int i = 0; i < 5; ++i)
        s += QString(counts[i], letters.at(i));
    return s;
}

void TInscriptions::getInscriptionsRelaisMembres(int nRelaisId, int nCompetitionId, int nEpreuveId)
{
    // Replaces the previous selection. The pointers belong to the list, and deleteItem takes an
    // entry out of this selection before destroying it.
    lMembresRelais = relaisMembres(nRelaisId, nCompetitionId, nEpreuveId);
}

// Compares the marks that the sport reads for each member in the given round and try. A null date
// takes the members of all days. EMPTY_INT_ID comes back when no member has a mark that the rules
// prefer to it.
int TInscriptions::getRelaisBestPerf(int nCompetitionId, int nEpreuveId, bool bSecondEssai, int nTour, int nNbTours,
                                     int nRelaisId, TDateTime dtJournee) const
{
    const ISportLecture &lecture = sportLectureOuNeutre(kind());
    const ISportRules &rules = sportRules(kind());
    int best = EMPTY_INT_ID;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.relais.id != nRelaisId || !item(i)->isSameInscription(nCompetitionId, nEpreuveId, dtJournee))
            continue;
        const int perf = lecture.relaisPerf(d, nTour, nNbTours, bSecondEssai);
        // the best by the mark's own kind: the fastest time, the longest distance
        if (rules.marque(d).meilleure(perf, best))
            best = perf;
    }
    return best;
}

// Finds the member with the best seeding mark and returns that member's tie-break priority, not
// the mark. The mark must be read from the same round as the priority, which is why both are
// chosen together.
int TInscriptions::getRelaisBestPerfPriorite(int nCompetitionId, int nEpreuveId, int nTour, int nNbTours, int nRelaisId,
                                             TDateTime dtJournee) const
{
    const ISportRules &rules = sportRules(kind());
    int best = 0;
    int priorite = 0;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.relais.id != nRelaisId || !item(i)->isSameInscription(nCompetitionId, nEpreuveId, dtJournee))
            continue;
        int perf = 0;
        int prio = 0;
        // Round 1 uses the reference, which has no priority, so the result is 0. Round 2 of 2
        // reads the semi-final slot, while round 2 of 3 or round 3 reads the series slot. Any
        // other round number leaves both values at 0.
        if (nTour == 1) {
            perf = d.tours.serie.reference;
        } else if (nTour == 2 && nNbTours == 2) {
            perf = d.tours.demi.performance;
            prio = d.tours.demi.exaequo_priorite;
        } else if (nTour == 2 || nTour == 3) {
            perf = d.tours.serie.performance;
            prio = d.tours.serie.exaequo_priorite;
        }
        // the priority of the member whose mark seeds the relay
        if (rules.marque(d).meilleure(perf, best)) {
            best = perf;
            priorite = prio;
        }
    }
    return priorite;
}

bool TInscriptions::isCorrectRelaisWith(const TInscription *inscription, int nRelaisId, int nCompetitionId,
                                        int nEpreuveId, const QString &sCompetition, const QString &sEpreuve) const
{
    // With an entry, the answer is its stored state, which may throw if undefined, and
    // igRecRelaisCorrect keeps the result of an earlier check. Only the path without an entry runs
    // the sport's checker and refreshes it.
    if (inscription)
        return inscription->isCorrectRelais();
    igRecRelaisCorrect = inscriptionsSportHooks(kind()).relaisChecker(*this)(nCompetitionId, nEpreuveId, sCompetition,
                                                                             sEpreuve, nRelaisId);
    return igRecRelaisCorrect.status;
}

int TInscriptions::countRelais(int nCompetitionId, int nEpreuveId) const
{
    // The set keeps one identifier per relay however many members it has: active entries with
    // relays 4, 4, 7 and 0 count as 2.
    QSet<int> relais;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        // an entry without relay is not a relay of its own
        if (d.flag_actif == INSCRIPTION_ETAT_ACTIVE && d.competition.id == nCompetitionId &&
            d.epreuve.id == nEpreuveId && d.relais.id > 0)
            relais.insert(d.relais.id);
    }
    return int(relais.size());
}

QString TInscriptions::getEtatSerieStr(int nCompetitionId, int nEpreuveId) const
{
    // This table both selects the states reported and fixes their order in the text. A state
    // missing from it is ignored, even when the sport returns it.
    static const int order[] = {
        PARTICIPANT_ETAT_ABANDON,           PARTICIPANT_ETAT_ABSENT,      PARTICIPANT_ETAT_DISQUALIFIE,
        PARTICIPANT_ETAT_HORS_CONCOURS,     PARTICIPANT_ETAT_NON_PARTANT, PARTICIPANT_ETAT_NON_CLASSE,
        PARTICIPANT_ETAT_DISQUALIFIE_TENUE, PARTICIPANT_ETAT_FORFAIT,     PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE};
    // Each state keeps a set of identifiers rather than a counter, so the same identifier with the
    // same state in two rounds counts once. With two different states, it counts under each.
    QHash<int, QSet<QString>> byEtat;
    const auto note = [&byEtat](int etat, int identifiant) {
        if (std::find(std::begin(order), std::end(order), etat) != std::end(order))
            byEtat[etat].insert(leadPrefixeIntChar(identifiant, 12));
    };
    const ISportLecture &lecture = sportLectureOuNeutre(kind());
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId)
            continue;
        const TEtatsInscription e = lecture.etatsInscription(d);
        for (int etat : e.etats)
            note(etat, e.identifiant);
    }
    QStringList parts;
    for (int etat : order)
        if (!byEtat.value(etat).isEmpty())
            parts << getParticipantEtat(etat, true, kind()) + QLatin1Char('=') +
                         QString::number(byEtat.value(etat).size());
    return parts.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- checks

void TInscriptions::checkInscriptionsIndividuellesEtRelais(QStringList *feedback) const
{
    // Two passes are needed because a student's individual entry may come before the relay one in
    // the list. The first pass keeps one active relay entry per student, the first met; the second
    // reports each active individual entry of those students against it.
    QHash<QString, const TInscription *> relais;
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.flag_actif != 0 && d.competition.is_relais && !relais.contains(d.eleve.numec_eleve))
            relais.insert(d.eleve.numec_eleve, item(i));
    }
    const QString indent = QStringLiteral("       -> ");
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        if (d.flag_actif == 0 || d.competition.is_relais)
            continue;
        const TInscription *r = relais.value(d.eleve.numec_eleve);
        if (!r)
            continue;
        const QString relaisCompetition = r->data.competition.libelle + QLatin1Char('/') + r->data.epreuve.libelle;
        addFeedback(feedback, item(i)->getEleveDescriptionAndCompetition(false));
        // A relay competition does not imply a relay: with identifier 0 the student is entered but
        // belongs to no team of runners, and the report says so instead of naming a relay.
        if (r->data.relais.id != 0) {
            addFeedback(feedback, indent + QStringLiteral("Inscription en individuel et en relais"));
            addFeedback(feedback, indent + QStringLiteral("Nom du relais : ") + r->data.relais.nom +
                                      QStringLiteral(", ") + relaisCompetition);
        } else {
            addFeedback(feedback, indent + QStringLiteral("Inscrit dans la compétition : ") + relaisCompetition);
            addFeedback(feedback, indent + QStringLiteral("Membre d'aucun relais"));
        }
    }
}

void TInscriptions::checkInscriptionsIncompletes(bool bRemove, QStringList *feedback) const
{
    Q_UNUSED(bRemove);
    const ISportLecture &lecture = sportLectureOuNeutre(igCurrentChampionnat.getChampionnatSport());
    // A text here means that the sport does not handle this check. It is reported once and the
    // entries are not examined, instead of repeating it for each.
    if (const QString nonGeree = lecture.incompletudeNonGeree(); !nonGeree.isEmpty()) {
        addFeedback(feedback, nonGeree);
        return;
    }
    for (int i = 0; i < count(); ++i) {
        const rInscription &d = item(i)->data;
        const QString erreurs = lecture.incompletude(d);
        if (erreurs.isEmpty())
            continue;
        const QString competition = d.competition.libelle + QLatin1Char('/') + d.epreuve.libelle +
                                    (d.competition.is_relais ? QStringLiteral(" (relais) ") : QString());
        const QString personne = QStringLiteral(" : ") + item(i)->getEleveDescription();
        // Padding the first two columns to 50 and 30 lines the errors up under each other.
        // Inactive entries are reported like the others.
        addFeedback(feedback, leadSuffixeSpaceChar(competition, 50) + leadSuffixeSpaceChar(personne, 30) + erreurs);
    }
}

namespace {

// A value typed in one of the entry's rounds, wherever its kind keeps them.
bool aUnResultatSaisi(const rInscription &r)
{
    return sportLectureOuNeutre(igCurrentChampionnat.getChampionnatSport()).resultatSaisi(r);
}

} // namespace

// With a single entry given, names its association, or uses the numec when the name is empty, and
// does not read the list. Otherwise it counts the distinct associations: ten entries from three
// associations give a count of 3.
QString associationsText(const QVector<const TInscription *> &entries, const rInscription *one)
{
    if (one)
        return QStringLiteral("l'association ") +
               (one->eleve.association.nom.isEmpty() ? one->eleve.association.numec : one->eleve.association.nom);
    QSet<QString> associations;
    for (const TInscription *i : entries)
        associations.insert(i->data.eleve.association.numec);
    return getTextTools_Nombre(int(associations.size()), QStringLiteral("association"));
}

// Explains why no team was formed by trying the causes from the most basic to the most general: no
// entry, no result, the reasons supplied by the caller, no sub-championship, then a plain count.
// Only the first that applies is worded. The text in ensuite ends each message that asks for a
// correction.
QString aucuneEquipeFormeeMessage(const QVector<const TInscription *> &entries, const QString &qui,
                                  const QString &ensuite, const QStringList &raisons)
{
    const auto avecResultat = std::count_if(entries.cbegin(), entries.cend(),
                                            [](const TInscription *i) { return aUnResultatSaisi(i->data); });
    const QString entete = QStringLiteral("Aucune équipe n'a pu être formée pour ") + qui + QStringLiteral(" : ");
    if (entries.isEmpty())
        return entete + QStringLiteral("aucune inscription.");
    // Must come before the sub-championship test, which would also hold when no entry has a result
    // and would then blame the wrong cause.
    if (avecResultat == 0)
        return entete + QStringLiteral("aucune performance n'est encore saisie (") +
               getTextTools_Nombre(int(entries.size()), QStringLiteral("inscription")) +
               QStringLiteral(").\r\nUne équipe se forme avec les performances de ses membres : saisissez-les, puis ") +
               ensuite + QLatin1Char('.');
    // The heading ends with a space meant for text on the same line; it is trimmed because the
    // reasons start on a new line, one per dash.
    if (!raisons.isEmpty())
        return entete.trimmed() + QStringLiteral("\r\n- ") + raisons.join(QStringLiteral("\r\n- ")) +
               QStringLiteral("\r\nComplétez les performances ou les inscriptions qui manquent, puis ") + ensuite +
               QLatin1Char('.');
    // a team ranks within its members' sub-championship: entries without one form none
    const bool sansSousChampionnat = std::none_of(entries.cbegin(), entries.cend(), [](const TInscription *i) {
        return aUnResultatSaisi(i->data) && !isEmptyIntValue(i->data.sous_championnat.id);
    });
    // At least one entry has a result here, so the condition means that all of those lack a
    // sub-championship. A single entry with both is enough to move on to the last message.
    if (sansSousChampionnat)
        return entete + QStringLiteral("aucune des inscriptions qui ont une performance (") +
               getTextTools_Nombre(int(avecResultat), QStringLiteral("inscription")) +
               QStringLiteral(") n'a de sous-championnat.\r\nUne équipe se classe dans le sous-championnat de ses "
                              "membres : donnez-en un à leurs inscriptions (gestion des participants, « Gestion des "
                              "sous-championnats... »), puis ") +
               ensuite + QLatin1Char('.');
    // Nothing more precise was found, so the message gives the proportion: with results on 5 of 12
    // entries, it states 5 out of 12 and points to the team size and the missing performances.
    return entete + QStringLiteral("des performances sont saisies pour ") +
           getTextTools_Nombre(int(avecResultat), QStringLiteral("inscription")) + QStringLiteral(" sur ") +
           QString::number(entries.size()) +
           QStringLiteral(", ce qui ne complète aucune équipe.\r\nVérifiez le nombre d'élèves par équipe dans la "
                          "configuration du championnat et les performances manquantes, puis ") +
           ensuite + QLatin1Char('.');
}
