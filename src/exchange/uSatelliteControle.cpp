/*
 * Takes the results of a satellite file one at a time and answers each with a French refusal, or
 * with an empty string when it is taken. A result goes first through the check of its value, then
 * through the search for an earlier one that contradicts it. The object remembers the results it
 * accepted and the labels it read, so one object has to serve a whole file, and another file needs
 * a new one.
 */
#include "exchange/uSatelliteControle.h"

#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "core/aResultats.h"
#include "core/uKindRegistry.h"
#include "model/uInscriptionRecord.h"
#include "model/uInscriptionsLecture.h"
#include "model/uResultatsSens.h"

namespace {

// A value shown in a message: a file's line may hold a whole book.
QString controleMontre(const QString &valeur)
{
    constexpr int kMontre = 40;
    return valeur.size() > kMontre ? valeur.left(kMontre) + QStringLiteral("…") : valeur;
}

// The number shown is the code as given, while the name is looked up with its day taken off; a
// code without a name shows as the bare number.
QString controleCode(int type)
{
    const QString nom = resultatCodeNom(codeSansJournee(type));
    return QString::number(type) + (nom.isEmpty() ? QString() : QStringLiteral(" (") + nom + QLatin1Char(')'));
}

const QString &controleQueFaire()
{
    static const QString texte =
        QStringLiteral("Le fichier n'est pas importé : exportez-le de nouveau depuis le poste satellite.");
    return texte;
}

} // namespace

TSatelliteControle::TSatelliteControle(eChampionnatSports kind, int sport, int championnat)
    : FKind(kind), FSport(sport), FChampionnat(championnat)
{
}

TSatelliteControle::~TSatelliteControle() = default;

TSatelliteControle::TLibelles TSatelliteControle::lireLibelles() const
{
    TLibelles l;
    l.competitions = getCompetitionsLibelles(FChampionnat);
    l.epreuves = getEpreuvesLibelles();
    // a kind whose races are run by competition reads no event groups
    if (sportLectureOuNeutre(FKind).litGroupes())
        for (const auto &[epreuve, nom] : getSportEpreuvesGroupes(FSport)) {
            // An event found in several groups gets their names joined in reading order: "A" then
            // "B" gives "A, B".
            QString &g = l.groupes[epreuve];
            g = g.isEmpty() ? nom : g + QStringLiteral(", ") + nom;
        }
    return l;
}

QString TSatelliteControle::refus(const TSatelliteResultatLu &r)
{
    if (QString faute = refusValeur(r); !faute.isEmpty())
        return faute;
    // Only a result whose value passed gets here, so a refused value is never kept as a first
    // occurrence.
    return refusDouble(r);
}

bool TSatelliteControle::estDuChampionnat(int nCompetitionId)
{
    if (!FLibelles)
        FLibelles = std::make_unique<TLibelles>(lireLibelles());
    return FLibelles->competitions.contains(nCompetitionId);
}

rInscription TSatelliteControle::inscription(const TSatelliteResultatLu &r)
{
    if (!FLibelles)
        FLibelles = std::make_unique<TLibelles>(lireLibelles());
    // An identifier the labels do not hold gives an empty label, not an error.
    rInscription e;
    e.competition.id = r.competition;
    e.competition.libelle = FLibelles->competitions.value(r.competition);
    e.epreuve.id = r.epreuve;
    e.epreuve.libelle = FLibelles->epreuves.value(r.epreuve);
    e.groupes = FLibelles->groupes.value(r.epreuve);
    return e;
}

QString TSatelliteControle::refusValeur(const TSatelliteResultatLu &r)
{
    QString faute = resultatValeurRefus(r.type, r.valeur);
    // The sport's rule is asked only when the code's form holds and only for a code that has such
    // a rule, so the labels are not read for the others.
    if (faute.isEmpty() && resultatSens(r.type)) {
        faute = resultatSensRefus(FKind, inscription(r), r.type, r.valeur);
    }
    if (faute.isEmpty())
        return {};
    return QStringLiteral("Ligne %1 : la valeur \"%2\" du résultat de code %3 de l'élève \"%4\" %5. %6")
        // in one pass: a value may hold "%1"
        .arg(QString::number(r.ligne), controleMontre(r.valeur), controleCode(r.type), r.eleve, faute,
             controleQueFaire());
}

QString TSatelliteControle::refusDouble(const TSatelliteResultatLu &r)
{
    // The separator keeps neighbouring fields apart: without it competition 1 with event 23 and
    // competition 12 with event 3 would share a key.
    const QChar sep(0x1F);
    const QString cle = r.eleve + sep + r.structure + sep + QString::number(r.competition) + sep +
                        QString::number(r.epreuve) + sep + QString::number(r.type);
    const QString valeur = r.valeur.trimmed();
    const auto vu = FVus.constFind(cle);
    if (vu == FVus.cend()) {
        FVus.insert(cle, {r.ligne, valeur});
        return {};
    }
    // The comparison is on the trimmed text, not on the number: "12" and "12 " agree, "12.5" and
    // "12.50" are refused. The first occurrence stays the reference for later lines.
    if (vu->valeur == valeur)
        return {};
    return QStringLiteral("Lignes %1 et %2 : le résultat de code %3 de l'élève \"%4\" (compétition %5, épreuve %6) "
                          "y est deux fois, avec deux valeurs, \"%7\" puis \"%8\" : on ne peut savoir laquelle "
                          "garder. %9")
        .arg(QString::number(vu->ligne), QString::number(r.ligne), controleCode(r.type), r.eleve,
             QString::number(r.competition), QString::number(r.epreuve), controleMontre(vu->valeur),
             controleMontre(valeur), controleQueFaire());
}
