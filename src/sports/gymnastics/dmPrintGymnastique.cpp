/*
 * Prints the gymnastics documents: the result report, made of several parts, the judges' entry
 * sheets and the performance list. Each of the three fills the shared ClientDataSetData with text
 * rows, and the templates read them through the report. For results, the programme of the current
 * championship decides the apparatus columns, the categories and the templates; each fill is laid
 * out at once, because the next fill reuses the same data set. The association flag has to be set
 * before rows are filled and pages laid out, since both the fills and reportBeforePrint read it.
 */
#include "sports/gymnastics/dmPrintGymnastique.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/rgListHeaderInput.h"
#include "rules/rgSortCompetitions.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// Passed as the competition id, this lifts the filter on the competition and on the event
// together, so the event id is then ignored.
constexpr int TOUTES = EMPTY_INT_ID;
// Compared with the all-around state only: a gymnast in this state gets no all-around row, while
// fillEquipes doesn't test it.
constexpr int ETAT_HORS_CONCOURS = 4;

// Turns a number into a text sort key of a given length. Compared as plain text, "10" would come
// before "2".
QString lead(int n, int length)
{
    return leadPrefixeIntChar(n, length);
}

// A value with no score to show is printed through the "-" given here, so the cell isn't left
// blank.
QString note(int nNote)
{
    return gymnastiqueFormatPerformance(nNote, QStringLiteral("-"));
}

// One apparatus column of a programme: its field and its team number.
struct TAgreChamp {
    // Data set field name, which is also what the template's memos refer to. Renaming it here
    // alone would disconnect the column from its template and from NOTE_FIELDS.
    const char *champ;
    // Key used to fetch the gymnast's own series for this apparatus.
    enumGymnastiqueAgres agre;
    // The same apparatus in the numbering that isPerformanceTotal expects. It is a separate
    // enumeration from agre, so the two must be kept in step by hand on each row of the tables
    // below.
    int equipe;
};

using TAgresChamps = std::vector<TAgreChamp>;

// The order of the rows is the order in which the fields are created. The table is a static local,
// so the reference returned stays valid after the call.
const TAgresChamps &agresEliteFemme()
{
    static const TAgresChamps a{{"NOTE_SOL", ga_Sol, gae_Sol},
                                {"NOTE_SAUT", ga_Saut, gae_Saut},
                                {"NOTE_BARRES", ga_BarresAsymetriques, gae_BarresAsymetriques},
                                {"NOTE_POUTRE", ga_Poutre, gae_Poutre},
                                {"NOTE_TRAMPO", ga_MinTrampoline, gae_MiniTrampoline}};
    return a;
}

// Fixed and parallel bars are named NOTE_FIXES and NOTE_PARAL here, but NOTE_FIXE and
// NOTE_PARALLELES in the promotional tables. Both spellings are needed, and both are listed in
// NOTE_FIELDS.
const TAgresChamps &agresEliteHomme()
{
    static const TAgresChamps a{{"NOTE_SOL", ga_Sol, gae_Sol},
                                {"NOTE_SAUT", ga_Saut, gae_Saut},
                                {"NOTE_FIXES", ga_BarresFixes, gae_BarreFixe},
                                {"NOTE_PARAL", ga_BarresParraleles, gae_BarresParalleles},
                                {"NOTE_TRAMPO", ga_MinTrampoline, gae_MiniTrampoline}};
    return a;
}

// Holds the women's and the men's apparatuses side by side, because a single data set layout
// serves the girls' and the boys' reports of this programme.
const TAgresChamps &agresPromoHF()
{
    static const TAgresChamps a{{"NOTE_SOL", ga_Sol, gae_Sol},
                                {"NOTE_SAUT", ga_Saut, gae_Saut},
                                {"NOTE_BARRES", ga_BarresAsymetriques, gae_BarresAsymetriques},
                                {"NOTE_POUTRE", ga_Poutre, gae_Poutre},
                                {"NOTE_FIXE", ga_BarresFixes, gae_BarreFixe},
                                {"NOTE_PARALLELES", ga_BarresParraleles, gae_BarresParalleles},
                                {"NOTE_TRAMPO", ga_MinTrampoline, gae_MiniTrampoline}};
    return a;
}

// every apparatus a mixed team's total counts
const TAgresChamps &agresPromoMixte()
{
    static const TAgresChamps a{{"NOTE_SOL", ga_Sol, gae_Sol},
                                {"NOTE_SAUT", ga_Saut, gae_Saut},
                                {"NOTE_FIXE", ga_BarresFixes, gae_BarreFixe},
                                {"NOTE_PARALLELES", ga_BarresParraleles, gae_BarresParalleles},
                                {"NOTE_TRAMPO", ga_MinTrampoline, gae_MiniTrampoline}};
    return a;
}

// Layout family of the results: it selects the columns, the category lists and the set of
// templates.
enum eProgramme { gp_EliteFemme, gp_EliteHomme, gp_PromoHF, gp_PromoMixte };

// The tests run in order and the first match wins, so the mixed programme is recognised before the
// men-and-women one. A championship that matches none of the three is laid out as gp_EliteFemme.
eProgramme programme()
{
    if (isGymnastiqueEliteHomme())
        return gp_EliteHomme;
    if (isGymnastiquePromotionnelMixte())
        return gp_PromoMixte;
    if (isGymnastiquePromotionnelHommeEtFemme())
        return gp_PromoHF;
    return gp_EliteFemme;
}

// Must return the same table for the fill and for the field definitions, which is why the fills
// take it once and loop over that reference.
const TAgresChamps &agres(eProgramme p)
{
    switch (p) {
    case gp_EliteHomme:
        return agresEliteHomme();
    case gp_PromoHF:
        return agresPromoHF();
    case gp_PromoMixte:
        return agresPromoMixte();
    default:
        return agresEliteFemme();
    }
}

// A state other than 0 wins over the score: the cell then shows the state's text even if a score
// was entered.
QString noteOuEtat(const TRgGymnastiqueResultatParticipant &p, enumGymnastiqueAgres a)
{
    const auto &serie = p.agre(a).serie;
    return serie.etat != 0 ? printEtat(serie.etat) : note(serie.note);
}

// A score the all-around total leaves out reads between brackets.
QString noteConcours(const TRgGymnastiqueResultatParticipant &p, enumGymnastiqueAgres a,
                     const TRgGymnastiqueBaseResultats::TAgres &comptes)
{
    const auto &serie = p.agre(a).serie;
    // Left out means that the series is worth more than 0 and that its apparatus isn't in comptes.
    // An apparatus without a score is therefore never bracketed, whether it counts or not.
    const bool laissee =
        gymnastiqueNoteWithState(serie) > 0 && std::find(comptes.begin(), comptes.end(), a) == comptes.end();
    // A left out score N reads "(N)"; any other cell falls back to the score or the state.
    return laissee ? QLatin1Char('(') + note(serie.note) + QLatin1Char(')') : noteOuEtat(p, a);
}

// One category heading. The numero is put in front of the libelle to build the sort key, as in
// "2_MINIMES FILLES", and liste tells which list of the results supplies the rows.
struct TCategoriePrint {
    int numero;
    QString libelle;
    eGymnastiqueCategorie liste;
};

// The girls' categories read as the girls' ones: "MINIMES FILLES", "JUNIORES".
std::vector<TCategoriePrint> categoriesConcours(eProgramme p, bool bGrouped)
{
    // the cadets with the juniors when the championship groups them
    const auto categorie = [bGrouped](int numero, eGymnastiqueCategorie c, eGymnastiqueCategorie juniors) {
        QString libelle = gymnastiqueCategorieLibelle(c);
        // Grouping changes the heading only: the rows still come from the list of c. Categories
        // called with gc_Aucune as juniors keep their plain heading even when bGrouped is true.
        if (bGrouped && juniors != gc_Aucune)
            libelle += QStringLiteral(" / ") + QLatin1Char(' ') + gymnastiqueCategorieLibelle(juniors);
        return TCategoriePrint{numero, libelle, c};
    };
    // Cadets and juniors keep separate headings here, whatever bGrouped says.
    if (p == gp_EliteHomme)
        return {categorie(1, gc_Benjamins, gc_Aucune), categorie(2, gc_MinimesGarcons, gc_Aucune),
                categorie(3, gc_Cadets, gc_Aucune), categorie(4, gc_JuniorsGarcons, gc_Aucune)};
    std::vector<TCategoriePrint> c{categorie(1, gc_Benjamines, gc_Aucune), categorie(2, gc_MinimesFilles, gc_Aucune),
                                   categorie(3, gc_Cadettes, gc_JuniorsFilles),
                                   categorie(4, gc_JuniorsFilles, gc_Aucune)};
    // The boys take numbers 5 to 8, so their keys sort after the girls' 1 to 4. With a single
    // digit, the text order of the keys is also the numeric order.
    if (p == gp_PromoHF)
        for (const TCategoriePrint &g :
             {categorie(5, gc_Benjamins, gc_Aucune), categorie(6, gc_MinimesGarcons, gc_Aucune),
              categorie(7, gc_Cadets, gc_JuniorsGarcons), categorie(8, gc_JuniorsGarcons, gc_Aucune)})
            c.push_back(g);
    return c;
}

// Team categories are fewer than the all-around ones: cadets and juniors share one entry, read
// from the cadets' list. The elite men are tested first, so bLycee has no effect on them.
std::vector<TCategoriePrint> categoriesEquipes(eProgramme p, bool bLycee)
{
    if (p == gp_EliteHomme)
        return {{1, QStringLiteral("BENJAMINS"), gc_Benjamins},
                {2, QStringLiteral("MINIMES"), gc_MinimesGarcons},
                {3, QStringLiteral("CADETS ET JUNIORS"), gc_Cadets}};
    // One team heading for the whole lycée report, fed by the list of gc_Cadettes.
    if (bLycee)
        return {{3, QStringLiteral("LYCÉE"), gc_Cadettes}};
    std::vector<TCategoriePrint> c{{1, QStringLiteral("BENJAMINES"), gc_Benjamines},
                                   {2, QStringLiteral("MINIMES FILLES"), gc_MinimesFilles},
                                   {3, QStringLiteral("CADETTES ET JUNIORES"), gc_Cadettes}};
    // Numbers 4 to 6 put the boys' teams after the girls' 1 to 3.
    if (p == gp_PromoHF) {
        c.push_back({4, QStringLiteral("BENJAMINS"), gc_Benjamins});
        c.push_back({5, QStringLiteral("MINIMES"), gc_MinimesGarcons});
        c.push_back({6, QStringLiteral("CADETS ET JUNIORS"), gc_Cadets});
    }
    return c;
}

// The first sport category gives the label; if its long label is empty, the first default category
// gives it instead.
QString categoriePrincipale(const TRgGymnastiqueResultatParticipant &p)
{
    const auto &c = p.participant.categories;
    return !c.sports[0].libelle_long.isEmpty() ? c.sports[0].libelle_long : c.defaults[0].libelle_long;
}

} // namespace

// Fields whose memo can be set in bold by reportBeforePrint. It gathers the names used by the four
// apparatus tables, so a field added to one of them has to be added here too if its counted scores
// are to stand out.
const QStringList TDataModulePrintGymnastique::NOTE_FIELDS{
    QStringLiteral("NOTE_SOL"),        QStringLiteral("NOTE_SAUT"),  QStringLiteral("NOTE_TRAMPO"),
    QStringLiteral("NOTE_POUTRE"),     QStringLiteral("NOTE_FIXE"),  QStringLiteral("NOTE_FIXES"),
    QStringLiteral("NOTE_PARALLELES"), QStringLiteral("NOTE_PARAL"), QStringLiteral("NOTE_BARRES")};

TDataModulePrintGymnastique::TDataModulePrintGymnastique()
{
    // Templates find the rows under this name. The data set is registered once, then refilled for
    // each part instead of being replaced.
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetData);
}

// Must run before the first part of a document: it drops the template and the pages of the
// previous print, and marks the next part as the first.
void TDataModulePrintGymnastique::startComposite()
{
    report.clear();
    report.preparedPages().clear();
    FFirstPart = true;
}

// Loads one template and lays it out with the rows present in the data set at that moment, so the
// fill has to come before it. Returns false, without laying anything out, when the file is missing
// or can't be loaded.
bool TDataModulePrintGymnastique::preparePart(const QString &sFileName, const QString &sMessageName)
{
    const QString path = GetCommonAppDataDirectoryReport() + sFileName;
    if (!QFileInfo(path).isFile()) {
        // sMessageName lets the message show the generic template name, with "<genre>" still in
        // it, rather than the resolved one.
        MessageDlg(missingTemplateMessage(sMessageName.isEmpty() ? sFileName : sMessageName), mtError, {mbOK});
        return false;
    }
    if (!loadReportTemplate(report, path))
        return false;
    // FFirstPart is lowered only after a part has been laid out. If the first template is missing,
    // the next part still passes true and starts the document.
    report.prepareReport(FFirstPart);
    FFirstPart = false;
    return true;
}

// ---------------------------------------------------------------- results

void TDataModulePrintGymnastique::fillConcours(const TRgGymnastiqueBaseResultats &r, const QString &sGenreFiltre)
{
    // Writes one row per gymnast of each all-around category. sGenreFiltre keeps a single gender
    // when it isn't empty, which is how the lycée report gets its separate boys' and girls' parts
    // from the same results.
    const eProgramme p = programme();
    const TAgresChamps &a = agres(p);
    QStringList fields{QStringLiteral("GROUP"),
                       QStringLiteral("GROUP_X"),
                       QStringLiteral("CONCOURS"),
                       QStringLiteral("CONCOURS_X"),
                       QStringLiteral("NUMEC"),
                       QStringLiteral("ELEVE"),
                       QStringLiteral("ASSOCIATION"),
                       QStringLiteral("ASSOCIATION_VILLE"),
                       QStringLiteral("ASSOCIATION_SIGLE"),
                       QStringLiteral("PLACE_X"),
                       QStringLiteral("PLACE")};
    // The score columns depend on the programme, so they are added between the fixed fields and
    // the totals.
    for (const TAgreChamp &c : a)
        fields << QLatin1String(c.champ);
    fields << QStringLiteral("TOTAL_X") << QStringLiteral("TOTAL") << QStringLiteral("ETAT_X")
           << QStringLiteral("ETAT");
    auto &ds = ClientDataSetData;
    // Fields ending in _X carry keys made for sorting; their twins without the suffix carry the
    // text to print.
    initClientDatasetFieldDefs(ds, fields.join(QLatin1Char(';')),
                               QStringLiteral("GROUP_X;CONCOURS_X;ETAT_X;PLACE_X;TOTAL_X;ELEVE"));
    for (const TCategoriePrint &cat : categoriesConcours(p, r.CadetAndJuniorAreGrouped())) {
        for (const TRgGymnastiqueResultatParticipant *part : r.participants_par_categorie.liste(cat.liste)) {
            const auto &cg = part->calculated_data.concour_general;
            const recCommonResultatParticipant &e = part->participant;
            if (cg.etat == ETAT_HORS_CONCOURS || (!sGenreFiltre.isEmpty() && e.genre_libelle_court != sGenreFiltre))
                continue;
            ds.append();
            // Without grouping, GROUP and GROUP_X are left unset, so the association plays no part
            // in the key.
            if (bGroupByAssosSportive) {
                ds.setValue(QStringLiteral("GROUP_X"), e.association.sigle);
                ds.setValue(QStringLiteral("GROUP"), e.association.sigle + QStringLiteral(" - ") + e.association.nom);
            }
            ds.setValue(QStringLiteral("CONCOURS"), QStringLiteral("CONCOURS GENERAL - ") + cat.libelle);
            ds.setValue(QStringLiteral("CONCOURS_X"), QString::number(cat.numero) + QLatin1Char('_') + cat.libelle);
            ds.setValue(QStringLiteral("NUMEC"), printEleveIdentifiant(e.numec, e.licence_numero));
            ds.setValue(QStringLiteral("ELEVE"), e.nom + QLatin1Char(' ') + e.prenom);
            // whole: the association's box wraps its name rather than cut it
            ds.setValue(QStringLiteral("ASSOCIATION"), e.association.nom);
            ds.setValue(QStringLiteral("ASSOCIATION_VILLE"), e.association.ville);
            ds.setValue(QStringLiteral("ASSOCIATION_SIGLE"), e.association.sigle);
            // The key keeps the place even when the printed PLACE is blank.
            ds.setValue(QStringLiteral("PLACE_X"), lead(cg.place, 5));
            // A total of 0 means there is nothing to rank, so no place is printed.
            ds.setValue(QStringLiteral("PLACE"), cg.total == 0 ? QString() : QString::number(cg.place));
            // The apparatuses that count are asked for each gymnast, since they depend on the
            // gymnast's own results; noteConcours brackets the scores outside this list.
            const TRgGymnastiqueBaseResultats::TAgres comptes = r.agresConcoursGeneral(*part);
            for (const TAgreChamp &c : a)
                ds.setValue(QLatin1String(c.champ), noteConcours(*part, c.agre, comptes));
            ds.setValue(QStringLiteral("TOTAL_X"), lead(cg.total, 6));
            ds.setValue(QStringLiteral("TOTAL"), note(cg.total));
            ds.setValue(QStringLiteral("ETAT_X"), QString::number(cg.etat));
            ds.setValue(QStringLiteral("ETAT"), printEtat(cg.etat));
            ds.post();
        }
    }
}

void TDataModulePrintGymnastique::fillEquipes(const TRgGymnastiqueBaseResultats &r, bool bLycee)
{
    // Writes one row per team member and repeats the team's place, points and name on each, so the
    // template can build the team heading from any of its rows.
    const eProgramme p = programme();
    const TAgresChamps &a = agres(p);
    QStringList fields{
        QStringLiteral("GROUP"),         QStringLiteral("GROUP_X"),           QStringLiteral("CONCOURS"),
        QStringLiteral("CONCOURS_X"),    QStringLiteral("EQUIPE_PLACE_X"),    QStringLiteral("EQUIPE_PLACE"),
        QStringLiteral("EQUIPE_POINTS"), QStringLiteral("EQUIPE_NOM"),        QStringLiteral("NUMEC"),
        QStringLiteral("ELEVE"),         QStringLiteral("PLACE_X"),           QStringLiteral("PLACE"),
        QStringLiteral("ASSOCIATION"),   QStringLiteral("ASSOCIATION_VILLE"), QStringLiteral("ASSOCIATION_SIGLE")};
    if (p == gp_PromoMixte)
        fields << QStringLiteral("NOTE_TOTAL");
    for (const TAgreChamp &c : a)
        fields << QLatin1String(c.champ);
    // Each score column X gets a companion X_C holding "1" when the score counts for the team and
    // "0" otherwise. reportBeforePrint finds it by adding the same suffix.
    for (const TAgreChamp &c : a)
        fields << QLatin1String(c.champ) + QStringLiteral("_C");
    // In a mixed team, gender and category vary from member to member, so they are columns instead
    // of being part of the heading.
    if (p == gp_PromoMixte)
        fields << QStringLiteral("GENRE") << QStringLiteral("CATEGORIE");
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, fields.join(QLatin1Char(';')),
                               QStringLiteral("GROUP_X;CONCOURS_X;EQUIPE_PLACE_X;PLACE_X;ELEVE"));

    // Holds pointers to lists owned by r, so no team is copied; r must stay alive and unchanged
    // during the fill.
    std::vector<std::pair<TCategoriePrint, const TRgGymnastiqueEquipes *>> listes;
    // Mixed teams sit in a list of their own on the derived class, under a single heading. The
    // type of r decides this, whereas the columns follow programme(), so the two have to agree.
    if (const auto *mixte = dynamic_cast<const TRgGymnastiquePromoMixteResultats *>(&r))
        listes.push_back({{1, QStringLiteral("MIXTES"), gc_Aucune}, &mixte->equipes_mixtes});
    else
        for (const TCategoriePrint &cat : categoriesEquipes(p, bLycee))
            listes.push_back({cat, &r.equipes.liste(cat.liste)});

    for (const auto &[cat, equipes] : listes)
        for (const TRgGymnastiqueEliteFemmeResultatEquipe *eq : *equipes) {
            // Rank of the member within the team, restarted for each team. It follows the order of
            // membres and isn't a competition place: the third member reads "3.".
            int position = 0;
            for (const TRgGymnastiqueResultatParticipant *m : eq->membres) {
                const recCommonResultatParticipant &e = m->participant;
                ++position;
                ds.append();
                if (bGroupByAssosSportive) {
                    ds.setValue(QStringLiteral("GROUP_X"), e.association.sigle);
                    ds.setValue(QStringLiteral("GROUP"),
                                e.association.sigle + QStringLiteral(" - ") + e.association.nom);
                }
                ds.setValue(QStringLiteral("CONCOURS"), QStringLiteral("EQUIPES - ") + cat.libelle);
                ds.setValue(QStringLiteral("CONCOURS_X"), QString::number(cat.numero) + QLatin1Char('_') + cat.libelle);
                // Place and position are both keys, so the teams come in order of place and the
                // members keep their order inside the team.
                ds.setValue(QStringLiteral("EQUIPE_PLACE_X"), lead(eq->place, 5));
                ds.setValue(QStringLiteral("EQUIPE_PLACE"), QString::number(eq->place) + QLatin1Char('.'));
                ds.setValue(QStringLiteral("EQUIPE_POINTS"), note(eq->getTotal()));
                ds.setValue(QStringLiteral("EQUIPE_NOM"), eq->libelle());
                ds.setValue(QStringLiteral("NUMEC"), printEleveIdentifiant(e.numec, e.licence_numero));
                ds.setValue(QStringLiteral("ELEVE"), e.nom + QLatin1Char(' ') + e.prenom);
                ds.setValue(QStringLiteral("PLACE_X"), lead(position, 5));
                ds.setValue(QStringLiteral("PLACE"), QString::number(position) + QLatin1Char('.'));
                // Outside the elite women's layout, the team's short label follows the
                // association's name.
                ds.setValue(QStringLiteral("ASSOCIATION"),
                            p == gp_EliteFemme ? e.association.nom
                                               : e.association.nom + QStringLiteral(" - ") + eq->libelleCourt());
                ds.setValue(QStringLiteral("ASSOCIATION_VILLE"), e.association.ville);
                ds.setValue(QStringLiteral("ASSOCIATION_SIGLE"), e.association.sigle);
                for (const TAgreChamp &c : a) {
                    const auto &serie = m->agre(c.agre).serie;
                    ds.setValue(QLatin1String(c.champ), noteOuEtat(*m, c.agre));
                    // getNote takes the state into account, so the score tested below can differ
                    // from the one entered.
                    const int n = TRgGymnastiqueBaseResultats::getNote(serie.etat, serie.note);
                    // A score of 0 or less is never flagged. Otherwise the team decides, from the
                    // score, the apparatus in its own numbering and the gymnast's numec.
                    ds.setValue(QLatin1String(c.champ) + QStringLiteral("_C"),
                                n > 0 && eq->isPerformanceTotal(n, c.equipe, e.numec) ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
                }
                if (p == gp_PromoMixte) {
                    ds.setValue(QStringLiteral("NOTE_TOTAL"), note(m->getTotalQualificationAgres()));
                    ds.setValue(QStringLiteral("GENRE"), e.genre_libelle_court);
                    ds.setValue(QStringLiteral("CATEGORIE"), categoriePrincipale(*m));
                }
                ds.post();
            }
        }
}

// Builds the whole result document without showing it. Returns true as soon as one part has been
// laid out, even if others were left out.
bool TDataModulePrintGymnastique::prepareResultats(const TRgGymnastiqueBaseResultats &r, bool bGroupByAssociation)
{
    startComposite();
    // Set before the first fill, because the rows and the visibility of the association header
    // both depend on it.
    bGroupByAssosSportive = bGroupByAssociation;
    initialiseSponsorsListCurrentChampionnat();
    createAndFillChampionnatHeader(ClientDataSetHeader);
    bool prepared = false;
    // a part is laid out when it has rows; a missing template leaves out that part only
    const auto part = [&](const QString &sFile, const QString &sMessage, bool bAlways) {
        // bAlways lays out a part even with no rows. For the others, the empty test comes first,
        // so a missing template is reported only if there was something to print with it.
        if ((bAlways || !ClientDataSetData.isEmpty()) && preparePart(sFile, sMessage))
            prepared = true;
    };
    // Within each case, a fill is followed by its own part before the next fill overwrites the
    // rows. The order of the calls is the order of the pages.
    switch (programme()) {
    case gp_EliteFemme:
        fillConcours(r, {});
        part(QStringLiteral("gymnastique_resultats_concours.fr3"), {}, true);
        fillEquipes(r, false);
        part(QStringLiteral("gymnastique_resultats_equipes.fr3"), {}, true);
        break;
    case gp_EliteHomme:
        fillConcours(r, {});
        part(QStringLiteral("gymnastique_elite_homme_resultats_concours.fr3"), {}, true);
        fillEquipes(r, false);
        part(QStringLiteral("gymnastique_elite_homme_resultats_equipes.fr3"), {}, false);
        break;
    case gp_PromoMixte:
        // Mixed teams are printed without association grouping, whatever the caller asked for.
        bGroupByAssosSportive = false;
        fillEquipes(r, false);
        part(QStringLiteral("gymnastique_promo_mixte_resultats_equipes.fr3"), {}, true);
        break;
    case gp_PromoHF: {
        // The pattern is completed with "g", "f" or "l"; for example "g" gives
        // gymnastique_promo_g_resultats_concours.fr3. The raw pattern is kept for the message
        // about a missing file.
        const QString concours = QStringLiteral("gymnastique_promo_<genre>_resultats_concours.fr3");
        const QString equipes = QStringLiteral("gymnastique_promo_<genre>_resultats_equipes.fr3");
        // Takes the pattern by value, so replace() works on a copy and the same pattern can serve
        // for the next genre.
        const auto with = [](QString s, const char *genre) {
            return s.replace(QStringLiteral("<genre>"), QLatin1String(genre));
        };
        // The lycée has one all-around part per gender but a single team part, so up to three
        // parts follow each other. A gender without rows is skipped.
        if (isGymnastiquePromotionnelLycee()) {
            fillConcours(r, QStringLiteral("G"));
            part(with(concours, "g"), concours, false);
            fillConcours(r, QStringLiteral("F"));
            part(with(concours, "f"), concours, false);
            fillEquipes(r, true);
            part(with(equipes, "l"), equipes, false);
        } else {
            // One gender for the whole document, so no filter is needed: the template alone
            // changes.
            const char *genre = isGymnastiquePromotionnelHomme() ? "g" : "f";
            fillConcours(r, {});
            part(with(concours, genre), concours, false);
            fillEquipes(r, false);
            part(with(equipes, genre), equipes, false);
        }
        break;
    }
    }
    return prepared;
}

// Builds the parts, then shows the pages they accumulated as a single document.
void TDataModulePrintGymnastique::printResultats(const TRgGymnastiqueBaseResultats &resultats, bool bGroupByAssociation)
{
    prepareResultats(resultats, bGroupByAssociation);
    displayPreparedReport(report);
}

// ---------------------------------------------------------------- entry sheets

void TDataModulePrintGymnastique::printFeuilleDeSaisie(const TInscriptions &inscriptions, int nCompetitionId,
                                                       int nEpreuveId, int nTour, int nNbQualifies, int nModeTour)
{
    // One row per gymnast expected in the given round. The template is checked first, so nothing
    // is filled or displayed when it can't be used.
    startComposite();
    QString path;
    if (!isCorrectPrintFilename(QStringLiteral("gymnastique_feuilles_saisie.fr3"), path) ||
        !loadReportTemplate(report, path))
        return;
    bGroupByAssosSportive = false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds, QStringLiteral("COMPET_X;COMPET;PASSAGE;PASSAGE_X;ELEVE;ASSOCIATION;VILLE;SIGLE"),
                               QStringLiteral("COMPET_X;PASSAGE_X;ELEVE"));
    const QString tour = printTour(nTour);
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &e = *inscriptions.item(i);
        const rInscription &d = e.data;
        // The competition and the event must both match, unless TOUTES was passed as the
        // competition.
        if (nCompetitionId != TOUTES && (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId))
            continue;
        // Any round other than the final and the semi-final reads the values of the series.
        const recInscriptionTourValues &v =
            nTour == TOUR_FINALE ? d.tours.finale : (nTour == TOUR_DEMI ? d.tours.demi : d.tours.serie);
        // A gymnast who already has a state in this round, or who isn't qualified for it, gets no
        // line on the sheet.
        if (v.etat != 0 || !TRgGymnastique::estQualifiePourTour(e, nNbQualifies, nTour, nModeTour))
            continue;
        // This version with "-" is for the sort key; the printed text is built apart, below.
        const QString groupe = groupeIntToStr(v.serie, QStringLiteral("-"));
        // what is not assigned yet stays blank for the judge, no placeholder
        QStringList passage;
        // With the letter "B" and order 3, PASSAGE reads "B / 3"; with only one of the two, it
        // stands alone without the separator.
        if (const QString lettre = groupeIntToStr(v.serie, QString()); !lettre.isEmpty())
            passage << lettre;
        if (v.ordre_de_passage > 0)
            passage << QString::number(v.ordre_de_passage);
        ds.append();
        // The group closes the key, so the gymnasts of one event are split by group, then follow
        // their passing order through PASSAGE_X.
        ds.setValue(QStringLiteral("COMPET_X"),
                    getSortCompetitionString(d.competition.libelle) + getSortEpreuveString(d.epreuve.libelle) + groupe);
        ds.setValue(QStringLiteral("COMPET"),
                    d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle + QStringLiteral(" - ") + tour);
        ds.setValue(QStringLiteral("PASSAGE_X"), printPlaceX(v.ordre_de_passage));
        ds.setValue(QStringLiteral("PASSAGE"), passage.join(QStringLiteral(" / ")));
        ds.setValue(QStringLiteral("ELEVE"), d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom);
        ds.setValue(QStringLiteral("ASSOCIATION"), d.eleve.association.nom);
        ds.setValue(QStringLiteral("VILLE"), d.eleve.association.ville);
        ds.setValue(QStringLiteral("SIGLE"), d.eleve.association.sigle);
        ds.post();
    }
    displayReport(report);
}

// ---------------------------------------------------------------- performance list

void TDataModulePrintGymnastique::printPerformances(const TInscriptions &inscriptions, int nCompetitionId,
                                                    int nEpreuveId, bool bGroupByAssociation)
{
    // Lists what was entered in the series and in the final, so one registration gives zero, one
    // or two rows.
    startComposite();
    QString path;
    if (!isCorrectPrintFilename(QStringLiteral("gymnastique_performances.fr3"), path) ||
        !loadReportTemplate(report, path))
        return;
    bGroupByAssosSportive = bGroupByAssociation;
    initialiseSponsorsListCurrentChampionnat();
    createAndFillChampionnatHeader(ClientDataSetHeader);
    auto &ds = ClientDataSetData;
    initClientDatasetFieldDefs(ds,
                               QStringLiteral("ASSOS_X;ASSOS;COMPET_X;COMPET;EPREUVE_X;EPREUVE;TOUR_X;TOUR;ETAT_X;ETAT;"
                                              "QUALIF;PLACE_X;PLACE;NUMEC;ELEVE;ASSOCIATION;ASSOCIATION_VILLE;NOTE"),
                               QStringLiteral("ASSOS_X;COMPET_X;EPREUVE_X;TOUR_X;ETAT_X;PLACE_X"));
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &d = inscriptions.item(i)->data;
        if (nCompetitionId != TOUTES && (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId))
            continue;
        const auto &a = d.eleve.association;
        // Each round is paired with a flag telling whether it is the final, which sets TOUR and
        // TOUR_X: "0" puts the series before the final.
        const std::pair<const recInscriptionTourValues *, bool> tours[] = {{&d.tours.serie, false},
                                                                           {&d.tours.finale, true}};
        for (const auto &[v, finale] : tours) {
            // Neither a performance nor a state means that nothing was entered for this round.
            if (v->performance == 0 && v->etat == 0)
                continue;
            ds.append();
            if (bGroupByAssociation) {
                // The numec follows the sigle so that two associations sharing a sigle but not a
                // numec get different keys.
                ds.setValue(QStringLiteral("ASSOS_X"), a.sigle + QLatin1Char('|') + a.numec);
                ds.setValue(QStringLiteral("ASSOS"), a.sigle + QStringLiteral(" - ") + a.nom);
            }
            ds.setValue(QStringLiteral("COMPET_X"), getSortCompetitionString(d.competition.libelle));
            ds.setValue(QStringLiteral("COMPET"), d.competition.libelle);
            ds.setValue(QStringLiteral("EPREUVE_X"), getSortEpreuveString(d.epreuve.libelle));
            ds.setValue(QStringLiteral("EPREUVE"), d.epreuve.libelle);
            ds.setValue(QStringLiteral("TOUR_X"), finale ? QStringLiteral("1") : QStringLiteral("0"));
            ds.setValue(QStringLiteral("TOUR"), finale ? QStringLiteral("FINALE") : QStringLiteral("SERIE"));
            ds.setValue(QStringLiteral("ETAT_X"), printEtatX(v->etat));
            ds.setValue(QStringLiteral("ETAT"), printEtat(v->etat));
            // 1 gives "Q" and 2 gives "SQ"; any other value leaves the cell blank.
            ds.setValue(QStringLiteral("QUALIF"), v->qualifie == 1   ? QStringLiteral("Q")
                                                  : v->qualifie == 2 ? QStringLiteral("SQ")
                                                                     : QString());
            ds.setValue(QStringLiteral("PLACE_X"), printPlaceX(v->place));
            ds.setValue(QStringLiteral("PLACE"), printPlace(v->place, v->etat));
            ds.setValue(QStringLiteral("NUMEC"), printEleveIdentifiant(d.eleve.numec_eleve, d.eleve.licence.numero));
            ds.setValue(QStringLiteral("ELEVE"), d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom);
            ds.setValue(QStringLiteral("ASSOCIATION"), a.sigle + QStringLiteral(" - ") + a.nom);
            ds.setValue(QStringLiteral("ASSOCIATION_VILLE"), a.ville);
            // The state replaces the score, and the place written above is erased. PLACE_X isn't
            // touched, so the sort key stays.
            if (v->etat != 0) {
                ds.setValue(QStringLiteral("NOTE"), getParticipantEtat(v->etat, false, kind));
                ds.setValue(QStringLiteral("PLACE"), QString());
            } else if (v->performance > 0) {
                ds.setValue(QStringLiteral("NOTE"), note(v->performance));
            } else {
                // Reached only with a negative performance and no state, since 0 without a state
                // was skipped above. Neither score nor place is printed.
                ds.setValue(QStringLiteral("PLACE"), QString());
            }
            ds.post();
        }
    }
    displayReport(report);
}

// ---------------------------------------------------------------- before printing

void TDataModulePrintGymnastique::reportBeforePrint(TReportComponent &component)
{
    // The common handling runs first, so the settings below have the last word on visibility and
    // bold.
    TReportDataModule::reportBeforePrint(component);
    if (component.name == QLatin1String("GroupHeaderAssos")) {
        // Set on each call in both directions, so a header hidden for one document shows again in
        // the next grouped one.
        component.visible = bGroupByAssosSportive;
        return;
    }
    TReportMemo *memo = component.asMemo();
    if (!memo)
        return;
    for (const QString &field : NOTE_FIELDS) {
        // The closing quote and bracket are part of the search, so "NOTE_FIXE" doesn't match a
        // memo bound to NOTE_FIXES, nor NOTE_SOL one bound to NOTE_SOL_C.
        if (!memo->text.contains(QLatin1Char('"') + field + QStringLiteral("\"]")))
            continue;
        const QString counted = field + QStringLiteral("_C");
        // Reads the flag of the current row. Bold is also switched off here, otherwise it would
        // carry over from one row to the next. All-around rows have no _C field, so their scores
        // are never bold.
        memo->font.bold =
            ClientDataSetData.hasField(counted) && ClientDataSetData.asString(counted) == QLatin1String("1");
        // The first field found settles the memo; the remaining names aren't tried.
        return;
    }
}
