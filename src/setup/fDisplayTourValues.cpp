#include "setup/fDisplayTourValues.h"

#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString numberText(int n)
{
    return n == EMPTY_INT_ID ? QStringLiteral("-") : QString::number(n);
}

QString textText(const QString &s)
{
    return isEmptyValue(s) ? QStringLiteral("-") : s;
}

void numeric(QVector<rNodeTourValues> &rows, const QString &sLabel, int a, int b, int c)
{
    rows.append({sLabel, numberText(a), numberText(b), numberText(c)});
}

void text(QVector<rNodeTourValues> &rows, const QString &sLabel, const QString &a, const QString &b, const QString &c)
{
    rows.append({sLabel, textText(a), textText(b), textText(c)});
}

void natation(QVector<rNodeTourValues> &rows, const rInscription &r)
{
    const rInscriptionSerie &s = r.natation.serie, &b = r.natation.finale_B, &a = r.natation.finale_A;
    numeric(rows, QStringLiteral("Place"), s.place, b.place, a.place);
    numeric(rows, QStringLiteral("Exaequo (priorité)"), s.priorite, b.priorite, a.priorite);
    numeric(rows, QStringLiteral("Performance"), s.perf, b.perf, a.perf);
    numeric(rows, QStringLiteral("Etat"), s.etat, b.etat, a.etat);
    numeric(rows, QStringLiteral("Points"), s.cotation.points, b.cotation.points, a.cotation.points);
    numeric(rows, QStringLiteral("Série"), s.serie, b.serie, a.serie);
    numeric(rows, QStringLiteral("Couloir"), s.ligne, b.ligne, a.ligne);
    numeric(rows, QStringLiteral("Perf. référence"), r.natation.reference.perf, EMPTY_INT_ID, EMPTY_INT_ID);
    text(rows, QStringLiteral("Relais (id)"), r.relais.nom, EMPTY_VALUE, EMPTY_VALUE);
    text(rows, QStringLiteral("Equipe (id)"), r.equipe.nom, EMPTY_VALUE, EMPTY_VALUE);
}

void vttEquipe(QVector<rNodeTourValues> &rows, const rInscription &r)
{
    const recInscriptionTourValues &v = r.vtt_equipe;
    numeric(rows, QStringLiteral("Dossard"), r.common.dossard, 0, 0);
    numeric(rows, QStringLiteral("Performance"), v.performance, 0, 0);
    numeric(rows, QStringLiteral("Performance (bonifié)"), v.performance_2, 0, 0);
    numeric(rows, QStringLiteral("Place"), v.place, 0, 0);
    numeric(rows, QStringLiteral("Reference"), v.reference, 0, 0);
    numeric(rows, QStringLiteral("Points"), v.points, 0, 0);
    numeric(rows, QStringLiteral("Etat"), v.etat, 0, 0);
}

void tours(QVector<rNodeTourValues> &rows, const rInscription &r)
{
    const recInscriptionTourValues &s = r.tours.serie, &d = r.tours.demi, &f = r.tours.finale;
    numeric(rows, QStringLiteral("Place"), s.place, d.place, f.place);
    numeric(rows, QStringLiteral("Exaequo (priorité)"), s.exaequo_priorite, d.exaequo_priorite, f.exaequo_priorite);
    numeric(rows, QStringLiteral("Performance"), s.performance, d.performance, f.performance);
    numeric(rows, QStringLiteral("Etat"), s.etat, d.etat, f.etat);
    numeric(rows, QStringLiteral("Points"), s.points, d.points, f.points);
    numeric(rows, QStringLiteral("Série"), s.serie, d.serie, f.serie);
    numeric(rows, QStringLiteral("Couloir"), s.couloir, d.couloir, f.couloir);
    numeric(rows, QStringLiteral("Ordre de passage"), s.ordre_de_passage, d.ordre_de_passage, f.ordre_de_passage);
    numeric(rows, QStringLiteral("Perf. de référence"), s.reference, d.reference, f.reference);
    numeric(rows, QStringLiteral("Perf. d'épreuve"), s.perf_epreuve, d.perf_epreuve, f.perf_epreuve);
}

} // namespace

TFormDisplayTourValues::TFormDisplayTourValues(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("Affichage des données par tour"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Description"), 200);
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
    const TChampionnat &c = igCurrentChampionnat;
    numeric(rows, QStringLiteral("Dossard(common)"), r.common.dossard, EMPTY_INT_ID, EMPTY_INT_ID);
    text(rows, QStringLiteral("Niveau(common)"), r.common.niveau, EMPTY_VALUE, EMPTY_VALUE);
    if (c.isChampionnatRaquette())
        numeric(rows, QStringLiteral("Performance"), r.raquettes.performance, EMPTY_INT_ID, EMPTY_INT_ID);
    else if (c.isChampionnatNatation())
        natation(rows, r);
    else if (c.isVttIndividuel())
        ;
    else if (c.isVttEquipe())
        vttEquipe(rows, r);
    else if (c.isCross()) {
        numeric(rows, QStringLiteral("Place"), r.cross.rang, EMPTY_INT_ID, EMPTY_INT_ID);
        numeric(rows, QStringLiteral("Etat"), r.cross.etat, EMPTY_INT_ID, EMPTY_INT_ID);
        text(rows, QStringLiteral("Date et heure d'arrivée"), dateTimeDisplay(r.cross.date_heure_arrivee), EMPTY_VALUE,
             EMPTY_VALUE);
    } else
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
    if (row.description == QLatin1String("Etat")) {
        bool ok = false;
        const int n = value.toInt(&ok);
        return getParticipantEtat(ok ? n : 0, true, igCurrentChampionnat.getChampionnatSport());
    }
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
