#pragma once
// The age categories: shown, one chosen, or those of a student marked.

#include "model/uBusinessClass.h"
#include "model/uCategories.h"
#include "model/uEleves.h"
#include "platform/widgets/VirtualTrees.h"
#include "ui/fBaseNoResize.h"

class QPushButton;

// A row: the category and whether it is marked (student mode).
struct rCategorieNode {
    rCategorie categorie;
    bool marked = false;
};

class TFormCategories : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormCategories(QWidget *parent = nullptr);

    static void display();
    // The chosen category's identifier and "label - long label"; identifier
    // -9999 when none was chosen.
    static rIdValue select();
    // The student's categories as marked in the window when it is closed
    // with "Fermer"; the categories given otherwise.
    static rEleveCategories update(const QString &sEleveNumec, const rEleveCategories &categories);

    enum eMode { mc_Display, mc_Select, mc_Update };
    eMode mode = mc_Display;
    rIdValue selection;

    void setMode(eMode m);
    void fill();
    // Marks the rows of the categories the student holds, either kind.
    void markCategories(const rEleveCategories &categories);
    // Toggles the mark of a row; a student holds at most ELEVE_CATEGORIES_MAX
    // categories of a kind: a further mark is refused with a message.
    void toggleMark(PVirtualNode node);
    // The marked categories, in list order, in both sets.
    rEleveCategories markedCategories() const;
    void btnSelectionnerClick();

    TVirtualStringTree *vstListe;
    QPushButton *btnFermer;
    QPushButton *btnSelectionner;
};
