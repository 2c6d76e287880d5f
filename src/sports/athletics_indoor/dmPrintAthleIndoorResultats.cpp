#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/rgAthleIndoor.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "ui/uThemes.h"

#include <QColor>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int ETAT_NON_PARTANT = 3;
constexpr int TOUR_SERIE = 1, TOUR_FINALE = 2, TOUR_DEMI = 3;
constexpr int RESULTATS_FIELD_SIZE = 150;

const QString DATA_DATASET_NAME = QStringLiteral("frxDBDatasetData");
const QString CHALLENGES_DATASET_NAME = QStringLiteral("frxDBDatasetChallenges");
const QString TROPHES_DATASET_NAME = QStringLiteral("frxDBDatasetTrophes");

const QString RESULTATS_FIELDS =
    QStringLiteral("ASSOS;ASSOS_X;COMPETITION;COMPETITION_X;TOUR;TOUR_X;MODE_TOUR;NUMEC;DOSSARD;ELEVE;ASSOCIATION;"
                   "ASSOCIATION_VILLE;ASSOCIATION_SIGLE;PLACE_X;PLACE;PERF;POINT;ETAT_X;ETAT;QUALIFIE;IS_RECORDS");
const QString RESULTATS_INDEX = QStringLiteral("ASSOS_X;COMPETITION_X;TOUR_X;ETAT_X;PLACE_X");

const QString CHALLENGES_FIELDS =
    QStringLiteral("ASSOS_X;ASSOS;CHALLENGE_X;CHALLENGE;EQUIPE_X;EQUIPE;EQUIPE_PLACE;EQUIPE_PLACE_X;EQUIPE_POINTS;"
                   "ASSOCIATION;ELEVE;NUMEC;DOSSARD;EPREUVE;GROUPE;PERF;POINT;POINT_X;LEVEL;BONUS_X");
const QString CHALLENGES_INDEX = QStringLiteral("ASSOS_X;CHALLENGE_X;EQUIPE_PLACE_X;EQUIPE_X;BONUS_X;POINT_X");

const QString TROPHES_FIELDS = QStringLiteral(
    "PLACE_X;PLACE;ASSOS_SIGLE;ASSOS_NOM;ASSOS_VILLE;IDENTIFIANT_SORT;EQUIPE_COURSES;EQUIPE_LANCERS;EQUIPE_SAUTS;"
    "EQUIPE_COURSES_BONUS;EQUIPE_LANCERS_BONUS;EQUIPE_SAUTS_BONUS;C1;C2;C3;C4;C5;S1;S2;S3;S4;S5;L1;L2;L3;L4;L5;T1;T2;"
    "T3;T4;T5;POINTS_COURSES;POINTS_LANCERS;POINTS_SAUTS;POINTS");
const QString TROPHES_INDEX = QStringLiteral("PLACE_X");

const QString PERFORMANCES_FIELDS =
    QStringLiteral("ASSOS_X;ASSOS;COMPET_X;COMPET;JOURNEE;TOUR_X;TOUR;SERIE;COULOIR;SERIE_X;SORT_X;DOSSARD;ELEVE;"
                   "ELEVE_ID;ASSOCIATION;PERFORMANCE;POINTS;ETAT;IS_RECORDS");
const QString PERFORMANCES_INDEX = QStringLiteral("ASSOS_X;COMPET_X;TOUR_X;SERIE_X;SORT_X");

QString f(const char *name)
{
    return QString::fromLatin1(name);
}

QString lead(int n, int length)
{
    return leadPrefixeIntChar(std::max(n, 0), length);
}

QString un(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

bool isChrono(const QString &sGroupe)
{
    return !athleIndoor_getLibelleSerieIsGroupe(sGroupe);
}

// The round's label in indoor athletics: the first round is heats or groups by its event.
QString tourLibelle(int nTour, const QString &sEpreuve)
{
    if (nTour == TOUR_FINALE)
        return QStringLiteral("Finale");
    if (nTour == TOUR_DEMI)
        return QStringLiteral("Demi-Finale");
    return TRgAthleIndoor::isEpreuveSerieEtCouloir(sEpreuve) ? QStringLiteral("Séries") : QStringLiteral("Groupes");
}

// The print position of a round: qualification, semi-final, final.
int tourPosition(int nTour)
{
    return nTour == TOUR_DEMI ? 1 : nTour == TOUR_FINALE ? 2 : 0;
}

QString journeeTexte(int nNumero, const TDateTime &debut)
{
    return QStringLiteral("J") + QString::number(nNumero) + QStringLiteral(" : ") +
           (debut.isNull() ? QString() : debut.toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void setStyle(TReportMemo &memo, const QColor &color, bool bBold, bool bItalic)
{
    memo.font.color = color;
    memo.font.bold = bBold;
    memo.font.italic = bItalic;
}

bool isOneOf(const QString &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
}

} // namespace

TDataModulePrintAthleIndoorResultats::TDataModulePrintAthleIndoorResultats()
{
    report.registerDataSet(DATA_DATASET_NAME, &ClientDataSetData);
    report.registerDataSet(CHALLENGES_DATASET_NAME, &ClientDataSetChallenges);
    report.registerDataSet(TROPHES_DATASET_NAME, &ClientDataSetTrophes);
}

TDataModulePrintAthleIndoorResultats &DataModulePrintAthleIndoorResultats()
{
    static TDataModulePrintAthleIndoorResultats module;
    return module;
}

QString TDataModulePrintAthleIndoorResultats::formatPerformance(const QString &sGroupe, int nPerformance)
{
    // no mark reads empty, never "0,00 m"
    if (nPerformance <= 0)
        return {};
    return TRgAthleIndoor::formatPerformance(nPerformance, sGroupe);
}

QString TDataModulePrintAthleIndoorResultats::getLibelleSerieOrGroupe(const QString &sGroupe)
{
    return athleIndoor_getLibelleSerieIsGroupe(sGroupe) ? QStringLiteral("Groupe") : QStringLiteral("Série");
}

// ---------------------------------------------------------------- results, challenges, trophy

void TDataModulePrintAthleIndoorResultats::printResultatsAndChallenges(const TRgAthleIndoorResultat &resultats,
                                                                       TEpreuvesParametres &parametres,
                                                                       int nCompetitionId, bool bGroupByAssociation)
{
    if (prepareResultatsAndChallenges(resultats, parametres, nCompetitionId, bGroupByAssociation))
        displayPreparedReport(report);
}

bool TDataModulePrintAthleIndoorResultats::prepareResultatsAndChallenges(const TRgAthleIndoorResultat &resultats,
                                                                         TEpreuvesParametres &parametres,
                                                                         int nCompetitionId, bool bGroupByAssociation)
{
    printGroupByAssociation = bGroupByAssociation;
    initialiseSponsorsListCurrentChampionnat();
    printChallenge = false;
    report.preparedPages().clear();
    // without its template the results print stops here: no other template's pages, no preview
    if (!loadPrintTemplate(ATHLE_INDOOR_RESULTATS_PRINT_FILENAME, true, false))
        return false;
    printResultats(resultats, parametres, nCompetitionId, bGroupByAssociation);
    report.prepareReport(true);
    if (nCompetitionId <= 0) {
        printChallenge = true;
        if (printChallenges(resultats, bGroupByAssociation))
            report.prepareReport(false);
        if (printTrophes(resultats, bGroupByAssociation))
            report.prepareReport(false);
    }
    printChallenge = false;
    return true;
}

bool TDataModulePrintAthleIndoorResultats::printResultats(const TRgAthleIndoorResultat &resultats,
                                                          TEpreuvesParametres &parametres, int nCompetitionId,
                                                          bool bGroupByAssociation)
{
    printGroupByAssociation = bGroupByAssociation;
    FTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    if (!loadPrintTemplate(ATHLE_INDOOR_RESULTATS_PRINT_FILENAME, true, false))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, RESULTATS_FIELDS, RESULTATS_INDEX, RESULTATS_FIELD_SIZE);
    const bool debug = igSession.mode_debug;
    bool ajout = false;

    for (const auto *liste :
         {&resultats.participants.courses, &resultats.participants.sauts, &resultats.participants.lancers}) {
        TRgAthleIndoorClassementCompetitions reglages;
        for (const auto &pp : *liste) {
            const TRgAthleIndoorResultatParticipant &p = *pp;
            const auto &c = p.competition;
            if (nCompetitionId > 0 && c.id != nCompetitionId)
                continue;
            const auto &a = p.participant.association;
            const bool isTime = isChrono(c.groupes);
            for (const int tour : {TOUR_SERIE, TOUR_FINALE, TOUR_DEMI}) {
                const recAthleIndoorResultatParticipantTourValues &t = tour == TOUR_SERIE  ? p.tours.serie
                                                                       : tour == TOUR_DEMI ? p.tours.demi
                                                                                           : p.tours.finale;
                if (t.etat == 0 && t.performance <= 0)
                    continue;
                const int perf =
                    athleIndoorTriathlonPerformanceElectrique(t.performance, c.epreuve.libelle, FTypeMesure);
                ds.append();
                ds.setValue(f("COMPETITION_X"),
                            getSortCompetitionString(c.libelle) + getSortEpreuveString(c.epreuve.libelle));
                ds.setValue(f("COMPETITION"),
                            c.libelle + QStringLiteral(" - ") + c.epreuve.libelle +
                                (t.etat == ETAT_NON_PARTANT ? QStringLiteral(" - NON PARTANTS") : QString()));
                if (bGroupByAssociation) {
                    ds.setValue(f("ASSOS_X"), a.sigle);
                    ds.setValue(f("ASSOS"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
                }
                ds.setValue(f("TOUR_X"), QString::number(tourPosition(tour)));
                ds.setValue(f("TOUR"), tourLibelle(tour, c.epreuve.libelle));
                ds.setValue(f("DOSSARD"), printDossard(c.epreuve.dossard));
                ds.setValue(f("NUMEC"), printEleveIdentifiant(p.participant.numec, p.participant.licence_numero));
                QString eleve = p.participant.nom + QLatin1Char(' ') + p.participant.prenom;
                if (debug && t.exaequo_priorite != 0)
                    eleve += QLatin1Char('[') + QString::number(t.exaequo_priorite) + QLatin1Char(']');
                ds.setValue(f("ELEVE"), eleve);
                ds.setValue(f("ASSOCIATION"), firstChars(a.nom, 27));
                ds.setValue(f("ASSOCIATION_VILLE"), firstChars(a.ville, 22));
                ds.setValue(f("ASSOCIATION_SIGLE"), a.sigle);
                ds.setValue(f("IS_RECORDS"), isRecords(c.id, c.epreuve.id, perf, t.etat, isTime, parametres));
                QString etat = printQualifieAndMinima(c.id, c.epreuve.id, perf, t.etat, TOUS, t.qualifie, parametres);
                if (debug && p.type_resultat == etr_Equipe)
                    etat += QStringLiteral(" *");
                ds.setValue(f("ETAT"), etat);
                ds.setValue(f("QUALIFIE"), QStringLiteral("0"));
                if (t.etat != 0) {
                    ds.setValue(f("ETAT_X"), QStringLiteral("1") + lead(999 - t.points, 3) + lead(t.etat, 2));
                    ds.setValue(f("PLACE_X"),
                                QString::number(99999999LL + (t.etat == ETAT_NON_PARTANT ? 100 : t.etat)));
                    ds.setValue(f("POINT"),
                                QString::number(athleIndoor_getPoints(t.etat, 0)) + QStringLiteral(" pts."));
                } else {
                    ds.setValue(f("ETAT_X"), QStringLiteral("000000"));
                    ds.setValue(f("PLACE_X"), lead(t.place, 5));
                    ds.setValue(f("PLACE"), t.place > 0 ? QString::number(t.place) + QLatin1Char('.') : QString());
                    ds.setValue(f("PERF"), formatPerformance(c.groupes, perf));
                    ds.setValue(f("POINT"), QString::number(t.points) + QStringLiteral(" pts."));
                }
                if (t.place > 0 && tour != TOUR_FINALE) {
                    const TRgAthleIndoorClassementCompetition &r =
                        reglages.getCompetition(c.id, c.epreuve.id, parametres, c.groupes, c.epreuve.libelle);
                    ds.setValue(f("MODE_TOUR"),
                                competitionNombreTourToStr(r.mode_tour, 0, 0, c.libelle, c.epreuve.libelle));
                    bool qualifie = false;
                    if (r.mode_tour == 1)
                        qualifie = p.tours.serie.place <= r.nbQualifies.finale;
                    else if (r.mode_tour == 2)
                        qualifie = tour == TOUR_SERIE ? p.tours.serie.place <= r.nbQualifies.demi
                                                      : p.tours.demi.place <= r.nbQualifies.finale;
                    ds.setValue(f("QUALIFIE"), un(qualifie));
                }
                ds.post();
                ajout = true;
            }
        }
    }
    return ajout;
}

bool TDataModulePrintAthleIndoorResultats::printChallenges(const TRgAthleIndoorResultat &resultats,
                                                           bool bGroupByAssociation)
{
    // this one message has no full stop after "impression"
    const QString path = GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME;
    if (!QFileInfo(path).isFile()) {
        MessageDlg(QStringLiteral("Impossible de charger le rapport d'impression\r\n") +
                       ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME + QStringLiteral("\r\nOpération annulée"),
                   mtError, {mbOK});
        return false;
    }
    if (!loadReportTemplate(report, path))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetChallenges;
    initClientDatasetFieldDefs(ds, CHALLENGES_FIELDS, CHALLENGES_INDEX, RESULTATS_FIELD_SIZE);
    const bool debug = igSession.mode_debug;
    bool membres = false;
    const struct {
        eAthleIndoorChallenge famille;
        const char *cle, *titre;
    } familles[] = {{aic_Courses, "0", "CHALLENGES - COURSES"},
                    {aic_Sauts, "1", "CHALLENGES - SAUTS"},
                    {aic_Lancers, "2", "CHALLENGES - LANCERS"}};
    for (const auto &fa : familles) {
        for (const auto &pe : resultats.challenges.of(fa.famille)) {
            const TRgAthleIndoorResultatChallenge &e = *pe;
            const bool nonValide = e.points_2 == TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE;
            const auto commun = [&](const TRgAthleIndoorResultatParticipant &m) {
                ds.append();
                if (bGroupByAssociation) {
                    const auto &a = m.participant.association;
                    ds.setValue(f("ASSOS_X"), a.sigle);
                    ds.setValue(f("ASSOS"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
                }
                ds.setValue(f("CHALLENGE_X"), QLatin1String(fa.cle));
                ds.setValue(f("CHALLENGE"), QLatin1String(fa.titre));
                ds.setValue(f("EQUIPE_X"), QString::number(e.equipe.id) + e.equipe.nom);
                ds.setValue(f("EQUIPE"), debug ? e.equipe.nom + QStringLiteral(" [") + QString::number(e.equipe.id) +
                                                     QLatin1Char(']')
                                               : e.equipe.nom);
                ds.setValue(f("EQUIPE_PLACE_X"), lead(e.place, 5));
                ds.setValue(f("EQUIPE_PLACE"), nonValide ? QStringLiteral("N.C") : QString::number(e.place));
                ds.setValue(f("EQUIPE_POINTS"),
                            nonValide ? QString() : QString::number(e.getTotal()) + QStringLiteral(" Pts."));
            };
            for (size_t i = 0; i < e.membres_equipe.size(); ++i) {
                const TRgAthleIndoorResultatParticipant &m = *e.membres_equipe[i];
                if (i == 0) {
                    commun(m);
                    ds.setValue(f("GROUPE"), printBonusJury());
                    ds.setValue(f("LEVEL"), QStringLiteral("0"));
                    ds.setValue(f("POINT"), QString::number(athleChallengeBonus(e.equipe.id, e.equipe.bonus,
                                                                                e.equipe.automatique)) +
                                                QStringLiteral(" pts"));
                    ds.setValue(f("BONUS_X"), QStringLiteral("1"));
                    ds.post();
                }
                commun(m);
                const auto &pa = m.participant.association;
                const auto &c = m.competition;
                ds.setValue(f("DOSSARD"), printDossard(c.epreuve.dossard));
                ds.setValue(f("ASSOCIATION"), debug ? pa.nom + QStringLiteral(" [") + e.identifiant + QLatin1Char(']')
                                                    : firstChars(pa.nom + QStringLiteral(", ") + pa.ville, 70));
                ds.setValue(f("ELEVE"), m.participant.nom + QLatin1Char(' ') + m.participant.prenom);
                ds.setValue(f("NUMEC"), printEleveIdentifiant(m.participant.numec, m.participant.licence_numero));
                ds.setValue(f("GROUPE"), c.groupes);
                ds.setValue(f("EPREUVE"), firstChars(c.libelle + QLatin1Char(' ') + c.epreuve.libelle, 35));
                const int points = m.tours.challenge.points;
                const int etat = m.tours.serie.etat;
                ds.setValue(f("PERF"), etat != 0 ? getParticipantEtat(etat, true)
                                                 : formatPerformance(c.groupes, m.tours.challenge.performance));
                ds.setValue(f("POINT"), QString::number(etat != 0 ? athleIndoor_getPoints(etat, points) : points) +
                                            QStringLiteral(" pts."));
                ds.setValue(f("POINT_X"), lead(999 - points, 3));
                ds.setValue(f("LEVEL"), e.isMembreCalculs(m) ? QStringLiteral("0") : QStringLiteral("2"));
                ds.setValue(f("BONUS_X"), QStringLiteral("0"));
                ds.post();
                membres = true;
            }
        }
    }
    return membres;
}

bool TDataModulePrintAthleIndoorResultats::printTrophes(const TRgAthleIndoorResultat &resultats, bool)
{
    if (!loadPrintTemplate(ATHLE_INDOOR_RESULTATS_TROPHES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetTrophes;
    initClientDatasetFieldDefs(ds, TROPHES_FIELDS, TROPHES_INDEX);
    TRgAltheIndoorTrophe trophe;
    trophe.calculate(resultats.challenges.sauts, resultats.challenges.lancers, resultats.challenges.courses);
    const auto pts = [](int n) { return n > 0 ? QString::number(n) + QStringLiteral(" pts") : QString(); };
    // the points of the counted member of that rank in the family's best team; none without one
    const auto niveau = [](const TRgAltheIndoorTrophe_Association::TEquipesTriees &equipes, int n) {
        if (equipes.empty() || int(equipes.front().second->membres_calcul.size()) < n)
            return 0;
        return equipes.front().second->membres_calcul[n - 1]->tours.challenge.points;
    };
    for (const auto &[cle, pa] : trophe.associations) {
        const TRgAltheIndoorTrophe_Association &a = *pa;
        ds.append();
        ds.setValue(f("PLACE_X"), lead(a.trophe.place, 3));
        ds.setValue(f("PLACE"), QString::number(a.trophe.place) + QLatin1Char('.'));
        ds.setValue(f("ASSOS_SIGLE"), a.association.sigle);
        ds.setValue(f("ASSOS_NOM"), a.association.nom);
        ds.setValue(f("ASSOS_VILLE"), a.association.ville);
        if (igSession.mode_debug)
            ds.setValue(f("IDENTIFIANT_SORT"), a.getIdentifiantSort());
        ds.setValue(f("POINTS"), pts(a.trophe.points) + QStringLiteral("  "));
        const struct {
            eAthleIndoorChallenge famille;
            const char *nom;
            QChar lettre;
        } familles[] = {{aic_Courses, "COURSES", u'C'}, {aic_Sauts, "SAUTS", u'S'}, {aic_Lancers, "LANCERS", u'L'}};
        for (const auto &fa : familles) {
            const QString nom = QLatin1String(fa.nom);
            ds.setValue(QStringLiteral("EQUIPE_") + nom, a.getEquipe(fa.famille));
            ds.setValue(QStringLiteral("EQUIPE_") + nom + QStringLiteral("_BONUS"),
                        a.getEquipeBonus(fa.famille) ? QStringLiteral("B") : QString());
            ds.setValue(QStringLiteral("POINTS_") + nom, pts(a.getPoints(fa.famille)));
            for (int n = 5; n >= 1; --n) {
                const int points = niveau(a.equipes.of(fa.famille), n);
                ds.setValue(fa.lettre + QString::number(6 - n),
                            points > 0 ? QString::number(n) + QStringLiteral(" : ") + pts(points) : QString());
            }
        }
        for (int n = 5; n >= 1; --n) {
            int somme = 0;
            for (const eAthleIndoorChallenge fa : {aic_Courses, aic_Sauts, aic_Lancers})
                somme += std::max(niveau(a.equipes.of(fa), n), 0);
            ds.setValue(QStringLiteral("T") + QString::number(6 - n),
                        QString::number(n) + QStringLiteral(": ") +
                            (somme > 0 ? pts(somme) : QStringLiteral("-- pts")));
        }
        ds.post();
    }
    return !ds.isEmpty();
}

// ---------------------------------------------------------------- performances

void TDataModulePrintAthleIndoorResultats::printPerformances(TInscriptions &inscriptions, int nCompetitionId,
                                                             int nEpreuveId, int nTour, TEpreuvesParametres &parametres,
                                                             bool bGroupByAssociation)
{
    if (preparePerformances(inscriptions, nCompetitionId, nEpreuveId, nTour, parametres, bGroupByAssociation))
        displayPreparedReport(report);
}

bool TDataModulePrintAthleIndoorResultats::preparePerformances(TInscriptions &inscriptions, int nCompetitionId,
                                                               int nEpreuveId, int nTour,
                                                               TEpreuvesParametres &parametres,
                                                               bool bGroupByAssociation)
{
    FTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    printGroupByAssociation = bGroupByAssociation;
    if (!loadPrintTemplate(ATHLE_INDOOR_PERFORMANCES_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    TMemDataset &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, PERFORMANCES_FIELDS, PERFORMANCES_INDEX);

    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        if (nCompetitionId != TOUS && (r.competition.id != nCompetitionId || r.epreuve.id != nEpreuveId))
            continue;
        const auto &a = r.eleve.association;
        const bool isTime = isChrono(r.groupes);
        for (const int tour : {TOUR_SERIE, TOUR_DEMI, TOUR_FINALE}) {
            if (nTour != TOUS && nTour != tour)
                continue;
            const recInscriptionTourValues &t = tour == TOUR_SERIE  ? r.tours.serie
                                                : tour == TOUR_DEMI ? r.tours.demi
                                                                    : r.tours.finale;
            if (t.performance <= 0 && t.etat == 0)
                continue;
            const int perf = athleIndoorTriathlonPerformanceElectrique(t.performance, r.epreuve.libelle, FTypeMesure);
            ds.append();
            if (bGroupByAssociation) {
                ds.setValue(f("ASSOS_X"), a.sigle + QLatin1Char('|') + a.numec);
                ds.setValue(f("ASSOS"), printGroupAssociationSportive(a.sigle, a.nom, a.ville));
            }
            ds.setValue(f("COMPET_X"), getSortCompetitionString(r.competition.libelle) +
                                           getSortEpreuveString(r.epreuve.libelle) + lead(r.journee.numero, 3));
            ds.setValue(f("COMPET"), r.competition.libelle + QStringLiteral(" - ") + r.epreuve.libelle);
            ds.setValue(f("JOURNEE"), journeeTexte(r.journee.numero, r.journee.debut));
            ds.setValue(f("TOUR_X"), lead(tourPosition(tour), 2));
            ds.setValue(f("TOUR"), getCurrentChampionnatTour(tour));
            ds.setValue(f("SERIE_X"), lead(t.serie, 3));
            ds.setValue(f("SERIE"), getLibelleSerieOrGroupe(r.groupes) + QStringLiteral(" : ") +
                                        (t.serie > 0 ? QString::number(t.serie) : QStringLiteral("Aucune")));
            ds.setValue(f("COULOIR"), t.couloir > 0 ? QString::number(t.couloir) : QStringLiteral("Aucun"));
            ds.setValue(f("ELEVE"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
            ds.setValue(f("ELEVE_ID"), printEleveIdentifiant(r.eleve.numec_eleve, r.eleve.licence.numero));
            ds.setValue(f("ASSOCIATION"), printAssociationSportive(a.sigle, a.nom, a.ville, false, false));
            ds.setValue(f("DOSSARD"), printDossard(r.common.dossard));
            ds.setValue(f("PERFORMANCE"), formatPerformance(r.groupes, perf));
            ds.setValue(f("POINTS"), QString::number(athleIndoor_getPoints(t.etat, t.points)) + QStringLiteral(" pts"));
            ds.setValue(f("ETAT"), printQualifieAndMinima(r.competition.id, r.epreuve.id, perf, t.etat, TOUS,
                                                          t.qualifie, parametres));
            // the priority on 3 digits, so that 100 sorts after 99
            ds.setValue(f("SORT_X"), lead(t.etat, 2) + lead(isTime ? perf : 999999 - perf, 6) +
                                         lead(t.exaequo_priorite, 3) + r.relais.nom + QLatin1Char(' ') + r.eleve.nom +
                                         QLatin1Char(' ') + r.eleve.prenom);
            ds.setValue(f("IS_RECORDS"), isRecords(r.competition.id, r.epreuve.id, perf, t.etat, isTime, parametres));
            ds.post();
        }
    }
    report.prepareReport(true);
    return true;
}

// ---------------------------------------------------------------- before print

void TDataModulePrintAthleIndoorResultats::reportBeforePrint(TReportComponent &component)
{
    const QString &name = component.name;
    TReportMemo *memo = component.asMemo();
    if (printChallenge) {
        if (memo && isOneOf(name, {"Memo30", "Memo5", "Memo24", "Memo12", "Memo23", "Memo14", "Memo11", "MemoEleve"})) {
            const TMemDataset &c = ClientDataSetChallenges;
            const QString level = c.asString(QStringLiteral("LEVEL"));
            if (c.asString(QStringLiteral("BONUS_X")) == QLatin1String("1"))
                setStyle(*memo, blackColor(), true, false);
            else if (level == QLatin1String("0"))
                setStyle(*memo, blackColor(), name == QLatin1String("Memo30"), false);
            else if (level == QLatin1String("1"))
                setStyle(*memo, blackColor(), false, false);
            else
                setStyle(*memo, ligthGrayColor(), false, true);
        }
        if (name == QLatin1String("GroupHeaderChallenges") && printGroupByAssociation)
            if (TReportBand *band = component.asBand())
                band->startNewPage = false;
    }
    const TMemDataset &data = ClientDataSetData;
    if (name == QLatin1String("GroupHeaderAssosPerformances"))
        component.visible = printGroupByAssociation;
    else if (name == QLatin1String("PictureRecords") || name == QLatin1String("PictureRecordsRelais"))
        component.visible = data.asString(QStringLiteral("IS_RECORDS")) == QLatin1String("1");
    else if (name == QLatin1String("MemoRang") && memo) {
        const bool qualifie = data.asString(QStringLiteral("QUALIFIE")) == QLatin1String("1");
        memo->fill = qualifie ? greenColor() : whiteColor();
        setStyle(*memo, blackColor(), qualifie, false);
    }
    TReportDataModule::reportBeforePrint(component);
}
