/*
 * Points the entries of the shared TShellWindows at the display functions of the reference
 * windows, so the main window can open them through that object. Nothing is opened here; the
 * registration has to run before those entries are used.
 */
#include "ui/uReferenceWindows.h"

#include "core/uConstantes.h"
#include "ui/fAssociations.h"
#include "ui/fCategories.h"
#include "ui/fCotations.h"
#include "ui/fEleveInput.h"
#include "ui/fEleveListe.h"
#include "ui/fEpreuves.h"
#include "ui/fEtablissements.h"
#include "ui/fGenres.h"
#include "ui/fGroupes.h"
#include "ui/fListeAssociationsSportives.h"
#include "ui/fSports.h"
#include "ui/uShellWindows.h"

void registerReferenceWindows()
{
    // Held by reference so that the assignments reach the shared object and not a copy.
    TShellWindows &w = shellWindows();
    w.associations = &TFormAssociations::display;
    w.categories = &TFormCategories::display;
    w.epreuves = &TFormEpreuves::display;
    w.etablissements = &TFormEtablissements::display;
    w.genres = &TFormGenres::display;
    w.groupes = &TFormGroupes::display;
    w.sports = &TFormSports::display;
    // A lambda is used where the window's function takes more arguments than the entry receives;
    // the others are fixed here.
    w.elevesListe = [](const QString &sStructureNumec) {
        TFormEleveListe::displayListe(sStructureNumec, false, nullptr, mdl_Liste);
    };
    w.nouvelEleve = [](const QString &sStructureNumec) { TFormEleveInput::displayInput(sStructureNumec, EMPTY_VALUE); };
    w.listeAssociationsSportives = &TFormListeAssociationsSportives::display;
    w.editionCotations = &TFormCotations::display;
}
