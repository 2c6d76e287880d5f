/*
 * Keeps the settings of a day in memory and moves them to and from stored key/value rows through
 * functions each sport registers. On loading, every row goes to the entry for its competition,
 * event, day and mode, created if absent, and the first registered key that matches reads it into
 * that entry. On writing, the function registered for the current championship's kind turns the
 * entry back into rows. Both registries are shared by all entries, so sports must register before
 * anything is loaded or written.
 */
#include "rules/uJourneesParametres.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aJourneesParametres.h"
#include "core/uKindTable.h"
#include "model/uChampionnats.h"

#include <QStringList>

#include <algorithm>

namespace {

TKindTable<TJourneeParametresRows> &registeredRows()
{
    // Built on the first call, so a sport registering during static initialisation finds the table
    // ready whatever the order of the source files.
    static TKindTable<TJourneeParametresRows> table;
    return table;
}

QVector<TJourneeParametreCle> &registeredCles()
{
    static QVector<TJourneeParametreCle> cles;
    return cles;
}

} // namespace

// The whole trimmed text must be a number: " 12 " gives 12, while "12h" or an empty text gives
// nDefault.
int journeeParametreInt(const QString &sValue, int nDefault)
{
    bool ok = false;
    const int n = sValue.trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

void registerJourneeParametresCles(const QVector<TJourneeParametreCle> &cles)
{
    QVector<TJourneeParametreCle> &registered = registeredCles();
    for (const TJourneeParametreCle &c : cles) {
        // Compares the addresses of the key texts, not their contents, since those strings may not
        // be constructed yet at registration. A replaced entry keeps its position, which matters
        // because initialise stops at the first match.
        const auto same = [&](const TJourneeParametreCle &r) { return r.cle == c.cle && r.contient == c.contient; };
        if (const auto it = std::find_if(registered.begin(), registered.end(), same); it != registered.end())
            *it = c;
        else
            registered.append(c);
    }
}

void TJourneeParametres::addMoment(const QString &sKey, const QString &sValue)
{
    auto m = std::make_shared<TJourneeMomentsParametres>();
    m->cle = sKey;
    m->valeur = sValue;
    parametres.moments.add(sValue, m);
}

void TJourneeParametres::initialise(const QString &sKey, const QString &sValue)
{
    // Registration order decides: a "contient" key registered earlier takes a row before an exact
    // key registered later.
    for (const TJourneeParametreCle &c : registeredCles())
        if (c.contient ? sKey.contains(*c.cle) : sKey == *c.cle) {
            c.lire(*this, sKey, sValue);
            return;
        }
}

QVector<QPair<QString, QString>> TJourneeParametres::rows() const
{
    // The kind comes from the current championship, not from this object; without a registered
    // function the list is empty and nothing is written.
    const TJourneeParametresRows *own = registeredRows().find(igCurrentChampionnat.getChampionnatSport());
    return own ? (*own)(*this) : QVector<QPair<QString, QString>>();
}

void registerKindJourneeParametres(eChampionnatSports kind, TJourneeParametresRows rows)
{
    registeredRows().set(kind, rows);
}

void TJourneeParametres::insertOrUpdate() const
{
    for (const auto &[k, v] : rows())
        insertOrUpdateJourneeParametre(structure, competition, epreuve, journee, mode, k, v);
}

void TJourneeParametres::replaceMoments(int nHeure, int nMinute, int nDecalage, const QString &sCleMoments,
                                        const QVector<QPair<QString, QString>> &moments)
{
    // Built apart so that an exception from the database call leaves this object untouched. Only
    // its parametres are filled: its competition, event, day and mode stay 0 when the sport's
    // function reads it in rows().
    TJourneeParametres nouveau;
    // Copies the end time too, which the caller does not give; only the start is then overwritten.
    nouveau.parametres.horaire = parametres.horaire;
    nouveau.parametres.horaire.debut = {nHeure, nMinute};
    nouveau.parametres.nb_decalage_passage_suivante = nDecalage;
    for (const auto &[cle, valeur] : moments)
        nouveau.addMoment(cle, valeur);
    replaceJourneeParametres(structure, competition, epreuve, journee, mode, sCleMoments, nouveau.rows());
    parametres.horaire = nouveau.parametres.horaire;
    parametres.nb_decalage_passage_suivante = nDecalage;
    parametres.moments = std::move(nouveau.parametres.moments);
}

void TJourneeParametres::deleteMoments() const
{
    QStringList keys;
    for (int i = 0; i < parametres.moments.count(); ++i)
        keys << parametres.moments.object(i)->cle;
    deleteJourneeParametres(structure, competition, epreuve, journee, mode, keys);
}

void TJourneesParametres::initialiseCurrentChampionnat()
{
    initialise(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
}

void TJourneesParametres::initialise(const QString &sStructureNumec, int nChampionnatId)
{
    request.structure_numec = sStructureNumec;
    request.championnat_id = nChampionnatId;
    request.sport.id = getChampionnatSport(nChampionnatId);
    request.sport.type_championnat = convertChampionnatSportToEnum(
        request.sport.id, getTypeSportChampionnat(nChampionnatId), getModeSportChampionnat(nChampionnatId), QString());
    // the rows are those of the current championship, as the planning windows expect
    const rChampionnat &c = igCurrentChampionnat.data;
    for (const recJourneeParametreRow &r : getJourneesParametresRows(c.structure.numec, c.identifiant))
        getJourneeParametres(r.competition_id, r.epreuve_id, r.journee_numero, r.mode)->initialise(r.cle, r.valeur);
}

TJourneeParametres *TJourneesParametres::getJourneeParametres(int nCompetition, int nEpreuve, int nJournee, int nMode)
{
    // Each entry is held by its own unique_ptr, so a returned pointer stays valid when the vector
    // grows.
    for (const auto &j : journees)
        if (j->isSame(nCompetition, nEpreuve, nJournee, nMode))
            return j.get();
    auto j = std::make_unique<TJourneeParametres>();
    j->structure = igCurrentChampionnat.data.structure.numec;
    j->competition = nCompetition;
    j->epreuve = nEpreuve;
    j->journee = nJournee;
    j->mode = nMode;
    journees.push_back(std::move(j));
    return journees.back().get();
}

void TJourneesParametres::insertOrUpdate(int nCompetition, int nEpreuve, int nJournee, int nMode)
{
    getJourneeParametres(nCompetition, nEpreuve, nJournee, nMode)->insertOrUpdate();
}

bool TJourneesParametres::UpdateDatabase(const QString &sStructureNumec, int nCompetition, int nEpreuve, int nJournee,
                                         int nMode, const QString &sKey, const QString &sValue)
{
    // Turns a database exception into a logged error and false; entries held in memory are not
    // updated either way.
    try {
        insertOrUpdateJourneeParametre(sStructureNumec, nCompetition, nEpreuve, nJournee, nMode, sKey, sValue);
        return true;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("TJourneesParametres.UpdateDatabase"), e);
        return false;
    }
}
