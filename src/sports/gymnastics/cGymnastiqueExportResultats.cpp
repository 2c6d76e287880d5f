/*
 * Turns calculated gymnastics results into the JSON texts of each category and registers, for each
 * gymnastics kind, how they are built and sent. A registered builder calculates the championship
 * once, then prepares an individual and a team text per category; the request step later drops the
 * categories with nothing in them. A gymnast's text is put together from one object per apparatus
 * entered, and the type of the result decides whether it goes to the individual list or into a
 * team block. The mixed teams follow the same path without a category and without individual
 * results.
 */
#include "sports/gymnastics/cGymnastiqueExportResultats.h"

#include "core/uDialogService.h"
#include "core/uSession.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

#include <QHash>

namespace {

const QString kR = QStringLiteral("R");

struct recAgreTexte {
    enumGymnastiqueAgres agre;
    const char *nom;
};
// The order of the rows is the order in which a gymnast's apparatus objects are written. The names
// reach only the debug member of those objects.
constexpr recAgreTexte kAgresTextes[] = {{ga_Saut, "SAUT"},
                                         {ga_Sol, "SOL"},
                                         {ga_Poutre, "POUTRE"},
                                         {ga_BarresAsymetriques, "BARRE ASY."},
                                         {ga_BarresFixes, "BARRE FIXE"},
                                         {ga_BarresParraleles, "BARRE PARALLELE"},
                                         {ga_MinTrampoline, "MINI-TRAMPO"}};

QString drapeau(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

QString points(int nNote)
{
    return gymnastiqueFormatPerformance(nNote, QStringLiteral("0"));
}

// The genre-category labels of each competition and event, read once per text.
class TCategoriesEpreuves {
public:
    // The key needs both ids, as the apparatus of one gymnast may belong to different
    // competitions. One cache is passed along while a whole text is built, so gymnasts on the same
    // event share a single lookup.
    QString of(int nCompetitionId, int nEpreuveId)
    {
        const QPair<int, int> key{nCompetitionId, nEpreuveId};
        auto it = FCache.find(key);
        if (it == FCache.end())
            it = FCache.insert(key, resultatGenreCatForCompetitionEpreuve(nCompetitionId, nEpreuveId));
        return it.value();
    }

private:
    QHash<QPair<int, int>, QString> FCache;
};

QString objetAgre(const TRgGymnastiqueResultatParticipant &p, const TRgGymnastiqueEliteFemmeResultatParticipantAgres &a,
                  const QString &sNom, bool bIndividuel, bool bEquipe, TCategoriesEpreuves &cats)
{
    // The final is used as soon as it has a note or a state, otherwise the qualifying round. A
    // final with note 0 and a non-zero state still counts as the final; with note 0 and state 0
    // the qualifying round is sent.
    const bool finale = a.finale.note > 0 || a.finale.etat != 0;
    const auto &tour = finale ? a.finale : a.serie;
    const QString debug =
        sNom + (finale ? QStringLiteral(" - rang + pts (finale) - ") : QStringLiteral(" - rang + pts (qualif) - ")) +
        getParticipantEtatWithDefault(tour.etat, QStringLiteral("OK"), false, convertCurrentChampionnatSportToEnum());
    // Rank and total at competition level are those of the general ranking, so they are the same
    // in all the objects of one gymnast. The result on the apparatus itself is inside epreuves.
    const auto &cg = p.calculated_data.concour_general;
    TJsonTexte t;
    // The raw text near the end opens the epreuves array and its single object, and the final raw
    // text closes that object, the array and the competition. A member added last must pass false,
    // as equip does, because no member follows it. A non-zero state forces pts to the text for 0,
    // even if a note was entered.
    t.raw(QStringLiteral("{"))
        .member(0, QStringLiteral("id"), QString::number(a.competition.id), true, js_DeuxPoints)
        .member(0, QStringLiteral("journee"), QString::number(a.competition.journee_numero), true, js_DeuxPoints)
        .member(0, QStringLiteral("rang"), exportRang(cg.place), true, js_DeuxPoints)
        .member(0, QStringLiteral("tot_pts"), points(cg.total), true, js_DeuxPoints)
        .member(0, QStringLiteral("type_resultat"), kR, true, js_DeuxPoints)
        .member(0, QStringLiteral("valeur"), QStringLiteral("0"), true, js_DeuxPoints)
        .member(0, QStringLiteral("debug"), QStringLiteral("rang : concours général + tot_pts : concours général"),
                true, js_DeuxPoints)
        .member(0, QStringLiteral("indiv"), drapeau(bIndividuel), true, js_DeuxPoints)
        .member(0, QStringLiteral("equip"), drapeau(bEquipe), true, js_DeuxPoints)
        .raw(QStringLiteral("\"epreuves\":[{"))
        .member(0, QStringLiteral("id"), QString::number(a.competition.epreuve.id), true, js_DeuxPoints)
        .member(0, QStringLiteral("rang"), exportRang(tour.place), true, js_DeuxPoints)
        .member(0, QStringLiteral("type_resultat"), kR, true, js_DeuxPoints)
        .member(0, QStringLiteral("pts"), points(tour.etat != 0 ? 0 : tour.note), true, js_DeuxPoints)
        .member(0, QStringLiteral("cat"), cats.of(a.competition.id, a.competition.epreuve.id), true, js_DeuxPoints)
        .member(0, QStringLiteral("debug"), debug, true, js_DeuxPoints)
        .member(0, QStringLiteral("indiv"), drapeau(bIndividuel), true, js_DeuxPoints)
        .member(0, QStringLiteral("equip"), drapeau(bEquipe), false, js_DeuxPoints)
        .raw(QStringLiteral("}]}"));
    return t.text();
}

// Opens the competitions array and leaves it open: texteParticipant and objetEquipe each write the
// closing bracket themselves.
const QString kCompetitions = resultatCompetitionsAligne();

QString objetEquipe(const TRgGymnastiqueEliteFemmeResultatEquipe &e)
{
    // School and day of the team are read from its last member. An empty team gives an empty
    // school and EMPTY_INT_ID as the day.
    const TRgGymnastiqueResultatParticipant *dernier = e.membres.empty() ? nullptr : e.membres.back();
    TJsonTexte t;
    // The text has no outer braces; prepareResultatsGymnastiqueCategorie puts them around it as
    // the value of equ.
    resultatJSONCoordinatorAligne(t, dernier ? dernier->participant.etablissement.numec2 : QString());
    resultatMembreAligne(t, QStringLiteral("championnat"), QString::number(igCurrentChampionnat.data.identifiant))
        .raw(kCompetitions + QLatin1Char('{'))
        .member(0, QStringLiteral("id"), QString(), true, js_DeuxPoints)
        .member(0, QStringLiteral("journee"), QString::number(dernier ? dernier->getJourneeNumero() : EMPTY_INT_ID),
                true, js_DeuxPoints)
        .member(0, QStringLiteral("type_resultat"), kR, true, js_DeuxPoints)
        .member(0, QStringLiteral("rang"), exportRang(e.place), true, js_DeuxPoints)
        .member(0, QStringLiteral("tot_pts"), points(e.total), true, js_DeuxPoints)
        .member(0, QStringLiteral("type_equipe"), QStringLiteral("Ch"), true, js_DeuxPoints)
        .raw(QStringLiteral("\"equipe\": {"))
        .member(0, QStringLiteral("nom"), e.equipe.nom, e.equipe.tessor_identifiant > 0, js_DeuxPoints);
    // Has to use the same test as the nom member above, whose flag announces that an id follows.
    // If the two differed, the comma between them would be missing or left over.
    if (e.equipe.tessor_identifiant > 0)
        t.member(0, QStringLiteral("id"), QString::number(e.equipe.tessor_identifiant), false, js_DeuxPoints);
    // Closes the equipe object, the competition and the competitions array, in that order.
    t.raw(QStringLiteral("}}]"));
    return t.text();
}

struct recCategorieEnvoi {
    eGymnastiqueCategories categorie;
    const char *nom;
};
// nomCategorie uses the enum value as the row number, so the rows must follow the enum's order
// from 0 with no gap. A category added to the enum needs its row at the matching position.
constexpr recCategorieEnvoi kCategoriesEnvoi[] = {{gefc_Filles_Benjamines, "BENJAMINES"},
                                                  {gefc_Filles_Minimes, "MINIMES_FILLES"},
                                                  {gefc_Filles_CadettesJuniors, "CADETTES_JUNIORS"},
                                                  {gefc_Garcons_Benjamins, "BENJAMINS"},
                                                  {gefc_Garcons_Minimes, "MINIMES_GARCONS"},
                                                  {gefc_Garcons_CadetsJuniors, "CADETS_JUNIORS"}};

QString nomCategorie(eGymnastiqueCategories c)
{
    return QLatin1String(kCategoriesEnvoi[int(c)].nom);
}

// The calculation of the current championship's entries; null, the user
// told, when an entry names no apparatus.
std::unique_ptr<TRgGymnastiqueBaseResultats> calculer(eChampionnatSports kind)
{
    // Two cases give null: a kind for which no calculation is created, with no message, and an
    // EGymnastique error, shown to the user. Other exceptions pass through to the caller.
    auto resultats = createGymnastiqueResultats(kind);
    if (!resultats)
        return nullptr;
    try {
        const auto inscriptions = TInscriptions::createForCurrentChampionnat();
        resultats->calculateResultats(*inscriptions);
    } catch (const EGymnastique &e) {
        ShowError(e.message());
        return nullptr;
    }
    return resultats;
}

recEnvoiResultats envoi(const QString &sCategorie, const QString &sIndividuel, const QString &sEquipe)
{
    recEnvoiResultats r;
    r.individuel = sIndividuel;
    r.equipe = sEquipe;
    r.sport = QStringLiteral("Gymnastique");
    r.categorie = sCategorie;
    return r;
}

TExportResultatsBuilder builderCategories(eChampionnatSports kind, std::initializer_list<eGymnastiqueCategories> cats)
{
    // The list is copied because the array behind an initializer_list ends with the call, while
    // the lambda runs later, when an upload asks for the results.
    const std::vector<eGymnastiqueCategories> categories(cats);
    return [kind, categories](const recEnvoiDemande &) {
        QVector<recEnvoiResultats> requests;
        // Calculated once per run and shared by the categories below. A failed calculation gives
        // no entry at all.
        const auto resultats = calculer(kind);
        if (!resultats)
            return requests;
        // Adds an entry for a category even when its texts are empty; formeGymnastique filters
        // those out when it makes the requests.
        for (eGymnastiqueCategories c : categories) {
            QString individuel, equipe;
            prepareResultatsGymnastique(*resultats, c, individuel, equipe);
            requests << envoi(nomCategorie(c), individuel, equipe);
        }
        return requests;
    };
}

} // namespace

namespace {

QString texteParticipant(const TRgGymnastiqueResultatParticipant &iParticipant, bool bIndividuel, bool bEquipe,
                         TCategoriesEpreuves &cats)
{
    // The result is a run of members without outer braces, so callers wrap it themselves. Student
    // and coordinator members come first, then the competitions array with one object per
    // apparatus.
    const recCommonResultatParticipant &p = iParticipant.participant;
    QStringList objets;
    for (const recAgreTexte &a : kAgresTextes) {
        const auto &agre = iParticipant.agre(a.agre);
        // An apparatus without a positive event id was not entered, so it gives no object. A
        // gymnast entered on two apparatus gets two competition objects, in the order of
        // kAgresTextes.
        if (agre.competition.epreuve.id > 0)
            objets << objetAgre(iParticipant, agre, QLatin1String(a.nom), bIndividuel, bEquipe, cats);
    }
    // With no apparatus the whole text is empty, which callers use as the sign to leave the
    // gymnast out.
    if (objets.isEmpty())
        return {};
    TJsonTexte t;
    t.raw(resultatIndividuelInscription(p.inscription.tessor_identifiant, p.inscription.flag_local))
        .raw(resultatJsonEleve(p.tessor_eleve_numec, p.nom, p.prenom, p.genre_libelle_court, p.etablissement.numec2,
                               p.association.numec, p.date_naissance, p.flag_edit_eleve, 0));
    resultatJSONCoordinatorAligne(t, p.etablissement.numec2)
        .raw(kCompetitions + objets.join(QLatin1Char(',')) + QLatin1Char(']'));
    return t.text();
}

} // namespace

QString generateResultatParticipant(const TRgGymnastiqueResultatParticipant &iParticipant, bool bIndividuel,
                                    bool bEquipe)
{
    // The label cache lasts for this one gymnast. As with texteParticipant, the text comes without
    // braces and is empty when no apparatus was entered.
    TCategoriesEpreuves cats;
    return texteParticipant(iParticipant, bIndividuel, bEquipe, cats);
}

void prepareResultatsGymnastiqueCategorie(const TRgGymnastiqueParticipants *iConcourGeneral,
                                          const TRgGymnastiqueEquipes &iEquipes, QString &resultats_individuel,
                                          QString &resultats_equipe)
{
    TCategoriesEpreuves cats;
    TJsonTableau individuel;
    // A null list is allowed and gives an empty individual array; the mixed teams use it that way.
    if (iConcourGeneral)
        for (const auto *p : *iConcourGeneral) {
            // The general ranking also holds gymnasts who count for a team. They are passed over
            // here and written in their team's block, so that a result isn't sent twice.
            if (p->type_resultat != etr_Individuel)
                continue;
            const QString texte = texteParticipant(*p, true, false, cats);
            if (!texte.isEmpty())
                individuel.add(QLatin1Char('{') + texte + QLatin1Char('}'));
        }
    TJsonTableau equipes;
    for (const auto *e : iEquipes) {
        QStringList membres;
        for (const auto *m : e->membres) {
            // A member whose result isn't of team type is left out of ind, but the team itself is
            // still sent. Those kept get both flags, indiv and equip, whereas the individual list
            // sets indiv alone.
            if (m->type_resultat != etr_Equipe)
                continue;
            const QString texte = texteParticipant(*m, true, true, cats);
            if (!texte.isEmpty())
                membres << QLatin1Char('{') + texte + QLatin1Char('}');
        }
        // Added for all teams, even one with no member text: ind is then an empty array and equ
        // still carries the rank and the total.
        equipes.add(QStringLiteral("{ \"ind\": [ ") + membres.join(QLatin1Char(',')) + QStringLiteral("],\"equ\": {") +
                    objetEquipe(*e) + QStringLiteral("}}"));
    }
    resultats_individuel = individuel.text();
    resultats_equipe = equipes.text();
}

void prepareResultatsGymnastique(const TRgGymnastiqueBaseResultats &iResultats, eGymnastiqueCategories eCategorie,
                                 QString &resultats_individuel, QString &resultats_equipe)
{
    const auto &p = iResultats.participants_par_categorie;
    const auto &e = iResultats.equipes;
    // Joins the lists of a category into one. It holds pointers to participants, so iResultats has
    // to stay alive until the texts are written.
    TRgGymnastiqueParticipants individuels;
    const TRgGymnastiqueEquipes *equipes = nullptr;
    // Each case of the switch goes through this, because it also sets equipes, which starts null
    // and is dereferenced after the switch. A new category therefore needs a case of its own.
    const auto lists = [&](std::initializer_list<const TRgGymnastiqueParticipants *> l,
                           const TRgGymnastiqueEquipes &eq) {
        for (const auto *x : l)
            individuels.insert(individuels.end(), x->begin(), x->end());
        equipes = &eq;
    };
    switch (eCategorie) {
    case gefc_Filles_Benjamines:
        lists({&p.filles.benjamines}, e.filles.benjamines);
        break;
    case gefc_Filles_Minimes:
        lists({&p.filles.minimes}, e.filles.minimes);
        break;
    case gefc_Filles_CadettesJuniors:
        // Two age groups are sent as one category: cadettes first, then juniors, each in the order
        // of its own list. The teams come from the cadettes list alone.
        lists({&p.filles.cadettes, &p.filles.juniors}, e.filles.cadettes);
        break;
    case gefc_Garcons_Benjamins:
        lists({&p.garcons.benjamins}, e.garcons.benjamins);
        break;
    case gefc_Garcons_Minimes:
        lists({&p.garcons.minimes}, e.garcons.minimes);
        break;
    case gefc_Garcons_CadetsJuniors:
        // Same joining as for the girls: cadets then juniors for the individuals, and the teams of
        // cadets.
        lists({&p.garcons.cadets, &p.garcons.juniors}, e.garcons.cadets);
        break;
    }
    prepareResultatsGymnastiqueCategorie(&individuels, *equipes, resultats_individuel, resultats_equipe);
    // Both texts are written out even if they are empty, under names such as BENJAMINES_IND and
    // BENJAMINES_EQP.
    if (igSession.mode_debug) {
        exportResultatsSaveToFile(nomCategorie(eCategorie) + QStringLiteral("_IND"), resultats_individuel);
        exportResultatsSaveToFile(nomCategorie(eCategorie) + QStringLiteral("_EQP"), resultats_equipe);
    }
}

namespace {

// One request per category with something to send, on the platform's gymnastics service.
TEnvoiForme formeGymnastique(const QString &sAttente, const QString &sJournalSucces, const QString &sJournalErreur)
{
    // Starts from the generic form, which takes the waiting and log messages, and replaces just
    // the step that makes the requests.
    TEnvoiForme forme = formeGenerique(sAttente, sJournalSucces, sJournalErreur);
    forme.requetes = [](const recEnvoiResultats &c, const TCompetition *) {
        // One text with content is enough for a request, and it then carries both. A category with
        // neither gives an empty list, so nothing is sent for it.
        if (isJsonResultatVide(c.individuel) && isJsonResultatVide(c.equipe))
            return QVector<recRequeteResultats>{};
        recRequeteResultats r;
        // The kinds registered below all go through this one service; the category appears in the
        // messages, not in the service name.
        r.service = QStringLiteral("set_resultats_gymnastique_elite_femme");
        r.champs = champsResultats(c.individuel, c.equipe);
        r.message = QStringLiteral("Enregistrement des résultats de Gymnastique pour la catégorie ") + c.categorie +
                    QStringLiteral(" en cours...");
        r.libelle = QLatin1Char('"') + c.categorie + QLatin1Char('"');
        r.journal = QStringLiteral("Resultats de Gymnastique envoyés pour la catégorie ") + r.libelle;
        return QVector<recRequeteResultats>{r};
    };
    return forme;
}

} // namespace

void registerGymnastiqueExportResultats(TExportResultatsBuilders &builders)
{
    // Registering calculates nothing: it stores the builder and the form, and the builder does its
    // work when it is called for a request. This kind sends the three girls' categories, the next
    // one the three boys'.
    builders.set(cs_GymnastiqueElite,
                 builderCategories(cs_GymnastiqueElite,
                                   {gefc_Filles_Benjamines, gefc_Filles_Minimes, gefc_Filles_CadettesJuniors}),
                 formeGymnastique(QStringLiteral("Envoi des résultats de la gymnastique élite femme..."),
                                  QStringLiteral("Resultats de Gymnastique Elite Femme envoyés - succès"),
                                  QStringLiteral("Resultats de Gymnastique Elite Femme envoyés - erreur : ")));
    builders.set(cs_GymnastiqueEliteHomme,
                 builderCategories(cs_GymnastiqueEliteHomme,
                                   {gefc_Garcons_Benjamins, gefc_Garcons_Minimes, gefc_Garcons_CadetsJuniors}),
                 formeGymnastique(QStringLiteral("Envoi des résultats de la gymnastique élite homme..."),
                                  QStringLiteral("Resultats de Gymnastique Elite Homme envoyés - succès"),
                                  QStringLiteral("Resultats de Gymnastique Elite Homme envoyés - erreur : ")));
    const QString promotionnelle =
        QStringLiteral("Envoi des résultats de la gymnastique Promotionnelle Homme et Femme...");
    // Each kind gets its own builder, which keeps that kind for its calculation. All three ask for
    // the six categories, and those a championship has no results for are dropped before sending.
    for (eChampionnatSports kind :
         {cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme, cs_GymnastiquePromotionelLycee})
        builders.set(
            kind,
            builderCategories(kind, {gefc_Filles_Benjamines, gefc_Filles_Minimes, gefc_Filles_CadettesJuniors,
                                     gefc_Garcons_Benjamins, gefc_Garcons_Minimes, gefc_Garcons_CadetsJuniors}),
            formeGymnastique(
                promotionnelle, QStringLiteral("Resultats de Gymnastique Promotionnel Homme et Femme envoyés - succès"),
                QStringLiteral("Resultats de Gymnastique Promotionnel Homme et Femme envoyés - erreur : ")));
    // the mixed teams only: their gymnasts' own results go with no category
    builders.set(
        cs_GymnastiquePromotionelMixte,
        [](const recEnvoiDemande &) {
            QVector<recEnvoiResultats> requests;
            const auto resultats = calculer(cs_GymnastiquePromotionelMixte);
            if (!resultats)
                return requests;
            // The teams may be null. They are then replaced by an empty list, which gives two
            // empty arrays and so no request.
            const auto *mixte = resultats->preparePrintPresse_OthersEquipes();
            QString individuel, equipe;
            prepareResultatsGymnastiqueCategorie(nullptr, mixte ? *mixte : TRgGymnastiqueEquipes{}, individuel, equipe);
            // The label is written out because these teams have no row in the category table. It
            // ends up in the user message and the log like a category name.
            requests << envoi(QStringLiteral("EQUIPES_MIXTES"), individuel, equipe);
            return requests;
        },
        formeGymnastique(promotionnelle, QStringLiteral("Resultats de Gymnastique Promotionnel Mixte envoyés - succès"),
                         QStringLiteral("Resultats de Gymnastique PromotionnelMixte envoyés - erreur : ")));
}
