/*
 * Groups active entries by swimmer, then tests each group's counts against fixed limits and writes
 * French lines for a swimmer who breaks one. The validate overloads all end in the one taking
 * const pointers, which empties items, fills it through add and closes with report. The index
 * reads a list once, then runs that same check for one student at a time and keeps the verdict.
 * Both classes hold plain pointers to the entries, so the entries must outlive them.
 */
#include "sports/swimming/rules/rgNatationInscriptions.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/uNatationKinds.h"

namespace {

// The bars keep neighbouring ids apart: relay 1 in competition 23 and event 4 gives "1|23|4",
// relay 12 in competition 3 gives "12|3|4", while bare digits would give "1234" for both.
QString inscriptionRelaisKey(int nRelaisId, int nCompetitionId, int nEpreuveId)
{
    return QStringLiteral("%1|%2|%3").arg(nRelaisId).arg(nCompetitionId).arg(nEpreuveId);
}

// A static list, so that of() can return a reference that stays valid for a student who has no
// active entry.
const QVector<const TInscription *> &aucune()
{
    static const QVector<const TInscription *> empty;
    return empty;
}

} // namespace

// ---------------------------------------------------------------- index

TRgNatationInscriptionsIndex::TRgNatationInscriptionsIndex(const TInscriptions &inscriptions)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription *inscription = inscriptions.item(i);
        const rInscription &r = inscription->data;
        // An inactive entry is left out of the student's list, so it never weighs on his limits,
        // yet the relay test below still records him as a member. A relay id of 0 or less means
        // the entry belongs to no relay.
        if (r.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            FParEleve[r.eleve.numec_eleve].append(inscription);
        if (r.relais.id > 0)
            FRelaisMembres[inscriptionRelaisKey(r.relais.id, r.competition.id, r.epreuve.id)].append(
                r.eleve.numec_eleve);
    }
}

const QVector<const TInscription *> &TRgNatationInscriptionsIndex::of(const QString &sNumec) const
{
    // The iterator gives access to the stored list itself; value() would return a temporary, and
    // the reference handed back would dangle.
    const auto found = FParEleve.constFind(sNumec);
    return found == FParEleve.constEnd() ? aucune() : *found;
}

QStringList TRgNatationInscriptionsIndex::relaisNumecMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const
{
    return FRelaisMembres.value(inscriptionRelaisKey(nRelaisId, nCompetitionId, nEpreuveId));
}

bool TRgNatationInscriptionsIndex::isCorrect(const QString &sNumec) const
{
    // A verdict is fixed at the first question and depends on igCurrentChampionnat at that moment,
    // so an index must be rebuilt after a change of championship or of entries.
    const auto found = FVerdicts.constFind(sNumec);
    if (found != FVerdicts.constEnd())
        return *found;
    TRgNatationInscriptions check;
    const bool bCorrect = check.validate(of(sNumec), sNumec);
    FVerdicts.insert(sNumec, bCorrect);
    return bCorrect;
}

// ---------------------------------------------------------------- check

bool TRgNatationInscriptions::validate(const TInscriptions *inscriptions, const QString &sNumec)
{
    QVector<const TInscription *> list;
    if (inscriptions) {
        list.reserve(inscriptions->count());
        for (int i = 0; i < inscriptions->count(); ++i)
            list.append(inscriptions->item(i));
    }
    return validate(list, sNumec);
}

bool TRgNatationInscriptions::validate(const QVector<TInscription *> *inscriptions, const QString &sNumec)
{
    QVector<const TInscription *> list;
    if (inscriptions)
        for (const TInscription *inscription : *inscriptions)
            list.append(inscription);
    return validate(list, sNumec);
}

bool TRgNatationInscriptions::validate(const QVector<const TInscription *> &inscriptions, const QString &sNumec)
{
    items.clear();
    // The relay category limits concern the Elite and Promotionnel kinds. For another kind the two
    // category lists stay empty, so their rules in erreur cannot fire.
    const bool bElite = isNatationElite(igCurrentChampionnat);
    const bool bCategories = bElite || isNatationPromotionnel(igCurrentChampionnat);
    for (const TInscription *inscription : inscriptions) {
        if (!inscription)
            continue;
        const rInscription &r = inscription->data;
        if (!sNumec.isEmpty() && r.eleve.numec_eleve != sNumec)
            continue;
        if (r.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            add(*inscription, bCategories, bElite);
    }
    return report();
}

void TRgNatationInscriptions::add(const TInscription &inscription, bool bCategories, bool bElite)
{
    const rInscription &r = inscription.data;
    // The numec at the end keeps two swimmers with the same surname and first name in separate
    // items.
    const QString sKey = r.eleve.nom + r.eleve.prenom + r.eleve.numec_eleve;
    int index = items.indexOf(sKey);
    if (index < 0) {
        auto item = std::make_shared<TRgNatationInscriptionItems>();
        item->eleve.nom = r.eleve.nom;
        item->eleve.prenom = r.eleve.prenom;
        item->eleve.numec = r.eleve.numec_eleve;
        item->association.sigle = r.eleve.association.sigle;
        item->association.nom = r.eleve.association.nom;
        index = items.add(sKey, item);
    }
    TRgNatationInscriptionItems &item = *items.object(index);
    if (!r.competition.is_relais) {
        item.individuel.append(&inscription);
        return;
    }
    item.relais.append(&inscription);
    if (!bCategories)
        return;
    // The label tests receive the cleaned token, not the raw label. A relay joins at most one
    // category, and one that matches neither still counts in item.relais.
    const QString up = cleanStringToToken(r.epreuve.libelle);
    if (bElite ? natationEliteEpreuveIsRelaisNL(up) : natationPromotionnelEpreuveIsRelaisNL(up))
        item.categorie_relais.r_nage_libre.append(&inscription);
    else if (bElite ? natationEliteEpreuveIsRelais4N(up) : natationPromotionnelEpreuveIsRelais4N(up))
        item.categorie_relais.r_4_nages.append(&inscription);
}

QString TRgNatationInscriptions::erreur(const TRgNatationInscriptionItems &item)
{
    // The first broken rule wins, so the order of the tests picks the message. Three individual
    // swims with two freestyle relays report "3 nages individuelles + 2 relais", not the freestyle
    // excess. Four individual swims with two relays of different categories miss the "== 3" test
    // and are caught by the last one. Three individual swims with one relay pass.
    const qsizetype nRelais = item.relais.size();
    const qsizetype nIndividuel = item.individuel.size();
    if (nRelais >= 3)
        return QStringLiteral("INCORRECT : 3 relais (et +)");
    if (nRelais == 2 && nIndividuel == 3)
        return QStringLiteral("INCORRECT : 3 nages individuelles + 2 relais");
    if (item.categorie_relais.r_nage_libre.size() >= 2)
        return QStringLiteral("INCORRECT : trop de relais nages libres");
    if (item.categorie_relais.r_4_nages.size() >= 2)
        return QStringLiteral("INCORRECT : trop de relais 4 nages");
    if (nIndividuel >= 4)
        return QStringLiteral("INCORRECT : 4 nages individuelles et +");
    return {};
}

bool TRgNatationInscriptions::report()
{
    bool bCorrect = true;
    for (int i = 0; i < items.count(); ++i) {
        const TRgNatationInscriptionItems &item = *items.object(i);
        const QString sErreur = erreur(item);
        if (sErreur.isEmpty())
            continue;
        bCorrect = false;
        // A faulty swimmer takes one line for his identity, one for the rule and one per entry:
        // three individual swims and two relays make seven lines.
        feedbacks << item.eleve.numec + QStringLiteral(" - ") + item.eleve.nom + QLatin1Char(' ') + item.eleve.prenom +
                         QStringLiteral(" - ") + item.association.sigle + QLatin1Char(' ') + item.association.nom;
        feedbacks << QStringLiteral("     ") + sErreur;
        for (const TInscription *inscription : item.individuel)
            feedbacks << QStringLiteral("     individuel : ") + inscription->data.competition.libelle +
                             QStringLiteral(", ") + inscription->data.epreuve.libelle;
        for (const TInscription *inscription : item.relais)
            feedbacks << QStringLiteral("     relais     : ") + inscription->data.competition.libelle +
                             QStringLiteral(", ") + inscription->data.epreuve.libelle + QStringLiteral(" [") +
                             inscription->data.relais.nom + QLatin1Char(']');
    }
    // A caller thus finds at least one line to show, even when no entry was examined.
    if (feedbacks.isEmpty())
        feedbacks << QStringLiteral("Toutes les inscriptions sont correctes");
    return bCorrect;
}
