// The one reading of typed marks: every form a cell's own text takes is read as
// that value, anything else and any value outside the event's range is refused
// with a message naming what was typed, why, and what to type.

#include "model/uSaisieMarque.h"

#include "core/uConstantes.h"
#include "model/uInscriptionRecord.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// One accepted text and the value it must give. -1 is free to mean "cleared" because no accepted
// mark is negative.
struct TLu {
    const char *texte;
    int valeur; // -1: cleared
};

// Checks that each text is accepted, then makes the round trip: the value is written as the editor
// shows it and read again. "38.5" gives 3850, whose own text must read as 3850 too. For a cleared
// cell only the empty flag is checked, since its value means nothing.
void expectLus(const TSaisieMarque &s, std::initializer_list<TLu> cases)
{
    for (const TLu &c : cases) {
        const TMarqueLue r = lireSaisieMarque(s, QString::fromUtf8(c.texte));
        EXPECT_FALSE(r.refusee) << c.texte << " " << r.message.toStdString();
        if (c.valeur < 0) {
            EXPECT_TRUE(r.vide) << c.texte;
        } else {
            EXPECT_FALSE(r.vide) << c.texte;
            EXPECT_EQ(r.valeur, c.valeur) << c.texte;
            // what the editor opens with reads back as the same value
            const TMarqueLue relu = lireSaisieMarque(s, texteSaisieMarque(s, r.valeur));
            EXPECT_EQ(relu.valeur, r.valeur) << c.texte << " " << texteSaisieMarque(s, r.valeur).toStdString();
        }
    }
}

// One refused text and the reason expected right after it in the message.
struct TRefus {
    const char *texte;
    const char *pourquoi; // in the message, after the typed text
};

// Checks both ends of the message: the typed text, trimmed, with its reason, and the closing offer
// to clear the cell. What lies between is compared in full elsewhere. Because of that closing,
// this helper suits only marks that may be cleared.
void expectRefus(const TSaisieMarque &s, std::initializer_list<TRefus> cases)
{
    for (const TRefus &c : cases) {
        const TMarqueLue r = lireSaisieMarque(s, QString::fromUtf8(c.texte));
        EXPECT_TRUE(r.refusee) << c.texte << " read as " << r.valeur;
        const QString debut = QStringLiteral("Valeur refusée : « %1 » %2. Tapez ")
                                  .arg(QString::fromUtf8(c.texte).trimmed(), QString::fromUtf8(c.pourquoi));
        EXPECT_TRUE(r.message.startsWith(debut)) << r.message.toStdString() << "\n" << debut.toStdString();
        EXPECT_TRUE(r.message.endsWith(QStringLiteral(", ou rien pour effacer."))) << r.message.toStdString();
    }
}

TEST(SaisieMarque, TimesInEveryFormTheCellWritesThem)
{
    // The maximum is a coded time, not a number of hundredths: its digits are minutes, seconds and
    // hundredths side by side, so 100000 is 10'00"00. In the same way 1'05"30 is the value 10530,
    // although it lasts 6530 hundredths.
    const TSaisieMarque s = saisieTemps(100000, QStringLiteral("50m NL"));
    // A single digit after the seconds counts tenths: 38.5 is 3850. A lone colon separates minutes
    // from seconds, so 9:13 is 91300. The maximum itself is accepted, and a zero in any form
    // clears the cell, as an empty text does.
    expectLus(s,
              {
                  {"3852", 3852},       {"38\"52", 3852},   {"38.52", 3852},       {"38,52", 3852},    {"38.5", 3850},
                  {"1'05\"30", 10530},  {"1:05.30", 10530}, {"1:05,30", 10530},    {"0'38\"52", 3852}, {"38''52", 3852},
                  {" 38 \" 52 ", 3852}, {"1'05", 10500},    {"1’ 05″ 30", 10530},  {"9:13", 91300},    {"38\"", 3800},
                  {"5959", 5959},       {"0\"01", 1},       {"10'00\"00", 100000}, {"", -1},           {"0", -1},
                  {"0\"00", -1},
              });
    // The order of the checks shows in the reasons. "999999" is above the maximum too, but its
    // impossible minutes and seconds are named first. "105959" splits into valid groups and is
    // refused for the maximum only. The twenty nines do not fit in 64 bits and must still be
    // refused as too large, not wrap round to some small time.
    expectRefus(s, {
                       {"abc", "n'est pas un temps"},
                       {"12,5x", "n'est pas un temps"},
                       {"1'75\"00", "n'est pas un temps : 75 secondes, les secondes vont de 00 à 59"},
                       {"12.345", "n'est pas un temps"},
                       {"1:2:3:4", "n'est pas un temps"},
                       {"-5", "est négatif"},
                       {"-500", "est négatif"},
                       {"10'00\"01", "dépasse 10'00\"00, le maximum pour 50m NL"},
                       {"9000", "se lirait 90\"00 : 90 secondes, les secondes vont de 00 à 59"},
                       {"999999", "se lirait 99'99\"99 : 99 minutes et 99 secondes, les minutes et les secondes vont "
                                  "de 00 à 59"},
                       {"105959", "(soit 10'59\"59) dépasse 10'00\"00, le maximum pour 50m NL"},
                       // a time with colons reads one way of several: the refusal says which
                       {"1:05:30", "se lirait 1h05'30\"00 : dépasse 10'00\"00, le maximum pour 50m NL"},
                       {"11:00", "se lirait 11'00\"00 : dépasse 10'00\"00, le maximum pour 50m NL"},
                       {"99999999999999999999", "dépasse 10'00\"00, le maximum pour 50m NL"},
                   });
    // One message is compared whole, because expectRefus leaves its middle unchecked. The smallest
    // time offered is 0"01, since zero clears the cell.
    EXPECT_EQ(lireSaisieMarque(s, QStringLiteral("12,5x")).message,
              QStringLiteral("Valeur refusée : « 12,5x » n'est pas un temps. Tapez un temps de 0\"01 à 10'00\"00, "
                             "par exemple 38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30, ou rien pour effacer."));
    EXPECT_EQ(indicationSaisieMarque(s),
              QStringLiteral("Temps : 38\"52, 38.52 ou 3852, 1'05\"30 ou 1:05.30 — de 0\"01 à 10'00\"00"));
}

TEST(SaisieMarque, TimesInTheCodingsOfTheirStore)
{
    // minutes unbounded, to the hundredth
    expectLus(saisieTemps(990000, {}, ct_MinutesCentiemes),
              {{"61'00\"00", 610000}, {"10530", 10530}, {"75:00.00", 750000}});
    // to the second: hundredths are refused, not dropped
    const TSaisieMarque s = saisieTemps(18000, QStringLiteral("le cross"), ct_MinutesSecondes);
    // Here digits alone are minutes followed by two digits of seconds: 1230 is 12'30. Minutes may
    // pass 59, so 90'00 is 9000, and two digits alone are seconds.
    expectLus(s, {{"12'30", 1230}, {"1230", 1230}, {"90'00", 9000}, {"59", 59}, {"45\"", 45}});
    // "75" splits into 0 minutes and 75 seconds, so it is refused rather than carried over to
    // 1'15. "18001" has valid seconds and is refused for being one second above the maximum.
    expectRefus(s, {{"12'30\"45", "a des centièmes : ce temps se saisit à la seconde"},
                    {"75", "se lirait 0'75 : 75 secondes, les secondes vont de 00 à 59"},
                    {"18001", "(soit 180'01) dépasse 180'00, le maximum pour le cross"}});
    EXPECT_EQ(texteSaisieMarque(s, 1230), QStringLiteral("12'30"));
    // 900005 hundredths are 2 hours, 30 minutes and 5 hundredths, which the chronometer coding
    // writes as 2, 30, 00, 05. The next line goes back the same way, so the two functions undo
    // each other.
    EXPECT_EQ(tempsCode(9000 * 100 + 5, ct_Chrono), 2300005); // 2 h 30 min
    EXPECT_EQ(tempsCentiemes(2300005), 900005);
}

// Times as people write them, in each coding a store keeps: a colon between minutes and
// seconds, two between hours, minutes and seconds; digits alone whose seconds (or, in
// HHMMSSCC, minutes) group is 60 or more are refused with their reading spelled out.
TEST(SaisieMarque, ColonsAndDigitsInEveryCoding)
{
    // No time is negative, so -1 cannot be confused with a meaning.
    constexpr qint64 REFUS = -1;
    // The meanings are plain hundredths, which belong to no coding, so one table serves all three:
    // the loop below converts each to the coding under test. 1:05:30 is 3930 seconds, so 393000. A
    // reason is given only for refused texts and is the same in every coding.
    const struct {
        const char *texte;
        qint64 centiemes; // what it means; REFUS: refused in every coding, for `pourquoi`
        const char *pourquoi = "";
    } ecrits[] = {
        {"1:05", 6500},
        {"2:00", 12000},
        {"10:05", 60500},
        {"4:26", 26600},
        {"0:38", 3800},
        {"75:00", 450000}, // minutes alone are not bounded by the hour
        {"1:05.30", 6530},
        {"1:05,30", 6530},
        {"1:05.3", 6530},
        {"1:05:30", 393000},
        {"1:05:30.25", 393025},
        {"59:59.99", 359999},
        {"1:60", REFUS, "n'est pas un temps : 60 secondes, les secondes vont de 00 à 59"},
        {"1:60.00", REFUS, "n'est pas un temps : 60 secondes, les secondes vont de 00 à 59"},
        {"1:75:00", REFUS, "n'est pas un temps : 75 minutes, les minutes vont de 00 à 59"},
        {"1:75:99", REFUS,
         "n'est pas un temps : 75 minutes et 99 secondes, les minutes et les secondes vont de 00 à 59"},
        {"1:05:", REFUS, "n'est pas un temps"},
        {":05", REFUS, "n'est pas un temps"},
        {"1:005", REFUS, "n'est pas un temps"},
        {"1'05:30", REFUS, "n'est pas un temps"},
        {"1'05'30", REFUS, "n'est pas un temps"},
        {"1:05:30:00", REFUS, "n'est pas un temps"},
        {"1:05.30.2", REFUS, "n'est pas un temps"},
        {"-1:05", REFUS, "est négatif"},
        {"-7599", REFUS, "est négatif"},
    };
    // Digits alone need a table for each coding, because the coding decides how they split. 37599
    // is 3'75"99 with hundredths but 375'99 to the second. 603000 is refused where minutes run
    // over into hours, and accepted where minutes have no bound.
    const struct {
        eCodageTemps codage;
        int maximum;
        // digits alone: the text, the value stored, or why it is refused
        std::vector<std::tuple<const char *, int, const char *>> codes;
    } codages[] = {
        {ct_Chrono,
         tempsCode(qint64(24) * 3600 * 100 - 1),
         {{"41599", 41599, ""},
          {"5959", 5959, ""},
          {"1053000", 1053000, ""},
          {"37599", 0, "se lirait 3'75\"99 : 75 secondes, les secondes vont de 00 à 59"},
          {"99999", 0, "se lirait 9'99\"99 : 99 secondes, les secondes vont de 00 à 59"},
          {"7599", 0, "se lirait 75\"99 : 75 secondes, les secondes vont de 00 à 59"},
          {"603000", 0, "se lirait 60'30\"00 : 60 minutes, les minutes vont de 00 à 59"},
          {"1759900", 0,
           "se lirait 1h75'99\"00 : 75 minutes et 99 secondes, les minutes et les secondes vont de 00 à 59"}}},
        {ct_MinutesCentiemes,
         tempsCode(300 * 6000, ct_MinutesCentiemes),
         {{"41599", 41599, ""},
          {"603000", 603000, ""},
          {"37599", 0, "se lirait 3'75\"99 : 75 secondes, les secondes vont de 00 à 59"},
          {"99999", 0, "se lirait 9'99\"99 : 99 secondes, les secondes vont de 00 à 59"}}},
        {ct_MinutesSecondes,
         tempsCode(180 * 6000, ct_MinutesSecondes),
         {{"415", 415, ""},
          {"10059", 10059, ""},
          {"37599", 0, "se lirait 375'99 : 99 secondes, les secondes vont de 00 à 59"},
          {"99999", 0, "se lirait 999'99 : 99 secondes, les secondes vont de 00 à 59"},
          {"75", 0, "se lirait 0'75 : 75 secondes, les secondes vont de 00 à 59"}}},
    };
    for (const auto &c : codages) {
        SCOPED_TRACE("coding " + std::to_string(int(c.codage)));
        const TSaisieMarque s = saisieTemps(c.maximum, QStringLiteral("la course"), c.codage);
        // The maximum goes back to hundredths, because the meanings it is compared with are in
        // hundredths. Comparing codes would mix units: one minute is 6000 hundredths but has the
        // code 10000.
        const qint64 maximum = tempsCentiemes(c.maximum, c.codage);
        // The order of the branches matters. Texts without a meaning are sorted out first, since
        // their -1 must not be converted. Hundredths are then refused in the coding to the second:
        // 1:05.30 leaves 30. What remains is accepted, so 1:05 must read as 10500 with hundredths
        // and as 105 to the second.
        for (const auto &e : ecrits) {
            if (e.centiemes == REFUS)
                expectRefus(s, {{e.texte, e.pourquoi}});
            else if (e.centiemes > maximum) {
                // written with colons, it says how it was read
                const QString texte = QString::fromUtf8(e.texte);
                const QString message = lireSaisieMarque(s, texte).message;
                EXPECT_TRUE(message.startsWith(QStringLiteral("Valeur refusée : « %1 » %2")
                                                   .arg(texte, texte.contains(QLatin1Char(':'))
                                                                   ? QStringLiteral("se lirait ")
                                                                   : QStringLiteral("dépasse "))) &&
                            message.contains(QStringLiteral("dépasse ")))
                    << e.texte << " " << message.toStdString();
            } else if (c.codage == ct_MinutesSecondes && e.centiemes % 100 != 0)
                expectRefus(s, {{e.texte, "a des centièmes : ce temps se saisit à la seconde"}});
            else
                expectLus(s, {{e.texte, tempsCode(e.centiemes, c.codage)}});
        }
        // The first character of the reason decides: the empty text starts with its terminating
        // zero, which counts as false.
        for (const auto &[texte, valeur, pourquoi] : c.codes) {
            if (*pourquoi)
                expectRefus(s, {{texte, pourquoi}});
            else
                expectLus(s, {{texte, valeur}});
        }
    }
    // 37599 is below the maximum of 100000, so the refusal comes from the 75 seconds alone. The
    // rest of the message still gives the range and the examples.
    EXPECT_EQ(lireSaisieMarque(saisieTemps(100000, QStringLiteral("1000m")), QStringLiteral("37599")).message,
              QStringLiteral("Valeur refusée : « 37599 » se lirait 3'75\"99 : 75 secondes, les secondes vont de 00 "
                             "à 59. Tapez un temps de 0\"01 à 10'00\"00, par exemple 38\"52, 38.52 ou 3852, "
                             "1'05\"30 ou 1:05.30, ou rien pour effacer."));
    // To the second, the smallest time offered is one second, 0'01, and the examples show no
    // hundredths.
    EXPECT_EQ(indicationSaisieMarque(saisieTemps(18000, {}, ct_MinutesSecondes)),
              QStringLiteral("Temps : 12'30, 12:30 ou 1230 (minutes et secondes) — de 0'01 à 180'00"));
}

// A sport that writes the hundredths after a colon reads colons alone so; the rest is the
// common reading.
TEST(SaisieMarque, ColonsBeforeTheHundredthsWhereASportWritesThemSo)
{
    TSaisieMarque s = saisieTemps(163998, QStringLiteral("un temps de vitesse"));
    // Set after the call, since saisieTemps takes no such argument. Without it, the mark keeps the
    // common reading, where a lone colon follows the minutes.
    s.deuxPoints = dp_SecondesCentiemes;
    // 9:13 is now 9"13, so 913, where the common reading gives 91300. With two colons the last
    // group is hundredths: 1:05:20 is 10520. A point settles the question, so 1:05.30 keeps its
    // minutes, and the apostrophe in 1'05 still marks them.
    expectLus(s, {{"9:13", 913},
                  {"12:34", 1234},
                  {"1:05", 105},
                  {"1:05:20", 10520},
                  {"1:05.30", 10530},
                  {"1'05", 10500},
                  {"9.13", 913},
                  {"913", 913}});
    // In "1:05:30.25" the third group already stands for the hundredths, so a further one after
    // the point leaves no valid reading. The limits on seconds stay those of the common reading.
    expectRefus(s, {{"1:05:30.25", "n'est pas un temps"},
                    {"12:", "n'est pas un temps"},
                    {"1:60:00", "n'est pas un temps : 60 secondes, les secondes vont de 00 à 59"},
                    {"7599", "se lirait 75\"99 : 75 secondes, les secondes vont de 00 à 59"}});
    EXPECT_EQ(indicationSaisieMarque(s), QStringLiteral("Temps : 9\"13, 9.13, 9:13 ou 913, 1'05\"30 — de 0\"01 à "
                                                        "16'39\"98"));
}

TEST(SaisieMarque, DistancesAndHeights)
{
    // Distances are kept in centimetres, so 1000 is 10,00 m.
    const TSaisieMarque s = saisieDistance(1000, QStringLiteral("Longueur"));
    // Digits alone are centimetres, while a comma, a point or an m makes metres. One digit after
    // the separator counts tenths: 4,5 and 4m5 are both 450, not 405. The metres may be left out,
    // as in ",50", and the unit may follow the number.
    expectLus(s, {
                     {"426", 426},
                     {"4,26", 426},
                     {"4.26", 426},
                     {"4m26", 426},
                     {"4 m 26", 426},
                     {"4,26 m", 426},
                     {"4,5", 450},
                     {"4.50", 450},
                     {"4m", 400},
                     {"4m5", 450},
                     {",50", 50},
                     {"10,00", 1000},
                     {"0", -1},
                     {"", -1},
                 });
    // A third decimal is refused, not rounded. For "99999" the message adds the reading in metres,
    // because digits alone do not show it. "10,01" already does, so its message goes straight to
    // the maximum.
    expectRefus(s, {
                       {"4,265", "n'est pas une distance"},
                       {"4,2,6", "n'est pas une distance"},
                       {"quatre", "n'est pas une distance"},
                       {"4m2m6", "n'est pas une distance"},
                       {"-5", "est négatif"},
                       {"99999", "(soit 999,99 m) dépasse 10,00 m, le maximum pour Longueur"},
                       {"10,01", "dépasse 10,00 m, le maximum pour Longueur"},
                   });
    // The editor's text has a comma, no unit and two decimals in every case, so 5 centimetres
    // become "0,05".
    EXPECT_EQ(texteSaisieMarque(s, 426), QStringLiteral("4,26"));
    EXPECT_EQ(texteSaisieMarque(s, 5), QStringLiteral("0,05"));
    EXPECT_EQ(indicationSaisieMarque(saisieHauteur(300)),
              QStringLiteral("Hauteur : 1,45, 1.45, 1m45 ou 145 — de 0,01 m à 3,00 m"));
}

TEST(SaisieMarque, ScoresPointsAndCounts)
{
    // Scores are kept in hundredths: 2000 is 20.00 and "15,5" is 1550. Zero clears the cell here,
    // unlike the points below.
    const TSaisieMarque note = saisieNote(2000, QStringLiteral("Sol"));
    expectLus(note, {{"1550", 1550}, {"15.50", 1550}, {"15,5", 1550}, {".50", 50}, {"0", -1}});
    expectRefus(note, {{"15.505", "n'est pas une note"}, {"20.01", "dépasse 20.00, le maximum pour Sol"}});
    EXPECT_EQ(texteSaisieMarque(note, 50), QStringLiteral("0.50"));

    // 0 is a number of points, not none
    const TSaisieMarque points = saisiePoints(0, 50);
    expectLus(points, {{"12", 12}, {"0", 0}, {" 7 ", 7}, {"", -1}});
    // Points are whole, so a decimal is refused even when its value lies in the range. With no
    // label given, the maximum is called the admitted one instead of being tied to an event.
    expectRefus(points, {{"1.5", "n'est pas un nombre entier de points"},
                         {"51", "dépasse 50, le maximum admis"},
                         {"-1", "est négatif"}});
    EXPECT_EQ(lireSaisieMarque(points, QStringLiteral("51")).message,
              QStringLiteral("Valeur refusée : « 51 » dépasse 50, le maximum admis. Tapez un nombre entier de points "
                             "de 0 à 50, ou rien pour effacer."));

    TSaisieMarque dossard = saisieNombre(1, 999999, QStringLiteral("un dossard"));
    // A mark that cannot be cleared changes two things: the empty text becomes a refusal, and the
    // message no longer offers to type nothing. That is why these refusals are checked here and
    // not through expectRefus.
    dossard.effacable = false;
    EXPECT_EQ(lireSaisieMarque(dossard, QStringLiteral("0")).message,
              QStringLiteral("Valeur refusée : « 0 » est en dessous de 1, le minimum pour un dossard. Tapez un nombre "
                             "entier de 1 à 999999."));
    EXPECT_TRUE(lireSaisieMarque(dossard, QString()).refusee);
    // The no-value marker opens the editor empty, while 0 points open it with "0". Mixing them up
    // would turn a missing result into a real one.
    EXPECT_EQ(texteSaisieMarque(points, EMPTY_INT_ID), QString());
    EXPECT_EQ(texteSaisieMarque(points, 0), QStringLiteral("0"));
}

TEST(SaisieMarque, MetresOfALabel)
{
    // A relay label counts the whole distance, so 4x25m gives 100, with or without spaces and in
    // either case. The second 4 of "4 nages" is left out. A label without a number gives 0, even
    // when it contains the letter m.
    const struct {
        const char *libelle;
        int metres;
    } cases[] = {{"50m NL", 50},      {"4x25m 4 nages", 100}, {"4 x 60 m", 240},
                 {"100M HAIES", 100}, {"Longueur", 0},        {"200m Open Filles", 200},
                 {"1000m", 1000},     {"4X100M", 400},        {"Benjamins minimes", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(metresLibelle(QString::fromUtf8(c.libelle)), c.metres) << c.libelle;
}

TEST(SaisieMarque, AKindReadsWhatItsSportRegistered)
{
    // A kind without a sport keeps this test away from a real sport's registration. The registry
    // is shared, so the test empties the entry again before it ends.
    const eChampionnatSports kind = kindSansSport();
    rInscription r;
    // a kind without a sport: whole numbers, the neutral mark
    EXPECT_EQ(saisieMarque(kind, r).nature, ns_Points);
    // What is registered is a function, run with the entry at each request. The label set on the
    // next line therefore counts although it comes after the registration: "12m" gives 12, which
    // becomes the maximum.
    registerKindSaisie(kind, {[](const rInscription &e) { return saisieDistance(metresLibelle(e.epreuve.libelle)); }});
    r.epreuve.libelle = QStringLiteral("12m");
    const TSaisieMarque s = saisieMarque(kind, r);
    EXPECT_EQ(s.nature, ns_Distance);
    EXPECT_EQ(s.maximum, 12);
    registerKindSaisie(kind, {});
    EXPECT_EQ(saisieMarque(kind, r).nature, ns_Points);
}

// A judged sport: judges' scores of 0 to 10 by halves, a difficulty of 1.2 to 3.5 by tenths, a total where 0
// is a mark. Each reads as registered, and the hint's examples are values the range takes.
TEST(SaisieMarque, AKindRegistersItsMarksTheirStepAndWhetherZeroIsAMark)
{
    const eChampionnatSports kind = kindSansSport();
    // The main mark and the named ones are separate functions, and a request picks one by its
    // name. The kind is registered once all of them are filled in.
    TKindSaisie k;
    k.marque = [](const rInscription &) { return saisieNote(30000, QStringLiteral("Plongeon")); };
    k.autres[QStringLiteral("juge")] = [](const rInscription &) {
        TSaisieMarque s = saisieNote(1000);
        // The step is in the unit of the mark, so half a point is 50 hundredths.
        s.pas = 50;
        return s;
    };
    k.autres[QStringLiteral("difficulte")] = [](const rInscription &) {
        TSaisieMarque s = saisieNote(350);
        // saisieNote is given only the maximum, so a lower bound other than the usual one is set
        // afterwards. 120 is 1.20.
        s.minimum = 120;
        s.pas = 10;
        return s;
    };
    k.zeroMarque = true;
    registerKindSaisie(kind, k);
    const rInscription r;

    const TSaisieMarque total = saisieMarque(kind, r);
    EXPECT_TRUE(zeroEstUneMarque(kind));
    // With zero registered as a mark, "0" is accepted as 0 and only the empty text clears. This
    // holds for the main mark: the judge's score of the same kind, further down, is still cleared
    // by "0".
    expectLus(total, {{"0", 0}, {"0.00", 0}, {"", -1}, {"45.60", 4560}});
    EXPECT_EQ(texteSaisieMarque(total, 0), QStringLiteral("0.00"));
    EXPECT_EQ(texteSaisieMarque(total, EMPTY_INT_ID), QString());
    // Zero counts as a performance for this kind. Neither the no-value marker nor another negative
    // number does, so the rule cannot be reduced to "different from empty".
    const struct {
        int valeur;
        bool performance;
    } performances[] = {{0, true}, {1, true}, {EMPTY_INT_ID, false}, {-1, false}};
    for (const auto &c : performances)
        EXPECT_EQ(estUnePerformance(kind, c.valeur), c.performance) << c.valeur;

    const TSaisieMarque juge = saisieMarque(kind, r, QStringLiteral("juge"));
    expectLus(juge, {{"7.5", 750}, {"7,50", 750}, {"10.00", 1000}, {"0", -1}});
    // 7.3 is 730, which 50 does not divide. 10.5 is 1050, a multiple of 50, so only the maximum
    // refuses it.
    expectRefus(juge, {{"7.3", "n'est pas un multiple de 0.50"}, {"10.5", "dépasse 10.00, le maximum admis"}});
    EXPECT_EQ(indicationSaisieMarque(juge),
              QStringLiteral("Note : 5.00, 5,0 ou 500 — de 0.01 à 10.00 par pas de 0.50"));

    // 2.35 is inside the range but off the step of 0.10, while 1.1 is on the step but below the
    // minimum. The hint's example, 2.30, satisfies both conditions, which the exact middle of the
    // range, 2.35, would not.
    const TSaisieMarque difficulte = saisieMarque(kind, r, QStringLiteral("difficulte"));
    expectLus(difficulte, {{"2.3", 230}, {"3,5", 350}});
    expectRefus(difficulte,
                {{"2.35", "n'est pas un multiple de 0.10"}, {"1.1", "est en dessous de 1.20, le minimum admis"}});
    EXPECT_EQ(indicationSaisieMarque(difficulte),
              QStringLiteral("Note : 2.30, 2,3 ou 230 — de 1.20 à 3.50 par pas de 0.10"));
    // a name the kind did not register: the neutral whole number
    EXPECT_EQ(saisieMarque(kind, r, QStringLiteral("inconnue")).nature, ns_Nombre);
    registerKindSaisie(kind, {});
    // Once the registration is emptied, zero is no performance again, so nothing of this kind
    // reaches the next test.
    EXPECT_FALSE(estUnePerformance(kind, 0));
}

// The examples of the hint and of a refusal lie inside the range, whatever it is.
TEST(SaisieMarque, TheHintsExamplesLieInTheRange)
{
    // The examples follow the maximum. A score up to 20.00 shows 15.50, which would lie outside a
    // range that ends at 10.00, so that one shows 5.00. A time limited to 30"00 shows 15"00 and
    // drops the example with minutes.
    const struct {
        TSaisieMarque saisie;
        const char *indication;
    } cases[] = {
        {saisieNote(2000), "Note : 15.50, 15,5 ou 1550 — de 0.01 à 20.00"},
        {saisieNote(1000), "Note : 5.00, 5,0 ou 500 — de 0.01 à 10.00"},
        {saisieDistance(300), "Distance : 1,50, 1.50, 1m50 ou 150 — de 0,01 m à 3,00 m"},
        {saisieHauteur(100), "Hauteur : 0,50, 0.50, 0m50 ou 50 — de 0,01 m à 1,00 m"},
        {saisieTemps(3000), "Temps : 15\"00 ou 1500 — de 0\"01 à 30\"00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(indicationSaisieMarque(c.saisie), QString::fromUtf8(c.indication));
}

} // namespace
