#pragma once
// The championship commands of the main window, by kind of championship.
// Each sport registers what its kind opens or uploads (ui/uSportRegistration);
// the main window reads this one table and knows no sport. A kind without an
// entry for a command does nothing.
//
// The table also carries how the main menu presents each kind (which items
// show, their captions, whether teams are managed).

#include "core/uKindTable.h"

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

// How teams are managed by a kind ("Liste des équipes...").
enum eEquipesGestion {
    eg_Aucune,
    eg_Toujours,
    eg_SelonParametre // when the championship's team type is not "NONE"
};

// How the main menu presents a kind.
struct TChampionnatKindMenus {
    bool feuillesVisible = false;
    QString feuillesCaption; // empty: the caption is left as it is
    bool equipesVisible = false;
    bool resultatsVisible = false;
    bool saisieArrivees = false; // "Saisie des arrivées..." rather than the performances
    bool jeunesOfficielsVisible = false;
    bool raquette = false;                    // the pool and draw items
    bool programmePrevisionnelPropre = false; // the kind has its own programme window
    bool associationsSportives = false;       // "Liste des associations sportives...", decided at creation
    eEquipesGestion equipes = eg_Aucune;
};

using TChampionnatAction = std::function<void()>;
// An upload answers true when the results went through.
using TChampionnatUpload = std::function<bool()>;

class TSportDispatch {
public:
    void registerAction(eChampionnatSports kind, eChampionnatCommande commande, TChampionnatAction action);
    void registerAction(std::initializer_list<eChampionnatSports> kinds, eChampionnatCommande commande,
                        const TChampionnatAction &action);
    void registerUpload(eChampionnatSports kind, TChampionnatUpload upload);
    void registerUpload(std::initializer_list<eChampionnatSports> kinds, const TChampionnatUpload &upload);

    bool hasAction(eChampionnatSports kind, eChampionnatCommande commande) const;
    // Runs the kind's entry; false (and nothing done) when it has none.
    bool run(eChampionnatSports kind, eChampionnatCommande commande) const;
    bool hasUpload(eChampionnatSports kind) const;
    // The kind's upload; false when it has none or the upload failed.
    bool upload(eChampionnatSports kind) const;

    // Back to an empty table (tests).
    void clear();

    static const TChampionnatKindMenus &menus(eChampionnatSports kind);
    // Whether the program opens something for that kind and command once its
    // sport is built: until then the command says it is not available; a
    // kind the command does not serve does nothing.
    static bool planned(eChampionnatSports kind, eChampionnatCommande commande);

private:
    std::array<TKindTable<TChampionnatAction>, CHAMPIONNAT_COMMANDE_COUNT> FActions;
    TKindTable<TChampionnatUpload> FUploads;
};

// The program's table.
TSportDispatch &sportDispatch();
