/*
 * Converts the performances record to and from its stored text and gives indexed access to its
 * slots. Reading empties the record, splits the text into items and picks a decoder by the first
 * letter; both decoders write through setPerformances, which finds the slot through bloc, voie or
 * vitesse. These three return null for an index without a slot, and the write is then dropped.
 * Writing walks the slots in a fixed order, so the index numbers it prints must stay the ones
 * those lookups accept.
 */
#include "sports/climbing/rules/rgEscaladePerformances.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uResultats.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"

namespace {

recEscaladeBloc *blocs(recEscaladePerformances &rec, int i)
{
    // The index is zero-based and unchecked here; bloc tests the 1 to 5 range before it subtracts
    // 1.
    recEscaladeBloc *all[] = {&rec.bloc_1, &rec.bloc_2, &rec.bloc_3, &rec.bloc_4, &rec.bloc_5};
    return all[i];
}

recEscaladeVoie *voies(recEscaladePerformances &rec, int i)
{
    recEscaladeVoie *all[] = {&rec.voie_1, &rec.voie_2, &rec.voie_3, &rec.voie_4, &rec.voie_5};
    return all[i];
}

// A value that is not a number reads 0, as the entry window always wrote numbers.
int valeur(const QString &s)
{
    return s.toInt();
}

void ignore(QStringList *feedback, const QString &sItem)
{
    if (feedback)
        feedback->append(QStringLiteral("Performance d'escalade illisible ignorée : « %1 »").arg(sItem));
}

// A pair that cannot be read keeps the value read last for its position
// within the same text (0 before any), hence the values carried along.
bool decodeBloc(const QString &sItem, int (&v)[3], recEscaladePerformances &rec)
{
    // "B1:1|3:2|4:T|5" splits at the colons into "B1", "1|3", "2|4" and "T|5", hence the four
    // parts of a well-formed boulder.
    const QStringList parts = sItem.split(SEPARATEUR_SOUS_VALEUR);
    if (parts.size() != 4)
        return false;
    for (int i = 1; i < 4; ++i) {
        const QStringList pair = parts.at(i).split(SEPARATEUR_VALEUR);
        if (pair.size() != 2)
            continue;
        // A label other than 1 or 2 falls to the top, so "T" is not tested by name.
        const int n = pair.at(0) == u"1" ? 0 : pair.at(0) == u"2" ? 1 : 2;
        // v belongs to the caller and outlives the item: after a B1 with 3, 4 and 5, the text
        // "B2:1|1:2:T|2" stores 1, 4 and 2.
        v[n] = valeur(pair.at(1));
    }
    TRgEscaladePerformances::setPerformances(mcp_Bloc, strToIntForced(parts.at(0)), v[0], v[1], v[2], rec);
    return true;
}

bool decodeValeur(enumModeCordee mode, const QString &sItem, recEscaladePerformances &rec)
{
    const QStringList pair = sItem.split(SEPARATEUR_VALEUR);
    if (pair.size() != 2)
        return false;
    // The result tells that the item had the right shape; an index without a slot still counts as
    // read.
    TRgEscaladePerformances::setPerformances(mode, strToIntForced(pair.at(0)), valeur(pair.at(1)), 0, 0, rec);
    return true;
}

} // namespace

recEscaladeBloc *TRgEscaladePerformances::bloc(recEscaladePerformances &rec, int nIndex)
{
    return nIndex >= 1 && nIndex <= 5 ? blocs(rec, nIndex - 1) : nullptr;
}

recEscaladeVoie *TRgEscaladePerformances::voie(recEscaladePerformances &rec, int nIndex)
{
    return nIndex >= 1 && nIndex <= 5 ? voies(rec, nIndex - 1) : nullptr;
}

recEscaladeVitesse *TRgEscaladePerformances::vitesse(recEscaladePerformances &rec, int nIndex)
{
    // 11 and 21 are the numbers that convertRecToStr writes after the S.
    if (nIndex == 11)
        return &rec.vitesse_1;
    if (nIndex == 21)
        return &rec.vitesse_2;
    return nullptr;
}

QString TRgEscaladePerformances::getLabelVoie(int nVoie, int nTypeVoie)
{
    if (nTypeVoie == 0)
        return nVoie == 1 ? QStringLiteral("Voie 1") : QStringLiteral("Voie 2");
    return nVoie == 1 ? QStringLiteral("Voie A") : QStringLiteral("Voie B");
}

void TRgEscaladePerformances::clear(recEscaladePerformances &rec)
{
    for (int i = 1; i <= 5; ++i) {
        // The pointers are dereferenced without a null test because the loop stays within 1 to 5.
        recEscaladeBloc &b = *bloc(rec, i);
        b.section1 = b.section2 = b.top = b.rang = EMPTY_INT_ID;
        recEscaladeVoie &v = *voie(rec, i);
        v.valeur = v.rang = EMPTY_INT_ID;
    }
    rec.vitesse_1.performance = rec.vitesse_2.performance = EMPTY_INT_ID;
}

QString TRgEscaladePerformances::convertRecToStr(const recEscaladePerformances &rec)
{
    // bloc and voie take a non-const record, so the lookups run on a copy.
    recEscaladePerformances r = rec;
    QString s;
    for (int i = 1; i <= 5; ++i) {
        const recEscaladeBloc &b = *bloc(r, i);
        s += QStringLiteral("B%1:1|%2:2|%3:T|%4;").arg(i).arg(b.section1).arg(b.section2).arg(b.top);
    }
    for (int i = 1; i <= 5; ++i)
        s += QStringLiteral("V%1|%2;").arg(i).arg(voie(r, i)->valeur);
    s += QStringLiteral("S11|%1;S21|%2;").arg(rec.vitesse_1.performance).arg(rec.vitesse_2.performance);
    return s;
}

void TRgEscaladePerformances::convertStrToRec(const QString &sPerformance, recEscaladePerformances &rec,
                                              QStringList *feedback)
{
    // Emptying first means that a slot whose item is absent from the text ends up empty instead of
    // keeping its earlier value.
    clear(rec);
    int blocValues[3] = {0, 0, 0};
    // Skipping empty parts drops the piece after the last ";" and guarantees that sItem.at(0) has
    // a character to read.
    const QStringList items = sPerformance.split(SEPARATEUR_EPREUVE, Qt::SkipEmptyParts);
    for (const QString &sItem : items) {
        bool bRead = false;
        switch (sItem.at(0).unicode()) {
        case u'B':
            bRead = decodeBloc(sItem, blocValues, rec);
            break;
        case u'V':
            bRead = decodeValeur(mcp_Voie, sItem, rec);
            break;
        case u'S':
            bRead = decodeValeur(mcp_Vitesse, sItem, rec);
            break;
        default:
            break;
        }
        if (!bRead)
            ignore(feedback, sItem);
    }
}

recEscaladeBloc TRgEscaladePerformances::getPerformances(enumModeCordee mode, int nIndex,
                                                         const recEscaladePerformances &rec, recEscaladeBloc result)
{
    recEscaladePerformances r = rec;
    // A boulder replaces the whole result. A route or a run sets value alone, so top stays empty
    // and the other fields keep what the caller passed in; an unknown index gives back the
    // caller's result with top emptied.
    result.top = EMPTY_INT_ID;
    switch (mode) {
    case mcp_Bloc:
        if (const recEscaladeBloc *b = bloc(r, nIndex))
            result = *b;
        break;
    case mcp_Voie:
        if (const recEscaladeVoie *v = voie(r, nIndex))
            result.value = v->valeur;
        break;
    case mcp_Vitesse:
        if (const recEscaladeVitesse *v = vitesse(r, nIndex))
            result.value = v->performance;
        break;
    }
    return result;
}

void TRgEscaladePerformances::setPerformances(enumModeCordee mode, int nIndex, int nValue1, int nValue2, int nValue3,
                                              recEscaladePerformances &rec)
{
    switch (mode) {
    case mcp_Bloc:
        if (recEscaladeBloc *b = bloc(rec, nIndex)) {
            b->section1 = nValue1;
            b->section2 = nValue2;
            b->top = nValue3;
        }
        break;
    // Routes and runs store nValue1 alone; decodeValeur passes 0 for the other two.
    case mcp_Voie:
        if (recEscaladeVoie *v = voie(rec, nIndex))
            v->valeur = nValue1;
        break;
    case mcp_Vitesse:
        if (recEscaladeVitesse *v = vitesse(rec, nIndex))
            v->performance = nValue1;
        break;
    }
}

bool TRgEscaladePerformances::updateResultats(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                              const QString &sPerformance)
{
    return insertOrUpdateResultatCurrentChampionnat(sEleveNumec, nCompetitionId, nEpreuveId, sPerformance,
                                                    TYPE_RESULTAT_ESCALADE_PERFORMANCES);
}
