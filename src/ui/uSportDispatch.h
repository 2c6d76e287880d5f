#pragma once
// The championship commands of the main window, by kind of championship.
// Each sport registers what its kind opens (ui/uSportRegistration); every kind
// uploads through the common upload unless its sport registers one of its own;
// the main window reads this one table and knows no sport. A kind without an
// entry for a command does nothing.
//
// How the main menu presents each kind (which items show, their captions,
// whether teams are managed) is the kind's rules' answer (model/uSportRules).

#include "core/uKindTable.h"
#include "model/uSportRules.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

enum eChampionnatCommande {
    cc_Configuration,         // "Configurer le championnat..."
    cc_Saisie,                // entry of performances, or of arrivals
    cc_Feuilles,              // individual sheets, swim sheets or entry sheets
    cc_Resultats,             // "Edition des résultats..."
    cc_ProgrammePrevisionnel, // the kind's own provisional programme window
    cc_JeunesOfficiels,       // "Jeunes Officiels..."
    cc_CalculAffectations,    // lane assignment simulator
    cc_GestionPoules          // "Gestion des poules..."
};
constexpr int CHAMPIONNAT_COMMANDE_COUNT = int(cc_GestionPoules) + 1;

using TChampionnatAction = std::function<void()>;
// An upload answers true when the results went through.
using TChampionnatUpload = std::function<bool()>;
// The upload of every kind that registered none of its own.
using TChampionnatUploadCommun = std::function<bool(eChampionnatSports)>;

class TSportDispatch {
public:
    void registerAction(eChampionnatSports kind, eChampionnatCommande commande, TChampionnatAction action);
    void registerAction(std::initializer_list<eChampionnatSports> kinds, eChampionnatCommande commande,
                        const TChampionnatAction &action);
    // An empty upload: the kind has none, not even the common one.
    void registerUpload(eChampionnatSports kind, TChampionnatUpload upload);
    void registerUpload(std::initializer_list<eChampionnatSports> kinds, const TChampionnatUpload &upload);
    // The same upload for every kind of that sport.
    void registerUpload(eKindFamily family, const TChampionnatUpload &upload);
    void registerDefaultUpload(TChampionnatUploadCommun upload) { FDefaultUpload = std::move(upload); }

    bool hasAction(eChampionnatSports kind, eChampionnatCommande commande) const;
    // Runs the kind's entry; false (and nothing done) when it has none.
    bool run(eChampionnatSports kind, eChampionnatCommande commande) const;
    bool hasUpload(eChampionnatSports kind) const;
    // The kind's upload, else the common one; false when it has none or the upload failed.
    bool upload(eChampionnatSports kind) const;

    // Back to an empty table (tests).
    void clear();

    // The kind's rules' answer.
    static TChampionnatKindMenus menus(eChampionnatSports kind);
    // Whether the program opens something for that kind and command once its
    // sport is built: until then the command says it is not available; a
    // kind the command does not serve does nothing.
    static bool planned(eChampionnatSports kind, eChampionnatCommande commande);

private:
    std::array<TKindTable<TChampionnatAction>, CHAMPIONNAT_COMMANDE_COUNT> FActions;
    TKindTable<TChampionnatUpload> FUploads;
    TChampionnatUploadCommun FDefaultUpload;
};

// The program's table.
TSportDispatch &sportDispatch();
