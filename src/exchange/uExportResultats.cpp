/*
 * Keeps the table that gives each championship kind its text builder and sending shape, and turns
 * the texts into requests or debug files. Two states are shared by the whole program: the chain of
 * open uploads, linked through FPrecedent, and the summary of the last upload, which
 * noterBilanEnvoi sets and prendreBilanEnvoi empties.
 */
#include "exchange/uExportResultats.h"

#include "core/uDialogService.h"
#include "exchange/uExportResultatsBase.h"

#include <utility>

namespace {

// The innermost open upload, null outside one.
TExportResultatsEnvoi *gEnvoi = nullptr;

// The text as a request's field: "[]" for an empty one.
QString texteOuTableauVide(const QString &sJson)
{
    return sJson.isEmpty() ? QStringLiteral("[]") : sJson;
}

} // namespace

TExportResultatsEnvoi::TExportResultatsEnvoi() : FPrecedent(gEnvoi)
{
    gEnvoi = this;
}

TExportResultatsEnvoi::~TExportResultatsEnvoi()
{
    // Gives the place back to the enclosing upload, so these objects must end in the reverse order
    // of their creation, as local variables do.
    gEnvoi = FPrecedent;
}

TExportResultatsEnvoi *TExportResultatsEnvoi::courant()
{
    return gEnvoi;
}

namespace {

QString &bilanEnvoi()
{
    static QString bilan;
    return bilan;
}

} // namespace

QString prendreBilanEnvoi()
{
    // Reads and empties in one step, so a summary is not shown twice.
    return std::exchange(bilanEnvoi(), QString());
}

void noterBilanEnvoi(const QString &sBilan)
{
    bilanEnvoi() = sBilan;
}

TExportResultatsBuilders &exportResultatsBuilders()
{
    static TExportResultatsBuilders builders;
    return builders;
}

void TExportResultatsBuilders::set(eChampionnatSports kind, TExportResultatsBuilder build, TEnvoiForme forme)
{
    // The default shape already has this function; the test serves a caller that passes an empty
    // one, which would throw when called.
    if (!forme.requetes)
        forme.requetes = requetesResultatsGeneriques;
    FKinds.set(kind, {std::move(build), std::move(forme)});
}

void TExportResultatsBuilders::set(std::initializer_list<eChampionnatSports> kinds,
                                   const TExportResultatsBuilder &build, const TEnvoiForme &forme)
{
    // Each kind receives its own copy, so replacing or erasing one leaves the others as they are.
    for (eChampionnatSports kind : kinds)
        set(kind, build, forme);
}

const TExportResultatsBuilder *TExportResultatsBuilders::find(eChampionnatSports kind) const
{
    const TKind *found = FKinds.find(kind);
    return found ? &found->build : nullptr;
}

const TEnvoiForme *TExportResultatsBuilders::forme(eChampionnatSports kind) const
{
    const TKind *found = FKinds.find(kind);
    return found ? &found->forme : nullptr;
}

QList<QPair<QString, QString>> champsResultats(const QString &sIndividuel, const QString &sEquipe)
{
    return {{QStringLiteral("resultats_individuel"), texteOuTableauVide(sIndividuel)},
            {QStringLiteral("resultats_equipe"), texteOuTableauVide(sEquipe)}};
}

QVector<recRequeteResultats> requetesResultatsGeneriques(const recEnvoiResultats &texte, const TCompetition *)
{
    // One text with content is enough for a request; the other then goes as "[]".
    if (isJsonResultatVide(texte.individuel) && isJsonResultatVide(texte.equipe))
        return {};
    const QString dq = QStringLiteral("\"");
    // With sport "Cross" and category "Minimes" this reads "Cross" pour "Minimes", quotes
    // included.
    const QString what = dq + texte.sport + dq + QStringLiteral(" pour ") + dq + texte.categorie + dq;
    recRequeteResultats r;
    r.service = QStringLiteral("set_resultats_generique");
    r.champs = champsResultats(texte.individuel, texte.equipe);
    // Put in front so that the description precedes both result fields, whose order is kept.
    r.champs.prepend({QStringLiteral("description"), texte.description});
    r.message = QStringLiteral("Enregistrement des résultats de ") + what + QStringLiteral(" en cours...");
    r.libelle = what;
    r.journal = QStringLiteral("Resultats de ") + what;
    r.suffixeSucces = QStringLiteral(" - envoyés avec succès");
    r.suffixeErreur = QStringLiteral(" - envoyés en erreur : ");
    return {r};
}

TEnvoiForme formeGenerique(const QString &sAttente, const QString &sJournalSucces, const QString &sJournalErreur)
{
    TEnvoiForme forme;
    forme.attente = sAttente;
    forme.journalSucces = sJournalSucces;
    forme.journalErreur = sJournalErreur;
    return forme;
}

bool exportResultatsSauver(const recEnvoiResultats &texte)
{
    if (isJsonResultatVide(texte.individuel) && isJsonResultatVide(texte.equipe))
        return false;
    exportResultatsSaveToFile(texte.categorie + QStringLiteral("_resultats_individuel"),
                              texteOuTableauVide(texte.individuel));
    exportResultatsSaveToFile(texte.categorie + QStringLiteral("_resultats_equipe"), texteOuTableauVide(texte.equipe));
    return true;
}

QVector<recEnvoiResultats> exportResultatsCalcules(const std::function<QVector<recEnvoiResultats>()> &build)
{
    try {
        return build();
    } catch (const std::exception &e) {
        // Only exceptions derived from std::exception are told to the user; others reach the
        // caller. The empty list then means nothing to send, just as when there are no results.
        ShowMessage(QStringLiteral("Les résultats n'ont pas pu être calculés : ") + QString::fromUtf8(e.what()));
        return {};
    }
}
