#pragma once
// The text pieces every result exporter concatenates into the JSON texts the
// platform receives. Each piece keeps its exact layout (blanks included);
// values are escaped as JSON strings and keep their Unicode, so the bytes of
// an ordinary value are the layout's own.
//
// A whole result text is a JSON array ("[" objects joined by "," "]"); the
// text "[]" means nothing to send.

#include "core/uDateTime.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

class TInscription;
struct rEleve;

// ---- The ordered writer the pieces and the kinds' builders share.

// A value as the body of a JSON string (without its quotes): Qt's JSON
// escaping of quotes, backslashes and control characters; Unicode kept.
QString jsonEscape(const QString &value);

enum eJsonSeparateur {
    js_DeuxPointsBlanc, // ": "
    js_DeuxPoints       // ":"
};

// Members appended in order, each as: blanks, the quoted key, the separator,
// the quoted escaped value, then "," unless it is the last of its object.
class TJsonTexte {
public:
    TJsonTexte &member(int nBlanks, const QString &key, const QString &value, bool bComma = true,
                       eJsonSeparateur sep = js_DeuxPointsBlanc);
    // A member without blanks: "key":"value".
    TJsonTexte &compact(const char *key, const QString &value, bool bComma = true)
    {
        return member(0, QLatin1String(key), value, bComma, js_DeuxPoints);
    }
    // A key filled up on the right with blanks to nWidth characters counting its quotes.
    TJsonTexte &paddedMember(int nBlanks, const QString &key, int nWidth, const QString &value, bool bComma = true);
    // Text written as it is (braces, brackets, pieces made elsewhere).
    TJsonTexte &raw(const QString &text);
    const QString &text() const { return FText; }

private:
    QString FText;
};

// The objects of one result text, in order.
class TJsonTableau {
public:
    void add(const QString &objectText) { FObjects << objectText; }
    bool isEmpty() const { return FObjects.isEmpty(); }
    // "[" + the objects joined by "," + "]"; "[]" when none.
    QString text() const;

private:
    QStringList FObjects;
};

// True for an empty text and for "[]": nothing to send.
bool isJsonResultatVide(const QString &sJson);

// ---- The common pieces.

struct recResultatHeader {
    QString structure_numec;
    int championnat_id = 0;
    QString coord_numec; // "EMPTY_POUR_DEBUG_JSON" when nobody is connected
};

// Empty for a rank of 0 or less, else its digits.
QString exportRang(int nRang);
recResultatHeader resultatHeader();
// The genre-category labels of the pair, blanks removed, joined by ",".
QString resultatGenreCatForCompetitionEpreuve(int nCompetitionId, int nEpreuveId);
// The "inscription_id" member of a platform entry (identifier above 0, local flag 0), else empty.
QString resultatIndividuelInscription(int nInscriptionTessorId, int nFlagLocal);
// The "sschampionnat_id" member of a sub-championship above 0, else empty.
QString resultatIndividuelSousChampionnat(int nSousChampionnatId);
// The student's members: "numec" (with "debug" in debug mode) for a platform
// student, and the "eleve" block for a local student or an edited one.
QString resultatJsonEleve(const QString &sTessorNumec, const QString &sNom, const QString &sPrenom,
                          const QString &sGenre, const QString &sEtablissementNumec, const QString &sAssociationNumec,
                          TDateTime dtNaissance, int nFlagEdit, int nEtat);
QString resultatJsonEleveWithEleve(const rEleve &eleve, int nEtat);
// The connected user's numec, "EMPTY" when nobody is connected.
QString resultatJSONCoordinatorNumec();
// "numec_structure", "numec_etab" and "numec_coord".
QString resultatJSONCoordinator(const QString &sEtablissementNumec);
// The same three members spaced, each key padded so that the colons line up.
TJsonTexte &resultatJSONCoordinatorAligne(TJsonTexte &t, const QString &sEtablissementNumec);
// A member spaced as those (the team's "championnat", a level...).
TJsonTexte &resultatMembreAligne(TJsonTexte &t, const QString &key, const QString &value);
// The spaced "competitions" key and the opening of its array.
QString resultatCompetitionsAligne();
// The body of one team-ranking object (the caller adds its braces).
QString resultatJSONEquipe_Rang(const TInscription &inscription, int nRang, const QString &sTypeEquipe);

// A time as the texts send it, before the writer escapes it: 1'05"20; "0" for no time.
QString exportTempsTexte(int nTemps);
// A distance or a height: 5m20; "0" for none.
QString exportDistanceTexte(int nValeur);
// The "equipe" member of a team or relay object: its name and, for a platform
// team (identifier above 0), its "id".
QString resultatJsonEquipe(const QString &sNom, int nTessorId);

// The "cat" of each competition and event, read once per pair for a whole text.
class TResultatCatCache {
public:
    QString get(int nCompetitionId, int nEpreuveId);

private:
    QHash<QPair<int, int>, QString> FCats;
};

// Writes a result text to "Logs/debug/" in place of sending it: the file
// "YYYYMMDDHHmmss_" + label + "_getJSonExportResultats.txt", one line ended
// by CRLF in Windows-1252, readable by its owner only. Path separators and
// characters a file name cannot hold become "_". Returns the file written,
// empty when nothing could be written.
QString exportResultatsSaveToFile(const QString &sLabel, const QString &sJson);
// The label made safe for a file name.
QString exportResultatsLabelFichier(const QString &sLabel);
