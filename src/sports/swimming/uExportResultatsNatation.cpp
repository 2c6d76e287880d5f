/*
 * Turns the entries of one plain swimming competition into the JSON text sent to the platform.
 * prepareResultatsNatation loads the active entries and the rounds mode, then picks the relay or
 * the individual layout. Both reduce each entry through getBestValues, where the mode decides
 * which round's place counts but has no effect on the time. An individual without a time is
 * dropped, while a relay is kept whole as soon as one member has one. The value 99999999 stands
 * for "none" along the whole path and becomes "0" only when the text is written.
 */
#include "sports/swimming/uExportResultatsNatation.h"

#include "core/uConstantes.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/uNatationInscription.h"

#include <QList>

#include <algorithm>

namespace {

// Must stay equal to the defaults of recNatationBestValues, since "none" is recognised by
// equality. Being larger than the times compared with it, it also lets the first valid time win
// the "<" in getBestValues.
constexpr int kAucun = 99999999;

// A missing place and a place stored as 0 both come out as "0".
QString placeTexte(int nPlace)
{
    return nPlace == kAucun ? QStringLiteral("0") : QString::number(nPlace);
}

// The competition and event of one entry; a relay member says "equip" 1 and orders its keys as the relay layout.
QString objetEntree(const TInscription &inscription, int nModeTour, bool bMembre, TResultatCatCache &cats)
{
    const rInscription &d = inscription.data;
    // Worked out once, then used for the competition and again for the event, so the two always
    // carry the same time and place.
    const recNatationBestValues best = getBestValues(inscription, nModeTour);
    const QString rang = placeTexte(best.place);
    const QString valeur = formatBestPerf(best.temps);
    const QString equip = bMembre ? QStringLiteral("1") : QStringLiteral("0");
    TJsonTexte t;
    t.raw(QStringLiteral("{"))
        .raw(resultatIndividuelInscription(d.tessor_identifiant, d.flag_local))
        .raw(resultatJsonEleveWithEleve(d.eleve, 0))
        .raw(resultatJSONCoordinator(d.eleve.etablissement.numec))
        .raw(QStringLiteral("\"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
        .member(0, QStringLiteral("rang"), rang);
    // Both branches write the same keys and differ only in their order, so a key added to one
    // belongs in the other too.
    if (bMembre)
        t.member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
            .member(0, QStringLiteral("valeur"), valeur)
            .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), equip)
            .member(0, QStringLiteral("debug"), best.info);
    else
        t.member(0, QStringLiteral("indiv"), QStringLiteral("1"))
            .member(0, QStringLiteral("equip"), equip)
            .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
            .member(0, QStringLiteral("valeur"), valeur)
            .member(0, QStringLiteral("debug"), best.info);
    // The last member passes false because a closing brace follows it directly, where JSON allows
    // no comma.
    t.raw(QStringLiteral("\"epreuves\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.epreuve.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), valeur)
        .member(0, QStringLiteral("rang"), rang)
        .member(0, QStringLiteral("cat"), cats.get(d.competition.id, d.epreuve.id))
        .member(0, QStringLiteral("debug"), best.info)
        .member(0, QStringLiteral("indiv"), QStringLiteral("1"))
        .member(0, QStringLiteral("equip"), equip, false)
        .raw(QStringLiteral("}]}]}"));
    return t.text();
}

// The "equ" object of a relay. Time, place, relay name and identifiers are all read from the one
// member given, which the caller picks as the first in list order with a time, not the fastest.
QString objetRelais(const TInscription &premier, int nModeTour)
{
    const rInscription &d = premier.data;
    const recNatationBestValues best = getBestValues(premier, nModeTour);
    return TJsonTexte()
        .raw(QStringLiteral("{"))
        .raw(resultatJSONCoordinator(d.eleve.etablissement.numec))
        .raw(QStringLiteral("\"competitions\": [{"))
        .member(0, QStringLiteral("id"), QString::number(d.competition.id))
        .member(0, QStringLiteral("type_resultat"), QStringLiteral("T"))
        .member(0, QStringLiteral("valeur"), formatBestPerf(best.temps))
        .member(0, QStringLiteral("rang"), placeTexte(best.place))
        .member(0, QStringLiteral("journee"), QString::number(d.journee.numero))
        .member(0, QStringLiteral("type_equipe"), QStringLiteral("R"))
        .raw(resultatJsonEquipe(d.relais.nom, d.relais.tessor_id))
        .raw(QStringLiteral("}]}"))
        .text();
}

} // namespace

// Goes through heats, final A and final B in that order, keeping time and place independently.
// Take heats 6500 in place 3 and final A 6400 in place 1. Mode 0 gives time 6400, place 3 and
// "Perf : FINALE A Place : SERIE"; mode 1 gives the same time with place 1.
recNatationBestValues getBestValues(const TInscription &inscription, int nModeTour)
{
    recNatationBestValues best;
    QString perfTour;
    QString placeTour;
    struct Tour {
        // A reference into the entry's record, valid here because the entry outlives the loop.
        const rInscriptionSerie &valeurs;
        QString libelle;
        bool placeComptee;
    };
    const auto &n = natationOf(inscription.data);
    // Mode 0 counts the place of the heats alone, mode 2 that of final A then final B, and any
    // other mode that of final A alone.
    for (const Tour &tour : {Tour{n.serie, QStringLiteral("SERIE"), nModeTour == 0},
                             Tour{n.finale_A, QStringLiteral("FINALE A"), nModeTour != 0},
                             Tour{n.finale_B, QStringLiteral("FINALE B"), nModeTour == 2}}) {
        // a swim with a state (disqualified, abandon...) is printed with it, neither timed nor ranked
        if (tour.valeurs.perf <= 0 || tour.valeurs.etat != 0)
            continue;
        // Strictly less, so on equal times the label of the earlier round stays.
        if (tour.valeurs.perf < best.temps) {
            best.temps = tour.valeurs.perf;
            perfTour = tour.libelle;
        }
        // Not tied to the best time: a later counted round replaces the place even when it was
        // swum slower. In mode 2 a valid final B therefore overrides final A.
        if (tour.placeComptee) {
            best.place = tour.valeurs.place;
            placeTour = tour.libelle;
        }
    }
    // A place is only taken from a round that also has a time, so without a time there is no place
    // to report either. A time without a place happens when no counted round was validly swum; the
    // place then stays at "none".
    if (!perfTour.isEmpty()) {
        best.info = QStringLiteral("Perf : ") + perfTour;
        if (!placeTour.isEmpty())
            best.info += QStringLiteral(" Place : ") + placeTour;
    }
    return best;
}

// The test comes first so that the "none" value is not formatted as if it were a real time.
QString formatBestPerf(int nTemps)
{
    return nTemps == kAucun ? QStringLiteral("0") : exportTempsTexte(nTemps);
}

// The mode changes only the place, so the answer is the same for every mode.
bool natationASwimTime(const TInscription &inscription, int nModeTour)
{
    return getBestValues(inscription, nModeTour).temps != kAucun;
}

// Keeps the order of the list. One category cache serves all the entries of the text.
QString prepareResultatsNatationIndividuel(const TInscriptions &inscriptions, int nModeTour)
{
    TResultatCatCache cats;
    TJsonTableau tableau;
    for (int i = 0; i < inscriptions.count(); ++i)
        if (natationASwimTime(*inscriptions.item(i), nModeTour))
            tableau.add(objetEntree(*inscriptions.item(i), nModeTour, false, cats));
    return tableau.text();
}

QString prepareResultatsNatationRelais(const TInscriptions &inscriptions, int nModeTour)
{
    // the relays in the order first met, each with its members in list order
    QList<int> ordre;
    // The hash has no useful order, hence the separate list of identifiers. It holds plain
    // pointers into inscriptions, which must stay loaded and unchanged until the text is built.
    QHash<int, QList<const TInscription *>> membres;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription *inscription = inscriptions.item(i);
        // An identifier of 0 or less means the entry belongs to no relay.
        const int nRelais = inscription->data.relais.id;
        if (nRelais <= 0)
            continue;
        // The lookup creates an empty list for a relay not met before. The emptiness test must
        // therefore come before the append, or the relay would never enter the order.
        auto &liste = membres[nRelais];
        if (liste.isEmpty())
            ordre << nRelais;
        liste << inscription;
    }
    TResultatCatCache cats;
    TJsonTableau tableau;
    // as_const keeps the range loop from detaching the Qt list, which would copy it if it were
    // shared.
    for (int nRelais : std::as_const(ordre)) {
        const QList<const TInscription *> &liste = membres[nRelais];
        // the relay's time is its members': a relay none of them has a time for sends nothing
        const auto chrono = std::find_if(liste.cbegin(), liste.cend(), [nModeTour](const TInscription *m) {
            return natationASwimTime(*m, nModeTour);
        });
        if (chrono == liste.cend())
            continue;
        // Every member is written, including one without a time, whose value and place are then
        // "0".
        QStringList ind;
        for (const TInscription *m : liste)
            ind << objetEntree(*m, nModeTour, true, cats);
        tableau.add(QStringLiteral("{\"ind\": [") + ind.join(QLatin1Char(',')) + QStringLiteral("], \"equ\": ") +
                    objetRelais(**chrono, nModeTour) + QStringLiteral("}"));
    }
    return tableau.text();
}

// Structure and championship come from the current championship, so the competition given has to
// be one of its own.
QString prepareResultatsNatation(const TCompetition &competition)
{
    const int nCompetitionId = competition.data.identifiant;
    const auto inscriptions = TInscriptions::createWithParams(
        igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, nCompetitionId, EMPTY_INT_ID,
        EMPTY_INT_ID, INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    // Asked for the competition with no event named, so a single mode serves all of its events.
    const int nModeTour = igCurrentChampionnat.getParamModeTour(nCompetitionId, EMPTY_INT_ID);
    return competition.data.is_relais ? prepareResultatsNatationRelais(*inscriptions, nModeTour)
                                      : prepareResultatsNatationIndividuel(*inscriptions, nModeTour);
}
