/*
 * Turns a championship's entries into the rows of a ranking report, one per entry and round, or
 * one per relay and round. prepareClassement first asks the sport rules whether the kind can be
 * printed, then loads the template, defines the dataset and lets a TClassementBuilder filter the
 * entries and write their values as text. The row order rests on zero-padded keys compared as
 * text. While the report is drawn, reportBeforePrint reads the current row back to show or hide
 * components, so the rows must be complete before the report is displayed.
 */
#include "printing/dmClassement.h"

#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uGetTextTools.h"
#include "core/uKindRegistry.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "model/uSportRules.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgRelais.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

const QString CLASSEMENT_FIELDS =
    QStringLiteral("PP_X;COMPET_X;COMPET;EPREUVE_X;EPREUVE;JOURNEE_X;JOURNEE;TOUR_X;TOUR;PLACE_X;PLACE;RELAIS_X;RELAIS;"
                   "RELAIS_ELEVES;RELAIS_ETAT;RELAIS_POINT;RELAIS_PERF;RELAIS_POINT_2;RELAIS_PERF_2;RELAIS_ETAT_2;"
                   "RELAIS_PLACE;RELAIS_ASSOS;NUMEC;ELEVE;VILLE;ASSOS;ASSOS_SIGLE;PERF;POINT;ETAT;IS_RECORDS;"
                   "IS_RECORDS_RELAIS;VENT;VENT_LIB");
// From the outermost sort level to the innermost: competition, event, day, round, place. RELAIS_X
// comes last and separates relays whose place keys are equal.
const QString CLASSEMENT_INDEX = QStringLiteral("PP_X;COMPET_X;EPREUVE_X;JOURNEE_X;TOUR_X;PLACE_X;RELAIS_X");

QString padClassementKey(int n, int width)
{
    // The width is a minimum: 42 on 5 places gives "00042", but a number with more digits than the
    // width is kept whole and shifts whatever follows it in the key. Negative numbers become 0,
    // since a minus sign would break the text order.
    return QStringLiteral("%1").arg(std::max(0, n), width, 10, QLatin1Char('0'));
}

// Whether the entry's relay was found correct; an entry outside a relay is.
bool relaisCorrect(const TInscription &inscription)
{
    // One relay that cannot be judged must not stop the whole print, so the exception is logged
    // here and goes no further.
    try {
        return inscription.isCorrectRelais();
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("relaisCorrect"), QStringLiteral("relais non vérifié, imprimé comme correct"),
                        e);
        return true; // never checked: nothing to hold against it
    }
}

// A picture the record flag shows: drawn once, the template may replace it.
QImage recordPicture()
{
    // Painted on the first call and kept until the program ends. QImage shares its pixels between
    // copies, so returning it by value costs little.
    static const QImage img = [] {
        QImage i(64, 64, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; without this fill the corners outside the disc would
        // show garbage.
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xC0, 0x10, 0x10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 60, 60);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("R"));
        return i;
    }();
    return img;
}

// Serves a single print: the constructor gathers what concerns all entries, then build writes the
// rows. It holds references to the dataset and the entries, so both must outlive it.
class TClassementBuilder {
public:
    TClassementBuilder(TMemDataset &ds, const TInscriptions &inscriptions, TEpreuvesParametres *parametres)
        : FDs(ds), FInscriptions(inscriptions), FParametres(parametres), FKind(convertCurrentChampionnatSportToEnum()),
          FRules(sportRules(FKind)), FProfil(FRules.classementProfil())
    {
        FTypeMesure = igCurrentChampionnat.getParamTypeMesure();
        // Heat parameters are loaded for kinds that print the wind. For the others FTours stays
        // null.
        if (FProfil.vent) {
            FTours = std::make_unique<TTourSerieParametres>();
            FTours->initialiseCurrentChampionnat();
        }
        // All entries are dispatched, before build filters any, so that addRow can find the relay
        // of whichever member it meets first.
        FRelais.dispatchInscriptions(inscriptions);
    }

    // Whether a row asked for a record of a kind whose performances are no records.
    bool recordsSansProfil() const { return FRecordsSansProfil; }

    // Both ids empty take every entry, an event alone takes that event in whichever competition,
    // and both ids take the exact pair. A competition given with an empty event matches only
    // entries whose own event id is that same empty value. One entry can give up to three rows, as
    // addRow decides for each round.
    void build(int nCompetitionId, int nEpreuveId, int nTour)
    {
        for (int i = 0; i < FInscriptions.count(); ++i) {
            const TInscription &item = *FInscriptions.item(i);
            const rInscription &r = item.data;
            const bool taken = (nCompetitionId == EMPTY_INT_ID && nEpreuveId == EMPTY_INT_ID) ||
                               (nCompetitionId == EMPTY_INT_ID && nEpreuveId == r.epreuve.id) ||
                               (nCompetitionId == r.competition.id && nEpreuveId == r.epreuve.id);
            if (!taken)
                continue;
            for (int t = 1; t <= 3; ++t)
                if (nTour == EMPTY_INT_ID || nTour == t)
                    addRow(item, t);
        }
    }

private:
    // 0 stands for "no performance" and must stay 0: a correction applied to it would make it look
    // like a real result to the state and record tests.
    int corrected(const rInscription &r, int nPerf) const
    {
        return nPerf == 0 ? 0 : FRules.performanceElectrique(r, nPerf, FTypeMesure);
    }

    // No performance prints as blank, not as a zero time or distance.
    QString perfText(const rInscription &r, int nPerf) const
    {
        return nPerf == 0 ? QString() : FRules.performanceText(r, nPerf, FTypeMesure);
    }

    // Without parameters no record is looked up and the print goes on. With parameters, a kind
    // that has no records raises FRecordsSansProfil and still returns "0", so the row is completed
    // and the refusal comes once, after build.
    QString recordFlag(const rInscription &r, int nPerf, int nEtat) const
    {
        if (!FParametres)
            return QStringLiteral("0");
        if (!FProfil.records) {
            FRecordsSansProfil = true; // the print is refused once built (prepareClassement)
            return QStringLiteral("0");
        }
        return isRecords(r.competition.id, r.epreuve.id, nPerf, nEtat, FRules.isChrono(r), *FParametres);
    }

    // When minima apply, the whole text comes from the parameters. Otherwise the state and its
    // reason are joined, the qualification is added, and trimming removes the blanks left when one
    // of them is empty.
    QString etatText(const rInscription &r, int nPerf, int nEtat, int nMotif, int nQualifie) const
    {
        if (FParametres && FProfil.qualifieEtMinima)
            return printQualifieAndMinima(r.competition.id, r.epreuve.id, nPerf, nEtat, nMotif, nQualifie,
                                          *FParametres);
        const QString etat = printEtat(nEtat) + FRules.etatMotif(nEtat, nMotif);
        return isQualified(nQualifie, etat, FKind).trimmed();
    }

    // Only the label of round 1 depends on the event. If that lookup fails, the plain label of the
    // round is printed instead.
    static QString tourText(const rInscription &r, int nTour)
    {
        if (nTour != 1)
            return getCurrentChampionnatTour(nTour);
        try {
            return getCurrentChampionnatTourWithEpreuve(1, r.competition.libelle, r.epreuve.libelle);
        } catch (const std::exception &e) {
            logIgnoredError(QStringLiteral("TDataModuleClassement tourText"),
                            QStringLiteral("libellé du tour sans l'épreuve"), e);
            return getCurrentChampionnatTour(1);
        }
    }

    // The wind stored with the entry's own round wins; failing that, the wind of its heat is
    // looked up. FTours is used without a test, so call this only when the profile has the wind.
    QString vent(const rInscription &r, const TTourValues &v, int nTour) const
    {
        if (!v.vent.isEmpty())
            return v.vent;
        return FTours->getValue(r.competition.id, r.epreuve.id, r.journee.numero, nTour, v.serie,
                                QStringLiteral("VENT"));
    }

    // Writes at most one row. The order matters: first decide whether the entry appears, then
    // claim its relay, and only then open the row, so that no early return leaves an empty row
    // behind.
    void addRow(const TInscription &item, int nTour)
    {
        const rInscription &r = item.data;
        const TTourValues v = FRules.tourValues(r, nTour);
        const bool relaisOk = relaisCorrect(item);
        // A place or a state is enough to appear. Kinds that also list unplaced entries add those
        // with a state on the second attempt and, in round 1 only, those of an incorrect relay:
        // with no place and no state, that same relay gives nothing in round 2.
        bool appears =
            v.place != 0 || v.etat != 0 || (FProfil.listeSansPlace && (v.etat2 != 0 || (nTour == 1 && !relaisOk)));
        // In a relay competition an entry without a relay id is left out even when it has a place,
        // since there is no relay to print it under.
        if (r.competition.is_relais && r.relais.id <= 0)
            appears = false;
        if (!appears)
            return;
        // Stays null outside relay competitions; the end of the method relies on this to choose
        // between relay fields and student fields.
        TRgMembresPourUnRelais *membres = nullptr;
        if (r.competition.is_relais) {
            // The first member to get here prints the row for the whole relay, and the others find
            // already_print set. A member dropped by the tests above claims nothing, so a later
            // one with a place can still print the relay.
            membres = FRelais.getRelais(item, nTour);
            if (membres->already_print)
                return;
            membres->already_print = true;
        }

        TMemDataset &ds = FDs;
        ds.append();
        // The same value on each row, so this first index field does not affect the order.
        ds.setValue(QStringLiteral("PP_X"), QStringLiteral("00"));
        ds.setValue(QStringLiteral("COMPET_X"), getSortCompetitionString(r.competition.libelle));
        ds.setValue(QStringLiteral("COMPET"), r.competition.libelle);
        ds.setValue(QStringLiteral("EPREUVE_X"), getSortEpreuveString(r.epreuve.libelle));
        // an entry without event is ranked under its competition alone
        ds.setValue(QStringLiteral("EPREUVE"), r.epreuve.id > 0 ? r.epreuve.libelle : QString());
        // Without a valid date the key is empty and the label keeps the day number alone: day 2
        // gives "J2 - ".
        const QDate day = r.journee.debut.toDate();
        const QString ymd = day.isValid() ? day.toString(QStringLiteral("yyyyMMdd")) : QString();
        ds.setValue(QStringLiteral("JOURNEE_X"), ymd);
        ds.setValue(QStringLiteral("JOURNEE"),
                    ymd + QLatin1Char('J') + QString::number(r.journee.numero) + QStringLiteral(" - ") +
                        (day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
        // Puts round 3 between round 1 and round 2: the keys are "0" for round 1, "1" for round 3
        // and "2" for round 2.
        ds.setValue(QStringLiteral("TOUR_X"),
                    nTour == 1 ? QStringLiteral("0") : (nTour == 3 ? QStringLiteral("1") : QStringLiteral("2")));
        ds.setValue(QStringLiteral("TOUR"), tourText(r, nTour));
        if (FProfil.vent) {
            // no heading for a wind nobody read
            const QString sVent = vent(r, v, nTour);
            ds.setValue(QStringLiteral("VENT"), sVent);
            ds.setValue(QStringLiteral("VENT_LIB"), sVent.isEmpty() ? QString() : QStringLiteral("Vent"));
        }

        const int etat = v.etat;
        // A state cancels the performance: nothing is printed for it and the record test receives
        // 0. The sort key below still uses the stored v.perf.
        const int perf = etat == 0 ? v.perf : 0;
        int sortEtat = etat == 0 ? 0 : 1;
        int points = FRules.pointsApresEtat(etat, v.points);
        // An entry's own state takes precedence. Without one, an incorrect relay goes to the end
        // of the ranking with 1 point, whatever the rules gave it.
        const bool incorrect = etat == 0 && !relaisOk;
        if (incorrect) {
            sortEtat = 1;
            points = 1;
        }
        const bool time = FRules.isChrono(r);
        // Rows with a state or an incorrect relay start with "01" and so follow all the others,
        // whatever their place. Place 3, priority 0 and a time of 6512 give "00" "00003" "00000"
        // "00006512". Other performances are subtracted from 99999 so that the greater comes
        // first: 5000 gives 94999, ahead of 4520 with 95479. Above 99999 the key stays at 0.
        QString placeX = padClassementKey(sortEtat, 2) + padClassementKey(v.place, 5) + padClassementKey(v.priorite, 5);
        // a time of 10 minutes or more has 6 digits and more: 8 places keep it after the shorter ones
        if (time)
            placeX += padClassementKey(v.perf, 8);
        else
            placeX += padClassementKey(99999 - v.perf, 5);
        // More points come first among rows still equal: 15 points give 984 and 12 give 987. The
        // state code settles what remains.
        if (!FProfil.rangParPerformance)
            placeX += padClassementKey(999 - points, 3) + padClassementKey(etat, 2);
        ds.setValue(QStringLiteral("PLACE_X"), placeX);
        ds.setValue(QStringLiteral("PLACE"), printPlace(v.place, etat));
        // The state, minima and record tests use the corrected value, while the printed
        // performance is made from the raw one.
        const int perfCorrigee = corrected(r, perf);
        ds.setValue(QStringLiteral("ETAT"), etatText(r, perfCorrigee, etat, v.motif, v.qualifie));
        ds.setValue(QStringLiteral("POINT"), printPoints(points, 0, 0, false));
        QString perfStr = perfText(r, perf);
        if (incorrect)
            perfStr = getTextTools_formatRelaisIncorrect(perfStr);
        ds.setValue(QStringLiteral("PERF"), perfStr);
        // Kept in a variable because the second attempt below may overwrite IS_RECORDS, and the
        // relay row still needs the flag of the first.
        const QString record = recordFlag(r, perfCorrigee, etat);
        ds.setValue(QStringLiteral("IS_RECORDS"), record);

        // The second attempt follows the same rules as the first: a state cancels its performance,
        // and an incorrect relay gets 1 point. It has no reason or qualification of its own, hence
        // the two zeros passed to etatText.
        if (!FProfil.rangParPerformance && (v.perf2 > 0 || v.etat2 != 0)) {
            const int perf2 = v.etat2 == 0 ? v.perf2 : 0;
            int points2 = FRules.pointsApresEtat(v.etat2, v.points2);
            QString perf2Str = perfText(r, perf2);
            if (v.etat2 == 0 && !relaisOk) {
                points2 = 1;
                perf2Str = getTextTools_formatRelaisIncorrect(perf2Str);
            }
            ds.setValue(QStringLiteral("RELAIS_PERF_2"), perf2Str);
            ds.setValue(QStringLiteral("RELAIS_POINT_2"), printPoints(points2, 0, 0, false));
            ds.setValue(QStringLiteral("RELAIS_ETAT_2"), etatText(r, corrected(r, perf2), v.etat2, 0, 0));
            // From here IS_RECORDS speaks for the second attempt; the first remains in the record
            // variable.
            ds.setValue(QStringLiteral("IS_RECORDS"), recordFlag(r, corrected(r, perf2), v.etat2));
        }

        if (membres) {
            // Team 12 and relay 3 give "0000001200000003". A filled RELAIS_X is also how
            // reportBeforePrint recognises a relay row.
            ds.setValue(QStringLiteral("RELAIS_X"),
                        padClassementKey(r.equipe.id, 8) + padClassementKey(r.relais.id, 8));
            QString nom = r.relais.nom;
            if (!r.equipe.nom.isEmpty())
                nom += QStringLiteral("  (équipe : ") + r.equipe.nom + QLatin1Char(')');
            ds.setValue(QStringLiteral("RELAIS"), nom);
            // Moves the four results to the relay's own fields and blanks the originals, so they
            // must already be written at this point.
            for (const char *f : {"PLACE", "PERF", "POINT", "ETAT"}) {
                ds.setValue(QStringLiteral("RELAIS_") + QLatin1String(f), ds.value(QLatin1String(f)));
                ds.setValue(QLatin1String(f), QString());
            }
            ds.setValue(QStringLiteral("RELAIS_ELEVES"), membres->getMembresText());
            // The association is that of the member who claimed the relay; the other members
            // appear through RELAIS_ELEVES.
            ds.setValue(QStringLiteral("RELAIS_ASSOS"),
                        printAssociationSportive(r.eleve.association.sigle, r.eleve.association.nom,
                                                 r.eleve.association.ville, false, false));
            ds.setValue(QStringLiteral("IS_RECORDS_RELAIS"), record);
        } else {
            ds.setValue(QStringLiteral("NUMEC"), r.eleve.numec_eleve);
            ds.setValue(QStringLiteral("ELEVE"), r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom);
            ds.setValue(QStringLiteral("VILLE"), r.eleve.association.ville);
            ds.setValue(QStringLiteral("ASSOS"), r.eleve.association.nom);
            ds.setValue(QStringLiteral("ASSOS_SIGLE"), r.eleve.association.sigle);
        }
        ds.post();
    }

    TMemDataset &FDs;
    const TInscriptions &FInscriptions;
    // May be null: then no record is tested and the states are printed without minima.
    TEpreuvesParametres *FParametres;
    // FKind, FRules and FProfil are each computed from the one before. Members are initialised in
    // the order of declaration, so these three lines must keep theirs.
    eChampionnatSports FKind;
    const ISportRules &FRules;
    TClassementProfil FProfil;
    // Mutable because recordFlag is const; once set, it is not cleared.
    mutable bool FRecordsSansProfil = false;
    QString FTypeMesure;
    std::unique_ptr<TTourSerieParametres> FTours;
    TRgRelaisEtMembres FRelais;
};

} // namespace

TDataModuleClassement::TDataModuleClassement()
{
    // The template's expressions name the dataset this way, as does the text reportBeforePrint
    // gives MemoCompet.
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetMain);
}

TDataModuleClassement &dataModuleClassement()
{
    // Created on the first call and shared by all callers, so each print refills the same report
    // and dataset.
    static TDataModuleClassement module;
    return module;
}

bool TDataModuleClassement::displayPoints()
{
    return igCurrentChampionnat.havePoints();
}

bool TDataModuleClassement::prepareClassement(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                                              int nTour, TEpreuvesParametres *parametres)
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const TClassementProfil profil = sportRules(kind).classementProfil();
    // Tested before report.clear(), so a refused kind leaves the previous report as it was.
    if (!profil.refus.isEmpty()) {
        ShowMessage(profil.refus);
        return false;
    }
    report.clear();
    if (!loadPrintTemplate(COMMON_CLASSEMENT_PRINT_FILENAME, true, true))
        return false;
    createAndFillChampionnatHeader(ClientDataSetHeader);
    // The fields and the index must exist before the builder appends its first row.
    initClientDatasetFieldDefs(ClientDataSetMain, CLASSEMENT_FIELDS, CLASSEMENT_INDEX);
    try {
        TClassementBuilder builder(ClientDataSetMain, inscriptions, parametres);
        builder.build(nCompetitionId, nEpreuveId, nTour);
        // Known only after build, because the flag is raised while the rows are written. The rows
        // stay in the dataset, and the false result keeps printClassement from showing them.
        if (builder.recordsSansProfil()) {
            ShowMessage(
                QStringLiteral("Le classement avec records n'est pas disponible pour le type de championnat \"") +
                kindNom(kind) + QStringLiteral("\"."));
            return false;
        }
    } catch (const std::exception &e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TDataModuleClassement::printClassement(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                                            int nTour, TEpreuvesParametres *parametres)
{
    if (prepareClassement(inscriptions, nCompetitionId, nEpreuveId, nTour, parametres))
        displayReport(report);
}

// Reads the current row for each component; those not named here are left to the base class.
void TDataModuleClassement::reportBeforePrint(TReportComponent &component)
{
    const QString &n = component.name;
    const TMemDataset &ds = ClientDataSetMain;
    const bool relais = !ds.asString(QStringLiteral("RELAIS_X")).isEmpty();
    if (n == QLatin1String("GroupHeaderRelais")) {
        component.visible = relais;
    } else if (n == QLatin1String("MemoPoints") || n == QLatin1String("MemoRelaisPoints")) {
        component.visible = displayPoints();
    } else if (n == QLatin1String("PictureRecords")) {
        const bool record = ds.asString(QStringLiteral("IS_RECORDS")) == QLatin1String("1");
        // Where relays have a second attempt, IS_RECORDS can hold that attempt's flag and is shown
        // on relay rows too. Elsewhere a relay's record is left to PictureRecordsRelais, so it is
        // not shown twice.
        component.visible = igCurrentChampionnat.isChampionnatWithRelaisSecondEssai() ? record : (record && !relais);
        // Fills in the default picture only when the template brings none.
        if (TReportPicture *p = component.asPicture(); p && p->image.isNull())
            p->image = recordPicture();
    } else if (n == QLatin1String("PictureRecordsRelais")) {
        component.visible = ds.asString(QStringLiteral("IS_RECORDS_RELAIS")) == QLatin1String("1");
        if (TReportPicture *p = component.asPicture(); p && p->image.isNull())
            p->image = recordPicture();
    } else if (n == QLatin1String("MemoCompet")) {
        // Without an event the heading is reduced to the competition, so no empty event name
        // follows it.
        if (TReportMemo *m = component.asMemo(); m && ds.asString(QStringLiteral("EPREUVE")).isEmpty())
            m->text = QStringLiteral("[frxDBDatasetData.\"COMPET\"]");
    } else if (n == QLatin1String("MemoDataBackground")) {
        if (TReportMemo *m = component.asMemo(); m && relais)
            m->frame.top = false;
    } else {
        TReportDataModule::reportBeforePrint(component);
    }
}
