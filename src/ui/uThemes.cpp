/*
 * Gives the program's fixed palette as functions that each build and return a colour by value, so
 * callers share no state and a shade is changed in one place. TernaireColor picks one of two such
 * colours by a condition.
 */
#include "ui/uThemes.h"

QColor redColor()
{
    return QColor(242, 220, 219);
}
QColor redOddColor()
{
    return QColor(239, 191, 189);
}
QColor redDarkColor()
{
    return QColor(192, 80, 77);
}
QColor orangeColor()
{
    return QColor(253, 233, 217);
}
QColor orangeOddColor()
{
    return QColor(252, 209, 174);
}
QColor orangeDarkColor()
{
    return QColor(198, 88, 9);
}
QColor greenColor()
{
    return QColor(228, 239, 203);
}
QColor greenOddColor()
{
    return QColor(220, 239, 174);
}
QColor greenDarkColor()
{
    return QColor(146, 208, 80);
}
QColor greenDarkOddColor()
{
    return QColor(104, 166, 38);
}
QColor blueColor()
{
    return QColor(94, 163, 255);
}
QColor blueOddColor()
{
    return QColor(80, 139, 216);
}
QColor blueDarkColor()
{
    return QColor(49, 85, 130);
}
QColor darkWhiteGrayColor()
{
    return QColor(240, 240, 240);
}
// Same value as darkWhiteGrayColor, but a separate function: changing one leaves the other as it
// is.
QColor ultraligthGrayColor()
{
    return QColor(240, 240, 240);
}
QColor veryligthGrayColor()
{
    return QColor(230, 230, 230);
}
QColor ligthGrayColor()
{
    return QColor(128, 128, 128);
}
QColor darkGrayColor()
{
    return QColor(30, 30, 30);
}
QColor whiteColor()
{
    return QColor(255, 255, 255);
}
QColor blackColor()
{
    return QColor(0, 0, 0);
}
// This colour and the next three are blues that grow lighter in turn, their red part rising from 0
// to 60, 82 and 135.
QColor serieColor()
{
    return QColor(0, 141, 242);
}
QColor serieSecondEssaiColor()
{
    return QColor(60, 162, 234);
}
QColor demiColor()
{
    return QColor(82, 175, 242);
}
QColor finaleColor()
{
    return QColor(135, 197, 242);
}
QColor colorPrintCotationFive()
{
    return QColor(255, 204, 153);
}
QColor colorPrintCotationTen()
{
    return QColor(255, 255, 153);
}

// Both colours are evaluated before the call, whichever is chosen.
QColor TernaireColor(bool condition, const QColor &ifTrue, const QColor &ifFalse)
{
    return condition ? ifTrue : ifFalse;
}
