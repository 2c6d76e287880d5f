/*
 * Builds the two JSON texts of a cross-country race, individual and team, and the requests that
 * carry them. The finishers are grouped by race in TCourses, which also makes the team ranking on
 * first demand; a TBuilder then writes one race from it. The order inside a build matters: team
 * blocks come first because they record the entries they cover, a relay race then empties the team
 * text and fills the individual one, and otherwise the individual arrivals are written without the
 * recorded entries. During an upload the grouped finishers are kept in the upload object, so later
 * races reuse both the loading and the ranking.
 */
#include "sports/cross/uExportResultatsCross.h"

#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "rules/rgRelais.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uFinishers.h"
#include "sports/cross/rules/uFinishersEquipes.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <utility>
#include <vector>

namespace {

using TPaires = QList<std::pair<QString, QString>>;

const QString kUn = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kR = QStringLiteral("R");

// Gives the text that goes into valeur when a result has no rank to show. The callers handle state
// 0 themselves, since an ordinary arrival leaves valeur empty.
QString etatCourt(int nEtat)
{
    return getParticipantEtat(nEtat, true, cs_Cross);
}

// One object: its members in order, then what follows them (an array or an object member).
QString objet(const TPaires &membres, const QString &suite = QString())
{
    // The members go through TJsonTexte, while suite is inserted as it stands, so it has to be
    // finished JSON that brings its own key.
    TJsonTexte t;
    t.raw(QStringLiteral("{"));
    // The last argument says whether something follows. Two members and no suite give true then
    // false; with a suite both give true, because the suite comes right after the last member.
    for (qsizetype i = 0; i < membres.size(); ++i)
        t.member(i == 0 ? 0 : 1, membres[i].first, membres[i].second, i + 1 < membres.size() || !suite.isEmpty());
    return t.raw(suite).raw(QStringLiteral("}")).text();
}

// Writes no comma after the bracket, so the array has to be the last thing in its object. sContenu
// is pasted in as JSON already built; an empty one gives an empty array.
QString tableau(const QString &sCle, const QString &sContenu)
{
    return QStringLiteral(" \"") + sCle + QStringLiteral("\": [") + sContenu + QStringLiteral("]");
}

// Serves as the suite of a competition object, which it therefore ends. With an id of zero or
// below the object holds nom alone.
QString equipe(const QString &sNom, int nTessorId)
{
    TPaires p{{QStringLiteral("nom"), sNom}};
    if (nTessorId > 0)
        p.append({QStringLiteral("id"), QString::number(nTessorId)});
    return QStringLiteral(" \"equipe\": ") + objet(p);
}

// The objects of a student: the entry, the student piece with that state,
// the structure, school and coordinator, and its one competition.
QString objetEleve(const rInscription &e, const QString &sCoord, const QString &sCompetition)
{
    // competitions has to stay last, because tableau writes no comma after it. The school comes
    // from the student and the structure from the entry, so the two may differ from those of the
    // championship.
    return TJsonTexte()
        .raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(e.tessor_identifiant, e.flag_local))
        .raw(resultatJsonEleveWithEleve(e.eleve, crossOf(e).etat))
        .member(1, QStringLiteral("numec_structure"), e.structure.numec)
        .member(1, QStringLiteral("numec_etab"), e.eleve.etablissement.numec)
        .member(1, QStringLiteral("numec_coord"), sCoord)
        .raw(tableau(QStringLiteral("competitions"), sCompetition))
        .raw(QStringLiteral("}"))
        .text();
}

QString bloc(const QStringList &individus, const QString &sEqu)
{
    // Both arguments are finished JSON. A team with no member to show still gets its ind key, with
    // an empty array.
    return QStringLiteral("{\"ind\":[") + individus.join(QLatin1Char(',')) + QStringLiteral("], \"equ\":") + sEqu +
           QStringLiteral("}");
}

// The finishers the texts are made of, each race's in entry order, and the
// team ranking, made once: it marks the members of its teams.
class TCourses {
public:
    // Keeps a reference to finishers and raw pointers to its elements, so the list must outlive
    // this object and keep its elements meanwhile. Appending in list order is what preserves entry
    // order: entries of races 5, 8, 5 give race 5 the first and third finisher.
    explicit TCourses(TFinishers &finishers) : finishers(finishers)
    {
        for (const auto &p : finishers.list)
            FParCompetition[p->data.inscription->competition.id].push_back(p.get());
    }

    TFinishers &finishers;

    const std::vector<const TFinisher *> &course(int nCompetitionId) const
    {
        // A race without finishers gets this shared empty vector, so a reference can be returned
        // in both cases. TBuilder holds on to that reference, which stays valid because the groups
        // don't change after the constructor.
        static const std::vector<const TFinisher *> aucune;
        const auto it = FParCompetition.constFind(nCompetitionId);
        return it == FParCompetition.constEnd() ? aucune : *it;
    }

    // Null when the championship sends no teams.
    const TFinishersEquipes *classement()
    {
        // The flag is separate from the pointer because null is a valid outcome: with
        // CROSS_EQUIPE_NONE the pointer stays null, and the flag stops the next race from asking
        // for the type again.
        if (!FClassementFait) {
            FClassementFait = true;
            const QString type = igCurrentChampionnat.getParamTypeEquipe();
            if (type != CROSS_EQUIPE_NONE) {
                FClassement = std::make_unique<TFinishersEquipes>();
                // The ranking is made over all the finishers given, not over one race; equipes()
                // then picks a race's teams by competition id. This call also changes the
                // finishers, and individuels() later reads the team id from them.
                FClassement->initWith(finishers, type, igCurrentChampionnat.getParamNbEleveParEquipe(),
                                      igCurrentChampionnat.getParamNbEleveParEquipePourCalcul());
            }
        }
        return FClassement.get();
    }

private:
    QHash<int, std::vector<const TFinisher *>> FParCompetition;
    bool FClassementFait = false;
    std::unique_ptr<TFinishersEquipes> FClassement;
};

// The whole championship's finishers, read once for every race of an upload.
struct TCoursesChampionnat {
    // Declared before courses so that it is destroyed after it, since courses refers to these
    // finishers.
    std::unique_ptr<TFinishers> finishers;
    std::unique_ptr<TCourses> courses;
};

// Writes one race. Its label cache and its set of team members belong to that race, while the
// TCourses it works on may be shared with the builders of other races.
class TBuilder {
public:
    // FCourse is taken from the parameter and not from FCompetition, because members are
    // initialised in declaration order and FCompetition comes later. courses has to outlive the
    // builder, which keeps references into it.
    TBuilder(TCourses &courses, int nCompetitionId)
        : FCourses(courses), FFinishers(courses.finishers), FCourse(courses.course(nCompetitionId)),
          FCompetition(nCompetitionId), FCoord(resultatJSONCoordinatorNumec()),
          FStructure(igCurrentChampionnat.data.structure.numec)
    {
    }

    void build(QString &sIndividuel, QString &sEquipe)
    {
        // Teams go first for two reasons: blocEquipe fills FMembresEquipe, which individuels()
        // reads, and relais() may have to clear the text written here.
        sEquipe = equipes().text();
        TJsonTableau individuel = relais(sEquipe);
        // Relay blocks take the place of individual arrivals. If a relay race has arrivals but
        // none with a positive relay id, individuels() runs, skips the relay entries and leaves an
        // empty array.
        if (individuel.isEmpty())
            individuel = individuels();
        sIndividuel = individuel.text();
    }

private:
    TCourses &FCourses;
    TFinishers &FFinishers;
    const std::vector<const TFinisher *> &FCourse;
    const int FCompetition;
    const QString FCoord;
    const QString FStructure;
    QHash<int, QString> FCat;                 // by event
    // Filled by blocEquipe and read by individuels(). With the team id in the key, an entry is
    // held back only when its own mark names the team that was written.
    QSet<std::pair<int, int>> FMembresEquipe; // team id, entry id

    // The competition is fixed for the builder, so the event id is enough as a key. The label is
    // looked up once per event, however many runners share it.
    QString cat(int nEpreuveId)
    {
        auto it = FCat.constFind(nEpreuveId);
        if (it == FCat.constEnd())
            it = FCat.insert(nEpreuveId, resultatGenreCatForCompetitionEpreuve(FCompetition, nEpreuveId));
        return *it;
    }

    bool duRelais(const TFinisher &f) const
    {
        return f.data.inscription->competition.id == FCompetition && f.data.inscription->competition.is_relais;
    }
    // A finisher counts once it has an arrival time or a non-zero state. State 0 with no arrival
    // time leaves nothing to report, so it neither makes a race send relay blocks nor gives an
    // individual line.
    static bool compte(const TFinisher &f)
    {
        return f.data.cross.etat != 0 || !f.data.cross.date_heure_arrivee.isNull();
    }

    // ---- Teams

    TJsonTableau equipes()
    {
        TJsonTableau out;
        const TFinishersEquipes *classement = FCourses.classement();
        // Without a ranking the team text is an empty array and FMembresEquipe stays empty, so
        // individuels() holds nobody back for a team.
        if (!classement)
            return out;
        for (const auto &t : classement->equipes)
            if (t->competition.id == FCompetition)
                out.add(blocEquipe(*t, exportRang(t->rang), QString::number(t->points)));
        // Non-starting teams follow the ranked ones, with an empty rank and 0 points in place of
        // calculated values.
        for (const auto &t : classement->non_partantes)
            if (t->competition.id == FCompetition)
                out.add(blocEquipe(*t, QString(), kZero));
        return out;
    }

    QString blocEquipe(const TFinisherEquipe &t, const QString &sRang, const QString &sPoints)
    {
        // Members in the calculation are written first, the others after them. School and day come
        // from the last member written. If none is written, the school is the team's own and the
        // day is the first member's, or 0 for a team with no members.
        QStringList membres;
        QString etab;
        int journee = 0;
        bool bEcrit = false;
        bool bPremier = true;
        for (const auto *l : {&t.participants.calcul, &t.participants.hors_calcul})
            for (const auto &m : *l) {
                const rInscription &e = m->inscription();
                // Recorded before the non-starter test, so the set holds the whole team, including
                // members who get no object below.
                FMembresEquipe.insert({t.identifiant, e.identifiant});
                // the first member's day, until one is written
                if (std::exchange(bPremier, false))
                    journee = e.journee.numero;
                // Example for the day: three members on days 1, 2 and 3, of whom only the second
                // started. The first sets journee to 1 and is skipped, the second overwrites it
                // with 2, the third is skipped without touching it, so the team gets 2.
                if (crossOf(e).etat == PARTICIPANT_ETAT_NON_PARTANT)
                    continue;
                membres << membreEquipe(e);
                etab = e.eleve.etablissement.numec;
                journee = e.journee.numero;
                bEcrit = true;
            }
        if (!bEcrit)
            etab = t.etablissement.numec;
        const QString competition = objet({{QStringLiteral("id"), QString::number(t.competition.id)},
                                           {QStringLiteral("rang"), sRang},
                                           {QStringLiteral("valeur"), QString()},
                                           {QStringLiteral("tot_pts"), sPoints},
                                           {QStringLiteral("indiv"), kUn},
                                           {QStringLiteral("equip"), kUn},
                                           {QStringLiteral("journee"), QString::number(journee)},
                                           {QStringLiteral("type_resultat"), QStringLiteral("Nb")},
                                           {QStringLiteral("type_equipe"), QStringLiteral("Ch")}},
                                          equipe(t.nom, t.tessor_identifiant));
        // The structure is the championship's here, whereas a relay block takes it from a runner's
        // entry.
        const QString equ = objet({{QStringLiteral("numec_structure"), FStructure},
                                   {QStringLiteral("numec_etab"), etab},
                                   {QStringLiteral("numec_coord"), FCoord}},
                                  tableau(QStringLiteral("competitions"), competition));
        return bloc(membres, equ);
    }

    QString membreEquipe(const rInscription &e)
    {
        // valeur stays empty for a normal arrival. A non-zero state gives its own text, and state
        // 0 with no arrival time is shown as not classed, because the team block lists such
        // members too.
        QString valeur;
        if (crossOf(e).etat != 0)
            valeur = etatCourt(crossOf(e).etat);
        else if (crossOf(e).date_heure_arrivee.isNull())
            valeur = etatCourt(PARTICIPANT_ETAT_NON_CLASSE);
        // The rank is blank when valeur already explains the result, or when none has been given,
        // which is stored as EMPTY_INT_ID or 0.
        const bool bSansRang = !valeur.isEmpty() || crossOf(e).rang == EMPTY_INT_ID || crossOf(e).rang == 0;
        const QString rang = bSansRang ? QString() : QString::number(crossOf(e).rang);
        // Points are the rank itself. An arrival with state 0 at rank 12 gives rang 12 and pts 12;
        // a non-zero state gives an empty rang and pts 0.
        const QString pts = crossOf(e).etat == 0 ? QString::number(crossOf(e).rang) : kZero;
        const QString epreuve = objet({{QStringLiteral("id"), QString::number(e.epreuve.id)},
                                       {QStringLiteral("pts"), pts},
                                       {QStringLiteral("cat"), cat(e.epreuve.id)},
                                       {QStringLiteral("rang"), rang},
                                       {QStringLiteral("valeur"), valeur},
                                       {QStringLiteral("type_resultat"), kR},
                                       {QStringLiteral("indiv"), kUn},
                                       {QStringLiteral("equip"), kUn}});
        const QString competition = objet({{QStringLiteral("id"), QString::number(e.competition.id)},
                                           {QStringLiteral("journee"), QString::number(e.journee.numero)},
                                           {QStringLiteral("rang"), rang},
                                           {QStringLiteral("valeur"), valeur},
                                           {QStringLiteral("type_resultat"), kR},
                                           {QStringLiteral("indiv"), kUn},
                                           {QStringLiteral("equip"), kUn}},
                                          tableau(QStringLiteral("epreuves"), epreuve));
        return objetEleve(e, FCoord, competition);
    }

    // ---- Relays

    TJsonTableau relais(QString &sEquipe)
    {
        // The first counted finisher of a relay fixes its place in the output and stands for it in
        // blocRelais. Counted finishers of relays 4, 7 and 4 give two blocks, 4 then 7.
        TJsonTableau out;
        QList<const TFinisher *> listes; // the finisher each relay was listed with, in order
        QSet<int> vus;
        for (const TFinisher *p : FCourse) {
            const TFinisher &f = *p;
            if (!duRelais(f) || !compte(f))
                continue;
            // One counted arrival is enough to drop the team text, even when its relay id isn't
            // positive and no block follows. The text becomes empty rather than an empty array,
            // which makes envoiResultatsCross leave out the team request.
            sEquipe.clear();
            const int id = f.data.inscription->relais.id;
            if (id > 0 && !vus.contains(id)) {
                vus.insert(id);
                listes << &f;
            }
        }
        for (const TFinisher *l : std::as_const(listes))
            out.add(blocRelais(*l));
        return out;
    }

    QString blocRelais(const TFinisher &liste)
    {
        const rInscription &r = *liste.data.inscription;
        // One verdict serves the whole relay. When it is false, its runners are all sent as not
        // classed and without a rank, whatever their own state.
        const bool bCorrect = isCorrectRelaisCross(FFinishers.inscriptions(), liste);
        QStringList membres;
        QString rang, valeur;
        // Takes the relay's runners from the whole race, including those compte() would reject.
        // rang and valeur live outside the loop because the relay's own object reuses what the
        // last runner left in them; liste is itself in FCourse, so at least one pass sets them.
        for (const TFinisher *p : FCourse) {
            const rInscription &e = *p->data.inscription;
            if (e.relais.id != r.relais.id)
                continue;
            const int etat = bCorrect ? crossOf(e).etat : PARTICIPANT_ETAT_NON_CLASSE;
            rang = etat != 0 ? QString() : exportRang(crossOf(e).rang);
            valeur = etat != 0 ? etatCourt(etat) : QString();
            const QString epreuve = objet({{QStringLiteral("id"), QString::number(e.epreuve.id)},
                                           {QStringLiteral("cat"), cat(e.epreuve.id)},
                                           {QStringLiteral("type_resultat"), kR},
                                           {QStringLiteral("rang"), rang},
                                           {QStringLiteral("valeur"), valeur},
                                           {QStringLiteral("indiv"), kUn},
                                           {QStringLiteral("equip"), kZero}});
            const QString competition = objet({{QStringLiteral("id"), QString::number(e.competition.id)},
                                               {QStringLiteral("journee"), QString::number(e.journee.numero)},
                                               {QStringLiteral("rang"), rang},
                                               {QStringLiteral("valeur"), valeur},
                                               {QStringLiteral("type_resultat"), kR},
                                               {QStringLiteral("indiv"), kUn},
                                               {QStringLiteral("equip"), kZero}},
                                              tableau(QStringLiteral("epreuves"), epreuve));
            membres << objetEleve(e, FCoord, competition);
        }
        // Day, structure and school come from the finisher the relay was listed with, while rank
        // and valeur are those of the last runner in entry order.
        const QString competition = objet({{QStringLiteral("id"), QString::number(r.competition.id)},
                                           {QStringLiteral("rang"), rang},
                                           {QStringLiteral("valeur"), valeur},
                                           {QStringLiteral("journee"), QString::number(r.journee.numero)},
                                           {QStringLiteral("indiv"), kUn},
                                           {QStringLiteral("equip"), kZero},
                                           {QStringLiteral("type_resultat"), kR},
                                           {QStringLiteral("type_equipe"), kR}},
                                          equipe(r.relais.nom, r.relais.tessor_id));
        const QString equ = objet({{QStringLiteral("numec_structure"), r.structure.numec},
                                   {QStringLiteral("numec_etab"), r.eleve.etablissement.numec},
                                   {QStringLiteral("numec_coord"), FCoord}},
                                  tableau(QStringLiteral("competitions"), competition));
        return bloc(membres, equ);
    }

    // ---- Individual arrivals

    TJsonTableau individuels()
    {
        TJsonTableau out;
        for (const TFinisher *p : FCourse) {
            const TFinisher &f = *p;
            const rInscription &e = *f.data.inscription;
            // Relay entries are the business of relais(), so a relay race adds nothing here.
            if (e.competition.is_relais)
                continue;
            // its result travels with its team
            if (f.data.equipe.id >= 1 && FMembresEquipe.contains({f.data.equipe.id, e.identifiant}))
                continue;
            // compte() lets any non-zero state through, so non-starters need a test of their own
            // to stay out.
            if (!compte(f) || f.data.cross.etat == PARTICIPANT_ETAT_NON_PARTANT)
                continue;
            out.add(individuel(f));
        }
        return out;
    }

    QString individuel(const TFinisher &f)
    {
        const rInscription &e = *f.data.inscription;
        // valeur and rang exclude each other: a non-zero state gives its text and no rank, state 0
        // gives the rank and an empty valeur. equip is 0 because runners covered by a team block
        // were already left out.
        const QString valeur = crossOf(e).etat != 0 ? etatCourt(crossOf(e).etat) : QString();
        const QString rang = crossOf(e).etat != 0 ? QString() : exportRang(f.data.cross.rang);
        const QString epreuve = objet({{QStringLiteral("id"), QString::number(e.epreuve.id)},
                                       {QStringLiteral("cat"), cat(e.epreuve.id)},
                                       {QStringLiteral("rang"), rang},
                                       {QStringLiteral("valeur"), valeur},
                                       {QStringLiteral("type_resultat"), kR},
                                       {QStringLiteral("indiv"), kUn},
                                       {QStringLiteral("equip"), kZero}});
        const QString competition =
            objet({{QStringLiteral("id"), QString::number(e.competition.id)},
                   {QStringLiteral("journee"), QString::number(e.journee.numero)},
                   {QStringLiteral("rang"), rang},
                   {QStringLiteral("valeur"), valeur},
                   {QStringLiteral("type_resultat"), kR},
                   {QStringLiteral("infos"), QString()},
                   {QStringLiteral("debug"), e.eleve.nom + QStringLiteral(" - ") + e.competition.libelle},
                   {QStringLiteral("indiv"), kUn},
                   {QStringLiteral("equip"), kZero}},
                  tableau(QStringLiteral("epreuves"), epreuve));
        return objetEleve(e, FCoord, competition);
    }
};

} // namespace

bool isCorrectRelaisCross(const TInscriptions &inscriptions, const TFinisher &finisher)
{
    // The finisher must have an entry, which is read without a test. inscriptions has to hold the
    // other runners of the relay too, since the rules find them there by competition and relay id.
    const rInscription &e = *finisher.data.inscription;
    return TRgRelais::isCorrectStatus(&inscriptions, e.competition.id, e.relais.id, EMPTY_INT_ID, EMPTY_INT_ID,
                                      e.epreuve.libelle, e.competition.libelle, e.epreuve.id);
}

void prepareResultatsCross(TFinishers &finishers, int nCompetitionId, QString &sIndividuel, QString &sEquipe)
{
    // Grouping and ranking last for this call, so asking for several races this way ranks the
    // teams each time. finishers can't be const, because the ranking marks the team members in it.
    TCourses courses(finishers);
    TBuilder(courses, nCompetitionId).build(sIndividuel, sEquipe);
}

void prepareResultatsCross(int nCompetitionId, QString &sIndividuel, QString &sEquipe)
{
    const QString structure = igCurrentChampionnat.data.structure.numec;
    // an upload sends every race: the championship is read once for all of them
    if (TExportResultatsEnvoi *envoi = TExportResultatsEnvoi::courant()) {
        // The first race of an upload loads and groups the finishers; the following ones find
        // donnees filled and go straight to the build.
        if (!envoi->donnees.has_value()) {
            // Held by shared_ptr because std::any takes only copyable types and the struct has
            // unique_ptr members. The cast further down has to name this exact type to find the
            // data again.
            auto lu = std::make_shared<TCoursesChampionnat>();
            // The competition id is left as EMPTY_INT_ID to load all the races; the load for a
            // single race at the end passes the id in that same position.
            lu->finishers = TFinishers::createWithParams(structure, nullptr, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
            lu->courses = std::make_unique<TCourses>(*lu->finishers);
            envoi->donnees = lu;
        }
        // The pointer form of any_cast gives null instead of throwing when donnees holds another
        // type. Control then falls through and loads this race alone.
        if (const auto *lu = std::any_cast<std::shared_ptr<TCoursesChampionnat>>(&envoi->donnees)) {
            TBuilder(*(*lu)->courses, nCompetitionId).build(sIndividuel, sEquipe);
            return;
        }
    }
    const auto finishers = TFinishers::createWithParams(structure, nullptr, EMPTY_INT_ID, nCompetitionId, EMPTY_INT_ID);
    prepareResultatsCross(*finishers, nCompetitionId, sIndividuel, sEquipe);
}

QVector<recEnvoiResultats> buildResultatsCross(const recEnvoiDemande &demande)
{
    // Returns one element even when both texts are empty arrays; envoiResultatsCross decides
    // whether anything is sent. With a null competition the description and category are left
    // unset.
    recEnvoiResultats e;
    prepareResultatsCross(demande.nCompetitionId, e.individuel, e.equipe);
    e.sport = QStringLiteral("Cross");
    if (demande.competition)
        e.description = e.categorie = demande.competition->data.libelle;
    return {e};
}

TEnvoiForme envoiResultatsCross()
{
    TEnvoiForme forme;
    forme.parcours = ep_CompetitionEpreuve;
    forme.requetes = [](const recEnvoiResultats &textes, const TCompetition *c) {
        QVector<recRequeteResultats> requetes;
        // File names and messages are taken from the competition, so no request can be made
        // without one.
        if (!c)
            return requetes;
        // Comes before the emptiness test, so a race that sends nothing still leaves its two
        // files.
        if (igSession.mode_debug) {
            exportResultatsSaveToFile(QString::number(c->data.identifiant) + QStringLiteral("_IND"), textes.individuel);
            exportResultatsSaveToFile(QString::number(c->data.identifiant) + QStringLiteral("_EQP"), textes.equipe);
        }
        const QString ind = textes.individuel.trimmed();
        const QString eqp = textes.equipe.trimmed();
        // The race is dropped only if neither text has content. When one has, an empty array in
        // the other still gets its request.
        if (isJsonResultatVide(ind) && isJsonResultatVide(eqp))
            return requetes;
        const QString libelle = QLatin1Char('"') + c->data.libelle + QLatin1Char('"');
        for (const auto &[field, text] : {std::pair{QStringLiteral("resultats_individuel"), ind},
                                          std::pair{QStringLiteral("resultats_equipe"), eqp}}) {
            // Meets the relay race, whose team text is empty: it gives one request. Individual
            // arrivals with an empty team array give two.
            if (text.isEmpty())
                continue;
            recRequeteResultats r;
            r.service = QStringLiteral("set_resultats_cross");
            r.champs = {{field, text}};
            r.message = QStringLiteral("Enregistrement des résultats (") + field +
                        QStringLiteral(") du CROSS pour la compétition ") + c->data.libelle +
                        QStringLiteral(" en cours...");
            r.libelle = libelle + QStringLiteral(" (") + field + QStringLiteral(")");
            r.journal = QStringLiteral("Resultats (") + field +
                        QStringLiteral(") CROSS envoyés pour la compétition : ") + libelle;
            requetes << r;
        }
        return requetes;
    };
    return forme;
}
