#pragma once
// The palette of named colours of list rows, banners and round views.

#include <QColor>

QColor redColor(); // incorrect rows
QColor redOddColor();
QColor redDarkColor(); // texts and borders of errors
QColor orangeColor();  // warning rows
QColor orangeOddColor();
QColor orangeDarkColor();
QColor greenColor(); // selected or complete rows
QColor greenOddColor();
QColor greenDarkColor();
QColor greenDarkOddColor();
QColor blueColor();
QColor blueOddColor();
QColor blueDarkColor();
QColor darkWhiteGrayColor();
QColor ultraligthGrayColor();
QColor veryligthGrayColor();
QColor ligthGrayColor(); // secondary texts
QColor darkGrayColor();
QColor whiteColor();
QColor blackColor();
QColor serieColor();            // heats (first round)
QColor serieSecondEssaiColor(); // second-attempt heats
QColor demiColor();
QColor finaleColor();
QColor colorPrintCotationFive(); // printed points-table lines, multiples of 5
QColor colorPrintCotationTen();  // multiples of 10

QColor TernaireColor(bool condition, const QColor &ifTrue, const QColor &ifFalse);
