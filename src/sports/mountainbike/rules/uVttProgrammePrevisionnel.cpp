/*
 * Builds the planned programme of the current championship as two lists, the items and the free
 * moments, each sorted by a text key. create() makes the object, then load reads the items and the
 * moments; typesEpreuve is virtual, so the team programme reuses all the loading and changes only
 * how many items a day gives. An item's hours are kept as day parameters, a moment's as a text in
 * its row. Reads and writes use the championship that is current at the time of the call, so it
 * must still be the one the programme was loaded for.
 */
#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aJournees.h"
#include "core/aJourneesParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/mountainbike/rules/uVttParametres.h"

#include <QHash>
#include <QSet>

namespace {

QString deuxChiffres(int n)
{
    return leadPrefixeIntChar(n, 2);
}

// Every part has a fixed width, year first, so sorting the texts sorts by time: 12 March 2024 from
// 9:05 to 10:30 gives "2024031209051030". Without the leading zeros 9:05 would come after 10:30. A
// null date adds nothing, and the key then starts with the hour.
QString cleHoraires(TDateTime date, const recVttIndividuelProgrammePrevisionnelHoraires &h)
{
    return (date.isNull() ? QString() : date.toDate().toString(QStringLiteral("yyyyMMdd"))) +
           deuxChiffres(h.debut.heure) + deuxChiffres(h.debut.minute) + deuxChiffres(h.fin.heure) +
           deuxChiffres(h.fin.minute);
}

// Text that is not a whole number, the empty text included, counts as 0, so a damaged schedule
// text raises no error.
int nombre(const QString &s)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : 0;
}

const rChampionnat &courant()
{
    return igCurrentChampionnat.data;
}

} // namespace

// ---------------------------------------------------------------- items and moments

QString TVttIndividuelProgrammePrevisionnel_Epreuve::getIdentifiant() const
{
    // The day comes from journee, as horaires.date stays null for an item. The key is worked out
    // at the call: changing the hours of an item already in the list does not change the key it
    // was added under.
    return cleHoraires(journee.date_debut, horaires) + QString::number(vttIndividuelTypeEpreuveToMode(type_epreuve)) +
           competition.nom + epreuve.nom;
}

bool TVttIndividuelProgrammePrevisionnel_Epreuve::isSame(int nCompetitionId, int nEpreuveId, int nJournee,
                                                         enumVttIndividuelTypeEpreuve type) const
{
    return competition.id == nCompetitionId && epreuve.id == nEpreuveId && journee.numero == nJournee &&
           type_epreuve == type;
}

bool TVttIndividuelProgrammePrevisionnel_Epreuve::insertOrUpdate() const
{
    // The mode is part of what identifies the stored hours, so the trial and the cross of one
    // event on one day keep separate times. The loading asks for them with the same mode.
    const int mode = vttIndividuelTypeEpreuveToMode(type_epreuve);
    // One transaction for the four values: a failure halfway must not leave a new start beside an
    // old end.
    return runWritesInTransaction(QStringLiteral("enregistrement des horaires du programme"), [&] {
        for (const auto &[cle, valeur] : {std::pair{PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H, horaires.debut.heure},
                                          std::pair{PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M, horaires.debut.minute},
                                          std::pair{PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H, horaires.fin.heure},
                                          std::pair{PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M, horaires.fin.minute}})
            insertOrUpdateJourneeParametre(courant().structure.numec, competition.id, epreuve.id, journee.numero, mode,
                                           cle, QString::number(valeur));
    });
}

QString TVttIndividuelProgrammePrevisionnel_Moment::getIdentifiant() const
{
    return cleHoraires(horaires.date, horaires) + description;
}

QString vttHoraireText(int nHeure, int nMinute, const QString &sAucun)
{
    // The test is on the sum, so midnight counts as no time, while 0:05 is still shown as "0:05".
    if (nHeure + nMinute <= 0)
        return sAucun;
    return QString::number(nHeure) + QLatin1Char(':') + deuxChiffres(nMinute);
}

QString generateMomentHoraires(const recVttIndividuelProgrammePrevisionnelHoraires &h)
{
    // fillMomentHoraires reads this text back by position, so the widths and the order inside each
    // part must stay the same in both. 12 March 2024 from 9:05 to 10:30 gives
    // "D:12/03/2024;S:0905;E:1030".
    return QStringLiteral("D:") +
           (h.date.isNull() ? QString() : h.date.toDate().toString(QStringLiteral("dd/MM/yyyy"))) +
           QStringLiteral(";S:") + deuxChiffres(h.debut.heure) + deuxChiffres(h.debut.minute) + QStringLiteral(";E:") +
           deuxChiffres(h.fin.heure) + deuxChiffres(h.fin.minute);
}

void fillMomentHoraires(const QString &sDetail, TVttIndividuelProgrammePrevisionnel_Moment &moment)
{
    auto &h = moment.horaires;
    // Both times are cleared first, so a missing S or E part leaves 0:00. The date is not cleared:
    // without a D part the moment keeps the one it had.
    h.debut = {};
    h.fin = {};
    for (const QString &part : sDetail.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1Char('D'))) {
            const QDate d = QDate::fromString(part.mid(2, 10), QStringLiteral("dd/MM/yyyy"));
            h.date = d.isValid() ? TDateTime::fromDate(d) : TDateTime();
        } else if (part.startsWith(QLatin1Char('S'))) {
            // In "S:0905" the hour is at positions 2 and 3 and the minute at 4 and 5, which gives
            // 9 and 5. The first letter alone chooses the part, so their order does not matter.
            h.debut.heure = nombre(part.mid(2, 2));
            h.debut.minute = nombre(part.mid(4, 2));
        } else if (part.startsWith(QLatin1Char('E'))) {
            h.fin.heure = nombre(part.mid(2, 2));
            h.fin.minute = nombre(part.mid(4, 2));
        }
    }
}

// ---------------------------------------------------------------- the programme

std::unique_ptr<TVttIndividuelProgrammePrevisionnel> TVttIndividuelProgrammePrevisionnel::create()
{
    // The constructor is protected, out of reach of std::make_unique, hence the plain new. Loading
    // comes after construction because a virtual call made in the base constructor would not reach
    // the typesEpreuve of the team class.
    return load(std::unique_ptr<TVttIndividuelProgrammePrevisionnel>(new TVttIndividuelProgrammePrevisionnel));
}

std::unique_ptr<TVttEquipeProgrammePrevisionnel> TVttEquipeProgrammePrevisionnel::create()
{
    return load(std::unique_ptr<TVttEquipeProgrammePrevisionnel>(new TVttEquipeProgrammePrevisionnel));
}

QVector<enumVttIndividuelTypeEpreuve>
TVttIndividuelProgrammePrevisionnel::typesEpreuve(const recEpreuvesParametresCompetitionValues &p) const
{
    // An event with all three kinds switched off gives an empty list, and so no item on its days.
    // The order here does not set the programme's order, which comes from the keys.
    QVector<enumVttIndividuelTypeEpreuve> l;
    if (vttParametresOf(p).individuel.trial.actif)
        l << te_trial;
    if (vttParametresOf(p).individuel.speciale.actif)
        l << te_speciale;
    if (vttParametresOf(p).individuel.cross.actif)
        l << te_cross;
    return l;
}

QVector<enumVttIndividuelTypeEpreuve>
TVttEquipeProgrammePrevisionnel::typesEpreuve(const recEpreuvesParametresCompetitionValues &) const
{
    // One entry whatever the parameters say, so the loading loop runs once for each day of a team
    // event.
    return {te_None};
}

void TVttIndividuelProgrammePrevisionnel::loadProgrammePrevisionnel_Epreuves()
{
    const rChampionnat &c = courant();
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TJourneesParametres journees;
    journees.initialiseCurrentChampionnat();
    // the pairs of the championship's active competitions, then every day of each, both read once
    QSet<QPair<int, int>> paires;
    const auto competitions = TCompetitions::CreateWithParams(c.structure.numec, c.identifiant, EMPTY_INT_ID);
    for (int i = 0; i < competitions->list.count(); ++i) {
        const rCompetition &d = competitions->item(i)->data;
        if (d.championnatIdentifiant == c.identifiant)
            paires.insert({d.identifiant, d.epreuve.id});
    }
    // A day is kept only when its competition and event pair was collected above; the set makes
    // this test quick for each day.
    for (const recJourneeEpreuve &j : getJourneesEpreuvesChampionnat(c.structure.numec, c.identifiant)) {
        if (!paires.contains({j.competition_id, j.epreuve_id}))
            continue;
        for (enumVttIndividuelTypeEpreuve type :
             typesEpreuve(parametres.getParametres(j.competition_id, j.epreuve_id))) {
            auto e = std::make_shared<TVttIndividuelProgrammePrevisionnel_Epreuve>();
            e->competition = {j.competition_id, j.competition_nom};
            e->epreuve = {j.epreuve_id, j.epreuve_nom};
            e->journee = {j.numero, j.date_debut};
            e->type_epreuve = type;
            const auto &h = journees
                                .getJourneeParametres(j.competition_id, j.epreuve_id, j.numero,
                                                      vttIndividuelTypeEpreuveToMode(type))
                                ->parametres.horaire;
            // Only the hours are copied; the item's day is already in journee.
            e->horaires.debut = {h.debut.heure, h.debut.minute};
            e->horaires.fin = {h.fin.heure, h.fin.minute};
            // Must stay last: the key is made of the day, hours, kind and names set above.
            epreuves.add(e->getIdentifiant(), e);
        }
    }
}

void TVttIndividuelProgrammePrevisionnel::loadProgrammePrevisionnel_Moments()
{
    // Without this a second load would keep moments whose rows are gone, and keys already present
    // would hold on to their old objects.
    moments.clear();
    for (const recProgramePrevisionnelMoment &r :
         getPPrevisionnelsMoments(courant().structure.numec, courant().identifiant)) {
        auto m = std::make_shared<TVttIndividuelProgrammePrevisionnel_Moment>();
        m->id = r.id;
        m->description = r.description;
        fillMomentHoraires(r.detail, *m);
        // The key needs the date and hours, so the detail text has to be read before the moment is
        // added.
        moments.add(m->getIdentifiant(), m);
    }
}

TVttIndividuelProgrammePrevisionnel_Epreuve *
TVttIndividuelProgrammePrevisionnel::getEpreuve(int nCompetitionId, int nEpreuveId, int nJournee,
                                                enumVttIndividuelTypeEpreuve type) const
{
    // getOrdrePP leaves a negative position when nothing matches, which becomes a null pointer
    // here. The item stays owned by the list, so the caller must not delete it.
    const int ordre = getOrdrePP(nCompetitionId, nEpreuveId, nJournee, type).ordre;
    return ordre >= 0 ? epreuves.object(ordre).get() : nullptr;
}

recOrdreProgrammePrevisionnel
TVttIndividuelProgrammePrevisionnel::getOrdrePP(int nCompetitionId, int nEpreuveId, int nJournee,
                                                enumVttIndividuelTypeEpreuve type,
                                                const recVttIndividuelProgrammePrevisionnelHoraires &horaires) const
{
    recOrdreProgrammePrevisionnel r;
    r.horaires = horaires;
    // The list is sorted on hours and names, which the caller does not give, so the items are
    // compared one by one and the first match wins. A team item is found with te_None.
    for (int i = 0; i < epreuves.count(); ++i)
        if (epreuves.object(i)->isSame(nCompetitionId, nEpreuveId, nJournee, type)) {
            r.ordre = i;
            r.horaires = epreuves.object(i)->horaires;
            break;
        }
    return r;
}

TVttIndividuelProgrammePrevisionnel_Moment *
TVttIndividuelProgrammePrevisionnel::addMoments(const QString &sDescription, TDateTime dtDate, int nDebutHeure,
                                                int nDebutMinute, int nFinHeure, int nFinMinute)
{
    auto m = std::make_shared<TVttIndividuelProgrammePrevisionnel_Moment>();
    m->description = sDescription.trimmed();
    m->horaires.date = dtDate;
    m->horaires.debut = {nDebutHeure, nDebutMinute};
    m->horaires.fin = {nFinHeure, nFinMinute};
    // The row is written before the list is touched, so a database error leaves the moments in
    // memory as they were. The identifier is asked for first, with the same structure and
    // championship as the row.
    try {
        recProgramePrevisionnelMoment row;
        row.structureNumec = courant().structure.numec.trimmed();
        row.championnatId = courant().identifiant;
        row.id = TProgrammePrevisionnel::newMomentId(row.structureNumec, row.championnatId);
        row.rang = EMPTY_INT_ID;
        row.ordre = EMPTY_INT_ID;
        row.date_heure_debut = PP_DATE_HEURE_VIDE;
        row.description = m->description;
        row.detail = generateMomentHoraires(m->horaires);
        insertOrUpdatePPrevisionnelMoment(row);
        // The moment takes its row's identifier, by which deleteMoments will find it.
        m->id = row.id;
    } catch (const std::exception &e) {
        // the caller tells the user
        logSwallowedError(QStringLiteral("TVttIndividuelProgrammePrevisionnel.addMoments"), e);
        return nullptr;
    }
    const int i = moments.add(m->getIdentifiant(), m);
    return moments.object(i).get();
}

bool TVttIndividuelProgrammePrevisionnel::deleteMoments(const QString &sId)
{
    // The list decides whether there is something to delete: with no match the database is not
    // called and the answer is true.
    for (int i = 0; i < moments.count(); ++i) {
        if (!moments.object(i)->isSame(sId))
            continue;
        try {
            deletePPrevisionnelMoment(courant().structure.numec, courant().identifiant, sId);
        } catch (const std::exception &e) {
            logSwallowedError(QStringLiteral("TVttIndividuelProgrammePrevisionnel.deleteMoments"), e);
            return false;
        }
        break;
    }
    return true;
}
