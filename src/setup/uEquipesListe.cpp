/*
 * Fills and edits the list of teams of igCurrentChampionnat. fillData gathers the details per team
 * in a hash, then lets TEquipes::readInto push each team through TLignesSink into rows, and
 * applies the kept filter again. ajouter and supprimer write first and then refill, while
 * setJuryValues writes and then patches the rows in place. ajouter needs an association from
 * initAssociationEquipe beforehand, since the name is built from its sigle. Row numbers given to
 * the methods index rows with hidden ones counted, which is what visibleRows hands out.
 */
#include "setup/uEquipesListe.h"

#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"

void TEquipesListe::initAssociationEquipe(const QString &sNumec, const QString &sSigle)
{
    // An empty numec leaves the association chosen earlier in place.
    if (isEmptyValue(sNumec))
        return;
    sAssosNumec = sNumec;
    sAssosSigle = sSigle;
}

namespace {

// Each team read becomes a row at once, with its details from the entries.
class TLignesSink : public TBusinessRecordSink<rEquipe> {
public:
    // Both arguments are kept by reference, so the rows and the hash must outlive the sink.
    TLignesSink(QVector<TEquipesListe::rLigne> &rows, const QHash<int, recEquipeDetail> &details)
        : FRows(rows), FDetails(details)
    {
    }
    void addNode(const rEquipe &record) override
    {
        // The reference is good only until rows grows again, so it must not be kept beyond this
        // call.
        rEquipe &e = FRows.emplace_back().equipe;
        e = record;
        // A record that already carries its member count keeps its own details; the hash only
        // completes the others.
        if (e.membres.nombre > 0)
            return;
        const auto it = FDetails.constFind(e.identifiant);
        // A team without details in the hash takes the values of a default record.
        const recEquipeDetail d = it == FDetails.constEnd() ? recEquipeDetail() : *it;
        e.sous_championnat.id = d.sous_championnat.id;
        e.sous_championnat.nom = d.sous_championnat.nom;
        e.membres.nombre = d.membres.nombre;
        e.membres.filles = d.membres.filles;
        e.membres.garcons = d.membres.garcons;
        e.competitions.nombre = d.competitions.nombre;
        e.competitions.libelles = d.competitions.libelles;
        e.inscriptions.nombre = d.inscriptions.nombre;
    }

private:
    QVector<TEquipesListe::rLigne> &FRows;
    const QHash<int, recEquipeDetail> &FDetails;
};

} // namespace

void TEquipesListe::fillData()
{
    rows.clear();
    const TChampionnat &c = igCurrentChampionnat;
    // Owns the entries loaded for this fill and frees them on return; entries supplied through the
    // inscriptions pointer stay with their owner.
    std::unique_ptr<TInscriptions> loaded;
    const TInscriptions *list = inscriptions;
    if (!list) {
        loaded = TInscriptions::createForCurrentChampionnat();
        list = loaded.get();
    }
    const QHash<int, recEquipeDetail> details = list ? getEquipesDetails(*list) : QHash<int, recEquipeDetail>();
    TLignesSink sink(rows, details);
    TEquipes::readInto(&sink, c.data.structure.numec, c.data.identifiant);
    // New rows start visible, so the filter in force has to be applied again after each fill.
    setFilter(FFilter);
}

void TEquipesListe::setFilter(const QString &sFilter)
{
    FFilter = sFilter;
    const QString f = SupprimeAccents(sFilter).trimmed();
    // Name and filter both go through SupprimeAccents and case is ignored; a blank filter shows
    // every row.
    for (rLigne &l : rows)
        l.visible = f.isEmpty() || SupprimeAccents(l.equipe.nom).contains(f, Qt::CaseInsensitive);
}

bool TEquipesListe::shouldRefilter(const QString &sRaw)
{
    // "a" answers false and leaves the list as it is; "ab", an empty text or a single space
    // answers true.
    return sRaw.length() > 1 || sRaw.trimmed().isEmpty();
}

QVector<int> TEquipesListe::visibleRows() const
{
    QVector<int> v;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).visible)
            v << i;
    return v;
}

QString TEquipesListe::nomEquipe(const QString &sSigle, int nNumero, eEquipeType type)
{
    // Sigle "ABC" and number 2 give "ABC 2", or "R - ABC 2" for a relay.
    const QString nom = sSigle + QLatin1Char(' ') + QString::number(nNumero);
    return type == eet_Relais ? QStringLiteral("R - ") + nom : nom;
}

QString TEquipesListe::ajouter(int nNumero)
{
    if (!associationChoisie())
        return QStringLiteral("Vous devez sélectionner une association !");
    if (nNumero == 0)
        return QStringLiteral("Vous devez indiquer un numéro pour l'équipe !");
    const TChampionnat &c = igCurrentChampionnat;
    const int id = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, nomEquipe(sAssosSigle, nNumero, eEquipe),
                                        c.data.structure.numec, c.data.identifiant, EMPTY_INT_ID, 0);
    if (id == EMPTY_INT_ID)
        return {}; // the writer has shown the database message
    // The refill rebuilds rows, so row numbers obtained before the call no longer hold.
    fillData();
    return {};
}

QString TEquipesListe::supprimer(int row)
{
    if (row < 0 || row >= rows.size())
        return {};
    // e points into rows, which fillData clears, so it must not be read after the refill.
    const rEquipe &e = rows.at(row).equipe;
    if (e.membres.nombre > 0)
        return QStringLiteral("Vous devez enlever les élèves de l'équipe avant de la supprimer !");
    if (!supprimerEquipe(e.identifiant))
        return QStringLiteral("L'équipe n'a pas pu être supprimée.");
    fillData();
    return {};
}

bool TEquipesListe::setJuryValues(int nFlag, int nValeur, const QVector<int> &concerned)
{
    const TChampionnat &c = igCurrentChampionnat;
    QVector<int> valid;
    // Row numbers out of range are dropped without failing the call; if none remains, the answer
    // is true and no transaction is opened.
    for (int row : concerned)
        if (row >= 0 && row < rows.size())
            valid << row;
    if (valid.isEmpty())
        return true;
    const bool written = runWritesInTransaction(QStringLiteral("setJuryValues"), [&] {
        for (int row : valid) {
            const int id = rows.at(row).equipe.identifiant;
            if (nFlag != EMPTY_INT_ID)
                mustWrite(updateBonusEquipe(c.data.structure.numec, c.data.identifiant, id, nFlag));
            if (nValeur != EMPTY_INT_ID)
                mustWrite(updateValeurBonusEquipe(c.data.structure.numec, c.data.identifiant, id, nValeur));
        }
    });
    if (!written)
        return false;
    // Reached only after a successful transaction, so the rows on screen do not run ahead of the
    // database.
    for (int row : valid) {
        if (nFlag != EMPTY_INT_ID)
            rows[row].equipe.flag_bonus = nFlag;
        if (nValeur != EMPTY_INT_ID)
            rows[row].equipe.valeur_bonus = nValeur;
    }
    return true;
}

QString TEquipesListe::texteNom(const rEquipe &e, bool bDebug)
{
    QString s = e.nom;
    if (bDebug)
        s += QStringLiteral("[") + QString::number(e.identifiant) + QStringLiteral("]");
    if (e.sous_championnat.id > 0)
        s += QStringLiteral("\n") + e.sous_championnat.nom;
    return s;
}

QString TEquipesListe::texteJury(const rEquipe &e)
{
    const TChampionnat &c = igCurrentChampionnat;
    if (!c.availablesBonusInTeamEnabled())
        return {};
    QString s = c.availablesBonusInTeamStr(e.flag_bonus);
    // The value line appears only for flag 1, and only where the championship allows specific
    // values; zero or less refers the reader to the configuration.
    if (e.flag_bonus == 1 && c.availablesSpecificBonusValuesInTeamEnabled())
        s += e.valeur_bonus <= 0
                 ? QStringLiteral("\nValeur du bonus : cf configuration")
                 : QStringLiteral("\nValeur du bonus : ") + QString::number(e.valeur_bonus) + QStringLiteral(" points");
    return s;
}

QString TEquipesListe::texteCompetitions(const rEquipe &e)
{
    QString s;
    // Only a count of exactly one shows the competition's own label; two or more show the number,
    // zero or less a fixed text.
    if (e.competitions.nombre >= 2)
        s = QString::number(e.competitions.nombre) + QLatin1Char(' ') +
            plurialize(e.competitions.nombre, QStringLiteral("compétition"));
    else if (e.competitions.nombre <= 0)
        s = QStringLiteral("Aucune compétition");
    else
        s = e.competitions.libelles;
    if (e.inscriptions.nombre > 0)
        s += QStringLiteral(" / ") + QString::number(e.inscriptions.nombre) + QStringLiteral(" inscriptions");
    return s;
}

QString TEquipesListe::texteMembres(const rEquipe &e)
{
    return QString::number(e.membres.nombre) + QStringLiteral(" membres");
}

QString TEquipesListe::texteGenres(const rEquipe &e)
{
    if (e.membres.filles && e.membres.garcons)
        return QStringLiteral("Mixte");
    if (e.membres.filles)
        return QStringLiteral("Féminine");
    if (e.membres.garcons)
        return QStringLiteral("Masculine");
    return {};
}

QString TEquipesListe::cleGenres(const rEquipe &e)
{
    // Girls only give "10", boys only "01", a mixed team "11" and a team without members "00", so
    // teams of the same kind share a key.
    return QLatin1String(e.membres.filles ? "1" : "0") + QLatin1String(e.membres.garcons ? "1" : "0");
}
