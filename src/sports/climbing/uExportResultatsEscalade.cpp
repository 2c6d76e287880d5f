/*
 * Turns the ranked rope teams of the current championship into the JSON texts sent or saved as
 * results. Entries are loaded, grouped into rope teams and ranked; then each competition and event
 * gets one request, whose team text joins one object per ranked team, with the climbers' lines and
 * the team's body inside it. The JSON is put together from text pieces, so brackets opened in one
 * function may be closed in another.
 */
#include "sports/climbing/uExportResultatsEscalade.h"

#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

#include <QSet>

namespace {

// Finds the full entry behind a rope team's climber by competition, event, entry and day. Null
// when the climber's place is not properly filled, so callers must test the result.
const TInscription *inscriptionOf(const recEscaladeCordeeGrimpeur &g, const TInscriptions &inscriptions)
{
    if (!TEscaladeCordee::isCorrectGrimpeur(g))
        return nullptr;
    return inscriptions.getInscriptionEpreuve(g.inscription.compet, g.inscription.epreuve, g.inscription.id,
                                              g.inscription.journee);
}

// One climber's line. He has no rank of his own here: the team's rank is written as both value and
// rank, at competition and at event level. The closing text ends, in turn, the event, its list,
// the competition, its list and the climber.
QString individuel(const TInscription &inscription, const QString &sRang, const QString &sCoord, const QString &sCat)
{
    const rInscription &d = inscription.data;
    TJsonTexte t;
    t.raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(d.tessor_identifiant, d.flag_local))
        .raw(resultatIndividuelSousChampionnat(d.sous_championnat.id))
        .raw(resultatJsonEleveWithEleve(d.eleve, 0))
        .member(1, QStringLiteral("numec_structure"), d.structure.numec)
        .member(1, QStringLiteral("numec_etab"), d.eleve.etablissement.numec)
        .member(1, QStringLiteral("numec_coord"), sCoord)
        .raw(QStringLiteral(" \"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(0, QStringLiteral("rang"), sRang)
        .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
        .member(0, QStringLiteral("equip"), QStringLiteral("1"))
        .member(0, QStringLiteral("valeur"), sRang)
        .raw(QStringLiteral(" \"epreuves\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.epreuve.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("R"))
        .member(0, QStringLiteral("valeur"), sRang)
        .member(0, QStringLiteral("rang"), sRang)
        .member(0, QStringLiteral("cat"), sCat)
        .member(0, QStringLiteral("debug"), QString())
        .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
        .member(0, QStringLiteral("equip"), QStringLiteral("1"), false)
        .raw(QStringLiteral("}]}]}"));
    return t.text();
}

// The inside of the "equ" object, without its outer braces, which objetCordee adds. School,
// competition and day are read from the first climber alone, so he must be properly filled before
// this is called.
QString corpsEquipe(const TEscaladeCordee &c, const QString &sRang, const QString &sCoord)
{
    const recEscaladeCordeeGrimpeur &g1 = c.grimpeurs.g1;
    TJsonTexte t;
    t.member(1, QStringLiteral("numec_structure"), igCurrentChampionnat.data.structure.numec)
        .member(1, QStringLiteral("numec_etab"), g1.etablissement.numec)
        .member(1, QStringLiteral("numec_coord"), sCoord)
        .raw(QStringLiteral(" \"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(g1.inscription.compet))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), sRang)
        .member(0, QStringLiteral("rang"), sRang)
        .member(0, QStringLiteral("journee"), QString::number(g1.inscription.journee))
        .member(0, QStringLiteral("type_equipe"), QStringLiteral("ch"))
        .raw(QStringLiteral(" \"equipe\": {"))
        .member(0, QStringLiteral("nom"), c.nom, c.tessor_id > 0);
    // The name is followed by a comma only when an id comes after it, hence the same test on
    // tessor_id in both places; changing one alone would break the JSON.
    if (c.tessor_id > 0)
        t.member(0, QStringLiteral("id"), QString::number(c.tessor_id), false);
    t.raw(QStringLiteral("}}]"));
    return t.text();
}

QString objetCordee(const TEscaladeCordee &c, const TInscriptions &inscriptions, const QString &sCat)
{
    // A team without a rank gives an empty text, which callers can skip. A ranked team whose
    // content is missing still gives an object, with an empty "equipes" list.
    if (c.rangs.rang <= 0)
        return {};
    const QString coord = resultatJSONCoordinatorNumec();
    const QString rang = exportRang(c.rangs.rang);
    QStringList individuels;
    for (const recEscaladeCordeeGrimpeur *g : {&c.grimpeurs.g1, &c.grimpeurs.g2})
        if (const TInscription *i = inscriptionOf(*g, inscriptions))
            individuels << individuel(*i, rang, coord, sCat);
    const QString corps = TEscaladeCordee::isCorrectGrimpeur(c.grimpeurs.g1) ? corpsEquipe(c, rang, coord) : QString();
    // without the team's body the climbers' lines go nowhere: the object stays empty
    QString contenu;
    if (!individuels.isEmpty() && !corps.isEmpty())
        contenu = QStringLiteral("{\"ind\":[") + individuels.join(QLatin1Char(',')) + QStringLiteral("], \"equ\":{") +
                  corps + QStringLiteral("}}");
    return QStringLiteral("{ \"equipes\" : [") + contenu + QStringLiteral("]}");
}

} // namespace

// The text for a single rope team. The second climber stands in for the first only to find the
// competition and event that give the category; the team's body still needs the first.
QString prepareResultatsEscalade_Equipe(const TEscaladeCordee &cordee, const TInscriptions &inscriptions)
{
    const recEscaladeCordeeGrimpeur &g =
        TEscaladeCordee::isCorrectGrimpeur(cordee.grimpeurs.g1) ? cordee.grimpeurs.g1 : cordee.grimpeurs.g2;
    return objetCordee(cordee, inscriptions,
                       resultatGenreCatForCompetitionEpreuve(g.inscription.compet, g.inscription.epreuve));
}

void prepareResultatsEscalade(const TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions,
                              int nCompetitionId, int nEpreuveId, QString &sIndividuel, QString &sEquipe)
{
    // Both texts are cleared because the loop appends to sEquipe and tests it to place the commas.
    // sIndividuel then stays empty: the climbers' lines travel inside the team objects.
    sIndividuel.clear();
    sEquipe.clear();
    const QString cat = resultatGenreCatForCompetitionEpreuve(nCompetitionId, nEpreuveId);
    for (const auto &[key, g] : cordees.competitions) {
        // Groups are also kept per day, so several may match; their teams all join the same list.
        if (g->competition.id != nCompetitionId || g->epreuve.id != nEpreuveId)
            continue;
        for (const auto &[nom, c] : g->cordees) {
            // Only teams whose state is 0 are sent.
            if (c->etat != 0)
                continue;
            const QString objet = objetCordee(*c, inscriptions, cat);
            if (objet.isEmpty())
                continue;
            if (!sEquipe.isEmpty())
                sEquipe += QLatin1Char(',');
            sEquipe += objet;
        }
    }
    // With no team to send the text stays empty rather than becoming "[]".
    if (!sEquipe.isEmpty())
        sEquipe = QLatin1Char('[') + sEquipe + QLatin1Char(']');
}

QVector<recEnvoiResultats> buildResultatsEscalade(const recEnvoiDemande &)
{
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    TEscaladeCordeesCompetitions cordees;
    cordees.initWith(*inscriptions);
    // Ranks come before any request is built, since objetCordee leaves out teams whose rank is not
    // above 0.
    TEscaladeRangs(isEscaladeNonMixte(igCurrentChampionnat), false).calculateForAllCompetitions(cordees, *inscriptions);
    QVector<recEnvoiResultats> requests;
    QSet<QString> vus;
    for (const auto &[key, g] : cordees.competitions) {
        const QString label = g->getEpreuveIdentifiant();
        // Groups sharing a label give one request, built from the first one's competition and
        // event; prepareResultatsEscalade goes through all the groups again itself.
        if (vus.contains(label))
            continue;
        vus.insert(label);
        recEnvoiResultats e;
        prepareResultatsEscalade(cordees, *inscriptions, g->competition.id, g->epreuve.id, e.individuel, e.equipe);
        e.description = label;
        e.sport = QStringLiteral("Escalade");
        e.categorie = label;
        requests.append(e);
    }
    return requests;
}

// Returns how many requests were saved, not how many were built: one that reports failure is not
// counted and the loop goes on to the next.
int saveResultatsEscalade()
{
    int n = 0;
    for (const recEnvoiResultats &e : buildResultatsEscalade({}))
        n += exportResultatsSauver(e) ? 1 : 0;
    return n;
}

TEnvoiForme envoiResultatsEscalade()
{
    return formeGenerique(QStringLiteral("Envoi des résultats de la ESCALADE..."),
                          QStringLiteral("Resultats d'Escalade envoyés - succès"),
                          QStringLiteral("Resultats d'Escalade envoyés - erreur : "));
}
