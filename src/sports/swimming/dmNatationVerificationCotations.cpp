// The points verification of the formed teams of Elite and Promotionnel
// swimming: a line per member with each stroke's points and the relays.

#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgBaseCheckCotations.h"
#include "sports/swimming/dmNatationInscription.h"
#include "sports/swimming/rules/rgNatationCheckEquipes.h"
#include "sports/swimming/rules/uNatationKinds.h"

namespace {

// The names passed here are plain ASCII literals, which Latin-1 conversion leaves unchanged.
QString f(const char *name)
{
    return QString::fromLatin1(name);
}

// Every field is text, points and counts included, since the rows hold what is to be printed. The
// 250-character fields take names and joined lists, the 50-character ones short codes and results.
QVector<TFieldDef> verificationFields()
{
    QVector<TFieldDef> defs = {{f("EQUIPE_X"), fkString, 50}, {f("EQUIPE"), fkString, 50}};
    for (const char *n : {"ETABLISSEMENT", "ASSOCIATIONS", "ASSOCIATIONS_VILLES", "SOUS_CHAMPIONNAT", "POINTS"})
        defs.append({f(n), fkString, 250});
    for (const char *n :
         {"PLACE", "JJ", "NUMEC", "ELEVE", "GNR", "CAT", "MEMBRE_RELAIS_NL", "NB_MEMBRE_RELAIS_NL", "CR_NL",
          "MEMBRE_RELAIS_4N", "NB_MEMBRE_RELAIS_4N", "CR_4N", "PAP", "DOS", "BRASSE", "NL", "4N", "OPEN", "NB_E"})
        defs.append({f(n), fkString, 50});
    defs.append({f("SORT_X"), fkString, 250});
    return defs;
}

} // namespace

// The check object does the work: dispatch sorts the entries into teams and members, and this
// method turns each member into one row, repeating the team's values on it.
void TDataModuleNatationInscription::fillVerificationCotations(const TInscriptions &iInscriptions, int nEquipeId)
{
    TMemDataset &ds = ClientDataSetData;
    ds.setFieldDefs(verificationFields());
    // SORT_X holds the bare team name and EQUIPE_X the name followed by the id, so teams run by
    // name and those sharing a name stay in separate blocks.
    ds.setIndexFieldNames(QStringLiteral("SORT_X;EQUIPE_X;"));
    TNatationCheckCotations verification;
    verification.dispatch(iInscriptions, nEquipeId);
    for (const auto &base : verification.equipes) {
        // The check's list is typed on the base team, and the cast has no run-time test: it relies
        // on TNatationCheckCotations creating swimming teams. The same holds for the members
        // below.
        const auto &e = static_cast<const TNatationCheckCotationsEquipe &>(*base);
        // Worked out once per team, outside the member loop, because its rows all carry the same
        // text.
        const QString associations =
            checkCotationsPremierEtAutres(e.associations_sportives.strings(), QStringLiteral(" autres associations"));
        const QString villes =
            checkCotationsPremierEtAutres(e.associations_sportives_ville.strings(), QStringLiteral(" autres villes"));
        for (const auto &mb : e.membres) {
            const auto &m = static_cast<const TNatationCheckCotationsMembre &>(*mb);
            ds.append();
            ds.setValue(f("ETABLISSEMENT"), m.eleve.etablissement);
            ds.setValue(f("SOUS_CHAMPIONNAT"), e.sous_championnat + QStringLiteral("  "));
            // the id keeps two teams of one name apart
            ds.setValue(f("EQUIPE_X"), e.equipe.nom + QString::number(e.equipe.id).rightJustified(6, QLatin1Char('0')));
            ds.setValue(f("EQUIPE"), e.equipe.nom);
            ds.setValue(f("NUMEC"), m.eleve.numec);
            ds.setValue(f("ELEVE"), m.eleve.nom + QStringLiteral("\r\n") + m.eleve.prenom);
            ds.setValue(f("CAT"), m.eleve.categorie + m.eleve.sexe);
            // Both relays go through the same two steps. The mark concerns this member, found in
            // the relay by numec, whereas the count is the relay's size and so repeats on each row
            // of the team.
            for (const auto &[membre, nombre, relais] :
                 {std::tuple{"MEMBRE_RELAIS_NL", "NB_MEMBRE_RELAIS_NL", &e.pRelaiNL},
                  std::tuple{"MEMBRE_RELAIS_4N", "NB_MEMBRE_RELAIS_4N", &e.pRelai4N}}) {
                ds.setValue(f(membre), TRgBaseCheckCotationsEquipe::isMembreRelais(m.eleve.numec, *relais)
                                           ? QStringLiteral("x")
                                           : QString());
                ds.setValue(f(nombre), QString::number(relais->membres.size()));
            }
            // Pairs each stroke's column with the member's swim, by address so that the swim is
            // not copied. A new stroke needs its pair here and its field in verificationFields.
            for (const auto &[champ, nage] :
                 {std::pair{"PAP", &m.pPapillon}, std::pair{"DOS", &m.pDos}, std::pair{"BRASSE", &m.pBrasse},
                  std::pair{"NL", &m.pNageLibre}, std::pair{"4N", &m.p4_Nages}, std::pair{"OPEN", &m.pOpen}})
                ds.setValue(f(champ), checkCotationsResultat(*nage));
            ds.setValue(f("NB_E"), QString::number(m.nombre_de_performance));
            ds.setValue(f("SORT_X"), e.equipe.nom);
            ds.setValue(f("ASSOCIATIONS"), associations);
            ds.setValue(f("ASSOCIATIONS_VILLES"), villes);
            ds.post();
        }
    }
}

bool TDataModuleNatationInscription::printVerificationCotations(TInscriptions &iInscriptions, int nEquipeId)
{
    createAndFillChampionnatHeader(ClientDataSetHeader);
    fillVerificationCotations(iInscriptions, nEquipeId);
    // A championship that is not Elite gets the Promotionnel template.
    const QString modele = isNatationElite(igCurrentChampionnat) ? NATATION_ELITE_VERIFICATION_COTATIONS_PRINT_FILENAME
                                                                 : NATATION_PROMO_VERIFICATION_COTATIONS_PRINT_FILENAME;
    if (!loadPrintTemplate(modele, true, false))
        return false;
    displayReport(report);
    return true;
}
