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
#include "model/uResultats.h"

#include <QDebug>
#include <QSet>

#include <stdexcept>

namespace {

// The rows an entry load of one competition can read.
class TResultatsCompetition : public TResultats {
public:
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
    TSqlSelect select() const
    {
        return resultatsCompetitionSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId);
    }
};

// Which values a championship kind reads, in the order the kinds are tested.
enum eLecture {
    el_Inconnue,
    el_Cross,
    el_Natation,
    el_NatationCriterium,
    el_NatationPromotionnelOuElite,
    el_AthleIndoorTriathlon,
    el_AthleIndoor,
    el_Gymnastique,
    el_AthlePleinAir,
    el_Escalade,
    el_VttIndividuel,
    el_VttEquipe,
    el_Raquette
};

eLecture lectureOf(const TChampionnat &c)
{
    if (c.isCross())
        return el_Cross;
    if (c.isNatation())
        return el_Natation;
    if (c.isNatationCriterium())
        return el_NatationCriterium;
    if (c.isNatationPromotionnel() || c.isNatationElite())
        return el_NatationPromotionnelOuElite;
    if (c.isAthleIndoorTriathlon())
        return el_AthleIndoorTriathlon;
    if (c.isAthleIndoor())
        return el_AthleIndoor;
    if (c.isGymnastiqueEliteFemme() || c.isGymnastiqueEliteHomme() || c.isGymnastiquePromotionnelMixte() ||
        c.isGymnastiquePromotionnelHommeEtFemme())
        return el_Gymnastique;
    if (c.isAthlePleinAir())
        return el_AthlePleinAir;
    if (c.isEscalade())
        return el_Escalade;
    if (c.isVttIndividuel())
        return el_VttIndividuel;
    if (c.isVttEquipe())
        return el_VttEquipe;
    if (c.isChampionnatRaquette())
        return el_Raquette;
    return el_Inconnue;
}

// A value's place: E the entry's competition and event, A its competition
// and any event, C the championship-level key (any competition and event).
enum eScope { E, A, C };

// The reads of one entry in its student's result rows (the first row that matches).
class TLecteur {
public:
    TLecteur(const QVector<const rResultat *> &rows, const rInscription &r, const QString &sChampionnatKey,
             int nManquant)
        : FRows(rows), FStructure(r.structure.numec), FChampionnatKey(sChampionnatKey), FCompetition(r.competition.id),
          FEpreuve(r.epreuve.id), FManquant(nManquant)
    {
    }

    const rResultat *find(int code, eScope scope) const
    {
        for (const rResultat *row : FRows) {
            if (row->type_resultat != code)
                continue;
            if (scope == C) {
                if (row->structure_numec == FChampionnatKey)
                    return row;
                continue;
            }
            if (row->structure_numec == FStructure && row->competition_id == FCompetition &&
                (scope == A || row->epreuve_id == FEpreuve))
                return row;
        }
        return nullptr;
    }
    QString text(int code, eScope scope) const
    {
        const rResultat *row = find(code, scope);
        return row ? row->valeur_resultat : QString();
    }
    // Missing or not a number: 0, or the kind's marker for the E and A reads.
    int integer(int code, eScope scope) const
    {
        const rResultat *row = find(code, scope);
        const int def = scope == C ? 0 : FManquant;
        if (!row)
            return def;
        bool ok = false;
        const int n = row->valeur_resultat.trimmed().toInt(&ok);
        return ok ? n : def;
    }
    int etat(int code, eScope scope) const { return std::max(integer(code, scope), 0); }
    TDateTime dateTime(int code, eScope scope) const
    {
        try {
            return YYYYMMDD_HHMMSSMS_To_Datetime(text(code, scope));
        } catch (const EConvertError &ex) {
            logIgnoredError(QStringLiteral("TInscriptions dateTime"),
                            QStringLiteral("valeur de date illisible, lue comme vide"), ex);
            return TDateTime(); // a damaged value reads as no date
        }
    }

private:
    const QVector<const rResultat *> &FRows;
    const QString FStructure;
    const QString FChampionnatKey;
    const int FCompetition;
    const int FEpreuve;
    const int FManquant;
};

// Shown only while the box is: updating it serves the message queue, which
// a load does only when the user sees why.
void waitMessage(const QString &text)
{
    if (waitBox().isVisible())
        waitBox().updateWaitingBox(text);
}

// The platform sent more categories of one kind than a student can hold:
// the list loads with the first five, and the fact is kept in the logs.
void warnCategoriesTruncated(const QString &numec)
{
    const QString text = QStringLiteral("Attention : l'élève %1 a plus de %2 catégories d'un genre ; les %2 "
                                        "premières sont gardées")
                             .arg(numec)
                             .arg(ELEVE_CATEGORIES_MAX);
    addDebugMemoLog(text);
    qWarning().noquote() << text;
}

// The points of one performance from the kind's tables. A label the tables
// do not decode leaves the entry without points and a line in the load's
// report: one mistyped competition does not stop the whole list.
template <class F> auto cotationOuZero(const rInscription &r, QStringList &erreurs, const F &cotation)
{
    using TCotation = decltype(cotation());
    try {
        return cotation();
    } catch (const std::exception &e) {
        const QString line = QStringLiteral("Cotation impossible pour l'inscription %1 (%2 / %3) : %4")
                                 .arg(r.identifiant)
                                 .arg(r.competition.libelle, r.epreuve.libelle, QString::fromUtf8(e.what()));
        if (!erreurs.contains(line))
            erreurs.append(line);
        addDebugMemoLog(line);
        return TCotation{};
    }
}

// The students an entry load of one competition reads.
class TElevesInscritsCompetition : public TElevesInscrits {
public:
    int requestCompetitionId = EMPTY_INT_ID;
    static std::unique_ptr<TElevesInscrits> createFor(const QString &sStructureNumec, int nChampionnatId,
                                                      int nCompetitionId)
    {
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
    std::unique_ptr<TResultats> resultats;
    std::unique_ptr<TElevesInscrits> eleves;
    std::unique_ptr<TCompetitionsEpreuvesGenres> genres;
    std::unique_ptr<TEpreuvesGroupes> groupes;
    // The result rows of each student, in the order of the store.
    QHash<QString, QVector<const rResultat *>> resultatsParEleve;
    QHash<QString, const rEleve *> elevesParNumec;
    struct TPaire {
        QString categorie;
        QString groupes;
        bool is_relais = false;
    };
    QHash<QPair<int, int>, TPaire> paires;
    QString championnatKey;
    eLecture lecture = el_Inconnue;
    eChampionnatSports kind = cs_None;
    const TInscriptionsSportHooks *hooks = nullptr;
    bool raquetteEquipe = false;
    QStringList cotationsErreurs; // see TInscriptions::cotationsErreurs

    // Column positions, resolved on the first row.
    struct TColumns {
        int inscription, tessorInscription, structure, competition, competitionLib, epreuve, epreuveLib;
        int journee, dateDebut, dateFin, ville, competitionDebut;
        int equipe, equipeTessor, equipeNom, equipeBonus, equipeSsChp, equipeSsChpNom;
        int relais, relaisTessor, relaisNom, relaisPosition;
        int flagLocal, flagActif, ssChp, ssChpNom, numecEleve;
    };
    std::unique_ptr<TColumns> columns;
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
        if (nChampionnatId > 0)
            l.iChampionnat = TChampionnat::createWithParam(sStructureNumec, nChampionnatId);
    });
}

std::unique_ptr<TInscriptions> TInscriptions::createForCurrentChampionnat()
{
    return createWithParams(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                            EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
}

// ---------------------------------------------------------------- the SELECT

QString TInscriptions::loadSql()
{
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
    waitMessage(QStringLiteral("Chargement des données externes..."));
    cotationsErreurs.clear();
    FLoading = std::make_unique<TLoading>();
    TLoading &l = *FLoading;
    l.lecture = lectureOf(iChampionnat);
    l.kind = kind();
    l.hooks = &inscriptionsSportHooks(l.kind);
    l.raquetteEquipe = iChampionnat.isChampionnatRaquetteEquipe();
    l.championnatKey = resultatStructureChampionnat(iChampionnat.data.structure.numec, iChampionnat.data.identifiant);
    if (l.lecture == el_AthleIndoorTriathlon || l.lecture == el_AthleIndoor || l.lecture == el_AthlePleinAir)
        sAtheTypeMesure = iChampionnat.getParamTypeMesure();

    // every result row of the structure's entries in the championship, grouped once by student;
    // the entries of one competition read nothing of the other competitions
    l.resultats =
        request.nCompetitionId <= 0
            ? TResultats::createWithParams(request.sStructureNumec, request.nChampionnatId)
            : TResultatsCompetition::createFor(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId);
    l.resultatsParEleve.reserve(l.resultats->list.count() / 8 + 1);
    for (int i = 0; i < l.resultats->list.count(); ++i) {
        const rResultat *r = &l.resultats->item(i)->data;
        l.resultatsParEleve[r->eleve_numec].append(r);
    }
    l.genres = create<TCompetitionsEpreuvesGenres>();
    l.groupes = create<TEpreuvesGroupes>();

    if (request.nInscriptionId <= 0) {
        l.eleves = request.nCompetitionId <= 0
                       ? TElevesInscrits::createWithParam(request.sStructureNumec, request.nChampionnatId)
                       : TElevesInscritsCompetition::createFor(request.sStructureNumec, request.nChampionnatId,
                                                               request.nCompetitionId);
        // one item per entry row: the first of each student, its categories read in one query
        QVector<rEleve *> distincts;
        for (int i = 0; i < l.eleves->list.count(); ++i) {
            rEleve *e = &l.eleves->item(i)->data;
            if (l.elevesParNumec.contains(e->numec_eleve))
                continue;
            l.elevesParNumec.insert(e->numec_eleve, e);
            distincts.append(e);
        }
        QStringList truncated;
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
    if (FLoading)
        cotationsErreurs = std::move(FLoading->cotationsErreurs);
    FLoading.reset();
    waitMessage(QStringLiteral("Suppression de la mémoire des données externes"));
}

// ---------------------------------------------------------------- one row

void TInscriptions::registerCompetitionEpreuve(const rInscription &r)
{
    const QString key = leadPrefixeIntChar(r.epreuve.id, 8) + leadPrefixeIntChar(r.competition.id, 8);
    TInscriptionCompetitionEpreuve *group = nullptr;
    const auto it = FCompetitionsEpreuvesIndex.constFind(key);
    if (it == FCompetitionsEpreuvesIndex.constEnd()) {
        FCompetitionsEpreuves.push_back(std::make_unique<TInscriptionCompetitionEpreuve>());
        group = FCompetitionsEpreuves.back().get();
        group->competition.id = r.competition.id;
        group->competition.nom = r.competition.libelle;
        group->epreuve.id = r.epreuve.id;
        group->epreuve.nom = r.epreuve.libelle;
        FCompetitionsEpreuvesIndex.insert(key, int(FCompetitionsEpreuves.size()) - 1);
    } else {
        group = FCompetitionsEpreuves.at(size_t(*it)).get();
    }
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
    TLoading &l = *FLoading;
    if (!l.columns) {
        const auto at = [&row](const char *name) { return row.columnIndex(QLatin1String(name)); };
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
    const auto str = [&row](int column, int capacity) { return row.value(column).toString().left(capacity); };
    const auto integer = [&row](int column) { return row.value(column).toInt(); }; // NULL reads as 0
    const auto dateTime = [&row](int column) {
        const QVariant v = row.value(column);
        if (v.typeId() == QMetaType::QDateTime)
            return TDateTime::fromDateTime(v.toDateTime());
        if (v.typeId() == QMetaType::QDate)
            return TDateTime::fromDate(v.toDate());
        return TDateTime();
    };

    const QString numec = str(c.numecEleve, 250);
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
    registerCompetitionEpreuve(r);

    // what depends only on the competition and event, worked out once per pair
    const QPair<int, int> pairKey(r.competition.id, r.epreuve.id);
    auto paire = l.paires.constFind(pairKey);
    if (paire == l.paires.constEnd()) {
        TLoading::TPaire p;
        p.categorie = l.genres->getLibelle(r.competition.id, r.epreuve.id).left(200);
        if (l.lecture != el_Cross)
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
    r.relais.is_correct_relais = RELAIS_INDEFINI;
    r.flag_local = integer(c.flagLocal);
    r.flag_actif = integer(c.flagActif);
    r.sous_championnat.id = integer(c.ssChp);
    r.sous_championnat.nom = str(c.ssChpNom, 250);
    r.eleve.numec_eleve = numec;

    // the student
    if (l.eleves) {
        if (const rEleve *e = l.elevesParNumec.value(numec))
            r.eleve = *e;
        else
            r.eleve.nom = QStringLiteral("UNKNOWN");
    } else {
        bool truncated = false;
        const TEleve eleve = TEleve::createWithNumec(numec, request.sStructureNumec, eco_KeepFirst, &truncated);
        if (truncated)
            warnCategoriesTruncated(numec);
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
    {
        const TLecteur e(resultats, r, l.championnatKey, 0);
        r.tours.serie.perf_epreuve = e.integer(TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, E);
    }

    if (l.lecture == el_Inconnue)
        throw std::runtime_error(
            "Message d'erreur :  TInscriptions.loading championnat inconnu pour la lecture des resultats !!!");
    if (l.lecture == el_Cross)
        r.cross.date_debut_competition = dateTime(c.competitionDebut);
    readKindValues(r, resultats);

    r.tours.serie.niveau = QStringLiteral("QUALIF");
    r.tours.demi.niveau = QStringLiteral("DEMI");
    r.tours.finale.niveau = QStringLiteral("FINALE");
    r.natation.serie.niveau = QStringLiteral("QUALIF");
    r.natation.finale_A.niveau = QStringLiteral("FINALE A");
    r.natation.finale_B.niveau = QStringLiteral("FINALE B");
    list.add(std::move(inscription));
}

// ---------------------------------------------------------------- the values of each kind

namespace {

struct TCodesNatation {
    int perf, place, serie, ligne, etat, motif, qualifie;
};

void readNatationSerie(const TLecteur &v, eScope s, rInscriptionSerie &round, const TCodesNatation &codes)
{
    round.perf = v.integer(codes.perf, s);
    round.place = v.integer(codes.place, s);
    round.priorite = 0;
    round.serie = v.integer(codes.serie, s);
    round.ligne = v.integer(codes.ligne, s);
    round.etat = v.integer(codes.etat, s);
    round.motif = v.integer(codes.motif, s);
    round.qualifie = v.integer(codes.qualifie, s);
}

void readNatation(const TLecteur &v, eScope s, rInscription &r, bool bFinales)
{
    r.natation.reference.perf = v.integer(TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, s);
    r.natation.reference.place = v.integer(TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE, s);
    readNatationSerie(v, s, r.natation.serie,
                      {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE,
                       TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE,
                       TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF,
                       TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
    if (!bFinales)
        return;
    readNatationSerie(v, s, r.natation.finale_A,
                      {TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_A_SERIE, TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT, TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT_MOTIF,
                       TYPE_RESULTAT_COMMON_QUALIFIE_FINALE});
    readNatationSerie(v, s, r.natation.finale_B,
                      {TYPE_RESULTAT_NATATION_INT_FINALE_B_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_B_SERIE, TYPE_RESULTAT_NATATION_INT_FINALE_B_LIGNE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT, TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT_MOTIF,
                       TYPE_RESULTAT_COMMON_QUALIFIE_DEMI});
}

// The codes of one athletics round, in the record's field order; 0 for a field not read.
struct TCodesTour {
    int place, performance, reference, etat, serie, couloir, ordre, exaequo, qualifie;
};

void readTour(const TLecteur &v, recInscriptionTourValues &t, const TCodesTour &codes)
{
    const auto read = [&v](int code) { return code ? v.integer(code, E) : 0; };
    t.place = read(codes.place);
    t.performance = read(codes.performance);
    t.reference = read(codes.reference);
    t.etat = read(codes.etat);
    t.serie = read(codes.serie);
    t.couloir = read(codes.couloir);
    t.ordre_de_passage = read(codes.ordre);
    t.exaequo_priorite = read(codes.exaequo);
    t.qualifie = read(codes.qualifie);
}

void readRaquetteMatch(const TLecteur &v, recInscriptionRaquetteMatch &m, int code, bool bEquipe)
{
    raquette_initRaquettesNumeroEtPointsParSets(m, code, v.text(code, A), bEquipe);
}

QString eleveCategories(rInscription &r)
{
    return getEleveCategories(r.eleve.numec_eleve, r.eleve.categories);
}

} // namespace

void TInscriptions::readKindValues(rInscription &r, const QVector<const rResultat *> &resultats) const
{
    const TLoading &l = *FLoading;
    const TInscriptionsSportHooks &hooks = *l.hooks;
    const TLecteur v(resultats, r, l.championnatKey, l.lecture == el_VttIndividuel ? EMPTY_INT_ID : 0);
    auto &serie = r.tours.serie;
    auto &demi = r.tours.demi;
    auto &finale = r.tours.finale;
    const auto athlePoints = [&](int perf, int etat) {
        return cotationOuZero(r, FLoading->cotationsErreurs, [&] {
            return hooks.tourCotation(FLoading->kind, r.competition.categorie, r.competition.libelle, r.epreuve.libelle,
                                      sAtheTypeMesure, perf, etat);
        });
    };

    switch (l.lecture) {
    case el_Cross:
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, A);
        r.cross.etat = v.integer(TYPE_RESULTAT_CROSS_INT_ETAT, A);
        r.cross.date_heure_arrivee = v.dateTime(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, A);
        r.cross.rang = v.integer(TYPE_RESULTAT_CROSS_INT_RANG, A);
        r.cross.rang_classement_secondaire = v.integer(TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, A);
        r.cross.qualifie = v.integer(TYPE_RESULTAT_COMMON_QUALIFIE, A);
        return;

    case el_Natation:
        readNatation(v, A, r, true);
        return;

    case el_NatationCriterium:
        readNatation(v, E, r, false);
        if (!r.competition.is_relais)
            r.natation.serie.cotation = cotationOuZero(r, FLoading->cotationsErreurs, [&] {
                return hooks.cotationSelonGroupes(r.competition.libelle, r.epreuve.libelle, r.groupes,
                                                  r.eleve.genre.libelle_court, eleveCategories(r),
                                                  r.natation.serie.perf);
            });
        return;

    case el_NatationPromotionnelOuElite: {
        readNatation(v, A, r, true);
        auto &second = r.natation.serie.second_essai;
        second.perf = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, A);
        second.serie = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2, A);
        second.ligne = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2, A);
        second.etat = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2, A);
        second.motif = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2, A);
        if (r.competition.is_relais)
            return;
        const QString categorie = eleveCategories(r);
        for (rInscriptionSerie *round : {&r.natation.serie, &r.natation.finale_A, &r.natation.finale_B}) {
            round->cotation = cotationOuZero(r, FLoading->cotationsErreurs, [&] {
                return hooks.cotationEpreuve(FLoading->kind, r.competition.libelle, r.epreuve.libelle, false, categorie,
                                             r.eleve.genre.libelle_court, round->perf);
            });
            round->cotation.categorie = round->cotation.categorie.left(40);
        }
        return;
    }

    case el_AthleIndoorTriathlon:
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, C);
        r.common.niveau = v.text(TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, E);
        readTour(v, serie,
                 {TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS,
                  TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_REFERENCE, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT,
                  TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR,
                  0, 0, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
        serie.points = athlePoints(serie.performance, 0);
        r.competition.specialite = v.integer(TYPE_RESULTAT_COMMON_SPECIALITE, E);
        return;

    case el_AthleIndoor:
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, C);
        readTour(v, serie,
                 {TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS,
                  TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT,
                  TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR, 0,
                  TYPE_RESULTAT_COMMON_EXAEQUO_SERIE, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
        readTour(v, finale,
                 {TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS,
                  TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERF_REF, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_ETAT,
                  TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_SERIE, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_COULOIR, 0,
                  TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE});
        readTour(v, demi,
                 {TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS,
                  TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERF_REF, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_ETAT,
                  TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_SERIE, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR, 0,
                  TYPE_RESULTAT_COMMON_EXAEQUO_DEMI, TYPE_RESULTAT_COMMON_QUALIFIE_DEMI});
        for (recInscriptionTourValues *t : {&serie, &finale, &demi})
            t->points = athlePoints(t->performance, 0);
        return;

    case el_Gymnastique:
        readTour(v, serie,
                 {TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS,
                  TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERF_REF, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT,
                  TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, 0, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE, 0,
                  TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
        readTour(v, finale,
                 {TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS,
                  TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERF_REF, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ETAT, 0, 0,
                  TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ORDRE_PASSAGE, 0, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE});
        serie.points = 0;
        finale.points = 0;
        return;

    case el_AthlePleinAir: {
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, C);
        readTour(v, serie,
                 {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                  TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
        serie.performance_2 = v.integer(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2, E);
        serie.etat_2 = v.integer(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2, E);
        serie.serie_2 = v.integer(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2, E);
        serie.couloir_2 = v.integer(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2, E);
        serie.anemometrie = v.text(TYPE_RESULTAT_COMMON_ANEMOMETRIE_SERIE, A);
        readTour(v, finale,
                 {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERF_REF, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_ETAT,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_COULOIR,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PASSAGE, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE,
                  TYPE_RESULTAT_COMMON_QUALIFIE_FINALE});
        finale.anemometrie = v.text(TYPE_RESULTAT_COMMON_ANEMOMETRIE_FINALE, A);
        readTour(v, demi,
                 {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PLACE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERF_REF, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_ETAT,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_COULOIR,
                  TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI,
                  TYPE_RESULTAT_COMMON_QUALIFIE_DEMI});
        demi.anemometrie = v.text(TYPE_RESULTAT_COMMON_ANEMOMETRIE_DEMI, A);
        if (r.competition.is_relais) {
            // a relay's points come from its category, known once every member is read
            serie.points = serie.points_2 = finale.points = demi.points = EMPTY_INT_ID;
            return;
        }
        for (recInscriptionTourValues *t : {&serie, &finale, &demi})
            t->points = athlePoints(t->performance, t->etat);
        serie.points_2 = athlePoints(serie.performance_2, serie.etat_2);
        return;
    }

    case el_Escalade: {
        auto &e = r.escalade;
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, C);
        e.etat = v.integer(TYPE_RESULTAT_COMMON_ETAT, E);
        e.exaequo_priorite.globale = v.integer(TYPE_RESULTAT_COMMON_EXAEQUO, E);
        e.exaequo_priorite.difficulte = v.integer(TYPE_RESULTAT_ESCALADE_EXAEQUO_DIFFICULTE, E);
        e.qualifie = v.integer(TYPE_RESULTAT_COMMON_QUALIFIE, E);
        e.passages.difficulte = v.integer(TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE, E);
        e.passages.bloc = v.integer(TYPE_RESULTAT_ESCALADE_PASSAGE_BLOC, E);
        e.passages.vitesse = v.integer(TYPE_RESULTAT_ESCALADE_PASSAGE_VITESSE, E);
        hooks.performancesFromText(v.text(TYPE_RESULTAT_ESCALADE_PERFORMANCES, E), r);
        return;
    }

    case el_VttIndividuel: {
        auto &vi = r.vtt_individuel;
        vi.penalites.maillot = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_PENALITES_MAILLOT, E);
        for (int i = 0; i < 6; ++i)
            vi.trial.portes.at(i + 1) = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1 + i, E);
        for (int i = 0; i < 4; ++i)
            vi.trial.portes.at(i + 7) = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z2S1 + i, E);
        vi.trial.etat = v.etat(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT, E);
        vi.trial.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE, E);
        // a penalty never entered is no penalty
        const int penalite = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PENALITE, E);
        vi.trial.penalite = penalite == EMPTY_INT_ID ? 0 : penalite;
        vi.speciale.performance_en_ct = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, E);
        vi.speciale.etat = v.etat(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_ETAT, E);
        vi.speciale.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PASSAGE, E);
        vi.cross.performance = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS, E);
        vi.cross.ecart_temps = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ECART_TEMPS, E);
        vi.cross.etat = v.etat(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT, E);
        vi.cross.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE, E);
        vi.exaequo_priorite = v.integer(TYPE_RESULTAT_COMMON_EXAEQUO, E);
        vi.perf_reference = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE, E);
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, C);
        return;
    }

    case el_VttEquipe: {
        auto &ve = r.vtt_equipe;
        ve.performance = v.integer(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, E);
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, C);
        ve.etat = v.etat(TYPE_RESULTAT_COMMON_ETAT, E);
        ve.exaequo_priorite = v.integer(TYPE_RESULTAT_COMMON_EXAEQUO, E);
        ve.reference = v.integer(TYPE_RESULTAT_VTT_EQUIPE_PERF_REFRERENCE, E);
        ve.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_EQUIPE_PASSAGE, E);
        return;
    }

    case el_Raquette: {
        auto &q = r.raquettes;
        const bool equipe = l.raquetteEquipe;
        q.performance = v.integer(TYPE_RESULTAT_RAQUETTES_PERF_REF, E);
        q.consolante = v.integer(TYPE_RESULTAT_RAQUETTES_CONSOLANTE, E);
        r.common.niveau = v.text(TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, E);
        q.poule.numero = v.integer(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, E);
        q.poule.ordre = v.integer(TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, E);
        for (int i = 1; i <= recInscriptionRaquettePouleMatchs::COUNT; ++i)
            readRaquetteMatch(v, q.poule.matchs.at(i), TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + i - 1, equipe);
        q.poule.classement.priorite = v.integer(TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, E);
        q.tableau.indice.calcule = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, E);
        q.tableau.indice.manuel = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, E);
        for (int i = 1; i <= 10; ++i)
            readRaquetteMatch(v, q.tableau.matchs.at(i), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + i - 1, equipe);
        for (int i = 11; i <= recInscriptionRaquetteTableauMatchs::COUNT; ++i)
            readRaquetteMatch(v, q.tableau.matchs.at(i), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + i - 11, equipe);
        q.pre_tour.indice = v.integer(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, E);
        readRaquetteMatch(v, q.pre_tour.match, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, equipe);
        q.rang_classement_final.manuel = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, E);
        q.rang_classement_final.priorite = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE, E);
        return;
    }

    case el_Inconnue:
        return;
    }
}

// ---------------------------------------------------------------- after every row is read

void TInscriptions::afterLoadingData()
{
    switch (FLoading->lecture) {
    case el_VttIndividuel:
        afterLoadingVttIndividuel();
        break;
    case el_VttEquipe:
        afterLoadingVttEquipe();
        break;
    case el_AthlePleinAir:
        afterLoadingAthlePleinAir();
        break;
    default:
        break;
    }
    verifyRelais();
    // the relay points of swimming need every member's category; they are
    // computed here, where a failure can still reach the caller
    if (FLoading->lecture == el_NatationCriterium || FLoading->lecture == el_NatationPromotionnelOuElite)
        setNatationRelaisCotations();
}

void TInscriptions::afterLoadingVttIndividuel()
{
    const auto groupes = inscriptionsParCompetitionEpreuve();
    const TPlacesCalculation calcule = FLoading->hooks->placesCalculation(*this);
    for (size_t g = 0; g < groupes.size(); ++g) {
        const TInscriptionCompetitionEpreuve &group = *FCompetitionsEpreuves.at(g);
        waitMessage(QStringLiteral("Calcul des places et points ") + group.competition.nom + QLatin1Char('/') +
                    group.epreuve.nom);
        calcule(group.competition.id, group.epreuve.id, groupes[g]);
    }
}

void TInscriptions::afterLoadingVttEquipe()
{
    const TEquipeBonification bonifie = FLoading->hooks->equipeBonification(*this);
    for (int i = 0; i < count(); ++i) {
        waitMessage(QStringLiteral("Calcul des performances bonifiées ") + QString::number(i) + QLatin1Char('/') +
                    QString::number(count()));
        rInscription &r = item(i)->data;
        r.vtt_equipe.performance_2 = bonifie(r.vtt_equipe.performance, r.equipe.id, r.competition.id, r.epreuve.id);
    }
    const auto groupes = inscriptionsParCompetitionEpreuve();
    for (size_t g = 0; g < groupes.size(); ++g) {
        const TInscriptionCompetitionEpreuve &group = *FCompetitionsEpreuves.at(g);
        waitMessage(QStringLiteral("Calcul des places et points ") + group.competition.nom + QLatin1Char('/') +
                    group.epreuve.nom);
        FLoading->hooks->calculateEquipePlacesAndPoints(group.competition.id, group.epreuve.id, groupes[g]);
    }
}

void TInscriptions::afterLoadingAthlePleinAir()
{
    const TInscriptionsSportHooks &hooks = *FLoading->hooks;
    waitMessage(QStringLiteral("Chargement des catégories élèves..."));
    waitMessage(QStringLiteral("Liste des relais..."));
    QVector<TInscription *> relais;
    for (int i = 0; i < count(); ++i)
        if (item(i)->data.competition.is_relais && item(i)->data.relais.id > 0)
            relais.append(item(i));

    waitMessage(QStringLiteral("Calcul des catégories des relais..."));
    // one category per relay, shared by its members
    QHash<QString, QString> categories;
    const auto relaisKey = [](const rInscription &r) {
        return leadPrefixeIntChar(r.competition.id, 5) + leadPrefixeIntChar(r.epreuve.id, 5) +
               leadPrefixeIntChar(r.journee.numero, 5) + leadPrefixeIntChar(r.equipe.id, 5) +
               leadPrefixeIntChar(r.relais.id, 5);
    };
    for (const TInscription *inscription : std::as_const(relais)) {
        const rInscription &r = inscription->data;
        const QString key = relaisKey(r);
        if (!categories.contains(key))
            categories.insert(key, hooks.relaisCategorie(*this, r.competition.id, r.relais.id, r.equipe.id,
                                                         r.journee.numero, r.epreuve.id));
    }

    waitMessage(QStringLiteral("Cotation des relais..."));
    for (int i = 0; i < relais.size(); ++i) {
        if (i % 100 == 0 && waitBox().isVisible()) {
            waitBox().processMessages();
            waitMessage(QStringLiteral("Cotation des relais...\r\n") + QString::number(i) + QLatin1Char('/') +
                        QString::number(relais.size()));
        }
        rInscription &r = relais.at(i)->data;
        if (r.tours.serie.points != EMPTY_INT_ID)
            continue;
        const QString categorie = categories.value(relaisKey(r));
        if (categorie.isEmpty())
            continue;
        const auto points = [&](int perf, int etat) {
            return cotationOuZero(r, FLoading->cotationsErreurs, [&] {
                return hooks.tourCotation(FLoading->kind, categorie, r.competition.libelle, r.epreuve.libelle,
                                          sAtheTypeMesure, perf, etat);
            });
        };
        auto &t = r.tours;
        const bool aDesValeurs = t.serie.performance > 0 || t.demi.performance > 0 || t.finale.performance > 0 ||
                                 t.serie.etat != 0 || t.demi.etat != 0 || t.finale.etat != 0;
        if (aDesValeurs)
            for (recInscriptionTourValues *tour : {&t.serie, &t.demi, &t.finale})
                tour->points = points(tour->performance, tour->etat);
        if (t.serie.performance_2 > 0 || t.serie.etat_2 != 0)
            t.serie.points_2 = points(t.serie.performance_2, t.serie.etat_2);
    }
    waitMessage(QStringLiteral("Cotation des relais terminé"));

    // conflicts are reported; the participants window's check repairs what it can
    waitMessage(QStringLiteral("Vérification du contenu des relais"));
    relaisConflits = hooks.relaisConflits(*this);
    for (const QString &line : std::as_const(relaisConflits))
        addDebugMemoLog(line);
    waitMessage(QStringLiteral("Vérification du contenu des relais terminé"));
}

void TInscriptions::verifyRelais()
{
    TRelaisChecker checker;
    QSet<QString> corrects;
    QSet<QString> incorrects;
    for (int i = 0; i < count(); ++i) {
        rInscription &r = item(i)->data;
        if (!r.competition.is_relais)
            continue;
        if (r.relais.id <= 0) {
            r.relais.is_correct_relais = RELAIS_INCORRECT;
            continue;
        }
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
            checker = FLoading->hooks->relaisChecker(*this);
        igRecRelaisCorrect =
            checker(r.competition.id, r.epreuve.id, r.competition.libelle, r.epreuve.libelle, r.relais.id);
        (igRecRelaisCorrect.status ? corrects : incorrects).insert(key);
        r.relais.is_correct_relais = igRecRelaisCorrect.status ? RELAIS_CORRECT : RELAIS_INCORRECT;
    }
}

void TInscriptions::setNatationRelaisCotations()
{
    const TInscriptionsSportHooks &hooks = *FLoading->hooks;
    for (int i = 0; i < count(); ++i) {
        rInscription &r = item(i)->data;
        if (!r.competition.is_relais || r.natation.serie.cotation.points != 0)
            continue;
        if (FLoading->lecture == el_NatationCriterium) {
            const int filles = getRelaisNbMembres(r.relais.id, r.competition.id, r.epreuve.id, 4).membres.filles;
            r.natation.serie.cotation = cotationOuZero(r, FLoading->cotationsErreurs, [&] {
                return hooks.cotationSelonGroupes(r.competition.libelle, r.epreuve.libelle, r.groupes, QString(),
                                                  QString::number(filles) + QLatin1Char('F'), r.natation.serie.perf);
            });
            continue;
        }
        const QString genre = getRelaisFormatedCategory(r.relais.id, r.competition.id, r.epreuve.id);
        const auto cotation = [&](int perf) {
            recInscriptionCotation c = cotationOuZero(r, FLoading->cotationsErreurs, [&] {
                return hooks.cotationEpreuve(FLoading->kind, r.competition.libelle, r.epreuve.libelle, true, QString(),
                                             genre, perf);
            });
            c.categorie = c.categorie.left(40);
            return c;
        };
        for (rInscriptionSerie *round : {&r.natation.serie, &r.natation.finale_A, &r.natation.finale_B})
            round->cotation = cotation(round->perf);
        if (FLoading->kind == cs_NatationPromotionnel)
            r.natation.serie.second_essai.cotation = cotation(r.natation.serie.second_essai.perf);
    }
}
