/*
 * Turns calculated outdoor results into the rows of the press print. Event rankings feed the
 * individual and relay lists, while teams, challenges and the trophy share the team list and are
 * told apart by a section prefix. A row receives its names, place and formatted mark, and the
 * press configuration caps how many are written. The registered hook runs the calculation on the
 * entries first and then asks for the rows.
 */
#include "sports/athletics/rules/rgAthlePleinAirPresse.h"

#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/athletics/rules/rgAlthePleinAirTrophe.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <algorithm>

namespace {

// The row is held by a unique_ptr, so the returned reference stays valid when the list grows. It
// is already in the list while the caller fills it.
TPresseItem &append(std::vector<std::unique_ptr<TPresseItem>> &list)
{
    list.push_back(std::make_unique<TPresseItem>());
    return *list.back();
}

void setAssociation(TPresseItem &item, const QString &nom, const QString &ville)
{
    item.nom_as = nom;
    item.ville = ville;
}

// The competition fields of the entry serve as the section heading, for a real competition as well
// as for a team or challenge section.
void setSection(TPresseItem &item, const QString &prefixe, int id, const QString &libelle)
{
    item.inscription.competition.prefixe = prefixe;
    item.inscription.competition.id = id;
    item.inscription.competition.libelle = libelle;
}

QString nomPrenom(const TAthlePleinAirParticipant &p)
{
    return p.eleve.nom + QLatin1Char(' ') + p.eleve.prenom;
}

// Jumps and throws rank on their one round; runs and relays on the final when the event has rounds.
bool isClassementPresse(const TRgAthlePleinAirResultatIndividuelCompetition &c)
{
    // The order of the && below matters: groupe has no value of its own here and is read only once
    // athlePleinAirChallengeGroupe has returned true.
    enumAthlePleinAirGroupe groupe;
    const bool concours =
        athlePleinAirChallengeGroupe(c.request.groupe, groupe) && (groupe == apag_Sauts || groupe == apag_Lancers);
    if (concours)
        return c.request.tours.tour == COMMON_TOUR_SERIE;
    // With mode 0 the series give the ranking. With modes 1 and 2 the series are left out and the
    // final alone is printed; another mode prints nothing.
    if (c.request.tours.mode == 0)
        return c.request.tours.tour == COMMON_TOUR_SERIE;
    return (c.request.tours.mode == 1 || c.request.tours.mode == 2) && c.request.tours.tour == COMMON_TOUR_FINALE;
}

// The stored integer is first adjusted for the type of measurement, then turned into text; both
// steps need the competition and event names.
QString performanceFormatee(const TRgAthlePleinAirResultatIndividuelCompetition &c, int nPerformance,
                            const QString &sTypeMesure)
{
    const QString &competition = c.request.competition.nom;
    const QString &epreuve = c.request.epreuve.nom;
    return TRgAthlePleinAir::convertIntegerToDisplay(
        TRgAthlePleinAir::adjustToPerformanceElectrique(nPerformance, competition, sTypeMesure, epreuve), competition,
        epreuve);
}

// The event named as well as sorted on: without its name a block of the print or of the workbook
// would be titled by its competition alone ("BF"), the same for every event of it.
void setEpreuve(TPresseItem &item, const TRgAthlePleinAirResultatIndividuelCompetition &c)
{
    // The prefix stays empty for an event; numbered prefixes belong to the sections of the team
    // list.
    setSection(item, QString(), c.request.competition.id, c.request.competition.nom);
    item.inscription.epreuve.id = c.request.epreuve.id;
    item.inscription.epreuve.libelle = c.request.epreuve.nom;
    item.inscription.epreuve.libelle_to_sort = c.request.epreuve.nom;
    item.inscription.journee.numero = c.request.journee.numero;
    item.inscription.journee.libelle = QString::number(c.request.journee.numero);
}

void lignesClassement(const TRgAthlePleinAirResultatIndividuelCompetition &c, TPresse &presse,
                      const QString &sTypeMesure)
{
    if (c.request.competition.is_relais) {
        int n = 0;
        // n counts the rows written, so relays without a rank use up nothing: with a maximum of 3,
        // places 0, 1, 2, 2, 3 print 1, 2, 2. The rows keep the order of c.relais.
        for (int i = 0; i < c.relais.count() && n < presse.config.max_relais; ++i) {
            const auto &r = *c.relais.object(i);
            if (r.place <= 0) // a relay in a state has no rank
                continue;
            ++n;
            TPresseItem &item = append(presse.list.relais);
            item.nom = r.relais.nom;
            item.place = r.place;
            setAssociation(item, r.association.nom, r.association.ville);
            item.performance_formatee = performanceFormatee(c, r.performance.value, sTypeMesure);
            setEpreuve(item, c);
            QStringList membres;
            for (const auto &m : r.membres)
                membres << nomPrenom(*m.second);
            item.membres = membres.join(QStringLiteral(" - "));
        }
        return;
    }
    int n = 0;
    // Two limits apply, on the rank and on the number of rows. With a maximum of 3, ranks 1, 2, 3,
    // 3 print three rows, and a rank of 4 is left out wherever it stands in the list.
    for (int i = 0; i < c.participants.count() && n < presse.config.max_individuel; ++i) {
        const auto &p = *c.participants.object(i);
        if (p.export_tessor.rang <= 0 || p.export_tessor.rang > presse.config.max_individuel)
            continue;
        TPresseItem &item = append(presse.list.individuel);
        item.nom = p.eleve.nom;
        item.prenom = p.eleve.prenom;
        item.place = p.export_tessor.rang;
        setAssociation(item, p.association.nom, p.association.ville);
        // the mark of the round that gave the place: a finalist's final time, not her faster heat
        item.performance_formatee = performanceFormatee(c, p.export_tessor.performance_rang, sTypeMesure);
        setEpreuve(item, c);
        ++n;
    }
}

void lignesEquipes(const TRgAthlePleinAirResultats &resultats, TPresse &presse)
{
    for (const auto &ss : resultats.equipes.sous_championnats) {
        // The count restarts here, so max_equipe applies to each sub-championship rather than to
        // the whole team list.
        int n = 0;
        for (int i = 0; i < ss->equipes.list.count() && n < presse.config.max_equipe; ++i) {
            const TRgAthlePleinAirResultatEquipe &e = *ss->equipes.list.object(i);
            if (e.isNonClassee())
                continue;
            TPresseItem &item = append(presse.list.equipe);
            item.nom = e.equipe.nom;
            item.place = e.place;
            setAssociation(item, e.equipe.association.nom, e.equipe.association.ville);
            item.performance_formatee = QString::number(e.getTotal()) + QStringLiteral(" pts.");
            setSection(item, QStringLiteral("1"), ss->request.id, ss->request.nom);
            QStringList membres;
            // Names follow the performances, jumps then throws then races, so a student placed in
            // two of these lists is named twice.
            for (const auto *list : {&e.membres.sauts, &e.membres.lancers, &e.membres.courses})
                for (const auto *m : *list)
                    membres << nomPrenom(*m);
            // The relay's runners are added after the others, and only when the team holds exactly
            // one relay.
            if (e.membres.relais.size() == 1)
                for (const auto &m : e.membres.relais.front()->membres)
                    membres << nomPrenom(*m.second);
            item.membres = membres.join(QStringLiteral(" - "));
            ++n;
        }
    }
}

void lignesChallenges(const TAthlePleinAirChallenges &challenges, const QString &prefixe,
                      enumAthlePleinAirChallenge kind, TPresse &presse)
{
    // Pointers are sorted instead of the challenges themselves, which keep their own order; they
    // are valid as long as challenges is.
    std::vector<const TRgAthlePleinAirChallenge *> ordre;
    for (const auto &c : challenges)
        ordre.push_back(c.second.get());
    // challenges tied on a place each keep their line
    std::stable_sort(ordre.begin(), ordre.end(), [](const auto *a, const auto *b) { return a->place < b->place; });
    // The cut comes after the sort, so the best places are kept: places 3, 2, 1, 2 with a maximum
    // of 3 print 1, 2, 2.
    const int n = std::min<int>(int(ordre.size()), presse.config.max_equipe);
    for (int i = 0; i < n; ++i) {
        const TRgAthlePleinAirChallenge &c = *ordre[size_t(i)];
        TPresseItem &item = append(presse.list.equipe);
        item.nom = c.data.association.sigle;
        item.place = c.place;
        // -9999 stands for a challenge without points: the row is flagged instead of showing the
        // number as a score.
        if (c.points == -9999)
            item.non_classee = true;
        else
            item.performance_formatee = QString::number(c.points) + QStringLiteral(" pts.");
        setAssociation(item, c.data.association.nom, c.data.association.ville);
        // The prefix doubles as the section id, so a prefix of 2 as text gives the id 2.
        setSection(item, prefixe, prefixe.toInt(), athlePleinAirChallengeTypeToStr(kind));
        QStringList membres;
        for (const auto &p : c.participants)
            membres << p.second->getEleveDescription();
        item.membres = membres.join(QStringLiteral(" - "));
    }
}

void lignesTrophee(const TRgAthlePleinAirResultats &resultats, TPresse &presse)
{
    // The trophy is worked out here from the four challenge tables and lives for this call alone.
    // The rows take the order in which calculate leaves associations, without a sort of their own.
    TRgAlthePleinAirTrophe trophe;
    const auto &ch = resultats.challenges;
    trophe.calculate(ch.sauts, ch.lancers, ch.courses, ch.relais);
    const int n = std::min<int>(int(trophe.associations.size()), presse.config.max_equipe);
    for (int i = 0; i < n; ++i) {
        const auto &a = *trophe.associations[size_t(i)].second;
        TPresseItem &item = append(presse.list.equipe);
        item.nom = a.association.sigle;
        item.place = a.trophe.place;
        setAssociation(item, a.association.nom, a.association.ville);
        item.performance_formatee = QString::number(a.trophe.points) + QStringLiteral(" pts.");
        setSection(item, QStringLiteral("6"), 0, QStringLiteral("Trophée des challenges"));
    }
}

} // namespace

// The team list grows in this order: teams, race, jump and throw challenges, then the trophy when
// AthlePleinAirHaveChallenges() holds. The results must already be calculated, since the trophy is
// the one thing computed on the way.
void TRgAthlePleinAirResultats::preparePrintPresse(TPresse &presse) const
{
    const QString sTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    for (const auto &c : individuels.competitions)
        if (isClassementPresse(*c))
            lignesClassement(*c, presse, sTypeMesure);
    lignesEquipes(*this, presse);
    lignesChallenges(challenges.courses, QStringLiteral("2"), apac_Courses, presse);
    lignesChallenges(challenges.sauts, QStringLiteral("3"), apac_Sauts, presse);
    lignesChallenges(challenges.lancers, QStringLiteral("4"), apac_Lancers, presse);
    if (AthlePleinAirHaveChallenges())
        lignesTrophee(*this, presse);
}

void registerAthlePleinAirPresse(TSportHooks &hooks)
{
    // The team step may rewrite sub-championships in the shared entries, and resultats puts them
    // back when it is destroyed at the end of the lambda. The rows are prepared while it is still
    // alive.
    hooks.presse.set({cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ}, [](TPresse &presse, TInscriptions &inscriptions) {
        TRgAthlePleinAirResultats resultats;
        // Set before the calculation, because the team search takes the flag when it is
        // constructed.
        resultats.trace_equipes = false;
        resultats.calculateResultats(inscriptions, nullptr);
        resultats.preparePrintPresse(presse);
    });
}
