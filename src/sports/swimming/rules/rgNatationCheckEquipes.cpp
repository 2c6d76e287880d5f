/*
 * Sorts swimming entries into a team's relay and stroke lists, judges the team on them, and
 * collects each member's points for verification. Entries come in two ways that must both happen
 * before check: the addMembre methods register students by numec, the dispatch methods file the
 * entries themselves. Pruning takes entries out of the stroke lists and then brings the member
 * lists back in line through removeNumec. The lists hold pointers to the caller's entries, which
 * must therefore outlive the team. The points classes at the end are separate: they store one
 * result per stroke on the member and the relay results on the team.
 */
#include "sports/swimming/rules/rgNatationCheckEquipes.h"

#include "core/uDebugLog.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"

namespace {

// Bounds on the entries per stroke, both inclusive. dispatchInscription uses the same maximum, so
// a list filled through it stops at 3 and cannot raise the "trop de cotations" error; a larger
// nMaximum given to dispatchInscriptionEx can.
constexpr int MIN_COTATIONS = 1;
constexpr int MAX_COTATIONS = 3;

struct TNageCheck {
    eNatationNage nage;
    const char *nom;
};

// The strokes of the check, in its order; the open stroke is Elite's alone.
constexpr TNageCheck NAGES[] = {
    {nn_Papillon, "Papillon"},         {nn_Dos, "Dos"},      {nn_Brasse, "Brasse"}, {nn_NageLibre, "Nage Libre"},
    {nn_4Nages, "4 Nages Individuel"}, {nn_Open, "200 Open"}};

// The order in which the pruning walks the stroke lists.
constexpr eNatationNage ORDRE_SUPPRESSION[] = {nn_Open, nn_Papillon, nn_Dos, nn_Brasse, nn_NageLibre, nn_4Nages};

// The "(Hors-relais)" mark comes from the registered relay members, not from the relay lists, so
// addMembreRelais must have run for the line to be right.
QString ligneMembre(const TNatationCheckEquipe &equipe, const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    QString s = QStringLiteral("      ") + r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom;
    if (!equipe.isMembreRelais(r.eleve.numec_eleve))
        s += QStringLiteral(" (Hors-relais)");
    return s;
}

} // namespace

// Gives the error for too few entries. check adds 1 to it for too many, so in the enum each
// "_trop" value must stay right behind its stroke.
enumNatationCheckEquipeError natationCheckEquipeErrorOf(eNatationNage nage)
{
    switch (nage) {
    case nn_Papillon:
        return nce_Papillon;
    case nn_Dos:
        return nce_Dos;
    case nn_Brasse:
        return nce_Brasse;
    case nn_NageLibre:
        return nce_NageLibre;
    case nn_4Nages:
        return nce_4Nages;
    default:
        return nce_Open;
    }
}

// ---------------------------------------------------------------- the team

rNatationEquipeRegles rNatationEquipeRegles::courantes()
{
    rNatationEquipeRegles r;
    r.elite = isNatationElite(igCurrentChampionnat);
    r.promotionnel = isNatationPromotionnel(igCurrentChampionnat);
    // The lower bound is the number of students the championship counts in a team's result, the
    // upper one the number it lets a team have.
    r.membresMin = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    r.membresMax = igCurrentChampionnat.getParamNbEleveParEquipeMax();
    return r;
}

TNatationCheckEquipe::TNatationCheckEquipe() = default;

TNatationCheckEquipe::TNatationCheckEquipe(const rNatationEquipeRegles &regles) : FRegles(regles) {}

// Rules given at construction win. Otherwise the current championship is read at the time of the
// call, so a change of championship shows up in the next check.
rNatationEquipeRegles TNatationCheckEquipe::regles() const
{
    return FRegles ? *FRegles : rNatationEquipeRegles::courantes();
}

QVector<TInscription *> &TNatationCheckEquipe::nage(eNatationNage n)
{
    // Reuses the const overload to keep a single switch; the cast takes back the const that
    // as_const has just added to this non-const object.
    return const_cast<QVector<TInscription *> &>(std::as_const(*this).nage(n));
}

// Takes the relays as well as the strokes. A value without its own case, nn_Relais4N included,
// gives the 4 Nages relay list.
const QVector<TInscription *> &TNatationCheckEquipe::nage(eNatationNage n) const
{
    switch (n) {
    case nn_Papillon:
        return individuel.vPapillon;
    case nn_Dos:
        return individuel.vDos;
    case nn_Brasse:
        return individuel.vBrasse;
    case nn_NageLibre:
        return individuel.vNage_Libre;
    case nn_4Nages:
        return individuel.v4_Nages;
    case nn_Open:
        return individuel.v200_Open;
    case nn_RelaisNL:
        return relais.rNageLibre;
    default:
        return relais.r4Nages;
    }
}

// Registers the student once as a relay member, however many relay entries he has, and passes the
// entry on to the base. The relay lists are not touched here: dispatchInscriptionEx fills them.
void TNatationCheckEquipe::addMembreRelais(const TInscription &inscription)
{
    const QString &numec = inscription.data.eleve.numec_eleve;
    if (!relais.membres.contains(numec))
        relais.membres << numec;
    addMembre(inscription);
}

// The individual counterpart of addMembreRelais. A student who swims both ends up in both member
// lists, which is what check expects of a relay swimmer.
void TNatationCheckEquipe::addMembreIndividuel(const TInscription &inscription)
{
    const QString &numec = inscription.data.eleve.numec_eleve;
    if (!individuel.membres.contains(numec))
        individuel.membres << numec;
    addMembre(inscription);
}

bool TNatationCheckEquipe::dispatchInscription(const TInscription &inscription, QStringList *feedback)
{
    return dispatchInscriptionEx(inscription, MAX_COTATIONS, feedback);
}

// Keeps a single entry per stroke: once a stroke has one, another participant is turned away with
// false.
bool TNatationCheckEquipe::dispatchFirstInscription(const TInscription &inscription, QStringList *feedback)
{
    return dispatchInscriptionEx(inscription, 1, feedback);
}

bool TNatationCheckEquipe::dispatchInscriptionEx(const TInscription &inscription, int nMaximum, QStringList *)
{
    const bool bElite = FRegles ? FRegles->elite : isNatationElite(igCurrentChampionnat);
    // Outside the Elite and Promotionnel kinds, individual entries are turned away at once, while
    // relay entries go on to be filed.
    if (!bElite && !(FRegles ? FRegles->promotionnel : isNatationPromotionnel(igCurrentChampionnat)) &&
        !inscription.data.competition.is_relais)
        return false;
    eNatationNage n = nn_Aucune;
    try {
        // The Elite flag takes part in finding the stroke, so the same labels may be read
        // differently from one kind to the other. An event outside the kind is logged and left
        // out, and the caller can go on with the next entry.
        n = natationNageOf(bElite, inscription.data.competition.libelle, inscription.data.epreuve.libelle);
    } catch (const ENatationCotation &e) {
        logIgnoredError(QStringLiteral("TNatationCheckEquipe.dispatchInscriptionEx"),
                        QStringLiteral("épreuve hors du type de championnat, hors de l'équipe"), e);
        return false; // an event the kind does not hold is no stroke of the team
    }
    // the lists hold the caller's entries, which it may change (export flags)
    auto *entry = const_cast<TInscription *>(&inscription);
    // Relay entries have neither a duplicate test nor a ceiling, and the answer is false even when
    // the entry was filed. A caller cannot read false as "not stored" for a relay.
    if (inscription.data.competition.is_relais) {
        if (n == nn_RelaisNL)
            relais.rNageLibre << entry;
        else if (n == nn_Relais4N)
            relais.r4Nages << entry;
        return false;
    }
    // The individual strokes take the enum values from 0 up to this bound, which is also what the
    // counting loops rely on. An entry not marked as relay but whose event is one stops here.
    if (n >= NB_NATATION_NAGES_INDIVIDUELLES)
        return false;
    QVector<TInscription *> &list = nage(n);
    // The duplicate test comes before the ceiling, so a participant already in a full list still
    // gets true. With a maximum of 1 and A in the list, A again gives true and B gives false.
    for (const TInscription *other : list)
        if (other->isSameInscriptionParticipantWith(inscription))
            return true;
    if (list.size() >= nMaximum)
        return false;
    list << entry;
    return true;
}

// Counts entries, not strokes: a student entered in Dos and in Brasse gives 2. removeNumec uses it
// to tell whether anything individual is left.
int TNatationCheckEquipe::countIndividuel(const QString &sNumec) const
{
    int n = 0;
    for (int i = 0; i < NB_NATATION_NAGES_INDIVIDUELLES; ++i)
        for (const TInscription *inscription : nage(eNatationNage(i)))
            n += inscription->data.eleve.numec_eleve == sNumec ? 1 : 0;
    return n;
}

int TNatationCheckEquipe::countRelais(const QString &sNumec) const
{
    int n = 0;
    for (const auto *list : {&relais.rNageLibre, &relais.r4Nages})
        for (const TInscription *inscription : *list)
            n += inscription->data.eleve.numec_eleve == sNumec ? 1 : 0;
    return n;
}

// Follows ORDRE_SUPPRESSION and stops after the first stroke where something matched, having
// removed every match in that stroke. One call thus empties one stroke at most. If the single
// match is a student entered in Dos and Brasse, the first call takes the Dos entry, the second the
// Brasse entry and the third answers false.
bool TNatationCheckEquipe::removeFromNages(const QString &sTrace, QStringList *feedback,
                                           const std::function<bool(const TInscription &)> &match)
{
    for (eNatationNage n : ORDRE_SUPPRESSION) {
        QVector<TInscription *> &list = nage(n);
        bool bRemoved = false;
        // Backwards, so that removing an entry does not shift those still to be visited.
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            TInscription *inscription = list[i];
            if (!match(*inscription))
                continue;
            addFeedback(feedback, sTrace + inscription->getEleveDescriptionAndCompetition(false));
            list.removeAt(i);
            // Has to come after removeAt: removeNumec counts what is left in the lists, and would
            // still find this entry if called earlier.
            removeNumec(*inscription, feedback);
            bRemoved = true;
        }
        if (bRemoved)
            return true;
    }
    return false;
}

bool TNatationCheckEquipe::removeIndividuel(const TInscription &inscription, QStringList *feedback)
{
    return removeFromNages(QStringLiteral("                    - Suppression individuelle : "), feedback,
                           [&](const TInscription &i) { return i.isSameInscriptionParticipantWith(inscription); });
}

// Membership is read from relais.membres, which the pruning leaves alone, so the test gives the
// same answer during the whole walk. Relay members must be registered beforehand, or their
// individual entries would be removed too.
bool TNatationCheckEquipe::removeHorsRelais(QStringList *feedback)
{
    return removeFromNages(QStringLiteral("                    - Suppression hors-relais : "), feedback,
                           [&](const TInscription &i) { return !isMembreRelais(i.data.eleve.numec_eleve); });
}

// A student leaves the individual members with his last individual entry, and the team only if no
// relay entry holds him either. After losing his one Dos swim, a relay swimmer is still in
// slMembres, and check then reports him as having no individual event.
void TNatationCheckEquipe::removeNumec(const TInscription &inscription, QStringList *)
{
    const QString numec = inscription.data.eleve.numec_eleve;
    if (countIndividuel(numec) > 0)
        return;
    individuel.membres.removeAll(numec);
    if (countRelais(numec) == 0) {
        const int i = slMembres.indexOf(numec);
        if (i >= 0)
            slMembres.removeAt(i);
    }
}

void TNatationCheckEquipe::fillAllIndividuel(TSortedStringList<TInscription *> &list) const
{
    for (int i = 0; i < NB_NATATION_NAGES_INDIVIDUELLES; ++i)
        for (TInscription *inscription : nage(eNatationNage(i))) {
            const rInscription &r = inscription->data;
            // The fixed width makes text order follow numeric order: 0950 sorts before 1020, while
            // plain 950 would sort after it. The competition, event and numec keep equal scores
            // apart.
            list.add(leadPrefixeIntChar(natationSeriePoints(*inscription), 4) +
                         leadPrefixeIntChar(r.competition.id, 4) + leadPrefixeIntChar(r.epreuve.id, 4) +
                         r.eleve.numec_eleve,
                     inscription);
        }
}

// Runs every test without stopping at the first failure, so the lines give the full picture. They
// are gathered first and then go as one block to the error list if any kind was raised, otherwise
// to the success list. Earlier feedback and errors are cleared on entry.
void TNatationCheckEquipe::check(TCheckEquipeFeedback &feedback)
{
    feedback.clear();
    erreurs.clear();
    QStringList lines{QStringLiteral("TNatationCheckEquipe : check equipe : ") + nom};
    // Adds a line and sets the kind's bit. Repeating a kind for detail lines, as for the names of
    // a team that is too large, adds text without changing the set.
    const auto erreur = [&](enumNatationCheckEquipeError kind, const QString &text) {
        lines << QStringLiteral("-> Configuration de l'équipe : ") + text;
        erreurs.include(kind);
    };

    const rNatationEquipeRegles r = regles();
    const int nMembres = countMembres();
    const int nMin = r.membresMin;
    const int nMax = r.membresMax;
    // Both limits are allowed sizes: with 4 and 8, teams of 4 to 8 students pass.
    if (nMembres < nMin)
        erreur(nce_MembresPeu, QStringLiteral("Pas assez de membre dans l'équipe (%1 < %2)").arg(nMembres).arg(nMin));
    else if (nMembres > nMax) {
        erreur(nce_MembresTrop, QStringLiteral("Trop de membre dans l'équipe (%1 > %2)").arg(nMembres).arg(nMax));
        for (int i = 0; i < slMembres.count(); ++i)
            erreur(nce_MembresTrop, slMembres.at(i));
    }

    if (relais.rNageLibre.isEmpty())
        erreur(nce_MembresRelais, QStringLiteral("Aucun membre dans le relais \"Nage Libre\" !!!"));
    if (relais.r4Nages.isEmpty())
        erreur(nce_MembresRelais, QStringLiteral("Aucun membre dans le relais \"4 Nages\" !!!"));

    bool bSansIndividuel = false;
    // Each registered relay member must also be an individual member. The entry looked up below
    // serves the wording of the message: the first match is kept, Nage Libre relay before 4 Nages,
    // and without one the numec stands in for the student's description.
    for (const QString &numec : std::as_const(relais.membres)) {
        if (isMembreIndividuel(numec))
            continue;
        const TInscription *entree = nullptr;
        for (const auto *list : {&relais.rNageLibre, &relais.r4Nages})
            for (const TInscription *inscription : *list)
                if (!entree && inscription->data.eleve.numec_eleve == numec)
                    entree = inscription;
        const QString nomRelais = entree ? entree->data.relais.nom : QString();
        const int idRelais = entree ? entree->data.relais.id : 0;
        const QString eleve = entree ? entree->getEleveDescription() : numec;
        erreur(nce_MembresRelais, QStringLiteral("Relais ") + nomRelais + QStringLiteral("[id:") +
                                      QString::number(idRelais) + QStringLiteral("] : le membre ") + eleve +
                                      QStringLiteral(" n'a pas d'épreuve individuelle !!"));
        bSansIndividuel = true;
    }
    if (bSansIndividuel)
        lines << QStringLiteral("   individuel : ") + individuel.membres.join(QStringLiteral(", "));

    const bool bElite = r.elite;
    for (const TNageCheck &n : NAGES) {
        if (n.nage == nn_Open && !bElite)
            continue;
        const QString sNom = QString::fromUtf8(n.nom);
        const QVector<TInscription *> &list = nage(n.nage);
        const auto count = list.size();
        const enumNatationCheckEquipeError kind = natationCheckEquipeErrorOf(n.nage);
        if (count > MAX_COTATIONS) {
            // The value after the stroke's own kind is its "_trop" kind: four Dos entries raise
            // nce_Dos + 1, which is nce_Dos_trop. None at all raises nce_Dos.
            erreur(enumNatationCheckEquipeError(kind + 1),
                   sNom + QStringLiteral(" : trop de cotations (%1 > max = %2)").arg(count).arg(MAX_COTATIONS));
            for (const TInscription *inscription : list)
                erreur(enumNatationCheckEquipeError(kind + 1),
                       QString(21, QLatin1Char(' ')) + inscription->getEleveDescription() + QStringLiteral(" : ") +
                           inscription->data.epreuve.libelle);
        } else if (count < MIN_COTATIONS)
            erreur(kind,
                   sNom + QStringLiteral(" : pas assez de cotations (%1 < min = %2)").arg(count).arg(MIN_COTATIONS));
        else
            lines << sNom + QStringLiteral(" : le nombre de cotations est correct ( (min = %1 <= %2 <= %3 = max )")
                                .arg(MIN_COTATIONS)
                                .arg(count)
                                .arg(MAX_COTATIONS);
    }

    (erreurs.isEmpty() ? feedback.succes : feedback.error) << lines;
}

void TNatationCheckEquipe::feedbackEquipes(QStringList *feedback) const
{
    if (!feedback)
        return;
    *feedback << QString(64, QLatin1Char('.'));
    *feedback << QStringLiteral("EQUIPE : ") + nom;
    *feedback << QStringLiteral("SOUS-CHAMPIONNAT : ") + QString::number(sous_championnat);
    // The relay's name and id are printed once, from the first entry of the list; an empty relay
    // shows its title alone.
    const auto relaisLines = [&](const QString &titre, const QVector<TInscription *> &list) {
        *feedback << titre;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const rInscription &r = list[i]->data;
            if (i == 0)
                *feedback << QStringLiteral("   *** ") + r.relais.nom + QStringLiteral(" [") +
                                 QString::number(r.relais.id) + QStringLiteral("] ***");
            *feedback << ligneMembre(*this, *list[i]);
        }
    };
    relaisLines(QStringLiteral("  Relais : Nage libre"), relais.rNageLibre);
    relaisLines(QStringLiteral("  Relais : 4 Nages"), relais.r4Nages);
    const auto nageLines = [&](const QString &titre, const QVector<TInscription *> &list) {
        *feedback << titre;
        for (const TInscription *inscription : list)
            *feedback << ligneMembre(*this, *inscription);
    };
    nageLines(QStringLiteral("  Papillon   : "), individuel.vPapillon);
    nageLines(QStringLiteral("  Dos        : "), individuel.vDos);
    nageLines(QStringLiteral("  Brasse     : "), individuel.vBrasse);
    nageLines(QStringLiteral("  Nage Libre : "), individuel.vNage_Libre);
    nageLines(QStringLiteral("  4 Nages    : "), individuel.v4_Nages);
    // Unlike the other strokes, whose title is printed even when empty, the open stroke appears
    // only if it has entries, as it belongs to Elite.
    if (!individuel.v200_Open.isEmpty())
        nageLines(QStringLiteral("  Open       : "), individuel.v200_Open);
}

// ---------------------------------------------------------------- the teams

void TNatationCheckEquipes::checkWithInscriptionRelais(TBaseCheckEquipe &equipe, const TInscription &inscription)
{
    // The cast relies on createNewEquipe building TNatationCheckEquipe objects; the two must
    // change together.
    static_cast<TNatationCheckEquipe &>(equipe).addMembreRelais(inscription);
}

void TNatationCheckEquipes::checkWithInscriptionIndividuel(TBaseCheckEquipe &equipe, const TInscription &inscription)
{
    static_cast<TNatationCheckEquipe &>(equipe).addMembreIndividuel(inscription);
}

std::unique_ptr<TBaseCheckEquipe> TNatationCheckEquipes::createNewEquipe()
{
    // Built without rules, so each team reads the current championship when it needs them.
    return std::make_unique<TNatationCheckEquipe>();
}

void TNatationCheckEquipes::checkWith(const TInscriptions &inscriptions, QStringList *feedbacks)
{
    // Required by the base call but not read afterwards. check clears the feedback it receives,
    // hence a fresh one for each team in the loop.
    TCheckEquipeFeedback last;
    TBaseCheckEquipes::checkWith(inscriptions, last);
    for (int i = 0; i < count(); ++i) {
        TCheckEquipeFeedback feedback;
        equipe(i)->check(feedback);
        feedback.toFeedbacks(feedbacks);
    }
}

// ---------------------------------------------------------------- points verification

TNatationCheckCotationsMembre::TNatationCheckCotationsMembre()
{
    // Each stroke keeps these starting values until setPerformance stores a swim for it.
    for (recCheckCotationsPerformance *p : {&pPapillon, &pDos, &pBrasse, &pNageLibre, &p4_Nages, &pOpen})
        *p = {-9999, 0, 0};
}

// Files one entry's time and points. A relay result goes to the team, since it belongs to all its
// swimmers, and does not raise the member's nombre_de_performance; an individual swim goes to the
// member's own stroke.
void TNatationCheckCotationsMembre::setPerformance(TRgBaseCheckCotationsEquipe &equipe, const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    const eNatationNage n = natationNageOf(inscription);
    if (n == nn_RelaisNL || n == nn_Relais4N || n == nn_Aucune) {
        if (!r.competition.is_relais)
            return;
        auto &e = static_cast<TNatationCheckCotationsEquipe &>(equipe);
        recCheckCotationsRelais &relais = n == nn_RelaisNL ? e.pRelaiNL : e.pRelai4N;
        relais.data.value = natationOf(r).serie.perf;
        relais.data.points = natationOf(r).serie.cotation.points;
        relais.tentative = QStringLiteral("F");
        // Each relay entry rewrites the shared result but adds its swimmer here. The address is
        // kept, so the entry must outlive the team.
        relais.membres.append(&inscription);
        return;
    }
    // An entry with no time and a zero etat has nothing to verify. A nonzero etat is recorded even
    // without a time.
    if (natationOf(r).serie.perf <= 0 && natationOf(r).serie.etat == 0)
        return;
    // Indexed by the stroke's enum value, so the order here must be that of eNatationNage. The
    // relays and nn_Aucune have already returned above.
    recCheckCotationsPerformance *p[] = {&pPapillon, &pDos, &pBrasse, &pNageLibre, &p4_Nages, &pOpen};
    *p[n] = {natationOf(r).serie.perf, natationOf(r).serie.cotation.points, natationOf(r).serie.etat};
    ++nombre_de_performance;
}

TNatationCheckCotationsEquipe::TNatationCheckCotationsEquipe()
{
    pRelaiNL.data = {-9999, 0, 0};
    pRelai4N.data = {-9999, 0, 0};
}

std::unique_ptr<TRgBaseCheckCotationsMembre> TNatationCheckCotationsEquipe::createNewMembre()
{
    return std::make_unique<TNatationCheckCotationsMembre>();
}

std::unique_ptr<TRgBaseCheckCotationsEquipe> TNatationCheckCotations::createNewEquipe()
{
    // setPerformance casts its team to this type, so the verification must create no other.
    return std::make_unique<TNatationCheckCotationsEquipe>();
}
