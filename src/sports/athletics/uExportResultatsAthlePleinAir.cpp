/*
 * Turns calculated outdoor athletics results into the JSON texts sent to the platform. The entries
 * of the current championship are loaded and calculated, then each first-round competition, each
 * sub-championship and the challenges become one text, and each text becomes one upload. A writer
 * object produces the JSON: participants and challenge entries are first reduced to a common
 * record, then written by a single method, while teams, relays and challenges wrap those objects
 * with an "equ" object. The writer also remembers the first competition and day it wrote, which
 * team blocks read afterwards, so members must be written before their team.
 */
#include "sports/athletics/uExportResultatsAthlePleinAir.h"

#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <stdexcept>

namespace {

using TParticipant = TRgAthlePleinAirResultatIndividuelCompetitionParticipant;
using TRelaisExporte = TRgAthlePleinAirResultatIndividuelCompetitionRelais;

// Forced on every member of an incorrect relay, so that the member is sent as a state instead of a
// performance.
constexpr int kEtatRelaisIncorrect = 99;
const QString kSport = QStringLiteral("Athlétisme Plein Air");

// What one participant or entry object writes.
struct recObjet {
    int nInscriptionTessorId = 0;
    int nFlagLocal = 0;
    // EMPTY_INT_ID means no sub-championship, and objet() then leaves that block out of the JSON.
    int nSousChampionnatId = EMPTY_INT_ID;
    struct {
        // Filled by position from braces in participant() and inscription(). Six strings follow
        // one another, so reordering them here would still compile and silently swap, say, the
        // school and the association.
        QString tessor_numec, nom, prenom, genre, etablissement, association;
        TDateTime naissance;
        int flag_edit = 0;
    } eleve;
    int nCompetitionId = 0;
    int nEpreuveId = 0;
    int nJournee = 0;
    QString groupe, competition, epreuve;
    int performance = 0, etat = 0, rang = 0, points = 0;
    // Free text that goes out in the "debug" member.
    QString trace;
};

// Holds what one export text needs throughout: the header, the timing type and the BM flag, read
// once from the current championship when it is built. Each prepare function creates its own
// writer, so the category cache and the first competition and day are not shared between texts.
class TEcrivain {
public:
    TEcrivain()
        : FHeader(resultatHeader()), FTypeMesure(igCurrentChampionnat.getParamTypeMesure()),
          FBM(isAthlePleinAir_BM(igCurrentChampionnat))
    {
    }

    bool isBM() const { return FBM; }

    // The performance as sent: a state's short text, "0", a time or a distance.
    QString valeur(const recObjet &o) const
    {
        // The state comes first: once it is set, the performance is ignored, whatever its value.
        if (o.etat != 0)
            return getParticipantEtat(o.etat, true, convertCurrentChampionnatSportToEnum());
        // Zero is answered before the formatting below, so it never goes through the hand timing
        // correction or the distance format.
        if (o.performance == 0)
            return QStringLiteral("0");
        if (TRgAthlePleinAir::getTypePerformance(o.groupe) != tp_Chrono)
            return exportDistanceTexte(o.performance);
        // hand timing is sent corrected; jumps and throws never are
        return exportTempsTexte(
            TRgAthlePleinAir::adjustToPerformanceElectrique(o.performance, o.competition, FTypeMesure, o.epreuve));
    }

    // Writes one person's object. Rank, points and value appear twice, once for the competition
    // and once for its single event; the competition says "T" for a time or "D" for a distance,
    // the event "R". "indiv" is "1" even in a team export, where "equip" becomes "1" as well.
    QString objet(const recObjet &o, bool bEquipe)
    {
        // Only the first object sets these two; later ones find them filled and leave them.
        if (FCompetition == EMPTY_INT_ID) {
            FCompetition = o.nCompetitionId;
            FJournee = o.nJournee;
        }
        const QString rang = exportRang(o.rang);
        const QString points = QString::number(o.points);
        const QString val = valeur(o);
        const QString equip = bEquipe ? QStringLiteral("1") : QStringLiteral("0");
        const bool bChrono = TRgAthlePleinAir::getTypePerformance(o.groupe) == tp_Chrono;
        // The brackets are raw text and must balance by hand: the closing "}]}]}" ends the event,
        // the event list, the competition, the competition list and the object itself.
        return TJsonTexte()
            .raw(QStringLiteral("{"))
            .raw(resultatIndividuelInscription(o.nInscriptionTessorId, o.nFlagLocal))
            .raw(o.nSousChampionnatId == EMPTY_INT_ID ? QString()
                                                      : resultatIndividuelSousChampionnat(o.nSousChampionnatId))
            .raw(resultatJsonEleve(o.eleve.tessor_numec, o.eleve.nom, o.eleve.prenom, o.eleve.genre,
                                   o.eleve.etablissement, o.eleve.association, o.eleve.naissance, o.eleve.flag_edit, 0))
            .member(0, QStringLiteral("numec_structure"), FHeader.structure_numec)
            .member(0, QStringLiteral("numec_etab"), o.eleve.etablissement)
            .member(0, QStringLiteral("numec_coord"), FHeader.coord_numec)
            .raw(QStringLiteral("\"competitions\": [{"))
            .member(0, QStringLiteral("id"), QString::number(o.nCompetitionId))
            .member(0, QStringLiteral("journee"), QString::number(o.nJournee))
            .member(0, QStringLiteral("rang"), rang)
            .member(0, QStringLiteral("tot_pts"), points)
            .member(0, QStringLiteral("type_resultat"), bChrono ? QStringLiteral("T") : QStringLiteral("D"))
            .member(0, QStringLiteral("valeur"), val)
            .member(0, QStringLiteral("debug"), o.trace)
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), equip)
            .raw(QStringLiteral("\"epreuves\": [{"))
            .member(0, QStringLiteral("id"), QString::number(o.nEpreuveId))
            .member(0, QStringLiteral("rang"), rang)
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
            .member(0, QStringLiteral("pts"), points)
            .member(0, QStringLiteral("valeur"), val)
            .member(0, QStringLiteral("cat"), FCats.get(o.nCompetitionId, o.nEpreuveId))
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), equip, false)
            .raw(QStringLiteral("}]}]}"))
            .text();
    }

    // Takes rank, points, state and performance from export_tessor, the figures prepared for
    // sending. The relay pointer is null for an individual entry; given an incorrect relay, it
    // overrides the member's own result.
    QString participant(const TParticipant &p, const TRelaisExporte *relais, bool bEquipe)
    {
        recObjet o;
        o.nInscriptionTessorId = p.inscription.tessor_identifiant;
        o.nFlagLocal = p.inscription.flag_local;
        o.nSousChampionnatId = p.sous_championnat_p.calcul_equipe.id;
        o.eleve = {p.eleve.tessor_numec,  p.eleve.nom,         p.eleve.prenom,         p.eleve.genre_libelle_court,
                   p.etablissement.numec, p.association.numec, p.eleve.date_naissance, p.eleve.flag_edit_eleve};
        o.nCompetitionId = p.performance.competition.id;
        o.nEpreuveId = p.performance.epreuve.id;
        o.nJournee = p.performance.journee.numero;
        o.groupe = p.performance.groupe;
        o.competition = p.performance.competition.nom;
        o.epreuve = p.performance.epreuve.nom;
        o.performance = p.export_tessor.performance;
        o.etat = p.export_tessor.etat;
        o.rang = p.export_tessor.rang;
        o.points = p.export_tessor.points;
        const bool bRelaisIncorrect = relais && !relais->is_correct;
        // This must run before the state test below, so that the forced state also wipes
        // performance and rank. A member with rank 3 and 40 points in an incorrect relay leaves
        // with state 99, performance 0, rank -1 and 1 point.
        if (bRelaisIncorrect) {
            o.etat = kEtatRelaisIncorrect;
            o.points = 1;
        }
        // Any state, forced or real, removes the performance and the rank. The points stay as they
        // are at this stage.
        if (o.etat != 0) {
            o.performance = 0;
            o.rang = -1;
        }
        o.trace = o.competition + QStringLiteral(" - ") + o.epreuve + QStringLiteral(" - ") + p.export_tessor.niveau;
        // Only team exports carry this mark, since an individual export does not depend on the
        // team total.
        if (bEquipe && !p.used_to_calcul_equipe)
            o.trace += QStringLiteral(" !! NON PRISE EN COMPTE DANS LE CALCUL !!");
        if (bRelaisIncorrect)
            o.trace += QStringLiteral(" RELAIS INCORRECT");
        return objet(o, bEquipe);
    }

    // The counterpart of participant() for challenges, which hold entries rather than calculated
    // participants. The figures are worked out here from the entry and the round mode, and are
    // sent as they come, without the state and relay adjustments made there. The trace holds the
    // level alone.
    QString inscription(const TInscription &inscription, bool bEquipe, int nModeTour)
    {
        const rInscription &d = inscription.data;
        bool bCorrect = true;
        recExportTessor e;
        TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::getExportTessorWithInscription(
            inscription, bCorrect, e, nullptr, nModeTour);
        recObjet o;
        o.nInscriptionTessorId = d.tessor_identifiant;
        o.nFlagLocal = d.flag_local;
        o.nSousChampionnatId = d.sous_championnat.id;
        o.eleve = {d.eleve.tessor_eleve_numec,
                   d.eleve.nom,
                   d.eleve.prenom,
                   d.eleve.genre.libelle_court,
                   d.eleve.etablissement.numec,
                   d.eleve.association.numec,
                   d.eleve.date_naissance,
                   d.eleve.flag_edit};
        o.nCompetitionId = d.competition.id;
        o.nEpreuveId = d.epreuve.id;
        o.nJournee = d.journee.numero;
        o.groupe = d.groupes;
        o.competition = d.competition.libelle;
        o.epreuve = d.epreuve.libelle;
        o.performance = e.performance;
        o.etat = e.etat;
        o.rang = e.rang;
        o.points = e.points;
        o.trace = e.niveau;
        return objet(o, bEquipe);
    }

    // Empty when no member is written.
    QString relais(const TRelaisExporte &r, bool bEquipe)
    {
        QStringList membres;
        int rang = r.export_tessor.rang;
        int journee = r.performance.journee.numero;
        // The relay's own rank and day win; a missing one is borrowed from the first member that
        // has it. With a relay rank of 0 and members ranked 0 then 4, the relay is sent with 4.
        for (const auto &[key, membre] : r.membres) {
            membres << participant(*membre, &r, bEquipe);
            if (rang <= 0)
                rang = membre->export_tessor.rang;
            if (journee == 0)
                journee = membre->performance.journee.numero;
        }
        if (membres.isEmpty())
            return {};
        int points = r.performance.points;
        // Placed after the loop so that a rank borrowed from a member does not survive: an
        // incorrect relay goes out with rank 0 and 1 point.
        if (!r.is_correct) {
            rang = 0;
            points = 1;
        }
        // The members' objects fill "ind" and the relay itself "equ", with type "R" where teams
        // and challenges use "Ch".
        return QStringLiteral("{\"ind\": [") + membres.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": ") +
               equ(r.etablissement.numec, {}, false, r.performance.competition.id, points, rang, journee,
                   QStringLiteral("R"), resultatJsonEquipe(r.relais.nom, r.tessor_id)) +
               QLatin1Char('}');
    }

    // The "equ" object; teams and challenges carry a "debug" member, relays none.
    QString equ(const QString &sEtablissement, const QString &sDebug, bool bDebug, int nCompetition, int nPoints,
                int nRang, int nJournee, const QString &sTypeEquipe, const QString &sEquipe) const
    {
        // "debug" is decided by its own flag and not by an empty text, so a ranked team still
        // sends the member, with nothing in it.
        TJsonTexte t;
        t.raw(QStringLiteral("{"))
            .member(0, QStringLiteral("numec_structure"), FHeader.structure_numec)
            .member(0, QStringLiteral("numec_etab"), sEtablissement)
            .member(0, QStringLiteral("numec_coord"), FHeader.coord_numec);
        if (bDebug)
            t.member(0, QStringLiteral("debug"), sDebug);
        return t.raw(QStringLiteral("\"competitions\": [{"))
            .member(0, QStringLiteral("id"), QString::number(nCompetition))
            .member(0, QStringLiteral("tot_pts"), QString::number(nPoints))
            .member(0, QStringLiteral("rang"), exportRang(nRang))
            .member(0, QStringLiteral("journee"), QString::number(nJournee))
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
            .member(0, QStringLiteral("type_equipe"), sTypeEquipe)
            .raw(sEquipe)
            .raw(QStringLiteral("}]}"))
            .text();
    }

    // The competition and day of the first object written since the last reset.
    void resetPremier() { FCompetition = FJournee = EMPTY_INT_ID; }
    int premiereCompetition() const { return FCompetition; }
    int premiereJournee() const { return FJournee; }

private:
    recResultatHeader FHeader;
    QString FTypeMesure;
    bool FBM = false;
    TResultatCatCache FCats;
    // EMPTY_INT_ID marks that no object has been written yet.
    int FCompetition = EMPTY_INT_ID;
    int FJournee = EMPTY_INT_ID;
};

// Assembles a team from parts already written. The relay is either one complete object or an empty
// string, which leaves "equipes" as an empty array. The team's competition and day come from the
// writer.
QString blocEquipe(TEcrivain &w, const TRgAthlePleinAirResultatEquipe &e, const QString &sRelais,
                   const QStringList &participants)
{
    // A team formed automatically is sent with id 0 even if it holds one, as is a team whose id is
    // not positive.
    const bool bId = e.equipe.tessor_id > 0 && !e.equipe.is_auto;
    return QStringLiteral("{\"equipes\": [") + sRelais + QStringLiteral("], \"ind\": [") +
           participants.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": ") +
           w.equ(e.etablissement.numec, e.isNonClassee() ? QStringLiteral("Non classée") : QString(), true,
                 w.premiereCompetition(), e.total, e.place, w.premiereJournee(), QStringLiteral("Ch"),
                 resultatJsonEquipe(e.equipe.nom, bId ? e.equipe.tessor_id : 0)) +
           QLatin1Char('}');
}

// Prefers the round mode the calculation used for the entry's competition and event, so that the
// challenge figures agree with it. The championship's setting serves only when no such first-round
// competition was calculated.
int modeTour(const TRgAthlePleinAirResultats &resultats, const TInscription &inscription)
{
    const rInscription &d = inscription.data;
    const auto *c = resultats.individuels.getCompetitionEx(d.competition.id, d.epreuve.id, 1);
    return c ? c->request.tours.mode : igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id);
}

} // namespace

// Sends the participants marked as individual results, without relay or team. Any round but the
// first throws, so the caller has to filter the rounds beforehand, as athlePleinAirTextes() does.
QString prepareResultatsAthlePleinAir_Individuels(const TRgAthlePleinAirResultats &,
                                                  const TRgAthlePleinAirResultatIndividuelCompetition &competition)
{
    if (competition.request.tours.tour != 1)
        throw std::logic_error("NOTE DEVELOPPEUR, on n'exporte que les compétitions de type SERIE !!!!");
    TEcrivain w;
    TJsonTableau tableau;
    for (int i = 0; i < competition.participants.count(); ++i) {
        const TParticipant &p = *competition.participants.object(i);
        if (p.resultat_individuel)
            tableau.add(w.participant(p, nullptr, false));
    }
    return tableau.text();
}

// Sends a relay only if every one of its members counts as an individual result; one member who
// does not is enough to leave the whole relay out.
QString
prepareResultatsAthlePleinAir_Individuels_Relais(const TRgAthlePleinAirResultats &,
                                                 const TRgAthlePleinAirResultatIndividuelCompetition &competition)
{
    TEcrivain w;
    QStringList objets;
    for (int i = 0; i < competition.relais.count(); ++i) {
        const TRelaisExporte &r = *competition.relais.object(i);
        const bool bTous = std::all_of(r.membres.begin(), r.membres.end(),
                                       [](const auto &m) { return m.second->resultat_individuel; });
        if (!bTous)
            continue;
        const QString objet = w.relais(r, false);
        // A relay without members passes the test above, as all_of is true on an empty range, and
        // is dropped here instead of leaving a hole between two commas.
        if (!objet.isEmpty())
            objets << objet;
    }
    return QLatin1Char('[') + objets.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Writes the ranked teams first, then the unranked ones, in one array. A ranked team sends its
// jumps, throws and races in that order, with its relay apart.
QString prepareResultatsAthlePleinAir_Equipes(const TRgAthlePleinAirResultats &,
                                              const TRgAthlePleinAirResultatSousChampionnat &sousChampionnat)
{
    TEcrivain w;
    TJsonTableau tableau;
    for (int i = 0; i < sousChampionnat.equipes.list.count(); ++i) {
        const TRgAthlePleinAirResultatEquipe &e = *sousChampionnat.equipes.list.object(i);
        QStringList participants;
        for (const auto *groupe : {&e.membres.sauts, &e.membres.lancers, &e.membres.courses})
            for (const TParticipant *p : *groupe)
                participants << w.participant(*p, nullptr, true);
        // BM teams also send the participants left out of the total, and participant() marks them
        // so in the trace. Those used in the total are passed over here, and relays drop out
        // because the cast gives null.
        if (w.isBM())
            for (const auto *item : e.membres.inscriptions)
                if (const auto *p = dynamic_cast<const TParticipant *>(item); p && !p->used_to_calcul_equipe)
                    participants << w.participant(*p, nullptr, true);
        // a team counts one relay: the last one is sent
        const QString relais = e.membres.relais.empty() ? QString() : w.relais(*e.membres.relais.back(), true);
        tableau.add(blocEquipe(w, e, relais, participants));
    }
    for (int i = 0; i < sousChampionnat.non_classees.count(); ++i) {
        const TRgAthlePleinAirResultatEquipe &e = *sousChampionnat.non_classees.object(i);
        QStringList participants;
        QString relais;
        // An unranked team has its entries read from the full list, so the casts sort participants
        // from relays. If it holds several relays, each one replaces the previous and the last is
        // sent.
        for (const auto *item : e.membres.inscriptions) {
            if (const auto *p = dynamic_cast<const TParticipant *>(item))
                participants << w.participant(*p, nullptr, true);
            else if (const auto *r = dynamic_cast<const TRelaisExporte *>(item))
                relais = w.relais(*r, true);
        }
        tableau.add(blocEquipe(w, e, relais, participants));
    }
    return tableau.text();
}

// Writes the race, throw and jump challenges, in that order, into one array.
QString prepareResultatsAthlePleinAir_Challenges(const TRgAthlePleinAirResultats &resultats)
{
    TEcrivain w;
    TJsonTableau tableau;
    // the medley relays are not sent
    for (const TAthlePleinAirChallenges *liste :
         {&resultats.challenges.courses, &resultats.challenges.lancers, &resultats.challenges.sauts}) {
        int nCompetition = 0;
        int nJournee = 0;
        for (const auto &[key, c] : *liste) {
            QStringList membres;
            for (const auto &[pkey, inscription] : c->participants) {
                membres << w.inscription(*inscription, true, modeTour(resultats, *inscription));
                // The challenge's "equ" object takes its competition and day from the last
                // participant written.
                nCompetition = inscription->data.competition.id;
                nJournee = inscription->data.journee.numero;
            }
            // An unranked challenge is sent with 0 points and rank 0 whatever it holds, and
            // "debug" says why.
            const bool bClasse = !c->isNonClasse();
            const bool bId = c->data.equipe.tessor_id > 0 && !c->data.equipe.auto_;
            tableau.add(
                QStringLiteral("{\"ind\": [") + membres.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": ") +
                w.equ(c->data.etablissement.numec, bClasse ? QString() : QStringLiteral("non-classée"), true,
                      nCompetition, bClasse ? c->points : 0, bClasse ? c->place : 0, nJournee, QStringLiteral("Ch"),
                      resultatJsonEquipe(c->data.equipe.nom, bId ? c->data.equipe.tessor_id : 0)) +
                QLatin1Char('}'));
        }
    }
    return tableau.text();
}

// Lists the texts in sending order: first-round competitions, sub-championships, then challenges.
// The last flag tells individual texts from team ones and later decides which field of the upload
// is filled. The challenges text is added even when there are none.
QVector<TAthlePleinAirTexte> athlePleinAirTextes(const TRgAthlePleinAirResultats &resultats)
{
    QVector<TAthlePleinAirTexte> textes;
    for (const auto &c : resultats.individuels.competitions) {
        // Later rounds are skipped because only the first is exported; without this test the
        // individual export would throw.
        if (c->request.tours.tour != 1)
            continue;
        const auto &r = c->request;
        textes << TAthlePleinAirTexte{r.competition.nom + QStringLiteral(" - ") + r.epreuve.nom,
                                      r.competition.nom + QLatin1Char('-') + r.epreuve.nom,
                                      r.competition.is_relais
                                          ? prepareResultatsAthlePleinAir_Individuels_Relais(resultats, *c)
                                          : prepareResultatsAthlePleinAir_Individuels(resultats, *c),
                                      false};
    }
    for (const auto &s : resultats.equipes.sous_championnats)
        textes << TAthlePleinAirTexte{s->request.nom,
                                      QStringLiteral("sous_championnat_") + QString::number(s->request.id),
                                      prepareResultatsAthlePleinAir_Equipes(resultats, *s), true};
    textes << TAthlePleinAirTexte{QStringLiteral("Challenges"), QStringLiteral("challenges"),
                                  prepareResultatsAthlePleinAir_Challenges(resultats), true};
    return textes;
}

// Makes one upload per text, in the same order. The text goes into the team or the individual
// field, never both, and the description serves as category too.
QVector<recEnvoiResultats> athlePleinAirEnvois(const TRgAthlePleinAirResultats &resultats)
{
    QVector<recEnvoiResultats> envois;
    for (const TAthlePleinAirTexte &t : athlePleinAirTextes(resultats)) {
        recEnvoiResultats e;
        e.description = t.description;
        (t.equipe ? e.equipe : e.individuel) = t.texte;
        e.sport = kSport;
        e.categorie = e.description;
        envois << e;
    }
    return envois;
}

// The request is not read: the export works on the current championship.
QVector<recEnvoiResultats> buildResultatsAthlePleinAir(const recEnvoiDemande &)
{
    return exportResultatsCalcules([] {
        // the entries get back their sub-championships when the results go: they must outlive them
        const auto inscriptions = TInscriptions::createForCurrentChampionnat();
        // Declared after the entries on purpose: locals are destroyed in reverse order, so the
        // results go while the entries still exist. Swapping the two declarations would break
        // that.
        TRgAthlePleinAirResultats resultats;
        TRgAthlePleinAirResultatsFeedback feedback;
        resultats.calculateResultats(*inscriptions, &feedback);
        return athlePleinAirEnvois(resultats);
    });
}

// Uses the generic sending form, with only the title particular to this sport.
TEnvoiForme envoiResultatsAthlePleinAir()
{
    return formeGenerique(QStringLiteral("Envoi des résultats de l'Athlétisme Plein Air..."));
}
