#pragma once
// The kinds of championship and the platform's sports, as the sports register
// them at start-up (each sport's rules library, from its registrar): shared
// code asks here what a kind is instead of naming it. A kind or sport nobody
// registered gets the neutral answers (no family, no facts, the error badge).
//
// A value belongs to whoever registered it first: a kind to its family, a
// family to its platform sport's name, a badge's place to its look, a result
// code to the sport that claimed it. Registering it again is the owner's right
// (a sport's registrar calls its kinds' registration again); another owner is
// refused with std::logic_error, naming both, so that two sports never share a
// value unknowingly.

#include "core/uChampionnatSports.h"

#include <QString>

#include <utility>
#include <vector>

// How the main window shows a kind: one badge of the sports' picture list.
struct TKindBadge {
    // Its place in the list, which kinds of one look (text and colour) share; -1: the registry gives
    // it the place of a badge of the same look, or the first place no badge holds after the error badge.
    int index = -1;
    QString text; // drawn on the badge, "\n" between lines
    unsigned rgb = 0x9e9e9e;
};

// What a kind has besides its classification.
struct TKindFacts {
    bool epreuves = true;           // events of its own (not the competition alone)
    bool dossard = false;           // bibs
    bool relais = false;            // relays
    bool relaisSecondEssai = false; // a relay's second attempt
    bool points = false;            // points tables
    bool sousChampionnat = false;   // sub-championships
    bool programme = false;         // the provisional programme
};

// How a championship of the kind's sport selects it: the first registered kind
// of the sport whose type, mode and title match is the championship's kind.
struct TKindSelection {
    unsigned types = 0; // bits (1 << type) of the types (model's eTypeSport) that select it; 0: any
    int mode = 0;       // the mode (model's eModeSport) that selects it; 0: any
    QString titre;      // selected by a title holding this text (upper case), whatever the type; empty: no
};

struct TKindDescription {
    eChampionnatSports kind = cs_None;
    eKindFamily family = kf_None;
    QString nom; // the kind's French name, for messages
    TKindSelection selection;
    TKindFacts facts;
    TKindBadge badge;
    // The participant states the legend of its prints lists, in order; empty: abandon, absent,
    // disqualified, out of competition, non-starter.
    std::vector<int> etatsLegende;
};

// A sport of the platform: its identifier comes with the user's profile and is
// kept in the workstation settings (PARAMETRES).
struct TSportPlateforme {
    eKindFamily family = kf_None;
    QString nom;
    QString profil;       // the member of the login profile that holds the identifier
    QString parametre;    // its key in PARAMETRES
    int defaut = 0;       // the identifier when the setting is missing, 0 or not a number
    int defautProfil = 0; // the identifier when the profile gives none (0: none)
    // Its place in the "sports" field of the platform's requests (1 first), which the platform
    // reads by position; 0: its identifier is not sent.
    int rangRequetes = 0;
};

// A second registration of a value by its owner replaces the first, keeping its place: kinds are
// classified in the order they were first registered. A kind of another family, a family under
// another name, a place in the "sports" field or a badge's place of another look raises
// std::logic_error; nothing is registered then.
void registerKind(const TKindDescription &description);
void registerSportPlateforme(const TSportPlateforme &sport);
// The result codes nPremier to nDernier are the sport's (by its name): a code another sport claimed
// raises std::logic_error. The bib (1) and the common codes (9801 to 9999) are claimed by no sport.
// `noms`: the names the satellite results file gives some of them (convertTypeResultatToStr); a
// name of a code outside the block raises std::logic_error.
void registerResultatCodes(const QString &sport, int nPremier, int nDernier,
                           const std::vector<std::pair<int, QString>> &noms = {});
// What a result code's value holds, as the letters of its constant's name say: INT a decimal integer,
// TIM a date and time "YYYYMMDDHHmmsszzz"; any other code a text of its sport's making. The values a
// satellite results file brings are checked against it.
enum eResultatForme { rf_Texte, rf_Entier, rf_DateHeure };
struct TResultatForme {
    int premier = 0;
    int dernier = 0;
    eResultatForme forme = rf_Texte;
};
// The forms of the sport's codes, replacing those it gave before; a span outside the codes it
// claimed raises std::logic_error. The bib and the common codes have theirs from the start.
void registerResultatFormes(const QString &sport, const std::vector<TResultatForme> &formes);
// Tests: take out what they registered.
void unregisterKind(eChampionnatSports kind);
void unregisterSportPlateforme(eKindFamily family);
void unregisterResultatCodes(const QString &sport);

const std::vector<TKindDescription> &registeredKinds();
// The registered kinds of that family, in their order.
std::vector<eChampionnatSports> kindsOfFamily(eKindFamily family);
// Ordered by family value.
const std::vector<TSportPlateforme> &registeredSportsPlateforme();
// The families whose identifiers the "sports" field sends, in its order.
std::vector<eKindFamily> familiesRequetes();
// The name of whoever claimed the result code; empty when nobody did.
QString resultatCodeSport(int nCode);
// The name its sport gave the result code; empty when none did.
QString resultatCodeNom(int nCode);
// The form its sport gave the result code; rf_Texte when none did.
eResultatForme resultatCodeForme(int nCode);

// nullptr when no sport registered it.
const TKindDescription *kindDescription(eChampionnatSports kind);
const TSportPlateforme *sportPlateforme(eKindFamily family);
const TSportPlateforme *sportPlateformeByParametre(const QString &parametre);

// What the kind is: its description, or the neutral one (no family, the error
// badge, events only) for a kind no sport registered. Never throws.
const TKindDescription &sportOf(eChampionnatSports kind);
bool isKindRegistered(eChampionnatSports kind);
// The kind's name for messages ("Type de championnat inconnu" for one not registered).
QString kindNom(eChampionnatSports kind);
// What the user reads when an action needs a kind no sport registered.
QString kindInconnuMessage();

// Grows at each change of the registry (what is built from it is rebuilt).
int kindRegistryGeneration();
