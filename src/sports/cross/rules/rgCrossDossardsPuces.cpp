/*
 * Turns cross entries into a semicolon-separated chip-bib file, and reads such a file back as
 * places, states and arrival times. The import works in stages: read and count the lines, judge
 * each against the entries, store the values in one call, then change the entries in memory only
 * if that call succeeded. Both directions share the column order, the state codes and
 * crossPucesChamp, so a change on one side has to be matched on the other. A refusal of the file
 * comes before any line is judged, while a bad line is reported and the rest go on.
 */
#include "sports/cross/rules/rgCrossDossardsPuces.h"

#include "core/aParametres.h"
#include "core/aResultats.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uFileTools.h"
#include "core/uSortedStringList.h"
#include "core/uTools.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/TIniFile.h"
#include "rules/rgSortCompetitions.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/cross/rules/uCrossTemps.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// ligneExportee builds exactly this many fields and the import refuses a line with any other
// count. The import reads columns 0, 2, 4, 5, 6 and 15 by position.
constexpr int NB_CHAMPS = 16;
const QString CRLF = QStringLiteral("\r\n");

// Used in both directions: the export finds the code from etat, the import finds etat from the
// code, and libelle goes into the feedback.
const struct {
    int etat;
    const char *code;
    const char *libelle;
} ETATS[] = {
    {PARTICIPANT_ETAT_NON_PARTANT, "NP", "NON PARTANT"},     {PARTICIPANT_ETAT_ABANDON, "ABD", "ABANDON"},
    {PARTICIPANT_ETAT_DISQUALIFIE, "DSQ", "DISQUALIFIE"},    {PARTICIPANT_ETAT_NON_CLASSE, "NC", "NON CLASSE"},
    {PARTICIPANT_ETAT_HORS_CONCOURS, "HC", "HORS CONCOURS"},
};

using TCourse = std::pair<int, int>; // competition, event

// The races numbered from 1 by start time, then competition and event sort
// texts; a pair whose key another holds already gets none.
QHash<TCourse, int> numerosCourses(const TCompetitions &competitions)
{
    // Ignoring a second race with an equal key keeps the numbers consecutive, since it takes no
    // position in the list.
    TSortedStringList<TCourse> ordre(TDuplicates::Ignore);
    for (int i = 0; i < competitions.list.count(); ++i) {
        const rCompetition &c = competitions.item(i)->data;
        ordre.add(dateTimeToSort(c.date_heure_debut) + getSortCompetitionString(c.libelle) +
                      getSortEpreuveString(c.epreuve.value),
                  {c.identifiant, c.epreuve.id});
    }
    QHash<TCourse, int> numeros;
    for (int n = 0; n < ordre.count(); ++n)
        numeros.insert(ordre.object(n), n + 1);
    return numeros;
}

QString classementExporte(const rInscription &e)
{
    // A state wins over a place: an entry with rang 3 that abandoned exports "ABD". A state absent
    // from ETATS exports a blank, which the import refuses as having no place.
    if (crossOf(e).etat != 0) {
        for (const auto &s : ETATS)
            if (s.etat == crossOf(e).etat)
                return QLatin1String(s.code);
        return QString();
    }
    return crossOf(e).rang > 0 ? QString::number(crossOf(e).rang) : QString();
}

QString tempsExporte(const rInscription &e, TDateTime debut)
{
    return isDateNulle(debut) ? QString() : crossTempsTexte(debut, crossOf(e).date_heure_arrivee);
}

QString ligneExportee(const rInscription &e, const QString &numeroCourse, TDateTime debut)
{
    rEleveCategories categories = e.eleve.categories;
    const QStringList champs = {
        classementExporte(e),
        e.competition.libelle,
        leadPrefixeIntChar(e.competition.id, 5) + leadPrefixeIntChar(e.epreuve.id, 5),
        numeroCourse,
        QString::number(e.common.dossard),
        e.eleve.nom,
        e.eleve.prenom,
        dateDisplay(e.eleve.date_naissance),
        e.eleve.genre.libelle_court,
        getEleveCategorieLibelle(e.eleve.numec_eleve, categories, true),
        e.eleve.association.sigle,
        e.eleve.association.nom,
        e.eleve.association.ville,
        e.equipe.nom,
        e.relais.nom,
        tempsExporte(e, debut),
    };
    // Cleaned before joining: a ";" inside a club name would otherwise make a seventeenth field,
    // and the import would refuse the line.
    QStringList propres;
    propres.reserve(champs.size());
    for (const QString &c : champs)
        propres << crossPucesChamp(c);
    return propres.join(QLatin1Char(';'));
}

// A field that is a whole number written in decimal digits alone, blanks
// around allowed; nothing for any other text ("-1", "1e3", "12 a") and above max.
std::optional<qint64> nombre(const QString &text, qint64 max)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Leading zeros are accepted, so "0001200007" gives 1200007. The bound is tested after each
    // digit: with INT_MAX, "2147483648" gives nothing.
    qint64 v = 0;
    for (const QChar c : t) {
        // QChar::isDigit would also accept digits of other scripts, for which subtracting '0' does
        // not give the value.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        if (v > max)
            return std::nullopt;
    }
    return v;
}

// The characters of a line, a pair of surrogates counting one.
qsizetype caracteres(const QString &text)
{
    return text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

QString nomPrenom(const rInscription &e)
{
    return e.eleve.nom + QLatin1Char(' ') + e.eleve.prenom;
}

QString ligne(int n)
{
    return QStringLiteral("Ligne %1").arg(n);
}

QString erreur(int n, const QString &text)
{
    return ligne(n) + QStringLiteral("[ERROR] : ") + text;
}

QString succes(int n, const QString &text)
{
    return ligne(n) + QStringLiteral("[SUCCES] : ") + text;
}

// One line of the file, once read.
struct TLigneLue {
    int numero = 0;
    QStringList champs;
    std::optional<qint64> course; // column 2
    int dossard = 0;              // column 4; 0 when it is no bib number
    bool tropLongue = false;
};

// The most bytes a line within the limit can take: 4 a character in UTF-8.
constexpr qsizetype CROSS_PUCES_LIGNE_OCTETS = qsizetype(CROSS_PUCES_LIGNE_MAX) * 4;

// The lines of a device, ended by CR LF, LF or CR alone, read a block at a
// time; what a line holds past the bytes of the limit is dropped and the line
// marked, or, asked so, the reading stops there.
class TLignesPuces {
public:
    // The device is borrowed: it must be open for reading and outlive the reader.
    explicit TLignesPuces(QIODevice &in) : FIn(in) {}
    // false once the device is read
    bool next(QByteArray &ligne, bool &bTropLongue, bool bArretALaLimite = false)
    {
        ligne.clear();
        bTropLongue = false;
        bool bLue = false;
        for (;;) {
            // The block and the position survive between calls, so one line may span two blocks
            // and one block may hold many lines.
            if (FPos >= FBloc.size()) {
                FBloc = FIn.read(1 << 16);
                FPos = 0;
                FLus += FBloc.size();
                // bLue separates a last line without an ending from the plain end of the device:
                // "a LF b" and "a LF b LF" both give two lines, then false.
                if (FBloc.isEmpty())
                    return bLue; // a last line without its end
            }
            const char c = FBloc.at(FPos++);
            // The CR has already ended the line, so an LF right after it is skipped instead of
            // giving an empty line. The flag is a member because the pair may fall across two
            // calls or two blocks.
            if (FApresCR) {
                FApresCR = false;
                if (c == '\n')
                    continue;
            }
            if (c == '\r' || c == '\n') {
                FApresCR = c == '\r';
                return true;
            }
            bLue = true;
            // Bytes past the cap are read but not kept: memory stays bounded, yet the line's end
            // is still found and the numbering of the following lines stays right.
            if (ligne.size() < CROSS_PUCES_LIGNE_OCTETS) {
                ligne.append(c);
                continue;
            }
            bTropLongue = true;
            // This leaves the reader in the middle of a line, and the next call would return the
            // remainder as a line of its own. The caller therefore has to give up the file, as run
            // does.
            if (bArretALaLimite)
                return true;
        }
    }
    // The bytes taken from the device so far: a device of unknown size is read no further than a file may be.
    qint64 lus() const { return FLus; }

private:
    QIODevice &FIn;
    QByteArray FBloc;
    qsizetype FPos = 0;
    qint64 FLus = 0;
    bool FApresCR = false;
};

// A line past the limit in characters, as decoded.
bool tropLongue(const QString &ligne)
{
    // The byte cap alone would let a line of one-byte characters reach four times the limit; this
    // count on the decoded text is the exact test.
    return caracteres(ligne) > CROSS_PUCES_LIGNE_MAX;
}

// Values waiting to be stored for one entry. The pointer leads into the caller's TInscriptions,
// whose items must stay in place until the import returns.
struct TEcriture {
    rInscription *inscription;
    int rang, etat;
    TDateTime arrivee;
};

// A line's outcome: its feedback, and what it writes once the file is read.
struct TIssue {
    QStringList feedback;
    int numero = 0;
    std::vector<TEcriture> ecritures;
};

// Serves one file: the indexes are built from the entries at construction, and FLignesParDossard
// grows as lines are read without being reset, so a second file needs a new object.
class TImport {
public:
    TImport(TInscriptions &inscriptions, const TCompetitions &competitions)
        : FInscriptions(inscriptions), FCompetitions(competitions)
    {
        for (int i = 0; i < inscriptions.count(); ++i) {
            rInscription &e = inscriptions.item(i)->data;
            if (e.flag_actif != INSCRIPTION_ETAT_ACTIVE)
                continue;
            if (e.common.dossard > 0) {
                const QString k = courseKey(e.competition.id, e.epreuve.id, e.common.dossard);
                // The first active entry of a race and bib is kept; later ones with the same key
                // are ignored.
                if (!FParCourseDossard.contains(k))
                    FParCourseDossard.insert(k, &e);
            }
            // Outside the bib test, so that a relay member without a bib is still found when the
            // relay's result is written.
            if (e.relais.id > 0)
                FRelais[courseKey(e.competition.id, e.epreuve.id, e.relais.id)].push_back(&e);
        }
        // the first entry of each bib, in list order
        for (int i = inscriptions.count() - 1; i >= 0; --i) {
            rInscription &e = inscriptions.item(i)->data;
            // insert replaces an existing value, so walking the list backwards leaves the earliest
            // entry in place.
            if (e.flag_actif == INSCRIPTION_ETAT_ACTIVE && e.common.dossard > 0)
                FParDossard.insert(e.common.dossard, &e);
        }
    }

    // Returns either refus, with no value stored, or the feedback of the lines.
    rCrossPucesImport run(QIODevice &in, const QString &sFileName)
    {
        const QString fichier = sFileName.isEmpty()
                                    ? QStringLiteral("Le fichier")
                                    : QStringLiteral("Le fichier ") + QDir::toNativeSeparators(sFileName);
        const QString rien = QStringLiteral(" : aucun résultat n'a été importé.");
        rCrossPucesImport r;
        const QString limite = megabytesText(CROSS_PUCES_TAILLE_MAX, eSizeRounding::Down);
        // A sequential device cannot give its full size in advance; for that case the running
        // count of lus() below does the check.
        if (!in.isSequential() && in.size() > CROSS_PUCES_TAILLE_MAX) {
            r.refus = fichier +
                      QStringLiteral(" est trop volumineux pour un fichier de dossards pucés (%1, %2 au plus)")
                          .arg(megabytesText(in.size(), eSizeRounding::Up), limite) +
                      rien;
            return r;
        }
        TLignesPuces lecteur(in);
        std::vector<TLigneLue> lues;
        QByteArray brut;
        bool bTropLongue = false, bDonnees = false, bEntete = false;
        // the header is read no further than the limit: a file without line end is no chip file
        for (int numero = 1; lecteur.next(brut, bTropLongue, numero == 1); ++numero) {
            if (lecteur.lus() > CROSS_PUCES_TAILLE_MAX) {
                r.refus =
                    fichier +
                    QStringLiteral(" est trop volumineux pour un fichier de dossards pucés (plus de %1)").arg(limite) +
                    rien;
                return r;
            }
            if (numero == 1) {
                // The first line is taken as the header whatever its text: its length is checked,
                // and it is not imported.
                if (bTropLongue || tropLongue(decodeWindowsText(brut))) {
                    r.refus = fichier +
                              QStringLiteral(" n'est pas un fichier de dossards pucés (sa première ligne dépasse %1 "
                                             "caractères)")
                                  .arg(CROSS_PUCES_LIGNE_MAX) +
                              rien;
                    return r;
                }
                bEntete = !brut.trimmed().isEmpty();
                continue;
            }
            if (numero > CROSS_PUCES_LIGNES_MAX + 1) {
                r.refus = fichier +
                          QStringLiteral(" compte plus de %1 lignes, plus qu'aucun championnat n'en "
                                         "demande")
                              .arg(CROSS_PUCES_LIGNES_MAX) +
                          rien;
                return r;
            }
            // Blank lines are kept too, so numbers match the file; next to real data, each is
            // reported as one field found instead of 16.
            bDonnees = bDonnees || !brut.trimmed().isEmpty();
            lues.push_back(lue(numero, brut, bTropLongue));
        }
        if (!bDonnees) {
            r.refus = fichier +
                      (bEntete ? QStringLiteral(" ne contient que sa ligne d'en-tête") : QStringLiteral(" est vide")) +
                      rien;
            return r;
        }
        std::vector<TIssue> issues;
        issues.reserve(lues.size());
        // Judging waits until the whole file is read, because the counts in FLignesParDossard must
        // be final: of two lines with the same race and bib, the first is refused as well as the
        // second.
        for (const TLigneLue &l : lues)
            issues.push_back(traite(l));
        r.feedback = ecrit(issues);
        return r;
    }

private:
    TLigneLue lue(int numero, const QByteArray &brut, bool bTropLongue)
    {
        TLigneLue l;
        l.numero = numero;
        // A cut line is not decoded: the cut may fall inside a character, and traite refuses the
        // line without looking at its fields.
        const QString texte = bTropLongue ? QString() : decodeWindowsText(brut);
        l.tropLongue = bTropLongue || tropLongue(texte);
        if (!l.tropLongue) {
            l.champs = texte.split(QLatin1Char(';'));
            if (l.champs.size() == NB_CHAMPS) {
                l.course = nombre(l.champs.at(2), LLONG_MAX / 10);
                // Text that is no number, or one above INT_MAX, becomes 0, which traite refuses
                // while quoting the field as written.
                l.dossard = int(nombre(l.champs.at(4), INT_MAX).value_or(0));
                // Counted by value, so "45" and "045" in the same race are one bib. The same bib
                // in two races is counted apart.
                if (l.dossard > 0 && l.course)
                    ++FLignesParDossard[courseKey(*l.course, l.dossard)];
            }
        }
        return l;
    }

    TInscriptions &FInscriptions;
    const TCompetitions &FCompetitions;
    QHash<int, rInscription *> FParDossard;
    QHash<QString, rInscription *> FParCourseDossard;
    QHash<QString, std::vector<rInscription *>> FRelais;
    QHash<QString, int> FLignesParDossard;

    // The bar keeps the parts distinct: without it, 1 then 23 and 12 then 3 would give the same
    // key.
    static QString courseKey(qint64 a, qint64 b, qint64 c)
    {
        return QString::number(a) + QLatin1Char('|') + QString::number(b) + QLatin1Char('|') + QString::number(c);
    }
    // Column 2 stays whole here: race 1200007 with bib 45 gives "1200007|0|45". Only
    // FLignesParDossard uses this form, so it need not match the keys built from the entries.
    static QString courseKey(qint64 course, int dossard) { return courseKey(course, 0, dossard); }

    // Judges one line, from its shape to its race and runner, then its values, and stops at the
    // first failure with one message and nothing to write. Nothing is stored here: a success text
    // is provisional, and is replaced if the store later refuses.
    TIssue traite(const TLigneLue &l)
    {
        TIssue r;
        r.numero = l.numero;
        const int n = l.numero;
        if (l.tropLongue) {
            r.feedback << erreur(
                n, QStringLiteral("ligne trop longue (plus de %1 caractères) !").arg(CROSS_PUCES_LIGNE_MAX));
            return r;
        }
        if (l.champs.size() != NB_CHAMPS) {
            r.feedback << erreur(
                n, QStringLiteral("%1 champ(s) trouvé(s) au lieu de %2 !").arg(l.champs.size()).arg(NB_CHAMPS));
            return r;
        }
        const QString dossardTexte = l.champs.at(4);
        if (l.dossard <= 0) {
            r.feedback << erreur(n, QStringLiteral("numéro de dossard incorrect \"%1\" !").arg(dossardTexte));
            return r;
        }
        if (!l.course) {
            r.feedback << erreur(n, QStringLiteral("identifiant de la course incorrect \"%1\" !").arg(l.champs.at(2)));
            return r;
        }
        const QString dossard = QString::number(l.dossard);
        if (FLignesParDossard.value(courseKey(*l.course, l.dossard)) > 1) {
            r.feedback << erreur(
                n, QStringLiteral("dossard \"%1\" présent plusieurs fois dans le fichier !").arg(dossard));
            return r;
        }
        // Undoes the export's pair of five-digit ids: 1200007 gives competition 12 and event 7.
        // The competition stays 64-bit because the column can exceed an int, and a narrowed value
        // could match another id.
        const qint64 competition = *l.course / 100000;
        const int epreuve = int(*l.course % 100000);
        // bibs are per race: the line's race first
        rInscription *e = FParCourseDossard.value(courseKey(competition, epreuve, l.dossard));
        // An entry found by bib alone is of another race, or the first lookup would have had it,
        // so the race test below refuses it. The effect is a message about the race rather than
        // about an unknown bib.
        if (!e)
            e = FParDossard.value(l.dossard);
        if (!e) {
            r.feedback << erreur(n,
                                 QStringLiteral("aucune inscription avec ce numéro de dossard \"%1\" !").arg(dossard));
            return r;
        }
        if (e->competition.id != competition || e->epreuve.id != epreuve) {
            r.feedback << erreur(n, QStringLiteral("identifiant de la course n'est pas identique !"));
            return r;
        }
        // compared with the name as the export writes it
        const QString local =
            (crossPucesChamp(e->eleve.nom) + QLatin1Char(' ') + crossPucesChamp(e->eleve.prenom)).toUpper();
        const QString importe = (l.champs.at(5) + QLatin1Char(' ') + l.champs.at(6)).toUpper();
        // A single space is what two empty name columns give, so a line without a name is matched
        // on race and bib alone. Otherwise only case is ignored: a different accent or an extra
        // space is refused.
        if (importe != QStringLiteral(" ") && importe != local) {
            r.feedback << erreur(n, QStringLiteral("l'élève \"%1\" ne correspond pas \"%2\"  !").arg(local, importe));
            return r;
        }
        const QString classement = l.champs.at(0).trimmed();
        if (classement.isEmpty()) {
            r.feedback << erreur(n, QStringLiteral("Pas de classement !"));
            return r;
        }
        const QString pour = QStringLiteral(" pour le dossard \"%1\" - %2").arg(dossard, nomPrenom(*e));
        // The match is exact, so "abd" is no state and fails below as a place. For a state the
        // time column is not read, and the entry gets EMPTY_INT_ID as place and a default
        // TDateTime as arrival.
        for (const auto &s : ETATS)
            if (classement == QLatin1String(s.code)) {
                r.feedback << succes(n, QLatin1String(s.libelle) + pour);
                ecrit(r, *e, EMPTY_INT_ID, s.etat, TDateTime());
                return r;
            }
        const int place = int(nombre(classement, INT_MAX).value_or(0));
        if (place <= 0) {
            r.feedback << erreur(n, QStringLiteral("pas de classement"));
            return r;
        }
        // a time that is no run time is refused even where the race's start leaves it unused
        const bool bTemps = !l.champs.at(15).trimmed().isEmpty();
        // A blank and a time of zero both give 0 seconds, so bTemps is what tells them apart
        // further down.
        const qint64 secondes = bTemps ? crossPucesTempsSecondes(l.champs.at(15)) : 0;
        if (secondes < 0) {
            r.feedback << erreur(n, QStringLiteral("temps incorrect \"%1\" !").arg(l.champs.at(15)));
            return r;
        }
        const TDateTime debut = FCompetitions.getDateDebut(e->competition.id, e->epreuve.id);
        TDateTime arrivee;
        // A run time needs a start to become an arrival; without one, the current time is used.
        // With a start at 10:00:00, 12'05" is 725 seconds and gives 10:12:05.
        if (isDateNulle(debut)) {
            r.feedback << succes(n, QStringLiteral("Aucune information de temps ou heure de saisie disponible !"));
            arrivee = TDateTime::fromDateTime(appClock().currentDateTime());
        } else if (bTemps) {
            r.feedback << succes(n, QStringLiteral("Renseignement temps réalisé") + pour);
            arrivee = TDateTime::fromDateTime(debut.toDateTime().addSecs(secondes));
        } else {
            r.feedback << succes(n, QStringLiteral("Renseignement de l'heure de saisie") + pour);
            arrivee = debut;
        }
        ecrit(r, *e, place, PARTICIPANT_ETAT_NONE, arrivee);
        return r;
    }

    // An ordinary relay's values are every member's.
    void ecrit(TIssue &r, rInscription &e, int rang, int etat, TDateTime arrivee)
    {
        // In an ordinary relay the group found always contains this entry, since the constructor
        // indexed each active member. Runners outside a relay, or in an inclusive one, are written
        // alone.
        std::vector<rInscription *> cibles{&e};
        if (e.competition.is_relais && e.relais.id > 0 && !isCompetitionRelaisCrossInclusif(e.competition.libelle))
            cibles = FRelais.value(courseKey(e.competition.id, e.epreuve.id, e.relais.id));
        for (rInscription *c : cibles) {
            r.feedback << QStringLiteral("       -> maj des données pour ") + nomPrenom(*c);
            r.ecritures.push_back({c, rang, etat, arrivee});
        }
    }

    // Stores the values of the whole file in a single call, so the lines share one verdict: on
    // failure, each line that had something to write reports the refusal, and the others keep
    // their own error.
    QStringList ecrit(const std::vector<TIssue> &issues)
    {
        QVector<recResultatValeur> valeurs;
        for (const TIssue &i : issues)
            for (const TEcriture &w : i.ecritures) {
                const rInscription &e = *w.inscription;
                const auto add = [&](int code, const QString &valeur) {
                    valeurs.append(
                        {e.eleve.numec_eleve, e.structure.numec, e.competition.id, EMPTY_INT_ID, code, valeur});
                };
                // Three values per entry, so an ordinary relay of four members adds twelve.
                add(TYPE_RESULTAT_CROSS_INT_RANG, QString::number(w.rang));
                add(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, dateTimeToYYYYMMDDHHmmsszzz(w.arrivee));
                add(TYPE_RESULTAT_CROSS_INT_ETAT, QString::number(w.etat));
            }
        // With nothing to write, the store is not called and ok is true, which lets the error
        // messages through unchanged.
        const bool ok = valeurs.isEmpty() || insertOrUpdateResultats(valeurs);
        QStringList feedback;
        int nErreurs = 0, nEcrites = 0;
        bool bCoupe = false;
        for (const TIssue &i : issues) {
            // Counted before the limit is tested, so the totals in the closing line cover the
            // whole file. A relay line counts once, whatever its number of members.
            if (ok && !i.ecritures.empty())
                ++nEcrites;
            else
                ++nErreurs;
            if (feedback.size() >= CROSS_PUCES_FEEDBACK_MAX) {
                bCoupe = true;
                continue;
            }
            if (ok || i.ecritures.empty()) {
                feedback << i.feedback;
                continue;
            }
            feedback << erreur(i.numero, QStringLiteral("l'enregistrement a été refusé, rien n'a été écrit !"));
        }
        // One line can bring several texts, so the last one may pass the limit without bCoupe
        // being set. The closing line comes on top of the limit.
        if (bCoupe || feedback.size() > CROSS_PUCES_FEEDBACK_MAX) {
            feedback = feedback.mid(0, CROSS_PUCES_FEEDBACK_MAX);
            feedback << QStringLiteral("... compte rendu arrêté à %1 lignes : sur %2 lignes lues, %3 importée(s), %4 "
                                       "en erreur.")
                            .arg(CROSS_PUCES_FEEDBACK_MAX)
                            .arg(issues.size())
                            .arg(nEcrites)
                            .arg(nErreurs);
        }
        // The entries follow the store: after a refusal they keep their former place, state and
        // arrival.
        if (ok)
            for (const TIssue &i : issues)
                for (const TEcriture &w : i.ecritures) {
                    crossOf(*w.inscription).rang = w.rang;
                    crossOf(*w.inscription).etat = w.etat;
                    crossOf(*w.inscription).date_heure_arrivee = w.arrivee;
                }
        return feedback;
    }
};

} // namespace

QString crossDossardsPucesFileName(const QDateTime &now)
{
    // The stamp stops at the second, so two exports within the same second get the same name.
    return QStringLiteral("cross_export_dossard_puces_") + now.toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral(".csv");
}

QString crossPucesChamp(const QString &text)
{
    QString t = text;
    // Each separator is replaced by one character, not removed: "A;B" becomes "A,B", and a CR LF
    // pair becomes two spaces.
    t.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The round trip gives the text as the file can hold it, so the import compares like with like
    // even for a name with characters missing from Windows-1252.
    return fromWindows1252(toWindows1252(t));
}

// Gives 0 for a blank and -1 for anything refused, so a caller that must tell a blank from a zero
// time tests the text itself.
qint64 crossPucesTempsSecondes(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // as the export writes it: hours only when there are some, seconds on two digits
    static const QRegularExpression temps(QStringLiteral("^(?:([0-9]{1,6})h)?([0-9]{1,6})'([0-9]{1,2})\"?$"));
    const QRegularExpressionMatch m = temps.match(t);
    if (!m.hasMatch())
        return -1;
    const bool bHeures = m.hasCaptured(1);
    const qint64 h = bHeures ? m.captured(1).toLongLong() : 0;
    const qint64 mn = m.captured(2).toLongLong();
    const qint64 s = m.captured(3).toLongLong();
    // Minutes may pass 59 only when no hours are given: 75'10" is 4510 seconds, while 1h75'10" is
    // refused.
    if (s >= 60 || (bHeures && mn >= 60))
        return -1;
    // beyond a few days it is no run time
    constexpr qint64 MAX = 10LL * 24 * 3600;
    // Six digits of hours times 3600 exceed an int, hence the 64-bit values. The longest time
    // accepted is 864000 seconds.
    const qint64 total = h * 3600 + mn * 60 + s;
    return total > MAX ? -1 : total;
}

QByteArray dossardsPucesExportData(const TInscriptions &inscriptions, const TCompetitions &competitions)
{
    const QHash<TCourse, int> numeros = numerosCourses(competitions);
    std::vector<const rInscription *> actives;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &e = inscriptions.item(i)->data;
        if (e.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            actives.push_back(&e);
    }
    // Sorted on the same four fields as the comparison below, because std::unique removes only
    // neighbours. Being stable, the sort leaves the first of equal entries in list order as the
    // one written.
    std::stable_sort(actives.begin(), actives.end(), [](const rInscription *a, const rInscription *b) {
        return std::tuple(a->competition.id, a->epreuve.id, a->common.dossard, a->identifiant) <
               std::tuple(b->competition.id, b->epreuve.id, b->common.dossard, b->identifiant);
    });
    // an entry met on several days is written once
    actives.erase(std::unique(actives.begin(), actives.end(),
                              [](const rInscription *a, const rInscription *b) {
                                  return a->competition.id == b->competition.id && a->epreuve.id == b->epreuve.id &&
                                         a->common.dossard == b->common.dossard && a->identifiant == b->identifiant;
                              }),
                  actives.end());
    QString text = CROSS_PUCES_ENTETE + CRLF;
    // A race without a number is written with 0; the import does not read that column.
    for (const rInscription *e : actives)
        text += ligneExportee(*e, QString::number(numeros.value({e->competition.id, e->epreuve.id}, 0)),
                              competitions.getDateDebut(e->competition.id, e->epreuve.id)) +
                CRLF;
    return toWindows1252(text);
}

rCrossPucesImport dossardsPucesImport(QIODevice &in, const QString &sFileName, TInscriptions &inscriptions,
                                      const TCompetitions &competitions)
{
    // The import object lives for this call only, while its pointers lead into inscriptions, which
    // it updates when the store succeeds.
    return TImport(inscriptions, competitions).run(in, sFileName);
}

QStringList dossardsPucesImportData(const QByteArray &data, TInscriptions &inscriptions,
                                    const TCompetitions &competitions)
{
    // QBuffer takes a pointer to a non-const array. QByteArray shares its data, so this copy
    // duplicates no bytes as long as it is only read.
    QByteArray copie = data;
    QBuffer buffer(&copie);
    buffer.open(QIODevice::ReadOnly);
    const rCrossPucesImport r = dossardsPucesImport(buffer, QString(), inscriptions, competitions);
    // A refusal comes back in the same form as the feedback, as a list of one line.
    return r.refus.isEmpty() ? r.feedback : QStringList{r.refus};
}

QString getCrossDossardPuceDirectory()
{
    QString dir = getParametre(PARAM_CROSS_DOSSARD_PUCE_DIRECTORY).trimmed();
    // The empty test is needed because QDir takes an empty path as the current directory, which
    // exists. A folder that is no longer there, such as one on an unplugged drive, also falls back
    // to the temporary files.
    if (dir.isEmpty() || !QDir(dir).exists())
        return GetCommonAppDataDirectoryTempFiles();
    return dir;
}
