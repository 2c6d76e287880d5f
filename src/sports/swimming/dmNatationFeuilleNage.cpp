/*
 * Turns the entries of the current championship into swim sheets and prints them two to a row. The
 * entry point checks the round, then the entries are filtered into two lists, individual sheets
 * and relay sheets. Each non-empty list is prepared in turn and added to the same set of pages, so
 * one preview shows both. Preparation first sorts the sheets in ClientDataSetSort, then deals them
 * out as left and right halves of the rows in ClientDataSetData. Both lists go through the same
 * data sets, so one must be rendered before the next is filled.
 */
#include "sports/swimming/dmNatationFeuilleNage.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationTourManager.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QHash>
#include <QMap>

namespace {

const QString FEUILLE_NAGE_MODELE = QStringLiteral("feuille_nage.fr3");
const QString DATASET_DATA = QStringLiteral("frxDBDatasetData");
// Stands in for a programme rank of 0, so that those sheets come after the ranks below 999 instead
// of first.
constexpr int RANG_SANS_HORAIRE = 999;

// The sort fields and their sizes; every one but ORDER_X is printed.
const std::vector<std::pair<QString, int>> &champsTri()
{
    // Both data sets take their fields from this one list, built on the first call. A name added
    // here also needs its setValue in prepareFeuillesNageCommon, or its column stays unset.
    static const std::vector<std::pair<QString, int>> champs = [] {
        std::vector<std::pair<QString, int>> c{
            {QStringLiteral("RANG_X"), 50},        {QStringLiteral("ORDER_X"), 50},
            {QStringLiteral("TITLE"), 50},         {QStringLiteral("SUBTITLE"), 250},
            {QStringLiteral("EPREUVE"), 50},       {QStringLiteral("SUBEPREUVE"), 50},
            {QStringLiteral("SERIE_COULOIR"), 50}, {QStringLiteral("ASSOCIATION"), 250},
            {QStringLiteral("EQUIPE"), 50}};
        // Six swimmers per sheet: the same limit appears in the relay loop of feuillesNage and in
        // the loop that fills the sort rows, so the three change together.
        for (int i = 1; i <= 6; ++i)
            c.emplace_back(QStringLiteral("ELEVE_%1").arg(i), 50);
        for (int i = 1; i <= 6; ++i)
            c.emplace_back(QStringLiteral("ELEVE_D%1").arg(i), 50);
        for (const char *f : {"PERF_REF", "BOTTOM_L", "BOTTOM_R"})
            c.emplace_back(QString::fromLatin1(f), 50);
        return c;
    }();
    return champs;
}

// Built the same way when ranks are stored and when they are read back; a mismatch would give rank
// 0. The separators keep competition 1, event 12 apart from competition 11, event 2.
QString rangKey(int nCompetitionId, int nEpreuveId, int nJournee, int nTour)
{
    return QStringLiteral("%1|%2|%3|%4").arg(nCompetitionId).arg(nEpreuveId).arg(nJournee).arg(nTour);
}

// What every sheet of one print shares.
struct TContexte {
    explicit TContexte(const TInscriptions &l) : inscriptions(l) {}
    // Held by reference: the list must outlive the context.
    const TInscriptions &inscriptions;
    int tour = 0;
    bool second_essai = false;
    bool promo_elite = false;
    QString titre;
    QString bassin;
    QString bottom_r;
    TProgrammePrevisionnelHorairesCompetitionEpreuve horaires;
};

QString eleveTexte(const rInscription &d)
{
    return d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
}

// Fills a whole sheet from one entry, with that swimmer in slot 0. For a relay, feuillesNage then
// adds the team mates in the following slots.
TPrintFeuilleNageData feuilleDe(const TContexte &c, const TInscription &inscription, bool bRelais)
{
    const rInscription &d = inscription.data;
    TPrintFeuilleNageData f;
    // Only a relay sheet reads its heat and lane from the second swim; an individual one uses the
    // first getters whatever c.second_essai says.
    const bool second = c.second_essai && bRelais;
    const int serie = second ? TRgNatationGet::getInscriptionSerie2For(c.tour, inscription)
                             : TRgNatationGet::getInscriptionSerieFor(c.tour, inscription);
    const int couloir = second ? TRgNatationGet::getInscriptionLigne2For(c.tour, inscription)
                               : TRgNatationGet::getInscriptionLigneFor(c.tour, inscription);
    f.serie = QString::number(serie);
    f.couloir = QString::number(couloir);
    // Sorted as text, hence the zero padding: heat 2 becomes 00002 and precedes heat 10, 00010,
    // whereas a bare "10" would sort before "2". The order is competition, event, day, heat, lane.
    f.order = getSortCompetitionString(d.competition.libelle) + getSortEpreuveString(d.epreuve.libelle) +
              leadPrefixeChar(QString::number(d.journee.numero), 10, QLatin1Char('0')) +
              leadPrefixeChar(f.serie, 5, QLatin1Char('0')) + leadPrefixeChar(f.couloir, 5, QLatin1Char('0'));
    f.title = c.titre;
    // Without a scheduled time for this competition and event, the sheet shows the date of the day
    // instead.
    QString depart = c.horaires.getCompetitionHoraire(d.competition.id, d.epreuve.id);
    if (depart.isEmpty())
        depart = dateDisplayLongMonth(d.journee.debut);
    f.subtitle =
        d.journee.ville + QLatin1Char('\n') + depart + QStringLiteral(" / bassin : ") + c.bassin + QStringLiteral("m");
    f.epreuve = d.competition.libelle + QStringLiteral(" (") + getCurrentChampionnatTour(c.tour) + QLatin1Char(')');
    if (c.promo_elite)
        // the competition names the category: the swim tells apart the sheets of one heat and lane
        f.subepreuve = d.epreuve.libelle + (second ? QStringLiteral("\nSecond essai") : QString());
    else
        f.subepreuve =
            d.epreuve.libelle + QLatin1Char('\n') + d.competition.categorie + QStringLiteral(" - ") + d.groupes;
    const rAssociation &a = d.eleve.association;
    f.association = a.nom + QLatin1Char('\n') + a.ville + QLatin1Char('\n') + a.sigle;
    if (bRelais)
        f.equipe = d.relais.nom;
    f.eleve[0] = eleveTexte(d);
    f.eleved[0] = dateDisplay(d.eleve.date_naissance);
    f.performance_reference =
        TRgNatationGet::getInscriptionPerformanceReferenceFor(c.tour, inscription, c.inscriptions);
    f.bottom_l = c.titre;
    f.bottom_r = c.bottom_r;
    // These four values are what rangKey later needs to find the rank of the sheet.
    f.data = {d.competition.id, d.epreuve.id, d.journee.numero, c.tour};
    return f;
}

// Final A needs the rounds mode 1 or more, final B 2 or more.
bool tourOuvert(int nTour, int nCompetitionId, int nEpreuveId)
{
    return TRgNatationGet::canOpenTourWithMode(nTour,
                                               igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId));
}

QString serieCouloir(const TPrintFeuilleNageData &f)
{
    // A heat of 0 is printed as a blank, but the lane is blanked only when both are 0: heat 3 with
    // lane 0 still prints "Ligne : 0".
    const bool aucun = f.serie == QLatin1String("0") && f.couloir == QLatin1String("0");
    QString s = QStringLiteral("Série : ") + (f.serie == QLatin1String("0") ? QString(11, QLatin1Char(' ')) : f.serie) +
                QStringLiteral(" - Ligne : ") + (aucun ? QString(10, QLatin1Char(' ')) + QLatin1Char('.') : f.couloir);
    return s;
}

} // namespace

TDataModuleFeuilleNage::TDataModuleFeuilleNage()
{
    report.registerDataSet(DATASET_DATA, &ClientDataSetData);
}

TDataModuleFeuilleNage &DataModuleFeuilleNage()
{
    // Created on the first call and shared by every caller, so the report and data sets keep the
    // content of the last print until the next one replaces it.
    static TDataModuleFeuilleNage module;
    return module;
}

void TDataModuleFeuilleNage::reportBeforePrint(TReportComponent &component)
{
    TReportDataModule::reportBeforePrint(component);
    // With an odd number of sheets the last row has no right half. RANG_X_R is a reliable test
    // because each real sheet gets a padded, non-empty rank. Bands are left alone, since hiding
    // one would take the left half with it.
    if (component.name.endsWith(QLatin1String("_R")) && component.asBand() == nullptr)
        component.visible = !ClientDataSetData.asString(QStringLiteral("RANG_X_R")).isEmpty();
}

// Selects the entries that swim in the round and builds their sheets, without touching the report
// or its data sets.
recFeuillesNage TDataModuleFeuilleNage::feuillesNage(const TInscriptions &inscriptions, int nTour, bool bSecondEssai,
                                                     int nEpreuveId, int nCompetitionId,
                                                     TEpreuvesParametres &parametres)
{
    recFeuillesNage out;
    TContexte c(inscriptions);
    c.tour = nTour;
    // The second swim exists only in the heats round; the request is ignored for the finals.
    c.second_essai = bSecondEssai && nTour == NATATION_TOUR_SERIE;
    c.promo_elite = isNatationPromotionnel(igCurrentChampionnat) || isNatationElite(igCurrentChampionnat);
    c.titre = igCurrentChampionnat.data.titre;
    c.bassin = QString::number(igCurrentChampionnat.getParamLongueurBassin());
    c.bottom_r = QStringLiteral("OBRIX - ") + dateTimeDisplay(TDateTime::now());
    // One missing id is enough to select every pair: a competition given without an event does not
    // narrow the print.
    const bool tous = nCompetitionId <= 0 || nEpreuveId <= 0;
    const int niveau = c.second_essai ? 2 : 1;

    // Entry lists by position: index p here matches competitionEpreuve(p) below.
    const std::vector<QVector<TInscription *>> parPaire = inscriptions.inscriptionsParCompetitionEpreuve();
    for (int p = 0; p < inscriptions.competitionsEpreuvesCount(); ++p) {
        const TInscriptionCompetitionEpreuve &paire = *inscriptions.competitionEpreuve(p);
        const int comp = paire.competition.id, ep = paire.epreuve.id;
        if ((!tous && (comp != nCompetitionId || ep != nEpreuveId)) || !tourOuvert(nTour, comp, ep))
            continue;
        int nbA = 0, nbB = 0;
        // Here the qualifier counts depend on the event and may differ between finals A and B;
        // other championships use a single number for both.
        if (c.promo_elite) {
            const recEpreuvesParametresCompetitionValues v = parametres.getParametres(comp, ep);
            nbA = v.qualifies.finale;
            nbB = v.qualifies.demi;
        } else {
            nbA = nbB = igCurrentChampionnat.getParamNbQualifies();
        }
        const QVector<TInscription *> &entrees = parPaire.at(size_t(p));
        // relay id -> its members in list order, every day
        QHash<int, QVector<const TInscription *>> membres;
        // The key also removes duplicates: four members of one relay insert it four times but give
        // one sheet. The order is that of text, so "1|2|10" comes before "1|2|9".
        QMap<QString, int> relais; // "competition|event|relay", sorted
        for (const TInscription *i : entrees)
            if (i->data.competition.is_relais && i->data.relais.id != 0)
                membres[i->data.relais.id].append(i);

        for (const auto &journee : paire.journees) {
            // A fresh manager for each day, so qualification is worked out from that day alone. In
            // the heats round it stays unused, as nobody has to qualify.
            TNatationTourManager qualification;
            if (nTour != NATATION_TOUR_SERIE)
                qualification.manageForEpreuve(inscriptions, nbA, nbB, comp, ep, journee->numero, &parametres);
            for (const TInscription *i : entrees) {
                if (!i->isSameInscription(comp, ep, journee->dates.debut))
                    continue;
                if (nTour != NATATION_TOUR_SERIE) {
                    const enumNatationTour q = qualification.estQualifie(
                        {TNatationTourManager::getIdentifiant(*i), comp, ep, journee->numero});
                    // A swimmer qualified for final A gets no sheet in a final B print, and the
                    // reverse.
                    if ((nTour == NATATION_TOUR_FINALE_A && q != nt_Finale_A) ||
                        (nTour == NATATION_TOUR_FINALE_B && q != nt_Finale_B))
                        continue;
                }
                // An individual entry gives its sheet at once. A relay is only noted, because its
                // sheet needs all the members and is built after the loop over the days.
                if (!i->data.competition.is_relais) {
                    if (TRgNatationGet::isCorrectInscription(*i, nTour, niveau))
                        out.individuels.push_back(feuilleDe(c, *i, false));
                } else if (i->data.relais.id != 0) {
                    relais.insert(QStringLiteral("%1|%2|%3").arg(comp).arg(ep).arg(i->data.relais.id),
                                  i->data.relais.id);
                }
            }
        }
        for (const int id : std::as_const(relais)) {
            TPrintFeuilleNageData f;
            int n = 0;
            for (const TInscription *m : std::as_const(membres[id])) {
                // On a second swim, members whose second swim already has a state are left out. As
                // n counts only those kept, the names stay packed from slot 0.
                if (c.second_essai && natationOf(m->data).serie.second_essai.etat != NATATION_ETAT_NONE)
                    continue;
                // The first member kept supplies everything but the other names: heat, lane,
                // association and reference performance.
                if (n == 0) {
                    f = feuilleDe(c, *m, true);
                } else {
                    f.eleve[n] = eleveTexte(m->data);
                    f.eleved[n] = dateDisplay(m->data.eleve.date_naissance);
                }
                // Stops after slot 5; further members are not printed.
                if (++n == 6)
                    break;
            }
            // No sheet for a relay whose members were all left out.
            if (n > 0)
                out.relais.push_back(std::move(f));
        }
    }
    return out;
}

bool TDataModuleFeuilleNage::printFeuilleNage(const TInscriptions &inscriptions, int nTour, bool bSecondEssai,
                                              int nEpreuveId, int nCompetitionId)
{
    // The range test relies on the round constants being ordered from the heats to final B.
    if (nTour < NATATION_TOUR_SERIE || nTour > NATATION_TOUR_FINALE_B) {
        ShowMessage(QStringLiteral("Veuillez renseigner correctement les informations pour l'impression !"));
        return false;
    }
    TEpreuvesParametres parametres;
    // Must come before feuillesNage, which reads the qualifier counts from these parameters.
    parametres.initialiseCurrentChampionnat();
    return printFeuillesNageIndividuelEtRelais(
        inscriptions, feuillesNage(inscriptions, nTour, bSecondEssai, nEpreuveId, nCompetitionId, parametres));
}

bool TDataModuleFeuilleNage::printFeuillesNageIndividuelEtRelais(const TInscriptions &inscriptions,
                                                                 const recFeuillesNage &feuilles)
{
    if (feuilles.individuels.empty() && feuilles.relais.empty()) {
        ShowMessage(QStringLiteral("Aucune inscription ne peut être imprimée !"));
        return false;
    }
    // one rank per competition, event, day and round, read once
    const auto programme = TProgrammePrevisionnel::createWithInscription(&inscriptions);
    QHash<QString, int> rangs;
    for (const TFeuillesNage *part : {&feuilles.individuels, &feuilles.relais})
        for (const TPrintFeuilleNageData &f : *part) {
            const QString key = rangKey(f.data.competition, f.data.epreuve, f.data.journee, f.data.tour);
            // A rank of 0 is stored too, so forty sheets of one event and round cost a single
            // lookup.
            if (!rangs.contains(key))
                rangs.insert(key,
                             programme->getRang(f.data.competition, f.data.epreuve, f.data.journee, f.data.tour, 1));
        }

    // The report is reused from one print to the next: pages left from an earlier one would
    // otherwise remain.
    report.preparedPages().clear();
    bool bPrepared = false;
    for (const TFeuillesNage *part : {&feuilles.individuels, &feuilles.relais}) {
        if (part->empty() || !prepareFeuillesNage(*part, rangs))
            continue;
        // True only for the first part that gets this far, so the second is appended to its pages.
        // If there are no individual sheets, the relays start the document.
        report.prepareReport(!bPrepared);
        bPrepared = true;
    }
    if (!bPrepared)
        return false;
    displayPreparedReport(report);
    return true;
}

// Reloads the template for each part and refills the data sets; on a failed load it returns before
// either data set is changed.
bool TDataModuleFeuilleNage::prepareFeuillesNage(const TFeuillesNage &feuilles, const QHash<QString, int> &rangs)
{
    report.clear();
    if (!loadPrintTemplate(FEUILLE_NAGE_MODELE, false, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    prepareFeuillesNageCommon(feuilles, rangs);
    return true;
}

void TDataModuleFeuilleNage::prepareFeuillesNageCommon(const TFeuillesNage &feuilles, const QHash<QString, int> &rangs)
{
    QVector<TFieldDef> defsTri, defsData;
    // ORDER_X serves only to sort. Each of the other fields is doubled, so TITLE becomes TITLE_L
    // and TITLE_R.
    for (const auto &[name, size] : champsTri()) {
        defsTri.append({name, fkString, size});
        if (name != QLatin1String("ORDER_X")) {
            defsData.append({name + QStringLiteral("_L"), fkString, size});
            defsData.append({name + QStringLiteral("_R"), fkString, size});
        }
    }
    TMemDataset &tri = ClientDataSetSort;
    tri.clear();
    tri.setFieldDefs(defsTri);
    // Rank first, then the order key within a rank. Both are compared as text, which is why the
    // rank is padded below: 12 gives 00012, ahead of 00100.
    tri.setIndexFieldNames(QStringLiteral("RANG_X;ORDER_X"));
    for (const TPrintFeuilleNageData &f : feuilles) {
        // A key absent from the hash also reads as 0 and is treated like a sheet without a rank.
        int rang = rangs.value(rangKey(f.data.competition, f.data.epreuve, f.data.journee, f.data.tour));
        if (rang == 0)
            rang = RANG_SANS_HORAIRE;
        QString sc = serieCouloir(f);
        if (igSession.mode_debug)
            sc += QStringLiteral(" [rang : %1]").arg(rang);
        tri.append();
        tri.setValue(QStringLiteral("RANG_X"), leadPrefixeChar(QString::number(rang), 5, QLatin1Char('0')));
        tri.setValue(QStringLiteral("ORDER_X"), f.order);
        tri.setValue(QStringLiteral("TITLE"), f.title);
        tri.setValue(QStringLiteral("SUBTITLE"), f.subtitle);
        tri.setValue(QStringLiteral("EPREUVE"), f.epreuve);
        tri.setValue(QStringLiteral("SUBEPREUVE"), f.subepreuve);
        tri.setValue(QStringLiteral("SERIE_COULOIR"), sc);
        tri.setValue(QStringLiteral("ASSOCIATION"), f.association);
        tri.setValue(QStringLiteral("EQUIPE"), f.equipe);
        for (int k = 0; k < 6; ++k) {
            tri.setValue(QStringLiteral("ELEVE_%1").arg(k + 1), f.eleve[k]);
            tri.setValue(QStringLiteral("ELEVE_D%1").arg(k + 1), f.eleved[k]);
        }
        // The label goes with the value: without a reference performance the whole line is empty.
        tri.setValue(QStringLiteral("PERF_REF"), f.performance_reference > 0
                                                     ? QStringLiteral("Performance de référence : ") +
                                                           performancesBddToDisplay(f.performance_reference)
                                                     : QString());
        tri.setValue(QStringLiteral("BOTTOM_L"), f.bottom_l);
        tri.setValue(QStringLiteral("BOTTOM_R"), f.bottom_r);
        tri.post();
    }

    TMemDataset &ds = ClientDataSetData;
    ds.clear();
    ds.setFieldDefs(defsData);
    // Three sheets give two rows, (1, 2) and (3, empty). A row is appended on a left sheet and
    // posted on the right one, so it stays open in between.
    bool gauche = true;
    for (tri.first(); !tri.eof(); tri.next()) {
        if (gauche)
            ds.append();
        const QString suffixe = gauche ? QStringLiteral("_L") : QStringLiteral("_R");
        for (const auto &[name, size] : champsTri())
            if (name != QLatin1String("ORDER_X"))
                ds.setValue(name + suffixe, tri.asString(name));
        if (!gauche)
            ds.post();
        gauche = !gauche;
    }
    // After an odd count the last row is still open and has to be posted here, or its left sheet
    // would be lost. After an even count, or with no sheet at all, nothing is pending.
    if (!gauche)
        ds.post();
}
