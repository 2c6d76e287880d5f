/*
 * Builds the judging slots and gives each one a jury number. calculate fills groupes from the
 * officials, then has the planned passages computed and cuts the span of each boulder, route or
 * run into creneaux. That map is sorted by a key that begins with day and time, and the juries are
 * dealt in a last pass over it, so the key decides who judges when. Both containers are added to
 * without being emptied, so a calculation needs a new object to start from nothing. Each step logs
 * into feedbacks, shown at the end on request.
 */
#include "sports/climbing/rules/rgEscaladePlanningJeuneOfficiel.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uChampionnatsParametres.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <QRegularExpression>

namespace {

// Minutes of an "HH:mm" text (hours past 23 allowed); -1 when it is no clock time.
int minutesOf(const QString &s)
{
    // The pattern is anchored, so extra characters make the text no clock time: "09:30" gives 570,
    // "25:10" gives 1510 and an empty text gives -1.
    static const QRegularExpression re(QStringLiteral("^(\\d+):(\\d\\d)$"));
    const QRegularExpressionMatch m = re.match(s);
    return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
}

QString horaire(int nMinutes)
{
    // Reverses minutesOf: 1510 becomes "25:10". The two-digit padding matters to the slot keys,
    // which compare these times as text.
    return QStringLiteral("%1:%2")
        .arg(nMinutes / 60, 2, 10, QLatin1Char('0'))
        .arg(nMinutes % 60, 2, 10, QLatin1Char('0'));
}

// "YYYYMMDD" from a day label "J1 - DD/MM/YYYY"; empty without date.
QString dateCle(const QString &sJournee)
{
    // The date is what stands between the first and the second dash. In "DD/MM/YYYY" the year
    // starts at 6, the month at 3 and the day at 0; a label without a dash gives an empty section
    // and so an empty result.
    const QString date = sJournee.section(QLatin1Char('-'), 1, 1).trimmed();
    if (date.size() != 10)
        return {};
    return date.mid(6, 4) + date.mid(3, 2) + date.left(2);
}

} // namespace

TEscaladePlanningJeuneOfficiel::TEscaladePlanningJeuneOfficiel()
{
    parametres.temps_rotation =
        getCurrentChampionnatParametreInt(QStringLiteral("ESCALADE_JO_JURY_TEMPS_ROTATION"), 90);
    parametres.nb_par_jury = getCurrentChampionnatParametreInt(QStringLiteral("ESCALADE_JO_NB_PAR_JURY"), 2);
    feedbacks << QStringLiteral("Paramètres") << QStringLiteral("temps_rotation : %1").arg(parametres.temps_rotation)
              << QStringLiteral("nb_par_jury    : %1").arg(parametres.nb_par_jury);
}

void TEscaladePlanningJeuneOfficiel::calculate(bool bShowFeedbacks)
{
    // The juries come first because createDisciplines needs their number to deal them over the
    // slots.
    createGroupes(
        getEscaladeJeunesOfficiels(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant));
    auto inscriptions = TInscriptions::createForCurrentChampionnat();
    TEscaladeCordeesCompetitions cordees;
    cordees.initWith(*inscriptions);
    TEpreuvesParametres parametresEpreuves;
    parametresEpreuves.initialiseCurrentChampionnat();
    TRgEscaladePassagesPrevisionnels passages;
    passages.initWith(cordees, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, false, parametresEpreuves, true, true, true);
    createDisciplines(passages, parametresEpreuves);
    if (bShowFeedbacks && !feedbacks.isEmpty())
        displayFeedbacks(QStringLiteral("escalade_planning_jeune_officiel"), &feedbacks);
}

void TEscaladePlanningJeuneOfficiel::createGroupes(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels)
{
    feedbacks << QStringLiteral("createGroupes") << QStringLiteral("Groupes");
    // A new jury opens when the last one is full: five officials with a size of 2 make juries of
    // 2, 2 and 1, in the order received.
    for (const rEscaladeJeuneOfficiel &j : jeunesOfficiels) {
        // a jury size of 0 puts everybody into the first jury
        if (groupes.empty() ||
            (parametres.nb_par_jury > 0 && int(groupes.back()->membres.size()) >= parametres.nb_par_jury)) {
            groupes.push_back(std::make_unique<TEscaladePlanningJeuneOfficiel_Groupe>());
            // Taken after the push, so the numbers start at 1, like the groupe of a slot.
            groupes.back()->index = int(groupes.size());
        }
        auto m = std::make_unique<TEscaladePlanningJeuneOfficiel_Membre>();
        m->data = j;
        groupes.back()->membres.push_back(std::move(m));
    }
    for (const auto &g : groupes) {
        feedbacks << QStringLiteral("Groupe %1 : %2").arg(g->index).arg(g->membres.size());
        for (const auto &m : g->membres)
            feedbacks << QStringLiteral("    - ") + m->data.eleve.nom;
    }
}

void TEscaladePlanningJeuneOfficiel::createDisciplines(const TRgEscaladePassagesPrevisionnels &passages,
                                                       TEpreuvesParametres &parametresEpreuves)
{
    // The slot length is a divisor below, so zero must not get past this point.
    if (parametres.temps_rotation <= 0) {
        feedbacks << QStringLiteral("Durée d'un créneau de jury nulle : aucun créneau n'est créé.");
        return;
    }
    for (const auto &g : passages.competitions) {
        if (g->periodes.empty())
            continue;
        const auto e = escaladeParametresOf(parametresEpreuves.getParametres(g->competition, g->epreuve));
        // Speed has no count among the parameters read here; its two items are the two runs.
        const int nItems = g->mode == mcp_Bloc ? e.nb_blocs : g->mode == mcp_Voie ? e.nb_voies : 2;
        for (int d = 1; d <= std::min(nItems, 5); ++d) {
            const int debut = minutesOf(g->startHoraire(d));
            const int fin = minutesOf(g->endHoraire(d));
            if (debut < 0 || fin < 0)
                continue; // no occupied period for that item
            const int duree = fin - debut;
            // Rounds up so that the slots cover the whole span: 200 minutes at 90 give (200 + 89)
            // / 90 = 3 slots. An empty or reversed span gives none.
            const int nb = duree <= 0 ? 0 : (duree + parametres.temps_rotation - 1) / parametres.temps_rotation;
            for (int c = 1; c <= nb; ++c) {
                auto cr = std::make_unique<TEscaladePlanningJeuneOfficiel_Creneau>();
                // The last slot keeps its full length and may end after the span: from 09:00 to
                // 12:20, the third slot runs from 12:00 to 13:30.
                const int start = debut + (c - 1) * parametres.temps_rotation;
                cr->horaire = {horaire(start), horaire(start + parametres.temps_rotation)};
                cr->competition = {g->competition, g->sCompetition};
                cr->epreuve = {g->epreuve, g->sEpreuve};
                cr->journee = {g->journee, g->sJournee};
                cr->index_discipline = d;
                cr->mode = g->mode;
                // The padded parts keep the text order equal to day, then start time, then mode,
                // item, competition and event. Changing their order or widths changes which jury
                // gets which slot.
                cr->identifiant = dateCle(g->sJournee) + cr->horaire.start + QString::number(int(g->mode)) +
                                  QStringLiteral("%1%2%3")
                                      .arg(d, 3, 10, QLatin1Char('0'))
                                      .arg(g->competition, 8, 10, QLatin1Char('0'))
                                      .arg(g->epreuve, 8, 10, QLatin1Char('0'));
                // emplace keeps the slot already present when a key comes twice.
                creneaux.emplace(cr->identifiant, std::move(cr));
            }
        }
    }
    // Without a jury the slots keep their initial groupe, and the modulo below is not reached with
    // a zero divisor.
    if (groupes.empty())
        return;
    int n = 0;
    for (auto &[cle, cr] : creneaux) {
        // Three juries are dealt as 1, 2, 3, 1, 2 and so on, so slots that start together go to
        // successive juries.
        cr->groupe = n % int(groupes.size()) + 1;
        ++n;
        feedbacks << QStringList{cr->competition.libelle, cr->epreuve.libelle, cr->journee.libelle}.join(
            QStringLiteral(" - "));
        feedbacks << QStringLiteral("    %1 %2 : %3 -> Groupe n°%4")
                         .arg(enumModeCordeeToStr(cr->mode, true), cr->horaire.start, cr->horaire.finish)
                         .arg(cr->groupe);
    }
}

QString TEscaladePlanningJeuneOfficiel::getMembresGroupes(int nGroupe) const
{
    for (const auto &g : groupes)
        if (g->index == nGroupe) {
            QStringList l;
            for (const auto &m : g->membres)
                l << m->data.eleve.nom + QLatin1Char(' ') + m->data.eleve.prenom;
            return l.join(QStringLiteral(", "));
        }
    // A number that no jury carries, such as the initial groupe of a slot, gives an empty text.
    return {};
}
