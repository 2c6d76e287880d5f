// Loading an entry list: the SELECT and its filters, the lists that live
// during one load, each row's values from the results store by championship
// kind, and the computations done once every row is read.

#include "core/aCommon.h"
#include "core/aInscriptions.h"
#include "core/aInscriptionsCompetition.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uCompetitions.h"
#include "model/uCompetitionsEpreuvesGenres.h"
#include "model/uEleves.h"
#include "model/uEpreuves.h"
#include "model/uInscriptions.h"
#include "model/uInscriptionsLecture.h"
#include "model/uResultats.h"

#include <QDebug>
#include <QSet>

#include <stdexcept>

namespace {

// The rows an entry load of one competition can read.
class TResultatsCompetition : public TResultats {
public:
    // Used when the load asks for a single competition. The request is filled in the callback
    // because loadSql and loadSqlParams build the query from it.
    static std::unique_ptr<TResultats> createFor(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId)
    {
        return create<TResultatsCompetition>([&](TResultatsCompetition &l) {
            l.request.sStructureNumec = sStructureNumec;
            l.request.nChampionnatId = nChampionnatId;
            l.request.nCompetitionId = nCompetitionId;
        });
    }

protected:
    QString loadSql() override { return select().sql; }
    SqlParams loadSqlParams() override { return select().params; }

private:
    // The text and the parameters both come from this one select, so the placeholders and the
    // values bound to them stay in step.
    TSqlSelect select() const
    {
        return resultatsCompetitionSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId);
    }
};

void waitMessage(const QString &text)
{
    TInscriptionLecture::waitMessage(text);
}

// The platform sent more categories of one kind than a student can hold:
// the list loads with the first five, and the fact is kept in the logs.
void warnCategoriesTruncated(const QString &numec)
{
    // The marker %2 appears twice and one arg call fills both places.
    const QString text = QStringLiteral("Attention : l'élève %1 a plus de %2 catégories d'un genre ; les %2 "
                                        "premières sont gardées")
                             .arg(numec)
                             .arg(ELEVE_CATEGORIES_MAX);
    addDebugMemoLog(text);
    qWarning().noquote() << text;
}

// The students an entry load of one competition reads.
class TElevesInscritsCompetition : public TElevesInscrits {
public:
    int requestCompetitionId = EMPTY_INT_ID;
    static std::unique_ptr<TElevesInscrits> createFor(const QString &sStructureNumec, int nChampionnatId,
                                                      int nCompetitionId)
    {
        // The structure and the competition are what narrow this query; the student, association,
        // school and name filters are set to EMPTY_VALUE.
        return create<TElevesInscritsCompetition>([&](TElevesInscritsCompetition &l) {
            l.requestEleveNumec = EMPTY_VALUE;
            l.requestStructureNumec = sStructureNumec;
            l.requestAssociationNumec = EMPTY_VALUE;
            l.requestEtablissementNumec = EMPTY_VALUE;
            l.requestStartName = EMPTY_VALUE;
            l.requestLicenceAvailable = false;
            l.requestChampionnatId = nChampionnatId;
            l.requestCompetitionId = nCompetitionId;
        });
    }

protected:
    QString loadSql() override { return select().sql; }
    SqlParams loadSqlParams() override { return select().params; }

private:
    TSqlSelect select() const { return elevesInscritsCompetitionSelect(requestStructureNumec, requestCompetitionId); }
};

} // namespace

// ---------------------------------------------------------------- what lives during one load

struct TInscriptions::TLoading {
    // These four lists own what the load reads. The two hashes below point into the first two, so
    // the lists must neither be changed nor freed while rows are being read.
    std::unique_ptr<TResultats> resultats;
    std::unique_ptr<TElevesInscrits> eleves;
    std::unique_ptr<TCompetitionsEpreuvesGenres> genres;
    std::unique_ptr<TEpreuvesGroupes> groupes;
    // The result rows of each student, in the order of the store.
    QHash<QString, QVector<const rResultat *>> resultatsParEleve;
    // Holds one pointer per student, to the first of his items in the list of students.
    QHash<QString, const rEleve *> elevesParNumec;
    struct TPaire {
        QString categorie;
        QString groupes;
        bool is_relais = false;
    };
    // Keyed by competition id, then event id. A list has many entries per pair, so the labels and
    // the relay test are worked out on the first one and reused.
    QHash<QPair<int, int>, TPaire> paires;
    QString championnatKey;
    // Stays null for a kind without a registered slice; loading then throws on the first row,
    // while a list without rows goes through.
    const ISportLecture *lecture = nullptr;
    QStringList cotationsErreurs; // see TInscriptions::cotationsErreurs
    // Holds a reference to cotationsErreurs above. Being declared after it, it is destroyed first.
    std::unique_ptr<TInscriptionLecture> contexte;

    // Column positions, resolved on the first row.
    struct TColumns {
        // The order of these fields is the order of the names given in TInscriptions::loading,
        // which fills the struct by position.
        int inscription, tessorInscription, structure, competition, competitionLib, epreuve, epreuveLib;
        int journee, dateDebut, dateFin, ville, competitionDebut;
        int equipe, equipeTessor, equipeNom, equipeBonus, equipeSsChp, equipeSsChpNom;
        int relais, relaisTessor, relaisNom, relaisPosition;
        int flagLocal, flagActif, ssChp, ssChpNom, numecEleve;
    };
    std::unique_ptr<TColumns> columns;
    // Shared by the students without any result row, so that the readers always have a vector to
    // refer to.
    static const QVector<const rResultat *> noResultats;
};

const QVector<const rResultat *> TInscriptions::TLoading::noResultats;

// ---------------------------------------------------------------- creation

TInscriptions::TInscriptions() = default;

TInscriptions::~TInscriptions()
{
    // the items go before the lists they point into
    lMembresRelais.clear();
    list.clear();
}

std::unique_ptr<TInscriptions> TInscriptions::createWithParams(const QString &sStructureNumec, int nChampionnatId,
                                                               int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                                               int nFlagActif, int nInscriptionId)
{
    // The active flag has no "no filter" value here: EMPTY_INT_ID, accepted for the other filters,
    // is refused before anything is created.
    if (nFlagActif == EMPTY_INT_ID)
        throw std::invalid_argument("Message d'erreur : La valeur du flag ACTIF n'est pas correcte !!!");
    return create<TInscriptions>([&](TInscriptions &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
        l.request.nCompetitionId = nCompetitionId;
        l.request.nEpreuveId = nEpreuveId;
        l.request.nJourneeNumero = nJourneeNumero;
        l.request.nFlagActif = nFlagActif;
        l.request.nInscriptionId = nInscriptionId;
        // Without a positive id no championship is loaded here, and iChampionnat keeps its initial
        // value.
        if (nChampionnatId > 0)
            l.iChampionnat = TChampionnat::createWithParam(sStructureNumec, nChampionnatId);
    });
}

std::unique_ptr<TInscriptions> TInscriptions::createForCurrentChampionnat()
{
    // Takes the active entries of the whole current championship: competition, event, day and
    // entry are left unfiltered.
    return createWithParams(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                            EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
}

// ---------------------------------------------------------------- the SELECT

QString TInscriptions::loadSql()
{
    // The same seven arguments, in the same order, must be given in loadSqlParams; otherwise the
    // parameters would no longer fit the placeholders of this text.
    return inscriptionsListSelect(request.sStructureNumec, request.nChampionnatId, request.nJourneeNumero,
                                  request.nCompetitionId, request.nEpreuveId, request.nInscriptionId,
                                  request.nFlagActif)
        .sql;
}

SqlParams TInscriptions::loadSqlParams()
{
    return inscriptionsListSelect(request.sStructureNumec, request.nChampionnatId, request.nJourneeNumero,
                                  request.nCompetitionId, request.nEpreuveId, request.nInscriptionId,
                                  request.nFlagActif)
        .params;
}

// ---------------------------------------------------------------- the hooks of the load

void TInscriptions::loadExternalDataForLoading()
{
    // Prepares what the rows will need, so that loading finds results and students in memory
    // instead of querying for each row. It must run before the first row, since loading
    // dereferences FLoading.
    waitMessage(QStringLiteral("Chargement des données externes..."));
    cotationsErreurs.clear();
    FLoading = std::make_unique<TLoading>();
    TLoading &l = *FLoading;
    const eChampionnatSports k = kind();
    l.lecture = sportLecture(k);
    // The context refers to this list and to the report inside TLoading. TLoading sits on the heap
    // and is not moved during the load, so both references hold until FLoading is reset.
    l.contexte = std::make_unique<TInscriptionLecture>(*this, inscriptionsSportHooks(k), k, l.cotationsErreurs);
    l.championnatKey = resultatStructureChampionnat(iChampionnat.data.structure.numec, iChampionnat.data.identifiant);
    // Read before the rows, because tourCotation passes the measuring method to the points table
    // while each row is read.
    if (l.lecture && l.lecture->litTypeMesure())
        sAtheTypeMesure = iChampionnat.getParamTypeMesure();

    // every result row of the structure's entries in the championship, grouped once by student;
    // the entries of one competition read nothing of the other competitions
    l.resultats =
        request.nCompetitionId <= 0
            ? TResultats::createWithParams(request.sStructureNumec, request.nChampionnatId)
            : TResultatsCompetition::createFor(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId);
    // Only a sizing guess, one student for every eight result rows: 800 rows reserve room for 101
    // students. A wrong guess costs a rehash, not a wrong result.
    l.resultatsParEleve.reserve(l.resultats->list.count() / 8 + 1);
    for (int i = 0; i < l.resultats->list.count(); ++i) {
        const rResultat *r = &l.resultats->item(i)->data;
        // Appending keeps the order of the store, which matters because TLecteurResultats::find
        // returns the first row that matches.
        l.resultatsParEleve[r->eleve_numec].append(r);
    }
    l.genres = create<TCompetitionsEpreuvesGenres>();
    l.groupes = create<TEpreuvesGroupes>();

    // For a single entry the list of students is not read: l.eleves stays null, and loading takes
    // that as the sign to read the one student directly.
    if (request.nInscriptionId <= 0) {
        l.eleves = request.nCompetitionId <= 0
                       ? TElevesInscrits::createWithParam(request.sStructureNumec, request.nChampionnatId)
                       : TElevesInscritsCompetition::createFor(request.sStructureNumec, request.nChampionnatId,
                                                               request.nCompetitionId);
        // one item per entry row: the first of each student, its categories read in one query
        QVector<rEleve *> distincts;
        for (int i = 0; i < l.eleves->list.count(); ++i) {
            rEleve *e = &l.eleves->item(i)->data;
            // A student entered in three events has three items here; only the first is indexed
            // and given categories, and loading copies from that one for all three entries.
            if (l.elevesParNumec.contains(e->numec_eleve))
                continue;
            l.elevesParNumec.insert(e->numec_eleve, e);
            distincts.append(e);
        }
        QStringList truncated;
        // The categories are written through the same pointers the hash holds, so the students
        // found by number have them too. A student with too many keeps the first ones and is named
        // in truncated.
        loadElevesCategories(distincts, eco_KeepFirst, &truncated);
        for (const QString &numec : std::as_const(truncated))
            warnCategoriesTruncated(numec);
        ++offset_log;
        addDebugLog(QStringLiteral("loadExternalDataForLoading"),
                    QStringLiteral("TInscriptions, iElevesForLoading : ") + QString::number(l.eleves->list.count()),
                    eio_None);
        --offset_log;
    }
    waitMessage(QStringLiteral("Chargement des données externes"));
}

void TInscriptions::load_sql()
{
    waitMessage(QStringLiteral("Chargement des données depuis la base..."));
}

void TInscriptions::load_start()
{
    waitMessage(QStringLiteral("Début du traitement des données..."));
    // The index holds positions in the vector, so the two must be cleared together; a position
    // left over would point to the wrong group or past the end.
    FCompetitionsEpreuves.clear();
    FCompetitionsEpreuvesIndex.clear();
    if (FLoading)
        FLoading->columns.reset();
}

void TInscriptions::load_finish()
{
    waitMessage(QStringLiteral("Fin du traitement des données"));
}

void TInscriptions::destroyExternalDataForLoading()
{
    waitMessage(QStringLiteral("Suppression de la mémoire des données externes..."));
    // The report is moved out before the reset below destroys it, which lets callers read it after
    // the load.
    if (FLoading)
        cotationsErreurs = std::move(FLoading->cotationsErreurs);
    FLoading.reset();
    waitMessage(QStringLiteral("Suppression de la mémoire des données externes"));
}

// ---------------------------------------------------------------- one row

void TInscriptions::registerCompetitionEpreuve(const rInscription &r)
{
    // One group exists per event and competition, each with its list of days. The key is built
    // from the event first, then the competition.
    const QString key = leadPrefixeIntChar(r.epreuve.id, 8) + leadPrefixeIntChar(r.competition.id, 8);
    TInscriptionCompetitionEpreuve *group = nullptr;
    const auto it = FCompetitionsEpreuvesIndex.constFind(key);
    if (it == FCompetitionsEpreuvesIndex.constEnd()) {
        FCompetitionsEpreuves.push_back(std::make_unique<TInscriptionCompetitionEpreuve>());
        group = FCompetitionsEpreuves.back().get();
        // The names come from the first entry of the pair; later entries only find the group by
        // its ids.
        group->competition.id = r.competition.id;
        group->competition.nom = r.competition.libelle;
        group->epreuve.id = r.epreuve.id;
        group->epreuve.nom = r.epreuve.libelle;
        // The position of the group just added: the third one is stored under 2. A position stays
        // right when the vector grows.
        FCompetitionsEpreuvesIndex.insert(key, int(FCompetitionsEpreuves.size()) - 1);
    } else {
        group = FCompetitionsEpreuves.at(size_t(*it)).get();
    }
    // A day is added once per group, with the dates of the first row that mentions it.
    if (!group->getJournee(r.journee.numero)) {
        group->journees.push_back(std::make_unique<TInscriptionCompetitionEpreuveJournee>());
        TInscriptionCompetitionEpreuveJournee *j = group->journees.back().get();
        j->numero = r.journee.numero;
        j->dates.debut = r.journee.debut;
        j->dates.fin = r.journee.fin;
    }
}

void TInscriptions::loading(const TBusinessDataset &row)
{
    // Builds one entry from one row, in a fixed order: the common columns, the labels of its
    // competition and event, the student, then the values of the kind. Later steps use the ids set
    // by earlier ones.
    TLoading &l = *FLoading;
    if (!l.columns) {
        const auto at = [&row](const char *name) { return row.columnIndex(QLatin1String(name)); };
        // The names fill TColumns by position. All fields are plain integers, so a name added or
        // moved here without the same change in the struct still compiles and shifts every column
        // after it.
        l.columns = std::make_unique<TLoading::TColumns>(TLoading::TColumns{at("INSCRIPTION_ID"),
                                                                            at("TESSOR_INSCRIPTION_ID"),
                                                                            at("FK_STRUCTURES_NUMEC"),
                                                                            at("FK_COMPETITIONS_ID"),
                                                                            at("COMPETITIONS_LIB"),
                                                                            at("FK_EPREUVES_ID"),
                                                                            at("EPREUVE_NOM"),
                                                                            at("FK_JOURNEES_NUMERO"),
                                                                            at("DATE_DEBUT"),
                                                                            at("DATE_FIN"),
                                                                            at("LOC_VILLE"),
                                                                            at("DATE_HEURE_DEBUT"),
                                                                            at("FK_EQUIPES_ID"),
                                                                            at("EQUIPE_TESSOR_ID"),
                                                                            at("EQUIPE_NOM"),
                                                                            at("EQUIPE_FLAG_BONUS"),
                                                                            at("EQUIPE_SSCHP_ID"),
                                                                            at("EQUIPE_SS_CHP_NOM"),
                                                                            at("FK_RELAIS_ID"),
                                                                            at("RELAIS_TESSOR_ID"),
                                                                            at("RELAIS_NOM"),
                                                                            at("RELAIS_POSITION"),
                                                                            at("FLAG_LOCAL"),
                                                                            at("FLAG_ACTIF"),
                                                                            at("FK_SOUS_CHAMPIONNATS_ID"),
                                                                            at("SS_CHP_NOM"),
                                                                            at("NUMEC_ELEVE")});
    }
    const TLoading::TColumns &c = *l.columns;
    // Texts are cut to the given length: with a capacity of 30, a structure number of 35
    // characters keeps its first 30.
    const auto str = [&row](int column, int capacity) { return row.value(column).toString().left(capacity); };
    const auto integer = [&row](int column) { return row.value(column).toInt(); }; // NULL reads as 0
    const auto dateTime = [&row](int column) { return fieldDateTime(row, column); };

    const QString numec = str(c.numecEleve, 250);
    // Refers to the vector in the hash without copying it. Testing with contains also avoids
    // adding an empty entry, as the [] operator would for a student without results.
    const QVector<const rResultat *> &resultats =
        l.resultatsParEleve.contains(numec) ? *l.resultatsParEleve.constFind(numec) : TLoading::noResultats;

    auto inscription = std::make_unique<TInscription>();
    rInscription &r = inscription->data;
    r.tours.serie.tour = COMMON_TOUR_SERIE;
    r.tours.demi.tour = COMMON_TOUR_DEMI;
    r.tours.finale.tour = COMMON_TOUR_FINALE;

    r.identifiant = integer(c.inscription);
    r.tessor_identifiant = integer(c.tessorInscription);
    r.structure.numec = str(c.structure, 30);
    r.competition.id = integer(c.competition);
    r.competition.libelle = str(c.competitionLib, 200);
    r.epreuve.id = integer(c.epreuve);
    r.epreuve.libelle = str(c.epreuveLib, 250);
    r.journee.numero = integer(c.journee);
    r.journee.debut = dateTime(c.dateDebut);
    r.journee.fin = dateTime(c.dateFin);
    r.journee.ville = str(c.ville, 50);
    // Needs the ids, labels and day just read, so it cannot move above them.
    registerCompetitionEpreuve(r);

    // what depends only on the competition and event, worked out once per pair
    const QPair<int, int> pairKey(r.competition.id, r.epreuve.id);
    auto paire = l.paires.constFind(pairKey);
    if (paire == l.paires.constEnd()) {
        TLoading::TPaire p;
        p.categorie = l.genres->getLibelle(r.competition.id, r.epreuve.id).left(200);
        // A kind that does not read groups leaves the label empty, and the relay test below then
        // gets only the competition and an empty group text. With no slice at all the label is
        // still read.
        if (!l.lecture || l.lecture->litGroupes())
            p.groupes = l.groupes->getLibelle(iChampionnat.data.sport.identifiant, r.epreuve.id).left(250);
        p.is_relais = isCompetitionRelais(r.competition.id, r.competition.libelle, p.groupes);
        paire = l.paires.insert(pairKey, p);
    }
    r.competition.categorie = paire->categorie;
    r.groupes = paire->groupes;
    r.competition.is_relais = paire->is_relais;

    r.equipe.id = integer(c.equipe);
    r.equipe.tessor_id = integer(c.equipeTessor);
    r.equipe.nom = str(c.equipeNom, 250);
    r.equipe.bonus = integer(c.equipeBonus);
    r.equipe.sous_championnat.id = integer(c.equipeSsChp);
    r.equipe.sous_championnat.nom = str(c.equipeSsChpNom, 250);
    r.relais.id = integer(c.relais);
    r.relais.tessor_id = integer(c.relaisTessor);
    r.relais.nom = str(c.relaisNom, 250);
    r.relais.rang = integer(c.relaisPosition);
    // Undecided until verifyRelais runs after the last row; an entry outside a relay competition
    // is left as it is there.
    r.relais.is_correct_relais = RELAIS_INDEFINI;
    r.flag_local = integer(c.flagLocal);
    r.flag_actif = integer(c.flagActif);
    r.sous_championnat.id = integer(c.ssChp);
    r.sous_championnat.nom = str(c.ssChpNom, 250);
    // Set before the student is looked up, so an entry whose student is not found still keeps his
    // number under the name "UNKNOWN".
    r.eleve.numec_eleve = numec;

    // the student
    if (l.eleves) {
        // A number absent from the hash gives a null pointer, so the test covers the unknown
        // student.
        if (const rEleve *e = l.elevesParNumec.value(numec))
            r.eleve = *e;
        else
            r.eleve.nom = QStringLiteral("UNKNOWN");
    } else {
        bool truncated = false;
        // The single entry's student is read from the database here, with the same limit on
        // categories as in the grouped read.
        const TEleve eleve = TEleve::createWithNumec(numec, request.sStructureNumec, eco_KeepFirst, &truncated);
        if (truncated)
            warnCategoriesTruncated(numec);
        // An empty number in the result means that no student was found.
        if (!eleve.data.numec_eleve.isEmpty())
            r.eleve = eleve.data;
        else
            r.eleve.nom = QStringLiteral("UNKNOWN");
    }
    if (r.eleve.nom == QLatin1String("UNKNOWN"))
        r.eleve.categories.loaded = true; // nothing more is known of him: no reader asks the database

    r.tours.serie.exaequo_priorite = 0;
    r.tours.finale.exaequo_priorite = 0;
    r.tours.demi.exaequo_priorite = 0;
    r.competition.specialite = 0;
    // Read with a marker of 0 rather than the kind's own, so a missing event performance is 0 for
    // every kind. The reader takes its ids from r, which is why they are set first.
    r.tours.serie.perf_epreuve = TLecteurResultats(resultats, r, l.championnatKey, 0)
                                     .integer(TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, ls_Epreuve);

    if (!l.lecture)
        throw std::runtime_error(
            "Message d'erreur :  TInscriptions.loading championnat inconnu pour la lecture des resultats !!!");
    // Must come before readKindValues, which may ask for the competition's start; the context
    // keeps a pointer to the row, not a copy.
    l.contexte->setRow(&row, c.competitionDebut);
    // This second reader carries the kind's own marker for missing values.
    l.lecture->readKindValues(*l.contexte,
                              TLecteurResultats(resultats, r, l.championnatKey, l.lecture->valeurManquante()), r);

    // Set after the kind's values, so these three labels hold whatever the slice wrote in them.
    r.tours.serie.niveau = QStringLiteral("QUALIF");
    r.tours.demi.niveau = QStringLiteral("DEMI");
    r.tours.finale.niveau = QStringLiteral("FINALE");
    // Added last: a row that throws above leaves no half-read entry in the list. The list owns the
    // entry from here on.
    list.add(std::move(inscription));
}

// ---------------------------------------------------------------- after every row is read

void TInscriptions::afterLoadingData()
{
    // Needs FLoading, so it must run before destroyExternalDataForLoading. The slice works first
    // without relay verdicts, then again once verifyRelais has set them, so anything that depends
    // on a verdict belongs in the second call.
    if (FLoading->lecture)
        FLoading->lecture->apresLecture(*FLoading->contexte);
    verifyRelais();
    if (FLoading->lecture)
        FLoading->lecture->apresVerificationRelais(*FLoading->contexte);
}

void TInscriptions::verifyRelais()
{
    // Made only when a relay has to be checked, then kept for the whole pass, so a list without
    // relays never asks the hooks for one.
    TRelaisChecker checker;
    QSet<QString> corrects;
    QSet<QString> incorrects;
    for (int i = 0; i < count(); ++i) {
        rInscription &r = item(i)->data;
        if (!r.competition.is_relais)
            continue;
        // An entry in a relay competition without a relay is incorrect straight away; there is no
        // composition to check.
        if (r.relais.id <= 0) {
            r.relais.is_correct_relais = RELAIS_INCORRECT;
            continue;
        }
        // The id and name together identify a relay: id 12 named "A" gives "12A". Four members
        // sharing it cost one check, and the other three take the verdict from the sets.
        const QString key = QString::number(r.relais.id) + r.relais.nom;
        if (corrects.contains(key)) {
            r.relais.is_correct_relais = RELAIS_CORRECT;
            continue;
        }
        if (incorrects.contains(key)) {
            r.relais.is_correct_relais = RELAIS_INCORRECT;
            continue;
        }
        if (!checker)
            checker = FLoading->contexte->hooks.relaisChecker(*this);
        // The check uses the competition and event of the first entry met for the relay. The
        // result goes into igRecRelaisCorrect, which outlives this method and so keeps the last
        // relay checked, not a summary of the list.
        igRecRelaisCorrect =
            checker(r.competition.id, r.epreuve.id, r.competition.libelle, r.epreuve.libelle, r.relais.id);
        (igRecRelaisCorrect.status ? corrects : incorrects).insert(key);
        r.relais.is_correct_relais = igRecRelaisCorrect.status ? RELAIS_CORRECT : RELAIS_INCORRECT;
    }
}
