/*
 * Finds, for one formed team, the valid set of entries with the highest total.
 * calculateCompleteAndBestTeam_Formee gathers the entries of the team and its relay, then
 * calculateCompleteAndBestTeam_Pointage reports on them, orders them by points and runs
 * TAthlePleinAirRecherche, which starts from the full set and removes one entry at a time. The
 * result comes back through a callback that rewrites the team when a better set turns up. One
 * TRgAthlePleinAirEquipe can serve team after team: its error flag, trace file and memo table are
 * shared by those calls, so they must not overlap.
 */
#include "sports/athletics/rules/rgAthlePleinAirEquipe.h"

#include "core/uClock.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirEquipesAuto.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <QDir>

#include <algorithm>
#include <bit>

namespace {

const QString kTraceSuffixe = QStringLiteral("_athle_plein_air_calcul_equipes.txt");

QString guillemets(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString ligneCotation(const TAthlePleinAirParticipant &p)
{
    return QStringLiteral("     ") + p.eleve.nom + QStringLiteral(" : ") + p.performance.epreuve.nom +
           QStringLiteral(" = ") + QString::number(p.performance.points) + QStringLiteral(", ssChp : ") +
           p.sous_championnat_p.calcul_equipe.nom;
}

// The first figure of the valid line counts sets that improved on the best total, not all valid
// sets met; the second is the number of sets tried.
QString progression(const TRgAthlePleinAirResultatEquipe &equipe, int nEquipe, int nEquipes, int nCotations,
                    int nCorrectes, int nIterations, int nTotal)
{
    return QStringLiteral("Calcul pour l'équipe ") + equipe.equipe.nom + QStringLiteral(" \r\n  - Equipe : ") +
           QString::number(nEquipe) + QStringLiteral(" / ") + QString::number(nEquipes) +
           QStringLiteral("\r\n  - Nombre de cotations : ") + QString::number(nCotations) +
           QStringLiteral("\r\n  - Pointages valides : ") + QString::number(nCorrectes) + QStringLiteral(" / ") +
           QString::number(nIterations) + QStringLiteral("\r\n  - Points du meilleur pointage : ") +
           QString::number(nTotal);
}

// The open wait box shows the text: shown and hidden at once.
void montrer(const QString &message)
{
    waitBox().displayWaitingBox(QString(), message);
    waitBox().hideWaitingBox();
}

enumAthlePleinAirGroupe groupeDe(const TAthlePleinAirParticipant &p)
{
    return TRgAthlePleinAir::getGroupe(p.performance.groupe);
}

} // namespace

// ---------------------------------------------------------------- candidates

void TRgAthlePleinAirEquipeListe::add(TAthlePleinAirParticipant *participant)
{
    participants.push_back(participant);
    numecs.add(participant->eleve.numec);
}

// ---------------------------------------------------------------- the traversal

void TAthlePleinAirMemo::nouvelleRecherche(int nCotations)
{
    // One bit per subset: 18 entries give 262144 subsets, hence 4096 words of 64 bits. Below 6
    // entries the division gives 0, so at least one word is kept.
    const size_t mots = std::max<size_t>(1, (size_t(1) << nCotations) / 64);
    // The table only grows, so a later and smaller search needs no new memory. Clearing the words
    // in use is still required: bits left by an earlier search would make untried sets look tried.
    if (FBits.size() < mots)
        FBits.resize(mots);
    std::fill(FBits.begin(), FBits.begin() + long(mots), 0);
}

TAthlePleinAirRecherche::TAthlePleinAirRecherche(const TAthlePleinAirPointage &pointage, std::vector<int> liste,
                                                 TAthlePleinAirMemo *memo)
    : FPointage(pointage), FListe(std::move(liste)), FVus(memo ? *memo : FMemoPropre)
{
    // Masks have 32 bits and search copies the set into an array of COTATIONS_MAX, so a longer
    // list loses its tail. With the descending list given by
    // calculateCompleteAndBestTeam_Pointage, that is the lowest points.
    if (FListe.size() > size_t(COTATIONS_MAX))
        FListe.resize(size_t(COTATIONS_MAX));
    FVus.nouvelleRecherche(int(FListe.size()));
}

std::vector<int> TAthlePleinAirRecherche::positions(uint32_t masque) const
{
    // Bit i of a mask stands for FListe[i], which is itself a position among the entries of
    // FPointage. With a list of 5, 3, 1 the binary mask 101 gives 5 and 1.
    std::vector<int> p;
    for (size_t i = 0; i < FListe.size(); ++i)
        if (masque & (1u << i))
            p.push_back(FListe[i]);
    return p;
}

int TAthlePleinAirRecherche::total(uint32_t masque) const
{
    int t = 0;
    for (size_t i = 0; i < FListe.size(); ++i)
        if (masque & (1u << i))
            t += FPointage.points(FListe[i]);
    return t;
}

void TAthlePleinAirRecherche::run()
{
    const int n = int(FListe.size());
    // Sets the n low bits: 3 entries give 7. Shifting a 32-bit value by 32 is undefined in C++, so
    // that case is written out.
    const uint32_t tout = n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1u;
    // Called for its side effect: dejaVu marks the set as it tests it, which is why search needs
    // no separate marking.
    FVus.dejaVu(tout);
    search(tout, total(tout));
}

void TAthlePleinAirRecherche::search(uint32_t masque, int nTotal)
{
    // Depth first: a set that breaks an upper limit is retried with one entry fewer, for each
    // entry in turn. A set that cannot beat the best is left, which relies on points not being
    // negative, since removing an entry must not raise the total. Past the maximum, coupee tells
    // the caller that the result may not be the best.
    if (++iterations > ITERATIONS_MAX) {
        coupee = true;
        return;
    }
    if (onIteration)
        onIteration(iterations);
    int positionsSet[COTATIONS_MAX];
    int n = 0;
    for (uint32_t m = masque; m; m &= m - 1)
        positionsSet[n++] = FListe[size_t(std::countr_zero(m))];
    const eTypePointage status = FPointage.status(positionsSet, n);
    if (status == tp_Correct) {
        // Strictly greater, so between equal totals the first set found stays. A valid set is not
        // reduced further, because a smaller one could only score the same or less.
        if (nTotal > meilleurTotal) {
            ++correctes;
            meilleurTotal = nTotal;
            meilleur = masque;
            if (onCorrect)
                onCorrect(masque, nTotal);
        }
        return;
    }
    // Removing entries can mend a set with too many in a group but not one that lacks some, so
    // other states end here. Sets of six or fewer are not cut either.
    if (status != tp_Incorrecte || n <= 6)
        return;
    // the sets under this one are far apart in the table: their words are read ahead, together
    for (uint32_t m = masque; m; m &= m - 1)
        FVus.prefetch(masque & ~(m & (~m + 1)));
    // Lowest bit first: with a list in descending points, the entry with the most points is the
    // first to be removed.
    for (uint32_t m = masque; m; m &= m - 1) {
        if (iterations > ITERATIONS_MAX)
            return;
        // Gives up early when many sets have been tried and none kept, a best total of 0 standing
        // for none. The callers up the recursion can reach this test too, so FAbandon limits the
        // callback to one call.
        if (iterations > ITERATIONS_SANS_EQUIPE && meilleurTotal == 0) {
            coupee = true;
            if (!FAbandon && onAbandon)
                onAbandon();
            FAbandon = true;
            return;
        }
        // no set under this one can beat the best total
        if (meilleurTotal >= nTotal)
            return;
        const int bit = std::countr_zero(m);
        const int totalSansElle = nTotal - FPointage.points(FListe[size_t(bit)]);
        // Goes on instead of returning, as a later entry may cost fewer points. With 100 points, a
        // best of 80 and entries worth 25 and 15, removing the first leaves 75 and is skipped,
        // removing the second leaves 85 and is tried.
        if (totalSansElle <= meilleurTotal)
            continue;
        const uint32_t sansElle = masque & ~(1u << bit);
        // Removing A then B reaches the same set as B then A; it is judged once. Sets skipped for
        // their total above are not marked, which costs nothing: the best total only rises, so
        // they would be skipped again.
        if (FVus.dejaVu(sansElle)) {
            ++memo;
            continue;
        }
        search(sansElle, totalSansElle);
    }
}

// ---------------------------------------------------------------- the searcher

TRgAthlePleinAirEquipe::TRgAthlePleinAirEquipe(TRgAthlePleinAirResultatsFeedback *feedback, bool bTrace)
    : debug_file_enabled(bTrace)
{
    if (!debug_file_enabled)
        return;
    const QString dossier = GetCommonAppDataDirectoryLogs();
    const QString stamp = appClock().currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // two calculations in the same second each keep their file
    QString nom = QDir(dossier).filePath(stamp + kTraceSuffixe);
    for (int n = 2; QFile::exists(nom); ++n)
        nom = QDir(dossier).filePath(stamp + QStringLiteral("_%1").arg(n) + kTraceSuffixe);
    FTrace.setFileName(nom);
    // A file that cannot be opened costs the trace, not the calculation: the caller gets a warning
    // and the stream stays null, which makes trace() do nothing.
    if (FTrace.open(QIODevice::WriteOnly | QIODevice::Text)) {
        FTraceStream = std::make_unique<QTextStream>(&FTrace);
    } else if (feedback) {
        feedback->slWarning << QStringLiteral(" ATTENTION : impossible d'écrire le fichier de trace ") + nom;
    }
}

TRgAthlePleinAirEquipe::~TRgAthlePleinAirEquipe()
{
    // Runs before the members are destroyed, so the buffered text reaches FTrace while it still
    // exists.
    if (FTraceStream)
        FTraceStream->flush();
}

void TRgAthlePleinAirEquipe::trace(const QString &text)
{
    if (FTraceStream)
        *FTraceStream << text << '\n';
}

void TRgAthlePleinAirEquipe::addDebug(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback)
{
    if (text.isEmpty())
        return;
    trace(text);
    if (feedback)
        feedback->slSuccess << text;
}

// Holds the line in slCurrent until erreur or succes decides which list the block belongs to. The
// trace gets the line at once, with or without feedback.
void TRgAthlePleinAirEquipe::info(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback)
{
    if (feedback)
        feedback->slCurrent << text;
    trace(text);
}

void TRgAthlePleinAirEquipe::erreur(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback)
{
    // Stays set until the next calculateCompleteAndBestTeam_Pointage. The pending lines move to
    // slError with this text and are then cleared, so a second error in the same team carries only
    // what info added in between.
    FErreur = true;
    if (feedback) {
        feedback->slError << feedback->slCurrent << text;
        feedback->slCurrent.clear();
    }
    trace(text);
}

void TRgAthlePleinAirEquipe::succes(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback)
{
    if (feedback) {
        feedback->slSuccess << feedback->slCurrent << text;
        feedback->slCurrent.clear();
    }
    trace(text);
}

QString TRgAthlePleinAirEquipe::getLigneCandidat(const TAthlePleinAirParticipant &p)
{
    const auto &ss = p.sous_championnat_p;
    return QStringLiteral("     ") +
           leadSuffixeSpaceChar(p.eleve.nom + QLatin1Char(' ') + p.eleve.prenom + QLatin1Char('(') + p.eleve.numec +
                                    QLatin1Char(')'),
                                40) +
           QLatin1Char(',') + leadChar(QString::number(p.performance.points), 3, QLatin1Char(' '), LEAD_CHAR_PREFIX) +
           QStringLiteral(" pts. ") +
           leadChar(guillemets(p.performance.epreuve.nom), 15, QLatin1Char(' '), LEAD_CHAR_CENTER) +
           QStringLiteral(" dans le sous-championnat ") + guillemets(ss.calcul_equipe.nom) + QStringLiteral("  / ") +
           guillemets(ss.nom) + QLatin1Char(' ') +
           (ss.calcul_equipe.sous_championnat_association ? QStringLiteral("ASSOCIATION")
                                                          : QStringLiteral("INSCRIPTION"));
}

bool TRgAthlePleinAirEquipe::calculateCompleteAndBestTeam_Formee(TRgAthlePleinAirResultatEquipes &equipes,
                                                                 TRgAthlePleinAirResultatEquipe &equipe,
                                                                 TRgAthlePleinAirResultatsFeedback *feedback,
                                                                 int nEquipe, int nEquipes)
{
    trace(QString(86, QLatin1Char('-')));
    trace(QStringLiteral("Calcul des membres de l'équipe FORMEE ") + guillemets(equipe.equipe.nom));
    // Index 0 holds jumps, 1 throws and 2 runs, by the order of the loop below; the call to
    // calculateCompleteAndBestTeam_Pointage relies on that order.
    TRgAthlePleinAirEquipeListe listes[3];
    int g = 0;
    for (auto *groupe : {&equipes.groupes.sauts, &equipes.groupes.lancers, &equipes.groupes.courses}) {
        for (int i = 0; i < groupe->count(); ++i) {
            TAthlePleinAirParticipant *p = groupe->object(i).get();
            if (p->equipe.id != equipe.equipe.id)
                continue;
            // A student already placed in a team cannot be a candidate, but the entry still goes
            // into inscriptions, which keeps what the team entered whether usable or not.
            if (!equipes.numecIsAlreadyInATeam(p->eleve.numec)) {
                listes[g].add(p);
                equipe.membres.candidats.add(groupe->at(i));
            }
            equipe.membres.inscriptions.push_back(p);
        }
        ++g;
    }
    std::vector<TAthlePleinAirRelais *> relais;
    bool relaisUtilise = false;
    for (int i = 0; i < equipes.groupes.relais.count(); ++i) {
        TAthlePleinAirRelais *r = equipes.groupes.relais.object(i).get();
        if (r->equipe.id != equipe.equipe.id)
            continue;
        equipe.membres.inscriptions.push_back(r);
        // A relay that is already used is set aside, and remembered only so that the BM message
        // below can tell this case from a team with no relay.
        if (equipes.numecRelaisIsAlreadyInATeam(*r)) {
            relaisUtilise = true;
            continue;
        }
        relais.push_back(r);
        equipe.membres.candidats.add(equipes.groupes.relais.at(i));
    }
    equipe.clearMembres();
    if (relais.size() == 1)
        return calculateCompleteAndBestTeam_Pointage(listes[0], listes[1], listes[2], relais.front(), equipe, feedback,
                                                     nEquipe, nEquipes);
    if (feedback) {
        QString raison;
        if (relais.empty() && isAthlePleinAir_CJ(igCurrentChampionnat))
            raison = QStringLiteral("Aucun relais 4x100m n'est rattaché à cette équipe !");
        else if (relais.empty() && relaisUtilise)
            raison = QStringLiteral("Un relais est bien rattaché à cette équipe mais la configuration des membres est "
                                    "incorrecte !");
        else if (relais.empty())
            raison = QStringLiteral("Aucun relais n'est rattaché à cette équipe !");
        else
            raison = QStringLiteral("Trop de relais (%1) sont rattachés à cette équipe").arg(relais.size());
        // Written straight to slError, as the block of pending lines is only opened in
        // calculateCompleteAndBestTeam_Pointage.
        feedback->slError << QString(48, QLatin1Char('-')) << QStringLiteral("EQUIPE : ") + equipe.equipe.nom << raison;
    }
    return false;
}

bool TRgAthlePleinAirEquipe::calculateCompleteAndBestTeam_Auto(TRgAthlePleinAirResultatEquipes &equipes,
                                                               TRgAthlePleinAirResultatEquipe &equipe,
                                                               TRgAthlePleinAirResultatsFeedback *feedback)
{
    if (isAthlePleinAir_CJ(igCurrentChampionnat))
        return calculateEquipeAuto_CJ(*this, equipes, equipe, feedback);
    return calculateEquipeAuto_BM(*this, equipes, equipe, feedback);
}

bool TRgAthlePleinAirEquipe::calculateCompleteAndBestTeam_Pointage(
    const TRgAthlePleinAirEquipeListe &sauts, const TRgAthlePleinAirEquipeListe &lancers,
    const TRgAthlePleinAirEquipeListe &courses, TAthlePleinAirRelais *relais, TRgAthlePleinAirResultatEquipe &equipe,
    TRgAthlePleinAirResultatsFeedback *feedback, int nEquipe, int nEquipes)
{
    // Reset here because the searcher can be reused. An error below does not end the method: the
    // remaining checks and the search still run, so one pass can report several reasons, and the
    // flag makes the final result false.
    FErreur = false;
    const bool bBM = isAthlePleinAir_BM(igCurrentChampionnat);
    const QString nomEquipe = equipe.equipe.nom;
    info(QString(48, QLatin1Char('-')), feedback);
    info(QStringLiteral("EQUIPE : ") + nomEquipe, feedback);
    montrer(QStringLiteral("Calcul pour l'équipe ") + nomEquipe + QStringLiteral("\r\n  - Equipe : ") +
            QString::number(nEquipe) + QStringLiteral(" / ") + QString::number(nEquipes));

    // the sub-championships met, members of the relay first
    TSortedStringList<> ssChps{TDuplicates::Ignore};
    const auto ajouteSsChp = [&](const TAthlePleinAirParticipant &p) {
        if (p.sous_championnat_p.calcul_equipe.id > 0)
            ssChps.add(p.sous_championnat_p.calcul_equipe.nom);
    };
    for (const auto &[cle, m] : relais->membres)
        ajouteSsChp(*m);
    for (const auto *liste : {&sauts, &lancers, &courses})
        for (const auto *p : liste->participants)
            ajouteSsChp(*p);
    if (!ssChps.isEmpty())
        info(QStringLiteral("  Sous-Championnat(s) : ") + ssChps.join(QStringLiteral(", ")), feedback);
    info(QStringLiteral("  Membres du relais : ") + relais->relais.nom, feedback);
    for (const auto &[cle, m] : relais->membres)
        info(getLigneCandidat(*m), feedback);
    info(QStringLiteral(" "), feedback);
    info(QStringLiteral("  Membres individuels"), feedback);

    // every cotation, ascending points, a later one before the earlier equal ones
    TSortedStringList<> nomsSsChps{TDuplicates::Ignore};
    // Duplicates are ignored, so the count is the number of different students; the limits on team
    // size further down use it. Relay members who have no entry in the three lists are not
    // counted.
    TSortedStringList<> numecs{TDuplicates::Ignore};
    std::vector<TAthlePleinAirParticipant *> cotations;
    for (const auto *liste : {&lancers, &sauts, &courses})
        for (auto *p : liste->participants) {
            info(getLigneCandidat(*p), feedback);
            nomsSsChps.add(p->sous_championnat_p.calcul_equipe.nom);
            numecs.add(p->eleve.numec);
            const auto it = std::upper_bound(cotations.begin(), cotations.end(), p, [](const auto *a, const auto *b) {
                return a->performance.points < b->performance.points;
            });
            // before the equal ones
            auto at = std::lower_bound(cotations.begin(), it, p, [](const auto *a, const auto *b) {
                return a->performance.points < b->performance.points;
            });
            // The position found is that of the first entry not below the new one. With 40, 50, 50
            // a new 50 goes to index 1, ahead of its equals; reversing the list later puts equals
            // back in gathering order.
            cotations.insert(at, p);
        }
    const int nCotations = int(cotations.size());
    info(QStringLiteral(" "), feedback);
    info(QStringLiteral("   Nombre de membres différents : ") + QString::number(numecs.count()), feedback);
    info(QStringLiteral("       (Si des membres n'apparaissent pas, vérifier qu'ils sont bien rattachés à la même "
                        "équipe et au sous-championnat)"),
         feedback);
    info(QStringLiteral("   Nombre de cotations          : ") + QString::number(nCotations), feedback);
    info(QStringLiteral(" "), feedback);
    const int nRelais = int(relais->membres.size());
    // A relay size outside 4 to 6 is only a warning here and does not set FErreur. The same goes
    // for several sub-championships below.
    if (nRelais < TAthlePleinAirCheckEquipes::getMembreRelaisMin())
        info(QStringLiteral("   !!! ATTENTION le relais contient %1 membres au lieu de 4 membres (min) !").arg(nRelais),
             feedback);
    else if (nRelais > TAthlePleinAirCheckEquipes::getMembreRelaisMax())
        info(QStringLiteral("   !!! ATTENTION le relais contient %1 membres au lieu de 6 membres (max) !").arg(nRelais),
             feedback);
    if (nomsSsChps.count() > 1) {
        info(QStringLiteral("   !!! ATTENTION les membres de l'équipe se trouve dans plusieurs sous-championnats !!!"),
             feedback);
        for (const QString &nom : nomsSsChps.strings())
            info(QStringLiteral("   Sous-championnat :  ") + nom, feedback);
    }

    if (numecs.count() < nb_eleves_min_par_equipe)
        erreur(
            QStringLiteral(" Impossible de calculer car il n'y a pas assez d'élèves %1 au lieu de %2 élèves minimum !")
                .arg(numecs.count())
                .arg(nb_eleves_min_par_equipe),
            feedback);
    else if (numecs.count() > nb_eleves_max_par_equipe)
        erreur(QStringLiteral(" Impossible de calculer car il y a trop d'élèves %1 au lieu de %2 élèves maximum !")
                   .arg(numecs.count())
                   .arg(nb_eleves_max_par_equipe),
               feedback);
    // CJ refuses fewer than 12 entries but lets more through to the search, which can drop the
    // surplus. BM refuses a count outside 15 to 18.
    if (!bBM) {
        if (nCotations < 12)
            erreur(QStringLiteral(" Impossible de calculer car il n'y a pas assez de cotations (= %1 <> 12) !")
                       .arg(nCotations),
                   feedback);
    } else if (nCotations < TAthlePleinAirCheckEquipes::getInscriptionsMin()) {
        erreur(QStringLiteral(" Impossible de calculer car il n'y a pas assez de cotations (= %1 < %2) !")
                   .arg(nCotations)
                   .arg(TAthlePleinAirCheckEquipes::getInscriptionsMin()),
               feedback);
    } else if (nCotations > TAthlePleinAirCheckEquipes::getInscriptionsMax()) {
        erreur(QStringLiteral(" Impossible de calculer car il y a trop de cotations (= %1 > %2 !")
                   .arg(nCotations)
                   .arg(TAthlePleinAirCheckEquipes::getInscriptionsMax()),
               feedback);
    }
    // Built in the order of cotations, so a position given by the search indexes both. cotations
    // must not be reordered from here on.
    const std::vector<const TAthlePleinAirParticipant *> tous(cotations.begin(), cotations.end());
    const TAthlePleinAirPointage pointage(tous, relais, bBM);
    {
        // An incomplete whole set leaves no valid subset; an incorrect one (too
        // many in a group) is what the search is for: it keeps the best valid subset.
        const resultPointage r = pointage.statusAll();
        if (r.status == tp_Incomplete)
            erreur(QStringLiteral(" Impossible de calculer : ") + r.description, feedback);
        else if (r.status == tp_Incorrecte)
            info(QStringLiteral(" Equipe incorrecte : ") + r.description, feedback);
    }

    trace(QStringLiteral("Liste des membres potentiels avec leurs cotations pour constituer l'équipe"));
    trace(QStringLiteral(" "));
    trace(QStringLiteral(" - Liste des membres dans le relais ") + guillemets(relais->relais.nom));
    for (const auto &[cle, m] : relais->membres)
        trace(ligneCotation(*m));

    // too many cotations: the lowest leave the search unless the rest would be incomplete without them
    std::vector<int> gardees(static_cast<size_t>(nCotations));
    // Positions in ascending points: the front is the lowest entry, and a reverse copy gives the
    // highest first.
    for (int i = 0; i < nCotations; ++i)
        gardees[size_t(i)] = i;
    if (nCotations > MAX_COTATIONS_POINTAGE) {
        info(QStringLiteral(" Il y a trop de cotations, les permutations de pointage prendraient trop de temps à "
                            "calculer la meilleure equipe !"),
             feedback);
        info(QStringLiteral(" Optimisation du calcul par NON SELECTION de certaines cotations : "), feedback);
        std::vector<int> necessaires;
        for (int tour = 0; int(gardees.size()) > MAX_COTATIONS_POINTAGE && tour < nCotations; ++tour) {
            const int sortie = gardees.front();
            gardees.erase(gardees.begin());
            std::vector<int> jugees = gardees;
            jugees.insert(jugees.end(), necessaires.begin(), necessaires.end());
            if (pointage.status(jugees.data(), int(jugees.size())) == tp_Incomplete) {
                necessaires.push_back(sortie);
                continue;
            }
            const TAthlePleinAirParticipant &p = *cotations[size_t(sortie)];
            info(QStringLiteral(" Cotation ignorée AUTOMATIQUEMENT : ") + p.eleve.nom + QStringLiteral(" : ") +
                     QString::number(p.performance.points) + QStringLiteral(", ") + p.performance.epreuve.nom,
                 feedback);
        }
    }
    // the search list: highest points first, equal points in gathering order
    std::vector<int> liste(gardees.rbegin(), gardees.rend());
    trace(QStringLiteral(" "));
    int somme = 0;
    for (int i : liste) {
        trace(ligneCotation(*cotations[size_t(i)]));
        somme += cotations[size_t(i)]->performance.points;
    }
    trace(QStringLiteral("Somme maximale des %1 cotations : %2").arg(liste.size()).arg(somme));
    trace(QStringLiteral(" "));
    trace(QStringLiteral(" "));

    // FMemo belongs to this object and keeps its memory from one team to the next; the search
    // clears the part it needs.
    TAthlePleinAirRecherche recherche(pointage, liste, &FMemo);
    const int nGardees = int(recherche.liste().size());
    recherche.onIteration = [&](int iterations) {
        // The search runs inside this call and would block the window, so messages are handled
        // every 10000 sets; the display is refreshed less often, every 100000.
        if (iterations % 10000 == 0)
            waitBox().processMessages();
        if (iterations % 100000 == 0)
            montrer(progression(equipe, nEquipe, nEquipes, nGardees, recherche.correctes, iterations,
                                recherche.meilleurTotal));
    };
    // Called for a set that beats the former best, so the last call leaves the best set in the
    // team and nothing needs copying after run. Each call empties the team first, else entries of
    // the former set would remain.
    recherche.onCorrect = [&](uint32_t masque, int total) {
        montrer(progression(equipe, nEquipe, nEquipes, nGardees, recherche.correctes, recherche.iterations, total));
        trace(QStringLiteral(" "));
        const std::vector<int> set = recherche.positions(masque);
        trace(QStringLiteral(" Pointage correct (nb cotations : %1)").arg(set.size()));
        for (int i : set) {
            const TAthlePleinAirParticipant &p = *cotations[size_t(i)];
            trace(QStringLiteral("     ") + p.eleve.nom + QStringLiteral(" : ") + p.performance.epreuve.nom +
                  QStringLiteral(" = ") + QString::number(p.performance.points));
        }
        trace(QStringLiteral("    **** %1 ****itération =%2").arg(total).arg(recherche.iterations));
        // the team holds this set only
        equipe.clearMembres();
        // groupeDe tells the team which group the entry belongs to. The relay is part of the team
        // whatever set is found, and is added again after the clearing.
        for (int i : set)
            equipe.add(cotations[size_t(i)], groupeDe(*cotations[size_t(i)]));
        equipe.addRelais(relais);
    };
    recherche.onAbandon = [&] {
        trace(QStringLiteral("Beaucoup trop d'itérations pour aucune équipe trouvée, on arrete le parcour"));
    };
    if (!liste.empty())
        recherche.run();
    ++compteurs.recherches;
    // The count can end one above the maximum, because search counts the call that it then
    // refuses; that one judged no set and is left out.
    compteurs.statuts += recherche.iterations > TAthlePleinAirRecherche::ITERATIONS_MAX
                             ? TAthlePleinAirRecherche::ITERATIONS_MAX
                             : recherche.iterations;
    compteurs.memo += recherche.memo;
    compteurs.coupees += recherche.coupee;

    // Jumps in the team are the sign that a set was stored. This relies on the caller having
    // emptied the members beforehand, as calculateCompleteAndBestTeam_Formee does, and on a valid
    // set holding at least one jump.
    const bool ok = !FErreur && !equipe.membres.sauts.empty();
    if (ok) {
        succes(QStringLiteral(" SUCCES : Equipe correcte - ") + nomEquipe, feedback);
    } else {
        erreur(QStringLiteral(" ERREUR : Equipe incorrecte"), feedback);
        // A set may have been stored although a check on the counts had failed, so the three
        // groups are emptied.
        equipe.membres.sauts.clear();
        equipe.membres.lancers.clear();
        equipe.membres.courses.clear();
    }
    if (recherche.coupee) {
        const QString attention = QStringLiteral(" ATTENTION : recherche interrompue par la limite d'itérations, "
                                                 "l'équipe retenue n'est peut-être pas la meilleure");
        trace(attention);
        // Follows the block into the list it went to. coupee covers both the maximum and the early
        // abandonment.
        if (feedback)
            (ok ? feedback->slSuccess : feedback->slError) << attention;
    }
    return ok;
}
