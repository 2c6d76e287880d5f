/*
 * Turns the stored result rows of one student into the typed values of one entry, and gives the
 * default behaviour of a kind's slice of the load. A TLecteurResultats is built per entry and
 * finds rows by code and scope; readTour uses it to fill a whole round from a table of codes.
 * TInscriptionLecture carries what the slice needs from the load and turns a failed points
 * calculation into a report line. The slices themselves are looked up by kind in sportHooks().
 */
#include "model/uInscriptionsLecture.h"

#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uWaitBox.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"

// The rows are kept by reference and must outlive the reader. The structure, competition and event
// are copied here, so the entry must already have them when the reader is built.
TLecteurResultats::TLecteurResultats(const QVector<const rResultat *> &rows, const rInscription &r,
                                     const QString &sChampionnatKey, int nManquant)
    : FRows(rows), FStructure(r.structure.numec), FChampionnatKey(sChampionnatKey), FCompetition(r.competition.id),
      FEpreuve(r.epreuve.id), FManquant(nManquant)
{
}

const rResultat *TLecteurResultats::find(int code, eLectureScope scope) const
{
    for (const rResultat *row : FRows) {
        if (row->type_resultat != code)
            continue;
        // Under the championship key only the code and the structure key are compared; the row's
        // competition and event are ignored.
        if (scope == ls_Championnat) {
            if (row->structure_numec == FChampionnatKey)
                return row;
            continue;
        }
        if (row->structure_numec == FStructure && row->competition_id == FCompetition &&
            (scope == ls_Competition || row->epreuve_id == FEpreuve))
            return row;
    }
    return nullptr;
}

QString TLecteurResultats::text(int code, eLectureScope scope) const
{
    const rResultat *row = find(code, scope);
    return row ? row->valeur_resultat : QString();
}

int TLecteurResultats::integer(int code, eLectureScope scope) const
{
    const rResultat *row = find(code, scope);
    // The marker lets a kind tell a missing value from a stored 0; championship values do not make
    // that difference.
    const int def = scope == ls_Championnat ? 0 : FManquant;
    if (!row)
        return def;
    bool ok = false;
    // Spaces around the number are accepted: " 125 " gives 125, while "12,5" or an empty text
    // gives the default.
    const int n = row->valeur_resultat.trimmed().toInt(&ok);
    return ok ? n : def;
}

TDateTime TLecteurResultats::dateTime(int code, eLectureScope scope) const
{
    try {
        return YYYYMMDD_HHMMSSMS_To_Datetime(text(code, scope));
    } catch (const EConvertError &ex) {
        logIgnoredError(QStringLiteral("TInscriptions dateTime"),
                        QStringLiteral("valeur de date illisible, lue comme vide"), ex);
        return TDateTime();
    }
}

void readTour(const TLecteurResultats &v, recInscriptionTourValues &t, const TCodesTour &codes)
{
    // A code of 0 gives a plain 0 without a search, whereas a real code with no row gives the
    // reader's missing marker.
    const auto read = [&v](int code) { return code ? v.integer(code, ls_Epreuve) : 0; };
    t.place = read(codes.place);
    t.performance = read(codes.performance);
    t.reference = read(codes.reference);
    t.etat = read(codes.etat);
    t.serie = read(codes.serie);
    t.couloir = read(codes.couloir);
    t.ordre_de_passage = read(codes.ordre_de_passage);
    t.exaequo_priorite = read(codes.exaequo_priorite);
    t.qualifie = read(codes.qualifie);
    t.performance_2 = read(codes.performance_2);
    t.etat_2 = read(codes.etat_2);
    t.serie_2 = read(codes.serie_2);
    t.couloir_2 = read(codes.couloir_2);
}

TDateTime TInscriptionLecture::dateHeureDebutCompetition() const
{
    return FRow ? fieldDateTime(*FRow, FColumnDebutCompetition) : TDateTime();
}

int TInscriptionLecture::tourCotation(const rInscription &r, const QString &sCategorie, int nPerformance,
                                      int nEtat) const
{
    // A label that makes the table throw gives 0 points here, through the wrapper's default value.
    return cotation(r, [&] {
        return hooks.tourCotation(kind, sCategorie, r.competition.libelle, r.epreuve.libelle,
                                  inscriptions.sAtheTypeMesure, nPerformance, nEtat);
    });
}

void TInscriptionLecture::waitMessage(const QString &text)
{
    // updating the box serves the message queue, which a load does only when the user sees why
    if (waitBox().isVisible())
        waitBox().updateWaitingBox(text);
}

void TInscriptionLecture::cotationImpossible(const rInscription &r, const std::exception &e) const
{
    // The three texts go in through a single arg call, so a label that itself contains "%4" is not
    // taken for a marker.
    const QString line = QStringLiteral("Cotation impossible pour l'inscription %1 (%2 / %3) : %4")
                             .arg(r.identifiant)
                             .arg(r.competition.libelle, r.epreuve.libelle, QString::fromUtf8(e.what()));
    // The report keeps one copy of a line, as several rounds of the same entry can fail in the
    // same way; the debug log gets every occurrence.
    if (!FCotationsErreurs.contains(line))
        FCotationsErreurs.append(line);
    addDebugMemoLog(line);
}

TCodesTour ISportLecture::codesTour(int) const
{
    return {};
}

TEtatsInscription ISportLecture::etatsInscription(const rInscription &r) const
{
    return {r.identifiant, {r.tours.serie.etat}};
}

std::vector<int> ISportLecture::valeursTours(const rInscription &r) const
{
    using V = recInscriptionTourValues;
    const V *rounds[] = {&r.tours.serie, &r.tours.demi, &r.tours.finale};
    std::vector<int> valeurs;
    // Values are grouped by field, then by round: the three places come first, then the three tie
    // priorities, and so on. Ten fields over three rounds plus the relay and the team make 32
    // values; two lists compare correctly only if this order is the same for both.
    for (auto field : {&V::place, &V::exaequo_priorite, &V::performance, &V::etat, &V::points, &V::serie, &V::couloir,
                       &V::ordre_de_passage, &V::reference, &V::perf_epreuve})
        for (const V *round : rounds)
            valeurs.push_back(round->*field);
    valeurs.push_back(r.relais.id);
    valeurs.push_back(r.equipe.id);
    return valeurs;
}

int ISportLecture::relaisPerf(const rInscription &r, int nTour, int nNbTours, bool) const
{
    switch (nTour) {
    case 1:
        return r.tours.serie.reference;
    case 2:
        // The later round is seeded from the semi-final only when the event's mode is 2; with a
        // mode of 3, for example, the heats' performance is used.
        return nNbTours == 2 ? r.tours.demi.performance : r.tours.serie.performance;
    case 3:
        return r.tours.serie.performance;
    default:
        return 0;
    }
}

QString ISportLecture::incompletude(const rInscription &r) const
{
    // An inactive entry is never reported as incomplete.
    if (r.flag_actif == 0)
        return {};
    // Each fragment starts with a comma, so they can be joined to each other and to a text before
    // them.
    QString erreurs;
    if (r.competition.is_relais && r.relais.id < 1)
        erreurs += QStringLiteral(", aucun relais pour une compétition de relais");
    if (r.tours.serie.etat == 0 && r.tours.serie.performance <= 0)
        erreurs += QStringLiteral(", pas de performance ou d'état en qualification");
    return erreurs;
}

int ISportLecture::pointsDescription(const rInscription &) const
{
    return 0;
}

bool ISportLecture::resultatSaisi(const rInscription &r) const
{
    // A state alone counts as typed, even with no performance; a negative performance, such as a
    // missing marker, does not.
    for (const recInscriptionTourValues *t : {&r.tours.serie, &r.tours.demi, &r.tours.finale})
        if (t->performance > 0 || t->etat != 0)
            return true;
    return false;
}

const ISportLecture *sportLecture(eChampionnatSports kind)
{
    const auto *lecture = sportHooks().lectures.find(kind);
    return lecture && *lecture ? lecture->get() : nullptr;
}

const ISportLecture &sportLectureOuNeutre(eChampionnatSports kind)
{
    struct TLectureNeutre final : ISportLecture {
        // The method is pure virtual in ISportLecture, so even a slice that reads nothing has to
        // define it.
        void readKindValues(const TInscriptionLecture &, const TLecteurResultats &, rInscription &) const override {}
    };
    static const TLectureNeutre neutre;
    const ISportLecture *lecture = sportLecture(kind);
    return lecture ? *lecture : neutre;
}
