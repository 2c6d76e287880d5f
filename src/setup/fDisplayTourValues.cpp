/*
 * Shows one entry's values round by round in a read-only grid. display creates the form, initWith
 * turns the entry into rows through rowsOf, and the tree asks cellText for each cell when it needs
 * the text. rowsOf starts with two rows common to the kinds, then takes the rest from the sport's
 * own function or, failing that, from tours. The raw values stay in the rows; translating the
 * state and blanking zeros happen in cellText.
 */
#include "setup/fDisplayTourValues.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The rounds every kind shares, when its sport gives no rows of its own.
void tours(QVector<rNodeTourValues> &rows, const rInscription &r)
{
    const recInscriptionTourValues &s = r.tours.serie, &d = r.tours.demi, &f = r.tours.finale;
    valeursTourNombres(rows, QStringLiteral("Place"), s.place, d.place, f.place);
    valeursTourNombres(rows, QStringLiteral("Exaequo (priorité)"), s.exaequo_priorite, d.exaequo_priorite,
                       f.exaequo_priorite);
    valeursTourNombres(rows, QStringLiteral("Performance"), s.performance, d.performance, f.performance);
    // cellText recognises this row by its label, so changing the text here without changing it
    // there would show raw state numbers.
    valeursTourNombres(rows, QStringLiteral("Etat"), s.etat, d.etat, f.etat);
    valeursTourNombres(rows, QStringLiteral("Points"), s.points, d.points, f.points);
    valeursTourNombres(rows, QStringLiteral("Série"), s.serie, d.serie, f.serie);
    valeursTourNombres(rows, QStringLiteral("Couloir"), s.couloir, d.couloir, f.couloir);
    valeursTourNombres(rows, QStringLiteral("Ordre de passage"), s.ordre_de_passage, d.ordre_de_passage,
                       f.ordre_de_passage);
    valeursTourNombres(rows, QStringLiteral("Perf. de référence"), s.reference, d.reference, f.reference);
    valeursTourNombres(rows, QStringLiteral("Perf. d'épreuve"), s.perf_epreuve, d.perf_epreuve, f.perf_epreuve);
}

} // namespace

TFormDisplayTourValues::TFormDisplayTourValues(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("Affichage des données par tour"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Description"), 200);
    // The headers are added in the order of COL_SERIE, COL_DEMI and COL_FINALE (1, 2, 3), after
    // the description at 0; cellText depends on these positions.
    for (const char *header : {"Série/Qualification", "Demi-finale", "Finale"})
        vstListe->AddColumn(QString::fromUtf8(header), 80, Qt::AlignCenter);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const rNodeTourValues *row = TVirtualStringTree::GetNodeData<rNodeTourValues>(node);
        return row ? cellText(*row, column) : QString();
    };
    layout->addWidget(vstListe, 1);
    addCloseButton(layout, mrCancel);
}

QVector<rNodeTourValues> TFormDisplayTourValues::rowsOf(const rInscription &r)
{
    QVector<rNodeTourValues> rows;
    // Bib and level belong to the entry and not to a round, so the value goes in the first round's
    // column and the other two receive the empty markers.
    valeursTourNombres(rows, QStringLiteral("Dossard(common)"), r.common.dossard, EMPTY_INT_ID, EMPTY_INT_ID);
    valeursTourTextes(rows, QStringLiteral("Niveau(common)"), r.common.niveau, EMPTY_VALUE, EMPTY_VALUE);
    if (const auto valeursTours = currentKindSetup().participants.valeursTours)
        valeursTours(r, rows);
    else
        tours(rows, r);
    return rows;
}

QString TFormDisplayTourValues::cellText(const rNodeTourValues &row, int column)
{
    QString value;
    switch (column) {
    case COL_DESC:
        return row.description;
    case COL_SERIE:
        value = row.qualification;
        break;
    case COL_DEMI:
        value = row.demi;
        break;
    case COL_FINALE:
        value = row.finale;
        break;
    default:
        return {};
    }
    // The state is handled before the zero rule below: a stored "0" is passed to
    // getParticipantEtat as state 0 instead of being blanked. Text that is not a number is also
    // treated as state 0.
    if (row.description == QLatin1String("Etat")) {
        bool ok = false;
        const int n = value.toInt(&ok);
        return getParticipantEtat(ok ? n : 0, true, igCurrentChampionnat.getChampionnatSport());
    }
    // The comparison is on the whole text: "0" becomes an empty cell, while "10" or "0.5" is shown
    // unchanged.
    return value == QLatin1String("0") ? QString() : value;
}

void TFormDisplayTourValues::initWith(const TInscription &inscription)
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (const rNodeTourValues &row : rowsOf(inscription.data))
        vstListe->AddChild(nullptr, row);
    vstListe->EndUpdate();
}

void TFormDisplayTourValues::display(const TInscription &inscription)
{
    auto form = createForm<TFormDisplayTourValues>();
    form->initWith(inscription);
    form->ShowModal();
}
